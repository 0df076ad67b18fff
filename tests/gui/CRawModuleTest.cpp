// The RAW adjust dialog: update flags reaching their panels, the blocking of the program's input
// while a preview is calculated or the pipette is armed, and the preview calculations through the
// dialog's one runner with a slow stand-in for the kernels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <string>

#include "CRawModuleImage.h"
#include "CRawModuleOptions.h"
#include "GuiTestMain.h"
#include "RawModuleScene.h"
#include "WidgetEvents.h"

using namespace RawModuleTest;

namespace {

// Records the types of the events that reach the object it is installed on.
class EventRecorder : public QObject {
public:
    explicit EventRecorder(QObject* target) { target->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        types.push_back(event->type());
        return false;
    }
    bool Saw(QEvent::Type t) const { return std::find(types.begin(), types.end(), t) != types.end(); }
    std::vector<QEvent::Type> types;
};

Qt::CursorShape overrideShape()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::CustomCursor;
}

int countLines(const std::string& text, const std::string& line)
{
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(CRawModule, UpdateFlagsReachTheirPanels)
{
    ScopedSlowKernel kernel;
    Scene scene(1, QSize(64, 48), QSize(32, 24));
    CRawModule& dialog = scene.Dialog();
    Strip strip(dialog, 0);
    ControlPanel controls;
    dialog.SetExposureStrip(&strip);
    dialog.SetControlPanel(&controls);
    struct Case {
        quint32 flags;
        bool preview, thumbnails, reload;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, false, false},  {2, false, true, false},
                          {4, false, false, true},  {7, true, true, true},    {8, false, false, false},
                          {5, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        strip.m_calls.clear();
        controls.m_calls.clear();
        dialog.OnUpdate(c.flags);
        EXPECT_EQ(dialog.Image()->NeedsCalc(), c.preview);
        ASSERT_EQ(strip.m_calls.size(), 1u);
        EXPECT_EQ(strip.m_calls[0], c.thumbnails);
        ASSERT_FALSE(controls.m_calls.empty());
        EXPECT_EQ(controls.m_calls[0], c.reload);
        ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !dialog.Image()->NeedsCalc(); }));
    }
}

