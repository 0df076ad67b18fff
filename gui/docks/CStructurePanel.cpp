/*
 * Lets the user pick one structure type and weight its classes, and reports each change as one
 * complete state. The table from Types() drives the display: setStructureType copies names,
 * gradients, visibility and marking colours from the chosen row into four shared sliders. Since
 * the sliders are shared, the amounts are swapped with a per-type memory when another type is
 * clicked. The slots first bring buttons, sliders and memory up to date, then emit
 * structureDataChanged with HandOver(), and recalculationRequested last, so a listener has the new
 * state before it is asked to recalculate.
 */
#include "CStructurePanel.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "CStyleSheetCodes.h"
#include "HDRSlider.h"
#include "PostProcessingPanelTexts.h"

namespace {

constexpr int kNone = 0xFFFFFF;  // marking colour of the classes of type 0
// These strings are only marked for translation and stay untranslated in the table;
// setStructureType passes them to PanelText when it shows them.
const char* const kEmpty = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer");
const char* const kOther = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere");
const char* const kSky = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel");
const char* const kOrganic = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch");
const char* const kSkyClouds = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken");
const char* const kBlueSky = QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel");

// Builds the colour stops of a slider groove from dark grey to the class colour: "7fdf7f" gives
// "stop:0 #3f3f3f, stop:1 #7fdf7f".
QString gradient(const char* end) { return QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(end); }

QWidget* separator(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setFixedHeight(2);
    w->setStyleSheet(GUI::CStyleSheetCodes::Replace(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
    // Hidden until setStructureType shows it for a type above 0.
    w->hide();
    return w;
}

QPushButton* button(QWidget* parent, const char* icon, const char* toolTipKey, int width, int height)
{
    auto* b = new QPushButton(parent);
    if (icon) b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setFixedSize(width, height);
    b->setToolTip(PanelToolTip(toolTipKey));
    return b;
}

}  // namespace

// The row number is the type number, and the same number indexes the type buttons and the
// remembered amounts, so inserting or moving a row changes the meaning of stored type numbers. The
// table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::array<CStructurePanel::SType, CStructurePanel::kTypes>& CStructurePanel::Types()
{
    // Each class carries two separate colours: the text is the end of the slider's gradient, the
    // number is the marking colour handed over. For "organisch" these are 7fdf7f and 0x1FDF1F, so
    // changing one does not change the other. Types 8 to 10 have three visible classes; their
    // fourth is hidden but still has a slider and an amount.
    static const std::array<SType, kTypes> kTable = {{
        {nullptr,
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"),
         {{{kEmpty, nullptr, kNone, false},
           {kEmpty, nullptr, kNone, false},
           {kEmpty, nullptr, kNone, false},
           {kEmpty, nullptr, kNone, false}}}},
        {"StrukturTyp_01_Wiese",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
         {{{kOrganic, "7fdf7f", 0x1FDF1F, false},
           {kBlueSky, "7f7fdf", 0x1F1FDF, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), "dfdfdf", 0xDFDFDF, false},
           {kOther, "df7fdf", 0xDF1FDF, false}}}},
        {"StrukturTyp_02_Altstadt",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
         {{{kSky, "7f7fdf", 0x1F1FDF, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), "dfaf7f", 0xDFAF1F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "dfdfdf", 0xDFDFDF, false},
           {kOther, "df7fdf", 0xDF1FDF, false}}}},
        {"StrukturTyp_03_Strand",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
         {{{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), "dfbf7f", 0xDFBF1F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), "7f7fdf", 0x1F1FDF, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "dfdfdf", 0xDFDFDF, false},
           {kOther, "df7fdf", 0xDF1FDF, false}}}},
        {"StrukturTyp_04_Blume",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
         {{{kSky, "7f7fdf", 0x1F1FDF, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "df7f7f", 0xDF1F1F, false},
           {kOrganic, "7fdf7f", 0x1FDF1F, false},
           {kOther, "df7fdf", 0xDF1FDF, false}}}},
        {"StrukturTyp_05_Wald",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
         {{{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), "7fdf7f", 0x1FDF1F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), "df9f7f", 0xDF5F1F, false},
           {kSkyClouds, "7f7fdf", 0x1F1FDF, false},
           {kOther, "df7fdf", 0xDF1FDF, false}}}},
        {"StrukturTyp_06_Wuste",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
         {{{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "dfaf7f", 0xDF8F1F, false},
           {kOrganic, "7fdf7f", 0x1FDF1F, false},
           {kSkyClouds, "7f7fdf", 0x1F1FDF, false},
           {kOther, "df7fdf", 0xDF1FDF, false}}}},
        {"StrukturTyp_07_Schneeberg",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
         {{{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "dfdfdf", 0xDFDFDF, false},
           {kBlueSky, "7f7fdf", 0x1F1FDF, false},
           {kOrganic, "7fdf7f", 0x1FDF1F, false},
           {kOther, "df7fdf", 0xDF1FDF, false}}}},
        {"StrukturTyp_08_Sharpness",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
         {{{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), "df7f7f", 0xDF1F1F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), "7fdf7f", 0x1FDF1F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "7f7fdf", 0x1F1FDF, false},
           {kEmpty, "dfdfdf", 0x0F0F0F, true}}}},
        {"StrukturTyp_09_Luminanz",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
         {{{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), "dfdf7f", 0xDFDF7F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), "bfbfbf", 0xBFBFBF, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "7f7fdf", 0x1F1F7F, false},
           {kEmpty, "dfdfdf", 0x0F0F0F, true}}}},
        {"StrukturTyp_10_Saturation",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
         {{{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), "df7f7f", 0xDF1F1F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), "afaf5f", 0xDFDF7F, false},
           {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "afafaf", 0xAFAFAF, false},
           {kEmpty, "dfdfdf", 0x0F0F0F, true}}}},
    }};
    return kTable;
}

