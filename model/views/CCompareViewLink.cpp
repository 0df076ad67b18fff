/*
 * Passes the compare view's calls straight to the engine's MP_UI functions, keeping no state and
 * checking no arguments, so sizes, pointers and buffers must already fit when a caller hands them
 * in.
 */
#include "CCompareViewLink.h"

#include "MP_CompareView.h"
#include "MP_Settings.h"

void CCompareViewLink::PictureFrame(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight, float* left,
                                    float* top, float* right, float* bottom)
{
    MP_UI_previewCompareViewCalcValues(viewWidth, viewHeight, pictureWidth, pictureHeight, left, top, right, bottom);
}

bool CCompareViewLink::SplitPicture(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth,
                                    int pictureHeight, const unsigned short* left, float x1, float y1, float x2,
                                    float y2, float lower, float upper, const unsigned short* right, bool leftGamma,
                                    bool rightGamma, bool flip, int lumMode)
{
    // The arguments keep the engine's order, with the left picture before the frame and the right
    // one after the two limits. The engine answers with a number; anything but 0 becomes true.
    return MP_UI_previewCompareViewLumMode(viewWidth, viewHeight, view, pictureWidth, pictureHeight, left, x1, y1, x2,
                                           y2, lower, upper, right, leftGamma, rightGamma, flip, lumMode) != 0;
}

bool CCompareViewLink::ThresholdBar(int width, int height, unsigned int* bar, int lumMode, int phase, float lower,
                                    float upper)
{
    return MP_UI_previewCompareViewBarLumMode(width, height, bar, lumMode, phase, lower, upper) != 0;
}

int CCompareViewLink::LineColor(int variant) { return MP_UI_GetLineColor(variant); }
