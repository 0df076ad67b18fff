// The sequence player offscreen over a generated bracket, with its clock driven by the test: the
// window's size, the play passes at the series' default speed, how often the image and the marker
// are redrawn, scrubbing on the film strip, the display switches, the default button, what
// survives a reopening and a new document, the hovered file name, and the series it cannot play.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CSequenceImageLabel.h"
#include "CSequencePlayer.h"
#include "CSequenceTimelineLabel.h"
#include "CSequenceViewLink.h"
#include "HDRSlider.h"
#include "LoadedSession.h"
#include "ScriptedPrompt.h"

namespace {

// Passed to the window in place of the real screen size, so the expected sizes hold on any
// machine: four fifths of it is 1536 x 864.
const QSize kScreen(1920, 1080);

// A player over a session, shown (not modally) with its clock in the test's hands; the real timer
// is stopped so that only Tick moves time.
struct Player {
    Player(CDocumentSession& session, QSize screen = kScreen) : window(session, prompt, nullptr, screen)
    {
        // The clock is set before Open, so showing the window already reads the test's time. The
        // lambda keeps this pointer, so a Player must stay where it was built.
        window.SetClock([this] { return now; });
        Open();
    }
    // Also called on a window that was closed, to reopen it. The timer has to be stopped again
    // after each show, or real time would add ticks of its own.
    void Open()
    {
        window.show();
        window.Timer()->stop();
    }
    // Time advances before OnTimer runs, so the handler sees the new time. Tick(10, 30) is thirty
    // handler calls over 300 ms, while Tick(300) would be a single call with one large step.
    void Tick(double ms, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            now += ms;
            window.OnTimer();
        }
    }
    float Pos() const { return window.PlayParam().fPosRel; }

    // Milliseconds. The three members are built in this order, so the time and the prompt exist
    // before the window that uses them, and they outlive it on destruction.
    double now = 1000.0;
    ScriptedPrompt prompt;
    CSequencePlayer window;
};

// Sends the event synchronously, so its effect can be checked on the next line. The left button is
// the one that caused the event; held is the state after it, hence NoButton for a release.
void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The position that gives exposures i, i + 1 with blend steps / 256 in a series of n.
float positionOf(int n, int i, int steps) { return (255.0f * i + steps + 0.5f) / (255.0f * n - 254.0f); }

}  // namespace

TEST(CSequencePlayer, WindowSizeTextsAndFirstOpening)
{
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    Player p(s.Session());
    EXPECT_EQ(p.window.size(), QSize(1536, 864));
    EXPECT_EQ(p.window.TimelineLabel()->height(), 54);
    EXPECT_TRUE(p.window.PlayButton()->toolTip().startsWith("<H4><p>"));
    EXPECT_TRUE(p.window.PlayButton()->toolTip().endsWith("</p></H4><p></p>"));
    EXPECT_FALSE(p.window.IsPlaying());
    EXPECT_FLOAT_EQ(p.window.PlayParam().fSpeed, 2.0f);
    EXPECT_TRUE(p.window.ModeButton(0)->isChecked());
    EXPECT_TRUE(p.window.ImageBlendButton()->isChecked());
    EXPECT_FALSE(p.window.DefaultButton()->isEnabled());
    // The slider works in percent, so the speed of 2 is converted by the parameter's own function
    // before the two are compared.
    EXPECT_NEAR(p.window.SpeedSlider()->GetCenterValueFloat(), p.window.PlayParam().SpeedToPercent(2.0f), 0.01f);
    // Laid out and rendered: the picture keeps the series' aspect inside the view.
    p.Tick(10);
    ASSERT_FALSE(p.window.ImageLabel()->Picture().isNull());
    const QRectF r = p.window.ImageLabel()->DrawRect();
    // The generated pictures are 96 x 64, so the drawn rectangle must keep a ratio of 1.5.
    EXPECT_NEAR(r.width() / r.height(), 96.0 / 64.0, 0.01);
    EXPECT_FALSE(p.window.TimelineLabel()->Picture().isNull());
}

