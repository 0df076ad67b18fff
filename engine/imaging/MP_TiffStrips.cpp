#include "MP_TiffStrips.h"

#include <FreeImage.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_Task.h"
#include "PlatformFile.h"

namespace {

constexpr int kCompressionNone = 1;
constexpr int kCompressionLzw = 5;
constexpr int kCompressionDeflate = 8;
constexpr int kCompressionOldDeflate = 32946;

// The first directory's entries this decoder needs; a tag it cannot honour makes the file the
// library's.
struct Layout {
    bool bigEndian = false;
    std::uint32_t width = 0, height = 0;
    int bits = 0;               // per sample, 8 or 16
    int samples = 0;            // per pixel, 3
    int compression = kCompressionNone;
    int predictor = 1;          // 1 none, 2 horizontal differencing
    std::uint32_t rowsPerStrip = 0xFFFFFFFFu;
    std::vector<std::uint64_t> stripOffsets, stripBytes;
    std::size_t rowBytes = 0;
};

class Reader {
public:
    Reader(const Platform::ReadOnlyFile& file, bool bigEndian) : m_file(file), m_bigEndian(bigEndian) {}
    std::uint32_t get(const unsigned char* p, int bytes) const
    {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint32_t(p[m_bigEndian ? bytes - 1 - i : i]) << (8 * i);
        return v;
    }
    // The values of one directory entry of SHORT or LONG type, read from the entry itself when
    // they fit in its four bytes, else from the file. False for any other type or an unreadable
    // array.
    bool values(const unsigned char* entry, std::vector<std::uint64_t>& out, std::uint32_t maxCount) const
    {
        const std::uint32_t type = get(entry + 2, 2), count = get(entry + 4, 4);
        const int size = type == 3 ? 2 : type == 4 ? 4 : 0;
        if (size == 0 || count == 0 || count > maxCount) return false;
        const std::size_t bytes = std::size_t(count) * std::size_t(size);
        std::vector<unsigned char> raw(bytes);
        if (bytes <= 4)
            std::memcpy(raw.data(), entry + 8, bytes);
        else if (!m_file.ReadAt(get(entry + 8, 4), bytes, raw.data()))
            return false;
        out.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) out[i] = get(raw.data() + std::size_t(i) * size, size);
        return true;
    }

private:
    const Platform::ReadOnlyFile& m_file;
    bool m_bigEndian;
};

