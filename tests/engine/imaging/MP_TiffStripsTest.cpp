/*
 * Tests a TIFF strip decoder against FreeImage's own reader and against the samples a file was
 * built from. Pictures are generated from a seed, written by FreeImage or by the small TIFF writer
 * here, and loaded by both readers to compare pixels, metadata counts and resolution. Damaged
 * files and layouts outside the decoder's scope must give a null result. Bitmaps are plain owning
 * pointers, so the code that obtains one also has to unload it.
 */
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "MP_TiffStrips.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

// Smooth ramps with noise on top: the ramps make differencing worth it, the noise fills and
// clears the LZW table several times per strip.
std::vector<std::uint16_t> picture(int w, int h, int bits, unsigned seed)
{
    // The standard fixes the sequence of mt19937 for a given seed, so a failing picture can be
    // reproduced.
    std::mt19937 rng(seed);
    const unsigned top = bits == 16 ? 65535u : 255u;
    std::vector<std::uint16_t> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The factor is 258 for 16 bits and 2 for 8 bits. One column adds 97 * 258 = 25026
                // to 16-bit red, so column 3 reaches 75078 and wraps to 9542 before noise.
                const unsigned ramp = (unsigned(x) * (97 + 31 * c) + unsigned(y) * (13 + 7 * c)) * (top / 255 + 1);
                p[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t((ramp + rng() % 9) % (top + 1));
            }
    return p;
}

// A bitmap in the library's form from top-down RGB samples.
FIBITMAP* bitmapOf(const std::vector<std::uint16_t>& p, int w, int h, int bits)
{
    FIBITMAP* b = bits == 16 ? FreeImage_AllocateT(FIT_RGB16, w, h) : FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        // FreeImage counts scan lines from the bottom, so the top row goes to scan line h - 1.
        BYTE* line = FreeImage_GetScanLine(b, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* s = &p[(std::size_t(y) * w + x) * 3];
            if (bits == 16) {
                auto* px = reinterpret_cast<FIRGB16*>(line) + x;
                px->red = s[0];
                px->green = s[1];
                px->blue = s[2];
            } else {
                // The byte order of a 24-bit pixel depends on how FreeImage was built, and the
                // FI_RGBA constants give the matching offsets.
                line[3 * x + FI_RGBA_RED] = BYTE(s[0]);
                line[3 * x + FI_RGBA_GREEN] = BYTE(s[1]);
                line[3 * x + FI_RGBA_BLUE] = BYTE(s[2]);
            }
        }
    }
    return b;
}

// A TIFF written here, for the forms the library's writer does not make: either byte order, the
// horizontal predictor, several rows per strip with a short last strip.
struct Form {
    bool bigEndian;
    int bits;
    int compression;  // 1 none, 8 deflate
    int predictor;
    // Must be at least 1, because the strip loop advances by it. A value above the height puts the
    // picture in one strip.
    int rowsPerStrip;
};

