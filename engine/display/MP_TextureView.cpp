/*
 * Draws a texture slot by filling the buffer with the background and then sampling the texture for
 * each pixel of the fitted rectangle. The slot's properties are read once into a pass, and bands
 * of rows work from it. The fill has to finish before the bands start, since they write only
 * inside the rectangle and leave the margins as they are.
 */
#include "MP_TextureView.h"

#include <algorithm>

#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_Textures.h"
#include "MP_ViewFit.h"

namespace {

// One draw; its bands only read it.
struct TextureViewPass {
    unsigned int* out;
    int width;
    MP_ViewFit fit;
    const void* pixels;
    // Set when the slot's item size is 3; otherwise the pixels are read as 16-bit values.
    bool eightBit;
    int tw, th, type;
    float stepX, stepY;
};

unsigned int grey(int g) { return 0xFF000000u | (unsigned(g) << 16) | (unsigned(g) << 8) | unsigned(g); }

unsigned int rgb(int r, int g, int b) { return 0xFF000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

unsigned int texturePixel(const TextureViewPass& p, int x, int y, float tx, float ty)
{
    // Handled before the colour read because this type needs only the green channel.
    if (p.type == 0) {
        const int green =
            p.eightBit
                ? MP_tex2D8intBilinearGreenToInt(p.tw, p.th, static_cast<const unsigned char*>(p.pixels), tx, ty)
                : MP_tex2D16intBilinearGreenToInt(p.tw, p.th, static_cast<const unsigned short*>(p.pixels), tx, ty);
        return grey(green >> 8);
    }
    int r, g, b;
    if (p.eightBit)
        MP_tex2D8intToInt(p.tw, p.th, static_cast<const unsigned char*>(p.pixels), &r, &g, &b, tx, ty);
    else
        MP_tex2D16intToInt(p.tw, p.th, static_cast<const unsigned short*>(p.pixels), &r, &g, &b, tx, ty);
    switch (p.type) {
    case 1:
        // Uses the output position and not tx and ty, so the squares stay 8 pixels wide however
        // much the texture is scaled. At x = 8, y = 0 the bits differ and the grey is 0x4F.
        if (r > 0xFEFF && b > 0xFEFF && g == 0) return grey(((x >> 3) & 1) == ((y >> 3) & 1) ? 0x2F : 0x4F);
        return rgb(r >> 8, g >> 8, b >> 8);
    // Halves the contrast around the middle: 0 becomes 63, 0x8000 becomes 127 and 0xFFFF becomes
    // 191.
    case 2: return rgb((r + 0x7FFF) >> 9, (g + 0x7FFF) >> 9, (b + 0x7FFF) >> 9);
    // The sum of two 16-bit channels takes 17 bits, so a shift by 9 averages them and brings them
    // to 8 bits: 65535 twice gives 255.
    default: return grey((r + g) >> 9);
    }
}

void drawRows(const TextureViewPass& p, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        // Worked out from the row number and not added up, so the result does not depend on where
        // a band starts.
        const float ty = static_cast<float>(y - p.fit.top) * p.stepY;
        unsigned int* row = p.out + static_cast<std::size_t>(y) * p.width;
        for (int x = p.fit.left; x < p.fit.right; ++x)
            row[x] = texturePixel(p, x, y, static_cast<float>(x - p.fit.left) * p.stepX, ty);
    }
}

}  // namespace

int MP_UI_previewTextureView(int width, int height, int* argb, int texture)
{
    const void* pixels = MP_UI_GetTexturePointer(texture);
    const int tw = MP_UI_GetTextureSizeX(texture), th = MP_UI_GetTextureSizeY(texture);
    if (!argb || width <= 0 || height <= 0 || !pixels || tw <= 0 || th <= 0) return 0;
    auto* out = reinterpret_cast<unsigned int*>(argb);
    const unsigned int background = 0xFF000000u | (static_cast<unsigned int>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    std::fill(out, out + static_cast<std::size_t>(width) * height, background);
    const MP_ViewFit fit = MP_FitIntoView(width, height, tw, th);
    // The steps below divide by these plus 1, which also avoids a division by zero for an empty
    // rectangle. A 100 x 100 texture in a 200 x 100 view has dw = 100 and a step of about 0.99, so
    // the last column samples near 98.
    const int dw = fit.right - fit.left, dh = fit.bottom - fit.top;
    const TextureViewPass pass{out,
                               width,
                               fit,
                               pixels,
                               MP_UI_GetTextureItemsize(texture) == 3,
                               tw,
                               th,
                               MP_UI_GetTextureTyp(texture),
                               1.0f / static_cast<float>(dw + 1) * static_cast<float>(tw),
                               1.0f / static_cast<float>(dh + 1) * static_cast<float>(th)};
    // Bands count from 0 within the rectangle, so fit.top is added to get buffer rows.
    MP_ForEachBand(dh, [&pass](int y0, int y1, int) { drawRows(pass, pass.fit.top + y0, pass.fit.top + y1); });
    return 1;
}
