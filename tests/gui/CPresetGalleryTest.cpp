// The preset gallery run offscreen on a merged bracket and the twelve-preset catalogue, with a fixed
// clock, a temporary folder and a recording image writer: the folder and file names, the pictures in
// order with consecutive numbers over the shown presets only, the page it opens, the selection and
// previews afterwards, the preview-size question, Escape with both answers, a cancelled folder dialog
// and a page that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CJpegImageWriter.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPresetGallery.h"
#include "CViewEngineLink.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "IImageWriter.h"
#include "LoadedSession.h"
#include "PresetTestFiles.h"
#include "ScriptedPrompt.h"

namespace {

constexpr int kLandscape = 4;  // tiles 1, 3, 5, 8, 9, 10, 11
// The digits are the fixed time from the now hook, 2 January 2026 at 03:04:05, written as date,
// underscore and time.
const QString kFolder = "VERSION_NAME Gallery 20260102_030405";

// Records every picture it is handed and writes nothing.
struct RecordingWriter : IImageWriter {
    struct SSaved {
        QString path;
        // Only the address is kept, not the pixels, so it serves to tell which buffer was handed
        // over and must not be read later.
        const unsigned short* buffer;
        int quality, width, height;
    };
    bool SaveImageFile(const QString& path, const unsigned short* buffer, int quality, int width,
                       int height) override
    {
        saved.push_back({path, buffer, quality, width, height});
        // Reporting success lets the gallery carry on as if the picture were on disk.
        return true;
    }
    std::vector<SSaved> saved;
    QStringList names() const
    {
        QStringList n;
        for (const SSaved& s : saved) n << QFileInfo(s.path).fileName();
        return n;
    }
};

// Wires a real session and dock to a scripted prompt, a recording writer and replaced hooks.
// Members are initialised in the order written, and later ones depend on earlier ones. Lambdas
// below capture this, so a Gallery must stay where it was built.
struct Gallery {
    ModelTest::LoadedSession loaded;
    PresetTest::Folders folders;
    // The comma expression runs WriteCatalogue as part of member initialisation, so the catalogue
    // is on disk before the dock is constructed with these folders.
    bool written = (PresetTest::WriteCatalogue(folders), true);
    CDocumentSession& session = loaded.Session();
    ScriptedPrompt prompt;
    // The pointer type is registered before the spy below is created, because QSignalSpy has to
    // store it as a signal argument.
    int registered = qRegisterMetaType<CPostProcessing*>();
    HDRPresetsDockWidget dock{session,        prompt,         "Voreinstellungen",   nullptr,
                              folders.Data(), folders.User(), IAddonPresets::None()};
    QSignalSpy current{&dock,
                       qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing)};
    RecordingWriter writer;
    bool preview = false;
    int toggles = 0;
    std::vector<QUrl> opened;
    int computed = 0;
    std::function<void(int)> onComputed;
    CPresetGallery::SHooks hooks;
    QString out = QString::fromStdString(folders.dir.path().string()) + "/out";

    Gallery()
    {
        QDir().mkpath(out);
        // Confirmations are off by default, so a test that wants the preview-size question has to
        // switch them on.
        session.Options().m_bAutoSafeBox = false;
        // The main window's part: the preset made current is computed at full size.
        QObject::connect(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing* p, HDRPresetGroupBox*) {
                             session.ApplyPreset(p, CDocumentSession::ERun::eFullSize, QSize());
                             ++computed;
                             // Called after the count is raised, so the first computed preset
                             // arrives as 1. A test can use it to step in while the gallery is
                             // running.
                             if (onComputed) onComputed(computed);
                         });
        hooks.previewMode = [this] { return preview; };
        hooks.togglePreviewMode = [this] {
            preview = !preview;
            ++toggles;
        };
        hooks.now = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); };
        hooks.openUrl = [this](const QUrl& u) { opened.push_back(u); };
        dock.resize(312, 600);
        dock.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dock));
    }
    QString run()
    {
        return CPresetGallery(session, prompt, dock, writer, hooks).Run();
    }
    QString read(const QString& path) const
    {
        QFile f(path);
        // An unreadable page gives an empty string, so counting tags in it yields 0 and the
        // expectation fails normally.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

}  // namespace

