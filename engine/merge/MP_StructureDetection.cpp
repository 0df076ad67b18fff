// Structure detection: scene masks, their display and blends, grey conversion.
#include "MP_StructureDetection.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_Maths.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr int kStructureValues = 5;  // Y, E, Cr, Cg, Cb
// 65535 / sqrt(3), truncated: the value each channel of a neutral grey gets from the normalisation
// below. Black has no direction of its own and is therefore classified like grey.
constexpr unsigned short kBlackDirection = 37836;
constexpr short kMaskOn = 32767;
// Two non-negative vectors of length 1 are at most sqrt(2) apart, so this factor brings their
// distance to 0..1.
constexpr float kInvSqrt2 = 0.70710678f;

// Pass variables of this file's passes (one call at a time).
struct TaskParamsV {
    // One record serves all passes. A driver value-initialises it and sets the fields its own task
    // reads, so a new task must have its fields filled by its driver.
    int width;
    int height;
    const unsigned short* image;
    const unsigned short* first;
    // Second operand of the blends and also their destination: the result replaces it in place.
    unsigned short* second;
    unsigned short* destination;
    // Structure buffer, kStructureValues numbers a pixel; written by the structure pass and read
    // by the classifiers and display copies.
    unsigned short* buffer;
    // Masks being written (classification and blur); cmasks below holds the caller's read-only
    // masks for display and blending.
    short* masks[4];
    const short* cmasks[4];
    float weights[4];
    int colours[4];
    int intensity;  // trunc(8192 intensity)
    float filter[3];
    MP_Params blur;
    // One result per mask, because a blur task has no return value; the driver reads them after
    // the pass.
    std::atomic<int> blurStatus[4];
};


// Gives read access only; the blur task casts for itself because it stores a status in the record.
inline const TaskParamsV& vars(const TaskFuncParams& t) { return *static_cast<const TaskParamsV*>(t.vparams); }

// Multiplies in size_t: 50,000 rows of 50,000 pixels are 2.5 billion, beyond a 32-bit int.
inline std::size_t rowOffset(int y, int width) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }

// Pointers are tested before the size, so a null picture is reported even when the size is invalid
// too. Callers with a single picture pass it twice.
int checkPicture(int width, int height, const void* a, const void* b)
{
    if (a == nullptr || b == nullptr) return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    return MP_SUCCESS;
}

// Runs a row-band pass over the call's pass variables v; MP_SUCCESS or MP_CANCELLED.
int runBands(MP_TaskFunc task, TaskParamsV& v, int height)
{
    // The record carries the address of v, which lives on the driver's stack and must stay valid
    // until the bands are done.
    return MP_RunBandsOneBatch(task, MP_PassRecord(v), height);
}

