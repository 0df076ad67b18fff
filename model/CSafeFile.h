#pragma once
// Files that are replaced whole: the new contents are written beside the old file under
// "<name>.saving", flushed to the disk and renamed over it, so a reader finds either the old file or
// the new one, never a part of either. Headless; the functions keep no state.
//
// Threading: any thread; two writers of the same path at the same time are the caller's fault.
#include <functional>

#include <QString>

class CSafeFile {
public:
    static constexpr const char* kPendingSuffix = ".saving";

    // Writes bytes into path (created or truncated) and flushes them to the disk. On failure the
    // partial file is removed and false returned.
    static bool WriteSynced(const QString& path, const char* data, qint64 bytes);
    // Replaces path by what write puts into the pending file it is given (path + kPendingSuffix,
    // removed first when an earlier run left it): the pending file is flushed to the disk, renamed
    // over path and the folder's entry flushed. False, with path untouched and no pending file
    // left, when write returned false or a step failed.
    static bool Replace(const QString& path, const std::function<bool(const QString& pending)>& write);
    static bool Replace(const QString& path, const char* data, qint64 bytes);
    // Renames from over to (a file, or a folder over a missing or empty one); true when done.
    static bool Rename(const QString& from, const QString& to);
    // Flushes a written file, or a folder's entries, to the disk.
    static bool SyncPath(const QString& path);
    // Flushes every file and folder of the tree below path, path included.
    static bool SyncTree(const QString& path);
};
