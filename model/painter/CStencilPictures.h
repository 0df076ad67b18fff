#pragma once
// The two buffers behind the retouch window's pictures and the passes that fill them: a 16-bit RGB
// work buffer (width x height x 3 values) and a 32-bit ARGB display buffer (width x height). A
// render copies the picture into the work buffer, applies the stencils from the untouched picture,
// optionally replaces it with the variation picture that shows specks and scratches, and converts
// it for display. Also the pipeline's in-place application of all stencils.
#include <QImage>

#include "CGrowingBuffer.h"
#include "SStencilData.h"

class CStencilPictures {
public:
    // Frees the old buffers; a zero size fails. Both buffers are zero-filled.
    bool Create(unsigned width, unsigned height);
    void Free();
    bool IsValid() const { return m_Work.Data() && m_Display.Data() && m_uiWidth > 0 && m_uiHeight > 0; }
    unsigned Width() const { return m_uiWidth; }
    unsigned Height() const { return m_uiHeight; }
    // Bytes held: 6 per pixel in the work buffer, 4 in the display buffer.
    std::size_t WorkBytes() const { return std::size_t(m_Work.Count()) * sizeof(unsigned short); }
    std::size_t DisplayBytes() const { return std::size_t(m_Display.Count()) * sizeof(unsigned int); }

    // Renders picture (the buffers' size, 16-bit RGB) into the display buffer: with stencils (null:
    // none) copied from the untouched picture, then with the variation picture at intensity 0..1
    // when variation is on. Returns the display buffer as an ARGB32 image that shares its pixels
    // (valid until the next render or Free); a null image without buffers or picture.
    QImage Render(const unsigned short* picture, const SStencilRawData* stencils, bool variation, float intensity);
    const unsigned short* Work() const { return m_Work.Data(); }

    // Applies every packed stencil to image in place (later discs read what earlier ones wrote).
    // False without stencils, image or size.
    static bool ApplyAll(const SStencilRawData& stencils, unsigned short* image, int width, int height);

private:
    Helper::CGrowingBuffer<unsigned short> m_Work;
    Helper::CGrowingBuffer<unsigned int> m_Display;
    unsigned m_uiWidth = 0, m_uiHeight = 0;
};
