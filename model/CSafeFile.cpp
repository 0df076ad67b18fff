/*
 * Builds whole-file replacement from QFile writes and the POSIX calls fsync and rename. Both
 * Replace overloads meet in the callback one, which the buffer overload feeds through WriteSynced.
 * SyncTree applies SyncPath from the leaves up.
 */
#include "CSafeFile.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Upper limit of one write call: 2.5 GiB goes out as 1, 1 and 0.5 GiB.
constexpr qint64 kChunk = qint64(1) << 30;

QString folderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

}  // namespace

bool CSafeFile::WriteSynced(const QString& path, const char* data, qint64 bytes)
{
    if (!data && bytes > 0) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    qint64 done = 0;
    while (done < bytes) {
        const qint64 n = file.write(data + done, std::min(bytes - done, kChunk));
        if (n <= 0) break;
        done += n;
    }
    // flush hands QFile's own buffer to the system first; fsync alone would miss those bytes. The
    // handle is valid only until close.
    bool ok = done == bytes && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok) file.remove();
    return ok;
}

bool CSafeFile::Replace(const QString& path, const std::function<bool(const QString& pending)>& write)
{
    const QString pending = path + kPendingSuffix;
    QFile::remove(pending);
    // The short-circuit order matters: renaming before the sync could leave path naming contents
    // that a crash then loses.
    if (!write(pending) || !SyncPath(pending) || !Rename(pending, path)) {
        QFile::remove(pending);
        return false;
    }
    // The result is ignored because path is already replaced, and false would promise that it is
    // untouched.
    SyncPath(folderOf(path));
    return true;
}

bool CSafeFile::Replace(const QString& path, const char* data, qint64 bytes)
{
    return Replace(path, [&](const QString& pending) { return WriteSynced(pending, data, bytes); });
}

bool CSafeFile::Rename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool CSafeFile::SyncPath(const QString& path)
{
    // A read-only descriptor is enough for fsync and also opens folders; O_NOFOLLOW makes a link
    // as last component fail.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool CSafeFile::SyncTree(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) return true;  // links are never followed: what they point at is not ours
    bool ok = true;
    if (info.isDir()) {
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // The recursive call stands left of "&& ok", so one failure does not skip the remaining
        // entries.
        for (const QFileInfo& entry : entries) ok = SyncTree(entry.absoluteFilePath()) && ok;
    }
    return SyncPath(path) && ok;
}
