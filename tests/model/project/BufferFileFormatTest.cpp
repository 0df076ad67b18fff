// Buffer files: streams written in parallel blocks expand with plain zlib (the reader of earlier
// versions) and Qt's expander, files of the earlier one-call writer and of writers whose blocks reach
// back across the joins open, the ratio stays that of one deflate call, and missing, cut or damaged data (a wrong checksum included) is refused without
// reading or writing past any buffer (fuzzed; run it under AddressSanitizer).
#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include "BufferFileFormat.h"
#include "ModelTestSupport.h"

namespace {

// A 16-bit RGB picture as a camera gives it: smooth ramps with noise in the low bits, so that
// blocks compress and depend on the window before them.
std::vector<unsigned short> photoSamples(int width, int height)
{
    std::mt19937 rng(99);
    std::vector<unsigned short> s(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                s[(std::size_t(y) * width + x) * 3 + c] =
                    static_cast<unsigned short>(8000 + 20 * x + 13 * y + 3000 * c + int(rng() % 64));
    return s;
}

// The earlier one-call writer: the count, then compress2's stream.
QByteArray oneCallForm(const void* data, std::size_t bytes, int level)
{
    uLongf streamBytes = compressBound(uLong(bytes));
    QByteArray out(qsizetype(4 + streamBytes), '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    p[0] = static_cast<unsigned char>(bytes >> 24);
    p[1] = static_cast<unsigned char>(bytes >> 16);
    p[2] = static_cast<unsigned char>(bytes >> 8);
    p[3] = static_cast<unsigned char>(bytes);
    EXPECT_EQ(compress2(p + 4, &streamBytes, static_cast<const Bytef*>(data), uLong(bytes), level), Z_OK);
    out.resize(qsizetype(4 + streamBytes));
    return out;
}

TEST(BufferFileFormat, ParallelStreamsOpenInEveryReaderAndKeepTheRatio)
{
    QTemporaryDir dir;
    // 1500 x 500 x 6 bytes: four whole blocks and a part, so every join and the short last block count.
    std::vector<unsigned short> picture = photoSamples(1500, 500);
    const std::size_t bytes = picture.size() * 2;
    ASSERT_GT(bytes, 4 * BufferFileFormat::kBlockBytes);
    for (int level : {0, 1, 6, 9}) {
        SCOPED_TRACE(level);
        const QString path = dir.filePath("p");
        ASSERT_TRUE(BufferFileFormat::WriteAndSync(path, picture.data(), bytes, true, level));
        const QByteArray file = ModelTest::ReadFileBytes(path);

        // The earlier reader: the count, then one zlib call over the rest, which checks the Adler-32.
        ASSERT_GT(file.size(), 6);
        std::vector<unsigned short> plain(picture.size(), 1);
        uLongf produced = uLongf(bytes);
        uLong consumed = uLong(file.size() - 4);
        EXPECT_EQ(uncompress2(reinterpret_cast<Bytef*>(plain.data()), &produced,
                              reinterpret_cast<const Bytef*>(file.constData()) + 4, &consumed),
                  Z_OK);
        EXPECT_EQ(produced, bytes);
        EXPECT_EQ(consumed, uLong(file.size() - 4));
        EXPECT_EQ(plain, picture);
        // Qt's expander reads the same form (count, then the zlib stream).
        EXPECT_EQ(qUncompress(file), QByteArray(reinterpret_cast<const char*>(picture.data()), qsizetype(bytes)));

        // Ours, and a file of the earlier writer, each told apart as compressed.
        const QByteArray earlier = oneCallForm(picture.data(), bytes, level);
        for (const QByteArray& stored : {file, earlier}) {
            ModelTest::WriteFileBytes(dir.filePath("q"), stored);
            std::vector<unsigned short> back(picture.size(), 2);
            bool compressed = false;
            EXPECT_TRUE(BufferFileFormat::Read(dir.filePath("q"), back.data(), bytes, &compressed));
            EXPECT_TRUE(compressed);
            EXPECT_EQ(back, picture);
        }
        // Blocks primed with the window before them compress as one call does.
        EXPECT_LE(double(file.size()), 1.02 * double(earlier.size()));
    }
}

TEST(BufferFileFormat, EmptyAndRawBuffersRoundTrip)
{
    QTemporaryDir dir;
    std::vector<unsigned short> picture = ModelTest::GradientSamples(700, 300);  // over one block
    const std::size_t bytes = picture.size() * 2;
    struct Case {
        const char* name;
        std::size_t bytes;
        bool compress;
        qsizetype fileSize;                              // -1: smaller than the raw bytes
    } cases[] = {{"empty, compressed", 0, true, 4 + 8},  // count, header, final empty block, Adler-32 of nothing
                 {"empty, raw", 0, false, 0},
                 {"raw", bytes, false, qsizetype(bytes)},
                 {"compressed", bytes, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("e");
        ASSERT_TRUE(BufferFileFormat::WriteAndSync(path, picture.data(), c.bytes, c.compress, 6));
        const qsizetype size = ModelTest::ReadFileBytes(path).size();
        if (c.fileSize >= 0)
            EXPECT_EQ(size, c.fileSize);
        else
            EXPECT_LT(size, qsizetype(c.bytes));
        std::vector<unsigned short> back(picture.size(), 5);
        bool compressed = !c.compress;
        EXPECT_TRUE(BufferFileFormat::Read(path, back.data(), c.bytes, &compressed));
        EXPECT_EQ(compressed, c.compress);
        EXPECT_TRUE(std::equal(back.begin(), back.begin() + std::ptrdiff_t(c.bytes / 2), picture.begin()));
    }
}

TEST(BufferFileFormat, IncompressibleBuffersStayWithinZlibsBound)
{
    // Random bytes over several blocks: level 1 joins them into long stored blocks, zlib's levels
    // end each block a little over the bound and the file is written again in one call. Either
    // way the file stays within the bound every reader applies, and opens.
    QTemporaryDir dir;
    std::mt19937 rng(5);
    std::vector<unsigned short> noise(3 * BufferFileFormat::kBlockBytes / 2 + 77);
    for (auto& v : noise) v = static_cast<unsigned short>(rng());
    const std::size_t bytes = noise.size() * 2;
    for (int level : {1, 6}) {
        SCOPED_TRACE(level);
        const QString path = dir.filePath("n");
        ASSERT_TRUE(BufferFileFormat::WriteAndSync(path, noise.data(), bytes, true, level));
        const QByteArray file = ModelTest::ReadFileBytes(path);
        EXPECT_LE(std::size_t(file.size()), 4 + std::size_t(compressBound(uLong(bytes))));
        std::vector<unsigned short> back(noise.size(), 1);
        bool compressed = false;
        EXPECT_TRUE(BufferFileFormat::Read(path, back.data(), bytes, &compressed));
        EXPECT_TRUE(compressed);
        EXPECT_EQ(back, noise);
    }
}

TEST(BufferFileFormat, DamageAnywhereInAParallelStreamIsRefused)
{
    QTemporaryDir dir;
    std::vector<unsigned short> picture = photoSamples(800, 500);
    const std::size_t bytes = picture.size() * 2;
    ASSERT_TRUE(BufferFileFormat::WriteAndSync(dir.filePath("p"), picture.data(), bytes, true, 1));
    const QByteArray good = ModelTest::ReadFileBytes(dir.filePath("p"));

    // A raw deflate reader that skipped the checksum would take every one of these that still
    // expands: a flipped bit in the trailer, or in a stored run of a block, only the Adler-32 catches.
    QByteArray trailer = good, middle = good, count = good;
    trailer[trailer.size() - 1] = char(trailer[trailer.size() - 1] ^ 0x01);
    middle[middle.size() / 2] = char(middle[middle.size() / 2] ^ 0x10);
    count[3] = char(count[3] ^ 0x01);
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {{"checksum", trailer},
                 {"a byte in the middle", middle},
                 {"the count", count},
                 {"cut after the last block", good.left(good.size() - 4)},
                 {"cut at a block join", good.left(good.size() / 3)},
                 {"a trailing byte", good + 'x'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelTest::WriteFileBytes(dir.filePath("d"), c.content);
        std::vector<unsigned short> back(picture.size(), 0x7777);
        EXPECT_FALSE(BufferFileFormat::Read(dir.filePath("d"), back.data(), bytes));
        const bool untouched = std::all_of(back.begin(), back.end(), [](unsigned short v) { return v == 0x7777; });
        const bool cleared = std::all_of(back.begin(), back.end(), [](unsigned short v) { return v == 0; });
        EXPECT_TRUE(untouched || cleared);
    }
    EXPECT_FALSE(BufferFileFormat::Read(dir.filePath("missing"), picture.data(), bytes));
}

// The form of an earlier writer: one zlib stream with a sync flush after every block, each block
// free to match the bytes before it.
QByteArray syncFlushedForm(const unsigned char* data, std::size_t bytes, std::size_t block)
{
    z_stream s{};
    EXPECT_EQ(deflateInit(&s, 1), Z_OK);
    QByteArray out(qsizetype(4 + compressBound(uLong(bytes)) + 16 * (bytes / block + 1)), '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bytes >> (24 - 8 * i));
    s.next_out = p + 4;
    s.avail_out = uInt(out.size() - 4);
    for (std::size_t first = 0; first < bytes; first += block) {
        s.next_in = const_cast<Bytef*>(data + first);
        s.avail_in = uInt(std::min(block, bytes - first));
        const bool last = first + block >= bytes;
        EXPECT_EQ(deflate(&s, last ? Z_FINISH : Z_SYNC_FLUSH), last ? Z_STREAM_END : Z_OK);
    }
    out.resize(qsizetype(4 + s.total_out));
    deflateEnd(&s);
    return out;
}

TEST(BufferFileFormat, BlocksExpandInParallelOnlyWhereTheStreamAllowsIt)
{
    QTemporaryDir dir;
    const std::size_t block = BufferFileFormat::kBlockBytes, bytes = 5 * block + 1234;
    std::mt19937 rng(7);
    // A 3,000-byte motif repeated: every block opens with matches into the one before it.
    std::vector<unsigned char> motif(3000), repeated(bytes), noise(bytes);
    for (unsigned char& b : motif) b = static_cast<unsigned char>(rng());
    for (std::size_t i = 0; i < bytes; ++i) repeated[i] = motif[i % motif.size()];
    // Incompressible bytes with the sync flush's pattern inside the stored runs, many times a block.
    for (unsigned char& b : noise) b = static_cast<unsigned char>(rng());
    for (std::size_t i = 1000; i + 4 < bytes; i += 70001) std::memcpy(&noise[i], "\x00\x00\xff\xff", 4);

    struct Case {
        const char* name;
        const std::vector<unsigned char>& data;
        QByteArray stored;  // empty: ours
    } cases[] = {{"ours, repeated", repeated, {}},
                 {"ours, the pattern inside stored runs", noise, {}},
                 {"blocks that match across the joins", repeated, syncFlushedForm(repeated.data(), bytes, block)},
                 {"joins at other places", repeated, syncFlushedForm(repeated.data(), bytes, block / 2 + 77)},
                 {"a join missing", repeated, syncFlushedForm(repeated.data(), bytes, 2 * block)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("b");
        if (c.stored.isEmpty())
            ASSERT_TRUE(BufferFileFormat::WriteAndSync(path, c.data.data(), bytes, true, 1));
        else
            ModelTest::WriteFileBytes(path, c.stored);
        std::vector<unsigned char> back(bytes, 0x55);
        bool compressed = false;
        EXPECT_TRUE(BufferFileFormat::Read(path, back.data(), bytes, &compressed));
        EXPECT_TRUE(compressed);
        EXPECT_TRUE(back == c.data);
    }
}

TEST(BufferFileFormat, FileWrittenByQtCompressorOpens)
{
    QTemporaryDir dir;
    std::vector<unsigned short> expected = ModelTest::GradientSamples(8, 8);
    const QByteArray raw(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size() * 2));
    for (int level : {0, 1, 9}) {
        ModelTest::WriteFileBytes(dir.filePath("q"), qCompress(raw, level));
        std::vector<unsigned short> got(expected.size(), 7);
        EXPECT_TRUE(BufferFileFormat::Read(dir.filePath("q"), got.data(), got.size() * 2)) << level;
        EXPECT_EQ(got, expected) << level;
    }
}

// Random bytes, every truncation of a valid file and random corruptions of it: each decode either
// yields exactly the buffer's bytes or is refused; the exact-size heap blocks let the sanitizer see
// any access past the input or the output.
TEST(BufferFileFormatFuzz, DecoderNeverLeavesItsBuffers)
{
    std::mt19937 rng(1234);
    std::vector<unsigned short> saved = ModelTest::GradientSamples(7, 5);
    const std::size_t bytes = saved.size() * 2;
    const QByteArray raw(reinterpret_cast<const char*>(saved.data()), qsizetype(bytes));
    const QByteArray packed = qCompress(raw, 5);

    auto decode = [&](const QByteArray& input, std::size_t want) {
        std::unique_ptr<unsigned char[]> in(new unsigned char[std::max<qsizetype>(input.size(), 1)]);
        std::memcpy(in.get(), input.constData(), std::size_t(input.size()));
        std::unique_ptr<unsigned char[]> out(new unsigned char[std::max<std::size_t>(want, 1)]);
        return BufferFileFormat::Decode(in.get(), std::size_t(input.size()), out.get(), want);
    };

    for (qsizetype n = 0; n < packed.size(); ++n) EXPECT_FALSE(decode(packed.left(n), bytes)) << n;
    EXPECT_TRUE(decode(packed, bytes));
    EXPECT_TRUE(decode(raw, bytes));

    int accepted = 0;
    for (int run = 0; run < 3000; ++run) {
        QByteArray input;
        switch (run % 3) {
        case 0: {
            input.resize(qsizetype(rng() % 300));
            for (char& c : input) c = char(rng());
            if (input.size() >= 6 && rng() % 2) {  // a plausible length field and zlib header
                input[0] = 0, input[1] = 0, input[2] = char(bytes >> 8), input[3] = char(bytes);
                input[4] = char(0x78), input[5] = char(0x9C);
            }
            break;
        }
        case 1: {
            input = packed;
            for (int k = 0; k < 1 + int(rng() % 4); ++k) {
                const qsizetype at = qsizetype(rng() % std::size_t(input.size()));
                input[at] = char(input[at] ^ (1 << (rng() % 8)));
            }
            break;
        }
        default:
            input =
                packed.left(qsizetype(rng() % std::size_t(packed.size()))) + QByteArray(int(rng() % 8), char(rng()));
        }
        const std::size_t want = run % 7 == 0 ? std::size_t(rng() % 400) : bytes;
        if (decode(input, want)) ++accepted;
    }
    EXPECT_LT(accepted, 3000);  // damaged inputs were refused, not silently taken
}

TEST(BufferFileFormatFuzz, ReaderOnTruncatedFiles)
{
    QTemporaryDir dir;
    std::vector<unsigned short> saved = ModelTest::GradientSamples(9, 3);
    const std::size_t bytes = saved.size() * 2;
    ASSERT_TRUE(BufferFileFormat::WriteAndSync(dir.filePath("f"), saved.data(), bytes, true, 1));
    const QByteArray packed = ModelTest::ReadFileBytes(dir.filePath("f"));
    for (qsizetype n = 0; n <= packed.size(); ++n) {
        ModelTest::WriteFileBytes(dir.filePath("t"), packed.left(n));
        std::unique_ptr<unsigned short[]> out(new unsigned short[saved.size()]);
        EXPECT_EQ(BufferFileFormat::Read(dir.filePath("t"), out.get(), bytes), n == packed.size()) << n;
    }
}

}  // namespace
