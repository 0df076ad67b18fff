#pragma once
// The restore points of the running program and the list the timeline shows of them. Restore
// point i is the folder "temp%d" of the settings folder, holding the project "undo.brelvio" with
// its data folder, the picture "undo.png", the 160 x 120 thumbnail "undo.dat" (16-bit RGB in the
// machine's byte order, no header) and "datetime.ini" (key "datetime"). Indices run from 0 to the
// newest without gaps; deleting one renames the later folders down by one, and a deletion that
// cannot be done in full changes nothing.
//
// Threading: GUI thread only.
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>
#include <vector>

class CRestorePoints {
    Q_DECLARE_TR_FUNCTIONS(CRestorePoints)
public:
    static constexpr int kThumbWidth = 160;
    static constexpr int kThumbHeight = 120;
    static constexpr int kThumbValues = kThumbWidth * kThumbHeight * 3;
    static constexpr qint64 kThumbBytes = qint64(kThumbValues) * 2;  // 115,200

    struct SEntry {
        int index = -1;
        // Unique among every entry the list held: an entry that took the place of another (after a
        // deletion or a new list) is told from it by this number, not by its place.
        int serial = 0;
        QString dateTime;
        std::vector<unsigned short> thumbnail;  // kThumbValues values
    };

    // settingsPath with a trailing "/".
    explicit CRestorePoints(const QString& settingsPath);

    QString Folder(int i) const;       // settings path + "temp%d/"
    QString ProjectPath(int i) const;  // Folder(i) + "undo.brelvio"

    // Empties the folder of restore point i (a folder left by an earlier run or a crash) or makes
    // it; false when it could not be, and for an index out of range.
    bool PrepareFolder(int i) const;
    // undo.dat of restore point i from kThumbValues values; false when it could not be written.
    bool WriteThumbnail(int i, const unsigned short* rgb) const;
    // Up to kThumbBytes of folder + "/undo.dat" into rgb; false when the file cannot be opened.
    static bool ReadThumbnail(const QString& folder, unsigned short* rgb);
    bool WriteDateTime(int i, const QString& text) const;
    static QString ReadDateTime(const QString& folder);
    // The pictures of a restore point: the picture (16-bit RGB, w x h) fitted into W x H without
    // enlarging and centred on the background colour (0xRRGGBB) into boxed (W x H x 3 values), and
    // that scaled to the 160 x 120 thumbnail (kThumbValues values). False when memory failed or a
    // size is not positive; nothing is written then.
    static bool ComposePictures(const unsigned short* picture, int w, int h, int W, int H, int background,
                                std::vector<unsigned short>& boxed, unsigned short* thumb);

    // Deletes every restore-point folder ("temp" followed by digits only, and such a folder set aside
    // by a deletion that could not remove it) of the settings folder, never following a link;
    // reports progress in category 17. Returns the deleted paths.
    QStringList DeleteAllFolders() const;

    // The list the timeline shows.
    void AddItem(const unsigned short* thumbnail, int index, const QString& dateTime);
    // Deletes restore point i (its folder, the later folders renamed down, its entry); false, with
    // every folder and entry as before, when a folder could not be deleted or renamed. A link inside
    // a folder goes with it; what it points at stays.
    bool DeleteItem(int i);
    // Empties the list unless the keep flag is set; forgets the newest index and clears the flag.
    void Reset();
    void SetKeep(bool keep) { m_bKeep = keep; }
    bool Keep() const { return m_bKeep; }
    int NewestIndex() const { return m_iNewest; }
    void SetNewestIndex(int i) { m_iNewest = i; }
    int EntryAmount() const { return int(m_vEntries.size()); }
    const SEntry& Entry(int n) const { return m_vEntries[n]; }

    // Automatic deletion: how many of the oldest restore points must go for the limit (entries)
    // and the minimum free space (GB); below 1 when none. DeleteOldest deletes up to amount of
    // them while too little space is left or the limit is reached, keeping at least one; it
    // returns how many it deleted and calls deleted after each.
    int AutoDeleteAmount(int limit, double minFreeGB) const;
    int DeleteOldest(int limit, double minFreeGB, int amount, const std::function<void()>& deleted);

    // Disk space of the restore points 0 .. newest, and free space of the settings folder's volume.
    qint64 UsedBytes() const;
    qint64 FreeBytes() const;
    // Replaces the free-space query (tests); an empty function restores the volume's figure.
    static void SetFreeSpaceSource(std::function<qint64(const QString&)> source);

    // The limit of entry index 0 .. 5 of "maximale Undo-Stufen"; 1 for any other index.
    static int LimitFromIndex(int index);
    // The size of a restore point's picture "undo.png" on a screen of that size: a third of the
    // screen's height wide, three quarters of that high (integer divisions).
    static QSize PictureSize(const QSize& screen);
    // The size a w x h picture gets in a W x H box: shrunk in steps of 0.9999 until it fits; each side
    // at least 1 (1 x 1 when the picture or the box has a side below 1).
    static QSize FitSize(int w, int h, int W, int H);
    // The icon of the get-restore-point action for a level.
    static QString IconName(int level);
    // "<date> - <time>": the date with its short day and month names in the given language (the
    // default text format's order), the time as hours, minutes and seconds.
    static QString DateTimeText(const QDateTime& when, const QLocale& language);

private:
    QString m_sSettingsPath;
    std::vector<SEntry> m_vEntries;
    int m_iNewest = -1;
    int m_iLastSerial = 0;
    bool m_bKeep = false;
};
