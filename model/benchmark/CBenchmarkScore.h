#pragma once
// The benchmark's arithmetic without a window: the phase of an elapsed time, the view's column walk,
// the speedometer's needle and colour, the throughput, score and star rating of the five measured
// phases, and the score page's HTML text.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// Frame statistics of one measured phase: frames counted (in steps of 1.0) and the sum of their
// frame times in ms.
struct SBenchmarkPhaseStat {
    float fFrames = 0.0f;
    float fTimeSum = 0.0f;
};

class CBenchmarkScore {
public:
    CBenchmarkScore() = delete;

    static constexpr int kPhases = 5;               // measured phases
    static constexpr double kPhaseLength = 7500.0;  // ms per measured phase
    static constexpr double kRunLength = 37500.0;   // ms of the measured run
    static constexpr int kViewSide = 512;           // the view is kViewSide x kViewSide pixels
    // The smallest frame time the engine's clock can tell from 0 (its resolution is 1 microsecond);
    // a frame time below it is taken as this, so that the needle's target stays finite.
    static constexpr float kSmallestFrameTime = 0.001f;

    // The phase whose kernels run at elapsed time t (ms): 1..5 inside the open intervals
    // (0, 7,500) .. (30,000, 37,500), 6 after 37,500 (animated, not measured), 0 at t <= 0 and at an
    // exact phase boundary (no kernel, no frame).
    static int PhaseAt(double t);
    // The phase whose block the page highlights: 1..5 for 0 <= t < 37,500 (lower bound inclusive),
    // 0 otherwise.
    static int HighlightedPhase(double t);
    // The page label (translation context "Benchmark") of phase 1..5; null for any other.
    static const char* PhaseLabel(int phase);
    // The view start column towards which phase 1..5 slides: 0, 512, 1,024, 1,536, 2,048.
    static float TargetColumn(int phase);
    // The view start column of phase 6 at t: 2,047 x (0.5 + 0.5 cos((t - 37,500) x 0.000057)).
    static float FinalColumn(double t);
    // One step of the view towards target for a frame time (ms): (target - offset) x 0.005 x
    // frameTime, at least one pixel, never past the target.
    static float StepView(float offset, float target, float frameTime);

    // The needle angle (degrees) for a frame time (ms): 10 log_1.35(1000 / frameTime + 1) - 120;
    // frame times below kSmallestFrameTime (0, negative, NaN) count as kSmallestFrameTime.
    static float NeedleTarget(float frameTime);
    // One paint's smoothing: angle + (target - angle) x 0.075.
    static float SmoothNeedle(float angle, float target);
    // The needle colour of an angle as 0xRRGGBB: red at -120 degrees or less, yellow at 0, green at
    // +120 or more; a NaN angle is red.
    static unsigned NeedleColour(float angle);

    // Megapixels processed per second of a phase (its mean frame time + 0.001 ms), 0 without frames.
    static float Megapixels(const SBenchmarkPhaseStat& stat);
    // The phase's contribution on the score's scale: 2.56 x its megapixels per second (the score
    // and its star bands are set on this scale, which keeps scores comparable between machines).
    static float ScoreUnits(const SBenchmarkPhaseStat& stat);
    // (sum of the five phases' score units) x 9.80665 x 1.414.
    static float Score(const SBenchmarkPhaseStat (&stats)[kPhases]);

    // The star rating of a score: five image sources (":images/Star000.png" .. "Star100.png") and
    // the text " (r/5)", r from 1 to 5 in steps of 0.25.
    struct SRating {
        QStringList images;
        QString text;
    };
    static SRating Rating(float score);

    // The machine line: the operating system's name, then " - " and the OpenCL device text while the
    // kernels run on an OpenCL GPU device (calcMode 3) and that text is not empty, otherwise
    // " - N logical cores".
    static QString MachineLine(const QString& operatingSystem, const QString& deviceText, int calcMode, int threads);
    // The score page at elapsed time t with the statistics of the five phases; the date's month is
    // named in the language of locale.
    static QString Page(const SBenchmarkPhaseStat (&stats)[kPhases], double t, const QString& machineLine,
                        const QDateTime& now, const QLocale& locale);
};
