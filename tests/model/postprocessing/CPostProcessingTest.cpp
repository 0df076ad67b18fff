// The preset: its data, names, layer icons and the INI file format.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BrelvioTestPaths.h"
#include "COptions.h"
#include "CPostProcessing.h"
#include "IPostProcessingEnvironment.h"
#include "ProgramLanguage.h"
#include "TestSupport.h"

namespace {

// Checks how a preset is written to an INI file, read back, named and given layer icons. The
// helpers build parameters and operators in memory. The file tests save them with ToSettings below
// a temporary folder, or write the INI text by hand, and load the file with FromSettings, mostly
// into a second object so that the values seen must come from the file. HOME, the COptions
// instance, the installed translator and the installed environment are shared by the whole
// process, so the order in which a test changes them matters.
SParameter slider(float v)
{
    SParameter p;
    p.m_eType = eSLIDER;
    p.m_afValues[0] = v;
    return p;
}

// Sets only the entries named by the index and value pairs; the others keep what SParameter starts
// with. For example {{10, 1.0f}} touches entry 10 alone. An index must lie inside m_afValues, as
// nothing here checks it.
SParameter parameter(int type, std::initializer_list<std::pair<int, float>> values)
{
    SParameter p;
    p.m_eType = type;
    for (const auto& [i, v] : values) p.m_afValues[i] = v;
    return p;
}

// Fills in kernel, id and parameters only. Type, active state and the other flags stay at their
// defaults, so a test that depends on them sets them afterwards.
SOperator makeOperator(const char* kernel, std::initializer_list<SParameter> parameters)
{
    SOperator op;
    op.m_sKernel = kernel;
    // The round trip test expects the reader to arrive at this same hash of the kernel name.
    op.m_uiId = qHash(op.m_sKernel);
    for (const SParameter& p : parameters) op.m_vParameters.append(p);
    return op;
}

// Uses EXPECT because an ASSERT contains a plain return and would not compile in a function with a
// result. If the file can't be opened, the failure is recorded and the caller goes on with an
// empty text.
QString readText(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// A failing ASSERT leaves only this helper, not the test that called it. The QFile destructor
// closes the file, so its content is on disk before the caller starts to read.
void writeText(const QString& path, const char* text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// An operator catalogue that offers every kernel but one.
class CatalogueWithout : public IPostProcessingEnvironment {
public:
    explicit CatalogueWithout(QString missing) : m_missing(std::move(missing)) {}
    bool hasOperatorCatalogue() const override { return true; }
    // An exact, case-sensitive comparison: a made-up kernel name counts as present too, as long as
    // it isn't the missing one.
    bool isKernelInCatalogue(const QString& kernel) const override { return kernel != m_missing; }

private:
    QString m_missing;
};

// Translates every text of the preset contexts to "EN " + text.
class PrefixTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray c(context);
        if (c == "PPPreset" || c == "PPPresetCategory") return QStringLiteral("EN ") + QString::fromUtf8(source);
        // A null string tells Qt that this translator has no entry, so texts of other contexts go
        // on to the next translator or stay as they are.
        return QString();
    }
    // No file is loaded, so the base class would report an empty translator, and installTranslator
    // would then send no language change event.
    bool isEmpty() const override { return false; }
};

}  // namespace

TEST(CPostProcessingTest, FreshPresetAndGroupNames)
{
    CPostProcessing preset;
    EXPECT_TRUE(preset.m_vOperators.isEmpty());
    EXPECT_TRUE(preset.m_sCategory.isNull());
    EXPECT_TRUE(preset.m_sDisplayName.isNull());
    EXPECT_EQ(preset.m_iFilmTyp, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(preset.m_aiStructureColors[i], 0xFFFFFF);
        EXPECT_EQ(preset.m_afStructureValues[i], 1.0f);
    }
    // The index becomes one hex digit: 10 gives Parameter_a and 15 gives Parameter_f. 16 and -1
    // are the nearest indices outside the range.
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "Parameter_0"}, {9, "Parameter_9"}, {10, "Parameter_a"}, {15, "Parameter_f"}, {16, ""}, {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(c.index), QString(c.name));
    }
}

