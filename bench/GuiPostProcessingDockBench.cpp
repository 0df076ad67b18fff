// The post-processing dock: construction (the catalogue of the built-in definition file with its 88 pages and
// both lists) and one keystroke in the search field, which filters the post-processing list again, at the
// built-in 79 items and at about 1,000 items (synthetic add-on operators). After the runs the timing lines of
// one construction are printed. Runs on Qt's offscreen platform.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "CDocumentSession.h"
#include "GuiBenchMain.h"
#include "HDRPostProcessListWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "IAddonTable.h"
#include "IPrompt.h"
#include "QLineEditExt.h"

namespace {

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

// One add-on file of count operators of the "exposure" type with a slider, a layer combo and shape areas.
class SyntheticAddons : public IAddonTable {
public:
    explicit SyntheticAddons(int count)
    {
        QDir().mkpath(m_dir.path() + "/Addons/xml");
        QFile f(m_dir.path() + "/Addons/xml/synthetic.xml");
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write("<operators>\n");
        for (int i = 0; i < count; ++i)
            f.write(QString("<operator visible=\"1\" version=\"0\" pano=\"%1\" name=\"Synthetik %2 Effekt\" "
                            "kernel=\"MP_calcPixelSynthetic%2\" type=\"exposure\"><slider visible=\"1\" name=\"Stärke\" "
                            "min=\"0\" max=\"100\" default=\"0.5\"/><combo visible=\"1\"/><geometry visible=\"1\"/>"
                            "</operator>\n")
                        .arg(i % 2)
                        .arg(i)
                        .toUtf8());
        f.write("</operators>\n");
    }
    QString Folder() const { return m_dir.path() + "/"; }
    QString AddonGetXmlName(int slot) const override { return slot == 0 ? "synthetic.xml" : QString(); }
    bool AddonIsValid(int slot) const override { return slot == 0; }

private:
    QTemporaryDir m_dir;
};

// Builds a dock with its start-up lines kept out of the output; lines: where they go instead.
std::unique_ptr<HDRPostProcessingDockWidget> makeDock(CDocumentSession& session, IPrompt& prompt,
                                                      const SyntheticAddons* addons, std::ostringstream* lines)
{
    std::ostringstream sink;
    std::streambuf* old = std::cout.rdbuf(lines ? lines->rdbuf() : sink.rdbuf());
    auto dock = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, addons,
                                                              addons ? addons->Folder() : QString());
    std::cout.rdbuf(old);
    return dock;
}

QTemporaryDir& settingsDir()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_DockConstruction(benchmark::State& state)
{
    CDocumentSession session(settingsDir().path() + "/");
    NoPrompt prompt;
    for (auto _ : state) {
        auto dock = makeDock(session, prompt, nullptr, nullptr);
        benchmark::DoNotOptimize(dock.get());
    }
}
BENCHMARK(BM_DockConstruction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

void BM_SearchKeystroke(benchmark::State& state)
{
    CDocumentSession session(settingsDir().path() + "/");
    NoPrompt prompt;
    const int extra = static_cast<int>(state.range(0));
    std::unique_ptr<SyntheticAddons> addons = extra > 0 ? std::make_unique<SyntheticAddons>(extra) : nullptr;
    auto dock = makeDock(session, prompt, addons.get(), nullptr);
    GUI::QLineEditExt* search = dock->SearchField();
    bool longer = false;
    for (auto _ : state) {
        search->setText(longer ? "en" : "e");  // one keystroke more or less: the list is filtered again
        longer = !longer;
    }
    state.counters["items"] = dock->PostProcessList()->count();
}
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(920)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv, [] {
        // The timing lines of one more construction, as the start-up log shows them.
        CDocumentSession session(settingsDir().path() + "/");
        NoPrompt prompt;
        std::ostringstream lines;
        makeDock(session, prompt, nullptr, &lines);
        std::cout << "Timing lines of one construction:\n" << lines.str();
    });
}
