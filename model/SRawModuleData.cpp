/*
 * Builds the neutral record by centring every float and then overwriting the exceptions, so the
 * blanket loop must run first.
 */
#include "SRawModuleData.h"

#include <initializer_list>

MP_RAWADJUST_DATA SRawModuleData::Neutral()
{
    // The zeroing here is what leaves both switches off; later steps write floats only.
    MP_RAWADJUST_DATA d{};
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v) Set(d, EValueFloat(v), 0.5f);
    for (EValueFloat v :
         {eDENOISE_NOISE, eDENOISE_COLORCLOUDS, eDENOISE_BANDING, eDENOISE_SMOOTH, eDENOISE_HOTPIXEL, eDENOISE_SHARPEN,
          eEXPOSE_BRILLIANCE, eEXPOSE_BLACKPOINT, eCOLOR_ABERRATION, eFX_FOG, eFX_HIGHLIGHTS, eFX_SEPIA, eFX_GRAIN})
        Set(d, v, 0.0f);
    Set(d, eEXPOSE_WHITEPOINT, 1.0f);
    // Position 5700 on a 1000..14500 scale: 4700 / 13500.
    Set(d, eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    Set(d, eDETAIL_CLARITY, 0.25f);
    Set(d, eDETAIL_MICRODETAIL, 0.25f);
    return d;
}
