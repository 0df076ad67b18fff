// The RAW adjust dialog's large preview with its options bar and histogram, on a calculated
// picture: the pipette's exchange and cursors, the unadjusted source under the right button, the
// zoom by wheel, double click, slider and shortcuts, the preview-mode switch with its zoom reset,
// the grid, the picture kept under the spinner, and the histogram's frame and failure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include "CRawModuleExposureSeries.h"
#include "CRawModuleHistogramm.h"
#include "CRawModuleImage.h"
#include "CRawModuleOptions.h"
#include "CRawModuleTopControls.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "FailingAllocations.h"
#include "HDRCursor.h"
#include "RawModuleScene.h"
#include "WidgetEvents.h"

using namespace RawModuleTest;

namespace {

class RawModuleImage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { HDRCursor::Init(); }
    void SetUp() override
    {
        dialog.SetControlPanel(&controls);
        dialog.Options()->Init();
        dialog.TopControls()->Init();
        dialog.Image()->Init();
        dialog.ExposureStrip()->Init();  // selects the exposure the preview shows
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Calculate(1);
    }
    void TearDown() override { dialog.hide(); }
    // A refresh with the flags, then the calculation it started.
    void Calculate(quint32 flags)
    {
        dialog.OnUpdate(flags);
        ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !view->NeedsCalc(); }));
    }
    // The widget position of a relative picture position.
    QPoint At(QPointF p)
    {
        view->Zoom().CalcParam();
        const QRectF r = view->Zoom().ImageRect();
        return QPoint(qRound(r.x() + p.x() * r.width()), qRound(r.y() + p.y() * r.height()));
    }
    QRgb Shown() const { return view->pixmap().toImage().pixel(0, 0); }
    Qt::CursorShape Cursor() const
    {
        return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::CustomCursor;
    }

    ScopedSlowKernel kernel;
    Scene scene{1, QSize(3000, 2000), QSize(1500, 1000)};
    CRawModule& dialog = scene.Dialog();
    CRawModuleImage* view = dialog.Image();
    ControlPanel controls;
};

}  // namespace

