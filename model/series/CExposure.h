#pragma once
// CExposure: one bracketed image of a series. Besides the pictures of IExposure it holds four
// weight maps (automatic and manual, at full and preview size; one 16-bit value a pixel, manual
// maps signed offsets with 0 = unchanged), its file identity, the camera values of its metadata,
// its place in the series (active, master, dark, flat, synthetic) and the exposure setting and
// global weight the merge uses. It owns all its buffers.
//
// Decoding (CExposureDecode.cpp): Load takes the size of a decoded bitmap, Prepare allocates and
// converts, ConvertToExposure turns the bitmap into 16-bit RGB and applies the RAW development
// options of the load-options dialog. Metadata (CExposureExif.cpp) is read on first request.
//
// Threading: everything runs on the GUI thread or inside one job of the job runner that touches
// only this exposure. Kernels (re-exposure, development) use the engine's task pool and must not
// run inside such a job.
#include <functional>

#include <QMap>
#include <QString>

#include "IExposure.h"
#include "IWindowSettings.h"

struct FIBITMAP;

class CExposure : public IExposure {
public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;

    // Takes path, name and sizes from a decoded bitmap; without a bitmap posts PostNotLoaded's
    // message and returns false.
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    // Posts "<file>: Datei konnte nicht geladen werden." (category 1, error) for the file at path.
    static void PostNotLoaded(const QString& path);
    // Allocates the buffers and converts the bitmap; sets the average luminance. The bitmap is
    // unloaded in every case.
    virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
    // Converts the bitmap into the full buffer, re-exposes a RAW picture towards its preview's
    // luminance (previewLuminance, -1 for other files), applies the RAW development options and
    // builds the preview (unless an alignment will follow). The bitmap is unloaded once it is
    // converted or refused, and the caller's pointer set to null; when the buffers cannot be
    // allocated it is left to the caller.
    virtual bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance);

    // Decodes the exposure again from its file; false (exposure unchanged) when the file cannot
    // be decoded or has another size.
    bool Reload();
    // The preparation of a night shot: the variance denoise of the dark tones, in place on a 16-bit
    // RGB picture, with the engine's panorama mode on for the run (restored after). Radius 0.25,
    // "Schärfe" 0.5, a mask through (0, 1), (0.2, 0.6), (0.4, 0.1), (0.6, 0), (0.8, 0), (1, 0),
    // Normal at 100 %, no selective areas. A picture the run cannot take stays as it was.
    static void DenoiseNightShot(unsigned width, unsigned height, unsigned short* picture);
    // How Reload rescales a decoded bitmap the way the series loads its pictures; installed by
    // the series (identity when none is installed). Returns the bitmap to keep.
    static void SetReloadRescaler(std::function<FIBITMAP*(FIBITMAP*)> rescaler);

    // What a conversion reads of the program's state, taken once on the calling thread.
    struct SConvertSettings {
        float hdrGamma = 1.0f;        // the engine's HDR gamma
        bool smartColorspace = true;  // luminance weights derived from the picture
        bool setEngineState = true;   // write the loaded-is-HDR flag and the luminance weights
        static SConvertSettings Current(bool setEngineState);
        bool operator==(const SConvertSettings&) const = default;
    };
    // The one converter from decoded bitmaps to 16-bit RGB (see CExposureDecode.cpp). Returns
    // false, leaving the destination untouched, for a bitmap without pixels or of a type that is
    // not converted (FIT_UNKNOWN, FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX).
    static bool own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool parallel);
    static bool own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool parallel,
                                             const SConvertSettings& settings);

    // File name part of a path: the shorter of the parts after the last backslash and after the
    // last "/" (each the whole path without that separator); on equal length the "/" part.
    static QString ExtractFileName(const QString& path);
    void SetFilePath(const QString& path);

    // Geometry of the full and preview pictures and manual maps (automatic maps are recomputed
    // by the next merge). Without memory for the scratch block nothing changes.
    void Flip();
    void Mirror();
    void RotateLeft();
    void RotateRight();
    // Cuts to [left, right) x [top, bottom). Returns false, changing nothing, for a rectangle not
    // inside the picture or when the larger preview buffers the cut needs cannot be allocated.
    bool Resize(int left, int top, int right, int bottom, bool updatePreview);
    // The first half of a cut that must succeed for several exposures at once: checks the
    // rectangle and allocates what Resize will need, changing nothing visible. After true, Resize
    // with the same rectangle cannot fail; CancelResize frees what was held.
    bool PrepareResize(int left, int top, int right, int bottom);
    void CancelResize();
    // Preview size from the preview-size setting; the preview buffers are allocated anew (the
    // manual map zeroed). False when an allocation failed (the preview buffers are then null).
    bool RecalcPreview();

    // Re-exposes the pictures from m_fExposureValue to value (slider units, 0.5 = as decoded).
    void ReExpose(float value);
    // Brings a freshly decoded RAW picture towards the preview's average luminance; a negative
    // target does nothing.
    void ReExposeRAWPrv(float targetLuminance);
    void ReExposeRAWPrv(float targetLuminance, const SLoadOptions& options);
    // Derives this exposure from source at the given exposure value (negative: 0.5); with a null
    // source turns it back into a decoded exposure through Reload. previewOnly: only the preview
    // picture is derived; without it, as COptions' preview flag says.
    bool Synthetic(const CExposure* source, float value);
    bool Synthetic(const CExposure* source, float value, bool previewOnly);

    // ----- Metadata (CExposureExif.cpp) -----
    struct SExif {
        QMap<unsigned int, QString> m_mapExifTitle;
        QMap<unsigned int, QString> m_mapExifTable;
    };
    // Both metadata maps, read from the file on first request.
    SExif* GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP* bitmap);
    void ParseMetadata(FIBITMAP* bitmap, const char* title, int model);
    void SetDateTime(FIBITMAP* bitmap);
    // Capture time in seconds since 1980-01-01 00:00:00 of an EXIF date text, -1 when the year is
    // outside 1980..2054 or the month outside 1..12.
    static int CaptureTimeFromText(const QString& text);
    // Shutter value rewriting of an "ExposureTime" text; stores the exact quotient in *seconds.
    static QString ExposureTimeText(const QString& value, float* seconds);
    // Latitude and longitude in decimal degrees ("%.8f"), negative in the southern and western
    // hemispheres; empty without a position.
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;

    void SetISOSpeedRatings(int value) { m_iISOSpeedRatings = value; }
    void SetSourceDPIValue(int value) { m_uiSourceDPIValue = unsigned(value); }
    void SetDestDPIValue(int value) { m_uiDestDPIValue = unsigned(value); }
    void SetExposureTime(float value) { m_fExposureTime = value; }
    void SetCameraMaker(const QString& value) { m_sCameraMaker = value; }
    void SetCameraModel(const QString& value) { m_sCameraModel = value; }
    void SetDateTimeString(const QString& value) { m_sDateTime = value; }
    void SetDateTimeOriginalString(const QString& value) { m_sDateTimeOriginal = value; }
    void SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                    const QString& longitude);

    // Frees the automatic maps of both sizes.
    void FreeAutoWeights();

    QString m_sFilePath;
    QString m_sFileName;
    SExif m_Exif;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int m_iCaptureTime = -1;
    int m_iISOSpeedRatings = -1;
    unsigned int m_uiSourceDPIValue = 300;
    unsigned int m_uiDestDPIValue = 300;
    QString m_sCameraMaker;
    QString m_sCameraModel;
    float m_fExposureTime = 0.0f;
    QString m_sGPSLatitudeRef;
    QString m_sGPSLongitudeRef;
    QString m_sGPSLatitude;
    QString m_sGPSLongitude;
    QString m_sDateTime;
    QString m_sDateTimeOriginal;
    unsigned short* m_pusAutoWeight = nullptr;
    short* m_psManualWeight = nullptr;
    unsigned short* m_pusAutoWeightPreview = nullptr;
    short* m_psManualWeightPreview = nullptr;
    bool m_bManualWeightInitialised = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreviewOnly = false;

protected:
    // Posts "<file name>: <text>" (text translated in the context "IExposure").
    void PostFileMessage(int category, const char* text, int level) const;
    // Preview size of the full size for the given megapixels.
    void SetPreviewSizeFor(float megapixels);
    // Frees and allocates the preview picture and both preview maps at the preview size (not
    // filled); false when an allocation failed.
    bool AllocatePreviewBuffers();
    // Shrinks the full picture into the preview picture.
    void BuildPreviewFromFull();

private:
    // What PrepareResize holds for the next Resize: the rectangle and, when the new preview is
    // larger than the current one, its three buffers.
    struct SResizeReserve {
        bool prepared = false;
        int left = 0, top = 0, right = 0, bottom = 0;
        unsigned short* preview = nullptr;
        unsigned short* autoPreview = nullptr;
        short* manualPreview = nullptr;
    } m_ResizeReserve;
};
