// The central image view: zoom model, fit and double click, scroll keeping, dragging, weight
// strokes, the status line and the overlays drawn into an image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <memory>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "CEngineState.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "HDRPostProcessingDockWidget.h"
#include "COptions.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRPositionPicker.h"
#include "HDRSlider.h"
#include "MP_Painting.h"
#include "MP_Settings.h"
#include "MainWindowParts.h"
#include "PreviewLabel.h"
#include "PreviewScrollArea.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "WidgetEvents.h"

namespace {

QPixmap filled(int w, int h, QColor colour = QColor(90, 120, 150))
{
    QPixmap pm(w, h);
    pm.fill(colour);
    return pm;
}

// Mouse events sent to the label; Qt passes those it leaves to the scroll area's viewport.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A wheel notch sent to w while the given buttons are held; returns whether w took it.
bool sendWheelHeld(QWidget* w, int delta, Qt::MouseButtons held)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), held, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(w, &wheel);
    return wheel.isAccepted();
}

// A preview in a window of its own, its scroll area of the given size.
class ImagePreview : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        HDRCursor::Init();
    }

    void SetUp() override
    {
        m_window = std::make_unique<QMainWindow>();
        m_imageBar = m_window->addToolBar(QStringLiteral("image"));
        m_paintBar = m_window->addToolBar(QStringLiteral("paint"));
        m_preview = new HDRImagePreview(m_window.get(), m_imageBar, m_paintBar);
        m_window->setCentralWidget(m_preview);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        SetView(400, 300);
    }

    void TearDown() override
    {
        m_window.reset();
        m_series.reset();
        MP_UI_SetImageSizeMode(1);
        MP_UI_SetAnimMode(0);
        MP_UI_SetPainterPanoramaMode(0);
        COptions::getInstance()->m_bPreviewBuffer = true;
        COptions::getInstance()->m_bRealTime = true;
    }

    // Fixes the scroll area's size, whatever the window's layout would give it.
    void SetView(int w, int h)
    {
        m_preview->m_pScrollArea->setFixedSize(w, h);
        QApplication::processEvents();
    }

    // An open document of w x h (preview size pw x ph) whose master has the given metadata.
    CExposureSeries* Document(unsigned w, unsigned h, int exposures = 1, int iso = -1, const QString& model = {},
                              unsigned pw = 0, unsigned ph = 0)
    {
        m_series = std::make_unique<CExposureSeries>(false);
        for (int i = 0; i < exposures; ++i) {
            auto* e = new CExposure();
            e->m_uiWidth = w;
            e->m_uiHeight = h;
            e->m_uiPreviewWidth = pw ? pw : w;
            e->m_uiPreviewHeight = ph ? ph : h;
            e->m_sFilePath = QStringLiteral("/photos/bracket_%1.tif").arg(i);
            e->m_iISOSpeedRatings = iso;
            e->m_sCameraModel = model;
            m_series->AddExposure(e);
        }
        m_series->SetMaster(m_series->At(0));
        return m_series.get();
    }

    // Shows a w x h picture of one colour with one pixel marked in another, at the given zoom.
    void ShowMarked(int w, int h, QColor fill, QPoint at, QColor mark, int zoom)
    {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(fill);
        picture.setPixelColor(at, mark);
        m_preview->SetPixmap(QPixmap::fromImage(picture));
        m_preview->m_pZoomSlider->SetValueInt(zoom);
        m_preview->resizeLabel(false);
    }

    int Zoom() const { return m_preview->m_pZoomSlider->GetValueInt(); }
    _QPreviewLabel* Label() const { return m_preview->m_pPreviewLabel; }
    QScrollBar* HBar() const { return m_preview->m_pScrollArea->horizontalScrollBar(); }
    QScrollBar* VBar() const { return m_preview->m_pScrollArea->verticalScrollBar(); }

    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<CExposureSeries> m_series;
    QToolBar* m_imageBar = nullptr;
    QToolBar* m_paintBar = nullptr;
    HDRImagePreview* m_preview = nullptr;
};

