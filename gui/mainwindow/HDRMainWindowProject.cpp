// HDRMainWindow: the project file's writer and reader, the recovery save, the folder helpers and
// the parallel buffer files.
#include <iostream>
#include <vector>

#include <QCoreApplication>

#include "CBufferFiles.h"
#include "CEngineLink.h"
#include "CExposureSeries.h"
#include "CProjectFile.h"
#include "CProjectQuestions.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

void HDRMainWindow::takeMergeOperator(CExposureSeries& series) const { d->m_pSession->TakeMergeOperator(series); }

CProjectFile::SFrame HDRMainWindow::projectFrame()
{
    d->m_iProjectSaveMode = CProjectFile::kSaveMode;
    CProjectFile::SFrame frame;
    frame.postProcessing = d->m_pExposureSeriesDock && !d->m_pExposureSeriesDock->isVisible();
    frame.saveMode = d->m_iProjectSaveMode;
    return frame;
}

CProjectFile::STimeline HDRMainWindow::projectTimeline() const { return d->m_pSession->Undo().Timeline(); }

bool HDRMainWindow::saveProjectFile()
{
    const bool written = d->m_pSession->Run(1, [this] {
        return d->m_pSession->SaveProject(d->m_sProjectPath, projectFrame(), projectTimeline());
    }) == CDocumentSession::ERunEnd::eDone;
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
    if (opened.status != CProjectFile::EStatus::eOk) {
        d->m_pPrompt->Ask(CProjectQuestions::CannotOpen(opened.status));
        d->m_sProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    d->m_iProjectSaveMode = opened.frame.saveMode;

    const CDocumentSession::EOpened read = d->m_pSession->RunOpenProject(d->m_sProjectPath, opened.frame);
    if (read == CDocumentSession::EOpened::eRefused) {
        // Another operation holds the engine: the open document stays.
        d->m_sProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    if (read != CDocumentSession::EOpened::eOpened) {
        // Nothing of a damaged project is kept: the window returns to the start page.
        if (read == CDocumentSession::EOpened::eDamaged)
            d->m_pPrompt->Ask(CProjectQuestions::CannotOpen(CProjectFile::EStatus::eDamaged));
        d->saveProjectAct->setEnabled(false);
        newProject();
        d->m_sProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    // The merge-operator dock has just read its choice from the project: the document merges with it.
    copyMergeOperatorToSeries();
    d->m_pSession->RunRemerge(false, false);
    postLoad(true, opened.frame.postProcessing);
    d->saveProjectAct->setEnabled(false);

    if (opened.hasTimeline) {
        setUndoLevel(opened.undoLevel);
        if (UndoLevel() >= 0 && !d->timelineWindowAct->isChecked()) {
            d->timelineWindowAct->setEnabled(true);
            d->timelineWindowAct->trigger();
        }
        if (d->m_pSession->Undo().RunRestoreFromProject(names.dataFolder, opened.undoLevel)) AutoDeleteTimeline(false);
    }
    updateWindowTitle();
    return true;
}

bool HDRMainWindow::SaveProjectFromFilePath(const QString& path)
{
    // The crash guard's save: no dialog and no question, the document as it is.
    if (!d->saveProjectAsAct->isEnabled() || !series()) return false;
    d->m_sProjectPath = path;
    return saveProjectFile();
}

bool HDRMainWindow::copyDir(const QString& source, const QString& target, bool overwrite)
{
    return CProjectFile::CopyDir(source, target, overwrite);
}

bool HDRMainWindow::removeDir(const QString& path) { return CProjectFile::RemoveDir(path); }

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
