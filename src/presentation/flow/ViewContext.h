#pragma once

#include "core/layers/Context.h"

namespace View
{

/// The view layer: it makes the services that View::Binder lists.
class ViewContext final : public App::Context
{
public:
    static constexpr std::string_view FullName = "View.ViewContext";

    void PreInitialize() override;
    Routine Initialize() override;
    void Cleanup() override;
};

} // namespace View
