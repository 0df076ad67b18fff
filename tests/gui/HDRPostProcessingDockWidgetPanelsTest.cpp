// The post-processing dock's fixed panels offscreen, with a recording window around it: the two modes and the
// sections each shows, collapsibles.ini, the theme styles and the information text, and the magnifier, light
// effect, colour-space and hand-back panels with the recalculations and preview stops they ask for.
#include "HDRPostProcessingDockWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "CColourSpacePanel.h"
#include "CColourTonesPanel.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExpertInfoPanel.h"
#include "CExportToHostPanel.h"
#include "CFilmTypePanel.h"
#include "CGrainPanel.h"
#include "CHDRAlgorithmPanel.h"
#include "CGreyConversionPanel.h"
#include "CLightEffectPanel.h"
#include "COptimizerPanel.h"
#include "COptionsStore.h"
#include "CPanelSection.h"
#include "CPostProcessing.h"
#include "CRadarMagnifierPanel.h"
#include "CRetouchPanels.h"
#include "CStructurePanel.h"
#include "CStyleSheetCodes.h"
#include "HDROperatorDockWidget.h"
#include "HDRSlider.h"
#include "IHostHandBack.h"
#include "ILuminanceAutoMode.h"
#include "CPostProcessingDockStandInHost.h"
#include "IPostProcessingDockHost.h"
#include "LoadedSession.h"
#include "QLineEditExt.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "_QListWidget.h"
#include "_QLabel.h"

namespace {

// The window: a log of recalculations ("recalc") and preview stops and starts, the pointer's place, the
// hand-back's sends and closes, and the options window's luminance boxes.
class RecordingWindow : public CPostProcessingDockStandInHost, public IHostHandBack, public ILuminanceAutoMode {
public:
    QStringList log;
    bool pointerOver = false;
    bool preview = false;
    bool presetsShown = true;
    bool confirmStencils = true;
    bool confirmPainter = true;
    bool postProcessedView = true;
    int sends = 0, closes = 0;
    bool closeAccepted = true;
    QList<std::pair<bool, bool>> luminance;
    QList<SStructureHandOver> structure;
    QList<std::pair<float, float>> grey;

    void CountUsage(const QString& key) override { log << key; }
    double Now() const override { return 0.0; }
    void ProcessEvents() override {}
    void StopAllPreviews() override { log << "stop"; }
    void CreateAllPreviews() override { log << "create"; }
    void SetAllStructureData(const SStructureHandOver& h) override
    {
        structure << h;
        log << "structure";
    }
    void SetAllGreyScale(float hue, float intensity) override
    {
        grey << std::pair{hue, intensity};
        log << "grey";
    }
    void SetAllFilmTypes(int index) override { log << QString("film %1").arg(index); }
    void PrepareMerge() override { log << "prepare"; }
    void DeGhost(bool full) override { log << (full ? "deghost full" : "deghost erase"); }
    void RerunMerge() override { log << "merge"; }
    void StoreUndoPoint() override { log << "undo"; }
    bool PresetsShown() const override { return presetsShown; }
    bool RunStencilWindow() override
    {
        log << QString("stencil window at %1, stencils %2").arg(preview ? "preview" : "full").arg(
                   CEngineState::StencilCopyMode());
        return confirmStencils;
    }
    bool RunSelectivePainter() override
    {
        log << QString("painter at %1, painting %2, stencils %3")
                   .arg(preview ? "preview" : "full")
                   .arg(CEngineState::SelectiveCalcMode())
                   .arg(CEngineState::StencilCopyMode());
        return confirmPainter;
    }
    bool PreviewMode() const override { return preview; }
    void TogglePreviewMode() override
    {
        preview = !preview;
        log << (preview ? "preview on" : "preview off");
    }
    bool PointerOverPicture() const override { return pointerOver; }
    bool PostProcessedViewShown() const override { return postProcessedView; }
    void SendToImportApplication() override { ++sends; }
    bool CloseMainWindow() override
    {
        ++closes;
        return closeAccepted;
    }
    void SetLuminanceAutoMode(bool useSca, bool supersampling) override
    {
        luminance << std::pair{useSca, supersampling};
    }
};

struct Dock {
    explicit Dock(CDocumentSession* loaded = nullptr, const QString& folder = {})
        : session(loaded ? *loaded : own), userFolder(folder.isEmpty() ? dir.path() + "/" : folder)
    {
        BrelvioInitResources();
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, nullptr, userFolder);
        testing::internal::GetCapturedStdout();
        dock->SetHost(&window);
        dock->SetHostHandBack(&window);
        dock->SetLuminanceAutoMode(&window);
        dock->CollapsiblesFromSettings();
        QObject::connect(dock.get(), &HDRPostProcessingDockWidget::postProcessingRequested,
                         [this] { window.log << "recalc"; });
        dock->SetCurrentPostProcessing(&preset);
    }
    bool shown(QWidget* w) const { return w->isVisibleTo(dock.get()); }
    QPixmap picture() const { return dock->RadarPanel()->Label()->pixmap(); }

    QTemporaryDir dir;
    CDocumentSession own{dir.path() + "/"};
    CDocumentSession& session;
    QString userFolder;
    ScriptedPrompt prompt;
    RecordingWindow window;
    CPostProcessing preset;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
};

using D = HDRPostProcessingDockWidget;

