// Pre-coding of stored exposure buffers: the byte layouts of every mode, the transform, the
// round trip through the project files' compressor and the refusal of unusable buffers.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <QByteArray>

#include <gtest/gtest.h>

#include "MP_BufferPrecoding.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

using Samples = std::vector<unsigned short>;
using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const Samples& s)
{
    Bytes b(s.size() * 2);
    std::memcpy(b.data(), s.data(), b.size());
    return b;
}

// Interleaved picture with pixel (x, y) = f(x, y, c).
template <class F>
Samples picture(int w, int h, F f)
{
    Samples p(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(f(x, y, c));
    return p;
}

// A distinct value for every sample of a small picture.
unsigned tag(int x, int y, int c) { return 10000u * c + 100u * y + x + 1; }

// Smooth gradients with a little noise: what exposures look like to the transform.
Samples photoLike(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    return picture(w, h, [&](int x, int y, int c) {
        return 3000 + 900 * x + 700 * y + 5000 * c + static_cast<int>(rng() % 64) + (x * y % 7) * 40;
    });
}

// The transform as defined for the stored format, evaluated in double precision: the integer
// table K = trunc(2048 cos(m pi / 16)) of the first pass, the cosine / 524,288 of the second,
// 1 / sqrt(2) for frequency 0, bias 32,767.5.
unsigned short referenceCoefficient(const unsigned short* plane, int stride, int u, int v)
{
    auto c = [](int m) { return static_cast<double>(std::cos(static_cast<float>(m) * 3.1415927f * 0.0625f)); };
    auto K = [&](int m) { return static_cast<int>(2048.0f * static_cast<float>(c(m))); };
    double F = 0.0;
    for (int y = 0; y < 8; ++y) {
        long long T = 0;
        for (int x = 0; x < 8; ++x) T += static_cast<long long>(plane[y * stride + x]) * K((2 * x + 1) * u);
        F += static_cast<double>(T) * c((2 * y + 1) * v) / 524288.0;
    }
    if (v == 0) F *= 0.70710677;
    if (u == 0) F *= 0.70710677;
    if (F < -32767) return 0;
    if (F > 32767) return 65534;
    return static_cast<unsigned short>(static_cast<int>(F + 32767.5));
}

int maxDifference(const Samples& a, const Samples& b)
{
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Allocator hook that fails from the n-th working buffer on.
int g_allocations = 0;
int g_failFrom = INT_MAX;
void* countingAlloc(std::size_t bytes) { return ++g_allocations >= g_failFrom ? nullptr : std::malloc(bytes); }

class BufferPrecoding : public testing::Test {
protected:
    void SetUp() override
    {
        MP_InitSettingsDefaults();
        MP_UI_SetCompressionLevel(5);
    }
    void TearDown() override
    {
        MP_SetPrecodingAllocator(nullptr, nullptr);
        MP_InitSettingsDefaults();
    }
    void failAllocationsFrom(int n)
    {
        g_allocations = 0;
        g_failFrom = n;
        MP_SetPrecodingAllocator(countingAlloc, std::free);
    }
};

}  // namespace

TEST_F(BufferPrecoding, RowDeltaAndBytePlanesGoldenBytes)
{
    // One row of three pixels; channel 0 is the row 1,000, 1,001, 1,003.
    const Samples row = {1000, 0, 7, 1001, 65535, 7, 1003, 1, 7};

    Samples coded = row;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), 3, 1, 2), MP_SUCCESS);
    // channel 0: 1000, 32768, 32769; channel 1: 0, (32767 + 32768), (0 - 32767 + 32768); channel 2: 7, 32768, 32768
    const Bytes rowDelta = {0xE8, 0x03, 0x00, 0x00, 0x07, 0x00, 0x00, 0x80, 0xFF,
                            0xFF, 0x00, 0x80, 0x01, 0x80, 0x01, 0x00, 0x00, 0x80};
    EXPECT_EQ(bytesOf(coded), rowDelta);

    coded = row;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), 3, 1, 3), MP_SUCCESS);
    const Bytes rowDeltaPlanes = {0xE8, 0x00, 0x01,   // low bytes of channel 0
                                  0x00, 0xFF, 0x01,   // channel 1
                                  0x07, 0x00, 0x00,   // channel 2
                                  0x03, 0x80, 0x80,   // high bytes of channel 0
                                  0x00, 0xFF, 0x00,   // channel 1
                                  0x00, 0x80, 0x80};  // channel 2
    EXPECT_EQ(bytesOf(coded), rowDeltaPlanes);

    // Decoded: 2 * (v >> 1) plus the lowest bit of the row's first sample.
    ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), 3, 1, 3), MP_SUCCESS);
    EXPECT_EQ(coded, (Samples{1000, 0, 7, 1000, 65534, 7, 1002, 0, 7}));

    // Byte planes alone give every buffer back exactly.
    const Samples noise =
        picture(5, 3, [](int x, int y, int c) { return (x * 7919 + y * 104729 + c * 31) * 2654435761u >> 16; });
    coded = noise;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), 5, 3, 1), MP_SUCCESS);
    EXPECT_NE(coded, noise);
    ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), 5, 3, 1), MP_SUCCESS);
    EXPECT_EQ(coded, noise);
}

