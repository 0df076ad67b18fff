/*
 * A right click stores the row under the pointer and runs a one-entry menu; the entry's trigger
 * comes back through contextClick, which passes the stored item on.
 */
#include "_QListWidgetWithContextMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent)
    : QListWidget(parent),
      m_pResetAction(new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault")), tr("zurücksetzen"), this))
{
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // sender() is null on a direct call, so nothing is emitted then.
    if (sender() == m_pResetAction) emit itemContextResetClicked(m_pContextItem);
}
