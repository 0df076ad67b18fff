// The add-on registry: package reading, the start-up verification and clean-up, the 128 slots, and the
// import, removal and information commands answered by a scripted prompt. Packages are built in a
// temporary home folder; every file the tests look at lies there.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTranslator>
#include <utility>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CAddonRegistry.h"
#include "KillAtRename.h"
#include "Platform.h"
#include "ScriptedPrompt.h"

// Runs CAddonRegistry against real packages, indexes and folders in a temporary home and checks
// slots, log lines, prompts and what is left on disk. The fixture builds the packages, and its
// start() makes a new registry and runs the clean-up and then the load, so a test that changes
// files calls it again to see the effect. The user's part is played by a prompt that takes queued
// answers and records what it was asked. Later tests kill a child process during an upgrade and
// load damaged indexes under a time limit.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Keys = std::vector<std::pair<const char*, QVariant>>;

// Creates the folder first, since QFile::open does not. ASSERT_TRUE needs a void function and
// leaves this helper alone: after a failed open the calling test runs on with the failure
// recorded.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(content);
}

// Every file and folder below root with its size: what a refused import must leave as it was.
QStringList listing(const QString& root)
{
    QStringList entries;
    // Hidden and System widen the walk to dot files, FIFOs, sockets and broken links, so leftovers
    // of those kinds show in a comparison as well.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        // size() follows a link, so a link is listed with -1 instead. Otherwise a link put in the
        // place of a file could look the same as the file if the sizes agreed.
        entries << f.filePath() + " " + QString::number(f.isSymLink() ? -1 : f.size());
    }
    // QDirIterator gives no fixed order; unsorted, two listings of the same tree could differ.
    entries.sort();
    return entries;
}

// GoogleTest builds a new fixture for each test, so every test begins with an empty home, an empty
// log and a fresh prompt. Neither the settings folder nor "Addons/" exists until something creates
// it.
class AddonRegistryTest : public ::testing::Test {
protected:
    // The three paths end in a slash, because the code below joins them to file names by plain
    // concatenation.
    AddonRegistryTest()
        : settings(home.path() + "/Brelvio 5/"), addons(settings + "Addons/"), source(home.path() + "/src/")
    {}

    // The keys of a package made for this program, with an operator file; replaced or (with an invalid
    // QVariant) left out by changes.
    static Keys keysWith(const Keys& changes = {})
    {
        // The defaults describe a package the registry accepts: family 0, the program's own
        // identification, and the version 5, 52, 2653, which equals the program's version. A test
        // then changes just the key it is about.
        Keys keys = {{"name", "Glow"},      {"family", 0},           {"hash", Platform::kAddonIdentification},
                     {"majorversion", 5},   {"minorversion", 52},    {"buildversion", 2653},
                     {"ppxml", "glow.xml"}, {"xml", "xml"},          {"settings", "presets"},
                     {"textures", "tex"},   {"presets", "pp_glow_"}, {"textures_2d", true},
                     {"addonversion", 3}};
        // A change replaces the default of the same name or is appended. An invalid QVariant stays
        // in the list and is dropped when makePackage writes the file: {"family", QVariant()}
        // takes the place of 0, and no family line is written. {"textures_3d", true} has no
        // default and is added at the end.
        for (const auto& [key, value] : changes) {
            bool found = false;
            // One side is made a QByteArray so that the text is compared; two const char* would
            // compare addresses.
            for (auto& k : keys)
                if (QByteArray(k.first) == key) {
                    k.second = value;
                    found = true;
                }
            if (!found) keys.push_back({key, value});
        }
        return keys;
    }

    // A package file in folder (with its operator file, presets pp_glow_1..N.ini and textures 2d_1..M.dat).
    QString makePackage(const QString& folder, const QString& file, const Keys& keys, int presets = 0, int textures = 0)
    {
        QDir().mkpath(folder);
        const QString path = folder + file;
        {
            // The block ends the QSettings object, whose destructor writes the file, so the
            // package is on disk when the path is returned and its size can be read.
            QSettings s(path, QSettings::IniFormat);
            s.beginGroup("Addon");
            for (const auto& [key, value] : keys)
                if (value.isValid()) s.setValue(key, value);
        }
        writeFile(folder + "xml/glow.xml", "<operators/>");
        for (int i = 1; i <= presets; ++i) writeFile(folder + QString("presets/pp_glow_%1.ini").arg(i), "[General]\n");
        // Texture i holds 100 * i bytes, so 2d_4.dat has 400. The differing sizes let a test tell
        // which file an index entry or a log line speaks of.
        for (int i = 1; i <= textures; ++i)
            writeFile(folder + QString("tex/2d_%1.dat").arg(i), QByteArray(100 * i, char(i)));
        return path;
    }

    // An installed package as the import leaves it: the package file in "Addons/" and an index naming it
    // with its size.
    void installDirectly(const QString& file, const Keys& keys)
    {
        // makePackage puts xml/glow.xml into "Addons/" as well, but the index below names the
        // package file alone. Such an add-on passes the start-up check without its operator file
        // being looked at.
        const QString path = makePackage(addons, file, keys);
        // The index takes the base name of its package: a.qladdon belongs to a.ini. The registry
        // pairs them by that name.
        QSettings index(addons + QFileInfo(file).completeBaseName() + ".ini", QSettings::IniFormat);
        index.setValue("Amount", 1);
        index.setValue("name0", path);
        // Read after the package is written, so the recorded size matches and the size check asked
        // for by checksize0 passes.
        index.setValue("size0", QFileInfo(path).size());
        index.setValue("remove0", true);
        index.setValue("checksize0", true);
    }

    // A registry of the temporary home, started as the program starts it.
    std::unique_ptr<CAddonRegistry> start()
    {
        // Prompt and log are set before the two steps, since both steps write log lines. The
        // clean-up comes first, so the load sees the folder as the clean-up leaves it. The log
        // callback holds this fixture's address, so the registry must not outlive the test.
        auto r = std::make_unique<CAddonRegistry>(settings);
        r->SetPrompt(&prompt);
        r->SetLog([this](const QString& line) { log << line; });
        r->AddonCleanupFiles();
        r->AddonLoadAllInformation();
        return r;
    }

    // Takes a key pattern such as "name%1" and returns the values of entries 0 to Amount - 1 as
    // text, so a flag reads as "true" or "false". A missing index has the Amount 0 and gives an
    // empty list.
    QStringList index(const QString& file, const QString& key) const
    {
        QSettings s(addons + file, QSettings::IniFormat);
        QStringList values;
        for (int i = 0; i < s.value("Amount").toInt(); ++i) values << s.value(key.arg(i)).toString();
        return values;
    }

    // Must stay the first member: members are constructed in the order of their declaration, and
    // the paths below are built from home.path(). It is also destroyed last of them, which is when
    // the folder is deleted.
    QTemporaryDir home;
    const QString settings;
    const QString addons;
    const QString source;
    ScriptedPrompt prompt;
    QStringList log;
};

