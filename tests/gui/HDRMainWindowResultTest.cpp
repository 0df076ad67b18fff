// The main window's result with a real bracket loaded in preview mode, on the offscreen platform:
// every installed preset shows in the central view what the headless pipeline makes of the same
// merge, and saving the result recalculates it at full size once while nothing changes.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BracketRuns.h"
#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "COptions.h"
#include "CExposureSeries.h"
#include "COptimizerPanel.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStyleSelectWindow.h"
#include "ICropDialog.h"
#include "IPostProcessingEnvironment.h"
#include "LoadOptionsFile.h"
#include "MP_Settings.h"
#include "MainWindowParts.h"
#include "ModelTestSupport.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "SharedData.h"
#include "TestSupport.h"
#include "_QListWidget.h"

namespace {

// The crop window accepted without crop or caption.
class AcceptingCrop : public ICropDialog {
public:
    SCropResult Show() override
    {
        SCropResult r;
        r.bCancelled = false;
        return r;
    }
    void Reset() override {}
};

// A 16-bit TIFF bracket (EV -2, 0, +2) made from a real radiance map by the shared bracket tool:
// the windows of the atrium are brighter than white in every exposure but the darkest.
QStringList g_bracket;
TestSupport::TempDir* g_bracketDir = nullptr;

class Result : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        ModelTest::InitEngine();
        if (!TestSupport::MissingShared("tools/make_bracket.py").empty()) return;
        g_bracketDir = new TestSupport::TempDir;
        const std::string folder = g_bracketDir->path().string();
        if (!TestSupport::KeptBracket(
                {folder, TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr"), 480, 320, "-2 0 2 --no-exif"}))
            return;
        for (const char* name : {"exp_0_-2.0.tif", "exp_1_+0.0.tif", "exp_2_+2.0.tif"})
            g_bracket << QString::fromStdString(folder + "/" + name);
    }
    static void TearDownTestSuite()
    {
        delete g_bracketDir;
        g_bracketDir = nullptr;
    }

    void SetUp() override
    {
        BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
        ASSERT_EQ(g_bracket.size(), 3) << "make_bracket.py needs python3-numpy and python3-opencv";
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(SkipLoadOptionsDialog(m_home.path()));
        CEngineState::SetAskForSaveProject(false);
    }
    void TearDown() override
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
        COptions::getInstance()->m_bPreviewBuffer = m_bPreview;
        COptions::getInstance()->m_bRealTime = m_bRealTime;
        MP_UI_SetPreviewSize(m_fPreviewSize);
    }

    // The window, shown, with the bracket loaded in preview mode (a preview of about 0.1 megapixels).
    void Open()
    {
        m_window = std::make_unique<HDRMainWindow>(0, QString(), QStringLiteral("Linux"), &m_prompt);
        m_window->SetCropDialogs(&m_crop, nullptr);
        m_window->show();
        MP_UI_SetPreviewSize(0.1f);
        COptions::getInstance()->m_bPreviewBuffer = true;
        COptions::getInstance()->m_bRealTime = true;
        m_window->loadExposureLatitude(g_bracket, true);
        QApplication::processEvents();
        series = m_window->ExposureSeries();
        ASSERT_NE(series, nullptr);
        ASSERT_GE(series->Count(), 3);
        ASSERT_LT(series->m_uiPreviewWidth, series->m_uiWidth) << "the preview is smaller than the picture";
        presets = Registered<HDRPresetsDockWidget>(m_window.get(), CWindowRegistry::ePresetsDock);
        ASSERT_NE(presets, nullptr);
        preview = Part<HDRImagePreview>(m_window.get(), "m_pImagePreview");
        ASSERT_NE(preview, nullptr);
    }

    // The tone-mapping view with the tile of the installed preset file shown.
    HDRPresetGroupBox* Apply(const QString& file)
    {
        if (!Part(m_window.get(), "postProcessingAct")->isChecked())
            Part(m_window.get(), "postProcessingAct")->trigger();
        for (HDRPresetGroupBox* tile : presets->Tiles())
            if (QFileInfo(tile->m_pPostProcessing->m_sSettingsPath).fileName() == file) {
                presets->LabelClicked(tile);
                QApplication::processEvents();
                return tile;
            }
        return nullptr;
    }

    // Saves the result as file, answering the preview question with "Ja".
    bool SaveAnsweringJa(const QString& file)
    {
        m_prompt.files = {{file}};
        m_prompt.Script({0});
        const std::size_t asked = m_prompt.asked.size();
        const bool written = m_window->saveResultImage();
        EXPECT_EQ(m_prompt.asked.size(), asked + 1);
        if (m_prompt.asked.size() > asked) EXPECT_EQ(m_prompt.asked.back().text, "Preview-Modus! Neu berechnen?");
        return written;
    }

    QString Home(const QString& name) const { return m_home.path() + "/" + name; }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_bPreview = COptions::getInstance()->m_bPreviewBuffer;
    bool m_bRealTime = COptions::getInstance()->m_bRealTime;
    float m_fPreviewSize = MP_UI_GetPreviewSize();
    ModelTest::ScopedWindowSettings m_settings{ModelTest::PlainLoadOptions()};
    ScriptedPrompt m_prompt;
    AcceptingCrop m_crop;
    std::unique_ptr<HDRMainWindow> m_window;
    CExposureSeries* series = nullptr;
    HDRPresetsDockWidget* presets = nullptr;
    HDRImagePreview* preview = nullptr;
};

// The pixels of a picture file of the library's 16-bit or float RGB types, rows top to bottom.
struct Pixels {
    int width = 0, height = 0;
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    std::vector<float> values;
};

Pixels readPixels(const QString& path)
{
    Pixels p;
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData(), 0);
    if (!b) return p;
    p.width = int(FreeImage_GetWidth(b));
    p.height = int(FreeImage_GetHeight(b));
    p.type = FreeImage_GetImageType(b);
    for (int y = p.height - 1; y >= 0; --y) {
        const BYTE* line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < p.width * 3; ++x) {
            if (p.type == FIT_RGBF) p.values.push_back(reinterpret_cast<const float*>(line)[x]);
            if (p.type == FIT_RGB16) p.values.push_back(reinterpret_cast<const unsigned short*>(line)[x]);
        }
    }
    FreeImage_Unload(b);
    return p;
}

}  // namespace

