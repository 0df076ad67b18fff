/*
 * Holds the dock's rules for the sigmoid and smoothing controls and passes picture work to the
 * engine. The fitting loop knows the picture only through its two callbacks, so apply must have
 * finished merging before it returns, or the next luminance call would measure the old picture.
 */
#include "CMergeDynamics.h"

#include <QCoreApplication>
#include <cmath>
#include <new>

#include "MP_Arguments.h"
#include "MP_AvailableMemory.h"
#include "MP_HDRFusion.h"
#include "MP_LuminanceStats.h"
#include "MP_Status.h"

int CMergeDynamics::FitSigmoid(float exponent, const std::function<float()>& luminance,
                               const std::function<void(float)>& apply)
{
    // Lies outside 0..1, so the first comparison cannot pass and a second merge follows.
    float previous = -1.0f;
    int merges = 0;
    for (;;) {
        const float l = luminance();
        // Exponent 0.5 and luminance 0.36 give the fraction 0.8.
        apply(std::pow(1.0f - l, exponent));
        ++merges;
        if (std::fabs(previous - l) <= kFitTolerance || merges >= kMaxFitMerges) return merges;
        previous = l;
    }
}

QString CMergeDynamics::ContrastText(float ratio)
{
    // Adding 1 keeps the logarithm defined at ratio 0, which gives 0 EV.
    const double ev = std::log2(static_cast<double>(ratio) + 1.0);
    return QCoreApplication::translate("HDROperatorDockWidget", "Dynamik:") +
           QString::asprintf(" %.0lf:1 (%5.2f EV)", static_cast<double>(ratio), ev);
}

std::array<float, 4> CMergeDynamics::SmoothingStrengths(int row)
{
    if (row == 1 || row == 2) return {0.0f, 0.1f, 0.2f, 0.5f};
    if (row >= 3 && row <= 8) return {0.1f, 0.25f, 0.5f, 1.0f};
    if (row == 10) return {0.25f, 0.5f, 0.75f, 1.0f};
    return {0.0f, 0.25f, 0.5f, 0.75f};
}

int CMergeDynamics::SmoothingEntry(int row, float x)
{
    if (!SmoothingOffered(row)) return 0;
    const std::array<float, 4> s = SmoothingStrengths(row);
    // Strengths of a row lie at least 0.1 apart, so no more than one matches: row 10 with 0.505
    // gives entry 2.
    for (int k = 0; k < 4; ++k)
        if (std::fabs(s[k] - x) < 0.01f) return k + 1;
    return 0;
}

float CMergeDynamics::MeanLuminance(const unsigned short* picture, int width, int height)
{
    return MP_MT_GetAverageLuminanceFull(picture, static_cast<float>(width), static_cast<float>(height));
}

int CMergeDynamics::SigmoidCurve(float sigmoid, int width, int height, std::vector<std::uint32_t>& pixels)
{
    pixels.clear();
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Widened before multiplying, as 65536 x 65536 would overflow an int.
    const std::uint64_t count = std::uint64_t(width) * std::uint64_t(height);
    // Every pixel is written: a curve the memory cannot hold is refused before any is taken.
    if (count > MP_MAX_PIXELS || !MP_MemoryAvailableFor(count * sizeof(std::uint32_t))) return MP_OUTOFMEMORY;
    try {
        pixels.resize(count);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_UI_argb_paintHDRsigmoidCurve(pixels.data(), width, height, width, sigmoid);
}
