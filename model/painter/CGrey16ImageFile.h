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
    // Whether a Save status says the file was written (MP_SUCCESS), for callers without the engine's codes.
    static bool Saved(int status) { return status == 0; }

    // The save dialog's filters, in EFormat order, and the one it preselects.
    static QStringList SaveFilters();
    static QString DefaultSaveFilter();
    // Asks for a target ("Maske speichern", proposing folder/<name or "MyImage">_mask); its format is
    // that of the chosen name's ending (".tif", ".jpg", ".tiff", ".png", letter case ignored), and a
    // name with none of them gets the chosen filter's extension and format. With folders the chosen
    // folder is remembered as a results dialog remembers it (CDialogFolders). The path to write and
    // its format (format may be null); empty when cancelled.
    static QString AskTarget(IPrompt& prompt, const QString& folder, const QString& name, CDialogFolders* folders,
                             EFormat* format);
    // Tells through the prompt why Save failed with status (short memory as "Nicht genug RAM zum
    // Speichern verfügbar.").
    static void TellFailure(IPrompt& prompt, const QString& path, int status);
    // AskTarget, then Save, telling a failure. The written path; empty when cancelled or not written.
    static QString AskAndSave(IPrompt& prompt, const QString& folder, const QString& name, int width, int height,
                              const unsigned short* buffer, CDialogFolders* folders = nullptr);
};
