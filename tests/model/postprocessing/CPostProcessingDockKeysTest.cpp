// The post-processing dock's project keys: a golden group written from a known state and checked key by key
// (name, stored form, type, value), a file without any key, keys written but not read, files of earlier versions
// and values no program wrote.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <map>
#include <string>
#include <vector>

#include "CIniFloatVariants.h"
#include "CPostProcessingDockKeys.h"

namespace {

using Keys = CPostProcessingDockKeys;

// Distinct exact floats, so that two keys swapped show.
float f(int n) { return float(n) / 128.0f; }

// A state in which every written value differs from its neighbours.
Keys::SState knownState()
{
    // The numbers given to f() stay small, so each n / 128 is exact in a float and the tests can
    // compare loaded values with EXPECT_EQ instead of a tolerance. Neither expertMode nor
    // finishMode is set here, since golden() has no key for them.
    Keys::SState s;
    s.toneMappingOpen = true;
    s.postProcessOpen = false;
    s.radarOpen = true;
    s.fusionProfileName = QStringLiteral("Innen hell");
    // In the order Enhance, Geometry, Exposure, Colorize, Smooth, Artistic, as golden() lists the
    // buttons. Panorama is a field of its own.
    s.categories = {true, false, true, true, false, true};
    s.panoramaCategory = true;
    s.panoramaMode = false;
    s.radiusDisplay = true;
    s.greyColour = f(1);
    s.greySaturation = f(2);
    s.filmType = 3;
    s.filmTypeAfter = 0;
    s.filmIntensity = f(3);
    s.filmGraining = f(4);
    s.lightMode = 2;
    s.edgeProtect = f(5);
    s.structureType = 4;
    s.structureSmoothing = f(6);
    s.structureAmounts = {f(7), f(8), f(9), f(10)};
    // Every type and class gets its own number, from f(20) for type 0, class 0 to f(63) for type
    // 10, class 3. Fields added later need numbers outside 20 to 63, or a swap with one of these
    // amounts would go unnoticed.
    for (int t = 0; t < Keys::kStructureTypes; ++t)
        for (int i = 0; i < Keys::kStructureClasses; ++i)
            s.structureRemembered[size_t(t)][size_t(i)] = f(20 + 4 * t + i);
    s.optimizeOpacity = f(11);
    s.optimizerChecked = {true, false, false, true, true};
    s.optimizerTrends = {f(12), f(13), f(14), f(15), f(16)};
    s.optimizeType = 6;
    s.stencilActive = true;
    s.selectivePainterActive = false;
    s.selectivePainterOptimize = true;
    // By position: actual x and y, mode, last x and y, locked. The numbers jump from 19 to 70 to
    // stay clear of the remembered structure amounts.
    s.radar = {f(17), f(18), 1, f(19), f(70), true};
    s.scaIndex = 2;
    Keys::SGrain& g = s.grain;
    // Filled by position, so the order of the members in SGrain matters. The analog part has the
    // centre ISO before the ISO (72, 73), while the fraktal part has the ISO first (76, 77).
    // Reordering members of the same type would still compile and would show up as wrong values in
    // the golden test.
    g = {true,
         true,
         false,
         f(71),
         {false, true, false, false, true, false},
         f(72),
         f(73),
         f(74),
         {true, false, false, true},
         false,
         true,
         true,
         f(75),
         f(76),
         f(77),
         f(78)};
    return s;
}

// One expected key. The type held in the QVariant selects how the golden test checks it, so an int
// written here as a float would demand a different stored form. The profile name is a string and
// takes the default branch.
struct Entry {
    std::string key;  // below "PostProcessingDock/"
    QVariant value;   // bool, int or float
};

// The group as the dock writes it, in its order, from knownState().
std::vector<Entry> golden()
{
    // The names are spelled out rather than taken from Keys, so a key renamed in the class fails
    // here instead of silently orphaning the values in existing project files. For the same reason
    // spellings such as ParnoramaMode have to stay as they are stored.
    std::vector<Entry> e = {{"ToneMapping", true},
                            {"PostProcess", false},
                            {"Radar", true},
                            {"FusionProfileName", QStringLiteral("Innen hell")},
                            {"EnhanceButton", true},
                            {"GeometryButton", false},
                            {"ExposureButton", true},
                            {"ColorizeButton", true},
                            {"SmoothButton", false},
                            {"ArtisticButton", true},
                            {"PanoramaButton", true},
                            {"ParnoramaMode", false},
                            {"RadiusDisplay", true},
                            {"GreyScaleColor", f(1)},
                            {"GreyScaleSaturation", f(2)},
                            {"FilmTyp", 3},
                            {"FilmTypPrePost", 0},
                            {"FilmTypIntensitySlider", f(3)},
                            {"FilmTypGrainingSlider", f(4)},
                            {"TonemappingMultipleMode", 2},
                            {"TonemappingEdgeProtectExponent", f(5)},
                            {"StructureDetectionTyp", 4},
                            {"StructureDetectionValueSmooth", f(6)},
                            {"StructureDetectionValue1", f(7)},
                            {"StructureDetectionValue2", f(8)},
                            {"StructureDetectionValue3", f(9)},
                            {"StructureDetectionValue4", f(10)}};
    // Types count from 0 but the value names from 1, hence the - 1: type 0, Value1 is f(20) and
    // type 10, Value4 is f(20 + 40 + 3) = f(63), matching knownState(). With the 27 entries above
    // and the 46 below, these 44 make 117.
    for (int t = 0; t <= 10; ++t)
        for (int i = 1; i <= 4; ++i)
            e.push_back({"StructureDetectionRecoverTyp" + std::to_string(t) + "/Value" + std::to_string(i),
                         f(20 + 4 * t + i - 1)});
    const std::vector<Entry> rest = {{"m_pOptimizeOpacitySlider", f(11)},
                                     {"OptimizerDeNoiseChecked", true},
                                     {"OptimizerGammaChecked", false},
                                     {"OptimizerContrastChecked", false},
                                     {"OptimizerColorChecked", true},
                                     {"OptimizerSharpenChecked", true},
                                     {"OptimizerDeNoiseTrend", f(12)},
                                     {"OptimizerGammaTrend", f(13)},
                                     {"OptimizerContrastTrend", f(14)},
                                     {"OptimizerColorTrend", f(15)},
                                     {"OptimizerSharpenTrend", f(16)},
                                     {"OptimizeType", 6},
                                     {"StencilActive", true},
                                     {"SelectivePainterActive", false},
                                     {"SelectivePainterOptimize", true},
                                     {"RadarActualX", f(17)},
                                     {"RadarActualY", f(18)},
                                     {"RadarMode", 1},
                                     {"RadarLastX", f(19)},
                                     {"RadarLastY", f(70)},
                                     {"RadarLocked", true},
                                     {"ScaSelectIndex", 2},
                                     {"m_pGrainAnalogResetButton", true},
                                     {"m_pGrainAnalogButton", true},
                                     {"m_pGrainAnalogRandomButton", false},
                                     {"m_pGrainAnalogRandomValue", f(71)},
                                     {"m_pGrainAnalogFormButton1", false},
                                     {"m_pGrainAnalogFormButton2", true},
                                     {"m_pGrainAnalogFormButton3", false},
                                     {"m_pGrainAnalogFormButton4", false},
                                     {"m_pGrainAnalogFormButton5", true},
                                     {"m_pGrainAnalogFormButton6", false},
                                     {"m_pGrainAnalogCenterISOSlider", f(72)},
                                     {"m_pGrainAnalogISOSlider", f(73)},
                                     {"m_pGrainAnalogSizeSlider", f(74)},
                                     {"m_pGrainAnalogMaskButton1", true},
                                     {"m_pGrainAnalogMaskButton2", false},
                                     {"m_pGrainAnalogMaskButton3", false},
                                     {"m_pGrainAnalogMaskButton4", true},
                                     {"m_pGrainFraktalResetButton", false},
                                     {"m_pGrainFraktalButton", true},
                                     {"m_pGrainFraktalRandomButton", true},
                                     {"m_pGrainFraktalRandomValue", f(75)},
                                     {"m_pGrainFraktalISOSlider", f(76)},
                                     {"m_pGrainFraktalCenterISOSlider", f(77)},
                                     {"m_pGrainFraktalIterationSlider", f(78)}};
    e.insert(e.end(), rest.begin(), rest.end());
    return e;
}

// The lines of section [PostProcessingDock] of an INI file: name -> stored text.
std::map<std::string, std::string> sectionLines(const QString& path)
{
    // The file is read as raw bytes because the stored text itself is under test; QSettings would
    // already have decoded it. A file that can't be opened gives an empty map, which the caller
    // sees as a wrong number of keys.
    QFile file(path);
    std::map<std::string, std::string> lines;
    if (!file.open(QIODevice::ReadOnly)) return lines;
    bool inside = false;
    // Splitting at the line feed leaves a carriage return on files with Windows line ends;
    // trimmed() removes it.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const std::string line = raw.trimmed().toStdString();
        if (line.empty()) continue;
        if (line.front() == '[') {
            // Any other section header switches collecting off again, so keys of other groups are
            // not counted.
            inside = line == "[PostProcessingDock]";
            continue;
        }
        if (!inside) continue;
        // The cut is at the first "=", because a serialised value may hold further ones. A line
        // without "=" would be stored whole as both name and text.
        const std::size_t eq = line.find('=');
        std::string name = line.substr(0, eq);
        // In an INI file QSettings writes the "/" inside a key as a backslash. Turning it back
        // lets names such as StructureDetectionRecoverTyp0/Value1 match golden().
        for (char& c : name)
            if (c == '\\') c = '/';
        lines[name] = line.substr(eq + 1);
    }
    return lines;
}

