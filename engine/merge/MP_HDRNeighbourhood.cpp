// Neighbourhood weight operators of the merge.
#include "MP_HDRNeighbourhood.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

#include "MP_Engine.h"
#include "MP_Maths.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// Readers add a signed difference of two 16-bit values (-65535..65535) to this entry. Offsetting
// the table pointer by the centre value once per pixel then spares the inner loop an absolute
// value.
constexpr int kDiff0 = 65536;          // entry of difference 0 in a difference table
constexpr int kLogTableSize = 524288;  // second table of HDRloglinear
// A log2 difference of 1 maps to this entry; the table is filled with r = i / kLogTableLast, so it
// holds the value for r = 1 exactly.
constexpr int kLogTableLast = kLogTableSize - 1;

struct LumRGBPixel {
    int Y;    // L16
    float V;  // (|G - Y| + |R - Y| + |B - Y|) >> 2
};
struct LogPixel {
    float lambda;  // gamma luminance
    float mu;      // its base-2 logarithm (minus infinity for black)
};
// S is 65535 for a grey pixel and falls to 0 for a colour with one channel at zero. Black has no
// ratio and is given 0 as well.
struct SatPixel {
    int M;  // brightest channel
    int S;  // trunc(min / max * 65535)
};
struct LegacyPixel {
    float lum;    // (lumr R + lumg G + lumb B) / 65535
    float value;  // the operator's value of this pixel as a neighbour
};

enum class Detail { Luminance, Colour };
// The kind selects the neighbour value that runLegacy stores per pixel. Gradient stores none: it
// needs the centre's channels too, so legacyWeight works it out from the source.
enum class Legacy { Distance, ColourMix, Gradient, Entropy };

// Pass variables of this file's passes (one driver runs at a time).
struct TaskParamsV {
    int width;
    int height;
    int R;     // radius rounded to the loop step
    int s;     // loop step
    // The walks use this radius, not R: being at least 1, it guarantees a neighbourhood, and the
    // value 1 selects the small-cross passes in runWeight.
    int Re;    // effective radius max(R, 1)
    float G;   // exposure gain
    float b;   // bilateral exponent
    float e;   // luminance exponent
    float p3;  // day-night target
    float lumr, lumg, lumb;
    MP_HDRLumWeights lum14;
    MP_HDRLumWeights lum16;
    const unsigned short* src;
    unsigned short* dst;
    const short* lx;  // kernel outline, half width at 500 + dy
    // planes and working blocks
    unsigned short* plane16;
    // A run sets the pointers its weight needs and leaves the others null from the value
    // initialisation in readParameters. The planes lie in the scratch buffer, while lumY and
    // logtable point to blocks owned by runWeight.
    LumRGBPixel* lumrgb;
    LogPixel* logplane;
    SatPixel* satplane;
    unsigned short* lumY;
    float* energy;
    float* sum4;
    float* logtable;
    Detail detail;
};


// Tasks see the pass variables as const, so one pass hands its results to the next through the
// planes and the shared tables, not through this record.
inline const TaskParamsV& vars(const TaskFuncParams& t) { return *static_cast<const TaskParamsV*>(t.vparams); }

inline float q16(int i) { return static_cast<float>(i) / 65535.0f; }

// trunc(x) limited to 0..65535 (not a number gives 0).
inline int toIndex16(float x)
{
    // The negated comparison is also true for a value that is not a number, which keeps it away
    // from the integer cast, where it would be undefined.
    if (!(x > 0.0f)) return 0;
    if (x >= 65535.0f) return 65535;
    return static_cast<int>(x);
}

// Index of a log2 difference in the 524,288-entry table. Differences of 1 or more (a luminance
// ratio of 2 or more) take the last entry rather than wrapping around.
inline int logIndex(float absDifference)
{
    // Written as "not below 1" so that infinity (black against a brighter pixel) and not-a-number
    // take the last entry before the cast. A difference of 0.5 gives 0.5 * 524287 = 262143.5,
    // entry 262143.
    if (!(absDifference < 1.0f)) return kLogTableLast;
    return std::min(kLogTableLast, static_cast<int>(absDifference * static_cast<float>(kLogTableLast)));
}

// Difference of two base-2 logarithms; two black pixels (both minus infinity) do not differ.
inline float logDifference(float muN, float muC)
{
    // Infinity minus infinity is not a number, and only such a value differs from itself. A build
    // option that lets the compiler assume finite arithmetic could remove this test.
    const float d = muN - muC;
    return d != d ? 0.0f : d;
}

// Peaks at 1 where the luminance t equals the target and falls linearly on both sides: a target of
// 0.5 and t = 0.9 give 0.6.
inline float dayNight(float p3, float t) { return 1.0f - MP_fabs(p3 - t); }

// Limits w to at most 1 (keeping a weight that is not a number) for the root operators.
inline float atMostOne(float w) { return w > 1.0f ? 1.0f : w; }

// Both factors are widened before the multiplication, so the offset of a large picture does not
// overflow int.
inline std::size_t rowOffset(int y, int width) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }

// The full neighbourhood walk around (x, y): f(neighbour index, spatial weight row, dx).
// The spatial weight row points at localexp's entry (0, dy); it is only read by operators that
// filled localexp.
template <class F>
inline void walk(const TaskParamsV& v, int x, int y, F&& f)
{
    // The limits cut the neighbourhood at the picture border instead of clamping coordinates, so a
    // border pixel has fewer neighbours and callers must divide by what was actually visited. With
    // a step above 1 the cut also shifts the sampling grid: radius 4, step 2 and y = 1 visit dy =
    // -1, 1, 3, which leaves out the centre row.
    const int Re = v.Re;
    const int s = v.s;
    const int dy0 = std::max(-Re, -y);
    const int dy1 = std::min(Re, v.height - 1 - y);
    for (int dy = dy0; dy <= dy1; dy += s) {
        // The outline gives the half width of this row; limiting it to Re keeps dx within the
        // square for which the spatial weights were requested.
        const int D = std::min(static_cast<int>(v.lx[MP_MAX_KERNEL_HEIGHT + dy]), Re);
        const int dx0 = std::max(-D, -x);
        const int dx1 = std::min(D, v.width - 1 - x);
        // The position of column x in the neighbour row. dx may be negative, but dx0 >= -x keeps
        // the sum inside the row, and U is likewise read on both sides of its centre column.
        const std::size_t row = rowOffset(y + dy, v.width) + static_cast<std::size_t>(x);
        const float* U = localexp + (dy + MP_MAX_KERNEL_HEIGHT) * MP_LOCALEXP_SIDE + MP_MAX_KERNEL_HEIGHT;
        for (int dx = dx0; dx <= dx1; dx += s) f(row + static_cast<std::ptrdiff_t>(dx), U, dx);
    }
}

