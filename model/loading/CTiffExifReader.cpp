/*
 * Walks a TIFF file's tag directories and copies selected values into FreeImage metadata. TiffFile
 * does the file access: open settles the byte order on which all later number reads depend,
 * directory lists entries, and values fetches the data of one. Apply follows pointer entries in
 * the first directory to the EXIF and GPS directories; existing EXIF tags are corrected in place,
 * GPS tags are created. A number that cannot be read counts as 0.
 */
#include "CTiffExifReader.h"

#include <cstring>
#include <vector>

#include <FreeImage.h>
#include <QFile>

#include "CPathGuard.h"

namespace {

constexpr unsigned kExifIfdTag = 0x8769;
constexpr unsigned kGpsIfdTag = 0x8825;
constexpr unsigned kOrientationTag = 0x0112;
constexpr unsigned kMaxEntries = 1000;  // a directory larger than this is damaged

// GPS tags the library knows by name (it formats a GPS tag by its number).
struct SGpsName {
    unsigned id;
    const char* key;
};
// A GPS entry whose number is not listed has no key to be stored under, and Apply skips it.
const SGpsName kGpsNames[] = {
    {0x0000, "GPSVersionID"},    {0x0001, "GPSLatitudeRef"},     {0x0002, "GPSLatitude"},
    {0x0003, "GPSLongitudeRef"}, {0x0004, "GPSLongitude"},       {0x0005, "GPSAltitudeRef"},
    {0x0006, "GPSAltitude"},     {0x0007, "GPSTimeStamp"},       {0x0008, "GPSSatellites"},
    {0x0009, "GPSStatus"},       {0x000A, "GPSMeasureMode"},     {0x000B, "GPSDOP"},
    {0x000C, "GPSSpeedRef"},     {0x000D, "GPSSpeed"},           {0x000E, "GPSTrackRef"},
    {0x000F, "GPSTrack"},        {0x0010, "GPSImgDirectionRef"}, {0x0011, "GPSImgDirection"},
    {0x0012, "GPSMapDatum"},     {0x001D, "GPSDateStamp"},
};

// Bytes per value of a TIFF field type: 2 for a SHORT (3), 8 for a RATIONAL (5). 0 marks an
// unknown type, which values refuses.
unsigned typeSize(unsigned type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7: return 1;
    case 3:
    case 8: return 2;
    case 4:
    case 9:
    case 11: return 4;
    case 5:
    case 10:
    case 12: return 8;
    default: return 0;
    }
}

