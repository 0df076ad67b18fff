#include "MP_BufferPrecoding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "MP_Status.h"
#include "MP_Task.h"

// The stored format keeps every sample low byte first; the byte planes read the samples' bytes
// straight from memory.
static_assert(std::endian::native == std::endian::little, "buffer pre-coding assumes a little-endian host");

namespace {

MP_PrecodingAllocFunc g_allocate = std::malloc;
MP_PrecodingFreeFunc g_release = std::free;

// Working buffer of one call, shared by its steps; none is allocated for 0 bytes.
class WorkBuffer {
public:
    explicit WorkBuffer(std::size_t bytes)
        : m_data(bytes > 0 ? static_cast<unsigned short*>(g_allocate(bytes)) : nullptr), m_release(g_release)
    {}
    ~WorkBuffer()
    {
        if (m_data) m_release(m_data);
    }
    WorkBuffer(const WorkBuffer&) = delete;
    WorkBuffer& operator=(const WorkBuffer&) = delete;
    unsigned short* get() const { return m_data; }

private:
    unsigned short* m_data;
    MP_PrecodingFreeFunc m_release;
};

struct Geometry {
    int width, height;
    std::size_t pixels;  // width * height
    std::size_t bytes;   // 6 * pixels
};

// ---------------------------------------------------------------------------------------------
// Transform tables, index m = 0..105 ((2 * 7 + 1) * 7 is the largest index used).
constexpr int kTableSize = 106;
constexpr float kInvSqrt2 = 0.70710677f;

struct DctTables {
    float c[kTableSize];  // cos(m * pi / 16) in single precision
    int K[kTableSize];    // trunc(2048 * c)
    float Q[kTableSize];  // c / 524288, forward second pass
    float R[kTableSize];  // c / 128, inverse second pass
};

DctTables makeTables()
{
    DctTables t{};
    for (int m = 0; m < kTableSize; ++m) {
        const float angle = static_cast<float>(m) * 3.1415927f;
        const float c = std::cos(angle * 0.0625f);
        t.c[m] = c;
        t.K[m] = static_cast<int>(2048.0f * c);
        t.Q[m] = c * 0.25f * 0.015625f * 0.00048828125f;
        t.R[m] = c * 0.00048828125f * 0.25f * 64.0f;
    }
    return t;
}

const DctTables& tables()
{
    static const DctTables t = makeTables();
    return t;
}

// JPEG zigzag sequence as index v * 8 + u (u column, v row).
constexpr unsigned char kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                       12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                       35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                       58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

void forwardBlock(const DctTables& t, const unsigned short* src, unsigned short* dst, std::size_t stride)
{
    int f[8][8];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) f[y][x] = src[y * stride + x];

    // First pass, exact in 32 bits: 8 * 65535 * 2048 < 2^31.
    int T[8][8];  // T[y][u]
    for (int y = 0; y < 8; ++y)
        for (int u = 0; u < 8; ++u) {
            int s = 0;
            for (int x = 0; x < 8; ++x) s += f[y][x] * t.K[(2 * x + 1) * u];
            T[y][u] = s;
        }

    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            float F = 0.0f;
            for (int y = 0; y < 8; ++y) F += static_cast<float>(T[y][u]) * t.Q[(2 * y + 1) * v];
            if (v == 0) F *= kInvSqrt2;
            if (u == 0) F *= kInvSqrt2;
            unsigned short coded;
            if (F < -32767.0f)
                coded = 0;
            else if (F > 32767.0f)
                coded = 65534;
            else
                coded = static_cast<unsigned short>(static_cast<int>(F + 32767.5f));
            dst[v * stride + u] = coded;
        }
}

void inverseBlock(const DctTables& t, const unsigned short* src, unsigned short* dst, std::size_t stride)
{
    int s[8][8];  // s[v][u], bias removed
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) s[v][u] = static_cast<int>(src[v * stride + u]) - 32767;

    float G[8][8];  // G[v][x]
    for (int v = 0; v < 8; ++v)
        for (int x = 0; x < 8; ++x) {
            int acc = 0;  // at most 7 * 32768 * 2048 in magnitude
            for (int u = 1; u < 8; ++u) acc += s[v][u] * t.K[(2 * x + 1) * u];
            G[v][x] = static_cast<float>(s[v][0]) * 2048.0f * kInvSqrt2 + static_cast<float>(acc);
        }

    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            float g = G[0][x] * t.R[0] * kInvSqrt2;
            for (int v = 1; v < 8; ++v) g += G[v][x] * t.R[(2 * y + 1) * v];
            unsigned short sample;
            if (g < 0.0f)
                sample = 0;
            else if (g > 65535.0f)
                sample = 65535;
            else
                sample = static_cast<unsigned short>(static_cast<int>(g));
            dst[y * stride + x] = sample;
        }
}