// The small cross of (x, y): centre, up, left, right, down, clamped at the border.
struct Cross {
    // The four neighbours need not be distinct from the centre: at a border the clamped one is the
    // centre itself, so pixel (0, 0) is its own upper and left neighbour. The cross passes
    // therefore take exactly four terms everywhere, unlike walk.
    std::size_t c, n[4];
};
inline Cross cross(int x, int y, int width, int height)
{
    const std::size_t up = rowOffset(y > 0 ? y - 1 : 0, width);
    const std::size_t row = rowOffset(y, width);
    const std::size_t down = rowOffset(y < height - 1 ? y + 1 : height - 1, width);
    const std::size_t xl = static_cast<std::size_t>(x > 0 ? x - 1 : 0);
    const std::size_t xr = static_cast<std::size_t>(x < width - 1 ? x + 1 : width - 1);
    const std::size_t xc = static_cast<std::size_t>(x);
    return Cross{row + xc, {up + xc, row + xl, row + xr, down + xc}};
}

// ---------------------------------------------------------------------------------------------
// Driver frame

int checkArguments(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* params)
{
    // The pointers are tested before the size, so a null buffer with a bad size reports
    // MP_ZEROPOINTER. Both drivers call this before they touch a table or the scratch buffer.
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (MP_HDRPixelCount(width, height) < 0) return MP_NORESOLUTION;
    return MP_SUCCESS;
}

TaskParamsV readParameters(int width, int height, const unsigned short* src, unsigned short* dst, const MP_Params* params,
                    float bSpan = 1.99f)
{
    // Value initialisation leaves the planes, working blocks and detail mode empty; runWeight
    // fills in what its weight needs.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.src = src;
    v.dst = dst;
    const MP_HDRKernelGeometry g = MP_HDRCalcKernelGeometry(params);
    v.R = g.radius;
    v.s = g.loopstep;
    v.Re = g.effective;
    v.G = MP_HDRExposureGain(params);
    v.b = MP_HDRBilateralExponent(params, bSpan);
    v.e = params->p[5][0];
    v.p3 = params->p[3][0];
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    // Two luminance scalings exist side by side and are not interchangeable: the linear,
    // log-linear and detail weights read lum14, the others of runWeight read lum16. Changing one
    // moves the table index of its users and thereby their output.
    v.lum14 = MP_HDRMakeLumWeights(params, 16383);
    v.lum16 = MP_HDRMakeLumWeights(params, 16384);
    v.lx = params->lx;
    return v;
}

// Scratch buffer of pixels x bytesPerPixel bytes, or null when it cannot be had (or the size is
// not representable).
void* scratch(int width, int height, std::uint64_t bytesPerPixel)
{
    const std::int64_t pixels = MP_HDRPixelCount(width, height);
    if (pixels < 0) return nullptr;
    // Dividing the limit instead of multiplying the size keeps the test itself from overflowing.
    // The second test matters where size_t is narrower than 64 bits.
    if (static_cast<std::uint64_t>(pixels) > std::numeric_limits<std::uint64_t>::max() / 2 / bytesPerPixel)
        return nullptr;
    if (static_cast<std::uint64_t>(pixels) * bytesPerPixel > std::numeric_limits<std::size_t>::max()) return nullptr;
    return MP_UpdateBuffer(static_cast<std::uint64_t>(pixels) * bytesPerPixel);
}

template <class T>
T* allocate(std::size_t count)
{
    // Returns null instead of throwing, which the drivers turn into MP_OUTOFMEMORY. The elements
    // are uninitialised, so a pass has to write them before another reads them.
    return new (std::nothrow) T[count];
}

// ---------------------------------------------------------------------------------------------
// "lineare Luminanz"

void MP_TaskPre2_calcPixelHDRlinear(TaskFuncParams t)
{
    // Stores the plain luminance; the gamma is applied on reading through MP_itemp2_table. This
    // pass thus needs no table and may run before MP_TaskPre1_calcPixelHDRlinear.
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + rowOffset(y, v.width) * 3;
        unsigned short* P = v.plane16 + rowOffset(y, v.width);
        for (std::size_t x = 0; x < w; ++x, s += 3)
            P[x] = static_cast<unsigned short>(MP_HDRLuminance(v.lum14, s[0], s[1], s[2]));
    }
}

void MP_TaskPre1_calcPixelHDRlinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int k = t.y_start; k < t.y_end; ++k) {
        const float q = q16(k);
        // Three tables over the 16-bit range: the gamma value of a luminance, the power of a
        // difference between two such values, and the target factor times the gain. The last is
        // read by the small-cross pass; the full pass works the factor out itself.
        MP_HDRSetDifferenceEntry(MP_itemp_table, k, toIndex16(MP_pow(q, v.b) * 65535.0f));
        const int g = toIndex16(MP_pow(q, v.e) * 65535.0f);
        MP_itemp2_table[k] = g;
        MP_temp2_table[k] = dayNight(v.p3, static_cast<float>(g) / 65535.0f) * v.G;
    }
}

void MP_Task_calcPixelHDRlinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.plane16;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            // The centre's gamma value shifts the table pointer, so diff[g] is the entry for g -
            // tc. The sum is 64-bit because thousands of entries of up to 65535 exceed 32 bits; a
            // radius of 200 with a full outline already has about 160,000 neighbours.
            const int tc = MP_itemp2_table[P[rowOffset(y, v.width) + static_cast<std::size_t>(x)]];
            const int* diff = MP_itemp_table + kDiff0 - tc;
            std::int64_t S = 0;
            int N = 0;
            walk(v, x, y, [&](std::size_t n, const float*, int) {
                S += diff[MP_itemp2_table[P[n]]];
                ++N;
            });
            // Mean difference value times target factor and gain. If the entries average 0.2 *
            // 65535, the centre sits on the target and the gain is 1, w is 0.2.
            const float w = dayNight(v.p3, static_cast<float>(tc) / 65535.0f) * (static_cast<float>(S) / 65535.0f) /
                            static_cast<float>(N) * v.G;
            d[x] = MP_HDREncodeWeight(w);
        }
    }
}

void MP_Task_calcPixelHDRlinear_size1(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.plane16;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const Cross c = cross(x, y, v.width, v.height);
            // The centre is no term of its own here, and no count is needed because the cross has
            // four terms at every position. MP_temp2_table already joins the target factor and the
            // gain.
            const int* diff = MP_itemp_table + kDiff0 - MP_itemp2_table[P[c.c]];
            std::int64_t S4 = 0;
            for (std::size_t n : c.n) S4 += diff[MP_itemp2_table[P[n]]];
            d[x] = MP_HDREncodeWeight(static_cast<float>(S4) / 16383.0f * MP_temp2_table[P[c.c]]);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// "Luminanz RGB"

void MP_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + rowOffset(y, v.width) * 3;
        LumRGBPixel* p = v.lumrgb + rowOffset(y, v.width);
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            // The deviation is divided by 4 so that it can serve as a 16-bit table index after
            // scaling; the factor 4 in MP_temp_table brings it back. It is kept as a float because
            // each reader multiplies it by a float.
            const int Y = MP_HDRLuminance(v.lum16, s[0], s[1], s[2]);
            const int dev = std::abs(s[1] - Y) + std::abs(s[0] - Y) + std::abs(s[2] - Y);
            p[x] = LumRGBPixel{Y, static_cast<float>(dev >> 2)};
        }
    }
}

