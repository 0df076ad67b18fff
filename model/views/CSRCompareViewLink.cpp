/*
 * Gives the super-resolution compare view its bitmap, overview picture, pixel conversion and
 * colours by forwarding to engine functions. Only ScaleDown checks its arguments here; the other
 * calls pass them straight on.
 */
#include "CSRCompareViewLink.h"

#include "MP_Display.h"
#include "MP_DisplayConvert.h"
#include "MP_Settings.h"

int CSRCompareViewLink::Render(MP_SRCOMPARE_DATA& data) { return MP_UI_CalcSRCompareViewBitmap(&data); }

void CSRCompareViewLink::ScaleDown(const unsigned short* source, int width, int height, unsigned short* target,
                                   int targetWidth, int targetHeight)
{
    // Returning here leaves target unwritten, so the caller must not take its content for a
    // picture.
    if (!source || !target || width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
    // The source window is the whole picture from (0, 0), and nothing here keeps its aspect.
    MP_MT_zoomPreviewPicture(source, target, float(targetWidth), float(targetHeight), float(targetWidth),
                             float(width), float(height), 0.0f, 0.0f, float(width), float(height));
}

void CSRCompareViewLink::ToARGB(int width, int height, const unsigned short* rgb, unsigned int* argb)
{
    MP_UI_ConvertRGB48toARGB8888(width, height, rgb, argb);
}

int CSRCompareViewLink::CheckerBoardColor(int level) { return MP_UI_GetCheckerBoardColor(level); }

int CSRCompareViewLink::LineColor(int variant) { return MP_UI_GetLineColor(variant); }

int CSRCompareViewLink::BackgroundColor() { return MP_UI_GetBackgroundColor(); }
