/*
 * Gives checked access to the record's values and carries them to and from a profile file.
 * GetValue and SetValue both go through GetValuePtr, which maps an id to its word, and clamp
 * floats on the way. Store and Restore walk the ids and hand each to a template helper, which asks
 * the container whether the value is active and picks the float or bool overload by the id's type.
 * Restore accepts whatever header it finds, so the profile is judged only by calling IsValid
 * afterwards.
 */
#include "SRawModuleData.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include <QByteArray>

#include "CIniStore.h"
#include "CRawModuleValueContainer.h"

namespace {

using V = SRawModuleData;

// NaN reads as 0: a damaged word must not reach the kernels as a position.
float clamp01(float v) { return v > 0.0f ? (v > 1.0f ? 1.0f : v) : 0.0f; }

// The key of a value in a profile file: "Param/" and its name.
QString paramKey(const QString& name) { return QString(V::pcPARAM_SECTION) + "/" + name; }
QString headerKey(const char* name) { return QString(V::pcHEADER_SECTION) + "/" + name; }

// Flushes each line so that it shows at once even when standard output is buffered, as into a
// pipe.
void printLine(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The names in id order; they are the keys of every stored profile.
const char* const kFloatNames[V::eVALUE_FLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE",
    "eWHITEBALANCE_RED",
    "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY",
    "eDENOISE_NOISE",
    "eDENOISE_COLORCLOUDS",
    "eDENOISE_BANDING",
    "eDENOISE_SMOOTH",
    "eDENOISE_HOTPIXEL",
    "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR",
    "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE",
    "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB",
    "eCOLORBALANCE_BLACK",
    "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_BRILLIANCE",
    "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS",
    "eEXPOSE_LIGHTS",
    "eEXPOSE_BLACKPOINT",
    "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES",
    "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS",
    "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION",
    "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS",
    "ePALETTE_RED",
    "ePALETTE_ORANGE",
    "ePALETTE_YELLOW",
    "ePALETTE_GREEN",
    "ePALETTE_CYAN",
    "ePALETTE_BLUE",
    "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS",
    "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG",
    "eFX_HIGHLIGHTS",
    "eFX_SEPIA",
    "eFX_GRAIN",
    "eFX_ND_TOP",
    "eFX_ND_BOTTOM",
    "eFX_ND_LEFT",
    "eFX_ND_RIGHT",
};
// Indexed by EValueBool, so the order must match the enumeration. The count fixes the array's
// size: a forgotten name still compiles and leaves a null entry at the end. The same holds for
// kFloatNames.
const char* const kBoolNames[V::eVALUE_BOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

bool validFloat(int v) { return v >= 0 && v < V::eVALUE_FLOAT_COUNT; }
bool validBool(int v) { return v >= 0 && v < V::eVALUE_BOOL_COUNT; }

// One overload per kind, so the template writer stores a float as a float and a switch as a bool.
QVariant asVariant(float v) { return QVariant(v); }
QVariant asVariant(bool v) { return QVariant(v); }

}  // namespace

MP_RAWADJUST_DATA SRawModuleData::Neutral()
{
    MP_RAWADJUST_DATA d{};
    // Centres everything first; the lines below overwrite the values whose neutral position lies
    // elsewhere, so this loop must stay ahead of them. The switches are off through the zeroed
    // record.
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v) Set(d, EValueFloat(v), 0.5f);
    for (EValueFloat v :
         {eDENOISE_NOISE, eDENOISE_COLORCLOUDS, eDENOISE_BANDING, eDENOISE_SMOOTH, eDENOISE_HOTPIXEL, eDENOISE_SHARPEN,
          eEXPOSE_BRILLIANCE, eEXPOSE_BLACKPOINT, eCOLOR_ABERRATION, eFX_FOG, eFX_HIGHLIGHTS, eFX_SEPIA, eFX_GRAIN})
        Set(d, v, 0.0f);
    Set(d, eEXPOSE_WHITEPOINT, 1.0f);
    Set(d, eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    Set(d, eDETAIL_CLARITY, 0.25f);
    Set(d, eDETAIL_MICRODETAIL, 0.25f);
    return d;
}

// The constructor relies on this to give the version numbers their first values. The name gets the
// mark that IsValid looks for, so a cleared record does not pass as a profile.
void SRawModuleData::Clr()
{
    m_iVersionMajor = 1;
    m_iVersionMinor = 0;
    m_strName = pcEMPTY;
    m_strHash = pcEMPTY;
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v) SetValue(EValueFloat(v), 0.0f);
    SetValue(eDISTORTION_AUTOFIT, false);
    SetValue(ePANORAMA_MODE, false);
}

float* SRawModuleData::GetValuePtr(EValueFloat v)
{
    if (!validFloat(v)) return nullptr;
    // The floats lie in two arrays: id 66 is afValue[66], id 67 is afEffect[0] and id 74 is
    // afEffect[7].
    return v < kFirstEffect ? &m_Values.afValue[v] : &m_Values.afEffect[v - kFirstEffect];
}
const float* SRawModuleData::GetValuePtr(EValueFloat v) const
{
    return const_cast<SRawModuleData*>(this)->GetValuePtr(v);
}
int* SRawModuleData::GetValuePtr(EValueBool v)
{
    if (!validBool(v)) return nullptr;
    return v == eDISTORTION_AUTOFIT ? &m_Values.iDistortionAutofit : &m_Values.iPanoramaMode;
}
const int* SRawModuleData::GetValuePtr(EValueBool v) const { return const_cast<SRawModuleData*>(this)->GetValuePtr(v); }

float SRawModuleData::GetValue(EValueFloat v) const
{
    const float* p = GetValuePtr(v);
    return p ? clamp01(*p) : 0.0f;
}
void SRawModuleData::SetValue(EValueFloat v, float value)
{
    if (float* p = GetValuePtr(v)) *p = clamp01(value);
}
bool SRawModuleData::GetValue(EValueBool v) const
{
    const int* p = GetValuePtr(v);
    return p && *p != 0;
}
void SRawModuleData::SetValue(EValueBool v, bool value)
{
    if (int* p = GetValuePtr(v)) *p = value ? 1 : 0;
}

QString SRawModuleData::GetValueName(EValueFloat v) { return validFloat(v) ? kFloatNames[v] : pcUNKNOWN; }
QString SRawModuleData::GetValueName(EValueBool v) { return validBool(v) ? kBoolNames[v] : pcUNKNOWN; }

void SRawModuleData::CopySettings(const SRawModuleData& source) { m_Values = source.m_Values; }

bool SRawModuleData::AreSettingsEqual(const SRawModuleData& other) const
{
    // Compares through GetValue, so words 1.0 and 1.7 count as equal, as do switch words 1 and 5.
    // As for the tolerance, 0.5 and 0.500001 are equal while 0.5 and 0.50001 are not.
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v)
        if (!(std::fabs(GetValue(EValueFloat(v)) - other.GetValue(EValueFloat(v))) < 1.1920929e-6f)) return false;
    for (int v = 0; v < eVALUE_BOOL_COUNT; ++v)
        if (GetValue(EValueBool(v)) != other.GetValue(EValueBool(v))) return false;
    return true;
}

