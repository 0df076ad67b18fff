// One switch of the fusion profile in the post-processing dock on a bracket of three 24-megapixel exposures
// (6000 x 4000), from the choice in the profile combo to the merged and post-processed result: the profile read
// by the merge-operator dock, the series' snapshot and the operator taken over, the full-size merge and the run
// of an empty preset on it, as the window's side does them. The two profiles differ in their merge operator, so
// every switch merges again. The merge alone is timed by bench_HDRFusionBench.
//
// The bracket is drawn here (no shared data needed): a scene of gradients, edges and fine texture seen at
// -2, 0 and +2 EV, written as 16-bit TIFFs into a temporary folder and loaded without alignment.
#include <FreeImage.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CFusionProfiles.h"
#include "CHDRAlgorithmPanel.h"
#include "COptions.h"
#include "CPostProcessing.h"
#include "GuiBenchMain.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "CPostProcessingDockStandInHost.h"
#include "IPostProcessingDockHost.h"
#include "IPrompt.h"
#include "IWindowSettings.h"
#include "MP_Engine.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

// The load options of a tripod bracket: nothing but the merge.
class NoAlignment : public IWindowSettings {
public:
    SLoadOptions LoadOptions() const override
    {
        SLoadOptions o;
        o.alignment = o.denoise = o.optimize = o.whiteBalance = o.colorSpace = o.deGhost = false;
        o.rawAutoOptimize = o.rotateByOrientation = false;
        return o;
    }
};

// The window's side of the dock as far as a merge change goes: the snapshot and the operator into the series,
// the forced merge, and the dock's post-processing request run at full size on the session.
class MergingWindow : public CPostProcessingDockStandInHost {
public:
    MergingWindow(CDocumentSession& session, HDROperatorDockWidget& dock) : m_session(session), m_dock(dock) {}
    bool PreviewMode() const override { return false; }
    double Now() const override { return 0.0; }
    void ProcessEvents() override {}
    void PrepareMerge() override
    {
        if (!m_session.Series()) return;
        m_session.Series()->RememberState();
        m_dock.CopyToSession();
    }
    void RerunMerge() override
    {
        if (m_session.Merge(true)) ++merges;
    }
    bool PostProcessedViewShown() const override { return true; }

    int merges = 0;

private:
    CDocumentSession& m_session;
    HDROperatorDockWidget& m_dock;
};

// One exposure of the drawn scene: linear radiance of gradients, discs, bars and fine texture times 2^ev,
// gamma 1/2.2, 16 bits.
bool writeExposure(const QString& path, float ev)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    if (!bitmap) return false;
    const float gain = std::pow(2.0f, ev);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        for (int x = 0; x < kWidth; ++x) {
            const float u = float(x) / kWidth, v = float(y) / kHeight;
            const float disc = std::hypot(u - 0.7f, v - 0.35f) < 0.12f ? 3.0f : 0.0f;
            const float bars = ((x / 180) % 2) ? 0.08f : 0.0f;
            const float texture = 0.04f * (std::sin(float(x) * 0.37f) * std::sin(float(y) * 0.29f) + 1.0f);
            const float base = 0.02f + 0.4f * u * v + disc + bars + texture;
            auto channel = [&](float tint) {
                const float c = std::pow(std::min(1.0f, base * tint * gain), 1.0f / 2.2f);
                return static_cast<WORD>(c * 65535.0f + 0.5f);
            };
            row[x].red = channel(1.0f);
            row[x].green = channel(0.9f);
            row[x].blue = channel(0.75f);
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, path.toLocal8Bit().constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return ok;
}

struct ProfileSwitch {
    QTemporaryDir dir;
    NoAlignment loadOptions;
    IWindowSettings* previousSettings = nullptr;
    CDocumentSession session{dir.path() + "/settings/"};
    NoPrompt prompt;
    std::unique_ptr<HDROperatorDockWidget> operatorDock;
    std::unique_ptr<HDRPostProcessingDockWidget> postDock;
    std::unique_ptr<MergingWindow> window;
    CPostProcessing preset;
    bool ready = false;

    ProfileSwitch()
    {
        previousSettings = IWindowSettings::Set(&loadOptions);
        COptions::getInstance()->m_bPreviewBuffer = false;
        QDir().mkpath(dir.path() + "/settings");
        QStringList files;
        for (float ev : {-2.0f, 0.0f, 2.0f}) {
            files << dir.path() + QString("/exposure%1.tif").arg(int(ev));
            if (!writeExposure(files.back(), ev)) return;
        }
        // The start-up lines of the docks stay out of the output.
        std::ostringstream sink;
        std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
        operatorDock = std::make_unique<HDROperatorDockWidget>(session, prompt, nullptr);
        postDock =
            std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr, nullptr, dir.path() + "/settings/");
        std::cout.rdbuf(old);
        window = std::make_unique<MergingWindow>(session, *operatorDock);
        postDock->SetHost(window.get());
        postDock->SetCurrentPostProcessing(&preset);
        QObject::connect(postDock.get(), &HDRPostProcessingDockWidget::postProcessingRequested,
                         [this] { session.RunPostProcessing(&preset, CDocumentSession::ERun::eFullSize); });
        operatorDock->CopyToSession();
        if (session.LoadFiles(files) != 3 || !session.Merge(true)) return;
        // Two profiles with different merge operators.
        if (!QDir().mkpath(operatorDock->ProfilesFolder())) return;
        operatorDock->SetOperatorByIndex(0);
        if (!operatorDock->SaveProfile(CFusionProfiles::PathOf(operatorDock->ProfilesFolder(), "Erster"))) return;
        operatorDock->SetOperatorByIndex(1);
        if (!operatorDock->SaveProfile(CFusionProfiles::PathOf(operatorDock->ProfilesFolder(), "Zweiter"))) return;
        operatorDock->FillFusionProfileComboBox();
        postDock->SetMergeOperatorDock(operatorDock.get());
        postDock->FillProfiles();
        ready = postDock->FusionProfilePanel()->ProfileComboBox()->count() == 4;
    }
    ~ProfileSwitch()
    {
        if (postDock) postDock->SetMergeOperatorDock(nullptr);
        if (operatorDock) operatorDock->SetFusionMirror(nullptr);
        postDock.reset();
        operatorDock.reset();
        IWindowSettings::Set(previousSettings);
    }
};

void BM_FusionProfileSwitch(benchmark::State& state)
{
    ProfileSwitch fixture;
    if (!fixture.ready) {
        state.SkipWithError("the bracket or the profiles could not be made");
        return;
    }
    GUI::CComboBox* combo = fixture.postDock->FusionProfilePanel()->ProfileComboBox();
    int entry = 2;
    for (auto _ : state) {
        combo->setCurrentIndex(entry);  // "Erster" and "Zweiter" in turn: every switch merges again
        entry = entry == 2 ? 3 : 2;
    }
    state.counters["merges"] = fixture.window->merges;
    state.counters["megapixels"] =
        double(fixture.session.Series()->m_uiWidth) * fixture.session.Series()->m_uiHeight / 1e6;
}
BENCHMARK(BM_FusionProfileSwitch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    return RunGuiBenchmarks(argc, argv);
}
