// The merge of a series under failing memory: with every large allocation failing in turn a merge
// either gives exactly the picture of a merge with memory or fails, says so and leaves the shown result
// as it was; never a different picture reported as done.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationSweep.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "FailingAllocations.h"
#include "InMemorySeries.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"

namespace {

constexpr int kW = 256, kH = 192;

using SeriesMerge = ModelTest::InMemorySeriesTest;

std::vector<unsigned short> samples(const unsigned short* p, unsigned w, unsigned h)
{
    return p ? std::vector<unsigned short>(p, p + std::size_t(w) * h * 3) : std::vector<unsigned short>();
}

}  // namespace

TEST_F(SeriesMerge, EveryFailedLargeAllocationGivesTheExactPictureOrAFailedMerge)
{
    struct Case {
        const char* name;
        bool previewMode, synthetic;
    };
    const Case cases[] = {
        {"full size, the preview repeating it", false, false},
        {"full size and a preview of its own (a synthetic exposure)", false, true},
        {"preview mode", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COptions::getInstance()->m_bPreviewBuffer = c.previewMode;
        CExposureSeries series;
        ASSERT_TRUE(ModelTest::FillInMemorySeries(series, kW, kH));
        if (c.synthetic) series.AddSynthetic(nullptr, 0.75f, true, false);
        const auto full = [&] { return samples(series.m_pusBuffer, series.m_uiWidth, series.m_uiHeight); };
        const auto preview = [&] {
            return samples(series.m_pusPreviewBuffer, series.m_uiPreviewWidth, series.m_uiPreviewHeight);
        };
        // A result of an earlier merge, which a failed one must leave.
        const auto showEarlier = [&] {
            if (series.m_pusBuffer) std::fill_n(series.m_pusBuffer, std::size_t(kW) * kH * 3, 4321);
            if (series.m_pusPreviewBuffer)
                std::fill_n(series.m_pusPreviewBuffer,
                            std::size_t(series.m_uiPreviewWidth) * series.m_uiPreviewHeight * 3, 1234);
        };
        ASSERT_TRUE(series.HDR(true));
        const std::vector<unsigned short> merged = full(), mergedPreview = preview();
        showEarlier();
        const std::vector<unsigned short> earlier = full(), earlierPreview = preview();
        ASSERT_NE(mergedPreview, earlierPreview);

        int failed = 0;
        const long runs = TestSupport::SweepLargeAllocations(
            [&] {
                showEarlier();
                progress.messages.clear();
                return series.HDR(true);
            },
            [&](long, bool done) {
                if (done) {
                    EXPECT_EQ(full(), merged);
                    EXPECT_EQ(preview(), mergedPreview);
                    return;
                }
                ++failed;
                EXPECT_EQ(full(), earlier);
                EXPECT_EQ(preview(), earlierPreview);
                bool told = false;
                for (const auto& m : progress.messages)
                    told = told ||
                           (m.level == 2 && m.text.contains("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
                EXPECT_TRUE(told) << "a failed merge says why";
            });
        RecordProperty(c.name, std::to_string(runs) + " runs, " + std::to_string(failed) + " failed");
        // The sanitizers' allocators take the C forms: there only new and new[] fail.
        if (kFailsCAllocations) {
            EXPECT_GT(runs, 5);
            EXPECT_GT(failed, 0);
        }
        // With memory back the same request merges the same picture (preview mode: the preview only).
        ASSERT_TRUE(series.HDR(false));
        EXPECT_EQ(full(), c.previewMode ? earlier : merged);
        EXPECT_EQ(preview(), mergedPreview);
    }
}

// Every allocation of a merge failing in turn, the small ones of texts and lists included: the merge
// reports each as a failed merge (or does without it) and never lets std::bad_alloc out to its caller.
// Failures inside QThread's own construction and start cannot be caught by any caller (Qt crashes in its
// clean-up): those are passed on to the next allocation.
TEST_F(SeriesMerge, EveryAllocationFailingInTurnIsAFailedMergeNeverAnException)
{
    g_passOnLibraryFailures = true;
    g_failuresPassedOn = 0;
    COptions::getInstance()->m_bPreviewBuffer = false;
    CExposureSeries series;
    ASSERT_TRUE(ModelTest::FillInMemorySeries(series, 32, 24));
    ASSERT_TRUE(series.HDR(true));
    const std::vector<unsigned short> merged = samples(series.m_pusBuffer, series.m_uiWidth, series.m_uiHeight);
    long n = 1, escaped = 0, failed = 0;
    for (; n <= 20000; ++n) {
        progress.messages.clear();
        bool done = false;
        g_failAllocationCountdown = n;
        try {
            done = series.HDR(true);
        } catch (const std::bad_alloc&) {
            ++escaped;
            ADD_FAILURE() << "std::bad_alloc out of the merge at allocation " << n;
        }
        if (g_failAllocationCountdown.exchange(0) != 0) break;  // the run made fewer than n allocations
        if (done) {
            EXPECT_EQ(samples(series.m_pusBuffer, series.m_uiWidth, series.m_uiHeight), merged) << "allocation " << n;
        } else {
            ++failed;
            bool told = false;
            for (const auto& m : progress.messages)
                told = told || (m.level == 2 && m.text.contains("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            EXPECT_TRUE(told) << "a failed merge says why (allocation " << n << ")";
        }
    }
    EXPECT_LE(n, 20000) << "the merge never ends its allocations";
    g_passOnLibraryFailures = false;
    std::printf("%ld runs, %ld failed, %ld failures passed on inside a library\n", n - 1, failed,
                g_failuresPassedOn.load());
    RecordProperty("runs", std::to_string(n - 1) + " runs, " + std::to_string(failed) + " failed, " +
                               std::to_string(escaped) + " escaped, " +
                               std::to_string(g_failuresPassedOn.load()) + " passed on to the next (inside a library)");
    EXPECT_GT(failed, 0);
    ASSERT_TRUE(series.HDR(true));
    EXPECT_EQ(samples(series.m_pusBuffer, series.m_uiWidth, series.m_uiHeight), merged);
}