inline unsigned short clamp16(std::int64_t v)
{
    return static_cast<unsigned short>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// ---------------------------------------------------------------------------------------------
// Structure buffer

inline int greyOf(const unsigned short* p) { return (p[0] + 2 * p[1] + p[2]) >> 2; }

// Writes five numbers for each pixel of its rows: grey, edge strength and the colour direction.
// The edge needs the rows above and below, which may belong to another band, so the image must not
// share memory with the buffer being written.
void MP_task_calcStructureBuffer(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const int W = v.width, H = v.height;
    // Recomputes a neighbour's grey from the image rather than reading it from the buffer, where
    // another band may not have written it yet.
    auto Y = [&](int x, int y) { return greyOf(v.image + (rowOffset(y, W) + static_cast<std::size_t>(x)) * 3); };
    for (int y = t.y_start; y < t.y_end; ++y) {
        // Neighbours wrap around to the opposite side, so border pixels need no special case. In a
        // picture one row high both vertical neighbours are the pixel itself and add no
        // difference.
        const int yu = y == 0 ? H - 1 : y - 1;
        const int yd = y == H - 1 ? 0 : y + 1;
        unsigned short* out = v.buffer + rowOffset(y, W) * kStructureValues;
        for (int x = 0; x < W; ++x, out += kStructureValues) {
            const int xl = x == 0 ? W - 1 : x - 1;
            const int xr = x == W - 1 ? 0 : x + 1;
            const unsigned short* p = v.image + (rowOffset(y, W) + static_cast<std::size_t>(x)) * 3;
            const int c = greyOf(p);
            const int direct =
                std::abs(Y(x, yu) - c) + std::abs(Y(x, yd) - c) + std::abs(Y(xl, y) - c) + std::abs(Y(xr, y) - c);
            const int diagonal =
                std::abs(Y(xl, yu) - c) + std::abs(Y(xr, yu) - c) + std::abs(Y(xl, yd) - c) + std::abs(Y(xr, yd) - c);
            // Direct neighbours count twice and diagonal ones once, a total weight of 12; 12 *
            // 65535 = 786420 is the largest possible sum and the divisor below.
            const float sum = static_cast<float>(2 * direct + diagonal);
            out[0] = static_cast<unsigned short>(c);
            // The square root lifts weak edges: when all eight neighbours differ by 100, the sum
            // is 1200, the ratio about 0.0015, and the stored value about 2560 instead of 100.
            out[1] = static_cast<unsigned short>(std::min(65535.0f, MP_sqrt(sum / 786420.0f) * 65535.0f));
            const float R = p[0], G = p[1], B = p[2];
            // Dividing by the vector length removes brightness: (100, 100, 100) and (200, 200,
            // 200) store the same direction.
            const float len = MP_sqrt(R * R + G * G + B * B);
            if (len > 0.0f) {
                for (int k = 0; k < 3; ++k)
                    out[2 + k] =
                        static_cast<unsigned short>(std::min(65535.0f, static_cast<float>(p[k]) / len * 65535.0f));
            } else {
                out[2] = out[3] = out[4] = kBlackDirection;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Classification

struct Pixel {
    // The five buffer values scaled to 0..1: grey, edge strength and the colour direction. As r, g
    // and b form a direction, comparing them says nothing about how bright the pixel is.
    float y, e, r, g, b;
};

struct Ref {
    float r, g, b;
};
constexpr Ref rgb8(int r, int g, int b)
{
    return Ref{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f};
}

// A reference with the grey level z (or centre) and width of its grey membership.
struct GreyRef {
    Ref c;
    float z;
    float w;
};

// These are directions too, not display colours: (109, 144, 180) / 255 has a length very close to
// 1. A new reference should be normalised likewise, or its distance to a pixel will include a
// difference in length.
constexpr Ref kSky[] = {rgb8(109, 144, 180), rgb8(10, 121, 222), rgb8(2, 58, 241)};
constexpr Ref kVegetation[] = {rgb8(144, 190, 55), rgb8(148, 174, 114), rgb8(154, 164, 122)};
constexpr Ref kNeutral[] = {rgb8(147, 147, 147), rgb8(139, 147, 156)};
constexpr Ref kGrey147 = rgb8(147, 147, 147);
// The first two entries share a colour but accept different grey ranges; since best takes the
// maximum, together they act as one wider range.
constexpr GreyRef kSand[] = {
    {rgb8(188, 134, 107), 0.7f, 0.3f}, {rgb8(188, 134, 107), 0.6f, 0.4f}, {rgb8(245, 67, 34), 0.5f, 0.5f}};

// Memberships are never negative: a product of two negative factors must not look like a match.
inline float tri(float x, float c, float w) { return std::max(0.0f, 1.0f - MP_fabs(c - x) / w); }
inline float L(const Pixel& p, float z) { return std::max(0.0f, 1.0f - MP_fabs(z - p.y) / (1.0f - z)); }
// 1 for equal directions and about 0 for perpendicular ones. It falls slowly: a neutral grey still
// scores about 0.86 against the first kSky entry, which is why most scores are guarded by a
// channel comparison first.
inline float sim(const Pixel& p, const Ref& ref)
{
    const float dr = p.r - ref.r, dg = p.g - ref.g, db = p.b - ref.b;
    return 1.0f - MP_sqrt(dr * dr + dg * dg + db * db) * kInvSqrt2;
}
// 0 for a neutral grey and 1 for a pure primary; small values mark pixels without a distinct
// colour.
inline float maxDiff(const Pixel& p) { return std::max({MP_fabs(p.r - p.g), MP_fabs(p.r - p.b), MP_fabs(p.g - p.b)}); }

// The highest score over a reference table, so a class matches when one of its references does.
// Starting at minus infinity lets negative scores through, such as (sim - 0.5) * 2 for a distant
// colour; sceneMask then treats them as no match.
template <class F, std::size_t N>
inline float best(const Ref (&refs)[N], F&& score)
{
    float m = -std::numeric_limits<float>::infinity();
    for (const Ref& r : refs) m = std::max(m, score(r));
    return m;
}
template <class F, std::size_t N>
inline float best(const GreyRef (&refs)[N], F&& score)
{
    float m = -std::numeric_limits<float>::infinity();
    for (const GreyRef& r : refs) m = std::max(m, score(r));
    return m;
}

// Memberships for masks 1 to 3 in that order. A score whose colour condition fails stays 0, which
// is below the 0.05 needed to be chosen.
struct Scores {
    float s1, s2, s3;
};

// Scores kVegetation, kSky and kNeutral for masks 1 to 3. The stretch (sim - 0.5) * 2 spreads
// similarities of 0.5..1 over 0..1, because even unlike colours have a fairly high sim.
Scores landscape(const Pixel& p)
{
    Scores s{0.0f, 0.0f, 0.0f};
    if (p.g > 0.8f * p.r && p.g > p.b)
        s.s1 = best(kVegetation,
                    [&](const Ref& r) { return (sim(p, r) - 0.5f) * 2.0f * L(p, 0.5f) * tri(p.e, 0.15f, 0.85f); });
    // Blue must exceed both other channels. A perfect colour match with grey 0.8 and edge 0.05
    // scores 1 * 0.4 * 1 = 0.4.
    if (p.r < p.b && p.g < p.b)
        s.s2 = best(kSky, [&](const Ref& r) { return sim(p, r) * L(p, 0.5f) * tri(p.e, 0.05f, 0.95f); });
    if (maxDiff(p) < 0.1f)
        s.s3 = best(kNeutral, [&](const Ref& r) {
            // The larger of two grey curves keeps bright neutral areas: at grey 1 the first gives
            // 0 but the second 1 - 0.2 / 0.8 = 0.75.
            return std::max(0.0f, (sim(p, r) - 0.25f) / 0.75f) * std::max(L(p, 0.5f), tri(p.y, 0.8f, 0.8f)) *
                   tri(p.e, 0.1f, 0.9f);
        });
    return s;
}

// Same scheme with kSky, kSand and a single neutral grey for masks 1 to 3. The first two
// conditions require a different strongest channel, so a pixel cannot pass both.
Scores altstadt(const Pixel& p)
{
    Scores s{0.0f, 0.0f, 0.0f};
    if (p.b > p.r && p.b > p.g)
        s.s1 = best(kSky, [&](const Ref& r) { return sim(p, r) * L(p, 0.5f) * tri(p.e, 0.05f, 0.95f); });
    if (p.r > p.g && p.r > p.b)
        s.s2 = best(kSand, [&](const GreyRef& r) { return sim(p, r.c) * L(p, r.z) * tri(p.e, 0.15f, 0.85f); });
    if (maxDiff(p) < 0.1f) {
        // Of the three grey curves the one around 0.9 keeps white in play with about 0.89, while 1
        // - e lowers the score steadily as edges get stronger.
        const float v = (sim(p, kGrey147) - 0.25f) / 0.75f *
                        std::max({tri(p.y, 0.9f, 0.9f), L(p, 0.5f), tri(p.y, 0.7f, 0.7f)}) * (1.0f - p.e);
        s.s3 = std::max(0.0f, v);
    }
    return s;
}

// Mask 1 takes kBeachSand, mask 2 kSky and mask 3 bluish neutral tones. The last two conditions
// overlap, so for a pale blue pixel the higher score decides.
Scores beach(const Pixel& p)
{
    static constexpr GreyRef kBeachSand[] = {
        {rgb8(160, 149, 132), 0.7f, 0.3f}, {rgb8(190, 135, 105), 0.5f, 0.5f}, {rgb8(165, 160, 113), 0.8f, 0.2f}};
    Scores s{0.0f, 0.0f, 0.0f};
    if (p.r > 0.95f * p.g && p.r > p.b)
        s.s1 = best(kBeachSand, [&](const GreyRef& r) {
            // The stretch by 4 maps similarities of 0.75..1 to 0..1, so a sim of 0.9 counts as 0.6
            // and one below 0.75 turns negative.
            return (sim(p, r.c) - 0.75f) * 4.0f * tri(p.y, r.z, r.w) * tri(p.e, 0.15f, 0.85f);
        });
    if (p.r < p.b && p.g < p.b)
        s.s2 = best(kSky, [&](const Ref& r) { return sim(p, r) * L(p, 0.5f) * tri(p.e, 0.05f, 0.95f); });
    if (maxDiff(p) < 0.15f && p.r < p.b)
        s.s3 = best(kNeutral, [&](const Ref& r) {
            // Two edge curves combined by their maximum: smooth areas score through the one around
            // 0.1, and moderately textured ones near 0.3 still reach 1.
            return std::max(0.0f, (sim(p, r) - 0.25f) / 0.75f) * std::max(L(p, 0.5f), tri(p.y, 0.8f, 0.8f)) *
                   std::max(tri(p.e, 0.3f, 0.7f), tri(p.e, 0.1f, 0.9f));
        });
    return s;
}

constexpr GreyRef kFlowersBlumen[] = {{rgb8(254, 23, 14), 0.5f, 0.5f},
                                      {rgb8(207, 150, 2), 0.6f, 0.4f},
                                      {rgb8(151, 83, 188), 0.5f, 0.5f},
                                      {rgb8(180, 160, 86), 0.5f, 0.5f}};

// Mask 2 accepts clearly coloured pixels of whatever hue, so its condition overlaps those of masks
// 1 and 3, and the better reference match settles it.
Scores blumen(const Pixel& p)
{
    Scores s{0.0f, 0.0f, 0.0f};
    if (p.b > p.r && p.b > p.g)
        s.s1 = best(kSky, [&](const Ref& r) { return sim(p, r) * L(p, 0.5f) * tri(p.e, 0.05f, 0.95f); });
    if (maxDiff(p) >= 0.1f)
        s.s2 = best(kFlowersBlumen,
                    [&](const GreyRef& r) { return sim(p, r.c) * tri(p.y, r.z, r.w) * tri(p.e, 0.1f, 0.9f); });
    if (p.g > 0.8f * p.r && p.b < p.g)
        s.s3 = best(kVegetation, [&](const Ref& r) { return sim(p, r) * L(p, 0.5f) * (1.0f - p.e); });
    return s;
}

Scores wald(const Pixel& p)
{
    // The first colour appears twice so that dark greens match too: at grey 0.1 the entry around
    // 0.5 gives 0.2, the one around 0.2 gives 0.875.
    static constexpr GreyRef kWaldVegetation[] = {{rgb8(144, 190, 55), 0.5f, 0.5f},
                                                  {rgb8(144, 190, 55), 0.2f, 0.8f},
                                                  {rgb8(148, 174, 114), 0.5f, 0.5f},
                                                  {rgb8(154, 164, 122), 0.5f, 0.5f},
                                                  {rgb8(180, 160, 86), 0.6f, 0.4f}};
    static constexpr GreyRef kWaldFlowers[] = {
        {rgb8(254, 23, 14), 0.5f, 0.5f}, {rgb8(207, 150, 2), 0.6f, 0.4f}, {rgb8(215, 116, 75), 0.4f, 0.6f}};
    // The neutral entry counts only for greys above 0.8, so ordinary mid-grey pixels get nothing
    // from it.
    static constexpr GreyRef kWaldSky[] = {
        {kSky[0], 0.5f, 0.5f}, {kSky[1], 0.5f, 0.5f}, {kSky[2], 0.5f, 0.5f}, {kGrey147, 0.9f, 0.1f}};
    Scores s{0.0f, 0.0f, 0.0f};
    if (p.g > 0.8f * p.r && p.g > p.b)
        s.s1 = best(kWaldVegetation, [&](const GreyRef& r) { return sim(p, r.c) * tri(p.y, r.z, r.w) * (1.0f - p.e); });
    if (maxDiff(p) >= 0.1f)
        s.s2 = best(kWaldFlowers,
                    [&](const GreyRef& r) { return sim(p, r.c) * tri(p.y, r.z, r.w) * tri(p.e, 0.1f, 0.9f); });
    // No colour condition here: this score is computed for every pixel and competes with the two
    // above on value alone.
    s.s3 = best(kWaldSky, [&](const GreyRef& r) { return sim(p, r.c) * tri(p.y, r.z, r.w) * tri(p.e, 0.05f, 0.95f); });
    return s;
}

Scores wuste(const Pixel& p)
{
    // Only the grey level of these entries is used, through L, which derives its own width from
    // it. The zero widths must not reach tri, which divides by the width.
    static constexpr GreyRef kWusteSky[] = {
        {kSky[0], 0.5f, 0.0f}, {kSky[1], 0.5f, 0.0f}, {kSky[2], 0.5f, 0.0f}, {kGrey147, 0.9f, 0.0f}};
    Scores s{0.0f, 0.0f, 0.0f};
    if (p.r > p.g && p.r > p.b)
        s.s1 = best(kSand, [&](const GreyRef& r) { return sim(p, r.c) * L(p, r.z) * tri(p.e, 0.15f, 0.85f); });
    if (p.g > 0.8f * p.r && p.g > p.b)
        s.s2 = best(kVegetation,
                    [&](const Ref& r) { return (sim(p, r) - 0.5f) * 2.0f * L(p, 0.5f) * tri(p.e, 0.15f, 0.85f); });
    // Computed without a colour condition, so it also applies where both scores above stayed 0.
    s.s3 = best(kWusteSky, [&](const GreyRef& r) { return sim(p, r.c) * L(p, r.z) * tri(p.e, 0.05f, 0.95f); });
    return s;
}

// Mask 1 takes neutral tones, mask 2 kSky and mask 3 kVegetation. Blue must exceed red and green
// by 20 percent for mask 2, which leaves weakly blue pixels to the neutral score.
Scores schneeberg(const Pixel& p)
{
    Scores s{0.0f, 0.0f, 0.0f};
    if (maxDiff(p) < 0.15f)
        s.s1 = best(kNeutral, [&](const Ref& r) {
            // Curves around 0.3, 0.5 and 0.8 together cover dark to bright neutral tones; at grey
            // 0.3 they give 1, 0.6 and 0.375.
            return std::max(0.0f, (sim(p, r) - 0.25f) / 0.75f) *
                   std::max({tri(p.y, 0.3f, 0.7f), L(p, 0.5f), tri(p.y, 0.8f, 0.8f)}) * tri(p.e, 0.1f, 0.9f);
        });
    if (p.b > 1.2f * p.r && p.b > 1.2f * p.g)
        s.s2 = best(kSky, [&](const Ref& r) { return sim(p, r) * L(p, 0.5f) * (1.0f - p.e); });
    if (p.g > 0.8f * p.r && p.g > p.b)
        s.s3 = best(kVegetation, [&](const Ref& r) { return (sim(p, r) - 0.75f) * 4.0f * L(p, 0.5f) * (1.0f - p.e); });
    return s;
}

Scores sharpness(const Pixel& p)
{
    const float k = 1.0f / (p.y + 0.001f);
    return Scores{tri(p.e, 0.2f, 0.8f) * k, tri(p.e, 0.1f, 0.9f) * k, tri(p.e, 0.05f, 0.95f) * k};
}

// Bright pixels go to mask 1, middle greys to mask 2 and dark ones to mask 3; black scores about
// 0.001, 0.34 and 0.82.
Scores luminance(const Pixel& p)
{
    const float y = p.y + 0.001f;
    return Scores{tri(y, 0.75f, 0.75f), tri(y, 0.4f, 0.6f), tri(y, 0.15f, 0.85f)};
}

// Distance of the colour direction from neutral grey. Grey itself scores best for mask 3 (about
// 0.94), pure red with d about 0.65 for mask 1 (0.46 against 0.40 and 0.37).
Scores saturation(const Pixel& p)
{
    const float dr = p.r - kGrey147.r, dg = p.g - kGrey147.g, db = p.b - kGrey147.b;
    const float d = MP_sqrt(dr * dr + dg * dg + db * db) * kInvSqrt2;
    return Scores{tri(d, 0.24f, 0.76f), tri(d, 0.12f, 0.88f), tri(d, 0.06f, 0.94f)};
}

// Scene types: exactly one mask per pixel.
inline int sceneMask(const Scores& s)
{
    // The comparisons accept equality, so on a tie the earlier mask wins: 0.3, 0.3, 0.1 returns 0.
    // When no score reaches 0.05 the pixel falls to index 3, the fourth mask.
    if (s.s1 >= 0.05f && s.s1 >= s.s2 && s.s1 >= s.s3) return 0;
    if (s.s2 >= 0.05f && s.s2 >= s.s1 && s.s2 >= s.s3) return 1;
    if (s.s3 >= 0.05f && s.s3 >= s.s1 && s.s3 >= s.s2) return 2;
    return 3;
}

inline Pixel pixelOf(const unsigned short* sb)
{
    constexpr float k = 1.0f / 65535.0f;
    return Pixel{sb[0] * k, sb[1] * k, sb[2] * k, sb[3] * k, sb[4] * k};
}

// The classifier is a template argument, so each scene type gets its own row loop without a call
// through a pointer per pixel. The loop just switches mask values on and relies on the driver
// having zeroed all four masks.
template <Scores (*Classify)(const Pixel&)>
void sceneRows(const TaskFuncParams& t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* sb = v.buffer + rowOffset(y, v.width) * kStructureValues;
        const std::size_t row = rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x, sb += kStructureValues)
            v.masks[sceneMask(Classify(pixelOf(sb)))][row + static_cast<std::size_t>(x)] = kMaskOn;
    }
}

// Types 8 to 10: each of masks 1 to 3 when its membership is at least 0.05 and not below the others.
template <Scores (*Classify)(const Pixel&)>
void memberRows(const TaskFuncParams& t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* sb = v.buffer + rowOffset(y, v.width) * kStructureValues;
        const std::size_t row = rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x, sb += kStructureValues) {
            const Scores s = Classify(pixelOf(sb));
            const std::size_t i = row + static_cast<std::size_t>(x);
            // Three independent tests instead of one choice: tied scores switch on several masks,
            // and a pixel with three low scores gets none. The fourth mask is not written and
            // stays 0.
            if (s.s1 >= 0.05f && s.s1 >= s.s2 && s.s1 >= s.s3) v.masks[0][i] = kMaskOn;
            if (s.s2 >= 0.05f && s.s2 >= s.s1 && s.s2 >= s.s3) v.masks[1][i] = kMaskOn;
            if (s.s3 >= 0.05f && s.s3 >= s.s1 && s.s3 >= s.s2) v.masks[2][i] = kMaskOn;
        }
    }
}

// Plain functions with the by-value signature of MP_TaskFunc, which the templates do not have;
// classifierOf hands out their addresses.
void MP_task_calcStructureDetection_Landscape(TaskFuncParams t) { sceneRows<landscape>(t); }
void MP_task_calcStructureDetection_Altstadt(TaskFuncParams t) { sceneRows<altstadt>(t); }
void MP_task_calcStructureDetection_Beach(TaskFuncParams t) { sceneRows<beach>(t); }
void MP_task_calcStructureDetection_Blumen(TaskFuncParams t) { sceneRows<blumen>(t); }
void MP_task_calcStructureDetection_Wald(TaskFuncParams t) { sceneRows<wald>(t); }
void MP_task_calcStructureDetection_Wuste(TaskFuncParams t) { sceneRows<wuste>(t); }
void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams t) { sceneRows<schneeberg>(t); }
void MP_task_calcStructureDetection_Sharpness(TaskFuncParams t) { memberRows<sharpness>(t); }
void MP_task_calcStructureDetection_Luminance(TaskFuncParams t) { memberRows<luminance>(t); }
void MP_task_calcStructureDetection_Saturation(TaskFuncParams t) { memberRows<saturation>(t); }