TEST_F(BufferPrecoding, PicturesWithoutBlocksOnlyBecomePlanar)
{
    const Samples source = picture(7, 7, tag);
    Samples planar;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 49; ++i) planar.push_back(static_cast<unsigned short>(tag(i % 7, i / 7, c)));
    for (int flags : {4, 8}) {
        Samples coded = source;
        ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), 7, 7, flags), MP_SUCCESS);
        EXPECT_EQ(coded, planar) << "flags " << flags;
        ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), 7, 7, flags), MP_SUCCESS);
        EXPECT_EQ(coded, source) << "flags " << flags;
    }
}

TEST_F(BufferPrecoding, UniformBlockCodesToItsDcCoefficient)
{
    Samples coded(8 * 8 * 3, 32768);
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), 8, 8, 4), MP_SUCCESS);
    Samples plane(64, 32767);
    plane[0] = 36863;  // 4096 + 32767.5, truncated
    Samples expected;
    for (int c = 0; c < 3; ++c) expected.insert(expected.end(), plane.begin(), plane.end());
    EXPECT_EQ(coded, expected);

    ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), 8, 8, 4), MP_SUCCESS);
    for (unsigned short v : coded) EXPECT_TRUE(v == 32767 || v == 32768) << v;
}

TEST_F(BufferPrecoding, CoefficientPlanesLayoutOf9x10)
{
    // The block is uniform 32768; the border samples carry their own tags.
    const Samples source = picture(9, 10, [](int x, int y, int c) { return x < 8 && y < 8 ? 32768u : tag(x, y, c); });
    Samples coded = source;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), 9, 10, 8), MP_SUCCESS);

    Samples expected;
    for (int c = 0; c < 3; ++c) {
        expected.push_back(36863);  // 64 groups of one block each: DC first, then zigzag AC
        expected.insert(expected.end(), 63, 32767);
        for (int y = 0; y < 8; ++y) expected.push_back(static_cast<unsigned short>(tag(8, y, c)));  // column 8
        for (int y = 8; y < 10; ++y)
            for (int x = 0; x < 9; ++x) expected.push_back(static_cast<unsigned short>(tag(x, y, c)));  // rows 8, 9
    }
    ASSERT_EQ(expected.size(), 3u * 90u);
    EXPECT_EQ(coded, expected);

    ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), 9, 10, 8), MP_SUCCESS);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 9; ++x)
            for (int c = 0; c < 3; ++c) {
                const unsigned short v = coded[(y * 9 + x) * 3 + c];
                if (x < 8 && y < 8)
                    EXPECT_TRUE(v == 32767 || v == 32768) << x << "," << y;
                else
                    EXPECT_EQ(v, tag(x, y, c)) << "border sample " << x << "," << y << " changed";
            }
}

