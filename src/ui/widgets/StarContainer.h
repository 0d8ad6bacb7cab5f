#pragma once

#include "engine/canvas/TextAnchor.h"
#include "ui/Prelude.h"

namespace Engine
{
class GridLayoutGroup;
}

namespace View
{

class IconWithText;

/// A row of stars, of which the first few are lit.
class StarContainer final : public Component
{
public:
    Handle<Engine::GridLayoutGroup> StarGrid;
    /// An IconWithText with an icon. Its copies go beside it.
    Handle<Transform> StarCellPrototype;

    /// Without `showStarBg` the unlit stars only keep their places.
    void Reconstruct(int activeStarCount, int totalStarCount, bool showStarBg,
                     Engine::TextAnchor alignment = Engine::TextAnchor::Center);

    /// Also those that are switched off for now.
    const std::vector<Handle<IconWithText>>& GetStarCells() const { return m_starCells; }
    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

    void Describe(Fields& fields) override;

private:
    std::vector<Handle<IconWithText>> m_starCells;
};

} // namespace View
