#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_Hatching.h"
#include "MP_Params.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "TestImages.h"

namespace {

using TestImages::Image16;

// The operator's defaults, layer normal at 100 %.
std::unique_ptr<MP_Params> defaults()
{
    auto p = KernelRecords::CpuRecord();
    p->p[0][0] = 0.495f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.28f;
    p->p[3][0] = 0.5f;
    p->p[4][1] = 100.0f;
    p->previewscalingfactor = 0.25f;
    return p;
}

// One stroke in the engine's stroke tables, pending.
void setStroke(int i, float x, float y, float strength, float half)
{
    MP_temp_table[i] = x;
    MP_temp2_table[i] = y;
    MP_temp3_table[i] = strength;
    MP_temp4_table[i] = half;
    MP_itemp_table[i] = MP_HATCHING_PENDING;
}

// The stroke drawn by hand from its definition: rows y0 .. min(y1, H - 1) - 1 at x = x0 + s (y - y0),
// taper 1.25 t rising, 1 - 5 (t - 0.8) falling, weights of 14 bits against the midpoint colour.
Image16 drawnByHand(Image16 picture, float x0, float ystart, float slant, float strength, float half)
{
    const int W = picture.width, H = picture.height;
    const double length = 2.0 * half;
    const int y0 = static_cast<int>(ystart), y1 = y0 + static_cast<int>(length);
    const int cx = std::clamp(static_cast<int>(slant * length * 0.5 + x0), 0, W - 1);
    const int cy = std::clamp(static_cast<int>(length * 0.5 + ystart), 0, H - 1);
    const TestImages::Pixel c = picture.pixel(cx, cy);
    for (int y = y0; y < std::min(y1, H - 1); ++y) {
        const double x = x0 + slant * (y - y0);
        const int xi = static_cast<int>(x);
        if (y < 0 || xi < 0 || xi >= W) continue;
        const double t = (y - y0) / length;
        const double taper = t < 0.8 ? 1.25 * t : 1.0 - 5.0 * (t - 0.8);
        const double D = (1.0 - (x - xi)) * strength * taper;
        const int w[2] = {static_cast<int>(D * 16383.0), static_cast<int>((1.0 - D) * strength * taper * 16383.0)};
        for (int k = 0; k < 2 && xi + k < W; ++k)
            for (int ch = 0; ch < 3; ++ch) {
                unsigned short& p = picture.at(xi + k, y, ch);
                p = static_cast<unsigned short>((p * (16384 - w[k]) + c[ch] * w[k]) >> 14);
            }
    }
    return picture;
}

// Picture whose colour differs from column to column and row to row, so a stroke shows where it ran.
Image16 ramp(int w, int h)
{
    return TestImages::Generated(w, h, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(1000 + 900 * x), static_cast<unsigned short>(50000 - 700 * y),
                                 static_cast<unsigned short>(20000 + 300 * (x + y))};
    });
}

// A pool that runs each task at once on the calling thread and keeps its row range and band count.
class RecordingPool final : public MP_TaskPool {
public:
    struct Task {
        int first, end, count;
    };
    RecordingPool() : m_previous(MP_RegisterTaskPool(this)) {}
    ~RecordingPool() override { MP_RegisterTaskPool(m_previous); }
    void AddTask(MP_TaskFunc task, TaskFuncParams params) override
    {
        tasks.push_back({params.y_start, params.y_end, params.task_count});
        task(params);
    }
    void WaitTasks() override {}
    std::vector<Task> tasks;

private:
    MP_TaskPool* m_previous;
};

}  // namespace

// Single strokes against the hand drawing: vertical and both slants, a stroke stopping one row above
// the last, one whose column leaves the picture and one starting above it.
TEST(Hatching, StrokesFollowTheirRowsSlantAndTaper)
{
    struct Case {
        const char* name;
        float x, y, slant, strength, half;
    };
    const Case cases[] = {
        {"vertical (Richtung 0.5)", 10.3f, 2.0f, 0.0f, 0.4f, 6.0f},
        {"Richtung 0: two columns left per row", 25.5f, 1.0f, -2.0f, 0.3f, 5.0f},
        {"Richtung 1: two columns right per row", 2.25f, 3.0f, 2.0f, 0.35f, 4.5f},
        {"reaches the last row: stops one above", 7.0f, 20.0f, 0.5f, 0.4f, 6.0f},
        {"starts left of the picture, drawn from where it enters", -3.5f, 0.0f, 2.0f, 0.4f, 5.0f},
        {"leaves the picture on the right, nothing drawn beyond", 24.0f, 0.0f, 2.0f, 0.4f, 5.0f},
        {"starts above the picture", 12.0f, -4.0f, 1.0f, 0.4f, 5.0f},
    };
    const Image16 source = ramp(30, 24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image16 got = source;
        setStroke(0, c.x, c.y, c.strength, c.half);
        MP_drawHatchingStrokes(got.data(), got.width, got.height, 3, c.slant, 1, -got.height, 2 * got.height);
        EXPECT_EQ(MP_itemp_table[0], 0);
        const Image16 want = drawnByHand(source, c.x, c.y, c.slant, c.strength, c.half);
        EXPECT_EQ(got.pixels, want.pixels);
        EXPECT_NE(got.pixels, source.pixels);
        for (int x = 0; x < got.width; ++x)
            for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(got.at(x, got.height - 1, ch), source.at(x, got.height - 1, ch));
    }
}

