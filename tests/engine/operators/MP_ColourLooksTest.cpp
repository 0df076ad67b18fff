// "Comic-Stil", "Posterize", "Pop-Art" and "Psychedelic" against per-pixel references written from
// their formulas in double (HSV from ColourOperatorRuns), and the looks' promises: black stays
// black, neutral settings keep the picture (greys included), a uniform area draws no line and an
// isolated pixel takes the line colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ColourOperatorRuns.h"
#include "KernelRecords.h"
#include "MP_ColourLooks.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using namespace ColourOperatorRuns;
using TestImages::Image16;

class ColourLooks : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

Image16 run(MP_KernelDriver driver, const Image16& pic, MP_Params* p)
{
    Image16 in = pic, out = pic;
    EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// Colours of every kind: gradients, noise, greys, black and white.
Image16 testPicture(int w, int h)
{
    const Image16 noise = TestImages::Noise(w, h, 61);
    return TestImages::Generated(w, h, [&](int x, int y) {
        TestImages::Pixel px;
        for (int c = 0; c < 3; ++c)
            px[c] = static_cast<unsigned short>((x * 2100 + y * 900 + c * 17000) % 65536 / 2 + noise.at(x, y, c) / 2);
        if (x % 11 == 3) px[1] = px[2] = px[0];  // greys
        if ((x + y) % 13 == 0) px = {0, 0, 0};
        if ((x + 2 * y) % 17 == 0) px = {65535, 65535, 65535};
        return px;
    });
}

double lum(const double c[3]) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; }

long long planeValue(const Image16& pic, int x, int y)
{
    return std::min(65535LL, (pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14);
}

// The level ratio of the 16-bit brightness i at step s. In single precision, as the table entries
// are: a brightness on a step boundary must fall on the same side (a step of 0.5 halves it).
double stepRatio(int i, float s)
{
    const float v = static_cast<float>(i) * 1.5259022e-05f;
    return i == 0 ? 0.0 : (v - std::fmod(v, s)) / v * 0.99f + 0.005f;
}
// The sample luminance index trunc(65535 (lumr r + lumg g + lumb b)) in single precision.
int lumIndex(const unsigned short* p)
{
    const float u = 1.5259022e-05f;
    return static_cast<int>((0.299f * (p[0] * u) + 0.587f * (p[1] * u) + 0.114f * (p[2] * u)) * 65535.0f);
}

// The hue and saturation turn, the saturation limited to 0.001..1 (a grey of value v starts at
// saturation 0.001 / v).
void turn(const double in[3], double degrees, double s0, double out[3])
{
    Hsv c = ToHsv(in);
    c.s = std::clamp(c.s + s0, 0.001, 1.0);
    c.h += degrees;
    ToRgb(c, out);
}

using Reference = std::function<void(const Image16& pic, int x, int y, double e[3])>;
// The largest difference of the driver's result to the reference, in 16-bit levels.
int largestDifference(MP_KernelDriver driver, const Image16& pic, MP_Params* p, const Reference& reference)
{
    const Image16 out = run(driver, pic, p);
    int largest = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            double e[3];
            reference(pic, x, y, e);
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest,
                                   std::abs(out.at(x, y, c) - static_cast<int>(std::clamp(e[c], 0.0, 1.0) * 65535.0)));
        }
    return largest;
}

// ---------------------------------------------------------------------------------------------
// Comic

struct ComicControls {
    float radius = 0.5f, width = 0.2f, solarise = 0.15f, steps = 0.48f;
    double line[3] = {0.01, 0.01, 0.01};
};

std::unique_ptr<MP_Params> comicRecord(const ComicControls& c)
{
    auto p = KernelRecords::EngineRecord(12);
    p->p[0][0] = c.radius;
    p->p[1][0] = c.width;
    p->p[2][0] = c.solarise;
    p->p[3][0] = c.steps;
    for (int k = 0; k < 3; ++k) p->p[4][2 + k] = static_cast<float>(c.line[k]);
    p->p[5][1] = 100.0f;
    return p;
}

