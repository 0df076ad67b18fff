/*
 * Saves pictures through FreeImage along two paths. The float path picks the format from the file
 * name and writes the caller's bitmap, or a stripped copy when it carries extras or has another
 * pixel type. The JPEG path turns a 16-bit buffer into a temporary 24-bit bitmap, through checks
 * shared by the file and the memory writer. Files go through CSafeFile::Replace, whose callback
 * does the encoding, and failures past the null stream check are reported through CProgress before
 * false is returned.
 */
#include "CSimpleImageWriters.h"

#include <FreeImage.h>

#include <cstdio>
#include <memory>

#include <QFile>

#include "CProgress.h"
#include "CResultWriter.h"
#include "CSafeFile.h"

namespace {

struct SUnload {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, SUnload>;

// Read by both carriesExtras and bareCopy: a model missing here would neither trigger a copy nor
// be cleared from one.
constexpr FREE_IMAGE_MDMODEL kMetadataModels[] = {
    FIMD_COMMENTS, FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS,  FIMD_EXIF_MAKERNOTE, FIMD_EXIF_INTEROP,
    FIMD_IPTC,     FIMD_XMP,       FIMD_GEOTIFF,   FIMD_ANIMATION, FIMD_CUSTOM,         FIMD_EXIF_RAW};

bool carriesExtras(FIBITMAP* bitmap)
{
    for (FREE_IMAGE_MDMODEL model : kMetadataModels)
        if (FreeImage_GetMetadataCount(model, bitmap) > 0) return true;
    // The library can hand back a profile record without data, so the size decides, not the
    // pointer alone.
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
    return FreeImage_GetThumbnail(bitmap) || (icc && icc->size > 0);
}

// A float RGB copy of bitmap without metadata, thumbnail or colour profile; null without memory.
FIBITMAP* bareCopy(FIBITMAP* bitmap)
{
    // For a bitmap that is already FIT_RGBF the library returns a clone, so the clearing below
    // never touches the caller's bitmap. The clone brings its metadata along, which is why it must
    // be cleared at all.
    FIBITMAP* copy = FreeImage_ConvertToRGBF(bitmap);
    if (!copy) return nullptr;
    // A null key with a null tag deletes all tags of the model.
    for (FREE_IMAGE_MDMODEL model : kMetadataModels) FreeImage_SetMetadata(model, copy, nullptr, nullptr);
    FreeImage_SetThumbnail(copy, nullptr);
    FreeImage_DestroyICCProfile(copy);
    return copy;
}

void reportUnknown(const QString& fileName)
{
    CProgress::AddMessage(CSimpleImageWriters::kProgressCategory,
                          CSimpleImageWriters::tr("Unbekanntes Dateiformat:") + QLatin1Char(' ') + fileName, 2);
}

void reportFileError(const QString& fileName, float progress)
{
    CProgress::AddMessage(CSimpleImageWriters::kProgressCategory,
                          CSimpleImageWriters::tr("Dateifehler:") + QLatin1Char(' ') + fileName + QLatin1Char(' ') +
                              CSimpleImageWriters::tr("konnte nicht erstellt werden"),
                          2, progress);
}

void reportNoMemory(float progress)
{
    CProgress::AddMessage(CSimpleImageWriters::kProgressCategory,
                          CSimpleImageWriters::tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, progress);
}

// The 24-bit bitmap of a 16-bit RGB picture: the library keeps the bottom row first and its own
// channel order. On the calling thread: the JPEG jobs run many at a time on threads of their own,
// so the engine's task pool is not theirs to use.
FIBITMAP* jpegBitmap(const unsigned short* buffer, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap) return nullptr;
    for (int y = 0; y < height; ++y) {
        BYTE* out = FreeImage_GetScanLine(bitmap, unsigned(height - 1 - y));
        // Widened before multiplying, as the sample index can pass the int range: 30000 x 30000 x
        // 3 is 2,700,000,000.
        const unsigned short* in = buffer + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x, out += 3, in += 3) {
            // The low byte is dropped without rounding: 65535 becomes 255, 511 becomes 1 and 255
            // becomes 0.
            out[FI_RGBA_RED] = BYTE(in[0] >> 8);
            out[FI_RGBA_GREEN] = BYTE(in[1] >> 8);
            out[FI_RGBA_BLUE] = BYTE(in[2] >> 8);
        }
    }
    return bitmap;
}

