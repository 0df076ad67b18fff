// How long the photographer waits in the real main window: a bracket (the files on the command line, 24 MP in
// bench/latency_docks.sh) is opened as the program opens it, then
//   - slider released -> new picture painted in the image view, with stacks of 1, 5 and 10 operators built
//     from the catalogue (the first slider of the stack's top operator is let go at another value), and
//   - preset tile click -> picture painted (a press on the tile's preview, the next tile each run),
// each LATENCY_RUNS times (20 unless set), with the median and the 90th percentile. "Painted" is the first paint
// event of the central view's picture once it holds the new picture. Beside them: the time the stack alone
// takes on the same picture (the preset's Process, optimizer passes included, without the window, from scratch),
// whether the picture the window shows equals it, the stack after a change of its first and of its last operator
// from scratch and on buffers that keep what the run before left, and when the event's own handling returned
// (the rest until the paint is the event loop's). The window settles between
// runs (every tile preview computed), as a photographer looks before the next change. Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise, with the program's engine start (all cores).
//
// Usage: bench_GuiLatencyDocksBench FILE...
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QWindow>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "CDocumentSession.h"
#include "CEngineSession.h"
#include "CEngineState.h"
#include "CExposureLabel.h"
#include "CExposureSeries.h"
#include "COperatorCatalogue.h"
#include "COptimizerPanel.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "HDRSlider.h"
#include "HDRStartupFiles.h"
#include "IPrompt.h"
#include "LoadOptionsFile.h"
#include "MainWindowParts.h"
#include "PreviewLabel.h"
#include "ResourcesInit.h"
#include "_QListWidget.h"

namespace {

class NoPrompt : public IPrompt {
public:
    int Ask(const SQuestion&) override { return -1; }
};

// Operators of the shipped presets (tone mapping, denoise, contrast, colour, sharpen) and common finishing ones, in
// stack order: the first one, the
// first five or all ten make the three stacks.
const char* const kStack[] = {"MP_calcPixelTMmeanlog",     "MP_calcPixelDeNoiseAverage", "MP_calcPixelLocalContrast",
                              "MP_calcPixelColorVibrance", "MP_calcPixelHDLumSharpen",   "MP_calcPixelWeighedBW",
                              "MP_calcPixelTMsigmoid",     "MP_calcPixelBasicTools",     "MP_calcPixelColorTemperature",
                              "MP_calcPixelVignette"};

// Notes when the central view's picture is first painted after Arm() (the paint event's arrival: drawing the
// scaled picture into the view follows at once).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QLabel* label) : m_label(label)
    {
        m_clock.start();
        label->installEventFilter(this);
    }
    // shown: the picture held before the change; a paint of it does not count.
    void Arm(qint64 shown)
    {
        m_shown = shown;
        m_armed = true;
        m_painted = false;
    }
    double Now() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    bool Painted() const { return m_painted; }
    double PaintedAt() const { return m_paintedAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint && m_armed &&
            m_label->pixmap().cacheKey() != m_shown) {
            m_paintedAt = Now();
            m_painted = true;
            m_armed = false;
        }
        return false;
    }

private:
    QLabel* m_label;
    QElapsedTimer m_clock;
    qint64 m_shown = 0;
    bool m_armed = false, m_painted = false;
    double m_paintedAt = 0;
};

// Processes events until done() or timeoutMs; false on the timeout.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Lets the window settle: every tile preview computed (the dock's own timer steps) and a quiet second.
void settle(HDRPresetsDockWidget* presets)
{
    waitFor(
        [presets] {
            for (const HDRPresetGroupBox* t : presets->Tiles())
                if (!t->m_bPreviewCalculated) return false;
            return true;
        },
        120000);
    waitFor([] { return false; }, 300);
}

// A left-button press on the middle of widget, as the window system delivers it.
void press(QWidget* widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

struct SFigures {
    double median = 0, p90 = 0;
};

SFigures figures(std::vector<double> ms)
{
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        const double pos = q * double(ms.size() - 1);
        const std::size_t lo = std::size_t(pos), hi = std::min(lo + 1, ms.size() - 1);
        return ms[lo] + (ms[hi] - ms[lo]) * (pos - double(lo));
    };
    return {at(0.5), at(0.9)};
}

