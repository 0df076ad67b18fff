#pragma once
// CRawModuleHistogramm: the histogram of the picture the RAW adjust dialog's large preview shows
// (luminance, red, green and blue curves on a dark frame), drawn into a reused bitmap. A failing
// calculation keeps the previous histogram on display.
#include <QLabel>
#include <QSize>

#include "CGrowingBuffer.h"
#include "SRawModuleCalcThreadParam.h"

class CRawModuleHistogramm : public QLabel {
    Q_OBJECT
public:
    CRawModuleHistogramm(const QSize& size, QWidget* parent);

    // The empty frame.
    void Init();
    // The histogram of picture; nothing for an invalid picture or an empty size.
    void Update(const SRawModuleImageParam& picture);

private:
    void ShowBitmap();

    QSize m_Size;
    Helper::CGrowingBuffer<unsigned int> m_Bitmap;
};
