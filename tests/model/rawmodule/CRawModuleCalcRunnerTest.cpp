// The RAW adjust preview's one calculation runner with a slow stand-in for the kernel runner: one
// calculation at a time, the end reported in the runner's thread after the worker was joined, and
// records that cannot be calculated reported as such with the target untouched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "CExposureSeries.h"
#include "CRawModuleCalcRunner.h"
#include "ModelTestSupport.h"

namespace {

std::atomic<int> g_runs{0};
std::atomic<bool> g_onGuiThread{false};
Qt::HANDLE g_guiThread = nullptr;

// Writes 50000 to every sample and ignores the parameters. The 30 ms sleep keeps the worker busy
// long enough for a second Start to meet a running one. The counter goes up only after the fill,
// so a count of 2 means two finished pictures.
int slowFill(const char*, unsigned width, unsigned height, unsigned short* image, MP_Params*, int, float, float)
{
    if (QThread::currentThreadId() == g_guiThread) g_onGuiThread = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    for (std::size_t i = 0, n = std::size_t(width) * height * 3; i < n; ++i) image[i] = 50000;
    ++g_runs;
    return 0;
}

// Matches the 32 x 24 pictures of the tests, each 32 * 24 * 3 = 2304 samples.
struct SeriesOfSize : CExposureSeries {
    SeriesOfSize() : CExposureSeries(false)
    {
        m_uiWidth = 32;
        m_uiHeight = 24;
    }
};

struct Finished {
    QObject* requester;
    bool calculated;
};

// Swaps the static kernel pointer for slowFill around each test. m_runner is declared after
// m_series, so it is destroyed first and its worker cannot outlive the series it calculates with.
class RawModuleCalcRunner : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    void SetUp() override
    {
        g_guiThread = QThread::currentThreadId();
        g_runs = 0;
        g_onGuiThread = false;
        m_previous = CExposureSeries::s_pfnRAWAdjustKernel;
        CExposureSeries::s_pfnRAWAdjustKernel = slowFill;
        m_data.m_Values = SRawModuleData::Neutral();
        // The run count of 2 expected below rests on this value.
        m_data.SetValue(SRawModuleData::eDENOISE_NOISE, 0.5f);  // two kernel steps
        // Without a context object the lambda runs directly in the thread that emits the signal.
        // m_finished has no lock, so it relies on that being the test's thread.
        QObject::connect(&m_runner, &CRawModuleCalcRunner::SigFinished,
                         [this](QObject* r, bool c) { m_finished.push_back({r, c}); });
    }
    // The pointer is static and would otherwise keep slowFill for later tests in this process.
    void TearDown() override { CExposureSeries::s_pfnRAWAdjustKernel = m_previous; }
    // Has to pump events, not just sleep, because the end is delivered through the event loop.
    // Gives up after 20 seconds and then returns false, so a hung worker fails the test instead of
    // blocking it.
    bool waitIdle()
    {
        QElapsedTimer t;
        t.start();
        while (m_runner.IsBusy() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return !m_runner.IsBusy();
    }

    CExposureSeries::RAWAdjustKernelRunner m_previous = nullptr;
    SeriesOfSize m_series;
    SRawModuleData m_data;
    CRawModuleCalcRunner m_runner;
    std::vector<Finished> m_finished;
};

}  // namespace

TEST_F(RawModuleCalcRunner, OneCalculationAtATimeReportedAfterTheWorkerEnded)
{
    // Each buffer starts with its own value, so any write of 50000 shows which one was touched.
    std::vector<unsigned short> source(32 * 24 * 3, 1000), target(32 * 24 * 3, 7);
    std::vector<unsigned short> other(32 * 24 * 3, 9);
    QObject first, second;
    const SRawModuleImageParam s(source.data(), QSize(32, 24)), t(target.data(), QSize(32, 24));
    ASSERT_TRUE(m_runner.Start(&m_series, SRawModuleCalcThreadParam(s, t, m_data), &first));
    EXPECT_TRUE(m_runner.IsBusy());
    // Refused while the first runs: its target is never written.
    EXPECT_FALSE(m_runner.Start(&m_series, SRawModuleCalcThreadParam(s, SRawModuleImageParam(other.data(), QSize(32, 24)),
                                                                     m_data),
                                &second));
    EXPECT_TRUE(m_finished.empty());  // the end arrives through the event loop, never inside Start
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(m_finished.size(), 1u);
    EXPECT_EQ(m_finished[0].requester, &first);
    EXPECT_TRUE(m_finished[0].calculated);
    // Both runs belong to the first calculation; the refused one added none.
    EXPECT_EQ(g_runs.load(), 2);
    EXPECT_FALSE(g_onGuiThread.load());
    EXPECT_EQ(target[0], 50000);
    EXPECT_EQ(source[0], 1000);
    EXPECT_EQ(other[0], 9);

    // Free again: in place on one buffer.
    ASSERT_TRUE(m_runner.Start(&m_series, SRawModuleCalcThreadParam(s, s, m_data), &second));
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(m_finished.size(), 2u);
    EXPECT_EQ(m_finished[1].requester, &second);
    EXPECT_EQ(source[0], 50000);
}

TEST_F(RawModuleCalcRunner, RecordsThatCannotBeCalculatedLeaveTheTarget)
{
    std::vector<unsigned short> source(32 * 24 * 3, 1000), target(32 * 24 * 3, 7);
    const SRawModuleImageParam s(source.data(), QSize(32, 24)), t(target.data(), QSize(32, 24));
    struct Case {
        const char* name;
        CExposureSeries* series;
        SRawModuleImageParam source, target;
    };
    // The last case swaps the sides: 24 x 32 has as many pixels as 32 x 24, so comparing the
    // sample count alone would let it through.
    const Case cases[] = {{"no series", nullptr, s, t},
                          {"no source buffer", &m_series, SRawModuleImageParam(nullptr, QSize(32, 24)), t},
                          {"empty target", &m_series, s, SRawModuleImageParam(target.data(), QSize(0, 24))},
                          {"sizes differ", &m_series, s, SRawModuleImageParam(target.data(), QSize(24, 32))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_finished.clear();
        QObject requester;
        // Start accepts even these records; the failure comes only with the signal, as calculated
        // == false.
        ASSERT_TRUE(m_runner.Start(c.series, SRawModuleCalcThreadParam(c.source, c.target, m_data), &requester));
        // Must be idle before requester leaves its scope, as the runner was given its address.
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(m_finished.size(), 1u);
        EXPECT_EQ(m_finished[0].requester, &requester);
        EXPECT_FALSE(m_finished[0].calculated);
        EXPECT_EQ(g_runs.load(), 0);
        EXPECT_EQ(target[0], 7);
    }
}

TEST_F(RawModuleCalcRunner, EndingTheRunnerWaitsForItsCalculation)
{
    std::vector<unsigned short> picture(32 * 24 * 3, 1000);
    const SRawModuleImageParam p(picture.data(), QSize(32, 24));
    {
        // A runner of its own, so that the closing brace runs its destructor with no event loop
        // turning. The picture is declared outside and outlives the worker.
        CRawModuleCalcRunner runner;
        ASSERT_TRUE(runner.Start(&m_series, SRawModuleCalcThreadParam(p, p, m_data), nullptr));
    }
    // The worker ended inside the destructor: its last step is done and nothing runs on.
    EXPECT_EQ(g_runs.load(), 2);
    EXPECT_EQ(picture[0], 50000);
}
