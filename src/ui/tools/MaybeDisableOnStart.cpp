/*
 * One random draw at Start decides: with a DisableChance of 0.25, a draw of 0.2 switches the
 * object off.
 */
#include "ui/tools/MaybeDisableOnStart.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace View
{

REGISTER_COMPONENT(MaybeDisableOnStart);

void MaybeDisableOnStart::Describe(Fields& fields)
{
    fields("DisableChance", DisableChance);
}

void MaybeDisableOnStart::Start()
{
    if (Engine::Random().Value() <= DisableChance)
        Owner().SetActive(false);
}

} // namespace View
