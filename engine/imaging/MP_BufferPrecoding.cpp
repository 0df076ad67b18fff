#include "MP_BufferPrecoding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "MP_Settings.h"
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

// rows(first, end) over every row: in bands on the pool, or all on this thread when the pool drops
// a band (rows writes each byte from its input alone, so running rows again is harmless). Never
// leaves a row undone.
template <class Rows>
void everyRow(const Geometry& g, Rows rows)
{
    if (MP_ForEachBand(g.height, [&](int first, int end, int) { rows(first, end); }) != MP_SUCCESS) rows(0, g.height);
}

// The byte planes of the interleaved picture written straight into buffer (another memory), in
// row bands: the bytes bytePlanesForward makes, without its copy and working buffer.
void bytePlanesForwardInto(const unsigned short* picture, unsigned short* buffer, const Geometry& g)
{
    const auto* in = reinterpret_cast<const unsigned char*>(picture);
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    everyRow(g, [&](int first, int end) {
        unsigned char* planes[6];
        for (int p = 0; p < 6; ++p) planes[p] = out + static_cast<std::size_t>(p) * g.pixels;
        const std::size_t a = static_cast<std::size_t>(first) * g.width, b = static_cast<std::size_t>(end) * g.width;
        for (std::size_t i = a; i < b; ++i) {
            const unsigned char* pixel = in + i * 6;
            for (int p = 0; p < 6; ++p) planes[p][i] = pixel[kByteOfPlane[p]];
        }
    });
}

// The inverse: the byte planes of data (another memory) interleaved straight into picture.
void bytePlanesInverseInto(const unsigned short* data, unsigned short* picture, const Geometry& g)
{
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    auto* out = reinterpret_cast<unsigned char*>(picture);
    everyRow(g, [&](int first, int end) {
        const unsigned char* planes[6];
        for (int p = 0; p < 6; ++p) planes[p] = in + static_cast<std::size_t>(p) * g.pixels;
        const std::size_t a = static_cast<std::size_t>(first) * g.width, b = static_cast<std::size_t>(end) * g.width;
        for (std::size_t i = a; i < b; ++i) {
            unsigned char* pixel = out + i * 6;
            for (int p = 0; p < 6; ++p) pixel[kByteOfPlane[p]] = planes[p][i];
        }
    });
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
    // Region position of the first sample right of the blocks in row y (y below blocksY * 8).
    std::size_t rightOf(int y) const
    {
        return 64 * blocks + static_cast<std::size_t>(y) * static_cast<std::size_t>(width - blocksX * 8);
    }
    // Region position of row y below the blocks.
    std::size_t below(int y) const
    {
        return rightOf(blocksY * 8) + static_cast<std::size_t>(y - blocksY * 8) * static_cast<std::size_t>(width);
    }
    // Visits the samples of block row by and of the border right of it: move(position in the
    // region, index in the block row's eight rows of stride width). Each group is visited along
    // its run of the block row, so the region is written (or read) in runs.
    template <class Move>
    void eachInBlockRow(int by, Move move) const
    {
        const std::size_t stride = static_cast<std::size_t>(width);
        const std::size_t first = static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksX);
        for (int k = 0; k < 64; ++k) {
            const std::size_t group = static_cast<std::size_t>(k) * blocks + first;
            const std::size_t at = static_cast<std::size_t>(kZigzag[k] / 8) * stride + kZigzag[k] % 8;
            for (int bx = 0; bx < blocksX; ++bx) move(group + bx, at + static_cast<std::size_t>(bx) * 8);
        }
        const int w8 = blocksX * 8;
        for (int y = 0; y < 8; ++y) {
            const std::size_t border = rightOf(by * 8 + y);
            for (int x = w8; x < width; ++x) move(border + (x - w8), static_cast<std::size_t>(y) * stride + x);
        }
    }
    // Visits the samples of the rows below the blocks: move(channel, position in its region, index
    // in the interleaved picture, index in its plane).
    template <class Move>
    void eachBelow(Move move) const
    {
        const std::size_t stride = static_cast<std::size_t>(width);
        for (int c = 0; c < 3; ++c)
            for (int y = blocksY * 8; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::size_t index = static_cast<std::size_t>(y) * stride + x;
                    move(c, below(y) + x, index * 3 + c, index);
                }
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

// Channel c of the eight rows of block row by of the interleaved picture, transformed block by
// block, into rows (stride width).
void splitAndTransform(const DctTables& t, const unsigned short* from, const Geometry& g, int c, int by,
                       unsigned short* rows)
{
    const std::size_t stride = static_cast<std::size_t>(g.width);
    for (int y = 0; y < 8; ++y) {
        const unsigned short* in = from + (static_cast<std::size_t>(by) * 8 + y) * stride * 3 + c;
        unsigned short* out = rows + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < g.width; ++x) out[x] = in[static_cast<std::size_t>(x) * 3];
    }
    for (int bx = 0; bx < g.width / 8; ++bx) forwardBlock(t, rows + bx * 8, rows + bx * 8, stride);
}

