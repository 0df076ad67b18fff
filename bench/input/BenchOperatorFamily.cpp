/*
 * Turns one setting of an operator into an engine record and runs the driver with it in place. The
 * Google benchmark body and the command-line modes both go through RunSetting, so they measure the
 * same call. Main sets the thread count first, then prepares operators, then tries the
 * command-line modes, and reaches the registered benchmarks only when no mode was run.
 */
#include "BenchOperatorFamily.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>

#include "BenchOperatorRuns.h"
#include "BenchPictures.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "TextureSlots.h"

namespace BenchOperatorFamily {

MP_Params RecordOf(const Operator& op, const Setting& setting)
{
    MP_Params p = *BenchOperatorRuns::EngineRecord();
    setting.set(p);
    const MP_KernelEntry& row = MP_KernelRowOf(op.driver);
    // Written after the setting, so whatever the setting put in this cell is replaced by 100. A
    // negative layerRow means there is no row to write.
    if (row.layerRow >= 0) p.p[row.layerRow][1] = 100.0f;
    return p;
}

int RunSetting(const Operator& op, const Setting& setting, unsigned short* picture, int width, int height)
{
    MP_Params p = RecordOf(op, setting);
    return op.driver(width, height, picture, picture, 6, 6, &p);
}

const Operator* Find(const std::vector<Operator>& operators, const std::string& name)
{
    for (const Operator& op : operators)
        if (name == op.name) return &op;
    return nullptr;
}

bool LoadSlots(const Operator& op)
{
    for (int slot : op.slots)
        if (const std::string why = TextureSlots::LoadFromFile(slot); !why.empty()) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return false;
        }
    return true;
}

void TimeFirstSetting(benchmark::State& state, const Operator& op, int width, int height)
{
    std::vector<unsigned short> picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    FillPhotoLike(picture.data(), width, height, 1);
    // The picture is not refilled between iterations, so each one works on the output of the one
    // before.
    for (auto _ : state) {
        if (RunSetting(op, op.settings[0], picture.data(), width, height) != MP_SUCCESS) state.SkipWithError("failed");
        benchmark::ClobberMemory();
    }
}

int Main(int argc, char** argv, const std::vector<Operator>& operators,
         const std::function<bool(const Operator&)>& prepare)
{
    const char* threads = std::getenv("BRELVIO_BENCH_THREADS");
    MP_UI_SetIdealThreadCount(threads ? std::atoi(threads) : static_cast<int>(std::thread::hardware_concurrency()));
    if (prepare) {
        // argv[5] names the operator, hence argc > 5; otherwise every operator is due for
        // preparation.
        const bool rawRun = argc > 5 && std::string(argv[1]) == "--run-raw";
        for (const Operator& op : operators)
            if ((!rawRun || op.name == std::string(argv[5])) && !prepare(op)) return 1;
    }
    // 0 is a mode's successful exit code, so only a negative result goes on to the benchmarks.
    if (const int rc =
            BenchOperatorRuns::RunCommandLine(argc, argv, BenchOperatorRuns::FamilyOf(operators, RunSetting));
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace BenchOperatorFamily
