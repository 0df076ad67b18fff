// The RAW adjustment of the series: the fixed chain of operator kernels that turns one RAW
// adjustment record into changes of a 16-bit RGB picture, its application to every exposure of
// the series, and the geometric correction of the painter's masks and the manual weight maps.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include <QCoreApplication>

#include "CExposureSeries.h"
#include "CExposureSeriesShared.h"
#include "ISelectivePainter.h"
#include "MP_Display.h"
#include "MP_DisplayConvert.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Recipes.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_Textures.h"
#include "OpenCLManager.h"
#include "SRawModuleData.h"

namespace {

using V = SRawModuleData;

constexpr int kCategory = 22;
// The test is inclusive, and a few steps don't use it: the geometry step has its own, partly finer
// thresholds in IsRAWAdjustDistortionActive, and steps 1, 19 and 35 are always on.
constexpr float kOn = 0.001f;  // a value this far from its neutral position switches its step on
constexpr int kSteps = 37;     // steps 1..36; index 0 unused

int executeKernel(const char* kernel, unsigned width, unsigned height, unsigned short* image, MP_Params* params,
                  int category, float progressStart, float progressSpan)
{
    return OpenCLManager::getInstance()->executeKernel(kernel, width, height, image, image, 6, 6, params, category,
                                                       progressStart, progressSpan, true, true);
}

float value(const MP_RAWADJUST_DATA& d, V::EValueFloat v) { return V::Get(d, v); }
bool away(const MP_RAWADJUST_DATA& d, V::EValueFloat v, float neutral)
{
    return std::fabs(value(d, v) - neutral) >= kOn;
}
bool anyAway(const MP_RAWADJUST_DATA& d, std::initializer_list<V::EValueFloat> values, float neutral)
{
    for (V::EValueFloat v : values)
        if (away(d, v, neutral)) return true;
    return false;
}
float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// ----- Row contents -----
void curveRow(MP_Params& p, int row, const float (&y)[6])
{
    // Fills columns 0 to 11 of the row with six points as x, y pairs, x running 0, 0.2, 0.4, 0.6,
    // 0.8, 1.0. Columns beyond these keep their old contents.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * static_cast<float>(i);
        p.p[row][2 * i + 1] = y[i];
    }
}
void flatCurve(MP_Params& p, int row, float y = 1.0f) { curveRow(p, row, {y, y, y, y, y, y}); }
void layerRow(MP_Params& p, int row, float opacity = 100.0f)
{
    p.p[row][0] = 0.0f;  // normal blending
    p.p[row][1] = opacity;
}
void clearedRow(MP_Params& p, int row) { std::memset(p.p[row], 0, sizeof(p.p[row])); }
// Writes columns 2 to 4 only. Columns 0 and 1 of the row keep whatever an earlier step of the same
// run left there, because the chain reuses one parameter record for all its steps.
void colourRow(MP_Params& p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}
void pairRow(MP_Params& p, int row, float a, float b)
{
    p.p[row][0] = a;
    p.p[row][1] = b;
}
// The common tail of most steps: masking curve (when curveAt >= 0), layer row, cleared geometry.
void tail(MP_Params& p, int curveAt, int layerAt)
{
    // With tail(p, 2, 3) row 2 becomes the curve, row 3 the layer row and row 4 is zeroed. A
    // negative curveAt leaves the curve out, as in tail(p, -1, 1), which writes rows 1 and 2. The
    // clearing matters because the rows still hold the values of the step that ran before.
    if (curveAt >= 0) flatCurve(p, curveAt);
    layerRow(p, layerAt);
    clearedRow(p, layerAt + 1);
}

// Strength and tonal curve of the two local-contrast steps.
float localContrastStrength(float c) { return c <= 0.25f ? c : 2.0f * (c - 0.25f); }
// Turns the shadow, midtone and light settings into six curve points in which neighbouring ranges
// bleed into each other by a quarter. With S, M and L all 0.5 the points are 0.5, 0.625, 0.625,
// 0.625, 0.625, 0.5; with all three at 1 the sums of 1.25 are clamped and the curve is flat at 1.
void tonalCurve(MP_Params& p, int row, float S, float M, float L)
{
    curveRow(p, row,
             {clamp01(S), clamp01(S + 0.25f * M), clamp01(0.25f * S + M), clamp01(M + 0.25f * L),
              clamp01(L + 0.25f * M), clamp01(L)});
}

