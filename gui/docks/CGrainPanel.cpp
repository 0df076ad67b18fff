/*
 * Holds two independent grain generators, analog and fractal, each with an on switch, sliders and
 * a random value, and hands their settings out as one snapshot through State(). Most slots end in
 * changed(), which first refreshes which controls are shown and enabled and then requests a
 * recalculation. The reset and choice slots do these steps themselves, because they recalculate
 * only under a condition. The reset functions merely set values, so GrainAreaUpdate has to follow
 * them. The fractal controls are built and kept up to date but stay hidden.
 */
#include "CGrainPanel.h"

#include <cmath>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CEngineState.h"
#include "HDRSlider.h"
#include "PostProcessingPanelTexts.h"

namespace {

// Twenty flat grey bands, the groove of both ISO sliders.
const char* const kIsoGroove =
    "stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b, stop:0.099 #7b7b7b, stop:0.101 #848484, stop:0.149 "
    "#848484, stop:0.151 #777777, stop:0.199 #777777, stop:0.201 #888888, stop:0.249 #888888, stop:0.251 #737373, "
    "stop:0.299 #737373, stop:0.301 #8c8c8c, stop:0.349 #8c8c8c, stop:0.351 #6f6f6f, stop:0.399 #6f6f6f, stop:0.401 "
    "#909090, stop:0.449 #909090, stop:0.451 #6b6b6b, stop:0.499 #6b6b6b, stop:0.501 #949494, stop:0.549 #949494, "
    "stop:0.551 #676767, stop:0.599 #676767, stop:0.601 #989898, stop:0.649 #989898, stop:0.651 #636363, stop:0.699 "
    "#636363, stop:0.701 #9c9c9c, stop:0.749 #9c9c9c, stop:0.751 #5f5f5f, stop:0.799 #5f5f5f, stop:0.801 #a0a0a0, "
    "stop:0.849 #a0a0a0, stop:0.851 #5b5b5b, stop:0.899 #5b5b5b, stop:0.901 #a4a4a4, stop:0.949 #a4a4a4, stop:0.951 "
    "#575757, stop:0.999 #575757";

constexpr float kUnchanged = 0.001f;  // a slider within this fraction of its centre counts as unchanged

QPushButton* button(const char* icon, const char* toolTipKey, QWidget* parent)
{
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(), parent);
    b->setToolTip(PanelToolTip(toolTipKey));
    return b;
}

// The centre is a fraction of maximum and serves as the default: on the ISO sliders 0.015625 of
// 6400 is ISO 100 and 0.03125 is ISO 200. The slider starts on its centre, so moved() is false for
// it until its value changes.
HDRSlider* slider(QWidget* parent, const char* name, const char* unit, int maximum, const QString& groove,
                  const char* toolTipKey, float centre)
{
    auto* s = new HDRSlider(parent, PanelText(name), QStringLiteral("-"), QStringLiteral("+"), QString::fromUtf8(unit),
                            0, maximum, 10, 1, false, groove, false);
    s->setToolTip(PanelToolTip(toolTipKey));
    s->SetCenterValueF(centre);
    s->SetToCenterValue();
    s->InnerSlider()->m_dKeyInterval = 400.0;
    return s;
}

// The tolerance is a fraction as well, so it weighs differently per slider. At a maximum of 6400
// it covers 6.4 units: with a centre of 100, ISO 106 still counts as unchanged and 107 as moved.
// At a maximum of 100, a single percent already counts.
bool moved(const HDRSlider* s) { return std::fabs(s->GetValueF() - s->GetCenterValueF()) > kUnchanged; }

}  // namespace