template <class Block>
void eachBlock(const unsigned short* source, unsigned short* destination, int width, int height, Block block)
{
    if (!source || !destination || width < 8 || height < 8) return;
    const DctTables& t = tables();
    const std::size_t stride = static_cast<std::size_t>(width);
    const int blocksX = width / 8, blocksY = height / 8;
    for (int by = 0; by < blocksY; ++by)
        for (int bx = 0; bx < blocksX; ++bx) {
            const std::size_t offset = static_cast<std::size_t>(by) * 8 * stride + static_cast<std::size_t>(bx) * 8;
            block(t, source + offset, destination + offset, stride);
        }
}

// ---------------------------------------------------------------------------------------------
// Steps

void rowDeltaForward(unsigned short* buffer, const Geometry& g)
{
    for (int y = 0; y < g.height; ++y) {
        unsigned short* row = buffer + static_cast<std::size_t>(y) * g.width * 3;
        for (int c = 0; c < 3; ++c) {
            unsigned previous = row[c];
            for (int x = 1; x < g.width; ++x) {
                const unsigned current = row[static_cast<std::size_t>(x) * 3 + c];
                row[static_cast<std::size_t>(x) * 3 + c] =
                    static_cast<unsigned short>(((current >> 1) - (previous >> 1) + 32768u) & 0xFFFFu);
                previous = current;
            }
        }
    }
}

void rowDeltaInverse(unsigned short* buffer, const Geometry& g)
{
    for (int y = 0; y < g.height; ++y) {
        unsigned short* row = buffer + static_cast<std::size_t>(y) * g.width * 3;
        for (int c = 0; c < 3; ++c) {
            unsigned previous = row[c];
            for (int x = 1; x < g.width; ++x) {
                unsigned short& v = row[static_cast<std::size_t>(x) * 3 + c];
                previous = (previous + 2u * v) & 0xFFFFu;
                v = static_cast<unsigned short>(previous);
            }
        }
    }
}

// Plane p holds byte kByteOfPlane[p] of every pixel: the low bytes first, then the high bytes.
constexpr int kByteOfPlane[6] = {0, 2, 4, 1, 3, 5};

void bytePlanesForward(unsigned short* buffer, unsigned short* work, const Geometry& g)
{
    unsigned char* out = reinterpret_cast<unsigned char*>(buffer);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(work);
    std::memcpy(work, buffer, g.bytes);
    for (int p = 0; p < 6; ++p) {
        unsigned char* plane = out + static_cast<std::size_t>(p) * g.pixels;
        const unsigned char* src = in + kByteOfPlane[p];
        for (std::size_t i = 0; i < g.pixels; ++i) plane[i] = src[i * 6];
    }
}

void bytePlanesInverse(unsigned short* buffer, unsigned short* work, const Geometry& g)
{
    unsigned char* out = reinterpret_cast<unsigned char*>(buffer);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(work);
    std::memcpy(work, buffer, g.bytes);
    for (int p = 0; p < 6; ++p) {
        const unsigned char* plane = in + static_cast<std::size_t>(p) * g.pixels;
        unsigned char* dst = out + kByteOfPlane[p];
        for (std::size_t i = 0; i < g.pixels; ++i) dst[i * 6] = plane[i];
    }
}

void toPlanar(const unsigned short* interleaved, unsigned short* planar, const Geometry& g)
{
    for (int c = 0; c < 3; ++c) {
        unsigned short* plane = planar + static_cast<std::size_t>(c) * g.pixels;
        for (std::size_t i = 0; i < g.pixels; ++i) plane[i] = interleaved[i * 3 + c];
    }
}

void toInterleaved(const unsigned short* planar, unsigned short* interleaved, const Geometry& g)
{
    for (int c = 0; c < 3; ++c) {
        const unsigned short* plane = planar + static_cast<std::size_t>(c) * g.pixels;
        for (std::size_t i = 0; i < g.pixels; ++i) interleaved[i * 3 + c] = plane[i];
    }
}

