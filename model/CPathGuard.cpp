/*
 * Turns names and paths read from files into ones that can be checked before the disk is touched.
 * Contains brings both paths to their resolved form through realPath and compares them as text,
 * while the readers ask the platform layer whether an entry is a regular file. Backslashes count
 * as separators throughout the name and containment checks, so a name written on another system is
 * split the same way.
 */
#include "CPathGuard.h"

#include <iostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PlatformFile.h"

namespace {

// path with the links of its deepest existing entry resolved and the rest as it is; empty when that
// entry is a link that leads nowhere.
QString realPath(const QString& path)
{
    QString head = QDir::cleanPath(path);
    QString tail;
    // Moves missing entries from head to tail until head exists. With /a/link pointing to /b, the
    // path /a/link/new/x leaves head /a/link and tail /new/x, which gives /b/new/x.
    while (!head.isEmpty() && head != QLatin1String("/")) {
        const QFileInfo info(head);
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty()) return QDir::cleanPath(canonical + tail);
        if (info.isSymLink()) return QString();
        const qsizetype slash = head.lastIndexOf(QLatin1Char('/'));
        tail = head.mid(slash) + tail;
        head = head.left(slash);
    }
    return QDir::cleanPath(path);
}

QString withSlashes(const QString& path) { return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')); }

}  // namespace

QString CPathGuard::PlainFileName(const QString& name)
{
    const QString n = withSlashes(name);
    // Without a separator lastIndexOf gives -1, so the part starts at 0 and the whole name is
    // kept.
    const QString last = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
    if (last == QLatin1String(".") || last == QLatin1String("..")) return QString();
    return last;
}

QString CPathGuard::FitFileName(const QString& stem, const QString& tail, int maxBytes)
{
    const qsizetype tailBytes = QFile::encodeName(tail).size();
    if (QFile::encodeName(stem).size() + tailBytes <= maxBytes) return stem + tail;
    // Whole code points only: a surrogate pair is kept or dropped together.
    qsizetype end = 0, bytes = 0;
    for (qsizetype i = 0; i < stem.size();) {
        const qsizetype n = stem.at(i).isHighSurrogate() && i + 1 < stem.size() ? 2 : 1;
        const qsizetype b = QFile::encodeName(stem.mid(i, n)).size();
        // In UTF-8, stem "äb" with tail ".x" and maxBytes 4 keeps "ä" (2 + 2 bytes) and stops at
        // "b", giving "ä.x".
        if (bytes + b + tailBytes > maxBytes) break;
        bytes += b;
        i += n;
        end = i;
    }
    return stem.left(end) + tail;
}

QString CPathGuard::Resolve(const QString& folder, const QString& name)
{
    const QString n = withSlashes(name);
    return QDir::cleanPath(QDir::isAbsolutePath(n) ? n : folder + QLatin1Char('/') + n);
}

bool CPathGuard::Contains(const QString& folder, const QString& path, bool folderItself)
{
    const QString f0 = withSlashes(folder), p0 = withSlashes(path);
    // A relative path would be taken from the working folder, which no file names.
    if (!QDir::isAbsolutePath(f0) || !QDir::isAbsolutePath(p0)) return false;
    const QString f = realPath(f0), p = realPath(p0);
    if (f.isEmpty() || p.isEmpty()) return false;
    if (p == f) return folderItself;
    // The added separator keeps /data/pic2 from counting as below /data/pic; the root folder
    // already ends in one.
    return p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

namespace {

void logSkipped(const QString& path)
{
    std::cout << "Skipped, not a regular file: " << path.toLocal8Bit().constData() << std::endl;
}

}  // namespace

bool CPathGuard::ReadableFile(const QString& path)
{
    if (path.isEmpty()) return false;
    const QByteArray name = QFile::encodeName(path);
    if (Platform::IsRegularFile(name.constData())) return true;
    if (QFileInfo::exists(path)) logSkipped(path);
    return false;
}

QString CPathGuard::SettingsPath(const QString& path)
{
    // A missing path passes unchanged, so that a new settings file can still be created there.
    return QFileInfo::exists(path) && !ReadableFile(path) ? QString() : path;
}

bool CPathGuard::OpenRegular(QFile& file, QIODevice::OpenMode mode)
{
    const QString path = file.fileName();
    if (path.isEmpty()) return false;
    int flags = O_RDONLY;
    // ReadWrite is the ReadOnly and WriteOnly bits together. It is tested as a whole first,
    // because a read-write mode would match the WriteOnly test too.
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags = O_RDWR;
    else if (mode & QIODevice::WriteOnly)
        flags = O_WRONLY;
    const int fd = Platform::OpenRegularFile(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        if (errno == EINVAL) logSkipped(path);
        return false;
    }
    // On success the file object owns the descriptor and closes it; on failure it is closed here,
    // or it would leak.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
