#pragma once
// The panorama viewer's motion without a window: the view size for a screen, the start values, the
// joystick drag, the wheel zoom, one timer tick of turning, swinging and zoom easing, and the timer
// interval after a measured render. Angles are radians, speeds radians per 30 ms, intervals
// milliseconds; every per-tick change is scaled by interval / 30, so the motion per second does not
// depend on the timer's interval.
#include <QSize>

struct SPanoramaMotion {
    float fYaw = 0.0f;         // horizontal view angle; never wrapped
    float fPitch = 0.0f;       // vertical view angle, within -kPole..kPole
    float fYawSpeed = 0.0f;    // per 30 ms
    float fPitchSpeed = 0.0f;  // per 30 ms
    float fZoom = 1.0f;        // the magnification rendered
    float fTargetZoom = 1.0f;  // what fZoom eases towards, within kMinZoom..kMaxZoom
    bool bRedraw = false;      // the next tick renders even when nothing moves
    bool bAutomatic = false;   // the automatic swing replaces the angles
    int iAutoStep = 0;         // step counter of the swing; grows by 4 a tick
};

class CPanoramaMotion {
public:
    CPanoramaMotion() = delete;

    static constexpr float kPole = 1.5707963f;  // the single-precision step below the float nearest pi / 2
    static constexpr float kMinZoom = 0.5f;
    static constexpr float kMaxZoom = 5.0f;

    // The view for a screen: factor c from 0.9 down by 0.05 (at most 17 factors, to 0.1) until the
    // height trunc(c * W / 2) rounded down to a multiple of 32 is below the screen height; the width
    // trunc(c * W) rounded down to a multiple of 32. 1920 x 1080 gives 1728 x 864.
    static QSize ViewSize(const QSize& screen);

    // Start values: yaw -1.57, pitch 0, a slow sideways drift (yaw speed 0.003), zoom 1.3 easing to 1.0,
    // swing off, a redraw due. The swing's step counter stays.
    static void Reset(SPanoramaMotion& m);
    // The offset (dx, dy) from the press point as a joystick: yaw speed dx / 15000 / sqrt(zoom) * 2 and
    // pitch speed dy / -7500 / sqrt(zoom) * 2, each negated by its invert switch; the swing goes off.
    static void Drag(SPanoramaMotion& m, int dx, int dy, bool invertHorizontal, bool invertVertical);
    // A wheel delta (120 a notch): the target becomes (1 + 0.004 * delta) times the current zoom,
    // kept within kMinZoom..kMaxZoom (a NaN becomes kMinZoom); the swing goes off.
    static void Wheel(SPanoramaMotion& m, int delta);
    // The swing switched on: both speeds stop and the target zoom is 1.
    static void StartAutomatic(SPanoramaMotion& m);

    // Nothing moves: zoom within 0.01 of its target, both speeds below 0.0001, no redraw due, no swing.
    static bool Idle(const SPanoramaMotion& m);
    // Speed kept per tick of interval ms: 1 - 0.05 * interval / 30 (5 % per 30 ms), within 0..1, so that a
    // long interval stops the view instead of turning it round or spinning it away.
    static float SpeedFactor(float interval);
    // Share of the remaining distance to the target zoom covered in a tick: 0.1 * interval / 30, at most 1
    // (a long interval reaches the target instead of overshooting it).
    static float ZoomFactor(float interval);
    // One tick of interval ms: false and nothing changed when idle; otherwise the angles advance by
    // their speeds, the pitch stops at a pole (its speed zeroed), the swing replaces the angles or the
    // speeds decay, the zoom eases, and true (a frame is due). The redraw flag is left to the caller.
    static bool Tick(SPanoramaMotion& m, float interval);
    // The timer interval after a render of renderTime ms: 1.5 * renderTime + 1 (31 for 20 ms); the timer
    // takes it truncated to whole milliseconds.
    static float TimerInterval(float renderTime);
};