// Restores the engine's light effect, detail protection, adaptive-luminance flags and ask-to-save mode.
class PostProcessingPanels : public testing::Test {
protected:
    void TearDown() override
    {
        CEngineState::SetLightEffectMode(0);
        CEngineState::SetDetailProtection(0.0f);
        CEngineState::SetAdaptiveLuminanceFlags(0);
        CEngineState::SetAskForSaveProject(m_ask);
    }
    const bool m_ask = CEngineState::AskForSaveProject();
};

}  // namespace

TEST_F(PostProcessingPanels, ModesShowTheirSectionsAndExactlyOneModeButtonIsChecked)
{
    Dock d;
    struct Row {
        D::ESection section;
        const char* title;
        bool finalise, expert;
    };
    const Row rows[] = {
        {D::eHDRAlgorithms, "HDR Algorithmen", true, true},
        {D::eExpertInfo, "Informations-Assistent", false, true},
        {D::eColourSpace, "intelligenter Farbraum (SCA)", true, false},
        {D::eToneMapping, nullptr, false, true},
        {D::eFilters, nullptr, false, true},
        {D::eGreyConversion, "Grauwandlung", false, false},
        {D::eFilmType, "Filmtyp", false, false},
        {D::eLightEffect, "Lichtwirkung", true, false},
        {D::eStructure, "Struktur-Assistent", false, false},
        {D::eOptimizer, "Optimierungs-Assistent", true, false},
        {D::eGrain, "Filmkorn", true, false},
        {D::eSelectivePainter, "lokale Anpassungen", true, false},
        {D::eStencil, "Kratzer/Sensorverunreinigungen", true, false},
        {D::eWebAnimation, "Web-Animationen", false, false},
        {D::eStack, nullptr, false, true},
        {D::ePages, nullptr, false, false},  // expert mode with an empty stack
    };
    const auto expectMode = [&d, &rows](bool expert) {
        EXPECT_EQ(d.dock->ExpertModeButton()->isChecked(), expert);
        EXPECT_EQ(d.dock->FinishModeButton()->isChecked(), !expert);
        for (const Row& r : rows) {
            QWidget* w = d.dock->Section(r.section);
            ASSERT_NE(w, nullptr);
            SCOPED_TRACE(testing::Message() << "section " << r.section << (expert ? " expert" : " finalise"));
            if (r.title) EXPECT_EQ(static_cast<QGroupBox*>(w)->title(), r.title);
            EXPECT_EQ(d.shown(w), expert ? r.expert : r.finalise);
        }
        // Always there, whatever the mode; never shown, whatever the mode.
        EXPECT_TRUE(d.shown(d.dock->RadarPanel()));
        EXPECT_FALSE(d.shown(d.dock->ColourTonesPanel()));
        for (CPanelSection* s : d.dock->VariantSections()) EXPECT_FALSE(d.shown(s->VariantsButton()));
    };
    expectMode(false);  // after construction

    // A click toggles the clicked button first; the handler then sets both, so clicking the checked mode keeps it.
    struct Click {
        QPushButton* button;
        bool expert;
    };
    for (const Click& c : {Click{d.dock->ExpertModeButton(), true}, Click{d.dock->ExpertModeButton(), true},
                           Click{d.dock->FinishModeButton(), false}, Click{d.dock->FinishModeButton(), false}}) {
        c.button->click();
        expectMode(c.expert);
    }
    d.dock->ExpertModeButton()->click();
    d.dock->finishModeButtonClicked();
    expectMode(false);

    // The pages need an operator in expert mode, and finalise mode hides them again.
    d.dock->addNewOperator(d.dock->OperatorItems()[0]);
    EXPECT_FALSE(d.shown(d.dock->Section(D::ePages)));
    d.dock->ExpertModeButton()->click();
    EXPECT_TRUE(d.shown(d.dock->Section(D::ePages)));
    d.dock->FinishModeButton()->click();
    EXPECT_FALSE(d.shown(d.dock->Section(D::ePages)));

    // Both buttons checked ends in finalise mode; neither leaves the sections as they were.
    d.dock->ExpertModeButton()->setChecked(true);
    d.dock->SetupDockWidgetByMode();
    EXPECT_TRUE(d.shown(d.dock->LightEffectPanel()));
    EXPECT_FALSE(d.shown(d.dock->StackGroup()));
    d.dock->ExpertModeButton()->setChecked(false);
    d.dock->FinishModeButton()->setChecked(false);
    d.dock->SetupDockWidgetByMode();
    EXPECT_TRUE(d.shown(d.dock->LightEffectPanel()));
}

TEST_F(PostProcessingPanels, CollapsiblesIniKeepsTheSectionsOpenStates)
{
    QTemporaryDir home;
    const QString folder = home.path() + "/";
    const QString file = folder + "collapsibles.ini";
    const auto opened = [](const Dock& d) {
        return std::array<bool, 3>{d.dock->ToneMappingSection()->IsOpened(), d.dock->FilterSection()->IsOpened(),
                                   d.dock->RadarPanel()->IsOpened()};
    };
    {
        Dock first(nullptr, folder);  // first start: no file, everything open
        EXPECT_EQ(opened(first), (std::array<bool, 3>{true, true, true}));
        first.dock->CollapsiblesToSettings();
        QSettings ini(file, QSettings::IniFormat);
        for (const char* key :
             {"PostProcessingDock/ToneMapping", "PostProcessingDock/PostProcess", "PostProcessingDock/Radar"})
            EXPECT_EQ(ini.value(key).toString(), "true") << key;
        first.dock->RadarPanel()->Collapse(false);
        first.dock->CollapsiblesToSettings();
    }
    {
        Dock restarted(nullptr, folder);
        EXPECT_EQ(opened(restarted), (std::array<bool, 3>{true, true, false}));
        restarted.dock->ToneMappingSection()->Collapse(false);
        restarted.dock->CollapsiblesToSettings();
    }
    EXPECT_EQ(opened(Dock(nullptr, folder)), (std::array<bool, 3>{false, true, false}));

    // A damaged file opens everything and is replaced at close.
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("[PostProcessingDock\nRadar=false\nToneMapping=false\n");
    }
    {
        Dock d(nullptr, folder);
        EXPECT_EQ(opened(d), (std::array<bool, 3>{true, true, true}));
        d.dock->CollapsiblesToSettings();
    }
    EXPECT_EQ(opened(Dock(nullptr, folder)), (std::array<bool, 3>{true, true, true}));
}

