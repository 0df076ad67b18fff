/*
 * Reads and writes camera profiles as INI files. Store and Load both take their path from
 * usablePath, which gives an empty text for a refused name, and leave the keys to m_ProfileData.
 */
#include "CRawModuleProfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "CIniStore.h"

void CRawModuleProfile::Clr()
{
    m_strFileName = SRawModuleData::pcEMPTY;
    m_ProfileData.Clr();
}

QString CRawModuleProfile::GetDirName() { return QDir::homePath() + "/Quillon Series/" + pcPROFILE_DIR_NAME + "/"; }

QString CRawModuleProfile::HashFilename(const QString& fileName)
{
    const QByteArray bytes = (fileName + pcFILENAME_SALT).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

bool CRawModuleProfile::IsProfileFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == SRawModuleData::pcEMPTY) return false;
    // A separator could lead out of the folder, and a zero character could cut the name short.
    if (fileName.contains('/') || fileName.contains('\\') || fileName.contains(QChar(0))) return false;
    // The name must be longer than the extension, so ".prf" alone is refused and "a.prf" passes;
    // the comparison is case-sensitive.
    return fileName.size() > int(qstrlen(pcPROFILE_EXTENSION)) && fileName.endsWith(pcPROFILE_EXTENSION);
}

QStringList CRawModuleProfile::ListFileNames()
{
    QStringList names;
    const QDir dir(GetDirName());
    const QFileInfoList entries =
        dir.entryInfoList({QString("*") + pcPROFILE_EXTENSION}, QDir::Files | QDir::Hidden, QDir::Name);
    // QDir's name filter ignores case by default, so "a.PRF" can be listed; the name check drops
    // it here.
    for (const QFileInfo& info : entries)
        if (!info.isSymLink() && IsProfileFileName(info.fileName())) names.append(info.fileName());
    return names;
}

QString CRawModuleProfile::usablePath(const QString& fileName)
{
    if (!IsProfileFileName(fileName)) return QString();
    const QString path = GetDirName() + fileName;
    // isSymLink is also true for a link whose target is missing.
    return QFileInfo(path).isSymLink() ? QString() : path;
}

bool CRawModuleProfile::Store(const CRawModuleValueContainer* container) const
{
    const QString path = usablePath(m_strFileName);
    if (path.isEmpty()) return false;
    CIniStore file(path);
    m_ProfileData.Store(file, container);
    return file.Sync();
}

bool CRawModuleProfile::Load(const QString& fileName, const SRawModuleData& defaults,
                             const CRawModuleValueContainer* container)
{
    const QString path = usablePath(fileName);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    const CIniStore file(path);
    m_ProfileData.Restore(file, defaults, container);
    // Name and values are taken over even when the check below returns false, so the caller must
    // look at the result before using them.
    m_strFileName = fileName;
    return m_ProfileData.IsValid(HashFilename(fileName));
}