MP_TaskFunc classifierOf(int type)
{
    switch (type) {
    case MP_STRUCTURE_LANDSCAPE: return MP_task_calcStructureDetection_Landscape;
    case MP_STRUCTURE_ALTSTADT: return MP_task_calcStructureDetection_Altstadt;
    case MP_STRUCTURE_BEACH: return MP_task_calcStructureDetection_Beach;
    case MP_STRUCTURE_BLUMEN: return MP_task_calcStructureDetection_Blumen;
    case MP_STRUCTURE_WALD: return MP_task_calcStructureDetection_Wald;
    case MP_STRUCTURE_WUSTE: return MP_task_calcStructureDetection_Wuste;
    case MP_STRUCTURE_SCHNEEBERG: return MP_task_calcStructureDetection_Schneeberg;
    case MP_STRUCTURE_SHARPNESS: return MP_task_calcStructureDetection_Sharpness;
    case MP_STRUCTURE_LUMINANCE: return MP_task_calcStructureDetection_Luminance;
    case MP_STRUCTURE_SATURATION: return MP_task_calcStructureDetection_Saturation;
    // An unknown type is not an error: the driver then returns success with all masks zero.
    default: return nullptr;
    }
}

// One mask (task index 0..3) blurred in place.
void MP_task_blurStructureDetection(TaskFuncParams t)
{
    TaskParamsV& v = *static_cast<TaskParamsV*>(t.vparams);
    short* mask = v.masks[t.task_index];
    // Source and destination are the same mask, and all four tasks share one parameter record.
    // Panorama mode selects the NoClip variant.
    const int status = MP_UI_GetPanoramaMode() != 0
                           ? MP_BlurSignedShortBufferNoClip(v.width, v.height, mask, mask, 0, 2, &v.blur)
                           : MP_BlurSignedShortBuffer(v.width, v.height, mask, mask, 0, 2, &v.blur);
    v.blurStatus[t.task_index].store(status);
}

