// The link between the document model and the main window: installed while it lives, its hooks run
// on the GUI thread (queued when a merge runs on a worker, dropped once the link is gone), and a
// merge on a worker reads the dock's controls as they were last handed over; the same holds for the
// post-processing dock's optimizer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "CFilmTypes.h"
#include "CSeriesWindowsLink.h"

namespace {

// A window's controls as a post-processing run reads them; what a test does not set keeps the defaults.
class FakeControls : public QObject, public IPostProcessingControls {
public:
    std::function<IPostProcessingEnvironment::OptimizerState()> optimizerState;
    std::function<void(IPostProcessingEnvironment::Optimizer, float)> optimizerEstimate;
    std::function<SFilmLook()> filmLook;
    const CFilmTypes* filmTypes = nullptr;
    std::function<IPostProcessingEnvironment::GrainState()> grainState;
    std::function<bool()> hasCatalogue;
    std::function<bool(const QString&)> kernelInCatalogue;
    std::function<SStencilRawData()> stencils;

    IPostProcessingEnvironment::OptimizerState ControlsOptimizerState() const override
    {
        return optimizerState ? optimizerState() : IPostProcessingControls::ControlsOptimizerState();
    }
    void ControlsShowOptimizerEstimate(IPostProcessingEnvironment::Optimizer which, float optimum) override
    {
        if (optimizerEstimate) optimizerEstimate(which, optimum);
    }
    SFilmLook ControlsFilmLook() const override { return filmLook ? filmLook() : SFilmLook(); }
    const CFilmTypes* ControlsFilmTypes() const override { return filmTypes; }
    IPostProcessingEnvironment::GrainState ControlsGrainState() const override
    {
        return grainState ? grainState() : IPostProcessingControls::ControlsGrainState();
    }
    bool ControlsHaveCatalogue() const override { return hasCatalogue && hasCatalogue(); }
    bool ControlsKernelInCatalogue(const QString& kernel) const override
    {
        return kernelInCatalogue && kernelInCatalogue(kernel);
    }
    SStencilRawData ControlsStencils() const override { return stencils ? stencils() : SStencilRawData(); }
};

struct Calls {
    int started = 0, fitted = 0, finished = 0, refresh = 0;
    std::vector<QThread*> threads;  // where each hook ran
};

CSeriesWindowsLink::SHooks countingHooks(Calls& calls)
{
    const auto note = [&calls](int& counter) {
        return [&calls, &counter] {
            ++counter;
            calls.threads.push_back(QThread::currentThread());
        };
    };
    CSeriesWindowsLink::SHooks hooks;
    hooks.mergeStarted = note(calls.started);
    hooks.fitToScreen = note(calls.fitted);
    hooks.mergeFinished = note(calls.finished);
    hooks.refreshWanted = note(calls.refresh);
    hooks.mergeDock = [] {
        SMergeDockState state;
        state.exists = true;
        state.fusionIndex = 3;
        return state;
    };
    return hooks;
}

}  // namespace

TEST(SeriesWindowsLink, HooksRunOnTheGuiThreadWhileTheLinkLives)
{
    const ISeriesWindows* before = &ISeriesWindows::Get();
    Calls calls;
    auto link = std::make_unique<CSeriesWindowsLink>(countingHooks(calls), nullptr);
    EXPECT_EQ(&ISeriesWindows::Get(), link.get());
    EXPECT_EQ(&IPostProcessingEnvironment::current(), link.get());

    link->fullSizeRunStarted();
    EXPECT_EQ(calls.started, 1);
    EXPECT_EQ(calls.fitted, 1);
    EXPECT_EQ(ISeriesWindows::Get().MergeDock().fusionIndex, 3);  // read from the dock

    SMergeDockState last;
    last.exists = true;
    last.fusionIndex = 5;
    link->SetMergeDockState(last);
    SMergeDockState readOnWorker;
    std::thread worker([&readOnWorker] {
        ISeriesWindows::Get().MergeStarted();
        ISeriesWindows::Get().MergeFinished();
        IPostProcessingEnvironment::current().fullSizeRunCancelled();
        readOnWorker = ISeriesWindows::Get().MergeDock();
    });
    worker.join();
    EXPECT_EQ(readOnWorker.fusionIndex, 5);
    EXPECT_EQ(calls.started, 1);  // queued, not run on the worker
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.started, 2);
    EXPECT_EQ(calls.finished, 1);
    EXPECT_EQ(calls.refresh, 1);
    for (QThread* t : calls.threads) EXPECT_EQ(t, QThread::currentThread());

    // A report queued just before the window closes finds no link and runs nothing.
    std::thread late([] { ISeriesWindows::Get().MergeFinished(); });
    late.join();
    const void* gone = link.get();
    link.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.finished, 1);
    EXPECT_EQ(&ISeriesWindows::Get(), before);
    EXPECT_NE(static_cast<const void*>(&IPostProcessingEnvironment::current()), gone);
}