// The coefficient-plane order of a plane: the 64 zigzag groups, each holding that coefficient of
// every block in raster order, then the border samples right of the blocks (rows of the blocks'
// height, left to right) and below them (whole rows).
struct CoefficientLayout {
    int width, height;
    int blocksX, blocksY;  // whole 8 x 8 blocks
    std::size_t blocks;    // blocksX * blocksY
    explicit CoefficientLayout(const Geometry& g)
        : width(g.width),
          height(g.height),
          blocksX(g.width / 8),
          blocksY(g.height / 8),
          blocks(static_cast<std::size_t>(g.width / 8) * static_cast<std::size_t>(g.height / 8))
    {}
    // Visits the samples of the block rows [by0, by1) and of the right border beside them:
    // visit(position in the coded region, index in the plane).
    template <class Visit>
    void visitBlockRows(int by0, int by1, Visit visit) const
    {
        const std::size_t stride = static_cast<std::size_t>(width);
        for (int by = by0; by < by1; ++by)
            for (int bx = 0; bx < blocksX; ++bx) {
                const std::size_t b = static_cast<std::size_t>(by) * blocksX + bx;
                const std::size_t corner = static_cast<std::size_t>(by) * 8 * stride + static_cast<std::size_t>(bx) * 8;
                for (int k = 0; k < 64; ++k)
                    visit(static_cast<std::size_t>(k) * blocks + b,
                          corner + (kZigzag[k] / 8) * stride + kZigzag[k] % 8);
            }
        const int w8 = blocksX * 8, right = width - w8;
        for (int y = by0 * 8; y < by1 * 8; ++y)
            for (int x = w8; x < width; ++x)
                visit(64 * blocks + static_cast<std::size_t>(y) * right + (x - w8),
                      static_cast<std::size_t>(y) * stride + x);
    }
    // Visits the rows below the blocks.
    template <class Visit>
    void visitBottom(Visit visit) const
    {
        const std::size_t stride = static_cast<std::size_t>(width);
        const int h8 = blocksY * 8;
        const std::size_t first = 64 * blocks + static_cast<std::size_t>(h8) * (width - blocksX * 8);
        for (int y = h8; y < height; ++y)
            for (int x = 0; x < width; ++x)
                visit(first + static_cast<std::size_t>(y - h8) * stride + x, static_cast<std::size_t>(y) * stride + x);
    }
};

void blockTransformForward(unsigned short* buffer, unsigned short* work, const Geometry& g)
{
    toPlanar(buffer, work, g);
    for (int c = 0; c < 3; ++c) {
        unsigned short* plane = work + static_cast<std::size_t>(c) * g.pixels;
        Dct(plane, plane, g.width, g.height);
    }
    std::memcpy(buffer, work, g.bytes);
}

void blockTransformInverse(unsigned short* buffer, unsigned short* work, const Geometry& g)
{
    for (int c = 0; c < 3; ++c) {
        unsigned short* plane = buffer + static_cast<std::size_t>(c) * g.pixels;
        IDct(plane, plane, g.width, g.height);
    }
    toInterleaved(buffer, work, g);
    std::memcpy(buffer, work, g.bytes);
}