TEST_F(PostProcessingPanels, ThemeStylesAndTheInformationText)
{
    Dock d;
    QList<std::pair<QString, bool>> styled;
    d.dock->SetButtonStyler([&styled](QPushButton* b, bool green) { styled << std::pair{b->objectName(), green}; });
    const QList<std::pair<QString, bool>> expected = {
        {"exportLR", true}, {"exportPS", true}, {"exportPSE", true}, {"exportCancel", false}};
    EXPECT_EQ(styled, expected);

    // Another theme: the search field takes its colours, the buttons are styled again.
    styled.clear();
    const auto previous = GUI::CStyleSheetCodes::SetReplacer(
        [](const QString& text) { return QString(text).replace("STYLE_BORDERCOLOR", "a1b2c3"); });
    d.dock->SetDynamicStyleSheets();
    GUI::CStyleSheetCodes::SetReplacer(previous);
    EXPECT_TRUE(d.dock->SearchField()->styleSheet().contains("#a1b2c3"))
        << d.dock->SearchField()->styleSheet().toStdString();
    EXPECT_EQ(styled, expected);

    QString info;
    d.dock->GetInfoText(info);
    EXPECT_EQ(
        info,
        QCoreApplication::translate("HDRPostProcessingDockWidget", "HDRPostProcessingDockWidget") +
            QCoreApplication::translate("HDRPostProcessingDockWidget", "HDRPostProcessingDockWidget RealtimeAnimMode") +
            QCoreApplication::translate("HDRPostProcessingDockWidget", "HDRPostProcessingDockWidget PanoramaMode") +
            "</br>");
}

TEST_F(PostProcessingPanels, LightEffectRecalculatesOnlyForAnotherEffect)
{
    Dock d;
    CLightEffectPanel* p = d.dock->LightEffectPanel();
    EXPECT_EQ(CEngineState::LightEffectMode(), 0);
    EXPECT_FLOAT_EQ(CEngineState::EdgeProtectExponent(), 1.0f);
    EXPECT_FALSE(d.shown(p->DetailProtectionSlider()));
    struct Case {
        int click;
        int mode;
        QStringList log;
    };
    const Case cases[] = {
        {2, 2, {"stop", "recalc", "create"}},  // "Nacht" while "Tageslicht"
        {2, 2, {}},                            // the current effect again
        {1, 1, {"stop", "recalc", "create"}},
        {0, 0, {"stop", "recalc", "create"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        d.window.log.clear();
        p->Button(c.click)->click();
        EXPECT_EQ(CEngineState::LightEffectMode(), c.mode);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p->Button(i)->isChecked(), i == c.mode) << i;
        EXPECT_EQ(d.window.log, c.log);
    }
    // A loaded effect comes back into the buttons; anything but dusk and night shows daylight.
    for (const auto& [mode, checked] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{7, 0}}) {
        CEngineState::SetLightEffectMode(mode);
        p->setTonemappingMultipleButtonStateByMode();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p->Button(i)->isChecked(), i == checked) << mode << " " << i;
    }
    // Detail protection 0.5: exponent 1 - 0.7 * 0.5^0.4, one recalculation without touching the previews.
    d.window.log.clear();
    p->DetailProtectionSlider()->SetValueF(0.5f);
    emit p->DetailProtectionSlider()->valueUpdated();
    EXPECT_NEAR(CEngineState::EdgeProtectExponent(), 0.4695f, 5e-4f);
    EXPECT_EQ(d.window.log, QStringList{"recalc"});
}