// The number is major * 10,000,000 + minor * 100,000 + build: 5, 52 and 2653 give 50,000,000 +
// 5,200,000 + 2,653 = 55202653. A missing part counts as -1, so three missing parts give
// -10,000,000 - 100,000 - 1 = -10100001, which lies below the program's number and is accepted. A
// missing family has no such leniency and is rejected.
TEST_F(AddonRegistryTest, VersionAndFamilyDecideCompatibility)
{
    struct Case {
        const char* name;
        Keys changes;
        qint64 number;
        int status;
    };
    const QVariant none;
    // clang-format off
    const Case cases[] = {
        {"this version", {}, 55202653, 0},
        {"a newer build", {{"buildversion", 2654}}, 55202654, 1},
        {"a newer major version", {{"majorversion", 6}, {"minorversion", 0}, {"buildversion", 0}}, 60000000, 1},
        {"no version keys", {{"majorversion", none}, {"minorversion", none}, {"buildversion", none}}, -10100001, 0},
        {"no family", {{"family", none}}, 55202653, 1},
        {"another family", {{"family", 1}}, 55202653, 1},
        // 2,150,000,000 would wrap around to a negative number in 32 bits.
        {"major version 215", {{"majorversion", 215}}, 2155202653LL, 1},
        {"major version 2,000,000", {{"majorversion", 2000000}}, 20000005202653LL, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the package and index of the previous case, so that slot 0 is filled from this
        // case.
        QDir(addons).removeRecursively();
        installDirectly("a.qladdon", keysWith(c.changes));
        sAddon record;
        // Reads the package without a registry, which checks the number apart from the verdict
        // that start() reaches below.
        CAddonRegistry::AddonLoadToStructure(addons + "a.qladdon", &record);
        EXPECT_EQ(record.VersionNumber(), c.number);
        log.clear();
        const auto r = start();
        EXPECT_EQ(r->Slot(0).m_iStatus, c.status);
        EXPECT_EQ(r->AddonIsValid(0), c.status == 0);
        EXPECT_TRUE(log.contains(c.status == 0 ? " Addon 'Glow' accepted" : " Addon 'Glow' rejected"))
            << log.join("|").toStdString();
    }
    EXPECT_EQ(CAddonRegistry::ProgramVersionNumber(), 55202653);
}

TEST_F(AddonRegistryTest, PackageKeysFillTheRecordAndMissingOnesKeepTheDefaults)
{
    // One flag is stored as a bool and one as the text "true"; both must read as set. The hash is
    // text that cannot be read as a number.
    const QString path = makePackage(source, "full.qladdon",
                                     keysWith({{"textures_3d", true}, {"textures_cd2", "true"}, {"hash", "x12"}}));
    sAddon a;
    // Set beforehand, so that the check after the call shows that reading a package resets it.
    // Reading gives no verdict; the start-up check does.
    a.m_bValid = true;
    CAddonRegistry::AddonLoadToStructure(path, &a);
    EXPECT_FALSE(a.m_bValid);
    EXPECT_EQ(a.m_sName, "Glow");
    EXPECT_EQ(a.m_sPPXml, "glow.xml");
    EXPECT_EQ(a.m_sXml, "xml");
    EXPECT_EQ(a.m_sSettings, "presets");
    EXPECT_EQ(a.m_sTextures, "tex");
    EXPECT_EQ(a.m_sPresets, "pp_glow_");
    EXPECT_TRUE(a.m_bTextures2d && a.m_bTextures3d && a.m_bTexturesCd2);
    EXPECT_FALSE(a.m_bTexturesAn || a.m_bTexturesLi || a.m_bTexturesNat || a.m_bTexturesCd0);
    EXPECT_EQ(a.m_iAddonVersion, 3);
    EXPECT_EQ(a.m_iHash, 0);  // text that is no number reads as 0

    // Uses the filled record again on purpose: a file that does not exist has to put the defaults
    // back, not leave the values of the first package standing.
    CAddonRegistry::AddonLoadToStructure(source + "missing.qladdon", &a);
    EXPECT_TRUE(a.m_sName.isEmpty());
    EXPECT_EQ(a.m_iFamily, -1);
    EXPECT_EQ(a.m_iMajorVersion, -1);
    EXPECT_EQ(a.m_iHash, 0);
}

TEST_F(AddonRegistryTest, SlotsHoldTheFirst128PackagesInNameOrder)
{
    // Installs 130 packages from p129 down to p000, so the order of creation is the reverse of the
    // order of names. The names are padded to three digits because p10 would sort before p2. Slot
    // i then holds n and i, and p128 and p129 find no slot.
    for (int i = 129; i >= 0; --i)
        installDirectly(QString("p%1.qladdon").arg(i, 3, 10, QChar('0')), keysWith({{"name", QString("n%1").arg(i)}}));
    const auto r = start();
    for (int i : {0, 1, 64, 127}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r->Slot(i).m_sName, QString("n%1").arg(i));
        EXPECT_TRUE(r->AddonIsValid(i));
    }
    EXPECT_EQ(r->SlotsInUse(), 128);
    // A package beyond the last slot gets no "accepted" line, so the log has as many as there are
    // slots.
    EXPECT_EQ(log.filter(" accepted").size(), 128);
    EXPECT_FALSE(log.contains(" Addon 'n128' accepted"));
    // Numbers outside 0 to 127 have to be answered with false or an empty string, before they are
    // used to reach a slot.
    EXPECT_FALSE(r->AddonIsValid(-1));
    EXPECT_FALSE(r->AddonIsValid(128));
    EXPECT_TRUE(r->AddonGetXmlName(128).isEmpty());
    EXPECT_TRUE(r->AddonGetPresetPrefix(-5).isEmpty());
    EXPECT_EQ(r->AddonGetXmlName(127), "glow.xml");
    EXPECT_EQ(r->AddonGetPresetPrefix(0), "pp_glow_");
}

TEST_F(AddonRegistryTest, StartUpLogAndMissingIndex)
{
    // Without "Addons/" every slot stays reset; the steps still write their lines.
    auto r = start();
    EXPECT_EQ(r->SlotsInUse(), 0);
    const QString underscores(61, '_');
    // The lines follow the order of start(): files, then folders, then the load. The sub-folders
    // stand before "Addons/" because a folder can be removed only once it is empty.
    EXPECT_EQ(log, (QStringList{"Removing unused Addon files...", "Removing unused Addon directories...",
                                addons + "textures/", addons + "settings/", addons + "xml/", addons, underscores,
                                "Loading Addons...", underscores}));

    // A package without index, or with Amount 0, is neither valid nor in use.
    makePackage(addons, "a.qladdon", keysWith());
    makePackage(addons, "b.qladdon", keysWith());
    writeFile(addons + "b.ini", "[General]\nAmount=0\n");
    log.clear();
    r = start();
    EXPECT_EQ(r->SlotsInUse(), 0);
    // Both packages are still read and logged as rejected, although neither counts as a slot in
    // use. A package file alone therefore does not make an add-on.
    EXPECT_EQ(log.filter(" rejected").size(), 2);
}

