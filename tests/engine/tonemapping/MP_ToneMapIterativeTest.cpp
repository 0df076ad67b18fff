// The iterative tone-mapping operators and their final curve mix: worked cases of the mix, the
// progress span, in-place runs, failures and cancel, and the atrium scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "FailingAllocations.h"
#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_ToneMapIterative.h"
#include "TestImages.h"

namespace {

using Picture = std::vector<unsigned short>;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// The iterations value is what the progress test expects of each driver: two progress steps for
// every iteration, so 8 for a count of 4 and 20 for a count of 10.
struct Operator {
    const char* name;
    Driver driver;
    int iterations;
};
const Operator kOperators[] = {
    {"contrast", MP_calcPixelTMitercontrast, 4},
    {"brilliance", MP_calcPixelTMiterbrillance, 4},
    {"HD contrast", MP_calcPixelTMiterHDcontrast, 10},
    {"HD brilliance", MP_calcPixelTMiterHDbrillance, 10},
};

// The engine's cancel request, kernel category, progress span and the allocation failure switch
// are process-wide. TearDown also runs after a failed ASSERT, so a test that stops halfway does
// not hand its settings to the next one.
class ToneMapIterative : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void TearDown() override
    {
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(0);
        _category = -1;
        _progressstart = 0.0f;
        _progressdelta = 0.0f;
    }
};

// Builds a fresh record, owned by the caller, whose curve mix has the same strength for every
// pixel: 0 keeps the source, 1 the operator's result, 0.5 the middle of both.
std::unique_ptr<MP_Params> record(float maskLevel)
{
    auto p = KernelRecords::CpuRecord();
    p->p[1][0] = 0.501f;
    p->p[2][0] = 0.25f;
    // Six pairs of position and level, at positions 0, 0.2 up to 1.0. With one level at all six
    // the mix no longer depends on pixel values, so the expected pictures can be worked out
    // exactly.
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * k;
        p->p[5][2 * k + 1] = maskLevel;
    }
    // Full layer opacity, so only the curve decides the mix; tests of the layer blend overwrite it
    // with 50.
    p->p[6][1] = 100.0f;
    MP_setKernelSuperquadricTable(1, p.get());
    return p;
}

TEST_F(ToneMapIterative, CurveMixWorkedCases)
{
    const Picture src = TestImages::Noise(20, 10, 1).pixels;
    const Picture result = TestImages::Noise(20, 10, 2).pixels;
    auto full = record(1.0f);
    // The mix works in place: r enters as the operator's result and leaves as the blend, so it is
    // refilled before each case.
    Picture r = result;
    ASSERT_EQ(MP_TMiterSplineBlend(20, 10, src.data(), 3, r.data(), full.get()), MP_SUCCESS);
    EXPECT_EQ(r, result);  // full effect everywhere: left as it is
    auto none = record(0.0f);
    r = result;
    ASSERT_EQ(MP_TMiterSplineBlend(20, 10, src.data(), 3, r.data(), none.get()), MP_SUCCESS);
    EXPECT_EQ(r, src);
    auto half = record(0.5f);
    r = result;
    ASSERT_EQ(MP_TMiterSplineBlend(20, 10, src.data(), 3, r.data(), half.get()), MP_SUCCESS);
    // The weights are 14-bit fixed point, 0.5 being 8192 of 16384, and the shift drops the
    // fraction: 101 and 200 give 150, not 150.5. Two values of 65535 sum to 1,073,725,440, which
    // still fits an int.
    for (size_t i = 0; i < r.size(); ++i) ASSERT_EQ(r[i], (src[i] * 8192 + result[i] * 8192) >> 14) << i;
}

