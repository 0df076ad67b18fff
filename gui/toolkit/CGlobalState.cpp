/*
 * Installs a single filter object on the application and hands clicks, keys and drops to its
 * receiver. Activate replaces the filter object, while Deactivate only detaches it.
 */
#include "CGlobalState.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

void CGlobalState::Activate(IGlobalStateReceiver* receiver)
{
    DeleteInstance();
    s_pInstance = new CGlobalState;
    s_pInstance->m_pReceiver = receiver;
    if (receiver) receiver->eventActivate();
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(s_pInstance);
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance) return;
    if (s_pInstance->m_pReceiver) s_pInstance->m_pReceiver->eventDeactivate();
    // The instance is kept because eventFilter calls this on itself; deleting it here would
    // destroy the object while its own method is running.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(s_pInstance);
}

void CGlobalState::DeleteInstance()
{
    delete s_pInstance;  // deleting also removes it from the application's filters
    s_pInstance = nullptr;
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop: break;
    default: return false;
    }
    if (!m_pReceiver) return false;
    // The receiver's answer is the reverse of Qt's: its false means swallowed, for which Qt
    // expects true.
    if (!m_pReceiver->eventFilter(watched, event)) return true;
    Deactivate();
    return false;
}
