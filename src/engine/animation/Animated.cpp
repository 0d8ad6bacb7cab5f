/*
 * Keeps a list of members that each remember their own slot, so joining and leaving take constant
 * time, and passes them the frame time.
 */
#include "engine/animation/Animated.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Engine
{

AnimationSystem::AnimationSystem() : m_random(~Runtime::Get().Options().Seed) {}

void AnimationSystem::Add(Animated& member)
{
    member.m_slot = m_members.size();
    m_members.push_back(&member);
}

void AnimationSystem::Remove(Animated& member)
{
    if (member.m_slot >= m_members.size() || m_members[member.m_slot] != &member)
        return;
    // The last member fills the gap, so order is not kept: taking A from A, B, C leaves C, B.
    m_members.back()->m_slot = member.m_slot;
    m_members[member.m_slot] = m_members.back();
    m_members.pop_back();
}

void AnimationSystem::Animate()
{
    const float seconds = Time::Delta();
    for (Animated* member : m_members)
        member->Animate(seconds);
}

} // namespace Engine
