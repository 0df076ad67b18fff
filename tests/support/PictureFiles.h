#pragma once
// A small picture in every format the image library reads and the loader takes, and the damaged
// copies a probe of the readers makes of them: every place in a file's first bytes that holds one of
// its sides (as a 16- or 32-bit number of either byte order, or as decimal text) set to a side no
// picture has (0, 65,535, 65,536, 46,341, 2^31 - 1, 2^31, 2^32 - 1, as text also -1 and
// 99,999,999,999; 0, 127 and 255 where a single byte holds it). A place that holds the number by chance is changed as well: such copies are
// damaged files too.
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// The sides of every picture below.
inline constexpr int kPictureWidth = 78, kPictureHeight = 56;

struct SPictureFile {
    std::string name;       // the format's name and file ending, as "PSD (.psd)"
    std::string extension;  // with the dot
    int format;             // the image library's format
    std::vector<char> bytes;
    // The sides as the file stores them (PCX and OpenEXR keep the last column and row), and whether
    // single bytes hold them (icon directories, WBMP).
    std::vector<std::uint32_t> sides = {kPictureWidth, kPictureHeight};
    bool sidesInBytes = false;
    // Where the header lies: from the start (0), or this many bytes before the end of the file
    // (negative: a camera file keeping its directory at the end); headerBytes long.
    long long headerAt = 0;
    std::size_t headerBytes = 2048;
};

struct SDamagedFile {
    std::string name;  // what was changed where
    std::vector<char> bytes;
};

// One picture of kPictureWidth x kPictureHeight in each format: written by the library where it
// writes the format, put together byte by byte where it does not (ICO, PCX, SGI, Sun raster, DDS,
// XBM, CUT, IFF), and a digital negative (BayerDng.h) for camera files.
std::vector<SPictureFile> PicturesOfEveryFormat();

// The damaged copies of file: its sides changed within its header.
std::vector<SDamagedFile> SizeMutations(const SPictureFile& file);

// The damaged copies of bytes whose field of fieldBytes (2 or 4) at offset is set to each side no
// picture has; named after what.
std::vector<SDamagedFile> FieldMutations(const std::vector<char>& bytes, std::size_t offset, std::size_t fieldBytes,
                                         bool bigEndian, const std::string& what);

}  // namespace TestSupport
