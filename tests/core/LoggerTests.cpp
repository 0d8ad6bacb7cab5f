/*
 * Logs an exception through one channel and expects its type name and message in a single error
 * line.
 */
#include "core/logging/Logger.h"
#include "support/EngineTest.h"

namespace App
{
namespace
{

using Logging = EngineTest;

TEST_F(Logging, AnExceptionIsLoggedUnderItsOwnType)
{
    Logger(LogChannel::View).Error(std::out_of_range("Too far."));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"View | Error | std::out_of_range: Too far."});
}

} // namespace
} // namespace App