// The expected icons add up from two parts. Without an eCOMBO parameter the base is 4; with one it
// is 0 for a plain layer and 1 for a blended one. A shape area adds 2. So B is 1 + 2 = 3, D is 4 +
// 2 = 6 and F is 0 + 2 = 2.
TEST(CPostProcessingTest, LayerIconFollowsLayerAndShapeAreas)
{
    CPostProcessing preset;
    const SParameter plainLayer = parameter(eCOMBO, {{0, 0.0f}, {1, 100.0f}});
    // Differs from plainLayer in both entries, so the test doesn't tell which of the two changes
    // the icon.
    const SParameter blended = parameter(eCOMBO, {{0, 3.0f}, {1, 70.0f}});
    const SParameter noAreas = parameter(eGEO, {});
    // Fills entries 40 and 41 while 0 to 39 are left alone: an area has to be found even when it
    // isn't at the front of the array.
    const SParameter subtracting = parameter(eGEO, {{8 * 5, 2.0f}, {8 * 5 + 1, 0.2f}});
    preset.m_vOperators = {makeOperator("A", {slider(0.5f), plainLayer, noAreas}),
                           makeOperator("B", {slider(0.5f), blended, subtracting}),
                           makeOperator("C", {slider(0.5f)}),
                           makeOperator("D", {subtracting}),
                           makeOperator("E", {}),
                           makeOperator("F", {plainLayer, subtracting})};
    // Rows 0 to 5 exist. -1 and 6 lie just outside and must give 4, the same icon as E, which has
    // no parameters.
    const struct {
        int row;
        int icon;
    } cases[] = {{0, 0}, {1, 3}, {2, 4}, {3, 6}, {4, 4}, {5, 2}, {-1, 4}, {6, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(preset.GetLayerIconIndex(c.row), c.icon);
    }
}

TEST(CPostProcessingTest, DisplayNamesFollowLocaleAndCategory)
{
    TestSupport::TempDir home;  // SetLocale writes language.ini below the home folder
    // Has to come before the first SetLocale, or the language.ini in the real home folder would be
    // written.
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    PrefixTranslator translator;
    // Qt asks the translator installed last first. The prefix "EN " thus shows which part of a
    // name went through a translation and which was taken as stored.
    QCoreApplication::installTranslator(&translator);
    COptions* options = COptions::getInstance();

    CPostProcessing preset;
    preset.SetDisplayName("Natürlich");
    preset.SetCategory("Landschaft");
    options->SetLocale("en_GB");
    EXPECT_EQ(preset.GetDisplayName(), QString("EN Natürlich"));
    EXPECT_EQ(preset.GetDisplayNameWithCategory(), QString("EN Landschaft EN Natürlich"));
    options->SetLocale("de_DE");
    EXPECT_EQ(preset.GetDisplayName(), QString("Natürlich"));
    // A name in the category "user" is shown as typed, even in a locale that translates the same
    // name in other categories.
    preset.SetCategory("user");
    options->SetLocale("en_GB");
    EXPECT_EQ(preset.GetDisplayName(), QString("Natürlich"));
    preset.SetCategory("");
    EXPECT_EQ(preset.GetDisplayNameWithCategory(), QString("EN Natürlich"));

    QCoreApplication::removeTranslator(&translator);
}

// The comparison has to be made on the translated texts, since the stored category is an English
// key and the stored name is German: "natural" and "Natürlich" share no spelling, yet both read
// "Natural" in en_GB and are shown once. A common beginning is not enough to drop the category:
// "Farbtreue Farbkonstanz" keeps both words.
TEST(CPostProcessingTest, ANameThatSaysItsCategoryIsNotPrefixedWithIt)
{
    TestSupport::TempDir home;  // SetLocale writes language.ini below the home folder
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    COptions* options = COptions::getInstance();
    const QString oldLocale = options->GetLocale();
    // The installed presets' names and categories in the program's own translations.
    struct Case {
        const char* locale;
        const char* category;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"en_GB", "architecture", "Architektur", "Architecture"},
        {"en_GB", "natural", "Natürlich", "Natural"},
        {"en_GB", "natural", "Weiche Lichter", "Natural Soft lights"},
        {"de_DE", "architecture", "Architektur", "Architektur"},
        {"de_DE", "landscape", "Landschaft", "Landschaft"},
        {"de_DE", "glow", "Leuchten", "Leuchten"},
        {"de_DE", "retinex", "Farbkonstanz", "Farbtreue Farbkonstanz"},
        {"fr_FR", "architecture", "Architektur", "Architecture"},
        {"fr_FR", "surreal", "Traumfarben", "Surréaliste Couleurs de rêve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.name);
        const ProgramLanguage texts(c.locale);
        // Stops here if the translations can't be loaded, so that this isn't reported as a list of
        // wrong names.
        ASSERT_TRUE(texts.Loaded());
        options->SetLocale(c.locale);
        CPostProcessing preset;
        preset.SetDisplayName(QString::fromUtf8(c.name));
        preset.SetCategory(c.category);
        EXPECT_EQ(preset.GetDisplayNameWithCategory(), QString::fromUtf8(c.shown));
    }
    // The locale goes back before HOME does. In the other order this SetLocale would write
    // language.ini into the real home folder.
    options->SetLocale(oldLocale);
    qputenv("HOME", oldHome);
}

TEST(CPostProcessingTest, WritesTheIniLayoutAndReadsItBack)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("preset.ini").string());
    CPostProcessing preset;
    preset.SetSettingsPath(path);
    preset.SetDisplayName("Stark");
    preset.SetCategory("Kontrast");
    preset.m_sSearchTag = "hdr kontrast";
    preset.m_uiTimeStamp = 3000000000u;  // above the signed range: the bits survive
    // The values are picked for the edges of the format: an all-zero slider, a value finer than a
    // thousandth, a spline with zeros between its set entries and an area value at entry 7.
    SOperator tm = makeOperator("MP_calcPixelTMfattal",
                                {slider(0.0f), slider(0.5f), slider(0.12345f),
                                 parameter(eSPLINE, {{0, 0.0f}, {1, 1.0f}, {10, 1.0f}, {11, 1.0f}}),
                                 parameter(eCOMBO, {{1, 100.0f}}), parameter(eGEO, {{0, 1.0f}, {7, 0.75f}})});
    tm.m_eType = 0;
    tm.m_bCalcGradation = true;
    SOperator sharpen = makeOperator("MP_calcPixelSharpen", {slider(0.25f), parameter(eGEO, {})});
    sharpen.m_eType = 1;
    // Only this operator is switched off. tm never sets the flag and is still expected as
    // bActive=true, so operators start active.
    sharpen.m_bActive = false;
    SOperator bw =
        makeOperator("MP_calcPixelautomaticbwpoint", {parameter(eCOMBO, {{1, 100.0f}}), parameter(eGEO, {})});
    bw.m_bReadBWPoint = true;
    bw.m_iPrecalcSmooth = 95;
    preset.m_vOperators = {tm, sharpen, bw};
    // With false, the category and time stamp are written as they stand in the object.
    ASSERT_TRUE(preset.ToSettings(false));

    const QString text = readText(path);
    for (const char* line : {"[General]",
                             "DisplayName=Stark",
                             "Category=Kontrast",
                             "TimeStamp=3000000000",
                             "VersionMajor=5",
                             "VersionMinor=52",
                             "VersionBuild=2653",
                             "VersionFamily=0",
                             "[Operator_000000]",
                             "Kernel=MP_calcPixelTMfattal",
                             "bActive=true",
                             "bCalcGradation=true",
                             "Parameter_0\\eType=0",
                             "Parameter_0\\pfValues\\size=0",
                             "Parameter_1\\pfValues\\1\\uiValue=500",
                             "Parameter_1\\pfValues\\size=1",
                             "Parameter_2\\pfValues\\1\\uiValue=123",
                             "Parameter_3\\pfValues\\size=12",
                             "Parameter_5\\pfValues\\8\\uiValue=750",
                             "[Operator_000001]",
                             "bActive=false",
                             "[Operator_000002]",
                             "iprecalcSmooth=95",
                             "bReadBWPoint=true"}) {
        SCOPED_TRACE(line);
        // The line end is part of the search; without it "size=1" would also be found in
        // "size=12".
        EXPECT_TRUE(text.contains(QString::fromUtf8(line) + '\n'));
    }
    EXPECT_FALSE(text.contains("Parameter_3\\pfValues\\1\\uiValue"));  // zero values are not written

    CPostProcessing read;
    read.SetSettingsPath(path);
    ASSERT_TRUE(read.FromSettings());
    EXPECT_EQ(read.m_sDisplayName, QString("Stark"));
    EXPECT_EQ(read.m_sCategory, QString("Kontrast"));
    EXPECT_EQ(read.m_sSearchTag, QString("hdr kontrast"));
    EXPECT_EQ(read.m_uiTimeStamp, 3000000000u);
    ASSERT_EQ(read.m_vOperators.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const SOperator& a = preset.m_vOperators[i];
        const SOperator& b = read.m_vOperators[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.m_sKernel, a.m_sKernel);
        // qHash returns size_t in Qt 6, so the cast cuts it to 32 bits before the comparison.
        EXPECT_EQ(b.m_uiId, static_cast<quint32>(qHash(a.m_sKernel)));
        EXPECT_EQ(b.m_bActive, a.m_bActive);
        EXPECT_EQ(b.m_eType, a.m_eType);
        EXPECT_EQ(b.m_iPrecalcSmooth, a.m_iPrecalcSmooth);
        EXPECT_EQ(b.m_bReadBWPoint, a.m_bReadBWPoint);
        EXPECT_EQ(b.m_bCalcGradation, a.m_bCalcGradation);
        ASSERT_EQ(b.m_vParameters.size(), a.m_vParameters.size());
        for (int k = 0; k < a.m_vParameters.size(); ++k) {
            EXPECT_EQ(b.m_vParameters[k].m_eType, a.m_vParameters[k].m_eType);
            // Goes through the whole array, because entries left out of the file have to come back
            // as zero. The tolerance allows for storing thousandths: 0.12345 returns as 0.123,
            // which is 0.00045 off.
            for (int j = 0; j < 256; ++j)
                EXPECT_NEAR(b.m_vParameters[k].m_afValues[j], a.m_vParameters[k].m_afValues[j], 0.001f);
        }
    }
    // The loop above would also accept 0.124; this pins the result to the stored 123.
    EXPECT_FLOAT_EQ(read.m_vOperators[0].m_vParameters[2].m_afValues[0], 0.123f);
}