// Rows of a plane (stride width, inverse-transformed) into channel c of the interleaved picture.
void mergeRows(const unsigned short* rows, unsigned short* picture, const Geometry& g, int c, int y0, int y1)
{
    const std::size_t stride = static_cast<std::size_t>(g.width);
    for (int y = y0; y < y1; ++y) {
        const unsigned short* in = rows + static_cast<std::size_t>(y - y0) * stride;
        unsigned short* out = picture + static_cast<std::size_t>(y) * stride * 3 + c;
        for (int x = 0; x < g.width; ++x) out[static_cast<std::size_t>(x) * 3] = in[x];
    }
}

// Runs f(by, rows) for every block row on row bands, rows being eight rows of scratch of the band.
// The scratch of all bands is had before any band runs: MP_OUTOFMEMORY when it cannot be, and then
// nothing has been written.
template <class F>
int eachBlockRowWithScratch(const Geometry& g, F f)
{
    const int blockRows = g.height / 8;
    if (blockRows == 0) return MP_SUCCESS;
    const int bands = std::max(1, std::min(MP_UI_GetIdealThreadCount(), blockRows));
    const std::size_t bandSamples = static_cast<std::size_t>(g.width) * 8;
    WorkBuffer scratch(static_cast<std::size_t>(bands) * bandSamples * sizeof(unsigned short));
    if (!scratch.get()) return MP_OUTOFMEMORY;
    struct Job {
        F* f;
        unsigned short* scratch;
        std::size_t bandSamples;
    } job{&f, scratch.get(), bandSamples};
    TaskFuncParams p{};
    p.vparams = &job;
    return MP_RunBands(
        [](TaskFuncParams t) {
            const Job* j = static_cast<const Job*>(t.vparams);
            unsigned short* rows = j->scratch + static_cast<std::size_t>(t.task_index) * j->bandSamples;
            for (int by = t.y_start; by < t.y_end; ++by) (*j->f)(by, rows);
        },
        p, blockRows, bands);
}

// Forward coefficient planes of the interleaved picture from into buffer, on bands of whole block
// rows. When from is another buffer every band goes from it to buffer through eight rows of
// scratch; in place (from == buffer) every band first transforms into work, and only then, when
// nothing of from is read any more, are the groups written.
int coefficientPlanesForward(const unsigned short* from, unsigned short* buffer, unsigned short* work,
                             const Geometry& g)
{
    const CoefficientLayout layout(g);
    const DctTables& t = tables();
    const std::size_t stride = static_cast<std::size_t>(g.width);
    auto region = [&](int c) { return buffer + static_cast<std::size_t>(c) * g.pixels; };
    if (from != buffer) {
        const int status = eachBlockRowWithScratch(g, [&](int by, unsigned short* rows) {
            for (int c = 0; c < 3; ++c) {
                splitAndTransform(t, from, g, c, by, rows);
                unsigned short* r = region(c);
                layout.eachInBlockRow(by, [&](std::size_t pos, std::size_t index) { r[pos] = rows[index]; });
            }
        });
        if (status != MP_SUCCESS) return status;
        layout.eachBelow([&](int c, std::size_t pos, std::size_t at, std::size_t) { region(c)[pos] = from[at]; });
        return MP_SUCCESS;
    }
    auto plane = [&](int c) { return work + static_cast<std::size_t>(c) * g.pixels; };
    auto planeRows = [&](int c, int by) { return plane(c) + static_cast<std::size_t>(by) * 8 * stride; };
    int status = MP_ForEachBand(layout.blocksY, [&](int by0, int by1, int) {
        for (int by = by0; by < by1; ++by)
            for (int c = 0; c < 3; ++c) splitAndTransform(t, from, g, c, by, planeRows(c, by));
    });
    if (status != MP_SUCCESS) return status;
    layout.eachBelow([&](int c, std::size_t, std::size_t at, std::size_t index) { plane(c)[index] = from[at]; });
    status = MP_ForEachBand(layout.blocksY, [&](int by0, int by1, int) {
        for (int by = by0; by < by1; ++by)
            for (int c = 0; c < 3; ++c) {
                const unsigned short* rows = planeRows(c, by);
                unsigned short* r = region(c);
                layout.eachInBlockRow(by, [&](std::size_t pos, std::size_t index) { r[pos] = rows[index]; });
            }
    });
    if (status != MP_SUCCESS) return status;
    layout.eachBelow([&](int c, std::size_t pos, std::size_t, std::size_t index) { region(c)[pos] = plane(c)[index]; });
    return MP_SUCCESS;
}

