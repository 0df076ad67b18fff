#pragma once
// SRawModuleData: the RAW adjustment dialog's value record: the 77 values (MP_RAWADJUST_DATA, 77
// words) followed by the header of the camera profile they came from. Floats 0..66 lie in words
// 0..66, the automatic-fit switch in word 67, floats 67..74 in words 68..75 and the panorama-mode
// switch in word 76. Every float is a relative position 0..1 on its control's scale (the scales
// and defaults live in the descriptor tables, CRawModuleValueContainer); a bool is 0 or 1, any
// non-zero word reading as true.
//
// The value names (GetValueName) are the keys of stored camera profiles: they never change.
#include <QString>

#include "MP_RAWAdjustData.h"

class CIniStore;
class CRawModuleValueContainer;

struct SRawModuleData {
    enum EValueFloat : int {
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
    enum EValueBool : int { eDISTORTION_AUTOFIT, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

    static constexpr int kFirstEffect = eFX_FOG;  // floats from here lie in afEffect

    // The marks of an unset text and of an id without a name.
    static constexpr const char* pcEMPTY = "___EMPTY___";
    static constexpr const char* pcUNKNOWN = "___UNKNOWN___";
    // Group names of a profile file.
    static constexpr const char* pcHEADER_SECTION = "Header";
    static constexpr const char* pcPARAM_SECTION = "Param";

    MP_RAWADJUST_DATA m_Values;
    QString m_strName;    // profile's display name; "___EMPTY___" when unset
    QString m_strHash;    // check value of the profile's file name; "___EMPTY___" when unset
    int m_iVersionMajor;  // a profile whose major version is 0 or less is invalid
    int m_iVersionMinor;

    // A cleared record (Clr).
    SRawModuleData() { Clr(); }
    // Version 1.0, name and hash "___EMPTY___", every float 0 (for most values not their
    // default: the defaults come from the descriptor tables), both bools false.
    void Clr();

    // The word of a value; null for an id outside its enumeration.
    float* GetValuePtr(EValueFloat v);
    const float* GetValuePtr(EValueFloat v) const;
    int* GetValuePtr(EValueBool v);
    const int* GetValuePtr(EValueBool v) const;
    // Floats are clamped to 0..1 on writing and again on reading (a record filled by copying raw
    // words still reads in range); an invalid id reads 0 or false and writes nothing.
    float GetValue(EValueFloat v) const;
    void SetValue(EValueFloat v, float value);
    bool GetValue(EValueBool v) const;
    void SetValue(EValueBool v, bool value);
    // The enumerator's text ("eWHITEBALANCE_TEMPERATURE"); "___UNKNOWN___" for an invalid id.
    static QString GetValueName(EValueFloat v);
    static QString GetValueName(EValueBool v);

    // The 77 values of source as one block; name, hash and versions stay.
    void CopySettings(const SRawModuleData& source);
    // Every float (clamped) within 1.1920929e-6 of the other's and both bools equal; the header is
    // not compared.
    bool AreSettingsEqual(const SRawModuleData& other) const;

    // Profile files. Writes the header, then under "Param" every value the container reports
    // active (floats by id, then the two bools); inactive values are skipped with a line on
    // standard output. Without a container nothing of the values is written.
    void Store(CIniStore& file, const CRawModuleValueContainer* container) const;
    // Clears the record and reads it back: missing header keys read 0 and "___EMPTY___"; an
    // active value missing from the file, or stored as a text that is no value, takes the defaults
    // record's (the latter is reported on standard output with its key); an inactive value takes
    // the defaults record's. Without a container the values stay cleared.
    void Restore(const CIniStore& file, const SRawModuleData& defaults, const CRawModuleValueContainer* container);
    // Given the check value expected for the file's name: name set, hash equal, major version
    // above 0, tested in this order; the first failure is printed and gives false.
    bool IsValid(const QString& expectedHash) const;

    template <class T>
    void WriteToSettings(T id, CIniStore& file, const CRawModuleValueContainer* container) const;
    template <class T>
    void ReadFromSettings(T id, const CIniStore& file, const SRawModuleData& defaults,
                          const CRawModuleValueContainer* container);
    // The value under a full key ("Param/name"): the default when the key is missing or its text
    // is no value of the kind.
    static bool ReadFromSettings(const CIniStore& file, const QString& key, bool defaultValue);
    static float ReadFromSettings(const CIniStore& file, const QString& key, float defaultValue);

    // Unchecked words of a bare record, for the adjustment pipeline: the id must be valid and the
    // value is neither clamped nor checked.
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
    // The dialog's defaults come from the descriptor tables (CRawModuleValueContainer::DefaultData).
    static MP_RAWADJUST_DATA Neutral();
};
static_assert(SRawModuleData::eVALUE_FLOAT_COUNT == 75);
static_assert(SRawModuleData::kFirstEffect == 67);
