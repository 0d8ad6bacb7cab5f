#pragma once

#include "engine/math/Random.h"
#include "engine/runtime/System.h"

#include <vector>

namespace Engine
{

/// Something that moves on by the scaled frame time, after the updates and routines and before the late updates.
class Animated
{
public:
    /// It must not switch anything on or off.
    virtual void Animate(float seconds) = 0;

protected:
    ~Animated() = default;

private:
    friend class AnimationSystem;
    std::size_t m_slot = 0;
};

/// The clip players and particle systems that are enabled. What is parked is not in it and costs nothing.
class AnimationSystem final : public System
{
public:
    AnimationSystem();

    void Add(Animated& member);
    void Remove(Animated& member);

    /// For what is only seen. Drawing from the game's own stream would let a spark change a fight.
    static RandomStream& CosmeticRandom() { return GetSystem<AnimationSystem>().m_random; }

private:
    void Animate() override;

    std::vector<Animated*> m_members;
    RandomStream m_random;
};

} // namespace Engine
