// rawdev.ini and the load-options record: the defaults and their snapshot, the keys in the file's order and
// forms, every key's round trip, and hand-edited values that must not reach the controls.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include "CIniFloatVariants.h"
#include "CRawDevSettings.h"
#include "LoadOptionsExpect.h"
#include "SRawDevState.h"
#include "TestSupport.h"

namespace {

// These tests check that a settings record survives the trip through an INI file and that its
// derived queries follow fixed rules. States are written with CRawDevSettings::Write, or files are
// typed by hand, then CRawDevSettings::Read fills a fresh SRawDevState that is compared as a whole
// with an expected one. Read returns the list of keys it rejected, so an empty list means nothing
// in the file was refused. The key table must stay in the same order as CRawDevSettings::Keys(),
// because the tests match the two by position. Each test that touches the disk works in its own
// TempDir.
QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The key=value lines of the general section, in file order.
std::vector<std::string> generalLines(const std::filesystem::path& p)
{
    // Raw bytes are read instead of going through QSettings, so the tests see the order and
    // escaping on disk and not values that are already decoded.
    QFile file(qpath(p));
    // EXPECT is used because the ASSERT macros return without a value and would not compile in a
    // function that returns a vector. If the open fails, the result is simply empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> all = file.readAll().split('\n');
    // value(0) yields an empty array when the index is out of range, where operator[] would not be
    // allowed.
    EXPECT_EQ(all.value(0), "[General]");
    std::vector<std::string> lines;
    // Starts after the header and drops empty lines, such as the one that split leaves behind the
    // last newline. A second section would not be filtered out: its header would count as a line
    // and upset the callers' size checks.
    for (qsizetype i = 1; i < all.size(); ++i)
        if (!all[i].isEmpty()) lines.push_back(all[i].toStdString());
    return lines;
}

// One change away from the defaults per key, in the file's order.
struct KeyCase {
    const char* key;
    // A std::function, because the image type entries capture their index and so cannot be plain
    // function pointers.
    std::function<void(SRawDevState&)> change;
};

// Builds one entry per stored key, 9 image types followed by 39 others, 48 in all. A new key needs
// an entry here at its position in Keys(), and the literal counts of 48 and 49 in the tests below
// change with it.
std::vector<KeyCase> keyCases()
{
    std::vector<KeyCase> cases;
    for (int i = 0; i < 9; ++i) {
        static const char* const kNames[] = {"Typ1Button", "Typ2Button", "Typ3Button", "Typ4Button", "Typ5Button",
                                             "Typ6Button", "Typ7Button", "Typ8Button", "Typ9Button"};
        // The index is captured by value because the lambda runs long after the loop variable is
        // gone. For example i = 2 pairs Typ3Button with imageTypes[2].
        cases.push_back({kNames[i], [i](SRawDevState& s) { s.imageTypes[std::size_t(i)] = true; }});
    }
    // Each change has to differ from the default, so flags that start out true are switched off
    // here. Index values stay within what Read accepts: color space 8 passes while 9 is refused,
    // and method 3 passes while 4 is refused. The slider values 1, 0 and 0.25 are exact in binary.
    const std::vector<KeyCase> rest = {
        {"m_pColorspaceGroupBox", [](SRawDevState& s) { s.colorSpaceGroup = true; }},
        {"m_pColorspaceComboBox", [](SRawDevState& s) { s.colorSpace = 8; }},
        {"m_pOrientationCheckBox", [](SRawDevState& s) { s.orientation = true; }},
        {"m_pRAWOptimizeCheckBox", [](SRawDevState& s) { s.rawOptimize = true; }},
        {"m_pScaleSpinBox", [](SRawDevState& s) { s.scale = 40.0; }},
        {"m_pScaleComboBox", [](SRawDevState& s) { s.scaleFilter = 0; }},
        {"m_pWhiteBalanceGroupBox", [](SRawDevState& s) { s.whiteBalanceGroup = true; }},
        {"m_pDenoiseGroupBox", [](SRawDevState& s) { s.denoiseGroup = true; }},
        {"m_pDenoiseQualityButton1", [](SRawDevState& s) { s.denoiseQuality[0] = true; }},
        {"m_pDenoiseQualityButton2", [](SRawDevState& s) { s.denoiseQuality[1] = false; }},
        {"m_pDenoiseQualityButton3", [](SRawDevState& s) { s.denoiseQuality[2] = true; }},
        {"m_pDenoiseSlider", [](SRawDevState& s) { s.denoiseSlider = 1.0f; }},
        {"m_pDenoiseDarkCheckBox", [](SRawDevState& s) { s.denoiseDark = false; }},
        {"m_pDenoiseHotPixelCheckBox", [](SRawDevState& s) { s.denoiseHotPixel = true; }},
        {"m_pOptimizeGroupBox", [](SRawDevState& s) { s.optimizeGroup = true; }},
        {"m_pOptimizeExposureCheckBox", [](SRawDevState& s) { s.optimizeExposure = false; }},
        {"m_pOptimizeDarkGreyCheckBox", [](SRawDevState& s) { s.optimizeDarkGrey = true; }},
        {"m_pOptimizeLightsCheckBox", [](SRawDevState& s) { s.optimizeLights = true; }},
        {"m_pOptimizeUseSensorDataCheckBox", [](SRawDevState& s) { s.optimizeSensorData = false; }},
        {"m_pAlignmentGroupBox", [](SRawDevState& s) { s.alignmentGroup = false; }},
        {"m_pAlignmentQualityButton1", [](SRawDevState& s) { s.alignQuality[0] = true; }},
        {"m_pAlignmentQualityButton2", [](SRawDevState& s) { s.alignQuality[1] = false; }},
        {"m_pAlignmentQualityButton3", [](SRawDevState& s) { s.alignQuality[2] = true; }},
        {"m_pAlignmentQualityButton4", [](SRawDevState& s) { s.alignQuality[3] = true; }},
        {"m_pAlignmentAutoCropCheckBox", [](SRawDevState& s) { s.alignAutoCrop = false; }},
        {"m_pAlignmentReduceArtifactsComboBox", [](SRawDevState& s) { s.alignInterpolation = 0; }},
        {"m_pAlignmentDisplacementCheckBox", [](SRawDevState& s) { s.alignShift = false; }},
        {"m_pAlignmentRotateCheckBox", [](SRawDevState& s) { s.alignRotate = false; }},
        {"m_pAlignmentZoomCheckBox", [](SRawDevState& s) { s.alignZoom = false; }},
        {"m_pAlignmentDetailCheckBox", [](SRawDevState& s) { s.alignDetail = true; }},
        {"m_pAlignmentMicroDetailsCheckBox", [](SRawDevState& s) { s.alignMicroDetails = true; }},
        {"m_pAlignmentAlignGeneticCheckBox", [](SRawDevState& s) { s.alignGenetic = false; }},
        {"m_pDeGhostGroupBox", [](SRawDevState& s) { s.deGhostGroup = true; }},
        {"m_pDeGhostLocalCheckBox", [](SRawDevState& s) { s.deGhostLocal = false; }},
        {"m_pDeGhostLocalComboBox", [](SRawDevState& s) { s.deGhostMethod = 3; }},
        {"m_pDeGhostBlendSlider", [](SRawDevState& s) { s.deGhostBlend = 0.0f; }},
        {"m_pDeGhostSlider", [](SRawDevState& s) { s.deGhostSlider = 0.25f; }},
        {"m_pDeGhostPanoramaCheckBox", [](SRawDevState& s) { s.panorama = true; }},
        {"m_pShowAgainCheckBox", [](SRawDevState& s) { s.showAgain = false; }},
    };
    cases.insert(cases.end(), rest.begin(), rest.end());
    return cases;
}

TEST(CRawDevSettings, DefaultsGiveTheLoadersDefaultsAndTheStatedQueries)
{
    const SRawDevState s;
    ExpectSameOptions(s.Snapshot(), SLoadOptions{});
    // Zero means that no type is checked; checked types count from 1.
    EXPECT_EQ(s.ImageTypeIndex(), 0);
    EXPECT_EQ(s.DenoiseQuality(), 1);
    EXPECT_EQ(s.AlignQuality(), 1);
    // A negative temperature stands for automatic white balance.
    EXPECT_LT(s.whiteBalanceTemperature, 0.0f);
    EXPECT_FALSE(s.panorama);
}

// With several boxes checked, the quality queries return the highest checked index and the image
// type query the lowest. With no quality checked, both quality queries fall back to 1, the same
// answer as the defaults give.
TEST(CRawDevSettings, QualityAndImageTypeQueriesTakeTheHighestQualityAndTheLowestType)
{
    struct Case {
        const char* name;
        std::array<bool, 4> align;
        std::array<bool, 3> denoise;
        int alignQuality, denoiseQuality;
    };
    // In the row "several", alignment has 0 and 2 checked and gives 2, while denoise has 0 and 1
    // checked and gives 1.
    const Case cases[] = {
        {"none checked", {}, {}, 1, 1},
        {"lowest only", {true, false, false, false}, {true, false, false}, 0, 0},
        {"highest only", {false, false, false, true}, {false, false, true}, 3, 2},
        {"several", {true, false, true, false}, {true, true, false}, 2, 1},
        {"all", {true, true, true, true}, {true, true, true}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SRawDevState s;
        s.alignQuality = c.align;
        s.denoiseQuality = c.denoise;
        EXPECT_EQ(s.AlignQuality(), c.alignQuality);
        EXPECT_EQ(s.DenoiseQuality(), c.denoiseQuality);
        // The snapshot has to carry the same resolved numbers as the queries, since it holds one
        // quality value and not the separate flags.
        EXPECT_EQ(s.Snapshot().alignQuality, c.alignQuality);
        EXPECT_EQ(s.Snapshot().denoiseQuality, c.denoiseQuality);
    }
    SRawDevState s;
    // Types 7 and 4 are both set; the lower index 3 wins and is reported as 3 + 1 = 4.
    s.imageTypes[6] = s.imageTypes[3] = true;
    EXPECT_EQ(s.ImageTypeIndex(), 4);
    s.imageTypes = {};
    s.imageTypes[8] = true;
    EXPECT_EQ(s.ImageTypeIndex(), 9);
}

TEST(CRawDevSettings, WritesEveryKeyInOrderWithFloatVariantsForTheSliders)
{
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir.file("Brelvio 5/rawdev.ini");  // the folder does not exist yet
    ASSERT_TRUE(CRawDevSettings::Write(qpath(file), SRawDevState{}));

    const std::vector<std::string> lines = generalLines(file);
    ASSERT_EQ(lines.size(), 48u);
    const QStringList& keys = CRawDevSettings::Keys();
    // Both sizes are asserted before the loop, so indexing keys by line number cannot run past the
    // end.
    ASSERT_EQ(keys.size(), 48);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), keys[qsizetype(i)].toStdString()) << "line " << i;
    EXPECT_EQ(keys.front(), "Typ1Button");
    EXPECT_EQ(keys.back(), "m_pShowAgainCheckBox");

