/*
 * Registers a project file type with the Linux desktop by writing files below the user's data and
 * configuration folders. RegisterFileType drives the sequence: static functions build the
 * contents, writeFile creates the folder and replaces the file, and runTool refreshes the
 * desktop's caches at the end. The file helpers return false only after m_warn has told the user,
 * so a caller just stops and adds no second warning. The desktop entry is written before
 * mimeapps.list names it as the default.
 */
#include "CDesktopRegistration.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The title and message of every failure; not translated, as the failure may come before the language.
const char* const kWarningTitle = "Error in setting Registry values";
const char* const kWriteFailed = "registration database update failed for key '%1'.";
const char* const kApplicationName = "Brelvio";
const char* const kDefaultGroup = "[Default Applications]";
// The desktop's cache tools get this long; a hanging tool must not hold up the start.
constexpr int kToolTimeoutMs = 3000;

QString folderFromEnvironment(const char* variable, const QString& fallbackBelowHome)
{
    // An unset and an empty variable look the same here, and both lead to the fallback. cleanPath
    // also drops a trailing slash, so that "/mime" and the like can be appended directly.
    const QString value = qEnvironmentVariable(variable);
    // The base-directory rules ignore a relative path: it would depend on the working folder.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::homePath() + QLatin1Char('/') + fallbackBelowHome;
}

// Characters that make the desktop-entry rules require a quoted argument.
bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// The lines of text, each with its line end.
QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines;
    // Joining the pieces gives back the text byte for byte, which the editing of mimeapps.list
    // relies on. "a=1\nb" gives "a=1\n" and "b"; an empty text gives an empty list.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        lines.append(text.mid(start, end - start));
        start = end;
    }
    return lines;
}

}  // namespace

CDesktopRegistration::SFolders CDesktopRegistration::UserFolders()
{
    return {folderFromEnvironment("XDG_DATA_HOME", QStringLiteral(".local/share")),
            folderFromEnvironment("XDG_CONFIG_HOME", QStringLiteral(".config"))};
}

// warn must hold a callable: it is called without a test, and an empty std::function would throw.
CDesktopRegistration::CDesktopRegistration(SFolders folders, QString programPath, QString iconFolder, Warn warn)
    : m_folders(std::move(folders)),
      m_programPath(std::move(programPath)),
      m_iconFolder(std::move(iconFolder)),
      m_warn(std::move(warn))
{}

QString CDesktopRegistration::MimeIconName(const QString& type)
{
    QString name = type;
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

QByteArray CDesktopRegistration::MimePackage(const QString& type, const QString& description, const QString& extension)
{
    // The arg call with several strings fills all markers in one pass, so a "%1" inside a
    // description is not replaced again. The texts are escaped first, as a bare "<" or "&" would
    // break the XML.
    const QString text = QStringLiteral(
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"%1\">\n"
                             "    <comment>%2</comment>\n"
                             "    <icon name=\"%3\"/>\n"
                             "    <glob pattern=\"*%4\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n")
                             .arg(type.toHtmlEscaped(), description.toHtmlEscaped(), MimeIconName(type).toHtmlEscaped(),
                                  extension.toHtmlEscaped());
    return text.toUtf8();
}

QString CDesktopRegistration::ExecArgument(const QString& programPath)
{
    // 1. Quoting: inside double quotes, '"', '`', '$' and '\' take a backslash.
    QString argument = programPath;
    // The steps must run in this order, since a reader undoes them backwards. The path /opt/a $b/p
    // becomes "/opt/a \$b/p" by quoting and "/opt/a \\$b/p" by the string escapes; a backslash in
    // the path ends up as four.
    if (std::any_of(programPath.begin(), programPath.end(), isReserved)) {
        argument = QStringLiteral("\"");
        for (QChar c : programPath) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                argument += QLatin1Char('\\');
            argument += c;
        }
        argument += QLatin1Char('"');
    }
    // 2. A literal '%' is written "%%", so that no part of the path reads as a field code.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // 3. The string-value escapes, which readers undo before they split the line.
    QString value;
    for (QChar c : argument) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QByteArray CDesktopRegistration::DesktopEntry(const QString& type, const QString& programPath, const QString& icon)
{
    // Only the program path is escaped; icon and type go in as given and must not hold line
    // breaks. "%f" is no numbered marker, so arg leaves it for the desktop, which puts the opened
    // file there.
    const QString text = QStringLiteral(
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=%1\n"
                             "Icon=%2\n"
                             "Exec=%3 %f\n"
                             "MimeType=%4;\n"
                             "Categories=Graphics;Photography;\n"
                             "Terminal=false\n")
                             .arg(QString::fromLatin1(kApplicationName), icon, ExecArgument(programPath), type);
    return text.toUtf8();
}

// Looks for the type's line inside the default group first, then for the group alone, and
// otherwise appends both. An unchanged text is returned as a value too; nullopt is kept for
// another program's choice.
std::optional<QByteArray> CDesktopRegistration::WithDefaultApplication(const QByteArray& mimeapps, const QString& type,
                                                                       const QString& desktopId)
{
    const QByteArray key = type.toUtf8();
    const QByteArray id = desktopId.toUtf8();
    const QByteArray ours = key + '=' + id + '\n';
    QList<QByteArray> lines = linesOf(mimeapps);
    qsizetype groupLine = -1;
    bool inGroup = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            // Other groups can hold the same key, so each header switches the search on or off.
            // The first matching header is remembered as the place to insert.
            inGroup = line == kDefaultGroup;
            if (inGroup && groupLine < 0) groupLine = i;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals < 0 || line.left(equals).trimmed() != key) continue;
        QList<QByteArray> defaults;
        for (const QByteArray& entry : line.mid(equals + 1).split(';')) {
            if (!entry.trimmed().isEmpty()) defaults.append(entry.trimmed());
        }
        // The empty case must be tested first, because first() needs an element. "type=;" becomes
        // our line, "type=ours;other;" stays, and "type=other;ours;" ends with nullopt.
        if (defaults.isEmpty() || defaults == QList<QByteArray>{id}) {
            lines[i] = ours;
        } else if (defaults.first() != id) {
            return std::nullopt;  // the user's or another program's choice stays
        }
        // Ours first with fallbacks behind it: the line stays as the user left it.
        return lines.join();
    }
    if (groupLine >= 0) {
        // A header that ends the file without a line end would otherwise run together with the
        // inserted line.
        if (!lines[groupLine].endsWith('\n')) lines[groupLine] += '\n';
        lines.insert(groupLine + 1, ours);
        return lines.join();
    }
    QByteArray text = mimeapps;
    // Completes an unfinished last line, then adds a blank line before the new group. An empty
    // file gets neither and starts with the header.
    if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
    if (!text.isEmpty()) text += '\n';
    return text + kDefaultGroup + '\n' + ours;
}

