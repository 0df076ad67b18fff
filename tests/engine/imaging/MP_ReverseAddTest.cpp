#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_ReverseAdd.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Digits = std::vector<unsigned char>;  // least significant digit first

// "789" -> {9, 8, 7}
Digits fromDecimal(const std::string& text)
{
    Digits d;
    for (auto it = text.rbegin(); it != text.rend(); ++it) d.push_back(static_cast<unsigned char>(*it - '0'));
    return d;
}

Digits randomDigits(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    Digits d(static_cast<std::size_t>(n));
    for (auto& v : d) v = static_cast<unsigned char>(rng() % 10);
    return d;
}

// Schoolbook digits + reverse(digits); n + 1 digits, the top one 0 or 1.
Digits reference(const Digits& d)
{
    const std::size_t n = d.size();
    Digits r(n + 1);
    unsigned carry = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const unsigned s = d[j] + d[n - 1 - j] + carry;
        r[j] = static_cast<unsigned char>(s % 10);
        carry = s / 10;
    }
    r[n] = static_cast<unsigned char>(carry);
    return r;
}

Digits pack(const Digits& d)
{
    Digits p((d.size() + 2) / 2, 0);
    for (std::size_t i = 0; i < d.size(); ++i) p[i / 2] |= static_cast<unsigned char>(d[i] << ((i & 1) * 4));
    return p;
}

Digits unpack(const Digits& p, std::size_t digits)
{
    Digits d(digits);
    for (std::size_t i = 0; i < digits; ++i) d[i] = (p[i / 2] >> ((i & 1) * 4)) & 0xF;
    return d;
}

class ReverseAdd : public testing::Test {
protected:
    void SetUp() override
    {
        MP_InitSettingsDefaults();
        MP_UI_SetIdealThreadCount(4);
        MP_FillAddReverseTables(pair.data(), carry.data());
        MP_FillAddReverse4BitTable(packed.data());
    }
    void TearDown() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_InitSettingsDefaults();
    }

    // Both forms through the public drivers; checks the digits and the result flag.
    void expectSum(const Digits& d, const std::string& what)
    {
        const Digits want = reference(d);
        const int n = static_cast<int>(d.size());
        Digits r(d.size() + 1, 0xEE);
        ASSERT_EQ(MP_MT_AddReverse(d.data(), r.data(), n, pair.data(), carry.data()), want[d.size()]) << what;
        ASSERT_EQ(r, want) << what;

        const Digits p = pack(d);
        Digits pr(p.size(), 0xEE);
        ASSERT_EQ(MP_MT_AddReverse4Bit(p.data(), pr.data(), n, packed.data()), want[d.size()]) << what << " packed";
        ASSERT_EQ(unpack(pr, d.size() + 1), want) << what << " packed";
    }

    std::vector<unsigned short> pair = std::vector<unsigned short>(MP_ADDREVERSE_PAIR_TABLE_SIZE);
    Digits carry = Digits(MP_ADDREVERSE_PAIR_TABLE_SIZE);
    Digits packed = Digits(2 * MP_ADDREVERSE_4BIT_TABLE_ENTRIES);
};

}  // namespace

TEST_F(ReverseAdd, WorkedValues)
{
    struct Case {
        const char* number;
        const char* sum;  // number + reversed number, n + 1 digits
    };
    const Case cases[] = {
        {"789", "1776"},  // 789 + 987
        {"5", "10"},
        {"12", "033"},
        {"10", "011"},                // 10 + 01
        {"19999999", "119999990"},    // exactly one step of 8 digits
        {"123456789", "1111111110"},  // one step and one digit
        {"4000000000000004", "08000000000000008"},
    };
    for (const Case& c : cases) {
        const Digits d = fromDecimal(c.number);
        ASSERT_EQ(reference(d), fromDecimal(c.sum)) << c.number;  // the reference itself
        expectSum(d, c.number);
    }
}

TEST_F(ReverseAdd, ShortAndLongNumbers)
{
    // Below, at and above the step sizes and the 4,096-digit limit of the calling-thread path.
    for (int n : {1, 2, 7, 8, 9, 15, 16, 17, 33, 255, 4095, 4096, 4097, 4111, 9000, 20001})
        expectSum(randomDigits(n, static_cast<unsigned>(n)), "n=" + std::to_string(n));
}

