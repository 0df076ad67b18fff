// Saving the result: the remembered format and folder, the proposed name, the crop window and what of it
// reaches the file, send-to calls that ask nothing, the count and the progress window, and the preview
// question that recalculates at full size once while the document does not change.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CIniStore.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CResultSave.h"
#include "LoadedSession.h"
#include "MP_Settings.h"
#include "ScriptedPrompt.h"

namespace {

// Records what the save asked of the windows.
struct FakeHost : CResultSave::IHost {
    void StopPresetPreviews() override { ++stops; }
    void RestartPresetPreviews() override { ++restarts; }
    void EndPaintMode() override { ++paintEnded; }
    void StoreOptimizerData() override { ++optimizerStores; }
    bool PostProcessingDockVisible() const override { return postProcessingVisible; }
    bool MergeView() const override { return mergeView; }
    SCropResult ShowCropWindow() override
    {
        ++cropShown;
        return crop;
    }
    void TogglePreviewMode() override
    {
        ++toggles;
        if (onToggle) onToggle();
    }
    QString RememberedFolder() const override { return remembered; }
    void RememberFolderOf(const QString& file) override { remembered = QFileInfo(file).path(); }
    void CountSaved() override { ++saved; }
    QString ImportApplication() const override { return {}; }
    bool WithProgress(const QString& title, const QString& message, const std::function<bool()>& write) override
    {
        progress << title + " | " + message;
        return write();
    }

    bool postProcessingVisible = false, mergeView = true;
    SCropResult crop;
    QString remembered;
    std::function<void()> onToggle;
    int stops = 0, restarts = 0, paintEnded = 0, cropShown = 0, toggles = 0, saved = 0, optimizerStores = 0;
    QStringList progress;
};

class ResultSave : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loaded.Loaded()); }
    CResultSave save() { return CResultSave(loaded.Session(), prompt, host, loaded.SettingsPath()); }
    QString formatFile() const { return loaded.SettingsPath() + "lastsaveformat.ini"; }
    QString out(const QString& name) const
    {
        return QString::fromStdString((dir.path() / name.toStdString()).string());
    }

    ModelTest::LoadedSession loaded{1, 48, 32};
    TestSupport::TempDir dir;
    ScriptedPrompt prompt;
    FakeHost host;
};

TEST_F(ResultSave, TheFormatChosenLastIsPreselectedAndRememberedByItsExactEnding)
{
    EXPECT_EQ(CResultSave::FilterList(),
              "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;PPM 16-Bit (*.ppm);;"
              "Jpeg 16-Bit (*.jp2);;Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;"
              "Portable Floatmap 32-Bit (*.pfm)");
    // No file: JPEG; a file without the key (or with text in it): the first format.
    EXPECT_FALSE(save().Save());  // the dialog is cancelled
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].selectedFilter, "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(prompt.fileAsked[0].title, "Ergebnisbild speichern");
    EXPECT_EQ(prompt.fileAsked[0].mode, IPrompt::EFileMode::eSaveFile);
    CIniStore(formatFile()).SetValue("lastDialogPath", "/nowhere");
    EXPECT_EQ(save().RememberedFormat(), 0);
    CIniStore(formatFile()).SetValue("lastSavedFormat", "zwei");
    EXPECT_EQ(save().RememberedFormat(), 0);

    struct Case {
        const char* name;
        int stored;  // the memory afterwards
    };
    const Case cases[] = {{"a.tiff", 2}, {"b.tif32", 5}, {"c.TIF", 5}, {"d.png", 7}, {"e.jp2", 8}, {"f.tif", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.files = {{out(c.name)}};
        save().Save();
        EXPECT_EQ(save().RememberedFormat(), c.stored);
    }
    // The next dialog preselects the remembered entry; an index past the table preselects none.
    save().Save();
    EXPECT_EQ(prompt.fileAsked.back().selectedFilter, "TIF 8-Bit (*.tif)");
    CIniStore(formatFile()).SetValue("lastSavedFormat", 12);
    save().Save();
    EXPECT_EQ(prompt.fileAsked.back().selectedFilter, "");
}

