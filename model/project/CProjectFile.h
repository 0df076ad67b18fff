#pragma once
// The project file's frame: the INI file "<name>.brelvio" with its four keys of section General,
// the participants' groups (IProject) and the data folder "<name>.data" beside it, which may carry
// the restore points "temp%d" and "timeline.ini". Writer and reader of the frame, and the two
// folder helpers they and the restore points use. Headless: messages go to the progress sink,
// questions are the caller's.
//
// Threading: GUI thread only (the participants start and wait for their own buffer jobs).
#include <QCoreApplication>
#include <QString>

#include "CSafeFile.h"

// Names derived from a project path P.
struct SProjectPaths {
    explicit SProjectPaths(const QString& projectPath);
    QString folder;      // P up to its last "/"
    QString fileName;    // P after its last "/"
    QString baseName;    // fileName up to its last "."; all of it without a "."
    QString dataFolder;  // folder + "/" + baseName + ".data"
};

class CProjectFile {
    Q_DECLARE_TR_FUNCTIONS(CProjectFile)
public:
    static constexpr int kVersion = 200;
    static constexpr int kSaveMode = 1;        // pre-coding mode of every file this version writes (lossless)
    static constexpr int kLegacySaveMode = 3;  // files without the key were written with it
    static constexpr int kMaxSaveMode = 15;    // pre-coding modes are four flag bits
    static constexpr int kMaxUndoLevel = 49999;
    static constexpr const char* kExtension = ".brelvio";
    static constexpr const char* kPendingSuffix = CSafeFile::kPendingSuffix;

    struct SFrame {
        bool postProcessing = false;       // the window showed the post-processing stage
        int saveMode = kSaveMode;          // pre-coding mode of the exposure buffers
        bool isActualProjectUndo = false;  // the project of a restore point
    };

    // Restore points carried into or out of the data folder: "temp0" .. "temp<undoLevel>" of the
    // settings folder (with a trailing "/").
    struct STimeline {
        bool carry = false;
        int undoLevel = -1;
        QString settingsPath;
    };

    // Writes the frame and lets every participant write its part (progress category 9). Every new
    // file and restore point is written under a pending name; one journal (IProject::JournalPath)
    // then replaces the old project's files together, so a save that fails or is killed at any
    // moment leaves exactly the old project or exactly the new one. Every failure is posted as an
    // error; true when the project was written in full.
    static bool Write(const QString& path, const SFrame& frame, const STimeline& timeline);

    enum class EStatus {
        eOk,
        eIncomplete,    // the file or its data folder is missing
        eIncompatible,  // "Version" above kVersion
        eDamaged,       // a key holds a value no writer writes (save mode, undo level)
    };
    struct SOpened {
        EStatus status = EStatus::eIncomplete;
        SFrame frame;
        int version = 0;
        bool hasTimeline = false;  // "timeline.ini" in the data folder
        int undoLevel = -1;        // its "undolevel", bounded by the restore points present
    };
    // Reads the frame keys of the project at path and checks them. A save of it that was killed is
    // first finished (its journal was in place) or its leftovers removed; nothing else is touched.
    static SOpened ReadFrame(const QString& path);
    // Lets every participant read its part (progress category 10); false when one failed.
    static bool LoadParticipants(const QString& path);
    // Copies the restore points 0 .. undoLevel of the data folder into the settings folder
    // (progress category 16, from 0 to 0.8). False when one could not be copied.
    static bool RestoreTimelineFolders(const QString& dataFolder, const QString& settingsPath, int undoLevel);

    // Copies the folder tree source into target (sub-folders created as needed); existing files
    // are replaced when overwrite is set. Symbolic links are not followed: a link is left out.
    // True when every file was copied. Both wait for the removals of set-aside folders first
    // (CBackgroundRemoval), except on a removal's own thread.
    static bool CopyDir(const QString& source, const QString& target, bool overwrite);
    // Deletes the folder tree (CBackgroundRemoval::RemoveDir); a symbolic link inside is removed as a
    // link, never followed. True when the folder is gone or was never there; a link given as path is
    // refused.
    static bool RemoveDir(const QString& path);

private:
    static void postError(int category, const QString& what);
    static bool copyTree(const QString& source, const QString& target, bool overwrite);
};
