#pragma once

#include "core/Prelude.h"

/// The three fades that the transitions use, at their tuned lengths. Each has started when it returns.
namespace View::ScreenFades
{

RoutineHandle ToBlack();
RoutineHandle FromBlack();
/// The splash fades out together with the black behind it.
RoutineHandle FromSplash();

} // namespace View::ScreenFades
