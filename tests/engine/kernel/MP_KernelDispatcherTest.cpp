/*
 * Checks how a kernel name leads to a driver call: the match must be exact, the progress globals
 * must be set before anything else is decided, and each outcome has its own status. Two fake
 * drivers in a small private table record what they receive in globals, which the fixture clears
 * before each test. Other tests go through the real table by name or by a row looked up
 * beforehand. The fixture also fills the destination with a marker value and the progress globals
 * with sentinels, so a missing write is as visible as a wrong one.
 */
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_KernelDispatcher.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// Holds the arguments of the latest call, while count adds up until the record is reset. The
// pointers are kept for comparison and own nothing.
struct DriverCall {
    int count = 0;
    int width = 0, height = 0;
    unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    int sourceBpp = 0, destinationBpp = 0;
    MP_Params* params = nullptr;
    int category = 0;  // the progress globals as the driver sees them
    float progressStart = 0.0f, progressDelta = 0.0f;
};
// The records are global because a driver is a plain function without a context argument through
// which a test could pass its own.
DriverCall g_invertCall;
DriverCall g_failCall;

// Each driver calls this first, so the progress values are those in force on entry to the driver.
void recordCall(DriverCall& c, int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    ++c.count;
    c.width = w, c.height = h, c.source = s, c.destination = d, c.sourceBpp = sb, c.destinationBpp = db;
    c.params = p;
    c.category = _category, c.progressStart = _progressstart, c.progressDelta = _progressdelta;
}

// Writes the negative of an RGB picture; reads each value before writing it, so it works in place.
int invertDriver(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    recordCall(g_invertCall, w, h, s, d, sb, db, p);
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3;
    // The size is counted in values, not bytes, and ignores sb and db, so both buffers must hold w
    // * h * 3 values: 45 for the 5 x 3 test picture.
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<unsigned short>(65535 - s[i]);
    return MP_SUCCESS;
}

// Leaves the destination alone and returns an error, which shows whether the dispatcher passes a
// driver's status through.
int failingDriver(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    recordCall(g_failCall, w, h, s, d, sb, db, p);
    return MP_OUTOFMEMORY;
}

// The first name is a leading part of the second on purpose: only exact matches may run.
const MP_KernelEntry kTable[] = {
    {.name = "MP_calcPixelTestInvert", .driver = invertDriver},
    {.name = "MP_calcPixelTestInvertFails", .driver = failingDriver},
    {.name = "MP_calcPixelTestMissing"},
};
// The dispatcher gets the table as a pointer and a row count, so the count is derived here and
// follows when rows are added.
constexpr int kTableRows = static_cast<int>(std::size(kTable));

constexpr int W = 5, H = 3;

// Gives each test a fresh source, a marked destination and zeroed parameters, plus two helpers
// that send a call through the private or the real table.
class KernelDispatcher : public testing::Test {
protected:
    void SetUp() override
    {
        // The records outlive a test, so counts left from an earlier one would break the exact
        // call counts expected later.
        g_invertCall = {};
        g_failCall = {};
        m_source.resize(W * H * 3);
        // The largest value is 44 * 997 = 43868, so nothing wraps at 65536 and all 45 values
        // differ. A misplaced pixel therefore shows up.
        for (std::size_t i = 0; i < m_source.size(); ++i) m_source[i] = static_cast<unsigned short>(i * 997);
        // The marker cannot be mistaken for output of the inverting driver, whose smallest value
        // here is 65535 - 43868 = 21667.
        m_destination.assign(W * H * 3, 4242);
        setProgressSentinel();
    }
    void TearDown() override
    {
        // The progress globals are shared by the whole test program, so the sentinels must not
        // remain for later tests.
        _category = -1;
        _progressstart = _progressdelta = 0.0f;
    }
    // No call in these tests passes 99 or -7, so finding the expected values afterwards proves
    // that the dispatcher wrote them.
    static void setProgressSentinel()
    {
        _category = 99;
        _progressstart = -7.0f;
        _progressdelta = -7.0f;
    }
    static void expectProgress(int category, float start, float delta)
    {
        EXPECT_EQ(_category, category);
        EXPECT_EQ(_progressstart, start);
        // Exact comparison works because the fractions passed in, such as 0.25 and 0.0625, are
        // exact in binary.
        EXPECT_EQ(_progressdelta, delta);
    }
    // The 6 and 6 are the bytes per pixel of three 16-bit channels. The progress fractions differ
    // from those of runReal, so the two paths cannot be confused.
    int runTest(const char* name, unsigned short* s, unsigned short* d, int category = 2)
    {
        return MP_DispatchKernel(kTable, kTableRows, name, W, H, s, d, 6, 6, &m_params, category, 0.25f, 0.5f);
    }
    int runReal(const char* name, unsigned short* s, unsigned short* d)
    {
        return MP_UI_executeKernel(name, W, H, s, d, 6, 6, &m_params, 3, 0.125f, 0.0625f);
    }
    // Means something only while the destination still holds the marker; a test that has written
    // to it must refill it first, as the name test does.
    bool destinationUntouched() const
    {
        return std::all_of(m_destination.begin(), m_destination.end(), [](unsigned short v) { return v == 4242; });
    }

