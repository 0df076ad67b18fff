/*
 * Recolours a picture for an hour of the day or a time of the year, both by linear mixing between
 * the entries of fixed tables. The daytime look does its own pixel work: it builds lookup tables
 * and tint factors once per call, and the 16-bit and the float path share them through one
 * per-pixel function. The season look has no pixel code; it fills a parameter record for each of
 * three other operators, runs them in turn on an intermediate picture and blends the outcome over
 * the source at the end.
 */
#include "MP_TimeLooks.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_ChannelPasses.h"
#include "MP_ColorBalance.h"
#include "MP_ColorPalette.h"
#include "MP_ColorTemperature.h"
#include "MP_Display.h"
#include "MP_LayerComposite.h"
#include "MP_LightShadow.h"
#include "MP_LuminanceStats.h"

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

// Daylight and light temperature (q stands for q * 15500 + 1000 kelvin) for the hours 0 to 24.
constexpr float kDaylight[25] = {0.0f,  0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                 0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                 0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.0f,  0.0f};
// The 25th entry exists because hour 23 is mixed with entry 24; it equals entry 0, so midnight
// joins up. Entry 12 gives 0.3538 * 15500 + 1000 = about 6484 kelvin.
constexpr float kTemperature[25] = {0.25f, 0.25f,   0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f,   0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f,   0.28f, 0.26f, 0.25f, 0.25f, 0.25f};

// The slider values of the chain for January, April, July, October and January again: the eight
// palette sliders, the temperature and "Lichter anpassen".
constexpr float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},  {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},  {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f},  {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};

// A slider value from a file limited to 0..1 (NaN as 0), so table indexes stay inside.
float unitSlider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Per-call state of the daytime look: the tables and the tint factors.
struct Daytime {
    // The three pointers are borrowed: MP_calcPixelDaytime owns the arrays of 65536 entries, which
    // must outlive this struct.
    const float* gamma;   // 65535 (i / 65535)^g
    const int* mask;      // trunc(32767 mask curve)
    const int* daylight;  // trunc(65535 (i / 65535)^e)
    std::int64_t factor[3];
    int w[3];  // 14-bit luminance weights

    // Applies gamma, reads the mask at the luminance of the gamma-curved values, tints and darkens
    // each channel, then mixes that with the gamma-curved value by the mask. All of in is read
    // before out is written.
    void apply(const unsigned short* in, int out[3]) const
    {
        int V[3];
        for (int c = 0; c < 3; ++c) V[c] = static_cast<int>(gamma[in[c]]);
        int L = static_cast<int>((static_cast<std::int64_t>(w[0]) * V[0] + static_cast<std::int64_t>(w[1]) * V[1] +
                                  static_cast<std::int64_t>(w[2]) * V[2]) >>
                                 14);
        L = L < 0 ? 0 : (L > 65535 ? 65535 : L);  // weights from a file may sum above 1
        const std::int64_t J = mask[L];
        for (int c = 0; c < 3; ++c) {
            std::int64_t A = (factor[c] * V[c]) >> 14;
            // A raised channel can pass full scale, and A is the index into daylight: factor 19661
            // with V = 60000 gives 72000, which must become 65535.
            A = A < 0 ? 0 : (A > 65535 ? 65535 : A);
            // The two weights add up to 32767, so this is a true mix: J = 16383 with a daylight
            // value of 20000 and V = 40000 gives 30000.
            out[c] = static_cast<int>((J * daylight[A] + (32767 - J) * V[c]) / 32767);
        }
    }
};

// The geometry row is the caller's: every link gets an empty one and the result is blended once.
void setLayer(MP_Params& p, int row)
{
    p.p[row][0] = 0.0f;    // normal
    // Opacity counts in percent here, unlike the sliders, which run from 0 to 1.
    p.p[row][1] = 100.0f;  // full opacity
}

}  // namespace

