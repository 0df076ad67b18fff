// Decoding of CExposure: the converter from decoded bitmaps to 16-bit RGB, Load, Prepare,
// ConvertToExposure with the RAW development options, and Reload.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <FreeImage.h>
#include <QCoreApplication>

#include "CExposure.h"
#include "CImageLoader.h"
#include "COptions.h"
#include "CProgress.h"
#include "MP_ImageBridge.h"
#include "MP_LuminanceStats.h"
#include "MP_OptimizeEstimates.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_DisplayConvert.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "OpenCLManager.h"

namespace {

// Shared by the whole program and empty until a rescaler is installed. Reload goes on with the
// returned bitmap alone, so a rescaler that returns another bitmap than it was given has to unload
// the old one.
std::function<FIBITMAP*(FIBITMAP*)> g_reloadRescaler;

// Entry of the engine's colour-space tables for each choice of the load-options dialog's list
// (sRGB, Adobe RGB, ProPhoto RGB, Apple RGB, Best RGB, Wide Gamut RGB, Colormatch RGB, NTSC RGB,
// PAL/SECAM RGB): the list and the tables name the spaces in different orders.
constexpr int kColorSpaceTableEntry[9] = {0, 1, 2, 3, 4, 15, 8, 12, 13};

// One value of a float channel: trunc(v * 65535) limited to 0..65535 (NaN gives 0).
unsigned short floatTo16(float v)
{
    const float s = v * 65535.0f;
    // The negated comparison also catches NaN, whose conversion to an integer would be undefined.
    // A value of 0.5 gives 32767.5 and is cut to 32767.
    if (!(s > 0.0f)) return 0;
    if (s >= 65535.0f) return 65535;
    return static_cast<unsigned short>(s);
}

// Normalised float conversion of bitmaps with `stride` floats a pixel, of which the first
// `channels` are converted (1 grey, 3 RGB); the result has three equal values for grey. Negative
// values are set to 0 in the bitmap itself first.
void normalisedFloat(FIBITMAP* bitmap, unsigned short* dst, int stride, int channels, float gamma)
{
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    float lo = 1e8f, hi = 0.0f;
    for (unsigned line = 0; line < h; ++line) {
        float* row = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(line)));
        for (unsigned x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                float& v = row[std::size_t(x) * stride + c];
                if (v < 0.0f) v = 0.0f;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
    }
    // A picture of one value would divide by zero. With 0.5 everywhere the range becomes about
    // 0.001, v - lo is 0 and the result is black.
    if (hi <= lo) hi = lo + 0.001f;
    const float range = hi - lo;
    // A wide range gets a stronger curve, which lifts dark tones that would vanish beside a few
    // bright pixels. For lo = 0, hi = 100 and gamma 1, add is log(1 + 4.605) = 1.724 and the
    // exponent 0.367; a value of 10 then lands at about 0.43 instead of 0.1. The logarithm of 1 is
    // 0, so there is no jump where the range passes 1.
    const float add = range > 1.0f ? std::log(1.0f + std::log(range)) : 0.0f;
    std::printf("Min: %f | Max: %f -> add: %f\r\n", lo, hi, add);
    const float exponent = 1.0f / (gamma + add);
    for (unsigned y = 0; y < h; ++y) {
        // FreeImage keeps the bottom line first, while the destination starts with the top one.
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, int(h - 1 - y)));
        unsigned short* out = dst + std::size_t(y) * w * 3;
        for (unsigned x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = row[std::size_t(x) * stride + (channels == 1 ? 0 : c)];
                out[std::size_t(x) * 3 + c] = floatTo16(std::pow((v - lo) / range, exponent));
            }
    }
}

}  // namespace

CExposure::SConvertSettings CExposure::SConvertSettings::Current(bool setEngineState)
{
    SConvertSettings s;
    s.hdrGamma = MP_UI_GetHDRGammaValue();
    s.smartColorspace = IWindowSettings::Get().OptionsWindow().smartColorspace;
    s.setEngineState = setEngineState;
    return s;
}

bool CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool parallel)
{
    return own_FreeImage_ConvertToRGB16(bitmap, destination, parallel, SConvertSettings::Current(true));
}

