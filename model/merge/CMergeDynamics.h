#pragma once
// CMergeDynamics: the dynamics and smoothing rules of the operator dock. The sigmoid fitting loop sets
// the sigmoid fraction to (1 - L)^p from the mean luminance L (0..1) of the merged picture and merges
// again until two measurements differ by at most 0.01 (at most 10 merges); the contrast text states
// the dynamic range of the last merge; the smoothing strengths are fractions of the "Glättung" slider
// (parameter slot 4) that depend on the operator list row.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CMergeDynamics {
public:
    static constexpr int kMaxFitMerges = 10;
    static constexpr float kFitTolerance = 0.01f;
    // Exponents of the buttons "Hochkontrast", "Optimal" and "Komprimiert".
    static constexpr float kHighContrast = 6.0f, kOptimal = 2.2f, kCompressed = 0.5f;

    // The loop: luminance() measures the picture merged last; apply(f) sets the sigmoid fraction f and
    // merges. Returns the number of merges it started (2 to 10).
    static int FitSigmoid(float exponent, const std::function<float()>& luminance,
                          const std::function<void(float)>& apply);

    // "Dynamik: 1023:1 (10.00 EV)" for ratio 1023: the ratio without decimals, EV = log2(ratio + 1)
    // padded to five characters; "Dynamik:" is translated in context "HDROperatorDockWidget".
    static QString ContrastText(float ratio);

    // Mean luminance 0..1 of an interleaved 16-bit RGB picture, on the band runners; 0 for none.
    static float MeanLuminance(const unsigned short* picture, int width, int height);
    // The sigmoid curve picture (ARGB32, width x height, one row after the other) for a sigmoid fraction:
    // the engine's background, a dotted grid and the curve filled with a grey ramp. MP_SUCCESS; sizes it
    // cannot serve leave pixels empty: MP_NORESOLUTION for a side below 1, MP_OUTOFMEMORY for more pixels
    // than MP_MAX_PIXELS, more bytes than the process can still take, or a failed allocation.
    static int SigmoidCurve(float sigmoid, int width, int height, std::vector<std::uint32_t>& pixels);

    // Whether operator row 0 ("Durchschnitt", no "Glättung" slider) or another row: only other rows
    // offer the four strengths.
    static bool SmoothingOffered(int row) { return row != 0; }
    // The fractions of "scharf", "normal", "weich", "sehr weich" for an operator row.
    static std::array<float, 4> SmoothingStrengths(int row);
    // The combo entry (1..4) whose strength lies within 0.01 of x; 0 ("individuell") when none does.
    static int SmoothingEntry(int row, float x);
};
