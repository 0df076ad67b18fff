/*
 * Checks the main random generator, the indexed array generators and the position hash against
 * fixed numbers. A draw advances a 32-bit seed by multiplying and adding with wrap-around, then
 * returns 15 of its upper bits. The seeds are global, so the fixture saves them before a test and
 * writes them back afterwards, which also lets the load-state test hold whether it runs before or
 * after the others.
 */
#include <gtest/gtest.h>

#include "MP_Random.h"

namespace {

// Restores the generator state the other tests of the process expect.
class RandomNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedSeed = MP_UI_GetRandomSeed();
        for (int i = 0; i < MP_ARRAY_RANDOM_SEEDS; ++i) savedArray[i] = MP_UI_GetArrayRandomSeed(i);
    }
    void TearDown() override
    {
        MP_UI_SetRandomSeed(savedSeed);
        for (int i = 0; i < MP_ARRAY_RANDOM_SEEDS; ++i) MP_UI_SetArrayRandomSeed(i, savedArray[i]);
    }
    int savedSeed = 0;
    int savedArray[MP_ARRAY_RANDOM_SEEDS] = {};
};

TEST(RandomLoadState, SeedsStartAtTheirLoadValues)
{
    EXPECT_EQ(MP_UI_GetRandomSeed(), 2134756169);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(0), 0);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(1023), 0);
}

TEST_F(RandomNumbers, SequencesFollowTheGeneratorWithWrapAround)
{
    struct Case {
        int seed;
        int values[3];
        int seedAfter;
    };
    // Seed 1 steps to 1 * 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41. The second step
    // gives 3357800067, stored as -937167229; its upper half is 51235, and masking with 0x7FFF
    // leaves 18467. Without the mask or the 32-bit wrap the sequence would differ.
    const Case cases[] = {
        {1, {41, 18467, 6334}, 415139642},
        {2134756169, {20039, 32453, 1130}, -2073397598},
        {-1, {35, 29739, 3374}, -1926353040},
        {0, {38, 7719, 21238}, -755606699},
        {123456789, {13259, 26974, 13551}, -1259383266},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        MP_UI_SetRandomSeed(c.seed);
        for (int v : c.values) EXPECT_EQ(MP_rand(), v);
        EXPECT_EQ(MP_UI_GetRandomSeed(), c.seedAfter);

        // The array generators run the same sequence on their own seed.
        MP_UI_SetArrayRandomSeed(17, c.seed);
        for (int v : c.values) EXPECT_EQ(MP_ArrayRand(17), v);
        EXPECT_EQ(MP_UI_GetArrayRandomSeed(17), c.seedAfter);
    }
}

TEST_F(RandomNumbers, SeedOneGivesFortyOneAndTheDocumentedSeed)
{
    MP_UI_SetRandomSeed(1);
    EXPECT_EQ(MP_rand(), 41);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 2745024);
}

TEST_F(RandomNumbers, NewRandomSeedIsTheNextDrawnValue)
{
    MP_UI_SetRandomSeed(1);
    // The drawn value itself becomes the seed, replacing the full 32-bit state 2745024 that the
    // draw left behind. Seeds set this way therefore lie in 0..32767.
    MP_UI_SetNewRandomSeed();
    EXPECT_EQ(MP_UI_GetRandomSeed(), 41);
    MP_UI_SetNewRandomSeed();
    // 41 * 214013 + 2531011 = 11305544 -> (11305544 >> 16) & 0x7FFF = 172
    EXPECT_EQ(MP_UI_GetRandomSeed(), 172);
}

TEST_F(RandomNumbers, ArraySequencesAreIndependent)
{
    MP_UI_SetRandomSeed(5);
    MP_UI_SetArrayRandomSeed(0, 1);
    MP_UI_SetArrayRandomSeed(1, 1);
    MP_UI_SetArrayRandomSeed(1023, 1);

    EXPECT_EQ(MP_ArrayRand(0), 41);
    EXPECT_EQ(MP_ArrayRand(0), 18467);
    // Drawing from slot 0 neither moved slot 1 nor the main seed.
    EXPECT_EQ(MP_ArrayRand(1), 41);
    EXPECT_EQ(MP_ArrayRand(1023), 41);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 5);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(0), -937167229);

    // Indices outside 0..1023 draw nothing and change nothing.
    for (int i : {-1, 1024, 100000}) {
        SCOPED_TRACE(i);
        MP_UI_SetArrayRandomSeed(i, 99);
        EXPECT_EQ(MP_UI_GetArrayRandomSeed(i), 0);
        EXPECT_EQ(MP_ArrayRand(i), 0);
    }
    // Slot 1 goes on with its second value and slot 1023 still holds the state after one draw, so
    // the rejected indices were not wrapped or clamped onto a valid slot.
    EXPECT_EQ(MP_ArrayRand(1), 18467);
    EXPECT_EQ(MP_UI_GetArrayRandomSeed(1023), 2745024);
}

TEST_F(RandomNumbers, PositionHashMixesPositionAndSeedWithoutDrawing)
{
    struct Case {
        int x, y, seed, value;
    };
    const Case cases[] = {
        {0, 0, 2134756169, 8705}, {10, 20, 1, 18291},        {-5, 3, 7, 25103},
        {1000, -7, -123, 13469},  {2147483647, 5, 0, 24819},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " seed " << c.seed);
        // The hash depends on the current seed, so it is set for each row. The seed must read back
        // unchanged, otherwise hashing a position would shift the sequence of later draws.
        MP_UI_SetRandomSeed(c.seed);
        EXPECT_EQ(MP_randXY(c.x, c.y), c.value);
        EXPECT_EQ(MP_UI_GetRandomSeed(), c.seed);
    }
}

}  // namespace
