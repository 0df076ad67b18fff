/*
 * Creates, imports and deletes preset files in one folder. Copy and Import both take their target
 * from NewPresetFilePath and remove what they wrote if writing fails. Remove acts only on a path
 * that Owns accepts.
 */
#include "CUserPresetFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CPathGuard.h"
#include "CPostProcessing.h"
#include "CPresetFolders.h"

CUserPresetFiles::CUserPresetFiles(const QString& folder) : m_sFolder(folder) {}

QString CUserPresetFiles::NewPresetFilePath() const
{
    const QString prefix = QString::fromLatin1(CPresetFolders::kUserPrefix);
    qint64 highest = -1;
    for (const QString& path : CPresetFolders::List(m_sFolder, prefix)) {
        QString middle = QFileInfo(path).fileName();
        // Cuts off the prefix and the four characters of ".ini": "pp_vu_000012.ini" leaves
        // "000012", read as 12.
        middle = middle.mid(prefix.size(), middle.size() - prefix.size() - 4);
        bool number = false;
        const qint64 n = middle.toLongLong(&number);
        // Numbers from 999,999,999 up are ignored, so one oversized name does not push the
        // numbering up there.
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
    if (copy.ToSettings(path, false)) return path;
    QFile::remove(path);
    return QString();
}

QString CUserPresetFiles::Import(const QString& source, QString* error) const
{
    QFile in(source);
    if (!CPathGuard::OpenRegular(in)) {
        if (error) *error = in.errorString();
        return QString();
    }
    // The source is read completely before a target is made, so a failed read leaves no file.
    // readAll can return part of the data, hence the error check after it.
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        if (error) *error = in.errorString();
        return QString();
    }
    const QString path = NewPresetFilePath();
    QFile out(path);
    // NewOnly: a file that appeared under the name since it was chosen is never overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error) *error = out.errorString();
        return QString();
    }
    // Written bytes may still sit in Qt's buffer; flush brings a full disk to light here, and the
    // error is checked again after close.
    if (out.write(bytes) == bytes.size() && out.flush()) {
        out.close();
        if (out.error() == QFileDevice::NoError) return path;
    }
    // Taken before close and remove, which can change the stored error.
    if (error) *error = out.errorString();
    out.close();
    out.remove();  // the part written
    return QString();
}

bool CUserPresetFiles::Owns(const QString& path) const
{
    const QFileInfo file(path);
    // isFile follows links, so a link to a regular file has to be refused separately.
    if (!file.isFile() || file.isSymLink()) return false;
    const QString name = file.fileName();
    if (!name.startsWith(QLatin1String(CPresetFolders::kUserPrefix), Qt::CaseInsensitive) ||
        !name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return false;
    // Canonical paths resolve links and "..", so both sides compare as real folders; a folder that
    // does not exist gives an empty path and owns nothing.
    const QString folder = QFileInfo(m_sFolder).canonicalFilePath();
    return !folder.isEmpty() && file.canonicalPath() == folder;
}

bool CUserPresetFiles::Remove(const QString& path) const { return Owns(path) && QFile::remove(path); }
