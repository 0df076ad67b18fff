/*
 * Keeps the weight maps of one exposure and changes its picture: cutting, turning, re-exposing it
 * or deriving it from another exposure. Buffer lengths are computed from the width and height
 * members, so a step that changes the size has to bring pixels, manual maps and members along
 * together. Turning goes through one scratch copy, while a cut moves rows in place and can reserve
 * its memory beforehand with PrepareResize. Re-exposure hands a kernel the present and the wanted
 * value, so m_fExposureValue has to match the pixels at each call.
 */
#include "CExposure.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>

#include "COptions.h"
#include "CProgress.h"
#include "MP_Maths.h"
#include "MP_Params.h"
#include "MP_LuminanceStats.h"
#include "MP_DisplayConvert.h"
#include "MP_Display.h"
#include "MP_Settings.h"
#include "OpenCLManager.h"
#include "PlatformMemory.h"

namespace {

template <class T>
void freeAndNull(T*& p)
{
    std::free(p);
    p = nullptr;
}

template <class T>
T* allocValues(std::size_t count)
{
    return static_cast<T*>(std::malloc(count * sizeof(T)));
}

template <class T>
T* zeroedValues(std::size_t count)
{
    return static_cast<T*>(Platform::AllocateLarge(count * sizeof(T), true));
}

// Runs a preparation kernel in place or from one buffer into another at the given size, the way
// every exposure kernel is called: 6 bytes a pixel, no progress, both transfer flags set.
void runKernel(const char* name, unsigned width, unsigned height, unsigned short* src, unsigned short* dst,
               MP_Params* params)
{
    OpenCLManager::getInstance()->executeKernel(name, width, height, src, dst, 6, 6, params, -1, 0.0f, 0.0f, true,
                                                true);
}

// Geometry of one interleaved buffer through a scratch copy: dst(x', y') = src(x, y) with the
// mapping given per source pixel; the result is w' wide.
template <class T, class Map>
void transformBuffer(T* buffer, unsigned width, unsigned height, int channels, void* scratch, Map map)
{
    if (!buffer) return;
    const std::size_t bytes = std::size_t(width) * height * channels * sizeof(T);
    std::memcpy(scratch, buffer, bytes);
    const T* src = static_cast<const T*>(scratch);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            // The map gives a pixel index, not a value index, so both sides are multiplied by the
            // channels. It has to reach each target pixel exactly once; a target left out would
            // keep its old value.
            const std::size_t to = map(x, y) * channels;
            const std::size_t from = (std::size_t(y) * width + x) * channels;
            for (int c = 0; c < channels; ++c) buffer[to + c] = src[from + c];
        }
}

}  // namespace

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    CancelResize();
    freeAndNull(m_pusAutoWeight);
    freeAndNull(m_psManualWeight);
    freeAndNull(m_pusAutoWeightPreview);
    freeAndNull(m_psManualWeightPreview);
}

void CExposure::FreeAutoWeights()
{
    freeAndNull(m_pusAutoWeight);
    freeAndNull(m_pusAutoWeightPreview);
}

// Needs the full and preview sizes set beforehand. An existing manual map is kept at the length it
// was allocated with, so the sizes must not have grown since. The pictures come last, through the
// base class. After a failure the maps already obtained stay in their members, where the
// destructor frees them.
bool CExposure::CreateBuffer()
{
    const std::size_t full = std::size_t(m_uiWidth) * m_uiHeight;
    const std::size_t preview = std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight;
    if (m_uiWidth == kUnknownSize || m_uiHeight == kUnknownSize || m_uiPreviewWidth == kUnknownSize ||
        m_uiPreviewHeight == kUnknownSize) {
        SendOutOfMemMessage();
        return false;
    }
    // Every map comes zeroed from the allocation (a manual map of zeros changes nothing).
    freeAndNull(m_pusAutoWeight);
    m_pusAutoWeight = zeroedValues<unsigned short>(full);
    // A manual map survives a new decode of the same exposure: the user's painting stays.
    if (!m_psManualWeight) m_psManualWeight = zeroedValues<short>(full);
    freeAndNull(m_pusAutoWeightPreview);
    m_pusAutoWeightPreview = zeroedValues<unsigned short>(preview);
    if (!m_psManualWeightPreview) m_psManualWeightPreview = zeroedValues<short>(preview);
    m_bManualWeightInitialised = true;
    if (!m_pusAutoWeight || !m_psManualWeight || !m_pusAutoWeightPreview || !m_psManualWeightPreview) {
        SendOutOfMemMessage();
        return false;
    }
    return IExposure::CreateBuffer();
}

