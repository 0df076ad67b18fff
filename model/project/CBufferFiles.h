#pragma once
// A list of memory buffers written to files or read back with one job per buffer on the document
// model's job runner (kinds eSAVE_BUFFER / eLOAD_BUFFER), as the containers of the selective
// painter store their buffers in a project's data folder. Entry i has widths[i] x heights[i] x
// bytesPerPixel[i] bytes; a null buffer skips the entry. A file holds exactly those bytes, or, when
// the engine's buffer compression is on at save time, a 4-byte big-endian count followed by a zlib
// stream at the engine's compression level; the reader tells the two forms apart from the data.
//
// Threading: the calling thread waits until every job has finished; no two jobs share a buffer
// or a file.
class QString;

class CBufferFiles {
public:
    CBufferFiles() = delete;
    // 0 when every file was written (each replaces its old file only when complete), 1 when at
    // least one could not be, -2 when one of the five lists is missing. Logs one timing line.
    static int Save(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel);
    // 0 when every file held exactly its buffer's bytes, 1 when one was missing, short or damaged
    // (that buffer's contents are then not valid), -2 when a list is missing.
    static int Load(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel);

private:
    static int run(bool saving, int count, const QString* names, unsigned char* const* buffers, const int* widths,
                   const int* heights, const int* bytesPerPixel);
};
