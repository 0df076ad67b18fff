// The filter's INI reader and its string and path helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CIni.h"
#include "PluginHostFixture.h"
#include "PluginSupport.h"

namespace {

// Returns exactly size bytes: the text, the "#", the filling and a line end. For the 41 bytes of
// the base text and size 1022 that is 41 + 1 + 979 + 1. The size must be at least the text's
// length plus 2, or the unsigned subtraction wraps round.
std::string padded(const std::string& text, std::size_t size)
{
    // A comment line fills the file up to the size; it is no recognised line.
    std::string out = text + "#";
    out += std::string(size - out.size() - 1, 'x');
    return out + "\n";
}

// The section line counts as a recognised line, so key15 is the 16th and key16 the 17th.
std::string seventeenLines()
{
    std::string text = "[General]\n";
    for (int i = 1; i <= 16; ++i) text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    return text;
}

}  // namespace

TEST(PluginSupportTest, IniFilesAreReadAsTheFilterReadsPluginIni)
{
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        const char* section;
        const char* key;
        const char* expected;  // the value, or "-" for the default
    };
    const std::string base = "[General]\nApplicationPath = /opt/brelvio\n";
    // The odd rows fix how lines are told apart. Brackets make a section even after an equals
    // sign, and its name keeps the text in front, with a blank in the bracket's place: "a = [b]"
    // is found as "a =  b". A lookup does not stop at the next section: y of [B] is also found
    // under A.
    const Case cases[] = {
        {"1,022 bytes are read", padded(base, 1022), true, "General", "ApplicationPath", "/opt/brelvio"},
        {"1,023 bytes are refused", padded(base, 1023), false, "", "", ""},
        {"an empty file is refused", "", false, "", "", ""},
        {"no recognised line is refused", "just text\n# comment\n", false, "", "", ""},
        {"the 16th recognised line counts", seventeenLines(), true, "General", "key15", "15"},
        {"the 17th recognised line is not found", seventeenLines(), true, "General", "key16", "-"},
        {"a last line without a line end is ignored", "[S]\na=1\nb=2", true, "S", "b", "-"},
        {"the line before it is read", "[S]\na=1\nb=2", true, "S", "a", "1"},
        {"a = [b] is a section", "a = [b]\nx=1\n", true, "a =  b", "x", "1"},
        {"a = [b] is no key", "[S]\na = [b]\nx=1\n", true, "S", "a", "-"},
        {"blanks around key, = and value are trimmed", "[S]\n \t key \t=  my value \t \n", true, "S", "key",
         "my value"},
        {"a key in a later section is found", "[A]\nx=1\n[B]\ny=2\n", true, "A", "y", "2"},
        {"a missing section finds nothing", "[A]\nx=1\n", true, "B", "x", "-"},
        {"sections and keys are case-sensitive", "[A]\nx=1\n", true, "A", "X", "-"},
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brelvio_ini_test";
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = folder / "plugin.ini";
        PluginTest::WriteAll(path, c.text);
        CIni ini;
        ASSERT_EQ(ini.tCreate(path.c_str()), c.loads);
        if (!c.loads) {
            // After a refused file a lookup throws instead of handing back the default, so callers
            // must check tCreate first.
            EXPECT_THROW(ini.tGetVal("General", "ApplicationPath", "-"), EError);
            continue;
        }
        EXPECT_STREQ(ini.tGetVal(c.section, c.key, "-"), c.expected);
    }
    CIni missing;
    // A file that does not exist is reported by false, not by an exception.
    EXPECT_FALSE(missing.tCreate((folder / "missing.ini").c_str()));
    std::filesystem::remove_all(folder);
}

TEST(PluginSupportTest, NamesAndPaths)
{
    EXPECT_EQ(_hlp::RemoveIllegalChars("a b.c"), "a_b_c");
    EXPECT_EQ(_hlp::RemoveIllegalChars("Unknown"), "Unknown");
    // Replacement works on bytes, not characters: the slashes and dots give four underscores and
    // the two-byte umlaut two more.
    EXPECT_EQ(_hlp::RemoveIllegalChars("x/../\xc3\xbc"), "x______");
    EXPECT_EQ(_hlp::CreatePath("dir/", "x"), "dir/x");
    EXPECT_EQ(_hlp::CreatePath("dir", "x"), "dir/x");
    // With an empty folder no separator is added, which would otherwise turn the name into a path
    // from the root.
    EXPECT_EQ(_hlp::CreatePath("", "x"), "x");
    EXPECT_EQ(_hlp::RemoveSeparator("dir/"), "dir");
    // Room for three characters and the terminator: the copy is cut to fit and still ends in a
    // null, while a null source throws.
    char buffer[4];
    _hlp::tStrCopy(buffer, sizeof(buffer), "abcdef");
    EXPECT_STREQ(buffer, "abc");
    EXPECT_THROW(_hlp::tStrCopy(buffer, sizeof(buffer), nullptr), EError);
    EXPECT_THROW(_hlp::tStrGetLen(nullptr), EError);
}
