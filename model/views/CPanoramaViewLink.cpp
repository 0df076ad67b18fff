/*
 * Hands a panorama render to the engine, giving viewWidth a second time as the row length, so
 * output rows are unpadded.
 */
#include "CPanoramaViewLink.h"

#include "MP_PanoramaView.h"

void CPanoramaViewLink::Render(int viewWidth, int viewHeight, int sourceWidth, int sourceHeight,
                               const unsigned short* source, float yaw, float pitch, float zoom, unsigned int* output)
{
    MP_MT_CalcPanoramaView(viewWidth, viewHeight, viewWidth, sourceWidth, sourceHeight, source, yaw, pitch, zoom,
                           output);
}
