// The export of the host's document into the export folder, read back by independent readers, the export
// folder's safety, the built library's symbols and the test host program's command line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PluginHostFixture.h"
#include "PluginTestFolders.h"

namespace fs = std::filesystem;
using PluginTest::PluginHostTest;
using PluginTest::Quoted;
using PluginTest::ReadAll;
using PluginTest::RunCommand;
using PluginTest::WriteAll;

namespace {

// Pixel data starts right after the fourth line's newline, so the header's size plus the pixel
// bytes is the whole file size. For "PF" the last line is a scale, whose minus sign marks
// little-endian floats.
std::string header(const char* magic, int width, int height, const char* maximum)
{
    return std::string(magic) + "\n" + std::to_string(width) + "\n" + std::to_string(height) + "\n" + maximum + "\n";
}

// Appends exactly two bytes, the high one first, as PPM wants for maxima above 255. Values must
// not exceed 65535: 32767 becomes 7f ff.
void putBigEndian(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v & 0xff);
}

}  // namespace

// Run gives one result for each selector, in order. The rectangles read top, left, bottom, right
// with the last two exclusive, so 0,1000,1,2000 is row 0, columns 1000 to 1999. Each row of 2500
// is fetched as 1000, 1000 and 500 pixels, and a chunk never runs on into the next row.
TEST_F(PluginHostTest, WideRowsAreFetchedInChunksOfAThousandPixels)
{
    m_host.SetDocument(CHostDocument::Make(2500, 2, 3, 8));
    EXPECT_EQ(Run({1, 2, 3, 4, 5}), (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
    std::vector<std::string> fetched;
    for (const std::string& line : m_host.Lines()) {
        if (line.rfind("advanceState", 0) == 0) fetched.push_back(line);
    }
    const std::vector<std::string> expected = {
        "advanceState rect=0,0,1,1000 planes=0-2",    "advanceState rect=0,1000,1,2000 planes=0-2",
        "advanceState rect=0,2000,1,2500 planes=0-2", "advanceState rect=1,0,2,1000 planes=0-2",
        "advanceState rect=1,1000,2,2000 planes=0-2", "advanceState rect=1,2000,2,2500 planes=0-2"};
    EXPECT_EQ(fetched, expected);
    // Six bytes for each pixel although the document has 8-bit samples, because the export widens
    // them to 16 bits: 2500 * 2 * 6 = 30000 bytes after the header.
    EXPECT_EQ(fs::file_size(ExportFolder() / "Unknown.ppm"), header("P6", 2500, 2, "65535").size() + 2500 * 2 * 6);
}

TEST_F(PluginHostTest, TheDocumentIsWrittenAsTheMainProgramReadsIt)
{
    struct Case {
        const char* name;
        int planes;
        int depth;
        std::vector<double> samples;  // the document's, row by row
        const char* file;
        std::string expected;
    };
    // Grey 8-bit, 3 x 2: each sample times 257, three times.
    std::string grey8 = header("P6", 3, 2, "65535");
    // Multiplying by 257 repeats the byte in both halves, so 128 becomes 32896 and 255 reaches
    // 65535 exactly.
    const std::vector<double> greySamples = {0, 1, 2, 128, 254, 255};
    for (double v : greySamples) {
        for (int i = 0; i < 3; ++i) putBigEndian(grey8, static_cast<std::uint32_t>(v) * 257);
    }
    // RGB 16-bit, 2 x 1: the host range 0..32768 spread to 0..65535.
    std::string rgb16 = header("P6", 2, 1, "65535");
    // The value is v * 65535 / 32768, cut and not rounded: 16384 gives 32767.5 and is stored as
    // 32767, 1 gives 1.99997 and stays 1, 32767 becomes 65533.
    for (std::uint32_t v : {65535u, 32767u, 1u, 0u, 1u, 65533u}) putBigEndian(rgb16, v);
    // RGB float, 2 x 2: unchanged, top row first.
    const std::vector<double> floats = {-1.5, 0, 2.25, 1, 0.5, 100, 1e-7, -0.0, 3, 4, 5, 6};
    // Negative values, values far above 1, a tiny one and minus zero must all pass through bit for
    // bit, without clamping. Top row first differs from the usual PFM order, so an ordinary viewer
    // would show the picture upside down.
    std::string rgb32 = header("PF", 2, 2, "-1");
    for (double v : floats) {
        const float f = static_cast<float>(v);
        rgb32.append(reinterpret_cast<const char*>(&f), 4);
    }
    const Case cases[] = {
        {"grey 8-bit", 1, 8, greySamples, "Unknown.ppm", grey8},
        {"RGB 16-bit", 3, 16, {32768, 16384, 1, 0, 1, 32767}, "Unknown.ppm", rgb16},
        {"RGB 32-bit", 3, 32, floats, "Unknown.pfm", rgb32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the width is fixed by the depth; the height follows from the number of samples: 6 /
        // (3 * 1) = 2 for grey, 6 / (2 * 3) = 1 for 16-bit and 12 / (2 * 3) = 2 for float.
        const int width = c.depth == 8 ? 3 : 2;
        const int height = static_cast<int>(c.samples.size()) / (width * c.planes);
        CHostDocument document = CHostDocument::Make(width, height, c.planes, c.depth);
        std::size_t i = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int p = 0; p < c.planes; ++p) document.SetSample(y, x, p, c.samples[i++]);
            }
        }
        const CHostDocument before = document;
        m_host.SetDocument(document);
        EXPECT_EQ(Run({1, 2, 3, 4, 5}), (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
        EXPECT_EQ(ReadAll(ExportFolder() / c.file), c.expected);
        EXPECT_EQ(m_host.Document().samples, before.samples) << "the export leaves the document as it was";
        // File and folder are for the owner alone, 0600 and 0700.
        EXPECT_EQ(fs::status(ExportFolder() / c.file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(fs::status(ExportFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
}

// The other tests compare with bytes built by the helpers above. Here two foreign readers judge
// the file, so a misunderstanding of the format shared by export and helpers would still show.
TEST_F(PluginHostTest, TheExportIsReadBackByImageMagickAndNumpy)
{
    CHostDocument document = CHostDocument::Make(3, 2, 1, 8);
    for (int i = 0; i < 6; ++i) document.samples[i] = static_cast<std::uint8_t>(i * 50);
    m_host.SetDocument(document);
    ASSERT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, 0}));
    const fs::path file = ExportFolder() / "Unknown.ppm";
    int status = -1;
    const std::string identified = RunCommand("identify -format '%m %w %h %z %[channels]' " + Quoted(file), &status);
    ASSERT_EQ(status, 0) << "identify (ImageMagick) is installed by scripts/install-deps.sh test";
    // Only the first 12 characters count, up to the first letter of the channels text; what
    // follows may differ.
    EXPECT_EQ(identified.substr(0, 12), "PPM 3 2 16 s") << identified;
    // The split stops after four newlines, because a pixel byte may itself be 0x0a and must stay
    // in the data. The script prints the first channel and whether the other two equal it.
    const std::string script =
        "import sys, numpy\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "lines = data.split(b'\\n', 4)\n"
        "w, h, m = int(lines[1]), int(lines[2]), int(lines[3])\n"
        "a = numpy.frombuffer(lines[4], dtype='>u2').reshape(h, w, 3)\n"
        "print(lines[0].decode(), w, h, m, len(lines[4]), ' '.join(str(v) for v in a[:, :, 0].flatten()),\n"
        "      bool((a[:, :, 0] == a[:, :, 1]).all() and (a[:, :, 1] == a[:, :, 2]).all()))\n";
    const fs::path scriptFile = m_root / "read.py";
    WriteAll(scriptFile, script);
    const std::string read = RunCommand(
        std::string(BRELVIO_PLUGIN_PYTHON) + " " + Quoted(scriptFile) + " " + Quoted(file) + " 2>&1", &status);
    ASSERT_EQ(status, 0) << read;
    // 36 bytes are 3 * 2 pixels of 6 bytes. The samples are the multiples of 50 times 257, from 50
    // * 257 = 12850 to 250 * 257 = 64250.
    EXPECT_EQ(read, "P6 3 2 65535 36 0 12850 25700 38550 51400 64250 True\n");
}

// The host reports a cancel after the second chunk. The third chunk of the first row is then not
// fetched, selector 3 returns the cancel code, and Data.lif doesn't appear.
TEST_F(PluginHostTest, ACancelStopsAfterTheChunkAndHandsNothingOver)
{
    m_host.SetDocument(CHostDocument::Make(2500, 3, 1, 16));
    m_host.SetAbortAfter(2);
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, filterUserCanceledErr}));
    EXPECT_EQ(m_host.AdvanceStateCalls(), 2);
    EXPECT_FALSE(fs::exists(ExportFolder() / "Data.lif"));
    // Two chunks of 1000 pixels at 6 bytes each have reached the file.
    EXPECT_EQ(fs::file_size(ExportFolder() / "Unknown.ppm"), header("P6", 2500, 3, "65535").size() + 2000 * 6)
        << "the export file holds the two chunks and is closed";
}

TEST_F(PluginHostTest, EarlierFilesAreDeletedAndPlantedLinksRemovedAsLinks)
{
    ASSERT_TRUE(fs::create_directory(ExportFolder()));
    // create_directory leaves the mode to the umask, so it is set explicitly to the owner's rights
    // alone.
    fs::permissions(ExportFolder(), fs::perms::owner_all);
    WriteAll(ExportFolder() / "Data.lif", "old");
    WriteAll(ExportFolder() / "Unknown_Processed.ppm", "old");
    fs::create_directory(ExportFolder() / "keep");
    WriteAll(ExportFolder() / "keep" / "inside", "stays");
    const fs::path target = m_root / "target.txt";
    WriteAll(target, "untouched");
    // One link stands at the very name the export writes to, the other at a name it doesn't use.
    // Both have to disappear, and the first must be replaced by a real file: opening it for
    // writing would overwrite the target instead.
    fs::create_symlink(target, ExportFolder() / "Unknown.ppm");
    fs::create_symlink(target, ExportFolder() / "other_link");

    m_host.SetDocument(CHostDocument::Make(2, 2, 3, 8));
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, 0}));
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(ExportFolder())) names.push_back(e.path().filename());
    // A directory iterator has no fixed order. After sorting, capitals come before small letters,
    // so "keep" is last. The subfolder survives with its content, as only files and links at the
    // top level are cleared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Data.lif", "Unknown.ppm", "keep"}));
    EXPECT_NE(ReadAll(ExportFolder() / "Data.lif"), "old");
    EXPECT_FALSE(fs::is_symlink(ExportFolder() / "Unknown.ppm"));
    EXPECT_EQ(ReadAll(target), "untouched");
    EXPECT_EQ(ReadAll(ExportFolder() / "keep" / "inside"), "stays");
}