// Both directions run on row bands of whole block rows: first every band splits its rows into
// planes and transforms its blocks in work, then every band writes its blocks' coefficients into
// their groups, so no band reads what another writes. from is the interleaved picture (buffer
// itself or the caller's source); the borders below the blocks are copied on the calling thread.
int coefficientPlanesForward(const unsigned short* from, unsigned short* buffer, unsigned short* work,
                             const Geometry& g)
{
    const CoefficientLayout layout(g);
    const DctTables& t = tables();
    const std::size_t stride = static_cast<std::size_t>(g.width);
    const int bandRows = std::max(layout.blocksY, 1);
    int status = MP_ForEachBand(bandRows, [&](int by0, int by1, int) {
        const int y0 = by0 * 8, y1 = layout.blocksY > 0 ? by1 * 8 : g.height;
        for (int c = 0; c < 3; ++c) {
            unsigned short* plane = work + static_cast<std::size_t>(c) * g.pixels;
            for (int y = y0; y < y1; ++y) {
                const unsigned short* in = from + static_cast<std::size_t>(y) * stride * 3 + c;
                unsigned short* out = plane + static_cast<std::size_t>(y) * stride;
                for (int x = 0; x < g.width; ++x) out[x] = in[static_cast<std::size_t>(x) * 3];
            }
            for (int by = by0; by < by1 && layout.blocksY > 0; ++by)
                for (int bx = 0; bx < layout.blocksX; ++bx) {
                    unsigned short* corner =
                        plane + static_cast<std::size_t>(by) * 8 * stride + static_cast<std::size_t>(bx) * 8;
                    forwardBlock(t, corner, corner, stride);
                }
        }
    });
    if (status != MP_SUCCESS) return status;
    // The rows below the blocks were split above only when there are no blocks at all.
    if (layout.blocksY > 0)
        for (int c = 0; c < 3; ++c)
            for (int y = layout.blocksY * 8; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    work[static_cast<std::size_t>(c) * g.pixels + static_cast<std::size_t>(y) * stride + x] =
                        from[(static_cast<std::size_t>(y) * stride + x) * 3 + c];
    status = MP_ForEachBand(bandRows, [&](int by0, int by1, int) {
        for (int c = 0; c < 3; ++c) {
            const std::size_t offset = static_cast<std::size_t>(c) * g.pixels;
            const unsigned short* plane = work + offset;
            unsigned short* region = buffer + offset;
            if (layout.blocksY > 0)
                layout.visitBlockRows(by0, by1,
                                      [&](std::size_t pos, std::size_t index) { region[pos] = plane[index]; });
        }
    });
    if (status != MP_SUCCESS) return status;
    for (int c = 0; c < 3; ++c) {
        const std::size_t offset = static_cast<std::size_t>(c) * g.pixels;
        const unsigned short* plane = work + offset;
        unsigned short* region = buffer + offset;
        layout.visitBottom([&](std::size_t pos, std::size_t index) { region[pos] = plane[index]; });
    }
    return MP_SUCCESS;
}

// from holds the coded regions (picture itself or the caller's stored data).
int coefficientPlanesInverse(const unsigned short* from, unsigned short* picture, unsigned short* work,
                             const Geometry& g)
{
    const CoefficientLayout layout(g);
    const DctTables& t = tables();
    const std::size_t stride = static_cast<std::size_t>(g.width);
    for (int c = 0; c < 3; ++c) {
        const std::size_t offset = static_cast<std::size_t>(c) * g.pixels;
        const unsigned short* region = from + offset;
        unsigned short* plane = work + offset;
        layout.visitBottom([&](std::size_t pos, std::size_t index) { plane[index] = region[pos]; });
    }
    const int bandRows = std::max(layout.blocksY, 1);
    int status = MP_ForEachBand(bandRows, [&](int by0, int by1, int) {
        for (int c = 0; c < 3 && layout.blocksY > 0; ++c) {
            const std::size_t offset = static_cast<std::size_t>(c) * g.pixels;
            const unsigned short* region = from + offset;
            unsigned short* plane = work + offset;
            layout.visitBlockRows(by0, by1, [&](std::size_t pos, std::size_t index) { plane[index] = region[pos]; });
            for (int by = by0; by < by1; ++by)
                for (int bx = 0; bx < layout.blocksX; ++bx) {
                    unsigned short* corner =
                        plane + static_cast<std::size_t>(by) * 8 * stride + static_cast<std::size_t>(bx) * 8;
                    inverseBlock(t, corner, corner, stride);
                }
        }
    });
    if (status != MP_SUCCESS) return status;
    // Every coded sample is in work now: picture (which may be from) can be written.
    return MP_ForEachBand(g.height, [&](int y0, int y1, int) {
        for (int c = 0; c < 3; ++c) {
            const unsigned short* plane = work + static_cast<std::size_t>(c) * g.pixels;
            for (int y = y0; y < y1; ++y) {
                const unsigned short* in = plane + static_cast<std::size_t>(y) * stride;
                unsigned short* out = picture + static_cast<std::size_t>(y) * stride * 3 + c;
                for (int x = 0; x < g.width; ++x) out[static_cast<std::size_t>(x) * 3] = in[x];
            }
        }
    });
}

int checkArguments(const void* buffer, int width, int height, Geometry& g)
{
    const std::int64_t bytes = MP_PrecodedBufferBytes(width, height);
    if (bytes < 0) return MP_NORESOLUTION;
    if (!buffer) return MP_ZEROPOINTER;
    g.width = width;
    g.height = height;
    g.pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    g.bytes = static_cast<std::size_t>(bytes);
    return MP_SUCCESS;
}

// Steps 1, 4 and 8 need the working buffer.
std::size_t workBytes(const Geometry& g, int flags)
{
    constexpr int kNeedWork = MP_PRECODE_BYTEPLANES | MP_PRECODE_BLOCKTRANSFORM | MP_PRECODE_COEFFICIENTPLANES;
    return (flags & kNeedWork) ? g.bytes : 0;
}

// Forward coding of source into buffer (the same buffer for the in-place form). The working buffer
// is had before buffer is written, so a failure leaves buffer as it was.
int encode(const unsigned short* source, unsigned short* buffer, int width, int height, int flags)
{
    Geometry g{};
    if (const int status = checkArguments(buffer, width, height, g); status != MP_SUCCESS) return status;
    WorkBuffer work(workBytes(g, flags));
    if (workBytes(g, flags) > 0 && !work.get()) return MP_OUTOFMEMORY;
    // The coefficient planes alone read the source straight away: no copy of it first.
    if (flags == MP_PRECODE_COEFFICIENTPLANES) return coefficientPlanesForward(source, buffer, work.get(), g);
    if (source != buffer) std::memcpy(buffer, source, g.bytes);
    if (flags & MP_PRECODE_ROWDELTA) rowDeltaForward(buffer, g);
    if (flags & MP_PRECODE_BYTEPLANES) bytePlanesForward(buffer, work.get(), g);
    if (flags & MP_PRECODE_BLOCKTRANSFORM) blockTransformForward(buffer, work.get(), g);
    if (flags & MP_PRECODE_COEFFICIENTPLANES) return coefficientPlanesForward(buffer, buffer, work.get(), g);
    return MP_SUCCESS;
}

// The inverse of data into picture; length is checked only when data is not picture itself.
int decode(const void* data, std::size_t length, unsigned short* picture, int width, int height, int flags)
{
    Geometry g{};
    if (const int status = checkArguments(picture, width, height, g); status != MP_SUCCESS) return status;
    if (!data) return MP_ZEROPOINTER;
    if (data != picture && length != g.bytes) return MP_NORESOLUTION;
    WorkBuffer work(workBytes(g, flags));
    if (workBytes(g, flags) > 0 && !work.get()) return MP_OUTOFMEMORY;
    if (flags == MP_PRECODE_COEFFICIENTPLANES)
        return coefficientPlanesInverse(static_cast<const unsigned short*>(data), picture, work.get(), g);
    if (data != picture) std::memcpy(picture, data, g.bytes);
    if (flags & MP_PRECODE_COEFFICIENTPLANES) {
        if (const int status = coefficientPlanesInverse(picture, picture, work.get(), g); status != MP_SUCCESS)
            return status;
    }
    if (flags & MP_PRECODE_BLOCKTRANSFORM) blockTransformInverse(picture, work.get(), g);
    if (flags & MP_PRECODE_BYTEPLANES) bytePlanesInverse(picture, work.get(), g);
    if (flags & MP_PRECODE_ROWDELTA) rowDeltaInverse(picture, g);
    return MP_SUCCESS;
}

}  // namespace

