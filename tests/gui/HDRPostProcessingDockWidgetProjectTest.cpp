// The post-processing dock's part of a project offscreen: a dock saved and a second one opened from the file
// (panels, engine settings, stencils, no recalculation), a project without the dock's keys, and the stored choices
// that need the list or the stencil window to show (profile names, categories, film position, modes, stencil
// groups).
#include "HDRPostProcessingDockWidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "CColourSpacePanel.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CFilmTypePanel.h"
#include "CGrainPanel.h"
#include "CGreyConversionPanel.h"
#include "CHDRAlgorithmPanel.h"
#include "CIniFloatVariants.h"
#include "CLightEffectPanel.h"
#include "COptimizerPanel.h"
#include "CPostProcessing.h"
#include "CRetouchPanels.h"
#include "CStencilPainter.h"
#include "CStructurePanel.h"
#include "HDRCollapsible.h"
#include "HDRSlider.h"
#include "CPostProcessingDockStandInHost.h"
#include "IPostProcessingDockHost.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "StencilRecords.h"

namespace {

// The window's side: recalculations are counted through the dock's signal, hand-overs logged.
class Window : public CPostProcessingDockStandInHost {
public:
    QStringList log;
    bool PreviewMode() const override { return false; }
    double Now() const override { return 0.0; }
    void ProcessEvents() override {}
    void StopAllPreviews() override { log << "stop"; }
    void CreateAllPreviews() override { log << "create"; }
    void SetAllStructureData(const SStructureHandOver&) override { log << "structure"; }
    void SetAllGreyScale(float hue, float intensity) override { log << QString("grey %1 %2").arg(hue).arg(intensity); }
    void SetAllFilmTypes(int index) override { log << QString("film %1").arg(index); }
    void PrepareMerge() override { log << "prepare"; }
    void DeGhost(bool) override { log << "deghost"; }
    void RerunMerge() override { log << "merge"; }
    bool PresetsShown() const override { return true; }
    bool PostProcessedViewShown() const override { return true; }
};

// A dock with its stencil window and a current preset, its fusion profile list filled, its categories checked as
// a document reset leaves them.
struct Dock {
    Dock()
    {
        BrelvioInitResources();
        testing::internal::CaptureStdout();
        dock = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, nullptr, dir.path() + "/");
        testing::internal::GetCapturedStdout();
        dock->SetHost(&window);
        dock->SetStencilWindow(&stencils);
        QObject::connect(dock.get(), &HDRPostProcessingDockWidget::postProcessingRequested,
                         [this] { window.log << "recalc"; });
        dock->SetCurrentPostProcessing(&preset);
        GUI::CComboBox* profiles = dock->FusionProfilePanel()->ProfileComboBox();
        profiles->clear();
        profiles->addItems({"Profil auswählen", "Innen", "Außen", "Innen"});
        documentReset();
    }
    void documentReset()
    {
        for (int i = 1; i <= 6; ++i) dock->FilterButton(i)->setChecked(true);
        dock->updateFilterList();
    }
    void load(const QString& path)
    {
        window.log.clear();
        QSettings settings(path, QSettings::IniFormat);
        dock->LoadProject(settings, QString());
    }

    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    Window window;
    CPostProcessing preset;
    CStencilPainter stencils{session, prompt, nullptr, QSize(1000, 700)};
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
};

void writeIni(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Restores the engine settings the dock's load sets and the test guard does not.
class PostProcessingDockProject : public testing::Test {
protected:
    void TearDown() override
    {
        CEngineState::SetLightEffectMode(0);
        CEngineState::SetDetailProtection(0.0f);
        CEngineState::SetFilmTypeAfterMode(m_filmAfter);
        CEngineState::SetRadiusDisplayMode(m_radius);
        CEngineState::SetSelectiveCalcMode(m_selective);
        CEngineState::SetStencilCopyMode(m_stencil);
        CEngineState::SetAdaptiveLuminanceFlags(m_luminance);
    }
    const int m_filmAfter = CEngineState::FilmTypeAfterMode();
    const bool m_radius = CEngineState::RadiusDisplayMode();
    const int m_selective = CEngineState::SelectiveCalcMode();
    const int m_stencil = CEngineState::StencilCopyMode();
    const int m_luminance = CEngineState::AdaptiveLuminanceFlags();
};

}  // namespace

