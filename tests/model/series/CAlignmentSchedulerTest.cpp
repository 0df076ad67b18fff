#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CAlignmentScheduler.h"
#include "CImageLoader.h"
#include "MP_Alignment.h"
#include "MP_Engine.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_ThresholdBitmap.h"
#include "PlainThreadJobWaves.h"
#include "TestImages.h"

namespace {

// Events of the recording jobs, numbered in the order they happen.
std::atomic<int> g_sequence{0};
std::atomic<int> g_running{0};
std::atomic<int> g_mostRunning{0};

// A job that records when it starts and ends. With `together` above 0 it stays running until
// that many jobs run at once (or 5 s have passed), which shows they were started together
// however slowly the machine starts threads.
class RecordingJob : public CAlignmentThread {
public:
    explicit RecordingJob(int sleepMs, int together = 0) : m_sleepMs(sleepMs), m_together(together) {}
    int started = -1;
    int ended = -1;

protected:
    void run() override
    {
        started = g_sequence.fetch_add(1);
        const int now = g_running.fetch_add(1) + 1;
        int most = g_mostRunning.load();
        while (now > most && !g_mostRunning.compare_exchange_weak(most, now)) {
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g_mostRunning.load() < m_together && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(m_sleepMs));
        g_running.fetch_sub(1);
        ended = g_sequence.fetch_add(1);
    }

private:
    int m_sleepMs;
    int m_together;
};

void resetRecording()
{
    g_sequence = 0;
    g_running = 0;
    g_mostRunning = 0;
}

struct MultithreadingGuard {
    int saved = MP_UI_GetUseMultithreadingMode();
    ~MultithreadingGuard() { MP_UI_SetUseMultithreadingMode(saved); }
};

struct PainterPanoramaGuard {
    int saved = MP_UI_GetPainterPanoramaMode();
    ~PainterPanoramaGuard() { MP_UI_SetPainterPanoramaMode(saved); }
};

}  // namespace

class JobRunner : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
};

TEST_F(JobRunner, LimitFollowsTheWantedNumberCappedAndMultithreading)
{
    MultithreadingGuard guard;
    struct Case {
        const char* name;
        int multithreading;
        int wanted;
        int limit;
    };
    const Case cases[] = {
        {"wanted below the cap", 1, 5, 5}, {"wanted above the cap", 1, 40, 32},          {"no limit", 1, 0, 0},
        {"single-threaded", 0, 40, 1},     {"single-threaded, no limit asked", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetUseMultithreadingMode(c.multithreading);
        CAlignmentScheduler scheduler(c.wanted);
        EXPECT_EQ(scheduler.MaxRunning(), c.limit);
    }
}

TEST_F(JobRunner, FortyJobsRunInTwoWavesOfAtMostThirtyTwo)
{
    MultithreadingGuard guard;
    MP_UI_SetUseMultithreadingMode(1);
    resetRecording();
    std::vector<RecordingJob*> jobs;
    {
        CAlignmentScheduler scheduler(40);
        for (int i = 0; i < 40; ++i)
            jobs.push_back(static_cast<RecordingJob*>(scheduler.Enqueue(new RecordingJob(20, i < 32 ? 32 : 0))));
        EXPECT_FALSE(scheduler.AllFinished());  // pending jobs are not finished
        scheduler.Process();
        EXPECT_TRUE(scheduler.AllFinished());

        EXPECT_EQ(g_mostRunning.load(), 32);
        int lastEndOfFirstWave = -1;
        int firstStartOfSecondWave = 1 << 30;
        for (int i = 0; i < 40; ++i) {
            ASSERT_GE(jobs[i]->started, 0) << "job " << i << " never ran";
            if (i < 32)
                lastEndOfFirstWave = std::max(lastEndOfFirstWave, jobs[i]->ended);
            else
                firstStartOfSecondWave = std::min(firstStartOfSecondWave, jobs[i]->started);
        }
        // The last eight start only after every job of the first wave has ended.
        EXPECT_LT(lastEndOfFirstWave, firstStartOfSecondWave);
    }
}

// The race-detector tests' runner (plain threads, PlainThreadJobWaves) keeps the scheduler's waves: forty
// jobs in list order, the first 32 together, the last eight after all of them.
TEST_F(JobRunner, AnInstalledWaveRunnerGetsTheJobsInListOrderInWavesOfTheLimit)
{
    MultithreadingGuard guard;
    MP_UI_SetUseMultithreadingMode(1);
    const CAlignmentScheduler::WaveRunner saved = CAlignmentScheduler::s_pfnRunWave;
    const CImageLoader::WaveRunner savedLoader = CImageLoader::s_pfnRunWave;
    InstallPlainThreadJobWaves();
    static std::vector<std::vector<CAlignmentThread*>> s_waves;
    s_waves.clear();
    static CAlignmentScheduler::WaveRunner s_plain;
    s_plain = CAlignmentScheduler::s_pfnRunWave;
    CAlignmentScheduler::s_pfnRunWave = [](const QVector<CAlignmentThread*>& wave) {
        s_waves.emplace_back(wave.begin(), wave.end());
        s_plain(wave);
    };
    resetRecording();
    {
        CAlignmentScheduler scheduler(40);
        std::vector<RecordingJob*> jobs;
        for (int i = 0; i < 40; ++i)
            jobs.push_back(static_cast<RecordingJob*>(scheduler.Enqueue(new RecordingJob(5, i < 32 ? 32 : 0))));
        scheduler.Process();
        EXPECT_TRUE(scheduler.AllFinished());
        ASSERT_EQ(s_waves.size(), 2u);
        EXPECT_EQ(s_waves[0].size(), 32u);
        EXPECT_EQ(s_waves[1].size(), 8u);
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(s_waves[i < 32 ? 0 : 1][std::size_t(i < 32 ? i : i - 32)], jobs[std::size_t(i)]) << i;
            EXPECT_GE(jobs[std::size_t(i)]->ended, 0) << "job " << i << " never ran";
        }
        EXPECT_EQ(g_mostRunning.load(), 32);
    }
    CAlignmentScheduler::s_pfnRunWave = saved;
    CImageLoader::s_pfnRunWave = savedLoader;
}

