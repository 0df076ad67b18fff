/*
 * Checks how the mask parameters turn stored relative values into effect values, and which fields
 * a reset, a return to defaults and a comparison touch. One table pairs each relative field with
 * its range, default and getter through member pointers, and three of the tests walk it, so a new
 * row is covered by all of them at once. The last test is separate and checks the settings group
 * names formed from kind and slot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SSePa_BufferParam.h"
#include "SSePa_MaskParam.h"

namespace {

using P = SSePa_MaskParam;

// Each relative setting with its range as written down for the effects, its default and its getter.
struct Setting {
    const char* name;
    float P::*relative;
    float min, max, def;
    // Called as (p.*s.absolute)(); the brackets are needed because a call binds more tightly than
    // the member pointer operator.
    float (P::*absolute)() const;
};
const Setting kSettings[] = {
    {"intensity", &P::fIntensityRel, 0.0f, 1.0f, 1.0f, &P::Intensity},
    {"zoom", &P::fCOM_ZoomRel, 0.5f, 1.5f, 1.0f, &P::COM_Zoom},
    {"scroll h", &P::fCOM_ScrollHRel, -1.0f, 1.0f, 0.0f, &P::COM_ScrollH},
    {"scroll v", &P::fCOM_ScrollVRel, -1.0f, 1.0f, 0.0f, &P::COM_ScrollV},
    {"layer luminance", &P::fCOM_LuminanceRel, 0.1f, 1.9f, 1.0f, &P::COM_Luminance},
    {"aspect", &P::fCOM_AspectRel, 0.1f, 1.9f, 1.0f, &P::COM_Aspect},
    {"scale", &P::fTXT_ScaleRel, 1.0f, 10.0f, 1.0f, &P::TXT_Scale},
    {"specularity", &P::fTXT_SpecularityRel, 1.0f, 256.0f, 1.0f, &P::TXT_Specularity},
    {"texture luminance", &P::fTXT_LuminanceRel, 0.0f, 2.0f, 1.0f, &P::TXT_Luminance},
    {"structure", &P::fTXT_ImageStructureRel, 0.0f, 2.0f, 1.0f, &P::TXT_ImageStructure},
    {"distort h", &P::fTXT_DistortHRel, -1.0f, 1.0f, 0.0f, &P::TXT_DistortH},
    {"distort v", &P::fTXT_DistortVRel, -1.0f, 1.0f, 0.5f, &P::TXT_DistortV},
    {"colour source", &P::fTXT_ColorSourceRel, 0.0f, 1.0f, 0.5f, &P::TXT_ColorSource},
};

TEST(SSePa_MaskParam, EverySettingStartsAtItsDefaultAndMapsIntoItsRange)
{
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.name);
        P p(P::eTYPE_COMPOSITE, 1);
        // Inverts the linear mapping: distort v with default 0.5 in -1 to 1 must be stored as 1.5
        // / 2 = 0.75, and specularity with default 1 in 1 to 256 as 0.
        const float relDefault = (s.def - s.min) / (s.max - s.min);
        EXPECT_FLOAT_EQ(p.*s.relative, relDefault);
        EXPECT_NEAR((p.*s.absolute)(), s.def, 1e-6f);
        // Relative values outside 0 to 1 must stop at the ends of the range. A quarter of the way,
        // specularity gives 1 + 255 / 4 = 64.75.
        const struct {
            float relative, expected;
        } points[] = {
            {0.0f, s.min}, {1.0f, s.max}, {1.5f, s.max}, {-0.5f, s.min}, {0.25f, s.min + (s.max - s.min) / 4}};
        for (const auto& pt : points) {
            p.*s.relative = pt.relative;
            // The tolerance grows with the maximum, since float steps near 256 are far coarser
            // than near 1.
            EXPECT_NEAR((p.*s.absolute)(), pt.expected, 1e-5f * std::fabs(s.max)) << "relative " << pt.relative;
        }
    }
}

TEST(SSePa_MaskParam, ResetAndSetParamDefaultsRestoreWhatTheyOwn)
{
    P p(P::eTYPE_TEXTURE, 3);
    p.bActive = true;
    p.fIntensityRel = 0.2f;
    p.strCOM_ImagePath = "/tmp/a.png";
    p.bCOM_Tiling = p.bCOM_AutoAspect = true;
    p.iCOM_OriginalWidth = 40;
    p.iCOM_OriginalHeight = 30;
    p.iTXT_TextureIdx = 7;
    // 0.9 is no row's default, so every setting is now changed. The table includes the intensity,
    // whose 0.2 is overwritten here; hence the 0.9 expected after SetParamDefaults.
    for (const Setting& s : kSettings) p.*s.relative = 0.9f;

    p.SetParamDefaults();
    EXPECT_TRUE(p.bActive);  // not a relative setting of the layer or texture
    EXPECT_FLOAT_EQ(p.fIntensityRel, 0.9f);
    EXPECT_EQ(p.strCOM_ImagePath, "/tmp/a.png");
    EXPECT_EQ(p.iTXT_TextureIdx, 7);
    EXPECT_FALSE(p.AreParamModified(P(P::eTYPE_TEXTURE, 3)));

    p.Reset();
    EXPECT_FALSE(p.bActive);
    EXPECT_FLOAT_EQ(p.fIntensityRel, 1.0f);
    EXPECT_TRUE(p.strCOM_ImagePath.isEmpty());
    EXPECT_FALSE(p.bCOM_Tiling || p.bCOM_AutoAspect);
    EXPECT_EQ(p.iCOM_OriginalWidth + p.iCOM_OriginalHeight, 0);
    EXPECT_EQ(p.iTXT_TextureIdx, -1);
    // Kind and slot come from the constructor and survive a reset.
    EXPECT_EQ(p.Kind(), P::eTYPE_TEXTURE);
    EXPECT_EQ(p.Index(), 3u);
}

TEST(SSePa_MaskParam, OnlyTheTwelveLayerAndTextureSettingsCountAsModified)
{
    const P reference(P::eTYPE_COMPOSITE, 0);
    {
        P p = reference;
        p.bActive = true;
        p.fIntensityRel = 0.1f;
        p.strCOM_ImagePath = "x";
        p.bCOM_Tiling = p.bCOM_AutoAspect = true;
        p.iCOM_OriginalWidth = 5;
        p.iTXT_TextureIdx = 2;
        EXPECT_FALSE(p.AreParamModified(reference));
    }
    for (const Setting& s : kSettings) {
        // The intensity is the one table row outside the comparison, which leaves twelve of
        // thirteen.
        if (s.relative == &P::fIntensityRel) continue;
        SCOPED_TRACE(s.name);
        P p = reference;
        p.*s.relative += 0.01f;
        EXPECT_TRUE(p.AreParamModified(reference));
        EXPECT_TRUE(reference.AreParamModified(p));
        p.*s.relative = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(p.AreParamModified(p));  // a NaN differs even from itself
    }
}

TEST(SSePa_ParamBase, GroupNamesFollowKindAndSlot)
{
    // Slots are padded to at least two digits, so 7 gives 07 while 123 stays whole. A missing slot
    // gives the name FALLBACK, and the kind eNONE gives an empty name even with a slot.
    const struct {
        SSePa_ParamBase::EType kind;
        unsigned int index;
        const char* own;
    } cases[] = {
        {SSePa_ParamBase::eMASK_TEXTURE, 7, "Mask_Texture_07"},
        {SSePa_ParamBase::eMASK_STANDARD, 0, "Mask_Standard_00"},
        {SSePa_ParamBase::eTYPE_TEXTURE, 15, "Type_Texture_15"},
        {SSePa_ParamBase::eTYPE_COMPOSITE, 123, "Type_Composite_123"},
        {SSePa_ParamBase::eIMAGE_COMPOSITE, 2, "Image_Composite_02"},
        {SSePa_ParamBase::eMASK_COMPOSITE, SSePa_ParamBase::kNoIndex, "FALLBACK"},
        {SSePa_ParamBase::eNONE, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        EXPECT_EQ(SSePa_BufferParam(c.kind, c.index).OwnGroupName(), QString(c.own));
    }
}

}  // namespace
