// The main window's document commands on the offscreen platform with scripted answers: the file
// dialogs and their remembered folder, the crop command with a scripted crop window, the history
// entries of the document and re-opening one, a weight stroke through the window, and the automatics
// of the options (resets of a new project, the restore point before the RAW module) read as they act.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "CComboBox.h"
#include "CEngineState.h"
#include "CExposureDock.h"
#include "CExposureSeries.h"
#include "CGrainPanel.h"
#include "CHistoryView.h"
#include "CSePa_MaskContainer.h"
#include "CSelectivePainter.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CWindowRegistry.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "HDRPixmapCreator.h"
#include "HDRSlider.h"
#include "LoadOptionsFile.h"
#include "ICropDialog.h"
#include "IWindowSettings.h"
#include "MainWindowParts.h"
#include "ModelTestSupport.h"
#include "MP_Settings.h"
#include "PreviewLabel.h"
#include "PreviewScrollArea.h"
#include "ResourcesInit.h"
#include "SRawModuleData.h"
#include "ScriptedPrompt.h"
#include "algorithmviewQScrollArea.h"

namespace {

class TestWindow : public HDRMainWindow {
public:
    using HDRMainWindow::HDRMainWindow;
    void EnterFilterMode() { setPluginType(QStringLiteral("FILTER")); }
    void SetSourcePath(const QString& path) { setSourcePath(path); }
};

class ScriptedCrop : public ICropDialog {
public:
    SCropResult Show() override
    {
        ++shown;
        return result;
    }
    void Reset() override { ++resets; }
    SCropResult result;
    int shown = 0;
    int resets = 0;
};

class DocumentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
    }
    void SetUp() override
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        SkipLoadOptionsDialog(m_home.path());
        CEngineState::SetAskForSaveProject(false);
        CEngineState::SetCreateHistoryMode(1);
        window = std::make_unique<TestWindow>(0, QString(), QStringLiteral("Linux"), &prompt);
        window->SetCropDialogs(nullptr, &crop);
    }
    void TearDown() override
    {
        window.reset();
        qputenv("HOME", m_oldHome);
        COptions::getInstance()->m_bPreviewBuffer = m_savedPreview;
    }
    QString settings() const { return m_home.path() + "/Brelvio 5/"; }

    // A bracket of three pictures of w x h loaded as the window's document.
    void LoadDocument(int w, int h)
    {
        COptions::getInstance()->m_bPreviewBuffer = false;
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            const std::string path = QDir(m_home.path()).filePath(QString("e%1.png").arg(i)).toStdString();
            paths << QString::fromStdString(ModelTest::WriteBracketPicture(path, w, h, 0.25 + 0.3 * i));
        }
        window->loadExposureLatitude(paths, true);
        document = window->ExposureSeries();
        ASSERT_NE(document, nullptr);
        ASSERT_EQ(document->Count(), 3);
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_savedPreview = COptions::getInstance()->m_bPreviewBuffer;
    ModelTest::ScopedWindowSettings plain{ModelTest::PlainLoadOptions()};
    ScriptedPrompt prompt;
    ScriptedCrop crop;
    std::unique_ptr<TestWindow> window;
    CExposureSeries* document = nullptr;
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(DocumentTest, FileDialogsStartInTheRememberedOrDefaultFolder)
{
    HDRMainWindow* w = window.get();
    const QString folderFile = settings() + "lastsaveformat.ini";
    // Path forms of the remembered folder.
    w->pathToFolderSettings("C:\\Bilder\\Urlaub\\a.jpg", "lastDialogPath", true);
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), "C:/Bilder/Urlaub");
    w->pathToFolderSettings("bild.jpg", "lastDialogPath", true);
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), "bild.jpg");
    QFile::remove(folderFile);
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), "");
    EXPECT_EQ(w->fileFilterFromSettings(), "");
    w->fileFilterToSettings("PNG (*.png)");
    EXPECT_EQ(QSettings(settings() + "lastfilefilter.ini", QSettings::IniFormat).value("FileFilter").toString(),
              "PNG (*.png)");

    // Nothing remembered: the home folder while there is no pictures folder (never the working
    // folder, where a dialog given a missing folder would open), then the pictures folder; the
    // chosen file's folder is remembered.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_FALSE(QDir(pictures).exists());
    prompt.files = {QStringList()};
    EXPECT_EQ(w->ImageFileDialog(), "");
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].path, QDir::homePath());
    prompt.fileAsked.clear();
    // The preset exchange starts there too, not in the working folder.
    auto* presets = Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock);
    prompt.files = {QStringList()};
    presets->importButtonClicked();
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].path, QDir::homePath());
    prompt.fileAsked.clear();
    ASSERT_TRUE(QDir().mkpath(pictures));
    prompt.files = {QStringList{"/data/shoot/img.tif"}};
    EXPECT_EQ(w->ImageFileDialog(), "/data/shoot/img.tif");
    QDir(pictures).removeRecursively();
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].path, pictures);
    EXPECT_EQ(prompt.fileAsked[0].title, "Bild einladen");
    EXPECT_EQ(prompt.fileAsked[0].filter, w->ImageFileFilter());
    EXPECT_EQ(prompt.fileAsked[0].mode, IPrompt::EFileMode::eOpenFile);
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), "/data/shoot");

    // Cancelled: nothing changes.
    const QByteArray before = contents(folderFile);
    prompt.files = {QStringList()};
    EXPECT_EQ(w->SplineLoadFileDialog(), "");
    EXPECT_EQ(prompt.fileAsked.back().path, "/data/shoot");
    EXPECT_EQ(prompt.fileAsked.back().filter, "Kuvendatei (*.ini)");
    EXPECT_EQ(contents(folderFile), before);

    // A default folder for single images wins and is never remembered; the curve dialogs keep
    // using the remembered folder.
    const QString fixed = m_home.path() + "/fixed";
    QDir().mkpath(fixed);
    w->Session().Options().m_asPath[COptionsStore::ePATH_SINGLE] = fixed;  // edited, not applied
    prompt.files = {QStringList{"/elsewhere/b.jpg"}, QStringList{"/curves/c.ini"}};
    EXPECT_EQ(w->ImageFileDialog(), "/elsewhere/b.jpg");
    EXPECT_EQ(prompt.fileAsked.back().path, fixed);
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), "/data/shoot");
    EXPECT_EQ(w->SplineSaveFileDialog(), "/curves/c.ini");
    EXPECT_EQ(prompt.fileAsked.back().mode, IPrompt::EFileMode::eSaveFile);
    EXPECT_EQ(prompt.fileAsked.back().title, "Kurvendatei speichern");
    EXPECT_EQ(prompt.fileAsked.back().path, "/data/shoot");
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), "/curves");

    // The project and series commands follow the same rule with their own kinds.
    const QString projects = m_home.path() + "/projects";
    QDir().mkpath(projects);
    w->Session().Options().m_asPath[COptionsStore::ePATH_PROJECTFILES] = projects;
    prompt.files = {QStringList(), QStringList()};
    w->openProjectFromAction();
    EXPECT_EQ(prompt.fileAsked.back().path, projects);
    w->loadExposureLatitudeFromAction();
    EXPECT_EQ(prompt.fileAsked.back().path, "/curves");
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), "/curves");

    // The folder of a hand-over from the host plug-in wins even over the default folder.
    window->SetSourcePath("/host/source/");
    prompt.files = {QStringList()};
    w->ImageFileDialog();
    EXPECT_EQ(prompt.fileAsked.back().path, "/host/source/");
}

