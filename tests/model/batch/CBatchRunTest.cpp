// The batch run's rules apart from its window: the progress line with the remaining time for a table
// of measured times, and the numbered names that never replace a file (".tif32" written as ".tif").
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>

#include "CBatchRun.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

TEST(CBatchRun, TheProgressLineNamesTheRemainingMinutesAndSecondsInTheirSingularAndPluralForms)
{
    struct Case {
        double sumMs;  // time the processed series took together
        int processed, total;
        const char* line;
    };
    const Case cases[] = {
        // Under a second left: the count alone.
        {900.0, 1, 2, "1/2 abgeschlossen"},
        {50000.0, 3, 3, "3/3 abgeschlossen"},
        // 61,000 ms left: one minute, one second.
        {61000.0, 1, 2, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
        // 120,000 ms left: the minutes part (ending in a blank) and no seconds part.
        {60000.0, 1, 3, "1/3 abgeschlossen - geschätze Restzeit: 2 Minuten "},
        // 125,000 ms left, and just over that after 3 of 10.
        {125000.0, 1, 2, "1/2 abgeschlossen - geschätze Restzeit: 2 Minuten 5 Sekunden"},
        {53572.0, 3, 10, "3/10 abgeschlossen - geschätze Restzeit: 2 Minuten 5 Sekunden"},
        // Seconds alone.
        {2000.0, 1, 2, "1/2 abgeschlossen - geschätze Restzeit: 2 Sekunden"},
        {1500.0, 1, 2, "1/2 abgeschlossen - geschätze Restzeit: 1 Sekunde"},
    };
    for (const Case& c : cases) {
        const double estimate = CBatchRun::Estimate(c.sumMs, c.processed, c.total);
        EXPECT_EQ(CBatchRun::ProgressText(c.processed, c.total, estimate).toStdString(), c.line)
            << c.sumMs << " ms, " << c.processed << "/" << c.total << " (estimate " << estimate << " ms)";
    }
    EXPECT_EQ(CBatchRun::Estimate(1000.0, 0, 3), 0.0);
}

TEST(CBatchRun, NumberedNamesCountFromZeroAndLookAtTheEndingTheWriterWrites)
{
    TestSupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    auto touch = [&](const char* name) { std::ofstream(dir.path() / name) << "x"; };

    EXPECT_EQ(CBatchRun::FreeFileName(folder, "IMG_1_2_3", ".jpg"), "IMG_1_2_3.jpg");
    touch("IMG_1_2_3.jpg");
    EXPECT_EQ(CBatchRun::FreeFileName(folder, "IMG_1_2_3", ".jpg"), "IMG_1_2_3_0.jpg");
    touch("IMG_1_2_3_0.jpg");
    EXPECT_EQ(CBatchRun::FreeFileName(folder + "/", "IMG_1_2_3", ".jpg"), "IMG_1_2_3_1.jpg");
    // Another ending is another file.
    EXPECT_EQ(CBatchRun::FreeFileName(folder, "IMG_1_2_3", ".png"), "IMG_1_2_3.png");
    // A 32-bit TIFF is written as ".tif": an existing ".tif" is not replaced either.
    touch("IMG_1_2_3.tif");
    EXPECT_EQ(CBatchRun::FreeFileName(folder, "IMG_1_2_3", ".tif32"), "IMG_1_2_3_0.tif32");
    EXPECT_EQ(CBatchRun::FreeFileName(folder, "IMG_1_2_3", ".exr"), "IMG_1_2_3.exr");

    // A title of long exposure names: shortened to a name the file system takes, the number and the ending
    // kept, and the file can be written.
    const std::string title(300, 'e');
    const QString first = CBatchRun::FreeFileName(folder, QString::fromStdString(title), ".jpg");
    EXPECT_EQ(first.toStdString(), std::string(251, 'e') + ".jpg");
    touch(first.toStdString().c_str());
    ASSERT_TRUE(std::filesystem::exists(dir.path() / first.toStdString()));
    EXPECT_EQ(CBatchRun::FreeFileName(folder, QString::fromStdString(title), ".jpg").toStdString(),
              std::string(249, 'e') + "_0.jpg");
}

TEST(CBatchRun, TheEndLineCountsWrittenAndFailedSeries)
{
    SBatchRunReport report;
    for (EBatchOutcome o : {EBatchOutcome::eWritten, EBatchOutcome::eNotLoaded, EBatchOutcome::eWritten,
                            EBatchOutcome::eNoMemory, EBatchOutcome::eNotWritten}) {
        SBatchSeriesReport s;
        s.outcome = o;
        report.series.append(s);
    }
    EXPECT_EQ(report.Written(), 2);
    EXPECT_EQ(report.Failed(), 3);
    EXPECT_EQ(CBatchRun::EndText(report).toStdString(), "Stapelverarbeitung beendet: 2 gespeichert, 3 fehlgeschlagen");
}