TEST(CPresetGallery, RendersTheShownPresetsInOrderAndOpensThePage)
{
    Gallery g;
    ASSERT_TRUE(g.loaded.Loaded());
    g.dock.SelectFilterButton(kLandscape);
    // Tile 5 is the selection that the gallery has to bring back after making the other presets
    // current.
    g.dock.Tiles()[5]->SetLabelHighlight(true);
    HDRPresetGroupBox* selected = g.dock.Tiles()[5];
    // A name from an imported file that would climb out of the image folder.
    g.dock.Tiles()[9]->m_pPostProcessing->SetDisplayName("../../x");
    // The angle brackets must reach the page escaped, or the browser would take the camera name
    // for a tag.
    g.loaded.Series().Master()->m_sCameraModel = "EOS <R5>";
    g.loaded.Series().Master()->m_iISOSpeedRatings = 400;
    g.prompt.files = {{g.out}};
    // Stopped beforehand, so that an active timer at the end shows that the gallery started it.
    g.dock.PreviewTimer().stop();

    const QString page = g.run();
    const QString category = g.dock.GetActiveCategoryName();
    const QString images = g.out + "/" + kFolder + "/images/" + category + "/";
    EXPECT_EQ(page, g.out + "/" + kFolder + "/" + category + ".html");
    EXPECT_TRUE(QFileInfo(images).isDir());

    QStringList expected = {"000_HDR Ergebnis.jpg"};
    int n = 0;
    for (int t : {1, 3, 5, 8, 9, 10, 11}) {
        QString name = g.dock.Tiles()[t]->m_pPostProcessing->GetDisplayNameWithCategory();
        // Number 000 belongs to the merged picture, so tile 1 becomes 001 and tile 11 becomes 007.
        // The six characters of "../../" turn into four underscores. name is a copy, so replacing
        // in it does not rename the preset.
        expected << QString("%1_%2.jpg").arg(++n, 3, 10, QChar('0')).arg(name.replace("../../", "____"));
    }
    EXPECT_EQ(g.writer.names(), expected);
    int w = 0, h = 0;
    const unsigned short* merged = g.session.MergedBuffer(&w, &h);
    // The merged picture and seven presets make eight. The assertion also guards the access to the
    // first entry.
    ASSERT_EQ(g.writer.saved.size(), 8u);
    // The addresses are compared: the first picture is the session's merged buffer itself, not the
    // result of a preset.
    EXPECT_EQ(g.writer.saved[0].buffer, merged);
    for (const RecordingWriter::SSaved& s : g.writer.saved) {
        EXPECT_EQ(QFileInfo(s.path).absolutePath() + "/", images) << "nothing outside the image folder";
        EXPECT_EQ(s.quality, 100) << "the options' quality";
        EXPECT_EQ(s.width, w);
        EXPECT_EQ(s.height, h);
    }

    // The page lists them all; the browser gets its local address.
    const QString html = g.read(page);
    EXPECT_EQ(html.count("<table "), 2);
    EXPECT_EQ(html.count("<img "), 8);
    EXPECT_TRUE(html.contains("Kamera: EOS &lt;R5&gt; - ISO 400"));
    ASSERT_EQ(g.opened.size(), 1u);
    EXPECT_EQ(g.opened[0], QUrl::fromLocalFile(page));

    // The selected preset is current again, the progress display is off, the previews go on.
    ASSERT_FALSE(g.current.isEmpty());
    // Argument 1 of the signal is the tile. The run made other presets current in between, so the
    // last emission has to name tile 5.
    EXPECT_EQ(g.current.last()[1].value<HDRPresetGroupBox*>(), selected);
    EXPECT_TRUE(selected->IsLabelHighlighted());
    EXPECT_EQ(CViewEngineLink::ShowPreviewGenerationMode(), 0);
    EXPECT_TRUE(g.dock.PreviewTimer().isActive());
    EXPECT_TRUE(g.prompt.asked.empty()) << "no question with the confirmations off";
}

