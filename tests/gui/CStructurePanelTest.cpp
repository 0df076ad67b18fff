// The structure detection panel offscreen: its type table against the values typed in from the design, the
// state after construction, amounts remembered per type, the to-full and to-zero buttons with the hidden fourth
// class, the show toggle and the preset previews, type 0's hand-over, out-of-range types, and a click on the
// selected type, which must change nothing.
#include "CStructurePanel.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "HDRSlider.h"

namespace {

using P = CStructurePanel;

// Every hand-over and every recalculation request, in order: "hand" and "recalc+" (previews stopped
// around it) or "recalc" (previews left alone).
struct Panel {
    Panel()
    {
        panel.show();  // the panel is built hidden; shown here so visibility can be read
        QObject::connect(&panel, &P::structureDataChanged, [this](const SStructureHandOver& h) {
            handed.push_back(h);
            log << "hand";
        });
        QObject::connect(&panel, &P::recalculationRequested,
                         [this](bool previews) { log << (previews ? "recalc+" : "recalc"); });
    }
    std::array<float, 4> amounts() const
    {
        return {panel.ClassSlider(0)->GetValueF(), panel.ClassSlider(1)->GetValueF(), panel.ClassSlider(2)->GetValueF(),
                panel.ClassSlider(3)->GetValueF()};
    }
    // The user moves class slider i to value and lets it go.
    void drag(int i, float value)
    {
        panel.ClassSlider(i)->SetValueF(value);
        emit panel.ClassSlider(i)->valueUpdated();
    }
    void clear()
    {
        handed.clear();
        log.clear();
    }
    bool shown(QWidget* w) const { return w->isVisibleTo(&panel); }

    P panel{nullptr};
    std::vector<SStructureHandOver> handed;
    QStringList log;
};

}  // namespace

