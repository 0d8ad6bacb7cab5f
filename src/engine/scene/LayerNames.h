#pragma once

#include <cstdint>
#include <string_view>

namespace Engine
{

class DataNode;

inline constexpr int LayerCount = 32;

/// One bit a layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// The layer's number is taken modulo 32.
constexpr LayerMask LayerBit(int layer)
{
    return LayerMask{1} << (layer & (LayerCount - 1));
}

/// The layer's place under "Names" in Settings/Layers.json, or -1.
int NameToLayer(std::string_view name);

/// The layer that a stored value names; an unknown one is an AssetError.
int ReadLayer(const DataNode& name);

} // namespace Engine
