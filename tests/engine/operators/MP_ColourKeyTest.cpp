// "Sin City" and "Sin City Invers" against a per-pixel reference written from their formulas in
// double, and the weights they promise for the key hue, pure green and the colours near the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "KernelRecords.h"
#include "MP_ColourKey.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Spline.h"
#include "MP_Status.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

class ColourKey : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

// The six points of the hidden "Gradationskurve" (x, y pairs), the key colour, layer at 100 %.
std::unique_ptr<MP_Params> record(const float (&curve)[12], float r, float g, float b)
{
    auto p = KernelRecords::CpuRecord();
    std::copy(curve, curve + 12, p->p[0]);
    p->p[1][2] = r;
    p->p[1][3] = g;
    p->p[1][4] = b;
    p->p[2][1] = 100.0f;
    return p;
}
constexpr float kGentleS[12] = {0.0f, 0.0f, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1.0f, 1.0f};

// The gradation curve at luminance index i, from the engine's six-point spline.
double gradation(const float (&c)[12], int i)
{
    float v = 0.0f;
    MP_cubicSplineTable(i, i + 1, &v - i, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    return v;
}

Image16 run(Driver driver, const Image16& pic, MP_Params* p)
{
    Image16 in = pic, out = pic;
    EXPECT_EQ(driver(pic.width, pic.height, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// Colour and grey weights of the hue distance d.
void weights(double d, bool inverse, double& colour, double& grey)
{
    if (inverse) {
        const double dd = 1.2 * d - 0.2;
        grey = dd < 0 ? 1.0 : std::pow(1 - dd, 4);
        colour = 1 - grey;
    } else {
        colour = std::pow(1 - d, 8);
        grey = 1 - colour;
    }
}

// Hue distance between the key colour and the pixel (both + 0.001, as unit directions).
double hueDistance(const double key[3], const double c[3])
{
    double k[3], u[3], lk = 0, lu = 0;
    for (int i = 0; i < 3; ++i) {
        k[i] = key[i] + 0.001;
        u[i] = c[i] + 0.001;
        lk += k[i] * k[i];
        lu += u[i] * u[i];
    }
    double d = 0;
    for (int i = 0; i < 3; ++i) d += std::abs(k[i] / std::sqrt(lk) - u[i] / std::sqrt(lu));
    return d * 0.333333;
}

// The pixel from the definition; greyCurve: the gradation at the pixel's luminance.
void reference(const double c[3], const double key[3], bool inverse, double greyCurve, double e[3])
{
    double h[3], hs = 0;
    for (int i = 0; i < 3; ++i) {
        h[i] = std::pow(std::log2(1 + static_cast<int>(c[i] * 65535) / 65535.0), 3);
        hs += h[i];
    }
    const double keep = hs > 0 ? (c[0] + c[1] + c[2]) / hs : 1.0;
    double colour, grey;
    weights(hueDistance(key, c), inverse, colour, grey);
    for (int i = 0; i < 3; ++i) e[i] = std::min(1.0, h[i] * keep) * colour + greyCurve * grey;
}

TEST_F(ColourKey, BothLooksMatchAPerPixelReference)
{
    struct Case {
        const char* name;
        Driver driver;
        bool inverse;
        float r, g, b;
    };
    const Case cases[] = {
        {"Sin City, default key", MP_calcPixelSinCity, false, 0.43f, 0.2f, 0.2f},
        {"Sin City, blue key", MP_calcPixelSinCity, false, 0.1f, 0.2f, 0.8f},
        {"Sin City Invers, default key", MP_calcPixelInvSinCity, true, 0.43f, 0.2f, 0.2f},
        {"Sin City Invers, yellow key", MP_calcPixelInvSinCity, true, 0.7f, 0.7f, 0.1f},
    };
    const Image16 noise = TestImages::Noise(48, 32, 62);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = record(kGentleS, c.r, c.g, c.b);
        const Image16 out = run(c.driver, noise, p.get());
        const double key[3] = {c.r, c.g, c.b};
        int largest = 0;
        for (int y = 0; y < noise.height; ++y)
            for (int x = 0; x < noise.width; ++x) {
                double px[3], e[3];
                for (int i = 0; i < 3; ++i) px[i] = noise.at(x, y, i) / 65535.0;
                const int at = static_cast<int>((0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2]) * 65535.0);
                reference(px, key, c.inverse, gradation(kGentleS, at), e);
                for (int i = 0; i < 3; ++i)
                    largest = std::max(largest, std::abs(out.at(x, y, i) - static_cast<int>(e[i] * 65535.0)));
            }
        EXPECT_LE(largest, 4);
    }
}

// The key hue keeps its colour (the channel curve spreads the channels, the sum stays); with the
// default key pure green keeps 0.0005 of its colour in "Sin City" and 95 % in "Sin City Invers",
// and "Sin City Invers" turns every colour within d <= 1/6 of the key to the grey curve's value.
TEST_F(ColourKey, KeyHueGreenAndNearKeyWeights)
{
    const Image16 pic = TestImages::Generated(4, 1, [](int x, int) {
        const TestImages::Pixel pixels[4] = {
            {43000, 20000, 20000},  // the key hue
            {0, 65535, 0},          // pure green
            {40000, 24000, 21000},  // close to the key (d about 0.05)
            {0, 0, 0},              // black
        };
        return pixels[x];
    });
    auto p = record(kGentleS, 0.43f, 0.2f, 0.2f);
    const Image16 city = run(MP_calcPixelSinCity, pic, p.get());
    p = record(kGentleS, 0.43f, 0.2f, 0.2f);
    const Image16 inverse = run(MP_calcPixelInvSinCity, pic, p.get());
    const double key[3] = {0.43, 0.2, 0.2};

    // Key hue: the curved colour, its channel sum kept.
    double c[3] = {43000 / 65535.0, 20000 / 65535.0, 20000 / 65535.0}, e[3];
    reference(c, key, false,
              gradation(kGentleS, static_cast<int>((0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) * 65535)), e);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(city.at(0, 0, i), e[i] * 65535, 40);
    EXPECT_NEAR(city.at(0, 0, 0) + city.at(0, 0, 1) + city.at(0, 0, 2), 83000, 200);

    // Pure green: colour (0, 1, 0) and grey G, so green - red is the colour weight.
    const double cityWeight = (city.at(1, 0, 1) - city.at(1, 0, 0)) / 65535.0;
    const double inverseWeight = (inverse.at(1, 0, 1) - inverse.at(1, 0, 0)) / 65535.0;
    EXPECT_NEAR(cityWeight, 0.0005, 0.0002);
    EXPECT_NEAR(inverseWeight, 0.95, 0.005);

    // Near the key: all grey in "Sin City Invers".
    EXPECT_EQ(inverse.at(2, 0, 0), inverse.at(2, 0, 1));
    EXPECT_EQ(inverse.at(2, 0, 1), inverse.at(2, 0, 2));
    // Black: no colour term, the grey curve at 0 times the grey weight.
    const double black[3] = {0.0, 0.0, 0.0};
    reference(black, key, false, gradation(kGentleS, 0), e);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(city.at(3, 0, i), e[i] * 65535, 2);
}

}  // namespace