TEST_F(ImagePreview, ZoomStepsFollowTheTable)
{
    m_preview->SetPixmap(filled(200, 100));
    struct Case {
        const char* name;
        int from;
        void (*step)(HDRImagePreview&);
        int to;
    };
    // Plain functions rather than pointers to members: a call through a pointer to a member
    // function of this class is reported as a misaligned access by the behaviour sanitizer.
    const auto in = [](HDRImagePreview& p) { p.zoomInClicked(); };
    const auto out = [](HDRImagePreview& p) { p.zoomOutClicked(); };
    const auto actual = [](HDRImagePreview& p) { p.actualSizeClicked(); };
    const Case cases[] = {
        {"in from 100", 100, in, 125},         {"in from 110", 110, in, 125},
        {"in from 1000 stays", 1000, in, 1000}, {"out from 125", 125, out, 100},
        {"out from 110", 110, out, 100},        {"out from 20 is clamped", 20, out, 5},
        {"out from 5 stays", 5, out, 5},        {"1:1", 340, actual, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_preview->m_pZoomSlider->SetValueInt(c.from);
        m_preview->m_pFitToScreenButton->setChecked(true);
        c.step(*m_preview);
        EXPECT_EQ(Zoom(), c.to);
        EXPECT_FALSE(m_preview->m_pFitToScreenButton->isChecked());
        EXPECT_EQ(Label()->size(), QSize(200 * c.to / 100, 100 * c.to / 100));
    }

    // The wheel over the label: 120 a notch.
    const struct {
        const char* name;
        int from, delta, to;
    } wheels[] = {
        {"up from 100", 100, 120, 110},    {"down from 100", 100, -120, 90}, {"up from 5 adds one", 5, 120, 6},
        {"down from 5 stays", 5, -120, 5}, {"no turn", 77, 0, 77},
    };
    for (const auto& c : wheels) {
        SCOPED_TRACE(c.name);
        m_preview->m_pZoomSlider->SetValueInt(c.from);
        m_preview->resizeLabel(false);
        EXPECT_TRUE(SendWheel(Label(), c.delta));  // the label keeps every wheel turn
        EXPECT_EQ(Zoom(), c.to);
    }
}

TEST_F(ImagePreview, FrameSheetsReachQtWithoutThemeCodes)
{
    // No main window is registered here: every theme code still gets a value Qt can parse.
    for (const bool ambient : {false, true}) {
        SCOPED_TRACE(ambient);
        m_preview->updateFrameColor(ambient);
        const QString sheet = m_preview->m_pScrollArea->styleSheet();
        EXPECT_TRUE(sheet.startsWith("QScrollArea { border: 2px inset #")) << sheet.toStdString();
        EXPECT_FALSE(sheet.contains("STYLE_")) << sheet.toStdString();
    }
}

TEST_F(ImagePreview, FitDoubleClickAndResize)
{
    SetView(1000, 500);
    m_preview->SetPixmap(filled(4000, 3000));
    m_preview->fitToScreenClicked();
    EXPECT_EQ(Zoom(), 16);  // trunc(500 / 3000 * 99)
    EXPECT_EQ(Label()->size(), QSize(640, 480));
    EXPECT_FALSE(m_preview->m_pFitToScreenButton->isChecked());  // the slot leaves the button alone
    const QRect viewport = m_preview->m_pScrollArea->viewport()->rect();
    EXPECT_NEAR(Label()->geometry().center().x(), viewport.center().x(), 1);  // centred
    EXPECT_NEAR(Label()->geometry().center().y(), viewport.center().y(), 1);

    // A wider view width-limits the fit: 4000 x 3000 in 600 x 500 gives trunc(600 / 4000 * 99).
    SetView(600, 500);
    EXPECT_EQ(Zoom(), 16);  // the fit button is off: a resize does not refit
    m_preview->FitToScreen();
    EXPECT_EQ(Zoom(), 14);
    EXPECT_TRUE(m_preview->m_pFitToScreenButton->isChecked());
    SetView(1000, 500);
    EXPECT_EQ(Zoom(), 16);  // while fit is on, every resize refits

    // A left double click toggles between 1:1 and fit.
    QTest::mouseDClick(m_preview->m_pScrollArea->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Zoom(), 100);
    EXPECT_FALSE(m_preview->m_pFitToScreenButton->isChecked());
    QTest::mouseDClick(m_preview->m_pScrollArea->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Zoom(), 16);
    EXPECT_TRUE(m_preview->m_pFitToScreenButton->isChecked());
    // In paint mode it does nothing.
    m_preview->EnablePaintMode(true, QCursor(Qt::CrossCursor), 1.0f, 1.0f, 255, 0, 0);
    QTest::mouseDClick(m_preview->m_pScrollArea->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Zoom(), 16);

    // Marking a histogram refits once; the same mark again does not.
    m_preview->m_pZoomSlider->SetValueInt(50);
    m_preview->SetIsHistogram(true);
    EXPECT_EQ(Zoom(), 16);
    m_preview->m_pZoomSlider->SetValueInt(50);
    m_preview->SetIsHistogram(true);
    EXPECT_EQ(Zoom(), 50);
}

TEST_F(ImagePreview, ScrollPositionsAcrossZoomAndNewPictures)
{
    m_preview->SetPixmap(filled(1600, 1200));
    ASSERT_EQ(Label()->size(), QSize(1600, 1200));
    // A new picture is centred.
    EXPECT_EQ(HBar()->value(), HBar()->maximum() / 2);
    EXPECT_EQ(VBar()->value(), VBar()->maximum() / 2);

    HBar()->setValue(HBar()->maximum() / 4);
    VBar()->setValue(100);
    const int h = HBar()->value(), v = VBar()->value();
    // Zooming keeps the relative position of both bars.
    const double rh = static_cast<double>(h) / HBar()->maximum(), rv = static_cast<double>(v) / VBar()->maximum();
    m_preview->zoomInClicked();
    EXPECT_EQ(HBar()->value(), static_cast<int>(HBar()->maximum() * rh));
    EXPECT_EQ(VBar()->value(), static_cast<int>(VBar()->maximum() * rv));

    // A new picture of the same size keeps the visible region; another size is centred.
    const int keptH = HBar()->value(), keptV = VBar()->value();
    m_preview->SetPixmap(filled(1600, 1200, Qt::red));
    EXPECT_EQ(HBar()->value(), keptH);
    EXPECT_EQ(VBar()->value(), keptV);
    m_preview->SetPixmap(filled(1500, 1200));
    EXPECT_EQ(HBar()->value(), HBar()->maximum() / 2);
    EXPECT_EQ(VBar()->value(), VBar()->maximum() / 2);
}

TEST_F(ImagePreview, DraggingScrollsWithTheHand)
{
    m_preview->SetPixmap(filled(1600, 1200));
    const int h0 = HBar()->value(), v0 = VBar()->value();
    sendMouse(Label(), QEvent::MouseButtonPress, QPoint(700, 500), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(m_preview->m_pScrollArea->m_bMousePressed);
    EXPECT_TRUE(m_preview->m_pScrollArea->m_bLeftButtonDrag);
    sendMouse(Label(), QEvent::MouseMove, QPoint(730, 490), Qt::NoButton, Qt::LeftButton);
    // The picture follows the mouse: 30 right lowers the horizontal value by 30.
    EXPECT_EQ(HBar()->value(), h0 - 30);
    EXPECT_EQ(VBar()->value(), v0 + 10);
    EXPECT_EQ(m_preview->m_pScrollArea->m_iDragDistance2, 30 * 30 + 10 * 10);
    sendMouse(Label(), QEvent::MouseButtonRelease, QPoint(730, 490), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(m_preview->m_pScrollArea->m_bMousePressed);

    // While a picker's override cursor is set the view stays put.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    sendMouse(Label(), QEvent::MouseButtonPress, QPoint(700, 500), Qt::LeftButton, Qt::LeftButton);
    sendMouse(Label(), QEvent::MouseMove, QPoint(760, 500), Qt::NoButton, Qt::LeftButton);
    sendMouse(Label(), QEvent::MouseButtonRelease, QPoint(760, 500), Qt::LeftButton, Qt::NoButton);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(HBar()->value(), h0 - 30);
}

TEST_F(ImagePreview, PaintModeCollectsOneStrokePerPress)
{
    Document(3000, 2000);
    m_preview->SetPixmap(filled(1200, 800));
    QSignalSpy ended(Label(), &_QPreviewLabel::drawEnded);
    QSignalSpy swapped(m_preview->m_pScrollArea, &_QScrollArea::SigSwapImage);
    m_preview->EnablePaintMode(true, QCursor(Qt::CrossCursor), 0.5f, 0.25f, 255, 0, 0);

    sendMouse(Label(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(Label(), QEvent::MouseMove, QPoint(12, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(Label(), QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(sendWheelHeld(Label(), 120, Qt::LeftButton));  // no zoom while the button is held ...
    EXPECT_EQ(Zoom(), 100);
    sendMouse(Label(), QEvent::MouseButtonRelease, QPoint(20, 10), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(ended.count(), 1);
    const auto points = ended[0][0].value<QVarLengthArray<QPoint, 256>>();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0], QPoint(10, 10));
    EXPECT_EQ(points[1], QPoint(12, 10));
    EXPECT_EQ(points[2], QPoint(20, 10));
    EXPECT_FLOAT_EQ(ended[0][1].toFloat(), 3000 * 0.1f * 0.5f * 0.5f);  // pixels of the full-size picture
    EXPECT_FLOAT_EQ(ended[0][2].toFloat(), 0.25f);
    EXPECT_TRUE(Label()->m_aPointList.isEmpty());
    EXPECT_GE(Label()->m_aPointList.capacity(), 1000);
    // A release without a press ends nothing; moves without a button collect nothing.
    sendMouse(Label(), QEvent::MouseMove, QPoint(40, 40), Qt::NoButton, Qt::NoButton);
    sendMouse(Label(), QEvent::MouseButtonRelease, QPoint(40, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ended.count(), 1);
    // ... but without a button the wheel zooms.
    EXPECT_TRUE(SendWheel(Label(), 120));
    EXPECT_EQ(Zoom(), 110);

    // The right button still compares with the source, without dragging.
    const int h0 = HBar()->value();
    ASSERT_GT(HBar()->maximum(), 0);
    sendMouse(Label(), QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton, Qt::RightButton);
    sendMouse(Label(), QEvent::MouseMove, QPoint(90, 50), Qt::NoButton, Qt::RightButton);
    sendMouse(Label(), QEvent::MouseButtonRelease, QPoint(90, 50), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(swapped.count(), 2);
    EXPECT_TRUE(swapped[0][0].toBool());
    EXPECT_FALSE(swapped[1][0].toBool());
    EXPECT_EQ(HBar()->value(), h0);

    // The pointer leaving the picture takes the brush drawn under it away.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QApplication::processEvents();
    Label()->installEventFilter(&counter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Label(), &leave);
    QApplication::processEvents();
    Label()->removeEventFilter(&counter);
    EXPECT_GE(counter.paints, 1);

    // Leaving paint mode resets the brush and drops an unfinished stroke.
    sendMouse(Label(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    m_preview->EnablePaintMode(false, QCursor(), 0.5f, 0.25f, 255, 0, 0);
    EXPECT_TRUE(Label()->m_aPointList.isEmpty());
    EXPECT_FALSE(m_preview->m_pScrollArea->m_bPaintMode);
    EXPECT_EQ(Label()->m_fBrushSize, 1.0f);
    EXPECT_EQ(Label()->m_uiBrushRed, 0u);
}

TEST_F(ImagePreview, MouseReportsThePixmapPixelAndItsColour)
{
    ShowMarked(2000, 1000, QColor(10, 20, 30), QPoint(404, 100), QColor(200, 100, 50), 25);
    ASSERT_EQ(Label()->width(), 500);
    QSignalSpy moved(Label(), &_QPreviewLabel::moveSignal);
    sendMouse(Label(), QEvent::MouseMove, QPoint(101, 25), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][0].toPoint(), QPoint(404, 100));
    EXPECT_EQ(QColor(moved[0][1].value<QRgb>()), QColor(200, 100, 50));

    // The pipette's magnifier stays inside the pixmap at its corner and sits 10 pixels off the mouse.
    HDRPositionPicker::s_ePickingMode = HDRPositionPicker::ePICK_COLOR;
    QApplication::setOverrideCursor(Qt::CrossCursor);
    sendMouse(Label(), QEvent::MouseMove, QPoint(0, 0), Qt::NoButton, Qt::NoButton);
    QApplication::restoreOverrideCursor();
    HDRPositionPicker::s_ePickingMode = HDRPositionPicker::ePICK_NONE;
    const QImage grid = Label()->m_pMagnifierLabel->pixmap().toImage();
    ASSERT_EQ(grid.size(), QSize(105, 105));
    EXPECT_EQ(QColor(grid.pixel(7, 7)), QColor(10, 20, 30));  // first cell: pixmap pixel (0, 0)
    EXPECT_EQ(Label()->m_pMagnifierLabel->pos(), Label()->mapToGlobal(QPoint(0, 0)) + QPoint(10, 10));
}

TEST_F(ImagePreview, StatusLineTexts)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("brelvio_de_DE"), QString(BRELVIO_DATA_DIR) + "/translations/"));
    QApplication::installTranslator(&german);
    QLabel* info = m_preview->m_pImageInfoLabel;
    QLabel* exif = m_preview->m_pExifInfoLabel;

    Document(6000, 4000);
    m_preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(info->text(), "6000x4000 Pixel (24.00 MP)");
    EXPECT_EQ(exif->text(), "");
    EXPECT_EQ(m_preview->m_pRedLabel->text(), "1");
    EXPECT_EQ(m_preview->m_pBlueLabel->text(), "3");
    EXPECT_TRUE(m_preview->m_pColorLabel->styleSheet().contains("background: rgb(1, 2, 3)"));

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("brelvio_en_GB"), QString(BRELVIO_DATA_DIR) + "/translations/"));
    QApplication::removeTranslator(&german);
    QApplication::installTranslator(&english);
    m_preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(info->text(), "6000x4000 pixels (24.00 MP)");
    QApplication::removeTranslator(&english);

    Document(300, 200, 3, 0);
    m_preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
    EXPECT_TRUE(info->text().startsWith("/photos/bracket_0.tif (+2) - 300x200 "));
    EXPECT_EQ(exif->text(), " - ISO 0");
    Document(300, 200, 1, -1, QStringLiteral("Model X"));
    m_preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
    EXPECT_TRUE(info->text().startsWith("/photos/bracket_0.tif - 300x200 "));
    EXPECT_EQ(exif->text(), " - Model X");

    // Positions in the file as loaded: image size mode 2, full-size pixmap of 3000 x 2000.
    COptions::getInstance()->m_bPreviewBuffer = false;
    MP_UI_SetImageSizeMode(2);
    Document(3000, 2000, 1, -1, QString(), 750, 500);
    m_preview->updateStatusBar(QPoint(100, 50), qRgb(1, 2, 3));
    EXPECT_EQ(m_preview->m_pPositionLabel->text(), "(201,101) -");
    m_preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(m_preview->m_pPositionLabel->text(), "(1,1) -");
    // With the preview buffers the pixmap has the preview size (750 x 500): the pixel centre
    // (100.5, 50.5) is (402, 202) of the document, (804, 404) of the file.
    COptions::getInstance()->m_bPreviewBuffer = true;
    m_preview->updateStatusBar(QPoint(100, 50), qRgb(1, 2, 3));
    EXPECT_EQ(m_preview->m_pPositionLabel->text(), "(804,404) -");

    // A move without a document changes nothing; leaving empties everything.
    m_series.reset();
    m_preview->updateStatusBar(QPoint(3, 3), qRgb(9, 9, 9));
    EXPECT_EQ(m_preview->m_pPositionLabel->text(), "(804,404) -");
    EXPECT_EQ(m_preview->m_pRedLabel->text(), "1");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Label(), &leave);
    for (QLabel* l : {info, exif, m_preview->m_pPositionTitleLabel, m_preview->m_pPositionLabel, m_preview->m_pRedLabel,
                      m_preview->m_pGreenLabel, m_preview->m_pBlueLabel})
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_TRUE(m_preview->m_pColorLabel->styleSheet().isEmpty());
}

TEST_F(ImagePreview, RefreshAndModeButtons)
{
    m_preview->m_pRealtimeModeButton->setChecked(false);
    m_preview->m_pPreviewModeButton->setChecked(false);
    m_preview->SetRefreshButtonEnabled(true);
    EXPECT_TRUE(m_preview->GetRefreshButtonEnabled());
    // After a cancelled calculation the closing disable is ignored once.
    m_preview->SetNextRefreshButtonEnabledIgnore(true);
    m_preview->SetRefreshButtonEnabled(false);
    EXPECT_TRUE(m_preview->GetRefreshButtonEnabled());
    m_preview->SetRefreshButtonEnabled(false);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());

    // Preview mode on switches realtime on, which disables the refresh button.
    m_preview->SetRefreshButtonEnabled(true);
    m_preview->m_pPreviewModeButton->setChecked(true);
    EXPECT_TRUE(m_preview->m_pRealtimeModeButton->isChecked());
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());
    // Realtime off leaves the button disabled until the next change.
    m_preview->m_pRealtimeModeButton->setChecked(false);
    EXPECT_FALSE(m_preview->GetRefreshButtonEnabled());

    // The limits button shows on request and switches the engine's limit pixels.
    EXPECT_FALSE(m_preview->m_pShowLimitsAction->isVisible());
    m_preview->EnableShowLimits();
    EXPECT_TRUE(m_preview->m_pShowLimitsAction->isVisible());
    QSignalSpy limits(m_preview, &HDRImagePreview::showLimitsClicked);
    m_preview->m_pShowLimitsButton->click();
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 1);
    EXPECT_EQ(limits.count(), 1);
    COptions::getInstance()->m_bRealTime = false;
    m_preview->SetInitialButtonState();
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 0);
    EXPECT_FALSE(m_preview->m_pShowLimitsAction->isVisible());
    EXPECT_FALSE(m_preview->m_pRealtimeModeButton->isChecked());
    EXPECT_TRUE(m_preview->GetRefreshButtonEnabled());

    // The additional buttons and their place holder take turns.
    EXPECT_TRUE(m_preview->m_pAdditionalSpacerAction->isVisible());
    m_preview->m_pAdditionalButton->setChecked(true);
    EXPECT_FALSE(m_preview->m_pAdditionalSpacerAction->isVisible());
    int shown = 0;
    for (QAction* a : m_imageBar->actions())
        if (m_imageBar->widgetForAction(a) == m_preview->m_pMirrorButton) shown += a->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(ImagePreview, PaintToolBarControls)
{
    QSignalSpy weight(m_preview, &HDRImagePreview::weightSliderUpdated);
    m_preview->m_pWeightFullButton->click();
    EXPECT_EQ(m_preview->m_pWeightSlider->GetValueInt(), 100);
    EXPECT_FLOAT_EQ(m_preview->GetWeightSliderValue(), 1.0f);
    m_preview->m_pWeightZeroButton->click();
    EXPECT_EQ(m_preview->GetWeightSliderValue(), 0.0f);
    EXPECT_EQ(weight.count(), 2);
    EXPECT_FLOAT_EQ(m_preview->GetBrushSliderValue(), 49.0f / 99.0f);

    // Items carry the engine's brush types; the separator stands between the seventh and eighth.
    const int types[] = {0, 1, 3, 4, 5, 8, 9, -1, 2, 6, 7};
    ASSERT_EQ(m_preview->m_pBrushTypeComboBox->count(), 11);
    for (int i = 0; i < 11; ++i) {
        if (types[i] < 0) continue;
        m_preview->m_pBrushTypeComboBox->setCurrentIndex(i);
        EXPECT_EQ(MP_UI_GetBrushTypeMode(), types[i]) << i;
    }
    m_preview->m_pBrushTypeComboBox->setCurrentIndex(0);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 0);
}

