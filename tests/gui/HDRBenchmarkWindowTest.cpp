// The benchmark window on the offscreen platform with a scripted clock and counted kernel calls: its layout
// and first page, a whole run to the score, the three ways of closing (exit button, Escape, a new
// document) and what each leaves of the needle, the engine settings after a close in mid-run, a second
// open from phase 1, and the speedometer's needle after a paint.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <string>
#include <vector>

#include "CDocumentSession.h"
#include "CWindowRegistry.h"
#include "HDRBenchmarkWindow.h"
#include "MP_Settings.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "benchmarkQLabel.h"

namespace {

// Every kernel call takes m_cost ms of the scripted clock.
class ScriptedEngine : public IBenchmarkKernels, public IBenchmarkClock {
public:
    double Now() override { return m_now; }
    int Run(const char* name, unsigned short*, MP_Params*, bool, bool) override
    {
        names.push_back(name);
        m_now += m_cost;
        return 0;
    }
    double m_now = 5000.0;
    double m_cost = 400.0;
    std::vector<std::string> names;
};

class HDRBenchmarkWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BrelvioInitResources(); }
    // Lets the timer tick until the scripted run has passed t ms (or a few seconds went by); the clock
    // also moves by 1 ms between the waits, so that a tick without kernels is not the last.
    void runUntil(double t)
    {
        for (int i = 0; i < 4000 && m_window.Run().Elapsed() <= t; ++i) {
            m_engine.m_now += 1.0;
            QTest::qWait(1);
        }
    }

    ScriptedEngine m_engine;
    HDRBenchmarkWindow m_window{nullptr, &m_engine, &m_engine};
};

TEST_F(HDRBenchmarkWindowTest, LayoutAndFirstPage)
{
    EXPECT_EQ(m_window.windowTitle(), "Benchmark Window Title");
    EXPECT_EQ(m_window.ViewLabel()->size(), QSize(512, 512));
    EXPECT_EQ(m_window.ResultBrowser()->size(), QSize(400, 512));
    EXPECT_TRUE(m_window.ResultBrowser()->isReadOnly());
    EXPECT_EQ(m_window.ExitButton()->size(), QSize(106, 34));
    EXPECT_EQ(m_window.ExitButton()->text(), "Benchmark Exit");
    EXPECT_EQ(m_window.ExitButton()->toolTip(), HDRInfoDialog::ToolTipFrame("tooltip BenchnarkWindow verlassen"));
    EXPECT_EQ(m_window.ViewLabel()->m_TachoImage.size(), QSize(63, 63));

    // The show runs one tick at once: at t = 0 no kernel, and a page without any phase.
    m_window.show();
    EXPECT_TRUE(m_engine.names.empty());
    ASSERT_NE(m_window.Timer(), nullptr);
    EXPECT_TRUE(m_window.Timer()->isActive());
    EXPECT_EQ(m_window.Timer()->interval(), 1);
    EXPECT_FALSE(m_window.ViewLabel()->pixmap().isNull());
    EXPECT_TRUE(m_window.ResultHtml().contains("logical cores"));
    EXPECT_FALSE(m_window.ResultHtml().contains("<b>"));
    m_window.close();
}