// The comic pixel from the definition (reduced task: the centre from the luminance plane).
void comicReference(const Image16& pic, int x, int y, const ComicControls& c, const MP_Params& p, bool panorama,
                    double e[3])
{
    const int K = std::max(1, static_cast<int>(50.0 * c.radius * p.previewscalingfactor * p.unit_kernel_multiplier));
    const double a = 1.0 - (c.width * 0.08 + 0.82) + 0.001;
    const double d = 1.0 + 2.0 * c.solarise;
    const double step = (0.3 - 0.3 * c.steps) * 0.99 + 0.005;
    const long long Lc = planeValue(pic, x, y);
    double t = 0, sum[3] = {0, 0, 0};
    int n = 0;
    for (int dy = std::max(-K, -y); dy <= std::min(K, pic.height - 1 - y); dy += 2) {
        const int L = p.lx[500 + dy];
        for (int dx = panorama ? -L : std::max(-L, -x); dx <= (panorama ? L : std::min(L, pic.width - 1 - x));
             dx += 2) {
            const int xx = ((x + dx) % pic.width + pic.width) % pic.width;
            const long long D = planeValue(pic, xx, y + dy) - Lc;
            t += std::pow((D >= 0 ? D : -D - 1) / 65535.0, a);
            for (int k = 0; k < 3; ++k) sum[k] += pic.at(xx, y + dy, k);
            ++n;
        }
    }
    double m[3] = {0, 0, 0};
    double S = -1;
    if (n > 0) {
        for (int k = 0; k < 3; ++k) m[k] = sum[k] / (65535.0 * n);
        S = 2 * (t / n - 0.5);
    }
    const double v = Lc / 65535.0;
    double g = std::fmod(v * d, 2.0);
    g = g <= 1 ? g : 2 - g;
    if (g > 0 && Lc > 0) {
        const double largest = std::max({m[0], m[1], m[2]});
        for (double& mk : m) mk = largest > 0 ? mk * g / largest : 0.0;
    }
    const double f = S < 0 ? 1.0 : std::pow(1 - std::pow(S, 0.25), 2);
    const double stepped = std::max(0.001, v - std::fmod(v, step)) / std::max(0.001, v);
    for (int k = 0; k < 3; ++k) e[k] = ((1 - f) * c.line[k] + f * std::log2(m[k] + 1)) * stepped;
}

TEST_F(ColourLooks, ComicMatchesAPerPixelReference)
{
    struct Case {
        const char* name;
        ComicControls controls;
        bool panorama;
    };
    Case cases[] = {
        {"defaults", {}, false},
        // K0 = trunc(50 * 0.01 * 0.5) = 0: the window still has K = 1 (rows -1 and 1).
        {"radius below one pixel", {0.01f, 0.2f, 0.15f, 0.48f, {0.01, 0.01, 0.01}}, false},
        {"no solarisation, finest steps, red lines", {0.3f, 1.0f, 0.0f, 1.0f, {0.9, 0.1, 0.1}}, false},
        {"strong solarisation, few steps, in panorama mode", {0.4f, 0.0f, 1.0f, 0.0f, {0.0, 0.0, 0.5}}, true},
    };
    const Image16 pic = testPicture(53, 37);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto p = comicRecord(c.controls);
        const MP_Params record = *p;
        // Tl is read at trunc(m 65535), the steps of Tp at the same integer luminance.
        EXPECT_LE(largestDifference(MP_calcPixelComicPaint, pic, p.get(),
                                    [&](const Image16& pic, int x, int y, double e[3]) {
                                        comicReference(pic, x, y, c.controls, record, c.panorama, e);
                                    }),
                  4);
    }
}

// A uniform area draws no line: it shows log2(1 + its solarised colour), stepped. An isolated black
// pixel on white differs from every other sample: it takes the line colour (Tp(0) = 1).
TEST_F(ColourLooks, ComicUniformAreaDrawsNoLineAndAnIsolatedPixelTakesTheLineColour)
{
    ComicControls controls;
    controls.solarise = 0.0f;  // Ts is the identity
    controls.steps = 1.0f;
    controls.line[0] = 0.8;
    controls.line[1] = 0.2;
    controls.line[2] = 0.4;
    Image16 pic = TestImages::Filled(41, 41, {65535, 65535, 65535});
    pic.at(20, 20, 0) = pic.at(20, 20, 1) = pic.at(20, 20, 2) = 0;
    auto p = comicRecord(controls);
    const Image16 out = run(MP_calcPixelComicPaint, pic, p.get());
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(out.at(20, 20, k), controls.line[k] * 65535, 0.02 * 65535);
    // Far from the black pixel no line: white, log2(2) = 1, times the step ratio of white (0.995).
    for (int k = 0; k < 3; ++k) EXPECT_GE(out.at(2, 2, k), 0.99 * 65535);
}

