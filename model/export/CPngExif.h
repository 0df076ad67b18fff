#pragma once
// Camera EXIF for PNG result files: the image library's PNG writer stores none, so the EXIF block is added to
// the written file as its eXIf chunk (the TIFF structure of a JPEG's EXIF segment, without its name).

#include <QByteArray>
#include <QString>

class CPngExif {
public:
    CPngExif() = delete;
    // The TIFF structure of a raw EXIF block as the JPEG writer stores it ("Exif\0\0" and the structure);
    // empty when the block is not one.
    static QByteArray StructureOf(const QByteArray& rawExifBlock);
    // Puts an eXIf chunk holding structure right after the PNG file's header chunk; the file is rewritten
    // through a copy beside it. A file that has an eXIf chunk already stays as it is (true). False, and the
    // file untouched, when it is not a PNG or a read or write fails.
    static bool AddTo(const QString& path, const QByteArray& structure);
};
