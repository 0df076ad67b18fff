// Weight-map strokes on a document of hand-made exposures (maps only): where the dabs land in
// every image-size mode, the thinning, the strengths of brush and stamp, flat and erase on both
// map sizes, the panorama repetition, and the timing lines.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CExposureSeries.h"
#include "CWeightStroke.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"

namespace {

constexpr int kW = 200, kH = 120, kPW = 100, kPH = 60;
constexpr float kZoom100 = 95.0f / 995.0f;  // zoom slider value that shows the image at 100 %

CExposure* mapsOnly(float luminance)
{
    auto* e = new CExposure;
    e->m_fAvgLuminance = luminance;
    e->m_uiWidth = kW;
    e->m_uiHeight = kH;
    e->m_uiPreviewWidth = kPW;
    e->m_uiPreviewHeight = kPH;
    e->m_psManualWeight = static_cast<short*>(std::calloc(kW * kH, sizeof(short)));
    e->m_psManualWeightPreview = static_cast<short*>(std::calloc(kPW * kPH, sizeof(short)));
    return e;
}

short at(const CExposure* e, int x, int y) { return e->m_psManualWeight[y * kW + x]; }
short atPreview(const CExposure* e, int x, int y) { return e->m_psManualWeightPreview[y * kPW + x]; }

// A scoped engine setting.
struct ScopedMode {
    ScopedMode(void (*set)(int), int (*get)(), int value) : m_set(set), m_old(get()) { set(value); }
    ~ScopedMode() { m_set(m_old); }
    void (*m_set)(int);
    int m_old;
};

}  // namespace

class WeightStroke : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ModelTest::InitEngine(); }
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) series.AddExposure(mapsOnly(0.2f + 0.2f * float(i)));
        view.zoomSlider = kZoom100;
        view.previewFactor = 0.5f;
    }
    CWeightStroke::SResult paint(CWeightStroke::ETool tool, bool stamp, QVector<QPoint> points, float diameter = 20.0f,
                                 float opacity = 1.0f)
    {
        CWeightStroke::SStroke s;
        s.tool = tool;
        s.stamp = stamp;
        s.points = points;
        s.diameter = diameter;
        s.opacity = opacity;
        return CWeightStroke::Apply(series, 1, s, view);
    }

    CExposureSeries series{false};
    CWeightStroke::SView view;
};

TEST_F(WeightStroke, DabsLandAtDocumentPositionsInEveryImageSizeMode)
{
    for (int mode : {1, 2, 4}) {
        SCOPED_TRACE(mode);
        ScopedMode sizeMode(MP_UI_SetImageSizeMode, MP_UI_GetImageSizeMode, mode);
        series.ClearManualWeightmaps();
        paint(CWeightStroke::eBrush, false, {QPoint(60, 40)}, 10.0f);
        const CExposure* e = series.At(1);
        // Radius 5: the centre gets the full strength 0.05, a pixel 6 away nothing.
        EXPECT_EQ(at(e, 60, 40), short(0.05f * 32767.0f));
        EXPECT_EQ(at(e, 66, 40), 0);
        EXPECT_EQ(at(e, 120, 80), 0);
        // The preview map is rebuilt from the full one: the dab sits at half the position.
        EXPECT_GT(atPreview(e, 30, 20), 0);
        EXPECT_EQ(atPreview(e, 60, 40), 0);
    }
    // At 200 % zoom the label point (120, 80) is the document pixel (60, 40).
    series.ClearManualWeightmaps();
    view.zoomSlider = 195.0f / 995.0f;
    paint(CWeightStroke::eBrush, false, {QPoint(120, 80)}, 10.0f);
    EXPECT_GT(at(series.At(1), 60, 40), 0);
}

