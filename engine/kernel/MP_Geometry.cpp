#include "MP_Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "MP_Avx2.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Simd.h"
#include "MP_Status.h"
#include "MP_Task.h"

std::int32_t* MP_geo_table[32] = {};
int MP_geo_size[32] = {};
float MP_geo_exponent2[32][MP_GEO_CURVE_SIZE] = {};
// Set 0 starts with P = -1, which no preparation produces, so every curve is computed on first use
// (P is never 0 either, so the zero entries of the other sets never match).
float MP_geo_exponent2_par[32][3] = {{-1.0f, 0.0f, 0.0f}};
unsigned char* MP_geo_lineaddidx = nullptr;
unsigned char* MP_geo_linesubidx = nullptr;
int* MP_geo_lineaddam = nullptr;
int* MP_geo_linesubam = nullptr;
int MP_geo_lineaddsize = 0;

namespace {

// Picture the tables were last prepared for, and whether they are usable.
int g_width = 0;
int g_height = 0;
bool g_valid = false;
unsigned g_generation = 1;  // counts preparations and releases

// Columns of each set whose column term is inside: at most two runs [begin, end) (two when the
// shape wraps around the picture edge in panorama mode). Any superset of the inside columns is
// correct, since every visited column is still tested. Within a run the terms fall to the run's
// lowest column and rise after it (valley), which lets each row narrow the run down to the
// columns inside at that row by two binary searches; a run found not to have that shape is
// simply walked whole.
struct ColumnRuns {
    int count;
    int begin[2];
    int end[2];
    int low[2];
    bool valley;
};
ColumnRuns g_runs[32] = {};

constexpr int kSetFloats = 8;

void freeRowTables()
{
    std::free(MP_geo_lineaddidx);
    std::free(MP_geo_linesubidx);
    std::free(MP_geo_lineaddam);
    std::free(MP_geo_linesubam);
    MP_geo_lineaddidx = MP_geo_linesubidx = nullptr;
    MP_geo_lineaddam = MP_geo_linesubam = nullptr;
    MP_geo_lineaddsize = 0;
}

// trunc(d^E * 2^28) for d <= 1, else the outside mark. Rows with nonsense values (NaN, or a
// negative exponent that makes d^E exceed 1) give the outside mark rather than an overflow.
std::int32_t term(double d, double exponent)
{
    if (!(d <= 1.0)) return MP_GEO_OUTSIDE;
    const double v = std::pow(d, exponent) * static_cast<double>(MP_GEO_ONE);
    if (!(v <= static_cast<double>(MP_GEO_ONE))) return MP_GEO_OUTSIDE;
    return static_cast<std::int32_t>(v);
}

float shapeExponent(float exponent)
{
    const float e = 0.999f * exponent + 0.001f;
    if (e < 0.5f) return 2.0f * e + 1.0f;
    const float q = (e - 0.5f) * 8.0f;
    return q * q + 2.0f;
}

int computeCurve(int k, float P, float E, float opacity)
{
    float* curve = MP_geo_exponent2[k];
    const double inv = 1.0 / (static_cast<double>(E) * MP_GEOMETRY_SHARPNESS_EXP + (1.0 - MP_GEOMETRY_SHARPNESS_EXP));
    return MP_ForEachBand(MP_GEO_CURVE_SIZE, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const double L = static_cast<double>(i) * 16385.0 / static_cast<double>(MP_GEO_ONE);
            const double base = 1.0 - std::pow(L, inv);
            curve[i] = static_cast<float>(std::pow(base > 0.0 ? base : 0.0, static_cast<double>(P)) * opacity);
        }
    });
}

