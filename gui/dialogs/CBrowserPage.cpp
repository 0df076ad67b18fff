/*
 * Finds the text area's size by lowering a width factor until the height fits, and writes a page
 * in one block, removing the file again if that fails.
 */
#include "CBrowserPage.h"

#include <QDesktopServices>
#include <QFile>

namespace CBrowserPage {

bool OpenWithSystem(const QUrl& url) { return QDesktopServices::openUrl(url); }

QSize TextSize(const QSize& screen)
{
    float f = 0.7f;
    int width = 0, height = 0;
    for (int step = 0; step < 13; ++step) {
        const float w = f * float(screen.width());
        width = static_cast<int>(w);
        height = static_cast<int>(w * 0.5f);
        // On a screen of 1920 by 1080 the first try, 1344 by 672, already fits.
        if (height < screen.height()) break;
        f -= 0.05f;
    }
    return {width, height};
}

bool Write(const QString& path, const QString& html)
{
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray page = "\xEF\xBB\xBF" + ("<font face=Arial,Verdana>" + html + "\n").toUtf8();
    const bool written = file.write(page) == page.size();
    file.close();
    // Closing flushes buffered bytes, so a full disk may show only now; the error is therefore
    // read after close().
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(path);
        return false;
    }
    return true;
}

}  // namespace CBrowserPage
