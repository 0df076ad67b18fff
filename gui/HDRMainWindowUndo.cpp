// HDRMainWindow: restore points. Writing one, going back to one, the newest one taken back, the
// automatic deletion of the oldest ones and the sweep at close.
#include <QAction>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <vector>

#include "CEngineLink.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "CProjectFile.h"
#include "CRestorePoints.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRProgressThread.h"

namespace {

// The 8-bit PNG of a 16-bit RGB picture (each channel's high byte).
bool writePicture(const std::vector<unsigned short>& rgb, int width, int height, const QString& path)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        const unsigned short* from = rgb.data() + std::size_t(y) * width * 3;
        for (int x = 0; x < width * 3; ++x) row[x] = uchar(from[x] >> 8);
    }
    return image.save(path, "PNG");
}

}  // namespace

CRestorePoints& HDRMainWindow::RestorePoints() { return d->m_pSession->RestorePoints(); }

void HDRMainWindow::setUndoLevel(int level)
{
    d->m_iUndoLevel = level < 0 ? -1 : level;
    d->getUndoAct->setEnabled(d->m_iUndoLevel >= 0);
    d->getUndoAct->setIcon(QIcon::fromTheme(CRestorePoints::IconName(d->m_iUndoLevel), QIcon()));
}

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
    const QString projectPath = d->m_sProjectPath;
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    const bool carry = CEngineLink::SaveTimeline();
    CEngineLink::SetSaveTimeline(false);  // a restore point holds no restore points of its own
    CRestorePoints& points = RestorePoints();
    const int n = d->m_iUndoLevel + 1;

    // The level rises only for a restore point that was written in full.
    bool written = points.PrepareFolder(n);
    if (!written) {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::AddMessage(
            9, tr("Dateifehler:") + " " + points.Folder(n) + " " + tr("konnte nicht erstellt werden"), 2);
    } else {
        d->m_iChangeCount = 2;
        d->m_bIsActualProjectUndo = true;
        d->m_sProjectPath = points.ProjectPath(n);
        const bool compression = CEngineLink::BufferCompression(), threads = CEngineLink::Multithreading();
        CEngineLink::SetBufferCompression(true);
        CEngineLink::SetMultithreading(true);
        written = saveProjectFile();
        CEngineLink::SetBufferCompression(compression);
        CEngineLink::SetMultithreading(threads);
        d->m_bIsActualProjectUndo = false;
        if (!written) removeDir(points.Folder(n));
    }

    if (written) {
        setUndoLevel(n);
        int W = 0, H = 0;
        GetTimeLineImageSize(W, H);
        std::vector<unsigned short> thumbnail(CRestorePoints::kThumbValues, 0), boxed;
        const CExposureSeries& s = *series();
        if (CRestorePoints::ComposePictures(s.m_pusBuffer, int(s.m_uiWidth), int(s.m_uiHeight), W, H,
                                            CEngineState::DisplayColors().background, boxed, thumbnail.data())) {
            writePicture(boxed, W, H, points.Folder(n) + "undo.png");
            points.WriteThumbnail(n, thumbnail.data());
            const QString text = CRestorePoints::DateTimeText(QDateTime::currentDateTime());
            points.AddItem(thumbnail.data(), n, text);
            points.WriteDateTime(n, text);
        }
        countUsage("m_iUndoSaved");
    }
    d->getUndoAct->setEnabled(d->m_iUndoLevel >= 0);
    d->saveProjectAct->setEnabled(saveEnabled);
    CEngineLink::SetSaveTimeline(carry);
    d->m_sProjectPath = projectPath;
    updateWindowTitle();
    d->m_pTimelineDock->SetEntryAmount(points.EntryAmount());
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
    if (index < 0 || index > d->m_iUndoLevel) return;
    const QString projectPath = d->m_sProjectPath;
    const bool saveEnabled = d->saveProjectAct->isEnabled();
    const bool ask = CEngineState::AskForSaveProject(), compression = CEngineLink::BufferCompression();
    CEngineState::SetAskForSaveProject(false);
    CEngineLink::SetBufferCompression(true);
    const int level = d->m_iUndoLevel, newest = points.NewestIndex();
    const QString pluginType = d->m_sPluginType;

    newProject();
    d->m_sPluginType = pluginType;
    if (!series()) {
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
        if (d->m_pPrompt->Ask(q) != 0) return;
    }
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(17, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    points.DeleteOldest(limit, minFree, amount, [this] { setUndoLevel(d->m_iUndoLevel - 1); });
    d->m_pTimelineDock->SetEntryAmount(points.EntryAmount());
    SetTimelineVisibleByEntryAmount();
}
