// The RAW adjust dialog: update flags reaching their panels, the blocking of the program's input
// while a preview is calculated or the pipette is armed, and the preview calculations through the
// dialog's one runner with a slow stand-in for the kernels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <sstream>
#include <string>

#include "CComboBox.h"
#include "COptionsStore.h"
#include "CRawModuleControls.h"
#include "CRawModuleExposureSeries.h"
#include "CRawModuleImage.h"
#include "CRawModuleOptions.h"
#include "CRawModuleProfileControls.h"
#include "HDRCursor.h"
#include "IRawAdjustTarget.h"
#include "RawModuleScene.h"
#include "WidgetEvents.h"

using namespace RawModuleTest;
namespace fs = std::filesystem;

namespace {

// Records the types of the events that reach the object it is installed on.
class EventRecorder : public QObject {
public:
    // Qt asks the filters on the application before those on an object, so a recorder sees only
    // what an application-wide filter let through. Qt drops a destroyed filter by itself, which
    // allows short-lived recorders inside loops.
    explicit EventRecorder(QObject* target) { target->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        types.push_back(event->type());
        // Never consumes the event, so recording does not change what the target does with it.
        return false;
    }
    bool Saw(QEvent::Type t) const { return std::find(types.begin(), types.end(), t) != types.end(); }
    std::vector<QEvent::Type> types;
};

// Without an override cursor Qt returns a null pointer; CustomCursor then stands for "none", a
// shape that no check here expects.
Qt::CursorShape overrideShape()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::CustomCursor;
}

// Counts occurrences of a piece of text, not whole lines. A search text that ends in a newline
// keeps "90000" from matching a longer number, while one without it, such as
// "CGrowingBuffer::Create-> ", counts every line of that kind.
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
    // A strip without thumbnails only records its calls, so the preview is the one calculation
    // that can run here.
    Strip strip(dialog, 0);
    ControlPanel controls;
    dialog.SetExposureStrip(&strip);
    dialog.SetControlPanel(&controls);
    struct Case {
        quint32 flags;
        bool preview, thumbnails, reload;
    };
    // The flags are bits: 1 the preview, 2 the thumbnails, 4 the reload of the control panel. So 5
    // = 1 + 4 leaves the thumbnails alone, and 8 requests none of the three. Strip and panel are
    // still called for 0 and 8, with false.
    const Case cases[] = {{0, false, false, false}, {1, true, false, false},  {2, false, true, false},
                          {4, false, false, true},  {7, true, true, true},    {8, false, false, false},
                          {5, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        strip.m_calls.clear();
        controls.m_calls.clear();
        dialog.OnUpdate(c.flags);
        // Readable right after the call because the slow kernel cannot have finished yet.
        EXPECT_EQ(dialog.Image()->NeedsCalc(), c.preview);
        ASSERT_EQ(strip.m_calls.size(), 1u);
        EXPECT_EQ(strip.m_calls[0], c.thumbnails);
        // Only the first call is checked: unlike the strip, the panel is not required to be called
        // exactly once.
        ASSERT_FALSE(controls.m_calls.empty());
        EXPECT_EQ(controls.m_calls[0], c.reload);
        // The preview of this case must end first, or its pending flag would still be set when the
        // next case is checked.
        ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !dialog.Image()->NeedsCalc(); }));
    }
}

