#pragma once
// The one reader and writer of buffer files: one image buffer per file, its bytes exactly as in
// memory, or their compressed form, a 4-byte big-endian count of the uncompressed bytes followed by
// one zlib stream. Project exposures and maps and the painter's buffer lists are stored this way.
//
// There is no header: the reader knows the byte count and tells the forms apart from the data. A
// file that opens with that count and a zlib header (deflate, window up to 32 KiB, no preset
// dictionary) is compressed and must expand to exactly the count, with the stream ending at the end
// of the file and its Adler-32 matching; otherwise it is refused, never read as pixels. Any other
// file must be exactly the count long. So a file opens in the form it was saved in, whatever the
// compression setting is at load time.
//
// The writer deflates blocks of kBlockBytes on a pool of its own, each block on its own (no match
// reaches into the block before it) and ended with a sync flush, and joins them into one stream
// with the combined Adler-32: any zlib reader expands it, and the ratio stays within a fraction of
// a percent of one deflate call's. The reader expands such blocks in parallel on the same pool,
// each checked to start where the one before it ended; any other stream (an earlier writer's,
// whose blocks reach back) is expanded in one pass. libdeflate expands and takes the checksums.
// Level 1 has an encoder of its own (FastDeflate.h) that stores as much as zlib's level 1 in less
// time (as fast as libdeflate's level 1, whose whole-buffer calls cannot end a range with a sync
// flush). Blocks
// are written in order as they are ready and handed to the disk as they go, so compressing,
// writing and the disk overlap.
#include <cstddef>

class QFileDevice;
class QString;

namespace BufferFileFormat {

// Uncompressed bytes per compressed block.
inline constexpr std::size_t kBlockBytes = std::size_t(1) << 20;

// Writes the stored form of bytes bytes of data to file (open for writing, at its start): raw, or
// compressed at level (-1 or 0..9). Neither flushes nor syncs. False when data is missing, a
// compressed buffer is beyond the 32-bit count, or a write fails.
bool Write(QFileDevice& file, const void* data, std::size_t bytes, bool compress, int level);

// Writes the stored form to path (truncating it), then syncs the file to the disk once. On any
// failure the partial file is removed and false returned.
bool WriteAndSync(const QString& path, const void* data, std::size_t bytes, bool compress, int level);

// Fills dest with exactly bytes bytes from the stored form in data (size bytes), by the rule above.
// compressed, when given, tells which form it was. On false dest holds zeros if it was partly
// written and is untouched otherwise. Never reads or writes past data's size or dest's bytes.
bool Decode(const unsigned char* data, std::size_t size, void* dest, std::size_t bytes, bool* compressed = nullptr);

// The same from the file at path; false also for a missing or unreadable file. The file is mapped,
// so that expanding runs while the system still reads its later pages.
bool Read(const QString& path, void* dest, std::size_t bytes, bool* compressed = nullptr);

}  // namespace BufferFileFormat
