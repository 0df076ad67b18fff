// HDRMainWindow: pixmaps are made only in the GUI thread. A GUI-thread request converts at once;
// a worker's request is queued to the GUI thread while the worker waits, one request at a time.
#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include "CDisplayPicture.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPixmapCreator.h"

namespace {

// A waiting worker looks at its request at least this often (milliseconds), even when no wake-up
// reaches it.
constexpr unsigned long kPixmapPollMs = 5;

bool onGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

}  // namespace

void HDRMainWindow::CreatePixmapThreadSafe(HDRPixmapCreator* creator)
{
    if (!creator) return;
    if (onGuiThread()) {
        // Converted here and now, without the request slot, which may hold a worker's pending
        // request that the event loop has not reached yet.
        creator->m_Pixmap = creator->m_pImage ? QPixmap::fromImage(*creator->m_pImage) : QPixmap();
        return;
    }
    // One worker request at a time: a second worker waits here until the first has its pixmap.
    QMutexLocker serial(&d->m_PixmapRequestMutex);
    QMutexLocker lock(&d->m_PixmapMutex);
    d->m_pPixmapCreator = creator;
    d->m_bPixmapCreated.store(false, std::memory_order_release);
    emit CreatePixmapThreadSafeSignal();
    while (!d->m_bPixmapCreated.load(std::memory_order_acquire))
        d->m_PixmapCondition.wait(&d->m_PixmapMutex, kPixmapPollMs);
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    QMutexLocker lock(&d->m_PixmapMutex);
    // A request that was already served (or none at all) is left alone.
    if (!d->m_pPixmapCreator || d->m_bPixmapCreated.load(std::memory_order_acquire)) return;
    d->m_pPixmapCreator->m_Pixmap =
        d->m_pPixmapCreator->m_pImage ? QPixmap::fromImage(*d->m_pPixmapCreator->m_pImage) : QPixmap();
    d->m_bPixmapCreated.store(true, std::memory_order_release);
    d->m_PixmapCondition.wakeAll();
}

void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const
{
    if (!buffer || width <= 0 || height <= 0) return;
    pixmap = HDRPixmapCreator::FromPicture(CDisplayPicture::Colour(buffer, width, height, width, height));
}
