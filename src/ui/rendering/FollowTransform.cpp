/*
 * Copies a target's world position each LateUpdate, without smoothing, on the chosen axes. With no
 * target the object stays put.
 */
#include "ui/rendering/FollowTransform.h"

#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(FollowTransform);

void FollowTransform::Describe(Fields& fields)
{
    fields("TargetTm", TargetTm);
    fields("XEnabled", XEnabled);
    fields("YEnabled", YEnabled);
    fields("ZEnabled", ZEnabled);
    fields("Offset", Offset);
}

void FollowTransform::LateUpdate()
{
    if (!TargetTm)
        return;
    const glm::bvec3 followed(XEnabled, YEnabled, ZEnabled);
    // Picks per axis: with only X enabled, y and z keep their present values. The offset is along
    // the world's axes and doesn't turn with the target.
    GetTransform().SetPosition(glm::mix(GetTransform().Position(), TargetTm->Position() + Offset, followed));
}

} // namespace View