TEST(CSequencePlayer, PassesTakeTheirTimeAndTurnAtTheEnds)
{
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    // The button number is the mode: 0 ping-pong, 1 forward, 2 backward. atEnd and direction are
    // the values expected right after the tick that ends the pass: forward jumps to 0, backward
    // jumps to 1, ping-pong stays at 1 and reverses.
    struct Case { const char* name; int button; float atEnd; float direction; };
    const Case cases[] = {{"forward", 1, 0.0f, 1.0f}, {"backward", 2, 1.0f, -1.0f}, {"ping-pong", 0, 1.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p(s.Session());
        p.window.OnModeChanged(c.button);
        // A backward pass has to start at the far end to last its full length.
        if (c.button == 2) p.window.OnSequencePosRel(1.0f);
        p.window.OnPlay();
        ASSERT_TRUE(p.window.IsPlaying());
        // Speed 2 with 5 exposures: 2.5 s a pass, 250 ticks of 10 ms (one more for rounding).
        int ticks = 0;
        float last = p.Pos();
        // A tick moves the position by 10 / 2500 = 0.004. The limit of 300 stops the loop if the
        // pass never ends; ticks + 1 is then 301 and fails the upper bound below.
        for (; ticks < 300; ++ticks) {
            p.Tick(10);
            const bool turned = p.window.PlayParam().fDirection != (c.button == 2 ? -1.0f : 1.0f);
            // A wrap shows as a jump against the direction of play: a smaller position when
            // playing forward, a larger one when playing backward. Ping-pong has no jump, so its
            // change of direction is used instead.
            const bool wrapped = c.button == 1 ? p.Pos() < last : c.button == 2 ? p.Pos() > last : turned;
            last = p.Pos();
            if (wrapped) break;
        }
        // The break skips the loop's increment, so a pass that ends on the 250th tick leaves ticks
        // at 249.
        EXPECT_GE(ticks + 1, 250);
        EXPECT_LE(ticks + 1, 251);
        EXPECT_FLOAT_EQ(p.Pos(), c.atEnd);
        EXPECT_FLOAT_EQ(p.window.PlayParam().fDirection, c.direction);
        if (c.button == 0) {  // back the other way
            p.Tick(10);
            EXPECT_LT(p.Pos(), 1.0f);
        }
        p.window.OnPlay();  // pause: time passes, the position stays
        const float paused = p.Pos();
        // One step of 500 ms would move a running player by 0.2, far more than the float
        // comparison tolerates.
        p.Tick(500);
        EXPECT_FLOAT_EQ(p.Pos(), paused);
    }
}

TEST(CSequencePlayer, ImageEveryFiftyMillisecondsMarkerEveryTick)
{
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    Player p(s.Session());
    p.window.OnPlay();
    // This tick takes the first rendering out of the way before the counters are read.
    p.Tick(10);
    const int imagesBefore = p.window.ImageLabel()->Renders();
    const int stripsBefore = p.window.TimelineLabel()->Renders();
    float marker = p.window.TimelineLabel()->GetTimelinePos();
    int moves = 0;
    // 100 ticks make one second, or 0.4 of a pass. The marker therefore cannot reach the end and
    // jump back, which would spoil the count of forward moves.
    for (int i = 0; i < 100; ++i) {
        p.Tick(10);
        const float x = p.window.TimelineLabel()->GetTimelinePos();
        moves += x > marker ? 1 : 0;
        marker = x;
    }
    const int images = p.window.ImageLabel()->Renders() - imagesBefore;
    // 1000 ms at one image per 50 ms gives 20; one fewer is allowed because the interval need not
    // line up with the start of the count.
    EXPECT_GE(images, 19);
    EXPECT_LE(images, 20);
    EXPECT_GE(moves, 95);  // 0.004 of 1530 pixels a tick: the marker moves every tick
    EXPECT_EQ(p.window.TimelineLabel()->Renders(), stripsBefore);  // the strip itself is not rendered again
}

TEST(CSequencePlayer, DraggingTheStripHoldsThePosition)
{
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    Player p(s.Session());
    p.Tick(10);
    CSequenceTimelineLabel* strip = p.window.TimelineLabel();
    const QRectF r = strip->StripRect();
    ASSERT_FALSE(r.isEmpty());
    p.window.OnPlay();

    // On the border: no drag, no move.
    mouse(strip, QEvent::MouseButtonPress, QPoint(1, strip->height() / 2), Qt::LeftButton);
    EXPECT_FALSE(strip->IsDragging());
    // No tick has run since OnPlay, so the position is still 0 unless the press itself moved it.
    EXPECT_FLOAT_EQ(p.Pos(), 0.0f);
    mouse(strip, QEvent::MouseButtonRelease, QPoint(1, strip->height() / 2), Qt::NoButton);

    // Cutting to whole pixels loses less than one pixel, about 0.00065 of a strip some 1530 pixels
    // wide, which the tolerance of 0.002 covers.
    const QPoint at(int(r.x() + r.width() * 0.6), strip->height() / 2);
    mouse(strip, QEvent::MouseButtonPress, at, Qt::LeftButton);
    ASSERT_TRUE(strip->IsDragging());
    const float held = p.Pos();
    EXPECT_NEAR(held, 0.6f, 0.002f);
    // Without the hold, 30 ticks would carry the position on by 0.12.
    p.Tick(10, 30);
    EXPECT_FLOAT_EQ(p.Pos(), held);
    const QPoint further(int(r.x() + r.width() * 0.3), strip->height() / 2);
    mouse(strip, QEvent::MouseMove, further, Qt::LeftButton);
    EXPECT_NEAR(p.Pos(), 0.3f, 0.002f);
    p.Tick(10);
    // The marker is in the label's pixels, so the relative position is scaled by the strip's width
    // and shifted by its left border.
    EXPECT_NEAR(strip->GetTimelinePos(), float(r.x() + r.width() * p.Pos()), 0.5f);
    mouse(strip, QEvent::MouseButtonRelease, further, Qt::NoButton);
    EXPECT_FALSE(strip->IsDragging());
    p.Tick(10);
    // One tick adds 0.004, more than the pixel rounding can have taken off, so the result exceeds
    // 0.3 only if play has resumed.
    EXPECT_GT(p.Pos(), 0.3f);  // play goes on from there
}

TEST(CSequencePlayer, WithoutImageBlendTheLargerShareShows)
{
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    Player p(s.Session());
    p.Tick(10);
    const int strips = p.window.TimelineLabel()->Renders();
    p.window.ImageBlendButton()->click();
    EXPECT_FALSE(p.window.PlayParam().bImageBlend);
    p.Tick(10);
    // The switch changes the strip's content too, so it is rendered once more, unlike during plain
    // playing.
    EXPECT_EQ(p.window.TimelineLabel()->Renders(), strips + 1);

    // The shown picture against the renderer's own output of the pure exposures A (blend 0) and B (1).
    CExposureSeries& series = s.Series();
    const QSize src = p.window.SourceSize();
    // These steps lie on either side of the change: 127 / 256 is just under one half and shows A,
    // 128 / 256 is exactly one half and shows B.
    for (int steps : {127, 128}) {
        SCOPED_TRACE(steps);
        p.window.OnSequencePosRel(positionOf(5, 1, steps));
        // A full image interval of 50 ms, so that the picture is due for redrawing at the new
        // position.
        p.Tick(50);
        ASSERT_EQ(p.window.Metric().uiIdxA, 1u);
        // The metric keeps the true blend although the picture shows a single exposure.
        EXPECT_FLOAT_EQ(p.window.Metric().fBlend, steps / 256.0f);
        const QImage shown = p.window.ImageLabel()->Picture().toImage().convertToFormat(QImage::Format_ARGB32);
        std::vector<unsigned int> pure(std::size_t(shown.width()) * shown.height());
        const float expected = steps < 128 ? 0.0f : 1.0f;
        // Rendered at the size of the shown picture, so that the two can be compared pixel by
        // pixel without scaling. A result other than 0 ends the test before an unfilled buffer is
        // compared.
        ASSERT_EQ(CSequenceViewLink::Blend(src.width(), src.height(), series.GetExposureBuffer(1),
                                           series.GetAWeightBuffer(1), series.GetMWeightBuffer(1),
                                           series.GetExposureBuffer(2), series.GetAWeightBuffer(2),
                                           series.GetMWeightBuffer(2), expected, 0.75f, true, shown.width(),
                                           shown.height(), pure.data()),
                  0);
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += reinterpret_cast<const unsigned int*>(shown.constScanLine(y))[x] !=
                             pure[std::size_t(y) * shown.width() + x];
        EXPECT_EQ(differing, 0);
    }
}

TEST(CSequencePlayer, DefaultButtonFollowsTheChanges)
{
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    Player p(s.Session());
    struct Case { const char* name; void (*change)(CSequencePlayer&); bool enabled; };
    const Case cases[] = {
        {"speed within 1 %", [](CSequencePlayer& w) {
             // Writes the slider's own whole-number value back. Any rounding this causes in the
             // speed must still count as the default.
             w.SpeedSlider()->SetValueInt(w.SpeedSlider()->GetValueInt());
             w.OnSpeedUpdated();
         }, false},
        {"speed by a step", [](CSequencePlayer& w) {
             w.SpeedSlider()->SetValueInt(w.SpeedSlider()->GetValueInt() + 2);
             w.OnSpeedUpdated();
         }, true},
        {"weight blend", [](CSequencePlayer& w) {
             w.WeightBlendSlider()->SetValueInt(77);
             w.OnWeightBlendUpdated();
         }, true},
        {"mode", [](CSequencePlayer& w) { w.ModeButton(1)->click(); w.OnModeChanged(1); }, true},
        {"image blend", [](CSequencePlayer& w) { w.ImageBlendButton()->click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so each starts from the defaults and does not inherit the
        // change before it.
        p.window.OnDefault();
        ASSERT_FALSE(p.window.DefaultButton()->isEnabled());
        c.change(p.window);
        EXPECT_EQ(p.window.DefaultButton()->isEnabled(), c.enabled);
    }
    p.window.OnDefault();
    EXPECT_FALSE(p.window.DefaultButton()->isEnabled());
    EXPECT_TRUE(p.window.PlayParam().IsDefault());
}

TEST(CSequencePlayer, ReopeningKeepsTheSettingsANewDocumentResetsThem)
{
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    Player p(s.Session());
    p.window.OnModeChanged(2);
    p.window.SpeedSlider()->SetValueInt(60);
    p.window.OnSpeedUpdated();
    p.window.WeightBlendSlider()->SetValueInt(30);
    p.window.OnWeightBlendUpdated();
    p.window.ImageBlendButton()->click();
    p.window.OnSequencePosRel(0.4f);
    // A copy taken before closing, as the window's own parameters are what the reopening could
    // alter.
    const SPlayParam before = p.window.PlayParam();
    // Closed while playing, to show that the play state is not kept. No tick follows, so the
    // position stays at 0.4.
    p.window.OnPlay();
    p.window.CloseButton()->click();
    EXPECT_FALSE(p.window.isVisible());
    EXPECT_EQ(p.window.result(), QDialog::Accepted);
    p.Open();
    EXPECT_FALSE(p.window.IsPlaying());
    EXPECT_EQ(p.window.PlayParam().eMode, SPlayParam::ePM_BACKWARD);
    EXPECT_FLOAT_EQ(p.window.PlayParam().fSpeed, before.fSpeed);
    EXPECT_FLOAT_EQ(p.window.PlayParam().fWeightBlendRel, before.fWeightBlendRel);
    EXPECT_FALSE(p.window.PlayParam().bImageBlend);
    EXPECT_FLOAT_EQ(p.Pos(), 0.4f);
    EXPECT_TRUE(p.window.ModeButton(2)->isChecked());
    EXPECT_FALSE(p.window.ImageBlendButton()->isChecked());

    p.window.hide();
    // The window is hidden at this point, so the reset must work without it being shown.
    s.Session().Close();  // announces documentClosing
    const SPlayParam fresh;
    EXPECT_EQ(p.window.PlayParam().eMode, fresh.eMode);
    EXPECT_FLOAT_EQ(p.window.PlayParam().fSpeed, fresh.fSpeed);
    EXPECT_FLOAT_EQ(p.Pos(), 0.0f);
    EXPECT_TRUE(p.window.PlayParam().bImageBlend);
    EXPECT_TRUE(p.window.ImageLabel()->Picture().isNull());
}

TEST(CSequencePlayer, HoveredFileNameSwitchesAtHalfBlend)
{
    // The file name's font: Arial on the system, Liberation Sans (the same metrics) here.
    const char* kFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "needs fonts-liberation";
    const int font = QFontDatabase::addApplicationFont(kFont);
    ASSERT_GE(font, 0);
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // The substitution applies to the whole process, so it is undone on every way out, including a
    // failed ASSERT, which returns early. Being declared before the session and the player, it is
    // destroyed after them, when no window needs the font any more.
    struct Restore {
        int font;
        ~Restore()
        {
            QFont::removeSubstitutions("Arial");
            QFontDatabase::removeApplicationFont(font);
        }
    } restore{font};
    ModelTest::LoadedSession s(5);
    ASSERT_TRUE(s.Loaded());
    Player p(s.Session());
    CSequenceImageLabel* view = p.window.ImageLabel();
    p.Tick(10);
    const QImage plain = view->grab().toImage();
    // The signal is emitted directly in place of a real hover over the strip.
    emit p.window.TimelineLabel()->SigShowFileName(true);
    EXPECT_TRUE(view->IsShowingFileName());
    for (int steps : {127, 128}) {
        SCOPED_TRACE(steps);
        p.window.OnSequencePosRel(positionOf(5, 2, steps));
        p.Tick(10);
        EXPECT_EQ(view->FileNameShown(), s.Series().GetFileName(steps < 128 ? 2 : 3));
    }
    // The last step of the loop was 128. This makes sure that the names of exposures 2 and 3
    // differ, as equal names would hide a missing switch.
    EXPECT_NE(view->FileNameShown(), s.Series().GetFileName(2));
    // The name is drawn: white text near the bottom centre.
    const QImage named = view->grab().toImage();
    int white = 0;
    for (int y = named.height() * 3 / 4; y < named.height(); ++y)
        for (int x = named.width() / 3; x < named.width() * 2 / 3; ++x)
            white += named.pixel(x, y) == qRgb(255, 255, 255) && plain.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(white, 20);
    emit p.window.TimelineLabel()->SigShowFileName(false);
    EXPECT_FALSE(view->IsShowingFileName());
}

TEST(CSequencePlayer, SeriesItCannotPlayShowAnEmptyClosableWindow)
{
    struct Case { const char* name; int exposures; bool dropBuffers; QSize screen; bool renders; };
    const Case cases[] = {
        {"no series", 0, false, kScreen, false},
        {"one exposure", 1, false, kScreen, false},
        {"buffers lost", 5, true, kScreen, false},
        {"small screen", 5, false, QSize(640, 480), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case without a series still needs a document to close, so it loads three exposures
        // first.
        ModelTest::LoadedSession s(c.exposures > 0 ? c.exposures : 3);
        ASSERT_TRUE(s.Loaded());
        if (c.exposures == 0) s.Session().Close();
        while (c.exposures == 1 && s.Series().Count() > 1)
            s.Series().Remove(s.Series().At(s.Series().Count() - 1), true, true);
        if (c.exposures == 1) ASSERT_EQ(s.Series().Count(), 1);
        // The exposures stay in the series and only their image buffers go, so the count alone
        // would still suggest a playable series.
        if (c.dropBuffers)
            for (int i = 0; i < s.Series().Count(); ++i) s.Series().At(i)->FreeImageBuffers();
        Player p(s.Session(), c.screen);
        EXPECT_EQ(p.window.size(), QSize(c.screen.width() * 4 / 5, c.screen.height() * 4 / 5));
        p.window.OnPlay();
        p.Tick(10, 20);
        p.window.OnEnableImageBlend(false);
        // 60 ms is longer than the image interval, so a redraw would be due here if there were
        // anything to draw.
        p.Tick(60);
        // No failures together with no renders means that drawing was not attempted, rather than
        // tried and refused.
        EXPECT_EQ(p.window.ImageLabel()->FailedRenders(), 0);
        EXPECT_EQ(p.window.TimelineLabel()->FailedRenders(), 0);
        EXPECT_EQ(p.window.ImageLabel()->Renders() > 0, c.renders);
        EXPECT_EQ(p.window.TimelineLabel()->Renders() > 0, c.renders);
        if (c.renders) EXPECT_GT(p.window.ImageLabel()->DrawRect().width(), 0.0);
        p.window.CloseButton()->click();
        EXPECT_FALSE(p.window.isVisible());
    }
}
