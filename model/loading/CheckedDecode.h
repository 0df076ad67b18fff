#pragma once
// Decoding a picture file through the image library with the program's checks, in plain C++ so that
// the decoding program beside brelvio runs the same code as the loader: the bytes a file decodes to
// are read from its header before the library decodes it (the portable any-map and the Radiance
// headers by the parsers of this file, whose readers in the library wrap or crash on impossible
// sides; the library's own header reader for the other formats), and a picture the library reported
// damage for while decoding is refused.
#include <cstddef>
#include <cstdint>

struct FIBITMAP;

namespace CheckedDecode {

struct SHeader {
    long long width = 0;
    long long height = 0;
    int bitsPerPixel = 0;  // of the decoded picture
};

// The portable any-map header at the start of data ("P1" to "P6", then two numbers for bitmaps and
// three for the others, with white space and "#" comments between them). False when it is damaged
// or a side is 0 or beyond 2^31 - 1.
bool ParseAnyMap(const char* data, std::size_t size, SHeader& header);

// The Radiance header at the start of data, as far as the library's reader takes it: "#?" and a
// program name on the first line, lines of at most 255 characters up to an empty line with
// "FORMAT=32-bit_rle_rgbe" among them, then the resolution line "-Y <height> +X <width>" (the one
// orientation the library reads; plain decimal numbers, white space between the parts, anything
// after the width ignored). False for anything else, a side of 0 or beyond 2^31 - 1, and a header
// that does not end within data. The picture decodes to 96 bits (float RGB).
bool ParseRadiance(const char* data, std::size_t size, SHeader& header);

// Bytes that decoding takes and converting to 16-bit RGB adds: the decoded rows (each padded to 4
// bytes) and the 16-bit copy; the largest 64-bit number when they are more.
long long DecodedBytes(const SHeader& header);

// DecodedBytes from the header of the file at path (the library's reader without pixels for formats
// without a parser here, with the load flags given); 0 when the header does not tell, -1 for a header
// no picture can have (damaged, or a side of 0 or beyond 2^31 - 1).
long long DecodedBytesFromHeader(int format, const char* path, int flags);

// Makes the library report its messages to the decoding thread's count and print them (once per
// process; the loader does it before it asks the library anything about a file).
void InstallMessageHandler();

// True, after a line on standard output naming path, when needed (DecodedBytesFromHeader's answer)
// promises no picture or more than budget bytes.
bool RefusedBySize(long long needed, const char* path, std::uint64_t budget);
// RefusedBySize for the header of the file at path.
bool RefusedBySize(int format, const char* path, int flags, std::uint64_t budget);

// Decodes path with the library and refuses a picture it reported damage for while decoding (it reports
// that only through its message callback, which this installs and which prints the messages): such a
// picture would show streaks or garbage. Null on failure. Does not check the size.
FIBITMAP* Decode(int format, const char* path, int flags);

// RefusedBySize, then Decode.
FIBITMAP* Load(int format, const char* path, int flags, std::uint64_t budget);

}  // namespace CheckedDecode