CGrainPanel::CGrainPanel(QWidget* parent)
    : CPanelSection(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Filmkorn"), "tooltip Natural Grain Engine", false,
                    parent)
{
    // The section arrives with a layout of its own, and a widget accepts no second one, so it must
    // go before the column is installed.
    delete layout();
    auto* column = new QVBoxLayout(this);

    auto* analogRow = new QHBoxLayout;
    column->addLayout(analogRow);
    m_pGrainAnalogResetButton = button(
        "FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Reset"), this);
    m_pGrainAnalogResetButton->setFixedSize(18, 18);
    // Only a start value; GrainAreaUpdate decides from then on.
    m_pGrainAnalogResetButton->setEnabled(false);
    m_pGrainAnalogButton =
        button("InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain"), this);
    m_pGrainAnalogButton->setText(QStringLiteral("  ") + PanelText("Natürliches Filmkorn"));
    m_pGrainAnalogButton->setFixedHeight(24);
    m_pGrainAnalogButton->setCheckable(true);
    m_pGrainAnalogRandomButton =
        button("GrainRandom", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Random"), this);
    m_pGrainAnalogRandomButton->setFixedSize(24, 24);
    for (QPushButton* b : {m_pGrainAnalogResetButton, m_pGrainAnalogButton, m_pGrainAnalogRandomButton})
        analogRow->addWidget(b);
    connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this, &CGrainPanel::GrainAnalogResetButtonClicked);
    connect(m_pGrainAnalogButton, &QPushButton::clicked, this, &CGrainPanel::GrainAnalogButtonClicked);
    connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this, &CGrainPanel::GrainAnalogRandomButtonClicked);

    m_pGrainAnalogFormLabel = new QLabel(PanelText("Form"), this);
    column->addWidget(m_pGrainAnalogFormLabel);
    auto* formRow = new QHBoxLayout;
    column->addLayout(formRow);
    for (int i = 0; i < 6; ++i) {
        // The icon names run from GrainForm1 to GrainForm6, one above the array index. The
        // temporary byte array behind constData() lives until the end of this statement, long
        // enough for button() to copy the name into a QString.
        QPushButton* b =
            button(QStringLiteral("GrainForm%1").arg(i + 1).toLatin1().constData(),
                   QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Formbutton"), this);
        b->setFlat(true);
        b->setCheckable(true);
        b->setFixedHeight(i == 0 ? 25 : 24);
        formRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, &CGrainPanel::GrainAnalogFormButtonClicked);
        // The position is the meaning: State() reports form i from slot i, and slot 0 is the
        // default that GrainAnalogReset checks.
        m_apGrainAnalogFormButtons[static_cast<size_t>(i)] = b;
    }
    m_pGrainAnalogISOSlider =
        slider(this, "ISO", " ", 6400, QString::fromLatin1(kIsoGroove),
               QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip AnalogGrain Iso Slider"), 0.015625f);
    m_pGrainAnalogSizeSlider = slider(
        this, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Größe"), "%", 100,
        QStringLiteral("stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, stop:0.26 #575757, "
                       "stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, "
                       "stop:1 #5b5b5b"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip AnalogGrain Size Slider"), 0.1f);
    column->addWidget(m_pGrainAnalogISOSlider);
    column->addWidget(m_pGrainAnalogSizeSlider);
    connect(m_pGrainAnalogISOSlider, &HDRSlider::valueUpdated, this, &CGrainPanel::GrainAnalogISOSliderChanged);
    connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this, &CGrainPanel::GrainAnalogSizeSliderChanged);

    m_pGrainAnalogMaskLabel = new QLabel(PanelText("Wirkungsbereich"), this);
    column->addWidget(m_pGrainAnalogMaskLabel);
    auto* maskRow = new QHBoxLayout;
    column->addLayout(maskRow);
    // The order is fixed by State() and GrainAnalogReset: 0 the full range and default, 1
    // highlights, 2 shadows, 3 highlights and shadows.
    const char* const maskTips[4] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton vollständig"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton schatten"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter+schatten")};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(QStringLiteral("GrainMask%1").arg(i + 1).toLatin1().constData(), maskTips[i], this);
        b->setFlat(true);
        b->setCheckable(true);
        b->setFixedHeight(25);
        maskRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, &CGrainPanel::GrainAnalogMaskButtonClicked);
        m_apGrainAnalogMaskButtons[static_cast<size_t>(i)] = b;
    }

    auto* fraktalRow = new QHBoxLayout;
    column->addLayout(fraktalRow);
    m_pGrainFraktalResetButton = button(
        "FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FraktalGrain Reset"), this);
    m_pGrainFraktalResetButton->setFixedSize(18, 18);
    m_pGrainFraktalResetButton->setEnabled(false);
    m_pGrainFraktalButton =
        button("InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FraktalGrain"), this);
    m_pGrainFraktalButton->setText(QStringLiteral("  ") + PanelText("Fraktales Filmkorn"));
    m_pGrainFraktalButton->setFixedHeight(24);
    m_pGrainFraktalButton->setCheckable(true);
    m_pGrainFraktalRandomButton = button("GrainRandom", "Tooltip AnalogGrain Random", this);
    m_pGrainFraktalRandomButton->setFixedSize(24, 24);
    for (QPushButton* b : {m_pGrainFraktalResetButton, m_pGrainFraktalButton, m_pGrainFraktalRandomButton})
        fraktalRow->addWidget(b);
    connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this, &CGrainPanel::GrainFraktalResetButtonClicked);
    connect(m_pGrainFraktalButton, &QPushButton::clicked, this, &CGrainPanel::GrainFraktalButtonClicked);
    connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this, &CGrainPanel::GrainFraktalRandomButtonClicked);
    // Same ISO scale as the analog slider but twice its default, 200 instead of 100.
    m_pGrainFraktalISOSlider =
        slider(this, "ISO", " ", 6400, QString::fromLatin1(kIsoGroove),
               QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip FraktalGrain Iso Slider"), 0.03125f);
    m_pGrainFraktalIterationSlider =
        slider(this, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Qualität"), "%", 100,
               QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"),
               QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip FraktalGrain Iteration Slider"), 0.5f);
    column->addWidget(m_pGrainFraktalISOSlider);
    column->addWidget(m_pGrainFraktalIterationSlider);
    connect(m_pGrainFraktalISOSlider, &HDRSlider::valueUpdated, this, &CGrainPanel::GrainFraktalISOSliderChanged);
    connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this,
            &CGrainPanel::GrainFraktalIterationSliderChanged);

    // Needs every control of both groups to exist, since GrainAreaUpdate touches them all. It
    // comes last because it works out visibility and the reset buttons from the values the two
    // resets have just set.
    GrainAnalogReset();
    GrainFraktalReset();
    GrainAreaUpdate();
}