TEST_F(PostProcessingPanels, StructureAndGreyFilterReachEveryPresetBeforeTheRecalculation)
{
    Dock d;
    CStructurePanel* s = d.dock->StructurePanel();
    EXPECT_FALSE(d.shown(s));
    EXPECT_FALSE(d.shown(d.dock->GreyConversionPanel()));
    // The hand-over comes first, then the previews stop, the result is recalculated and the previews start.
    s->TypeButton(5)->click();
    EXPECT_EQ(d.window.log, (QStringList{"structure", "stop", "recalc", "create"}));
    ASSERT_EQ(d.window.structure.size(), 1);
    EXPECT_EQ(d.window.structure[0].type, 5);
    EXPECT_EQ(d.window.structure[0].colours, (std::array<int, 4>{0x1FDF1F, 0xDF5F1F, 0x1F1FDF, 0xDF1FDF}));
    EXPECT_EQ(d.preset.m_iStructureType, 5);
    EXPECT_FLOAT_EQ(d.preset.m_fStructureValue, 0.25f);
    EXPECT_EQ(d.preset.m_aiStructureColors[1], 0xDF5F1F);
    // While the classes are shown the previews are left alone.
    d.window.log.clear();
    s->ShowButton()->click();
    EXPECT_EQ(d.window.log, (QStringList{"structure", "recalc"}));
    EXPECT_TRUE(d.preset.m_bShowStructureDetection);
    // The batch window's and the project's calls hand nothing over.
    d.window.log.clear();
    EXPECT_EQ(d.dock->getStructureType(), 5);
    d.dock->setStructureType(0);
    d.dock->setStructureSliderValues(0.25f, 1, 1, 1, 1);
    EXPECT_EQ(d.dock->getStructureType(), 0);
    EXPECT_TRUE(d.window.log.isEmpty());

    d.dock->GreyConversionPanel()->FilterButton(1)->click();  // red
    EXPECT_EQ(d.window.log, (QStringList{"grey", "stop", "recalc", "create"}));
    ASSERT_EQ(d.window.grey.size(), 1);
    EXPECT_FLOAT_EQ(d.window.grey[0].first, 0.0f);
    EXPECT_FLOAT_EQ(d.window.grey[0].second, 100.0f / 300.0f);
    EXPECT_FLOAT_EQ(d.preset.m_fGreyScaleColor, 0.0f);
    EXPECT_FLOAT_EQ(d.preset.m_fGreyScaleSaturation, 100.0f / 300.0f);
    // A project restores the sliders silently; the reset button then follows them.
    HDRSlider* hue = d.dock->GreyConversionPanel()->HueSlider();
    HDRSlider* intensity = d.dock->GreyConversionPanel()->IntensitySlider();
    hue->SetValueF(0.5f);
    intensity->SetValueF(0.0f);
    EXPECT_TRUE(d.dock->GreyConversionPanel()->ResetButton()->isEnabled());
    d.dock->SetGreyScaleResetEnabled();
    EXPECT_FALSE(d.dock->GreyConversionPanel()->ResetButton()->isEnabled());
}

TEST_F(PostProcessingPanels, TheInformationPanelListsWhatIsStillOnAndClearsIt)
{
    Dock d;
    CExpertInfoPanel* info = d.dock->ExpertInfoPanel();
    using I = CExpertInfoPanel;
    const auto rows = [&] {
        QStringList on;
        for (int r = 0; r < I::eRows; ++r)
            if (info->RowLabel(I::ERow(r))->isVisibleTo(info)) on << info->RowLabel(I::ERow(r))->text();
        if (info->NothingLabel()->isVisibleTo(info)) on << info->NothingLabel()->text();
        return on;
    };
    COptimizerPanel* optimizer = d.dock->OptimizerPanel();
    optimizer->SetAllOptimizerButtonsInActive();
    optimizer->SetAllActiveInactiveButtonState();
    d.dock->ExpertModeButton()->click();  // switching to expert mode refreshes the panel
    EXPECT_EQ(rows(), QStringList{"keine Sonderfunktionen aktiv"});

    optimizer->SetAllOptimizerButtonsActive();
    optimizer->SetAllActiveInactiveButtonState();
    d.dock->RecalcExpertInfoArea();
    EXPECT_EQ(rows(), QStringList{"Optimierungs-Assistent aktiv"});
    d.window.log.clear();
    info->ClearButton(I::eOptimizer)->click();
    EXPECT_FALSE(optimizer->AllActiveButton()->isChecked());
    EXPECT_TRUE(d.window.log.contains("recalc"));
    EXPECT_EQ(rows(), QStringList{"keine Sonderfunktionen aktiv"});

    // Grain: only the analogue row goes with the analogue reset.
    CGrainPanel* grain = d.dock->GrainPanel();
    grain->AnalogButton()->click();
    grain->FraktalButton()->setChecked(true);
    grain->GrainAreaUpdate();
    d.dock->RecalcExpertInfoArea();
    EXPECT_EQ(rows(), (QStringList{"Natürliches Korn aktiv", "Fraktales Korn aktiv"}));
    info->ClearButton(I::eAnalogGrain)->click();
    EXPECT_FALSE(grain->State().analogOn);
    EXPECT_TRUE(grain->State().fractalOn);
    EXPECT_EQ(rows(), QStringList{"Fraktales Korn aktiv"});
    info->ClearButton(I::eFractalGrain)->click();

    // A film type from the shipped file: its row clears through the panel's own reset.
    CFilmTypePanel* film = d.dock->FilmTypePanel();
    ASSERT_GT(film->ComboBox()->count(), 2);
    film->ComboBox()->setCurrentIndex(2);
    EXPECT_GE(film->FilmTypeIndex(), 1);
    EXPECT_EQ(d.preset.m_iFilmTyp, film->FilmTypeIndex());
    EXPECT_TRUE(d.window.log.contains(QString("film %1").arg(film->FilmTypeIndex())));
    d.dock->RecalcExpertInfoArea();
    EXPECT_EQ(rows(), QStringList{"Fotofilm aktiv"});
    info->ClearButton(I::eFilmType)->click();
    EXPECT_EQ(film->FilmTypeIndex(), 0);
    EXPECT_EQ(d.preset.m_iFilmTyp, 0);
    EXPECT_EQ(rows(), QStringList{"keine Sonderfunktionen aktiv"});

    // Every feature button leads back to finalise mode.
    for (int r = 0; r < I::eRows; ++r) {
        d.dock->ExpertModeButton()->click();
        ASSERT_TRUE(d.dock->ExpertMode());
        info->FeatureButton(I::ERow(r))->click();
        EXPECT_FALSE(d.dock->ExpertMode()) << r;
    }
}

