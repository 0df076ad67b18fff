/*
 * Renders the retouch picture through a work buffer and a display buffer, and applies stencils
 * directly to a picture for the pipeline. Create must succeed before Render gives an image,
 * whereas ApplyAll uses neither buffer. Render leaves the caller's picture unchanged.
 */
#include "CStencilPictures.h"

#include <algorithm>

#include "MP_DisplayConvert.h"
#include "MP_Stencil.h"

bool CStencilPictures::Create(unsigned width, unsigned height)
{
    Free();
    // Multiplied in 64 bits, since 32 could wrap: 40000 x 40000 pixels need 4.8 billion values.
    const unsigned long long pixels = static_cast<unsigned long long>(width) * height;
    // The buffers count their elements in 32 bits: a picture whose RGB values do not fit is refused.
    if (pixels == 0 || pixels * 3 > 0xFFFFFFFFull) return false;
    // If either buffer cannot be had, both are released and the size stays 0, so IsValid does not
    // see half a pair.
    if (!m_Work.Create(static_cast<unsigned>(pixels * 3)) || !m_Display.Create(static_cast<unsigned>(pixels))) {
        Free();
        return false;
    }
    m_uiWidth = width;
    m_uiHeight = height;
    return true;
}

void CStencilPictures::Free()
{
    m_Work.Destroy();
    m_Display.Destroy();
    m_uiWidth = m_uiHeight = 0;
}

QImage CStencilPictures::Render(const unsigned short* picture, const SStencilRawData* stencils, bool variation,
                                float intensity)
{
    if (!IsValid() || !picture) return QImage();
    const int w = static_cast<int>(m_uiWidth), h = static_cast<int>(m_uiHeight);
    unsigned short* work = m_Work.Data();
    std::copy_n(picture, std::size_t(m_uiWidth) * m_uiHeight * 3, work);
    if (stencils && stencils->uiCount > 0)
        MP_UI_StencilCopyAll(static_cast<int>(stencils->uiCount), stencils->afDstX, stencils->afDstY,
                             stencils->afRadius, stencils->afSrcX, stencils->afSrcY, w, h, work, picture);
    if (variation) MP_UI_StencilCalcVariationToBuffer(w, h, work, work, intensity);
    MP_UI_ConvertRGB48toARGB8888(w, h, work, m_Display.Data());
    // The image wraps the display buffer without copying it; a caller that keeps it past the next
    // render needs QImage::copy.
    return QImage(reinterpret_cast<const uchar*>(m_Display.Data()), w, h, 4 * w, QImage::Format_ARGB32);
}

bool CStencilPictures::ApplyAll(const SStencilRawData& stencils, unsigned short* image, int width, int height)
{
    if (stencils.uiCount == 0 || !image || width <= 0 || height <= 0) return false;
    MP_UI_StencilCopyAll(static_cast<int>(stencils.uiCount), stencils.afDstX, stencils.afDstY, stencils.afRadius,
                         stencils.afSrcX, stencils.afSrcY, width, height, image, image);
    return true;
}