QString key(const char* name) { return Keys::Key(name); }

// Replaces the whole file, so a test can reuse one path for several contents. It returns void
// because ASSERT_TRUE needs that; a failed open leaves this function but does not end the calling
// test.
void writeIni(const QString& path, const std::string& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the disk at the latest when file goes out of scope and closes, which is
    // before the caller opens the path with QSettings.
    file.write(text.c_str());
}

// A current state far from every default a load can give.
Keys::SState busyState()
{
    // Built on knownState(), with fields changed where its value equals, or could be taken for, a
    // load default. A field that a load should reset but leaves alone then shows, and so does a
    // kept field that gets reset.
    Keys::SState s = knownState();
    s.postProcessOpen = true;
    s.categories.fill(true);
    s.panoramaMode = true;
    s.greyColour = 0.9f;
    s.greySaturation = 0.8f;
    // The opposite of the 1 that a file without this key gives.
    s.filmTypeAfter = 0;
    // The two modes are set to opposite values, so that swapping them shows.
    s.expertMode = true;
    s.finishMode = false;
    return s;
}

}  // namespace

// Checks the file from both sides: the raw lines for names and stored form, then the same keys
// through QSettings for type and value. Writing and reading with the same wrong key would pass a
// round trip but not this test.
TEST(CPostProcessingDockKeys, GoldenGroupKeyByKey)
{
    // The directory and the files in it are removed when this object is destroyed.
    QTemporaryDir dir;
    const QString path = dir.filePath("project.brelvio");
    {
        // The inner block ends the QSettings before the file is read as text; its destructor
        // writes out changes that are still pending.
        QSettings settings(path, QSettings::IniFormat);
        Keys::Write(settings, knownState());
        ASSERT_TRUE(CIniFloatVariants::Apply(settings));
    }
    const std::vector<Entry> expected = golden();
    const std::map<std::string, std::string> lines = sectionLines(path);
    EXPECT_EQ(expected.size(), 117u)
        << "the table's keys but the stencils', the 44 remembered structure amounts among them";
    // Together with the lookup of every expected key below, equal sizes mean that the file holds
    // exactly the listed keys.
    EXPECT_EQ(lines.size(), expected.size()) << "no key beyond the table";

    const QSettings read(path, QSettings::IniFormat);
    for (const Entry& e : expected) {
        SCOPED_TRACE(e.key);
        const auto line = lines.find(e.key);
        // ASSERT rather than EXPECT, since the iterator is dereferenced below. The first absent
        // key therefore ends the test.
        ASSERT_NE(line, lines.end());
        const QVariant stored = read.value(QString::fromStdString("PostProcessingDock/" + e.key));
        switch (e.value.typeId()) {
        // rfind with position 0 can match only at the very start, so this is a "starts with" test.
        // The expected prefix gains a quote if the stored text has one.
        case QMetaType::Float:
            // Quoted when the bytes hold "=", "," or ";", as QSettings quotes them.
            EXPECT_EQ(line->second.rfind(line->second.front() == '"' ? "\"@Variant(" : "@Variant(", 0), 0u)
                << "a float in the serialised variant form: " << line->second;
            // A float stored as plain decimal text would come back as a string, so the type is
            // checked as well as the value.
            EXPECT_EQ(stored.typeId(), QMetaType::Float);
            EXPECT_EQ(stored.toFloat(), e.value.toFloat());
            break;
        // Bools and ints are compared as text, because QSettings returns plain INI entries as
        // strings and their type would prove nothing.
        case QMetaType::Bool: EXPECT_EQ(line->second, e.value.toBool() ? "true" : "false"); break;
        case QMetaType::Int: EXPECT_EQ(line->second, std::to_string(e.value.toInt())); break;
        // The profile name is compared after QSettings has read it, so quoting or escaping in the
        // file does not matter.
        default: EXPECT_EQ(stored.toString(), e.value.toString());
        }
    }
}

