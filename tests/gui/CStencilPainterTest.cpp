// The clone-stencil retouch window offscreen on a picture of its own: what Show returns and prints
// and the buffers it holds meanwhile, the controls with a full list and below the edit threshold,
// the gated shortcuts, the size and best-match controls, recalculating, the deletion questions, the
// two pictures, the in-place application and the project keys through the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BrelvioTestPaths.h"
#include "CDocumentSession.h"
#include "COpacityWidgets.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "CSeriesWindowsLink.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "CStencilLabel.h"
#include "CStencilPainter.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "HDRSlider.h"
#include "MP_Settings.h"
#include "ScriptedPrompt.h"

namespace {

// The width and height differ, so a mix-up of the axes would show in the checks that turn
// fractions into pixels.
constexpr int kW = 600, kH = 400;

// Soft stripes that give the source search something to find.
std::vector<unsigned short> stripes()
{
    // 600 * 400 * 3 gives 720000 interleaved samples. Sample c of pixel (x, y) lies at (y * kW +
    // x) * 3 + c, the formula the pixel checks below use too.
    std::vector<unsigned short> p(std::size_t(kW) * kH * 3);
    // The product of sine and cosine stays within -1 to 1, so the values run from 10000 to 50000
    // and the cast to 16 bits cannot overflow. Adding c shifts the wave in each channel, so the
    // three channels differ. One stripe repeats after about 30 columns (2 pi / 0.21) and about 37
    // rows (2 pi / 0.17).
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * kW + x) * 3 + c] =
                    static_cast<unsigned short>(30000 + 20000 * std::sin(x * 0.21 + c) * std::cos(y * 0.17));
    return p;
}

// Positions are fractions of the picture's width and height; the tests multiply them by kW and kH
// to get pixels. The radius is measured against the height, so the default of 0.02 means 8 pixels
// here.
SStencilData stencil(double dx, double dy, double sx, double sy, float radius = 0.02f, bool search = false)
{
    SStencilData d;
    d.dDstX = dx;
    d.dDstY = dy;
    d.dSrcX = sx;
    d.dSrcY = sy;
    d.fRadius = radius;
    d.bFindBestMatch = search;
    return d;
}

// Every shortcut of the window with a key.
const char* const kShortcuts =
    "[StencilPainter]\n"
    "zoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\nenableStencils=Qt::Key_Space\n"
    "newStencil=N\ndeleteSelected=Del\nsizePlus=]\nsizeMinus=[\n"
    "selectPrevious=PgUp\nselectNext=PgDown\nmoveLeft=Qt::Key_Left\n"
    "moveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\nmoveDown=Qt::Key_Down\n";

// Holds one window with all it depends on. A test sets its stencils, drives the window inside
// run() and checks the collected values once run() has returned.
struct Fixture {
    // A 1000 x 700 screen: the 600 x 400 picture fitted into the view is too small for editing.
    explicit Fixture(QSize screen = QSize(1000, 700))
        : session(dir.path() + "/"), picture(stripes()), window(session, prompt, nullptr, screen)
    {
        // The key file has to be written and closed before the helper gets its path, as text still
        // in the write buffer would be missing from the file.
        QFile f(dir.filePath("shortcuts.ini"));
        if (f.open(QIODevice::WriteOnly)) f.write(kShortcuts);
        f.close();
        CShortcutHelper helper(dir.filePath("shortcuts.ini"));
        window.CreateShortcuts(&helper);
    }
    // Runs the window; action runs once it is open and must end it.
    bool run(const std::function<void()>& action)
    {
        // The timer is set before Show because Show returns only after the window has closed; its
        // event loop then fires the timer. If action does not close the window, the test hangs.
        // For the same reason the actions below store results in locals and leave the checks for
        // later: a failing ASSERT inside the lambda would return from it before the window is
        // closed.
        QTimer::singleShot(0, &window, action);
        return window.Show(picture.data(), kW, kH);
    }
    // Offscreen no real pointer enters the window, so the event is sent by hand. Tests call this
    // first because the editing shortcuts are blocked while the pointer counts as outside.
    void enter()
    {
        QEnterEvent e(QPointF(10, 10), QPointF(10, 10), window.mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(&window, &e);
    }
    void leave()
    {
        // The cursor goes outside before the event is sent, so code that asks for the pointer's
        // real position gets an answer that agrees with the event.
        QCursor::setPos(window.mapToGlobal(QPoint(-500, -500)));
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&window, &e);
    }
    // Whether the shortcut reaches the window (its signals are not blocked).
    bool works(const char* name, int modifier = 0)
    {
        // A shortcut that does not exist counts as not working instead of being dereferenced. The
        // modifier selects the variant of a key: for the move keys 0, 1 and 2 stand for steps of
        // 1, 5 and 10 pixels.
        QShortcut* s = window.Shortcut(name, modifier);
        return s && !s->signalsBlocked();
    }
    // The order of these members matters. The session is built from the directory's path and the
    // window from the session and the prompt, so each must be declared before its user.
    // Destruction runs backwards: the window goes first and the directory with its files last.
    QTemporaryDir dir;
    CDocumentSession session;
    ScriptedPrompt prompt;
    std::vector<unsigned short> picture;
    CStencilPainter window;
};

