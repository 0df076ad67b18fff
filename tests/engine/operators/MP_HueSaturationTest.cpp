/*
 * Checks the hue and saturation pixel drivers by sending small pictures through them and comparing
 * the 16-bit output with formulas written out in double. Each test takes a record from RecordFor,
 * writes slider values into its rows and hands both to RunDriver. The first test compares a noisy
 * picture with a full per-pixel reference for four drivers; the later ones pin down greys, masks,
 * tolerance windows, family centres and borders, and slider values beyond 0..1. For the hue,
 * saturation, value and exposure sliders 0.5 is neutral, so expected changes are written as
 * distances from 0.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ColourOperatorRuns.h"
#include "MP_ColorPalette.h"
#include "MP_ColourLooks.h"
#include "MP_HueSaturation.h"
#include "MP_Settings.h"
#include "TestImages.h"

namespace {

using namespace ColourOperatorRuns;

constexpr int kW = 48, kH = 12;

// The first four pixels are overwritten because noise would hardly hit the special cases: value 0,
// no chroma at all, full white and a chroma of a few levels. The fourth pixel becomes (80, 83,
// 86).
std::vector<unsigned short> noisePicture()
{
    std::vector<unsigned short> v = TestImages::NoiseValues(std::size_t(kW) * kH * 3, 49);
    for (int k = 0; k < 3; ++k) {
        v[k] = 0;               // black
        v[3 + k] = 40000;       // grey
        v[6 + k] = 65535;       // white
        v[9 + k] = 80 + 3 * k;  // dark, nearly grey
    }
    return v;
}

// Sets a spline row to a constant curve.
void constantCurve(float* row, float value)
{
    // The row takes six points as x, y pairs, so it needs room for 12 floats. The x values run 0,
    // 0.2, ... 1.0 with the same y at each, which makes the mask independent of the pixel.
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * static_cast<float>(k);
        row[2 * k + 1] = value;
    }
}

// The driver against a per-pixel reference in double, within tolerance 16-bit levels.
using Reference = std::function<void(const double o[3], double e[3])>;
// The reference works on channels scaled to 0..1 and Level brings its result back to 16 bits. A
// failing ASSERT leaves just this helper, so the caller still goes on to its next block.
void expectMatches(MP_KernelDriver driver, MP_Params* params, const Reference& reference, int tolerance)
{
    const std::vector<unsigned short> src = noisePicture();
    // Preset to an odd value so that a status nobody wrote stands out in the comparison below.
    int status = -100;
    const std::vector<unsigned short> out = RunDriver(driver, src, kW, kH, params, &status);
    ASSERT_EQ(status, MP_SUCCESS);
    for (int px = 0; px < kW * kH; ++px) {
        double o[3], e[3];
        for (int c = 0; c < 3; ++c) o[c] = src[3 * px + c] / 65535.0;
        reference(o, e);
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[3 * px + c], Level(e[c]), tolerance)
                << "pixel " << px << " channel " << c << " in " << src[3 * px] << "," << src[3 * px + 1] << ","
                << src[3 * px + 2];
    }
}

// Family index 0..5 and linear weight of a hue (centres 0, 60, ..., 300; borders 30, 90, ...).
void family(double H, int& index, double& linear)
{
    // Adding 30 centres the 60-degree sectors on 0, 60, ..., and % 6 folds 330..360 back into
    // family 0. H = 350 gives floor(380 / 60) = 6, so index 0; its distance is first 350, then
    // corrected to 10, for a weight of 0.67. H = 90 belongs to index 2 with distance 30 and weight
    // 0.
    index = static_cast<int>(std::floor((H + 30) / 60)) % 6;
    double d = std::fabs(H - 60.0 * index);
    if (index == 0 && H > 180) d = 360 - H;
    linear = 1 - d / 30;
}

TEST(HueSaturation, EffectsMatchAReferenceInDouble)
{
    MP_UI_SetIdealThreadCount(4);
    {
        SCOPED_TRACE("HSL, hue +108, more saturation, darker, mask 0.6");
        auto p = RecordFor(MP_calcPixelHSL);
        // Offsets grow from the middle of each slider: hue (0.8 - 0.5) * 360 = 108 degrees,
        // saturation 2 * (0.7 - 0.5) = 0.4, value 2 * (0.45 - 0.5) = -0.1.
        p->p[0][0] = 0.8f;
        p->p[1][0] = 0.7f;
        p->p[2][0] = 0.45f;
        constantCurve(p->p[3], 0.6f);
        expectMatches(
            MP_calcPixelHSL, p.get(),
            [](const double o[3], double e[3]) {
                Hsv c = ToHsv(o);
                // Saturation is held at 0.001 or more, while value may fall to 0. The hue is not
                // folded back here, so ToRgb has to accept angles past 360: a hue of 300 arrives
                // as 408.
                c.s = std::clamp(c.s + 0.4, 0.001, 1.0);
                c.h += 108;
                c.v = std::clamp(c.v - 0.1, 0.0, 1.0);
                double t[3];
                ToRgb(c, t);
                for (int k = 0; k < 3; ++k) e[k] = o[k] * 0.4 + t[k] * 0.6;
            },
            2);
    }
    {
        SCOPED_TRACE("AdjustHSL around a sky blue, wide tolerance");
        auto p = RecordFor(MP_calcPixelAdjustHSL);
        // Hue, saturation, value and tolerance sit in rows 0 to 3. The picked colour (0.2, 0.5,
        // 1.0) fills row 4 from index 2 on and must agree with picked in the reference.
        p->p[0][0] = 0.7f;
        p->p[1][0] = 0.8f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.2f;
        p->p[4][2] = 0.2f;
        p->p[4][3] = 0.5f;
        p->p[4][4] = 1.0f;
        expectMatches(
            MP_calcPixelAdjustHSL, p.get(),
            [](const double o[3], double e[3]) {
                const double picked[3] = {0.2, 0.5, 1.0};
                const Hsv pc = ToHsv(picked);
                Hsv c = ToHsv(o);
                // Threshold on hue closeness: 0.2^0.1 is about 0.851, so T is about 0.89 and hues
                // up to (1 - 0.89) * 360, or roughly 39 degrees, from the picked one take part.
                const double T = 0.4 * std::pow(0.2, 0.1) + 0.55;
                double d = std::fabs(pc.h - c.h);
                // Distance the short way round the circle: hues 350 and 10 are 20 degrees apart,
                // not 340.
                d = std::min(d, 360 - d);
                // The weight is 1 at the picked colour and shrinks with distance in hue,
                // saturation and value. The maximum with 0 matters: a negative weight would turn
                // hues beyond the tolerance the opposite way.
                const double w = std::max(0.0, 1 - d / 360 - T) / (1 - T) * (1 - std::fabs(pc.s - c.s)) *
                                 (1 - std::fabs(pc.v - c.v));
                c.h += 360 * 0.2 * w;
                // The saturation change is proportional to the saturation the pixel already has,
                // so near greys hardly move. The value change is a plain offset, at a quarter of
                // the slider distance.
                c.s = std::clamp(c.s + 2 * 0.6 * w * c.s, 0.001, 1.0);
                c.v = std::clamp(c.v + 0.25 * -0.4 * w, 0.0, 1.0);
                ToRgb(c, e);
            },
            2);
    }
    {
        SCOPED_TRACE("HueShift, each family its own shift");
        auto p = RecordFor(MP_calcPixelHueShift);
        const float rows[6] = {0.9f, 0.2f, 0.65f, 0.0f, 0.55f, 1.0f};
        for (int k = 0; k < 6; ++k) p->p[k][0] = rows[k];
        expectMatches(
            MP_calcPixelHueShift, p.get(),
            [&rows](const double o[3], double e[3]) {
                // The hue family and the turn are worked out on squared channels; the square root
                // in the last step brings the result back to the scale of the source.
                const double sq[3] = {o[0] * o[0], o[1] * o[1], o[2] * o[2]};
                Hsv c = ToHsv(sq);
                int f = 0;
                double l = 1;
                // Black has no hue, so it keeps family 0 with weight 1 from the lines above.
                if (c.v > 0) family(c.h, f, l);
                // Powers of the 16-bit level of the weight and of the saturation.
                const auto level = [](double x) { return std::floor(65535 * std::clamp(x, 0.0, 1.0)) / 65535; };
                const double power[6] = {1, 1, 0.8, 0.6, 0.5, 0.6};
                // Exponents below 1 widen a family: a linear weight of 0.5 becomes about 0.57 for
                // family 2 and about 0.71 for family 4. Families 0 and 1 use the weight as it is,
                // without rounding it down to a 16-bit level first.
                const double L = f < 2 ? l : std::pow(level(l), power[f]);
                const double a = L * std::pow(level(c.s), 0.1);
                // One slider spans the whole circle: 0.9 turns by +144 degrees, 0.2 by -108, 0 by
                // -180 and 1 by +180.
                c.h += rows[f] * 360.0 - 180.0;
                double t[3];
                ToRgb(c, t);
                for (int k = 0; k < 3; ++k) e[k] = o[k] * (1 - a) + a * std::sqrt(level(t[k]));
            },
            3);
    }
    {
        SCOPED_TRACE("HueExpose, each family its own exposure");
        auto p = RecordFor(MP_calcPixelHueExpose);
        const float rows[6] = {1.0f, 0.1f, 0.8f, 0.3f, 0.95f, 0.0f};
        for (int k = 0; k < 6; ++k) p->p[k][0] = rows[k];
        expectMatches(
            MP_calcPixelHueExpose, p.get(),
            [&rows](const double o[3], double e[3]) {
                const double lambda = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
                const double sq[3] = {o[0] * o[0], o[1] * o[1], o[2] * o[2]};
                const Hsv c = ToHsv(sq);
                int f = 0;
                double l = 1;
                if (c.v > 0) family(c.h, f, l);
                // The slider acts as 2 * row - 1, from -1 to +1, scaled by the saturation and the
                // root of the family weight. Holding the weight at 0 keeps the root defined if
                // rounding puts a border hue just below it. The 0.001 keeps black from dividing 0
                // by 0: its gain is 0.
                const double gain =
                    (1 + std::sqrt(std::max(l, 0.0)) * c.s * (2 * rows[f] - 1)) * lambda / (lambda + 0.001);
                for (int k = 0; k < 3; ++k) e[k] = std::clamp(o[k] * gain, 0.0, 1.0);
            },
            2);
    }
}

// A grey of value v has hue 0 and saturation 0.001 / v: at neutral settings it comes back as
// (v, v - 0.001, v - 0.001), HueExpose scales it by its luminance factor v / (v + 0.001), and more
// saturation turns it red; black stays black.
TEST(HueSaturation, GreysFollowTheHexconeOfTheirTinyChroma)
{
    std::vector<unsigned short> greys;
    for (int level = 0; level < 65536; level += 97)
        for (int c = 0; c < 3; ++c) greys.push_back(static_cast<unsigned short>(level));
    // The step of 97 ends at 65475, so white has to be added by hand.
    for (int c = 0; c < 3; ++c) greys.push_back(65535);
    const int w = static_cast<int>(greys.size() / 3);
    const auto lowered = [](double v, double e[3]) {
        e[0] = v;
        // The smallest grey above black shows the effect best: level 97 is v = 0.00148, and taking
        // off 0.001 leaves about 31 in green and blue while red stays at 97.
        e[1] = e[2] = v > 0 ? v - 0.001 : 0.0;
    };
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        int sliders;  // rows 0 .. sliders - 1 start at their middle
        std::function<void(MP_Params&)> set;
        std::function<void(double v, double e[3])> expected;
    } cases[] = {
        {"HSL neutral, mask 1", MP_calcPixelHSL, 3, [](MP_Params& p) { constantCurve(p.p[3], 1.0f); }, lowered},
        {"HSL saturation +0.32, mask 1", MP_calcPixelHSL, 3,
         [](MP_Params& p) {
             p.p[1][0] = 0.66f;
             constantCurve(p.p[3], 1.0f);
         },
         [](double v, double e[3]) {
             // The slider at 0.66 adds 2 * 0.16 = 0.32 to the tiny saturation. At v = 0.5 that
             // gives S = 0.322, so green and blue fall to 0.339. Black is singled out because
             // 0.001 / v has no value there.
             const double S = v > 0 ? std::min(1.0, 0.001 / v + 0.32) : 0.0;
             e[0] = v;
             e[1] = e[2] = v * (1 - S);
         }},
        {"AdjustHSL neutral, picked red", MP_calcPixelAdjustHSL, 4, [](MP_Params& p) { p.p[4][2] = 1.0f; }, lowered},
        {"ColorPalette neutral", MP_calcPixelColorPalette, 8, [](MP_Params&) {}, lowered},
        {"Psychedelic neutral, no hue spread, mask 1", MP_calcPixelPsycho, 2,
         [](MP_Params& p) {
             p.p[2][0] = 0.0f;
             constantCurve(p.p[3], 1.0f);
         },
         lowered},
        {"HueExpose neutral", MP_calcPixelHueExpose, 6, [](MP_Params&) {},
         [](double v, double e[3]) {
             for (int k = 0; k < 3; ++k) e[k] = v * v / (v + 0.001);  // luminance of a grey = v
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(c.driver);
        // Neutral values go in first and the case's own settings after them, so that set can
        // override a slider, as the saturation case does with row 1.
        for (int k = 0; k < c.sliders; ++k) p->p[k][0] = 0.5f;
        c.set(*p);
        int status = -100;
        const std::vector<unsigned short> out = RunDriver(c.driver, greys, w, 1, p.get(), &status);
        EXPECT_EQ(status, MP_SUCCESS);
        for (int px = 0; px < w; ++px) {
            double e[3];
            c.expected(greys[3 * px] / 65535.0, e);
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(out[3 * px + k], std::floor(std::clamp(e[k], 0.0, 1.0) * 65535.0), 1)
                    << "grey " << greys[3 * px] << " channel " << k;
        }
    }
}

TEST(HueSaturation, HSLTurnsRedToCyanAndFollowsItsMask)
{
    const std::vector<unsigned short> red = {65535, 0, 0, 30000, 9000, 4000};
    auto p = RecordFor(MP_calcPixelHSL);
    p->p[0][0] = 1.0f;  // +180 degrees
    p->p[1][0] = p->p[2][0] = 0.5f;
    constantCurve(p->p[3], 1.0f);
    const std::vector<unsigned short> turned = RunDriver(MP_calcPixelHSL, red, 2, 1, p.get());
    EXPECT_EQ(turned[0], 0);
    EXPECT_EQ(turned[1], 65535);
    EXPECT_EQ(turned[2], 65535);
    // With the mask at 0 the turn must leave no trace at all, so the output is compared exactly
    // and for both pixels, although the hue slider still asks for 180 degrees.
    constantCurve(p->p[3], 0.0f);
    EXPECT_EQ(RunDriver(MP_calcPixelHSL, red, 2, 1, p.get()), red);
}

// Pixels of full saturation at hue distance d from a picked red; the hue slider turns by +90
// degrees times the weight, so a pixel changes exactly when its weight is above 0.
TEST(HueSaturation, AdjustHSLTouchesOnlyHuesInsideItsTolerance)
{
    std::vector<unsigned short> ring;  // d = 0..180, one degree apart, on the green side of red
    for (int d = 0; d <= 180; ++d) {
        double rgb[3];
        ToRgb({static_cast<double>(d), 1, 1}, rgb);
        for (double v : rgb) ring.push_back(static_cast<unsigned short>(Level(v)));
    }
    struct Case {
        const char* name;
        float tolerance;
        // Both limits stay a degree or so off the computed edge, and the degree between them is
        // left unchecked because rounding decides it. With T = 0.95 the edge is (1 - 0.95) * 360 =
        // 18, hence 17 and 19.
        int lastChanged, firstUnchanged;
    } cases[] = {
        {"Toleranz 1 (T = 0.95): 18 degrees", 1.0f, 17, 19},
        {"default (T about 0.92): about 28 degrees", 0.5f, 27, 29},
        {"Toleranz 0 (T = 0.55): 162 degrees", 0.0f, 161, 163},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = RecordFor(MP_calcPixelAdjustHSL);
        // 0.75 asks for +90 degrees at full weight. Even at distance 161 with T = 0.55 the weight
        // is about 0.006, a turn of half a degree or some 600 levels, so a change just inside the
        // edge is still visible.
        p->p[0][0] = 0.75f;
        p->p[1][0] = p->p[2][0] = 0.5f;
        p->p[3][0] = c.tolerance;
        p->p[4][2] = 1.0f;
        const std::vector<unsigned short> out = RunDriver(MP_calcPixelAdjustHSL, ring, 181, 1, p.get());
        // Weight 0 still goes through the conversion: compared with the run that turns nothing.
        p->p[0][0] = 0.5f;
        const std::vector<unsigned short> kept = RunDriver(MP_calcPixelAdjustHSL, ring, 181, 1, p.get());
        for (int d = 0; d <= 180; ++d) {
            const bool changed = !std::equal(out.begin() + 3 * d, out.begin() + 3 * d + 3, kept.begin() + 3 * d);
            if (d <= c.lastChanged) {
                EXPECT_TRUE(changed) << d;
            }
            if (d >= c.firstUnchanged) {
                EXPECT_FALSE(changed) << d;  // the opposite hue (180) included
            }
        }
    }
    // With the default pure red, a black pixel has weight 0 and stays black.
    auto p = RecordFor(MP_calcPixelAdjustHSL);
    // All sliders at their top and the widest tolerance would lift black if it had any weight. The
    // factor 1 - |V difference| is 1 - |1 - 0| = 0 for black against pure red, which rules that
    // out.
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 1.0f;
    p->p[3][0] = 0.0f;
    p->p[4][2] = 1.0f;
    const std::vector<unsigned short> black(3, 0);
    EXPECT_EQ(RunDriver(MP_calcPixelAdjustHSL, black, 1, 1, p.get()), black);
}

// Family centres get the full shift: +180 degrees turns each primary into its secondary and back;
// a hue on a family border has weight 0 and stays.
TEST(HueSaturation, HueShiftTurnsFamilyCentresFullyAndBordersNot)
{
    const int n = 6;
    // The colours stand in hue order, 60 degrees apart, so the expected result of a half turn is
    // simply the entry three places on, modulo 6.
    const std::vector<unsigned short> centres = {65535, 0,     0,     65535, 65535, 0,     0,     65535, 0,
                                                 0,     65535, 65535, 0,     0,     65535, 65535, 0,     65535};
    auto p = RecordFor(MP_calcPixelHueShift);
    for (int k = 0; k < 6; ++k) p->p[k][0] = 1.0f;
    const std::vector<unsigned short> out = RunDriver(MP_calcPixelHueShift, centres, n, 1, p.get());
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[3 * k + c], centres[3 * ((k + 3) % n) + c], 1) << k << "/" << c;

    // Hues 30, 90, ..., 330 of the squared colour: the middle square is the mean of the other two
    // (7^2 + 1^2 = 2 * 5^2).
    const std::vector<unsigned short> borders = {63000, 45000, 9000,  45000, 63000, 9000,  9000,  63000, 45000,
                                                 9000,  45000, 63000, 45000, 9000,  63000, 63000, 9000,  45000};
    // Both ends of the slider are tried, -180 and +180 degrees, since each border has to hold
    // against a turn in either direction.
    for (float turn : {0.0f, 1.0f}) {
        for (int k = 0; k < 6; ++k) p->p[k][0] = turn;
        const std::vector<unsigned short> kept = RunDriver(MP_calcPixelHueShift, borders, n, 1, p.get());
        for (std::size_t i = 0; i < borders.size(); ++i) EXPECT_NEAR(kept[i], borders[i], 1) << i << " turn " << turn;
    }
}

// Exposing one family leaves the others but for the luminance factor lambda / (lambda + 0.001) of
// the whole gain (a red of luminance 0.0003 keeps less than a quarter); black stays black.
TEST(HueSaturation, HueExposeChangesOnlyWhatItExposes)
{
    const std::vector<unsigned short> pixels = {66,   0,     0,     // red of luminance 0.0003
                                                3000, 1000,  900,   // dark red
                                                9000, 65535, 9000,  // green
                                                0,    0,     0};
    auto p = RecordFor(MP_calcPixelHueExpose);
    for (int k = 0; k < 6; ++k) p->p[k][0] = 0.5f;
    p->p[2][0] = 1.0f;  // green brighter
    const std::vector<unsigned short> out = RunDriver(MP_calcPixelHueExpose, pixels, 4, 1, p.get());
    // Just the two reds are compared with the formula, as their family is at its neutral 0.5.
    // Green is checked by direction further down.
    for (int px = 0; px < 2; ++px) {
        const double lambda =
            (0.299 * pixels[3 * px] + 0.587 * pixels[3 * px + 1] + 0.114 * pixels[3 * px + 2]) / 65535;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[3 * px + c], std::floor(pixels[3 * px + c] * lambda / (lambda + 0.001)), 1) << px;
    }
    // Luminance 0.0003 gives a factor of about 0.0003 / 0.0013 = 0.23, so 66 comes out near 15,
    // below the integer quotient 16.
    EXPECT_LT(out[0], 66 / 4);
    EXPECT_GT(out[6], pixels[6]);
    EXPECT_EQ(out[7], 65535);
    // 7 lies far outside the slider range; black must survive it too, because the luminance factor
    // 0 multiplies whatever gain results.
    for (float value : {0.0f, 1.0f, 7.0f}) {
        for (int k = 0; k < 6; ++k) p->p[k][0] = value;
        const std::vector<unsigned short> dark = RunDriver(MP_calcPixelHueExpose, pixels, 4, 1, p.get());
        EXPECT_EQ(dark[9] + dark[10] + dark[11], 0) << value;
    }
}

// Slider values from a file far outside 0..1 limit the results instead of wrapping them.
TEST(HueSaturation, SliderValuesOutsideTheRangeStayInside)
{
    const std::vector<unsigned short> src = noisePicture();
    {
        SCOPED_TRACE("HSL value +9: every pixel at full value");
        auto p = RecordFor(MP_calcPixelHSL);
        // (-3 - 0.5) * 360 is -1260 degrees, three and a half turns backwards, so the hue has to
        // be folded from far below 0.
        p->p[0][0] = -3.0f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 5.0f;
        constantCurve(p->p[3], 1.0f);
        const std::vector<unsigned short> out = RunDriver(MP_calcPixelHSL, src, kW, kH, p.get());
        // The largest channel of a colour is its value, whatever its hue and saturation. Checking
        // the maximum therefore isolates the limit on value.
        for (int px = 0; px < kW * kH; ++px)
            EXPECT_EQ(std::max({out[3 * px], out[3 * px + 1], out[3 * px + 2]}), 65535) << px;
    }
    {
        SCOPED_TRACE("HueExpose +9 everywhere: no channel falls below its luminance factor");
        auto p = RecordFor(MP_calcPixelHueExpose);
        for (int k = 0; k < 6; ++k) p->p[k][0] = 5.0f;
        const std::vector<unsigned short> out = RunDriver(MP_calcPixelHueExpose, src, kW, kH, p.get());
        for (std::size_t i = 0; i < src.size(); ++i) {
            // Index of the pixel's red channel, so that each channel is measured against the
            // luminance of its whole pixel.
            const std::size_t px = i - i % 3;
            const double lambda = (0.299 * src[px] + 0.587 * src[px + 1] + 0.114 * src[px + 2]) / 65535;
            // The exposure term adds nothing negative here, so the gain can't drop below the
            // luminance factor. The + 1 allows one level of rounding.
            EXPECT_GE(out[i] + 1, std::min(65535.0, std::floor(src[i] * lambda / (lambda + 0.001)))) << i;
        }
    }
    {
        SCOPED_TRACE("AdjustHSL tolerance and colour outside their rows");
        auto p = RecordFor(MP_calcPixelAdjustHSL);
        p->p[0][0] = 40.0f;
        p->p[1][0] = 9.0f;
        p->p[2][0] = -6.0f;
        // A negative tolerance is the delicate one: pow(-2, 0.1) is NaN, and a NaN threshold would
        // spread into every weight.
        p->p[3][0] = -2.0f;
        p->p[4][2] = 3.0f;
        p->p[4][3] = -1.0f;
        int status = -100;
        const std::vector<unsigned short> out = RunDriver(MP_calcPixelAdjustHSL, src, kW, kH, p.get(), &status);
        EXPECT_EQ(status, MP_SUCCESS);
        EXPECT_NE(out, src);  // red pixels moved: no NaN turned the picture black
        EXPECT_NE(std::count(out.begin(), out.end(), 0), static_cast<long>(out.size()));
    }
}

}  // namespace
