/*
 * Renders pictures, weight maps and histograms into 32-bit pixel arrays for display. A rendering
 * settles its source buffer and size, allocates an opaque black picture and lets the engine fill
 * it; when there is nothing to draw it returns an empty picture, which callers must expect. The
 * methods that take an exposure or series use ActualBuffer, which chooses between full-size and
 * preview data by one option, and the weight maps are chosen by that same option so that their
 * size fits. TakeBorderColour feeds a finished picture back into the background colour shared
 * through IExposure.
 */
#include "CDisplayPicture.h"

#include "CExposure.h"
#include "COptions.h"
#include "IExposure.h"
#include "IWindowSettings.h"
#include "MP_DisplayPreview.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// The picture's size for a request, or false when there is nothing to draw.
bool targetSize(int width, int height, int& targetWidth, int& targetHeight)
{
    // Must come before the conversion to unsigned, where a width of -1 would turn into 4294967295
    // and pass as a huge picture.
    if (width <= 0 || height <= 0) return false;
    // The two target values are request and result in one: the callers allocate and draw with what
    // they hold after this call, not with the size first asked for.
    IExposure::GetScaledSize(targetWidth, targetHeight, unsigned(width), unsigned(height));
    return targetWidth > 0 && targetHeight > 0;
}

CDisplayPicture allocate(int width, int height)
{
    CDisplayPicture p;
    p.m_iWidth = width;
    p.m_iHeight = height;
    // As 0xAARRGGBB this is black with full alpha, so a pixel the engine leaves alone is not
    // transparent. Both sizes must be positive here, which the callers check first; a negative one
    // would become an enormous count.
    p.m_vPixels.assign(std::size_t(width) * std::size_t(height), 0xFF000000u);
    return p;
}

// Read anew at each call, so a changed option takes effect with the next rendering. Within one
// rendering the picture, its size and its weight maps must all follow the same value.
bool previewPictures() { return COptions::getInstance()->m_bPreviewBuffer; }

// The HDR display gamma: the engine's display mode is HDR and the options show HDR pictures through
// the gamma ("HDR-Gamma in der Bildanzeige"), read at each rendering.
bool hdrDisplayGamma()
{
    return MP_UI_GetDisplayGammaHDRMode() != 0 && IWindowSettings::Get().OptionsWindow().hdrGammaDisplay;
}

}  // namespace

const unsigned short* CDisplayPicture::ActualBuffer(const IExposure& image, int* width, int* height)
{
    const bool preview = previewPictures();
    const unsigned short* buffer = preview ? image.m_pusPreviewBuffer : image.m_pusBuffer;
    const unsigned w = preview ? image.m_uiPreviewWidth : image.m_uiWidth;
    const unsigned h = preview ? image.m_uiPreviewHeight : image.m_uiHeight;
    // The unknown-size marker is tested as well as zero, since it would otherwise be taken for a
    // real dimension. On failure the pointer is null and both sizes are 0, so a caller may test
    // either.
    const bool known = buffer && w != IExposure::kUnknownSize && h != IExposure::kUnknownSize && w && h;
    if (width) *width = known ? int(w) : 0;
    if (height) *height = known ? int(h) : 0;
    return known ? buffer : nullptr;
}

CDisplayPicture CDisplayPicture::Colour(const unsigned short* buffer, int width, int height, int targetWidth,
                                        int targetHeight)
{
    if (!buffer || !targetSize(width, height, targetWidth, targetHeight)) return {};
    CDisplayPicture p = allocate(targetWidth, targetHeight);
    MP_UI_previewColor(buffer, p.m_vPixels.data(), hdrDisplayGamma(), float(targetWidth),
                       float(targetHeight), float(targetWidth), float(width), float(height), 0.0f, 0.0f, float(width),
                       float(height));
    return p;
}

CDisplayPicture CDisplayPicture::Colour(const IExposure& image, int targetWidth, int targetHeight)
{
    int w = 0, h = 0;
    const unsigned short* buffer = ActualBuffer(image, &w, &h);
    // Needs no check of its own: a picture that is not loaded arrives as a null buffer, for which
    // the other overload returns an empty picture.
    return Colour(buffer, w, h, targetWidth, targetHeight);
}

