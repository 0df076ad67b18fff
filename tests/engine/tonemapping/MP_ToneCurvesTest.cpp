// The tone curves of the tone-mapping tail: light-compression and edge-protection tables with
// their rebuild rule, highlight compression, damping and edge protection.
#include <gtest/gtest.h>

#include <cmath>

#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MP_ToneCurves.h"

namespace {

class ToneCurves : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override { MP_ResetToneTables(); }
    void TearDown() override { MP_UI_SetIsCalculatingCancelRequest(0); }
};

TEST_F(ToneCurves, TablesHoldThePowerCurves)
{
    struct Case {
        float v;
        double q;
    };
    for (const Case& c : {Case{0.0f, 1.001}, Case{0.5f, 1.5005}, Case{1.0f, 2.0}}) {
        SCOPED_TRACE(c.v);
        ASSERT_TRUE(MP_Pre_calcPixelLItable(c.v));
        for (int i : {0, 1, 1000, 32768, 65534, 65535})
            EXPECT_NEAR(MP_litemp_table[i], std::pow(i / 65535.0, c.q), 2e-6) << i;
    }
    ASSERT_TRUE(MP_Pre_calcPixelEPtable(0.6f, 0.5f));
    for (int i : {0, 100, 40000, 65535}) EXPECT_NEAR(MP_eptemp_table[i], 1.0 - std::pow(i / 65535.0, 0.6) * 0.5, 2e-6);
}

// The tables are rebuilt only when their parameters change; a multiplier below 0.001 leaves the
// edge-protection table alone, and the next request with a real multiplier rebuilds it.
TEST_F(ToneCurves, TablesAreRebuiltOnlyWhenTheirParametersChange)
{
    ASSERT_TRUE(MP_Pre_calcPixelLItable(0.3f));
    MP_litemp_table[1234] = -7.0f;  // a marker a rebuild would overwrite
    ASSERT_TRUE(MP_Pre_calcPixelLItable(0.3f));
    EXPECT_EQ(MP_litemp_table[1234], -7.0f);
    ASSERT_TRUE(MP_Pre_calcPixelLItable(0.31f));
    EXPECT_GT(MP_litemp_table[1234], 0.0f);

    ASSERT_TRUE(MP_Pre_calcPixelEPtable(0.6f, 0.5f));
    MP_eptemp_table[99] = -7.0f;
    ASSERT_TRUE(MP_Pre_calcPixelEPtable(0.6f, 0.0005f));  // off: untouched
    EXPECT_EQ(MP_eptemp_table[99], -7.0f);
    ASSERT_TRUE(MP_Pre_calcPixelEPtable(0.6f, 0.5f));  // back on: the remembered multiplier differs
    EXPECT_NEAR(MP_eptemp_table[99], 1.0 - std::pow(99 / 65535.0, 0.6) * 0.5, 2e-6);
}

// A build that a cancel request cut short is not remembered as current.
TEST_F(ToneCurves, ACancelledBuildIsRebuiltNextTime)
{
    ASSERT_TRUE(MP_Pre_calcPixelLItable(0.2f));
    MP_litemp_table[40000] = -7.0f;
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_FALSE(MP_Pre_calcPixelLItable(0.7f));
    MP_UI_SetIsCalculatingCancelRequest(0);
    ASSERT_TRUE(MP_Pre_calcPixelLItable(0.7f));
    EXPECT_NEAR(MP_litemp_table[40000], std::pow(40000 / 65535.0, 0.7 * 0.999 + 1.001), 2e-6);
}

TEST_F(ToneCurves, HighlightCompression)
{
    ASSERT_TRUE(MP_Pre_calcPixelLItable(0.0f));
    const float3 c{0.8f, 0.5f, 0.2f};
    // Light compression 0: only luminances above 0.99 are compressed.
    float3 t = MP_calcTMtonecompressionfromtable(c, 0.98f, 0.0f);
    EXPECT_EQ(t.r, c.r);
    t = MP_calcTMtonecompressionfromtable(c, 0.995f, 0.0f);
    const double f = (0.995 - 0.99) / 0.01;
    EXPECT_NEAR(t.g, f * std::pow(0.5, 1.001) + (1 - f) * 0.5, 1e-4);
    // Light compression 1: every luminance above 0 with f = l and the square.
    ASSERT_TRUE(MP_Pre_calcPixelLItable(1.0f));
    t = MP_calcTMtonecompressionfromtable(c, 0.4f, 1.0f);
    EXPECT_NEAR(t.r, 0.4 * 0.64 + 0.6 * 0.8, 1e-4);
    EXPECT_NEAR(t.b, 0.4 * 0.04 + 0.6 * 0.2, 1e-4);
    float out[3];
    const float in[3] = {c.r, c.g, c.b};
    MP_calcTMtonecompressionfromtable_Pointer(in, out, 0.4f, 1.0f);
    EXPECT_EQ(out[0], t.r);
    EXPECT_EQ(out[2], t.b);
}

TEST_F(ToneCurves, DampingAndEdgeProtection)
{
    const float3 t{0.2f, 0.3f, 0.4f}, n{0.6f, 0.7f, 0.8f}, w{0.3f, 0.6f, 0.1f};
    // Black and white return t; mid-grey damps only by the new colour's brightness.
    for (float l : {0.0f, 1.0f}) EXPECT_NEAR(MP_calcTMdampdark(t, n, w, 0.7f, l).g, t.g, 1e-6);
    const double a = 0.6 * 0.3 + 0.7 * 0.6 + 0.8 * 0.1;
    const double wn = 1 - a * 0.7;
    EXPECT_NEAR(MP_calcTMdampdark(t, n, w, 0.7f, 0.5f).r, 0.2 * (1 - wn) + 0.6 * wn, 1e-6);
    float np[3] = {n.r, n.g, n.b};
    const float tp[3] = {t.r, t.g, t.b}, wp[3] = {w.r, w.g, w.b};
    MP_calcTMdampdark_Pointer(tp, np, wp, 0.7f, 0.3f);
    EXPECT_EQ(np[1], MP_calcTMdampdark(t, n, w, 0.7f, 0.3f).g);
    // Edge protection: no contrast keeps the new colour, high contrast leans towards t.
    ASSERT_TRUE(MP_Pre_calcPixelEPtable(0.6f, 0.8f));
    EXPECT_NEAR(MP_calcTMedgeprotect_table(t, n, 0.0f, 1.0f).r, n.r, 1e-6);
    const double e = 1.0 - std::pow(0.5, 0.6) * 0.8;
    EXPECT_NEAR(MP_calcTMedgeprotect_table(t, n, 0.5f, 1.0f).r, 0.2 * (1 - e) + 0.6 * e, 1e-4);
}

}  // namespace
