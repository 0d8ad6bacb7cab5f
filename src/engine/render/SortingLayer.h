#pragma once

#include "engine/assets/Fields.h"

#include <compare>

namespace Engine
{

/// One of the "SortingLayers" of Settings/Layers.json. What blends is drawn by layer, then by order, then from far
/// to near. A new one is "Default".
class SortingLayer
{
public:
    /// An unknown name gives "Default".
    static SortingLayer Named(std::string_view name);
    std::string_view Name() const;

    auto operator<=>(const SortingLayer&) const = default;

private:
    /// Counted from "Default".
    int m_rank = 0;
};

struct SortKey
{
    SortingLayer Layer;
    int Order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// By name; an unknown one is an error.
template <>
struct FieldCodec<SortingLayer>
{
    static void Read(SortingLayer& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
