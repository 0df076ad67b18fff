// HDRBatchWindow: the previews of the found series, the start decision, the batch run with its
// progress scope and cancel, and the series browser's hand-back to the main window.
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "HDRBatchPreviewsThread.h"
#include "HDRBatchProcessThread.h"
#include "HDRBatchWindow.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "IPostProcessingEnvironment.h"
#include "IPrompt.h"
#include "QLineEditExt.h"

namespace {

QString text(const char* key) { return QCoreApplication::translate("HDRBatchWindow", key); }

// An absolute folder that exists.
bool usableTarget(const QString& path)
{
    const QFileInfo folder(path);
    return !path.isEmpty() && !folder.isRelative() && folder.isDir();
}

}  // namespace

// ----- Previews ----------------------------------------------------------------------------------------

void HDRBatchWindow::startPreviewCalculation(int first, int last, bool recalculateHDR)
{
    if (m_bLoadingImages) return;  // the end of the loading starts them
    m_bRecalculateHDR = recalculateHDR;
    if (!m_arrBatchExposureWidgets.isEmpty()) {
        for (QPushButton* b :
             {m_pAllActiveButton, m_pAllInactiveButton, m_pRemoveOnePicSeriesButton, m_pLoadSelectedButton})
            b->setEnabled(true);
        stopPreviewCalculation();
        m_iPreviewFirst = first;
        m_iPreviewLast = last;
        m_pStatusLabel->setText(text("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
        m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(m_arrBatchExposureWidgets.size()));
        connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview);
        connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished);
        m_pPreviewsThread->start(QThread::IdlePriority);
        return;
    }
    m_pStatusLabel->setText(text("Der Quellordner enthält keine Bilddateien."));
    m_pProgressBar->setValue(0);
    m_bPreviewsFinished = true;
    m_pStartButton->setText(text("Starten"));
    m_pStartButton->setEnabled(true);
}

void HDRBatchWindow::stopPreviewCalculation()
{
    m_bPreviewsFinished = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->blockSignals(true);
        if (m_pPreviewsThread->isRunning()) {
            m_pPreviewsThread->m_bStop = true;
            m_pPreviewsThread->wait();
        }
        // Later: requests it posted before the stop may still wait in the queue and name it.
        m_pPreviewsThread->deleteLater();
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewFirst = -1;
    m_iPreviewLast = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index)
{
    // A request of a stopped thread, or for a slot the list no longer has, is ignored.
    if (sender() && sender() != m_pPreviewsThread) return;
    const int slotCount = m_arrBatchExposureWidgets.size();
    if (int(index) >= slotCount) return;
    HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[int(index)];
    const bool all = m_iPreviewFirst == -1 && m_iPreviewLast == -1;
    if (widget && (all || int(index) == m_iPreviewFirst || int(index) == m_iPreviewLast))
        widget->CalculatePreview(m_bRecalculateHDR);
    const float maximum = float(m_pProgressBar->maximum());
    m_pProgressBar->setValue(int(maximum * 0.8f + maximum * 0.2f * float(index + 1) / float(slotCount)));
}

void HDRBatchWindow::previewsThreadFinished()
{
    if (sender() && sender() != m_pPreviewsThread) return;  // a thread stopped meanwhile
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewFirst = m_iPreviewLast = -1;
    m_pStatusLabel->setText(
        text(m_iWindowMode == 1 ? "Bildersuche abgeschlossen" : "Belichtungsreihen anpassen oder Berechnung starten"));
    QMutexLocker lock(&m_Mutex);
    m_bPreviewsFinished = true;
    if (m_bStartRequested) startBatchProcess();
}

void HDRBatchWindow::stopClicked()
{
    stopImageLoading();
    for (HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets))
        if (widget) widget->m_bLoadingFinished = true;
    startPreviewCalculation(-1, -1, true);
}

// ----- Start and run -----------------------------------------------------------------------------------

void HDRBatchWindow::startClicked()
{
    if (m_pProcessThread || m_pProgressThread) return;  // a run is under way
    if (m_strLoadedSourcePath.isEmpty() || getNumVisibleBatchExposures() == 0) {
        selectSource();
        if (m_strLoadedSourcePath.isEmpty()) return;
    }
    if (!usableTarget(m_pTargetPathLineEdit->text())) {
        selectTarget();
        if (!usableTarget(m_pTargetPathLineEdit->text())) return;
    }
    QMutexLocker lock(&m_Mutex);
    // A scan that found nothing (and no new folder chosen) leaves nothing to run.
    if (!m_bLoadingImages && m_bPreviewsFinished && getNumVisibleBatchExposures() == 0) return;
    m_bStartRequested = true;
    if (m_bLoadingImages || !m_bPreviewsFinished) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(text("starte..."));
        return;
    }
    startBatchProcess();
}

SBatchRunSnapshot HDRBatchWindow::TakeRunSnapshot() const
{
    SBatchRunSnapshot snapshot;
    for (const HDRBatchExposureWidget* widget : m_arrBatchExposureWidgets) {
        SBatchRunSnapshot::SSeries entry;
        entry.present = widget && widget->Series() && widget->Series()->Count() > 0;
        entry.checked = widget && (!widget->isCheckable() || widget->isChecked());
        entry.title = widget ? widget->title() : QString();
        snapshot.series.append(entry);
    }
    QString folder = m_pTargetPathLineEdit->text();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    snapshot.targetFolder = folder;
    snapshot.ending = m_pFormatComboBox->currentData().toString();
    snapshot.hdrMode = m_iHDRMode;
    snapshot.luminance = m_session.Options().LuminanceSliders();
    snapshot.inputs = MergeInputs();
    // The post-processing controls too (above all the optimizer switches that the check box sets): the
    // worker reads them through the environment, which otherwise holds what the GUI thread read last.
    IPostProcessingEnvironment::current().takeOverControls();
    return snapshot;
}