TEST_F(BufferPrecoding, CoefficientGroupsFollowTheZigzagOverAllBlocks)
{
    // 19 x 17: 2 x 2 blocks and a border on both sides; bit 8 regroups what bit 4 leaves in place.
    const int w = 19, h = 17;
    const Samples source = photoLike(w, h, 5);
    Samples inPlace = source, grouped = source;
    ASSERT_EQ(MP_UI_ConvertToCompress(inPlace.data(), w, h, 4), MP_SUCCESS);
    ASSERT_EQ(MP_UI_ConvertToCompress(grouped.data(), w, h, 8), MP_SUCCESS);

    // (u, v) of the first seven and the last three groups
    const int zigzagStart[7][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 0}, {3, 0}};
    const int zigzagEnd[3][2] = {{7, 6}, {6, 7}, {7, 7}};
    const std::size_t region = static_cast<std::size_t>(w) * h;
    auto coefficient = [&](int c, int block, int u, int v) {  // from the bit-4 layout
        const int bx = block % 2, by = block / 2;
        return inPlace[c * region + static_cast<std::size_t>(8 * by + v) * w + 8 * bx + u];
    };
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < 7; ++k)
            for (int block = 0; block < 4; ++block)
                EXPECT_EQ(grouped[c * region + k * 4 + block],
                          coefficient(c, block, zigzagStart[k][0], zigzagStart[k][1]))
                    << "group " << k << " block " << block;
        for (int k = 0; k < 3; ++k)
            for (int block = 0; block < 4; ++block)
                EXPECT_EQ(grouped[c * region + (61 + k) * 4 + block],
                          coefficient(c, block, zigzagEnd[k][0], zigzagEnd[k][1]))
                    << "group " << 61 + k << " block " << block;
        // Border: columns 16..18 of rows 0..15, then rows 16 complete.
        std::size_t pos = c * region + 64 * 4;
        for (int y = 0; y < 16; ++y)
            for (int x = 16; x < w; ++x) EXPECT_EQ(grouped[pos++], source[(y * w + x) * 3 + c]);
        for (int x = 0; x < w; ++x) EXPECT_EQ(grouped[pos++], source[(16 * w + x) * 3 + c]);
    }
}

TEST_F(BufferPrecoding, ForwardTransformFollowsTheStoredDefinition)
{
    const int w = 16, h = 9;
    std::mt19937 rng(11);
    const Samples source =
        picture(w, h, [&](int x, int, int c) { return c == 2 ? rng() & 0xFFFF : 20000 + 2500 * x + (rng() % 500); });
    Samples coded = source;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data(), w, h, 4), MP_SUCCESS);
    const std::size_t region = static_cast<std::size_t>(w) * h;
    for (int c = 0; c < 3; ++c) {
        Samples plane(region);
        for (std::size_t i = 0; i < region; ++i) plane[i] = source[i * 3 + c];
        for (int bx = 0; bx < 2; ++bx)
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u) {
                    const int want = referenceCoefficient(plane.data() + bx * 8, w, u, v);
                    const int got = coded[c * region + v * w + bx * 8 + u];
                    EXPECT_NEAR(got, want, 1) << "channel " << c << " block " << bx << " u=" << u << " v=" << v;
                }
        for (int x = 0; x < w; ++x) EXPECT_EQ(coded[c * region + 8 * w + x], plane[8 * w + x]) << "row 8 is border";
    }
}

TEST_F(BufferPrecoding, InverseTransformOfOneHorizontalFrequency)
{
    // DC for 32768 plus coefficient (1, 0) = 100: a half cosine along x, the same in every row.
    Samples coded(8 * 8 * 3, 32767);
    for (int c = 0; c < 3; ++c) {
        coded[c * 64] = 36863;
        coded[c * 64 + 1] = 32767 + 100;
    }
    ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data(), 8, 8, 4), MP_SUCCESS);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // 32768 + 100 * 16 * cos((2x + 1) pi / 16) / sqrt(2)
            const double want = 32768.0 + 1600.0 * std::cos((2 * x + 1) * std::numbers::pi / 16.0) / std::sqrt(2.0);
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(coded[(y * 8 + x) * 3 + c], want, 3.0) << x << "," << y;
        }
}

