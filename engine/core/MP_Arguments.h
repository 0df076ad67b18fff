#pragma once
// The shared argument check of engine drivers: buffers present and a picture size the engine can
// address. One pixel-count cap closes every size whose buffer arithmetic would overflow.
#include <cstdint>
#include <initializer_list>

// Largest picture in pixels (2^32, 65,536 x 65,536): a 16-bit RGB picture of this size takes
// 24 GiB, and every product of the pixel count with up to 2^31 bytes per pixel fits 64 bits.
inline constexpr std::uint64_t MP_MAX_PIXELS = std::uint64_t(1) << 32;

// MP_ZEROPOINTER when any of buffers is null; MP_NORESOLUTION when width or height is below 1;
// MP_OUTOFMEMORY when width * height exceeds MP_MAX_PIXELS (no buffer of that size can be had);
// else MP_SUCCESS. Null buffers are reported first.
int MP_CheckPicture(int width, int height, std::initializer_list<const void*> buffers = {});

// A kernel driver's check: MP_CheckPicture over source, destination and the record, and bytes per
// pixel that are an even number of at least minBytesPerPixel on both sides (else MP_NORESOLUTION).
int MP_CheckDriverArguments(int width, int height, const void* source, const void* destination, int sourceBytesPerPixel,
                            int destinationBytesPerPixel, const void* params, int minBytesPerPixel = 6);
