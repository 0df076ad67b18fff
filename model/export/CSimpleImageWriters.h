#pragma once
// The writers beside the result writer (CResultWriter): a finished float bitmap as a 32-bit file
// (the batch run's 32-bit results) and a 16-bit RGB picture as a plain 8-bit JPEG file or memory
// stream (the job runner's JPEG job). They add no metadata, tags or thumbnail, work on bitmaps of
// their own and never touch the engine's scratch buffer, so several may run at once on any thread.
// They report in progress category 4 (CProgress, passed on to the GUI thread by its sink).
#include <QCoreApplication>
#include <QString>

struct FIBITMAP;
struct FIMEMORY;

class CSimpleImageWriters {
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    static constexpr int kProgressCategory = 4;

    // Writes the FIT_RGBF bitmap (width x height describe it; the file is written from the bitmap
    // itself) by the ending of fileName, compared with letter case ignored: ".hdr" Radiance, ".exr"
    // OpenEXR uncompressed half float, ".tif32" a float TIFF named ".tif" and always LZW-compressed
    // whatever the options say, ".pfm". Another ending is reported at level 2 ("Unbekanntes
    // Dateiformat:"), a null bitmap as "Nicht genug Arbeitsspeicher zum Speichern verfügbar." at
    // level 2, a failed write as "Dateifehler: <name> konnte nicht erstellt werden" at level 2; an
    // existing file is replaced whole or not at all. The bitmap stays the caller's and unchanged:
    // one that carries metadata, a thumbnail or a colour profile is written from a bare copy.
    // True when the file was written.
    static bool SaveImageFileFromFiBitmap(const QString& fileName, int width, int height, FIBITMAP* bitmap);

    // Writes the width x height picture (interleaved 16-bit RGB, top row first; each 8-bit sample
    // its high byte) as a baseline JPEG file with the library's JPEG save flags (quality 1..100 in
    // the low bits, option bits allowed). Only a name ending in ".jpg" (exact case) is written;
    // another is reported at level 2. A missing picture, failed memory and a failed write are
    // reported at level 2 too. True when the file was written. No other message.
    static bool SaveJpgImageFileSimple(const QString& fileName, const unsigned short* buffer, int flags, int width,
                                       int height);
    // The same JPEG into stream (fileName only decides whether anything is written); false for a
    // null stream, without a message.
    static bool SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& fileName, const unsigned short* buffer,
                                               int flags, int width, int height);
};
