#pragma once
// The image paths a received message names. A message is one path or several paths joined by
// blanks; a path ends where a known image extension (in any case) is followed by the end of the
// message or a blank, so ".jpeg" and ".tif32" names stay whole and a blank inside a folder name
// does not split a path. The pieces keep their own case, with "\" turned into "/".
#include <QString>
#include <QStringList>

class CMessagePaths {
public:
    CMessagePaths() = delete;

    // The 44 known image extensions, lower case, in the order they are tried.
    static const QStringList& KnownImageExtensions();
    // The paths of a message, empty when it does not end with a known extension. extensions
    // receives each path's extension as found in the list (lower case).
    static QStringList Split(const QString& message, QStringList* extensions = nullptr);
};
