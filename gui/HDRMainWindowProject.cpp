// HDRMainWindow: the project file's writer and reader, the recovery save, the folder helpers and
// the parallel buffer files.
#include <iostream>
#include <vector>

#include <QCoreApplication>

#include "CBufferFiles.h"
#include "CEngineLink.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "CProjectFile.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRProgressThread.h"

namespace {

// Saves and reopens the document through the session and keeps the window's actions, title and
// stored path in step with the outcome. Saving hands the session a frame and the undo timeline.
// Opening reads the frame first, then the document, merges it, shows it, and only then restores
// the undo levels. Both directions work on d->m_sProjectPath, so it must be set beforehand, and a
// failed open clears it. The folder and buffer helpers at the end just forward their arguments.
const QString kButtonStyle = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");

}  // namespace

void HDRMainWindow::takeMergeOperator(CExposureSeries& series) const { d->m_pSession->TakeMergeOperator(series); }

CProjectFile::SFrame HDRMainWindow::projectFrame()
{
    // Until the next save the window keeps the mode read by openProjectFile(); from here on it
    // matches the mode the frame carries.
    d->m_iProjectSaveMode = CProjectFile::kSaveMode;
    CProjectFile::SFrame frame;
    // A dock that is not visible counts as the tone-mapping view. Without a dock the value is
    // false. On opening, postLoad() receives it back.
    frame.postProcessing = d->m_pExposureSeriesDock && !d->m_pExposureSeriesDock->isVisible();
    frame.saveMode = d->m_iProjectSaveMode;
    return frame;
}

CProjectFile::STimeline HDRMainWindow::projectTimeline() const { return d->m_pSession->Undo().Timeline(); }

bool HDRMainWindow::saveProjectFile()
{
    bool written;
    {
        HDRProgressThread scope(1, 0);
        written = d->m_pSession->SaveProject(d->m_sProjectPath, projectFrame(), projectTimeline());
    }
    // A project that was not written in full still has unsaved changes.
    if (written) {
        d->saveProjectAct->setEnabled(false);
        updateWindowTitle();
    }
    return written;
}

bool HDRMainWindow::openProjectFile()
{
    const SProjectPaths names(d->m_sProjectPath);
    const CProjectFile::SOpened opened = CProjectFile::ReadFrame(d->m_sProjectPath);
    IPrompt::SQuestion warning;
    warning.icon = IPrompt::EIcon::eWarning;
    warning.title = tr("Warnung");
    warning.buttons = {tr("Ok")};
    warning.styleSheet = kButtonStyle;
    switch (opened.status) {
    case CProjectFile::EStatus::eIncomplete:
        warning.text = tr("Projektdateien unvollständig.");
        // Only this case offers Cancel and drops the button style. The answer is not evaluated, so
        // the open ends the same way with either button.
        warning.buttons = {QCoreApplication::translate("QPlatformTheme", "Cancel")};
        warning.styleSheet.clear();
        break;
    case CProjectFile::EStatus::eIncompatible: warning.text = tr("Projektdateien sind nicht kompatibel."); break;
    case CProjectFile::EStatus::eDamaged: warning.text = tr("Projektdatei ist beschädigt."); break;
    case CProjectFile::EStatus::eOk: break;
    }
    // The session has not been asked to load anything yet, so newProject() is not needed here,
    // unlike after a failed OpenProject().
    if (opened.status != CProjectFile::EStatus::eOk) {
        d->m_pPrompt->Ask(warning);
        d->m_sProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    d->m_iProjectSaveMode = opened.frame.saveMode;

    CDocumentSession::EOpened read;
    {
        HDRProgressThread scope(1, 0);
        read = d->m_pSession->OpenProject(d->m_sProjectPath, opened.frame);
    }
    // Only eDamaged warns the user; another unsuccessful outcome returns to the start page
    // silently.
    if (read != CDocumentSession::EOpened::eOpened) {
        // Nothing of a damaged project is kept: the window returns to the start page.
        if (read == CDocumentSession::EOpened::eDamaged) {
            warning.text = tr("Projektdatei ist beschädigt.");
            d->m_pPrompt->Ask(warning);
        }
        d->saveProjectAct->setEnabled(false);
        newProject();
        d->m_sProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    {
        HDRProgressThread scope(1, quint32(getProgressThreadDelay()));
        series()->HasStateChanged(true);
        d->m_pSession->Merge(false);
    }
    postLoad(true, opened.frame.postProcessing);
    // This has to follow the merge, because the series link's MergeStarted() enables the action,
    // and a project just read has no changes to save.
    d->saveProjectAct->setEnabled(false);

    if (opened.hasTimeline) {
        setUndoLevel(opened.undoLevel);
        // trigger() toggles a checkable action and does nothing on a disabled one, so the action
        // is enabled first and left alone when the timeline is already open.
        if (UndoLevel() >= 0 && !d->timelineWindowAct->isChecked()) {
            d->timelineWindowAct->setEnabled(true);
            d->timelineWindowAct->trigger();
        }
        {
            HDRProgressThread scope(1, 0);
            d->m_pSession->Undo().RestoreFromProject(names.dataFolder, opened.undoLevel);
        }
        AutoDeleteTimeline(false);
    }
    updateWindowTitle();
    return true;
}

bool HDRMainWindow::SaveProjectFromFilePath(const QString& path)
{
    // The crash guard's save: no dialog and no question, the document as it is.
    if (!d->saveProjectAsAct->isEnabled() || !series()) return false;
    // The given path replaces the document's own and stays set after the call, so later saves go
    // there too.
    d->m_sProjectPath = path;
    return saveProjectFile();
}

bool HDRMainWindow::copyDir(const QString& source, const QString& target, bool overwrite)
{
    return CProjectFile::CopyDir(source, target, overwrite);
}

bool HDRMainWindow::removeDir(const QString& path) { return CProjectFile::RemoveDir(path); }

// The arrays run in parallel: entry i of each one describes buffer i, so all of them need count
// entries.
int HDRMainWindow::MT_SaveDataBuffer(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                                     const int* heights, const int* bytesPerPixel)
{
    return CBufferFiles::Save(count, names, buffers, widths, heights, bytesPerPixel);
}

int HDRMainWindow::MT_LoadDataBuffer(int count, const QString* names, unsigned char* const* buffers, const int* widths,
                                     const int* heights, const int* bytesPerPixel)
{
    return CBufferFiles::Load(count, names, buffers, widths, heights, bytesPerPixel);
}
