#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Avx2.h"
#include "MP_Geometry.h"
#include "MP_Params.h"
#include "MP_Settings.h"

namespace {

constexpr int kRow = 7;

struct Set {
    float dir, rx, ry, softness, exponent, opacity, cx, cy;
};

void putSets(MP_Params& p, const std::vector<Set>& sets)
{
    std::fill(std::begin(p.p[kRow]), std::end(p.p[kRow]), 0.0f);
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const Set& s = sets[k];
        const float v[8] = {s.dir, s.rx, s.ry, s.softness, s.exponent, s.opacity, s.cx, s.cy};
        std::copy(v, v + 8, &p.p[kRow][8 * k]);
    }
}

// Direct evaluation of one set's falloff in double precision from the untransformed set, with the
// radius treated as 0.999 r + 0.001 like the tables. Returns the bounds of F over the normalised
// distance L +- delta (the precision of the 28-bit terms and the 16384-step curve); lo < 0 means
// the pixel may lie outside the shape, hi < 0 that it surely does.
struct Bounds {
    double lo, hi;
};

double falloff(const Set& s, double L)
{
    const double e1 = 0.999 * s.exponent + 0.001;
    const double E = e1 < 0.5 ? 2 * e1 + 1 : std::pow((e1 - 0.5) * 8, 2) + 2;
    const double P = (1 - s.softness) * 1.999 + 0.001;
    return std::pow(1 - std::pow(L, 1 / (E * 0.08 + 0.92)), P) * s.opacity;
}

Bounds directSet(const Set& s, int x, int y, int width, int height, bool panorama, double delta)
{
    const double e1 = 0.999 * s.exponent + 0.001;
    const double E = e1 < 0.5 ? 2 * e1 + 1 : std::pow((e1 - 0.5) * 8, 2) + 2;
    const double rx = (0.999 * s.rx + 0.001) * width, ry = (0.999 * s.ry + 0.001) * height;
    const double cx = s.cx * width, cy = s.cy * height;
    double dx = std::abs(x - cx);
    if (panorama) dx = std::min({dx, std::abs(x - width - cx), std::abs(x + width - cx)});
    dx /= rx;
    const double dy = std::abs(y - cy) / ry;
    if (dx > 1 + 1e-4 || dy > 1 + 1e-4) return {-1, -1};
    const double L = std::pow(std::min(dx, 1.0), E) + std::pow(std::min(dy, 1.0), E);
    if (L - delta >= 1) return {-1, -1};
    const double hi = falloff(s, std::max(0.0, L - delta));
    const double lo = L + delta < 1 ? falloff(s, L + delta) : -1;
    return {lo, hi};
}

double clip(double v) { return v < 0.0025 ? 0.0 : std::min(1.0, v); }

// delta: the curve index truncates L to 14 bits (at most 2^-14 off, about 6.1e-5) plus the
// rounding of the single-precision radii and distances raised to E <= 18 (a few 1e-6).
Bounds directOpacity(const std::vector<Set>& sets, int x, int y, int width, int height, bool panorama,
                     double delta = 7e-5)
{
    bool anyAdditive = false;
    double aLo = 0, aHi = 0, sLo = 0, sHi = 0;  // falloffs are >= 0, so "no set" is the same as 0
    for (const Set& s : sets) {
        if (s.dir != 1 && s.dir != 2) continue;
        const Bounds b = directSet(s, x, y, width, height, panorama, delta);
        if (s.dir == 1) {
            anyAdditive = true;
            aLo = std::max(aLo, b.lo);
            aHi = std::max(aHi, b.hi);
        } else {
            sLo = std::max(sLo, b.lo);
            sHi = std::max(sHi, b.hi);
        }
    }
    if (!anyAdditive) aLo = aHi = 1;
    return {clip(aLo - sHi), clip(aHi - sLo)};
}

