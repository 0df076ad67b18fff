#pragma once
// CDisplayPicture: a 32-bit display picture (0xFFRRGGBB, rows top to bottom, no padding) rendered
// from the pictures of the document: an exposure or result in colour, an exposure's weight map,
// the weight-colour view of a series and a histogram. The windows wrap it into a QImage and make
// the pixmap in the GUI thread; each picture owns its pixels, so renderings never share a buffer.
//
// Target sizes follow IExposure::GetScaledSize: -1 x -1 (or any request larger than the picture)
// is the picture's own size, otherwise the picture is fitted into the request. The actual picture
// of an object is its preview picture while the preview-buffer switch of COptions is on, else its
// full-size one.
#include <vector>

class CExposure;
class IExposure;

class CDisplayPicture {
public:
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<unsigned int> m_vPixels;

    bool IsNull() const { return m_vPixels.empty(); }

    // The actual picture of an object and its size; null and 0 x 0 when it has none.
    static const unsigned short* ActualBuffer(const IExposure& image, int* width, int* height);

    // An interleaved 16-bit RGB picture of width x height fitted into the target size, through the
    // HDR display gamma while the engine's display gamma mode is HDR and the options window's
    // "HDR-Gamma in der Bildanzeige" is checked. Null for a null buffer or a size that is not positive.
    static CDisplayPicture Colour(const unsigned short* buffer, int width, int height, int targetWidth,
                                  int targetHeight);
    static CDisplayPicture Colour(const IExposure& image, int targetWidth, int targetHeight);
    // The exposure's automatic weights changed by its manual weights, as grey.
    static CDisplayPicture Weightmap(const CExposure& exposure, int targetWidth, int targetHeight);
    // The weight-colour view: the series' result tinted by the weights of up to three exposures
    // (red, green, blue; null for none) at the blend strength 0..1, through the HDR display gamma as
    // Colour.
    static CDisplayPicture Weighted(const IExposure& series, int targetWidth, int targetHeight, float blend,
                                    const CExposure* red, const CExposure* green, const CExposure* blue);
    // The histogram of a picture drawn at the target size (-1 x -1: the picture's own size) with
    // the luminance, red, green, blue and cumulative switches.
    static CDisplayPicture Histogram(const unsigned short* buffer, int width, int height, int targetWidth,
                                     int targetHeight, bool luminance, bool red, bool green, bool blue,
                                     bool cumulative);

    // Mean colour of the picture's border band, stored as the background colour of IExposure.
    void TakeBorderColour() const;
};
