#include "CTiffMetadata.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <FreeImage.h>
#include <QFile>

#include "CPathGuard.h"

namespace {

constexpr quint16 kExifPointer = 34665;
constexpr quint16 kGpsPointer = 34853;
constexpr quint16 kIptcRecord = 33723;
constexpr quint16 kInteropPointer = 40965;
constexpr quint16 kMakerNote = 37500;
constexpr quint16 kTypeShort = 3;
constexpr quint16 kTypeLong = 4;
constexpr quint16 kTypeRational = 5;
constexpr quint16 kTypeUndefined = 7;
constexpr quint16 kXResolution = 282;
constexpr quint16 kYResolution = 283;
constexpr quint16 kResolutionUnit = 296;
constexpr quint16 kYCbCrPositioning = 531;
constexpr quint16 kTypeIfd = 13;
constexpr quint16 kComponentsConfiguration = 37121;
constexpr quint16 kCompressedBitsPerPixel = 37122;
constexpr quint16 kPixelXDimension = 40962;
constexpr quint16 kPixelYDimension = 40963;
constexpr quint32 kMaxEntries = 4096;
// Describing tags of the first directory taken from the master where the written file lacks them; the
// picture's own layout, resolution and orientation stay as the image library wrote them.
constexpr quint16 kMainTags[] = {270, 271, 272, 305,
                                 306, 315, 316, 33432};  // a first directory with more is not one this writer made

// Bytes of one value of TIFF field types 1 (BYTE) to 12 (DOUBLE); 0 for types this writer does not copy.
constexpr int kTypeSize[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

int typeSize(int type) { return type > 0 && type < int(std::size(kTypeSize)) ? kTypeSize[type] : 0; }

void put16(QByteArray& out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); }

void put32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

quint16 get16(const char* p) { return quint16(quint8(p[0]) | quint8(p[1]) << 8); }

quint32 get32(const char* p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 |
           quint32(quint8(p[3])) << 24;
}

// One directory entry of twelve bytes as it will stand in the file.
struct SRawEntry {
    quint16 tag;
    QByteArray bytes;
};

QByteArray rawEntry(quint16 tag, quint16 type, quint32 count, const QByteArray& inlineValue)
{
    QByteArray e;
    put16(e, tag);
    put16(e, type);
    put32(e, count);
    e.append(inlineValue.left(4));
    e.append(QByteArray(4 - std::min<int>(4, int(inlineValue.size())), '\0'));
    return e;
}

QByteArray longValue(quint32 v)
{
    QByteArray b;
    put32(b, v);
    return b;
}

}  // namespace

// The directories of a TIFF-structured file (a TIFF or a RAW file built like one) as they stand in the file:
// the image library reads such a file's EXIF through a layer that turns rationals into floats and back
// (1/60 comes back as 8457/498964 or inverted) and loses the sign of signed rationals.
class CTiffMetadata::CFileReader {
public:
    explicit CFileReader(const QString& path) : m_file(path)
    {
        if (!CPathGuard::OpenRegular(m_file)) return;
        const QByteArray header = m_file.read(8);
        if (header.size() != 8 || (!header.startsWith("II") && !header.startsWith("MM"))) return;
        m_big = header[0] == 'M';
        if (get(header.constData() + 2, 2) != 42) return;
        m_first = get(header.constData() + 4, 4);
        m_valid = true;
    }
    bool Valid() const { return m_valid; }
    quint32 First() const { return m_first; }

    // The entries of the directory at offset with their values in little-endian order; empty when the
    // directory does not lie inside the file. Values above 1 MiB are left out.
    QList<SEntry> Directory(quint32 offset)
    {
        QList<SEntry> entries;
        QByteArray countBytes;
        if (!read(offset, 2, countBytes)) return entries;
        const quint32 count = get(countBytes.constData(), 2);
        QByteArray body;
        if (count == 0 || count > kMaxEntries || !read(quint64(offset) + 2, count * 12, body)) return entries;
        for (quint32 i = 0; i < count; ++i) {
            const char* e = body.constData() + i * 12;
            SEntry entry{quint16(get(e, 2)), quint16(get(e + 2, 2)), get(e + 4, 4), {}};
            const int size = entry.type == kTypeIfd ? 4 : typeSize(entry.type);
            const quint64 bytes = quint64(entry.count) * quint64(size);
            if (size == 0 || entry.count == 0 || bytes > (1u << 20)) continue;
            if (bytes <= 4) {
                entry.value = QByteArray(e + 8, int(bytes));
            } else if (!read(get(e + 8, 4), int(bytes), entry.value)) {
                continue;
            }
            // Each element in this machine's order; a rational is two 32-bit elements.
            const int element = entry.type == 5 || entry.type == 10 ? 4 : size;
            if (m_big && element > 1)
                for (qsizetype at = 0; at + element <= entry.value.size(); at += element)
                    std::reverse(entry.value.begin() + at, entry.value.begin() + at + element);
            entries.append(entry);
        }
        return entries;
    }