TEST(PreviewLabelTexts, PreviewGenerationLines)
{
    const QStringList a = _QPreviewLabel::PreviewGenerationLines(1, 0.35f, 0.0f);
    EXPECT_EQ(a[0], "Vorschaubilder werden erzeugt ...  35%");
    EXPECT_EQ(a[1], ". . . Bitte einen Moment Geduld . . .");
    EXPECT_TRUE(a[2].isEmpty());  // no time yet
    const QStringList b = _QPreviewLabel::PreviewGenerationLines(2, 0.5f, 60000.0f);
    EXPECT_EQ(b[0], "Galerie wird erstellt ...  50%");
    EXPECT_EQ(b[2], "verbleibende Berechnungszeit: 1 Minute 7 Sekunden");  // trunc(60 * 1.1) + 1 = 67 s
    EXPECT_EQ(_QPreviewLabel::PreviewGenerationLines(1, 0.25f, 200000.0f)[2],
              "verbleibende Berechnungszeit: 11 Minuten 1 Sekunden");  // 660 + 1 s
    EXPECT_EQ(_QPreviewLabel::PreviewGenerationLines(1, 0.9f, 9000.0f)[2], "verbleibende Berechnungszeit: 2 Sekunden");
    EXPECT_TRUE(_QPreviewLabel::PreviewGenerationLines(3, 0.5f, 0.0f)[0].isEmpty());
}

