// The progress scope and its window, on the offscreen platform; its log shows messages that name files as the
// text they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <thread>

#include "CProgress.h"
#include <QRegularExpression>

#include "CStyleSheetCodes.h"
#include "HDRProgressThread.h"
#include "HostileRichTexts.h"
#include "HDRProgressWindow.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

int logLines(const HDRProgressThread& scope)
{
    const QString text = scope.m_pProgressWindow->Log()->toPlainText();
    return text.isEmpty() ? 0 : text.count('\n') + 1;
}

int bar(const HDRProgressThread& scope) { return scope.m_pProgressWindow->Bar()->value(); }

// The window's style sheets hold colour and size codes the main window replaces; plain values here.
class HDRProgressThreadTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        GUI::CStyleSheetCodes::SetReplacer([](const QString& text) {
            QString out = text;
            out.replace(QRegularExpression("#STYLE_[A-Z]+([+-][0-9]+)?"), "#808080");
            out.replace(QRegularExpression("STYLE_[A-Z]+([+-][0-9]+)?"), "3px");
            return out;
        });
    }
    static void TearDownTestSuite() { GUI::CStyleSheetCodes::SetReplacer({}); }
};

}  // namespace

TEST_F(HDRProgressThreadTest, WindowAppearsOnlyAfterItsDelay)
{
    {
        HDRProgressThread scope(1, 5000);
        HDRProgressThread::AddMessage(0, "kurz", 0);
        EXPECT_FALSE(scope.m_pProgressWindow->isVisible());  // ends before the delay
    }
    {
        HDRProgressThread scope(1, 0);
        EXPECT_TRUE(scope.m_pProgressWindow->isVisible());  // on screen before the first message
        EXPECT_EQ(scope.m_pProgressWindow->windowTitle(), QString("Fortschritt"));
        HDRProgressThread::SetTitle("Tonemapping");
        QApplication::processEvents();
        EXPECT_EQ(scope.m_pProgressWindow->windowTitle(), QString("Fortschritt Tonemapping"));
    }
    {
        HDRProgressThread scope(1, 60);
        QThread::msleep(150);
        HDRProgressThread::AddMessage(0, 0.1f);  // pumps the queued show
        EXPECT_TRUE(scope.m_pProgressWindow->isVisible());
    }
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
}

TEST_F(HDRProgressThreadTest, ProgressMathsAndCategories)
{
    HDRProgressThread scope(2, 0);
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::OpenCategory(5, false);  // once
    HDRProgressThread::AddMessage(5, 0.5f);
    HDRProgressThread::AddMessage(5, 0.3f);   // never goes back
    HDRProgressThread::AddMessage(5, -1.0f);  // no progress
    EXPECT_FLOAT_EQ(HDRProgressThread::OverallProgress(), 0.25f);
    HDRProgressThread::AddMessage(5, 1.0f);
    EXPECT_EQ(bar(scope), 50);  // one of two categories complete
    HDRProgressThread::OpenCategory(12, false);
    HDRProgressThread::OpenCategory(13, false);
    HDRProgressThread::AddMessage(12, 1.0f);
    HDRProgressThread::AddMessage(13, 1.0f);
    EXPECT_EQ(bar(scope), 100);  // more categories than the count stop at 100

    // An unlisted category's text is shown, its progress not counted; an empty text adds no line
    // but raises the highest level.
    HDRProgressThread::AddMessage(7, "Hinweis", 1, 0.9f);
    EXPECT_EQ(logLines(scope), 1);
    HDRProgressThread::AddMessage(7, QString(), 1);
    EXPECT_EQ(logLines(scope), 1);
    EXPECT_EQ(scope.m_pProgressWindow->HighestLevel(), 1u);

    // The bar truncates; an overall progress of 0 leaves it alone.
    scope.m_pProgressWindow->receiveMessage(SMessage{}, 0.999f);
    EXPECT_EQ(bar(scope), 99);
    scope.m_pProgressWindow->receiveMessage(SMessage{}, 0.0f);
    EXPECT_EQ(bar(scope), 99);
}

TEST_F(HDRProgressThreadTest, LockedListAndCountZero)
{
    HDRProgressThread scope(0, 0);  // a count of 0 counts as 1
    HDRProgressThread::OpenCategory(22, true);
    HDRProgressThread::OpenCategory(9, false);  // ignored while locked
    HDRProgressThread::AddMessage(9, "verschachtelt", 0, 1.0f);
    EXPECT_EQ(logLines(scope), 0);  // dropped
    HDRProgressThread::AddMessage(22, "Stapel", 0, 0.5f);
    EXPECT_EQ(logLines(scope), 1);
    EXPECT_FLOAT_EQ(HDRProgressThread::OverallProgress(), 0.5f);
}

TEST_F(HDRProgressThreadTest, EveryScopeIsLiveUntilItEnds)
{
    HDRProgressThread outer(1, 0);
    {
        HDRProgressThread inner(1, 0);
        EXPECT_EQ(HDRProgressThread::Live(), &inner);
        EXPECT_NE(inner.m_pProgressWindow, outer.m_pProgressWindow);
        HDRProgressThread::AddMessage(0, "innen", 0);
        EXPECT_EQ(logLines(inner), 1);
        EXPECT_EQ(logLines(outer), 0);
    }
    // The inner end leaves no scope live: the outer scope's later reports are dropped.
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
    HDRProgressThread::AddMessage(0, "verloren", 0);
    EXPECT_EQ(logLines(outer), 0);
}

