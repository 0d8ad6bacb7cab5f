#pragma once

#include "engine/assets/DataNode.h"
#include "engine/math/Color.h"

#include <vector>

namespace Engine
{

/// The colour names that a shape can use. Palettes nest as the shapes do, and the outermost that has a name wins, so
/// that whoever uses a part can recolour it. Behind them all stands the game's own, Models/Palette.json.
class Palette
{
public:
    /// This palette with another, an object of names and colours, inside it. Null adds nothing.
    Palette With(const DataNode* inner) const;

    /// Takes "#rrggbb", a name, or either times a brightness: "steel*0.7".
    Color Resolve(const DataNode& color) const;

private:
    Color Resolve(const DataNode& color, std::vector<const DataNode*>& followed) const;
    /// Skips the entries already followed, so that "steel" may be defined as "steel*0.5".
    const DataNode* Find(std::string_view name, const std::vector<const DataNode*>& followed) const;

    /// Outermost first.
    std::vector<const DataNode*> m_layers;
};

} // namespace Engine
