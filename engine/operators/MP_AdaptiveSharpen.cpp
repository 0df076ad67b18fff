/*
 * Sharpens each pixel against a mean taken along two crossed lines whose direction and length
 * follow the local brightness gradient. The driver first prepares a luminance plane, a blurred
 * copy of it, running row sums of that copy and, if needed, a three-channel copy of the source.
 * MP_RunOperator then hands out spans, and Pixel computes the colours from these shared planes,
 * which are only read by then. Pixel finds the gradient, samples the lines, sharpens, holds back
 * large brightness changes and finally mixes in the original colour direction.
 */
#include "MP_AdaptiveSharpen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_KernelTable.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Sampling.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float kUnit = 1.5259022e-05f;

// Slider values turned into working terms. f scales the line length and sets the gradient window
// radius h; g is the gain for both line length and sharpening. A limits brightness changes, N ties
// the strength to local detail, and F restores the original colour direction.
struct Controls {
    int f = 1, h = 1;
    float g = 0.0f, A = 0.0f, N = 0.0f, F = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// The adjusted colour of one pixel; c and out in the unit range.
struct Pixel {
    const Controls& k;
    int width, height;
    const unsigned short* luminance;
    const unsigned short* smoothed;
    const std::uint32_t* prefix;    // per row: width + 1 running sums of the smoothed plane
    const unsigned short* texture;  // 3 values a pixel

