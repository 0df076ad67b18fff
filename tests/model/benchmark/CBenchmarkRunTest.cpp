// The benchmark's measuring run driven by a scripted clock and recorded kernel calls: which kernels each
// phase runs with which rows and flags, the ticks on phase boundaries, the view's walk between the phases'
// columns, the engine settings a tick changes and puts back, failed kernels and missing pictures; and one
// tick per phase through the engine's own kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CBenchmarkRun.h"
#include "FailingAllocations.h"
#include "MP_Params.h"
#include "MP_Settings.h"

namespace {

// One kernel call as it looked at the moment it was made. The parameter rows and engine settings
// are copied by value, because the tick puts its settings back before it returns and a test could
// no longer see them afterwards.
struct SCall {
    std::string name;
    bool upload, read;
    float rows[8][12];
    float quality, sampleRate, exponent;
    int adaptiveLum, logging;
};

// Each kernel call takes m_cost ms of the scripted clock and returns m_status.
class RecordedKernels : public IBenchmarkKernels, public IBenchmarkClock {
public:
    // Time stands still except where Run adds to it or a test sets it, so a tick's frame time is
    // exactly m_cost times the number of its kernel calls.
    double Now() override { return m_now; }
    int Run(const char* name, unsigned short*, MP_Params* params, bool upload, bool read) override
    {
        // Filled by position, so the order here must match the fields of SCall. The rows start at
        // zero and are copied below.
        SCall c{name,
                upload,
                read,
                {},
                MP_UI_GetCalculationQuality(),
                MP_UI_GetKernelSampleRate(),
                MP_UI_GetKernelExponent(),
                MP_UI_GetAdaptiveLumPerPixelMode(),
                MP_UI_GetShowExecuteKernelOutput()};
        for (int r = 0; r < 8; ++r)
            for (int i = 0; i < 12; ++i) c.rows[r][i] = params->p[r][i];
        calls.push_back(c);
        // The clock moves on whatever status is returned, so a failed kernel takes time as well.
        m_now += m_cost;
        return m_status;
    }
    // Turns the calls into comparable strings. A kernel that works alone both uploads and reads
    // back, as in "MP_calcPixelRotate+up+read"; in a pair the first has "+up" and the second
    // "+read".
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const SCall& c : calls) n.push_back(c.name + (c.upload ? "+up" : "") + (c.read ? "+read" : ""));
        return n;
    }

    double m_now = 1000.0;
    double m_cost = 2.0;
    int m_status = 0;
    std::vector<SCall> calls;
};

class CBenchmarkRunTest : public ::testing::Test {
protected:
    // One tick at elapsed time t after a start at the clock's current value.
    CBenchmarkRun::STick tickAt(CBenchmarkRun& run, double t)
    {
        // Drops the previous tick's calls, so a test sees those of this tick alone.
        m_k.calls.clear();
        // Set absolutely, not added: kernel time from earlier ticks does not pile up. The clock
        // may even step back, as when a tick at 101 ms follows one at 100 ms whose kernels took 2
        // ms each.
        m_k.m_now = m_start + t;
        return run.Tick();
    }
    void start(CBenchmarkRun& run)
    {
        // The clock has to stand at m_start before Start, since tickAt counts its elapsed times
        // from there.
        m_k.m_now = m_start;
        run.Start();
    }

    RecordedKernels m_k;
    // Not zero, so that mixing up clock readings and elapsed time shows: at 7,500 ms elapsed the
    // clock reads 8,500, which would fall inside phase 2 instead of on its boundary.
    double m_start = 1000.0;
};

