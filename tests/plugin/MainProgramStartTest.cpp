// The start of the main program from the start call: which plugin.ini and program files start nothing, the
// transfer file as the one argument whatever it holds, no descriptor or blocked or ignored signal of the host
// handed on, the round trip of each
// mode and depth through a stand-in that mirrors the picture, and a failing export that starts nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "PluginHostFixture.h"
#include "PluginTestFolders.h"

namespace fs = std::filesystem;
using PluginTest::PluginHostTest;
using PluginTest::ReadAll;
using PluginTest::WriteAll;

namespace {

bool isEmpty(const FilterRect32& r) { return r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0; }

bool rectanglesEmpty(CPluginHost& host)
{
    const FilterBigDocument& big = host.BigDocument();
    return isEmpty(big.inRect32) && isEmpty(big.outRect32) && isEmpty(big.maskRect32);
}

// The document with every row reversed.
CHostDocument mirrored(const CHostDocument& document)
{
    CHostDocument out = document;
    for (std::int32_t y = 0; y < document.height; ++y) {
        for (std::int32_t x = 0; x < document.width; ++x) {
            std::memcpy(out.Pixel(y, document.width - 1 - x), document.Pixel(y, x), document.PixelSize());
        }
    }
    return out;
}

// The document as it comes back from a program that hands the exported samples back unchanged, by the rules of
// the exchanged file: to the file 8-bit v * 257, 16-bit v * 65535/32768 truncated, floats as they are; back the
// high byte, v * 32768/65535 truncated, floats; grey from the file's three equal samples, their single-precision
// mean rounded (floats held to 0 to 1).
CHostDocument byTheRules(const CHostDocument& document)
{
    CHostDocument out = document;
    const auto sampleBack = [&](double v) -> float {
        if (document.depth == 8) return static_cast<float>((static_cast<unsigned>(v) * 257u) >> 8);
        if (document.depth == 16) {
            const float file = std::min(static_cast<float>(v) * (65535.0f / 32768.0f), 65535.0f);
            const auto stored = static_cast<std::uint16_t>(file);
            return static_cast<float>(static_cast<std::uint16_t>(std::min(stored * (32768.0f / 65535.0f), 32768.0f)));
        }
        return static_cast<float>(v);
    };
    for (std::int32_t y = 0; y < document.height; ++y) {
        for (std::int32_t x = 0; x < document.width; ++x) {
            for (std::int32_t p = 0; p < document.planes; ++p) {
                const float back = sampleBack(document.Sample(y, x, p));
                if (document.planes == 3) {
                    out.SetSample(y, x, p, back);
                } else if (document.depth == 32) {
                    const float grey = (back + back + back) * (1.0f / 3.0f);
                    out.SetSample(y, x, p, std::clamp(grey, 0.0f, 1.0f));
                } else {
                    const float grey = (back + back + back) * (1.0f / 3.0f) + 0.5f;
                    out.SetSample(y, x, p, static_cast<double>(static_cast<std::uint32_t>(grey)));
                }
            }
        }
    }
    return out;
}

// Every value a sample of the depth can take in the host's range, then more in turn; floats of either sign, above
// 1 and tiny.
CHostDocument patterned(std::int32_t width, std::int32_t height, std::int32_t planes, std::int32_t depth)
{
    CHostDocument document = CHostDocument::Make(width, height, planes, depth);
    std::uint32_t i = 0;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            for (std::int32_t p = 0; p < planes; ++p, ++i) {
                const std::uint32_t n = i * 7919u;
                if (depth == 8) document.SetSample(y, x, p, i % 256);
                if (depth == 16) document.SetSample(y, x, p, i % 32769);
                if (depth == 32)
                    document.SetSample(
                        y, x, p,
                        (static_cast<double>(n % 20001) - 5000.0) / 9973.0 * std::ldexp(1.0, -static_cast<int>(n % 9)));
            }
        }
    }
    return document;
}

class MainProgramStartTest : public PluginHostTest {
protected:
    fs::path RecordFile() const { return m_root / "record.txt"; }
    // What the stand-in wrote of its start, line by line ("" when it did not run).
    std::vector<std::string> Record() const
    {
        std::vector<std::string> lines;
        std::istringstream text(ReadAll(RecordFile()));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    void SetUp() override
    {
        PluginHostTest::SetUp();
        ::setenv("BRELVIO_FAKE_RECORD", RecordFile().c_str(), 1);
    }
};

}  // namespace