TEST_F(AddonRegistryTest, ChangedInstalledFileDeactivatesButAChangedPresetDoesNot)
{
    const QString package = makePackage(source, "glow.qladdon", keysWith(), 3, 4);
    auto r = start();
    ASSERT_TRUE(r->AddonImport(package));

    // The import records presets with checksize false, so a new size is accepted at the next
    // start. Users' changes to a preset thus leave the add-on active.
    writeFile(addons + "settings/pp_glow_2.ini", "[General]\nchanged=a much longer preset than before\n");
    log.clear();
    r = start();
    EXPECT_TRUE(r->AddonIsValid(0));
    EXPECT_EQ(r->Slot(0).m_iStatus, 0);

    // Taken before the file is overwritten: 100 * 3 = 300 bytes. The log line gives the recorded
    // size first and the found size second, here 300/5.
    const qint64 before = QFileInfo(addons + "textures/2d_3.dat").size();
    writeFile(addons + "textures/2d_3.dat", "short");
    log.clear();
    r = start();
    EXPECT_FALSE(r->AddonIsValid(0));
    // Status 2 stands for an installed file that does not match its index, against 1 for an unfit
    // version or family. The slot stays in use, unlike that of a package without an index.
    EXPECT_EQ(r->Slot(0).m_iStatus, 2);
    EXPECT_TRUE(r->InUse(0));
    EXPECT_TRUE(log.contains(QString(" Addon File %1textures/2d_3.dat -> wrong size: %2/5").arg(addons).arg(before)))
        << log.join("\n").toStdString();
    EXPECT_TRUE(log.contains(" Addon 'Glow' rejected"));

    // A missing installed file has the size 0.
    QFile::remove(addons + "xml/glow.xml");
    // Puts the texture back to its 300 bytes, so the deleted operator file is the one mismatch
    // left. Its recorded size 12 is the length of "<operators/>".
    writeFile(addons + "textures/2d_3.dat", QByteArray(int(before), char(3)));
    log.clear();
    r = start();
    EXPECT_EQ(r->Slot(0).m_iStatus, 2);
    EXPECT_TRUE(log.contains(QString(" Addon File %1xml/glow.xml -> wrong size: 12/0").arg(addons)));
}

TEST_F(AddonRegistryTest, CleanUpDeletesOrphansButKeepsWhatAnotherIndexNames)
{
    auto r = start();
    ASSERT_TRUE(r->AddonImport(makePackage(source + "a/", "a.qladdon", keysWith(), 2, 2)));
    // b shares pp_glow_1.ini and 2d_1.dat with a.
    ASSERT_TRUE(r->AddonImport(makePackage(source + "b/", "b.qladdon", keysWith({{"name", "B"}}), 1, 1)));
    writeFile(addons + "settings/stray.ini", "x");

    // Without a.ini the files of a are kept only where b.ini names them too. That holds for preset
    // 1 and texture 1, while preset 2 and texture 2 become orphans.
    ASSERT_TRUE(QFile::remove(addons + "a.ini"));
    log.clear();
    r = start();
    EXPECT_TRUE(QFileInfo::exists(addons + "settings/pp_glow_1.ini"));
    EXPECT_TRUE(QFileInfo::exists(addons + "textures/2d_1.dat"));
    EXPECT_FALSE(QFileInfo::exists(addons + "settings/pp_glow_2.ini"));
    EXPECT_FALSE(QFileInfo::exists(addons + "textures/2d_2.dat"));
    EXPECT_FALSE(QFileInfo::exists(addons + "settings/stray.ini"));
    // Textures first, then presets, each in name order; package and operator files are never deleted here.
    EXPECT_EQ(log.filter(" Removing: "), (QStringList{" Removing: " + addons + "textures/2d_2.dat",
                                                      " Removing: " + addons + "settings/pp_glow_2.ini",
                                                      " Removing: " + addons + "settings/stray.ini"}));
    EXPECT_TRUE(QFileInfo::exists(addons + "a.qladdon"));
    EXPECT_TRUE(QFileInfo::exists(addons + "xml/glow.xml"));

    // Every add-on removed: the sub-folders go, then "Addons/".
    for (const char* f : {"a.qladdon", "b.qladdon", "b.ini", "xml/glow.xml"}) ASSERT_TRUE(QFile::remove(addons + f));
    // The preset and the texture of b are still on disk here, and with b.ini gone no index names
    // them. This one start has to delete those files first, then the emptied sub-folders, then
    // "Addons/".
    r = start();
    EXPECT_FALSE(QFileInfo::exists(addons));
    EXPECT_TRUE(QFileInfo::exists(settings));
}

