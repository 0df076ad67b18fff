/*
 * Adds two light effects to a picture: a waving polar light curtain and a rainbow arc. The curtain
 * is first reduced to a list of vertical streaks, which are added in integer arithmetic onto a
 * copy of the picture in the destination; a layer pass then blends that with the unlit picture
 * when layer or geometry ask for it. The rainbow needs no such list, as each pixel's light follows
 * from its distance and angle to a centre inside the operator run. The curtain's waves depend on a
 * freshly seeded random generator, and the rainbow needs MP_temp2_table filled before its pixels
 * are computed.
 */
#include "MP_PolarLightRainbow.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_HDRData.h"
#include "MP_LightPasses.h"
#include "MP_Random.h"
#include "MP_Settings.h"

// Brightness down a streak, with index 0 at its top row. The 13 entries bound 12 intervals, so the
// 12 in the streak's step and in the index cap depend on this length.
const int MP_polarLightProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// One row per picture channel, read across the band. Each row starts and ends with 0, so the
// colour itself vanishes at both edges.
const int MP_rainbowSpectrum[3][23] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0},
};

// Interpolates linearly between two neighbouring entries and scales by 1/256; P is expected in 0
// .. 22. Channel 0 at P = 10.25 gives (70 * 0.75 + 135 * 0.25) / 256, about 0.337.
float MP_rainbowColour(int channel, float P)
{
    const int k = MP_iclamp(static_cast<int>(MP_clamp(P, 0.0f, 22.0f)), 0, 22);
    const int k1 = MP_imin(k + 1, 22);  // never entry 23
    const float fk = P - static_cast<float>(k);
    const int* T = MP_rainbowSpectrum[channel];
    return (static_cast<float>(T[k]) * (1.0f - fk) + static_cast<float>(T[k1]) * fk) / 256.0f;
}

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMaxSamples = 1.0e8f;  // a line beyond any picture: refused as out of memory

// One sample of the curtain that draws: its columns col and col + 1, rows yt .. yt + hq - 1.
struct CurtainSample {
    // left and right hold the light per channel for the two columns, scaled by 256.
    int col, yt, hq;
    float step;  // profile entries per row
    std::int64_t left[3], right[3];
};

// The curtain's geometry, from the controls and the seeded wave rates.
struct Curtain {
    // X1, Y1 is the line's start and Dx, Dy its extent, all in pixels. C is the sample count, kept
    // as a float because it is mostly a divisor; Hf scales the height, W the brightness and phi
    // the waves.
    float X1, Y1, Dx, Dy, C, phi, Hf, W;
    float colour[3];
    // Rates 0 and 1 sway the column, 2 and 3 vary the height, 4 to 6 the brightness, 7 and 8 the
    // vertical position.
    float omega[9];
    int width, height;

    float column(int k, float& D) const
    {
        const float c = static_cast<float>(k) / C;
        D = kPi * c * phi;
        return Dx * std::sin(D * omega[0]) * 0.05f + std::sin(D * omega[1]) * Dx * 0.03f + (Dx * c + X1);
    }
    // Height and top row of sample k (D as column() gave it); half is 0 for a height below 1.
    void rows(int k, float D, int& hq, int& top) const
    {
        const float c = static_cast<float>(k) / C;
        const int yb = static_cast<int>(Dy * c + Y1);
        const float h = static_cast<float>(height);
        // Streaks get shorter the lower their base lies. For a height of 1000, yb = 500, Hf = 0.5
        // and waves at zero this is about 500 * 0.7 * 0.6 = 210 rows. A base below 1.25 picture
        // heights turns the factor negative, which the next test catches.
        hq = static_cast<int>(Hf * h * (0.1f * std::sin(D * omega[2]) + 0.05f * std::sin(D * omega[3]) + 0.7f) *
                              (static_cast<float>(yb) / h * -0.8f + 1.0f));
        int half = 0;
        // One row is the minimum because the caller divides 12 by hq.
        if (hq <= 0)
            hq = 1;
        else
            half = hq >> 1;
        top = yb + static_cast<int>((Dy * std::sin(D * omega[7]) * 0.05f + std::sin(D * omega[8]) * Dy * 0.03f) *
                                    0.5f * phi) -
              half;
    }
};

