// The RAW adjust value record: where each value lies in the 77 words, the names that key stored
// profiles, clamping, comparison and copying, and what an id outside the enumerations does.
// Names, words, groups and stored defaults are compared with RawModuleValues.json, typed in from
// the written value tables by scripts/make_raw_slider_table.py.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CRawModuleValueContainer.h"
#include "SRawModuleData.h"
#include "TestSupport.h"

namespace {

using V = SRawModuleData;

// EXPECT and not ASSERT, since ASSERT needs a function returning void. A missing fixture therefore
// comes back as an empty object, and the size checks in the caller stop the test.
QJsonObject valueTables()
{
    QFile f(QString::fromStdString(BRELVIO_TEST_DATA + "/RawModuleValues.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "fixture missing";
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The word a pointer designates, counted from the start of the record's values.
template <class P>
long wordOf(const V& d, const P* p)
{
    // Byte distance divided by 4, the size of one word: a value 8 bytes into m_Values is word 2.
    // The pointer has to come from the same record d, otherwise the difference has no meaning.
    return static_cast<long>(reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(&d.m_Values)) / 4;
}

}  // namespace

TEST(SRawModuleData, EveryValueHasItsWordNameGroupAndDefault)
{
    TestSupport::TempDir dir;
    CDocumentSession session(QString::fromStdString(dir.path().string()));
    const CRawModuleValueContainer container(session);
    const V defaults = container.DefaultData();
    const QJsonObject tables = valueTables();
    ASSERT_EQ(tables["floats"].toArray().size(), 75);
    ASSERT_EQ(tables["bools"].toArray().size(), 2);

    // The group of the descriptor row that edits a value, -1 when no row does.
    const auto groupIn = [](const auto& table, auto value) {
        for (int i = 0; i < table.GetNum(); ++i)
            if (table.Get(i).m_ValueDesc.m_eValue == value) return table.Get(i).m_ValueDesc.m_iGroup;
        return -1;
    };
    // A float value may sit in either of two tables. The table without it returns -1, so max()
    // picks the real group: a white balance channel gives max(-1, 0) = 0.
    const auto groupOf = [&](auto value) {
        if constexpr (std::is_same_v<decltype(value), V::EValueBool>)
            return groupIn(container.CheckBoxDescs(), value);
        else
            return std::max(groupIn(container.SliderDescs(), value), groupIn(container.SpinBoxDescs(), value));
    };
    const auto check = [&](auto id, const QJsonObject& o) {
        SCOPED_TRACE(o["name"].toString().toStdString());
        EXPECT_EQ(V::GetValueName(id), o["name"].toString());
        EXPECT_EQ(wordOf(defaults, defaults.GetValuePtr(id)), o["field"].toInt());
        EXPECT_EQ(groupOf(id), o["group"].toInt());
        // The bool is compared exactly; the float gets a tolerance because the fixture holds
        // decimals. Rounding can move a float just below 1 by about 3e-8, which 5e-8 admits.
        if constexpr (std::is_same_v<decltype(id), V::EValueBool>)
            EXPECT_EQ(defaults.GetValue(id), o["default"].toBool());
        else
            EXPECT_NEAR(defaults.GetValue(id), o["storedDefault"].toDouble(), 5e-8);
    };
    for (const QJsonValue& row : tables["floats"].toArray())
        check(V::EValueFloat(row.toObject()["id"].toInt()), row.toObject());
    for (const QJsonValue& row : tables["bools"].toArray())
        check(V::EValueBool(row.toObject()["id"].toInt()), row.toObject());
    // The defaults record carries a cleared header.
    EXPECT_EQ(defaults.m_strName, "___EMPTY___");
    EXPECT_EQ(defaults.m_iVersionMajor, 1);
}

TEST(SRawModuleData, IdsOutsideTheEnumerationsChangeNothing)
{
    // The record starts with non-zero contents, the last float among them, so that an id past the
    // end which overwrote or cleared neighbouring words would show up in the final comparison.
    V d;
    d.SetValue(V::eFX_ND_RIGHT, 0.75f);
    d.SetValue(V::eDISTORTION_AUTOFIT, true);
    const V before = d;
    for (int id : {75, -1, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(d.GetValuePtr(V::EValueFloat(id)), nullptr);
        EXPECT_EQ(d.GetValue(V::EValueFloat(id)), 0.0f);
        EXPECT_EQ(V::GetValueName(V::EValueFloat(id)), "___UNKNOWN___");
        d.SetValue(V::EValueFloat(id), 0.3f);
    }
    for (int id : {2, -1}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(d.GetValuePtr(V::EValueBool(id)), nullptr);
        EXPECT_FALSE(d.GetValue(V::EValueBool(id)));
        EXPECT_EQ(V::GetValueName(V::EValueBool(id)), "___UNKNOWN___");
        d.SetValue(V::EValueBool(id), true);
    }
    // Compares the bytes of all words, which is stricter than AreSettingsEqual(): that one accepts
    // small differences.
    EXPECT_EQ(std::memcmp(&d.m_Values, &before.m_Values, sizeof(MP_RAWADJUST_DATA)), 0);
}

TEST(SRawModuleData, ValuesAreClampedOnWritingAndOnReading)
{
    V d;
    // NaN is the odd case: it compares false with both limits, so a plain range check would let it
    // pass; here it has to be stored as 0.
    struct Case {
        float set, stored;
    } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}, {std::nanf(""), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        d.SetValue(V::eEXPOSE_CONTRAST, c.set);
        // Reads the raw word through the pointer, because GetValue() clamps once more and would
        // hide a stored 1.5.
        EXPECT_EQ(*d.GetValuePtr(V::eEXPOSE_CONTRAST), c.stored);
    }
    // Raw words copied in from elsewhere still read within 0..1; any non-zero switch word is on.
    d.m_Values.afEffect[0] = 3.0f;
    // The fog value lies in afEffect[0], while eCOLOR_DYNAMIC is found in afValue under its own
    // id.
    d.m_Values.afValue[V::eCOLOR_DYNAMIC] = -4.0f;
    d.m_Values.iPanoramaMode = 7;
    EXPECT_EQ(d.GetValue(V::eFX_FOG), 1.0f);
    EXPECT_EQ(d.GetValue(V::eCOLOR_DYNAMIC), 0.0f);
    EXPECT_TRUE(d.GetValue(V::ePANORAMA_MODE));
    // Reading accepts 7 as on, but writing normalises: true replaces the 7 by 1.
    d.SetValue(V::ePANORAMA_MODE, true);
    EXPECT_EQ(d.m_Values.iPanoramaMode, 1);
}

TEST(SRawModuleData, ClearingComparingAndCopyingLeaveTheHeaderAlone)
{
    V a;
    EXPECT_EQ(a.m_iVersionMajor, 1);
    EXPECT_EQ(a.m_iVersionMinor, 0);
    EXPECT_EQ(a.m_strName, "___EMPTY___");
    EXPECT_EQ(a.m_strHash, "___EMPTY___");
    // A new record holds 0 for each float; the descriptors' defaults come only with the
    // container's DefaultData().
    for (int v = 0; v < V::eVALUE_FLOAT_COUNT; ++v) EXPECT_EQ(a.GetValue(V::EValueFloat(v)), 0.0f) << v;
    EXPECT_FALSE(a.GetValue(V::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(a.GetValue(V::ePANORAMA_MODE));

    a.SetValue(V::eFX_GRAIN, 0.4f);
    struct Case {
        const char* name;
        V::EValueFloat value;
        float delta;
        bool equal;
    } cases[] = {{"1e-6 apart", V::eFX_GRAIN, 1e-6f, true},
                 {"1e-5 apart", V::eFX_GRAIN, 1e-5f, false},
                 {"first float", V::eWHITEBALANCE_TEMPERATURE, 1e-5f, false},
                 {"last float", V::eFX_ND_RIGHT, 1e-5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        V b = a;
        b.SetValue(c.value, a.GetValue(c.value) + c.delta);
        // Asked both ways, since the result must not depend on which record does the comparing.
        // The accepted difference lies between 1e-6 and 1e-5.
        EXPECT_EQ(a.AreSettingsEqual(b), c.equal);
        EXPECT_EQ(b.AreSettingsEqual(a), c.equal);
    }
    V b = a;
    b.SetValue(V::ePANORAMA_MODE, true);
    EXPECT_FALSE(a.AreSettingsEqual(b));

    // Name, hash and versions are never compared, and CopySettings keeps them.
    V named = a;
    named.m_strName = "Canon EOS 5D - ISO 100";
    named.m_strHash = "0123";
    named.m_iVersionMajor = 3;
    named.m_iVersionMinor = 7;
    EXPECT_TRUE(a.AreSettingsEqual(named));
    V source;
    // At this point named still has grain at 0.4 from a, while source has 0 there, so the copy
    // must overwrite with zeros too, not just carry over what is set.
    source.SetValue(V::eFX_SEPIA, 0.9f);
    source.SetValue(V::eDISTORTION_AUTOFIT, true);
    named.CopySettings(source);
    EXPECT_TRUE(named.AreSettingsEqual(source));
    EXPECT_EQ(std::memcmp(&named.m_Values, &source.m_Values, sizeof(MP_RAWADJUST_DATA)), 0);
    EXPECT_EQ(named.m_strName, "Canon EOS 5D - ISO 100");
    EXPECT_EQ(named.m_strHash, "0123");
    EXPECT_EQ(named.m_iVersionMajor, 3);
    EXPECT_EQ(named.m_iVersionMinor, 7);
}
