#pragma once

#include "engine/render/resources/Material.h"

#include <unordered_map>

namespace View
{

/// The interface's materials, and copies that many graphics can share and animate without touching the stored one.
class MaterialResources
{
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    static constexpr std::string_view SHARED_MATERIAL_POSTFIX_TAG = "-SHARED_INSTANCE";
    static constexpr std::string_view UiDisabledPath = "Materials/ui_disabled";

    /// Greys an image out.
    const MaterialPtr& UiDisabled() const { return m_uiDisabled; }
    /// For the blob under the hero in the menu.
    const MaterialPtr& DropshadowMenu() const { return m_dropshadowMenu; }

    /// The one copy of that material. Null, and such a copy, come back as they are.
    MaterialPtr GetSharedGenericMaterial(const MaterialPtr& refMaterial);
    /// Forgets the copy that was made of this material.
    void ReleaseSharedGenericMaterialReference(const MaterialPtr& material) { m_sharedCopies.erase(material); }

private:
    MaterialPtr m_uiDisabled = Engine::Material::Load(UiDisabledPath);
    MaterialPtr m_dropshadowMenu = Engine::Material::Load("Materials/dropshadow_menu");
    std::unordered_map<MaterialPtr, MaterialPtr> m_sharedCopies;
};

} // namespace View
