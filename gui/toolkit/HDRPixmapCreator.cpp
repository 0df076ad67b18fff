#include "HDRPixmapCreator.h"

#include <QCoreApplication>
#include <QThread>
#include <cstring>

#include "CDisplayPicture.h"

namespace {
HDRPixmapCreator::Converter g_converter = nullptr;
}  // namespace

void HDRPixmapCreator::SetConverter(Converter converter) { g_converter = converter; }

HDRPixmapCreator::HDRPixmapCreator(QImage* image) { Create(image); }

void HDRPixmapCreator::Create(QImage* image)
{
    m_pImage = image;
    m_Pixmap = QPixmap();
    if (g_converter && g_converter(this)) return;
    // Without a main window only the GUI thread may convert; another thread gets a null pixmap.
    if (m_pImage && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        m_Pixmap = QPixmap::fromImage(*m_pImage);
}

QPixmap HDRPixmapCreator::FromPicture(const CDisplayPicture& picture)
{
    if (picture.IsNull()) return QPixmap();
    // A copy of its own: a pixmap may keep sharing the image's pixels after the conversion, and the
    // picture's pixels go with the picture.
    QImage image(picture.m_iWidth, picture.m_iHeight, QImage::Format_RGB32);
    if (image.isNull()) return QPixmap();
    for (int y = 0; y < picture.m_iHeight; ++y)
        std::memcpy(image.scanLine(y), picture.m_vPixels.data() + std::size_t(y) * std::size_t(picture.m_iWidth),
                    std::size_t(picture.m_iWidth) * 4);
    return HDRPixmapCreator(&image).m_Pixmap;
}
