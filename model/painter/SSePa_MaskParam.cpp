#include "SSePa_MaskParam.h"

#include <algorithm>

float SSePa_MaskParam::sAbsolute(float min, float max, float relative)
{
    const float v = min + (max - min) * relative;
    return v < min ? min : (v > max ? max : v);
}

void SSePa_MaskParam::Reset()
{
    bActive = false;
    fIntensityRel = sDefaultIntensityRel();
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetParamDefaults();
}

void SSePa_MaskParam::SetParamDefaults()
{
    fCOM_ZoomRel = sCOM_DefaultZoomRel();
    fCOM_ScrollHRel = sCOM_DefaultScrollHRel();
    fCOM_ScrollVRel = sCOM_DefaultScrollVRel();
    fCOM_LuminanceRel = sCOM_DefaultLuminanceRel();
    fCOM_AspectRel = sCOM_DefaultAspectRel();
    fTXT_ScaleRel = sTXT_DefaultScaleRel();
    fTXT_SpecularityRel = sTXT_DefaultSpecularityRel();
    fTXT_LuminanceRel = sTXT_DefaultLuminanceRel();
    fTXT_ImageStructureRel = sTXT_DefaultImageStructureRel();
    fTXT_DistortHRel = sTXT_DefaultDistortHRel();
    fTXT_DistortVRel = sTXT_DefaultDistortVRel();
    fTXT_ColorSourceRel = sTXT_DefaultColorSourceRel();
}

bool SSePa_MaskParam::AreParamModified(const SSePa_MaskParam& o) const
{
    const float mine[] = {fCOM_ZoomRel,           fCOM_ScrollHRel,  fCOM_ScrollVRel,     fCOM_LuminanceRel,
                          fCOM_AspectRel,         fTXT_ScaleRel,    fTXT_SpecularityRel, fTXT_LuminanceRel,
                          fTXT_ImageStructureRel, fTXT_DistortHRel, fTXT_DistortVRel,    fTXT_ColorSourceRel};
    const float theirs[] = {o.fCOM_ZoomRel,           o.fCOM_ScrollHRel,  o.fCOM_ScrollVRel,     o.fCOM_LuminanceRel,
                            o.fCOM_AspectRel,         o.fTXT_ScaleRel,    o.fTXT_SpecularityRel, o.fTXT_LuminanceRel,
                            o.fTXT_ImageStructureRel, o.fTXT_DistortHRel, o.fTXT_DistortVRel,    o.fTXT_ColorSourceRel};
    // Written as "not equal" so that a NaN on either side counts as a change.
    return !std::equal(std::begin(mine), std::end(mine), std::begin(theirs), [](float a, float b) { return a == b; });
}
