// The level-1 deflate encoder: ranges written one after another (sync flushes, matches reaching back
// into the range before) form one stream that zlib expands to the input, for inputs that take each
// of its forms (dynamic, fixed and stored blocks, runs joined across blocks, Huffman trees that
// would grow too deep), within its bound, and the same bytes whatever the encoder did before.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "FastDeflate.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The whole of data encoded in ranges of range bytes (the last may be shorter).
Bytes encodeInRanges(FastDeflate::Encoder& encoder, const Bytes& data, std::size_t range)
{
    Bytes out;
    std::size_t first = 0;
    do {
        const std::size_t end = std::min(data.size(), first + range);
        const std::size_t at = out.size();
        out.resize(at + FastDeflate::Bound(end - first));
        const std::size_t written = encoder.Encode(data.data(), first, end, end == data.size(), out.data() + at);
        EXPECT_GT(written, 0u);
        EXPECT_LE(written, FastDeflate::Bound(end - first));
        out.resize(at + written);
        first = end;
    } while (first < data.size());
    return out;
}

// zlib's raw inflate of stream; empty with a failure when it does not end exactly at its end.
Bytes inflateAll(const Bytes& stream, std::size_t expected)
{
    z_stream s{};
    EXPECT_EQ(inflateInit2(&s, -15), Z_OK);
    Bytes out(expected + 1);
    s.next_in = const_cast<Bytef*>(stream.data());
    s.avail_in = uInt(stream.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    const int rc = inflate(&s, Z_FINISH);
    EXPECT_EQ(rc, Z_STREAM_END) << (s.msg ? s.msg : "");
    EXPECT_EQ(s.avail_in, 0u);
    out.resize(s.total_out);
    inflateEnd(&s);
    return out;
}

struct Case {
    std::string name;
    Bytes data;
    std::size_t range;
};

std::vector<Case> cases()
{
    std::mt19937 rng(7);
    std::vector<Case> list;
    list.push_back({"empty", {}, 1 << 20});
    list.push_back({"one byte", {42}, 1 << 20});
    list.push_back({"short text (fixed codes)", Bytes{'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'd'}, 1 << 20});
    Bytes noise(300000);
    for (auto& b : noise) b = static_cast<unsigned char>(rng());
    list.push_back({"noise (stored runs across blocks and ranges)", noise, 100000});
    Bytes zeros(700000, 0);
    list.push_back({"zeros (longest matches)", zeros, 65536});
    // Symbol counts growing as Fibonacci numbers: the plain Huffman tree would be deeper than 15.
    Bytes skewed;
    std::uint32_t a = 1, b = 1;
    for (int symbol = 0; symbol < 25; ++symbol) {
        for (std::uint32_t k = 0; k < a; ++k) skewed.push_back(static_cast<unsigned char>(symbol * 10));
        const std::uint32_t next = a + b;
        a = b;
        b = next;
    }
    std::shuffle(skewed.begin(), skewed.end(), rng);
    list.push_back({"skewed counts (trees limited to 15 bits)", skewed, 1 << 20});
    // 16-bit samples as pictures hold them, with repeats reaching into the range before.
    Bytes samples;
    for (int i = 0; i < 400000; ++i) {
        const int v = 20000 + 9 * (i % 3000) + int(rng() % 32);
        samples.push_back(static_cast<unsigned char>(v));
        samples.push_back(static_cast<unsigned char>(v >> 8));
    }
    list.push_back({"16-bit samples in ranges", samples, 150000});
    return list;
}

}  // namespace

TEST(FastDeflate, RangesFormOneStreamThatZlibExpands)
{
    FastDeflate::Encoder encoder;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Bytes stream = encodeInRanges(encoder, c.data, c.range);
        EXPECT_EQ(inflateAll(stream, c.data.size()), c.data);
        // Earlier readers refuse a file beyond zlib's own bound, which counts the 2-byte header
        // and the 4-byte checksum around the stream.
        EXPECT_LE(stream.size() + 6, std::size_t(compressBound(uLong(c.data.size()))));
    }
}

TEST(FastDeflate, SameBytesWhateverCameBefore)
{
    const std::vector<Case> list = cases();
    const Case& samples = list.back();
    FastDeflate::Encoder fresh, used;
    for (const Case& c : list) encodeInRanges(used, c.data, c.range);
    EXPECT_EQ(encodeInRanges(used, samples.data, samples.range), encodeInRanges(fresh, samples.data, samples.range));
}