// GoogleTest allows one capture of stdout at a time, so calls to this must not be nested. A test
// that captures around run() cannot capture again inside its action.
std::string captured(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

bool has(const std::string& out, const char* text) { return out.find(text) != std::string::npos; }

}  // namespace

TEST(CStencilPainter, ShowReturnsAndPrintsAndHoldsBuffersOnlyMeanwhile)
{
    {
        // The window takes 85 percent of the screen in both directions: 1920 * 0.85 = 1632 and
        // 1080 * 0.85 = 918. The inner block destroys this window before the next fixture is
        // built.
        Fixture big(QSize(1920, 1080));
        EXPECT_EQ(big.window.size(), QSize(1632, 918));
    }
    Fixture f;
    std::size_t work = 0, display = 0;
    bool escaped = false, closed = true, none = true, empty = true;
    const std::string out = captured([&] {
        // A null picture and a zero width must be turned down before the window opens. No closing
        // action is queued for these two calls, so a window that did open would wait forever.
        none = f.window.Show(nullptr, kW, kH);
        empty = f.window.Show(f.picture.data(), 0, kH);
        escaped = f.run([&] {
            // The sizes have to be read while the window is open, since the buffers are gone once
            // Show has returned.
            work = f.window.Pictures().WorkBytes();
            display = f.window.Pictures().DisplayBytes();
            QTest::keyClick(&f.window, Qt::Key_Escape);
        });
        closed = f.run([&] { f.window.CloseControlled(); });
    });
    EXPECT_FALSE(none);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(escaped) << "a user's Escape changes nothing and counts as a normal end";
    EXPECT_FALSE(closed) << "only a close by the program returns false";
    EXPECT_TRUE(has(out, "CStencilPainter::Show() -> Return value: 0"));
    EXPECT_TRUE(has(out, "CStencilPainter::Show() -> Return value: 1"));
    // Six bytes per pixel are three 16-bit channels, 1440000 bytes in all; the display buffer
    // takes four bytes per pixel, 960000 bytes.
    EXPECT_EQ(work, std::size_t(kW) * kH * 6);
    EXPECT_EQ(display, std::size_t(kW) * kH * 4);
    EXPECT_EQ(f.window.Pictures().WorkBytes(), 0u) << "freed when the window closes";
    EXPECT_EQ(f.window.Pictures().DisplayBytes(), 0u);
    EXPECT_TRUE(f.window.GetPixmap(0).isNull()) << "no picture without resources";
}

