// The presets dock: construction with the shipped presets and 300 own presets (copies of the shipped
// ones, each read and given its tile), then the timing lines of one such construction as the start-up
// log shows them. Runs on Qt's offscreen platform; the whole construction is meant to stay under 1 s.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "GuiBenchMain.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStartupFiles.h"
#include "IAddonPresets.h"
#include "IPrompt.h"

namespace {

constexpr int kOwnPresets = 300;

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

QString dataFolder() { return HDRStartupFiles::DataFolder(QCoreApplication::applicationDirPath()); }

// A per-user folder with kOwnPresets own presets, copied in turn from the shipped ones.
QString userFolder()
{
    static QTemporaryDir dir;
    static const bool filled = [] {
        const QDir shipped(dataFolder() + "/settings");
        const QStringList files = shipped.entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
        for (int i = 0; i < kOwnPresets && !files.isEmpty(); ++i)
            QFile::copy(shipped.filePath(files[i % files.size()]),
                        dir.path() + QString::asprintf("/pp_vu_%06d.ini", i));
        return true;
    }();
    (void)filled;
    return dir.path() + "/";
}

std::unique_ptr<HDRPresetsDockWidget> makeDock(CDocumentSession& session, IPrompt& prompt, std::ostringstream& lines)
{
    std::streambuf* old = std::cout.rdbuf(lines.rdbuf());
    auto dock = std::make_unique<HDRPresetsDockWidget>(session, prompt, "Voreinstellungen", nullptr, dataFolder(),
                                                       userFolder(), IAddonPresets::None());
    std::cout.rdbuf(old);
    return dock;
}

void BM_DockConstruction(benchmark::State& state)
{
    CDocumentSession session(userFolder());
    NoPrompt prompt;
    int tiles = 0;
    for (auto _ : state) {
        std::ostringstream lines;
        auto dock = makeDock(session, prompt, lines);
        tiles = int(dock->Tiles().size());
        benchmark::DoNotOptimize(dock.get());
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_DockConstruction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv, [] {
        CDocumentSession session(userFolder());
        NoPrompt prompt;
        std::ostringstream lines;
        makeDock(session, prompt, lines);
        std::cout << "Timing lines of one construction with " << kOwnPresets << " own presets:\n" << lines.str();
    });
}
