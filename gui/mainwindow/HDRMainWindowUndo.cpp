// HDRMainWindow: the restore-point commands. The restore points themselves and their runs are the
// session's CUndoTimeline; the window asks through its prompt and keeps the undo action and the
// timeline dock up to date.
#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "CEngineLink.h"
#include "CEngineState.h"
#include "CPlaceholderDock.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

CRestorePoints& HDRMainWindow::RestorePoints() { return d->m_pSession->RestorePoints(); }

void HDRMainWindow::connectUndoTimeline()
{
    CUndoTimeline& undo = d->m_pSession->Undo();
    connect(&undo, &CUndoTimeline::levelChanged, this, [this](int level) {
        if (!d->getUndoAct) return;
        d->getUndoAct->setEnabled(level >= 0);
        d->getUndoAct->setIcon(QIcon::fromTheme(CRestorePoints::IconName(level), QIcon()));
    });
    connect(&undo, &CUndoTimeline::entriesChanged, this, [this](int amount) {
        if (d->m_pTimelineDock) d->m_pTimelineDock->SetEntryAmount(amount);
    });
}

void HDRMainWindow::setUndoLevel(int level) { d->m_pSession->Undo().SetLevel(level); }

int HDRMainWindow::UndoLevel() const { return d->m_pSession->Undo().Level(); }

void HDRMainWindow::GetTimeLineImageSize(int& width, int& height) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    width = screenHeight / 3;
    height = width * 3 / 4;
}

void HDRMainWindow::SaveUndo()
{
    if (!series()) return;
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    int W = 0, H = 0;
    GetTimeLineImageSize(W, H);
    const CDocumentSession::ERestorePoint written =
        d->m_pSession->Undo().RunSave(projectFrame(), W, H, CEngineState::DisplayColors().background);
    if (written == CDocumentSession::ERestorePoint::eRefused) return;
    if (written != CDocumentSession::ERestorePoint::eNoFolder) d->m_iChangeCount = 2;
    if (written == CDocumentSession::ERestorePoint::eWritten) countUsage("m_iUndoSaved");
    d->getUndoAct->setEnabled(UndoLevel() >= 0);
    d->saveProjectAct->setEnabled(saveEnabled);
    updateWindowTitle();
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::setUndo()
{
    SaveUndo();
    AutoDeleteTimeline(true);
}

void HDRMainWindow::RestoreTimeline(int index)
{
    CRestorePoints& points = RestorePoints();
    if (index < 0 || index > UndoLevel()) return;
    const QString projectPath = d->m_sProjectPath;
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    const bool ask = CEngineState::AskForSaveProject(), compression = CEngineLink::BufferCompression();
    CEngineState::SetAskForSaveProject(false);
    CEngineLink::SetBufferCompression(true);
    const int level = UndoLevel(), newest = points.NewestIndex();
    const QString pluginType = PluginType();

    newProject();
    setPluginType(pluginType);
    if (!series()) {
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

void HDRMainWindow::getUndo()
{
    if (UndoLevel() < 0) return;
    RestorePoints().SetKeep(true);
    RestoreTimeline(UndoLevel());
    d->m_pSession->Undo().DropNewest();
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::clearUndo() { d->m_pSession->Undo().RunClear(); }

void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    CUndoTimeline& undo = d->m_pSession->Undo();
    const int amount = undo.AutoDeleteAmount();
    if (amount < 1) return;
    if (ask && !undo.ConfirmAutoDelete(*d->m_pPrompt)) return;
    if (undo.RunDeleteOldest(amount)) SetTimelineVisibleByEntryAmount();
}
