/*
 * Prepares a capture run when the component wakes: tutorials go off and its parameters become the
 * gameplay settings' debug parameters, both before the AppContext that boots the game is added.
 */
#include "app/VideoCapture.h"

#include "app/AppContext.h"
#include "content/ConfigGameplay.h"
#include "core/settings/ConfigApp.h"
#include "engine/assets/Fields.h"

namespace App
{

REGISTER_COMPONENT(VideoCapture);

void VideoCapture::Describe(Fields& fields)
{
    fields("Parameters", Parameters);
}

void VideoCapture::Awake()
{
    Config::ConfigApp::CheatSkipAllTutorials = true;
    Config::ConfigGameplay::SetRuntimeDebugParameters(&Parameters);
    AppContext = &Owner().AddComponent<App::AppContext>();
}

void VideoCapture::OnDestroy()
{
    // The settings were given a pointer into this component, which must not outlast it.
    Config::ConfigGameplay::SetRuntimeDebugParameters(nullptr);
}

} // namespace App
