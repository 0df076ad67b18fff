/*
 * Checks the adding of 16-bit frames into a wider running sum, and sigma clipping, which for each
 * pixel and channel drops values too far from a centre and averages the rest. Frames are flat
 * vectors of three interleaved channels, handed to the clipping as an array of pointers. Clipping
 * has two forms: one runs on the calling thread and returns the number of rejected blue values,
 * the other runs on the pool and returns a status. The tests compare the two forms with each other
 * and with hand-computed values. Output buffers mostly start at -1, so a value that was never
 * written shows up. Thread count and cancel flag are settings shared between tests, so the fixture
 * resets them.
 */
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Settings.h"
#include "MP_Stacking.h"

namespace {

using Frame = std::vector<unsigned short>;

// The thread count and the cancel request outlive a single test. SetUp puts both back to known
// values, because tests here change the thread count in loops and leave it at the last value
// tried.
class StackingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    // Two tests end with the cancel request still set. Without this reset, calculations run after
    // them in the same process could be dropped.
    void TearDown() override { MP_UI_SetIsCalculatingCancelRequest(0); }
};

// Every channel value draws its own noise, so the three channels of a pixel differ. The sum is
// cast without clamping: base - spread must not fall below 0 nor base + spread exceed 65535, or
// values would wrap. The callers' widest choice, 30000 with spread 30000, spans 0 to 60000. The
// same seed repeats the same frame, so frames meant to differ need different seeds.
Frame noisyFrame(int w, int h, int base, int spread, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-spread, spread);
    Frame f(static_cast<std::size_t>(w) * h * 3);
    for (auto& v : f) v = static_cast<unsigned short>(base + noise(rng));
    return f;
}

// Sigma clipping of a single pixel whose channels all hold the given values.
struct PixelResult {
    int value;
    // Count for one channel, not the sum over the three.
    std::int64_t rejected;
};
// Turns each value into its own 1 x 1 frame with three equal channels and clips row 0 on the
// calling thread. Equal channels must give equal results and counts, which the red and blue checks
// use. The returned count can be compared with the blue counter because that counter starts at 0.
PixelResult clipPixel(int type, const std::vector<int>& values, float kL, float kH)
{
    std::vector<Frame> frames;
    for (int v : values) frames.push_back(Frame(3, static_cast<unsigned short>(v)));
    std::vector<const unsigned short*> ptrs;
    for (const Frame& f : frames) ptrs.push_back(f.data());
    int out[3] = {-1, -1, -1};
    std::int64_t r = 0, g = 0, b = 0;
    const std::int64_t blue =
        MP_UI_CalcSigmaClipping(type, static_cast<int>(ptrs.size()), 0, 1, 1, ptrs.data(), kL, kH, out, &r, &g, &b);
    EXPECT_EQ(out[0], out[2]);
    EXPECT_EQ(r, b);
    EXPECT_EQ(blue, b);
    return PixelResult{out[0], b};
}

// ---------------------------------------------------------------------------------------------
// Adding to the stack

TEST_F(StackingTest, AddingFullWhiteTwiceGives131070)
{
    // Two full-white frames sum to 2 * 65535 = 131070, which no longer fits 16 bits, hence the
    // unsigned int accumulator.
    const int w = 13, h = 9;
    std::vector<unsigned int> acc(static_cast<std::size_t>(w) * h * 3, 0);
    const Frame white(acc.size(), 65535);
    ASSERT_EQ(MP_UI_calcAddToStack(w, h, acc.data(), white.data()), MP_SUCCESS);
    ASSERT_EQ(MP_UI_calcAddToStack(w, h, acc.data(), white.data()), MP_SUCCESS);
    for (unsigned int v : acc) ASSERT_EQ(v, 131070u);
}

// The accumulator starts at 7 rather than 0, so overwriting instead of adding would show, as would
// a row skipped or added twice at a band edge. With 64 threads each of these pictures has fewer
// rows than threads, down to a single row.
TEST_F(StackingTest, AddingCoversEveryRowWhateverTheBands)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{17, 31}}) {
        for (int threads : {1, 3, 8, 64}) {
            MP_UI_SetIdealThreadCount(threads);
            const Frame a = noisyFrame(w, h, 30000, 30000, 1), b = noisyFrame(w, h, 30000, 30000, 2);
            std::vector<unsigned int> acc(a.size(), 7);
            ASSERT_EQ(MP_UI_calcAddToStack(w, h, acc.data(), a.data()), MP_SUCCESS);
            ASSERT_EQ(MP_UI_calcAddToStack(w, h, acc.data(), b.data()), MP_SUCCESS);
            for (std::size_t i = 0; i < acc.size(); ++i)
                ASSERT_EQ(acc[i], 7u + a[i] + b[i]) << w << "x" << h << ", " << threads << " threads";
        }
    }
}

