#pragma once
// The transfer file ("Data.lif") in which the host plug-in hands its image over: an XML text whose
// elements are recognised by name wherever they stand. Its paths are outside input: the import and
// export folders must lie in the transfer folder (the folder that holds the transfer file; a
// relative folder is taken from there), every image must lie in the import folder, the export image
// is reduced to one file name in the export folder and the source folder must be absolute. Whatever
// leaves them is refused and listed in m_slRefused.
#include <QString>
#include <QStringList>

#include "CHandOverState.h"

class CTransferFile {
public:
    // Reads the file; a file that cannot be opened or parsed gives what was read up to there (at
    // worst the defaults and no images), and so does anything but a regular file. Values are plain
    // text: the XML character references decoded, child elements' texts joined, nothing read as markup.
    static CTransferFile Read(const QString& path);
    // The same from a text, as if it had been read from path.
    static CTransferFile Parse(const QString& text, const QString& path);
    // What was read, one line each, as the program logs it: the token, the elements, every image
    // and every refused path.
    QStringList Description() const;
    // What the document keeps of it.
    CHandOverState::STransfer Transfer() const;
    // Whether a start with this message (the start's file arguments joined by blanks, as the main window takes
    // them) is a filter run: a transfer file whose plug-in type is "FILTER". The plug-in that started such a run
    // waits for this very process to end, so it must not hand the file to a running instance.
    static bool StartsFilterRun(const QString& startMessage);

    QString m_sSourceApplication;
    int m_iImageCount = 19;
    QString m_sImportPath;
    QString m_sExportPath;
    QString m_sPluginType;
    QString m_sExportImage;
    QString m_sSourcePath;  // with "/" appended; empty for "NA"
    QStringList m_slImages;
    QStringList m_slRefused;
    bool m_bInvalidToken = false;
};