CStructurePanel::CStructurePanel(QWidget* parent) : QGroupBox(PanelText("Struktur-Assistent"), parent)
{
    // Each type starts with full amounts. The class sliders are set to the same 1.0 below, so
    // memory and display agree before the first click.
    for (auto& row : m_afStructureTypeValues) row.fill(1.0f);
    setMaximumWidth(285);
    setToolTip(PanelToolTip("tooltip Struktur-Assistent"));
    auto* layout = new QVBoxLayout(this);
    auto* first = new QHBoxLayout;
    first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    first->setSpacing(21);
    layout->addLayout(first);
    auto* second = new QHBoxLayout;
    second->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    second->setSpacing(21);
    layout->addLayout(second);
    for (int type = 0; type < kTypes; ++type) {
        const SType& t = Types()[static_cast<size_t>(type)];
        QPushButton* b =
            type == 0 ? button(this, nullptr, t.toolTipKey, 20, 22) : button(this, t.icon, t.toolTipKey, 32, 22);
        if (type == 0) b->setText(QStringLiteral("-"));
        // The type buttons are checkable but not exclusive in Qt's sense. A click can therefore
        // leave two of them checked for a moment, which structureTypButtonClicked uses to find the
        // type being left; setStructureType then restores the single choice.
        b->setCheckable(true);
        b->setChecked(type == 0);
        connect(b, &QPushButton::clicked, this, &CStructurePanel::structureTypButtonClicked);
        m_apStructureTypeButtons[static_cast<size_t>(type)] = b;
    }
    m_pStructureShowButton =
        button(this, "StructureShowDetection",
               QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur anzeigen"), 20, 22);
    m_pStructureShowButton->setCheckable(true);
    // Type 0 is selected at the start, and the show, zero and full buttons have no class to act on
    // then. setStructureType enables them for types 1 to 10.
    m_pStructureShowButton->setEnabled(false);
    // The show toggle shares the slot of the type buttons, which tells them apart by the sender.
    connect(m_pStructureShowButton, &QPushButton::clicked, this, &CStructurePanel::structureTypButtonClicked);
    m_pStructureToZeroButton =
        button(this, "StrukturSetValue", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Zero"),
               20, 18);
    m_pStructureToFullButton =
        button(this, "StrukturSetValue", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Full"),
               20, 18);
    for (QPushButton* b : {m_pStructureToZeroButton, m_pStructureToFullButton}) b->setEnabled(false);
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this, &CStructurePanel::structureTypToZeroButtonClicked);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this, &CStructurePanel::structureTypToFullButtonClicked);
    // The first row holds types 0 to 5 and the show toggle; the second holds types 6 to 10 between
    // the zero button on the left and the full button on the right.
    for (int type = 0; type <= 5; ++type) first->addWidget(TypeButton(type));
    first->addWidget(m_pStructureShowButton);
    second->addWidget(m_pStructureToZeroButton);
    for (int type = 6; type <= 10; ++type) second->addWidget(TypeButton(type));
    second->addWidget(m_pStructureToFullButton);

    m_pStructureSeparatorTop = separator(this);
    layout->addWidget(m_pStructureSeparatorTop);
    const QString percent = QStringLiteral("%");
    // The loop variable is a reference to the pointer, so the new slider lands in the member array
    // and ClassSlider() can find it.
    for (HDRSlider*& s : m_apStructureSliders) {
        s = new HDRSlider(this, QStringLiteral(" "), QStringLiteral("0%"), QStringLiteral("100%"), percent, 0, 100, 10,
                          1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
        s->setToolTip(PanelToolTip("tooltip Struktur Slider"));
        // The value is set before the signal is connected, so building the panel cannot reach
        // structureSliderChanged.
        s->SetValueF(1.0f);
        s->hide();
        s->InnerSlider()->m_dKeyInterval = 400.0;
        layout->addWidget(s);
        connect(s, &HDRSlider::valueUpdated, this, &CStructurePanel::structureSliderChanged);
    }
    m_pStructureSeparatorBottom = separator(this);
    layout->addWidget(m_pStructureSeparatorBottom);
    // The groove alternates dark and light stops at growing distances, from 0.05 of its length at
    // the left to 0.18 at the right, so the pattern gets coarser toward stronger smoothing.
    m_pStructureSmoothSlider = new HDRSlider(
        this, PanelText("Glättung"), QStringLiteral("0%"), QStringLiteral("100%"), percent, 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                       "stop:1 #3f3f3f"),
        false);
    m_pStructureSmoothSlider->setToolTip(PanelToolTip("tooltip Struktur Glättung Slider"));
    m_pStructureSmoothSlider->SetValueF(0.25f);
    // The centre equals the starting value, so a reset to the centre brings back 0.25.
    m_pStructureSmoothSlider->SetCenterValueF(0.25f);
    m_pStructureSmoothSlider->hide();
    m_pStructureSmoothSlider->InnerSlider()->m_dKeyInterval = 400.0;
    layout->addWidget(m_pStructureSmoothSlider);
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this, &CStructurePanel::structureSliderChanged);
    hide();
}

