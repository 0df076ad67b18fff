// The edge enhancers against a per-pixel reference in double precision (window, range weights,
// detail terms written out from their formulas), with the cases that must leave a pixel alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "KernelRecords.h"
#include "MP_EdgeEnhance.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

class EdgeEnhance : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

constexpr int kRaw = 5;  // slider 0.02 at quality 0.5: step 1, radius 5

// A record for the radius slider 0.02 (outline 5), normal blend at the given opacity; for the rows
// whose layer row is 4, row 3 holds a mask of 1 (Enhance) or a colour the case sets (ColorEnhance).
std::unique_ptr<MP_Params> record(int layerRow, float opacity = 100.0f)
{
    auto p = KernelRecords::EngineRecord(kRaw);
    p->p[0][0] = 0.02f;
    for (int k = 0; k < 6 && layerRow == 4; ++k) {
        p->p[3][2 * k] = 0.2f * static_cast<float>(k);
        p->p[3][2 * k + 1] = 1.0f;
    }
    p->p[layerRow][1] = opacity;
    return p;
}

double luminance(const Image16& pic, int x, int y)
{
    const long long L = (pic.at(x, y, 0) * 4898LL + pic.at(x, y, 1) * 9617LL + pic.at(x, y, 2) * 1867LL) >> 14;
    return static_cast<double>(L);
}

// u of a signed difference: d / 65535, a negative one (|d| - 1) / 65535.
double unitOf(double d) { return (d >= 0 ? d : -d - 1) / 65535.0; }

// Calls f(n, spatial) for the window of (x, y) (radius 5, step 1, no panorama), n the sample's
// luminance; flat: spatial weights exp(-trunc((dx^2 + dy^2) / 25) / 65535).
void window(const Image16& pic, const MP_Params& p, int x, int y, bool flat, const std::function<void(double, double)>& f)
{
    for (int dy = -kRaw; dy <= kRaw; ++dy) {
        const int h = p.lx[500 + dy];
        for (int dx = -h; dx <= h; ++dx) {
            const int xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= pic.width || yy >= pic.height) continue;
            const double r2 = dx * dx + dy * dy;
            f(luminance(pic, xx, yy), flat ? std::exp(-std::floor(r2 / 25.0) / 65535.0) : std::exp(-r2 / 50.0));
        }
    }
}

// Largest difference between the driver's picture and the reference colours O k (unit range),
// mixed with the source at the opacity, then clamped; each pixel is held to the nearest of its
// candidate factors k.
int largestDifference(const Image16& pic, const Image16& out, float opacity,
                      const std::function<std::vector<double>(int, int)>& factors)
{
    int worst = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            int best = 65535;
            for (const double k : factors(x, y)) {
                int d = 0;
                for (int c = 0; c < 3; ++c) {
                    const double o = pic.at(x, y, c) / 65535.0;
                    const double e = std::clamp(o * k * opacity + o * (1 - opacity), 0.0, 1.0);
                    d = std::max(d, static_cast<int>(std::fabs(out.at(x, y, c) - e * 65535.0)));
                }
                best = std::min(best, d);
            }
            worst = std::max(worst, best);
        }
    return worst;
}

Image16 run(int (*driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*), const Image16& pic,
            MP_Params* p)
{
    Image16 in = pic, out = pic;
    EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

unsigned short roundTrip(unsigned short v) { return static_cast<unsigned short>(v * 1.5259022e-05f * 65535.0f); }

}  // namespace

