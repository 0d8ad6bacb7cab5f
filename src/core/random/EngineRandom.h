#pragma once

#include "core/random/IRandom.h"
#include "engine/math/Random.h"

namespace App
{

/// Draws from the engine's one stream, as every instance does.
class EngineRandom final : public IRandom
{
public:
    std::uint32_t GetSeed() const override { return 0; }
    Vector3 InsideUnitCircleXz() override { return Engine::Random().InsideUnitSphere() * Vector3(1.0f, 0.0f, 1.0f); }
    int Range(int min, int max) override { return Engine::Random().Range(min, max); }
    float Range(float min, float max) override { return Engine::Random().Range(min, max); }
};

} // namespace App
