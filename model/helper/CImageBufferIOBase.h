#pragma once
// The list of buffer files that a buffer container saves or loads in one parallel run: five
// parallel lists (path, buffer, width, height, bytes per pixel), each with room for 256 entries
// inside the object.
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include "HelperBufferFile.h"

namespace Helper {

class CImageBufferIOBase {
public:
    static constexpr int kInlineEntries = 256;

    CImageBufferIOBase() = default;
    virtual ~CImageBufferIOBase() = default;

    // Empties the five lists (the inline room stays).
    void ClrIOBuffer();
    // Appends one entry to all five lists. A null buffer is skipped by the runs.
    void AddIOBuffer(const QString& path, unsigned char* buffer, int width, int height, int bytesPerPixel);
    // Appends every entry of other's lists, so that one run handles the files of several lists.
    void AppendIOBuffers(const CImageBufferIOBase& other);
    int NumIOBuffers() const { return int(m_vFilePaths.size()); }

    // Write (each file synced as sync says, see SaveBufferFiles) or read every listed buffer. Throw
    // CExceptionIOFailure for an empty list, lists of different lengths, or any file that could not
    // be written or read in full (a missing, short or damaged file on load); the lists stay as they
    // were.
    void tSaveIOBuffer(EFileSync sync = EFileSync::eEachFile);
    void tLoadIOBuffer();
    // The files the last tLoadIOBuffer could not read, in list order (empty after one that succeeded).
    const QStringList& FailedPaths() const { return m_slFailedPaths; }

protected:
    QVarLengthArray<QString, kInlineEntries> m_vFilePaths;
    QVarLengthArray<unsigned char*, kInlineEntries> m_vBuffers;
    QVarLengthArray<int, kInlineEntries> m_vWidths;
    QVarLengthArray<int, kInlineEntries> m_vHeights;
    QVarLengthArray<int, kInlineEntries> m_vBytesPerPixel;

private:
    void checkLists() const;
    QStringList m_slFailedPaths;
};

}  // namespace Helper