TEST(CRawModule, BlockingKeepsTheFirstReceiverAndShowsTheForbiddenCursor)
{
    Scene scene(1, QSize(64, 48), QSize(32, 24));
    CRawModule& dialog = scene.Dialog();
    CRawModuleImage* view = dialog.Image();
    int aborts = 0;
    QObject::connect(view, &CRawModuleImage::SigPipette, [&](bool on) { aborts += on ? 0 : 1; });

    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(dialog.DisableControls(view));
    EXPECT_EQ(overrideShape(), Qt::ForbiddenCursor);
    EXPECT_FALSE(dialog.DisableControls(nullptr));
    EXPECT_TRUE(dialog.ControlsDisabled());
    EXPECT_EQ(dialog.AbortReceiver(), view);
    emit dialog.SigAbort();  // still connected to the first receiver
    EXPECT_EQ(aborts, 1);

    dialog.EnableControls();
    EXPECT_FALSE(dialog.ControlsDisabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    emit dialog.SigAbort();  // disconnected
    EXPECT_EQ(aborts, 1);
}

TEST(CRawModule, EventFilterSwallowsInputAndPassesTheRest)
{
    Scene scene(1, QSize(64, 48), QSize(32, 24));
    CRawModule& dialog = scene.Dialog();
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(dialog.width() - 120, dialog.height() - 40, 100, 24);  // clear of the view
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));  // the previews of the opening
    CRawModuleImage* view = dialog.Image();
    int aborts = 0;
    QObject::connect(&dialog, &CRawModule::SigAbort, [&] { ++aborts; });

    struct Input {
        const char* name;
        std::function<void(QWidget*)> send;
        QEvent::Type type;
    };
    const QPoint at(20, 12);
    const std::vector<Input> inputs = {
        {"press", [&](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, at); }, QEvent::MouseButtonPress},
        {"release", [&](QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, at); }, QEvent::MouseButtonRelease},
        {"move",
         [&](QWidget* w) {
             QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(w, &move);
         },
         QEvent::MouseMove},
        {"key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, QEvent::KeyPress},
        {"escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, QEvent::KeyPress},
        {"wheel", [](QWidget* w) { SendWheel(w, 120); }, QEvent::Wheel},
    };

    // Without a receiver: no input reaches any widget, and nothing aborts.
    ASSERT_TRUE(dialog.DisableControls(nullptr));
    for (const Input& in : inputs) {
        SCOPED_TRACE(in.name);
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(view)}) {
            EventRecorder seen(w);
            in.send(w);
            EXPECT_FALSE(seen.Saw(in.type));
        }
    }
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(aborts, 0);
    {
        EventRecorder seen(edit);
        QPaintEvent paint(edit->rect());
        QApplication::sendEvent(edit, &paint);
        EXPECT_TRUE(seen.Saw(QEvent::Paint));
    }
    // The close box and Escape change nothing.
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.EnableControls();

    // With the view as receiver: its presses, releases and moves pass; a press elsewhere aborts and
    // is swallowed; keys stay swallowed everywhere.
    ASSERT_TRUE(dialog.DisableControls(view));
    for (const Input& in : inputs) {
        SCOPED_TRACE(in.name);
        EventRecorder seen(view);
        in.send(view);
        const bool mouse = in.type == QEvent::MouseButtonPress || in.type == QEvent::MouseButtonRelease ||
                           in.type == QEvent::MouseMove;
        EXPECT_EQ(seen.Saw(in.type), mouse);
    }
    EXPECT_EQ(aborts, 0);
    {
        EventRecorder seen(edit);
        QTest::mousePress(edit, Qt::LeftButton, {}, at);
        EXPECT_FALSE(seen.Saw(QEvent::MouseButtonPress));
        EXPECT_EQ(aborts, 1);
        // The abort reaches the view, which ends the pipette through the control panel.
        EXPECT_FALSE(dialog.ControlsDisabled());
    }
    dialog.EnableControls();

    // Free again: input reaches the widgets, and the close box closes.
    {
        EventRecorder seen(edit);
        QTest::keyClick(edit, Qt::Key_A);
        EXPECT_TRUE(seen.Saw(QEvent::KeyPress));
    }
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(CRawModule, PreviewAndThumbnailsOfOneRefreshFinishOneAfterAnother)
{
    ScopedSlowKernel kernel;
    Scene scene(3, QSize(64, 48), QSize(320, 240));
    CRawModule& dialog = scene.Dialog();
    Strip strip(dialog, 3);
    dialog.SetExposureStrip(&strip);
    std::vector<QObject*> order;
    for (CRawModuleLabel* l : std::initializer_list<CRawModuleLabel*>{
             dialog.Image(), strip.m_thumbnails[0].get(), strip.m_thumbnails[1].get(), strip.m_thumbnails[2].get()})
        QObject::connect(l, &CRawModuleLabel::SigUpdate, [&order, l](quint32 flags) {
            EXPECT_EQ(flags, 4u);
            order.push_back(l);
        });

    dialog.OnUpdate(3);
    EXPECT_TRUE(dialog.Image()->IsCalculating());
    EXPECT_EQ(overrideShape(), Qt::ForbiddenCursor);
    for (const auto& t : strip.m_thumbnails) {
        EXPECT_TRUE(t->NeedsCalc());
        EXPECT_FALSE(t->IsCalculating());
    }
    ASSERT_TRUE(waitFor([&] { return order.size() == 4 && !dialog.Runner().IsBusy(); }));
    const std::vector<QObject*> expected = {dialog.Image(), strip.m_thumbnails[0].get(), strip.m_thumbnails[1].get(),
                                            strip.m_thumbnails[2].get()};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(dialog.ControlsDisabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(g_iKernelRuns.load(), 8);  // two steps for each of the four pictures
    for (const QObject* o : expected) {
        const auto* l = static_cast<const CRawModuleLabel*>(o);
        EXPECT_FALSE(l->NeedsCalc());
        EXPECT_EQ(l->ShownImage(), CRawModuleLabel::eSHOWN_CALC);
        // The pixmap shows the stand-in's fill, high byte 40000 >> 8 = 156.
        EXPECT_EQ(l->pixmap().toImage().pixel(0, 0), qRgb(156, 156, 156));
    }
    // Thumbnails work in place on a scaled copy of just above 160 x 120.
    EXPECT_EQ(strip.m_thumbnails[2]->CalcParam().m_Size, QSize(160, 120));
    EXPECT_EQ(strip.m_thumbnails[2]->SourceParam().m_pusData, strip.m_thumbnails[2]->CalcParam().m_pusData);
}

TEST(CRawModule, StartWhileBusyLeavesPicturesAndFlags)
{
    ScopedSlowKernel kernel;
    Scene scene(2, QSize(64, 48), QSize(320, 240));
    CRawModule& dialog = scene.Dialog();
    Thumbnail thumbnail(dialog, nullptr);
    dialog.Image()->Update(true, 0, dialog.m_Data);
    ASSERT_TRUE(dialog.Runner().IsBusy());
    thumbnail.StartCalc(1, dialog.m_Data);
    EXPECT_FALSE(thumbnail.NeedsCalc());
    EXPECT_FALSE(thumbnail.IsCalculating());
    EXPECT_FALSE(thumbnail.SourceParam().IsValid());
    EXPECT_FALSE(thumbnail.CalcParam().IsValid());
    EXPECT_EQ(dialog.ThumbnailBuffer().Count(), 0u);
    // ShowCalcImage while pending or calculating changes nothing.
    dialog.Image()->ShowCalcImage();
    EXPECT_EQ(dialog.Image()->ShownImage(), CRawModuleLabel::eSHOWN_NOTHING);
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));
    EXPECT_EQ(dialog.Image()->ShownImage(), CRawModuleLabel::eSHOWN_CALC);
}

