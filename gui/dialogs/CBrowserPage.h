#pragma once
// CBrowserPage: what the two list windows (shortcuts, supported cameras) share: the size of their
// text area for the screen, and their page written to a file of the per-user folder and handed to
// the system's browser. The file is UTF-8 with a byte-order mark, which browsers honour, so the
// accented letters of translated headings arrive intact and the text still begins with its font tag.
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

namespace CBrowserPage {

// Opens a written page; false when the system could not. Tests record instead.
using Opener = std::function<bool(const QUrl&)>;
// The system's handler for local files.
bool OpenWithSystem(const QUrl& url);

// The text area's fixed size: 0.7 of the screen's width by half that, the factor lowered in steps
// of 0.05 while the height does not fit, for at most 13 tries (the last at about 0.1). The factor and
// its products are single precision, as the stored window sizes were measured with.
QSize TextSize(const QSize& screen);

// Replaces the file at path by "<font face=Arial,Verdana>" + html + a line feed; false when the
// file cannot be written (nothing is left half-written: the old file is gone either way).
bool Write(const QString& path, const QString& html);

}  // namespace CBrowserPage
