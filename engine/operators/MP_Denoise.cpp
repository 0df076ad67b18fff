#include "MP_Denoise.h"

#include <new>
#include <vector>

#include "MP_ColorBalance.h"
#include "MP_OperatorTail.h"
#include "MP_Settings.h"

namespace {

constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

inline void sort2(int& a, int& b)
{
    if (a > b) {
        const int t = a;
        a = b;
        b = t;
    }
}

// The median of nine values given as three rows of three: each row sorted by three
// compare-exchanges, then the median of (largest row minimum, median of row medians, smallest row
// maximum).
inline int median9(int v[9])
{
    for (int r = 0; r < 9; r += 3) {
        sort2(v[r + 1], v[r + 2]);
        sort2(v[r], v[r + 1]);
        sort2(v[r + 1], v[r + 2]);
    }
    int lo = v[0] > v[3] ? v[0] : v[3];
    if (v[6] > lo) lo = v[6];
    int mid[3] = {v[1], v[4], v[7]};
    sort2(mid[1], mid[2]);
    sort2(mid[0], mid[1]);
    sort2(mid[1], mid[2]);
    int hi = v[2] < v[5] ? v[2] : v[5];
    if (v[8] < hi) hi = v[8];
    int m = mid[1];
    sort2(lo, m);
    sort2(m, hi);
    sort2(lo, m);
    return m;
}

}  // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseMedian);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    if (!params) return MP_ZEROPOINTER;
    const float s = params->p[0][0];
    std::vector<float> mask;
    try {
        mask.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (const int status = MP_curveTable(params->p[kRow.splineRow], mask.data()); status != MP_SUCCESS) return status;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& sp) {
            const int rows[3] = {sp.y > 0 ? sp.y - 1 : 0, sp.y, sp.y + 1 < sp.height ? sp.y + 1 : sp.height - 1};
            for (int i = 0; i < sp.count(); ++i) {
                const int x = sp.x0 + i;
                int left = x - 1, right = x + 1;
                if (left < 0) left = panorama ? sp.width - 1 : 0;
                if (right >= sp.width) right = panorama ? 0 : sp.width - 1;
                const int columns[3] = {left, x, right};
                const float* o = &sp.o[3 * i];
                const float L = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
                const float Lw = L * 65535.0f;
                const int index = Lw > 0.0f ? (Lw < 65535.0f ? static_cast<int>(Lw) : 65535) : 0;
                const float w = mask[static_cast<std::size_t>(index)];
                for (int c = 0; c < 3; ++c) {
                    int v[9];
                    for (int r = 0; r < 3; ++r)
                        for (int k = 0; k < 3; ++k) v[3 * r + k] = sp.pixel(columns[k], rows[r])[c];
                    float e = static_cast<float>(median9(v)) * s * kUnit + o[c] * (1.0f - s);
                    if (w < 1.0f) e = e * w + o[c] * (1.0f - w);
                    sp.e[3 * i + c] = e;
                }
            }
        },
        options);
}