std::int64_t MP_PrecodedBufferBytes(int width, int height)
{
    if (width <= 0 || height <= 0) return -1;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    constexpr std::uint64_t limit =
        std::min<std::uint64_t>(std::numeric_limits<std::size_t>::max(), std::numeric_limits<std::int64_t>::max()) / 6;
    if (pixels > limit) return -1;
    return static_cast<std::int64_t>(pixels * 6);
}

int MP_UI_ConvertToCompress(unsigned short* buffer, int width, int height, int flags)
{
    return encode(buffer, buffer, width, height, flags);
}

int MP_UI_ConvertFromCompress(unsigned short* buffer, int width, int height, int flags)
{
    return decode(buffer, 0, buffer, width, height, flags);
}

int MP_UI_ConvertToCompressCopy(const unsigned short* picture, unsigned short* coded, int width, int height, int flags)
{
    Geometry g{};
    if (const int status = checkArguments(picture, width, height, g); status != MP_SUCCESS) return status;
    return encode(picture, coded, width, height, flags);
}

int MP_UI_DecodeStoredBuffer(const void* data, std::size_t length, unsigned short* picture, int width, int height,
                             int flags)
{
    return decode(data, length, picture, width, height, flags);
}

void Dct(const unsigned short* source, unsigned short* destination, int width, int height)
{
    eachBlock(source, destination, width, height, forwardBlock);
}

void IDct(const unsigned short* source, unsigned short* destination, int width, int height)
{
    eachBlock(source, destination, width, height, inverseBlock);
}

void MP_SetPrecodingAllocator(MP_PrecodingAllocFunc allocate, MP_PrecodingFreeFunc release)
{
    if (allocate && release) {
        g_allocate = allocate;
        g_release = release;
    } else {
        g_allocate = std::malloc;
        g_release = std::free;
    }
}