void geometryRows(MP_Params& p, const MP_RAWADJUST_DATA& d)
{
    p.p[0][0] = value(d, V::eDISTORTION_LENS);
    p.p[1][0] = value(d, V::eDISTORTION_VERTICAL);
    p.p[2][0] = value(d, V::eDISTORTION_HORIZONTAL);
    p.p[3][0] = value(d, V::eDISTORTION_ROTATE);
    p.p[4][0] = value(d, V::eDISTORTION_ZOOM) - 0.5f;
    p.p[5][0] = value(d, V::eDISTORTION_ASPECT);
    pairRow(p, 6, value(d, V::eDISTORTION_SCROLLH), value(d, V::eDISTORTION_SCROLLV));
    pairRow(p, 7, 0.5f, 0.5f);
    p.p[8][0] = V::Get(d, V::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
    p.p[9][0] = 1.0f - value(d, V::eDISTORTION_TRAPEZH);
    p.p[9][1] = 1.0f - value(d, V::eDISTORTION_TRAPEZV);
    p.p[9][2] = 1.0f - value(d, V::eDISTORTION_STRETCHV);
    p.p[9][3] = 1.0f - value(d, V::eDISTORTION_STRETCHH);
}

// The luminance weights the kernels derive masks from: taken from the picture with the options
// window's "SCA" switch, else from its sliders.
void updateLuminance(unsigned short* image, unsigned width, unsigned height)
{
    // The weights are engine state, not part of the parameter record. With the switch on they
    // depend on the pixels at the moment of the call, which is why the chain calls this again at
    // steps 19 and 35.
    const IWindowSettings& windows = IWindowSettings::Get();
    if (windows.OptionsWindow().smartColorspace)
        MP_UI_SetLuminanceRGBFromBuffer(image, static_cast<int>(width), static_cast<int>(height), 1);
    else
        windows.SetLuminanceRGBBySliderValues();
}

// Clears the engine's kernel-output flag for its lifetime and restores it.
class QuietKernels {
public:
    // Instances nest: CalcRAWAdjust holds one while CalcRAWAdjustOnBuffer creates another. The
    // inner one saves the 0 set by the outer one and puts that 0 back, and the outer one finally
    // restores the caller's setting.
    QuietKernels() : m_iSaved(MP_UI_GetShowExecuteKernelOutput()) { MP_UI_SetShowExecuteKernelOutput(0); }
    ~QuietKernels() { MP_UI_SetShowExecuteKernelOutput(m_iSaved); }
    int Saved() const { return m_iSaved; }

private:
    int m_iSaved;
};

// Which steps run and their share of the progress.
struct Plan {
    // Both arrays are indexed by step number. The weights are relative costs whose scale does not
    // matter, since Chain divides them by total, and total sums the active steps only, so the
    // slices of the steps that run fill the whole range.
    std::array<bool, kSteps> active{};
    std::array<float, kSteps> weight{};
    float total = 0.0f;
};

// Compares each setting with its neutral position and decides from that which steps run. Steps 1,
// 19 and 35 are always active but weigh nothing: they refresh the luminance weights outside the
// chain. If no other step is active, total stays 0.
Plan planOf(const MP_RAWADJUST_DATA& d)
{
    Plan plan;
    // The two steps that depend on the denoise quality cost more as it rises: quality 0 gives the
    // factor 0.1, 0.5 gives 1.6 and 1 gives 3.1, so step 2 weighs about 1593 at quality 0.5.
    const float q = value(d, V::eDENOISE_QUALITY) * 3.0f + 0.1f;
    // White balance has no fixed neutral value. The three channels are compared with each other,
    // so equal values switch step 8 off whatever their height: 0.7, 0.7, 0.7 does nothing, while
    // 0.7, 0.7, 0.6 runs the step.
    const float red = value(d, V::eWHITEBALANCE_RED), green = value(d, V::eWHITEBALANCE_GREEN),
                blue = value(d, V::eWHITEBALANCE_BLUE);
    const auto set = [&plan](int step, bool on, float weight) {
        plan.active[step] = on;
        plan.weight[step] = weight;
        if (on) plan.total += weight;
    };
    set(1, true, 0.0f);
    set(2, away(d, V::eDENOISE_NOISE, 0.0f), q * 995.8f);
    set(3, away(d, V::eDENOISE_COLORCLOUDS, 0.0f), 1285.4f);
    set(4, away(d, V::eDENOISE_BANDING, 0.0f), 1360.8f);
    set(5, away(d, V::eDENOISE_SMOOTH, 0.0f), 1050.1f);
    set(6, away(d, V::eDENOISE_HOTPIXEL, 0.0f), 208.7f);
    set(7, away(d, V::eWHITEBALANCE_TEMPERATURE, 0.34814814f), 24.7f);
    set(8, std::fabs(red - green) >= kOn || std::fabs(green - blue) >= kOn || std::fabs(red - blue) >= kOn, 14.5f);
    set(9, anyAway(d, {V::eCOLOR_CA_GREEN, V::eCOLOR_CA_BLUE, V::eCOLOR_CA_RED}, 0.5f), 130.0f);
    set(10, away(d, V::eCOLOR_ABERRATION, 0.0f), 660.1f);
    set(11, anyAway(d, {V::eCOLORBALANCE_CR, V::eCOLORBALANCE_MG, V::eCOLORBALANCE_YB}, 0.5f), 17.7f);
    set(12,
        anyAway(
            d,
            {V::eCOLORBALANCE_WHITE, V::eCOLORBALANCE_WHITE_CR, V::eCOLORBALANCE_WHITE_MG, V::eCOLORBALANCE_WHITE_YB,
             V::eCOLORBALANCE_BLACK, V::eCOLORBALANCE_BLACK_CR, V::eCOLORBALANCE_BLACK_MG, V::eCOLORBALANCE_BLACK_YB},
            0.5f),
        138.6f);
    set(13, away(d, V::eEXPOSE_BRILLIANCE, 0.0f), 16.8f);
    set(14, away(d, V::eFX_HIGHLIGHTS, 0.0f), 131.0f);
    set(15, anyAway(d, {V::eEXPOSE_GAMMA, V::eEXPOSE_CONTRAST}, 0.5f), 72.9f);
    set(16, away(d, V::eEXPOSE_DYN_BRIGHTNESS, 0.5f), 110.5f);
    set(17, anyAway(d, {V::eEXPOSE_LIGHTS, V::eEXPOSE_SHADOWS}, 0.5f), 62.4f);
    set(18, away(d, V::eEXPOSE_BLACKPOINT, 0.0f) || away(d, V::eEXPOSE_WHITEPOINT, 1.0f), 9.4f);
    set(19, true, 0.0f);
    set(20, away(d, V::eDETAIL_CLARITY, 0.25f), 845.1f);
    set(21, away(d, V::eDETAIL_MICRODETAIL, 0.25f), 496.2f);
    set(22, away(d, V::eCOLOR_DYNAMIC, 0.5f), 65.8f);
    set(23, away(d, V::eCOLOR_INTENSITY, 0.5f), 35.4f);
    set(24,
        anyAway(d,
                {V::ePALETTE_RED, V::ePALETTE_ORANGE, V::ePALETTE_YELLOW, V::ePALETTE_GREEN, V::ePALETTE_CYAN,
                 V::ePALETTE_BLUE, V::ePALETTE_PURPLE, V::ePALETTE_MAGENTA},
                0.5f),
        149.1f);
    set(25, anyAway(d, {V::eCOLOR_LIGHTS, V::eCOLOR_SHADOWS}, 0.5f), 32.8f);
    set(26, away(d, V::eDISTORTION_VIGNETTE, 0.5f), 68.4f);
    set(27, CExposureSeries::IsRAWAdjustDistortionActive(d), 361.2f);
    set(28, away(d, V::eFX_FOG, 0.0f), 219.5f);
    set(29, away(d, V::eFX_SEPIA, 0.0f), 10.2f);
    set(30, away(d, V::eFX_GRAIN, 0.0f), 41.9f);
    set(31, away(d, V::eFX_ND_TOP, 0.5f), 37.3f);
    set(32, away(d, V::eFX_ND_BOTTOM, 0.5f), 37.3f);
    set(33, away(d, V::eFX_ND_LEFT, 0.5f), 37.3f);
    set(34, away(d, V::eFX_ND_RIGHT, 0.5f), 37.3f);
    set(35, true, 0.0f);
    set(36, away(d, V::eDENOISE_SHARPEN, 0.0f), q * 678.6f);
    return plan;
}

// Runs the kernels of the chain in place and hands each its slice of the progress: a step starts
// at start + (A / T) / divisor and spans (weight / T) * range, A the weight of the steps before it.
class Chain {
public:
    // The plan is kept by reference and the picture and parameters by pointer, so they must
    // outlive the chain. The parameters are read at each Run: a step fills its rows first and then
    // runs its kernel.
    Chain(const Plan& plan, unsigned width, unsigned height, unsigned short* image, MP_Params* params, int category,
          float start, float range, float divisor)
        : m_plan(plan),
          m_uiWidth(width),
          m_uiHeight(height),
          m_pusImage(image),
          m_pParams(params),
          m_iCategory(category),
          m_fStart(start),
          m_fRange(range),
          m_fDivisor(divisor)
    {}
    // Runs the kernel as the part of step that begins after `from` and spans `share` of its weight;
    // after a step that ran out of memory the rest of the chain is skipped.
    void Run(const char* kernel, int step, float from = 0.0f, float share = 1.0f)
    {
        if (m_bOutOfMemory) return;
        // For the second of four pictures without distortion, start is 0.25, range 0.25 and
        // divisor 4. With a total of 200, 100 already done and a step weight of 50, the step
        // starts at 0.25 + 0.5 / 4 = 0.375 and spans 0.25 * 0.25 = 0.0625. A second half (from and
        // share 0.5) starts at 0.40625 and spans 0.03125. The total must not be 0, which the
        // caller's on() test ensures.
        const float w = m_plan.weight[step];
        const float T = m_plan.total;
        const float start = m_fStart + ((m_fDone + from * w) / T) / m_fDivisor;
        const float span = (share * w / T) * m_fRange;
        // The counter is read before the kernel and again after a memory result. If it has risen,
        // the result came from a missing texture and the chain goes on with the next step; if it
        // is unchanged, the memory really ran out and the chain stops.
        const std::uint64_t missing = MP_UI_GetMissingTextureCount();
        // A step without its texture (not installed) reports -1 as for memory and leaves the picture.
        if (CExposureSeries::s_pfnRAWAdjustKernel(kernel, m_uiWidth, m_uiHeight, m_pusImage, m_pParams, m_iCategory,
                                                  start, span) == MP_OUTOFMEMORY &&
            MP_UI_GetMissingTextureCount() == missing)
            OutOfMemory();
    }
    // Called once per step that was switched on, after its last Run, because Run places every part
    // of the step relative to the weight finished before it. Calling it between two parts would
    // count the first part twice.
    void Done(int step) { m_fDone += m_plan.weight[step]; }
    // A step that could not have its memory: the picture is not the chain's.
    void OutOfMemory() { m_bOutOfMemory = true; }
    // True means that no step ran out of memory. Other results of a kernel do not stop the chain
    // and are not reported here.
    bool Completed() const { return !m_bOutOfMemory; }

private:
    const Plan& m_plan;
    unsigned m_uiWidth, m_uiHeight;
    unsigned short* m_pusImage;
    MP_Params* m_pParams;
    int m_iCategory;
    float m_fStart, m_fRange, m_fDivisor;
    float m_fDone = 0.0f;
    bool m_bOutOfMemory = false;
};

// Step 13: the weighted black and white point, then mixed with the picture before it by
// sqrt(brilliance) in 14-bit fixed point.
void brilliance(Chain& chain, const MP_RAWADJUST_DATA& d, MP_Params& p, unsigned width, unsigned height,
                unsigned short* image)
{
    // The width is widened before multiplying, so the sample count of a large picture is computed
    // in size_t and does not wrap in 32 bits.
    const std::size_t samples = static_cast<std::size_t>(width) * height * 3u;
    std::unique_ptr<unsigned short[]> before(new (std::nothrow) unsigned short[samples]);
    if (!before) {
        chain.OutOfMemory();  // without the picture before the step there is nothing to mix with
        return;
    }
    std::memcpy(before.get(), image, samples * sizeof(unsigned short));
    const float b = value(d, V::eEXPOSE_BRILLIANCE);
    // The average is taken from the picture as it enters the step, before the kernel changes it.
    // An average of 0.25 and a brilliance of 0.5 give 0.125 * 0.5 = 0.0625 as the kernel's
    // strength.
    const float a = MP_UI_GetAverageLuminance(image, static_cast<float>(width), static_cast<float>(height));
    p.p[0][0] = std::pow(a, 1.5f) * b;
    tail(p, -1, 1);
    chain.Run("MP_calcPixelWeighedBW", 13);
    if (!chain.Completed()) return;
    // The share of the new picture, 16384 standing for all of it. Brilliance 0.25 gives 8192, an
    // even mix: an old sample of 1000 and a new one of 3000 become 2000. For brilliance from 0 to
    // 1 the two shares add up to 16384, so the sum is at most 65535 * 16384, which fits a signed
    // 32-bit int. If the kernel left the picture alone, the mix returns the same values.
    const int k = static_cast<int>(std::sqrt(b) * 16384.0f);
    const unsigned short* old = before.get();
    MP_ForEachBand(static_cast<int>(height), [&](int y0, int y1, int) {
        // A band covers the rows from y0 up to but not including y1, converted here to sample
        // indices with three samples per pixel.
        const std::size_t end = static_cast<std::size_t>(y1) * width * 3u;
        for (std::size_t i = static_cast<std::size_t>(y0) * width * 3u; i < end; ++i)
            image[i] = static_cast<unsigned short>((old[i] * (16384 - k) + image[i] * k) >> 14);
    });
}

}  // namespace

