/*
 * Runs exposures through their operations on pictures of a few pixels whose values encode their
 * position, so a misplaced pixel shows up as a wrong number. A helper sets the sizes, lets the
 * exposure allocate its buffers and fills them; the tests copy those buffers, call an operation
 * and compare. Scaling and file names are checked from tables of cases without buffers. Options,
 * preview size and the count of living exposures are program-wide and outlast a single test.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "CExposure.h"
#include "COptions.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"

namespace {

// An exposure of w x h (preview pw x ph) with buffers whose values tell where they came from:
// picture channel c of (x, y) = (y * w + x) * 3 + c + 1, manual map = -(y * w + x) - 1.
void fillExposure(CExposure& e, unsigned w, unsigned h, unsigned pw, unsigned ph)
{
    // CreateBuffer takes no arguments and sizes the buffers from these members, so they must be
    // set first.
    e.m_uiWidth = w;
    e.m_uiHeight = h;
    e.m_uiPreviewWidth = pw;
    e.m_uiPreviewHeight = ph;
    ASSERT_TRUE(e.CreateBuffer());
    // Starting at 1 keeps a cleared element from passing as a filled one. In a picture 5 wide,
    // pixel (2, 1) has index 7, so its channels hold 22, 23 and 24 and its manual weight is -8.
    for (unsigned i = 0; i < w * h * 3; ++i) e.m_pusBuffer[i] = static_cast<unsigned short>(i + 1);
    for (unsigned i = 0; i < w * h; ++i) e.m_psManualWeight[i] = static_cast<short>(-int(i) - 1);
    for (unsigned i = 0; i < pw * ph * 3; ++i) e.m_pusPreviewBuffer[i] = static_cast<unsigned short>(7 * i + 3);
    for (unsigned i = 0; i < pw * ph; ++i) e.m_psManualWeightPreview[i] = static_cast<short>(5 * i + 1);
}

std::vector<unsigned short> copyOf(const unsigned short* p, std::size_t n) { return {p, p + n}; }
std::vector<short> copyOf(const short* p, std::size_t n) { return {p, p + n}; }

}  // namespace

TEST(Exposure, ScaledSizeNeverEnlargesAndKeepsTheAspectRatio)
{
    struct Case {
        const char* name;
        int w, h;
        int expectW, expectH;
        bool result;
    };
    // The tighter side decides: 300 x 900 is bound by its width, giving 300 * 3000 / 4000 = 225,
    // and 2000 x 600 by its height, giving 600 * 4000 / 3000 = 800. A missing side or a width
    // beyond the picture yields the full size; among these cases only the one with neither side
    // returns false.
    const Case cases[] = {
        {"nothing asked", 0, 0, 4000, 3000, false},   {"only a height", 0, 200, 4000, 3000, true},
        {"square request", 800, 800, 800, 600, true}, {"wider than the image", 5000, 100, 4000, 3000, true},
        {"no height", 800, -1, 4000, 3000, true},     {"tall request", 300, 900, 300, 225, true},
        {"wide request", 2000, 600, 800, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GetScaledSize overwrites its first two arguments, even when it returns false, so each
        // case works on copies.
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, 4000, 3000), c.result);
        EXPECT_EQ(w, c.expectW);
        EXPECT_EQ(h, c.expectH);
    }
}

TEST(Exposure, FileNameIsTheShorterPartAfterEitherSeparator)
{
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/home/u/Bilder/IMG_0101.CR2", "IMG_0101.CR2"},
        {"C:\\Fotos\\a.jpg", "a.jpg"},
        {"/mnt/share\\b.tif", "b.tif"},        // backslash after the last slash
        {"C:\\x/y\\c.png", "c.png"},           // both: the shorter part wins
        {"plain name.jpg", "plain name.jpg"},  // no separator at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CExposure::ExtractFileName(c.path), QString(c.name));
    }
}

TEST(Exposure, GeometryMovesEveryPixelOfPicturesAndManualMaps)
{
    ModelTest::InitEngine();
    // Unequal sides, and different ones for the preview, so that swapped dimensions or mixed-up
    // sizes show.
    const unsigned w = 5, h = 3, pw = 4, ph = 2;
    CExposure e;
    fillExposure(e, w, h, pw, ph);
    const auto full = copyOf(e.m_pusBuffer, w * h * 3);
    const auto manual = copyOf(e.m_psManualWeight, w * h);
    const auto preview = copyOf(e.m_pusPreviewBuffer, pw * ph * 3);
    const auto manualPreview = copyOf(e.m_psManualWeightPreview, pw * ph);

    e.RotateRight();
    ASSERT_EQ(e.m_uiWidth, h);
    ASSERT_EQ(e.m_uiHeight, w);
    ASSERT_EQ(e.m_uiPreviewWidth, ph);
    ASSERT_EQ(e.m_uiPreviewHeight, pw);
    // Source (x, y) is now at (h - 1 - y, x) of a picture h wide.
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            // With w = 5 and h = 3, source (4, 0) lands in column 2 of row 4 in a picture 3 wide,
            // index 14.
            const std::size_t to = std::size_t(x) * h + (h - 1 - y);
            for (int c = 0; c < 3; ++c) EXPECT_EQ(e.m_pusBuffer[to * 3 + c], full[(y * w + x) * 3 + c]);
            EXPECT_EQ(e.m_psManualWeight[to], manual[y * w + x]);
        }
    // Turning back must restore all four buffers exactly. For the preview pair this is the check
    // on content, since after the right turn only its sizes were compared.
    e.RotateLeft();
    EXPECT_EQ(copyOf(e.m_pusBuffer, w * h * 3), full);
    EXPECT_EQ(copyOf(e.m_psManualWeight, w * h), manual);
    EXPECT_EQ(copyOf(e.m_pusPreviewBuffer, pw * ph * 3), preview);
    EXPECT_EQ(copyOf(e.m_psManualWeightPreview, pw * ph), manualPreview);
    EXPECT_EQ(e.m_uiWidth, w);

    e.Flip();
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) EXPECT_EQ(e.m_psManualWeight[y * w + x], manual[(h - 1 - y) * w + x]);
    // The second flip cancels the first, so the mirrored preview can be compared with the copy
    // taken at the start.
    e.Flip();
    e.Mirror();
    for (unsigned y = 0; y < ph; ++y)
        for (unsigned x = 0; x < pw; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(e.m_pusPreviewBuffer[(y * pw + x) * 3 + c], preview[(y * pw + (pw - 1 - x)) * 3 + c]);
}

TEST(Exposure, ResizeCutsTheRectangleAndRefusesOneOutsideThePicture)
{
    ModelTest::InitEngine();
    // The setting is global, so its value is kept here and set back at the end for later tests.
    const float previewSize = MP_UI_GetPreviewSize();
    const unsigned w = 6, h = 5;
    CExposure e;
    fillExposure(e, w, h, w, h);
    const auto full = copyOf(e.m_pusBuffer, w * h * 3);
    const auto manual = copyOf(e.m_psManualWeight, w * h);

    // The arguments are left, top, right and bottom, the last two exclusive. These calls are
    // refused for a negative left, a right of 7 in a picture 6 wide, and a right that lies before
    // the left.
    e.Resize(-1, 0, 3, 3, true);
    e.Resize(0, 0, 7, 3, true);
    e.Resize(3, 3, 2, 4, true);
    EXPECT_EQ(e.m_uiWidth, w);
    EXPECT_EQ(copyOf(e.m_pusBuffer, w * h * 3), full);

    e.Resize(1, 2, 5, 4, true);  // 4 x 2 from column 1, row 2
    ASSERT_EQ(e.m_uiWidth, 4u);
    ASSERT_EQ(e.m_uiHeight, 2u);
    EXPECT_EQ(e.m_uiPreviewWidth, 4u);  // a small picture is its own preview
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 4; ++x) {
            // Cut pixel (0, 0) comes from index 2 * 6 + 1 = 13, whose first channel holds 40.
            const std::size_t from = std::size_t(y + 2) * w + x + 1;
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(e.m_pusBuffer[(y * 4 + x) * 3 + c], full[from * 3 + c]);
                // The preview was filled by another formula, so a match with the full picture
                // shows that Resize rebuilt it from there.
                EXPECT_EQ(e.m_pusPreviewBuffer[(y * 4 + x) * 3 + c], full[from * 3 + c]);
            }
            EXPECT_EQ(e.m_psManualWeight[y * 4 + x], manual[from]);
            EXPECT_EQ(e.m_psManualWeightPreview[y * 4 + x], manual[from]);
        }
    MP_UI_SetPreviewSize(previewSize);
}

TEST(Exposure, NewDecodeKeepsPaintedManualWeightsButClearsTheAutomaticOnes)
{
    CExposure e;
    fillExposure(e, 4, 4, 2, 2);
    e.m_pusAutoWeight[5] = 999;
    e.m_psManualWeight[5] = 1234;
    e.m_psManualWeightPreview[1] = -77;
    // fillExposure has already allocated once; this second call at the same size must keep both
    // manual maps while zeroing the picture and the automatic weights.
    ASSERT_TRUE(e.CreateBuffer());
    EXPECT_EQ(e.m_pusAutoWeight[5], 0);
    EXPECT_EQ(e.m_psManualWeight[5], 1234);
    EXPECT_EQ(e.m_psManualWeightPreview[1], -77);
    EXPECT_EQ(e.m_pusBuffer[5], 0);
}

TEST(Exposure, DisplayBufferLivesAsLongAsAnyExposure)
{
    // Other exposures may be alive already, so counts are compared with this value, and the shared
    // buffer is expected to be gone only if it was zero.
    const unsigned before = IExposure::m_uiInstances;
    {
        CExposure series;  // stands for the series, which is an exposure too
        {
            CExposure e;
            fillExposure(e, 8, 8, 4, 4);
            ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
            EXPECT_EQ(IExposure::m_uiInstances, before + 2);
        }
        EXPECT_NE(IExposure::sm_pbRGBA, nullptr);
    }
    EXPECT_EQ(IExposure::m_uiInstances, before);
    if (before == 0) {
        EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    }
}

TEST(Exposure, ReExposureAndSyntheticExposures)
{
    ModelTest::InitEngine();
    COptions::getInstance()->m_bPreviewBuffer = false;
    CExposure master;
    fillExposure(master, 16, 8, 8, 4);
    // Spreads the values from 0 to 383 * 97 = 37151, a wider range than the helper's 1 to 384; the
    // modulo does not take effect at this size.
    for (unsigned i = 0; i < 16 * 8 * 3; ++i) master.m_pusBuffer[i] = static_cast<unsigned short>(i * 97 % 60000);
    const auto pixels = copyOf(master.m_pusBuffer, 16 * 8 * 3);
    const float lum = MP_UI_GetAverageLuminance(master.m_pusBuffer, 16, 8);

    // A negative target does nothing; the current luminance as target changes nothing.
    master.ReExposeRAWPrv(-1.0f);
    EXPECT_EQ(copyOf(master.m_pusBuffer, 16 * 8 * 3), pixels);
    master.ReExposeRAWPrv(lum, ModelTest::PlainLoadOptions());
    EXPECT_EQ(copyOf(master.m_pusBuffer, 16 * 8 * 3), pixels);
    EXPECT_FLOAT_EQ(master.m_fExposureValue, 0.5f);

    // Synthetic at -1: the source's pixels unchanged; brighter values brighten.
    CExposure copy;
    ASSERT_TRUE(copy.Synthetic(&master, -1.0f));
    EXPECT_TRUE(copy.m_bSynthetic);
    EXPECT_FLOAT_EQ(copy.m_fExposureValue, 0.5f);
    EXPECT_EQ(copyOf(copy.m_pusBuffer, 16 * 8 * 3), pixels);
    CExposure bright;
    ASSERT_TRUE(bright.Synthetic(&master, 0.8f));
    EXPECT_GT(bright.m_fAvgLuminance, lum);

    // Re-exposure there and back again returns to the decoded pixels up to rounding.
    master.ReExpose(0.7f);
    EXPECT_FLOAT_EQ(master.m_fExposureValue, 0.7f);
    EXPECT_GT(master.m_fAvgLuminance, lum);
    master.ReExpose(0.5f);
    // The pixels are whole 16-bit numbers, so each step rounds and exact equality is not expected;
    // 300 is under half a percent of the range.
    for (unsigned i = 0; i < 16 * 8 * 3; ++i) EXPECT_NEAR(master.m_pusBuffer[i], pixels[i], 300) << i;

    // Back to a decoded exposure needs a file.
    EXPECT_FALSE(bright.Synthetic(nullptr, 0.5f));
    COptions::getInstance()->m_bPreviewBuffer = true;
}
