// The six pixel converters between the host's samples and the exchanged files' samples.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "ConvertBuffer.h"

namespace {

// Writes each value high byte first, whatever the machine's own order, so the tables can state
// file samples as plain numbers: 2570 is 0x0a0a and becomes the bytes 0a 0a, 0x1234 becomes 12 34.
std::vector<std::uint8_t> bigEndian(std::initializer_list<std::uint16_t> values)
{
    std::vector<std::uint8_t> out;
    for (std::uint16_t v : values)
        out.insert(out.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    return out;
}

// Copies the values in the machine's own byte order, as the host's samples lie in memory. The
// float files of the cases below are stated this way too.
template <typename T>
std::vector<std::uint8_t> native(std::initializer_list<T> values)
{
    std::vector<std::uint8_t> out(values.size() * sizeof(T));
    std::memcpy(out.data(), std::data(values), out.size());
    return out;
}

}  // namespace

// Each case takes a converter through the full round of create, set, convert and get, then
// compares the result byte by byte, so a wrong byte order fails as surely as a wrong value.
TEST(PixelConvertTest, SamplesConvertByTheirRules)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<IConvertBuffer>()> make;
        // Counts pixels, not samples or bytes: two 8-bit grey pixels are 2 bytes of source, but 12
        // bytes of result, since a grey sample is written three times with 2 bytes each.
        std::uint32_t pixels;
        std::vector<std::uint8_t> source;
        std::vector<std::uint8_t> expected;
    };
    // 8-bit export multiplies by 257 (10 gives 2570). 16-bit scaling truncates: 16384 *
    // 65535/32768 is 32767.5 and gives 32767, and on import 1 gives 0 because its half is cut off.
    // Grey import takes the mean of three samples: 65535, 0 and 0x8000 give 16384. Float RGB keeps
    // values outside 0 to 1, while float grey import holds its mean to that range, so three times
    // 3.0 gives 1.0.
    const Case cases[] = {
        {"8-bit RGB export", [] { return std::make_unique<CConvertExport8>(2, 1); }, 1,
         native<std::uint8_t>({10, 128, 255}), bigEndian({2570, 32896, 65535})},
        {"8-bit grey export", [] { return std::make_unique<CConvertExport8>(2, 4); }, 2, native<std::uint8_t>({0, 1}),
         bigEndian({0, 0, 0, 257, 257, 257})},
        {"16-bit RGB export", [] { return std::make_unique<CConvertExport16>(2, 2); }, 2,
         native<std::uint16_t>({32768, 16384, 1, 0, 32767, 20000}), bigEndian({65535, 32767, 1, 0, 65533, 39999})},
        {"16-bit grey export", [] { return std::make_unique<CConvertExport16>(2, 5); }, 1,
         native<std::uint16_t>({32768}), bigEndian({65535, 65535, 65535})},
        {"16-bit RGB import", [] { return std::make_unique<CConvertImport16>(2, 2); }, 2,
         bigEndian({1, 65535, 0x8000, 0, 32767, 65534}), native<std::uint16_t>({0, 32768, 16384, 0, 16383, 32767})},
        {"16-bit grey import", [] { return std::make_unique<CConvertImport16>(5, 2); }, 1,
         bigEndian({65535, 0, 0x8000}), native<std::uint16_t>({16384})},
        {"8-bit RGB import", [] { return std::make_unique<CConvertImport8>(1, 2); }, 1,
         bigEndian({0x1234, 0xff00, 0x00ff}), native<std::uint8_t>({0x12, 0xff, 0x00})},
        {"8-bit grey import", [] { return std::make_unique<CConvertImport8>(4, 2); }, 1,
         bigEndian({0x1234, 0x1234, 0x1334}), native<std::uint8_t>({0x12})},  // (18 + 18 + 19) / 3 + 0.5
        {"float grey import", [] { return std::make_unique<CConvertImport32>(6, 3); }, 1,
         native<float>({2.0f, 0.5f, -1.0f}), native<float>({0.5f})},
        {"float grey import clamps", [] { return std::make_unique<CConvertImport32>(6, 3); }, 1,
         native<float>({3.0f, 3.0f, 3.0f}), native<float>({1.0f})},
        {"float RGB import", [] { return std::make_unique<CConvertImport32>(3, 3); }, 1,
         native<float>({2.0f, 0.5f, -1.0f}), native<float>({2.0f, 0.5f, -1.0f})},
        {"float RGB export", [] { return std::make_unique<CConvertExport32>(3, 3); }, 1,
         native<float>({-0.25f, 7.5f, 1e-9f}), native<float>({-0.25f, 7.5f, 1e-9f})},
        {"float grey export", [] { return std::make_unique<CConvertExport32>(3, 6); }, 1, native<float>({-2.0f}),
         native<float>({-2.0f, -2.0f, -2.0f})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<IConvertBuffer> converter = c.make();
        ASSERT_TRUE(converter->tCreate());
        EXPECT_EQ(converter->tGetMaxPixel(), 1000u);
        ASSERT_TRUE(converter->tSetData(c.source.data(), static_cast<std::uint32_t>(c.source.size()), c.pixels));
        ASSERT_TRUE(converter->tConvertData(c.pixels));
        const void* out = nullptr;
        std::uint32_t bytes = 0;
        ASSERT_TRUE(converter->tGetData(&out, &bytes, c.pixels));
        // Stops here on a wrong size, before the bytes are read through the returned pointer.
        ASSERT_EQ(bytes, c.expected.size());
        const auto* p = static_cast<const std::uint8_t*>(out);
        EXPECT_EQ(std::vector<std::uint8_t>(p, p + bytes), c.expected);
    }
}