void MP_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int k = t.y_start; k < t.y_end; ++k) {
        const float q = q16(k);
        // MP_temp_table undoes the division by 4 and applies the exponent. MP_temp4_table is the
        // range weight, which falls from 1000 at equal luminance to about 1 at full difference;
        // the 0.001 keeps it finite.
        MP_temp_table[k] = MP_pow(4.0f * static_cast<float>(k) / 65535.0f, v.b);
        MP_HDRSetDifferenceEntry(MP_temp4_table, k, 1.0f / (q + 0.001f));
        MP_temp5_table[k] = dayNight(v.p3, q) * v.G;
    }
}

void MP_Task_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const LumRGBPixel* pl = v.lumrgb;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + rowOffset(y, v.width) * 3;
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x, s += 3) {
            // The centre's luminance comes from the source in floating point, whereas the
            // neighbours use the integer Y of the plane. H is the matching table index, so
            // range[-Y] reads the weight of H - Y.
            const float F = (static_cast<float>(s[0]) * v.lumr + static_cast<float>(s[1]) * v.lumg +
                             static_cast<float>(s[2]) * v.lumb) /
                            65535.0f;
            const int H = toIndex16(F * 65535.0f);
            const float I = 1.0f / (F + 0.001f);
            const float* range = MP_temp4_table + kDiff0 + H;
            float num = 0.0f, den = 0.0f;
            walk(v, x, y, [&](std::size_t n, const float* U, int dx) {
                const float rho = range[-pl[n].Y];
                const int X = toIndex16(I * pl[n].V);
                const float u = U[dx] * rho;
                num += u * MP_temp_table[X];
                den += u;
            });
            d[x] = MP_HDREncodeWeight(dayNight(v.p3, F) * num / den * v.G);
        }
    }
}

void MP_Task_calcPixelHDRlumrgb_size1(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const LumRGBPixel* pl = v.lumrgb;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const Cross c = cross(x, y, v.width, v.height);
            const int Yc = pl[c.c].Y;
            // The range-weight table doubles as a reciprocal: its entry for the difference Yc is 1
            // / (Yc / 65535 + 0.001), the same normalisation that the full pass computes directly.
            const float I = MP_temp4_table[kDiff0 + Yc];
            float sumRho = 0.0f, num = 0.0f;
            for (std::size_t n : c.n) {
                const float rho = MP_temp4_table[Yc + kDiff0 - pl[n].Y];
                const int X = toIndex16(I * pl[n].V);
                sumRho += rho;
                num += rho * MP_temp_table[X];
            }
            // Spatial weights are left out because the four neighbours share the same distance, so
            // the factor would cancel between num and sumRho.
            d[x] = MP_HDREncodeWeight(MP_temp5_table[Yc] / sumRho * num);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Log-linear

void MP_TaskPre1_calcPixelHDRloglinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int i = t.y_start; i < t.y_end; ++i) {
        // Gamma luminance and its logarithm per 16-bit luminance. Zero is given minus infinity
        // explicitly, so that logDifference and logIndex can recognise black instead of relying on
        // what MP_log2 does with 0.
        const float l = MP_pow(q16(i), v.e);
        MP_temp2_table[i] = l;
        MP_temp3_table[i] = l > 0.0f ? MP_log2(l) : -std::numeric_limits<float>::infinity();
    }
}

void MP_TaskPre3_calcPixelHDRloglinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    // Tabulates |log2 difference|^(2b) over 0..1. Where b is within 0.001 of 1 the plain square is
    // used, which saves half a million power calls: a difference of 0.5 then reads about 0.25.
    const bool square = MP_fabs(1.0f - v.b) <= 0.001f;
    for (int i = t.y_start; i < t.y_end; ++i) {
        const float r = static_cast<float>(i) / static_cast<float>(kLogTableLast);
        const float r2 = r * r;
        v.logtable[i] = square ? r2 : MP_pow(r2, v.b);
    }
}

void MP_TaskPre2_calcPixelHDRloglinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + rowOffset(y, v.width) * 3;
        LogPixel* p = v.logplane + rowOffset(y, v.width);
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            // Both table reads need MP_TaskPre1_calcPixelHDRloglinear to have finished, which is
            // why kLogLinear lists the row pass last.
            const int L = MP_HDRLuminance(v.lum14, s[0], s[1], s[2]);
            p[x] = LogPixel{MP_temp2_table[L], MP_temp3_table[L]};
        }
    }
}

void MP_Task_calcPixelHDRloglinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const LogPixel* pl = v.logplane;
    const float* T = v.logtable;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const LogPixel c = pl[rowOffset(y, v.width) + static_cast<std::size_t>(x)];
            float num = 0.0f, den = 0.0f;
            walk(v, x, y, [&](std::size_t n, const float* U, int dx) {
                const LogPixel p = pl[n];
                // Two different distances are at work: the range weight uses the difference of the
                // gamma luminances, the value uses the difference of their logarithms. The centre
                // adds 1000 times its spatial weight to den.
                const float rho = U[dx] / (MP_fabs(c.lambda - p.lambda) + 0.001f);
                num += rho * T[logIndex(MP_fabs(logDifference(p.mu, c.mu)))];
                den += rho;
            });
            // Negative results are cut before the roots and large ones limited to 1. The fourth
            // root lifts small weights strongly: 0.0016 becomes 0.2.
            float w = dayNight(v.p3, c.lambda) * num / den * v.G * 150.0f;
            if (w < 0.0f) w = 0.0f;
            w = atMostOne(w);
            d[x] = MP_HDREncodeWeight(MP_sqrt(MP_sqrt(w)));
        }
    }
}

