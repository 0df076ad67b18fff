// The sequence player's value types without a series: the play parameters' defaults, speed ranges
// and their percent mapping, and the position's pairs and blend weights.
#include <gtest/gtest.h>

#include <cmath>

#include "SPlayParam.h"
#include "SSequenceMetric.h"

namespace {

// Shared by the freshly built object and by Init with fewer than two exposures, so both must end
// in the same state. The default speed is 0 here too, which is why IsDefault holds although no
// speed range for a series exists yet.
void expectResetState(const SPlayParam& p)
{
    EXPECT_EQ(p.eMode, SPlayParam::ePM_PINGPONG);
    EXPECT_TRUE(p.bImageBlend);
    EXPECT_FLOAT_EQ(p.fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(p.fDirection, 1.0f);
    EXPECT_FLOAT_EQ(p.fPosRel, 0.0f);
    EXPECT_FLOAT_EQ(p.fWeightBlendRel, 0.75f);
    EXPECT_FLOAT_EQ(p.fSpeedMin, 0.2f);
    EXPECT_FLOAT_EQ(p.fSpeedMax, 500.0f);
    EXPECT_FLOAT_EQ(p.fSpeedDefault, 0.0f);
    EXPECT_TRUE(p.IsDefault());
}

}  // namespace

TEST(SPlayParam, ResetInitRangesAndDirections)
{
    {
        SCOPED_TRACE("construction");
        expectResetState(SPlayParam());
    }
    // Each value set before the second Init differs from the reset state, so an Init that skipped
    // one of them would be noticed. With 0 or 1 exposures Init has to discard even a speed that
    // was valid for the earlier five.
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        SPlayParam p;
        p.Init(5);
        p.fSpeed = 7.0f;
        p.fPosRel = 0.4f;
        p.SetPlayMode(SPlayParam::ePM_BACKWARD);
        p.bImageBlend = false;
        p.Init(n);
        expectResetState(p);
    }

    // The default is 0.4 times the count in all three rows. The maximum is twice the count for 5
    // and 19 exposures, but two exposures get 5 instead of 4.
    struct Range { int n; float min, max, def; };
    for (const Range& r : {Range{2, 0.2f, 5.0f, 0.8f}, Range{5, 0.4f, 10.0f, 2.0f}, Range{19, 1.0f, 38.0f, 7.6f}}) {
        SCOPED_TRACE(r.n);
        SPlayParam p;
        p.Init(r.n);
        EXPECT_NEAR(p.fSpeedMin, r.min, 1e-5f);
        EXPECT_NEAR(p.fSpeedMax, r.max, 1e-5f);
        EXPECT_NEAR(p.fSpeedDefault, r.def, 1e-5f);
        EXPECT_FLOAT_EQ(p.fSpeed, p.fSpeedDefault);
        EXPECT_FLOAT_EQ(p.SpeedToPercent(p.fSpeedMin), 0.0f);
        EXPECT_FLOAT_EQ(p.SpeedToPercent(p.fSpeedMax), 1.0f);
        // The speed is stepped evenly and sent through both mappings, so they must be inverse to
        // each other whatever curve they follow. The tolerance grows with the range: 0.0005 for
        // two exposures, 0.0038 for nineteen. Both ends are checked on their own above, because
        // the summed float steps may miss 1.0.
        for (float f = 0.0f; f <= 1.0f; f += 0.05f) {
            const float s = p.fSpeedMin + (p.fSpeedMax - p.fSpeedMin) * f;
            EXPECT_NEAR(p.PercentToSpeed(p.SpeedToPercent(s)), s, 1e-4f * p.fSpeedMax) << s;
        }
        // Percentages outside 0..1 are clamped to the ends of the range, not extrapolated.
        EXPECT_FLOAT_EQ(p.PercentToSpeed(-1.0f), p.fSpeedMin);
        EXPECT_FLOAT_EQ(p.PercentToSpeed(2.0f), p.fSpeedMax);
    }

    // Init(5) has the range 0.4 to 10 with default 2. A speed inside it (7) survives, one above it
    // (30) is cut to 10, but one below it (0 or 0.1) becomes the default 2, not the minimum 0.4.
    struct Kept { float before, after; };
    for (const Kept& k : {Kept{0.0f, 2.0f}, Kept{7.0f, 7.0f}, Kept{30.0f, 10.0f}, Kept{0.1f, 2.0f}}) {
        SCOPED_TRACE(k.before);
        SPlayParam p;
        p.fSpeed = k.before;
        p.Init(5);
        EXPECT_FLOAT_EQ(p.fSpeed, k.after);
    }

