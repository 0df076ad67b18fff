/*
 * Builds exposures in memory from a formula plus seeded noise, so the same arguments give the same
 * pixels on every run. FillInMemorySeries sets the sizes, lets exposure() make the pictures one by
 * one, appends them to the series and then picks the master and the kernel parameters. An exposure
 * left without a pixel buffer is still appended, and the return value reports it.
 */
#include "InMemorySeries.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "CExposure.h"

namespace ModelTest {

namespace {

// A textured exposure at a brightness level (0..1), noise in the low bits, the scene shifted right.
CExposure* exposure(unsigned seed, int width, int height, double level, int shift)
{
    auto* e = new CExposure;
    e->m_uiWidth = e->m_uiPreviewWidth = unsigned(width);
    e->m_uiHeight = e->m_uiPreviewHeight = unsigned(height);
    e->m_sFileName = QString("e%1.tif").arg(seed);
    if (!e->CreateBuffer()) return e;
    std::mt19937 rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // The clamp repeats column 0 at the left edge: with shift 4, columns 0 to 4 show
                // scene column 0 and column 10 shows column 6.
                const int sx = std::max(0, x - shift);
                const double scene =
                    (sx * 300.0 + y * 200.0 + ((sx / 8 + y / 8) % 2) * 9000.0 + ((sx / 29) % 3) * 4000.0 + c * 1500.0) /
                    65535.0;
                // Level 0.5 leaves the scene as it is; level 0.8 multiplies it by 1.6, so scene
                // values above 0.625 clip.
                const double v = std::min(1.0, scene * level * 2.0) * 65000.0 + double(rng() % 256);
                e->m_pusBuffer[(std::size_t(y) * width + x) * 3 + c] =
                    static_cast<unsigned short>(std::min(v, 65535.0));
            }
    std::memcpy(e->m_pusPreviewBuffer, e->m_pusBuffer, std::size_t(width) * height * 6);
    e->m_fAvgLuminance = float(level);
    e->m_fGlobalWeight = 1.0f;
    return e;
}

}  // namespace

bool FillInMemorySeries(CExposureSeries& series, int width, int height, int count, int shift)
{
    series.m_uiWidth = series.m_uiPreviewWidth = unsigned(width);
    series.m_uiHeight = series.m_uiPreviewHeight = unsigned(height);
    bool filled = true;
    for (int i = 0; i < count; ++i) {
        CExposure* e = exposure(unsigned(i + 1), width, height, 0.2 + 0.3 * i, i == 0 ? shift : 0);
        filled = filled && e->m_pusBuffer;
        series.m_vExposures.append(e);
    }
    // With count 3 this is index 1; count must be at least 1.
    series.SetMaster(series.m_vExposures[count / 2]);
    series.m_sKernelName = "MP_calcPixelFastHDRentropy";
    series.m_afParameters[2][0] = 0.3f;  // "Entrauschung": the in-place denoise of the result runs
    series.m_afParameters[4][0] = 0.2f;
    return filled;
}

}  // namespace ModelTest
