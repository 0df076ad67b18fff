#pragma once
// Checked input of the command-line benchmark tools: numbers from the command line and pictures
// from files. Every refusal comes with a message naming what was wrong, for the tool to print.
#include <FreeImage.h>

#include <functional>
#include <string>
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

// A 16-bit RGB picture in the engine's layout (3 values per pixel, rows top to bottom).
struct Picture16 {
    int width = 0, height = 0;
    std::vector<unsigned short> rgb;
};

// Decodes a picture file (LoadPicture) and converts it to 16-bit RGB. False, with a message, when
// the file cannot be had or converted.
bool LoadRGB16(const std::string& path, Picture16& out, std::string& error);

// Writes a 16-bit RGB picture in the given format (TIFF, PNG). False when it cannot be written.
bool SaveRGB16(const std::string& path, FREE_IMAGE_FORMAT format, const Picture16& picture);

// The start of the --render mode of the operator benchmarks: loads a picture file as 16-bit RGB and
// writes it as DIR/PREFIX_source.png, the picture the renders are compared with. False, with a
// message on standard error, when either fails.
bool LoadRenderSource(const std::string& in, const std::string& dir, const std::string& prefix, Picture16& source);

// The --run mode of the operator benchmarks: loads a picture file as 16-bit RGB, calls
// run(width, height, rgb) once (in place) and prints "op_ms <time of the call>", "extra_peak_mb
// <peak resident memory of the call beyond the loaded picture>" and "picture_mb <size of the
// picture>", then writes OUT as a TIFF when out is given. run returns an engine status; the exit
// code is 0, or 1 (with a message) when the picture cannot be had, the call fails or OUT cannot be
// written.
int RunOnPicture(const char* in, const char* out, const std::function<int(int, int, unsigned short*)>& run);

}  // namespace BenchInput