// A phase lasts 7,500 ms. Ticks at exactly 0, 7,500 and so on up to 37,500 run no kernel and count
// nothing; 37,499 still belongs to phase 5. After 37,500 the kernels go on running, but no
// statistics grow.
TEST_F(CBenchmarkRunTest, EachPhaseRunsItsKernelsAndBoundariesRunNone)
{
    struct Case {
        double t;
        std::vector<std::string> kernels;
        int counted;  // phase whose statistics grow, 0 none
    };
    const std::string tm = "MP_calcPixelTMmeanlog";
    const Case cases[] = {
        {0.0, {}, 0},     {100.0, {tm + "+up", tm + "+read"}, 1},
        {7500.0, {}, 0},  {8000.0, {"MP_calcPixelRotate+up+read"}, 2},
        {15000.0, {}, 0}, {16000.0, {"MP_calcPixelLocalContrast+up+read"}, 3},
        {22500.0, {}, 0}, {23000.0, {"MP_calcPixelHueShift+up+read"}, 4},
        {30000.0, {}, 0}, {37499.0, {"MP_calcPixelPencilPaint+up+read"}, 5},
        {37500.0, {}, 0}, {40000.0, {"MP_calcPixelRotate+up+read", "MP_calcPixelWarp+up+read"}, 0},
    };
    CBenchmarkRun run(&m_k, &m_k);
    start(run);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // A copy is needed because Stats() gives access to the run's own array, which the tick
        // changes. One run serves all cases, so the sums build up from case to case.
        SBenchmarkPhaseStat before[5];
        std::copy(std::begin(run.Stats()), std::end(run.Stats()), before);
        const CBenchmarkRun::STick tick = tickAt(run, c.t);
        EXPECT_EQ(m_k.names(), c.kernels);
        EXPECT_EQ(tick.bCounted, c.counted != 0);
        // At 2 ms per call, the two tone mapping passes give 4 ms, a single kernel 2 ms and a
        // boundary 0 ms.
        EXPECT_FLOAT_EQ(tick.fFrameTime, 2.0f * static_cast<float>(c.kernels.size()));
        // Looks at all five phases, so a frame booked to a wrong phase fails too. The counted
        // phase gains one frame and the tick's whole frame time.
        for (int k = 0; k < 5; ++k) {
            const float grown = k + 1 == c.counted ? 1.0f : 0.0f;
            EXPECT_EQ(run.Stats()[k].fFrames, before[k].fFrames + grown) << "phase " << k + 1;
            EXPECT_FLOAT_EQ(run.Stats()[k].fTimeSum, before[k].fTimeSum + grown * tick.fFrameTime);
        }
    }
}

TEST_F(CBenchmarkRunTest, KernelRowsFollowTheElapsedTime)
{
    CBenchmarkRun run(&m_k, &m_k);
    start(run);
    const float t = 1234.0f;
    tickAt(run, t);
    ASSERT_EQ(m_k.calls.size(), 2u);
    const SCall& first = m_k.calls[0];
    EXPECT_FLOAT_EQ(first.rows[1][0], 0.5f + 0.5f * std::sin(0.0017f * t));
    EXPECT_FLOAT_EQ(first.rows[2][0], 0.5f + 0.5f * std::sin(0.0009f * t));
    EXPECT_FLOAT_EQ(first.rows[3][0], 0.5f + 0.5f * std::sin(0.0031f * t));
    // Six pairs: a position from 0 to 1 in steps of 0.2, each followed by the value 1.
    const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(first.rows[5][i], flat[i]) << i;
    EXPECT_EQ(first.rows[6][0], 0.0f);
    EXPECT_EQ(first.rows[6][1], 100.0f);
    const SCall& second = m_k.calls[1];
    // The second pass swings between 0.25 and 0.75, while the waves of the first pass cover 0 to
    // 1.
    EXPECT_FLOAT_EQ(second.rows[1][0], 0.5f + 0.25f * std::sin(0.0013f * t));
    EXPECT_FLOAT_EQ(second.rows[2][0], 0.25f);
    EXPECT_EQ(second.rows[3][0], 0.0f);

    tickAt(run, 31000.0);  // the sketch's mask follows six waves
    ASSERT_EQ(m_k.calls.size(), 1u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(m_k.calls[0].rows[2][2 * i], 0.2f * i);
        // The same pair layout as the flat row above, but each value has its own wave: the factor
        // on the time grows from 0.0011 for the first pair to 0.0021 for the sixth.
        EXPECT_FLOAT_EQ(m_k.calls[0].rows[2][2 * i + 1], 0.5f + 0.5f * std::sin((0.0011f + 0.0002f * i) * 31000.0f));
    }
    tickAt(run, 50000.0);  // the warp's centre circles
    ASSERT_EQ(m_k.calls.size(), 2u);
    // Both coordinates stay between 0.15 and 0.85. Their time factors differ, so the path is not a
    // plain circle.
    EXPECT_FLOAT_EQ(m_k.calls[1].rows[2][0], 0.5f + 0.35f * std::sin(0.00051f * 50000.0f));
    EXPECT_FLOAT_EQ(m_k.calls[1].rows[2][1], 0.5f + 0.35f * std::cos(0.00063f * 50000.0f));
}