// Copies the current settings without changing anything. Slider values leave as fractions of their
// range, so ISO 100 is reported as 0.015625. The values of a switched-off grain are filled in too;
// analogOn and fractalOn tell whether they count.
IPostProcessingEnvironment::GrainState CGrainPanel::State() const
{
    IPostProcessingEnvironment::GrainState g;
    g.analogOn = m_pGrainAnalogButton->isChecked();
    for (int i = 0; i < 6; ++i) g.analogFormButtons[i] = FormButton(i)->isChecked();
    g.analogIso = m_pGrainAnalogISOSlider->GetValueF();
    g.analogSize = m_pGrainAnalogSizeSlider->GetValueF();
    g.analogRandom = m_pGrainAnalogRandomValue;
    // Button 0 is not reported: the full range is the case in which all three area flags are
    // false.
    g.areaHighlights = MaskButton(1)->isChecked();
    g.areaShadows = MaskButton(2)->isChecked();
    g.areaHighlightsShadows = MaskButton(3)->isChecked();
    g.fractalOn = m_pGrainFraktalButton->isChecked();
    g.fractalIso = m_pGrainFraktalISOSlider->GetValueF();
    g.fractalRandom = m_pGrainFraktalRandomValue;
    g.fractalQuality = m_pGrainFraktalIterationSlider->GetValueF();
    return g;
}

