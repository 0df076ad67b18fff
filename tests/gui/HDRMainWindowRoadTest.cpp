// The photographer's main road in the real main window on the offscreen platform, with a bracket of a real
// radiance map: every change in a dock that recomputes the merge or the post-processing reaches the central
// picture, a loaded bracket shows finished with the selected preset and takes operators at once, and a project
// saved with a built stack, a changed merge and changed panels reopens in a new window as it was saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "CColourSpacePanel.h"
#include "CComboBox.h"
#include "CDisplayPicture.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExposureDock.h"
#include "CExposureSeries.h"
#include "CHDRAlgorithmPanel.h"
#include "CLightEffectPanel.h"
#include "COptimizerPanel.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDROperatorDockWidget.h"
#include "HDRPixmapCreator.h"
#include "HDRPostProcessListWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "HDRSlider.h"
#include "HDRTonemappingListWidget.h"
#include "LoadOptionsFile.h"
#include "MainWindowParts.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "TestImages.h"
#include "_QListWidget.h"

static void PrintTo(const QVariant& v, std::ostream* os) { *os << v.toString().toStdString(); }

namespace {

// The largest difference of one colour channel between two pictures of the same size; -1 for another size.
int largestStep(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int step = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i)
            step = std::max({step, std::abs(qRed(p[i]) - qRed(q[i])), std::abs(qGreen(p[i]) - qGreen(q[i])),
                             std::abs(qBlue(p[i]) - qBlue(q[i]))});
    }
    return step;
}

// The picture the central view would show for a post-processed buffer, made as the window makes it.
QImage displayed(const unsigned short* buffer, int width, int height)
{
    const CDisplayPicture picture = CDisplayPicture::Colour(buffer, width, height, -1, -1);
    picture.TakeBorderColour();
    return HDRPixmapCreator::FromPicture(picture).toImage();
}

// One operator of a stack as a project keeps it: kernel, switch and every parameter value.
struct SStackEntry {
    QString kernel;
    bool active = false;
    std::vector<std::vector<float>> parameters;
};

std::vector<SStackEntry> stackOf(const CPostProcessing* preset)
{
    std::vector<SStackEntry> stack;
    if (!preset) return stack;
    for (const SOperator& op : preset->m_vOperators) {
        SStackEntry e{op.m_sKernel, op.m_bActive, {}};
        for (const SParameter& p : op.m_vParameters) e.parameters.emplace_back(p.m_afValues, p.m_afValues + 256);
        stack.push_back(std::move(e));
    }
    return stack;
}

// Stacks equal as a preset file keeps them: values to the file's step of 1/1000.
void expectSameStack(const std::vector<SStackEntry>& reopened, const std::vector<SStackEntry>& saved)
{
    ASSERT_EQ(reopened.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE("operator " + std::to_string(i) + " " + saved[i].kernel.toStdString());
        EXPECT_EQ(reopened[i].kernel, saved[i].kernel);
        EXPECT_EQ(reopened[i].active, saved[i].active);
        ASSERT_EQ(reopened[i].parameters.size(), saved[i].parameters.size());
        for (std::size_t k = 0; k < saved[i].parameters.size(); ++k)
            for (std::size_t j = 0; j < 256; ++j)
                ASSERT_NEAR(reopened[i].parameters[k][j], saved[i].parameters[k][j], 0.0005f)
                    << "parameter " << k << " value " << j;
    }
}

// The dock groups of a project file, key by key.
QMap<QString, QVariant> dockKeys(const QString& project)
{
    // The magnifier's position follows the pointer; opening a project resets the film type and with it the
    // graining slider by design.
    const QStringList following = {"RadarActualX", "RadarActualY", "RadarLastX", "RadarLastY",
                                   "FilmTypGrainingSlider"};
    QSettings ini(project, QSettings::IniFormat);
    QMap<QString, QVariant> keys;
    for (const char* group : {"ExposureDock", "OperatorDock", "PostProcessingDock", "PresetsDock", "Filter"}) {
        ini.beginGroup(QLatin1String(group));
        for (const QString& key : ini.allKeys())
            if (!following.contains(key)) keys.insert(QLatin1String(group) + "/" + key, ini.value(key));
        ini.endGroup();
    }
    return keys;
}

