#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSePa_Exceptions.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_PaintParam.h"
#include "CSePa_Painter.h"
#include "FailingAllocations.h"
#include "FakeContainerOwner.h"
#include "HelperExceptions.h"
#include "ISePa_PainterOwner.h"
#include "MP_Engine.h"
#include "MP_Settings.h"

namespace {

using Desc = CSePa_MaskDescription;
const Desc kContrast(Desc::eSTANDARD, Desc::eCONTRAST_POS);

// A window of 200 x 150 pictures with masks and layer images, contrast + selected and enabled.
struct Window : ISePa_PainterOwner {
    static constexpr int kW = 200, kH = 150;
    FakeContainerOwner containerOwner;
    CSePa_MaskContainer masks{&containerOwner};
    CSePa_ImageContainer images{&containerOwner};
    CSePa_PaintParam param;
    SSePa_Data data;
    std::vector<unsigned short> hdr = std::vector<unsigned short>(kW * kH * 3, 40000);
    std::vector<unsigned short> source = std::vector<unsigned short>(kW * kH * 3, 20000);
    Helper::CSize sourceSize{kW, kH};

    explicit Window(bool withMasks = true)
    {
        if (withMasks) {
            masks.tCreateMasks({kW, kH});
            images.tCreateImages({kW, kH});
            masks.tInit();
            masks.OnSelectMask(kContrast);
            masks.GetSelectedMaskParam().bActive = true;
        }
        param.Init(1.0f);
    }
    Helper::SImageMetric HDRImage() const override
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(hdr.data()), {kW, kH});
    }
    Helper::SImageMetric SourceImage() const override
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(source.data()), sourceSize);
    }
    CSePa_MaskContainer& MaskContainer() override { return masks; }
    CSePa_ImageContainer& ImageContainer() override { return images; }
    const CSePa_PaintParam& PaintParam() const override { return param; }
    QColor MaskColor() const override { return QColor(0, 255, 0); }
    SSePa_Data& GetData() override { return data; }
    unsigned short maskAt(int x, int y) { return masks.AccessMask(kContrast).Data()[y * kW + x]; }
};

class SePaPainter : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

