#pragma once
// Detail merges: ghost-removing merge operators. Instead of weighting each exposure by its own
// pixels they compare the exposures with each other at every pixel: each exposure's local
// brightness (mean over a (2L + 1)^2 window, edges repeated, passed through the compression curve
// in MP_itemp_table) is measured, the largest group of exposures that agree is found, and its
// members get full weight (65535), the others 0. Objects that move appear in only some exposures,
// fall outside the group and drop out. The weight maps then go through the usual normalisation
// and fusion.
//
// The merge calls a driver instead of the weight operators when MP_UI_checkKernelIsDetailRemove
// names the kernel one of the five below, with K = trunc(p[1][0] * 14 + 2) threshold steps,
// L = trunc(p[0][0] * 9) window radius (and smoothing passes), n exposures, compression
// p[3][0]^0.62 and its progress range:
//   "MP_calcPixelDetailMedian"      MP_calcPixelHDRDetailMedian      largest group by brightness
//   "MP_calcPixelDetailRGBMedian"   MP_calcPixelHDRDetailRGBMedian   ... also agreeing per channel
//   "MP_calcPixelDetailMultiMedian" MP_calcPixelHDRDetailMultiMedian largest group per channel,
//                                                                    weight for members of all three
//   "MP_calcPixelDetailLumBubble"   MP_calcPixelHDRDetailLumBubble   most neighbours in brightness
//   "MP_calcPixelDetailCreateLUM"   MP_calcPixelHDRDetailRevealLum   weight for the exposures outside
//                                                                    the group, by their distance
//
// Group search over the n values of a pixel, sorted ascending: a run opens at a value and takes
// the following values while they stay less than E above its first value (E starts at 208 K);
// the best run is the longest, among equally long ones the one with the smaller spread, the
// earlier on a tie. When no run holds two values E grows by 208 K, at most K rounds in all; then
// the group is the lowest value alone.
//
// Drivers run on the task pool with this file's static pass record, the engine's scratch buffer
// (w x h x 2 bytes, for the smoothing passes) and MP_itemp_table: one detail merge at a time.
#include "MP_HDRData.h"
#include "MP_Params.h"
#include "MP_Task.h"

inline constexpr int MP_DETAIL_THRESHOLD_UNIT = 208;  // the group threshold starts at 208 K

// ---------------------------------------------------------------------------------------------
// Drivers. record: width, height and slots 0..n-1 of images (16-bit RGB) and weight maps (16-bit),
// which are overwritten; nothing else of the record is read. After the group phase, L smoothing
// passes (3 x 3 majority vote) run on every weight map when L > 0 (the reveal merge does not
// smooth). Progress: C_AddMessage(progressCategory, ...) after each
// round of the group phase up to start + 0.7 span, then during smoothing up to start + span.
// Results: MP_SUCCESS (also for n = 0, nothing done); MP_ZEROPOINTER for a null record, n above
// 19, or a slot below n without image or weight map (nothing written); MP_NORESOLUTION for a side
// below 1 or a size that is not representable; MP_OUTOFMEMORY when the scratch buffer of the
// smoothing passes cannot be had (nothing written) or a band task could not allocate its working
// rows (the maps then hold zeros in that band, the rest is computed; no smoothing);
// MP_CANCELLED when the cancel request dropped tasks (the maps are then incomplete).
// K is limited to 1..1000 and L to 0..500.
int MP_calcPixelHDRDetailMedian(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                float progressStart, float progressSpan);
int MP_calcPixelHDRDetailRGBMedian(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                   float progressStart, float progressSpan);
int MP_calcPixelHDRDetailMultiMedian(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                     float progressStart, float progressSpan);
int MP_calcPixelHDRDetailLumBubble(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                   float progressStart, float progressSpan);
// Reveal: the group's members keep 0; an exposure with value v below the group's lowest value A
// gets ((v - A) >> 4)^2 >> 8, one above its highest value B gets ((v - B) >> 4)^2 >> 8.
int MP_calcPixelHDRDetailRevealLum(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                   float progressStart, float progressSpan);

