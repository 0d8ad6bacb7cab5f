#pragma once

#include "core/pools/IInstanceProvider.h"

#include <deque>

namespace GameLogic
{

/// Provides objects that are not part of the scene. They live as long as the provider does, whatever the pool does.
template <typename T>
class PlainProvider final : public App::IInstanceProvider<T>
{
public:
    explicit PlainProvider(std::string_view name) : m_name(name) {}

    std::string_view Name() const override { return m_name; }
    T& Instantiate() override { return m_objects.emplace_back(); }
    void OnReset() override {}
    void OnReturn(T&) override {}
    void OnDestroy(T&) override {}

private:
    std::string_view m_name;
    std::deque<T> m_objects;
};

} // namespace GameLogic
