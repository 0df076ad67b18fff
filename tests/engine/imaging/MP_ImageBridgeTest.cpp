#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_ImageBridge.h"
#include "MP_Settings.h"
#include "TestImages.h"

using TestImages::Bitmap;
using TestImages::Image16;
using TestImages::Pixel;

namespace {

// The settings are program-wide state, so they are reset before each test. The expected float
// figures hold only for the default gamma of 2.2.
class ImageBridge : public testing::Test {
protected:
    void SetUp() override
    {
        MP_InitSettingsDefaults();  // HDR gamma 2.2
        MP_UI_SetIdealThreadCount(3);
    }
};

// Gives a scan line as plain floats, so channel c of pixel x is at x * 3 + c. The index counts
// from the bottom of the picture, and the pointer is valid only while the bitmap lives.
float* floatRow(FIBITMAP* b, int scanLine) { return reinterpret_cast<float*>(FreeImage_GetScanLine(b, scanLine)); }

// A float bitmap whose scan line i holds values(x, i, c).
template <class F>
Bitmap floatBitmap(int w, int h, F values)
{
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
    for (int i = 0; i < h; ++i)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) floatRow(b.get(), i)[x * 3 + c] = values(x, i, c);
    return b;
}

// A 16-bit bitmap of the picture (its top row in the last scan line).
Bitmap rgb16Bitmap(const Image16& src)
{
    Bitmap b(FreeImage_AllocateT(FIT_RGB16, src.width, src.height));
    for (int i = 0; i < src.height; ++i) {
        FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), i));
        for (int x = 0; x < src.width; ++x) {
            const Pixel p = src.pixel(x, src.height - 1 - i);
            line[x] = FIRGB16{p[0], p[1], p[2]};
        }
    }
    return b;
}

