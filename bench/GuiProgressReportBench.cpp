// The cost of progress reports against the work they report on: a 24-megapixel 16-bit RGB blur
// followed by one report per band of its two passes through C_AddMessage to a live progress scope
// (window shown, every report pumping the event queue), against the blur alone. The counter
// "report_share_percent" is the reports' share of the blur's time; the goal is below 1 %.
// Runs on Qt's offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "CEngineMessages.h"
#include "HDRProgressThread.h"
#include "MP_Blur.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr int kW = 6000, kH = 4000;
std::atomic<int> g_reports{0};

std::vector<unsigned short>& picture()
{
    static std::vector<unsigned short> p = [] {
        std::vector<unsigned short> v(static_cast<std::size_t>(kW) * kH * 3);
        unsigned s = 3;
        for (auto& x : v) x = static_cast<unsigned short>((s = s * 1664525u + 1013904223u) >> 16);
        return v;
    }();
    return p;
}

void installCountingSink(bool toScope)
{
    CEngineMessages::SetSink([toScope](int category, float progress) {
        ++g_reports;
        if (toScope) HDRProgressThread::AddMessage(static_cast<quint32>(category), progress);
    });
}

void blur(std::vector<unsigned short>& out)
{
    MP_UI_SetIsCalculatingCancelRequest(0);
    // The blur reports its band batches in the category of the running kernel call.
    _category = 5;
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
    MP_MT_BlurUnsignedShort3BufferKernelSize(20, 1, kW, kH, picture().data(), out.data(), 0, 6);
}

void BM_BlurReportsDropped(benchmark::State& state)
{
    std::vector<unsigned short> out(picture().size());
    installCountingSink(false);
    for (auto _ : state) blur(out);
}
BENCHMARK(BM_BlurReportsDropped)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BlurReportsToLiveScope(benchmark::State& state)
{
    std::vector<unsigned short> out(picture().size());
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(5, false);
    installCountingSink(true);
    g_reports = 0;
    const int bands = 2 * MP_UI_GetIdealThreadCount();
    double blurSeconds = 0.0, reportSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        blur(out);
        const auto t1 = std::chrono::steady_clock::now();
        for (int b = 1; b <= bands; ++b) C_AddMessage(5, static_cast<float>(b) / static_cast<float>(bands));
        const auto t2 = std::chrono::steady_clock::now();
        blurSeconds += std::chrono::duration<double>(t1 - t0).count();
        reportSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["reports_per_blur"] = static_cast<double>(g_reports) / static_cast<double>(state.iterations());
    state.counters["report_share_percent"] = 100.0 * reportSeconds / blurSeconds;
    installCountingSink(false);
}
BENCHMARK(BM_BlurReportsToLiveScope)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneReport(benchmark::State& state)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(5, false);
    float p = 0.0f;
    for (auto _ : state) {
        HDRProgressThread::AddMessage(5, p);
        p = p < 1.0f ? p + 1e-6f : 0.0f;
    }
}
BENCHMARK(BM_OneReport)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