// The accumulator keeps its 5s through all the refused calls, and the final comparison covers them
// together. The cancel request has to come last, since it would also affect the calls after it.
TEST_F(StackingTest, AddingRefusesMissingBuffersAndEmptySizes)
{
    std::vector<unsigned int> acc(3, 5);
    const Frame f(3, 1);
    EXPECT_EQ(MP_UI_calcAddToStack(1, 1, nullptr, f.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_calcAddToStack(1, 1, acc.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_calcAddToStack(0, 1, acc.data(), f.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_calcAddToStack(1, -1, acc.data(), f.data()), MP_NORESOLUTION);
    MP_UI_SetIsCalculatingCancelRequest(1);  // every band dropped: reported, nothing added
    EXPECT_EQ(MP_UI_calcAddToStack(1, 1, acc.data(), f.data()), MP_CANCELLED);
    EXPECT_EQ(acc, (std::vector<unsigned int>{5, 5, 5}));
}

// ---------------------------------------------------------------------------------------------
// Sigma clipping

TEST_F(StackingTest, SigmaClippingWorkedValues)
{
    const std::vector<int> halves = {0, 0, 0, 0, 0, 10000, 10000, 10000, 10000, 10000};  // mean 5000, sigma 5000
    const std::vector<int> outlier = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 60000};
    // Types 1, 2 and 3 take the mean, the median and a local window as centre. In the local case
    // on halves, windows are cut off at the ends of the sorted list: that of value 1 covers values
    // 0 to 5 with mean 1667, that of value 2 covers 0 to 6 with mean 2857. The centre thus drifts
    // away from the zeros towards the middle, where values are lost.
    struct Case {
        const char* name;
        int type;
        std::vector<int> values;
        // Multiples of sigma allowed below (kL) and above (kH) the centre.
        float kL, kH;
        // Integer mean of the values kept, fraction dropped: 7 / 3 gives 2. It is 0 when every
        // value is rejected.
        int value;
        std::int64_t rejected;
    } cases[] = {
        // Mean +- 2500 holds none of the values.
        {"mean, halves", 1, halves, 0.5f, 0.5f, 0, 10},
        // Median: sorted value 5 (10000); 10000 +- 2500 holds the upper half.
        {"median, halves", 2, halves, 0.5f, 0.5f, 10000, 5},
        // Local: windows of sorted values k - 4 .. k + 4 keep the two lowest and two highest.
        {"local, halves", 3, halves, 0.5f, 0.5f, 5000, 6},
        // Mean 6900, sigma 17700: the bright value lies beyond 6900 + 17700.
        {"mean, outlier", 1, outlier, 1.0f, 1.0f, 1000, 1},
        {"median, outlier", 2, outlier, 1.0f, 1.0f, 1000, 1},
        {"local, outlier", 3, outlier, 1.0f, 1.0f, 1000, 1},
        // Even count: the upper middle value (3000) is the centre; +- 559 keeps only it.
        {"median, even", 2, {4000, 1000, 3000, 2000}, 0.5f, 0.5f, 3000, 3},
        // Wide factors keep everything: the plain integer mean.
        {"mean, wide", 1, {1, 2, 4}, 10.0f, 10.0f, 2, 0},
        // Asymmetric factors: mean 2000, sigma 816.5; [2000 - 0, 2000 + 1633] drops 1000.
        {"mean, upper only", 1, {1000, 2000, 3000}, 0.0f, 2.0f, 2500, 1},
        {"single frame", 1, {12345}, 1.0f, 1.0f, 12345, 0},
        {"single frame, median", 2, {12345}, 1.0f, 1.0f, 12345, 0},
        {"single frame, local", 3, {12345}, 1.0f, 1.0f, 12345, 0},
    };
    for (const Case& c : cases) {
        const PixelResult r = clipPixel(c.type, c.values, c.kL, c.kH);
        EXPECT_EQ(r.value, c.value) << c.name;
        EXPECT_EQ(r.rejected, c.rejected) << c.name;
    }
}

TEST_F(StackingTest, EqualValuesAreNeverRejected)
{
    // Every 16-bit value on one row, five identical frames: sigma is 0 and each value must meet
    // its own bounds exactly.
    const int w = 65536;
    Frame f(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) f[static_cast<std::size_t>(x) * 3 + c] = static_cast<unsigned short>(x);
    // The frames are only read, so one buffer can stand in for all five.
    const unsigned short* frames[5] = {f.data(), f.data(), f.data(), f.data(), f.data()};
    // With sigma 0 the lower and upper bounds coincide with the centre. A rounding error in the
    // centre, or a comparison that excludes the bound itself, would reject values here.
    for (int type : {1, 2, 3}) {
        std::vector<int> out(f.size(), -1);
        std::int64_t r = 0, g = 0, b = 0;
        ASSERT_EQ(MP_MT_CalcSigmaClipping(type, 5, 0, 1, w, frames, 1.0f, 1.0f, out.data(), &r, &g, &b), MP_SUCCESS);
        EXPECT_EQ(r + g + b, 0) << "type " << type;
        for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], f[i]) << "type " << type;
    }
}