TEST(PreviewLabelTexts, StrokeStampsSkipNearPoints)
{
    QVarLengthArray<QPoint, 256> line;
    for (int x = 0; x <= 10; x += 2) line.append(QPoint(x, 5));
    const QVector<QPoint> stamps = _QPreviewLabel::StrokeStamps(line);
    EXPECT_EQ(stamps, (QVector<QPoint>{{0, 5}, {4, 5}, {8, 5}}));  // every second point
    QVarLengthArray<QPoint, 256> diagonal{{1, 1}, {3, 4}, {5, 5}};
    EXPECT_EQ(_QPreviewLabel::StrokeStamps(diagonal).size(), 2);  // 3 in y is far enough
}

// Overlays drawn into an image of the label's size.
class PreviewOverlays : public ImagePreview {
protected:
    QImage Paint(QPoint cursor = QPoint(-100, -100))
    {
        QImage target(Label()->size(), QImage::Format_ARGB32);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        Label()->PaintView(painter, cursor);
        return target;
    }
};

TEST_F(PreviewOverlays, PictureScaledToTheLabel)
{
    ShowMarked(4, 2, QColor(0, 0, 255), QPoint(0, 0), QColor(255, 0, 0), 1000);
    m_preview->m_pDisplayQualityButton->setChecked(false);
    m_preview->updateDisplayQuality();
    const QImage out = Paint();
    ASSERT_EQ(out.size(), QSize(40, 20));
    EXPECT_EQ(QColor(out.pixel(9, 9)), QColor(255, 0, 0));  // fast scaling: whole 10 x 10 blocks
    EXPECT_EQ(QColor(out.pixel(10, 9)), QColor(0, 0, 255));
    m_preview->m_pDisplayQualityButton->click();  // smoothed again
    EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 1);
    EXPECT_NE(QColor(Paint().pixel(9, 9)), QColor(255, 0, 0));
}

