#pragma once
// Conversion between decoded image-library bitmaps and the engine's 16-bit RGB buffers.
//
// Engine buffers: width x height pixels, red, green, blue as unsigned 16-bit values, rows from top
// to bottom. Bitmaps store rows bottom-up: buffer row y is scan line height - 1 - y.
// Each function runs one batch of row bands on the task pool and waits; one conversion at a time.
// A null bitmap or buffer, a size that is not positive, or a bitmap of another type or smaller
// than width x height leaves the destination untouched.

struct FIBITMAP;

// 24- or 32-bit standard bitmap (bytes B, G, R[, A]): each channel byte becomes byte << 8
// (255 -> 65280). pitch is not used.
void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* destination);

// FIT_RGB16 bitmap: rows (pitch bytes apart) copied unchanged.
void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* destination);

// A FIT_RGB16 bitmap of exactly width x height whose rows lie back to back (pitch width * 6) is
// turned into an engine buffer in its own memory: its rows are swapped top for bottom in place,
// and the result is its pixel memory, which stays the bitmap's (valid until it is unloaded; its
// scan lines then run top-down). Any other bitmap, or a cancel that dropped bands, gives null;
// the rows may then be partly swapped.
unsigned short* MP_own_FreeImage_turnrgb16(int width, int height, FIBITMAP* bitmap);

// FIT_RGBF bitmap (rows pitch bytes apart). Negative values are set to 0 in the bitmap itself;
// then with lo / hi the smallest / largest value, add = ln(ln(hi - lo) + 1) for a range above 1
// (else 0) and exponent = 1 / (HDR gamma + add), each value v becomes
// trunc(((v - lo) / (hi - lo))^exponent * 65535), limited to 0..65535. Always prints
// "Min: <lo> | Max: <hi> -> add: <add>".
void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* destination);

// Fills a FIT_RGBF bitmap of the same size: each float = (v / 65535)^(HDR gamma).
void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap, const unsigned short* source);

// Rows firstRow..endRow-1 of a 16-bit RGB picture of width x height into a bitmap of the same size
// (picture row y goes to scan line height - 1 - y); rows outside 0..height-1 are skipped.
// 24-bit FIT_BITMAP: each byte is the high byte of its value (v >> 8, no rounding), stored in the
// library's order blue, green, red. FIT_RGB16: the values unchanged, red, green, blue.
void MP_own_FreeImage_tobitmap(int width, int height, int firstRow, int endRow, FIBITMAP* bitmap,
                               const unsigned short* source);
void MP_own_FreeImage_torgb16(int width, int height, int firstRow, int endRow, FIBITMAP* bitmap,
                              const unsigned short* source);
