/*
 * Keeps the settings of sequence playback consistent with each other. Init fits the speed range to
 * the number of exposures, SetDefault and IsDefault work relative to that range, and SetPlayMode
 * derives the direction from the mode.
 */
#include "SPlayParam.h"

#include <algorithm>
#include <cmath>

void SPlayParam::Reset()
{
    fSpeedMin = fSPEED_MIN;
    fSpeedMax = fSPEED_MAX;
    fSpeedDefault = 0.0f;
    eMode = ePM_NONE;
    bImageBlend = false;
    fSpeed = 0.0f;
    fDirection = 0.0f;
    fPosRel = 0.0f;
    fWeightBlendRel = 0.0f;
    // Must come last: it copies fSpeedDefault into the speed, and the direction of 0 set above
    // makes ping-pong start forwards.
    SetDefault();
}

void SPlayParam::SetDefault()
{
    bImageBlend = bDEFAULT_IMAGE_BLEND;
    fSpeed = fSpeedDefault;
    fWeightBlendRel = fDEFAULT_WEIGHT_BLEND_REL;
    SetPlayMode(eDEFAULT_MODE);
}

void SPlayParam::SetPlayMode(EPlayMode mode)
{
    eMode = mode;
    switch (mode) {
    case ePM_FORWARD: fDirection = 1.0f; break;
    case ePM_BACKWARD: fDirection = -1.0f; break;
    case ePM_PINGPONG: fDirection = fDirection >= 0.0f ? 1.0f : -1.0f; break;
    default: fDirection = 0.0f; break;
    }
}

bool SPlayParam::IsDefault() const
{
    // The speed tolerance grows with the range: 0.4 .. 10 allows a deviation of 0.096.
    return eMode == ePM_PINGPONG && bImageBlend && std::fabs(fSpeed - fSpeedDefault) <= (fSpeedMax - fSpeedMin) * 0.01f &&
           std::fabs(fWeightBlendRel - fDEFAULT_WEIGHT_BLEND_REL) <= 0.01f;
}

void SPlayParam::Init(int n)
{
    if (n < 2) {
        Reset();
        return;
    }
    // For n = 5, r is 2: range 0.4 .. 10, default 2. For n = 300, r is 120: the limits cut 24 to 1
    // and 600 to 500.
    const float r = static_cast<float>(n) / 2.5f;
    fSpeedMin = std::clamp(0.2f * r, fSPEED_MIN, 1.0f);
    fSpeedMax = std::clamp(5.0f * r, 5.0f, fSPEED_MAX);
    fSpeedDefault = std::clamp(r, fSpeedMin, fSpeedMax);
    // Before the clamp, which would otherwise turn an unset speed of 0 into the minimum instead of
    // the default.
    if (fSpeed < fSPEED_MIN) fSpeed = fSpeedDefault;
    fSpeed = std::clamp(fSpeed, fSpeedMin, fSpeedMax);
}

float SPlayParam::SpeedToPercent(float speed) const
{
    const float range = fSpeedMax - fSpeedMin;
    // Written as a negation so that a NaN range also ends here, before the division.
    if (!(range > 0.0f)) return 0.0f;
    return std::clamp((std::clamp(speed, fSpeedMin, fSpeedMax) - fSpeedMin) / range, 0.0f, 1.0f);
}

float SPlayParam::PercentToSpeed(float fraction) const
{
    const float speed = fSpeedMin + (fSpeedMax - fSpeedMin) * std::clamp(fraction, 0.0f, 1.0f);
    // std::clamp needs its lower bound not above the upper one; std::max ensures that for a
    // reversed range.
    return std::clamp(speed, fSpeedMin, std::max(fSpeedMin, fSpeedMax));
}

QString SPlayParam::ToString(EPlayMode mode)
{
    switch (mode) {
    case ePM_PINGPONG: return QStringLiteral("ePM_PINGPONG");
    case ePM_FORWARD: return QStringLiteral("ePM_FORWARD");
    case ePM_BACKWARD: return QStringLiteral("ePM_BACKWARD");
    default: return QStringLiteral("ePM_NONE");
    }
}

SPlayParam::EPlayMode SPlayParam::FromString(const QString& text)
{
    for (EPlayMode m : {ePM_PINGPONG, ePM_FORWARD, ePM_BACKWARD})
        if (text == ToString(m)) return m;
    return ePM_NONE;
}
