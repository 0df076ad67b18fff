// HDRMainWindow: loading single images and exposure series, from the file dialogs, messages and
// drops, into a new document, and setting up the window for the first view.
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QToolBar>

#include "CComboBox.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CIniStore.h"
#include "CLoadRequest.h"
#include "COptionsStore.h"
#include "CTextureLibrary.h"
#include "CWindowRegistry.h"
#include "HDRBatchWindow.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"

bool HDRMainWindow::askFiles(int kind, IPrompt::EFileMode mode, const QString& title, const QString& filter,
                             QStringList* files, bool rememberFilter)
{
    IPrompt::SFileQuestion question;
    question.mode = mode;
    question.title = title;
    question.path = lastDialogFolder(kind);
    question.filter = filter;
    CIniStore filters(d->m_sSettingsPath + "lastfilefilter.ini");
    if (rememberFilter) question.selectedFilter = filters.String("FileFilter");
    QString chosenFilter;
    *files = d->m_pPrompt->AskFiles(question, &chosenFilter);
    if (rememberFilter && !chosenFilter.isEmpty()) filters.SetValue("FileFilter", chosenFilter);
    if (files->isEmpty()) return false;
    rememberDialogFolder(kind, files->first());
    return true;
}

void HDRMainWindow::loadImageFromAction(const QString& path, bool)
{
    if (refusedInFilterMode(1)) return;
    loadImage(path, true);
}

void HDRMainWindow::loadExposureLatitudeFromAction(const QStringList& paths, bool)
{
    if (refusedInFilterMode(1)) return;
    loadExposureLatitude(paths, true);
}

void HDRMainWindow::loadImage(QString path, bool newProjectFirst)
{
    if (refusedInFilterMode(1)) return;
    // A file named by the caller is decoded before an open document is discarded (loadExposureLatitude).
    if (newProjectFirst && series() && path.isEmpty() && !newProject()) return;
    if (path.isEmpty()) {
        QStringList files;
        if (!askFiles(kDialogSingle, IPrompt::EFileMode::eOpenFile, tr("Einzelbild laden"), d->m_sImageFileFilter,
                      &files))
            return;
        path = files.first();
    }
    countUsage("m_iSingleImagesLoaded");
    loadExposureLatitude({path}, newProjectFirst);
}

void HDRMainWindow::loadExposureLatitude(QStringList paths, bool newProjectFirst)
{
    // Files named by the caller (a message, a drop) while a document is open are decoded before the
    // document is discarded: when none of them loads, the document stays as it is and the loader's
    // messages say why.
    const bool decodeFirst = newProjectFirst && series() && !paths.isEmpty();
    if (newProjectFirst && series() && !decodeFirst && !newProject()) return;
    if (paths.isEmpty())
        askFiles(kDialogSeries, IPrompt::EFileMode::eOpenFiles, tr("Belichtungsreihe laden"), d->m_sImageFileFilter,
                 &paths);
    if (paths.isEmpty()) return;
    const int named = int(paths.size());
    paths = CLoadRequest::Capped(paths, *d->m_pPrompt);
    CDocumentSession::SDecoded decoded;
    if (decodeFirst) {
        decoded = d->m_pSession->RunDecodeFiles(paths);
        if (!decoded.exposures.isEmpty() && !newProject()) return;  // the save question was cancelled
    }
    // Every load of image files comes here: each file named is counted once.
    countUsage("m_iExposureSeriesLoaded");
    countUsage("m_iExposureSeriesImagesLoaded", named);
    countUsage("m_iSeriesHighestImageAmount", named);
    if (decodeFirst && decoded.exposures.isEmpty()) return;
    if (!series() && !d->m_pRAWDevelopmentWindow->ConfirmLoading()) return;

    // Every file is opened once (again only when the RAW load options changed how files decode):
    // the session decodes them and hands the pictures to the series.
    const int loaded = decodeFirst ? d->m_pSession->RunAddDecoded(decoded) : d->m_pSession->RunLoadFiles(paths);
    if (loaded > 0) {
        countUsage(d->m_pRAWDevelopmentWindow->ImageTypeUsageKey());
        postLoad(false, false);
        HistoryCreateEntry(false);
    }
}

