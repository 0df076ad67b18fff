#pragma once
// Engine side of selective painting and retouch: the stencil colour-direction table, the
// weight-map brush with its cursor; the mask tools and the stencil engine are in painter/.

// ---------------------------------------------------------------------------------------------
// Colour directions of the stencil search: entry r * 1024 + g * 32 + b (r, g, b = 0..31) holds
// the packed 0xRRGGBB colour of the unit vector of (r, g, b) / 32, each byte trunc(255 * part).
// A 16-bit pixel is looked up at (R >> 11) * 1024 + (G >> 11) * 32 + (B >> 11).
inline constexpr int MP_STENCIL_RGB_SIZE = 32 * 32 * 32;
extern int MP_stencil_rgb[MP_STENCIL_RGB_SIZE];

void MP_StencilSetupTables();

// ---------------------------------------------------------------------------------------------
// Weight-map brush: clears, paints and smooths signed 16-bit maps (width x height, row-major,
// -32767..32767) under a brush of one of ten shapes, the brush type (MP_UI_GetBrushTypeMode).
// With X = trunc(x), Y = trunc(y), R = trunc(radius) and dx = column - X, dy = row - Y (R / 2 and
// R / 8 integer halves and eighths), the shapes are
//   0 disc             rows Y - R .. Y + R, columns |dx| <= A = floor(sqrt(R^2 - dy^2))
//   1 soft square, 2 flat square   rows Y - R .. Y + R, columns X - R .. X + R
//   3 diamond          |dx| + |dy| < R
//   4 horizontal bar   |dy| <= R / 2, columns X - R .. X + R
//   5 vertical bar     |dx| <= R / 2, rows Y - R .. Y + R
//   6 triangle, apex up    rows Y - H .. Y + H - 1 (H = R / 2), |dx| <= row - (Y - H)
//   7 triangle, apex down  the same rows, |dx| <= (Y + H) - row
//   8 thin horizontal bar  |dy| <= R / 8, columns X - R .. X + R
//   9 thin vertical bar    |dx| <= R / 8, rows Y - R .. Y + R
// Every function clips the shape's rows and columns to the map before it walks them, so a brush
// partly outside changes only its pixels inside the map, and a huge radius walks no more than the
// map. Nothing happens for a null map, an empty map, another brush type, a negative or NaN radius,
// a position that is not a finite number, or a brush square X +- R, Y +- R that misses the map.
// Coordinates and radii beyond +-2^31 count as +-2^31. None uses the task pool or the scratch buffer: parallel
// jobs may work on different maps at once.

