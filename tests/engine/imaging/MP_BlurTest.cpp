/*
 * Checks a family of blur functions against a slow reference that adds up every window sample by
 * sample. Each function is wrapped in a Member with one call signature and runs in place on one
 * buffer; the member's Kind selects sample type, channels and divisor for both the test picture
 * and the reference. Table-driven tests go from a Case through checkCase to checkAgainstReference,
 * while the others pin down fixed values, error codes, cancelling and memory use. Cancel flag,
 * thread count and scratch buffer are global state, so the fixture resets them after each test.
 * The closing tests drive the box filter directly with rows of more values than an int can count.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Blur.h"
#include "MP_BoxFilter.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The blur members behind one call shape: (k, n, width, height, buffer in place).

enum class Kind {
    U3,      // 16-bit RGB, fixed point
    U3RB,    // 16-bit RGB, red and blue only
    U1,      // unsigned 16-bit grey
    S1,      // signed 16-bit grey
    // Unlike F1 and F3, this kind keeps negative results: the reference divides once, after the
    // second direction, and does not clamp at 0.
    F3Pool,  // float RGB of the pool: raw sums across, / (2r + 1)^2 down
    F1,      // float grey, / (2r + 1) both ways, no negative results
    F3,      // float RGB, as F1
};

// Describes one blur function for the tables. The lambdas stored in run capture nothing, which is
// what lets them convert to a plain function pointer.
struct Member {
    const char* name;
    Kind kind;
    // True if windows that cross an edge continue at the opposite edge, false if they repeat the
    // edge sample. It is passed on to referencePass.
    bool wrap;
    // Marks the members that must answer a pending cancel request with MP_CANCELLED; the test for
    // that skips the others.
    bool pool;
    int (*run)(int k, int n, int w, int h, void* buffer);
};

// Adapts functions that read k and n from the parameter rows p[0][0] and p[1][0] to the signature
// of Member::run. Source and destination are the same pointer, so these members are tested in
// place like the rest.
int runWithParams(int (*f)(int, int, const unsigned short*, unsigned short*, int, int, const MP_Params*), int k, int n,
                  int w, int h, void* b)
{
    auto params = std::make_unique<MP_Params>();
    params->p[0][0] = static_cast<float>(k);
    params->p[1][0] = static_cast<float>(n);
    auto* u = static_cast<unsigned short*>(b);
    return f(w, h, u, u, 0, 2, params.get());
}

int runWithParamsSigned(int (*f)(int, int, const short*, short*, int, int, const MP_Params*), int k, int n, int w,
                        int h, void* b)
{
    auto params = std::make_unique<MP_Params>();
    params->p[0][0] = static_cast<float>(k);
    params->p[1][0] = static_cast<float>(n);
    auto* s = static_cast<short*>(b);
    return f(w, h, s, s, 0, 2, params.get());
}

using U = unsigned short;

const Member kMT_U3{"MP_MT_BlurUnsignedShort3BufferKernelSize", Kind::U3, false, true,
                    [](int k, int n, int w, int h, void* b) {
                        return MP_MT_BlurUnsignedShort3BufferKernelSize(k, n, w, h, (U*)b, (U*)b, 0, 6);
                    }};
const Member kMT_U3RB{"MP_MT_BlurUnsignedShort3RBBufferKernelSize", Kind::U3RB, false, true,
                      [](int k, int n, int w, int h, void* b) {
                          return MP_MT_BlurUnsignedShort3RBBufferKernelSize(k, n, w, h, (U*)b, (U*)b, 0, 6);
                      }};
const Member kMT_U1{"MP_MT_BlurUnsignedShortBufferKernelSize", Kind::U1, false, true,
                    [](int k, int n, int w, int h, void* b) {
                        return MP_MT_BlurUnsignedShortBufferKernelSize(k, n, w, h, (U*)b, (U*)b, 0, 2);
                    }};
const Member kMT_U1NoAlloc{"MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc", Kind::U1, false, true,
                           [](int k, int n, int w, int h, void* b) {
                               return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(k, n, w, h, (U*)b, (U*)b, 0, 2);
                           }};
const Member kMT_S1{"MP_MT_BlurSignedShortBufferKernelSize", Kind::S1, false, true,
                    [](int k, int n, int w, int h, void* b) {
                        return MP_MT_BlurSignedShortBufferKernelSize(k, n, w, h, (short*)b, (short*)b, 0, 2);
                    }};
const Member kMT_F3{"MP_MT_BlurFloat3BufferKernelSize", Kind::F3Pool, false, true,
                    [](int k, int n, int w, int h, void* b) {
                        return MP_MT_BlurFloat3BufferKernelSize(k, n, w, h, (float*)b, (float*)b, 0, 12);
                    }};
// k is the mode here.
const Member kSPGrey{"MP_MT_CalcSPGrey16Smooth", Kind::U1, false, true,
                     [](int k, int, int w, int h, void* b) { return MP_MT_CalcSPGrey16Smooth(k, w, h, (U*)b); }};
const Member kS1Params{"MP_BlurSignedShortBuffer", Kind::S1, false, false, [](int k, int n, int w, int h, void* b) {
                           return runWithParamsSigned(MP_BlurSignedShortBuffer, k, n, w, h, b);
                       }};
// The wrap flag is true here and for kU1NoClip only; with false, the reference would repeat edge
// samples and the comparison would fail near the borders.
const Member kS1NoClip{"MP_BlurSignedShortBufferNoClip", Kind::S1, true, false,
                       [](int k, int n, int w, int h, void* b) {
                           return runWithParamsSigned(MP_BlurSignedShortBufferNoClip, k, n, w, h, b);
                       }};
const Member kU1Params{"MP_BlurUnsignedShortBuffer", Kind::U1, false, false, [](int k, int n, int w, int h, void* b) {
                           return runWithParams(MP_BlurUnsignedShortBuffer, k, n, w, h, b);
                       }};
const Member kU1NoClip{
    "MP_BlurUnsignedShortBufferNoClip", Kind::U1, true, false,
    [](int k, int n, int w, int h, void* b) { return runWithParams(MP_BlurUnsignedShortBufferNoClip, k, n, w, h, b); }};
const Member kF1{"MP_BlurFloatBufferKernelSize", Kind::F1, false, false, [](int k, int n, int w, int h, void* b) {
                     return MP_BlurFloatBufferKernelSize(k, n, w, h, (float*)b, (float*)b, 0, 4);
                 }};
const Member kF3{"MP_BlurFloat3BufferKernelSize", Kind::F3, false, false, [](int k, int n, int w, int h, void* b) {
                     return MP_BlurFloat3BufferKernelSize(k, n, w, h, (float*)b, (float*)b, 0, 12);
                 }};
const Member kU3{"MP_BlurUnsignedShort3BufferKernelSize", Kind::U3, false, false,
                 [](int k, int n, int w, int h, void* b) {
                     return MP_BlurUnsignedShort3BufferKernelSize(k, n, w, h, (U*)b, (U*)b, 0, 6);
                 }};
const Member kU1{"MP_BlurUnsignedShortBufferKernelSize", Kind::U1, false, false,
                 [](int k, int n, int w, int h, void* b) {
                     return MP_BlurUnsignedShortBufferKernelSize(k, n, w, h, (U*)b, (U*)b, 0, 2);
                 }};

// Tests of general rules loop over this table, so a new member is covered by them only once it is
// listed here. Members that need other arguments or expectations are singled out in those loops by
// address.
const Member* const kAllMembers[] = {&kMT_U3,    &kMT_U3RB, &kMT_U1,    &kMT_U1NoAlloc, &kMT_S1,
                                     &kMT_F3,    &kSPGrey,  &kS1Params, &kS1NoClip,     &kU1Params,
                                     &kU1NoClip, &kF1,      &kF3,       &kU3,           &kU1};

// Values per pixel in memory, not values blurred: U3RB counts 3 because its green samples still
// lie between red and blue.
int stride(Kind k) { return (k == Kind::U3 || k == Kind::U3RB || k == Kind::F3Pool || k == Kind::F3) ? 3 : 1; }

std::vector<int> channels(Kind k)
{
    if (k == Kind::U3RB) return {0, 2};
    if (stride(k) == 3) return {0, 1, 2};
    return {0};
}

// ---------------------------------------------------------------------------------------------
// Naive reference: every output is an explicit window sum over 2r + 1 clamped or wrapped samples.

long long edgeIndex(long long i, long long n, bool wrap)
{
    // The remainder of a negative number is negative in C++, hence the added n and second
    // remainder. With n = 5, i = -37 gives -2, then 3. This also holds for windows that run round
    // the picture several times.
    if (wrap) return ((i % n) + n) % n;
    return std::clamp<long long>(i, 0, n - 1);
}

// The integer members' division by 2r + 1.
long long fixedPoint(long long sum, int r)
{
    // The reciprocal is truncated to an integer: for r = 1 it is 65536 / 3 = 21845.
    const long long D = 65536 / (2 * r + 1);
    // The order of the shifts is part of the expected result, so this must not be simplified to
    // sum / (2r + 1). For r = 1 and three samples of 1000: 3000 >> 8 = 11, 11 * 21845 = 240295, >>
    // 8 = 938. The second direction takes 938 to 853. Negative sums round towards minus infinity:
    // -3000 >> 8 is -12, which gives -1024.
    return (D * (sum >> 8)) >> 8;
}

// Applies one blur pass to img, first along the rows into tmp, then along the columns back into
// img. Cost grows with the radius because nothing is carried over from one window to the next;
// that keeps it independent of any running-sum logic.
template <class T>
void referencePass(std::vector<T>& img, int W, int H, Kind kind, bool wrap, int r)
{
    // The width limits the radius in both directions, so a vertical window may be taller than the
    // picture: r = 50 at 13 x 9 becomes 12. At W = 1 the radius is 0, but fixedPoint still clears
    // the low 8 bits, turning 1000 into 768.
    r = std::min(r, W - 1);
    const int S = stride(kind);
    const std::vector<int> chans = channels(kind);
    auto at = [&](std::vector<T>& v, long long x, long long y, int c) -> T& { return v[(y * W + x) * S + c]; };
    std::vector<T> tmp(img.size(), T{});
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<T>& in = pass == 0 ? img : tmp;
        // Writing to a copy keeps the input of the pass intact. In the second pass the copy is of
        // img, so a channel that is not visited, such as green for U3RB, keeps its original value
        // instead of the zeros in tmp.
        std::vector<T> out = pass == 0 ? tmp : img;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c : chans) {
                    if constexpr (std::is_floating_point_v<T>) {
                        // Summing in double keeps the reference's own rounding small; results are
                        // still narrowed to T after each direction.
                        double sum = 0;
                        for (int k = -r; k <= r; ++k)
                            sum += pass == 0 ? at(in, edgeIndex(x + k, W, wrap), y, c)
                                             : at(in, x, edgeIndex(y + k, H, wrap), c);
                        const double n = 2.0 * r + 1;
                        double v;
                        // The sums across are stored undivided, so the second direction has to
                        // divide by n * n: with r = 3 that is 49.
                        if (kind == Kind::F3Pool)
                            v = pass == 0 ? sum : sum / (n * n);
                        else
                            v = pass == 0 ? sum / n : std::max(0.0, sum / n);
                        at(out, x, y, c) = static_cast<T>(v);
                    } else {
                        long long sum = 0;
                        for (int k = -r; k <= r; ++k)
                            sum += pass == 0 ? at(in, edgeIndex(x + k, W, wrap), y, c)
                                             : at(in, x, edgeIndex(y + k, H, wrap), c);
                        at(out, x, y, c) = static_cast<T>(fixedPoint(sum, r));
                    }
                }
        (pass == 0 ? tmp : img) = std::move(out);
    }
}

// Fills the whole value range for integers, which includes the extremes for sums. Floats run from
// -0.5 to 1, so negative results occur and the clamp at 0 of F1 and F3 is exercised.
template <class T>
std::vector<T> randomImage(std::size_t values, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<T> v(values);
    for (T& x : v) {
        if constexpr (std::is_floating_point_v<T>)
            x = std::uniform_real_distribution<float>(-0.5f, 1.0f)(rng);
        else
            x = static_cast<T>(
                std::uniform_int_distribution<int>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())(rng));
    }
    return v;
}

// One call and the passes expected from it. The radii are written before the limit by the width,
// which referencePass applies itself, so 50 on a picture 13 wide is entered as 50.
struct Case {
    const Member* member;
    int k, n, w, h;
    std::vector<int> radii;  // the passes the member must run
};

// Runs the reference and the member on equal copies of a random picture and compares every value.
// A failing ASSERT returns from this function only, so the calling loop goes on with its next
// case.
template <class T>
void checkAgainstReference(const Case& c, unsigned seed)
{
    const Member& m = *c.member;
    const std::size_t values = std::size_t(c.w) * c.h * stride(m.kind);
    std::vector<T> img = randomImage<T>(values, seed);
    std::vector<T> expected = img;
    for (int r : c.radii) referencePass(expected, c.w, c.h, m.kind, m.wrap, r);
    ASSERT_EQ(m.run(c.k, c.n, c.w, c.h, img.data()), MP_SUCCESS);
    for (std::size_t i = 0; i < values; ++i) {
        // Integer results must match exactly, since fixedPoint defines every bit. Floats get an
        // absolute tolerance because the order and precision of the additions may differ.
        if constexpr (std::is_floating_point_v<T>)
            ASSERT_NEAR(img[i], expected[i], 2e-5) << "value " << i;
        else
            ASSERT_EQ(img[i], expected[i]) << "value " << i << " (pixel " << i / stride(m.kind) << ")";
    }
}

void checkCase(const Case& c, unsigned seed)
{
    // Every kind without a case of its own is treated as float. A new integer kind must be added
    // above the default, or its buffer would be made and compared with the wrong sample type.
    switch (c.member->kind) {
    case Kind::U3:
    case Kind::U3RB:
    case Kind::U1: checkAgainstReference<unsigned short>(c, seed); break;
    case Kind::S1: checkAgainstReference<short>(c, seed); break;
    default: checkAgainstReference<float>(c, seed); break;
    }
}

class BlurTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so a cancel request or an unusual thread count left by
    // one test cannot change the outcome of the next.
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIdealThreadCount(4);
        MP_ClearBuffer();
    }
};

// ---------------------------------------------------------------------------------------------

TEST_F(BlurTest, MatchesNaiveReference)
{
    // For the members under the "k / n" rule, each radius is the integer quotient and n is the
    // number of passes: k = 10, n = 3 gives three passes of radius 3.
    const Case cases[] = {
        // "k / n" pool members; 50 on a 13 x 9 picture: radius lowered to 12, above the height
        {&kMT_U3, 10, 3, 13, 9, {3, 3, 3}},
        {&kMT_U3, 50, 1, 13, 9, {50}},
        {&kMT_U3, 2, 1, 40, 31, {2}},
        {&kMT_U3RB, 5, 2, 11, 7, {2, 2}},
        {&kMT_U3RB, 30, 1, 6, 10, {30}},
        {&kMT_U1NoAlloc, 6, 2, 16, 12, {3, 3}},
        {&kMT_S1, 7, 1, 9, 20, {7}},
        {&kMT_S1, 40, 2, 25, 3, {20, 20}},
        {&kMT_F3, 6, 2, 12, 8, {3, 3}},
        {&kMT_F3, 99, 1, 7, 5, {99}},
        // the share rule: 10 over 3 passes is 4, 4, 2
        {&kMT_U1, 10, 3, 17, 11, {4, 4, 2}},
        {&kMT_U1, 3, 1, 1, 6, {3}},  // one pixel wide: radius 0
        {&kSPGrey, 1, 0, 30, 20, {7, 7, 7}},
        {&kSPGrey, 0, 0, 30, 20, {3, 3}},
        // caller's-thread members; NoClip wraps, and a radius beyond the height wraps round it
        {&kS1Params, 6, 2, 14, 9, {3, 3}},
        {&kS1NoClip, 6, 2, 14, 9, {3, 3}},
        {&kS1NoClip, 40, 1, 21, 5, {40}},
        {&kU1Params, 5, 1, 10, 10, {5}},
        {&kU1NoClip, 10, 3, 12, 9, {3, 3, 3}},
        {&kU1NoClip, 30, 1, 13, 4, {30}},
        {&kF1, 4, 1, 3, 6, {4}},  // row narrower than the window
        {&kF1, 6, 3, 15, 11, {2, 2, 2}},
        {&kF3, 6, 2, 12, 8, {3, 3}},
        {&kU3, 9, 3, 10, 14, {3, 3, 3}},
        {&kU1, 5, 1, 23, 7, {5}},
    };
    unsigned seed = 1;
    // Each case runs with one thread, with a few, and with 32, which is more than the rows of any
    // picture in the table (the tallest has 31). All must give the same result as the
    // single-threaded reference.
    for (const Case& c : cases)
        for (int threads : {1, 3, 32}) {
            SCOPED_TRACE(testing::Message() << c.member->name << " k=" << c.k << " n=" << c.n << " " << c.w << "x"
                                            << c.h << " threads=" << threads);
            MP_UI_SetIdealThreadCount(threads);
            checkCase(c, seed++);
        }
}

TEST_F(BlurTest, NoPassLeavesBufferUnchanged)
{
    // k < n under the "k / n" rule, no passes at all, and zero parameter rows (no division by
    // zero). The share rules run k = 4 over n = 5 as four passes of radius 1.
    const std::pair<int, int> kn[] = {{4, 5}, {5, 0}, {0, 0}, {-3, 1}};
    for (const Member* m : kAllMembers) {
        // Its k is a mode and its n is ignored, so the pairs above do not mean "no pass" for it.
        if (m == &kSPGrey) continue;
        const bool shareRule = m == &kMT_U1 || m == &kU1NoClip;
        for (auto [k, n] : kn) {
            if (shareRule && k == 4) continue;
            SCOPED_TRACE(testing::Message() << m->name << " k=" << k << " n=" << n);
            // Room for the widest pixel, three floats. Members with smaller pixels use only the
            // front part, but the whole buffer is compared, so a write behind their picture would
            // show up too.
            std::vector<float> img(8 * 5 * 3);
            for (std::size_t i = 0; i < img.size(); ++i) img[i] = float(i % 7) * 0.25f;  // any bit pattern
            const std::vector<float> before = img;
            EXPECT_EQ(m->run(k, n, 8, 5, img.data()), MP_SUCCESS);
            EXPECT_EQ(img, before);
        }
    }
}

TEST_F(BlurTest, ConstantImagesDarkenByTheFixedPointRule)
{
    // One pass of radius 1: 65535 -> 65364, 1000 -> 853, 100 -> 0; signed sums floor: -1000 -> -1024.
    const std::pair<int, int> unsignedCases[] = {{65535, 65364}, {1000, 853}, {100, 0}};
    for (const Member* m : kAllMembers) {
        if (m->kind == Kind::F1 || m->kind == Kind::F3 || m->kind == Kind::F3Pool || m == &kSPGrey) continue;
        SCOPED_TRACE(m->name);
        const int S = stride(m->kind);
        if (m->kind == Kind::S1) {
            // The brightest signed value traced: 98301 >> 8 = 383, times 21845 and >> 8 is 32682;
            // then 98046 >> 8 = 382, which gives 32596.
            for (auto [in, out] : {std::pair{1000, 853}, std::pair{-1000, -1024}, std::pair{32767, 32596}}) {
                // In a constant picture every window holds equal samples whether edges wrap or
                // repeat, so one expected value serves both sorts of member.
                std::vector<short> img(9 * 6, static_cast<short>(in));
                ASSERT_EQ(m->run(1, 1, 9, 6, img.data()), MP_SUCCESS);
                for (short v : img) ASSERT_EQ(v, out) << "from " << in;
            }
            continue;
        }
        for (auto [in, out] : unsignedCases) {
            std::vector<unsigned short> img(std::size_t(9) * 6 * S, static_cast<unsigned short>(in));
            ASSERT_EQ(m->run(1, 1, 9, 6, img.data()), MP_SUCCESS);
            for (std::size_t i = 0; i < img.size(); ++i) {
                // Only U3RB must leave green as it was; for U3 all three channels darken alike.
                const bool green = S == 3 && i % 3 == 1;
                ASSERT_EQ(img[i], (m->kind == Kind::U3RB && green) ? in : out) << "from " << in << " at " << i;
            }
        }
    }
}

TEST_F(BlurTest, FloatImagesKeepTheirLevel)
{
    for (const Member* m : {&kMT_F3, &kF1, &kF3}) {
        SCOPED_TRACE(m->name);
        std::vector<float> img(std::size_t(20) * 15 * stride(m->kind), 0.37f);
        // Radius 12 / 2 = 6 makes windows of 13. For kMT_F3 the sums reach 169 * 0.37 = 62.53
        // before the single division by 169, so a wrong divisor would shift the level at once.
        ASSERT_EQ(m->run(12, 2, 20, 15, img.data()), MP_SUCCESS);
        for (float v : img) ASSERT_NEAR(v, 0.37f, 1e-5f);
    }
}

TEST_F(BlurTest, ParamsMembersDivideTheRowValuesAsFloats)
{
    // (int)(7.9 / 1.9) = 4 in (int)1.9 = 1 pass, not 7 / 1.
    const std::vector<unsigned short> original = randomImage<unsigned short>(20 * 12, 3);
    auto run = [&](float k, float n) {
        auto params = std::make_unique<MP_Params>();
        params->p[0][0] = k;
        params->p[1][0] = n;
        std::vector<unsigned short> img = original;
        // EXPECT is needed here: ASSERT returns without a value, which a lambda that returns a
        // picture cannot do.
        EXPECT_EQ(MP_BlurUnsignedShortBuffer(20, 12, img.data(), img.data(), 0, 2, params.get()), MP_SUCCESS);
        return img;
    };
    EXPECT_EQ(run(7.9f, 1.9f), run(4.0f, 1.0f));
    // Guards the check above: if radius 4 and radius 7 gave equal pictures, the first comparison
    // would prove nothing about the order of division and truncation.
    EXPECT_NE(run(7.9f, 1.9f), run(7.0f, 1.0f));
}

// Windows of more than 32767 samples exceed 32-bit sums of 16-bit values (signed overflow, which
// the sanitizer build reports; the expected values themselves hide a wrap-around).
TEST_F(BlurTest, HugeWindowsDoNotOverflow)
{
    // The sum across is 32799 * 65535 = 2149482465, just above INT_MAX (2147483647). The height of
    // 3 also puts nearly all of each vertical window outside the picture.
    constexpr int W = 16400, H = 3;  // radius 20000 is lowered to 16399: 32799 samples
    for (const Member* m : {&kMT_U1, &kU1}) {
        SCOPED_TRACE(m->name);
        std::vector<unsigned short> img(std::size_t(W) * H, 65535);
        ASSERT_EQ(m->run(20000, 1, W, H, img.data()), MP_SUCCESS);
        // Across: (1 * (32799 * 65535 >> 8)) >> 8 = 32798; down: (32799 * 32798 >> 8) >> 8 = 16414.
        for (std::size_t i = 0; i < img.size(); i += 997) ASSERT_EQ(img[i], 16414) << i;
    }
}

TEST_F(BlurTest, WrapCarriesTheFirstColumnIntoTheLastClampDoesNot)
{
    constexpr int W = 12, H = 4;
    for (bool wrap : {true, false}) {
        std::vector<unsigned short> img(W * H, 0);
        // Only column 0 is bright. With radius 1, column 1 sees it directly and the last column
        // sees it only by wrapping; both then sum 60000 + 0 + 0 and end at 19882 after the two
        // directions, which is why they are compared for equality.
        for (int y = 0; y < H; ++y) img[y * W] = 60000;
        auto params = std::make_unique<MP_Params>();
        params->p[0][0] = 1;
        params->p[1][0] = 1;
        const int status = wrap ? MP_BlurUnsignedShortBufferNoClip(W, H, img.data(), img.data(), 0, 2, params.get())
                                : MP_BlurUnsignedShortBuffer(W, H, img.data(), img.data(), 0, 2, params.get());
        ASSERT_EQ(status, MP_SUCCESS);
        for (int y = 0; y < H; ++y) {
            EXPECT_GT(img[y * W + 1], 0);
            if (wrap)
                EXPECT_EQ(img[y * W + W - 1], img[y * W + 1]) << "row " << y;
            else
                EXPECT_EQ(img[y * W + W - 1], 0) << "row " << y;
        }
    }
}

TEST_F(BlurTest, BadArguments)
{
    std::vector<float> buf(64, 0.5f);
    const std::vector<float> before = buf;
    for (const Member* m : kAllMembers) {
        SCOPED_TRACE(m->name);
        // kMT_U3 reports bad sizes with a code of its own; all others share MP_NORESOLUTION.
        const int badSize = (m == &kMT_U3) ? MP_BLUR_BADSIZE : MP_NORESOLUTION;
        // Bad sizes come with a valid pointer and the null pointer with a valid size, so each call
        // has one reason to fail and the expected code does not depend on which check comes first.
        EXPECT_EQ(m->run(3, 1, 0, 4, buf.data()), badSize);
        EXPECT_EQ(m->run(3, 1, 4, -2, buf.data()), badSize);
        EXPECT_EQ(m->run(3, 1, 4, 4, nullptr), MP_ZEROPOINTER);
    }
    EXPECT_EQ(buf, before);
}

// Sizes whose temporary cannot exist: INT_MAX x INT_MAX (beyond any address space, for some
// pixel sizes not even representable) and 2^30 x 2^20 (petabytes).
TEST_F(BlurTest, ImpossibleSizeFailsWithoutTouchingTheBuffer)
{
    // The buffer is tiny compared with the sizes passed, so a member has to fail before it reads
    // or writes any pixel.
    std::vector<float> buf(64, 0.5f);
    const std::vector<float> before = buf;
    const std::pair<int, int> sizes[] = {{INT_MAX, INT_MAX}, {1 << 30, 1 << 20}};
    for (const Member* m : kAllMembers)
        for (auto [w, h] : sizes) {
            SCOPED_TRACE(testing::Message() << m->name << " " << w << "x" << h);
            EXPECT_EQ(m->run(m == &kSPGrey ? 1 : 6, 2, w, h, buf.data()), MP_OUTOFMEMORY);
            MP_ClearBuffer();  // a failed growth of the scratch buffer stays recorded
        }
    EXPECT_EQ(buf, before);
}

TEST_F(BlurTest, NoAllocMemberLeavesTheScratchBufferAllocated)
{
    std::vector<unsigned short> img = randomImage<unsigned short>(30 * 20, 7);
    ASSERT_EQ(kMT_U1NoAlloc.run(4, 2, 30, 20, img.data()), MP_SUCCESS);
    // The scratch buffer must still hold at least one picture of 16-bit samples, 30 * 20 * 2 =
    // 1200 bytes, after the call. TearDown releases it.
    EXPECT_GE(MP_GetBufferSize(), std::uint64_t(30) * 20 * 2);
}

TEST_F(BlurTest, CancelBeforeTheCallReportsItAndKeepsTheBuffer)
{
    for (const Member* m : kAllMembers) {
        if (!m->pool) continue;
        SCOPED_TRACE(m->name);
        std::vector<float> img(std::size_t(16) * 12 * 3);
        for (std::size_t i = 0; i < img.size(); ++i) img[i] = float(i % 11);
        const std::vector<float> before = img;
        MP_UI_SetIsCalculatingCancelRequest(1);
        const int status = m->run(m == &kSPGrey ? 1 : 6, 2, 16, 12, img.data());
        // Cleared before the checks so that the request does not outlive this iteration.
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(status, MP_CANCELLED);
        EXPECT_EQ(img, before);
    }
}

// A cancel arriving at any moment leaves whole passes: the result equals the reference after
// some number k of passes (k = n exactly when the call reports success).
TEST_F(BlurTest, CancelDuringTheCallLeavesWholePasses)
{
    constexpr int W = 500, H = 300, N = 6, R = 2;
    MP_UI_SetIdealThreadCount(4);
    const std::vector<unsigned short> original = randomImage<unsigned short>(std::size_t(W) * H * 3, 99);
    // Entry k holds the picture after k passes, with the untouched original as entry 0, so there
    // are N + 1 entries to match a cancelled result against.
    std::vector<std::vector<unsigned short>> afterPasses{original};
    for (int i = 0; i < N; ++i) {
        afterPasses.push_back(afterPasses.back());
        referencePass(afterPasses.back(), W, H, Kind::U3, false, R);
    }
    // Time of a whole call, to spread the cancel over it.
    std::vector<unsigned short> img = original;
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(N * R, N, W, H, img.data(), img.data(), 0, 6), MP_SUCCESS);
    const auto whole = std::chrono::steady_clock::now() - t0;
    ASSERT_EQ(img, afterPasses[N]);

    int midway = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        img = original;
        std::thread canceller([&] {
            // Spreads the request evenly over the measured duration: attempt 0 asks at once,
            // attempt 8 after about half of it.
            std::this_thread::sleep_for(whole * attempt / 16);
            MP_UI_SetIsCalculatingCancelRequest(1);
        });
        const int status = MP_MT_BlurUnsignedShort3BufferKernelSize(N * R, N, W, H, img.data(), img.data(), 0, 6);
        // The join must come before the flag is cleared. Otherwise a canceller still asleep after
        // an early finish could set the flag again and cancel the next attempt.
        canceller.join();
        MP_UI_SetIsCalculatingCancelRequest(0);
        int passes = -1;
        for (int k = 0; k <= N && passes < 0; ++k)
            if (img == afterPasses[k]) passes = k;
        SCOPED_TRACE(testing::Message() << "attempt " << attempt << " status " << status << " passes " << passes);
        ASSERT_GE(passes, 0) << "the buffer holds a half-written pass";
        if (status == MP_SUCCESS)
            EXPECT_EQ(passes, N);
        else
            EXPECT_EQ(status, MP_CANCELLED);
        // Counted for the report only and not asserted, since the timing of the machine decides
        // how many attempts stop between the first and the last pass.
        if (passes > 0 && passes < N) ++midway;
    }
    RecordProperty("cancelled_midway", midway);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rows of more values than an int counts

namespace {

// A long stretch of address space made of one small block mapped over and over: every sample at
// the same offset within the block is the same memory. A constant picture stays constant under a
// box filter, so a filter run over the stretch writes one value wherever it writes. Guard pages
// on both sides catch an offset that wrapped around.
class RepeatedBlock {
public:
    // Being a multiple of 6 bytes, the size of an RGB pixel of 16-bit samples, makes each block
    // start on a red sample; page alignment is what mmap demands of the fixed addresses.
    static constexpr std::size_t kBlock = std::size_t(12288) * 2048;  // 24 MB, a multiple of 6 and of the page size

    RepeatedBlock(std::size_t bytes, unsigned char fill)
    {
        const std::size_t repeats = (bytes + kBlock - 1) / kBlock;
        // Two extra blocks serve as guards, one at each end. For 4296000000 bytes, 171 repeats are
        // needed and 173 blocks are reserved.
        m_length = (repeats + 2) * kBlock;
        m_fd = memfd_create("repeated-block", 0);
        // Each early return leaves m_ready false. The constructor has still completed, so the
        // destructor runs and releases whatever was obtained up to then.
        if (m_fd < 0 || ftruncate(m_fd, static_cast<off_t>(kBlock)) != 0) return;
        // Reserving the whole range first, without access, gives MAP_FIXED addresses to replace
        // that belong to this object; mapping at a fixed address elsewhere could overwrite
        // unrelated mappings.
        void* area = mmap(nullptr, m_length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (area == MAP_FAILED) return;
        m_area = static_cast<unsigned char*>(area);
        // Starts at 1 because block 0 stays inaccessible as the front guard, and the block after
        // the last repeat stays so at the end. MAP_SHARED is essential: private mappings would get
        // their own copy of each page written, using gigabytes and breaking the repetition.
        for (std::size_t i = 1; i <= repeats; ++i)
            if (mmap(m_area + i * kBlock, kBlock, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, m_fd, 0) ==
                MAP_FAILED)
                return;
        // Filling one block fills the entire stretch, as all repeats show the same memory.
        std::memset(data(), fill, kBlock);
        m_ready = true;
    }
    ~RepeatedBlock()
    {
        if (m_area) munmap(m_area, m_length);
        if (m_fd >= 0) close(m_fd);
    }
    // A copy would unmap the area and close the descriptor a second time.
    RepeatedBlock(const RepeatedBlock&) = delete;
    RepeatedBlock& operator=(const RepeatedBlock&) = delete;
    bool ready() const { return m_ready; }
    // Skips the front guard block. The pointer is meaningful only if ready() returned true.
    unsigned char* data() const { return m_area + kBlock; }

private:
    int m_fd = -1;
    unsigned char* m_area = nullptr;
    std::size_t m_length = 0;
    bool m_ready = false;
};

}  // namespace

// Lanes visited by a vertical pass over `pixels` pixels: their number, the largest lane and offset.
template <class Layout>
std::array<std::ptrdiff_t, 3> visitedLanes(std::ptrdiff_t pixels)
{
    // The maxima start at -1 so that "nothing visited" differs from "only index 0 visited".
    std::array<std::ptrdiff_t, 3> seen{0, -1, -1};
    MP_BoxFilter::forLanes<Layout>(pixels, [&seen](std::ptrdiff_t lane, std::ptrdiff_t offset) {
        ++seen[0];
        seen[1] = std::max(seen[1], lane);
        seen[2] = std::max(seen[2], offset);
    });
    return seen;
}

// Every blurred value of a vertical pass is reached by its lane and offset, also past INT_MAX.
TEST(BoxFilterLongRows, LanesOfMoreThanTwoBillionValues)
{
    constexpr std::ptrdiff_t kPixels = 716'000'000;  // 2.148 billion values in RGB
    static_assert(kPixels * 3 > INT_MAX);
    using Seen = std::array<std::ptrdiff_t, 3>;
    EXPECT_EQ(visitedLanes<MP_BoxFilter::LayoutRGB>(kPixels), (Seen{kPixels * 3, kPixels * 3 - 1, kPixels * 3 - 1}));
    // Lanes are numbered without gaps, two per pixel, while offsets still step over green. The
    // largest offset is therefore 3 * kPixels - 1, the blue of the last pixel, as for RGB.
    EXPECT_EQ(visitedLanes<MP_BoxFilter::LayoutRB>(kPixels), (Seen{kPixels * 2, kPixels * 2 - 1, kPixels * 3 - 1}));
}

// A horizontal pass over such a row. It maps gigabytes of address space and takes about a minute,
// so it runs only when BRELVIO_LARGE_TESTS is set.
TEST(BoxFilterLongRows, RowsOfMoreThanTwoBillionValues)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the race detector shadows every byte written: gigabytes for this stretch";
#endif
    if (std::getenv("BRELVIO_LARGE_TESTS") == nullptr) GTEST_SKIP() << "set BRELVIO_LARGE_TESTS to run";
    // 716 million RGB pixels: 2.148 billion values, more than INT_MAX.
    constexpr int kWidth = 716'000'000;
    // The cast comes before the multiplication; in int, 716000000 * 3 would overflow.
    constexpr std::size_t kValues = std::size_t(kWidth) * 3;
    static_assert(kValues > std::size_t(INT_MAX));
    const RepeatedBlock in(kValues * 2, 0x11);  // every sample 0x1111 = 4369
    const RepeatedBlock out(kValues * 2, 0);
    ASSERT_TRUE(in.ready() && out.ready());
    const auto* src = reinterpret_cast<const unsigned short*>(in.data());
    auto* dst = reinterpret_cast<unsigned short*>(out.data());

    // Radius 2: every window sums 5 samples, the last pixels' windows included.
    MP_BoxFilter::blurRow<MP_BoxFilter::LayoutRGB, std::int64_t>(src, dst, kWidth, 2, false,
                                                                 [](std::int64_t s) { return s / 5; });
    const std::size_t blockValues = RepeatedBlock::kBlock / 2;
    // Checking one block covers the stretch, since all repeats share its memory. The output
    // started as zeros, so 4369 everywhere also shows that each offset within the block was
    // written.
    EXPECT_TRUE(std::all_of(dst, dst + blockValues, [](unsigned short v) { return v == 4369; }));
}
