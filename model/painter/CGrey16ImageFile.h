#pragma once
// 16-bit grey buffers (masks) to and from image files through the image library: loading turns any
// readable picture upright (CSideImageFile), scales it to the buffer's size (Catmull-Rom) and keeps
// the mean of red, green and blue;
// saving writes the grey values as an RGB picture, 8 bits (TIFF, JPEG) or 16 bits (TIFF, PNG).
#include <QString>
#include <QStringList>

class CDialogFolders;
class IPrompt;

class CGrey16ImageFile {
public:
    enum EFormat { eTIF8 = 0, eJPEG8 = 1, eTIFF16 = 2, ePNG16 = 3 };

    // The upright file scaled to exactly width x height into buffer, each value (R + G + B) / 3 of its
    // 16-bit RGB form (8-bit samples widened by 257, so 255 gives 65535), rows top to bottom.
    // MP_SUCCESS; MP_ZEROPOINTER without a buffer, MP_NORESOLUTION for a side below 1, MP_NOPATH for
    // an empty path (checked in this order), MP_OUTOFMEMORY (-1) when the file cannot be read,
    // scaled or converted (the buffer is then unchanged). Reports progress in category 1.
    static int Load(const QString& path, int width, int height, unsigned short* buffer);
    // Writes the width x height buffer to path in the format. MP_SUCCESS; MP_ZEROPOINTER without a
    // buffer, MP_NORESOLUTION for a side below 1, MP_OUTOFMEMORY when the picture cannot be had in
    // memory, MP_NOPATH when the file cannot be written.
    static int Save(const QString& path, EFormat format, int width, int height, const unsigned short* buffer);

    // The save dialog's filters, in EFormat order, and the one it preselects.
    static QStringList SaveFilters();
    static QString DefaultSaveFilter();
    // Asks for a target ("Maske speichern", proposing folder/<name or "MyImage">_mask) and writes the
    // buffer in the format of the chosen name's ending (".tif", ".jpg", ".tiff", ".png", letter case
    // ignored); a name with none of them gets the chosen filter's extension and format. With folders
    // the chosen folder is remembered as a results dialog remembers it (CDialogFolders). The written
    // path; empty when cancelled or not written (a failure is told through the prompt: short memory
    // as "Nicht genug RAM zum Speichern verfügbar.").
    static QString AskAndSave(IPrompt& prompt, const QString& folder, const QString& name, int width, int height,
                              const unsigned short* buffer, CDialogFolders* folders = nullptr);
};
