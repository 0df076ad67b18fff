/*
 * Runs five optimizers, each with a button that switches it and a slider that shifts it away from
 * its computed optimum. The records hold, per optimizer, the optimum (value), the current shift
 * (trend) and the learned shift; a slider shows value plus trend, and moving it writes the trend
 * back. The optimum comes in through SetOptimizeSliderValueF, and State collects the switches,
 * trends, opacity and type for the processing. The slots update records and controls first and
 * then emit a signal, while the public setters leave it to the caller to ask for a recalculation.
 */
#include "COptimizerPanel.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "COptimizerAssistant.h"
#include "CWeightPainting.h"
#include "HDRSlider.h"
#include "IPrompt.h"
#include "OptimizerRules.h"
#include "PostProcessingPanelTexts.h"

namespace {

// Texts and icon name for one optimizer's button and slider. The strings are untranslated keys
// that the constructor passes through PanelText and PanelToolTip.
struct SOptimizerRow {
    const char* text;
    const char* icon;
    const char* buttonToolTip;
    const char* low;
    const char* high;
    const char* sliderToolTip;
};

// In the optimizers' order, which is also the order of optimizer.ini's groups.
const SOptimizerRow kRows[COptimizerPanel::kOptimizers] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"), "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"), "OptimizerTonwert",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"), "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"), "OptimizerColor",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"), "OptimizerScharf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")},
};

// The position in this list is the combo box index that State reports as the type, so a new entry
// must not shift the existing ones.
const char* const kTypes[8] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
};

// The empty fallback icon leaves a button with its text alone when the icon theme lacks the name.
QIcon themeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

// Translates the text itself, so callers pass the marked source string. The button is checkable
// only to show a state, which SetAllActiveInactiveButtonState sets after a click.
QPushButton* flatPairButton(const char* text, const char* toolTipKey, QWidget* parent)
{
    auto* b = new QPushButton(PanelText(text), parent);
    b->setToolTip(PanelToolTip(toolTipKey));
    b->setFixedHeight(20);
    b->setCheckable(true);
    b->setFlat(true);
    return b;
}

}  // namespace