// The stack alone: the shown preset's Process on the shown picture's size, as the recalculation runs it from
// scratch (nothing kept from the run before); the median of five runs. same: whether the picture the window
// shows (made by its runs after the changes) equals the one from scratch, value for value.
double stackAloneMs(HDRMainWindow& window, CPostProcessing* preset, bool* same = nullptr)
{
    int w = 0, h = 0;
    const unsigned short* merged = window.GetActualHDRBuffer(&w, &h);
    CExposureSeries* series = window.ExposureSeries();
    if (!merged || !series || !preset) return -1;
    CPostProcessingBuffers buffers;
    if (!buffers.Init(merged, QSize(w, h), QSize(w, h), false)) return -1;
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        if (run > 0 && !buffers.Init(merged, QSize(w, h), QSize(w, h), false)) return -1;
        buffers.Checkpoints().Clear();
        preset->SetAccordingExposureSeries(series);
        QElapsedTimer t;
        t.start();
        preset->Process(buffers, series->m_uiWidth, series->m_uiHeight, false);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (same) {
        int sw = 0, sh = 0;
        const unsigned short* shown = window.Session().PostProcessedBuffer(false, &sw, &sh);
        const QSize size = buffers.Size(false);
        *same = shown && sw == size.width() && sh == size.height() &&
                std::equal(shown, shown + std::size_t(sw) * std::size_t(sh) * 3, buffers.Buffer(false));
    }
    return figures(ms).median;
}