TEST(CStencilPainter, FullListDisablesNewStencilAndCountsInTheTitle)
{
    Fixture f;
    // Fills slots 0 to 198. The last destination lies at 0.1 + 0.004 * 198 = 0.892, still inside
    // the picture.
    for (unsigned i = 0; i < 199; ++i) f.window.SetStencilData(i, stencil(0.1 + 0.004 * i, 0.5, 0.05, 0.05));
    QString title199, title200;
    // Each flag starts as the opposite of what is expected, so the checks also fail if the action
    // never runs.
    bool button199 = false, button200 = true, shortcut199 = false, shortcut200 = true, deleteWorks = false;
    f.run([&] {
        f.enter();
        f.window.Update();
        title199 = f.window.m_pStencilGroup->title();
        button199 = f.window.m_pNewStencilButton->isEnabled();
        shortcut199 = f.works("newStencil");
        f.window.SetStencilData(199, stencil(0.9, 0.9, 0.05, 0.05));
        // The title and the button are read after Update, which brings them in line with the
        // stencil added directly through SetStencilData.
        f.window.Update();
        title200 = f.window.m_pStencilGroup->title();
        button200 = f.window.m_pNewStencilButton->isEnabled();
        shortcut200 = f.works("newStencil");
        deleteWorks = f.works("deleteSelected");
        f.window.close();
    });
    EXPECT_EQ(title199, QStringLiteral("Korrektureinheiten  ( 199/200 )"));
    EXPECT_EQ(title200, QStringLiteral("Korrektureinheiten  ( 200/200 )"));
    EXPECT_TRUE(button199);
    EXPECT_TRUE(shortcut199);
    EXPECT_FALSE(button200);
    EXPECT_FALSE(shortcut200);
    EXPECT_TRUE(deleteWorks) << "only adding is barred by a full list";
}

TEST(CStencilPainter, BelowTheEditThresholdTheStencilGroupFadesAndOnlyViewControlsWork)
{
    Fixture f;
    f.window.SetStencilData(0, stencil(0.5, 0.5, 0.2, 0.2));
    // The key file names 13 actions. Nine of them give one shortcut each and the four move keys
    // give three each, one per modifier: 9 + 4 * 3 = 21.
    EXPECT_EQ(f.window.ShortcutCount(), 21);
    struct State {
        bool editing;
        float opacity;
        bool newButton, zoomIn, zoomOut, enable, move, moveShift, select, size;
    };
    State open{}, zoomedOut{}, zoomedBack{}, left{};
    bool sourcesShown = false, inAfterLeave = true;
    // Takes a snapshot of the controls at one moment. The values are matched to the members of
    // State by position alone, and nearly all are bool, so two swapped entries would still
    // compile. Keep both lists in the same order.
    const auto state = [&] {
        return State{f.window.EditView()->IsStencilEditEnabled(),
                     f.window.m_pStencilGroup->GetOpacity(),
                     f.window.m_pNewStencilButton->isEnabled(),
                     f.works("zoomIn"),
                     f.works("zoomOut"),
                     f.works("enableStencils"),
                     f.works("moveLeft"),
                     f.works("moveLeft", 1),
                     f.works("selectNext"),
                     f.works("sizePlus")};
    };
    f.run([&] {
        f.enter();
        open = state();
        // Zooms out one wheel step at a time until editing switches off. The second condition ends
        // the loop at zoom 1, so a view that never leaves the editing state fails the check below
        // instead of looping forever.
        while (f.window.EditView()->IsStencilEditEnabled() && f.window.EditView()->GetZoomFactor() > 1.0f)
            f.window.EditView()->OnWheel(-1, QPoint(50, 50));
        zoomedOut = state();
        f.window.m_pShowSourcesButton->click();
        sourcesShown = f.window.ShowsAllSources();
        f.window.m_pZoomSlider->SetValueFloat(1.0f, false);
        zoomedBack = state();
        f.leave();
        inAfterLeave = f.window.IsMouseInWindow();
        left = state();
        f.window.close();
    });
    EXPECT_TRUE(open.editing) << "the window opens just past the edit threshold";
    EXPECT_EQ(open.opacity, 1.0f);
    EXPECT_TRUE(open.newButton && open.move && open.moveShift && open.select && open.size && open.enable);

    EXPECT_FALSE(zoomedOut.editing);
    EXPECT_EQ(zoomedOut.opacity, 0.25f);
    EXPECT_FALSE(zoomedOut.newButton || zoomedOut.move || zoomedOut.moveShift || zoomedOut.select || zoomedOut.size);
    EXPECT_TRUE(zoomedOut.zoomIn && zoomedOut.zoomOut && zoomedOut.enable);
    EXPECT_TRUE(sourcesShown) << "view buttons keep working";

    EXPECT_TRUE(zoomedBack.editing) << "the zoom slider keeps working";
    EXPECT_EQ(zoomedBack.opacity, 1.0f);

    EXPECT_FALSE(inAfterLeave);
    EXPECT_TRUE(left.zoomIn && left.zoomOut) << "zoom works wherever the pointer is";
    // The key that switches the stencils on and off lies between the two groups: it works below
    // the edit threshold like the zoom keys, but needs the pointer in the window like the editing
    // keys.
    EXPECT_FALSE(left.enable || left.move || left.moveShift || left.select || left.size);
}