COptimizerPanel::COptimizerPanel(COptimizerAssistant& records, CDocumentSession& session, IPrompt& prompt,
                                 QWidget* parent)
    : CPanelSection(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent"),
                    "tooltip Optimierungs-Assistent", true, parent),
      m_records(records),
      m_session(session),
      m_prompt(prompt)
{
    // The section's own row holds only the hidden variants button: the panel stacks its rows vertically instead.
    delete layout();
    // A widget accepts only one layout, so the section's own must be gone before this one is
    // installed. Deleting a layout does not delete its widgets, so the variants button survives
    // and gets a new place below.
    auto* column = new QVBoxLayout(this);
    auto* typeRow = new QHBoxLayout;
    column->addLayout(typeRow);
    VariantsButton()->setToolTip(PanelToolTip("Tooltip OptimizerVarianten Browser Button"));
    typeRow->addWidget(VariantsButton());
    m_pTypeComboBox = new GUI::CComboBox(this);
    for (const char* type : kTypes) m_pTypeComboBox->addItem(PanelText(type));
    m_pTypeComboBox->setToolTip(PanelToolTip("Tooltip OptimizeType Combobox"));
    m_pTypeComboBox->setFixedHeight(26);
    m_pTypeComboBox->setMaxVisibleItems(20);
    // Selected before the signal is connected, so filling the box requests no recalculation.
    m_pTypeComboBox->setCurrentIndex(0);
    typeRow->addWidget(m_pTypeComboBox);
    connect(m_pTypeComboBox, &QComboBox::currentIndexChanged, this, &COptimizerPanel::optimizeTypComboBoxChanged);

    auto* pairRow = new QHBoxLayout;
    column->addLayout(pairRow);
    m_pResetButton = new QPushButton(themeIcon("ResetOptimizer"), QString(), this);
    m_pResetButton->setToolTip(PanelToolTip("Tooltip Optimizer Reset"));
    m_pResetButton->setFixedSize(18, 18);
    m_pResetButton->setFlat(true);
    m_pResetButton->setEnabled(false);
    pairRow->addWidget(m_pResetButton);
    connect(m_pResetButton, &QPushButton::clicked, this, &COptimizerPanel::optimizeResetButtonClicked);
    m_pAllActiveButton = flatPairButton(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Alle aktivieren"),
                                        "tooltip Optimize Alle aktivieren", this);
    pairRow->addWidget(m_pAllActiveButton);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &COptimizerPanel::optimizeAllActiveButtonClicked);
    m_pAllInActiveButton = flatPairButton(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Alle abschalten"),
                                          "tooltip Optimize Alles abschalten", this);
    pairRow->addWidget(m_pAllInActiveButton);
    connect(m_pAllInActiveButton, &QPushButton::clicked, this, &COptimizerPanel::optimizeAllInActiveButtonClicked);

    m_pOpacitySlider =
        new HDRSlider(this, PanelText("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0,
                      100, 10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOpacitySlider->setToolTip(PanelToolTip("tooltip OptimizerOpacity Slider"));
    m_pOpacitySlider->SetValueF(1.0f);
    // Full opacity is the centre value as well, which makes SetToCenterValue in OptimizeReset
    // return to 100 %.
    m_pOpacitySlider->SetCenterValueF(1.0f);
    m_pOpacitySlider->hide();
    column->addWidget(m_pOpacitySlider);
    connect(m_pOpacitySlider, &HDRSlider::valueUpdated, this, &COptimizerPanel::optimizeOpacitySliderChanged);

    for (int i = 0; i < kOptimizers; ++i) {
        const SOptimizerRow& row = kRows[i];
        auto* button = new QPushButton(themeIcon(row.icon), PanelText(row.text), this);
        button->setCheckable(true);
        button->setFixedHeight(32);
        button->setToolTip(PanelToolTip(row.buttonToolTip));
        column->addWidget(button);
        connect(button, &QPushButton::clicked, this, &COptimizerPanel::optimizeButtonClicked);
        auto* slider = new HDRSlider(this, PanelText(row.low), PanelText(row.high), 0, 100);
        slider->SetStyleSheet(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        slider->setToolTip(PanelToolTip(row.sliderToolTip));
        slider->SetValueF(0.5f);
        slider->SetCenterValueF(0.5f);
        // Hidden at first; SetupOptimizeSlidersByButtons shows the sliders whose button is
        // checked.
        slider->hide();
        column->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &COptimizerPanel::optimizeSliderChanged);
        m_apButtons[static_cast<size_t>(i)] = button;
        m_apSliders[static_cast<size_t>(i)] = slider;
    }
    // Needs the buttons, sliders and opacity slider to exist, so it follows the loop. It switches
    // the optimizers on and starts them from their learned trends.
    SetAllOptimizerButtonsActive();
    SetAllActiveInactiveButtonState();
}

// Maps a signal's sender to its optimizer, since the five buttons share one slot and the five
// sliders another. Returns -1 for any other object, which the slots take as nothing to do.
int COptimizerPanel::indexOf(QObject* control) const
{
    for (int i = 0; i < kOptimizers; ++i)
        if (control == Button(i) || control == Slider(i)) return i;
    return -1;
}

IPostProcessingEnvironment::OptimizerState COptimizerPanel::State() const
{
    IPostProcessingEnvironment::OptimizerState state;
    state.amount = m_pOpacitySlider->GetValueF();
    state.type = m_pTypeComboBox->currentIndex();
    for (int i = 0; i < kOptimizers; ++i) {
        state.enabled[i] = Button(i)->isChecked();
        // The offset is the trend alone, without the optimum it is relative to. It is filled in
        // for disabled optimizers too.
        state.offset[i] = m_records[i].trend;
    }
    return state;
}

// Takes a newly computed optimum and places the slider at optimum plus trend, so the user's shift
// carries over from one picture to the next. With an optimum of 0.6 and a trend of 0.2 the slider
// stands at 0.8 with its centre at 0.6. With an optimum of 0.9 it stops at 1.0, and this method
// does not shorten the stored trend.
void COptimizerPanel::SetOptimizeSliderValueF(int i, float optimum)
{
    if (i < 0 || i >= kOptimizers) return;
    HDRSlider* slider = Slider(i);
    m_records[i].value = optimum;
    slider->SetValueF(std::clamp(optimum + m_records[i].trend, 0.0f, 1.0f));
    slider->SetCenterValueF(optimum);
    // The position the slider reached after its rounding, not the one asked for.
    const float v = std::clamp(slider->GetValueF(), 0.01f, 0.99f);
    // Centre and position are both held within 0.01 to 0.99 for the style sheet only; the slider
    // and the record keep the exact optimum.
    const float c = std::clamp(optimum, 0.01f, 0.99f);
    slider->SetStyleSheet(CalcOptimizeSliderStylesheet(c, v));
    EnableOptimizerResetButton();
}

void COptimizerPanel::SetAllOptimizerButtonsActive()
{
    for (int i = 0; i < kOptimizers; ++i) {
        Button(i)->setChecked(true);
        // Shifts that were set by hand are replaced by the learned ones, as when a single button
        // is switched on.
        m_records[i].trend = m_records[i].learned;
    }
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

void COptimizerPanel::SetAllOptimizerButtonsInActive()
{
    // The trends stay as they are. setChecked does not emit clicked, so optimizeButtonClicked does
    // not run for the buttons.
    for (QPushButton* b : m_apButtons) b->setChecked(false);
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

void COptimizerPanel::SetupOptimizeSlidersByButtons()
{
    bool any = false;
    for (int i = 0; i < kOptimizers; ++i) {
        Slider(i)->setVisible(Button(i)->isChecked());
        any = any || Button(i)->isChecked();
    }
    // The opacity applies to the optimizers together, so its slider is shown as soon as one of
    // them is on.
    m_pOpacitySlider->setVisible(any);
    EnableOptimizerResetButton();
}

void COptimizerPanel::SetAllActiveInactiveButtonState()
{
    // One active optimizer is enough to mark the activate button; the other button is marked only
    // when none is on. Exactly one of the pair is therefore checked, whatever a click toggled
    // before.
    const bool any = std::any_of(m_apButtons.begin(), m_apButtons.end(), [](QPushButton* b) { return b->isChecked(); });
    m_pAllActiveButton->setChecked(any);
    m_pAllInActiveButton->setChecked(!any);
}

void COptimizerPanel::EnableOptimizerResetButton()
{
    if (!m_pResetButton) return;
    m_pResetButton->setEnabled(
        OptimizerResetWanted(m_records.Trends(), m_records.LearnedTrends(), m_pOpacitySlider->GetValueF()));
}

void COptimizerPanel::OptimizeReset()
{
    // Comes before the loop because SetOptimizeSliderValueF adds the trend it finds in the record
    // to the optimum passed in.
    m_records.Forget();
    for (int i = 0; i < kOptimizers; ++i) SetOptimizeSliderValueF(i, m_records[i].value);
    m_pOpacitySlider->SetToCenterValue();
    EnableOptimizerResetButton();
}

// Copies the switches and both trends into the records' saved fields. There is one set of these,
// so a second call before the recovery overwrites the first. The opacity and the optimization type
// are not included.
void COptimizerPanel::RememberOptimizerForBatchProcessing()
{
    for (int i = 0; i < kOptimizers; ++i) {
        COptimizerAssistant::SRecord& r = m_records[i];
        r.savedChecked = Button(i)->isChecked();
        r.savedTrend = r.trend;
        r.savedLearned = r.learned;
    }
}

// Counterpart of RememberOptimizerForBatchProcessing and meaningful only after it. It restores the
// switches, trends and slider visibility; the slider positions follow with the next
// SetOptimizeSliderValueF.
void COptimizerPanel::RecoverOptimizerForBatchProcessing()
{
    for (int i = 0; i < kOptimizers; ++i) {
        COptimizerAssistant::SRecord& r = m_records[i];
        Button(i)->setChecked(r.savedChecked);
        r.trend = r.savedTrend;
        r.learned = r.savedLearned;
    }
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

void COptimizerPanel::OptimizerDataToSettings(quint32 now)
{
    COptimizerTrends::Switches on{};
    for (int i = 0; i < kOptimizers; ++i) on[static_cast<size_t>(i)] = Button(i)->isChecked();
    // Zero stands for the current time in seconds since the epoch; a caller can pass its own time
    // instead.
    if (now == 0) now = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
    m_records.StoreTrends(on, now);
}

// ----- Slots ------------------------------------------------------------------------------------------------

void COptimizerPanel::optimizeButtonClicked()
{
    const int i = indexOf(sender());
    if (i < 0) return;
    // Switching on starts from the learned trend: with 0.1 learned and 0.3 set by hand, switching
    // off and on again gives 0.1. Switching off leaves the trend untouched.
    if (Button(i)->isChecked()) m_records[i].trend = m_records[i].learned;
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
    emit recalculationRequested();
}

void COptimizerPanel::optimizeSliderChanged()
{
    const int i = indexOf(sender());
    if (i < 0) return;
    // The reverse of SetOptimizeSliderValueF: a slider moved to 0.75 over an optimum of 0.6 stores
    // 0.15, and a later optimum of 0.5 then places it at 0.65. The learned trend does not change
    // here.
    m_records[i].trend = Slider(i)->GetValueF() - m_records[i].value;
    emit recalculationRequested();
}

// Nothing is stored, because State reads the opacity from the slider itself.
void COptimizerPanel::optimizeOpacitySliderChanged() { emit recalculationRequested(); }

void COptimizerPanel::optimizeAllActiveButtonClicked()
{
    SetAllOptimizerButtonsActive();
    SetAllActiveInactiveButtonState();
    // Showing or hiding sliders changes the height the panel needs, so a visible panel is fitted
    // to its new content.
    if (isVisible()) adjustSize();
    emit recalculationRequested();
}

void COptimizerPanel::optimizeAllInActiveButtonClicked()
{
    SetAllOptimizerButtonsInActive();
    SetAllActiveInactiveButtonState();
    if (isVisible()) adjustSize();
    emit recalculationRequested();
}

void COptimizerPanel::optimizeResetButtonClicked()
{
    // Unless the question is answered with consent, records and sliders stay as they are and no
    // signal is sent.
    if (!CWeightPainting::AskSafetyQuestion(m_prompt, m_session.Options(), PanelText("Alle Trends löschen?"),
                                            PanelText("Sollen alle Trends gelöscht werden?"),
                                            {PanelText("Ja"), PanelText("Nein")}))
        return;
    OptimizeReset();
    // A reset is reported by its own signal and not by recalculationRequested, so the receiver of
    // resetDone has to start whatever should follow.
    emit resetDone();
}

void COptimizerPanel::optimizeTypComboBoxChanged(int)
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    // The new index is not passed on, because State reads the type from the combo box.
    emit recalculationRequested();
}
