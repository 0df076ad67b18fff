/*
 * Filters QLineEdit's editingFinished through OnEditingFinished, which drops it while m_bFocusLost
 * is set. The focus handlers keep that flag, and event() emits the signal itself for Tab.
 */
#include "QLineEditExt.h"

#include <QKeyEvent>

#include "HelperLog.h"

namespace GUI {

QLineEditExt::QLineEditExt(QWidget* parent) : QLineEditExt(QString(), parent) {}

QLineEditExt::QLineEditExt(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    connect(this, &QLineEdit::editingFinished, this, &QLineEditExt::OnEditingFinished, Qt::DirectConnection);
}

void QLineEditExt::OnEditingFinished()
{
    if (m_bFocusLost) {
        Helper::WriteLine("GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' suppressed...");
        return;
    }
    emit SigEditingFinished();
}

bool QLineEditExt::event(QEvent* event)
{
    // The base class goes first: on Tab it may move the focus, which suppresses the regular
    // signal, so the one below takes its place.
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab) {
            Helper::WriteLine("GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' bypassed...");
            emit SigEditingFinished();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();  // not on to a dialog's default button
        }
    }
    return result;
}

void QLineEditExt::focusInEvent(QFocusEvent* event)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void QLineEditExt::focusOutEvent(QFocusEvent* event)
{
    // Set before the base call, because QLineEdit emits editingFinished from inside it and the
    // direct connection checks the flag at once.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

}  // namespace GUI