// Inside the blob the five values are about 20000 four times and 60000 once: mean 28000, sigma
// 16000. The bright value lies 32000 away, beyond 1.5 * 16000 = 24000, while the others lie 8000
// away and stay. The factor must be below 2, because a single outlier among five otherwise equal
// values is exactly 2 sigma from the mean, however bright it is.
TEST_F(StackingTest, SigmaClippingRemovesABrightBlobFromOneOfFiveFrames)
{
    const int w = 32, h = 24;
    std::vector<Frame> frames;
    for (unsigned k = 0; k < 5; ++k) frames.push_back(noisyFrame(w, h, 20000, 200, 100 + k));
    auto inBlob = [](int x, int y) { return x >= 10 && x < 16 && y >= 8 && y < 14; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inBlob(x, y))
                for (int c = 0; c < 3; ++c) frames[2][(static_cast<std::size_t>(y) * w + x) * 3 + c] = 60000;
    std::vector<const unsigned short*> ptrs;
    for (const Frame& f : frames) ptrs.push_back(f.data());

    std::vector<int> out(frames[0].size(), -1);
    std::int64_t r = 0, g = 0, b = 0;
    ASSERT_EQ(MP_MT_CalcSigmaClipping(1, 5, 0, h, w, ptrs.data(), 1.5f, 1.5f, out.data(), &r, &g, &b), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                if (inBlob(x, y)) {
                    // The bright value goes; the four others are averaged.
                    const int others = frames[0][i] + frames[1][i] + frames[3][i] + frames[4][i];
                    ASSERT_EQ(out[i], others / 4) << x << "," << y;
                } else {
                    ASSERT_GE(out[i], 19800) << x << "," << y;
                    ASSERT_LE(out[i], 20200) << x << "," << y;
                }
            }
    EXPECT_GE(b, 36);              // at least the 6 x 6 blob values
    EXPECT_GT(r + g + b, 3 * 36);  // noise beyond 1.5 sigma goes too

    // The calling-thread form gives the same pixels and counts; so do other band counts.
    std::vector<int> serial(out.size(), -1);
    std::int64_t r2 = 0, g2 = 0, b2 = 0;
    // This form returns the blue count itself, so it is compared with the pool form's blue counter
    // and not with a status.
    EXPECT_EQ(MP_UI_CalcSigmaClipping(1, 5, 0, h, w, ptrs.data(), 1.5f, 1.5f, serial.data(), &r2, &g2, &b2), b);
    EXPECT_EQ(serial, out);
    EXPECT_EQ(r2, r);
    EXPECT_EQ(g2, g);
    // For the other two centres the calling-thread result is the reference, and the pool must
    // reproduce it exactly with 1, 3 and 16 threads.
    for (int type : {2, 3}) {
        std::vector<int> reference(out.size(), -1);
        std::int64_t rr = 0, rg = 0, rb = 0;
        MP_UI_CalcSigmaClipping(type, 5, 0, h, w, ptrs.data(), 1.5f, 1.5f, reference.data(), &rr, &rg, &rb);
        for (int threads : {1, 3, 16}) {
            MP_UI_SetIdealThreadCount(threads);
            std::vector<int> pooled(out.size(), -1);
            std::int64_t pr = 0, pg = 0, pb = 0;
            ASSERT_EQ(MP_MT_CalcSigmaClipping(type, 5, 0, h, w, ptrs.data(), 1.5f, 1.5f, pooled.data(), &pr, &pg, &pb),
                      MP_SUCCESS);
            EXPECT_EQ(pooled, reference) << "type " << type << ", " << threads << " threads";
            EXPECT_EQ(pb, rb);
        }
        // No blob value survives with any centre.
        for (int y = 8; y < 14; ++y)
            for (int x = 10; x < 16; ++x) EXPECT_LT(reference[(static_cast<std::size_t>(y) * w + x) * 3], 20300);
    }
}

