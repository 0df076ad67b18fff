// The local tone-mapping framework and its members (gradient, mean-curve and Fattal operators)
// against a per-pixel reference written from the operators' formulas in double precision, the
// worked values of the window, the fixed points of the gains, in-place runs, bad arguments,
// failed allocations, cancellation and windows that reach past the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "MP_ToneMapFattal.h"
#include "MP_ToneMapFramework.h"
#include "MP_ToneMapGradient.h"
#include "MP_ToneMapIterative.h"
#include "MP_ToneMapMean.h"
#include "TestImages.h"

namespace {

using Picture = std::vector<unsigned short>;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Cancel request, panorama mode and the allocation switch are set through global calls or a global
// variable and outlive a test. TearDown puts all three back even when an ASSERT leaves a test
// early, so that the next test does not start cancelled, in panorama mode or short of memory.
class ToneMapFramework : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetPanoramaMode(0);
        g_failNothrowArrays = false;
    }
};

const float kMask[12] = {0.0f, 0.3f, 0.2f, 0.6f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// A record as the OpenCL manager completes it for a CPU run (calculation quality 1, divisor 10).
std::unique_ptr<MP_Params> record(float radius, float intensity = 0.501f, float light = 0.25f)
{
    auto p = KernelRecords::CpuRecord();
    p->tmedgeprotectexp = 0.6f;
    p->tmedgeprotectmul = 0.5f;
    p->p[0][0] = radius;
    p->p[1][0] = intensity;
    p->p[2][0] = light;
    std::memcpy(p->p[5], kMask, sizeof(kMask));
    // At 100 the reference can still take the 3 x 3 window. Any lower value selects the general
    // window and the opacity blend.
    p->p[6][1] = 100.0f;
    // The outline table belongs to this radius: 0.02 gives 10 pixels. A test that changes the
    // radius afterwards would have to fill the table again, because the reference reads its row
    // widths from it.
    MP_setKernelSuperquadricTable(static_cast<int>(500.0f * radius), p.get());
    return p;
}

// A ramp towards the lower right with hashed noise of 0 to 8999 levels, the same on every run. Red
// reaches 65535 from x = 28 on (4000 + 28 * 2200 = 65600), so a picture 37 wide covers shadows,
// mid-tones and clipped highlights. The three channels follow different formulas, which makes a
// mixed-up channel visible.
Picture testPicture(int w, int h)
{
    const TestImages::Image16 img = TestImages::Generated(w, h, [](int x, int y) {
        const unsigned v = static_cast<unsigned>(x * 2654435761u ^ y * 40503u);
        const int base = 4000 + x * 2200 + y * 1300 + static_cast<int>(v % 9000);
        return TestImages::Pixel{static_cast<unsigned short>(std::min(base, 65535)),
                                 static_cast<unsigned short>(std::min(base * 3 / 4 + 2000, 65535)),
                                 static_cast<unsigned short>(std::min((base * 5) / 9, 65535))};
    });
    return img.pixels;
}

// ---------------------------------------------------------------------------------------------
// The reference: the framework's window, statistics and tail, and each member's step, from the
// formulas, in double precision.

struct RefPixel {
    // Colours, luminance and the window statistics M, G, A, R and mean are on the 0..1 scale. S0
    // and S1 stay raw, with S1 in 16-bit levels, because the iterative Fattal step truncates S1 /
    // S0 to a whole level before it scales.
    double c[3], t[3], l, e, M, G, A, R, mean[3], S0, S1;
    bool size1;
};
using RefStep = std::function<void(const RefPixel&, double* n)>;

// What differs between members: the spatial weight, the source of the centre luminance, the
// strength e that also scales the contrast in edge protection, and the step that turns the
// statistics into the new colour n. Window and tail are common to all of them.
struct RefMember {
    bool gaussian = false;
    bool centreFromColour = false;
    double e;
    RefStep step;
};

// Builds an integer luminance plane first, then for each pixel gathers the weighted window sums,
// lets the member's step compute n, and runs n through damping, edge protection, mask and opacity.
// It writes to its own buffer, so later windows still read source values.
Picture reference(const Picture& src, int w, int h, const MP_Params& P, const RefMember& m)
{
    const int r0 = static_cast<int>(500.0f * P.p[0][0] * P.previewscalingfactor * P.unit_kernel_multiplier);
    const int s = P.loopstep + r0 / static_cast<int>(P.cpu_loopstep_mulitplier);
    // Rounding r down to a multiple of the step makes the row loop, which starts at -r, land on dy
    // = 0. With r0 = 50 and s = 6 the rows run from -48 to 48.
    int r = r0 - r0 % s;
    double scale;
    // Radius 0 still needs neighbours, so it becomes 1. The scale is in units of 1/65535 of the
    // exponent: for a Gaussian a direct neighbour gives 32767.5, hence exp(-0.5), and a diagonal
    // one 65535, hence exp(-1).
    if (r <= 0) {
        r = 1;
        scale = m.gaussian ? 32767.5 : 1.0;
    } else {
        // For the flat members q truncates to a small whole number, at most 2 in the corners of
        // the square, so the weight stays practically 1. The Gaussian scale reaches 65535 at dx^2
        // + dy^2 = 2 r^2.
        scale = m.gaussian ? 65535.0 / (2.0 * r * r) : 1.0 / (double(r) * r);
    }
    const bool full = P.p[6][0] >= 1.0f || P.p[6][1] < 100.0f;
    const bool size1 = r == 1 && !full;
    // Luminance weights in 14-bit fixed point. With weights that add up to at most 1, white gives
    // at most 65535 * 16384 = 1073725440, which still fits a 32-bit int before the shift.
    // Truncation can put the plane slightly below the floating-point luminance.
    const int wr = int(16384.0f * P.lumr), wg = int(16384.0f * P.lumg), wb = int(16384.0f * P.lumb);
    std::vector<int> L(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < L.size(); ++i) L[i] = (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14;
    const auto spatial = [&](int dx, int dy) {
        // Holding q at 65535 means the spatial weight never falls below exp(-1), however far the
        // sample is from the centre.
        const double q = (dx * dx + dy * dy) * scale;
        return std::exp(-(q >= 65535.0 ? 65535 : int(q)) / 65535.0);
    };
    // Similar luminances dominate the window: a difference of 0 weighs 1000, a difference of 65535
    // about 0.999. The 0.001 keeps the weight finite for equal pixels.
    const auto range = [](int d) { return 1.0 / (std::abs(d) / 65535.0 + 0.001); };
    // Exponent of the highlight compression, 1.001 at light compression 0 and 2 at 1. The default
    // 0.25 gives 1.25075.
    const double qLI = P.p[2][0] * 0.999 + 1.001;
    const double lum[3] = {P.lumr, P.lumg, P.lumb};
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            RefPixel px{};
            for (int k = 0; k < 3; ++k) px.c[k] = src[3 * i + k] / 65535.0;
            int Lc = L[i];
            px.l = Lc / 65535.0;
            int maskIndex = Lc;
            // These members take the centre from the floating-point colour in the general window,
            // and from the plane in the 3 x 3 window. The two can differ by rounding, which
            // matters: a single level changes the range weight from 1000 to about 985. The mask
            // index follows the same choice, while l keeps its fraction.
            if (m.centreFromColour && !size1) {
                const double Q = lum[0] * px.c[0] + lum[1] * px.c[1] + lum[2] * px.c[2];
                Lc = int(65535.0 * Q);
                maskIndex = Lc;
                px.l = Q;
            }
            px.e = m.e;
            px.size1 = size1;
            double S0 = 0, S1 = 0, S2 = 0, S3 = 0, S4 = 0, SC[3] = {0, 0, 0};
            const auto add = [&](double wk, int xx, int yy) {
                const size_t j = size_t(yy) * w + xx;
                // Positive when the centre is brighter than the sample. S2 and S4 keep this sign,
                // S3 drops it.
                const int d = Lc - L[j];
                S0 += wk;
                S1 += wk * L[j];
                S2 += wk * d;
                S3 += wk * std::abs(d);
                S4 += (d < 0 ? -1 : 1) * wk * std::sqrt(std::abs(d) / 65535.0);
                for (int k = 0; k < 3; ++k) SC[k] += wk * src[3 * j + k];
            };
            if (size1) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // The 3 x 3 window repeats border pixels, so every pixel gets nine
                        // samples. At the corner (0, 0) the corner pixel itself counts four times.
                        const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                        add(spatial(dx, dy) * range(Lc - L[size_t(yy) * w + xx]), xx, yy);
                    }
            } else {
                // Rows above the picture are skipped instead of starting the loop at the first
                // valid row, which keeps the sampling grid fixed to the centre. For y = 3, r = 10
                // and s = 2 the rows visited are 1, 3, 5 and so on; starting at row 0 would pick
                // the even ones.
                for (int dy = -r; dy <= std::min(r, h - 1 - y); dy += s) {
                    if (y + dy < 0) continue;
                    // The outline's half width for this row, with index 500 as the centre row.
                    // Columns start at -hw, which need not be a multiple of s: with hw = 9 and s =
                    // 2 they are -9, -7, ..., -1, 1, and the centre column is stepped over.
                    // Samples outside the picture are dropped here, not repeated.
                    const int hw = P.lx[500 + dy];
                    for (int dx = -hw; dx <= std::min(hw, w - 1 - x); dx += s)
                        if (x + dx >= 0)
                            add(spatial(dx, dy) * range(Lc - L[size_t(y + dy) * w + x + dx]), x + dx, y + dy);
                }
            }
            px.S0 = S0;
            px.S1 = S1;
            px.M = S1 / S0 / 65535.0;
            px.G = S2 / S0 / 65535.0;
            px.A = S3 / S0 / 65535.0;
            px.R = S4 / S0;
            for (int k = 0; k < 3; ++k) px.mean[k] = SC[k] / S0 / 65535.0;
            // The compression starts at l = 1 - v and its share grows to 1 at l = 1. With light
            // compression 0.25, v is 0.2575 and the start 0.7425; l = 0.9 then takes u / v = 0.61
            // of the power curve.
            const double v = P.p[2][0] * 0.99 + 0.01;
            const double u = px.l - (1.0 - v);
            for (int k = 0; k < 3; ++k)
                px.t[k] = u > 0 ? (u / v) * std::pow(px.c[k], qLI) + (1 - u / v) * px.c[k] : px.c[k];
            double n[3];
            m.step(px, n);
            // Brightness of the new colour, clamped because a gain can push n above 1. The
            // brighter n is, the less of it is used, down to 30 % at a = 1.
            const double a = std::clamp(n[0] * lum[0] + n[1] * lum[1] + n[2] * lum[2], 0.0, 1.0);
            // Fades the effect out at both ends of the range: 1 at l = 0 and l = 1, 0 at mid-grey,
            // and 0.8^6 = 0.26 at l = 0.1.
            const double hh = std::pow((0.5 - px.l) * 2.0, 6.0);
            const double wn = (1 - a * 0.7) * (1 - hh);
            // Share of the new colour kept near edges. A flat window (A = 0) keeps all of it; with
            // A = 0.5, e = 0.502, exponent 0.6 and multiplier 0.5 it is 1 - 0.251^0.6 * 0.5, about
            // 0.78.
            const double ep = 1.0 - std::pow(px.A * m.e, double(P.tmedgeprotectexp)) * P.tmedgeprotectmul;
            // The spline takes the six x values first and then the six y values, so the
            // interleaved mask is passed as even indices followed by odd ones.
            const double mk = MP_cubicSpline(1, maskIndex / 65535.0f, kMask[0], kMask[2], kMask[4], kMask[6], kMask[8],
                                             kMask[10], kMask[1], kMask[3], kMask[5], kMask[7], kMask[9], kMask[11]);
            for (int k = 0; k < 3; ++k) {
                double d = px.t[k] * (1 - wn) + n[k] * wn;
                d = px.t[k] * (1 - ep) + d * ep;
                double mix = px.c[k] * (1 - mk) + d * mk;
                if (full) mix = px.c[k] + (mix - px.c[k]) * (P.p[6][1] / 100.0);
                // The conversion truncates and does not round, so a tiny difference in
                // floating-point arithmetic can already shift a sample by one level. The case
                // tolerances leave room for this.
                out[3 * i + k] = static_cast<unsigned short>(std::clamp(mix, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

// One gain for all three channels keeps their ratios. Colour shifts in these members can then come
// only from the tail, where n is mixed with t and c.
double gainTimes(double g, const double* t, double* n)
{
    for (int k = 0; k < 3; ++k) n[k] = g * t[k];
    return g;
}
// The 0.001 under the root keeps the divisor away from zero: black gives about 0.0316.
double norm(const double* t) { return std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2] + 0.001); }

struct MemberCase {
    const char* name;
    Driver driver;
    RefMember ref;
    // Largest accepted difference per sample, in levels of the 0..65535 range.
    int tolerance;
};

// The steps capture p1 by value and do not look at the record. A comparison with the reference is
// valid only if the record carries the same intensity; tests that use just the names and drivers
// may pass another value.
std::vector<MemberCase> memberCases(float p1)
{
    const double e = p1 + 0.001;
    std::vector<MemberCase> cases;
    cases.push_back({"lummeangrad",
                     MP_calcPixelTMlummeangrad,
                     {false, false, e,
                      [e](const RefPixel& p, double* n) {
                          // The sign is put back after the power, because a negative G raised to a
                          // fractional exponent would give NaN.
                          const double T = std::pow(std::abs(p.G), 1 - 0.5 * e);
                          gainTimes((1 - e) + e * (1 / (p.M + 0.01) + (p.G >= 0 ? T : -T)), p.t, n);
                      }},
                     3});
    cases.push_back({"sigmoid",
                     MP_calcPixelTMsigmoid,
                     {false, false, e,
                      [e](const RefPixel& p, double* n) {
                          // Without gradient the exponential is exp(4 - 8 lambda), which is
                          // exp(-4) at l = 1. At l = 0 the leading factor p.l removes the term
                          // altogether, and the gain is 1 - e.
                          const double lambda = p.l > 0 ? std::log2(1 + p.l) : 0.001;
                          gainTimes((1 - e) + e * 0.5 * (1 + 1 / norm(p.t)) * p.l *
                                                  (1 + std::exp(16 * p.G - (8 * lambda - 4))),
                                    p.t, n);
                      }},
                     3});
    cases.push_back({"constgradlum",
                     MP_calcPixelTMconstgradlum,
                     {false, false, e,
                      [e](const RefPixel& p, double* n) {
                          // The fourth root lifts weak contrast: A = 0.0001 already gives s = 0.1.
                          // As s nears 1, the term that brightens by the inverse mean disappears.
                          const double s = std::sqrt(std::sqrt(p.A));
                          gainTimes((1 - e) + e * (s + 0.75 * (1 - s) / (p.M + 0.01)), p.t, n);
                      }},
                     3});
    cases.push_back({"gradlum",
                     MP_calcPixelTMgradlum,
                     {false, false, e,
                      [e](const RefPixel& p, double* n) {
                          const double e2 = 0.99 * e, u = 1 / (p.l + 0.01), z = u * p.M * p.A;
                          gainTimes((1 - e2 + 0.75 * e2 * u) * (1 - z) + z / norm(p.t), p.t, n);
                      }},
                     3});
    cases.push_back({"intense",
                     MP_calcPixelTMintense,
                     {false, false, e,
                      [e](const RefPixel& p, double* n) {
                          // The division by l needs the guard for black, where k = 0 makes n zero.
                          // Here each channel gets its own power, from exponent 1.5 in the dark to
                          // 0.5 at full luminance, so channel ratios are not kept.
                          const double k = p.l > 0 ? (0.4 * e + 0.1) / p.l * 1.5 : 0;
                          for (int c = 0; c < 3; ++c) n[c] = std::pow(k * p.t[c], 1.5 - p.l);
                      }},
                     3});
    cases.push_back({"meanlog",
                     MP_calcPixelTMmeanlog,
                     {true, false, e,
                      [e](const RefPixel& p, double* n) {
                          const double q = 0.999 * e;
                          // The floor of 0.001 replaces the logarithm of zero, so a black mean
                          // gives a large but finite gain. Using the same function above and below
                          // the fraction makes the gain exactly 1 at M = q.
                          const auto lg = [](double x) { return x > 0 ? std::log2(1 + x) : 0.001; };
                          gainTimes(std::pow(lg(q) / lg(p.M), q), p.t, n);
                      }},
                     3});
    cases.push_back({"meanexp",
                     MP_calcPixelTMmeanexp,
                     {true, false, e,
                      [e](const RefPixel& p, double* n) {
                          const double ee = 0.999 * e;
                          gainTimes(p.M > 0 ? std::pow((p.l + ee) * 0.75 / p.M, 1.5 * ee) : 1, p.t, n);
                      }},
                     3});
    cases.push_back({"meanlin",
                     MP_calcPixelTMmeanlin,
                     {true, false, e,
                      [e](const RefPixel& p, double* n) {
                          // D is 1 + mm held between 1 and 2, so the divisor can neither vanish
                          // nor change sign when R exceeds the mean.
                          const double mm = p.M - p.R, D = mm < 0 ? 1 : (mm > 1 ? 2 : 1 + mm);
                          gainTimes(e * (p.l + 1) / (D * norm(p.t)) + (1 - e), p.t, n);
                      }},
                     3});
    // This member maps the intensity 0..1 to 0.01..1 instead of adding 0.001. The same value feeds
    // its edge protection: 0.501 becomes about 0.506.
    const double ed = 0.01 + 0.99 * p1;
    cases.push_back({"meandiff",
                     MP_calcPixelTMmeandiff,
                     {false, false, ed,
                      [ed](const RefPixel& p, double* n) {
                          // Built from the window's mean colour instead of a gain on t. Black
                          // surroundings give k = 1 / 0.001^0.25, about 5.6, but that multiplies a
                          // mean of zero.
                          const double k = 1 / std::sqrt(std::sqrt(p.mean[0] * p.mean[1] * p.mean[2] + 0.001));
                          const double u = ed * (p.l + 0.001) / (p.M + 0.001);
                          for (int c = 0; c < 3; ++c) n[c] = (1 - ed) * p.t[c] + u * k * p.mean[c];
                      }},
                     3});
    cases.push_back({"fattal",
                     MP_calcPixelTMfattal,
                     {false, true, e,
                      [e](const RefPixel& p, double* n) {
                          // The exponent falls as the contrast A rises, so strong edges get a gain
                          // closer to 1. A mean of zero has no quotient and leaves the gain 1 - e.
                          gainTimes(p.M > 0 ? (1 - e) + e * std::pow(e / p.M, 0.95 - p.A) : 1 - e, p.t, n);
                      }},
                     3});
    return cases;
}

struct Setting {
    const char* name;
    float radius;
    float opacity;
};
// The first and third settings share r = 1 but differ at the borders and in their outline: one
// repeats border pixels, the other drops samples outside the picture.
const Setting kSettings[] = {
    {"size-1 window", 0.0f, 100.0f},         // r = 1, 3 x 3 neighbourhood
    {"general window r=10", 0.02f, 100.0f},  // r0 = 10, step 2
    {"full worker r=1", 0.0f, 60.0f},        // opacity below 100 %: general window on the outline
};

TEST_F(ToneMapFramework, EveryMemberMatchesThePerPixelReference)
{
    constexpr int w = 37, h = 29;
    const Picture src = testPicture(w, h);
    for (const Setting& s : kSettings) {
        for (const MemberCase& c : memberCases(0.501f)) {
            SCOPED_TRACE(std::string(c.name) + ", " + s.name);
            auto P = record(s.radius);
            P->p[6][1] = s.opacity;
            const Picture expected = reference(src, w, h, *P, c.ref);
            Picture out(src.size(), 0);
            ASSERT_EQ(c.driver(w, h, const_cast<unsigned short*>(src.data()), out.data(), 6, 6, P.get()), MP_SUCCESS);
            int largest = 0;
            size_t where = 0;
            // Keeps only the worst sample, so a broken member gives one message with its position
            // instead of thousands.
            for (size_t i = 0; i < out.size(); ++i) {
                const int d = std::abs(int(out[i]) - int(expected[i]));
                if (d > largest) largest = d, where = i;
            }
            EXPECT_LE(largest, c.tolerance) << "sample " << where << ": driver " << out[where] << ", reference "
                                            << expected[where] << ", source " << src[where];
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST_F(ToneMapFramework, RadiusStepAndKernelWeights)
{
    struct Case {
        const char* name;
        float radius;
        float quality;
        int r0, step, r;
    };
    // Worked through with loop step 1 and divisor 10: 50 px gives the step 1 + 50 / 10 = 6 and 50
    // - 50 % 6 = 48. Half quality gives 25, step 3 and radius 24; 500 px gives step 51 and 9 * 51
    // = 459.
    const Case cases[] = {
        {"default radius 0", 0.0f, 1.0f, 0, 1, 1},
        {"radius 50 px", 0.1f, 1.0f, 50, 6, 48},
        {"half quality", 0.1f, 0.5f, 25, 3, 24},
        {"radius 500 px", 1.0f, 1.0f, 500, 51, 459},
        {"beyond the range is held at 500", 3.0f, 1.0f, 500, 51, 459},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto P = record(c.radius);
        P->unit_kernel_multiplier = c.quality;
        const MP_TMGeometry g = MP_calcToneMapGeometry(P.get(), false);
        EXPECT_EQ(g.r0, c.r0);
        EXPECT_EQ(g.step, c.step);
        EXPECT_EQ(g.radius, c.r);
    }
    // Radius 1: the Gaussian members weigh centre, edge and diagonal neighbours 1, 0.6065, 0.3679;
    // the flat members practically 1.
    auto P = record(0.0f);
    const float gauss = MP_calcToneMapGeometry(P.get(), true).scale;
    EXPECT_FLOAT_EQ(MP_calcTMkernelWeight(0, 0, gauss), 1.0f);
    EXPECT_NEAR(MP_calcTMkernelWeight(0, -1, gauss), 0.6065, 1e-4);
    EXPECT_NEAR(MP_calcTMkernelWeight(-1, -1, gauss), 0.3679, 1e-4);
    const float flat = MP_calcToneMapGeometry(P.get(), false).scale;
    EXPECT_NEAR(MP_calcTMkernelWeight(-1, -1, flat), 1.0, 1e-4);
    // A Gaussian at r = 10 is held at exp(-1) from dx^2 + dy^2 >= 2 r^2 on.
    auto P10 = record(0.02f);
    // The scale is 65535 / 200 = 327.675. The offset (10, 0) gives 32767.5, (10, 10) exactly
    // 65535, and (14, 14) about 128448, which is held at 65535.
    const float s10 = MP_calcToneMapGeometry(P10.get(), true).scale;
    EXPECT_NEAR(MP_calcTMkernelWeight(10, 0, s10), std::exp(-0.5), 1e-4);
    EXPECT_NEAR(MP_calcTMkernelWeight(10, 10, s10), std::exp(-1.0), 1e-4);
    EXPECT_NEAR(MP_calcTMkernelWeight(14, 14, s10), std::exp(-1.0), 1e-4);
}

// Uniform pictures whose local mean is the gain's fixed point come back unchanged (light
// compression 0 leaves l < 0.99 alone, the gain 1 leaves t, the damping mixes t with itself).
TEST_F(ToneMapFramework, GainIsOneAtItsFixedPoint)
{
    struct Case {
        const char* name;
        Driver driver;
        float intensity;
        double level;  // luminance of the uniform grey
    };
    // In a uniform picture l equals M, so the meanexp condition M = 0.75 (M + 0.999 e) solves to M
    // = 3 * 0.999 e, about 0.303 at e = 0.101. The other two levels make the quotient under the
    // power 1.
    const Case cases[] = {
        {"meanlog at M = 0.999 e", MP_calcPixelTMmeanlog, 0.4f, 0.999 * 0.401},
        {"fattal at M = e", MP_calcPixelTMfattal, 0.3f, 0.301},
        {"meanexp at M = (l + 0.999 e) 0.75", MP_calcPixelTMmeanexp, 0.1f, 3 * 0.999 * 0.101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned short v = static_cast<unsigned short>(c.level * 65535.0 + 0.5);
        Picture src(12 * 9 * 3, v);
        Picture out(src.size(), 0);
        auto P = record(0.0f, c.intensity, 0.0f);
        ASSERT_EQ(c.driver(12, 9, src.data(), out.data(), 6, 6, P.get()), MP_SUCCESS);
        for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], v, 40) << "sample " << i;
    }
    // Away from the fixed point the gains do move the picture: darker surroundings brighten.
    Picture dark(12 * 9 * 3, 6000), out(dark.size());
    // Level 6000 is M = 0.092, well below the fixed point of 0.4, and gives a gain of about 1.7.
    // Damping and mask take part of it back, so the check asks only for 6500.
    auto P = record(0.0f, 0.4f, 0.0f);
    ASSERT_EQ(MP_calcPixelTMmeanlog(12, 9, dark.data(), out.data(), 6, 6, P.get()), MP_SUCCESS);
    EXPECT_GT(out[0], 6500);
}

TEST_F(ToneMapFramework, BlackStaysBlack)
{
    // The destination starts at 777, so a driver that writes nothing fails as well.
    Picture black(10 * 8 * 3, 0), out(black.size(), 777);
    // These members divide by, or take logarithms of, values that vanish or come close to it in
    // black; a NaN or a stray offset would show here.
    for (Driver d : {MP_calcPixelTMintense, MP_calcPixelTMmeanlog, MP_calcPixelTMmeanlin, MP_calcPixelTMfattal}) {
        auto P = record(0.0f);
        ASSERT_EQ(d(10, 8, black.data(), out.data(), 6, 6, P.get()), MP_SUCCESS);
        for (unsigned short v : out) ASSERT_EQ(v, 0);
    }
}

TEST_F(ToneMapFramework, SameBufferGivesTheSameResultAsTwoBuffers)
{
    constexpr int w = 41, h = 23;
    const Picture src = testPicture(w, h);
    // Only names and drivers are used from these cases. The drivers run with the record's own
    // intensity of 0.501, not with 0.7.
    for (const MemberCase& c : memberCases(0.7f)) {
        for (float radius : {0.0f, 0.03f}) {
            SCOPED_TRACE(std::string(c.name) + (radius > 0 ? " general" : " size-1"));
            auto P1 = record(radius);
            auto P2 = record(radius);
            Picture separate(src.size(), 0), inPlace = src;
            ASSERT_EQ(c.driver(w, h, const_cast<unsigned short*>(src.data()), separate.data(), 6, 6, P1.get()),
                      MP_SUCCESS);
            // Windows read neighbours that an in-place run has already passed, so the result
            // matches only if no overwritten sample is taken for a source sample.
            ASSERT_EQ(c.driver(w, h, inPlace.data(), inPlace.data(), 6, 6, P2.get()), MP_SUCCESS);
            EXPECT_EQ(separate, inPlace);
        }
    }
}

TEST_F(ToneMapFramework, BadArgumentsFailedAllocationsAndCancelLeaveTheDestination)
{
    constexpr int w = 16, h = 12;
    Picture src = testPicture(w, h);
    const Picture sentinel(src.size(), 4321);
    for (const MemberCase& c : memberCases(0.5f)) {
        SCOPED_TRACE(c.name);
        auto P = record(0.02f);
        // One buffer serves all the refused, failed and cancelled calls below and is compared once
        // after the last of them, so a write by any of them is noticed.
        Picture out = sentinel;
        EXPECT_EQ(c.driver(w, h, nullptr, out.data(), 6, 6, P.get()), MP_ZEROPOINTER);
        EXPECT_EQ(c.driver(w, h, src.data(), nullptr, 6, 6, P.get()), MP_ZEROPOINTER);
        EXPECT_EQ(c.driver(w, h, src.data(), out.data(), 6, 6, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(c.driver(0, h, src.data(), out.data(), 6, 6, P.get()), MP_NORESOLUTION);
        EXPECT_EQ(c.driver(w, h, src.data(), out.data(), 5, 6, P.get()), MP_NORESOLUTION);
        g_failNothrowArrays = true;
        EXPECT_EQ(c.driver(w, h, src.data(), out.data(), 6, 6, P.get()), MP_OUTOFMEMORY);
        g_failNothrowArrays = false;
        // The request is set before the call, so the driver has to notice it during its own run.
        // It must be cleared before the successful runs further down.
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(c.driver(w, h, src.data(), out.data(), 6, 6, P.get()), MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(out, sentinel);
        // After the cancel the tables are whole again: the next run equals a fresh reference run.
        Picture again(src.size()), fresh(src.size());
        ASSERT_EQ(c.driver(w, h, src.data(), again.data(), 6, 6, P.get()), MP_SUCCESS);
        // Forces a rebuild for the second run. Had the cancelled run left a partly filled table
        // marked as current, the first run would have used it and the two pictures would differ.
        MP_ResetToneTables();
        ASSERT_EQ(c.driver(w, h, src.data(), fresh.data(), 6, 6, P.get()), MP_SUCCESS);
        EXPECT_EQ(again, fresh);
    }
}

// Windows that reach past the picture (1-pixel pictures, steps wider than the picture, outlines
// wider than the picture in panorama mode) give a defined, repeatable result inside the range.
TEST_F(ToneMapFramework, WindowsLargerThanThePictureGiveADefinedResult)
{
    struct Case {
        const char* name;
        int w, h;
        float radius;
        int panorama;
    };
    // Radius 500 means a step of 51 pixels, wider than each of these pictures. By the reference's
    // stepping, only the row dy = 0 falls inside, and whether a column does depends on the
    // outline's width.
    const Case cases[] = {
        {"1 x 1 at radius 500", 1, 1, 1.0f, 0},
        {"3 x 40 at radius 500", 3, 40, 1.0f, 0},
        {"5 x 4 panorama at radius 500", 5, 4, 1.0f, 1},
        {"2 x 2 panorama radius 1", 2, 2, 0.0f, 1},
    };
    for (const Case& c : cases) {
        MP_UI_SetPanoramaMode(c.panorama);
        const Picture src = testPicture(c.w, c.h);
        for (const MemberCase& m : memberCases(0.5f)) {
            SCOPED_TRACE(std::string(c.name) + ", " + m.name);
            auto P = record(c.radius);
            P->p[6][1] = 50.0f;  // the full worker walks the general window also at r = 1
            // Different fill values make a sample that neither run writes show up as a difference.
            Picture a(src.size(), 1), b(src.size(), 2);
            ASSERT_EQ(m.driver(c.w, c.h, const_cast<unsigned short*>(src.data()), a.data(), 6, 6, P.get()), MP_SUCCESS);
            auto P2 = record(c.radius);
            P2->p[6][1] = 50.0f;
            ASSERT_EQ(m.driver(c.w, c.h, const_cast<unsigned short*>(src.data()), b.data(), 6, 6, P2.get()),
                      MP_SUCCESS);
            EXPECT_EQ(a, b);
        }
    }
}

// The atrium radiance map: every member gives a picture that spans the output range and lifts
// the dark scene.
TEST_F(ToneMapFramework, AtriumUsesTheOutputRange)
{
    const TestImages::Image16 atrium = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 400);
    // Stops here if no picture was loaded, before the mean is divided by the number of samples.
    ASSERT_GT(atrium.width, 0);
    double sourceMean = 0;
    for (unsigned short v : atrium.pixels) sourceMean += v;
    sourceMean /= atrium.pixels.size();
    for (const MemberCase& c : memberCases(0.501f)) {
        SCOPED_TRACE(c.name);
        auto P = record(0.0f);
        P->p[2][0] = 0.25f;
        Picture out(atrium.pixels.size());
        ASSERT_EQ(c.driver(atrium.width, atrium.height, const_cast<unsigned short*>(atrium.data()), out.data(), 6, 6,
                           P.get()),
                  MP_SUCCESS);
        Picture sorted = out;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_LE(sorted.front(), 0.05 * 65535);
        EXPECT_GE(sorted.back(), 0.85 * 65535);
        // The spread between the 1st and 99th percentile must be at least 0.35 of the range, about
        // 22937 levels. The minimum and maximum alone could be met by a few extreme samples in a
        // flat picture.
        EXPECT_GE(sorted[sorted.size() * 99 / 100] - sorted[sorted.size() / 100], 0.35 * 65535);
        double mean = 0;
        for (unsigned short v : out) mean += v;
        EXPECT_GT(mean / out.size(), sourceMean);
    }
}

}  // namespace

namespace {

// Strong edges and near-black noise: a third of independent per-channel noise of 0..700 levels,
// a dark grey third with a bright square, and a third of two-pixel stripes of 8000 and 52000.
Picture edgesAndShadowNoise(int w, int h)
{
    const TestImages::Image16 img = TestImages::Generated(w, h, [w, h](int x, int y) {
        const auto noise = [x, y](unsigned k, unsigned range) {
            // A hash of position and channel in unsigned arithmetic, where overflow wraps by
            // definition. The picture is therefore repeatable, and k gives each channel its own
            // noise.
            unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^ k * 83492791u;
            v ^= v >> 13;
            v *= 0x5bd1e995u;
            v ^= v >> 15;
            return static_cast<int>(v % range);
        };
        int c[3];
        if (x < w / 3) {
            for (unsigned k = 0; k < 3; ++k) c[k] = noise(k, 701);
        } else if (x < 2 * w / 3) {
            // At 30 x 18 the middle third spans x = 10..19 and the square x = 12..17, y = 6..11.
            // The margin of two pixels keeps dark grey on both sides of it.
            const bool square = y >= h / 3 && y < 2 * h / 3 && x >= w / 3 + 2 && x < 2 * w / 3 - 2;
            for (unsigned k = 0; k < 3; ++k) c[k] = square ? 60000 - 4000 * int(k) : 3000 + noise(k, 600);
        } else {
            // Pairs of columns alternate: x = 20 and 21 are 8000, 22 and 23 are 52000. Each pixel
            // thus has an equal neighbour on one side and an edge on the other.
            const int v = (x / 2) % 2 ? 52000 : 8000;
            c[0] = v, c[1] = v * 9 / 10, c[2] = v * 7 / 10;
        }
        return TestImages::Pixel{static_cast<unsigned short>(c[0]), static_cast<unsigned short>(c[1]),
                                 static_cast<unsigned short>(c[2])};
    });
    return img.pixels;
}

}  // namespace

// Both Fattal passes scale each channel by their gain, with and without edge protection, also
// where near-black noise meets strong edges: the plain pass by (1 - e) + e (e / M)^(0.95 - A),
// the iterative pass by its attenuation table e (e / x)^(15/16) + 1 - e at x = trunc(S1 / S0).
TEST_F(ToneMapFramework, FattalPassesScaleEveryChannelByTheirGain)
{
    constexpr int w = 30, h = 18;
    const Picture src = edgesAndShadowNoise(w, h);
    const float p1 = 0.7f;
    // The two passes derive their strength differently: 0.701 for the plain one and 0.7003 for the
    // iterative one.
    const double ePlain = p1 + 0.001, eIter = 0.999 * p1 + 0.001;
    const RefMember plain{false, true, ePlain, [ePlain](const RefPixel& p, double* n) {
                              const double e = ePlain;
                              gainTimes(p.M > 0 ? (1 - e) + e * std::pow(e / p.M, 0.95 - p.A) : 1 - e, p.t, n);
                          }};
    const RefMember iterative{false, true, eIter, [eIter](const RefPixel& p, double* n) {
                                  // The mean is cut to a whole 16-bit level because it stands for
                                  // a table index. A mean below one level becomes index 0 and
                                  // takes the gain 1 - e.
                                  const double e = eIter, x = std::trunc(p.S1 / p.S0) / 65535.0;
                                  gainTimes(x > 0 ? e * std::pow(e / x, 15.0 / 16.0) + 1 - e : 1 - e, p.t, n);
                              }};
    for (const Setting& s : kSettings) {
        // With a multiplier of 0 the reference's ep is 1, so an error in the gain is not softened
        // by the mix back towards t.
        for (const float protect : {0.5f, 0.0f}) {
            for (const bool iter : {false, true}) {
                SCOPED_TRACE(std::string(iter ? "iterative, " : "plain, ") + s.name +
                             (protect > 0 ? ", edge protection" : ", no edge protection"));
                auto P = record(s.radius, p1, 0.4f);
                P->p[6][1] = s.opacity;
                P->tmedgeprotectmul = protect;
                const Picture expected = reference(src, w, h, *P, iter ? iterative : plain);
                Picture in = src, out(src.size(), 0);
                if (iter) {
                    // The iterative pass works on buffers supplied by the caller: one value per
                    // pixel for the plane and three for the colour map.
                    std::vector<unsigned short> plane(static_cast<size_t>(w) * h), colmap(src.size());
                    ASSERT_EQ(MP_ITER_calcPixelTMfattal(w, h, in.data(), out.data(), 6, 6, P.get(), plane.data(),
                                                        colmap.data()),
                              MP_SUCCESS);
                } else {
                    ASSERT_EQ(MP_calcPixelTMfattal(w, h, in.data(), out.data(), 6, 6, P.get()), MP_SUCCESS);
                }
                int largest = 0;
                size_t where = 0;
                for (size_t i = 0; i < out.size(); ++i) {
                    const int d = std::abs(int(out[i]) - int(expected[i]));
                    if (d > largest) largest = d, where = i;
                }
                EXPECT_LE(largest, 3) << "sample " << where << ": pass " << out[where] << ", reference "
                                      << expected[where] << ", source " << src[where];
            }
        }
    }
}
