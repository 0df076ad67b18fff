/*
 * Holds the benchmark's rules as static functions without state of their own. From the elapsed
 * time they derive the phase, its label and the view column; from frame times, the needle's angle
 * and colour; from the phase statistics, throughput, score and star rating. Page brings these
 * together as the HTML result, listing phases that have frames and adding the score once the run
 * length has passed.
 */
#include "CBenchmarkScore.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "Platform.h"

namespace {

// Indexed by phase - 1. The macro just marks the texts for translation; Page looks them up when it
// is built, so they follow the current language.
const char* const kLabels[CBenchmarkScore::kPhases] = {
    QT_TRANSLATE_NOOP("Benchmark", "Tonemapping"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Skizze")};

// Lower bounds of the rating bands 1.25, 1.5, .. 5 (a score below the first is rated 1).
const float kBands[] = {1000, 1300, 1700, 2200, 2800,  3500,  4300,  5200,
                        6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};

QString tr(const char* context, const char* key) { return QCoreApplication::translate(context, key); }

}  // namespace

int CBenchmarkScore::PhaseAt(double t)
{
    if (!(t > 0.0)) return 0;  // also a NaN time: nothing runs
    if (t > kRunLength) return 6;
    // A slot of 2.3 is phase 3, while exactly 2.0 is a boundary and gives 0.
    const double slot = t / kPhaseLength;
    if (slot == std::floor(slot)) return 0;  // exactly on a boundary
    return static_cast<int>(slot) + 1;
}

int CBenchmarkScore::HighlightedPhase(double t)
{
    if (!(t >= 0.0) || t >= kRunLength) return 0;
    // Unlike PhaseAt, a boundary already belongs to the phase that begins there, so the highlight
    // has no gap between phases.
    return static_cast<int>(t / kPhaseLength) + 1;
}

const char* CBenchmarkScore::PhaseLabel(int phase)
{
    return phase >= 1 && phase <= kPhases ? kLabels[phase - 1] : nullptr;
}

float CBenchmarkScore::TargetColumn(int phase)
{
    if (phase < 1) return 0.0f;
    // Each phase looks one view width further right: phase 3 starts at 2 * 512 = 1024. Higher
    // numbers stay at the last phase's column.
    return static_cast<float>((std::min(phase, kPhases) - 1) * kViewSide);
}

float CBenchmarkScore::FinalColumn(double t)
{
    // The cosine is 1 at the end of the run, so the sweep begins at column 2047 and then glides
    // between 2047 and 0, about 110 seconds for a full swing.
    const float s = 0.5f + 0.5f * std::cos(static_cast<float>(t - kRunLength) * 0.000057f);
    return 2047.0f * s;
}

float CBenchmarkScore::StepView(float offset, float target, float frameTime)
{
    // Covers 0.5 % of the gap per millisecond: from 0 towards 512, a 10 ms frame moves 25.6
    // columns. The minimum of one column lets the view arrive, and the clamp to target stops long
    // frames from overshooting.
    const float step = (target - offset) * 0.005f * frameTime;
    if (step > 0.0f) return std::min(target, offset + std::max(1.0f, step));
    if (step < 0.0f) return std::max(target, offset + std::min(-1.0f, step));
    return offset;
}

float CBenchmarkScore::NeedleTarget(float frameTime)
{
    // The negated comparison also catches NaN. A 10 ms frame gives an angle of about 33.8; shorter
    // frames turn it further up.
    if (!(frameTime >= kSmallestFrameTime)) frameTime = kSmallestFrameTime;
    return 10.0f * (std::log(1000.0f / frameTime + 1.0f) / std::log(1.35f)) - 120.0f;
}

// Closes 7.5 % of the gap per call, whatever time has passed: from 0 towards 100 it gives 7.5,
// then about 14.4.
float CBenchmarkScore::SmoothNeedle(float angle, float target) { return angle + (target - angle) * 0.075f; }

unsigned CBenchmarkScore::NeedleColour(float angle)
{
    static const int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    float u = 2.0f * (120.0f + angle) / 240.0f;
    if (!(u >= 0.0f)) u = 0.0f;  // below the range or NaN
    // Keeps i at 0 or 1, so that stops[i + 1] exists. An angle of 60 gives u = 1.5, halfway from
    // yellow to green: 0x7FFF00.
    if (u > 1.9999f) u = 1.9999f;
    const int i = static_cast<int>(u);
    const float f = u - static_cast<float>(i);
    unsigned rgb = 0;
    for (int c = 0; c < 3; ++c) {
        const int v =
            static_cast<int>(static_cast<float>(stops[i][c]) * (1.0f - f) + static_cast<float>(stops[i + 1][c]) * f);
        rgb = (rgb << 8) | static_cast<unsigned>(v);
    }
    return rgb;
}

float CBenchmarkScore::Megapixels(const SBenchmarkPhaseStat& stat) { return ScoreUnits(stat) / 2.56f; }

float CBenchmarkScore::ScoreUnits(const SBenchmarkPhaseStat& stat)
{
    // Without frames there is no mean to divide by. The added 0.001 ms keeps the result finite for
    // a time sum of zero; a mean of 10 ms gives about 67.1 units, or 26.2 megapixels per second.
    if (!(stat.fFrames > 0.0f)) return 0.0f;
    return 2560.0f / (stat.fTimeSum / stat.fFrames + 0.001f) * 512.0f * 512.0f / 1000000.0f;
}

float CBenchmarkScore::Score(const SBenchmarkPhaseStat (&stats)[kPhases])
{
    float sum = 0.0f;
    for (const SBenchmarkPhaseStat& s : stats) sum += ScoreUnits(s);
    // A phase without frames adds 0 and so lowers the total. Five phases at 10 ms each score about
    // 4652.
    return sum * 9.80665f * 1.414f;
}

CBenchmarkScore::SRating CBenchmarkScore::Rating(float score)
{
    int band = 0;
    for (float bound : kBands)
        if (score >= bound) ++band;
    // A score of 4652 passes seven bounds: 11 quarters, shown as two full stars, one at 075 and
    // two at 000, with the text 2.75.
    const int quarters = 4 + band;  // the rating in quarter stars, 4 (one star) .. 20 (five)
    SRating r;
    for (int star = 0; star < 5; ++star) {
        const int q = std::clamp(quarters - 4 * star, 0, 4);
        r.images << QStringLiteral(":images/Star%1.png").arg(q * 25, 3, 10, QLatin1Char('0'));
    }
    r.text = QStringLiteral(" (%1/5)").arg(QString::number(quarters / 4.0));
    return r;
}

QString CBenchmarkScore::MachineLine(const QString& operatingSystem, const QString& deviceText, int calcMode,
                                     int threads)
{
    // The device is named just when its text is present and calcMode is 3; otherwise the thread
    // count stands in.
    if (!deviceText.isEmpty() && calcMode == 3) return operatingSystem + " - " + deviceText;
    return operatingSystem + QStringLiteral(" - %1 logical cores").arg(threads);
}

QString CBenchmarkScore::Page(const SBenchmarkPhaseStat (&stats)[kPhases], double t, const QString& machineLine,
                              const QDateTime& now, const QLocale& locale)
{
    QString html = "<center><font size=\"4\">";
    html += "<u>" + tr("Program", "VERSION_NAME") + " " + tr("Program", "VERSION_NORMAL") + " - " +
            Platform::kVersionText + "</u><br/><br/>";
    html += "</font><font size=\"6\">" + tr("Benchmark", "Benchmark") + "<br/></font>";
    html += "<font size=\"4\">" + machineLine + "<br/>";
    html += locale.toString(now.date(), QStringLiteral("dd.MMMM yyyy")) + " - " + now.time().toString(Qt::TextDate) +
            "<br/><br/></font>";
    const int highlighted = HighlightedPhase(t);
    for (int k = 1; k <= kPhases; ++k) {
        const SBenchmarkPhaseStat& s = stats[k - 1];
        if (!(s.fFrames > 0.0f)) continue;
        html += "<font size=\"4\"><b>" + tr("Benchmark", PhaseLabel(k)) + "</b><br/>";
        if (k == highlighted) html += "<font color=\"#4f0f0f\">";
        html += QString::asprintf("%6.2f ", static_cast<double>(Megapixels(s))) + tr("Statistic", "Megapixel/Sekunde") +
                "<br/>";
        if (k == highlighted) html += "</font>";
        html += "</font><font size=\"3\"><br/></font>";
    }
    // The same strict test as for phase 6 in PhaseAt, so the result appears when the closing sweep
    // begins.
    if (t > kRunLength) {
        const float score = Score(stats);
        html += "<br/><font size=\"5\"><b>" + tr("Benchmark", "Ihr Ergebnis") + "</b><br/>";
        html += QString::asprintf("%6.0f ", static_cast<double>(score)) + " " + tr("Program", "VERSION_NAME") + "-" +
                tr("Benchmark", "Marks") + "<br/>";
        const SRating rating = Rating(score);
        for (const QString& image : rating.images) html += "<img src=\"" + image + "\">";
        html += rating.text + "<br/>";
    }
    html += "</font></center>";
    return html;
}
