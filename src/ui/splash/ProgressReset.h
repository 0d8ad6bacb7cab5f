#pragma once

namespace App
{

/// What the development reset buttons do: deletes every preference and saved file, and boots again.
/// The release flavour ignores it.
void ResetAllProgress();

} // namespace App