// Writes the header, the strips, the arrays too large for a directory entry, and then the
// directory. Strip offsets and sizes are thus known when the directory is built, and the header's
// directory offset is patched in afterwards.
std::vector<unsigned char> writeTiff(const Form& f, const std::vector<std::uint16_t>& p, int w, int h)
{
    std::vector<unsigned char> out;
    // Appends the low bytes of v in the file's byte order: put(42, 2) gives 00 2A for big-endian
    // and 2A 00 for little-endian, whatever the machine's own order.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(BYTE(v >> (8 * (f.bigEndian ? bytes - 1 - i : i))));
    };
    auto putAt = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = BYTE(v >> (8 * (f.bigEndian ? 3 - i : i)));
    };
    out.push_back(f.bigEndian ? 'M' : 'I');
    out.push_back(f.bigEndian ? 'M' : 'I');
    put(42, 2);
    put(0, 4);  // directory offset, set below
    std::vector<std::uint32_t> offsets, counts;
    for (int y0 = 0; y0 < h; y0 += f.rowsPerStrip) {
        const int rows = std::min(f.rowsPerStrip, h - y0);
        std::vector<std::uint16_t> s(p.begin() + std::ptrdiff_t(y0) * w * 3, p.begin() + std::ptrdiff_t(y0 + rows) * w * 3);
        // Goes from right to left so that row[i - 3], the same channel one pixel before, still
        // holds its original value. In one channel 10, 13, 19 becomes 10, 3, 6; left to right
        // would give 10, 3, 16.
        if (f.predictor == 2)
            for (int y = 0; y < rows; ++y)
                for (int i = w * 3 - 1; i >= 3; --i) {
                    std::uint16_t* row = &s[std::size_t(y) * w * 3];
                    // Differences wrap within the sample width: at 8 bits 5 - 250 becomes 11, and
                    // 250 + 11 is 5 again modulo 256.
                    row[i] = std::uint16_t((row[i] - row[i - 3]) & (f.bits == 16 ? 0xFFFF : 0xFF));
                }
        std::vector<unsigned char> raw;
        for (std::uint16_t v : s) {
            if (f.bits == 8) {
                raw.push_back(BYTE(v));
            } else if (f.bigEndian) {
                raw.push_back(BYTE(v >> 8));
                raw.push_back(BYTE(v));
            } else {
                raw.push_back(BYTE(v));
                raw.push_back(BYTE(v >> 8));
            }
        }
        if (f.compression == 8) {
            // compressBound gives the largest size the output can need, and compress2 replaces it
            // with the size used. Without the resize the unused tail would be stored as strip
            // data.
            uLongf size = compressBound(uLong(raw.size()));
            std::vector<unsigned char> packed(size);
            compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 6);
            packed.resize(size);
            raw.swap(packed);
        }
        // Taken before the strip is appended, so it is the strip's start; the first is 8, right
        // after the header.
        offsets.push_back(std::uint32_t(out.size()));
        counts.push_back(std::uint32_t(raw.size()));
        out.insert(out.end(), raw.begin(), raw.end());
    }
    // Three 16-bit values take 6 bytes and do not fit the 4-byte value field, so the entry holds
    // their offset.
    const std::size_t bitsAt = out.size();
    for (int c = 0; c < 3; ++c) put(std::uint32_t(f.bits), 2);
    const std::size_t offsetsAt = out.size();
    for (std::uint32_t o : offsets) put(o, 4);
    const std::size_t countsAt = out.size();
    for (std::uint32_t c : counts) put(c, 4);
    // TIFF requires the directory to begin at an even offset.
    if (out.size() % 2) out.push_back(0);
    putAt(4, std::uint32_t(out.size()));
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    const std::uint32_t strips = std::uint32_t(offsets.size());
    // Entries are sorted by tag, as TIFF requires. With one strip its offset and size fit in the
    // entries themselves, and a reader would take an array offset there for the value.
    const std::vector<Entry> entries = {
        {256, 4, 1, std::uint32_t(w)},
        {257, 4, 1, std::uint32_t(h)},
        {258, 3, 3, std::uint32_t(bitsAt)},
        {259, 3, 1, std::uint32_t(f.compression)},
        {262, 3, 1, 2},
        {273, 4, strips, strips == 1 ? offsets[0] : std::uint32_t(offsetsAt)},
        {277, 3, 1, 3},
        {278, 4, 1, std::uint32_t(f.rowsPerStrip)},
        {279, 4, strips, strips == 1 ? counts[0] : std::uint32_t(countsAt)},
        {284, 3, 1, 1},
        {317, 3, 1, std::uint32_t(f.predictor)},
    };
    put(std::uint32_t(entries.size()), 2);
    for (const Entry& e : entries) {
        put(e.tag, 2);
        put(e.type, 2);
        put(e.count, 4);
        // A single 16-bit value belongs in the first two bytes of the field. Written as four
        // big-endian bytes, 8 would be 00 00 00 08 and be read as 0.
        if (e.type == 3 && e.count == 1) {
            put(e.value, 2);
            put(0, 2);
        } else {
            put(e.value, 4);
        }
    }
    put(0, 4);
    return out;
}

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a reader opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Both bitmaps of one type, size and every pixel byte equal.
void expectSamePicture(FIBITMAP* ours, FIBITMAP* library)
{
    // A failed ASSERT leaves this function but not its caller, which still has to check for null
    // before using or unloading a bitmap.
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(ours), FreeImage_GetImageType(library));
    ASSERT_EQ(FreeImage_GetBPP(ours), FreeImage_GetBPP(library));
    const unsigned w = FreeImage_GetWidth(ours), h = FreeImage_GetHeight(ours);
    ASSERT_EQ(w, FreeImage_GetWidth(library));
    ASSERT_EQ(h, FreeImage_GetHeight(library));
    // Leaves out the padding that brings scan lines to a multiple of 4 bytes: 37 pixels of 24 bits
    // use 111 of 112.
    const std::size_t bytes = std::size_t(w) * FreeImage_GetBPP(ours) / 8;
    for (unsigned y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(ours, int(y)), FreeImage_GetScanLine(library, int(y)), bytes), 0)
            << "bottom-up row " << y;
}

