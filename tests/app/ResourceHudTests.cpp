/*
 * Boots the whole game and tests the HUD's counters against the two ways an amount can change. A
 * plain event moves the counter directly, while one flagged for custom visualization leaves it
 * alone; FlyToHudResourceGain sends icons that credit coins on arrival. The tests read the shown
 * number, not the player's holdings, and compare it with the value taken at the start.
 */
#include "engine/canvas/text/Text.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "menus/rewards/ResourceBlock.h"
#include "menus/rewards/ResourceHud.h"
#include "support/WholeGameTest.h"
#include "ui/widgets/AnimatedTextCounter.h"

namespace View
{
namespace
{

using GameLogic::ResourceType;

class ResourceCounters : public WholeGameTest
{
protected:
    void SetUp() override { Boot(); }

    static ResourceHud& Hud() { return *Binder::ResourceHud; }
    static std::int64_t ShownCoins() { return Hud().Coins->Amount->GetCurrentNumericalValue(); }
    static int IconsInFlight()
    {
        return static_cast<int>(Hud().Owner().GetComponentsInChildren<ResourceGainImage>().size());
    }

    static void Announce(std::int64_t coins, bool customVisualization)
    {
        GameLogic::Binder::EventBus->ResourcesGained(GameLogic::LoadedPlayer(), ResourceType::Coin, coins,
                                                     customVisualization);
    }
};

TEST_F(ResourceCounters, FollowPlainChangesAndLeaveCelebratedOnesToTheIcons)
{
    const std::int64_t before = ShownCoins();
    // 70 - 20 gives the expected 50; the flagged 500 must not show.
    Announce(70, false);
    Announce(-20, false);
    Announce(500, true);
    RunSeconds(0.5);
    EXPECT_EQ(ShownCoins(), before + 50);
    EXPECT_TRUE(Hud().Energy->Amount->Text().GetText().ends_with("/30"));

    Tap(Hud().Energy->Owner());
    EXPECT_EQ(Menus().GetTopmostActiveMenuContentType(), MenuContentType::EnergyPopupContent);
}

TEST_F(ResourceCounters, IconsDeliverExactlyTheAmountAndOnlyWhenTheyArrive)
{
    // Small amounts get one icon per coin, 14 making 14. From 15 on the icons carry shares, so
    // 1003 coins travel on 20 to 24 icons and the shares must still add up to 1003.
    const struct
    {
        std::int64_t Amount;
        int FewestIcons;
        int MostIcons;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {14, 14, 14}, {15, 10, 14}, {1003, 20, 24}};

    for (const auto& [amount, fewest, most] : cases)
    {
        const std::int64_t before = ShownCoins();
        Hud().FlyToHudResourceGain(ResourceType::Coin, amount, {640, 200});
        // After 0.6 seconds the icons are out and none has landed; 0.9 seconds later the last must
        // have delivered.
        RunSeconds(0.6);
        EXPECT_GE(IconsInFlight(), fewest) << amount;
        EXPECT_LE(IconsInFlight(), most) << amount;
        EXPECT_EQ(ShownCoins(), before) << amount;
        RunSeconds(0.9);
        EXPECT_EQ(ShownCoins(), before + amount);
        EXPECT_EQ(IconsInFlight(), 0);
    }
}

TEST_F(ResourceCounters, ScrollsCreditNothingAndHidingCancelsAFlight)
{
    const std::int64_t before = ShownCoins();
    Hud().FlyToHudResourceGain(ResourceType::ScrollArmor, 3, {640, 200});
    EXPECT_EQ(IconsInFlight(), 3);
    RunSeconds(1.5);

    Hud().FlyToHudResourceGain(ResourceType::Coin, 100, {640, 200});
    RunSeconds(0.8);
    // Hiding comes in mid-flight, so the 100 coins must be dropped; the second that runs after
    // Show would reveal a late credit.
    Hud().Hide();
    Hud().Show();
    EXPECT_EQ(IconsInFlight(), 0);
    RunSeconds(1.0);
    EXPECT_EQ(ShownCoins(), before);
}

} // namespace
} // namespace View
