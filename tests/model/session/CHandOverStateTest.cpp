// The document's hand-over: a transfer file taken and forgotten by a new project, filter data only at
// start-up, and the file a send-to writes from the series and the hand-over.
#include <gtest/gtest.h>

#include <QDir>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CHandOverState.h"
#include "TestSupport.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

CHandOverState::STransfer filterTransfer() { return {"Photoshop", "FILTER", "/docs/", "out.tif", "/t/in", "/t/out"}; }

TEST(HandOverState, ATransferIsTakenWholeAndANewProjectForgetsIt)
{
    CHandOverState state;
    EXPECT_FALSE(state.FilterMode());
    EXPECT_TRUE(state.ImportApplication().isEmpty());  // nothing said yet

    state.Take(filterTransfer());
    state.SetExampleProject(true);
    EXPECT_TRUE(state.FilterMode());
    EXPECT_EQ(state.ImportApplication(), "Photoshop");
    EXPECT_EQ(state.SourcePath(), "/docs/");
    EXPECT_EQ(state.ExportImage(), "out.tif");
    EXPECT_EQ(state.ImportPath(), "/t/in");
    EXPECT_EQ(state.ExportPath(), "/t/out");
    const CSendTo::SHandOver send = state.SendTo();
    EXPECT_EQ(send.pluginType, "FILTER");
    EXPECT_EQ(send.exportPath, "/t/out");
    EXPECT_EQ(send.exportImage, "out.tif");
    EXPECT_EQ(send.sourcePath, "/docs/");

    state.Clear();
    EXPECT_FALSE(state.FilterMode());
    EXPECT_FALSE(state.ExampleProject());
    EXPECT_EQ(state.ImportApplication(), "none");
    for (const QString& s :
         {state.PluginType(), state.SourcePath(), state.ExportImage(), state.ImportPath(), state.ExportPath()})
        EXPECT_TRUE(s.isEmpty()) << s.toStdString();

    // A later transfer replaces the whole hand-over: nothing of the filter mode is left.
    state.Take(filterTransfer());
    state.Take({"Lightroom", "EXPORT", "", "", "/t/in", ""});
    EXPECT_FALSE(state.FilterMode());
    EXPECT_TRUE(state.ExportImage().isEmpty());
    EXPECT_TRUE(state.SendTo().exportPath.isEmpty());
}

TEST(HandOverState, FilterDataAreTakenOnlyAtStartUp)
{
    struct Case {
        const char* type;
        bool startup;
        bool accepted;
    };
    const Case cases[] = {
        {"FILTER", true, true}, {"FILTER", false, false}, {"EXPORT", false, true},
        {"", false, true},      {"filter", false, true},  // the mode's name is exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.startup ? " at start-up" : " later"));
        CHandOverState::STransfer t = filterTransfer();
        t.pluginType = c.type;
        EXPECT_EQ(CHandOverState::Accepts(t, c.startup), c.accepted);
    }
}

TEST(HandOverState, TheSendToTargetComesFromTheSeriesAndTheHandOver)
{
    TestSupport::TempDir dir;
    const QString root = QString::fromStdString(dir.path().string());
    const QString shoot = root + "/shoot";
    ASSERT_TRUE(QDir().mkpath(shoot));
    const QString temp = root + "/export/";
    const QDateTime now(QDate(2026, 12, 19), QTime(9, 1, 2));

    CExposureSeries series(false);
    CExposure* master = nullptr;
    for (const char* name : {"a.jpg", "b.jpg"}) {
        auto* e = new CExposure;
        e->SetFilePath(shoot + "/" + name);
        e->m_fAvgLuminance = name[0] == 'a' ? 0.3f : 0.6f;
        series.AddExposure(e);
        if (name[0] == 'b') master = e;
    }
    series.SetMaster(master);
    ASSERT_EQ(series.Master(), master);

    // The name follows the host's order: a hand-over by Lightroom sorts the names descending.
    CHandOverState state;
    state.Take({"Lightroom", "EXPORT", "", "", "", ""});
    EXPECT_EQ(state.MergedName(&series, false), "b_a");
    EXPECT_EQ(state.ExportTarget(series, {}, ".tiff", now, temp).path, temp + "b_a.tiff");
    state.Clear();
    EXPECT_EQ(state.MergedName(&series, false), "a_b");
    // Beside the master picture with prefix and suffix.
    EXPECT_EQ(state.ExportTarget(series, {true, "P", "S"}, ".jpg", now, temp).path, shoot + "/P_a_b_S.jpg");
    // The hand-over's source folder wins over the master's.
    state.SetSourcePath(root + "/host/");
    EXPECT_EQ(state.ExportTarget(series, {true, "", ""}, ".tif", now, temp).path, root + "/host/a_b.tif");

    // Filter mode: the transfer file's export folder and name, whatever the options say.
    state.Take({"Photoshop", "FILTER", "", "back.tif", "", root + "/back"});
    CSendTo::STarget t = state.ExportTarget(series, {true, "P", "S"}, ".jpg", now, temp);
    EXPECT_EQ(t.path, root + "/back/back.tif");
    EXPECT_TRUE(t.write);
    state.Take({"Photoshop", "FILTER", "", "back.tif", "", ""});
    EXPECT_FALSE(state.ExportTarget(series, {}, ".jpg", now, temp).write);  // no export folder: nothing written
}

}  // namespace
