/*
 * Runs console lines through the same lookup, parsing and command processor that execute gameplay
 * commands. Parse() builds a command without running it, and Type() also executes it, so mistakes
 * in the words can be told apart from effects on the profile.
 */
#include "campaign/cheats/CommandProcessor.h"
#include "campaign/cheats/ConsoleCommands.h"
#include "support/ProfileTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;

class CheatTest : public ProfileTest
{
protected:
    static std::unique_ptr<IGameplayCommand> Parse(std::string_view line)
    {
        const std::vector<std::string> words = App::Parsing::Split(line, ' ');
        // The first word picks the command and the rest are its arguments. An unknown name yields
        // null, so only known names may be passed here.
        return FindConsoleCommand(words.front())->Create(std::span(words).subspan(1));
    }

    static void Type(std::string_view line) { Binder::CommandProcessor->Execute(Parse(line)); }
};

TEST_F(CheatTest, ProfileCheatsActInTheFrameThatTheyAreTyped)
{
    Type("resource energy 10");
    Type("Resource Coin -400");
    Type("time 3600");
    Type("time -600");
    Profile().Campaign.HighestRoundCompleted = 4;
    Type("campaign");

    // Starting from 30 energy and 1000 coins; the two time offsets add up, 3600 - 600 = 3000.
    EXPECT_EQ(Held(ResourceType::Energy), 40);
    EXPECT_EQ(Held(ResourceType::Coin), 600);
    EXPECT_EQ(Profile().Metadata.CheatLocalTimeOffset, 3000);
    EXPECT_EQ(Profile().Campaign.HighestEpisodeCompleted, 2);
    EXPECT_EQ(Profile().Campaign.HighestRoundCompleted, 0);
}

TEST_F(CheatTest, ABadWordFailsBeforeAnythingRuns)
{
    for (const char* line :
         {"resource", "resource energy", "resource pearl 1", "resource coin 3000000000", "time soon"})
        EXPECT_THROW(Parse(line), std::invalid_argument) << line;
    EXPECT_EQ(FindConsoleCommand("fly"), nullptr);
}

TEST_F(CheatTest, ADelayCountsFramesAsFixedSteps)
{
    Binder::CommandProcessor->Execute(Parse("resource gem 1"), 0.1f);
    RunFrames(2);
    EXPECT_EQ(Held(ResourceType::Gem), 0);
    RunFrames(1);
    EXPECT_EQ(Held(ResourceType::Gem), 1);
}

TEST_F(CheatTest, AnImmediateCommandSkipsItsWaits)
{
    struct Slow final : IGameplayCommand
    {
        bool Finished = false;
        Routine ExecuteRoutine() override
        {
            co_yield WaitSeconds{60.0f};
            Finished = true;
        }
    } slow;
    // No frame runs here, so the 60-second wait must be passed over inside this call.
    CommandProcessor::ExecuteImmediate(slow);
    EXPECT_TRUE(slow.Finished);
}

} // namespace
