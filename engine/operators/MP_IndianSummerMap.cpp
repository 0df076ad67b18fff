/*
 * Turns yellow-green hues towards orange, pixel by pixel and in parallel bands of rows. Pixels
 * that fail the colour tests are copied; the rest go to HSV, and back after an optional shift of
 * hue, value and saturation.
 */
#include "MP_IndianSummerMap.h"

#include <cmath>
#include <cstddef>

#include "MP_Arguments.h"
#include "MP_HSV.h"
#include "MP_Task.h"

namespace {

constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

// Limits v to lo..hi; NaN gives lo.
inline float limit(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

inline unsigned short toLevel(float v) { return static_cast<unsigned short>(65535.0f * limit(v, 0.0f, 1.0f) + 0.5f); }

}  // namespace

int MP_TaskMap_calcPixelStyleIndianSummer(int width, int height, const unsigned short* source, unsigned short* output,
                                          float A, float B, float C)
{
    // This function allocates nothing, so an out-of-memory answer from the check is passed on as
    // an impossible size.
    if (const int status = MP_CheckPicture(width, height, {source, output}); status != MP_SUCCESS)
        return status == MP_OUTOFMEMORY ? MP_NORESOLUTION : status;
    const std::size_t W = static_cast<std::size_t>(width);
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t i = 3 * W * std::size_t(y0); i < 3 * W * std::size_t(y1); i += 3) {
            // Read completely before any write, so working in place is possible and a copied pixel
            // keeps its exact levels.
            const unsigned short in[3] = {source[i], source[i + 1], source[i + 2]};
            const float r = in[0] * kUnit, g = in[1] * kUnit, b = in[2] * kUnit;
            const float V = std::fmax(r, std::fmax(g, b));
            const bool grey = std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f;
            if (b >= V || V < 0.001f || grey) {
                for (int c = 0; c < 3; ++c) output[i + c] = in[c];
                continue;
            }
            const MP_HSV hsv = MP_RGBToHSV(r, g, b);
            float H = hsv.h, S = hsv.s, value = hsv.v;
            if (S > 0.1f && H >= 50.0f && H < 130.0f) {
                // The ramp starts at 0, so hues on either side of 50 degrees do not separate; H =
                // 60 gives 0.4.
                const float ramp = H < 75.0f ? 1.0f - (75.0f - H) / 25.0f : 1.0f;
                // Uses the value before the next line changes it. H = 60, A = 1 and value 0.75
                // give 60 - 60 * 0.4 * 0.5 = 48.
                H = MP_wrapHue(H - A * H * ramp * std::sqrt(std::fmax(1.0f - value, 0.0f)));
                value = limit(value + C, 0.0f, 1.0f);
                S = limit(S + B, 0.0f, 1.0f);
            }
            float rgb[3] = {r, g, b};
            MP_HSVToRGB(H, S, value, rgb);
            for (int c = 0; c < 3; ++c) output[i + c] = toLevel(rgb[c]);
        }
    });
}
