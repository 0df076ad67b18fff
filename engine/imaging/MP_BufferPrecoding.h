#pragma once
// Pre-coding of stored exposure buffers.
//
// Before a 16-bit RGB exposure is written to a project's data folder it is rearranged so that
// the general-purpose compressor applied afterwards finds more redundancy; after loading (and
// decompressing) the inverse rearrangement restores it. The coded bytes are a stored format:
// files written with it must stay readable.
//
// Buffer: width x height pixels, row-major, three unsigned 16-bit samples a pixel, each sample
// stored low byte first; 6 * width * height bytes. Any positive size works.
//
// Flags (combinable bits), applied forward in the order 2, 1, 4, 8 and inverted as 8, 4, 1, 2:
//   2  row delta: per channel and row the first sample stays, every following sample j becomes
//      ((v[j] >> 1) - (v[j-1] >> 1) + 32768) mod 65536. Lossy: the lowest bit of every sample
//      after the first of its row becomes the lowest bit of the row's first sample.
//   1  byte planes: the six bytes of each pixel go into six planes of width * height bytes
//      (low byte of channel 0, 1, 2, then high byte of channel 0, 1, 2). Lossless.
//   4  block transform: the channels become three planes of width * height samples, and every
//      complete 8 x 8 block of a plane is replaced by its 64 transform coefficients (coefficient
//      (u, v) at the block's column u, row v). Lossy.
//   8  coefficient planes: as 4, then each channel's region is rewritten as 64 groups (one per
//      coefficient in zigzag order, blocks in raster order) followed by the border samples
//      (columns W8..W-1 of rows 0..H8-1, then rows H8..H-1 complete). Lossy.
// W8 and H8 are width and height rounded down to a multiple of 8; samples outside the blocks
// are never transformed. Bits 4 and 8 each carry out the whole transform. Projects are written
// in mode 1; modes 8 and 3 (row delta, then byte planes) are read from projects written with them.
// Other bits are ignored.
//
// Steps 1, 4 and 8 share one working buffer of 6 * width * height bytes, allocated before any
// output is written and freed inside the call. When it cannot be had the call reports
// MP_OUTOFMEMORY and every output is left as it was.
//
// Every function here runs in the calling thread, uses no engine state apart from the
// allocator hook below and may run on any thread.
#include <cstddef>
#include <cstdint>

inline constexpr int MP_PRECODE_ROWDELTA = 2;
inline constexpr int MP_PRECODE_BYTEPLANES = 1;
inline constexpr int MP_PRECODE_BLOCKTRANSFORM = 4;
inline constexpr int MP_PRECODE_COEFFICIENTPLANES = 8;

// Save modes of the main window: the default and the one assumed for projects without one. The
// default is lossless: the block transform changes the samples of photographs by up to about 130
// (root mean square 14 to 19), and a reopened project must give back the exposures, and so the
// pictures, it saved.
inline constexpr int MP_PRECODE_DEFAULT_SAVEMODE = MP_PRECODE_BYTEPLANES;
inline constexpr int MP_PRECODE_LEGACY_SAVEMODE = 3;

// Bytes of a coded buffer (6 * width * height), or -1 when a side is not positive or the size
// does not fit the address space.
std::int64_t MP_PrecodedBufferBytes(int width, int height);

// Forward coding in place. Results: MP_SUCCESS; MP_ZEROPOINTER for a null buffer;
// MP_NORESOLUTION for a side of 0 or less or an impossible size; MP_OUTOFMEMORY when the working
// buffer could not be allocated. The buffer is unchanged on every result but MP_SUCCESS.
int MP_UI_ConvertToCompress(unsigned short* buffer, int width, int height, int flags);
// The inverse, in place; same results.
int MP_UI_ConvertFromCompress(unsigned short* buffer, int width, int height, int flags);

// Forward coding of a copy: picture is only read, coded (6 * width * height bytes, not
// overlapping picture) receives the bytes to store. This is the form for saving: the picture in
// memory keeps its pixels whatever the flags. On any result but MP_SUCCESS coded is not touched.
int MP_UI_ConvertToCompressCopy(const unsigned short* picture, unsigned short* coded, int width, int height, int flags);

// Decodes a stored buffer after decompression: data holds length bytes at any address (it need not
// be aligned for 16-bit samples), picture receives
// width x height pixels (6 * width * height bytes). The length must equal 6 * width * height;
// a short or oversized buffer is refused with MP_NORESOLUTION and picture is not touched.
// Other results as MP_UI_ConvertFromCompress; on any result but MP_SUCCESS picture is not touched.
int MP_UI_DecodeStoredBuffer(const void* data, std::size_t length, unsigned short* picture, int width, int height,
                             int flags);

// Block transform of one plane of width x height samples: every complete 8 x 8 block of source is
// transformed into the same block of destination; destination samples outside the blocks are not
// touched. source and destination may be the same plane.
void Dct(const unsigned short* source, unsigned short* destination, int width, int height);
// The inverse transform, same conventions.
void IDct(const unsigned short* source, unsigned short* destination, int width, int height);

// Allocator of the working buffers (malloc / free unless replaced). Passing null for either
// restores the defaults. Meant for tests that need a step's allocation to fail; not thread-safe
// against coding calls that run at the same time.
using MP_PrecodingAllocFunc = void* (*)(std::size_t bytes);
using MP_PrecodingFreeFunc = void (*)(void* memory);
void MP_SetPrecodingAllocator(MP_PrecodingAllocFunc allocate, MP_PrecodingFreeFunc release);
