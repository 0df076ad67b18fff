/*
 * Runs small kernels through MP_RunOperator and compares the stored 16-bit pictures with an
 * expectation built one pixel at a time. makePicture gives repeatable input, Effect computes a
 * position-dependent result span by span, and reference repeats the same formula through the
 * engine's per-pixel layer and geometry functions, so the two sides share the formula but not the
 * span handling. The run has to come before reference, because it prepares the geometry in the
 * record that reference then reads. The fixture holds the thread count and the span counters that
 * show which task, full or reduced, was taken. Later tests bring their own kernels for neighbour
 * access, wider pixels, refusals, cancelling and progress.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Avx2.h"
#include "MP_OperatorTail.h"
#include "MP_Settings.h"

namespace {

constexpr int kLayerRow = 1;
constexpr int kGeometryRow = 2;
// One step of a 16-bit value on the unit scale, 1 / 65535; store goes the other way and truncates.
constexpr float kUnit = 1.5259022e-5f;

// A table row with the given layer and geometry rows (the tail reads nothing else from it).
MP_KernelEntry operatorRow(int layerRow, int geometryRow)
{
    // The row numbers are set afterwards through a cast because the fields are signed char; -1
    // stands for an operator without that control.
    MP_KernelEntry row{.name = "MP_calcPixelTailTest"};
    row.layerRow = static_cast<signed char>(layerRow);
    row.geometryRow = static_cast<signed char>(geometryRow);
    return row;
}

using Picture = std::vector<std::uint16_t>;

// The fixed start value makes two calls with the same sizes return the same picture. stride is the
// number of 16-bit values per pixel, not bytes: 3 goes with 6 bytes per pixel, 4 with 8.
Picture makePicture(int w, int h, int stride = 3)
{
    Picture p(std::size_t(w) * h * stride);
    std::uint32_t v = 12345;
    for (auto& x : p) {
        v = v * 1103515245u + 12345u;
        // The upper half is taken because the low bits of such a generator repeat after very few
        // steps.
        x = static_cast<std::uint16_t>(v >> 16);
    }
    return p;
}

// A per-pixel effect that depends on position and source and leaves the unit range on both sides.
float3 effectOf(float3 o, int x, int y, int w, int h)
{
    // Red can go above the range (a source of 1 at x = 1099 of 1100 gives about 1.5), blue can
    // leave it at both ends (a source of 0 at y = 36 of 37 gives about -0.19), and green stays
    // inside. Since x and y are picture coordinates, a span that starts at the wrong place shows
    // up as wrong red values.
    return float3{o.r * 0.5f + float(x) / float(w), 1.0f - o.g, o.b * 1.3f - 0.2f * float(y) / float(h)};
}

// The counters are held by pointer so that copies of the functor still count into the fixture, and
// they are atomic because spans of different bands can run at the same time.
struct Effect {
    std::atomic<int>* fullSpans = nullptr;
    std::atomic<int>* reducedSpans = nullptr;
    void operator()(const MP_OperatorSpan& s) const
    {
        (s.full ? fullSpans : reducedSpans)->fetch_add(1);
        // s.o and s.e are indexed from the start of the span, while the effect needs the picture
        // column, hence s.x0 + i.
        for (int i = 0; i < s.count(); ++i) {
            const float3 o{s.o[3 * i], s.o[3 * i + 1], s.o[3 * i + 2]};
            const float3 e = effectOf(o, s.x0 + i, s.y, s.width, s.height);
            s.e[3 * i] = e.r;
            s.e[3 * i + 1] = e.g;
            s.e[3 * i + 2] = e.b;
        }
    }
};

std::uint16_t store(float v)
{
    // Written as a negated comparison so that NaN ends here as 0 together with zero and negative
    // values; a plain v <= 0 would let NaN through to the integer cast, which is undefined for it.
    if (!(v > 0.0f)) return 0;
    if (v > 1.0f) return 65535;
    // Truncates and does not round: 0.25 gives 16383.75 and is stored as 16383.
    return static_cast<std::uint16_t>(v * 65535.0f);
}

// The expected picture, pixel by pixel from the engine's per-pixel functions. Geometry must have
// been prepared (by the run under test) with the same record.
Picture reference(const Picture& src, int w, int h, const MP_Params& params, bool full, bool geometry, int mode,
                  float opacity)
{
    // Without the full task the result is the bare effect. With it, the order matters: the layer
    // blend comes first, and the geometry weight then mixes that blend with the source.
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            const float3 o{src[i] * kUnit, src[i + 1] * kUnit, src[i + 2] * kUnit};
            const float3 e = effectOf(o, x, y, w, h);
            float3 r;
            if (!full) {
                r = e;
            } else {
                const float g = geometry ? MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, &params) : 1.0f;
                if (g <= 0.0f) {
                    // A weight of 0 copies the integers directly, since a trip through float and
                    // the truncating store could come back one lower.
                    for (int c = 0; c < 3; ++c) out[i + c] = src[i + c];
                    continue;
                }
                r = MP_calcLayerMethodOpacity(mode, o, e, opacity);
                // Only a weight between 0 and 1 needs the mix; at 1 the layer result stands as it
                // is.
                if (g < 1.0f) r = MP_calcGeometryMethodBlend(o, r, g);
            }
            out[i] = store(r.r);
            out[i + 1] = store(r.g);
            out[i + 2] = store(r.b);
        }
    return out;
}

// Writes the sets one after another, eight floats each, so set k starts at float 8 * k. The first
// float is the direction: 1 adds, 2 subtracts, 0 means no set. Floats behind the last given set
// keep what the record held, which is zero for the callers here.
void putGeometry(MP_Params& p, std::initializer_list<std::array<float, 8>> sets)
{
    int k = 0;
    for (const auto& s : sets) std::copy(s.begin(), s.end(), &p.p[kGeometryRow][8 * k++]);
}

// Allows a difference of one, because truncation turns the smallest float difference into a whole
// step. Where a picture has to match exactly, the tests compare it directly instead.
void expectSame(const Picture& got, const Picture& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size());
    long bad = 0;
    // bad grows only for values that are off by more than one; the first three are reported singly
    // and the rest only counted, so a broken picture does not flood the log.
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::abs(int(got[i]) - int(want[i])) > 1 && ++bad <= 3)
            ADD_FAILURE() << what << ": value " << i << " (pixel " << i / 3 << ") is " << got[i] << ", expected "
                          << want[i];
    EXPECT_EQ(bad, 0) << what;
}

// The thread count is a global setting, so it is saved before each test and put back after it. The
// counters start at zero in each test because the framework builds a new fixture object for it.
class OperatorTail : public testing::Test {
protected:
    void SetUp() override
    {
        savedThreads = MP_UI_GetIdealThreadCount();
        MP_UI_SetIdealThreadCount(3);  // uneven bands
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(savedThreads); }
    int savedThreads = 1;
    std::atomic<int> fullSpans{0}, reducedSpans{0};
    Effect effect() { return Effect{&fullSpans, &reducedSpans}; }
};

}  // namespace

TEST_F(OperatorTail, ChoosesFullOrReducedTaskAndWritesEveryPixel)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float mode, opacity;
        float geometryDirection;  // of one set in the geometry row; 0 = none
        int layerRow, geometryRow;
        // The expected choice: true means only fullSpans may move, false only reducedSpans.
        bool full;
    };
    // The reduced task needs normal mode, an opacity that does not count as below 100 % and no
    // geometry set. Direction 3 draws no shape but still selects the full task. With a row number
    // of -1 the values left in the record are ignored, so mode 13 at 60 % stays reduced without a
    // layer row.
    const Case cases[] = {
        {"normal at 100 %", 0, 100, 0, kLayerRow, kGeometryRow, false},
        {"mode 0.9 counts as 0", 0.9f, 100, 0, kLayerRow, kGeometryRow, false},
        {"negative mode", -2, 100, 0, kLayerRow, kGeometryRow, false},
        {"NaN opacity does not count", 0, nan, 0, kLayerRow, kGeometryRow, false},
        {"mode 1", 1, 100, 0, kLayerRow, kGeometryRow, true},
        {"mode 31", 31, 100, 0, kLayerRow, kGeometryRow, true},
        {"mode 13 at 60 %", 13, 60, 0, kLayerRow, kGeometryRow, true},
        {"opacity 99.5 %", 0, 99.5f, 0, kLayerRow, kGeometryRow, true},
        {"additive set", 0, 100, 1, kLayerRow, kGeometryRow, true},
        {"subtractive set", 0, 100, 2, kLayerRow, kGeometryRow, true},
        {"set of another direction", 0, 100, 3, kLayerRow, kGeometryRow, true},
        {"geometry with a layer blend", 28, 70, 1, kLayerRow, kGeometryRow, true},
        {"no layer control", 13, 60, 0, -1, kGeometryRow, false},
        {"no geometry control", 0, 100, 1, kLayerRow, -1, false},
    };
    const int w = 1100, h = 37;  // three spans per row, the last one partial
    const Picture src = makePicture(w, h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params params{};
        params.p[kLayerRow][0] = c.mode;
        params.p[kLayerRow][1] = c.opacity;
        if (c.geometryDirection != 0)
            putGeometry(params, {{c.geometryDirection, 0.3f, 0.4f, 0.5f, 0.3f, 0.9f, 0.4f, 0.5f}});
        // Both counters are shared by all cases and must start again from zero for each.
        fullSpans = reducedSpans = 0;
        // The fill value makes a pixel that was never written stand out in the comparison.
        Picture dst(src.size(), 0xBEEF);
        ASSERT_EQ(MP_RunOperator(operatorRow(c.layerRow, c.geometryRow), w, h, src.data(), dst.data(), 6, 6, &params,
                                 effect()),
                  MP_SUCCESS);
        // Spans that the selection leaves out entirely are not computed at all.
        const int spans = 3 * h;
        // Only directions 1 and 2 have a shape that can leave spans out, so their count lies
        // between 1 and 3 * 37 = 111. Direction 3 skips nothing and must reach all 111.
        const bool shapes = c.geometryRow >= 0 && (c.geometryDirection == 1 || c.geometryDirection == 2);
        EXPECT_EQ(reducedSpans.load(), c.full ? 0 : spans);
        if (c.full && shapes) {
            EXPECT_GT(fullSpans.load(), 0);
            EXPECT_LE(fullSpans.load(), spans);
        } else {
            EXPECT_EQ(fullSpans.load(), c.full ? spans : 0);
        }

        // Mode and opacity come from the engine's own reader, so 0.9, -2 and NaN reach the
        // reference as the values they count as. geometry_needed is read only now, after the run
        // has set it.
        const MP_OperatorLayer layer = MP_readLayerRow(&params, c.layerRow);
        const bool geometry = c.geometryRow >= 0 && params.geometry_needed != 0;
        expectSame(dst, reference(src, w, h, params, c.full, geometry, layer.mode, layer.opacity), "out of place");
    }
}

TEST_F(OperatorTail, FullTaskInPlaceMatchesTheReferenceForEveryMode)
{
    // 133 pixels are 16 groups of eight and a rest of 5, so both the group loop and the rest are
    // used in each row.
    const int w = 133, h = 40;  // rows of whole eight-pixel groups and a rest
    const Picture src = makePicture(w, h);
    // Both store paths: eight-wide vectors (where the processor has them) must give the very same
    // pictures as the narrow path.
    struct RestoreVectors {
        // MP_setUseAvx2 returns the previous setting, which the destructor puts back even when an
        // ASSERT leaves the test early.
        bool previous = MP_setUseAvx2(true);
        ~RestoreVectors() { MP_setUseAvx2(previous); }
    } restore;
    // The bound is inclusive: the mode numbered MP_LAYER_MODE_COUNT is run as well.
    for (int mode = 0; mode <= MP_LAYER_MODE_COUNT; ++mode) {
        for (float opacity : {100.0f, 35.0f}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " opacity " << opacity);
            // Indexed by the flag: 0 holds the narrow path's picture, 1 the wide one's.
            Picture results[2];
            for (bool wide : {false, true}) {
                MP_setUseAvx2(wide);
                MP_Params params{};
                params.p[kLayerRow][0] = float(mode);
                params.p[kLayerRow][1] = opacity;
                // Two additive sets and one subtractive set, which the run must count as 3. Being
                // present, they force the full task even for mode 0 at 100 %.
                putGeometry(params, {{1, 0.35f, 0.3f, 0.6f, 0.5f, 1.0f, 0.45f, 0.4f},
                                     {1, 0.2f, 0.2f, 0.2f, 0.9f, 0.7f, 0.8f, 0.8f},
                                     {2, 0.1f, 0.15f, 0.5f, 0.1f, 0.8f, 0.45f, 0.4f}});
                Picture& pic = results[wide];
                // The run overwrites its input, so each pass starts from a fresh copy and the
                // reference keeps reading the untouched src.
                pic = src;
                ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, kGeometryRow), w, h, pic.data(), pic.data(), 6, 6,
                                         &params, effect()),
                          MP_SUCCESS);
                ASSERT_EQ(params.geometry_needed, 3);
                expectSame(pic, reference(src, w, h, params, true, true, mode, opacity * 0.01f), "in place");
                // Outside every shape the source stays exactly as it was.
                long kept = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, &params) <= 0.0f) {
                            const std::size_t i = (std::size_t(y) * w + x) * 3;
                            // Compared exactly, because expectSame would let a source value that
                            // came back one lower pass.
                            ASSERT_TRUE(pic[i] == src[i] && pic[i + 1] == src[i + 1] && pic[i + 2] == src[i + 2]);
                            ++kept;
                        }
                // More than a quarter of the picture, 1330 of 5320 pixels, has to lie outside the
                // shapes; otherwise the loop above could pass without having checked anything.
                EXPECT_GT(kept, long(w) * h / 4);
            }
            EXPECT_EQ(results[0], results[1]);
        }
    }
}

TEST_F(OperatorTail, ReducedTaskClampsTheEffect)
{
    const int w = 5, h = 1;
    const Picture src(std::size_t(w) * 3, 1000);
    // The six inputs repeat through the 15 values of the row. Expected are 0 for -0.5 and NaN,
    // 16383 for 0.25, and 65535 for both 1 and 1.5.
    const float values[] = {-0.5f, 0.0f, 0.25f, 1.0f, 1.5f, std::numeric_limits<float>::quiet_NaN()};
    Picture dst(src.size(), 7);
    MP_Params params{};
    // Mode 0 at 100 % without a geometry set selects the reduced task; an opacity left at 0 would
    // select the full one.
    params.p[kLayerRow][1] = 100;
    ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, kGeometryRow), w, h, src.data(), dst.data(), 6, 6, &params,
                             [&](const MP_OperatorSpan& s) {
                                 for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = values[i % 6];
                             }),
              MP_SUCCESS);
    const std::uint16_t want[] = {0, 0, 16383, 65535, 65535, 0};
    for (std::size_t i = 0; i < dst.size(); ++i) EXPECT_EQ(dst[i], want[i % 6]) << i;
}

TEST_F(OperatorTail, NeighbourReadingKernelsWorkInPlaceAndOnOverlappingBuffers)
{
    const int w = 600, h = 70;
    const Picture src = makePicture(w, h);
    // Mean of the pixel and its four neighbours (clipped at the edges), red channel to all three.
    auto blur = [](const MP_OperatorSpan& s) {
        // Reads through s.pixel with picture coordinates, so the kernel can reach rows above and
        // below that another band may already have written. That is what makes an in-place run
        // depend on readsNeighbours.
        for (int x = s.x0; x < s.x1; ++x) {
            float sum = 0;
            int n = 0;
            constexpr int offsets[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& [dx, dy] : offsets) {
                const int xx = x + dx, yy = s.y + dy;
                // Skipped neighbours are not counted either, so a corner divides by 3, an edge
                // pixel by 4 and an inner pixel by 5.
                if (xx < 0 || yy < 0 || xx >= s.width || yy >= s.height) continue;
                sum += s.pixel(xx, yy)[0] * kUnit;
                ++n;
            }
            for (int c = 0; c < 3; ++c) s.e[3 * (x - s.x0) + c] = sum / float(n);
        }
    };
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    // Mode 0 takes the reduced task and mode 9 the full one, so both are tried with neighbour
    // access.
    for (float mode : {0.0f, 9.0f}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        MP_Params params{};
        params.p[kLayerRow][0] = mode;
        params.p[kLayerRow][1] = 100;
        // Each run gets its own copy, since a run writes into the record it is given.
        MP_Params p1 = params, p2 = params, p3 = params;
        Picture separate(src.size());
        ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, kGeometryRow), w, h, src.data(), separate.data(), 6, 6, &p1,
                                 blur, options),
                  MP_SUCCESS);
        Picture same = src;
        ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, kGeometryRow), w, h, same.data(), same.data(), 6, 6, &p2, blur,
                                 options),
                  MP_SUCCESS);
        EXPECT_EQ(same, separate);
        // Destination one row below the source in one block: the frame copies the source itself.
        Picture block(src.size() + std::size_t(w) * 3);
        std::copy(src.begin(), src.end(), block.begin());
        // Called without options on purpose: the overlap alone has to be enough for a correct
        // result.
        ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, kGeometryRow), w, h, block.data(),
                                 block.data() + std::size_t(w) * 3, 6, 6, &p3, blur),
                  MP_SUCCESS);
        EXPECT_TRUE(std::equal(separate.begin(), separate.end(), block.begin() + std::ptrdiff_t(w) * 3));
    }
}

TEST_F(OperatorTail, AdjacentRowKernelsInPlaceKeepTheRowsAroundEveryBand)
{
    // Vertical 3-tap mean through s.rows and a horizontal one across span ends: in place the frame
    // keeps the rows each band still needs instead of copying the picture. Heights give one row,
    // bands of one row, and several batches; thread counts uneven band splits.
    auto smooth = [](const MP_OperatorSpan& s) {
        for (int x = s.x0; x < s.x1; ++x) {
            // Columns are clamped here by the kernel, so at x = 0 the left neighbour is the pixel
            // itself. Rows are not: adjacent(-1, x) and adjacent(1, x) are also called on the
            // first and last row, and with height 1 on both at once.
            const int left = x > 0 ? x - 1 : x, right = x + 1 < s.width ? x + 1 : x;
            // The five readings use different channels, so a mixed-up channel or row changes the
            // sum; the factor 0.2 below makes it their mean.
            const float v = s.adjacent(-1, x)[0] + s.adjacent(1, x)[1] + s.adjacent(0, left)[2] +
                            s.adjacent(0, right)[0] + s.adjacent(0, x)[1];
            for (int c = 0; c < 3; ++c) s.e[3 * (x - s.x0) + c] = v * kUnit * 0.2f;
        }
    };
    MP_OperatorOptions options;
    // A narrower promise than readsNeighbours: the kernel looks at most one row up and one row
    // down.
    options.readsAdjacentRows = true;
    for (const int threads : {1, 3, 8})
        for (const int h : {1, 2, 7, 700}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, height " << h);
            MP_UI_SetIdealThreadCount(threads);
            const int w = 530;  // two spans per row
            const Picture src = makePicture(w, h);
            MP_Params p1{};
            p1.p[kLayerRow][1] = 100;
            // Copied before the first run, so both runs start from the same record.
            MP_Params p2 = p1;
            Picture separate(src.size()), same = src;
            ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, -1), w, h, src.data(), separate.data(), 6, 6, &p1, smooth,
                                     options),
                      MP_SUCCESS);
            ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, -1), w, h, same.data(), same.data(), 6, 6, &p2, smooth,
                                     options),
                      MP_SUCCESS);
            EXPECT_EQ(same, separate);
            // Rules out that both runs agree merely because neither changed the picture.
            EXPECT_NE(separate, src);
        }
}

TEST_F(OperatorTail, WiderPixelsKeepTheirFourthValue)
{
    const int w = 40, h = 9;
    // Four values per pixel, matching the 8 bytes per pixel passed to the run below.
    const Picture src = makePicture(w, h, 4);
    Picture dst(src.size(), 0x1234);
    MP_Params params{};
    params.p[kLayerRow][0] = 3;
    params.p[kLayerRow][1] = 80;
    auto invert = [](const MP_OperatorSpan& s) {
        // The span buffers stay packed at three values per pixel even when the picture has four,
        // so the kernel needs no stride.
        for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = 1.0f - s.o[i];
    };
    ASSERT_EQ(MP_RunOperator(operatorRow(kLayerRow, kGeometryRow), w, h, src.data(), dst.data(), 8, 8, &params, invert),
              MP_SUCCESS);
    for (std::size_t p = 0; p < std::size_t(w) * h; ++p) {
        // The fourth value must be the one the destination already held; it is not taken from the
        // source.
        EXPECT_EQ(dst[4 * p + 3], 0x1234);
        const float3 o{src[4 * p] * kUnit, src[4 * p + 1] * kUnit, src[4 * p + 2] * kUnit};
        const float3 l = MP_calcLayerMethodOpacity(3, o, {1 - o.r, 1 - o.g, 1 - o.b}, 80.0f * 0.01f);
        EXPECT_EQ(dst[4 * p], store(l.r));
        EXPECT_EQ(dst[4 * p + 2], store(l.b));
    }
}

TEST_F(OperatorTail, RefusesBadArgumentsWithoutWriting)
{
    const Picture src = makePicture(4, 4);
    Picture dst(src.size(), 9);
    MP_Params params{};
    // Makes the test fail if the kernel is reached at all, so the arguments have to be refused
    // before any span runs.
    auto none = [](const MP_OperatorSpan&) { FAIL() << "kernel called"; };
    EXPECT_EQ(MP_RunOperator(operatorRow(-1, -1), 4, 4, nullptr, dst.data(), 6, 6, &params, none), MP_ZEROPOINTER);
    EXPECT_EQ(MP_RunOperator(operatorRow(-1, -1), 4, 4, src.data(), nullptr, 6, 6, &params, none), MP_ZEROPOINTER);
    EXPECT_EQ(MP_RunOperator(operatorRow(-1, -1), 4, 4, src.data(), dst.data(), 6, 6, nullptr, none), MP_ZEROPOINTER);
    EXPECT_EQ(MP_RunOperator(operatorRow(-1, -1), 0, 4, src.data(), dst.data(), 6, 6, &params, none), MP_NORESOLUTION);
    EXPECT_EQ(MP_RunOperator(operatorRow(-1, -1), 4, -1, src.data(), dst.data(), 6, 6, &params, none), MP_NORESOLUTION);
    // 2 bytes cannot hold three 16-bit values, and the 7 in the next call would split one.
    EXPECT_EQ(MP_RunOperator(operatorRow(-1, -1), 4, 4, src.data(), dst.data(), 2, 6, &params, none), MP_NORESOLUTION);
    EXPECT_EQ(MP_RunOperator(operatorRow(-1, -1), 4, 4, src.data(), dst.data(), 6, 7, &params, none), MP_NORESOLUTION);
    EXPECT_EQ(dst, Picture(src.size(), 9));
}

TEST_F(OperatorTail, CancelledRunReportsCancelledAndWritesNothing)
{
    const Picture src = makePicture(40, 300);
    Picture dst(src.size(), 9);
    MP_Params params{};
    // Set before the run starts, so the run must see it before it stores a value.
    MP_UI_SetIsCalculatingCancelRequest(1);
    const int status = MP_RunOperator(operatorRow(kLayerRow, -1), 40, 300, src.data(), dst.data(), 6, 6, &params,
                                      [](const MP_OperatorSpan& s) { std::fill(s.e, s.e + 3 * s.count(), 0.5f); });
    // Cleared before the checks, because the request would otherwise stay on and cancel the runs
    // of later tests.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(status, MP_CANCELLED);
    EXPECT_EQ(dst, Picture(src.size(), 9));
}

TEST_F(OperatorTail, ReportsProgressUnlessAskedNotTo)
{
    const int w = 50, h = 300;
    const Picture src = makePicture(w, h);
    Picture dst(src.size());
    MP_Params params{};
    params.p[kLayerRow][1] = 100;
    auto copy = [](const MP_OperatorSpan& s) { std::copy(s.o, s.o + 3 * s.count(), s.e); };
    // With a start of 0 and a share of 1, a run that reports its progress must end at exactly the
    // full value of 1.
    _category = -1;
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
    MP_OperatorOptions quiet;
    quiet.reportProgress = false;
    MP_UI_ResetGlobalCalculationProgress();
    // The quiet run comes first, straight after the reset, so the exact comparison with 0 shows
    // that it added nothing.
    MP_RunOperator(operatorRow(kLayerRow, -1), w, h, src.data(), dst.data(), 6, 6, &params, copy, quiet);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
    MP_RunOperator(operatorRow(kLayerRow, -1), w, h, src.data(), dst.data(), 6, 6, &params, copy);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    // These are globals, so the progress and its share are set back to zero for the tests that
    // follow.
    MP_UI_ResetGlobalCalculationProgress();
    _progressdelta = 0.0f;
}