// Only stores the two values; it refreshes no control and requests no recalculation. They should
// lie within 0 to 1, as NextRandomValue builds its seed from them.
void CGrainPanel::SetRandomValues(float analog, float fraktal)
{
    m_pGrainAnalogRandomValue = analog;
    m_pGrainFraktalRandomValue = fraktal;
}

// Sets the defaults: off, form 0, random value 0.5, both sliders on their centres, full range. The
// reset button and the visibility are still those of the old state afterwards, until the caller
// runs GrainAreaUpdate.
void CGrainPanel::GrainAnalogReset()
{
    m_pGrainAnalogButton->setChecked(false);
    for (int i = 0; i < 6; ++i) FormButton(i)->setChecked(i == 0);
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->SetToCenterValue();
    m_pGrainAnalogSizeSlider->SetToCenterValue();
    for (int i = 0; i < 4; ++i) MaskButton(i)->setChecked(i == 0);
}

// Touches the fractal values only, so resetting one grain leaves the other's settings alone.
void CGrainPanel::GrainFraktalReset()
{
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->SetToCenterValue();
    m_pGrainFraktalIterationSlider->SetToCenterValue();
}

// Derives everything from the buttons and sliders and stores nothing, so it can be called at any
// time and as often as needed. Hiding a control does not change its value: grain switched off and
// on again comes back with its former settings.
void CGrainPanel::GrainAreaUpdate()
{
    const bool analog = m_pGrainAnalogButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(analog);
    // Both captions are hidden on each pass, whether the grain is on or off.
    m_pGrainAnalogFormLabel->hide();
    for (QPushButton* b : m_apGrainAnalogFormButtons) b->setVisible(analog);
    m_pGrainAnalogISOSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    for (QPushButton* b : m_apGrainAnalogMaskButtons) b->setVisible(analog);
    m_pGrainAnalogMaskLabel->hide();
    // The range plays no part in whether the panel differs from its defaults.
    m_pGrainAnalogResetButton->setEnabled(moved(m_pGrainAnalogISOSlider) || moved(m_pGrainAnalogSizeSlider) ||
                                          !FormButton(0)->isChecked() || analog);
    const bool fraktal = m_pGrainFraktalButton->isChecked();
    m_pGrainFraktalRandomButton->setEnabled(fraktal);
    // The list type is spelled out because buttons and sliders are mixed here, and no common
    // element type could be deduced from them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pGrainFraktalResetButton, m_pGrainFraktalButton, m_pGrainFraktalRandomButton,
                                         m_pGrainFraktalISOSlider, m_pGrainFraktalIterationSlider})
        w->hide();
    // Kept up to date although the button has just been hidden.
    m_pGrainFraktalResetButton->setEnabled(moved(m_pGrainFraktalISOSlider) || moved(m_pGrainFraktalIterationSlider) ||
                                           fraktal);
}

// Derives the next random value from the last one, by way of a seed: equal r gives an equal seed,
// so after a reset the seeds start again from that of 0.5. As a side effect the generator in
// CEngineState, which is shared, is left reseeded.
float CGrainPanel::NextRandomValue(float r)
{
    // Single precision throughout: from 0.5 the seed is 19303 * 65537 rounded to a 24-bit mantissa.
    const float x = 16384.0f * r + 11111.0f;
    // For r = 0.5, x is 19303 and the exact sum 1265060711. Floats of that size are 128 apart, so
    // the seed becomes 1265060736. Calculating in double or int would give another seed and thus
    // other grain. For r = 1, the top of the range, x is 27495 and the sum about 1.80e9, which
    // still fits an int.
    const float sum = std::trunc(x) + x * 65536.0f;
    CEngineState::SetRandomSeed(static_cast<int>(sum));
    // The mask keeps 15 bits, 0 to 32767, so the result runs from 0 to 1 with both ends included
    // and can serve as the next r.
    return static_cast<float>(CEngineState::Rand() & 0x7FFF) / 32767.0f;
}