TEST_F(PostProcessingPanels, APresetMadeCurrentTakesTheGreyFilterAndTheFilmType)
{
    Dock d;
    d.dock->GreyConversionPanel()->FilterButton(6)->click();  // blue
    d.dock->FilmTypePanel()->ComboBox()->setCurrentIndex(2);
    const int film = d.dock->FilmTypePanel()->FilmTypeIndex();
    ASSERT_GE(film, 1);
    CPostProcessing other;
    EXPECT_EQ(other.m_iFilmTyp, 0);
    d.dock->SetCurrentPostProcessing(&other);
    EXPECT_FLOAT_EQ(other.m_fGreyScaleColor, 240.0f / 360.0f);
    EXPECT_FLOAT_EQ(other.m_fGreyScaleSaturation, 100.0f / 300.0f);
    EXPECT_EQ(other.m_iFilmTyp, film);
    d.dock->SetCurrentPostProcessing(&d.preset);
}

TEST_F(PostProcessingPanels, TheMergePanelsChangeTheMergeThroughTheOperatorDock)
{
    Dock d;
    HDROperatorDockWidget op(d.session, d.prompt, nullptr);
    auto* deGhost = op.findChild<QGroupBox*>(QStringLiteral("deGhostGroup"));
    ASSERT_NE(deGhost, nullptr);
    d.dock->SetMergeOperatorDock(&op);
    CHDRAlgorithmPanel* a = d.dock->HDRAlgorithmPanel();
    CFusionProfilePanel* f = d.dock->FusionProfilePanel();
    // Copied from the operator dock: the seven metrics, every operator.
    ASSERT_EQ(a->MetricComboBox()->count(), 7);
    EXPECT_EQ(a->MetricComboBox()->itemText(0), op.MetricEntries()[0]);
    EXPECT_EQ(a->MetricComboBox()->itemText(6), op.MetricEntries()[6]);
    ASSERT_EQ(a->AlgorithmComboBox()->count(), op.GetHDRAlgorithmAmount());
    ASSERT_GE(op.GetHDRAlgorithmAmount(), 3);
    EXPECT_TRUE(a->IntegralButton()->isChecked());
    EXPECT_FALSE(a->DiscreteButton()->isChecked());
    // No profile: "Profil auswählen" and the separator only, the group hidden.
    EXPECT_EQ(f->ProfileComboBox()->count(), 2);
    EXPECT_FALSE(d.shown(f));
    ASSERT_TRUE(QDir().mkpath(op.ProfilesFolder()));
    deGhost->setChecked(false);
    ASSERT_TRUE(op.SaveProfile(op.ProfilesFolder() + "Abend.pfp"));  // de-ghosting off
    ASSERT_TRUE(op.SaveProfile(op.ProfilesFolder() + "Weg.pfp"));    // removed below, after it was listed
    op.FillFusionProfileComboBox();
    d.dock->FillProfiles();  // as the operator dock does after saving or importing
    ASSERT_EQ(f->ProfileComboBox()->count(), 4);
    EXPECT_TRUE(d.shown(f));
    op.SetOperatorByIndex(0);

    // A profile: loaded, the algorithm follows silently, the series prepared, de-ghosting on before and off in
    // the profile erases the painted weights, then the merge and the post-processing again.
    deGhost->setChecked(true);
    d.window.log.clear();
    a->SetAlgorithmIndexSilently(0);
    f->ProfileComboBox()->setCurrentIndex(2);
    EXPECT_EQ(d.window.log, (QStringList{"prepare", "deghost erase", "stop", "merge", "recalc", "create"}));
    const int row = op.GetCurrentHDRAlgorithmIndex();
    EXPECT_EQ(a->AlgorithmComboBox()->currentIndex(), row);
    EXPECT_FALSE(op.DeGhostOn());
    // "Profil auswählen": nothing loaded, nothing recalculated, the operator dock's combo follows.
    d.window.log.clear();
    f->ProfileComboBox()->setCurrentIndex(0);
    EXPECT_TRUE(d.window.log.isEmpty());
    EXPECT_EQ(op.Settings().op, row);
    // A profile that cannot be read: reported by the operator dock, the merge kept, the choice back where it was.
    ASSERT_TRUE(QFile::remove(op.ProfilesFolder() + "Weg.pfp"));
    d.prompt.Script({0});
    f->ProfileComboBox()->setCurrentIndex(3);
    EXPECT_TRUE(d.window.log.isEmpty()) << d.window.log.join(", ").toStdString();
    EXPECT_EQ(f->ProfileComboBox()->currentIndex(), 0);
    EXPECT_EQ(op.Settings().op, row);

    // The algorithm: the previews stop before the merge is prepared.
    d.window.log.clear();
    a->AlgorithmComboBox()->setCurrentIndex(row == 1 ? 2 : 1);
    EXPECT_EQ(d.window.log, (QStringList{"stop", "prepare", "merge", "recalc", "create"}));
    EXPECT_EQ(op.GetCurrentHDRAlgorithmIndex(), row == 1 ? 2 : 1);
    // The metric: the operator dock first, then the previews stop; no preparation.
    d.window.log.clear();
    ASSERT_NE(a->MetricComboBox()->currentIndex(), 4);
    a->MetricComboBox()->setCurrentIndex(4);
    EXPECT_EQ(op.Settings().metric, 4);
    EXPECT_EQ(d.window.log, (QStringList{"stop", "merge", "recalc", "create"}));
    // The checked fusion button changes nothing; the discrete one hides the metric controls, the integral one
    // shows label and combo but not the browser button.
    d.window.log.clear();
    a->IntegralButton()->click();
    EXPECT_TRUE(a->IntegralButton()->isChecked());
    EXPECT_EQ(op.Settings().fusion, 1);
    EXPECT_TRUE(d.window.log.isEmpty());
    a->DiscreteButton()->click();
    EXPECT_EQ(op.Settings().fusion, 0);
    EXPECT_FALSE(a->IntegralButton()->isChecked());
    EXPECT_FALSE(d.shown(a->MetricLabel()));
    EXPECT_FALSE(d.shown(a->MetricComboBox()));
    EXPECT_EQ(d.window.log, (QStringList{"stop", "merge", "recalc", "create"}));
    a->IntegralButton()->click();
    EXPECT_TRUE(d.shown(a->MetricLabel()));
    EXPECT_TRUE(d.shown(a->MetricComboBox()));
    EXPECT_FALSE(d.shown(a->MetricBrowserButton()));
    // The operator dock's own changes come back without a recalculation.
    d.window.log.clear();
    d.dock->SetMetricIndex(6);
    EXPECT_EQ(a->MetricComboBox()->currentIndex(), 6);
    op.SetOperatorByIndex(0);
    d.dock->show();  // showing the dock takes the operator dock's row
    EXPECT_EQ(a->AlgorithmComboBox()->currentIndex(), 0);
    EXPECT_TRUE(d.window.log.isEmpty());
    d.dock->SetMergeOperatorDock(nullptr);  // the operator dock goes first
    op.SetFusionMirror(nullptr);
}

