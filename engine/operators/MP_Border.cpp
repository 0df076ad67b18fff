/*
 * Computes for each pixel a picture weight v from its distances to the nearest edges and mixes the
 * picture with the frame colour by it. The driver converts the controls once, then hands
 * MP_RunOperator a lambda that reads each span's colours from s.o and writes the mix to s.e. The
 * power table and constants are captured by reference and only read there.
 */
#include "MP_Border.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_TextureFamily.h"

int MP_calcPixelBorder(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelBorder);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float P = 0.25f * MP_unitControl(params->p[0][0]) + 0.1f;
    const float Bw = 0.32f * MP_unitControl(params->p[1][0]) + 0.001f;
    const float colour[3] = {MP_unitControl(params->p[2][2]), MP_unitControl(params->p[2][3]),
                             MP_unitControl(params->p[2][4])};
    const bool square = P <= 0.1f;
    std::unique_ptr<float[]> powers;
    // Replaces one pow per pixel for dx; dy is constant along a row and gets a single pow.
    if (const int status = MP_PowerTable(1.0f, P, powers); status != MP_SUCCESS) return status;
    const float* table = powers.get();
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float m = W < H ? W : H;
    // For 200 x 100, insetY is 2 Bw of the height and insetX is Bw of the width, both 200 Bw
    // pixels.
    const float insetY = Bw * W / m, insetX = Bw * H / m;
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float dy = 0.5f - std::fabs((H - 1.0f - static_cast<float>(s.y)) / H - 0.5f) - insetY;
        const bool rowInFrame = !(dy >= 0.0f && dy <= 1.0f);
        // The guard keeps a negative dy away from pow.
        const float ty = rowInFrame ? 0.0f : std::pow(dy, P);
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            const float dx = 0.5f - std::fabs((W - 1.0f - static_cast<float>(s.x0 + i)) / W - 0.5f) - insetX;
            float v;  // weight of the picture
            if (rowInFrame || !(dx >= 0.0f && dx <= 1.0f)) {
                v = 0.0f;
            } else if (square) {
                v = 1.0f;
            } else {
                // The range test above keeps the index within 0..65535.
                const float u = ty + table[static_cast<int>(dx * 65535.0f)];
                if (u < 0.0f) {
                    v = 0.0f;
                } else if (u > 1.0f) {
                    v = 1.0f;
                } else {
                    // Squaring three times gives u^8: u = 0.9 yields about 0.43, and v reaches 1
                    // smoothly at u = 1.
                    const float u2 = u * u, u4 = u2 * u2;
                    v = u4 * u4;
                }
            }
            for (int c = 0; c < 3; ++c) e[c] = o[c] * v + colour[c] * (1.0f - v);
        }
    });
}