void CGrainPanel::GrainRecalcImage() { emit recalculationRequested(false); }

// Refreshes the panel before the signal goes out, so a receiver finds the controls already
// matching the new state.
void CGrainPanel::changed()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

// No check of the on switch is needed: GrainAreaUpdate enables this button only while the analog
// grain is on.
void CGrainPanel::GrainAnalogRandomButtonClicked()
{
    m_pGrainAnalogRandomValue = NextRandomValue(m_pGrainAnalogRandomValue);
    changed();
}

// Continues the fractal grain's own chain of values; the analog value is not touched.
void CGrainPanel::GrainFraktalRandomButtonClicked()
{
    m_pGrainFraktalRandomValue = NextRandomValue(m_pGrainFraktalRandomValue);
    changed();
}

void CGrainPanel::GrainAnalogResetButtonClicked()
{
    // Must be read before the reset, which unchecks the button.
    const bool wasOn = m_pGrainAnalogButton->isChecked();
    GrainAnalogReset();
    GrainAreaUpdate();
    if (wasOn) GrainRecalcImage();  // a switched-off grain leaves the picture as it is
}

void CGrainPanel::GrainFraktalResetButtonClicked()
{
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    GrainFraktalReset();
    GrainAreaUpdate();
    if (wasOn) GrainRecalcImage();
}

// Makes a group of checkable buttons behave like radio buttons and tells whether the click chose a
// new one. It relies on sender(), so it may only be called from a slot that a button's signal has
// invoked; without such a sender it unchecks the whole group and returns false.
bool CGrainPanel::chooseExclusive(QPushButton* const* group, int count)
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // Must come before the loop. A click on the button already chosen has just unchecked it, so
    // this is false, and the loop then checks it again: one button stays chosen and the caller
    // sees that nothing changed.
    const bool chosenNow = clicked && clicked->isChecked();
    for (int i = 0; i < count; ++i) group[i]->setChecked(group[i] == clicked);
    return chosenNow;
}

// The refresh runs on every click because any form but the first enables the reset button. The
// recalculation is left out when the chosen form is clicked again.
void CGrainPanel::GrainAnalogFormButtonClicked()
{
    const bool chosenNow = chooseExclusive(m_apGrainAnalogFormButtons.data(), 6);
    GrainAreaUpdate();
    if (chosenNow) GrainRecalcImage();
}

void CGrainPanel::GrainAnalogMaskButtonClicked()
{
    // Example: with highlights (1) chosen, a click on shadows (2) returns true and recalculates,
    // while a second click on shadows returns false and leaves the picture alone.
    const bool chosenNow = chooseExclusive(m_apGrainAnalogMaskButtons.data(), 4);
    GrainAreaUpdate();
    if (chosenNow) GrainRecalcImage();
}

// The button has toggled before clicked() arrives, so the refresh already shows or hides the form,
// slider and range controls for the new state. Switching off recalculates too, to take the grain
// out of the picture.
void CGrainPanel::GrainAnalogButtonClicked() { changed(); }

// Goes through changed() rather than straight to the signal, because moving a slider away from its
// centre, or back to it, can also switch the reset button.
void CGrainPanel::GrainAnalogISOSliderChanged() { changed(); }

void CGrainPanel::GrainAnalogSizeSliderChanged() { changed(); }

void CGrainPanel::GrainFraktalButtonClicked() { changed(); }

// Requests a recalculation without checking whether the fractal grain is on, and so does the
// quality slider below.
void CGrainPanel::GrainFraktalISOSliderChanged() { changed(); }

void CGrainPanel::GrainFraktalIterationSliderChanged() { changed(); }