TEST(CRawModule, BlockingKeepsTheFirstReceiverAndShowsTheForbiddenCursor)
{
    Scene scene(1, QSize(64, 48), QSize(32, 24));
    CRawModule& dialog = scene.Dialog();
    CRawModuleImage* view = dialog.Image();
    int aborts = 0;
    // The view answers an abort by emitting SigPipette with false, so counting those signals shows
    // whether SigAbort is still connected to it.
    QObject::connect(view, &CRawModuleImage::SigPipette, [&](bool on) { aborts += on ? 0 : 1; });

    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(dialog.DisableControls(view));
    EXPECT_EQ(overrideShape(), Qt::ForbiddenCursor);
    // A second block is refused and does not replace the receiver. Blocks therefore do not nest,
    // and a caller that got false holds nothing that it could release.
    EXPECT_FALSE(dialog.DisableControls(nullptr));
    EXPECT_TRUE(dialog.ControlsDisabled());
    EXPECT_EQ(dialog.AbortReceiver(), view);
    emit dialog.SigAbort();  // still connected to the first receiver
    EXPECT_EQ(aborts, 1);

    dialog.EnableControls();
    EXPECT_FALSE(dialog.ControlsDisabled());
    // Qt keeps override cursors on a stack. That one EnableControls leaves none behind also shows
    // that the refused call pushed no second cursor.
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
    // The point lies inside the 100 x 24 line edit as well as inside the view, so the same input
    // can go to either.
    const QPoint at(20, 12);
    const std::vector<Input> inputs = {
        {"press", [&](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, at); }, QEvent::MouseButtonPress},
        {"release", [&](QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, at); }, QEvent::MouseButtonRelease},
        {"move",
         [&](QWidget* w) {
             // Sent directly, so it passes the event filters at once and does not depend on where
             // the real pointer is.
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
            // A fresh recorder for each widget and input, so an event seen earlier cannot satisfy
            // or spoil this check.
            EventRecorder seen(w);
            in.send(w);
            EXPECT_FALSE(seen.Saw(in.type));
        }
    }
    // The recorder shows that the key press did not arrive, the empty text that it had no effect
    // by another way either.
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(aborts, 0);
    {
        EventRecorder seen(edit);
        // Painting is not input. If it were swallowed too, the window could not redraw while the
        // controls are blocked.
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
    // The receiver gets presses, releases and moves only. For the wheel and the two keys mouse is
    // false, so the recorder must not have seen them.
    for (const Input& in : inputs) {
        SCOPED_TRACE(in.name);
        EventRecorder seen(view);
        in.send(view);
        const bool mouse = in.type == QEvent::MouseButtonPress || in.type == QEvent::MouseButtonRelease ||
                           in.type == QEvent::MouseMove;
        EXPECT_EQ(seen.Saw(in.type), mouse);
    }
    // Neither a press on the receiver itself nor Escape counts as an abort.
    EXPECT_EQ(aborts, 0);
    {
        EventRecorder seen(edit);
        // The same press that the view receives is swallowed here, and it raises SigAbort exactly
        // once.
        QTest::mousePress(edit, Qt::LeftButton, {}, at);
        EXPECT_FALSE(seen.Saw(QEvent::MouseButtonPress));
        EXPECT_EQ(aborts, 1);
        // The abort reaches the view, which ends the pipette through the control panel.
        EXPECT_FALSE(dialog.ControlsDisabled());
    }
    // The abort has already ended the block. A further call while free must leave the input
    // working, which the key below confirms.
    dialog.EnableControls();

    // Free again: input reaches the widgets, and the close box closes.
    {
        EventRecorder seen(edit);
        QTest::keyClick(edit, Qt::Key_A);
        EXPECT_TRUE(seen.Saw(QEvent::KeyPress));
    }
    // The same call that left the window open during the block closes it now.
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
    // Each label adds itself when it reports its result, so the vector holds the order of
    // completion. The flag 4 of that report requests neither preview nor thumbnails, so a finished
    // picture does not ask for another one.
    std::vector<QObject*> order;
    for (CRawModuleLabel* l : std::initializer_list<CRawModuleLabel*>{
             dialog.Image(), strip.m_thumbnails[0].get(), strip.m_thumbnails[1].get(), strip.m_thumbnails[2].get()})
        QObject::connect(l, &CRawModuleLabel::SigUpdate, [&order, l](quint32 flags) {
            EXPECT_EQ(flags, 4u);
            order.push_back(l);
        });

    // 3 = 1 + 2 requests the preview and all thumbnails in one call. There is one runner, so the
    // preview goes first and the thumbnails wait, marked as pending but not calculating.
    dialog.OnUpdate(3);
    EXPECT_TRUE(dialog.Image()->IsCalculating());
    EXPECT_EQ(overrideShape(), Qt::ForbiddenCursor);
    for (const auto& t : strip.m_thumbnails) {
        EXPECT_TRUE(t->NeedsCalc());
        EXPECT_FALSE(t->IsCalculating());
    }
    // Waits for the fourth report and for an idle runner, because the checks below look at the
    // released controls as well as at the pictures.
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
    // Occupies the one runner, so that the thumbnail's start below meets a busy dialog.
    dialog.Image()->Update(true, 0, dialog.m_Data);
    ASSERT_TRUE(dialog.Runner().IsBusy());
    // A refused start must return before it touches anything: no pending flag is set, no source or
    // target is prepared and the thumbnail buffer is not allocated. Overwriting a buffer here
    // could disturb a calculation that is still using it.
    thumbnail.StartCalc(1, dialog.m_Data);
    EXPECT_FALSE(thumbnail.NeedsCalc());
    EXPECT_FALSE(thumbnail.IsCalculating());
    EXPECT_FALSE(thumbnail.SourceParam().IsValid());
    EXPECT_FALSE(thumbnail.CalcParam().IsValid());
    EXPECT_EQ(dialog.ThumbnailBuffer().Count(), 0u);
    // ShowCalcImage while pending or calculating changes nothing.
    dialog.Image()->ShowCalcImage();
    // This is the first calculation, so there is no earlier picture to fall back on and the view
    // shows nothing until the result is in.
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
    // The larger of the two scale factors wins, so both sides reach at least 160 x 120. For 6000 x
    // 4000 they are 160 / 6000 = 0.027 and 120 / 4000 = 0.03, and 0.03 gives 180 x 120. A picture
    // of 100 x 80 would have to be enlarged and keeps its size.
    for (const Case& c : {Case{{4000, 3000}, {160, 120}}, Case{{6000, 4000}, {180, 120}}, Case{{100, 80}, {100, 80}}}) {
        SCOPED_TRACE(c.preview.width());
        Scene scene(1, QSize(16, 12), c.preview);
        Thumbnail thumbnail(scene.Dialog(), nullptr);
        // StartCalc does not set the pending flag itself, so it is set here as a refresh would do.
        thumbnail.SetNeedsCalc(true);
        thumbnail.StartCalc(0, scene.Dialog().m_Data);
        ASSERT_TRUE(thumbnail.IsCalculating());
        ASSERT_TRUE(waitFor([&] { return !thumbnail.IsCalculating(); }));
        EXPECT_EQ(thumbnail.CalcParam().m_Size, c.calculated);
        EXPECT_EQ(thumbnail.SourceParam().m_pusData, thumbnail.CalcParam().m_pusData);
        EXPECT_EQ(thumbnail.pixmap().size(), c.calculated);
        // Three values for each pixel, for example 180 x 120 x 3 = 64800.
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
    // Runs one preview calculation and returns what it printed. The result of the wait is kept and
    // checked only after the capture has ended: a failed wait then leaves no capture open, and
    // ASSERT could not be used in a lambda that returns a value.
    const auto calculate = [&] {
        testing::internal::CaptureStdout();
        dialog.Image()->Update(true, 0, dialog.m_Data);
        const bool done = waitFor([&] { return !dialog.Runner().IsBusy(); });
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(done);
        return out;
    };
    std::string out = calculate();
    // 200 x 150 x 3 = 90000 values for the small preview picture, which is also the source of the
    // calculation.
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> 90000\n"), 1);
    EXPECT_EQ(dialog.Image()->SourceParam().m_pusData, scene.Exposure(0).m_pusPreviewBuffer);

    dialog.Options()->m_bPreviewMode = false;
    out = calculate();
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> 360000\n"), 1);  // 400 x 300 x 3
    EXPECT_EQ(dialog.Image()->SourceParam().m_pusData, scene.Exposure(0).m_pusBuffer);
    EXPECT_EQ(dialog.Image()->pixmap().size(), QSize(400, 300));
    // Kept to show at the end that the buffer has not moved.
    const unsigned short* buffer = dialog.PreviewBuffer().Data();

    dialog.Options()->m_bPreviewMode = true;
    out = calculate();
    // The small picture needs 90000 of the 360000 values that are there, so nothing is allocated
    // and the count stays at the larger size. Switching between the two modes therefore costs
    // memory work only once.
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> "), 0);
    EXPECT_EQ(dialog.PreviewBuffer().Count(), 360000u);
    dialog.Options()->m_bPreviewMode = false;
    out = calculate();
    EXPECT_EQ(countLines(out, "CGrowingBuffer::Create-> "), 0);
    // The same address as before: the full picture fits into the buffer it had already made.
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
    // Counts only the finishing report, flag 4, and ignores other updates of the view.
    QObject::connect(view, &CRawModuleLabel::SigUpdate, [&](quint32 f) { updates += f == 4 ? 1 : 0; });
    // A kernel that ran after all would now leave grey 1000 >> 8 = 3 instead of 156, so the
    // comparison of the pictures would notice it.
    g_usKernelFill = 1000;
    view->SetNeedsCalc(true);
    // 32 x 24 and 24 x 32 hold the same 2304 values. Only the shape differs, and the target stays
    // within the preview buffer.
    const SRawModuleImageParam source(scene.Exposure(0).m_pusPreviewBuffer, QSize(32, 24));
    const SRawModuleImageParam target(dialog.PreviewBuffer().Data(), QSize(24, 32));
    // Filled with zeros so that showing the target by mistake would turn the view black.
    std::fill_n(dialog.PreviewBuffer().Data(), 32 * 24 * 3, 0);
    view->StartCalcThread(SRawModuleCalcThreadParam(source, target, dialog.m_Data));
    ASSERT_TRUE(view->IsCalculating());
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));
    // The fill value is global and must be back at 40000 before other tests compare with 156.
    g_usKernelFill = 40000;
    EXPECT_EQ(view->pixmap().toImage(), before);  // not the zeros of the untouched target
    EXPECT_FALSE(view->NeedsCalc());
    EXPECT_FALSE(view->IsCalculating());
    EXPECT_FALSE(dialog.ControlsDisabled());
    // The end is reported once even though nothing was calculated; the pending state and the block
    // on the input are released as after a normal run.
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
    // Before the first tick there is no spinner, so a picture that is ready within 100 ms never
    // shows one.
    EXPECT_FALSE(thumbnail.ShowsProgress());
    std::vector<std::pair<int, qint64>> steps;
    // Polls the label and notes each step once, with the time at which it was first seen. Equal
    // steps in a row are skipped, so the polling rate does not change the list.
    ASSERT_TRUE(waitFor([&] {
        if (thumbnail.ShowsProgress() && (steps.empty() || steps.back().first != thumbnail.ProgressStep()))
            steps.push_back({thumbnail.ProgressStep(), clock.elapsed()});
        return steps.size() == 4;
    }));
    // 15, 14, 13, 12: the white dot travels clockwise, one dot per tick, the first after 100 ms.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(steps[i].first, 15 - i);
    // Four ticks take about 400 ms. The limits lie a little below 100 and 400 because a timer may
    // fire slightly early, and there is no upper limit, so a slow machine does not fail the test.
    EXPECT_GE(steps[0].second, 90);
    EXPECT_GE(steps[3].second, 380);
    // Withdrawing the request has to remove the spinner at once, without waiting for another tick.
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
    // The ring fills with white from twelve o'clock over black. At 1 degree the pixel just right
    // of the top is still black, at 2 degrees it is white, and the bottom turns white only when
    // the ring is complete. The added 1e-4 keeps rounding from dropping the value below 2 degrees.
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
        // The distance of the dots from the centre, smaller for thumbnails. At step 0 one probe on
        // that circle must be white and the one a quarter turn away black.
        const int R = c.thumbnail ? 24 : 40;
        const QPoint centre(c.contents.width() / 2, c.contents.height() / 2);
        // Dot 0 (white at step 0) lies at three o'clock, dot 4 (black) at twelve.
        const QColor dot0 = image.pixelColor(centre + QPoint(R, 0));
        const QColor dot4 = image.pixelColor(centre - QPoint(0, R));
        EXPECT_EQ(dot0 == QColor(Qt::white), c.dots);
        EXPECT_EQ(dot4 == QColor(Qt::black), c.dots);
        if (!c.dots) {
            // Too little room means that not a single pixel is touched, which only a comparison of
            // the whole picture can show.
            QImage blank(c.contents, QImage::Format_RGB32);
            blank.fill(background);
            EXPECT_EQ(image, blank);
        }
        // Reduces a pixel to the letters of the table. A colour that is neither pure white nor
        // pure black, such as the background, becomes '-'.
        const auto ring = [&](QPoint p) {
            const QColor k = image.pixelColor(p);
            return k == QColor(Qt::white) ? 'w' : k == QColor(Qt::black) ? 'k' : '-';
        };
        // For 400 x 300 the ring is measured from (199, 149): the upper probe is (200, 122), the
        // lower one (199, 177). This centre is one pixel less than the one used for the dots when
        // a side is even.
        const int cx = (c.contents.width() - 1) / 2, cy = (c.contents.height() - 1) / 2;
        EXPECT_EQ(ring(QPoint(cx + 1, cy - 27)), c.top);
        EXPECT_EQ(ring(QPoint(cx, cy + 28)), c.bottom);
    }
}

