/*
 * Makes menu contents and cell prototypes from templates, parents them to this component and keeps
 * handles to those that are shared. Objects are made through InstantiateInactive, which switches
 * each one on and off again before handing it back. Initialize has to run before the prototype
 * getters, which dereference handles that are empty until then.
 */
#include "menus/frame/MenuContentResources.h"

#include "core/extensions/RectTransformExtensions.h"
#include "engine/assets/Templates.h"

#include <fmt/format.h>

namespace View
{

void MenuContentResources::Initialize()
{
    m_rewardCell = &InstantiateInactive("Prefabs/Ui_Elements/RewardCell");
    App::RectTransformExtensions::SetPivotAndAnchors(RectTransform::Of(*m_rewardCell), Vector2(0.5f));
    m_powerupIconBasic = &InstantiateInactive("Prefabs/Ui_Elements/PowerupIconBasic");
    m_powerupIconUnique = &InstantiateInactive("Prefabs/Ui_Elements/PowerupIconUnique");

    for (const MenuContentType type :
         {MenuContentType::MainMenuContent, MenuContentType::CharacterMenuContent, MenuContentType::ItemPopupContent})
        GetSharedResource(type);
}

SceneObject& MenuContentResources::GetSharedResource(MenuContentType menuContentType)
{
    // Indexing adds an empty handle for a type not asked for before, and an empty handle leads to
    // making the object now.
    const Handle<SceneObject> content = m_sharedMenuContents[menuContentType];
    return content ? *content : InstantiateSharedMenuContent(menuContentType);
}

SceneObject& MenuContentResources::InstantiateMenuContent(MenuContentType menuContentType, MenuContentType parentType)
{
    // The template is that of the parent type but the object is named after its own, so several
    // types can share one template.
    const MenuContentType stored = parentType == MenuContentType::NONE ? menuContentType : parentType;
    SceneObject& content = InstantiateInactive(fmt::format("Prefabs/Ui/{}", EnumName(stored)));
    content.SetName(std::string(EnumName(menuContentType)));
    return content;
}

SceneObject& MenuContentResources::InstantiateSharedMenuContent(MenuContentType menuContentType,
                                                                MenuContentType parentType)
{
    SceneObject& content = InstantiateMenuContent(menuContentType, parentType);
    // Takes the place of an object stored earlier for this type, which is not destroyed here.
    m_sharedMenuContents[menuContentType] = &content;
    return content;
}

SceneObject& MenuContentResources::InstantiateInactive(std::string_view path)
{
    SceneObject& object = Engine::Instantiate(Engine::LoadTemplate(path), &GetTransform());
    // It wakes even if its template is stored inactive.
    object.SetActive(true);
    object.SetActive(false);
    return object;
}

} // namespace View