TEST(StructurePanel, TypesCarryTheirClassNamesGradientsAndMarkingColours)
{
    // Name, gradient end (empty: left as it was), marking colour, hidden; type 0 first.
    struct Class {
        const char* name;
        const char* gradient;
        int marking;
        bool hidden;
    };
    struct Type {
        const char* icon;
        const char* toolTip;
        Class c[4];
    };
    const Type expected[11] = {
        {nullptr,
         "tooltip Struktur Typ keiner",
         {{"leer", "", 0xFFFFFF, false},
          {"leer", "", 0xFFFFFF, false},
          {"leer", "", 0xFFFFFF, false},
          {"leer", "", 0xFFFFFF, false}}},
        {"StrukturTyp_01_Wiese",
         "tooltip Struktur Typ Landschaft",
         {{"organisch", "7fdf7f", 0x1FDF1F, false},
          {"blauer Himmel", "7f7fdf", 0x1F1FDF, false},
          {"Wolken/Nebel", "dfdfdf", 0xDFDFDF, false},
          {"andere", "df7fdf", 0xDF1FDF, false}}},
        {"StrukturTyp_02_Altstadt",
         "tooltip Struktur Typ Altstadt",
         {{"Himmel", "7f7fdf", 0x1F1FDF, false},
          {"Holz/Steine", "dfaf7f", 0xDFAF1F, false},
          {"Beton/Wolken", "dfdfdf", 0xDFDFDF, false},
          {"andere", "df7fdf", 0xDF1FDF, false}}},
        {"StrukturTyp_03_Strand",
         "tooltip Struktur Typ Strand",
         {{"Sand", "dfbf7f", 0xDFBF1F, false},
          {"Wasser/Himmel", "7f7fdf", 0x1F1FDF, false},
          {"Wolken/Gischt", "dfdfdf", 0xDFDFDF, false},
          {"andere", "df7fdf", 0xDF1FDF, false}}},
        {"StrukturTyp_04_Blume",
         "tooltip Struktur Typ Blumen",
         {{"Himmel", "7f7fdf", 0x1F1FDF, false},
          {"Blüten", "df7f7f", 0xDF1F1F, false},
          {"organisch", "7fdf7f", 0x1FDF1F, false},
          {"andere", "df7fdf", 0xDF1FDF, false}}},
        {"StrukturTyp_05_Wald",
         "tooltip Struktur Typ Wald",
         {{"grünes Laub", "7fdf7f", 0x1FDF1F, false},
          {"Herbstlaub", "df9f7f", 0xDF5F1F, false},
          {"Himmel/Wolken", "7f7fdf", 0x1F1FDF, false},
          {"andere", "df7fdf", 0xDF1FDF, false}}},
        {"StrukturTyp_06_Wuste",
         "tooltip Struktur Typ Wüste",
         {{"Sand/Steine", "dfaf7f", 0xDF8F1F, false},
          {"organisch", "7fdf7f", 0x1FDF1F, false},
          {"Himmel/Wolken", "7f7fdf", 0x1F1FDF, false},
          {"andere", "df7fdf", 0xDF1FDF, false}}},
        {"StrukturTyp_07_Schneeberg",
         "tooltip Struktur Typ Schneeberge",
         {{"Schnee/Wolken", "dfdfdf", 0xDFDFDF, false},
          {"blauer Himmel", "7f7fdf", 0x1F1FDF, false},
          {"organisch", "7fdf7f", 0x1FDF1F, false},
          {"andere", "df7fdf", 0xDF1FDF, false}}},
        {"StrukturTyp_08_Sharpness",
         "tooltip Struktur Typ Schärfe",
         {{"hohe Schärfe", "df7f7f", 0xDF1F1F, false},
          {"mittlere Schärfe", "7fdf7f", 0x1FDF1F, false},
          {"geringe Schärfe", "7f7fdf", 0x1F1FDF, false},
          {"leer", "dfdfdf", 0x0F0F0F, true}}},
        {"StrukturTyp_09_Luminanz",
         "tooltip Struktur Typ Helligkeit",
         {{"Lichter", "dfdf7f", 0xDFDF7F, false},
          {"Mitteltöne", "bfbfbf", 0xBFBFBF, false},
          {"Schatten", "7f7fdf", 0x1F1F7F, false},
          {"leer", "dfdfdf", 0x0F0F0F, true}}},
        {"StrukturTyp_10_Saturation",
         "tooltip Struktur Typ Farbe",
         {{"kräftige Farbe", "df7f7f", 0xDF1F1F, false},
          {"normale Farbe", "afaf5f", 0xDFDF7F, false},
          {"gringe Farbe", "afafaf", 0xAFAFAF, false},
          {"leer", "dfdfdf", 0x0F0F0F, true}}},
    };
    Panel p;
    // Type 0 comes last, so that its "left as it was" is seen on the grooves type 10 drew.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}) {
        SCOPED_TRACE(t);
        const Type& e = expected[t];
        const P::SType& row = P::Types()[static_cast<size_t>(t)];
        EXPECT_EQ(QString::fromLatin1(row.icon ? row.icon : ""), QString::fromLatin1(e.icon ? e.icon : ""));
        EXPECT_EQ(QString::fromUtf8(row.toolTipKey), QString::fromUtf8(e.toolTip));
        // Shown, the type's button alone is checked, and the sliders and hand-over follow the table.
        std::array<QString, 4> grooveBefore;
        for (int i = 0; i < 4; ++i)
            grooveBefore[static_cast<size_t>(i)] = p.panel.ClassSlider(i)->InnerSlider()->styleSheet();
        p.panel.setStructureType(t);
        EXPECT_EQ(p.panel.getStructureType(), t);
        for (int b = 0; b < 11; ++b) EXPECT_EQ(p.panel.TypeButton(b)->isChecked(), b == t) << b;
        const SStructureHandOver h = p.panel.HandOver();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p.panel.ClassSlider(i)->Name(), QString::fromUtf8(e.c[i].name));
            EXPECT_EQ(h.colours[static_cast<size_t>(i)], e.c[i].marking);
            EXPECT_EQ(p.shown(p.panel.ClassSlider(i)), t > 0 && !e.c[i].hidden);
            const QString groove = p.panel.ClassSlider(i)->InnerSlider()->styleSheet();
            if (*e.c[i].gradient)
                EXPECT_TRUE(groove.contains(QStringLiteral("stop:0 #3f3f3f, stop:1 #") + e.c[i].gradient))
                    << groove.toStdString();
            else
                EXPECT_EQ(groove, grooveBefore[static_cast<size_t>(i)]);
        }
    }
    // Out of range: no type button stays checked and the type reads 0.
    p.panel.setStructureType(5);
    p.panel.setStructureType(11);
    for (int b = 0; b < 11; ++b) EXPECT_FALSE(p.panel.TypeButton(b)->isChecked()) << b;
    EXPECT_EQ(p.panel.getStructureType(), 0);
    EXPECT_TRUE(p.handed.empty());
}