void MP_Task_calcPixelHDRloglinear_size1(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const LogPixel* pl = v.logplane;
    const float* T = v.logtable;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const Cross c = cross(x, y, v.width, v.height);
            const LogPixel pc = pl[c.c];
            float sumAlpha = 0.0f, num = 0.0f;
            for (std::size_t n : c.n) {
                // Here the range weight follows the log difference as well. A black pixel beside a
                // brighter one gives an infinite delta and alpha = 0, so that neighbour has no
                // say. If this holds for all four, sumAlpha is 0 and the quotient is not a number,
                // which atMostOne passes on.
                const float delta = MP_fabs(logDifference(pl[n].mu, pc.mu));
                const float alpha = 1.0f / (delta + 0.001f);
                sumAlpha += alpha;
                num += alpha * T[logIndex(delta)];
            }
            // The target factor is one-sided in this pass: with a target of 0.5, a luminance of
            // 0.2 gives 0.7, but 0.9 keeps the full 1. The full pass uses the symmetric dayNight.
            const float Dn = v.p3 >= pc.lambda ? 1.0f - (v.p3 - pc.lambda) : 1.0f;
            const float w = atMostOne(150.0f * v.G * Dn * num / sumAlpha);
            d[x] = MP_HDREncodeWeight(MP_sqrt(MP_sqrt(w)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Quadric-linear

void MP_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    // The difference value is folded into the numerator table together with the range weight,
    // q^(4b) / (q + 0.001), so each neighbour costs two lookups and no power. MP_itemp_table is
    // filled here for gammaPlane.
    const float b4 = 4.0f * v.b;
    for (int k = t.y_start; k < t.y_end; ++k) {
        const float q = q16(k);
        const float f = 1.0f / (q + 0.001f);
        MP_HDRSetDifferenceEntry(MP_temp4_table, k, f);
        MP_HDRSetDifferenceEntry(MP_temp_table, k, MP_pow(q, b4) * f);
        MP_temp5_table[k] = dayNight(v.p3, q) * v.G * 150.0f;
        MP_itemp_table[k] = toIndex16(MP_pow(q, v.e) * 65535.0f);
    }
}

// Gamma luminance plane P = MP_itemp_table[L16] (quadric-linear and "Luminanz Entropie").
void gammaPlane(TaskFuncParams t)
{
    // The plane holds gamma values, not luminances, so its users index their difference tables
    // with it directly. Whichever weight uses it must have filled MP_itemp_table in an earlier
    // pass; kQuadric and kLumEntropy therefore run their table pass first.
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + rowOffset(y, v.width) * 3;
        unsigned short* P = v.plane16 + rowOffset(y, v.width);
        for (std::size_t x = 0; x < w; ++x, s += 3)
            P[x] = static_cast<unsigned short>(MP_itemp_table[MP_HDRLuminance(v.lum16, s[0], s[1], s[2])]);
    }
}

void MP_TaskPre2_calcPixelHDRquadriclinear(TaskFuncParams t) { gammaPlane(t); }

void MP_Task_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.plane16;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const int Pc = P[rowOffset(y, v.width) + static_cast<std::size_t>(x)];
            // Both pointers sit at the centre's gamma value, so a negative neighbour value selects
            // the entry of the difference Pc - Pn in each table.
            const float* range = MP_temp4_table + kDiff0 + Pc;
            const float* value = MP_temp_table + kDiff0 + Pc;
            float num = 0.0f, den = 0.0f;
            walk(v, x, y, [&](std::size_t n, const float* U, int dx) {
                const int Pn = P[n];
                den += U[dx] * range[-Pn];
                num += U[dx] * value[-Pn];
            });
            const float w = atMostOne(MP_temp5_table[Pc] / den * num);
            // Three square roots make an eighth root: w = 0.00390625 becomes 0.5. The limit to 1
            // comes first, so nothing above full weight reaches the encoder.
            d[x] = MP_HDREncodeWeight(MP_sqrt(MP_sqrt(MP_sqrt(w))));
        }
    }
}

void MP_Task_calcPixelHDRquadriclinear_size1(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.plane16;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const Cross c = cross(x, y, v.width, v.height);
            const int Pc = P[c.c];
            float num = 0.0f, den = 0.0f;
            for (std::size_t n : c.n) {
                // One index serves both tables, whose entries belong to the same difference. The
                // common spatial weight of the cross would cancel in num / den and is not read.
                const int i = kDiff0 + Pc - P[n];
                den += MP_temp4_table[i];
                num += MP_temp_table[i];
            }
            const float w = atMostOne(MP_temp5_table[Pc] / den * num);
            d[x] = MP_HDREncodeWeight(MP_sqrt(MP_sqrt(MP_sqrt(w))));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Saturation and lightness

void MP_TaskPre2_calcPixelHDRsatlig(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* s = v.src + rowOffset(y, v.width) * 3;
        SatPixel* p = v.satplane + rowOffset(y, v.width);
        unsigned short* Y = v.lumY + rowOffset(y, v.width);
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            const int M = std::max(s[0], std::max(s[1], s[2]));
            const int m = std::min(s[0], std::min(s[1], s[2]));
            // The test on M keeps black from dividing 0 by 0. For (60000, 30000, 15000) M is 60000
            // and S is trunc(0.25 * 65535) = 16383.
            const int S = M > 0 ? static_cast<int>(static_cast<float>(m) / static_cast<float>(M) * 65535.0f) : 0;
            p[x] = SatPixel{M, S};
            Y[x] = static_cast<unsigned short>(MP_HDRLuminance(v.lum16, s[0], s[1], s[2]));
        }
    }
}

void MP_TaskPre1_calcPixelHDRsatlig(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int k = t.y_start; k < t.y_end; ++k) {
        const float q = q16(k);
        // One power table serves the saturation and the brightness differences, both being 16-bit
        // quantities. The target factor carries a gain of 10, which the square root in the weight
        // passes later compresses.
        MP_HDRSetDifferenceEntry(MP_temp_table, k, MP_pow(q, v.b));
        MP_HDRSetDifferenceEntry(MP_temp4_table, k, 1.0f / (q + 0.001f));
        MP_temp5_table[k] = dayNight(v.p3, q) * v.G * 10.0f;
    }
}

inline float satligValue(const SatPixel& n, const SatPixel& c)
{
    // The sum of both powers ranges from 0 for identical pixels up to 2 for a nonnegative
    // exponent; the limit to 1 is applied to the finished weight, not here.
    return MP_temp_table[kDiff0 + n.S - c.S] + MP_temp_table[kDiff0 + n.M - c.M];
}

void MP_Task_calcPixelHDRsatlig(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const SatPixel* pl = v.satplane;
    const unsigned short* Y = v.lumY;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const std::size_t ic = rowOffset(y, v.width) + static_cast<std::size_t>(x);
            const SatPixel c = pl[ic];
            const int Yc = Y[ic];
            // The range weight comes from the luminance plane, while the value compares saturation
            // and brightness from the other plane. Both planes are written in one pass and share
            // the pixel index.
            const float* range = MP_temp4_table + kDiff0 + Yc;
            float num = 0.0f, den = 0.0f;
            walk(v, x, y, [&](std::size_t n, const float* U, int dx) {
                const float rho = U[dx] * range[-static_cast<int>(Y[n])];
                num += rho * satligValue(pl[n], c);
                den += rho;
            });
            const float w = atMostOne(MP_temp5_table[Yc] / den * num);
            d[x] = MP_HDREncodeWeight(MP_sqrt(w));
        }
    }
}

