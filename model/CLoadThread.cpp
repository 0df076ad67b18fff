#include "CLoadThread.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>

#include "CProgress.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "MP_Task.h"

FIBITMAP* const CLoadThread::kReadable = reinterpret_cast<FIBITMAP*>(std::uintptr_t(1));

namespace {

// Messages of the image library arrive on the thread that decodes; each thread counts its own.
thread_local int t_libraryMessages = 0;

void libraryMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    ++t_libraryMessages;
    std::printf("Image library (%s): %s\n",
                FreeImage_GetFormatFromFIF(format) ? FreeImage_GetFormatFromFIF(format) : "-", message ? message : "");
}

void installMessageHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_SetOutputMessage(libraryMessage); });
}

}  // namespace

CLoadThread::CLoadThread(const QString& filePath, bool load) : m_sFilePath(filePath), m_bLoad(load) {}

FIBITMAP* CLoadThread::LoadChecked(int format, const QString& path, int flags)
{
    installMessageHandler();
    const QByteArray name = QFile::encodeName(path);
    t_libraryMessages = 0;
    FIBITMAP* bitmap = FreeImage_Load(FREE_IMAGE_FORMAT(format), name.constData(), flags);
    if (bitmap && t_libraryMessages > 0) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    return bitmap;
}

int CLoadThread::ReadableFormat(const QString& path)
{
    installMessageHandler();
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(name.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return FIF_UNKNOWN;
    return format;
}

FIBITMAP* CLoadThread::RotateByExifOrientation(FIBITMAP* bitmap, bool enabled)
{
    if (!bitmap || !enabled) return bitmap;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return bitmap;
    const QString text = QString::fromLatin1(FreeImage_TagToString(FIMD_EXIF_MAIN, tag));
    double angle = 0.0;  // counter-clockwise, as the library turns
    if (text == "right side, top")
        angle = -90.0;
    else if (text == "left side, bottom")
        angle = 90.0;
    else if (text == "bottom, right side")
        angle = 180.0;
    else
        return bitmap;
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle);
    if (!turned) return bitmap;
    FreeImage_CloneMetadata(turned, bitmap);
    FreeImage_Unload(bitmap);
    return turned;
}

void CLoadThread::run()
{
    const QString name = CExposure::ExtractFileName(m_sFilePath);
    const int format = ReadableFormat(m_sFilePath);
    if (format == FIF_UNKNOWN) {
        CProgress::AddMessage(1, name + ": " + QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"), 2);
        m_pResult = nullptr;
        return;
    }
    if (!m_bLoad) {
        m_pResult = kReadable;
        return;
    }
    FIBITMAP* bitmap = nullptr;
    double start = 0.0;
    if (format == FIF_JPEG) {
        start = MP_UI_GetActualTime();
        bitmap = LoadChecked(format, m_sFilePath, JPEG_ACCURATE | JPEG_EXIFROTATE);
    } else if (format == FIF_RAW) {
        FIBITMAP* preview = LoadChecked(format, m_sFilePath, RAW_PREVIEW);
        if (preview) {
            const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
            auto* rgb = static_cast<unsigned short*>(std::malloc(std::size_t(w) * h * 6));
            // On this thread: no task pool, and the engine-wide settings stay as they are.
            if (rgb && CExposure::own_FreeImage_ConvertToRGB16(preview, rgb, false, m_Convert))
                m_fPreviewLuminance = MP_UI_GetAverageLuminance(rgb, float(w), float(h));
            std::free(rgb);
            FreeImage_Unload(preview);
        }
        start = MP_UI_GetActualTime();
        bitmap = LoadChecked(format, m_sFilePath, RAW_DEFAULT);
    } else {
        start = MP_UI_GetActualTime();
        bitmap = LoadChecked(format, m_sFilePath, 0);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%6.2f ms Load: %s\n", MP_UI_GetActualTime() - start, m_sFilePath.toUtf8().constData());
    m_pResult = RotateByExifOrientation(bitmap, m_bRotateByOrientation);
}
