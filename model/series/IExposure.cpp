/*
 * Owns the 16-bit full and preview buffers of one picture and a display buffer shared by all
 * pictures. The constructor and destructor count live objects, and the last one to go frees the
 * shared buffer. The sizes must be set before CreateBuffer, and must not change while the buffers
 * live, because ClearBuffer computes its byte counts from them again.
 */
#include "IExposure.h"

#include <cstdlib>
#include <cstring>

#include <QCoreApplication>

#include "COptions.h"
#include "CProgress.h"
#include "PlatformMemory.h"

unsigned int IExposure::m_uiInstances = 0;
unsigned char* IExposure::sm_pbRGBA = nullptr;
std::size_t IExposure::sm_uiRGBABytes = 0;
unsigned char IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};

IExposure::IExposure() { ++m_uiInstances; }

IExposure::~IExposure()
{
    FreeImageBuffers();
    if (--m_uiInstances == 0) {
        std::free(sm_pbRGBA);
        // Null and zero again let a later CreateBuffer allocate the shared buffer anew.
        sm_pbRGBA = nullptr;
        sm_uiRGBABytes = 0;
    }
}

void IExposure::FreeImageBuffers()
{
    // free accepts null, and the pointers are reset, so this may run on empty buffers or twice in
    // a row.
    std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = nullptr;
}

void IExposure::SendOutOfMemMessage()
{
    CProgress::AddMessage(
        0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

bool IExposure::CreateBuffer()
{
    // Widening before the multiplication keeps large pictures from wrapping at 32 bits: 70000 x
    // 70000 is 4.9 billion pixels.
    const std::size_t full = std::size_t(m_uiWidth) * m_uiHeight;
    const std::size_t preview = std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight;
    // Sizes still unknown would ask for 2^64 pixels; refuse them like a failed allocation.
    if (m_uiWidth == kUnknownSize || m_uiHeight == kUnknownSize || m_uiPreviewWidth == kUnknownSize ||
        m_uiPreviewHeight == kUnknownSize) {
        SendOutOfMemMessage();
        return false;
    }
    // The old buffers go before the new ones are requested, so both sets need not fit in memory
    // together. Their content is lost even if an allocation then fails.
    FreeImageBuffers();
    // Six bytes a pixel: three channels of two bytes.
    m_pusBuffer = static_cast<unsigned short*>(Platform::AllocateLarge(full * 6, true));
    if (!m_pusBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    m_pusPreviewBuffer = static_cast<unsigned short*>(Platform::AllocateLarge(preview * 6, true));
    if (!m_pusPreviewBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    if (!sm_pbRGBA) {
        sm_pbRGBA = static_cast<unsigned char*>(Platform::AllocateLarge(full * 4, false));
        if (!sm_pbRGBA) {
            SendOutOfMemMessage();
            return false;
        }
        sm_uiRGBABytes = full * 4;
    }
    return true;
}

void IExposure::ClearBuffer()
{
    if (m_pusBuffer) std::memset(m_pusBuffer, 0, std::size_t(m_uiWidth) * m_uiHeight * 6);
    if (m_pusPreviewBuffer) std::memset(m_pusPreviewBuffer, 0, std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 6);
}

bool IExposure::GetScaledSize(int& width, int& height, unsigned int imageWidth, unsigned int imageHeight)
{
    const int iw = int(imageWidth);
    const int ih = int(imageHeight);
    if (width <= 0) {
        const bool result = height > 0;
        width = iw;
        height = ih;
        return result;
    }
    // A picture with a zero side also ends here, because any positive request exceeds it; the
    // divisions below rely on that.
    if (width > iw || height <= 0 || height > ih) {
        width = iw;
        height = ih;
        return true;
    }
    const float w = float(width);
    const float h = float(height);
    // The side that limits the fit is kept and the other one shrinks. A 4800 x 3200 picture in a
    // 300 x 100 request has 3 >= 1.5, so the height stays 100 and the width becomes 150.
    if (w / h >= float(iw) / float(ih))
        width = int(float(iw) * (h / float(ih)));
    else
        height = int(float(ih) * (w / float(iw)));
    return true;
}

bool IExposure::GetScaledSize(int& width, int& height) const
{
    if (COptions::getInstance()->m_bPreviewBuffer)
        return GetScaledSize(width, height, m_uiPreviewWidth, m_uiPreviewHeight);
    return GetScaledSize(width, height, m_uiWidth, m_uiHeight);
}
