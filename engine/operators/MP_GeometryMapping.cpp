/*
 * Prepares the per-picture constants of the lens model, which its inline functions then apply to
 * each pixel, and builds the sine table shared by the rotations.
 */
#include "MP_GeometryMapping.h"

#include <array>

MP_LensModel::MP_LensModel(float s, int width, int height)
{
    active = s != 0.5f;
    pincushion = s > 0.5f;
    const float d = std::fabs(s - 0.5f) * 2.0f;  // 0 .. 1
    // For s = 0.75, d is 0.5 and its eighth root about 0.917, so F is already down to about 1.29.
    F = 10.0f - std::pow(d, 0.125f) * 9.5f;
    const float t = 1.0f / (0.4f * d * d * d * d + 1.0f);
    c = pincushion ? 1.0f / t : t;
    m = static_cast<float>(width < height ? width : height);
    halfW = static_cast<float>(width) * 0.5f;
    halfH = static_cast<float>(height) * 0.5f;
}

const float* MP_rotationSineTable()
{
    // Built by the first caller under the guard of the static; read-only afterwards.
    static const std::array<float, 65536> table = [] {
        std::array<float, 65536> t{};
        for (int i = 0; i < 65536; ++i)
            t[static_cast<std::size_t>(i)] = std::sin(static_cast<float>(i) * 9.5875264e-05f);
        return t;
    }();
    return table.data();
}
