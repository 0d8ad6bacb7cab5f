#pragma once

#include "core/Prelude.h"
#include "core/extensions/ResourceUtil.h"
#include "core/pools/SceneObjectProvider.h"
#include "core/settings/Layers.h"

#include <map>
#include <string>

namespace View
{

/// Makes a pool's views from the templates of the folder `TView::Folder`, each named after its key. A view that its
/// template lacks is added, and set up once through OnInstantiate(key). A missing template is logged and gives an
/// empty object, so the game goes on without that look.
template <typename TView, typename Key>
class ViewProvider final : public App::ITypedInstanceProvider<TView, Key>
{
public:
    explicit ViewProvider(Transform& root, int layer = App::Layers::Get().Default) : m_root(&root), m_layer(layer) {}

    std::string_view Name() const override { return TView::Folder; }

    TView& Instantiate(Key key) override
    {
        SceneObject& object = ProviderOf(key).Instantiate();
        TView& view = object.GetOrAddComponent<TView>();
        view.OnInstantiate(key);
        object.SetActive(false);
        return view;
    }

    void OnReturn(TView& view) override { ProviderOf(view.Type()).OnReturn(view.Owner()); }
    void OnDestroy(TView& view) override { ProviderOf(view.Type()).OnDestroy(view.Owner()); }

    void Reset() override
    {
        for (auto& [key, provider] : m_providers)
            provider.OnReset();
    }

private:
    App::SceneObjectProvider& ProviderOf(Key key)
    {
        if (const auto known = m_providers.find(key); known != m_providers.end())
            return known->second;
        const std::string path = fmt::format("{}/{}", TView::Folder, EnumName(key));
        App::SceneObjectProvider& provider = m_providers.try_emplace(key, path, m_root.Get(), m_layer).first->second;
        if (!provider.Prototype())
            App::ResourceUtil::LogMissing(path, true);
        return provider;
    }

    Handle<Transform> m_root;
    int m_layer;
    std::map<Key, App::SceneObjectProvider> m_providers;
};

} // namespace View