void HDRMainWindow::loadExposureLatitudeVecSExp(QVector<SExposure>& list)
{
    countUsage(d->m_pRAWDevelopmentWindow->ImageTypeUsageKey());
    if (!prepareExposureSeries()) {
        newProject();
        return;
    }
    if (d->m_pSession->RunAddExposures(list) == 0) return;
    postLoad(false, false);
    HistoryCreateEntry(false);
}

bool HDRMainWindow::prepareExposureSeries()
{
    if (!series() && !d->m_pRAWDevelopmentWindow->ConfirmLoading()) return false;
    d->m_pSession->PrepareSeries();
    return true;
}

void HDRMainWindow::postLoad(bool fromProject, bool postProcessingStage)
{
    // The operators' textures, once after the start and again after a new document freed them.
    d->m_pSession->Textures().LoadOnce();
    const int firstImage = d->m_pSession->Options().m_iAutoFirstImage;
    CEngineState::SetDisplayGammaHDRMode(firstImage == 0);
    updateExposureDisplay(false, true, false);

    const bool stage = fromProject ? postProcessingStage : firstImage != 0;
    updateDockWidgets(stage ? ePRESETS_DOCK : eEXPOSURE_DOCK);
    using R = CWindowRegistry;
    for (R::EWindow id : {R::eExifDock, R::eHistogramDock, R::eCompareDock, R::eTimelineDock})
        d->m_pWindows->ShowAsAction(id);

    d->m_pImagePreview->setVisible(true);
    d->toolBarImage->setVisible(true);
    if (series() && series()->HasStateChanged(true)) d->m_pImagePreview->SetRefreshButtonEnabled(false);

    d->m_pInfoDockWidget->EnableFixedSize(true);
    d->m_pWindows->ShowAsAction(R::eInfoDock);
    d->showInfoAct->setEnabled(true);
    d->m_pInfoDockWidgetStart->setVisible(false);

    for (QAction* a : {d->saveProjectAsAct, d->frameColorAct, d->setUndoAct, d->timelineWindowAct, d->sequencePlayerAct})
        a->setEnabled(true);
    setupToolBar(true);
    if (stage) {
        d->postProcessingAct->setChecked(true);
        postProcessing();
    } else {
        updateDockWidgets(eEXPOSURE_DOCK);
    }
    updateWindowTitle();
}

void HDRMainWindow::rawDevelopment()
{
    d->m_pRAWDevelopmentWindow->Run();
}

bool HDRMainWindow::beginBatchWindow(int refusalCode, const char* counter)
{
    if (refusedInFilterMode(refusalCode)) return false;
    if (series() && !newProject()) return false;
    countUsage(counter);
    return true;
}

void HDRMainWindow::runBatchWindow(int windowMode, int hdrMode)
{
    auto* window = qobject_cast<HDRBatchWindow*>(d->m_pBatchWindow);
    if (!window) return;
    if (windowMode == 0) rawDevelopment();
    window->setWindowMode(windowMode);
    window->setHDRMode(hdrMode);
    pausePreviews();
    window->exec();
    resumePreviews();
    CEngineState::ClearScratchBuffer();
    // What the window hands back is loaded as a new document: one series as a project, else the chosen images.
    QVector<SExposure> series = window->SeriesToOpen();
    if (!series.isEmpty()) {
        window->SeriesToOpenForUpdate().clear();
        loadExposureLatitudeVecSExp(series);
        return;
    }
    const QStringList paths = window->SelectedFiles();
    if (!paths.isEmpty()) loadExposureLatitude(paths, true);
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (beginBatchWindow(3, "m_iImageBrowserOpened")) runBatchWindow(1, 0);
}

void HDRMainWindow::batchProcessing()
{
    if (beginBatchWindow(2, "m_iBatchProcessingOpened")) runBatchWindow(0, 0);
}

void HDRMainWindow::batchProcessingHDR32()
{
    if (beginBatchWindow(2, "m_iBatchProcessingOpened")) runBatchWindow(0, 1);
}