TEST(CPresetGallery, HiddenPresetsGetNoNumberAndNoneShownLeavesTheHDRPicture)
{
    Gallery g;
    g.dock.SelectFilterButton(0);
    // The flags are set after the filter button, so that the filter cannot overwrite this choice.
    for (HDRPresetGroupBox* t : g.dock.Tiles()) t->m_bFilterVisible = false;
    g.dock.Tiles()[2]->m_bFilterVisible = true;
    g.dock.Tiles()[7]->m_bFilterVisible = true;
    g.prompt.files = {{g.out}};
    g.run();
    ASSERT_EQ(g.writer.saved.size(), 3u);
    // Numbers count shown presets, not tiles: tile 2 gets 001 and tile 7 gets 002, where counting
    // every tile would give 003 and 008.
    EXPECT_TRUE(g.writer.names()[1].startsWith("001_"));
    EXPECT_TRUE(g.writer.names()[2].startsWith("002_"));
    EXPECT_TRUE(g.writer.names()[2].endsWith("Leer.jpg"));

    g.dock.Tiles()[2]->m_bFilterVisible = false;
    g.dock.Tiles()[7]->m_bFilterVisible = false;
    // The writer keeps adding to its list, so the three pictures of the first run have to go
    // before the second.
    g.writer.saved.clear();
    g.prompt.files = {{g.out}};
    const QString page = g.run();
    // Under "Alle" the page and the image folder take its caption.
    EXPECT_EQ(page, g.out + "/" + kFolder + "/Alle.html");
    EXPECT_EQ(QFileInfo(g.writer.saved[0].path).absolutePath(), g.out + "/" + kFolder + "/images/Alle");
    EXPECT_EQ(g.writer.names(), QStringList({"000_HDR Ergebnis.jpg"}));
    // The clock is fixed, so this run uses the same folder and page name as the first. One picture
    // instead of three shows that the page was replaced and not extended.
    EXPECT_EQ(g.read(page).count("<img "), 1);
    EXPECT_EQ(g.read(page).count("<table "), 1);
}

TEST(CPresetGallery, EscapeAsksAndYesStopsAfterTheCurrentPreset)
{
    struct Case {
        const char* name;
        int answer;  // 0 "Ja", 1 "Nein"
        int pictures;
    };
    // The key comes while the third preset is computed, and that preset is still saved: with "Ja"
    // this gives the merged picture plus 3, so 4. With "Nein" all seven presets follow, so 8.
    for (const Case& k : {Case{"Ja", 0, 4}, Case{"Nein", 1, 8}}) {
        SCOPED_TRACE(k.name);
        Gallery g;
        g.dock.SelectFilterButton(kLandscape);
        g.prompt.files = {{g.out}};
        g.prompt.Script({k.answer});
        // Without this the preset computed by the filter would count too, and the key would come
        // one preset early.
        g.computed = 0;  // the filter made its first preset current
        g.onComputed = [](int n) {
            // Setting the mode stands for pressing Escape. The count passes 3 once, so one
            // question is expected.
            if (n == 3) CViewEngineLink::SetKeyPressedMode(1);
        };
        const QString page = g.run();
        EXPECT_EQ(g.writer.saved.size(), std::size_t(k.pictures));
        ASSERT_EQ(g.prompt.asked.size(), 1u);
        EXPECT_EQ(g.prompt.asked[0].title, "Berechnung abbrechen?");
        EXPECT_EQ(g.prompt.asked[0].text, "Soll die Berechnung der Galerie wirklich abgebrochen werden?");
        EXPECT_EQ(g.read(page).count("<img "), k.pictures);
        // "Nein" clears the mode so that the run can go on, while "Ja" leaves it set.
        EXPECT_EQ(CViewEngineLink::KeyPressedMode(), k.answer == 0 ? 1 : 0);
        // The mode is static and outlives this Gallery, so it is cleared before the next case or
        // test starts.
        CViewEngineLink::SetKeyPressedMode(0);
    }
}