TEST_F(JobRunner, SingleThreadedJobsRunOneAfterAnotherInEnqueueOrder)
{
    MultithreadingGuard guard;
    MP_UI_SetUseMultithreadingMode(0);
    resetRecording();
    CAlignmentScheduler scheduler(32);
    std::vector<RecordingJob*> jobs;
    for (int i = 0; i < 6; ++i) jobs.push_back(static_cast<RecordingJob*>(scheduler.Enqueue(new RecordingJob(5))));
    scheduler.Process();
    EXPECT_EQ(g_mostRunning.load(), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(jobs[i]->started, 2 * i);
        EXPECT_EQ(jobs[i]->ended, 2 * i + 1);
    }
}

TEST_F(JobRunner, EmptyAndUnprocessedSchedulers)
{
    CAlignmentScheduler empty(4);
    EXPECT_TRUE(empty.AllFinished());
    empty.Process();  // returns at once

    resetRecording();
    {
        CAlignmentScheduler scheduler(4);
        scheduler.Enqueue(new RecordingJob(1));
        scheduler.Enqueue(new RecordingJob(1));
    }  // destroyed without Process: the jobs are deleted, never run
    EXPECT_EQ(g_sequence.load(), 0);
}

TEST_F(JobRunner, AThreadTheSystemRefusesIsGivenUpAndTheOthersRun)
{
    MultithreadingGuard guard;
    MP_UI_SetUseMultithreadingMode(1);
    resetRecording();
    CAlignmentScheduler scheduler(2);
    auto* refused = static_cast<RecordingJob*>(scheduler.Enqueue(new RecordingJob(1)));
    refused->setStackSize(1);  // far below the least stack a thread may have: start() fails
    std::vector<RecordingJob*> others;
    for (int i = 0; i < 3; ++i) others.push_back(static_cast<RecordingJob*>(scheduler.Enqueue(new RecordingJob(1))));
    scheduler.Process();  // must return instead of retrying the refused job
    EXPECT_TRUE(scheduler.AllFinished());
    EXPECT_TRUE(refused->m_bNotStarted);
    EXPECT_EQ(refused->m_iResult, MP_OUTOFMEMORY);
    EXPECT_EQ(refused->started, -1);
    for (RecordingJob* job : others) EXPECT_GE(job->started, 0);
}

TEST_F(JobRunner, KindsWithoutWorkOrWithMissingBuffersReport)
{
    struct Case {
        const char* name;
        int kind;
        int result;
    };
    const Case cases[] = {
        {"kind 0", 0, 0},
        {"kind above 32", 33, 0},
        {"shift search without images", eALIGN_SCROLL, MP_ZEROPOINTER},
        {"rotation search without images", eALIGN_ROTATE, MP_ZEROPOINTER},
        {"zoom search without images", eALIGN_ZOOM, MP_ZEROPOINTER},
        {"fusion without a record", eHDR_FUSION, MP_ZEROPOINTER},
        {"normalisation without a record", eNORMALIZE_WEIGHTMAPS, MP_ZEROPOINTER},
        {"weight-map blur without maps", eBLUR_WEIGHTMAP, MP_ZEROPOINTER},
    };
    CAlignmentScheduler scheduler(8);
    std::vector<CAlignmentThread*> jobs;
    for (const Case& c : cases) {
        CAlignmentThread* job = scheduler.Enqueue(static_cast<EAlignmentType>(c.kind));
        job->m_iWidth = 64;
        job->m_iHeight = 48;
        jobs.push_back(job);
    }
    scheduler.Process();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(jobs[i]->isFinished());
        EXPECT_EQ(jobs[i]->m_iResult, cases[i].result);
    }
}

