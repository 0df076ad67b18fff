/*
 * Resets, compares and stores the settings of one mask slot, and turns relative values into
 * absolute ones. Load starts with Reset and then passes each field's current value as the
 * fallback, so the defaults survive only because of that order. Save and Load walk the same two
 * tables of key and member pointer, which keeps the written and read keys in step. The record's
 * kind selects the table.
 */
#include "SSePa_MaskParam.h"

#include <algorithm>

#include <QSettings>

#include "CIniFloatVariants.h"

float SSePa_MaskParam::sAbsolute(float min, float max, float relative)
{
    // With the zoom range 0.5 to 1.5, relative 0.75 gives 1.25, while relative 2 gives 2.5 and is
    // cut to 1.5. A NaN fails both comparisons and passes through.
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

// The relative defaults follow from each range: vertical distortion has -1 to 1 with default 0.5,
// so it becomes 1.5 / 2 = 0.75.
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
    // Both arrays need the same settings in the same order: the comparison pairs them by position
    // and takes its length from this one alone. A new setting must be added to both.
    const float mine[] = {fCOM_ZoomRel,           fCOM_ScrollHRel,  fCOM_ScrollVRel,     fCOM_LuminanceRel,
                          fCOM_AspectRel,         fTXT_ScaleRel,    fTXT_SpecularityRel, fTXT_LuminanceRel,
                          fTXT_ImageStructureRel, fTXT_DistortHRel, fTXT_DistortVRel,    fTXT_ColorSourceRel};
    const float theirs[] = {o.fCOM_ZoomRel,           o.fCOM_ScrollHRel,  o.fCOM_ScrollVRel,     o.fCOM_LuminanceRel,
                            o.fCOM_AspectRel,         o.fTXT_ScaleRel,    o.fTXT_SpecularityRel, o.fTXT_LuminanceRel,
                            o.fTXT_ImageStructureRel, o.fTXT_DistortHRel, o.fTXT_DistortVRel,    o.fTXT_ColorSourceRel};
    // Written as "not equal" so that a NaN on either side counts as a change.
    return !std::equal(std::begin(mine), std::end(mine), std::begin(theirs), [](float a, float b) { return a == b; });
}

namespace {

// The relative settings of a kind, with their keys, in the order they are written.
struct SFloatKey {
    // The key is part of the stored format; after a rename, values in existing files are no longer
    // found and the field keeps its default.
    const char* key;
    float SSePa_MaskParam::*field;
};
constexpr SFloatKey kComposite[] = {
    {"fCOM_ZoomRel", &SSePa_MaskParam::fCOM_ZoomRel},       {"fCOM_ScrollHRel", &SSePa_MaskParam::fCOM_ScrollHRel},
    {"fCOM_ScrollVRel", &SSePa_MaskParam::fCOM_ScrollVRel}, {"fCOM_LuminanceRel", &SSePa_MaskParam::fCOM_LuminanceRel},
    {"fCOM_AspectRel", &SSePa_MaskParam::fCOM_AspectRel},
};
constexpr SFloatKey kTexture[] = {
    {"fTXT_ScaleRel", &SSePa_MaskParam::fTXT_ScaleRel},
    {"fTXT_SpecularityRel", &SSePa_MaskParam::fTXT_SpecularityRel},
    {"fTXT_LuminanceRel", &SSePa_MaskParam::fTXT_LuminanceRel},
    {"fTXT_ImageStructureRel", &SSePa_MaskParam::fTXT_ImageStructureRel},
    {"fTXT_DistortHRel", &SSePa_MaskParam::fTXT_DistortHRel},
    {"fTXT_DistortVRel", &SSePa_MaskParam::fTXT_DistortVRel},
    {"fTXT_ColorSourceRel", &SSePa_MaskParam::fTXT_ColorSourceRel},
};

// The buffer kinds also have a group name, so OpenGroup would succeed for them. This test keeps
// mask settings out of the groups that hold the occupied flags.
bool hasKeys(SSePa_ParamBase::EType kind)
{
    return kind == SSePa_ParamBase::eTYPE_STANDARD || kind == SSePa_ParamBase::eTYPE_COMPOSITE ||
           kind == SSePa_ParamBase::eTYPE_TEXTURE;
}

float readFloat(const QSettings& settings, const char* key, float fallback)
{
    // The fallback covers a missing key only; stored text that is not a number converts to 0.
    return settings.value(QLatin1String(key), fallback).toFloat();
}

}  // namespace

void SSePa_MaskParam::Save(QSettings& settings) const
{
    // The kind is tested first, so a refused kind returns before a group is opened and nothing is
    // left to close.
    if (!hasKeys(m_eType) || !OpenGroup(settings)) return;
    settings.setValue(QStringLiteral("bActive"), bActive);
    CIniFloatVariants::Set(settings, QStringLiteral("fIntensityRel"), fIntensityRel);
    // A standard mask matches neither branch and stores just the switch and the intensity.
    if (m_eType == eTYPE_COMPOSITE) {
        settings.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        for (const SFloatKey& k : kComposite) CIniFloatVariants::Set(settings, QLatin1String(k.key), this->*k.field);
    } else if (m_eType == eTYPE_TEXTURE) {
        settings.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        for (const SFloatKey& k : kTexture) CIniFloatVariants::Set(settings, QLatin1String(k.key), this->*k.field);
    }
    CloseGroup(settings);
}

void SSePa_MaskParam::Load(QSettings& settings)
{
    // Done before the early return, so a record of a kind without keys also ends up with defaults
    // instead of its old values.
    Reset();
    if (!hasKeys(m_eType) || !OpenGroup(settings)) return;
    bActive = settings.value(QStringLiteral("bActive"), bActive).toBool();
    fIntensityRel = readFloat(settings, "fIntensityRel", fIntensityRel);
    if (m_eType == eTYPE_COMPOSITE) {
        strCOM_ImagePath = settings.value(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath).toString();
        bCOM_Tiling = settings.value(QStringLiteral("bCOM_Tiling"), bCOM_Tiling).toBool();
        bCOM_AutoAspect = settings.value(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect).toBool();
        iCOM_OriginalWidth = settings.value(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth).toInt();
        iCOM_OriginalHeight = settings.value(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight).toInt();
        // Values are taken over without limiting; the range is applied when the absolute value is
        // computed. A stored zoom of 3 stays 3 here, and COM_Zoom returns 1.5.
        for (const SFloatKey& k : kComposite) this->*k.field = readFloat(settings, k.key, this->*k.field);
    } else if (m_eType == eTYPE_TEXTURE) {
        iTXT_TextureIdx = settings.value(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx).toInt();
        for (const SFloatKey& k : kTexture) this->*k.field = readFloat(settings, k.key, this->*k.field);
    }
    CloseGroup(settings);
}
