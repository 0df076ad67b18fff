/*
 * Paints a two-colour grid into a QImage and, independently, widens packed 32-bit pixels to three
 * 16-bit samples each.
 */
#include "HelperCheckerboard.h"

#include <algorithm>
#include <cstddef>

#include <QPainter>

namespace Helper {

bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares)
{
    if (image.isNull() || cells < 1 || !background.isValid() || !squares.isValid()) return false;
    QPainter painter(&image);
    // Source mode replaces pixels, so a translucent colour is stored with its own alpha instead of
    // being blended with the old content.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), background);
    // With 8 cells, a 1000 x 600 image gets cells of 125 pixels; a 100 x 50 image would get 12.5,
    // so 16 is used and cells starting beyond the edge are skipped below.
    const float c = std::max(static_cast<float>(std::max(image.width(), image.height())) / cells, 16.0f);
    for (int i = 0; i < cells; ++i) {
        for (int j = (i % 2 == 0) ? 1 : 0; j < cells; j += 2) {
            const float x = j * c, y = i * c;
            if (x < image.width() && y < image.height()) {
                const float w = j == cells - 1 ? c + 1 : c;
                const float h = i == cells - 1 ? c + 1 : c;
                painter.fillRect(QRectF(x, y, w, h), squares);
            }
        }
    }
    return true;
}

void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination, const unsigned int* source)
{
    if (!destination || !source || size.width() <= 0 || size.height() <= 0) return;
    const std::size_t n = std::size_t(size.width()) * std::size_t(size.height());
    for (std::size_t i = 0; i < n; ++i) {
        // Bits 24 to 31 are ignored. Multiplying by 257 repeats the byte in both halves: 0x80
        // becomes 0x8080.
        const unsigned int p = source[i];
        destination[i * 3 + 0] = static_cast<unsigned short>(((p >> 16) & 0xFF) * 257);
        destination[i * 3 + 1] = static_cast<unsigned short>(((p >> 8) & 0xFF) * 257);
        destination[i * 3 + 2] = static_cast<unsigned short>((p & 0xFF) * 257);
    }
}

}  // namespace Helper