// ----- The assembled dialog: opening, closing, the hand-over, profiles and defaults -------------

namespace {

// Records every hand-over with what the dialog still showed at that moment.
class RecordingTarget : public IRawAdjustTarget {
public:
    // Registers itself with the dialog and signs off in the destructor, so a target must be
    // destroyed before its dialog. The tests declare it after the dialog for that reason.
    explicit RecordingTarget(CRawModule& dialog) : m_dialog(dialog) { dialog.SetTarget(this); }
    ~RecordingTarget() override { m_dialog.SetTarget(nullptr); }
    // Looks at the dialog during the call itself, because preview and strip are cleared once the
    // showing is over and could not be checked afterwards.
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data) override
    {
        values.push_back(data);
        previewShown.push_back(!m_dialog.Image()->pixmap().isNull());
        stripBoxes.push_back(m_dialog.ExposureStrip()->GetNumExposures());
    }
    std::vector<MP_RAWADJUST_DATA> values;
    std::vector<bool> previewShown;
    std::vector<int> stripBoxes;

private:
    CRawModule& m_dialog;
};

// Profiles go to a temporary home folder.
class RawModuleShow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { HDRCursor::Init(); }
    // The old HOME is read in the initializer list, before the body replaces it. The temporary
    // folder is the first member and therefore exists by then.
    RawModuleShow() : m_oldHome(qgetenv("HOME")) { qputenv("HOME", QByteArray::fromStdString(m_home.path().string())); }
    ~RawModuleShow() override
    {
        if (m_scene) m_scene->Dialog().Session().Options().m_bAutoSafeBox = true;
        // The scene goes before HOME is put back, so whatever the dialog still does while it is
        // destroyed sees the temporary folder and not the user's own.
        m_scene.reset();
        qputenv("HOME", m_oldHome);
    }
    // A second call replaces the scene of the first: references to the earlier dialog, its session
    // or its prompt are invalid afterwards.
    CRawModule& Make(int exposures, QSize full = QSize(64, 48), QSize preview = QSize(32, 24))
    {
        m_scene = std::make_unique<Scene>(exposures, full, preview);
        return m_scene->Dialog();
    }
    // The cast is unchecked and relies on the scene giving its dialog a ScriptedPrompt.
    ScriptedPrompt& Prompt() { return static_cast<ScriptedPrompt&>(m_scene->Dialog().Prompt()); }
    // Runs Show; once the opening's previews are done, during() closes the dialog. The output of the
    // whole run is returned.
    std::string RunShow(const std::function<void(CRawModule&)>& during)
    {
        CRawModule& dialog = m_scene->Dialog();
        // Show blocks in an event loop of its own, so the work inside it is queued first and runs
        // once that loop turns. The callback has to close the dialog, or Show does not return.
        // Capturing by reference holds because this function stays on the stack until then.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !dialog.Image()->NeedsCalc(); }));
            during(dialog);
        });
        // The timer has only been queued so far, so everything the opening prints falls into the
        // capture.
        testing::internal::CaptureStdout();
        dialog.Show();
        return testing::internal::GetCapturedStdout();
    }

    TestSupport::TempDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<Scene> m_scene;
};