TEST_F(AddonRegistryTest, ImportWritesTheIndex)
{
    auto r = start();
    ASSERT_TRUE(r->AddonImport(makePackage(source + "bare/", "bare.qladdon", keysWith())));
    // The package file is entry 0 and the operator file entry 1. Presets and then textures follow,
    // as the larger package below shows.
    EXPECT_EQ(index("bare.ini", "name%1"), (QStringList{addons + "bare.qladdon", addons + "xml/glow.xml"}));
    EXPECT_EQ(index("bare.ini", "remove%1"), (QStringList{"true", "true"}));
    EXPECT_EQ(index("bare.ini", "checksize%1"), (QStringList{"true", "true"}));
    EXPECT_EQ(index("bare.ini", "size%1")[1], "12");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "Addon importiert");
    EXPECT_EQ(prompt.asked[0].text,
              "Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\n"
              "Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.");
    EXPECT_EQ(prompt.asked[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(prompt.asked[0].styleSheet, "QPushButton{min-width:50px; min-height: 20px}");

    // "\" reads as "/".
    QString windowsPath = makePackage(source + "full/", "full.qladdon", keysWith(), 3, 4);
    // replace() changes windowsPath itself, so the import gets a path with backslashes alone and
    // has to turn them back before it can find the files beside the package.
    ASSERT_TRUE(r->AddonImport(windowsPath.replace('/', '\\')));
    const QStringList names = index("full.ini", "name%1");
    // 1 package, 1 operator file, 3 presets and 4 textures make 9 entries: the presets are 2 to 4,
    // the textures 5 to 8.
    ASSERT_EQ(names.size(), 9);
    EXPECT_EQ(names[2], addons + "settings/pp_glow_1.ini");
    EXPECT_EQ(names[4], addons + "settings/pp_glow_3.ini");
    EXPECT_EQ(names[5], addons + "textures/2d_1.dat");
    EXPECT_EQ(names[8], addons + "textures/2d_4.dat");
    EXPECT_EQ(index("full.ini", "checksize%1"),
              (QStringList{"true", "true", "false", "false", "false", "true", "true", "true", "true"}));
    // Only the package and the operator file are marked for removal by the command. Presets and
    // textures are left to the clean-up of the next start, which can see whether another index
    // names them.
    EXPECT_EQ(index("full.ini", "remove%1"),
              (QStringList{"true", "true", "false", "false", "false", "false", "false", "false", "false"}));
    EXPECT_EQ(index("full.ini", "size%1")[8], "400");
    for (const QString& n : names) EXPECT_TRUE(QFileInfo(n).isFile()) << n.toStdString();

    // Importing the same name again overwrites, and the name stands once, at the end.
    ASSERT_TRUE(r->AddonImport(source + "bare/bare.qladdon"));
    EXPECT_EQ(r->ImportedPackages(), (QStringList{"full.qladdon", "bare.qladdon"}));
}

TEST_F(AddonRegistryTest, PackageChosenInsideTheAddonFolderKeepsItsFiles)
{
    auto r = start();
    ASSERT_TRUE(r->AddonImport(makePackage(source, "glow.qladdon", keysWith(), 3, 4)));
    // The listing holds sizes as well as names, so it would also show a file emptied by being
    // copied onto itself.
    const QStringList before = listing(home.path());
    prompt.asked.clear();
    // Its own copy deleted first, or its presets and textures left out of the index, would lose them.
    EXPECT_FALSE(r->AddonImport(addons + "glow.qladdon"));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "glow.qladdon\r\n\r\nDieses Addon ist bereits installiert. Es wurde nichts verändert.");
    EXPECT_EQ(listing(home.path()), before);
    // The next start is checked too: an index rewritten without the presets and textures would
    // make them orphans, and the clean-up would delete them now.
    r = start();
    EXPECT_TRUE(r->AddonIsValid(0));
    EXPECT_EQ(listing(home.path()), before);

    // A package beside the installed operator file that names it as its own: the copy onto itself is left out.
    {
        // With the xml key empty, the operator file is looked for right beside the package, which
        // is the installed xml/glow.xml itself. Source and target are then one file. The folders
        // named "none" do not exist, so the package brings no presets or textures.
        QSettings p(addons + "xml/p.qladdon", QSettings::IniFormat);
        for (const auto& [key, value] : keysWith({{"xml", ""}, {"settings", "none"}, {"textures", "none"}}))
            p.setValue(QString("Addon/") + key, value);
    }
    EXPECT_TRUE(r->AddonImport(addons + "xml/p.qladdon"));
    // Still 12 bytes: a copy that opened its target for writing first would have emptied its own
    // source.
    EXPECT_EQ(QFileInfo(addons + "xml/glow.xml").size(), 12);
    EXPECT_EQ(index("p.ini", "size%1")[1], "12");
    r = start();
    EXPECT_TRUE(r->AddonIsValid(0));
    EXPECT_TRUE(r->AddonIsValid(1));
}

TEST_F(AddonRegistryTest, IncompatiblePackagesAreRefused)
{
    struct Case {
        const char* name;
        Keys changes;
        QString text;
    };
    const QString wrongProgram = "Dieses Addon ist nicht kompatibel zu VERSION_NAME VERSION_NORMAL";
    // In the last case 5, 53 and 0 give 55300000, above the program's 55202653, although the build
    // number is the lower one. The parts are weighed as one number, not compared one by one.
    const Case cases[] = {
        {"no family", {{"family", QVariant()}}, wrongProgram},
        {"another identification", {{"hash", 12345}}, wrongProgram},
        {"too new",
         {{"majorversion", 5}, {"minorversion", 53}, {"buildversion", 0}},
         "Dieses Addon benötigt mindestens die Programmversion V5.53.0\r\n\r\nIhre Programmversion ist V5.52.02653"},
    };
    auto r = start();
    const QStringList before = listing(home.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString package = makePackage(source, "p.qladdon", keysWith(c.changes));
        // Taken after the package is built, so it shows what the refused import itself did. The
        // listing from before the loop is compared at the end, once the source folder is gone
        // again.
        const QStringList withPackage = listing(home.path());
        prompt.asked.clear();
        EXPECT_FALSE(r->AddonImport(package));
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
        EXPECT_EQ(prompt.asked[0].title, "Warnung");
        EXPECT_EQ(prompt.asked[0].text, c.text);
        EXPECT_EQ(listing(home.path()), withPackage);
        QDir(source).removeRecursively();
    }
    EXPECT_EQ(listing(home.path()), before);
    EXPECT_TRUE(r->ImportedPackages().isEmpty());
}

// The refusal reads in the program's language, in English as in French.
TEST_F(AddonRegistryTest, RefusalsAreTranslated)
{
    struct Case {
        const char* locale;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"brelvio_en_GB", "Warning",
         "This add-on needs at least program version V5.53.0\r\n\r\nYour program version is V5.52.02653"},
        {"brelvio_fr_FR", "Avertissement",
         "Ce module complémentaire nécessite au moins la version du programme V5.53.0\r\n\r\n"
         "Votre version du programme est V5.52.02653"},
    };
    auto r = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(c.locale), QString(BRELVIO_DATA_DIR) + "/translations/"));
        // Has to be installed before the import, because the texts are looked up while the refusal
        // is being put together.
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        const QString package = makePackage(source, "p.qladdon",
                                            keysWith({{"majorversion", 5}, {"minorversion", 53}, {"buildversion", 0}}));
        prompt.asked.clear();
        EXPECT_FALSE(r->AddonImport(package));
        // Taken out right after the import, ahead of the ASSERT lines that can leave the test
        // early, so that the other tests go on seeing the German texts.
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(prompt.asked[0].text, QString::fromUtf8(c.text));
        QDir(source).removeRecursively();
    }
}

// The keys ppxml and presets must be bare names, so even "xml/glow.xml", which stays inside the
// package, is refused. The folder keys may name a folder, but not one above the package, an
// absolute one or one with a drive letter.
TEST_F(AddonRegistryTest, UnsafePackagesWriteNothing)
{
    struct Case {
        const char* name;
        Keys changes;
        bool link;
    };
    // clang-format off
    const Case cases[] = {
        {"../ in ppxml", {{"ppxml", "../../glow.xml"}}, false},
        {"a folder in ppxml", {{"ppxml", "xml/glow.xml"}}, false},
        {"../ in presets", {{"presets", "../pp_"}}, false},
        {"../ in settings", {{"settings", "../outside"}}, false},
        {"an absolute textures folder", {{"textures", "/tmp"}}, false},
        {"a drive letter", {{"xml", "C:/xml"}}, false},
        {"a link among the files", {}, true},
    };
    // clang-format on
    auto r = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(source).removeRecursively();
        // The package lies one level down in pkg/, so that "../outside" leads to a real folder
        // beside it. The refusal then has to come from the path, not from a folder that is
        // missing.
        const QString package = makePackage(source + "pkg/", "p.qladdon", keysWith(c.changes), 2, 2);
        writeFile(source + "outside/pp_x.ini", "[General]\n");
        if (c.link) {
            // The link's name has the preset prefix and the .ini ending, so the import meets it
            // when it gathers the presets.
            ASSERT_TRUE(QFile::link(source + "outside/pp_x.ini", source + "pkg/presets/pp_glow_link.ini"));
        }
        // Taken once the link is in place. The comparison after the import covers the whole home
        // folder, so a partial copy would show wherever it landed.
        const QStringList before = listing(home.path());
        prompt.asked.clear();
        EXPECT_FALSE(r->AddonImport(package));
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
        EXPECT_TRUE(prompt.asked[0].text.startsWith("Das Addon wurde nicht importiert:"))
            << prompt.asked[0].text.toStdString();
        EXPECT_EQ(listing(home.path()), before);
    }
    EXPECT_TRUE(r->ImportedPackages().isEmpty());
}

