#pragma once
// The address of one selective-painting mask, a pair (kind, sub-type), and the static catalogue of
// the sub-types each kind holds and offers. The effect record's per-mask arrays are indexed by the
// sub-type index computed here (standard 0..11, composite 0..3, texture 0..15).
//
// Sub-types and the effects they drive (name keys for the translated labels in brackets):
//   Standard 0 original blend ("mask_standard_originalblend"),
//            1 darker: mixes with the fourth power ("mask_standard_expose_pos"),
//            2 brighter: mixes with the fourth root ("mask_standard_expose_neg"),
//            3 colour intensity + ("mask_standard_colorize_pos"), 4 colour intensity - (".._neg"),
//            5 original colour ("mask_standard_hueshift", not offered), 6 sharpen ("mask_standard_sharpen"),
//            7 blur ("mask_standard_blur", not offered), 8 details + ("mask_standard_details_pos"),
//            9 details - (".._neg"), 10 contrast + ("mask_standard_contrast_pos"), 11 contrast - (".._neg").
//   Composite 100..103, the layer images ("mask_composite_1" .. "_4").
//   Texture: no sub-type is offered ("mask_texture_%1").
// Sub-types 1 and 2 keep their numbers and keys (projects store them) although the key of 1 says
// "pos" for the darker effect: labels are authored by what each effect does.
//
// The lists are filled on first use and never change; used from the GUI thread only (the lazy
// filling is not guarded).
#include <vector>

class CSePa_MaskDescription {
public:
    enum EType : int { eNONE_TYPE = -1, eSTANDARD = 0, eCOMPOSITE = 1, eTEXTURE = 2 };
    enum ESubType : int {
        eNONE_SUBTYPE = -1,
        eORIGINALBLEND = 0,
        eEXPOSE_POS = 1,
        eEXPOSE_NEG = 2,
        eCOLORIZE_POS = 3,
        eCOLORIZE_NEG = 4,
        eHUESHIFT = 5,
        eSHARPEN = 6,
        eBLUR = 7,
        eDETAILS_POS = 8,
        eDETAILS_NEG = 9,
        eCONTRAST_POS = 10,
        eCONTRAST_NEG = 11,
        eCOMPOSITE_1 = 100,
        eCOMPOSITE_2 = 101,
        eCOMPOSITE_3 = 102,
        eCOMPOSITE_4 = 103,
    };

    // Slot count of a kind: Standard 12, Composite 4, Texture 16, any other value 0.
    static int sMaxSubTypes(EType type);
    static void sInitSubTypes();
    static void sInitEnable();
    // Slot of a sub-type within its kind, -1 when the kind does not hold it.
    static int sSubTypeIdx(EType type, ESubType subType);
    // Sub-type of a slot, eNONE_SUBTYPE when the kind has no such slot.
    static ESubType sSubType(EType type, unsigned int index);
    // True for a kind 0..2 and a sub-type offered to the user; whether the sub-type belongs to the
    // kind is left to IsValid (the values of the kinds do not overlap).
    static bool sIsEnabled(EType type, ESubType subType);
    static bool sIsEnabled(EType type, unsigned int index);
    // Enabled slots of a kind: Standard 10, Composite 4, Texture 0.
    static int sNumEnabled(EType type);
    // The name key of a mask ("mask_standard_sharpen", "mask_composite_2", "mask_texture_5"), empty
    // for a pair the kind does not hold.
    static const char* sNameKey(EType type, unsigned int index);

    CSePa_MaskDescription() { Reset(); }
    CSePa_MaskDescription(EType type, ESubType subType) { Set(type, subType); }
    CSePa_MaskDescription(EType type, unsigned int index) { Set(type, sSubType(type, index)); }

    void Reset()
    {
        m_eType = eNONE_TYPE;
        m_eSubType = eNONE_SUBTYPE;
    }
    // Stores the pair when it is offered; otherwise the description stays at none. Returns which.
    bool Set(EType type, ESubType subType);
    EType Type() const { return m_eType; }
    ESubType SubType() const { return m_eSubType; }
    int MaxSubTypes() const { return sMaxSubTypes(m_eType); }
    int SubTypeIdx() const { return sSubTypeIdx(m_eType, m_eSubType); }
    // Neither field none and the sub-type's slot below the kind's slot count (as unsigned).
    bool IsValid() const;
    bool operator==(const CSePa_MaskDescription& o) const { return m_eType == o.m_eType && m_eSubType == o.m_eSubType; }
    bool operator!=(const CSePa_MaskDescription& o) const { return !(*this == o); }

    static std::vector<ESubType> sm_vSubTypeStandard;
    static std::vector<ESubType> sm_vSubTypeComposite;
    static std::vector<ESubType> sm_vSubTypeTexture;
    static std::vector<ESubType> sm_vEnabled;
    static bool sm_bSubTypesInitialised;
    static bool sm_bEnableInitialised;

private:
    EType m_eType;
    ESubType m_eSubType;
};
