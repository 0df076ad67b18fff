#pragma once
// Small drawing routines into raw buffers: markers, pixels and a dotted grid in 16-bit RGB buffers,
// and the graphics of a few controls in 32-bit display buffers (0xAARRGGBB): the style colour field
// with its inverse search, the colour-temperature bar, the optimise-latitude curve and the
// superquadric kernel shape; and the edge-protection slider's mapping to the tone-mapping exponent.
// Every routine takes the row pitch (pixels) apart from the width and draws nothing outside the
// buffer. MP_UI_GetRGBFromTemperatur and MP_lineToArgbPitchBuffer live in MP_Display.h.

// Square marker of half-size radius around (x, y), x clamped to 1 .. width - 2 and y to
// 1 .. height - 2: outline 0x3FFF, inside 0xFFFF in all channels.
void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, unsigned short* buffer);
// The same blended: a = trunc(opacity * 256), channel = (a colour + old (256 - a)) >> 8.
void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius, float opacity,
                          unsigned short* buffer);
// One pixel when (x, y) lies in the buffer.
void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer, int red, int green,
                   int blue);
// Dotted grid of divisions + 1 lines each way (every second pixel): border lines 0xBFFF, inner
// lines blend each channel v to trunc(v * 0.5 + 24575.625). Nothing for negative divisions.
void MP_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int divisions);

// Style colour field (anchors around the hue circle fading to 0.4 grey downwards, times 1.9 when
// bright) with a 7 x 7 marker at the selection; returns the colour there as 0xRRGGBB, or 0x5F5F5F
// when nothing can be drawn.
int MP_UI_paintStyleColorSelect(unsigned int* buffer, int width, int height, int pitch, bool bright, float selectionX,
                                float selectionY);
// Position (0..1) of the first field cell of a width x height grid nearest to colour (0xRRGGBB) by
// the sum of absolute channel differences; (0.5, 0.5) when none is within 100.
void MP_UI_getStyleColorSelectPos(int width, int height, int colour, bool bright, float* outX, float* outY);
// Temperature bar from lowest to highest kelvin with a marker at position (0..1, negative: none);
// returns lowest + (highest - lowest) * position.
float MP_UI_paintColorTemperatur(unsigned int* buffer, int width, int height, int pitch, float lowest, float highest,
                                 float position);
// Area chart of x^exponent on grey 46, shaded black to white. 0, or -2 for a null buffer.
int MP_UI_argb_paintOptimizeLatitudeExponent(unsigned int* buffer, int width, int height, int pitch, float exponent);
// Superquadric kernel shape of exponent n on grey 46 with its axes. 0, or -2 for a null buffer.
int MP_UI_argb_paintSuperquadricKernel(unsigned int* buffer, int width, int height, int pitch, float exponent);
// Stores the slider value and sets the tone-mapping edge-protect exponent to 1 - 0.7 v^0.4.
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float value);
