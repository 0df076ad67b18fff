/*
 * Plays one slider through its range while measuring what each frame costs. Run borrows the
 * engine's global sample rate, exponent and animation mode, drives the host step by step and hands
 * the settings back before the final frame.
 */
#include "CSliderAnimation.h"

#include <cmath>

#include "MP_Settings.h"

float CSliderAnimation::SweepValue(float t)
{
    if (t <= 1.0f) return t;
    if (t <= 2.0f) return 2.0f - t;
    return t - 2.0f;
}

CSliderAnimation::SResult CSliderAnimation::Run(IHost& host)
{
    const float savedRate = MP_UI_GetKernelSampleRate();
    const float savedExponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(kSampleRate);
    if (savedExponent < kMinExponent) MP_UI_SetKernelExponent(kMinExponent);
    // Events already waiting are handled before the key flag is cleared, so an earlier key press
    // cannot end the sweep at once.
    host.ProcessEvents();
    MP_UI_SetAnimMode(1);
    MP_UI_SetKeyPressedMode(0);

    SResult result;
    const float start = host.Value();
    float t = start;
    double owed = 0.0, total = 0.0;
    for (int step = 0; step < kSteps; ++step) {
        host.ProcessEvents();
        const bool last = step == kSteps - 1 || MP_UI_GetKeyPressedMode() != 0 || MP_UI_GetAnimMode() == 0;
        t += kStep;
        host.SetValue(SweepValue(t));
        if (last) {
            // Restored ahead of the last frame, so that the picture left on screen is computed
            // with the normal settings.
            MP_UI_SetKernelSampleRate(savedRate);
            MP_UI_SetKernelExponent(savedExponent);
            MP_UI_SetAnimMode(0);
            result.escaped = MP_UI_GetKeyPressedMode() != 0;
            if (!result.escaped) host.SetValue(start);
            host.ProcessEvents();
        }
        if (owed < kStepBudgetMs || last) {
            const double begin = host.Now();
            host.ComputeFrame();
            owed = host.Now() - begin;
            MP_UI_SetAnimModeFrameTime(static_cast<float>(owed));
            total += owed;
            ++result.framesComputed;
        } else {
            // A 10 ms frame leaves 10, then 6.5, then 3.0 owed: two steps are skipped and the
            // third is computed.
            owed -= kStepBudgetMs;
        }
        if (last) break;
    }
    MP_UI_SetKernelSampleRate(savedRate);
    MP_UI_SetKernelExponent(savedExponent);
    if (result.framesComputed > 0) result.meanFrameMs = total / result.framesComputed;
    return result;
}
