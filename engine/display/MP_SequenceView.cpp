/*
 * Renders the cross-fade and the film strip in integer arithmetic on 16-bit channels, with blend
 * factors in 256ths. The cross-fade goes from source to output pixel by pixel in parallel bands.
 * The strip is put together in a work buffer, first film colour, then thumbnails, then edges, and
 * converted to the output in one last step. That order matters, because each layer covers the one
 * before it.
 */
#include "MP_SequenceView.h"

#include <algorithm>
#include <memory>
#include <new>

#include "MP_Display.h"
#include "MP_DisplayConvert.h"
#include "MP_Prepare.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr unsigned short kFilm = 0x2E00;

int mergeWeight(const unsigned short* automatic, const short* manual, long long p)
{
    // The offset turns the signed range -32768 to 32767 into table indices 0 to 65535, so a manual
    // weight of 0 reads entry 32768. The sum can be negative; the caller cuts it off at 0.
    return static_cast<int>(automatic[p]) + 2 * MP_mwtemp_table[manual[p] + 32768];
}

std::unique_ptr<unsigned short[]> pixels(long long count)
{
    // Gives null instead of throwing when memory runs out, so callers must test the result. The
    // values are not initialised.
    return std::unique_ptr<unsigned short[]>(new (std::nothrow) unsigned short[static_cast<std::size_t>(count) * 3]);
}

}  // namespace

int MP_UI_previewSequenceBlend(int imageWidth, int imageHeight, const unsigned short* imageA,
                               const unsigned short* autoWeightsA, const short* manualWeightsA,
                               const unsigned short* imageB, float t, float weightAmount,
                               const unsigned short* autoWeightsB, const short* manualWeightsB, int outputWidth,
                               int outputHeight, unsigned int* output, int, int imageBlend)
{
    if (!imageA || !autoWeightsA || !manualWeightsA || !imageB || !autoWeightsB || !manualWeightsB || !output)
        return MP_ZEROPOINTER;
    if (imageWidth <= 0 || imageHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return MP_NORESOLUTION;
    // The range goes up to 256, not 255, so that t = 1 shows B alone with nothing left of A; t =
    // 0.25 gives 64.
    const int f = imageBlend == 1 ? std::clamp(static_cast<int>(t * 256.0f), 0, 256) : (t >= 0.5f ? 256 : 0);
    // Stops at 255, so even the full amount keeps 1/256 of the plain cross-fade.
    const int g = std::clamp(static_cast<int>(weightAmount * 255.0f), 0, 255);
    const float columnStep = 1.0f / static_cast<float>(outputWidth) * static_cast<float>(imageWidth);
    return MP_ForEachBand(outputHeight, [&](int ys, int ye, int) {
        for (int y = ys; y < ye; ++y) {
            // The minimum keeps the row inside the picture should single-precision rounding reach
            // imageHeight.
            const int sy = std::min(imageHeight - 1, static_cast<int>(static_cast<float>(y) / static_cast<float>(outputHeight) *
                                                                      static_cast<float>(imageHeight)));
            unsigned int* out = output + static_cast<long long>(y) * outputWidth;
            for (int x = 0; x < outputWidth; ++x) {
                const int sx = std::min(imageWidth - 1, static_cast<int>(static_cast<float>(x) * columnStep));
                const long long p = static_cast<long long>(sy) * imageWidth + sx;
                // Cut off before blending, so a negative weight in one exposure cannot take away
                // from the other's.
                const int wA = std::max(mergeWeight(autoWeightsA, manualWeightsA, p), 0);
                const int wB = std::max(mergeWeight(autoWeightsB, manualWeightsB, p), 0);
                // The shift by 16 brings weights to a scale of 256ths and the rest multiplies by
                // 1.5: a weight of 65535 in both exposures gives 255, then 382.
                const int W = (((wB * f + wA * (256 - f)) >> 16) * 3) >> 1;
                unsigned int c[3];
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = (imageB[p * 3 + ch] * f + imageA[p * 3 + ch] * (256 - f)) >> 8;
                    // Both terms carry 8 extra bits from g, and 8 more go to reach 8-bit colour.
                    // With v = 32768, W = 382 and g = 255 this gives 190, against 128 with g = 0.
                    // The minimum catches bright pixels raised above 255.
                    c[ch] = static_cast<unsigned int>(std::min(255, ((((W * v) >> 8) * g) + v * (256 - g)) >> 16));
                }
                out[x] = 0xFF000000u | c[0] << 16 | c[1] << 8 | c[2];
            }
        }
    });
}

