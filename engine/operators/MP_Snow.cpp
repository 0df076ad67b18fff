#include "MP_Snow.h"

#include <cstddef>
#include <new>
#include <vector>

#include "MP_DrawnCopy.h"
#include "MP_Maths.h"
#include "MP_MoonOverlays.h"
#include "MP_Random.h"
#include "MP_Task.h"
#include "MP_Textures.h"

namespace {

constexpr int kCell = 64;
constexpr int kPasses = 10;

// One flake's numbers: depth cell d, atlas cells a and m, weights w, top-left corner (px, py).
struct Flake {
    int d, a[3], m[3], w[3], px, py;
};

}  // namespace

int MP_calcPixelSnow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const auto* atlas = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(MP_SNOW_SLOT));
    const int tw = MP_UI_GetTextureSizeX(MP_SNOW_SLOT), th = MP_UI_GetTextureSizeY(MP_SNOW_SLOT);
    // The atlas missing, not 16-bit or too small to hold its cells: no flake is drawn, the finish still runs.
    const bool flakeAtlas =
        atlas && MP_UI_GetTextureItemsize(MP_SNOW_SLOT) == 6 && tw >= MP_SNOW_ATLAS_WIDTH && th >= MP_SNOW_ATLAS_HEIGHT;
    const float q = MP_clamp(params->previewscalingfactor, 0.0f, 16.0f);
    const int flakes = static_cast<int>((0.01f + 0.99f * MP_unitSlider(params->p[0][0])) * 40000.0f * q);
    const float z = 0.01f + 0.99f * MP_unitSlider(params->p[1][0]);
    const float weightScale = MP_unitSlider(params->p[2][0]) * 5.065918e-6f;
    auto green = [&](int cellX, int cellY, int u, int v) {
        return static_cast<int>(
            atlas[(static_cast<std::size_t>(cellY * kCell + v) * static_cast<std::size_t>(tw) + cellX * kCell + u) * 3 + 1]);
    };

    // The random sequence stays one: every pass first draws its flakes' numbers in order, then the
    // flakes are stamped on row bands. A stamp only adds to a pixel and clamps at 65535, so the sum
    // does not depend on the order of the flakes, and each band stamps the rows it holds.
    return MP_drawIntoCopy(width, height, src, dst, srcBpp, dstBpp, params, MP_MT_finishSnow,
                           [&](unsigned short* picture, int stride) {
        MP_UI_SetRandomSeed(0x12345678);
        if (!flakeAtlas) return static_cast<int>(MP_SUCCESS);
        std::vector<Flake> pass;
        try {
            pass.resize(static_cast<std::size_t>(MP_imax(0, flakes)));
        } catch (const std::bad_alloc&) {
            return static_cast<int>(MP_OUTOFMEMORY);
        }
        for (int k = 0; k < kPasses; ++k) {
            for (int f = 0; f < flakes; ++f) {
                if (f % 4096 == 0 && MP_drawingCancelled()) return static_cast<int>(MP_CANCELLED);
                Flake& fl = pass[static_cast<std::size_t>(f)];
                const float depthDraw = static_cast<float>(MP_rand() & 0x7FFF) / 32768.0f;
                fl.d = MP_imax(0, 9 - static_cast<int>(static_cast<float>(k) * q * depthDraw * z));
                for (int& v : fl.a) v = MP_rand() & 7;
                for (int& v : fl.m) v = MP_rand() % 10;
                for (int& v : fl.w) v = static_cast<int>(static_cast<float>(MP_rand()) * weightScale * 16384.0f);
                fl.px = static_cast<int>(static_cast<float>(MP_rand()) * static_cast<float>(width) / 32768.0f);
                fl.py = static_cast<int>(static_cast<float>(MP_rand()) * static_cast<float>(height) / 32768.0f);
            }
            const int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
                for (const Flake& fl : pass) {
                    const int o = 3 * fl.d, e = kCell - o;
                    for (int v = o; v < e; ++v) {
                        const int y = (fl.py + v) % height;
                        if (y < y0 || y >= y1) continue;
                        unsigned short* row =
                            picture + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * stride;
                        for (int u = o; u < e; ++u) {
                            int add = 0;
                            for (int j = 0; j < 3; ++j)
                                add += fl.w[j] * (((green(8, fl.m[j], u, v) >> 1) * (green(fl.a[j], fl.d, u, v) >> 1)) >> 14);
                            add >>= 14;
                            if (add <= 0) continue;
                            unsigned short* p = row + static_cast<std::size_t>((fl.px + u) % width) * stride;
                            for (int c = 0; c < 3; ++c) {
                                const int sum = p[c] + add;
                                p[c] = static_cast<unsigned short>(sum < 65535 ? sum : 65535);
                            }
                        }
                    }
                }
            });
            if (status != MP_SUCCESS) return status;
            MP_ReportProgress(static_cast<float>(k) / 9.0f);
        }
        return static_cast<int>(MP_SUCCESS);
    });
}
