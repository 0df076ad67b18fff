#pragma once
// SRawModuleData: the names of the RAW adjustment dialog's values and the record they fill
// (MP_RAWADJUST_DATA, 77 words). Floats 0..66 lie in words 0..66, the automatic-fit switch in
// word 67, floats 67..74 in words 68..75 and the panorama-mode switch in word 76.
#include "MP_RAWAdjustData.h"

struct SRawModuleData {
    enum EValueFloat {
        eWHITEBALANCE_TEMPERATURE,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eVALUE_FLOAT_COUNT
    };
    enum EValueBool { eDISTORTION_AUTOFIT, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

    static constexpr int kFirstEffect = eFX_FOG;  // floats from here lie in afEffect

    static float Get(const MP_RAWADJUST_DATA& data, EValueFloat v)
    {
        return v < kFirstEffect ? data.afValue[v] : data.afEffect[v - kFirstEffect];
    }
    static void Set(MP_RAWADJUST_DATA& data, EValueFloat v, float value)
    {
        (v < kFirstEffect ? data.afValue[v] : data.afEffect[v - kFirstEffect]) = value;
    }
    static bool Get(const MP_RAWADJUST_DATA& data, EValueBool v)
    {
        return (v == eDISTORTION_AUTOFIT ? data.iDistortionAutofit : data.iPanoramaMode) != 0;
    }
    static void Set(MP_RAWADJUST_DATA& data, EValueBool v, bool value)
    {
        (v == eDISTORTION_AUTOFIT ? data.iDistortionAutofit : data.iPanoramaMode) = value ? 1 : 0;
    }

    // A record at which the adjustment changes nothing: every slider at its neutral position
    // (denoise, detail strengths, effects at 0; white point at 1; colour temperature at the
    // daylight position 0.34814814; local contrast at 0.25; everything else centred), switches off.
    static MP_RAWADJUST_DATA Neutral();
};
static_assert(SRawModuleData::eVALUE_FLOAT_COUNT == 75);
static_assert(SRawModuleData::kFirstEffect == 67);