TEST_F(ResultSave, TheDialogStartsInTheResultsFolderOrTheRememberedOneWithTheProposedName)
{
    EXPECT_EQ(save().ProposedName(), "exp0_HDR");  // one exposure gets the suffix
    {
        CDocumentSession bare(loaded.SettingsPath());
        ScriptedPrompt p;
        EXPECT_EQ(CResultSave(bare, p, host, loaded.SettingsPath()).ProposedName(), "MyImage");
    }
    // Remembered folder: used and updated by the chosen file.
    host.remembered = "/old/place";
    prompt.files = {{out("r.png")}};
    ASSERT_TRUE(save().Save());
    EXPECT_EQ(prompt.fileAsked.back().path, "/old/place/exp0_HDR.jpg");  // with the preselected format's ending
    EXPECT_EQ(host.remembered, QString::fromStdString(dir.path().string()));
    EXPECT_TRUE(QFile::exists(out("r.png")));

    // A configured results folder wins and the remembered folder stays; a vanished one gives the working folder.
    COptionsStore& options = loaded.Session().Options();
    const auto kept = options.m_asPath;
    options.m_asPath[COptionsStore::ePATH_RESULTS] = QString::fromStdString(dir.path().string());
    host.remembered = "/old/place";
    prompt.files = {{out("s.png")}};
    ASSERT_TRUE(save().Save());
    EXPECT_EQ(prompt.fileAsked.back().path, QString::fromStdString(dir.path().string()) + "/exp0_HDR.png");
    EXPECT_EQ(host.remembered, "/old/place");
    options.m_asPath[COptionsStore::ePATH_RESULTS] = out("gone");
    EXPECT_EQ(save().StartFolder(), QDir::currentPath());
    options.m_asPath = kept;

    // Long exposure names: the proposal and its ending make a name of at most 255 bytes.
    CExposureSeries* series = loaded.Session().Series();
    QStringList names;
    for (int i = 0; i < series->Count(); ++i) {
        names << series->At(i)->m_sFileName;
        series->At(i)->m_sFileName = QString(300, 'x') + ".tif";
    }
    prompt.files = {{out("t.png")}};
    ASSERT_TRUE(save().Save());
    for (int i = 0; i < series->Count(); ++i) series->At(i)->m_sFileName = names[i];
    EXPECT_EQ(QFileInfo(prompt.fileAsked.back().path).fileName(), QString(251, 'x') + ".png");
}

TEST_F(ResultSave, TheCropWindowOnlyWithThePostProcessingDockAndItsSettingsOnlyWhenUsed)
{
    struct Case {
        const char* name;
        bool dockVisible;
        bool cancelled;
        bool cropUsed;
        const char* caption;
        int widthDivisor;  // the written width is the picture's divided by this; 0: nothing written
    };
    // The crop keeps the left half of the picture.
    const Case cases[] = {
        {"dock hidden: no crop window", false, false, true, "", 1},
        {"cancelled: nothing written", true, true, true, "", 0},
        {"accepted without crop or caption: plain picture", true, false, false, "", 1},
        {"crop used", true, false, true, "", 2},
    };
    int width = 0, height = 0;
    ASSERT_NE(loaded.Session().ResultBuffer(true, &width, &height), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = out(QString("crop_%1.ppm").arg(&c - cases));
        host = FakeHost();
        host.postProcessingVisible = c.dockVisible;
        host.crop.bCancelled = c.cancelled;
        host.crop.cropData.bCropUsed = c.cropUsed;
        host.crop.cropData.rectRel = {0.0f, 0.0f, 0.5f, 1.0f};
        host.crop.cropData.strText = c.caption;
        prompt.files = {{file}};
        const std::size_t asked = prompt.fileAsked.size();
        EXPECT_EQ(save().Save(), c.widthDivisor > 0);
        EXPECT_EQ(host.cropShown, c.dockVisible ? 1 : 0);
        EXPECT_EQ(prompt.fileAsked.size(), asked + (c.cancelled ? 0 : 1));
        EXPECT_EQ(host.restarts, 1);  // the previews start again, also after a cancel
        EXPECT_EQ(host.paintEnded, 1);
        QFile read(file);
        if (c.widthDivisor == 0) {
            EXPECT_FALSE(read.exists());
            prompt.files.clear();
            continue;
        }
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        QTextStream header(&read);
        QString magic;
        int w = 0, h = 0;
        header >> magic >> w >> h;
        EXPECT_EQ(magic, "P6");
        EXPECT_EQ(w, width / c.widthDivisor);
        EXPECT_EQ(h, height);
    }
}

