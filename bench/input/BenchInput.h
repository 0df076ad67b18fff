#pragma once
// Checked input of the command-line benchmark tools: numbers from the command line and pictures
// from files. Every refusal comes with a message naming what was wrong, for the tool to print.
#include <FreeImage.h>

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
// Reads width x height pixels of 16-bit RGB as they lie in the file (the comparison scripts' raw
// pictures). False, with a line on standard error, when the file does not hold them all.
bool ReadRaw16(const char* path, int width, int height, std::vector<unsigned short>& samples);

}  // namespace BenchInput