// A preset copy in a project holds what the user set: every position of a slider of 1000 steps
// (value position / 1000) is read back at that position.
TEST(CPostProcessingTest, EverySliderPositionComesBackFromTheFile)
{
    // Sixteen is the number of parameter names that a single hex digit can give, Parameter_0 to
    // Parameter_f.
    constexpr int kSteps = 1000, kPerOperator = 16;
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("positions.ini").string());
    CPostProcessing preset;
    preset.SetSettingsPath(path);
    // The 1001 positions from 0 to 1000 need 63 operators. The last starts at 992 and would run to
    // 1007, so its final seven sliders are held at 1000.
    for (int first = 0; first <= kSteps; first += kPerOperator) {
        SOperator op = makeOperator("MP_calcPixelSharpen", {});
        for (int k = first; k < first + kPerOperator; ++k)
            op.m_vParameters.append(slider(float(std::min(k, kSteps)) / float(kSteps)));
        preset.m_vOperators.append(op);
    }
    ASSERT_TRUE(preset.ToSettings(false));
    CPostProcessing read;
    read.SetSettingsPath(path);
    ASSERT_TRUE(read.FromSettings());
    ASSERT_EQ(read.m_vOperators.size(), preset.m_vOperators.size());
    // Collects the positions that moved instead of failing at each one, so a failure prints them
    // as one list.
    std::vector<int> moved;
    for (int i = 0; i < read.m_vOperators.size(); ++i)
        for (int k = 0; k < kPerOperator; ++k) {
            // Must use the same clamp as the writing loop: operator 62, slider 15 would be 1007
            // and stands for 1000.
            const int position = std::min(i * kPerOperator + k, kSteps);
            // Most of these fractions have no exact float value, so the product can fall just
            // below the whole number; cutting off the decimals would then report a move that
            // didn't happen.
            if (std::lround(read.m_vOperators[i].m_vParameters[k].m_afValues[0] * float(kSteps)) != position)
                moved.push_back(position);
        }
    EXPECT_EQ(moved, std::vector<int>{});  // positions read back one step away
}