class Road : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
        s_pBrackets = new QTemporaryDir;
        for (const char* name : {"a", "b"}) QDir().mkpath(s_pBrackets->path() + "/" + name);
        // Two brackets: the atrium at -2, 0 and +2 EV, and the same scene darker by a stop.
        for (const auto& [name, evs] : {std::pair<const char*, std::vector<float>>{"a", {-2.0f, 0.0f, 2.0f}},
                                        {"b", {-3.0f, -1.0f, 1.0f}}}) {
            const auto files = TestImages::WriteRadianceBracket(
                "data/hdr/mpi_atrium_3.hdr", (s_pBrackets->path() + "/" + name).toStdString(), evs, 480);
            QStringList& paths = std::string(name) == "a" ? s_first : s_second;
            for (const std::string& f : files) paths << QString::fromStdString(f);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_pBrackets;
        s_pBrackets = nullptr;
    }
    void SetUp() override
    {
        ASSERT_EQ(s_first.size(), 3) << "the bracket could not be written";
        ASSERT_EQ(s_second.size(), 3);
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(SkipLoadOptionsDialog(m_home.path()));
        CEngineState::SetAskForSaveProject(false);
        COptions::getInstance()->m_bRealTime = true;
    }
    void TearDown() override
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
        COptions::getInstance()->m_bRealTime = m_realTime;
        COptions::getInstance()->m_bPreviewBuffer = m_preview;
        CEngineState::SetAskForSaveProject(true);
    }

    // A new window, as the program starts: with startMessage as its command line (files or a project).
    HDRMainWindow* Start(const QString& startMessage)
    {
        if (m_window) m_window->close();  // quit, as the user does
        m_window.reset();
        m_window = std::make_unique<HDRMainWindow>(0, startMessage, QStringLiteral("Linux"), &m_prompt);
        m_window->show();
        m_window->Session().Options().m_bAutoSafeBox = false;  // no optional questions in the way
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::processEvents();
        return m_window.get();
    }
    static QString CommandLine(const QStringList& files) { return files.join(' '); }

    HDRImagePreview* View() const { return Part<HDRImagePreview>(m_window, "m_pImagePreview"); }
    QImage Shown() const { return View()->Pixmap().toImage(); }
    HDRPostProcessingDockWidget* PostProcessing() const
    {
        return Registered<HDRPostProcessingDockWidget>(m_window, CWindowRegistry::ePostProcessingDock);
    }
    HDRPresetsDockWidget* Presets() const
    {
        return Registered<HDRPresetsDockWidget>(m_window, CWindowRegistry::ePresetsDock);
    }
    HDROperatorDockWidget* Operators() const
    {
        return Registered<HDROperatorDockWidget>(m_window, CWindowRegistry::eHDROperatorDock);
    }
    CExposureDock* Exposures() const
    {
        return Registered<CExposureDock>(m_window, CWindowRegistry::eExposureSeriesDock);
    }
    _QListWidget* Stack() const { return PostProcessing()->StackList(); }
    int StackRows() const { return Stack()->count(); }
    int SelectedTile() const
    {
        return static_cast<int>(Presets()->Tiles().indexOf(Presets()->GetSelectedPresetGroupBox()));
    }

    // The shown post-processed picture is the session's result of its shown preset, drawn as the window
    // draws it.
    void ExpectShowsTheResult() const
    {
        int w = 0, h = 0;
        const unsigned short* result = m_window->GetActualPPBuffer(&w, &h);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(largestStep(Shown(), displayed(result, w, h)), 0) << "the central view shows another picture";
    }
    // The shown result is preset run afresh on the merged picture.
    void ExpectFinishedWith(CPostProcessing* preset) const
    {
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(m_window->ShownPostProcessing(), preset);
        int w = 0, h = 0;
        const unsigned short* merged = m_window->GetActualHDRBuffer(&w, &h);
        ASSERT_NE(merged, nullptr);
        CPostProcessingBuffers fresh;
        ASSERT_TRUE(fresh.Init(merged, QSize(w, h), QSize(w, h), false));
        ASSERT_TRUE(preset->Process(fresh, m_window->ExposureSeries()->m_uiWidth,
                                    m_window->ExposureSeries()->m_uiHeight, false));
        EXPECT_EQ(largestStep(Shown(), displayed(fresh.Buffer(false), w, h)), 0)
            << "the central view does not show the merge finished with the selected preset";
    }

    // The user's edits of the stack: a double click on an entry of the tone mapping or filter catalogue adds
    // it; a slider of a row's page is moved and let go.
    void AddOperator(int catalogueRow, bool toneMapping)
    {
        QListWidget* list = toneMapping ? static_cast<QListWidget*>(PostProcessing()->ToneMappingList())
                                        : static_cast<QListWidget*>(PostProcessing()->PostProcessList());
        QListWidgetItem* item = list->item(catalogueRow);
        ASSERT_NE(item, nullptr);
        emit list->itemDoubleClicked(item);
    }
    // Rows of operators the catalogue does not offer: no page edits them and a read of their preset's file
    // leaves them out (with "Missing Effect"), so the user takes them out of the stack first.
    void RemoveUnavailableRows()
    {
        for (int r = StackRows() - 1; r >= 0; --r)
            if (PostProcessing()->KnownOperatorIndex(Stack()->item(r)->data(Qt::UserRole).toUInt()) < 0)
                PostProcessing()->removeOperator(Stack()->item(r));
    }
    void MoveSlider(int row, int slider, int value)
    {
        Stack()->setCurrentRow(row);
        const int page = PostProcessing()->FindOperatorListItemIdxByRow(unsigned(row));
        const auto& sliders = PostProcessing()->ParameterSets()[page].sliders;
        ASSERT_GT(sliders.size(), slider);
        sliders[slider]->SetValueInt(value);
        sliders[slider]->EmitValueUpdated();
    }

    // The merge changed in the merge view: another operator, its first slider, and the exposures' weights.
    void ChangeMergeInMergeView(int row)
    {
        Part(m_window, "editExposureLatitudeAct")->trigger();
        Operators()->findChild<QListWidget*>("operatorList")->setCurrentRow(row);
        HDRSlider* s = nullptr;
        for (int slot = 0; !s && slot < 11; ++slot)
            s = Operators()->findChild<HDRSlider*>(QStringLiteral("slider%1_%2").arg(row).arg(slot));
        ASSERT_NE(s, nullptr);
        s->SetValueInt((s->minimum() + s->maximum()) / 3);
        s->EmitValueUpdated();
        Exposures()->PresetCombo()->setCurrentIndex(2);
        Part(m_window, "postProcessingAct")->trigger();
    }
    // Two panels of the post-processing dock: the light effect and the colour space.
    void ChangePanels()
    {
        PostProcessing()->LightEffectPanel()->Button(2)->click();
        PostProcessing()->ColourSpacePanel()->ComboBox()->setCurrentIndex(2);
    }
    // What the window shows of a saved project.
    struct SShown {
        std::vector<SStackEntry> stack;
        QImage picture;
        int tile = -1;
        int merge = -1;
    };
    SShown Now() const
    {
        return {stackOf(PostProcessing()->CurrentPostProcessing()), Shown(), SelectedTile(),
                Operators()->GetCurrentHDRAlgorithmIndex()};
    }
    // Saves the document through the save-as dialog under path.
    void SaveAs(const QString& path)
    {
        m_prompt.files = {{path}};
        m_window->saveProjectAs();
        ASSERT_TRUE(QFile::exists(path));
        ASSERT_FALSE(Part(m_window, "saveProjectAct")->isEnabled());
    }
    // Quits, starts again with the project on the command line and checks that the window shows what it
    // showed when the project was saved; a second save of the reopened project writes the same dock keys and
    // preset copies.
    void ExpectReopensAsSaved(const QString& project, const SShown& saved)
    {
        HDRMainWindow* w = Start(project);
        ASSERT_NE(w->ExposureSeries(), nullptr);
        ASSERT_TRUE(Part(w, "postProcessingAct")->isChecked());
        EXPECT_EQ(SelectedTile(), saved.tile);
        EXPECT_EQ(Operators()->GetCurrentHDRAlgorithmIndex(), saved.merge);
        ASSERT_NE(PostProcessing()->CurrentPostProcessing(), nullptr);
        EXPECT_EQ(PostProcessing()->CurrentPostProcessing(), Presets()->GetSelectedPresetGroupBox()->m_pPostProcessing);
        EXPECT_EQ(StackRows(), int(saved.stack.size()));
        for (int r = 0; r < StackRows() && r < int(saved.stack.size()); ++r)
            EXPECT_EQ(Stack()->item(r)->checkState() == Qt::Checked, saved.stack[std::size_t(r)].active) << r;
        expectSameStack(Now().stack, saved.stack);
        EXPECT_LE(largestStep(Shown(), saved.picture), 1) << "the reopened picture differs";
        ExpectShowsTheResult();

        // Written beside it; the open project keeps its path.
        const QString again = QFileInfo(project).path() + "/again.brelvio";
        w->setProjectPath(again);
        ASSERT_TRUE(w->saveProjectFile());
        w->setProjectPath(project);
        QMap<QString, QVariant> first = dockKeys(project), second = dockKeys(again);
        // The tile area's scroll position as far as the reopened window's dock, of another height, can scroll.
        const QScrollBar* bar = Presets()->PresetScrollArea()->verticalScrollBar();
        EXPECT_EQ(bar->value(), std::min(first.take("PresetsDock/ScrollVerPos").toInt(), bar->maximum()));
        second.remove("PresetsDock/ScrollVerPos");
        EXPECT_EQ(second.keys(), first.keys());
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            EXPECT_EQ(second.value(it.key()), it.value()) << it.key().toStdString() << " changed";
        const QString data = QFileInfo(project).path() + "/" + QFileInfo(project).completeBaseName() + ".data";
        const QString dataAgain = QFileInfo(project).path() + "/again.data";
        const QStringList copies = QDir(data).entryList({"pp_*.ini"}, QDir::Files, QDir::Name);
        EXPECT_EQ(copies.size(), 1) << "one changed preset, one copy";
        EXPECT_EQ(QDir(dataAgain).entryList({"pp_*.ini"}, QDir::Files, QDir::Name), copies);
        for (const QString& copy : copies) {
            QSettings a(data + "/" + copy, QSettings::IniFormat), b(dataAgain + "/" + copy, QSettings::IniFormat);
            EXPECT_EQ(a.allKeys(), b.allKeys()) << copy.toStdString();
            for (const QString& key : a.allKeys()) EXPECT_EQ(a.value(key), b.value(key)) << key.toStdString();
        }
        QFile::remove(again);
        QDir(dataAgain).removeRecursively();
    }

    static QTemporaryDir* s_pBrackets;
    static QStringList s_first, s_second;
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    const bool m_realTime = COptions::getInstance()->m_bRealTime;
    const bool m_preview = COptions::getInstance()->m_bPreviewBuffer;
    ScriptedPrompt m_prompt;
    std::unique_ptr<HDRMainWindow> m_window;
};

