// The chain runner of the photo styles, seen through the Lomo style with spies in place of its
// drivers (PhotoStyleSpies.h), and once with the engine's own drivers for progress and cancel.
#include "MP_PhotoStyleFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColourOperatorRuns.h"
#include "FailingAllocations.h"
#include "MP_KernelOutline.h"
#include "MP_PhotoStyles.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "PhotoStyleSpies.h"
#include "RecordedMessages.h"
#include "TestImages.h"

namespace {

constexpr int kW = 19, kH = 11;

struct CancelRequest {
    CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(1); }
    ~CancelRequest() { MP_UI_SetIsCalculatingCancelRequest(0); }
};

// Lomo's drivers in their order.
const std::vector<MP_StyleDriver> kLomoChain = {
    MP_StyleDriver::CenterLight, MP_StyleDriver::BasicTools,        MP_StyleDriver::Focus,
    MP_StyleDriver::GammaColor,  MP_StyleDriver::GradationLagrange, MP_StyleDriver::DynamicLuminance,
    MP_StyleDriver::AddGrain};

std::unique_ptr<MP_Params> lomoRecord()
{
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStyleLomo);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.15f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    return p;
}

// The step's buffers: the first from the source into the work picture, the rest in place on it; no
// step writes the destination, and the composite copies the work picture exactly.
TEST(PhotoStyleFrame, ChainsOnTheWorkPictureAndCopiesIt)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 5);
    PhotoStyleSpies::Scope spies;
    auto p = lomoRecord();
    std::vector<unsigned short> source = picture.pixels, out(source.size(), 9);
    ASSERT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    const auto& calls = spies.calls();
    ASSERT_EQ(calls.size(), kLomoChain.size());
    const unsigned short* work = calls[0].dst;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].driver, kLomoChain[i]);
        EXPECT_EQ(calls[i].src, i == 0 ? source.data() : work);
        EXPECT_EQ(calls[i].dst, work);
        EXPECT_NE(calls[i].dst, out.data());
        EXPECT_EQ(calls[i].dstBpp, 6);
    }
    EXPECT_EQ(out, PhotoStyleSpies::Marked(picture.pixels, kLomoChain));
    EXPECT_EQ(source, picture.pixels);
}

// Opacity 0 gives the source back after the whole chain; a layer opacity blends once; a run in place
// equals a run into a second picture.
TEST(PhotoStyleFrame, CompositeThroughTheStyleLayerRow)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 6);
    const std::vector<unsigned short> work = PhotoStyleSpies::Marked(picture.pixels, kLomoChain);
    struct Case {
        const char* name;
        float opacity;
    };
    for (const Case& c : {Case{"opacity 0", 0.0f}, Case{"opacity 40", 40.0f}, Case{"opacity 100", 100.0f}}) {
        SCOPED_TRACE(c.name);
        PhotoStyleSpies::Scope spies;
        auto p = lomoRecord();
        p->p[4][1] = c.opacity;
        MP_Params separate = *p, inPlace = *p;
        std::vector<unsigned short> source = picture.pixels, out(source.size(), 3);
        ASSERT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 6, 6, &separate), MP_SUCCESS);
        EXPECT_EQ(spies.calls().size(), kLomoChain.size());
        ASSERT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), source.data(), 6, 6, &inPlace), MP_SUCCESS);
        EXPECT_EQ(source, out);
        if (c.opacity == 0.0f) {
            EXPECT_EQ(out, TestSupport::Requantised(picture).pixels);
        }
        if (c.opacity == 100.0f) {
            EXPECT_EQ(out, work);
        }
        const double o = c.opacity / 100.0;
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], (1 - o) * picture.pixels[i] + o * work[i], 1.0) << i;
    }
}

// A style of N steps gives step i the i-th N-th of the range and ends with the range's start advanced
// by the whole span; with the engine's drivers the messages never go back and stay in the range.
TEST(PhotoStyleFrame, ProgressSpanDividedAmongTheSteps)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 7);
    {
        PhotoStyleSpies::Scope spies;
        auto p = lomoRecord();
        _progressstart = 0.2f;
        _progressdelta = 0.7f;
        std::vector<unsigned short> source = picture.pixels, out(source.size());
        ASSERT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (std::size_t i = 0; i < spies.calls().size(); ++i) {
            EXPECT_NEAR(spies.calls()[i].progressStart, 0.2f + 0.1f * static_cast<float>(i), 1e-6f) << i;
            EXPECT_NEAR(spies.calls()[i].progressDelta, 0.1f, 1e-6f) << i;
        }
        EXPECT_NEAR(_progressstart, 0.9f, 1e-6f);
    }
    MP_UI_SetIdealThreadCount(3);
    _category = 1;
    _progressstart = 0.25f;
    _progressdelta = 0.5f;
    RecordedMessages recorded;
    auto p = lomoRecord();
    MP_setKernelSuperquadricTable(5, p.get());
    const std::vector<unsigned short> out =
        ColourOperatorRuns::RunDriver(MP_calcPixelStyleLomo, picture.pixels, kW, kH, p.get());
    EXPECT_NEAR(_progressstart, 0.75f, 1e-6f);
    const auto& m = recorded.messages();
    ASSERT_FALSE(m.empty());
    for (std::size_t i = 0; i < m.size(); ++i) {
        EXPECT_GE(m[i].second, 0.25f - 1e-6f) << i;
        EXPECT_LE(m[i].second, 0.75f + 1e-6f) << i;
        if (i > 0) {
            EXPECT_GE(m[i].second, m[i - 1].second - 1e-6f) << i;
        }
    }
    _category = -1;
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
}

