// HDRMainWindow: the history store of earlier work in the settings folder's "History/" (the files
// are CHistoryStore's), the entries the loaders and project commands add, and re-opening one.
#include <QDialog>

#include "CExposureSeries.h"
#include "CHistoryStore.h"
#include "CEngineState.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

int HDRMainWindow::GetHistoryIndex() const { return d->m_pSession->History().GetIndex(); }

void HDRMainWindow::HistoryCreateEntry(bool isProject)
{
    d->m_pSession->CreateHistoryEntry(isProject, d->m_sProjectPath, isMergeView());
}

bool HDRMainWindow::IsHistoryEntryValid(const QString& entryPath) const
{
    return d->m_pSession->History().IsEntryValid(entryPath);
}

void HDRMainWindow::openHistoryEntry(bool isProject, const QString& projectPath, const QStringList& images)
{
    if (isProject)
        openProject(projectPath);
    else
        loadExposureLatitude(images, true);
}

void HDRMainWindow::LoadFromHistoryEntry(const QString& entryPath)
{
    // Re-opening is not new work: the loaders must not add an entry of their own.
    CEngineState::SetCreateHistoryMode(0);
    const bool isProject = CHistoryStore::IsEntryFileProject(entryPath);
    openHistoryEntry(isProject, CHistoryStore::GetEntryProjectPath(entryPath),
                     isProject ? QStringList() : CHistoryStore::GetEntryFilePaths(entryPath));
    CEngineState::SetCreateHistoryMode(1);
}

void HDRMainWindow::historyShow()
{
    if (refusedInFilterMode(3)) return;
    countUsage("m_iHistoryBrowserOpened");
    const bool toneMapping = d->postProcessingAct && d->postProcessingAct->isChecked();
    if (toneMapping) pausePreviews();
    // The browser hands back the chosen entry through its "entryPath" property.
    if (d->m_pHistoryView) d->m_pHistoryView->exec();
    const QString chosen = d->m_pHistoryView ? d->m_pHistoryView->property("entryPath").toString() : QString();
    if (!chosen.isEmpty())
        LoadFromHistoryEntry(chosen);
    else if (toneMapping)
        resumePreviews();
}
