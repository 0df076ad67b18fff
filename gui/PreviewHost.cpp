#include "PreviewHost.h"

#include <QAction>
#include <QMetaObject>

#include "HDRMainWindow.h"

namespace {

// The main window's method index of an argument-free method, -1 without one.
int hostMethod(const char* name)
{
    if (!g_pHDRMainWindow) return -1;
    return g_pHDRMainWindow->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(name) + "()"));
}

}  // namespace

namespace PreviewHost {

bool Connect(QObject* sender, const char* signal, const char* slotSignature)
{
    if (!g_pHDRMainWindow) return false;
    const QByteArray slot = QMetaObject::normalizedSignature(slotSignature);
    if (g_pHDRMainWindow->metaObject()->indexOfSlot(slot) < 0) return false;
    return QObject::connect(sender, signal, g_pHDRMainWindow, QByteArray("1" + slot).constData());
}

bool Call(const char* name)
{
    if (hostMethod(name) < 0) return false;
    return QMetaObject::invokeMethod(g_pHDRMainWindow, name, Qt::DirectConnection);
}

void MarkResultStale()
{
    if (!g_pHDRMainWindow) return;
    if (g_pHDRMainWindow->saveProjectAct) g_pHDRMainWindow->saveProjectAct->setEnabled(true);
    // Changes since the last restore point; beyond two the timeline's selection no longer matches,
    // which the undo timeline will show once it exists.
    ++g_pHDRMainWindow->m_iChangeCount;
    g_pHDRMainWindow->updateWindowTitle();
}

}  // namespace PreviewHost