// The lines of out that begin with prefix.
std::vector<std::string> linesWith(const std::string& out, const std::string& prefix)
{
    std::vector<std::string> lines;
    // getline drops the line end, so the results compare directly with plain strings, and a last
    // line without a line end is kept too.
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(CRawModuleAssembly, WindowSizeIsNineTenthsOfTheScreenAndFixed)
{
    struct Case {
        QSize screen, dialog;
    };
    for (const Case& c : {Case{{1920, 1080}, {1728, 972}}, Case{{2560, 1440}, {2304, 1296}},
                          Case{{1366, 768}, {1229, 691}}}) {
        SCOPED_TRACE(c.screen.width());
        // The screen size is passed in, so the result does not depend on the machine. For 1366 x
        // 768 nine tenths are 1229.4 x 691.2, which becomes 1229 x 691. Equal minimum and maximum
        // sizes make the window fixed.
        Scene scene(1, QSize(16, 12), QSize(8, 6), c.screen);
        const CRawModule& dialog = scene.Dialog();
        EXPECT_EQ(dialog.size(), c.dialog);
        EXPECT_EQ(dialog.minimumSize(), c.dialog);
        EXPECT_EQ(dialog.maximumSize(), c.dialog);
    }
}

TEST_F(RawModuleShow, WithoutASeriesOrWithoutExposuresShowReturnsAtOnceAndPrintsNothing)
{
    {
        TestSupport::TempDir settings;
        CDocumentSession session(QString::fromStdString(settings.path().string()) + "/");
        ScriptedPrompt prompt;
        CRawModule dialog(session, prompt, nullptr, QSize(1600, 1000));
        RecordingTarget target(dialog);
        testing::internal::CaptureStdout();
        // No timer closes the dialog here, so the test only gets past this line if Show returns by
        // itself. This session has no series at all; the one below has a series with no exposures.
        dialog.Show();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_TRUE(target.values.empty());
    }
    CRawModule& dialog = Make(0);
    testing::internal::CaptureStdout();
    dialog.Show();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(fs::exists(m_home.path() / "Quillon Series"));  // the profile row was not scanned
}

TEST_F(RawModuleShow, OpeningPrintsTheActivityAndAppliesTheAutomaticProfile)
{
    struct Case {
        const char* name;
        QSize seriesSize;
        std::vector<std::string> counts;
    };
    // The first three counts are what is available, the last three what is active for this picture
    // size. The 40 x 40 series leaves 63 of 75 float values and 9 of 10 groups active, while both
    // bool values stay active.
    const Case cases[] = {
        {"6000 x 4000", {6000, 4000}, {"75/75", "2/2", "10/10", "75/75", "2/2", "10/10"}},
        {"40 x 40", {40, 40}, {"75/75", "2/2", "10/10", "63/75", "2/2", "9/10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRawModule& dialog = Make(1);
        // Only the activity reads the series' size; the pictures stay small.
        dialog.Session().Series()->m_uiWidth = static_cast<unsigned>(c.seriesSize.width());
        dialog.Session().Series()->m_uiHeight = static_cast<unsigned>(c.seriesSize.height());
        // Starts as true so that the check below fails if the callback has not run.
        bool stripShown = true;
        const std::string out = RunShow([&](CRawModule& d) {
            stripShown = d.ExposureStrip()->isVisible();
            d.CloseButton()->click();
        });
        const std::vector<std::string> lines = linesWith(out, "CRawModule::Show() -> ");
        ASSERT_EQ(lines.size(), 6u) << out;
        const char* heads[] = {"Available float-values: ", "Available bool-values: ", "Available groups: ",
                               "Active float-values: ",    "Active bool-values: ",    "Active groups: "};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lines[i], std::string("CRawModule::Show() -> ") + heads[i] + c.counts[i]);
        EXPECT_EQ(linesWith(out, "GUI::CDialog::Show() -> "),
                  std::vector<std::string>{"GUI::CDialog::Show() -> Return value: eREJECTED"});
        // No camera data: the automatic profile "Unknown", written, selected and applied.
        EXPECT_TRUE(fs::is_regular_file(m_home.path() / "Quillon Series" / "Camera Profiles" / "Unknown.prf"));
        EXPECT_EQ(dialog.m_Data.m_strName, "Unknown");
        EXPECT_EQ(dialog.ProfileControls()->ProfileComboBox()->currentText(), "Unknown");
        EXPECT_FALSE(stripShown);  // one exposure: the strip stays hidden
        // Without the folder the next case has to create the automatic profile again instead of
        // finding this one.
        fs::remove_all(m_home.path() / "Quillon Series");
    }
}

TEST_F(RawModuleShow, OnlyApplyHandsTheValuesOverAndBeforeThePreviewIsCleared)
{
    struct Case {
        const char* name;
        std::function<void(CRawModule&)> close;
        const char* result;
        bool handedOver;
    };
    const Case cases[] = {
        {"Anwenden", [](CRawModule& d) { d.ApplyButton()->click(); }, "eACCEPTED", true},
        {"Schließen", [](CRawModule& d) { d.CloseButton()->click(); }, "eREJECTED", false},
        {"Escape", [](CRawModule& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "eREJECTED", false},
        {"CloseControlled", [](CRawModule& d) { d.CloseControlled(); }, "eCONTROLLED_CLOSED", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_home.path() / "Quillon Series");  // the profile a case before saved
        CRawModule& dialog = Make(3);
        // With the questions off, closing prints a line instead of asking, so no scripted answers
        // are needed.
        dialog.Session().Options().m_bAutoSafeBox = false;
        RecordingTarget target(dialog);
        int boxes = 0;
        const std::string out = RunShow([&](CRawModule& d) {
            // Counted while the dialog is open, because the boxes are gone after Show.
            boxes = d.ExposureStrip()->GetNumExposures();
            d.Controls()->SetValue(SRawModuleData::eCOLORBALANCE_CR, 0.75f);  // enables "Anwenden"
            // Refreshes the buttons without requesting a picture. It has to come before the close:
            // click() does nothing on a disabled button, and the dialog would stay open.
            d.Update(0);
            c.close(d);
        });
        EXPECT_EQ(boxes, 3);
        EXPECT_EQ(linesWith(out, "GUI::CDialog::Show() -> "),
                  std::vector<std::string>{std::string("GUI::CDialog::Show() -> Return value: ") + c.result});
        // Only "Anwenden" hands the record over, and exactly once; the other three ways out must
        // leave the target untouched.
        ASSERT_EQ(target.values.size(), c.handedOver ? 1u : 0u);
        if (c.handedOver) {
            EXPECT_FLOAT_EQ(SRawModuleData::Get(target.values[0], SRawModuleData::eCOLORBALANCE_CR), 0.75f);
            EXPECT_TRUE(target.previewShown[0]);
            EXPECT_EQ(target.stripBoxes[0], 3);
        }
        // Cleared after every showing.
        EXPECT_TRUE(dialog.Image()->pixmap().isNull());
        EXPECT_EQ(dialog.ExposureStrip()->GetNumExposures(), 0);
        // The changed value was offered for the profile on closing (questions off: the line).
        EXPECT_EQ(linesWith(out, "CRawModuleProfileControls::SaveProfileQuestion() -> ").size(), 1u);
    }
}

TEST_F(RawModuleShow, ClosingAsksToSaveChangedValuesIntoTheProfileOnly)
{
    CRawModule& dialog = Make(1);
    // One answer for two showings. The first asks nothing and must leave the answer for the
    // second.
    Prompt().Script({1});
    RunShow([](CRawModule& d) { d.CloseButton()->click(); });
    EXPECT_TRUE(Prompt().asked.empty());  // unchanged: nothing asked
    // The same dialog is shown again, this time with a changed value, so exactly one question is
    // expected in total.
    RunShow([](CRawModule& d) {
        d.Controls()->SetValue(SRawModuleData::eCOLORBALANCE_CR, 0.75f);
        d.CloseButton()->click();
    });
    ASSERT_EQ(Prompt().asked.size(), 1u);
    EXPECT_EQ(Prompt().asked[0].title, "Profil speichern");
    EXPECT_EQ(Prompt().asked[0].text, "Soll das Profil gespeichert werden?");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(RawModuleShow, ResetAndApplyAreEnabledExactlyWhileAValueDiffersFromItsDefault)
{
    CRawModule& dialog = Make(1);
    RunShow([](CRawModule& d) {
        EXPECT_FALSE(d.ResetButton()->isEnabled());
        EXPECT_FALSE(d.ApplyButton()->isEnabled());
        // Read from the dialog instead of written as a number, so that setting it back gives
        // exactly the same float.
        const float neutral = d.m_Data.GetValue(SRawModuleData::eCOLORBALANCE_CR);
        d.Controls()->SetValue(SRawModuleData::eCOLORBALANCE_CR, 0.75f);
        d.Update(0);
        EXPECT_TRUE(d.ResetButton()->isEnabled());
        EXPECT_TRUE(d.ApplyButton()->isEnabled());
        // The buttons follow the comparison with the defaults, not the fact that something was
        // edited: a value moved away and back counts as unchanged.
        d.Controls()->SetValue(SRawModuleData::eCOLORBALANCE_CR, neutral);
        d.Update(0);
        EXPECT_FALSE(d.ResetButton()->isEnabled());
        EXPECT_FALSE(d.ApplyButton()->isEnabled());
        d.CloseButton()->click();
    });
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(RawModuleShow, ResetToDefaultsAsksAndKeepsTheProfileHeader)
{
    CRawModule& dialog = Make(1);
    ControlPanel controls;
    dialog.SetControlPanel(&controls);
    dialog.m_Data = dialog.DefaultData();
    // Name and hash form the header of the profile. They differ from the defaults here so that a
    // reset that overwrites the whole record would be noticed.
    dialog.m_Data.m_strName = "Studio";
    dialog.m_Data.m_strHash = "0123";
    dialog.m_Data.SetValue(SRawModuleData::eCOLORBALANCE_CR, 0.75f);

    // The answers are used in this order: 1 is "Nein" and must change nothing, 0 is "Ja".
    Prompt().Script({1, 0});
    dialog.OnResetToDefaults();  // "Nein"
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(SRawModuleData::eCOLORBALANCE_CR), 0.75f);
    EXPECT_EQ(controls.m_iResetValues, 0);
    dialog.OnResetToDefaults();  // "Ja"
    ASSERT_EQ(Prompt().asked.size(), 2u);
    EXPECT_EQ(Prompt().asked[0].title, "Einstellungen zurücksetzen");
    EXPECT_EQ(Prompt().asked[0].text, "Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?");
    // The preselected button is "Nein", so confirming without reading keeps the settings.
    EXPECT_EQ(Prompt().asked[0].defaultButton, 1);
    EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(dialog.DefaultData()));
    EXPECT_EQ(controls.m_iResetValues, 1);
    EXPECT_EQ(controls.m_openModified, std::vector<bool>{true});
    EXPECT_TRUE(controls.m_calls.back());  // refresh 7 reloads the panel

    dialog.Session().Options().m_bAutoSafeBox = false;
    dialog.m_Data.SetValue(SRawModuleData::eCOLORBALANCE_CR, 0.25f);
    testing::internal::CaptureStdout();
    dialog.OnResetToDefaults();
    EXPECT_EQ(linesWith(testing::internal::GetCapturedStdout(), "CRawModule::"),
              std::vector<std::string>{"CRawModule::OnResetToDefaults() -> Security query suppressed."});
    // Still the two questions from before: with the questions off the reset happens without
    // asking.
    EXPECT_EQ(Prompt().asked.size(), 2u);
    EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(dialog.DefaultData()));
    EXPECT_EQ(dialog.m_Data.m_strName, "Studio");
    EXPECT_EQ(dialog.m_Data.m_strHash, "0123");
    // The resets have started calculations; let them end before the local panel goes out of scope.
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy(); }));
}

