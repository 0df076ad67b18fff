#pragma once
// Folders of image files for the batch window's scan and grouping: small JPEGs written by the image
// library (a scene of a seed, its brightness as a level), the damaged files a scan meets, and
// brackets of make_bracket.py with a capture time each.
#include <FreeImage.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "BracketRuns.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace BatchFolders {

// A JPEG of width x height: a pattern of the seed at brightness level (0..255 at its brightest);
// true when written.
inline bool WriteJpeg(const std::filesystem::path& path, int width, int height, unsigned seed = 1, int level = 160)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap) return false;
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            // Blocks of the seed's own layout: different seeds give scenes that do not match.
            const unsigned block = (unsigned(x / 40) * 73856093u) ^ (unsigned(y / 40) * 19349663u) ^ (seed * 83492791u);
            const int v = int((block >> 7) % 256u) * level / 255;
            row[x * 3 + 0] = BYTE(v);
            row[x * 3 + 1] = BYTE(v);
            row[x * 3 + 2] = BYTE(v);
        }
    }
    const bool ok = FreeImage_Save(FIF_JPEG, bitmap, path.string().c_str(), 90) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// The entries of folder, recursively, as paths relative to it ("sub/name"), sorted.
inline std::set<std::string> Tree(const std::filesystem::path& folder)
{
    std::set<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        out.insert(std::filesystem::relative(it->path(), folder).string());
    return out;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A JPEG cut after a third of its bytes.
inline bool WriteTruncatedJpeg(const std::filesystem::path& path, int width, int height)
{
    if (!WriteJpeg(path, width, height, 7)) return false;
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
    return true;
}

// A portable pixmap whose header claims 100,000 x 100,000 pixels, followed by a few bytes.
inline void WriteHugeHeader(const std::filesystem::path& path)
{
    WriteText(path, "P6\n100000 100000\n255\n" + std::string(64, '\x40'));
}

// Sets the EXIF capture time "DateTime" of a file (exiftool); true when it did.
inline bool SetCaptureTime(const std::filesystem::path& path, const std::string& dateTime)
{
    return ModelTest::Run("exiftool -q -overwrite_original '-IFD0:ModifyDate=" + dateTime + "' '" + path.string() +
                          "' > /dev/null 2>&1") == 0;
}

// One JPEG bracket of make_bracket.py: the radiance map hdr (below the shared data folder) at EV -2, 0 and
// 2 into folder, the files renamed to prefix + "_<k>.jpg" and given the capture time
// "2026:01:01 <time>:0<k>"; extra are further options of make_bracket.py.
struct BracketSpec {
    std::filesystem::path folder;
    std::string hdr, prefix, time;
    int width = 0, height = 0;
    std::string extra;
};

// Writes the brackets (the tool's runs in one process, the capture times in one exiftool run); the paths of
// each bracket's files in turn, none at all when the tool or exiftool failed.
inline std::vector<std::vector<std::filesystem::path>> WriteBrackets(const std::vector<BracketSpec>& specs)
{
    std::vector<TestSupport::TempDir> scratch(specs.size());
    std::vector<TestSupport::BracketRun> runs;
    for (std::size_t i = 0; i < specs.size(); ++i)
        runs.push_back({scratch[i].path(), TestSupport::SharedPath(specs[i].hdr), specs[i].width, specs[i].height,
                        "-2 0 2 --jpeg --no-exif " + specs[i].extra});
    if (!TestSupport::MakeBrackets(runs)) return {};
    std::vector<std::vector<std::filesystem::path>> brackets;
    std::vector<std::vector<std::string>> stamps;
    const char* names[] = {"exp_0_-2.0.jpg", "exp_1_+0.0.jpg", "exp_2_+2.0.jpg"};
    for (std::size_t i = 0; i < specs.size(); ++i) {
        std::vector<std::filesystem::path> files;
        for (int k = 0; k < 3; ++k) {
            const std::filesystem::path to = specs[i].folder / (specs[i].prefix + "_" + std::to_string(k) + ".jpg");
            std::error_code error;
            std::filesystem::copy_file(scratch[i].path() / names[k], to, error);
            if (error) return {};
            stamps.push_back({"-q", "-overwrite_original",
                              "-IFD0:ModifyDate=2026:01:01 " + specs[i].time + ":0" + std::to_string(k), to.string()});
            files.push_back(to);
        }
        brackets.push_back(std::move(files));
    }
    if (!TestSupport::RunExiftool(stamps)) return {};
    return brackets;
}

// One bracket of WriteBrackets: its paths, empty when the tool or exiftool failed.
inline std::vector<std::filesystem::path> WriteBracket(const std::filesystem::path& folder, const std::string& hdr,
                                                       const std::string& prefix, const std::string& time, int width,
                                                       int height, const std::string& extra = {})
{
    const auto brackets = WriteBrackets({{folder, hdr, prefix, time, width, height, extra}});
    return brackets.empty() ? std::vector<std::filesystem::path>() : brackets[0];
}

}  // namespace BatchFolders