TEST_F(BufferPrecoding, RoundTripThroughCompressionLeavesThePictureUntouched)
{
    const int w = 37, h = 29;  // neither side a multiple of 8
    const Samples source = photoLike(w, h, 3);
    for (int mode : {0, 1, 2, 3, 4, 8}) {
        const std::string what = "mode " + std::to_string(mode);
        Samples document = source;
        Samples coded(source.size());
        ASSERT_EQ(MP_UI_ConvertToCompressCopy(document.data(), coded.data(), w, h, mode), MP_SUCCESS) << what;
        // Saving never changes the picture in memory, the lossy default mode 8 included.
        ASSERT_EQ(std::memcmp(document.data(), source.data(), source.size() * 2), 0) << what;

        const QByteArray file = qCompress(reinterpret_cast<const uchar*>(coded.data()),
                                          static_cast<qsizetype>(coded.size() * 2), MP_UI_GetCompressionLevel());
        const QByteArray stored = qUncompress(file);
        Samples loaded(source.size());
        ASSERT_EQ(MP_UI_DecodeStoredBuffer(stored.constData(), static_cast<std::size_t>(stored.size()), loaded.data(),
                                           w, h, mode),
                  MP_SUCCESS)
            << what;

        // What a load returns equals decoding the in-place coding in memory.
        Samples inMemory = source;
        ASSERT_EQ(MP_UI_ConvertToCompress(inMemory.data(), w, h, mode), MP_SUCCESS);
        ASSERT_EQ(inMemory, coded) << what;
        ASSERT_EQ(MP_UI_ConvertFromCompress(inMemory.data(), w, h, mode), MP_SUCCESS);
        EXPECT_EQ(loaded, inMemory) << what;

        if (mode <= 1) {
            EXPECT_EQ(loaded, source) << what << " is lossless";
        } else if (mode <= 3) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                        const unsigned lowBit = source[static_cast<std::size_t>(y) * w * 3 + c] & 1u;
                        const unsigned want = x == 0 ? source[i] : 2u * (source[i] >> 1) + lowBit;
                        ASSERT_EQ(loaded[i], want) << what << " at " << x << "," << y;
                    }
        } else {
            int worst = 0;
            double squares = 0.0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                        const int d = std::abs(int(loaded[i]) - int(source[i]));
                        if (x >= 32 || y >= 24) {
                            ASSERT_EQ(d, 0) << what << ": border sample " << x << "," << y;
                        }
                        worst = std::max(worst, d);
                        squares += double(d) * d;
                    }
            EXPECT_LE(worst, 256) << what;
            EXPECT_LT(std::sqrt(squares / double(source.size())), 25.0) << what;
        }
    }
}

// Stored bytes lie wherever the reader has them (after a header, in a fuzzer's input): decoding from an odd
// address gives what decoding the same bytes from an aligned one gives, in every mode. (The sanitizer run
// reports any 16-bit read of the odd address.)
TEST_F(BufferPrecoding, StoredBytesAtAnOddAddressDecodeAlike)
{
    const int w = 19, h = 17;
    const Samples source = photoLike(w, h, 5);
    for (int mode : {0, 1, 2, 3, 4, 8}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Samples coded(source.size());
        ASSERT_EQ(MP_UI_ConvertToCompressCopy(source.data(), coded.data(), w, h, mode), MP_SUCCESS);
        const std::size_t bytes = coded.size() * 2;
        std::vector<unsigned char> shifted(bytes + 1);
        std::memcpy(shifted.data() + 1, coded.data(), bytes);
        Samples aligned(source.size()), odd(source.size());
        ASSERT_EQ(MP_UI_DecodeStoredBuffer(coded.data(), bytes, aligned.data(), w, h, mode), MP_SUCCESS);
        ASSERT_EQ(MP_UI_DecodeStoredBuffer(shifted.data() + 1, bytes, odd.data(), w, h, mode), MP_SUCCESS);
        EXPECT_EQ(odd, aligned);
    }
}