void MP_Task_calcPixelHDRsatlig_size1(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const SatPixel* pl = v.satplane;
    const unsigned short* Y = v.lumY;
    // Read once for the whole band: all neighbours lie at distance 1. The spatial weights must
    // already be filled, which kSatLig arranges before its table pass.
    const float U0 = MP_HDRLocalExp(0, 0);
    const float U1 = MP_HDRLocalExp(1, 0);
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const Cross c = cross(x, y, v.width, v.height);
            const SatPixel pc = pl[c.c];
            const int Yc = Y[c.c];
            float num = 0.0f, sumRho = 0.0f;
            for (std::size_t n : c.n) {
                const float rho = MP_temp4_table[kDiff0 + Yc - Y[n]];
                num += rho * satligValue(pl[n], pc);
                sumRho += rho;
            }
            // The centre belongs to the mean here. With a positive exponent its own value is 0, so
            // it adds nothing to num, but den receives U0 * 1000, as MP_temp4_table is 1 / 0.001
            // at difference 0. Without that term flat surroundings would weigh more than in the
            // full walk.
            num *= U1;
            const float den = U1 * sumRho + U0 * MP_temp4_table[kDiff0];
            const float w = atMostOne(MP_temp5_table[Yc] / den * num);
            d[x] = MP_HDREncodeWeight(MP_sqrt(w));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// "Luminanz Entropie"

void MP_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int k = t.y_start; k < t.y_end; ++k) {
        const float q = q16(k);
        // The 0.001 inside the logarithm keeps black finite, and at q = 1 the argument is 1, so
        // the entropy term vanishes at both ends; at q = 0.5 it is about 0.5. MP_temp3_table
        // covers bases 0..2, because entropy term and difference power are added before the
        // exponent is applied.
        MP_HDRSetDifferenceEntry(MP_temp_table, k, MP_pow(q, 0.1f));
        MP_temp2_table[k] = -q * MP_log2(0.999f * q + 0.001f);
        MP_temp3_table[k] = MP_pow(2.0f * static_cast<float>(k) / 65535.0f, v.b);
        MP_HDRSetDifferenceEntry(MP_temp4_table, k, 1.0f / (q + 0.001f));
        MP_temp5_table[k] = dayNight(v.p3, q) * v.G;
        MP_itemp_table[k] = toIndex16(MP_pow(q, v.e) * 65535.0f);
    }
}

void MP_TaskPre2_calcPixelHDRlumentropy(TaskFuncParams t) { gammaPlane(t); }

// Value of a neighbour: (entropy term + |difference|^0.1)^b, quantised to steps of 1 / 32767.5
// and capped at 2.
inline float lumentropyValue(int Pn, int differenceEntry)
{
    // The index scale matches the table: entry k stands for 2k / 65535. A neighbour at half
    // brightness equal to the centre has Q of about 0.5 and reads an entry near 16360. The
    // branches keep rounding and outliers inside the table.
    const float Q = MP_temp2_table[Pn] + MP_temp_table[differenceEntry];
    int index;
    if (Q < 0.0f)
        index = 0;
    else if (Q > 2.0f)
        index = 65535;
    else
        index = std::min(65535, static_cast<int>(Q * 32767.5f));
    return MP_temp3_table[index];
}

void MP_Task_calcPixelHDRlumentropy(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.plane16;
    // The target is truncated to a 16-bit step once per band, so the factor below is formed in
    // table units rather than by dayNight.
    const float target = static_cast<float>(static_cast<int>(65535.0f * v.p3));
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const int Pc = P[rowOffset(y, v.width) + static_cast<std::size_t>(x)];
            float num = 0.0f, den = 0.0f;
            walk(v, x, y, [&](std::size_t n, const float* U, int dx) {
                const int Pn = P[n];
                // The same entry number selects the range weight and the difference power, so a
                // neighbour's closeness and its value refer to one and the same difference.
                const int i = kDiff0 + Pc - Pn;
                const float rho = U[dx] * MP_temp4_table[i];
                num += rho * lumentropyValue(Pn, i);
                den += rho;
            });
            const float w = (1.0f - MP_fabs(target - static_cast<float>(Pc)) / 65535.0f) * num / den * v.G;
            d[x] = MP_HDREncodeWeight(w);
        }
    }
}

void MP_Task_calcPixelHDRlumentropy_size1(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const unsigned short* P = v.plane16;
    const float U0 = MP_HDRLocalExp(0, 0);
    const float U1 = MP_HDRLocalExp(1, 0);
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const Cross c = cross(x, y, v.width, v.height);
            const int Pc = P[c.c];
            // Unlike in the saturation cross, the centre has a value of its own: its difference is
            // 0, but the entropy term of its brightness remains. It therefore enters num as well
            // as den, with the large range weight 1000.
            const float rhoC = U0 * MP_temp4_table[kDiff0];
            float num = rhoC * lumentropyValue(Pc, kDiff0);
            float den = rhoC;
            for (std::size_t n : c.n) {
                const int Pn = P[n];
                const int i = kDiff0 + Pc - Pn;
                const float rho = U1 * MP_temp4_table[i];
                num += rho * lumentropyValue(Pn, i);
                den += rho;
            }
            d[x] = MP_HDREncodeWeight(MP_temp5_table[Pc] / den * num);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// "Luminanz-Schärfe" and "Farb-Schärfe"

void MP_TaskPre1_calcPixelHDRdetail(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    // The two detail modes use different gammas and different tables: luminance reads floats from
    // MP_temp_table, colour reads integers from MP_itemp_table. Only the table of the current mode
    // is written, so detailEnergy must branch on the same mode.
    const float gammaLum = MP_sqrt(v.e);
    const float gammaRGB = MP_pow(v.e, 1.5f);
    for (int i = t.y_start; i < t.y_end; ++i) {
        const float q = q16(i);
        MP_temp5_table[i] = dayNight(v.p3, q) * 0.2f * v.G;
        if (v.detail == Detail::Luminance)
            MP_temp_table[i] = MP_pow(q, gammaLum) * 65535.0f;
        else
            MP_itemp_table[i] = toIndex16(MP_pow(q, gammaRGB) * 65535.0f);
    }
}

// Energy of one pixel from its four clamped neighbours.
inline float detailEnergy(const TaskParamsV& v, const Cross& c)
{
    const unsigned short* s = v.src;
    float E = 0.0f;
    // Luminance mode sums four squared differences; colour mode sums, per neighbour, the largest
    // absolute channel difference without squaring. The energies are thus on different scales,
    // although detailWeight treats both alike. A clamped neighbour at the border equals the centre
    // and adds 0.
    if (v.detail == Detail::Luminance) {
        const unsigned short* pc = s + c.c * 3;
        const float Ac = MP_temp_table[MP_HDRLuminance(v.lum14, pc[0], pc[1], pc[2])];
        for (std::size_t n : c.n) {
            const unsigned short* pn = s + n * 3;
            const float diff = MP_temp_table[MP_HDRLuminance(v.lum14, pn[0], pn[1], pn[2])] - Ac;
            E += diff * diff;
        }
    } else {
        const unsigned short* pc = s + c.c * 3;
        const int r = MP_itemp_table[pc[0]], g = MP_itemp_table[pc[1]], b = MP_itemp_table[pc[2]];
        for (std::size_t n : c.n) {
            const unsigned short* pn = s + n * 3;
            const int dr = std::abs(MP_itemp_table[pn[0]] - r);
            const int dg = std::abs(MP_itemp_table[pn[1]] - g);
            const int db = std::abs(MP_itemp_table[pn[2]] - b);
            E += static_cast<float>(std::max(dr, std::max(dg, db)));
        }
    }
    return E;
}

void MP_TaskPre2_calcPixelHDRdetail(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        float* E = v.energy + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) E[x] = detailEnergy(v, cross(x, y, v.width, v.height));
        // Sums of four consecutive energies speed up the wide rows of the full pass and are
        // skipped when the cross pass will run. The last three entries of each row stay unwritten,
        // so a reader has to make sure that i + 3 is still inside the row.
        if (v.Re > 1) {
            float* S4 = v.sum4 + rowOffset(y, v.width);
            for (int x = 0; x + 3 < v.width; ++x) S4[x] = E[x] + E[x + 1] + E[x + 2] + E[x + 3];
        }
    }
}

