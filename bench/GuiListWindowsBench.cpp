// The list windows on a full-HD screen: building the supported-camera page for all 890 cameras and
// showing it in the window's text area, and the same for one producer. Runs on Qt's offscreen platform.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "CComboBox.h"
#include "HDRRawformatWindow.h"
#include "IPrompt.h"
#include "ResourcesInit.h"

namespace {

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

void cameraPage(benchmark::State& state, int producer)
{
    QTemporaryDir dir;
    NoPrompt prompt;
    HDRRawformatWindow window(nullptr, prompt, QSize(1920, 1080), dir.path() + "/");
    window.ProducerComboBox()->SetCurrentIndex(producer, true);
    for (auto _ : state) {
        window.CreateText();
        benchmark::DoNotOptimize(window.Text().size());
    }
    state.counters["page_kB"] = double(window.Text().size()) * 2 / 1024.0;
}

void BM_CameraPageAllProducers(benchmark::State& state) { cameraPage(state, 0); }
BENCHMARK(BM_CameraPageAllProducers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CameraPageOneProducer(benchmark::State& state)
{
    cameraPage(state, int(HDRRawformatWindow::Producers().indexOf(QStringLiteral("Canon"))) + 2);
}
BENCHMARK(BM_CameraPageOneProducer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
