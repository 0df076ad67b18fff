/*
 * Wraps the caller's raster in a QImage without copying it, so the caption lands directly in
 * pixels; false when there is no raster to paint on.
 */
#include "CCaptionRaster.h"

#include <QImage>
#include <QPainter>

#include "CCropWindow.h"

bool CCaptionRaster::Paint(const SCropData& data, int width, int height, unsigned int* pixels, int bytesPerLine) const
{
    if (!pixels || width < 1 || height < 1) return false;
    QImage image(reinterpret_cast<uchar*>(pixels), width, height, bytesPerLine, QImage::Format_RGB32);
    if (image.isNull()) return false;
    QPainter painter(&image);
    if (!painter.isActive()) return false;
    CCropWindow::DrawText(painter, data);
    return true;
}
