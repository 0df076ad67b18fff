#pragma once
// Decoded pictures as a stream of bytes: the decoding program beside brelvio writes one record per
// decode into its transfer pipe, and the loader reads them back into bitmaps of the image library.
// A record holds everything a bitmap carries (image type, size, bits per pixel, colour masks, rows
// as the library keeps them, resolution, palette, transparency, background colour, ICC profile and
// metadata tags of every model) and the time the decode took; or it says that the decode was
// refused. Both programs are built together: the layout is the machine's, with a marker and the
// layout's number first. The reader trusts nothing it reads: a record that does not add up is
// damaged, and nothing is allocated for more rows than the reader allows.
#include <cstddef>
#include <cstdint>
#include <functional>

struct FIBITMAP;

namespace BitmapTransfer {

// Writes the record of bitmap (null: a refused decode) and the decode's milliseconds to fd (a pipe
// or a file at its position); false when a write fails.
bool Write(int fd, FIBITMAP* bitmap, double milliseconds);

// Where a record is read from: fills into with exactly size bytes, or says false.
using Source = std::function<bool(void* into, std::size_t size)>;

// Reads one record from source: bitmap is the picture (null for a refused decode), owned by the
// caller. A record whose rows take more than mostRowBytes is damaged. False when the record is
// damaged or the source ends within it; bitmap is null then.
bool Read(const Source& source, std::uint64_t mostRowBytes, FIBITMAP*& bitmap, double& milliseconds);

// Read from the file fd at offset, moved behind the record when it was read; the rows may take what
// the file holds.
bool Read(int fd, std::uint64_t& offset, FIBITMAP*& bitmap, double& milliseconds);

}  // namespace BitmapTransfer