// Both the chain and runRAWGeometry call kernels through this pointer, so assigning another runner
// redirects all kernel runs started here, except what MP_ helper functions do on their own. A
// runner works in place on the picture and reports exhausted memory as MP_OUTOFMEMORY, the one
// result its callers look at.
CExposureSeries::RAWAdjustKernelRunner CExposureSeries::s_pfnRAWAdjustKernel = executeKernel;

// The single switch for everything geometric: step 27, the painter's masks, the weight maps and
// the extra copies in CalcRAWAdjust. Using the same test everywhere keeps masks and maps aligned
// with the pictures. Lens and rotation react to finer changes: 0.5005 counts as moved for them but
// not for zoom. The autofit flag alone does not activate the geometry, and vignetting is not part
// of it.
bool CExposureSeries::IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA d)
{
    const auto moved = [&d](V::EValueFloat v, float threshold) { return std::fabs(value(d, v) - 0.5f) >= threshold; };
    if (moved(V::eDISTORTION_LENS, 0.0001f) || moved(V::eDISTORTION_ROTATE, 0.0001f)) return true;
    for (V::EValueFloat v :
         {V::eDISTORTION_VERTICAL, V::eDISTORTION_HORIZONTAL, V::eDISTORTION_ZOOM, V::eDISTORTION_ASPECT,
          V::eDISTORTION_SCROLLH, V::eDISTORTION_SCROLLV, V::eDISTORTION_TRAPEZH, V::eDISTORTION_TRAPEZV,
          V::eDISTORTION_STRETCHH, V::eDISTORTION_STRETCHV})
        if (moved(v, 0.001f)) return true;
    return false;
}