    // Looks up the text after the first equals sign. Including the sign in the prefix keeps a key
    // from matching a longer one that starts the same way, and a key that is absent gives an empty
    // string, which fails the comparison.
    auto line = [&](const char* key) {
        for (const std::string& l : lines)
            if (l.rfind(std::string(key) + "=", 0) == 0) return l.substr(l.find('=') + 1);
        return std::string();
    };
    // The expected text is computed from the same float division as the slider position, 24 of 99
    // steps, because the quotient has no short exact decimal form.
    EXPECT_EQ(line("m_pDenoiseSlider"), CIniFloatVariants::Text(24.0f / 99.0f).toStdString());
    EXPECT_EQ(line("m_pDeGhostSlider"), CIniFloatVariants::Text(49.0f / 99.0f).toStdString());
    // Spelled out literally, so the stored form is pinned without relying on
    // CIniFloatVariants::Text as the two checks above do.
    EXPECT_EQ(line("m_pDeGhostBlendSlider"), "@Variant(\\0\\0\\0\\x87?\\0\\0\\0)");
    // The scale is written as a plain number, not in the variant form of the sliders.
    EXPECT_EQ(line("m_pScaleSpinBox"), "100");
    EXPECT_EQ(line("m_pColorspaceComboBox"), "1");
    EXPECT_EQ(line("m_pAlignmentGroupBox"), "true");
    EXPECT_EQ(line("Typ1Button"), "false");
}