TEST_F(DocumentTest, CropBelowTheMinimumWarnsAndCropsAllExposures)
{
    LoadDocument(1000, 560);
    crop.result.bCancelled = true;
    window->OnImageCrop();
    EXPECT_EQ(document->m_uiWidth, 1000u);
    EXPECT_TRUE(prompt.asked.empty());

    // 0.1-0.9 x 0.2-0.8 of 1000 x 560 is 800 x 336: the height grows to 500 with a warning.
    crop.result.bCancelled = false;
    crop.result.cropData.rectRel = {0.1f, 0.2f, 0.9f, 0.8f};
    window->OnImageCrop();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "Warnung");
    EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_EQ(document->m_uiWidth, 800u);
    EXPECT_EQ(document->m_uiHeight, 500u);
    for (const CExposure* e : document->m_vExposures) {
        EXPECT_EQ(e->m_uiWidth, 800u);
        EXPECT_EQ(e->m_uiHeight, 500u);
    }
    EXPECT_EQ(crop.resets, 1);

    // Filter plug-in mode refuses the crop and rotations, but mirrors.
    window->EnterFilterMode();
    const int shownBefore = crop.shown;
    window->OnImageCrop();
    window->RotateLeft();
    EXPECT_EQ(crop.shown, shownBefore);
    EXPECT_EQ(document->m_uiWidth, 800u);
    EXPECT_EQ(prompt.asked.size(), 3u);
    EXPECT_EQ(prompt.asked.back().title, "Info");
    window->Mirror();
    EXPECT_EQ(prompt.asked.size(), 3u);
}

