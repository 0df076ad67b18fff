/*
 * Builds small pictures of one size in memory and derives damaged copies from them. Formats
 * FreeImage writes go through saved(), the others are put together with the Bytes builder, and the
 * digital negative takes a detour through a temporary file. While the list is built, each entry is
 * given the side values and the header range that suit its format. SizeMutations relies on these
 * to find the places that hold a side, and hands the wider binary fields to FieldMutations for
 * overwriting.
 */
#include "PictureFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <FreeImage.h>

#include "BayerDng.h"

namespace TestSupport {

namespace {

constexpr int W = kPictureWidth, H = kPictureHeight;

// Deleter that lets a unique_ptr own a FreeImage bitmap.
struct Bitmap {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, Bitmap>;

// Bytes put together field by field.
class Bytes {
public:
    // Keeps the low 8 bits of v only; the wider writers split their numbers into such bytes.
    // Returning the object lets a header be written as one chain in file order.
    Bytes& u8(unsigned v)
    {
        m_b.push_back(char(v));
        return *this;
    }
    Bytes& le16(unsigned v) { return u8(v & 255).u8(v >> 8 & 255); }
    Bytes& le32(std::uint32_t v) { return le16(v & 0xFFFF).le16(v >> 16); }
    Bytes& be16(unsigned v) { return u8(v >> 8 & 255).u8(v & 255); }
    Bytes& be32(std::uint32_t v) { return be16(v >> 16).be16(v & 0xFFFF); }
    Bytes& text(const std::string& s)
    {
        m_b.insert(m_b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& zeros(std::size_t n)
    {
        m_b.resize(m_b.size() + n, 0);
        return *this;
    }
    // n bytes of a pattern that stays below the run marker of run-length codes (0xC0).
    Bytes& pattern(std::size_t n)
    {
        // Starts again at 0 with each call: 0, 37, 10, 47 and so on, repeating after 64 bytes
        // because 37 is odd.
        for (std::size_t i = 0; i < n; ++i) m_b.push_back(char((i * 37) & 0x3F));
        return *this;
    }
    std::size_t size() const { return m_b.size(); }
    std::vector<char> done() const { return m_b; }

private:
    std::vector<char> m_b;
};

// Gives an empty vector if the library cannot save the bitmap. The acquired pointer belongs to the
// memory stream, so the bytes are copied out before the stream is closed.
std::vector<char> saved(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    std::vector<char> out;
    if (FreeImage_SaveToMemory(format, bitmap, memory, flags)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        out.assign(reinterpret_cast<char*>(data), reinterpret_cast<char*>(data) + size);
    }
    FreeImage_CloseMemory(memory);
    return out;
}

std::vector<char> pcx()
{
    // Rows are padded to an even length; 78 is even already.
    const unsigned line = W + (W & 1);
    Bytes b;
    b.u8(10).u8(5).u8(1).u8(8).le16(0).le16(0).le16(W - 1).le16(H - 1).le16(72).le16(72).zeros(48);
    b.u8(0).u8(3).le16(line).le16(1).zeros(58);
    // The header above comes to 128 bytes. Pattern bytes stay below the run marker, so each stands
    // for itself although the header announces run-length coding.
    return b.pattern(std::size_t(line) * 3 * H).done();
}

std::vector<char> sgi()
{
    Bytes b;
    b.be16(474).u8(0).u8(1).be16(3).be16(W).be16(H).be16(3).be32(0).be32(255).zeros(4).text(std::string(80, 'x'));
    // Fills the header up to 512 bytes. C++17 runs be32(0) before it evaluates the argument, so
    // b.size() is 108 here and 404 zeros follow.
    b.be32(0).zeros(512 - b.size());
    return b.pattern(std::size_t(W) * H * 3).done();
}

// Written by hand: the image library's PSD writer leaves a block of its own behind on every save.
std::vector<char> psd()
{
    Bytes b;
    // The height goes before the width in this header.
    b.text("8BPS").be16(1).zeros(6).be16(3).be32(H).be32(W).be16(8).be16(3);
    b.be32(0).be32(0).be32(0).be16(0);  // no colour table, no resources, no layers; raw planes
    return b.pattern(std::size_t(W) * H * 3).done();
}

std::vector<char> sunRaster()
{
    // Rows are padded to an even number of bytes: 78 * 3 = 234 needs none.
    const std::uint32_t line = W * 3 + (W * 3 & 1);
    Bytes b;
    b.be32(0x59a66a95).be32(W).be32(H).be32(24).be32(line * H).be32(1).be32(0).be32(0);
    return b.pattern(std::size_t(line) * H).done();
}

std::vector<char> dds()
{
    Bytes b;
    // The 124 counts the header without the four letters before it; with them the pixels start at
    // byte 128.
    b.text("DDS ").le32(124).le32(0x100F).le32(H).le32(W).le32(W * 3).le32(0).le32(0).zeros(44);
    b.le32(32).le32(0x40).le32(0).le32(24).le32(0xFF0000).le32(0xFF00).le32(0xFF).le32(0);
    b.le32(0x1000).le32(0).le32(0).le32(0).le32(0);
    return b.pattern(std::size_t(W) * H * 3).done();
}

std::vector<char> icon()
{
    // Both kinds of row are padded to 4 bytes: 78 pixels take 236 bytes of colour and 12 of mask.
    const std::uint32_t line = (W * 24 + 31) / 32 * 4, mask = (W + 31) / 32 * 4;
    const std::uint32_t image = 40 + (line + mask) * H;
    Bytes b;
    // The picture starts at byte 22, behind 6 bytes of directory head and one entry of 16. The
    // sides are single bytes here, so they must stay below 256.
    b.le16(0).le16(1).le16(1).u8(W).u8(H).u8(0).u8(0).le16(1).le16(24).le32(image).le32(22);
    // The height is doubled because it counts the colour rows and the mask rows together; the zero
    // mask leaves every pixel opaque.
    b.le32(40).le32(W).le32(2 * H).le16(1).le16(24).le32(0).le32((line + mask) * H).le32(0).le32(0).le32(0).le32(0);
    return b.pattern(std::size_t(line) * H).zeros(std::size_t(mask) * H).done();
}

std::vector<char> xbm()
{
    std::string s = "#define x_width " + std::to_string(W) + "\n#define x_height " + std::to_string(H) +
                    "\nstatic char x_bits[] = {\n";
    const int n = (W + 7) / 8 * H;
    for (int i = 0; i < n; ++i) {
        // Just large enough: the last entry has four characters for the number, three for the
        // closing text and the terminating zero.
        char value[8];
        std::snprintf(value, sizeof(value), "0x%02x%s", (i * 37) & 255, i + 1 < n ? "," : "};\n");
        s += value;
    }
    return Bytes().text(s).done();
}

std::vector<char> cut()
{
    Bytes b;
    b.le16(W).le16(H).le16(0);
    // The run length shares its byte with the 0x80 flag, so W must stay below 128. The leading 3
    // counts the row's bytes that follow it.
    for (int y = 0; y < H; ++y) b.le16(3).u8(0x80 | W).u8(7).u8(0);  // one run of colour 7, then the end of the row
    return b.done();
}

std::vector<char> iff()
{
    // One row of one bit plane is padded to 16 bits: 78 pixels take 10 bytes, and eight planes of
    // 56 rows take 4480.
    const std::uint32_t line = (W + 15) / 16 * 2, body = line * 8 * H;
    Bytes chunks;
    chunks.text("BMHD").be32(20).be16(W).be16(H).be16(0).be16(0).u8(8).u8(0).u8(0).u8(0).be16(0).u8(1).u8(1);
    chunks.be16(W).be16(H).text("CMAP").be32(768).pattern(768).text("BODY").be32(body).pattern(body);
    const std::vector<char> inside = chunks.done();
    Bytes b;
    // The outer length covers the four letters ILBM and the chunks, so the chunks are finished
    // first. Their lengths (20, 768 and 4480) are even, so no padding byte is needed between them.
    b.text("FORM").be32(std::uint32_t(4 + inside.size())).text("ILBM");
    std::vector<char> out = b.done();
    out.insert(out.end(), inside.begin(), inside.end());
    return out;
}

std::vector<char> negative()
{
    // The process number keeps test programs running at the same time from sharing the file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brelvio-picture-files-" + std::to_string(::getpid()) + ".dng");
    std::vector<char> out;
    // If the write fails, the result stays empty. The stream closes at the end of this block,
    // before the file is removed.
    if (WriteBayerDng(path.string(), W, H, 5)) {
        std::ifstream in(path, std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    return out;
}

}  // namespace

// The bitmaps are owned by this function, and the table borrows their pointers until the files are
// saved.
std::vector<SPictureFile> PicturesOfEveryFormat()
{
    BitmapPtr colour(FreeImage_Allocate(W, H, 24));
    for (int y = 0; y < H; ++y) {
        BYTE* line = FreeImage_GetScanLine(colour.get(), y);
        // x counts bytes, not pixels, so the three channels of a pixel differ.
        for (int x = 0; x < W * 3; ++x) line[x] = BYTE((x * 7 + y * 13) & 255);
    }
    // Some writers take only certain kinds of bitmap, so the colour picture is also turned into
    // grey, two-tone, palette and floating-point versions.
    BitmapPtr grey(FreeImage_ConvertToGreyscale(colour.get()));
    BitmapPtr twoTone(FreeImage_Threshold(colour.get(), 128));
    BitmapPtr palette(FreeImage_ColorQuantize(colour.get(), FIQ_WUQUANT));
    BitmapPtr radiance(FreeImage_ConvertToRGBF(colour.get()));
    struct Written {
        const char* name;
        const char* extension;
        FREE_IMAGE_FORMAT format;
        FIBITMAP* bitmap;
        int flags;
    };
    const Written written[] = {
        {"BMP", ".bmp", FIF_BMP, colour.get(), 0},
        {"JPEG", ".jpg", FIF_JPEG, colour.get(), 90},
        {"PNG", ".png", FIF_PNG, colour.get(), 0},
        {"TIFF", ".tif", FIF_TIFF, colour.get(), TIFF_NONE},
        {"TIFF (LZW)", ".tif", FIF_TIFF, colour.get(), TIFF_LZW},
        {"PPM", ".ppm", FIF_PPMRAW, colour.get(), 0},
        {"PPM (text)", ".ppm", FIF_PPM, colour.get(), PNM_SAVE_ASCII},
        {"PGM", ".pgm", FIF_PGMRAW, grey.get(), 0},
        {"PBM", ".pbm", FIF_PBMRAW, twoTone.get(), 0},
        {"Targa", ".tga", FIF_TARGA, colour.get(), 0},
        {"GIF", ".gif", FIF_GIF, palette.get(), 0},
        {"Radiance", ".hdr", FIF_HDR, radiance.get(), 0},
        {"OpenEXR", ".exr", FIF_EXR, radiance.get(), 0},
        {"PFM", ".pfm", FIF_PFM, radiance.get(), 0},
        {"JPEG 2000 code stream", ".j2k", FIF_J2K, colour.get(), 0},
        {"JPEG 2000", ".jp2", FIF_JP2, colour.get(), 0},
        {"WebP", ".webp", FIF_WEBP, colour.get(), 0},
        {"WBMP", ".wbmp", FIF_WBMP, twoTone.get(), 0},
        {"XPM", ".xpm", FIF_XPM, colour.get(), 0},
    };
    std::vector<SPictureFile> files;
    for (const Written& w : written)
        files.push_back({std::string(w.name) + " (" + w.extension + ")", w.extension, w.format,
                         saved(w.format, w.bitmap, w.flags)});
    for (SPictureFile& f : files) {
        if (f.format == FIF_EXR) f.sides = {W - 1, H - 1};
        f.sidesInBytes = f.format == FIF_WBMP;
        // The library writes an uncompressed TIFF's directory behind its rows.
        if (f.format == FIF_TIFF && f.bytes.size() > 4096) f.headerAt = -512;
    }
    files.push_back({"PSD (.psd)", ".psd", FIF_PSD, psd()});
    files.push_back({"ICO (.ico)", ".ico", FIF_ICO, icon()});
    files.back().sidesInBytes = true;
    files.back().headerBytes = 62;  // the directory and the bitmap header: the rows hold the sides' bytes too
    files.push_back({"PCX (.pcx)", ".pcx", FIF_PCX, pcx(), {W - 1, H - 1}});
    files.push_back({"SGI (.sgi)", ".sgi", FIF_SGI, sgi()});
    files.push_back({"Sun raster (.ras)", ".ras", FIF_RAS, sunRaster()});
    files.push_back({"DDS (.dds)", ".dds", FIF_DDS, dds()});
    files.push_back({"XBM (.xbm)", ".xbm", FIF_XBM, xbm()});
    files.push_back({"CUT (.cut)", ".cut", FIF_CUT, cut()});
    files.push_back({"IFF (.iff)", ".iff", FIF_IFF, iff()});
    files.push_back({"digital negative (.dng)", ".dng", FIF_RAW, negative()});
    return files;
}

namespace {

// 46341 is the smallest whole number whose square (2147488281) exceeds 2^31 - 1, and 65536 squared
// is 2^32, which is 0 in 32 bits.
const std::uint32_t kImpossible[] = {0, 65535, 65536, 46341, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};

}  // namespace

std::vector<SDamagedFile> FieldMutations(const std::vector<char>& bytes, std::size_t offset, std::size_t fieldBytes,
                                         bool bigEndian, const std::string& what)
{
    std::vector<SDamagedFile> out;
    // A field that does not fit wholly in the bytes gives no copies.
    if (offset + fieldBytes > bytes.size()) return out;
    for (const std::uint32_t v : kImpossible) {
        // Values too large for a 2-byte field are skipped, not cut down: such a field gets three
        // copies (0, 65535, 46341), a 4-byte field all seven.
        if (fieldBytes == 2 && v > 0xFFFF) continue;
        std::vector<char> changed = bytes;
        // 46341 is 0xB505: written as B5 05 in big-endian order and 05 B5 in little-endian order.
        // The length of the file does not change.
        for (std::size_t k = 0; k < fieldBytes; ++k)
            changed[offset + k] = char(v >> (8 * (bigEndian ? fieldBytes - 1 - k : k)) & 0xFF);
        out.push_back({what + " set to " + std::to_string(v), changed});
    }
    return out;
}

std::vector<SDamagedFile> SizeMutations(const SPictureFile& file)
{
    const char* impossibleText[] = {"0", "-1", "65536", "2147483647", "2147483648", "4294967295", "99999999999"};
    const long long size = (long long)file.bytes.size();
    // A negative headerAt counts back from the end. Clamping makes a file shorter than that
    // distance start at 0, and an empty file gives no copies.
    const std::size_t begin =
        std::size_t(std::clamp(file.headerAt < 0 ? size + file.headerAt : file.headerAt, 0LL, size));
    const std::size_t end = std::min(file.bytes.size(), begin + file.headerBytes);
    // Unsigned bytes keep values above 127 from spreading their sign into the shifts below, and
    // suit isdigit.
    const auto at = [&file](std::size_t i) { return std::uint8_t(file.bytes[i]); };
    std::vector<SDamagedFile> out;
    for (const std::uint32_t side : file.sides) {
        // Tries every offset, since a field need not be aligned.
        for (std::size_t i = begin; i < end; ++i) {
            struct Field {
                const char* name;
                std::size_t bytes;
                bool bigEndian;
            };
            // One place can match several readings: 4E 00 00 00 is 78 both as 16-bit and as 32-bit
            // little-endian, and gives 3 + 7 copies whose names tell them apart.
            for (const Field f : {Field{"8-bit", 1, false}, Field{"16-bit LE", 2, false}, Field{"16-bit BE", 2, true},
                                  Field{"32-bit LE", 4, false}, Field{"32-bit BE", 4, true}}) {
                // A field must lie wholly inside the searched range. Single bytes count only where
                // the format stores sides that way, as chance matches would be many.
                if (i + f.bytes > end || (f.bytes == 1 && !file.sidesInBytes)) continue;
                std::uint32_t value = 0;
                for (std::size_t k = 0; k < f.bytes; ++k)
                    value |= std::uint32_t(at(i + k)) << (8 * (f.bigEndian ? f.bytes - 1 - k : k));
                if (value != side) continue;
                const std::string what = std::to_string(side) + " at " + std::to_string(i) + " (" + f.name + ")";
                if (f.bytes > 1) {
                    for (SDamagedFile& d : FieldMutations(file.bytes, i, f.bytes, f.bigEndian, what))
                        out.push_back(std::move(d));
                    continue;
                }
                for (const std::uint32_t v : {0u, 127u, 255u}) {
                    std::vector<char> bytes = file.bytes;
                    bytes[i] = char(v);
                    out.push_back({what + " set to " + std::to_string(v), bytes});
                }
            }
            // The side as decimal text, with no digit before or after it.
            const std::string digits = std::to_string(side);
            if (i + digits.size() > end ||
                std::string(file.bytes.begin() + std::ptrdiff_t(i),
                            file.bytes.begin() + std::ptrdiff_t(i + digits.size())) != digits)
                continue;
            // Looks at the neighbours in the whole file, even outside the searched range, so that
            // 78 is not taken from within 178 or 780.
            if ((i > 0 && std::isdigit(at(i - 1))) ||
                (i + digits.size() < file.bytes.size() && std::isdigit(at(i + digits.size()))))
                continue;
            for (const char* t : impossibleText) {
                // The new text may differ in length, so the copy is joined from the parts before
                // and after the number. "0" for "78" makes the file one byte shorter, and the
                // bytes behind it move.
                std::vector<char> bytes(file.bytes.begin(), file.bytes.begin() + std::ptrdiff_t(i));
                bytes.insert(bytes.end(), t, t + std::char_traits<char>::length(t));
                bytes.insert(bytes.end(), file.bytes.begin() + std::ptrdiff_t(i + digits.size()), file.bytes.end());
                out.push_back({digits + " at " + std::to_string(i) + " (text) set to " + t, bytes});
            }
        }
    }
    return out;
}

}  // namespace TestSupport
