/*
 * Adds randomly placed bubble textures to a copy of the picture, in two variants sharing the
 * texture check, the slider conversion and the stamping loop. Each driver reads textures and
 * controls first, then hands MP_drawIntoCopy a drawing function together with its finish. The
 * drawing function sets a fixed seed and takes the same number of draws for every bubble, so equal
 * controls repeat the layout and a higher count only adds bubbles after the earlier ones. The soap
 * variant adds the texture's colours; the air variant first lets each bubble rise, then adds grey.
 */
#include "MP_Bubbles.h"

#include "MP_DrawnCopy.h"
#include "MP_Maths.h"
#include "MP_MoonOverlays.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Textures.h"

namespace {

// Texture pointers read at one common size. After a failed readBubbles some entries may be unset,
// so the drivers test its result before using them.
struct BubbleSet {
    const unsigned short* picture[MP_BUBBLE_SLOTS];
    int tw = 0, th = 0;
};

// All six slots filled, 16-bit and as large as slot 40. Otherwise no bubble is drawn: every slot is
// read at the size of slot 40, so one of another size or depth cannot be read safely.
bool readBubbles(BubbleSet& set)
{
    set.tw = MP_UI_GetTextureSizeX(MP_BUBBLE_FIRST_SLOT);
    set.th = MP_UI_GetTextureSizeY(MP_BUBBLE_FIRST_SLOT);
    if (set.tw <= 0 || set.th <= 0) return false;
    for (int k = 0; k < MP_BUBBLE_SLOTS; ++k) {
        const int slot = MP_BUBBLE_FIRST_SLOT + k;
        set.picture[k] = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
        // Six bytes are three 16-bit values, the layout behind the texel steps of 3 in
        // stampBubble.
        if (!set.picture[k] || MP_UI_GetTextureItemsize(slot) != 6 || MP_UI_GetTextureSizeX(slot) != set.tw ||
            MP_UI_GetTextureSizeY(slot) != set.th)
            return false;
    }
    return true;
}

struct BubbleControls {
    int count, strength;
    float size, spread, px, py;
};

// The limits on preview scale and position bound the radii and centres that are later cast to int.
// The count runs from 10 at slider 0 to about 1000 at 1.
BubbleControls readControls(const MP_Params* params, float spreadScale)
{
    BubbleControls c;
    c.count = static_cast<int>((0.01f + 0.99f * MP_unitSlider(params->p[0][0])) * 1000.0f);
    c.size = (0.01f + 0.99f * MP_unitSlider(params->p[1][0])) * MP_clamp(params->previewscalingfactor, 0.0f, 16.0f);
    // A weight applied as (t * strength) >> 14. Slider 0.5 gives 8191, with which a texel of 40000
    // adds 19997; at slider 1 the product 65535 * 16383 still fits a 32-bit int.
    c.strength = static_cast<int>(MP_unitSlider(params->p[2][0]) * 16383.0f);
    c.spread = MP_unitSlider(params->p[3][0]) * spreadScale;
    c.px = MP_clamp(params->p[4][0], -4.0f, 4.0f);
    c.py = MP_clamp(params->p[4][1], -4.0f, 4.0f);
    return c;
}

// Low 11 bits as a share with both 0 and 1 included, so subtracting 0.5 scatters evenly to either
// side.
inline float share11(int r) { return static_cast<float>(r & 0x7FF) / 2047.0f; }

// Visits the texels of one bubble: add(pixel, texel) for every image pixel the disc of radius R
// around (cx, cy) covers; flipRows reads the picture from the bottom up.
template <class Add>
void stampBubble(unsigned short* picture, int stride, int width, int height, const BubbleSet& set,
                 const unsigned short* texels, int cx, int cy, int R, bool flipRows, Add&& add)
{
    // Small radii truncate to 0, and leaving here avoids dividing by R. The callers have already
    // taken all draws of this bubble, so later ones are unaffected.
    if (R <= 0) return;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // Maps -R .. R onto half the texture less one texel. With tw = 256 and R = 50 the scale is
    // 2.54: offset 10 reads column 128 + 25 = 153, offset -10 column 103.
    const float sx = static_cast<float>(set.tw / 2 - 1) / static_cast<float>(R);
    const float sy = static_cast<float>(set.th / 2 - 1) / static_cast<float>(R);
    for (int y = MP_imax(0, cy - R); y <= cy + R && y < height; ++y) {
        const int step = static_cast<int>(static_cast<float>(y - cy) * sy);
        // The flipped row is th - 1 minus the unflipped one: with th = 256, step 0 reads row 127
        // instead of 128.
        const int v = flipRows ? (set.th - 1 - set.th / 2) - step : step + set.th / 2;
        if (v < 0 || v >= set.th) continue;
        unsigned short* row = picture + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * stride;
        const unsigned short* texRow = texels + static_cast<std::size_t>(v) * static_cast<std::size_t>(set.tw) * 3;
        // Visits the full square without a circle test, so the round outline has to come from the
        // texture; black texels add nothing in either variant.
        for (int x = cx - R; x <= cx + R; ++x) {
            int column = x;
            // Columns wrap across the seam: at width 1000, x = -3 lands on 997. The correction is
            // needed because % keeps the sign of a negative x. Rows are clipped in both modes.
            if (panorama) {
                column %= width;
                if (column < 0) column += width;
            } else if (column < 0 || column >= width) {
                continue;
            }
            const int u = static_cast<int>(static_cast<float>(x - cx) * sx) + set.tw / 2;
            if (u < 0 || u >= set.tw) continue;
            add(row + static_cast<std::size_t>(column) * stride, texRow + static_cast<std::size_t>(u) * 3);
        }
    }
}

// Limits only the upper end, since both callers add non-negative amounts.
inline unsigned short saturated(int v) { return static_cast<unsigned short>(v < 65535 ? v : 65535); }

}  // namespace

