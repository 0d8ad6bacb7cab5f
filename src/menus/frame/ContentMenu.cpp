/*
 * Borrows a content object from the shared resources and takes it through preparation, showing,
 * hiding and cleanup. TakeContent has to come first, as the later steps dereference m_content,
 * which stays set after a hide.
 */
#include "menus/frame/ContentMenu.h"

#include "engine/assets/Fields.h"
#include "menus/frame/MenuContentResources.h"
#include "ui/layer/Binder.h"

namespace View
{

REGISTER_COMPONENT(FullscreenMenu);
REGISTER_COMPONENT(InstantPopupMenu);

void ContentMenu::Describe(Fields& fields)
{
    fields("ContentAreaTm", ContentAreaTm);
    fields.Handler("OnBackgroundOverlayClicked", &ContentMenu::OnBackgroundOverlayClicked);
}

void ContentMenu::Refresh()
{
    // There is no content before the first showing.
    if (m_content)
        m_content->Refresh();
}

Routine ContentMenu::PreShowRoutine(MenuContentType contentType, std::any parameter)
{
    TakeContent(contentType);
    // Prepared while still inactive, so that it never appears with its previous data.
    m_content->PreShow(*this, parameter);
    m_content->Owner().SetActive(true);
    co_return;
}

Routine ContentMenu::ShowRoutine(MenuContentType, std::any parameter)
{
    return m_content->Show(std::move(parameter));
}

Routine ContentMenu::HideRoutine(bool)
{
    // Skips the waits in the content's hide routine, so this menu closes without playing them out.
    RunAtOnce(m_content->Hide());
    PutContentAway();
    co_return;
}

void ContentMenu::OnBackgroundOverlayClicked()
{
    if (!m_content->OnBackgroundOverlayClicked())
        CloseTopmost();
}

void ContentMenu::TakeContent(MenuContentType contentType)
{
    m_content = &Binder::MenuContentResources->GetContent<MenuContent>(contentType);
    m_content->GetTransform().SetParent(&ContentAreaTm->GetTransform());
}

void ContentMenu::PutContentAway()
{
    m_content->Cleanup();
    m_content->Owner().SetActive(false);
}

} // namespace View