// Refused types and a failed 24-bit conversion return before the first write. The destination has
// to hold width * height * 3 values of the bitmap's own size, which is not checked here. A
// FIT_FLOAT or FIT_RGBAF bitmap is itself changed on the way, since normalisedFloat limits
// negative values in place.
bool CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* dst, bool parallel,
                                             const SConvertSettings& settings)
{
    if (!bitmap || !dst || !FreeImage_HasPixels(bitmap)) return false;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    switch (type) {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_FLOAT:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_RGBF:
    case FIT_RGBAF: break;
    default: return false;
    }

    // Palette, grey, CMYK and 16-bit (5-6-5 or 5-5-5) standard bitmaps go through 24 bits first.
    FIBITMAP* temp = nullptr;
    FIBITMAP* use = bitmap;
    if (type == FIT_BITMAP) {
        const FREE_IMAGE_COLOR_TYPE colorType = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // Both tests are needed: a 16-bit bitmap can also report the colour type RGB, and a CMYK
        // bitmap can have 32 bits.
        if ((colorType != FIC_RGB && colorType != FIC_RGBALPHA) || (bpp != 24 && bpp != 32)) {
            temp = FreeImage_ConvertTo24Bits(bitmap);
            if (!temp) return false;
            use = temp;
        }
    }
    const unsigned w = FreeImage_GetWidth(use), h = FreeImage_GetHeight(use);
    const unsigned pitch = FreeImage_GetPitch(use);
    bool isFloat = false;

    switch (type) {
    case FIT_BITMAP:
        if (parallel) {
            MP_own_FreeImage_frombitmap(int(w), int(h), use, int(pitch), dst);
        } else {
            const unsigned step = FreeImage_GetLine(use) / w;
            for (unsigned y = 0; y < h; ++y) {
                const BYTE* row = FreeImage_GetScanLine(use, int(h - 1 - y));
                unsigned short* out = dst + std::size_t(y) * w * 3;
                for (unsigned x = 0; x < w; ++x) {
                    const BYTE* px = row + std::size_t(x) * step;
                    // Shifting puts the byte into the upper half: 128 becomes 32768, and white
                    // becomes 65280, not 65535.
                    out[x * 3 + 0] = static_cast<unsigned short>(px[FI_RGBA_RED] << 8);
                    out[x * 3 + 1] = static_cast<unsigned short>(px[FI_RGBA_GREEN] << 8);
                    out[x * 3 + 2] = static_cast<unsigned short>(px[FI_RGBA_BLUE] << 8);
                }
            }
        }
        break;
    case FIT_UINT16:
        for (unsigned y = 0; y < h; ++y) {
            const unsigned short* row =
                reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(use, int(h - 1 - y)));
            unsigned short* out = dst + std::size_t(y) * w * 3;
            for (unsigned x = 0; x < w; ++x) out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = row[x];
        }
        break;
    case FIT_RGB16:
        if (parallel) {
            MP_own_FreeImage_fromrgb16(int(w), int(h), use, int(pitch), dst);
        } else {
            for (unsigned y = 0; y < h; ++y)
                std::memcpy(dst + std::size_t(y) * w * 3, FreeImage_GetScanLine(use, int(h - 1 - y)),
                            std::size_t(w) * 6);
        }
        break;
    case FIT_RGBA16:
        for (unsigned y = 0; y < h; ++y) {
            const FIRGBA16* row = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(use, int(h - 1 - y)));
            unsigned short* out = dst + std::size_t(y) * w * 3;
            for (unsigned x = 0; x < w; ++x) {
                out[x * 3 + 0] = row[x].red;
                out[x * 3 + 1] = row[x].green;
                out[x * 3 + 2] = row[x].blue;
            }
        }
        break;
    case FIT_FLOAT:
        isFloat = true;
        normalisedFloat(use, dst, 1, 1, settings.hdrGamma);
        break;
    case FIT_RGBAF:
        isFloat = true;
        // Four floats a pixel, of which three are converted; alpha neither reaches the result nor
        // influences the range.
        normalisedFloat(use, dst, 4, 3, settings.hdrGamma);
        break;
    case FIT_RGBF:
        isFloat = true;
        std::printf("Image Type: FIT_RGBF - MT: %d\n", parallel ? 1 : 0);
        if (parallel) {
            MP_own_FreeImage_fromrgbf(int(w), int(h), use, int(pitch), dst);
        } else {
            // This branch does not scale the picture to its own range, so values above 1 end at
            // 65535. With gamma 2 a value of 0.25 gives 0.5 and so 32767.
            const float exponent = 1.0f / settings.hdrGamma;
            for (unsigned y = 0; y < h; ++y) {
                const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(use, int(h - 1 - y)));
                unsigned short* out = dst + std::size_t(y) * w * 3;
                for (unsigned i = 0; i < w * 3; ++i) out[i] = row[i] > 0.0f ? floatTo16(std::pow(row[i], exponent)) : 0;
            }
        }
        break;
    default: break;
    }
    if (temp) FreeImage_Unload(temp);

    // The smart luminance weights are measured from the finished destination, so this has to
    // follow the conversion. What is set here is shared by the whole engine; a caller whose
    // picture must not influence it switches this off in the settings.
    if (settings.setEngineState) {
        MP_UI_SetLoadedIsHDRMode(isFloat ? 1 : 0);
        if (settings.smartColorspace)
            MP_UI_SetLuminanceRGBFromBuffer(dst, int(w), int(h), parallel ? 1 : 0);
        else
            IWindowSettings::Get().SetLuminanceRGBBySliderValues();
    }
    return true;
}