int MP_calcPixelDaytime(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDaytime);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The 0.9999 keeps g + 1 inside the tables: a slider at 1 gives t = 23.9976 and g = 23, where
    // a plain 24 would read entry 25.
    const float t = 24.0f * unitSlider(params->p[0][0]) * 0.9999f;
    const int g = static_cast<int>(t);
    const float f = t - static_cast<float>(g);
    const float d = (1.0f - f) * kDaylight[g] + f * kDaylight[g + 1];
    float e = (1.0f - 0.5f * d) * 1.99f + 0.005f;
    // Squaring deepens the dark hours and leaves exponents below 1 alone. At about 6 o'clock d =
    // 0.8 gives 1.199, squared about 1.44; around 11 o'clock d = 1.01 gives 0.99, a slight
    // brightening.
    if (e >= 1.0f) e *= e;
    const float kelvin = ((1.0f - f) * kTemperature[g] + f * kTemperature[g + 1]) * 15500.0f + 1000.0f;
    float light[3];
    MP_UI_GetRGBFromTemperatur(&light[0], &light[1], &light[2], kelvin);
    const float a = MP_UI_GetAverageLuminance(src, static_cast<float>(width), static_cast<float>(height));
    // Pulls the picture towards medium brightness before the tint: an average of 0.3 gives 0.66
    // and brightens, 0.7 gives 1.34 and darkens.
    const float gamma = (a - 0.5f) * 1.7f + 1.0f;

    // Each allocation holds two tables back to back, the second starting at kTable. The nothrow
    // form yields null on shortage, which becomes a status instead of an exception.
    const std::unique_ptr<float[]> curves(new (std::nothrow) float[2 * kTable]());  // gamma, then the mask curve
    const std::unique_ptr<int[]> levels(new (std::nothrow) int[2 * kTable]());      // mask, then daylight
    if (!curves || !levels) return MP_OUTOFMEMORY;
    float* gammaTable = curves.get();
    float* maskCurve = gammaTable + kTable;
    int* mask = levels.get();
    int* daylight = mask + kTable;
    // Must come before the band loop, which reads maskCurve to build the integer mask.
    if (const int s = MP_curveTable(params->p[1], maskCurve); s != MP_SUCCESS) return s;
    // The bands split table indexes here, not picture rows; each index writes only its own
    // entries, so bands do not disturb one another.
    if (const int s = MP_ForEachBand(kTable,
                                     [&](int i0, int i1, int) {
                                         for (int i = i0; i < i1; ++i) {
                                             const float x = static_cast<float>(i) * kUnit;
                                             mask[i] = static_cast<int>(32767.0f * maskCurve[i]);
                                             daylight[i] = static_cast<int>(65535.0f * std::pow(x, e));
                                             gammaTable[i] = 65535.0f * std::pow(x, gamma);
                                         }
                                     });
        s != MP_SUCCESS)
        return s;

    Daytime look{gammaTable, mask, daylight, {}, {}};
    const std::int64_t mean = static_cast<std::int64_t>(16384.0f * (light[0] + light[1] + light[2]) / 3.0f);
    // A channel of the light above the mean is lowered and one below it raised. Light (1, 0.8,
    // 0.6) has a mean of 13107, giving 13107, 16384 and 19661, or factors of about 0.8, 1 and 1.2.
    for (int c = 0; c < 3; ++c) look.factor[c] = 16384 + mean - static_cast<std::int64_t>(16384.0f * light[c]);
    look.w[0] = static_cast<int>(params->lumr * 16384.0f);
    look.w[1] = static_cast<int>(params->lumg * 16384.0f);
    look.w[2] = static_cast<int>(params->lumb * 16384.0f);
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&look](const unsigned short* in, unsigned short* out, std::size_t) {
            int O[3];
            look.apply(in, O);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned short>(O[c]);
        },
        [&look](const MP_OperatorSpan& s) {
            // The tables are indexed by 16-bit samples, so this path reads the source pixels
            // themselves and scales the result back to 0..1 for the effect values.
            const unsigned short* in = s.pixel(s.x0, s.y);
            for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
                int O[3];
                look.apply(in, O);
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = static_cast<float>(O[c]) * kUnit;
            }
        });
}