// The samples that draw, in order (the curtain advances only along the line's direction).
int curtainSamples(const Curtain& cu, std::unique_ptr<CurtainSample[]>& out, int& count)
{
    count = 0;
    // Written as a negation so that NaN is refused as well, before the conversion to int.
    if (!(cu.C <= kMaxSamples)) return MP_OUTOFMEMORY;
    const int total = static_cast<int>(std::ceil(cu.C));
    out.reset(new (std::nothrow) CurtainSample[static_cast<std::size_t>(total)]);
    if (!out) return MP_OUTOFMEMORY;
    // Starts far behind the line's first point, so the first sample always counts as an advance.
    float last = cu.Dx > 0.0f ? -1.0e9f : cu.Dx < 0.0f ? 1.0e9f : 0.0f;
    for (int k = 0; static_cast<float>(k) < cu.C; ++k) {
        float D = 0.0f;
        const float x = cu.column(k, D);
        // Where the sway runs backwards the samples are dropped; otherwise those columns would be
        // lit a second time. On a vertical line Dx is 0, and every sample stays in the same
        // column.
        if (!((cu.Dx > 0.0f && x > last) || (cu.Dx < 0.0f && x < last) || cu.Dx == 0.0f)) continue;
        const float clamped = MP_clamp(x, -1.0f, static_cast<float>(cu.width));  // no int overflow far off
        const int col = static_cast<int>(clamped);
        // Leaves col in 1 .. width - 2, so col + 1 is still inside the row when drawn.
        if (col <= 0 || col >= cu.width - 1) continue;
        const float I = std::fabs(0.5f * cu.C - static_cast<float>(k)) / (0.5f * cu.C);
        const float b = (1.0f - I * I) * (0.15f * std::sin(D * cu.omega[4]) + 0.1f * std::sin(D * cu.omega[5]) +
                                          0.05f * std::sin(D * cu.omega[6]) + 0.4f);
        last = x;
        if (!(b * cu.W > 0.05f)) continue;
        CurtainSample& s = out[static_cast<std::size_t>(count)];
        cu.rows(k, D, s.hq, s.yt);
        s.col = col;
        // Row r reads the profile at r * step. With 24 rows the step is 0.5 and the last row reads
        // position 11.5.
        s.step = 12.0f / static_cast<float>(s.hq);
        // A column between two pixels is shared by both: x = 100.25 gives 75 % to column 100 and
        // 25 % to column 101, which avoids jagged edges.
        const float fr = x - static_cast<float>(col);
        for (int c = 0; c < 3; ++c) {
            const float wc = cu.W * cu.colour[c];
            // Limited: a damaged colour can neither darken nor overflow the integer adds.
            s.left[c] = static_cast<std::int64_t>(MP_clamp(wc * b * 256.0f * (1.0f - fr), 0.0f, 1.0e9f));
            s.right[c] = static_cast<std::int64_t>(MP_clamp(wc * b * 256.0f * fr, 0.0f, 1.0e9f));
        }
        ++count;
    }
    return MP_SUCCESS;
}

inline void addCapped(unsigned short* pixel, const std::int64_t* weight, std::int64_t pv)
{
    for (int c = 0; c < 3; ++c) {
        // Both factors carry a scale of 256, and the shift by 16 removes them together: weight
        // 2560 (10.0) times pv 25600 (100.0) adds 1000. The product can exceed 32 bits, hence the
        // 64-bit type.
        const std::int64_t v = pixel[c] + ((weight[c] * pv) >> 16);
        pixel[c] = static_cast<unsigned short>(v > 65535 ? 65535 : v);
    }
}

// Draws every sample, restricted to the rows [y0, y1), into picture (3 values per pixel).
void drawCurtainRows(const CurtainSample* samples, int count, unsigned short* picture, int width, int stride, int y0,
                     int y1)
{
    // Work is divided by rows and not by samples, because neighbouring samples share columns;
    // disjoint row ranges never touch the same pixel.
    for (int k = 0; k < count; ++k) {
        const CurtainSample& s = samples[k];
        const int end = MP_imin(s.hq, y1 - s.yt);
        // r counts from the streak's top, so the profile does not depend on how rows are divided.
        // For yt = 40, hq = 100 and the band 64 .. 128, r runs from 24 to 87.
        for (int r = MP_imax(0, y0 - s.yt); r < end; ++r) {
            const float q = static_cast<float>(r) * s.step;
            const int i = static_cast<int>(q);
            const int f8 = static_cast<int>((q - static_cast<float>(i)) * 256.0f);
            const std::int64_t pv = (256 - f8) * MP_polarLightProfile[i] + f8 * MP_polarLightProfile[MP_imin(i + 1, 12)];
            unsigned short* p = picture + (static_cast<std::size_t>(s.yt + r) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(s.col)) *
                                              static_cast<std::size_t>(stride);
            addCapped(p, s.left, pv);
            addCapped(p + stride, s.right, pv);
        }
    }
}

}  // namespace