// Reads the first directory; false when the file is not of the layout this decoder handles.
bool readLayout(const Platform::ReadOnlyFile& file, Layout& l)
{
    unsigned char head[8];
    if (!file.ReadAt(0, sizeof head, head)) return false;
    if (head[0] == 'I' && head[1] == 'I')
        l.bigEndian = false;
    else if (head[0] == 'M' && head[1] == 'M')
        l.bigEndian = true;
    else
        return false;
    const Reader r(file, l.bigEndian);
    if (r.get(head + 2, 2) != 42) return false;  // 43 is the large-file form, left to the library
    const std::uint32_t ifd = r.get(head + 4, 4);
    unsigned char countBytes[2];
    if (!file.ReadAt(ifd, 2, countBytes)) return false;
    const std::uint32_t entries = r.get(countBytes, 2);
    std::vector<unsigned char> table(std::size_t(entries) * 12);
    if (entries == 0 || !file.ReadAt(std::int64_t(ifd) + 2, table.size(), table.data())) return false;

    const std::int64_t fileSize = file.Size();
    std::vector<std::uint64_t> v;
    bool rgb = false;
    constexpr std::uint32_t kMaxStrips = 1u << 24;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const unsigned char* e = table.data() + std::size_t(i) * 12;
        const std::uint32_t tag = r.get(e, 2);
        switch (tag) {
        case 256:  // width
        case 257:  // height
        case 259:  // compression
        case 262:  // colour model
        case 266:  // bit order
        case 277:  // samples per pixel
        case 278:  // rows per strip
        case 284:  // sample arrangement
        case 317:  // predictor
            if (!r.values(e, v, 1)) return false;
            if (tag == 256) l.width = std::uint32_t(v[0]);
            if (tag == 257) l.height = std::uint32_t(v[0]);
            if (tag == 259) l.compression = int(v[0]);
            if (tag == 262) rgb = v[0] == 2;
            if (tag == 266 && v[0] != 1) return false;
            if (tag == 277) l.samples = int(v[0]);
            if (tag == 278) l.rowsPerStrip = std::uint32_t(v[0]);
            if (tag == 284 && v[0] != 1) return false;
            if (tag == 317) l.predictor = int(v[0]);
            break;
        case 258:  // bits per sample, one value per sample
        case 339:  // sample format, one value per sample
            if (!r.values(e, v, 4)) return false;
            for (std::uint64_t value : v) {
                if (tag == 258 && value != v[0]) return false;
                if (tag == 339 && value != 1) return false;  // unsigned integers only
            }
            if (tag == 258) l.bits = int(v[0]);
            break;
        case 273:  // strip offsets
            if (!r.values(e, l.stripOffsets, kMaxStrips)) return false;
            break;
        case 279:  // strip byte counts
            if (!r.values(e, l.stripBytes, kMaxStrips)) return false;
            break;
        case 322:  // tiles
        case 323:
        case 324:
        case 325:
        case 338:  // extra samples
        case 347:  // JPEG tables
            return false;
        default: break;
        }
    }
    if (!rgb || l.samples != 3 || (l.bits != 8 && l.bits != 16)) return false;
    if (l.compression != kCompressionNone && l.compression != kCompressionLzw &&
        l.compression != kCompressionDeflate && l.compression != kCompressionOldDeflate)
        return false;
    if (l.predictor != 1 && l.predictor != 2) return false;
    if (l.compression == kCompressionNone) l.predictor = 1;  // the library reads plain strips as they are
    if (l.width == 0 || l.height == 0 || l.width > 0x7FFFFFFFu || l.height > 0x7FFFFFFFu) return false;
    if (l.rowsPerStrip == 0) return false;
    const std::uint64_t rows = std::min<std::uint64_t>(l.rowsPerStrip, l.height);
    const std::uint64_t strips = (std::uint64_t(l.height) + rows - 1) / rows;
    if (l.stripOffsets.size() != strips || l.stripBytes.size() != strips) return false;
    const std::uint64_t rowBytes = std::uint64_t(l.width) * 3 * std::uint64_t(l.bits / 8);
    if (rowBytes * rows > (std::uint64_t(1) << 31)) return false;  // a strip larger than 2 GB
    for (std::size_t s = 0; s < strips; ++s)
        if (l.stripBytes[s] == 0 || fileSize < 0 || l.stripOffsets[s] + l.stripBytes[s] > std::uint64_t(fileSize))
            return false;
    l.rowsPerStrip = std::uint32_t(rows);
    l.rowBytes = std::size_t(rowBytes);
    return true;
}