TEST_F(DocumentTest, TheSelectivePaintersMasksFollowTheDocumentsGeometry)
{
    LoadDocument(1000, 560);
    auto* painter = window->findChild<CSelectivePainter*>();
    ASSERT_NE(painter, nullptr);
    const CSePa_MaskDescription exposure(CSePa_MaskDescription::eSTANDARD, CSePa_MaskDescription::eEXPOSE_POS);
    CSePa_MaskContainer& masks = painter->MaskContainer();
    ASSERT_TRUE(masks.tCreateMasks({1000, 560}));
    masks.AccessMask(exposure).Data()[0] = 999;  // top-left
    masks.AccessMask(exposure).SetOccupied(true);

    window->RotateRight();
    ASSERT_EQ(QSize(masks.GetResolution()), QSize(560, 1000));
    EXPECT_EQ(masks.AccessMask(exposure).Data()[559], 999);  // top-right after a turn to the right
    EXPECT_EQ(ISelectivePainter::Get().GetData().iMaskWidth, 560);

    // 0.1-0.9 x 0.2-0.8 of 560 x 1000, widened to the minimum width: the masks are cut as the exposures are.
    crop.result.bCancelled = false;
    crop.result.cropData.rectRel = {0.1f, 0.2f, 0.9f, 0.8f};
    window->OnImageCrop();
    EXPECT_EQ(QSize(masks.GetResolution()), QSize(int(document->m_uiWidth), int(document->m_uiHeight)));
    EXPECT_EQ(QSize(masks.GetResolution()), QSize(500, 600));
    for (const IPrompt::SQuestion& q : prompt.asked) EXPECT_NE(q.title, "Critical Error");
}

TEST_F(DocumentTest, LoadingAddsAHistoryEntryAndReopeningItAddsNone)
{
    LoadDocument(1000, 500);
    EXPECT_EQ(window->GetHistoryIndex(), 1);
    const QString entry = window->GetHistoryPath() + "hist_000000001.ini";
    EXPECT_TRUE(window->IsHistoryEntryValid(entry));
    FIBITMAP* thumb =
        FreeImage_Load(FIF_PNG, QFile::encodeName(window->GetHistoryPath() + "image_000000001.png").constData());
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(thumb), 316u);
    EXPECT_EQ(FreeImage_GetHeight(thumb), 158u);
    FreeImage_Unload(thumb);

    // Reopened from the history browser: a double click on its thumbnail.
    auto* browser = Registered<CHistoryView>(window, CWindowRegistry::eHistoryView);
    QTimer::singleShot(0, browser, [browser] {
        const QSize view = browser->ViewSize();
        QTest::mouseMove(browser->ViewArea()->viewport(), QPoint(view.width() / 2, int(view.height() * 0.55)));
        browser->calcView();
        QTest::mouseDClick(browser->ViewArea()->viewport(), Qt::LeftButton, {},
                           QPoint(view.width() / 2, int(view.height() * 0.55)));
        if (browser->isVisible()) browser->close();  // nothing chosen: the test fails below
    });
    window->historyShow();
    EXPECT_EQ(browser->SelectedEntry(), entry);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(window->ExposureSeries()->Count(), 3);
    EXPECT_EQ(window->GetHistoryIndex(), 1);
    EXPECT_EQ(CEngineState::CreateHistoryMode(), 1);
}

