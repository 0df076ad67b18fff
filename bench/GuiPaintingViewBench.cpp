// The selective painter's painting view over a 6000 x 4000 (24 MP) picture on Qt's offscreen platform, in
// a 1600 x 1000 view at 1:1: a brush move as the view makes it (flags 20: only the previous and the current
// brush areas repainted) against the same move with the whole view repainted (flags 4), and the picture's
// rebuild from the 16-bit result (UpdateImage). The rebuild's counters give the 32-bit picture buffer's size
// and the resident memory its first build added.
#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchPicture.h"
#include "CSePa_Image.h"
#include "FakeViewOwner.h"
#include "GuiBenchMain.h"

namespace {

constexpr int kW = 6000, kH = 4000;

struct Scene {
    FakeViewOwner owner{kW, kH};
    CSePa_Image view{&owner};
    long rssBeforeKb = 0, rssAfterKb = 0;

    Scene()
    {
        owner.fake.mode = FakeViewPainter::eDRAW;
        view.setFixedSize(1600, 1000);
        view.show();
        QApplication::processEvents();
        rssBeforeKb = BenchInput::ProcessStatusKb("VmRSS");
        view.Update(3);
        rssAfterKb = BenchInput::ProcessStatusKb("VmRSS");
        view.SetZoom({0.5, 0.5}, 1.0f);
    }
    void move(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(view.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&view, &e);
    }
};

// Built on first use and dropped while the application still exists.
std::unique_ptr<Scene> g_scene;

Scene& scene()
{
    if (!g_scene) g_scene = std::make_unique<Scene>();
    return *g_scene;
}

// Flags 20 come back from the view's own move handling (the window hands them back); flags 4 are the same
// brush regeneration with the whole view repainted.
void BM_BrushMove(benchmark::State& state)
{
    Scene& s = scene();
    const bool partial = state.range(0) == 1;
    QMetaObject::Connection back = QObject::connect(
        &s.view, &CSePa_Image::SigUpdate, &s.view,
        [&s, partial](quint32 f) { s.view.Update(partial ? f : (f & ~quint32(CSePa_Image::eBRUSH_MOVED))); });
    int i = 0;
    for (auto _ : state) {
        s.move(QPoint(700 + (i % 64) * 3, 500 + (i % 16)));
        ++i;
    }
    QObject::disconnect(back);
    if (!s.owner.fake.brush.IsValid()) state.SkipWithError("no brush");
}
BENCHMARK(BM_BrushMove)->ArgName("partial")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpdateImage(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.view.UpdateImage();
        benchmark::DoNotOptimize(s.view.Picture().constBits());
    }
    state.counters["picture_mb"] = static_cast<double>(s.view.Picture().sizeInBytes()) / 1e6;
    state.counters["first_build_rss_mb"] = static_cast<double>(s.rssAfterKb - s.rssBeforeKb) / 1024.0;
}
BENCHMARK(BM_UpdateImage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv, [] { g_scene.reset(); });
}
