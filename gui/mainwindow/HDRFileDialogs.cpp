// HDRMainWindow: the remembered dialog folder and image filter (lastsaveformat.ini,
// lastfilefilter.ini in the settings folder) and the ready-made image and curve file dialogs.
// Every dialog goes through the prompt, so tests choose the files.
#include <QDir>
#include <QStandardPaths>

#include "CIniStore.h"
#include "COptionsStore.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

namespace {

constexpr const char* kFolderFile = "lastsaveformat.ini";
constexpr const char* kFilterFile = "lastfilefilter.ini";

// The start folder of a dialog that has no folder of its own yet: the user's pictures folder, or
// the home folder where there is none (a dialog given a missing folder opens in the working
// folder, which is the program's own folder).
QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

QString HDRMainWindow::pathfromFolderSettings(const QString& key) const
{
    const QString file = d->m_sSettingsPath + kFolderFile;
    if (!CIniStore::Exists(file)) return QString();
    return CIniStore(file).String(key);
}

void HDRMainWindow::pathToFolderSettings(QString path, const QString& key, bool isFile)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (isFile) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) path.truncate(slash);
    }
    CIniStore(d->m_sSettingsPath + kFolderFile).SetValue(key, path);
}

QString HDRMainWindow::fileFilterFromSettings() const
{
    const QString file = d->m_sSettingsPath + kFilterFile;
    if (!CIniStore::Exists(file)) return QString();
    return CIniStore(file).String(QStringLiteral("FileFilter"));
}

void HDRMainWindow::fileFilterToSettings(const QString& filter)
{
    CIniStore(d->m_sSettingsPath + kFilterFile).SetValue(QStringLiteral("FileFilter"), filter);
}

QString HDRMainWindow::lastDialogFolder(int kind) const
{
    QString folder = d->m_pSession->Options().GetPath(COptionsStore::EPaths(kind));
    if (folder.isEmpty()) folder = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    return folder.isEmpty() ? picturesFolder() : folder;
}

void HDRMainWindow::rememberDialogFolder(int kind, const QString& file)
{
    if (d->m_pSession->Options().GetPath(COptionsStore::EPaths(kind)).isEmpty())
        pathToFolderSettings(file, QStringLiteral("lastDialogPath"), true);
}

QString HDRMainWindow::rememberingFileDialog(int kind, const QString& fallback, const QString& override, bool save,
                                             const QString& caption, const QString& filter, QString* selectedFilter)
{
    const QString fixed = d->m_pSession->Options().GetPath(COptionsStore::EPaths(kind));
    QString start = fixed.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath")) : fixed;
    if (start.isEmpty()) start = fallback;
    if (!override.isEmpty()) start = override;
    IPrompt::SFileQuestion question;
    question.mode = save ? IPrompt::EFileMode::eSaveFile : IPrompt::EFileMode::eOpenFile;
    question.title = caption;
    question.path = start;
    question.filter = filter;
    if (selectedFilter) question.selectedFilter = *selectedFilter;
    QString chosenFilter;
    const QString path = d->m_pPrompt->AskFiles(question, &chosenFilter).value(0);
    if (path.isEmpty()) return path;
    if (selectedFilter) *selectedFilter = chosenFilter;
    if (fixed.isEmpty()) pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

QString HDRMainWindow::ImageFileDialog()
{
    return rememberingFileDialog(kDialogSingle, picturesFolder(), SourcePath(), false, tr("Bild einladen"),
                                 d->m_sImageFileFilter);
}

QString HDRMainWindow::SplineSaveFileDialog()
{
    return rememberingFileDialog(kDialogPresets, d->m_sSettingsPath, QString(), true, tr("Kurvendatei speichern"),
                                 tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
}

QString HDRMainWindow::SplineLoadFileDialog()
{
    return rememberingFileDialog(kDialogPresets, d->m_sSettingsPath, QString(), false, tr("Kurvendatei einladen"),
                                 tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
}