// Runs the float reader and returns what it printed.
std::string readFloat(int w, int h, FIBITMAP* b, unsigned short* out)
{
    // The capture has to start before the reader runs and be collected straight after it, because
    // GoogleTest allows one stdout capture at a time.
    testing::internal::CaptureStdout();
    MP_own_FreeImage_fromrgbf(w, h, b, static_cast<int>(FreeImage_GetPitch(b)), out);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST_F(ImageBridge, EightBitBitmapsShiftIntoTheHighByteAndFlipRows)
{
    for (int bpp : {24, 32}) {
        SCOPED_TRACE(bpp);
        const int w = 3, h = 5, n = bpp / 8;
        Bitmap b(FreeImage_Allocate(w, h, bpp));
        ASSERT_TRUE(b);
        for (int i = 0; i < h; ++i) {
            BYTE* line = FreeImage_GetScanLine(b.get(), i);
            for (int x = 0; x < w; ++x) {
                // Green depends on the column only, red on the row only and blue on both, in
                // ranges that do not overlap (0..42, 100..102, 200..204). A swapped channel, row
                // or column therefore changes a checked value.
                line[x * n + 0] = static_cast<BYTE>(10 * i + x);  // blue
                line[x * n + 1] = static_cast<BYTE>(100 + x);     // green
                line[x * n + 2] = static_cast<BYTE>(200 + i);     // red
                if (n == 4) line[x * n + 3] = 77;                 // alpha, skipped
            }
        }
        // Scan line 0, pixel 0: bytes (B, G, R) = (0, 128, 255).
        BYTE* bottom = FreeImage_GetScanLine(b.get(), 0);
        // The ends of the byte range show that the conversion is a plain shift: 255 becomes 255 *
        // 256 = 65280, not 65535, and 128 becomes 32768.
        bottom[0] = 0;
        bottom[1] = 128;
        bottom[2] = 255;

        // The expected values are all multiples of 256, so an element still holding the fill value
        // 1 was not written.
        std::vector<unsigned short> out(static_cast<std::size_t>(w) * h * 3, 1);
        MP_own_FreeImage_frombitmap(w, h, b.get(), 0, out.data());
        const auto at = [&](int x, int y, int c) { return out[(static_cast<std::size_t>(y) * w + x) * 3 + c]; };
        EXPECT_EQ(at(0, h - 1, 0), 65280);
        EXPECT_EQ(at(0, h - 1, 1), 32768);
        EXPECT_EQ(at(0, h - 1, 2), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // This pixel was overwritten with the extreme values and is already checked above.
                if (y == h - 1 && x == 0) continue;
                const int i = h - 1 - y;
                ASSERT_EQ(at(x, y, 0), (200 + i) << 8) << x << "," << y;
                ASSERT_EQ(at(x, y, 1), (100 + x) << 8);
                ASSERT_EQ(at(x, y, 2), (10 * i + x) << 8);
            }
    }
}

TEST_F(ImageBridge, SixteenBitBitmapsCopyUnchangedWithRowsFlipped)
{
    // Seven pixels take 42 bytes, which FreeImage pads to a pitch of 44, so the copy must step by
    // the pitch and not by the width.
    const Image16 src = TestImages::Noise(7, 9, 3);
    Bitmap b = rgb16Bitmap(src);
    std::vector<unsigned short> out(src.pixels.size());
    MP_own_FreeImage_fromrgb16(src.width, src.height, b.get(), static_cast<int>(FreeImage_GetPitch(b.get())),
                               out.data());
    EXPECT_EQ(out, src.pixels);
}

TEST_F(ImageBridge, SixteenBitBitmapsTurnInPlaceLikeTheCopy)
{
    // Odd and even heights (the middle row stays), one row, and more rows than bands.
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{6, 9}, Case{6, 8}, Case{2, 1}, Case{10, 257}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const Image16 src = TestImages::Noise(c.w, c.h, 5);
        Bitmap b = rgb16Bitmap(src);
        // The widths are even, so w * 6 is a multiple of 4 and the rows have no padding. The
        // in-place turn needs this, as its result is read as one continuous block.
        ASSERT_EQ(FreeImage_GetPitch(b.get()), unsigned(c.w) * 6);
        std::vector<unsigned short> copied(src.pixels.size());
        MP_own_FreeImage_fromrgb16(c.w, c.h, b.get(), static_cast<int>(FreeImage_GetPitch(b.get())), copied.data());
        // Turning rewrites the bitmap's own memory, so the copy that expects bottom-up rows has to
        // be taken first.
        unsigned short* turned = MP_own_FreeImage_turnrgb16(c.w, c.h, b.get());
        // The result points into the bitmap and is no new allocation: it must not be freed, and it
        // ends with the bitmap.
        ASSERT_EQ(turned, reinterpret_cast<unsigned short*>(FreeImage_GetBits(b.get())));
        EXPECT_EQ(std::vector<unsigned short>(turned, turned + src.pixels.size()), src.pixels);
        EXPECT_EQ(copied, src.pixels);
    }
}

TEST_F(ImageBridge, TurnRefusesBitmapsThatAreNotOneBlockOfRows)
{
    Bitmap padded(FreeImage_AllocateT(FIT_RGB16, 3, 4));  // 18-byte rows padded to 20
    Bitmap rgbf(FreeImage_AllocateT(FIT_RGBF, 4, 4));
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 4, 4));
    // Confirms that the rows really are padded, otherwise the first refusal below would test
    // nothing.
    ASSERT_NE(FreeImage_GetPitch(padded.get()), 3u * 6);
    EXPECT_EQ(MP_own_FreeImage_turnrgb16(3, 4, padded.get()), nullptr);
    EXPECT_EQ(MP_own_FreeImage_turnrgb16(4, 4, rgbf.get()), nullptr);
    EXPECT_EQ(MP_own_FreeImage_turnrgb16(4, 3, rgb16.get()), nullptr);  // not the bitmap's size
    EXPECT_EQ(MP_own_FreeImage_turnrgb16(4, 4, nullptr), nullptr);
    EXPECT_EQ(MP_own_FreeImage_turnrgb16(0, 4, rgb16.get()), nullptr);
}

