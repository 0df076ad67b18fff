// The benchmark's arithmetic: the needle's angle and colour, the throughput and score of the phases, the
// star bands and the score page against a golden text with a fixed date and pinned translations.
#include <gtest/gtest.h>

#include <cmath>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "CBenchmarkScore.h"
#include "PinnedProgramTexts.h"

namespace {

TEST(CBenchmarkScoreTest, NeedleFollowsTheFrameRateAndStaysFinite)
{
    // 10 log_1.35(1000 / 1000 + 1) - 120 = 10 ln 2 / ln 1.35 - 120.
    EXPECT_NEAR(CBenchmarkScore::NeedleTarget(1000.0f), -96.90f, 0.01f);
    // Shorter frames push the needle further up.
    EXPECT_GT(CBenchmarkScore::NeedleTarget(10.0f), CBenchmarkScore::NeedleTarget(100.0f));
    // Zero, negative and NaN frame times are all replaced by the smallest allowed one; otherwise
    // the division or the logarithm could give an infinite or undefined angle.
    for (float frameTime : {0.0f, -5.0f, NAN}) {
        SCOPED_TRACE(frameTime);
        const float angle = CBenchmarkScore::NeedleTarget(frameTime);
        EXPECT_TRUE(std::isfinite(angle));
        EXPECT_FLOAT_EQ(angle, CBenchmarkScore::NeedleTarget(CBenchmarkScore::kSmallestFrameTime));
    }
    // One smoothing step covers 7.5 percent of the way: 7.5 of the 100 degrees between -120 and
    // -20.
    EXPECT_FLOAT_EQ(CBenchmarkScore::SmoothNeedle(-120.0f, -20.0f), -112.5f);
}

TEST(CBenchmarkScoreTest, NeedleColourRunsFromRedOverYellowToGreen)
{
    struct Case {
        float angle;
        unsigned rgb;
    };
    // Red to yellow runs from -120 to 0, yellow to green from 0 to 120. Halfway at -60 green is
    // 127.5, cut to 0x7F. Angles outside the range take the colour of the nearer end, and NaN
    // counts as the lowest angle.
    const Case cases[] = {{-120.0f, 0xFF0000}, {-500.0f, 0xFF0000}, {NAN, 0xFF0000},   {-60.0f, 0xFF7F00},
                          {0.0f, 0xFFFF00},    {120.0f, 0x00FF00},  {400.0f, 0x00FF00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(CBenchmarkScore::NeedleColour(c.angle), c.rgb);
    }
}

TEST(CBenchmarkScoreTest, PhaseLinesShowTrueMegapixelsWhileTheScoreKeepsItsScale)
{
    // 4 ms per 512 x 512 frame (with the 0.001 ms guard): 250 frames a second of 0.262144 megapixels.
    const SBenchmarkPhaseStat stat{2.0f, 7.998f};
    // Two frames in 7.998 ms average 3.999 ms; the guard makes that 4 ms, so 250 x 0.262144 =
    // 65.536.
    EXPECT_NEAR(CBenchmarkScore::Megapixels(stat), 65.536f, 0.01f);
    // The score's unit is 2.56 times the megapixel figure: 65.536 x 2.56 = 167.772.
    EXPECT_NEAR(CBenchmarkScore::ScoreUnits(stat), 167.772f, 0.02f);
    // A phase without frames yields 0 instead of a division by zero.
    EXPECT_EQ(CBenchmarkScore::Megapixels(SBenchmarkPhaseStat{}), 0.0f);
    // The empty third phase adds nothing, so the sum below has four equal parts.
    const SBenchmarkPhaseStat stats[5] = {stat, stat, {}, stat, stat};
    EXPECT_NEAR(CBenchmarkScore::Score(stats), 4 * 167.772 * 9.80665 * 1.414, 0.5);
}

// Each band adds a quarter star and includes its lower limit: 999.9 gives one star, 1000 gives
// 1.25. After the first limit at 1,000 the steps widen by 100 each time, from 300 up to 1,700
// before the fifth star at 16,000. One star is the least a score can get.
TEST(CBenchmarkScoreTest, StarBandsFromOneToFiveStars)
{
    struct Case {
        float score;
        const char* stars;  // per star: 100 full, 075, 050, 025, 000 empty
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "100 000 000 000 000", " (1/5)"},        {999.9f, "100 000 000 000 000", " (1/5)"},
        {1000.0f, "100 025 000 000 000", " (1.25/5)"},  {1299.9f, "100 025 000 000 000", " (1.25/5)"},
        {1300.0f, "100 050 000 000 000", " (1.5/5)"},   {1700.0f, "100 075 000 000 000", " (1.75/5)"},
        {2200.0f, "100 100 000 000 000", " (2/5)"},     {2800.0f, "100 100 025 000 000", " (2.25/5)"},
        {3500.0f, "100 100 050 000 000", " (2.5/5)"},   {4300.0f, "100 100 075 000 000", " (2.75/5)"},
        {5200.0f, "100 100 100 000 000", " (3/5)"},     {6200.0f, "100 100 100 025 000", " (3.25/5)"},
        {7300.0f, "100 100 100 050 000", " (3.5/5)"},   {8500.0f, "100 100 100 075 000", " (3.75/5)"},
        {9800.0f, "100 100 100 100 000", " (4/5)"},     {11200.0f, "100 100 100 100 025", " (4.25/5)"},
        {12700.0f, "100 100 100 100 050", " (4.5/5)"},  {14300.0f, "100 100 100 100 075", " (4.75/5)"},
        {15999.0f, "100 100 100 100 075", " (4.75/5)"}, {16000.0f, "100 100 100 100 100", " (5/5)"},
        {1e9f, "100 100 100 100 100", " (5/5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const CBenchmarkScore::SRating r = CBenchmarkScore::Rating(c.score);
        QStringList expected;
        // The three digits are part of the image name, so "025" stands for the file Star025.png.
        for (const QString& s : QString::fromLatin1(c.stars).split(' ')) expected << ":images/Star" + s + ".png";
        EXPECT_EQ(r.images, expected);
        EXPECT_EQ(r.text, QString::fromLatin1(c.text));
    }
}

TEST(CBenchmarkScoreTest, MachineLineNamesTheGpuOnlyWhileKernelsRunThere)
{
    // The device text needs both a non-empty name and the third argument at 3. Without the name,
    // or with the argument at 1, the line falls back to the number of cores.
    EXPECT_EQ(CBenchmarkScore::MachineLine("Linux (x64 Client)", "", 3, 12), "Linux (x64 Client) - 12 logical cores");
    EXPECT_EQ(CBenchmarkScore::MachineLine("Linux (x64 Client)", "OpenCL C 1.2", 1, 4),
              "Linux (x64 Client) - 4 logical cores");
    EXPECT_EQ(CBenchmarkScore::MachineLine("Linux (x64 Client)", "OpenCL C 1.2", 3, 4),
              "Linux (x64 Client) - OpenCL C 1.2");
}

// Compares whole pages as text, so everything that varies between machines is pinned:
// translations, machine line, date and locale.
class CBenchmarkPageTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_texts); }
    // The translator is a member of the fixture and has to be taken out of the application before
    // the fixture is destroyed.
    void TearDown() override { QCoreApplication::removeTranslator(&m_texts); }
    // The array reference accepts exactly five phases. The C locale gives English month names
    // unless a test passes another one.
    QString page(const SBenchmarkPhaseStat (&stats)[5], double t, const QLocale& locale = QLocale::c())
    {
        return CBenchmarkScore::Page(stats, t, "Linux (x64 Client) - 8 logical cores",
                                     QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)), locale);
    }

    PinnedProgramTexts m_texts;
    const QString m_head =
        "<center><font size=\"4\"><u>Brelvio 5 Pro - V5.52.02653</u><br/><br/></font>"
        "<font size=\"6\">Benchmark<br/></font><font size=\"4\">Linux (x64 Client) - 8 logical "
        "cores<br/>05.March 2026 - 14:07:09<br/><br/></font>";
    // The block of one measured phase. The figure is fixed because the page tests use the same
    // statistics throughout: 65.536, shown with two decimals. Only the running phase gets the
    // extra colour.
    static QString block(const char* label, bool running)
    {
        return QString("<font size=\"4\"><b>") + label + "</b><br/>" + (running ? "<font color=\"#4f0f0f\">" : "") +
               " 65.54 Megapixel/Sekunde<br/>" + (running ? "</font>" : "") + "</font><font size=\"3\"><br/></font>";
    }
};

