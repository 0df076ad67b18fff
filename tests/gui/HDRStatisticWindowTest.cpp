// The statistics window offscreen: the report is made anew from the counters at every show.
#include "HDRStatisticWindow.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "HDRStatistic.h"

TEST(HDRStatisticWindow, EveryShowRebuildsTheReport)
{
    QTemporaryDir dir;
    HDRStatistic statistic(dir.path() + "/");
    HDRStatisticWindow w(nullptr, &statistic);
    EXPECT_EQ(w.TextBrowser()->size(), QSize(600, 600));
    statistic.HandleValue("m_iUndoSaved", 1);
    w.show();
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("Gesicherte Wiederherstellungspunkte: 1"));
    w.ExitButton()->click();
    EXPECT_FALSE(w.isVisible());

    statistic.HandleValue("m_iUndoSaved", 1);
    w.show();
    const QString shown = w.TextBrowser()->toPlainText();
    EXPECT_TRUE(shown.contains("Gesicherte Wiederherstellungspunkte: 2"));
    EXPECT_FALSE(shown.contains("Gesicherte Wiederherstellungspunkte: 1"));
    EXPECT_EQ(shown.count("Programmstarts"), 1);
}
