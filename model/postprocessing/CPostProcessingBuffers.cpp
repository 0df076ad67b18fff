/*
 * Owns the two pixel buffers and fills either one with a rescaled copy of a source picture. Init
 * settles the size, reuses or replaces the buffer and scales into it; the size is recorded last,
 * after the exits for failure, so it keeps matching the buffer.
 */
#include "CPostProcessingBuffers.h"

#include <QCoreApplication>
#include <cstdio>
#include <new>

#include "IExposure.h"
#include "IPostProcessingEnvironment.h"
#include "MP_Display.h"
#include "MP_Settings.h"
#include "MP_Task.h"

std::atomic<int> CPostProcessingBuffers::s_iFailingInits{0};

CPostProcessingBuffers::~CPostProcessingBuffers() { Free(); }

bool CPostProcessingBuffers::Init(const unsigned short* source, const QSize& sourceSize, const QSize& targetSize,
                                  bool preview)
{
    if (!source || sourceSize.width() <= 0 || sourceSize.height() <= 0) return false;
    int width = targetSize.width();
    int height = targetSize.height();
    IExposure::GetScaledSize(width, height, static_cast<unsigned>(sourceSize.width()),
                             static_cast<unsigned>(sourceSize.height()));
    if (width <= 0 || height <= 0) return false;
    const QSize size(width, height);
    // References, so the code below replaces the pointer and size of whichever buffer was chosen.
    unsigned short*& buffer = preview ? m_pusPreview : m_pusFull;
    QSize& bufferSize = preview ? m_PreviewSize : m_FullSize;
    int failing = s_iFailingInits.load();
    // Takes one pending test failure: a lost exchange reloads failing and tries again, a won one
    // leaves it above 0. With the counter at 1, this call fails, the counter becomes 0 and the
    // next call runs normally.
    while (failing > 0 && !s_iFailingInits.compare_exchange_weak(failing, failing - 1)) {
    }
    // A pending failure enters even when the buffer already fits; otherwise a buffer of the same
    // size is reused without allocating.
    if (failing > 0 || !buffer || bufferSize != size) {
        // The new buffer is had before the old one goes, so a failure leaves the last result whole.
        unsigned short* fresh =
            failing > 0 ? nullptr : new (std::nothrow) unsigned short[std::size_t(width) * std::size_t(height) * 3u];
        if (!fresh) {
            IPostProcessingEnvironment::current().showCriticalError(
                QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            return false;
        }
        delete[] buffer;
        buffer = fresh;
    }
    const double start = MP_UI_GetActualTime();
    const float sw = static_cast<float>(sourceSize.width());
    const float sh = static_cast<float>(sourceSize.height());
    MP_MT_zoomPreviewPicture(source, buffer, static_cast<float>(width), static_cast<float>(height),
                             static_cast<float>(width), sw, sh, 0.0f, 0.0f, sw, sh);
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        std::printf("CPostProcessing::InitBuffer - PreScale: %f\n", MP_UI_GetActualTime() - start);
        std::fflush(stdout);
    }
    bufferSize = size;
    return true;
}

void CPostProcessingBuffers::Free()
{
    delete[] m_pusFull;
    // Null after the delete lets the destructor call Free again without releasing the memory
    // twice, and makes the next Init allocate.
    m_pusFull = nullptr;
    delete[] m_pusPreview;
    m_pusPreview = nullptr;
    m_checkpoints.Clear();
}