TEST_F(Result, EveryInstalledPresetShowsWhatTheHeadlessPipelineMakesOfTheMerge)
{
    // Reading the presets, loading and applying every one of them reports no operator missing.
    std::string log;
    const auto logged = [&log](const std::function<void()>& work) {
        TestSupport::StdoutCapture capture;
        work();
        log += capture.finish();
    };
    logged([this] { Open(); });
    ASSERT_NE(series, nullptr);
    const QStringList files = QDir(QString(BRELVIO_DATA_DIR) + "/settings").entryList({"pp_v2_*.ini"}, QDir::Files);
    ASSERT_GE(files.size(), 9);
    auto* dock = Registered<HDRPostProcessingDockWidget>(m_window.get(), CWindowRegistry::ePostProcessingDock);
    ASSERT_NE(dock, nullptr);
    // The optimizer assistant starts with every optimizer on; the pipeline without windows runs none.
    dock->OptimizerPanel()->AllInActiveButton()->click();
    ASSERT_FALSE(IPostProcessingEnvironment::current().optimizerState().enabled[0]);
    // Each preset below is another than the one shown before it, so each click runs it (switching the
    // optimizers off leaves the result shown since the load as it was).
    logged([&] { Apply(files.last()); });
    int w = 0, h = 0;
    const unsigned short* merged = m_window->GetActualHDRBuffer(&w, &h);
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(w, int(series->m_uiPreviewWidth));
    const std::vector<unsigned short> merge(merged, merged + std::size_t(w) * h * 3);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        HDRPresetGroupBox* tile = nullptr;
        logged([&] { tile = Apply(file); });
        ASSERT_NE(tile, nullptr);
        EXPECT_FALSE(tile->m_bMissingEffects);
        ASSERT_EQ(m_window->ShownPostProcessing(), tile->m_pPostProcessing);
        // The stack names every operator as the catalogue does.
        ASSERT_EQ(dock->StackList()->count(), tile->m_pPostProcessing->m_vOperators.size());
        for (int i = 0; i < dock->StackList()->count(); ++i)
            EXPECT_FALSE(dock->StackList()->item(i)->text().startsWith("MP_calcPixel"))
                << dock->StackList()->item(i)->text().toStdString();

        // The same file read and run without the window on the same merge, as the window runs a preview.
        IPostProcessingEnvironment& windows = IPostProcessingEnvironment::current();
        IPostProcessingEnvironment withoutWindows;
        IPostProcessingEnvironment::install(&withoutWindows);
        CPostProcessing headless;
        headless.SetSettingsPath(QString(BRELVIO_DATA_DIR) + "/settings/" + file);
        const bool read = headless.FromSettings();
        CPostProcessingBuffers buffers;
        const bool run = buffers.Init(merge.data(), QSize(w, h), QSize(w, h), false) &&
                         headless.Process(buffers, series->m_uiWidth, series->m_uiHeight, false);
        IPostProcessingEnvironment::install(&windows);
        ASSERT_TRUE(read);
        ASSERT_TRUE(run);
        const unsigned short* expected = buffers.Buffer(false);

        const QImage shown = preview->Pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(w, h));
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const unsigned short* e = expected + (std::size_t(y) * w + x) * 3;
                const int channels[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(channels[c] - (e[c] * 255 + 32767) / 65535));
            }
        }
        EXPECT_LE(worst, 1);
        buffers.Free();
    }
    const std::size_t missing = log.find("Missing Effect");
    EXPECT_EQ(missing, std::string::npos) << log.substr(missing == std::string::npos ? 0 : missing - 60, 160);
}

