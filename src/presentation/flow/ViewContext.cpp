/*
 * Builds the view layer's services in a fixed order, publishes them through View::Binder, and
 * answers the back and screenshot keys. PreInitialize makes the log, random source, event bus and
 * input. Initialize then makes the resources, the menus, the gameplay view and the HUDs, where
 * later ones use earlier ones through Binder. PostInitialize connects the back event and the
 * gameplay layer's restart hook, and Cleanup takes that hook away before it drops the services.
 */
#include "presentation/flow/ViewContext.h"

#include "campaign/GameState.h"
#include "core/layers/Binder.h"
#include "core/layers/IAppContext.h"
#include "core/random/EngineRandom.h"
#include "core/settings/ConfigApp.h"
#include "core/settings/ConfigBuild.h"
#include "engine/assets/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/layer/Binder.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/GameplayUi.h"
#include "menus/popups/ConfirmationPopupContent.h"
#include "menus/rewards/ResourceHud.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/flow/CheatConsole.h"
#include "presentation/flow/ScreenTransitionEffect.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "presentation/flow/TransitionSystem.h"
#include "presentation/views/GameplayView.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"
#include "ui/layer/IndicatorResources.h"
#include "ui/layer/InputSystem.h"
#include "ui/layer/MaterialResources.h"
#include "ui/layer/SpriteResources.h"
#include "ui/splash/Splash.h"

#include <fmt/chrono.h>

namespace View
{
namespace
{

bool IsEditor()
{
    return Engine::Runtime::Get().IsEditor();
}

// Refuses the key while anything is changing: the splash, a menu or a transition. A missing splash
// also refuses it, and the pointer must be tested before the two calls on it.
bool AcceptsBackKey()
{
    const App::Splash* splash = App::Binder::AppContext->GetSplash();
    return splash && !splash->IsVisible() && !splash->IsAnimating() && Binder::InputSystem->InputEnabled() &&
           !Binder::MenuSystem->InTransition() && !Binder::TransitionSystem->InTransition();
}

bool ClosesOnBackKey(MenuType type)
{
    return type == MenuType::PopupMenu || type == MenuType::InstantPopupMenu || type == MenuType::TooltipMenu;
}

void AskWhetherToQuit()
{
    // Runs when the player answers yes. It closes the question first and then asks the runtime to
    // quit.
    const auto quit = []
    {
        Binder::MenuSystem->ReturnToPreviousMenu();
        Engine::Runtime::Get().RequestQuit();
    };
    const ConfirmationPopupContent::InputParameters question{.TitleText = "Quit",
                                                             .DescriptionText = "Are you sure you want to quit?",
                                                             .LeftButtonText = "No",
                                                             .RightButtonText = "Yes",
                                                             .RightButtonCallback = quit,
                                                             .NavigateBackEqualsToLeftButton = true};
    // TechMenu is not among the kinds that ClosesOnBackKey accepts, so OnNavigateBack does not
    // close this question.
    Binder::MenuSystem->TransitionToMenu(MenuType::TechMenu, MenuContentType::ConfirmationPopupContent, question);
}

void CaptureScreenshot()
{
    // The name is exact to the second, so two shots within one second get the same path. Dashes in
    // the time keep the name valid on systems that forbid colons in file names.
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Runtime::Get().GetHost().WallTime());
    const std::string path = fmt::format("Screenshots/{} - {:%Y-%m-%d - %H-%M-%S}.png",
                                         Config::ConfigBuild::GetActiveBuildConfig().ProductName, fmt::localtime(now));
    if (Engine::Graphics::CaptureScreenshot(path))
        Binder::Log->Info("Captured screenshot: " + path);
    else
        Binder::Log->Error("Cannot write the screenshot " + path);
}

} // namespace

// Makes an instance of the template as a child of this context and wraps it as a persistent
// object. The body stands in this source file, so only code here can use it with a new type.
template <typename T>
T& ViewContext::CreateFrom(std::string_view templatePath) const
{
    return CreatePersistentSceneObject<T>(Engine::Instantiate(Engine::LoadTemplate(templatePath), &GetTransform()));
}

void ViewContext::PreInitialize()
{
    Binder::ViewContext = this;
    Binder::Log.Emplace(App::LogChannel::View);
    Binder::EngineRandom.Emplace<App::EngineRandom>();
    Binder::EventBus.Emplace();
    Binder::InputSystem = &Create<InputSystem>();
}

