// HDRMainWindow: the restore-point commands. The restore points themselves and their runs are the
// session's CUndoTimeline, which the timeline dock follows itself; the window asks through its
// prompt, keeps the undo action up to date and goes back to the restore point the dock asks for.
#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "CEngineLink.h"
#include "CEngineState.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRTimelineDockWidget.h"

// Saves restore points of the open project and goes back to them. A save runs through the
// session's undo timeline, then refreshes the undo action, the title and the timeline dock. Going
// back starts a new project and opens the restore point's project file in its place, while the
// settings, path and undo level of the moment are remembered and put back afterwards.
// m_iChangeCount links the two: a save sets it to 2, and its growth decides whether going back
// saves first.
CRestorePoints& HDRMainWindow::RestorePoints() { return d->m_pSession->RestorePoints(); }

void HDRMainWindow::connectUndoTimeline()
{
    CUndoTimeline& undo = d->m_pSession->Undo();
    // A level of -1 means that there is no restore point, so the action is enabled from 0 upwards.
    // Passing the window as context ends the connection when the window is destroyed.
    connect(&undo, &CUndoTimeline::levelChanged, this, [this](int level) {
        if (!d->getUndoAct) return;
        d->getUndoAct->setEnabled(level >= 0);
        d->getUndoAct->setIcon(QIcon::fromTheme(CRestorePoints::IconName(level), QIcon()));
    });
}

void HDRMainWindow::connectTimelineDock()
{
    if (!d->m_pTimelineDock) return;
    connect(d->m_pTimelineDock, &HDRTimelineDockWidget::restoreRequested, this,
            &HDRMainWindow::OnTimelineRestoreRequested);
    // The dock is shown exactly while it has entries, also after a deletion of its own.
    connect(d->m_pTimelineDock, &HDRTimelineDockWidget::entryAmountChanged, this,
            &HDRMainWindow::SetTimelineVisibleByEntryAmount);
}

void HDRMainWindow::countChange()
{
    ++d->m_iChangeCount;
    // Counted from the 2 that SaveUndo leaves, the first change makes 3 and clears the dock's
    // selection.
    if (d->m_iChangeCount > 2 && d->m_pTimelineDock) d->m_pTimelineDock->SetAllUnselected();
}

void HDRMainWindow::setUndoLevel(int level) { d->m_pSession->Undo().SetLevel(level); }

int HDRMainWindow::UndoLevel() const { return d->m_pSession->Undo().Level(); }

void HDRMainWindow::GetTimeLineImageSize(int& width, int& height) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = CRestorePoints::PictureSize(screen ? screen->geometry().size() : QSize());
    width = size.width();
    height = size.height();
}

void HDRMainWindow::SaveUndo()
{
    if (!series()) return;
    // Writing a restore point does not save the user's project, so the save action gets this state
    // back at the end.
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    int W = 0, H = 0;
    GetTimeLineImageSize(W, H);
    const CDocumentSession::ERestorePoint written =
        d->m_pSession->Undo().RunSave(projectFrame(), W, H, CEngineState::DisplayColors().background);
    if (written == CDocumentSession::ERestorePoint::eRefused) return;
    // A refused save has already returned and changes nothing here. Without a folder the count
    // stays, so the changes still count as unsaved for a later restore.
    if (written != CDocumentSession::ERestorePoint::eNoFolder) d->m_iChangeCount = 2;
    if (written == CDocumentSession::ERestorePoint::eWritten) countUsage("m_iUndoSaved");
    d->getUndoAct->setEnabled(UndoLevel() >= 0);
    d->saveProjectAct->setEnabled(saveEnabled);
    updateWindowTitle();
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::setUndo()
{
    // Saved first, so that the new restore point is included when the sweep works out how many are
    // too many.
    SaveUndo();
    AutoDeleteTimeline(true);
}

void HDRMainWindow::RestoreTimeline(int index)
{
    CRestorePoints& points = RestorePoints();
    // With no restore points the level is -1 and no index passes.
    if (index < 0 || index > UndoLevel()) return;
    const QString projectPath = d->m_sProjectPath;
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    const bool ask = CEngineState::AskForSaveProject(), compression = CEngineLink::BufferCompression();
    // Keeps the new-project step from asking about saving. The earlier values were read above and
    // are put back below, so a return added in between would leave both switches changed.
    CEngineState::SetAskForSaveProject(false);
    CEngineLink::SetBufferCompression(true);
    const int level = UndoLevel(), newest = points.NewestIndex();
    const QString pluginType = PluginType();

    // The timeline keeps its entries through the new-project step; the flag never outlives it, so
    // a later new project does empty the timeline.
    points.SetKeep(true);
    newProject();
    points.SetKeep(false);
    setPluginType(pluginType);
    // If a series is still open after newProject(), the restore point is not opened over it.
    if (!series()) {
        // The project path points at the restore point only while the file is opened. The user's
        // own path returns before the title is updated, so a later save does not go to the restore
        // point.
        d->m_sProjectPath = points.ProjectPath(index);
        openProjectFile();
    }

    points.SetNewestIndex(newest);
    setUndoLevel(level);
    CEngineLink::SetBufferCompression(compression);
    CEngineState::SetAskForSaveProject(ask);
    d->getUndoAct->setEnabled(true);
    d->saveProjectAct->setEnabled(saveEnabled);
    countUsage("m_iUndoLoaded");
    d->m_sProjectPath = projectPath;
    updateWindowTitle();
}

void HDRMainWindow::OnTimelineRestoreRequested(int index)
{
    // From the 2 after a save, 4 is reached with the second change, so a single change is not
    // saved before going back.
    if (d->m_iChangeCount > 3) SaveUndo();
    RestoreTimeline(index);
}

void HDRMainWindow::getUndo()
{
    if (UndoLevel() < 0) return;
    RestorePoints().SetKeep(true);
    RestoreTimeline(UndoLevel());
    // Dropped only after it was restored, so that calling this again reaches the restore point
    // before it.
    d->m_pSession->Undo().DropNewest();
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::clearUndo() { d->m_pSession->Undo().RunClear(); }

// With ask false the oldest points go without a question. The dock's visibility is updated only if
// the deletion reports success.
void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    CUndoTimeline& undo = d->m_pSession->Undo();
    const int amount = undo.AutoDeleteAmount();
    if (amount < 1) return;
    if (ask && !undo.ConfirmAutoDelete(*d->m_pPrompt)) return;
    if (undo.RunDeleteOldest(amount)) SetTimelineVisibleByEntryAmount();
}