TEST_F(PostProcessingDockProject, ASavedDockOpensAsSavedWithoutARecalculation)
{
    Dock a;
    HDRPostProcessingDockWidget& d = *a.dock;
    d.ToneMappingSection()->Collapse(true);
    d.FilterSection()->Collapse(false);
    d.FusionProfilePanel()->SetProfileIndex(2);
    d.FilterButton(5)->setChecked(false);
    d.FilterButton(7)->setChecked(true);
    d.PanoramaCheckBox()->setChecked(true);
    d.RadiusDisplayButton()->setChecked(true);
    d.GreyConversionPanel()->HueSlider()->SetValueF(0.25f);
    d.GreyConversionPanel()->IntensitySlider()->SetValueF(0.75f);
    CEngineState::SetLightEffectMode(2);
    d.LightEffectPanel()->DetailProtectionSlider()->SetValueF(0.75f);
    CEngineState::SetFilmTypeAfterMode(0);
    d.OptimizerPanel()->OpacitySlider()->SetValueF(0.25f);
    for (int i = 0; i < 5; ++i) d.OptimizerPanel()->Button(i)->setChecked(i == 1 || i == 4);
    d.OptimizerPanel()->TypeComboBox()->setCurrentIndex(3);
    d.StencilPanel()->ActiveButton()->setChecked(true);
    d.SelectivePainterPanel()->OptimizerButton()->setChecked(true);
    d.ColourSpacePanel()->ComboBox()->setCurrentIndex(1);
    CGrainPanel& grain = *d.GrainPanel();
    grain.AnalogButton()->setChecked(true);
    grain.FormButton(2)->setChecked(true);
    grain.AnalogISOSlider()->SetCenterValueF(0.5f);
    grain.AnalogISOSlider()->SetValueF(0.75f);
    grain.FraktalIterationSlider()->SetValueF(0.25f);
    grain.SetRandomValues(0.123456789f, 0.987654321f);
    const std::vector<SStencilData> placed = {stencil(0.25, 0.5, 0.05f, true, 0.75, 0.5),
                                              stencil(0.6, 0.2, 0.03f, false, 0.4, 0.8),
                                              stencil(0.1, 0.9, 0.01f, true, 0.3, 0.3)};
    for (unsigned i = 0; i < placed.size(); ++i) a.stencils.SetStencilData(i, placed[i]);
    const CPostProcessingDockKeys::SState saved = d.ProjectState();

    const QString path = a.dir.filePath("project.brelvio");
    {
        QSettings settings(path, QSettings::IniFormat);
        d.SaveProject(settings, a.dir.filePath("project.data"));
        ASSERT_TRUE(CIniFloatVariants::Apply(settings));
    }
    {
        const QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(settings.value("PostProcessingDock/StencilAmount").toInt(), 3);
        EXPECT_EQ(settings.value("PostProcessingDock/Stencil2/radius").toFloat(), 0.01f);
        EXPECT_FALSE(settings.contains("PostProcessingDock/Stencil3/radius"));
    }

    // Another dock, after the engine settings moved on, opens the file.
    CEngineState::SetLightEffectMode(0);
    CEngineState::SetFilmTypeAfterMode(1);
    CEngineState::SetRadiusDisplayMode(false);
    Dock b;
    b.load(path);
    HDRPostProcessingDockWidget& e = *b.dock;
    EXPECT_FALSE(b.window.log.contains("recalc")) << b.window.log.join(", ").toStdString();
    EXPECT_FALSE(b.window.log.contains("merge"));

    const CPostProcessingDockKeys::SState s = e.ProjectState();
    EXPECT_TRUE(s.toneMappingOpen);
    EXPECT_FALSE(s.postProcessOpen);
    EXPECT_EQ(e.FusionProfilePanel()->ProfileComboBox()->currentIndex(), 2);
    EXPECT_EQ(s.categories, (std::array<bool, 6>{true, true, true, true, false, true}));
    EXPECT_TRUE(e.FilterButton(7)->isChecked());
    EXPECT_TRUE(e.PanoramaCheckBox()->isChecked());
    EXPECT_TRUE(CEngineState::PanoramaMode());
    EXPECT_TRUE(CEngineState::RadiusDisplayMode());
    EXPECT_EQ(s.greyColour, saved.greyColour);
    EXPECT_EQ(s.greySaturation, saved.greySaturation);
    EXPECT_TRUE(b.window.log.contains(QString("grey %1 %2").arg(saved.greyColour).arg(saved.greySaturation)))
        << "every preset takes the grey filter";
    EXPECT_EQ(CEngineState::LightEffectMode(), 2);
    EXPECT_TRUE(e.LightEffectPanel()->Button(2)->isChecked()) << "the light effect buttons follow the mode";
    EXPECT_EQ(s.edgeProtect, saved.edgeProtect);
    EXPECT_EQ(CEngineState::FilmTypeAfterMode(), 0);
    EXPECT_TRUE(e.FilmTypePanel()->PreButton()->isChecked());
    EXPECT_FALSE(e.FilmTypePanel()->PostButton()->isChecked());
    EXPECT_EQ(s.optimizeOpacity, saved.optimizeOpacity);
    EXPECT_EQ(s.optimizerChecked, saved.optimizerChecked);
    EXPECT_TRUE(e.OptimizerPanel()->Slider(1)->isVisibleTo(e.OptimizerPanel())) << "the sliders follow the buttons";
    EXPECT_FALSE(e.OptimizerPanel()->Slider(0)->isVisibleTo(e.OptimizerPanel()));
    EXPECT_EQ(e.OptimizerPanel()->TypeComboBox()->currentIndex(), 3);
    EXPECT_TRUE(e.StencilPanel()->ActiveButton()->isChecked());
    EXPECT_EQ(CEngineState::StencilCopyMode(), 1);
    EXPECT_TRUE(e.SelectivePainterPanel()->OptimizerButton()->isChecked());
    EXPECT_EQ(e.ColourSpacePanel()->ComboBox()->currentIndex(), 1);
    EXPECT_EQ(s.grain.analog, true);
    EXPECT_EQ(s.grain.forms, saved.grain.forms);
    EXPECT_EQ(s.grain.analogCenterISO, saved.grain.analogCenterISO);
    EXPECT_EQ(s.grain.analogISO, saved.grain.analogISO);
    EXPECT_EQ(s.grain.fraktalIteration, saved.grain.fraktalIteration);
    EXPECT_EQ(e.GrainPanel()->AnalogRandomValue(), 0.123456789f) << "the random values exactly";
    EXPECT_EQ(e.GrainPanel()->FraktalRandomValue(), 0.987654321f);
    EXPECT_TRUE(e.GrainPanel()->AnalogRandomButton()->isEnabled()) << "the grain panel follows its switches";

    ASSERT_EQ(b.stencils.GetNumStencils(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SStencilData r = b.stencils.GetStencilData(i);
        EXPECT_EQ(r.dDstX, placed[i].dDstX);
        EXPECT_EQ(r.dDstY, placed[i].dDstY);
        EXPECT_EQ(r.dSrcX, placed[i].dSrcX);
        EXPECT_EQ(r.dSrcY, placed[i].dSrcY);
        EXPECT_EQ(r.fRadius, placed[i].fRadius);
        EXPECT_EQ(r.fOpacity, placed[i].fOpacity);
        EXPECT_EQ(r.bFindBestMatch, placed[i].bFindBestMatch);
    }
}

TEST_F(PostProcessingDockProject, AProjectWithoutTheDocksKeys)
{
    Dock d;
    HDRPostProcessingDockWidget& e = *d.dock;
    e.ToneMappingSection()->Collapse(true);
    e.FilterSection()->Collapse(true);
    e.FilterButton(7)->setChecked(true);
    e.PanoramaCheckBox()->setChecked(true);
    e.RadiusDisplayButton()->setChecked(true);
    e.GreyConversionPanel()->HueSlider()->SetValueF(0.9f);
    e.FilmTypePanel()->ComboBox()->setCurrentIndex(e.FilmTypePanel()->ComboBox()->count() - 1);
    CEngineState::SetLightEffectMode(1);
    e.LightEffectPanel()->DetailProtectionSlider()->SetValueF(1.0f);
    e.StructurePanel()->setStructureType(4);
    e.StructurePanel()->setStructureSliderValues(0.9f, 0.1f, 0.2f, 0.3f, 0.4f);
    e.OptimizerPanel()->OpacitySlider()->SetValueF(1.0f);
    d.stencils.SetStencilData(0, stencil(0.5, 0.5, 0.02f));
    e.ColourSpacePanel()->ComboBox()->setCurrentIndex(2);
    const int luminance = CEngineState::AdaptiveLuminanceFlags();

    const QString path = d.dir.filePath("other.brelvio");
    writeIni(path, "[General]\nVersion=200\n");
    d.load(path);
    EXPECT_FALSE(e.ToneMappingSection()->IsOpened());
    EXPECT_FALSE(e.FilterSection()->IsOpened());
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(e.FilterButton(i)->isChecked()) << "category " << i;
    EXPECT_FALSE(e.PanoramaCheckBox()->isChecked());
    EXPECT_FALSE(CEngineState::PanoramaMode());
    EXPECT_FALSE(e.RadiusDisplayButton()->isChecked());
    EXPECT_FLOAT_EQ(e.GreyConversionPanel()->HueSlider()->GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(e.GreyConversionPanel()->IntensitySlider()->GetValueF(), 0.0f);
    EXPECT_EQ(e.FilmTypePanel()->ComboBox()->currentIndex(), 0);
    EXPECT_TRUE(d.window.log.contains("film 0")) << "every preset takes the reset film type";
    HDRSlider* graining = e.FilmTypePanel()->GrainingSlider();
    EXPECT_EQ(graining->GetValueInt(), graining->GetCenterValueInt()) << "the graining of entry 0";
    EXPECT_EQ(CEngineState::LightEffectMode(), 0);
    HDRSlider* edge = e.LightEffectPanel()->DetailProtectionSlider();
    EXPECT_EQ(edge->GetValueInt(), edge->GetCenterValueInt());
    EXPECT_EQ(CEngineState::FilmTypeAfterMode(), 1);
    EXPECT_TRUE(e.FilmTypePanel()->PostButton()->isChecked());
    EXPECT_EQ(e.StructurePanel()->getStructureType(), 0);
    EXPECT_FLOAT_EQ(e.StructurePanel()->SmoothSlider()->GetValueF(), 0.25f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(e.StructurePanel()->ClassSlider(i)->GetValueF(), 1.0f);
    HDRSlider* opacity = e.OptimizerPanel()->OpacitySlider();
    EXPECT_EQ(opacity->GetValueInt(), opacity->GetCenterValueInt());
    EXPECT_EQ(d.stencils.GetNumStencils(), 0u);
    EXPECT_EQ(e.ColourSpacePanel()->ComboBox()->currentIndex(), 2) << "the colour space is not touched";
    EXPECT_EQ(CEngineState::AdaptiveLuminanceFlags(), luminance);
    EXPECT_FALSE(d.window.log.contains("recalc"));
}

TEST_F(PostProcessingDockProject, StoredChoicesThatNeedTheListsAndTheStencilWindow)
{
    struct Case {
        const char* name;
        const char* keys;  // lines of [PostProcessingDock]
        std::function<void(Dock&)> check;
    };
    const auto amount = [](unsigned n) { return [n](Dock& d) { EXPECT_EQ(d.stencils.GetNumStencils(), n); }; };
    const Case cases[] = {
        {"profile no entry carries", "FusionProfileName=Garten",
         [](Dock& d) { EXPECT_EQ(d.dock->FusionProfilePanel()->ProfileComboBox()->currentIndex(), 0); }},
        {"profile on two entries", "FusionProfileName=Innen",
         [](Dock& d) { EXPECT_EQ(d.dock->FusionProfilePanel()->ProfileComboBox()->currentIndex(), 3); }},
        {"smoothing category off",
         "EnhanceButton=true\nGeometryButton=true\nExposureButton=true\nColorizeButton=true\nSmoothButton=false\n"
         "ArtisticButton=true",
         [](Dock& d) {
             for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.dock->FilterButton(i)->isChecked(), i != 5) << i;
             EXPECT_FALSE(d.dock->FilterButton(7)->isChecked()) << "the panorama category only when stored true";
         }},
        {"panorama category stored true", "PanoramaButton=true",
         [](Dock& d) { EXPECT_TRUE(d.dock->FilterButton(7)->isChecked()); }},
        {"film position stored before", "FilmTypPrePost=0",
         [](Dock& d) {
             EXPECT_EQ(CEngineState::FilmTypeAfterMode(), 0);
             EXPECT_TRUE(d.dock->FilmTypePanel()->PreButton()->isChecked());
         }},
        {"film type 3 stored", "FilmTyp=3\nFilmTypGrainingSlider=@Variant(\\0\\0\\0\\x87?\\0\\0\\0)",
         [](Dock& d) {
             EXPECT_EQ(d.dock->FilmTypePanel()->ComboBox()->currentIndex(), 0);
             HDRSlider* g = d.dock->FilmTypePanel()->GrainingSlider();
             EXPECT_EQ(g->GetValueInt(), g->GetCenterValueInt());
         }},
        {"an earlier version in expert mode", "SplittedModeExpertChecked=true\nSplittedModeFinishChecked=false",
         [](Dock& d) {
             EXPECT_TRUE(d.dock->ExpertMode());
             EXPECT_FALSE(d.dock->FinishModeButton()->isChecked());
             EXPECT_FALSE(d.dock->Section(HDRPostProcessingDockWidget::eColourSpace)->isVisibleTo(d.dock.get()));
         }},
        {"this version keeps the mode", "OptimizeType=2",
         [](Dock& d) { EXPECT_TRUE(d.dock->FinishModeButton()->isChecked()); }},
        {"optimizer type outside the list", "OptimizeType=12",
         [](Dock& d) { EXPECT_EQ(d.dock->OptimizerPanel()->TypeComboBox()->currentIndex(), 1); }},
        {"no stencil", "StencilAmount=0", amount(0)},
        {"a group without radius",
         "StencilAmount=1\nStencil0\\srcx=0.2\nStencil0\\srcy=0.3\nStencil0\\dstx=0.6\nStencil0\\dsty=0.7\n"
         "Stencil0\\opacity=0.5\nStencil0\\findbestmatch=false",
         [](Dock& d) {
             ASSERT_EQ(d.stencils.GetNumStencils(), 1u);
             const SStencilData r = d.stencils.GetStencilData(0);
             EXPECT_EQ(r.fRadius, 0.025f);
             EXPECT_EQ(r.fOpacity, 0.5f);
             EXPECT_EQ(r.dSrcX, 0.2);
             EXPECT_EQ(r.dDstY, 0.7);
             EXPECT_FALSE(r.bFindBestMatch);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dock d;
        d.dock->FinishModeButton()->click();
        d.dock->OptimizerPanel()->TypeComboBox()->setCurrentIndex(1);
        d.stencils.SetStencilData(0, stencil(0.5, 0.5, 0.02f));
        d.stencils.SetStencilData(1, stencil(0.2, 0.5, 0.02f));
        const QString path = d.dir.filePath("choices.brelvio");
        writeIni(path, QString("[PostProcessingDock]\n") + c.keys + "\n");
        d.load(path);
        c.check(d);
        EXPECT_FALSE(d.window.log.contains("recalc"));
    }

    // A count beyond what the window keeps: the first 200 groups.
    Dock d;
    QString many = "[PostProcessingDock]\nStencilAmount=250\n";
    for (int i = 0; i < 250; ++i)
        many += QString("Stencil%1\\srcx=0.1\nStencil%1\\srcy=0.1\nStencil%1\\dstx=0.%2\nStencil%1\\dsty=0.5\n")
                    .arg(i)
                    .arg(i % 9 + 1);
    const QString path = d.dir.filePath("many.brelvio");
    writeIni(path, many);
    d.load(path);
    EXPECT_EQ(d.stencils.GetNumStencils(), 200u);
}
