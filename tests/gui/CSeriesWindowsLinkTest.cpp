// The link between the document model and the main window: installed while it lives, its hooks run
// on the GUI thread (queued when a merge runs on a worker, dropped once the link is gone), and a
// merge on a worker reads the dock's controls as they were last handed over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

#include "CSeriesWindowsLink.h"
#include "GuiTestMain.h"

namespace {

struct Calls {
    int started = 0, fitted = 0, finished = 0, refresh = 0;
    std::vector<QThread*> threads;  // where each hook ran
};

CSeriesWindowsLink::SHooks countingHooks(Calls& calls)
{
    const auto note = [&calls](int& counter) {
        return [&calls, &counter] {
            ++counter;
            calls.threads.push_back(QThread::currentThread());
        };
    };
    CSeriesWindowsLink::SHooks hooks;
    hooks.mergeStarted = note(calls.started);
    hooks.fitToScreen = note(calls.fitted);
    hooks.mergeFinished = note(calls.finished);
    hooks.refreshWanted = note(calls.refresh);
    hooks.mergeDock = [] {
        SMergeDockState state;
        state.exists = true;
        state.fusionIndex = 3;
        return state;
    };
    return hooks;
}

}  // namespace

TEST(SeriesWindowsLink, HooksRunOnTheGuiThreadWhileTheLinkLives)
{
    const ISeriesWindows* before = &ISeriesWindows::Get();
    Calls calls;
    auto link = std::make_unique<CSeriesWindowsLink>(countingHooks(calls), nullptr);
    EXPECT_EQ(&ISeriesWindows::Get(), link.get());
    EXPECT_EQ(&IPostProcessingEnvironment::current(), link.get());

    link->fullSizeRunStarted();
    EXPECT_EQ(calls.started, 1);
    EXPECT_EQ(calls.fitted, 1);
    EXPECT_EQ(ISeriesWindows::Get().MergeDock().fusionIndex, 3);  // read from the dock

    SMergeDockState last;
    last.exists = true;
    last.fusionIndex = 5;
    link->SetMergeDockState(last);
    SMergeDockState readOnWorker;
    std::thread worker([&readOnWorker] {
        ISeriesWindows::Get().MergeStarted();
        ISeriesWindows::Get().MergeFinished();
        IPostProcessingEnvironment::current().fullSizeRunCancelled();
        readOnWorker = ISeriesWindows::Get().MergeDock();
    });
    worker.join();
    EXPECT_EQ(readOnWorker.fusionIndex, 5);
    EXPECT_EQ(calls.started, 1);  // queued, not run on the worker
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.started, 2);
    EXPECT_EQ(calls.finished, 1);
    EXPECT_EQ(calls.refresh, 1);
    for (QThread* t : calls.threads) EXPECT_EQ(t, QThread::currentThread());

    // A report queued just before the window closes finds no link and runs nothing.
    std::thread late([] { ISeriesWindows::Get().MergeFinished(); });
    late.join();
    const void* gone = link.get();
    link.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.finished, 1);
    EXPECT_EQ(&ISeriesWindows::Get(), before);
    EXPECT_NE(static_cast<const void*>(&IPostProcessingEnvironment::current()), gone);
}

BRELVIO_GUI_TEST_MAIN()