// LZW as TIFF writes it: codes of 9 to 12 bits, most significant bit first, 256 clears the table,
// 257 ends the strip, and the code width grows one code before the table needs it. Every string of
// the table has been written out before, within the same strip: an entry is where it was written
// and its length, and decoding a code copies those bytes instead of walking a chain of prefixes.
class LzwDecoder {
public:
    // Decodes into exactly size bytes; false when the data is damaged, ends early or uses the
    // old bit order of very early writers.
    bool decode(const unsigned char* in, std::size_t inBytes, unsigned char* out, std::size_t size)
    {
        if (inBytes >= 2 && in[0] == 0 && (in[1] & 1)) return false;  // the old, reversed form
        std::uint64_t acc = 0;
        int accBits = 0;
        std::size_t pos = 0;
        auto next = [&](int n) -> int {
            if (accBits < n) {
                if (pos + 8 <= inBytes) {
                    // As many whole bytes as the accumulator takes (6 or 7), from one 8-byte load.
                    std::uint64_t word;
                    std::memcpy(&word, in + pos, 8);
                    word = __builtin_bswap64(word);
                    const int bytes = (63 - accBits) >> 3;
                    acc = (acc << (8 * bytes)) | (word >> (64 - 8 * bytes));
                    pos += std::size_t(bytes);
                    accBits += 8 * bytes;
                } else {
                    while (accBits < n) {
                        if (pos >= inBytes) return -1;
                        acc = (acc << 8) | in[pos++];
                        accBits += 8;
                    }
                }
            }
            accBits -= n;
            return int((acc >> accBits) & ((1u << n) - 1));
        };
        int width = 9, free = kFirstFree;
        std::size_t o = 0, oldAt = 0, oldLength = 0;  // the previous code's string; none after a clear
        while (o < size) {
            const int code = next(width);
            if (code < 0 || code == kEnd) return false;  // ended before the strip was full
            if (code == kClear) {
                width = 9;
                free = kFirstFree;
                oldLength = 0;
                continue;
            }
            const std::size_t at = o;
            std::size_t length;
            if (code < kClear) {
                length = 1;
                out[o] = static_cast<unsigned char>(code);
            } else if (code < free) {
                length = m_length[code];
                if (o + length > size) return false;
                copyShort(out, o, m_at[code], length, size);
            } else if (code == free && oldLength > 0) {
                // The string being defined: the previous one and its own first byte.
                length = oldLength + 1;
                if (o + length > size) return false;
                copy(out + o, out + oldAt, oldLength);
                out[o + oldLength] = out[oldAt];
            } else {
                return false;
            }
            o += length;
            // The new entry, the previous string and this one's first byte, stands where the
            // previous string was written, since this string follows it directly.
            if (oldLength > 0 && free < kCodes) {
                m_at[free] = std::uint32_t(oldAt);
                m_length[free] = std::uint16_t(oldLength + 1);
                ++free;
                if (free >= (1 << width) - 1 && width < 12) ++width;
            }
            oldAt = at;
            oldLength = length;
        }
        return true;
    }

private:
    static constexpr int kClear = 256, kEnd = 257, kFirstFree = 258, kCodes = 4096;
    // A table string of length bytes from out + from to out + to (from + length <= to): short ones
    // as one 8- or 16-byte move where the room allows it. The bytes moved past the string lie
    // ahead of the output, and the strings that follow overwrite them.
    static void copyShort(unsigned char* out, std::size_t to, std::size_t from, std::size_t length, std::size_t size)
    {
        const std::size_t distance = to - from;
        if (to + 16 <= size) {
            if (length <= 8 && distance >= 8) {
                std::memcpy(out + to, out + from, 8);
                return;
            }
            if (length <= 16 && distance >= 16) {
                std::memcpy(out + to, out + from, 16);
                return;
            }
        }
        copy(out + to, out + from, length);
    }
    // Strings are short (a few bytes) and never overlap the place they are copied to.
    static void copy(unsigned char* to, const unsigned char* from, std::size_t n)
    {
        if (n > 16) {
            std::memcpy(to, from, n);
            return;
        }
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
    std::uint32_t m_at[kCodes];
    std::uint16_t m_length[kCodes];
};

// Inflates into exactly size bytes (data past them is ignored, as the library does).
bool inflateStrip(const unsigned char* in, std::size_t inBytes, unsigned char* out, std::size_t size)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = uInt(inBytes);
    z.next_out = out;
    z.avail_out = uInt(size);
    const int status = inflate(&z, Z_FINISH);
    const bool full = z.avail_out == 0 && (status == Z_STREAM_END || status == Z_OK || status == Z_BUF_ERROR);
    inflateEnd(&z);
    return full;
}

// Adds each pixel's left neighbour to it along one row of RGB samples (sums wrap, as written).
// The running sums stay in registers: adding the stored neighbour would make every pixel wait
// for the previous pixel's store.
template <class Sample>
void undoDifferences(Sample* s, std::uint32_t width)
{
    Sample r = s[0], g = s[1], b = s[2];
    for (std::uint32_t x = 1; x < width; ++x) {
        Sample* p = s + std::size_t(x) * 3;
        p[0] = r = Sample(r + p[0]);
        p[1] = g = Sample(g + p[1]);
        p[2] = b = Sample(b + p[2]);
    }
}

// Undoes byte order and horizontal differencing of `rows` rows in place.
void finishRows(const Layout& l, unsigned char* data, std::uint32_t rows)
{
    const std::size_t samples = std::size_t(l.width) * 3;
    for (std::uint32_t y = 0; y < rows; ++y) {
        unsigned char* row = data + std::size_t(y) * l.rowBytes;
        if (l.bits == 16) {
            auto* s = reinterpret_cast<std::uint16_t*>(row);
            if (l.bigEndian)
                for (std::size_t i = 0; i < samples; ++i) s[i] = std::uint16_t((s[i] >> 8) | (s[i] << 8));
            if (l.predictor == 2) undoDifferences(s, l.width);
        } else if (l.predictor == 2) {
            undoDifferences(row, l.width);
        }
    }
}