void CExposure::ClearBuffer()
{
    const std::size_t full = std::size_t(m_uiWidth) * m_uiHeight;
    const std::size_t preview = std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight;
    if (m_pusAutoWeight) std::memset(m_pusAutoWeight, 0, full * 2);
    if (m_pusAutoWeightPreview) std::memset(m_pusAutoWeightPreview, 0, preview * 2);
    // While the flag is unset the manual maps are wiped once; after that, or after CreateBuffer,
    // the user's painting survives a clear.
    if (!m_bManualWeightInitialised) {
        if (m_psManualWeight) std::memset(m_psManualWeight, 0, full * 2);
        if (m_psManualWeightPreview) std::memset(m_psManualWeightPreview, 0, preview * 2);
        m_bManualWeightInitialised = true;
    }
    IExposure::ClearBuffer();
}

QString CExposure::ExtractFileName(const QString& path)
{
    // For C:\a/b.jpg the part after the backslash is a/b.jpg and the part after the slash is
    // b.jpg, so the shorter one is the name. Without a separator lastIndexOf gives -1 and mid(0)
    // returns the whole path.
    const QString afterBackslash = path.mid(path.lastIndexOf('\\') + 1);
    const QString afterSlash = path.mid(path.lastIndexOf('/') + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

void CExposure::SetFilePath(const QString& path)
{
    m_sFilePath = path;
    m_sFileName = ExtractFileName(path);
}

void CExposure::PostFileMessage(int category, const char* text, int level) const
{
    CProgress::AddMessage(category, m_sFileName + ": " + QCoreApplication::translate("IExposure", text), level);
}

void CExposure::SetPreviewSizeFor(float megapixels)
{
    float w = 0.0f, h = 0.0f;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, int(m_uiWidth), int(m_uiHeight), megapixels);
    m_uiPreviewWidth = unsigned(w);
    m_uiPreviewHeight = unsigned(h);
}

void CExposure::SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                           const QString& longitude)
{
    if (!latitudeRef.isEmpty()) m_sGPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty()) m_sGPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty()) m_sGPSLatitude = latitude;
    if (!longitude.isEmpty()) m_sGPSLongitude = longitude;
}

// ----- Geometry -----------------------------------------------------------------------------------

namespace {

// Applies one pixel mapping to the full picture and manual map, then to the preview picture and
// manual map, through one scratch block of the full picture's size. False without memory.
template <class MapFactory>
bool transformAll(CExposure& e, MapFactory mapFor)
{
    // Six bytes a pixel cover the largest case, three 16-bit channels at full size. The preview
    // shares this block, so it must not have more pixels than the full picture.
    void* scratch = std::malloc(std::size_t(e.m_uiWidth) * e.m_uiHeight * 6);
    if (!scratch) return false;
    const unsigned w = e.m_uiWidth, h = e.m_uiHeight, pw = e.m_uiPreviewWidth, ph = e.m_uiPreviewHeight;
    // The mapping is made anew for each size because it captures width and height. The automatic
    // maps are left out and do not match the turned picture until they are computed again.
    transformBuffer(e.m_pusBuffer, w, h, 3, scratch, mapFor(w, h));
    transformBuffer(e.m_psManualWeight, w, h, 1, scratch, mapFor(w, h));
    transformBuffer(e.m_pusPreviewBuffer, pw, ph, 3, scratch, mapFor(pw, ph));
    transformBuffer(e.m_psManualWeightPreview, pw, ph, 1, scratch, mapFor(pw, ph));
    std::free(scratch);
    return true;
}

}  // namespace