TEST(CRawDevSettings, EveryKeyRoundTripsAndAMissingKeyKeepsItsDefault)
{
    TestSupport::TempDir dir;
    const std::vector<KeyCase> cases = keyCases();
    // Stops here if a key was added without a table entry; otherwise the loop would leave it
    // untested.
    ASSERT_EQ(cases.size(), std::size_t(CRawDevSettings::Keys().size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const KeyCase& c = cases[i];
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CRawDevSettings::Keys()[qsizetype(i)], c.key);
        SRawDevState changed;
        c.change(changed);
        // Guards the table: a change equal to the default would pass the round trip even if the
        // key were never stored.
        ASSERT_FALSE(changed == SRawDevState{});

        // Files of their own for every case: QSettings caches a file by its path.
        const QString path = qpath(dir.file(std::string(c.key) + ".ini"));
        ASSERT_TRUE(CRawDevSettings::Write(path, changed));
        SRawDevState read;
        EXPECT_TRUE(CRawDevSettings::Read(path, read).isEmpty());
        // Comparing the whole record also catches a value that lands in the wrong field.
        EXPECT_TRUE(read == changed);

        const QString without = qpath(dir.file(std::string(c.key) + "-missing.ini"));
        ASSERT_TRUE(QFile::copy(path, without));
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // removal to disk before Read opens the file. Keys without a group prefix live in the
        // General section, so the bare name is enough.
        QSettings(without, QSettings::IniFormat).remove(c.key);
        SRawDevState kept;
        EXPECT_TRUE(CRawDevSettings::Read(without, kept).isEmpty());
        // Only the removed key differed from the defaults, so without it the record must equal a
        // fresh one.
        EXPECT_TRUE(kept == SRawDevState{});
    }
}