TEST_F(ToneMapIterative, MaskZeroGivesTheSourceAndProgressSpansTheCall)
{
    const TestImages::Image16 atrium = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 160);
    ASSERT_GT(atrium.width, 0);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Picture src = atrium.pixels, out(src.size(), 0);
        auto none = record(0.0f);
        // Set again for each operator, because a driver changes both globals: the start moves on
        // to 0.2 + 0.5 = 0.7, and the delta is left at the size of one step, 0.0625 for 4
        // iterations or 0.025 for 10.
        _progressstart = 0.2f;
        _progressdelta = 0.5f;
        ASSERT_EQ(op.driver(atrium.width, atrium.height, src.data(), out.data(), 6, 6, none.get()), MP_SUCCESS);
        EXPECT_EQ(out, src);
        EXPECT_NEAR(_progressstart, 0.7f, 1e-5);
        EXPECT_NEAR(_progressdelta, 0.5f / (2 * op.iterations), 1e-7);
    }
}

TEST_F(ToneMapIterative, AtriumInPlaceAndSeparateAgreeAndUseTheRange)
{
    const TestImages::Image16 atrium = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 240);
    ASSERT_GT(atrium.width, 0);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Picture src = atrium.pixels, separate(src.size(), 0), inPlace = src;
        // Each run gets its own record, so nothing a driver might store in one can influence the
        // comparison.
        auto p1 = record(1.0f);
        auto p2 = record(1.0f);
        ASSERT_EQ(op.driver(atrium.width, atrium.height, src.data(), separate.data(), 6, 6, p1.get()), MP_SUCCESS);
        ASSERT_EQ(op.driver(atrium.width, atrium.height, inPlace.data(), inPlace.data(), 6, 6, p2.get()), MP_SUCCESS);
        EXPECT_EQ(separate, inPlace);
        // An operator that merely copied its input would pass the comparison above, but not this
        // one.
        EXPECT_NE(separate, src);
        const auto [lo, hi] = std::minmax_element(separate.begin(), separate.end());
        // The brilliance variants soften contrast on purpose; all four still span most of it.
        EXPECT_LE(*lo, 0.1 * 65535);
        // In whole values, the darkest channel must be 6553 or less and the brightest 49152 or
        // more.
        EXPECT_GE(*hi, 0.75 * 65535);
        // With a layer blend at half opacity the result lies between source and full effect.
        auto p3 = record(1.0f);
        p3->p[6][1] = 50.0f;
        Picture half(src.size());
        ASSERT_EQ(op.driver(atrium.width, atrium.height, src.data(), half.data(), 6, 6, p3.get()), MP_SUCCESS);
        // A stride of 97 is not a multiple of 3, so the samples move through all three colour
        // channels. The tolerance covers rounding: 1000 and 3000 may give 1998 to 2002.
        for (size_t i = 0; i < half.size(); i += 97) ASSERT_NEAR(half[i], (src[i] + separate[i]) / 2.0, 2.0) << i;
    }
}