    void operator()(int x, int y, const float* c, float* out) const
    {
        const int W = width, H = height, h = k.h;
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(x);
        const std::int64_t I = smoothed[at];
        // The window is cut at the picture edges, so hl, hr, dy0 and dy1 may differ from h. At x =
        // 1 with h = 5, hl is 1 and hr is up to 5.
        const int hl = x < h ? x : h, hr = W - 1 - x < h ? W - 1 - x : h;
        const int dy0 = -y > -h ? -y : -h, dy1 = H - 1 - y < h ? H - 1 - y : h;
        float gx = 0.0f, gy = 0.0f;
        for (int dy = dy0; dy <= dy1; ++dy) {
            const std::uint32_t* P = prefix + static_cast<std::size_t>(y + dy) * (static_cast<std::size_t>(W) + 1);
            // Differences of the running sums are exact modulo 2^32 and each window sum fits.
            const std::int64_t left = static_cast<std::uint32_t>(P[x] - P[x - hl]);
            const std::int64_t right = static_cast<std::uint32_t>(P[x + hr + 1] - P[x + 1]);
            const std::int64_t all = static_cast<std::uint32_t>(P[x + hr + 1] - P[x - hl]);
            gx += static_cast<float>((hl * I - left) - (hr * I - right));
            const std::int64_t rowSum = (hl + hr + 1) * I - all;
            if (dy < 0) gy += static_cast<float>(rowSum);
            if (dy > 0) gy -= static_cast<float>(rowSum);
        }
        const float cells = static_cast<float>((hl + hr + 1) * (dy1 - dy0 + 1));
        // Dividing by the cell count keeps windows cut at the edges on a similar scale to full
        // ones.
        const float X = 0.0030518044f / cells * static_cast<float>(k.f) * k.g;
        gx *= X;
        gy *= X;
        // The step count is the root of the line length |2g|: a length of 16 gives n = 4, that is
        // five samples 4 pixels apart. A flat area would give 0, and the forced 1 avoids dividing
        // by zero below.
        int n = static_cast<int>(std::sqrt(std::sqrt((2.0f * gx) * (2.0f * gx) + (2.0f * gy) * (2.0f * gy))));
        if (n <= 0) n = 1;
        int sum[3] = {0, 0, 0};
        const float fn = static_cast<float>(n);
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        float px = fx - gx, py = fy - gy;
        const float ax = 2.0f * gx / fn, ay = 2.0f * gy / fn;
        for (int i = 0; i <= n; ++i, px += ax, py += ay)
            MP_tex2D16intBilinearAddToInt(W, H, texture, &sum[0], &sum[1], &sum[2], px, py);
        // The second line is the first turned by 90 degrees, running from (x - gy, y + gx) to (x +
        // gy, y - gx). Both add to the same sums, hence 2n + 2 samples in meanScale.
        px = fx - gy, py = fy + gx;
        const float bx = 2.0f * gy / fn, by = -2.0f * gx / fn;
        for (int i = 0; i <= n; ++i, px += bx, py += by)
            MP_tex2D16intBilinearAddToInt(W, H, texture, &sum[0], &sum[1], &sum[2], px, py);

        const int L0 = luminance[at];
        int D = 0, neighbours = 0;
        for (int yy = y - 2 < 0 ? 0 : y - 2; yy <= (y + 2 < H ? y + 2 : H - 1); ++yy)
            for (int xx = x - 2 < 0 ? 0 : x - 2; xx <= (x + 2 < W ? x + 2 : W - 1); ++xx) {
                const int d = L0 - luminance[static_cast<std::size_t>(yy) * static_cast<std::size_t>(W) + xx];
                D += d < 0 ? -d : d;
                ++neighbours;
            }
        // The root of the mean 5 x 5 luminance difference serves as the detail measure. N = 0
        // gives w = 1 everywhere; with N = 1 a mean difference of 0.25 gives w = 0.5, and a flat
        // area gives 0.
        const float w = (std::sqrt(static_cast<float>(D) / static_cast<float>(neighbours) * kUnit) - 1.0f) * k.N + 1.0f;
        const float meanScale = kUnit / (2.0f * fn + 2.0f);
        float c1[3];
        for (int ch = 0; ch < 3; ++ch) {
            const float m = static_cast<float>(sum[ch]) * meanScale;
            // Equals c + w g (c - m): c = 0.5, m = 0.4, g = 2 and w = 1 give 0.7. The result can
            // leave 0..1.
            c1[ch] = c[ch] * (1.0f - w) + (c[ch] - (m - c[ch]) * k.g) * w;
        }
        // A change of more than the whole range counts as the whole range: the weight stays in 0..1.
        float change = std::fabs(k.lumr * c1[0] + k.lumg * c1[1] + k.lumb * c1[2] - static_cast<float>(L0) * kUnit);
        if (change > 1.0f) change = 1.0f;
        const float kk = 1.0f - change;
        // The cube makes the share of the sharpened colour fall quickly as luminance shifts: with
        // A = 1 a change of 0.5 leaves 0.125 of it. A = 0 keeps it whole.
        const float a = 1.0f - k.A + k.A * kk * kk * kk;
        float c2[3];
        for (int ch = 0; ch < 3; ++ch) c2[ch] = c[ch] * (1.0f - a) + c1[ch] * a;
        float u[3] = {0.57734996f, 0.57734996f, 0.57734996f};
        const float norm2 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
        if (norm2 > 0.0f) {
            const float len = std::sqrt(norm2);
            for (int ch = 0; ch < 3; ++ch) u[ch] = c[ch] / len;
        }
        float j = k.lumr * u[0] + k.lumg * u[1] + k.lumb * u[2];
        // Keeps the division below defined when the luminance weights give zero or less.
        if (!(j > 0.0f)) j = 0.001f;
        // J / F is the length that gives direction u the luminance of c2, so F = 1 keeps the
        // source's colour direction and takes over only the new brightness.
        const float J = (k.lumr * c2[0] + k.lumg * c2[1] + k.lumb * c2[2]) / j * k.F;
        for (int ch = 0; ch < 3; ++ch) out[ch] = u[ch] * J + c2[ch] * (1.0f - k.F);
    }
};

}  // namespace

