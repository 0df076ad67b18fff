#include "CRGB48ImageFile.h"

#include <FreeImage.h>

#include <algorithm>

#include <QFile>

#include "MP_Status.h"

namespace {

struct SBitmap {
    explicit SBitmap(FIBITMAP* b) : dib(b) {}
    ~SBitmap()
    {
        if (dib) FreeImage_Unload(dib);
    }
    SBitmap(const SBitmap&) = delete;
    SBitmap& operator=(const SBitmap&) = delete;
    FIBITMAP* dib;
};

}  // namespace

int CRGB48ImageFile::Load(const QString& path, int width, int height, unsigned short* buffer, int* fileWidth,
                          int* fileHeight)
{
    if (!buffer) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (path.isEmpty()) return MP_NOPATH;
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(name.constData());
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return MP_OUTOFMEMORY;
    SBitmap file(FreeImage_Load(fif, name.constData(), 0));
    if (!file.dib || FreeImage_GetWidth(file.dib) < 1 || FreeImage_GetHeight(file.dib) < 1) return MP_OUTOFMEMORY;
    SBitmap rgb(FreeImage_ConvertToRGB16(file.dib));
    if (!rgb.dib) return MP_OUTOFMEMORY;
    SBitmap scaled(FreeImage_Rescale(rgb.dib, width, height, FILTER_CATMULLROM));
    if (!scaled.dib || int(FreeImage_GetWidth(scaled.dib)) != width || int(FreeImage_GetHeight(scaled.dib)) != height)
        return MP_OUTOFMEMORY;
    // The library widens 8-bit samples by a shift (255 becomes 65280): v + v / 256 makes that v * 257.
    const bool widened = FreeImage_GetImageType(file.dib) == FIT_BITMAP;
    auto widen = [widened](unsigned v) {
        return static_cast<unsigned short>(widened ? std::min(65535u, v + (v >> 8)) : v);
    };
    for (int y = 0; y < height; ++y) {
        // The library keeps the bottom row first.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(scaled.dib, height - 1 - y));
        unsigned short* out = buffer + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            out[3 * x] = widen(row[x].red);
            out[3 * x + 1] = widen(row[x].green);
            out[3 * x + 2] = widen(row[x].blue);
        }
    }
    if (fileWidth) *fileWidth = int(FreeImage_GetWidth(file.dib));
    if (fileHeight) *fileHeight = int(FreeImage_GetHeight(file.dib));
    return MP_SUCCESS;
}

const char* CRGB48ImageFile::FailureName(int status)
{
    switch (status) {
    case MP_SUCCESS: return nullptr;
    case MP_NOPATH: return "MP_NOPATH";
    case MP_NORESOLUTION: return "MP_NORESOLUTION";
    case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
    case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
    default: return "___UNKNOWN___";
    }
}
