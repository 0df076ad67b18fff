// The usage counters: the file after a first start, the add and keep-the-largest rules as a table,
// names that are no counter, damaged and foreign files, the 32-bit hold, calls from a worker
// thread, and the report's formatted lines.
#include "HDRStatistic.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <climits>
#include <thread>

namespace {

// Fixture with a temporary folder of its own for every test, so no counters carry over from one
// test to the next. QTemporaryDir deletes the folder when the fixture is destroyed.
class Statistic : public ::testing::Test {
protected:
    // The trailing slash is part of the value: file() appends the bare name to it, and the same
    // string goes to the HDRStatistic constructor.
    QString folder() const { return dir.path() + "/"; }
    QString file() const { return folder() + "statistic.ini"; }
    // Opens a new QSettings per call, so the value comes from the ini file and not from the
    // counters an HDRStatistic holds in memory. A missing key gives an invalid QVariant, which
    // toInt() turns into 0, so a test for zero alone does not prove that the key exists.
    QVariant stored(const char* key) const { return QSettings(file(), QSettings::IniFormat).value(key); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(Statistic, FirstStartWritesTheHeaderAndEveryCounterAtZero)
{
    HDRStatistic s(folder());
    ASSERT_TRUE(QFile::exists(file()));
    EXPECT_EQ(stored("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(stored("VERSION_FAMILY").toString(), "Brelvio");
    EXPECT_EQ(stored("VERSION").toInt(), 200);
    EXPECT_EQ(stored("VERSION_MAJOR").toInt(), 5);
    EXPECT_EQ(stored("VERSION_MINOR").toInt(), 52);
    EXPECT_EQ(stored("VERSION_BUILD").toInt(), 2653);
    const QSettings ini(file(), QSettings::IniFormat);
    // Six header entries and 75 counters make 81. A new counter changes this number and also the
    // split into 53 shown and 22 hidden ones in the last test.
    EXPECT_EQ(ini.allKeys().size(), 81);
    for (const char* key : HDRStatistic::Keys()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(ini.contains(key));
        // Compared as text, because toInt() would also give 0 for an absent or unreadable entry.
        EXPECT_EQ(ini.value(key).toString(), "0");
    }
}

TEST_F(Statistic, HandleValueAddsOrKeepsTheLargestAndAlwaysRewritesTheFile)
{
    struct Case {
        const char* name;
        // Differs from the watched counter where the name must not match; the counter then has to
        // keep its old value.
        const char* key;  // the key given
        const char* counter;
        int before;
        // Wider than the counters, so that an amount such as 3000000000 reaches HandleValue uncut
        // and the hold at INT_MAX happens there.
        long long n;
        int after;
    };
    // Adding 3 to 4 gives 7, while the largest of 24000000 and 12000000 stays 24000000. At the
    // edge, 2000000000 + 2000000000 would be 4000000000, which is held at 2147483647 instead of
    // wrapping to a negative number.
    const Case cases[] = {
        {"max keeps a larger value", "m_iLargestImageLoaded", "m_iLargestImageLoaded", 24000000, 12000000, 24000000},
        {"max takes a larger amount", "m_iLargestImageLoaded", "m_iLargestImageLoaded", 24000000, 30000000, 30000000},
        {"max never lowered by a negative", "m_iHighestPPCalcTime", "m_iHighestPPCalcTime", 5, -100, 5},
        {"max of the series size", "m_iSeriesHighestImageAmount", "m_iSeriesHighestImageAmount", 2, 3, 3},
        {"add of a negative", "m_iWindowsResetted", "m_iWindowsResetted", 4, -1, 3},
        {"add of an amount", "m_iExposureSeriesImagesLoaded", "m_iExposureSeriesImagesLoaded", 4, 3, 7},
        {"other letter case", "m_iprogramstarted", "m_iProgramStarted", 7, 1, 7},
        {"trailing blank", "m_iProgramStarted ", "m_iProgramStarted", 7, 1, 7},
        {"no counter at all", "m_iSequencePlayerOpened", "m_iProgramStarted", 7, 1, 7},
        {"add held at the 32-bit top", "m_iProgramStarted", "m_iProgramStarted", 2000000000, 2000000000, INT_MAX},
        {"add held at the 32-bit bottom", "m_iProgramStarted", "m_iProgramStarted", -2000000000, -2000000000, INT_MIN},
        {"max of a pixel count past 32 bits", "m_iLargestImageLoaded", "m_iLargestImageLoaded", 0, 3000000000LL,
         INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file());
        // The temporary QSettings writes its value out when it is destroyed at the end of this
        // statement, so the constructor on the next line already finds it in the file.
        QSettings(file(), QSettings::IniFormat).setValue(c.counter, c.before);
        HDRStatistic s(folder());
        ASSERT_EQ(s.Value(c.counter), c.before);
        // Removed again after the constructor has run: a file found further down can then only
        // come from HandleValue.
        QFile::remove(file());
        s.HandleValue(c.key, c.n);
        EXPECT_EQ(s.Value(c.counter), c.after);
        ASSERT_TRUE(QFile::exists(file()));  // written whether or not a counter matched
        EXPECT_EQ(stored(c.counter).toInt(), c.after);
    }
}

TEST_F(Statistic, DamagedAndForeignFilesAreReadAsFarAsTheyGo)
{
    {
        // The inner block ends the life of this object, which puts the entries on disk before
        // HDRStatistic reads them.
        QSettings ini(file(), QSettings::IniFormat);
        ini.setValue("m_iHelpOpened", "abc");
        ini.setValue("m_iAboutOpened", 9);
        ini.setValue("VERSION_FAMILY", "Other");
        ini.setValue("VERSION", 100);
        ini.setValue("m_iNoCounter", 42);
    }
    HDRStatistic s(folder());
    EXPECT_EQ(s.Value("m_iHelpOpened"), 0);
    EXPECT_EQ(s.Value("m_iAboutOpened"), 9);
    EXPECT_EQ(s.Value("m_iOptionsOpened"), 0);  // absent
    // No HandleValue has been called, so the constructor itself has written the repaired counter
    // and its own header back.
    EXPECT_EQ(stored("m_iHelpOpened").toString(), "0");
    EXPECT_EQ(stored("VERSION_FAMILY").toString(), "Brelvio");
    EXPECT_EQ(stored("VERSION").toInt(), 200);
    // An entry that is no counter survives the rewrite; the file is updated, not replaced by the
    // known keys.
    EXPECT_EQ(stored("m_iNoCounter").toInt(), 42);
}

TEST_F(Statistic, CallsFromAWorkerAreAppliedOnTheOwningThreadInOrder)
{
    HDRStatistic s(folder());
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) s.HandleValue("m_iHighestPPCalcTime", 100 + i);
        s.HandleValue("m_iImagesSaved", 2);
    });
    // After the join all 51 calls have returned, so the zero below shows that they are waiting and
    // not merely late.
    worker.join();
    EXPECT_EQ(s.Value("m_iImagesSaved"), 0);  // nothing touched off the owning thread
    // Delivers the waiting calls on this thread. Without a running event loop in the test nothing
    // else would, and both counters would stay at 0. The largest of the 50 amounts is 100 + 49 =
    // 149.
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Value("m_iHighestPPCalcTime"), 149);
    EXPECT_EQ(s.Value("m_iImagesSaved"), 2);
    EXPECT_EQ(stored("m_iImagesSaved").toInt(), 2);
}

TEST_F(Statistic, ReportFormatsItsThreeComputedLinesAndIsRebuiltEachTime)
{
    HDRStatistic s(folder());
    QString text = s.CreateText();
    EXPECT_TRUE(text.startsWith("<center><font size=\"5\">"));
    EXPECT_TRUE(text.endsWith("</font></center>"));
    // No series yet: no average line, the highest count follows the images line.
    EXPECT_FALSE(text.contains("pro Belichtungsreihe"));
    EXPECT_TRUE(
        text.contains("In Belichtungsreihen geladene Bilddateien: 0<br/>"
                      "Höchste Anzahl von Bilddateien in einer Belichtungsreihe: 0<br/>"));

    // Amounts for the computed lines: 7 images in 2 series give 3.50, 24000000 pixels give 24.00
    // and 1234 thousandths of a second give 1.23.
    s.HandleValue("m_iExposureSeriesLoaded", 2);
    s.HandleValue("m_iExposureSeriesImagesLoaded", 7);
    s.HandleValue("m_iLargestImageLoaded", 24000000);
    s.HandleValue("m_iHighestPPCalcTime", 1234);
    s.HandleValue("m_iUndoSaved", 1);
    s.HandleValue("m_iWindowsResetted", -3);
    text = s.CreateText();
    EXPECT_TRUE(text.contains("Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  3.50<br/>"));
    // The number is padded to six characters, hence the second blank before 24.00.
    EXPECT_TRUE(text.contains("Größte geladene Bilddatei (in Megapixel):  24.00<br/>"));
    EXPECT_TRUE(text.contains("Aufwendigste Berechnung (in Sekunden): 1.23<br/>"));
    EXPECT_TRUE(text.contains("Gesicherte Wiederherstellungspunkte: 1<br/>Geladene Wiederherstellungspunkte: 0<br/>"));
    EXPECT_TRUE(text.contains("Fenster zurückgesetzt: -3<br/>"));
    EXPECT_EQ(text.count("<center>"), 1);  // rebuilt, not appended
    EXPECT_TRUE(text.contains("<b>Laden & Speichern</b><br/><br/>Einzelbilder eingeladen: 0<br/>"));
}

TEST_F(Statistic, ReportShowsFiftyThreeCountersAndLeavesTheOthersInTheFile)
{
    HDRStatistic s(folder());
    // Each counter a value of its own, wide enough to be told apart from every other number.
    int i = 0;
    // All counters start at zero, so adding and keeping the largest both leave exactly the amount
    // given. The values run from 70001 to 144001 in the order of Keys(), and the loop below
    // repeats that order to find them again.
    for (const char* key : HDRStatistic::Keys()) s.HandleValue(key, 70001 + 1000 * i++);
    const QString text = s.CreateText();
    int shown = 0;
    i = 0;
    for (const char* key : HDRStatistic::Keys()) {
        const int v = 70001 + 1000 * i++;
        // The colon and the line break pin down the whole number, so a part of a longer one does
        // not count.
        const bool plain = text.contains(QStringLiteral(": %1<br/>").arg(v));
        const QString key1(key);
        // This counter and the calculation time appear scaled, so the plain search cannot find
        // them. They are checked with their own format, in float as in the expected text, and
        // counted in either case.
        if (key1 == "m_iLargestImageLoaded")
            EXPECT_TRUE(text.contains(QString::asprintf(": %6.2f<br/>", double(float(v) / 1e6f)))) << key;
        else if (key1 == "m_iHighestPPCalcTime")
            EXPECT_TRUE(text.contains(QString::asprintf(": %.2f<br/>", double(float(v) / 1000.0f)))) << key;
        else if (!plain)
            continue;
        ++shown;
    }
    EXPECT_EQ(shown, 53);
    // The 22 others are kept in the file only.
    EXPECT_FALSE(text.contains(QString::number(s.Value("m_iRawDevMotiv9"))));
    EXPECT_EQ(stored("m_iRawDevMotiv9").toInt(), s.Value("m_iRawDevMotiv9"));
}
