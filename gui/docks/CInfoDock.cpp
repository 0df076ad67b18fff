/*
 * Wraps a read-only text browser in a dock and switches the dock's size limits according to where
 * it sits. UpdateText keeps the HTML as it was given next to the browser's copy, so a reader gets
 * back the same string and not Qt's rewritten HTML. The size rules wait until the dock is visible,
 * which is why showEvent applies them again.
 */
#include "CInfoDock.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "CSealedTextDocument.h"

CInfoDock::CInfoDock(CDocumentSession&, IPrompt&, const QString& title, QWidget* parent)
    : QDockWidget(title, parent), m_pContent(new QWidget), m_pTextBrowser(new QTextBrowser(m_pContent))
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* layout = new QVBoxLayout(m_pContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTextBrowser);
    CSealedTextDocument::Seal(m_pTextBrowser);  // operator texts come from add-on packages too
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pContent);
}

void CInfoDock::UpdateText(const QString& html)
{
    m_sText = html;
    m_pTextBrowser->setHtml(html);
}

void CInfoDock::SetResourceFolder(const QString& folder)
{
    // Does nothing when the browser has no sealed document; the constructor installs it, so the
    // folder can be set at any time afterwards.
    if (CSealedTextDocument* document = CSealedTextDocument::Of(m_pTextBrowser)) document->SetFolders({folder});
}

void CInfoDock::EnableFixedSize(bool on)
{
    m_bFixedSize = on;
    if (on) {
        applySizeRules();
        return;
    }
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CInfoDock::applySizeRules()
{
    // A hidden dock is left alone here; showEvent calls this again once Qt has marked the dock
    // visible.
    if (!m_bFixedSize || !isVisible()) return;
    const auto* window = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::NoDockWidgetArea;
    if (isFloating()) {
        setMinimumSize(kWidth, kMinimumHeight);
        // The upper limits are lifted explicitly because an earlier docked place may have fixed
        // the width at 312 or the height at 193.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(kDockedHeight);
    } else {
        // Also taken when the parent is no QMainWindow, since the area is then NoDockWidgetArea.
        setFixedWidth(kWidth);
        setMinimumHeight(kMinimumHeight);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void CInfoDock::centreText()
{
    // Half of each bar's range puts the middle of the text in the middle of the view: a maximum of
    // 300 scrolls to 150.
    for (QScrollBar* bar : {m_pTextBrowser->verticalScrollBar(), m_pTextBrowser->horizontalScrollBar()})
        bar->setValue(int(bar->maximum() * 0.5));
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CInfoDock::showEvent(QShowEvent* event)
{
    if (m_bTitleScreen) centreText();
    QDockWidget::showEvent(event);
    applySizeRules();
}

void CInfoDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // Runs after the base class because the scroll ranges depend on the new size.
    if (m_bTitleScreen) centreText();
}

void CInfoDock::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
