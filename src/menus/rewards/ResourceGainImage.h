/*
 * Declares the icon that flies to a resource counter, and the provider that makes such icons for a
 * pool. The provider leaves the scene objects to an inner provider and hands out their icon
 * component.
 */
#pragma once

#include "core/pools/SceneObjectProvider.h"
#include "ui/Prelude.h"

namespace View
{

/// One icon on its way to a counter.
class ResourceGainImage final : public Component, public App::IPoolable
{
public:
    Handle<Engine::Image> Image;

    void CleanUpForReuse() override;
    void Describe(Fields& fields) override;
};

class ResourceGainImageProvider final : public App::IInstanceProvider<ResourceGainImage>
{
public:
    explicit ResourceGainImageProvider(Transform& parent);

    std::string_view Name() const override { return "ResourceGainImageProvider"; }
    /// Inactive.
    ResourceGainImage& Instantiate() override;
    void OnReset() override { m_objects.OnReset(); }
    // The inner provider handles whole scene objects, so it is given the icon's owner.
    void OnReturn(ResourceGainImage& icon) override { m_objects.OnReturn(icon.Owner()); }
    void OnDestroy(ResourceGainImage& icon) override { m_objects.OnDestroy(icon.Owner()); }

private:
    App::SceneObjectProvider m_objects;
};

} // namespace View