TEST_F(AddonRegistryTest, FailedCopiesAreReportedWithoutSuccess)
{
    auto r = start();
    // A missing operator file: nothing is written.
    const QString package = makePackage(source, "glow.qladdon", keysWith(), 1, 2);
    QFile::remove(source + "xml/glow.xml");
    // The operator file is already deleted at this point, so the listing describes the incomplete
    // package. The import has to notice the gap before it writes its first file.
    const QStringList before = listing(home.path());
    EXPECT_FALSE(r->AddonImport(package));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(
        prompt.asked[0].text.contains("Folgende Dateien konnten nicht kopiert werden:\r\n" + source + "xml/glow.xml"));
    EXPECT_FALSE(prompt.asked[0].text.contains("erfolgtreich"));
    EXPECT_EQ(listing(home.path()), before);

    // A copy that fails on the way (a folder stands where a texture goes): no index, no package file.
    writeFile(source + "xml/glow.xml", "<operators/>");
    // A folder cannot be overwritten by a file, so copying 2d_2.dat fails although its source is
    // fine. This time the message names the target, where the case above named the missing source.
    ASSERT_TRUE(QDir().mkpath(addons + "textures/2d_2.dat"));
    prompt.asked.clear();
    EXPECT_FALSE(r->AddonImport(package));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(prompt.asked[0].text.contains(addons + "textures/2d_2.dat"));
    EXPECT_FALSE(prompt.asked[0].text.contains("erfolgtreich"));
    // With neither index nor package file left, the next start has nothing it could take for an
    // installed add-on.
    EXPECT_FALSE(QFileInfo::exists(addons + "glow.ini"));
    EXPECT_FALSE(QFileInfo::exists(addons + "glow.qladdon"));
    EXPECT_TRUE(r->ImportedPackages().isEmpty());
}

TEST_F(AddonRegistryTest, ImportCommandAsksForThePackage)
{
    auto r = start();
    // No file is queued yet, so the file dialog answers as if it were cancelled.
    r->ImportCommand("/start/here");
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].mode, IPrompt::EFileMode::eOpenFile);
    EXPECT_EQ(prompt.fileAsked[0].title, "Addon importieren");
    EXPECT_EQ(prompt.fileAsked[0].path, "/start/here");
    EXPECT_EQ(prompt.fileAsked[0].filter, "Quillon Addon (*.qladdon)");
    EXPECT_EQ(prompt.fileAsked[0].selectedFilter, "Quillon Addon (*.qladdon)");
    EXPECT_TRUE(prompt.asked.empty());  // cancelled: nothing happens

    // Queues the answer for the next file dialog; the command then runs the same import as
    // AddonImport.
    prompt.files.push_back({makePackage(source, "glow.qladdon", keysWith())});
    r->ImportCommand("/start/here");
    EXPECT_EQ(r->ImportedPackages(), QStringList{"glow.qladdon"});
}

TEST_F(AddonRegistryTest, RemovalDeletesPackageOperatorAndIndex)
{
    auto r = start();
    // With nothing installed the command stops at the message and does not open the file dialog.
    r->RemoveCommand();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Es konnten keine importierten Addons gefunden werden.");
    EXPECT_TRUE(prompt.fileAsked.empty());

    ASSERT_TRUE(r->AddonImport(makePackage(source, "glow.qladdon", keysWith(), 3, 4)));
    r = start();
    ASSERT_TRUE(r->AddonIsValid(0));
    prompt.asked.clear();
    // Only the name counts, whichever folder the file was chosen in; "Nein" keeps everything.
    prompt.files = {{"/elsewhere/glow.qladdon"}, {"C:\\x\\glow.qladdon"}};
    // The answers are button numbers, used in the order of the questions: 1 is "Nein" for the
    // first removal, 0 is "Ja" for the second.
    prompt.Script({1, 0});
    r->RemoveCommand();
    EXPECT_TRUE(QFileInfo::exists(addons + "glow.qladdon"));
    r->RemoveCommand();
    ASSERT_EQ(prompt.fileAsked.size(), 2u);
    EXPECT_EQ(prompt.fileAsked[0].path, addons);
    EXPECT_EQ(prompt.fileAsked[0].title, "Addon entfernen");
    // Three prompts for two runs: the question and no further message after "Nein", then the
    // question and the result after "Ja".
    ASSERT_EQ(prompt.asked.size(), 3u);
    EXPECT_EQ(prompt.asked[0].text, "glow.qladdon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
    EXPECT_EQ(prompt.asked[0].buttons, (QStringList{"Ja", "Nein"}));
    // The preselected button is "Nein", so confirming without a choice keeps the add-on.
    EXPECT_EQ(prompt.asked[0].defaultButton, 1);
    EXPECT_EQ(prompt.asked[2].title, "Addon entfernt");
    EXPECT_EQ(prompt.asked[2].text,
              "Das Addon wurde erfolgtreich entfernt.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\n"
              "Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.");
    for (const char* f : {"glow.qladdon", "xml/glow.xml", "glow.ini"}) EXPECT_FALSE(QFileInfo::exists(addons + f)) << f;
    EXPECT_TRUE(QFileInfo::exists(addons + "settings/pp_glow_1.ini"));  // until the next start
    EXPECT_EQ(r->RemovedPackages(), QStringList{"glow.qladdon"});
    // The presets and textures are named by no index any more, so this start deletes them along
    // with the emptied folders.
    r = start();
    EXPECT_FALSE(QFileInfo::exists(addons));
}

TEST_F(AddonRegistryTest, RemovalKeepsAnOperatorFileAnotherPackageNames)
{
    auto r = start();
    ASSERT_TRUE(r->AddonImport(makePackage(source + "a/", "a.qladdon", keysWith())));
    // Brings an operator file of the same name, so a.ini and b.ini both name xml/glow.xml, and a's
    // entry for it is marked for removal like b's.
    ASSERT_TRUE(r->AddonImport(makePackage(source + "b/", "b.qladdon", keysWith({{"name", "B"}}))));
    r = start();
    prompt.files = {{addons + "a.qladdon"}};
    prompt.Script({0});
    r->RemoveCommand();
    EXPECT_EQ(prompt.asked.back().title, "Addon entfernt");
    EXPECT_FALSE(QFileInfo::exists(addons + "a.qladdon"));
    EXPECT_FALSE(QFileInfo::exists(addons + "a.ini"));
    EXPECT_TRUE(QFileInfo::exists(addons + "xml/glow.xml"));
    r = start();
    // Package b has moved up to slot 0. It is valid only if its operator file still has the
    // recorded size, which shows that the removal of a left the shared file alone.
    EXPECT_TRUE(r->AddonIsValid(0));
    EXPECT_EQ(r->Slot(0).m_sName, "B");
}

TEST_F(AddonRegistryTest, RemovalWithoutUsableIndexSaysNothingWasRemoved)
{
    installDirectly("a.qladdon", keysWith());
    // Writes a package file and no index, so nothing records which files belong to b.
    makePackage(addons, "b.qladdon", keysWith());
    auto r = start();
    prompt.files = {{addons + "b.qladdon"}};
    prompt.Script({0});
    r->RemoveCommand();
    // The confirmation is still asked; the second prompt is the warning that replaces the success
    // message.
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].icon, IPrompt::EIcon::eWarning);
    EXPECT_TRUE(prompt.asked[1].text.contains("Es wurde nichts entfernt."));
    EXPECT_TRUE(QFileInfo::exists(addons + "b.qladdon"));
    EXPECT_TRUE(r->RemovedPackages().isEmpty());
}

