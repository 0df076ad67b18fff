/*
 * Checks rounding, sign, clamp, logarithm and vector helpers, two quicksorts with their partition
 * and insertion steps, and the debug bits and counters. The quicksort checks run once per
 * SortCase: each builds an input and hands it to expectSortsRange, which compares the result with
 * std::sort. The luminance weights, the test mode mask and the counters are globals shared by the
 * whole process, so the tests that change them put them back or clear them before they end. Helper
 * results are compared exactly where the value is defined exactly, and with a tolerance where
 * floating-point arithmetic may round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "MP_Maths.h"
#include "MP_Settings.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Float and integer helpers

TEST(MathsHelpers, RoundingGoesHalfAwayFromZero)
{
    struct Case {
        float x;
        int expected;
    };
    // Ties move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, so adding 0.5 and
    // truncating would fail for the negative rows. The last row shows that results above 32767
    // must survive.
    const Case cases[] = {{2.5f, 3},  {-2.5f, -3}, {2.49f, 2},  {-2.49f, -2},     {0.0f, 0},
                          {-0.4f, 0}, {0.5f, 1},   {-0.5f, -1}, {65534.6f, 65535}};
    for (const Case& c : cases) EXPECT_EQ(MP_f2int(c.x), c.expected) << c.x;
}

TEST(MathsHelpers, SignTreatsBothZerosAsZero)
{
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    EXPECT_EQ(MP_sign(0.0f), 0.0f);
    EXPECT_EQ(MP_sign(1e-30f), 1.0f);
    EXPECT_EQ(MP_sign(-1e-30f), -1.0f);
    // NaN is neither zero nor positive in any comparison, and the expected result is that of the
    // negative case. Callers cannot use the sign to detect NaN.
    EXPECT_EQ(MP_sign(std::nanf("")), -1.0f);
}

TEST(MathsHelpers, ClampsAndOrderHelpers)
{
    EXPECT_EQ(MP_clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_clamp(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_clamp(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(MP_iclamp(-3, 0, 255), 0);
    EXPECT_EQ(MP_iclamp(300, 0, 255), 255);
    EXPECT_EQ(MP_iclamp(255, 0, 255), 255);
    EXPECT_EQ(MP_iclamp(17, 0, 255), 17);
    EXPECT_EQ(MP_imin(-4, 3), -4);
    EXPECT_EQ(MP_imax(-4, 3), 3);
    EXPECT_EQ(MP_min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(MP_max(2.0f, -1.0f), 2.0f);
    float a = 1.0f, b = 2.0f;
    MP_swapf(&a, &b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST(MathsHelpers, LogarithmsToOtherBases)
{
    EXPECT_NEAR(MP_log2(8.0f), 3.0f, 1e-6f);
    EXPECT_NEAR(MP_log2(0.25f), -2.0f, 1e-6f);
    EXPECT_NEAR(MP_logb(27.0f, 3.0f), 3.0f, 1e-6f);
    EXPECT_NEAR(MP_logb(0.01f, 10.0f), -2.0f, 1e-6f);
}

TEST(MathsHelpers, VectorLengthNormalizeAndDot)
{
    EXPECT_FLOAT_EQ(MP_length(float3{3.0f, 0.0f, 4.0f}), 5.0f);
    const float3 n = MP_normalize(float3{3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.r, 0.6f);
    EXPECT_FLOAT_EQ(n.g, 0.0f);
    EXPECT_FLOAT_EQ(n.b, 0.8f);
    // A zero vector has no direction and dividing by its length would give NaN. The expected
    // substitute is the diagonal with 0.57735 in each channel, about 1/sqrt(3), so the result
    // still has a length close to 1.
    const float3 z = MP_normalize(float3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(z.r, 0.57735f);
    EXPECT_EQ(z.g, 0.57735f);
    EXPECT_EQ(z.b, 0.57735f);
    EXPECT_FLOAT_EQ(MP_dot(float3{1.0f, 2.0f, 3.0f}, float3{4.0f, -5.0f, 6.0f}), 12.0f);
}

TEST(MathsHelpers, LuminanceDotUsesTheCurrentWeights)
{
    float r = 0, g = 0, b = 0;
    // Keeps the weights in force so the last line can put them back. EXPECT checks do not leave
    // the test on failure, so the restore is still reached.
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    MP_UI_SetLuminanzConvRGB(0.2f, 0.3f, 0.5f);
    // 1 * 0.2 + 2 * 0.3 + 3 * 0.5 = 2.3. The weights add up to 1, so the scaling done by the
    // setter leaves them as given.
    EXPECT_FLOAT_EQ(MP_dotLum(float3{1.0f, 2.0f, 3.0f}), 2.3f);
    MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(MP_dotLum(float3{0.7f, 2.0f, 3.0f}), 0.7f);
    MP_UI_SetLuminanzConvRGB(r, g, b);
}

// ---------------------------------------------------------------------------------------------
// Sorting

using SortFn = void (*)(unsigned short*, int, int);

// Sorts values[first..last] with the function and compares with std::sort; the values outside
// the range must stay where they are.
void expectSortsRange(SortFn sort, std::vector<unsigned short> values, int first, int last)
{
    std::vector<unsigned short> expected = values;
    // The sorts under test take an inclusive last index while std::sort wants an end iterator,
    // hence the + 1.
    std::sort(expected.begin() + first, expected.begin() + last + 1);
    sort(values.data(), first, last);
    EXPECT_EQ(values, expected);
}

// The name becomes the suffix of the generated test name, so it must consist of characters that
// are valid in a GoogleTest name and must differ between cases.
struct SortCase {
    const char* name;
    SortFn sort;
};

class UShortSorts : public ::testing::TestWithParam<SortCase> {};

TEST_P(UShortSorts, SortAscendingLikeTheStandardSort)
{
    const SortFn sort = GetParam().sort;
    // A fixed seed repeats the same inputs on each run, so a failing size and spread can be
    // reproduced.
    std::mt19937 gen(12345);
    for (int size : {1, 2, 3, 15, 16, 17, 18, 31, 33, 100, 1000, 4099}) {
        for (int spread : {2, 50, 65536}) {  // many duplicates .. mostly distinct
            SCOPED_TRACE(::testing::Message() << "size " << size << " spread " << spread);
            std::uniform_int_distribution<int> dist(0, spread - 1);
            std::vector<unsigned short> values(size);
            for (auto& v : values) v = static_cast<unsigned short>(dist(gen));
            expectSortsRange(sort, values, 0, size - 1);
        }
    }
}

TEST_P(UShortSorts, PresortedReversedAndEqualInputs)
{
    const SortFn sort = GetParam().sort;
    for (int size : {17, 1000}) {
        SCOPED_TRACE(size);
        std::vector<unsigned short> ascending(size), descending(size), equal(size, 4242);
        for (int i = 0; i < size; ++i) {
            // With size 1000 the largest value is 999 * 60 = 59940, which still fits 16 bits. A
            // larger size or step would wrap and the array would no longer be ascending.
            ascending[i] = static_cast<unsigned short>(i * 60);
            descending[i] = static_cast<unsigned short>(65535 - i * 60);
        }
        expectSortsRange(sort, ascending, 0, size - 1);
        expectSortsRange(sort, descending, 0, size - 1);
        expectSortsRange(sort, equal, 0, size - 1);
    }
    // Extremes of the value range.
    expectSortsRange(sort, {65535, 0, 65535, 1, 0, 65534, 32768, 0, 65535, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}, 0, 18);
}

TEST_P(UShortSorts, OnlyTheGivenRangeIsSorted)
{
    const SortFn sort = GetParam().sort;
    std::vector<unsigned short> values(200);
    // 7919 shares no factor with 1000, so the 200 values are all different and an element moved
    // across the range border cannot hide behind an equal one.
    for (int i = 0; i < 200; ++i) values[i] = static_cast<unsigned short>((i * 7919) % 1000);
    expectSortsRange(sort, values, 13, 150);
    expectSortsRange(sort, values, 40, 40);  // a single value
    expectSortsRange(sort, values, 190, 199);
}

INSTANTIATE_TEST_SUITE_P(Maths, UShortSorts,
                         ::testing::Values(SortCase{"QuickInsertion", MP_UI_quickSortInsertion_ushort_single},
                                           SortCase{"Quick", MP_UI_quickSort_ushort_single}),
                         [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

TEST(InsertionSort, SortsTheHalfOpenRange)
{
    std::vector<unsigned short> values = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    // The end index is exclusive here, unlike the inclusive last index of the quicksorts. Only 7,
    // 6, 5, 4 are reordered.
    MP_UI_insertionSort_ushort_single(values.data(), 2, 6);  // values[2] .. values[5]
    EXPECT_EQ(values, (std::vector<unsigned short>{9, 8, 4, 5, 6, 7, 3, 2, 1}));
}

TEST(QuickSortPartition, PivotLandsAtItsFinalPlace)
{
    // The first element, 50, is the pivot and occurs three times. Equal values must end on its
    // left, so with six values up to 50 the only index that passes the checks below is 5.
    std::vector<unsigned short> values = {50, 80, 10, 50, 90, 20, 50, 5};
    const int p = MP_partition_ushort_single(values.data(), 0, 7);
    ASSERT_GE(p, 0);
    ASSERT_LE(p, 7);
    EXPECT_EQ(values[p], 50);
    for (int i = 0; i < p; ++i) EXPECT_LE(values[i], 50) << i;
    for (int i = p + 1; i < 8; ++i) EXPECT_GT(values[i], 50) << i;
}

// ---------------------------------------------------------------------------------------------
// Debug facilities

TEST(DebugFacilities, TestModeBits)
{
    MP_UI_SetTestModeAbsolut(0);
    MP_UI_SetTestMode(3);
    MP_UI_SetTestMode(31);
    MP_UI_SetTestMode(32);  // ignored
    EXPECT_NE(MP_UI_GetTestMode(3), 0u);
    EXPECT_NE(MP_UI_GetTestMode(31), 0u);
    EXPECT_EQ(MP_UI_GetTestMode(4), 0u);
    EXPECT_EQ(MP_UI_GetTestMode(32), 0u);
    EXPECT_EQ(MP_UI_GetTestMode(1000), 0u);
    EXPECT_EQ(MP_testmode, (1u << 3) | (1u << 31));

    // The absolute setter replaces the whole mask: 0x5 is bits 0 and 2, and bit 3 from above must
    // be gone. MP_UI_SetTestMode instead adds one bit to those already set.
    MP_UI_SetTestModeAbsolut(0x5);
    EXPECT_NE(MP_UI_GetTestMode(0), 0u);
    EXPECT_EQ(MP_UI_GetTestMode(1), 0u);
    EXPECT_NE(MP_UI_GetTestMode(2), 0u);
    EXPECT_EQ(MP_UI_GetTestMode(3), 0u);
    MP_UI_SetTestModeAbsolut(0);
}

TEST(DebugFacilities, CountersPrintAndClear)
{
    MP_c1 = 5;
    // The value lies below the 32-bit range, so a counter or print format of only 32 bits would
    // show a different number.
    MP_c9 = -12345678901LL;
    ::testing::internal::CaptureStdout();
    MP_C1C9_PRINT();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "c1:5\r\nc2:0\r\nc3:0\r\nc4:0\r\nc5:0\r\nc6:0\r\nc7:0\r\nc8:0\r\nc9:-12345678901\r\n");
    MP_c4 = 7;
    MP_C1C9_CLEAR();
    for (long long c : {MP_c1, MP_c2, MP_c3, MP_c4, MP_c5, MP_c6, MP_c7, MP_c8, MP_c9}) EXPECT_EQ(c, 0);
}

}  // namespace
