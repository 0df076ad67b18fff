/*
 * Computes how strongly an effect applies at a pixel from a list of superellipse shapes, some
 * adding coverage and others taking it away. MP_calcPrepareGeometry has to run first: it rewrites
 * the settings of one row into pixel units and fills the file-wide tables. The opacity functions
 * then add a column term and a row term, use the sum as an index into a falloff curve and combine
 * the largest additive and subtractive values. The tables describe one picture and one list of
 * shapes at a time, so a new preparation replaces the earlier one. Without valid tables the
 * opacity is 0.
 */
#include "MP_Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Simd.h"
#include "MP_Status.h"
#include "MP_Task.h"

// Two interleaved tables per set: the term of column x is at [2 * x], the term of row y at [2 * y
// + 1]. A pixel is inside when the two add up to less than MP_GEO_ONE.
std::int32_t* MP_geo_table[32] = {};
int MP_geo_size[32] = {};
float MP_geo_exponent2[32][MP_GEO_CURVE_SIZE] = {};
// Set 0 starts with P = -1, which no preparation produces, so every curve is computed on first use
// (P is never 0 either, so the zero entries of the other sets never match).
float MP_geo_exponent2_par[32][3] = {{-1.0f, 0.0f, 0.0f}};
// Row y owns the 32 bytes from 32 * y on, holding the indices of the sets that reach that row; the
// number of used bytes is in MP_geo_lineaddam[y] or MP_geo_linesubam[y].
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

// Columns of each set whose column term is inside: at most two runs [begin, end) (two when the
// shape wraps around the picture edge in panorama mode). Any superset of the inside columns is
// correct, since every visited column is still tested.
struct ColumnRuns {
    int count;
    int begin[2];
    int end[2];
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

// trunc(d^E * 2^28) for d <= 1, else the outside mark.
std::int32_t term(double d, double exponent)
{
    // The negated test also sends NaN to the outside mark. With exponent 2, d = 0.5 gives 0.25 *
    // 2^28 = 67108864; d = 1 gives exactly MP_GEO_ONE, which the strict comparisons of the readers
    // already count as outside.
    if (!(d <= 1.0)) return MP_GEO_OUTSIDE;
    return static_cast<std::int32_t>(std::pow(d, exponent) * static_cast<double>(MP_GEO_ONE));
}

float shapeExponent(float exponent)
{
    // Setting 0 gives about 1.002 (nearly a diamond), and 1 gives 4 * 4 + 2 = 18 (nearly a
    // rectangle). Both branches reach 2, the plain ellipse, at e = 0.5, so the shape changes
    // without a jump.
    const float e = 0.999f * exponent + 0.001f;
    if (e < 0.5f) return 2.0f * e + 1.0f;
    const float q = (e - 0.5f) * 8.0f;
    return q * q + 2.0f;
}

void computeCurve(int k, float P, float E, float opacity)
{
    float* curve = MP_geo_exponent2[k];
    // The weight MP_GEOMETRY_SHARPNESS_EXP mixes E with 1: the closer it is to 1, the more of the
    // exponent applied in term() is undone here.
    const double inv = 1.0 / (static_cast<double>(E) * MP_GEOMETRY_SHARPNESS_EXP + (1.0 - MP_GEOMETRY_SHARPNESS_EXP));
    MP_ForEachBand(MP_GEO_CURVE_SIZE, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            // Entry i stands for the sums with sum >> 14 == i. The factor 16385 stretches the
            // index so that entry 16383 gives 16383 * 16385 = 2^28 - 1, just under 1, while entry
            // 0 is the centre.
            const double L = static_cast<double>(i) * 16385.0 / static_cast<double>(MP_GEO_ONE);
            const double base = 1.0 - std::pow(L, inv);
            curve[i] = static_cast<float>(std::pow(base > 0.0 ? base : 0.0, static_cast<double>(P)) * opacity);
        }
    });
}

void computeColumnRuns(int k, int width)
{
    // Reads the finished column terms, so it has to run after the column pass of this set. Example
    // in panorama mode: with columns 0 to 49 and 940 to 999 inside, the runs are [0, 50) and [940,
    // 1000).
    const std::int32_t* t = MP_geo_table[k];
    ColumnRuns runs{};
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
        }
    }
    g_runs[k] = runs;
}

