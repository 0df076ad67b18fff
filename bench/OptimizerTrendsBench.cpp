// One save's work on optimizer.ini with 10,000 saves on file: the append of all five optimizers' trends and the
// re-read of their learned trends. "Kept" is the file as the appends leave it (each group's newest 30 entries
// under "amount" = 10,000); "full" is a file with all 10,000 entries per group (written before the appends pruned),
// which the first append prunes once. Before the Google Benchmark table one timed run of each is printed, the
// kept file's against the 50 ms limit.
//
//   bench_OptimizerTrendsBench [benchmark options]
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

#include "COptimizerTrends.h"

namespace {

constexpr int kSaves = 10000;
constexpr quint32 kFirstStamp = 1700000000u;

// The text of a file with kSaves saves of all five optimizers, entries first..kSaves - 1 present, an hour apart.
QByteArray fileText(int first)
{
    QByteArray text;
    for (const char* group : COptimizerTrends::kGroups) {
        text += QByteArray("[") + group + "]\namount=" + QByteArray::number(kSaves) + "\n";
        for (int i = first; i < kSaves; ++i) {
            const QByteArray n = QByteArray::number(i);
            text += n + "\\trend=" + QByteArray::number(i % 41 - 20) + "\n" + n +
                    "\\timestamp=" + QByteArray::number(kFirstStamp + 3600u * static_cast<quint32>(i)) + "\n";
        }
    }
    return text;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    f.write(text);
}

const COptimizerTrends::Switches kAllOn = {true, true, true, true, true};
const COptimizerTrends::Trends kTrends = {0.12f, -0.05f, 0.3f, 0.0f, 0.07f};

// Writes the file, then times one append and re-read; the learned DeNoise trend goes to sink.
double timedSave(const QString& folder, const QByteArray& text, float* sink)
{
    const COptimizerTrends file(folder);
    writeFile(file.Path(), text);
    const auto start = std::chrono::steady_clock::now();
    *sink = file.Append(kAllOn, kTrends, kFirstStamp + 3600u * kSaves)[0];
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void appendAndReread(benchmark::State& state, int first)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const QByteArray text = fileText(first);
    float learned = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        const COptimizerTrends file(folder);
        writeFile(file.Path(), text);
        state.ResumeTiming();
        learned = file.Append(kAllOn, kTrends, kFirstStamp + 3600u * kSaves)[0];
        benchmark::DoNotOptimize(learned);
    }
}

void BM_AppendKeptFile(benchmark::State& state) { appendAndReread(state, kSaves - COptimizerTrends::kWindow); }
void BM_AppendFullFile(benchmark::State& state) { appendAndReread(state, 0); }

BENCHMARK(BM_AppendKeptFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendFullFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    float learned = 0.0f;
    const double kept = timedSave(dir.path() + "/", fileText(kSaves - COptimizerTrends::kWindow), &learned);
    const double full = timedSave(dir.path() + "/", fileText(0), &learned);
    std::printf(
        "optimizer.ini, one append and re-read with %d saves on file: %.2f ms (limit 50 ms: %s); "
        "the first append to a file of all %d entries per group, which prunes it: %.2f ms; "
        "learned DeNoise trend %.3f\n",
        kSaves, kept, kept < 50.0 ? "met" : "missed", kSaves, full, static_cast<double>(learned));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