QTemporaryDir* Road::s_pBrackets = nullptr;
QStringList Road::s_first, Road::s_second;

}  // namespace

TEST_F(Road, ABracketFromTheCommandLineShowsFinishedAndTakesOperatorsAtOnce)
{
    HDRMainWindow* w = Start(CommandLine(s_first));
    ASSERT_NE(w->ExposureSeries(), nullptr);
    ASSERT_TRUE(Part(w, "postProcessingAct")->isChecked()) << "the first picture is the finished one";
    HDRPresetGroupBox* selected = Presets()->GetSelectedPresetGroupBox();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(PostProcessing()->CurrentPostProcessing(), selected->m_pPostProcessing);
    EXPECT_EQ(StackRows(), selected->m_pPostProcessing->m_vOperators.size());
    EXPECT_GT(StackRows(), 0);
    ExpectFinishedWith(selected->m_pPostProcessing);

    const int rows = StackRows();
    AddOperator(0, false);
    EXPECT_EQ(StackRows(), rows + 1) << "a double click on a filter adds it before any tile was clicked";
    EXPECT_TRUE(selected->ReloadButton()->isEnabled()) << "the preset now differs from its file";

    // The next bracket: shown finished with the selected preset as read from its file, not as the merge.
    w->loadExposureLatitude(s_second, true);
    ASSERT_EQ(w->ExposureSeries()->Count(), 3);
    selected = Presets()->GetSelectedPresetGroupBox();
    ASSERT_NE(selected, nullptr);
    // The edit of the last document is gone with it: the preset is as its file has it.
    EXPECT_FALSE(selected->ReloadButton()->isEnabled());
    EXPECT_EQ(StackRows(), selected->m_pPostProcessing->m_vOperators.size());
    EXPECT_LT(StackRows(), rows + 1);
    ExpectFinishedWith(selected->m_pPostProcessing);
    const int fresh = StackRows();
    AddOperator(1, true);
    EXPECT_EQ(StackRows(), fresh + 1);
}