TEST_F(CBenchmarkRunTest, ViewSlidesToEachPhaseColumnAndStopsThere)
{
    m_k.m_cost = 0.5;  // short frames: the walk takes many ticks
    CBenchmarkRun run(&m_k, &m_k);
    start(run);
    // Each entry lies 100 ms after a phase boundary, because a tick on the boundary itself runs no
    // kernels.
    const double phaseStart[] = {100, 7600, 15100, 22600, 30100};
    const float column[] = {0, 512, 1024, 1536, 2048};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 1);
        float previous = run.OffsetX();
        int ticks = 0;
        // Compares floats exactly on purpose: the view must land on the column, not near it. A
        // distance of 512 pixels needs about 512 ticks at most; the limit of 5,000 ends the loop
        // if the view gets stuck and still keeps t inside the phase, at 5,100 of 7,500 ms. In
        // phase 1 the view already stands at column 0 and the loop is skipped.
        for (double t = phaseStart[k]; run.OffsetX() != column[k] && ticks < 5000; t += 1.0, ++ticks) {
            tickAt(run, t);
            EXPECT_EQ(run.TargetOffsetX(), column[k]);
            // At least a pixel (in float steps) until the column is reached.
            ASSERT_TRUE(run.OffsetX() == column[k] || run.OffsetX() - previous >= 0.999f) << run.OffsetX();
            ASSERT_LE(run.OffsetX(), column[k]);
            previous = run.OffsetX();
        }
        // Late in the same phase, 7,100 ms after its start, the view must still rest on the
        // column.
        tickAt(run, phaseStart[k] + 7000.0);
        EXPECT_EQ(run.OffsetX(), column[k]);
    }
    for (double t : {37501.0, 60000.0, 120000.0}) {
        SCOPED_TRACE(t);
        tickAt(run, t);
        // After the last phase the view swings on a cosine between 2047 and 0. It starts at 2047,
        // right beside the last column at 2048; at 60,000 ms s is about 0.64 and the offset about
        // 1,314. Offset and target are equal here, so nothing is left to catch up.
        const float s = 0.5f + 0.5f * std::cos(static_cast<float>(t - 37500.0) * 0.000057f);
        EXPECT_FLOAT_EQ(run.OffsetX(), 2047.0f * s);
        EXPECT_FLOAT_EQ(run.TargetOffsetX(), 2047.0f * s);
    }
}

TEST_F(CBenchmarkRunTest, TickSettingsAreRestoredWhateverLoggingWasBefore)
{
    // Read before the loop overwrites them; the engine settings are global and outlive this test.
    const float sampleRate = MP_UI_GetKernelSampleRate(), exponent = MP_UI_GetKernelExponent();
    CBenchmarkRun run(&m_k, &m_k);
    start(run);
    for (int logging : {0, 1}) {
        SCOPED_TRACE(logging);
        // These values differ from the ones the tick sets for its kernels, so both the change
        // during the call and the return to the old value can be seen.
        MP_UI_SetCalculationQuality(0.7f);
        MP_UI_SetKernelSampleRate(0.3f);
        MP_UI_SetKernelExponent(2.0f);
        MP_UI_SetAdaptiveLumPerPixelMode(4641);
        MP_UI_SetShowExecuteKernelOutput(logging);
        tickAt(run, 8000.0);
        ASSERT_EQ(m_k.calls.size(), 1u);
        EXPECT_FLOAT_EQ(m_k.calls[0].quality, 0.25f);
        EXPECT_FLOAT_EQ(m_k.calls[0].sampleRate, 0.45f);
        EXPECT_FLOAT_EQ(m_k.calls[0].exponent, 3.5f);
        EXPECT_EQ(m_k.calls[0].adaptiveLum, 0);
        // Logging is off during the kernel call even when it was on before.
        EXPECT_EQ(m_k.calls[0].logging, 0);
        EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), 0.7f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.3f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.0f);
        EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 4641);
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), logging);
    }
    MP_UI_SetKernelSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
}