TEST_F(CBenchmarkPageTest, BeforeTheFirstFrameOnlyTheHeading)
{
    // All frame counts are zero, so no phase has a block, neither at the start nor on the first
    // boundary.
    const SBenchmarkPhaseStat none[5] = {};
    EXPECT_EQ(page(none, 0.0), m_head + "</font></center>");
    EXPECT_EQ(page(none, 7500.0), m_head + "</font></center>");
    // The month in the program's language.
    QString german = m_head;
    // Only the month changes; the order of the date parts and the pinned texts stay as they are.
    german.replace("05.March 2026", QString::fromUtf8("05.März 2026"));
    EXPECT_EQ(page(none, 0.0, QLocale(QStringLiteral("de_DE"))), german + "</font></center>");
}

TEST_F(CBenchmarkPageTest, MeasuredPhasesAppearAndTheRunningOneIsDarkRed)
{
    const SBenchmarkPhaseStat s{2.0f, 7.998f};
    // At 8,000 ms phase 2 is running, so its block is coloured while the finished first one is
    // plain.
    const SBenchmarkPhaseStat two[5] = {s, s, {}, {}, {}};
    EXPECT_EQ(page(two, 8000.0), m_head + block("Tonemapping", false) + block("Geometrie", true) + "</font></center>");
    // At 15,000 ms the third phase is the running one, but it has no block yet.
    EXPECT_EQ(page(two, 15000.0),
              m_head + block("Tonemapping", false) + block("Geometrie", false) + "</font></center>");
}

TEST_F(CBenchmarkPageTest, TheResultFollowsOnlyAfterTheRun)
{
    const SBenchmarkPhaseStat s{2.0f, 7.998f};
    const SBenchmarkPhaseStat all[5] = {s, s, s, s, s};
    const QString blocks = block("Tonemapping", false) + block("Geometrie", false) +
                           block("Details extrahieren", false) + block("Farbtöne", false) + block("Skizze", false);
    // The last boundary still belongs to the run: at exactly 37,500 ms all five blocks stand there
    // uncoloured and without a result, which appears half a millisecond later.
    EXPECT_EQ(page(all, 37500.0), m_head + blocks + "</font></center>");
    // 5 x 167.772 x 9.80665 x 1.414 = 11,632: four and a quarter stars.
    EXPECT_EQ(page(all, 37500.5), m_head + blocks +
                                      "<br/><font size=\"5\"><b>Ihr Ergebnis</b><br/> 11632  Brelvio 5-Marks<br/>"
                                      "<img src=\":images/Star100.png\"><img src=\":images/Star100.png\">"
                                      "<img src=\":images/Star100.png\"><img src=\":images/Star100.png\">"
                                      "<img src=\":images/Star025.png\"> (4.25/5)<br/></font></center>");
}

}  // namespace
