/*
 * Checks picture preparation code against values worked out independently in double precision or
 * by hand. Two tests multiply and sum the colour matrix tables directly; the driver tests fill a
 * parameter record, build a small interleaved 16-bit RGB picture, call a driver and compare the
 * pixels. The meaning of the slots in the record's p array depends on the driver: p[0][0] is the
 * old exposure slider for one and the equalisation strength for another. A test that makes several
 * calls on one record therefore carries its earlier settings forward unless it overwrites them.
 * The last test rebuilds a global weight table and reads it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Picture = std::vector<unsigned short>;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A zeroed record with equal luminance weights and identity colour matrices.
std::unique_ptr<MP_Params> makeRecord()
{
    // The tests set only the sliders they need and rely on the rest being zero, including
    // panoramamode, so a setting added to MP_Params has to be neutral at zero or be given its
    // neutral value here.
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    for (int i = 0; i < 3; ++i) {
        // Index 4 * i gives 0, 4 and 8, the diagonal of a row-major 3 x 3 matrix. p[3] is applied
        // first and p[4] second, so with both set to identity the colour stage drops out of a
        // test.
        p->p[3][4 * i] = 1.0f;
        p->p[4][4 * i] = 1.0f;
    }
    return p;
}

Picture flat(int width, int height, unsigned short r, unsigned short g, unsigned short b)
{
    Picture pic(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = r;
        pic[i + 1] = g;
        pic[i + 2] = b;
    }
    return pic;
}

// Every 16-bit value once (256 x 86 pixels, the tail repeats from 0).
Picture allValues()
{
    // That makes 66048 entries: 0 to 65535, then 0 to 511 again. Up to index 65535 the index
    // equals the input value, which lets a test read pic[v] as the result for input v. The three
    // channels of a pixel hold neighbouring values, for example 0, 1, 2 in the first.
    Picture pic(256 * 86 * 3);
    for (std::size_t i = 0; i < pic.size(); ++i) pic[i] = static_cast<unsigned short>(i & 0xFFFF);
    return pic;
}

// Gives each driver test the same ideal thread count, whatever an earlier test left behind. The
// matrix tests use plain TEST because they only read tables.
class PrepareKernels : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(4); }
};

TEST(ColorSpaceMatrices, InversesGiveTheIdentity)
{
    for (int k = 0; k < MP_COLORSPACES; ++k) {
        SCOPED_TRACE(k);
        const float* m = ColorSpacesRGBXYZ[k];
        const float* inv = ColorSpacesXYZRGB[k];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                // Sums are kept in double so that the check adds hardly any rounding of its own to
                // the float entries. Both orders of multiplication are tested, as rounded entries
                // can leave a different error on each side.
                double forward = 0.0;
                double backward = 0.0;
                for (int i = 0; i < 3; ++i) {
                    forward += static_cast<double>(m[3 * r + i]) * inv[3 * i + c];
                    backward += static_cast<double>(inv[3 * r + i]) * m[3 * i + c];
                }
                EXPECT_NEAR(forward, r == c ? 1.0 : 0.0, 2e-6) << "row " << r << " col " << c;
                EXPECT_NEAR(backward, r == c ? 1.0 : 0.0, 2e-6) << "row " << r << " col " << c;
            }
    }
}

// RGB white maps onto the white point of each space's illuminant (catches a mistyped entry).
TEST(ColorSpaceMatrices, WhiteMapsOntoTheIlluminant)
{
    struct White {
        double x, y, z;
    };
    const White d50{0.96422, 1.0, 0.82521}, d65{0.95047, 1.0, 1.08883}, c{0.98074, 1.0, 1.18232}, e{1, 1, 1};
    for (int k = 0; k < MP_COLORSPACES; ++k) {
        SCOPED_TRACE(k);
        // The illuminant follows from the position in the table: 0 to 15 use D50, 16 to 21 D65, 22
        // C and the rest E. Inserting or reordering a colour space means changing these limits
        // too.
        const White w = k < 16 ? d50 : (k < 22 ? d65 : (k == 22 ? c : e));
        const float* m = ColorSpacesRGBXYZ[k];
        // RGB white is (1, 1, 1), so multiplying it by the matrix reduces to the sum of each row:
        // X, Y and Z in turn.
        EXPECT_NEAR(m[0] + m[1] + m[2], w.x, 2e-5);
        EXPECT_NEAR(m[3] + m[4] + m[5], w.y, 2e-5);
        EXPECT_NEAR(m[6] + m[7] + m[8], w.z, 2e-5);
    }
}

TEST_F(PrepareKernels, DriversRefuseMissingBuffersAndEmptyPictures)
{
    // The four drivers share one signature, so a single loop can hold them to the same argument
    // rules.
    const Driver drivers[] = {MP_calcPixelReExposePicture, MP_calcPixelSyntheticExposePicture,
                              MP_calcPixelColorSpaceConversion, MP_calcPixelCombinedPrePass};
    auto params = makeRecord();
    Picture pic = flat(2, 2, 1, 2, 3);
    for (Driver d : drivers) {
        EXPECT_EQ(d(2, 2, nullptr, pic.data(), 6, 6, params.get()), MP_ZEROPOINTER);
        EXPECT_EQ(d(2, 2, pic.data(), nullptr, 6, 6, params.get()), MP_ZEROPOINTER);
        EXPECT_EQ(d(2, 2, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(d(0, 2, pic.data(), pic.data(), 6, 6, params.get()), MP_NORESOLUTION);
        EXPECT_EQ(d(2, -1, pic.data(), pic.data(), 6, 6, params.get()), MP_NORESOLUTION);
    }
    // The valid buffer was passed to each refused call, so this also shows that a refusal leaves
    // the pixels untouched.
    EXPECT_EQ(pic, flat(2, 2, 1, 2, 3));
}

TEST_F(PrepareKernels, ReExposeWithEqualSlidersKeepsEveryValue)
{
    auto params = makeRecord();
    for (float slider : {0.0f, 0.37f, 1.0f}) {
        params->p[0][0] = slider;
        params->p[1][0] = slider;
        const Picture src = allValues();
        // The fill value 7 makes skipped output visible: an entry the driver fails to write
        // differs from the source unless the source value is itself 7.
        Picture dst(src.size(), 7);
        ASSERT_EQ(MP_calcPixelReExposePicture(256, 86, const_cast<unsigned short*>(src.data()), dst.data(), 6, 6,
                                              params.get()),
                  MP_SUCCESS);
        EXPECT_EQ(dst, src) << "slider " << slider;
    }
}

TEST_F(PrepareKernels, ReExposeDarkensByThePowerCurve)
{
    auto params = makeRecord();
    params->p[0][0] = 0.5f;  // old
    params->p[1][0] = 0.0f;  // new: x = 1.5^1.3 = 1.694
    // An exponent above 1 lowers the values in between but keeps both ends fixed, since 0 and 1
    // stay themselves under any positive power.
    const double x = std::pow(1.5, 1.3);
    Picture pic = allValues();
    ASSERT_EQ(MP_calcPixelReExposePicture(256, 86, pic.data(), pic.data(), 6, 6, params.get()), MP_SUCCESS);
    for (int v : {0, 1, 1000, 20000, 32768, 50000, 65534, 65535}) {
        const double expected = std::trunc(std::pow(v / 65535.0, x) * 65535.0);
        EXPECT_NEAR(pic[v], expected, 1.0) << "value " << v;
    }
    EXPECT_NEAR(pic[32768], 20255, 1);  // about 0.309 of full scale
}

TEST_F(PrepareKernels, SyntheticExposureAtMidSliderChangesNothing)
{
    auto params = makeRecord();
    // In the formula of the next test, 0.5 gives a = 0, hence k = 1 and offset 0. The luminance
    // factor is then raised to the power 0 and becomes 1, leaving each channel as it was.
    params->p[0][0] = 0.5f;
    const Picture src = allValues();
    Picture dst(src.size());
    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(256, 86, const_cast<unsigned short*>(src.data()), dst.data(), 6, 6,
                                                 params.get()),
              MP_SUCCESS);
    EXPECT_EQ(dst, src);
}

TEST_F(PrepareKernels, SyntheticExposureBrighterAndDarker)
{
    auto params = makeRecord();
    // Unequal weights expose a mix-up between green and the other channels. They add up to 1 and
    // are exact in binary, so they bring in no rounding of their own.
    params->lumr = 0.25f;
    params->lumg = 0.5f;
    params->lumb = 0.25f;
    struct Case {
        float slider;
        unsigned short r, g, b;
    } cases[] = {
        {1.0f, 16384, 8192, 0},       // k = 1/3, offset 0.5
        {0.0f, 40000, 30000, 20000},  // k = 3, offset -0.125
        {0.0f, 65535, 65535, 65535},  // white: table index limited to 65535
        {0.75f, 1000, 60000, 30000},  // k = 1/2, offset 0.25
        {0.2f, 50000, 50000, 50000},  // k = 2.2, offset -0.075
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        params->p[0][0] = c.slider;
        const double a = c.slider > 0.5f ? (c.slider - 0.5) * 2 : (0.5 - c.slider) * 2;
        const double k = c.slider > 0.5f ? 1 / (1 + 2 * a) : 1 + 2 * a;
        const double offset = c.slider > 0.5f ? a * 0.5 : -a * 0.125;
        const double rgb[3] = {c.r / 65535.0, c.g / 65535.0, c.b / 65535.0};
        // The added 0.001 keeps l above zero, which matters for black when k is below 1: the
        // exponent k - 1 is then negative and a zero base would give infinity. The upper limit
        // catches white, which would otherwise reach 1.001.
        const double l = std::min(1.0, 0.25 * rgb[0] + 0.5 * rgb[1] + 0.25 * rgb[2] + 0.001);
        Picture pic = flat(3, 2, c.r, c.g, c.b);
        ASSERT_EQ(MP_calcPixelSyntheticExposePicture(3, 2, pic.data(), pic.data(), 6, 6, params.get()), MP_SUCCESS);
        for (int ch = 0; ch < 3; ++ch) {
            // First case: l = 0.0625 + 0.0625 + 0.001 = 0.126, and 0.126 to the power -2/3 is
            // about 3.98. Red becomes 0.25 * 3.98 + 0.5 and is clamped to 1, green reaches about
            // 0.997, and blue, starting at 0, ends at the offset 0.5.
            const double v = std::clamp(rgb[ch] * std::pow(l, k - 1) + offset, 0.0, 1.0) * 65535.0;
            EXPECT_NEAR(pic[ch], std::trunc(v), 3.0) << "channel " << ch;  // table lookup of L
            // The picture is flat, so its last pixel has to match the first; a difference would
            // mean that the end of the picture was handled differently.
            EXPECT_EQ(pic[pic.size() - 3 + ch], pic[ch]);
        }
    }
    // White in the darkest exposure: exactly 1 - 0.125 of full scale.
    params->p[0][0] = 0.0f;
    // 0.875 * 65535 = 57343.125, truncated to 57343. White has l = 1, so its power is 1 whatever k
    // is and the result can be compared exactly.
    Picture white = flat(1, 1, 65535, 65535, 65535);
    MP_calcPixelSyntheticExposePicture(1, 1, white.data(), white.data(), 6, 6, params.get());
    EXPECT_EQ(white, flat(1, 1, 57343, 57343, 57343));
}

TEST_F(PrepareKernels, ColorSpaceConversionInIntegers)
{
    auto params = makeRecord();
    // Identity matrices: 1024 each, x4 in the first stage, /4 in the second: exact.
    {
        const Picture src = allValues();
        Picture dst(src.size());
        ASSERT_EQ(MP_calcPixelColorSpaceConversion(256, 86, const_cast<unsigned short*>(src.data()), dst.data(), 6, 6,
                                                   params.get()),
                  MP_SUCCESS);
        EXPECT_EQ(dst, src);
    }
    // Channel swap, doubling and a negative coefficient: clamped at both ends.
    const float m2[9] = {0, 2, 0, 0, 0, 1, -1, 0, 0};  // out = (2G, B, -R)
    // Only the second stage changes; p[3] is still the identity, so the coefficients act directly
    // on the input RGB.
    std::memcpy(params->p[4], m2, sizeof(m2));
    // The first pixel gives 2 * 20000 = 40000, then 300, then -1000 clamped to 0. The second gives
    // 80000 clamped to 65535, then 0, then -65535 clamped to 0.
    Picture pic = {1000, 20000, 300, 65535, 40000, 0};
    ASSERT_EQ(MP_calcPixelColorSpaceConversion(2, 1, pic.data(), pic.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(pic, (Picture{40000, 300, 0, 65535, 0, 0}));
}

// sRGB to XYZ and back: grey stays within about 0.2 %; the loss comes from the coefficients
// truncated to 1/1024 (values worked out independently from the matrices).
TEST_F(PrepareKernels, ColorSpaceConversionWithSRGBBothWaysKeepsGrey)
{
    auto params = makeRecord();
    std::memcpy(params->p[3], ColorSpacesRGBXYZ[0], sizeof(float) * 9);
    std::memcpy(params->p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9);
    struct Case {
        unsigned short grey;
        Picture expected;
    } cases[] = {{1000, {998, 999, 997}}, {32768, {32728, 32745, 32695}}, {60000, {59927, 59958, 59867}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grey);
        Picture pic = flat(4, 3, c.grey, c.grey, c.grey);
        ASSERT_EQ(MP_calcPixelColorSpaceConversion(4, 3, pic.data(), pic.data(), 6, 6, params.get()), MP_SUCCESS);
        EXPECT_EQ(Picture(pic.begin(), pic.begin() + 3), c.expected);
        EXPECT_EQ(Picture(pic.end() - 3, pic.end()), c.expected);
    }
}

TEST_F(PrepareKernels, CombinedPrePassNeutralSettingsAndFlatAreas)
{
    auto params = makeRecord();
    // All strengths 0, no white balance, identity matrices: unchanged.
    const Picture src = allValues();
    Picture dst(src.size());
    ASSERT_EQ(
        MP_calcPixelCombinedPrePass(256, 86, const_cast<unsigned short*>(src.data()), dst.data(), 6, 6, params.get()),
        MP_SUCCESS);
    EXPECT_EQ(dst, src);

    // Full equalisation on a flat bright area: window minimum = maximum, nothing happens.
    params->p[0][0] = 1.0f;
    Picture flatArea = flat(5, 4, 50000, 45000, 40000);
    ASSERT_EQ(MP_calcPixelCombinedPrePass(5, 4, flatArea.data(), flatArea.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(flatArea, flat(5, 4, 50000, 45000, 40000));
}

TEST_F(PrepareKernels, CombinedPrePassWorkedValues)
{
    auto params = makeRecord();
    params->p[0][0] = -1.0f;  // no equalisation

    // Shadows at full strength: M = 0.25, O^2 = 0.25: X * 0.75 + 0.25 * 0.25 (mixed scales).
    params->p[1][0] = 1.0f;
    // 16384 * 0.75 = 12288. The second term, 0.0625, is on the 0 to 1 scale while X is on the
    // 16-bit scale, so it amounts to less than one step of the result.
    Picture dark = flat(2, 2, 16384, 16384, 16384);
    ASSERT_EQ(MP_calcPixelCombinedPrePass(2, 2, dark.data(), dark.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(dark, flat(2, 2, 12288, 12288, 12288));

    // White balance on a bright pixel: n = 0.5 * 0.33333 + 1; red x (n - 0.5), green and blue x n.
    params->p[1][0] = 0.0f;
    params->p[2][0] = 0.5f;
    Picture bright = flat(2, 1, 40000, 40000, 40000);
    ASSERT_EQ(MP_calcPixelCombinedPrePass(2, 1, bright.data(), bright.data(), 6, 6, params.get()), MP_SUCCESS);
    // n is about 1.16667, so red falls to about 26666 while green and blue rise to about 46666.
    // Equalisation is still off from the -1 set at the top.
    const double n = 0.5 * 0.33333 + 1.0;
    EXPECT_NEAR(bright[0], std::trunc(40000 * (n - 0.5)), 1.0);
    EXPECT_NEAR(bright[1], std::trunc(std::min(65535.0, 40000 * n)), 1.0);
    EXPECT_NEAR(bright[2], bright[1], 0.0);
}

TEST_F(PrepareKernels, CombinedPrePassEqualisesAgainstTheWindow)
{
    auto params = makeRecord();
    params->p[0][0] = 1.0f;  // s = 1: t = 1, spread 1
    // A grey pixel in a black 3 x 3 picture: q = 1 - 32766 / 65535, ratio = mean / (M + 0.001).
    Picture pic(9 * 3, 0);
    // Entries 12 to 14 are pixel 4, the centre, whose 3 x 3 window covers the whole picture
    // exactly once. The window mean is therefore a ninth of its luminance.
    pic[12] = pic[13] = pic[14] = 32768;
    ASSERT_EQ(MP_calcPixelCombinedPrePass(3, 3, pic.data(), pic.data(), 6, 6, params.get()), MP_SUCCESS);
    // The integer weights are 0.3333 and 0.3334 times 16384, truncated. They add up to 16382
    // rather than 16384, so l is 32764, slightly below the grey value. With q near 0.5 and ratio
    // near 0.111, the expected result is about 18199.
    const double l = (32768.0 * (5460 + 5462 + 5460)) / 16384.0;  // 14-bit weighted luminance
    const double q = 1.0 - std::floor(l) / 65535.0;
    const double ratio = (std::floor(l) / 9.0 / 65535.0) / (32768.0 / 65535.0 + 0.001);
    const double expected = 32768.0 * (1.0 - q) + 32768.0 * ratio * q;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pic[12 + c], expected, 2.0);
    // The black neighbours each see the grey one too: their ratio is 0, their value stays 0.
    EXPECT_EQ(pic[0], 0);
}

TEST_F(PrepareKernels, CombinedPrePassWrapsColumnsInPanoramaMode)
{
    auto params = makeRecord();
    params->p[0][0] = 1.0f;
    // Column 0 sees only equal pixels unless its left neighbour wraps round to column 3.
    Picture row = flat(4, 1, 40000, 40000, 40000);
    // Entries 9 to 11 are column 3, the only dark pixel.
    row[9] = row[10] = row[11] = 10000;
    Picture clamped = row;
    ASSERT_EQ(MP_calcPixelCombinedPrePass(4, 1, clamped.data(), clamped.data(), 6, 6, params.get()), MP_SUCCESS);
    // Without wrapping, the window of column 0 repeats the edge and finds 40000 throughout, so
    // minimum equals maximum and the pixel is left alone.
    EXPECT_EQ(clamped[0], 40000);
    params->panoramamode = 1;
    Picture wrapped = row;
    ASSERT_EQ(MP_calcPixelCombinedPrePass(4, 1, wrapped.data(), wrapped.data(), 6, 6, params.get()), MP_SUCCESS);
    // With wrapping, the dark column 3 joins the window and pulls the mean below the pixel's own
    // value, which darkens it.
    EXPECT_LT(wrapped[0], 40000);
    // Column 1 never reaches column 3: the same either way.
    EXPECT_EQ(wrapped[3], clamped[3]);
}

// Equalisation reads neighbouring pixels, so working in place is only correct if a pixel's window
// still sees source values after its neighbours have been written. Comparing with a run into a
// separate buffer reveals a window that picked up finished output.
TEST_F(PrepareKernels, CombinedPrePassInPlaceEqualsSeparateBuffers)
{
    auto params = makeRecord();
    params->p[0][0] = 0.6f;
    params->p[1][0] = 0.4f;
    params->p[2][1] = 0.2f;
    std::memcpy(params->p[3], ColorSpacesRGBXYZ[2], sizeof(float) * 9);
    std::memcpy(params->p[4], ColorSpacesXYZRGB[0], sizeof(float) * 9);
    // Neither 37 nor 29 is a multiple of the 4 threads requested, so the picture cannot be split
    // evenly. The fill below is scattered but repeatable, giving the windows a real spread between
    // minimum and maximum.
    Picture src(37 * 29 * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>((i * 7919u + (i / 3) * 104729u) & 0xFFFF);
    Picture separate(src.size());
    ASSERT_EQ(MP_calcPixelCombinedPrePass(37, 29, src.data(), separate.data(), 6, 6, params.get()), MP_SUCCESS);
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelCombinedPrePass(37, 29, inPlace.data(), inPlace.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate);
    // Guards the comparison above, which would also hold if both calls merely copied the source.
    EXPECT_NE(separate, src);
}

TEST_F(PrepareKernels, ManualWeightCurve)
{
    // Each call refills the global table, so the checks after it belong to that slider alone. The
    // expected values fit k = 2 * slider and e = (i - 32768) / 32768, which runs from -1 to just
    // under 1.
    MP_Pre_calcPixelMWtable(0.0f);
    for (int i : {0, 1, 20000, 32768, 50000, 65535}) EXPECT_EQ(MP_mwtemp_table[i], 0) << i;

    // k = 1: entry i = trunc(e * 32767).
    MP_Pre_calcPixelMWtable(0.5f);
    // Index 49152 has e = 0.5, and 16383.5 truncates to 16383. The last index stops at 32766
    // because its e is 32767 / 32768, not quite 1.
    EXPECT_EQ(MP_mwtemp_table[0], -32767);
    EXPECT_EQ(MP_mwtemp_table[32768], 0);
    EXPECT_EQ(MP_mwtemp_table[49152], 16383);
    EXPECT_EQ(MP_mwtemp_table[65535], 32766);

    // k = 0.5: a root curve, 0.5 * sign(e) * |e|^0.75.
    MP_Pre_calcPixelMWtable(0.25f);
    // Truncation goes towards zero, so -16383.5 becomes -16383 and the curve stays symmetric about
    // the middle. The next two checks use e = 0.5 and e = -0.5 for the same reason, both near 9741
    // in size.
    EXPECT_EQ(MP_mwtemp_table[0], -16383);
    EXPECT_NEAR(MP_mwtemp_table[49152], std::trunc(0.5 * std::pow(0.5, 0.75) * 32767), 1.0);
    EXPECT_NEAR(MP_mwtemp_table[16384], -std::trunc(0.5 * std::pow(0.5, 0.75) * 32767), 1.0);

    // k = 2: steeper and saturated from |e| = 0.5 on.
    MP_Pre_calcPixelMWtable(1.0f);
    // At e = 0.25 the doubled value is 0.5, giving 16383. Index 49152 just reaches full scale, and
    // 60000, with e near 0.83, would pass it and is held at 32767.
    EXPECT_EQ(MP_mwtemp_table[40960], 16383);
    EXPECT_EQ(MP_mwtemp_table[49152], 32767);
    EXPECT_EQ(MP_mwtemp_table[60000], 32767);
    EXPECT_EQ(MP_mwtemp_table[0], -32767);
    EXPECT_EQ(MP_mwtemp_table[MP_MWTEMP_TABLE_SIZE], 0);  // spare entries stay 0
}

}  // namespace
