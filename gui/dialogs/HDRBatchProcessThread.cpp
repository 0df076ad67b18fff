/*
 * Works through the batch snapshot on a thread of its own: run walks the slots from the last index
 * to the first, and processSeries computes and writes one checked series. Each message goes both
 * into the report and to the progress window. A slot is handed back through removeBatchExposure
 * only after its full-size data is gone, and a cancel is looked at only between slots. The report
 * is complete once run has returned.
 */
#include "HDRBatchProcessThread.h"

#include <QCoreApplication>

#include "CBatchGrouping.h"
#include "CResultWriter.h"
#include "CSimpleImageWriters.h"
#include "HDRBatchExposureWidget.h"
#include "HDRBatchWindow.h"
#include "HDRProgressThread.h"

namespace {

constexpr unsigned kCategory = HDRBatchExposureWidget::kProgressCategory;

// Uses the window's translation context, so thread and window share one set of texts.
QString text(const char* key) { return QCoreApplication::translate("HDRBatchWindow", key); }

}  // namespace

HDRBatchProcessThread::HDRBatchProcessThread(HDRBatchWindow* window, SBatchRunSnapshot snapshot,
                                             QVector<HDRBatchExposureWidget*> widgets)
    : QThread(nullptr), m_pBatchWindow(window), m_snapshot(std::move(snapshot)), m_widgets(std::move(widgets))
{}

// run works on the members, so they may go only after it has returned.
HDRBatchProcessThread::~HDRBatchProcessThread() { wait(); }

void HDRBatchProcessThread::message(const QString& line, unsigned level, float progress)
{
    m_report.messages.append(line);
    HDRProgressThread::AddMessage(kCategory, line, level, progress);
}

SBatchSeriesReport HDRBatchProcessThread::processSeries(int index)
{
    const SBatchRunSnapshot::SSeries& entry = m_snapshot.series[index];
    HDRBatchExposureWidget* widget = m_widgets.value(index);
    SBatchSeriesReport report;
    report.index = index;
    report.title = entry.title;
    CBatchRun::BeginSeries(m_snapshot.luminance, report);

    const QString folder = m_snapshot.targetFolder + QLatin1Char('/');
    const QString& ending = m_snapshot.ending;
    // Stays as it is when the slot has no widget: value() gives null there, and neither branch
    // then sets an outcome.
    EBatchOutcome outcome = EBatchOutcome::eNotLoaded;
    if (m_snapshot.hdrMode == 1) {
        FIBITMAP* bitmap = widget ? widget->Calculate32BitHDR(m_snapshot.inputs, &outcome) : nullptr;
        if (bitmap) {
            report.fileName = CBatchRun::FreeFileName(folder, entry.title, ending);
            message(text("Speichere") + QLatin1Char(' ') + report.fileName, 0);
            // Read before DeleteExposureSeries below takes the series and its size away.
            const QSize size =
                widget->Series() ? QSize(int(widget->Series()->m_uiWidth), int(widget->Series()->m_uiHeight)) : QSize();
            outcome = CSimpleImageWriters::SaveImageFileFromFiBitmap(folder + report.fileName, size.width(),
                                                                     size.height(), bitmap)
                          ? EBatchOutcome::eWritten
                          : EBatchOutcome::eNotWritten;
            CBatchGrouping::ReleaseBitmap(bitmap);
        }
    } else {
        const unsigned short* picture =
            widget ? widget->CalculateResult(m_snapshot.inputs, m_buffers, &outcome) : nullptr;
        if (picture) {
            report.fileName = CBatchRun::FreeFileName(folder, entry.title, ending);
            message(text("Speichere") + QLatin1Char(' ') + report.fileName, 0);
            // The picture lies in m_buffers, so Free may come only after the writer has saved it.
            const QSize size = m_buffers.Size(false);
            const CExposureSeries* series = widget->Series();
            const CExposure* master = series ? series->Master() : nullptr;
            const QString masterPath = master ? master->m_sFilePath : QString();
            const CResultWriter writer(series, nullptr);
            outcome = writer.Save(folder + report.fileName, picture, 100, false, size.width(), size.height(),
                                  masterPath, nullptr)
                          ? EBatchOutcome::eWritten
                          : EBatchOutcome::eNotWritten;
        }
    }
    report.outcome = outcome;
    if (outcome != EBatchOutcome::eWritten)
        message(entry.title + QStringLiteral(": ") + CBatchRun::FailureText(outcome), 2);
    // The series' full-size data goes now, before the next series loads: at most one series is held at
    // full size. The widget is the worker's until removeBatchExposure hands it back.
    if (widget) widget->DeleteExposureSeries();
    m_buffers.Free();
    return report;
}

void HDRBatchProcessThread::run()
{
    m_report.targetFolder = m_snapshot.targetFolder;
    const int total = m_snapshot.CheckedCount();
    CBatchRun::ResetAnimationCounter();
    const int slotCount = int(m_snapshot.series.size());
    // Without slots, or with a cancel already requested, the run only reports its end and hands no
    // slot back.
    if (slotCount == 0 || m_pBatchWindow->CancelRequested()) {
        m_report.cancelled = m_pBatchWindow->CancelRequested();
        message(CBatchRun::EndText(m_report), 1);
        return;
    }
    int processed = 0;
    double sum = 0.0;
    // The list shows the highest index at the top, so counting down works from top to bottom.
    for (int index = slotCount - 1; index >= 0; --index) {
        if (m_pBatchWindow->CancelRequested()) {
            m_report.cancelled = true;
            break;
        }
        const SBatchRunSnapshot::SSeries& entry = m_snapshot.series[index];
        if (entry.present && entry.checked) {
            emit seriesStarted(quint32(index));
            const double start = CBatchRun::Now();
            m_report.series.append(processSeries(index));
            ++processed;
            // Only computed series enter the sum, so skipped slots do not distort the estimate of
            // the remaining time.
            sum += CBatchRun::Elapsed(start);
            message(CBatchRun::ProgressText(processed, total, CBatchRun::Estimate(sum, processed, total)), 1);
        }
        // Unchecked and empty slots are passed too. With 4 slots the bar gets 1 - 3/4 = 0.25 after
        // index 3 and 1.0 after index 0.
        m_report.passed.append(index);
        emit removeBatchExposure(quint32(index));
        HDRProgressThread::AddMessage(kCategory, 1.0f - float(index) / float(slotCount));
    }
    // Where the results went, before the end line: every written file with its series.
    for (const SBatchSeriesReport& s : m_report.series)
        if (s.outcome == EBatchOutcome::eWritten) message(CBatchRun::WrittenText(s, m_snapshot.targetFolder), 0);
    message(CBatchRun::EndText(m_report), m_report.Failed() > 0 ? 2 : 1);
}
