// Fusion profile files and the operator dock's project keys: the files a profile and a project are
// written as (pinned by stored files), the compatibility codes, names, import and the reading rules.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BrelvioTestPaths.h"
#include "CFusionProfiles.h"
#include "CProjectFile.h"
#include "IProject.h"
#include "ResourcesInit.h"

namespace {

// The resources are initialised before the operator list is read, so every test here gets the
// operators from the program's own resource, not from a file on disk.
std::vector<SMergeOperator> shippedOperators()
{
    BrelvioInitResources();
    return CMergeOperatorFile::ReadResource();
}

// Settings with every value away from the defaults: each slot its own fraction.
SOperatorDockSettings sample(const std::vector<SMergeOperator>& ops)
{
    SOperatorDockSettings s;
    s.preset = 12;
    s.op = 3;
    // One row of eleven slots per operator must exist before the loop indexes into it. Each slot
    // then gets (i * 11 + j) / 128, unique because j stays below 11 and exact in a float: operator
    // 6, slot 1 holds 67/128. A swapped row or slot therefore shows up in a comparison.
    s.parameters.assign(ops.size(), {});
    for (std::size_t i = 0; i < ops.size(); ++i)
        for (int j = 0; j < 11; ++j) s.parameters[i][j] = float(i * 11 + j) / 128.0f;
    s.profileName = "Foto_ Nacht_1";
    s.sigmoid = 0.25f;
    s.depthSmooth = 0.75f;
    s.depthInverted = true;
    s.bwMode = false;
    s.fusion = 0;
    s.metric = 5;
    // Filled by position. The tests read the third value back as method, then blend 0.125,
    // strength 0.375 and panorama, so a changed member order changes the stored files too.
    s.deGhost = {false, true, 1, 0.125f, 0.375f, true};
    return s;
}

// Replaces whatever the file held; the text is on disk once f is destroyed at the end. A failed
// open ends only this helper, with a fatal failure recorded, and the calling test runs on.
void writeIni(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A file that cannot be opened reads as empty, the same as an empty file. That is why the stored
// files are checked for being non-empty before they are compared: two failed reads would otherwise
// match.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The operator dock's share of a project, as its SaveProject writes it.
struct OperatorDockParticipant : IProject {
    // Held by reference, so the operator list must outlive the participant.
    const std::vector<SMergeOperator>& ops;
    SOperatorDockSettings settings;
    explicit OperatorDockParticipant(const std::vector<SMergeOperator>& o) : ops(o), settings(sample(o)) {}
    void SaveProject(QSettings& s, const QString&) const override
    {
        CFusionProfiles::Write(s, settings, ops, CFusionProfiles::EKeys::eProject);
    }
    void LoadProject(QSettings& s, const QString&) override
    {
        // Read over default settings, not over the current ones: a key the project lacks falls
        // back to its default instead of keeping the value from before the load.
        settings = CFusionProfiles::Read(s, ops, SOperatorDockSettings{});
    }
};

}  // namespace

TEST(CFusionProfiles, ProfileFileMatchesStoredFileAndReadsBack)
{
    const std::vector<SMergeOperator> ops = shippedOperators();
    QTemporaryDir dir;
    const QString path = dir.filePath("Foto_ Nacht_1.pfp");
    ASSERT_TRUE(CFusionProfiles::Save(path, sample(ops), ops));
    const QByteArray golden = readAll(QString::fromStdString(BRELVIO_TEST_DATA + "/FusionProfile.pfp"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(readAll(path), golden);

    const QByteArray text = readAll(path);
    EXPECT_TRUE(
        text.startsWith("[General]\nVersionBuild=2653\nVersionFamily=0\nVersionMajor=5\nVersionMinor=52\n"
                        "VersionVersion=200\n"));
    // Only sliders that exist get a key, though sample fills all eleven slots of every operator.
    EXPECT_EQ(text.count("\\Parameter"), 36) << "one slot key per slider of the shipped operators";
    // QSettings has no plain text form for a float and writes it as @Variant. Besides the 36 slots
    // there are four floats: sigmoid, depthSmooth and the blend and strength of deGhost.
    EXPECT_EQ(text.count("@Variant("), 36 + 4);

    SOperatorDockSettings back;
    ASSERT_TRUE(CFusionProfiles::Load(path, ops, SOperatorDockSettings{}, &back));
    const SOperatorDockSettings s = sample(ops);
    EXPECT_EQ(back.preset, 12);
    EXPECT_EQ(back.op, 3);
    // A slot without a slider was not written, so it comes back as 0 and not as the fraction
    // sample gave it.
    for (std::size_t i = 0; i < ops.size(); ++i)
        for (int j = 0; j < 11; ++j)
            EXPECT_EQ(back.parameters[i][j], ops[i].sliders[j].exists ? s.parameters[i][j] : 0.0f) << i << "/" << j;
    EXPECT_EQ(back.sigmoid, 0.25f);
    EXPECT_EQ(back.metric, 5);
    EXPECT_EQ(back.fusion, 0);
    EXPECT_EQ(back.deGhost.method, 1);
    EXPECT_EQ(back.deGhost.strength, 0.375f);
    EXPECT_TRUE(back.deGhost.panorama);
    EXPECT_TRUE(back.profileName.isEmpty()) << "profiles carry no profile name";
}

// The codes: 1 is accepted, -1 means no family key or no file, -2 a version below 200, -3 a
// program newer than 5.52 build 2653. Absent major, minor and build numbers do not count against a
// file.
TEST(CFusionProfiles, CompatibilityCodes)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray ini;
        int code;
    };
    const QByteArray family = "VersionFamily=0\nVersionVersion=200\n";
    const Case cases[] = {
        {"this program", "[General]\nVersionMajor=5\nVersionMinor=52\nVersionBuild=2653\n" + family, 1},
        {"newer build", "[General]\nVersionMajor=5\nVersionMinor=52\nVersionBuild=2654\n" + family, -3},
        {"no family", "[General]\nVersionMajor=5\nVersionVersion=200\n", -1},
        {"version 199", "[General]\nVersionFamily=0\nVersionVersion=199\n", -2},
        {"no version numbers", "[General]\n" + family, 1},
        {"major 22 does not wrap around", "[General]\nVersionMajor=22\n" + family, -3},
        {"major 43 does not wrap around", "[General]\nVersionMajor=43\nVersionMinor=0\n" + family, -3},
        {"missing file", QByteArray(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".pfp");
        // The empty text marks the missing file: nothing is written, and Compatibility gets a path
        // that does not exist. Each case has a file of its own, named after it.
        if (!c.ini.isEmpty()) writeIni(path, c.ini);
        EXPECT_EQ(CFusionProfiles::Compatibility(path), c.code);
    }
}

TEST(CFusionProfiles, NamesImportAndMissingFiles)
{
    EXPECT_EQ(CFusionProfiles::SafeName("Foto: Nacht/1"), "Foto_ Nacht_1");
    // The umlaut takes two bytes in UTF-8 but becomes one underscore, since characters are
    // replaced, not bytes. Blanks, brackets, # and + stay.
    EXPECT_EQ(CFusionProfiles::SafeName(QString::fromUtf8("Grün (#2)+x")), "Gr_n (#2)+x");

    QTemporaryDir dir;
    const QString folder = dir.filePath("profiles/");
    QDir().mkpath(folder);
    // Written out of order, while the list expected below is sorted by name.
    writeIni(folder + "b.pfp", "");
    writeIni(folder + "a.pfp.pfp", "");
    writeIni(folder + "x.pfpx", "");
    writeIni(folder + "c.PFP", "");
    writeIni(folder + "d.Pfp", "");
    EXPECT_EQ(CFusionProfiles::Names(folder), QStringList({"a.pfp", "b"}))
        << "only the suffix is removed, and only a suffix in these letters names a profile";
    EXPECT_EQ(CFusionProfiles::PathOf(folder, "a.pfp"), folder + "a.pfp.pfp");
    // Every listed name opens its own file.
    for (const QString& name : CFusionProfiles::Names(folder))
        EXPECT_TRUE(QFileInfo::exists(CFusionProfiles::PathOf(folder, name))) << name.toStdString();

    // Not empty, unlike the profiles already in the folder, so a copy over b.pfp would be noticed.
    const QByteArray good = "[General]\nVersionMajor=5\nVersionFamily=0\nVersionVersion=200\n";
    const QString source = dir.filePath("in/");
    QDir().mkpath(source);
    writeIni(source + "new.pfp", good);
    writeIni(source + "b.pfp", good);
    writeIni(source + "old.pfp", "[General]\nVersionFamily=0\nVersionVersion=199\n");
    writeIni(source + "up.PFP", good);
    const CFusionProfiles::SImport r =
        CFusionProfiles::Import({source + "new.pfp", source + "b.pfp", source + "old.pfp", source + "up.PFP"}, folder);
    // Reported under the source's file name, although the profile is stored with the ending in
    // small letters and listed as "up".
    EXPECT_EQ(r.imported, QStringList({"new.pfp", "up.PFP"}));
    EXPECT_TRUE(CFusionProfiles::Names(folder).contains("up")) << "an imported upper-case ending is listed";
    EXPECT_EQ(readAll(CFusionProfiles::PathOf(folder, "up")), good);
    EXPECT_EQ(r.existing, QStringList({"b.pfp"})) << "an existing profile is reported, not counted as imported";
    EXPECT_TRUE(readAll(folder + "b.pfp").isEmpty()) << "and left as it was";
    ASSERT_EQ(r.refused.size(), 1);
    EXPECT_EQ(r.refused[0], qMakePair(QStringLiteral("old.pfp"), -2));
    // One line per source in the order given, with its compatibility code and not the outcome:
    // b.pfp shows 1 although it was not copied.
    EXPECT_EQ(r.lines, QStringList({source + "new.pfp -> 1", source + "b.pfp -> 1", source + "old.pfp -> -2",
                                    source + "up.PFP -> 1"}));
    EXPECT_EQ(readAll(folder + "new.pfp"), good);

    SOperatorDockSettings out;
    // A marker value: it would be lost if Load reset or filled the output before finding that the
    // file is gone.
    out.op = 7;
    EXPECT_FALSE(CFusionProfiles::Load(folder + "vanished.pfp", {}, SOperatorDockSettings{}, &out));
    EXPECT_EQ(out.op, 7) << "a vanished profile changes nothing";
    // A folder that cannot be made (a file of that name is there): the save says it failed.
    EXPECT_FALSE(CFusionProfiles::Save(folder + "b.pfp/p.pfp", SOperatorDockSettings{}, {}));
}

TEST(CFusionProfiles, AProjectFileHoldsTheKeysAsTheStoredFileAndReadsThemBack)
{
    const std::vector<SMergeOperator> ops = shippedOperators();
    QTemporaryDir dir;
    const QString path = dir.filePath("p.brelvio");
    {
        // The dock is passed to nobody; being alive as an IProject is enough for Write to include
        // it. The block ends its life before the loading participant is made, so the two never
        // take part together.
        OperatorDockParticipant dock(ops);
        ASSERT_TRUE(CProjectFile::Write(path, {}, {}));
    }
    const QByteArray golden = readAll(QString::fromStdString(BRELVIO_TEST_DATA + "/OperatorDockProject.brelvio"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(readAll(path), golden);

    // Loading reads the variant form back and leaves the file as it was.
    OperatorDockParticipant loaded(ops);
    // The constructor already filled in the sample values. Without this reset the checks below
    // would pass even if nothing were loaded.
    loaded.settings = SOperatorDockSettings{};
    ASSERT_TRUE(CProjectFile::LoadParticipants(path));
    EXPECT_EQ(loaded.settings.profileName, "Foto_ Nacht_1");
    EXPECT_EQ(loaded.settings.sigmoid, 0.25f);
    EXPECT_EQ(loaded.settings.deGhost.blend, 0.125f);
    // Slot 1 of operator 6: 6 * 11 + 1 = 67.
    EXPECT_EQ(loaded.settings.parameters[6][1], 67.0f / 128.0f);
    EXPECT_EQ(readAll(path), golden);
}

TEST(CFusionProfiles, ProjectKeysReadOverTheBaseWithRangeChecks)
{
    const std::vector<SMergeOperator> ops = shippedOperators();
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    {
        // The block destroys this QSettings, which writes its keys to the file, before the next
        // one opens it.
        QSettings settings(path, QSettings::IniFormat);
        CFusionProfiles::Write(settings, sample(ops), ops, CFusionProfiles::EKeys::eProject);
    }
    QSettings settings(path, QSettings::IniFormat);
    // Project keys sit under OperatorDock/ and include the profile name, but carry no version
    // numbers; a profile file has it the other way round.
    EXPECT_FALSE(settings.contains("VersionMajor"));
    EXPECT_EQ(settings.value("OperatorDock/FusionProfileName").toString(), "Foto_ Nacht_1");
    const SOperatorDockSettings back = CFusionProfiles::Read(settings, ops, SOperatorDockSettings{});
    EXPECT_EQ(back.profileName, "Foto_ Nacht_1");
    EXPECT_EQ(back.parameters[10][4], sample(ops).parameters[10][4]);

    struct Case {
        const char* key;
        int value;
    };
    // Apart from -1, these lie just past the end of their lists: operator rows run from 0 to 10
    // and presets from 0 to 35, so 11 and 36 are the first refused.
    const Case outOfRange[] = {{"OperatorDock/Operator", 11},
                               {"OperatorDock/Operator", -1},
                               {"OperatorDock/Preset", 36},
                               {"OperatorDock/IntegralFusion", 2},
                               {"OperatorDock/IntegralMetricIndex", 7},
                               {"OperatorDock/m_pDeGhostLocalComboBox", 4}};
    SOperatorDockSettings base;
    base.op = 0;
    base.preset = 0;
    base.fusion = 0;
    base.metric = 0;
    // Not 0, so the check tells a value kept from the base apart from one merely reset to zero.
    base.deGhost.method = 2;
    for (const Case& c : outOfRange) {
        SCOPED_TRACE(c.key);
        QSettings bad(dir.filePath("bad.ini"), QSettings::IniFormat);
        // All rounds share one file, so the key of the round before has to go; each round then
        // tests a single bad key, with every other key missing.
        bad.clear();
        bad.setValue(c.key, c.value);
        const SOperatorDockSettings r = CFusionProfiles::Read(bad, ops, base);
        EXPECT_EQ(r.op, 0);
        EXPECT_EQ(r.preset, 0);
        EXPECT_EQ(r.fusion, 0);
        EXPECT_EQ(r.metric, 0);
        EXPECT_EQ(r.deGhost.method, 2);
        EXPECT_TRUE(r.bwMode) << "a missing key keeps the base";
    }
}