TEST(CPostProcessingTest, ReaderBoundsWhatTheFileSays)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("odd.ini").string());
    // Operator 1 is missing (operator 2 is lost with it); a spline array of 20 reads 12 values; a
    // slider array of 3 reads one; kind 9 is dropped and the next parameter takes its row; no
    // shape-area parameter: one is added. Keys match without regard to case.
    writeText(path,
              "[General]\nDISPLAYNAME=Odd\nsearchtag=x\n"
              "[Operator_000000]\nKernel=MP_calcPixelSharpen\nbactive=true\n"
              "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=3\nParameter_0\\pfValues\\1\\uiValue=250\n"
              "Parameter_0\\pfValues\\2\\uiValue=999\n"
              "Parameter_1\\eType=9\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=1\n"
              "Parameter_2\\eType=2\nParameter_2\\pfValues\\size=20\nParameter_2\\pfValues\\12\\uiValue=800\n"
              "Parameter_2\\pfValues\\13\\uiValue=900\n"
              "[Operator_000002]\nKernel=MP_calcPixelNegative\nbActive=true\n");
    CPostProcessing preset;
    preset.SetSettingsPath(path);
    // Capturing starts right before the read and ends before the first check, which keeps the test
    // framework's own messages out of the text.
    TestSupport::StdoutCapture capture;
    EXPECT_TRUE(preset.FromSettings());
    const std::string out = capture.finish();
    EXPECT_EQ(preset.m_sDisplayName, QString("Odd"));
    EXPECT_EQ(preset.m_sSearchTag, QString("x"));
    ASSERT_EQ(preset.m_vOperators.size(), 1);
    const SOperator& op = preset.m_vOperators[0];
    EXPECT_TRUE(op.m_bActive);
    ASSERT_EQ(op.m_vParameters.size(), 3);
    EXPECT_FLOAT_EQ(op.m_vParameters[0].m_afValues[0], 0.25f);
    // The file holds 999 as the second element, but a slider takes only its first.
    EXPECT_EQ(op.m_vParameters[0].m_afValues[1], 0.0f);
    // This is Parameter_2 of the file: it moved up one row when kind 9 was dropped.
    EXPECT_EQ(op.m_vParameters[1].m_eType, eSPLINE);
    // Element 12 of the file, 800, lands in entry 11, the last one read. Element 13 with 900 must
    // not reach entry 12.
    EXPECT_FLOAT_EQ(op.m_vParameters[1].m_afValues[11], 0.8f);
    EXPECT_EQ(op.m_vParameters[1].m_afValues[12], 0.0f);
    EXPECT_EQ(op.m_vParameters[2].m_eType, eGEO);
    EXPECT_NE(out.find("MP_calcPixelSharpen - added missing eGEO Param\n"), std::string::npos);

    // An absent file reads as an empty preset.
    CPostProcessing absent;
    absent.SetSettingsPath(QString::fromStdString(dir.file("none.ini").string()));
    // A true result doesn't mean that a file was found. The next test shows what gives false: a
    // dropped effect.
    EXPECT_TRUE(absent.FromSettings());
    EXPECT_TRUE(absent.m_vOperators.isEmpty());
    EXPECT_EQ(absent.m_sSearchTag, QString(""));
}

