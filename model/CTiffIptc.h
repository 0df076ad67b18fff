#pragma once
// The IPTC record of a written TIFF file. The image library stores it under tag 33723 with the
// count in 4-byte words, while the TIFF library it runs on counts that tag in bytes, so only the
// first quarter of the record reaches the file and readers find it damaged. Rewrite appends the
// whole record to the file and points the tag at it. Headless; no state.
#include <QByteArray>
#include <QString>

struct FIBITMAP;

class CTiffIptc {
public:
    CTiffIptc() = delete;

    // The bitmap's IPTC tags as one record: the record version (2:00 = 2) first, then every other
    // tag as 0x1C, record, dataset, big-endian 16-bit length and its bytes. Empty without tags.
    static QByteArray Record(FIBITMAP* bitmap);
    // Points tag 33723 of the first directory of the TIFF file at path to record, appended at the
    // file's end (word aligned). True when done or when the file has no such tag; false when the
    // file cannot be read or written or is no classic TIFF file.
    static bool Rewrite(const QString& path, const QByteArray& record);
};
