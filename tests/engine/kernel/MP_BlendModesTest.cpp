/*
 * Checks the layer blend functions against an independent double-precision reference, then checks
 * opacity, a few hand-worked values and the row function. A fixed list of colour pairs drives
 * three of the four tests: referenceBlend supplies the unclamped expectation for a pair and
 * expectNear compares it with a tolerance that grows with the value. The opacity test adds mixing
 * and clamping on top of the same reference. The row test does not consult the reference but takes
 * the per-pixel function as its standard, so it relies on the tests before it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "MP_BlendModes.h"

namespace {

// Reference blend in double precision, written from the mode table. Returns false when the
// value sits on a threshold where single and double precision may legitimately disagree.
bool referenceBlend(int mode, const double o[3], const double e[3], double out[3])
{
    // Keeps the divisors off zero at the ends of the range. It shapes the results directly: in
    // mode 14 with a = 1 and b = 0.5 the quotient is 0.5 / 0.001 = 500, so another value here
    // would change the expectation.
    const double eps = 0.001;
    // The two factors must stay apart. For a white effect they give 0.999 and 0.99999, and
    // exchanging them would move modes 28 and 29 by about 0.0005, far beyond the tolerance of
    // expectNear.
    const double m333 = (e[0] + e[1] + e[2]) * 0.333;
    const double m33333 = (e[0] + e[1] + e[2]) * 0.33333;
    bool stable = true;
    // The first argument picks the branch and 0.5 itself belongs to the first one. The result is
    // not limited: oc = 0 and ec = 0 give 1 - 1 / 0.001 = -999.
    auto vivid = [&](double oc, double ec) {
        return oc <= 0.5 ? 1 - (1 - ec) / (2 * oc + eps) : ec / (2 * (1 - oc) + eps);
    };
    for (int c = 0; c < 3; ++c) {
        const double a = o[c], b = e[c];
        double r;
        switch (mode) {
        case 1: r = std::max(a, b); break;
        case 2: r = std::min(a, b); break;
        case 3: r = a * b; break;
        case 4: r = (a + b) / 2; break;
        // A negative effect can make the radicand negative: a = 0.5 and b = -0.2 give -0.015, so
        // the expectation is NaN and the tested function must return NaN too.
        case 5: r = std::sqrt(a * b * (a + b) / 2); break;
        case 6: r = a + 2 * (b - a); break;
        case 7: r = std::abs(b - a); break;
        case 8: r = 1 - std::abs(1 - b - a); break;
        case 9: r = 1 - (1 - a) * (1 - b); break;
        case 10: r = a + b - 2 * a * b; break;
        case 11: r = a < b ? a * a / (b + eps) : b * b / (a + eps); break;
        case 12: {
            // Without the lower limit an effect of -0.2 would reach the square root below and turn
            // the result into NaN.
            const double p = std::max(0.0, b);
            r = a <= 0.5 ? p + (2 * a - 1) * (p - p * p) : p + (2 * a - 1) * (std::sqrt(p) - p);
            break;
        }
        case 13: r = a <= 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); break;
        case 14: r = b / (1 - a + eps); break;
        case 15: r = 1 - (1 - b) / (a + eps); break;
        case 16: r = a + b; break;
        case 17: r = a + b - 1; break;
        case 18: r = b + 2 * a - 1; break;
        case 19: r = vivid(a, b); break;
        // Limits b to the range from 2a - 1 to 2a. With a = 0.75 that is 0.5 to 1.5, so b = 0.2
        // becomes 0.5.
        case 20: r = b < 2 * a - 1 ? 2 * a - 1 : (b > 2 * a ? 2 * a : b); break;
        case 21: {
            const double v = vivid(a, b);
            // The result jumps from 0 to 1 at 0.5, where a rounding difference would look like an
            // error of 1. One such channel makes the caller skip the whole sample.
            if (std::abs(v - 0.5) < 1e-4) stable = false;
            r = v < 0.5 ? 0 : 1;
            break;
        }
        case 22: r = b * b / (1 - a + eps); break;
        case 23: r = a * a / (std::max(0.0, 1 - b) + eps); break;
        // An effect of 1.3 would make the divisor negative; limited, it is 0.001, and a = 1 yields
        // 1000.
        case 24: r = std::min(a, b) - std::max(a, b) + 1; break;
        case 25: r = b / (a + eps); break;
        case 26: r = std::sqrt(a * a * a + b * b * b); break;
        case 27: r = std::sqrt((a * a + b * b) / 2); break;
        case 28: r = b - 0.5 * (m333 - a); break;
        case 29: r = b + 0.5 * (m333 - a); break;
        case 30:
            // Effects whose channels add up to 1.5 give 0.499995, which is within this margin, so
            // those samples are left out.
            if (std::abs(m33333 - 0.5) < 1e-5) stable = false;
            r = m33333 < 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b);
            break;
        case 31: r = a + b * (1 - b); break;
        // Mode 0 and numbers outside 1 to 31 return the effect unchanged.
        default: r = b; break;
        }
        out[c] = r;
    }
    return stable;
}

void expectNear(float got, double want, const char* what)
{
    // NaN has to be handled first, because a near comparison with NaN fails even when both sides
    // are NaN.
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << what;
        return;
    }
    // The tolerance is absolute up to 1 and relative above it: an expected 500 may be off by 0.01.
    EXPECT_NEAR(got, want, 2e-5 * std::max(1.0, std::abs(want))) << what;
}

// Channel values of the grid: the unit range plus effects slightly outside it.
const std::vector<float> kGrid = {0.0f, 0.05f, 0.2f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f};
// These are added to the effects alone, and in samples() they reach red and green but not blue.
const std::vector<float> kEffectExtras = {-0.2f, 1.3f};

struct Sample {
    float3 o, e;
};

// Yields 10 x 12 = 120 pairs in a fixed order. The first has o = (0, 0.25, 0.05) and e = (0, 0.5,
// 0).
std::vector<Sample> samples()
{
    std::vector<Sample> s;
    std::vector<float> effects = kGrid;
    effects.insert(effects.end(), kEffectExtras.begin(), kEffectExtras.end());
    const std::size_t n = kGrid.size(), m = effects.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j)
            // The other channels differ, so the effect mean of modes 28 to 30 varies independently.
            s.push_back({float3{kGrid[i], kGrid[(i + 3) % n], kGrid[(i * 7 + 1) % n]},
                         float3{effects[j], effects[(j + 5) % m], kGrid[(j * 3 + i) % n]}});
    return s;
}

}  // namespace

TEST(LayerBlendModes, EveryModeMatchesTheFormulaOnAGrid)
{
    const auto grid = samples();
    // The range runs past both ends of the table, so -1, 0, 32 and 33 exercise the default branch.
    for (int mode = -1; mode <= 33; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        for (const Sample& s : grid) {
            const double o[3] = {s.o.r, s.o.g, s.o.b};
            const double e[3] = {s.e.r, s.e.g, s.e.b};
            double want[3];
            if (!referenceBlend(mode, o, e, want)) continue;
            const float3 got = MP_calcLayerMethod(mode, s.o, s.e);
            expectNear(got.r, want[0], "red");
            expectNear(got.g, want[1], "green");
            expectNear(got.b, want[2], "blue");
        }
    }
}

TEST(LayerBlendModes, OpacityMixesThenClamps)
{
    const auto grid = samples();
    for (int mode : {0, 3, 5, 14, 21, 28, 30, 31, 40}) {
        // 1.5 must act like 1. Mixing with it would give the original a weight of -0.5.
        for (float opacity : {1.0f, 0.4f, 0.0f, 1.5f}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " opacity " << opacity);
            for (const Sample& s : grid) {
                const double o[3] = {s.o.r, s.o.g, s.o.b};
                const double e[3] = {s.e.r, s.e.g, s.e.b};
                double b[3];
                if (!referenceBlend(mode, o, e, b)) continue;
                const float3 got = MP_calcLayerMethodOpacity(mode, s.o, s.e, opacity);
                const float g[3] = {got.r, got.g, got.b};
                for (int c = 0; c < 3; ++c) {
                    double want = opacity < 1 ? b[c] * opacity + o[c] * (1 - opacity) : b[c];
                    // A NaN blend stays the expectation at opacity 0 as well, since NaN times 0 is
                    // still NaN.
                    if (!std::isnan(want)) want = std::clamp(want, 0.0, 1.0);
                    expectNear(g[c], want, "channel");
                }
            }
        }
    }
}

TEST(LayerBlendModes, DocumentedValues)
{
    struct Case {
        int mode;
        float o, e, opacity, want;
    };
    const Case cases[] = {
        {0, 0.3f, 0.8f, 1.0f, 0.8f},                       // normal
        {0, 0.3f, 0.8f, 0.4f, 0.4f * 0.8f + 0.6f * 0.3f},  // normal at 40 %
        {9, 0.5f, 0.5f, 1.0f, 0.75f},
        {10, 0.5f, 0.5f, 1.0f, 0.5f},
        {13, 0.5f, 0.5f, 1.0f, 0.5f},
        {14, 1.0f, 0.5f, 1.0f, 1.0f},  // 500 before the clamp
        {21, 0.25f, 0.25f, 1.0f, 0.0f},
        {40, 0.3f, 0.7f, 1.0f, 0.7f},  // outside the table: the effect
        {-3, 0.3f, 0.7f, 1.0f, 0.7f},
    };
    for (const Case& c : cases) {
        const float3 got = MP_calcLayerMethodOpacity(c.mode, {c.o, c.o, c.o}, {c.e, c.e, c.e}, c.opacity);
        EXPECT_NEAR(got.r, c.want, 1e-6f) << "mode " << c.mode;
    }
    EXPECT_NEAR(MP_calcLayerMethod(14, {1, 1, 1}, {0.5f, 0.5f, 0.5f}).r, 500.0f, 1e-2f);
    // Mode 30 takes the effect's mean for all channels: a dark mean multiplies even a bright channel.
    const float3 dark = MP_calcLayerMethod(30, {0.8f, 0.8f, 0.8f}, {0.9f, 0.0f, 0.0f});
    // The mean is 0.3, so red is multiplied to 1.44, which also shows that this function does not
    // clamp.
    EXPECT_NEAR(dark.r, 2 * 0.8f * 0.9f, 1e-6f);
    const float3 bright = MP_calcLayerMethod(30, {0.8f, 0.8f, 0.8f}, {0.9f, 0.9f, 0.1f});
    // The mean is about 0.63, so even the dark blue effect of 0.1 takes the screen branch and
    // gives 0.64.
    EXPECT_NEAR(bright.b, 1 - 2 * 0.2f * 0.9f, 1e-6f);
}

TEST(LayerBlendModes, RowFormEqualsPixelForm)
{
    const auto grid = samples();
    std::vector<float> o, e;
    for (const Sample& s : grid) {
        o.insert(o.end(), {s.o.r, s.o.g, s.o.b});
        e.insert(e.end(), {s.e.r, s.e.g, s.e.b});
    }
    const int n = static_cast<int>(grid.size());
    for (int mode = -1; mode <= 33; ++mode) {
        for (float opacity : {1.0f, 0.65f}) {
            std::vector<float> out(e.size());
            MP_calcLayerMethodOpacityRow(mode, o.data(), e.data(), out.data(), n, opacity);
            // The copy keeps e intact for the next mode and opacity.
            std::vector<float> inPlace = e;  // out aliasing e
            MP_calcLayerMethodOpacityRow(mode, o.data(), inPlace.data(), inPlace.data(), n, opacity);
            for (int i = 0; i < n; ++i) {
                const float3 want = MP_calcLayerMethodOpacity(mode, grid[i].o, grid[i].e, opacity);
                const float w[3] = {want.r, want.g, want.b};
                for (int c = 0; c < 3; ++c) {
                    const float got = out[3 * i + c];
                    if (std::isnan(w[c])) {
                        EXPECT_TRUE(std::isnan(got) && std::isnan(inPlace[3 * i + c]));
                        continue;
                    }
                    ASSERT_NEAR(got, w[c], 1e-6f) << "mode " << mode << " pixel " << i << " channel " << c;
                    // Aliasing must not change a single bit, whereas the row and pixel forms may
                    // differ by 1e-6.
                    ASSERT_EQ(got, inPlace[3 * i + c]) << "mode " << mode << " pixel " << i;
                }
            }
        }
    }
}