// The checks both JPEG writers share; the bitmap to write, or null after reporting why there is none.
BitmapPtr jpegToWrite(const QString& fileName, const unsigned short* buffer, int width, int height)
{
    // The name is tested first, so a wrong ending is reported as such even when the buffer is
    // missing too.
    if (!fileName.endsWith(QLatin1String(".jpg"))) {
        reportUnknown(fileName);
        return nullptr;
    }
    if (!buffer || width < 1 || height < 1) {
        reportFileError(fileName, -1.0f);
        return nullptr;
    }
    BitmapPtr bitmap(jpegBitmap(buffer, width, height));
    if (!bitmap) reportNoMemory(-1.0f);
    return bitmap;
}

}  // namespace

bool CSimpleImageWriters::SaveImageFileFromFiBitmap(const QString& fileName, int width, int height, FIBITMAP* bitmap)
{
    (void)width;
    (void)height;
    const CResultWriter::SFormat* format = CResultWriter::FormatOf(fileName);
    if (!format || format->group != CResultWriter::eFLOAT) {
        CProgress::AddMessage(kProgressCategory, tr("Unbekanntes Dateiformat:") + QLatin1Char(' ') + fileName, 2, 1.0f);
        return false;
    }
    if (!bitmap) {
        reportNoMemory(1.0f);
        return false;
    }
    // The written path can differ from fileName; the progress messages keep the name the caller
    // gave.
    const QString target = CResultWriter::WrittenPath(fileName, *format);
    std::printf("Saving %s\n", target.toLocal8Bit().constData());
    CProgress::AddMessage(kProgressCategory, fileName + QLatin1Char(' ') + tr(format->announcement), 0, 0.5f);

    BitmapPtr copy;
    // The copy is made only when needed, since it holds a second float picture: 6000 x 4000 pixels
    // at 12 bytes each take 288 MB.
    if (FreeImage_GetImageType(bitmap) != FIT_RGBF || carriesExtras(bitmap)) {
        copy.reset(bareCopy(bitmap));
        if (!copy) {
            reportNoMemory(1.0f);
            return false;
        }
    }
    // Does not own the bitmap: copy must stay alive until Replace has returned.
    FIBITMAP* written = copy ? copy.get() : bitmap;
    // The float TIFF is always LZW-compressed; the other float formats take their fixed flags.
    const int flags = format->fif == FIF_TIFF ? TIFF_LZW : format->fif == FIF_EXR ? EXR_NONE : 0;
    // The callback encodes to the pending path it is given, not to target, and its result tells
    // Replace whether the encoding succeeded.
    const bool ok = CSafeFile::Replace(target, [&](const QString& pending) {
        return FreeImage_Save(FREE_IMAGE_FORMAT(format->fif), written, QFile::encodeName(pending).constData(), flags) !=
               FALSE;
    });
    if (ok)
        CProgress::AddMessage(kProgressCategory, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        reportFileError(fileName, 1.0f);
    return ok;
}

bool CSimpleImageWriters::SaveJpgImageFileSimple(const QString& fileName, const unsigned short* buffer, int flags,
                                                 int width, int height)
{
    const BitmapPtr bitmap = jpegToWrite(fileName, buffer, width, height);
    // jpegToWrite has already reported the reason, so a second message here would double it.
    if (!bitmap) return false;
    const bool ok = CSafeFile::Replace(fileName, [&](const QString& pending) {
        return FreeImage_Save(FIF_JPEG, bitmap.get(), QFile::encodeName(pending).constData(), flags) != FALSE;
    });
    if (!ok) reportFileError(fileName, -1.0f);
    return ok;
}

bool CSimpleImageWriters::SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& fileName,
                                                         const unsigned short* buffer, int flags, int width, int height)
{
    // Tested before jpegToWrite, which would otherwise report a bad name or buffer for a call that
    // has to stay silent.
    if (!stream) return false;
    const BitmapPtr bitmap = jpegToWrite(fileName, buffer, width, height);
    if (!bitmap) return false;
    // Encodes straight into the caller's stream, which stays open and owned by the caller.
    if (FreeImage_SaveToMemory(FIF_JPEG, bitmap.get(), stream, flags)) return true;
    reportFileError(fileName, -1.0f);
    return false;
}
