/*
 * Copies the picture into a 24-bit FreeImage bitmap, turning the row order over, and lets
 * CSafeFile::Replace() supply the name it is saved under.
 */
#include "CPicturePng.h"

#include <FreeImage.h>
#include <cstddef>

#include <QFile>

#include "CSafeFile.h"

bool CPicturePng::Write(const QString& path, const unsigned short* rgb, int width, int height)
{
    if (!rgb || width < 1 || height < 1) return false;
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap) return false;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);  // FreeImage stores bottom-up
        // Widening y first keeps the product out of int range limits for large pictures.
        const unsigned short* src = rgb + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            // The shift cuts off and doesn't round: 0xFFFF gives 255, 0x01FF gives 1. The FI_RGBA
            // constants supply the platform's channel order.
            line[x * 3 + FI_RGBA_RED] = BYTE(src[x * 3] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(src[x * 3 + 1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(src[x * 3 + 2] >> 8);
        }
    }
    const bool saved = CSafeFile::Replace(path, [bitmap](const QString& pending) {
        return FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(pending).constData(), PNG_DEFAULT) != 0;
    });
    // Reached after success and failure alike, so the bitmap is released either way.
    FreeImage_Unload(bitmap);
    return saved;
}
