/*
 * Turns slider positions into chains of image operators, one chain per photo style. Each style is
 * a constexpr table of steps, and a step names an operator and gives formulas for that operator's
 * parameter rows, masks, opacity and window. Small helpers build these formulas from the style's
 * own sliders, so the tables are complete at compile time and keep no state between calls. At run
 * time the function made by MP_STYLE_DRIVER passes its table, the step count and the caller's
 * arguments to MP_RunPhotoStyle. The header lists the same numbers for callers, so a changed
 * coefficient has to be changed there as well.
 */
#include "MP_PhotoStyles.h"

#include <array>
#include <iterator>

#include "MP_KernelTable.h"
#include "MP_PhotoStyleFrame.h"

namespace {

using D = MP_StyleDriver;

// A value is a constant plus a sum of factor times slider, so a table can hold it before any
// slider is known. S(0.5f, 0, -0.05f) with slider 0 at 0.6 becomes 0.5 - 0.03 = 0.47. In a step's
// sets the first two numbers name the operator's row and element, while the row inside S or C is
// the style's own; the two numberings are independent.
constexpr MP_StyleValue F(float c) { return MP_Fixed(c); }
constexpr MP_StyleValue S(float c, int row, float factor) { return MP_Slider(c, row, factor); }
constexpr MP_StyleValue C(int row, int element = 0) { return MP_Copy(row, element); }
// 100 % times the slider of row: the opacity of a step that fades with the style's intensity.
constexpr MP_StyleValue percentOf(int row) { return MP_Slider(0.0f, row, 100.0f); }

// Six values at the inputs 0, 0.2, 0.4, 0.6, 0.8 and 1. The row argument is where the called
// operator takes its curve, which is why the same hump appears with row 2 in one step and row 3 in
// another. The hump is 0 at both ends, so pure black and pure white get no weight.
constexpr MP_StyleCurve hump(int row) { return MP_FixedCurve(row, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f); }
constexpr MP_StyleCurve flat(int row) { return MP_FixedCurve(row, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f); }
constexpr MP_StyleCurve bloomCurve(int row) { return MP_FixedCurve(row, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f); }
// A tone curve through (0, 0), (0.2, y1) .. (0.8, y4), (1, 1).
constexpr MP_StyleCurve toneCurve(int row, MP_StyleValue y1, MP_StyleValue y2, MP_StyleValue y3, MP_StyleValue y4)
{
    // The cast is required: narrowing an int parameter to signed char inside braces does not
    // compile. Both end points are fixed, so only the four inner points can follow a slider.
    return {static_cast<signed char>(row), {F(0.0f), y1, y2, y3, y4, F(1.0f)}};
}
// A tone curve whose inner points move by k1 .. k4 times slider row: 0.2 + k1 p, 0.4 + k2 p, ...
constexpr MP_StyleCurve movedCurve(int row, int slider, float k1, float k2, float k3, float k4)
{
    return toneCurve(row, S(0.2f, slider, k1), S(0.4f, slider, k2), S(0.6f, slider, k3), S(0.8f, slider, k4));
}

// Steps every style ends with: the brightness of row b and the grain of row k.
constexpr MP_StyleStep brightness(int b) { return {.driver = D::DynamicLuminance, .sets = {{0, 0, C(b)}, {1, 0, F(0.0f)}}}; }
// The 0.1 is constant; only the amount in row 0 follows the slider. Where this step stands last,
// no later step smooths or recolours the grain.
constexpr MP_StyleStep grain(int k) { return {.driver = D::AddGrain, .sets = {{0, 0, C(k)}, {1, 0, F(0.1f)}}, .curves = {hump(2)}}; }

// Local contrast with "Radius" r, "Stärke" s and mask; window 500 r when refill.
constexpr MP_StyleStep localContrast(float r, MP_StyleValue s, MP_StyleCurve mask, bool refill)
{
    // The window follows from the radius, so the two cannot drift apart: r = 0.1 gives 50 and r =
    // 0.3 gives 150. Steps that write .window by hand keep the same ratio, such as 0.05 with 25 in
    // Indian Summer. With refill false the window is 0.
    return {.driver = D::LocalContrast, .sets = {{0, 0, F(r)}, {1, 0, s}}, .curves = {mask}, .window = refill ? 500.0f * r : 0.0f};
}

// Lomo: I 0, B 1, K 2, centre 3.
constexpr MP_StyleStep kLomo[] = {
    {.driver = D::CenterLight, .sets = {{0, 0, S(0.5f, 0, 0.15f)}, {1, 0, S(0.5f, 0, -0.5f)}, {2, 0, F(1.0f)}, {3, 0, C(3, 0)}, {3, 1, C(3, 1)}}},
    {.driver = D::BasicTools, .sets = {{0, 0, S(0.5f, 0, -0.05f)}, {1, 0, S(0.5f, 0, 0.25f)}, {2, 0, F(0.5f)}}, .curves = {hump(3)}},
    {.driver = D::Focus, .sets = {{0, 0, F(0.2f)}, {1, 0, F(0.7f)}, {2, 0, C(3, 0)}, {2, 1, C(3, 1)}}, .layerType = F(6.0f), .opacity = percentOf(0)},
    {.driver = D::GammaColor, .sets = {{0, 0, S(0.5f, 0, 0.15f)}, {1, 0, S(0.5f, 0, 0.1f)}, {2, 0, S(0.5f, 0, -0.075f)}}},
    {.driver = D::GradationLagrange, .curves = {movedCurve(0, 0, 0.04f, 0.03f, 0.0f, 0.0f)}},
    brightness(1),
    grain(2),
};

// Low-Key and High-Key: I 0, D 1, F 2, S 3 (High-Key P 4); mask of the middle ladder and tone curve.
constexpr std::array<MP_StyleStep, 11> keySteps(MP_StyleCurve mask, MP_StyleCurve tone)
{
    // Contrast is raised at three growing radii, 0.1, 0.2 and 0.3, and the same tone curve follows
    // each one, so its effect compounds: each pass bends what the pass before it produced. Slider
    // 3 lowers the strength of the first and last contrast steps from 0.25 to 0.05, while slider 1
    // raises the ladder from 0.25 to 0.75. The tint has to stay the last element, because Low-Key
    // drops it by passing a smaller count. A std::array is used since a function cannot return a
    // plain array.
    return {{
        {.driver = D::ColorIntensity, .sets = {{0, 0, S(0.0f, 2, 0.5f)}}, .curves = {flat(1)}},
        localContrast(0.05f, S(0.25f, 3, -0.2f), flat(2), true),
        localContrast(0.1f, S(0.25f, 1, 0.5f), mask, true),
        {.driver = D::GradationLagrange, .curves = {tone}},
        localContrast(0.2f, S(0.25f, 1, 0.5f), mask, true),
        {.driver = D::GradationLagrange, .curves = {tone}},
        localContrast(0.3f, S(0.25f, 1, 0.5f), mask, true),
        {.driver = D::GradationLagrange, .curves = {tone}},
        localContrast(0.1f, S(0.25f, 3, -0.2f), flat(2), true),
        {.driver = D::WeighedBW, .sets = {{0, 0, F(0.0f)}}},
        {.driver = D::ColorTint, .sets = {{0, 0, S(0.0f, 4, 0.5f)}}, .curves = {flat(1)}},
    }};
}
// The mask is strongest at 0.2, so the ladder works mainly on dark tones. At full intensity the
// inner points fall to 0.07, 0.18, 0.36 and 0.72, still in rising order.
constexpr std::array<MP_StyleStep, 11> kLowKey =
    keySteps(MP_FixedCurve(2, 0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f), movedCurve(0, 0, -0.13f, -0.22f, -0.24f, -0.08f));
constexpr std::array<MP_StyleStep, 11> kHighKey =
    keySteps(MP_FixedCurve(2, 0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f), movedCurve(0, 0, 0.08f, 0.24f, 0.22f, 0.13f));
// The skipped tint reads slider row 4, which for Low-Key is already the style's layer row. This
// count is written by hand, so a step added to keySteps before the tint has to raise it too.
constexpr int kLowKeySteps = 10;  // Low-Key leaves out the bleaching

// Dragan: I 0, B 1, T 2, F 3.
constexpr MP_StyleStep kDragan[] = {
    {.driver = D::BleachBypass, .sets = {{0, 0, S(0.0f, 0, 0.3f)}, {1, 0, S(1.0f, 3, -1.0f)}}, .curves = {hump(2)}},
    localContrast(0.1f, S(0.25f, 0, -0.125f), flat(2), true),
    {.driver = D::Enhance, .sets = {{0, 0, F(0.1f)}, {1, 0, {0.0f, {{0, 0, 0.1f}, {2, 0, 0.5f}}}}, {2, 0, C(0)}}, .curves = {flat(3)}, .window = 50.0f},
    localContrast(0.3f, S(0.25f, 0, 0.5f), hump(2), true),
    localContrast(1.0f, S(0.25f, 0, 0.5f), hump(2), true),
    {.driver = D::Sharpen, .sets = {{0, 0, C(0)}}, .curves = {flat(1)}},
    {.driver = D::DeNoiseAverage, .sets = {{0, 0, C(0)}}, .curves = {flat(1)}},
    {.driver = D::Sharpen, .sets = {{0, 0, C(0)}}, .curves = {flat(1)}},
    brightness(1),
};

// Holga: I 0, B 1, K 2, centre 3.
constexpr MP_StyleStep kHolga[] = {
    {.driver = D::ChromaticMove, .sets = {{0, 0, F(1.0f)}, {1, 0, F(1.0f)}, {2, 0, F(0.0f)}, {3, 0, F(0.0f)}, {4, 0, C(3, 0)}, {4, 1, C(3, 1)}}, .layerType = F(1.0f), .opacity = percentOf(0)},
    {.driver = D::Focus, .sets = {{0, 0, F(0.16f)}, {1, 0, F(0.7f)}, {2, 0, C(3, 0)}, {2, 1, C(3, 1)}}, .layerType = F(6.0f), .opacity = percentOf(0)},
    {.driver = D::LightShadow, .sets = {{0, 0, F(1.0f)}, {1, 0, F(0.0f)}, {2, 0, S(0.5f, 0, -0.3f)}, {3, 0, S(0.5f, 0, 0.25f)}}},
    {.driver = D::CenterLight, .sets = {{0, 0, S(0.5f, 0, 0.25f)}, {1, 0, S(0.5f, 0, -0.4f)}, {2, 0, F(1.0f)}, {3, 0, C(3, 0)}, {3, 1, C(3, 1)}}},
    brightness(1),
    grain(2),
};

// Cross: R 0, Gr 1, Bl 2, H 3, K 4, V 5. The curve of the channel of row own: the point at x moves by
// k s, s = own - (o1 + o2) / 4 - 1/4 (the shift of the sliders from their middle).
constexpr MP_StyleValue crossPoint(float x, float k, int own, int o1, int o2)
{
    // Expands x + k s into one constant and three slider terms, the form a style value can hold.
    // For x = 0.2, k = 0.195 the constant is 0.15125. With all sliders at 0.5 the terms add 0.0975
    // - 0.04875, which returns exactly to 0.2; with the own slider at 1 the point moves to 0.2975.
    return {x - 0.25f * k, {{static_cast<signed char>(own), 0, k}, {static_cast<signed char>(o1), 0, -0.25f * k},
                            {static_cast<signed char>(o2), 0, -0.25f * k}}};
}
constexpr MP_StyleCurve crossCurve(int own, int o1, int o2)
{
    // The factors are mirrored about the middle, so a positive shift lifts the dark points and
    // lowers the bright ones. A shift of 0.4 gives 0.278, 0.438, 0.562 and 0.722.
    return toneCurve(own, crossPoint(0.2f, 0.195f, own, o1, o2), crossPoint(0.4f, 0.095f, own, o1, o2),
                     crossPoint(0.6f, -0.095f, own, o1, o2), crossPoint(0.8f, -0.195f, own, o1, o2));
}
// Each channel's curve goes to the row with its own slider number, 0 to 2. The border light comes
// after the grain, so it also acts on the grain near the edges, and one slider feeds its four
// sides.
constexpr MP_StyleStep kCross[] = {
    {.driver = D::ColorGradation, .curves = {crossCurve(0, 1, 2), crossCurve(1, 0, 2), crossCurve(2, 0, 1)}},
    brightness(3),
    grain(4),
    {.driver = D::SoftBorderlight, .sets = {{0, 0, F(0.75f)}, {1, 0, F(0.05f)}, {2, 0, C(5)}, {3, 0, C(5)}, {4, 0, C(5)}, {5, 0, C(5)}}, .curves = {flat(6)}},
};

// Orton: I 0, B 1, K 2.
constexpr MP_StyleStep kOrton[] = {
    {.driver = D::BasicTools, .sets = {{0, 0, F(0.5f)}, {1, 0, F(0.5f)}, {2, 0, S(0.5f, 0, 0.1f)}}, .curves = {hump(3)}},
    {.driver = D::ImageSmooth, .sets = {{0, 0, F(0.2f)}, {1, 0, F(0.5f)}}, .curves = {hump(2)}, .opacity = percentOf(0)},
    localContrast(0.2f, S(0.25f, 0, 0.5f), hump(2), false),
    {.driver = D::SoftRGBContrast, .sets = {{0, 0, F(0.5f)}, {1, 0, C(0)}}, .curves = {MP_FixedCurve(2, 0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f)}},
    brightness(1),
    grain(2),
};

// Buttercream: I 0, B 1, K 2, colour 3.
constexpr MP_StyleStep kButtercream[] = {
    {.driver = D::LightShadow, .sets = {{0, 0, F(1.0f)}, {1, 0, F(0.0f)}, {2, 0, S(0.5f, 0, -0.25f)}, {3, 0, S(0.5f, 0, 0.25f)}}},
    {.driver = D::ColorMix, .sets = {{0, 0, S(0.0f, 0, 0.8f)}, {1, 2, C(3, 2)}, {1, 3, C(3, 3)}, {1, 4, C(3, 4)}}},
    {.driver = D::Sepia, .sets = {{1, 2, F(0.1f)}, {1, 3, F(0.1f)}, {1, 4, F(0.8f)}}, .curves = {MP_FixedCurve(0, 1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f)}, .opacity = percentOf(0)},
    localContrast(0.1f, S(0.25f, 0, -0.25f), hump(2), false),
    {.driver = D::BasicTools, .sets = {{0, 0, F(0.5f)}, {1, 0, F(0.5f)}, {2, 0, S(0.5f, 0, 0.25f)}}, .curves = {flat(3)}},
    brightness(1),
    grain(2),
};

// Indian Summer: I 0, B 1, S 2, K 3, E 4.
constexpr MP_StyleStep kIndianSummer[] = {
    {.driver = D::IndianSummerMap, .sets = {{0, 0, C(0)}, {1, 0, S(-0.2f, 2, 0.4f)}, {2, 0, S(-0.2f, 1, 0.4f)}}},
    {.driver = D::ImageBloom, .sets = {{0, 0, F(0.05f)}, {1, 0, S(0.0f, 4, 0.75f)}, {2, 0, F(0.348148f)}}, .curves = {bloomCurve(3)}, .window = 25.0f, .onlyAboveRow = 4},
    {.driver = D::AddGrain, .sets = {{0, 0, C(3)}, {1, 0, F(0.1f)}}, .curves = {MP_FixedCurve(2, 0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f)}, .onlyAboveRow = 3},
};

// Infrarot: I 0, B 1, K 2.
constexpr MP_StyleStep kInfrared[] = {
    localContrast(0.1f, S(0.25f, 0, -0.25f), flat(2), true),
    brightness(1),
    {.driver = D::ColorFilter, .sets = {{0, 0, F(0.0f)}, {1, 0, S(0.0f, 0, 0.5f)}, {2, 0, F(0.0f)}}},
    {.driver = D::ColorFilter, .sets = {{0, 0, F(0.291f)}, {1, 0, S(0.0f, 0, 0.95f)}, {2, 0, F(1.0f)}}},
    {.driver = D::ImageBloom, .sets = {{0, 0, F(0.1f)}, {1, 0, S(0.0f, 0, 0.3f)}, {2, 0, F(0.348148f)}}, .curves = {bloomCurve(3)}, .window = 50.0f},
    grain(2),
};

// Lith-Print: I 0, B 1, K 2, colour 3.
constexpr MP_StyleStep kLithPrint[] = {
    {.driver = D::GradationLagrange, .curves = {movedCurve(0, 0, -0.18f, -0.12f, 0.05f, 0.1f)}},
    localContrast(0.1f, S(0.25f, 0, -0.25f), hump(2), true),
    localContrast(1.0f, S(0.25f, 0, 0.5f), hump(2), true),
    {.driver = D::Sepia, .sets = {{1, 2, C(3, 2)}, {1, 3, C(3, 3)}, {1, 4, C(3, 4)}}, .curves = {flat(0)}},
    {.driver = D::ImageBloom, .sets = {{0, 0, F(0.15f)}, {1, 0, C(0)}, {2, 0, F(0.35385185f)}}, .curves = {MP_FixedCurve(3, 0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f)}, .window = 75.0f},
    brightness(1),
    grain(2),
};

}  // namespace

