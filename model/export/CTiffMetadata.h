#pragma once
// Camera metadata for result files: appends the EXIF and GPS directories and an IPTC record to a TIFF file the
// image library has written (its TIFF writer on this platform leaves them out or stores the IPTC record damaged),
// builds the raw EXIF block for a JPEG whose master brought none (a TIFF or RAW master), and sets the written
// picture's size in the raw EXIF block other formats copy from the master.

#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>

struct FIBITMAP;

class CTiffMetadata {
public:
    // The tags of the bitmap's EXIF and GPS models, as the image library read them from the master (values in
    // this machine's byte order), and the describing tags of its main model (make, model, date, artist,
    // copyright and the like). Pointer tags and the maker note are left out: their offsets belong to the
    // master's file. The EXIF picture size becomes the bitmap's.
    // A master file that is built as a TIFF (TIFF files, many RAW files) gives its directories as they stand
    // in it instead.
    explicit CTiffMetadata(FIBITMAP* bitmap, const QString& masterPath = QString());

    // The picture size in the bitmap's raw EXIF block (what the JPEG writer stores) becomes the bitmap's own,
    // where the block has one; a size that does not fit a SHORT entry is left.
    static void SetRawExifPictureSize(FIBITMAP* bitmap);

    // An IPTC-IIM record (record 2) holding the given datasets, each with its zero byte as the JPEG writer
    // stores them.
    void AddIptc(int dataset, const QByteArray& text);

    bool IsEmpty() const { return m_main.isEmpty() && m_exif.isEmpty() && m_gps.isEmpty() && m_iptc.isEmpty(); }

    // The directories as the raw EXIF block a JPEG file stores in its APP1 segment ("Exif\0\0" and a
    // little-endian TIFF structure: the describing tags with pointers to the EXIF and GPS directories), with the
    // tags a JPEG's EXIF must hold added where the master had none (resolution, YCbCr layout). Empty
    // when there is nothing to store or the block would not fit one segment. The IPTC record is not part of it.
    QByteArray ExifBlock() const;

    // Appends the directories and the record to the little-endian TIFF at path and points its first directory
    // at them (a new copy of that directory written after them; the old one stays as unused bytes). Entries the
    // first directory had for them are replaced. A file in another byte order or not a TIFF is left untouched
    // and reported false, as is a failed write.
    bool AppendTo(const QString& path) const;

private:
    struct SEntry {
        quint16 tag = 0;
        quint16 type = 0;
        quint32 count = 0;
        QByteArray value;
    };
    static QList<SEntry> tagsOf(FIBITMAP* bitmap, int model);
    // Appends to out a directory that starts at file offset start (out's end): the entry count, the entries, the
    // zero link, then the values that do not fit inline, each on a word boundary. With pointers, the offsets of the
    // EXIF and GPS pointer entries' values by tag, in the same counting.
    static void appendDirectory(QByteArray& out, quint64 start, const QList<SEntry>& entries,
                                QList<std::pair<quint16, qsizetype>>* pointers = nullptr);
    class CFileReader;

    QList<SEntry> m_main;
    QList<SEntry> m_exif;
    QList<SEntry> m_gps;
    QByteArray m_iptc;
    quint32 m_dpiX = 0;  // the bitmap's resolution in dots per inch, 0 when it has none
    quint32 m_dpiY = 0;
};
