#pragma once
// The one commit point of a save that replaces several files and folders. The new files are
// written first under pending names beside the old ones; the journal then lists every rename and
// removal the save still has to make and is put in place by one rename: from that moment the save
// counts as done, before it the old files are untouched. Applying the list can be repeated, so a
// save killed while applying it is finished by the next Recover, and one killed before the journal
// was in place has left only pending names for the caller to remove.
//
// The journal is a small text file: the line "brelvio save journal 1", one line per entry
// ("R" pending target, or "D" path, tab-separated, each path percent-encoded and relative to the
// base folder) and the line "end". Entries are applied in the order they were added; Recover
// refuses entries that would lead out of the base folder.
//
// Threading: one thread per journal; GUI thread for project saves.
#include <QString>
#include <QStringList>
#include <QVector>

class CSaveJournal {
public:
    // journalPath: where the journal is written; baseFolder: the folder every entry lies below.
    CSaveJournal(const QString& journalPath, const QString& baseFolder);

    // What becomes of a folder a pending folder replaces: removed before the rename, or renamed aside
    // to "<target>.old-<n>" (the lowest free n) and removed on a thread of its own once the new
    // folder is in place (CBackgroundRemoval), so the commit does not wait for the disk to free it.
    // A save killed in between leaves the aside folder for its owner to remove.
    enum class EOldFolder { eRemove, eSetAside };
    static QString AsideName(const QString& target, int n);

    // pending (a file or folder, complete and flushed) replaces target when the save commits.
    void Rename(const QString& pending, const QString& target, EOldFolder old = EOldFolder::eRemove);
    // path (a file or a folder tree, never followed through a link) goes when the save commits.
    void Remove(const QString& path);
    bool IsEmpty() const { return m_vEntries.isEmpty(); }
    // The pending names entered so far.
    QStringList Pending() const;

    // Flushes the folders of the entries, puts the journal in place (the commit point) and applies
    // it, then removes it. False when the journal could not be written (nothing was replaced) or an
    // entry could not be applied (the journal stays for Recover to finish).
    bool Commit();

    // Applies the journal at journalPath left by an interrupted save and removes it. True when there
    // was none or it was applied in full; false (journal kept) when it is damaged or an entry could
    // not be applied.
    static bool Recover(const QString& journalPath, const QString& baseFolder);

private:
    struct SEntry {
        bool rename = false;
        bool setAside = false;  // the old folder of a rename: see EOldFolder
        QString from;  // the pending name of a rename, the path of a removal
        QString to;
    };
    static bool apply(const QVector<SEntry>& entries);

    QString m_sJournalPath;
    QString m_sBaseFolder;
    QVector<SEntry> m_vEntries;
};