TEST(CRawDevSettings, AMissingFileOrAFileOfOtherKeysChangesNothing)
{
    TestSupport::TempDir dir;
    SRawDevState s;
    // A value other than the default shows that Read leaves the caller's record alone and does not
    // reset it first.
    s.colorSpace = 5;
    const SRawDevState before = s;
    EXPECT_TRUE(CRawDevSettings::Read(qpath(dir.file("none.ini")), s).isEmpty());
    EXPECT_TRUE(s == before);

    // Only the show-again key: it alone changes; the white balance of an older file stays automatic.
    const std::filesystem::path only = dir.file("only.ini");
    // The unnamed stream closes at the end of the statement, so the text is on disk before Read
    // runs.
    std::ofstream(only) << "[General]\nm_pShowAgainCheckBox=false\nm_pWhiteBalanceGroupBox=true\n";
    SRawDevState read;
    EXPECT_TRUE(CRawDevSettings::Read(qpath(only), read).isEmpty());
    SRawDevState expected;
    expected.showAgain = false;
    expected.whiteBalanceGroup = true;
    EXPECT_TRUE(read == expected);
    EXPECT_LT(read.whiteBalanceTemperature, 0.0f);
}

TEST(CRawDevSettings, UnusableValuesKeepTheirDefaultAndAreNamedOnce)
{
    struct Case {
        const char* key;
        const char* text;
    };
    // Covers indexes just outside their range, words where numbers belong, nan and inf, which are
    // not usable as finite values, and flags that are neither true nor false.
    const Case cases[] = {
        {"m_pColorspaceComboBox", "9"},   {"m_pColorspaceComboBox", "-1"},
        {"m_pScaleComboBox", "6"},        {"m_pAlignmentReduceArtifactsComboBox", "7"},
        {"m_pDeGhostLocalComboBox", "4"}, {"m_pDeGhostLocalComboBox", "two"},
        {"m_pScaleSpinBox", "big"},       {"m_pScaleSpinBox", "nan"},
        {"m_pShowAgainCheckBox", "yes"},  {"Typ3Button", "2"},
        {"m_pDenoiseSlider", "half"},     {"m_pDeGhostBlendSlider", "inf"},
    };
    TestSupport::TempDir dir;
    // Files are numbered because some keys appear twice, and a name made from the key would repeat
    // a path.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        // A usable key before and after the broken one still reads.
        const std::filesystem::path file = dir.file("bad" + std::to_string(n++) + ".ini");
        std::ofstream(file) << "[General]\nTyp2Button=true\n" << c.key << "=" << c.text << "\nm_pDenoiseGroupBox=true\n";
        SRawDevState s;
        // Read reports a rejected key on standard output. The capture encloses only that call, so
        // the text checked below comes from it alone.
        testing::internal::CaptureStdout();
        const QStringList rejected = CRawDevSettings::Read(qpath(file), s);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rejected, QStringList{c.key});
        EXPECT_NE(out.find(std::string("\"") + c.key + "\""), std::string::npos) << out;
        // First and last occurrence coincide only if the key is named once. They would also be
        // equal if it were missing, which the check before this one excludes.
        EXPECT_EQ(out.find(c.key), out.rfind(c.key)) << "named more than once: " << out;
        SRawDevState expected;
        expected.imageTypes[1] = true;
        expected.denoiseGroup = true;
        EXPECT_TRUE(s == expected);
    }
    // Values at the ends of their ranges are taken.
    const std::filesystem::path ends = dir.file("ends.ini");
    // The slider is given as a plain 1 and the flag in capitals, so hand-typed forms are accepted
    // beside the ones Write produces.
    std::ofstream(ends) << "[General]\nm_pColorspaceComboBox=0\nm_pScaleComboBox=5\nm_pDeGhostLocalComboBox=0\n"
                           "m_pDenoiseSlider=1\nm_pShowAgainCheckBox=FALSE\n";
    SRawDevState s;
    EXPECT_TRUE(CRawDevSettings::Read(qpath(ends), s).isEmpty());
    EXPECT_EQ(s.colorSpace, 0);
    EXPECT_EQ(s.scaleFilter, 5);
    EXPECT_EQ(s.deGhostMethod, 0);
    EXPECT_EQ(s.denoiseSlider, 1.0f);
    EXPECT_FALSE(s.showAgain);
}