// Finds a small size of the same proportions by shrinking both sides by 0.1 percent until one is
// no longer above its limit, then undoing the last shrink. 1600 x 900 is stopped by its height and
// gives 213 x 120 after truncation. A picture with either side already at or below its limit, such
// as 150 x 3000, is returned unchanged. Either output pointer may be null.
void CExposureSeries::CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int* outWidth,
                                               unsigned int* outHeight)
{
    float W = static_cast<float>(width), H = static_cast<float>(height);
    if (W > 160.0f && H > 120.0f) {
        for (int n = 0; n < 999999 && W > 160.0f && H > 120.0f; ++n) {
            W *= 0.999f;
            H *= 0.999f;
        }
        W /= 0.999f;
        H /= 0.999f;
    }
    if (outWidth) *outWidth = static_cast<unsigned int>(W);
    if (outHeight) *outHeight = static_cast<unsigned int>(H);
}

// Zeroes the record and fills the fields that do not belong to a particular step. The caller
// writes its parameter rows afterwards; doing it before would lose them.
void CExposureSeries::rawAdjustRecord(MP_Params* params, unsigned width, unsigned height) const
{
    const bool sized = m_uiWidth != kUnknownSize && m_uiHeight != kUnknownSize && m_uiWidth > 0 && m_uiHeight > 0;
    // Without a size of its own the series takes the picture as full size (scale 1).
    std::memset(params, 0, sizeof(MP_Params));
    // The scale relates the given picture to the series' full size, so a preview or a mask of
    // another size gets a scale of its own.
    params->previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(
        static_cast<int>(sized ? m_uiWidth : width), static_cast<int>(sized ? m_uiHeight : height),
        static_cast<int>(width), static_cast<int>(height));
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
}

