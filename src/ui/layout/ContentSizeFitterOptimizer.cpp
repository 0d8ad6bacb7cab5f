/*
 * Compares the text with the last one seen in each LateUpdate() and switches the fitter on or off
 * to match.
 */
#include "ui/layout/ContentSizeFitterOptimizer.h"

#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/text/Text.h"

namespace View
{

REGISTER_COMPONENT(ContentSizeFitterOptimizer);

void ContentSizeFitterOptimizer::Awake()
{
    m_text = Owner().GetComponent<Engine::Text>();
}

Engine::ContentSizeFitter& ContentSizeFitterOptimizer::ContentSizeFitter()
{
    return Sibling(*this, m_fitter);
}

void ContentSizeFitterOptimizer::LateUpdate()
{
    // The remembered text starts out unset, which differs even from an empty string, so the first
    // check of a text counts as a change.
    const bool changed = m_text && m_text->GetText() != m_prevText;
    ContentSizeFitter().SetEnabled(changed);
    if (changed)
        m_prevText = m_text->GetText();
}

} // namespace View