// ---------------------------------------------------------------------------------------------
// Display and blends

void MP_task_showStructureDetection(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = rowOffset(y, v.width);
        unsigned short* d = v.destination + row * 3;
        for (int x = 0; x < v.width; ++x, d += 3) {
            std::int64_t sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const float m = v.cmasks[k][row + static_cast<std::size_t>(x)];
                // 255 * 257 = 65535, so a full mask with weight 1 turns an 8-bit colour value of
                // 255 into full 16-bit white; a half mask of 16384 gives the factor 128.
                const std::int64_t f = static_cast<std::int64_t>(v.weights[k] * m * 257.0f / 32767.0f);
                sum[0] += ((v.colours[k] >> 16) & 255) * f;
                sum[1] += ((v.colours[k] >> 8) & 255) * f;
                sum[2] += (v.colours[k] & 255) * f;
            }
            // Contributions of the four masks add up, so overlapping masks or large weights can
            // pass 65535 and need the clamp.
            for (int c = 0; c < 3; ++c) d[c] = clamp16(sum[c]);
        }
    }
}

void MP_task_blendStructureDetection(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    std::int64_t w[4];
    // Weights as fixed point with 16384 for 1.0; products with mask values are summed in 64 bits.
    for (int k = 0; k < 4; ++k) w[k] = static_cast<std::int64_t>(16384.0f * v.weights[k]);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = rowOffset(y, v.width);
        const unsigned short* f = v.first + row * 3;
        unsigned short* s = v.second + row * 3;
        for (int x = 0; x < v.width; ++x, f += 3, s += 3) {
            std::int64_t sum = 0;
            for (int k = 0; k < 4; ++k) sum += w[k] * v.cmasks[k][row + static_cast<std::size_t>(x)];
            // Here 16384 would mean second alone; a full mask with weight 1 gives 16383. Combined
            // weights above 1 go further, up to the cap of 32767, nearly twice second minus first,
            // which is why the result is clamped.
            const std::int64_t a = sum >= (std::int64_t{1} << 30) ? 32767 : (sum >> 15);
            // Where all masks are 0, second becomes exactly first. With a = 16383, first 1000 and
            // second 3000 give 2999, one below second because the shift drops the fraction.
            for (int c = 0; c < 3; ++c) s[c] = clamp16((f[c] * (16384 - a) + s[c] * a) >> 14);
        }
    }
}

