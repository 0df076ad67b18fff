// optimizer.ini: the stored form of an append, the learned trend's time-decayed mean over the newest 30 entries
// (checked against hand-computed weights), the pruning that keeps the file small, and damaged files.
#include "COptimizerTrends.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace {

using Trends = COptimizerTrends::Trends;

QByteArray readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// One [DeNoise] group from (trend text, stamp) pairs numbered from 0, with the given amount text.
QByteArray denoiseGroup(const QByteArray& amount, const std::vector<std::pair<QByteArray, qint64>>& entries)
{
    QByteArray text = "[DeNoise]\namount=" + amount + "\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].first.isEmpty()) continue;
        text += QByteArray::number(static_cast<int>(i)) + "\\trend=" + entries[i].first + "\n";
        text += QByteArray::number(static_cast<int>(i)) + "\\timestamp=" + QByteArray::number(entries[i].second) + "\n";
    }
    return text;
}

constexpr double kE = 2.718281828459045;

}  // namespace

TEST(COptimizerTrends, FirstAppendWritesTheStoredFormAndReadsItBack)
{
    QTemporaryDir dir;
    const COptimizerTrends file(dir.path() + "/");
    EXPECT_EQ(file.Path(), dir.path() + "/optimizer.ini");
    EXPECT_EQ(file.LearnedTrends(), Trends{});  // no file

    const quint32 t = 1700000000u;
    const Trends learned = file.Append({true, false, true, false, false}, {0.129f, 0.5f, -0.057f, 0.2f, 0.3f}, t);
    const QByteArray text = readText(file.Path());
    for (const char* line :
         {"[DeNoise]", "amount=1", "0\\trend=12", "0\\timestamp=1700000000", "[Contrast]", "0\\trend=-5"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.constData();
    EXPECT_FALSE(text.contains("[Gamma]") || text.contains("[Color]") || text.contains("[Sharpen]"))
        << text.constData();
    // One entry: span 1, weight 1, the stored whole hundredths.
    EXPECT_FLOAT_EQ(learned[0], 0.12f);
    EXPECT_FLOAT_EQ(learned[2], -0.05f);
    EXPECT_EQ(learned[1], 0.0f);
    EXPECT_EQ(file.LearnedTrends(), learned);
    EXPECT_FLOAT_EQ(file.LearnedTrend("Contrast"), -0.05f);

    // A day later Gamma joins; the numbering goes on per group.
    file.Append({true, true, false, false, false}, {-0.05f, 0.0f, 0, 0, 0}, t + 86400);
    const QByteArray second = readText(file.Path());
    for (const char* line :
         {"amount=2", "1\\trend=-5", "1\\timestamp=1700086400", "[Gamma]", "0\\timestamp=1700086400"})
        EXPECT_TRUE(second.contains(line)) << line << "\n" << second.constData();

    EXPECT_TRUE(file.Remove());
    EXPECT_FALSE(QFile::exists(file.Path()));
    EXPECT_EQ(file.LearnedTrends(), Trends{});
    EXPECT_TRUE(file.Remove());  // nothing left to remove
}

TEST(COptimizerTrends, StoredTrendsAreWholeHundredthsTruncatedTowardZero)
{
    struct Case {
        float trend;
        int stored;
    };
    for (const Case& c : {Case{0.129f, 12}, Case{-0.057f, -5}, Case{0.0f, 0}, Case{-0.009f, 0}, Case{1.5f, 150}}) {
        SCOPED_TRACE(c.trend);
        EXPECT_EQ(COptimizerTrends::StoredTrend(c.trend), c.stored);
    }
}

TEST(COptimizerTrends, LearnedTrendIsTheTimeDecayedMeanOfTheNewestThirty)
{
    const qint64 day = 86400, t = 1700000000;
    // Entries 44 and 15 bound the window; 16..43 are missing (left out); 0..14 would pull the mean towards 0.9.
    std::vector<std::pair<QByteArray, qint64>> window(45, {QByteArray(), 0});
    for (int i = 0; i < 15; ++i) window[static_cast<size_t>(i)] = {"90", t - 1000 * (20 - i)};
    window[15] = {"40", t - 100};
    window[44] = {"10", t};

    struct Case {
        const char* name;
        QByteArray text;
        double expected;
    };
    const Case cases[] = {
        {"a day apart, newest first 0.12, -0.05, 0.30",
         denoiseGroup("3", {{"30", t - 2 * day}, {"-5", t - day}, {"12", t}}),
         (0.12 - 0.05 * std::exp(-0.5) + 0.30 / kE) / (1 + std::exp(-0.5) + 1 / kE)},
        {"45 entries: 44 down to 15, span between them", denoiseGroup("45", window), (0.10 + 0.40 / kE) / (1 + 1 / kE)},
        {"equal stamps: the plain mean", denoiseGroup("3", {{"10", t}, {"20", t}, {"60", t}}), 0.30},
        // t0 = 100 is before the oldest stamp: span 1, the oldest entry's weight e^200 dwarfs the others.
        {"clock set back", denoiseGroup("3", {{"30", 300}, {"20", 200}, {"10", 100}}), 0.30},
        // Entries 2 and 3 are missing: left out, and t0 is the newest stored stamp.
        {"amount above the stored entries", denoiseGroup("4", {{"20", t - day}, {"40", t}}),
         (0.40 + 0.20 / kE) / (1 + 1 / kE)},
        // The oldest read entry is missing: span is t0 itself and both weights are close to 1.
        {"oldest read entry missing", denoiseGroup("3", {{"", 0}, {"20", t - day}, {"40", t}}), 0.30},
        {"no amount", "[DeNoise]\n0\\trend=50\n0\\timestamp=5\n", 0.0},
        {"amount 0", denoiseGroup("0", {{"50", t}}), 0.0},
        {"only stamps of 0", denoiseGroup("2", {{"50", 0}, {"70", 0}}), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const COptimizerTrends file(dir.path() + "/");
        writeText(file.Path(), c.text);
        const float learned = file.LearnedTrend("DeNoise");
        EXPECT_TRUE(std::isfinite(learned));
        EXPECT_NEAR(learned, c.expected, 1e-5);
        EXPECT_EQ(file.LearnedTrend("Gamma"), 0.0f);
    }
    // The Part's example value.
    QTemporaryDir dir;
    const COptimizerTrends file(dir.path() + "/");
    writeText(file.Path(), cases[0].text);
    EXPECT_NEAR(file.LearnedTrend("DeNoise"), 0.101, 0.0005);
}

TEST(COptimizerTrends, AppendKeepsTheNewestThirtyUnderTheirNumbers)
{
    QTemporaryDir dir;
    const COptimizerTrends file(dir.path() + "/");
    const quint32 t = 1000000u;
    // 40 saves alternating 0.10 and 0.50, then a final 0.30: the newest 30 decide the mean.
    for (int i = 0; i < 41; ++i) {
        const float trend = i == 40 ? 0.30f : (i % 2 ? 0.50f : 0.10f);
        file.Append({true, false, false, false, true}, {trend, 0, 0, 0, 0.2f}, t + static_cast<quint32>(60 * i));
    }
    QSettings settings(file.Path(), QSettings::IniFormat);
    settings.beginGroup("DeNoise");
    EXPECT_EQ(settings.value("amount").toInt(), 41);
    QStringList kept = settings.childGroups();
    std::sort(kept.begin(), kept.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    ASSERT_EQ(kept.size(), 30);
    EXPECT_EQ(kept.front(), "11");
    EXPECT_EQ(kept.back(), "40");
    settings.endGroup();

    // Reference over entries 40 .. 11, stamps t + 60 i: span 29 minutes.
    double s = 0, w = 0;
    for (int i = 40; i >= 11; --i) {
        const double trend = i == 40 ? 0.30 : (i % 2 ? 0.50 : 0.10);
        const double weight = std::exp(-(40.0 - i) / 29.0);
        s += trend * weight;
        w += weight;
    }
    EXPECT_NEAR(file.LearnedTrend("DeNoise"), s / w, 1e-5);
    EXPECT_NEAR(file.LearnedTrend("Sharpen"), 0.2, 1e-6);
}

TEST(COptimizerTrends, DamagedFilesLeaveGarbledEntriesOutAndKeepAppending)
{
    const qint64 t = 1700000000;
    struct Case {
        const char* name;
        QByteArray text;
        double learnedBefore;  // DeNoise
        int nextEntry;         // where the next append goes
    };
    const Case cases[] = {
        // A garbled trend would count as 0 and pull the mean down: it is left out.
        {"garbled trend", denoiseGroup("3", {{"20", t - 20}, {"x7", t - 10}, {"20", t}}), 0.20, 3},
        {"garbled stamp", "[DeNoise]\namount=2\n0\\trend=20\n0\\timestamp=soon\n1\\trend=40\n1\\timestamp=5\n", 0.40,
         2},
        // A garbled amount would restart the numbering at 0 over the stored entries.
        {"garbled amount", denoiseGroup("many", {{"20", t - 10}, {"40", t}}), (0.40 + 0.20 / kE) / (1 + 1 / kE), 2},
        {"negative amount", denoiseGroup("-3", {{"20", t}}), 0.20, 1},
        // Lines QSettings cannot parse: the file is rewritten with what it could read, and extended.
        {"unparsable lines", denoiseGroup("1", {{"30", t}}) + "\n[Gamma\n\x01\x02 = \"\n", 0.30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const COptimizerTrends file(dir.path() + "/");
        writeText(file.Path(), c.text);
        EXPECT_NEAR(file.LearnedTrend("DeNoise"), c.learnedBefore, 1e-5);

        const Trends learned = file.Append({true, false, false, false, false}, {0.9f, 0, 0, 0, 0}, t + 100);
        const QByteArray text = readText(file.Path());
        const QByteArray entry = QByteArray::number(c.nextEntry);
        EXPECT_TRUE(text.contains(entry + "\\trend=90")) << text.constData();
        EXPECT_TRUE(text.contains("amount=" + QByteArray::number(c.nextEntry + 1))) << text.constData();
        EXPECT_GT(learned[0], c.learnedBefore);  // the new, newest entry is read
        EXPECT_EQ(file.LearnedTrends(), learned);
    }
}