TEST_F(RawModuleShow, AProfileAppliedWithoutImagesReloadsThePanelOnly)
{
    ScopedSlowKernel kernel;
    CRawModule& dialog = Make(2);
    ControlPanel controls;
    Strip strip(dialog, 2);
    dialog.SetControlPanel(&controls);
    dialog.SetExposureStrip(&strip);
    dialog.ProfileControls()->Init();
    // Counts as the first of two profile applications; the reset counter of the panel reaches 2
    // with the one below.
    dialog.ProfileControls()->OnProfileSelected(0);  // applies with images: refresh 7
    EXPECT_TRUE(dialog.Image()->NeedsCalc());
    EXPECT_EQ(strip.m_calls, std::vector<bool>{true});
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !dialog.Image()->NeedsCalc(); }));
    // The thumbnails follow the preview one by one, so the wait goes on until the second one is
    // done. Only then is the kernel counter a stable base for the comparison at the end.
    ASSERT_TRUE(waitFor([&] { return !strip.m_thumbnails[1]->NeedsCalc() && !dialog.Runner().IsBusy(); }));
    const int runs = g_iKernelRuns.load();

    controls.m_calls.clear();
    strip.m_calls.clear();
    // Moves the record away from the profile, so that the last comparison can only hold if the
    // profile's values are really put back.
    dialog.m_Data.SetValue(SRawModuleData::eDENOISE_NOISE, 0.5f);
    // Emitted directly to stand for a profile applied without images: the panel is told to reload,
    // while preview and strip get no new request.
    emit dialog.ProfileControls()->SigProfileDataSet(false, false);
    EXPECT_EQ(controls.m_calls, std::vector<bool>{true});
    EXPECT_EQ(strip.m_calls, std::vector<bool>{false});
    EXPECT_FALSE(dialog.Image()->NeedsCalc());
    EXPECT_FALSE(dialog.Runner().IsBusy());
    EXPECT_EQ(controls.m_openModified.back(), false);
    EXPECT_EQ(controls.m_iResetValues, 2);
    // The record is the profile's again.
    EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(dialog.ProfileControls()->GetCurrentProfileData()));
    // Lets queued events run, so that a calculation started late would still show up in the
    // counter.
    QCoreApplication::processEvents();
    EXPECT_EQ(g_iKernelRuns.load(), runs);
}

