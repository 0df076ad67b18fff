/*
 * Adds camera data to a finished PNG without touching its picture data. StructureOf() cuts the
 * TIFF structure out of a raw EXIF block, and AddTo() wraps it in a chunk. AddTo() looks for an
 * eXIf chunk ahead of the picture data, then writes a copy made of signature and header chunk, the
 * new chunk and the unchanged rest, which finally replaces the original.
 */
#include "CPngExif.h"

#include <cstdio>
#include <cstring>

#include <QFile>

#include <zlib.h>

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 kSignatureSize = 8;
constexpr qint64 kHeaderChunkSize = 4 + 4 + 13 + 4;  // length, type, IHDR data, CRC
constexpr qint64 kCopyBlock = 1 << 20;

quint32 crc32Of(const QByteArray& bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

QByteArray bigEndian(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

}  // namespace

QByteArray CPngExif::StructureOf(const QByteArray& rawExifBlock)
{
    // 14 bytes are the 6-byte name plus the 8-byte TIFF header. The explicit length keeps the two
    // null bytes in the comparison.
    if (rawExifBlock.size() < 14 || !rawExifBlock.startsWith(QByteArray("Exif\0\0", 6))) return {};
    const QByteArray structure = rawExifBlock.mid(6);
    return structure.startsWith("II*\0") || structure.startsWith(QByteArray("MM\0*", 4)) ? structure : QByteArray();
}

bool CPngExif::AddTo(const QString& path, const QByteArray& structure)
{
    // A PNG chunk length may not exceed 31 bits.
    if (structure.isEmpty() || structure.size() > 0x7FFFFFFF - 8) return false;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = in.read(kSignatureSize + kHeaderChunkSize);
    // The type sits at offset 12, after 8 bytes of signature and 4 of length.
    if (head.size() != kSignatureSize + kHeaderChunkSize || std::memcmp(head.constData(), kSignature, 8) != 0 ||
        head.mid(12, 4) != "IHDR")
        return false;
    // An eXIf chunk already there (the library writing one itself one day) is left as it is.
    {
        const qint64 at = in.pos();
        for (qint64 pos = at; pos + 8 <= in.size();) {
            if (!in.seek(pos)) return false;
            const QByteArray chunk = in.read(8);
            if (chunk.size() != 8) break;
            const QByteArray type = chunk.mid(4, 4);
            if (type == "eXIf") return true;
            if (type == "IDAT") break;
            quint32 length = 0;
            for (int i = 0; i < 4; ++i) length = length << 8 | quint8(chunk[i]);
            // Length, type and CRC add 12 bytes to the data: a chunk with 9 data bytes at 33 puts
            // the next one at 54.
            pos += 12 + qint64(length);
        }
        // Back to the end of the header chunk, where the copy loop below continues reading.
        if (!in.seek(at)) return false;
    }
    QByteArray chunk = bigEndian(quint32(structure.size()));
    // The CRC of a PNG chunk covers type and data but not the length, so these two are joined
    // first.
    const QByteArray typed = QByteArray("eXIf") + structure;
    chunk += typed;
    chunk += bigEndian(crc32Of(typed));

    const QString copyPath = path + QStringLiteral(".exif");
    QFile out(copyPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool ok = out.write(head) == head.size() && out.write(chunk) == chunk.size();
    while (ok && !in.atEnd()) {
        const QByteArray block = in.read(kCopyBlock);
        // An empty block before the end of the file means a failed read; without this test the
        // loop would not end.
        ok = !block.isEmpty() && out.write(block) == block.size();
    }
    ok = ok && out.flush();
    out.close();
    in.close();
    // The copy takes the file's place in one step.
    if (!ok || std::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(copyPath);
        return false;
    }
    return true;
}