    std::vector<unsigned short> m_source;
    std::vector<unsigned short> m_destination;
    MP_Params m_params{};
};

}  // namespace

TEST_F(KernelDispatcher, RunsTheDriverOfExactlyThatName)
{
    EXPECT_EQ(runTest("MP_calcPixelTestInvert", m_source.data(), m_destination.data()), MP_SUCCESS);
    ASSERT_EQ(g_invertCall.count, 1);
    EXPECT_EQ(g_failCall.count, 0);
    EXPECT_EQ(g_invertCall.width, W);
    EXPECT_EQ(g_invertCall.height, H);
    EXPECT_EQ(g_invertCall.source, m_source.data());
    EXPECT_EQ(g_invertCall.destination, m_destination.data());
    EXPECT_EQ(g_invertCall.sourceBpp, 6);
    EXPECT_EQ(g_invertCall.destinationBpp, 6);
    EXPECT_EQ(g_invertCall.params, &m_params);
    // The progress range is in place before the driver runs.
    EXPECT_EQ(g_invertCall.category, 2);
    EXPECT_EQ(g_invertCall.progressStart, 0.25f);
    EXPECT_EQ(g_invertCall.progressDelta, 0.5f);
    for (std::size_t i = 0; i < m_source.size(); ++i) ASSERT_EQ(m_destination[i], 65535 - m_source[i]) << i;

    // A driver's failure comes back unchanged, and the longer name runs only its own driver.
    EXPECT_EQ(runTest("MP_calcPixelTestInvertFails", m_source.data(), m_destination.data(), -1), MP_OUTOFMEMORY);
    EXPECT_EQ(g_failCall.count, 1);
    EXPECT_EQ(g_invertCall.count, 1);
    EXPECT_EQ(g_failCall.category, -1);

    // Leading parts, extensions and other cases of a name run nothing.
    m_destination.assign(W * H * 3, 4242);
    for (const char* name : {"MP_calcPixelTest", "MP_calcPixelTestInvertF", "MP_calcPixelTestInvertFailsX",
                             "MP_calcPixeltestinvert", "TestInvert", ""}) {
        // The status alone does not show that no driver ran; the counts and the marker check after
        // the loop do.
        EXPECT_EQ(runTest(name, m_source.data(), m_destination.data()), 0) << name;
    }
    EXPECT_EQ(g_invertCall.count, 1);
    EXPECT_EQ(g_failCall.count, 1);
    EXPECT_TRUE(destinationUntouched());
}

TEST_F(KernelDispatcher, SourceMayBeTheDestination)
{
    // The driver overwrites m_source here, so the expected values need a copy taken before the
    // call.
    const std::vector<unsigned short> original = m_source;
    EXPECT_EQ(runTest("MP_calcPixelTestInvert", m_source.data(), m_source.data()), MP_SUCCESS);
    ASSERT_EQ(g_invertCall.count, 1);
    EXPECT_EQ(g_invertCall.source, g_invertCall.destination);
    for (std::size_t i = 0; i < m_source.size(); ++i) ASSERT_EQ(m_source[i], 65535 - original[i]) << i;
}

TEST_F(KernelDispatcher, MissingBufferIsRefusedAfterTheProgressRangeIsSet)
{
    struct Case {
        unsigned short* source;
        unsigned short* destination;
    };
    const Case cases[] = {{nullptr, m_destination.data()}, {m_source.data(), nullptr}, {nullptr, nullptr}};
    for (const Case& c : cases) {
        // Set again before each call, otherwise the values from the previous call would satisfy
        // the check even if this one wrote nothing.
        setProgressSentinel();
        EXPECT_EQ(runTest("MP_calcPixelTestInvert", c.source, c.destination, 4), MP_ZEROPOINTER);
        expectProgress(4, 0.25f, 0.5f);

        setProgressSentinel();
        // The same refusal has to hold for the real table, and the different progress values show
        // that this call set them.
        EXPECT_EQ(runReal("MP_calcPixelHDRaverage", c.source, c.destination), MP_ZEROPOINTER);
        expectProgress(3, 0.125f, 0.0625f);
        // Also for names that would not run anything.
        EXPECT_EQ(runReal("MP_calcPixel3drotation", c.source, c.destination), MP_ZEROPOINTER);
    }
    EXPECT_EQ(g_invertCall.count, 0);
    EXPECT_TRUE(destinationUntouched());
}

TEST_F(KernelDispatcher, KernelWithoutDriverFailsAndSaysWhich)
{
    testing::internal::CaptureStdout();
    const int status = runTest("MP_calcPixelTestMissing", m_source.data(), m_destination.data());
    // Ends the capture before the checks, so that their own failure messages reach the normal
    // output.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, MP_KERNELNOTBUILT);
    // A negative status separates a known kernel that cannot run from an unknown name, which gives
    // 0.
    EXPECT_LT(status, 0);
    EXPECT_NE(out.find("MP_calcPixelTestMissing"), std::string::npos) << out;
    // One newline means the message is a single line.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_TRUE(destinationUntouched());
    expectProgress(2, 0.25f, 0.5f);
}

