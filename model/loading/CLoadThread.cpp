#include "CLoadThread.h"

#include <new>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>

#include "CDecoderProcess.h"
#include "CPathGuard.h"
#include "CProgress.h"
#include "CheckedDecode.h"
#include "CTiffExifReader.h"
#include "MP_AvailableMemory.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_TiffStrips.h"

FIBITMAP* const CLoadThread::kReadable = reinterpret_cast<FIBITMAP*>(std::uintptr_t(1));

qint64 CLoadThread::DecodedBytesFromHeader(int format, const QString& path, int flags)
{
    return CheckedDecode::DecodedBytesFromHeader(format, QFile::encodeName(path).constData(), flags);
}

CLoadThread::CLoadThread(const QString& filePath, bool load) : m_sFilePath(filePath), m_bLoad(load) {}

FIBITMAP* CLoadThread::LoadChecked(int format, const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const std::uint64_t budget = MP_UI_GetAvailableMemoryBytes();
    if (CDecoderProcess::DecodesInChild(format))
        return CDecoderProcess::Decode(format, name.toStdString(), {flags}, budget).bitmaps.front();
    if (CheckedDecode::RefusedBySize(format, name.constData(), flags, budget)) return nullptr;
    // The usual TIFF layout decodes its strips on every core; the library takes the rest and any
    // file the strip decoder does not read exactly.
    if (format == FIF_TIFF && flags == 0)
        if (FIBITMAP* strips = MP_UI_LoadTiffStrips(name.constData())) return strips;
    return CheckedDecode::Decode(format, name.constData(), flags);
}

int CLoadThread::ReadableFormat(const QString& path)
{
    CheckedDecode::InstallMessageHandler();
    // Only a regular file is read: the library would wait on a FIFO for ever and read a device without end.
    if (!CPathGuard::ReadableFile(path)) return FIF_UNKNOWN;
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(name.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return FIF_UNKNOWN;
    return format;
}

int CLoadThread::ExifOrientation(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return 0;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1) return 0;
    return *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
}

FIBITMAP* CLoadThread::RotateByOrientation(FIBITMAP* bitmap, int orientation)
{
    double angle = 0.0;  // counter-clockwise, as the library turns
    bool mirror = false;  // flipped left to right after the turn
    switch (orientation) {
    case 2: mirror = true; break;
    case 3: angle = 180.0; break;
    case 4: angle = 180.0; mirror = true; break;
    case 5: angle = -90.0; mirror = true; break;
    case 6: angle = -90.0; break;
    case 7: angle = 90.0; mirror = true; break;
    case 8: angle = 90.0; break;
    default: return bitmap;
    }
    if (!bitmap) return bitmap;
    if (angle == 0.0) {
        FreeImage_FlipHorizontal(bitmap);
        return bitmap;
    }
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle);
    if (!turned) return bitmap;
    if (mirror) FreeImage_FlipHorizontal(turned);
    FreeImage_CloneMetadata(turned, bitmap);
    FreeImage_Unload(bitmap);
    return turned;
}

void CLoadThread::run()
{
    // The thread's boundary: an exception out of run() would end the program (Qt terminates). Memory that
    // ran out while this file was read gives up the file, with a line that says why.
    try {
        load();
    } catch (const std::bad_alloc&) {
        m_pResult = nullptr;
        try {
            CProgress::AddMessage(1,
                                  CExposure::ExtractFileName(m_sFilePath) + ": " +
                                      QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                                  2);
        } catch (const std::bad_alloc&) {
        }
    }
}

void CLoadThread::load()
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
        // The camera's embedded preview and the full picture in one run of the decoding program; the
        // time printed leaves the preview out.
        start = MP_UI_GetActualTime();
        CDecoderProcess::SResult decoded =
            CDecoderProcess::Decode(format, QFile::encodeName(m_sFilePath).toStdString(), {RAW_PREVIEW, RAW_DEFAULT},
                                    MP_UI_GetAvailableMemoryBytes());
        start += decoded.milliseconds[0];
        if (FIBITMAP* preview = decoded.bitmaps[0]) {
            const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
            auto* rgb = static_cast<unsigned short*>(std::malloc(std::size_t(w) * h * 6));
            // On this thread: no task pool, and the engine-wide settings stay as they are.
            if (rgb && CExposure::own_FreeImage_ConvertToRGB16(preview, rgb, false, m_Convert))
                m_fPreviewLuminance = MP_UI_GetAverageLuminance(rgb, float(w), float(h));
            std::free(rgb);
            FreeImage_Unload(preview);
        }
        bitmap = decoded.bitmaps[1];
    } else {
        start = MP_UI_GetActualTime();
        bitmap = LoadChecked(format, m_sFilePath, 0);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%6.2f ms Load: %s\n", MP_UI_GetActualTime() - start, m_sFilePath.toUtf8().constData());
    // The JPEG decoder has turned the picture already and keeps the tag: turning it again by the
    // tag would lay it on its side. The library does not pass a TIFF's orientation on: it is read
    // from the file.
    if (m_bRotateByOrientation && bitmap && format != FIF_JPEG) {
        int orientation = ExifOrientation(bitmap);
        if (orientation == 0 && format == FIF_TIFF) orientation = CTiffExifReader::Orientation(m_sFilePath);
        bitmap = RotateByOrientation(bitmap, orientation);
    }
    m_pResult = bitmap;
}
