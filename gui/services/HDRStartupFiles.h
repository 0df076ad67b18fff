#pragma once
// The small files start-up writes and reads: the per-user and data folders, the family version
// file through which the programs of the family find each other, plugin.ini for the host
// plug-ins, the installer's language switches, and the browser page of the first starts (link_hdr.ini with its start
// counter in oem.ini).
#include <QDir>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace HDRStartupFiles {

// home + "/Brelvio 5/" (with the trailing "/").
QString UserFolder();
// The read-only data folder of a program in exeFolder (no trailing "/").
QString DataFolder(const QString& exeFolder);
// "BRELVIO_5_2_3BF7CE82".
QString ApplicationId();

// Writes home + "/Quillon Series/Brelvio 5.ini": Path (the program's folder), Display_Name (the
// program file's name), Application (the program file's full path) and the five version keys.
// Other keys of the file stay. No result: a folder that cannot be written leaves the file alone.
void WriteVersionIni(const QString& home, const QString& programFile);
// Writes ApplicationPath (exeFolder) and MaxImages (19) into userFolder + "plugin.ini".
void WritePluginIni(const QString& userFolder, const QString& exeFolder);
// The locale of an installer language switch ("-Lang_DE" de_DE, "-Lang_EN" en_GB, "-Lang_FR"
// fr_FR); empty for anything else.
QString LocaleFromSwitch(const QString& languageSwitch);

// The command line's words with every one that names an existing file or folder relative to
// launchFolder made absolute, so the files are found after the program moves into its own folder
// and by a running instance started elsewhere. Switches and other words stay as they are.
QStringList AbsoluteFileArguments(const QStringList& arguments, const QDir& launchFolder);

// The browser page of link_hdr.ini to open at this start, or an empty URL. A page is opened at
// the first two starts after the link file appeared (counted in userFolder + "oem.ini", whose
// count goes on rising), and only when it is an http or https address.
QUrl BrowserPageToOpen(const QString& dataFolder, const QString& userFolder);
// True for the web addresses the program hands to the system browser: http and https with a host.
bool IsWebAddress(const QUrl& url);
// Opens an http or https address in the system browser; refuses anything else (false).
bool OpenWebAddress(const QUrl& url);

}  // namespace HDRStartupFiles