TEST(CStencilPainter, ShippedKeysGiveAll21ShortcutsWithoutTwoOnOneKey)
{
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    ScriptedPrompt prompt;
    // Built by hand because the fixture already creates its shortcuts from its own key file, while
    // this test is about the keys in the data directory.
    CStencilPainter window(session, prompt, nullptr, QSize(1000, 700));
    CShortcutHelper helper(QString(BRELVIO_DATA_DIR) + "/settings/shortcuts.ini");
    window.CreateShortcuts(&helper);
    // This must hold before the search for duplicates means anything: an empty list of shortcuts
    // would have no duplicates either.
    ASSERT_EQ(window.ShortcutCount(), 21);
    QStringList keys;
    for (QShortcut* s : window.findChildren<QShortcut*>()) keys << s->key().toString();
    // The count is taken before the duplicates are removed. Two shortcuts on one key, or two
    // without a key, would shorten the list, and the message then prints the keys that are left.
    const int all = static_cast<int>(keys.size());
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), all) << keys.join(' ').toStdString();
}

TEST(CStencilPainter, ShortcutsMoveTheSelectedStencilByOneFiveAndTenPixels)
{
    Fixture f;
    f.window.SetStencilData(0, stencil(0.5, 0.5, 0.2, 0.2));
    struct Case {
        const char* name;
        int modifier;
        int dx, dy;
    };
    const Case cases[] = {{"moveLeft", 0, -1, 0},  {"moveRight", 0, 1, 0}, {"moveUp", 0, 0, -1},
                          {"moveDown", 0, 0, 1},   {"moveLeft", 1, -5, 0}, {"moveDown", 1, 0, 5},
                          {"moveRight", 2, 10, 0}, {"moveUp", 2, 0, -10}};
    std::vector<QPointF> moves;
    QPointF blocked;
    f.run([&] {
        f.enter();
        // The move shortcuts act on the selected stencil, so one has to be selected before any of
        // them is fired.
        f.window.EditView()->Stencils().Select(0);
        f.window.Update();
        for (const Case& c : cases) {
            // Each step is measured from where the previous one ended. Together the cases move the
            // stencil by 5 pixels right and 5 up, so it stays near the middle, away from the
            // picture's edges. A step of -5 pixels is a change of -5 / 600 in dDstX, which the
            // factor kW turns back into -5.
            const SStencilData before = f.window.GetStencilData(0);
            emit f.window.Shortcut(c.name, c.modifier)->activated();
            const SStencilData after = f.window.GetStencilData(0);
            moves.emplace_back((after.dDstX - before.dDstX) * kW, (after.dDstY - before.dDstY) * kH);
        }
        f.leave();
        const SStencilData before = f.window.GetStencilData(0);
        // Emitting the signal skips the keyboard, but a shortcut whose signals are blocked still
        // delivers nothing. That is how this call tests the gate.
        emit f.window.Shortcut("moveRight", 2)->activated();
        blocked = QPointF(f.window.GetStencilData(0).dDstX - before.dDstX, 0);
        f.window.close();
    });
    // The loop below uses the index of a move to look up its case, so both lists must have the
    // same length.
    ASSERT_EQ(moves.size(), std::size(cases));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(cases[i].name + std::to_string(cases[i].modifier));
        EXPECT_NEAR(moves[i].x(), cases[i].dx, 1e-4);
        EXPECT_NEAR(moves[i].y(), cases[i].dy, 1e-4);
    }
    EXPECT_EQ(blocked.x(), 0.0) << "with the pointer outside the move shortcuts do nothing";
}

