// The load-options dialog as the main window makes it at start-up: construction (defaults, reading rawdev.ini)
// and the first show, on Qt's offscreen platform. The goal is below 200 ms for both together; the first
// iteration (the process's first dialog: fonts, styles and icons are loaded then) and the slowest later one
// are printed against it at the end. Before it, a plain dialog with the same kinds of controls is shown once,
// as the program has shown its main window before it builds this dialog: the platform's one-time set-up (font
// database, style) is not the dialog's.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "CRawDevSettings.h"
#include "HDRRAWDevelopmentWindow.h"
#include "IPrompt.h"
#include "ResourcesInit.h"

namespace {

constexpr double kGoalMs = 200.0;
double g_firstMs = -1.0;
double g_firstCpuMs = 0.0;
double g_slowestMs = 0.0;

// Processor time of the calling (GUI) thread: on a loaded machine the wall time also counts the waits for a core.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

void BM_LoadOptionsConstructAndFirstShow(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Brelvio 5/";
    SRawDevState stored;  // a file as a user leaves it: some groups on
    stored.whiteBalanceGroup = stored.denoiseGroup = stored.deGhostGroup = true;
    CRawDevSettings::Write(folder + "rawdev.ini", stored);
    CDocumentSession session(dir.path() + "/session/");
    NoPrompt prompt;
    {
        QDialog plain;
        auto* layout = new QVBoxLayout(&plain);
        layout->addWidget(new QLabel(QStringLiteral("Farbraum"), &plain));
        layout->addWidget(new QCheckBox(QStringLiteral("Hotpixel korrigieren"), &plain));
        layout->addWidget(new QComboBox(&plain));
        plain.show();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = threadCpuMs();
        auto dialog = std::make_unique<HDRRAWDevelopmentWindow>(session, prompt, nullptr, folder);
        dialog->show();
        QApplication::processEvents();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (g_firstMs < 0.0) {
            g_firstMs = ms;
            g_firstCpuMs = threadCpuMs() - cpu0;
        } else
            g_slowestMs = std::max(g_slowestMs, ms);
        state.PauseTiming();
        dialog->hide();
        dialog.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadOptionsConstructAndFirstShow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("construction and first show: first %.1f ms (%.1f ms on the GUI thread's core), slowest later %.1f ms, "
                "goal %.0f ms: %s\n",
                g_firstMs, g_firstCpuMs, g_slowestMs, kGoalMs,
                std::max(g_firstMs, g_slowestMs) < kGoalMs ? "met" : "missed");
    return 0;
}
