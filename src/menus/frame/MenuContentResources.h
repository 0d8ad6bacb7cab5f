#pragma once

#include "ui/Prelude.h"
#include "ui/layer/MenuContentType.h"

#include <map>

namespace View
{

/// Keeps the one object of each menu content, and the prototypes that several screens copy their cells from.
/// All are inactive when they are made, and have been awoken.
class MenuContentResources final : public Component
{
public:
    static constexpr std::string_view FullName = "View.MenuContentResources";

    /// Makes the prototypes and the three main contents now; anything else is made when it is first asked for.
    void Initialize();

    SceneObject& GetSharedResource(MenuContentType menuContentType);

    /// As in `GetContent<MainMenuContent>(MenuContentType::MainMenuContent)`.
    template <typename Content>
    Content& GetContent(MenuContentType menuContentType)
    {
        return GetSharedResource(menuContentType).RequireComponent<Content>();
    }

    // From the template of `parentType`, if one is given.
    SceneObject& InstantiateMenuContent(MenuContentType menuContentType,
                                        MenuContentType parentType = MenuContentType::NONE);
    SceneObject& InstantiateSharedMenuContent(MenuContentType menuContentType,
                                              MenuContentType parentType = MenuContentType::NONE);

    SceneObject& RewardCellPrototype() const { return *m_rewardCell; }
    SceneObject& UiElementPowerupIconBasic() const { return *m_powerupIconBasic; }
    SceneObject& UiElementPowerupIconUnique() const { return *m_powerupIconUnique; }

private:
    SceneObject& InstantiateInactive(std::string_view path);

    std::map<MenuContentType, Handle<SceneObject>> m_sharedMenuContents;
    Handle<SceneObject> m_rewardCell;
    Handle<SceneObject> m_powerupIconBasic;
    Handle<SceneObject> m_powerupIconUnique;
};

} // namespace View
