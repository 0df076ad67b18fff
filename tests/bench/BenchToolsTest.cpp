// The command-line merge and alignment tools refuse damaged and missing files and bad numbers with
// a message and a non-zero exit code, and still run on good input.
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// An uncompressed 16-bit RGB TIFF with its directory before the pixels, as many writers store it:
// cut anywhere in the pixels, it still opens and decodes with rows missing.
std::string tiff16(int width, int height, int seed)
{
    std::string pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // Values wrap at 60000 to stay within 16 bits, and seed shifts them so that two
                // pictures differ. The low byte goes first, as the "II" header announces: x = 1
                // with y, c and seed 0 gives 900, stored as 84 03 in hexadecimal.
                const auto v = static_cast<std::uint16_t>((x * 900 + y * 700 + c * 5000 + seed * 8000) % 60000);
                pixels += static_cast<char>(v & 0xFF);
                pixels += static_cast<char>(v >> 8);
            }
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    // The directory starts at 8, right after the header. Its count, ten 12-byte entries and the
    // closing offset end at 134 (kBits), where the three 16-bit sample depths sit, so the pixels
    // begin at 140 (kData). A new entry must be counted in kEntries, or both offsets are wrong.
    constexpr std::uint32_t kEntries = 10, kIfd = 8, kBits = kIfd + 2 + 12 * kEntries + 4, kData = kBits + 6;
    const std::uint32_t w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
    // TIFF wants the tags in ascending order. The three depths of tag 258 do not fit the four-byte
    // value field, so it holds their offset instead; the whole picture is one strip of h rows.
    const Entry entries[kEntries] = {
        {256, 4, 1, w}, {257, 4, 1, h}, {258, 3, 3, kBits},
        {259, 3, 1, 1}, {262, 3, 1, 2}, {273, 4, 1, kData},
        {277, 3, 1, 3}, {278, 4, 1, h}, {279, 4, 1, static_cast<std::uint32_t>(pixels.size())},
        {284, 3, 1, 1},
    };
    std::string out = "II*";
    // Appended separately because the literal would end at its first zero byte.
    out += '\0';
    auto u16 = [&out](std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    u32(kIfd);
    u16(kEntries);
    for (const Entry& e : entries) {
        u16(e.tag);
        u16(e.type);
        u32(e.count);
        // A single 16-bit value takes the first two bytes of the field and zeros fill the rest.
        if (e.type == 3 && e.count == 1) {
            u16(e.value);
            u16(0);
        } else {
            u32(e.value);
        }
    }
    u32(0);
    u16(16);
    u16(16);
    u16(16);
    return out + pixels;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ToolRun {
    int exitCode;
    std::string errors;
};

// Changes into dir first, so that arguments can use bare file names and both output files land
// there, overwritten by each run. Anything but a normal exit gives -1, which no case expects.
ToolRun run(const TestSupport::TempDir& dir, const std::string& tool, const std::string& arguments)
{
    const std::string command = "cd '" + dir.path().string() + "' && '" BRELVIO_BENCH_DIR "/" + tool + "' " +
                                arguments + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir.file("stderr.txt"))};
}

}  // namespace

TEST(BenchTools, RefuseDamagedMissingAndBadInput)
{
    TestSupport::TempDir dir;
    const std::string a = tiff16(48, 40, 0), b = tiff16(48, 40, 1);
    writeFile(dir.file("a.tif"), a);
    writeFile(dir.file("b.tif"), b);
    // The file has 140 + 48 * 40 * 6 = 11660 bytes, so the cut at 5830 leaves the directory whole
    // and 19 full rows of 288 bytes, with part of the next.
    writeFile(dir.file("half.tif"), b.substr(0, b.size() / 2));
    writeFile(dir.file("notes.tif"), "not a picture at all");

    struct Case {
        const char* tool;
        const char* arguments;
        int exitCode;
        const char* message;  // part of what the tool prints on its error output
    };
    // Exit code 1 stands for a file that cannot be used, 2 for a bad argument.
    const Case cases[] = {
        {"bench_MergeTiff", "-o out.tif a.tif half.tif", 1, "half.tif: damaged or incomplete"},
        {"bench_MergeTiff", "-o out.tif a.tif missing.tif", 1, "missing.tif: cannot open"},
        {"bench_MergeTiff", "-o out.tif notes.tif a.tif", 1, "notes.tif: cannot decode"},
        {"bench_MergeTiff", "--ev nan,0 -o out.tif a.tif b.tif", 2, "not a finite number: \"nan\""},
        {"bench_MergeTiff", "--ev 0,inf -o out.tif a.tif b.tif", 2, "not a finite number: \"inf\""},
        {"bench_MergeTiff", "--ev 0,1x -o out.tif a.tif b.tif", 2, "not a finite number: \"1x\""},
        {"bench_MergeTiff", "--ev 0,,1 -o out.tif a.tif b.tif", 2, "not a finite number: \"\""},
        {"bench_MergeTiff", "--ev 0 -o out.tif a.tif b.tif", 2, "1 values for 2 exposures"},
        {"bench_AlignTiff", "out a.tif half.tif b.tif", 1, "half.tif: damaged or incomplete"},
        {"bench_AlignTiff", "out a.tif missing.tif b.tif", 1, "missing.tif: cannot open"},
        {"bench_AlignTiff", "--measure a.tif half.tif", 1, "half.tif: damaged or incomplete"},
        {"bench_AlignTiff", "-q 9 out a.tif b.tif a.tif", 2, "\"9\" is not a whole number from 0 to 3"},
        {"bench_AlignTiff", "-i x out a.tif b.tif a.tif", 2, "\"x\" is not a whole number from 0 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.arguments);
        const ToolRun r = run(dir, c.tool, c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    }
    // Has to come before the good merge below, which creates out.tif.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.tif")));

    // The same files undamaged merge and measure.
    const ToolRun merged = run(dir, "bench_MergeTiff", "--ev -1,1 -o out.tif a.tif b.tif");
    EXPECT_EQ(merged.exitCode, 0) << merged.errors;
    EXPECT_TRUE(std::filesystem::exists(dir.file("out.tif")));
    // Takes the out.tif just merged as its third picture, so it depends on the run before it.
    const ToolRun measured = run(dir, "bench_AlignTiff", "--measure a.tif b.tif out.tif");
    EXPECT_EQ(measured.exitCode, 0) << measured.errors;
    EXPECT_NE(readFile(dir.file("stdout.txt")).find("congruence b.tif: "), std::string::npos);
}