// The caller's record and out must be different objects, since the rows of out are cleared before
// the caller's slider is read.
void MP_yeartimeLinkRecord(const MP_Params& caller, int link, MP_Params* out)
{
    std::memcpy(out, &caller, sizeof(MP_Params));
    std::memset(out->p, 0, sizeof(out->p));
    out->geometry_needed = 0;
    // As with the hours, 0.9999 keeps k at 3 or less, so k + 1 stays within the five knots. A
    // slider of 0.375 gives k = 1 and f of about 0.5, halfway between April and July.
    const float s = 4.0f * unitSlider(caller.p[0][0]) * 0.9999f;
    const int k = static_cast<int>(s);
    const float f = s - static_cast<float>(k);
    const auto season = [k, f](int row) { return (1.0f - f) * kSeason[row][k] + f * kSeason[row][k + 1]; };
    switch (link) {
    case 0:  // "Farbpalette": rows 0..7 the sliders, 8 layer, 9 geometry
        for (int r = 0; r < 8; ++r) out->p[r][0] = season(r);
        setLayer(*out, 8);
        break;
    case 1:  // "Farbtemperatur": 0 temperature, 1 mask (full), 2 layer, 3 geometry
        out->p[0][0] = season(8);
        for (int i = 0; i < 6; ++i) {
            // Six points (0, 1), (0.2, 1) up to (1, 1) describe a mask that is 1 at every
            // brightness.
            out->p[1][2 * i] = 0.2f * static_cast<float>(i);
            out->p[1][2 * i + 1] = 1.0f;
        }
        setLayer(*out, 2);
        break;
    default:  // "Licht/Schatten anpassen": clips, highlights, shadows, 4 layer, 5 geometry
        out->p[0][0] = 1.0f;
        out->p[1][0] = 0.0f;
        out->p[2][0] = season(9);
        out->p[3][0] = 0.5f;
        setLayer(*out, 4);
        break;
    }
}

int MP_calcPixelYeartime(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelYeartime);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // Working in a separate picture keeps the source intact for the final blend, even when src and
    // dst are the same, and leaves the destination alone if a link fails.
    const MP_EffectLayer intermediate(width, height, dstBpp);
    // The record starts uninitialised, which is fine because MP_yeartimeLinkRecord overwrites all
    // of it before each link.
    const std::unique_ptr<MP_Params> link(new (std::nothrow) MP_Params);
    if (!intermediate.pixels() || !link) return MP_OUTOFMEMORY;
    unsigned short* chain = intermediate.pixels();
    MP_yeartimeLinkRecord(*params, 0, link.get());
    if (const int s = MP_calcPixelColorPalette(width, height, src, chain, srcBpp, dstBpp, link.get()); s != MP_SUCCESS)
        return s;
    MP_yeartimeLinkRecord(*params, 1, link.get());
    // From here on both pixel sizes are dstBpp, because the first link has already written the
    // chain in the destination's layout.
    if (const int s = MP_calcPixelColorTemperature(width, height, chain, chain, dstBpp, dstBpp, link.get());
        s != MP_SUCCESS)
        return s;
    MP_yeartimeLinkRecord(*params, 2, link.get());
    if (const int s = MP_calcPixelLightShadow(width, height, chain, chain, dstBpp, dstBpp, link.get()); s != MP_SUCCESS)
        return s;
    // This takes the caller's record, not the link's, so the chosen layer mode, opacity and
    // geometry act once on the finished look.
    return MP_CompositeLayer(width, height, src, chain, dst, srcBpp, dstBpp, params, kRow.layerRow, kRow.geometryRow);
}