TEST_F(WeightStroke, ThinningSkipsPointsWithinThreePixelsOfTheLastPaintedOne)
{
    testing::internal::CaptureStdout();
    const CWeightStroke::SResult r =
        paint(CWeightStroke::eBrush, false,
              {QPoint(50, 50), QPoint(52, 51), QPoint(48, 48), QPoint(53, 50), QPoint(53, 52), QPoint(100, 50)});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.points, 6);
    // (52, 51) and (48, 48) are near (50, 50); (53, 50) is 3 away in x and paints; (53, 52) is
    // near (53, 50); (100, 50) paints.
    EXPECT_EQ(r.painted, 3);
    EXPECT_EQ(r.skipped, 3);
    EXPECT_NE(out.find(" ms Paint 6 Brushes to MWeight, 3 skipped\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" ms per Brush\n"), std::string::npos);
    EXPECT_NE(out.find(" ms Zoom MWeight\n"), std::string::npos);
}

TEST_F(WeightStroke, BrushStampSharesTheOppositeStrengthAmongTheOthers)
{
    paint(CWeightStroke::eBrush, true, {QPoint(100, 60)}, 2.0f, 2.0f);  // radius 1: the centre only
    const short t = short(0.1f * 32767.0f);
    EXPECT_EQ(at(series.At(1), 100, 60), t);
    EXPECT_EQ(at(series.At(0), 100, 60), short(-0.05f * 32767.0f));
    EXPECT_EQ(at(series.At(2), 100, 60), short(-0.05f * 32767.0f));
    EXPECT_EQ(at(series.At(0), 101, 60), 0);

    // A document of one exposure: stamp has no one to share with.
    CExposureSeries single(false);
    single.AddExposure(mapsOnly(0.5f));
    CWeightStroke::SStroke s;
    s.stamp = true;
    s.points = {QPoint(100, 60)};
    s.diameter = 2.0f;
    CWeightStroke::Apply(single, 0, s, view);
    EXPECT_EQ(at(single.At(0), 100, 60), short(0.05f * 32767.0f));
}

TEST_F(WeightStroke, FlatAndEraseWorkOnBothMapSizes)
{
    for (int i = 0; i < 3; ++i) {
        std::fill_n(series.At(i)->m_psManualWeight, kW * kH, short(1000));
        std::fill_n(series.At(i)->m_psManualWeightPreview, kPW * kPH, short(1000));
    }
    testing::internal::CaptureStdout();
    paint(CWeightStroke::eFlat, true, {QPoint(100, 60)}, 10.0f);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms Flat 1 Brushes to MWeight, 0 skipped\n"), std::string::npos) << out;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(series.At(i), 100, 60), 0);
        EXPECT_EQ(at(series.At(i), 104, 60), 0);
        EXPECT_EQ(at(series.At(i), 106, 60), 1000);
        // Preview: half the position and half the radius.
        EXPECT_EQ(atPreview(series.At(i), 50, 30), 0);
        EXPECT_EQ(atPreview(series.At(i), 52, 30), 0);
        EXPECT_EQ(atPreview(series.At(i), 53, 30), 1000);
    }

    testing::internal::CaptureStdout();
    paint(CWeightStroke::eErase, true, {QPoint(20, 20)}, 4.0f, 1.0f);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms Erase 1 Brushes to MWeight, 0 skipped\n"), std::string::npos) << out;
    // Radius 2 on the full map, 1 on the preview: both centres lose 0.03 of the range.
    const short erased = short(1000 + int(-0.03f * 32767.0f));
    EXPECT_EQ(at(series.At(1), 20, 20), erased);
    EXPECT_EQ(atPreview(series.At(1), 10, 10), erased);
    EXPECT_EQ(atPreview(series.At(1), 12, 10), 1000);
    // Erase never stamps.
    EXPECT_EQ(at(series.At(0), 20, 20), 1000);
}

TEST_F(WeightStroke, PanoramaModeContinuesDabsAcrossTheSideEdges)
{
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        ScopedMode mode(MP_UI_SetPainterPanoramaMode, MP_UI_GetPainterPanoramaMode, panorama);
        for (CWeightStroke::ETool tool : {CWeightStroke::eBrush, CWeightStroke::eErase}) {
            series.ClearManualWeightmaps();
            paint(tool, false, {QPoint(kW - 2, 60)}, 10.0f);
            const CExposure* e = series.At(1);
            EXPECT_NE(at(e, kW - 2, 60), 0);
            // Three pixels beyond the right edge is column 1 of the wrapped map.
            EXPECT_EQ(at(e, 1, 60) != 0, panorama == 1);
            EXPECT_EQ(at(e, kW / 2, 60), 0);
        }
        std::fill_n(series.At(1)->m_psManualWeight, kW * kH, short(500));
        paint(CWeightStroke::eFlat, false, {QPoint(kW - 2, 60)}, 10.0f);
        EXPECT_EQ(at(series.At(1), 1, 60) == 0, panorama == 1);
    }
}

TEST_F(WeightStroke, SoftenBlendsTowardsTheSurroundings)
{
    // A single spike inside a flat map is pulled towards its neighbourhood; the rim stays.
    short* m = series.At(1)->m_psManualWeight;
    std::fill_n(m, kW * kH, short(0));
    m[60 * kW + 100] = 30000;
    m[60 * kW + 150] = 30000;  // outside the brush
    testing::internal::CaptureStdout();
    paint(CWeightStroke::eSoften, false, {QPoint(100, 60)}, 20.0f);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms Smooth 1 Brushes to MWeight, 0 skipped\n"), std::string::npos) << out;
    EXPECT_LT(m[60 * kW + 100], 100);
    EXPECT_EQ(m[60 * kW + 150], 30000);
    EXPECT_EQ(at(series.At(0), 100, 60), 0);
}

TEST_F(WeightStroke, NoExposureAtTheIndexPaintsNothing)
{
    CWeightStroke::SStroke s;
    s.points = {QPoint(10, 10)};
    EXPECT_EQ(CWeightStroke::Apply(series, 3, s, view).points, 0);
    EXPECT_EQ(CWeightStroke::Apply(series, -1, s, view).points, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at(series.At(i), 10, 10), 0);
}
