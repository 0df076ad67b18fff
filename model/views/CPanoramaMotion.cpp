/*
 * Moves a panorama view over time: user input changes speeds, the zoom target or the swing switch,
 * and the timer's Tick turns them into new angles and a new zoom. All state lies in the caller's
 * SPanoramaMotion, which Reset fills before the first tick. Tick asks Idle first, so a view at
 * rest costs no render.
 */
#include "CPanoramaMotion.h"

#include <cmath>

namespace {

constexpr double kPi = 3.1415927410125732;  // single-precision pi, as the swing's path is defined with it
constexpr int kViewStep = 32;               // view sizes are multiples of this

int downToStep(double v) { return static_cast<int>(v) / kViewStep * kViewStep; }

}  // namespace

QSize CPanoramaMotion::ViewSize(const QSize& screen)
{
    const double w = screen.width();
    QSize view;
    for (int i = 0; i < 17; ++i) {
        // 0.9 - 0.05 i taken exactly: subtracting 0.05 again and again lands just below 0.5, 0.45, ... and
        // costs a whole step of 32 pixels where c * W is a multiple of 32.
        const double c = (90 - 5 * i) / 100.0;
        // On a 1920 x 800 screen 0.9 gives height 864 and 0.85 gives 816, rounded down to 800,
        // which is not below 800; 0.8 gives 1536 x 768 and ends the search. If no factor fits, the
        // view of the last one, 0.1, is returned.
        view = QSize(downToStep(c * w), downToStep(c * w * 0.5));
        if (view.height() < screen.height()) break;
    }
    return view;
}

void CPanoramaMotion::Reset(SPanoramaMotion& m)
{
    m.bRedraw = true;
    m.fYaw = -1.57f;
    m.fPitch = 0.0f;
    m.fYawSpeed = 0.003f;
    m.fPitchSpeed = 0.0f;
    m.fZoom = 1.3f;
    m.fTargetZoom = 1.0f;
    m.bAutomatic = false;
}

void CPanoramaMotion::Drag(SPanoramaMotion& m, int dx, int dy, bool invertHorizontal, bool invertVertical)
{
    // Dividing by the root of the zoom slows the turn in a magnified view: dx 150 gives 0.02 at
    // zoom 1 and 0.01 at zoom 4. The speeds are replaced, not added to, so dx and dy must be the
    // whole offset from the press point.
    const float s = std::sqrt(m.fZoom);
    m.fYawSpeed = static_cast<float>(dx) / 15000.0f / s * 2.0f;
    if (invertHorizontal) m.fYawSpeed = -m.fYawSpeed;
    m.fPitchSpeed = static_cast<float>(dy) / -7500.0f / s * 2.0f;
    if (invertVertical) m.fPitchSpeed = -m.fPitchSpeed;
    m.bAutomatic = false;
}

void CPanoramaMotion::Wheel(SPanoramaMotion& m, int delta)
{
    // The base is the zoom shown now, not the pending target: at zoom 1 a notch of 120 aims at
    // 1.48, and a second one before the next tick aims at 1.48 again.
    float target = (1.0f + 0.004f * static_cast<float>(delta)) * m.fZoom;
    if (!(target >= kMinZoom))
        target = kMinZoom;
    else if (target > kMaxZoom)
        target = kMaxZoom;
    m.fTargetZoom = target;
    m.bAutomatic = false;
}

void CPanoramaMotion::StartAutomatic(SPanoramaMotion& m)
{
    m.bAutomatic = true;
    m.fYawSpeed = 0.0f;
    m.fPitchSpeed = 0.0f;
    m.fTargetZoom = 1.0f;
}

bool CPanoramaMotion::Idle(const SPanoramaMotion& m)
{
    return std::fabs(m.fZoom - m.fTargetZoom) < 0.01f && std::fabs(m.fYawSpeed) < 0.0001f &&
           std::fabs(m.fPitchSpeed) < 0.0001f && !m.bRedraw && !m.bAutomatic;
}

float CPanoramaMotion::SpeedFactor(float interval)
{
    const float f = 1.0f + 0.05f * interval / -30.0f;
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);  // beyond 600 ms the plain rule would reverse the speed
}

float CPanoramaMotion::ZoomFactor(float interval)
{
    const float f = 0.1f * interval / 30.0f;
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);  // beyond 300 ms the plain rule would overshoot the target
}

bool CPanoramaMotion::Tick(SPanoramaMotion& m, float interval)
{
    const float z = m.fZoom;
    if (Idle(m)) return false;
    const float t = interval / 30.0f;
    m.fYaw += m.fYawSpeed * t;
    m.fPitch += m.fPitchSpeed * t;
    // The negated test also catches a NaN pitch, which then lands on the lower pole.
    if (!(m.fPitch > -kPole)) {
        m.fPitch = -kPole;
        m.fPitchSpeed = 0.0f;
    }
    else if (m.fPitch >= kPole) {
        m.fPitch = kPole;
        m.fPitchSpeed = 0.0f;
    }
    if (m.bAutomatic) {
        // The swing computes both angles afresh from the step counter, overwriting the additions
        // above. Its pitch stays within 0.24 of the horizon, so it needs no pole check.
        m.iAutoStep += 4;
        const double a = static_cast<float>(1.3f * static_cast<float>(m.iAutoStep));
        const double b = static_cast<float>(1.2f * static_cast<float>(m.iAutoStep));
        const double T = static_cast<double>(interval) / 30.0;
        m.fYaw = static_cast<float>(kPi * std::sin(a * 0.000473 * T) +
                                    static_cast<double>(0.7721f) * kPi * std::cos(a * 0.000179 * T));
        m.fPitch = static_cast<float>(static_cast<double>(0.12f) * std::cos(b * 0.0037 * T) +
                                      static_cast<double>(0.12f) * std::sin(b * 0.0017 * T));
    }
    else {
        const float f = SpeedFactor(interval);
        m.fYawSpeed *= f;
        m.fPitchSpeed *= f;
    }
    // At 30 ms a zoom of 1.3 with target 1.0 becomes 1.27. The distance only shrinks by a share
    // each tick, so it is the 0.01 tolerance in Idle that ends the easing.
    m.fZoom = z + (m.fTargetZoom - z) * ZoomFactor(interval);
    return true;
}

float CPanoramaMotion::TimerInterval(float renderTime) { return 1.5f * renderTime + 1.0f; }
