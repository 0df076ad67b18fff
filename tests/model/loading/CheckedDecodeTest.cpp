// The program's own header parsers against the image library: a Radiance header the parser takes is
// one the library decodes to the same size, and every header the library's reader wraps or crashes on
// is refused before the library sees the file.
#include <climits>
#include <cstdint>
#include <fstream>
#include <string>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "CheckedDecode.h"
#include "TestSupport.h"

namespace {

// Radiance pixels: flat runs of one colour (each scan line of width pixels as plain RGBE quadruples).
std::string radiancePixels(long long width, long long height)
{
    std::string pixels;
    for (long long i = 0; i < width * height; ++i) pixels += std::string("\x80\x40\x20\x81", 4);
    return pixels;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

TEST(CheckedDecode, RadianceHeadersAreTakenAsTheLibraryReadsThemAndImpossibleSidesNever)
{
    const std::string format = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n";
    struct Case {
        const char* name;
        std::string header;
        long long width, height;  // 0: refused
    };
    const Case cases[] = {
        {"the usual header", format + "-Y 3 +X 5\n", 5, 3},
        {"another program name, comments and settings",
         "#?RGBE\n# made by hand\nGAMMA=1.0\nEXPOSURE=2.5\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 4\n", 4, 2},
        {"tabs and no blanks between the parts", format + "-Y\t2+X4\n", 4, 2},
        {"text after the width", format + "-Y 2 +X 4 (sides)\n", 4, 2},
        {"a 255-character comment", "#?RADIANCE\n#" + std::string(254, 'c') + "\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 4\n",
         4, 2},
        // The crash of the library's header reader, and the other sides it wraps.
        {"a width of 2^32 - 1", format + "-Y 1 +X 4294967295\n", 0, 0},
        {"a height of 2^32 - 1", format + "-Y 4294967295 +X 1\n", 0, 0},
        {"a width of 2^31", format + "-Y 1 +X 2147483648\n", 0, 0},
        {"a height of 99999999999", format + "-Y 99999999999 +X 1\n", 0, 0},
        {"a negative height", format + "-Y -1 +X 5\n", 0, 0},
        {"a width of 0", format + "-Y 3 +X 0\n", 0, 0},
        {"a signed width", format + "-Y 3 +X +5\n", 0, 0},
        {"no resolution line", format, 0, 0},
        {"no FORMAT line", "#?RADIANCE\n\n-Y 3 +X 5\n", 0, 0},
        {"XYZE samples", "#?RADIANCE\nFORMAT=32-bit_rle_xyze\n\n-Y 3 +X 5\n", 0, 0},
        {"another orientation", format + "+Y 3 +X 5\n", 0, 0},
        {"columns first", format + "+X 5 -Y 3\n", 0, 0},
        {"no empty line after the header", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n-Y 3 +X 5\n", 0, 0},
        {"a blank at the start of the resolution line", format + " -Y 3 +X 5\n", 0, 0},
        {"a 256-character comment", "#?RADIANCE\n#" + std::string(255, 'c') + "\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 4\n",
         0, 0},
        {"Windows line ends", "#?RADIANCE\r\nFORMAT=32-bit_rle_rgbe\r\n\r\n-Y 2 +X 4\r\n", 0, 0},
        {"no signature", "RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 4\n", 0, 0},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedDecode::SHeader header;
        const bool taken = CheckedDecode::ParseRadiance(c.header.data(), c.header.size(), header);
        EXPECT_EQ(taken, c.width > 0);
        const std::string path = dir.file("picture.hdr").string();
        writeFile(path, c.header + radiancePixels(std::max(c.width, 5LL), std::max(c.height, 3LL)));
        FIBITMAP* decoded = CheckedDecode::Load(FIF_HDR, path.c_str(), 0, std::uint64_t(1) << 30);
        ASSERT_EQ(decoded != nullptr, taken);
        if (!taken) continue;
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        EXPECT_EQ(header.bitsPerPixel, 96);
        // The library decodes what the parser read, to float RGB.
        EXPECT_EQ(FreeImage_GetWidth(decoded), unsigned(c.width));
        EXPECT_EQ(FreeImage_GetHeight(decoded), unsigned(c.height));
        EXPECT_EQ(FreeImage_GetImageType(decoded), FIT_RGBF);
        EXPECT_EQ(CheckedDecode::DecodedBytesFromHeader(FIF_HDR, path.c_str(), 0),
                  c.width * 12 * c.height + c.width * c.height * 6);
        FreeImage_Unload(decoded);
    }
    // A header that promises more than the budget is refused, though the library could read it.
    const std::string path = dir.file("wide.hdr").string();
    writeFile(path, format + "-Y 1 +X 2147483647\n" + radiancePixels(8, 1));
    EXPECT_EQ(CheckedDecode::DecodedBytesFromHeader(FIF_HDR, path.c_str(), 0), 2147483647LL * 18);
    EXPECT_EQ(CheckedDecode::Load(FIF_HDR, path.c_str(), 0, std::uint64_t(1) << 30), nullptr);
    // Sides of 2^31 - 1 each: more bytes than 64 bits count, held at the largest count.
    writeFile(path, format + "-Y 2147483647 +X 2147483647\n" + radiancePixels(8, 1));
    EXPECT_EQ(CheckedDecode::DecodedBytesFromHeader(FIF_HDR, path.c_str(), 0), LLONG_MAX);
    EXPECT_EQ(CheckedDecode::Load(FIF_HDR, path.c_str(), 0, std::uint64_t(1) << 30), nullptr);
    writeFile(path, "P6\n2147483647 2147483647\n255\n" + std::string(64, 'x'));
    EXPECT_EQ(CheckedDecode::DecodedBytesFromHeader(FIF_PPMRAW, path.c_str(), 0), LLONG_MAX);
    // A header that does not end within the first 64 KiB is no header.
    const std::string comments = [] {
        std::string s;
        for (int i = 0; i < 300; ++i) s += "#" + std::string(250, 'c') + "\n";
        return s;
    }();
    const std::string endless = "#?RADIANCE\n" + comments + "FORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 4\n";
    writeFile(path, endless + radiancePixels(4, 2));
    EXPECT_EQ(CheckedDecode::DecodedBytesFromHeader(FIF_HDR, path.c_str(), 0), -1);
}
