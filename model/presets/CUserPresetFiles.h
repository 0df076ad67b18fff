#pragma once
// CUserPresetFiles: the user's own post-processing presets, files "pp_vu_%06i.ini" directly in the
// per-user folder. New files are numbered one past the highest number among the own presets; names
// the user gives become display names only, never parts of a path, and only own preset files of this
// folder are ever deleted.
//
// Threading: GUI thread only.
#include <QString>

class CPostProcessing;

class CUserPresetFiles {
public:
    // folder: the per-user folder with its trailing "/".
    explicit CUserPresetFiles(const QString& folder);

    // A path of an own preset: it holds "_vu_" (letter case counts).
    static bool IsUserPresetPath(const QString& path) { return path.contains(QLatin1String("_vu_")); }

    // The path of the next new own preset (the file is not made): one past the highest number of
    // the existing "pp_vu_<number>.ini" files (0 without one); a name that exists all the same (a
    // file named outside the program) is passed over.
    QString NewPresetFilePath() const;
    // Makes a new own preset from preset as held in memory, unsaved edits included: display name
    // name, category "user", stamped now. Only the copy is stamped: the source keeps its time stamp
    // (projects tell presets apart by it) and its file is not touched. Returns the new path; empty
    // when the file could not be written (nothing is left behind).
    QString Copy(const CPostProcessing& preset, const QString& name) const;
    // Copies the preset file source byte for byte into a new own preset. Returns the new path; empty
    // with the reason in error when the copy failed (nothing is left behind). An existing file is
    // never overwritten.
    QString Import(const QString& source, QString* error) const;
    // Whether path is an own preset file of this folder: "pp_vu_*.ini" (letter case ignored)
    // directly inside it.
    bool Owns(const QString& path) const;
    // Deletes an own preset file. False for any other path or when it could not be deleted.
    bool Remove(const QString& path) const;

private:
    QString m_sFolder;
};