TEST_F(RawModuleImage, PipettePicksOnThePictureOnly)
{
    std::vector<std::string> sent;
    QColor picked;
    QObject::connect(view, &CRawModuleImage::SigPipette, [&](bool on) { sent.push_back(on ? "on" : "off"); });
    QObject::connect(view, &CRawModuleImage::SigSetColor, [&](QColor c) {
        sent.push_back("colour");
        picked = c;
    });
    // The panel pops its button out and hands the end back to the view.
    QObject::connect(view, &CRawModuleImage::SigPipette, view, &CRawModuleImage::OnPipette);

    view->OnPipette(true);
    ASSERT_EQ(view->MouseMode(), CRawModuleImage::ePIPETTE);
    ASSERT_TRUE(dialog.ControlsDisabled());

    // Beside the picture (above it: the 3:2 picture is fitted by width): nothing is picked, the
    // forbidden cursor shows, and the release leaves the pipette armed.
    const QPoint beside(view->width() / 2, 4);
    ASSERT_FALSE(CRawModuleZoom::IsOnImage(view->GetImagePosRel(beside)));
    QTest::mouseMove(view, beside);
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
    QTest::mousePress(view, Qt::LeftButton, {}, beside);
    QTest::mouseRelease(view, Qt::LeftButton, {}, beside);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(view->MouseMode(), CRawModuleImage::ePIPETTE);
    EXPECT_TRUE(dialog.ControlsDisabled());

    // Over the picture the pipette cursor; a press picks, ending the pipette before the colour.
    const QPoint on = At({0.5, 0.5});
    QTest::mouseMove(view, on);
    EXPECT_EQ(Cursor(), HDRCursor::Pipette.shape());
    EXPECT_NE(Cursor(), Qt::ForbiddenCursor);
    QTest::mousePress(view, Qt::LeftButton, {}, on);
    EXPECT_EQ(sent, (std::vector<std::string>{"off", "colour"}));
    EXPECT_EQ(picked, QColor(156, 156, 156));
    EXPECT_EQ(view->MouseMode(), CRawModuleImage::eIDLE);
    QTest::mouseRelease(view, Qt::LeftButton, {}, on);
    // The colour reaches the dialog's control panel, whose refresh recalculates the preview.
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));
    EXPECT_FALSE(dialog.ControlsDisabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Armed again, a press elsewhere in the dialog aborts it.
    view->OnPipette(true);
    sent.clear();
    QTest::mousePress(dialog.Options(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(sent, (std::vector<std::string>{"off"}));
    EXPECT_EQ(view->MouseMode(), CRawModuleImage::eIDLE);
    EXPECT_FALSE(dialog.ControlsDisabled());
}

TEST_F(RawModuleImage, RightButtonShowsTheUnadjustedSource)
{
    const QPoint on = At({0.5, 0.5});
    EXPECT_EQ(Shown(), qRgb(156, 156, 156));
    QTest::mousePress(view, Qt::RightButton, {}, on);
    EXPECT_EQ(view->ShownImage(), CRawModuleLabel::eSHOWN_SOURCE);
    EXPECT_EQ(Shown(), qRgb(35, 35, 35));  // the preview picture's 9000, high byte
    QTest::mouseRelease(view, Qt::RightButton, {}, on);
    EXPECT_EQ(view->ShownImage(), CRawModuleLabel::eSHOWN_CALC);
    EXPECT_EQ(Shown(), qRgb(156, 156, 156));
}

TEST_F(RawModuleImage, WheelAndDoubleClickZoomOnlyWhenIdle)
{
    CRawModuleZoom& zoom = view->Zoom();
    ASSERT_TRUE(zoom.IsZoomEnabled());
    const QPoint on = At({0.25, 0.75});
    for (int delta : {120, 15, 960}) {
        SCOPED_TRACE(delta);
        zoom.SetZoomFactor(1.0f);
        EXPECT_FALSE(SendWheel(view, delta));  // left to the default handling
        EXPECT_NEAR(zoom.ZoomFactor(), 1.1f, 1e-5);
    }
    // Panning: the left button is held on the picture.
    QTest::mousePress(view, Qt::LeftButton, {}, on);
    ASSERT_EQ(view->MouseMode(), CRawModuleImage::ePANNING);
    SendWheel(view, 120);
    EXPECT_NEAR(zoom.ZoomFactor(), 1.1f, 1e-5);
    QTest::mouseRelease(view, Qt::LeftButton, {}, on);
    EXPECT_EQ(view->MouseMode(), CRawModuleImage::eIDLE);
    view->OnPipette(true);
    view->OnZoomIn();
    EXPECT_NEAR(zoom.ZoomFactor(), 1.1f, 1e-5);
    view->OnPipette(false);

    // Double click at zoom 1: one screen pixel per picture pixel, around the point.
    zoom.SetZoomFactor(1.0f);
    const QPoint at = At({0.25, 0.75});
    QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    const QSizeF safe = view->fSafeContentsRect().size();
    EXPECT_NEAR(zoom.ZoomFactor(), std::max(1500.0 / safe.width(), 1000.0 / safe.height()), 1e-4);
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FLOAT_EQ(zoom.ZoomFactor(), 1.0f);
}

TEST_F(RawModuleImage, OptionsBarSendsItsFlagsAndThePreviewModeResetsTheZoom)
{
    std::vector<quint32> flags;
    QObject::connect(dialog.Options(), &CRawModuleOptions::SigUpdate, [&](quint32 f) { flags.push_back(f); });
    CRawModuleZoom& zoom = view->Zoom();
    dialog.Update(0);
    ASSERT_TRUE(dialog.Options()->PreviewModeButton()->isChecked());

    // Smooth display and the zoom slider only repaint.
    dialog.Options()->SmoothTransformButton()->click();
    EXPECT_FALSE(dialog.Options()->m_bSmoothTransform);
    dialog.Options()->ZoomSlider()->SetValue(50, false);
    EXPECT_EQ(flags, (std::vector<quint32>{4, 4}));
    EXPECT_NEAR(zoom.ZoomStrengthRel(), 0.5f, 1e-3);
    EXPECT_FALSE(view->NeedsCalc());

    // Preview mode off: 5, and the full-size picture arrives at 1:1 around its centre.
    flags.clear();
    zoom.SetZoom(QPointF(0.2, 0.2), 3.0f);
    dialog.Options()->PreviewModeButton()->click();
    EXPECT_EQ(flags, (std::vector<quint32>{5}));
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !view->NeedsCalc(); }));
    ASSERT_EQ(view->pixmap().size(), QSize(3000, 2000));
    const QSizeF safe = view->fSafeContentsRect().size();
    EXPECT_NEAR(view->Zoom().ZoomFactor(), std::max(3000.0 / safe.width(), 2000.0 / safe.height()), 1e-4);
    view->Zoom().CalcParam();
    EXPECT_EQ(view->Zoom().Center(), QPointF(0.5, 0.5));

    // Back on: fitted.
    view->Zoom().SetZoomFactor(2.0f);
    dialog.Options()->PreviewModeButton()->click();
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !view->NeedsCalc(); }));
    EXPECT_EQ(view->pixmap().size(), QSize(1500, 1000));
    EXPECT_FLOAT_EQ(view->Zoom().ZoomFactor(), 1.0f);
}