int MP_calcPixelSoapBubbles(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    BubbleSet set;
    const bool pictures = readBubbles(set);
    const BubbleControls c = readControls(params, 1.0f);
    return MP_drawIntoCopy(width, height, src, dst, srcBpp, dstBpp, params, MP_MT_finishSoapBubbles,
                           [&](unsigned short* picture, int stride) {
        MP_UI_SetRandomSeed(static_cast<int>(0x86315279u));
        // The casts give every return of the lambda one type, which deducing its return type
        // requires.
        if (!pictures) return static_cast<int>(MP_SUCCESS);  // nothing drawn; the finish still runs
        for (int b = 0; b < c.count; ++b) {
            // Holds for b = 0 too, so a pending cancel stops the run before the first bubble.
            if (b % 128 == 0) {
                if (MP_drawingCancelled()) return static_cast<int>(MP_CANCELLED);
                MP_ReportProgress(static_cast<float>(b) / static_cast<float>(c.count));
            }
            // The order of the draws is part of the result: column, row, radius, then the texture
            // below. Swapping or dropping one changes the whole layout.
            const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand();
            // A byte of 128 with size 0.5 and tw = 256 gives 0.5 * 0.5 * 256 * 2 = 128 pixels.
            const int R = static_cast<int>(static_cast<float>(r3 & 0xFF) / 256.0f * c.size * static_cast<float>(set.tw) * 2.0f);
            const int cx = static_cast<int>(((share11(r1) - 0.5f) * c.spread + c.px) * static_cast<float>(width));
            const int cy = static_cast<int>(((share11(r2) - 0.5f) * c.spread + c.py) * static_cast<float>(height));
            const unsigned short* texels = set.picture[MP_rand() % MP_BUBBLE_SLOTS];
            stampBubble(picture, stride, width, height, set, texels, cx, cy, R, true,
                        [&](unsigned short* p, const unsigned short* t) {
                            for (int k = 0; k < 3; ++k) p[k] = saturated(p[k] + ((t[k] * c.strength) >> 14));
                        });
        }
        return static_cast<int>(MP_SUCCESS);
    });
}

int MP_calcPixelAirBubbles(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    BubbleSet set;
    const bool pictures = readBubbles(set);
    // Halves the scatter: at full slider the bubbles start within a quarter of the picture's width
    // and height on either side of the position.
    const BubbleControls c = readControls(params, 0.5f);
    return MP_drawIntoCopy(width, height, src, dst, srcBpp, dstBpp, params, MP_MT_finishAirBubbles,
                           [&](unsigned short* picture, int stride) {
        MP_UI_SetRandomSeed(0x12345678);
        if (!pictures) return static_cast<int>(MP_SUCCESS);  // nothing drawn; the finish still runs
        for (int b = 0; b < c.count; ++b) {
            if (b % 128 == 0 && MP_drawingCancelled()) return static_cast<int>(MP_CANCELLED);
            const int r1 = MP_rand(), r2 = MP_rand();
            float bx = (share11(r1) - 0.5f) * c.spread + c.px;
            float by = (share11(r2) - 0.5f) * c.spread + c.py;
            const int r3 = MP_rand(), r4 = MP_rand(), r5 = MP_rand();
            float drift = (share11(r3) - 0.5f) * 0.002f;
            float lift = (share11(r4) + 0.1f) * 0.001f;
            // Walks 0 to 255 steps in fractions of the picture, so the path does not depend on its
            // size. The sideways drift fades by 1% a step while the rise speeds up: 100 steps from
            // a lift of 0.0006 climb 0.06 + 0.495 = 0.555 of the height. Long walks can end above
            // the top row, where stampBubble clips them. No random number is drawn inside the
            // loop, which keeps the draws per bubble constant.
            for (int s = 0; s < (r5 & 0xFF); ++s) {
                bx += drift;
                by -= lift;
                drift *= 0.99f;
                lift += 0.0001f;
            }
            const int R = static_cast<int>(static_cast<float>(MP_rand() & 0xFF) / 256.0f * c.size * static_cast<float>(set.tw));
            const int cx = static_cast<int>(static_cast<float>(width) * bx);
            const int cy = static_cast<int>(static_cast<float>(height) * by);
            const unsigned short* texels = set.picture[MP_rand() % MP_BUBBLE_SLOTS];
            stampBubble(picture, stride, width, height, set, texels, cx, cy, R, false,
                        [&](unsigned short* p, const unsigned short* t) {
                            // Brightness with green counted twice. The one amount goes to all
                            // three channels, so the texture's own tint is not carried over.
                            const int L = (t[0] + 2 * t[1] + t[2]) >> 2;
                            if (L <= 128) return;
                            const int add = (L * c.strength) >> 14;
                            for (int k = 0; k < 3; ++k) p[k] = saturated(p[k] + add);
                        });
        }
        return static_cast<int>(MP_SUCCESS);
    });
}
