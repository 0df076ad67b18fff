// HDRPostProcessingDockWidget: the dock's share of a project file. The state of the panels and of the stack's
// switches goes through CPostProcessingDockKeys, the clone stencils through the stencil window. Loading sets
// controls and engine settings only: it asks for no recalculation, which the window runs once every participant
// has loaded.
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <iostream>

#include "CColourSpacePanel.h"
#include "CComboBox.h"
#include "CEngineState.h"
#include "CFilmTypePanel.h"
#include "CGrainPanel.h"
#include "CGreyConversionPanel.h"
#include "CHDRAlgorithmPanel.h"
#include "CLightEffectPanel.h"
#include "COptimizerPanel.h"
#include "CPostProcessingDockKeys.h"
#include "CRadarMagnifierPanel.h"
#include "CRetouchPanels.h"
#include "CStencilPainter.h"
#include "CStencilProjectData.h"
#include "CStructurePanel.h"
#include "HDRCollapsible.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRSlider.h"
#include "IPostProcessingDockHost.h"

using Keys = CPostProcessingDockKeys;

// The pointer is only stored and may be null: SaveProject then writes an empty stencil set and
// LoadProject leaves the stencils out.
void HDRPostProcessingDockWidget::SetStencilWindow(CStencilPainter* window) { m_pStencilWindow = window; }