TEST_F(SePaPainter, PaintParamSizes)
{
    CSePa_PaintParam p;
    p.Init(0.001f);
    EXPECT_EQ(p.GetMaxBrushSize(), 2);
    testing::internal::CaptureStdout();
    p.Init(1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CSePa_BrushParam::Init() -> Brush size: 2 - 1024\n");
    EXPECT_EQ(p.GetMaxBrushSize(), 1024);
    const CSePa_PaintParam::SParam s = p.GetParam();
    EXPECT_EQ(s.iBrushSize, 508);
    EXPECT_FLOAT_EQ(s.fBrushSizeRel, 0.49609375f);
    EXPECT_EQ(s.iBrushType, 2);
    EXPECT_EQ(s.iPickMode, 1);
    EXPECT_FLOAT_EQ(s.fOpacity, 0.5f);
    p.EnableRayCast(true);
    p.EnablePickLuminance(true);
    p.SetOpacityRel(7.0f);  // from a damaged settings file
    EXPECT_EQ(p.GetParam().iBrushType, 1);
    EXPECT_EQ(p.GetParam().iPickMode, 2);
    EXPECT_FLOAT_EQ(p.GetParam().fOpacity, 1.0f);
}

// tInit needs masks and two pictures of one size; it seeds the destination from the source.
TEST_F(SePaPainter, InitRefusesMissingMasksAndPictures)
{
    Window bare(false);
    CSePa_Painter none(&bare);
    EXPECT_THROW(none.tInit(), CSePa_ExceptionMasksNotAvailable);
    Window odd;
    odd.sourceSize = {Window::kW - 1, Window::kH};
    CSePa_Painter painter(&odd);
    EXPECT_THROW(painter.tInit(), Helper::CExceptionInvalidParameter);
    Window w;
    CSePa_Painter good(&w);
    ASSERT_NO_THROW(good.tInit());
    ASSERT_TRUE(good.GetDestImage().IsValid());
    EXPECT_EQ(good.GetDestImage().Data()[0], 20000);
}

// A brush size 3 keeps brushes 1 pixel apart, 20 and above 5; a draw block whose cursor never moved
// commits one brush and recalculates only its area; mode 0 opens no block.
TEST_F(SePaPainter, DrawBlock)
{
    Window w;
    CSePa_Painter painter(&w);
    painter.tInit();
    painter.BeginDrawBlock();
    EXPECT_EQ(painter.BlockState(), 0);

    painter.SetActive(CSePa_Painter::eADD);
    w.param.SetBrushSizeRel((3.0f - 2.0f) / 1022.0f);
    painter.GenerateBrush({10, 10}, {50, 40});
    EXPECT_EQ(painter.GetBrush().iSize, 3);
    EXPECT_EQ(painter.MinAddDistance(), 1);
    w.param.SetBrushSizeRel(0.02f);
    painter.GenerateBrush({10, 10}, {100, 75});
    ASSERT_TRUE(painter.GetBrush().IsValid());
    EXPECT_EQ(painter.MinAddDistance(), 5);

    testing::internal::CaptureStdout();
    painter.BeginDrawBlock();
    painter.CommitBrush();
    painter.CommitBrush();  // the cursor did not move
    EXPECT_TRUE(painter.EndDrawBlock());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(painter.CommittedBrushes(), 1u);
    EXPECT_NE(out.find("CSePa_Painter::EndDrawBlock() -> 1 Brush(es) has/have been committed."), std::string::npos);
    EXPECT_NE(out.find("CSePa_Painter::CalcResult() -> Brush area only: Yes"), std::string::npos);
    EXPECT_NE(out.find("CSePa_Painter::CalcResult() -> Calculation: MP_SUCCESS"), std::string::npos);
    EXPECT_EQ(w.data.iBrushX, 100);
    EXPECT_GT(w.maskAt(100, 75), 0);
    EXPECT_EQ(w.maskAt(5, 5), 0);
    // The effect reached the destination around the brush only.
    const unsigned short* dest = painter.GetDestImage().Data();
    EXPECT_NE(dest[(75 * Window::kW + 100) * 3], 20000);
    EXPECT_EQ(dest[(140 * Window::kW + 5) * 3], 20000);
    EXPECT_EQ(painter.BlockState(), 0);
    EXPECT_FALSE(painter.EndDrawBlock());
}

// A disabled mask still takes the edit; the block then recalculates everything.
TEST_F(SePaPainter, DisabledMaskRecalculatesEverything)
{
    Window w;
    w.masks.GetSelectedMaskParam().bActive = false;
    CSePa_Painter painter(&w);
    painter.tInit();
    painter.SetActive(CSePa_Painter::eADD);
    painter.GenerateBrush({0, 0}, {60, 60});
    testing::internal::CaptureStdout();
    painter.BeginDrawBlock();
    painter.CommitBrush();
    painter.EndDrawBlock();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CSePa_Painter::BeginDrawBlock() -> Mask needs to be anabled."), std::string::npos);
    EXPECT_EQ(w.data.iBrushX, -1);
    EXPECT_GT(w.maskAt(60, 60), 0);
}

// A fill or pick press outside the picture opens the block and changes nothing; the release still
// recalculates. Inside, the fill sets the region to the opacity's level.
TEST_F(SePaPainter, FillAndPick)
{
    Window w;
    CSePa_Painter painter(&w);
    painter.tInit();
    painter.SetActive(CSePa_Painter::eFILL);
    testing::internal::CaptureStdout();
    painter.BeginFillBlock();
    painter.Fill({-3, 10});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CSePa_Painter::Fill() -> Position isn't within image."), std::string::npos);
    EXPECT_EQ(w.maskAt(10, 10), 0);
    EXPECT_TRUE(painter.EndFillBlock());
    painter.BeginFillBlock();
    painter.Fill({10, 10});
    EXPECT_TRUE(painter.EndFillBlock());
    EXPECT_EQ(w.maskAt(10, 10), 32768 - 192);  // the fill level of opacity 0.5
    EXPECT_EQ(w.maskAt(190, 140), 32768 - 192);

    painter.SetActive(CSePa_Painter::ePICK);
    painter.BeginPickBlock();
    EXPECT_EQ(painter.BlockState(), 2);
    painter.Pick({500, 10}, false);
    EXPECT_TRUE(painter.EndPickBlock());
    EXPECT_EQ(painter.BlockState(), 0);
    // Outside a draw mode the cursor shows no brush.
    EXPECT_FALSE(painter.GetBrush().IsValid());
}

// A calculation short of memory makes the next one take the whole picture, even for one brush.
TEST_F(SePaPainter, FailedCalculationRecalculatesEverythingNextTime)
{
    Window w;
    CSePa_Painter painter(&w);
    painter.tInit();
    painter.SetActive(CSePa_Painter::eADD);
    painter.GenerateBrush({0, 0}, {60, 60});
    ASSERT_TRUE(painter.GetBrush().IsValid());
    g_failAllocationCountdown = 1;
    const int failed = painter.CalcResult(painter.GetBrush());
    g_failAllocationCountdown = 0;
    EXPECT_NE(failed, 0);
    EXPECT_EQ(painter.CalcResult(painter.GetBrush()), 0);
    EXPECT_EQ(w.data.iBrushX, -1);
    EXPECT_EQ(painter.CalcResult(painter.GetBrush()), 0);
    EXPECT_EQ(w.data.iBrushX, 60);
}

// Exit leaves the window's record prepared for the post-processing step: masks and parameters, no
// pictures.
TEST_F(SePaPainter, ExitPreparesTheRecordForOutside)
{
    Window w;
    CSePa_Painter painter(&w);
    painter.tInit();
    painter.Exit();
    EXPECT_EQ(w.data.iMaskWidth, Window::kW);
    EXPECT_EQ(w.data.apusMask[Desc::eCONTRAST_POS], w.masks.AccessMask(kContrast).Data());
    EXPECT_EQ(w.data.aiActive[Desc::eCONTRAST_POS], 1);
    EXPECT_EQ(w.data.pusResult, nullptr);
    EXPECT_FALSE(painter.GetDestImage().IsValid());
}

}  // namespace
