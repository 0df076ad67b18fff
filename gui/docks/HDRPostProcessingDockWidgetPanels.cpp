// HDRPostProcessingDockWidget: the frame of the fixed panels: the mode buttons and the sections each mode shows,
// the collapsible sections' stored states, the theme styles, the information text, and the dock's side of the
// magnifier, the light effect, the optimizer, the colour-space and the hand-back panels.
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CAnimationExport.h"
#include "CCollapsiblesFile.h"
#include "CColourSpacePanel.h"
#include "CColourTonesPanel.h"
#include "CComboBox.h"
#include "CExpertInfoPanel.h"
#include "CExportToHostPanel.h"
#include "CFilmTypePanel.h"
#include "CGrainPanel.h"
#include "CHDRAlgorithmPanel.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "COptionsStore.h"
#include "CRetouchPanels.h"
#include "HDROperatorDockWidget.h"
#include "CGreyConversionPanel.h"
#include "CLightEffectPanel.h"
#include "COptimizerPanel.h"
#include "CPanelSection.h"
#include "CPostProcessing.h"
#include "CRadarMagnifierPanel.h"
#include "CStructurePanel.h"
#include "CStyleSheetCodes.h"
#include "CWebAnimationPanel.h"
#include "HDRCollapsible.h"
#include "HDRPostProcessingDockWidget.h"
#include "IPostProcessingDockHost.h"
#include "PostProcessingPanelTexts.h"
#include "QLineEditExt.h"
#include "_QListWidget.h"

namespace {

using D = HDRPostProcessingDockWidget;

// The sections the modes set, with their visibility in expert and in finalise mode (the pages in expert mode
// also need an operator in the stack). The magnifier, the fusion profiles and the colour tones keep their own.
struct SModeRow {
    D::ESection section;
    bool expert, finalise;
};
// One row per section, read by SetupDockWidgetByMode. A section with false in both columns, such
// as the film type or the structure, is hidden whenever a mode is applied, and eHDRAlgorithms is
// the one row shown in both. A section missing here is not touched by a mode change.
constexpr SModeRow kModeRows[] = {
    {D::eHDRAlgorithms, true, true}, {D::eExpertInfo, true, false},    {D::eColourSpace, false, true},
    {D::eToneMapping, true, false},  {D::eFilters, true, false},       {D::eGreyConversion, false, false},
    {D::eFilmType, false, false},    {D::eLightEffect, false, true},   {D::eStructure, false, false},
    {D::eOptimizer, false, true},    {D::eGrain, false, true},         {D::eSelectivePainter, false, true},
    {D::eStencil, false, true},      {D::eWebAnimation, false, false}, {D::eStack, true, false},
    {D::ePages, true, false},
};

}  // namespace