// The inverse: the coded regions in from (picture itself or the caller's stored data) into the
// interleaved picture. From another buffer every band gathers, transforms and interleaves through
// scratch; in place every band first gathers and transforms into work, then the picture is
// written on bands of rows.
int coefficientPlanesInverse(const unsigned short* from, unsigned short* picture, unsigned short* work,
                             const Geometry& g)
{
    const CoefficientLayout layout(g);
    const DctTables& t = tables();
    const std::size_t stride = static_cast<std::size_t>(g.width);
    auto region = [&](int c) { return from + static_cast<std::size_t>(c) * g.pixels; };
    auto gatherAndTransform = [&](int c, int by, unsigned short* rows) {
        const unsigned short* r = region(c);
        layout.eachInBlockRow(by, [&](std::size_t pos, std::size_t index) { rows[index] = r[pos]; });
        for (int bx = 0; bx < layout.blocksX; ++bx) inverseBlock(t, rows + bx * 8, rows + bx * 8, stride);
    };
    if (from != picture) {
        const int status = eachBlockRowWithScratch(g, [&](int by, unsigned short* rows) {
            for (int c = 0; c < 3; ++c) {
                gatherAndTransform(c, by, rows);
                mergeRows(rows, picture, g, c, by * 8, by * 8 + 8);
            }
        });
        if (status != MP_SUCCESS) return status;
        layout.eachBelow([&](int c, std::size_t pos, std::size_t at, std::size_t) { picture[at] = region(c)[pos]; });
        return MP_SUCCESS;
    }
    auto plane = [&](int c) { return work + static_cast<std::size_t>(c) * g.pixels; };
    layout.eachBelow([&](int c, std::size_t pos, std::size_t, std::size_t index) { plane(c)[index] = region(c)[pos]; });
    const int status = MP_ForEachBand(layout.blocksY, [&](int by0, int by1, int) {
        for (int by = by0; by < by1; ++by)
            for (int c = 0; c < 3; ++c) gatherAndTransform(c, by, plane(c) + static_cast<std::size_t>(by) * 8 * stride);
    });
    if (status != MP_SUCCESS) return status;
    // Every coded sample is in work now: the picture, which held them, can be written.
    return MP_ForEachBand(g.height, [&](int y0, int y1, int) {
        for (int c = 0; c < 3; ++c) mergeRows(plane(c) + static_cast<std::size_t>(y0) * stride, picture, g, c, y0, y1);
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
    // The coefficient planes alone go from the source to the buffer without a copy or working buffer.
    if (flags == MP_PRECODE_COEFFICIENTPLANES && source != buffer)
        return coefficientPlanesForward(source, buffer, nullptr, g);
    // So do the byte planes alone (the save mode projects are written in).
    if (flags == MP_PRECODE_BYTEPLANES && source != buffer) {
        bytePlanesForwardInto(source, buffer, g);
        return MP_SUCCESS;
    }
    WorkBuffer work(workBytes(g, flags));
    if (workBytes(g, flags) > 0 && !work.get()) return MP_OUTOFMEMORY;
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
    // The stored data may lie at any address (a file's bytes after a header): it is read as 16-bit
    // samples only when it is aligned for them, and otherwise copied into the picture first.
    const bool aligned = reinterpret_cast<std::uintptr_t>(data) % alignof(unsigned short) == 0;
    if (flags == MP_PRECODE_COEFFICIENTPLANES && data != picture && aligned)
        return coefficientPlanesInverse(static_cast<const unsigned short*>(data), picture, nullptr, g);
    // The byte planes, with or without row deltas after them, go straight into the picture too.
    if ((flags & ~MP_PRECODE_ROWDELTA) == MP_PRECODE_BYTEPLANES && data != picture) {
        bytePlanesInverseInto(static_cast<const unsigned short*>(data), picture, g);
        if (flags & MP_PRECODE_ROWDELTA) rowDeltaInverse(picture, g);
        return MP_SUCCESS;
    }
    WorkBuffer work(workBytes(g, flags));
    if (workBytes(g, flags) > 0 && !work.get()) return MP_OUTOFMEMORY;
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
