// The Floyd-Steinberg dither and the artefact removal: the diffusion against an independent
// reference (a whole working picture, the four shares, selective areas, pictures larger than the
// blocks it runs on), the level counts, the progress range, and the artefact removal's levels of scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "MP_Avx2.h"
#include "MP_ErrorDiffusion.h"
#include "MP_Geometry.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

constexpr float kUnit = 1.5259022e-05f;

MP_Params ditherRecord(float intensity)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = intensity;
    p.p[1][1] = 100.0f;
    return p;
}

MP_Params artefactRecord(float correction, float spread, float dither)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[0][0] = correction;
    p.p[1][0] = spread;
    p.p[2][0] = dither;
    p.p[3][1] = 100.0f;
    return p;
}

// The dither restated: a working copy of the whole picture, each pixel quantised to Λ levels and its
// error passed on in relative shares. opacity(x, y): the selective opacity (1 without areas).
template <class Opacity>
std::vector<unsigned short> referenceDither(const std::vector<unsigned short>& in, int w, int h, float intensity,
                                            Opacity opacity)
{
    const float levels = (1.0f - std::pow(intensity, 0.001f)) * 65503.0f + 32.0f;
    std::vector<long long> work(in.begin(), in.end());
    std::vector<unsigned short> out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float g = opacity(x, y);
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                const float o = in[i] * kUnit;
                if (!(g > 0.0f)) {
                    out[i] = in[i];
                    continue;
                }
                const float v = work[i] * kUnit;
                const float q = std::trunc(levels * v) / levels;
                const long long e = static_cast<long long>((v - q) * 512.0f);
                const auto share = [&](int dx, int dy, int weight) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || xx >= w || yy >= h) return;
                    const size_t j = (static_cast<size_t>(yy) * w + xx) * 3 + c;
                    work[j] = std::min<long long>(65535, work[j] + ((in[j] * weight * e) >> 11));
                };
                share(1, 0, 7);
                share(-1, 1, 3);
                share(0, 1, 5);
                share(1, 1, 1);
                out[i] = static_cast<unsigned short>((q * g + o * (1.0f - g)) * 65535.0f);
            }
        }
    return out;
}

}  // namespace

