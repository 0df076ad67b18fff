/*
 * Connects three light effect buttons and a detail protection slider with the values held in
 * CEngineState. User input is written to the engine first and only then announced through
 * recalculationRequested, so a listener already finds the new values there. The two setTonemapping
 * methods copy in opposite directions, buttons to engine and engine to buttons, and neither of
 * them asks for a recalculation.
 */
#include "CLightEffectPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CEngineState.h"
#include "HDRSlider.h"
#include "PostProcessingPanelTexts.h"

CLightEffectPanel::CLightEffectPanel(QWidget* parent) : QGroupBox(PanelText("Lichtwirkung"), parent)
{
    setMaximumWidth(285);
    setToolTip(PanelToolTip("tooltip Lichtwirkung im Tonemapping"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    const char* const buttons[3][2] = {
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tageslicht"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Tageslicht")},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Dämmerung"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Dämmerung")},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Nacht"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Nacht")}};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(PanelText(buttons[i][0]), this);
        b->setFixedHeight(20);
        b->setCheckable(true);
        // The first button starts checked, so the constructor's later call of
        // setTonemappingMultipleModeByButtonState writes effect 0 to the engine.
        b->setChecked(i == 0);
        b->setToolTip(PanelToolTip(buttons[i][1]));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &CLightEffectPanel::tonemappingMultipleButtonClicked);
        m_apButtons[static_cast<size_t>(i)] = b;
    }
    m_pEdgeProtectSlider =
        new HDRSlider(this, PanelText("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0,
                      100, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false);
    layout->addWidget(m_pEdgeProtectSlider);
    m_pEdgeProtectSlider->setToolTip(PanelToolTip("tooltip TM Detailschutz Slider"));
    m_pEdgeProtectSlider->SetCenterValueF(0.0f);
    m_pEdgeProtectSlider->SetToCenterValue();
    m_pEdgeProtectSlider->InnerSlider()->m_dKeyInterval = 400.0;
    // Connected after the slider has been set to its centre, so building the panel requests no
    // recalculation.
    connect(m_pEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &CLightEffectPanel::tonemappingEdgeProtectSliderClicked);
    // The engine is brought to the state of the new controls, replacing whatever effect and detail
    // protection it held before.
    setTonemappingMultipleModeByButtonState();
    CEngineState::SetDetailProtection(m_pEdgeProtectSlider->GetValueF());
    m_pEdgeProtectSlider->hide();
}

void CLightEffectPanel::setTonemappingMultipleModeByButtonState()
{
    for (int mode = 0; mode < 3; ++mode)
        if (Button(mode)->isChecked()) CEngineState::SetLightEffectMode(mode);
}

void CLightEffectPanel::setTonemappingMultipleButtonStateByMode()
{
    const int mode = CEngineState::LightEffectMode();
    // Effects other than 1 and 2 fall back to the first button: 2 checks the third button, while 7
    // would check the first.
    const int shown = mode == 1 || mode == 2 ? mode : 0;
    for (int i = 0; i < 3; ++i) Button(i)->setChecked(i == shown);
}

void CLightEffectPanel::tonemappingMultipleButtonClicked()
{
    // Must be read before the buttons are written to the engine, otherwise the comparison below
    // could not detect a change.
    const int before = CEngineState::LightEffectMode();
    // A checkable button toggles itself on a click, so clicking the checked one would leave none
    // checked; this loop checks the sender again and clears the others. setChecked does not emit
    // clicked, so the slot is not entered again. With effect 1 set, a click on the third button
    // leaves only that one checked, writes 2 and emits.
    for (QPushButton* b : m_apButtons) b->setChecked(b == sender());
    setTonemappingMultipleModeByButtonState();
    if (CEngineState::LightEffectMode() != before) emit recalculationRequested(true);
}

void CLightEffectPanel::tonemappingEdgeProtectSliderClicked()
{
    CEngineState::SetDetailProtection(m_pEdgeProtectSlider->GetValueF());
    emit recalculationRequested(false);
}