TEST_F(HDRProgressThreadTest, ErrorsWaitForContinue)
{
    bool resumed = false;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::AddMessage(0, "Datei fehlt", 2);
        QPushButton* cont = scope.m_pProgressWindow->ContinueButton();
        QTextEdit* log = scope.m_pProgressWindow->Log();
        // The user clicks Continue a moment after the end asks for it.
        QTimer::singleShot(100, [&] {
            EXPECT_TRUE(cont->isVisible());
            EXPECT_TRUE(log->isVisible());
            EXPECT_TRUE(log->toPlainText().contains("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
            EXPECT_FALSE(resumed);
            cont->click();
        });
    }
    resumed = true;
    // Warnings end without waiting.
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::AddMessage(0, "Warnung", 1);
    }
    EXPECT_EQ(HDRProgressThread::Live(), nullptr);
}

TEST_F(HDRProgressThreadTest, ReportsFromWorkersArriveThroughTheGuiThread)
{
    HDRProgressThread::InstallAsProgressSink();
    MP_UI_SetGlobalCalculationProgress(0.0f);
    C_AddMessage(-1, 0.4f);  // no scope: only the engine's global progress moves
    EXPECT_GE(MP_UI_GetGlobalCalculationProgress(), 0.4f);

    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(3, false);
    std::thread worker([] {
        C_AddMessage(3, 0.6f);
        CProgress::AddMessage(3, QStringLiteral("vom Arbeiter"), 0);
    });
    worker.join();
    EXPECT_EQ(logLines(scope), 0);           // nothing touched the window from the worker
    HDRProgressThread::AddMessage(0, 0.0f);  // the GUI thread pumps: the queued reports arrive
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(HDRProgressThread::OverallProgress(), 0.6f);
    EXPECT_TRUE(scope.m_pProgressWindow->Log()->toPlainText().contains("vom Arbeiter"));
}

TEST_F(HDRProgressThreadTest, SecondOperationInsideTheFirstIsRefused)
{
    HDRProgressThread first(1, 0);
    void* scratch = MP_UpdateBuffer(1024);
    ASSERT_NE(scratch, nullptr);
    const std::uint64_t size = MP_GetBufferSize();
    bool refused = false;
    bool ran = false;
    // A queued call (a timer or a late signal) that starts an operation while the first reports.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            HDRProgressThread second(1, 0);
            refused = second.IsRefused();
            if (!second.IsRefused()) {
                ran = true;
                MP_ClearBuffer();
            }
        },
        Qt::QueuedConnection);
    HDRProgressThread::AddMessage(0, 0.5f);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(ran);
    EXPECT_EQ(HDRProgressThread::Live(), &first);
    EXPECT_EQ(MP_GetBufferSize(), size);  // the first operation's scratch buffer is untouched
    MP_ClearBuffer();
}

TEST_F(HDRProgressThreadTest, WindowsOpenWhereTheUserLeftThem)
{
    HDRProgressWindow::ProgressScreenPosition = QRect(QPoint(-1, -1), QPoint(-3, -3));
    HDRProgressWindow::ProgressInitialPosition = QRect(QPoint(-1, -1), QPoint(-3, -3));
    QPoint first;
    {
        HDRProgressThread scope(1, 0);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = scope.m_pProgressWindow->frameGeometry();
        EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 3);
        EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 3);
        first = frame.topLeft();
        scope.m_pProgressWindow->move(first + QPoint(40, 30));  // the user drags it
    }
    HDRProgressThread later(1, 0);
    EXPECT_EQ(later.m_pProgressWindow->frameGeometry().topLeft(), first + QPoint(40, 30));
}

// Theme codes resolved as the main window would (a neutral grey theme), so every sheet parses.

TEST_F(HDRProgressThreadTest, MessagesAreTextThatOpensNothing)
{
    QTemporaryDir dir;
    const std::filesystem::path hostile = (dir.path() + "/hostile").toStdString();
    ASSERT_TRUE(OddFiles::MakeHostileFolder(hostile));
    HDRProgressThread scope(1, 0);
    QStringList sent;
    OddFiles::OpenWatch watch(hostile, {hostile / "fifo.css"});
    QElapsedTimer clock;
    clock.start();
    for (const OddFiles::SHostileText& c : OddFiles::HostileRichTexts(hostile)) {
        // As a load message names a file of that name.
        sent << "Load: " + c.text;
        HDRProgressThread::AddMessage(0, sent.back(), 1);
    }
    scope.m_pProgressWindow->Log()->document()->size();
    scope.m_pProgressWindow->grab();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(scope.m_pProgressWindow->Log()->toPlainText(), sent.join('\n'));
    EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
    EXPECT_FALSE(watch.ReleasedAReader()) << "the FIFO was opened";
}