// ----- Building ---------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    // The two buttons act as a pair: one is checked at a time, and modeButtonClicked keeps it so.
    // The dock starts in finalise mode because that button is created checked.
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    SecondLayout()->setSpacing(6);
    SecondLayout()->addLayout(row);
    // The slot hangs on clicked and not on toggled. setChecked does not emit clicked, so the mode
    // methods can set both buttons without calling themselves again.
    const auto button = [this, row](const char* text, const char* toolTipKey, bool checked) {
        auto* b = new QPushButton(PanelText(text), this);
        b->setCheckable(true);
        b->setChecked(checked);
        b->setFixedHeight(24);
        b->setToolTip(PanelToolTip(toolTipKey));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
        return b;
    };
    // QT_TRANSLATE_NOOP marks the literal for the translation tools and passes it on unchanged;
    // the text shown comes from PanelText inside the lambda.
    m_pFinishModeButton =
        button(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Finalisieren"), "tooltip Finalisieren Button", true);
    m_pExpertModeButton =
        button(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Experte"), "tooltip Expertenmodus Button", false);
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    m_pExportPanel = new CExportToHostPanel(this);
    SecondLayout()->addWidget(m_pExportPanel);
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    // The negative spacing takes 14 pixels back from the gap above the magnifier.
    ContentLayout()->addSpacing(-14);
    m_pRadarPanel = new CRadarMagnifierPanel(m_session, Content());
    ContentLayout()->addWidget(m_pRadarPanel);
    m_pRadarPanel->ClearRadarLabel();
}

// Sections appear from top to bottom in the order of these calls, since addWidget appends. The
// visibility set here is a starting value: for the sections in kModeRows the next mode change
// overwrites it.
CPanelSection* HDRPostProcessingDockWidget::addPanelSection(const char* title, const char* toolTipKey,
                                                            bool variantsButton, bool shown)
{
    auto* section = new CPanelSection(title, toolTipKey, variantsButton, Content());
    ContentLayout()->addWidget(section);
    section->setVisible(shown);
    return section;
}

// The pointers are read at the time of the call, so the list is of use once the four sections have
// been built.
QList<CPanelSection*> HDRPostProcessingDockWidget::VariantSections() const
{
    return {m_pFusionProfileSection, m_pHDRAlgorithmSection, m_pFilmTypeSection, m_pOptimizerSection};
}

// ----- Modes ------------------------------------------------------------------------------------------------

QWidget* HDRPostProcessingDockWidget::Section(ESection s) const
{
    // Maps a table row to its widget. The return type is QWidget because the stack group and the
    // page stack are handled along with the panel sections. There is no default branch, so a
    // compiler can warn when a new section lacks its case; the count value yields null.
    switch (s) {
    case eHDRAlgorithms: return m_pHDRAlgorithmSection;
    case eExpertInfo: return m_pExpertInfoSection;
    case eColourSpace: return m_pColourSpacePanel;
    case eToneMapping: return m_pTonemappingSection;
    case eFilters: return m_pFilterSection;
    case eGreyConversion: return m_pGreyConversionSection;
    case eFilmType: return m_pFilmTypeSection;
    case eLightEffect: return m_pLightEffectPanel;
    case eStructure: return m_pStructureSection;
    case eOptimizer: return m_pOptimizerSection;
    case eGrain: return m_pGrainSection;
    case eSelectivePainter: return m_pSelectivePainterSection;
    case eStencil: return m_pStencilSection;
    case eWebAnimation: return m_pWebAnimationPanel;
    case eStack: return m_pStackGroup;
    case ePages: return m_pParameterStackedWidget;
    case eModeSectionCount: break;
    }
    return nullptr;
}

// The button is tested first so that a call before InitializeEditingMode answers false instead of
// reading a null pointer.
bool HDRPostProcessingDockWidget::ExpertMode() const { return m_pExpertModeButton && m_pExpertModeButton->isChecked(); }

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // Sets the visibility of each section in the table for one mode. Both calls below share it, so
    // a new section needs a table row and a case in Section, with no change here.
    const auto apply = [this](bool expert) {
        for (const SModeRow& r : kModeRows) {
            bool shown = expert ? r.expert : r.finalise;
            // With an empty stack there is no operator to edit, so the pages stay hidden although
            // their row says true: 0 rows give false, 2 rows give true.
            if (r.section == ePages && expert) shown = m_pStackList->count() > 0;
            // Section can return null, in which case the row is skipped.
            if (QWidget* w = Section(r.section)) w->setVisible(shown);
        }
    };
    // The buttons decide, so their states must be set before this method is called. With neither
    // checked nothing changes; with both checked the finalise call comes last and wins.
    if (m_pExpertModeButton->isChecked()) apply(true);
    if (m_pFinishModeButton->isChecked()) apply(false);
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // A checkable button has already flipped its own state when clicked arrives. A click on the
    // mode that is already active would therefore leave both buttons off; setting both from the
    // sender puts it back. Example: expert is on and is clicked, Qt unchecks it, and
    // setChecked(true) checks it again.
    const bool expert = sender() == m_pExpertModeButton;
    m_pExpertModeButton->setChecked(expert);
    m_pFinishModeButton->setChecked(!expert);
    SetupDockWidgetByMode();
    // The info area belongs to expert mode, so it is recalculated on entering that mode and left
    // alone on the way to finalise mode.
    if (expert) RecalcExpertInfoArea();
}

// Switches to finalise mode without looking at sender(), so unlike modeButtonClicked it gives the
// same result when called directly from code.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

// ----- Collapsible sections, styles, information text ---------------------------------------------------------

void HDRPostProcessingDockWidget::CollapsiblesFromSettings()
{
    // Needs the folder from SetInitialUserPath, which names where the states are read.
    const CCollapsiblesFile::States states = CCollapsiblesFile(m_sUserFolder).Read();
    // The order must match the list CollapsiblesToSettings writes, because the states are matched
    // by position: tone mapping, filters, magnifier. The array must also hold at least
    // eSectionCount entries, or the loop would read past its end.
    HDRCollapsible* const sections[] = {m_pTonemappingSection, m_pFilterSection, m_pRadarPanel};
    for (int i = 0; i < CCollapsiblesFile::eSectionCount; ++i)
        if (states[static_cast<size_t>(i)]) sections[i]->Collapse(*states[static_cast<size_t>(i)]);
}

