/*
 * Has the histogram drawn into a reused pixel buffer and shows a copy of it as the label's pixmap,
 * for an empty frame as well as for a picture.
 */
#include "CRawModuleHistogramm.h"

#include <QImage>

#include "CRawModulePictures.h"
#include "HDRPixmapCreator.h"

CRawModuleHistogramm::CRawModuleHistogramm(const QSize& size, QWidget* parent) : QLabel(parent), m_Size(size)
{
    setFixedSize(size);
}

void CRawModuleHistogramm::Init()
{
    const int w = m_Size.width(), h = m_Size.height();
    // One 32-bit element per pixel: a 200 x 100 label needs 20000 elements.
    if (w < 1 || h < 1 || !m_Bitmap.Create(static_cast<unsigned int>(w) * static_cast<unsigned int>(h))) return;
    // A null picture of size 0 x 0 asks for the frame without curves.
    CRawModulePictures::Histogram(nullptr, 0, 0, m_Bitmap.Data(), w, h);
    ShowBitmap();
}

void CRawModuleHistogramm::Update(const SRawModuleImageParam& picture)
{
    const int w = m_Size.width(), h = m_Size.height();
    if (w < 1 || h <= 0 || !picture.IsValid()) return;
    if (!m_Bitmap.Create(static_cast<unsigned int>(w) * static_cast<unsigned int>(h))) return;
    // The bitmap is drawn into in place; on a failure the label keeps its own copy of the previous one.
    if (CRawModulePictures::Histogram(picture.m_pusData, picture.m_Size.width(), picture.m_Size.height(),
                                      m_Bitmap.Data(), w, h) != 0)
        return;
    ShowBitmap();
}

void CRawModuleHistogramm::ShowBitmap()
{
    // QImage only wraps the buffer here, with rows of 4 bytes per pixel and no padding; copy()
    // detaches it, so the next drawing into the buffer cannot alter this image.
    QImage image = QImage(reinterpret_cast<const uchar*>(m_Bitmap.Data()), m_Size.width(), m_Size.height(),
                          4 * m_Size.width(), QImage::Format_ARGB32)
                       .copy();
    setPixmap(HDRPixmapCreator(&image).m_Pixmap);
}