// A black centre among grey neighbours whose difference gives Td = 0.505, so S = 2 (0.505 - 0.5) =
// 0.01 (the grid of odd column offsets never samples the centre): the fourth root already gives a
// line weight of 0.53. White lines make the weight readable: e = l + (1 - l) log2(1 + m).
TEST_F(ColourLooks, ComicFaintOutlineGivesAboutHalfTheLine)
{
    ComicControls controls;
    controls.line[0] = controls.line[1] = controls.line[2] = 1.0;
    const unsigned short grey = 1044;  // plane value 1043: (1043 / 65535)^0.165 = 0.505
    Image16 pic = TestImages::Filled(41, 41, {grey, grey, grey});
    pic.at(20, 20, 0) = pic.at(20, 20, 1) = pic.at(20, 20, 2) = 0;
    auto p = comicRecord(controls);
    const Image16 out = run(MP_calcPixelComicPaint, pic, p.get());
    const double fill = std::log2(1.0 + grey / 65535.0);
    const double line = (out.at(20, 20, 0) / 65535.0 - fill) / (1.0 - fill);
    EXPECT_NEAR(line, 0.53, 0.01);
}

// ---------------------------------------------------------------------------------------------
// Posterize

TEST_F(ColourLooks, PosterizeKeepsTheHueAndStepsTheLuminance)
{
    const Image16 pic = testPicture(40, 30);
    for (const float steps : {0.48f, 0.0f, 1.0f}) {
        SCOPED_TRACE(steps);
        auto p = KernelRecords::CpuRecord();
        p->p[0][0] = steps;
        p->p[1][1] = 100.0f;
        const float s = (0.3f - 0.3f * steps) * 0.99f + 0.005f;
        EXPECT_LE(largestDifference(MP_calcPixelPosterize, pic, p.get(),
                                    [s](const Image16& pic, int x, int y, double e[3]) {
                                        const double r = stepRatio(static_cast<int>(planeValue(pic, x, y)), s);
                                        for (int k = 0; k < 3; ++k) e[k] = pic.at(x, y, k) / 65535.0 * r;
                                    }),
                  1);
    }
}

// Black stays black; at "Abstufungen" 100 % bright pixels (luminance 0.94 .. 0.99 here) are only
// scaled by about 0.99 to 0.995: 0.99 (1 - 0.005 / L) + 0.005 at the least.
TEST_F(ColourLooks, PosterizeAtFinestStepsOnlyDarkensBrightPixelsSlightly)
{
    const Image16 pic = TestImages::Generated(64, 4, [](int x, int y) {
        if (x == 0) return TestImages::Pixel{0, 0, 0};
        const int v = 62300 + x * 48 + y * 29;
        return TestImages::Pixel{static_cast<unsigned short>(v), static_cast<unsigned short>(v - 500),
                                 static_cast<unsigned short>(v - 1000)};
    });
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 1.0f;
    p->p[1][1] = 100.0f;
    const Image16 out = run(MP_calcPixelPosterize, pic, p.get());
    for (int y = 0; y < pic.height; ++y) {
        EXPECT_EQ(out.pixel(0, y), (TestImages::Pixel{0, 0, 0}));
        for (int x = 1; x < pic.width; ++x)
            for (int k = 0; k < 3; ++k) {
                const double ratio = out.at(x, y, k) / static_cast<double>(pic.at(x, y, k));
                EXPECT_GE(ratio, 0.9897) << x << "," << y;
                EXPECT_LE(ratio, 0.995 + 1e-4) << x << "," << y;
            }
    }
}

// ---------------------------------------------------------------------------------------------
// Pop-Art

struct PopartControls {
    float count = 0.12f, hue = 0.5f, saturation = 0.5f, spread = 0.0f, steps = 1.0f;
};

std::unique_ptr<MP_Params> popartRecord(const PopartControls& c)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = c.count;
    p->p[1][0] = c.hue;
    p->p[2][0] = c.saturation;
    p->p[3][0] = c.spread;
    p->p[4][0] = c.steps;
    p->p[5][1] = 100.0f;
    return p;
}

