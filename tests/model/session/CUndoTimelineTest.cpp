// The restore points of a session without a window: the level rises only for a point written in
// full, the signals carry the level and the list's size, the automatic deletion asks through the
// prompt and keeps the newest, and a project's timeline comes back listed.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "CEngineLink.h"
#include "COptions.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "LoadedSession.h"
#include "ScriptedPrompt.h"

namespace {

constexpr int kBackground = 0x282828;

// What a timeline's signals carried, in order.
struct Recorded {
    explicit Recorded(CUndoTimeline& undo)
    {
        QObject::connect(&undo, &CUndoTimeline::levelChanged, [this](int l) { levels.push_back(l); });
        QObject::connect(&undo, &CUndoTimeline::entriesChanged, [this](int n) { entries.push_back(n); });
    }
    std::vector<int> levels, entries;
};

// The engine's switch for restore points inside projects, restored afterwards.
struct ScopedSaveTimeline {
    explicit ScopedSaveTimeline(bool on) { CEngineLink::SetSaveTimeline(on); }
    ~ScopedSaveTimeline() { CEngineLink::SetSaveTimeline(m_previous); }
    const bool m_previous = CEngineLink::SaveTimeline();
};

TEST(UndoTimeline, PointsAreWrittenTakenBackAndLimitedWithoutAWindow)
{
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CUndoTimeline& undo = loaded.Session().Undo();
    Recorded heard(undo);
    const ScopedSaveTimeline carry(true);

    for (int k = 0; k < 3; ++k) {
        loaded.Series().m_vExposures[0]->m_psManualWeight[5] = short(1000 * (k + 1));
        ASSERT_EQ(undo.Save({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eWritten);
    }
    EXPECT_TRUE(CEngineLink::SaveTimeline());  // switched off for the points only
    EXPECT_EQ(undo.Level(), 2);
    EXPECT_EQ(heard.levels, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(heard.entries, (std::vector<int>{1, 2, 3}));
    const CRestorePoints& points = loaded.Session().RestorePoints();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const CProjectFile::SOpened opened = CProjectFile::ReadFrame(points.ProjectPath(k));
        ASSERT_EQ(opened.status, CProjectFile::EStatus::eOk);
        EXPECT_TRUE(QSettings(points.ProjectPath(k), QSettings::IniFormat).value("IsActualProjectUndo").toBool());
        EXPECT_FALSE(opened.hasTimeline);  // a point holds no points of its own
    }
    // What a project of the document writes of its timeline.
    const CProjectFile::STimeline timeline = undo.Timeline();
    EXPECT_TRUE(timeline.carry);
    EXPECT_EQ(timeline.undoLevel, 2);
    EXPECT_EQ(timeline.settingsPath, loaded.SettingsPath());

    // The newest taken back: its folder goes, the level falls.
    undo.DropNewest();
    EXPECT_EQ(undo.Level(), 1);
    EXPECT_FALSE(QFile::exists(points.Folder(2)));
    EXPECT_EQ(heard.entries.back(), 2);

    // Limit 1 entry: one of the two must go. "Nein" stops, no question when the options ask none.
    // The options are read when the deletion runs.
    COptionsStore& options = loaded.Session().Options();
    struct Limits {
        int amountIndex;  // "1", "5", "10", "20", "50", "beliebig"
        double minFreeGB;
        bool deletes;
    };
    // A minimum of free space just above what the disk has left.
    const double moreThanFree = double(QStorageInfo(loaded.SettingsPath()).bytesAvailable()) / (1 << 30) + 1;
    const Limits limits[] = {{0, 0, true},  {1, 0, false}, {2, 0, false},          {3, 0, false},
                             {4, 0, false}, {5, 0, false}, {5, moreThanFree, true}};
    for (const Limits& l : limits) {
        SCOPED_TRACE(l.amountIndex);
        options.m_iUndoMaxAmount = l.amountIndex;
        options.m_dUndoSafetyMemGB = l.minFreeGB;
        EXPECT_EQ(undo.AutoDeleteAmount() >= 1, l.deletes);
    }
    options.m_iUndoMaxAmount = 0;
    options.m_dUndoSafetyMemGB = 0;
    options.m_bAutoSafeBox = true;
    ASSERT_EQ(undo.AutoDeleteAmount(), 1);
    ScriptedPrompt prompt({1, 0});
    EXPECT_FALSE(undo.ConfirmAutoDelete(prompt));
    EXPECT_TRUE(undo.ConfirmAutoDelete(prompt));
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].title, "Undo-Speicherplatz");
    options.m_bAutoSafeBox = false;
    EXPECT_TRUE(undo.ConfirmAutoDelete(prompt));
    EXPECT_EQ(prompt.asked.size(), 2u);
    undo.DeleteOldest(undo.AutoDeleteAmount());
    EXPECT_EQ(undo.Level(), 0);
    EXPECT_EQ(points.EntryAmount(), 1);
    // The survivor is the newer point, renamed down to the first folder.
    EXPECT_TRUE(QFile::exists(points.ProjectPath(0)));
    EXPECT_FALSE(QFile::exists(points.Folder(1)));
    EXPECT_LT(undo.AutoDeleteAmount(), 1);

    // Without a document nothing is written and the level stays.
    loaded.Session().Close();
    EXPECT_EQ(undo.Save({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eNotWritten);
    EXPECT_EQ(undo.Level(), 0);
}

// A restore point's thumbnail and picture "undo.png" show the result as the view shows it: with the
// previews shown, the merged preview, also while the full-size buffer holds nothing (a document merged
// at preview size only).
TEST(UndoTimeline, APointsPicturesShowTheResultTheViewShows)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "previews shown" : "full size shown");
        ModelTest::LoadedSession loaded;  // puts the preview switch back when it goes
        ASSERT_TRUE(loaded.Loaded());
        CDocumentSession& session = loaded.Session();
        COptions::getInstance()->m_bPreviewBuffer = preview;
        ASSERT_TRUE(session.Merge(true));
        CExposureSeries& series = loaded.Series();
        if (preview)
            std::fill(series.m_pusBuffer, series.m_pusBuffer + std::size_t(series.m_uiWidth) * series.m_uiHeight * 3, 0);
        int w = 0, h = 0;
        const unsigned short* shown = session.ResultBuffer(true, &w, &h);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(w, int(preview ? series.m_uiPreviewWidth : series.m_uiWidth));

        // 96 x 64 (or its preview) fills a 120 x 80 band of the 120 x 90 box, the thumbnail's rows
        // 7 to 112: the mean over the band's middle is the picture's mean over its middle.
        ASSERT_EQ(session.Undo().Save({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eWritten);
        const std::vector<unsigned short>& thumb = session.RestorePoints().Entry(0).thumbnail;
        const auto mean = [](const unsigned short* p, int width, int x0, int y0, int x1, int y1) {
            double sum = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) sum += p[(std::size_t(y) * width + x) * 3 + c];
            return sum / (3.0 * (x1 - x0) * (y1 - y0));
        };
        const double reference = mean(shown, w, w / 4, h / 4, w * 3 / 4, h * 3 / 4);
        EXPECT_GT(reference, 4000.0);
        EXPECT_NEAR(mean(thumb.data(), 160, 40, 30, 120, 90), reference, 0.03 * 65535);
        FIBITMAP* picture =
            FreeImage_Load(FIF_PNG, (session.RestorePoints().Folder(0) + "undo.png").toLocal8Bit().constData());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(picture), 120u);
        EXPECT_EQ(FreeImage_GetHeight(picture), 90u);
        RGBQUAD middle{};
        FreeImage_GetPixelColor(picture, 60, 45, &middle);  // rows from the bottom: the middle either way
        FreeImage_Unload(picture);
        const unsigned short* centre = shown + (std::size_t(h / 2) * w + w / 2) * 3;
        EXPECT_NEAR(middle.rgbRed, centre[0] >> 8, 12);
        EXPECT_NEAR(middle.rgbBlue, centre[2] >> 8, 12);
    }
}

