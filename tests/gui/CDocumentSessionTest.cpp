// The document session without any window: a bracket made from a real radiance map loaded, merged,
// finished by an installed preset with a sharp closing denoise, shown, saved and reopened. Then the
// same bracket through the main window's loader and save command: its merged picture, display
// picture and project files must be those of the session.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BracketRuns.h"
#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CEngineLink.h"
#include "CEngineState.h"
#include "COptimizerPanel.h"
#include "COptionsStore.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "COptionsWindowSettings.h"
#include "CPostProcessing.h"
#include "CRestorePoints.h"
#include "CWindowRegistry.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "IDeGhostMirror.h"
#include "ISeriesWindows.h"
#include "MP_Settings.h"
#include "MainWindowParts.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "ScopedMainWindow.h"
#include "ScriptedPrompt.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned short> pixels(const unsigned short* p, int w, int h)
{
    return p ? std::vector<unsigned short>(p, p + std::size_t(w) * h * 3) : std::vector<unsigned short>();
}

// The largest difference of two pictures of one size; -1 for different sizes.
int maxDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
{
    if (a.size() != b.size()) return -1;
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

// "Entrauschen" at sharpness 0.05, unmasked, blended normally at 100 %: a neighbour whose luminance
// equals the pixel's pulls it towards the mean, one that differs by a single unit hardly does, so a
// step of one unit in the picture it finishes can move a pixel by a few per cent of the range.
void appendSharpDenoise(CPostProcessing& preset)
{
    SOperator op;
    op.m_sKernel = "MP_calcPixelDeNoiseAverage";
    op.m_uiId = qHash(op.m_sKernel);
    op.m_eType = 1;
    SParameter sharpness, mask, layer, areas;
    sharpness.m_afValues[0] = 0.05f;
    mask.m_eType = eSPLINE;
    for (int k = 0; k < 6; ++k) {
        mask.m_afValues[2 * k] = 0.2f * float(k);
        mask.m_afValues[2 * k + 1] = 1.0f;
    }
    layer.m_eType = eCOMBO;
    layer.m_afValues[1] = 100.0f;
    areas.m_eType = eGEO;
    op.m_vParameters = {sharpness, mask, layer, areas};
    preset.m_vOperators.append(op);
}

// Every file below folder (relative name -> contents).
std::vector<std::pair<QString, QByteArray>> filesBelow(const QString& folder)
{
    std::vector<std::pair<QString, QByteArray>> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        files.emplace_back(QDir(folder).relativeFilePath(path), f.readAll());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class DocumentSession : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
        s_dir = new TestSupport::TempDir;
        if (TestSupport::KeptBracket(
                {s_dir->path(), TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr"), 300, 200, "-2 0 2 --no-exif"}))
            for (const char* name : {"exp_0_-2.0.tif", "exp_1_+0.0.tif", "exp_2_+2.0.tif"})
                s_files << QString::fromStdString((s_dir->path() / name).string());
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
        s_files.clear();
    }
    void SetUp() override
    {
        BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
        ASSERT_EQ(s_files.size(), 3) << "make_bracket.py needs python3-numpy and python3-opencv";
        // Starting the options writes the language below the home folder: the work folder stands for it.
        qputenv("HOME", QByteArray::fromStdString(m_work.path().string()));
        COptions::getInstance()->m_bPreviewBuffer = false;  // the full-size pictures
        CEngineState::SetCreateHistoryMode(0);
        m_preset.SetSettingsPath(QString(BRELVIO_DATA_DIR) + "/settings/pp_v2_0_natuerlich.ini");
        ASSERT_TRUE(m_preset.FromSettings());
    }
    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        COptions::getInstance()->m_bPreviewBuffer = m_preview;
        CEngineState::SetCreateHistoryMode(m_history);
        CEngineState::SetDisplayGammaHDRMode(m_hdrGamma);
    }
    QString Settings() const { return QString::fromStdString((m_work.path() / "settings").string()) + "/"; }
    QString ProjectPath(const char* name) const
    {
        return QString::fromStdString((m_work.path() / "projects" / name).string());
    }

    static TestSupport::TempDir* s_dir;
    static QStringList s_files;
    const bool m_preview = COptions::getInstance()->m_bPreviewBuffer;
    const int m_history = MP_UI_GetCreateHistoryMode();
    const bool m_hdrGamma = CEngineState::DisplayGammaHDRMode();
    ModelTest::ScopedWindowSettings m_settings{ModelTest::PlainLoadOptions()};
    const QByteArray m_oldHome = qgetenv("HOME");
    TestSupport::TempDir m_work;
    CPostProcessing m_preset;
};

TestSupport::TempDir* DocumentSession::s_dir = nullptr;
QStringList DocumentSession::s_files;

TEST_F(DocumentSession, LoadMergePresetPictureSaveAndReopenWithoutAWindow)
{
    appendSharpDenoise(m_preset);
    CDocumentSession session(Settings());
    QSignalSpy documents(&session, &CDocumentSession::documentChanged);
    QSignalSpy results(&session, &CDocumentSession::resultChanged);
    QSignalSpy busy(&session, &CDocumentSession::busyChanged);

    // A file that cannot be decoded is left out; the others are decoded once and merged.
    const QString broken = QString::fromStdString(m_work.file("broken.tif").string());
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    ASSERT_EQ(session.LoadFiles({s_files[0], broken, s_files[1], s_files[2]}), 3);
    CExposureSeries* series = session.Series();
    ASSERT_NE(series, nullptr);
    EXPECT_GE(documents.count(), 1);
    ASSERT_EQ(results.count(), 1);
    int w = 0, h = 0;
    const unsigned short* buffer = session.MergedBuffer(&w, &h);
    const std::vector<unsigned short> merged = pixels(buffer, w, h);
    ASSERT_GT(w * h, 0);
    EXPECT_EQ(session.ResultBuffer(true, nullptr, nullptr), series->m_pusBuffer);
    // The announced picture is what the merge view shows: the merged picture in colour.
    const CDisplayPicture shown = results.at(0).at(0).value<CDisplayPicture>();
    const CDisplayPicture expected = CDisplayPicture::Colour(series->m_pusBuffer, w, h, -1, -1);
    EXPECT_EQ(shown.m_vPixels, expected.m_vPixels);
    EXPECT_EQ(session.DisplayPicture(true).m_vPixels, expected.m_vPixels);

    // A forced merge gives the same picture and tells the listeners it was busy.
    busy.clear();
    ASSERT_TRUE(session.Merge(true));
    EXPECT_EQ(pixels(session.MergedBuffer(nullptr, nullptr), w, h), merged);
    ASSERT_EQ(busy.count(), 2);
    EXPECT_TRUE(busy.at(0).at(0).toBool());
    EXPECT_FALSE(busy.at(1).at(0).toBool());

    // The preset at full size: a picture of the merged size, changed by the preset, shown as result.
    EXPECT_EQ(session.PostProcessedBuffer(false, nullptr, nullptr), nullptr);  // nothing shown yet
    ASSERT_TRUE(session.RunPostProcessing(&m_preset, CDocumentSession::ERun::eFullSize));
    EXPECT_EQ(session.ShownPreset(), &m_preset);
    int pw = 0, ph = 0;
    buffer = session.PostProcessedBuffer(false, &pw, &ph);
    const std::vector<unsigned short> finished = pixels(buffer, pw, ph);
    ASSERT_EQ(QSize(pw, ph), QSize(w, h));
    EXPECT_NE(finished, merged);
    EXPECT_EQ(session.PostProcessedBuffer(true, nullptr, nullptr), nullptr);  // the merge view shows no result
    EXPECT_EQ(session.ResultBuffer(false, nullptr, nullptr), session.PostProcessedBuffer(false, nullptr, nullptr));
    EXPECT_EQ(session.DisplayPicture(false).m_vPixels,
              CDisplayPicture::Colour(finished.data(), w, h, -1, -1).m_vPixels);
    // A preview run works at the preview size and leaves the shown preset alone.
    CPostProcessing other;
    ASSERT_TRUE(session.RunPostProcessing(&other, CDocumentSession::ERun::ePreview));
    EXPECT_EQ(session.ShownPreset(), &m_preset);
    EXPECT_EQ(pixels(session.PostProcessedBuffer(false, nullptr, nullptr), w, h), finished);

    // Saved, closed and reopened: the same exposures and, merged and finished, the same pictures bit
    // for bit (the closing denoise turns the smallest loss in the stored exposures into a visible one).
    const QString project = ProjectPath("session.brelvio");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(project).path()));
    CProjectFile::SFrame frame;
    ASSERT_TRUE(session.SaveProject(project, frame, {}));
    session.Close();
    EXPECT_EQ(session.Series(), nullptr);
    EXPECT_EQ(session.ShownPreset(), nullptr);
    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(project);
    ASSERT_EQ(opened.status, CProjectFile::EStatus::eOk);
    ASSERT_EQ(session.OpenProject(project, opened.frame), CDocumentSession::EOpened::eOpened);
    ASSERT_EQ(session.Series()->Count(), 3);
    ASSERT_TRUE(session.Merge(true));
    EXPECT_EQ(maxDifference(pixels(session.MergedBuffer(nullptr, nullptr), w, h), merged), 0);
    ASSERT_TRUE(session.RunPostProcessing(&m_preset, CDocumentSession::ERun::eFullSize));
    EXPECT_EQ(maxDifference(pixels(session.PostProcessedBuffer(false, nullptr, nullptr), w, h), finished), 0);

    // A project whose data folder lost a buffer file is damaged.
    QDirIterator data(SProjectPaths(project).dataFolder, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(data.hasNext());
    ASSERT_TRUE(QFile::remove(data.next()));
    session.Close();
    EXPECT_EQ(session.OpenProject(project, opened.frame), CDocumentSession::EOpened::eDamaged);
}

// A restore point is written by the session alone: the project in its folder with compressed
// buffer files, its picture and thumbnail entered; the engine's own file settings come back.
TEST_F(DocumentSession, ARestorePointIsWrittenWithoutAWindow)
{
    CDocumentSession session(Settings());
    ASSERT_TRUE(QDir().mkpath(Settings()));
    EXPECT_EQ(session.WriteRestorePoint(0, {}, {}, 120, 90, 0x282828),
              CDocumentSession::ERestorePoint::eNotWritten);  // no document
    ASSERT_EQ(session.LoadFiles(s_files), 3);
    ASSERT_TRUE(session.Merge(true));

    const bool compression = CEngineLink::BufferCompression(), threads = CEngineLink::Multithreading();
    CEngineLink::SetBufferCompression(false);
    CEngineLink::SetMultithreading(false);
    CProjectFile::STimeline timeline;
    timeline.settingsPath = Settings();
    const auto written = session.WriteRestorePoint(0, {}, timeline, 120, 90, 0x282828);
    const bool compressionAfter = CEngineLink::BufferCompression(), threadsAfter = CEngineLink::Multithreading();
    CEngineLink::SetBufferCompression(compression);
    CEngineLink::SetMultithreading(threads);
    ASSERT_EQ(written, CDocumentSession::ERestorePoint::eWritten);
    EXPECT_FALSE(compressionAfter);
    EXPECT_FALSE(threadsAfter);

    CRestorePoints& points = session.RestorePoints();
    EXPECT_EQ(CProjectFile::ReadFrame(points.ProjectPath(0)).status, CProjectFile::EStatus::eOk);
    EXPECT_EQ(QImage(points.Folder(0) + "undo.png").size(), QSize(120, 90));
    EXPECT_EQ(points.EntryAmount(), 1);

    // A level past the last one has no folder: nothing is written or entered.
    EXPECT_EQ(session.WriteRestorePoint(CProjectFile::kMaxUndoLevel + 1, {}, timeline, 120, 90, 0x282828),
              CDocumentSession::ERestorePoint::eNoFolder);
    EXPECT_EQ(points.EntryAmount(), 1);
}

// What the presets dock and the central view ask of the session: a preset's tile preview and its
// result (run again only when asked), the merge view's and the shown exposure's pictures, and the
// histogram of the picture each view shows.
TEST_F(DocumentSession, PresetTilesResultsAndTheViewsPicturesComeFromTheSession)
{
    CDocumentSession session(Settings());
    int runs = 0;
    QObject::connect(&session, &CDocumentSession::busyChanged, [&runs](bool busy) { runs += busy; });
    EXPECT_FALSE(session.ApplyPreset(&m_preset, CDocumentSession::ERun::eFullSize, QSize(60, 40)));  // no document
    ASSERT_EQ(session.LoadFiles(s_files), 3);
    CExposureSeries& series = *session.Series();
    int w = 0, h = 0;
    session.MergedBuffer(&w, &h);

    // A tile in preview mode: only its small preview, at the tile's size.
    runs = 0;
    EXPECT_FALSE(session.ApplyPreset(&m_preset, CDocumentSession::ERun::ePreview, QSize(60, 40)));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(session.WorkBuffers().Size(true), QSize(60, 40));
    EXPECT_EQ(session.ShownPreset(), nullptr);
    // Chosen: its result at full size becomes the shown one; chosen again it is not run again.
    runs = 0;
    EXPECT_TRUE(session.ApplyPreset(&m_preset, CDocumentSession::ERun::eFullSize, QSize(60, 40)));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(session.ShownPreset(), &m_preset);
    EXPECT_EQ(session.WorkBuffers().Size(false), QSize(w, h));
    const std::vector<unsigned short> finished = pixels(session.PostProcessedBuffer(false, nullptr, nullptr), w, h);
    EXPECT_TRUE(session.ApplyPreset(&m_preset, CDocumentSession::ERun::eFullSize, QSize(60, 40)));
    EXPECT_EQ(runs, 1);
    // A requested recalculation runs the tile and the result again, to the same picture.
    m_preset.m_bRecalcRequested = true;
    EXPECT_TRUE(session.ApplyPreset(&m_preset, CDocumentSession::ERun::eFullSize, QSize(60, 40)));
    m_preset.m_bRecalcRequested = false;
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(pixels(session.PostProcessedBuffer(false, nullptr, nullptr), w, h), finished);

    // The merge view: the merged picture, or the weight colours' exposures blended in.
    EXPECT_EQ(session.MergeViewPicture(false, 0.5f).m_vPixels, CDisplayPicture::Colour(series, -1, -1).m_vPixels);
    session.WeightColorExposures() = {series.At(0), series.At(1), series.At(2)};
    const CDisplayPicture weighted = session.MergeViewPicture(true, 0.5f);
    EXPECT_EQ(weighted.m_vPixels,
              CDisplayPicture::Weighted(series, -1, -1, 0.5f, series.At(0), series.At(1), series.At(2)).m_vPixels);
    EXPECT_NE(weighted.m_vPixels, session.MergeViewPicture(false, 0.5f).m_vPixels);
    // The shown exposure in colour or as its weight map; nothing when none is shown.
    EXPECT_TRUE(session.ShownExposurePicture().IsNull());
    session.SetDisplayedExposure(series.At(2), true);
    EXPECT_EQ(session.ShownExposurePicture().m_vPixels, CDisplayPicture::Colour(*series.At(2), -1, -1).m_vPixels);
    session.SetDisplayedExposure(series.At(2), false);
    EXPECT_EQ(session.ShownExposurePicture().m_vPixels, CDisplayPicture::Weightmap(*series.At(2), -1, -1).m_vPixels);

    // Histograms: of the picture given, else of the post-processed result, else none.
    const std::array<bool, 5> switches{true, true, false, true, false};
    const CDisplayPicture ofSeries = session.Histogram(&series, false, 120, 80, switches);
    EXPECT_EQ(ofSeries.m_vPixels,
              CDisplayPicture::Histogram(series.m_pusBuffer, w, h, 120, 80, true, true, false, true, false).m_vPixels);
    const CDisplayPicture ofResult = session.Histogram(nullptr, true, 120, 80, switches);
    EXPECT_EQ(ofResult.m_vPixels,
              CDisplayPicture::Histogram(finished.data(), w, h, 120, 80, true, true, false, true, false).m_vPixels);
    EXPECT_NE(ofResult.m_vPixels, ofSeries.m_vPixels);
    EXPECT_TRUE(session.Histogram(nullptr, false, 120, 80, switches).IsNull());
}

TEST_F(DocumentSession, TheWindowPathGivesTheSessionsPicturesAndFiles)
{
    // Without a window: the merge view's picture and project, then the preset's result.
    const QString sessionProject = ProjectPath("session/p.brelvio");
    std::vector<unsigned short> merged, finished;
    std::vector<unsigned int> shown;
    int w = 0, h = 0;
    {
        CDocumentSession session(Settings());
        // The merge-operator dock as the window sets it up: its operator and the controls the merge
        // reads, its de-ghosting from the load options, and its keys in the project.
        ScriptedPrompt prompt;
        HDROperatorDockWidget dock(session, prompt, nullptr);
        struct Windows : ISeriesWindows, IDeGhostMirror {
            const HDROperatorDockWidget* dock = nullptr;
            ISeriesWindows* previous = nullptr;
            SMergeDockState MergeDock() const override { return dock->MergeState(); }
            SDeGhostSettings DeGhost() const override
            {
                const SLoadOptions o = IWindowSettings::Get().LoadOptions();
                return {o.deGhost, o.deGhostLocal, o.deGhostLocalMethod, o.deGhostBlend, o.deGhostStrength, false};
            }
            void SetDeGhost(const SDeGhostSettings&) override {}
            ~Windows() override { ISeriesWindows::Set(previous); }
        } windows;
        // The options' window settings the window installs.
        session.Options().Start();
        COptionsWindowSettings optionsSettings(session.Options(), IWindowSettings::Get());
        IWindowSettings* outerSettings = IWindowSettings::Set(&optionsSettings);
        const std::unique_ptr<void, std::function<void(void*)>> restore(
            &optionsSettings, [outerSettings](void*) { IWindowSettings::Set(outerSettings); });
        windows.dock = &dock;
        windows.previous = ISeriesWindows::Set(&windows);
        dock.SetDeGhostMirror(&windows);
        dock.SetDeGhostValuesFromRAWDevelopment();
        std::vector<float> block(HDROperatorDockWidget::kBlockFloats);
        dock.GetParameterValues(block.data());
        session.SetMergeOperator(dock.GetKernelName(), block.data());
        ASSERT_EQ(session.LoadFiles(s_files), 3);
        const unsigned short* buffer = session.MergedBuffer(&w, &h);
        merged = pixels(buffer, w, h);
        // The window's first view of a loaded series shows it through the HDR display gamma.
        CEngineState::SetDisplayGammaHDRMode(true);
        shown = session.DisplayPicture(true).m_vPixels;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(sessionProject).path()));
        // What the window's save writes of the merge view without restore points.
        CProjectFile::STimeline timeline;
        timeline.carry = CEngineLink::SaveTimeline();
        timeline.settingsPath = Settings();
        ASSERT_TRUE(session.SaveProject(sessionProject, {}, timeline));
        ASSERT_TRUE(session.RunPostProcessing(&m_preset, CDocumentSession::ERun::eFullSize));
        finished = pixels(session.PostProcessedBuffer(false, nullptr, nullptr), w, h);
    }

    // Through the shown main window: its loader, its central view, its save command, then the preset
    // applied as the presets dock applies it.
    const QString windowProject = ProjectPath("window/p.brelvio");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(windowProject).path()));
    ScopedMainWindow<HDRMainWindow> window;
    window->show();
    window->Session().Options().m_iAutoFirstImage = 0;  // "HDR-Bild": the merge view first
    window->loadExposureLatitude(s_files, true);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    ASSERT_EQ(window->ExposureSeries()->Count(), 3);
    int ww = 0, wh = 0;
    const unsigned short* buffer = window->GetActualHDRBuffer(&ww, &wh);
    EXPECT_EQ(pixels(buffer, ww, wh), merged);
    const QImage view =
        Part<HDRImagePreview>(window, "m_pImagePreview")->Pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(view.size(), QSize(w, h));
    std::vector<unsigned int> viewPixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) viewPixels.push_back(view.pixel(x, y));
    EXPECT_EQ(viewPixels, shown);
    ASSERT_TRUE(window->SaveProjectFromFilePath(windowProject));
    Part(window, "postProcessingAct")->setChecked(true);
    window->postProcessing();
    // The optimizer panel's passes are the window's own (the session alone has no panel): switched off here.
    Registered<HDRPostProcessingDockWidget>(window, CWindowRegistry::ePostProcessingDock)
        ->OptimizerPanel()
        ->SetAllOptimizerButtonsInActive();
    window->updatePostProcessing(&m_preset, nullptr);
    buffer = window->GetActualResultBuffer(&ww, &wh);
    EXPECT_EQ(pixels(buffer, ww, wh), finished);

    const auto sessionFiles = filesBelow(QFileInfo(sessionProject).path());
    auto windowFiles = filesBelow(QFileInfo(windowProject).path());
    // The window's selective painter takes part in its projects with a folder of its own, which a session
    // alone has no painter to write.
    const auto painters = [](const std::pair<QString, QByteArray>& f) {
        return f.first.contains(QLatin1String("/SelectivePainter/"));
    };
    ASSERT_TRUE(std::any_of(windowFiles.begin(), windowFiles.end(), painters));
    windowFiles.erase(std::remove_if(windowFiles.begin(), windowFiles.end(), painters), windowFiles.end());
    ASSERT_EQ(sessionFiles.size(), windowFiles.size());
    ASSERT_GT(sessionFiles.size(), 1u);  // the project file and its data
    for (std::size_t i = 0; i < sessionFiles.size(); ++i) {
        SCOPED_TRACE(sessionFiles[i].first.toStdString());
        EXPECT_EQ(sessionFiles[i].first, windowFiles[i].first);
        QByteArray written = windowFiles[i].second;
        if (sessionFiles[i].first.endsWith(".brelvio")) {
            // The window's docks add groups of their own: the exposure dock its weight preset
            // (equal), the post-processing and presets docks their panels and tiles. The rest is
            // the session's file, group for group.
            const QByteArray preset = "[ExposureDock]\nPreset=1\n\n";
            ASSERT_TRUE(written.contains(preset));
            written.replace(preset, "");
            for (const char* group : {"[Filter]\n", "[PostProcessingDock]\n", "[PresetsDock]\n"}) {
                const qsizetype begin = written.indexOf(group);
                ASSERT_GE(begin, 0) << group;
                const qsizetype next = written.indexOf("\n[", begin);
                written.remove(begin, next < 0 ? written.size() - begin : next + 1 - begin);
            }
            if (written.endsWith("\n\n")) written.chop(1);
        }
        EXPECT_TRUE(sessionFiles[i].second == written);
    }

    // Reopened by the window, the project gives the picture the session's reopened project gives.
    // The window's new project brings back its preview setting first: both merges show the same
    // buffer (the merge sharpens its preview, not the full-size picture).
    window->newProject();
    CDocumentSession session(Settings());
    const auto* windowDock = Registered<HDROperatorDockWidget>(window, CWindowRegistry::eHDROperatorDock);
    std::vector<float> block(HDROperatorDockWidget::kBlockFloats);
    windowDock->GetParameterValues(block.data());
    session.SetMergeOperator(windowDock->GetKernelName(), block.data());
    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(sessionProject);
    ASSERT_EQ(session.OpenProject(sessionProject, opened.frame), CDocumentSession::EOpened::eOpened);
    ASSERT_TRUE(session.Merge(true));
    const std::vector<unsigned short> reopened = pixels(session.MergedBuffer(nullptr, nullptr), w, h);
    session.Close();
    window->openProject(windowProject);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    buffer = window->GetActualHDRBuffer(&ww, &wh);
    EXPECT_EQ(pixels(buffer, ww, wh), reopened);
}

}  // namespace
