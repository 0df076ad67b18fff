#pragma once
// Quarter turns, flips, mirrors, crops and rescaling of whole 16-bit buffers of 1 sample a pixel
// (masks) or 3 (RGB layer images), the geometry that keeps the selective painter's buffers aligned
// with the document. Rows without gaps; x is the column, y the row; W, H the source's width and height.
//
// Every pass but the in-place crop runs on the band runners and writes only its destination, which
// must not overlap the source: on any failure the source is untouched, so a caller that computes into
// a second buffer and swaps only on MP_SUCCESS never leaves a buffer half done.
// Results: MP_SUCCESS; MP_ZEROPOINTER for a missing buffer; MP_NORESOLUTION for a size below 1, a
// channel count other than 1 or 3, or a crop rectangle not inside the source; MP_CANCELLED when a
// cancel request dropped bands (the destination is then incomplete and must not be used).

// direction 1, right (clockwise as displayed): source (x, y) goes to destination (H - 1 - y, x);
// direction -1, left: source (x, y) goes to destination (y, W - 1 - x). The destination is H wide and
// W high. Any other direction: MP_NORESOLUTION.
int MP_UI_TurnBuffer16(int direction, int width, int height, int channels, const unsigned short* src,
                       unsigned short* dst);

// Upside down: destination (x, y) = source (x, H - 1 - y).
int MP_UI_FlipBuffer16(int width, int height, int channels, const unsigned short* src, unsigned short* dst);
// Left to right: destination (x, y) = source (W - 1 - x, y).
int MP_UI_MirrorBuffer16(int width, int height, int channels, const unsigned short* src, unsigned short* dst);

// The cropW x cropH rectangle at (left, top) of the source into the destination (cropW wide). The
// destination may be the source itself: the rows then move forward one after the other on the calling
// thread, which needs no memory and cannot be cancelled (no row is overwritten before it is read, as
// a destination row never starts after its source row).
int MP_UI_CropBuffer16(int width, int height, int channels, const unsigned short* src, int left, int top, int cropW,
                       int cropH, unsigned short* dst);

// Bilinear rescale to dstWidth x dstHeight, sampling the source at the destination's pixel centres
// (positions clamped to the outer pixel centres), each sample rounded to the nearest integer; equal
// sizes copy exactly.
int MP_UI_ResampleBuffer16(int width, int height, int channels, const unsigned short* src, int dstWidth, int dstHeight,
                           unsigned short* dst);