// The stack after a change of one operator's first value (row: its place in the stack), timed back to back: a
// run from scratch and a run on buffers that keep what the run before left (as the window's buffers do), five
// pairs each on the same value, the value alternating between two; the medians and whether every pair gave the
// same picture. The operator's value is put back at the end.
void keptAgainstScratch(HDRMainWindow& window, CPostProcessing* preset, int row)
{
    int w = 0, h = 0;
    const unsigned short* merged = window.GetActualHDRBuffer(&w, &h);
    CExposureSeries* series = window.ExposureSeries();
    if (!merged || !series || !preset || row < 0 || row >= preset->m_vOperators.size()) return;
    float& value = preset->m_vOperators[row].m_vParameters[0].m_afValues[0];
    const float was = value;
    CPostProcessingBuffers kept, scratch;
    std::vector<double> keptMs, scratchMs;
    bool same = true;
    const auto run = [&](CPostProcessingBuffers& buffers) {
        if (!buffers.Init(merged, QSize(w, h), QSize(w, h), false)) return -1.0;
        preset->SetAccordingExposureSeries(series);
        QElapsedTimer t;
        t.start();
        preset->Process(buffers, series->m_uiWidth, series->m_uiHeight, false);
        return double(t.nsecsElapsed()) / 1e6;
    };
    for (int pair = -2; pair < 5; ++pair) {  // the first two fill the kept buffers
        value = pair % 2 == 0 ? std::min(was + 0.05f, 1.0f) : std::max(was - 0.05f, 0.0f);
        const double k = run(kept);
        scratch.Checkpoints().Clear();
        const double s = run(scratch);
        if (pair < 0) continue;
        keptMs.push_back(k);
        scratchMs.push_back(s);
        same = same && std::equal(kept.Buffer(false), kept.Buffer(false) + std::size_t(w) * std::size_t(h) * 3,
                                  scratch.Buffer(false));
    }
    value = was;
    std::printf("stack after a change of operator %d of %d: from scratch median %.0f ms, on the kept buffers median "
                "%.0f ms (pictures %s)\n",
                row + 1, int(preset->m_vOperators.size()), figures(scratchMs).median, figures(keptMs).median,
                same ? "equal" : "DIFFER");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList files;
    for (int i = 1; i < argc; ++i) files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    const int runs = qEnvironmentVariableIsSet("LATENCY_RUNS") ? qEnvironmentVariableIntValue("LATENCY_RUNS") : 20;
    BrelvioInitResources();
    HDRCursor::Init();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    if (!SkipLoadOptionsDialog(home.path())) return 1;
    const QString dataFolder = HDRStartupFiles::DataFolder(QCoreApplication::applicationDirPath());
    CEngineSession::Start(dataFolder + QStringLiteral("/textures/"), QThread::idealThreadCount());
    CEngineState::SetAskForSaveProject(false);
    COptions::getInstance()->m_bRealTime = true;

    NoPrompt prompt;
    QElapsedTimer opened;
    opened.start();
    HDRMainWindow window(0, files.join(QLatin1Char(' ')), QStringLiteral("Linux"), &prompt);
    window.resize(1600, 1000);
    window.Session().Options().m_bAutoSafeBox = false;  // no optional questions in the way
    window.show();
    if (!waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10000)) return 1;
    if (!waitFor([&] { return window.ExposureSeries() && window.ShownPostProcessing(); }, 300000)) {
        std::fprintf(stderr, "the bracket did not open\n");
        return 1;
    }
    auto* dock = Registered<HDRPostProcessingDockWidget>(&window, CWindowRegistry::ePostProcessingDock);
    auto* presets = Registered<HDRPresetsDockWidget>(&window, CWindowRegistry::ePresetsDock);
    auto* view = Part<HDRImagePreview>(&window, "m_pImagePreview");
    auto* label = view->findChild<_QPreviewLabel*>();
    if (!label) return 1;
    PaintWatch watch(label);
    settle(presets);
    CExposureSeries* series = window.ExposureSeries();
    int w = 0, h = 0;
    window.GetActualHDRBuffer(&w, &h);
    std::printf("bracket: %d pictures of %u x %u, opened in %lld ms; shown picture %d x %d; %d threads\n",
                int(files.size()), series->m_uiWidth, series->m_uiHeight, static_cast<long long>(opened.elapsed()), w,
                h, QThread::idealThreadCount());

    std::vector<double> handled;  // of each change: ms until the press or release itself was handled
    const auto handledLine = [&](const char* what) {
        const SFigures f = figures(handled);
        std::printf("%s: handled (the event's own call returned) after median %.0f ms, p90 %.0f ms\n", what, f.median,
                    f.p90);
        handled.clear();
    };
    // A press on a widget, then processing until the central picture is painted anew; ms from the press.
    const auto timed = [&](const std::function<void()>& act) {
        watch.Arm(view->Pixmap().cacheKey());
        const double start = watch.Now();
        act();
        handled.push_back(watch.Now() - start);
        const double ms = waitFor([&] { return watch.Painted(); }, 60000) ? watch.PaintedAt() - start : -1;
        settle(presets);  // the photographer looks before the next change
        return ms;
    };

    _QListWidget* stack = dock->StackList();
    for (const int size : {1, 5, 10}) {
        // The stack of the shown preset becomes the first size operators of the list.
        for (int r = stack->count() - 1; r >= 0; --r) dock->removeOperator(stack->item(r));
        for (int i = 0; i < size; ++i) {
            QListWidgetItem* item = dock->FindOperatorListItem(COperatorCatalogue::OperatorId(kStack[i]));
            if (!item || !item->listWidget()) {
                std::fprintf(stderr, "the catalogue has no %s\n", kStack[i]);
                return 1;
            }
            emit item->listWidget()->itemDoubleClicked(item);
        }
        settle(presets);
        stack->setCurrentRow(0);
        const int page = dock->FindOperatorListItemIdxByRow(0);
        HDRSlider* slider = dock->ParameterSets()[page].sliders.value(0);
        if (!slider) return 1;
        std::vector<double> ms;
        for (int run = 0; run < runs; ++run) {
            _QSlider* inner = slider->InnerSlider();
            const int span = inner->maximum() - inner->minimum();
            const int value = inner->minimum() + span / 4 + (run % 2) * span / 2;  // a quarter or three quarters
            inner->setSliderDown(true);
            inner->setValue(value);
            ms.push_back(timed([&] { inner->setSliderDown(false); }));  // released
        }
        const SFigures f = figures(ms);
        bool same = false;
        const double alone = stackAloneMs(window, window.ShownPostProcessing(), &same);
        std::printf("stack alone, %d operator%s: %.0f ms (the picture shown after the changes %s it)\n", size,
                    size == 1 ? "" : "s", alone, same ? "equals" : "DIFFERS FROM");
        keptAgainstScratch(window, window.ShownPostProcessing(), 0);
        if (size > 1) keptAgainstScratch(window, window.ShownPostProcessing(), size - 1);
        if (size == 10) {
            // The optimizer's passes (on by default) are part of every run: their share, with every one off.
            dock->OptimizerPanel()->AllInActiveButton()->click();
            settle(presets);
            std::printf("stack alone, 10 operators, every optimizer off: %.0f ms\n",
                        stackAloneMs(window, window.ShownPostProcessing()));
            dock->OptimizerPanel()->AllActiveButton()->click();
            settle(presets);
        }
        std::printf("latency: slider, %d operator%s: median %.0f ms, p90 %.0f ms\n", size, size == 1 ? "" : "s",
                    f.median, f.p90);
        handledLine("  slider");
        std::fflush(stdout);
    }

    // Tile clicks: the next tile each time, so that every click applies another preset.
    std::vector<double> ms;
    const auto& tiles = presets->Tiles();
    int current = static_cast<int>(tiles.indexOf(presets->GetSelectedPresetGroupBox()));
    for (int run = 0; run < runs; ++run) {
        current = (current + 1) % int(tiles.size());
        CExposureLabel* preview = tiles[current]->PreviewLabel();
        ms.push_back(timed([&] { press(preview); }));
    }
    const SFigures f = figures(ms);
    handledLine("preset click");
    std::printf("latency: preset click: median %.0f ms, p90 %.0f ms\n", f.median, f.p90);
    window.close();
    return 0;
}