// Takes a snapshot of the dock and changes nothing. SaveProject writes it out, and LoadProject
// hands it to Keys::Read along with the settings, so a field filled here reaches both paths.
CPostProcessingDockKeys::SState HDRPostProcessingDockWidget::ProjectState() const
{
    Keys::SState s;
    s.toneMappingOpen = m_pTonemappingSection->IsOpened();
    s.postProcessOpen = m_pFilterSection->IsOpened();
    s.radarOpen = m_pRadarPanel->IsOpened();
    s.fusionProfileName = m_pFusionProfileSection->ProfileComboBox()->currentText();
    // The button array runs one ahead of the stored categories: category 0 is button 1, category 1
    // is button 2. Button 0 is not stored.
    for (int c = 0; c < Keys::kCategories; ++c) s.categories[size_t(c)] = m_apFilterButtons[size_t(c) + 1]->isChecked();
    // LoadProject reaches this button as kCategories + 1, so the fixed 7 and that sum have to name
    // the same button.
    s.panoramaCategory = m_apFilterButtons[7]->isChecked();
    s.panoramaMode = m_pPanoramaCheckBox->isChecked();
    s.radiusDisplay = m_pRadiusDisplayButton->isChecked();
    s.greyColour = m_pGreyConversionSection->HueSlider()->GetValueF();
    s.greySaturation = m_pGreyConversionSection->IntensitySlider()->GetValueF();
    s.filmType = m_pFilmTypeSection->ComboBox()->currentIndex();
    // This value and lightMode below come from the engine state, not from a control. LoadProject
    // goes the same way: it sets the engine first and the buttons from it.
    s.filmTypeAfter = CEngineState::FilmTypeAfterMode();
    s.filmIntensity = m_pFilmTypeSection->IntensitySlider()->GetValueF();
    s.filmGraining = m_pFilmTypeSection->GrainingSlider()->GetValueF();
    s.lightMode = CEngineState::LightEffectMode();
    s.edgeProtect = m_pLightEffectPanel->DetailProtectionSlider()->GetValueF();
    s.structureType = m_pStructureSection->getStructureType();
    s.structureSmoothing = m_pStructureSection->SmoothSlider()->GetValueF();
    for (int i = 0; i < Keys::kStructureClasses; ++i)
        s.structureAmounts[size_t(i)] = m_pStructureSection->ClassSlider(i)->GetValueF();
    for (int t = 0; t < Keys::kStructureTypes; ++t)
        for (int i = 0; i < Keys::kStructureClasses; ++i)
            s.structureRemembered[size_t(t)][size_t(i)] = m_pStructureSection->RememberedAmounts(t)[size_t(i)];
    s.optimizeOpacity = m_pOptimizerPanel->OpacitySlider()->GetValueF();
    for (int i = 0; i < Keys::kOptimizers; ++i) {
        s.optimizerChecked[size_t(i)] = m_pOptimizerPanel->Button(i)->isChecked();
        // The trend lives in the dock's own m_optimizer and not in the button, so the checked
        // state alone would not bring an optimizer back.
        s.optimizerTrends[size_t(i)] = m_optimizer[i].trend;
    }
    s.optimizeType = m_pOptimizerPanel->TypeComboBox()->currentIndex();
    s.stencilActive = m_pStencilSection->ActiveButton()->isChecked();
    s.selectivePainterActive = m_pSelectivePainterSection->ActiveButton()->isChecked();
    s.selectivePainterOptimize = m_pSelectivePainterSection->OptimizerButton()->isChecked();
    const CRadarMagnifier& radar = m_pRadarPanel->Magnifier();
    // Filled by position: the six values must stay in the order the radar record expects. Swapping
    // two of the same type would still compile.
    s.radar = {radar.CentreX(), radar.CentreY(), radar.Mode(), radar.LastX(), radar.LastY(), radar.Locked()};
    s.scaIndex = m_pColourSpacePanel->ComboBox()->currentIndex();
    const CGrainPanel& grain = *m_pGrainSection;
    Keys::SGrain& g = s.grain;
    g.analogReset = grain.AnalogResetButton()->isChecked();
    g.analog = grain.AnalogButton()->isChecked();
    g.analogRandom = grain.AnalogRandomButton()->isChecked();
    g.analogRandomValue = grain.AnalogRandomValue();
    for (int i = 0; i < Keys::kGrainForms; ++i) g.forms[size_t(i)] = grain.FormButton(i)->isChecked();
    g.analogCenterISO = grain.AnalogISOSlider()->GetCenterValueF();
    g.analogISO = grain.AnalogISOSlider()->GetValueF();
    g.analogSize = grain.AnalogSizeSlider()->GetValueF();
    for (int i = 0; i < Keys::kGrainMasks; ++i) g.masks[size_t(i)] = grain.MaskButton(i)->isChecked();
    g.fraktalReset = grain.FraktalResetButton()->isChecked();
    g.fraktal = grain.FraktalButton()->isChecked();
    g.fraktalRandom = grain.FraktalRandomButton()->isChecked();
    g.fraktalRandomValue = grain.FraktalRandomValue();
    g.fraktalISO = grain.FraktalISOSlider()->GetValueF();
    g.fraktalCenterISO = grain.FraktalISOSlider()->GetCenterValueF();
    g.fraktalIteration = grain.FraktalIterationSlider()->GetValueF();
    s.expertMode = m_pExpertModeButton->isChecked();
    s.finishMode = m_pFinishModeButton->isChecked();
    return s;
}

void HDRPostProcessingDockWidget::SaveProject(QSettings& settings, const QString&) const
{
    Keys::Write(settings, ProjectState());
    // The stencil part of the project is written in both cases; without a window it is an empty
    // set.
    if (m_pStencilWindow)
        m_pStencilWindow->SaveStencils(settings);
    else
        CStencilProjectData::Write(settings, {});
}