TEST(StructurePanel, StartsWithNoTypeEverythingAtOneAndTheControlsBelowHidden)
{
    Panel p;
    EXPECT_EQ(p.panel.getStructureType(), 0);
    EXPECT_TRUE(p.panel.TypeButton(0)->isChecked());
    EXPECT_EQ(p.panel.TypeButton(0)->text(), "-");
    EXPECT_EQ(p.amounts(), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(p.panel.SmoothSlider()->GetValueF(), 0.25f);
    for (int t = 0; t < 11; ++t) EXPECT_EQ(p.panel.RememberedAmounts(t), (std::array<float, 4>{1, 1, 1, 1})) << t;
    EXPECT_FALSE(p.panel.ShowButton()->isChecked());
    for (QPushButton* b : {p.panel.ShowButton(), p.panel.ToZeroButton(), p.panel.ToFullButton()})
        EXPECT_FALSE(b->isEnabled());
    for (QWidget* w : {p.panel.SeparatorTop(), p.panel.SeparatorBottom(), static_cast<QWidget*>(p.panel.SmoothSlider()),
                       static_cast<QWidget*>(p.panel.ClassSlider(0)), static_cast<QWidget*>(p.panel.ClassSlider(3))})
        EXPECT_FALSE(p.shown(w));
    EXPECT_EQ(p.panel.ClassSlider(0)->InnerSlider()->m_dKeyInterval, 400.0);
    EXPECT_EQ(p.panel.SmoothSlider()->InnerSlider()->m_dKeyInterval, 400.0);
    // Built hidden: no mode of the dock shows it.
    P hidden(nullptr);
    EXPECT_TRUE(hidden.isHidden());
}

TEST(StructurePanel, EveryTypeKeepsTheAmountsItWasLeftWith)
{
    Panel p;
    p.panel.TypeButton(5)->click();  // forest
    EXPECT_EQ(p.log, (QStringList{"hand", "recalc+"}));
    ASSERT_EQ(p.handed.size(), 1u);
    EXPECT_EQ(p.handed[0].type, 5);
    EXPECT_TRUE(p.shown(p.panel.SmoothSlider()));
    EXPECT_TRUE(p.panel.ShowButton()->isEnabled());
    p.clear();
    const std::array<float, 4> forest{0.2f, 0.4f, 0.6f, 0.8f};
    for (int i = 0; i < 4; ++i) p.drag(i, forest[static_cast<size_t>(i)]);
    // Each release hands over and recalculates with the previews stopped around it.
    EXPECT_EQ(p.log.count("hand"), 4);
    EXPECT_EQ(p.log.count("recalc+"), 4);
    EXPECT_EQ(p.handed.back().amounts, forest);
    EXPECT_EQ(p.panel.RememberedAmounts(5), forest);
    p.panel.TypeButton(3)->click();  // beach: its own amounts
    EXPECT_EQ(p.amounts(), (std::array<float, 4>{1, 1, 1, 1}));
    p.panel.TypeButton(5)->click();
    EXPECT_EQ(p.amounts(), forest);
    EXPECT_EQ(p.handed.back().type, 5);
    EXPECT_EQ(p.handed.back().amounts, forest);
    // Set from a project: silently, and the remembered amounts stay.
    p.clear();
    p.panel.setStructureSliderValues(0.25f, 1, 1, 1, 1);
    EXPECT_TRUE(p.log.isEmpty());
    EXPECT_EQ(p.panel.RememberedAmounts(5), forest);
}

TEST(StructurePanel, ToFullAndToZeroCountTheHiddenFourthClass)
{
    Panel p;
    p.panel.TypeButton(9)->click();  // brightness: three visible classes
    EXPECT_FALSE(p.shown(p.panel.ClassSlider(3)));
    p.panel.setStructureSliderValues(0.25f, 1, 1, 1, 0.5f);
    p.clear();
    p.panel.ToFullButton()->click();  // only the hidden amount is below 1
    EXPECT_EQ(p.log, (QStringList{"hand", "recalc+"}));
    EXPECT_EQ(p.amounts(), (std::array<float, 4>{1, 1, 1, 1}));
    p.clear();
    p.panel.ToFullButton()->click();
    EXPECT_TRUE(p.log.isEmpty());

    p.panel.setStructureSliderValues(0.25f, 0, 0, 0, 0);
    p.panel.ToZeroButton()->click();  // all exactly 0: nothing handed over, nothing recalculated
    EXPECT_TRUE(p.log.isEmpty());
    p.panel.setStructureSliderValues(0.25f, 0, 0.01f, 0, 0);
    p.panel.ToZeroButton()->click();
    EXPECT_EQ(p.log, (QStringList{"hand", "recalc+"}));
    EXPECT_EQ(p.amounts(), (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(p.handed.back().amounts, (std::array<float, 4>{0, 0, 0, 0}));
}

TEST(StructurePanel, ShownClassesLeaveThePreviewsAloneAndTypeZeroHandsOverNeutralColours)
{
    Panel p;
    p.panel.TypeButton(1)->click();
    p.clear();
    p.panel.ShowButton()->click();
    EXPECT_EQ(p.log, (QStringList{"hand", "recalc"}));
    EXPECT_TRUE(p.handed.back().show);
    EXPECT_EQ(p.handed.back().type, 1);
    p.clear();
    p.panel.TypeButton(4)->click();
    EXPECT_EQ(p.log, (QStringList{"hand", "recalc"}));
    EXPECT_EQ(p.handed.back().colours, (std::array<int, 4>{0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}));
    p.clear();
    p.panel.TypeButton(0)->click();
    EXPECT_FALSE(p.panel.ShowButton()->isChecked());
    EXPECT_FALSE(p.panel.ShowButton()->isEnabled());
    EXPECT_EQ(p.log, (QStringList{"hand", "recalc+"}));
    EXPECT_FALSE(p.handed.back().show);
    EXPECT_EQ(p.handed.back().type, 0);
    EXPECT_EQ(p.handed.back().colours, (std::array<int, 4>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

TEST(StructurePanel, AClickOnTheSelectedTypeChangesNoAmount)
{
    Panel p;
    p.panel.TypeButton(5)->click();
    p.drag(0, 0.2f);                  // forest remembers 0.2, 1, 1, 1
    p.panel.ToFullButton()->click();  // shown 1, 1, 1, 1; the remembered row is not updated by the button
    EXPECT_EQ(p.amounts(), (std::array<float, 4>{1, 1, 1, 1}));
    p.clear();
    p.panel.TypeButton(5)->click();
    EXPECT_TRUE(p.panel.TypeButton(5)->isChecked());
    EXPECT_EQ(p.amounts(), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(p.panel.RememberedAmounts(5), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(p.panel.RememberedAmounts(0), (std::array<float, 4>{1, 1, 1, 1}));
    ASSERT_EQ(p.handed.size(), 1u);
    EXPECT_EQ(p.handed[0].amounts, (std::array<float, 4>{1, 1, 1, 1}));
}
