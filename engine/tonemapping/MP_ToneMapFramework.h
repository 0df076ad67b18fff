#pragma once
// The local tone-mapping framework: every member gathers range-weighted luminance statistics in a
// window around each pixel (local mean M, gradient G, contrast A), turns them into a new colour,
// and the shared per-pixel tail compresses highlights, damps, protects edges and masks the effect
// through the "Maskierung" curve; the operator frame (MP_OperatorTail.h) then applies the layer
// blend (row 6) and the shape areas (row 7).
//
// A member is a small struct (see MP_ToneMapMember) with the step that makes the new colour; its
// driver is one call of MP_RunToneMap. Rows read by every member: p[0][0] radius fraction,
// p[1][0] intensity, p[2][0] light compression, p[3][0] / p[4][0] macro / micro detail (handed
// on, unused), p[5][0..11] mask spline, row 6 layer, row 7 shape areas; besides loopstep, lumr,
// lumg, lumb, previewscalingfactor, unit_kernel_multiplier, cpu_loopstep_mulitplier,
// tmedgeprotectexp, tmedgeprotectmul and the window outline lx (filled by the caller; entries are
// limited to 0..500 here).
//
// Per call (the radius window of MP_RadiusWindow.h):
//   r0 = trunc(500 * p[0][0] * previewscalingfactor * unit_kernel_multiplier), limited to 0..500
//   s  = max(1, MP_calcLoopstep(loopstep, r0)); r = r0 - r0 mod s, 1 when that is 0.
//   Spatial weight of (dx, dy): exp(-min(65535, trunc((dx^2 + dy^2) * scale)) / 65535), with the
//   flat scale 1 / r^2 or the Gaussian 65535 / (2 r^2) (radius 1: 1, 0.6065, 0.3679).
//   Range weight of two 16-bit luminances: 1 / (|Lc - Lk| / 65535 + 0.001).
// Luminance plane: (R wr + G wg + B wb) >> 14 with w = trunc(16384 * lum), at most 65535; with the
// adaptive luminance mode on, (R m0 + G m1 + B m2) >> 15 with the pixel's colour-map weights.
//
// Windows. General: rows dy = -r + k s (the first with y + dy >= 0; in panorama mode from
// max(-r, -y)) to min(r, height - 1 - y); in each row dx = -h + k s (first with x + dx >= 0) to
// min(h, width - 1 - x), h = lx[dy + 500]; in panorama mode -h..h with columns wrapped (any
// half-width). Size-1 (radius 1 without layer blend or shape areas): the 3 x 3 neighbourhood,
// rows clamped, columns clamped (wrapped in panorama mode). A window whose total weight is 0
// (possible when the step exceeds the picture) counts as the centre alone: M = l, G = A = 0.
//
// Tail, with c the source colour, l = Lc / 65535, e the member's intensity:
//   t = MP_calcTMtonecompressionfromtable(c, l, p[2][0]); n = member step;
//   d = MP_calcTMdampdark(t, n, lum, 0.7, l);
//   d = MP_calcTMedgeprotect_table(t, d, A, e) when tmedgeprotectmul >= 0.001;
//   m = mask[Lc]; effect = c (1 - m) + d m.
//
// Source and destination may be the same buffer (members that read neighbours' colours work from
// a copy). Results: MP_SUCCESS; MP_ZEROPOINTER / MP_NORESOLUTION for bad arguments;
// MP_OUTOFMEMORY when the luminance plane, the colour map or a table cannot be had (destination
// untouched); MP_CANCELLED when a cancel request stopped a pass (no row computed from an
// incomplete table is written; rows whose bands did not run keep the destination's content).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "MP_Engine.h"
#include "MP_KernelTable.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_Params.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_ToneCurves.h"
#include "MP_WindowLanes.h"

inline constexpr float MP_TM_DAMP = 0.7f;

// What a member step sees of one pixel.
struct MP_TMPixel {
    float3 c;       // source colour 0..1
    float3 t;       // tone-compressed colour
    float l;        // centre luminance 0..1
    int Lc;         // centre luminance, 16-bit
    float e;        // the member's intensity
    float M, G, A;  // local mean, gradient (signed), contrast, 0..1
    float R;        // signed root difference (members with kRootSum)
    float3 mean;    // local mean colour (members with kColourSum)
    float S0, S1;   // total weight and weighted luminance sum (16-bit units)
    bool size1;     // the 3 x 3 window computed the statistics
};

