// HDRMainWindow: the smallest project file writer and reader the project commands need: the four
// frame keys and the participants' parts, written beside a data folder. Replaced by the full
// writer and reader with restore points.
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "HDRMainWindow.h"
#include "HDRProgressThread.h"

namespace {

// Writes a project as an INI file with a data folder beside it, and reads the pair back into a new
// series. The folder takes the project's name with its last extension replaced, so /a/b.c.x gives
// /a/b.c.data, and a name without a dot just gains .data. The frame keys are handled here, while
// IProject::Save and IProject::Load pass the remaining state through the same settings and folder.
QString dataFolderOf(const QString& projectPath)
{
    const QFileInfo info(projectPath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return info.absolutePath() + "/" + (dot < 0 ? name : name.left(dot)) + ".data";
}

}  // namespace

bool HDRMainWindow::saveProjectFile()
{
    const QString data = dataFolderOf(m_sProjectPath);
    bool written = false;
    {
        HDRProgressThread scope(1, 0);
        QSettings settings(m_sProjectPath, QSettings::IniFormat);
        if (!QDir().mkpath(data)) {
            HDRProgressThread::AddMessage(9, tr("Dateifehler:") + " " + data + " " + tr("konnte nicht erstellt werden"),
                                          2);
        } else {
            // Drops keys left by an earlier save to the same path, so the file holds only what
            // this save writes.
            settings.clear();
            settings.setValue("Version", 200);
            settings.setValue("PostProcessing", !m_pExposureSeriesDock->isVisible());
            settings.setValue("SaveMode", 8);
            settings.setValue("IsActualProjectUndo", false);
            CExposureSeries::s_iProjectSaveMode = 8;
            const bool parts = IProject::Save(settings, data);
            // QSettings may otherwise write later; syncing now lets status() report a file error
            // before the save counts as written.
            settings.sync();
            written = parts && settings.status() == QSettings::NoError;
        }
    }
    if (written) {
        saveProjectAct->setEnabled(false);
        updateWindowTitle();
    }
    return written;
}

bool HDRMainWindow::openProjectFile()
{
    const QString data = dataFolderOf(m_sProjectPath);
    IPrompt::SQuestion warning;
    warning.icon = IPrompt::EIcon::eWarning;
    warning.title = tr("Warnung");
    warning.buttons = {tr("Ok")};
    QSettings settings(m_sProjectPath, QSettings::IniFormat);
    // A missing file or folder is reported before the version is looked at. A file without a
    // Version key reads as 0 and passes, as does 200, while 201 is refused.
    if (!QFileInfo::exists(m_sProjectPath) || !QFileInfo(data).isDir())
        warning.text = tr("Projektdateien unvollständig.");
    else if (settings.value("Version", 0).toInt() > 200)
        warning.text = tr("Projektdateien sind nicht kompatibel.");
    if (!warning.text.isEmpty()) {
        m_pPrompt->Ask(warning);
        m_sProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    // A file without this key is taken as mode 3, not the 8 that saving writes. The mode is set
    // before the parts load.
    CExposureSeries::s_iProjectSaveMode = settings.value("SaveMode", 3).toInt();
    m_pExposureSeries = new CExposureSeries();
    {
        HDRProgressThread scope(1, 0);
        IProject::Load(settings, data);
    }
    prepareExposureSeries();
    // A series still empty after loading counts as a failed open and leads back to the start page.
    if (m_pExposureSeries->Count() == 0) {
        saveProjectAct->setEnabled(false);
        newProject();
        return false;
    }
    {
        HDRProgressThread scope(1, 0);
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
    }
    postLoad(true, settings.value("PostProcessing", false).toBool());
    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}