// Pixel (x, y) from the definition: the copies, their hue turns, the step of the sample.
void popartReference(const Image16& pic, int x, int y, const PopartControls& c, double e[3])
{
    const int N = static_cast<int>(c.count * 9.01f + 1.0f);
    const int W = pic.width, H = pic.height;
    int xs = x * N, ys = y * N, cx = 0, cy = 0;
    for (int k = 1; k <= 9; ++k) {
        cx += k * W <= xs ? 1 : 0;
        cy += k * H <= ys ? 1 : 0;
    }
    while (xs > W) xs -= W;
    while (ys > H) ys -= H;
    double in[3];
    for (int k = 0; k < 3; ++k) in[k] = pic.at(xs % W, ys % H, k) / 65535.0;
    const unsigned short* sample = &pic.pixels[pic.index(xs % W, ys % H)];
    const int M = cx + cy * N;
    const double c0 = 1.0 + 10.0 * c.spread;
    const double degrees = (c0 * 0.8 * M / (N * N) - 0.4) * 360.0 + 360.0 * (c.hue - 0.5);
    turn(in, degrees, 2.0 * c.saturation - 1.0, e);
    const double r = stepRatio(lumIndex(sample), (0.5f - 0.5f * c.steps) * 0.99f + 0.005f);
    for (int k = 0; k < 3; ++k) e[k] = std::min(1.0, e[k] * r);
}

TEST_F(ColourLooks, PopartMatchesAPerPixelReference)
{
    struct Case {
        const char* name;
        PopartControls controls;
    };
    const Case cases[] = {
        // "Anzahl" 0: one copy, turned by -144 degrees plus the "Farbton" offset.
        {"one copy", {0.0f, 0.5f, 0.5f, 0.0f, 1.0f}},
        {"one copy turned right, less saturated", {0.0f, 0.8f, 0.3f, 0.0f, 1.0f}},
        // N = 2: the copies 0..3 turned -0.4, -0.2, 0 and 0.2 turns.
        {"four copies at the defaults", {}},
        {"four copies, wide spread, saturated, few steps", {0.12f, 0.3f, 0.9f, 0.7f, 0.0f}},
        {"ten copies a side", {1.0f, 0.5f, 0.6f, 0.2f, 0.5f}},
    };
    const Image16 pic = testPicture(50, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = popartRecord(c.controls);
        EXPECT_LE(largestDifference(MP_calcPixelPopart, pic, p.get(),
                                    [&](const Image16& pic, int x, int y, double e[3]) {
                                        popartReference(pic, x, y, c.controls, e);
                                    }),
                  2);
    }
}

// ---------------------------------------------------------------------------------------------
// Psychedelic

std::unique_ptr<MP_Params> psychoRecord(float hue, float saturation, float spread, float mask)
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = hue;
    p->p[1][0] = saturation;
    p->p[2][0] = spread;
    for (int k = 0; k < 6; ++k) {
        p->p[3][2 * k] = 0.2f * static_cast<float>(k);
        p->p[3][2 * k + 1] = mask;
    }
    p->p[4][1] = 100.0f;
    return p;
}

TEST_F(ColourLooks, PsychoMatchesAPerPixelReference)
{
    struct Case {
        const char* name;
        float hue, saturation, spread, mask;
    };
    const Case cases[] = {
        {"defaults", 0.5f, 0.5f, 0.25f, 1.0f},
        {"turned left, more saturated, half masked", 0.2f, 0.8f, 0.6f, 0.5f},
        {"less saturated, wide spread", 0.7f, 0.1f, 1.0f, 1.0f},
    };
    const Image16 pic = testPicture(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = psychoRecord(c.hue, c.saturation, c.spread, c.mask);
        EXPECT_LE(largestDifference(MP_calcPixelPsycho, pic, p.get(),
                                    [&](const Image16& pic, int x, int y, double e[3]) {
                                        double o[3], colour[3];
                                        for (int k = 0; k < 3; ++k) o[k] = pic.at(x, y, k) / 65535.0;
                                        const double degrees = ((lum(o) - 0.5) * 10.0 * c.spread + c.hue - 0.5) * 360.0;
                                        turn(o, degrees, 2.0 * c.saturation - 1.0, colour);
                                        for (int k = 0; k < 3; ++k) e[k] = o[k] * (1 - c.mask) + colour[k] * c.mask;
                                    }),
                  2);
    }
}

