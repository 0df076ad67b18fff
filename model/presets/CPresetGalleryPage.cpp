/*
 * Produces the names and the HTML page of a preset gallery. SafeName turns captions into single
 * path segments, ImageName numbers the image files, and Html links to these names and recovers the
 * visible captions from them through Caption. Write renders the page in memory and then replaces
 * the target file in one step.
 */
#include "CPresetGalleryPage.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace {

// The link to an image: each path segment percent-encoded, then escaped for the attribute.
QString link(const QString& folder, const QString& name)
{
    // Split first, because toPercentEncoding would also encode the slashes. The encoding keeps
    // characters such as "#" from ending the path: "a b/c#1.jpg" becomes "a%20b/c%231.jpg".
    QStringList segments = (folder + name).split('/');
    for (QString& s : segments) s = QString::fromLatin1(QUrl::toPercentEncoding(s));
    return segments.join('/').toHtmlEscaped();
}

}  // namespace

// Makes text usable as one path segment: separators, control characters and invisible format
// characters become "_", then each ".." does too, so the result cannot lead to a parent folder.
// "../a" first turns into ".._a" and then into "__a". The result is never empty.
QString CPresetGalleryPage::SafeName(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        safe += (c == '/' || c == '\\' || control) ? QChar('_') : c;
    }
    while (safe.contains(QLatin1String(".."))) safe.replace(QLatin1String(".."), QLatin1String("_"));
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString CPresetGalleryPage::CategoryName(const QString& caption)
{
    // A caption of one character or none gives the fixed name, so SafeName sees only longer ones
    // here.
    return caption.size() < 2 ? QStringLiteral("gallery") : SafeName(caption);
}

QString CPresetGalleryPage::FolderName(const QString& programName, const QDateTime& now)
{
    // Date and time come from the same value, so they cannot fall on different sides of midnight.
    // The colons are removed because Windows does not allow them in file names: 14:07:09 ends up
    // as 140709.
    const QDate d = now.date();
    return programName + QStringLiteral(" Gallery ") +
           QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) + '_' +
           now.time().toString(Qt::TextDate).remove(':');
}

QString CPresetGalleryPage::ImageName(int number, const QString& name)
{
    // Padding to three digits makes the files sort by number and gives the four-character prefix
    // that Caption relies on, as in "007_Glow.jpg".
    return QString::asprintf("%03d_", number) + SafeName(name) + QStringLiteral(".jpg");
}

// Undoes ImageName by position: it drops the last four characters (".jpg") and the first four
// ("007_"), leaving "Glow". This needs numbers from 0 to 999 and a name of at least four
// characters.
QString CPresetGalleryPage::Caption(const QString& imageName) { return imageName.chopped(4).mid(4); }

QString CPresetGalleryPage::Html(const SContent& c)
{
    const QString r = RelativeFolder(c.category);
    const QString heading = c.title.toHtmlEscaped() + QStringLiteral(" - ") + c.galleryWord.toHtmlEscaped();
    QString page;
    const auto line = [&page](const QString& text) { page += text + '\n'; };
    line(QStringLiteral("<!DOCTYPE html>"));
    line(QStringLiteral("    <html>"));
    line(QStringLiteral("    <font face=\"Arial\">"));
    line(QStringLiteral("    <head>"));
    if (c.charset) line(QStringLiteral("        <meta charset=\"utf-8\">"));
    line(QStringLiteral("        <title>") + heading + QStringLiteral("</title>"));
    line(QStringLiteral("    </head>"));
    line(QString());
    line(QStringLiteral("    <h1 align=\"center\">") + heading + QStringLiteral(" '") + c.category.toHtmlEscaped() +
         QStringLiteral("'</h1>"));
    line(QStringLiteral("    <hr>"));
    line(QString());
    // A model name of a single character counts as absent, like an empty one. The paragraph is
    // left out when both values are missing, and the dash appears only between two present ones.
    const bool model = c.cameraModel.size() > 1, iso = c.iso > 0;
    if (model || iso) {
        QString camera = QStringLiteral("    <p align=\"center\">") + c.cameraWord.toHtmlEscaped() + QStringLiteral(": ");
        if (model) camera += c.cameraModel.toHtmlEscaped();
        if (model && iso) camera += QStringLiteral(" - ");
        if (iso) camera += c.isoWord.toHtmlEscaped() + QStringLiteral(" %1").arg(c.iso);
        line(camera + QStringLiteral("</p>"));
        line(QString());
    }
    line(QStringLiteral("    <body bgcolor=\"#bebebe\">"));
    for (int i = 0; i < c.imageNames.size(); ++i) {
        const QString& n = c.imageNames[i];
        // Each group of four images gets a table of its own with one row. With six images, tables
        // open at i = 0 and 4 and close at i = 3 and 5; the test for the last image closes a group
        // that is not full.
        if (i % 4 == 0) {
            if (i != 0) line(QString());
            line(QStringLiteral(
                "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"));
            line(QStringLiteral("            <tr>"));
        }
        const QString href = link(r, n);
        line(QStringLiteral("                <td align=\"center\"><a href=\"") + href +
             QStringLiteral("\"><img border=\"0\" src=\"") + href + QStringLiteral("\" alt=\"") + n.toHtmlEscaped() +
             QStringLiteral("\" width=\"400\"></a>"));
        line(QStringLiteral("                    <br/> <a href=\"") + href + QStringLiteral("\">") +
             Caption(n).toHtmlEscaped() + QStringLiteral("</a>"));
        line(QStringLiteral("                </td>"));
        if (i % 4 == 3 || i == c.imageNames.size() - 1) {
            line(QStringLiteral("            </tr>"));
            line(QStringLiteral("        </table>"));
        }
    }
    line(QStringLiteral("    </body>"));
    line(QString());
    line(QStringLiteral("    <hr>"));
    // The address is encoded as a URL first and escaped for the attribute second, so an "&" in it
    // is written as "&amp;".
    line(QStringLiteral("    <p align=\"center\">") + c.createdWith.toHtmlEscaped() + QStringLiteral(" <a href=\"") +
         QString::fromLatin1(QUrl(c.webAddress).toEncoded()).toHtmlEscaped() + QStringLiteral("\">") +
         c.title.toHtmlEscaped() + ' ' + c.version.toHtmlEscaped() + QStringLiteral("</a> - ") +
         c.date.toHtmlEscaped() + QStringLiteral("</p>"));
    line(QString());
    line(QStringLiteral("</font>"));
    line(QStringLiteral("</html>"));
    return page;
}

bool CPresetGalleryPage::Write(const QString& path, const SContent& content)
{
    // QSaveFile writes to a temporary file that takes the place of path only on commit(). A failed
    // write makes commit() return false and leaves an existing page untouched, so the result of
    // write() needs no check of its own.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    file.write(Html(content).toUtf8());
    return file.commit();
}
