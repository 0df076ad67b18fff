/*
 * Adds texture light to a picture through two independent operators that share no mutable state.
 * Each validates its arguments and fetches its texture first, then builds its tables and buffers,
 * and only then starts the pixel pass, whose lambda reads that finished data. The first sends its
 * pass into a 16-bit buffer, measures the luminance range there and has the black and white point
 * operator write the destination. The second draws the texture into a fixed square canvas, turns
 * the canvas and samples it over a square of the picture.
 */
#include "MP_StructureLight.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "MP_BlackWhitePoint.h"
#include "MP_FlipRotate.h"
#include "MP_LightRecolour.h"
#include "MP_LuminanceStats.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Sampling.h"
#include "MP_TextureFamily.h"

namespace {

constexpr int kCanvas = 1174;  // spot canvas side
constexpr int kWindow = 1099;  // the texture ends at canvas column and row 1098
constexpr float kPivot = 587.0f;

}  // namespace

int MP_calcPixelStructureLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureLight);
    MP_TextureView tex;
    int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 110, 139, 6, &tex);
    if (status != MP_SUCCESS) return status;
    // The pass gets one copy of this record and the stretch another, so neither works on the
    // caller's own.
    const MP_Params entry = *params;
    const float k = MP_unitControl(params->p[1][0]);
    const float hueTurn = MP_unitControl(params->p[2][0]) - 0.5f;
    const float saturationShift = 2.0f * MP_unitControl(params->p[3][0]) - 1.0f;
    const float px = MP_unitControl(params->p[4][0]), py = MP_unitControl(params->p[4][1]);
    const float lr = MP_unitControl(params->lumr), lg = MP_unitControl(params->lumg), lb = MP_unitControl(params->lumb);
    std::unique_ptr<float[]> mask;
    if ((status = MP_MaskTableOf(params->p[5], mask)) != MP_SUCCESS) return status;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Three 16-bit values a pixel, hence the 6 passed as its format below; the stretch needs the
    // whole lit picture before it can start.
    std::unique_ptr<unsigned short[]> lit(new (std::nothrow) unsigned short[pixels * 3]);
    if (!lit) return MP_OUTOFMEMORY;

    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    const float* m = mask.get();
    MP_Params record = entry;
    status = MP_RunOperator(kRow, width, height, src, lit.get(), srcBpp, 6, &record, [&](const MP_OperatorSpan& s) {
        // A span lies in one row, so v is constant along it. With py = 0.5 it runs from 0.25 at
        // the top row to just under 0.75 at the bottom.
        const float v = 0.5f * static_cast<float>(s.y) / H + 0.5f * (1.0f - py);
        for (int i = 0; i < s.count(); ++i) {
            const float u = 0.5f * static_cast<float>(s.x0 + i) / W + 0.5f * (1.0f - px);
            const float3 t = MP_tex2D16intBilinear(tex.width, tex.height, tex.texels16(), u * tw, v * th);
            const float light[3] = {t.r, t.g, t.b};
            float C[3];
            MP_recolourLight(light, hueTurn, saturationShift, true, C);
            const float* o = s.o + 3 * i;
            // The weights are limited one by one, not their sum: three weights of 1 on a white
            // pixel give 196605, which the clamp brings back to the last entry, 65535.
            const float w = m[std::clamp(static_cast<int>((lr * o[0] + lg * o[1] + lb * o[2]) * 65535.0f), 0, 65535)];
            const float add[3] = {w * k * C[0], w * k * C[1], w * k * C[2]};
            const unsigned short* p = s.pixel(s.x0 + i, s.y);
            // A channel that gains no light is taken from its source value through
            // MP_unchangedEffect, not from the float o[c]; a negative addition counts as none.
            for (int c = 0; c < 3; ++c)
                s.e[3 * i + c] = add[c] > 0.0f ? std::min(1.0f, o[c] + add[c]) : MP_unchangedEffect(p[c]);
        }
    });
    if (status != MP_SUCCESS) return status;

    // The stretch on a record of its own: row 0 the layer row, row 1 the geometry row as they came.
    MP_Params stretch = entry;
    // The rows still hold this operator's sliders, which the stretch would otherwise find in its
    // own control rows.
    std::memset(stretch.p, 0, sizeof(stretch.p));
    // A negative row index means the kernel has no such row; the zeros then stay.
    if (kRow.layerRow >= 0) stretch.p[0][0] = entry.p[kRow.layerRow][0], stretch.p[0][1] = entry.p[kRow.layerRow][1];
    if (kRow.geometryRow >= 0) std::memcpy(stretch.p[1], entry.p[kRow.geometryRow], sizeof(stretch.p[1]));
    // Measured on the lit picture, not on src, because the added light moves the darkest and
    // brightest values; the stretch needs both set beforehand.
    MP_UI_GetMinMaxLuminance(lit.get(), &stretch.lummin, &stretch.lummax, W, H);
    return MP_calcPixelautomaticbwpoint(width, height, lit.get(), dst, 6, dstBpp, &stretch);
}