// The generated function looks up its own kernel table row by its own address. The static
// reference does this on the first call only, and C++ makes that initialisation thread-safe. The
// expansion stands outside the unnamed namespace so that it defines the functions declared in the
// header.
#define MP_STYLE_DRIVER(Name, steps, count)                                                                         \
    int MP_calcPixelStyle##Name(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,       \
                                int dstBpp, MP_Params* params)                                                      \
    {                                                                                                               \
        static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStyle##Name);                                \
        return MP_RunPhotoStyle(kRow, steps, count, width, height, src, dst, srcBpp, dstBpp, params);               \
    }

// Except for Low-Key, the count is taken from the table itself, so adding or removing a step needs
// no change here.
MP_STYLE_DRIVER(Lomo, kLomo, static_cast<int>(std::size(kLomo)))
MP_STYLE_DRIVER(LowKey, kLowKey.data(), kLowKeySteps)
MP_STYLE_DRIVER(HighKey, kHighKey.data(), static_cast<int>(kHighKey.size()))
MP_STYLE_DRIVER(Dragan, kDragan, static_cast<int>(std::size(kDragan)))
MP_STYLE_DRIVER(Holga, kHolga, static_cast<int>(std::size(kHolga)))
MP_STYLE_DRIVER(Cross, kCross, static_cast<int>(std::size(kCross)))
MP_STYLE_DRIVER(Orton, kOrton, static_cast<int>(std::size(kOrton)))
MP_STYLE_DRIVER(Buttercream, kButtercream, static_cast<int>(std::size(kButtercream)))
MP_STYLE_DRIVER(IndianSummer, kIndianSummer, static_cast<int>(std::size(kIndianSummer)))
MP_STYLE_DRIVER(Infrared, kInfrared, static_cast<int>(std::size(kInfrared)))
MP_STYLE_DRIVER(LithPrint, kLithPrint, static_cast<int>(std::size(kLithPrint)))