// Largest curve value of the listed sets at the columns [x0, x1) of row y into v (start -1).
void accumulateRow(const unsigned char* list, int count, int y, int x0, int x1, float* v)
{
    for (int n = 0; n < count; ++n) {
        const int k = list[n];
        const std::int32_t* t = MP_geo_table[k];
        const std::int32_t rowTerm = t[2 * y + 1];
        // A row term of MP_GEO_ONE or more rules out the whole row, and leaving here also keeps an
        // outside mark of the row out of the sum below.
        if (rowTerm >= MP_GEO_ONE) continue;
        const float* curve = MP_geo_exponent2[k];
        const ColumnRuns& runs = g_runs[k];
        for (int r = 0; r < runs.count; ++r) {
            const int b = std::max(x0, runs.begin[r]);
            const int e = std::min(x1, runs.end[r]);
            for (int x = b; x < e; ++x) {
                const std::int32_t sum = t[2 * x] + rowTerm;
                if (sum < MP_GEO_ONE) {
                    const float f = curve[sum >> 14];
                    float& slot = v[x - x0];
                    slot = slot < f ? f : slot;
                }
            }
        }
    }
}

// Steps 3 to 5 of the opacity: a and s are the largest additive and subtractive falloffs, -1 when
// no set of the kind covers the pixel. For floats and four-wide vectors alike.
template <class T>
inline T finish(T a, T s, int addam)
{
    // Without coverage the start value depends on the sets in use: 0 where additive shapes exist
    // but miss the pixel, 1 where there are none, so subtractive shapes alone cut holes into a
    // full picture. For example, s = 0.3 then leaves 1 - 0.3 = 0.7.
    a = MP_select(a < 0.0f, addam > 0 ? 0.0f : 1.0f, a);
    const T o = MP_select(s >= 0.0f, a - s, a);
    return MP_select(o < MP_GEOMETRY_LOW_CLIPPING, 0.0f, MP_select(o < 1.0f, o, 1.0f));
}

// out[i] = finish(a[i], s[i]) for n pixels; s null means no subtractive set.
void finishRow(const float* a, const float* s, int n, int addam, float* out)
{
    int i = 0;
#if MP_SIMD
    const MP_f4 none{_mm_set1_ps(-1.0f)};
    for (; i + 4 <= n; i += 4) MP_store4(out + i, finish(MP_load4(a + i), s ? MP_load4(s + i) : none, addam));
#endif
    for (; i < n; ++i) out[i] = finish(a[i], s ? s[i] : -1.0f, addam);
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
            MP_geo_table[k] = static_cast<std::int32_t*>(std::calloc(static_cast<std::size_t>(n), 2 * sizeof(std::int32_t)));
            MP_geo_size[k] = MP_geo_table[k] ? n : 0;
            ok = MP_geo_table[k] != nullptr;
        }
    }
    // freeRowTables sets the size to 0 first, and the new height is stored only once the four
    // tables exist, so a partial failure is not mistaken for usable tables.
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
}

// Expects the settings as entered, because it overwrites them with derived values: a second call
// on the same params row would convert them twice. The counters are cleared before the early
// returns, so a rejected size or row leaves params without geometry. After a failed allocation the
// settings are still converted and counted, and the caller gets the status.
int MP_calcPrepareGeometry(int width, int height, int row, MP_Params* params)
{
    if (!params) return MP_SUCCESS;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    params->geometry_needed = 0;
    if (width <= 0 || height <= 0 || row < 0 || row >= MP_MAX_PARAMETER) return MP_SUCCESS;

    const int status = MP_geometryAllocBuffers(width, height);
    g_valid = status == MP_SUCCESS;
    g_width = width;
    g_height = height;

    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    float* p = params->p[row];
    int count = 0;
    for (int k = 0; k < MP_MAX_GEOMETRYSETS; ++k) {
        float* set = p + kSetFloats * k;
        const float dir = set[0];
        if (dir == 0.0f) continue;
        if (dir == 1.0f) params->geometry_addidx[params->geometry_addam++] = k;
        if (dir == 2.0f) params->geometry_subidx[params->geometry_subam++] = k;

        // Stored as reciprocals so that the passes below can multiply. The 0.001 keeps the radius
        // above zero: setting 0.5 at width 1000 gives a radius of 500.5 pixels, setting 0 gives 1.
        set[1] = 1.0f / ((0.999f * set[1] + 0.001f) * static_cast<float>(width));
        set[2] = 1.0f / ((0.999f * set[2] + 0.001f) * static_cast<float>(height));
        // Settings from 0 to 1 map to a power from 2 down to 0.001; the smaller the power, the
        // harder the edge.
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
            computeCurve(k, P, E, opacity);
        }

        std::int32_t* t = MP_geo_table[k];
        const double cx = set[6], cy = set[7], rx = set[1], ry = set[2], exponent = E;
        const double w = width;
        MP_ForEachBand(width, [&](int x0, int x1, int) {
            for (int x = x0; x < x1; ++x) {
                double d = std::fabs(x - cx);
                // Takes the nearest of the shape and its copies one picture width to either side.
                // With width 1000 and cx = 990, column 10 is 20 away instead of 980.
                if (panorama) d = std::min({d, std::fabs(x - w - cx), std::fabs(x + w - cx)});
                t[2 * x] = term(d * rx, exponent);
            }
        });
        MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) t[2 * y + 1] = term(std::fabs(y - cy) * ry, exponent);
        });
        computeColumnRuns(k, width);
    }

    // Comes after the loop over the sets, since it needs their row terms. Listing per row the sets
    // that reach it spares the pixel loops those that cannot contribute.
    if (g_valid) {
        const MP_Params* rec = params;
        MP_ForEachBand(height, [&](int y0, int y1, int) {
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
        });
    }
    params->geometry_needed = count;
    return status;
}

