#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CEngineMessages.h"
#include "MP_Settings.h"
#include "MP_Task.h"

TEST(EngineMessages, SinkGetsCategorisedMessagesAndGlobalProgressOnlyRises)
{
    std::vector<std::pair<int, float>> received;
    const auto previous = CEngineMessages::SetSink([&](int c, float p) { received.emplace_back(c, p); });
    MP_UI_ResetGlobalCalculationProgress();

    C_AddMessage(2, 0.25f);
    C_AddMessage(-1, 0.5f);  // no category: nothing posted, progress still raised
    C_AddMessage(3, 0.4f);   // lower than the global progress: posted, global stays
    C_AddMessage(0, 7.0f);   // clamped to 1 for the global progress

    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], std::make_pair(2, 0.25f));
    EXPECT_EQ(received[1], std::make_pair(3, 0.4f));
    EXPECT_EQ(received[2].first, 0);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);

    // Drivers report through the kernel call's progress range.
    received.clear();
    MP_UI_ResetGlobalCalculationProgress();
    _category = 5;
    _progressstart = 0.2f;
    _progressdelta = 0.5f;
    MP_ReportProgress(0.5f);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, 5);
    EXPECT_FLOAT_EQ(received[0].second, 0.45f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.45f);

    // Without a sink messages are dropped; the previous sink comes back on request.
    CEngineMessages::SetSink({});
    C_AddMessage(1, 0.9f);
    EXPECT_EQ(received.size(), 1u);
    CEngineMessages::SetSink(previous);
    _category = -1;
    MP_UI_ResetGlobalCalculationProgress();
}
