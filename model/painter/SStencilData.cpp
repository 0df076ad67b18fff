/*
 * Converts stencil radii to and from slider positions, and clears the packed arrays.
 */
#include "SStencilData.h"

#include <algorithm>

namespace {

float clampRadius(float r) { return std::clamp(r, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_MAX); }
float clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0

}  // namespace

float SStencilData::RadiusRelToPercent(float radius)
{
    // Radius 0.025 gives 0.016 / 0.041, about 0.39.
    return clamp01((clampRadius(radius) - fRADIUS_REL_MIN) / fRADIUS_REL_SPAN);
}

float SStencilData::PercentToRadiusRel(float percent)
{
    // The outer clamp catches float rounding that could push the sum past a limit.
    return clampRadius(clamp01(percent) * fRADIUS_REL_SPAN + fRADIUS_REL_MIN);
}

void SStencilRawData::Reset()
{
    uiCount = 0;
    for (int i = 0; i < kMax; ++i) afDstX[i] = afDstY[i] = afSrcX[i] = afSrcY[i] = afRadius[i] = 0.0f;
}
