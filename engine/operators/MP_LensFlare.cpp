/*
 * Adds computed light elements to a picture. The driver turns the controls into a block of placed
 * elements with their bounds and column powers; the operator frame then calls the span function,
 * which picks the elements reaching the row and sums their weighted colours per pixel. The block
 * must be complete before the bands start, as they share it without locking. Both entry points
 * take this path, and a flag selects the table, brightness, ray number and inner bound.
 */
#include "MP_LensFlare.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"

// Too few rows would still compile: the rest are zero-filled, have radius 0 and draw nothing.
// Negative t lies on the light's far side from the centre, and t = 2 is the light mirrored through
// the centre.
const MP_FlareElement MP_flareElements[MP_FLARE_ELEMENTS] = {
    {-0.72f, 0.11f, 3, 0.5f, {0.12f, 0.12f, 0.26f}},
    {-0.55f, 0.04f, 2, 0.2f, {0.12f, 0.28f, 0.16f}},
    {-0.3f, 0.15f, 1, 0.2f, {0.16f, 0.15f, 0.1f}},
    {0.0f, 2.0f, 2, 1.0f, {0.8f, 0.8f, 0.8f}},
    {0.0f, 2.0f, 5, 0.0f, {0.8f, 0.8f, 0.8f}},
    {0.0f, 0.43f, 4, 0.3f, {0.08f, 0.04f, 0.04f}},
    {0.55f, 0.1f, 3, 0.5f, {0.1f, 0.1f, 0.26f}},
    {0.6f, 0.2f, 3, 0.5f, {0.12f, 0.12f, 0.26f}},
    {0.65f, 0.13f, 3, 0.5f, {0.15f, 0.2f, 0.25f}},
    {0.9f, 0.11f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.05f, 0.01f, 2, 0.2f, {0.1f, 0.3f, 0.1f}},
    {1.2f, 0.02f, 2, 0.2f, {0.1f, 0.2f, 0.1f}},
    {1.38f, 0.12f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.53f, 0.17f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.58f, 0.08f, 3, 0.5f, {0.18f, 0.17f, 0.12f}},
    {1.82f, 0.09f, 3, 0.5f, {0.08f, 0.14f, 0.06f}},
    {1.85f, 0.04f, 2, 0.2f, {0.06f, 0.08f, 0.16f}},
    {2.3f, 0.28f, 3, 0.5f, {0.19f, 0.17f, 0.04f}},
    {2.7f, 0.5f, 4, 0.3f, {0.1f, 0.1f, 0.1f}},
    {3.3f, 0.9f, 4, 0.3f, {0.09f, 0.05f, 0.03f}},
};

// Placed in the same fixed array as the flare chain, so this table must not grow beyond
// MP_FLARE_ELEMENTS rows.
const MP_FlareElement MP_glowElements[MP_GLOW_ELEMENTS] = {
    {0.0f, 2.0f, 2, 1.0f, {1.0f, 1.0f, 1.0f}},
    {0.0f, 2.0f, 5, 0.0f, {1.0f, 1.0f, 1.0f}},
};

float MP_flareWeight(int kind, float I)
{
    switch (kind) {
    case 1: {
        const float u = 1.0f - I;
        return u < 0.9f ? u / 0.9f : 1.0f - 10.0f * (u - 0.9f);
    }
    case 2: return I * I;
    case 3: {
        // The two square roots give I^(3/4) without a pow call. The peak at v = 0.9 is thus
        // reached at I = 0.046, closer to the edge than the 0.1 of kind 1.
        const float v = 1.0f - std::sqrt(std::sqrt(I * I * I));
        return v < 0.9f ? v / 0.9f : 1.0f - 10.0f * (v - 0.9f);
    }
    case 4: {
        // A narrow tent: 0 up to u = 0.9, 1 at u = 0.95 and 0 again at u = 1.
        const float u = 1.0f - I;
        if (u < 0.9f) return 0.0f;
        return u < 0.95f ? 20.0f * (u - 0.9f) : 1.0f - 20.0f * (u - 0.95f);
    }
    case 5: return I * I * I * I;
    default: return 0.0f;
    }
}

