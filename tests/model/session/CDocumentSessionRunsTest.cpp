// The runs the session conducts for the windows, without a window: each is told to the run observer
// once with its steps (one for the merge, three for the post-processing) and its title, the merge is
// done before the post-processing step begins and that step works on the new merge, the geometry
// commands report in their own categories, and a refused run (a merge, a geometry command, a project
// read, a restore point written, deleted or taken over) touches nothing and is still closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "BrelvioTestPaths.h"
#include "CDocumentGeometry.h"
#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureEdits.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "IRunSteps.h"
#include "LoadedSession.h"
#include "SCropData.h"
#include "SRawModuleData.h"
#include "ScriptedPrompt.h"

namespace {

using End = CDocumentSession::ERunEnd;
using Events = std::vector<std::string>;

std::vector<unsigned short> samples(const CExposure* e)
{
    return std::vector<unsigned short>(e->m_pusBuffer, e->m_pusBuffer + std::size_t(e->m_uiWidth) * e->m_uiHeight * 3);
}

std::vector<unsigned short> processed(const CDocumentSession& session)
{
    int w = 0, h = 0;
    const unsigned short* p = session.PostProcessedBuffer(false, &w, &h);
    return p ? std::vector<unsigned short>(p, p + std::size_t(w) * h * 3) : std::vector<unsigned short>();
}

// Writes down what it is told ("open <steps>", then " <title>" for a named run); refuses every
// opening while refuse is set. At the post-processing step it keeps the merged picture as it is then.
class RecordingSteps : public IRunSteps {
public:
    explicit RecordingSteps(ModelTest::LoadedSession& loaded) : m_loaded(loaded) {}
    bool RunOpened(int steps, const QString& title) override
    {
        events.push_back("open " + std::to_string(steps) + (title.isEmpty() ? "" : " " + title.toStdString()));
        return !refuse;
    }
    void PostProcessingStarted() override
    {
        events.push_back("post-processing");
        mergedAtPostProcessing = m_loaded.Merged();
    }
    void RunClosed() override { events.push_back("close"); }

    Events events;
    bool refuse = false;
    std::vector<unsigned short> mergedAtPostProcessing;

private:
    ModelTest::LoadedSession& m_loaded;
};

class DocumentSessionRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_loaded.Loaded());
        m_preset.SetSettingsPath(QString(BRELVIO_DATA_DIR) + "/settings/pp_v2_0_natuerlich.ini");
        ASSERT_TRUE(m_preset.FromSettings());
        Session().SetRunSteps(&m_steps);
    }
    CDocumentSession& Session() { return m_loaded.Session(); }
    // Halves the darkest exposure's weight without merging: the next merge gives another picture.
    void ChangeExposure()
    {
        CExposure* dark = m_loaded.Series().At(0);
        ASSERT_TRUE(CExposureEdits(Session()).SetGlobalWeight(dark, dark->m_fGlobalWeight * 0.5f + 0.1f));
    }
    // The preset shown in the tone-mapping view, its result calculated (not told to the observer).
    void ShowPreset()
    {
        Session().SetRunSteps(nullptr);
        ASSERT_TRUE(Session().RunPostProcessing(&m_preset, CDocumentSession::ERun::eFullSize));
        Session().SetRunSteps(&m_steps);
        Session().SetMergeView(false);
        ASSERT_TRUE(Session().ShowsToneMapping());
    }

    ModelTest::LoadedSession m_loaded;
    RecordingSteps m_steps{m_loaded};
    CPostProcessing m_preset;
};