TEST_F(Result, SavingAnUnchangedResultInSeveralFormatsRecalculatesItAtFullSizeOnce)
{
    Open();
    ASSERT_NE(Apply("pp_v2_0_natuerlich.ini"), nullptr);
    // Every merge and post-processing run that ends while the preview mode is off is a full-size one.
    int fullSizeRuns = 0;
    QObject::connect(&m_window->Session(), &CDocumentSession::resultChanged, m_window.get(), [&] {
        if (!COptions::getInstance()->m_bPreviewBuffer) ++fullSizeRuns;
    });
    const QStringList formats = {"r.tiff", "r.jpg", "r.png", "r.exr", "r.tif"};
    int first = -1;
    for (const QString& name : formats) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(SaveAnsweringJa(Home(name)));
        if (first < 0) first = fullSizeRuns;
        EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer) << "the preview mode is back";
        const QByteArray path = QFile::encodeName(Home(name));
        FIBITMAP* written = FreeImage_Load(FreeImage_GetFileType(path.constData()), path.constData(), 0);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(written)), int(series->m_uiWidth));
        EXPECT_EQ(int(FreeImage_GetHeight(written)), int(series->m_uiHeight));
        FreeImage_Unload(written);
    }
    EXPECT_GT(first, 0);
    EXPECT_EQ(fullSizeRuns, first) << "the full size is calculated for the first format only";
    // The kept result is the one the first save wrote.
    const Pixels tiff = readPixels(Home("r.tiff")), png = readPixels(Home("r.png"));
    ASSERT_FALSE(tiff.values.empty());
    EXPECT_EQ(tiff.values, png.values);

    // Another preset in between: the next save recalculates, and writes the new picture.
    ASSERT_NE(Apply("pp_v2_dramatisch.ini"), nullptr);
    ASSERT_TRUE(SaveAnsweringJa(Home("d.png")));
    const int again = fullSizeRuns;
    EXPECT_GT(again, first);
    const Pixels drama = readPixels(Home("d.png"));
    ASSERT_EQ(drama.values.size(), png.values.size());
    EXPECT_NE(drama.values, png.values);
    ASSERT_TRUE(SaveAnsweringJa(Home("d.tiff")));
    EXPECT_EQ(fullSizeRuns, again);
    EXPECT_EQ(readPixels(Home("d.tiff")).values, drama.values);
}

