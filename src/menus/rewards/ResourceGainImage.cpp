/*
 * Supplies flying icons made from a prefab, and strips their sprite for reuse.
 */
#include "menus/rewards/ResourceGainImage.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"

namespace View
{

REGISTER_COMPONENT(ResourceGainImage);

void ResourceGainImage::Describe(Fields& fields)
{
    fields("Image", Image);
}

void ResourceGainImage::CleanUpForReuse()
{
    // An idle icon would otherwise keep its last sprite.
    Image->SetSprite(nullptr);
}

ResourceGainImageProvider::ResourceGainImageProvider(Transform& parent)
    : m_objects("Prefabs/Ui/ResourceGainImage", &parent, App::ParkingProvider::KeepLayer)
{
}

ResourceGainImage& ResourceGainImageProvider::Instantiate()
{
    SceneObject& icon = m_objects.Instantiate();
    // The visualizer turns the icon on once it has a sprite.
    icon.SetActive(false);
    return icon.RequireComponent<ResourceGainImage>();
}

} // namespace View
