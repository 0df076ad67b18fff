#pragma once
// Image files that are no exposures of the open series: any picture the image library reads, as a
// bitmap (with the average luminance of a camera file's embedded preview), turned upright by its
// orientation, or only its size. The mask and layer readers (CGrey16ImageFile, CRGB48ImageFile)
// and the exposure-series jobs start from here. Camera files and rare formats are decoded in the
// decoding program (CLoadThread::LoadChecked), so a damaged file is refused and never ends the
// program.
//
// Threading: any thread, several at once; nothing here touches the engine's scratch buffer or its
// settings.
#include <QString>

struct FIBITMAP;

class CSideImageFile {
public:
    CSideImageFile() = delete;

    // The file as a bitmap owned by the caller (FreeImage_Unload), or null when its type is unknown,
    // unreadable or it did not decode. JPEG files are turned upright by the decoder, which then sets
    // their orientation tag to 1 ("top, left side"), so that a later turn by the tag does not turn
    // them twice; a TIFF's orientation, which the library leaves out, is put into the tag. RAW files:
    // with averageLuminance the embedded preview is decoded too and its MP_UI_GetAverageLuminance
    // (over its 16-bit RGB form) stored there. averageLuminance (may be null) always receives a
    // value: -1 when nothing was measured (no RAW file, no preview, or one under 4 pixels a side).
    static FIBITMAP* LoadImageToFiBitmap(const QString& path, float* averageLuminance);

    // The bitmap turned upright by its EXIF orientation (CLoadThread::RotateByOrientation) while the
    // load option's automatic rotation is on (IWindowSettings::Get().LoadOptions()); the bitmap to
    // use from now on: when a turned copy is made the given one has been unloaded. A turned bitmap's
    // tag is set to 1, so a second call leaves it. Null gives null; without the tag, with rotation
    // off or when the turn fails the bitmap comes back as it was.
    static FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap);
    static FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool rotate);

    // LoadImageToFiBitmap followed by RotateFreeImageByExifOrientation: a side picture as it is meant
    // to be seen.
    static FIBITMAP* LoadUpright(const QString& path);

    // The upright file stretched to exactly width x height (Catmull-Rom, aspect not kept) into rgb48
    // as interleaved 16-bit RGB, rows top to bottom, 8-bit samples widened by 257 (255 gives 65535);
    // fileWidth and fileHeight (each may be null) receive the upright file's own size. MP_SUCCESS;
    // MP_ZEROPOINTER without a buffer, MP_NORESOLUTION for a side below 1, MP_NOPATH for an empty
    // name (checked in this order), MP_OUTOFMEMORY (-1) when the file does not load, cannot be
    // scaled or converted. On failure neither rgb48 nor the sizes change. Reports progress in
    // category 1 (0.7 loaded, 0.9 scaled, 0.97 converted).
    static int LoadScaled(const QString& path, int width, int height, unsigned short* rgb48, int* fileWidth,
                          int* fileHeight);

    // The file's pixel size (as LoadImageToFiBitmap gives it) through each non-null pointer; an
    // empty name or a file that does not load leaves both untouched. Reports progress 0.7 in
    // category 1.
    static void GetImageResolution(const QString& path, int* width, int* height);
};
