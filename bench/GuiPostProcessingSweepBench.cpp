// The slider sweep of the post-processing dock: one sweep of the first slider of "MP_calcPixelEnhance" over a
// fixed stack (enhance, sepia, colour enhance) whose every frame runs the preset on a 1024 x 683 preview, as the
// window does. Reports the frames computed of the sweep's 1,500 steps and the mean frame time; the sweep keeps
// its pace (3.5 ms a step) by skipping steps after slow frames. Runs on Qt's offscreen platform.
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "COperatorCatalogue.h"
#include "COperatorStack.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "HDRCursor.h"
#include "HDRPostProcessingDockWidget.h"
#include "IPrompt.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "ResourcesInit.h"

namespace {

constexpr int kWidth = 1024, kHeight = 683;

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return 0; }
};

// A smooth colour picture with some detail, 16-bit RGB.
std::vector<unsigned short> picture()
{
    std::vector<unsigned short> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x) / kWidth, fy = static_cast<float>(y) / kHeight;
            const float detail = 0.1f * std::sin(static_cast<float>(x) * 0.21f) * std::cos(static_cast<float>(y) * 0.17f);
            const float c[3] = {fx, fy, 0.5f + detail};
            for (int k = 0; k < 3; ++k)
                rgb[(static_cast<size_t>(y) * kWidth + x) * 3 + k] =
                    static_cast<unsigned short>(65535.0f * std::fmin(1.0f, std::fmax(0.0f, c[k])));
        }
    return rgb;
}

void BM_SliderSweep(benchmark::State& state)
{
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    NoPrompt prompt;
    std::ostringstream sink;
    std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
    HDRPostProcessingDockWidget dock(session, prompt, nullptr);
    std::cout.rdbuf(old);
    // No host: the dock's stand-in answers preview mode on and steps with the engine's clock and Qt's events.
    CPostProcessing preset;
    for (const char* kernel : {"MP_calcPixelEnhance", "MP_calcPixelSepia", "MP_calcPixelColorEnhance"}) {
        const int index = dock.KnownOperatorIndex(COperatorCatalogue::OperatorId(kernel));
        if (index < 0) {
            state.SkipWithError("an operator of the stack is not in the catalogue");
            return;
        }
        preset.m_vOperators.push_back(COperatorStack::NewOperator(dock.Catalogue().Entries()[index]));
    }
    dock.SetCurrentPostProcessing(&preset);
    const std::vector<unsigned short> source = picture();
    CPostProcessingBuffers buffers;
    QObject::connect(&dock, &HDRPostProcessingDockWidget::postProcessingRequested, [&] {
        if (!preset.m_bRecalcRequested && !preset.m_bParametersChanged) return;
        buffers.Init(source.data(), QSize(kWidth, kHeight), QSize(kWidth, kHeight), true);
        preset.Process(buffers, kWidth, kHeight, true);
        preset.m_bRecalcRequested = preset.m_bParametersChanged = false;
    });
    const HDRPostProcessingDockWidget::SParameterSet& page =
        dock.ParameterSets()[dock.KnownOperatorIndex(COperatorCatalogue::OperatorId("MP_calcPixelEnhance"))];
    for (auto _ : state) page.sliderButtons[0]->click();
    state.counters["frames_of_1500"] = dock.LastSweep().framesComputed;
    state.counters["mean_frame_ms"] = dock.LastSweep().meanFrameMs;
    std::cout << "frames computed: " << dock.LastSweep().framesComputed << " of 1500, mean frame time: "
              << dock.LastSweep().meanFrameMs << " ms at " << kWidth << " x " << kHeight << std::endl;
}
BENCHMARK(BM_SliderSweep)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    HDRCursor::Init();
    MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()));
    MP_UI_SetShowExecuteKernelOutput(0);  // the engine's timing lines would swamp the figures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
