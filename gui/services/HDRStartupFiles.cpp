#include "HDRStartupFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "Platform.h"

namespace HDRStartupFiles {

QString UserFolder()
{
    return QDir::homePath() + QLatin1Char('/') + QString::fromUtf8(Platform::kUserFolderName) + QLatin1Char('/');
}

QString DataFolder(const QString& exeFolder)
{
    return QDir::cleanPath(exeFolder + QLatin1Char('/') + QString::fromUtf8(Platform::kDataFolderFromExecutable));
}

QString ApplicationId()
{
    return QString::fromUtf8(Platform::kApplicationIdPattern).arg(Platform::kVersionMajor).arg(Platform::kVersionMinor);
}

void WriteVersionIni(const QString& home, const QString& programFile)
{
    const QFileInfo program(programFile);
    const QString folder = home + QLatin1Char('/') + QString::fromUtf8(Platform::kFamilyFolderName);
    if (!QDir().mkpath(folder)) return;
    QSettings ini(folder + QLatin1Char('/') + QString::fromUtf8(Platform::kUserFolderName) + QStringLiteral(".ini"),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("Path"), program.absolutePath());
    if (!program.fileName().isEmpty()) {
        ini.setValue(QStringLiteral("Display_Name"), program.fileName());
        ini.setValue(QStringLiteral("Application"), program.absoluteFilePath());
    }
    ini.setValue(QStringLiteral("Version_Family"), 0);
    ini.setValue(QStringLiteral("Version_Version"), Platform::kVersionMinor);
    ini.setValue(QStringLiteral("Version_Major"), Platform::kVersionMajor);
    ini.setValue(QStringLiteral("Version_Minor"), Platform::kVersionMinorNumber);
    ini.setValue(QStringLiteral("Version_Build"), Platform::kVersionBuild);
    ini.sync();
}

void WritePluginIni(const QString& userFolder, const QString& exeFolder)
{
    QDir().mkpath(userFolder);
    QSettings ini(userFolder + QStringLiteral("plugin.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ApplicationPath"), exeFolder);
    ini.setValue(QStringLiteral("MaxImages"), 19);
    ini.sync();
}

QString LocaleFromSwitch(const QString& languageSwitch)
{
    if (languageSwitch == QLatin1String("-Lang_DE")) return QStringLiteral("de_DE");
    if (languageSwitch == QLatin1String("-Lang_EN")) return QStringLiteral("en_GB");
    if (languageSwitch == QLatin1String("-Lang_FR")) return QStringLiteral("fr_FR");
    return QString();
}

QUrl BrowserPageToOpen(const QString& dataFolder, const QString& userFolder)
{
    const QString linkFile = dataFolder + QStringLiteral("/settings/link_hdr.ini");
    if (!QFileInfo::exists(linkFile)) return QUrl();
    const QString page = QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty()) return QUrl();
    const QString oemFile = userFolder + QStringLiteral("oem.ini");
    QSettings oem(oemFile, QSettings::IniFormat);
    const uint loaded = oem.value(QStringLiteral("loaded"), 0u).toUInt() + 1u;
    oem.setValue(QStringLiteral("loaded"), loaded);
    oem.sync();
    if (loaded > 2u) return QUrl();
    const QUrl url(page, QUrl::StrictMode);
    return IsWebAddress(url) ? url : QUrl();
}

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool OpenWebAddress(const QUrl& url)
{
    if (!IsWebAddress(url)) return false;
    QDesktopServices::openUrl(url);
    return true;
}

QStringList AbsoluteFileArguments(const QStringList& arguments, const QDir& launchFolder)
{
    QStringList result;
    result.reserve(arguments.size());
    for (const QString& word : arguments) {
        const bool relativeFile = !word.isEmpty() && !word.startsWith(QLatin1Char('-')) &&
                                  QFileInfo(word).isRelative() && QFileInfo::exists(launchFolder.filePath(word));
        result.append(relativeFile ? QDir::cleanPath(launchFolder.absoluteFilePath(word)) : word);
    }
    return result;
}

}  // namespace HDRStartupFiles