TEST_F(RawModuleShow, AControlledCloseWaitsForTheRunningCalculation)
{
    ScopedSlowKernel kernel;
    // 300 ms for each kernel step, so the calculation is certainly still running when the closes
    // below are tried.
    g_iKernelMs = 300;
    CRawModule& dialog = Make(2);
    dialog.ExposureStrip()->Init();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.m_Data = activeRecord();
    // Requests the preview and the thumbnails of both exposures. The preview occupies the runner
    // and the thumbnails are left waiting, which gives the close something to hold back.
    dialog.Update(3);
    ASSERT_TRUE(dialog.Runner().IsBusy());
    ASSERT_TRUE(dialog.ControlsDisabled());
    dialog.reject();  // the user's close is refused while it calculates
    EXPECT_TRUE(dialog.isVisible());

    // Unlike reject, this close is not refused. It returns only after the running thread has
    // ended, and it must not let the waiting thumbnails start.
    dialog.CloseControlled();
    // At once, without events: the thread has ended and nothing new was started, so the series
    // may go now.
    EXPECT_FALSE(dialog.Runner().IsBusy());
    EXPECT_FALSE(dialog.ControlsDisabled());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_iKernelRuns.load(), 2);  // the preview's two steps, no thumbnail after them
    dialog.Session().Close();
    // Delivers events still queued from the calculation. They arrive after the series has been
    // closed and must not start anything that would read it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.Runner().IsBusy());
    // The step time is global, so it goes back to 20 ms for other tests.
    g_iKernelMs = 20;
}
