#pragma once

#include "engine/runtime/System.h"

#include <string>

namespace Engine
{

/// What the machine says about itself; "n/a" or 0 where it does not.
struct DeviceInfo final : System
{
    DeviceInfo();

    std::string OperatingSystem;
    std::string Model;
    std::string Name;
    std::string Type = "Desktop";
    std::string UniqueIdentifier;
    std::string ProcessorType;
    int ProcessorCount = 0;
    int MemoryMegabytes = 0;

    /// Filled in by whoever opens the graphics device.
    struct
    {
        int Id = 0;
        std::string Name = "n/a";
        std::string Type = "Null";
        std::string Vendor = "n/a";
        std::string Version = "n/a";
        int MemoryMegabytes = 0;
        bool MultiThreaded = false;
        int ShaderLevel = 0;
        int MaxTextureSize = 0;
        int RenderTargetCount = 0;
    } Graphics;
};

} // namespace Engine
