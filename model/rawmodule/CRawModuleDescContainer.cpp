/*
 * Appends descriptor rows and registers their ids in process-wide lists; the template body lives
 * here, so it is usable for the row types instantiated at the end.
 */
#include "CRawModuleDescContainer.h"

#include "CRawModuleValueContainer.h"
#include "SRawModuleCheckBoxDesc.h"
#include "SRawModuleSliderDesc.h"
#include "SRawModuleSpinBoxDesc.h"

template <class T>
void CRawModuleDescContainer<T>::Add(const T& desc, bool registerAvailable)
{
    m_vDesc.append(desc);
    if (!registerAvailable) return;
    CRawModuleValueContainer::sSetValueAvailable(desc.m_ValueDesc.m_eValue);
    CRawModuleValueContainer::sSetGroupAvailable(desc.m_ValueDesc.m_iGroup);
}

// A new row type needs its own line here, or its Add fails to link.
template class CRawModuleDescContainer<SRawModuleSliderDesc>;
template class CRawModuleDescContainer<SRawModuleSpinBoxDesc>;
template class CRawModuleDescContainer<SRawModuleCheckBoxDesc>;