// Task bodies: rows y_start..y_end of the pass record published by the running driver.
void MP_Task_calcPixelHDRDetailMedian(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailLumBubble(TaskFuncParams t);
void MP_Task_calcPixelHDRDetailRevealLum(TaskFuncParams t);
// The RGB group search followed by the reveal weights by brightness. No driver runs it.
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams t);
// Smoothing pass from the pass record's source map to its destination map: 65535 where the 3 x 3
// neighbourhood (clamped) sums to at least 5 * 65535, else 0.
void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t);

// ---------------------------------------------------------------------------------------------
// Compression curve: MP_itemp_table[i] = trunc(clamp(d s + t (1 - d), 0, 1) * 65535) with
// t = i * 1.5259022e-5, d = -1.7 compression, s = 0.5 sin((2t - 1) pi / 2) + 0.5, in single
// precision. Compression 0 is the identity (up to float rounding); larger values flatten the
// mid-tones. Fills entries 0..65535 in one pool task and waits: MP_SUCCESS, or MP_CANCELLED when
// the cancel request dropped the task (the table then keeps what it held).
int MP_calcDetailCompressionTable(float compression);
void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams t);

// ---------------------------------------------------------------------------------------------
// Box blur of 16-bit values, horizontal then vertical, trunc(p[1][0]) passes of radius
// r = trunc(p[0][0] / p[1][0]) (at most width - 1): a window of 2r values from x - r + 1 to
// x + r, normalised as ((sum >> 8) * (65536 / 2r)) >> 8. Rows repeat their edge values, or wrap
// in panorama mode (MP_UI_GetPanoramaMode); columns always repeat. Each pass reads the source and
// writes the destination, so with one buffer as both the passes compound. bytesPerValue 2 is a
// grey map, larger even counts are interleaved channels (6: RGB); the fifth argument is not read.
// Kernel driver of "MP_calcPixelHDRlinBlurHorVer"; runs in the caller's thread on its own working
// memory, so several maps may be blurred at once.
// Results: MP_SUCCESS (also when there is nothing to blur: no pass, r <= 0, or a map one pixel
// wide, which is left as it is); MP_OUTOFMEMORY when the working memory cannot be allocated
// (destination unchanged); MP_ZEROPOINTER for a null buffer or record; MP_NORESOLUTION for a
// side below 1, a size that is not representable or a bytesPerValue that is not a positive even
// number.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short* source, unsigned short* destination, int unused,
                                 int bytesPerValue, MP_Params* params);

// ---------------------------------------------------------------------------------------------
// Sorts of int keys with companion arrays that move with them (lo, hi inclusive; end exclusive).

// Quicksort with the middle key as pivot while the range holds more than 16 values, then the
// stable insertion sort.
void MP_quickSortInsertion(int* keys, int* tags, int lo, int hi);
void MP_insertionSort(int* keys, int* tags, int lo, int end);
// The same with four companions a, b, c, tags.
void MP_quickSortInsertionRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int hi);
void MP_insertionSortRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int end);
// Quicksorts with the first key as pivot; MP_partition returns the pivot's final place.
int MP_partition(int* keys, int* tags, int lo, int hi);
void MP_quickSort(int* keys, int* tags, int lo, int hi);
// count values from keys[0]; pivot keys[count / 2], recursion into the left part, loop over the right.
void MP_quickSortSingle(int* keys, int* tags, int count);
void MP_quickSortSingle2(int* keys, int* tags, int lo, int hi);
int MP_partitionRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int hi);
void MP_quickSortRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int hi);

// ---------------------------------------------------------------------------------------------
// Group search over count sorted values (count >= 1) with K threshold steps (K < 1 counts as 1):
// the first index and the length of the group. Spreads of companion channels, when given
// (channels: three arrays moving with the sorted values, or null), must also stay below the
// threshold for a value to join a run (the RGB group).
struct MP_DetailGroup {
    int start;
    int length;
};
MP_DetailGroup MP_DetailLargestGroup(const int* sorted, int count, int K, const int* const* channels = nullptr);