void expectLikeLibrary(const std::filesystem::path& file)
{
    FIBITMAP* ours = MP_UI_LoadTiffStrips(file.c_str());
    FIBITMAP* library = FreeImage_Load(FIF_TIFF, file.c_str(), 0);
    expectSamePicture(ours, library);
    if (ours && library) {
        for (FREE_IMAGE_MDMODEL model : {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS})
            EXPECT_EQ(FreeImage_GetMetadataCount(model, ours), FreeImage_GetMetadataCount(model, library)) << model;
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(ours), FreeImage_GetDotsPerMeterX(library));
    }
    if (ours) FreeImage_Unload(ours);
    if (library) FreeImage_Unload(library);
}

TEST(TiffStrips, DecodesWhatTheLibraryWritesExactlyAsTheLibraryReadsIt)
{
    struct Case {
        const char* name;
        int bits, flags, width, height;
    };
    const Case cases[] = {
        {"16-bit LZW", 16, TIFF_LZW, 301, 203},        {"16-bit deflate", 16, TIFF_DEFLATE, 301, 203},
        {"16-bit Adobe deflate", 16, TIFF_ADOBE_DEFLATE, 64, 9}, {"16-bit plain", 16, TIFF_NONE, 77, 41},
        {"8-bit LZW", 8, TIFF_LZW, 517, 130},          {"8-bit deflate", 8, TIFF_DEFLATE, 33, 300},
        {"8-bit plain", 8, TIFF_NONE, 1, 1},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = picture(c.width, c.height, c.bits, unsigned(c.width * c.height));
        FIBITMAP* b = bitmapOf(p, c.width, c.height, c.bits);
        const auto file = dir.file(std::string(c.name) + ".tif");
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, file.c_str(), c.flags));
        FreeImage_Unload(b);
        expectLikeLibrary(file);
    }
}

TEST(TiffStrips, UndoesByteOrderAndDifferencingOverStripsOfSeveralRows)
{
    // With 23 rows, strips of 5, 7, 3, 4 and 6 rows leave a last one of 3, 2, 2, 3 and 5 rows,
    // while 1000 gives a single strip.
    const Form forms[] = {
        {true, 16, 1, 1, 5},  {true, 16, 8, 2, 7},   {true, 16, 8, 1, 1000}, {false, 16, 8, 2, 3},
        {false, 8, 8, 2, 4},  {true, 8, 1, 1, 6},
    };
    TestSupport::TempDir dir;
    int n = 0;
    for (const Form& f : forms) {
        SCOPED_TRACE("form " + std::to_string(n));
        const int w = 37, h = 23;
        const auto p = picture(w, h, f.bits, unsigned(n));
        // n is increased after its use as label and seed, so both match the number in the file
        // name.
        const auto file = dir.file("form" + std::to_string(n++) + ".tif");
        writeFile(file, writeTiff(f, p, w, h));
        expectLikeLibrary(file);
        // And against the samples themselves, so a fault both readers shared would still show.
        FIBITMAP* expected = bitmapOf(p, w, h, f.bits);
        FIBITMAP* ours = MP_UI_LoadTiffStrips(file.c_str());
        expectSamePicture(ours, expected);
        if (ours) FreeImage_Unload(ours);
        FreeImage_Unload(expected);
    }
}

