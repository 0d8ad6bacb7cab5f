#pragma once

#include "menus/frame/MenuContent.h"

namespace Engine
{
class ScrollRect;
}

namespace View
{

class PowerupListCell;

/// The powerups that the run holds, one cell for each family. A tap on one explains it in a tooltip.
class PowerupListPopupContent final : public MenuContent
{
public:
    Handle<Engine::ScrollRect> ScrollRect;
    /// Its copies go beside it.
    Handle<SceneObject> PowerupCellPrototype;
    /// Shown while the list is empty.
    Handle<SceneObject> EmptyNote;

    void OnCloseClicked();

    MenuContentType ContentType() const override { return MenuContentType::PowerupListPopupContent; }
    void Reconstruct() override;
    void Describe(Fields& fields) override;

private:
    void OnAwake() override { PowerupCellPrototype->SetActive(false); }
    void OnPreShow(const std::any&) override { Reconstruct(); }
    Routine OnShow(std::any param) override;

    std::vector<PowerupListCell*> m_powerupCells;
};

} // namespace View