std::vector<Set> randomSets(unsigned seed, int count, bool subtractiveOnly)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    std::vector<Set> sets;
    for (int k = 0; k < count; ++k) {
        Set s{};
        const float pick = u(rng);
        s.dir = subtractiveOnly ? 2.0f : (pick < 0.15f ? 0.0f : (pick < 0.7f ? 1.0f : 2.0f));
        s.rx = 0.05f + 0.4f * u(rng);
        s.ry = 0.05f + 0.4f * u(rng);
        s.softness = u(rng);
        s.exponent = u(rng);
        s.opacity = 0.3f + 0.7f * u(rng);
        s.cx = 1.2f * u(rng) - 0.1f;
        s.cy = 1.2f * u(rng) - 0.1f;
        sets.push_back(s);
    }
    // The extremes of softness and exponent.
    sets[1].softness = 0.0f;
    sets[2].softness = 1.0f;
    sets[3].exponent = 0.0f;
    sets[4].exponent = 1.0f;
    sets[5].exponent = 0.4995f;  // just below the switch of the exponent formula
    return sets;
}

class Geometry : public testing::Test {
protected:
    void SetUp() override { MP_UI_SetPanoramaMode(0); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    MP_Params params{};

    float opacityAt(int x, int y, int w, int h) { return MP_calcGeometryMethodOpacity(x, y, w, h, kRow, &params); }
};

}  // namespace

TEST_F(Geometry, FixedPointOpacityAgreesWithDirectEvaluation)
{
    struct Case {
        const char* name;
        unsigned seed;
        int width, height;
        bool panorama, subtractiveOnly;
    };
    const Case cases[] = {
        {"mixed sets", 11, 301, 83, false, false},
        {"mixed sets, panorama", 12, 290, 97, true, false},
        {"subtractive only", 13, 120, 140, false, true},
        {"subtractive only, panorama", 14, 64, 64, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Set> sets = randomSets(c.seed, 32, c.subtractiveOnly);
        putSets(params, sets);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        ASSERT_EQ(MP_calcPrepareGeometry(c.width, c.height, kRow, &params), 0);
        ASSERT_GT(params.geometry_needed, 0);

        long tight = 0, partial = 0, failures = 0;
        double errorSum = 0;
        const long total = long(c.width) * c.height;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const Bounds want = directOpacity(sets, x, y, c.width, c.height, c.panorama);
                const float got = opacityAt(x, y, c.width, c.height);
                if (got < want.lo - 1e-5 || got > want.hi + 1e-5) {
                    if (++failures <= 5)
                        ADD_FAILURE() << "pixel " << x << "," << y << ": " << got << " not in [" << want.lo << ", "
                                      << want.hi << "]";
                }
                const Bounds exact = directOpacity(sets, x, y, c.width, c.height, c.panorama, 0.0);
                errorSum += std::abs(got - exact.hi);
                if (want.hi - want.lo < 1e-2) ++tight;
                if (got > 0.01f && got < 0.99f) ++partial;
            }
        EXPECT_EQ(failures, 0);
        // The comparison must have teeth: most pixels have a narrow bound, many lie on the soft
        // part of some shape, and on average the tables are far closer than the bounds.
        EXPECT_GT(tight, total * 8 / 10);
        EXPECT_GT(partial, total / 10);
        EXPECT_LT(errorSum / total, 1e-3);
    }
}

TEST_F(Geometry, PreparationRewritesTheSetsAndFillsTheLists)
{
    putSets(params, {{1, 0.5f, 0.25f, 0.25f, 0.75f, 0.8f, 0.5f, 0.25f},
                     {0, 0.3f, 0.3f, 0, 0, 1, 0.5f, 0.5f},
                     {2, 0.1f, 0.1f, 0, 0.2f, 1, 0.1f, 0.9f},
                     {3, 0.1f, 0.1f, 0, 0, 1, 0.5f, 0.5f}});
    ASSERT_EQ(MP_calcPrepareGeometry(200, 100, kRow, &params), 0);
    EXPECT_EQ(params.geometry_needed, 3);  // every non-zero direction counts
    ASSERT_EQ(params.geometry_addam, 1);
    EXPECT_EQ(params.geometry_addidx[0], 0);
    ASSERT_EQ(params.geometry_subam, 1);
    EXPECT_EQ(params.geometry_subidx[0], 2);

    const float* s = &params.p[kRow][0];
    EXPECT_FLOAT_EQ(s[1], 1.0f / ((0.999f * 0.5f + 0.001f) * 200));
    EXPECT_FLOAT_EQ(s[2], 1.0f / ((0.999f * 0.25f + 0.001f) * 100));
    EXPECT_FLOAT_EQ(s[3], 0.75f * 1.999f + 0.001f);
    EXPECT_FLOAT_EQ(s[4], std::pow((0.999f * 0.75f + 0.001f - 0.5f) * 8, 2.0f) + 2);
    EXPECT_FLOAT_EQ(s[5], 0.8f);
    EXPECT_FLOAT_EQ(s[6], 100.0f);
    EXPECT_FLOAT_EQ(s[7], 25.0f);
    EXPECT_FLOAT_EQ(params.p[kRow][8 * 2 + 4], 2 * (0.999f * 0.2f + 0.001f) + 1);
    EXPECT_FLOAT_EQ(params.p[kRow][8 * 1 + 1], 0.3f);  // a set that is off stays as it was

    // Row 25 meets the additive set only; row 90 the subtractive one only; row 60 neither.
    EXPECT_EQ(MP_geo_lineaddam[25], 1);
    EXPECT_EQ(MP_geo_linesubam[25], 0);
    EXPECT_EQ(MP_geo_lineaddam[90], 0);
    ASSERT_EQ(MP_geo_linesubam[90], 1);
    EXPECT_EQ(MP_geo_linesubidx[32 * 90], 2);
    EXPECT_EQ(MP_geo_lineaddam[60] + MP_geo_linesubam[60], 0);
}