inline float detailWeight(const TaskParamsV& v, std::size_t centre, double S)
{
    const unsigned short* p = v.src + centre * 3;
    // 5461 / 16384 approximates one third without a division. White gives 196605 * 5461, just
    // below 2^30, so int suffices, and the index ends at 65531.
    const int index = ((static_cast<int>(p[0]) + p[1] + p[2]) * 5461) >> 14;
    // The energy is a sum and is not divided by the number of pixels, so a larger kernel raises
    // the weight of the same texture.
    return static_cast<float>(std::sqrt(S)) / 65535.0f * MP_temp5_table[index];
}

void MP_Task_calcPixelHDRdetail(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const int Re = v.Re;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        const int dy0 = std::max(-Re, -y);
        const int dy1 = std::min(Re, v.height - 1 - y);
        for (int x = 0; x < v.width; ++x) {
            double S = 0.0;
            // Every row and column is visited whatever the loop step, because the four-sums need
            // consecutive pixels. No spatial weights are read, so kDetail and kRGBDetail leave
            // localexp alone.
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int D = std::min(static_cast<int>(v.lx[MP_MAX_KERNEL_HEIGHT + dy]), Re);
                int i = std::max(x - D, 0);
                const int last = std::min(x + D, v.width - 1);
                const float* E = v.energy + rowOffset(y + dy, v.width);
                const float* S4 = v.sum4 + rowOffset(y + dy, v.width);
                float row = 0.0f;
                // From 3 to 12 this takes S4[3] and S4[7], then E[11] and E[12] singly. The
                // condition i + 3 <= last also keeps the unwritten ends of the four-sum rows from
                // being read.
                for (; i + 3 <= last; i += 4) row += S4[i];
                for (; i <= last; ++i) row += E[i];
                // Each row is added up in float and the total in double, which limits the rounding
                // loss over a large kernel.
                S += row;
            }
            d[x] = MP_HDREncodeWeight(detailWeight(v, rowOffset(y, v.width) + static_cast<std::size_t>(x), S));
        }
    }
}