TEST(UndoTimeline, AProjectsTimelineComesBackListedIntoAnEmptiedSettingsFolder)
{
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CDocumentSession& session = loaded.Session();
    CUndoTimeline& undo = session.Undo();
    ASSERT_EQ(undo.Save({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eWritten);
    ASSERT_EQ(undo.Save({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eWritten);
    const QString date = CRestorePoints::ReadDateTime(session.RestorePoints().Folder(1));
    ASSERT_FALSE(date.isEmpty());

    QTemporaryDir work;
    const QString project = work.path() + "/T.brelvio";
    {
        const ScopedSaveTimeline carry(true);
        ASSERT_TRUE(session.SaveProject(project, {}, undo.Timeline()));
    }
    undo.Clear();
    EXPECT_EQ(session.RestorePoints().EntryAmount(), 0);
    EXPECT_FALSE(QFile::exists(session.RestorePoints().Folder(0)));

    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(project);
    ASSERT_EQ(opened.status, CProjectFile::EStatus::eOk);
    ASSERT_TRUE(opened.hasTimeline);
    ASSERT_EQ(opened.undoLevel, 1);
    Recorded heard(undo);
    undo.RestoreFromProject(SProjectPaths(project).dataFolder, opened.undoLevel);
    EXPECT_EQ(undo.Level(), 1);
    ASSERT_EQ(session.RestorePoints().EntryAmount(), 2);
    EXPECT_EQ(heard.entries.back(), 2);
    EXPECT_EQ(session.RestorePoints().Entry(1).dateTime, date);
    EXPECT_EQ(CProjectFile::ReadFrame(session.RestorePoints().ProjectPath(1)).status, CProjectFile::EStatus::eOk);
}

}  // namespace