TEST_F(ImageBridge, FloatReaderNormalisesAndPrintsItsRange)
{
    struct Case {
        const char* what;
        std::vector<float> values;  // 2 x 2 grey pixels, scan line order
        const char* printed;
        std::vector<unsigned short> expected;  // buffer order (rows flipped)
    };
    // Each value becomes ((v - lo) / (hi - lo)) ^ (1 / (2.2 + add)) * 65535, cut to an integer. In
    // the unit range 0.25 ^ (1 / 2.2) = 0.53252 gives 34898; in the wide range 25 / 100 = 0.25
    // with exponent 1 / 3.923689 gives 0.70236 and 46028.
    const Case cases[] = {
        // Range <= 1: add 0, exponent 1 / 2.2.
        {"unit range",
         {0.0f, 0.25f, 0.5f, 1.0f},
         "Min: 0.000000 | Max: 1.000000 -> add: 0.000000\r\n",
         {47823, 65535, 0, 34898}},
        // lo = 0, hi = 100: add = ln(ln(100) + 1).
        {"wide range",
         {0.0f, 25.0f, 50.0f, 100.0f},
         "Min: 0.000000 | Max: 100.000000 -> add: 1.723689\r\n",
         {54922, 65535, 0, 46028}},
        // One constant value: hi = lo + 0.001, everything 0.
        {"constant", {5.0f, 5.0f, 5.0f, 5.0f}, "Min: 5.000000 | Max: 5.001000 -> add: 0.000000\r\n", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap b = floatBitmap(2, 2, [&](int x, int i, int) { return c.values[static_cast<std::size_t>(i * 2 + x)]; });
        std::vector<unsigned short> out(12, 7);
        EXPECT_EQ(readFloat(2, 2, b.get(), out.data()), c.printed);
        for (int p = 0; p < 4; ++p)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out[static_cast<std::size_t>(p * 3 + ch)], c.expected[static_cast<std::size_t>(p)]) << p;
    }
}

TEST_F(ImageBridge, FloatReaderClampsNegativeValuesInTheBitmap)
{
    // Elements with an odd x + i + c are -2, the others 0, 0.5 or 1 by column. The printed minimum
    // of 0 shows that negatives are clamped before the range is taken; otherwise it would be -2.
    Bitmap b =
        floatBitmap(3, 2, [](int x, int i, int c) { return (x + i + c) % 2 ? -2.0f : 0.5f * static_cast<float>(x); });
    std::vector<unsigned short> out(18);
    const std::string line = readFloat(3, 2, b.get(), out.data());
    EXPECT_EQ(line, "Min: 0.000000 | Max: 1.000000 -> add: 0.000000\r\n");
    for (int i = 0; i < 2; ++i)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                if ((x + i + c) % 2) {
                    // The clamp is stored in the source bitmap too, so a caller finds its negative
                    // values gone after the read.
                    EXPECT_EQ(floatRow(b.get(), i)[x * 3 + c], 0.0f);
                    EXPECT_EQ(out[(static_cast<std::size_t>(1 - i) * 3 + x) * 3 + c], 0);
                }
}

TEST_F(ImageBridge, FloatWriterAndReaderRoundTrip)
{
    // Values from 0 to 65535, so the written floats span exactly 0..1 and the reader undoes the gamma.
    Image16 src = TestImages::Noise(6, 7, 9);
    src.at(0, 0, 0) = 65535;
    src.at(5, 6, 2) = 0;
    src.at(2, 3, 1) = 32768;
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, src.width, src.height));
    MP_own_FreeImage_torgbf(src.width, src.height, b.get(), src.data());

    // Top buffer row -> last scan line; 65535 -> 1.0, 0 -> 0.0, v -> (v / 65535)^2.2.
    EXPECT_EQ(floatRow(b.get(), src.height - 1)[0], 1.0f);
    EXPECT_EQ(floatRow(b.get(), 0)[5 * 3 + 2], 0.0f);
    EXPECT_NEAR(floatRow(b.get(), src.height - 1 - 3)[2 * 3 + 1], 0.217645, 1e-6);

    std::vector<unsigned short> back(src.pixels.size());
    EXPECT_EQ(readFloat(src.width, src.height, b.get(), back.data()),
              "Min: 0.000000 | Max: 1.000000 -> add: 0.000000\r\n");
    // One step of tolerance covers float rounding followed by the cut to an integer.
    for (std::size_t k = 0; k < back.size(); ++k) ASSERT_NEAR(back[k], src.pixels[k], 1) << k;
}

