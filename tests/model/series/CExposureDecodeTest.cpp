/*
 * Tests how decoded FreeImage bitmaps become the 16-bit RGB buffer of an exposure, and what the
 * load options then do to it. Small synthetic bitmaps with a known formula for their samples go
 * either straight through the static conversion or through Load followed by Prepare, and the
 * outcome is compared with a reference computed in the test or by calling the engine kernels
 * directly. Engine settings such as the panorama mode, the HDR flag and the luminance weights are
 * global state, so tests set them to a known value before the call they check.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "CExposure.h"
#include "CImageLoader.h"
#include "MP_Denoise.h"
#include "MP_DenoiseVariance.h"
#include "MP_KernelParams.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "ModelTestSupport.h"
#include "OperatorRuns.h"
#include "TestSupport.h"

namespace {

// Width and height differ, so swapped axes show up. A 24-bit row has 7 * 3 = 21 bytes, which
// FreeImage pads to 24, so a conversion that ignored the row pitch would go wrong from the second
// row on.
constexpr int kW = 7, kH = 5;

// A bitmap of the given type whose pixel (x, y) (y from the top) holds value(x, y, channel) in
// every channel of its layout.
FIBITMAP* makeBitmap(FREE_IMAGE_TYPE type, int bpp, int channels, const std::function<double(int, int, int)>& value)
{
    FIBITMAP* b = FreeImage_AllocateT(type, kW, kH, bpp);
    for (int y = 0; y < kH; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, kH - 1 - y);
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < channels; ++c) {
                const double v = value(x, y, c);
                // The channel index counts in memory order: 8-bit colour pixels are laid out by
                // the FI_RGBA offsets, while the 16-bit and float colour types start with red. For
                // FIT_COMPLEX only the real parts are written, hence the doubled index.
                switch (type) {
                case FIT_BITMAP: line[x * channels + c] = BYTE(v); break;
                case FIT_UINT16:
                case FIT_RGB16:
                case FIT_RGBA16:
                    reinterpret_cast<unsigned short*>(line)[x * channels + c] = static_cast<unsigned short>(v);
                    break;
                case FIT_INT16: reinterpret_cast<short*>(line)[x * channels + c] = short(v); break;
                case FIT_UINT32:
                case FIT_INT32: reinterpret_cast<int*>(line)[x * channels + c] = int(v); break;
                case FIT_DOUBLE: reinterpret_cast<double*>(line)[x * channels + c] = v; break;
                case FIT_COMPLEX: reinterpret_cast<double*>(line)[(x * channels + c) * 2] = v; break;
                default: reinterpret_cast<float*>(line)[x * channels + c] = float(v); break;
                }
            }
    }
    return b;
}

// Normalised float reference: values below 0 count as 0; lo/hi over all converted channels.
std::vector<unsigned short> normalisedReference(const std::vector<double>& values, float gamma)
{
    double lo = 1e8, hi = 0;
    for (double v : values) {
        lo = std::min(lo, std::max(v, 0.0));
        hi = std::max(hi, std::max(v, 0.0));
    }
    // A flat picture has no range; the small substitute keeps the division below defined, and its
    // samples then come out as 0.
    if (hi <= lo) hi = lo + 0.001;
    const double range = hi - lo;
    // The curve is brightened further for wide ranges. The flt samples of the first test reach
    // 8.72 from a low of 0, so add = ln(1 + ln 8.72), about 1.15; a range of 1 or less adds
    // nothing.
    const double add = range > 1 ? std::log(1 + std::log(range)) : 0;
    std::vector<unsigned short> out;
    for (double v : values) {
        const double s = std::pow((std::max(v, 0.0) - lo) / range, 1.0 / (gamma + add)) * 65535.0;
        out.push_back(static_cast<unsigned short>(std::clamp(s, 0.0, 65535.0)));
    }
    return out;
}

// Decodes a copy of the bitmap into the exposure with the given load options.
void decodeWith(const SLoadOptions& options, FIBITMAP* source, CExposure& e)
{
    // Prepare unloads the bitmap it gets, so a clone is handed over and the caller keeps its
    // source for the reference. The settings object lives only until the helper returns. A failed
    // ASSERT leaves this helper alone, and the calling test goes on.
    ModelTest::ScopedWindowSettings settings(options);
    FIBITMAP* b = FreeImage_Clone(source);
    ASSERT_TRUE(e.Load("decoded.tif", b));
    ASSERT_TRUE(e.Prepare(b, -1.0f));
}

std::vector<unsigned short> convert(FIBITMAP* b, bool parallel, bool* ok)
{
    // 4242 marks samples that the conversion has not written; the test of refused types relies on
    // finding it untouched.
    std::vector<unsigned short> out(kW * kH * 3, 4242);
    *ok = CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), parallel);
    return out;
}

}  // namespace

TEST(ExposureDecode, EveryImageTypeConvertsToSixteenBitRGB)
{
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings;
    const float g = MP_UI_GetHDRGammaValue();
    auto rgb8 = [](int x, int y, int c) { return double((x * 37 + y * 11 + c * 80) % 256); };
    auto rgb16 = [](int x, int y, int c) { return double((x * 9001 + y * 3001 + c * 20000) % 65536); };
    // Starts at -0.4 in the top left corner, so the rule that negative values count as 0 takes
    // part in the result.
    auto flt = [](int x, int y, int c) { return double(x) * 0.37 + double(y) * 1.7 + c * 0.05 - 0.4; };
    // Runs from 0.05 to 7 * 6 * 5 / 120 = 1.75, so some samples exceed 1 and must be cut at 65535.
    auto unit = [](int x, int y, int c) { return (x + 1) * (y + 2) * (c + 3) / 120.0; };

    struct Case {
        const char* name;
        FREE_IMAGE_TYPE type;
        int bpp, channels;
        std::function<double(int, int, int)> value;
        // Expected channel c of (x, y), given all the bitmap's converted input values (for the
        // normalised float forms) in buffer order.
        std::function<unsigned short(int, int, int)> expect;
        bool parallel;
        int hdr;
    };
    // Maps red, green and blue to their byte offsets inside an 8-bit pixel. Where blue is stored
    // first, red reads channel 2 of the bitmap.
    auto byteFor = [&](int c) { return c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE; };
    // 8-bit samples move up by 8 bits without filling the low byte, so 255 becomes 65280 and not
    // 65535.
    std::vector<Case> cases = {
        {"24-bit", FIT_BITMAP, 24, 3, rgb8,
         [&](int x, int y, int c) { return static_cast<unsigned short>(int(rgb8(x, y, byteFor(c))) << 8); }, false, 0},
        {"24-bit in bands", FIT_BITMAP, 24, 3, rgb8,
         [&](int x, int y, int c) { return static_cast<unsigned short>(int(rgb8(x, y, byteFor(c))) << 8); }, true, 0},
        {"32-bit with alpha", FIT_BITMAP, 32, 4, rgb8,
         [&](int x, int y, int c) { return static_cast<unsigned short>(int(rgb8(x, y, byteFor(c))) << 8); }, false, 0},
        {"grey 16-bit", FIT_UINT16, 16, 1, rgb16,
         [&](int x, int y, int) { return static_cast<unsigned short>(rgb16(x, y, 0)); }, true, 0},
        {"RGB16", FIT_RGB16, 48, 3, rgb16,
         [&](int x, int y, int c) { return static_cast<unsigned short>(rgb16(x, y, c)); }, false, 0},
        {"RGB16 in bands", FIT_RGB16, 48, 3, rgb16,
         [&](int x, int y, int c) { return static_cast<unsigned short>(rgb16(x, y, c)); }, true, 0},
        {"RGBA16", FIT_RGBA16, 64, 4, rgb16,
         [&](int x, int y, int c) { return static_cast<unsigned short>(rgb16(x, y, c)); }, true, 0},
        {"RGBF one by one", FIT_RGBF, 96, 3, unit,
         [&](int x, int y, int c) {
             return static_cast<unsigned short>(std::min(std::pow(unit(x, y, c), 1.0 / g) * 65535.0, 65535.0));
         },
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP* b = makeBitmap(c.type, c.bpp, c.channels, c.value);
        // The flag starts at the opposite of the expected value, so the check below passes only if
        // the conversion sets it.
        MP_UI_SetLoadedIsHDRMode(1 - c.hdr);
        bool ok = false;
        const auto out = convert(b, c.parallel, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), c.hdr);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(out[(y * kW + x) * 3 + ch], c.expect(x, y, ch), c.hdr ? 1 : 0) << x << "," << y;
        FreeImage_Unload(b);
    }

    // The normalised float forms: grey float, RGBF in bands, RGBAF (alpha ignored); negative
    // values count as 0.
    struct FloatCase {
        const char* name;
        FREE_IMAGE_TYPE type;
        int bpp, channels, used;
        bool parallel;
    };
    const FloatCase floats[] = {{"grey float", FIT_FLOAT, 32, 1, 1, true},
                                {"RGBF in bands", FIT_RGBF, 96, 3, 3, true},
                                {"RGBAF", FIT_RGBAF, 128, 4, 3, false}};
    for (const FloatCase& f : floats) {
        SCOPED_TRACE(f.name);
        // Alpha values far outside the picture's range must not take part.
        auto value = [&](int x, int y, int c) { return c == 3 ? 1000.0 : flt(x, y, c); };
        FIBITMAP* b = makeBitmap(f.type, f.bpp, f.channels, value);
        std::vector<double> inputs;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < f.used; ++c) inputs.push_back(value(x, y, c));
        // The low and high values come from the whole picture, so a conversion in bands has to
        // agree on them across bands before it scales a row.
        const auto ref = normalisedReference(inputs, g);
        bool ok = false;
        const auto out = convert(b, f.parallel, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);
        for (int i = 0; i < kW * kH; ++i)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[i * 3 + c], ref[i * f.used + (f.used == 1 ? 0 : c)], 1) << i;
        FreeImage_Unload(b);
    }
}

TEST(ExposureDecode, PaletteGreyAndSixteenBitBitmapsGoThroughTwentyFourBits)
{
    ModelTest::InitEngine();
    // 8-bit palette with its own colours.
    FIBITMAP* pal = FreeImage_Allocate(kW, kH, 8);
    RGBQUAD* palette = FreeImage_GetPalette(pal);
    // Red climbs, green falls and blue runs at half speed, so swapped channels or a raw index in
    // place of a colour show up.
    for (int i = 0; i < 256; ++i) {
        palette[i].rgbRed = BYTE(i);
        palette[i].rgbGreen = BYTE(255 - i);
        palette[i].rgbBlue = BYTE(i / 2);
    }
    // The largest index is 6 * 30 + 4 = 184, which stays inside the 256 entries. It must give red
    // 184, green 71 and blue 92, each shifted up by 8 bits.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) FreeImage_GetScanLine(pal, kH - 1 - y)[x] = BYTE(x * 30 + y);
    // 16-bit 5-6-5 picture, which the image library also calls RGB.
    FIBITMAP* rgb565 = FreeImage_Allocate(kW, kH, 16, FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK);
    ASSERT_EQ(FreeImage_GetColorType(rgb565), FIC_RGB);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Kept within 5, 6 and 5 bits. At (1, 1) this gives r = 4, gr = 13 and b = 30, which
            // widen to 32, 52 and 246.
            const int r = (x * 4) & 31, gr = (y * 13) & 63, b = 31 - x;
            reinterpret_cast<unsigned short*>(FreeImage_GetScanLine(rgb565, kH - 1 - y))[x] =
                static_cast<unsigned short>((r << FI16_565_RED_SHIFT) | (gr << FI16_565_GREEN_SHIFT) |
                                            (b << FI16_565_BLUE_SHIFT));
        }
    for (bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "in bands" : "one by one");
        bool ok = false;
        auto out = convert(pal, parallel, &ok);
        ASSERT_TRUE(ok);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int i = x * 30 + y;
                EXPECT_EQ(out[(y * kW + x) * 3 + 0], i << 8);
                EXPECT_EQ(out[(y * kW + x) * 3 + 1], (255 - i) << 8);
                EXPECT_EQ(out[(y * kW + x) * 3 + 2], (i / 2) << 8);
            }
        out = convert(rgb565, parallel, &ok);
        ASSERT_TRUE(ok);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int r = (x * 4) & 31, gr = (y * 13) & 63, b = 31 - x;
                // 5 and 6 bits widened to 8 the usual way, then to 16.
                EXPECT_EQ(out[(y * kW + x) * 3 + 0], ((r * 255) / 31) << 8);
                EXPECT_EQ(out[(y * kW + x) * 3 + 1], ((gr * 255) / 63) << 8);
                EXPECT_EQ(out[(y * kW + x) * 3 + 2], ((b * 255) / 31) << 8);
            }
    }
    FreeImage_Unload(pal);
    FreeImage_Unload(rgb565);
}

// A refused type must fail on both routes: the bare conversion returns false and leaves the bitmap
// alive, so the same bitmap can then go through an exposure, where Load accepts it and Prepare
// reports the error.
TEST(ExposureDecode, RefusedTypesLeaveTheDestinationAndAreReportedAsErrors)
{
    ModelTest::InitEngine();
    ModelTest::RecordingProgress progress;
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    struct Case {
        const char* name;
        FREE_IMAGE_TYPE type;
        int bpp;
    };
    const Case cases[] = {{"int16", FIT_INT16, 16},
                          {"uint32", FIT_UINT32, 32},
                          {"int32", FIT_INT32, 32},
                          {"double", FIT_DOUBLE, 64},
                          {"complex", FIT_COMPLEX, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP* b = makeBitmap(c.type, c.bpp, 1, [](int x, int, int) { return x * 100.0; });
        bool ok = true;
        const auto out = convert(b, true, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned short v) { return v == 4242; }));

        // Through an exposure: an error the caller sees, not a black exposure.
        CExposure e;
        ASSERT_TRUE(e.Load("/some/folder/odd.tif", b));
        // Cleared after Load, so the single text expected below belongs to Prepare. It names the
        // file without its folder.
        progress.messages.clear();
        EXPECT_FALSE(e.Prepare(b, -1.0f));  // the bitmap is unloaded by Prepare
        ASSERT_EQ(progress.Texts(2).size(), 1u);
        EXPECT_EQ(progress.Texts(2)[0], "odd.tif: Datei konnte nicht geladen werden.");
    }
    // No bitmap at all.
    CExposure e;
    // Without a bitmap Load itself fails and reports, so Prepare is not called.
    progress.messages.clear();
    EXPECT_FALSE(e.Load("/x/y/missing file.jpg", nullptr));
    ASSERT_EQ(progress.messages.size(), 1u);
    EXPECT_EQ(progress.messages[0].category, 1);
    EXPECT_EQ(progress.messages[0].text, "missing file.jpg: Datei konnte nicht geladen werden.");
}

// The weights and the HDR flag are shared engine state. A conversion may derive new weights only
// with the smart colour space option on, and not when it runs with the settings of a loader
// thread.
TEST(ExposureDecode, ConversionSetsTheLuminanceWeightsOnlyWhereItMay)
{
    ModelTest::InitEngine();
    // Red is 60000 everywhere while green and blue stay at 6000 or less, so weights derived from
    // the picture must move away from the 0.2 set below.
    FIBITMAP* b = makeBitmap(FIT_RGB16, 48, 3, [](int x, int, int c) { return c == 0 ? 60000.0 : 1000.0 * x; });
    std::vector<unsigned short> out(kW * kH * 3);
    MP_UI_SetLuminanzConvRGB(0.2f, 0.3f, 0.5f);
    {
        SOptionsWindowState manual;
        manual.smartColorspace = false;
        ModelTest::ScopedWindowSettings settings({}, manual);
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), true));
        EXPECT_EQ(settings.sliderCalls, 1);
    }
    float r, g, bl;
    MP_UI_GetLuminanzConvRGB(&r, &g, &bl);
    EXPECT_FLOAT_EQ(r, 0.2f);
    {
        ModelTest::ScopedWindowSettings settings;  // smart colour-space adaption on
        CExposure::SConvertSettings loaderThread = CExposure::SConvertSettings::Current(false);
        // An RGB16 source clears this flag in a normal conversion, as the last check shows, so a 1
        // that survives proves the loader thread's conversion did not write it.
        MP_UI_SetLoadedIsHDRMode(1);
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), false, loaderThread));
        MP_UI_GetLuminanzConvRGB(&r, &g, &bl);
        EXPECT_FLOAT_EQ(r, 0.2f);                  // a loader thread leaves the weights alone
        EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);  // and the loaded-is-HDR flag
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), true));
        MP_UI_GetLuminanzConvRGB(&r, &g, &bl);
        EXPECT_NE(r, 0.2f);  // derived from this red picture
        EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 0);
    }
    FreeImage_Unload(b);
}

TEST(ExposureDecode, RealRadianceMapsConvertWithTheNormalisedCurve)
{
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    const float g = MP_UI_GetHDRGammaValue();
    for (const char* file : {"data/hdr/mpi_atrium_3.hdr", "data/hdr/Desk.exr"}) {
        SCOPED_TRACE(file);
        CImageLoader loader(1);
        loader.Enqueue(QString::fromStdString(TestSupport::SharedPath(file).string()), true);
        loader.Load();
        ASSERT_EQ(loader.m_vBitmaps.size(), 1);
        FIBITMAP* b = loader.m_vBitmaps[0];
        ASSERT_NE(b, nullptr);
        const FREE_IMAGE_TYPE type = FreeImage_GetImageType(b);
        ASSERT_TRUE(type == FIT_RGBF || type == FIT_RGBAF);
        const int stride = type == FIT_RGBF ? 3 : 4;
        const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b);
        std::vector<double> inputs;
        for (unsigned y = 0; y < h; ++y) {
            const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, int(h - 1 - y)));
            for (unsigned x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) inputs.push_back(line[x * stride + c]);
        }
        const auto ref = normalisedReference(inputs, g);
        std::vector<unsigned short> out(std::size_t(w) * h * 3);
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), true));
        std::size_t off = 0;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (std::abs(int(out[i]) - int(ref[i])) > 1) ++off;
        EXPECT_EQ(off, 0u);
        EXPECT_GT(*std::max_element(out.begin(), out.end()), 60000);
        FreeImage_Unload(b);
    }
}

TEST(ExposureDecode, LoadOptionsColourSpaceChoicesSelectTheirOwnMatrices)
{
    ModelTest::InitEngine();
    // Dialog choice -> entry of the engine's tables (5 Wide Gamut, 6 Colormatch, 7 NTSC, 8 PAL/SECAM).
    const int entries[9] = {0, 1, 2, 3, 4, 15, 8, 12, 13};
    FIBITMAP* source =
        makeBitmap(FIT_RGB16, 48, 3, [](int x, int y, int c) { return 5000.0 + x * 7000 + y * 3000 + c * 9000; });
    for (int choice = 1; choice <= 8; ++choice) {
        SCOPED_TRACE(choice);
        SLoadOptions o = ModelTest::PlainLoadOptions();
        o.colorSpace = true;
        o.colorSpaceIndex = choice;
        CExposure e;
        decodeWith(o, source, e);

        std::vector<unsigned short> plain(kW * kH * 3);
        ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(source, plain.data(), true));
        // Repeats the conversion by hand on the plain picture: the chosen space to XYZ in p[3],
        // then XYZ to RGB with entry 0 in p[4], so the target space is the same for each choice.
        auto converted = [&](int entry) {
            MP_Params p;
            std::memset(&p, 0, sizeof(p));
            std::memcpy(p.p[3], ColorSpacesRGBXYZ[entry], sizeof(float) * 9);
            std::memcpy(p.p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9);
            std::vector<unsigned short> out = plain;
            MP_calcPixelColorSpaceConversion(kW, kH, out.data(), out.data(), 6, 6, &p);
            return out;
        };
        const std::vector<unsigned short> got(e.m_pusBuffer, e.m_pusBuffer + kW * kH * 3);
        EXPECT_EQ(got, converted(entries[choice]));
        // Guards against using the choice itself as the table index, which would look right for 1
        // to 4 and wrong from 5 on.
        if (choice >= 5) {
            EXPECT_NE(got, converted(choice));
        }
    }
    FreeImage_Unload(source);
}

// The hot-pixel removal of the load options: the median at full weight on the converted picture,
// with the columns wrapped for this one run (a left-to-right ramp: column 0 then takes the median of
// the last, first and second column) and the panorama setting restored afterwards.
TEST(ExposureDecode, HotPixelRemovalRunsTheWrappedMedianOnce)
{
    ModelTest::InitEngine();
    // A ramp rising 7000 a column with one full-scale pixel at (3, 2). Its neighbours lie near
    // 19000, 26000 and 33000, so the median must bring it down to about 27000.
    FIBITMAP* source = makeBitmap(FIT_RGB16, 48, 3, [](int x, int y, int c) {
        return x == 3 && y == 2 ? 65535.0 : 5000.0 + x * 7000 + y * 300 + c * 900;
    });
    SLoadOptions o = ModelTest::PlainLoadOptions();
    o.denoise = true;
    o.denoiseQuality = 0;
    o.denoiseHotPixels = true;
    o.denoiseDarkStronger = false;  // the shared pass's denoise at its plain strength leaves this ramp alone
    const int panorama = MP_UI_GetPanoramaMode();
    // Wrapping is off before the decode, so a run that failed to restore the setting would leave a
    // 1 for the check below.
    MP_UI_SetPanoramaMode(0);
    CExposure e;
    decodeWith(o, source, e);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    std::vector<unsigned short> plain(kW * kH * 3);
    ASSERT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(source, plain.data(), true));
    // Builds the reference by calling the median kernel directly. The mode is set just for the run
    // and put back to 0, since the kernel takes the wrapping from the engine setting and not from
    // the record.
    const auto median = [&](int wrap) {
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = 1.0f;
        for (int i = 0; i < 6; ++i) {
            p.p[1][2 * i] = 0.2f * float(i);
            p.p[1][2 * i + 1] = 1.0f;
        }
        p.p[2][1] = 100.0f;
        MP_UI_SetPanoramaMode(wrap);
        std::vector<unsigned short> out = plain;
        EXPECT_EQ(MP_calcPixelDeNoiseMedian(kW, kH, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        MP_UI_SetPanoramaMode(0);
        return out;
    };
    // The run may take the device twin (within 2 units of the CPU driver).
    const std::vector<unsigned short> got(e.m_pusBuffer, e.m_pusBuffer + kW * kH * 3);
    const std::vector<unsigned short> wrapped = median(1), clamped = median(0);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], wrapped[i], 2) << i;
    // In red, column 0 sees about 47000, 5000 and 12000 when wrapped, with the median near 12000.
    // Clamped, the edge column repeats and the median stays near 5000, so the two differ by far
    // more than 1000.
    for (int y = 0; y < kH; ++y) EXPECT_GT(std::abs(got[y * kW * 3] - clamped[y * kW * 3]), 1000) << y;
    EXPECT_LT(got[(2 * kW + 3) * 3], 30000) << "the hot pixel is gone";
    MP_UI_SetPanoramaMode(panorama);
    FreeImage_Unload(source);
}

// The night-shot preparation is the variance denoise with its fixed record and the columns wrapped:
// the dark half is smoothed, the bright half (mask 0 there) keeps its values up to the round trip.
TEST(ExposureDecode, NightShotPreparationDenoisesTheDarkTonesWrapped)
{
    ModelTest::InitEngine();
    constexpr int w = 40, h = 24;
    std::vector<unsigned short> picture(w * h * 3);
    std::uint32_t state = 11;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                picture[(y * w + x) * 3 + c] =
                    static_cast<unsigned short>((y < h / 2 ? 3000 : 50000) + TestSupport::ReferenceRand(state) / 16);
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(0);
    std::vector<unsigned short> got = picture;
    CExposure::DenoiseNightShot(w, h, got.data());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    const auto variance = [&](int wrap) {
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        p.loopstep = 1;
        p.kernel_exponent = MP_UI_GetKernelExponent();
        p.previewscalingfactor = 1.0f;
        MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = 0.25f;
        p.p[1][0] = 0.5f;
        // Six pairs of tone and weight. The bright half starts at 50000 / 65535 = 0.76, where the
        // weight is 0, while the dark half starts at about 0.05, near the full weight of 1.
        const float mask[12] = {0.0f, 1.0f, 0.2f, 0.6f, 0.4f, 0.1f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
        std::copy(mask, mask + 12, p.p[2]);
        p.p[3][1] = 100.0f;
        MP_UI_SetPanoramaMode(wrap);
        MP_CompleteKernelParams(MP_FindKernel("MP_calcPixelDeNoiseVariance"), w, h, &p);
        std::vector<unsigned short> out = picture;
        EXPECT_EQ(MP_calcPixelDeNoiseVariance(w, h, out.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        MP_UI_SetPanoramaMode(0);
        return out;
    };
    EXPECT_EQ(got, variance(1));
    // Without this check the equality above could hold for a picture on which wrapping makes no
    // difference.
    EXPECT_NE(got, variance(0)) << "the columns wrap";
    int smoothed = 0;
    // Rows lie one after another, so the first 1440 of the 2880 samples are the dark half. More
    // than 480 of them must move by over 200.
    for (int i = 0; i < w * h * 3; ++i) {
        if (i >= w * h * 3 / 2) {
            ASSERT_NEAR(got[i], picture[i], 1) << i;
        } else {
            smoothed += std::abs(got[i] - picture[i]) > 200;
        }
    }
    EXPECT_GT(smoothed, w * h / 2);
    MP_UI_SetPanoramaMode(panorama);
}

// With an alignment to come, Prepare leaves the preview at zero; without one, the preview of a
// picture this small is a plain copy of the full buffer.
TEST(ExposureDecode, PreviewWaitsForAnAlignmentThatFollows)
{
    ModelTest::InitEngine();
    FIBITMAP* source = makeBitmap(FIT_RGB16, 48, 3, [](int x, int y, int c) { return 1000.0 + x * 500 + y * 50 + c; });
    for (bool aligned : {false, true}) {
        SCOPED_TRACE(aligned ? "alignment follows" : "no alignment");
        SLoadOptions o = ModelTest::PlainLoadOptions();
        o.alignment = aligned;
        CExposure e;
        decodeWith(o, source, e);
        EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
        ASSERT_EQ(e.m_uiPreviewWidth, unsigned(kW));  // a small picture is its own preview
        const std::vector<unsigned short> full(e.m_pusBuffer, e.m_pusBuffer + kW * kH * 3);
        const std::vector<unsigned short> preview(e.m_pusPreviewBuffer, e.m_pusPreviewBuffer + kW * kH * 3);
        if (aligned)
            EXPECT_TRUE(std::all_of(preview.begin(), preview.end(), [](unsigned short v) { return v == 0; }));
        else
            EXPECT_EQ(preview, full);
    }
    FreeImage_Unload(source);
}

// Covers a reload that works and one that is refused. Both use the path the exposure got from
// Load; only the file behind it changes, from 40 by 30 pixels to 20 by 30.
TEST(ExposureDecode, ReloadReadsTheFileAgainAndRefusesAnotherSize)
{
    ModelTest::InitEngine();
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    ModelTest::RecordingProgress progress;
    TestSupport::TempDir dir;
    const std::string path = dir.file("bild 1.png").string();
    ASSERT_TRUE(ModelTest::WriteRGB8(path, 40, 30, 1));

    CImageLoader loader(1);
    loader.Enqueue(QString::fromStdString(path), true);
    loader.Load();
    CExposure e;
    ASSERT_TRUE(e.Load(QString::fromStdString(path), loader.m_vBitmaps[0]));
    // Prepare takes the bitmap over, so it is not unloaded here.
    ASSERT_TRUE(e.Prepare(loader.m_vBitmaps[0], loader.m_vLuminances[0]));
    const std::vector<unsigned short> pixels(e.m_pusBuffer, e.m_pusBuffer + 40 * 30 * 3);
    EXPECT_EQ(pixels[0], 31 << 8);  // red of (0, 0) written with seed 1: 0 * 7 + 31
    EXPECT_EQ(pixels[3], 38 << 8);  // red of (1, 0): 1 * 7 + 31

    // Each buffer gets a mark, so the checks tell what the reload rewrites (pixels), clears (both
    // automatic maps) and leaves alone (manual weights).
    e.m_pusBuffer[0] = 1;
    e.m_pusAutoWeight[7] = 500;
    e.m_pusAutoWeightPreview[7] = 501;
    e.m_psManualWeight[7] = -300;
    ASSERT_TRUE(e.Reload());
    EXPECT_EQ(std::vector<unsigned short>(e.m_pusBuffer, e.m_pusBuffer + 40 * 30 * 3), pixels);
    EXPECT_EQ(e.m_pusAutoWeight[7], 0);  // automatic maps start cleared, painting stays
    EXPECT_EQ(e.m_pusAutoWeightPreview[7], 0);
    EXPECT_EQ(e.m_psManualWeight[7], -300);

    ASSERT_TRUE(ModelTest::WriteRGB8(path, 20, 30, 1));
    // Reading the smaller file into the buffer would put 31 << 8 = 7936 here, so the surviving 1
    // shows that the refusal came before this sample was written.
    e.m_pusBuffer[0] = 1;
    progress.messages.clear();
    EXPECT_FALSE(e.Reload());
    EXPECT_EQ(e.m_pusBuffer[0], 1);
    ASSERT_EQ(progress.Texts(2).size(), 1u);
    EXPECT_EQ(progress.Texts(2)[0], "bild 1.png: Die neu geladene Bilddatei hat nicht die passene Auflösung");
}
