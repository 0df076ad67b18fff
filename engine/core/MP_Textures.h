#pragma once
// Texture slots: the registry through which the class layer hands raw pixel textures (paper,
// canvas, structure pictures from the data folder) to the operator kernels.
//
// A slot's buffer belongs to the engine once it is registered: it is released with std::free by
// MP_UI_AllocTextureData (re-allocation), MP_UI_SetTextureData (replacement by another buffer)
// and MP_UI_FreeTexturesData. Buffers handed to MP_UI_SetTextureData must therefore come from
// std::malloc/std::calloc/std::realloc, and the caller must not free them afterwards.
//
// Slots are written by the GUI thread between engine operations and only read by kernels.
#include <cstdint>

inline constexpr int MP_TEXTURE_SLOTS = 1024;

// Parallel slot arrays, indexed 0..1023.
extern void* MP_texturePointer[MP_TEXTURE_SLOTS];  // pixel buffer, null when the slot is empty
extern int MP_textureSizeX[MP_TEXTURE_SLOTS];      // width in pixels
extern int MP_textureSizeY[MP_TEXTURE_SLOTS];      // height in pixels
extern int MP_textureItemsize[MP_TEXTURE_SLOTS];   // bytes per pixel: 6 = 16-bit RGB, 3 = 8-bit RGB
extern int MP_textureTyp[MP_TEXTURE_SLOTS];        // type code chosen by the class layer
extern int MP_textureNeeded[MP_TEXTURE_SLOTS];     // the class layer wants this slot loaded

// Every slot: no buffer, not needed, width and height -1 (type and item size kept).
// Buffers still registered are released first.
void MP_UI_InitTexturesData();

// Indices outside 0..1023 are ignored by the setters; the getters then answer 0 (needed),
// null (pointer) or -1 (sizes, type, item size).
void MP_UI_SetTextureNeeded(int index, int needed);
int MP_UI_GetTextureNeeded(int index);

// Releases the slot's buffer, then allocates width x height x itemsize bytes (uninitialised)
// and records width, height, item size and type. Results: MP_SUCCESS; MP_ZEROPOINTER for an
// index outside 0..1023 (nothing changed); MP_NORESOLUTION when width, height or item size is
// not positive and MP_OUTOFMEMORY when the allocation fails or the size is not representable
// (in both cases the slot stays empty as the release left it).
int MP_UI_AllocTextureData(int index, int width, int height, int itemsize, int type);

// Registers a caller-allocated buffer (see above): records pointer, width, height and item size;
// the type is kept. A different buffer the slot held before is released, so the slot never
// leaks; re-registering the same pointer (e.g. with new sizes) keeps it.
void MP_UI_SetTextureData(int index, int width, int height, void* data, int itemsize);

// Releases the slot's buffer: pointer null, width and height -1, type -1, item size 0.
// An empty slot is left unchanged.
void MP_UI_FreeTextureData(int index);

// Releases every slot's buffer: pointer null, width and height -1 (type and item size kept).
void MP_UI_FreeTexturesData();

void* MP_UI_GetTexturePointer(int index);
// How often MP_UI_GetTexturePointer found no texture (an empty slot, or a slot outside the range) since
// the engine started. Operators report a missing texture as -1, as they report memory that cannot be had;
// a caller tells the two apart by this count rising over the call. Any thread.
std::uint64_t MP_UI_GetMissingTextureCount();
int MP_UI_GetTextureSizeX(int index);
int MP_UI_GetTextureSizeY(int index);
int MP_UI_GetTextureTyp(int index);
int MP_UI_GetTextureItemsize(int index);

// Sum of width x height x item size (bytes) over the slots that hold a buffer.
double MP_UI_GetTextureMemory();
