// HDRBatchWindow: the resort run, which copies the files of the checked series under the name mask's
// names instead of merging them (CBatchResort does the file work).
#include <QCheckBox>
#include <QCoreApplication>

#include "CBatchResort.h"
#include "HDRBatchWindow.h"
#include "HDRProgressThread.h"
#include "QLineEditExt.h"

namespace {

QString text(const char* key) { return QCoreApplication::translate("HDRBatchWindow", key); }

}  // namespace

// Runs on the caller's thread and returns when the last series is done. By then startBatchProcess
// has stored the file paths in the widgets and dropped their images, so title and check state come
// from the snapshot and only the paths from the widget.
void HDRBatchWindow::runResort(const SBatchRunSnapshot& snapshot)
{
    constexpr unsigned kCategory = HDRBatchExposureWidget::kProgressCategory;
    m_lastRunReport = SBatchRunReport();
    auto message = [this](const QString& line, unsigned level, float progress) {
        m_lastRunReport.messages.append(line);
        HDRProgressThread::AddMessage(kCategory, line, level, progress);
    };
    const CBatchResort resort({snapshot.targetFolder, m_pResortMaskLineEdit->text(),
                               m_pSubfolderPerSeriesCheckBox->isChecked(), m_pDeleteOriginalsCheckBox->isChecked()},
                              m_resortCopyStep);
    const int count = m_arrBatchExposureWidgets.size();
    int copied = 0, failed = 0;
    // The series number counts from the end of the list: with three slots, index 2 is passed as 1
    // and index 0 as 3. Skipped slots use up their number too.
    for (int index = count - 1; index >= 0; --index) {
        const HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[index];
        const SBatchRunSnapshot::SSeries entry = snapshot.series.value(index);
        // Removed series are unchecked and hold no images; null slots hold nothing.
        if (widget && entry.present && entry.checked) {
            QStringList files;
            for (const SExposure& file : widget->RememberedFiles()) files << file.m_sFilePath;
            const CBatchResort::SResult result = resort.CopySeries(count - index, entry.title, files);
            copied += result.copied;
            failed += int(result.failures.size());
            for (const CBatchResort::SFailure& failure : result.failures)
                message(entry.title + QStringLiteral(": ") + CBatchResort::Describe(failure), 2, -1.0f);
        }
        m_lastRunReport.passed.append(index);
        // This deletes the widget but only nulls its slot, so the list keeps its length and the
        // remaining indices still match the snapshot. The widget must not be used after this.
        removeBatchExposure(quint32(index));
        // With four slots, index 3 reports 0.25 and index 0 reports 1.0.
        HDRProgressThread::AddMessage(kCategory, 1.0f - float(index) / float(count));
    }
    message(text("Dateisortierung beendet: %1 Dateien kopiert, %2 fehlgeschlagen").arg(copied).arg(failed),
            failed > 0 ? 2 : 1, 1.0f);
}
