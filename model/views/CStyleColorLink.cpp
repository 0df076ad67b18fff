/*
 * Forwards the painting of the colour field and the search for a colour's position to the engine
 * unchanged, without checking arguments.
 */
#include "CStyleColorLink.h"

#include "MP_DrawPrimitives.h"

int CStyleColorLink::Paint(unsigned int* argb, int width, int height, int stride, bool bright, float x, float y)
{
    return MP_UI_paintStyleColorSelect(argb, width, height, stride, bright, x, y);
}

void CStyleColorLink::Position(int width, int height, int colour, bool bright, float* x, float* y)
{
    MP_UI_getStyleColorSelectPos(width, height, colour, bright, x, y);
}