// The refusal has to come before anything is deleted or fetched: the old Data.lif behind the link
// is still there, no picture has appeared, and the host has seen no advanceState call.
TEST_F(PluginHostTest, AnExportFolderThatIsALinkIsRefused)
{
    const fs::path elsewhere = m_root / "elsewhere";
    fs::create_directory(elsewhere);
    WriteAll(elsewhere / "Data.lif", "keep me");
    fs::create_directory_symlink(elsewhere, ExportFolder());
    m_host.SetDocument(CHostDocument::Make(2, 2, 3, 8));
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, filterParamErr}));
    EXPECT_EQ(ReadAll(elsewhere / "Data.lif"), "keep me");
    EXPECT_FALSE(fs::exists(elsewhere / "Unknown.ppm"));
    EXPECT_EQ(m_host.AdvanceStateCalls(), 0);
}

// Root could write into the folder whoever owns it, so the error must come from a check of the
// owner and not from a failed file operation. The old Data.lif shows that the check comes before
// the clearing.
TEST_F(PluginHostTest, AnotherUsersExportFolderIsRefused)
{
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: giving a folder to another user needs root";
    ASSERT_TRUE(fs::create_directory(ExportFolder()));
    WriteAll(ExportFolder() / "Data.lif", "theirs");
    ASSERT_EQ(::chown(ExportFolder().c_str(), 65534, 65534), 0);
    m_host.SetDocument(CHostDocument::Make(2, 2, 3, 8));
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, filterParamErr}));
    EXPECT_EQ(ReadAll(ExportFolder() / "Data.lif"), "theirs");
    EXPECT_FALSE(fs::exists(ExportFolder() / "Unknown.ppm"));
}