TEST_F(AddonRegistryTest, RemovalNeverDeletesOutsideTheAddonFolder)
{
    installDirectly("a.qladdon", keysWith());
    // Started while the index is still in order. The entries changed below are on disk only, so
    // the removal has to read the index again and check its paths at that moment.
    auto r = start();
    writeFile(home.path() + "/victim.txt", "keep");
    // Three ways out: a path elsewhere, a path that begins with "Addons/" but climbs out of it,
    // and a path below "Addons/" in a folder deeper than those the import fills.
    for (const QString& outside :
         {home.path() + "/victim.txt", addons + "../victim.txt", addons + "xml/deeper/x.xml"}) {
        SCOPED_TRACE(outside.toStdString());
        {
            QSettings index(addons + "a.ini", QSettings::IniFormat);
            // Entry 0 stays the package file itself, also marked for removal. The refusal must
            // cover the whole index: skipping the foreign entry and deleting a.qladdon would
            // change the listing.
            index.setValue("Amount", 2);
            index.setValue("name1", outside);
            index.setValue("remove1", true);
        }
        const QStringList before = listing(home.path());
        prompt.asked.clear();
        prompt.files = {{addons + "a.qladdon"}};
        prompt.Script({0});
        r->RemoveCommand();
        ASSERT_EQ(prompt.asked.size(), 2u);
        EXPECT_EQ(prompt.asked[1].icon, IPrompt::EIcon::eWarning);
        EXPECT_TRUE(prompt.asked[1].text.contains("Es wurde nichts entfernt."));
        EXPECT_EQ(listing(home.path()), before);
    }
    EXPECT_TRUE(r->RemovedPackages().isEmpty());
}

TEST_F(AddonRegistryTest, InformationShowsSlotsAndThisRunsChanges)
{
    auto r = start();
    EXPECT_EQ(r->InformationText(), "Es konnten keine importierten Addons gefunden werden.");

    installDirectly("a.qladdon", keysWith({{"name", "Active"}}));
    // 5, 52 and 9999 give 55209999, above 55202653, so this one is listed as deactivated.
    installDirectly("b.qladdon", keysWith({{"name", "New"}, {"buildversion", 9999}}));
    r = start();
    // Imported after the start, so it has no line among the slots and appears under the restart
    // heading.
    ASSERT_TRUE(r->AddonImport(makePackage(source, "glow.qladdon", keysWith())));
    prompt.files = {{addons + "glow.qladdon"}};
    prompt.Script({0});
    // Removing the package again does not cancel the import: the text lists this run's changes,
    // and the same file stands there once as activated and once as deactivated.
    r->RemoveCommand();
    const QString t = r->InformationText();
    EXPECT_EQ(t,
              "<font color=\"#5fbf5f\">Addon -> Active -  aktiv</font><br/><br/>"
              "<font color=\"#bf5f5f\">Addon -> New -  deaktiviert - erfordert VERSION_NAME VERSION_NORMAL "
              "V5.52.02653</font><br/><br/>"
              "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
              "<font color=\"#5fbf5f\">glow.qladdon - Aktivierung</font><br/><br/>"
              "<font color=\"#bf5f5f\">glow.qladdon - Deaktivierung</font><br/><br/>");
    prompt.asked.clear();
    r->InfoCommand();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "Addon Information");
    EXPECT_EQ(prompt.asked[0].text, t);
}

TEST_F(AddonRegistryTest, TextureFamiliesAndOverrides)
{
    auto r = start();
    // The package installs 2d_1.dat although its textures_2d flag is off. The families come from
    // the flags, the overrides from the installed files.
    ASSERT_TRUE(r->AddonImport(
        makePackage(source + "a/", "a.qladdon", keysWith({{"textures_2d", false}, {"textures_nat", true}}), 0, 1)));
    ASSERT_TRUE(r->AddonImport(makePackage(source + "b/", "b.qladdon",
                                           keysWith({{"textures_cd0", true}, {"textures_3d", true}, {"family", 0}}))));
    installDirectly("c.qladdon", keysWith({{"textures_an", true}, {"buildversion", 9999}}));  // incompatible
    r = start();
    // The order is that of the families, not of the slots: "2d_" comes from b and still stands
    // before the "nat_" of a. The textures_3d flag of b adds no entry, and c, being rejected, adds
    // none for its textures_an.
    EXPECT_EQ(r->TextureFamilies(), (QStringList{"2d_", "nat_", "cd0_"}));
    EXPECT_EQ(r->TextureOverride("2d_1.dat"), addons + "textures/2d_1.dat");
    EXPECT_TRUE(r->TextureOverride("2d_9.dat").isEmpty());
    // This path leads to a file that exists. It is still refused, since a plain file name is
    // expected.
    EXPECT_TRUE(r->TextureOverride("../textures/2d_1.dat").isEmpty());
}

// ---------------------------------------------------------------------------------------------
// An upgrade killed at any moment. The child process (the disabled case below, started through this program)
// imports version 1 of an add-on over the installed version 0 and dies at its n-th rename (every staged copy
// ends in one, and so does every switch) or at a random moment; the next start must then show exactly one of
// the two versions, complete, and nothing of the interrupted installation.

constexpr const char* kProbeSettings = "BRELVIO_PROBE_ADDON_SETTINGS";
// The parent hands the child its input through the environment.
constexpr const char* kProbePackage = "BRELVIO_PROBE_ADDON_PACKAGE";
// The number of the rename at which the child dies; 0 leaves the countdown off, as in the runs
// killed by time.
constexpr const char* kProbeKillAt = "BRELVIO_PROBE_ADDON_KILL_AT";