// A kernel missing from the catalogue drops only its own operator and reading goes on, so Negative
// moves from row 2 to row 1. A gap in the section numbers, as in the test before, ends the list
// instead.
TEST(CPostProcessingTest, MissingEffectsAreDroppedAndReported)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("p.ini").string());
    CPostProcessing preset;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), parameter(eGEO, {})}),
                           makeOperator("MP_calcPixelGone", {slider(0.5f), parameter(eGEO, {})}),
                           makeOperator("MP_calcPixelNegative", {parameter(eGEO, {})})};
    ASSERT_TRUE(preset.ToSettings(path, false));

    CatalogueWithout catalogue("MP_calcPixelGone");
    IPostProcessingEnvironment::install(&catalogue);
    CPostProcessing read;
    read.SetSettingsPath(path);
    TestSupport::StdoutCapture capture;
    const bool complete = read.FromSettings();
    const std::string out = capture.finish();
    // The catalogue is a local object, so it is taken out before the first ASSERT that could leave
    // the test early.
    IPostProcessingEnvironment::install(nullptr);
    EXPECT_FALSE(complete);
    ASSERT_EQ(read.m_vOperators.size(), 2);
    EXPECT_EQ(read.m_vOperators[1].m_sKernel, QString("MP_calcPixelNegative"));
    EXPECT_NE(out.find(path.toStdString() + " - Missing Effect: MP_calcPixelGone\n"), std::string::npos);
}

