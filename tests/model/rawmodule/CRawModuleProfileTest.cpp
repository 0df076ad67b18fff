// Camera profile files in a temporary home folder: what a profile file holds, the check value
// bound to its file name, the header checks in their order, values held back for a small series,
// damaged values, and the names and links that are never read or written.
#include <filesystem>
#include <fstream>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CIniStore.h"
#include "CRawModuleProfile.h"
#include "CRawModuleValueContainer.h"
#include "TestSupport.h"

namespace {

using V = SRawModuleData;
namespace fs = std::filesystem;

// Points HOME at a temporary folder, so profiles are stored and listed there and not in the user's
// own folder. HOME belongs to the whole process, so the destructor puts the old value back.
class RawModuleProfile : public ::testing::Test {
protected:
    RawModuleProfile()
    {
        m_oldHome = qgetenv("HOME");
        // Members are initialised before this body runs, so the session is built under the old
        // HOME; it gets m_settings as a folder of its own.
        qputenv("HOME", QByteArray::fromStdString(m_home.path().string()));
    }
    ~RawModuleProfile() override { qputenv("HOME", m_oldHome); }

    // A series whose full-size picture has the given smaller side, its activity computed.
    void SetSmallerSide(unsigned side)
    {
        auto* series = new CExposureSeries(false);
        series->m_uiWidth = side;
        // Twice the width, so the width is the smaller side: 40 gives 40 x 80.
        series->m_uiHeight = side * 2;
        m_session.TakeSeries(series);
        // Must follow TakeSeries, since which values are active depends on the size of the
        // session's series.
        m_container.SetValuesActive();
    }
    // Spelled out here apart from GetDirName, so a change of the real location shows. Nothing is
    // created, which leaves it to Store to make the folder.
    fs::path Folder() const { return m_home.path() / "Quillon Series" / "Camera Profiles"; }
    QString Path(const std::string& name) const { return QString::fromStdString((Folder() / name).string()); }
    // Writes raw text past Store, for headers and values that Store would not produce. An existing
    // file is replaced.
    void WriteFile(const std::string& name, const std::string& text)
    {
        fs::create_directories(Folder());
        std::ofstream(Folder() / name) << text;
    }
    // A profile of name with the tables' defaults and two changed values.
    CRawModuleProfile Profile(const QString& name) const
    {
        CRawModuleProfile p;
        p.m_strFileName = name;
        p.m_ProfileData = m_defaults;
        p.m_ProfileData.m_strName = "Canon EOS 5D - ISO 100";
        // The hash covers the file name with its extension. The name in the header is the same for
        // every profile made here, so it need not match the file.
        p.m_ProfileData.m_strHash = CRawModuleProfile::HashFilename(name);
        p.m_ProfileData.SetValue(V::eCOLORBALANCE_CR, 0.75f);
        p.m_ProfileData.SetValue(V::ePANORAMA_MODE, true);
        return p;
    }

    // The order matters: m_settings gives m_session its path, m_container is built on m_session,
    // and m_defaults is read from m_container.
    TestSupport::TempDir m_home;
    QByteArray m_oldHome;
    TestSupport::TempDir m_settings;
    CDocumentSession m_session{QString::fromStdString(m_settings.path().string())};
    CRawModuleValueContainer m_container{m_session};
    V m_defaults = m_container.DefaultData();
};

}  // namespace

