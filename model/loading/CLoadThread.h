#pragma once
// CLoadThread: decodes one image file on its own thread for CImageLoader, or in check mode only
// finds out whether the file is a readable image. Internal to CImageLoader.cpp; CExposureExif.cpp
// and CDocumentSession.cpp ask it for the readable format of a file.
#include <QString>
#include <QThread>

#include "CExposure.h"

struct FIBITMAP;

class CLoadThread : public QThread {
    Q_OBJECT
public:
    // Marker result of check mode: the file is a readable image (never dereferenced).
    static FIBITMAP* const kReadable;

    CLoadThread(const QString& filePath, bool load);

    // Decodes with the image library (CheckedDecode): a picture whose header promises no picture or
    // more than memory can hold is refused before decoding, and one the library reported damage for
    // while decoding is refused after it. Formats decoded in the child (CDecoderProcess) are decoded
    // there, with the same checks. Null on failure.
    static FIBITMAP* LoadChecked(int format, const QString& path, int flags);
    // Bytes that decoding the file and converting it to 16-bit RGB would take, read from its header
    // alone (CheckedDecode::DecodedBytesFromHeader): the portable any-map and Radiance headers are
    // parsed here (the library's readers wrap or crash on impossible sides), other formats are read
    // by the library without pixels, in this process: not for formats decoded in the child. 0 when
    // the header does not tell, -1 for a header no picture can have.
    static qint64 DecodedBytesFromHeader(int format, const QString& path, int flags);
    // The image format of a file from its content, else from its name; -1 (FIF_UNKNOWN) when
    // neither gives one the library can read, and for anything but a regular file (logged).
    static int ReadableFormat(const QString& path);
    // The EXIF orientation of a bitmap (1..8), 0 without the tag.
    static int ExifOrientation(FIBITMAP* bitmap);
    // Turns a bitmap upright for its orientation as the JPEG decoder's own EXIF rotation does (6
    // "right side, top" clockwise, 8 "left side, bottom" counter-clockwise, 3 "bottom, right side"
    // half a turn; the mirrored 2, 4, 5 and 7 also flipped left to right: 2 only flipped, 4 after
    // half a turn, 5 after the clockwise and 7 after the counter-clockwise one; 1, 0 and others
    // unchanged); returns the bitmap to keep (the given one is unloaded when a turned copy is
    // returned, and a flip alone happens in place). A failed turn keeps the bitmap as it was.
    static FIBITMAP* RotateByOrientation(FIBITMAP* bitmap, int orientation);

    QString m_sFilePath;
    bool m_bLoad;
    FIBITMAP* m_pResult = nullptr;
    float m_fPreviewLuminance = -1.0f;
    // Set by the loader on the calling thread before the start.
    bool m_bRotateByOrientation = false;
    CExposure::SConvertSettings m_Convert;
    // The system refused to start the thread: the file is given up.
    bool m_bNotStarted = false;

    // Runs the decoding on the calling thread (what the thread itself runs); for a loader's wave runner
    // (CImageLoader::s_pfnRunWave).
    void RunHere() { run(); }

protected:
    void run() override;

private:
    void load();
};