TEST_F(ReverseAdd, CarryRipplesAcrossBandsToTheTop)
{
    // d[0] = d[n-1] = 9 and d[j] + d[n-1-j] = 9 in between: the only carry starts at digit 0 in
    // the first band and runs through every other band up to the new top digit:
    // sum = 8, 0 ... 0, 9, 1.
    for (int n : {6000, 10240, 4098}) {
        Digits d = randomDigits(n, 7);
        d[0] = d[static_cast<std::size_t>(n) - 1] = 9;
        for (int j = 1; j < n / 2; ++j) d[static_cast<std::size_t>(n - 1 - j)] = static_cast<unsigned char>(9 - d[j]);
        Digits want(static_cast<std::size_t>(n) + 1, 0);
        want[0] = 8;
        want[static_cast<std::size_t>(n) - 1] = 9;
        want[static_cast<std::size_t>(n)] = 1;
        ASSERT_EQ(reference(d), want);
        expectSum(d, "ripple n=" + std::to_string(n));
    }
}

TEST_F(ReverseAdd, EveryTaskBodyGivesTheSameDigits)
{
    struct Body {
        const char* name;
        MP_TaskFunc task;
        bool packedForm;
    };
    const Body bodies[] = {
        {"AddReverse1", MP_Task_AddReverse1, false},
        {"AddReverse0", MP_Task_AddReverse0, false},
        {"AddReverse2", MP_Task_AddReverse2, false},
        {"AddReverse3", MP_Task_AddReverse3, false},
        {"AddReverse4", MP_Task_AddReverse4, false},
        {"AddReverse3Table_4Bit", MP_Task_AddReverse3Table_4Bit, true},
        {"AddReverse3_4Bit", MP_Task_AddReverse3_4Bit, true},
        {"AddReverse2_4Bit", MP_Task_AddReverse2_4Bit, true},
        {"AddReverse1_4Bit", MP_Task_AddReverse1_4Bit, true},
        {"AddReverse0_4Bit", MP_Task_AddReverse0_4Bit, true},
    };
    // Small n leaves most bands empty (packed bands end on multiples of 16); odd and even n take
    // the two mirror paths of the packed bodies.
    for (int n : {1, 37, 300, 4097, 6000, 8191}) {
        Digits d = randomDigits(n, 100u + static_cast<unsigned>(n));
        d[0] = 9;  // make a carry at the top likely
        d[static_cast<std::size_t>(n) - 1] = 9;
        const Digits want = reference(d);
        for (const Body& b : bodies) {
            const std::string what = std::string(b.name) + " n=" + std::to_string(n);
            if (b.packedForm) {
                const Digits p = pack(d);
                Digits r(p.size(), 0xEE);
                ASSERT_EQ(MP_MT_AddReverse4BitBands(b.task, p.data(), r.data(), n, packed.data()), want.back()) << what;
                ASSERT_EQ(unpack(r, want.size()), want) << what;
            } else {
                Digits r(want.size(), 0xEE);
                ASSERT_EQ(MP_MT_AddReverseBands(b.task, d.data(), r.data(), n, pair.data(), carry.data()), want.back())
                    << what;
                ASSERT_EQ(r, want) << what;
            }
        }
    }
}

TEST_F(ReverseAdd, RefusesMissingArraysAndReportsACancelledPass)
{
    const Digits d = randomDigits(5000, 3);
    Digits r(d.size() + 1, 0);
    EXPECT_EQ(MP_MT_AddReverse(d.data(), r.data(), 0, pair.data(), carry.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse(d.data(), r.data(), -5, pair.data(), carry.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse(nullptr, r.data(), 5, pair.data(), carry.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_AddReverse(d.data(), r.data(), 5, pair.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_AddReverse4Bit(d.data(), nullptr, 5, packed.data()), MP_ZEROPOINTER);

    // A cancel request drops the bands: the incomplete sum is not reported as a result.
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_MT_AddReverse(d.data(), r.data(), 5000, pair.data(), carry.data()), MP_CANCELLED);
    const Digits p = pack(d);
    Digits pr(p.size(), 0);
    EXPECT_EQ(MP_MT_AddReverse4Bit(p.data(), pr.data(), 5000, packed.data()), MP_CANCELLED);
}
