/*
 * Makes at most one copy for each material it remembers and hands that same copy to everyone who
 * asks.
 */
#include "ui/layer/MaterialResources.h"

namespace View
{

MaterialResources::MaterialPtr MaterialResources::GetSharedGenericMaterial(const MaterialPtr& refMaterial)
{
    // The name's ending marks a copy, so a copy is never copied again.
    if (!refMaterial || refMaterial->Name().ends_with(SHARED_MATERIAL_POSTFIX_TAG))
        return refMaterial;

    MaterialPtr& copy = m_sharedCopies[refMaterial];
    if (!copy)
    {
        copy = refMaterial->Copy();
        copy->SetName(copy->Name() + std::string(SHARED_MATERIAL_POSTFIX_TAG));
    }
    return copy;
}

} // namespace View
