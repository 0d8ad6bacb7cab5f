/*
 * Numbers layers by their position in the settings' list of names, so reordering that list
 * renumbers them.
 */
#include "engine/scene/LayerNames.h"

#include "engine/assets/Assets.h"

#include <algorithm>

namespace Engine
{

int NameToLayer(std::string_view name)
{
    const std::vector<DataNode>& names = Assets::LoadData("Settings/Layers").At("Names").Items();
    const auto found = std::ranges::find(names, name, &DataNode::AsString);
    // Of two equal names the first wins; the third entry gives 2.
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int ReadLayer(const DataNode& name)
{
    const int layer = NameToLayer(name.AsString());
    if (layer < 0)
        name.Fail("Settings/Layers.json names no layer \"" + name.AsString() + '"');
    return layer;
}

} // namespace Engine
