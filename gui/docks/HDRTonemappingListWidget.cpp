/*
 * Remembers the item under a right click, shows a one-entry menu for it and passes that item on in
 * a signal.
 */
#include "HDRTonemappingListWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent)
    : QListWidget(parent), m_pAddAct(new QAction(QIcon::fromTheme("KontextMenuTMadd"), tr("hinzufügen"), this))
{
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Stored before the menu opens because contextClick runs during exec; a click on empty space
    // stores null and shows no menu.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        menu.exec(event->globalPos());
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct) emit contextItemAdd(m_pContextItem);
}