// The file holds the 48 controls and no white balance: a temperature in a file (as an earlier version
// wrote it) is not read, whatever its value, the other keys still read, and the next store writes the 48
// keys in their order with the old line left after them.
TEST(CRawDevSettings, TheWhiteBalanceIsNotStoredAndAnOldTemperatureIsIgnored)
{
    TestSupport::TempDir dir;
    SRawDevState chosen;
    chosen.whiteBalanceGroup = true;
    chosen.whiteBalanceTemperature = 5700.0f;
    const std::filesystem::path written = dir.file("written.ini");
    ASSERT_TRUE(CRawDevSettings::Write(qpath(written), chosen));
    for (const std::string& l : generalLines(written)) EXPECT_EQ(l.find("Temperature"), std::string::npos) << l;
    SRawDevState back;
    EXPECT_TRUE(CRawDevSettings::Read(qpath(written), back).isEmpty());
    EXPECT_TRUE(back.whiteBalanceGroup);
    // The group flag comes back but the chosen 5700 does not; the record returns to automatic.
    EXPECT_LT(back.whiteBalanceTemperature, 0.0f);

    // Even text that is no number must go unreported, unlike a bad value under one of the 48 keys,
    // because this key is not looked at.
    for (const char* kelvin : {"5700", "16500", "999", "warm"}) {
        SCOPED_TRACE(kelvin);
        const std::filesystem::path old = dir.file(std::string("old") + kelvin + ".ini");
        std::ofstream(old) << "[General]\nm_pWhiteBalanceGroupBox=true\nm_pShowAgainCheckBox=false\n"
                           << "m_fWhiteBalanceTemperature=" << kelvin << "\n";
        SRawDevState s;
        EXPECT_TRUE(CRawDevSettings::Read(qpath(old), s).isEmpty());
        SRawDevState expected;
        expected.whiteBalanceGroup = true;
        expected.showAgain = false;
        EXPECT_TRUE(s == expected);

        ASSERT_TRUE(CRawDevSettings::Write(qpath(old), s));
        const std::vector<std::string> lines = generalLines(old);
        // 48 written keys plus the old temperature line, which Write neither removes nor updates.
        ASSERT_EQ(lines.size(), 49u);
        for (std::size_t i = 0; i < 48; ++i)
            EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), CRawDevSettings::Keys()[qsizetype(i)].toStdString());
        EXPECT_EQ(lines.back().rfind("m_fWhiteBalanceTemperature=", 0), 0u) << lines.back();
    }
}

TEST(CRawDevSettings, AFailedWriteIsReported)
{
    TestSupport::TempDir dir;
    // A regular file takes the place of the parent folder, so the folder cannot be created and
    // Write has to return false.
    std::ofstream(dir.file("blocker")) << "a file where the folder would be";
    EXPECT_FALSE(CRawDevSettings::Write(qpath(dir.file("blocker/rawdev.ini")), SRawDevState{}));
}

}  // namespace