TEST_F(PostProcessingPanels, RetouchSwitchesAndTheStencilWindowsRoundTrip)
{
    const int selective = CEngineState::SelectiveCalcMode(), stencils = CEngineState::StencilCopyMode();
    CEngineState::SetStencilCopyMode(1);
    Dock d;
    CSelectivePainterPanel* painter = d.dock->SelectivePainterPanel();
    CStencilPanel* stencil = d.dock->StencilPanel();
    // After construction: painting on, its optimizer off, stencils on.
    EXPECT_TRUE(painter->ActiveButton()->isChecked());
    EXPECT_FALSE(painter->OptimizerButton()->isChecked());
    EXPECT_EQ(CEngineState::SelectiveCalcMode(), 1);
    EXPECT_TRUE(stencil->ActiveButton()->isChecked());
    EXPECT_EQ(CEngineState::StencilCopyMode(), 1);
    // The optimizer button while painting is off switches painting on.
    painter->ActiveButton()->click();
    EXPECT_EQ(CEngineState::SelectiveCalcMode(), 0);
    d.window.log.clear();
    painter->OptimizerButton()->click();
    EXPECT_TRUE(painter->ActiveButton()->isChecked());
    EXPECT_EQ(CEngineState::SelectiveCalcMode(), 1);
    EXPECT_TRUE(d.dock->SelectivePainterOptimizerOn());
    EXPECT_EQ(d.window.log, QStringList{"recalc"});
    stencil->ActiveButton()->click();
    EXPECT_EQ(CEngineState::StencilCopyMode(), 0);

    struct Case {
        const char* name;
        bool painter, preview, confirm, autoUndo, presets;
        QStringList log;
    };
    const Case cases[] = {
        {"full size, confirmed: preview size for the window and back", false, false, true, false, true,
         {"m_iStencilWindowOpened", "preview on", "stop", "stencil window at preview, stencils 0", "preview off",
          "create"}},
        {"preview size: kept, recalculated", false, true, true, false, true,
         {"m_iStencilWindowOpened", "recalc", "stop", "stencil window at preview, stencils 0", "recalc", "create"}},
        {"not confirmed: back to full size all the same", false, false, false, false, true,
         {"m_iStencilWindowOpened", "preview on", "stop", "stencil window at preview, stencils 0", "preview off",
          "create"}},
        {"undo point first; a hidden presets dock is left alone", false, true, false, true, false,
         {"undo", "m_iStencilWindowOpened", "recalc", "stencil window at preview, stencils 0", "recalc"}},
        // The painter works at full size on the result without its painting and the stencils; during its
        // session the painting mode is the one it had before, the stencils stay off.
        {"painter from preview size: full size for the window and back", true, true, true, false, true,
         {"m_iSelectivePaintWindowOpened", "preview off", "stop", "painter at full, painting 0, stencils 0",
          "preview on", "create"}},
        {"painter at full size: kept, recalculated", true, false, true, false, true,
         {"m_iSelectivePaintWindowOpened", "recalc", "stop", "painter at full, painting 0, stencils 0", "recalc",
          "create"}},
        {"painter not confirmed: back to preview size all the same", true, true, false, false, true,
         {"m_iSelectivePaintWindowOpened", "preview off", "stop", "painter at full, painting 0, stencils 0",
          "preview on", "create"}},
        {"painter: undo point first; a hidden presets dock is left alone", true, false, false, true, false,
         {"undo", "m_iSelectivePaintWindowOpened", "recalc", "painter at full, painting 0, stencils 0", "recalc"}},
    };
    const bool undo = d.session.Options().m_bAutoUndoStencil;
    const bool undoPainter = d.session.Options().m_bAutoUndoSelectivePaint;
    EXPECT_TRUE(painter->OpenButton()->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.window.preview = c.preview;
        d.window.confirmStencils = d.window.confirmPainter = c.confirm;
        d.window.presetsShown = c.presets;
        d.session.Options().m_bAutoUndoStencil = c.autoUndo && !c.painter;
        d.session.Options().m_bAutoUndoSelectivePaint = c.autoUndo && c.painter;
        stencil->ActiveButton()->setChecked(false);
        painter->ActiveButton()->setChecked(false);
        CEngineState::SetStencilCopyMode(c.painter ? 1 : 0);
        // Painting switched off before the painter opens: off while its starting picture is computed and
        // during the session, on afterwards.
        CEngineState::SetSelectiveCalcMode(c.painter ? 0 : 1);
        d.preset.m_bParametersChanged = false;
        d.window.log.clear();
        (c.painter ? painter->OpenButton() : stencil->OpenButton())->click();
        EXPECT_EQ(d.window.log, c.log);
        EXPECT_EQ(d.window.preview, c.preview);
        // Opening a window leaves its switch on, confirmed or not; the other's mode is as it was.
        EXPECT_TRUE((c.painter ? painter->ActiveButton() : stencil->ActiveButton())->isChecked());
        EXPECT_EQ(CEngineState::StencilCopyMode(), 1);
        if (c.painter) EXPECT_EQ(CEngineState::SelectiveCalcMode(), 1);
        // The stencil window's preview-size recalculation marks the preset too; the painter's return always does.
        EXPECT_EQ(d.preset.m_bParametersChanged, c.painter || c.confirm || c.preview);
    }
    d.session.Options().m_bAutoUndoStencil = undo;
    d.session.Options().m_bAutoUndoSelectivePaint = undoPainter;
    CEngineState::SetSelectiveCalcMode(selective);
    CEngineState::SetStencilCopyMode(stencils);
}

