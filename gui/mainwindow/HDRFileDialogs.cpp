// HDRMainWindow: the remembered dialog folder and image filter (lastsaveformat.ini,
// lastfilefilter.ini in the settings folder) and the ready-made image and curve file dialogs.
// Every dialog goes through the prompt, so tests choose the files.
#include <utility>

#include <QDir>
#include <QStandardPaths>

#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "CIniStore.h"
#include "COptionsStore.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

namespace {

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
    return d->m_pSession->DialogFolders().Value(key);
}

QString HDRMainWindow::rememberedDialogFolder() const
{
    const QString remembered = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    return remembered.isEmpty() ? picturesFolder() : remembered;
}

void HDRMainWindow::pathToFolderSettings(QString path, const QString& key, bool isFile)
{
    d->m_pSession->DialogFolders().SetValue(key, std::move(path), isFile);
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
    return d->m_pSession->DialogFolders().StartFolder(COptionsStore::EPaths(kind), picturesFolder());
}

void HDRMainWindow::rememberDialogFolder(int kind, const QString& file)
{
    d->m_pSession->DialogFolders().RememberChosen(COptionsStore::EPaths(kind), file);
}

QString HDRMainWindow::rememberingFileDialog(int kind, const QString& fallback, const QString& override, bool save,
                                             const QString& caption, const QString& filter, QString* selectedFilter)
{
    CDialogFolders& folders = d->m_pSession->DialogFolders();
    IPrompt::SFileQuestion question;
    question.mode = save ? IPrompt::EFileMode::eSaveFile : IPrompt::EFileMode::eOpenFile;
    question.title = caption;
    question.path = override.isEmpty() ? folders.StartFolder(COptionsStore::EPaths(kind), fallback) : override;
    question.filter = filter;
    if (selectedFilter) question.selectedFilter = *selectedFilter;
    return folders.Ask(*d->m_pPrompt, question, COptionsStore::EPaths(kind), selectedFilter);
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