TEST_F(Road, EveryChangeThatRecalculatesShowsTheNewPicture)
{
    HDRMainWindow* w = Start(CommandLine(s_first));
    ASSERT_NE(w->ExposureSeries(), nullptr);
    HDRPostProcessingDockWidget* dock = PostProcessing();
    CHDRAlgorithmPanel* merge = dock->HDRAlgorithmPanel();
    ASSERT_EQ(merge->AlgorithmComboBox()->currentIndex(), 1) << "the dock starts on Entropie";
    struct Case {
        const char* name;
        std::function<void()> change;
        bool mergeView;
    };
    const Case cases[] = {
        {"algorithm Entropie to Durchschnitt", [&] { merge->AlgorithmComboBox()->setCurrentIndex(0); }, false},
        {"algorithm back to Entropie", [&] { merge->AlgorithmComboBox()->setCurrentIndex(1); }, false},
        {"scene metric daylight to night", [&] { merge->MetricComboBox()->setCurrentIndex(5); }, false},
        {"discrete fusion", [&] { merge->DiscreteButton()->click(); }, false},
        {"light effect Nacht", [&] { dock->LightEffectPanel()->Button(2)->click(); }, false},
        {"light effect Dämmerung", [&] { dock->LightEffectPanel()->Button(1)->click(); }, false},
        {"colour space", [&] { dock->ColourSpacePanel()->ComboBox()->setCurrentIndex(2); }, false},
        {"every optimizer off", [&] { dock->OptimizerPanel()->AllInActiveButton()->click(); }, false},
        {"stack: a tone mapping added", [&] { AddOperator(1, true); }, false},
        {"stack: a filter added", [&] { AddOperator(0, false); }, false},
        {"stack: the added filter's slider", [&] { MoveSlider(StackRows() - 1, 0, 80); }, false},
        {"stack: the first row off", [&] { Stack()->item(0)->setCheckState(Qt::Unchecked); }, false},
        {"stack: the first row on", [&] { Stack()->item(0)->setCheckState(Qt::Checked); }, false},
        {"stack: the second row removed", [&] { dock->removeOperator(Stack()->item(1)); }, false},
        {"merge view: another operator",
         [&] { Operators()->findChild<QListWidget*>("operatorList")->setCurrentRow(3); }, true},
        {"merge view: its slider",
         [&] {
             HDRSlider* s = nullptr;
             for (int slot = 0; !s && slot < 11; ++slot)
                 s = Operators()->findChild<HDRSlider*>(QStringLiteral("slider3_%1").arg(slot));
             ASSERT_NE(s, nullptr);
             s->SetValueInt(s->GetValueInt() == s->maximum() ? s->minimum() : s->maximum());
             s->EmitValueUpdated();
         },
         true},
        {"merge view: the exposures' weight preset", [&] { Exposures()->PresetCombo()->setCurrentIndex(2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mergeView && !Part(w, "editExposureLatitudeAct")->isChecked())
            Part(w, "editExposureLatitudeAct")->trigger();
        const QImage before = Shown();
        c.change();
        QApplication::processEvents();
        EXPECT_GT(largestStep(before, Shown()), 0) << "the central picture did not change";
        if (!c.mergeView) ExpectShowsTheResult();
    }
}

TEST_F(Road, ASliderDraggedWithLiveUpdateRecalculatesOnTheNewestValueNotOnEveryMove)
{
    HDRMainWindow* w = Start(CommandLine(s_first));
    ASSERT_NE(w->ExposureSeries(), nullptr);
    PostProcessing()->ExpertModeButton()->click();  // the parameter pages show
    AddOperator(0, false);
    const int row = StackRows() - 1;
    Stack()->setCurrentRow(row);
    const int page = PostProcessing()->FindOperatorListItemIdxByRow(unsigned(row));
    ASSERT_GE(page, 0);
    HDRSlider* slider = PostProcessing()->ParameterSets()[page].sliders.value(0);
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible()) << "dock shown: " << PostProcessing()->isVisible();
    slider->m_bUpdateWhileDragging = true;
    slider->SetValueF(0.1f);
    _QSlider* inner = slider->InnerSlider();

    // The handle is taken, then the pointer moves eight times while the window is busy: the window system
    // hands the waiting moves over one after the other once it is free, each moving the handle as a move does.
    inner->setSliderDown(true);
    int runs = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&w->Session(), &CDocumentSession::resultChanged, w, [&] { ++runs; });
    const QImage before = Shown();
    const int moves = 8, span = inner->maximum() - inner->minimum();
    for (int i = 1; i <= moves; ++i) inner->setSliderPosition(inner->minimum() + span * (2 + i) / (moves + 3));
    QTest::qWait(50);
    EXPECT_GE(runs, 1) << "nothing was recalculated while the slider was dragged";
    EXPECT_LE(runs, 2) << "every move was recalculated, values already passed included";
    const float newest = slider->GetValueF();
    EXPECT_GT(newest, 0.2f) << "the handle did not follow the pointer";
    const SOperator& op = PostProcessing()->CurrentPostProcessing()->m_vOperators[std::size_t(row)];
    EXPECT_FLOAT_EQ(op.m_vParameters[0].m_afValues[0], newest);
    EXPECT_GT(largestStep(before, Shown()), 0);
    ExpectFinishedWith(PostProcessing()->CurrentPostProcessing());

    // Letting go where the last move ended calculates nothing more: the shown picture is of that value.
    runs = 0;
    inner->setSliderDown(false);
    QTest::qWait(20);
    EXPECT_EQ(runs, 0);
    EXPECT_FLOAT_EQ(op.m_vParameters[0].m_afValues[0], slider->GetValueF());
    ExpectFinishedWith(PostProcessing()->CurrentPostProcessing());
    QObject::disconnect(counting);
}