TEST_F(PostProcessingPanels, ColourSpaceChoicesSetTheEngineAndTheOptions)
{
    CEngineState::SetAdaptiveLuminanceFlags(7);
    Dock d;
    GUI::CComboBox* combo = d.dock->ColourSpacePanel()->ComboBox();
    EXPECT_EQ(combo->currentText(), "Bildmittelwert");
    EXPECT_EQ(CEngineState::AdaptiveLuminanceFlags(), 0);
    ASSERT_FALSE(d.window.luminance.isEmpty());
    EXPECT_EQ(d.window.luminance.last(), (std::pair{true, false}));
    EXPECT_TRUE(d.window.log.isEmpty());
    EXPECT_FALSE(d.shown(d.dock->ColourSpacePanel()->ShowButton()));
    struct Case {
        int index;
        int flags;
        std::pair<bool, bool> options;
        int recalculations;
    };
    const Case cases[] = {{2, 4641, {true, true}, 1}, {0, 0, {false, false}, 1}, {0, 0, {false, false}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        d.window.log.clear();
        const qsizetype before = d.window.luminance.size();
        combo->setCurrentIndex(c.index);
        EXPECT_EQ(CEngineState::AdaptiveLuminanceFlags(), c.flags);
        EXPECT_EQ(d.window.luminance.last(), c.options);
        EXPECT_EQ(d.window.luminance.size() - before, c.recalculations);
        EXPECT_EQ(d.window.log.count("recalc"), c.recalculations);
        EXPECT_FALSE(d.window.log.contains("stop"));
    }
}

TEST_F(PostProcessingPanels, HandBackButtonsFollowTheHostApplication)
{
    Dock d;
    CExportToHostPanel* p = d.dock->ExportPanel();
    using B = CExportToHostPanel;
    struct Case {
        const char* application;
        const char* type;
        std::array<bool, 4> shown;  // Lightroom, Photoshop, Photoshop Elements, cancel
    };
    const Case cases[] = {
        {"none", "", {false, false, false, false}},
        {"Photoshop", "FILTER", {false, true, false, true}},
        {"Photoshop Elements", "AUTOMATE", {false, false, true, false}},
        {"Lightroom", "", {true, false, false, false}},
        {"photoshop", "", {false, false, false, false}},
        {"none", "", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        d.dock->SetExportAreaByImportApplication(c.application, c.type);
        for (int i = 0; i < B::eButtonCount; ++i) EXPECT_EQ(d.shown(p->Button(B::EButton(i))), c.shown[i]) << i;
    }
    EXPECT_EQ(p->Button(B::ePhotoshop)->text(), "  Export -> Photoshop");
    EXPECT_EQ(p->Button(B::eCancel)->text(), "  Abbrechen");
    for (int i = 0; i < 3; ++i) p->Button(B::EButton(i))->click();
    EXPECT_EQ(d.window.sends, 3);

    // Cancel ends the program without the save question; a refused close keeps the question.
    CEngineState::SetAskForSaveProject(true);
    d.window.closeAccepted = false;
    p->Button(B::eCancel)->click();
    EXPECT_EQ(d.window.closes, 1);
    EXPECT_TRUE(CEngineState::AskForSaveProject());
    d.window.closeAccepted = true;
    p->Button(B::eCancel)->click();
    EXPECT_EQ(d.window.closes, 2);
    EXPECT_FALSE(CEngineState::AskForSaveProject());
    EXPECT_EQ(d.window.sends, 3);
}

TEST_F(PostProcessingPanels, MagnifierDrawsLocksAndFlipsOnlyWhenItMay)
{
    ModelTest::LoadedSession loaded(3, 400, 300);
    ASSERT_TRUE(loaded.Loaded());
    Dock d(&loaded.Session());
    const QImage cleared = d.picture().toImage();
    ASSERT_EQ(cleared.size(), QSize(262, 196));
    d.dock->UpdateRadarTooltip("Space");
    EXPECT_TRUE(d.dock->RadarPanel()->toolTip().contains("Space"));

    // Without a post-processed result (none yet, or the merge view) the picture stays as it is; the position is
    // still taken.
    d.dock->UpdateRadarLabel(0.25f, 0.75f);
    EXPECT_EQ(d.picture().toImage(), cleared);
    EXPECT_EQ(d.dock->RadarPanel()->Magnifier().LastX(), 0.25f);
    ASSERT_TRUE(d.session.ApplyPreset(&d.preset, CDocumentSession::ERun::eFullSize, QSize()));
    d.session.SetMergeView(true);
    d.dock->UpdateRadarLabel(0.25f, 0.75f);
    EXPECT_EQ(d.picture().toImage(), cleared);
    d.session.SetMergeView(false);
    d.dock->UpdateRadarLabel(0.25f, 0.75f);
    const QImage drawn = d.picture().toImage();
    EXPECT_NE(drawn, cleared);

    // The lock shortcut acts only while the dock is shown and the pointer is over the picture.
    const auto& m = d.dock->RadarPanel()->Magnifier();
    d.window.pointerOver = true;
    d.dock->OnRadarLock();  // hidden dock
    EXPECT_FALSE(m.Locked());
    d.dock->show();
    d.window.pointerOver = false;
    d.dock->OnRadarLock();
    EXPECT_FALSE(m.Locked());
    d.window.pointerOver = true;
    d.dock->OnRadarLock();
    EXPECT_TRUE(m.Locked());
    EXPECT_NE(d.picture().toImage(), drawn);  // the lock's frame
    d.dock->UpdateRadarLabel(0.9f, 0.1f);
    EXPECT_EQ(m.CentreX(), 0.25f);
    d.dock->OnRadarLock();  // unlocking moves to the last position at once
    EXPECT_FALSE(m.Locked());
    EXPECT_EQ(m.CentreX(), 0.9f);

    // A click flips the split and redraws.
    const QImage before = d.picture().toImage();
    QTest::mouseClick(d.dock->RadarPanel()->Label(), Qt::LeftButton);
    EXPECT_EQ(m.Mode(), 1);
    EXPECT_NE(d.picture().toImage(), before);

    // A new project: reset and the empty picture.
    d.dock->ResetRadarLabel();
    d.dock->ClearRadarLabel();
    EXPECT_EQ(d.picture().toImage(), cleared);
    EXPECT_EQ(m.Mode(), 0);
    EXPECT_EQ(m.CentreX(), 0.5f);
}

TEST_F(PostProcessingPanels, TheOptimizerLearnsBeforeTheBuildAndRecalculatesThroughTheDock)
{
    QTemporaryDir folder;
    const QString user = folder.path() + "/";
    QFile ini(user + "optimizer.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Sharpen]\namount=1\n0\\trend=-30\n0\\timestamp=1700000000\n");
    ini.close();
    const QString theme = QIcon::themeName();
    QIcon::setThemeName("silk");
    Dock d(nullptr, user);
    COptimizerPanel* panel = d.dock->OptimizerPanel();
    ASSERT_NE(panel, nullptr);
    for (QPushButton* b : {panel->Button(0), panel->Button(1), panel->Button(2), panel->Button(3), panel->Button(4),
                           panel->ResetButton()})
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
    QIcon::setThemeName(theme);
    EXPECT_EQ(d.dock->Section(D::eOptimizer), panel);
    // Read before the panels were built: the trend is the learned one, the pushed values 0.5.
    EXPECT_FLOAT_EQ(d.dock->Optimizer()[4].learned, -0.30f);
    EXPECT_FLOAT_EQ(panel->State().offset[4], -0.30f);
    EXPECT_EQ(d.dock->Optimizer()[4].value, 0.5f);

    d.window.log.clear();
    panel->Button(1)->click();
    EXPECT_EQ(d.window.log, QStringList{"recalc"});

    // The reset recalculates, previews stopped around it, only while the post-processed result is shown.
    struct Case {
        bool shown;
        QStringList log;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {"stop", "recalc", "create"}}}) {
        SCOPED_TRACE(c.shown);
        d.window.log.clear();
        d.window.postProcessedView = c.shown;
        panel->OpacitySlider()->SetValueF(0.5f);  // something to reset
        panel->EnableOptimizerResetButton();
        d.prompt.Script({0});
        panel->ResetButton()->click();
        EXPECT_EQ(d.window.log, c.log);
        EXPECT_FALSE(QFile::exists(user + "optimizer.ini"));
    }

    // A saved result: the switched-on optimizers' trends are appended, here DeNoise's alone.
    panel->SetAllOptimizerButtonsInActive();
    panel->Button(0)->click();
    d.dock->OptimizerDataToSettings();
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.startsWith("[DeNoise]\n") && text.contains("amount=1\n") && text.contains("0\\trend=0\n") &&
                text.contains("0\\timestamp="))
        << text.constData();
    EXPECT_FALSE(text.contains("[Gamma]")) << text.constData();
}