void MP_task_blendBufferIntensity(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::int64_t k = v.intensity;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = rowOffset(y, v.width) * 3;
        const unsigned short* f = v.first + row;
        unsigned short* s = v.second + row;
        // k = 8192 leaves second unchanged, 0 copies first, and larger values push past second.
        // With first 1000, second 3000 and k = 4096 the result is 2000. The 64-bit k keeps the
        // product from overflowing an int at high intensities.
        for (int i = 0; i < v.width * 3; ++i) s[i] = clamp16(f[i] + ((k * (s[i] - f[i])) >> 13));
    }
}

void MP_task_calcGreyConversion(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const float sum = v.filter[0] + v.filter[1] + v.filter[2];
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = rowOffset(y, v.width) * 3;
        const unsigned short* s = v.image + row;
        unsigned short* d = v.destination + row;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            float g = static_cast<float>(s[0]) * v.filter[0] + static_cast<float>(s[1]) * v.filter[1] +
                      static_cast<float>(s[2]) * v.filter[2];
            // Dividing by the filter sum keeps neutral pixels at their level whatever the filter.
            // With (1, 0.1, 0.1), grey 1000 stays 1000, and a pure red of 1200 also becomes 1000.
            if (sum != 0.0f) g /= sum;
            // Written as !(g > 0) so that NaN ends at 0 as well; converting NaN to an integer
            // would be undefined.
            const unsigned short out = !(g > 0.0f) ? 0 : (g > 65535.0f ? 65535 : static_cast<unsigned short>(g));
            d[0] = d[1] = d[2] = out;
        }
    }
}

