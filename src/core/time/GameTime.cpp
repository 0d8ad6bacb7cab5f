#include "core/time/GameTime.h"

#include "core/math/MathUtil.h"
#include "core/settings/ConfigApp.h"
#include "core/time/TimeUtil.h"
#include "engine/runtime/Runtime.h"

namespace App
{

std::int64_t GameTime::ServerSynchronizedTime() const
{
    const auto wallTime = std::chrono::floor<TimeUtil::DateTime::duration>(Engine::Runtime::Get().GetHost().WallTime());
    const std::int64_t now = TimeUtil::ToEpoch(wallTime);
    if (!Config::ConfigApp::CheatsEnabled() || !m_cheatOffset)
        return now;
    return std::clamp(MathUtil::SaturatingAdd(now, m_cheatOffset()), -TimeUtil::LatestEpoch, TimeUtil::LatestEpoch);
}

} // namespace App