TEST_F(PreviewOverlays, NavigatorOnlyWhileALargePictureIsDragged)
{
    _QScrollArea* area = m_preview->m_pScrollArea;
    m_preview->SetPixmap(filled(300, 200, Qt::white));  // smaller than the 400 x 300 view
    area->m_bMousePressed = true;
    area->m_bLeftButtonDrag = true;
    Paint();
    EXPECT_FALSE(Label()->m_bNavigatorShown);

    m_preview->SetPixmap(filled(800, 200, Qt::white));  // only wider than the view
    area->m_bLeftButtonDrag = false;
    area->m_iDragDistance2 = 10;  // another button, not moved yet
    Paint();
    EXPECT_FALSE(Label()->m_bNavigatorShown);
    area->m_iDragDistance2 = 25;
    const QImage out = Paint();
    EXPECT_TRUE(Label()->m_bNavigatorShown);
    // The box: 0.35 of the 400 x 300 view fitted to 4:1 is 140 x 35, its outline on its last
    // column and row. The thumbnail of the white picture is darkened to about half outside the
    // visible part and bright inside it.
    QRect darkened;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const int red = QColor(out.pixel(x, y)).red();
            if (red > 100 && red < 160) darkened |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(darkened.size(), QSize(139, 34));
    EXPECT_GT(QColor(out.pixel(darkened.center())).red(), 200);
    area->m_bMousePressed = false;
    Paint();
    EXPECT_FALSE(Label()->m_bNavigatorShown);
}

