#pragma once
// What the loader and the decoding program beside brelvio say to each other through their sockets:
// the loader's request (a file, its format, the flags of each decode and the memory budget), then
// the program's records, one per decode, which the loader reads back into bitmaps of the image
// library.
// A record holds everything a bitmap carries (image type, size, bits per pixel, colour masks, rows
// as the library keeps them, resolution, palette, transparency, background colour, ICC profile and
// metadata tags of every model) and the time the decode took; or it says that the decode was
// refused. Both programs are built together: the layout is the machine's, with a marker and the
// layout's number first. The reader trusts nothing it reads: a record that does not add up is
// damaged, and nothing is allocated for more rows than the reader allows.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FIBITMAP;

namespace BitmapTransfer {

// A decode request: the file's name as the file system takes it, its image library format, the
// flags of each decode (1 to kMostDecodes) and the bytes a decode may take.
struct SRequest {
    static constexpr std::size_t kMostDecodes = 8;
    std::string path;
    int format = -1;
    std::vector<int> flags;
    std::uint64_t budget = 0;
};
// Writes the request to the socket fd; false when it cannot be sent (the program is gone).
bool WriteRequest(int fd, const SRequest& request);
// Reads a request from fd, waiting for it. eNone: fd ended before any of it (no request came);
// eDamaged: it ended within one, or it does not add up.
enum class ERequest { eRead, eNone, eDamaged };
ERequest ReadRequest(int fd, SRequest& request);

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
