#pragma once
// The settings of one mask slot: effect switched on, intensity, and the settings of composite masks
// (layer image placement) and texture masks. Each setting is kept relative, 0 to 1; a fixed range per
// setting turns it into the value the effect uses: absolute = MIN + (MAX - MIN) * relative, limited to
// MIN..MAX (a NaN stays NaN).
//
// INI form (Save, Load): the record's own group holds "bActive" and "fIntensityRel"; a composite
// record adds its ten COM keys, a texture record its eight TXT keys; other kinds write nothing.
// Relative values are written as serialised float variants (CIniFloatVariants: apply them once the
// file is complete); reading takes plain numbers too, and a missing key keeps the Reset value.
#include <QString>

#include "SSePa_ParamBase.h"

struct SSePa_MaskParam : SSePa_ParamBase {
    // Ranges (MIN, MAX, DEF) of the relative settings. 0.1 and 1.9 are the nearest floats.
    static constexpr float fINTENSITY_MIN = 0.0f, fINTENSITY_MAX = 1.0f, fINTENSITY_DEF = 1.0f;
    static constexpr float fCOM_ZOOM_MIN = 0.5f, fCOM_ZOOM_MAX = 1.5f, fCOM_ZOOM_DEF = 1.0f;
    static constexpr float fCOM_SCROLL_H_MIN = -1.0f, fCOM_SCROLL_H_MAX = 1.0f, fCOM_SCROLL_H_DEF = 0.0f;
    static constexpr float fCOM_SCROLL_V_MIN = -1.0f, fCOM_SCROLL_V_MAX = 1.0f, fCOM_SCROLL_V_DEF = 0.0f;
    static constexpr float fCOM_LUMINANCE_MIN = 0.1f, fCOM_LUMINANCE_MAX = 1.9f, fCOM_LUMINANCE_DEF = 1.0f;
    static constexpr float fCOM_ASPECT_MIN = 0.1f, fCOM_ASPECT_MAX = 1.9f, fCOM_ASPECT_DEF = 1.0f;
    static constexpr float fTXT_SCALE_MIN = 1.0f, fTXT_SCALE_MAX = 10.0f, fTXT_SCALE_DEF = 1.0f;
    static constexpr float fTXT_SPECULARITY_MIN = 1.0f, fTXT_SPECULARITY_MAX = 256.0f, fTXT_SPECULARITY_DEF = 1.0f;
    static constexpr float fTXT_LUMINANCE_MIN = 0.0f, fTXT_LUMINANCE_MAX = 2.0f, fTXT_LUMINANCE_DEF = 1.0f;
    static constexpr float fTXT_IMAGE_STRUCTURE_MIN = 0.0f, fTXT_IMAGE_STRUCTURE_MAX = 2.0f,
                           fTXT_IMAGE_STRUCTURE_DEF = 1.0f;
    static constexpr float fTXT_DISTORT_H_MIN = -1.0f, fTXT_DISTORT_H_MAX = 1.0f, fTXT_DISTORT_H_DEF = 0.0f;
    static constexpr float fTXT_DISTORT_V_MIN = -1.0f, fTXT_DISTORT_V_MAX = 1.0f, fTXT_DISTORT_V_DEF = 0.5f;
    static constexpr float fTXT_COLOR_SOURCE_MIN = 0.0f, fTXT_COLOR_SOURCE_MAX = 1.0f, fTXT_COLOR_SOURCE_DEF = 0.5f;

    // Position of def between min and max, (def - min) / (max - min) limited to 0..1; 0 for an empty
    // or reversed range.
    static constexpr float sRelative(float min, float max, float def)
    {
        if (!(max - min > 0.0f)) return 0.0f;
        const float r = (def - min) / (max - min);
        return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
    }
    // min + (max - min) * relative, limited to min..max.
    static float sAbsolute(float min, float max, float relative);