int MP_calcPixelGradientSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelGradientSharpen);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    Controls k;
    // At full slider f is 25 at scale 1 and 13 at scale 0.5, so the effect shrinks with the
    // preview. After the limits h lies in 1..12.
    k.f = static_cast<int>(params->p[0][0] * 24.0f * params->previewscalingfactor) + 1;
    if (k.f < 1) k.f = 1;
    if (k.f > 25) k.f = 25;  // the slider's top at full size; the window never exceeds 51 x 51
    k.h = k.f / 2 < 1 ? 1 : k.f / 2;
    k.g = 4.0f * std::sqrt(params->p[1][0] > 0.0f ? params->p[1][0] : 0.0f);
    k.A = params->p[3][0], k.N = params->p[4][0], k.F = params->p[5][0];
    k.lumr = params->lumr, k.lumg = params->lumg, k.lumb = params->lumb;
    // The slider is first cut to whole percent. A width of 4000 and a slider of 0.5 give 1500;
    // sizes under 3 are raised to 3 at the blur call.
    const int blurSize = static_cast<int>(static_cast<float>(width) * 0.75f *
                                          static_cast<float>(static_cast<int>(100.0f * params->p[2][0])) / 100.0f);

    const std::size_t W = static_cast<std::size_t>(width), pixels = W * static_cast<std::size_t>(height);
    const int stride = srcBpp / 2;
    std::unique_ptr<unsigned short[]> luminance = MP_allocLuminancePlane(width, height);
    std::unique_ptr<unsigned short[]> smoothed = MP_allocLuminancePlane(width, height);
    std::unique_ptr<std::uint32_t[]> prefix(new (std::nothrow)
                                                std::uint32_t[(W + 1) * static_cast<std::size_t>(height)]);
    std::unique_ptr<unsigned short[]> packed;
    // Pixel reads its texture with three values a pixel, so any other source layout needs a packed
    // copy; a three-channel source is sampled directly.
    if (stride != 3) packed.reset(new (std::nothrow) unsigned short[3 * pixels]);
    if (!luminance || !smoothed || !prefix || (stride != 3 && !packed)) return MP_OUTOFMEMORY;

    if (const int status = MP_fillLuminancePlane(src, stride, width, height, params, luminance.get());
        status != MP_SUCCESS)
        return status;
    // The blur works on a copy because the detail measure and the brightness limit still need the
    // sharp luminance.
    std::memcpy(smoothed.get(), luminance.get(), pixels * sizeof(unsigned short));
    const int blurStatus = MP_MT_BlurUnsignedShortBufferKernelSize(blurSize < 3 ? 3 : blurSize, 3, width, height,
                                                                   smoothed.get(), smoothed.get(), 2, 2);
    if (blurStatus == MP_CANCELLED) return blurStatus;  // an allocation failure leaves the plane unblurred
    const unsigned short* S = smoothed.get();
    std::uint32_t* P = prefix.get();
    if (const int status =
            MP_ForEachBand(height,
                           [&](int y0, int y1, int) {
                               for (int y = y0; y < y1; ++y) {
                                   const unsigned short* s = S + static_cast<std::size_t>(y) * W;
                                   std::uint32_t* p = P + static_cast<std::size_t>(y) * (W + 1);
                                   // The leading zero lets a sum start at column 0 without a
                                   // special case. Values 10, 20, 30 give 0, 10, 30, 60, and
                                   // columns 1 to 2 sum to 60 - 10 = 50.
                                   p[0] = 0;
                                   for (std::size_t x = 0; x < W; ++x) p[x + 1] = p[x] + s[x];
                                   if (packed) {
                                       const unsigned short* in = src + static_cast<std::size_t>(y) * W * stride;
                                       unsigned short* out = packed.get() + static_cast<std::size_t>(y) * W * 3;
                                       for (std::size_t x = 0; x < W; ++x)
                                           for (int c = 0; c < 3; ++c) out[3 * x + c] = in[x * stride + c];
                                   }
                               }
                           });
        status != MP_SUCCESS)
        return status;

    MP_OperatorOptions options;
    // The sample lines and windows reach beyond the span being computed, which this flag declares
    // to the runner.
    options.readsNeighbours = true;
    const unsigned short* packedPixels = packed.get();
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const Pixel pixel{k, width, height, luminance.get(), S, P, packedPixels ? packedPixels : s.source};
            for (int i = 0; i < s.count(); ++i) {
                if (s.opacity && !(s.opacity[i] > 0.0f)) continue;  // keeps its source
                float* e = s.e + 3 * i;
                pixel(s.x0 + i, s.y, s.o + 3 * i, e);
                if (s.full)
                    for (int c = 0; c < 3; ++c) e[c] = e[c] < 0.0f ? 0.0f : (e[c] > 1.0f ? 1.0f : e[c]);
            }
        },
        options);
}
