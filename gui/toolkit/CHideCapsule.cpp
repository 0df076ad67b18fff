/*
 * Maps a capsule's active state to the enabled state of its controls; the index goes unchecked
 * into the list, so callers must pass a valid one.
 */
#include "CHideCapsule.h"

#include <QPushButton>

namespace GUI {

void CPushButtonHideCapsule::ActivateObject(int index, bool active) { m_vObjects[index]->setEnabled(active); }

bool CPushButtonHideCapsule::IsObjectActive(int index) const { return m_vObjects[index]->isEnabled(); }

void CSliderHideCapsule::ActivateObject(int index, bool active) { m_vObjects[index]->SetEnabled(active); }

bool CSliderHideCapsule::IsObjectActive(int index) const { return m_vObjects[index]->IsEnabled(); }

}  // namespace GUI
