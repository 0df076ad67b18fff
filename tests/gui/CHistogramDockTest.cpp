// The histogram dock offscreen: its switches, one request per change, the press on the picture and
// the close report; the picture following the session's view on a loaded bracket.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CHistogramDock.h"
#include "BrelvioTestPaths.h"
#include "CPostProcessing.h"
#include "HDRPixmapCreator.h"
#include "LoadedSession.h"
#include "ScriptedPrompt.h"
#include "_QLabel.h"

// Drives a CHistogramDock in three ways: clicks on its switches and picture with signal spies
// attached, a loaded session that changes its view, and measurements of the laid-out switches
// under each translation. The session test compares the label's pixmap with a histogram rendered
// straight from the same session, using the dock's own label size and switch states. Each test
// builds its own session, prompt and window. The window is declared after the session and prompt
// and is the dock's parent, so it deletes the dock while both still exist.
TEST(HistogramDock, SwitchesPressAndClose)
{
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    ScriptedPrompt prompt;
    QMainWindow window;
    auto* dock = new CHistogramDock(session, prompt, "HDR-Histogramm", &window);
    EXPECT_EQ(dock->Switches(), (std::array<bool, 5>{true, true, true, true, false}));
    EXPECT_EQ(dock->HistogramLabel()->size(), QSize(270, 160));
    EXPECT_EQ(dock->Switch(1)->styleSheet(), "QCheckBox { color: red; }");

    QSignalSpy update(dock, &CHistogramDock::updateHistogram);
    QSignalSpy show(dock, &CHistogramDock::showHistogram);
    // One switch is clicked with the mouse and the next is set by code. Either way gives exactly
    // one request, so the count goes 1, then 2.
    QTest::mouseClick(dock->Switch(4), Qt::LeftButton);
    EXPECT_EQ(update.count(), 1);
    dock->Switch(0)->setChecked(false);
    EXPECT_EQ(update.count(), 2);
    EXPECT_EQ(dock->Switches(), (std::array<bool, 5>{false, true, true, true, true}));

    QTest::mousePress(dock->HistogramLabel(), Qt::LeftButton);
    EXPECT_EQ(show.count(), 1);  // on the press
    QTest::mouseRelease(dock->HistogramLabel(), Qt::LeftButton);
    // The release before this added nothing and the double click adds one request, so the total is
    // 2.
    QTest::mouseDClick(dock->HistogramLabel(), Qt::LeftButton);
    EXPECT_EQ(show.count(), 2);

    window.show();
    dock->show();
    bool visibleWhenReported = false;
    // Samples the visibility while the signal is being delivered. The flag starts false, so the
    // later check fails both when the signal never comes and when the dock is already hidden by
    // then.
    QObject::connect(dock, &CHistogramDock::closeClicked, [&] { visibleWhenReported = dock->isVisible(); });
    dock->close();
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_FALSE(dock->isVisible());
}

TEST(HistogramDock, FollowsTheSessionsView)
{
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CDocumentSession& session = loaded.Session();
    ScriptedPrompt prompt;
    QMainWindow window;
    auto* dock = new CHistogramDock(session, prompt, "HDR-Histogramm", &window);
    QSignalSpy icons(dock, &CHistogramDock::iconDrawn);
    const auto shown = [dock] { return dock->HistogramLabel()->pixmap().toImage(); };
    // Reads the dock's switches at the time of the call, so after a switch is toggled the expected
    // picture changes with it.
    const auto histogramOf = [&](const IExposure* image, bool postProcessing) {
        return HDRPixmapCreator::FromPicture(session.Histogram(image, postProcessing, CHistogramDock::kLabelWidth,
                                                               CHistogramDock::kLabelHeight, dock->Switches()))
            .toImage();
    };

    ASSERT_TRUE(session.Merge(true));
    EXPECT_EQ(shown(), histogramOf(session.Series(), false));
    ASSERT_FALSE(icons.isEmpty());
    EXPECT_EQ(icons.last()[0].value<QPixmap>().size(), QSize(CHistogramDock::kIconWidth, CHistogramDock::kIconHeight));

    // The shown exposure, then a switch: drawn at once.
    CExposure* darkest = session.Series()->At(0);
    // If both histograms were equal, the comparison after the change of exposure would pass even
    // when the dock had not redrawn.
    ASSERT_NE(histogramOf(darkest, false), histogramOf(session.Series(), false));
    session.SetDisplayedExposure(darkest, true);
    EXPECT_EQ(shown(), histogramOf(darkest, false));
    dock->Switch(4)->setChecked(true);
    EXPECT_EQ(shown(), histogramOf(darkest, false));

    // The tone-mapping view keeps the picture until a preset's result is there.
    const qint64 kept = dock->HistogramLabel()->pixmap().cacheKey();
    // The cache key identifies the pixmap itself, so even a redraw with the same content would be
    // noticed.
    session.SetMergeView(false);
    EXPECT_EQ(dock->HistogramLabel()->pixmap().cacheKey(), kept);
    CPostProcessing preset;
    ASSERT_TRUE(session.RunPostProcessing(&preset, CDocumentSession::ERun::eFullSize));
    // The post-processed result is asked for with no exposure and the flag set.
    EXPECT_EQ(shown(), histogramOf(nullptr, true));

    session.Close();
    EXPECT_TRUE(dock->HistogramLabel()->pixmap().isNull());
    EXPECT_TRUE(icons.last()[0].value<QPixmap>().isNull());
}

TEST(HistogramDock, SwitchesShowTheirWholeTextInEveryLanguage)
{
    // The empty locale is the run without a translator, which measures the texts as they stand in
    // the source.
    for (const char* locale : {"", "brelvio_en_GB", "brelvio_fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        if (*locale) {
            ASSERT_TRUE(translator.load(QString::fromLatin1(locale), QString(BRELVIO_DATA_DIR) + "/translations/"));
            // The translator goes in before the dock is built, so that the switches get their
            // texts in this language.
            ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        }
        QTemporaryDir dir;
        CDocumentSession session(dir.path() + "/");
        ScriptedPrompt prompt;
        QMainWindow window;
        auto* dock = new CHistogramDock(session, prompt, "HDR-Histogramm", &window);
        // The main window is never shown here. Floating makes the dock a window of its own, which
        // can be shown and laid out.
        dock->setFloating(true);
        dock->show();
        QCoreApplication::processEvents();
        const QWidget* viewport = dock->Content()->parentWidget();
        for (int i = 0; i < 5; ++i) {
            const QCheckBox* box = dock->Switch(i);
            SCOPED_TRACE(box->text().toStdString());
            EXPECT_GE(box->width(), box->sizeHint().width());
            // Maps the right edge of the box into the viewport: a box at x 10 with width 120 ends
            // at 130, so the viewport must be at least 130 wide.
            EXPECT_LE(box->mapTo(viewport, QPoint(box->width(), 0)).x(), viewport->width());
        }
        EXPECT_LE(dock->HistogramLabel()->mapTo(viewport, QPoint(270, 0)).x(), viewport->width());
        if (*locale) QCoreApplication::removeTranslator(&translator);
    }
}