TEST(CStencilPainter, SizeChangeSwitchesTheSearchOnAndBestMatchFollowsTheFlag)
{
    Fixture f;
    // The source starts exactly on the destination with the search off. A source that differs
    // afterwards can then only come from the search that the size change set off.
    f.window.SetStencilData(0, stencil(0.3, 0.5, 0.3, 0.5, 0.02f, false));
    SStencilData resized;
    bool bestBefore = false, bestAfter = true;
    f.run([&] {
        f.enter();
        f.window.EditView()->Stencils().Select(0);
        f.window.Update();
        bestBefore = f.window.m_pBestMatchButton->isEnabled();
        f.window.m_pSizeSlider->SetValueFloat(0.8f, false);
        resized = f.window.GetStencilData(0);
        bestAfter = f.window.m_pBestMatchButton->isEnabled();
        f.window.close();
    });
    EXPECT_TRUE(bestBefore) << "a stencil without search offers the best match";
    EXPECT_TRUE(resized.bFindBestMatch);
    // The slider's range of 0 to 1 maps to radii from 0.009 to 0.05, so 0.8 gives 0.009 + 0.0328 =
    // 0.0418.
    EXPECT_NEAR(resized.fRadius, 0.009f + 0.8f * 0.041f, 1e-6f);
    EXPECT_FALSE(resized.dSrcX == 0.3 && resized.dSrcY == 0.5) << "the finished change searched the source";
    EXPECT_FALSE(bestAfter);
}

TEST(CStencilPainter, RecalcAllRunsUnderItsProgressTitleOnlyWithStencils)
{
    Fixture f;
    QString title;
    std::string empty, full;
    f.run([&] {
        // The count is taken before the call with an empty list, which must not cause a picture to
        // be rendered.
        const int renders = f.window.PixmapRenders();
        empty = captured([&] { f.window.OnRecalcAll(); });
        EXPECT_EQ(f.window.PixmapRenders(), renders + 0);
        EXPECT_FALSE(f.window.m_pRecalcAllButton->isEnabled());
        // Two stencils whose sources lie on their own destinations: the search must move them.
        f.window.SetStencilData(0, stencil(0.3, 0.5, 0.3, 0.5, 0.03f, true));
        f.window.SetStencilData(1, stencil(0.7, 0.5, 0.7, 0.5, 0.02f, true));
        // OnRecalcAll returns only when the work is done, so the look at the progress window is
        // queued beforehand and runs from the events handled meanwhile. If no progress thread is
        // alive at that moment, the title stays empty and the check below fails.
        QTimer::singleShot(0, [&] {
            if (HDRProgressThread* live = HDRProgressThread::Live()) title = live->m_pProgressWindow->windowTitle();
        });
        full = captured([&] { f.window.OnRecalcAll(); });
        f.window.close();
    });
    EXPECT_FALSE(has(empty, "OnRecalcAll: "));
    EXPECT_TRUE(has(full, "OnRecalcAll: "));
    EXPECT_TRUE(has(full, " ms"));
    EXPECT_EQ(title, QStringLiteral("Neuberechnung"));
    for (unsigned i = 0; i < 2; ++i) {
        const SStencilData d = f.window.GetStencilData(i);
        // The fractions are scaled by width and height separately before the distance is taken, as
        // one unit is 600 pixels across but 400 down. Two circles of equal radius stop overlapping
        // when their centres are more than two radii apart: 24 pixels for slot 0 and 16 for slot
        // 1.
        const double dist = std::hypot((d.dSrcX - d.dDstX) * kW, (d.dSrcY - d.dDstY) * kH);
        EXPECT_GT(dist, 2 * d.fRadius * kH) << "slot " << i << ": the source left its destination";
    }
}

