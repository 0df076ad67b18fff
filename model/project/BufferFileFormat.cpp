#include "BufferFileFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <unistd.h>

#include <QFile>
#include <QFuture>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <libdeflate.h>
#include <zlib.h>

#include "CPathGuard.h"
#include "FastDeflate.h"
#include "PlatformFile.h"

namespace BufferFileFormat {

namespace {

constexpr std::size_t kCountBytes = 4;
constexpr std::size_t kHeadBytes = kCountBytes + 2;  // the count, then the zlib header
constexpr std::size_t kTrailerBytes = 4;             // the Adler-32 of the uncompressed bytes
constexpr std::size_t kMaxCount = 0xFFFFFFFFu;       // the count has 32 bits
// zlib's counters have 32 bits: larger runs are fed in pieces of this size.
constexpr std::size_t kPiece = std::size_t(1) << 30;
// Checksums of smaller buffers run on the calling thread.
constexpr std::size_t kChecksumBand = std::size_t(8) << 20;
// Written bytes handed to the system's writeback at a time.
constexpr std::size_t kWritebackBytes = std::size_t(8) << 20;

// Blocks and checksum bands of every file in flight share these threads. Only this file's jobs run
// on it, and they never wait for each other, so callers on any other thread may wait for them.
// The pool lives until the process ends: files may still be written while statics are destroyed.
QThreadPool& blockPool()
{
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

std::uint32_t readBigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

void writeBigEndian32(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// Largest stored form of bytes bytes that is taken as compressed: zlib's own bound, which readers
// of earlier versions also apply. The parallel writer stays within it as well (see writeCompressed).
std::size_t maxStoredSize(std::size_t bytes) { return kCountBytes + compressBound(static_cast<uLong>(bytes)); }

// The first six bytes of the compressed form of bytes bytes: the count, then a zlib header with the
// deflate method, a window up to 32 KiB, no preset dictionary and valid check bits.
bool headSaysCompressed(const unsigned char* head, std::size_t bytes)
{
    if (bytes > kMaxCount || readBigEndian32(head) != bytes) return false;
    const unsigned cmf = head[4], flg = head[5];
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (flg & 0x20) == 0 && ((cmf << 8) | flg) % 31 == 0;
}

bool looksCompressed(const unsigned char* data, std::size_t size, std::size_t bytes)
{
    return size >= kHeadBytes && size <= maxStoredSize(bytes) && headSaysCompressed(data, bytes);
}

// The zlib header zlib itself writes at this level (the level bits are informational only).
void zlibHeader(unsigned char* p, int level)
{
    const unsigned levelFlags = level == Z_DEFAULT_COMPRESSION ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    unsigned header = (0x78u << 8) | (levelFlags << 6);
    header += 31 - header % 31;
    p[0] = static_cast<unsigned char>(header >> 8);
    p[1] = static_cast<unsigned char>(header);
}

// Adler-32 of bytes bytes (libdeflate's vector loop: several times zlib's speed).
uLong adler(const unsigned char* data, std::size_t bytes) { return libdeflate_adler32(1, data, bytes); }

// Adler-32 of bytes bytes, in bands on the block pool for large buffers.
uLong adlerOf(const unsigned char* data, std::size_t bytes)
{
    const uLong start = adler32_z(0, nullptr, 0);
    if (bytes <= kChecksumBand) return adler(data, bytes);
    const std::size_t bands = (bytes + kChecksumBand - 1) / kChecksumBand;
    std::vector<uLong> sums(bands);
    std::vector<QFuture<void>> running;
    running.reserve(bands);
    for (std::size_t b = 0; b < bands; ++b) {
        running.push_back(QtConcurrent::run(&blockPool(), [&sums, data, bytes, b]() {
            const std::size_t first = b * kChecksumBand;
            sums[b] = adler(data + first, std::min(kChecksumBand, bytes - first));
        }));
    }
    uLong sum = start;
    for (std::size_t b = 0; b < bands; ++b) {
        running[b].waitForFinished();
        const std::size_t length = std::min(kChecksumBand, bytes - b * kChecksumBand);
        sum = b == 0 ? sums[0] : adler32_combine(sum, sums[b], static_cast<z_off_t>(length));
    }
    return sum;
}

// One block of the stream: raw deflate of data[first, end) on its own (no match reaches before
// first, so that a reader may expand the blocks in parallel), ended with a sync flush (byte-aligned,
// not final) or, for the last block, with the final block;
// and the Adler-32 of its bytes. The output is left uninitialised: the encoder writes every byte
// that is kept.
struct SBlock {
    std::unique_ptr<unsigned char[]> packed;
    std::size_t size = 0;
    uLong adler = 0;
    bool ok = false;
};

// A pool thread's zlib state, kept between blocks: set up once per level and reset for every
// block, instead of allocating and clearing zlib's window and tables for each megabyte.
class BlockDeflater {
public:
    BlockDeflater() = default;
    ~BlockDeflater()
    {
        if (m_level != kNone) deflateEnd(&m_stream);
    }
    BlockDeflater(const BlockDeflater&) = delete;
    BlockDeflater& operator=(const BlockDeflater&) = delete;

    // The stream ready for a new raw block at level; null when zlib refuses the level or memory.
    z_stream* ready(int level)
    {
        if (m_level == level) return deflateReset(&m_stream) == Z_OK ? &m_stream : nullptr;
        if (m_level != kNone) deflateEnd(&m_stream);
        m_level = kNone;
        m_stream = z_stream{};
        if (deflateInit2(&m_stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return nullptr;
        m_level = level;
        return &m_stream;
    }

private:
    static constexpr int kNone = -100;
    z_stream m_stream{};
    int m_level = kNone;
};

// Output buffers of blocks, kept between blocks and files: a fresh megabyte costs page faults and
// the clearing of its pages by the system on every block, a kept one nothing. Any thread may take
// and give; at most two per pool thread are kept.
class BlockBuffers {
public:
    static constexpr std::size_t kBytes = std::size_t(kBlockBytes + kBlockBytes / 8 + 4096);

    static BlockBuffers& shared()
    {
        static BlockBuffers* const buffers = new BlockBuffers;  // outlives the pool's last job
        return *buffers;
    }
    // A buffer of kBytes; null when there is no memory.
    std::unique_ptr<unsigned char[]> take()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_free.empty()) {
                std::unique_ptr<unsigned char[]> kept = std::move(m_free.back());
                m_free.pop_back();
                return kept;
            }
        }
        return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[kBytes]);
    }
    void give(std::unique_ptr<unsigned char[]> buffer)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (buffer && m_free.size() < std::size_t(2 * blockPool().maxThreadCount())) m_free.push_back(std::move(buffer));
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<unsigned char[]>> m_free;
};

// Level 1, the fastest, has an encoder of its own (FastDeflate.h): it searches as zlib's level 1
// does and stores as much, in a little over half the time. The other levels are zlib's.
void zlibBlock(const unsigned char* data, std::size_t first, std::size_t end, bool last, int level, SBlock& out)
{
    thread_local BlockDeflater deflater;
    z_stream* s = deflater.ready(level);
    if (!s) return;
    bool ok = true;
    static const unsigned char kNothing = 0;  // zlib wants a readable pointer even for zero bytes
    s->next_in = const_cast<Bytef*>(end > first ? data + first : &kNothing);
    s->avail_in = uInt(end - first);
    // The bound covers the block; the sync flush adds an empty stored block of at most 5 bytes.
    const std::size_t room = deflateBound(s, uLong(end - first)) + 16;
    // Buffers given back must hold kBytes: a larger block gets one of its own, as large.
    if (ok) out.packed = room <= BlockBuffers::kBytes ? BlockBuffers::shared().take()
                                                      : std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[room]);
    ok = ok && out.packed;
    if (ok) {
        s->next_out = out.packed.get();
        s->avail_out = uInt(room);
        const int rc = deflate(s, last ? Z_FINISH : Z_SYNC_FLUSH);
        ok = last ? rc == Z_STREAM_END : (rc == Z_OK && s->avail_in == 0 && s->avail_out > 0);
        out.size = room - s->avail_out;
    }
    out.ok = ok;
}

void packBlock(const unsigned char* data, std::size_t first, std::size_t end, bool last, int level, SBlock& out)
{
    out.adler = adler(data + first, end - first);
    if (level != 1) {
        zlibBlock(data, first, end, last, level, out);
        return;
    }
    thread_local FastDeflate::Encoder encoder;
    static_assert(FastDeflate::Bound(kBlockBytes) <= BlockBuffers::kBytes);
    out.packed = BlockBuffers::shared().take();
    out.size = out.packed ? encoder.Encode(data + first, 0, end - first, last, out.packed.get()) : 0;
    out.ok = out.size > 0;
}

bool writeAll(QFileDevice& file, const unsigned char* data, std::size_t bytes)
{
    std::size_t done = 0;
    while (done < bytes) {
        const qint64 n = file.write(reinterpret_cast<const char*>(data + done), qint64(std::min(bytes - done, kPiece)));
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Writes the compressed form of bytes bytes (bytes <= kMaxCount): count, zlib header, the blocks
// deflated in parallel, the combined Adler-32. Each block is written as soon as it and those
// before it are done, and the system is asked to start putting them on the disk every few
// megabytes, so compressing, writing and the disk overlap. A form over zlib's bound (blocks of
// incompressible data can end a few bytes over it) is made again in one call, which stays within.
bool writeCompressed(QFileDevice& file, const unsigned char* data, std::size_t bytes, int level)
{
    const std::size_t blocks = std::max<std::size_t>(1, (bytes + kBlockBytes - 1) / kBlockBytes);
    std::vector<SBlock> parts(blocks);
    std::vector<QFuture<void>> running;
    running.reserve(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        running.push_back(QtConcurrent::run(&blockPool(), [&parts, data, bytes, blocks, b, level]() {
            const std::size_t first = b * kBlockBytes, end = std::min(bytes, first + kBlockBytes);
            packBlock(data, first, end, b + 1 == blocks, level, parts[b]);
        }));
    }
    const qint64 start = file.pos();
    unsigned char head[kHeadBytes];
    writeBigEndian32(head, std::uint32_t(bytes));
    zlibHeader(head + kCountBytes, level);
    bool ok = writeAll(file, head, kHeadBytes);
    std::size_t total = kHeadBytes + kTrailerBytes;
    uLong check = adler32_z(0, nullptr, 0);
    qint64 handedOver = start;  // bytes before this were handed to the system's writeback
    for (std::size_t b = 0; b < blocks; ++b) {
        running[b].waitForFinished();  // every job is waited for: they write into parts
        SBlock& part = parts[b];
        ok = ok && part.ok && writeAll(file, part.packed.get(), part.size);
        BlockBuffers::shared().give(std::move(part.packed));
        total += part.size;
        const std::size_t length = std::min(kBlockBytes, bytes - b * kBlockBytes);
        check = b == 0 ? part.adler : adler32_combine(check, part.adler, static_cast<z_off_t>(length));
        const qint64 at = start + qint64(total - kTrailerBytes);
        if (ok && at - handedOver >= qint64(kWritebackBytes) && file.flush()) {
            Platform::StartWriteback(file.handle(), handedOver, at - handedOver);
            handedOver = at;
        }
    }
    if (!ok) return false;
    if (total > maxStoredSize(bytes)) {
        uLongf streamBytes = compressBound(uLong(bytes));
        std::unique_ptr<unsigned char[]> stream(new (std::nothrow) unsigned char[streamBytes]);
        static const unsigned char kNothing = 0;
        return stream && compress2(stream.get(), &streamBytes, bytes ? data : &kNothing, uLong(bytes), level) == Z_OK &&
               file.seek(start + qint64(kCountBytes)) && writeAll(file, stream.get(), streamBytes) &&
               file.resize(start + qint64(kCountBytes + streamBytes));
    }
    unsigned char trailer[kTrailerBytes];
    writeBigEndian32(trailer, std::uint32_t(check));
    return writeAll(file, trailer, kTrailerBytes);
}

// A pool thread's libdeflate expander, kept between blocks and files.
libdeflate_decompressor* expander()
{
    struct Owned {
        libdeflate_decompressor* d = libdeflate_alloc_decompressor();
        ~Owned() { libdeflate_free_decompressor(d); }
    };
    thread_local Owned owned;
    return owned.d;
}

// Raw deflate in[0, inBytes) expanded into exactly bytes bytes of dest, the stream's final block
// ending exactly at the end of the input; false for anything else (damage, a stream that goes on,
// stops short or yields more or fewer bytes).
bool expandExactly(const unsigned char* in, std::size_t inBytes, unsigned char* dest, std::size_t bytes)
{
    libdeflate_decompressor* d = expander();
    if (!d) return false;
    unsigned char empty = 0;  // a valid pointer even for zero bytes
    std::size_t used = 0;
    return libdeflate_deflate_decompress_ex(d, inBytes ? in : &empty, inBytes, bytes ? dest : &empty, bytes, &used,
                                            nullptr) == LIBDEFLATE_SUCCESS &&
           used == inBytes;
}

// Expands the stream behind the head into dest in one pass: true only when it yields exactly bytes
// bytes, ends exactly four bytes before the end of the data and those hold the Adler-32 of what it
// yielded.
bool inflateOnePass(const unsigned char* data, std::size_t size, unsigned char* dest, std::size_t bytes)
{
    if (size < kHeadBytes + kTrailerBytes) return false;
    return expandExactly(data + kHeadBytes, size - kHeadBytes - kTrailerBytes, dest, bytes) &&
           readBigEndian32(data + size - kTrailerBytes) == std::uint32_t(adlerOf(dest, bytes));
}

// The stream's blocks as this writer makes them, for expanding them in parallel: a block of
// kBlockBytes ends with an empty stored block (00 00 FF FF), so the starts of all blocks but the
// first are guessed from where that pattern lies. A guess is never trusted: a block's expansion
// counts only when it starts at the previous block's verified end (the head for the first), yields
// exactly its share of bytes and stops at a byte-aligned block boundary exactly at the next guess
// (the end of the stream, for the last), without reaching before its own first byte. By induction
// every counted block is the one a single inflater reads from there. False when any of that fails
// (streams of other writers, damage): the caller then expands the stream in one pass.
bool inflateBlock(const unsigned char* data, std::size_t first, std::size_t end, unsigned char* dest, std::size_t bytes,
                  bool last)
{
    if (last) return expandExactly(data + first, end - first, dest, bytes);
    // Any other range ends with the sync flush's pattern, and its block is not final: followed by
    // an empty final stored block it is a whole stream, and that stream is read to its very end
    // only when the range's last block is that sync flush, ending byte-aligned at the guess.
    static const unsigned char kFinalEmpty[5] = {0x01, 0x00, 0x00, 0xFF, 0xFF};
    thread_local std::vector<unsigned char> range;
    try {
        range.resize(end - first + sizeof kFinalEmpty);
    } catch (...) {
        return false;
    }
    std::memcpy(range.data(), data + first, end - first);
    std::memcpy(range.data() + (end - first), kFinalEmpty, sizeof kFinalEmpty);
    return expandExactly(range.data(), range.size(), dest, bytes);
}

bool inflateInParallel(const unsigned char* data, std::size_t size, unsigned char* dest, std::size_t bytes)
{
    const std::size_t blocks = (bytes + kBlockBytes - 1) / kBlockBytes;
    if (blocks < 2 || size < kHeadBytes + kTrailerBytes) return false;
    static const unsigned char kSyncFlush[4] = {0x00, 0x00, 0xFF, 0xFF};
    std::vector<std::size_t> starts{kHeadBytes};
    starts.reserve(blocks + 1);
    const unsigned char* at = data + kHeadBytes;
    const unsigned char* const streamEnd = data + size - kTrailerBytes;
    while (at + 4 <= streamEnd) {
        const auto* hit = static_cast<const unsigned char*>(memmem(at, std::size_t(streamEnd - at), kSyncFlush, 4));
        if (!hit) break;
        starts.push_back(std::size_t(hit - data) + 4);
        if (starts.size() > blocks) return false;  // the pattern inside a block as well: one pass
        at = hit + 4;
    }
    if (starts.size() != blocks) return false;
    starts.push_back(size - kTrailerBytes);
    std::vector<char> good(blocks, 0);
    std::vector<QFuture<void>> running;
    running.reserve(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        running.push_back(QtConcurrent::run(&blockPool(), [&good, &starts, data, dest, bytes, blocks, b]() {
            const std::size_t first = b * kBlockBytes;
            good[b] = inflateBlock(data, starts[b], starts[b + 1], dest + first, std::min(kBlockBytes, bytes - first),
                                   b + 1 == blocks);
        }));
    }
    bool ok = true;
    for (std::size_t b = 0; b < blocks; ++b) {
        running[b].waitForFinished();  // every job is waited for: they write into dest
        ok = ok && good[b];
    }
    return ok;
}

// The same check as inflateOnePass, the blocks expanded in parallel where the stream allows it.
bool inflateInto(const unsigned char* data, std::size_t size, unsigned char* dest, std::size_t bytes)
{
    if (inflateInParallel(data, size, dest, bytes))
        return readBigEndian32(data + size - kTrailerBytes) == std::uint32_t(adlerOf(dest, bytes));
    return inflateOnePass(data, size, dest, bytes);
}

}  // namespace

bool Write(QFileDevice& file, const void* data, std::size_t bytes, bool compress, int level)
{
    if (!data && bytes) return false;
    const auto* in = static_cast<const unsigned char*>(data);
    if (!compress) return writeAll(file, in, bytes);
    if (bytes > kMaxCount) return false;
    return writeCompressed(file, in, bytes, level);
}

bool WriteAndSync(const QString& path, const void* data, std::size_t bytes, bool compress, int level)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool ok = Write(file, data, bytes, compress, level) && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok) file.remove();
    return ok;
}