TEST_F(HDRBenchmarkWindowTest, AWholeRunEndsWithTheScoreAndFrozenStatistics)
{
    m_window.show();
    runUntil(37600.0);
    ASSERT_GT(m_window.Run().Elapsed(), 37500.0);
    for (int k = 0; k < 5; ++k) EXPECT_GT(m_window.Run().Stats()[k].fFrames, 0.0f) << k + 1;
    const float frames = m_window.Run().Stats()[4].fFrames;
    QTest::qWait(20);
    EXPECT_EQ(m_window.Run().Stats()[4].fFrames, frames);
    const QString page = m_window.ResultBrowser()->toPlainText();
    for (const char* text : {"Tonemapping", "Geometrie", "Details extrahieren", "Farbtöne", "Skizze", "Ihr Ergebnis"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(m_window.ResultHtml().contains("(1/5)"));  // a few frames of 400 ms: the lowest band
    EXPECT_FALSE(m_window.ResultHtml().contains("#4f0f0f"));
    EXPECT_EQ(m_engine.names.back(), "MP_calcPixelWarp");
    m_window.close();
}

TEST_F(HDRBenchmarkWindowTest, ExitResetsTheNeedleEscapeLeavesIt)
{
    auto* label = m_window.ViewLabel();
    m_window.show();
    label->m_fNeedleAngle = label->m_fNeedleTarget = 30.0f;
    QTest::keyClick(&m_window, Qt::Key_Escape);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_window.Timer(), nullptr);
    EXPECT_EQ(label->m_fNeedleAngle, 30.0f);

    m_window.show();
    label->m_fNeedleAngle = label->m_fNeedleTarget = 30.0f;
    QTest::mouseClick(m_window.ExitButton(), Qt::LeftButton);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_window.Timer(), nullptr);
    EXPECT_EQ(label->m_fNeedleAngle, -120.0f);
    EXPECT_EQ(label->m_fNeedleTarget, -120.0f);
}

TEST_F(HDRBenchmarkWindowTest, ClosingInMidRunStopsTheTicksAndKeepsTheSettings)
{
    MP_UI_SetCalculationQuality(0.7f);
    MP_UI_SetShowExecuteKernelOutput(0);
    m_window.show();
    runUntil(16000.0);  // into the third phase
    m_window.close();
    const std::size_t calls = m_engine.names.size();
    QTest::qWait(20);
    EXPECT_EQ(m_engine.names.size(), calls);
    EXPECT_FLOAT_EQ(MP_UI_GetCalculationQuality(), 0.7f);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0);

    // A second open starts from phase 1 with empty statistics.
    m_engine.names.clear();
    m_window.show();
    EXPECT_EQ(m_window.Run().Elapsed(), 0.0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(m_window.Run().Stats()[k].fFrames, 0.0f);
    runUntil(100.0);
    ASSERT_FALSE(m_engine.names.empty());
    EXPECT_EQ(m_engine.names.front(), "MP_calcPixelTMmeanlog");
    m_window.close();
}

TEST_F(HDRBenchmarkWindowTest, APaintMovesTheNeedleTowardsTheFrameRate)
{
    auto* label = m_window.ViewLabel();
    label->m_fFrameTime = 1000.0f;
    label->grab();
    EXPECT_NEAR(label->m_fNeedleTarget, -96.9f, 0.05f);
    EXPECT_NEAR(label->m_fNeedleAngle, -120.0f + 23.1f * 0.075f, 0.01f);
    label->m_fFrameTime = 0.0f;  // no measurable time: the needle's target stays finite
    label->grab();
    EXPECT_TRUE(std::isfinite(label->m_fNeedleTarget));
    EXPECT_TRUE(std::isfinite(label->m_fNeedleAngle));
}

TEST(HDRBenchmarkWindowRegistryTest, TheRegistryBuildsItAndANewDocumentClosesItAsTheExitButton)
{
    BrelvioInitResources();
    QTemporaryDir settings;
    CDocumentSession session{settings.path() + "/"};
    ScriptedPrompt prompt;
    QMainWindow window;
    auto* registry = new CWindowRegistry(session, prompt, window);
    auto* benchmark = qobject_cast<HDRBenchmarkWindow*>(registry->Build(CWindowRegistry::eBenchmarkWindow));
    ASSERT_NE(benchmark, nullptr);
    EXPECT_EQ(benchmark->objectName(), "benchmark_window");
    EXPECT_EQ(benchmark->parent(), &window);
    benchmark->show();
    benchmark->ViewLabel()->m_fNeedleAngle = 30.0f;
    registry->CloseForNewDocument();
    EXPECT_FALSE(benchmark->isVisible());
    EXPECT_EQ(benchmark->Timer(), nullptr);
    EXPECT_EQ(benchmark->ViewLabel()->m_fNeedleAngle, -120.0f);
}

}  // namespace