// Adds a signed amount under the brush: with s = clamp(value, -1, 1) (NaN: nothing) each pixel
// becomes clamp(old + trunc(delta), -32767, 32767) with delta
//   0  (R^2 - dx^2 - dy^2) * s / radius^2 * 32767  (0 for R = 0)
//   1  (1 - max(|dx|, |dy|) / radius) * s * 32767
//   2, 6, 7  s * 0.25 * 32767
//   3  (1 - (|dx| + |dy|) / R) * s * 0.5 * 32767
//   4  (1 - max(|dx|, 2|dy|) / radius) * s * 32767     5  (1 - max(2|dx|, |dy|) / radius) * s * 32767
//   8  (1 - max(|dx|, 8|dy|) / radius) * s * 32767     9  (1 - max(8|dx|, |dy|) / radius) * s * 32767
// where a distance of 0 over a radius of 0 counts as 0. The result has no meaning (0).
float MP_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius, float value);
// The same with the brush type given by the caller instead of the setting.
float MP_BrushPaintType(int brushType, int width, int height, short* map, float x, float y, float radius, float value);
// Sets every map pixel of the shape to 0 (the diamond and all other shapes reach the map's last row
// and column). R = 0 clears the centre alone with shapes 0, 1, 2, 4, 5, 8 and 9.
void MP_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius);
// Softens the map under the brush towards a blurred copy. The window of n = 2R + 70 pixels around
// the brush (top-left corner X - R - 35, Y - R - 35) is copied with rows clamped to the map and
// columns clamped or, in painter panorama mode 1, wrapped modulo the width, and gets one box-blur
// pass of radius 35 with the engine's signed blur arithmetic (MP_BlurSignedShortBuffer, edge samples
// of the window repeated). Each visited map value p becomes trunc(p * (1 - w) + q * w), q the
// blurred value there, with
//   0  w = (R^2 - dx^2 - dy^2) / radius^2 over rows Y - R .. Y + R - 1, columns X - A .. X + A - 1
//   1  w = (1 - max(|dx|, |dy|) / radius) * 0.5 over rows Y - R .. Y + R - 1, columns X - R .. X + R - 1
//   2  w = 0.5 over the same square
//   3  w = (1 - (|dx| + |dy|) / R) * 0.5 over the diamond
//   4, 5, 8, 9  w = 0.5 times the paint brush's falloff, over the whole shape
//   6, 7  w = 0.5 over the whole triangle
// (all clipped to the map, its last row and column included). So the disc is fully blurred at its
// centre and untouched at its rim for an integer radius. Memory: the window (window parts further
// than 35 pixels from every visited pixel are left out, which changes no blurred value), one row of
// it and a sum per visited column; a failed allocation changes nothing.
void MP_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius);
// The same with the brush type and the panorama mode given by the caller instead of the settings.
void MP_BrushSmoothType(int brushType, int panorama, int width, int height, short* map, float x, float y,
                        float radius);

// Cursor cache of the brush (32-bit ARGB pixels, allocated with std::malloc) and its key;
// MP_UI_Release frees the buffer.
extern unsigned int* MP_Brush_buffer;
extern int MP_Brush_sx;
extern int MP_Brush_sy;
extern int MP_Brush_type;  // -1 until a cursor is rendered
extern int MP_Brush_red;
extern int MP_Brush_grn;
extern int MP_Brush_blu;
extern float MP_Brush_opacity;

// Renders the brush cursor of the current brush type into MP_Brush_buffer (width x height pixels
// 0xAARRGGBB, rows of 4 * width bytes, not premultiplied). Kept as it is while width, height,
// type, colour and opacity equal the last call's; otherwise freed, allocated anew, cleared and
// rendered. A pixel with a value v >= 0 is the colour with alpha min(255, trunc(v * opacity)),
// never below 0, with cx = width / 2, cy = height / 2 (integer halves), dc = column - cx, dr = row - cy:
//   0 disc of radius r = max(width, height) / 2 around (width / 2, height / 2) as floats: inside
//     (d^2 < r^2) v = max(1, (255 - trunc(d^2 / r^2 * 255)) >> 3), outside 0;
//   1 trunc((1 - max(|dc|, |dr|) / cx) * 32);  2 v = 16 everywhere;
//   3 trunc((1 - (|dc| + |dr|) / cx) * 32) where |dc| + |dr| < cx;
//   4 trunc((1 - max(|dc|, 2|dr|) / cx) * 32) on rows height/4 .. 3 height/4;
//   5 trunc((1 - max(2|dc|, |dr|) / cx) * 32) on columns width/4 .. 3 width/4;
//   6, 7 v = 16 on rows height/4 .. 3 height/4 - 1 where |dc| <= row - height/4 (6, apex up) or
//     |dc| <= 3 height/4 - row (7, apex down);
//   8 trunc((1 - max(|dc|, 8|dr|) / cx) * 32) on rows 7 height/16 .. 9 height/16;
//   9 trunc((1 - max(8|dc|, |dr|) / cx) * 32) on columns 7 width/16 .. 9 width/16;
// other types leave the buffer cleared (0), as does the disc outside and a ramp below 0. A size
// below 1 or a failed allocation leaves no buffer.
// GUI thread only: the cache has no lock.
void MP_UI_BrushGenerateToBuffer(int width, int height, int red, unsigned green, unsigned blue, float opacity);