// The co_return at the end is what makes this a coroutine. Nothing in it waits, so once begun it
// runs through in one go.
Routine ViewContext::Initialize()
{
    Binder::SpriteResources.Emplace();
    Binder::MaterialResources.Emplace();
    Binder::IndicatorResources.Emplace();
    Binder::EffectSystem = &Create<EffectSystem>();
    EffectSystem::CreatePersistentPool();

    // The menus come before the HUDs, which need the menu camera, and the gameplay view comes
    // between them, since CreateHuds gives it its UI.
    CreateMenus();
    Binder::GameplayView = &CreateFrom<GameplayView>("Prefabs/GameplayView");
    CreateHuds();
    // Outside the editor, or with the setting off, Binder::CheatConsole is not assigned here.
    if (Config::ConfigApp::CheatConsoleEnabled() && IsEditor())
        Binder::CheatConsole = &CreateFrom<CheatConsole>(CheatConsole::TemplatePath);
    Binder::TutorialSystem = &Create<TutorialSystem>();
    co_return;
}

void ViewContext::CreateMenus()
{
    Binder::MenuContentResources = &Create<MenuContentResources>();
    Binder::MenuContentResources->Initialize();
    Binder::MenuSystem = &Create<MenuSystem>();
    Binder::MenuSystem->Initialize();

    Binder::TransitionSystem = &Create<TransitionSystem>();
    Binder::ScreenTransitionEffect = &CreateFrom<ScreenTransitionEffect>("Prefabs/Ui/ScreenTransitionEffect");
    // Takes the menu camera, so the menu system must have been created and initialized by now.
    Binder::ScreenTransitionEffect->Initialize(Binder::MenuSystem->MenuCamera());
    Binder::ScreenTransitionEffect->SetPanelsVisible(false);
}

void ViewContext::CreateHuds()
{
    Binder::GameplayHud = &CreateFrom<GameplayHud>("Prefabs/Ui/GameplayHud");
    Binder::GameplayHud->Initialize(Binder::MenuSystem->MenuCamera());
    // Both HUDs start inactive, so whoever needs one must activate it.
    Binder::GameplayHud->Owner().SetActive(false);
    Binder::GameplayView->SetUi(std::make_unique<GameplayUi>());

    Binder::ResourceHud = &CreateFrom<ResourceHud>("Prefabs/Ui/ResourceHud");
    Binder::ResourceHud->Initialize(Binder::MenuSystem->MenuCamera());
    Binder::ResourceHud->Owner().SetActive(false);
}

void ViewContext::PostInitialize()
{
    // Removing the handler before adding it keeps a single registration if this runs again. With
    // two, one press would be handled twice.
    Binder::EventBus->OnNavigateBack.Remove(this, &ViewContext::OnNavigateBack);
    Binder::EventBus->OnNavigateBack.Add(this, &ViewContext::OnNavigateBack);
    GameLogic::Binder::RestartRoom = StartGameplayTransition::EnqueueRoomOfThisRun;
}

void ViewContext::Cleanup()
{
    // The hook lies in the gameplay layer's Binder but points into this layer, so it is cleared
    // before the view's services go.
    GameLogic::Binder::RestartRoom = nullptr;
    Binder::Cleanup();
}

void ViewContext::OnNavigateBack()
{
    if (!AcceptsBackKey())
        return;

    MenuSystem& menus = *Binder::MenuSystem;
    // The order decides who gets the key. A popup over a running room is closed and does not pause
    // the game; the next press, with the menus settled, pauses it. The question about quitting
    // comes up only from the main menu, and anywhere else the key does nothing.
    if (ClosesOnBackKey(menus.GetTopmostActiveMenuType()))
        menus.ReturnToPreviousMenu(false);
    else if (GameLogic::Binder::GameState->IsGameplayRunning() && menus.IsSettled())
        Binder::GameplayHud->OnPauseButtonClicked();
    else if (menus.GetTopmostActiveMenuContentType() == MenuContentType::MainMenuContent)
        AskWhetherToQuit();
}

void ViewContext::LateUpdate()
{
    if (Engine::Input::KeyDown(Engine::Key::F1) && IsEditor())
        CaptureScreenshot();
}

} // namespace View
