// The decoding program's records: every kind of bitmap the library makes comes back as it went, with
// its palette, transparency, background colour, ICC profile and metadata; and a record that does not
// add up (cut short anywhere, sizes that lie, tags the library would not take) is refused without
// allocating for what the file does not hold.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "BitmapTransfer.h"
#include "DecodedBitmaps.h"

namespace {

// An anonymous file holding bytes, at its start.
class MemoryFile {
public:
    MemoryFile() : fd(::memfd_create("transfer-test", MFD_CLOEXEC)) {}
    ~MemoryFile() { ::close(fd); }
    std::vector<char> Bytes() const
    {
        std::vector<char> out(std::size_t(::lseek(fd, 0, SEEK_END)));
        if (!out.empty()) {
            EXPECT_EQ(::pread(fd, out.data(), out.size(), 0), ssize_t(out.size()));
        }
        return out;
    }
    void Replace(const std::vector<char>& bytes)
    {
        ASSERT_EQ(::ftruncate(fd, 0), 0);
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    }
    int fd;
};

// A bitmap of the type with every byte of its rows set, and what the library lets such a bitmap carry.
FIBITMAP* filled(FREE_IMAGE_TYPE type, int bpp, int width, int height)
{
    FIBITMAP* b = bpp == 16 ? FreeImage_AllocateT(type, width, height, bpp, FI16_565_RED_MASK, FI16_565_GREEN_MASK,
                                                  FI16_565_BLUE_MASK)
                            : FreeImage_AllocateT(type, width, height, bpp);
    BYTE* bits = FreeImage_GetBits(b);
    for (std::size_t i = 0; i < std::size_t(FreeImage_GetPitch(b)) * height; ++i) bits[i] = BYTE(i * 131 + 7);
    FreeImage_SetDotsPerMeterX(b, 2835);
    FreeImage_SetDotsPerMeterY(b, 3937);
    if (RGBQUAD* palette = FreeImage_GetPalette(b)) {
        for (unsigned c = 0; c < FreeImage_GetColorsUsed(b); ++c) palette[c] = {BYTE(c), BYTE(255 - c), BYTE(c * 3), 0};
        BYTE table[3] = {0, 128, 255};
        FreeImage_SetTransparencyTable(b, table, 3);
    }
    if (type == FIT_BITMAP && bpp >= 24) {
        RGBQUAD grey = {90, 100, 110, 0};
        FreeImage_SetBackgroundColor(b, &grey);
    }
    char icc[40];
    for (int i = 0; i < 40; ++i) icc[i] = char(i * 5);
    FreeImage_CreateICCProfile(b, icc, sizeof(icc));
    const auto tag = [b](FREE_IMAGE_MDMODEL model, const char* key, WORD id, FREE_IMAGE_MDTYPE tagType, DWORD count,
                         const void* value, DWORD bytes) {
        FITAG* t = FreeImage_CreateTag();
        FreeImage_SetTagKey(t, key);
        FreeImage_SetTagDescription(t, "set by the test");
        FreeImage_SetTagID(t, id);
        FreeImage_SetTagType(t, tagType);
        FreeImage_SetTagCount(t, count);
        FreeImage_SetTagLength(t, bytes);
        FreeImage_SetTagValue(t, value);
        FreeImage_SetMetadata(model, b, key, t);
        FreeImage_DeleteTag(t);
    };
    const WORD orientation = 6;
    const DWORD exposure[2] = {1, 250};
    tag(FIMD_EXIF_MAIN, "Orientation", 0x0112, FIDT_SHORT, 1, &orientation, 2);
    tag(FIMD_EXIF_MAIN, "Make", 0x010F, FIDT_ASCII, 8, "Brelvio", 8);
    tag(FIMD_EXIF_EXIF, "ExposureTime", 0x829A, FIDT_RATIONAL, 1, exposure, 8);
    tag(FIMD_COMMENTS, "Comment", 0, FIDT_ASCII, 6, "hello", 6);
    tag(FIMD_EXIF_MAKERNOTE, "Blob", 1, FIDT_UNDEFINED, 5, "\x01\x00\x02\x00\x03", 5);
    return b;
}

}  // namespace