TEST_F(DocumentSessionRuns, EachRunIsToldWithItsStepsAndPostProcessesTheNewMerge)
{
    struct Case {
        const char* name;
        bool toneMapping;     // the preset is shown in the tone-mapping view first
        bool changeExposure;  // the series changes before the run
        std::function<End()> run;
        End end;
        Events events;
        bool mergeChanges, resultChanges;  // the run gives a new merged picture, a new result
    };
    const std::vector<Case> cases = {
        {"a forced merge", false, true, [this] { return Session().RunMerge(true); }, End::eDone,
         {"open 1", "close"}, true, false},
        {"a remerge in the merge view", false, true,
         [this] { return Session().RunRemerge(false, Session().ShowsToneMapping()); },
         End::eDone, {"open 1", "close"}, true, false},
        {"a remerge with the shown preset after it", true, true,
         [this] { return Session().RunRemerge(false, Session().ShowsToneMapping()); },
         End::eDone, {"open 4", "post-processing", "close"}, true, true},
        {"a remerge that leaves the shown preset", true, true,
         [this] { return Session().RunRemerge(true, false); }, End::eDone, {"open 1", "close"},
         true, false},
        {"the shown preset, nothing changed", true, false,
         [this] { return Session().RunShownPreset(); }, End::eSkipped, {}, false, false},
        {"the shown preset, recalculation requested", true, true,
         [this] {
             // The merge made by hand first: the recalculation works on it.
             Session().SetRunSteps(nullptr);
             Session().Merge(false);
             Session().SetRunSteps(&m_steps);
             m_preset.m_bRecalcRequested = true;
             const End end = Session().RunShownPreset();
             m_preset.m_bRecalcRequested = false;
             return end;
         },
         End::eDone, {"open 3", "post-processing", "close"}, true, true},
        {"a preset applied", false, false,
         [this] { return Session().RunApplyPreset(&m_preset, QSize()); }, End::eDone,
         {"open 3", "post-processing", "close"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_steps.events.clear();
        m_steps.mergedAtPostProcessing.clear();
        Session().SetMergeView(true);
        Session().SetShownPreset(nullptr);
        if (c.toneMapping) ShowPreset();
        if (c.changeExposure) ChangeExposure();
        const std::vector<unsigned short> mergedBefore = m_loaded.Merged(), resultBefore = processed(Session());

        EXPECT_EQ(c.run(), c.end);
        EXPECT_EQ(m_steps.events, c.events);
        const std::vector<unsigned short> merged = m_loaded.Merged(), result = processed(Session());
        EXPECT_EQ(merged != mergedBefore, c.mergeChanges);
        EXPECT_EQ(result != resultBefore, c.resultChanges);
        if (c.resultChanges) {
            EXPECT_EQ(Session().ShownPreset(), &m_preset);
            // The post-processing step began with the merge done and processed that picture: the
            // preset run once more on the merged picture as it is now gives the same result.
            if (!m_steps.mergedAtPostProcessing.empty()) EXPECT_EQ(m_steps.mergedAtPostProcessing, merged);
            Session().SetRunSteps(nullptr);
            ASSERT_TRUE(Session().RunPostProcessing(&m_preset, CDocumentSession::ERun::eFullSize));
            Session().SetRunSteps(&m_steps);
            EXPECT_EQ(processed(Session()), result);
        }
    }
}

TEST_F(DocumentSessionRuns, ARefusedRunTouchesNothingAndIsClosed)
{
    ShowPreset();
    ChangeExposure();
    const std::vector<unsigned short> merged = m_loaded.Merged(), result = processed(Session());
    m_steps.refuse = true;
    CPostProcessing other;
    m_preset.m_bRecalcRequested = true;
    struct Case {
        const char* name;
        std::function<End()> run;
        Events events;
    };
    const std::vector<Case> cases = {
        {"merge", [&] { return Session().RunMerge(true); }, {"open 1", "close"}},
        {"remerge and the shown preset", [&] { return Session().RunRemerge(true, true); }, {"open 4", "close"}},
        {"the shown preset", [&] { return Session().RunShownPreset(); }, {"open 3", "close"}},
        {"another preset applied", [&] { return Session().RunApplyPreset(&other, QSize()); }, {"open 3", "close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_steps.events.clear();
        EXPECT_EQ(c.run(), End::eRefused);
        EXPECT_EQ(m_steps.events, c.events);
        EXPECT_EQ(m_loaded.Merged(), merged);
        EXPECT_EQ(processed(Session()), result);
        EXPECT_EQ(Session().ShownPreset(), &m_preset);
    }
    m_preset.m_bRecalcRequested = false;

    // Without an observer the runs go silently and are never refused.
    Session().SetRunSteps(nullptr);
    EXPECT_EQ(Session().RunRemerge(false, true), End::eDone);
    EXPECT_NE(m_loaded.Merged(), merged);
    EXPECT_NE(processed(Session()), result);
}

TEST_F(DocumentSessionRuns, ALoadIsOneRunAndARefusedOneLeavesNoDocument)
{
    CDocumentSession fresh(m_loaded.SettingsPath());
    fresh.SetRunSteps(&m_steps);
    m_steps.events.clear();
    m_steps.refuse = true;
    EXPECT_EQ(fresh.RunLoadFiles(m_loaded.Files()), 0);
    EXPECT_EQ(fresh.Series(), nullptr);
    ASSERT_EQ(m_steps.events.size(), 2u);
    EXPECT_EQ(m_steps.events[1], "close");

    m_steps.events.clear();
    m_steps.refuse = false;
    EXPECT_EQ(fresh.RunLoadFiles(m_loaded.Files()), 3);
    ASSERT_NE(fresh.Series(), nullptr);
    ASSERT_EQ(m_steps.events.size(), 2u);
    EXPECT_EQ(m_steps.events[0].rfind("open ", 0), 0u);
    EXPECT_EQ(m_steps.events[1], "close");
    fresh.SetRunSteps(nullptr);
}

TEST(DocumentSessionGeometryRuns, EachCommandIsOneNamedRunThatReportsInItsCategoryAndARefusedOneChangesNothing)
{
    ModelTest::LoadedSession loaded(3, 640, 520);
    ASSERT_TRUE(loaded.Loaded());
    CDocumentSession& session = loaded.Session();
    RecordingSteps steps(loaded);
    session.SetRunSteps(&steps);
    CDocumentGeometry geometry(session);
    ScriptedPrompt prompt;
    SCropData crop;
    crop.rectRel = {0.0f, 0.0f, 0.9f, 1.0f};
    int followed = 0;
    QRect cropRect;
    QSize cropBefore;
    const auto follow = [&] { ++followed; };
    const auto followCrop = [&](const QRect& rect, const QSize& before) {
        ++followed;
        cropRect = rect;
        cropBefore = before;
    };
    using T = CDocumentGeometry::ETransform;
    struct Case {
        const char* name;
        std::function<End()> run;
        End end;
        Events events;
        std::vector<int> categories;  // opened in the run's progress; empty: not checked
        std::vector<QString> titles;
        std::vector<float> progress;  // reported in the command's category; empty: not checked
        bool swaps;                   // width and height of the series swap
        bool follows;                 // the painted masks are told to follow
    };
    const float parts[] = {0.01f, 0.5f, 1.0f};
    const std::vector<float> marks(std::begin(parts), std::end(parts));
    MP_RAWADJUST_DATA warmer = SRawModuleData::Neutral();
    SRawModuleData::Set(warmer, SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.6f);
    // Each case works on the result of the one before.
    const std::vector<Case> cases = {
        {"crop",
         [&] { return geometry.RunCrop(&crop, prompt, followCrop); },
         End::eDone,
         {"open 1", "close"},
         {24},
         {"Bilddaten werden zugeschnitten"},
         {0.0f, 0.01f, 0.5f, 1.0f},
         false,
         true},
        {"turn left",
         [&] { return geometry.RunTransform(T::eRotateLeft, follow); },
         End::eDone,
         {"open 1", "close"},
         {25},
         {"Bilddaten werden gedreht"},
         marks,
         true,
         true},
        {"turn right",
         [&] { return geometry.RunTransform(T::eRotateRight, follow); },
         End::eDone,
         {"open 1", "close"},
         {25},
         {"Bilddaten werden gedreht"},
         marks,
         true,
         true},
        {"flip",
         [&] { return geometry.RunTransform(T::eFlip, follow); },
         End::eDone,
         {"open 1", "close"},
         {26},
         {"Bilddaten werden gespiegelt"},
         marks,
         false,
         true},
        {"mirror",
         [&] { return geometry.RunTransform(T::eMirror, follow); },
         End::eDone,
         {"open 1", "close"},
         {26},
         {"Bilddaten werden gespiegelt"},
         marks,
         false,
         true},
        {"alignment",
         [&] { return geometry.RunAlign(true, false, false); },
         End::eDone,
         {"open 2 Bildausrichtung", "close"},
         {},
         {},
         {},
         false,
         false},
        {"RAW development",
         [&] { return geometry.RunRAWAdjust(warmer); },
         End::eDone,
         {"open 1 RAW-Entwicklung", "close"},
         {},
         {},
         {},
         false,
         false},
    };
    for (bool refuse : {true, false}) {
        steps.refuse = refuse;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (refuse ? ", refused" : ""));
            steps.events.clear();
            followed = 0;
            const std::vector<unsigned short> before = samples(loaded.Series().At(0));
            const unsigned width = loaded.Series().m_uiWidth, height = loaded.Series().m_uiHeight;
            ModelTest::RecordingProgress progress;
            EXPECT_EQ(c.run(), refuse ? End::eRefused : c.end);
            EXPECT_EQ(steps.events, c.events);
            if (refuse) {
                EXPECT_TRUE(progress.categories.empty());
                EXPECT_TRUE(progress.titles.empty());
                EXPECT_TRUE(progress.progress_.empty());
                EXPECT_EQ(followed, 0);
                EXPECT_EQ(loaded.Series().m_uiWidth, width);
                EXPECT_EQ(loaded.Series().m_uiHeight, height);
                EXPECT_EQ(samples(loaded.Series().At(0)), before);
                continue;
            }
            if (!c.categories.empty()) {
                EXPECT_EQ(progress.categories, c.categories);
                EXPECT_EQ(progress.titles, c.titles);
                EXPECT_EQ(progress.progress_, c.progress);
            }
            EXPECT_EQ(followed, c.follows ? 1 : 0);
            if (std::string(c.name) == "crop") {
                // The crop told the masks its rectangle in the size before.
                EXPECT_EQ(cropBefore, QSize(int(width), int(height)));
                // [left, right) x [top, bottom) as the rectangle's coordinates.
                EXPECT_EQ(loaded.Series().m_uiWidth, unsigned(cropRect.right() - cropRect.left()));
                EXPECT_EQ(loaded.Series().m_uiHeight, unsigned(cropRect.bottom() - cropRect.top()));
                EXPECT_LT(loaded.Series().m_uiWidth, width);
                EXPECT_EQ(loaded.Series().m_uiHeight, height);
                continue;
            }
            EXPECT_EQ(loaded.Series().m_uiWidth, c.swaps ? height : width);
            EXPECT_EQ(loaded.Series().m_uiHeight, c.swaps ? width : height);
            if (c.follows) {
                EXPECT_NE(samples(loaded.Series().At(0)), before);
            }
        }
    }
    // The RAW development opens its category first; without a series it does not run.
    {
        ModelTest::RecordingProgress progress;
        ASSERT_EQ(geometry.RunRAWAdjust(warmer), End::eDone);
        ASSERT_FALSE(progress.categories.empty());
        EXPECT_EQ(progress.categories.front(), 22);
    }
    session.Close();
    steps.events.clear();
    EXPECT_EQ(geometry.RunRAWAdjust(warmer), End::eSkipped);
    EXPECT_TRUE(steps.events.empty());
    session.SetRunSteps(nullptr);
}

TEST_F(DocumentSessionRuns, RestorePointsAndProjectReadsAreRunsARefusedOneLeavesEverythingAsItWas)
{
    CUndoTimeline& undo = Session().Undo();
    CRestorePoints& points = Session().RestorePoints();
    constexpr int kBackground = 0x282828;

    // Refused: no point written, deleted, cleared or taken over; the level stays.
    m_steps.refuse = true;
    m_steps.events.clear();
    EXPECT_EQ(undo.RunSave({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eRefused);
    EXPECT_EQ(undo.Level(), -1);
    EXPECT_FALSE(QFile::exists(points.Folder(0)));
    EXPECT_EQ(m_steps.events, (Events{"open 1", "close"}));

    m_steps.refuse = false;
    ASSERT_EQ(undo.RunSave({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eWritten);
    ASSERT_EQ(undo.RunSave({}, 120, 90, kBackground), CDocumentSession::ERestorePoint::eWritten);
    ASSERT_EQ(undo.Level(), 1);
    QTemporaryDir work;
    const QString project = work.path() + "/R.brelvio";
    ASSERT_TRUE(Session().SaveProject(project, {}, undo.Timeline()));

    m_steps.refuse = true;
    m_steps.events.clear();
    EXPECT_FALSE(undo.RunDeleteOldest(1));
    EXPECT_FALSE(undo.RunClear());
    EXPECT_FALSE(undo.RunRestoreFromProject(work.path() + "/R_data", 0));
    EXPECT_EQ(m_steps.events, (Events{"open 1", "close", "open 1", "close", "open 1", "close"}));
    EXPECT_EQ(undo.Level(), 1);
    EXPECT_EQ(points.EntryAmount(), 2);
    EXPECT_TRUE(QFile::exists(points.ProjectPath(0)) && QFile::exists(points.ProjectPath(1)));

    const CExposureSeries* open = Session().Series();
    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(project);
    ASSERT_EQ(opened.status, CProjectFile::EStatus::eOk);
    EXPECT_EQ(Session().RunOpenProject(project, opened.frame), CDocumentSession::EOpened::eRefused);
    EXPECT_EQ(Session().Series(), open);  // the open document stays

    // Accepted, each does its work in one run (the limit of one point lets the older one go).
    Session().Options().m_iUndoMaxAmount = 0;
    m_steps.refuse = false;
    m_steps.events.clear();
    EXPECT_TRUE(undo.RunDeleteOldest(1));
    EXPECT_EQ(undo.Level(), 0);
    EXPECT_EQ(points.EntryAmount(), 1);
    EXPECT_TRUE(undo.RunClear());
    EXPECT_EQ(points.EntryAmount(), 0);
    EXPECT_FALSE(QFile::exists(points.Folder(0)));
    EXPECT_EQ(Session().RunOpenProject(project, opened.frame), CDocumentSession::EOpened::eOpened);
    EXPECT_NE(Session().Series(), nullptr);
    EXPECT_EQ(Session().Series()->Count(), 3);
    EXPECT_EQ(m_steps.events, (Events{"open 1", "close", "open 1", "close", "open 1", "close"}));
}

}  // namespace
