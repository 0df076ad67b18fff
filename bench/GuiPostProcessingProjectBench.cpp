// A project's save and open as far as the two post-processing docks take part: the post-processing dock with 200
// stencils in its stencil window and the presets dock with the shipped and 300 own presets, of which 0, 10 or all
// are changed (each changed one is copied into the data folder). BM_Save: every participant's keys and copies
// through the save journal, then the file with its serialised floats; BM_Open: every participant reading them
// back. Runs on Qt's offscreen platform; with a few changed presets both are meant to stay under 100 ms, while
// every changed preset adds one synced file to the save. main prints one save and one open with the two docks'
// shares.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "CIniFloatVariants.h"
#include "CStencilPainter.h"
#include "GuiBenchMain.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStartupFiles.h"
#include "IAddonPresets.h"
#include "IPrompt.h"
#include "IProject.h"

namespace {

constexpr int kOwnPresets = 300;
constexpr unsigned kStencils = 200;

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

QString dataFolder() { return HDRStartupFiles::DataFolder(QCoreApplication::applicationDirPath()); }

// The two docks and the stencil window, over a per-user folder with kOwnPresets own presets.
struct Docks {
    Docks()
    {
        const QDir shipped(dataFolder() + "/settings");
        const QStringList files = shipped.entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
        for (int i = 0; i < kOwnPresets && !files.isEmpty(); ++i) {
            const QString path = user.path() + QString::asprintf("/pp_vu_%06d.ini", i);
            QFile::copy(shipped.filePath(files[i % files.size()]), path);
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            QSettings(path, QSettings::IniFormat).setValue("TimeStamp", 1700000000 + i);
        }
        std::ostringstream lines;
        std::streambuf* old = std::cout.rdbuf(lines.rdbuf());
        presets = std::make_unique<HDRPresetsDockWidget>(session, prompt, "Voreinstellungen", nullptr, dataFolder(),
                                                         folder(), IAddonPresets::None());
        postProcessing = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, nullptr, folder());
        std::cout.rdbuf(old);
        postProcessing->SetStencilWindow(&stencils);
        for (unsigned i = 0; i < kStencils; ++i) {
            SStencilData d;
            d.dDstX = 0.05 + 0.9 * (i % 20) / 19.0;
            d.dDstY = 0.05 + 0.9 * (i / 20) / 9.0;
            d.dSrcX = 1.0 - d.dDstX;
            d.dSrcY = 1.0 - d.dDstY;
            d.fRadius = 0.01f + 0.0001f * float(i % 100);
            stencils.SetStencilData(i, d);
        }
    }
    QString folder() const { return user.path() + "/"; }
    // The first changed tiles count as edited, the rest as loaded.
    void change(int changed)
    {
        for (int i = 0; i < presets->Tiles().size(); ++i) presets->Tiles()[i]->ReloadButton()->setEnabled(i < changed);
    }

    QTemporaryDir user;
    CDocumentSession session{folder()};
    NoPrompt prompt;
    CStencilPainter stencils{session, prompt, nullptr, QSize(1920, 1080)};
    std::unique_ptr<HDRPresetsDockWidget> presets;
    std::unique_ptr<HDRPostProcessingDockWidget> postProcessing;
};

Docks& docks()
{
    static Docks* d = new Docks;  // lives to the end of the program, as the main window's docks do
    return *d;
}

// A project folder with its file and data folder.
struct Project {
    Project() { QDir().mkpath(data()); }
    QString file() const { return dir.path() + "/bench.brelvio"; }
    QString data() const { return dir.path() + "/bench.data"; }
    QTemporaryDir dir;
};

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

bool save(const Project& p)
{
    QFile::remove(p.file());
    QSettings settings(p.file(), QSettings::IniFormat);
    const bool ok = IProject::Save(settings, p.data());
    return CIniFloatVariants::Apply(settings) && ok;
}

bool open(const Project& p)
{
    QSettings settings(p.file(), QSettings::IniFormat);
    return IProject::Load(settings, p.data());
}

void BM_Save(benchmark::State& state)
{
    Docks& d = docks();
    d.change(int(state.range(0)));
    Project p;
    for (auto _ : state)
        if (!save(p)) state.SkipWithError("the save failed");
    state.counters["copies"] = double(QDir(p.data()).entryList({"pp_*.ini"}, QDir::Files).size());
    state.counters["tiles"] = double(d.presets->Tiles().size());
}
BENCHMARK(BM_Save)->Arg(0)->Arg(10)->Arg(kOwnPresets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_Open(benchmark::State& state)
{
    Docks& d = docks();
    d.change(int(state.range(0)));
    Project p;
    if (!save(p)) state.SkipWithError("the save failed");
    for (auto _ : state)
        if (!open(p)) state.SkipWithError("the open failed");
    state.counters["stencils"] = double(d.stencils.GetNumStencils());
}
BENCHMARK(BM_Open)->Arg(0)->Arg(10)->Arg(kOwnPresets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv, [] {
        Docks& d = docks();
        for (const int changed : {0, 10, kOwnPresets}) {
            d.change(changed);
            Project p;
            QElapsedTimer t;
            t.start();
            double participants = 0, synced = 0;
            {
                QSettings settings(p.file(), QSettings::IniFormat);
                IProject::Save(settings, p.data());
                participants = msSince(t);
                settings.sync();
                synced = msSince(t);
                CIniFloatVariants::Apply(settings);
            }
            const double total = msSince(t);
            double dockSave = 0, presetsSave = 0, dockOpen = 0, presetsOpen = 0;
            {
                // Each dock alone, outside a save: the copies replace their files one by one.
                QSettings settings(p.dir.path() + "/shares.brelvio", QSettings::IniFormat);
                t.restart();
                d.postProcessing->SaveProject(settings, p.data());
                dockSave = msSince(t);
                t.restart();
                d.presets->SaveProject(settings, p.data());
                presetsSave = msSince(t);
            }
            t.restart();
            open(p);
            const double totalOpen = msSince(t);
            {
                QSettings settings(p.file(), QSettings::IniFormat);
                t.restart();
                d.postProcessing->LoadProject(settings, p.data());
                dockOpen = msSince(t);
                t.restart();
                d.presets->LoadProject(settings, p.data());
                presetsOpen = msSince(t);
            }
            std::printf(
                "%u stencils, %d tiles, %d changed: save %.1f ms (participants with the journal %.1f, file written "
                "%.1f; alone: post-processing "
                "dock %.1f, presets dock %.1f), "
                "open %.1f ms (post-processing dock %.1f, presets dock %.1f)\n",
                d.stencils.GetNumStencils(), int(d.presets->Tiles().size()), changed, total, participants, synced,
                dockSave, presetsSave, totalOpen, dockOpen, presetsOpen);
        }
    });
}