void computeColumnRuns(int k, int width)
{
    const std::int32_t* t = MP_geo_table[k];
    ColumnRuns runs{};
    runs.valley = true;
    int x = 0;
    while (x < width) {
        while (x < width && t[2 * x] >= MP_GEO_ONE) ++x;
        if (x >= width) break;
        const int begin = x;
        while (x < width && t[2 * x] < MP_GEO_ONE) ++x;
        if (runs.count < 2) {
            runs.begin[runs.count] = begin;
            runs.end[runs.count] = x;
            ++runs.count;
        } else {  // cannot happen for a superellipse; widen the last run to stay a superset
            runs.end[1] = x;
            runs.valley = false;
        }
    }
    for (int r = 0; r < runs.count; ++r) {
        int low = runs.begin[r];
        for (int i = runs.begin[r]; i < runs.end[r]; ++i)
            if (t[2 * i] < t[2 * low]) low = i;
        runs.low[r] = low;
        for (int i = runs.begin[r] + 1; i <= low; ++i) runs.valley = runs.valley && t[2 * i] <= t[2 * (i - 1)];
        for (int i = low + 1; i < runs.end[r]; ++i) runs.valley = runs.valley && t[2 * i] >= t[2 * (i - 1)];
    }
    g_runs[k] = runs;
}

// Columns [b, e) of run r of a valley-shaped set whose column term is below limit.
void narrowRun(const std::int32_t* t, const ColumnRuns& runs, int r, std::int32_t limit, int& b, int& e)
{
    const int low = runs.low[r];
    if (t[2 * low] >= limit) {
        b = e = low;
        return;
    }
    int lo = runs.begin[r], hi = low;  // first column in [begin, low] below the limit (terms fall)
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (t[2 * mid] < limit)
            hi = mid;
        else
            lo = mid + 1;
    }
    b = lo;
    lo = low;
    hi = runs.end[r] - 1;  // last column in [low, end) below the limit (terms rise)
    while (lo < hi) {
        const int mid = hi - (hi - lo) / 2;
        if (t[2 * mid] < limit)
            lo = mid;
        else
            hi = mid - 1;
    }
    e = lo + 1;
}

// The columns of one listed set inside at one row: [b, e), with the set's terms.
struct SetRange {
    const std::int32_t* terms;
    const float* curve;
    std::int32_t rowTerm;
    int b, e;
};

// Ranges of the listed sets at row y within [x0, x1); returns how many (at most 2 per set).
int rowRanges(const unsigned char* list, int count, int y, int x0, int x1, SetRange* out)
{
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const int k = list[i];
        const std::int32_t* t = MP_geo_table[k];
        const std::int32_t rowTerm = t[2 * y + 1];
        if (rowTerm >= MP_GEO_ONE) continue;
        const ColumnRuns& runs = g_runs[k];
        for (int r = 0; r < runs.count; ++r) {
            int b = runs.begin[r], e = runs.end[r];
            if (runs.valley) narrowRun(t, runs, r, MP_GEO_ONE - rowTerm, b, e);
            b = std::max(x0, b);
            e = std::min(x1, e);
            if (b < e) out[n++] = SetRange{t, MP_geo_exponent2[k], rowTerm, b, e};
        }
    }
    return n;
}

// Largest curve value of the ranges within [x0, x1) into v (v[0] is column x0, start -1).
void accumulateRanges(const SetRange* ranges, int count, int x0, int x1, float* v)
{
    for (int i = 0; i < count; ++i) {
        const SetRange& r = ranges[i];
        const int b = std::max(x0, r.b), e = std::min(x1, r.e);
        const std::int32_t* t = r.terms;
        const std::int32_t rowTerm = r.rowTerm;
        const float* curve = r.curve;
        int x = b;
#if MP_HAVE_AVX2_PATH
        if (MP_useAvx2() && e > b)
            x += MP_geoAccumulateAvx2(t + 2 * std::size_t(b), rowTerm, curve, e - b, v + (b - x0));
#endif
        // Branch-free: the index is limited so that a column outside reads a valid entry, whose
        // value is then replaced by -1.
        for (; x < e; ++x) {
            const std::int32_t sum = t[2 * x] + rowTerm;
            const bool inside = sum < MP_GEO_ONE;
            const float f = curve[(inside ? sum : MP_GEO_ONE - 1) >> 14];
            const float value = inside ? f : -1.0f;
            float& slot = v[x - x0];
            slot = slot < value ? value : slot;
        }
    }
}

// Steps 3 to 5 of the opacity: a and s are the largest additive and subtractive falloffs, -1 when
// no set of the kind covers the pixel. For floats and four-wide vectors alike.
template <class T>
inline T finish(T a, T s, int addam)
{
    a = MP_select(a<0.0f, addam> 0 ? 0.0f : 1.0f, a);
    const T o = MP_select(s >= 0.0f, a - s, a);
    return MP_select(o < MP_GEOMETRY_LOW_CLIPPING, 0.0f, MP_select(o < 1.0f, o, 1.0f));
}

