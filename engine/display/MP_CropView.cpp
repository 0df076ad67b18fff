/*
 * Draws a picture fitted into a view with the area outside a selection greyed, and prepares
 * captions on a 16-bit picture. The caption helpers find the bounds of a caption mask, darken a
 * soft box behind it, darken pixels near its glyphs and merge caption and picture into the crop
 * buffer. In all of them a non-zero first channel means caption. Mask coordinates start at the
 * crop's corner, while bounds, box and shadow use picture coordinates. Rows are processed in
 * bands, each writing its own rows of the output picture.
 */
#include "MP_CropView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <mutex>

#include "MP_Maths.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_ViewFit.h"

namespace {

// Serves both as the reach of the averaging window, 11 x 11 pixels when unclipped, and as the
// margin around the caption: a pixel farther away has no caption pixel in its window.
constexpr int kShadowRadius = 5;

// A relative edge usable by the rounding below: NaN becomes 0, everything else 0..1.
float relEdge(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }

// The pass record of one crop-view draw; its bands only read it.
struct CropViewPass {
    unsigned int* view;
    int viewWidth;
    const unsigned short* picture;
    int pictureWidth, pictureHeight;
    MP_ViewFit fit;
    // These lines lie just outside the coloured area, since the drawing compares with them
    // strictly.
    int selLeft, selTop, selRight, selBottom;
};

// y0 and y1 are view rows, already shifted by the top of the fitted rectangle.
void drawCropRows(const CropViewPass& p, int y0, int y1)
{
    const int width = p.fit.right - p.fit.left, height = p.fit.bottom - p.fit.top;
    for (int y = y0; y < y1; ++y) {
        // The minimum keeps a float result rounded up to pictureHeight on the last row; the column
        // below is guarded the same way.
        const int row = std::min(static_cast<int>(static_cast<float>(y - p.fit.top) / static_cast<float>(height) *
                                                  static_cast<float>(p.pictureHeight)),
                                 p.pictureHeight - 1);
        const unsigned short* src = p.picture + static_cast<std::size_t>(row) * p.pictureWidth * 3;
        unsigned int* out = p.view + static_cast<std::size_t>(y) * p.viewWidth;
        const bool rowInside = p.selTop < y && y < p.selBottom;
        for (int x = p.fit.left; x < p.fit.right; ++x) {
            const int column =
                std::min(static_cast<int>(static_cast<float>(x - p.fit.left) / static_cast<float>(width) *
                                          static_cast<float>(p.pictureWidth)),
                         p.pictureWidth - 1);
            const unsigned short* s = src + static_cast<std::size_t>(column) * 3;
            unsigned int r = s[0] >> 8, g = s[1] >> 8, b = s[2] >> 8;
            if (!(rowInside && p.selLeft < x && x < p.selRight)) {
                const unsigned int grey = (r + 2 * g + b) >> 2;
                // Averaging with 32 flattens and darkens the surroundings: grey 255 becomes 143
                // and grey 0 becomes 16.
                r = g = b = (grey + 32) >> 1;
            }
            out[x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
}

// The rows and x0..x1 are in picture coordinates; subtracting cropLeft and cropTop gives the
// position in the mask.
struct ShadowPass {
    unsigned short* picture;
    const unsigned short* mask;
    int pictureWidth, maskWidth, maskHeight;
    int cropLeft, cropTop;
    int x0, x1;
};

bool isCaption(const ShadowPass& p, int mx, int my)
{
    // Only the first channel is tested, and mx and my must already lie inside the mask.
    return p.mask[(static_cast<std::size_t>(my) * p.maskWidth + mx) * 3] != 0;
}

void shadowRows(const ShadowPass& p, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const int my = y - p.cropTop;
        if (my < 0 || my >= p.maskHeight) continue;  // the crop reaches beyond the mask: nothing to read there
        // The window shrinks at the mask's border, and the area below is computed from the clipped
        // window, so border pixels get a fair share.
        const int wy0 = std::max(my - kShadowRadius, 0), wy1 = std::min(my + kShadowRadius, p.maskHeight - 1);
        for (int x = p.x0; x < p.x1; ++x) {
            const int mx = x - p.cropLeft;
            // Caption pixels are skipped, so the glyphs themselves are not darkened. This also
            // keeps area - count at 1 or more below.
            if (mx < 0 || mx >= p.maskWidth || isCaption(p, mx, my)) continue;
            const int wx0 = std::max(mx - kShadowRadius, 0), wx1 = std::min(mx + kShadowRadius, p.maskWidth - 1);
            int count = 0;
            for (int wy = wy0; wy <= wy1; ++wy)
                for (int wx = wx0; wx <= wx1; ++wx) count += isCaption(p, wx, wy) ? 1 : 0;
            const int area = (wx1 - wx0 + 1) * (wy1 - wy0 + 1);
            if (area <= 0 || count == 0) continue;
            // The more caption in the window, the darker the pixel. Example: 30 of 121 caption
            // pixels give 91 / 121 x 256 = 192, which turns a channel of 40000 into 30000.
            const unsigned int factor =
                static_cast<unsigned int>(static_cast<float>(area - count) / static_cast<float>(area) * 256.0f);
            unsigned short* px = p.picture + (static_cast<std::size_t>(y) * p.pictureWidth + x) * 3;
            // The counts come from the mask and not from the darkened picture, so with separate
            // buffers the order of pixels and bands does not change the result.
            for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned short>((px[c] * factor) >> 8);
        }
    }
}

}  // namespace

int MP_UI_previewCropView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth, int pictureHeight,
                          const unsigned short* picture, float relLeft, float relTop, float relRight, float relBottom,
                          float* outLeft, float* outTop, float* outRight, float* outBottom)
{
    float* outputs[4] = {outLeft, outTop, outRight, outBottom};
    // On bad input, each frame pointer that was passed receives -1 and the view is left untouched.
    if (!view || !picture || viewWidth <= 0 || viewHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        for (float* o : outputs)
            if (o) *o = -1.0f;
        return 0;
    }
    const MP_ViewFit fit = MP_FitIntoView(viewWidth, viewHeight, pictureWidth, pictureHeight);
    if (outLeft) *outLeft = static_cast<float>(fit.left) / static_cast<float>(viewWidth);
    if (outTop) *outTop = static_cast<float>(fit.top) / static_cast<float>(viewHeight);
    if (outRight) *outRight = static_cast<float>(fit.right) / static_cast<float>(viewWidth);
    if (outBottom) *outBottom = static_cast<float>(fit.bottom) / static_cast<float>(viewHeight);
    // A caller who wants the picture drawn must leave at least one of these three pointers null;
    // view and picture are still required for a frame query.
    if (outLeft && outTop && outRight) return 1;  // only the frame was asked for

    const unsigned int background = 0xFF000000u | (static_cast<unsigned int>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    // Painted first and over the whole view, so an empty fit still leaves a complete background.
    std::fill(view, view + static_cast<std::size_t>(viewWidth) * viewHeight, background);
    const int width = fit.right - fit.left, height = fit.bottom - fit.top;
    if (width <= 0 || height <= 0) return 1;

    // Done before the conversion to pixels, so that no NaN or out-of-range edge reaches it.
    relLeft = relEdge(relLeft);
    relTop = relEdge(relTop);
    relRight = relEdge(relRight);
    relBottom = relEdge(relBottom);
    CropViewPass pass{view, viewWidth, picture, pictureWidth, pictureHeight, fit, 0, 0, 0, 0};
    // Because the comparison is strict, an edge from the middle on is moved one pixel outwards.
    // With width 801 and fit.left 0, relLeft 0.5 gives 399, so colour starts at column 400;
    // relRight 0.5 gives 401, so column 400 is still coloured.
    pass.selLeft = fit.left + MP_f2int(static_cast<float>(width - 1) * relLeft) - (relLeft >= 0.5f ? 1 : 0);
    pass.selTop = fit.top + MP_f2int(static_cast<float>(height - 1) * relTop) - (relTop >= 0.5f ? 1 : 0);
    pass.selRight = fit.left + MP_f2int(static_cast<float>(width - 1) * relRight) + (relRight <= 0.5f ? 1 : 0);
    pass.selBottom = fit.top + MP_f2int(static_cast<float>(height - 1) * relBottom) + (relBottom <= 0.5f ? 1 : 0);
    MP_ForEachBand(height, [&pass](int y0, int y1, int) { drawCropRows(pass, pass.fit.top + y0, pass.fit.top + y1); });
    return 1;
}

void MP_UI_calcCropViewShadowedText(unsigned short* picture, const unsigned short* mask, int pictureWidth,
                                    int maskWidth, int maskHeight, int captionLeft, int captionRight, int captionTop,
                                    int captionBottom, int cropLeft, int cropRight, int cropTop, int cropBottom)
{
    if (!picture || !mask || pictureWidth <= 0 || maskWidth <= 0 || maskHeight <= 0) return;
    ShadowPass pass{picture, mask, pictureWidth, maskWidth, maskHeight, cropLeft, cropTop, 0, 0};
    // The area never leaves the picture's rows: columns stay inside its width as well.
    pass.x0 = std::clamp(std::clamp(captionLeft - kShadowRadius, cropLeft, cropRight), 0, pictureWidth);
    // std::clamp requires cropLeft <= cropRight, and likewise cropTop <= cropBottom below.
    pass.x1 = std::clamp(std::clamp(captionRight + kShadowRadius, cropLeft, cropRight), 0, pictureWidth);
    // Rows are limited by the crop alone, as no picture height is passed in; the crop must
    // therefore lie within the picture's rows.
    const int y0 = std::clamp(captionTop - kShadowRadius, cropTop, cropBottom);
    const int y1 = std::clamp(captionBottom + kShadowRadius, cropTop, cropBottom);
    if (pass.x1 <= pass.x0 || y1 <= y0) return;
    MP_ForEachBand(y1 - y0, [&pass, y0](int a, int b, int) { shadowRows(pass, y0 + a, y0 + b); });
}

void MP_UI_calcCropCaptionBounds(const unsigned short* mask, int cropWidth, int cropHeight, int cropLeft, int cropTop,
                                 int* left, int* top, int* right, int* bottom)
{
    if (!mask || !left || !top || !right || !bottom) return;
    // The bounds start inverted, so a mask without caption stays recognisable: a crop at 100 with
    // width 50 returns left 150 and right 100.
    int l = cropLeft + cropWidth, r = cropLeft, t = cropTop + cropHeight, b = cropTop;
    std::mutex merge;  // bands fold their own bounds into the shared ones once at their end
    if (cropWidth > 0 && cropHeight > 0)
        MP_ForEachBand(cropHeight, [&](int y0, int y1, int) {
            int bl = l, br = r, bt = t, bb = b;
            for (int y = y0; y < y1; ++y) {
                // The mask is packed at exactly cropWidth pixels per row, unlike the picture,
                // which has its own row width.
                const unsigned short* row = mask + static_cast<std::size_t>(y) * cropWidth * 3;
                for (int x = 0; x < cropWidth; ++x) {
                    if (row[x * 3] == 0) continue;
                    bl = std::min(bl, cropLeft + x);
                    // The offset converts to picture coordinates; right and bottom name the last
                    // caption pixel, not the one after it.
                    br = std::max(br, cropLeft + x);
                    bt = std::min(bt, cropTop + y);
                    bb = std::max(bb, cropTop + y);
                }
            }
            const std::lock_guard<std::mutex> lock(merge);
            l = std::min(l, bl);
            r = std::max(r, br);
            t = std::min(t, bt);
            b = std::max(b, bb);
        });
    *left = l;
    *top = t;
    *right = r;
    *bottom = b;
}

void MP_UI_calcCropCaptionBackground(unsigned short* picture, int pictureWidth, int left, int top, int right,
                                     int bottom, int cropLeft, int cropTop, int cropRight, int cropBottom)
{
    if (!picture || pictureWidth <= 0) return;
    // The margin grows more slowly than the caption: a height of 60 gives 10 to the power 0.8, cut
    // to 6, plus 1 = 7. Very low captions get at least 2.
    const int pad = std::max(static_cast<int>(std::pow(static_cast<float>(bottom - top) / 6.0f, 0.8f)) + 1, 2);
    int x0 = left - pad, x1 = right + pad, y0 = top - pad, y1 = bottom + pad;
    // Each pass darkens a box one pixel larger on every side, so the edge fades in steps. The core
    // is hit four times, taking 40000 through 37500, 35156 and 32958 to 30898, the outermost ring
    // once.
    for (int pass = 0; pass < 4; ++pass) {
        // Repeated in each pass because the box has grown since; the limits need a crop at least
        // one pixel wide and high.
        x0 = std::clamp(x0, cropLeft, cropRight - 1);
        x1 = std::clamp(x1, cropLeft, cropRight - 1);
        y0 = std::clamp(y0, cropTop, cropBottom - 1);
        y1 = std::clamp(y1, cropTop, cropBottom - 1);
        if (x1 > x0 && y1 > y0)
            MP_ForEachBand(y1 - y0, [&](int a, int b, int) {
                for (int y = y0 + a; y < y0 + b; ++y) {
                    unsigned short* px = picture + (static_cast<std::size_t>(y) * pictureWidth + x0) * 3;
                    for (int k = 0; k < (x1 - x0) * 3; ++k)
                        px[k] = static_cast<unsigned short>((static_cast<unsigned>(px[k]) * 240u) >> 8);
                }
            });
        --x0;
        --y0;
        ++x1;
        ++y1;
    }
}

void MP_UI_calcCropCaptionCopy(unsigned short* crop, const unsigned short* picture, int pictureWidth, int cropLeft,
                               int cropTop, int cropWidth, int cropHeight)
{
    if (!crop || !picture || pictureWidth <= 0 || cropWidth <= 0 || cropHeight <= 0) return;
    MP_ForEachBand(cropHeight, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            unsigned short* dst = crop + static_cast<std::size_t>(y) * cropWidth * 3;
            // Read directly from the crop's corner, so the crop rectangle must lie inside the
            // picture.
            const unsigned short* src = picture + (static_cast<std::size_t>(cropTop + y) * pictureWidth + cropLeft) * 3;
            for (int x = 0; x < cropWidth; ++x, dst += 3, src += 3) {
                // The crop buffer enters holding the caption and leaves holding the finished
                // pixels. A second call would blend them again, and anything needing the caption
                // as a mask in this buffer has to run earlier.
                if (dst[0] == 0) {
                    dst[0] = src[0];
                    dst[1] = src[1];
                    dst[2] = src[2];
                    continue;
                }
                // The weights 76 and 180 add up to 256, so the result fits 16 bits. Picture 20000
                // under caption 65535 gives 52016, letting some of the picture show through.
                for (int c = 0; c < 3; ++c)
                    dst[c] = static_cast<unsigned short>(
                        (static_cast<unsigned>(src[c]) * 76u + static_cast<unsigned>(dst[c]) * 180u) >> 8);
            }
        }
    });
}