// Writes by position, so a new section has to be added at the same place here and in
// CollapsiblesFromSettings. The sections and the user folder must exist by now.
void HDRPostProcessingDockWidget::CollapsiblesToSettings()
{
    CCollapsiblesFile(m_sUserFolder)
        .Write({m_pTonemappingSection->IsOpened(), m_pFilterSection->IsOpened(), m_pRadarPanel->IsOpened()});
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    // The search field may be absent and is tested; the export panel is not tested, so
    // InitializeExportArea must have run before this call.
    if (m_pSearchField) m_pSearchField->setStyleSheet(GUI::CStyleSheetCodes::SearchFieldStyle());
    m_pExportPanel->SetDynamicStyleSheets();
}

void HDRPostProcessingDockWidget::GetInfoText(QString& text)
{
    // The text is put together anew at each call, so it follows the translation installed at that
    // moment. The dock keeps a copy in m_sInfoText besides the one handed out.
    m_sInfoText = tr("HDRPostProcessingDockWidget") + tr("HDRPostProcessingDockWidget RealtimeAnimMode") +
                  tr("HDRPostProcessingDockWidget PanoramaMode") + "</br>";
    text = m_sInfoText;
}

// ----- Panels -----------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::panelChanged(bool previews)
{
    // The previews are stopped before the new result is computed and created again after it, so
    // that they are built from the changed state. With false the previews are left as they are.
    if (previews) host().StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (previews) host().CreateAllPreviews();
}

void HDRPostProcessingDockWidget::structureChanged(const SStructureHandOver& h)
{
    // The host hands the structure data to its presets first; the current preset then gets the
    // same values. Four amounts and four colours are passed, so both arrays in the hand-over need
    // four entries. No computation is started from here.
    host().SetAllStructureData(h);
    if (CPostProcessing* preset = CurrentPostProcessing())
        preset->SetStructureData(h.type, h.smoothing, h.amounts[0], h.amounts[1], h.amounts[2], h.amounts[3], h.show,
                                 h.colours[0], h.colours[1], h.colours[2], h.colours[3]);
}

void HDRPostProcessingDockWidget::greyScaleChanged(float hue, float intensity)
{
    // The colour goes to the host, then to the current preset if there is one. The run and the
    // renewed previews follow even without a current preset, since the host's data has changed as
    // well.
    host().SetAllGreyScale(hue, intensity);
    if (CPostProcessing* preset = CurrentPostProcessing()) {
        preset->SetGreyScaleColor(hue);
        preset->SetGreyScaleSaturation(intensity);
    }
    panelChanged(true);
}

void HDRPostProcessingDockWidget::filmTypeChosen(int index)
{
    // Stores the choice with the host and in the current preset; starting a computation is left to
    // the caller.
    host().SetAllFilmTypes(index);
    if (CPostProcessing* preset = CurrentPostProcessing()) preset->SetFilmTyp(index);
}

void HDRPostProcessingDockWidget::watchSpecialFunctions()
{
    using I = CExpertInfoPanel;
    // The panels are held in local pointers and captured by value, so the lambdas work on exactly
    // these objects. The panels must live as long as the info section can call them, and must
    // exist before this method runs.
    CFilmTypePanel* film = m_pFilmTypeSection;
    CGrainPanel* grain = m_pGrainSection;
    COptimizerPanel* optimizer = m_pOptimizerPanel;
    // The film row's clear button takes the film type panel's own reset.
    m_pExpertInfoSection->Watch(
        I::eFilmType, [film] { return film->ComboBox()->currentIndex() > 0; },
        [film] { film->ResetButton()->click(); });
    // The optimizer row is active while the all-active button is checked, and its clear action
    // clicks the opposite button, so the panel's own handling of that button does the work.
    m_pExpertInfoSection->Watch(
        I::eOptimizer, [optimizer] { return optimizer->AllActiveButton()->isChecked(); },
        [optimizer] { optimizer->AllInActiveButton()->click(); });
    // The grain panel's reset button doubles as the sign that the grain is in use: while enabled
    // there is something to reset. click() has no effect on a disabled button, so clearing an idle
    // row does nothing.
    m_pExpertInfoSection->Watch(
        I::eAnalogGrain, [grain] { return grain->AnalogResetButton()->isEnabled(); },
        [grain] { grain->AnalogResetButton()->click(); });
    m_pExpertInfoSection->Watch(
        I::eFractalGrain, [grain] { return grain->FraktalResetButton()->isEnabled(); },
        [grain] { grain->FraktalResetButton()->click(); });
}

