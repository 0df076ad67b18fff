#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "KernelRecords.h"
#include "MP_Geometry.h"
#include "MP_KirlianStreaks.h"
#include "MP_Params.h"
#include "MP_RisingStreaks.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// A hand-made task image: neutral gradient data (no contrast, no slope) with seeds placed by the
// test, a zero swirl field, a white picture and a white flame.
struct Field {
    int width, height;  // task columns, task rows
    std::vector<unsigned short> gradient;
    std::vector<float> swirl;
    std::vector<unsigned short> image;
    std::vector<std::uint64_t> glow;
    MP_RisingStreaks pass;

    Field(int w, int h, float g0, float lambda, bool fire)
        : width(w), height(h), gradient(3 * w * h, 32767), swirl(4 * w * h, 0.0f), image(3 * w * h, 65535),
          glow((fire ? 3 : 1) * w * h, 0)
    {
        pass.width = w;
        pass.height = h;
        pass.g0 = g0;
        pass.lambda = lambda;
        pass.gradient = gradient.data();
        pass.glow = glow.data();
        pass.field = swirl.data();
        pass.image = image.data();
        pass.flame[0] = pass.flame[1] = pass.flame[2] = 1.0f;
        pass.scale = 0.05f;
    }
    void seed(int column, int row, unsigned short contrast)
    {
        gradient[3 * (static_cast<std::size_t>(row) * width + column) + 1] = contrast;
    }
    void seedEverywhere(unsigned short contrast)
    {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) seed(c, r, contrast);
    }
    // One task, or `tasks` tasks with interleaved seed columns, over all rows.
    void run(MP_TaskFunc task, int tasks = 1)
    {
        for (int k = 0; k < tasks; ++k) {
            TaskFuncParams t = MP_PassRecord(pass);
            t.y_start = 0;
            t.y_end = height;
            t.x_start = k;
            t.x_end = tasks;
            task(t);
        }
    }
    double at(int column, int row, int channel = 0) const
    {
        const int n = static_cast<int>(glow.size()) / (width * height);
        return static_cast<double>(glow[n * (static_cast<std::size_t>(row) * width + column) + channel]) /
               MP_STREAK_GLOW_ONE;
    }
    double total() const
    {
        double s = 0;
        for (const std::uint64_t v : glow) s += static_cast<double>(v) / MP_STREAK_GLOW_ONE;
        return s;
    }
};

// The length of a streak from its definition, in double precision.
double lengthOf(unsigned short contrast, double epsilon, int width, int height, double opacity)
{
    return (std::fabs(contrast / 65535.0 - 0.5) * 2.0 - epsilon) * std::sqrt(std::sqrt(double(width) * height)) *
           height * opacity;
}

