/*
 * Keeps the lists of mask sub-types and converts between a sub-type and its slot. The conversions
 * fill the lists of the kinds on first use, and sIsEnabled also fills the joint list sm_vEnabled,
 * copied from them. Set asks sIsEnabled before it stores a pair, and IsValid later checks the
 * pair's slot against the kind's count. Name keys need none of the lists.
 */
#include "MP_SPMaskCatalogue.h"

#include <algorithm>
#include <string>

std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_vSubTypeStandard;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_vSubTypeComposite;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_vSubTypeTexture;
std::vector<CSePa_MaskDescription::ESubType> CSePa_MaskDescription::sm_vEnabled;
bool CSePa_MaskDescription::sm_bSubTypesInitialised = false;
bool CSePa_MaskDescription::sm_bEnableInitialised = false;

namespace {

const char* const kStandardKeys[12] = {
    "mask_standard_originalblend", "mask_standard_expose_pos",   "mask_standard_expose_neg",
    "mask_standard_colorize_pos",  "mask_standard_colorize_neg", "mask_standard_hueshift",
    "mask_standard_sharpen",       "mask_standard_blur",         "mask_standard_details_pos",
    "mask_standard_details_neg",   "mask_standard_contrast_pos", "mask_standard_contrast_neg",
};

// The list of a kind, null for any other value.
const std::vector<CSePa_MaskDescription::ESubType>* listOf(CSePa_MaskDescription::EType type)
{
    switch (type) {
    case CSePa_MaskDescription::eSTANDARD: return &CSePa_MaskDescription::sm_vSubTypeStandard;
    case CSePa_MaskDescription::eCOMPOSITE: return &CSePa_MaskDescription::sm_vSubTypeComposite;
    case CSePa_MaskDescription::eTEXTURE: return &CSePa_MaskDescription::sm_vSubTypeTexture;
    default: return nullptr;
    }
}

}  // namespace

// Counts slots, not list entries: the standard list has 10 entries for 12 slots and the texture
// list none for 16.
int CSePa_MaskDescription::sMaxSubTypes(EType type)
{
    switch (type) {
    case eSTANDARD: return 12;
    case eCOMPOSITE: return 4;
    case eTEXTURE: return 16;
    default: return 0;
    }
}

void CSePa_MaskDescription::sInitSubTypes()
{
    if (sm_bSubTypesInitialised) return;
    // eHUESHIFT and eBLUR are left out, so they are never enabled, yet sSubTypeIdx and sSubType
    // still convert them.
    sm_vSubTypeStandard = {eORIGINALBLEND, eEXPOSE_POS,  eEXPOSE_NEG,  eCOLORIZE_POS, eCOLORIZE_NEG,
                           eSHARPEN,       eDETAILS_POS, eDETAILS_NEG, eCONTRAST_POS, eCONTRAST_NEG};
    sm_vSubTypeComposite = {eCOMPOSITE_1, eCOMPOSITE_2, eCOMPOSITE_3, eCOMPOSITE_4};
    sm_vSubTypeTexture.clear();
    sm_bSubTypesInitialised = true;
}

void CSePa_MaskDescription::sInitEnable()
{
    if (sm_bEnableInitialised) return;
    sInitSubTypes();
    sm_vEnabled.clear();
    for (EType type : {eSTANDARD, eCOMPOSITE, eTEXTURE}) {
        // The three kinds looped over all have a list, so the pointer is not null.
        const std::vector<ESubType>& list = *listOf(type);
        const std::size_t n = std::min(list.size(), static_cast<std::size_t>(sMaxSubTypes(type)));
        sm_vEnabled.insert(sm_vEnabled.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    }
    sm_bEnableInitialised = true;
}

int CSePa_MaskDescription::sSubTypeIdx(EType type, ESubType subType)
{
    sInitSubTypes();
    // The slot is the value itself, not the position in the list: eSHARPEN sits at position 5
    // there but has slot 6. As unsigned, eNONE_SUBTYPE (-1) becomes huge and fails the test.
    if (type == eSTANDARD) return static_cast<unsigned>(subType) <= 11u ? subType : -1;
    const std::vector<ESubType>* list = listOf(type);
    if (!list) return -1;
    const auto it = std::find(list->begin(), list->end(), subType);
    return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}

CSePa_MaskDescription::ESubType CSePa_MaskDescription::sSubType(EType type, unsigned int index)
{
    sInitSubTypes();
    if (type == eSTANDARD) return index <= 11u ? static_cast<ESubType>(index) : eNONE_SUBTYPE;
    const std::vector<ESubType>* list = listOf(type);
    if (!list || index >= list->size()) return eNONE_SUBTYPE;
    return (*list)[index];
}

bool CSePa_MaskDescription::sIsEnabled(EType type, ESubType subType)
{
    sInitEnable();
    if (type != eSTANDARD && type != eCOMPOSITE && type != eTEXTURE) return false;
    return std::find(sm_vEnabled.begin(), sm_vEnabled.end(), subType) != sm_vEnabled.end();
}

bool CSePa_MaskDescription::sIsEnabled(EType type, unsigned int index)
{
    // A slot without a sub-type becomes eNONE_SUBTYPE, which sm_vEnabled does not hold, so the
    // answer is false.
    return sIsEnabled(type, sSubType(type, index));
}

int CSePa_MaskDescription::sNumEnabled(EType type)
{
    int n = 0;
    for (int i = 0; i < sMaxSubTypes(type); ++i) n += sIsEnabled(type, static_cast<unsigned>(i)) ? 1 : 0;
    return n;
}

const char* CSePa_MaskDescription::sNameKey(EType type, unsigned int index)
{
    // Composite and texture keys are numbered from 1; built once, read-only afterwards.
    static const std::vector<std::string> kNumbered = [] {
        std::vector<std::string> keys;
        for (int i = 1; i <= 4; ++i) keys.push_back("mask_composite_" + std::to_string(i));
        for (int i = 1; i <= 16; ++i) keys.push_back("mask_texture_" + std::to_string(i));
        return keys;
    }();
    // Kinds with no slots stop here too, so the default below is reached by eTEXTURE alone; its
    // index 4 reads entry 8, "mask_texture_5".
    if (index >= static_cast<unsigned>(sMaxSubTypes(type))) return "";
    switch (type) {
    case eSTANDARD: return kStandardKeys[index];
    case eCOMPOSITE: return kNumbered[index].c_str();
    default: return kNumbered[4 + index].c_str();
    }
}

bool CSePa_MaskDescription::Set(EType type, ESubType subType)
{
    // Resetting first makes a refused pair leave none behind, whatever was stored before.
    Reset();
    if (!sIsEnabled(type, subType)) return false;
    m_eType = type;
    m_eSubType = subType;
    return true;
}

bool CSePa_MaskDescription::IsValid() const
{
    if (m_eType == eNONE_TYPE || m_eSubType == eNONE_SUBTYPE) return false;
    // A slot of -1 turns into the largest unsigned value and fails, as for the pair (eCOMPOSITE,
    // eSHARPEN), which Set accepts because sIsEnabled does not match the sub-type with the kind.
    return static_cast<unsigned>(SubTypeIdx()) < static_cast<unsigned>(MaxSubTypes());
}
