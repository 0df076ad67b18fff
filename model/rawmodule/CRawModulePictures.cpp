/*
 * Forwards pictures to engine functions and fills in the arguments that callers do not choose,
 * such as the full source area for scaling and the switches of the histogram.
 */
#include "CRawModulePictures.h"

#include "MP_Display.h"
#include "MP_DisplayConvert.h"
#include "MP_LuminanceStats.h"
#include "MP_Settings.h"

void CRawModulePictures::ScalePicture(const unsigned short* source, int sw, int sh, unsigned short* target, int tw,
                                      int th)
{
    if (!source || !target || sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return;
    // The zeros and the second sw and sh name the whole source as the area to fit, so nothing is
    // cropped.
    MP_MT_zoomPreviewPicture(source, target, static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw),
                             static_cast<float>(sw), static_cast<float>(sh), 0.0f, 0.0f, static_cast<float>(sw),
                             static_cast<float>(sh));
}

void CRawModulePictures::ConvertToARGB(const unsigned short* source, int width, int height, unsigned int* target)
{
    // Buffers and sizes are passed on as given; the caller must supply valid ones.
    MP_UI_ConvertRGB48toARGB8888(width, height, source, target);
}

int CRawModulePictures::Histogram(const unsigned short* picture, int width, int height, unsigned int* target, int tw,
                                  int th)
{
    // Without a picture its size goes in as 0 x 0.
    if (!picture) return MP_UI_calcHistogram(nullptr, target, tw, 0, 0, tw, th, 0, 0, 0, 0, 0, 0);
    return MP_UI_calcHistogram(picture, target, tw, width, height, tw, th, 1, 1, 1, 1, 0, 0);
}

float CRawModulePictures::Progress() { return MP_UI_GetGlobalCalculationProgress(); }