TEST(RisingStreaks, StepLimitCountsTheDecayToTheThresholdAndAtMostTheHeight)
{
    struct Case {
        float g0, lambda;
        int height, m;
    } cases[] = {
        {0.00005f, 0.99f, 100, 0},  // below the threshold: no streak at all
        {0.001f, 0.5f, 100, 4},     // 0.0005, 0.00025, 0.000125, 0.0000625
        {0.0002f, 0.6f, 100, 2},    // 0.00012, 0.000072
        {0.01f, 1.0f, 37, 37},      // no decay: the full height
        {0.02f, 0.999f, 12, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(MP_risingStepLimit(c.g0, c.lambda, c.height), c.m) << c.g0 << " " << c.lambda;
}

TEST(RisingStreaks, SmokeRisesFromItsSeedDepositingMoreAsItAges)
{
    // One seed on a still field: the streak moves up (to smaller columns) along its row, deposits
    // nothing at the seed and age * weight at every later step.
    Field f(16, 4, 0.01f, 0.5f, false);
    const unsigned short contrast = 65535;
    f.seed(14, 2, contrast);
    f.run(MP_Task_calcPixelSmokeStreaks);
    const int m = MP_risingStepLimit(0.01f, 0.5f, 4);
    const double len = std::min<double>(m, lengthOf(contrast, 0.001, 16, 4, 1.0));
    ASSERT_GT(len, 3.0);
    double expected = 0;
    for (int k = 0; k < static_cast<int>(len); ++k) expected += k / len * 0.01 * std::pow(0.5, k);
    EXPECT_NEAR(f.total(), expected, 1e-6 * expected);
    EXPECT_EQ(f.at(14, 2), 0.0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 16; ++c)
            if (r != 2 || c > 14) EXPECT_EQ(f.at(c, r), 0.0) << c << ", " << r;
    EXPECT_GT(f.at(13, 2), 0.0);
}

TEST(RisingStreaks, SmokeSeedsEverySecondRowAndColumnAndFireEveryPixel)
{
    // Two-step smoke streaks leave their one deposit a column above the seed; one-step fire
    // streaks leave theirs on the seed. The split of the seed columns over tasks changes nothing.
    for (const int tasks : {1, 2, 3}) {
        SCOPED_TRACE(tasks);
        Field smoke(9, 6, 0.0003f, 0.5f, false);  // m = 2
        smoke.seedEverywhere(65535);
        smoke.run(MP_Task_calcPixelSmokeStreaks, tasks);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 9; ++c) {
                const bool below = r % 2 == 0 && c % 2 == 1 && c + 1 < 9;
                EXPECT_NEAR(smoke.at(c, r), below ? 0.5 * 0.0003 * 0.5 : 0.0, 1e-9) << c << ", " << r;
            }
        Field fire(9, 6, 0.00015f, 0.5f, true);  // m = 1
        fire.seedEverywhere(0);
        for (std::size_t i = 0; i < fire.image.size(); ++i) fire.image[i] = static_cast<unsigned short>(1000 * i);
        fire.run(MP_Task_calcPixelFireStreaks, tasks);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 9; ++c)
                for (int k = 0; k < 3; ++k) {
                    const double colour = fire.image[3 * (r * 9 + c) + k] / 65535.0;
                    EXPECT_NEAR(fire.at(c, r, k), colour * 0.00015, 1e-9) << c << ", " << r;
                }
    }
}

TEST(RisingStreaks, NeutralSeedsStartNothing)
{
    for (const unsigned short contrast : {32767, 32768}) {
        Field smoke(8, 8, 0.01f, 0.99f, false);
        smoke.seedEverywhere(contrast);
        smoke.run(MP_Task_calcPixelSmokeStreaks);
        EXPECT_EQ(smoke.total(), 0.0) << contrast;
        Field fire(8, 8, 0.01f, 0.99f, true);
        fire.seedEverywhere(contrast);
        fire.run(MP_Task_calcPixelFireStreaks);
        EXPECT_EQ(fire.total(), 0.0) << contrast;
    }
}

TEST(RisingStreaks, AFireStreakStopsWhereItLeavesThePicture)
{
    // A long streak from column 1 rising at 0.8 pixels a step: deposits in columns 1 and 0, then out.
    // On the fixed-point and on the float walk alike; sideways out of the last row the same.
    for (const bool fixedPoint : {true, false}) {
        SCOPED_TRACE(fixedPoint);
        Field up(8, 3, 0.01f, 0.9f, true);
        up.pass.fixedPoint = fixedPoint;
        up.seed(1, 1, 65535);
        up.run(MP_Task_calcPixelFireStreaks);
        EXPECT_NEAR(up.at(1, 1), 0.01, 1e-7);
        EXPECT_NEAR(up.at(0, 0) + up.at(0, 1), 0.01 * 0.9, 1e-7);  // the float walk may drift to row 0
        EXPECT_NEAR(up.total(), 3 * 0.01 * 1.9, 1e-6);

        Field side(40, 3, 0.01f, 0.9f, true);
        side.pass.fixedPoint = fixedPoint;
        side.pass.wind = 1.5f;  // 1.5 rows a step: out below the last row after the second step
        side.seed(39, 1, 65535);
        side.run(MP_Task_calcPixelFireStreaks);
        EXPECT_NEAR(side.total(), 3 * 0.01 * 1.9, 1e-6);
        EXPECT_NEAR(side.at(38, 2), 0.01 * 0.9, 1e-7);
    }
}

