#pragma once
// The command-line modes shared by the operator benchmark programs: a raw picture read into one
// buffer and an operator timed on it in place (for the comparison scripts), and renders of an
// operator family as contact sheets (source and each setting side by side).
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MP_Params;

namespace BenchOperatorRuns {

// A record as the program completes it for a CPU run at full size with the engine's quality
// settings (kernel radius factor 0.5, loop-step multiplier 11.375); rows cleared.
std::unique_ptr<MP_Params> EngineRecord();

// Peak resident size of the process in MB.
double ResidentMB();

// Reads width x height 16-bit RGB samples (little-endian, rows without gaps) from path into one
// buffer, runs run(picture) repeat times (at least once) in place, and prints "run_ms <median>",
// "peak_mb <peak resident size>" and "extra_mb <peak minus the size after reading>"; the result of
// the first run is written to outPath when it is not null. run returns an engine status: anything
// but 0 stops with a message naming label. 0 on success, 1 on a failure.
int TimeRawRuns(const char* path, int width, int height, int repeat, const char* outPath, const char* label,
                const std::function<int(unsigned short*)>& run);

// A picture file as 16-bit RGB samples, rows top to bottom. False, with a message, when it cannot
// be read.
bool LoadRGB16(const char* path, std::vector<unsigned short>& samples, int& width, int& height, std::string& error);

// Source and results side by side, each at half size, 8 bits a channel, as a PNG file.
bool WriteSheet(const std::vector<std::vector<unsigned short>>& pictures, int width, int height,
                const std::string& path);

// An operator family as the command-line modes see it: each operator's name and setting labels, and
// run(operator, setting, picture, width, height), which runs one setting in place and returns an
// engine status (0 success).
struct Family {
    struct Operator {
        std::string name;
        std::vector<std::string> settings;
    };
    std::vector<Operator> operators;
    std::function<int(int op, int setting, unsigned short* picture, int width, int height)> run;
};

// The family of a bench's operator list: each operator has a name and settings with a label;
// run(operator, setting, picture, width, height) runs one.
template <class Operator, class Run>
Family FamilyOf(const std::vector<Operator>& operators, Run run)
{
    Family f;
    for (const Operator& op : operators) {
        f.operators.push_back({op.name, {}});
        for (const auto& s : op.settings) f.operators.back().settings.push_back(s.label);
    }
    f.run = [&operators, run](int op, int setting, unsigned short* picture, int width, int height) {
        const Operator& o = operators[static_cast<std::size_t>(op)];
        return run(o, o.settings[static_cast<std::size_t>(setting)], picture, width, height);
    };
    return f;
}

// The command-line modes of an operator bench program, when argv names one:
//   --make-raw FILE WIDTH HEIGHT                 the photo-like test picture as raw 16-bit RGB
//   --run-raw FILE WIDTH HEIGHT OPERATOR [REPEAT] [OUT]
//                                                TimeRawRuns of the operator's first setting
//   --render PICTURE OUTDIR NAME                 every operator at every setting on a picture file:
//                                                OUTDIR/NAME_<operator>.png, the settings printed
// Returns the program's exit code, or -1 when argv names no mode (the caller runs its benchmarks).
int RunCommandLine(int argc, char** argv, const Family& family);

}  // namespace BenchOperatorRuns