// out[i] = finish(a[i], s[i]) for n pixels; s null means no subtractive set. Returns the coverage
// flags of the values written.
int finishRow(const float* a, const float* s, int n, int addam, float* out)
{
    int i = 0;
    bool some = false, full = true;
#if MP_HAVE_AVX2_PATH
    if (MP_useAvx2()) i = MP_geoFinishAvx2(a, s, n, addam > 0 ? 0.0f : 1.0f, out, &some, &full);
#endif
#if MP_SIMD
    const MP_f4 none{_mm_set1_ps(-1.0f)};
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    __m128 someMask = zero, fullMask = _mm_cmpeq_ps(zero, zero);
    for (; i + 4 <= n; i += 4) {
        const MP_f4 o = finish(MP_load4(a + i), s ? MP_load4(s + i) : none, addam);
        someMask = _mm_or_ps(someMask, _mm_cmpgt_ps(o.v, zero));
        fullMask = _mm_and_ps(fullMask, _mm_cmpge_ps(o.v, one));
        MP_store4(out + i, o);
    }
    some = some || _mm_movemask_ps(someMask) != 0;
    full = full && _mm_movemask_ps(fullMask) == 0xF;
#endif
    for (; i < n; ++i) {
        out[i] = finish(a[i], s ? s[i] : -1.0f, addam);
        some = some || out[i] > 0.0f;
        full = full && out[i] >= 1.0f;
    }
    return (some ? MP_GEO_COVER_SOME : 0) | (full ? MP_GEO_COVER_FULL : 0);
}

}  // namespace