int MP_UI_previewSequenceTimeline(int imageWidth, int imageHeight, int W, int H, int n,
                                  const unsigned short* const* exposures, unsigned int* output, bool imageBlend)
{
    if (!output || !exposures) return MP_ZEROPOINTER;
    if (imageWidth <= 0 || imageHeight <= 0 || W <= 0 || H <= 0 || n <= 0) return MP_NORESOLUTION;
    // Checks all the exposures up front, including those that no thumbnail will show.
    for (int i = 0; i < n; ++i)
        if (!exposures[i]) return MP_ZEROPOINTER;
    const int tw = static_cast<int>(static_cast<float>(imageWidth) * static_cast<float>(H) / static_cast<float>(imageHeight));
    // A thumbnail narrower than a pixel (a picture far taller than the strip) has no column to show.
    if (tw < 1) return MP_NORESOLUTION;
    // All drawing goes to this buffer, so a failed allocation or thumbnail returns with the output
    // untouched.
    auto strip = pixels(static_cast<long long>(W) * H);
    auto thumbA = pixels(static_cast<long long>(tw) * H);
    auto thumbB = pixels(static_cast<long long>(tw) * H);
    if (!strip || !thumbA || !thumbB) return -1;
    std::fill(strip.get(), strip.get() + static_cast<long long>(W) * H * 3, kFilm);

    const auto thumbnail = [&](int e, unsigned short* dst) {
        return MP_MT_zoomPreviewPicture(exposures[e], dst, static_cast<float>(tw), static_cast<float>(H),
                                        static_cast<float>(tw), static_cast<float>(imageWidth),
                                        static_cast<float>(imageHeight), 0.0f, 0.0f, static_cast<float>(imageWidth),
                                        static_cast<float>(imageHeight));
    };
    // A picture of 6000 x 4000 in a strip of 800 x 100 has tw = 150, so k = 5 and the thumbnails
    // start at 0, 162, 325, 487 and 650. The lower bound on spacing avoids a division by zero when
    // k is 1; that thumbnail then sits at the left edge.
    const int k = std::max(1, W / tw), spacing = std::max(1, k - 1);
    for (int i = 0; i < k; ++i) {
        const int xi = static_cast<int>(static_cast<float>(i) / static_cast<float>(spacing) * static_cast<float>(W - tw));
        int C = 0;
        if (!imageBlend) {
            // The thumbnail's left edge picks the exposure, so the last one need not be n - 1:
            // with n = 10 and W = 800, xi = 650 gives 8. The product is 64-bit because xi * n
            // could overflow an int.
            const int e = std::min(static_cast<int>(static_cast<long long>(xi) * n / W), n - 1);
            if (thumbnail(e, thumbA.get()) != MP_SUCCESS) return -1;
        } else {
            // With n = 10, W = 800 and xi = 650, p is 7.3125: exposures 7 and 8 are blended with C
            // = 80. With a single exposure a and b are both 0, and blending it with itself changes
            // nothing.
            const float p = static_cast<float>(xi) * static_cast<float>(std::max(1, n - 1)) / static_cast<float>(W);
            const int a = std::min(static_cast<int>(p), n - 1), b = std::min(static_cast<int>(p) + 1, n - 1);
            if (thumbnail(a, thumbA.get()) != MP_SUCCESS || thumbnail(b, thumbB.get()) != MP_SUCCESS) return -1;
            C = static_cast<int>((p - static_cast<float>(a)) * 256.0f);
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < tw; ++x) {
                const int column = xi + x;
                // Clips a thumbnail wider than the strip.
                if (column < 0 || column >= W) continue;
                unsigned short* s = strip.get() + (static_cast<long long>(y) * W + column) * 3;
                const unsigned short* ta = thumbA.get() + (static_cast<long long>(y) * tw + x) * 3;
                // thumbB is filled only with imageBlend, and is read only then.
                const unsigned short* tb = thumbB.get() + (static_cast<long long>(y) * tw + x) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    s[ch] = imageBlend ? static_cast<unsigned short>((ta[ch] * (256 - C) + tb[ch] * C) >> 8) : ta[ch];
            }
    }
    // The film's edges: 3 solid rows, a band of 3 rows with 4-pixel holes every 8 pixels, 1 solid row.
    for (int r = 0; r <= 6 && r < H; ++r)
        for (int row : {r, H - 1 - r}) {
            if (row < 0 || row >= H) continue;
            const bool holes = r >= 3 && r <= 5;
            for (int x = 0; x < W; ++x) {
                // Skipped pixels keep what was drawn before, so the thumbnail shows through the
                // holes.
                if (holes && x % 8 >= 2 && x % 8 <= 5) continue;
                unsigned short* s = strip.get() + (static_cast<long long>(row) * W + x) * 3;
                s[0] = s[1] = s[2] = kFilm;
            }
        }
    // The only write to the output.
    MP_UI_ConvertRGB48toARGB8888(W, H, strip.get(), output);
    return 0;
}
