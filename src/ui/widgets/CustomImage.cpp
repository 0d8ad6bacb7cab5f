/*
 * Switches an image between its normal and its disabled look by changing the alpha, the material
 * and the drop shadow together. Waking builds the shadow first and only then applies the described
 * flag, so that the flag reaches a newly added shadow too.
 */
#include "ui/widgets/CustomImage.h"

#include "engine/assets/Fields.h"
#include "ui/layer/MaterialResources.h"
#include "ui/widgets/FixedDropShadow.h"

namespace View
{

REGISTER_COMPONENT(CustomImage);

void CustomImage::Describe(Fields& fields)
{
    Image::Describe(fields);
    fields("Disabled", m_disabled);
    fields("DropShadow", DropShadow);
}

void CustomImage::Awake()
{
    Image::Awake();
    RebuildShadow();
    SetDisabled(m_disabled);
}

float CustomImage::OrigAlpha()
{
    if (!m_origAlpha)
        m_origAlpha = GetColor().a;
    return *m_origAlpha;
}

void CustomImage::SetDisabled(bool disabled)
{
    constexpr float DisabledAlpha = 150.0f / 255.0f;

    // Asked before the colour changes, since the first call stores the alpha; after SetColor it
    // could store the dimmed 150/255 as the original.
    const float enabledAlpha = OrigAlpha();
    m_disabled = disabled;
    SetColor(GetColor().WithAlpha(disabled ? DisabledAlpha : enabledAlpha));
    // By path, since the splash and the gallery show images before there is a view layer. It is the same material.
    SetMaterial(disabled ? Engine::Material::Load(MaterialResources::UiDisabledPath) : nullptr);
    if (m_activeShadow)
        m_activeShadow->SetEnabled(!disabled);
}

void CustomImage::RebuildShadow()
{
    if (DropShadow)
        m_activeShadow = &Owner().GetOrAddComponent<FixedDropShadow>();
    else if (auto* shadow = Owner().GetComponent<FixedDropShadow>())
        Engine::Destroy(*shadow);
}

} // namespace View