int MP_geometryAllocBuffers(int width, int height)
{
    const int n = std::max(width, height);
    bool ok = true;
    for (int k = 0; k < 32 && ok; ++k) {
        if (MP_geo_size[k] < n) {
            std::free(MP_geo_table[k]);
            // Zeroed so that a pass dropped by a cancel request leaves harmless values behind.
            MP_geo_table[k] =
                static_cast<std::int32_t*>(std::calloc(static_cast<std::size_t>(n), 2 * sizeof(std::int32_t)));
            MP_geo_size[k] = MP_geo_table[k] ? n : 0;
            ok = MP_geo_table[k] != nullptr;
        }
    }
    if (ok && MP_geo_lineaddsize < height) {
        freeRowTables();
        const std::size_t rows = static_cast<std::size_t>(height);
        MP_geo_lineaddidx = static_cast<unsigned char*>(std::calloc(rows, 32));
        MP_geo_linesubidx = static_cast<unsigned char*>(std::calloc(rows, 32));
        MP_geo_lineaddam = static_cast<int*>(std::calloc(rows, sizeof(int)));
        MP_geo_linesubam = static_cast<int*>(std::calloc(rows, sizeof(int)));
        ok = MP_geo_lineaddidx && MP_geo_linesubidx && MP_geo_lineaddam && MP_geo_linesubam;
        if (ok) MP_geo_lineaddsize = height;
    }
    if (!ok) {
        MP_geometryFreeBuffers();
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

void MP_geometryFreeBuffers()
{
    for (int k = 0; k < 32; ++k) {
        std::free(MP_geo_table[k]);
        MP_geo_table[k] = nullptr;
        MP_geo_size[k] = 0;
    }
    freeRowTables();
    g_valid = false;
    g_width = g_height = 0;
    ++g_generation;
}

int MP_calcPrepareGeometry(int width, int height, int row, MP_Params* params)
{
    if (!params) return MP_SUCCESS;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    params->geometry_needed = 0;
    if (width <= 0 || height <= 0 || row < 0 || row >= MP_MAX_PARAMETER) return MP_SUCCESS;

    const int status = MP_geometryAllocBuffers(width, height);
    g_valid = status == MP_SUCCESS;
    ++g_generation;
    g_width = width;
    g_height = height;

    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    float* p = params->p[row];
    int count = 0;
    int passes = MP_SUCCESS;  // MP_CANCELLED once a pass lost bands: the tables are then incomplete
    const auto keep = [&passes](int passStatus) {
        if (passStatus != MP_SUCCESS) passes = passStatus;
    };
    for (int k = 0; k < MP_MAX_GEOMETRYSETS; ++k) {
        float* set = p + kSetFloats * k;
        const float dir = set[0];
        if (dir == 0.0f) continue;
        if (dir == 1.0f) params->geometry_addidx[params->geometry_addam++] = k;
        if (dir == 2.0f) params->geometry_subidx[params->geometry_subam++] = k;

        set[1] = 1.0f / ((0.999f * set[1] + 0.001f) * static_cast<float>(width));
        set[2] = 1.0f / ((0.999f * set[2] + 0.001f) * static_cast<float>(height));
        set[3] = (1.0f - set[3]) * 1.999f + 0.001f;
        set[4] = shapeExponent(set[4]);
        set[6] *= static_cast<float>(width);
        set[7] *= static_cast<float>(height);
        ++count;
        if (!g_valid) continue;

        const float P = set[3], E = set[4], opacity = set[5];
        float* par = MP_geo_exponent2_par[k];
        if (par[0] != P || par[1] != E || par[2] != opacity) {
            par[0] = P;
            par[1] = E;
            par[2] = opacity;
            if (computeCurve(k, P, E, opacity) != MP_SUCCESS) {
                par[0] = std::numeric_limits<float>::quiet_NaN();  // an incomplete curve is recomputed next time
                keep(MP_CANCELLED);
            }
        }

        std::int32_t* t = MP_geo_table[k];
        const double cx = set[6], cy = set[7], rx = set[1], ry = set[2], exponent = E;
        const double w = width;
        keep(MP_ForEachBand(width, [&](int x0, int x1, int) {
            for (int x = x0; x < x1; ++x) {
                double d = std::fabs(x - cx);
                if (panorama) d = std::min({d, std::fabs(x - w - cx), std::fabs(x + w - cx)});
                t[2 * x] = term(d * rx, exponent);
            }
        }));
        keep(MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) t[2 * y + 1] = term(std::fabs(y - cy) * ry, exponent);
        }));
        computeColumnRuns(k, width);
    }

    if (g_valid) {
        const MP_Params* rec = params;
        keep(MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) {
                unsigned char* add = MP_geo_lineaddidx + 32 * static_cast<std::size_t>(y);
                unsigned char* sub = MP_geo_linesubidx + 32 * static_cast<std::size_t>(y);
                int na = 0, ns = 0;
                for (int i = 0; i < rec->geometry_addam; ++i) {
                    const int k = rec->geometry_addidx[i];
                    if (MP_geo_table[k][2 * y + 1] < MP_GEO_ONE) add[na++] = static_cast<unsigned char>(k);
                }
                for (int i = 0; i < rec->geometry_subam; ++i) {
                    const int k = rec->geometry_subidx[i];
                    if (MP_geo_table[k][2 * y + 1] < MP_GEO_ONE) sub[ns++] = static_cast<unsigned char>(k);
                }
                MP_geo_lineaddam[y] = na;
                MP_geo_linesubam[y] = ns;
            }
        }));
    }
    params->geometry_needed = count;
    if (passes != MP_SUCCESS) {
        g_valid = false;  // every opacity query answers 0 until a later preparation completes
        return passes;
    }
    return status;
}

float MP_calcGeometryMethodOpacity(int x, int y, int, int, int, const MP_Params* params)
{
    if (!g_valid) return 0.0f;
    float a = -1.0f, s = -1.0f;
    if (x >= 0 && x < g_width && y >= 0 && y < g_height) {
        const std::size_t off = 32 * static_cast<std::size_t>(y);
        for (int n = 0; n < MP_geo_lineaddam[y]; ++n) {
            const int k = MP_geo_lineaddidx[off + n];
            const std::int32_t c = MP_geo_table[k][2 * x];
            const std::int32_t sum = c + MP_geo_table[k][2 * y + 1];
            if (c < MP_GEO_ONE && sum < MP_GEO_ONE) a = std::max(a, MP_geo_exponent2[k][sum >> 14]);
        }
        for (int n = 0; n < MP_geo_linesubam[y]; ++n) {
            const int k = MP_geo_linesubidx[off + n];
            const std::int32_t c = MP_geo_table[k][2 * x];
            const std::int32_t sum = c + MP_geo_table[k][2 * y + 1];
            if (c < MP_GEO_ONE && sum < MP_GEO_ONE) s = std::max(s, MP_geo_exponent2[k][sum >> 14]);
        }
    }
    return finish(a, s, params->geometry_addam);
}

