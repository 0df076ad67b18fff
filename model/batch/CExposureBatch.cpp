/*
 * Loads one picture of a batch series into exposure buffers and measures its average luminance.
 * Load records the path and sizes, then Prepare runs ConvertToExposure, which allocates through
 * CreateBuffer, decodes, and builds the preview the average is read from. The preview-buffer
 * switch decides which pair of weight maps is used, and it is read anew in each method, so it must
 * keep its value while an exposure is being built and cleared.
 */
#include "CExposureBatch.h"

#include <cstdlib>
#include <cstring>

#include <FreeImage.h>

#include "COptions.h"
#include "MP_LuminanceStats.h"
#include "PlatformMemory.h"

namespace {
// Weight maps at the preview size while the preview-buffer switch is on, else at full size.
bool mapsAtPreview() { return COptions::getInstance()->m_bPreviewBuffer; }
}  // namespace

bool CExposureBatch::CreateBuffer()
{
    const bool preview = mapsAtPreview();
    const std::size_t n =
        preview ? std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight : std::size_t(m_uiWidth) * m_uiHeight;
    // References to the member pointers, so the allocations below land in the members themselves.
    // Each weight takes two bytes, hence n * 2.
    unsigned short*& automatic = preview ? m_pusAutoWeightPreview : m_pusAutoWeight;
    short*& manual = preview ? m_psManualWeightPreview : m_psManualWeight;
    std::free(automatic);
    automatic = static_cast<unsigned short*>(Platform::AllocateLarge(n * 2, true));
    if (!manual)
        manual = static_cast<short*>(Platform::AllocateLarge(n * 2, true));
    else
        std::memset(manual, 0, n * 2);  // a batch file starts without painting
    if (!automatic || !manual) {
        SendOutOfMemMessage();
        return false;
    }
    return IExposure::CreateBuffer();
}

void CExposureBatch::ClearBuffer()
{
    const bool preview = mapsAtPreview();
    const std::size_t n =
        preview ? std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight : std::size_t(m_uiWidth) * m_uiHeight;
    unsigned short* automatic = preview ? m_pusAutoWeightPreview : m_pusAutoWeight;
    short* manual = preview ? m_psManualWeightPreview : m_psManualWeight;
    if (automatic) std::memset(automatic, 0, n * 2);
    if (manual) std::memset(manual, 0, n * 2);
    IExposure::ClearBuffer();
}

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) return false;
    SetFilePath(path);
    // No pixels are converted yet; CreateBuffer later computes the map sizes from the dimensions
    // set here.
    m_uiWidth = FreeImage_GetWidth(bitmap);
    m_uiHeight = FreeImage_GetHeight(bitmap);
    SetPreviewSizeFor(kPreviewMegapixels);
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    if (!ConvertToExposure(bitmap, previewLuminance)) return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight));
    return true;
}

bool CExposureBatch::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance)
{
    FreeImageBuffers();
    FreeAutoWeights();
    // The order matters: the null and pixel tests guard the size reads, and CreateBuffer comes
    // last so that a rejected bitmap allocates nothing. A side of 499 is refused, 500 passes.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < kMinimumSide ||
        FreeImage_GetHeight(bitmap) < kMinimumSide || !CreateBuffer())
        return false;
    if (!own_FreeImage_ConvertToRGB16(bitmap, m_pusBuffer, true)) return false;
    ReExposeRAWPrv(previewLuminance);
    // The preview is built in both modes: the average luminance of the exposure is taken from it.
    BuildPreviewFromFull();
    if (mapsAtPreview()) {
        // Must follow the preview step, which needs the full picture. The null pointer marks it as
        // gone and keeps a later free harmless.
        std::free(m_pusBuffer);
        m_pusBuffer = nullptr;
    }
    return true;
}
