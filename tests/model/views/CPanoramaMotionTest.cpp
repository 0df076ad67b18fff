// The panorama viewer's motion rules with exact intervals: the view size for a screen, the start
// values, the joystick drag and its invert switches, the wheel's steps and bounds, idle ticks, the
// pole stop and the unwrapped yaw, per-tick values at given intervals, the same motion per second
// at any interval, and slow machines whose long intervals must stop the view, not spin it.
#include <gtest/gtest.h>

#include <cmath>

#include "CPanoramaMotion.h"

namespace {

using M = CPanoramaMotion;

SPanoramaMotion started()
{
    SPanoramaMotion m;
    M::Reset(m);
    return m;
}

// Ticks until the zoom has settled on its target.
void settle(SPanoramaMotion& m)
{
    m.fYawSpeed = m.fPitchSpeed = 0.0f;
    for (int i = 0; i < 2000 && M::Tick(m, 30.0f); ++i) m.bRedraw = false;
}

}  // namespace

TEST(CPanoramaMotion, ViewSizeFollowsTheScreen)
{
    struct Case {
        const char* name;
        QSize screen, view;
    } cases[] = {
        {"full HD", {1920, 1080}, {1728, 864}},
        {"the virtual test screen", {1280, 1024}, {1152, 576}},
        // 0.9 .. 0.55 leave the height at or above 1000; 0.5 gives 1920 x 960.
        {"wide for its height", {3840, 1000}, {1920, 960}},
        // 0.9 gives a height of 864, just at the screen's: one step down.
        {"height just reached", {1920, 864}, {1632, 800}},
        // No factor fits: the seventeenth, 0.1, stays.
        {"nothing fits", {10000, 100}, {992, 480}},
        {"no screen", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize view = M::ViewSize(c.screen);
        EXPECT_EQ(view, c.view);
        EXPECT_EQ(view.width() % 32, 0);
        EXPECT_EQ(view.height() % 32, 0);
    }
}

TEST(CPanoramaMotion, ResetGivesTheStartValues)
{
    SPanoramaMotion m;
    m.fYaw = 9.0f;
    m.fPitch = 1.0f;
    m.fYawSpeed = m.fPitchSpeed = 0.5f;
    m.fZoom = m.fTargetZoom = 4.0f;
    m.bAutomatic = true;
    m.iAutoStep = 40;
    M::Reset(m);
    EXPECT_FLOAT_EQ(m.fYaw, -1.57f);
    EXPECT_EQ(m.fPitch, 0.0f);
    EXPECT_FLOAT_EQ(m.fYawSpeed, 0.003f);
    EXPECT_EQ(m.fPitchSpeed, 0.0f);
    EXPECT_FLOAT_EQ(m.fZoom, 1.3f);
    EXPECT_FLOAT_EQ(m.fTargetZoom, 1.0f);
    EXPECT_FALSE(m.bAutomatic);
    EXPECT_TRUE(m.bRedraw);
    EXPECT_EQ(m.iAutoStep, 40);  // the swing's path goes on where it was
}

TEST(CPanoramaMotion, DragSetsSpeedsLikeAJoystick)
{
    struct Case {
        const char* name;
        int dx, dy;
        float zoom;
        bool invertH, invertV;
        double yawSpeed, pitchSpeed;  // dx / 15000 / sqrt(zoom) * 2, dy / -7500 / sqrt(zoom) * 2
    } cases[] = {
        {"plain", 150, 75, 1.0f, false, false, 0.02, -0.02},
        {"zoomed in 4 times", 150, 75, 4.0f, false, false, 0.01, -0.01},
        {"left and down", -300, -30, 1.0f, false, false, -0.04, 0.008},
        {"horizontal inverted", 150, 75, 1.0f, true, false, -0.02, -0.02},
        {"vertical inverted", 150, 75, 1.0f, false, true, 0.02, 0.02},
        {"both inverted at zoom 1.3", 150, 75, 1.3f, true, true, -0.02 / std::sqrt(1.3), 0.02 / std::sqrt(1.3)},
        {"no offset", 0, 0, 2.0f, false, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SPanoramaMotion m = started();
        m.fZoom = c.zoom;
        m.bAutomatic = true;
        M::Drag(m, c.dx, c.dy, c.invertH, c.invertV);
        EXPECT_NEAR(m.fYawSpeed, c.yawSpeed, 1e-8);
        EXPECT_NEAR(m.fPitchSpeed, c.pitchSpeed, 1e-8);
        EXPECT_FALSE(m.bAutomatic);
        EXPECT_FLOAT_EQ(m.fYaw, -1.57f);  // speeds, not angles
    }
}

TEST(CPanoramaMotion, WheelAsksForAFactorOfTheCurrentZoomWithinItsBounds)
{
    SPanoramaMotion m = started();
    m.fZoom = 1.0f;
    m.bAutomatic = true;
    M::Wheel(m, 120);
    EXPECT_FLOAT_EQ(m.fTargetZoom, 1.48f);
    EXPECT_FALSE(m.bAutomatic);
    M::Wheel(m, -120);  // the current zoom, not the target, is the base
    EXPECT_FLOAT_EQ(m.fTargetZoom, 0.52f);
    m.fZoom = 2.0f;
    M::Wheel(m, 240);
    EXPECT_FLOAT_EQ(m.fTargetZoom, 3.92f);

    // Ten notches each way, the view settling between them, stop at the bounds.
    for (int delta : {120, -120}) {
        SCOPED_TRACE(delta);
        SPanoramaMotion n = started();
        for (int i = 0; i < 10; ++i) {
            M::Wheel(n, delta);
            settle(n);
        }
        EXPECT_FLOAT_EQ(n.fTargetZoom, delta > 0 ? 5.0f : 0.5f);
        EXPECT_NEAR(n.fZoom, n.fTargetZoom, 0.01f);
    }
    // A huge step out would turn the factor negative: the target stays at the lower bound.
    M::Wheel(m, -12000);
    EXPECT_FLOAT_EQ(m.fTargetZoom, 0.5f);
}

TEST(CPanoramaMotion, TicksAtGivenIntervals)
{
    // From the start values (yaw -1.57, yaw speed 0.003, zoom 1.3 towards 1.0), one tick of T ms:
    // yaw + 0.003 T / 30, speed x (1 - 0.05 T / 30), zoom + (1 - 1.3) x 0.1 T / 30.
    struct Case {
        float interval;
        double yaw, yawSpeed, zoom;
    } cases[] = {
        {30.0f, -1.567, 0.00285, 1.27},
        {15.0f, -1.5685, 0.002925, 1.285},
        {60.0f, -1.564, 0.0027, 1.24},
        {31.0f, -1.5669, 0.003 * (1 - 0.05 * 31 / 30.0), 1.3 - 0.3 * 0.1 * 31 / 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        SPanoramaMotion m = started();
        ASSERT_TRUE(M::Tick(m, c.interval));
        EXPECT_NEAR(m.fYaw, c.yaw, 1e-6);
        EXPECT_NEAR(m.fYawSpeed, c.yawSpeed, 1e-8);
        EXPECT_NEAR(m.fZoom, c.zoom, 1e-6);
        EXPECT_EQ(m.fPitch, 0.0f);
    }
    EXPECT_FLOAT_EQ(M::TimerInterval(20.0f), 31.0f);
    EXPECT_FLOAT_EQ(M::TimerInterval(0.0f), 1.0f);
    EXPECT_EQ(static_cast<int>(M::TimerInterval(20.5f)), 31);  // 31.75, truncated for the timer
}

TEST(CPanoramaMotion, SettledViewTicksNothing)
{
    SPanoramaMotion m = started();
    m.bRedraw = false;
    m.fYawSpeed = 0.00009f;
    m.fPitchSpeed = -0.00009f;
    m.fZoom = 1.0f;
    m.fTargetZoom = 1.0099f;
    const SPanoramaMotion before = m;
    EXPECT_TRUE(M::Idle(m));
    EXPECT_FALSE(M::Tick(m, 30.0f));
    EXPECT_EQ(m.fYaw, before.fYaw);
    EXPECT_EQ(m.fZoom, before.fZoom);
    EXPECT_EQ(m.fYawSpeed, before.fYawSpeed);
    // Each of these keeps the view moving.
    struct Case {
        const char* name;
        void (*change)(SPanoramaMotion&);
    } cases[] = {
        {"zoom 0.01 off", [](SPanoramaMotion& n) { n.fTargetZoom = 1.0101f; }},
        {"yaw speed", [](SPanoramaMotion& n) { n.fYawSpeed = 0.0001f; }},
        {"pitch speed", [](SPanoramaMotion& n) { n.fPitchSpeed = -0.0001f; }},
        {"redraw", [](SPanoramaMotion& n) { n.bRedraw = true; }},
        {"swing", [](SPanoramaMotion& n) { n.bAutomatic = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SPanoramaMotion n = before;
        c.change(n);
        EXPECT_TRUE(M::Tick(n, 30.0f));
    }
    // Left alone, a drifting view comes to rest.
    SPanoramaMotion drift = started();
    int ticks = 0;
    while (M::Tick(drift, 30.0f) && ticks < 10000) {
        drift.bRedraw = false;
        ++ticks;
    }
    EXPECT_LT(ticks, 10000);
    EXPECT_TRUE(M::Idle(drift));
}

TEST(CPanoramaMotion, PoleStopsThePitchAndYawIsNeverWrapped)
{
    for (float speed : {0.2f, -0.2f}) {
        SCOPED_TRACE(speed);
        SPanoramaMotion m = started();
        m.fPitchSpeed = speed;
        m.fYawSpeed = 0.5f;
        float last = m.fPitch;
        for (int i = 0; i < 40; ++i) {
            M::Tick(m, 30.0f);
            EXPECT_LE(std::fabs(m.fPitch), M::kPole);
            EXPECT_GE(std::fabs(m.fPitch), std::fabs(last));
            last = m.fPitch;
        }
        EXPECT_EQ(m.fPitch, speed > 0 ? M::kPole : -M::kPole);
        EXPECT_EQ(m.fPitchSpeed, 0.0f);
        EXPECT_GT(m.fYaw, 6.0f);  // turned past a full circle and still counting
    }
    EXPECT_EQ(M::kPole, 1.57079625f);
}

TEST(CPanoramaMotion, SwingIsTheSameMotionPerSecondAtAnyInterval)
{
    // The swing's path after one second, from 100 ticks of 10 ms or 20 ticks of 50 ms.
    SPanoramaMotion a = started(), b = started();
    M::StartAutomatic(a);
    M::StartAutomatic(b);
    EXPECT_EQ(a.fYawSpeed, 0.0f);
    EXPECT_FLOAT_EQ(a.fTargetZoom, 1.0f);
    for (int i = 0; i < 100; ++i) M::Tick(a, 10.0f);
    for (int i = 0; i < 20; ++i) M::Tick(b, 50.0f);
    EXPECT_NEAR(a.fYaw, b.fYaw, 1e-4);
    EXPECT_NEAR(a.fPitch, b.fPitch, 1e-5);
    // The path itself: after n steps of 4, a = 1.3 n, b = 1.2 n with the arguments times T / 30.
    const double n = 400, t = 10.0 / 30.0, pi = 3.1415927410125732;
    EXPECT_NEAR(a.fYaw, pi * std::sin(1.3 * n * 0.000473 * t) + 0.7721 * pi * std::cos(1.3 * n * 0.000179 * t), 1e-5);
    EXPECT_NEAR(a.fPitch, 0.12 * std::cos(1.2 * n * 0.0037 * t) + 0.12 * std::sin(1.2 * n * 0.0017 * t), 1e-5);
    EXPECT_EQ(a.iAutoStep, 400);

    // A steady speed turns the view by the same angle per second at any interval.
    SPanoramaMotion c = started(), d = started();
    M::Tick(c, 60.0f);
    M::Tick(d, 30.0f);
    EXPECT_NEAR(c.fYaw + 1.57f, 2.0f * (d.fYaw + 1.57f), 1e-6);
}

TEST(CPanoramaMotion, LongIntervalsStopTheViewInsteadOfTurningItRound)
{
    for (float interval : {300.0f, 599.0f, 700.0f, 1200.0f, 1500.0f, 5000.0f}) {
        SCOPED_TRACE(interval);
        SPanoramaMotion m = started();
        M::Drag(m, 3000, -1500, false, false);
        float yawSpeed = m.fYawSpeed, pitchSpeed = m.fPitchSpeed;
        const float startZoom = m.fZoom;
        for (int i = 0; i < 30; ++i) {
            M::Tick(m, interval);
            EXPECT_GE(m.fYawSpeed, 0.0f);
            EXPECT_LE(m.fYawSpeed, yawSpeed);
            EXPECT_LE(std::fabs(m.fPitchSpeed), std::fabs(pitchSpeed));
            EXPECT_FALSE(m.fPitchSpeed < 0.0f);
            yawSpeed = m.fYawSpeed;
            pitchSpeed = m.fPitchSpeed;
            // The zoom moves towards its target and never past it.
            EXPECT_LE(m.fZoom, startZoom);
            EXPECT_GE(m.fZoom, m.fTargetZoom);
            EXPECT_TRUE(std::isfinite(m.fYaw));
        }
    }
    EXPECT_EQ(M::SpeedFactor(700.0f), 0.0f);
    EXPECT_FLOAT_EQ(M::SpeedFactor(300.0f), 0.5f);
    EXPECT_FLOAT_EQ(M::SpeedFactor(30.0f), 0.95f);
    EXPECT_EQ(M::ZoomFactor(1500.0f), 1.0f);
}
