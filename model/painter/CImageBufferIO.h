#pragma once
// The list of a container's buffer files for one save or load: file name and buffer (not owned) per
// entry, handed to the parallel buffer-file run of HelperBufferFile.h.
#include <QString>
#include <QVector>

#include "CImageBufferIOBase.h"
#include "HelperExceptions.h"
#include "HelperLog.h"

namespace Helper {

template <class B>
class CImageBufferIO : public CImageBufferIOBase {
public:
    struct SIOParam {
        QString strFileName;
        B* pBuffer = nullptr;
    };

    CImageBufferIO() { m_vIOParams.reserve(kInlineEntries); }

    void ClrIOParam() { m_vIOParams.clear(); }
    void AddIOParam(const QString& fileName, B* buffer) { m_vIOParams.append({fileName, buffer}); }
    int NumIOParams() const { return int(m_vIOParams.size()); }

    // Copies the list into the base's lists (data pointer, null without memory; width; height; 2 bytes
    // a sample) with one line per entry, and returns the number of entries. Throws CExceptionIOFailure
    // for an empty list.
    int tSetUpIOBuffer()
    {
        ClrIOBuffer();
        if (m_vIOParams.isEmpty()) throw CExceptionIOFailure();
        for (const SIOParam& p : m_vIOParams) {
            auto* data = reinterpret_cast<unsigned char*>(p.pBuffer->Data());
            const int bytesPerPixel = 2 * B::kChannels;
            AddIOBuffer(p.strFileName, data, p.pBuffer->Width(), p.pBuffer->Height(), bytesPerPixel);
            WriteLine(QStringLiteral("%1  0x%2   %3   %4   %5")
                          .arg(p.strFileName)
                          .arg(quintptr(data), 0, 16)
                          .arg(p.pBuffer->Width())
                          .arg(p.pBuffer->Height())
                          .arg(bytesPerPixel));
        }
        return int(m_vIOParams.size());
    }

private:
    QVector<SIOParam> m_vIOParams;
};

}  // namespace Helper