TEST(CStencilPainter, DeletionAsksOnlyWithTheSafetyOption)
{
    Fixture f;
    for (unsigned i = 0; i < 3; ++i) f.window.SetStencilData(i, stencil(0.2 + 0.3 * i, 0.5, 0.1, 0.1));
    // The last count starts at 9 because 0 is the expected result and would otherwise pass without
    // any deletion.
    unsigned afterNo = 0, afterYes = 0, afterNoAll = 0, afterSuppressed = 0, afterAll = 9;
    std::string out;
    f.run([&] {
        f.enter();
        f.window.EditView()->Stencils().Select(1);
        // An answer is the index of the button in the question, and it has to be scripted before
        // the call that asks.
        f.prompt.Script({1});  // "Nein"
        f.window.OnDeleteSelected();
        afterNo = f.window.GetNumStencils();
        // No new selection is needed here: after the refusal the same stencil is still selected.
        f.prompt.Script({0});  // "Ja"
        f.window.OnDeleteSelected();
        afterYes = f.window.GetNumStencils();
        f.prompt.Script({-1});  // the question closed
        f.window.OnDeleteAll();
        afterNoAll = f.window.GetNumStencils();
        // The option is changed while the window is open and must take effect from the next
        // deletion on.
        f.session.Options().m_bAutoSafeBox = false;
        out = captured([&] {
            // The stencil selected earlier has been deleted, so another one is selected first.
            f.window.EditView()->Stencils().Select(0);
            f.window.OnDeleteSelected();
            afterSuppressed = f.window.GetNumStencils();
            f.window.OnDeleteAll();
            afterAll = f.window.GetNumStencils();
        });
        f.window.close();
    });
    // Five deletions were requested but three questions asked; the two made with the option off
    // add none. The stencil count goes 3, 3, 2, 2, 1, 0. Stopping here on a mismatch also protects
    // the indexed reads below.
    ASSERT_EQ(f.prompt.asked.size(), 3u);
    EXPECT_EQ(f.prompt.asked[0].title, QStringLiteral("Korrektur löschen"));
    EXPECT_EQ(f.prompt.asked[0].text, QStringLiteral("Soll die ausgewählte Korrektur wirklich gelöscht werden?"));
    EXPECT_EQ(f.prompt.asked[0].buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(f.prompt.asked[2].title, QStringLiteral("Alle Korrekturen löschen"));
    EXPECT_EQ(f.prompt.asked[2].text, QStringLiteral("Sollen alle Korrekturen wirklich gelöscht werden?"));
    EXPECT_EQ(afterNo, 3u);
    EXPECT_EQ(afterYes, 2u);
    EXPECT_EQ(afterNoAll, 2u);
    EXPECT_EQ(afterSuppressed, 1u);
    EXPECT_EQ(afterAll, 0u);
    EXPECT_TRUE(has(out, "CStencilPainter::OnDeleteSelected() -> Security query suppressed."));
    EXPECT_TRUE(has(out, "CStencilPainter::OnDeleteAll() -> Security query suppressed."));
}

TEST(CStencilPainter, PixmapsShowTheRetouchedAndTheUntouchedPictureAndAreRebuiltOnlyWhenStale)
{
    Fixture f;
    // A dark speck on a flat grey picture, and one stencil copying a clean spot over it.
    for (std::size_t i = 0; i < f.picture.size(); ++i) f.picture[i] = 40000;
    // The speck covers 5 x 5 pixels around this point. Adding 0.5 below aims the stencil at the
    // centre of the pixel, 300.5 / 600 and 200.5 / 400. Its radius of 0.03 * 400 = 12 pixels
    // covers the whole speck, and the source at pixel (60, 40) lies on clean grey.
    const int sx = 300, sy = 200;
    for (int y = sy - 2; y <= sy + 2; ++y)
        for (int x = sx - 2; x <= sx + 2; ++x)
            for (int c = 0; c < 3; ++c) f.picture[(std::size_t(y) * kW + x) * 3 + c] = 2000;
    f.window.SetStencilData(0, stencil((sx + 0.5) / kW, (sy + 0.5) / kH, 0.1, 0.1, 0.03f));
    QImage retouched, untouched, stencilsOff, variation, variationStrong;
    int rendersSteady = -1, rendersAfterStale = -1, rendersBefore = -1;
    f.run([&] {
        retouched = f.window.GetPixmap(0).toImage();
        untouched = f.window.GetPixmap(1).toImage();
        rendersBefore = f.window.PixmapRenders();
        f.window.GetPixmap(0);
        f.window.GetPixmap(1);
        rendersSteady = f.window.PixmapRenders();
        // Makes both pictures stale. Only picture 1 is fetched afterwards, yet the check expects
        // two more renders, so one fetch refreshes both.
        f.window.OnCreatePixmap();
        f.window.GetPixmap(1);
        rendersAfterStale = f.window.PixmapRenders();
        f.window.m_pStencilsOnButton->click();
        stencilsOff = f.window.GetPixmap(0).toImage();
        // Switches the stencils back on, so that the variation pictures are taken with the same
        // stencil state as the retouched one.
        f.window.m_pStencilsOnButton->click();
        f.window.m_pShowVariationButton->click();
        variation = f.window.GetPixmap(0).toImage();
        f.window.m_pVariationSlider->SetValueF(1.0f);
        f.window.OnVariationIntensityUpdated();
        variationStrong = f.window.GetPixmap(0).toImage();
        f.window.close();
    });
    ASSERT_FALSE(retouched.isNull());
    ASSERT_EQ(retouched.size(), QSize(kW, kH));
    EXPECT_EQ(rendersSteady, rendersBefore) << "fresh pictures are not rendered again";
    EXPECT_EQ(rendersAfterStale, rendersBefore + 2) << "stale: both are rendered";
    // The display keeps the high byte of each 16-bit sample: 40000 becomes 156, and the speck's
    // 2000 becomes 7, well under the limit of 20.
    const QRgb grey = untouched.pixel(10, 10);
    EXPECT_EQ(qRed(grey), 40000 >> 8);
    EXPECT_LT(qRed(untouched.pixel(sx, sy)), 20) << "pixmap 1 keeps the speck";
    EXPECT_EQ(retouched.pixel(sx, sy), grey) << "pixmap 0 has it copied over";
    EXPECT_EQ(stencilsOff.pixel(sx, sy), untouched.pixel(sx, sy));
    // The variation picture replaces the picture by its stretched local deviation.
    ASSERT_FALSE(variation.isNull());
    EXPECT_NE(qRed(variation.pixel(10, 10)), qRed(grey));
    EXPECT_NE(variation, retouched);
    EXPECT_NE(variation, variationStrong) << "the intensity changes the variation picture";
}

TEST(CStencilPainter, StencilsApplyInPlaceAndTravelThroughProjectKeys)
{
    Fixture f;
    // Works on a copy, as ApplyStencils writes into the buffer it is given and the untouched
    // picture is needed for comparison. The window is not opened in this test, so applying must
    // work without the buffers Show creates.
    std::vector<unsigned short> image = f.picture;
    EXPECT_FALSE(f.window.ApplyStencils(image.data(), kW, kH)) << "no stencils";
    EXPECT_EQ(image, f.picture);

    f.window.SetStencilData(0, stencil(0.25, 0.5, 0.75, 0.5, 0.02f));
    f.window.SetStencilData(1, stencil(0.6, 0.2, 0.4, 0.8, 0.04f, true));
    ASSERT_TRUE(f.window.ApplyStencils(image.data(), kW, kH));
    // Reads the first channel at a fractional position. (0.25, 0.5) is pixel (150, 200), so the
    // index is (200 * 600 + 150) * 3 = 360450.
    const auto px = [&](const std::vector<unsigned short>& p, double x, double y) {
        return p[(std::size_t(y * kH) * kW + std::size_t(x * kW)) * 3];
    };
    EXPECT_EQ(px(image, 0.25, 0.5), px(f.picture, 0.75, 0.5)) << "the centre is a full copy of the source";
    // This stencil has its search flag set, yet the copy comes from the stored source: applying
    // does not search again.
    EXPECT_EQ(px(image, 0.6, 0.2), px(f.picture, 0.4, 0.8));
    EXPECT_EQ(px(image, 0.05, 0.05), px(f.picture, 0.05, 0.05));

    // Saved, cleared as a new project does, and loaded: the same stencils give the same picture.
    QSettings project(f.dir.filePath("project.ini"), QSettings::IniFormat);
    f.window.SaveStencils(project);
    f.window.Clear();
    EXPECT_EQ(f.window.GetNumStencils(), 0u);
    f.window.LoadStencils(project);
    ASSERT_EQ(f.window.GetNumStencils(), 2u);
    // Starts again from the untouched picture. Applying the stencils to the retouched image could
    // copy pixels that had already been replaced.
    std::vector<unsigned short> reopened = f.picture;
    f.window.ApplyStencils(reopened.data(), kW, kH);
    EXPECT_EQ(reopened, image);
}

TEST(CStencilPainter, TheFullRunEndsWithTheStencilsAndAReopenedProjectGivesTheSameResult)
{
    Fixture f;
    f.window.SetStencilData(0, stencil(0.25, 0.5, 0.75, 0.5, 0.02f));
    f.window.SetStencilData(1, stencil(0.6, 0.2, 0.4, 0.8, 0.04f));
    CSeriesWindowsLink link({}, nullptr);
    link.SetControls(nullptr, &f.window);  // the run reads the window's stencils itself
    // The copy mode lives outside the fixture, so the value found here is put back at the end for
    // the tests that follow.
    const int mode = MP_UI_GetPPStencilCopyMode();
    // Each run gets its own buffers and stack, so nothing carries over from the run before. The
    // result is copied out before the lambda ends, because the buffers are destroyed with it. If
    // Init or Process fails, the vector stays empty and the size checks below report it.
    const auto fullRun = [&](int copyMode) {
        MP_UI_SetPPStencilCopyMode(copyMode);
        CPostProcessingBuffers buffers;
        CPostProcessing stack;
        std::vector<unsigned short> result;
        if (buffers.Init(f.picture.data(), QSize(kW, kH), QSize(kW, kH), false) &&
            stack.Process(buffers, kW, kH, false))
            result.assign(buffers.Buffer(false), buffers.Buffer(false) + f.picture.size());
        return result;
    };
    const std::vector<unsigned short> plain = fullRun(0), retouched = fullRun(1);
    ASSERT_EQ(plain.size(), f.picture.size());
    ASSERT_EQ(retouched.size(), f.picture.size());
    const auto px = [&](const std::vector<unsigned short>& p, double x, double y) {
        return p[(std::size_t(y * kH) * kW + std::size_t(x * kW)) * 3 + 1];
    };
    EXPECT_NE(retouched, plain);
    // The reference is the result without stencils, not the input picture, so the check holds even
    // where the processing itself changes the values.
    EXPECT_EQ(px(retouched, 0.25, 0.5), px(plain, 0.75, 0.5));
    EXPECT_EQ(px(retouched, 0.6, 0.2), px(plain, 0.4, 0.8));
    EXPECT_EQ(px(retouched, 0.05, 0.9), px(plain, 0.05, 0.9));

    QSettings project(f.dir.filePath("project.ini"), QSettings::IniFormat);
    f.window.SaveStencils(project);
    f.window.Clear();
    // With copy mode 1 and an empty list the run must equal the plain one, so the mode alone
    // leaves no trace in the result.
    EXPECT_EQ(fullRun(1), plain) << "a new project has no stencils";
    f.window.LoadStencils(project);
    EXPECT_EQ(fullRun(1), retouched);
    MP_UI_SetPPStencilCopyMode(mode);
}