    // The value of a pointer entry (the offset of a sub-directory), 0 when there is none.
    static quint32 Pointer(const QList<SEntry>& entries, quint16 tag)
    {
        for (const SEntry& e : entries)
            if (e.tag == tag && e.value.size() == 4) return get32(e.value.constData());
        return 0;
    }

private:
    quint32 get(const char* p, int bytes) const
    {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) v |= quint32(quint8(p[m_big ? bytes - 1 - i : i])) << (8 * i);
        return v;
    }
    bool read(quint64 at, int bytes, QByteArray& out)
    {
        if (at + quint64(bytes) > quint64(m_file.size()) || !m_file.seek(qint64(at))) return false;
        out = m_file.read(bytes);
        return out.size() == bytes;
    }

    QFile m_file;
    bool m_big = false;
    bool m_valid = false;
    quint32 m_first = 0;
};

CTiffMetadata::CTiffMetadata(FIBITMAP* bitmap, const QString& masterPath)
    : m_main(tagsOf(bitmap, FIMD_EXIF_MAIN)),
      m_exif(tagsOf(bitmap, FIMD_EXIF_EXIF)),
      m_gps(tagsOf(bitmap, FIMD_EXIF_GPS))
{
    if (!masterPath.isEmpty()) {
        CFileReader master(masterPath);
        if (master.Valid()) {
            const auto without = [](QList<SEntry> entries) {
                entries.removeIf([](const SEntry& e) {
                    return e.tag == kExifPointer || e.tag == kGpsPointer || e.tag == kInteropPointer ||
                           e.tag == kMakerNote;
                });
                return entries;
            };
            const QList<SEntry> first = master.Directory(master.First());
            const quint32 exif = CFileReader::Pointer(first, kExifPointer);
            const quint32 gps = CFileReader::Pointer(first, kGpsPointer);
            m_main = without(first);
            m_exif = exif ? without(master.Directory(exif)) : QList<SEntry>();
            m_gps = gps ? without(master.Directory(gps)) : QList<SEntry>();
        }
    }
    m_main.removeIf([](const SEntry& e) {
        return std::find(std::begin(kMainTags), std::end(kMainTags), e.tag) == std::end(kMainTags);
    });
    if (bitmap) {
        m_dpiX = quint32(std::lround(FreeImage_GetDotsPerMeterX(bitmap) * 0.0254));
        m_dpiY = quint32(std::lround(FreeImage_GetDotsPerMeterY(bitmap) * 0.0254));
    }
    // What describes JPEG compression is wrong for a TIFF; the picture's size is the written one, not the master's.
    m_exif.removeIf(
        [](const SEntry& e) { return e.tag == kComponentsConfiguration || e.tag == kCompressedBitsPerPixel; });
    for (SEntry& e : m_exif) {
        if (e.tag != kPixelXDimension && e.tag != kPixelYDimension) continue;
        e.type = kTypeLong;
        e.count = 1;
        e.value = longValue(e.tag == kPixelXDimension ? FreeImage_GetWidth(bitmap) : FreeImage_GetHeight(bitmap));
    }
}

QList<CTiffMetadata::SEntry> CTiffMetadata::tagsOf(FIBITMAP* bitmap, int model)
{
    QList<SEntry> entries;
    if (!bitmap) return entries;
    FITAG* tag = nullptr;
    FIMETADATA* walk = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
    if (!walk) return entries;
    do {
        const quint16 id = FreeImage_GetTagID(tag);
        const int type = int(FreeImage_GetTagType(tag));
        const quint32 count = FreeImage_GetTagCount(tag);
        const int size = typeSize(type);
        const auto* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
        if (id == kExifPointer || id == kGpsPointer || id == kInteropPointer || id == kMakerNote) continue;
        // A tag whose length does not match its type and count would be written wrong: leave it out.
        if (size == 0 || count == 0 || !value || quint64(count) * quint64(size) != FreeImage_GetTagLength(tag))
            continue;
        entries.append({id, quint16(type), count, QByteArray(value, qsizetype(count) * size)});
    } while (FreeImage_FindNextMetadata(walk, &tag));
    FreeImage_FindCloseMetadata(walk);
    std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
    // Directory entries must be unique by tag.
    entries.erase(
        std::unique(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.tag == b.tag; }),
        entries.end());
    return entries;
}