TEST(DitherFS, FollowsTheReferenceDiffusion)
{
    MP_UI_SetIdealThreadCount(4);
    struct Case {
        const char* name;
        int w, h;
        float intensity;
    } cases[] = {
        {"default", 37, 23, 0.5f},     {"strong", 37, 23, 0.99f}, {"no error at 0", 37, 23, 0.0f},
        {"one column", 1, 9, 0.7f},    {"one row", 9, 1, 0.7f},
        // Wider and taller than the blocks the diffusion runs on in parallel: three block columns,
        // four block rows, the last ones cut by the picture's edges.
        {"several blocks", 600, 50, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned short> picture = TestImages::Noise(c.w, c.h, 6).pixels;
        for (size_t i = 0; i < picture.size(); i += 7) picture[i] = 0;  // black values receive nothing
        std::vector<unsigned short> src(picture.size(), 1), out = picture;
        MP_Params p = ditherRecord(c.intensity);
        ASSERT_EQ(MP_calcPixelDitherFS(c.w, c.h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        const auto expected = referenceDither(picture, c.w, c.h, c.intensity, [](int, int) { return 1.0f; });
        EXPECT_LE(TestSupport::LargestDifference(out, expected), 1);
        for (size_t i = 0; i < picture.size(); i += 7) EXPECT_EQ(out[i], 0) << i;
        if (c.intensity == 0.0f) EXPECT_LE(TestSupport::LargestDifference(out, picture), 2);
    }
}

TEST(DitherFS, DefaultQuantisesToSeventySevenLevels)
{
    MP_UI_SetIdealThreadCount(2);
    constexpr int kW = 512, kH = 4;
    std::vector<unsigned short> ramp(kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) ramp[(y * kW + x) * 3 + c] = static_cast<unsigned short>(x * 65535 / (kW - 1));
    MP_Params p = ditherRecord(0.5f);
    ASSERT_EQ(MP_calcPixelDitherFS(kW, kH, ramp.data(), ramp.data(), 6, 6, &p), MP_SUCCESS);
    const std::set<unsigned short> values(ramp.begin(), ramp.end());
    EXPECT_EQ(values.size(), 78u) << "levels 0 to trunc(77.4)";
}

TEST(DitherFS, PixelsOutsideTheAreasKeepTheirValueAndPassNoError)
{
    MP_UI_SetIdealThreadCount(2);
    constexpr int kW = 40, kH = 30;
    const std::vector<unsigned short> picture = TestImages::Noise(kW, kH, 12).pixels;
    MP_Params p = ditherRecord(0.8f);
    float* set = p.p[2];
    set[0] = 1.0f;   // additive
    set[1] = 0.3f;   // x radius
    set[2] = 0.4f;   // y radius
    set[3] = 0.0f;   // hard edge
    set[4] = 0.5f;   // ellipse
    set[5] = 1.0f;   // opacity
    set[6] = 0.4f;   // centre
    set[7] = 0.5f;
    MP_Params prepared = p;
    ASSERT_EQ(MP_calcPrepareGeometry(kW, kH, 2, &prepared), MP_SUCCESS);
    const auto opacity = [&](int x, int y) { return MP_calcGeometryMethodOpacity(x, y, kW, kH, 2, &prepared); };
    std::vector<unsigned short> out = picture;
    ASSERT_EQ(MP_calcPixelDitherFS(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_LE(TestSupport::LargestDifference(out, referenceDither(picture, kW, kH, 0.8f, opacity)), 1);
    EXPECT_EQ(out[(kW - 1) * 3], picture[(kW - 1) * 3]) << "a corner outside the area";
}

TEST(DitherFS, ProgressStartsAtSeventyPercentOfTheRange)
{
    MP_UI_SetIdealThreadCount(2);
    constexpr int kW = 3, kH = 2049;
    std::vector<unsigned short> picture = TestImages::Noise(kW, kH, 2).pixels;
    MP_Params p = ditherRecord(0.5f);
    RecordedMessages recorded;
    _category = 1;
    _progressstart = 0.2f;
    _progressdelta = 0.5f;
    ASSERT_EQ(MP_calcPixelDitherFS(kW, kH, picture.data(), picture.data(), 6, 6, &p), MP_SUCCESS);
    _category = -1;
    ASSERT_EQ(recorded.messages().size(), 3u);  // rows 0, 1024 and 2048
    EXPECT_FLOAT_EQ(recorded.messages()[0].second, 0.2f + 0.5f * 0.7f);
    EXPECT_FLOAT_EQ(recorded.messages()[2].second, 0.2f + 0.5f * (0.7f + 0.3f * 2048.0f / kH));
}

TEST(RemoveArtifacts, LevelsReachAsFarAsTheSpreadSays)
{
    MP_UI_SetIdealThreadCount(4);
    constexpr int kW = 64, kH = 64, kX = 32;
    // Grey, with bright columns from 12 pixels right of the watched column on: the level of radius
    // 7 (spread N = 3) does not reach them, the level of radius 15 (N = 4) does.
    std::vector<unsigned short> picture(kW * kH * 3, 30000);
    for (int y = 0; y < kH; ++y)
        for (int x = kX + 12; x < kW; ++x)
            for (int c = 0; c < 3; ++c) picture[(y * kW + x) * 3 + c] = 60000;
    const size_t watched = (static_cast<size_t>(kH / 2) * kW + kX) * 3;
    struct Case {
        float spread;
        bool reaches;
    } cases[] = {{0.25f, false}, {0.375f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spread));
        std::vector<unsigned short> out = picture;
        MP_Params p = artefactRecord(1.0f, c.spread, 0.0f);
        ASSERT_EQ(MP_calcPixelRemoveArtifacts(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        if (c.reaches)
            EXPECT_GT(out[watched], 30000 + 100);
        else
            EXPECT_NEAR(out[watched], 30000, 2);
    }
}

TEST(RemoveArtifacts, SinglePixelKeepsItsColour)
{
    unsigned short pixel[3] = {12345, 40000, 777};
    MP_Params p = artefactRecord(0.3f, 1.0f, 0.0f);
    ASSERT_EQ(MP_calcPixelRemoveArtifacts(1, 1, pixel, pixel, 6, 6, &p), MP_SUCCESS);
    EXPECT_NEAR(pixel[0], 12345, 2);
    EXPECT_NEAR(pixel[1], 40000, 2);
    EXPECT_NEAR(pixel[2], 777, 2);
}

// The sixteen-pixel path of the level means gives the pixel-by-pixel path's picture exactly: widths
// that leave lanes and edge pixels side by side, levels that reach past the sides (a spread of 1 on
// 40 columns) and a four-value pixel stride.
TEST(RemoveArtifacts, WidePathEqualsThePixelByPixelPath)
{
    MP_UI_SetIdealThreadCount(3);
    struct Case {
        int w, h, bpp;
        float correction, spread, dither;
    } cases[] = {
        {75, 23, 6, 0.6f, 0.25f, 0.0f},
        {150, 40, 6, 0.2f, 0.5f, 0.3f},
        {40, 31, 6, 1.0f, 1.0f, 0.0f},
        {97, 20, 8, 0.5f, 0.375f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", " << c.bpp << " bytes, spread " << c.spread);
        const int values = c.bpp / 2;
        const TestImages::Image16 noise = TestImages::Noise(c.w, c.h, 31);
        std::vector<unsigned short> picture(static_cast<std::size_t>(c.w) * c.h * values, 0);
        for (int i = 0; i < c.w * c.h; ++i)
            for (int ch = 0; ch < 3; ++ch)
                picture[static_cast<std::size_t>(i) * values + ch] = noise.pixels[i * 3 + ch];
        std::vector<unsigned short> wide = picture, plain = picture;
        MP_Params p = artefactRecord(c.correction, c.spread, c.dither);
        const bool had = MP_setUseAvx2(true);
        ASSERT_EQ(MP_calcPixelRemoveArtifacts(c.w, c.h, wide.data(), wide.data(), c.bpp, c.bpp, &p), MP_SUCCESS);
        MP_setUseAvx2(false);
        p = artefactRecord(c.correction, c.spread, c.dither);
        ASSERT_EQ(MP_calcPixelRemoveArtifacts(c.w, c.h, plain.data(), plain.data(), c.bpp, c.bpp, &p), MP_SUCCESS);
        MP_setUseAvx2(had);
        EXPECT_GT(TestSupport::LargestDifference(wide, picture), 100) << "the operator should change the picture";
        EXPECT_EQ(TestSupport::LargestDifference(wide, plain), 0);
    }
}
