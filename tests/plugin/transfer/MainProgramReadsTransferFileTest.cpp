// The transfer file as the main program reads it: the test host runs the built filter library, and the
// program's own reader takes the Data.lif it leaves, whatever characters the folder path holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "CHandOverState.h"
#include "CTransferFile.h"
#include "PluginTestFolders.h"

// Starts the host as a child process once per case, each with its own runtime folder, then parses
// the Data.lif it leaves and compares the fields with paths the test built itself. The environment
// and plugin.ini must be complete before the start, because the child gets its copy then, and the
// file is read only after the child has ended. GoogleTest finds PrintTo by argument lookup, so a
// failed comparison shows a QString as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(MainProgramReadsTransferFileTest, TheFilesOfEachDepthAreTakenWithTheirFoldersInside)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        const char* runtime;  // UTF-8
        const char* depth;
        const char* extension;
    };
    const Case cases[] = {
        {"plain, 8-bit", "run", "8", "ppm"},
        {"an ampersand and an umlaut, 16-bit", "R&D f\xc3\xbcr Bilder", "16", "ppm"},
        {"ampersands, 32-bit", "A & B & C", "32", "pfm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Links in the temporary path are resolved first, because the folders are compared as
        // plain text further down.
        const QString runtime = QDir(dir.path()).canonicalPath() + "/" + QString::fromUtf8(c.runtime);
        ASSERT_TRUE(QDir().mkpath(runtime));
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime);
        // The start call runs the suites' stand-in for the main program, which leaves no result.
        const QString home = dir.path() + "/home";
        ASSERT_TRUE(QDir().mkpath(home + "/Brelvio 5"));
        // QFile creates the file but no missing folder, hence the mkpath before it.
        QFile ini(home + "/Brelvio 5/plugin.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[General]\nApplicationPath=") + BRELVIO_FAKE_MAIN_FOLDER + "\nMaxImages=19\n");
        ini.close();
        environment.insert("HOME", home);
        // The environment starts as a copy of the caller's, so a value set there would otherwise
        // reach the child.
        environment.remove("BRELVIO_FAKE_RESULT");
        host.setProcessEnvironment(environment);
        host.start(BRELVIO_PLUGIN_HOST, {"--plugin", BRELVIO_FILTER_LIBRARY, "--mode", "rgb", "--depth", c.depth,
                                         "--selectors", "1,2,3,4,5"});
        // False after 60 seconds or if the host never started; the exit code means something only
        // once this has succeeded.
        ASSERT_TRUE(host.waitForFinished(60000));
        ASSERT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString()
                                      << host.readAllStandardError().toStdString();

        const QString folder = runtime + "/brelviofilter";
        const CTransferFile t = CTransferFile::Read(folder + "/Data.lif");
        EXPECT_FALSE(t.m_bInvalidToken);
        EXPECT_EQ(t.m_slRefused, QStringList());
        EXPECT_EQ(t.m_sSourceApplication, "Photoshop");
        EXPECT_EQ(t.m_sPluginType, "FILTER");
        EXPECT_EQ(t.m_iImageCount, 1);
        EXPECT_EQ(t.m_sImportPath, folder);
        EXPECT_EQ(t.m_sExportPath, folder);
        // The file holds NA here, which the reader turns into an empty string.
        EXPECT_EQ(t.m_sSourcePath, QString());
        // The file lists the bare name and the reader puts the import folder before it, while the
        // export image below keeps its bare name.
        EXPECT_EQ(t.m_slImages, QStringList{folder + "/Unknown." + c.extension});
        EXPECT_EQ(t.m_sExportImage, QString("Unknown_Processed.") + c.extension);
        // value(0) gives an empty string for an empty list, so a failed check above cannot lead to
        // an index out of range.
        EXPECT_TRUE(QFileInfo(t.m_slImages.value(0)).isFile()) << "the image it names is there";
        EXPECT_TRUE(CHandOverState::Accepts(t.Transfer(), true));
        EXPECT_FALSE(CHandOverState::Accepts(t.Transfer(), false)) << "a filter transfer only at start-up";
    }
}
