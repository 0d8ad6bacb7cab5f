/*
 * Binds the parts of one resource counter, and runs the pulses of its icon and its number
 * together.
 */
#include "menus/rewards/ResourceBlock.h"

#include "engine/assets/Fields.h"
#include "ui/animation/ScalePulse.h"
#include "ui/widgets/AnimatedTextCounter.h"

namespace View
{

REGISTER_COMPONENT(ResourceBlock);

void ResourceBlock::Describe(Fields& fields)
{
    fields("Root", Root);
    fields("Amount", Amount);
    fields("IconTm", IconTm);
    fields("IconScalePulse", IconScalePulse);
    fields("AmountScalePulse", AmountScalePulse);
}

void ResourceBlock::SnapTo(std::int64_t amount) const
{
    Amount->Set(amount);
    // A pulse left from an earlier gain must not go on over an amount that was merely set.
    IconScalePulse->Stop();
    AmountScalePulse->Stop();
}

void ResourceBlock::Pulse() const
{
    IconScalePulse->Play();
    AmountScalePulse->Play();
}

} // namespace View