// Puts one decoded top-down row into the bitmap's bottom-up rows, in the library's channel order.
void storeRow(const Layout& l, const unsigned char* row, FIBITMAP* bitmap, std::uint32_t y)
{
    BYTE* line = FreeImage_GetScanLine(bitmap, int(l.height - 1 - y));
    if (l.bits == 16) {
        std::memcpy(line, row, l.rowBytes);
        return;
    }
    for (std::uint32_t x = 0; x < l.width; ++x, row += 3, line += 3) {
        line[FI_RGBA_RED] = row[0];
        line[FI_RGBA_GREEN] = row[1];
        line[FI_RGBA_BLUE] = row[2];
    }
}

}  // namespace

FIBITMAP* MP_UI_LoadTiffStrips(const char* path)
{
    static_assert(sizeof(FIRGB16) == 6, "16-bit rows are copied whole");
    if (path == nullptr) return nullptr;
    const Platform::ReadOnlyFile file(path);
    Layout l;
    if (!file.IsOpen() || !readLayout(file, l)) return nullptr;
    FIBITMAP* bitmap = l.bits == 16 ? FreeImage_AllocateT(FIT_RGB16, int(l.width), int(l.height))
                                    : FreeImage_Allocate(int(l.width), int(l.height), 24);
    if (bitmap == nullptr) return nullptr;

    std::atomic<bool> failed{false};
    const int strips = int(l.stripOffsets.size());
    const int status = MP_ForEachBand(strips, [&](int first, int end, int) {
        // A task must not throw: a band that cannot have its buffers fails the whole picture.
        try {
            std::vector<unsigned char> packed, decoded(std::size_t(l.rowsPerStrip) * l.rowBytes);
            std::unique_ptr<LzwDecoder> lzw;
            if (l.compression == kCompressionLzw) lzw = std::make_unique<LzwDecoder>();
            for (int s = first; s < end && !failed.load(std::memory_order_relaxed); ++s) {
                const std::uint32_t y0 = std::uint32_t(s) * l.rowsPerStrip;
                const std::uint32_t rows = std::min(l.rowsPerStrip, l.height - y0);
                const std::size_t size = std::size_t(rows) * l.rowBytes;
                bool ok;
                if (l.compression == kCompressionNone) {
                    ok = l.stripBytes[s] >= size && file.ReadAt(std::int64_t(l.stripOffsets[s]), size, decoded.data());
                } else {
                    packed.resize(std::size_t(l.stripBytes[s]));
                    ok = file.ReadAt(std::int64_t(l.stripOffsets[s]), packed.size(), packed.data()) &&
                         (lzw ? lzw->decode(packed.data(), packed.size(), decoded.data(), size)
                              : inflateStrip(packed.data(), packed.size(), decoded.data(), size));
                }
                if (!ok) {
                    failed = true;
                    return;
                }
                finishRows(l, decoded.data(), rows);
                for (std::uint32_t y = 0; y < rows; ++y)
                    storeRow(l, decoded.data() + std::size_t(y) * l.rowBytes, bitmap, y0 + y);
            }
        } catch (...) {
            failed = true;
        }
    });
    if (status != MP_SUCCESS || failed) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    // The metadata, resolution and colour profile, read by the library without the pixels.
    if (FIBITMAP* header = FreeImage_Load(FIF_TIFF, path, FIF_LOAD_NOPIXELS)) {
        FreeImage_CloneMetadata(bitmap, header);
        FreeImage_SetDotsPerMeterX(bitmap, FreeImage_GetDotsPerMeterX(header));
        FreeImage_SetDotsPerMeterY(bitmap, FreeImage_GetDotsPerMeterY(header));
        const FIICCPROFILE* profile = FreeImage_GetICCProfile(header);
        if (profile != nullptr && profile->data != nullptr && profile->size > 0)
            FreeImage_CreateICCProfile(bitmap, profile->data, long(profile->size));
        FreeImage_Unload(header);
    }
    return bitmap;
}
