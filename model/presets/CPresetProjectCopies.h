#pragma once
// CPresetProjectCopies: the copies of changed presets that a project keeps in its data folder, each under the
// file name of the preset's own file ("pp_v2_*.ini" system, "pp_vu_%06i.ini" user, the add-on's own name with
// "_va_"), and which preset tile takes a copy back when the project opens.
//
// Only regular files of the data folder itself count: a symbolic link is never listed, read or removed, so a link
// planted in a project cannot send a save's removal or an open's read elsewhere.
//
// Matching: a system copy goes to the first tile that is not a user preset with the same file name. A user copy
// (name with "_vu_") goes to the one user tile with the copy's TimeStamp, an add-on copy ("_va_") to the one tile
// of any kind with it; the number in a user file's name can differ between computers, the stamp cannot. When the
// stamp is 0 (combinations carry 0) or several such tiles carry it, only the one among them whose file name equals
// the copy's takes it, and without one the copy is left: a copy must never land in a preset whose save would then
// overwrite another preset's file.
//
// Threading: any thread; the calls touch only the files named.
#include <QString>
#include <QStringList>
#include <QVector>

class CPresetProjectCopies {
public:
    struct STile {
        QString fileName;  // the preset's own file name, without its folder
        quint32 timeStamp = 0;
        bool user = false;
    };

    // The copies a project open reads: "pp_v2_*.ini", "pp_vu_*.ini" and "*_va_*.ini", sorted by name.
    static QStringList Copies(const QString& dataFolder);
    // The files a project save replaces or removes: "pp_*.ini", sorted by name.
    static QStringList OldCopies(const QString& dataFolder);
    // The position in tiles of the tile that receives the copy name with TimeStamp stamp; -1 for none.
    static int ReceivingTile(const QString& name, quint32 stamp, const QVector<STile>& tiles);
    // The "TimeStamp" of a preset file as its reader takes it; 0 when the key is missing.
    static quint32 TimeStampOf(const QString& path);
    // The part of a settings path after its last "/" (all of it without one).
    static QString FileNameOf(const QString& path);
};
