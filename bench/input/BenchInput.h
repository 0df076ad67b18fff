#pragma once
// Checked input of the command-line benchmark tools: numbers from the command line and pictures
// from files. Every refusal comes with a message naming what was wrong, for the tool to print.
#include <FreeImage.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace BenchInput {

// A comma-separated list of finite numbers ("-1,0,1.5"). False, with a message, for an empty
// item, trailing text, or a value that is not finite.
bool ParseNumberList(const char* text, std::vector<float>& values, std::string& error);

// A whole decimal integer in lo..hi. False, with a message, otherwise.
bool ParseInt(const char* text, int lo, int hi, int& value, std::string& error);

// Decodes a picture file. Null, with a message, when the file is missing or unreadable, not a
// format the image library knows, cannot be decoded, or was reported damaged while decoding (a
// truncated file decodes to a picture with missing rows, which must not be measured).
// flags are the image library's load flags. May run on several threads at once.
FIBITMAP* LoadPicture(const std::string& path, int flags, std::string& error);

// Writes 16-bit samples as they lie in memory (the raw pictures the comparison scripts hand to the
// other program). False when the file cannot be written whole.
bool WriteRaw16(const char* path, const std::vector<unsigned short>& samples);

// Reads count 16-bit samples written by WriteRaw16 into samples. False unless all were read.
bool ReadRaw16(const char* path, unsigned short* samples, std::size_t count);

// Decodes a picture file (LoadPicture with default flags: RAW files are developed) into interleaved
// 16-bit RGB, rows top to bottom. False, with a message, when it cannot be read or converted.
bool LoadRGB16(const char* path, std::vector<unsigned short>& rgb, int& width, int& height, std::string& error);

// Writes width x height 16-bit RGB pictures side by side, each at half size, 8 bits a channel, as a
// PNG. False when the file cannot be written.
bool WriteSideBySide(const std::vector<std::vector<unsigned short>>& pictures, int width, int height,
                     const std::string& path);

// The peak resident size of the process in MB.
double PeakResidentMB();

// The --run-raw mode of the operator bench programs: reads a width x height raw picture (WriteRaw16)
// into one buffer, calls run(picture) on it repeat times (at least once), timing each call, and
// prints "run_ms <median>", "peak_mb <peak resident size>" and "extra_mb <peak minus the size after
// reading>"; writes the picture after the first call to outPath when given. 0, or 1 when the file
// cannot be read or written or a call does not return 0 (reported on stderr under label).
int RunRawInPlace(const char* path, int width, int height, int repeat, const char* outPath, const char* label,
                  const std::function<int(unsigned short* picture)>& run);

// The --render mode: every operator at each of its settings on a picture file (LoadRGB16), each
// written as OUTDIR/NAME_<operator>.png with the source and the settings side by side
// (WriteSideBySide); prints "NAME_<operator>.png: source | <label> | ..." per sheet. 0, or 1 when
// the picture cannot be read, a run does not return 0 or a sheet cannot be written.
struct RenderSetting {
    std::string label;
    std::function<int(unsigned short* picture, int width, int height)> run;
};
struct RenderOperator {
    std::string name;
    std::vector<RenderSetting> settings;
};
int RenderSheets(const char* picturePath, const std::string& outDir, const std::string& name,
                 const std::vector<RenderOperator>& operators);

// The sheets of a bench program's operator list: each operator's name and its settings' labels,
// each setting run as run(operator, setting, picture, width, height). The list must outlive them.
template <class Operators, class Run>
std::vector<RenderOperator> RenderOperatorsOf(const Operators& operators, Run run)
{
    std::vector<RenderOperator> sheets;
    for (const auto& op : operators) {
        RenderOperator sheet{op.name, {}};
        for (const auto& s : op.settings)
            sheet.settings.push_back(
                {s.label, [&op, &s, run](unsigned short* picture, int w, int h) { return run(op, s, picture, w, h); }});
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

}  // namespace BenchInput