// Defaults of a member; a member derives from it and hides what it changes.
struct MP_ToneMapMember {
    static constexpr bool kGaussian = false;           // Gaussian spatial weights (else flat)
    static constexpr bool kGradientSum = false;        // gathers the signed difference (gradient G)
    static constexpr bool kRootSum = false;            // gathers the signed root difference
    static constexpr bool kColourSum = false;          // gathers the local mean colour
    static constexpr bool kCentreFromColour = false;   // general windows take Lc from the colour
    static constexpr bool kMaskFromLuminance = false;  // general windows index the mask by l
    static constexpr bool kTable = false;              // fills a member table (fill below)
    float e = 0.0f;                                    // intensity
    const float* table = nullptr;                      // the member table once filled
    void fill(int, int, float*) const {}
};

// The per-call state shared by the passes; prepared by MP_beginToneMap, read by the band workers.
struct MP_ToneMapCall {
    int width = 0, height = 0;
    MP_RadiusWindow window;  // radius, step, row half-widths, spatial weights, panorama flag
    float lightCompression = 0.0f;
    float3 lum{};
    bool edgeProtect = false;
    bool adaptive = false;
    unsigned short* plane = nullptr;   // luminance plane (scratch buffer or the caller's)
    unsigned short* colmap = nullptr;  // colour map (adaptive mode only)
    std::unique_ptr<unsigned short[]> ownColmap;
    std::unique_ptr<float[]> mask;    // mask by luminance
    std::unique_ptr<float[]> member;  // member table
    const float* range = nullptr;     // range weights (built once)
};

// Radius, step and scale of a call (exposed for tests): r0, s and r as above.
struct MP_TMGeometry {
    int r0, step, radius;
    float scale;
};
MP_TMGeometry MP_calcToneMapGeometry(const MP_Params* params, bool gaussian);
// Spatial weight of the offset (dx, dy) for a kernel scale.
float MP_calcTMkernelWeight(int dx, int dy, float scale);

// Steps before the band pass: argument check, radius, planes, spatial, range and mask tables, LI
// and EP tables, and the member table through fill(i0, i1, table) on the task pool.
using MP_TMTableFill = void (*)(const void* member, int i0, int i1, float* table);
int MP_beginToneMap(MP_ToneMapCall& call, int width, int height, const unsigned short* src, const unsigned short* dst,
                    int srcBpp, int dstBpp, MP_Params* params, bool gaussian, MP_TMTableFill fill, const void* member,
                    unsigned short* plane, unsigned short* colmap);

namespace MP_TM {

// Window sums. S2 and S3 in 16-bit units like S1; S4 is the signed root sum, SR..SB colour sums.
template <bool kGradient, bool kRoot, bool kColour>
struct Sums {
    float S0 = 0, S1 = 0, S2 = 0, S3 = 0, S4 = 0, SR = 0, SG = 0, SB = 0;
    inline void add(const MP_ToneMapCall& t, const unsigned short* colours, int stride, float w, int Lc, int Lk,
                    std::size_t pixel)
    {
        const int d = Lc - Lk;
        const float fd = static_cast<float>(d);
        S0 += w;
        S1 += w * static_cast<float>(Lk);
        if constexpr (kGradient) S2 += w * fd;
        S3 += w * std::fabs(fd);
        if constexpr (kRoot) {
            const float root = MP_sqrt_table[d < 0 ? -d : d];
            S4 += d < 0 ? -w * root : w * root;
        }
        if constexpr (kColour) {
            const unsigned short* p = colours + pixel * static_cast<std::size_t>(stride);
            SR += w * static_cast<float>(p[0]);
            SG += w * static_cast<float>(p[1]);
            SB += w * static_cast<float>(p[2]);
        }
        (void)t;
    }
};

inline int wrapColumn(int x, int width)
{
    x %= width;
    return x < 0 ? x + width : x;
}

template <class S>
void walkSize1(const MP_ToneMapCall& t, const unsigned short* colours, int stride, int x, int y, int Lc, S& sums)
{
    const int w = t.width;
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y < t.height - 1 ? y + 1 : t.height - 1};
    int cols[3];
    if (t.window.panorama) {
        cols[0] = wrapColumn(x - 1, w);
        cols[2] = wrapColumn(x + 1, w);
    } else {
        cols[0] = x > 0 ? x - 1 : 0;
        cols[2] = x < w - 1 ? x + 1 : w - 1;
    }
    cols[1] = x;
    const float edge = t.window.weight(0, -1);
    const float diagonal = t.window.weight(-1, -1);
    for (int j = 0; j < 3; ++j) {
        const std::size_t rowStart = static_cast<std::size_t>(rows[j]) * static_cast<std::size_t>(w);
        for (int i = 0; i < 3; ++i) {
            const std::size_t pixel = rowStart + static_cast<std::size_t>(cols[i]);
            const int Lk = t.plane[pixel];
            const int d = Lc - Lk;
            float wk;
            if (i == 1 && j == 1)
                wk = t.range[0] * t.window.weight(0, 0);
            else
                wk = (i == 1 || j == 1 ? edge : diagonal) * t.range[d < 0 ? -d : d];
            sums.add(t, colours, stride, wk, Lc, Lk, pixel);
        }
    }
}