class TiffFile {
public:
    explicit TiffFile(const QString& path) : m_file(path) {}
    bool open()
    {
        if (!CPathGuard::OpenRegular(m_file)) return false;
        char header[4];
        if (m_file.read(header, 4) != 4) return false;
        if (header[0] == 'I' && header[1] == 'I')
            m_little = true;
        else if (header[0] == 'M' && header[1] == 'M')
            m_little = false;
        else
            return false;
        // Needs m_little to be set already: the bytes 00 2A give 42 only when read as big-endian.
        return u16(2) == 42;
    }
    bool bytes(quint64 offset, void* out, quint64 n)
    {
        if (offset + n > quint64(m_file.size()) || !m_file.seek(qint64(offset))) return false;
        return m_file.read(static_cast<char*>(out), qint64(n)) == qint64(n);
    }
    unsigned u16(quint64 offset)
    {
        unsigned char b[2] = {0, 0};
        if (!bytes(offset, b, 2)) return 0;
        return m_little ? unsigned(b[0] | (b[1] << 8)) : unsigned((b[0] << 8) | b[1]);
    }
    quint32 u32(quint64 offset)
    {
        unsigned char b[4] = {0, 0, 0, 0};
        if (!bytes(offset, b, 4)) return 0;
        return m_little ? quint32(b[0] | (b[1] << 8) | (b[2] << 16) | (quint32(b[3]) << 24))
                        : quint32((quint32(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
    }

    struct Entry {
        unsigned tag, type;
        quint32 count;
        quint64 valueOffset;  // where the values lie
    };
    std::vector<Entry> directory(quint64 offset)
    {
        std::vector<Entry> out;
        const unsigned n = u16(offset);
        // Offset 0 means no directory, and is also what u32 returns for a pointer it could not
        // read.
        if (offset == 0 || n > kMaxEntries) return out;
        for (unsigned i = 0; i < n; ++i) {
            // A 2-byte count precedes the 12-byte entries. In a directory at offset 8, the entry
            // with i = 2 starts at 8 + 2 + 24 = 34.
            const quint64 e = offset + 2 + quint64(i) * 12;
            Entry entry{u16(e), u16(e + 2), u32(e + 4), e + 8};
            // Up to 4 bytes of values lie in the entry itself, at e + 8; for more, that field
            // holds their offset. One SHORT stays inside, one RATIONAL does not. The 64-bit
            // product keeps a large count from wrapping.
            if (quint64(typeSize(entry.type)) * entry.count > 4) entry.valueOffset = u32(e + 8);
            out.push_back(entry);
        }
        return out;
    }
    // Values of an entry in native byte order, as the library stores tag values.
    bool values(const Entry& e, std::vector<unsigned char>& out)
    {
        const unsigned size = typeSize(e.type);
        // The count limit holds the buffer to 65536 x 8 bytes, whatever the file claims.
        if (size == 0 || e.count > 65536) return false;
        out.assign(std::size_t(size) * e.count, 0);
        if (!bytes(e.valueOffset, out.data(), out.size())) return false;
        // A rational is two 4-byte numbers, each reversed on its own; reversing all 8 bytes would
        // exchange numerator and denominator. 1000 stored as 00 00 03 E8 becomes E8 03 00 00.
        const unsigned unit = (e.type == 5 || e.type == 10) ? 4 : (e.type == 12 ? 8 : size);
        if (m_little || unit == 1) return true;
        for (std::size_t i = 0; i + unit <= out.size(); i += unit)
            for (unsigned a = 0, b = unit - 1; a < b; ++a, --b) std::swap(out[i + a], out[i + b]);
        return true;
    }

private:
    QFile m_file;
    bool m_little = true;
};

// The tag returned still belongs to the bitmap: changing it changes the bitmap's metadata, and
// callers must not delete it. Null when the model has no such tag.
FITAG* findTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, unsigned id)
{
    FITAG* tag = nullptr;
    FITAG* found = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!handle) return nullptr;
    do {
        if (FreeImage_GetTagID(tag) == id) found = tag;
    } while (!found && FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return found;
}

void setValue(FITAG* tag, unsigned type, quint32 count, std::vector<unsigned char>& value)
{
    FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(type));
    FreeImage_SetTagCount(tag, count);
    FreeImage_SetTagLength(tag, DWORD(value.size()));
    // Copies the data according to the type, count and length set before, so it comes last; the
    // caller may then reuse the vector.
    FreeImage_SetTagValue(tag, value.data());
}

}  // namespace

bool CTiffExifReader::Apply(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) return false;
    TiffFile file(path);
    if (!file.open()) return false;
    const std::vector<TiffFile::Entry> ifd0 = file.directory(file.u32(4));
    std::vector<unsigned char> value;
    for (const TiffFile::Entry& pointer : ifd0) {
        if (pointer.tag == kExifIfdTag) {
            for (const TiffFile::Entry& e : file.directory(file.u32(pointer.valueOffset))) {
                // Only unsigned (5) and signed (10) rationals are replaced; other EXIF tags keep
                // what the library loaded.
                if (e.type != 5 && e.type != 10) continue;
                FITAG* tag = findTag(bitmap, FIMD_EXIF_EXIF, e.tag);
                if (tag && file.values(e, value)) setValue(tag, e.type, e.count, value);
            }
        } else if (pointer.tag == kGpsIfdTag && FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) == 0) {
            for (const TiffFile::Entry& e : file.directory(file.u32(pointer.valueOffset))) {
                const char* key = nullptr;
                for (const SGpsName& n : kGpsNames)
                    if (n.id == e.tag) key = n.key;
                if (!key || !file.values(e, value)) continue;
                FITAG* tag = FreeImage_CreateTag();
                if (!tag) continue;
                FreeImage_SetTagKey(tag, key);
                FreeImage_SetTagID(tag, WORD(e.tag));
                setValue(tag, e.type, e.count, value);
                FreeImage_SetMetadata(FIMD_EXIF_GPS, bitmap, key, tag);
                // SetMetadata stored a copy, so the tag created here still has to be deleted.
                FreeImage_DeleteTag(tag);
            }
        }
    }
    return true;
}

int CTiffExifReader::Orientation(const QString& path)
{
    TiffFile file(path);
    if (!file.open()) return 0;
    // A single SHORT lies inside its entry, so valueOffset points straight at it. A tag of another
    // type is passed over.
    for (const TiffFile::Entry& e : file.directory(file.u32(4)))
        if (e.tag == kOrientationTag && e.type == 3 && e.count >= 1) return int(file.u16(e.valueOffset));
    return 0;
}
