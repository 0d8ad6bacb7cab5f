#pragma once

#include "core/layers/Context.h"

namespace View
{

/// The view layer: it makes the services that View::Binder lists, and decides what the back key does.
class ViewContext final : public App::Context
{
public:
    static constexpr std::string_view FullName = "View.ViewContext";

    void PreInitialize() override;
    Routine Initialize() override;
    void PostInitialize() override;
    void Cleanup() override;

private:
    /// In the editor, F1 saves a screenshot.
    void LateUpdate() override;

    void CreateMenus();
    void CreateHuds();
    void OnNavigateBack();

    template <typename T>
    T& Create() const
    {
        return CreatePersistentSceneObject<T>(GetTransform());
    }

    template <typename T>
    T& CreateFrom(std::string_view templatePath) const;
};

} // namespace View