// Follows saved values through a file into a different current state. Three outcomes are told
// apart: fields taken from the file, fields reset to a fixed value although their key is present,
// and fields left as they were in current.
TEST(CPostProcessingDockKeys, EveryReadKeyRoundTripsAndUnreadKeysComeBackReset)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.brelvio");
    const Keys::SState saved = knownState();
    {
        QSettings settings(path, QSettings::IniFormat);
        Keys::Write(settings, saved);
        ASSERT_TRUE(CIniFloatVariants::Apply(settings));
    }
    Keys::SState current;  // what a freshly reset dock holds
    // These values differ from the saved ones, for instance 0.1 against f(17) = 0.1328, so the
    // checks at the end can tell "kept from current" from "read from the file".
    current.radar = {0.1f, 0.2f, 0, 0.3f, 0.4f, false};
    current.filmIntensity = 0.6f;
    current.structureRemembered[3] = {0.5f, 0.5f, 0.5f, 0.5f};
    QStringList rejected;
    const QSettings settings(path, QSettings::IniFormat);
    // Read starts from current and returns a new state; keys it refuses are reported through the
    // optional list.
    const Keys::SState s = Keys::Read(settings, current, &rejected);
    // Keys that are written but not read must not be reported as refused.
    EXPECT_TRUE(rejected.isEmpty()) << rejected.join("\n").toStdString();

    EXPECT_EQ(s.toneMappingOpen, saved.toneMappingOpen);
    EXPECT_EQ(s.postProcessOpen, saved.postProcessOpen);
    EXPECT_EQ(s.fusionProfileName, saved.fusionProfileName);
    EXPECT_EQ(s.categories, saved.categories);
    EXPECT_EQ(s.panoramaCategory, saved.panoramaCategory);
    EXPECT_EQ(s.panoramaMode, saved.panoramaMode);
    EXPECT_EQ(s.radiusDisplay, saved.radiusDisplay);
    EXPECT_EQ(s.greyColour, saved.greyColour);
    EXPECT_EQ(s.greySaturation, saved.greySaturation);
    EXPECT_EQ(s.filmTypeAfter, saved.filmTypeAfter);
    EXPECT_EQ(s.lightMode, saved.lightMode);
    EXPECT_EQ(s.edgeProtect, saved.edgeProtect);
    EXPECT_EQ(s.optimizeOpacity, saved.optimizeOpacity);
    EXPECT_EQ(s.optimizerChecked, saved.optimizerChecked);
    EXPECT_EQ(s.optimizerTrends, saved.optimizerTrends);
    EXPECT_EQ(s.optimizeType, saved.optimizeType);
    EXPECT_EQ(s.stencilActive, saved.stencilActive);
    EXPECT_EQ(s.selectivePainterActive, saved.selectivePainterActive);
    EXPECT_EQ(s.selectivePainterOptimize, saved.selectivePainterOptimize);
    EXPECT_EQ(s.scaIndex, saved.scaIndex);
    // a is the loaded grain and b the saved one; all of its fields are read back.
    const Keys::SGrain &a = s.grain, &b = saved.grain;
    EXPECT_EQ(a.analogReset, b.analogReset);
    EXPECT_EQ(a.analog, b.analog);
    EXPECT_EQ(a.analogRandom, b.analogRandom);
    EXPECT_EQ(a.analogRandomValue, b.analogRandomValue) << "the random values exactly";
    EXPECT_EQ(a.forms, b.forms);
    EXPECT_EQ(a.analogCenterISO, b.analogCenterISO);
    EXPECT_EQ(a.analogISO, b.analogISO);
    EXPECT_EQ(a.analogSize, b.analogSize);
    EXPECT_EQ(a.masks, b.masks);
    EXPECT_EQ(a.fraktalReset, b.fraktalReset);
    EXPECT_EQ(a.fraktal, b.fraktal);
    EXPECT_EQ(a.fraktalRandom, b.fraktalRandom);
    EXPECT_EQ(a.fraktalRandomValue, b.fraktalRandomValue);
    EXPECT_EQ(a.fraktalISO, b.fraktalISO);
    EXPECT_EQ(a.fraktalCenterISO, b.fraktalCenterISO);
    EXPECT_EQ(a.fraktalIteration, b.fraktalIteration);

    // Written, not read: film type 3 and structure type 4 open reset, the magnifier and the rest as they were.
    EXPECT_EQ(s.filmType, 0);
    // The file holds f(3), about 0.023, yet the 0.6 of current must survive.
    EXPECT_EQ(s.filmIntensity, 0.6f);
    EXPECT_EQ(s.structureType, 0);
    // Neither the saved f(6), about 0.047, nor the saved amounts f(7) to f(10) may appear here.
    // The amounts go back to 1.
    EXPECT_EQ(s.structureSmoothing, 0.25f);
    EXPECT_EQ(s.structureAmounts, (std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f}));
    // The file holds f(32) to f(35) for this type, but the remembered amounts stay at the 0.5 of
    // current.
    EXPECT_EQ(s.structureRemembered[3], current.structureRemembered[3]);
    EXPECT_EQ(s.radar.actualX, 0.1f);
    EXPECT_EQ(s.radar.lastY, 0.4f);
    EXPECT_FALSE(s.radar.locked);
    // Write puts no mode key into the file, so Read finds none and leaves both modes alone.
    EXPECT_EQ(s.expertMode, current.expertMode) << "this version's files keep the mode";
    EXPECT_EQ(s.finishMode, current.finishMode);
}