void HDRPostProcessingDockWidget::connectMergeChanges(QObject* panel)
{
    // The cast is not checked at run time: the caller must pass an object that really is a
    // CMergeChangeRequests, otherwise the connections below work on a wrong type.
    auto* p = static_cast<CMergeChangeRequests*>(panel);
    connect(p, &CMergeChangeRequests::previewsStopRequested, this, [this] { host().StopAllPreviews(); });
    connect(p, &CMergeChangeRequests::mergePreparationRequested, this, [this] { host().PrepareMerge(); });
    connect(p, &CMergeChangeRequests::deGhostRequested, this, [this](bool full) { host().DeGhost(full); });
    // The order matters: the merge delivers the new input, the post processing is computed from
    // it, and the previews come last. Stopping the previews is a request of its own above, so it
    // is not repeated here.
    connect(p, &CMergeChangeRequests::mergeRerunRequested, this, [this] {
        host().RerunMerge();
        UpdatePostProcessing(true, true);
        host().CreateAllPreviews();
    });
}

void HDRPostProcessingDockWidget::SetMergeOperatorDock(HDROperatorDockWidget* dock)
{
    // Both sections are attached even for a null dock, which lets them drop the former one; the
    // early return then skips the calls that need a real dock.
    m_pHDRAlgorithmSection->Attach(dock);
    m_pFusionProfileSection->Attach(dock);
    if (!dock) return;
    // The mirror has to be set before the button state is refreshed, or that refresh would not
    // reach this dock.
    dock->SetFusionMirror(this);
    dock->SetHdrFusionButtonState();  // mirrors the fusion kind into the panel
}

void HDRPostProcessingDockWidget::FusionProfileComboBoxSetToIndexZero()
{
    m_pFusionProfileSection->FusionProfileComboBoxSetToIndexZero();
}

void HDRPostProcessingDockWidget::SetFusionState(bool integral) { m_pHDRAlgorithmSection->SetFusionState(integral); }

void HDRPostProcessingDockWidget::SetMetricIndex(int index) { m_pHDRAlgorithmSection->SetMetricIndex(index); }

void HDRPostProcessingDockWidget::SetProfileIndex(int index) { m_pFusionProfileSection->SetProfileIndex(index); }

void HDRPostProcessingDockWidget::FillProfiles() { m_pFusionProfileSection->FillFusionProfileComboBox(); }

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event)
{
    // The base class handles the event first; then the algorithm section is brought in line with
    // the current operator each time the dock is shown.
    HDRDockWidget::showEvent(event);
    m_pHDRAlgorithmSection->ShowCurrentOperator();
}

void HDRPostProcessingDockWidget::ResetSelectivePainterArea()
{
    // Sets the buttons to their defaults: optimizer off, painting on. The engine's mode is not
    // written here; SetSelectiveCalcModefromButton does that.
    m_pSelectivePainterSection->OptimizerButton()->setChecked(false);
    m_pSelectivePainterSection->ActiveButton()->setChecked(true);
}