TEST(BitmapTransfer, EveryKindOfBitmapComesBackAsItWent)
{
    struct Case {
        FREE_IMAGE_TYPE type;
        int bpp;
    };
    const Case cases[] = {{FIT_BITMAP, 1},  {FIT_BITMAP, 4},  {FIT_BITMAP, 8},  {FIT_BITMAP, 16},
                          {FIT_BITMAP, 24}, {FIT_BITMAP, 32}, {FIT_UINT16, 16}, {FIT_FLOAT, 32},
                          {FIT_RGB16, 48},  {FIT_RGBA16, 64}, {FIT_RGBF, 96},   {FIT_RGBAF, 128}};
    MemoryFile file;
    std::vector<FIBITMAP*> written;
    for (const Case& c : cases) {
        written.push_back(filled(c.type, c.bpp, 13, 7));
        // What the record must carry is there.
        ASSERT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, written.back()), 2u);
        ASSERT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAKERNOTE, written.back()), 1u);
        ASSERT_EQ(FreeImage_GetICCProfile(written.back())->size, 40);
        ASSERT_EQ(FreeImage_GetTransparencyCount(written.back()), c.bpp <= 8 ? 3u : 0u);
        ASSERT_TRUE(BitmapTransfer::Write(file.fd, written.back(), 12.5 + c.bpp));
    }
    ASSERT_TRUE(BitmapTransfer::Write(file.fd, nullptr, 3.0));  // a refused decode

    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE("type " + std::to_string(cases[i].type) + ", " + std::to_string(cases[i].bpp) + " bits");
        FIBITMAP* read = nullptr;
        double ms = 0.0;
        ASSERT_TRUE(BitmapTransfer::Read(file.fd, offset, read, ms));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(ms, 12.5 + cases[i].bpp);
        EXPECT_EQ(TestSupport::BitmapDifference(written[i], read), "");
        FreeImage_Unload(read);
        FreeImage_Unload(written[i]);
    }
    FIBITMAP* refused = nullptr;
    double ms = 0.0;
    ASSERT_TRUE(BitmapTransfer::Read(file.fd, offset, refused, ms));
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(ms, 3.0);
    EXPECT_FALSE(BitmapTransfer::Read(file.fd, offset, refused, ms));  // nothing follows
}

TEST(BitmapTransfer, ARecordThatDoesNotAddUpIsRefused)
{
    MemoryFile file;
    FIBITMAP* b = filled(FIT_BITMAP, 8, 13, 7);
    ASSERT_TRUE(BitmapTransfer::Write(file.fd, b, 1.0));
    FreeImage_Unload(b);
    const std::vector<char> whole = file.Bytes();

    // Where the fields are: the fixed part (marker, kind, time, description size), then the
    // description: type, width, height, bpp, pitch, three masks, two resolutions, the colour count.
    constexpr std::size_t kDescription = 24, kWidth = kDescription + 4, kBpp = kDescription + 12;
    constexpr std::size_t kPitch = kDescription + 16;
    const auto with32 = [&whole](std::size_t at, std::uint32_t value) {
        std::vector<char> bytes = whole;
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    std::vector<Case> cases = {
        {"another marker", with32(0, 0x31525443)},
        {"a kind beyond the two", with32(4, 2)},
        {"a description larger than the file", with32(16, 0x7FFFFFFF)},
        // A wide picture whose rows would be gigabytes: refused before the library allocates it.
        {"a width of 2^31 - 1 with the small pitch", with32(kWidth, 0x7FFFFFFF)},
        {"a width of 2^31", with32(kWidth, 0x80000000u)},
        {"a width of 0", with32(kWidth, 0)},
        {"5 bits per pixel", with32(kBpp, 5)},
        {"the pitch of another width", with32(kPitch, 20)},
    };
    // A tag's fields lie before its key: type, count, length, key and description sizes.
    const std::string key = "Orientation";
    const std::size_t keyAt =
        std::size_t(std::search(whole.begin(), whole.end(), key.begin(), key.end()) - whole.begin());
    ASSERT_LT(keyAt, whole.size());
    std::vector<char> badType = whole;
    badType[keyAt - 18] = 99;
    cases.push_back({"a tag of no type", badType});
    cases.push_back({"a tag whose count is not its length", with32(keyAt - 16, 2)});
    cases.push_back({"a tag without a key", with32(keyAt - 8, 0)});
    // Cut short at every byte: in the fixed part, the description, the tags and the rows.
    for (std::size_t cut = 0; cut < whole.size(); cut += cut < 400 ? 1 : 7)
        cases.push_back({"cut", std::vector<char>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " (" + std::to_string(c.bytes.size()) + " bytes)");
        file.Replace(c.bytes);
        std::uint64_t offset = 0;
        FIBITMAP* read = reinterpret_cast<FIBITMAP*>(1);
        double ms = 0.0;
        EXPECT_FALSE(BitmapTransfer::Read(file.fd, offset, read, ms));
        EXPECT_EQ(read, nullptr);
        EXPECT_EQ(offset, 0u);
    }
    // The whole record still reads, so the cases above were refused for what they changed.
    file.Replace(whole);
    std::uint64_t offset = 0;
    FIBITMAP* read = nullptr;
    double ms = 0.0;
    ASSERT_TRUE(BitmapTransfer::Read(file.fd, offset, read, ms));
    EXPECT_EQ(offset, whole.size());
    FreeImage_Unload(read);
}