void HDRBatchWindow::startBatchProcess()
{
    if (m_pProcessThread || m_pProgressThread) return;
    constexpr unsigned kCategory = HDRBatchExposureWidget::kProgressCategory;
    // Everything the worker reads of the window, now, before the series give up their previews.
    SBatchRunSnapshot snapshot = TakeRunSnapshot();
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    HDRProgressThread::OpenCategory(kCategory, true);
    HDRProgressThread::AddMessage(kCategory, text("Progress Stapelverarbeitung starten"), 1);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    QVector<HDRBatchExposureWidget*> widgets;
    for (HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets)) {
        if (widget) {
            widget->RememberFilePaths();
            widget->DeleteExposureSeries();
        }
        widgets.append(widget);
    }
    if (m_pResortCheckBox->isChecked()) {
        // No worker: the files are copied here, on the GUI thread, while the scope's window shows the lines.
        runResort(snapshot);
        batchProcessFinished();
        return;
    }
    if (HDRProgressWindow* progress = m_pProgressThread->m_pProgressWindow)
        if (auto* cancel = qobject_cast<QPushButton*>(progress->EnableCancelButton(true)))
            connect(cancel, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    m_pProcessThread = new HDRBatchProcessThread(this, std::move(snapshot), std::move(widgets));
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    if (!m_bCancelRequested)
        HDRProgressThread::AddMessage(HDRBatchExposureWidget::kProgressCategory, text("Wird abgebrochen"), 1);
    m_bCancelRequested = true;
}

void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    if (int(index) >= m_arrBatchExposureWidgets.size()) return;
    HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[int(index)];
    if (!widget) return;
    forgetCutIn(widget);
    clearPreviewLabel();
    widget->setChecked(false);
    widget->hide();
    widget->DeleteExposureSeries();
    updateSeriesTitle();
}

void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    if (int(index) >= m_arrBatchExposureWidgets.size()) return;
    HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[int(index)];
    if (!widget) return;
    if (widget == s_pCurrentlyCutBatchExposure) {
        s_pCurrentlyCutBatchExposure = nullptr;
        s_pCurrentlyCutExposureLabel = nullptr;
    }
    clearPreviewLabel();
    m_pSeriesListLayout->removeWidget(widget);
    delete widget;
    m_arrBatchExposureWidgets[int(index)] = nullptr;
    m_pSeriesGroupBox->setTitle(m_strSeriesGroupTitle + QStringLiteral(": %1").arg(getNumVisibleBatchExposures()));
}

void HDRBatchWindow::finishRunNow()
{
    if (!m_pProcessThread) return;
    // The worker ends after the series it is working on; its finished() then finds nothing to do.
    m_bCancelRequested = true;
    m_pProcessThread->wait();
    m_bLeavingRun = true;  // the window goes: no log to read
    batchProcessFinished();
    m_bLeavingRun = false;
}

void HDRBatchWindow::batchProcessFinished()
{
    const bool ran = m_pProcessThread != nullptr;
    if (ran) {
        m_pProcessThread->wait();
        m_lastRunReport = m_pProcessThread->Report();
        // The log names every written file with its series: the window stays until Continue.
        if (!m_bLeavingRun) HDRProgressThread::KeepLogAtEnd();
    }
    // Ends the scope and hides its window (after Continue).
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    m_bCancelRequested = false;
    defaultClicked();
    // The reset asks for folders again; the status line tells what the run wrote, and where.
    if (ran)
        m_pStatusLabel->setText(CBatchRun::EndText(m_lastRunReport) + QStringLiteral(" - ") +
                                m_lastRunReport.targetFolder);
}

// ----- The browser's hand-back -------------------------------------------------------------------------

void HDRBatchWindow::loadSelectedClicked()
{
    m_lstSelectedFiles.clear();
    for (const HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets)) {
        if (!widget || !widget->Series()) continue;
        const CExposureSeries* series = widget->Series();
        for (int j = 0; j < series->Count(); ++j)
            if (widget->ExposureLabelIsChecked(j)) m_lstSelectedFiles << series->At(j)->m_sFilePath;
    }
    if (m_lstSelectedFiles.isEmpty()) {
        IPrompt::SQuestion question;
        question.icon = IPrompt::EIcon::eWarning;
        question.title = text("Warnung");
        question.text = text("Bitte wählen Sie eine oder mehrere Dateien aus.");
        question.buttons = {text("Ok")};
        question.defaultButton = 0;
        question.escapeButton = 0;
        m_prompt.Ask(question);
        return;
    }
    QTimer::singleShot(0, this, &HDRBatchWindow::close);
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    auto* widget = qobject_cast<HDRBatchExposureWidget*>(sender());
    if (!widget || !m_arrBatchExposureWidgets.contains(widget)) return;
    widget->RememberFilePaths();
    m_vecSeriesToOpen = widget->RememberedFiles();
    QTimer::singleShot(5, this, &HDRBatchWindow::close);
}
