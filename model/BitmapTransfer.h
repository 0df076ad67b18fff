#pragma once
// Decoded pictures as bytes in a file: the decoding program beside brelvio writes one record per
// decode into its transfer file, and the loader reads them back into bitmaps of the image library.
// A record holds everything a bitmap carries (image type, size, bits per pixel, colour masks, rows
// as the library keeps them, resolution, palette, transparency, background colour, ICC profile and
// metadata tags of every model) and the time the decode took; or it says that the decode was
// refused. Both programs are built together: the layout is the machine's, with a marker and the
// layout's number first. The reader trusts nothing in the file: a record that does not add up is
// damaged, and nothing is allocated for more bytes than the file holds.
#include <cstdint>

struct FIBITMAP;

namespace BitmapTransfer {

// Appends the record of bitmap (null: a refused decode) and the decode's milliseconds to the file
// fd at its position; false when a write fails.
bool Write(int fd, FIBITMAP* bitmap, double milliseconds);

// Reads the record at offset of the file fd and moves offset behind it: bitmap is the picture (null
// for a refused decode), owned by the caller. False when the record is damaged or the file ends
// within it; bitmap is null then.
bool Read(int fd, std::uint64_t& offset, FIBITMAP*& bitmap, double& milliseconds);

}  // namespace BitmapTransfer