void SRawModuleData::Store(CIniStore& file, const CRawModuleValueContainer* container) const
{
    file.SetValue(headerKey("iVersionMajor"), m_iVersionMajor);
    file.SetValue(headerKey("iVersionMinor"), m_iVersionMinor);
    file.SetValue(headerKey("strName"), m_strName);
    file.SetValue(headerKey("strHash"), m_strHash);
    printLine("SRawModuleData::Store() -> File: " + file.Path());
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v) WriteToSettings(EValueFloat(v), file, container);
    for (int v = 0; v < eVALUE_BOOL_COUNT; ++v) WriteToSettings(EValueBool(v), file, container);
}

void SRawModuleData::Restore(const CIniStore& file, const SRawModuleData& defaults,
                             const CRawModuleValueContainer* container)
{
    // Clearing first is what leaves the values at 0 without a container. It also means that
    // defaults must not be this same record, or its values would be gone before they are read.
    Clr();
    // The fallback is 0, not the 1 that Clr sets, so a file without a major version fails IsValid.
    m_iVersionMajor = file.Int(headerKey("iVersionMajor"), 0);
    m_iVersionMinor = file.Int(headerKey("iVersionMinor"), 0);
    m_strName = file.String(headerKey("strName"), pcEMPTY);
    m_strHash = file.String(headerKey("strHash"), pcEMPTY);
    printLine("SRawModuleData::Restore() -> File: " + file.Path());
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v) ReadFromSettings(EValueFloat(v), file, defaults, container);
    for (int v = 0; v < eVALUE_BOOL_COUNT; ++v) ReadFromSettings(EValueBool(v), file, defaults, container);
}