// The statistics of the sums into the pixel record.
template <class S>
void statistics(const S& sums, MP_TMPixel& px)
{
    px.S0 = sums.S0;
    px.S1 = sums.S1;
    if (!(sums.S0 > 0.0f)) {  // no sample carried weight: the centre alone
        px.M = px.l;
        px.G = px.A = px.R = 0.0f;
        px.mean = px.c;
        px.S0 = 1.0f;
        px.S1 = static_cast<float>(px.Lc);
        return;
    }
    const float inv = 1.0f / sums.S0;
    const float q = inv * MP_UNIT;
    px.M = sums.S1 * q;
    px.G = sums.S2 * q;
    px.A = sums.S3 * q;
    px.R = sums.S4 * inv;
    px.mean = {sums.SR * q, sums.SG * q, sums.SB * q};
}

// The window-lane terms of a member's sums (at most one of gradient, root and colour sums).
template <class Member>
constexpr MP_LaneTerms laneTerms()
{
    static_assert(int(Member::kGradientSum) + int(Member::kRootSum) + int(Member::kColourSum) <= 1,
                  "the window lanes hold one of the gradient, root and colour sums");
    if constexpr (Member::kColourSum) return MP_LaneTerms::ToneColour;
    if constexpr (Member::kRootSum) return MP_LaneTerms::ToneRoot;
    if constexpr (Member::kGradientSum) return MP_LaneTerms::ToneGradient;
    return MP_LaneTerms::Tone;
}

// The sums of pixel i of a span from its window lanes.
template <class S>
void sumsFromLanes(const MP_LaneSums& z, int i, MP_LaneTerms terms, S& sums)
{
    sums.S0 = z.W[i];
    sums.S1 = z.S[0][i];
    sums.S3 = z.S[1][i];
    if (terms == MP_LaneTerms::ToneGradient) sums.S2 = z.S[2][i];
    if (terms == MP_LaneTerms::ToneRoot) sums.S4 = z.S[2][i];
    if (terms == MP_LaneTerms::ToneColour) {
        sums.SR = z.S[2][i];
        sums.SG = z.S[3][i];
        sums.SB = z.S[4][i];
    }
}