TEST_F(JobRunner, ShiftJobsAlignEachImageOnItsOwnThread)
{
    // A textured master and three copies moved by different offsets: every job must bring its
    // own copy back, with the crop rectangle preset and the congruence improved.
    const int w = 160, h = 120;
    auto texture = [](int x, int y) -> unsigned short {
        const int v = ((x / 7) * 37 + (y / 5) * 91 + (x * y) % 13) % 64;
        return static_cast<unsigned short>(v * 1000);
    };
    TestImages::Image16 master = TestImages::Generated(w, h, [&](int x, int y) {
        const unsigned short v = texture(x, y);
        return TestImages::Pixel{v, v, v};
    });
    const int shifts[3][2] = {{3, 0}, {0, -4}, {-2, 2}};
    std::vector<TestImages::Image16> moved;
    for (const auto& s : shifts)
        moved.push_back(TestImages::Generated(w, h, [&](int x, int y) {
            const int sx = std::clamp(x - s[0], 0, w - 1), sy = std::clamp(y - s[1], 0, h - 1);
            const unsigned short v = texture(sx, sy);
            return TestImages::Pixel{v, v, v};
        }));
    std::vector<unsigned char> reference(static_cast<std::size_t>(w) * h), scratch(reference.size());
    MP_convertToMTB(master.data(), reference.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, reference.data(), scratch.data());

    CAlignmentScheduler scheduler(3);
    std::vector<CAlignmentThread*> jobs;
    for (auto& image : moved) {
        CAlignmentThread* job = scheduler.Enqueue(eALIGN_SCROLL);
        job->m_pusReference = master.data();
        job->m_pusImage = image.data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_fQuality = 0.5f;
        job->m_fRadius = 1.0f;
        job->m_pcReferenceMTB = reference.data();
        job->m_iCropLeft = job->m_iCropTop = job->m_iCropRight = job->m_iCropBottom = -99;
        jobs.push_back(job);
    }
    scheduler.Process();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(jobs[i]->m_iResult, MP_SUCCESS);
        EXPECT_GT(jobs[i]->m_fCongruenceAfter, jobs[i]->m_fCongruenceBefore);
        // Inside the area every moved copy still covers, each pixel is the master's again.
        int wrong = 0;
        for (int y = 8; y < h - 8; ++y)
            for (int x = 8; x < w - 8; ++x)
                if (moved[i].at(x, y, 0) != master.at(x, y, 0)) ++wrong;
        EXPECT_EQ(wrong, 0);
        // The rectangle the moved copy covers, in the master's frame (it may reach past an edge).
        EXPECT_EQ(jobs[i]->m_iCropLeft, -shifts[i][0]);
        EXPECT_EQ(jobs[i]->m_iCropTop, -shifts[i][1]);
        EXPECT_EQ(jobs[i]->m_iCropRight, w - shifts[i][0]);
        EXPECT_EQ(jobs[i]->m_iCropBottom, h - shifts[i][1]);
    }
}

TEST_F(JobRunner, BrushStrokesWrapAroundInPainterPanoramaMode)
{
    PainterPanoramaGuard guard;
    const int savedShape = MP_UI_GetBrushTypeMode();
    const int w = 40, h = 20;
    // One job at (x, 10) on a map of 0s with a bright left edge (columns 0 and 1 at 10000).
    const auto runJob = [&](EAlignmentType kind, int shape, float x) {
        std::vector<short> map(static_cast<std::size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 2; ++c) map[std::size_t(y) * w + c] = 10000;
        MP_UI_SetBrushTypeMode(shape);
        CAlignmentScheduler scheduler(1);
        CAlignmentThread* job = scheduler.Enqueue(kind);
        job->m_pMap = map.data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_fBrushX = x;
        job->m_fBrushY = 10.0f;
        job->m_fBrushRadius = 5.0f;
        job->m_fBrushStrength = 0.5f;
        scheduler.Process();
        return map;
    };
    for (int shape : {0, 4, 8}) {
        SCOPED_TRACE(shape);
        // A dab whose centre lies at column 1: in a panorama, the part past the left edge lands at
        // the right edge, exactly as the dab at column 21 lands 20 columns further on.
        MP_UI_SetPainterPanoramaMode(1);
        const std::vector<short> edge = runJob(eBRUSH_PAINT, shape, 1.0f);
        const std::vector<short> middle = runJob(eBRUSH_PAINT, shape, 21.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const short base = x < 2 ? 10000 : 0, shifted = (x + 20) % w < 2 ? 10000 : 0;
                ASSERT_EQ(edge[std::size_t(y) * w + x] - base, middle[std::size_t(y) * w + (x + 20) % w] - shifted)
                    << x << "," << y;
            }
        EXPECT_GT(edge[10 * w + (w - 2)], 0);
        MP_UI_SetPainterPanoramaMode(0);
        EXPECT_EQ(runJob(eBRUSH_PAINT, shape, 1.0f)[10 * w + (w - 2)], 0);
    }
    // Smoothing at the right edge pulls in the bright left edge only when the map wraps.
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPainterPanoramaMode(panorama);
        const std::vector<short> smoothed = runJob(eBRUSH_SMOOTH, 2, float(w - 2));
        if (panorama == 1) {
            EXPECT_GT(smoothed[10 * w + (w - 2)], 100);  // about half of 2 / 71 of 10000
        } else {
            EXPECT_EQ(smoothed[10 * w + (w - 2)], 0);
        }
    }
    MP_UI_SetBrushTypeMode(savedShape);
}
