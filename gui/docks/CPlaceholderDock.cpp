/*
 * Shows HTML in a frameless text browser that fills the dock, and reports closing by signals. The
 * session constructor delegates to the plain one, so the browser is set up on both ways.
 */
#include "CPlaceholderDock.h"

#include <QCloseEvent>
#include <QTextBrowser>

#include "CSealedTextDocument.h"

CPlaceholderDock::CPlaceholderDock(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pText(new QTextBrowser(this))
{
    CSealedTextDocument::Seal(m_pText);
    m_pText->setFrameShape(QFrame::NoFrame);
    setWidget(m_pText);
}

CPlaceholderDock::CPlaceholderDock(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent)
    : CPlaceholderDock(title, parent)
{
    m_pSession = &session;
    m_pPrompt = &prompt;
}

void CPlaceholderDock::SetHighlighted(bool highlighted)
{
    m_bHighlighted = highlighted;
    setProperty("highlighted", highlighted);
}

void CPlaceholderDock::UpdateText(const QString& html)
{
    // Kept beside the browser because its toHtml() returns rewritten markup, while Text() has to
    // give back exactly what was passed in.
    m_sText = html;
    m_pText->setHtml(html);
}

void CPlaceholderDock::SetResourceFolder(const QString& folder)
{
    if (CSealedTextDocument* document = CSealedTextDocument::Of(m_pText)) document->SetFolders({folder});
}

void CPlaceholderDock::EnableFixedSize(bool on)
{
    // A fixed height sets minimum and maximum to 150 together, so switching it off has to release
    // both limits.
    if (on)
        setFixedHeight(150);
    else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void CPlaceholderDock::SetDefaultSizing(bool adjust)
{
    resize(320, 240);
    if (adjust) adjustSize();
}

void CPlaceholderDock::closeEvent(QCloseEvent* event)
{
    // The base class handles the event first; then closeClicked goes out before SigClosed.
    QDockWidget::closeEvent(event);
    emit closeClicked();
    emit SigClosed();
}
