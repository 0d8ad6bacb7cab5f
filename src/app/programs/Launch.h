#pragma once

#include "core/settings/ConfigApp.h"

namespace App
{

/// Reads the command line, runs the game until it quits and returns the process's exit code.
int Launch(Config::BuildType flavour, int argc, char** argv);

} // namespace App
