#pragma once
// Parallel decoding of the TIFF layout that brackets and exported results use: one picture of
// 8- or 16-bit RGB in strips, samples interleaved, uncompressed, LZW or Deflate, with or without
// horizontal differencing. Every strip is decoded on the band runners, so a 24-megapixel file
// decodes on every core instead of on one; anything else (tiles, planes, other colour models or
// compressions, damaged data) is left to the image library.
struct FIBITMAP;

// The picture of the TIFF file at path as the image library would load it (FIT_RGB16, or a
// 24-bit FIT_BITMAP for 8-bit samples; rows bottom-up; with its metadata, resolution and colour
// profile). Null when the file is
// not of the layout above, cannot be read or decoded exactly, memory is short or a cancel request
// dropped a band: the caller then loads the file with the library, which reports what it finds.
FIBITMAP* MP_UI_LoadTiffStrips(const char* path);
