#pragma once
// Buffer-file lists of the buffer containers: one job per buffer, each writing or reading
// one buffer file in the form BufferFileFormat.h describes.
#include <QString>
#include <vector>

namespace Helper {

// One job per entry with a non-null buffer, run in parallel with as many threads as the memory
// allows for RGB48 buffers of the first entry's size; each job handles width x height x bytes per
// pixel bytes. Saving compresses while the engine's buffer compression is on, at its level, and
// replaces an old file only once the new one is complete; loading refuses a missing, short or
// damaged file. Result: 0 when every job succeeded, else the number of failed jobs; -2 when a list
// is missing.
//
// eByCaller is for a folder of new files that the caller syncs as a whole before it is used (the
// painter's folder, swapped in after CSafeFile::SyncTree): each file is written in place and not
// synced, so no job waits for the disk while others could still compress, and the disk gets the
// files' bytes in one stream. A file that fails is removed.
enum class EFileSync { eEachFile, eByCaller };
int SaveBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel, EFileSync sync = EFileSync::eEachFile);
// failed, when given, gets the index of every entry whose file could not be read, in list order.
int LoadBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel, std::vector<int>* failed = nullptr);

}  // namespace Helper