// Neutral settings ("Farbabstand" 0, the others centred) and a masking curve at 0 keep every pixel,
// greys included (a grey no longer comes back tinted towards red). With a positive saturation shift
// a grey takes colour.
TEST_F(ColourLooks, PsychoAndPopartNeutralSettingsKeepThePicture)
{
    const Image16 pic = testPicture(40, 30);
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        std::unique_ptr<MP_Params> record;
    };
    Case cases[] = {
        {"psychedelic, neutral", MP_calcPixelPsycho, psychoRecord(0.5f, 0.5f, 0.0f, 1.0f)},
        {"psychedelic, mask 0", MP_calcPixelPsycho, psychoRecord(0.3f, 0.9f, 0.7f, 0.0f)},
        {"psychedelic, less saturated", MP_calcPixelPsycho, psychoRecord(0.5f, 0.2f, 0.0f, 1.0f)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool lessSaturated = c.record->p[1][0] < 0.5f;
        const bool masked = c.record->p[3][1] > 0.0f;
        const Image16 out = run(c.driver, pic, c.record.get());
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const bool grey = pic.at(x, y, 0) == pic.at(x, y, 1) && pic.at(x, y, 1) == pic.at(x, y, 2);
                if (lessSaturated && !grey) continue;
                // A grey's saturation 0.001 / v lowers green and blue by up to 0.001 of full scale.
                const int tolerance = grey && masked ? 67 : 1;
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(out.at(x, y, k), TestSupport::Requantised(pic.at(x, y, k)), tolerance) << x << "," << y;
            }
    }
    // A positive saturation shift tints greys: the Pop-Art copy of a mid grey is no longer grey.
    const Image16 grey = TestImages::Filled(8, 8, {30000, 30000, 30000});
    PopartControls saturated;
    saturated.count = 0.0f;
    saturated.saturation = 0.8f;
    auto p = popartRecord(saturated);
    const Image16 tinted = run(MP_calcPixelPopart, grey, p.get());
    EXPECT_GT(std::abs(tinted.at(3, 3, 0) - tinted.at(3, 3, 1)) + std::abs(tinted.at(3, 3, 1) - tinted.at(3, 3, 2)),
              3000);
    PopartControls neutral;
    neutral.count = 0.0f;
    p = popartRecord(neutral);
    const Image16 kept = run(MP_calcPixelPopart, grey, p.get());
    // Without the shift the grey's channels stay within its chroma of 0.001 of each other.
    const int most = std::max({kept.at(3, 3, 0), kept.at(3, 3, 1), kept.at(3, 3, 2)});
    const int least = std::min({kept.at(3, 3, 0), kept.at(3, 3, 1), kept.at(3, 3, 2)});
    EXPECT_LE(most - least, 67);
}

// Slider values from presets and projects outside 0..1 act as the nearest end of the slider; a
// radius far beyond the window table is held to it.
TEST_F(ColourLooks, OutOfRangeControlsActAsTheSliderEnds)
{
    const Image16 pic = testPicture(36, 28);
    struct Case {
        const char* name;
        std::function<std::unique_ptr<MP_Params>(float)> record;
        MP_KernelDriver driver;
        float wild, end;
    };
    const Case cases[] = {
        {"comic radius",
         [](float v) {
             ComicControls c;
             c.radius = v;
             return comicRecord(c);
         },
         MP_calcPixelComicPaint, 1.0e6f, 1.0f},
        {"comic steps",
         [](float v) {
             ComicControls c;
             c.steps = v;
             return comicRecord(c);
         },
         MP_calcPixelComicPaint, -4.0f, 0.0f},
        {"posterize steps",
         [](float v) {
             auto p = KernelRecords::CpuRecord();
             p->p[0][0] = v;
             p->p[1][1] = 100.0f;
             return p;
         },
         MP_calcPixelPosterize, 3.0f, 1.0f},
        {"pop-art count",
         [](float v) {
             PopartControls c;
             c.count = v;
             return popartRecord(c);
         },
         MP_calcPixelPopart, 40.0f, 1.0f},
        {"psychedelic spread", [](float v) { return psychoRecord(0.5f, 0.5f, v, 1.0f); }, MP_calcPixelPsycho, 12.0f,
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wild = c.record(c.wild);
        auto end = c.record(c.end);
        EXPECT_EQ(run(c.driver, pic, wild.get()).pixels, run(c.driver, pic, end.get()).pixels);
    }
}

}  // namespace