TEST(CRawModule, ThumbnailsAreCalculatedInPlaceJustAbove160By120)
{
    ScopedSlowKernel kernel;
    struct Case {
        QSize preview, calculated;
    };
    for (const Case& c : {Case{{4000, 3000}, {160, 120}}, Case{{6000, 4000}, {180, 120}}, Case{{100, 80}, {100, 80}}}) {
        SCOPED_TRACE(c.preview.width());
        Scene scene(1, QSize(16, 12), c.preview);
        Thumbnail thumbnail(scene.Dialog(), nullptr);
        thumbnail.SetNeedsCalc(true);
        thumbnail.StartCalc(0, scene.Dialog().m_Data);
        ASSERT_TRUE(thumbnail.IsCalculating());
        ASSERT_TRUE(waitFor([&] { return !thumbnail.IsCalculating(); }));
        EXPECT_EQ(thumbnail.CalcParam().m_Size, c.calculated);
        EXPECT_EQ(thumbnail.SourceParam().m_pusData, thumbnail.CalcParam().m_pusData);
        EXPECT_EQ(thumbnail.pixmap().size(), c.calculated);
        EXPECT_EQ(scene.Dialog().ThumbnailBuffer().Count(),
                  static_cast<unsigned>(c.calculated.width() * c.calculated.height() * 3));
        // The exposure's own preview picture is never written.
        EXPECT_EQ(scene.Exposure(0).m_pusPreviewBuffer[0], 9000);
    }
}

TEST(CRawModule, PreviewModeChoosesThePictureAndBuffersOnlyGrow)
{
    ScopedSlowKernel kernel;
    Scene scene(1, QSize(400, 300), QSize(200, 150));
    CRawModule& dialog = scene.Dialog();
    dialog.Options()->Init();
    const auto calculate = [&] {
        testing::internal::CaptureStdout();
        dialog.Image()->Update(true, 0, dialog.m_Data);
        const bool done = waitFor([&] { return !dialog.Runner().IsBusy(); });
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(done);
        return out;
    };
    std::string out = calculate();
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> 90000\n"), 1);
    EXPECT_EQ(dialog.Image()->SourceParam().m_pusData, scene.Exposure(0).m_pusPreviewBuffer);

    dialog.Options()->m_bPreviewMode = false;
    out = calculate();
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> 360000\n"), 1);  // 400 x 300 x 3
    EXPECT_EQ(dialog.Image()->SourceParam().m_pusData, scene.Exposure(0).m_pusBuffer);
    EXPECT_EQ(dialog.Image()->pixmap().size(), QSize(400, 300));
    const unsigned short* buffer = dialog.PreviewBuffer().Data();

    dialog.Options()->m_bPreviewMode = true;
    out = calculate();
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> "), 0);
    EXPECT_EQ(dialog.PreviewBuffer().Count(), 360000u);
    dialog.Options()->m_bPreviewMode = false;
    out = calculate();
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> "), 0);
    EXPECT_EQ(dialog.PreviewBuffer().Data(), buffer);
}

TEST(CRawModule, ACalculationThatDidNotRunKeepsThePictureOnDisplay)
{
    ScopedSlowKernel kernel;
    Scene scene(1, QSize(64, 48), QSize(32, 24));
    CRawModule& dialog = scene.Dialog();
    CRawModuleImage* view = dialog.Image();
    view->Update(true, 0, dialog.m_Data);
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));
    const QImage before = view->pixmap().toImage();
    ASSERT_EQ(before.pixel(0, 0), qRgb(156, 156, 156));

    // Sizes that differ: the thread calculates nothing and the target keeps what it held.
    int updates = 0;
    QObject::connect(view, &CRawModuleLabel::SigUpdate, [&](quint32 f) { updates += f == 4 ? 1 : 0; });
    g_usKernelFill = 1000;
    view->SetNeedsCalc(true);
    const SRawModuleImageParam source(scene.Exposure(0).m_pusPreviewBuffer, QSize(32, 24));
    const SRawModuleImageParam target(dialog.PreviewBuffer().Data(), QSize(24, 32));
    std::fill_n(dialog.PreviewBuffer().Data(), 32 * 24 * 3, 0);
    view->StartCalcThread(SRawModuleCalcThreadParam(source, target, dialog.m_Data));
    ASSERT_TRUE(view->IsCalculating());
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));
    g_usKernelFill = 40000;
    EXPECT_EQ(view->pixmap().toImage(), before);  // not the zeros of the untouched target
    EXPECT_FALSE(view->NeedsCalc());
    EXPECT_FALSE(view->IsCalculating());
    EXPECT_FALSE(dialog.ControlsDisabled());
    EXPECT_EQ(updates, 1);
}

