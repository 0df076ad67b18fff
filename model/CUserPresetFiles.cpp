/*
 * Keeps the user's presets as numbered INI files in one folder. Copy and Import take a free path
 * from NewPresetFilePath, write there and return the path, or an empty string on failure; Remove
 * deletes a file only if Owns accepts it. File names are appended to the folder string as it
 * stands, so it must end with a separator.
 */
#include "CUserPresetFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CPostProcessing.h"
#include "CPresetFolders.h"

CUserPresetFiles::CUserPresetFiles(const QString& folder) : m_sFolder(folder) {}

QString CUserPresetFiles::NewPresetFilePath() const
{
    const QString prefix = QString::fromLatin1(CPresetFolders::kUserPrefix);
    qint64 highest = -1;
    for (const QString& path : CPresetFolders::List(m_sFolder, prefix)) {
        QString middle = QFileInfo(path).fileName();
        // Cuts the prefix and the four characters of ".ini": with prefix pp_vu_, pp_vu_000007.ini
        // leaves 000007, read as 7.
        middle = middle.mid(prefix.size(), middle.size() - prefix.size() - 4);
        bool number = false;
        const qint64 n = middle.toLongLong(&number);
        // Numbers from 999999999 up are ignored, so one oddly named file cannot push the numbering
        // that high.
        if (number && n > highest && n < 999999999) highest = n;
    }
    for (qint64 n = highest + 1;; ++n) {
        const QString path = m_sFolder + QString::asprintf("pp_vu_%06lld.ini", n);
        if (!QFileInfo::exists(path)) return path;
    }
}

QString CUserPresetFiles::Copy(const CPostProcessing& preset, const QString& name) const
{
    CPostProcessing copy = preset;
    copy.m_uiTimeStamp = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
    copy.m_sDisplayName = name;
    copy.m_sCategory = QStringLiteral("user");
    const QString path = NewPresetFilePath();
    // A failed save may leave a partial file, which would keep its number occupied.
    if (copy.ToSettings(path, false)) return path;
    QFile::remove(path);
    return QString();
}

QString CUserPresetFiles::Import(const QString& source, QString* error) const
{
    const QString path = NewPresetFilePath();
    QFile file(source);
    if (file.copy(path)) return path;  // copy() refuses an existing target
    if (error) *error = file.errorString();
    return QString();
}

bool CUserPresetFiles::Owns(const QString& path) const
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isSymLink()) return false;
    const QString name = file.fileName();
    if (!name.startsWith(QLatin1String(CPresetFolders::kUserPrefix), Qt::CaseInsensitive) ||
        !name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return false;
    // Both sides are resolved, so different spellings of the folder match; a missing folder
    // resolves to nothing and owns no file.
    const QString folder = QFileInfo(m_sFolder).canonicalFilePath();
    return !folder.isEmpty() && file.canonicalPath() == folder;
}

bool CUserPresetFiles::Remove(const QString& path) const { return Owns(path) && QFile::remove(path); }