TEST_F(BufferPrecoding, StoredLengthMustMatchThePicture)
{
    const int w = 6, h = 5;
    const std::size_t bytes = static_cast<std::size_t>(6 * w * h);
    EXPECT_EQ(MP_PrecodedBufferBytes(w, h), static_cast<std::int64_t>(bytes));
    const Bytes data(bytes + 16, 0x5A);
    const Samples sentinel(static_cast<std::size_t>(w) * h * 3, 0xBEEF);

    for (std::size_t length : {std::size_t{0}, std::size_t{1}, bytes - 6, bytes - 1, bytes + 1, bytes + 6}) {
        Samples loaded = sentinel;
        EXPECT_EQ(MP_UI_DecodeStoredBuffer(data.data(), length, loaded.data(), w, h, 8), MP_NORESOLUTION) << length;
        EXPECT_EQ(loaded, sentinel) << "a refused buffer must not touch the picture (length " << length << ")";
    }
    Samples loaded = sentinel;
    EXPECT_EQ(MP_UI_DecodeStoredBuffer(data.data(), bytes, loaded.data(), w, h, 1), MP_SUCCESS);
    EXPECT_EQ(loaded, Samples(sentinel.size(), 0x5A5A));

    // A truncated compressed file decompresses to nothing and is refused.
    const QByteArray file = qCompress(QByteArray(static_cast<qsizetype>(bytes), '\x11'));
    const QByteArray shortFile = qUncompress(file.left(file.size() / 2));
    loaded = sentinel;
    EXPECT_NE(MP_UI_DecodeStoredBuffer(shortFile.constData(), static_cast<std::size_t>(shortFile.size()), loaded.data(),
                                       w, h, 8),
              MP_SUCCESS);
    EXPECT_EQ(loaded, sentinel);
    // A picture of another size stored under this one's name.
    const QByteArray other = qUncompress(qCompress(QByteArray(static_cast<qsizetype>(6 * 7 * 5), '\x11')));
    EXPECT_EQ(
        MP_UI_DecodeStoredBuffer(other.constData(), static_cast<std::size_t>(other.size()), loaded.data(), w, h, 8),
        MP_NORESOLUTION);

    // Sizes that cannot be a picture, and missing buffers.
    EXPECT_EQ(MP_PrecodedBufferBytes(0, 5), -1);
    EXPECT_EQ(MP_PrecodedBufferBytes(INT_MAX, INT_MAX), -1);
    EXPECT_EQ(MP_UI_DecodeStoredBuffer(data.data(), bytes, loaded.data(), INT_MAX, INT_MAX, 8), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_DecodeStoredBuffer(data.data(), bytes, loaded.data(), w, -h, 8), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_DecodeStoredBuffer(nullptr, bytes, loaded.data(), w, h, 8), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_DecodeStoredBuffer(data.data(), bytes, nullptr, w, h, 8), MP_ZEROPOINTER);
    EXPECT_EQ(loaded, sentinel);
}

TEST_F(BufferPrecoding, ZeroHeightAndMissingBuffersChangeNothing)
{
    Samples buffer = photoLike(4, 2, 1);
    const Samples before = buffer;
    EXPECT_EQ(MP_UI_ConvertToCompress(buffer.data(), 4, 0, 3), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_ConvertFromCompress(buffer.data(), 4, -1, 8), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_ConvertToCompress(nullptr, 4, 2, 8), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_ConvertToCompressCopy(buffer.data(), nullptr, 4, 2, 8), MP_ZEROPOINTER);
    EXPECT_EQ(buffer, before);
}

