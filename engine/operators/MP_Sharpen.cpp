/*
 * Both sharpeners copy the luminance of the whole source into a private plane, then hand a
 * per-pixel function to a shared driver that walks the picture. Neighbours are looked up in that
 * plane alone, so it must be complete before the driver writes its first pixel. The first works on
 * spans and writes float effect values, while the second works pixel by pixel with an integer mix
 * of the extremes. Either way the three channels share one factor.
 */
#include "MP_Sharpen.h"

#include <algorithm>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

int MP_calcPixelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSharpen);
    // A true result ends the call with the status it set, before anything is allocated.
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float s = params->p[0][0];
    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    // The nothrow form yields null on failure, so the test below can return a status instead of
    // letting an exception out.
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!plane || !mask) return MP_OUTOFMEMORY;
    // srcBpp counts bytes, so half of it is the pixel step in 16-bit values.
    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get());
        status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[kRow.splineRow], mask.get()); status != MP_SUCCESS) return status;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const unsigned short* P = plane.get();
    const float* m = mask.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& sp) {
        const std::size_t w = static_cast<std::size_t>(width);
        const unsigned short* rows[3] = {P + static_cast<std::size_t>(sp.y > 0 ? sp.y - 1 : 0) * w,
                                         P + static_cast<std::size_t>(sp.y) * w,
                                         P + static_cast<std::size_t>(sp.y + 1 < height ? sp.y + 1 : height - 1) * w};
        // Smallest and largest of the three rows in each column, then of three columns.
        int columns[MP_OPERATOR_SPAN + 2];
        // Entry j belongs to column x0 + j - 1, so pixel i has its window in entries i to i + 2.
        // The two extra entries hold the neighbours just beyond the span's ends.
        int low[MP_OPERATOR_SPAN + 2], high[MP_OPERATOR_SPAN + 2];
        MP_neighbourColumns(sp.x0, sp.x1, width, panorama, columns);
        for (int j = 0; j < sp.count() + 2; ++j) {
            const int a = rows[0][columns[j]], b = rows[1][columns[j]], c = rows[2][columns[j]];
            low[j] = std::min(a, std::min(b, c));
            high[j] = std::max(a, std::max(b, c));
        }
        for (int i = 0; i < sp.count(); ++i) {
            const int K = std::min(low[i], std::min(low[i + 1], low[i + 2]));
            const int J = std::max(high[i], std::max(high[i + 1], high[i + 2]));
            const int I = rows[1][sp.x0 + i];
            float U = 1.0f;
            // J = K: a flat neighbourhood. I = 0: the stretch would be 0 / 0; the pixel stays.
            if (J != K && I != 0) {
                // Example with s = 1, K = 20000, J = 21638: R is about 0.5, K2 = 10000, J2 =
                // 10819. The darkest pixel (I = 20000) gets U of about 0.988 and the brightest (I
                // = 21638) about 1.025, so contrast grows both ways.
                float R = static_cast<float>(J - K) * 0.00030518044f;
                float S = 1.0f - R;
                // Both are set together to keep R + S = 1; otherwise S would turn negative for a
                // wide range.
                if (R > 1.0f) {
                    R = 1.0f;
                    S = 0.0f;
                }
                // The centre belongs to its own window, so I >= K and I - K2 stays positive. J2 >=
                // K2 keeps the last factor of the divisor at 32768 or more.
                const int K2 = K >> 1, J2 = J >> 1;
                U = (1.0f - s) + s * (R * static_cast<float>(I - K2) /
                                          ((static_cast<float>(I) * MP_WINDOW_UNIT) *
                                           static_cast<float>(J2 + 32768 - K2)) +
                                      S);
            }
            // The plane value indexes the mask directly. k = 0 gives back the input colour, k = 1
            // the full effect.
            const float k = m[I];
            const float* o = sp.o + 3 * i;
            for (int c = 0; c < 3; ++c) sp.e[3 * i + c] = o[c] * (1.0f - k) + o[c] * U * k;
        }
    });
}

int MP_calcPixelSubSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry kRow = MP_internalOperatorRow(MP_calcPixelSubSharpen);
    // This has to come before the first read of params below.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float c = params->p[0][0];
    float w = params->p[1][0];
    // A NaN weight fails the first comparison and becomes 0.
    w = w > 0.0f ? (w < 1.0f ? w : 1.0f) : 0.0f;  // keeps the integer mix below inside 32 bits
    // f + g is exactly 16384, so f * mn + g * v is at most 16384 * 65535 = 1073725440, which fits
    // a signed int.
    const int f = static_cast<int>(w * 16384.0f), g = 16384 - f;
    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    if (!plane) return MP_OUTOFMEMORY;
    if (const int status = MP_fillLuminancePlane(src, srcBpp / 2, width, height, params, plane.get());
        status != MP_SUCCESS)
        return status;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const unsigned short* P = plane.get();
    return MP_RunIntegerOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const unsigned short* source, int stride, int x, int y, float out[3]) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
            const int v = P[at];
            // Columns outside the picture are left out (-1), or wrap in panorama mode.
            const int left = x > 0 ? x - 1 : (panorama ? width - 1 : -1);
            // In a panorama one pixel wide, both neighbours wrap onto the pixel itself.
            const int right = x + 1 < width ? x + 1 : (panorama ? 0 : -1);
            // Starting from the centre guarantees mn <= v <= mx, which the divisor below relies
            // on.
            int mn = v, mx = v;
            for (int yy = y > 0 ? y - 1 : 0; yy <= y + 1 && yy < height; ++yy) {
                const unsigned short* row = P + static_cast<std::size_t>(yy) * static_cast<std::size_t>(width);
                for (const int xx : {left, x, right}) {
                    if (xx < 0) continue;
                    mn = row[xx] < mn ? row[xx] : mn;
                    mx = row[xx] > mx ? row[xx] : mx;
                }
            }
            // The scale maps the mix to 0..0.5, and the added 0.5 puts hi in 0.5..1, so hi - lo is
            // never below 0.5.
            const float lo = static_cast<float>(f * mn + g * v) * 4.656684e-10f;
            const float hi = static_cast<float>(f * mx + g * v) * 4.656684e-10f + 0.5f;
            const float vn = static_cast<float>(v) * MP_WINDOW_UNIT;
            // The 0.001 keeps the divisor above zero for a black pixel. With c = 1, w = 1 and v =
            // mx = 32768, mn = 16384 gives lo = 0.125, hi = 0.75 and D of about 1.2; a flat area
            // at that level gives about 0.998.
            const float D = (1.0f - c) + c * (vn - lo) / ((hi - lo) * (vn + 0.001f));
            const unsigned short* p = source + at * static_cast<std::size_t>(stride);
            for (int ch = 0; ch < 3; ++ch) out[ch] = static_cast<float>(p[ch]) * D;
        });
}
