/*
 * Emits the menu request when the button's state allows it, then ignores the event in either case
 * so that Qt offers it to the parent.
 */
#include "CContextMenuPushButton.h"

#include <QContextMenuEvent>

namespace GUI {

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : QPushButton(parent) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event)
{
    if (isEnabled() && m_iContextMenuId != -1 && (isChecked() || !m_bCheckedOnly))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    event->ignore();
}

}  // namespace GUI
