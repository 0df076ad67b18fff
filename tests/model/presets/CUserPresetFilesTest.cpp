// Own preset files: the next free number, a copy that carries the unsaved edits under the given
// name without touching the source file or its time stamp, an import that copies a file byte for
// byte and never overwrites one, and deletion that reaches only own preset files of the folder
// whatever the path says.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "BrelvioTestPaths.h"
#include "CPostProcessing.h"
#include "CUserPresetFiles.h"
#include "TestSupport.h"

namespace {

// Creates an empty file, which is enough wherever only the name matters; an existing file would be
// emptied.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Ends in a slash because the tests, and the paths they expect back, join folder and file name
// directly.
QString folderOf(const TestSupport::TempDir& dir) { return QString::fromStdString(dir.path().string()) + "/"; }

}  // namespace

// The next number is one above the highest numeric value, not above the last name in the sorted
// list. 1000000 beats 200000 although it sorts before it, and a name without digits is passed
// over. Gaps stay open: after 3 and 7 comes 8, not 4.
TEST(UserPresetFiles, NewPathFollowsTheHighestNumberAndIsFree)
{
    struct Case {
        const char* name;
        QStringList files;
        QStringList folders;
        const char* next;
    };
    const Case cases[] = {
        {"no own preset", {}, {}, "pp_vu_000000.ini"},
        {"after the first", {"pp_vu_000000.ini"}, {}, "pp_vu_000001.ini"},
        {"gaps are not reused", {"pp_vu_000003.ini", "pp_vu_000007.ini"}, {}, "pp_vu_000008.ini"},
        {"a name without a number sorts last", {"pp_vu_000001.ini", "pp_vu_x.ini"}, {}, "pp_vu_000002.ini"},
        {"seven digits sort before six", {"pp_vu_1000000.ini", "pp_vu_200000.ini"}, {}, "pp_vu_1000001.ini"},
        {"capitals count", {"PP_VU_000004.INI"}, {}, "pp_vu_000005.ini"},
        {"a taken name is passed over", {"pp_vu_000001.ini"}, {"pp_vu_000002.ini"}, "pp_vu_000003.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const QString folder = folderOf(dir);
        for (const QString& f : c.files) touch(folder + f);
        // A folder bearing a preset's name does not count as a preset, but it occupies the name.
        // With file 1 and folder 2, the number 2 is found taken and 3 is used.
        for (const QString& f : c.folders) QDir().mkpath(folder + f);
        EXPECT_EQ(CUserPresetFiles(folder).NewPresetFilePath(), folder + c.next);
    }
}

// Copy has to take its content from the preset in memory, give only the copy a new name, category
// and stamp, and leave the source object and its file alone. Each part is checked separately, the
// copy by loading it into a fresh object so that the values come from disk.
TEST(UserPresetFiles, CopyCarriesTheEditsUnderTheNewNameAndLeavesTheSourceFile)
{
    TestSupport::TempDir dir;
    const QString folder = folderOf(dir);
    CPostProcessing source;
    source.SetSettingsPath(folder + "source.ini");
    source.m_sDisplayName = "Natürlich";
    source.m_sCategory = "natural";
    source.m_sSearchTag = "weich";
    source.m_uiTimeStamp = 1000;
    SOperator op;
    op.m_sKernel = "MP_calcPixelTMmeanlog";
    op.m_bActive = true;
    source.m_vOperators.append(op);
    // Saves the source with the operator active. From here on the file and the object can differ,
    // which is what the test needs to tell which of them Copy reads.
    ASSERT_TRUE(source.ToSettings(false));
    const QByteArray sourceFile = [&] {
        QFile f(folder + "source.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    source.m_vOperators[0].m_bActive = false;  // an edit not saved

    const QString name = "../../Mein Bild";  // a name is a display name, never a path
    // Taken before the copy is made, so the new stamp can be equal to it or later, even when
    // everything happens within one second.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QString path = CUserPresetFiles(folder).Copy(source, name);
    EXPECT_EQ(path, folder + "pp_vu_000000.ini");
    // The full listing also shows that no temporary file remains and that the slashes in the
    // display name led to no other file here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"pp_vu_000000.ini", "source.ini"}));
    EXPECT_FALSE(QFileInfo::exists(folder + "../Mein Bild"));

    CPostProcessing copy;
    copy.SetSettingsPath(path);
    copy.FromSettings();
    EXPECT_EQ(copy.m_sDisplayName, name);
    EXPECT_EQ(copy.m_sCategory, "user");
    EXPECT_EQ(copy.m_sSearchTag, "weich");
    EXPECT_GE(qint64(copy.m_uiTimeStamp), before);
    ASSERT_EQ(copy.m_vOperators.size(), 1);
    // The saved file says active and the object says inactive, so false here proves that the copy
    // came from memory.
    EXPECT_FALSE(copy.m_vOperators[0].m_bActive);

    // The source keeps name, category, path and time stamp: projects tell presets apart by the
    // stamp, so a later save of the source must not give it the copy's.
    EXPECT_EQ(source.m_sDisplayName, "Natürlich");
    EXPECT_EQ(source.m_sCategory, "natural");
    EXPECT_EQ(source.m_sSettingsPath, folder + "source.ini");
    EXPECT_EQ(source.m_uiTimeStamp, 1000u);
    QFile f(folder + "source.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), sourceFile);

    // A second copy of the same source gets its own file, because number 0 is now in use.
    EXPECT_EQ(CUserPresetFiles(folder).Copy(source, "zweite"), folder + "pp_vu_000001.ini");
}

// Sends a real preset through writing and reading again and compares it operator by operator, in
// order, since a changed order would be a different preset.
TEST(UserPresetFiles, CopyOfAShippedPresetHoldsTheSameOperators)
{
    TestSupport::TempDir dir;
    CPostProcessing shipped;
    shipped.SetSettingsPath(QString(BRELVIO_DATA_DIR) + "/settings/pp_v2_dramatisch.ini");
    shipped.FromSettings();
    // Guards against an empty comparison: if the shipped file failed to load, both lists would be
    // empty and the loop would check nothing.
    ASSERT_EQ(shipped.m_vOperators.size(), 11);
    CPostProcessing copy;
    copy.SetSettingsPath(CUserPresetFiles(folderOf(dir)).Copy(shipped, "Mein Drama"));
    copy.FromSettings();
    ASSERT_EQ(copy.m_vOperators.size(), shipped.m_vOperators.size());
    for (int i = 0; i < copy.m_vOperators.size(); ++i) {
        const SOperator &a = shipped.m_vOperators[i], &b = copy.m_vOperators[i];
        EXPECT_EQ(a.m_sKernel, b.m_sKernel);
        EXPECT_EQ(a.m_eType, b.m_eType);
        EXPECT_EQ(a.m_bActive, b.m_bActive);
        EXPECT_EQ(a.m_bCalcGradation, b.m_bCalcGradation);
        // Sizes are asserted, not just expected, because the loop below indexes both lists with
        // the same k.
        ASSERT_EQ(a.m_vParameters.size(), b.m_vParameters.size());
        for (int k = 0; k < a.m_vParameters.size(); ++k) {
            EXPECT_EQ(a.m_vParameters[k].m_eType, b.m_vParameters[k].m_eType);
            // Curve values pass through the text of an INI file, so they are compared with a
            // tolerance and not bit for bit.
            for (int j = 0; j < 256; ++j)
                EXPECT_NEAR(a.m_vParameters[k].m_afValues[j], b.m_vParameters[k].m_afValues[j], 1e-3) << i << k << j;
        }
    }
}

TEST(UserPresetFiles, CopyThatCannotBeWrittenLeavesNothing)
{
    TestSupport::TempDir dir;
    const QString blocked = folderOf(dir) + "file/";  // a file where the folder should be
    touch(folderOf(dir) + "file");
    CPostProcessing source;
    // An empty path is how Copy reports failure. As the parent is a regular file, the write fails
    // whatever rights the test runs with.
    EXPECT_TRUE(CUserPresetFiles(blocked).Copy(source, "Kopie").isEmpty());
    EXPECT_EQ(QDir(folderOf(dir)).entryList(QDir::Files), QStringList({"file"}));
}

TEST(UserPresetFiles, ImportCopiesTheBytesToTheNextFreeNameOrLeavesNothing)
{
    TestSupport::TempDir dir;
    const QString root = folderOf(dir);
    const QString folder = root + "user/";
    QDir().mkpath(folder);
    // The comment line at the end would be lost if the import read the file through QSettings and
    // wrote it again. Finding it in the result shows that the bytes were copied as they are.
    const QByteArray bytes = "[General]\nDisplayName=Fremd\nCategory=user\nTimeStamp=77\n; kept as it is\n";
    {
        QFile f(root + "fremd.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    touch(folder + "pp_vu_000000.ini");
    QDir().mkpath(folder + "pp_vu_000001.ini");  // a taken name, though no file
    QString error;
    // Number 0 is taken by a file and number 1 by a folder, so the import must arrive at 2. The
    // error text is expected to stay empty on success.
    const QString path = CUserPresetFiles(folder).Import(root + "fremd.ini", &error);
    EXPECT_EQ(path, folder + "pp_vu_000002.ini");
    QFile copied(path);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), bytes);
    EXPECT_TRUE(error.isEmpty());

    // A missing source and a folder that is a file: no path, a reason, no file.
    touch(root + "file");
    struct Case {
        const char* name;
        QString folder;
        QString source;
    };
    const Case cases[] = {{"missing source", folder, root + "weg.ini"},
                          {"unwritable folder", root + "file/", root + "fremd.ini"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The listing before and after must be the same, so a failed import may not leave an empty
        // or partial file under the number it had chosen.
        const QStringList before = QDir(c.folder).entryList(QDir::Files);
        // Without this, the first case's message would still be there and satisfy the check in the
        // second.
        error.clear();
        EXPECT_TRUE(CUserPresetFiles(c.folder).Import(c.source, &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(QDir(c.folder).entryList(QDir::Files), before);
    }
}

// The cases run in order on one folder, and what one removes stays removed. The file named in
// stays must therefore not have been deleted by an earlier case: PP_VU_000002.INI serves as
// witness in the first case and is itself deleted in the second.
TEST(UserPresetFiles, RemoveReachesOnlyOwnPresetFilesOfTheFolder)
{
    TestSupport::TempDir dir;
    const QString root = folderOf(dir);
    const QString folder = root + "user/";
    QDir().mkpath(folder);
    QDir().mkpath(root + "other");
    for (const char* f : {"user/pp_vu_000001.ini", "user/PP_VU_000002.INI", "user/favourites.ini", "user/pp_v2_a.ini",
                          "other/pp_vu_000001.ini"})
        touch(root + f);
    // The link's name and place are those of an own preset, only its target lies elsewhere. Remove
    // must refuse it by looking at where it leads, and both the link and the target must survive.
    QFile::link(root + "other/pp_vu_000001.ini", folder + "pp_vu_000009.ini");
    struct Case {
        const char* name;
        QString path;
        bool removed;
        QString stays;  // a file that must still exist afterwards
    };
    const Case cases[] = {
        {"own preset", folder + "pp_vu_000001.ini", true, folder + "PP_VU_000002.INI"},
        {"own preset in capitals", folder + "PP_VU_000002.INI", true, folder + "favourites.ini"},
        {"the favourites list", folder + "favourites.ini", false, folder + "favourites.ini"},
        {"a system preset", folder + "pp_v2_a.ini", false, folder + "pp_v2_a.ini"},
        {"a preset of another folder", root + "other/pp_vu_000001.ini", false, root + "other/pp_vu_000001.ini"},
        {"out of the folder by ..", folder + "../other/pp_vu_000001.ini", false, root + "other/pp_vu_000001.ini"},
        {"a link out of the folder", folder + "pp_vu_000009.ini", false, root + "other/pp_vu_000001.ini"},
        {"a missing file", folder + "pp_vu_000005.ini", false, folder + "pp_v2_a.ini"},
    };
    const CUserPresetFiles files(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.Remove(c.path), c.removed);
        // A refused path must still exist, except for the one that never did. The name is compared
        // with a std::string because two character pointers would be compared by address.
        EXPECT_EQ(QFileInfo::exists(c.path), !c.removed && c.name != std::string("a missing file"));
        EXPECT_TRUE(QFileInfo::exists(c.stays));
    }
    // This test looks only at the text of the path, so the file need not exist. It is stricter
    // than Remove about case: the capital form is no user preset path here, while Remove deletes
    // such a file.
    EXPECT_TRUE(CUserPresetFiles::IsUserPresetPath("/home/a/Brelvio 5/pp_vu_000001.ini"));
    EXPECT_FALSE(CUserPresetFiles::IsUserPresetPath("/home/a/Brelvio 5/PP_VU_000001.ini"));
}