TEST_F(ImageBridge, RealRadianceFile)
{
    Bitmap b = TestImages::LoadSharedFloatRGB("data/hdr/mpi_atrium_3.hdr", 160);
    ASSERT_TRUE(b) << "cannot read the shared HDR file";
    const int w = static_cast<int>(FreeImage_GetWidth(b.get())), h = static_cast<int>(FreeImage_GetHeight(b.get()));
    ASSERT_EQ(std::max(w, h), 160);

    // Range found independently; the picture spans more than 1, so add > 0.
    float lo = 1e30f, hi = 0.0f;
    // hiX counts floats along the row, pixel * 3 + channel, and is not a pixel column.
    int hiX = 0, hiI = 0;
    for (int i = 0; i < h; ++i)
        for (int k = 0; k < w * 3; ++k) {
            // Negatives count as 0 here because the reader has not yet run and clamped the bitmap.
            // The loop after the read can use the stored values directly.
            const float v = std::max(0.0f, floatRow(b.get(), i)[k]);
            lo = std::min(lo, v);
            if (v > hi) {
                hi = v;
                hiX = k;
                hiI = i;
            }
        }
    ASSERT_GT(hi - lo, 1.0f);
    // A range above 1 makes the inner logarithm positive, so add is above 0 and the exponent falls
    // below 1 / 2.2, which lifts dark values more.
    const double add = std::log(std::log(static_cast<double>(hi) - lo) + 1.0);
    char expectedLine[128];
    std::snprintf(expectedLine, sizeof expectedLine, "Min: %f | Max: %f -> add: %f\r\n", lo, hi, add);

    std::vector<unsigned short> out(static_cast<std::size_t>(w) * h * 3);
    EXPECT_EQ(readFloat(w, h, b.get(), out.data()), expectedLine);

    // The brightest value lands at full scale on the flipped row; every value follows the curve.
    EXPECT_EQ(out[static_cast<std::size_t>(h - 1 - hiI) * w * 3 + static_cast<std::size_t>(hiX)], 65535);
    const double exponent = 1.0 / (2.2 + add);
    for (int i = 0; i < h; ++i)
        for (int k = 0; k < w * 3; ++k) {
            const double v = (floatRow(b.get(), i)[k] - lo) / (static_cast<double>(hi) - lo);
            const double expected = std::floor(std::pow(v, exponent) * 65535.0);
            ASSERT_NEAR(out[static_cast<std::size_t>(h - 1 - i) * w * 3 + static_cast<std::size_t>(k)], expected, 2.0)
                << k << " of scan line " << i;
        }
}

TEST_F(ImageBridge, UnusableInputsLeaveTheBufferAlone)
{
    Bitmap rgbf(FreeImage_AllocateT(FIT_RGBF, 4, 4));
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 4, 4));
    Bitmap grey8(FreeImage_Allocate(4, 4, 8));
    const int pf = static_cast<int>(FreeImage_GetPitch(rgbf.get()));
    const int p16 = static_cast<int>(FreeImage_GetPitch(rgb16.get()));
    // The fill value makes a write by any of the refused calls show up in the comparison with the
    // copy.
    std::vector<unsigned short> out(4 * 4 * 3, 4242);
    const std::vector<unsigned short> untouched = out;

    // One capture spans all the refused calls, since a rejected bitmap must not produce a range
    // line either.
    testing::internal::CaptureStdout();
    MP_own_FreeImage_fromrgbf(4, 4, nullptr, pf, out.data());
    MP_own_FreeImage_fromrgbf(4, 4, rgb16.get(), p16, out.data());    // wrong type
    MP_own_FreeImage_fromrgbf(5, 4, rgbf.get(), pf, out.data());      // wider than the bitmap
    // With the doubled pitch, the later rows would be read from beyond the end of the bitmap's
    // pixels.
    MP_own_FreeImage_fromrgbf(4, 4, rgbf.get(), pf * 2, out.data());  // pitch beyond the bitmap
    MP_own_FreeImage_fromrgb16(4, 4, rgbf.get(), pf, out.data());
    MP_own_FreeImage_fromrgb16(4, 0, rgb16.get(), p16, out.data());
    MP_own_FreeImage_frombitmap(4, 4, grey8.get(), 0, out.data());  // palette bitmap: no B, G, R bytes
    MP_own_FreeImage_frombitmap(4, 5, grey8.get(), 0, out.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(out, untouched);

    MP_own_FreeImage_torgbf(4, 4, rgb16.get(), out.data());  // a writer of the wrong type writes nothing
    MP_own_FreeImage_torgbf(4, 4, rgbf.get(), nullptr);
}