// One span of the band pass: the centres of its pixels first, then their general windows summed
// sixteen pixels at once (the same sums as the walk, sample for sample), then each pixel's step.
template <class Member>
void span(const MP_ToneMapCall& t, const Member& m, const MP_OperatorSpan& s)
{
    const bool size1 = !s.full && t.window.radius == 1;
    struct Centre {
        float3 c;
        float l;
        int maskIndex;
    };
    Centre centres[MP_OPERATOR_SPAN];
    int Lc[MP_OPERATOR_SPAN];
    const int n = s.count();
    for (int i = 0; i < n; ++i) {
        const int x = s.x0 + i;
        const std::size_t pixel =
            static_cast<std::size_t>(s.y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x);
        // The source colour by division: v / 65535 * 65535 gives v back, so a mask of 0 returns
        // the exact source value.
        const unsigned short* sp = s.pixel(x, s.y);
        Centre& ce = centres[i];
        ce.c = {sp[0] / 65535.0f, sp[1] / 65535.0f, sp[2] / 65535.0f};
        Lc[i] = t.plane[pixel];
        ce.maskIndex = Lc[i];
        ce.l = static_cast<float>(Lc[i]) * MP_UNIT;
        if constexpr (Member::kCentreFromColour) {
            if (!size1) {
                float Q;
                if (t.adaptive) {
                    const unsigned short* cm = t.colmap + pixel * 3;
                    Q = (static_cast<float>(cm[0]) * ce.c.r + static_cast<float>(cm[1]) * ce.c.g +
                         static_cast<float>(cm[2]) * ce.c.b) *
                        (1.0f / 32767.0f);
                } else {
                    Q = t.lum.r * ce.c.r + t.lum.g * ce.c.g + t.lum.b * ce.c.b;
                }
                const float q = MP_clamp(Q, 0.0f, 1.0f);
                Lc[i] = static_cast<int>(65535.0f * q);
                ce.maskIndex = static_cast<int>(65535.0f * Q) & 0xFFFF;
                ce.l = Q;
            }
        }
        if constexpr (Member::kMaskFromLuminance) {
            if (!size1) ce.maskIndex = MP_toneIndex(ce.l);
        }
    }
    constexpr MP_LaneTerms kTerms = laneTerms<Member>();
    MP_LaneSums lanes;
    if (!size1) {
        MP_LaneQuery q;
        q.window = &t.window;
        q.plane = t.plane;
        q.source = s.source;
        q.stride = s.sourceStride;
        q.terms = kTerms;
        q.floor = 0.001f;  // the lanes' 1 / (d / 65535 + 0.001) is the range table's value to the bit
        q.power = MP_sqrt_table;
        q.centres = Lc;
        MP_windowLaneSums(q, s.x0, n, s.y, lanes);
    }
    for (int i = 0; i < n; ++i) {
        if (s.opacity && s.opacity[i] <= 0.0f) continue;  // keeps its source
        const Centre& ce = centres[i];
        MP_TMPixel px{};
        px.c = ce.c;
        px.e = m.e;
        px.size1 = size1;
        px.Lc = Lc[i];
        px.l = ce.l;
        const float l = ce.l;
        Sums<Member::kGradientSum, Member::kRootSum, Member::kColourSum> sums;
        if (size1)
            walkSize1(t, s.source, s.sourceStride, s.x0 + i, s.y, Lc[i], sums);
        else
            sumsFromLanes(lanes, i, kTerms, sums);
        statistics(sums, px);
        px.t = MP_calcTMtonecompressionfromtable(px.c, l, t.lightCompression);
        const float3 nc = m.step(px);
        float3 d = MP_calcTMdampdark(px.t, nc, t.lum, MP_TM_DAMP, l);
        if (t.edgeProtect) d = MP_calcTMedgeprotect_table(px.t, d, px.A, m.e);
        const float k = t.mask[ce.maskIndex];
        float* e = s.e + 3 * i;
        e[0] = px.c.r * (1.0f - k) + d.r * k;
        e[1] = px.c.g * (1.0f - k) + d.g * k;
        e[2] = px.c.b * (1.0f - k) + d.b * k;
    }
}

}  // namespace MP_TM

// Runs a member over the picture (see the top of this file). plane (width x height) and colmap
// (width x height x 3): work buffers of the caller that the call fills (iterative passes), or null
// for the scratch buffer and an allocation of the call's own.
template <class Member>
int MP_RunToneMap(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params, Member member, const MP_OperatorOptions& frame = {},
                  unsigned short* plane = nullptr, unsigned short* colmap = nullptr)
{
    MP_ToneMapCall call;
    MP_TMTableFill fill = nullptr;
    if constexpr (Member::kTable)
        fill = [](const void* mm, int i0, int i1, float* table) {
            static_cast<const Member*>(mm)->fill(i0, i1, table);
        };
    int status = MP_beginToneMap(call, width, height, src, dst, srcBpp, dstBpp, params, Member::kGaussian, fill,
                                 &member, plane, colmap);
    if (status != MP_SUCCESS) return status;
    member.table = call.member.get();
    MP_OperatorOptions options = frame;
    options.readsNeighbours = Member::kColourSum;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) { MP_TM::span(call, member, s); }, options);
}

// Intensity of most members: p[1][0] + 0.001.
inline float MP_TMIntensity(float v) { return v + 0.001f; }

// The whole driver of a member whose intensity is a function of p[1][0]; row: the driver's kernel
// table row (layer and geometry rows).
template <class Member>
int MP_ToneMapDriver(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                     int srcBpp, int dstBpp, MP_Params* params, float (*intensity)(float) = MP_TMIntensity)
{
    if (!params) return MP_ZEROPOINTER;
    Member m;
    m.e = intensity(params->p[1][0]);
    return MP_RunToneMap(row, width, height, src, dst, srcBpp, dstBpp, params, m);
}

// Defines the kernel driver MP_calcPixel<Name> of a member: its kernel table row, then
// MP_ToneMapDriver<Member> (further arguments: the intensity function).
#define MP_TONEMAP_DRIVER(Name, Member, ...)                                                                        \
    int MP_calcPixel##Name(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, \
                           MP_Params* params)                                                                       \
    {                                                                                                               \
        static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixel##Name);                                     \
        return MP_ToneMapDriver<Member>(kRow, width, height, src, dst, srcBpp, dstBpp,                              \
                                        params __VA_OPT__(, ) __VA_ARGS__);                                         \
    }