TEST(TiffStrips, LeavesOtherLayoutsAndDamagedFilesToTheLibrary)
{
    TestSupport::TempDir dir;
    const auto p = picture(40, 30, 16, 5);
    const std::vector<unsigned char> good = writeTiff({false, 16, 8, 2, 4}, p, 40, 30);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    // Empty bytes mean that no file is written, so the path does not exist.
    cases.push_back({"missing file", {}});
    cases.push_back({"not a TIFF", {'P', '6', '\n', '1', ' ', '1', '\n', '2', '5', '5', '\n', 0, 0, 0}});
    // The directory follows the strips, so the cut removes it while the header still points to it.
    cases.push_back({"cut inside the strips", std::vector<unsigned char>(good.begin(), good.begin() + 200)});
    {
        // The first strip's compressed bytes damaged: the stream no longer inflates to a strip.
        std::vector<unsigned char> damaged = good;
        // Byte 8 is the start of the first strip, so header and directory stay intact and the
        // error appears on inflating. The first zlib byte, 0x78, becomes 0x22, which no longer
        // names deflate.
        for (int i = 8; i < 40; ++i) damaged[std::size_t(i)] ^= 0x5A;
        cases.push_back({"damaged deflate data", damaged});
    }
    {
        std::vector<unsigned char> packbits;
        FIBITMAP* b = bitmapOf(p, 40, 30, 16);
        const auto file = dir.file("packbits.tif");
        FreeImage_Save(FIF_TIFF, b, file.c_str(), TIFF_PACKBITS);
        FreeImage_Unload(b);
        std::ifstream in(file, std::ios::binary);
        packbits.assign(std::istreambuf_iterator<char>(in), {});
        cases.push_back({"PackBits", packbits});
    }
    {
        FIBITMAP* grey = FreeImage_AllocateT(FIT_UINT16, 20, 10);
        const auto file = dir.file("grey.tif");
        FreeImage_Save(FIF_TIFF, grey, file.c_str(), TIFF_DEFLATE);
        FreeImage_Unload(grey);
        std::ifstream in(file, std::ios::binary);
        cases.push_back({"grey", std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.file(std::string("case-") + c.name + ".tif");
        if (!c.bytes.empty()) writeFile(file, c.bytes);
        FIBITMAP* ours = MP_UI_LoadTiffStrips(file.c_str());
        EXPECT_EQ(ours, nullptr);
        if (ours) FreeImage_Unload(ours);
    }
}

TEST(TiffStrips, DecodesABracketOfTheSharedToolLikeTheLibrary)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    TestSupport::TempDir dir;
    const std::string command = TestSupport::SharedPath("tools/make_bracket.py").string() + " " +
                                TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr").string() + " " +
                                dir.path().string() + " 301 203 0 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << " (it needs python3-numpy, python3-opencv, exiftool)";
    const auto file = dir.file("exp_0_+0.0.tif");
    expectLikeLibrary(file);
    FIBITMAP* ours = MP_UI_LoadTiffStrips(file.c_str());
    ASSERT_NE(ours, nullptr);
    // expectLikeLibrary compares tag counts and would also pass with none on both sides, so this
    // asks for at least one.
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, ours), 0u) << "the exposure time travels with the picture";
    FreeImage_Unload(ours);
}

}  // namespace