void CTiffMetadata::SetRawExifPictureSize(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &tag) || !FreeImage_GetTagValue(tag))
        return;
    // The block is "Exif\0\0" and a TIFF structure in either byte order; the two sizes are patched where they
    // stand, so nothing else in the block moves.
    auto* block = static_cast<unsigned char*>(const_cast<void*>(FreeImage_GetTagValue(tag)));
    const quint64 length = FreeImage_GetTagLength(tag);
    if (length < 14 || std::memcmp(block, "Exif\0\0", 6) != 0) return;
    unsigned char* tiff = block + 6;
    const quint64 size = length - 6;
    const bool big = tiff[0] == 'M';
    const auto read = [&](quint64 at, int bytes) -> quint32 {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) v |= quint32(tiff[at + (big ? bytes - 1 - i : i)]) << (8 * i);
        return v;
    };
    const auto write = [&](quint64 at, int bytes, quint32 v) {
        for (int i = 0; i < bytes; ++i) tiff[at + (big ? bytes - 1 - i : i)] = (v >> (8 * i)) & 0xFF;
    };
    // The entries of the directory at offset, or none when it does not lie inside the block.
    const auto entries = [&](quint64 offset) -> quint32 {
        if (offset + 2 > size) return 0;
        const quint32 n = read(offset, 2);
        return offset + 2 + quint64(n) * 12 <= size ? n : 0;
    };
    const quint64 first = read(4, 4);
    for (quint32 i = 0, n = entries(first); i < n; ++i) {
        const quint64 e = first + 2 + quint64(i) * 12;
        if (read(e, 2) != kExifPointer) continue;
        const quint64 exif = read(e + 8, 4);
        for (quint32 j = 0, m = entries(exif); j < m; ++j) {
            const quint64 x = exif + 2 + quint64(j) * 12;
            const quint32 id = read(x, 2), type = read(x + 2, 2);
            if ((id != kPixelXDimension && id != kPixelYDimension) || read(x + 4, 4) != 1) continue;
            const quint32 value = id == kPixelXDimension ? FreeImage_GetWidth(bitmap) : FreeImage_GetHeight(bitmap);
            if (type == kTypeLong)
                write(x + 8, 4, value);
            else if (type == kTypeShort && value <= 0xFFFF)
                write(x + 8, 2, value);
        }
    }
}

void CTiffMetadata::AddIptc(int dataset, const QByteArray& text)
{
    QByteArray data = text;
    data.append('\0');
    if (data.size() > 0x7FFF) return;  // longer datasets need the extended length form, which no reader expects here
    m_iptc.append(char(0x1C)).append(char(2)).append(char(dataset));
    m_iptc.append(char(data.size() >> 8)).append(char(data.size() & 0xFF));
    m_iptc.append(data);
}

void CTiffMetadata::appendDirectory(QByteArray& out, quint64 start, const QList<SEntry>& entries,
                                    QList<std::pair<quint16, qsizetype>>* pointers)
{
    QByteArray entryBytes, values;
    const quint64 valueStart = start + 2 + quint64(entries.size()) * 12 + 4;
    for (const SEntry& e : entries) {
        if (pointers && (e.tag == kExifPointer || e.tag == kGpsPointer))
            pointers->append({e.tag, qsizetype(start + 2 + quint64(entryBytes.size()) + 8)});
        if (e.value.size() <= 4) {
            entryBytes.append(rawEntry(e.tag, e.type, e.count, e.value));
            continue;
        }
        entryBytes.append(rawEntry(e.tag, e.type, e.count, longValue(quint32(valueStart + quint64(values.size())))));
        values.append(e.value);
        if (values.size() & 1) values.append('\0');
    }
    put16(out, quint16(entries.size()));
    out.append(entryBytes);
    put32(out, 0);
    out.append(values);
}

