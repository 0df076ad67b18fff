#pragma once
// Small drawing routines into raw buffers: markers, pixels, lines and a dotted grid in 16-bit RGB
// buffers, and the graphics of a few controls in 32-bit display buffers (0xAARRGGBB): the style colour field
// with its inverse search, the colour-temperature bar, the optimise-latitude curve and the
// superquadric kernel shape; and the edge-protection slider's mapping to the tone-mapping exponent.
// Every routine but the lines takes the row pitch (pixels) apart from the width; none draws outside
// the buffer. MP_UI_GetRGBFromTemperatur and MP_lineToArgbPitchBuffer live in MP_Display.h.

// Square marker of half-size radius around (x, y), x clamped to 1 .. width - 2 and y to
// 1 .. height - 2: outline 0x3FFF, inside 0xFFFF in all channels.
void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, unsigned short* buffer);
// The same blended: a = trunc(opacity * 256), channel = (a colour + old (256 - a)) >> 8.
void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius, float opacity,
                          unsigned short* buffer);
// One pixel when (x, y) lies in the buffer.
void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer, int red, int green,
                   int blue);
// Straight lines of one colour (red, green, blue taken as 16-bit values) into a buffer of width x
// height pixels of three values, rows without padding. With L the length from (x0, y0) to (x1, y1)
// and (dx, dy) = ((x1 - x0) / L, (y1 - y0) / L), sample i = 0 .. trunc(L) - 1 lies at pixel
// (floor(x0 + (i + 0.5) dx), floor(y0 + (i + 0.5) dy)): one sample per pixel of length, the end
// point itself not drawn, nothing for 0 < L < 1, and one sample at (floor(x0), floor(y0)) for L = 0.
// Samples outside the buffer are skipped; the walk covers only the samples that can reach the
// buffer, so a line far longer than the buffer costs no more than one across it. A coordinate that
// is not a finite number draws nothing. Result 0, or MP_ZEROPOINTER (-2) for a null buffer.
// The plain line sets each sample pixel to the colour.
int MP_lineToBuffer(unsigned short* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                    float x1, float y1);
// Blended: each channel becomes trunc(old * (1 - opacity) + colour * opacity), kept to 0..65535
// (0 keeps the buffer, 1 is the plain line).
int MP_lineToBufferOpacity(unsigned short* buffer, int width, int height, int red, int green, int blue, float x0,
                           float y0, float x1, float y1, float opacity);
// Dots of 3 x 3 pixels: the 9 pixels around each sample that lie in the buffer take the colour.
int MP_lineToBuffer3x3(unsigned short* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                       float x1, float y1);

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