TEST(CPostProcessingTest, UserPresetsAndAppendMode)
{
    TestSupport::TempDir dir;
    const QString own = QString::fromStdString(dir.file("own.ini").string());
    const QString other = QString::fromStdString(dir.file("other.ini").string());
    CPostProcessing preset;
    preset.SetSettingsPath(own);
    preset.SetDisplayName("Mine");
    preset.SetCategory("Landschaft");
    preset.m_uiTimeStamp = 100;
    preset.m_vOperators = {makeOperator("MP_calcPixelSharpen", {slider(0.5f), parameter(eGEO, {})}),
                           makeOperator("MP_calcPixelNegative", {parameter(eGEO, {})})};
    // Taken before the write and in whole seconds, so the new time stamp may be equal to it but
    // not lower.
    const quint32 before = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
    // Writing as a user preset puts "user" and the current time into the file, as this preset has
    // another category. Its own 100 and "Landschaft" stay in the object and reach own.ini with the
    // plain write further down.
    ASSERT_TRUE(preset.ToSettings(other, true));
    EXPECT_EQ(preset.m_sSettingsPath, own);
    EXPECT_EQ(preset.m_sCategory, QString("Landschaft"));  // the object does not change
    CPostProcessing user;
    user.SetSettingsPath(other);
    user.FromSettings();
    EXPECT_EQ(user.m_sCategory, QString("user"));
    EXPECT_GE(user.m_uiTimeStamp, before);
    // A user preset written as a user preset keeps its time stamp; a plain write keeps both.
    user.m_uiTimeStamp = 42;
    ASSERT_TRUE(user.ToSettings(true));
    ASSERT_TRUE(preset.ToSettings(false));
    // One object reads both files in turn: without a path argument, FromSettings replaces the
    // header values of the earlier read.
    CPostProcessing check;
    check.SetSettingsPath(other);
    check.FromSettings();
    EXPECT_EQ(check.m_uiTimeStamp, 42u);
    check.SetSettingsPath(own);
    check.FromSettings();
    EXPECT_EQ(check.m_uiTimeStamp, 100u);
    EXPECT_EQ(check.m_sCategory, QString("Landschaft"));

    // Appending three operators to two: five, header and path unchanged.
    CPostProcessing three;
    three.m_vOperators = {makeOperator("A", {}), makeOperator("B", {}), makeOperator("C", {})};
    ASSERT_TRUE(three.ToSettings(other, false));
    // With a path argument the operators are added behind those already held: rows 0 and 1 stay
    // and A, B and C become rows 2 to 4.
    preset.FromSettings(other);
    EXPECT_EQ(preset.m_vOperators.size(), 5);
    EXPECT_EQ(preset.m_sDisplayName, QString("Mine"));
    EXPECT_EQ(preset.m_sSettingsPath, own);
    EXPECT_EQ(preset.m_vOperators[4].m_sKernel, QString("C"));
    // Append mode lasts for that one call; if it stayed on, a later plain read would add operators
    // to the old ones.
    EXPECT_FALSE(preset.m_bAppendMode);
}