void HDRPostProcessingDockWidget::SetSelectiveCalcModefromButton()
{
    // The mode lives in CEngineState and not in this dock, so the button has to be copied there
    // before a computation is to follow it. This method starts none.
    CEngineState::SetSelectiveCalcMode(m_pSelectivePainterSection->ActiveButton()->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::SetStencilActiveModefromButton()
{
    // The stencils' counterpart of SetSelectiveCalcModefromButton: checked gives 1, unchecked
    // gives 0.
    CEngineState::SetStencilCopyMode(m_pStencilSection->ActiveButton()->isChecked() ? 1 : 0);
}

bool HDRPostProcessingDockWidget::SelectivePainterOptimizerOn() const
{
    return m_pSelectivePainterSection->OptimizerButton()->isChecked();
}

IPostProcessingEnvironment::OptimizerState HDRPostProcessingDockWidget::ControlsOptimizerState() const
{
    // The state can be asked for before the panel is built; a default state is returned then.
    return m_pOptimizerPanel ? m_pOptimizerPanel->State() : IPostProcessingEnvironment::OptimizerState();
}

void HDRPostProcessingDockWidget::ControlsShowOptimizerEstimate(IPostProcessingEnvironment::Optimizer which,
                                                                float optimum)
{
    // An estimate that arrives while there is no optimizer panel is dropped.
    if (m_pOptimizerPanel) m_pOptimizerPanel->SetOptimizeSliderValueF(which, optimum);
}

IPostProcessingControls::SFilmLook HDRPostProcessingDockWidget::ControlsFilmLook() const
{
    // Without the section an empty look is returned. The values below fill SFilmLook by position,
    // so their order must follow its fields.
    if (!m_pFilmTypeSection) return {};
    return {m_pFilmTypeSection->FilmTypeIndex(), m_pFilmTypeSection->Intensity(), m_pFilmTypeSection->Graining()};
}

const CFilmTypes* HDRPostProcessingDockWidget::ControlsFilmTypes() const
{
    // The pointer refers to the section's own data: the caller does not own it and must not keep
    // it longer than the section lives. Null means there is no section yet.
    return m_pFilmTypeSection ? &m_pFilmTypeSection->FilmTypes() : nullptr;
}

IPostProcessingEnvironment::GrainState HDRPostProcessingDockWidget::ControlsGrainState() const
{
    return m_pGrainSection ? m_pGrainSection->State() : IPostProcessingEnvironment::GrainState();
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    // The engine's mode is written first, because the run started below is meant to take the new
    // setting into account.
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    // Either click on the optimizer button, on or off, also switches the painting on, so the mode
    // written next is 1 and the run includes the painting.
    m_pSelectivePainterSection->ActiveButton()->setChecked(true);
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

// Shared course of both retouch windows: bring the picture to the wanted size, open the window,
// then restore the size and compute again. The callers switch engine modes off beforehand, so the
// first run shows the base picture; open must switch them on again, so the last run includes them.
void HDRPostProcessingDockWidget::runRetouchWindow(bool fullSize, bool markAlways, const std::function<bool()>& open)
{
    IPostProcessingDockHost& h = host();
    const bool preview = h.PreviewMode();
    // Equal values mean the wrong size: preview on and full size wanted, or preview off and
    // preview size wanted. Example: preview true with fullSize true toggles to full size. If the
    // size already fits, a plain run is still needed because the callers have changed the engine
    // modes.
    if (preview == fullSize)
        h.TogglePreviewMode();
    else
        UpdatePostProcessing(true, true);
    h.ProcessEvents();
    const bool presets = h.PresetsShown();
    // The previews are stopped while the window is open, and the same flag decides at the end
    // whether they are created again.
    if (presets) h.StopAllPreviews();
    const bool confirmed = open();
    // The preset is fetched after the window has closed, so the flags go to the one that is
    // current now. It can be null.
    CPostProcessing* preset = CurrentPostProcessing();
    if ((confirmed || markAlways) && preset) {
        preset->m_bRecalcRequested = true;
        preset->m_bParametersChanged = true;
    }
    // An unchanged mode means nothing was toggled at the start, so a run is enough. Otherwise
    // toggling a second time brings back the size the user had.
    if (h.PreviewMode() == preview)
        UpdatePostProcessing(false, false);
    else
        h.TogglePreviewMode();
    if (presets) h.CreateAllPreviews();
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    IPostProcessingDockHost& h = host();
    // The undo point has to be stored before the window opens, so that it holds the state without
    // the new strokes.
    if (m_session.Options().m_bAutoUndoSelectivePaint) h.StoreUndoPoint();
    h.CountUsage(QStringLiteral("m_iSelectivePaintWindowOpened"));
    // The painter starts from the full-size result without its own painting and without stencils.
    const int selectiveMode = CEngineState::SelectiveCalcMode();
    // Both modes are saved before either is set to 0, since the lambda needs the old values after
    // the base run.
    const int stencilMode = CEngineState::StencilCopyMode();
    CEngineState::SetSelectiveCalcMode(0);
    CEngineState::SetStencilCopyMode(0);
    // Confirmed or not, the result is computed with the painting and the stencils again: the view would
    // otherwise keep the result the window was shown on.
    runRetouchWindow(true, true, [&] {
        // The painting mode returns before the painter opens, while the stencils stay off until it
        // has closed.
        CEngineState::SetSelectiveCalcMode(selectiveMode);
        const bool confirmed = h.RunSelectivePainter();
        CEngineState::SetStencilCopyMode(stencilMode);
        // After the window the painting is on in any case. A saved mode of 0 therefore ends as 1,
        // also when the user cancels.
        m_pSelectivePainterSection->ActiveButton()->setChecked(true);
        SetSelectiveCalcModefromButton();
        return confirmed;
    });
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    IPostProcessingDockHost& h = host();
    if (m_session.Options().m_bAutoUndoStencil) h.StoreUndoPoint();
    h.CountUsage(QStringLiteral("m_iStencilWindowOpened"));
    // The window works on the preview-size result without stencils. Also without a confirmation the
    // buffer size goes back and the result is computed with the stencils again.
    const int stencilMode = CEngineState::StencilCopyMode();
    // Stencils are off for the base run that runRetouchWindow makes before it calls the lambda.
    // Unlike the painter, the selective mode is left alone.
    CEngineState::SetStencilCopyMode(0);
    runRetouchWindow(false, false, [&] {
        CEngineState::SetStencilCopyMode(stencilMode);
        const bool confirmed = h.RunStencilWindow();
        // As with the painter, the stencils end switched on, whatever the saved mode was and
        // whether or not the window was confirmed.
        m_pStencilSection->ActiveButton()->setChecked(true);
        SetStencilActiveModefromButton();
        return confirmed;
    });
}

void HDRPostProcessingDockWidget::RecalcExpertInfoArea() { m_pExpertInfoSection->RecalcExpertInfoArea(); }

int HDRPostProcessingDockWidget::getStructureType() const { return m_pStructureSection->getStructureType(); }

void HDRPostProcessingDockWidget::setStructureType(int type) { m_pStructureSection->setStructureType(type); }

void HDRPostProcessingDockWidget::setStructureSliderValues(float smoothing, float c1, float c2, float c3, float c4)
{
    m_pStructureSection->setStructureSliderValues(smoothing, c1, c2, c3, c4);
}

void HDRPostProcessingDockWidget::SetGreyScaleResetEnabled() { m_pGreyConversionSection->SetGreyScaleResetEnabled(); }

// Must come before the collapsible states are read or written, as they use this folder. The
// optimizer gets the same path so that both work in one place.
void HDRPostProcessingDockWidget::SetInitialUserPath(const QString& path)
{
    m_sUserFolder = path;
    m_optimizer.SetUserFolder(path);
}

void HDRPostProcessingDockWidget::OptimizerDataToSettings() { m_pOptimizerPanel->OptimizerDataToSettings(); }

void HDRPostProcessingDockWidget::SetLuminanceAutoMode(ILuminanceAutoMode* options)
{
    m_pColourSpacePanel->SetLuminanceAutoMode(options);
}

void HDRPostProcessingDockWidget::SetHostHandBack(IHostHandBack* host) { m_pExportPanel->SetHost(host); }

void HDRPostProcessingDockWidget::SetButtonStyler(std::function<void(QPushButton*, bool green)> styler)
{
    // The function object is taken by value and moved on, so the dock keeps no copy of it.
    m_pExportPanel->SetButtonStyler(std::move(styler));
}

void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(const QString& application,
                                                                   const QString& pluginType)
{
    m_pExportPanel->SetExportAreaByImportApplication(application, pluginType);
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float x, float y) { m_pRadarPanel->UpdateRadarLabel(x, y); }

void HDRPostProcessingDockWidget::ResetRadarLabel() { m_pRadarPanel->ResetRadarLabel(); }

void HDRPostProcessingDockWidget::ClearRadarLabel() { m_pRadarPanel->ClearRadarLabel(); }

void HDRPostProcessingDockWidget::UpdateRadarTooltip(const QString& shortcut)
{
    m_pRadarPanel->UpdateRadarTooltip(shortcut);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // A lock request is ignored while the dock is hidden or the pointer is outside the picture.
    if (isVisible() && host().PointerOverPicture()) m_pRadarPanel->ToggleLock();
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    // The panel may not exist, in which case saving does nothing. The slider position is not
    // passed on directly: QualityOfSlider turns it into the quality the export expects.
    if (!m_pWebAnimationPanel) return;
    host().CalcWebAnim(false, CAnimationExport::QualityOfSlider(m_pWebAnimationPanel->Quality()), 0,
                       m_pWebAnimationPanel->Author(), m_pWebAnimationPanel->Title());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    // Takes the same quality, author and title as webAnimSaveButtonClicked, but hands them to the
    // host's video export.
    if (!m_pWebAnimationPanel) return;
    host().CalcVideoAnim(false, CAnimationExport::QualityOfSlider(m_pWebAnimationPanel->Quality()), 0,
                         m_pWebAnimationPanel->Author(), m_pWebAnimationPanel->Title());
}
