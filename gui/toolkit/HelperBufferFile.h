#pragma once
// Buffer files: one image buffer per file, its bytes exactly as in memory (rows top to bottom,
// samples interleaved, 16-bit little-endian), or the compressed form of those bytes: a 4-byte
// big-endian count of the uncompressed bytes followed by a zlib stream. There is no header; the
// reader knows the byte count and tells the two forms apart from the data (the count and a valid
// zlib header at the start mean compressed), so a file always opens in the form it was saved in,
// whatever the compression setting is at load time. Raw pixels would need to begin with their own
// byte count and a zlib header to be mistaken, and are then refused rather than misread.
#include <cstddef>

#include <QString>

namespace Helper {

// Writes bytes bytes of data to path, compressed at level (0..9) when compress is set. The old file
// is replaced only once the new one is complete. False when the file cannot be written in full.
bool WriteBufferFile(const QString& path, const void* data, std::size_t bytes, bool compress, int level);

// Fills dest with exactly bytes bytes from the file at path. False for a missing file, one that is
// neither bytes long nor a complete compressed form of bytes bytes; then dest holds zeros if it was
// partly written (a damaged stream, a broken read), and is untouched otherwise. Never reads or writes past
// the file's data or dest's bytes.
bool ReadBufferFile(const QString& path, void* dest, std::size_t bytes);

// The same decision on data already in memory.
bool DecodeBufferFile(const unsigned char* data, std::size_t size, void* dest, std::size_t bytes);

// One job per entry with a non-null buffer, run in parallel with as many threads as the memory
// allows for RGB48 buffers of the first entry's size; each job handles width x height x bytes per
// pixel bytes. Saving compresses while the engine's buffer compression is on, at its level.
// Result: 0 when every job succeeded, else the number of failed jobs; -2 when a list is missing.
int SaveBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel);
int LoadBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel);

}  // namespace Helper