TEST_F(Geometry, DocumentedCases)
{
    // No set in use.
    putSets(params, {});
    MP_calcPrepareGeometry(50, 40, kRow, &params);
    EXPECT_EQ(params.geometry_needed, 0);

    // One additive set in the middle: 1 at its centre, 0 outside.
    putSets(params, {{1, 0.25f, 0.25f, 0.5f, 0.5f, 1, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(100, 80, kRow, &params);
    EXPECT_EQ(params.geometry_needed, 1);
    EXPECT_FLOAT_EQ(opacityAt(50, 40, 100, 80), 1.0f);
    EXPECT_EQ(opacityAt(2, 3, 100, 80), 0.0f);

    // Half opacity gives 0.5 at the centre; an opacity of 0.002 is clipped to 0.
    putSets(params, {{1, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(100, 80, kRow, &params);
    EXPECT_FLOAT_EQ(opacityAt(50, 40, 100, 80), 0.5f);
    putSets(params, {{1, 0.25f, 0.25f, 0.5f, 0.5f, 0.002f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(100, 80, kRow, &params);
    EXPECT_EQ(opacityAt(50, 40, 100, 80), 0.0f);

    // Only a subtractive set: 1 outside, 1 - F inside (0 at the centre of a fully opaque set).
    putSets(params, {{2, 0.25f, 0.25f, 0.5f, 0.5f, 1, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(100, 80, kRow, &params);
    EXPECT_EQ(opacityAt(2, 3, 100, 80), 1.0f);
    EXPECT_EQ(opacityAt(50, 40, 100, 80), 0.0f);

    // A direction other than 1 and 2 is in use but selects nothing: the whole picture stays selected.
    putSets(params, {{3, 0.25f, 0.25f, 0.5f, 0.5f, 1, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(100, 80, kRow, &params);
    EXPECT_EQ(params.geometry_needed, 1);
    EXPECT_EQ(opacityAt(50, 40, 100, 80), 1.0f);
}

TEST_F(Geometry, PanoramaWrapsAroundTheLeftAndRightEdges)
{
    const std::vector<Set> sets = {{1, 0.1f, 0.3f, 0.5f, 0.5f, 1, 0.02f, 0.5f}};
    putSets(params, sets);
    MP_calcPrepareGeometry(200, 50, kRow, &params);
    EXPECT_EQ(opacityAt(199, 25, 200, 50), 0.0f);
    EXPECT_GT(opacityAt(0, 25, 200, 50), 0.5f);

    MP_UI_SetPanoramaMode(1);
    putSets(params, sets);
    MP_calcPrepareGeometry(200, 50, kRow, &params);
    const float right = opacityAt(199, 25, 200, 50);
    EXPECT_GT(right, 0.5f);
    // Pixel 199 lies 5 pixels from the centre at 4 around the edge, as pixel 9 does directly.
    EXPECT_FLOAT_EQ(right, opacityAt(9, 25, 200, 50));
    EXPECT_EQ(opacityAt(100, 25, 200, 50), 0.0f);  // rows and the far side are not wrapped
}

TEST_F(Geometry, RowFormEqualsPixelForm)
{
    // Both accumulation paths (eight-wide vectors only where the processor has them).
    struct RestoreVectors {
        bool previous = MP_setUseAvx2(true);
        ~RestoreVectors() { MP_setUseAvx2(previous); }
    } restore;
    for (int variant = 0; variant < 4; ++variant) {
        const bool wide = variant & 1, panorama = variant & 2;
        MP_setUseAvx2(wide);
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        putSets(params, randomSets(21, 32, false));
        const int w = 700, h = 45;
        MP_calcPrepareGeometry(w, h, kRow, &params);
        std::vector<float> row(w + 20);
        for (int y = -1; y <= h; ++y) {
            // Whole rows (several internal chunks), odd pieces and columns outside the picture.
            for (auto [x0, x1] : {std::pair{0, w}, std::pair{3, 260}, std::pair{-5, 7}, std::pair{w - 3, w + 10}}) {
                const int cover = MP_calcGeometryRowOpacity(y, x0, x1, &params, row.data());
                bool some = false, full = true;
                for (int x = x0; x < x1; ++x) {
                    ASSERT_EQ(row[x - x0], opacityAt(x, y, w, h)) << "x " << x << " y " << y << " variant " << variant;
                    some = some || row[x - x0] > 0.0f;
                    full = full && row[x - x0] >= 1.0f;
                }
                EXPECT_EQ(cover, (some ? MP_GEO_COVER_SOME : 0) | (full ? MP_GEO_COVER_FULL : 0)) << "y " << y;
            }
        }
    }
}

TEST_F(Geometry, CurvesAreReusedWhileTheirShapeStaysTheSame)
{
    Set s{1, 0.3f, 0.3f, 0.4f, 0.6f, 0.9f, 0.5f, 0.5f};
    putSets(params, {s});
    MP_calcPrepareGeometry(100, 100, kRow, &params);
    const float first = opacityAt(55, 52, 100, 100);
    MP_geo_exponent2[0][100] = -7.0f;  // marks the curve

    s.cx = 0.4f;  // moving the shape keeps the curve
    putSets(params, {s});
    MP_calcPrepareGeometry(100, 100, kRow, &params);
    EXPECT_EQ(MP_geo_exponent2[0][100], -7.0f);
    EXPECT_FLOAT_EQ(opacityAt(45, 52, 100, 100), first);  // and moves the terms

    s.softness = 0.5f;  // a new softness recomputes it
    putSets(params, {s});
    MP_calcPrepareGeometry(100, 100, kRow, &params);
    EXPECT_GE(MP_geo_exponent2[0][100], 0.0f);
}

TEST_F(Geometry, TablesGrowAndAreReleased)
{
    putSets(params, {{1, 0.3f, 0.3f, 0.4f, 0.6f, 0.9f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(30, 500, kRow, &params);
    EXPECT_GE(MP_geo_size[0], 500);
    EXPECT_GE(MP_geo_size[31], 500);
    EXPECT_GE(MP_geo_lineaddsize, 500);
    MP_geometryFreeBuffers();
    EXPECT_EQ(MP_geo_size[0], 0);
    EXPECT_EQ(MP_geo_lineaddsize, 0);
    EXPECT_EQ(MP_geo_lineaddidx, nullptr);
    // Queries without tables select nothing instead of reading freed memory.
    EXPECT_EQ(opacityAt(15, 250, 30, 500), 0.0f);

    // Bad arguments leave no selective geometry.
    putSets(params, {{1, 0.3f, 0.3f, 0.4f, 0.6f, 0.9f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(0, 10, kRow, &params);
    EXPECT_EQ(params.geometry_needed, 0);
    MP_calcPrepareGeometry(10, 10, MP_MAX_PARAMETER, &params);
    EXPECT_EQ(params.geometry_needed, 0);

    // Nonsense sets (a negative exponent, a centre that is not a number) cover nothing.
    const float nan = std::nanf("");
    putSets(params, {{1, 0.3f, 0.3f, 0.4f, -3.0f, 0.9f, 0.5f, 0.5f}, {1, 0.3f, 0.3f, 0.4f, 0.5f, 0.9f, nan, 0.5f}});
    MP_calcPrepareGeometry(40, 30, kRow, &params);
    EXPECT_EQ(params.geometry_needed, 2);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(opacityAt(x, y, 40, 30), 0.0f) << x << "," << y;
}
