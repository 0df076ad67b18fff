// The main window's progress windows for the session's runs, on the offscreen platform, without a
// main window: a run is one live progress scope of as many categories as it has steps, named by its
// title, its post-processing step opens the post-processing categories in it, a geometry command
// reports in it, and a run a queued call starts while another one reports is refused and leaves the
// document alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "CDocumentGeometry.h"
#include "CDocumentSession.h"
#include "CExposureEdits.h"
#include "CExposureSeries.h"
#include "CRunProgress.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "LoadedSession.h"

namespace {

TEST(RunProgress, ARunIsOneScopeOfItsStepsAndPostProcessingOpensItsCategories)
{
    struct Case {
        const char* name;
        int steps;
        bool mergeReported, postProcessing;
        float overall;  // once the reported categories are complete
    };
    // The merge reports in category 0 here; a post-processing step in 5, 12 and 13.
    const Case cases[] = {
        {"merge", 1, true, false, 1.0f},
        {"post-processing", 3, false, true, 1.0f},
        {"merge and post-processing", 4, true, true, 1.0f},
        {"merge and post-processing, the merge not reported yet", 4, false, true, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRunProgress progress(0);
        ASSERT_TRUE(progress.RunOpened(c.steps, QString()));
        HDRProgressThread* scope = HDRProgressThread::Live();
        ASSERT_NE(scope, nullptr);
        if (c.mergeReported) {
            HDRProgressThread::OpenCategory(0, false);
            HDRProgressThread::AddMessage(0, 1.0f);
        }
        if (c.postProcessing) {
            progress.PostProcessingStarted();
            for (quint32 category : {5u, 12u, 13u}) HDRProgressThread::AddMessage(category, 1.0f);
        }
        EXPECT_FLOAT_EQ(HDRProgressThread::OverallProgress(), c.overall);
        EXPECT_EQ(HDRProgressThread::Live(), scope);
        progress.RunClosed();
        EXPECT_EQ(HDRProgressThread::Live(), nullptr);
    }
    // Without an opened post-processing step its categories take no report.
    CRunProgress progress(0);
    ASSERT_TRUE(progress.RunOpened(3, QString()));
    for (quint32 category : {5u, 12u, 13u}) HDRProgressThread::AddMessage(category, 1.0f);
    EXPECT_FLOAT_EQ(HDRProgressThread::OverallProgress(), 0.0f);
    progress.RunClosed();
}

TEST(RunProgress, ARunStartedWhileAnotherReportsIsRefusedAndMergesNothing)
{
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CRunProgress progress(0);
    loaded.Session().SetRunSteps(&progress);
    CExposure* dark = loaded.Series().At(0);
    ASSERT_TRUE(CExposureEdits(loaded.Session()).SetGlobalWeight(dark, dark->m_fGlobalWeight * 0.5f + 0.1f));
    const std::vector<unsigned short> before = loaded.Merged();

    auto inner = CDocumentSession::ERunEnd::eSkipped;
    ASSERT_TRUE(progress.RunOpened(1, QString()));
    // A queued call (a timer, a late signal) asks for a merge while the open run reports.
    QMetaObject::invokeMethod(
        qApp, [&] { inner = loaded.Session().RunMerge(true); }, Qt::QueuedConnection);
    HDRProgressThread::AddMessage(0, 0.5f);
    EXPECT_EQ(inner, CDocumentSession::ERunEnd::eRefused);
    EXPECT_EQ(loaded.Merged(), before);
    ASSERT_NE(HDRProgressThread::Live(), nullptr);  // the open run's scope is still the live one
    progress.RunClosed();
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);

    // Asked again with no other run open, the merge runs in a scope of its own that ends with it.
    EXPECT_EQ(loaded.Session().RunMerge(true), CDocumentSession::ERunEnd::eDone);
    EXPECT_NE(loaded.Merged(), before);
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
    loaded.Session().SetRunSteps(nullptr);
}

TEST(RunProgress, ARunsWindowIsNamedByItsTitleAndAGeometryCommandReportsInIt)
{
    struct Case {
        QString title, window;
    };
    const Case cases[] = {{QString(), "Fortschritt"}, {"Bildausrichtung", "Bildausrichtung"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        CRunProgress progress(0);
        ASSERT_TRUE(progress.RunOpened(2, c.title));
        ASSERT_NE(HDRProgressThread::Live(), nullptr);
        EXPECT_EQ(HDRProgressThread::Live()->m_pProgressWindow->windowTitle(), c.window);
        progress.RunClosed();
    }

    // A turn of the document: while its masks follow, its scope is live under the command's title,
    // with its category a hundredth done.
    HDRProgressThread::InstallAsProgressSink();
    ModelTest::LoadedSession loaded;
    ASSERT_TRUE(loaded.Loaded());
    CRunProgress progress(0);
    loaded.Session().SetRunSteps(&progress);
    QString title;
    float overall = -1.0f;
    const auto end = CDocumentGeometry(loaded.Session()).RunTransform(CDocumentGeometry::ETransform::eMirror, [&] {
        QApplication::processEvents();
        if (HDRProgressThread* live = HDRProgressThread::Live()) title = live->m_pProgressWindow->windowTitle();
        overall = HDRProgressThread::OverallProgress();
    });
    EXPECT_EQ(end, CDocumentSession::ERunEnd::eDone);
    EXPECT_EQ(title, "Fortschritt Bilddaten werden gespiegelt");
    EXPECT_FLOAT_EQ(overall, 0.01f);
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
    loaded.Session().SetRunSteps(nullptr);
}

TEST(RunProgress, RunsLeftOpenEndWithTheProgress)
{
    auto progress = std::make_unique<CRunProgress>(0);
    ASSERT_TRUE(progress->RunOpened(1, QString()));
    ASSERT_NE(HDRProgressThread::Live(), nullptr);
    progress.reset();
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
}

}  // namespace