// An absent key has two possible meanings, depending on the field: back to a default, or keep the
// current value. Starting from busyState() makes the two distinguishable. Moving a field from one
// group to the other changes what opening a project without its key does.
TEST(CPostProcessingDockKeys, AFileWithoutAnyKeyGivesTheDefaultsAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.brelvio");
    writeIni(path, "[General]\nVersion=200\n");
    const QSettings settings(path, QSettings::IniFormat);
    const Keys::SState current = busyState();
    const Keys::SState s = Keys::Read(settings, current);
    EXPECT_FALSE(s.toneMappingOpen);
    EXPECT_FALSE(s.postProcessOpen);
    // A value-initialised array, so all six are false; current has all six true.
    EXPECT_EQ(s.categories, (std::array<bool, 6>{}));
    EXPECT_FALSE(s.panoramaCategory);
    EXPECT_FALSE(s.panoramaMode);
    EXPECT_FALSE(s.radiusDisplay);
    // Current holds 0.9 and 0.8, so both defaults must have been put in.
    EXPECT_EQ(s.greyColour, 0.5f);
    EXPECT_EQ(s.greySaturation, 0.0f);
    EXPECT_EQ(s.filmType, 0);
    EXPECT_EQ(s.filmTypeAfter, 1) << "the film type after the operators";
    EXPECT_EQ(s.lightMode, 0);
    EXPECT_FALSE(s.edgeProtect) << "the detail protection at its centre";
    EXPECT_EQ(s.structureType, 0);
    EXPECT_EQ(s.structureSmoothing, 0.25f);
    EXPECT_FALSE(s.optimizeOpacity) << "the opacity at its centre";
    // An empty optional, which is not the same as an empty name: it tells the caller that there is
    // nothing to select.
    EXPECT_FALSE(s.fusionProfileName) << "the profile list is not touched";
    EXPECT_FALSE(s.scaIndex) << "the colour space is not touched";
    // Kept.
    EXPECT_EQ(s.optimizerTrends, current.optimizerTrends);
    EXPECT_EQ(s.optimizerChecked, current.optimizerChecked);
    EXPECT_EQ(s.optimizeType, current.optimizeType);
    EXPECT_EQ(s.stencilActive, current.stencilActive);
    EXPECT_EQ(s.grain.analogRandomValue, current.grain.analogRandomValue);
    EXPECT_EQ(s.grain.forms, current.grain.forms);
    EXPECT_TRUE(s.expertMode);
    EXPECT_FALSE(s.finishMode);

    // Only one of the two grey keys: both defaults.
    writeIni(path, "[PostProcessingDock]\nGreyScaleColor=0.3\n");
    const QSettings one(path, QSettings::IniFormat);
    const Keys::SState g = Keys::Read(one, current);
    // The 0.3 in the file is ignored because its partner is absent. The two grey values are read
    // as a pair or not at all.
    EXPECT_EQ(g.greyColour, 0.5f);
    EXPECT_EQ(g.greySaturation, 0.0f);
}

