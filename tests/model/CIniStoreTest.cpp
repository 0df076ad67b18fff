/*
 * Checks CIniStore against plain file streams in both directions. Settings made through the store
 * are compared with the bytes on disk, and text planted by a stream is read back through the
 * store. The last test makes the write fail.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CIniStore.h"
#include "TestSupport.h"

namespace {

QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

std::string bytesOf(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each case writes a file of its own: the settings cache is keyed by path.
TEST(CIniStore, WritesTheStoredFormIntoAMissingFolder)
{
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir.file("Brelvio 5/sub/kernel.ini");
    {
        CIniStore ini(qpath(file));
        ini.SetValue("forceCPU_MP_loaded", 7);
        ini.SetValue("locale", "de_DE");
        ini.SetValue("list", "a, b");
        EXPECT_TRUE(ini.Sync());
    }
    // Keys come out sorted, not in the order they were set (list before locale), and the value
    // with a comma is quoted.
    EXPECT_EQ(bytesOf(file), "[General]\nforceCPU_MP_loaded=7\nlist=\"a, b\"\nlocale=de_DE\n");

    // Pending changes are written when the store goes, without a Sync.
    const std::filesystem::path other = dir.file("other/language.ini");
    // The temporary store is destroyed at the end of this statement, so its file is written before
    // the next line reads it.
    CIniStore(qpath(other)).SetValue("locale", "fr_FR");
    EXPECT_EQ(bytesOf(other), "[General]\nlocale=fr_FR\n");
}

TEST(CIniStore, ReadsValuesWithTheirFallbacks)
{
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir.file("read.ini");
    EXPECT_FALSE(CIniStore::Exists(qpath(file)));
    std::ofstream(file) << "[General]\nn=12\nbad=yes\ntext=hello world\nquoted=\"a, b\"\n";
    EXPECT_TRUE(CIniStore::Exists(qpath(file)));

    const CIniStore ini(qpath(file));
    EXPECT_EQ(ini.Int("n"), 12);
    EXPECT_EQ(ini.Int("n", 5), 12);
    EXPECT_EQ(ini.Int("bad", 5), 0);  // present but no number
    EXPECT_EQ(ini.Int("missing", 5), 5);
    EXPECT_EQ(ini.String("text"), "hello world");
    EXPECT_EQ(ini.String("quoted"), "a, b");
    EXPECT_EQ(ini.String("missing", "x"), "x");
}

TEST(CIniStore, SyncReportsAFileThatCannotBeWritten)
{
    TestSupport::TempDir dir;
    std::ofstream(dir.file("plain")) << "a file, not a folder\n";
    // A regular file already has the name plain, so the folder for kernel.ini cannot be made,
    // whatever rights the test runs with.
    CIniStore ini(qpath(dir.file("plain/kernel.ini")));
    ini.SetValue("forceCPU_MP_loaded", 1);
    EXPECT_FALSE(ini.Sync());
}

}  // namespace