// Version v of the add-on in folder: its name, operator file, presets and textures all differ between the two
// versions, and version 1 has one preset less and one texture more.
QString makeVersion(const QString& folder, int v)
{
    // The package has no version keys, which the registry accepts, as the compatibility test
    // shows. Both versions use the same file name, so the import of one replaces the other.
    QDir().mkpath(folder);
    const QString path = folder + "glow.qladdon";
    {
        QSettings s(path, QSettings::IniFormat);
        s.beginGroup("Addon");
        s.setValue("name", QString("Glow %1").arg(v));
        s.setValue("family", 0);
        s.setValue("hash", Platform::kAddonIdentification);
        s.setValue("ppxml", "glow.xml");
        s.setValue("xml", "xml");
        s.setValue("settings", "presets");
        s.setValue("textures", "tex");
        s.setValue("presets", "pp_glow_");
    }
    // Version 1 is padded with 40 spaces, so the operator files differ in size as well as in text.
    writeFile(folder + "xml/glow.xml", QByteArray("<operators version=\"") + QByteArray::number(v) + "\"/>" +
                                           QByteArray(40 * v, ' '));
    // 3 - v presets: three in version 0, two in version 1. An upgrade therefore has to make
    // pp_glow_3.ini disappear, not just write over files.
    for (int i = 1; i <= 3 - v; ++i)
        writeFile(folder + QString("presets/pp_glow_%1.ini").arg(i), QString("[General]\nv=%1%2\n").arg(v).arg(i).toUtf8());
    // 2 + v textures, with other sizes and fill bytes in each version: 2d_1.dat has 100 bytes of
    // value 1 in version 0 and 150 bytes of value 11 in version 1. A mixture of the versions shows
    // in any single file.
    for (int i = 1; i <= 2 + v; ++i)
        writeFile(folder + QString("tex/2d_%1.dat").arg(i), QByteArray(100 * i + 50 * v, char(i + 10 * v)));
    return path;
}

// What "Addons/" holds with version v installed, relative path -> contents (the index left out).
std::map<QString, QByteArray> installedFiles(const QString& source)
{
    // Maps the package layout to the installed one: presets/ becomes settings/ and tex/ becomes
    // textures/. A file that cannot be opened is left out, and shows as a difference in the
    // comparison later.
    std::map<QString, QByteArray> files;
    const auto add = [&](const QString& from, const QString& to) {
        QFile f(from);
        if (f.open(QIODevice::ReadOnly)) files[to] = f.readAll();
    };
    add(source + "glow.qladdon", "glow.qladdon");
    add(source + "xml/glow.xml", "xml/glow.xml");
    for (const QFileInfo& f : QDir(source + "presets").entryInfoList(QDir::Files)) add(f.filePath(), "settings/" + f.fileName());
    for (const QFileInfo& f : QDir(source + "tex").entryInfoList(QDir::Files)) add(f.filePath(), "textures/" + f.fileName());
    return files;
}

std::map<QString, QByteArray> filesBelow(const QString& root)
{
    std::map<QString, QByteArray> files;
    // Takes in hidden and system files, so that anything an interrupted upgrade left below
    // "Addons/" appears as an extra entry.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        files[QDir(root).relativeFilePath(f.fileName())] = f.readAll();
    }
    return files;
}

// The DISABLED_ prefix keeps this out of ordinary runs; the parent asks for it by its full name.
// Run without the three variables, it stops at the assertion.
TEST(AddonRegistryProbe, DISABLED_ChildUpgradesTheAddon)
{
    const char* settings = std::getenv(kProbeSettings);
    const char* package = std::getenv(kProbePackage);
    const char* killAt = std::getenv(kProbeKillAt);
    ASSERT_TRUE(settings && package && killAt);
    CAddonRegistry r(QString::fromLocal8Bit(settings));
    // Armed after the registry is constructed, so the count begins with the import. If the import
    // needs fewer renames than the count, the child survives and exits normally, which is how the
    // parent learns that it has tried them all.
    TestSupport::KillAtRename(std::atoi(killAt));
    EXPECT_TRUE(r.AddonImport(QString::fromLocal8Bit(package)));
    TestSupport::KillAtRename(0);
}

TEST_F(AddonRegistryTest, UpgradeKilledAtAnyMomentLeavesTheOldOrTheNewAddon)
{
    namespace fs = std::filesystem;
    std::map<QString, QByteArray> version[2];
    // Builds both packages under v0/ and v1/ and keeps the contents each must have once installed,
    // for the comparison in startedVersion.
    for (int v = 0; v < 2; ++v) version[v] = installedFiles(QFileInfo(makeVersion(source + QString("v%1/").arg(v), v)).path() + "/");
    {
        // The block ends the registry before the folder is copied.
        auto r = start();
        ASSERT_TRUE(r->AddonImport(source + "v0/glow.qladdon"));
    }
    const fs::path installed = fs::path(home.path().toStdString()) / "installed";
    // The copy of the installed version 0 is what run() puts back each time, so every kill strikes
    // the same starting state and nothing from an earlier run is carried over.
    fs::copy(settings.toStdString(), installed, fs::copy_options::recursive);

    // One run: the child starts on the installed version 0 and dies at the given rename, or is killed after the
    // given microseconds; returns how it ended (the wait status).
    const auto run = [&](int killAtRename, int killAfterMicroseconds) {
        fs::remove_all(settings.toStdString());
        fs::copy(installed, settings.toStdString(), fs::copy_options::recursive);
        const std::string settingsPath = settings.toStdString();
        const std::string package = (source + "v1/glow.qladdon").toStdString();
        return TestSupport::RunProbeChild(
            {{kProbeSettings, settingsPath}, {kProbePackage, package}, {kProbeKillAt, std::to_string(killAtRename)}},
            "AddonRegistryProbe.DISABLED_ChildUpgradesTheAddon", killAfterMicroseconds);
    };
    // Starts as the program does and tells which version it finds complete: 0, 1, or -1 for neither.
    const auto startedVersion = [&]() {
        log.clear();
        const auto r = start();
        // Start-up has to finish or undo the interrupted upgrade and remove its staging folder,
        // whichever version wins.
        EXPECT_FALSE(QFileInfo::exists(settings + "Addons.staging")) << log.join("\n").toStdString();
        const int v = r->Slot(0).m_sName == "Glow 0" ? 0 : r->Slot(0).m_sName == "Glow 1" ? 1 : -1;
        if (v < 0 || !r->AddonIsValid(0) || r->SlotsInUse() != 1) return -1;
        std::map<QString, QByteArray> found = filesBelow(addons);
        // The index is left out of the expected files, so it is taken out here; a count other than
        // 1 means it was missing. The rest must match in names and bytes, so a leftover or mixed
        // file gives -1.
        if (found.erase("glow.ini") != 1 || found != version[v]) return -1;
        QStringList expected;
        for (const auto& [file, contents] : version[v]) expected << addons + file;
        // The index is checked on its own: it must name exactly the installed files. A stale entry
        // for pp_glow_3.ini in version 1 would give -1 here. Both lists are sorted because the
        // index has its own order.
        QStringList names = index("glow.ini", "name%1");
        names.sort();
        expected.sort();
        return names == expected ? v : -1;
    };

    int seen[2] = {0, 0};
    int renames = 0;
    const auto begin = std::chrono::steady_clock::now();
    // Moves the death on by one rename per run, so each rename of the upgrade is the fatal one
    // once. The loop ends with the first child that exits by itself: with 17 renames that is run
    // 18, and renames becomes 17.
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at rename " + std::to_string(n));
        ASSERT_LT(n, 100) << "the upgrade never finished";
        const int status = run(n, -1);
        const int v = startedVersion();
        // Checked before the child's status, since a complete old or new add-on is required after
        // any ending.
        ASSERT_GE(v, 0) << log.join("\n").toStdString();
        ++seen[v];
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(v, 1);  // the upgrade ran to its end before the countdown did
            renames = n - 1;
            break;
        }
        // A child that neither finished nor was killed by SIGKILL ended in some other way, such as
        // a crash, and that fails the test.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    const auto whole = std::chrono::steady_clock::now() - begin;
    // The mean time of one run of the loop above, which ran renames + 1 times. It scales the
    // random delays below to the speed of the machine.
    const int perRun = int(std::chrono::duration_cast<std::chrono::microseconds>(whole).count() / (renames + 1));
    std::mt19937 rng(20261229);
    for (int k = 0; k < 8; ++k) {
        // The lower bound of 1 keeps the modulo from dividing by zero.
        const int after = int(rng() % unsigned(std::max(perRun, 1)));
        SCOPED_TRACE("killed after " + std::to_string(after) + " us");
        // The status is not looked at: the child may finish before the kill reaches it, and both
        // versions are valid results.
        run(0, after);
        const int v = startedVersion();
        ASSERT_GE(v, 0) << log.join("\n").toStdString();
        ++seen[v];
    }
    // Every file was staged and switched by a rename of its own: 7 copies, the index, the journal, 8 switches.
    EXPECT_GE(renames, 15);
    // Both outcomes have to occur. Without a run that kept version 0, the kills would have come
    // too late to test the old state.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