TEST(CRawModule, SpinnerAdvancesEvery100msFromTheFirstTick)
{
    Scene scene(1, QSize(64, 48), QSize(32, 24));
    CRawModule& dialog = scene.Dialog();
    Thumbnail thumbnail(dialog, nullptr);
    // The pipette holds the input: the request stays pending and only the spinner turns.
    ASSERT_TRUE(dialog.DisableControls(nullptr));
    QElapsedTimer clock;
    clock.start();
    thumbnail.SetNeedsCalc(true);
    thumbnail.StartCalc(0, dialog.m_Data);
    EXPECT_FALSE(thumbnail.IsCalculating());
    EXPECT_FALSE(thumbnail.ShowsProgress());
    std::vector<std::pair<int, qint64>> steps;
    ASSERT_TRUE(waitFor([&] {
        if (thumbnail.ShowsProgress() && (steps.empty() || steps.back().first != thumbnail.ProgressStep()))
            steps.push_back({thumbnail.ProgressStep(), clock.elapsed()});
        return steps.size() == 4;
    }));
    // 15, 14, 13, 12: the white dot travels clockwise, one dot per tick, the first after 100 ms.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(steps[i].first, 15 - i);
    EXPECT_GE(steps[0].second, 90);
    EXPECT_GE(steps[3].second, 380);
    thumbnail.SetNeedsCalc(false);
    EXPECT_FALSE(thumbnail.ShowsProgress());
    dialog.EnableControls();
}

TEST(CRawModule, SpinnerDrawing)
{
    const QColor background(0x30, 0x30, 0x30);
    struct Case {
        const char* name;
        QSize contents;
        bool thumbnail, ring;
        float progress;
        bool dots;
        // Ring pixels just right of twelve o'clock and at six o'clock: 'w' white, 'k' black, '-' none.
        char top, bottom;
    };
    const Case cases[] = {
        {"large preview of 80 x 80: too small", {80, 80}, false, true, 1.0f, false, '-', '-'},
        {"thumbnail of 160 x 120", {160, 120}, true, false, 0.0f, true, '-', '-'},
        {"thumbnail never has the ring", {160, 120}, true, true, 1.0f, true, '-', '-'},
        {"pending large preview: dots only", {400, 300}, false, false, 1.0f, true, '-', '-'},
        {"calculating, no progress", {400, 300}, false, true, 0.0f, true, 'k', 'k'},
        {"calculating, 1 degree", {400, 300}, false, true, 1.0f / 360.0f, true, 'k', 'k'},
        {"calculating, 2 degrees", {400, 300}, false, true, 2.0f / 360.0f + 1e-4f, true, 'w', 'k'},
        {"calculating, done", {400, 300}, false, true, 1.0f, true, 'w', 'w'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.contents, QImage::Format_RGB32);
        image.fill(background);
        {
            QPainter painter(&image);
            CRawModuleLabel::DrawSpinner(painter, image.rect(), c.thumbnail, 0, c.ring, c.progress);
        }
        const int R = c.thumbnail ? 24 : 40;
        const QPoint centre(c.contents.width() / 2, c.contents.height() / 2);
        // Dot 0 (white at step 0) lies at three o'clock, dot 4 (black) at twelve.
        const QColor dot0 = image.pixelColor(centre + QPoint(R, 0));
        const QColor dot4 = image.pixelColor(centre - QPoint(0, R));
        EXPECT_EQ(dot0 == QColor(Qt::white), c.dots);
        EXPECT_EQ(dot4 == QColor(Qt::black), c.dots);
        if (!c.dots) {
            QImage blank(c.contents, QImage::Format_RGB32);
            blank.fill(background);
            EXPECT_EQ(image, blank);
        }
        const auto ring = [&](QPoint p) {
            const QColor k = image.pixelColor(p);
            return k == QColor(Qt::white) ? 'w' : k == QColor(Qt::black) ? 'k' : '-';
        };
        const int cx = (c.contents.width() - 1) / 2, cy = (c.contents.height() - 1) / 2;
        EXPECT_EQ(ring(QPoint(cx + 1, cy - 27)), c.top);
        EXPECT_EQ(ring(QPoint(cx, cy + 28)), c.bottom);
    }
}

BRELVIO_GUI_TEST_MAIN()
