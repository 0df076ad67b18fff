/*
 * Serialises a bitmap's IPTC metadata into one byte record and points a TIFF file's existing IPTC
 * entry at such a record. Rewrite edits the file in place: it searches the first directory,
 * appends the record at the end and then patches the 12-byte entry. The old value's bytes stay in
 * the file, no longer referenced.
 */
#include "CTiffIptc.h"

#include <FreeImage.h>
#include <QFile>

namespace {

constexpr quint16 kIptcTag = 33723;
constexpr quint16 kUndefined = 7;
constexpr int kEntryBytes = 12;

// Integers of the file in its byte order.
struct Order {
    bool little = true;
    // Example: the bytes 01 02 read as 0x0201 in little order and 0x0102 in big order. The range
    // from at must lie within b.
    quint32 get(const QByteArray& b, qint64 at, int bytes) const
    {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) {
            const quint32 byte = quint8(b[at + (little ? i : bytes - 1 - i)]);
            v |= byte << (8 * i);
        }
        return v;
    }
    QByteArray put(quint32 v, int bytes) const
    {
        QByteArray out(bytes, '\0');
        for (int i = 0; i < bytes; ++i) out[little ? i : bytes - 1 - i] = char((v >> (8 * i)) & 0xFF);
        return out;
    }
};

}  // namespace

QByteArray CTiffIptc::Record(FIBITMAP* bitmap)
{
    QByteArray record;
    if (!bitmap || FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) == 0) return record;
    // The explicit length is needed because the literal contains zero bytes.
    record.append("\x1c\x02\x00\x00\x02\x00\x02", 7);
    FITAG* tag = nullptr;
    FIMETADATA* walk = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
    if (!walk) return record;
    do {
        const WORD id = FreeImage_GetTagID(tag);
        const DWORD length = FreeImage_GetTagLength(tag);
        // The length field written below has two bytes, so longer values are skipped. In a
        // do-while loop, continue still evaluates the condition and so moves on to the next tag.
        if (id == 0x0200 || length > 0xFFFF || !FreeImage_GetTagValue(tag)) continue;  // the version comes first
        record.append(char(0x1C));
        record.append(char(id >> 8));
        record.append(char(id & 0xFF));
        // High byte first whatever the TIFF file's own order: length 300 is stored as 01 2C.
        record.append(char(length >> 8));
        record.append(char(length & 0xFF));
        record.append(static_cast<const char*>(FreeImage_GetTagValue(tag)), int(length));
    } while (FreeImage_FindNextMetadata(walk, &tag));
    FreeImage_FindCloseMetadata(walk);
    return record;
}

bool CTiffIptc::Rewrite(const QString& path, const QByteArray& record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const QByteArray head = file.read(8);
    if (head.size() < 8) return false;
    Order order;
    if (head.startsWith("II"))
        order.little = true;
    else if (head.startsWith("MM"))
        order.little = false;
    else
        return false;
    if (order.get(head, 2, 2) != 42) return false;  // BigTIFF and others are not written here
    const qint64 ifd = order.get(head, 4, 4);
    if (!file.seek(ifd)) return false;
    const QByteArray countBytes = file.read(2);
    if (countBytes.size() < 2) return false;
    const int entries = int(order.get(countBytes, 0, 2));
    const QByteArray table = file.read(qint64(entries) * kEntryBytes);
    if (table.size() < entries * kEntryBytes) return false;
    for (int i = 0; i < entries; ++i) {
        if (order.get(table, qint64(i) * kEntryBytes, 2) != kIptcTag) continue;
        // An empty record leaves the entry alone and still counts as success, as does a file
        // without an IPTC entry.
        if (record.isEmpty()) return true;
        qint64 end = file.size();
        // Example: a file of 1001 bytes gets its record at offset 1002.
        if (end & 1) ++end;  // values start on a word boundary
        // A record is never shorter than its 7-byte version entry, so it never fits inline.
        if (record.size() <= 4 || !file.seek(end) || file.write(record) != record.size()) return false;
        // Skips the two-byte entry count: with the directory at 8, entry 3 starts at 8 + 2 + 36 =
        // 46.
        const qint64 entry = ifd + 2 + qint64(i) * kEntryBytes;
        // Patched only after the whole record was written, so a failed append leaves the entry
        // pointing at the old value. With this type the count is in bytes.
        const QByteArray patch = order.put(kIptcTag, 2) + order.put(kUndefined, 2) +
                                 order.put(quint32(record.size()), 4) + order.put(quint32(end), 4);
        return file.seek(entry) && file.write(patch) == patch.size() && file.flush();
    }
    return true;
}