TEST_F(Road, AReopenedProjectIsTheProjectThatWasSaved)
{
    struct Case {
        const char* name;
        std::function<void()> build;  // the preset and the stack
        std::function<void()> merge;  // the merge's changes
        bool editAgain;               // reopened once, edited again, saved again
    };
    const Case cases[] = {
        {"a stack on top of a preset",
         [&] {
             Presets()->LabelClicked(Presets()->Tiles()[1]);
             RemoveUnavailableRows();
             AddOperator(1, true);
             AddOperator(0, false);
             MoveSlider(StackRows() - 1, 0, 70);
             Stack()->item(0)->setCheckState(Qt::Unchecked);
         },
         // The post-processing dock's algorithm list, which leaves the merge-operator dock's preset as it is.
         [&] { PostProcessing()->HDRAlgorithmPanel()->AlgorithmComboBox()->setCurrentIndex(0); }, false},
        {"a stack built from the empty preset",
         [&] {
             // A copy of the first preset as an own preset, emptied and built anew.
             m_prompt.texts = {QStringLiteral("Eigenes")};
             Presets()->Tiles()[0]->CopyButton()->click();
             ASSERT_TRUE(Presets()->GetSelectedPresetGroupBox()->m_bUserPreset);
             PostProcessing()->removeAllOperators();
             ASSERT_EQ(StackRows(), 0);
             AddOperator(2, true);
             AddOperator(3, false);
             MoveSlider(0, 0, 30);
         },
         [&] { ChangeMergeInMergeView(3); }, false},
        {"a preset edited twice",
         [&] {
             Presets()->LabelClicked(Presets()->Tiles()[2]);
             RemoveUnavailableRows();
             MoveSlider(0, 0, 40);
             AddOperator(0, false);
         },
         [&] { ChangeMergeInMergeView(0); }, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = m_home.path() + QString("/projects%1/road.brelvio").arg(n++);
        QDir().mkpath(QFileInfo(project).path());
        HDRMainWindow* w = Start(CommandLine(s_first));
        ASSERT_NE(w->ExposureSeries(), nullptr);
        c.merge();
        c.build();
        ChangePanels();
        QApplication::processEvents();
        const SShown saved = Now();
        SaveAs(project);
        const QSettings written(project, QSettings::IniFormat);
        EXPECT_EQ(written.value("PostProcessingDock/TonemappingMultipleMode").toInt(), 2) << "the light effect";
        EXPECT_EQ(written.value("PostProcessingDock/ScaSelectIndex").toInt(), 2) << "the colour space";
        ExpectReopensAsSaved(project, saved);
        if (!c.editAgain) continue;

        // The reopened project edited again and saved in place: it reopens with both edits.
        MoveSlider(1, 0, 60);
        Stack()->item(0)->setCheckState(Qt::Unchecked);
        QApplication::processEvents();
        const SShown twice = Now();
        ASSERT_TRUE(Part(m_window, "saveProjectAct")->isEnabled()) << "the edit counts as a change";
        m_window->saveProject();
        ExpectReopensAsSaved(project, twice);
    }
}