TEST(SeriesWindowsLink, TheOptimizerIsReadAndFedOnTheGuiThread)
{
    FakeControls dock;
    IPostProcessingEnvironment::OptimizerState panel;
    panel.enabled[2] = true;
    panel.offset[2] = 0.25f;
    dock.optimizerState = [&panel] { return panel; };
    std::vector<std::pair<int, float>> pushed;
    std::vector<QThread*> threads;
    dock.optimizerEstimate = [&](IPostProcessingEnvironment::Optimizer which, float optimum) {
        pushed.emplace_back(which, optimum);
        threads.push_back(QThread::currentThread());
    };
    CSeriesWindowsLink link({}, nullptr);
    link.SetControls(&dock, nullptr);
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();

    EXPECT_EQ(env.optimizerState().offset[2], 0.25f);
    env.showOptimizerEstimate(IPostProcessingEnvironment::OptGamma, 0.4f);
    ASSERT_EQ(pushed.size(), 1u);

    // A run on a worker gets the state the GUI thread read last; its pushes are queued to the GUI thread.
    panel.offset[2] = 0.5f;
    IPostProcessingEnvironment::OptimizerState onWorker;
    std::thread worker([&env, &onWorker] {
        onWorker = env.optimizerState();
        env.showOptimizerEstimate(IPostProcessingEnvironment::OptSharpen, 0.7f);
    });
    worker.join();
    EXPECT_TRUE(onWorker.enabled[2]);
    EXPECT_EQ(onWorker.offset[2], 0.25f);
    EXPECT_EQ(pushed.size(), 1u);
    QCoreApplication::processEvents();
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[1], (std::pair<int, float>{IPostProcessingEnvironment::OptSharpen, 0.7f}));
    for (QThread* t : threads) EXPECT_EQ(t, QThread::currentThread());
}

TEST(SeriesWindowsLink, TheFilmTypeAndGrainPanelsAreReadOnTheGuiThread)
{
    CFilmTypes table;
    std::ostringstream out;
    table.Parse(
        "<f><operator visible=\"1\" name=\"Kein\"/>"
        "<operator visible=\"1\" name=\"Warm\" temperature=\"0.45\"/></f>",
        out);
    CSeriesWindowsLink::SFilmLook look{1, 0.75f, 0.3f};
    IPostProcessingEnvironment::GrainState grain;
    grain.analogOn = true;
    grain.analogIso = 0.125f;
    FakeControls dock;
    dock.filmLook = [&look] { return look; };
    dock.filmTypes = &table;
    dock.grainState = [&grain] { return grain; };
    CSeriesWindowsLink link({}, nullptr);
    link.SetControls(&dock, nullptr);
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    EXPECT_EQ(env.filmTypeIndex(), 1);
    EXPECT_FLOAT_EQ(env.filmTypeIntensity(), 0.75f);
    EXPECT_FLOAT_EQ(env.filmTypeGraining(), 0.3f);
    float values[25];
    ASSERT_TRUE(env.filmType(1, values));
    EXPECT_FLOAT_EQ(values[5], 0.45f);
    EXPECT_FALSE(env.filmType(2, values));
    EXPECT_FLOAT_EQ(env.grainState().analogIso, 0.125f);
    // A run on a worker gets what the GUI thread read last; the table is the same.
    look.index = 0;
    grain.analogOn = false;
    int index = -1;
    bool on = false, found = false;
    std::thread worker([&] {
        index = env.filmTypeIndex();
        on = env.grainState().analogOn;
        float v[25];
        found = env.filmType(1, v);
    });
    worker.join();
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(on);
    EXPECT_TRUE(found);
    // Taken over on the GUI thread before a run starts, the run gets the panels as they are now.
    env.takeOverControls();
    std::thread next([&] {
        index = env.filmTypeIndex();
        on = env.grainState().analogOn;
    });
    next.join();
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(on);
}

