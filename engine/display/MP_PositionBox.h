#pragma once
// The box of a parameter picker: a picture of a position, line, three points, tone curve or colour
// over the preview image (or a plain background), the curve drawing, and the colour wheel with its
// inverse and its painted forms. Plain buffers, no Qt.
//
// Values (pairs x, y in 0..1 of the box, y downwards): position pair 0; line pairs 0 and 1; three
// points pairs 0 to 2; curve pairs 0 to 5 with y upwards (0 at the foot of the curve's range);
// colour pair 0 the wheel position and floats 2, 3, 4 its red, green and blue (0..1).
// Colour kinds: 0 neutral, 1 red, 2 green, 3 blue; 4 to 7 the same for logarithmic curves.
// Position types: 0 plain point, 1 light source (rays, no crosshair), 2 point on the fractal
// picture, 3 horizon.

// Flags of MP_UI_positionBox.
enum MP_PositionBoxFlags {
    MP_BOX_FILL_BACKGROUND = 1,
    MP_BOX_DRAW_IMAGE = 2,
    MP_BOX_POSITION_MODE = 4,
    MP_BOX_LINE_MODE = 8,
    MP_BOX_THREE_POINT_MODE = 16,
    MP_BOX_CURVE_MODE = 32,
    MP_BOX_COLOR_MODE = 64,
};

// Renders the box (boxWidth x boxHeight ARGB pixels, row stride boxWidth): background, the image
// stretched into the whole box (aspect not kept), then the mode's drawing: a grid of 4 divisions
// with crosshair and point, a three-pixel line through both points from border to border, the
// triangle of three points, the curve's effect on the image's brightness with its ramp strip in
// the bottom 12 rows and the curve, or the colour wheel with the current colour in the corners.
// Each pixel shows the high bytes of its 16-bit working values. The working picture is the call's
// own, so the box can be drawn while a calculation holds the engine's scratch buffer. A line whose
// two points coincide draws only its points; a box lower than 12 rows gets only the rows of the
// ramp strip it has. Returns 0, MP_ZEROPOINTER (-2) for a null output or values, MP_OUTOFMEMORY
// (-1) when the working picture cannot be had, MP_NORESOLUTION for a box without pixels.
int MP_UI_positionBox(int imageWidth, int imageHeight, const unsigned short* image, int boxWidth, int boxHeight,
                      unsigned int* output, const float* values, unsigned short backgroundRed,
                      unsigned short backgroundGreen, unsigned short backgroundBlue, int flags, int positionType,
                      int colorKind, int diagonal);

// The curve through the six knots over a 16-bit RGB buffer (row stride in pixels): a grid of 5
// divisions, the curve three pixels high in grey (blue below 0, orange above 1; tinted by the
// colour kind) and the knots as half-transparent points. 0, or -2 for a null buffer.
int MP_UI_paintGradationsSpline(unsigned short* buffer, int width, int height, int stride, const float* knots,
                                int colorKind);

// The wheel position whose colour (MP_UI_PostoRGB) is nearest to (red, green, blue), each 0..1, by
// squared error: a search on the grid of 4/256 steps (rows outer, columns inner, the first of equal
// distances wins), refined in 1/256 steps within four steps of the best grid position.
void MP_UI_RGBtoPos(float red, float green, float blue, float* x, float* y);

// The wheel painted into a 32-bit buffer (row stride in pixels), in colour or as the grey of its
// colours through the luminance weights. 0, or -2 for a null buffer.
int MP_UI_argb_paintColorCircle(unsigned int* buffer, int width, int height, int stride);
int MP_UI_argb_paintColorCircleGreyscale(unsigned int* buffer, int width, int height, int stride, float weightRed,
                                         float weightGreen, float weightBlue);