TEST_F(RawModuleImage, OptionButtonsShowTheirThemeIcons)
{
    const QString before = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    CRawModuleOptions options(dialog, nullptr);
    options.Init();
    options.UpdateControls();
    EXPECT_EQ(options.PreviewModeButton()->icon().name(), QString("RAWPreviewMode"));
    EXPECT_FALSE(options.PreviewModeButton()->icon().isNull());
    EXPECT_FALSE(options.SmoothTransformButton()->icon().isNull());
    options.m_bPreviewMode = false;
    options.UpdateControls();
    EXPECT_EQ(options.PreviewModeButton()->icon().name(), QString("RAWPreviewMode_off"));
    EXPECT_FALSE(options.PreviewModeButton()->icon().isNull());
    EXPECT_FALSE(options.PreviewModeButton()->isChecked());
    QIcon::setThemeName(before);
}

TEST_F(RawModuleImage, ShortcutsZoomInAndOut)
{
    TestSupport::TempDir dir;
    const QString file = QString::fromStdString(dir.file("shortcuts.ini").string());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[RawModule]\nzoomIn=Ctrl+I\nzoomOut=Ctrl+U\n");
    }
    CShortcutHelper helper(file);
    helper.SetCategory("RawModule");
    dialog.CreateShortcuts(&helper);
    dialog.CreateShortcuts(nullptr);  // nothing
    const QList<QShortcut*> shortcuts = view->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 2);
    CRawModuleZoom& zoom = view->Zoom();
    zoom.SetZoomFactor(2.0f);
    for (QShortcut* s : shortcuts) {
        const float before = zoom.ZoomFactor();
        emit s->activated();
        const float expected = s->key() == QKeySequence("Ctrl+I") ? before * 1.1f : before / 1.1f;
        EXPECT_NEAR(zoom.ZoomFactor(), expected, 1e-5);
    }
}

TEST_F(RawModuleImage, GridAndThePictureUnderTheSpinner)
{
    controls.m_bGrid = true;
    view->repaint();
    EXPECT_TRUE(view->GridDrawn());
    const QImage shown = view->grab().toImage();
    const QPoint centre = At({0.5, 0.5});
    EXPECT_EQ(shown.pixel(centre), qRgb(156, 156, 156));  // no grid line through the centre

    // While a new picture is calculated the last one stays, without the grid, under the spinner.
    g_iKernelMs = 150;
    dialog.OnUpdate(1);
    ASSERT_TRUE(view->IsCalculating());
    ASSERT_TRUE(waitFor([&] { return view->ShowsProgress(); }));
    const QImage pending = view->grab().toImage();
    EXPECT_FALSE(view->GridDrawn());
    EXPECT_EQ(pending.pixel(centre + QPoint(0, 100)), qRgb(156, 156, 156));
    EXPECT_EQ(pending.pixel(centre), qRgb(156, 156, 156));  // the ring's hole
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));
    g_iKernelMs = 20;
}

TEST_F(RawModuleImage, HistogramFrameCurvesAndFailure)
{
    CRawModuleHistogramm* histogram = dialog.TopControls()->Histogramm();
    dialog.TopControls()->Init();
    const QImage empty = histogram->pixmap().toImage();
    ASSERT_EQ(empty.size(), QSize(356, 142));
    EXPECT_EQ(empty.pixel(100, 70), 0xFF202020u);
    EXPECT_EQ(empty.pixel(0, 0), 0xFF606060u);  // the dotted border

    const SRawModuleImageParam picture = view->CalcParam();
    dialog.TopControls()->UpdateHistogramm(picture);
    const QImage curves = histogram->pixmap().toImage();
    EXPECT_NE(curves, empty);

    // Without working memory the previous histogram stays.
    std::vector<unsigned short> other(300 * 200 * 3, 2000);
    {
        ScopedFailingAllocations failing(1400);
        dialog.TopControls()->UpdateHistogramm(SRawModuleImageParam(other.data(), QSize(300, 200)));
    }
    EXPECT_EQ(histogram->pixmap().toImage(), curves);
    dialog.TopControls()->UpdateHistogramm(SRawModuleImageParam(other.data(), QSize(300, 200)));
    EXPECT_NE(histogram->pixmap().toImage(), curves);
    // An invalid picture changes nothing.
    const QImage last = histogram->pixmap().toImage();
    dialog.TopControls()->UpdateHistogramm(SRawModuleImageParam());
    EXPECT_EQ(histogram->pixmap().toImage(), last);
}
