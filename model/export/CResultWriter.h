#pragma once
// CResultWriter: the one writer of result pictures. A 16-bit RGB picture is optionally cropped and
// captioned, converted to the bit depth its file ending asks for (8-bit ".tif", ".jpg", ".pn8";
// 16-bit ".tiff", ".png", ".jp2", ".ppm"; float ".hdr", ".exr", ".tif32", ".pfm"), given the
// master image's metadata and resolution, the program's two IPTC tags (in TIFF files appended with
// the camera's EXIF by CTiffMetadata) and a thumbnail where the format carries them,
// and written with the options window's file-format settings. Endings match without regard to
// letter case; ".pn8" is written as ".png" and ".tif32" as ".tif".
//
// Reads at the moment of saving: the file-format settings (IWindowSettings::OptionsWindow), the
// merge dock's sigmoid (ISeriesWindows::MergeDock) and the open series for the float recompute (at
// the size of the picture it stands for) and the master exposure's resolution. Reports in progress
// category 4; never shows a dialog.
//
// Threading: the caller's thread (the GUI thread or the batch worker); it releases the engine's
// scratch buffer and uses the task pool, so no other engine operation may run meanwhile.
#include <utility>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "IWindowSettings.h"
#include "SCropData.h"

class CExposureSeries;
class ICaptionRaster;
struct FIBITMAP;

class CResultWriter {
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    enum EGroup { eBITS8, eBITS16, eFLOAT };

    // One row of the format table.
    struct SFormat {
        const char* ending;      // as the caller names it, lower case
        const char* written;     // the ending of the file written
        EGroup group;
        int fif;                 // FREE_IMAGE_FORMAT
        bool metadata;           // the master's metadata, resolution and program tags
        bool thumbnail;          // a 100-pixel thumbnail
        const char* announcement;
    };

    static constexpr int kProgressCategory = 4;
    static constexpr int kThumbnailSize = 100;
    static constexpr int kDefaultDpi = 300;
    static constexpr int kMaxCaptionRaster = 16383;

    // series: the open document, or null (no recompute, no master resolution); caption: the painter
    // of captions, or null (captions are left out).
    explicit CResultWriter(const CExposureSeries* series = nullptr, const ICaptionRaster* caption = nullptr);

    // Writes the picture (width x height, interleaved 16-bit RGB, not the engine's scratch buffer;
    // never changed) to fileName. quality 1..99 is the JPEG quality, any other value takes the
    // options'. mergeStage: the picture is the series' untouched merge, so a float file without crop
    // data is recomputed from the exposures. masterFilePath: the file whose metadata the new file
    // inherits (may be empty or no image). cropData: null for no crop and caption. True when the
    // file was written; every outcome is reported as a message.
    bool Save(const QString& fileName, const unsigned short* buffer, int quality, bool mergeStage, int width,
              int height, const QString& masterFilePath, const SCropData* cropData) const;

    // Writes a finished bitmap to target (replaced only once it is complete) in the library format fif with
    // its save flags. With a readable master file (may be empty) the bitmap first gets its metadata, 300 DPI
    // and then masterDpi (when positive) and the program tags; thumbnail adds a 100-pixel thumbnail. True
    // when the file was written; reports nothing.
    static bool WriteBitmap(FIBITMAP* bitmap, int fif, int flags, const QString& target, const QString& masterFilePath,
                            int masterDpi, bool thumbnail = false);
    // The row for a file name's ending (letter case ignored); null when none matches.
    static const SFormat* FormatOf(const QString& fileName);
    // The path written for fileName: its ending replaced by the row's written ending.
    static QString WrittenPath(const QString& fileName, const SFormat& format);
    // The library's save flags of a row under the file-format settings; quality 1..99 is the
    // JPEG quality, any other value takes the settings' slider value.
    static int SaveFlags(const SFormat& format, const SFileFormatSettings& settings, int quality);

    // One ASCII tag (count and length include the terminating zero) under key in the model;
    // nothing happens when the tag cannot be created.
    static void add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value);
    // "OriginatingProgram" and "ProgramVersion" in the IPTC model, replacing the master's.
    static void add_tags(FIBITMAP* bitmap);
    // The texts of those two tags (IPTC datasets 2:65 and 2:70), Latin-1.
    static std::pair<QByteArray, QByteArray> programTags();
    static constexpr int kIptcOriginatingProgram = 65;
    static constexpr int kIptcProgramVersion = 70;
    // Both resolutions as trunc(dpi / 0.0254) dots per metre (300 gives 11811); null is ignored.
    static void SetFreeImageDpi(FIBITMAP* bitmap, int dotsPerInch);
    // The 32-bit float fusion of the series' active exposures (the buffers of the preview-buffer
    // switch's size) into bitmap (FIT_RGBF of that size), progress in category 4. The reference is
    // the last active exposure marked master, else the last one whose average luminance is below
    // 0.5, else the middle one. False without a bitmap or an active exposure, or when the fusion failed.
    static bool MergeFloat(const CExposureSeries& series, FIBITMAP* bitmap, float sigmoid);
    // The same from the exposures' preview buffers (preview) or their full-size ones.
    static bool MergeFloat(const CExposureSeries& series, FIBITMAP* bitmap, float sigmoid, bool preview);
    // MergeFloat into a new FIT_RGBF bitmap of the series' size (full or preview by the switch) that
    // the caller frees; null without exposures, without memory for it or when the fusion failed.
    static FIBITMAP* MergeFloatBitmap(const CExposureSeries& series, float sigmoid);

private:
    // Crops and captions the picture into crop (cw x ch); false for no crop (or no memory).
    bool cropPicture(const unsigned short* buffer, int width, int height, const SCropData& data,
                     unsigned short*& crop, int& cw, int& ch) const;
    // Paints the caption into the mask (cw x ch, zero-filled, 65535 on caption pixels).
    void paintCaption(const SCropData& data, unsigned short* mask, int cw, int ch) const;
    // The float picture of the series' exposures (their preview or full-size pictures) into bitmap;
    // false when the series cannot give it.
    bool recomputeFloat(FIBITMAP* bitmap, bool preview) const;
    // The bitmap of the row's type filled from the picture; null without memory.
    FIBITMAP* convert(const SFormat& format, const unsigned short* picture, int width, int height,
                      bool recompute) const;

    const CExposureSeries* m_pSeries;
    const ICaptionRaster* m_pCaption;
};