// Row y goes to row h - 1 - y: in a picture 4 wide and 3 high, pixel (1, 0) moves to index 2 * 4 +
// 1 = 9.
void CExposure::Flip()
{
    transformAll(*this, [](unsigned w, unsigned h) {
        return [w, h](unsigned x, unsigned y) { return std::size_t(h - 1 - y) * w + x; };
    });
}

void CExposure::Mirror()
{
    transformAll(*this, [](unsigned w, unsigned) {
        return [w](unsigned x, unsigned y) { return std::size_t(y) * w + (w - 1 - x); };
    });
}

void CExposure::RotateRight()
{
    // Source (x, y) goes to (h - 1 - y, x) of a picture h wide.
    const bool done = transformAll(*this, [](unsigned, unsigned h) {
        // For 4 x 3 pixels the result is 3 wide: (0, 0) goes to index 2, the top right corner, and
        // (3, 2) to index 9, the bottom left.
        return [h](unsigned x, unsigned y) { return std::size_t(x) * h + (h - 1 - y); };
    });
    // Without scratch memory the pixels were not moved, and swapped sizes would then no longer
    // describe them.
    if (!done) return;
    std::swap(m_uiWidth, m_uiHeight);
    std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
}

void CExposure::RotateLeft()
{
    // Source (x, y) goes to (y, w - 1 - x) of a picture h wide.
    const bool done = transformAll(*this, [](unsigned w, unsigned h) {
        // For 4 x 3 pixels (0, 0) goes to index 9, the bottom left corner of a result 3 wide, and
        // (3, 0) to index 0.
        return [w, h](unsigned x, unsigned y) { return std::size_t(w - 1 - x) * h + y; };
    });
    if (!done) return;
    std::swap(m_uiWidth, m_uiHeight);
    std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
}

// Computes the preview size the cut will have and reserves new preview buffers just when the
// present ones are too small. Pixel counts are compared, as the same memory serves another shape
// equally well. Resize computes the size again, so the preview-size setting must stay the same
// between the two calls.
bool CExposure::PrepareResize(int left, int top, int right, int bottom)
{
    CancelResize();
    // Only rectangles inside the picture: any other would read and write outside the buffers.
    if (left < 0 || top < 0 || right > int(m_uiWidth) || bottom > int(m_uiHeight) || right <= left || bottom <= top)
        return false;
    float pw = 0.0f, ph = 0.0f;
    // The factor is put back after the calculation, because the cut is so far only planned and the
    // current preview keeps its scale.
    const float savedFactor = MP_UI_GetPreviewScalingFactor();
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, right - left, bottom - top, MP_UI_GetPreviewSize());
    MP_UI_SetPreviewScalingFactor(savedFactor);
    const std::size_t newPreview = std::size_t(pw) * std::size_t(ph);
    SResizeReserve& r = m_ResizeReserve;
    if (newPreview > std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight) {
        r.preview = allocValues<unsigned short>(newPreview * 3);
        r.autoPreview = allocValues<unsigned short>(newPreview);
        r.manualPreview = allocValues<short>(newPreview);
        if (!r.preview || !r.autoPreview || !r.manualPreview) {
            CancelResize();
            return false;
        }
    }
    r.prepared = true;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return true;
}

void CExposure::CancelResize()
{
    freeAndNull(m_ResizeReserve.preview);
    freeAndNull(m_ResizeReserve.autoPreview);
    freeAndNull(m_ResizeReserve.manualPreview);
    m_ResizeReserve = SResizeReserve();
}