int MP_calcPixelStructureSpot(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelStructureSpot);
    MP_TextureView tex;
    int status = MP_BeginTextureOperator(width, height, src, dst, srcBpp, dstBpp, params, 760, 767, 3, &tex);
    if (status != MP_SUCCESS) return status;
    // Must precede the copy: a texture 1100 wide would make left -1 and put texels outside their
    // canvas rows.
    if (tex.width > kWindow || tex.height > kWindow) return MP_NORESOLUTION;  // the canvas window holds no more
    const float size = MP_unitControl(params->p[1][0]), angle = MP_unitControl(params->p[2][0]);
    const float k = MP_unitControl(params->p[3][0]);
    const float px = MP_unitControl(params->p[5][0]), py = MP_unitControl(params->p[5][1]);
    const float colour[3] = {MP_unitControl(params->p[6][2]), MP_unitControl(params->p[6][3]),
                             MP_unitControl(params->p[6][4])};
    std::unique_ptr<float[]> Q;
    // The exponent runs from 1 to 3, so a higher slider darkens middle texels: 128 looks up entry
    // 32768, which is about half at exponent 1 and 8192 at exponent 3.
    if ((status = MP_PowerTable(65535.0f, 1.0f + 2.0f * MP_unitControl(params->p[4][0]), Q)) != MP_SUCCESS)
        return status;
    const std::size_t canvasValues = static_cast<std::size_t>(kCanvas) * kCanvas * 3;
    std::unique_ptr<unsigned short[]> canvas(new (std::nothrow) unsigned short[canvasValues]);
    if (!canvas) return MP_OUTOFMEMORY;
    // The texture covers only part of the canvas; the rest has to be black so that it adds no
    // light.
    std::memset(canvas.get(), 0, canvasValues * sizeof(unsigned short));
    // A texture 1024 wide gets left = 75 and fills columns 75 to 1098.
    const int left = kWindow - tex.width, top = kWindow - tex.height;
    for (int y = 0; y < tex.height; ++y)
        for (int x = 0; x < tex.width; ++x)
            for (int c = 0; c < 3; ++c)
                canvas[(static_cast<std::size_t>(top + y) * kCanvas + left + x) * 3 + c] = static_cast<unsigned short>(
                    Q[tex.texels8()[(static_cast<std::size_t>(y) * tex.width + x) * 3 + c] * 256]);
    // Turns the canvas in place, so the texture must be completely copied by now. The turn
    // argument goes from 0.875 at angle 0 to -0.125 at angle 1.
    if ((status = MP_UI_RotateBuffer(kCanvas, kCanvas, canvas.get(), canvas.get(), 0, 1.0f - (angle + 0.125f), 0.5f,
                                     0.0f, 0.5f, 0.5f)) != MP_SUCCESS)
        return status;
    MP_ReportProgress(0.4f);

    // Picture pixels per canvas texel. For a longer side of 1000 and size 0.5 the square measures
    // 1505 pixels, so s is about 1.28.
    const float s = static_cast<float>(std::max(width, height)) * (0.01f + 2.99f * size) / static_cast<float>(kCanvas);
    const float cx = static_cast<float>(width) * px, cy = static_cast<float>(height) * py;
    // The corners may lie outside the picture, and the pass visits only the pixels inside. With
    // that square centred in a width of 1000, X0 is -252 and X1 is 1252.
    const int X0 = static_cast<int>(cx - kPivot * s), X1 = static_cast<int>(cx + kPivot * s);
    const int Y0 = static_cast<int>(cy - kPivot * s), Y1 = static_cast<int>(cy + kPivot * s);
    const bool drawn = X1 > X0 && Y1 > Y0;  // a square below a pixel draws nothing
    const float fc = static_cast<float>(kCanvas);
    const unsigned short* spot = canvas.get();
    MP_OperatorOptions options;
    // This function reports its own progress steps, which the pass would otherwise interleave with
    // its own.
    options.reportProgress = false;
    status = MP_RunIntoScratch(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& span) {
            const float ty = static_cast<float>(span.y - Y0) / static_cast<float>(Y1 - Y0) * fc;
            // The strict limits keep the sample and its next neighbour inside the canvas, and drop
            // the row at Y0, where ty is 0. If the square has no height, ty is not a usable
            // number, but drawn is false then.
            const bool row = drawn && span.y >= Y0 && span.y < Y1 && ty > 0.0f && ty < fc - 1.0f;
            for (int i = 0; i < span.count(); ++i) {
                const int x = span.x0 + i;
                // Stays black outside the square, so those pixels take the unchanged branch below.
                unsigned short light[3] = {0, 0, 0};
                if (row && x >= X0 && x < X1) {
                    const float tx = static_cast<float>(x - X0) * fc / static_cast<float>(X1 - X0);
                    if (tx > 0.0f && tx < fc - 1.0f)
                        MP_tex2D16intBilinearToUShort(kCanvas, kCanvas, spot, &light[0], &light[1], &light[2], tx, ty);
                }
                const unsigned short* p = span.pixel(x, span.y);
                for (int c = 0; c < 3; ++c) {
                    const float add = light[c] * (1.0f / 65535.0f) * colour[c] * k;
                    span.e[3 * i + c] = add > 0.0f ? std::min(1.0f, span.o[3 * i + c] + add) : MP_unchangedEffect(p[c]);
                }
            }
        },
        options);
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(0.9f);
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
