#pragma once
// For the colour operator suites: an HSV model in double precision, written apart from the
// engine's single-precision one, and a run of a CPU driver on a 16-bit RGB picture with its layer
// row at normal mode and full opacity.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "KernelRecords.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Status.h"

namespace ColourOperatorRuns {

struct Hsv {
    double h, s, v;  // degrees 0..360, unit range
};

// Hexcone model; a chroma that is not above 0 counts as 0.001, so a grey of value v has hue 0 and
// saturation 0.001 / v; black is (0, 0, 0).
inline Hsv ToHsv(const double rgb[3])
{
    const double V = std::max({rgb[0], rgb[1], rgb[2]});
    if (V <= 0) return {0, 0, 0};
    double d = V - std::min({rgb[0], rgb[1], rgb[2]});
    if (d <= 0) d = 0.001;
    double h;
    if (rgb[0] == V)
        h = (rgb[1] - rgb[2]) / d;
    else if (rgb[1] == V)
        h = 2 + (rgb[2] - rgb[0]) / d;
    else
        h = 4 + (rgb[0] - rgb[1]) / d;
    h *= 60;
    if (h < 0) h += 360;
    return {h, d / V, V};
}

// Hue taken modulo 360.
inline void ToRgb(Hsv c, double rgb[3])
{
    const double h = std::fmod(std::fmod(c.h, 360.0) + 360.0, 360.0) / 60.0;
    const double f = h - std::floor(h);
    const double p = c.v * (1 - c.s), q = c.v * (1 - c.s * f), t = c.v * (1 - c.s * (1 - f));
    const double table[6][3] = {{c.v, t, p}, {q, c.v, p}, {p, c.v, t}, {p, q, c.v}, {t, p, c.v}, {c.v, p, q}};
    const int i = std::min(5, static_cast<int>(h));
    for (int k = 0; k < 3; ++k) rgb[k] = table[i][k];
}

// 16-bit level of a unit value, rounded and limited to 0..65535.
inline int Level(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); }

// A record as for a CPU run (KernelRecords::CpuRecord) with the driver's layer row at mode 0 and
// 100 % opacity; the caller sets the controls.
inline std::unique_ptr<MP_Params> RecordFor(MP_KernelDriver driver)
{
    auto p = KernelRecords::CpuRecord();
    const MP_KernelEntry& row = MP_KernelRowOf(driver);
    if (row.layerRow >= 0) p->p[row.layerRow][1] = 100.0f;
    return p;
}

// The driver's result on a copy of picture (width x height 16-bit RGB); the status must be success.
inline std::vector<unsigned short> RunDriver(MP_KernelDriver driver, const std::vector<unsigned short>& picture,
                                             int width, int height, MP_Params* params, int* status = nullptr)
{
    std::vector<unsigned short> source = picture, out(picture.size(), 0);
    const int s = driver(width, height, source.data(), out.data(), 6, 6, params);
    if (status) *status = s;
    return out;
}

}  // namespace ColourOperatorRuns
