/*
 * Writes half the mean of each result pixel's channels into a map of signed 16-bit values and
 * smooths such a map in place. Both functions split their rows with MP_SPRunRows and pass on its
 * status. The caller owns the map; the rectangle the first function hands back gives the size the
 * second one needs.
 */
#include "MP_SPLuminanceMaps.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Engine.h"

int MP_CalcSPSignedLuminanceMap(const MP_SPCall& c, int margin, short* map, MP_SPMap* window)
{
    const MP_SPMap win = MP_SPWindow(c, margin, 1, nullptr);
    if (window) *window = win;
    const unsigned short* result = c.rec->pusResult;
    const long long W = c.W;
    return MP_SPRunRows(win.y0, win.y0 + win.h, [&win, map, result, W](int ys, int ye) {
        for (int y = ys; y < ye; ++y) {
            const unsigned short* px = result + (y * W + win.x0) * 3;
            short* out = map + static_cast<long long>(y - win.y0) * win.w;
            // The largest sum, 3 * 65535 = 196605, gives 32767, which just fits a short.
            for (int i = 0; i < win.w; ++i, px += 3) out[i] = static_cast<short>((px[0] + px[1] + px[2]) / 6);
        }
    });
}

int MP_CalcSPBlurLuminanceMap(short* map, int w, int h, int iterations)
{
    if (map == nullptr) return MP_ZEROPOINTER;
    if (w <= 0 || h <= 0) return MP_NORESOLUTION;
    if (iterations <= 0) return MP_SUCCESS;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::unique_ptr<short[]> copy(new (std::nothrow) short[count]);
    if (!copy) return MP_OUTOFMEMORY;
    for (int it = 0; it < iterations; ++it) {
        // Bands write map while reading only this copy, so no pixel sees a neighbour already
        // smoothed in the same pass.
        std::memcpy(copy.get(), map, count * sizeof(short));
        const short* prev = copy.get();
        const int status = MP_SPRunRows(0, h, [prev, map, w, h](int ys, int ye) {
            for (int y = ys; y < ye; ++y)
                for (int x = 0; x < w; ++x) {
                    const float centre = prev[static_cast<long long>(y) * w + x];
                    float sum = centre, weights = 1.0f;
                    for (int yy = y - 1; yy <= y + 1; ++yy) {
                        if (yy < 0 || yy >= h) continue;
                        for (int xx = x - 1; xx <= x + 1; ++xx) {
                            if (xx < 0 || xx >= w || (xx == x && yy == y)) continue;
                            const float n = prev[static_cast<long long>(yy) * w + xx];
                            // Values 0..32767 keep this weight above 0.5: in a 2 x 1 map {0,
                            // 32767} the first pixel becomes 16383.75 / 1.500008, stored as 10922.
                            const float weight = 1.0f - std::abs(n - centre) / 65535.0f;
                            sum += n * weight;
                            weights += weight;
                        }
                    }
                    map[static_cast<long long>(y) * w + x] = static_cast<short>(sum / weights);
                }
        });
        if (status != MP_SUCCESS) return status;
    }
    return MP_SUCCESS;
}