QByteArray CTiffMetadata::ExifBlock() const
{
    if (m_main.isEmpty() && m_exif.isEmpty() && m_gps.isEmpty()) return {};
    // Offsets count from the TIFF header, which follows the six bytes of the block's name.
    QByteArray tiff("II*\0", 4);
    put32(tiff, 8);
    // A directory at the end of tiff; its offset.
    const auto writeDirectory = [&](const QList<SEntry>& entries, QList<std::pair<quint16, qsizetype>>* pointers) {
        const quint64 start = quint64(tiff.size());
        appendDirectory(tiff, start, entries, pointers);
        return quint32(start);
    };
    QList<SEntry> first = m_main;
    QList<SEntry> exif = m_exif;
    const auto addMissing = [](QList<SEntry>& entries, SEntry entry) {
        if (std::none_of(entries.begin(), entries.end(), [&](const SEntry& e) { return e.tag == entry.tag; }))
            entries.append(std::move(entry));
    };
    if (m_dpiX > 0 && m_dpiY > 0) {
        addMissing(first, {kXResolution, kTypeRational, 1, longValue(m_dpiX) + longValue(1)});
        addMissing(first, {kYResolution, kTypeRational, 1, longValue(m_dpiY) + longValue(1)});
        addMissing(first, {kResolutionUnit, kTypeShort, 1, QByteArray("\2\0", 2)});
    }
    addMissing(first, {kYCbCrPositioning, kTypeShort, 1, QByteArray("\1\0", 2)});
    if (!exif.isEmpty()) {
        addMissing(exif, {kComponentsConfiguration, kTypeUndefined, 4, QByteArray("\1\2\3\0", 4)});
        std::sort(exif.begin(), exif.end(), [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
        first.append({kExifPointer, kTypeLong, 1, longValue(0)});
    }
    if (!m_gps.isEmpty()) first.append({kGpsPointer, kTypeLong, 1, longValue(0)});
    std::sort(first.begin(), first.end(), [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
    QList<std::pair<quint16, qsizetype>> pointers;
    writeDirectory(first, &pointers);
    for (const auto& [tag, at] : pointers) {
        const quint32 offset = writeDirectory(tag == kExifPointer ? exif : m_gps, nullptr);
        tiff.replace(at, 4, longValue(offset));
    }
    // One APP1 segment holds at most 65533 bytes after its length field.
    if (tiff.size() + 6 > 65533) return {};
    return QByteArray("Exif\0\0", 6) + tiff;
}

bool CTiffMetadata::AppendTo(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const QByteArray header = file.read(8);
    if (header.size() != 8 || !header.startsWith("II") || get16(header.constData() + 2) != 42) return false;
    const quint32 firstOffset = get32(header.constData() + 4);
    if (!file.seek(firstOffset)) return false;
    const QByteArray countBytes = file.read(2);
    if (countBytes.size() != 2) return false;
    const quint32 count = get16(countBytes.constData());
    if (count == 0 || count > kMaxEntries) return false;
    const QByteArray body = file.read(qint64(count) * 12 + 4);
    if (body.size() != qsizetype(count) * 12 + 4) return false;

    QList<SRawEntry> first;
    QList<SEntry> missingMain = m_main;
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray e = body.mid(qsizetype(i) * 12, 12);
        const quint16 tag = get16(e.constData());
        if (tag == kExifPointer || tag == kGpsPointer || tag == kIptcRecord) continue;  // replaced below
        first.append({tag, e});
        missingMain.removeIf([tag](const SEntry& m) { return m.tag == tag; });
    }
    const quint32 nextOffset = get32(body.constData() + qsizetype(count) * 12);

    // Everything new goes after the last byte, starting on a word boundary as directories must.
    const qint64 fileEnd = file.size();
    QByteArray tail(int(fileEnd & 1), '\0');
    const auto position = [&]() { return quint64(fileEnd) + quint64(tail.size()); };

    // A directory at the current position; its offset.
    const auto writeDirectory = [&](const QList<SEntry>& entries) {
        const quint64 start = position();
        appendDirectory(tail, start, entries);
        return start;
    };
    const auto pointTo = [&](quint16 tag, const QList<SEntry>& entries) {
        if (!entries.isEmpty())
            first.append({tag, rawEntry(tag, kTypeLong, 1, longValue(quint32(writeDirectory(entries))))});
    };
    pointTo(kExifPointer, m_exif);
    pointTo(kGpsPointer, m_gps);
    if (!m_iptc.isEmpty()) {
        // Stored as LONGs, as readers of this record expect: the count is in four-byte units.
        QByteArray record = m_iptc;
        record.append(QByteArray((4 - record.size() % 4) % 4, '\0'));
        const quint64 at = position();
        tail.append(record);
        first.append({kIptcRecord, rawEntry(kIptcRecord, kTypeLong, quint32(record.size() / 4),
                                            record.size() > 4 ? longValue(quint32(at)) : record)});
    }
    for (const SEntry& e : missingMain) {
        QByteArray value = e.value;
        if (value.size() > 4) {
            value = longValue(quint32(position()));
            tail.append(e.value);
            if (position() & 1) tail.append('\0');
        }
        first.append({e.tag, rawEntry(e.tag, e.type, e.count, value)});
    }
    std::sort(first.begin(), first.end(), [](const SRawEntry& a, const SRawEntry& b) { return a.tag < b.tag; });
    const quint64 newFirst = position();
    put16(tail, quint16(first.size()));
    for (const SRawEntry& e : first) tail.append(e.bytes);
    put32(tail, nextOffset);
    if (position() > 0xFFFFFFFFull) return false;  // beyond what 32-bit offsets reach

    if (!file.seek(fileEnd)) return false;
    if (file.write(tail) != tail.size()) return false;
    if (!file.seek(4) || file.write(longValue(quint32(newFirst))) != 4) return false;
    return file.flush();
}