// Copies source to destination and then runs the active steps there one after the other, each
// working on the result of the one before, so their order is part of the look. Both buffers hold
// three 16-bit samples per pixel and may be the same. Missing buffers or a zero side count as
// nothing to do and return true. False means that memory ran out; the destination may then hold a
// half-processed picture, and restoring it is up to the caller.
bool CExposureSeries::CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA d, unsigned int width, unsigned int height,
                                            unsigned short* source, unsigned short* destination, int category,
                                            float progressStart, float progressRange, float progressDivisor)
{
    MP_UI_ResetGlobalCalculationProgress();
    if (!source || !destination || width == 0 || height == 0) return true;
    const double t0 = MP_UI_GetActualTime();
    QuietKernels quiet;
    if (destination != source) std::memcpy(destination, source, static_cast<std::size_t>(width) * height * 6u);
    // The panorama mode is engine-wide state, borrowed for this run and put back just before the
    // final return. A return added in between would have to restore it too.
    const int savedPanorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(V::Get(d, V::ePANORAMA_MODE) ? 1 : 0);

    const Plan plan = planOf(d);
    auto record = std::make_unique<MP_Params>();
    rawAdjustRecord(record.get(), width, height);
    MP_Params& p = *record;
    const float s = p.previewscalingfactor;
    // Keeps the quality above 0 and at most 1: a setting of 0 becomes 0.001, and 1 stays 1.
    const float quality = std::fmin(value(d, V::eDENOISE_QUALITY) + 0.001f, 1.0f);
    Chain chain(plan, width, height, destination, record.get(), category, progressStart, progressRange,
                progressDivisor);
    // The check of the total protects the division in Chain::Run. It is 0 when just the weightless
    // luminance steps are active.
    const auto on = [&plan](int step) { return plan.active[step] && plan.total > 0.0f; };

    updateLuminance(destination, width, height);  // step 1
    if (on(2)) {
        // The exponent softens small settings: 0.5 becomes about 0.435. The square root of the
        // scale then adapts the strength to the size of the picture; at scale 1 it changes
        // nothing.
        const float noise = std::pow(value(d, V::eDENOISE_NOISE), 1.2f);
        p.p[0][0] = noise * std::sqrt(s);
        p.p[1][0] = quality;
        tail(p, 2, 3);
        // The recipe decides which kernels run and reports each with its start and share inside
        // the step. The lambda forwards them to the chain, so they divide the slice of step 2
        // between them and are skipped after a memory failure.
        MP_RunDeNoiseTwoPass(p, [&chain](const MP_RecipeCall& c) { chain.Run(c.kernel, 2, c.start, c.share); });
        chain.Done(2);
    }
    if (on(3)) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = value(d, V::eDENOISE_COLORCLOUDS);
        tail(p, 2, 3);
        chain.Run("MP_calcPixelColorClouds", 3);
        chain.Done(3);
    }
    if (on(4)) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = value(d, V::eDENOISE_BANDING);
        tail(p, 2, 3);
        chain.Run("MP_calcPixelDeNoiseBanding", 4);
        chain.Done(4);
    }
    if (on(5)) {
        p.p[0][0] = 0.1f;
        // The smoothing setting is turned into a local contrast below 0.25, the value at which the
        // clarity and microdetail settings are neutral. A setting of 0 would give 0.25, and 1
        // gives 0.0625.
        p.p[1][0] = 0.25f - 0.1875f * std::pow(value(d, V::eDENOISE_SMOOTH), 0.75f);
        tail(p, 2, 3);
        // The kernel runs twice with the same parameters, the second time on the output of the
        // first, and each run takes half of the step's progress.
        chain.Run("MP_calcPixelLocalContrast", 5, 0.0f, 0.5f);
        chain.Run("MP_calcPixelLocalContrast", 5, 0.5f, 0.5f);
        chain.Done(5);
    }
    if (on(6)) {
        p.p[0][0] = value(d, V::eDENOISE_HOTPIXEL);
        // Unlike the flat curves that tail writes, this one falls to 0 at both ends and is 1 at
        // 0.4 and 0.6. The tail is therefore called without a curve row, or it would overwrite
        // this one.
        curveRow(p, 1, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        tail(p, -1, 2);
        chain.Run("MP_calcPixelDeNoiseMedian", 6);
        chain.Done(6);
    }
    if (on(7)) {
        p.p[0][0] = value(d, V::eWHITEBALANCE_TEMPERATURE);
        tail(p, 1, 2);
        chain.Run("MP_calcPixelColorTemperature", 7);
        chain.Done(7);
    }
    if (on(8)) {
        colourRow(p, 0, value(d, V::eWHITEBALANCE_RED), value(d, V::eWHITEBALANCE_GREEN),
                  value(d, V::eWHITEBALANCE_BLUE));
        tail(p, -1, 1);
        chain.Run("MP_calcPixelWhitebalance", 8);
        chain.Done(8);
    }
    if (on(9)) {
        p.p[0][0] = clamp01(value(d, V::eCOLOR_CA_GREEN));
        p.p[1][0] = clamp01(value(d, V::eCOLOR_CA_BLUE));
        p.p[2][0] = clamp01(value(d, V::eCOLOR_CA_RED));
        p.p[3][0] = 0.0f;
        pairRow(p, 4, 0.5f, 0.5f);
        tail(p, -1, 5);
        chain.Run("MP_calcPixelChromaticZoom", 9);
        chain.Done(9);
    }
    if (on(10)) {
        p.p[0][0] = 0.4f;
        p.p[1][0] = value(d, V::eCOLOR_ABERRATION);
        tail(p, -1, 2);
        chain.Run("MP_calcPixelChromaticAberration", 10);
        chain.Done(10);
    }
    if (on(11)) {
        // Halves the distance from the neutral 0.5, so the full range 0 to 1 reaches the kernel as
        // 0.25 to 0.75; a setting of 0.9 becomes 0.7.
        p.p[0][0] = (value(d, V::eCOLORBALANCE_CR) - 0.5f) * 0.5f + 0.5f;
        p.p[1][0] = (value(d, V::eCOLORBALANCE_MG) - 0.5f) * 0.5f + 0.5f;
        p.p[2][0] = (value(d, V::eCOLORBALANCE_YB) - 0.5f) * 0.5f + 0.5f;
        tail(p, -1, 3);
        chain.Run("MP_calcPixelColorBalance", 11);
        chain.Done(11);
    }
    if (on(12)) {
        // The position in this table is the parameter row the kernel receives, white in rows 0 to
        // 3 and black in rows 4 to 7, so the order must not be changed on its own.
        const V::EValueFloat rows[8] = {V::eCOLORBALANCE_WHITE,    V::eCOLORBALANCE_WHITE_CR, V::eCOLORBALANCE_WHITE_MG,
                                        V::eCOLORBALANCE_WHITE_YB, V::eCOLORBALANCE_BLACK,    V::eCOLORBALANCE_BLACK_CR,
                                        V::eCOLORBALANCE_BLACK_MG, V::eCOLORBALANCE_BLACK_YB};
        for (int i = 0; i < 8; ++i) p.p[i][0] = value(d, rows[i]);
        tail(p, -1, 8);
        chain.Run("MP_calcPixelBWcorrection", 12);
        chain.Done(12);
    }
    if (on(13)) {
        brilliance(chain, d, p, width, height, destination);
        chain.Done(13);
    }
    if (on(14)) {
        p.p[0][0] = value(d, V::eFX_HIGHLIGHTS);
        p.p[1][0] = 1.0f;
        p.p[2][0] = 1.0f;
        tail(p, -1, 3);
        chain.Run("MP_calcPixelHighlightRecover", 14);
        chain.Done(14);
    }
    if (on(15)) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = value(d, V::eEXPOSE_CONTRAST);
        // Gamma is narrowed around 0.5 like the colour balance, 1 becoming 0.75, whereas the
        // contrast above is passed on unchanged.
        p.p[2][0] = (value(d, V::eEXPOSE_GAMMA) - 0.5f) * 0.5f + 0.5f;
        tail(p, 3, 4);
        chain.Run("MP_calcPixelBasicTools", 15);
        chain.Done(15);
    }
    if (on(16)) {
        const float dyn = value(d, V::eEXPOSE_DYN_BRIGHTNESS);
        p.p[0][0] = dyn;
        p.p[1][0] = 0.0f;
        // The opacity grows with the distance from neutral: 0.5 gives 0, 0.75 gives 50, and 0 or 1
        // gives 100. This is why the step writes its layer row itself instead of using tail, which
        // would set full opacity.
        layerRow(p, 2, 200.0f * std::fabs(dyn - 0.5f));
        clearedRow(p, 3);
        chain.Run("MP_calcPixelDynamicLuminance", 16);
        chain.Done(16);
    }
    if (on(17)) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = 0.0f;
        p.p[2][0] = value(d, V::eEXPOSE_LIGHTS);
        p.p[3][0] = value(d, V::eEXPOSE_SHADOWS);
        tail(p, -1, 4);
        chain.Run("MP_calcPixelLightShadow", 17);
        chain.Done(17);
    }
    if (on(18)) {
        p.p[0][0] = value(d, V::eEXPOSE_BLACKPOINT);
        p.p[1][0] = value(d, V::eEXPOSE_WHITEPOINT);
        tail(p, -1, 2);
        chain.Run("MP_calcPixelmanualbwpoint", 18);
        chain.Done(18);
    }
    // The steps up to here may have changed brightness and colour, so weights measured from the
    // picture at step 1 may no longer match it.
    updateLuminance(destination, width, height);  // step 19
    if (on(20)) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = localContrastStrength(value(d, V::eDETAIL_CLARITY));
        tonalCurve(p, 2, value(d, V::eDETAIL_CLARITY_SHADOWS), value(d, V::eDETAIL_CLARITY_MIDTONES),
                   value(d, V::eDETAIL_CLARITY_LIGHTS));
        tail(p, -1, 3);
        chain.Run("MP_calcPixelLocalContrast", 20);
        chain.Done(20);
    }
    if (on(21)) {
        p.p[0][0] = 0.1f;
        p.p[1][0] = localContrastStrength(value(d, V::eDETAIL_MICRODETAIL));
        tonalCurve(p, 2, value(d, V::eDETAIL_MICRODETAIL_SHADOWS), value(d, V::eDETAIL_MICRODETAIL_MIDTONES),
                   value(d, V::eDETAIL_MICRODETAIL_LIGHTS));
        tail(p, -1, 3);
        chain.Run("MP_calcPixelLocalContrast", 21);
        chain.Done(21);
    }
    if (on(22)) {
        p.p[0][0] = value(d, V::eCOLOR_DYNAMIC);
        tail(p, 1, 2);
        chain.Run("MP_calcPixelColorVibrance", 22);
        chain.Done(22);
    }
    if (on(23)) {
        p.p[0][0] = value(d, V::eCOLOR_INTENSITY);
        tail(p, 1, 2);
        chain.Run("MP_calcPixelColorIntensity", 23);
        chain.Done(23);
    }
    if (on(24)) {
        const V::EValueFloat rows[8] = {V::ePALETTE_RED,  V::ePALETTE_ORANGE, V::ePALETTE_YELLOW, V::ePALETTE_GREEN,
                                        V::ePALETTE_CYAN, V::ePALETTE_BLUE,   V::ePALETTE_PURPLE, V::ePALETTE_MAGENTA};
        for (int i = 0; i < 8; ++i) p.p[i][0] = value(d, rows[i]);
        tail(p, -1, 8);
        chain.Run("MP_calcPixelColorPalette", 24);
        chain.Done(24);
    }
    if (on(25)) {
        p.p[0][0] = value(d, V::eCOLOR_LIGHTS);
        p.p[1][0] = value(d, V::eCOLOR_SHADOWS);
        tail(p, -1, 2);
        chain.Run("MP_calcPixelColorLightShadow", 25);
        chain.Done(25);
    }
    if (on(26)) {
        // Maps the setting to -1 to 1 and bends it with the sign kept aside, because a fractional
        // power of a negative number is not a number. A setting of 0.75 gives 0.5, then about
        // 0.354, and ends at about 0.624; the extremes 0 and 1 end at 0.15 and 0.85.
        const float v = 2.0f * (value(d, V::eDISTORTION_VIGNETTE) - 0.5f);
        p.p[0][0] = std::copysign(std::pow(std::fabs(v), 1.5f), v) * 0.5f * 0.7f + 0.5f;
        p.p[1][0] = 0.0f;
        p.p[2][0] = 1.0f;
        pairRow(p, 3, 0.5f, 0.5f);
        colourRow(p, 4, 1.0f, 1.0f, 1.0f);
        tail(p, -1, 5);
        chain.Run("MP_calcPixelVignette", 26);
        chain.Done(26);
    }
    if (on(27)) {
        geometryRows(p, d);
        chain.Run("MP_calcPixelRAWGeometry", 27);
        chain.Done(27);
    }
    if (on(28)) {
        p.p[0][0] = value(d, V::eFX_FOG);
        tail(p, -1, 1);
        chain.Run("MP_calcPixelReduceFog", 28);
        chain.Done(28);
    }
    if (on(29)) {
        // The strength is passed as the height of a flat curve in row 0, not as a single value,
        // and the tone colour follows in row 1.
        flatCurve(p, 0, value(d, V::eFX_SEPIA));
        colourRow(p, 1, 237.0f / 255.0f, 192.0f / 255.0f, 120.0f / 255.0f);
        tail(p, -1, 2);
        chain.Run("MP_calcPixelSepia", 29);
        chain.Done(29);
    }
    if (on(30)) {
        p.p[0][0] = value(d, V::eFX_GRAIN);
        p.p[1][0] = 0.0f;
        tail(p, 2, 3);
        chain.Run("MP_calcPixelAddGrain", 30, 0.0f, 0.5f);
        chain.Done(30);
    }
    // Graduated filters from the top, bottom, left and right edges.
    const struct {
        V::EValueFloat v;
        float line[4];
    } filters[4] = {{V::eFX_ND_TOP, {0.25f, 1.0f, 0.75f, 1.0f}},
                    {V::eFX_ND_BOTTOM, {0.25f, 0.0f, 0.75f, 0.0f}},
                    {V::eFX_ND_LEFT, {1.0f, 0.25f, 1.0f, 0.75f}},
                    {V::eFX_ND_RIGHT, {0.0f, 0.25f, 0.0f, 0.75f}}};
    // Entry i of the table belongs to step 31 + i of the plan. Reordering the table alone would
    // test one edge's switch and then apply another edge's value.
    for (int i = 0; i < 4; ++i) {
        if (!on(31 + i)) continue;
        p.p[0][0] = value(d, filters[i].v);
        p.p[1][0] = 0.0f;
        for (int k = 0; k < 4; ++k) p.p[2][k] = filters[i].line[k];
        tail(p, -1, 3);
        chain.Run("MP_calcPixelTiltGamma", 31 + i);
        chain.Done(31 + i);
    }
    updateLuminance(destination, width, height);  // step 35
    if (on(36)) {
        p.p[0][0] = std::sqrt(s) * value(d, V::eDENOISE_SHARPEN);
        p.p[1][0] = quality;
        tail(p, 2, 3);
        chain.Run("MP_calcPixelHDLumSharpen", 36);
        chain.Done(36);
    }

    MP_UI_SetGlobalCalculationProgress(1.0f);
    // Silent when called from CalcRAWAdjust, whose own QuietKernels has already cleared the flag
    // that is saved here.
    if (quiet.Saved()) std::printf("CalcRAWAdjustOnBuffer: %f ms\n", MP_UI_CalcTimeDifference(t0));
    MP_UI_SetPanoramaMode(savedPanorama);
    return chain.Completed();
}

