/*
 * Sets up a fixed-width dock whose content widget sits in a scroll area, and switches its title
 * and help text when the dock is highlighted.
 */
#include "HDRDockWidget.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "HDRInfoDialog.h"

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kDockWidth);
    m_pContent = new QWidget;
    m_pContent->setFixedWidth(kContentWidth);
    m_pContentLayout = new QVBoxLayout(m_pContent);
    m_pSecondLayout = new QVBoxLayout;
    m_pSecondLayout->setContentsMargins(4, 5, 4, 5);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidget(m_pContent);
    setWidget(m_pScrollArea);
    // Passing false returns before GetInfoText(), which is pure virtual and must not be called
    // while the base is being constructed.
    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget()
{
    // A layout gets a parent once it is added to another layout or widget, which then deletes it;
    // deleting it here too would free it twice.
    if (m_pSecondLayout->parent() == nullptr) delete m_pSecondLayout;
}

void HDRDockWidget::SetHighlighted(bool highlighted)
{
    m_bHighlighted = highlighted;
    if (!highlighted) {
        setWindowTitle(m_sTitle);
        return;
    }
    // Built from the stored title, so highlighting twice does not stack the markers.
    setWindowTitle(">> " + m_sTitle + " <<");
    QString text;
    GetInfoText(text);
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) host->ShowInfoText(text);
}
