#pragma once

#include "core/layers/Context.h"

namespace Network
{

/// The network layer: its frame and nothing more.
class NetworkContext final : public App::Context
{
public:
    static constexpr std::string_view FullName = "Network.NetworkContext";

    void PreInitialize() override;
    Routine Initialize() override;
    void Cleanup() override;
};

} // namespace Network