TEST_F(DocumentTest, AStrokeChangesTheSelectedMapUnderThePointerAtEveryZoomAndRemerges)
{
    LoadDocument(600, 520);
    window->AutoSelectWeightColors();
    const int green = int(document->m_vExposures.indexOf(window->Session().WeightColorExposures()[1]));
    ASSERT_GE(green, 0);
    Part(window, "paintColorGreenAct")->setChecked(true);
    Part(window, "paintBrushAct")->setChecked(true);
    auto* view = Part<HDRImagePreview>(window, "m_pImagePreview");
    const std::size_t n = std::size_t(document->m_uiWidth) * document->m_uiHeight * 3;
    const std::vector<unsigned short> merged(document->m_pusBuffer, document->m_pusBuffer + n);

    // Each stroke is one dab on the label at the picture pixel (120, 80) as the zoom shows it; the centre
    // of what it adds to the map is there, and no other map changes.
    struct Case {
        const char* name;
        int zoom;  // percent, reached with the view's zoom steps from 100
        QPoint label;
    };
    const Case cases[] = {{"100 %", 100, {120, 80}}, {"50 %", 50, {60, 40}}, {"200 %", 200, {240, 160}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (view->ZoomValue() > c.zoom) view->zoomOutClicked();
        while (view->ZoomValue() < c.zoom) view->zoomInClicked();
        ASSERT_EQ(view->ZoomValue(), c.zoom);
        const std::size_t pixels = std::size_t(document->m_uiWidth) * document->m_uiHeight;
        const short* map = document->At(green)->m_psManualWeight;
        const std::vector<short> before = map ? std::vector<short>(map, map + pixels) : std::vector<short>(pixels, 0);
        QVarLengthArray<QPoint, 256> points;
        points.append(c.label);
        window->weightDrawEnded(points, 20.0f, 2.0f);
        map = document->At(green)->m_psManualWeight;
        ASSERT_NE(map, nullptr);
        double sx = 0.0, sy = 0.0, sum = 0.0;
        for (std::size_t i = 0; i < pixels; ++i) {
            const double added = double(map[i]) - before[i];
            if (added <= 0.0) continue;
            sx += added * double(i % document->m_uiWidth);
            sy += added * double(i / document->m_uiWidth);
            sum += added;
        }
        ASSERT_GT(sum, 0.0) << "the stroke painted nothing";
        EXPECT_NEAR(sx / sum, 120.0, 1.0);
        EXPECT_NEAR(sy / sum, 80.0, 1.0);
        for (int e = 0; e < 3; ++e) {
            const short* other = document->At(e)->m_psManualWeight;
            if (e != green && other)
                EXPECT_TRUE(std::all_of(other, other + pixels, [](short v) { return v == 0; })) << e;
        }
    }
    EXPECT_NE(std::vector<unsigned short>(document->m_pusBuffer, document->m_pusBuffer + n), merged);
}

TEST_F(DocumentTest, TheWeightViewFollowsTheExposuresOfEachColour)
{
    LoadDocument(600, 520);
    window->show();
    QApplication::processEvents();
    Part(window, "editWeightMapsAct")->setEnabled(true);
    Part(window, "editWeightMapsAct")->trigger();
    EXPECT_TRUE(Part<QToolBar>(window, "toolBarPaint")->isVisible());
    // The session's weight view is on: the central view shows the weight colours blended in.
    EXPECT_TRUE(window->Session().WeightView());
    EXPECT_EQ(Part<HDRImagePreview>(window, "m_pImagePreview")->Pixmap().toImage(),
              HDRPixmapCreator::FromPicture(window->Session().MergeViewPicture(
                                                true, Part<HDRImagePreview>(window, "m_pImagePreview")->GetWeightSliderValue()))
                  .toImage());
    // Green on the master (first active at or after it), red and blue on its active neighbours.
    const int master = int(document->m_vExposures.indexOf(document->Master()));
    ASSERT_GE(master, 0);
    auto exposureAt = [&](int i) { return i >= 0 && i < 3 ? document->At(i) : nullptr; };
    const std::array<CExposure*, 3> expected{exposureAt(master - 1), exposureAt(master), exposureAt(master + 1)};
    EXPECT_EQ(window->Session().WeightColorExposures(), expected);
    EXPECT_EQ(Part(window, "paintColorRedAct")->isEnabled(), expected[0] != nullptr);
    EXPECT_TRUE(Part(window, "paintColorGreenAct")->isEnabled());
    // The first colour with an exposure is chosen; the tools are offered, the stamp is not.
    EXPECT_EQ(Part(window, "paintColorRedAct")->isChecked(), expected[0] != nullptr);
    EXPECT_EQ(Part(window, "paintColorGreenAct")->isChecked(), expected[0] == nullptr);
    EXPECT_TRUE(Part(window, "paintBrushAct")->isEnabled());
    EXPECT_TRUE(Part(window, "paintEraseAct")->isEnabled());
    EXPECT_FALSE(Part(window, "paintStampAct")->isEnabled());

    // The chosen colour loses its exposure: the next colour takes over and the tool stays.
    Part(window, "paintBrushAct")->trigger();
    Part(window, "paintColorGreenAct")->trigger();
    window->Session().WeightColorExposures()[1] = nullptr;
    window->weightColorSelected(false);
    EXPECT_FALSE(Part(window, "paintColorGreenAct")->isEnabled());
    EXPECT_FALSE(Part(window, "paintColorGreenAct")->isChecked());
    EXPECT_TRUE(Part(window, "paintColorRedAct")->isChecked() || Part(window, "paintColorBlueAct")->isChecked());
    EXPECT_TRUE(Part(window, "paintBrushAct")->isChecked());
    EXPECT_TRUE(Part(window, "paintStampAct")->isEnabled());

    // No colour left: no tool either.
    window->Session().WeightColorExposures().fill(nullptr);
    window->weightColorSelected(false);
    for (QAction* a : {Part(window, "paintBrushAct"), Part(window, "paintStampAct"), Part(window, "paintEraseAct")}) {
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(a->isChecked());
    }

    // Closing the bar by its own control leaves the view.
    window->Session().WeightColorExposures() = expected;
    Part<QToolBar>(window, "toolBarPaint")->hide();
    QApplication::processEvents();
    EXPECT_FALSE(Part(window, "editWeightMapsAct")->isChecked());
    EXPECT_EQ(window->Session().WeightColorExposures(), (std::array<CExposure*, 3>{}));
    EXPECT_FALSE(window->Session().WeightView());
    EXPECT_EQ(Part<HDRImagePreview>(window, "m_pImagePreview")->Pixmap().toImage(),
              HDRPixmapCreator::FromPicture(window->Session().MergeViewPicture(false, 0.0f)).toImage());
}

TEST_F(DocumentTest, TheWeightViewsBlendSliderBrushSizeAndStampTakeEffectAtOnce)
{
    LoadDocument(600, 520);
    window->show();
    QApplication::processEvents();
    Part(window, "editWeightMapsAct")->setEnabled(true);
    Part(window, "editWeightMapsAct")->trigger();
    auto* view = Part<HDRImagePreview>(window, "m_pImagePreview");
    view->actualSizeClicked();

    // The blend slider: at full the view shows the weight colours, back at zero what it showed before.
    const QImage zero = view->Pixmap().toImage();
    view->weightFullClicked();
    EXPECT_NE(view->Pixmap().toImage(), zero);
    EXPECT_EQ(view->Pixmap().toImage(),
              HDRPixmapCreator::FromPicture(window->Session().MergeViewPicture(true, 1.0f)).toImage());
    view->weightZeroClicked();
    EXPECT_EQ(view->Pixmap().toImage(), zero);

    // The brush size: a click paints a dab as wide as the size the slider shows, 5 % of the longer side times
    // 4 (0.99 s + 0.01): 60.6 pixels at the start value 0.5, about 25 after ten steps down.
    const int green = int(document->m_vExposures.indexOf(window->Session().WeightColorExposures()[1]));
    ASSERT_GE(green, 0);
    Part(window, "paintColorGreenAct")->trigger();
    Part(window, "paintBrushAct")->trigger();
    auto* label = view->findChild<_QPreviewLabel*>();
    ASSERT_NE(label, nullptr);
    const auto dabWidth = [&](const QPoint& at) {
        const int w = int(document->m_uiWidth);
        const short* map = document->At(green)->m_psManualWeight;
        const std::vector<short> before =
            map ? std::vector<short>(map + at.y() * w, map + (at.y() + 1) * w) : std::vector<short>(std::size_t(w), 0);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, at);
        map = document->At(green)->m_psManualWeight;
        int changed = 0;
        for (int x = 0; map && x < w; ++x) changed += map[at.y() * w + x] != before[std::size_t(x)];
        return changed;
    };
    const double side = 600.0;
    const double sizeAtStart = side * 0.05 * 4.0 * (0.99 * view->GetBrushSliderValue() + 0.01);
    const int wide = dabWidth(QPoint(150, 150));
    ASSERT_GT(wide, 0) << "the click painted nothing";
    for (int i = 0; i < 10; ++i) Part(window, "paintSizeMinusAct")->trigger();
    const double sizeAfter = side * 0.05 * 4.0 * (0.99 * view->GetBrushSliderValue() + 0.01);
    ASSERT_LT(sizeAfter, sizeAtStart * 0.6);
    const int narrow = dabWidth(QPoint(400, 350));
    EXPECT_NEAR(double(narrow) / wide, sizeAfter / sizeAtStart, 0.1) << wide << " then " << narrow;

    // The stamp shows its own cursor as soon as it is switched on.
    Part(window, "paintStampAct")->trigger();
    ASSERT_TRUE(Part(window, "paintStampAct")->isChecked());
    auto* area = view->findChild<_QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->cursor().pixmap().toImage(), HDRCursor::PaintStamp.pixmap().toImage());
}