// The minor version plays no part in the result, so profiles differing only there are accepted
// alike.
bool SRawModuleData::IsValid(const QString& expectedHash) const
{
    if (m_strName == pcEMPTY) {
        printLine("strName isn't valid: " + m_strName);
        return false;
    }
    if (m_strHash != expectedHash) {
        printLine("strHash isn't valid: " + m_strHash);
        return false;
    }
    if (m_iVersionMajor <= 0) {
        printLine("iVersionMajor isn't valid: " + QString::number(m_iVersionMajor));
        return false;
    }
    return true;
}

// The value goes out as GetValue returns it, already clamped; a skipped value leaves the store
// untouched.
template <class T>
void SRawModuleData::WriteToSettings(T id, CIniStore& file, const CRawModuleValueContainer* container) const
{
    if (!container) return;
    const QString name = GetValueName(id);
    if (container->IsValueActive(id))
        file.SetValue(paramKey(name), asVariant(GetValue(id)));
    else
        printLine("  SRawModuleData::WriteToSettings() -> Skipping unused value '" + name + "'.");
}

template <class T>
void SRawModuleData::ReadFromSettings(T id, const CIniStore& file, const SRawModuleData& defaults,
                                      const CRawModuleValueContainer* container)
{
    if (!container) return;
    const QString name = GetValueName(id);
    if (container->IsValueActive(id)) {
        // The type of the default, float or bool, selects the static overload that reads the key.
        // SetValue then clamps the outcome, so a stored 3.5 ends as 1.
        SetValue(id, ReadFromSettings(file, paramKey(name), defaults.GetValue(id)));
    } else {
        printLine("  SRawModuleData::ReadFromSettings() -> Skipping unused value '" + name + "' -> Using default.");
        SetValue(id, defaults.GetValue(id));
    }
}

// The header only declares these templates, so their code for both id types has to be generated
// here for other sources to link. A further id type needs its own lines.
template void SRawModuleData::WriteToSettings(EValueFloat, CIniStore&, const CRawModuleValueContainer*) const;
template void SRawModuleData::WriteToSettings(EValueBool, CIniStore&, const CRawModuleValueContainer*) const;
template void SRawModuleData::ReadFromSettings(EValueFloat, const CIniStore&, const SRawModuleData&,
                                               const CRawModuleValueContainer*);
template void SRawModuleData::ReadFromSettings(EValueBool, const CIniStore&, const SRawModuleData&,
                                               const CRawModuleValueContainer*);

// A text that is no value must not turn into 0 or true: for a colour balance 0 means -100 %, so a
// damaged file would silently shift the picture. The default is taken and the key is named.
bool SRawModuleData::ReadFromSettings(const CIniStore& file, const QString& key, bool defaultValue)
{
    const QVariant v = file.Value(key);
    // A missing key takes the default without a message; only a text that cannot be read is
    // reported below.
    if (!v.isValid()) return defaultValue;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString text = v.toString().trimmed();
    if (text.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0) return false;
    // Any other text must be a whole number, non-zero meaning on: "2" gives true and "0" false,
    // while "1.0" does not parse as an integer and ends at the default.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok) return n != 0;
    printLine("  SRawModuleData::ReadFromSettings() -> '" + key + "' holds no switch value '" + text +
              "' -> Using default.");
    return defaultValue;
}

float SRawModuleData::ReadFromSettings(const CIniStore& file, const QString& key, float defaultValue)
{
    const QVariant v = file.Value(key);
    if (!v.isValid()) return defaultValue;
    bool ok = false;
    const float f = v.toFloat(&ok);
    // Conversion alone is not enough, as Qt also reads "inf" and "nan" as numbers; without the
    // finite test SetValue would turn them into 1 and 0 instead of the default being taken. A
    // finite value outside 0..1 passes here unchanged.
    if (ok && std::isfinite(f)) return f;
    printLine("  SRawModuleData::ReadFromSettings() -> '" + key + "' holds no number '" + v.toString() +
              "' -> Using default.");
    return defaultValue;
}
