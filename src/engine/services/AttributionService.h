#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine
{

enum class AttributionEnvironment
{
    Sandbox,
    Production,
};

struct AttributionConfig
{
    /// A secret: never log it.
    std::string_view AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
};

/// Reports an installation to whoever advertised it.
class AttributionService : public Component
{
public:
    virtual void Begin(const AttributionConfig& config) = 0;
};

/// Remembers that it was started, and tells no one.
class LocalAttribution final : public AttributionService
{
public:
    static constexpr std::string_view FullName = "Engine.LocalAttribution";

    void Begin(const AttributionConfig& config) override { m_environment = config.Environment; }
    std::optional<AttributionEnvironment> Environment() const { return m_environment; }

private:
    std::optional<AttributionEnvironment> m_environment;
};

} // namespace Engine