namespace {

// The ranges of one whole row, kept per thread: a task asks for the spans of a row one after the
// other. A preparation (or release) of the tables makes every kept row stale (g_generation).
struct RowRanges {
    unsigned generation = 0;
    int y = -1;
    int na = 0, ns = 0;
    SetRange add[2 * 32], sub[2 * 32];
};
thread_local RowRanges t_row;

const RowRanges& rangesOfRow(int y)
{
    RowRanges& r = t_row;
    if (r.generation == g_generation && r.y == y) return r;
    r.generation = g_generation;
    r.y = y;
    r.na = r.ns = 0;
    if (y >= 0 && y < g_height) {
        const std::size_t off = 32 * static_cast<std::size_t>(y);
        r.na = rowRanges(MP_geo_lineaddidx + off, MP_geo_lineaddam[y], y, 0, g_width, r.add);
        r.ns = rowRanges(MP_geo_linesubidx + off, MP_geo_linesubam[y], y, 0, g_width, r.sub);
    }
    return r;
}

}  // namespace

int MP_calcGeometryRowOpacity(int y, int x0, int x1, const MP_Params* params, float* out)
{
    if (x1 <= x0) return MP_GEO_COVER_FULL;
    if (!g_valid) {
        std::fill(out, out + (x1 - x0), 0.0f);
        return MP_GEO_COVER_NONE;
    }
    const int addam = params->geometry_addam;
    // The value of a pixel that no set reaches.
    const float outside = finish(-1.0f, -1.0f, addam);
    const int outsideCover = outside > 0.0f ? MP_GEO_COVER_SOME | MP_GEO_COVER_FULL : MP_GEO_COVER_NONE;

    // Column ranges the listed sets cover in this row (columns outside the picture: none).
    const RowRanges& rr = rangesOfRow(y);
    const SetRange* add = rr.add;
    const SetRange* sub = rr.sub;
    const int na = rr.na, ns = rr.ns;
    int hb = x1, he = x0;  // hull of all ranges within [x0, x1)
    auto widen = [&](const SetRange& r) {
        const int b = std::max(x0, r.b), e = std::min(x1, r.e);
        if (b < e) hb = std::min(hb, b), he = std::max(he, e);
    };
    for (int i = 0; i < na; ++i) widen(add[i]);
    for (int i = 0; i < ns; ++i) widen(sub[i]);
    if (hb >= he) {
        std::fill(out, out + (x1 - x0), outside);
        return outsideCover;
    }
    std::fill(out, out + (hb - x0), outside);
    std::fill(out + (he - x0), out + (x1 - x0), outside);
    int some = 0, full = MP_GEO_COVER_FULL;
    if (hb > x0 || he < x1) {
        some = outsideCover & MP_GEO_COVER_SOME;
        full = outsideCover & MP_GEO_COVER_FULL;
    }

    constexpr int kChunk = 256;
    float a[kChunk], s[kChunk];
    for (int b = hb; b < he; b += kChunk) {
        const int e = std::min(he, b + kChunk);
        const int n = e - b;
        std::fill(a, a + n, -1.0f);
        accumulateRanges(add, na, b, e, a);
        if (ns > 0) {
            std::fill(s, s + n, -1.0f);
            accumulateRanges(sub, ns, b, e, s);
        }
        const int cover = finishRow(a, ns > 0 ? s : nullptr, n, addam, out + (b - x0));
        some |= cover & MP_GEO_COVER_SOME;
        full &= cover & MP_GEO_COVER_FULL;
    }
    return some | full;
}

float3 MP_calcGeometryMethod(int x, int y, int width, int height, int row, const MP_Params* params, float3 source,
                             float3 result)
{
    return MP_calcGeometryMethodBlend(source, result, MP_calcGeometryMethodOpacity(x, y, width, height, row, params));
}