TEST_F(PluginHostTest, TheLibraryShowsTwoSymbolsAndNeedsNoQt)
{
    int status = -1;
    // Only dynamic symbols the library defines itself are listed. Sorting makes the comparison
    // independent of their order in the file.
    const std::string symbols = RunCommand(
        "nm -D --defined-only " + std::string(BRELVIO_FILTER_LIBRARY) + " | awk '{print $3}' | sort", &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(symbols, "BrelvioFilterProperties\nPluginMain\n");
    const std::string dynamic = RunCommand("readelf -d " + std::string(BRELVIO_FILTER_LIBRARY), &status);
    ASSERT_EQ(status, 0);
    // Proves that readelf really listed dependencies; without it, empty output would pass the
    // search for Qt as well.
    EXPECT_NE(dynamic.find("NEEDED"), std::string::npos);
    EXPECT_EQ(dynamic.find("Qt"), std::string::npos) << dynamic;
    // RTLD_NOW resolves all function references at once, so an undefined one fails here and not at
    // its first call. The properties read below belong to the library and are valid only until it
    // is closed.
    void* library = ::dlopen(BRELVIO_FILTER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    const auto* properties = static_cast<const FilterProperties*>(::dlsym(library, "BrelvioFilterProperties"));
    ASSERT_NE(properties, nullptr);
    EXPECT_STREQ(properties->kind, "8BFM");
    EXPECT_STREQ(properties->name, "Brelvio 5...");
    EXPECT_STREQ(properties->entryPoint, "PluginMain");
    EXPECT_EQ(properties->versionMajor, 4);
    EXPECT_EQ(properties->versionMinor, 0);
    EXPECT_EQ(properties->maxRows, 2000000);
    EXPECT_EQ(properties->maxColumns, 2000000);
    EXPECT_EQ(properties->filterLayers, 0x80);
    EXPECT_STREQ(properties->category, "Vardalen");
    EXPECT_EQ(properties->supportedModes, 0x50);
    const std::vector<std::int16_t> enabled(properties->enabledModes, properties->enabledModes + 6);
    EXPECT_EQ(enabled, (std::vector<std::int16_t>{hostModeGrayScale, hostModeGray16, hostModeGray32, hostModeRGBColor,
                                                  hostModeRGB48, hostModeRGB96}));
    // The list of modes ends with -1, so the six entries compared above are all there are.
    EXPECT_EQ(properties->enabledModes[6], -1);
    EXPECT_EQ(properties->cases[1].flags, 0x0e);
    EXPECT_EQ(properties->cases[5].flags, 0x06);
    EXPECT_EQ(::dlsym(library, "tStoreResult"), nullptr);
    EXPECT_EQ(::dlsym(library, "_Z12tStoreResults"), nullptr);
    ::dlclose(library);
}

TEST_F(PluginHostTest, TheHostProgramRunsTheSelectorsOnADocumentFile)
{
    const fs::path in = m_root / "in.pgm";
    const fs::path out = m_root / "out.pgm";
    // The explicit length is needed because the samples contain zero bytes, which would end a C
    // string. The three samples are 0, 32768 and 65535.
    WriteAll(in, std::string("P5\n3 1\n65535\n") + std::string("\x00\x00\x80\x00\xff\xff", 6));
    const std::string program = std::string(BRELVIO_PLUGIN_HOST) + " --plugin " + BRELVIO_FILTER_LIBRARY;
    // Points the separate process at the same export folder this fixture looks into; as a prefix
    // it holds for that one command only.
    const std::string environment = "XDG_RUNTIME_DIR=" + Quoted(m_root) + " ";
    int status = -1;
    const std::string output = RunCommand(environment + program + " --document " + Quoted(in) + " --depth 16 --out " +
                                              Quoted(out) + " --selectors 1,2,3,4,5",
                                          &status);
    EXPECT_EQ(status, 0) << output;
    for (const char* line : {"selector 1 result=0\n", "selector 3 result=0\n", "selector 5 result=0\n",
                             "advanceState rect=0,0,1,3 planes=0-0\n"}) {
        EXPECT_NE(output.find(line), std::string::npos) << line << output;
    }
    // 65535 of the file is the host's 32768, written back unchanged with the maximum 32768.
    EXPECT_EQ(ReadAll(out), std::string("P5\n3 1\n32768\n") + std::string("\x00\x00\x40\x00\x80\x00", 6));
    std::string exported = header("P6", 3, 1, "65535");
    // The middle sample shows both conversions: 32768 in the file becomes 16384 in the host, and
    // the export spreads that to 32767, one less than the file had.
    for (std::uint32_t v : {0u, 0u, 0u, 32767u, 32767u, 32767u, 65535u, 65535u, 65535u}) putBigEndian(exported, v);
    EXPECT_EQ(ReadAll(ExportFolder() / "Unknown.ppm"), exported);

    const std::string noBig =
        RunCommand(environment + program + " --document " + Quoted(in) + " --no-big-document --selectors 1,2", &status);
    // Exit status 1 means a selector returned an error, while 2, checked below, means that the
    // program turned down the document or its options.
    EXPECT_EQ(status, 1);
    EXPECT_NE(noBig.find("selector 2 result=-50\n"), std::string::npos) << noBig;
    RunCommand(environment + program + " --document " + Quoted(in) + " --image-mode 4 2>&1", &status);
    EXPECT_EQ(status, 2) << "CMYK is not enabled in the property table";
    RunCommand(environment + program + " --document " + Quoted(in) + " --mode rgb 2>&1", &status);
    EXPECT_EQ(status, 2) << "a grey file is no RGB document";
    // The about selector works without a document, so none is given.
    const std::string about = RunCommand(environment + program + " --selectors 0", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(about,
              "about: Brelvio 5 Plugin (64-Bit) v1.11\nabout: \nabout: \n"
              "about: A Filter plug-in module for Adobe Photoshop\xc2\xae.\nabout: \n"
              "about: \xc2\xa9 2026 Vardalen. All rights reserved.\nselector 0 result=0\n");
    EXPECT_EQ(RunCommand(environment + program + " --selectors 0 --no-about-text", &status), "selector 0 result=0\n");
    EXPECT_EQ(status, 0) << "without the text callback the about call still succeeds";
}

TEST_F(PluginHostTest, WithoutARuntimeFolderTheExportGoesBelowTheCacheFolder)
{
    // The value is copied into a string because the pointer from getenv may become invalid once
    // setenv changes the variable.
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const std::optional<std::string> savedCache = oldCache ? std::optional<std::string>(oldCache) : std::nullopt;
    const fs::path cache = m_root / "cache";
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    struct Case {
        const char* name;
        std::optional<std::string> runtime;
    };
    const fs::path foreign = m_root / "foreign";
    fs::create_directory(foreign);
    // The case with a foreign owner needs root to give the folder away, so it is added only if
    // that worked; the other three cases run for any user.
    const bool root = ::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0;
    std::vector<Case> cases = {{"no runtime folder", std::nullopt},
                               {"a relative runtime folder", std::string("relative/run")},
                               {"a missing runtime folder", (m_root / "missing").string()}};
    if (root) cases.push_back({"another user's runtime folder", foreign.string()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runtime) {
            ::setenv("XDG_RUNTIME_DIR", c.runtime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        // Starting each case without the cache folder shows that the export creates it itself,
        // with rights for the owner alone, and that no file of an earlier case is mistaken for a
        // new one.
        fs::remove_all(cache);
        m_host.SetDocument(CHostDocument::Make(2, 1, 1, 8));
        EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, 0}));
        EXPECT_TRUE(fs::is_regular_file(cache / "brelviofilter" / "Unknown.ppm"));
        EXPECT_EQ(fs::status(cache).permissions() & fs::perms::all, fs::perms::owner_all);
        // The folder of the other user must stay unused; in the cases that don't name it this
        // holds trivially.
        EXPECT_FALSE(fs::exists(foreign / "brelviofilter"));
    }
    // The environment belongs to the whole test process, so later tests would otherwise inherit
    // the cache path. A variable that was not set before is removed again, not left empty.
    if (savedCache) {
        ::setenv("XDG_CACHE_HOME", savedCache->c_str(), 1);
    } else {
        ::unsetenv("XDG_CACHE_HOME");
    }
}
