// The histogram dock offscreen: its switches, one request per change, the press on the picture and
// the close report.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "CDocumentSession.h"
#include "CHistogramDock.h"
#include "GuiTestMain.h"
#include "ScriptedPrompt.h"
#include "_QLabel.h"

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
    QTest::mouseClick(dock->Switch(4), Qt::LeftButton);
    EXPECT_EQ(update.count(), 1);
    dock->Switch(0)->setChecked(false);
    EXPECT_EQ(update.count(), 2);
    EXPECT_EQ(dock->Switches(), (std::array<bool, 5>{false, true, true, true, true}));

    QTest::mousePress(dock->HistogramLabel(), Qt::LeftButton);
    EXPECT_EQ(show.count(), 1);  // on the press
    QTest::mouseRelease(dock->HistogramLabel(), Qt::LeftButton);
    QTest::mouseDClick(dock->HistogramLabel(), Qt::LeftButton);
    EXPECT_EQ(show.count(), 2);

    window.show();
    dock->show();
    bool visibleWhenReported = false;
    QObject::connect(dock, &CHistogramDock::closeClicked, [&] { visibleWhenReported = dock->isVisible(); });
    dock->close();
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_FALSE(dock->isVisible());
}

BRELVIO_GUI_TEST_MAIN()
