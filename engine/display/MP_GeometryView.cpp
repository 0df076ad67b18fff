/*
 * Fits a 16-bit picture into a 32-bit view and paints it, optionally shaded by the weight of a
 * geometry row. The render call fixes the integer rectangle, fills the margins, prepares the
 * geometry tables and then hands the displayed rows to bands. The bands share one read-only pass
 * record and write separate rows. The rectangle query repeats the fit in floats, so its edges can
 * differ from the rendered ones by a fraction of a pixel.
 */
#include "MP_GeometryView.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "MP_Geometry.h"
#include "MP_Params.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// The pass record of one render; its bands read it and the prepared geometry tables.
struct GeometryViewPass {
    unsigned int* view;
    int viewWidth;
    const unsigned short* picture;
    int pictureWidth, pictureHeight;
    int x0, x1, y0, dw, dh;
    // Runs from 0 to 256 inclusive, so that 256 - mix reaches 0 at full intensity and never wraps.
    unsigned int mix;  // C of the header
    bool hasRow;
    const MP_Params* params;  // prepared for dw x dh; null without a row
};

// Rows count from the top of the displayed picture, not of the view, and rowEnd is exclusive.
void renderRows(const GeometryViewPass& p, int rowStart, int rowEnd)
{
    // Dividing by dw + 1 keeps the last sample inside the picture: with pictureWidth 100 and dw 99
    // the step is 1 and the last column samples at 98.
    const float sx = static_cast<float>(p.pictureWidth) / static_cast<float>(p.dw + 1);
    const float syScale = static_cast<float>(p.pictureHeight);
    // Each band owns its weight row. An empty vector also serves as the mark that no weights
    // apply, which the loops below test.
    std::vector<float> weights(p.params && p.params->geometry_needed ? static_cast<std::size_t>(p.dw) : 0u);
    for (int r = rowStart; r < rowEnd; ++r) {
        const float sy = static_cast<float>(r) / static_cast<float>(p.dh + 1) * syScale;
        unsigned int* out = p.view + static_cast<std::size_t>(p.y0 + r) * p.viewWidth + p.x0;
        if (!weights.empty()) MP_calcGeometryRowOpacity(r, 0, p.dw, p.params, weights.data());
        for (int c = 0; c < p.dw; ++c) {
            int v[3];
            MP_tex2D16intBilinearToInt(p.pictureWidth, p.pictureHeight, p.picture, &v[0], &v[1], &v[2],
                                       static_cast<float>(c) * sx, sy);
            unsigned int k[3];
            if (!p.hasRow) {
                for (int i = 0; i < 3; ++i) k[i] = static_cast<unsigned int>(v[i]) >> 8;
            } else {
                const unsigned int w =
                    weights.empty() ? 0u : static_cast<unsigned int>(std::clamp(weights[c], 0.0f, 1.0f) * 65535.0f);
                const unsigned int lift = weights.empty() ? 0u : p.mix * w;
                // The sum peaks at 256 * 65535, which fits 32 bits, and the shift by 17 rather
                // than 16 halves the brightness, so a channel ends at 127 at most. With mix 128,
                // full weight and a black sample, 128 * 65535 >> 17 gives 63.
                for (int i = 0; i < 3; ++i) k[i] = (lift + (256u - p.mix) * static_cast<unsigned int>(v[i])) >> 17;
            }
            out[c] = 0xFF000000u | k[0] << 16 | k[1] << 8 | k[2];
        }
    }
}

}  // namespace