TEST_F(DocumentTest, FirstImageAfterLoadingIsTheOneTheOptionsNameAtThatMoment)
{
    for (const int choice : {0, 1}) {  // "HDR-Bild", "Tonemapping/Post-Processing"
        SCOPED_TRACE(choice);
        window->Session().Options().m_iAutoFirstImage = choice;  // edited, not applied
        LoadDocument(64, 48);
        EXPECT_EQ(Part<QDockWidget>(window, "m_pPresetsDockWidget")->isHidden(), choice == 0);
        EXPECT_EQ(Part<QDockWidget>(window, "m_pExposureSeriesDock")->isHidden(), choice == 1);
        EXPECT_EQ(CEngineState::DisplayGammaHDRMode(), choice == 0);
    }
}

TEST_F(DocumentTest, ANewProjectResetsMergeAndGrainSettingsAsTheOptionsSayAtThatMoment)
{
    auto* merge = Registered<HDROperatorDockWidget>(window, CWindowRegistry::eHDROperatorDock);
    auto* exposures = Registered<CExposureDock>(window, CWindowRegistry::eExposureSeriesDock);
    auto* post = Registered<HDRPostProcessingDockWidget>(window, CWindowRegistry::ePostProcessingDock);
    auto* bw = Part<QCheckBox>(merge, "bwCheckBox");
    auto* strength = Part<HDRSlider>(merge, "slider1_4");
    auto* preset = Part<QComboBox>(merge, "presetCombo");
    const int startValue = strength->GetValueInt();
    const QString startPreset = preset->currentText();
    const int startExposurePreset = exposures->PresetCombo()->currentIndex();
    ASSERT_TRUE(bw->isChecked());
    ASSERT_GT(exposures->PresetCombo()->count(), 2);

    struct Case {
        const char* name;
        bool resetOperators, resetGrain;
    };
    const Case cases[] = {{"nothing reset", false, false}, {"merge only", true, false}, {"grain only", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadDocument(64, 48);
        bw->setChecked(false);
        strength->setValue(strength->minimum() == startValue ? strength->maximum() : strength->minimum());
        const int edited = strength->GetValueInt();
        const QString editedPreset = preset->currentText();
        exposures->PresetCombo()->setCurrentIndex(2);
        post->GrainPanel()->AnalogButton()->setChecked(true);
        post->GrainPanel()->FraktalButton()->setChecked(true);
        // Edited in the options, not applied.
        window->Session().Options().m_bResetHDRAlgorithm = c.resetOperators;
        window->Session().Options().m_bResetGrainEngine = c.resetGrain;

        ASSERT_TRUE(window->newProject());
        EXPECT_EQ(bw->isChecked(), c.resetOperators);
        EXPECT_EQ(strength->GetValueInt(), c.resetOperators ? startValue : edited);
        EXPECT_EQ(preset->currentText(), c.resetOperators ? startPreset : editedPreset);
        EXPECT_EQ(exposures->PresetCombo()->currentIndex(), c.resetOperators ? 1 : 2);
        EXPECT_EQ(post->GrainPanel()->State().analogOn, !c.resetGrain);
        EXPECT_EQ(post->GrainPanel()->State().fractalOn, !c.resetGrain);
        // Leave everything at its start for the next case.
        bw->setChecked(true);
        strength->setValue(startValue);
        exposures->PresetCombo()->setCurrentIndex(startExposurePreset);
        post->GrainPanel()->GrainAnalogReset();
        post->GrainPanel()->GrainFraktalReset();
    }
    EXPECT_EQ(startExposurePreset, 1);
}

TEST_F(DocumentTest, TheRawModuleTakesARestorePointFirstOnlyWhileTheOptionsSaySo)
{
    LoadDocument(64, 48);
    window->Session().Options().m_dUndoSafetyMemGB = 0;  // no clean-up question in between
    for (const bool before : {false, true, false}) {
        SCOPED_TRACE(before);
        window->Session().Options().m_bAutoUndoRAW = before;  // edited in the options, not applied
        const int level = window->UndoLevel();
        // The module runs modally: it is closed as soon as it is up.
        bool shown = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                shown = true;
                w->close();
            }
        });
        closer.start(10);
        window->rawModule();
        closer.stop();
        EXPECT_TRUE(shown);
        EXPECT_EQ(window->UndoLevel(), before ? level + 1 : level);
    }
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(DocumentTest, FullEraseAsksFirstUnlessTheSafetyQuestionsAreOff)
{
    LoadDocument(600, 520);
    const std::size_t n = std::size_t(document->m_uiWidth) * document->m_uiHeight;
    auto anyWeight = [&] {
        for (const CExposure* e : document->m_vExposures)
            for (std::size_t i = 0; i < n; ++i)
                if (e->m_psManualWeight[i] != 0) return true;
        return false;
    };
    for (const CExposure* e : document->m_vExposures) std::fill_n(e->m_psManualWeight, n, short(500));

    prompt.Script({1});  // "Nein"
    Part(window, "paintFullEraseAct")->setChecked(true);
    window->paintEraseFull();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "Weightmaps löschen");
    EXPECT_TRUE(anyWeight());
    EXPECT_FALSE(Part(window, "paintFullEraseAct")->isChecked());

    window->Session().Options().m_bAutoSafeBox = false;  // edited in the options, not applied
    Part(window, "paintFullEraseAct")->setChecked(true);
    window->paintEraseFull();
    EXPECT_EQ(prompt.asked.size(), 1u);
    EXPECT_FALSE(anyWeight());
    EXPECT_FALSE(Part(window, "paintFullEraseAct")->isChecked());
}