    // Ping-pong has no direction of its own: it goes on in the one already running, so the result
    // depends on the mode set before. Only from a standstill (direction 0 after ePM_NONE) does it
    // choose forward, since otherwise nothing would move.
    SPlayParam p;
    p.SetPlayMode(SPlayParam::ePM_BACKWARD);
    EXPECT_FLOAT_EQ(p.fDirection, -1.0f);
    p.SetPlayMode(SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(p.fDirection, -1.0f);
    p.SetPlayMode(SPlayParam::ePM_FORWARD);
    p.SetPlayMode(SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(p.fDirection, 1.0f);
    p.SetPlayMode(SPlayParam::ePM_NONE);
    EXPECT_FLOAT_EQ(p.fDirection, 0.0f);
    p.SetPlayMode(SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(p.fDirection, 1.0f);
}

TEST(SPlayParam, DefaultTolerancesAndTextForms)
{
    SPlayParam p;
    p.Init(5);  // range 0.4 .. 10: 1 % is 0.096
    // Position and mode are both moved away from their reset values: SetDefault must leave the
    // position at 0.6, while the play parameters have to satisfy IsDefault again.
    p.fPosRel = 0.6f;
    p.SetPlayMode(SPlayParam::ePM_BACKWARD);
    p.SetDefault();
    EXPECT_TRUE(p.IsDefault());
    EXPECT_FLOAT_EQ(p.fPosRel, 0.6f);

    // The changes are captureless lambdas, so they fit a plain function pointer. They sit on both
    // sides of each tolerance: +0.09 and +0.1 around the speed's 0.096, and weights that are 0.009
    // and 0.015 away from 0.75.
    struct Case { const char* name; void (*change)(SPlayParam&); bool isDefault; };
    const Case cases[] = {
        {"speed within 1 %", [](SPlayParam& q) { q.fSpeed += 0.09f; }, true},
        {"speed beyond 1 %", [](SPlayParam& q) { q.fSpeed += 0.1f; }, false},
        {"weight within 0.01", [](SPlayParam& q) { q.fWeightBlendRel = 0.759f; }, true},
        {"weight beyond 0.01", [](SPlayParam& q) { q.fWeightBlendRel = 0.765f; }, false},
        {"forward", [](SPlayParam& q) { q.SetPlayMode(SPlayParam::ePM_FORWARD); }, false},
        {"no image blend", [](SPlayParam& q) { q.bImageBlend = false; }, false},
        {"position and direction", [](SPlayParam& q) { q.fPosRel = 0.1f; q.fDirection = -1.0f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so the deviations don't add up.
        SPlayParam q = p;
        c.change(q);
        EXPECT_EQ(q.IsDefault(), c.isDefault);
    }

    for (auto m : {SPlayParam::ePM_PINGPONG, SPlayParam::ePM_FORWARD, SPlayParam::ePM_BACKWARD, SPlayParam::ePM_NONE})
        EXPECT_EQ(SPlayParam::FromString(SPlayParam::ToString(m)), m);
    // The text is the enumerator's exact name. Values outside the enum and texts that don't match,
    // even by case alone, fall back to ePM_NONE, so reading a damaged setting yields a standstill
    // rather than an error.
    EXPECT_EQ(SPlayParam::ToString(SPlayParam::ePM_FORWARD), "ePM_FORWARD");
    EXPECT_EQ(SPlayParam::ToString(static_cast<SPlayParam::EPlayMode>(9)), "ePM_NONE");
    EXPECT_EQ(SPlayParam::FromString("epm_forward"), SPlayParam::ePM_NONE);
    EXPECT_EQ(SPlayParam::FromString(""), SPlayParam::ePM_NONE);
}

TEST(SSequenceMetric, PositionsGivePairsAndBlends)
{
    SSequenceMetric m;
    EXPECT_FALSE(m.IsValid(5));
    m.Init(2);
    // Steps are 255 for each neighbouring pair plus one: 255 * 1 + 1 = 256 for two exposures, 255
    // * 4 + 1 = 1021 for five.
    EXPECT_EQ(m.uiSteps, 256u);
    EXPECT_FLOAT_EQ(m.fPosPerMs, 0.0005f);
    m.Init(5);
    EXPECT_EQ(m.uiSteps, 1021u);

    struct Case { int n; float pos; unsigned a, b; float blend; };
    // The step is the position times uiSteps, cut to a whole number and held at the last step. For
    // 5 exposures 0.3 * 1021 gives 306, which is 51 into pair 1/2, hence 51 / 256; 0.75 gives 765
    // = 3 * 255, the start of pair 3/4. The very last step has blend 1 exactly, so that the final
    // exposure shows unmixed; it stays in the last pair, as there is no partner after it. Negative
    // positions and NaN count as 0.
    const Case cases[] = {
        {2, 0.0f, 0, 1, 0.0f},
        {2, 0.5f, 0, 1, 0.5f},
        {2, 254.0f / 256.0f, 0, 1, 254.0f / 256.0f},
        {2, 255.0f / 256.0f, 0, 1, 1.0f},
        {2, 1.0f, 0, 1, 1.0f},
        {2, 7.0f, 0, 1, 1.0f},
        {2, -0.5f, 0, 1, 0.0f},
        {2, std::nanf(""), 0, 1, 0.0f},
        {5, 0.75f, 3, 4, 0.0f},
        {5, 1.0f, 3, 4, 1.0f},
        {5, 0.3f, 1, 2, (306.0f - 255.0f) / 256.0f},
        {19, 1.0f, 17, 18, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " @ " << c.pos);
        SSequenceMetric s;
        s.Init(c.n);
        s.Update(c.pos, c.n);
        EXPECT_EQ(s.uiIdxA, c.a);
        EXPECT_EQ(s.uiIdxB, c.b);
        EXPECT_FLOAT_EQ(s.fBlend, c.blend);
        EXPECT_TRUE(s.IsValid(c.n));
    }

    // Too few exposures, or no Init: nothing changes and the position stays invalid.
    for (int n : {0, 1}) {
        SSequenceMetric s;
        s.Init(n);
        s.Update(0.5f, n);
        EXPECT_EQ(s.uiSteps, 0u);
        EXPECT_FALSE(s.IsValid(n));
    }
    SSequenceMetric s;
    s.Update(0.5f, 5);
    EXPECT_FALSE(s.IsValid(5));
    s.Init(5);
    s.Update(0.5f, 5);
    ASSERT_TRUE(s.IsValid(5));
    EXPECT_FALSE(s.IsValid(2));  // the series shrank below the pair
    s.Reset();
    EXPECT_FALSE(s.IsValid(5));
}