TEST(SeriesWindowsLink, StencilsAreAppliedInPlaceFromTheRetouchWindowsRecord)
{
    // A 64 x 32 ramp; one stencil copies the disc around (48, 16) over the one around (16, 16).
    const int w = 64, h = 32;
    std::vector<unsigned short> ramp(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<unsigned short>((i / 3 % w) * 1000);
    SStencilRawData record;
    record.uiCount = 1;
    record.afDstX[0] = 16.5f / w;
    record.afDstY[0] = record.afSrcY[0] = 16.5f / h;
    record.afSrcX[0] = 48.5f / w;
    record.afRadius[0] = 0.2f;  // beyond the largest radius: applied as 0.05, 1.6 pixels
    bool windowHasStencils = true;
    FakeControls retouch;
    retouch.stencils = [&] { return windowHasStencils ? record : SStencilRawData(); };
    CSeriesWindowsLink link({}, nullptr);
    link.SetControls(nullptr, &retouch);
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();

    std::vector<unsigned short> image = ramp;
    ASSERT_TRUE(env.applyStencils(image.data(), QSize(w, h)));
    const auto at = [&](const std::vector<unsigned short>& p, int x, int y) { return p[(std::size_t(y) * w + x) * 3]; };
    EXPECT_EQ(at(image, 16, 16), at(ramp, 48, 16));
    EXPECT_EQ(at(image, 14, 16), at(ramp, 14, 16)) << "outside the clamped radius nothing changes";
    EXPECT_EQ(at(image, 48, 16), at(ramp, 48, 16));

    // A run on a worker uses the stencils read last on the GUI thread.
    windowHasStencils = false;
    std::vector<unsigned short> workerImage = ramp;
    bool workerApplied = false;
    std::thread worker([&] { workerApplied = env.applyStencils(workerImage.data(), QSize(w, h)); });
    worker.join();
    EXPECT_TRUE(workerApplied);
    EXPECT_EQ(workerImage, image);
    std::vector<unsigned short> none = ramp;
    EXPECT_FALSE(env.applyStencils(none.data(), QSize(w, h))) << "the window has no stencils now";
    EXPECT_EQ(none, ramp);
}

TEST(SeriesWindowsLink, PresetsAreCheckedAgainstTheDocksCatalogueOnceThereIsOne)
{
    auto dock = std::make_unique<FakeControls>();
    dock->hasCatalogue = [] { return true; };
    dock->kernelInCatalogue = [](const QString& kernel) {
        return kernel.compare("MP_calcPixelSharpen", Qt::CaseInsensitive) == 0;
    };
    CSeriesWindowsLink link({}, nullptr);
    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    EXPECT_FALSE(env.hasOperatorCatalogue());  // before the dock is built every kernel is read
    link.SetControls(dock.get(), nullptr);
    EXPECT_TRUE(env.hasOperatorCatalogue());
    EXPECT_TRUE(env.isKernelInCatalogue("mp_calcpixelsharpen"));
    EXPECT_FALSE(env.isKernelInCatalogue("MP_calcPixelNoSuchOperator"));
    // A dock that is gone is read no more: the link falls back to no catalogue.
    dock.reset();
    EXPECT_FALSE(env.hasOperatorCatalogue());
}