TEST_F(DocumentTest, TheDepthMapIsWrittenAsAGreyPictureUnderTheChosenName)
{
    LoadDocument(40, 30);
    window->SaveDepthMap();  // no depth map: the user is told, and no file is asked for
    EXPECT_TRUE(prompt.fileAsked.empty());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(prompt.asked[0].text.contains("keine Tiefenkarte")) << prompt.asked[0].text.toStdString();
    // A 3 x 2 map whose second values run 0, 13107, ... 65535; the first and third are noise.
    auto* map = static_cast<unsigned short*>(std::malloc(3 * 2 * 3 * sizeof(unsigned short)));
    for (int i = 0; i < 6; ++i) {
        map[3 * i] = 111;
        map[3 * i + 1] = static_cast<unsigned short>(i * 13107);
        map[3 * i + 2] = 222;
    }
    document->m_pusDepthMap = map;  // the series frees it
    document->m_iDepthMapWidth = 3;
    document->m_iDepthMapHeight = 2;
    const QString file = m_home.path() + "/depth.tiff";
    prompt.files = {QStringList{file}};
    window->SaveDepthMap();
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    const IPrompt::SFileQuestion& q = prompt.fileAsked[0];
    EXPECT_EQ(q.title, "Tiefenkarte speichern");
    EXPECT_TRUE(q.path.endsWith("/e0_1_2_depthmap")) << q.path.toStdString();
    EXPECT_EQ(q.filter, "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    EXPECT_EQ(q.selectedFilter, "TIFF 16-Bit (*.tiff)");
    FIBITMAP* grey = FreeImage_Load(FIF_TIFF, file.toLocal8Bit().constData(), 0);
    ASSERT_NE(grey, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(grey), FIT_RGB16);
    ASSERT_EQ(FreeImage_GetWidth(grey), 3u);
    for (int i = 0; i < 6; ++i) {
        const auto* px = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(grey, 1 - i / 3)) + i % 3;
        EXPECT_EQ(px->red, i * 13107);
        EXPECT_EQ(px->green, i * 13107);
        EXPECT_EQ(px->blue, i * 13107);
    }
    FreeImage_Unload(grey);
}

