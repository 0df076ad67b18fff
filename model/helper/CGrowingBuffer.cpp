/*
 * Draws the checkerboard as a 32-bit image, then converts it into the 16-bit RGB buffer.
 */
#include "CGrowingBuffer.h"

#include <QImage>

#include "HelperCheckerboard.h"

namespace Helper {

bool CRGB48Buffer::SetCheckerboard()
{
    WriteLine("CRGB48Buffer::SetCheckerboard()");
    if (!m_pData || m_Size.width() <= 0 || m_Size.height() <= 0) return false;
    QImage image(m_Size, QImage::Format_RGB32);
    if (!DrawCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8))) return false;
    // Converted row by row into tightly packed rows; the std::size_t cast keeps the offset from
    // overflowing int.
    for (int y = 0; y < image.height(); ++y)
        ConvertRGB888toRGB48(QSize(image.width(), 1), m_pData + std::size_t(y) * image.width() * 3,
                             reinterpret_cast<const unsigned int*>(image.constScanLine(y)));
    return true;
}

}  // namespace Helper