int MP_calcPixelPolarLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPolarLight);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    Curtain cu{};
    cu.width = width;
    cu.height = height;
    cu.W = 25.0f * params->p[0][0];
    cu.Hf = params->p[1][0];
    cu.phi = 0.7f * params->p[2][0];
    const float variant = MP_unitSlider(params->p[3][0]) * 100.0f;
    cu.X1 = params->p[4][0] * static_cast<float>(width);
    cu.Y1 = params->p[4][1] * static_cast<float>(height);
    cu.Dx = params->p[4][2] * static_cast<float>(width) - cu.X1;
    cu.Dy = params->p[4][3] * static_cast<float>(height) - cu.Y1;
    // About ten samples per pixel of line. The minimum of 1 keeps the divisions by C valid; a line
    // of zero length then has one sample, with I = 1, and draws nothing.
    cu.C = MP_max(1.0f, 10.0f * std::sqrt(cu.Dx * cu.Dx + cu.Dy * cu.Dy));
    for (int c = 0; c < 3; ++c) cu.colour[c] = params->p[5][2 + c];

    if (const int status = MP_calcPrepareGeometry(width, height, kRow.geometryRow, params); status != MP_SUCCESS)
        return status;
    const MP_OperatorLayer layer = MP_readLayerRow(params, kRow.layerRow);
    const bool full = MP_isFullTaskNeeded(layer, params->geometry_needed != 0);
    const int srcStride = srcBpp / 2, dstStride = dstBpp / 2;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The layer pass blends with the unlit picture: in place that is a copy.
    const unsigned short* base = src;
    int baseBpp = srcBpp;
    if (full && static_cast<const void*>(src) == static_cast<const void*>(dst)) {
        auto* copy = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * 3 * sizeof(unsigned short)));
        if (!copy) return MP_OUTOFMEMORY;
        if (const int status = MP_copyPictureBands(src, srcStride, copy, 3, width, height); status != MP_SUCCESS)
            return status;
        base = copy;
        baseBpp = 6;
    }

    // A fixed start makes the same settings give the same curtain each time.
    MP_UI_SetRandomSeed(305419896);
    // Each round derives a new seed from two draws, so the slider selects one of many repeatable
    // curtains: 0.25 means 25 rounds. The draws have to stay in this order.
    for (int step = 0; static_cast<float>(step) < variant; ++step) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((b & 0xFFFF) << 15) + (a & 0xFFFF));
    }
    constexpr float kBase[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    for (int i = 0; i < 9; ++i) cu.omega[i] = (1.0f + static_cast<float>(MP_rand() & 0x7FFF) / 26384.0f) * kBase[i];

    std::unique_ptr<CurtainSample[]> samples;
    int count = 0;
    if (const int status = curtainSamples(cu, samples, count); status != MP_SUCCESS) return status;

    // Light is added onto the picture in the destination, so both forms of call agree.
    if (const int status = MP_copyPictureBands(src, srcStride, dst, dstStride, width, height); status != MP_SUCCESS)
        return status;
    // These start values leave bottom below top when there are no samples, and the drawing is then
    // skipped.
    int top = height, bottom = 0;
    for (int k = 0; k < count; ++k) {
        top = MP_imin(top, samples[k].yt);
        bottom = MP_imax(bottom, samples[k].yt + samples[k].hq);
    }
    top = MP_imax(top, 0);
    bottom = MP_imin(bottom, height);
    if (bottom > top) {
        const CurtainSample* list = samples.get();
        const int status = MP_ForEachBand(bottom - top, [&](int y0, int y1, int) {
            drawCurtainRows(list, count, dst, width, dstStride, top + y0, top + y1);
        });
        if (status != MP_SUCCESS) return status;
    }
    // Without layer blending or geometry the destination already holds the result.
    if (!full) return MP_UI_GetIsCalculatingCancelRequest() != 0 ? MP_CANCELLED : MP_SUCCESS;

    MP_OperatorOptions options;
    options.reportProgress = false;
    options.geometryPrepared = true;
    constexpr float kToUnit = 1.5259022e-5f;
    return MP_RunOperator(
        kRow, width, height, base, dst, baseBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            // The effect's pixels come from the destination, where the curtain is already drawn,
            // while base supplies the unlit ones for the blend.
            const unsigned short* lit =
                dst + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(width) + s.x0) * dstStride;
            for (int i = 0; i < s.count(); ++i)
                for (int c = 0; c < 3; ++c)
                    s.e[3 * i + c] = static_cast<float>(lit[static_cast<std::size_t>(i) * dstStride + c]) * kToUnit;
        },
        options);
}