TEST_F(ResultSave, TheOptimizerTrendsAreStoredOnlyAfterThePictureWasWritten)
{
    struct Case {
        const char* name;
        QStringList chosen;  // the dialog's answer; empty: cancelled
        bool written;
    };
    const Case cases[] = {
        {"dialog cancelled", {}, false},
        {"write failed", {out("missing/folder/r.ppm")}, false},
        {"written", {out("r.ppm")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = FakeHost();
        prompt.files = {c.chosen};
        EXPECT_EQ(save().Save(), c.written);
        EXPECT_EQ(host.optimizerStores, c.written ? 1 : 0);
    }
    host = FakeHost();
    ASSERT_TRUE(save().Save(out("send.ppm"), true));
    EXPECT_EQ(host.optimizerStores, 1);
}

TEST_F(ResultSave, ASendToAsksNothingKeepsTheMemoriesAndEverySaveIsCountedInItsProgressWindow)
{
    host.postProcessingVisible = true;
    host.crop.bCancelled = false;
    host.crop.cropData.bCropUsed = true;
    host.crop.cropData.rectRel = {0.0f, 0.0f, 0.5f, 1.0f};
    host.remembered = "/kept";
    ASSERT_TRUE(save().Save(out("send.tiff"), true));
    EXPECT_EQ(host.cropShown, 0);
    EXPECT_TRUE(prompt.fileAsked.empty());
    EXPECT_FALSE(QFile::exists(formatFile()) && CIniStore(formatFile()).Value("lastSavedFormat").isValid());
    EXPECT_EQ(host.remembered, "/kept");
    // A caller's name without the send-to flag still sets the format memory.
    ASSERT_TRUE(save().Save(out("given.tiff")));
    EXPECT_EQ(save().RememberedFormat(), 2);
    EXPECT_EQ(host.saved, 2);
    EXPECT_EQ(host.progress, QStringList(2, "Bild speichern | Speichern wird vorbereitet."));
}

// The width a binary PPM file names in its header; 0 without one.
int ppmWidth(const QString& path)
{
    QFile read(path);
    if (!read.open(QIODevice::ReadOnly)) return 0;
    QTextStream header(&read);
    QString magic;
    int w = 0;
    header >> magic >> w;
    return magic == "P6" ? w : 0;
}

TEST_F(ResultSave, APreviewSizeResultIsRecalculatedAtFullSizeOnceWhileNothingChanges)
{
    COptions* options = COptions::getInstance();
    const bool preview = options->m_bPreviewBuffer;
    const float scale = MP_UI_GetPreviewScalingFactor();
    // The fake's toggle switches the preview setting as the image view's button does.
    host.onToggle = [&] { options->m_bPreviewBuffer = !options->m_bPreviewBuffer; };
    options->m_bPreviewBuffer = true;
    MP_UI_SetPreviewScalingFactor(0.5f);
    const CExposureSeries& series = loaded.Series();
    const int full = int(series.m_uiWidth), small = int(series.m_uiPreviewWidth);
    // In order: each save asks, and only the first after a change recalculates (switched off for the
    // write and on again); the others write the full-size result kept from it.
    struct Case {
        const char* name;
        std::function<void()> before;
        bool sendTo;
        int answer;
        int toggles;
        int width;
    };
    const Case cases[] = {
        {"Ja", nullptr, false, 0, 2, full},
        {"Ja again, nothing changed", nullptr, false, 0, 0, full},
        {"Nein: the preview-size result", nullptr, false, 1, 0, small},
        {"send-to, Ja, nothing changed", nullptr, true, 0, 0, full},
        {"Ja after a change left for later", [&] { loaded.Session().MarkChanged(); }, false, 0, 2, full},
        {"Ja after a merge", [&] { loaded.Session().Merge(true); }, false, 0, 2, full},
        {"Ja after an edit of the document", [&] { loaded.Session().Run(1, [] { return true; }); }, false, 0, 2, full},
        {"Ja once more", nullptr, false, 0, 0, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        host.toggles = 0;
        prompt.asked.clear();
        prompt.Script({c.answer});
        const QString file = out(QString("p%1.ppm").arg(&c - cases));
        ASSERT_TRUE(save().Save(file, c.sendTo));
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text,
                  c.sendTo ? "Preview-Modus! Neu berechnen für SendTo?" : "Preview-Modus! Neu berechnen?");
        EXPECT_EQ(prompt.asked[0].buttons, (QStringList{"Ja", "Nein"}));
        EXPECT_EQ(prompt.asked[0].defaultButton, 0);
        EXPECT_EQ(host.toggles, c.toggles);
        EXPECT_TRUE(options->m_bPreviewBuffer);
        EXPECT_EQ(ppmWidth(file), c.width);
    }
    // At full scale nothing is asked.
    MP_UI_SetPreviewScalingFactor(1.0f);
    prompt.asked.clear();
    ASSERT_TRUE(save().Save(out("q.png")));
    EXPECT_TRUE(prompt.asked.empty());
    options->m_bPreviewBuffer = preview;
    MP_UI_SetPreviewScalingFactor(scale);
}

}  // namespace
