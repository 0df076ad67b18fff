#pragma once
// CHandOverState: where the open document came from, as far as anything later depends on it: what the
// transfer file of a host plug-in said (the plug-in mode, its folders and export name, the handing
// application) and whether the document is one of the example projects. It answers the questions that
// follow from them: filter mode, whether a transfer file is taken, the file a send-to writes and whether
// a result may go back to the host. A new project forgets all of it.
#include <QDateTime>
#include <QString>

#include "CSendTo.h"

class CExposureSeries;

class CHandOverState {
public:
    // What a transfer file said (read by CTransferFile).
    struct STransfer {
        QString application;  // the host that handed the pictures over: "Photoshop", "Lightroom", ...
        QString pluginType;   // "FILTER": filter mode
        QString sourcePath;   // with "/" appended; empty for "NA"
        QString exportImage;
        QString importPath;
        QString exportPath;
    };

    // Filter data are taken only at start-up, when the plug-in has started a program of its own and
    // waits for it; a filter transfer file that arrives later is refused. Any other transfer is taken.
    static bool Accepts(const STransfer& transfer, bool startup);
    // Takes transfer as the document's hand-over, its application included.
    void Take(const STransfer& transfer);
    // A new project: no hand-over, no example, the import application "none".
    void Clear();

    // Filter mode: the plug-in waits for the result, so nothing else may be loaded and a send-to
    // hands the result back and closes the program.
    bool FilterMode() const { return m_transfer.pluginType == QLatin1String("FILTER"); }
    const QString& PluginType() const { return m_transfer.pluginType; }
    // Going back to a restore point opens a new project but keeps the mode the program runs in.
    void SetPluginType(const QString& type) { m_transfer.pluginType = type; }
    const QString& SourcePath() const { return m_transfer.sourcePath; }
    void SetSourcePath(const QString& path) { m_transfer.sourcePath = path; }
    const QString& ExportImage() const { return m_transfer.exportImage; }
    const QString& ImportPath() const { return m_transfer.importPath; }
    const QString& ExportPath() const { return m_transfer.exportPath; }
    // Empty until a transfer file or a new project sets it.
    const QString& ImportApplication() const { return m_transfer.application; }
    void SetImportApplication(const QString& application) { m_transfer.application = application; }

    // An example project is read-only: it is not saved in place, not offered for saving and not exported.
    bool ExampleProject() const { return m_bExampleProject; }
    void SetExampleProject(bool example) { m_bExampleProject = example; }

    // What a send-to needs of the hand-over.
    CSendTo::SHandOver SendTo() const;
    // The base name of everything saved from series' result, in the import application's order
    // (CResultNames::GetMergedFilename at most 30 characters).
    QString MergedName(const CExposureSeries* series, bool addSuffix) const;
    // The file a send-to of series' result writes (CSendTo::Target with its merged name and master).
    CSendTo::STarget ExportTarget(const CExposureSeries& series, const CSendTo::SExportOptions& options,
                                  const QString& extension, const QDateTime& now,
                                  const QString& tempFolder = CSendTo::TempFolder()) const;

    // The editor slot that sends the result back to the import application (CSendTo::SlotOf): -1 for an
    // application without one.
    int HostSlot() const { return CSendTo::SlotOf(m_transfer.application); }

private:
    STransfer m_transfer;
    bool m_bExampleProject = false;
};
