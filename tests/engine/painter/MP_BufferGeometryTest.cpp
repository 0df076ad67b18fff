/*
 * Checks the 16-bit buffer operations (quarter turns, flip, mirror, crop and resample) against
 * slow per-pixel references written out in the tests. Seeded noise goes through an operation, and
 * each destination value is then compared with the source position, or the bilinear mix, that it
 * should come from. Mismatches are counted and asserted once per case, so a broken operation gives
 * one failure instead of thousands. The last test passes invalid arguments and expects the
 * matching status code and an unchanged destination.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "MP_BufferGeometry.h"
#include "MP_Status.h"

namespace {

using Buffer = std::vector<unsigned short>;

// Samples are interleaved, row after row without padding. The fixed seed makes a failure
// repeatable, and widening to size_t first keeps the size from being computed in int.
Buffer randomBuffer(int width, int height, int channels, unsigned seed)
{
    std::mt19937 random(seed);
    Buffer b(std::size_t(width) * height * channels);
    for (unsigned short& v : b) v = static_cast<unsigned short>(random() & 0xFFFF);
    return b;
}

// width is that of the buffer being read, which after a quarter turn or a crop is not the
// source's. With width 3 and 3 channels, (1, 1) channel 2 is index (1 * 3 + 1) * 3 + 2 = 14.
// Nothing is range-checked.
unsigned short at(const Buffer& b, int width, int channels, int x, int y, int c)
{
    return b[(std::size_t(y) * width + x) * channels + c];
}

struct Shape {
    int width, height, channels;
};
// Odd sizes, one column, one row, and sizes past a tile of the quarter turns.
const Shape kShapes[] = {{3, 2, 1}, {3, 2, 3}, {1, 5, 1}, {7, 1, 3}, {70, 37, 1}, {45, 66, 3}};

// Each operation against a per-pixel reference: where destination (x, y) reads the source from.
TEST(MP_BufferGeometry, TurnsFlipsAndMirrorsMovePixelsAsTheReferenceSays)
{
    struct Case {
        const char* name;
        // A quarter turn makes a w x h picture h x w, so the destination must be indexed with the
        // sides exchanged.
        bool swapsSides;
        std::function<int(int, int, int, const unsigned short*, unsigned short*)> run;
        // Goes backwards, from a destination pixel to its source pixel, so that looping over the
        // destination checks every value in it exactly once.
        std::function<void(int w, int h, int x, int y, int* sx, int* sy)> from;
    };
    const Case cases[] = {
        {"right", true,
         [](int w, int h, int c, const unsigned short* s, unsigned short* d) {
             // Direction 1 turns clockwise: for a 3 x 2 source, destination (0, 0) reads source
             // (0, 1), the bottom left pixel.
             return MP_UI_TurnBuffer16(1, w, h, c, s, d);
         },
         [](int, int h, int x, int y, int* sx, int* sy) { *sx = y, *sy = h - 1 - x; }},
        {"left", true,
         [](int w, int h, int c, const unsigned short* s, unsigned short* d) {
             // Direction -1 turns the other way: for the same source, destination (0, 0) reads (2,
             // 0), the top right pixel.
             return MP_UI_TurnBuffer16(-1, w, h, c, s, d);
         },
         [](int w, int, int x, int y, int* sx, int* sy) { *sx = w - 1 - y, *sy = x; }},
        {"flip", false, MP_UI_FlipBuffer16,
         [](int, int h, int x, int y, int* sx, int* sy) { *sx = x, *sy = h - 1 - y; }},
        {"mirror", false, MP_UI_MirrorBuffer16,
         [](int w, int, int x, int y, int* sx, int* sy) { *sx = w - 1 - x, *sy = y; }},
    };
    for (const Case& k : cases) {
        for (const Shape& s : kShapes) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(s.width) + "x" + std::to_string(s.height) + "x" +
                         std::to_string(s.channels));
            const Buffer src = randomBuffer(s.width, s.height, s.channels, 7);
            // Prefilled with 1, so pixels the operation leaves out show up as mismatches against
            // the noise.
            Buffer dst(src.size(), 1);
            ASSERT_EQ(k.run(s.width, s.height, s.channels, src.data(), dst.data()), MP_SUCCESS);
            const int dw = k.swapsSides ? s.height : s.width;
            const int dh = k.swapsSides ? s.width : s.height;
            int wrong = 0;
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x) {
                    int sx = 0, sy = 0;
                    k.from(s.width, s.height, x, y, &sx, &sy);
                    for (int c = 0; c < s.channels; ++c)
                        wrong += at(dst, dw, s.channels, x, y, c) != at(src, s.width, s.channels, sx, sy, c);
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(MP_BufferGeometry, CropCopiesTheRectangleIntoASecondBufferOrInPlace)
{
    for (const bool inPlace : {false, true}) {
        for (const int channels : {1, 3}) {
            SCOPED_TRACE(std::string(inPlace ? "in place " : "copy ") + std::to_string(channels));
            // The rectangle ends at column 48 and row 32, inside the picture on all sides, so a
            // wrong offset or row length reads other noise instead of running into an edge.
            const int w = 50, h = 40, left = 7, top = 3, cw = 41, ch = 29;
            const Buffer src = randomBuffer(w, h, channels, 3);
            // The in-place run overwrites its input, so it works on a copy and src stays intact as
            // the reference.
            Buffer work = src;
            Buffer out(std::size_t(cw) * ch * channels, 1);
            // In place, the cropped rows are packed at the front of the source buffer. Row y
            // starts at pixel y * 41 but is read from (y + 3) * 50 + 7, always further on, so
            // copying from front to back does not destroy pixels still needed.
            unsigned short* dst = inPlace ? work.data() : out.data();
            ASSERT_EQ(MP_UI_CropBuffer16(w, h, channels, work.data(), left, top, cw, ch, dst), MP_SUCCESS);
            // Only the packed cw x ch pixels are compared; what remains behind them in the
            // in-place buffer is not checked.
            const Buffer result(dst, dst + out.size());
            int wrong = 0;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    for (int c = 0; c < channels; ++c)
                        wrong += at(result, cw, channels, x, y, c) != at(src, w, channels, left + x, top + y, c);
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(MP_BufferGeometry, ResampleMatchesBilinearSamplingAtPixelCentres)
{
    const int w = 9, h = 6;
    for (const int channels : {1, 3}) {
        const Buffer src = randomBuffer(w, h, channels, 11);
        {
            SCOPED_TRACE("equal size copies");
            Buffer dst(src.size());
            ASSERT_EQ(MP_UI_ResampleBuffer16(w, h, channels, src.data(), w, h, dst.data()), MP_SUCCESS);
            EXPECT_EQ(dst, src);
        }
        // Enlarging both sides by three, shrinking both, and widening while reducing the height.
        for (const auto& [dw, dh] : {std::pair{27, 18}, std::pair{4, 3}, std::pair{13, 5}}) {
            SCOPED_TRACE(std::to_string(channels) + " to " + std::to_string(dw) + "x" + std::to_string(dh));
            Buffer dst(std::size_t(dw) * dh * channels);
            ASSERT_EQ(MP_UI_ResampleBuffer16(w, h, channels, src.data(), dw, dh, dst.data()), MP_SUCCESS);
            int wrong = 0;
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x) {
                    // Maps the centre of a destination pixel into source coordinates and clamps it
                    // to the outermost centres. From 9 to 27 columns, x = 0 gives -0.33, clamped
                    // to 0, x = 2 gives 0.33, and x = 26 gives 8.33, clamped to 8. Shrinking to 4
                    // columns, x = 0 gives 0.625 and still mixes just columns 0 and 1, with no
                    // averaging over the area covered.
                    const double fx = std::fmin(std::fmax((x + 0.5) * w / dw - 0.5, 0.0), w - 1.0);
                    const double fy = std::fmin(std::fmax((y + 0.5) * h / dh - 0.5, 0.0), h - 1.0);
                    // At the last column or row the second neighbour would lie outside, so it
                    // falls back to the same pixel; its weight is 0 there.
                    const int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
                    for (int c = 0; c < channels; ++c) {
                        const double top = at(src, w, channels, x0, y0, c) * (1 - (fx - x0)) +
                                           at(src, w, channels, x1, y0, c) * (fx - x0);
                        const double bottom = at(src, w, channels, x0, y1, c) * (1 - (fx - x0)) +
                                              at(src, w, channels, x1, y1, c) * (fx - x0);
                        const double expected = top * (1 - (fy - y0)) + bottom * (fy - y0);
                        // Single-precision weights: one step of tolerance.
                        wrong += std::abs(at(dst, dw, channels, x, y, c) - expected) > 1.0;
                    }
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(MP_BufferGeometry, BadArgumentsAreRefusedWithTheDestinationUntouched)
{
    // Twelve samples are enough for the 4 x 3 and 3 x 2 single-channel shapes below, so each call
    // is refused for its one bad argument and not for a short buffer.
    const Buffer src(12, 5);
    struct Case {
        const char* name;
        int expected;
        std::function<int(const unsigned short*, unsigned short*)> run;
    };
    // The crop cases each break one condition: columns 2 to 4 of a picture 4 wide, a top of -1,
    // and a width of 0. A turn accepts 1 and -1, so 2 is refused and not taken as two quarter
    // turns.
    const Case cases[] = {
        {"null source", MP_ZEROPOINTER,
         [](const unsigned short*, unsigned short* d) { return MP_UI_TurnBuffer16(1, 3, 2, 1, nullptr, d); }},
        {"null destination", MP_ZEROPOINTER,
         [](const unsigned short* s, unsigned short*) { return MP_UI_FlipBuffer16(3, 2, 1, s, nullptr); }},
        {"zero width", MP_NORESOLUTION,
         [](const unsigned short* s, unsigned short* d) { return MP_UI_MirrorBuffer16(0, 2, 1, s, d); }},
        {"two channels", MP_NORESOLUTION,
         [](const unsigned short* s, unsigned short* d) { return MP_UI_FlipBuffer16(3, 2, 2, s, d); }},
        {"half turn", MP_NORESOLUTION,
         [](const unsigned short* s, unsigned short* d) { return MP_UI_TurnBuffer16(2, 3, 2, 1, s, d); }},
        {"crop past the right edge", MP_NORESOLUTION,
         [](const unsigned short* s, unsigned short* d) { return MP_UI_CropBuffer16(4, 3, 1, s, 2, 0, 3, 1, d); }},
        {"crop above the top", MP_NORESOLUTION,
         [](const unsigned short* s, unsigned short* d) { return MP_UI_CropBuffer16(4, 3, 1, s, 0, -1, 1, 1, d); }},
        {"empty crop", MP_NORESOLUTION,
         [](const unsigned short* s, unsigned short* d) { return MP_UI_CropBuffer16(4, 3, 1, s, 0, 0, 0, 1, d); }},
        {"resample to nothing", MP_NORESOLUTION,
         [](const unsigned short* s, unsigned short* d) { return MP_UI_ResampleBuffer16(4, 3, 1, s, 2, 0, d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fill of 9 differs from the source's 5, so even a partial copy made before the
        // refusal would be noticed.
        Buffer dst(12, 9);
        EXPECT_EQ(c.run(src.data(), dst.data()), c.expected);
        EXPECT_EQ(dst, Buffer(12, 9));
    }
}

}  // namespace