// A damaged index neither stalls nor hangs a start: a count of 2,147,483,647 costs only the entries the file
// holds, and an entry or an index that is a FIFO, a link to a device or a socket is refused with a log line
// while everything else loads.
TEST_F(AddonRegistryTest, DamagedIndexesAndOddFilesDoNotHoldUpTheStart)
{
    auto r = start();
    ASSERT_TRUE(r->AddonImport(makePackage(source + "a/", "a.qladdon", keysWith({{"name", "A"}}), 2, 2)));
    ASSERT_TRUE(r->AddonImport(makePackage(source + "b/", "b.qladdon", keysWith({{"name", "B"}}), 1, 1)));
    ASSERT_TRUE(r->AddonImport(makePackage(source + "c/", "c.qladdon", keysWith({{"name", "C"}}))));
    writeFile(addons + "settings/stray.ini", "x");  // a candidate no index names keeps the clean-up looking
    // Opening a FIFO for reading waits for a writer, and the link in the next line leads to a
    // device whose data has no end. The registry has to look at the file type before it opens an
    // entry.
    ASSERT_EQ(::mkfifo((addons + "fifo").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", addons + "zero"));
    const QString socketPath = addons + "sock";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and the copy leaves out the last byte, so the path stays
    // terminated.
    std::strncpy(address.sun_path, socketPath.toLocal8Bit().constData(), sizeof(address.sun_path) - 1);
    // bind() is what creates the socket file. The descriptor stays open until the start has been
    // timed.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    {
        // a: a huge count, and the odd files after its six entries, each checked: the first two with the
        // size 0 that they read as, so that the check goes on to the next, the last with a real file's size.
        QSettings index(addons + "a.ini", QSettings::IniFormat);
        index.setValue("Amount", 2147483647);
        // Entries 0 to 5 are taken: the package, the operator file, two presets and two textures.
        int j = 6;
        for (const QString& odd : {addons + "fifo", addons + "zero", socketPath}) {
            index.setValue(QString("name%1").arg(j), odd);
            index.setValue(QString("size%1").arg(j), odd == socketPath ? 5 : 0);
            index.setValue(QString("checksize%1").arg(j), true);
            ++j;
        }
        // b: only the huge count.
        QSettings(addons + "b.ini", QSettings::IniFormat).setValue("Amount", 2147483647);
    }
    // c: its index is a FIFO.
    ASSERT_TRUE(QFile::remove(addons + "c.ini"));
    ASSERT_EQ(::mkfifo((addons + "c.ini").toLocal8Bit().constData(), 0600), 0);

    log.clear();
    const auto begin = std::chrono::steady_clock::now();
    r = start();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
    ::close(sock);
    const QString all = log.join("\n");
    EXPECT_EQ(r->Slot(0).m_iStatus, 2) << all.toStdString();  // the socket does not have the recorded size
    for (const QString& odd : {addons + "fifo", addons + "zero", socketPath})
        EXPECT_TRUE(log.contains(" Addon File " + odd + " -> not a regular file")) << all.toStdString();
    EXPECT_TRUE(log.contains(" Addon File " + socketPath + " -> wrong size: 5/0")) << all.toStdString();
    // Its four entries are the package, the operator file, one preset and one texture. The wrong
    // Amount alone does not make the add-on invalid.
    EXPECT_TRUE(r->AddonIsValid(1)) << all.toStdString();  // b's entries are all there and right
    EXPECT_EQ(r->Slot(1).m_sName, "B");
    EXPECT_TRUE(log.contains(" Addon index " + addons + "b.ini -> Amount 2147483647, 4 entries present"))
        << all.toStdString();
    EXPECT_FALSE(r->InUse(2));  // c has no usable index
    EXPECT_TRUE(log.contains(" Addon index " + addons + "c.ini -> refused: not a regular file")) << all.toStdString();
    // The clean-up read a's and b's entries: their presets and textures stay, the stray file goes.
    EXPECT_TRUE(QFileInfo::exists(addons + "settings/pp_glow_2.ini"));
    EXPECT_TRUE(QFileInfo::exists(addons + "textures/2d_2.dat"));
    EXPECT_FALSE(QFileInfo::exists(addons + "settings/stray.ini"));

    // The removal reads the same bounded entries.
    prompt.asked.clear();
    prompt.files = {{addons + "b.qladdon"}};
    prompt.Script({0});
    // Timed on its own, because the removal reads b.ini again, which still claims 2147483647
    // entries.
    const auto removal = std::chrono::steady_clock::now();
    r->RemoveCommand();
    EXPECT_LT(std::chrono::steady_clock::now() - removal, std::chrono::seconds(5));
    EXPECT_EQ(prompt.asked.back().title, "Addon entfernt");
    EXPECT_FALSE(QFileInfo::exists(addons + "b.qladdon"));
}

}  // namespace