TEST_F(ToneMapIterative, FailuresAndCancelLeaveTheDestination)
{
    Picture src = TestImages::Noise(24, 16, 4).pixels;
    const Picture sentinel(src.size(), 1111);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        auto p = record(1.0f);
        // One destination serves all four failing calls and is compared once at the end, so a
        // write by any of them shows.
        Picture out = sentinel;
        EXPECT_EQ(op.driver(24, 16, nullptr, out.data(), 6, 6, p.get()), MP_ZEROPOINTER);
        EXPECT_EQ(op.driver(24, 16, src.data(), out.data(), 4, 6, p.get()), MP_NORESOLUTION);
        g_failNothrowArrays = true;
        EXPECT_EQ(op.driver(24, 16, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        // Cleared before the cancel case, which is to fail for the request alone.
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(op.driver(24, 16, src.data(), out.data(), 6, 6, p.get()), MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(out, sentinel);
    }
}

namespace {

// Forwards to the engine's pool and requests a cancel when the given task is queued: every later
// task of the call is dropped, wherever in the call that falls.
class CancellingPool final : public MP_TaskPool {
public:
    // Registering returns the pool that was active, which the destructor puts back; instances must
    // therefore end in reverse order of their creation. m_next is declared last, so the counters
    // are set before this pool is registered.
    explicit CancellingPool(int cancelAt) : m_cancelAt(cancelAt), m_next(MP_RegisterTaskPool(this)) {}
    ~CancellingPool() override { MP_RegisterTaskPool(m_next); }
    void AddTask(MP_TaskFunc task, TaskFuncParams params) override
    {
        // Tasks count from 1, and the request is raised before the task is passed on, so that task
        // can already see it. With -1 the counter never matches and the pool only counts.
        if (++m_queued == m_cancelAt) MP_UI_SetIsCalculatingCancelRequest(1);
        m_next->AddTask(task, params);
    }
    void WaitTasks() override { m_next->WaitTasks(); }
    int Queued() const { return m_queued; }

private:
    int m_cancelAt;
    int m_queued = 0;
    MP_TaskPool* m_next;
};

}  // namespace

// A cancel at any task of a call, the copy into the destination included: the call either
// succeeds with the full result or reports the cancel with the destination untouched.
TEST_F(ToneMapIterative, CancelAtAnyTaskLeavesTheDestinationOrFinishesIt)
{
    const Picture src = TestImages::Noise(24, 16, 5).pixels;
    const Picture sentinel(src.size(), 1111);
    for (const float opacity : {100.0f, 50.0f}) {  // the plain copy and the layer blend
        SCOPED_TRACE(opacity);
        auto p = record(1.0f);
        p->p[6][1] = opacity;
        Picture in = src, reference = sentinel;
        int tasks = 0;
        {
            // A dry run without a cancel yields both the reference picture and the number of tasks
            // to try. It uses the same opacity as the runs below.
            CancellingPool counting(-1);
            auto q = record(1.0f);
            q->p[6][1] = opacity;
            ASSERT_EQ(MP_calcPixelTMitercontrast(24, 16, in.data(), reference.data(), 6, 6, q.get()), MP_SUCCESS);
            tasks = counting.Queued();
        }
        ASSERT_GT(tasks, 8);
        int finished = 0;
        for (int k = 1; k <= tasks; ++k) {
            SCOPED_TRACE(k);
            Picture out = sentinel;
            in = src;
            auto q = record(1.0f);
            q->p[6][1] = opacity;
            int rc;
            {
                CancellingPool cancelling(k);
                rc = MP_calcPixelTMitercontrast(24, 16, in.data(), out.data(), 6, 6, q.get());
            }
            // Without this the next round would start with the cancel already requested.
            MP_UI_SetIsCalculatingCancelRequest(0);
            if (rc == MP_SUCCESS) {
                ++finished;
                EXPECT_EQ(out, reference);
            } else {
                EXPECT_EQ(rc, MP_CANCELLED);
                EXPECT_EQ(out, sentinel);
            }
        }
        // Together the two bounds show that both outcomes occurred, so neither branch above went
        // untested.
        EXPECT_GT(finished, 0);  // cancels during the final copy
        EXPECT_LT(finished, tasks);
    }
}

// Every tone-mapping operator runs by its kernel name through the CPU dispatcher.
TEST_F(ToneMapIterative, EveryToneMappingKernelRunsByName)
{
    const Picture src = TestImages::Noise(40, 30, 9).pixels;
    int count = 0;
    for (const MP_KernelEntry& row : MP_kernelTable) {
        if (!(row.flags & MP_KFLAG_TONEMAPPING)) continue;
        SCOPED_TRACE(row.name);
        ++count;
        ASSERT_NE(row.driver, nullptr);
        auto p = record(1.0f);
        Picture in = src, out(src.size(), 0);
        EXPECT_EQ(MP_UI_executeKernel(row.name, 40, 30, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_NE(out, src);
    }
    // Guards against a loop that silently skips kernels; it has to change with the number of table
    // rows that carry the tone-mapping flag.
    EXPECT_EQ(count, 16);
}

}  // namespace