// Uses a reserve made for exactly this rectangle, otherwise prepares one now; a failure returns
// before any pixel is touched. The full-size buffers keep their memory and merely hold fewer
// pixels, and the full-size automatic map is not cut. With updatePreview false the preview picture
// does not show the cut yet.
bool CExposure::Resize(int left, int top, int right, int bottom, bool updatePreview)
{
    const SResizeReserve& held = m_ResizeReserve;
    if (!(held.prepared && held.left == left && held.top == top && held.right == right && held.bottom == bottom) &&
        !PrepareResize(left, top, right, bottom))
        return false;
    const unsigned nw = unsigned(right - left), nh = unsigned(bottom - top);
    // Rows move towards the start of the same buffer, top row first. The new width is not larger
    // than the old one, so no row is overwritten before it is read. A cut from left 2, top 1 to
    // right 6 in a picture 10 wide copies pixel 12 to 0 and pixel 22 to 4. Within a row the ranges
    // may overlap, hence memmove.
    for (unsigned y = 0; y < nh; ++y) {
        const std::size_t from = std::size_t(top + y) * m_uiWidth + left;
        const std::size_t to = std::size_t(y) * nw;
        if (m_pusBuffer) std::memmove(m_pusBuffer + to * 3, m_pusBuffer + from * 3, std::size_t(nw) * 6);
        if (m_psManualWeight) std::memmove(m_psManualWeight + to, m_psManualWeight + from, std::size_t(nw) * 2);
    }
    m_uiWidth = nw;
    m_uiHeight = nh;
    SetPreviewSizeFor(MP_UI_GetPreviewSize());
    const std::size_t newPreview = std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight;
    if (m_ResizeReserve.preview) {
        // After the swap the reserve holds the old preview buffers, and the CancelResize below
        // frees them.
        std::swap(m_pusPreviewBuffer, m_ResizeReserve.preview);
        std::swap(m_pusAutoWeightPreview, m_ResizeReserve.autoPreview);
        std::swap(m_psManualWeightPreview, m_ResizeReserve.manualPreview);
    }
    CancelResize();
    // The buffer holds either unfilled memory or the offsets of the picture before the cut, and
    // neither may count as painting.
    if (m_psManualWeightPreview) std::memset(m_psManualWeightPreview, 0, newPreview * 2);
    if (!updatePreview) return true;
    BuildPreviewFromFull();
    if (m_psManualWeight && m_psManualWeightPreview)
        MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(
            m_psManualWeight, m_psManualWeightPreview, float(m_uiPreviewWidth), float(m_uiPreviewHeight),
            float(m_uiPreviewWidth), float(m_uiWidth), float(m_uiHeight), 0, 0, float(m_uiWidth), float(m_uiHeight));
    return true;
}

// Old buffers are released before new ones are requested, which keeps the memory peak low, but the
// former contents are gone even when an allocation fails.
bool CExposure::AllocatePreviewBuffers()
{
    const std::size_t n = std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight;
    freeAndNull(m_pusPreviewBuffer);
    freeAndNull(m_pusAutoWeightPreview);
    freeAndNull(m_psManualWeightPreview);
    m_pusPreviewBuffer = allocValues<unsigned short>(n * 3);
    m_pusAutoWeightPreview = allocValues<unsigned short>(n);
    m_psManualWeightPreview = allocValues<short>(n);
    return m_pusPreviewBuffer && m_pusAutoWeightPreview && m_psManualWeightPreview;
}

void CExposure::BuildPreviewFromFull()
{
    if (!m_pusBuffer || !m_pusPreviewBuffer) return;
    MP_UI_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight),
                             float(m_uiPreviewWidth), float(m_uiWidth), float(m_uiHeight), 0, 0, float(m_uiWidth),
                             float(m_uiHeight));
}

bool CExposure::RecalcPreview()
{
    SetPreviewSizeFor(MP_UI_GetPreviewSize());
    const bool ok = AllocatePreviewBuffers();
    if (m_psManualWeightPreview)
        std::memset(m_psManualWeightPreview, 0, std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 2);
    return ok;
}

// ----- Exposure -----------------------------------------------------------------------------------

void CExposure::ReExpose(float value)
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    // The kernel is told the value the pixels stand at and the one wanted, so the member may
    // change only after both runs.
    params.p[0][0] = m_fExposureValue;
    params.p[1][0] = value;
    if (m_pusPreviewBuffer)
        runKernel("MP_calcPixelReExposePicture", m_uiPreviewWidth, m_uiPreviewHeight, m_pusPreviewBuffer,
                  m_pusPreviewBuffer, &params);
    if (m_pusBuffer) runKernel("MP_calcPixelReExposePicture", m_uiWidth, m_uiHeight, m_pusBuffer, m_pusBuffer, &params);
    m_fExposureValue = value;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
}