TEST_F(Result, AMergedBracketSavedAsFloatFilesHoldsTheFusionRecomputedAtFullSize)
{
    // In the merge view the float files are the fusion of the full-size exposures, not the 16-bit
    // merged picture converted; the second file comes from the kept full-size merge.
    Open();
    Part(m_window.get(), "editExposureLatitudeAct")->trigger();
    ASSERT_TRUE(m_window->Session().MergeView());
    int fullSizeRuns = 0;
    QObject::connect(&m_window->Session(), &CDocumentSession::resultChanged, m_window.get(), [&] {
        if (!COptions::getInstance()->m_bPreviewBuffer) ++fullSizeRuns;
    });
    ASSERT_TRUE(SaveAnsweringJa(Home("m.exr")));
    const int first = fullSizeRuns;
    EXPECT_GT(first, 0);
    ASSERT_TRUE(SaveAnsweringJa(Home("m.hdr")));
    EXPECT_EQ(fullSizeRuns, first);
    const Pixels exr = readPixels(Home("m.exr")), hdr = readPixels(Home("m.hdr"));
    ASSERT_EQ(exr.type, FIT_RGBF);
    ASSERT_EQ(hdr.type, FIT_RGBF);
    ASSERT_EQ(exr.width, int(series->m_uiWidth));
    ASSERT_EQ(hdr.width, int(series->m_uiWidth));
    ASSERT_EQ(exr.values.size(), hdr.values.size());
    // Both hold the same fusion: half floats keep 11 bits, RGBE 8 bits of the pixel's largest channel.
    double worst = 0;
    for (std::size_t k = 0; k < exr.values.size(); k += 3) {
        const float largest = std::max({exr.values[k], exr.values[k + 1], exr.values[k + 2]});
        for (std::size_t c = k; c < k + 3; ++c)
            worst = std::max(worst, double(std::abs(exr.values[c] - hdr.values[c])) / (largest + 0.01));
    }
    EXPECT_LT(worst, 0.01);
    // The 16-bit merged picture converted would hold 65536 levels at most; the fusion runs over the
    // whole range in float and is brightest, at 1, where the bracket's windows are.
    const unsigned short* full = series->m_pusBuffer;
    ASSERT_NE(full, nullptr);
    const float gamma = MP_UI_GetHDRGammaValue();
    int differing = 0;
    for (std::size_t k = 0; k < exr.values.size(); k += 7)
        differing += std::abs(exr.values[k] - std::pow(full[k] / 65535.0f, gamma)) > 0.01f ? 1 : 0;
    EXPECT_GT(differing, int(exr.values.size() / 7 / 10));
    EXPECT_NEAR(*std::max_element(exr.values.begin(), exr.values.end()), 1.0f, 0.01f);
}

TEST_F(Result, AStyleOrFontChangeKeepsThePictureInTheView)
{
    Open();
    HDRStyleSelectWindow* styles =
        Registered<HDRStyleSelectWindow>(m_window.get(), CWindowRegistry::eStyleSelectWindow);
    ASSERT_NE(styles, nullptr);
    const auto shown = [this] { return preview->Pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    struct Case {
        const char* action;
        bool confirmAnotherColour;  // the free style's window, confirmed with another colour
    };
    const Case cases[] = {{"styleSheet1Act", false},
                          {"fontSize3Act", false},
                          {"styleSheetFreeAct", true},
                          {"fontSize1Act", false},
                          {"styleSheet4Act", false}};
    // As loaded, with another preset applied, and in the merge stage.
    const auto anotherPreset = [this] { ASSERT_NE(Apply("pp_v2_dramatisch.ini"), nullptr); };
    const auto mergeStage = [this] {
        Part(m_window.get(), "editExposureLatitudeAct")->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(Part(m_window.get(), "postProcessingAct")->isChecked());
    };
    const std::function<void()> views[] = {[] {}, anotherPreset, mergeStage};
    for (const auto& view : views) {
        SCOPED_TRACE(&view - views);
        view();
        const QImage before = shown();
        ASSERT_FALSE(before.isNull());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.action);
            if (c.confirmAnotherColour)
                QTimer::singleShot(0, styles, [styles] {
                    styles->styleColorSelected(0.2f, 0.7f);
                    styles->confirmClicked();
                });
            Part(m_window.get(), c.action)->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(Part(m_window.get(), c.action)->isChecked()) << "the choice took effect";
            EXPECT_EQ(shown(), before);
        }
    }
}

TEST_F(Result, SavingTheResultLeavesASavedProjectUnchanged)
{
    Open();
    ASSERT_NE(Apply("pp_v2_dramatisch.ini"), nullptr);
    QAction* saveProject = Part(m_window.get(), "saveProjectAct");
    ASSERT_TRUE(m_window->SaveProjectFromFilePath(Home("p.brelvio")));
    ASSERT_FALSE(saveProject->isEnabled()) << "the project is saved";
    const QString title = m_window->windowTitle();
    // With the full-size recalculation ("Ja") and with the preview-size result ("Nein").
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        m_prompt.files = {{Home(QStringLiteral("r%1.tiff").arg(answer))}};
        m_prompt.Script({answer});
        ASSERT_TRUE(m_window->saveResultImage());
        QApplication::processEvents();
        EXPECT_FALSE(saveProject->isEnabled()) << "quitting would ask to save the project";
        EXPECT_EQ(m_window->windowTitle(), title);
    }
    // A real change still counts.
    ASSERT_NE(Apply("pp_v2_0_natuerlich.ini"), nullptr);
    EXPECT_TRUE(saveProject->isEnabled());
}
