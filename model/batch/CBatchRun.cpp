/*
 * Turns a batch run's snapshot and reports into counts, file names and display texts, and does the
 * engine steps that precede one series. BeginSeries and the clock calls act on program-wide engine
 * state, while the text helpers work from their arguments. FreeFileName and WrittenText both go
 * through writtenPath, so the name tested for a clash and the name shown to the user follow the
 * same rule. Estimate supplies the milliseconds that ProgressText splits into minutes and seconds.
 */
#include "CBatchRun.h"

#include <QFileInfo>
#include <cmath>

#include "CBatchEngineMode.h"
#include "COptionsStore.h"
#include "CPathGuard.h"
#include "CResultWriter.h"
#include "MP_Random.h"
#include "MP_Settings.h"
#include "MP_Task.h"

int SBatchRunSnapshot::CheckedCount() const
{
    int n = 0;
    for (const SSeries& s : series)
        if (s.present && s.checked) ++n;
    return n;
}

int SBatchRunReport::Written() const
{
    int n = 0;
    for (const SBatchSeriesReport& s : series)
        if (s.outcome == EBatchOutcome::eWritten) ++n;
    return n;
}

// Counts each entry whose outcome is not eWritten, which includes one still at its default
// eNotWritten.
int SBatchRunReport::Failed() const { return int(series.size()) - Written(); }

namespace {

// The path the writer writes for a file name (".tif32" becomes ".tif"); the name itself for endings it does not know.
QString writtenPath(const QString& path)
{
    const CResultWriter::SFormat* format = CResultWriter::FormatOf(path);
    return format ? CResultWriter::WrittenPath(path, *format) : path;
}

}  // namespace

QString CBatchRun::FreeFileName(const QString& folder, const QString& base, const QString& ending)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // A name over the file system's limit could never be written: the base is shortened, the number and
    // the ending are kept.
    QString name = CPathGuard::FitFileName(base, ending);
    // With "a.tif" on disk, base "a" and ending ".tif32" give "a_0.tif32", provided no "a_0.tif"
    // exists: the returned name keeps the requested ending, the test uses the writer's.
    for (int i = 0; QFileInfo::exists(writtenPath(prefix + name)); ++i)
        name = CPathGuard::FitFileName(base, QStringLiteral("_%1").arg(i) + ending);
    return name;
}

double CBatchRun::Estimate(double sumMs, int processed, int total)
{
    // Scales the mean time so far to what is left: 3 of 10 series in 6000 ms give 6000 * 7 / 3 =
    // 14000 ms. Before the first one there is no mean, and 0 also avoids a division by zero.
    if (processed <= 0) return 0.0;
    return sumMs * double(total - processed) / double(processed);
}

QString CBatchRun::ProgressText(int processed, int total, double estimateMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(processed).arg(total) + tr("abgeschlossen");
    // Minutes are not split into hours: 3700000 ms reads as 61 minutes and 40 seconds. An estimate
    // below one second, negative or NaN leaves the bare count.
    const long long ms = estimateMs > 0.0 ? (long long)(std::floor(estimateMs)) : 0;
    const long long minutes = ms / 60000;
    const long long seconds = (ms / 1000) % 60;
    if (minutes <= 0 && seconds <= 0) return line;
    line += QStringLiteral(" - ") + tr("geschätze Restzeit") + QStringLiteral(": ");
    if (minutes > 1)
        line += QStringLiteral("%1").arg(minutes) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ');
    else if (minutes == 1)
        line += QStringLiteral("1 ") + tr("Minute") + QLatin1Char(' ');
    if (seconds > 1)
        line += QStringLiteral("%1").arg(seconds) + QLatin1Char(' ') + tr("Sekunden");
    else if (seconds == 1)
        line += QStringLiteral("1 ") + tr("Sekunde");
    return line;
}

QString CBatchRun::EndText(const SBatchRunReport& report)
{
    return tr("Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen")
        .arg(report.Written())
        .arg(report.Failed());
}

QString CBatchRun::WrittenText(const SBatchSeriesReport& series, const QString& folder)
{
    return series.title + QStringLiteral(": ") + writtenPath(folder + QLatin1Char('/') + series.fileName);
}

QString CBatchRun::FailureText(EBatchOutcome outcome)
{
    switch (outcome) {
    case EBatchOutcome::eNotLoaded: return tr("Belichtungsreihe konnte nicht geladen werden.");
    case EBatchOutcome::eNoMemory: return tr("Zu wenig Arbeitsspeicher");
    case EBatchOutcome::eNotWritten: return tr("Datei konnte nicht gespeichert werden.");
    case EBatchOutcome::eWritten: break;
    }
    return {};
}

void CBatchRun::BeginSeries(const std::array<int, 3>& luminance, SBatchSeriesReport& report)
{
    // The sliders are applied and the seed drawn before the getters run, so report holds the
    // values in force for this series.
    COptionsStore::ApplyLuminanceSliders(luminance);
    MP_UI_SetNewRandomSeed();
    CBatchEngineMode::SetAnimationCounter(CBatchEngineMode::AnimationCounter() + 1.0f);
    report.animationCount = CBatchEngineMode::AnimationCounter();
    report.randomSeed = MP_UI_GetRandomSeed();
    MP_UI_GetLuminanzConvRGB(&report.luminance[0], &report.luminance[1], &report.luminance[2]);
}

void CBatchRun::ResetAnimationCounter() { CBatchEngineMode::SetAnimationCounter(0.0f); }

double CBatchRun::Now() { return MP_UI_GetActualTime(); }

double CBatchRun::Elapsed(double since) { return MP_UI_CalcTimeDifference(since); }