void MP_Task_calcPixelHDRdetail_size1(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* d = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const Cross c = cross(x, y, v.width, v.height);
            // The neighbours' energies may have been computed in another band, so the energy pass
            // must have finished for the whole picture before this one starts.
            float S = v.energy[c.c];
            for (std::size_t n : c.n) S += v.energy[n];
            d[x] = MP_HDREncodeWeight(detailWeight(v, c.c, S));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Older single-threaded operators

struct LegacyRun {
    const TaskParamsV* v;
    Legacy kind;
    const LegacyPixel* plane;
    const float* spatial;  // exact e^(-(dx^2 + dy^2) / R'^2), (2R' + 1)^2 entries (null: localexp)
};

inline float legacySpatial(const LegacyRun& run, int dx, int dy)
{
    // The distance operator leaves the table null and uses the shared localexp; the others read
    // the private table, stored by rows with (0, 0) in its middle. Valid offsets are -Re..Re in
    // both directions.
    if (run.spatial == nullptr) return MP_HDRLocalExp(dx, dy);
    const int side = 2 * run.v->Re + 1;
    return run.spatial[(dy + run.v->Re) * side + (dx + run.v->Re)];
}

unsigned short legacyWeight(const LegacyRun& run, int x, int y)
{
    const TaskParamsV& v = *run.v;
    const std::size_t ic = rowOffset(y, v.width) + static_cast<std::size_t>(x);
    const float lc = run.plane[ic].lum;
    const unsigned short* pc = v.src + ic * 3;
    double num = 0.0, den = 0.0, numR = 0.0, numG = 0.0, numB = 0.0;
    const int Re = v.Re;
    const int dy0 = std::max(-Re, -y);
    const int dy1 = std::min(Re, v.height - 1 - y);
    for (int dy = dy0; dy <= dy1; dy += v.s) {
        const int D = std::min(static_cast<int>(v.lx[MP_MAX_KERNEL_HEIGHT + dy]), Re);
        const int dx0 = std::max(-D, -x);
        const int dx1 = std::min(D, v.width - 1 - x);
        for (int dx = dx0; dx <= dx1; dx += v.s) {
            const std::size_t n = rowOffset(y + dy, v.width) + static_cast<std::size_t>(x + dx);
            // Combines nearness in space with nearness in luminance; the 0.001 bounds the quotient
            // where both luminances are equal, as at the centre.
            const double rho = legacySpatial(run, dx, dy) / (MP_fabs(lc - run.plane[n].lum) + 0.001f);
            den += rho;
            // The gradient depends on the pair of pixels, so it cannot be prepared per pixel. Each
            // channel is averaged on its own and the luminance weights are applied to the three
            // means afterwards.
            if (run.kind == Legacy::Gradient) {
                const unsigned short* pn = v.src + n * 3;
                numR += rho * std::abs(static_cast<int>(pn[0]) - pc[0]) / 65535.0;
                numG += rho * std::abs(static_cast<int>(pn[1]) - pc[1]) / 65535.0;
                numB += rho * std::abs(static_cast<int>(pn[2]) - pc[2]) / 65535.0;
            } else {
                num += rho * run.plane[n].value;
            }
        }
    }
    double mean;
    if (run.kind == Legacy::Gradient)
        mean = v.lumr * (numR / den) + v.lumg * (numG / den) + v.lumb * (numB / den);
    else
        mean = num / den;
    const float w = MP_clamp(static_cast<float>(dayNight(v.p3, lc) * mean * v.G), 0.0f, 1.0f);
    // The clamp may let a value through that is not a number, and converting such a value to an
    // integer is undefined; it becomes weight 0.
    if (w != w) return 0;
    return static_cast<unsigned short>(w * static_cast<float>(MP_HDR_MUL) + static_cast<float>(MP_HDR_ADD));
}

int runLegacy(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, Legacy kind)
{
    int status = checkArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;
    const TaskParamsV v = readParameters(width, height, src, dst, params);
    auto* plane = static_cast<LegacyPixel*>(scratch(width, height, sizeof(LegacyPixel)));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    std::unique_ptr<float[]> spatial;
    if (kind == Legacy::Distance) {
        // Value table q (1 - q)^(0.001 + 1.99 p[1][0]) in the shared work table.
        const float exponent = 0.001f + 1.99f * params->p[1][0];
        MP_temp_table[0] = 0.0f;
        // The table is 0 at both ends and largest between them: with an exponent of 1, half
        // brightness gives 0.25, white gives 0. Entry 0 is set by hand.
        for (int i = 1; i < MP_HDR_TABLE_SIZE; ++i) MP_temp_table[i] = q16(i) * MP_pow(1.0f - q16(i), exponent);
        MP_HDRFillSpatialWeights(v.Re);
    } else {
        const int side = 2 * v.Re + 1;
        // Re is at least 1, so the division by r2 is defined. The weight is e^-1 at the edge
        // centres of the square and e^-2 at its corners.
        spatial.reset(allocate<float>(static_cast<std::size_t>(side) * static_cast<std::size_t>(side)));
        if (!spatial) return MP_OUTOFMEMORY;
        const float r2 = static_cast<float>(v.Re) * static_cast<float>(v.Re);
        for (int dy = -v.Re; dy <= v.Re; ++dy)
            for (int dx = -v.Re; dx <= v.Re; ++dx)
                spatial[(dy + v.Re) * side + (dx + v.Re)] = MP_exp(-static_cast<float>(dx * dx + dy * dy) / r2);
    }
    const std::size_t pixels = static_cast<std::size_t>(MP_HDRPixelCount(width, height));
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned short* p = src + i * 3;
        const float r = static_cast<float>(p[0]) / 65535.0f, g = static_cast<float>(p[1]) / 65535.0f,
                    b = static_cast<float>(p[2]) / 65535.0f;
        const float l = (v.lumr * static_cast<float>(p[0]) + v.lumg * static_cast<float>(p[1]) +
                         v.lumb * static_cast<float>(p[2])) /
                        65535.0f;
        float value = 0.0f;
        switch (kind) {
        // All neighbour values are computed before the first weight, since a pixel needs
        // neighbours below and to the right of it too.
        case Legacy::Distance: value = MP_temp_table[toIndex16(l * 65535.0f)]; break;
        case Legacy::ColourMix:
            // Each channel difference is weighted by the luminance factor of the third channel,
            // the one not taking part in it.
            value = MP_pow(MP_fabs(r - g) * v.lumb + MP_fabs(r - b) * v.lumg + MP_fabs(g - b) * v.lumr, v.b);
            break;
        case Legacy::Gradient: break;
        case Legacy::Entropy: value = -l * MP_log2(0.999f * l + 0.001f); break;
        }
        plane[i] = LegacyPixel{l, value};
    }
    const LegacyRun run{&v, kind, plane, spatial.get()};
    // Tall pictures report more often: 4000 rows give 100000 / 4001 = 24 rows between messages.
    // The minimum of 1 prevents a modulo by zero from 100,000 rows on.
    const int interval = std::max(1, 100000 / (height + 1));
    for (int y = 0; y < height; ++y) {
        if (y % interval == 0)
            C_AddMessage(_category,
                         static_cast<float>(y) / static_cast<float>(height) * _progressdelta + _progressstart);
        unsigned short* d = dst + rowOffset(y, width);
        for (int x = 0; x < width; ++x) d[x] = legacyWeight(run, x, y);
    }
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// The one runner of the eight weights

// What a pass before the weight pass runs over: the picture's rows, the 65,536-entry tables or
// HDRloglinear's second table.
enum class Over { Rows, Table, LogTable };

struct Pass {
    MP_TaskFunc task;
    Over over;
};

// The working memory a weight takes beside its scratch plane.
enum class Block { None, LogTable, Luminance };

// One weight as the runner runs it: the span of its bilateral exponent, its scratch plane (bytes per
// pixel, and where the pass variables keep it), its working block, the passes before the weight pass
// in their order, the pass before which the spatial weights (localexp) are filled (-1: never, the
// pass count: before the weight pass), and the weight pass over the full walk and the small cross.
struct Weight {
    float bSpan;
    std::uint64_t planeBytes;
    void (*place)(TaskParamsV& v, void* plane, std::size_t pixels);
    Block block;
    Pass passes[3];
    int passCount;
    int spatialBefore;
    MP_TaskFunc full;
    MP_TaskFunc small;
    Detail detail;
};

int passCount(const TaskParamsV& v, Over over)
{
    switch (over) {
    case Over::Rows: return v.height;
    case Over::Table: return MP_HDR_TABLE_SIZE;
    case Over::LogTable: return kLogTableSize;
    }
    // Reached only for a value outside the enumeration; the pass then has no items.
    return 0;
}

int runWeight(const Weight& weight, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    // The order matters: arguments, pass variables, scratch plane and working block come first, so
    // a failure up to there leaves dst as it was. The preparatory passes follow one by one, and
    // the weight pass runs last because it reads everything they wrote.
    int status = checkArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;
    TaskParamsV v = readParameters(width, height, src, dst, params, weight.bSpan);
    v.detail = weight.detail;
    void* plane = scratch(width, height, weight.planeBytes);
    if (plane == nullptr) return MP_OUTOFMEMORY;
    const std::size_t pixels = static_cast<std::size_t>(MP_HDRPixelCount(width, height));
    weight.place(v, plane, pixels);
    // Declared at function level so that the blocks outlive every pass call that reads them and
    // are released on each return path.
    std::unique_ptr<float[]> logtable;
    std::unique_ptr<unsigned short[]> lum;
    if (weight.block == Block::LogTable) {
        logtable.reset(allocate<float>(kLogTableSize));
        if (!logtable) return MP_OUTOFMEMORY;
        v.logtable = logtable.get();
    } else if (weight.block == Block::Luminance) {
        lum.reset(allocate<unsigned short>(pixels));
        if (!lum) return MP_OUTOFMEMORY;
        v.lumY = lum.get();
    }
    // The plane and block pointers must be in v by now, as the record built here serves all
    // passes.
    const TaskFuncParams base = MP_HDRPassRecord(v, params);
    for (int i = 0; i < weight.passCount; ++i) {
        if (i == weight.spatialBefore) MP_HDRFillSpatialWeights(v.Re);
        status = MP_HDRRunOneBatch(weight.passes[i].task, base, passCount(v, weight.passes[i].over));
        // Stops at the first pass that does not succeed, because later ones would read tables or
        // planes left partly filled. dst has not been written at this point.
        if (status != MP_SUCCESS) return status;
    }
    // The loop handles a fill before a preparatory pass; this handles a fill after the last one.
    // With -1 neither condition is met.
    if (weight.spatialBefore == weight.passCount) MP_HDRFillSpatialWeights(v.Re);
    return MP_HDRRunBatched(v.Re == 1 ? weight.small : weight.full, base, height);
}

void placePlane16(TaskParamsV& v, void* plane, std::size_t) { v.plane16 = static_cast<unsigned short*>(plane); }
void placeLumRGB(TaskParamsV& v, void* plane, std::size_t) { v.lumrgb = static_cast<LumRGBPixel*>(plane); }
void placeLog(TaskParamsV& v, void* plane, std::size_t) { v.logplane = static_cast<LogPixel*>(plane); }
void placeSat(TaskParamsV& v, void* plane, std::size_t) { v.satplane = static_cast<SatPixel*>(plane); }
void placeEnergy(TaskParamsV& v, void* plane, std::size_t pixels)
{
    // One scratch request holds two float planes one after the other, so planeBytes of the detail
    // weights must stay at two floats per pixel.
    v.energy = static_cast<float*>(plane);
    v.sum4 = v.energy + pixels;
}

// clang-format off
const Weight kLinear{1.99f, sizeof(unsigned short), placePlane16, Block::None,
                     {{MP_TaskPre2_calcPixelHDRlinear, Over::Rows}, {MP_TaskPre1_calcPixelHDRlinear, Over::Table}},
                     2, -1, MP_Task_calcPixelHDRlinear, MP_Task_calcPixelHDRlinear_size1, Detail::Luminance};
const Weight kLumRGB{1.99f, sizeof(LumRGBPixel), placeLumRGB, Block::None,
                     {{MP_TaskPre2_calcPixelHDRlumrgb, Over::Rows}, {MP_TaskPre1_calcPixelHDRlumrgb, Over::Table}},
                     2, 1, MP_Task_calcPixelHDRlumrgb, MP_Task_calcPixelHDRlumrgb_size1, Detail::Luminance};
// Order is binding: the row pass copies from the tables of the first pass. The log table is
// independent of both, and the spatial weights only have to be ready before the weight pass.
const Weight kLogLinear{1.999f, sizeof(LogPixel), placeLog, Block::LogTable,
                        {{MP_TaskPre1_calcPixelHDRloglinear, Over::Table},
                         {MP_TaskPre3_calcPixelHDRloglinear, Over::LogTable},
                         {MP_TaskPre2_calcPixelHDRloglinear, Over::Rows}},
                        3, 3, MP_Task_calcPixelHDRloglinear, MP_Task_calcPixelHDRloglinear_size1, Detail::Luminance};
const Weight kQuadric{1.99f, sizeof(unsigned short), placePlane16, Block::None,
                      {{MP_TaskPre1_calcPixelHDRquadriclinear, Over::Table},
                       {MP_TaskPre2_calcPixelHDRquadriclinear, Over::Rows}},
                      2, 2, MP_Task_calcPixelHDRquadriclinear, MP_Task_calcPixelHDRquadriclinear_size1,
                      Detail::Luminance};
// The only weight here with a second plane: pixel pairs in the scratch buffer, the 16-bit
// luminance in its own block.
const Weight kSatLig{1.99f, sizeof(SatPixel), placeSat, Block::Luminance,
                     {{MP_TaskPre2_calcPixelHDRsatlig, Over::Rows}, {MP_TaskPre1_calcPixelHDRsatlig, Over::Table}},
                     2, 1, MP_Task_calcPixelHDRsatlig, MP_Task_calcPixelHDRsatlig_size1, Detail::Luminance};
const Weight kLumEntropy{1.99f, sizeof(unsigned short), placePlane16, Block::None,
                         {{MP_TaskPre1_calcPixelHDRlumentropy, Over::Table},
                          {MP_TaskPre2_calcPixelHDRlumentropy, Over::Rows}},
                         2, 2, MP_Task_calcPixelHDRlumentropy, MP_Task_calcPixelHDRlumentropy_size1,
                         Detail::Luminance};
const Weight kDetail{1.99f, 2 * sizeof(float), placeEnergy, Block::None,
                     {{MP_TaskPre1_calcPixelHDRdetail, Over::Table}, {MP_TaskPre2_calcPixelHDRdetail, Over::Rows}},
                     2, -1, MP_Task_calcPixelHDRdetail, MP_Task_calcPixelHDRdetail_size1, Detail::Luminance};
// Shares every pass with kDetail; the last member alone switches the gamma table and the energy
// formula.
const Weight kRGBDetail{1.99f, 2 * sizeof(float), placeEnergy, Block::None,
                        {{MP_TaskPre1_calcPixelHDRdetail, Over::Table}, {MP_TaskPre2_calcPixelHDRdetail, Over::Rows}},
                        2, -1, MP_Task_calcPixelHDRdetail, MP_Task_calcPixelHDRdetail_size1, Detail::Colour};
// clang-format on

}  // namespace

