/*
 * Builds 16-bit bitmaps in memory and feeds them to CExposureBatch, first through Load and then
 * through Prepare with the same bitmap. A null bitmap is refused by Load, a picture 499 pixels
 * wide only by Prepare. An 800 x 600 picture then runs once per setting of the preview switch,
 * which decides whether the preview or the full-size weight maps exist afterwards.
 */
#include <FreeImage.h>
#include <gtest/gtest.h>

#include "CExposureBatch.h"
#include "COptions.h"
#include "MP_LuminanceStats.h"
#include "ModelTestSupport.h"

namespace {
// The caller owns the returned bitmap. Values rise by 60 per column, so 800 columns end at 47,940;
// from 1,094 columns on the 16-bit value would wrap.
FIBITMAP* greyRamp(int w, int h)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x) line[x].red = line[x].green = line[x].blue = static_cast<WORD>(x * 60);
    }
    return b;
}
}  // namespace

TEST(ExposureBatch, KeepsOneSizeOfMapsAndDropsTheFullPictureWithThePreviewSwitch)
{
    ModelTest::InitEngine();
    ModelTest::RecordingProgress progress;
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions());
    COptions* options = COptions::getInstance();

    CExposureBatch missing;
    EXPECT_FALSE(missing.Load("a.jpg", nullptr));
    EXPECT_TRUE(progress.messages.empty());

    FIBITMAP* small = greyRamp(499, 600);
    CExposureBatch tooSmall;
    ASSERT_TRUE(tooSmall.Load("s.tif", small));
    EXPECT_FALSE(tooSmall.Prepare(small, -1.0f));
    FreeImage_Unload(small);  // the batch run frees its bitmaps

    FIBITMAP* b = greyRamp(800, 600);
    for (bool preview : {true, false}) {
        SCOPED_TRACE(preview ? "preview buffers" : "full buffers");
        options->m_bPreviewBuffer = preview;
        CExposureBatch e;
        ASSERT_TRUE(e.Load("b.tif", b));
        // 0.1 megapixels for the preview whatever the preview size setting says.
        EXPECT_LE(e.m_uiPreviewWidth * e.m_uiPreviewHeight, 100000u);
        // The lower bound leaves room for whole-pixel sides: 365 x 273 gives 99,645.
        EXPECT_GT(e.m_uiPreviewWidth * e.m_uiPreviewHeight, 99000u);
        ASSERT_TRUE(e.Prepare(b, -1.0f));
        EXPECT_EQ(e.m_pusBuffer == nullptr, preview);
        EXPECT_EQ(e.m_pusAutoWeightPreview != nullptr, preview);
        EXPECT_EQ(e.m_psManualWeightPreview != nullptr, preview);
        EXPECT_EQ(e.m_pusAutoWeight != nullptr, !preview);
        EXPECT_EQ(e.m_psManualWeight != nullptr, !preview);
        EXPECT_NEAR(
            e.m_fAvgLuminance,
            MP_UI_GetAverageLuminance(e.m_pusPreviewBuffer, float(e.m_uiPreviewWidth), float(e.m_uiPreviewHeight)),
            1e-6);
        EXPECT_GT(e.m_fAvgLuminance, 0.2f);  // the ramp's preview was built in both modes
    }
    FreeImage_Unload(b);
    // The options object is shared and the last pass left the switch off.
    options->m_bPreviewBuffer = true;
}
