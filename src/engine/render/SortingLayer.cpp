/*
 * Turns sorting layer names into ranks that compare as integers, and back again, by their place in
 * the settings list. Both directions look the list up when called.
 */
#include "engine/render/SortingLayer.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

const std::vector<DataNode>& Names()
{
    return Assets::LoadData("Settings/Layers").At("SortingLayers").Items();
}

std::optional<int> IndexOf(std::string_view name)
{
    const std::vector<DataNode>& names = Names();
    const auto found = std::ranges::find(names, name, &DataNode::AsString);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

} // namespace

SortingLayer SortingLayer::Named(std::string_view name)
{
    SortingLayer layer;
    // With the list Back, Default, Ui the ranks are -1, 0 and 1, so a default-constructed layer
    // equals Default. An unknown name keeps rank 0.
    if (const std::optional<int> index = IndexOf(name))
        layer.m_rank = *index - IndexOf("Default").value();
    return layer;
}

std::string_view SortingLayer::Name() const
{
    return Names()[IndexOf("Default").value() + m_rank].AsString();
}

void FieldCodec<SortingLayer>::Read(SortingLayer& value, const DataNode& node, const ReadContext&)
{
    if (!IndexOf(node.AsString()))
        node.Fail(fmt::format("there is no sorting layer \"{}\" in Settings/Layers.json", node.AsString()));
    value = SortingLayer::Named(node.AsString());
}

} // namespace Engine
