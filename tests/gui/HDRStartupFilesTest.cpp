// The per-user files of start-up: the family version file keeps foreign keys, the browser page
// of the first two starts, the installer's language switches and which addresses go to a browser.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "HDRStartupFiles.h"
#include "TestSupport.h"

namespace {

QString pathOf(const TestSupport::TempDir& dir) { return QString::fromStdString(dir.path().string()); }

}  // namespace

TEST(HDRStartupFiles, VersionFileIsRewrittenAndKeepsOtherKeys)
{
    TestSupport::TempDir home;
    const QString file = pathOf(home) + "/Quillon Series/Brelvio 5.ini";
    QDir().mkpath(pathOf(home) + "/Quillon Series");
    {
        QSettings earlier(file, QSettings::IniFormat);
        earlier.setValue("Version_Build", 1);
        earlier.setValue("Selected", "kept");
    }
    HDRStartupFiles::WriteVersionIni(pathOf(home), "/opt/brelvio/bin/brelvio");
    HDRStartupFiles::WriteVersionIni(pathOf(home), "/opt/brelvio/bin/brelvio");
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value("Path").toString(), QStringLiteral("/opt/brelvio/bin"));
    EXPECT_EQ(ini.value("Application").toString(), QStringLiteral("/opt/brelvio/bin/brelvio"));
    EXPECT_EQ(ini.value("Version_Build").toInt(), 2653);
    EXPECT_EQ(ini.value("Selected").toString(), QStringLiteral("kept"));
}

TEST(HDRStartupFiles, BrowserPageOpensAtTheFirstTwoStartsOnlyAndOnlyForWebAddresses)
{
    struct Case {
        const char* name;
        const char* page;
        QList<bool> opens;  // per start
    };
    const Case cases[] = {
        {"web page", "https://example.org/welcome", {true, true, false, false}},
        {"no page", "", {false, false}},
        {"not a web address", "file:///etc/passwd", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir data;
        TestSupport::TempDir user;
        QDir().mkpath(pathOf(data) + "/settings");
        QSettings(pathOf(data) + "/settings/link_hdr.ini", QSettings::IniFormat).setValue("openbrowserpage", c.page);
        for (int start = 0; start < c.opens.size(); ++start) {
            const QUrl url = HDRStartupFiles::BrowserPageToOpen(pathOf(data), pathOf(user) + "/");
            EXPECT_EQ(!url.isEmpty(), c.opens[start]) << "start " << start + 1;
        }
        const QVariant loaded = QSettings(pathOf(user) + "/oem.ini", QSettings::IniFormat).value("loaded");
        if (QString(c.page).isEmpty())
            EXPECT_FALSE(loaded.isValid());
        else
            EXPECT_EQ(loaded.toUInt(), static_cast<uint>(c.opens.size()));
    }
}

TEST(HDRStartupFiles, LanguageSwitchesAndWebAddresses)
{
    EXPECT_EQ(HDRStartupFiles::LocaleFromSwitch("-Lang_DE"), QStringLiteral("de_DE"));
    EXPECT_EQ(HDRStartupFiles::LocaleFromSwitch("-Lang_EN"), QStringLiteral("en_GB"));
    EXPECT_EQ(HDRStartupFiles::LocaleFromSwitch("-Lang_FR"), QStringLiteral("fr_FR"));
    EXPECT_TRUE(HDRStartupFiles::LocaleFromSwitch("-lang_fr").isEmpty());
    EXPECT_TRUE(HDRStartupFiles::LocaleFromSwitch("").isEmpty());

    EXPECT_TRUE(HDRStartupFiles::IsWebAddress(QUrl("http://example.org/a")));
    EXPECT_TRUE(HDRStartupFiles::IsWebAddress(QUrl("HTTPS://example.org")));
    EXPECT_FALSE(HDRStartupFiles::IsWebAddress(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(HDRStartupFiles::IsWebAddress(QUrl("file:///home/user/x.pdf")));
    EXPECT_FALSE(HDRStartupFiles::IsWebAddress(QUrl("http://")));
    EXPECT_FALSE(HDRStartupFiles::OpenWebAddress(QUrl("smb://server/share")));
}

// The program moves into its own folder before it reads its files: a bracket named relative to
// the shell's folder must still be found, and switches must reach the interpreter unchanged.
TEST(HDRStartupFiles, FilesNamedRelativeToTheLaunchFolderBecomeAbsolute)
{
    TestSupport::TempDir launch;
    const QString folder = pathOf(launch);
    QDir().mkpath(folder + "/sub");
    for (const char* name : {"/a.jpg", "/sub/b.jpg"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList words = {"a.jpg", "sub/../sub/b.jpg", "missing.jpg", "-p", folder + "/a.jpg", "sub"};
    const QStringList result = HDRStartupFiles::AbsoluteFileArguments(words, QDir(folder));
    const QStringList expected = {folder + "/a.jpg", folder + "/sub/b.jpg", "missing.jpg", "-p", folder + "/a.jpg",
                                  folder + "/sub"};
    EXPECT_EQ(result, expected);
}