void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, const QString&)
{
    QStringList rejected;
    // Read gets the dock's present state besides the settings. Lines it rejects are printed to the
    // error stream and loading carries on with the state it returned.
    const Keys::SState s = Keys::Read(settings, ProjectState(), &rejected);
    for (const QString& line : rejected) std::cerr << "Project: " << line.toLocal8Bit().constData() << std::endl;

    // Despite the method's name, the argument is the open flag: it was saved from IsOpened(), so
    // true stands for a section that was open.
    m_pTonemappingSection->Collapse(s.toneMappingOpen);
    m_pFilterSection->Collapse(s.postProcessOpen);

    if (s.fusionProfileName) {
        GUI::CComboBox* profiles = m_pFusionProfileSection->ProfileComboBox();
        // Entry 0 is the fallback when no profile carries the stored name. The loop does not stop
        // at a match, so with the names A, B, B and B stored the index ends up as 2.
        int index = 0;
        for (int i = 0; i < profiles->count(); ++i)
            if (profiles->itemText(i) == *s.fusionProfileName) index = i;
        m_pFusionProfileSection->SetProfileIndex(index);  // silently: no profile is applied
    }

    // The catalogue's categories: the buttons take the stored states whatever they showed before, and the list
    // is filtered once.
    bool categoriesChanged = false;
    // Runs one step past the ordinary categories: the last step, c == kCategories, has no entry in
    // s.categories and takes the panorama category instead.
    for (int c = 0; c <= Keys::kCategories; ++c) {
        QPushButton* button = m_apFilterButtons[size_t(c) + 1];
        const bool wanted = c < Keys::kCategories ? s.categories[size_t(c)] : s.panoramaCategory;
        // The comparison has to come before setChecked, which would make both sides equal and
        // leave the list unfiltered.
        categoriesChanged = categoriesChanged || button->isChecked() != wanted;
        button->setChecked(wanted);
    }
    if (categoriesChanged) updateFilterList();

    m_pPanoramaCheckBox->setChecked(s.panoramaMode);
    // setChecked does not emit clicked, so the engine is told directly, from what the box now
    // shows. The radius display below works the same way.
    CEngineState::SetPanoramaMode(m_pPanoramaCheckBox->isChecked());
    m_pRadiusDisplayButton->setChecked(s.radiusDisplay);
    CEngineState::SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked());

    {
        HDRSlider* hue = m_pGreyConversionSection->HueSlider();
        HDRSlider* intensity = m_pGreyConversionSection->IntensitySlider();
        // Both sliders stay silent while they are set, and the host hears of the pair in one call.
        // It gets the values read back from the sliders, so engine and controls agree.
        const QSignalBlocker b1(hue), b2(intensity);
        hue->SetValueF(s.greyColour);
        intensity->SetValueF(s.greySaturation);
        SetGreyScaleResetEnabled();
        host().SetAllGreyScale(hue->GetValueF(), intensity->GetValueF());
    }

    m_pFilmTypeSection->ResetToFirstEntry();

    HDRSlider* edge = m_pLightEffectPanel->DetailProtectionSlider();
    CEngineState::SetLightEffectMode(s.lightMode);
    // The stored value is optional; a project without one puts the slider at its centre. The
    // engine takes the slider's value further down, so both branches reach it.
    if (s.edgeProtect)
        edge->SetValueF(*s.edgeProtect);
    else
        edge->SetToCenterValue();
    m_pLightEffectPanel->setTonemappingMultipleButtonStateByMode();
    CEngineState::SetDetailProtection(edge->GetValueF());

    CEngineState::SetFilmTypeAfterMode(s.filmTypeAfter);
    {
        QPushButton* pre = m_pFilmTypeSection->PreButton();
        QPushButton* post = m_pFilmTypeSection->PostButton();
        const QSignalBlocker b1(pre), b2(post);
        // Mode 0 checks the pre button and unchecks the post button; any other mode does the
        // reverse. The signals of both are blocked because two changes are needed before the pair
        // is consistent.
        const bool before = CEngineState::FilmTypeAfterMode() == 0;
        pre->setChecked(before);
        post->setChecked(!before);
    }

    // The type goes before the amounts, so that the stored amounts have the last word over
    // anything the change of type puts into the sliders.
    setStructureType(s.structureType);
    // Four amounts are passed by hand, so kStructureClasses cannot drop below four, and a further
    // class would not be restored without extending this call.
    setStructureSliderValues(s.structureSmoothing, s.structureAmounts[0], s.structureAmounts[1], s.structureAmounts[2],
                             s.structureAmounts[3]);

    if (s.optimizeOpacity)
        m_pOptimizerPanel->OpacitySlider()->SetValueF(*s.optimizeOpacity);
    else
        m_pOptimizerPanel->OpacitySlider()->SetToCenterValue();
    for (int i = 0; i < Keys::kOptimizers; ++i) {
        m_optimizer[i].trend = s.optimizerTrends[size_t(i)];
        m_pOptimizerPanel->Button(i)->setChecked(s.optimizerChecked[size_t(i)]);
    }
    {
        const QSignalBlocker block(m_pOptimizerPanel->TypeComboBox());
        m_pOptimizerPanel->TypeComboBox()->setCurrentIndex(s.optimizeType);
    }
    // Needs the loop above to be finished, as it sets up the sliders from the buttons.
    m_pOptimizerPanel->SetupOptimizeSlidersByButtons();
    m_pOptimizerPanel->SetAllActiveInactiveButtonState();

    m_pExpertModeButton->setChecked(s.expertMode);
    m_pFinishModeButton->setChecked(s.finishMode);
    // Follows both mode buttons, so the dock is arranged once for the final combination of expert
    // and finish mode.
    SetupDockWidgetByMode();

    // The stencils are loaded before the active button is restored, so the stencil mode is
    // switched with the project's stencils already in place.
    if (m_pStencilWindow) m_pStencilWindow->LoadStencils(settings);
    m_pStencilSection->ActiveButton()->setChecked(s.stencilActive);
    SetStencilActiveModefromButton();
    m_pSelectivePainterSection->ActiveButton()->setChecked(s.selectivePainterActive);
    m_pSelectivePainterSection->OptimizerButton()->setChecked(s.selectivePainterOptimize);
    SetSelectiveCalcModefromButton();

    // Without a stored index the colour space stays as it is. With one, the box is set silently
    // and the explicit call applies it, so it is not applied a second time through a signal.
    if (s.scaIndex) {
        GUI::CComboBox* sca = m_pColourSpacePanel->ComboBox();
        const QSignalBlocker block(sca);
        sca->setCurrentIndex(*s.scaIndex);
        m_pColourSpacePanel->SetSCAByComboBoxIndex();
    }

    CGrainPanel& grain = *m_pGrainSection;
    const Keys::SGrain& g = s.grain;
    grain.AnalogResetButton()->setChecked(g.analogReset);
    grain.AnalogButton()->setChecked(g.analog);
    grain.AnalogRandomButton()->setChecked(g.analogRandom);
    for (int i = 0; i < Keys::kGrainForms; ++i) grain.FormButton(i)->setChecked(g.forms[size_t(i)]);
    // Centre first, value second, here and for the other ISO slider: the stored value is then the
    // one that remains, even if a new centre moves the slider.
    grain.AnalogISOSlider()->SetCenterValueF(g.analogCenterISO);
    grain.AnalogISOSlider()->SetValueF(g.analogISO);
    grain.AnalogSizeSlider()->SetValueF(g.analogSize);
    for (int i = 0; i < Keys::kGrainMasks; ++i) grain.MaskButton(i)->setChecked(g.masks[size_t(i)]);
    grain.FraktalResetButton()->setChecked(g.fraktalReset);
    grain.FraktalButton()->setChecked(g.fraktal);
    grain.FraktalRandomButton()->setChecked(g.fraktalRandom);
    // Set after both random buttons, so the stored numbers stand even if switching a button has
    // changed them.
    grain.SetRandomValues(g.analogRandomValue, g.fraktalRandomValue);
    grain.FraktalISOSlider()->SetCenterValueF(g.fraktalCenterISO);
    grain.FraktalISOSlider()->SetValueF(g.fraktalISO);
    grain.FraktalIterationSlider()->SetValueF(g.fraktalIteration);
    // Comes last for the grain section, when its buttons, sliders and random values are all
    // restored.
    grain.GrainAreaUpdate();
    RecalcExpertInfoArea();
}