TEST_F(BufferPrecoding, WithoutWorkingMemoryNothingIsWritten)
{
    const int w = 20, h = 12;
    const Samples source = photoLike(w, h, 9);
    const Samples sentinel(source.size(), 0xBEEF);
    // Every mode with a step that needs the working buffer; the buffer is had once, before any
    // step, so a failure leaves every output as it was. The byte planes between two buffers (with
    // row deltas after them, when decoding) need none: they are made all the same.
    for (int mode : {1, 3, 4, 8, 9, 15}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Samples stored(source.size()), decoded(source.size());
        ASSERT_EQ(MP_UI_ConvertToCompressCopy(source.data(), stored.data(), w, h, mode), MP_SUCCESS);
        ASSERT_EQ(MP_UI_DecodeStoredBuffer(stored.data(), stored.size() * 2, decoded.data(), w, h, mode), MP_SUCCESS);
        // The forms between two buffers make the bytes of the in-place forms.
        Samples inPlaceCoded = source, inPlaceDecoded = stored;
        ASSERT_EQ(MP_UI_ConvertToCompress(inPlaceCoded.data(), w, h, mode), MP_SUCCESS);
        ASSERT_EQ(MP_UI_ConvertFromCompress(inPlaceDecoded.data(), w, h, mode), MP_SUCCESS);
        EXPECT_EQ(stored, inPlaceCoded);
        EXPECT_EQ(decoded, inPlaceDecoded);
        failAllocationsFrom(1);
        Samples document = source;
        Samples coded = sentinel;
        const bool straightCopy = mode == 1, straightDecode = mode == 1 || mode == 3;
        EXPECT_EQ(MP_UI_ConvertToCompressCopy(document.data(), coded.data(), w, h, mode),
                  straightCopy ? MP_SUCCESS : MP_OUTOFMEMORY);
        EXPECT_EQ(document, source);
        EXPECT_EQ(coded, straightCopy ? stored : sentinel);
        failAllocationsFrom(1);
        Samples inPlace = source;
        EXPECT_EQ(MP_UI_ConvertToCompress(inPlace.data(), w, h, mode), MP_OUTOFMEMORY);
        EXPECT_EQ(inPlace, source);
        MP_SetPrecodingAllocator(nullptr, nullptr);

        // Loading fails the same way instead of returning a half-decoded exposure.
        failAllocationsFrom(1);
        Samples loaded = sentinel;
        EXPECT_EQ(MP_UI_DecodeStoredBuffer(stored.data(), stored.size() * 2, loaded.data(), w, h, mode),
                  straightDecode ? MP_SUCCESS : MP_OUTOFMEMORY);
        EXPECT_EQ(loaded, straightDecode ? decoded : sentinel);
        Samples decodedInPlace = stored;
        EXPECT_EQ(MP_UI_ConvertFromCompress(decodedInPlace.data(), w, h, mode), MP_OUTOFMEMORY);
        EXPECT_EQ(decodedInPlace, stored);
        MP_SetPrecodingAllocator(nullptr, nullptr);
    }

    // One working buffer serves every step of a mode; row delta needs none.
    failAllocationsFrom(2);
    Samples coded(source.size());
    EXPECT_EQ(MP_UI_ConvertToCompressCopy(source.data(), coded.data(), w, h, 15), MP_SUCCESS);
    EXPECT_EQ(g_allocations, 1);
    failAllocationsFrom(1);
    Samples rowDelta(source.size());
    EXPECT_EQ(MP_UI_ConvertToCompressCopy(source.data(), rowDelta.data(), w, h, 2), MP_SUCCESS);
    EXPECT_EQ(g_allocations, 0);

    MP_SetPrecodingAllocator(nullptr, nullptr);
    Samples stored(source.size());
    ASSERT_EQ(MP_UI_ConvertToCompressCopy(source.data(), stored.data(), w, h, 8), MP_SUCCESS);
    Samples loaded(source.size());
    EXPECT_EQ(MP_UI_DecodeStoredBuffer(stored.data(), stored.size() * 2, loaded.data(), w, h, 8), MP_SUCCESS);
    EXPECT_LE(maxDifference(loaded, source), 256);
}