// Offset selects the first buffer value to show. With Count 3 three consecutive values become R, G
// and B; otherwise the one value is repeated in all channels as grey.
template <int Offset, int Count>
void copyStructureRows(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* sb = v.buffer + rowOffset(y, v.width) * kStructureValues;
        unsigned short* d = v.destination + rowOffset(y, v.width) * 3;
        for (int x = 0; x < v.width; ++x, sb += kStructureValues, d += 3)
            for (int c = 0; c < 3; ++c) d[c] = sb[Offset + (Count == 3 ? c : 0)];
    }
}

int showStructure(MP_TaskFunc task, unsigned short* destination, int width, int height, const unsigned short* buffer)
{
    const int check = checkPicture(width, height, destination, buffer);
    if (check != MP_SUCCESS) return check;
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.destination = destination;
    // The cast is needed because the field also serves the pass that writes the buffer; the copy
    // tasks just read it.
    v.buffer = const_cast<unsigned short*>(buffer);
    return runBands(task, v, height);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int MP_calcStructureBuffer(const unsigned short* image, int width, int height, unsigned short* buffer)
{
    // The caller's buffer must hold width * height * 5 unsigned shorts; its size is not checked.
    const int check = checkPicture(width, height, image, buffer);
    if (check != MP_SUCCESS) return check;
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.image = image;
    v.buffer = buffer;
    return runBands(MP_task_calcStructureBuffer, v, height);
}

int MP_calcStructureDetection(int type, const unsigned short* source, const unsigned short*, int width, int height,
                              short* mask1, float smoothing, short* mask2, short* mask3, short* mask4)
{
    if (source == nullptr || mask1 == nullptr || mask2 == nullptr || mask3 == nullptr || mask4 == nullptr)
        return MP_ZEROPOINTER;
    if (const int status = MP_CheckPicture(width, height); status != MP_SUCCESS) return status;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Makes sure the byte count below, 10 bytes a pixel, cannot wrap around and yield a buffer
    // that is too small.
    if (pixels > std::numeric_limits<std::uint64_t>::max() / (2 * kStructureValues * sizeof(unsigned short)))
        return MP_OUTOFMEMORY;
    // From here on each way out has to call MP_ClearBuffer, including the unknown type and a
    // failed pass.
    auto* buffer = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * kStructureValues * sizeof(unsigned short)));
    if (buffer == nullptr) return MP_OUTOFMEMORY;

    short* masks[4] = {mask1, mask2, mask3, mask4};
    // Needed before classification, which writes only the values that are on; old mask contents
    // would otherwise survive.
    for (short* m : masks) std::fill(m, m + pixels, static_cast<short>(0));
    const MP_TaskFunc classify = classifierOf(type);
    if (classify == nullptr) {
        MP_ClearBuffer();
        return MP_SUCCESS;
    }

    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.image = source;
    v.buffer = buffer;
    for (int k = 0; k < 4; ++k) v.masks[k] = masks[k];
    int status = runBands(MP_task_calcStructureBuffer, v, height);
    // Starts after the structure pass has completed, because it reads the buffer that pass fills.
    // If either is cancelled the masks are returned as far as they were classified, without blur.
    if (status == MP_SUCCESS) status = runBands(classify, v, height);
    if (status != MP_SUCCESS) {
        MP_ClearBuffer();
        return status;
    }

    // Mask blur: four tasks, one per mask.
    const float radius =
        smoothing > 0.0f ? static_cast<float>(std::max(width, height)) * 0.48f * 0.5f * MP_pow(smoothing, 1.5f) : 0.0f;
    // The radius grows with the longer side: 1000 pixels and smoothing 0.25 give 1000 * 0.24 *
    // 0.125 = 30. Smoothing of 0 or less gives 0, which also keeps a negative base away from the
    // power 1.5.
    v.blur = MP_Params{};
    v.blur.p[0][0] = radius;
    v.blur.p[1][0] = 2.0f;
    for (int k = 0; k < 4; ++k) v.blurStatus[k].store(MP_SUCCESS);
    status = MP_RunBands(MP_task_blurStructureDetection, MP_PassRecord(v), 4, 4);  // task k blurs mask k
    // Released before the status is examined, so the successful and the failed path both give it
    // back.
    MP_ClearBuffer();
    if (status != MP_SUCCESS) return status;
    // With several failed masks, the status of the lowest-numbered one is returned.
    for (int k = 0; k < 4; ++k)
        if (v.blurStatus[k].load() != MP_SUCCESS) return v.blurStatus[k].load();
    return MP_SUCCESS;
}

