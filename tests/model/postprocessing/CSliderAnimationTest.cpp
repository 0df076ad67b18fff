// The slider sweep against a scripted clock: its path, the frame budget, Escape and the engine settings it
// changes for the run and gives back.
#include "CSliderAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MP_Settings.h"

namespace {

// A slider and a clock: every computed frame takes frameMs; ProcessEvents may run a scripted action per step.
class Host : public CSliderAnimation::IHost {
public:
    float value = 0.25f;
    double clock = 0.0, frameMs = 0.0;
    int events = 0;
    std::vector<float> values, frames;
    std::vector<float> rateDuringFrames, exponentDuringFrames;
    std::function<void(int)> onEvents;

    float Value() const override { return value; }
    void SetValue(float v) override
    {
        value = v;
        values.push_back(v);
    }
    void ProcessEvents() override
    {
        if (onEvents) onEvents(events);
        ++events;
    }
    void ComputeFrame() override
    {
        frames.push_back(value);
        rateDuringFrames.push_back(MP_UI_GetKernelSampleRate());
        exponentDuringFrames.push_back(MP_UI_GetKernelExponent());
        clock += frameMs;
    }
    double Now() const override { return clock; }
};

// Independently of the loop: how many of 1,500 steps are computed when every frame takes ms.
int expectedFrames(double ms)
{
    int frames = 0;
    double owed = 0;
    for (int s = 0; s < CSliderAnimation::kSteps; ++s) {
        if (owed < 3.5 || s == CSliderAnimation::kSteps - 1) {
            ++frames;
            owed = ms;
        } else {
            owed -= 3.5;
        }
    }
    return frames;
}

}  // namespace

TEST(CSliderAnimation, SweepsUpDownAndBackToTheStartWithReducedKernelSettings)
{
    MP_UI_SetKernelSampleRate(0.65f);
    MP_UI_SetKernelExponent(2.0f);
    Host host;
    const CSliderAnimation::SResult r = CSliderAnimation::Run(host);
    EXPECT_FALSE(r.escaped);
    EXPECT_EQ(r.framesComputed, CSliderAnimation::kSteps);
    // Up to the end of the range, down to its start, back up to the start value, and put back exactly.
    ASSERT_EQ(host.values.size(), CSliderAnimation::kSteps + 1u);
    float maxSeen = 0, minSeen = 1;
    for (float v : host.values) {
        maxSeen = std::max(maxSeen, v);
        minSeen = std::min(minSeen, v);
    }
    EXPECT_NEAR(maxSeen, 1.0f, CSliderAnimation::kStep);
    EXPECT_NEAR(minSeen, 0.0f, CSliderAnimation::kStep);
    EXPECT_NEAR(host.values[host.values.size() - 2], 0.25f, 0.001f);
    EXPECT_EQ(host.value, 0.25f);
    EXPECT_EQ(host.frames.back(), 0.25f);
    for (size_t i = 0; i + 1 < host.rateDuringFrames.size(); ++i) {
        ASSERT_EQ(host.rateDuringFrames[i], 0.45f);
        ASSERT_EQ(host.exponentDuringFrames[i], 3.5f);
    }
    EXPECT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);
}

TEST(CSliderAnimation, SlowFramesSkipStepsAgainstTheBudget)
{
    MP_UI_SetKernelExponent(5.0f);  // above 3.5: kept during the run
    for (double ms : {3.0, 3.5, 10.0, 40.0}) {
        SCOPED_TRACE(ms);
        Host host;
        host.frameMs = ms;
        const CSliderAnimation::SResult r = CSliderAnimation::Run(host);
        EXPECT_EQ(r.framesComputed, expectedFrames(ms));
        EXPECT_DOUBLE_EQ(r.meanFrameMs, ms);
        EXPECT_EQ(host.exponentDuringFrames.front(), 5.0f);
        EXPECT_EQ(MP_UI_GetAnimModeFrameTime(), static_cast<float>(ms));
    }
    EXPECT_EQ(expectedFrames(10.0), 501);  // one step in three, and the last one
}

TEST(CSliderAnimation, EscapeEndsAtTheValueReached)
{
    Host host;
    host.onEvents = [](int n) {
        if (n == 101) MP_UI_SetKeyPressedMode(1);  // the event filter saw Escape during step 100
    };
    const CSliderAnimation::SResult r = CSliderAnimation::Run(host);
    EXPECT_TRUE(r.escaped);
    EXPECT_EQ(r.framesComputed, 101);  // steps 0..100, the last one computed with the value reached
    EXPECT_NEAR(host.value, 0.25f + 101 * CSliderAnimation::kStep, 1e-4f);
    EXPECT_EQ(host.frames.back(), host.value);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);
    MP_UI_SetKeyPressedMode(0);
}
