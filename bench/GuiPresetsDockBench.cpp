// The presets dock: construction with the shipped presets and 300 own presets (copies of the shipped
// ones, each read and given its tile), then the timing lines of one such construction as the start-up
// log shows them. BM_Import: 100 new preset files imported into such a dock (each checked against the
// installed presets, whose identifying keys are read once per import, copied and given its tile, then
// the report); BM_ImportCheck: the checks of that import alone; BM_StructureHandOver and BM_GreyScaleHandOver:
// the post-processing panels' hand-over of their state to every tile's preset (meant to stay under 5 ms). Runs on Qt's offscreen platform; the
// construction and the import are each meant to stay under 1 s; main prints one import's time.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "GuiBenchMain.h"
#include "CPresetFolders.h"
#include "CPresetImportCheck.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStartupFiles.h"
#include "IAddonPresets.h"
#include "IPrompt.h"

namespace {

constexpr int kOwnPresets = 300;
constexpr int kImported = 100;

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

// Answers the import dialog with files and keeps the report.
class ImportPrompt : public IPrompt {
public:
    explicit ImportPrompt(QStringList chosen) : files(std::move(chosen)) {}
    int Ask(const SQuestion& question) override
    {
        report = question.text;
        return 0;
    }
    QStringList AskFiles(const SFileQuestion&, QString*) override { return files; }
    QStringList files;
    QString report;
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

// kImported preset files from elsewhere: the shipped ones in turn under names and time stamps of their
// own, so every one is importable.
QStringList importFiles()
{
    static QTemporaryDir dir;
    static const QStringList files = [] {
        const QStringList shipped =
            CPresetFolders::List(dataFolder() + "/settings/", QString::fromLatin1(CPresetFolders::kSystemPrefix));
        QStringList paths;
        for (int i = 0; i < kImported && !shipped.isEmpty(); ++i) {
            const QString path = dir.path() + QString::asprintf("/geteilt_%03d.ini", i);
            QFile::copy(shipped[i % shipped.size()], path);
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue("TimeStamp", 1700000000 + i);
            ini.setValue("DisplayName", QString::asprintf("Geteilt %d", i));
            ini.setValue("Category", "user");
            paths.append(path);
        }
        return paths;
    }();
    return files;
}

// A fresh per-user folder holding the kOwnPresets own presets of userFolder().
std::unique_ptr<QTemporaryDir> freshUserFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    const QDir own(userFolder());
    for (const QString& name : own.entryList(QDir::Files)) QFile::copy(own.filePath(name), dir->filePath(name));
    return dir;
}

std::unique_ptr<HDRPresetsDockWidget> makeDock(CDocumentSession& session, IPrompt& prompt, std::ostringstream& lines,
                                               const QString& user = userFolder())
{
    std::streambuf* old = std::cout.rdbuf(lines.rdbuf());
    auto dock = std::make_unique<HDRPresetsDockWidget>(session, prompt, "Voreinstellungen", nullptr, dataFolder(), user,
                                                       IAddonPresets::None());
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

// One import into a dock over a fresh per-user folder; the milliseconds it took and the tiles made.
struct ImportRun {
    double ms = 0;
    int tiles = 0;
};

ImportRun importOnce()
{
    const auto user = freshUserFolder();
    CDocumentSession session(user->path() + "/");
    ImportPrompt prompt(importFiles());
    std::ostringstream lines;
    auto dock = makeDock(session, prompt, lines, user->path() + "/");
    const int before = int(dock->Tiles().size());
    QElapsedTimer timer;
    timer.start();
    dock->importButtonClicked();
    ImportRun run{double(timer.nsecsElapsed()) / 1e6, int(dock->Tiles().size()) - before};
    return run;
}

void BM_Import(benchmark::State& state)
{
    int tiles = 0;
    for (auto _ : state) {
        const ImportRun run = importOnce();
        state.SetIterationTime(run.ms / 1000.0);
        tiles = run.tiles;
    }
    state.counters["imported"] = tiles;
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);

void BM_ImportCheck(benchmark::State& state)
{
    const QString system = CPresetFolders::SystemFolder(dataFolder());
    const QStringList files = importFiles();
    int importable = 0;
    for (auto _ : state) {
        CPresetImportCheck check(system, userFolder());
        importable = 0;
        for (const QString& f : files)
            importable += check.CheckSettingsImportable(f) == CPresetImportCheck::eIMPORTABLE;
    }
    state.counters["importable"] = importable;
}
BENCHMARK(BM_ImportCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);

void BM_StructureHandOver(benchmark::State& state)
{
    CDocumentSession session(userFolder());
    NoPrompt prompt;
    std::ostringstream lines;
    auto dock = makeDock(session, prompt, lines);
    int type = 0;
    for (auto _ : state) {
        type = type % 10 + 1;
        dock->SetAllStructureData(type, 0.25f, 0.2f, 0.4f, 0.6f, 0.8f, false, 0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF);
    }
    state.counters["tiles"] = double(dock->Tiles().size());
}
BENCHMARK(BM_StructureHandOver)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GreyScaleHandOver(benchmark::State& state)
{
    CDocumentSession session(userFolder());
    NoPrompt prompt;
    std::ostringstream lines;
    auto dock = makeDock(session, prompt, lines);
    float hue = 0.0f;
    for (auto _ : state) {
        hue = hue > 0.9f ? 0.0f : hue + 0.1f;
        dock->SetAllGreyScale(hue, 0.333f);
    }
    state.counters["tiles"] = double(dock->Tiles().size());
}
BENCHMARK(BM_GreyScaleHandOver)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv, [] {
        CDocumentSession session(userFolder());
        NoPrompt prompt;
        std::ostringstream lines;
        makeDock(session, prompt, lines);
        std::cout << "Timing lines of one construction with " << kOwnPresets << " own presets:\n" << lines.str();
        const ImportRun run = importOnce();
        std::printf("import: %d of %d files against the shipped and %d own presets in %.1f ms\n", run.tiles,
                    int(importFiles().size()), kOwnPresets, run.ms);
    });
}
