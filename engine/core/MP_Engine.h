#pragma once
// Engine start-up and release, the lookup tables filled at start-up, the shared work tables of
// the CPU kernels and the two built-in pictures of the position picker.

// ---------------------------------------------------------------------------------------------
// Lookup tables, written once by MP_UI_Init and read-only afterwards. Tables of 65,536 used
// entries carry 128 further entries that stay 0.
inline constexpr int MP_LOOKUP_TABLE_SIZE = 65536;
inline constexpr int MP_LOOKUP_TABLE_SPARE = 128;
inline constexpr int MP_SINCOS_TABLE_SIZE = 16384;  // one full turn
inline constexpr int MP_BRTEMP_TABLE_SIZE = 131072;

extern float MP_exp_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE];   // e^(-i / 65535)
extern float MP_sqrt_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE];  // sqrt(i / 65535)
extern float MP_qurt_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE];  // sqrt(sqrt(i / 65535))
// log2(1 + i / 65535); 0.001 where that is <= 0 (entry 0)
extern float MP_log2_table[MP_LOOKUP_TABLE_SIZE + MP_LOOKUP_TABLE_SPARE];
extern float MP_sin_table[MP_SINCOS_TABLE_SIZE];  // sin(i / 16384 * 2 * pi)
extern float MP_cos_table[MP_SINCOS_TABLE_SIZE];
// Signed saturation: entry i + 65536 (i = -65536..65535) holds clamp(i, -32767, 32767).
extern short MP_brtemp_table[MP_BRTEMP_TABLE_SIZE];

// ---------------------------------------------------------------------------------------------
// Shared work table of the CPU kernels (131,072 floats). A driver fills the entries it needs at
// the start of every call; nothing may rely on its contents between calls.
inline constexpr int MP_TEMP_TABLE_SIZE = 131072;
extern float MP_temp_table[MP_TEMP_TABLE_SIZE];

// ---------------------------------------------------------------------------------------------
// Built-in pictures (16-bit RGB, row-major), the backgrounds of the position picker.
inline constexpr int MP_PIC_COLORCICLE_SIZE = 80;   // colour wheel, 80 x 80
inline constexpr int MP_PIC_MANDELBROT_SIZE = 250;  // fractal, 250 x 250
extern unsigned short MP_pic_colorcicle[MP_PIC_COLORCICLE_SIZE * MP_PIC_COLORCICLE_SIZE * 3];
extern unsigned short MP_pic_mandelbrot[MP_PIC_MANDELBROT_SIZE * MP_PIC_MANDELBROT_SIZE * 3];

// Texture folder given to MP_UI_Init (at most 2,047 characters, zero-terminated).
inline constexpr int MP_TEXTURE_PATH_SIZE = 2048;
extern char MP_texturePath[MP_TEXTURE_PATH_SIZE];

// ---------------------------------------------------------------------------------------------
// Brings the engine into its start state: stores the texture folder (a longer path is cut) and
// the thread count, stamps the reference time, puts every setting to its start value, sets the
// alignment preset 1 and zoom curve 1, empties the geometry tables and texture slots, fills the
// lookup and stencil tables and renders the two built-in pictures. Returns the fractal
// rendering's status (0). Called once before any other engine call; a second call repeats
// every step.
int MP_UI_Init(const char* texturePath, int idealThreadCount);

// Frees everything the engine owns: scratch buffer, texture slots, geometry tables, the brush
// cursor and the mask-picking buffer.
void MP_UI_Release();