TEST(RisingStreaks, ShapeOpacityShortensOrSuppressesASeedsStreak)
{
    // A disc of shape row 9 over the picture (task rows are picture columns): each seed alone, its
    // total from the length (2 |g - 0.5| - 0.005) u Ht v of its own opacity v.
    constexpr int Wt = 64, Ht = 40;
    auto params = KernelRecords::CpuRecord();
    const float disc[8] = {1.0f, 0.3f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(disc, disc + 8, params->p[9]);
    ASSERT_EQ(MP_calcPrepareGeometry(Ht, Wt, 9, params.get()), 0);
    ASSERT_GT(params->geometry_needed, 0);
    struct Seed {
        int column, row;
        float opacity;
    };
    std::vector<Seed> zero, full, partial;
    for (int row = 0; row < Ht; ++row)
        for (int column = 30; column < Wt; ++column) {
            const float v = MP_calcGeometryMethodOpacity(row, column, Ht, Wt, 9, params.get());
            (v <= 0.0f ? zero : v >= 1.0f ? full : partial).push_back({column, row, v});
        }
    ASSERT_FALSE(zero.empty());
    ASSERT_FALSE(full.empty());
    ASSERT_FALSE(partial.empty());
    const unsigned short contrast = 35238;  // a length of about 20 steps at full opacity
    const float g0 = 0.01f, lambda = 0.995f;
    const int m = MP_risingStepLimit(g0, lambda, Ht);
    const auto totalOf = [&](const Seed& s) {
        Field f(Wt, Ht, g0, lambda, true);
        f.pass.geometry = true;
        f.pass.params = params.get();
        f.seed(s.column, s.row, contrast);
        f.run(MP_Task_calcPixelFireStreaks);
        return f.total() / 3;
    };
    const auto expected = [&](const Seed& s) {
        const double len = lengthOf(contrast, 0.005, Wt, Ht, s.opacity);
        const int n = len < 1 ? 0 : static_cast<int>(std::min<double>(m, len));
        return g0 * (1 - std::pow(lambda, n)) / (1 - lambda);
    };
    for (const Seed& s : {zero.front(), full.front(), full.back(), partial.front(), partial[partial.size() / 2]}) {
        SCOPED_TRACE(testing::Message() << s.column << ", " << s.row << " at " << s.opacity);
        EXPECT_NEAR(totalOf(s), expected(s), 1e-6);
    }
    EXPECT_EQ(totalOf(zero.back()), 0.0);
    EXPECT_LT(expected(partial[partial.size() / 2]), expected(full.front()));
}

TEST(RisingStreaks, ConcurrentTasksLoseNoDepositAndSumAlike)
{
    // Streaks of every seed cross each other on a busy field; tasks on threads of their own give
    // the same layer as the tasks one after the other.
    const auto busy = [](bool fire) {
        auto f = std::make_unique<Field>(48, 40, 0.02f, 0.99f, fire);
        unsigned state = 7;
        for (std::size_t i = 0; i < f->gradient.size(); ++i) {
            state = state * 1103515245u + 12345u;
            const unsigned short v = static_cast<unsigned short>(state >> 16);
            f->gradient[i] = i % 3 == 1 ? v : static_cast<unsigned short>(32767 + (v % 2001) - 1000);
        }
        for (std::size_t i = 0; i < f->swirl.size(); ++i) f->swirl[i] = 0.01f * std::sin(0.37f * i);
        return f;
    };
    for (const bool fire : {false, true}) {
        SCOPED_TRACE(fire ? "fire" : "smoke");
        const MP_TaskFunc task = fire ? MP_Task_calcPixelFireStreaks : MP_Task_calcPixelSmokeStreaks;
        auto serial = busy(fire);
        serial->run(task);
        ASSERT_GT(serial->total(), 0.0);
        // Eight threads at once: on the same rows with interleaved seed columns, and on bands of 5
        // rows whose streaks wander past their private strips.
        for (const bool bands : {false, true}) {
            SCOPED_TRACE(bands ? "row bands" : "interleaved columns");
            auto parallel = busy(fire);
            std::vector<std::thread> threads;
            for (int k = 0; k < 8; ++k)
                threads.emplace_back([&, k] {
                    TaskFuncParams t = MP_PassRecord(parallel->pass);
                    t.y_start = bands ? 5 * k : 0;
                    t.y_end = bands ? 5 * k + 5 : parallel->height;
                    t.x_start = bands ? 0 : k;
                    t.x_end = bands ? 1 : 8;
                    task(t);
                });
            for (std::thread& t : threads) t.join();
            EXPECT_EQ(serial->glow, parallel->glow);
        }
    }
}

TEST(RisingStreaks, ThePassRunnersGiveTheTasksLayerOnAnyNumberOfThreads)
{
    // Streaks drift over many small tiles, across their corners and back; the pass runners hand
    // them on from tile to tile and give the layer of one task over the whole field, bit for bit.
    struct Case {
        const char* name;
        bool fire, fixedPoint;
        int tileColumns, tileRows;
        bool wideLanes = true;  // fire, fixed point: eight streaks a step where the processor can
        float g0 = 0.02f;
    };
    const auto field = [](const Case& c) {
        auto f = std::make_unique<Field>(90, 70, c.g0, 0.99f, c.fire);
        unsigned state = 11;
        const auto next = [&state] {
            state = state * 1103515245u + 12345u;
            return static_cast<unsigned short>(state >> 16);
        };
        for (std::size_t i = 0; i < f->gradient.size(); ++i)
            f->gradient[i] = i % 3 == 1 ? next() : static_cast<unsigned short>(32767 + next() % 601 - 300);
        for (unsigned short& v : f->image) v = next();
        for (std::size_t i = 0; i < f->swirl.size(); ++i) f->swirl[i] = 0.02f * std::sin(0.23f * i);
        f->pass.wind = 0.3f;
        f->pass.fixedPoint = c.fixedPoint;
        f->pass.tileColumns = c.tileColumns;
        f->pass.tileRows = c.tileRows;
        f->pass.wideLanes = c.wideLanes;
        return f;
    };
    const Case cases[] = {
        {"smoke, 8 x 8 tiles", false, true, 8, 8},
        {"smoke, 5 x 3 tiles", false, true, 5, 3},
        {"fire, fixed point, 8 x 8 tiles", true, true, 8, 8},
        {"fire, fixed point, 7 x 5 tiles", true, true, 7, 5},
        {"fire, fixed point, 7 x 5 tiles, one streak a step", true, true, 7, 5, false},
        {"fire, fixed point, deposits of 2^31 units and more", true, true, 8, 8, true, 3.0e9f},
        {"fire, float walk, 6 x 4 tiles", true, false, 6, 4},
        {"fire, one tile", true, true, 128, 128},
        {"fire, one tile, one streak a step", true, true, 128, 128, false},
    };
    const int threads = MP_UI_GetIdealThreadCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto serial = field(c);
        serial->run(c.fire ? MP_Task_calcPixelFireStreaks : MP_Task_calcPixelSmokeStreaks);
        ASSERT_GT(serial->total(), 0.0);
        for (const int n : {1, 3, 8}) {
            SCOPED_TRACE(n);
            MP_UI_SetIdealThreadCount(n);
            auto tiled = field(c);
            EXPECT_EQ(c.fire ? MP_runFireStreaks(tiled->pass) : MP_runSmokeStreaks(tiled->pass), MP_SUCCESS);
            EXPECT_EQ(tiled->glow, serial->glow);
        }
    }
    MP_UI_SetIdealThreadCount(threads);
}

}  // namespace
