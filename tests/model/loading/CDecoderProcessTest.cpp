// The decoding program as the loader runs it: its pictures are the ones the library decodes in this
// process, bit for bit with their metadata; a crash, a hang, a failure or damaged results of the child
// become a refused file within the time limit; a header beyond the budget is refused in the child; a
// program started ahead that ended before its file came is replaced.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "BayerDng.h"
#include "CDecoderProcess.h"
#include "CheckedDecode.h"
#include "DecodedBitmaps.h"
#include "PictureFiles.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

using EEnd = CDecoderProcess::EEnd;
constexpr std::uint64_t kBudget = std::uint64_t(4) << 30;

// Puts the decoding program and its time limit back at the end of a test.
class ScopedDecoder {
public:
    ScopedDecoder() : m_program(CDecoderProcess::Program()), m_limit(CDecoderProcess::TimeLimitMs()) {}
    ~ScopedDecoder()
    {
        CDecoderProcess::SetProgram(m_program);
        CDecoderProcess::SetTimeLimitMs(m_limit);
    }

private:
    std::string m_program;
    int m_limit;
};

std::string script(const TestSupport::TempDir& dir, const std::string& name, const std::string& body)
{
    const std::string path = dir.file(name).string();
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
    return path;
}

void unload(CDecoderProcess::SResult& r)
{
    for (FIBITMAP* b : r.bitmaps)
        if (b) FreeImage_Unload(b);
}

}  // namespace

TEST(DecoderProcess, PicturesAreTheOnesThisProcessDecodesBitForBit)
{
    TestSupport::TempDir dir;
    struct Case {
        std::string name;
        std::string path;
        int format;
        std::vector<int> flags;
    };
    std::vector<Case> cases;
    // A camera file as the loader reads it: the embedded preview, then the developed picture.
    const std::string negative = dir.file("mosaic.dng").string();
    ASSERT_TRUE(TestSupport::WriteBayerDng(negative, 640, 480, 3));
    cases.push_back({"digital negative", negative, FIF_RAW, {RAW_PREVIEW, RAW_DEFAULT}});
    // The other formats decoded in the child.
    for (const TestSupport::SPictureFile& p : TestSupport::PicturesOfEveryFormat()) {
        if (p.format == FIF_RAW || !CDecoderProcess::DecodesInChild(p.format)) continue;
        const std::string path = dir.file("picture" + p.extension).string();
        std::ofstream(path, std::ios::binary).write(p.bytes.data(), std::streamsize(p.bytes.size()));
        cases.push_back({p.name, path, p.format, {0}});
    }
    if (TestSupport::MissingShared("data/raw").empty())
        for (const char* camera : {"Canon_EOS_D30.CRW", "RAW_KODAK_DC50.KDC", "GoPro_HERO8.GPR"})
            cases.push_back({camera,
                             TestSupport::SharedPath(std::string("data/raw/") + camera).string(),
                             FIF_RAW,
                             {RAW_PREVIEW, RAW_DEFAULT}});
    EXPECT_GE(cases.size(), 5u);
    int pictures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDecoderProcess::SResult r = CDecoderProcess::Decode(c.format, c.path, c.flags, kBudget);
        ASSERT_EQ(r.end, EEnd::eDecoded);
        ASSERT_EQ(r.bitmaps.size(), c.flags.size());
        for (std::size_t i = 0; i < c.flags.size(); ++i) {
            SCOPED_TRACE("flags " + std::to_string(c.flags[i]));
            FIBITMAP* here = CheckedDecode::Load(c.format, c.path.c_str(), c.flags[i], kBudget);
            EXPECT_EQ(TestSupport::BitmapDifference(here, r.bitmaps[i]), "");
            EXPECT_GE(r.milliseconds[i], 0.0);
            pictures += here != nullptr;
            if (here) FreeImage_Unload(here);
        }
        unload(r);
    }
    EXPECT_GE(pictures, 5);  // the refused GoPro file aside, every decode gave a picture
}

