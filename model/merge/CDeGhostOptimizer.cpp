/*
 * Searches for a de-ghosting method and blend fraction by merging and measuring through the
 * caller's callbacks. Run first settles the method from the two ends of the blend range, then
 * reuses those two luminances as the starting bracket of the bisection.
 */
#include "CDeGhostOptimizer.h"

#include <cmath>
#include <sstream>

namespace {

// Floats as a default-formatted stream writes them ("0.25", "1e-05").
QString num(float v)
{
    std::ostringstream s;
    s << v;
    return QString::fromStdString(s.str());
}

}  // namespace

CDeGhostOptimizer::SResult CDeGhostOptimizer::Run(const STrials& t)
{
    SResult r;
    const auto say = [&t](const QString& line) {
        if (t.log) t.log(line);
    };
    // Measurements go through this lambda so that merges stays right: two per method tried, one at
    // 0.5 and one per bisection.
    const auto at = [&](float b) {
        ++r.merges;
        return t.luminanceAt(b);
    };
    float l0 = 0.0f, l1 = 0.0f;
    const int methods = t.methods < 1 ? 1 : t.methods;
    for (int i = 0; i < methods; ++i) {
        r.method = i;
        t.selectMethod(i);
        l1 = at(1.0f);
        l0 = at(0.0f);
        const float span = std::fabs(l0 - l1);
        say(QStringLiteral("Auto DeGhost: ") + num(l0) + "/" + num(l1) + " -> span: " + num(span));
        if (span >= 0.1f * l0) break;
    }
    // With L0 0.5 and L1 0.3 the target is 0.34 and the tolerance 0.005.
    const float target = 0.2f * l0 + 0.8f * l1;
    const float tolerance = 0.025f * std::fabs(l0 - l1);
    float lo = 0.0f, hi = 1.0f, lumLo = l0, lumHi = l1, mid = 0.5f;
    float lm = at(mid);
    const auto iteration = [&](int step) {
        say(QStringLiteral(" Iteration: ") + QString::number(step) + " | " + num(lumLo) + " - " + num(lumHi) + " -> " +
            num(lm) + "/" + num(target));
    };
    int step = 0;
    for (; step < kMaxBisections; ++step) {
        if (std::fabs(lm - target) <= tolerance) break;
        iteration(step);
        // Luminance may rise or fall with the blend, so the side depends on the bracket's
        // direction. With 0.5 falling to 0.3, a middle of 0.4 and target 0.34, lo moves to 0.5 and
        // the next trial is 0.75.
        bool moveLo;
        if (lumHi > lumLo)
            moveLo = target < lumLo || target >= lm;
        else
            moveLo = lumHi <= target && target < lm;
        if (moveLo) {
            lo = mid;
            lumLo = lm;
        } else {
            hi = mid;
            lumHi = lm;
        }
        mid = (lo + hi) / 2.0f;
        lm = at(mid);
        ++r.bisections;
    }
    iteration(step);
    // The last trial was made at this fraction with r.method selected, so the caller's merged
    // picture already matches the result.
    r.blend = mid;
    return r;
}
