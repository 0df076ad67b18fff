#pragma once
// CSliderAnimation: the real-time preview of one slider. Over 1,500 steps the slider runs from its start up to
// the end of its range, down to the start of the range and back up to its start (t grows by 0.0013333333 a
// step: t while t <= 1, 2 - t up to 2, t - 2 beyond). Every step stands for 3.5 ms of calculation: a step is
// computed while the time owed is below 3.5 ms, otherwise skipped and 3.5 ms paid back, so a slow frame costs
// skipped steps and the sweep keeps its pace. The last step (the 1,500th, or the next step after Escape set the
// engine's key-pressed flag or something set the animation mode back to 0) is always computed. While it runs
// the engine's kernel sample rate is 0.45 and its exponent at least 3.5 (a not-a-number exponent stays); both
// are restored at the end, and the animation mode is 1 (the application's event filter then swallows input).
// GUI thread only: the loop processes pending events at every step through its host.
class CSliderAnimation {
public:
    static constexpr int kSteps = 1500;
    static constexpr float kStep = 0.0013333333f;
    static constexpr double kStepBudgetMs = 3.5;
    static constexpr float kSampleRate = 0.45f;
    static constexpr float kMinExponent = 3.5f;

    // What the loop drives: the slider, the event loop, a frame of the preview and the clock.
    class IHost {
    public:
        virtual ~IHost() = default;
        virtual float Value() const = 0;
        virtual void SetValue(float value) = 0;
        virtual void ProcessEvents() = 0;
        // Computes one frame with the slider's present value.
        virtual void ComputeFrame() = 0;
        // Milliseconds of a steady clock.
        virtual double Now() const = 0;
    };

    struct SResult {
        int framesComputed = 0;
        double meanFrameMs = 0.0;  // over the computed frames
        bool escaped = false;      // ended by the key-pressed flag: the slider keeps the value it reached
    };

    // The slider value at sweep position t (start + steps x kStep).
    static float SweepValue(float t);
    // Runs the sweep from the slider's present value.
    static SResult Run(IHost& host);
};