    static float sDefaultIntensityRel() { return sRelative(fINTENSITY_MIN, fINTENSITY_MAX, fINTENSITY_DEF); }
    static float sCOM_DefaultZoomRel() { return sRelative(fCOM_ZOOM_MIN, fCOM_ZOOM_MAX, fCOM_ZOOM_DEF); }
    static float sCOM_DefaultScrollHRel() { return sRelative(fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX, fCOM_SCROLL_H_DEF); }
    static float sCOM_DefaultScrollVRel() { return sRelative(fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX, fCOM_SCROLL_V_DEF); }
    static float sCOM_DefaultLuminanceRel()
    {
        return sRelative(fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX, fCOM_LUMINANCE_DEF);
    }
    static float sCOM_DefaultAspectRel() { return sRelative(fCOM_ASPECT_MIN, fCOM_ASPECT_MAX, fCOM_ASPECT_DEF); }
    static float sTXT_DefaultScaleRel() { return sRelative(fTXT_SCALE_MIN, fTXT_SCALE_MAX, fTXT_SCALE_DEF); }
    static float sTXT_DefaultSpecularityRel()
    {
        return sRelative(fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX, fTXT_SPECULARITY_DEF);
    }
    static float sTXT_DefaultLuminanceRel()
    {
        return sRelative(fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX, fTXT_LUMINANCE_DEF);
    }
    static float sTXT_DefaultImageStructureRel()
    {
        return sRelative(fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX, fTXT_IMAGE_STRUCTURE_DEF);
    }
    static float sTXT_DefaultDistortHRel()
    {
        return sRelative(fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX, fTXT_DISTORT_H_DEF);
    }
    static float sTXT_DefaultDistortVRel()
    {
        return sRelative(fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX, fTXT_DISTORT_V_DEF);
    }
    static float sTXT_DefaultColorSourceRel()
    {
        return sRelative(fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX, fTXT_COLOR_SOURCE_DEF);
    }

    // An empty path, then Reset().
    SSePa_MaskParam(EType kind, unsigned int index) : SSePa_ParamBase(kind, index) { Reset(); }

    // Everything to its default: off, full intensity, no layer image, no texture, then SetParamDefaults().
    void Reset();
    // The five COM and seven TXT relative settings to their relative defaults; nothing else.
    void SetParamDefaults();
    // True when any of the twelve COM and TXT relative settings differs from other's (a NaN differs from
    // everything); the switch, the intensity, the path, the two flags, the stored layer size and the
    // texture number do not count.
    bool AreParamModified(const SSePa_MaskParam& other) const;

    void Save(QSettings& settings) const;
    // Reset(), then the keys of the record's kind that the group holds.
    void Load(QSettings& settings);

    float Intensity() const { return sAbsolute(fINTENSITY_MIN, fINTENSITY_MAX, fIntensityRel); }
    float COM_Zoom() const { return sAbsolute(fCOM_ZOOM_MIN, fCOM_ZOOM_MAX, fCOM_ZoomRel); }
    float COM_ScrollH() const { return sAbsolute(fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX, fCOM_ScrollHRel); }
    float COM_ScrollV() const { return sAbsolute(fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX, fCOM_ScrollVRel); }
    float COM_Luminance() const { return sAbsolute(fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX, fCOM_LuminanceRel); }
    float COM_Aspect() const { return sAbsolute(fCOM_ASPECT_MIN, fCOM_ASPECT_MAX, fCOM_AspectRel); }
    float TXT_Scale() const { return sAbsolute(fTXT_SCALE_MIN, fTXT_SCALE_MAX, fTXT_ScaleRel); }
    float TXT_Specularity() const { return sAbsolute(fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX, fTXT_SpecularityRel); }
    float TXT_Luminance() const { return sAbsolute(fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX, fTXT_LuminanceRel); }
    float TXT_ImageStructure() const
    {
        return sAbsolute(fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX, fTXT_ImageStructureRel);
    }
    float TXT_DistortH() const { return sAbsolute(fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX, fTXT_DistortHRel); }
    float TXT_DistortV() const { return sAbsolute(fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX, fTXT_DistortVRel); }
    float TXT_ColorSource() const
    {
        return sAbsolute(fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX, fTXT_ColorSourceRel);
    }

    bool bActive = false;
    float fIntensityRel = 1.0f;
    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    int iCOM_OriginalWidth = 0;  // layer image as loaded
    int iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_AspectRel = 0.5f;
    int iTXT_TextureIdx = -1;  // -1: none
    float fTXT_ScaleRel = 0.0f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ImageStructureRel = 0.5f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.75f;
    float fTXT_ColorSourceRel = 0.5f;
};