TEST_F(MainProgramStartTest, WithoutARunnableProgramNothingStarts)
{
    const fs::path folder = m_root / "program";
    const std::string fake = std::string(BRELVIO_FAKE_MAIN_FOLDER) + "/brelvio";
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"no plugin.ini", [&] { fs::remove(Home() / "Brelvio 5" / "plugin.ini"); }},
        {"no ApplicationPath", [&] { WritePluginIni("[General]\nMaxImages=19\n"); }},
        {"ApplicationPath in another group",
         [&] { WritePluginIni("[Other]\nApplicationPath=" + std::string(BRELVIO_FAKE_MAIN_FOLDER) + "\n"); }},
        {"the last line without its line end",
         [&] { WritePluginIni("[General]\nApplicationPath=" + std::string(BRELVIO_FAKE_MAIN_FOLDER)); }},
        {"a relative folder", [&] { WritePluginIni("[General]\nApplicationPath=fake_main\n"); }},
        {"no program in the folder", [&] { WritePluginIni("[General]\nApplicationPath=" + folder.string() + "\n"); }},
        {"a program that may not be executed",
         [&] {
             fs::copy_file(fake, folder / "brelvio");
             fs::permissions(folder / "brelvio", fs::perms::owner_read | fs::perms::owner_write);
             WritePluginIni("[General]\nApplicationPath=" + folder.string() + "\n");
         }},
        {"a folder of the program's name",
         [&] {
             fs::create_directory(folder / "brelvio");
             fs::permissions(folder / "brelvio", fs::perms::owner_all);
             WritePluginIni("[General]\nApplicationPath=" + folder.string() + "\n");
         }},
        {"another program named in the folder's place",
         [&] { WritePluginIni("[General]\nApplicationPath=" + fake + "\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::remove(RecordFile());
        c.setUp();
        m_host.SetDocument(CHostDocument::Make(2, 1, 3, 8));
        m_host.BigDocument().maskRect32 = {1, 1, 2, 2};
        EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, filterCannotRunErr}));
        EXPECT_FALSE(fs::exists(RecordFile())) << "nothing was started";
        EXPECT_TRUE(fs::is_regular_file(ExportFolder() / "Data.lif"));
        EXPECT_TRUE(rectanglesEmpty(m_host));
    }
    // A folder with a comma, a semicolon and an umlaut, in double quotes as the settings class writes it: the
    // program starts.
    const fs::path quoted = m_root / "a,b \xc3\xbc;c";
    fs::create_directory(quoted);
    fs::copy_file(fake, quoted / "brelvio");
    fs::remove(RecordFile());
    WritePluginIni("[General]\nApplicationPath=\"" + quoted.string() + "\"\nMaxImages=19\n");
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, 0}));
    ASSERT_FALSE(Record().empty());
    EXPECT_EQ(Record()[1], "argv 0=" + (quoted / "brelvio").string());
}

