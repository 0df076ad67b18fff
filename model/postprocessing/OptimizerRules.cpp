/*
 * Builds the gradient stops of a slider groove and decides whether a reset has anything to do;
 * both functions depend on their arguments alone.
 */
#include "OptimizerRules.h"

#include <cmath>

namespace {

QString stop(float at, const char* colour)
{
    // asprintf formats in the C locale, so the number keeps its decimal point; a locale's decimal
    // comma would clash with the commas that separate the stops.
    return QString::asprintf(", stop:%f #%s", static_cast<double>(at), colour);
}

}  // namespace

QString CalcOptimizeSliderStylesheet(float c, float v)
{
    const float d = 0.001f;
    QString s = QStringLiteral("stop:0 #5f5f5f");
    if (c == v)
        s += stop(c - d, "5f5f5f") + stop(c, "bfbfbf") + stop(v + d, "5f5f5f");
    else if (v > c)
        s += stop(c - d, "5f5f5f") + stop(c, "bfbfbf") + stop(v, "bfbfbf") + stop(v + d, "5f5f5f");
    else
        s += stop(v - d, "5f5f5f") + stop(v, "9f9f9f") + stop(c, "9f9f9f") + stop(c + d, "5f5f5f");
    return s + QStringLiteral(", stop:1 #5f5f5f");
}

bool OptimizerResetWanted(const std::array<float, 5>& trends, const std::array<float, 5>& learned, float opacity)
{
    for (size_t i = 0; i < trends.size(); ++i)
        if (std::fabs(trends[i]) >= 0.01f || std::fabs(learned[i]) >= 0.01f) return true;
    return std::fabs(1.0f - opacity) > 0.001f;
}
