#pragma once
// The RAW adjustment the RAW adjust benches time and their comparison scripts hand to the peer
// (bench/raw_adjust.pp3): temperature, colour balance, shadows and highlights, luminosity and a
// rotation with automatic fit, as relative positions on the controls' scales. Header only: the
// bench programs link the model, the input library does not.
#include "SRawModuleData.h"

namespace BenchInput {

inline SRawModuleData RawAdjustValues()
{
    using V = SRawModuleData;
    SRawModuleData d;
    d.m_Values = V::Neutral();
    d.SetValue(V::eWHITEBALANCE_TEMPERATURE, (6200.0f - 1000.0f) / 13500.0f);  // 6200 K
    d.SetValue(V::eCOLORBALANCE_CR, 0.55f);                                    // +10 % red
    d.SetValue(V::eCOLORBALANCE_YB, 0.45f);                                    // -10 % blue
    d.SetValue(V::eEXPOSE_SHADOWS, 0.65f);                                     // +30 %
    d.SetValue(V::eEXPOSE_LIGHTS, 0.35f);                                      // -30 %
    d.SetValue(V::eEXPOSE_DYN_BRIGHTNESS, 0.6f);                               // +20 %
    d.SetValue(V::eDISTORTION_ROTATE, 0.5f + 180.0f / 1200.0f);                // 3 degrees
    d.SetValue(V::eDISTORTION_AUTOFIT, true);
    return d;
}

}  // namespace BenchInput
