/*
 * Runs a complete Game on a headless host to test the splash: the wait for the terms, their links,
 * the development reset and the fades. Start replaces the game but keeps the folder, so the
 * acceptance and the profile pass from one start to the next. Tap finds the splash's own objects
 * by name, and TearDown fails a test that has logged an error.
 */
#include "app/AppContext.h"
#include "app/Game.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/text/Text.h"
#include "engine/platform/Input.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Log.h"
#include "support/TemporaryFolder.h"
#include "ui/splash/Splash.h"
#include "ui/widgets/AnimatedProgressBar.h"

#include <gtest/gtest.h>

namespace App
{
namespace
{

using Config::BuildType;

class SplashTest : public testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(Engine::GetSystem<Engine::Log>().ErrorCount(), 0); }

    /// Leaves time for the whole boot.
    void Start(BuildType flavour)
    {
        m_game.reset();
        m_game.emplace(m_host, GameOptions{.Flavour = flavour, .Runtime = {.DataFolder = m_folder.Path()}});
        RunFrames(60);
    }

    void RunFrames(int count) { m_game->GetRuntime().RunFrames(count); }
    bool IsBooted() const { return m_game->GetAppContext().IsBooted(); }
    Splash& GetSplash() const { return *m_game->GetAppContext().GetSplash(); }

    void Tap(std::string_view name)
    {
        // The name must exist below the splash, because the search result is dereferenced at once.
        SceneObject& button = GetSplash().GetTransform().FindDescendant(name)->Owner();
        Engine::Input::InjectMouseMove(Engine::ScreenRectOf(Engine::RectTransform::Of(button)).Center());
        Engine::Input::InjectMouseButton(true);
        Engine::Input::InjectMouseButton(false);
        RunFrames(60);
    }

    // The game is handed the host and the folder's path, so both are declared before it and
    // destroyed after it.
    TemporaryFolder m_folder;
    Engine::HeadlessHost m_host;
    std::optional<Game> m_game;
};

TEST_F(SplashTest, TheBootWaitsForTheTermsAndAsksOnlyOnce)
{
    Start(BuildType::Release);
    EXPECT_FALSE(IsBooted());
    // The boot holds at this point until the terms are accepted.
    EXPECT_EQ(GetSplash().ProgressBar->GetNormalizedValue(), 0.6f);
    EXPECT_EQ(GetSplash().BuildInfo->GetText(), "1.0.1");
    EXPECT_FALSE(GetSplash().ResetButton->IsActiveSelf());

    Tap("Accept");
    EXPECT_TRUE(IsBooted());
    Start(BuildType::Release);
    EXPECT_TRUE(IsBooted());
}

TEST_F(SplashTest, TheLinksOpenPagesThatExist)
{
    Start(BuildType::Release);
    Tap("TermsOfService");
    Tap("PrivacyPolicy");
    ASSERT_EQ(m_host.OpenedUrls.size(), 2u);
    EXPECT_NE(m_host.OpenedUrls[0], m_host.OpenedUrls[1]);

    constexpr std::string_view Bundled = "file://";
    for (const std::string& url : m_host.OpenedUrls)
    {
        // A build may have been given addresses, and a folder's name may need escaping.
        const bool isPlainPath = url.starts_with(Bundled) && url.find('%') == std::string::npos;
        EXPECT_TRUE(!isPlainPath || std::filesystem::exists(url.substr(Bundled.size()))) << url;
    }
}

TEST_F(SplashTest, TheDevelopmentResetForgetsEverythingAndKeepsTheSplash)
{
    Start(BuildType::Development);
    EXPECT_EQ(GetSplash().BuildInfo->GetText(), "1.0.1<color=orange> DEV</color>");
    Tap("Accept");
    // Losing the focus makes the game save, which gives the reset a profile to delete.
    m_game->GetRuntime().NotifyFocus(false);
    ASSERT_TRUE(m_folder.Holds("save/player_0.json"));

    const Handle<Splash> splash = &GetSplash();
    splash->OnResetButtonClicked();
    RunFrames(60);
    Tap("Reset");
    EXPECT_EQ(splash, &GetSplash());
    EXPECT_TRUE(splash->TosPanel->IsActiveInHierarchy());
    EXPECT_FALSE(m_folder.Holds("save/player_0.json"));
    Tap("Accept");
    EXPECT_TRUE(IsBooted());
}

TEST_F(SplashTest, ShowingItCutsAFadeShortAndAFinishedFadeHidesIt)
{
    Start(BuildType::Release);
    Splash& splash = GetSplash();
    splash.AnimateToTransparent(0.3f);
    RunFrames(5);
    EXPECT_TRUE(splash.IsAnimating());
    // A zero duration must end the running fade. If that went on, the 30 frames would hide the
    // splash, as the same number does below.
    splash.AnimateToBlack(0.0f);
    RunFrames(30);
    EXPECT_TRUE(splash.IsVisible());

    splash.AnimateToTransparent(0.3f);
    RunFrames(30);
    EXPECT_FALSE(splash.IsVisible());
    EXPECT_FALSE(splash.IsAnimating());
    // Once the splash is hidden nothing is left to fade, and the result says so.
    EXPECT_FALSE(splash.AnimateToTransparent(0.3f));
}

} // namespace
} // namespace App
