/*
 * Gathers buffer-file entries in five parallel lists and passes their raw arrays to
 * SaveBufferFiles or LoadBufferFiles in one call. Entries are added first, then a save or load
 * covers all of them. Neither run empties the lists, so ClrIOBuffer has to come before an
 * unrelated batch is gathered. Only the buffer pointers are kept here, so the memory behind them
 * must stay alive until the run returns.
 */
#include "CImageBufferIOBase.h"

#include "HelperBufferFile.h"
#include "HelperExceptions.h"

namespace Helper {

void CImageBufferIOBase::ClrIOBuffer()
{
    m_vFilePaths.clear();
    m_vBuffers.clear();
    m_vWidths.clear();
    m_vHeights.clear();
    m_vBytesPerPixel.clear();
}

void CImageBufferIOBase::AddIOBuffer(const QString& path, unsigned char* buffer, int width, int height,
                                     int bytesPerPixel)
{
    m_vFilePaths.append(path);
    m_vBuffers.append(buffer);
    m_vWidths.append(width);
    m_vHeights.append(height);
    m_vBytesPerPixel.append(bytesPerPixel);
}

void CImageBufferIOBase::AppendIOBuffers(const CImageBufferIOBase& other)
{
    m_vFilePaths.append(other.m_vFilePaths.constData(), other.m_vFilePaths.size());
    m_vBuffers.append(other.m_vBuffers.constData(), other.m_vBuffers.size());
    m_vWidths.append(other.m_vWidths.constData(), other.m_vWidths.size());
    m_vHeights.append(other.m_vHeights.constData(), other.m_vHeights.size());
    m_vBytesPerPixel.append(other.m_vBytesPerPixel.constData(), other.m_vBytesPerPixel.size());
}

void CImageBufferIOBase::checkLists() const
{
    // The run reads all five arrays with the same index up to this length, so a shorter list would
    // be read past its end.
    const qsizetype n = m_vFilePaths.size();
    if (n <= 0 || m_vBuffers.size() != n || m_vWidths.size() != n || m_vHeights.size() != n ||
        m_vBytesPerPixel.size() != n)
        throw CExceptionIOFailure();
}

void CImageBufferIOBase::tSaveIOBuffer(EFileSync sync)
{
    checkLists();
    if (SaveBufferFiles(int(m_vFilePaths.size()), m_vFilePaths.constData(), m_vBuffers.constData(),
                        m_vWidths.constData(), m_vHeights.constData(), m_vBytesPerPixel.constData(), sync) != 0)
        throw CExceptionIOFailure();
}

void CImageBufferIOBase::tLoadIOBuffer()
{
    checkLists();
    m_slFailedPaths.clear();
    std::vector<int> failed;
    if (LoadBufferFiles(int(m_vFilePaths.size()), m_vFilePaths.constData(), m_vBuffers.constData(),
                        m_vWidths.constData(), m_vHeights.constData(), m_vBytesPerPixel.constData(), &failed) != 0) {
        // The indices refer to positions in the full list, null buffers included, so they lead
        // straight back to the paths.
        for (const int i : failed) m_slFailedPaths << m_vFilePaths[i];
        throw CExceptionIOFailure();
    }
}

}  // namespace Helper