// ---------------------------------------------------------------------------------------------
// Drivers

int MP_calcPixelHDRlinear(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // The two unnamed integers are accepted but ignored, here and in the other drivers. The work
    // tables are shared by the drivers, so two of them must not run at the same time.
    return runWeight(kLinear, width, height, src, dst, params);
}

int MP_calcPixelHDRlumrgb(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runWeight(kLumRGB, width, height, src, dst, params);
}

int MP_calcPixelHDRloglinear(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runWeight(kLogLinear, width, height, src, dst, params);
}

int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return runWeight(kQuadric, width, height, src, dst, params);
}

int MP_calcPixelHDRsatlig(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runWeight(kSatLig, width, height, src, dst, params);
}

int MP_calcPixelHDRlumentropy(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return runWeight(kLumEntropy, width, height, src, dst, params);
}

int MP_calcPixelHDRdetail(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Weights by luminance contrast, while MP_calcPixelHDRrgbdetail responds to the strongest
    // channel difference and so also sees edges between colours of equal brightness.
    return runWeight(kDetail, width, height, src, dst, params);
}

int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runWeight(kRGBDetail, width, height, src, dst, params);
}

int MP_calcPixelHDRdistance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    // The four operators from here on go through runLegacy: they compute on the calling thread,
    // report their own progress and encode the weight without MP_HDREncodeWeight.
    return runLegacy(width, height, src, dst, params, Legacy::Distance);
}

int MP_calcPixelHDRrgrbgb(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runLegacy(width, height, src, dst, params, Legacy::ColourMix);
}

int MP_calcPixelHDRgradient(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    return runLegacy(width, height, src, dst, params, Legacy::Gradient);
}

int MP_calcPixelHDRentropy(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runLegacy(width, height, src, dst, params, Legacy::Entropy);
}