TEST_F(EdgeEnhance, EnhanceFollowsTheReference)
{
    const Image16 pic = TestImages::Noise(19, 14, 11);
    struct Case {
        const char* name;
        float macro, micro, opacity;
    } cases[] = {
        {"macro detail only", 0.8f, 0.0f, 100.0f},
        {"micro detail mixed in", 0.6f, 0.5f, 100.0f},
        {"half opacity takes the full worker", 1.0f, 0.3f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(4, c.opacity);
        p->p[1][0] = c.macro;
        p->p[2][0] = c.micro;
        const Image16 out = run(MP_calcPixelEnhance, pic, p.get());
        const int worst = largestDifference(pic, out, c.opacity / 100.0f, [&](int x, int y) -> std::vector<double> {
            const double centre = luminance(pic, x, y);
            double W = 0, T = 0;
            window(pic, *p, x, y, false, [&](double n, double spatial) {
                const double u = unitOf(n - centre);
                const double w = spatial / (u + 0.001);
                W += w;
                T += w * (n - centre >= 0 ? -std::sqrt(u) : std::sqrt(u));
            });
            const double F = T / W;
            const double len = std::sqrt(std::pow(pic.at(x, y, 0) / 65535.0, 2) +
                                         std::pow(pic.at(x, y, 1) / 65535.0, 2) +
                                         std::pow(pic.at(x, y, 2) / 65535.0, 2));
            const double Q = 1.3 * F + 1, V = F * 5 / (len + 0.001) + 1;
            return {((1 - c.micro) * Q + V * c.micro) * c.macro + (1 - c.macro)};
        });
        EXPECT_LE(worst, 2);
    }
}

TEST_F(EdgeEnhance, ArtworkEnhanceMeasuresAgainstTheFlatWindowMean)
{
    const Image16 pic = TestImages::Noise(17, 13, 5);
    for (const float detail : {0.3f, 1.0f}) {  // "Detail" 1: power 0.001
        SCOPED_TRACE(detail);
        auto p = record(2);
        p->p[1][0] = detail;
        const double q = (0.5 - 0.5 * detail) + 0.001;
        const Image16 out = run(MP_calcPixelArtworkEnhance, pic, p.get());
        // The mean is rounded to a whole luminance; where the window's exact mean lies near a
        // half, single and double precision may round it apart, so both neighbours count.
        const int worst = largestDifference(pic, out, 1.0f, [&](int x, int y) {
            const double centre = luminance(pic, x, y);
            double W = 0, S = 0;
            window(pic, *p, x, y, true, [&](double n, double spatial) {
                const double w = spatial / (unitOf(n - centre) + 0.001);
                W += w;
                S += n * w;
            });
            std::vector<double> factors;
            for (const double mean : {std::floor(S / W + 0.5), std::floor(S / W), std::ceil(S / W)}) {
                double W2 = 0, T = 0;
                window(pic, *p, x, y, true, [&](double n, double spatial) {
                    const double u = unitOf(n - mean);
                    const double w = spatial / (u + 0.001);
                    W2 += w;
                    T += w * (n - mean >= 0 ? -std::pow(u, q) : std::pow(u, q));
                });
                factors.push_back(T / W2 + 1);
            }
            return factors;
        });
        EXPECT_LE(worst, 3);
    }
}

TEST_F(EdgeEnhance, PixelsWithNothingToEnhanceKeepTheirValue)
{
    const Image16 noise = TestImages::Noise(16, 12, 9);
    const Image16 flat = TestImages::Filled(16, 12, {30000, 20000, 12345});
    struct Case {
        const char* name;
        int (*driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
        int layerRow;
        const Image16* picture;
        std::function<void(MP_Params&)> setup;
    } cases[] = {
        {"Makrodetail 0", MP_calcPixelEnhance, 4, &noise, [](MP_Params& p) { p.p[1][0] = 0.0f; }},
        {"a uniform area (Enhance)", MP_calcPixelEnhance, 4, &flat, [](MP_Params& p) { p.p[1][0] = 1.0f; }},
        {"a uniform area (ColorEnhance)", MP_calcPixelColorEnhance, 4, &flat,
         [](MP_Params& p) { p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f; }},
        {"a uniform area (ArtworkEnhance)", MP_calcPixelArtworkEnhance, 2, &flat, [](MP_Params&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(c.layerRow);
        p->p[2][0] = 0.4f;
        c.setup(*p);
        const Image16 out = run(c.driver, *c.picture, p.get());
        for (std::size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], roundTrip(c.picture->pixels[i])) << i;
    }
}

TEST_F(EdgeEnhance, ColorEnhanceLeavesOtherHuesAlone)
{
    // Left half pure red, right half grey texture; the target colour is white.
    const Image16 pic = TestImages::Generated(20, 10, [](int x, int y) -> TestImages::Pixel {
        if (x < 10) return {50000, 0, 0};
        const unsigned short v = static_cast<unsigned short>(30000 + ((x * 7 + y * 13) % 5) * 4000);
        return {v, v, v};
    });
    auto p = record(4);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f;
    const Image16 out = run(MP_calcPixelColorEnhance, pic, p.get());
    int changedGrey = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x < 10)
                    ASSERT_EQ(out.at(x, y, c), roundTrip(pic.at(x, y, c))) << x << ", " << y;
                else
                    changedGrey += out.at(x, y, c) != roundTrip(pic.at(x, y, c));
            }
    EXPECT_GT(changedGrey, 100);
}

TEST_F(EdgeEnhance, APixelWithoutSamplesKeepsItsSource)
{
    // Radius 1 with step 3: the lattice -1, 2 misses row and column 0, so (0, 0) has no sample.
    const Image16 pic = TestImages::Noise(9, 9, 2);
    for (auto driver : {MP_calcPixelEnhance, MP_calcPixelColorEnhance, MP_calcPixelArtworkEnhance}) {
        auto p = record(driver == MP_calcPixelArtworkEnhance ? 2 : 4);
        p->p[0][0] = 0.0f;
        p->loopstep = 3;
        p->p[1][0] = p->p[2][0] = 1.0f;
        p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f;
        const Image16 out = run(driver, pic, p.get());
        for (int c = 0; c < 3; ++c) EXPECT_EQ(out.at(0, 0, c), roundTrip(pic.at(0, 0, c)));
    }
}