// Covers three kinds of input in turn: plain decimal floats together with the mode keys, entries
// that must be refused, and valid entries at the ends of their ranges.
TEST(CPostProcessingDockKeys, EarlierVersionsPlainNumbersAndValuesNoProgramWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.brelvio");
    const Keys::SState current = busyState();  // expert mode, type 6, SCA 2, light mode 2, film after 0

    // An earlier version: the mode keys, and floats as plain decimal text.
    writeIni(path,
             "[PostProcessingDock]\nSplittedModeExpertChecked=true\nSplittedModeFinishChecked=false\n"
             "GreyScaleColor=0.3\nGreyScaleSaturation=0.6\nOptimizerGammaTrend=-0.125\n");
    {
        // The modes start as the reverse of what the file says, so both have to be changed by the
        // load.
        Keys::SState finishing = current;
        finishing.expertMode = false;
        finishing.finishMode = true;
        const QSettings settings(path, QSettings::IniFormat);
        const Keys::SState s = Keys::Read(settings, finishing);
        EXPECT_TRUE(s.expertMode);
        EXPECT_FALSE(s.finishMode);
        // The text "0.3" must give the same float as the literal 0.3f; no tolerance is allowed.
        EXPECT_EQ(s.greyColour, 0.3f);
        EXPECT_EQ(s.greySaturation, 0.6f);
        // Index 1 is gamma, following the order DeNoise, Gamma, Contrast, Color, Sharpen. Trends
        // may be negative.
        EXPECT_EQ(s.optimizerTrends[1], -0.125f);
    }

    // Indices outside their lists and texts that are no numbers keep the current value, each named once.
    struct Case {
        const char* name;
        const char* line;
        const char* key;
    };
    // The refused numbers lie just outside the lists: OptimizeType runs from 0 to 7,
    // ScaSelectIndex from 0 to 2, TonemappingMultipleMode from 0 to 2 and FilmTypPrePost from 0 to
    // 1. The grey row needs both of its lines, since a single grey key would lead to the defaults
    // without testing the bad text.
    const Case cases[] = {
        {"optimizer type 8", "OptimizeType=8", "OptimizeType"},
        {"optimizer type -1", "OptimizeType=-1", "OptimizeType"},
        {"colour space 3", "ScaSelectIndex=3", "ScaSelectIndex"},
        {"light mode 3", "TonemappingMultipleMode=3", "TonemappingMultipleMode"},
        {"film position 2", "FilmTypPrePost=2", "FilmTypPrePost"},
        {"film position text", "FilmTypPrePost=after", "FilmTypPrePost"},
        {"trend text", "OptimizerSharpenTrend=viel", "OptimizerSharpenTrend"},
        {"opacity not finite", "m_pOptimizeOpacitySlider=nan", "m_pOptimizeOpacitySlider"},
        {"grain value text", "m_pGrainAnalogRandomValue=x", "m_pGrainAnalogRandomValue"},
        {"button text", "StencilActive=vielleicht", "StencilActive"},
        {"grey text", "GreyScaleColor=grau\nGreyScaleSaturation=0.25", "GreyScaleColor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(path, std::string("[PostProcessingDock]\n") + c.line + "\n");
        const QSettings settings(path, QSettings::IniFormat);
        QStringList rejected;
        const Keys::SState s = Keys::Read(settings, current, &rejected);
        // Exactly one report per bad entry, and none for the many keys this file lacks. ASSERT
        // guards the access to rejected[0] in the next check.
        ASSERT_EQ(rejected.size(), 1) << rejected.join("\n").toStdString();
        // The colon ends the key, so a report about a longer key with the same beginning would not
        // match.
        EXPECT_TRUE(rejected[0].startsWith(key(c.key) + ":")) << rejected[0].toStdString();
        // All of these fields are checked in every row, not just the one with the bad entry, so a
        // refusal that disturbs another field shows too.
        EXPECT_EQ(s.optimizeType, current.optimizeType);
        EXPECT_FALSE(s.scaIndex) << "neither the list nor the engine changes";
        // Refused and absent differ here. With FilmTypPrePost=2 the current 0 stays; in rows
        // without that key the value becomes the default 1. Light mode works the same way, with a
        // current 2 and a default 0.
        EXPECT_EQ(s.filmTypeAfter, std::string(c.key) == "FilmTypPrePost" ? current.filmTypeAfter : 1);
        EXPECT_EQ(s.lightMode, std::string(c.key) == "TonemappingMultipleMode" ? current.lightMode : 0);
        EXPECT_EQ(s.optimizerTrends, current.optimizerTrends);
        // A refused "nan" keeps the current f(11), whereas an absent key leaves the optional
        // empty.
        EXPECT_EQ(s.optimizeOpacity,
                  std::string(c.key) == "m_pOptimizeOpacitySlider" ? current.optimizeOpacity : std::nullopt);
        EXPECT_EQ(s.grain.analogRandomValue, current.grain.analogRandomValue);
        EXPECT_EQ(s.stencilActive, current.stencilActive);
        // Both grey keys are present, so each is judged by itself: the unreadable colour keeps the
        // current 0.9 while the valid saturation of 0.25 is taken.
        if (std::string(c.key) == "GreyScaleColor") {
            EXPECT_EQ(s.greyColour, current.greyColour);
            EXPECT_EQ(s.greySaturation, 0.25f);
        }
    }

    // Valid values at both ends of their lists are taken.
    writeIni(path,
             "[PostProcessingDock]\nOptimizeType=7\nScaSelectIndex=0\nTonemappingMultipleMode=0\n"
             "FilmTypPrePost=1\n");
    // busyState() holds 6, 2, 2 and 0 for these four fields, so a boundary value wrongly refused
    // would leave a different number behind and fail below.
    const QSettings settings(path, QSettings::IniFormat);
    const Keys::SState s = Keys::Read(settings, current);
    EXPECT_EQ(s.optimizeType, 7);
    // Index 0 is a valid choice and must not be treated like an absent key.
    EXPECT_EQ(s.scaIndex, 0);
    EXPECT_EQ(s.lightMode, 0);
    EXPECT_EQ(s.filmTypeAfter, 1);
}