CDisplayPicture CDisplayPicture::Weightmap(const CExposure& exposure, int targetWidth, int targetHeight)
{
    int w = 0, h = 0;
    // Only the size is wanted, as the picture itself is not drawn. An exposure whose picture is
    // not loaded therefore gives an empty result even if it has weights.
    if (!ActualBuffer(exposure, &w, &h)) return {};
    const bool preview = previewPictures();
    const unsigned short* weights = preview ? exposure.m_pusAutoWeightPreview : exposure.m_pusAutoWeight;
    const short* manual = preview ? exposure.m_psManualWeightPreview : exposure.m_psManualWeight;
    // Only the automatic weights are required; a missing manual map is handed to the engine as
    // null.
    if (!weights || !targetSize(w, h, targetWidth, targetHeight)) return {};
    CDisplayPicture p = allocate(targetWidth, targetHeight);
    MP_UI_previewWeightmap(weights, manual, p.m_vPixels.data(), float(targetWidth), float(targetHeight),
                           float(targetWidth), float(w), float(h), 0.0f, 0.0f, float(w), float(h));
    return p;
}

CDisplayPicture CDisplayPicture::Weighted(const IExposure& series, int targetWidth, int targetHeight, float blend,
                                          const CExposure* red, const CExposure* green, const CExposure* blue)
{
    int w = 0, h = 0;
    const unsigned short* buffer = ActualBuffer(series, &w, &h);
    if (!buffer || !targetSize(w, h, targetWidth, targetHeight)) return {};
    const bool preview = previewPictures();
    // A colour channel without an exposure yields null for both of its maps. The choice between
    // preview and full size must match the one behind buffer, because the engine is told a single
    // source size, w x h, for the picture and all six maps.
    auto weights = [preview](const CExposure* e) -> const unsigned short* {
        return e ? (preview ? e->m_pusAutoWeightPreview : e->m_pusAutoWeight) : nullptr;
    };
    auto manual = [preview](const CExposure* e) -> const short* {
        return e ? (preview ? e->m_psManualWeightPreview : e->m_psManualWeight) : nullptr;
    };
    CDisplayPicture p = allocate(targetWidth, targetHeight);
    MP_UI_previewWeightmapFusion(targetWidth, targetHeight, targetWidth, w, h, buffer, 0.0f, 0.0f, float(w), float(h),
                                 blend, weights(red), weights(green), weights(blue), manual(red), manual(green),
                                 manual(blue), p.m_vPixels.data(), hdrDisplayGamma());
    return p;
}

CDisplayPicture CDisplayPicture::Histogram(const unsigned short* buffer, int width, int height, int targetWidth,
                                           int targetHeight, bool luminance, bool red, bool green, bool blue,
                                           bool cumulative)
{
    if (!buffer || width <= 0 || height <= 0) return {};
    // One missing dimension replaces both: a request of 256 x 0 for an 800 x 600 source gives 800
    // x 600. A complete request is used as it is, without the scaling step of the other
    // renderings.
    if (targetWidth <= 0 || targetHeight <= 0) {
        targetWidth = width;
        targetHeight = height;
    }
    CDisplayPicture p = allocate(targetWidth, targetHeight);
    const int status = MP_UI_calcHistogram(buffer, p.m_vPixels.data(), targetWidth, width, height, targetWidth,
                                           targetHeight, luminance, red, green, blue, cumulative, 1);
    // The picture may be partly drawn when the engine fails, so it is dropped in favour of an
    // empty one.
    if (status != MP_SUCCESS) return {};
    return p;
}

void CDisplayPicture::TakeBorderColour() const
{
    // An empty picture leaves the former background colour in place. Otherwise this const method
    // changes static state, so the new colour holds for every IExposure and not just for the
    // source of this picture.
    if (IsNull()) return;
    MP_UI_GetBorderColorFromBuffer(m_iWidth, m_iHeight, m_vPixels.data(), &IExposure::sm_pbBackgroundColor[0],
                                   &IExposure::sm_pbBackgroundColor[1], &IExposure::sm_pbBackgroundColor[2]);
}
