#include "CSideImageFile.h"

#include <FreeImage.h>

#include <cstdlib>
#include <memory>

#include <QFile>

#include "CDecoderProcess.h"
#include "CExposure.h"
#include "CLoadThread.h"
#include "CProgress.h"
#include "CTiffExifReader.h"
#include "IWindowSettings.h"
#include "MP_AvailableMemory.h"
#include "MP_LuminanceStats.h"
#include "MP_Status.h"

namespace {

constexpr int kReadCategory = 1;
constexpr unsigned short kEXIFOrientationTagId = 0x0112;

void setOrientation(FIBITMAP* bitmap, WORD orientation)
{
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, kEXIFOrientationTagId);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(WORD));
    FreeImage_SetTagValue(tag, &orientation);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}

// The average luminance of a camera file's embedded preview; -1 when there is none to measure (the
// measurement samples every fourth pixel of every fourth row).
float previewLuminance(FIBITMAP* preview)
{
    if (!preview) return -1.0f;
    const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
    if (w < 4 || h < 4) return -1.0f;
    std::unique_ptr<unsigned short, decltype(&std::free)> rgb(
        static_cast<unsigned short*>(std::malloc(std::size_t(w) * h * 3 * sizeof(unsigned short))), &std::free);
    // On the calling thread, without writing the engine's settings: jobs load several files at once.
    if (!rgb || !CExposure::own_FreeImage_ConvertToRGB16(preview, rgb.get(), false,
                                                         CExposure::SConvertSettings::Current(false)))
        return -1.0f;
    return MP_UI_GetAverageLuminance(rgb.get(), float(w), float(h));
}

FIBITMAP* loadRaw(const QString& path, float* luminance)
{
    if (!luminance) return CLoadThread::LoadChecked(FIF_RAW, path, RAW_DEFAULT);
    // The preview and the picture in one run of the decoding program.
    CDecoderProcess::SResult decoded = CDecoderProcess::Decode(
        FIF_RAW, QFile::encodeName(path).toStdString(), {RAW_PREVIEW, RAW_DEFAULT}, MP_UI_GetAvailableMemoryBytes());
    if (decoded.bitmaps.size() < 2) return nullptr;
    *luminance = previewLuminance(decoded.bitmaps[0]);
    if (decoded.bitmaps[0]) FreeImage_Unload(decoded.bitmaps[0]);
    return decoded.bitmaps[1];
}

}  // namespace

FIBITMAP* CSideImageFile::LoadImageToFiBitmap(const QString& path, float* averageLuminance)
{
    float luminance = -1.0f;
    FIBITMAP* bitmap = nullptr;
    const int format = path.isEmpty() ? FIF_UNKNOWN : CLoadThread::ReadableFormat(path);
    if (format == FIF_JPEG) {
        bitmap = CLoadThread::LoadChecked(format, path, JPEG_EXIFROTATE | JPEG_ACCURATE);
        if (bitmap && CLoadThread::ExifOrientation(bitmap) > 1) setOrientation(bitmap, 1);
    } else if (format == FIF_RAW) {
        bitmap = loadRaw(path, averageLuminance ? &luminance : nullptr);
    } else if (format != FIF_UNKNOWN) {
        bitmap = CLoadThread::LoadChecked(format, path, 0);
        if (bitmap && format == FIF_TIFF && CLoadThread::ExifOrientation(bitmap) == 0) {
            const int orientation = CTiffExifReader::Orientation(path);
            if (orientation > 1) setOrientation(bitmap, WORD(orientation));
        }
    }
    if (averageLuminance) *averageLuminance = luminance;
    return bitmap;
}

FIBITMAP* CSideImageFile::RotateFreeImageByExifOrientation(FIBITMAP* bitmap)
{
    return RotateFreeImageByExifOrientation(bitmap, IWindowSettings::Get().LoadOptions().rotateByOrientation);
}

FIBITMAP* CSideImageFile::RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool rotate)
{
    if (!rotate || !bitmap) return bitmap;
    const int orientation = CLoadThread::ExifOrientation(bitmap);
    FIBITMAP* upright = CLoadThread::RotateByOrientation(bitmap, orientation);
    // A turned bitmap says it is upright, so that it is never turned twice (orientation 2 is
    // flipped in place; the others come back as a new bitmap when they were turned).
    if (orientation > 1 && orientation <= 8 && (upright != bitmap || orientation == 2)) setOrientation(upright, 1);
    return upright;
}

FIBITMAP* CSideImageFile::LoadUpright(const QString& path)
{
    return RotateFreeImageByExifOrientation(LoadImageToFiBitmap(path, nullptr));
}

void CSideImageFile::GetImageResolution(const QString& path, int* width, int* height)
{
    if (path.isEmpty()) return;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    CProgress::AddMessage(kReadCategory, 0.7f);
    if (!bitmap) return;
    if (width) *width = int(FreeImage_GetWidth(bitmap));
    if (height) *height = int(FreeImage_GetHeight(bitmap));
    FreeImage_Unload(bitmap);
}

int CSideImageFile::LoadScaled(const QString& path, int width, int height, unsigned short* rgb48, int* fileWidth,
                               int* fileHeight)
{
    if (!rgb48) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (path.isEmpty()) return MP_NOPATH;
    struct SUnload {
        void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
    };
    using BitmapPtr = std::unique_ptr<FIBITMAP, SUnload>;
    const BitmapPtr file(LoadUpright(path));
    CProgress::AddMessage(kReadCategory, 0.7f);
    if (!file || FreeImage_GetWidth(file.get()) < 1 || FreeImage_GetHeight(file.get()) < 1) return MP_OUTOFMEMORY;
    const BitmapPtr scaled(FreeImage_Rescale(file.get(), width, height, FILTER_CATMULLROM));
    CProgress::AddMessage(kReadCategory, 0.9f);
    if (!scaled || int(FreeImage_GetWidth(scaled.get())) != width || int(FreeImage_GetHeight(scaled.get())) != height)
        return MP_OUTOFMEMORY;
    // On the calling thread, without the engine's task pool (a progress scope may be pumping another
    // operation's events) and without changing the engine's loaded-is-HDR mode or luminance weights:
    // a side picture is no exposure.
    if (!CExposure::own_FreeImage_ConvertToRGB16(scaled.get(), rgb48, false,
                                                 CExposure::SConvertSettings::Current(false)))
        return MP_OUTOFMEMORY;
    CProgress::AddMessage(kReadCategory, 0.97f);
    // The converter widens 8-bit samples by a shift (255 becomes 65280): v + v / 256 makes that v * 257
    // (at most 65535, as the low byte of v is 0).
    if (FreeImage_GetImageType(scaled.get()) == FIT_BITMAP) {
        const std::size_t count = std::size_t(width) * std::size_t(height) * 3;
        for (std::size_t i = 0; i < count; ++i) rgb48[i] = static_cast<unsigned short>(rgb48[i] + (rgb48[i] >> 8));
    }
    if (fileWidth) *fileWidth = int(FreeImage_GetWidth(file.get()));
    if (fileHeight) *fileHeight = int(FreeImage_GetHeight(file.get()));
    return MP_SUCCESS;
}
