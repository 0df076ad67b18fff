// The floor every operator pays: fan-out/join of the pool and one trivial pass over 24 MP.
#include <cstdint>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "MP_Settings.h"
#include "MP_Task.h"

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void emptyTask(TaskFuncParams) {}

// With an empty task body, what gets timed is the queuing from this thread plus the wait for the
// pool to finish, at 16, 64 and 512 tasks.
void BM_FanOutJoin(benchmark::State& state)
{
    const int tasks = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < tasks; ++i) C_AddTask(emptyTask, TaskFuncParams{});
        C_WaitTasks();
    }
    // Counts tasks, not rounds, so the reported rate is tasks per second and the three sizes
    // compare directly.
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(BM_FanOutJoin)->Arg(16)->Arg(64)->Arg(512)->UseRealTime();

void BM_TrivialPass24MP(benchmark::State& state)
{
    std::vector<std::uint16_t> src(std::size_t(kWidth) * kHeight * 3, 1000), dst(src.size());
    for (auto _ : state) {
        MP_ForEachBandBatched(kHeight, false, [&](int y0, int y1, int) {
            // The range is half-open, so bands that share a boundary row number write separate
            // parts of dst.
            const std::size_t a = std::size_t(y0) * kWidth * 3, b = std::size_t(y1) * kWidth * 3;
            for (std::size_t i = a; i < b; ++i) dst[i] = static_cast<std::uint16_t>(65535 - src[i]);
        });
        benchmark::DoNotOptimize(dst.data());
    }
    // Two bytes read and two written per sample: 72 million samples make 288 MB per pass.
    state.SetBytesProcessed(state.iterations() * std::int64_t(src.size()) * 4);
}
BENCHMARK(BM_TrivialPass24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv)
{
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
