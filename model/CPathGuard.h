#pragma once
// Names and paths that come from files (projects, transfer files) and meet the disk: a name read from a
// file becomes one plain file name, and a path joined from a folder and a name counts only when it lies
// inside that folder, symbolic links followed where they exist; and such a path is read only when it names
// a regular file. Headless; the functions keep no state.
#include <QIODevice>
#include <QString>

class QFile;

class CPathGuard {
public:
    CPathGuard() = delete;

    // The part of name after its last "/" or "\": one file name without a folder. Empty for an empty
    // name, a name that ends in a separator, "." and "..".
    static QString PlainFileName(const QString& name);
    // The longest file name the file systems of this platform take, in bytes of the file-name encoding.
    static constexpr int kMaxFileNameBytes = 255;
    // stem + tail, with stem shortened from its end (whole characters) so that the name takes at most
    // maxBytes bytes in the file-name encoding; tail (a number, a stamp, the ending) is kept whole. A tail
    // longer than maxBytes on its own is returned as it is.
    static QString FitFileName(const QString& stem, const QString& tail, int maxBytes = kMaxFileNameBytes);
    // name ("\" read as "/") taken in folder, or name itself when it is absolute; cleaned.
    static QString Resolve(const QString& folder, const QString& name);
    // True when path lies below folder, or is folder itself when folderItself is set. Both must be
    // absolute; each is taken with the links of its deepest existing entry resolved. A link on the way
    // that leads nowhere is refused: where it points is not known until something is written through it.
    static bool Contains(const QString& folder, const QString& path, bool folderItself = false);

    // Whether path names a regular file, links followed. Every reader of a path that came from a folder
    // listing, an index, a project or a transfer file asks first: a FIFO would make it wait for ever, a device
    // such as /dev/zero read without end. An entry of another type is logged on standard output as "Skipped,
    // not a regular file: " and the path; a missing path is not.
    static bool ReadableFile(const QString& path);
    // Opens file (its name set) with mode only when it is a regular file, without waiting on it (the type is
    // checked before and after the open); false, with the log line of ReadableFile for another type, when not.
    static bool OpenRegular(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);
    // The file name to give an INI reader (QSettings reads its file when it is made): path, or empty for an
    // entry that exists and is no regular file (logged), so that it reads as empty and takes no writes.
    static QString SettingsPath(const QString& path);
};