TEST_F(MainProgramStartTest, TheTransferFileIsTheOneArgumentAndNoDescriptorOrSignalStateIsHandedOn)
{
    // A runtime folder no shell could be given unquoted.
    const fs::path runtime = m_root / "a b \"c\" $(x) `y` ;z";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Descriptors the host holds without close-on-exec: a file and both ends of a pipe.
    const int file = ::open((m_root / "held").c_str(), O_CREAT | O_WRONLY, 0600);
    int pipeEnds[2] = {-1, -1};
    ASSERT_GE(file, 3);
    ASSERT_EQ(::pipe(pipeEnds), 0);

    // A signal the host blocks and one it ignores.
    sigset_t blocked, before;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
    const sighandler_t ignored = std::signal(SIGUSR2, SIG_IGN);

    m_host.SetDocument(CHostDocument::Make(3, 2, 1, 16));
    const std::vector<std::int16_t> results = Run({1, 2, 3, 4, 5});
    std::signal(SIGUSR2, ignored);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(file);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    EXPECT_EQ(results, (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
    const std::vector<std::string> record = Record();
    ASSERT_GE(record.size(), 3u);
    EXPECT_EQ(record[0], "argc 2");
    EXPECT_EQ(record[1], "argv 0=" + std::string(BRELVIO_FAKE_MAIN_FOLDER) + "/brelvio");
    EXPECT_EQ(record[2], "argv 1=" + (runtime / "brelviofilter" / "Data.lif").string());
    ASSERT_EQ(record.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(record.begin() + 3, record.begin() + 6),
              (std::vector<std::string>{"fd 0", "fd 1", "fd 2"}));
    // The program's own signals (the C library's internal ones aside) have their defaults.
    const auto signals = [](const std::string& line) {
        return std::stoull(line.substr(line.find('\t') + 1), nullptr, 16);
    };
    const unsigned long long ordinary = (1ull << 31) - 1;
    ASSERT_EQ(record[6].rfind("SigBlk:", 0), 0u);
    ASSERT_EQ(record[7].rfind("SigIgn:", 0), 0u);
    EXPECT_EQ(signals(record[6]) & ordinary, 0u) << record[6];
    EXPECT_EQ(signals(record[7]) & ordinary, 0u) << record[7];
}

TEST_F(MainProgramStartTest, EachModeAndDepthComesBackAsTheProgramLeftIt)
{
    ::setenv("BRELVIO_FAKE_RESULT", "mirror", 1);
    for (const PluginTest::SModeCase& c : PluginTest::kEveryModeAndDepth) {
        SCOPED_TRACE(c.name);
        // 1,031 x 33 samples hold every 16-bit host value; a row is more than one chunk.
        const CHostDocument document = patterned(1031, 33, c.planes, c.depth);
        m_host.SetDocument(document);
        m_host.BigDocument().maskRect32 = {1, 1, 2, 2};
        EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, 0}));
        EXPECT_TRUE(rectanglesEmpty(m_host));
        EXPECT_EQ(Run({4, 5}), (std::vector<std::int16_t>{0, 0}));
        const CHostDocument expected = mirrored(byTheRules(document));
        EXPECT_TRUE(m_host.Document().samples == expected.samples) << "the document is the program's result";
    }

    // A result of another size: the document stays as it was, the call reports -19.
    ::setenv("BRELVIO_FAKE_RESULT", "bad-header", 1);
    const CHostDocument document = patterned(4, 3, 3, 16);
    m_host.SetDocument(document);
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, filterReadErr}));
    EXPECT_TRUE(m_host.Document().samples == document.samples);
    EXPECT_TRUE(rectanglesEmpty(m_host));
}

TEST_F(MainProgramStartTest, AFailedExportStartsNothingAndTheFirstCodeStands)
{
    // The export fails at its first chunk; the program is missing too, so a start would fail as well: the host
    // sees the export's code, no transfer file is written, the export file is closed, the rectangles are empty.
    WritePluginIni("[General]\nMaxImages=19\n");
    const auto exportFileOpen = [this] {
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code ignored;
            if (fs::read_symlink(entry.path(), ignored).filename() == "Unknown.ppm") return true;
        }
        return false;
    };
    m_host.SetDocument(CHostDocument::Make(2500, 2, 3, 8));
    m_host.SetAdvanceStateResult(-4711);
    m_host.BigDocument().maskRect32 = {1, 1, 2, 2};
    EXPECT_EQ(Run({1, 2, 3}), (std::vector<std::int16_t>{0, 0, -4711}));
    EXPECT_FALSE(fs::exists(ExportFolder() / "Data.lif"));
    EXPECT_TRUE(fs::exists(ExportFolder() / "Unknown.ppm"));
    EXPECT_FALSE(exportFileOpen());
    EXPECT_FALSE(fs::exists(RecordFile()));
    EXPECT_TRUE(rectanglesEmpty(m_host));

    // With the program configured the same failing export still starts nothing.
    WritePluginIni("[General]\nApplicationPath=" + std::string(BRELVIO_FAKE_MAIN_FOLDER) + "\n");
    EXPECT_EQ(Run({3}), (std::vector<std::int16_t>{-4711}));
    EXPECT_FALSE(fs::exists(RecordFile()));
}