TEST_F(CBenchmarkRunTest, FailedKernelsAndMissingPicturesCountNoFrame)
{
    CBenchmarkRun run(&m_k, &m_k);
    start(run);
    // A nonzero status: the tick ends without a counted frame and the statistics stay empty.
    m_k.m_status = -2;
    EXPECT_FALSE(tickAt(run, 100.0).bCounted);
    EXPECT_EQ(run.Stats()[0].fFrames, 0.0f);
    m_k.m_status = 0;
    EXPECT_TRUE(tickAt(run, 101.0).bCounted);  // the run goes on
    EXPECT_EQ(run.Stats()[0].fFrames, 1.0f);
    // A second start begins again from phase 1 with empty statistics and the view at column 0.
    tickAt(run, 9000.0);
    // The tick at 9,000 ms gave phase 2 a frame and set the view moving, so the zeros checked
    // below come from the restart. With the new start the clock reads 50,010 for the tick at 10
    // ms.
    m_start = 50000.0;
    start(run);
    EXPECT_EQ(run.Stats()[0].fFrames, 0.0f);
    EXPECT_EQ(run.Stats()[1].fFrames, 0.0f);
    EXPECT_EQ(run.OffsetX(), 0.0f);
    EXPECT_EQ(tickAt(run, 10.0).iPhase, 1);

    // The flag is up only while the constructor allocates, so just this run is left without its
    // picture buffers.
    g_failNothrowArrays = true;
    CBenchmarkRun bare(&m_k, &m_k);
    g_failNothrowArrays = false;
    EXPECT_FALSE(bare.HasPictures());
    start(bare);
    // A tick without pictures must leave the engine settings alone as well as run no kernel.
    const float quality = MP_UI_GetCalculationQuality();
    const CBenchmarkRun::STick tick = tickAt(bare, 100.0);
    EXPECT_FALSE(tick.bMeasured);
    EXPECT_FALSE(tick.bCounted);
    EXPECT_TRUE(m_k.calls.empty());
    EXPECT_EQ(bare.Stats()[0].fFrames, 0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), quality);
}

// The engine's own kernels (CPU fallback): every phase's names exist, return 0 and change the picture.
TEST_F(CBenchmarkRunTest, EngineKernelsRunEveryPhase)
{
    MP_UI_SetCalcForceMode(1);
    // Five columns of 512 pixels side by side, three bytes per pixel.
    std::vector<unsigned char> source(2560 * 512 * 3);
    // A slope with a different step per channel, plus 90 on every second 16-pixel square, cut to 8
    // bits: gradients and hard edges that a kernel can visibly change.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 2560; ++x)
            for (int c = 0; c < 3; ++c)
                source[(static_cast<std::size_t>(y) * 2560 + x) * 3 + c] =
                    static_cast<unsigned char>((x * (c + 1) + y * (3 - c) + ((x / 16 + y / 16) % 2) * 90) & 255);
    // With a null kernel object the run uses the engine's kernels. The clock is still the scripted
    // one and nobody advances it during a tick, so frames are counted although no time passes.
    CBenchmarkRun run(nullptr, &m_k);
    run.SetSource(source.data(), 2560, 512, 2560 * 3);
    start(run);
    for (double t : {100.0, 8000.0, 16000.0, 23000.0, 31000.0, 40000.0}) {
        SCOPED_TRACE(t);
        // Must be read before the tick, which moves the view on.
        const int first = static_cast<int>(run.OffsetX());  // the column the tick copies from
        const CBenchmarkRun::STick tick = tickAt(run, t);
        EXPECT_TRUE(tick.bMeasured);
        EXPECT_EQ(tick.bCounted, t < 37500.0);
        // The display shows the processed view, not the plain copy of the source.
        const unsigned int* shown = run.DisplayBuffer();
        int differing = 0;
        // Samples 2,703 of the 262,144 pixels. The step of 97 shares no factor with the row length
        // of 512, so the samples spread over the columns.
        for (int i = 0; i < 512 * 512; i += 97) {
            const unsigned char* p = &source[(static_cast<std::size_t>(i / 512) * 2560 + first + i % 512) * 3];
            // The display's pixel format: opaque alpha on top, then the three source bytes in
            // their order.
            const unsigned plain = 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
            if (shown[i] != plain) ++differing;
        }
        EXPECT_GT(differing, 100);
    }
}

}  // namespace
