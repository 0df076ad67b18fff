// HDRMainWindow: restore points. Writing one, going back to one, the newest one taken back, the
// automatic deletion of the oldest ones and the sweep at close.
#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "CEngineLink.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "CProjectFile.h"
#include "CRestorePoints.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRProgressThread.h"

// Keeps the window's undo level, the index of the newest restore point, in step with the points
// the session holds: -1 means there is none, and a new point is written at level + 1. Writing,
// taking back and trimming work on the session's one CRestorePoints object and pass its entry
// count on to the timeline dock. Going back to a point runs through the ordinary new-project and
// open-project steps, so the window and engine state those steps could change is saved first and
// put back afterwards.
CRestorePoints& HDRMainWindow::RestorePoints() { return d->m_pSession->RestorePoints(); }

void HDRMainWindow::setUndoLevel(int level)
{
    // Negative levels all become -1, so that level + 1 in SaveUndo gives 0 for the first restore
    // point.
    d->m_iUndoLevel = level < 0 ? -1 : level;
    d->getUndoAct->setEnabled(d->m_iUndoLevel >= 0);
    d->getUndoAct->setIcon(QIcon::fromTheme(CRestorePoints::IconName(d->m_iUndoLevel), QIcon()));
}

void HDRMainWindow::GetTimeLineImageSize(int& width, int& height) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    // Both sides come from the screen's height: 1080 gives 360 by 270. Without a primary screen
    // they are 0.
    width = screenHeight / 3;
    height = width * 3 / 4;
}

void HDRMainWindow::SaveUndo()
{
    if (!series()) return;
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    const bool carry = CEngineLink::SaveTimeline();
    CEngineLink::SetSaveTimeline(false);  // a restore point holds no restore points of its own
    CRestorePoints& points = RestorePoints();
    // With level 2 the points 0 to 2 exist and this writes point 3; the level itself stays at 2
    // until the write has succeeded.
    const int n = d->m_iUndoLevel + 1;

    // The level rises only for a restore point that was written in full.
    CProjectFile::SFrame frame = projectFrame();
    frame.isActualProjectUndo = true;
    int W = 0, H = 0;
    GetTimeLineImageSize(W, H);
    using R = CDocumentSession::ERestorePoint;
    R written;
    {
        // The scope object lives only inside this block, so it is gone before the window's state
        // is updated below.
        HDRProgressThread scope(1, 0);
        written = d->m_pSession->WriteRestorePoint(n, frame, projectTimeline(), W, H,
                                                   CEngineState::DisplayColors().background);
        if (written == R::eNoFolder)
            HDRProgressThread::AddMessage(
                9, tr("Dateifehler:") + " " + points.Folder(n) + " " + tr("konnte nicht erstellt werden"), 2);
    }
    // A write that fails after its folder was made still sets the change count; only the level
    // depends on eWritten.
    if (written != R::eNoFolder) d->m_iChangeCount = 2;
    if (written == R::eWritten) {
        setUndoLevel(n);
        countUsage("m_iUndoSaved");
    }
    d->getUndoAct->setEnabled(d->m_iUndoLevel >= 0);
    d->saveProjectAct->setEnabled(saveEnabled);
    CEngineLink::SetSaveTimeline(carry);
    updateWindowTitle();
    d->m_pTimelineDock->SetEntryAmount(points.EntryAmount());
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::setUndo()
{
    // Saving comes before trimming, so the new point is already there when AutoDeleteTimeline
    // works out how many have to go.
    SaveUndo();
    AutoDeleteTimeline(true);
}

void HDRMainWindow::RestoreTimeline(int index)
{
    CRestorePoints& points = RestorePoints();
    // With level -1 no index passes this test.
    if (index < 0 || index > d->m_iUndoLevel) return;
    const QString projectPath = d->m_sProjectPath;
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    const bool ask = CEngineState::AskForSaveProject(), compression = CEngineLink::BufferCompression();
    CEngineState::SetAskForSaveProject(false);
    CEngineLink::SetBufferCompression(true);
    // Read before newProject and written back after the load, so that neither step can leave
    // another level or newest index behind.
    const int level = d->m_iUndoLevel, newest = points.NewestIndex();
    const QString pluginType = d->m_sPluginType;

    newProject();
    d->m_sPluginType = pluginType;
    // If newProject leaves a series open, nothing is loaded and the code below only puts the saved
    // state back.
    if (!series()) {
        // openProjectFile takes no argument, so the path member carries the restore point's path
        // to it; the user's own path returns before the title is updated.
        d->m_sProjectPath = points.ProjectPath(index);
        openProjectFile();
    }

    points.SetNewestIndex(newest);
    d->m_iUndoLevel = level;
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
    if (d->m_iUndoLevel < 0) return;
    CRestorePoints& points = RestorePoints();
    points.SetKeep(true);
    RestoreTimeline(d->m_iUndoLevel);
    // RestoreTimeline has put the level back, so it still names the point just loaded. The level
    // drops only when that point was deleted.
    if (points.DeleteItem(d->m_iUndoLevel)) setUndoLevel(d->m_iUndoLevel - 1);
    d->m_pTimelineDock->SetEntryAmount(points.EntryAmount());
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::clearUndo()
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(17, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    RestorePoints().DeleteAllFolders();
    RestorePoints().Reset();
    d->m_pTimelineDock->SetEntryAmount(0);
}

void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    CRestorePoints& points = RestorePoints();
    const int limit = CRestorePoints::LimitFromIndex(d->m_iUndoAmountIndex);
    const double minFree = d->m_iUndoSafetyMemGB;
    // The amount is fixed before the question, so the user is asked only when at least one point
    // would go.
    const int amount = points.AutoDeleteAmount(limit, minFree);
    if (amount < 1) return;
    if (ask && d->m_bAutoSafeBox) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Undo-Speicherplatz");
        q.text =
            tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
               "Undo-Punkte automatisch bereinigen lassen?");
        q.buttons = {tr("Ja"), tr("Nein")};
        q.defaultButton = 0;
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        // 0 is the index of the first button, "Ja"; with another answer the points stay.
        if (d->m_pPrompt->Ask(q) != 0) return;
    }
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(17, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    // The callback lowers the level through setUndoLevel, so the undo action's icon and enabled
    // state follow along.
    points.DeleteOldest(limit, minFree, amount, [this] { setUndoLevel(d->m_iUndoLevel - 1); });
    d->m_pTimelineDock->SetEntryAmount(points.EntryAmount());
    SetTimelineVisibleByEntryAmount();
}