void CExposure::ReExposeRAWPrv(float targetLuminance)
{
    ReExposeRAWPrv(targetLuminance, IWindowSettings::Get().LoadOptions());
}

void CExposure::ReExposeRAWPrv(float t, const SLoadOptions& options)
{
    if (t < 0.0f) return;
    // Both settings belong to the whole engine, so they are saved here and restored at the end; a
    // return added in between would leave them changed.
    const int forceMode = MP_UI_GetCalcForceMode();
    const int showOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetCalcForceMode(1);  // the CPU code
    MP_UI_SetShowExecuteKernelOutput(0);

    m_fExposureValue = 0.5f;
    const float l = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    const float d = t - l;
    // The small exponent turns even a slight difference into a clear step: for l = 0.25 and t =
    // 0.5 the power is about 0.785 and v about 0.89, while a difference of 0.01 already gives
    // about 0.72. A target darker than the picture gives values below 0.5.
    const float v = MP_clamp(0.5f + MP_sign(d) * 0.5f * MP_pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
    ReExpose(v);
    // The corrected pixels become the new neutral state, so later re-exposures start from 0.5 and
    // not from v.
    m_fExposureValue = 0.5f;
    std::printf("Raw:%f, Preview:%f - Slider:%f -> New:%f\n", l, t, v, m_fAvgLuminance);

    if (options.rawAutoOptimize && m_pusBuffer) {
        MP_Params params;
        std::memset(&params, 0, sizeof(params));
        params.previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(
            int(m_uiWidth), int(m_uiHeight), int(m_uiPreviewWidth), int(m_uiPreviewHeight));
        MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
        params.kernel_exponent = MP_UI_GetKernelExponent();
        params.loopstep = MP_UI_GetLoopstep();
        params.p[0][0] = 0.0f;    // "Spreizung"
        params.p[1][0] = 0.0f;    // layer: blend type 0
        params.p[1][1] = 100.0f;  // opacity in percent
        runKernel("MP_calcPixelWeighedBW", m_uiWidth, m_uiHeight, m_pusBuffer, m_pusBuffer, &params);
    }
    MP_UI_SetShowExecuteKernelOutput(showOutput);
    MP_UI_SetCalcForceMode(forceMode);
}

bool CExposure::Synthetic(const CExposure* source, float value)
{
    return Synthetic(source, value, COptions::getInstance()->m_bPreviewBuffer);
}

// Sizes are taken over just when this exposure has no picture yet; otherwise differing sizes are
// refused before any member changes. One of the two pictures is derived and the other keeps its
// contents, which m_bSyntheticPreviewOnly records.
bool CExposure::Synthetic(const CExposure* source, float value, bool previewOnly)
{
    if (!source) {
        if (m_sFilePath.isEmpty()) return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!m_pusBuffer) {
        m_uiWidth = source->m_uiWidth;
        m_uiHeight = source->m_uiHeight;
        m_uiPreviewWidth = source->m_uiPreviewWidth;
        m_uiPreviewHeight = source->m_uiPreviewHeight;
        if (!CreateBuffer()) return false;
    }
    // The kernel reads and writes buffers of the source's sizes.
    if (m_uiWidth != source->m_uiWidth || m_uiHeight != source->m_uiHeight ||
        m_uiPreviewWidth != source->m_uiPreviewWidth || m_uiPreviewHeight != source->m_uiPreviewHeight)
        return false;
    m_bSynthetic = true;
    m_fExposureValue = value < 0.0f ? 0.5f : value;
    m_bSyntheticPreviewOnly = previewOnly;
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.p[0][0] = 0.5f;
    params.p[1][0] = m_fExposureValue;
    if (previewOnly) {
        runKernel("MP_calcPixelReExposePicture", m_uiPreviewWidth, m_uiPreviewHeight, source->m_pusPreviewBuffer,
                  m_pusPreviewBuffer, &params);
        m_fAvgLuminance =
            MP_UI_GetAverageLuminance(m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight));
    } else {
        runKernel("MP_calcPixelReExposePicture", m_uiWidth, m_uiHeight, source->m_pusBuffer, m_pusBuffer, &params);
        m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    }
    return true;
}
