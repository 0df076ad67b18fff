#pragma once
// CFusionProfiles: the merge settings of the operator dock in INI files. A fusion profile (".pfp" in
// the folder "profiles/" of the user's settings folder) holds the version keys VersionMajor 5,
// VersionMinor 52, VersionBuild 2653, VersionFamily 0, VersionVersion 200 in [General] and the dock's
// keys in [OperatorDock]; a project holds the same dock keys without the version keys and with
// "FusionProfileName". Floats are written in the serialised variant form (CIniFloatVariants); ints and
// bools as text; slot keys are "OperatorDock/Operator%04i/Parameter%04i" for every slot with a slider.
//
// Threading: GUI thread (files of the user's folder).
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <vector>

#include "CMergeOperatorFile.h"
#include "SOperatorDockSettings.h"

class CFusionProfiles {
public:
    // Version number of profiles this program writes: major x 100,000,000 + minor x 100,000 + build.
    static constexpr long long kVersion = 505202653LL;
    static constexpr int kMetrics = 7, kFusions = 2, kDeGhostMethods = 4;

    enum class EKeys { eProfile, eProject };
    // Sets the keys into settings in their order (floats remembered for CIniFloatVariants::Apply).
    static void Write(QSettings& settings, const SOperatorDockSettings& s, const std::vector<SMergeOperator>& ops,
                      EKeys keys);
    // base with every key present in settings laid over it; a missing slot key reads as 0.0. Values
    // outside their widget's range (operator row, preset, fusion, metric, method) keep base's value.
    static SOperatorDockSettings Read(const QSettings& settings, const std::vector<SMergeOperator>& ops,
                                      const SOperatorDockSettings& base);

    // Writes a profile file; false when it could not be written in full.
    static bool Save(const QString& path, const SOperatorDockSettings& s, const std::vector<SMergeOperator>& ops);
    // Reads a profile file over base into out; false (out untouched) when the file is missing or unreadable.
    static bool Load(const QString& path, const std::vector<SMergeOperator>& ops, const SOperatorDockSettings& base,
                     SOperatorDockSettings* out);
    // 1 importable; -1 family not 0 (or missing); -2 "VersionVersion" not 200; -3 written by a newer version.
    static int Compatibility(const QString& path);

    // The profiles folder of a settings folder that ends in "/".
    static QString Folder(const QString& settingsPath) { return settingsPath + QStringLiteral("profiles/"); }
    static QString PathOf(const QString& folder, const QString& name) { return folder + name + QStringLiteral(".pfp"); }
    // The profile names of a folder, sorted by file name: the files ending in ".pfp" (in these letters,
    // so that PathOf of every name is its file) with that suffix removed.
    static QStringList Names(const QString& folder);
    // A name as a file name: every character but A-Z a-z 0-9 - + ( ) _ # and blank becomes "_".
    static QString SafeName(const QString& name);

    struct SImport {
        QStringList imported;                // file names copied
        QList<QPair<QString, int>> refused;  // file name and compatibility code
        QStringList existing;                // file names already in the folder: left as they were
        QStringList failed;                  // file names whose copy failed
        QStringList lines;                   // "<path> -> <code>" per chosen file
    };
    // Copies the compatible files into folder (made when missing), each under its file name with an ending
    // ".pfp" in other letters written ".pfp", so that Names lists it.
    static SImport Import(const QStringList& paths, const QString& folder);
};