int MP_showStructureDetection(const unsigned short*, unsigned short* destination, int width, int height,
                              const short* mask1, const short* mask2, float weight1, float weight2, float weight3,
                              float weight4, const short* mask3, const short* mask4, int colour1, int colour2,
                              int colour3, int colour4)
{
    if (mask1 == nullptr || mask2 == nullptr || mask3 == nullptr || mask4 == nullptr) return MP_ZEROPOINTER;
    const int check = checkPicture(width, height, destination, destination);
    if (check != MP_SUCCESS) return check;
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.destination = destination;
    // The parameter list interleaves masks and weights; these arrays restore the order by mask, so
    // that index k means the same mask, weight and colour in the task.
    const short* m[4] = {mask1, mask2, mask3, mask4};
    const float w[4] = {weight1, weight2, weight3, weight4};
    const int c[4] = {colour1, colour2, colour3, colour4};
    for (int k = 0; k < 4; ++k) {
        v.cmasks[k] = m[k];
        v.weights[k] = w[k];
        v.colours[k] = c[k];
    }
    return runBands(MP_task_showStructureDetection, v, height);
}

int MP_blendStructureDetection(const unsigned short* first, unsigned short* second, int width, int height,
                               const short* mask1, const short* mask2, float weight1, float weight2, float weight3,
                               float weight4, const short* mask3, const short* mask4)
{
    if (mask1 == nullptr || mask2 == nullptr || mask3 == nullptr || mask4 == nullptr) return MP_ZEROPOINTER;
    const int check = checkPicture(width, height, first, second);
    if (check != MP_SUCCESS) return check;
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    // first is left untouched; second supplies the other operand and receives the result, so a
    // caller that still needs it must keep a copy.
    v.first = first;
    v.second = second;
    const short* m[4] = {mask1, mask2, mask3, mask4};
    const float w[4] = {weight1, weight2, weight3, weight4};
    for (int k = 0; k < 4; ++k) {
        v.cmasks[k] = m[k];
        v.weights[k] = w[k];
    }
    return runBands(MP_task_blendStructureDetection, v, height);
}

