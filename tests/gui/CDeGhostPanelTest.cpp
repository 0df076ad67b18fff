// The de-ghosting panel offscreen in both of its hosts: each host's control names (the load-options dialog's are
// its rawdev.ini keys) and its own translations and centres, and the values set without a signal of the controls,
// with the method enabled only while de-ghosting and the local bitmaps are on.
#include "CDeGhostPanel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

#include "CComboBox.h"
#include "HDRSlider.h"
#include "ProgramLanguage.h"

namespace {

using H = CDeGhostPanel::EHost;

struct Face {
    const char* what;
    H host;
    const char* group;
    const char* local;
    const char* method;
    const char* blend;
    const char* strength;
    const char* panorama;  // empty: no name
    bool optimize;
    const char* localText;      // "use local MTB" in English
    const char* localTipStart;  // its tool tip in English
};

const Face kFaces[] = {
    {"operator dock", H::eOperatorDock, "deGhostGroup", "deGhostLocal", "deGhostMethod", "deGhostBlend",
     "deGhostStrength", "", true, "local", "Find ghosts tile by tile"},
    {"load options", H::eLoadOptions, "m_pDeGhostGroupBox", "m_pDeGhostLocalCheckBox", "m_pDeGhostLocalComboBox",
     "m_pDeGhostBlendSlider", "m_pDeGhostSlider", "m_pDeGhostPanoramaCheckBox", false, "local detection",
     "Detect ghosts tile by tile"},
};

}  // namespace

TEST(DeGhostPanel, EachHostKeepsItsNamesTextsAndCentres)
{
    const ProgramLanguage english(QStringLiteral("en_GB"));
    ASSERT_TRUE(english.Loaded());
    for (const Face& f : kFaces) {
        SCOPED_TRACE(f.what);
        CDeGhostPanel panel(f.host, nullptr);
        EXPECT_EQ(panel.objectName(), QString::fromLatin1(f.group));
        EXPECT_EQ(panel.LocalCheckBox()->objectName(), QString::fromLatin1(f.local));
        EXPECT_EQ(panel.MethodComboBox()->objectName(), QString::fromLatin1(f.method));
        EXPECT_EQ(panel.BlendSlider()->objectName(), QString::fromLatin1(f.blend));
        EXPECT_EQ(panel.StrengthSlider()->objectName(), QString::fromLatin1(f.strength));
        EXPECT_EQ(panel.PanoramaCheckBox()->objectName(), QString::fromLatin1(f.panorama));
        EXPECT_EQ(panel.OptimizeButton() != nullptr, f.optimize);
        EXPECT_TRUE(panel.isCheckable());
        EXPECT_EQ(panel.title(), QStringLiteral("Ghost removal"));
        // The two hosts translate the same source texts differently.
        EXPECT_EQ(panel.LocalCheckBox()->text(), QString::fromLatin1(f.localText));
        EXPECT_TRUE(panel.LocalCheckBox()->toolTip().contains(QString::fromLatin1(f.localTipStart)))
            << panel.LocalCheckBox()->toolTip().toStdString();
        EXPECT_EQ(panel.MethodComboBox()->count(), 4);
        EXPECT_EQ(panel.MethodComboBox()->itemText(1), QStringLiteral("Streets/buildings"));
        EXPECT_EQ(panel.MethodComboBox()->currentIndex(), 2);
        // Intensity 100 of 0..200, sharpness 50 of 1..100, as the settings record's defaults.
        EXPECT_FLOAT_EQ(panel.BlendSlider()->GetCenterValueF(), SDeGhostSettings{}.blend);
        EXPECT_FLOAT_EQ(panel.StrengthSlider()->GetCenterValueF(), SDeGhostSettings{}.strength);
        EXPECT_FLOAT_EQ(panel.Values().strength, SDeGhostSettings{}.strength);
        EXPECT_TRUE(panel.PanoramaCheckBox()->isHidden());
    }
}

TEST(DeGhostPanel, ValuesAreSetWithoutSignalsAndTheMethodFollowsBothSwitches)
{
    for (const Face& f : kFaces) {
        SCOPED_TRACE(f.what);
        CDeGhostPanel panel(f.host, nullptr);
        QSignalSpy group(&panel, &QGroupBox::clicked), local(panel.LocalCheckBox(), &QCheckBox::toggled),
            method(panel.MethodComboBox(), &QComboBox::currentIndexChanged),
            blend(panel.BlendSlider(), &HDRSlider::valueUpdated),
            strength(panel.StrengthSlider(), &HDRSlider::valueUpdated),
            panorama(panel.PanoramaCheckBox(), &QCheckBox::toggled);
        SDeGhostSettings g;
        g.on = true;
        g.local = true;
        g.method = 1;
        g.blend = 0.25f;
        g.strength = 33.0f / 99.0f;
        g.panorama = true;
        panel.SetValues(g);
        const SDeGhostSettings back = panel.Values();
        EXPECT_TRUE(back.on);
        EXPECT_TRUE(back.local);
        EXPECT_EQ(back.method, 1);
        EXPECT_FLOAT_EQ(back.blend, 0.25f);
        EXPECT_FLOAT_EQ(back.strength, 33.0f / 99.0f);
        EXPECT_TRUE(back.panorama);
        for (const QSignalSpy* spy : {&group, &local, &method, &blend, &strength, &panorama})
            EXPECT_EQ(spy->count(), 0);
        EXPECT_TRUE(panel.MethodComboBox()->isEnabled());

        // A method outside the four keeps the shown one; either switch off disables the method.
        const struct {
            bool on, local;
        } switches[] = {{true, false}, {false, true}, {false, false}};
        for (const auto& s : switches) {
            g.on = s.on;
            g.local = s.local;
            g.method = 7;
            panel.SetValues(g);
            EXPECT_EQ(panel.Values().method, 1);
            EXPECT_FALSE(panel.MethodComboBox()->isEnabled()) << s.on << s.local;
        }
    }
}