TEST_F(PreviewOverlays, FilmStripMovesWhilePlaying)
{
    m_preview->SetPixmap(filled(300, 200));
    ASSERT_FALSE(Label()->m_imageFilmStrip.isNull());
    EXPECT_EQ(Label()->m_imageFilmStrip.size(), QSize(74, 30));
    MP_UI_SetAnimMode(1);
    const QImage first = Paint();
    EXPECT_EQ(Label()->m_iAnimFrame, 1);
    const QImage second = Paint();
    EXPECT_EQ(Label()->m_iAnimFrame, 2);
    // The strip along the top moved left by one pixel.
    for (int x = 0; x < 60; ++x) EXPECT_EQ(second.pixel(x, 12), first.pixel(x + 1, 12)) << x;
    EXPECT_NE(first.pixel(10, 12), filled(1, 1).toImage().pixel(0, 0));
    MP_UI_SetAnimMode(0);
    Paint();
    EXPECT_EQ(Label()->m_iAnimFrame, 0);
}

TEST_F(PreviewOverlays, BrushStampsWrapInPanoramaMode)
{
    Document(1000, 500);
    COptions::getInstance()->m_bPreviewBuffer = false;
    m_preview->SetPixmap(filled(100, 50, Qt::black));
    MP_UI_SetBrushTypeMode(2);  // a hard square: every pixel of the stamp has the same cover
    m_preview->EnablePaintMode(true, QCursor(), 1.0f, 20.0f, 255, 0, 0);
    Label()->m_aPointList.append(QPoint(5, 25));
    // D = 1000 * 0.05 / (100 / 100) = 50: the stamp at x = 5 covers -20 .. 29.
    const QImage plain = Paint();
    EXPECT_GT(QColor(plain.pixel(20, 25)).red(), 200);
    EXPECT_EQ(QColor(plain.pixel(90, 25)).red(), 0);
    MP_UI_SetPainterPanoramaMode(1);
    const QImage wrapped = Paint();  // the copy at x = 105 covers 80 .. 129
    EXPECT_GT(QColor(wrapped.pixel(90, 25)).red(), 200);
    EXPECT_EQ(QColor(wrapped.pixel(60, 25)).red(), 0);
    MP_UI_SetBrushTypeMode(0);
}