// The first failing step ends the chain with its status (cancel among them); the destination is not
// written and no later step runs. Arguments and a work picture that cannot be had end it before any
// step.
TEST(PhotoStyleFrame, FailuresStopTheChainAndLeaveTheDestination)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 8);
    struct Case {
        const char* name;
        int failAt, status;
    };
    for (const Case& c : {Case{"first step out of memory", 0, MP_OUTOFMEMORY}, Case{"focus cancelled", 2, MP_CANCELLED},
                          Case{"last step out of memory", 6, MP_OUTOFMEMORY}}) {
        SCOPED_TRACE(c.name);
        PhotoStyleSpies::Scope spies;
        spies.recorder().failAt = c.failAt;
        spies.recorder().failStatus = c.status;
        auto p = lomoRecord();
        std::vector<unsigned short> source = picture.pixels, out(source.size(), 9);
        const std::vector<unsigned short> before = out;
        EXPECT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 6, 6, p.get()), c.status);
        EXPECT_EQ(spies.calls().size(), static_cast<std::size_t>(c.failAt + 1));
        EXPECT_EQ(out, before);
        // in place: the source is the destination and stays as it was
        spies.calls().clear();
        EXPECT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), source.data(), 6, 6, p.get()), c.status);
        EXPECT_EQ(source, picture.pixels);
    }

    PhotoStyleSpies::Scope spies;
    auto p = lomoRecord();
    std::vector<unsigned short> source = picture.pixels, out(source.size(), 9);
    const std::vector<unsigned short> before = out;
    EXPECT_EQ(MP_calcPixelStyleLomo(kW, kH, nullptr, out.data(), 6, 6, p.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelStyleLomo(0, kH, source.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelStyleLomo(kW, -1, source.data(), out.data(), 6, 6, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 5, 6, p.get()), MP_NORESOLUTION);
    {
        ScopedFailingAllocations fail(kW * kH * 6);  // the work picture
        EXPECT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    }
    EXPECT_TRUE(spies.calls().empty());
    EXPECT_EQ(out, before);
}

// A cancel request with the engine's own drivers: MP_CANCELLED, no copy, no composite.
TEST(PhotoStyleFrame, CancelGivesCancelledAndNoCopy)
{
    MP_UI_SetIdealThreadCount(2);
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 9);
    for (float opacity : {100.0f, 50.0f}) {
        SCOPED_TRACE(opacity);
        auto p = lomoRecord();
        p->p[4][1] = opacity;
        std::vector<unsigned short> source = picture.pixels, out(source.size(), 9);
        const std::vector<unsigned short> before = out;
        CancelRequest cancel;
        EXPECT_EQ(MP_calcPixelStyleLomo(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_CANCELLED);
        EXPECT_EQ(out, before);
    }
}

// Windowed steps get half-widths for min(500, trunc(W previewscalingfactor unit_kernel_multiplier)):
// the centre half-width is that radius made odd, never the empty table of a radius above 500.
TEST(PhotoStyleFrame, RefilledWindowsStopAtFiveHundred)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 10);
    struct Case {
        float factor;
        int window;  // Dragan's last local contrast: W 500
    };
    for (const Case& c : {Case{0.25f, 125}, Case{1.0f, 500}, Case{2.0f, 500}}) {
        SCOPED_TRACE(c.factor);
        PhotoStyleSpies::Scope spies;
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStyleDragan);
        p->previewscalingfactor = c.factor;
        p->unit_kernel_multiplier = 1.0f;
        std::vector<unsigned short> source = picture.pixels, out(source.size());
        ASSERT_EQ(MP_calcPixelStyleDragan(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(spies.calls().size(), 9u);
        const MP_Params& step5 = *spies.calls()[4].record;
        EXPECT_EQ(spies.calls()[4].driver, MP_StyleDriver::LocalContrast);
        EXPECT_EQ(step5.lx[500], c.window | 1);
        EXPECT_EQ(step5.lx_max, c.window | 1);
        const MP_Params& step2 = *spies.calls()[1].record;  // W 50
        EXPECT_EQ(step2.lx[500], static_cast<int>(50 * c.factor) | 1);
    }
}

}  // namespace
