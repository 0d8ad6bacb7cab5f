/*
 * Lets callers make a reward without knowing its recipe; the random source and the context come
 * from them.
 */
#pragma once

#include "content/economy/Reward.h"
#include "core/random/IRandom.h"

namespace GameLogic
{

/// A recipe for rewards.
class RewardTemplate
{
public:
    virtual ~RewardTemplate() = default;

    virtual Reward Instantiate(App::IRandom& random, RewardContextType context) const = 0;
    virtual bool IsValid() const { return true; }
};

} // namespace GameLogic