bool CDesktopRegistration::makeFolder(const QString& folder)
{
    std::error_code error;
    // The overload with an error code reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), error);
    if (!error) return true;
    m_warn(QString::fromLatin1(kWarningTitle), QString::fromStdString(error.message()));
    return false;
}

bool CDesktopRegistration::writeFile(const QString& path, const QByteArray& contents)
{
    if (!makeFolder(QFileInfo(path).path())) return false;
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed or short
    // write leaves the previous file intact.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit()) return true;
    m_warn(QString::fromLatin1(kWarningTitle), QString::fromLatin1(kWriteFailed).arg(path));
    return false;
}

void CDesktopRegistration::runTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return;  // the desktop then reads the files without a cache
    QProcess process;
    // The tool's messages are discarded, and its exit code is not looked at: a stale cache does
    // not make the registration fail.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(kToolTimeoutMs)) return;
    if (!process.waitForFinished(kToolTimeoutMs)) {
        // The second wait collects the killed process before the QProcess is destroyed. The waits
        // add up to at most about 9 seconds for one tool: start, run and end.
        process.kill();
        process.waitForFinished(kToolTimeoutMs);
    }
}

bool CDesktopRegistration::RegisterFileType(const QString& type, const QString& description, const QString& extension,
                                            const QString& icon)
{
    const QString data = m_folders.dataHome;
    // The package is named after the type without its "x-": application/x-brelvio-project -> brelvio-project.
    QString packageName = type.section(QLatin1Char('/'), 1);
    if (packageName.startsWith(QLatin1String("x-"))) packageName.remove(0, 2);
    const QString package = data + QStringLiteral("/mime/packages/") + packageName + QStringLiteral(".xml");
    if (!writeFile(package, MimePackage(type, description, extension))) return false;

    // Two names for each size, so four icons in all. The path below the theme folder is the same
    // on both sides, such as /48x48/apps/<icon>.png, which lets one string serve as source and
    // target.
    for (int size : kIconSizes) {
        const QString folder = QStringLiteral("/%1x%1/").arg(size);
        const QStringList names = {QStringLiteral("apps/") + icon + QStringLiteral(".png"),
                                   QStringLiteral("mimetypes/") + MimeIconName(type) + QStringLiteral(".png")};
        for (const QString& name : names) {
            const QString source = m_iconFolder + folder + name;
            QFile shipped(source);
            if (!shipped.open(QIODevice::ReadOnly)) {
                m_warn(QString::fromLatin1(kWarningTitle), QString::fromLatin1(kWriteFailed).arg(source));
                return false;
            }
            if (!writeFile(data + QStringLiteral("/icons/hicolor") + folder + name, shipped.readAll())) return false;
        }
    }

    // The same id names the entry's file and stands in mimeapps.list; the desktop finds the
    // program only when both agree.
    const QString desktopId = icon + QStringLiteral(".desktop");
    if (!writeFile(data + QStringLiteral("/applications/") + desktopId, DesktopEntry(type, m_programPath, icon)))
        return false;

    const QString listPath = m_folders.configHome + QStringLiteral("/mimeapps.list");
    QFile list(listPath);
    // An existing list that cannot be read is left alone: writing it would lose the user's other choices.
    const bool readable = !list.exists() || list.open(QIODevice::ReadOnly);
    if (readable) {
        // A missing list was never opened and counts as empty text, so a new one is created with
        // just our group.
        const std::optional<QByteArray> changed =
            WithDefaultApplication(list.isOpen() ? list.readAll() : QByteArray(), type, desktopId);
        list.close();
        // An empty result means that another application stays the default; this is no failure,
        // and the sequence goes on.
        if (changed && !writeFile(listPath, *changed)) return false;
    }

    // Run last, because the tools build their caches from the files written above.
    runTool(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    runTool(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")});
    return true;
}