// The view as the main window builds it: its central widget, the tool bars it fills and the
// radius gauge, which shows only beside the post-processing dock.
TEST(PreviewInMainWindow, CentralViewToolBarsAndRadiusGauge)
{
    BrelvioInitResources();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    CEngineState::SetAskForSaveProject(false);
    ScriptedPrompt prompt;
    {
        HDRMainWindow w(0, QString(), QStringLiteral("Linux"), &prompt);
        HDRImagePreview* preview = Part<HDRImagePreview>(w, "m_pImagePreview");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(w.centralWidget(), preview);
        EXPECT_EQ(g_pHDRImagePreview, preview);
        EXPECT_EQ(g_pPreviewImage, preview->m_pPreviewLabel);
        EXPECT_EQ(Part<QToolBar>(w, "toolBarImage")->widgetForAction(preview->m_pPreviewModeAction),
                  preview->m_pPreviewModeButton);
        // The size steps stand either side of the brush-size slider.
        const QList<QAction*> paint = Part<QToolBar>(w, "toolBarPaint")->actions();
        const qsizetype minus = paint.indexOf(Part(w, "paintSizeMinusAct"));
        ASSERT_GE(minus, 0);
        EXPECT_EQ(Part<QToolBar>(w, "toolBarPaint")->widgetForAction(paint[minus + 1]), preview->m_pBrushSlider);
        EXPECT_EQ(paint[minus + 2], Part(w, "paintSizePlusAct"));
        // A stale result makes the project savable and counts a change.
        Part(w, "saveProjectAct")->setEnabled(false);
        const int changes = w.ChangeCount();
        preview->SetRefreshButtonEnabled(true);
        EXPECT_TRUE(Part(w, "saveProjectAct")->isEnabled());
        EXPECT_EQ(w.ChangeCount(), changes + 1);
        preview->SetRefreshButtonEnabled(false);
        EXPECT_EQ(w.ChangeCount(), changes + 1);
        // The mode buttons reach the main window first: realtime off is the options' switch.
        preview->m_pRealtimeModeButton->setChecked(true);
        preview->m_pRealtimeModeButton->setChecked(false);
        EXPECT_FALSE(COptions::getInstance()->m_bRealTime);
        preview->m_pRealtimeModeButton->setChecked(true);
        EXPECT_TRUE(COptions::getInstance()->m_bRealTime);
        // The zoom shortcuts reach the view.
        preview->SetPixmap(filled(400, 400, Qt::black));
        emit Part<QShortcut>(w, "m_pZoomInShortcut")->activated();
        EXPECT_EQ(preview->m_pZoomSlider->GetValueInt(), 125);

        w.show();
        preview->show();
        preview->m_pScrollArea->setFixedSize(300, 300);
        preview->actualSizeClicked();
        QApplication::processEvents();
        MP_UI_SetRadiusDisplayMode(1);
        MP_UI_SetActualRadiusSize(40.0f);
        preview->m_pPreviewModeButton->setChecked(false);
        const auto paintLabel = [preview] {
            QImage target(preview->m_pPreviewLabel->size(), QImage::Format_ARGB32);
            target.fill(Qt::black);
            QPainter painter(&target);
            preview->m_pPreviewLabel->PaintView(painter, QPoint());
            return target;
        };
        const auto ringPixels = [](const QImage& image, QPoint centre, int radius) {
            int light = 0;
            for (int dx = -2; dx <= 2; ++dx)  // across the ring on the left of the centre
                light += QColor(image.pixel(centre.x() - radius + dx, centre.y())).red() > 150 ? 1 : 0;
            return light;
        };
        // Without the post-processing dock no gauge.
        const QPoint centre = preview->m_pPreviewLabel->mapFrom(
            preview->m_pScrollArea->viewport(),
            QPoint(preview->m_pScrollArea->width() / 2, preview->m_pScrollArea->height() / 2));
        EXPECT_EQ(ringPixels(paintLabel(), centre, 20), 0);
        w.updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
        QApplication::processEvents();
        ASSERT_TRUE(Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock)->isVisible());
        // Radius 40 at 100 %: a circle of diameter 40 around the middle of the visible area.
        const QImage gauge = paintLabel();
        EXPECT_GT(ringPixels(gauge, centre, 20), 0);
        EXPECT_EQ(QColor(gauge.pixel(centre.x() - 10, centre.y() + 5)).red(), 0);  // inside the ring: the picture
        // A radius below 1 draws nothing.
        MP_UI_SetActualRadiusSize(0.5f);
        EXPECT_EQ(ringPixels(paintLabel(), centre, 20), 0);
        MP_UI_SetRadiusDisplayMode(0);
        MP_UI_SetActualRadiusSize(0.0f);
    }
    COptions::getInstance()->m_bPreviewBuffer = true;
    qputenv("HOME", oldHome);
}

}  // namespace