// Widening a float to double is exact, so these comparisons pin the stored constant itself:
// 65535/32768 fits a float without loss, 32768/65535 does not and is rounded to 0.5 + 1/131072.
TEST(PixelConvertTest, ScaleConstantsAreTheExactSinglePrecisionValues)
{
    EXPECT_EQ(static_cast<double>(CConvertExport16::f16BIT_SCHALE), 1.999969482421875);
    EXPECT_EQ(static_cast<double>(CConvertImport16::f16BIT_SCHALE), 0.5000076293945312);
    EXPECT_EQ(CConvertExport16::ui16BIT_PS_MAX, 32768);
    // 0 and 32768 survive an export followed by an import.
    using Export = SConvertRule<std::uint16_t, std::uint16_t, 0>;
    using Import = SConvertRule<std::uint16_t, std::uint16_t, 1>;
    // The two ends of the range must come back unchanged. Values between them need not, as both
    // directions truncate: 1 is exported as 1 and imported as 0.
    for (std::uint16_t v : {std::uint16_t{0}, std::uint16_t{32768}}) {
        const std::uint16_t back = Import::Value(Export::Store(Export::Value(v)));
        EXPECT_EQ(back, v);
    }
}

TEST(PixelConvertTest, BadCallsThrowOrFail)
{
    CConvertExport8 converter(2, 1);
    // 3,003 bytes are 1,001 RGB pixels, so in the call with 1001 only the pixel limit is broken,
    // not the buffer size.
    std::vector<std::uint8_t> source(3003, 1);
    EXPECT_THROW(converter.tSetData(source.data(), 3, 1), EError) << "not set up";
    ASSERT_TRUE(converter.tCreate());
    EXPECT_THROW(converter.tSetData(source.data(), 3003, 1001), EError);
    EXPECT_THROW(converter.tSetData(nullptr, 3, 1), EError);
    EXPECT_THROW(converter.tSetData(source.data(), 0, 1), EError);
    EXPECT_THROW(converter.tConvertData(0), EError);
    // A source too short for its pixels is reported by false, unlike the null pointer, the zero
    // size and the excess pixel count above, which throw.
    EXPECT_FALSE(converter.tSetData(source.data(), 5, 2)) << "two pixels need 6 bytes";
    EXPECT_TRUE(converter.tSetData(source.data(), 3000, 1000));
    const void* out = nullptr;
    std::uint32_t bytes = 0;
    EXPECT_THROW(converter.tGetData(nullptr, &bytes, 1), EError);
    EXPECT_THROW(converter.tGetData(&out, &bytes, 1001), EError);
    EXPECT_THROW(converter.tReadFromSrc(3000), EError);

    // The constructor accepts an unusable mode; tCreate is where it shows. Mode 0 throws, while
    // the unknown mode 7 returns false, so a caller has to handle both.
    CConvertExport8 noMode(2, 0);
    EXPECT_THROW(noMode.tCreate(), EError);
    CConvertExport8 badMode(2, 7);
    EXPECT_FALSE(badMode.tCreate());

    // The point holds rows before columns: {2, 3} is 2 rows of 3 pixels, and the header turns this
    // round to width 3, height 2. In a PFM header the negative scale marks little-endian floats.
    const VPoint size{2, 3};
    EXPECT_EQ(converter.GenDstImageHeader(size), (SImageHeader{"P6", 3, 2, 65535}));
    EXPECT_EQ(CConvertExport32(3, 6).GenDstImageHeader(size), (SImageHeader{"PF", 3, 2, -1}));
    EXPECT_EQ(CConvertExport8::GetFileHeader(4, size), (SImageHeader{"P6", 3, 2, 255}));
    EXPECT_EQ(CConvertExport8::GetFileHeader(0, size).magic, "");
}