void CExposure::PostNotLoaded(const QString& path)
{
    CProgress::AddMessage(
        1,
        ExtractFileName(path) + ": " + QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
        2);
}

// Takes over name and sizes but no pixels, and does not unload the bitmap. CreateBuffer needs
// these sizes, so Load has to run before Prepare.
bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) {
        PostNotLoaded(path);
        return false;
    }
    SetFilePath(path);
    m_uiWidth = FreeImage_GetWidth(bitmap);
    m_uiHeight = FreeImage_GetHeight(bitmap);
    SetPreviewSizeFor(MP_UI_GetPreviewSize());
    return true;
}

// The parameter is a copy of the caller's pointer, so the caller's own one is not reset and must
// not be used afterwards. The average is measured last and so includes the development options.
bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance)
{
    if (!ConvertToExposure(bitmap, previewLuminance)) {
        if (bitmap) FreeImage_Unload(bitmap);  // a conversion that could not allocate leaves it
        return false;
    }
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    return true;
}

// The bitmap must have the size stored in the members, because the converter writes at the
// bitmap's size into buffers of the member size; Load takes that size over and Reload checks it.
// The steps work in place and build on each other: conversion, RAW exposure, fine luminance
// denoising, hot pixels, then a shared pass for the rest.
bool CExposure::ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance)
{
    const SLoadOptions options = IWindowSettings::Get().LoadOptions();
    const SConvertSettings convert = SConvertSettings::Current(true);

    // The buffers are allocated once: a new decode of the same exposure (always of its size)
    // overwrites the picture whole and starts from cleared automatic maps, as a fresh one does.
    if (!m_pusBuffer || !m_pusPreviewBuffer || !m_pusAutoWeight || !m_pusAutoWeightPreview) {
        FreeImageBuffers();
        FreeAutoWeights();
        // The bitmap is still loaded and the pointer not null, which tells the caller to unload
        // it.
        if (!CreateBuffer()) return false;
    } else {
        std::memset(m_pusAutoWeight, 0, std::size_t(m_uiWidth) * m_uiHeight * 2);
        std::memset(m_pusAutoWeightPreview, 0, std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 2);
    }

    MP_UI_SetTime();
    if (!own_FreeImage_ConvertToRGB16(bitmap, m_pusBuffer, true, convert)) {
        // A bitmap the converter refuses would leave a black exposure: refuse the file instead.
        PostFileMessage(1, QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden."), 2);
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms own_FreeImage_ConvertToRGB16\n", MP_UI_GetTimeDifference());
    FreeImage_Unload(bitmap);
    bitmap = nullptr;

    ReExposeRAWPrv(previewLuminance, options);

    const unsigned w = m_uiWidth, h = m_uiHeight;
    float lumr = 0, lumg = 0, lumb = 0;
    // Read after the conversion, which may just have set new weights for this picture.
    MP_UI_GetLuminanzConvRGB(&lumr, &lumg, &lumb);
    auto clearedRecord = [&](MP_Params& p) {
        std::memset(&p, 0, sizeof(p));
        p.loopstep = 1;
        p.kernel_exponent = MP_UI_GetKernelExponent();
        p.previewscalingfactor = 1.0f;
        p.lumr = lumr;
        p.lumg = lumg;
        p.lumb = lumb;
    };
    // Writes six points (x, 1) with x from 0 to 1 in steps of 0.2, so the curve is the same for
    // dark and bright tones; i = 3 sets the pair (0.6, 1).
    auto flatMask = [](MP_Params& p, int row) {
        for (int i = 0; i < 6; ++i) {
            p.p[row][2 * i] = 0.2f * float(i);
            p.p[row][2 * i + 1] = 1.0f;
        }
    };
    auto run = [&](const char* name, MP_Params* p) {
        OpenCLManager::getInstance()->executeKernel(name, w, h, m_pusBuffer, m_pusBuffer, 6, 6, p, -1, 0.0f, 0.0f, true,
                                                    true);
    };
    const float s = options.denoiseStrength;

    // High-quality luminance denoising.
    if (options.denoise && options.denoiseQuality > 0) {
        MP_Params p;
        clearedRecord(p);
        const float sigma = MP_UI_CalcOptimizeDeNoiseValue(int(w), int(h), m_pusBuffer, 2);
        float row0;
        if (options.denoiseDarkStronger) {
            const float l = MP_UI_GetAverageLuminance(m_pusBuffer, float(w), float(h));
            // For a strength below 1 the smaller exponent gives the larger factor. It runs from
            // 0.12 at average luminance 1 to 0.08 at 0: strength 0.5 gives 0.920 for a bright and
            // 0.946 for a dark picture, against 0.933 in the other branch.
            row0 = std::clamp(std::pow(s, (1.0f - l) * -0.04f + 0.12f) * std::pow(sigma, 0.75f), 0.0f, 1.0f);
        } else {
            row0 = std::clamp(std::pow(s, 0.1f) * std::pow(sigma, 0.75f), 0.0f, 1.0f);
        }
        if (MP_UI_GetShowExecuteKernelOutput()) std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", sigma, row0);
        p.p[0][0] = row0;
        p.p[1][0] = options.denoiseQuality == 1 ? 0.112f : 0.445f;
        flatMask(p, 2);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        run("MP_calcPixelDeNoiseLumHD", &p);
    }

    // The corrections that share one pass; c records which are on.
    MP_Params pass;
    clearedRecord(pass);
    // Each correction adds its own power of two: dark areas 1, white balance 2, denoising 4,
    // colour space 8. The sum merely selects the kernel below. The kernel itself sees just the
    // values in pass, so a correction that is off still needs its neutral value there.
    int c = 0;

    if (options.denoise && options.denoiseHotPixels) {
        // Runs at once and not in the shared pass, so the white and luminance measurements below
        // already see its result. The panorama mode is an engine setting, so the previous value
        // returns after the run.
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        PostFileMessage(2, QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"), 0);
        MP_Params p;
        clearedRecord(p);
        p.p[0][0] = 1.0f;
        flatMask(p, 1);
        p.p[2][0] = 0.0f;
        p.p[2][1] = 100.0f;
        run("MP_calcPixelDeNoiseMedian", &p);
        MP_UI_SetPanoramaMode(panorama);
    }

    pass.p[1][0] = 0.0f;
    if (options.optimize && options.optimizeDarkAreas) {
        PostFileMessage(2, QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"), 0);
        pass.p[1][0] = 1.0f;
        c = 1;
    }

    pass.p[2][0] = pass.p[2][1] = pass.p[2][2] = 1.0f;
    if (options.whiteBalance) {
        PostFileMessage(2, QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"), 0);
        MP_UI_SetTime();
        float temperature = -1.0f;
        // The automatic choice (no temperature) measures the white in the picture itself.
        if (options.whiteBalanceTemperature >= 0.0f) {
            // Mirrors the temperature around the pivot, about 6485, within 1000 to 16500. At 1000,
            // t is 0 and mirrored is 1, which gives 16500; at 16500 the result is 1000, and the
            // pivot maps to itself. The two sides differ in length, so each is stretched or shrunk
            // to the length of the other.
            const float t = (options.whiteBalanceTemperature - 1000.0f) / 15500.0f;
            const float pivot = 0.35385185f;
            const float mirrored =
                t < pivot ? (pivot - t) / pivot * 0.64614815f + pivot : (t - pivot) / 0.64614815f * (-pivot) + pivot;
            temperature = mirrored * 15500.0f + 1000.0f;
        }
        MP_UI_GetWhiteValue(m_pusBuffer, &pass.p[2][0], &pass.p[2][1], &pass.p[2][2], temperature, float(w), float(h));
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_UI_GetTimeDifference(), pass.p[2][0],
                    pass.p[2][1], pass.p[2][2]);
        c += 2;
    }

    pass.p[0][0] = -1.0f;
    if (options.denoise && options.denoiseQuality == 0) {
        PostFileMessage(2, QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"), 0);
        pass.p[0][0] = std::pow(s, 0.5f);
        c += 4;
        if (options.denoiseDarkStronger) {
            const float l = MP_UI_GetAverageLuminance(m_pusBuffer, float(w), float(h));
            const float v = pass.p[0][0];
            // Moves v towards 1 by the darkness of the picture: strength 0.25 gives v = 0.5, and
            // an average luminance of 0.2 raises it to 0.5 + 0.8 * 0.5 = 0.9.
            pass.p[0][0] = v + (1.0f - l) * (1.0f - v);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_UI_GetTimeDifference(), l,
                        pass.p[0][0]);
        }
    }

    // Entry 0 of both tables is the default. The option below replaces the first matrix alone, so
    // the target space stays the same for every choice. Choice 0 equals this default and therefore
    // adds nothing to c.
    std::memcpy(pass.p[3], ColorSpacesRGBXYZ[0], sizeof(float) * 9);
    std::memcpy(pass.p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9);
    if (options.colorSpace) {
        // The load options give 0..8; a stored file is checked when it is read.
        assert(options.colorSpaceIndex >= 0 && options.colorSpaceIndex <= 8);
        // The limit still holds where assert is compiled out. Choice 5, for example, reads table
        // entry 15.
        const int i = std::clamp(options.colorSpaceIndex, 0, 8);
        std::memcpy(pass.p[3], ColorSpacesRGBXYZ[kColorSpaceTableEntry[i]], sizeof(float) * 9);
        if (i != 0) c += 8;
    }

    // A colour-space change alone has its own kernel and leaves the panorama mode as it is;
    // together with another correction it is left to the combined kernel. With c = 0 no further
    // kernel runs.
    if (c == 8) {
        run("MP_calcPixelColorSpaceConversion", &pass);
    } else if (c > 0) {
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        run("MP_calcPixelCombinedPrePass", &pass);
        MP_UI_SetPanoramaMode(panorama);
    }

    // An alignment follows and changes the pixels again: the preview is built after it.
    if (options.alignment && (options.alignShift || options.alignRotate || options.alignMicroDetails)) return true;

    MP_UI_SetTime();
    // The corrections above ran on the full picture, so the preview is made from it last; this
    // also replaces what ReExpose did to the preview.
    BuildPreviewFromFull();
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms MP_UI_zoomPreviewPicture(%d,%d) to (%d,%d)\n", MP_UI_GetTimeDifference(), int(w), int(h),
                    int(m_uiPreviewWidth), int(m_uiPreviewHeight));
    return true;
}

// Works in place on the caller's picture, which needs width * height * 3 values. The engine's
// current luminance weights go into the record, so they have to be set before the call.
void CExposure::DenoiseNightShot(unsigned width, unsigned height, unsigned short* picture)
{
    static const float kDarkTones[12] = {0.0f, 1.0f, 0.2f, 0.6f, 0.4f, 0.1f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = 1;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.25f;
    p.p[1][0] = 0.5f;
    std::memcpy(p.p[2], kDarkTones, sizeof(kDarkTones));
    p.p[3][0] = 0.0f;
    p.p[3][1] = 100.0f;
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(1);
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelDeNoiseVariance", width, height, picture, picture, 6, 6,
                                                &p, -1, 0.0f, 0.0f, true, true);
    MP_UI_SetPanoramaMode(panorama);
}

void CExposure::SetReloadRescaler(std::function<FIBITMAP*(FIBITMAP*)> rescaler)
{
    g_reloadRescaler = std::move(rescaler);
}

bool CExposure::Reload()
{
    CProgress::OpenCategory(1, false);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP* bitmap = nullptr;
    float previewLuminance = -1.0f;
    {
        // The loader is gone before the conversion starts; the bitmap taken from it is unloaded
        // later by this function, directly or through ConvertToExposure.
        CImageLoader loader;
        loader.Enqueue(m_sFilePath, true);
        loader.Load();
        if (!loader.m_vBitmaps.isEmpty()) {
            bitmap = loader.m_vBitmaps.first();
            previewLuminance = loader.m_vLuminances.first();
        }
    }
    if (bitmap && g_reloadRescaler) bitmap = g_reloadRescaler(bitmap);
    // Cleared before the checks, so the metadata count as unread even when the reload fails.
    m_bExifLoaded = false;
    if (!bitmap) {
        PostFileMessage(1, QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden"), 2);
        return false;
    }
    // Existing buffers are reused and filled at the bitmap's size, so a larger bitmap would write
    // beyond them and another width would shift the rows.
    if (FreeImage_GetWidth(bitmap) != m_uiWidth || FreeImage_GetHeight(bitmap) != m_uiHeight) {
        PostFileMessage(1, QT_TRANSLATE_NOOP("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                        2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, previewLuminance)) {
        if (bitmap) FreeImage_Unload(bitmap);
        return false;
    }
    MP_UI_SetTime();
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_UI_GetTimeDifference());
    // The pixels are as decoded again, so the value of an earlier re-exposure no longer applies.
    m_fExposureValue = 0.5f;
    return true;
}