TEST_F(RawModuleProfile, StoredProfileReadsBackAndCarriesTheHashOfItsName)
{
    SetSmallerSide(4000);
    EXPECT_EQ(CRawModuleProfile::GetDirName(), QString::fromStdString(Folder().string()) + "/");
    // MD5 of the UTF-8 name followed by the salt, worked out apart from the program.
    EXPECT_EQ(CRawModuleProfile::HashFilename("Canon EOS 5D - ISO 100.prf"), "c89e64c7b4dbe64321d3d2f269987f29");
    // The é takes two bytes in UTF-8 but one in Latin-1, so a change of encoding would show here,
    // while the plain ASCII name above would hash the same.
    EXPECT_EQ(CRawModuleProfile::HashFilename("Fujifilm X-T3 - ISO 200 é.prf"), "dfd22a145104ff08e31a3dd567f8377f");

    const CRawModuleProfile stored = Profile("Canon EOS 5D - ISO 100.prf");
    TestSupport::StdoutCapture out;
    EXPECT_TRUE(stored.Store(&m_container));
    const std::string printed = out.finish();
    EXPECT_NE(printed.find("SRawModuleData::Store() -> File: " + Path("Canon EOS 5D - ISO 100.prf").toStdString()),
              std::string::npos);
    // With a smaller side of 4000 no value is held back.
    EXPECT_EQ(printed.find("Skipping"), std::string::npos);

    const QSettings file(Path("Canon EOS 5D - ISO 100.prf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("Header/iVersionMajor").toString(), "1");
    EXPECT_EQ(file.value("Header/iVersionMinor").toString(), "0");
    EXPECT_EQ(file.value("Header/strName").toString(), "Canon EOS 5D - ISO 100");
    EXPECT_EQ(file.value("Header/strHash").toString(), "c89e64c7b4dbe64321d3d2f269987f29");
    EXPECT_EQ(file.value("Param/eCOLORBALANCE_CR").toString(), "0.75");
    EXPECT_EQ(file.value("Param/ePANORAMA_MODE").toString(), "true");
    // Profile() did not set this one, so defaults are written too, not just changed values.
    EXPECT_EQ(file.value("Param/eDISTORTION_AUTOFIT").toString(), "true");
    // Four header keys and 77 values, 81 in all.
    EXPECT_EQ(QSettings(Path("Canon EOS 5D - ISO 100.prf"), QSettings::IniFormat).allKeys().size(), 4 + 77);

    CRawModuleProfile read;
    TestSupport::StdoutCapture in;
    EXPECT_TRUE(read.Load("Canon EOS 5D - ISO 100.prf", m_defaults, &m_container));
    EXPECT_NE(
        in.finish().find("SRawModuleData::Restore() -> File: " + Path("Canon EOS 5D - ISO 100.prf").toStdString()),
        std::string::npos);
    EXPECT_TRUE(read.IsSet());
    EXPECT_TRUE(read.m_ProfileData.AreSettingsEqual(stored.m_ProfileData));
    EXPECT_EQ(read.m_ProfileData.m_strName, "Canon EOS 5D - ISO 100");
    // The list holds bare file names with their extension, not paths.
    EXPECT_EQ(CRawModuleProfile::ListFileNames(), QStringList{"Canon EOS 5D - ISO 100.prf"});
}

TEST_F(RawModuleProfile, HeaderChecksRejectMovedAndIncompleteFiles)
{
    SetSmallerSide(4000);
    ASSERT_TRUE(Profile("X.prf").Store(&m_container));
    // The file keeps the hash made for X.prf, which no longer fits its new name. The message
    // quotes the stored hash, hence hashX below.
    fs::rename(Folder() / "X.prf", Folder() / "Y.prf");
    const std::string hashX = CRawModuleProfile::HashFilename("X.prf").toStdString();
    const std::string hashZ = CRawModuleProfile::HashFilename("Z.prf").toStdString();
    // Name and hash are right here, so only the missing major version can fail; it reads as 0.
    WriteFile("Z.prf", "[Header]\niVersionMinor=0\nstrName=Z\nstrHash=" + hashZ + "\n");
    // Both the name and the hash are bad, yet only the name is reported: it is checked before the
    // hash.
    WriteFile("N.prf", "[Header]\niVersionMajor=1\nstrHash=wrong\n");
    WriteFile("M.prf", "[Header]\niVersionMajor=-2\nstrName=M\nstrHash=" +
                           CRawModuleProfile::HashFilename("M.prf").toStdString() + "\n");
    struct Case {
        const char* file;
        std::string line;
    } cases[] = {
        {"Y.prf", "strHash isn't valid: " + hashX + "\n"},
        {"Z.prf", "iVersionMajor isn't valid: 0\n"},
        {"N.prf", "strName isn't valid: ___EMPTY___\n"},
        {"M.prf", "iVersionMajor isn't valid: -2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CRawModuleProfile p;
        TestSupport::StdoutCapture out;
        EXPECT_FALSE(p.Load(c.file, m_defaults, &m_container));
        const std::string printed = out.finish();
        EXPECT_NE(printed.find(c.line), std::string::npos) << printed;
        // First and last occurrence at the same place means the message was printed exactly once.
        EXPECT_EQ(printed.find("isn't valid"), printed.rfind("isn't valid"));  // the first failure only
    }
}

TEST_F(RawModuleProfile, ValuesTooLargeForTheSeriesAreNeitherWrittenNorRead)
{
    SetSmallerSide(40);
    CRawModuleProfile p = Profile("Small.prf");
    // Set on purpose, so that the key is missing from the file because of the series' size and not
    // because the value was never changed.
    p.m_ProfileData.SetValue(V::eDENOISE_BANDING, 0.6f);
    TestSupport::StdoutCapture out;
    ASSERT_TRUE(p.Store(&m_container));
    const std::string stored = out.finish();
    EXPECT_NE(stored.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eDENOISE_BANDING'.\n"),
              std::string::npos);
    EXPECT_FALSE(QSettings(Path("Small.prf"), QSettings::IniFormat).contains("Param/eDENOISE_BANDING"));
    // 69 keys against 81 for the large series, so 12 values are held back.
    EXPECT_EQ(QSettings(Path("Small.prf"), QSettings::IniFormat).allKeys().size(), 4 + 63 + 2);

    // A key left by a write for a larger series is not taken either.
    {
        // The inner scope ends this object before Load, and its destructor writes the key to the
        // file.
        QSettings file(Path("Small.prf"), QSettings::IniFormat);
        file.setValue("Param/eDENOISE_BANDING", 0.9);
    }
    CRawModuleProfile read;
    TestSupport::StdoutCapture in;
    EXPECT_TRUE(read.Load("Small.prf", m_defaults, &m_container));
    EXPECT_NE(in.finish().find("  SRawModuleData::ReadFromSettings() -> Skipping unused value 'eDENOISE_BANDING' -> "
                               "Using default.\n"),
              std::string::npos);
    EXPECT_EQ(read.m_ProfileData.GetValue(V::eDENOISE_BANDING), m_defaults.GetValue(V::eDENOISE_BANDING));
    // Skipping one value does not stop the others from being read.
    EXPECT_EQ(read.m_ProfileData.GetValue(V::eCOLORBALANCE_CR), 0.75f);

    // Without a container the values are left alone: the header alone is written, the values stay cleared.
    CRawModuleProfile bare = Profile("Bare.prf");
    ASSERT_TRUE(bare.Store(nullptr));
    EXPECT_EQ(QSettings(Path("Bare.prf"), QSettings::IniFormat).allKeys().size(), 4);
    CRawModuleProfile bareRead;
    EXPECT_TRUE(bareRead.Load("Bare.prf", m_defaults, nullptr));
    // The defaults passed in are not applied either: the default for this value is 0.5, as the
    // next test shows, but it stays 0.
    EXPECT_EQ(bareRead.m_ProfileData.GetValue(V::eCOLORBALANCE_CR), 0.0f);
}

// A text that is no value takes the default with the key named; it must not read as 0 (for a
// colour balance -100 %) or as on.
TEST_F(RawModuleProfile, DamagedValuesTakeTheDefaultAndOutOfRangeOnesAreClamped)
{
    SetSmallerSide(4000);
    const std::string hash = CRawModuleProfile::HashFilename("D.prf").toStdString();
    // One line for each kind of damage: abc and nan are no numbers and give the default 0.5, 1.7
    // is clamped to 1, -3 to 0, and 0.25 is kept. The temperature has no key at all and takes its
    // default.
    WriteFile("D.prf", "[Header]\niVersionMajor=1\nstrName=D\nstrHash=" + hash +
                           "\n[Param]\neCOLORBALANCE_CR=abc\neCOLORBALANCE_MG=1.7\neCOLORBALANCE_YB=-3\n"
                           "eEXPOSE_GAMMA=nan\neFX_SEPIA=0.25\neDISTORTION_AUTOFIT=maybe\nePANORAMA_MODE=1\n");
    CRawModuleProfile p;
    TestSupport::StdoutCapture out;
    EXPECT_TRUE(p.Load("D.prf", m_defaults, &m_container));
    const std::string printed = out.finish();
    struct Case {
        V::EValueFloat value;
        float expected;
    } cases[] = {
        {V::eCOLORBALANCE_CR, 0.5f}, {V::eCOLORBALANCE_MG, 1.0f},
        {V::eCOLORBALANCE_YB, 0.0f}, {V::eEXPOSE_GAMMA, 0.5f},
        {V::eFX_SEPIA, 0.25f},       {V::eWHITEBALANCE_TEMPERATURE, m_defaults.GetValue(V::eWHITEBALANCE_TEMPERATURE)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(V::GetValueName(c.value).toStdString());
        EXPECT_EQ(p.m_ProfileData.GetValue(c.value), c.expected);
    }
    EXPECT_TRUE(p.m_ProfileData.GetValue(V::eDISTORTION_AUTOFIT));  // the default, not the text
    // Store writes "true", but "1" is read as on as well.
    EXPECT_TRUE(p.m_ProfileData.GetValue(V::ePANORAMA_MODE));
    for (const char* key : {"'Param/eCOLORBALANCE_CR'", "'Param/eEXPOSE_GAMMA'", "'Param/eDISTORTION_AUTOFIT'"})
        EXPECT_NE(printed.find(key), std::string::npos) << key;
    // Clamping is silent: 1.7 was a readable number, so its key is not named.
    EXPECT_EQ(printed.find("'Param/eCOLORBALANCE_MG'"), std::string::npos);
}

TEST_F(RawModuleProfile, WritesStayInsideTheFolderAndReportFailure)
{
    SetSmallerSide(4000);
    // In turn: no name, the placeholder for an unset name, a path out of the folder, a path into a
    // subfolder, a missing extension, and an extension with nothing before it.
    for (const char* name : {"", "___EMPTY___", "../Escape.prf", "sub/Inner.prf", "NoExtension", ".prf"}) {
        SCOPED_TRACE(name);
        CRawModuleProfile p = Profile(name);
        EXPECT_FALSE(p.Store(&m_container));
        EXPECT_FALSE(CRawModuleProfile().Load(name, m_defaults, &m_container));
    }
    EXPECT_FALSE(fs::exists(Folder() / ".." / "Escape.prf"));
    // The names are refused before the folder is created, so a failed Store leaves nothing behind.
    EXPECT_FALSE(fs::exists(Folder()));

    // A ".prf" that is a link is neither written through nor read nor listed.
    const fs::path outside = m_home.path() / "outside.txt";
    std::ofstream(outside) << "keep";
    fs::create_directories(Folder());
    // The target exists and is writable, so a refusal comes from the link itself and not from a
    // failing open.
    fs::create_symlink(outside, Folder() / "Link.prf");
    EXPECT_FALSE(Profile("Link.prf").Store(&m_container));
    EXPECT_FALSE(CRawModuleProfile().Load("Link.prf", m_defaults, &m_container));
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
    // The link is the only entry, so an empty list shows that links are left out.
    EXPECT_TRUE(CRawModuleProfile::ListFileNames().isEmpty());

    // A file that cannot be written is reported: here the folder's place is taken by a file.
    fs::remove(Folder() / "Link.prf");
    // This removes only an empty folder, so the link has to go first.
    fs::remove(Folder());
    // A file in the folder's place makes the write fail even for root, whom missing write
    // permission would not stop.
    std::ofstream(Folder()) << "not a folder";
    EXPECT_FALSE(Profile("Canon.prf").Store(&m_container));
}
