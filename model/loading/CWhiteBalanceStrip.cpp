/*
 * Converts between kelvin and positions on the colour strip, and packs the drawing helpers'
 * results into pixels and colour values.
 */
#include "CWhiteBalanceStrip.h"

#include "MP_Display.h"
#include "MP_DrawPrimitives.h"
#include "SRawDevState.h"

namespace {

constexpr float kSpan = SRawDevState::kMaxKelvin - SRawDevState::kMinKelvin;

}  // namespace

std::vector<unsigned int> CWhiteBalanceStrip::Paint(float kelvin, float* marked)
{
    std::vector<unsigned int> pixels(std::size_t(kWidth) * kHeight);
    // For example, 8750 K gives (8750 - 1000) / 15500 = 0.5, the middle.
    const float position = (kelvin - SRawDevState::kMinKelvin) / kSpan;
    const float at = MP_UI_paintColorTemperatur(pixels.data(), kWidth, kHeight, kWidth, SRawDevState::kMinKelvin,
                                                SRawDevState::kMaxKelvin, position);
    if (marked) *marked = at;
    return pixels;
}

float CWhiteBalanceStrip::KelvinAt(float x, float width)
{
    // A width of 0 or less yields the left end's kelvin instead of dividing by it.
    return width > 0.0f ? x / width * kSpan + SRawDevState::kMinKelvin : SRawDevState::kMinKelvin;
}

unsigned int CWhiteBalanceStrip::LightColor(float kelvin)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetRGBFromTemperatur(&r, &g, &b, kelvin);
    return unsigned(r * 255.0f) << 16 | unsigned(g * 255.0f) << 8 | unsigned(b * 255.0f);
}