namespace {

constexpr float kToUnit = 1.5259022e-5f;

// An element placed on the picture.
struct Placed {
    float X, Y, R;
    float P, Q, invP;  // outer and inner bound of H, 1 / P
    int x0, x1;        // columns trunc(X - R) .. trunc(X + R), limited to the picture
    int kind;
    float m;
    float colour[3];
    // Points into the block's powers and is valid only as long as they are. It stays null when e
    // is 2 or the column range is empty; the span code then squares dx itself.
    const float* columnPower = nullptr;  // |X - x|^e for x0 .. x1 (shape exponents other than 2)
};

// What the rows read; prepared by the driver, read-only while the bands run.
struct FlareBlock {
    bool flare = true;  // thin rims have an inner bound; false: the glow
    float e = 2.0f, rays = 3.0f, depth = 0.0f;
    int count = 0;
    Placed elements[MP_FLARE_ELEMENTS];
    std::unique_ptr<float[]> powers;  // every element's column powers, one after another
};

// The value as the 16-bit picture holds it: 0 below 0, 65535 above 1, else trunc(v * 65535).
inline float quantised(float v)
{
    // Truncates as an integer picture would: 0.5 becomes 32767, not 32768.
    const int q = v < 0.0f ? 0 : v > 1.0f ? 65535 : static_cast<int>(v * 65535.0f);
    return static_cast<float>(q) * kToUnit;
}

// fabs is needed because pow of a negative base with a fractional exponent is not a number.
inline float powerOf(float d, float e) { return e == 2.0f ? d * d : std::pow(std::fabs(d), e); }

int readControls(bool flare, int width, int height, const MP_Params* params, FlareBlock& b)
{
    const float A = flare ? 2.0f * params->p[0][0] : params->p[0][0];
    const float S = params->p[1][0];
    b.flare = flare;
    // The middle setting 0.5 gives exactly 2, so the comparisons with 2.0f reliably find the
    // circle and avoid pow.
    b.e = (0.5f + 0.8f * (params->p[2][0] - 0.5f)) * 4.0f;
    // A whole ray number lets the sine meet itself where atan2 jumps from pi to -pi. A control of
    // 0.5 gives trunc(23.97) + 3 = 26 for the flare.
    b.rays = flare ? static_cast<float>(static_cast<int>((params->p[3][0] + 0.01f) * 47.0f) + 3)
                   : params->p[3][0] * 47.0f + 3.0f;
    b.depth = params->p[4][0];
    const float M = static_cast<float>(MP_imin(width, height));
    const float Lx = params->p[5][0] * static_cast<float>(width), Ly = params->p[5][1] * static_cast<float>(height);
    const float Cx = 0.5f * static_cast<float>(width), Cy = 0.5f * static_cast<float>(height);
    // The 0.001 keeps the length above 0 for a black tint, which then acts as neutral grey with
    // 0.577 A in each channel.
    float tint[3] = {params->p[6][2] + 0.001f, params->p[6][3] + 0.001f, params->p[6][4] + 0.001f};
    const float length = std::sqrt(tint[0] * tint[0] + tint[1] * tint[1] + tint[2] * tint[2]);
    for (float& t : tint) t = t / length * A;

    const MP_FlareElement* table = flare ? MP_flareElements : MP_glowElements;
    b.count = flare ? MP_FLARE_ELEMENTS : MP_GLOW_ELEMENTS;
    std::size_t columns = 0;
    for (int i = 0; i < b.count; ++i) {
        const MP_FlareElement& el = table[i];
        Placed& p = b.elements[i];
        p.X = Lx + (Cx - Lx) * el.t;
        p.Y = Ly + (Cy - Ly) * el.t;
        // With S = 0.5, a shorter side of 1000 and z = 0.1 the radius is 50 pixels.
        p.R = 2.0f * S * (0.5f * M) * el.z;
        p.P = std::pow(p.R, b.e);
        p.Q = el.kind == 4 ? std::pow(0.85f * p.R, b.e) : 0.0f;
        // A zero radius gets 1 here instead of a division by 0; no pixel passes H < 0, so such an
        // element draws nothing.
        p.invP = p.P > 0.0f ? 1.0f / p.P : 1.0f;
        // Limited to the picture in float first, so a huge element cannot overflow an int.
        p.x0 = static_cast<int>(MP_max(p.X - p.R, 0.0f));
        p.x1 = static_cast<int>(MP_min(p.X + p.R, static_cast<float>(width - 1)));
        p.kind = el.kind;
        p.m = el.m;
        for (int c = 0; c < 3; ++c) p.colour[c] = el.colour[c] * tint[c];
        // x1 < x0 marks an element that misses the picture's columns. The filling loop below must
        // skip by the same condition, or it would write past the counted size.
        if (p.x1 >= p.x0) columns += static_cast<std::size_t>(p.x1 - p.x0 + 1);
    }
    if (b.e == 2.0f || columns == 0) return MP_SUCCESS;
    b.powers.reset(new (std::nothrow) float[columns]);
    if (!b.powers) return MP_OUTOFMEMORY;
    float* next = b.powers.get();
    for (int i = 0; i < b.count; ++i) {
        Placed& p = b.elements[i];
        if (p.x1 < p.x0) continue;
        p.columnPower = next;
        // One pow per column here replaces one per pixel in the rows. Values are stored in column
        // order, so x is found at columnPower[x - x0].
        for (int x = p.x0; x <= p.x1; ++x) *next++ = powerOf(p.X - static_cast<float>(x), b.e);
    }
    return MP_SUCCESS;
}

// The effect of one span: source plus every element that reaches its pixels.
void flareSpan(const FlareBlock& b, const MP_OperatorSpan& s)
{
    const Placed* active[MP_FLARE_ELEMENTS];
    float rowPower[MP_FLARE_ELEMENTS];
    int n = 0;
    const float y = static_cast<float>(s.y);
    for (int i = 0; i < b.count; ++i) {
        const Placed& p = b.elements[i];
        // p.x1 is inclusive while s.x1 is exclusive, hence the different comparisons.
        if (p.Y - p.R <= y && y <= p.Y + p.R && p.x0 <= p.x1 && p.x0 < s.x1 && p.x1 >= s.x0) {
            // Indexed by the place in the active list, not by the element number, so it must be
            // stored before n advances.
            rowPower[n] = powerOf(p.Y - y, b.e);
            active[n++] = &p;
        }
    }
    for (int i = 0; i < s.count(); ++i) {
        const int x = s.x0 + i;
        float v[3] = {s.o[3 * i], s.o[3 * i + 1], s.o[3 * i + 2]};
        for (int k = 0; k < n; ++k) {
            const Placed& p = *active[k];
            // Also keeps the index into columnPower within the element's own columns.
            if (x < p.x0 || x > p.x1) continue;
            const float dx = p.X - static_cast<float>(x), dy = p.Y - y;
            const float H = (p.columnPower ? p.columnPower[x - p.x0] : dx * dx) + rowPower[k];
            // Written as negated comparisons so that an H that is not a number is skipped too. H <
            // P keeps f from going negative.
            if (!(H < p.P) || (b.flare && !(H > p.Q))) continue;
            const float f = 1.0f - std::sqrt(H * p.invP);
            // Without rays the costly sine is skipped and wave is 0, which still dims by the ray
            // share: m = 0.5 gives I = 0.75 f, and m = 1 gives 0.5 f.
            const float wave = p.m != 0.0f && b.depth != 0.0f ? b.depth * std::sin(std::atan2(dy, dx) * b.rays) : 0.0f;
            const float I = ((wave * 0.5f + 0.5f) * p.m + (1.0f - p.m)) * f;
            const float K = MP_flareWeight(p.kind, I);
            for (int c = 0; c < 3; ++c) v[c] += K * p.colour[c];
        }
        for (int c = 0; c < 3; ++c) {
            float value = v[c];
            // The layer blend sees the effect as the 16-bit picture the flare pass would write.
            if (s.full) value = quantised(value);
            s.e[3 * i + c] = value;
        }
    }
}

int runFlare(bool flare, const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
             int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // Lives on this stack frame and is captured by reference, so it must outlast the operator run.
    FlareBlock b;
    if (const int status = readControls(flare, width, height, params, b); status != MP_SUCCESS) return status;
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params,
                          [&b](const MP_OperatorSpan& s) { flareSpan(b, s); });
}

}  // namespace

int MP_calcPixelLensFlare(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    // Looked up by the function's own address, once on the first call; later calls reuse the
    // reference.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLensFlare);
    return runFlare(true, kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelLensGlow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLensGlow);
    return runFlare(false, kRow, width, height, src, dst, srcBpp, dstBpp, params);
}
