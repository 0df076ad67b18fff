/*
 * Forwards each call of the crop window and the shape-area editor to one engine function, so that
 * the engine headers are included here and not by the windows. Arguments go through unchecked and
 * in the order given, and a returned status or colour comes back unchanged. Nothing is kept
 * between calls.
 */
#include "CEditViewLink.h"

#include "MP_CropView.h"
#include "MP_GeometryView.h"
#include "MP_Settings.h"

int CEditViewLink::CropView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth, int pictureHeight,
                            const unsigned short* picture, float relLeft, float relTop, float relRight, float relBottom,
                            float* outLeft, float* outTop, float* outRight, float* outBottom)
{
    // The four outputs are null when the caller leaves them out, which asks for the drawn view.
    return MP_UI_previewCropView(viewWidth, viewHeight, view, pictureWidth, pictureHeight, picture, relLeft, relTop,
                                 relRight, relBottom, outLeft, outTop, outRight, outBottom);
}

void CEditViewLink::CaptionShadow(unsigned short* picture, const unsigned short* mask, int pictureWidth, int maskWidth,
                                  int maskHeight, int captionLeft, int captionRight, int captionTop, int captionBottom,
                                  int cropLeft, int cropRight, int cropTop, int cropBottom)
{
    // Both rectangles are given as left, right, top, bottom, unlike the left, top, right, bottom
    // order of CropView. All of these are plain int, so a mixed-up pair compiles without a
    // warning.
    MP_UI_calcCropViewShadowedText(picture, mask, pictureWidth, maskWidth, maskHeight, captionLeft, captionRight,
                                   captionTop, captionBottom, cropLeft, cropRight, cropTop, cropBottom);
}

int CEditViewLink::GeometryViewFrame(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight, float* left,
                                     float* top, float* right, float* bottom)
{
    return MP_UI_previewGeometryViewCalcValues(viewWidth, viewHeight, pictureWidth, pictureHeight, left, top, right,
                                               bottom);
}

int CEditViewLink::GeometryView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth, int pictureHeight,
                                const unsigned short* picture, float intensity, const float* row, int count)
{
    return MP_UI_previewGeometryViewGeometries(viewWidth, viewHeight, view, pictureWidth, pictureHeight, picture,
                                               intensity, row, count);
}

int CEditViewLink::LineColor(int variant) { return MP_UI_GetLineColor(variant); }
