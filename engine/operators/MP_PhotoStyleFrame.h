#pragma once
// The chain runner of the photo styles and the polarising filter: a fixed list of other operators'
// drivers, each given preset rows derived from the caller's few sliders, run on a private work
// picture that is then laid over the source through the caller's layer row and selective geometry.
// Internal to MP_PhotoStyles.cpp and MP_Polfilter.cpp (and their suites, which replace the drivers).
#include "MP_KernelTable.h"
#include "MP_Params.h"

// The drivers a chain can call; MP_PhotoStyleDriverName gives each one's kernel name.
enum class MP_StyleDriver : unsigned char {
    CenterLight,
    BasicTools,
    Focus,
    GammaColor,
    GradationLagrange,
    DynamicLuminance,
    AddGrain,
    ColorIntensity,
    LocalContrast,
    WeighedBW,
    ColorTint,
    BleachBypass,
    Enhance,
    Sharpen,
    DeNoiseAverage,
    ChromaticMove,
    LightShadow,
    ColorGradation,
    SoftBorderlight,
    ImageSmooth,
    SoftRGBContrast,
    ColorMix,
    Sepia,
    IndianSummerMap,  // the colour stage of "Indian Summer": rows 0, 1, 2 carry its A, B and C
    ImageBloom,
    ColorFilter,
    SoftContrast,
    ColorLightShadow,
    automaticbwpoint,
    Count
};
inline constexpr int MP_STYLE_DRIVER_COUNT = static_cast<int>(MP_StyleDriver::Count);

// "MP_calcPixel" and the operator's name; "MP_TaskMap_calcPixelStyleIndianSummer" for the colour stage.
const char* MP_PhotoStyleDriverName(MP_StyleDriver driver);

// The drivers the chains call, indexed by MP_StyleDriver. A suite may put a table of its own in
// place (spies) and must put the old one back; null restores the engine's drivers. Set only while
// no chain runs. Returns the previous table.
const MP_KernelDriver* MP_SetPhotoStyleDrivers(const MP_KernelDriver* drivers);

// One term of a preset value: factor times the caller's p[row][element]; row -1 is no term.
struct MP_StyleTerm {
    signed char row = -1;
    signed char element = 0;
    float factor = 0.0f;
};
// constant + the sum of the terms, computed from the caller's record (never from the copy, which
// earlier steps overwrite).
struct MP_StyleValue {
    float constant = 0.0f;
    MP_StyleTerm terms[3] = {};
};
constexpr MP_StyleValue MP_Fixed(float c) { return {c, {}}; }
// c + factor p[row][0].
constexpr MP_StyleValue MP_Slider(float c, int row, float factor)
{
    return {c, {{static_cast<signed char>(row), 0, factor}}};
}
// The caller's p[row][element] itself (a position or colour passed on).
constexpr MP_StyleValue MP_Copy(int row, int element)
{
    return {0.0f, {{static_cast<signed char>(row), static_cast<signed char>(element), 1.0f}}};
}

// One value written into the chained operator's p[row][element]; row -1 ends the list.
struct MP_StyleSet {
    signed char row = -1;
    signed char element = 0;
    MP_StyleValue value{};
};
// A six-point curve written into a spline row: x at 0, 0.2 .. 1 in the even elements, y in the odd.
struct MP_StyleCurve {
    signed char row = -1;
    MP_StyleValue y[6] = {};
};
constexpr MP_StyleCurve MP_FixedCurve(int row, float y0, float y1, float y2, float y3, float y4, float y5)
{
    return {static_cast<signed char>(row),
            {MP_Fixed(y0), MP_Fixed(y1), MP_Fixed(y2), MP_Fixed(y3), MP_Fixed(y4), MP_Fixed(y5)}};
}

// One step. Before the call, in the copy of the caller's record: the sets and curves are written,
// the chained operator's layer row becomes (layerType, opacity) and all its geometry row 0; with a
// window W > 0 the half-widths lx are refilled for radius min(500, trunc(W previewscalingfactor
// unit_kernel_multiplier)) (a larger radius would leave the table empty); with measureBlackWhite
// lummin and lummax become the smallest and largest luminance of the work picture. A later step
// (not the first, which fills the work picture) with onlyAboveRow >= 0 runs only when the caller's
// p[onlyAboveRow][0] exceeds 0.001; skipped or not, it takes its share of the progress range.
struct MP_StyleStep {
    MP_StyleDriver driver{};
    MP_StyleSet sets[6] = {};
    MP_StyleCurve curves[3] = {};
    MP_StyleValue layerType = MP_Fixed(0.0f);
    MP_StyleValue opacity = MP_Fixed(100.0f);
    float window = 0.0f;
    signed char onlyAboveRow = -1;
    bool measureBlackWhite = false;
};

// Runs steps[0 .. count) and composes. The first step reads the source at srcBpp into the work
// picture, every later one works in place on the work picture at dstBpp. Progress: step i reports in [start + i d / count, start +
// (i + 1) d / count] of the caller's range [start, start + d]; the range is left at start + d with span
// d / count. Then, unless a cancel was requested, the work picture is composed with the source through
// the row's layer and geometry rows (MP_CompositeLayer: an exact copy for a normal layer at 100 % without
// geometry). Source and destination may be the same buffer; the caller's record is only read, but for
// its geometry row, which the composite prepares.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (arguments); MP_OUTOFMEMORY (work picture or copy);
// otherwise the first status other than MP_SUCCESS of a step (MP_CANCELLED among them) or of the
// composite. Whatever goes wrong before the composite leaves the destination unwritten.
int MP_RunPhotoStyle(const MP_KernelEntry& row, const MP_StyleStep* steps, int count, int width, int height,
                     unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params);
template <int N>
int MP_RunPhotoStyle(const MP_KernelEntry& row, const MP_StyleStep (&steps)[N], int width, int height,
                     unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    return MP_RunPhotoStyle(row, steps, N, width, height, src, dst, srcBpp, dstBpp, params);
}
