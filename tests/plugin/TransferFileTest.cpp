// The transfer file Data.lif that a start call writes beside the export image: its exact lines for each depth,
// the character references and UTF-8 of folder paths, and that a file that cannot be written whole fails the call
// and leaves none behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "CXml.h"
#include "PluginHostFixture.h"
#include "PluginSupport.h"

namespace fs = std::filesystem;
using PluginTest::PluginHostTest;
using PluginTest::ReadAll;
using PluginTest::WriteAll;

namespace {

std::string expectedLif(const std::string& folder, const char* extension)
{
    const std::string ext = extension;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<General>\n"
           "<SourceApplication>Photoshop</SourceApplication>\n"
           "<PluginType>FILTER</PluginType>\n"
           "<ImageCount>1</ImageCount>\n"
           "<ImportPath>" +
           folder +
           "</ImportPath>\n"
           "<SourcePath>NA</SourcePath>\n"
           "<ImageList>\n"
           "<Image0000>Unknown." +
           ext +
           "</Image0000>\n"
           "</ImageList>\n"
           "<ExportPath>" +
           folder +
           "</ExportPath>\n"
           "<ExportImage>Unknown_Processed." +
           ext + "</ExportImage>\n</General>\n";
}

// Writes half of the text and reports the failure, as a full disk would.
bool writeHalf(std::int32_t file, const void* data, std::size_t count)
{
    if (count > 1) _sys::tWriteFile(file, data, count / 2);
    return false;
}

}  // namespace

TEST_F(PluginHostTest, TheTransferFileNamesTheExchangedImagesOfEachDepth)
{
    struct Case {
        const char* name;
        int planes;
        int depth;
        const char* extension;
    };
    const Case cases[] = {{"grey 8-bit", 1, 8, "ppm"}, {"RGB 16-bit", 3, 16, "ppm"}, {"RGB 32-bit", 3, 32, "pfm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.SetDocument(CHostDocument::Make(2, 2, c.planes, c.depth));
        EXPECT_EQ(Run({1, 2, 3, 4, 5}), (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
        const std::string text = ReadAll(ExportFolder() / "Data.lif");
        EXPECT_EQ(text, expectedLif(ExportFolder().string(), c.extension));
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(fs::status(ExportFolder() / "Data.lif").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(PluginHostTest, FolderPathsAreWrittenWithCharacterReferencesAndInUtf8)
{
    const fs::path runtime = m_root / "R&D <neu> f\xc3\xbcr Bilder";
    ASSERT_TRUE(fs::create_directory(runtime));
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    m_host.SetDocument(CHostDocument::Make(2, 1, 3, 8));
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, 0}));
    const std::string folder = m_root.string() + "/R&amp;D &lt;neu&gt; f\xc3\xbcr Bilder/brelviofilter";
    EXPECT_EQ(ReadAll(runtime / "brelviofilter" / "Data.lif"), expectedLif(folder, "ppm"));

    EXPECT_EQ(XmlEscape("a&b<c>d\"e'f&amp;"), "a&amp;b&lt;c&gt;d\"e'f&amp;amp;");
    CXml xml;
    EXPECT_THROW(xml.tAddOpenTag(nullptr, true), EError);
    EXPECT_THROW(xml.tAddCloseTag(nullptr), EError);
    EXPECT_THROW(xml.tAddData(nullptr, "x"), EError);
    EXPECT_THROW(xml.tAddData(nullptr, 1), EError);
    EXPECT_THROW(xml.tCreate(nullptr), EError);
    EXPECT_FALSE(xml.tStore()) << "nothing is open";
}

TEST_F(PluginHostTest, ATransferFileThatCannotBeWrittenWholeFailsTheCallAndIsRemoved)
{
    m_host.SetDocument(CHostDocument::Make(3, 2, 3, 16));
    ASSERT_EQ(Run({1, 2}), (std::vector<std::int16_t>{0, 0}));

    // The write is cut short: the half-written file is removed and the start reports -50. The writer's seam is
    // the one of the filter's parts linked into this program.
    m_host.UseEntryPoint(&PluginMain);
    CXml::SetWriter(&writeHalf);
    const std::int16_t cut = m_host.RunSelector(filterSelectorStart);
    CXml::SetWriter(nullptr);
    EXPECT_EQ(cut, filterParamErr);
    EXPECT_FALSE(fs::exists(ExportFolder() / "Data.lif"));
    EXPECT_TRUE(fs::is_regular_file(ExportFolder() / "Unknown.ppm")) << "the export itself was done and closed";

    // The file cannot be created: a folder of that name survives the emptying of the export folder.
    ASSERT_TRUE(fs::create_directory(ExportFolder() / "Data.lif"));
    EXPECT_EQ(m_host.RunSelector(filterSelectorStart), filterParamErr);
    EXPECT_TRUE(fs::is_directory(ExportFolder() / "Data.lif"));
    fs::remove(ExportFolder() / "Data.lif");

    // A read-only folder (root writes into any folder, so this part needs another user).
    if (::geteuid() != 0) {
        const fs::path readOnly = m_root / "readonly";
        ASSERT_TRUE(fs::create_directory(readOnly));
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        CXml xml;
        EXPECT_FALSE(xml.tCreate((readOnly / "Data.lif").c_str()));
        fs::permissions(readOnly, fs::perms::owner_all);
    }

    // After the failures a sound run writes the file again.
    EXPECT_EQ(m_host.RunSelector(filterSelectorStart), filterNoErr);
    EXPECT_EQ(ReadAll(ExportFolder() / "Data.lif"), expectedLif(ExportFolder().string(), "ppm"));
}
