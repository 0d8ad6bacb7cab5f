#include "ui/splash/ProgressReset.h"

#include "core/layers/Binder.h"
#include "core/layers/IAppContext.h"
#include "core/settings/ConfigApp.h"
#include "core/storage/IOUtil.h"
#include "core/storage/PlayerPreferences.h"

namespace App
{

void ResetAllProgress()
{
    if (!Config::ConfigApp::IsDevelopmentBuild())
        return;

    PlayerPreferences::DeleteAll();
    for (const std::string& file :
         IOUtil::GetFilesInDirectoryFromPersistentStorage("").value_or(std::vector<std::string>{}))
        IOUtil::DeleteFileFromPersistentStorage(file);

    // For a frame of a hard reset there is no context, and the boot that follows will find nothing stored.
    if (Binder::AppContext)
        Binder::AppContext->HardReset();
}

} // namespace App
