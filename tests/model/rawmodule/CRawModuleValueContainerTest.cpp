// The descriptor tables of the RAW adjust dialog, the availability they register, the activity of
// each value for the size of the open series, and the group names. The slider table is compared
// column by column with RawModuleSliderTable.json, typed in from the written table by
// scripts/make_raw_slider_table.py.
#include <set>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>
#include <gtest/gtest.h>

#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CRawModuleValueContainer.h"
#include "TestSupport.h"

namespace {

using V = SRawModuleData;
using C = CRawModuleValueContainer;

// Members are constructed in declaration order and destroyed in reverse, so the temporary
// directory exists before the session receives its path and outlives the session. Swapping the two
// would read the path from a directory object not yet constructed.
struct Session {
    TestSupport::TempDir dir;
    CDocumentSession session{QString::fromStdString(dir.path().string())};
    // A series whose full-size picture is width x height (no exposures).
    void SetSize(unsigned width, unsigned height)
    {
        auto* series = new CExposureSeries(false);
        series->m_uiWidth = width;
        series->m_uiHeight = height;
        session.TakeSeries(series);
    }
};

QString nameOf(int value) { return V::GetValueName(V::EValueFloat(value)); }

}  // namespace

TEST(CRawModuleValueContainer, SliderTableMatchesTheTypedInTable)
{
    Session s;
    const C container(s.session);
    QFile f(QString::fromStdString(BRELVIO_TEST_DATA + "/RawModuleSliderTable.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(f.readAll()).array();
    // Missing or malformed JSON parses to an empty array, which stops the test here; the loop
    // below would otherwise run zero times and pass. The second count matters because Get(i) past
    // the end yields the default descriptor instead of failing.
    ASSERT_EQ(rows.size(), 72);
    const CRawModuleSliderDescContainer& sliders = container.SliderDescs();
    ASSERT_EQ(sliders.GetNum(), 72);
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject o = rows[i].toObject();
        SCOPED_TRACE(testing::Message() << "row " << i << " " << o["value"].toString().toStdString());
        const SRawModuleSliderDesc& d = sliders.Get(i);
        EXPECT_EQ(nameOf(d.m_ValueDesc.m_eValue), o["value"].toString());
        EXPECT_EQ(d.m_ValueDesc.m_iGroup, o["group"].toInt());
        EXPECT_EQ(d.m_ValueDesc.m_iMinImageSide, o["minSide"].toInt());
        EXPECT_EQ(d.m_ValueDesc.m_iMin, o["min"].toInt());
        EXPECT_EQ(d.m_ValueDesc.m_iMax, o["max"].toInt());
        EXPECT_EQ(d.m_ValueDesc.m_iDefault, o["default"].toInt());
        EXPECT_EQ(d.m_iSpacing, o["spacing"].toInt());
        EXPECT_EQ(d.m_strLabel, o["label"].toString());
        EXPECT_EQ(d.m_strLeft, o["left"].toString());
        EXPECT_EQ(d.m_strRight, o["right"].toString());
        EXPECT_EQ(d.m_strUnit, o["unit"].toString());
        EXPECT_EQ(d.m_strStyleSheet, o["styleSheet"].toString());
        EXPECT_EQ(d.m_strToolTip, o["toolTip"].toString());
    }
    // What the fixture must hold as well, written out: the blanks that make other source texts,
    // the order that is not id order, and the single per-mille character.
    EXPECT_EQ(sliders.Get(1).m_strRight, "hoch ");
    EXPECT_EQ(sliders.Get(62).m_strRight, "rechts ");
    // These rows are pinned by hand as well: exchanging two of them in both the table and the
    // fixture would still satisfy the loop above, but not these lines.
    EXPECT_EQ(sliders.Get(56).m_ValueDesc.m_eValue, V::eDISTORTION_ZOOM);
    EXPECT_EQ(sliders.Get(57).m_strLabel, "Trapez L-R");
    EXPECT_EQ(sliders.Get(58).m_strLabel, "Trapez O-U");
    EXPECT_EQ(sliders.Get(59).m_strLabel, "Strecken L-R");
    EXPECT_EQ(sliders.Get(60).m_strLabel, "Strecken O-U");
    EXPECT_EQ(sliders.Get(2).m_strUnit, QString(QChar(0x2030)));
}

TEST(CRawModuleValueContainer, SpinBoxAndCheckBoxTablesAndTheDefaultRow)
{
    Session s;
    const C container(s.session);
    const CRawModuleSpinBoxDescContainer& boxes = container.SpinBoxDescs();
    ASSERT_EQ(boxes.GetNum(), 3);
    const char* colours[] = {"red", "green", "blue"};
    const V::EValueFloat values[] = {V::eWHITEBALANCE_RED, V::eWHITEBALANCE_GREEN, V::eWHITEBALANCE_BLUE};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(colours[i]);
        const SRawModuleSpinBoxDesc& d = boxes.Get(i);
        EXPECT_EQ(d.m_ValueDesc.m_eValue, values[i]);
        EXPECT_EQ(d.m_ValueDesc.m_iGroup, 0);
        // With -1 a value has no size requirement; SmallSeriesHoldBackTheValuesThatNeedMorePixels
        // finds these three active even without a series.
        EXPECT_EQ(d.m_ValueDesc.m_iMinImageSide, -1);
        EXPECT_EQ(d.m_ValueDesc.m_iMin, 0);
        EXPECT_EQ(d.m_ValueDesc.m_iMax, 255);
        EXPECT_EQ(d.m_ValueDesc.GetDefaultRel(), 1.0f);
        EXPECT_EQ(d.m_strStyleSheet,
                  QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }").arg(colours[i]));
        EXPECT_EQ(d.m_strToolTip, "tooltip Raw Adjust Window Weißabgleich Farbe");
    }
    const CRawModuleCheckBoxDescContainer& checks = container.CheckBoxDescs();
    ASSERT_EQ(checks.GetNum(), 2);
    struct Case {
        V::EValueBool value;
        int group, spacing;
        bool state;
        const char *label, *toolTip;
    } cases[] = {
        {V::eDISTORTION_AUTOFIT, 7, 20, true, "Automatisch einpassen", "tooltip Raw Adjust Window DistortionAutofit"},
        {V::ePANORAMA_MODE, 9, 15, false, "360-Grad Panorama-Modus", "tooltip Raw Adjust Window PanoramaMode"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].label);
        const SRawModuleCheckBoxDesc& d = checks.Get(i);
        EXPECT_EQ(d.m_ValueDesc.m_eValue, cases[i].value);
        EXPECT_EQ(d.m_ValueDesc.m_iGroup, cases[i].group);
        EXPECT_EQ(d.m_ValueDesc.m_iMinImageSide, -1);
        EXPECT_EQ(d.m_ValueDesc.m_bDefault, cases[i].state);
        EXPECT_EQ(d.m_iSpacing, cases[i].spacing);
        EXPECT_EQ(d.m_strLabel, cases[i].label);
        EXPECT_EQ(d.m_strToolTip, cases[i].toolTip);
    }

    // Outside the rows every table hands out its default descriptor, never a row.
    for (int i : {-1, 72}) {
        const SRawModuleSliderDesc& d = container.SliderDescs().Get(i);
        EXPECT_EQ(int(d.m_ValueDesc.m_eValue), -1);
        EXPECT_EQ(d.m_ValueDesc.m_iGroup, -1);
        EXPECT_EQ(d.m_ValueDesc.m_iMinImageSide, -1);
        EXPECT_EQ(d.m_ValueDesc.m_iMax, 0);
        EXPECT_TRUE(d.m_strLabel.isEmpty());
    }
    EXPECT_EQ(int(boxes.Get(3).m_ValueDesc.m_eValue), -1);
    // Row 0 has the default state true, so false here also shows that index -1 is not mapped to
    // the first row.
    EXPECT_FALSE(checks.Get(-1).m_ValueDesc.m_bDefault);
    EXPECT_EQ(int(checks.Get(2).m_ValueDesc.m_eValue), -1);

    // A scale whose max is not above its min stores 0 for every position.
    for (int max : {10, 5}) {
        // Max 10 equals min and max 5 lies below it. For position 20 a plain (position - min) /
        // (max - min) would be 10 / 0 in the first case and 10 / -5 = -2 in the second, outside
        // the 0..1 range of stored values.
        const SRawModuleValueFloatDesc d({V::eFX_GRAIN, 8, -1}, 10, max, 10);
        EXPECT_EQ(d.GetDefaultRel(), 0.0f);
        EXPECT_EQ(d.GetRel(20), 0.0f);
    }
}

