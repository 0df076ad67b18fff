#pragma once
// Engine side of selective painting and retouch: the stencil colour-direction table, the
// weight-map brush and the buffers of the brush cursor and of mask picking.

// ---------------------------------------------------------------------------------------------
// Colour directions of the stencil search: entry r * 1024 + g * 32 + b (r, g, b = 0..31) holds
// the packed 0xRRGGBB colour of the unit vector of (r, g, b) / 32, each byte trunc(255 * part).
// A 16-bit pixel is looked up at (R >> 11) * 1024 + (G >> 11) * 32 + (B >> 11).
inline constexpr int MP_STENCIL_RGB_SIZE = 32 * 32 * 32;
extern int MP_stencil_rgb[MP_STENCIL_RGB_SIZE];

void MP_StencilSetupTables();

// ---------------------------------------------------------------------------------------------
// Weight-map brush. Adds a dab to a signed 16-bit map (width x height, row-major) at (x, y) with
// the given radius and value (clamped to -1..1); the shape follows the brush type setting
// (MP_UI_GetBrushTypeMode). Type 0, the circular soft brush: every pixel at integer offset
// (dx, dy) from the truncated centre with |dy| <= R = trunc(radius) and
// |dx| <= trunc(sqrt(R^2 - dy^2)) gets trunc((R^2 - dx^2 - dy^2) * value * 32767 / radius^2)
// added, saturated to -32767..32767 (a paraboloid). Other brush types leave the map unchanged.
// Pixels outside the map are skipped; a null map does nothing. Uses neither the task pool nor
// the scratch buffer, so parallel jobs may paint into different maps at once. The result has no
// meaning (0).
float MP_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius, float value);
// The same stroke with the brush type given by the caller instead of the brush-type setting, for
// jobs that paint in parallel and must not touch the setting.
float MP_BrushPaintType(int brushType, int width, int height, short* map, float x, float y, float radius, float value);
// Clears a signed map under the brush: with brush type 0 every pixel of the disc MP_UI_BrushPaint
// paints becomes 0. Other brush types, a null map or a disc outside the map change nothing. Runs
// on the calling thread without the task pool or the scratch buffer.
void MP_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius);
// Softens a signed map under the brush. The window of n = 2R + 70 pixels around the disc (R =
// trunc(radius), top-left corner (X - R - 35, Y - R - 35)) is copied, its samples outside the map
// taken from the nearest row and column, or, in painter panorama mode 1, with the column wrapped
// modulo the width; the copy gets one box-blur pass of radius 35. With brush type 0 each map value
// p at offset (dx, dy) from the centre, rows Y - R .. min(Y + R, height - 1) - 1 and columns
// X - A .. min(X + A, width - 1) - 1 (A = trunc(sqrt(R^2 - dy^2)), all clipped to the map), becomes
// trunc(p * (1 - w) + q * w) with q the blurred value and w = (R^2 - dx^2 - dy^2) / radius^2: fully
// blurred at the centre, untouched at the rim. The map's last row and column are never changed.
// Other brush types, a null map, radius < 1 or a failed allocation change nothing. Runs on the
// calling thread with its own buffer, so parallel jobs may smooth different maps at once.
void MP_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius);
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

// ---------------------------------------------------------------------------------------------
// Buffer of the mask-picking tool (16-bit RGB, allocated with std::malloc) and its key.
extern unsigned short* MP_CreateMask_buffer;
extern int MP_CreateMask_sx;  // 0 when no buffer is held
extern int MP_CreateMask_sy;  // -1 when no buffer is held
extern int MP_CreateMask_mode;

// Frees the picking buffer if one is held and resets its key (width 0, height -1). Prints
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r" as a line when kernel output is 1.
void MP_UI_ReleaseCreateMaskBuffer();