TEST_F(DocumentTest, ResultPicturesAreWrittenThroughTheResultWriter)
{
    // The merge as float file computed from the window's series, a caption painted by the crop
    // window's painter, and the second entry writing the same file.
    LoadDocument(120, 80);
    CExposureSeries* series = document;
    const auto inHome = [this](const QString& name) { return m_home.path() + "/" + name; };
    int w = 0, h = 0;
    unsigned short* merged = window->GetActualHDRBuffer(&w, &h);
    ASSERT_TRUE(merged && w > 0 && h > 0);
    const QString master = series->Master()->m_sFilePath;

    // The merge as float file: recomputed at the series' size.
    ASSERT_TRUE(window->SaveImageFile(inHome("r.exr"), merged, 100, true, w, h, master, nullptr));
    FIBITMAP* exr = FreeImage_Load(FIF_EXR, QFile::encodeName(inHome("r.exr")).constData(), 0);
    ASSERT_TRUE(exr);
    EXPECT_EQ(FreeImage_GetImageType(exr), FIT_RGBF);
    EXPECT_EQ(int(FreeImage_GetWidth(exr)), int(series->m_uiWidth));
    FreeImage_Unload(exr);

    // A caption reaches the file through the crop window's painter.
    SCropData crop;
    crop.rectRel = {0.0f, 0.0f, 1.0f, 1.0f};
    ASSERT_TRUE(window->SaveImageFile(inHome("plain.tiff"), merged, 100, false, w, h, master, &crop));
    crop.strText = QStringLiteral("Brelvio");
    crop.iTextSize = 2;
    ASSERT_TRUE(window->SaveImageFile(inHome("caption.tiff"), merged, 100, false, w, h, master, &crop));
    FIBITMAP* a = FreeImage_Load(FIF_TIFF, QFile::encodeName(inHome("plain.tiff")).constData(), 0);
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(inHome("caption.tiff")).constData(), 0);
    ASSERT_TRUE(a && b);
    const std::size_t bytes = std::size_t(FreeImage_GetPitch(a)) * FreeImage_GetHeight(a);
    int changed = 0;
    for (std::size_t k = 0; k < bytes; ++k) changed += FreeImage_GetBits(a)[k] != FreeImage_GetBits(b)[k] ? 1 : 0;
    EXPECT_GT(changed, 100);
    FreeImage_Unload(a);
    FreeImage_Unload(b);

    // The second entry writes the same file.
    ASSERT_TRUE(window->SaveSuperResolutionImageFile(inHome("s.ppm"), merged, 100, false, w, h, master, nullptr));
    ASSERT_TRUE(window->SaveImageFile(inHome("t.ppm"), merged, 100, false, w, h, master, nullptr));
    EXPECT_EQ(contents(inHome("s.ppm")), contents(inHome("t.ppm")));
    EXPECT_FALSE(window->SaveImageFile(inHome("u.JPEG"), merged, 100, false, w, h, master, nullptr));
}