// This and the two display functions below ignore their first argument and draw from the structure
// buffer alone, which must have been filled for the same width and height.
int MP_showStructureLuminance(const unsigned short*, unsigned short* destination, int width, int height,
                              const unsigned short* buffer)
{
    return showStructure(copyStructureRows<0, 1>, destination, width, height, buffer);
}

int MP_showStructureDetail(const unsigned short*, unsigned short* destination, int width, int height,
                           const unsigned short* buffer)
{
    return showStructure(copyStructureRows<1, 1>, destination, width, height, buffer);
}

int MP_showStructureChrominance(const unsigned short*, unsigned short* destination, int width, int height,
                                const unsigned short* buffer)
{
    // Shows the three direction values as RGB, so brightness disappears: black, grey and white all
    // appear as the same mid grey.
    return showStructure(copyStructureRows<2, 3>, destination, width, height, buffer);
}

int MP_blendBufferIntensity(const unsigned short* first, unsigned short* second, int width, int height, float intensity)
{
    const int check = checkPicture(width, height, first, second);
    if (check != MP_SUCCESS) return check;
    TaskParamsV v{};
    v.width = width;
    v.height = height;
    v.first = first;
    v.second = second;
    // Fixed point with 8192 for 1.0, so an intensity of 0.5 becomes 4096.
    v.intensity = static_cast<int>(8192.0f * intensity);
    return runBands(MP_task_blendBufferIntensity, v, height);
}

int MP_UI_calcGreyConversion(const unsigned short* source, unsigned short* destination, int width, int height,
                             float hue, float strength)
{
    // Channel weights at six hues around the circle: red, yellow, green, cyan, blue, magenta. The
    // 0.1 lets the remaining channels still contribute a little.
    static constexpr float kSectors[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                             {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    const int check = checkPicture(width, height, source, destination);
    if (check != MP_SUCCESS) return check;
    // Sector floor(h) mod 6 (trunc(h) for the usual hues 0..6); negative hues wrap around the
    // circle instead of indexing before the first sector.
    const float h = std::isfinite(hue) ? hue : 0.0f;
    const float f = h - std::floor(h);
    // Reduced to one turn while still a float, because converting a huge hue to int directly would
    // overflow. fmod keeps the sign: hue -0.5 gives floor -1, then k = 5 and f = 0.5, halfway
    // between magenta and red.
    int k = static_cast<int>(std::fmod(std::floor(h), 6.0f));
    if (k < 0) k += 6;
    const int k1 = (k + 1) % 6;
    TaskParamsV v{};
    // Interpolates two neighbouring sectors, then mixes with an even 0.5 by strength. Hue 0.5 at
    // strength 1 gives (1, 0.55, 0.1); strength 0 gives equal weights and so the plain mean of the
    // channels.
    for (int c = 0; c < 3; ++c)
        v.filter[c] = ((1.0f - f) * kSectors[k][c] + f * kSectors[k1][c]) * strength + (1.0f - strength) * 0.5f;
    v.width = width;
    v.height = height;
    v.image = source;
    v.destination = destination;
    // The task reads all three channels of a pixel before writing it, so source and destination
    // may be the same picture.
    return runBands(MP_task_calcGreyConversion, v, height);
}