bool Decode(const unsigned char* data, std::size_t size, void* dest, std::size_t bytes, bool* compressed)
{
    if (!data && size) return false;
    if (!dest && bytes) return false;
    // Data that opens with its own byte count and a zlib header is taken as compressed, even when it
    // also has the raw size: a cut or damaged compressed file must not open as pixels.
    if (looksCompressed(data, size, bytes)) {
        if (inflateInto(data, size, static_cast<unsigned char*>(dest), bytes)) {
            if (compressed) *compressed = true;
            return true;
        }
        if (bytes) std::memset(dest, 0, bytes);  // no half-expanded picture
        return false;
    }
    if (size != bytes) return false;
    if (bytes) std::memcpy(dest, data, bytes);
    if (compressed) *compressed = false;
    return true;
}

bool Read(const QString& path, void* dest, std::size_t bytes, bool* compressed)
{
    if (!dest && bytes) return false;
    QFile file(path);
    if (!CPathGuard::OpenRegular(file)) return false;
    const qint64 size = file.size();
    if (size < 0) return false;
    const auto usize = static_cast<std::size_t>(size);
    unsigned char head[kHeadBytes];
    const bool mayBeCompressed = usize >= kHeadBytes && usize <= maxStoredSize(bytes) &&
                                 file.read(reinterpret_cast<char*>(head), kHeadBytes) == qint64(kHeadBytes) &&
                                 headSaysCompressed(head, bytes);
    if (mayBeCompressed) {
        if (const uchar* mapped = file.map(0, size)) return Decode(mapped, usize, dest, bytes, compressed);
        if (!file.seek(0)) return false;
        const QByteArray all = file.readAll();
        if (all.size() != size) return false;
        return Decode(reinterpret_cast<const unsigned char*>(all.constData()), usize, dest, bytes, compressed);
    }
    if (usize != bytes || !file.seek(0)) return false;
    auto* out = static_cast<char*>(dest);
    std::size_t done = 0;
    while (done < bytes) {
        const qint64 n = file.read(out + done, qint64(std::min(bytes - done, kPiece)));
        if (n <= 0) {
            std::memset(dest, 0, bytes);  // a read that broke off leaves no partial picture
            return false;
        }
        done += std::size_t(n);
    }
    if (compressed) *compressed = false;
    return true;
}

}  // namespace BufferFileFormat