// Develops all exposures of the series, or leaves them as they were. It copies the buffers, runs
// the chain on each exposure that is not synthetic and renews its preview, corrects masks and
// weight maps, and at last rebuilds the synthetic exposures from the master. A failure in any of
// these stages skips the rest, puts the copies back, posts the memory message and returns false.
bool CExposureSeries::CalcRAWAdjust(MP_RAWADJUST_DATA d)
{
    const bool distortion = IsRAWAdjustDistortionActive(d);
    // With distortion the pictures fill the progress up to 0.7, the painter's masks go on to 0.9
    // and the weight maps to 1.0. Without it the last two have nothing to do and the pictures take
    // the whole range.
    const float share = distortion ? 0.7f : 1.0f;
    QuietKernels quiet;
    int count = 0;
    for (const CExposure* e : m_vExposures) count += e->m_bSynthetic ? 0 : 1;
    // Keeps the progress divisions valid for a series that is empty or holds only synthetic
    // exposures.
    if (count == 0) count = 1;
    const float n = static_cast<float>(count);
    const float W = static_cast<float>(m_uiWidth), H = static_cast<float>(m_uiHeight);

    // A copy of everything the run changes, taken before anything is touched: a run that cannot have
    // them changes nothing, and a step that runs out of memory puts everything back.
    struct SKept {
        // The target is borrowed and the copy owned. Restoring writes to the remembered address,
        // so the buffers must not be reallocated or freed while the run lasts.
        void* target;
        std::unique_ptr<unsigned char[]> copy;
        std::size_t bytes;
    };
    std::vector<SKept> kept;
    bool copied = true;
    // Remembers one buffer. A null or empty buffer is skipped and does not count as a failure;
    // after the first failed allocation further calls do nothing. The copies add up: an exposure
    // of 6000 x 4000 needs 144 million bytes for its picture alone. Growing the list can throw,
    // which the surrounding try turns into the same failure.
    const auto keep = [&](void* target, std::size_t bytes) {
        if (!copied || !target || bytes == 0) return;
        std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[bytes]);
        if (!copy) {
            copied = false;
            return;
        }
        std::memcpy(copy.get(), target, bytes);
        kept.push_back({target, std::move(copy), bytes});
    };
    try {
        for (CExposure* e : m_vExposures) {
            const std::size_t full = std::size_t(e->m_uiWidth) * e->m_uiHeight;
            const std::size_t preview = std::size_t(e->m_uiPreviewWidth) * e->m_uiPreviewHeight;
            keep(e->m_pusBuffer, full * 6);
            keep(e->m_pusPreviewBuffer, preview * 6);
            // Weight maps, and further down the painter's masks, change only when the geometry is
            // active, so their copies are spared otherwise.
            if (distortion) {
                keep(e->m_psManualWeight, full * 2);
                keep(e->m_psManualWeightPreview, preview * 2);
            }
        }
        if (distortion) {
            // The structure is a copy, but its pointers lead to the painter's own buffers, which
            // are the ones saved and later corrected. Masks take 2 bytes per pixel and composite
            // images 6.
            const SSePa_Data painter = ISelectivePainter::Get().GetData();
            const std::size_t masks = painter.iMaskWidth > 0 && painter.iMaskHeight > 0
                                          ? std::size_t(painter.iMaskWidth) * std::size_t(painter.iMaskHeight)
                                          : 0;
            for (int i = 0; i < SSePa_Data::kStandardMasks; ++i) keep(painter.apusMask[i], masks * 2);
            for (int i = 0; i < SSePa_Data::kCompositeMasks; ++i) {
                keep(painter.apusCompositeMask[i], masks * 2);
                keep(painter.apusCompositeImage[i], masks * 6);
            }
        }
    } catch (const std::bad_alloc&) {
        copied = false;
    }
    // Nothing has been changed yet, so there is nothing to put back.
    if (!copied) {
        SeriesShared::postOutOfMemory(kCategory);
        return false;
    }

    bool completed = true;
    int k = 0;
    for (CExposure* e : m_vExposures) {
        // Synthetic exposures are left out because they are derived anew from the developed master
        // at the end. After a failure the remaining exposures are passed over.
        if (e->m_bSynthetic || !completed) continue;
        ++k;
        const double t0 = MP_UI_GetActualTime();
        const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung") +
                              QString::asprintf(" %d/%d", k, count);
        CProgress::SetTitle(title);
        if (e->m_pusBuffer) {
            // The divisor is the reciprocal of the range, so both formulas in Chain::Run use the
            // same slice. For the second of four pictures with distortion, start and range are
            // 0.175 and the divisor is about 5.714.
            completed = CalcRAWAdjustOnBuffer(d, m_uiWidth, m_uiHeight, e->m_pusBuffer, e->m_pusBuffer, kCategory,
                                              static_cast<float>(k - 1) / n * share, share / n, n / share);
            if (completed && e->m_pusPreviewBuffer) {
                // The preview is scaled down from the developed full picture instead of being
                // developed itself, so the two show the same result.
                const float pw = static_cast<float>(e->m_uiPreviewWidth);
                completed = MP_MT_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, pw,
                                                     static_cast<float>(e->m_uiPreviewHeight), pw, W, H, 0.0f, 0.0f, W,
                                                     H) == MP_SUCCESS;
            }
        }
        CProgress::SetTitle(title);
        CProgress::AddMessage(kCategory, static_cast<float>(k) / n * share);
        std::printf("RAW-Adjust %d/%d: %f ms\n", k, count, MP_UI_CalcTimeDifference(t0));
    }
    double t0 = MP_UI_GetActualTime();
    if (completed) completed = CalcRAWAdjustSelectivePainterMasks(d);
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", MP_UI_CalcTimeDifference(t0));
    t0 = MP_UI_GetActualTime();
    if (completed) completed = CalcRAWAdjustManualWeightmaps(d);
    std::printf("%11.4f ms - CalcRAWAdjustManualWeightmaps \r\n", MP_UI_CalcTimeDifference(t0));
    std::fflush(stdout);
    // This has to come after the loop above, since the master's picture must already be developed.
    // Without a master the synthetic exposures stay as they are, and a synthetic master is not
    // rebuilt from itself.
    if (completed && m_pMaster)
        for (CExposure* e : m_vExposures)
            if (e->m_bSynthetic && e != m_pMaster && !e->Synthetic(m_pMaster, e->m_fExposureValue)) completed = false;
    if (!completed) {
        for (const SKept& c : kept) std::memcpy(c.target, c.copy.get(), c.bytes);
        SeriesShared::postOutOfMemory(kCategory);
    }
    return completed;
}

