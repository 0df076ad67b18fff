#include <gtest/gtest.h>

#include <string>

#include "MP_SPMaskCatalogue.h"

namespace {

using D = CSePa_MaskDescription;

// Construction stores only pairs the catalogue offers; the slot index addresses the record's arrays.
TEST(SPMaskCatalogue, DescriptionsHoldOnlyOfferedPairs)
{
    struct Case {
        const char* name;
        D d;
        D::EType type;
        D::ESubType subType;
        int index;
    } cases[] = {
        {"standard sharpen", D(D::eSTANDARD, D::eSHARPEN), D::eSTANDARD, D::eSHARPEN, 6},
        {"standard 5 is not offered", D(D::eSTANDARD, D::eHUESHIFT), D::eNONE_TYPE, D::eNONE_SUBTYPE, -1},
        {"standard 7 is not offered", D(D::eSTANDARD, D::eBLUR), D::eNONE_TYPE, D::eNONE_SUBTYPE, -1},
        {"no texture slot is offered", D(D::eTEXTURE, 0u), D::eNONE_TYPE, D::eNONE_SUBTYPE, -1},
        {"texture slot 15", D(D::eTEXTURE, 15u), D::eNONE_TYPE, D::eNONE_SUBTYPE, -1},
        {"texture with a value not offered", D(D::eTEXTURE, D::eHUESHIFT), D::eNONE_TYPE, D::eNONE_SUBTYPE, -1},
        {"composite index 2", D(D::eCOMPOSITE, 2u), D::eCOMPOSITE, D::eCOMPOSITE_3, 2},
        {"standard index 12", D(D::eSTANDARD, 12u), D::eNONE_TYPE, D::eNONE_SUBTYPE, -1},
        // Offered values pass for any kind (they do not overlap): stored, but not valid.
        {"composite holding a standard value", D(D::eCOMPOSITE, D::eCOLORIZE_POS), D::eCOMPOSITE, D::eCOLORIZE_POS, -1},
        {"texture holding a composite value", D(D::eTEXTURE, D::eCOMPOSITE_1), D::eTEXTURE, D::eCOMPOSITE_1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.d.Type(), c.type);
        EXPECT_EQ(c.d.SubType(), c.subType);
        EXPECT_EQ(c.d.SubTypeIdx(), c.index);
        EXPECT_EQ(c.d.IsValid(), c.index >= 0);
    }
    EXPECT_EQ(D::sSubType(D::eSTANDARD, 12u), D::eNONE_SUBTYPE);
    EXPECT_EQ(D::sSubTypeIdx(D::eCOMPOSITE, D::eCOMPOSITE_4), 3);
    EXPECT_EQ(D::sSubTypeIdx(D::eTEXTURE, D::eCOMPOSITE_4), -1);
}

// The enabled test looks the value up among all kinds, so a standard value passes for the
// composite kind; validity then refuses the pair.
TEST(SPMaskCatalogue, EnabledIsCheckedAcrossKindsAndValidityWithinOne)
{
    EXPECT_TRUE(D::sIsEnabled(D::eCOMPOSITE, D::eCOLORIZE_POS));
    D d;
    EXPECT_FALSE(d.Set(D::eCOMPOSITE, D::eCOLORIZE_POS) && d.IsValid());
    EXPECT_FALSE(D::sIsEnabled(static_cast<D::EType>(3), D::eSHARPEN));
    EXPECT_EQ(D::sNumEnabled(D::eSTANDARD), 10);
    EXPECT_EQ(D::sNumEnabled(D::eCOMPOSITE), 4);
    EXPECT_EQ(D::sNumEnabled(D::eTEXTURE), 0);
    EXPECT_EQ(D::sMaxSubTypes(D::eTEXTURE), 16);
    EXPECT_EQ(D::sMaxSubTypes(D::eNONE_TYPE), 0);
}

TEST(SPMaskCatalogue, DescriptionsCompareByBothFields)
{
    EXPECT_EQ(D(), D());
    EXPECT_EQ(D(D::eSTANDARD, D::eEXPOSE_POS), D(D::eSTANDARD, 1u));
    EXPECT_NE(D(D::eSTANDARD, D::eEXPOSE_POS), D(D::eSTANDARD, D::eEXPOSE_NEG));
    EXPECT_NE(D(D::eCOMPOSITE, 0u), D());
}

// The keys of the translated labels; sub-type 1 keeps "pos" for the darker effect (stored in
// projects).
TEST(SPMaskCatalogue, NameKeysFollowTheSlots)
{
    EXPECT_EQ(std::string(D::sNameKey(D::eSTANDARD, 1)), "mask_standard_expose_pos");
    EXPECT_EQ(std::string(D::sNameKey(D::eSTANDARD, 11)), "mask_standard_contrast_neg");
    EXPECT_EQ(std::string(D::sNameKey(D::eCOMPOSITE, 3)), "mask_composite_4");
    EXPECT_EQ(std::string(D::sNameKey(D::eTEXTURE, 15)), "mask_texture_16");
    EXPECT_EQ(std::string(D::sNameKey(D::eCOMPOSITE, 4)), "");
}

}  // namespace
