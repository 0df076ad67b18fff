#pragma once
// An operator family of a bench program: each operator's settings as changes of the engine record,
// one setting run in place at full size with the layer row at normal mode and full opacity, and the
// program's entry: the command-line modes of BenchOperatorRuns when argv names one, else the
// registered Google benchmarks (thread count from BRELVIO_BENCH_THREADS, else every core).
#include <functional>
#include <string>
#include <vector>

#include "MP_KernelTable.h"
#include "MP_Params.h"

namespace benchmark {
class State;
}

namespace BenchOperatorFamily {

struct Setting {
    const char* label;
    std::function<void(MP_Params&)> set;
};
struct Operator {
    const char* name;
    MP_KernelDriver driver;
    std::vector<Setting> settings;
    std::vector<int> slots = {};  // texture slots the settings read, loaded before any timing
};

// The engine record of one setting (BenchOperatorRuns::EngineRecord, the setting, layer row at 100 %).
MP_Params RecordOf(const Operator& op, const Setting& setting);
// One setting in place; the driver's status.
int RunSetting(const Operator& op, const Setting& setting, unsigned short* picture, int width, int height);
// The operator of that name, or null.
const Operator* Find(const std::vector<Operator>& operators, const std::string& name);
// Reads the operator's texture slots from their files (drawn on first use); false, with the reason on
// standard error, when one cannot be had.
bool LoadSlots(const Operator& op);
// The Google benchmark body: the operator's first setting in place on a photograph-like picture.
void TimeFirstSetting(benchmark::State& state, const Operator& op, int width, int height);
// The program's main; prepare runs before the command-line modes and benchmarks for every operator
// the run uses (a --run-raw run: only the one it names) and stops the program with 1 when it fails.
int Main(int argc, char** argv, const std::vector<Operator>& operators,
         const std::function<bool(const Operator&)>& prepare = {});

}  // namespace BenchOperatorFamily