// Bends the painter's masks like the pictures so that they still cover the same parts of the
// scene. One RGB scratch buffer serves all the masks in turn. On failure the masks already done
// stay bent, which is why CalcRAWAdjust saves them beforehand.
bool CExposureSeries::CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA d)
{
    QuietKernels quiet;
    if (!IsRAWAdjustDistortionActive(d)) return true;
    const SSePa_Data painter = ISelectivePainter::Get().GetData();
    const int w = painter.iMaskWidth, h = painter.iMaskHeight;
    if (w <= 0 || h <= 0) return true;  // no masks
    std::unique_ptr<unsigned short[]> scratch(new (std::nothrow) unsigned short[static_cast<std::size_t>(w) * h * 3u]);
    if (!scratch) return false;
    bool done = true;
    for (int i = 0; i < SSePa_Data::kStandardMasks && done; ++i) {
        done = CalcRAWAdjustDistortionOnMask(d, w, h, painter.apusMask[i], scratch.get(), 1);
        // The step is sized so that twelve masks lead from 0.7 to 0.8; the composite masks below
        // add 0.025 each, four of them reaching 0.9.
        CProgress::AddMessage(kCategory, 0.7f + static_cast<float>(i + 1) * 0.1f / 12.0f);
    }
    for (int i = 0; i < SSePa_Data::kCompositeMasks && done; ++i) {
        // The composite image is already RGB and is corrected in place. It is passed as its own
        // scratch buffer merely to satisfy the null check, so a missing image is skipped as done.
        done = CalcRAWAdjustDistortionOnMask(d, w, h, painter.apusCompositeMask[i], scratch.get(), 1) &&
               CalcRAWAdjustDistortionOnMask(d, w, h, painter.apusCompositeImage[i], painter.apusCompositeImage[i], 3);
        CProgress::AddMessage(kCategory, 0.8f + static_cast<float>(i + 1) * 0.025f);
    }
    CProgress::AddMessage(kCategory, 0.9f);
    return done;
}