int MP_UI_previewGeometryViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight, float* left,
                                        float* top, float* right, float* bottom)
{
    float l = 0.0f, t = 0.0f, r = 1.0f, b = 1.0f;
    const bool valid = viewWidth > 0 && viewHeight > 0 && pictureWidth > 0 && pictureHeight > 0;
    if (valid) {
        const float vw = static_cast<float>(viewWidth), vh = static_cast<float>(viewHeight);
        // Width the picture takes at full view height. A 100 x 100 picture in a 200 x 100 view
        // gives 100, hence x0 = 50, x1 = 150 and the fractions 0.25 and 0.75.
        const float d = static_cast<float>(pictureWidth) * vh / static_cast<float>(pictureHeight);
        float x0, x1, y0, y1;
        if (vw >= d) {
            x0 = (vw - d) * 0.5f;
            x1 = x0 + d;
            y0 = 0.0f;
            y1 = vh;
        } else {
            const float e = static_cast<float>(pictureHeight) * vw / static_cast<float>(pictureWidth);
            y0 = (vh - e) * 0.5f;
            y1 = y0 + e;
            x0 = 0.0f;
            x1 = vw;
        }
        // Clamping keeps rounding in the float fit from pushing a fraction outside 0 to 1.
        l = std::clamp(x0, 0.0f, vw) / vw;
        r = std::clamp(x1, 0.0f, vw) / vw;
        t = std::clamp(y0, 0.0f, vh) / vh;
        b = std::clamp(y1, 0.0f, vh) / vh;
    }
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
    return valid ? 1 : 0;
}

int MP_UI_previewGeometryViewGeometries(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth,
                                        int pictureHeight, const unsigned short* picture, float intensity,
                                        const float* row, int count)
{
    if (MP_UI_GetIsCalculatingMode() != 0 || !view || !picture || viewWidth <= 0 || viewHeight <= 0 ||
        pictureWidth <= 0 || pictureHeight <= 0)
        return 0;
    int left, right, top, bottom;
    // Truncation can give 0 for an extreme shape: a 1 x 100 picture in a 10 x 10 view yields 0.1,
    // so no column is displayed.
    const int d = static_cast<int>(static_cast<float>(viewHeight) * static_cast<float>(pictureWidth) /
                                   static_cast<float>(pictureHeight));
    if (d <= viewWidth) {
        left = (viewWidth - d) / 2;
        right = left + d;
        top = 0;
        bottom = viewHeight;
    } else {
        const int e = static_cast<int>(static_cast<float>(pictureHeight) * static_cast<float>(viewWidth) /
                                       static_cast<float>(pictureWidth));
        left = 0;
        right = viewWidth;
        top = (viewHeight - e) / 2;
        bottom = top + e;
    }
    const int x0 = std::clamp(left, 0, viewWidth), x1 = std::clamp(right, 0, viewWidth);
    const int y0 = std::clamp(top, 0, viewHeight), y1 = std::clamp(bottom, 0, viewHeight);

    const unsigned int background = 0xFF000000u | (static_cast<unsigned int>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    // Only the margins are filled here; the bands later overwrite every pixel inside the
    // rectangle.
    for (int y = 0; y < viewHeight; ++y) {
        unsigned int* line = view + static_cast<std::size_t>(y) * viewWidth;
        if (y < y0 || y >= y1)
            std::fill(line, line + viewWidth, background);
        else {
            std::fill(line, line + x0, background);
            std::fill(line + x1, line + viewWidth, background);
        }
    }
    // The initialiser is positional and must follow the field order of the struct.
    GeometryViewPass pass{view,    viewWidth, picture, pictureWidth, pictureHeight, x0, x1, y0,
                          x1 - x0, y1 - y0,   0,       false,        nullptr};
    // An empty rectangle still counts as rendered, since the loop above has then filled the whole
    // view with background.
    if (pass.dw <= 0 || pass.dh <= 0) return 1;
    const float c = intensity >= 0.0f ? std::min(intensity, 1.0f) : 0.0f;  // NaN counts as 0
    pass.mix = static_cast<unsigned int>(c * 256.0f);

    // The record is large: it lives on the heap for the length of the call.
    auto params = std::make_unique<MP_Params>();
    // Values of the row beyond count stay 0 because of this.
    std::memset(params.get(), 0, sizeof(MP_Params));
    pass.hasRow = row != nullptr && count > 0;
    if (pass.hasRow) {
        std::memcpy(params->p[0], row, sizeof(float) * static_cast<std::size_t>(std::min(count, MP_MAX_PARAMETERSETS)));
        // A failed preparation answers 0 for every weight: the view then shows the dimmed picture.
        MP_calcPrepareGeometry(pass.dw, pass.dh, 0, params.get());
        pass.params = params.get();
    }
    // The bands use pass and params in place, so both must outlive the last band.
    MP_ForEachBand(pass.dh, [&pass](int a, int b, int) { renderRows(pass, a, b); });
    return 1;
}