// A band draws only the strokes that lie wholly in its rows and leaves the others pending for the
// final task; a stroke already taken is not drawn twice.
TEST(Hatching, BandsTakeOnlyWholeStrokes)
{
    const Image16 source = ramp(30, 24);
    Image16 got = source;
    setStroke(0, 5.0f, 2.0f, 0.4f, 3.0f);   // rows 2 .. 8
    setStroke(1, 15.0f, 9.0f, 0.4f, 3.0f);  // rows 9 .. 15: crosses the band end 12
    MP_drawHatchingStrokes(got.data(), 30, 24, 3, 0.0f, 2, 0, 12);
    EXPECT_EQ(MP_itemp_table[0], 0);
    EXPECT_EQ(MP_itemp_table[1], MP_HATCHING_PENDING);
    EXPECT_EQ(got.pixels, drawnByHand(source, 5.0f, 2.0f, 0.0f, 0.4f, 3.0f).pixels);
    MP_drawHatchingStrokes(got.data(), 30, 24, 3, 0.0f, 2, -24, 48);
    EXPECT_EQ(MP_itemp_table[1], 0);
    const Image16 both =
        drawnByHand(drawnByHand(source, 5.0f, 2.0f, 0.0f, 0.4f, 3.0f), 15.0f, 9.0f, 0.0f, 0.4f, 3.0f);
    EXPECT_EQ(got.pixels, both.pixels);
}

// The number of strokes, seen through the generator: three draws per stroke from seed 305419896,
// (height + width) * 2.5 strokes at the lowest density and * 250 at the highest (two chunks here).
TEST(Hatching, DensityGivesTheStrokeCount)
{
    const Image16 source = ramp(200, 100);
    for (const auto& [density, strokes] : {std::pair{0.0f, 750}, std::pair{1.0f, 75000}}) {
        SCOPED_TRACE(density);
        auto p = defaults();
        p->p[0][0] = density;
        TestSupport::RunOutOfPlace(MP_calcPixelHatching, source, *p);
        std::uint32_t state = 305419896u;
        for (int i = 0; i < 3 * strokes; ++i) TestSupport::ReferenceRand(state);
        EXPECT_EQ(static_cast<std::uint32_t>(MP_UI_GetRandomSeed()), state);
    }
}

// Four band tasks over the picture's rows and one task over -height .. 2 height per chunk, at any
// thread count.
TEST(Hatching, FourBandsAndOneFinalTaskPerChunk)
{
    MP_UI_SetIdealThreadCount(8);
    const Image16 source = ramp(200, 100);
    auto p = defaults();
    p->p[0][0] = 1.0f;  // 75,000 strokes: two chunks
    Image16 out = source;
    RecordingPool pool;
    ASSERT_EQ(MP_calcPixelHatching(200, 100, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    std::vector<RecordingPool::Task> bands, finals;
    for (const RecordingPool::Task& t : pool.tasks) {
        if (t.count == 4) bands.push_back(t);
        if (t.first < 0) finals.push_back(t);
    }
    ASSERT_EQ(bands.size(), 8u);
    ASSERT_EQ(finals.size(), 2u);
    for (int chunk = 0; chunk < 2; ++chunk) {
        EXPECT_EQ(bands[4 * chunk].first, 0);
        for (int k = 1; k < 4; ++k) EXPECT_EQ(bands[4 * chunk + k].first, bands[4 * chunk + k - 1].end);
        EXPECT_EQ(bands[4 * chunk + 3].end, 100);
        EXPECT_EQ(finals[chunk].first, -100);
        EXPECT_EQ(finals[chunk].end, 200);
    }
}

// Intensität 0 leaves the picture exactly; the same settings give the same picture on every run and
// at every thread count; an out-of-place run draws into the destination only.
TEST(Hatching, IntensityZeroRepeatsAndThreadCounts)
{
    const Image16 source = TestImages::Noise(90, 70, 5);
    auto off = defaults();
    off->p[3][0] = 0.0f;
    EXPECT_EQ(TestSupport::RunInPlace(MP_calcPixelHatching, source, *off).pixels, source.pixels);

    auto p = defaults();
    p->p[0][0] = 0.8f;
    std::vector<Image16> runs;
    for (int threads : {1, 2, 4, 7, 1}) {
        MP_UI_SetIdealThreadCount(threads);
        runs.push_back(TestSupport::RunOutOfPlace(MP_calcPixelHatching, source, *p));  // also checks the source
    }
    EXPECT_NE(runs[0].pixels, source.pixels);
    for (const Image16& r : runs) EXPECT_EQ(r.pixels, runs[0].pixels);
}

// Without the untouched copy (the scratch buffer cannot grow) the driver fails before it draws.
TEST(Hatching, MissingCopyFailsWithTheDestinationUntouched)
{
    const Image16 source = ramp(40, 30);
    Image16 src = source, dst = TestImages::Filled(40, 30, {1, 2, 3});
    const Image16 before = dst;
    auto p = defaults();
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);  // a failed growth stays recorded
    EXPECT_EQ(MP_calcPixelHatching(40, 30, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    MP_ClearBuffer();
    EXPECT_EQ(dst.pixels, before.pixels);
    EXPECT_EQ(src.pixels, source.pixels);
}
