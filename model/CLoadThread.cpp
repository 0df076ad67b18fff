#include "CLoadThread.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>

#include "CProgress.h"
#include "CTiffExifReader.h"
#include "MP_AvailableMemory.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_TiffStrips.h"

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

// Pixels of the portable any-map header of path and the bits a pixel decodes to; false when the
// header is damaged or a side is 0 or beyond 2^31 - 1.
bool anyMapHeader(const QString& path, qint64& width, qint64& height, int& bitsPerPixel)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(4096);
    if (head.size() < 2 || head[0] != 'P' || head[1] < '1' || head[1] > '6') return false;
    const int kind = head[1] - '0';
    const bool bitmap = kind == 1 || kind == 4, grey = kind == 2 || kind == 5;
    qint64 values[3] = {0, 0, 0};
    const int wanted = bitmap ? 2 : 3;
    int at = 2;
    for (int v = 0; v < wanted; ++v) {
        // White space and comments up to the number.
        while (at < head.size() && (std::isspace(static_cast<unsigned char>(head[at])) || head[at] == '#')) {
            if (head[at] == '#')
                while (at < head.size() && head[at] != '\n') ++at;
            else
                ++at;
        }
        if (at >= head.size() || !std::isdigit(static_cast<unsigned char>(head[at]))) return false;
        while (at < head.size() && std::isdigit(static_cast<unsigned char>(head[at]))) {
            values[v] = values[v] * 10 + (head[at++] - '0');
            if (values[v] > qint64(INT32_MAX)) return false;  // the library would wrap it
        }
        if (values[v] == 0) return false;
    }
    width = values[0];
    height = values[1];
    const int sampleBits = !bitmap && values[2] > 255 ? 16 : 8;
    bitsPerPixel = bitmap ? 1 : grey ? sampleBits : 3 * sampleBits;
    return true;
}

}  // namespace

qint64 CLoadThread::DecodedBytesFromHeader(int format, const QString& path, int flags)
{
    qint64 width = 0, height = 0;
    int bits = 0;
    switch (format) {
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW:
        if (!anyMapHeader(path, width, height, bits)) return -1;
        break;
    default: {
        FIBITMAP* header =
            FreeImage_Load(FREE_IMAGE_FORMAT(format), QFile::encodeName(path).constData(), flags | FIF_LOAD_NOPIXELS);
        if (!header) return 0;
        width = FreeImage_GetWidth(header);
        height = FreeImage_GetHeight(header);
        bits = int(FreeImage_GetBPP(header));
        FreeImage_Unload(header);
        if (width == 0 && height == 0) return 0;  // a format whose reader gives no header alone
        if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return -1;
    }
    }
    // The decoded rows (each padded to 4 bytes) and the 16-bit RGB copy made from them.
    const qint64 row = ((width * std::max(bits, 1) + 31) / 32) * 4;
    return row * height + width * height * 6;
}

CLoadThread::CLoadThread(const QString& filePath, bool load) : m_sFilePath(filePath), m_bLoad(load) {}

FIBITMAP* CLoadThread::LoadChecked(int format, const QString& path, int flags)
{
    installMessageHandler();
    const qint64 needed = DecodedBytesFromHeader(format, path, flags);
    if (needed < 0 || std::uint64_t(needed) > MP_UI_GetAvailableMemoryBytes()) {
        std::printf("Image library: %s needs %lld bytes, refused before decoding\n", path.toUtf8().constData(),
                    static_cast<long long>(needed));
        return nullptr;
    }
    const QByteArray name = QFile::encodeName(path);
    // The usual TIFF layout decodes its strips on every core; the library takes the rest and any
    // file the strip decoder does not read exactly.
    if (format == FIF_TIFF && flags == 0)
        if (FIBITMAP* strips = MP_UI_LoadTiffStrips(name.constData())) return strips;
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
    switch (orientation) {
    case 6: angle = -90.0; break;
    case 8: angle = 90.0; break;
    case 3: angle = 180.0; break;
    default: return bitmap;
    }
    if (!bitmap) return bitmap;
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