TEST(CPresetGallery, PreviewSizeQuestionAndCancelledFolderRestoreThePreviewMode)
{
    struct Case {
        const char* name;
        bool confirmations, preview;
        bool asked;
    };
    // The question needs both conditions: confirmations on and preview size not yet active.
    const Case cases[] = {
        {"asked", true, false, true},
        {"already preview size", true, true, false},
        {"confirmations off", false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Gallery g;
        g.session.Options().m_bAutoSafeBox = k.confirmations;
        g.preview = k.preview;
        // The answer is scripted in every case; where no question is expected, the empty list of
        // questions shows it went unused.
        g.prompt.Script({0});  // "Ja": preview size
        g.run();               // the folder dialog is cancelled
        EXPECT_EQ(g.prompt.asked.size(), k.asked ? 1u : 0u);
        if (k.asked) {
            EXPECT_EQ(g.prompt.asked[0].title, "Vorschaumodus?");
            EXPECT_EQ(g.prompt.asked[0].buttons, QStringList({"Ja", "Nein"}));
        }
        ASSERT_EQ(g.prompt.fileAsked.size(), 1u);
        EXPECT_EQ(g.prompt.fileAsked[0].mode, IPrompt::EFileMode::eFolder);
        // The final mode alone could not tell switching there and back from never switching, so
        // the toggles are counted.
        EXPECT_EQ(g.toggles, k.asked ? 2 : 0) << "switched for the gallery and back after the cancel";
        EXPECT_EQ(g.preview, k.preview);
        EXPECT_TRUE(g.writer.saved.empty());
        EXPECT_TRUE(g.opened.empty());
    }
}

TEST(CPresetGallery, APageThatCannotBeWrittenIsReportedAndNotOpened)
{
    Gallery g;
    g.dock.SelectFilterButton(kLandscape);
    // A plain file is offered as the target folder, so no directory can be created below it and
    // writing the page has to fail.
    const QString file = g.out + "/a-file";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    g.prompt.files = {{file}};
    EXPECT_EQ(g.run(), QString());
    EXPECT_TRUE(g.opened.empty());
    // Confirmations are off here, so the option silences questions but not this warning.
    ASSERT_EQ(g.prompt.asked.size(), 1u);
    EXPECT_EQ(g.prompt.asked[0].icon, IPrompt::EIcon::eWarning);
}

TEST(CPresetGallery, JpegWriterTakesTheOptionsQualityAndReportsAFailure)
{
    ModelTest::LoadedSession loaded;
    ScriptedPrompt prompt;
    CJpegImageWriter writer(loaded.Session().Options(), prompt);
    TestSupport::TempDir dir;
    // A 4 x 2 ramp: the high byte of each sample comes back within JPEG's loss.
    std::vector<unsigned short> rgb(4 * 2 * 3);
    // The largest sample is 23 * 2600 = 59800, which fits 16 bits, so the mask never cuts and the
    // ramp does not wrap.
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned short>((i * 2600) & 0xffff);
    const QString small = QString::fromStdString(dir.file("q10.jpg").string());
    const QString large = QString::fromStdString(dir.file("q100.jpg").string());
    // A quality other than 100 is used as given; this small file is the measure for the one below.
    ASSERT_TRUE(writer.SaveImageFile(small, rgb.data(), 10, 4, 2));
    loaded.Session().Options().m_iJpgQuality = 100;
    ASSERT_TRUE(writer.SaveImageFile(large, rgb.data(), 100, 4, 2));
    EXPECT_GT(QFileInfo(large).size(), QFileInfo(small).size()) << "100 takes the options' quality";
    QImage back(large);
    // An image that failed to load has size 0 x 0, so the test stops here before reading a pixel
    // from it.
    ASSERT_EQ(back.size(), QSize(4, 2));
    const QRgb p = back.pixel(1, 0);  // samples 3, 4, 5
    // The expected high bytes are 7800 >> 8 = 30, 10400 >> 8 = 40 and 13000 >> 8 = 50.
    EXPECT_NEAR(qRed(p), (3 * 2600) >> 8, 12);
    EXPECT_NEAR(qGreen(p), (4 * 2600) >> 8, 12);
    EXPECT_NEAR(qBlue(p), (5 * 2600) >> 8, 12);
    EXPECT_TRUE(prompt.asked.empty());
    // The path treats an existing picture as a folder, so the file cannot be created. The writer
    // returns false and also tells the user once through the prompt.
    EXPECT_FALSE(writer.SaveImageFile(large + "/below-a-file.jpg", rgb.data(), 100, 4, 2));
    EXPECT_EQ(prompt.asked.size(), 1u);
}
