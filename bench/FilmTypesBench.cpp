// Reading a film type file of 512 film types (the most the panel keeps), each with all 25 values, as the
// post-processing dock does once at start; meant to stay under 20 ms. main prints one read's time.
#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <sstream>

#include <benchmark/benchmark.h>

#include "CFilmTypes.h"

namespace {

QByteArray file512()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<filmtypes>\n";
    for (int i = 0; i < CFilmTypes::kMaxTypes; ++i) {
        xml += "  <operator visible=\"1\" version=\"200\" name=\"Film " + QByteArray::number(i) + "\"";
        for (const char* name : CFilmTypes::AttributeNames())
            xml += QByteArray(" ") + name + "=\"" + QByteArray::number(0.5 + 0.001 * (i % 100)) + "\"";
        xml += "/>\n";
        if (i % 32 == 31) xml += "  <operator visible=\"1\" version=\"200\" name=\"Separator\"/>\n";
    }
    return xml + "</filmtypes>\n";
}

void BM_ReadFilmTypes(benchmark::State& state)
{
    const QByteArray xml = file512();
    int count = 0;
    for (auto _ : state) {
        CFilmTypes t;
        std::ostringstream out;
        t.Parse(xml, out);
        count = t.Count();
    }
    state.counters["film_types"] = count;
    state.counters["bytes"] = double(xml.size());
}
BENCHMARK(BM_ReadFilmTypes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    const QByteArray xml = file512();
    CFilmTypes t;
    std::ostringstream out;
    QElapsedTimer timer;
    timer.start();
    t.Parse(xml, out);
    std::printf("filmtypes.xml with %d film types (%lld bytes) read in %.2f ms (goal: under 20 ms)\n", t.Count(),
                static_cast<long long>(xml.size()), double(timer.nsecsElapsed()) / 1e6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