namespace {

// What the rainbow's rows read.
struct RainbowBlock {
    // ri and ro are radii relative to the arc's middle radius; aL and aR are angles in units of
    // pi.
    float A, cx, cy, ri, ro, aL, aR;
    float inner2, outer2, invOuter2, invWidth;
};

void rainbowSpan(const RainbowBlock& b, const MP_OperatorSpan& s)
{
    const float dy = b.cy - static_cast<float>(s.y);
    for (int i = 0; i < s.count(); ++i) {
        float* e = s.e + 3 * i;
        const float* o = s.o + 3 * i;
        // Copied first, so pixels outside the band or the arc stay as they were.
        e[0] = o[0];
        e[1] = o[1];
        e[2] = o[2];
        const float dx = b.cx - static_cast<float>(s.x0 + i);
        const float v = dx * dx + dy * dy;
        if (!(b.inner2 < v && v < b.outer2)) continue;
        // 0 points left from the centre, 0.5 straight up and 1 to the right.
        const float a = std::atan2(dy, dx) / kPi;
        if (!(b.aL <= a && a <= b.aR)) continue;
        // 0 at the inner edge of the band, 1 at the outer.
        const float t = (std::sqrt(v * b.invOuter2) * b.ro - b.ri) * b.invWidth;
        const float gamma = (std::sin(6.35f * a * kPi) + std::cos(5.39f * a * kPi)) * 0.03f + 1.0f;
        // Bends each half about the middle, so the edges and the centre stay in place while the
        // colours between them ripple slightly with the angle. The split keeps the base of pow
        // from going negative.
        const float w = t > 0.5f ? 0.5f + 0.5f * std::pow((t - 0.5f) * 2.0f, gamma)
                                 : 0.5f - 0.5f * std::pow((0.5f - t) * 2.0f, gamma);
        const float P = 22.0f * w;
        float g = MP_temp2_table[static_cast<int>((1.0f - std::fabs(P - 11.0f) / 11.0f) * 65535.0f) & 0xFFFF];
        // Both ends of the arc fade over 0.1, which is 18 degrees. Halfway through the fade the
        // factor is 0.5 to the power 0.75, about 0.59.
        if (a < b.aL + 0.1f) g *= std::pow((a - b.aL) * 10.0f, 0.75f);
        if (a > b.aR - 0.1f) g *= std::pow((a - (b.aR - 0.1f)) * -10.0f + 1.0f, 0.75f);
        const float white = ((std::sin(7.31f * a * kPi) + std::cos(5.73f * a * kPi)) * 0.5f * 0.29f + 0.3f) * g;
        for (int c = 0; c < 3; ++c)
            e[c] = MP_min(1.0f, o[c] + b.A * g * (MP_rainbowColour(c, P) * (1.0f - white) + 0.5f * white));
    }
}

}  // namespace

int MP_calcPixelRegenbogen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRegenbogen);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    RainbowBlock b{};
    b.A = params->p[0][0];
    const float Rb = 0.5f * static_cast<float>(MP_imax(width, height)) * 2.0f * params->p[1][0];
    // With the slider at 0.5, ri is 0.87 and ro 1.13, so a middle radius of 2000 pixels gives a
    // band from 1740 to 2260.
    b.ri = 1.0f - (0.01f + 0.24f * params->p[2][0]);
    b.ro = 2.0f - b.ri;
    b.aL = 0.4f * params->p[3][0];
    b.aR = 1.0f - (0.5f - (0.4f * params->p[4][0] + 0.1f));
    b.cx = params->p[5][0] * static_cast<float>(width);
    b.cy = (params->p[5][1] + 0.3f) * static_cast<float>(height);
    b.inner2 = (b.ri * Rb) * (b.ri * Rb);
    b.outer2 = (b.ro * Rb) * (b.ro * Rb);
    // For a radius of 0 no pixel passes the distance test, so 1 merely avoids the division by
    // zero.
    b.invOuter2 = b.outer2 > 0.0f ? 1.0f / b.outer2 : 1.0f;
    b.invWidth = b.ro - b.ri > 0.0f ? 1.0f / (b.ro - b.ri) : 1.0f;

    // Has to finish before the operator run, whose spans read the table for the brightness across
    // the band.
    const int status = MP_ForEachBand(65536, [](int first, int end, int) {
        for (int i = first; i < end; ++i) MP_temp2_table[i] = std::pow(static_cast<float>(i) / 65535.0f, 0.85f);
    });
    if (status != MP_SUCCESS) return status;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params,
                          [&b](const MP_OperatorSpan& s) { rainbowSpan(b, s); });
}
