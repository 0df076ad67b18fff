// HDRMainWindow: the history store of earlier work in the settings folder's "History/" (the files
// are CHistoryStore's), the entries the loaders and project commands add, and re-opening one.
#include <QDialog>

#include "CExposureSeries.h"
#include "CHistoryStore.h"
#include "CEngineState.h"
#include "HDRMainWindow.h"

// Forwards history calls to a CHistoryStore that is built on the current history path for each
// call, so the window holds no store between calls. Re-opening runs from historyShow, which gets
// an entry path from the browser, to LoadFromHistoryEntry, which reads from the entry whether it
// is a project, and on to openHistoryEntry, which picks the loader.
int HDRMainWindow::GetHistoryIndex() const { return CHistoryStore(GetHistoryPath()).GetIndex(); }

void HDRMainWindow::SetHistoryIndex(int n) { CHistoryStore(GetHistoryPath()).SetIndex(n); }

void HDRMainWindow::HistoryCreateEntry(bool isProject)
{
    // Both start at 0 so that the store gets defined sizes even if the call below does not set
    // them.
    int w = 0, h = 0;
    const unsigned short* result = GetActualResultBuffer(&w, &h);
    CHistoryStore(GetHistoryPath()).CreateEntry(isProject, m_sProjectPath, series(), result, w, h);
}

bool HDRMainWindow::IsHistoryEntryValid(int n) const { return CHistoryStore(GetHistoryPath()).IsEntryValid(n); }

bool HDRMainWindow::IsHistoryEntryValid(const QString& entryPath) const
{
    return CHistoryStore(GetHistoryPath()).IsEntryValid(entryPath);
}

bool HDRMainWindow::IsHistoryEntryProject(int n) const { return CHistoryStore(GetHistoryPath()).IsEntryProject(n); }

void HDRMainWindow::CreateHistoryLists(QStringList* projects, QStringList* images, bool wantProjects, bool wantImages,
                                       bool showProgress) const
{
    CHistoryStore(GetHistoryPath()).CreateLists(projects, images, wantProjects, wantImages, showProgress);
}

void HDRMainWindow::CleanupHistoryEntries() const { CHistoryStore(GetHistoryPath()).Cleanup(); }

void HDRMainWindow::HistoryRemoveDoubleEntriesByIndex(int n) const
{
    CHistoryStore(GetHistoryPath()).RemoveDoubleEntriesByIndex(n);
}

void HDRMainWindow::HistoryClearAll() const { CHistoryStore(GetHistoryPath()).ClearAll(); }

// Only one source is used: a project ignores images, and an image entry ignores projectPath.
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
    // Set to 1 outright, not to a remembered value, and only after the loader has returned.
    CEngineState::SetCreateHistoryMode(1);
}

void HDRMainWindow::historyShow()
{
    if (refusedInFilterMode(3)) return;
    countUsage("m_iHistoryBrowserOpened");
    const bool toneMapping = postProcessingAct && postProcessingAct->isChecked();
    if (toneMapping) pausePreviews();
    // The browser hands back the chosen entry through its "entryPath" property.
    if (m_pHistoryView) m_pHistoryView->exec();
    const QString chosen = m_pHistoryView ? m_pHistoryView->property("entryPath").toString() : QString();
    // An empty path means that nothing was chosen, and the current document stays. resumePreviews
    // is called only in that case, to pair with the call made before the browser opened.
    if (!chosen.isEmpty())
        LoadFromHistoryEntry(chosen);
    else if (toneMapping)
        resumePreviews();
}
