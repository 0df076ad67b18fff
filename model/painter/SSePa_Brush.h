#pragma once
// One placed brush of the selective painter: its size in image pixels, its size relative to the
// largest brush, the cursor in the painting view, the centre in image pixels and its preview.
#include <QImage>
#include <QPoint>

struct SSePa_Brush {
    SSePa_Brush() { Reset(); }

    void Reset()
    {
        iSize = 0;
        fSizeRel = 0.0f;
        ViewPos = QPoint(-1, -1);
        ImagePos = QPoint(-1, -1);
        Image = QImage();
        bValid = false;
    }
    void Set(const QPoint& viewPos, const QPoint& imagePos, int size, float sizeRel, const QImage& image)
    {
        Reset();
        ViewPos = viewPos;
        ImagePos = imagePos;
        iSize = size;
        fSizeRel = sizeRel;
        Image = image;
        bValid = true;
    }
    // Set, a size, a relative size, both positions inside the picture and a preview.
    bool IsValid() const
    {
        return bValid && iSize > 0 && fSizeRel > 0.0f && ViewPos.x() >= 0 && ViewPos.y() >= 0 && ImagePos.x() >= 0 &&
               ImagePos.y() >= 0 && !Image.isNull();
    }

    int iSize;
    float fSizeRel;
    QPoint ViewPos;
    QPoint ImagePos;  // x column, y row
    QImage Image;
    bool bValid;
};