TEST_F(KernelDispatcher, NamesOutsideTheListChangeNothing)
{
    // Starts with a real kernel name, so a comparison that stopped at the end of that name would
    // wrongly match.
    const std::string longName = "MP_calcPixelHDRaverage" + std::string(400, 'x');
    const char* names[] = {"MP_calcPixel3ddepthfog",
                           "MP_calcPixel3ddof",
                           "MP_calcPixel3dfocallength",
                           "MP_calcPixel3dlight",
                           "MP_calcPixel3draytrace",
                           "MP_calcPixel3drotation",
                           "MP_calcPixel3dshowz",
                           "MP_calcPixel3dsnowcover",
                           "MP_calcPixel3dstereo",
                           "MP_calcPixel3dstructure",
                           "MP_calcPixel3duv",
                           "MP_calcPixelDetailCreateLUM",
                           "MP_calcPixelDetailLumBubble",
                           "MP_calcPixelDetailMedian",
                           "MP_calcPixelDetailMultiMedian",
                           "MP_calcPixelDetailRGBMedian",
                           "MP_calcPixelHDR",
                           "MP_calcPixelHDRfocusstack",
                           "MP_calcPixelhdraverage",
                           "HDRaverage",
                           "",
                           longName.c_str(),
                           nullptr};
    for (const char* name : names) {
        setProgressSentinel();
        testing::internal::CaptureStdout();
        const int status = runReal(name, m_source.data(), m_destination.data());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0) << (name ? name : "(null)");
        // Unknown names stay silent, unlike a listed kernel without a driver, which prints its
        // name.
        EXPECT_EQ(out, "") << (name ? name : "(null)");
        expectProgress(3, 0.125f, 0.0625f);

        // The row form: a registry-only row (3D and detail names) or no row runs nothing either.
        setProgressSentinel();
        testing::internal::CaptureStdout();
        // The lookup result goes in unchecked, so the row form has to cope with whatever the
        // lookup yields for an unknown or null name.
        const int rowStatus = MP_UI_executeKernelRow(MP_FindRegistryKernel(name), W, H, m_source.data(),
                                                     m_destination.data(), 6, 6, &m_params, 3, 0.125f, 0.0625f);
        EXPECT_EQ(rowStatus, 0) << (name ? name : "(null)");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << (name ? name : "(null)");
        expectProgress(3, 0.125f, 0.0625f);
    }
    EXPECT_TRUE(destinationUntouched());
}

TEST_F(KernelDispatcher, EveryListedKernelWithoutDriverReportsFailure)
{
    int unbuilt = 0;
    for (const MP_KernelEntry& e : MP_kernelTable) {
        // Kernels with a driver are skipped, because running them would write to the destination
        // that is checked at the end. If no row lacks a driver, the loop checks nothing and the
        // test still passes.
        if (e.driver != nullptr) continue;
        ++unbuilt;
        testing::internal::CaptureStdout();
        const int status = runReal(e.name, m_source.data(), m_destination.data());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, MP_KERNELNOTBUILT) << e.name;
        EXPECT_NE(out.find(e.name), std::string::npos) << e.name;
    }
    EXPECT_TRUE(destinationUntouched());
    // Printed after the last capture has ended, so the count appears in the test log.
    std::printf("%d of %d kernels have no CPU driver yet\n", unbuilt, MP_KERNEL_COUNT);
}

TEST_F(KernelDispatcher, MergeWeightKernelWritesAGreyMap)
{
    // The average operator through the real table: a 2-byte destination of width x height values.
    m_params.p[2][0] = 0.5f;
    // With 2 bytes per destination pixel the map takes 5 * 3 = 15 values, though the buffer has
    // room for 45.
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelHDRaverage", W, H, m_source.data(), m_destination.data(), 6, 2,
                                  &m_params, -1, 0.0f, 0.0f),
              MP_SUCCESS);
    for (int i = 0; i < W * H; ++i) ASSERT_EQ(m_destination[i], 32768) << i;  // trunc(0.5 * 65534 + 1)
    // Values 15 to 44 must keep the marker; a kernel that wrote three channels per pixel would
    // overwrite them.
    for (int i = W * H; i < W * H * 3; ++i) ASSERT_EQ(m_destination[i], 4242) << "written beyond the map at " << i;

    // The same through the row found once.
    m_destination.assign(W * H * 3, 4242);
    // The destination was refilled just before, so the map from the call by name cannot pass for
    // the result of this one.
    EXPECT_EQ(MP_UI_executeKernelRow(MP_FindRegistryKernel("MP_calcPixelHDRaverage"), W, H, m_source.data(),
                                     m_destination.data(), 6, 2, &m_params, -1, 0.0f, 0.0f),
              MP_SUCCESS);
    for (int i = 0; i < W * H; ++i) ASSERT_EQ(m_destination[i], 32768) << i;
}