// The row range is half-open: 2 to 4 means rows 2 and 3. Frames and output are still whole
// pictures indexed by absolute row, so the rows outside the range must keep their -1.
TEST_F(StackingTest, SigmaClippingWritesOnlyItsRowsAndAddsToTheCounters)
{
    const int w = 5, h = 6;
    const Frame a = noisyFrame(w, h, 1000, 10, 1), b = noisyFrame(w, h, 1000, 10, 2);
    const unsigned short* frames[2] = {a.data(), b.data()};
    for (int pooled : {0, 1}) {
        std::vector<int> out(a.size(), -1);
        // Starting at 100 shows that counts are added to what is there. The calling-thread form
        // must nevertheless return 0, the count of this call and not the running total.
        std::int64_t r = 100, g = 100, bl = 100;
        if (pooled)
            ASSERT_EQ(MP_MT_CalcSigmaClipping(1, 2, 2, 4, w, frames, 2.0f, 2.0f, out.data(), &r, &g, &bl), 0);
        else
            ASSERT_EQ(MP_UI_CalcSigmaClipping(1, 2, 2, 4, w, frames, 2.0f, 2.0f, out.data(), &r, &g, &bl), 0);
        EXPECT_EQ(r, 100);  // two values are always within 2 sigma (sigma = half their distance)
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * 3; ++i) {
                const std::size_t k = static_cast<std::size_t>(y) * w * 3 + i;
                if (y < 2 || y >= 4)
                    ASSERT_EQ(out[k], -1);
                else
                    ASSERT_EQ(out[k], (a[k] + b[k]) / 2);
            }
        // Null counters are skipped.
        EXPECT_EQ(MP_UI_CalcSigmaClipping(1, 2, 0, h, w, frames, 2.0f, 2.0f, out.data(), nullptr, nullptr, nullptr), 0);
    }
}

// In the gap case the two frames present hold 100 and 300: mean 200, sigma 100, so both stay
// within 2 sigma and average to 200.
TEST_F(StackingTest, AbsentFramesAndBadArguments)
{
    const Frame a(3, 100), c(3, 300);
    const unsigned short* withGap[3] = {a.data(), nullptr, c.data()};
    int out[3] = {-1, -1, -1};
    std::int64_t r = 0, g = 0, b = 0;
    // The calling-thread form combines the frames present.
    EXPECT_EQ(MP_UI_CalcSigmaClipping(1, 3, 0, 1, 1, withGap, 2.0f, 2.0f, out, &r, &g, &b), 0);
    EXPECT_EQ(out[0], 200);
    // The pool form needs every frame and writes nothing otherwise.
    int pooled[3] = {-1, -1, -1};
    EXPECT_EQ(MP_MT_CalcSigmaClipping(1, 3, 0, 1, 1, withGap, 2.0f, 2.0f, pooled, &r, &g, &b), MP_ZEROPOINTER);
    EXPECT_EQ(pooled[0], -1);
    const unsigned short* none[2] = {nullptr, nullptr};
    // With no frame present the call still writes: the 200 left by the earlier call becomes 0, and
    // no rejection is counted.
    EXPECT_EQ(MP_UI_CalcSigmaClipping(2, 2, 0, 1, 1, none, 1.0f, 1.0f, out, &r, &g, &b), 0);
    EXPECT_EQ(out[0], 0);

    EXPECT_EQ(MP_UI_CalcSigmaClipping(1, 3, 0, 1, 1, nullptr, 1.0f, 1.0f, out, &r, &g, &b), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalcSigmaClipping(1, 3, 0, 1, 1, withGap, 1.0f, 1.0f, nullptr, &r, &g, &b), MP_ZEROPOINTER);
    // From here the frame count is 1, so the gap at index 1 is out of play and the result depends
    // on the width, the rows or the cancel request.
    EXPECT_EQ(MP_MT_CalcSigmaClipping(1, 1, 0, 1, 0, withGap, 1.0f, 1.0f, out, &r, &g, &b), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSigmaClipping(1, 1, -1, 1, 1, withGap, 1.0f, 1.0f, out, &r, &g, &b), MP_NORESOLUTION);
    // An equal first and end row is a valid empty range, unlike the negative first row above.
    EXPECT_EQ(MP_MT_CalcSigmaClipping(1, 1, 1, 1, 1, withGap, 1.0f, 1.0f, out, &r, &g, &b), MP_SUCCESS);  // no rows

    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_MT_CalcSigmaClipping(1, 1, 0, 1, 1, withGap, 1.0f, 1.0f, pooled, &r, &g, &b), MP_CANCELLED);
    // Still -1 from the initialisation, so neither the refused call nor the cancelled one wrote to
    // it.
    EXPECT_EQ(pooled[0], -1);
}

}  // namespace