float MP_calcGeometryMethodOpacity(int x, int y, int, int, int, const MP_Params* params)
{
    if (!g_valid) return 0.0f;
    float a = -1.0f, s = -1.0f;
    if (x >= 0 && x < g_width && y >= 0 && y < g_height) {
        const std::size_t off = 32 * static_cast<std::size_t>(y);
        for (int n = 0; n < MP_geo_lineaddam[y]; ++n) {
            const std::int32_t* t = MP_geo_table[MP_geo_lineaddidx[off + n]];
            const std::int32_t c = t[2 * x];
            const std::int32_t sum = c + t[2 * y + 1];
            if (c < MP_GEO_ONE && sum < MP_GEO_ONE) a = std::max(a, MP_geo_exponent2[MP_geo_lineaddidx[off + n]][sum >> 14]);
        }
        for (int n = 0; n < MP_geo_linesubam[y]; ++n) {
            const std::int32_t* t = MP_geo_table[MP_geo_linesubidx[off + n]];
            const std::int32_t c = t[2 * x];
            const std::int32_t sum = c + t[2 * y + 1];
            if (c < MP_GEO_ONE && sum < MP_GEO_ONE) s = std::max(s, MP_geo_exponent2[MP_geo_linesubidx[off + n]][sum >> 14]);
        }
    }
    return finish(a, s, params->geometry_addam);
}

void MP_calcGeometryRowOpacity(int y, int x0, int x1, const MP_Params* params, float* out)
{
    if (x1 <= x0) return;
    if (!g_valid) {
        std::fill(out, out + (x1 - x0), 0.0f);
        return;
    }
    const int addam = params->geometry_addam;
    const bool rowInside = y >= 0 && y < g_height;
    const int na = rowInside ? MP_geo_lineaddam[y] : 0;
    const int ns = rowInside ? MP_geo_linesubam[y] : 0;
    const unsigned char* addList = rowInside ? MP_geo_lineaddidx + 32 * static_cast<std::size_t>(y) : nullptr;
    const unsigned char* subList = rowInside ? MP_geo_linesubidx + 32 * static_cast<std::size_t>(y) : nullptr;
    // Columns outside the prepared picture are covered by no set.
    const int c0 = std::clamp(x0, 0, g_width), c1 = std::clamp(x1, 0, g_width);

    constexpr int kChunk = 256;
    float a[kChunk], s[kChunk];
    for (int b = x0; b < x1; b += kChunk) {
        const int e = std::min(x1, b + kChunk);
        const int n = e - b;
        std::fill(a, a + n, -1.0f);
        // The chunk is cut to the picture here; pixels left at -1 on either side get the value of
        // an uncovered pixel from finishRow.
        const int cb = std::max(b, c0), ce = std::min(e, c1);
        if (cb < ce) {
            accumulateRow(addList, na, y, cb, ce, a + (cb - b));
            if (ns > 0) {
                std::fill(s, s + n, -1.0f);
                accumulateRow(subList, ns, y, cb, ce, s + (cb - b));
            }
        }
        finishRow(a, ns > 0 && cb < ce ? s : nullptr, n, addam, out + (b - x0));
    }
}

float3 MP_calcGeometryMethod(int x, int y, int width, int height, int row, const MP_Params* params, float3 source,
                             float3 result)
{
    return MP_calcGeometryMethodBlend(source, result, MP_calcGeometryMethodOpacity(x, y, width, height, row, params));
}