TEST(DecoderProcess, ACrashAHangAFailureOrDamagedResultsRefuseTheFile)
{
    ScopedDecoder restore;
    TestSupport::TempDir dir;
    const std::string picture = dir.file("mosaic.dng").string();
    ASSERT_TRUE(TestSupport::WriteBayerDng(picture, 64, 48, 1));
    struct Case {
        const char* name;
        std::string program;
        EEnd end;
    };
    const Case cases[] = {
        {"a crash", script(dir, "crash", "kill -SEGV $$"), EEnd::eCrashed},
        {"an abort", script(dir, "abort", "kill -ABRT $$"), EEnd::eCrashed},
        {"a hang", script(dir, "hang", "exec sleep 30"), EEnd::eTimedOut},
        {"a failure", script(dir, "fail", "exit 1"), EEnd::eFailed},
        {"results that are no records", script(dir, "garbage", "printf 'BTR1 and then nothing' >&3"), EEnd::eDamaged},
        // A picture record whose description is 8 bytes: no picture has one that short. The child
        // writes on; the reader stops and the child is ended.
        {"a record that does not add up",
         script(dir, "short-description",
                "printf 'BTR1\\001\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000"
                "\\010\\000\\000\\000\\000\\000\\000\\000abcdefgh' >&3; exec sleep 30"),
         EEnd::eDamaged},
        {"fewer results than decodes", script(dir, "short", "exit 0"), EEnd::eDamaged},
        {"no program", dir.file("absent").string(), EEnd::eNotStarted},
    };
    CDecoderProcess::SetTimeLimitMs(400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDecoderProcess::SetProgram(c.program);
        const auto start = std::chrono::steady_clock::now();
        CDecoderProcess::SResult r = CDecoderProcess::Decode(FIF_RAW, picture, {RAW_PREVIEW, RAW_DEFAULT}, kBudget);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.bitmaps, std::vector<FIBITMAP*>(2, nullptr));
        EXPECT_LT(seconds, 5.0);  // a hang is stopped at the limit
    }
}

TEST(DecoderProcess, TheDamagedKodakFileCrashesTheChildOnly)
{
    BRELVIO_REQUIRE_SHARED("data/raw");
    TestSupport::TempDir dir;
    std::ifstream in(TestSupport::SharedPath("data/raw/RAW_KODAK_DC50.KDC"), std::ios::binary);
    std::vector<char> kodak{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(kodak.size(), 58u);
    kodak[58] = 0x24;
    const std::string path = dir.file("damaged.KDC").string();
    std::ofstream(path, std::ios::binary).write(kodak.data(), std::streamsize(kodak.size()));
    for (const std::vector<int>& flags : {std::vector<int>{RAW_PREVIEW}, std::vector<int>{RAW_DEFAULT}}) {
        SCOPED_TRACE("flags " + std::to_string(flags[0]));
        CDecoderProcess::SResult r = CDecoderProcess::Decode(FIF_RAW, path, flags, kBudget);
        EXPECT_EQ(r.end, EEnd::eCrashed);
        EXPECT_EQ(r.bitmaps.front(), nullptr);
    }
}

TEST(DecoderProcess, AHeaderBeyondTheBudgetIsRefusedInTheChild)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("mosaic.dng").string();
    ASSERT_TRUE(TestSupport::WriteBayerDng(path, 640, 480, 2));
    // 640 x 480 at 48 bits, and the 16-bit copy: 3,686,400 bytes.
    CDecoderProcess::SResult refused = CDecoderProcess::Decode(FIF_RAW, path, {RAW_PREVIEW, RAW_DEFAULT}, 3686399);
    CDecoderProcess::SResult taken = CDecoderProcess::Decode(FIF_RAW, path, {RAW_DEFAULT}, 3686400);
    EXPECT_EQ(refused.end, EEnd::eDecoded);
    EXPECT_EQ(refused.bitmaps, std::vector<FIBITMAP*>(2, nullptr));
    ASSERT_EQ(taken.end, EEnd::eDecoded);
    ASSERT_NE(taken.bitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(taken.bitmaps[0]), 640u);
    unload(taken);
}

TEST(DecoderProcess, AProgramStartedAheadThatEndedBeforeItsFileIsReplaced)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("mosaic.dng").string();
    ASSERT_TRUE(TestSupport::WriteBayerDng(path, 64, 48, 4));
    CDecoderProcess::SResult first = CDecoderProcess::Decode(FIF_RAW, path, {RAW_DEFAULT}, kBudget);
    ASSERT_EQ(first.end, EEnd::eDecoded);
    unload(first);
    // The program started ahead for the next file waits as a child of this process: end it. The first file's
    // program ends on its own and is taken a moment later.
    std::vector<int> waiting;
    for (int look = 0; look < 100 && waiting.size() != 1; ++look) {
        if (look > 0) ::usleep(20000);
        waiting.clear();
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string pid, name, state, parent;
            if (stat >> pid >> name >> state >> parent && name == "(ImageDecode)" && state != "Z" &&
                std::stoi(parent) == ::getpid())
                waiting.push_back(std::stoi(pid));
        }
    }
    ASSERT_EQ(waiting.size(), 1u);
    ::kill(waiting[0], SIGKILL);
    ::usleep(100000);
    CDecoderProcess::SResult second = CDecoderProcess::Decode(FIF_RAW, path, {RAW_DEFAULT}, kBudget);
    EXPECT_EQ(second.end, EEnd::eDecoded);
    ASSERT_NE(second.bitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(second.bitmaps[0]), 64u);
    unload(second);
}