// The availability lists are static, so they are shared by the containers of the whole process,
// and building a container's tables fills them. Order counts: values are expected in the order of
// their first registration, sliders before spin boxes.
TEST(CRawModuleValueContainer, TablesMakeEveryValueAndGroupAvailableOnce)
{
    Session s;
    const C container(s.session);
    // 72 slider rows and 3 spin box rows edit float values, which makes 75; the 2 bool values come
    // from the check boxes.
    EXPECT_EQ(C::sDBG_GetNumberOfAvailableFloatValues(), 75);
    EXPECT_EQ(C::sDBG_GetNumberOfAvailableBoolValues(), 2);
    EXPECT_EQ(C::sDBG_GetNumberOfAvailableGroups(), 10);
    QVector<V::EValueFloat> floats;
    for (int i = 0; i < 72; ++i) floats.append(container.SliderDescs().Get(i).m_ValueDesc.m_eValue);
    floats << V::eWHITEBALANCE_RED << V::eWHITEBALANCE_GREEN << V::eWHITEBALANCE_BLUE;
    EXPECT_EQ(C::sAvailableFloatValues(), floats);
    // The set drops duplicates, so a size of 75 proves that no two rows edit the same value.
    EXPECT_EQ(std::set<V::EValueFloat>(floats.begin(), floats.end()).size(), 75u);
    EXPECT_EQ(C::sAvailableBoolValues(), (QVector<V::EValueBool>{V::eDISTORTION_AUTOFIT, V::ePANORAMA_MODE}));
    EXPECT_EQ(C::sAvailableGroups(), (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Registering again, by hand or by building the tables again, keeps one entry each.
    C::sSetValueAvailable(V::eFX_FOG);
    C::sSetValueAvailable(V::ePANORAMA_MODE);
    C::sSetGroupAvailable(4);
    // A second container registers the whole tables again; lists that merely appended would now
    // hold at least 150 floats instead of 75.
    const C second(s.session);
    EXPECT_EQ(C::sAvailableFloatValues(), floats);
    EXPECT_EQ(C::sDBG_GetNumberOfAvailableBoolValues(), 2);
    EXPECT_EQ(C::sDBG_GetNumberOfAvailableGroups(), 10);
    EXPECT_FALSE(C::sIsGroupAvailable(10));
    EXPECT_TRUE(C::sIsValueAvailable(V::eWHITEBALANCE_BLUE));

    EXPECT_EQ(C::sGetGroupName(1), "Entrauschen / Schärfen");
    EXPECT_EQ(C::sGetGroupName(9), "Allgemein");
    EXPECT_EQ(C::sGetGroupName(10), "___UNKNOWN___");
    EXPECT_EQ(C::sGetGroupName(-1), "___UNKNOWN___");
}

// Activity depends on the smaller side of the picture, whichever side that is: 640 x 40 is judged
// by 40 and 200 x 1000 by 200. With an unknown size or no series, only the values without a
// minimum side are active.
TEST(CRawModuleValueContainer, SmallSeriesHoldBackTheValuesThatNeedMorePixels)
{
    const std::set<V::EValueFloat> clarity = {V::eDETAIL_CLARITY, V::eDETAIL_CLARITY_SHADOWS,
                                              V::eDETAIL_CLARITY_MIDTONES, V::eDETAIL_CLARITY_LIGHTS};
    const std::set<V::EValueFloat> micro = {V::eDETAIL_MICRODETAIL, V::eDETAIL_MICRODETAIL_SHADOWS,
                                            V::eDETAIL_MICRODETAIL_MIDTONES, V::eDETAIL_MICRODETAIL_LIGHTS};
    const auto join = [](std::initializer_list<std::set<V::EValueFloat>> sets) {
        std::set<V::EValueFloat> all;
        for (const auto& s : sets) all.insert(s.begin(), s.end());
        return all;
    };
    // 4 clarity, 4 microdetail and 4 single values make the 12 that are inactive at a smaller side
    // of 40; the lists for 200 and 400 are subsets of it.
    const std::set<V::EValueFloat> below40 =
        join({clarity, micro, {V::eDENOISE_COLORCLOUDS, V::eFX_FOG, V::eDENOISE_BANDING, V::eDENOISE_SMOOTH}});
    // Six more values are still active at 40 but not at 9, which gives 12 + 6 = 18, the largest
    // set held back in the cases below.
    const std::set<V::EValueFloat> all18 = join({below40,
                                                 {V::eDENOISE_QUALITY, V::eDENOISE_NOISE, V::eDENOISE_SHARPEN,
                                                  V::eCOLOR_ABERRATION, V::eFX_HIGHLIGHTS, V::eFX_GRAIN}});
    struct Case {
        const char* name;
        bool series;
        unsigned width, height;
        std::set<V::EValueFloat> inactive;
        // The expected state of group 4. A group lasts as long as one of its values is active: at
        // 200 this one still has some, at 40 it has none and drops out, leaving 9 groups of 10.
        bool detailGroup;
    } cases[] = {
        {"smaller side 40", true, 640, 40, below40, false},
        {"smaller side 400", true, 400, 3000, join({clarity, {V::eDENOISE_BANDING}}), true},
        {"smaller side 500", true, 500, 500, {}, true},
        {"6000 x 4000", true, 6000, 4000, {}, true},
        {"200 x 1000", true, 200, 1000, join({clarity, {V::eDENOISE_COLORCLOUDS, V::eFX_FOG, V::eDENOISE_BANDING}}),
         true},
        {"smaller side 9", true, 9, 9000, all18, false},
        {"no picture yet", true, IExposure::kUnknownSize, IExposure::kUnknownSize, all18, false},
        {"no series", false, 0, 0, all18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        if (c.series) s.SetSize(c.width, c.height);
        C container(s.session);
        // Building the container registers availability but activates nothing; the active lists
        // belong to the container and stay empty until SetValuesActive() fills them for the size
        // of the series.
        EXPECT_EQ(container.DBG_GetNumberOfActiveFloatValues(), 0);
        container.SetValuesActive();
        std::set<V::EValueFloat> inactive;
        for (int v = 0; v < V::eVALUE_FLOAT_COUNT; ++v)
            if (!container.IsValueActive(V::EValueFloat(v))) inactive.insert(V::EValueFloat(v));
        EXPECT_EQ(inactive, c.inactive);
        // For example, 640 x 40 holds back 12 and leaves 75 - 12 = 63; without a series 75 - 18 =
        // 57 remain.
        EXPECT_EQ(container.DBG_GetNumberOfActiveFloatValues(), 75 - int(c.inactive.size()));
        EXPECT_EQ(container.DBG_GetNumberOfActiveBoolValues(), 2);
        EXPECT_EQ(container.IsGroupActive(4), c.detailGroup);
        EXPECT_EQ(container.DBG_GetNumberOfActiveGroups(), c.detailGroup ? 10 : 9);

        // Recomputing gives the same lists, in table order of first activation.
        const auto floats = container.ActiveFloatValues();
        const auto groups = container.ActiveGroups();
        // A second call has to rebuild the lists, not append to them: appending would double the
        // floats, from 63 to 126 for 640 x 40.
        container.SetValuesActive();
        EXPECT_EQ(container.ActiveFloatValues(), floats);
        EXPECT_EQ(container.ActiveGroups(), groups);
        EXPECT_EQ(floats.first(), V::eWHITEBALANCE_TEMPERATURE);
    }
}

// The texts take the language installed when the tables are built, each in its table's context.
TEST(CRawModuleValueContainer, TextsAreTranslatedWhenTheTablesAreBuilt)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("brelvio_en_GB"), QString(BRELVIO_DATA_DIR) + "/translations/"));
    // The translator must be in place before the container is built, because the descriptor texts
    // are translated at that moment and then kept as plain strings.
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    Session s;
    const C container(s.session);
    // Removed before the first text is read, so the English results below come from strings stored
    // in the container, not from a lookup at reading time.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(container.SliderDescs().Get(0).m_strLabel, "Temperature");
    // The source is "hoch " with a trailing blank, which is a text of its own for the translator;
    // its English version has no blank.
    EXPECT_EQ(container.SliderDescs().Get(1).m_strRight, "high");
    EXPECT_EQ(container.SliderDescs().Get(62).m_strRight, "right");
    EXPECT_EQ(container.SliderDescs().Get(2).m_strUnit, QString(QChar(0x2030)));  // units stay as they are
    EXPECT_EQ(container.SliderDescs().Get(0).m_strStyleSheet.left(17), "stop:0 #a0d0f0, s");
    EXPECT_EQ(container.SliderDescs().Get(71).m_strToolTip, "Graduated filter from the right edge: darker or brighter");
    EXPECT_EQ(container.SpinBoxDescs().Get(2).m_strToolTip,
              "Share of the channel in the white balance reference colour (0 to 255)");
    EXPECT_EQ(container.CheckBoxDescs().Get(1).m_strLabel, "360-degree panorama mode");
    // Group names are looked up when asked for.
    EXPECT_EQ(C::sGetGroupName(1), "Entrauschen / Schärfen");
    // sGetGroupName() translates at each call, so the same group is German without the translator
    // and English once it is back.
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(C::sGetGroupName(1), "Noise reduction / sharpening");
    QCoreApplication::removeTranslator(&english);
}