TEST_F(DocumentTest, RAWAdjustmentRunsOverEveryExposureUnderItsProgressTitles)
{
    MP_RAWADJUST_DATA warmer = SRawModuleData::Neutral();
    SRawModuleData::Set(warmer, SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.6f);
    {
        ModelTest::RecordingProgress progress;
        window->UpdateRAWAdjust(warmer);  // no document: nothing
        EXPECT_TRUE(progress.titles.empty());
    }
    LoadDocument(96, 64);
    std::vector<std::vector<unsigned short>> before;
    const std::size_t samples = std::size_t(96) * 64 * 3;
    for (const CExposure* e : document->m_vExposures) before.emplace_back(e->m_pusBuffer, e->m_pusBuffer + samples);

    ModelTest::RecordingProgress progress;
    window->UpdateRAWAdjust(warmer);
    QStringList titles;
    for (const QString& t : progress.titles)
        if (titles.isEmpty() || titles.back() != t) titles << t;
    // One title per exposure, then the display's refresh merges the adjusted bracket.
    EXPECT_EQ(titles,
              (QStringList{"RAW-Entwicklung 1/3", "RAW-Entwicklung 2/3", "RAW-Entwicklung 3/3", "HDR Erzeugung"}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const unsigned short* now = document->m_vExposures[i]->m_pusBuffer;
        EXPECT_FALSE(std::equal(before[std::size_t(i)].begin(), before[std::size_t(i)].end(), now));
    }
}
