#pragma once
// The main window's title and the addresses of its help and home page: the title names program,
// edition, bitness and version, the installation's caption and the current document (the
// project file, or the reference image of the open series with the number of further exposures).
#include <QString>

struct SWindowTitleInput {
    QString programName;           // translation of "VERSION_NAME" (context "Program")
    QString edition;               // translation of "VERSION_NORMAL" (context "Program")
    QString bitness;               // translation of "64-Bit" (context HDRMainWindow)
    QString version;               // "V5.52.02653"
    QString captionSuffix;         // empty or " - " + the caption text of link_hdr.ini
    QString pluginType;            // "FILTER" while the host plug-in runs the program as a filter
    QString projectPath;           // empty while no project file is current
    bool projectModified = false;  // the save-project action is enabled
    bool hasSeries = false;
    QString masterPath;  // the series' reference image; empty when it has none
    int exposureCount = 0;

    // The translated fields and the version of this build; the document fields stay empty.
    static SWindowTitleInput FromTranslations();
};

namespace HDRWindowTitle {

// Name, edition, "(bitness)", " - ", version, caption suffix and document part, with every run
// of blanks an empty field leaves cut to one blank.
QString Compose(const SWindowTitleInput& input);
// dataFolder + "/help/help2_" + locale + ".pdf".
QString HelpFilePath(const QString& dataFolder, const QString& locale);
// The address template with every "CODE_HOMEPAGEURL" (any case) replaced by code.
QString HomepageAddress(const QString& addressTemplate, const QString& code);

}  // namespace HDRWindowTitle