// Scans from the top down, so with two buttons checked the higher type wins. Inside a click this
// may be the old or the new type: going from 7 to 3 it still gives 7, going from 3 to 7 it gives 7
// as well. Type 0 is also the answer when no button is checked.
int CStructurePanel::getStructureType() const
{
    for (int type = kTypes - 1; type > 0; --type)
        if (TypeButton(type)->isChecked()) return type;
    return 0;
}

// Changes the display only. A caller that also wants the type's remembered amounts has to set the
// class sliders itself, as structureTypButtonClicked does just before calling this.
void CStructurePanel::setStructureType(int type)
{
    for (QPushButton* b : m_apStructureTypeButtons) b->setChecked(false);
    // For a number outside 0 to 10 the method ends here, with the buttons unchecked but sliders,
    // names and marking colours as they were.
    if (type < 0 || type >= kTypes) return;
    TypeButton(type)->setChecked(true);
    const bool chosen = type > 0;
    // The show toggle gets disabled for type 0. Without unchecking it first it would stay on with
    // no way for the user to turn it off, and HandOver would keep reporting show as true.
    if (!chosen) m_pStructureShowButton->setChecked(false);
    for (QPushButton* b : {m_pStructureShowButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        b->setEnabled(chosen);
    for (QWidget* w :
         {m_pStructureSeparatorTop, m_pStructureSeparatorBottom, static_cast<QWidget*>(m_pStructureSmoothSlider)})
        w->setVisible(chosen);
    const SType& t = Types()[static_cast<size_t>(type)];
    for (int i = 0; i < kClasses; ++i) {
        const SClass& c = t.classes[static_cast<size_t>(i)];
        HDRSlider* s = ClassSlider(i);
        // Two conditions decide: type 0 hides the four sliders, and a hidden class keeps its
        // slider hidden in any type. For type 9 sliders 0 to 2 appear and slider 3 does not.
        s->setVisible(chosen && !c.hidden);
        s->SetName(PanelText(c.name));
        // The classes of type 0 have no gradient, so the sliders keep the last one while they are
        // hidden.
        if (c.gradientEnd) s->SetStyleSheet(gradient(c.gradientEnd));
        // HandOver reads the colours from this member, so they follow the type shown last.
        m_aiStructureColors[static_cast<size_t>(i)] = c.marking;
    }
}

void CStructurePanel::setStructureSliderValues(float smoothing, float c1, float c2, float c3, float c4)
{
    m_pStructureSmoothSlider->SetValueF(smoothing);
    setClassValues({c1, c2, c3, c4});
}

// Collects the state from the widgets at the time of the call, so it has to run after buttons and
// sliders have been updated. The amounts include the fourth one even where its slider is hidden.
SStructureHandOver CStructurePanel::HandOver() const
{
    SStructureHandOver h;
    h.type = getStructureType();
    h.smoothing = m_pStructureSmoothSlider->GetValueF();
    h.amounts = classValues();
    h.show = m_pStructureShowButton->isChecked();
    h.colours = m_aiStructureColors;
    return h;
}

std::array<float, CStructurePanel::kClasses> CStructurePanel::classValues() const
{
    std::array<float, kClasses> v{};
    for (int i = 0; i < kClasses; ++i) v[static_cast<size_t>(i)] = ClassSlider(i)->GetValueF();
    return v;
}

void CStructurePanel::setClassValues(const std::array<float, kClasses>& values)
{
    for (int i = 0; i < kClasses; ++i) ClassSlider(i)->SetValueF(values[static_cast<size_t>(i)]);
}

// Serves the type buttons and the show toggle. Qt has already flipped the clicked button when this
// runs. With type 2 selected and 5 clicked, both are checked: index becomes 5 and previous 2, the
// shown amounts go to row 2 and row 5 is loaded into the sliders.
void CStructurePanel::structureTypButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    const int current = getStructureType();
    int type = current;
    // The show toggle changes neither type nor amounts, so it goes straight to the two signals.
    if (clicked != m_pStructureShowButton) {
        int index = -1, previous = -1;
        for (int t = 0; t < kTypes; ++t) {
            if (TypeButton(t) == clicked)
                index = t;
            else if (TypeButton(t)->isChecked())
                previous = t;
        }
        // Reached when the sender is no type button, for instance on a direct call without a
        // sender; nothing is stored or emitted then.
        if (index < 0) return;
        // A click on the selected type unchecks it and leaves none checked: the shown amounts belong to that
        // type, so they are kept in its own row and the click changes nothing.
        if (previous < 0) previous = clicked->isChecked() ? current : index;
        // Must come before the sliders are loaded: the next step overwrites them, and the amounts
        // of the type being left would be lost.
        m_afStructureTypeValues[static_cast<size_t>(previous)] = classValues();
        type = index;
        setClassValues(m_afStructureTypeValues[static_cast<size_t>(type)]);
        // Unchecks the old button and checks the new one, which also checks a button again that
        // the click had just unchecked.
        setStructureType(type);
    }
    // Emitted after type and amounts are in place, because HandOver reads them from the widgets.
    emit structureDataChanged(HandOver());
    // While the classes are shown in their colours the preset previews are neither stopped nor rebuilt.
    emit recalculationRequested(!m_pStructureShowButton->isChecked());
}

void CStructurePanel::structureSliderChanged()
{
    // Keeps the memory current while the user drags. A move of the smoothing slider lands here too
    // and just stores the same four amounts again; the smoothing is shared by the types and not
    // remembered per type.
    m_afStructureTypeValues[static_cast<size_t>(getStructureType())] = classValues();
    emit structureDataChanged(HandOver());
    emit recalculationRequested(true);
}

// Leaves the type's remembered row alone. The amounts still get there, because the row is written
// from the sliders as soon as a slider moves or a type button is clicked.
void CStructurePanel::setAllClassValues(float value)
{
    setClassValues({value, value, value, value});
    emit structureDataChanged(HandOver());
    emit recalculationRequested(true);
}

void CStructurePanel::structureTypToFullButtonClicked()
{
    // The hidden fourth amount of types 8..10 counts too.
    const std::array<float, kClasses> v = classValues();
    // With the amounts already full nothing is emitted, which saves a recalculation without
    // effect. For type 8 with 1, 1, 1 and a hidden 0.5 the test fails and the button still acts.
    if (std::all_of(v.begin(), v.end(), [](float x) { return x >= 1.0f; })) return;
    setAllClassValues(1.0f);
}

void CStructurePanel::structureTypToZeroButtonClicked()
{
    const std::array<float, kClasses> v = classValues();
    // One amount above zero is enough to go on, the hidden fourth included.
    if (std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; })) return;
    setAllClassValues(0.0f);
}
