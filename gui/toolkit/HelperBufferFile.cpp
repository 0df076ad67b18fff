/*
 * Moves image buffers between memory and disk, one file per buffer. SaveBufferFiles and
 * LoadBufferFiles each hand a per-buffer job to runJobs, which spreads the entries over a thread
 * pool and counts the failures. Saving ends in WriteBufferFile; loading ends in ReadBufferFile,
 * which peeks at the first bytes and passes a compressed file on to DecodeBufferFile.
 * looksCompressed chooses the form for both readers, so a file and the same data in memory are
 * judged alike.
 */
#include "HelperBufferFile.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <zlib.h>

#include "CEngineLink.h"

namespace Helper {

namespace {

// Size of the count in front of a compressed stream, and so the offset at which the zlib data
// begins.
constexpr std::size_t kLengthBytes = 4;

// Each byte is widened before its shift, as p[0] << 24 in int would overflow from 0x80 on.
// Example: 00 01 00 00 gives 65536.
std::uint32_t readBigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// The first six bytes of the compressed form of bytes bytes: the length, then a zlib header
// (deflate method, window up to 32 KiB, check bits).
bool looksCompressed(const unsigned char* data, std::size_t size, std::size_t bytes)
{
    // Must come first: the lines below read data[0] to data[5]. A count above 32 bits cannot stand
    // in the length field.
    if (size < kLengthBytes + 2 || bytes > 0xFFFFFFFFu) return false;
    if (readBigEndian32(data) != bytes) return false;
    const unsigned cmf = data[4], flg = data[5];
    // Example: 78 9C passes, since the low nibble is 8, the high nibble is 7 and 0x789C = 30876 =
    // 31 * 996.
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

// Expands the stream behind the length into dest; true only when it ends exactly at the end of the
// data and yields exactly bytes bytes.
bool inflateInto(const unsigned char* data, std::size_t size, void* dest, std::size_t bytes)
{
    // Both counts go in as limits and come back as what was really written and read. The
    // subtraction below needs size >= kLengthBytes, which looksCompressed has checked before the
    // call.
    uLongf produced = static_cast<uLongf>(bytes);
    uLong consumed = static_cast<uLong>(size - kLengthBytes);
    unsigned char empty = 0;  // zlib wants a writable buffer even for zero bytes
    unsigned char* out = bytes ? static_cast<unsigned char*>(dest) : &empty;
    const int rc = uncompress2(out, &produced, data + kLengthBytes, &consumed);
    // Z_OK alone is not enough: a stream that expands to fewer bytes, or one with extra data
    // behind it, also returns Z_OK and shows only in the counts.
    return rc == Z_OK && produced == bytes && consumed == size - kLengthBytes;
}

// Largest size the compressed form of bytes bytes can have.
std::size_t maxCompressedSize(std::size_t bytes) { return kLengthBytes + compressBound(static_cast<uLong>(bytes)); }

// Multiplies in size_t, since 40000 x 30000 x 6 = 7200000000 would overflow an int. A zero factor
// is valid and gives an empty buffer; a negative one is refused.
bool jobBytes(int width, int height, int bytesPerPixel, std::size_t& bytes)
{
    if (width < 0 || height < 0 || bytesPerPixel < 0) return false;
    bytes = std::size_t(width) * std::size_t(height) * std::size_t(bytesPerPixel);
    return true;
}

// Runs job once per entry that has a buffer and returns the number of failures. A failed entry
// does not stop the others.
template <typename Job>
int runJobs(int count, const QString* paths, unsigned char* const* buffers, const int* widths, const int* heights,
            const int* bytesPerPixel, Job job)
{
    if (!paths || !buffers || !widths || !heights || !bytesPerPixel) return -2;
    // Entries with a null buffer are skipped and do not count as failures, so a batch without
    // buffers returns 0.
    std::vector<int> entries;
    for (int i = 0; i < count; ++i)
        if (buffers[i]) entries.push_back(i);
    if (entries.empty()) return 0;
    // Index 0 exists here because entries is not empty, but its own buffer may be null. Sizes
    // below 1 are raised to 1 for the thread estimate only.
    const int w = widths[0] > 0 ? widths[0] : 1, h = heights[0] > 0 ? heights[0] : 1;
    // A pool of its own keeps the thread limit to this batch and leaves the global pool as it is.
    QThreadPool pool;
    pool.setMaxThreadCount(CEngineLink::PossibleThreadsFromMemorySize(unsigned(w), unsigned(h), 6));
    std::atomic<int> failures{0};
    // Blocks until every entry is done, so the references captured from this frame stay valid;
    // failures is atomic because several threads add to it.
    QtConcurrent::blockingMap(&pool, entries, [&](int i) {
        std::size_t bytes = 0;
        // A negative dimension fails here before job runs, so no file is touched for it.
        if (!jobBytes(widths[i], heights[i], bytesPerPixel[i], bytes) || !job(paths[i], buffers[i], bytes))
            failures.fetch_add(1);
    });
    return failures.load();
}

}  // namespace

// QSaveFile collects the data in a temporary file that commit() puts in place of the old one. Each
// early return destroys the object without a commit, so the old file survives a failure.
bool WriteBufferFile(const QString& path, const void* data, std::size_t bytes, bool compress, int level)
{
    if (!data && bytes) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (compress) {
        if (bytes > 0xFFFFFFFFu) return false;  // the length field holds 32 bits
        std::vector<unsigned char> out(maxCompressedSize(bytes));
        const std::uint32_t n = static_cast<std::uint32_t>(bytes);
        // Written byte by byte, most significant first, so the result does not depend on the
        // machine's byte order.
        out[0] = static_cast<unsigned char>(n >> 24);
        out[1] = static_cast<unsigned char>(n >> 16);
        out[2] = static_cast<unsigned char>(n >> 8);
        out[3] = static_cast<unsigned char>(n);
        // Goes in as the room behind the length field and comes back as the size of the stream.
        uLongf packed = static_cast<uLongf>(out.size() - kLengthBytes);
        static const unsigned char kNothing = 0;
        const Bytef* in = bytes ? static_cast<const Bytef*>(data) : &kNothing;
        // A level that zlib does not accept also ends here.
        if (compress2(out.data() + kLengthBytes, &packed, in, static_cast<uLong>(bytes), level) != Z_OK) {
            file.cancelWriting();
            return false;
        }
        // Only the used part of out is written; the buffer was sized for the worst case.
        const qint64 total = static_cast<qint64>(kLengthBytes + packed);
        if (file.write(reinterpret_cast<const char*>(out.data()), total) != total) return false;
    } else if (bytes) {
        // With zero bytes nothing is written and the commit below leaves an empty file.
        if (file.write(static_cast<const char*>(data), static_cast<qint64>(bytes)) != static_cast<qint64>(bytes))
            return false;
    }
    return file.commit();
}

bool DecodeBufferFile(const unsigned char* data, std::size_t size, void* dest, std::size_t bytes)
{
    if (!data && size) return false;
    if (!dest && bytes) return false;
    // Data that opens with its own byte count and a zlib header is taken as compressed, even when it
    // also has the raw size: a cut or damaged compressed file must not open as pixels.
    if (looksCompressed(data, size, bytes)) {
        if (inflateInto(data, size, dest, bytes)) return true;
        if (bytes) std::memset(dest, 0, bytes);  // no half-expanded picture
        return false;
    }
    // Raw data has no marker, so its size is the only check.
    if (size != bytes) return false;
    if (bytes) std::memcpy(dest, data, bytes);
    return true;
}

bool ReadBufferFile(const QString& path, void* dest, std::size_t bytes)
{
    if (!dest && bytes) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    if (size < 0) return false;
    const std::size_t usize = static_cast<std::size_t>(size);
    unsigned char head[kLengthBytes + 2];
    // The size tests come first, so a file too long to be the compressed form is never loaded
    // whole. Six bytes are enough to decide.
    const bool mayBeCompressed = usize >= sizeof head && usize <= maxCompressedSize(bytes) &&
                                 file.read(reinterpret_cast<char*>(head), sizeof head) == qint64(sizeof head) &&
                                 looksCompressed(head, sizeof head, bytes);
    if (mayBeCompressed) {
        if (!file.seek(0)) return false;
        const QByteArray all = file.readAll();
        // A short result means that the file shrank or the read failed after size() was taken.
        if (all.size() != size) return false;
        return DecodeBufferFile(reinterpret_cast<const unsigned char*>(all.constData()), usize, dest, bytes);
    }
    if (usize != bytes) return false;
    // The peek above may have moved the position by six bytes.
    if (!file.seek(0)) return false;
    // Raw pixels go straight into dest without a second buffer in between.
    if (bytes == 0 || file.read(static_cast<char*>(dest), size) == size) return true;
    std::memset(dest, 0, bytes);  // a read that broke off leaves no partial picture
    return false;
}

int SaveBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel)
{
    // Both settings are read once before the jobs start, so all files of a batch are written the
    // same way.
    const bool compress = CEngineLink::BufferCompression();
    const int level = CEngineLink::CompressionLevel();
    return runJobs(count, paths, buffers, widths, heights, bytesPerPixel,
                   [&](const QString& path, unsigned char* buffer, std::size_t bytes) {
                       return WriteBufferFile(path, buffer, bytes, compress, level);
                   });
}

int LoadBufferFiles(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                    const int* heights, const int* bytesPerPixel)
{
    return runJobs(count, paths, buffers, widths, heights, bytesPerPixel,
                   [](const QString& path, unsigned char* buffer, std::size_t bytes) {
                       return ReadBufferFile(path, buffer, bytes);
                   });
}

}  // namespace Helper