// Runs the geometry kernel alone on an RGB picture, with a fresh record so that nothing left from
// other steps gets in. Category -1 and a progress span of 0 replace the values a chain step would
// pass, and the callers report the progress themselves.
bool CExposureSeries::runRAWGeometry(MP_RAWADJUST_DATA d, int width, int height, unsigned short* rgb) const
{
    auto record = std::unique_ptr<MP_Params>(new (std::nothrow) MP_Params);
    if (!record) return false;
    rawAdjustRecord(record.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
    geometryRows(*record, d);
    return s_pfnRAWAdjustKernel("MP_calcPixelRAWGeometry", static_cast<unsigned>(width), static_cast<unsigned>(height),
                                rgb, record.get(), -1, 0.0f, 0.0f) != MP_OUTOFMEMORY;
}

bool CExposureSeries::CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA d, int width, int height, unsigned short* buffer,
                                                    unsigned short* scratch, int channels)
{
    if (!buffer || !scratch || width <= 0 || height <= 0) return true;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (channels != 1) return runRAWGeometry(d, width, height, buffer);  // an RGB image is corrected where it lies
    // The kernel works on RGB, so the mask value is put into all three channels and read back from
    // the first. The mask itself is written only after the kernel has succeeded; a failure leaves
    // it unchanged.
    for (std::size_t i = 0; i < pixels; ++i) scratch[3 * i] = scratch[3 * i + 1] = scratch[3 * i + 2] = buffer[i];
    if (!runRAWGeometry(d, width, height, scratch)) return false;
    for (std::size_t i = 0; i < pixels; ++i) buffer[i] = scratch[3 * i];
    return true;
}

// Every map is taken to have the full size of the series, and the single scratch buffer is sized
// for that. Synthetic exposures are included here, since their maps must follow the geometry as
// well.
bool CExposureSeries::CalcRAWAdjustManualWeightmaps(MP_RAWADJUST_DATA d)
{
    QuietKernels quiet;
    if (!IsRAWAdjustDistortionActive(d)) return true;
    if (m_uiWidth == kUnknownSize || m_uiHeight == kUnknownSize || m_uiWidth == 0 || m_uiHeight == 0) return true;
    const int W = static_cast<int>(m_uiWidth), H = static_cast<int>(m_uiHeight);
    std::unique_ptr<unsigned short[]> scratch(new (std::nothrow) unsigned short[static_cast<std::size_t>(W) * H * 3u]);
    if (!scratch) return false;
    const int n = m_vExposures.size();
    for (int i = 0; i < n; ++i) {
        CExposure* e = m_vExposures[i];
        if (e->m_psManualWeight) {
            if (!CalcRAWAdjustDistortionOnManualWeightmap(d, W, H, e->m_psManualWeight, scratch.get())) return false;
            // The preview map is derived again from the corrected map, so it needs no geometry run
            // of its own.
            if (e->m_psManualWeightPreview) {
                const float pw = static_cast<float>(e->m_uiPreviewWidth);
                MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(e->m_psManualWeight, e->m_psManualWeightPreview, pw,
                                                                 static_cast<float>(e->m_uiPreviewHeight), pw,
                                                                 static_cast<float>(W), static_cast<float>(H), 0.0f,
                                                                 0.0f, static_cast<float>(W), static_cast<float>(H));
            }
        }
        CProgress::AddMessage(kCategory, 0.9f + 0.1f * static_cast<float>(i + 1) / static_cast<float>(n));
    }
    CProgress::AddMessage(kCategory, 1.0f);
    return true;
}

bool CExposureSeries::CalcRAWAdjustDistortionOnManualWeightmap(MP_RAWADJUST_DATA d, int width, int height, short* map,
                                                               unsigned short* scratch)
{
    if (!map || !scratch || width <= 0 || height <= 0) return true;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    bool empty = true;
    for (std::size_t i = 0; i < pixels; ++i) {
        // Offset 0 is the unsigned middle 32768, so the map resamples as a picture.
        const auto u = static_cast<unsigned short>(static_cast<int>(map[i]) + 32768);
        scratch[3 * i] = scratch[3 * i + 1] = scratch[3 * i + 2] = u;
        // Stays true only if each value of the map is 0, which is known only after the whole map
        // has been read. The scratch buffer is then filled for nothing, but the kernel run is
        // saved.
        empty = empty && map[i] == 0;
    }
    if (empty) return true;  // an untouched map stays untouched
    if (!runRAWGeometry(d, width, height, scratch)) return false;
    // Undoes the shift made before the kernel: -100 was stored as 32668 and comes back as -100.
    // The sample range 0 to 65535 returns as -32768 to 32767, so the cast to short loses nothing.
    for (std::size_t i = 0; i < pixels; ++i) map[i] = static_cast<short>(static_cast<int>(scratch[3 * i]) - 32768);
    return true;
}
