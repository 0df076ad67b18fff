#pragma once
// De-ghosting: moving objects leave semi-transparent ghosts in a merge because they sit at
// different places in the exposures. For every exposure the regions whose content disagrees with
// the master exposure are found on brightness-independent 3-level bitmaps (dark, bright,
// uncertain) and painted with negative values into the exposure's manual weight maps (preview and
// full size), so that the fusion takes less of that exposure there. After the fusion a luminance
// balance pulls the result toward the master's brightness where exposures were removed.
//
// Who runs what:
//   - the class layer builds the master's bitmap at preview size (MP_convertToDeGhostMTB, or
//     MP_convertToDeGhostMTBlocal in local mode) and runs one job per exposure in its job runner,
//     each calling MP_CalcDeGhost. The conversions and MP_CalcDeGhost use neither the task pool
//     nor the scratch buffer nor any static state, and never change an engine setting: several
//     jobs may run at once, each on its own exposure, bitmap and maps (the master bitmap is only
//     read). Their strokes use the circular soft brush (type 0) whatever brush the painter has
//     selected, through MP_DeGhostBrushPaint, which takes the brush type as an argument.
//   - the merge calls MP_CalcDeGhostLuminanceBalance after the fusion when
//     MP_UI_GetIsHDRLuminanceBalanceNeeded is set. It runs on the task pool with this file's
//     static pass record: one at a time, from the engine's thread.
#include "MP_HDRData.h"
#include "MP_Task.h"

// Levels of a de-ghost bitmap (one byte per pixel, row-major, width x height).
inline constexpr unsigned char MP_DEGHOST_DARK = 0;       // darker than the lower cut
inline constexpr unsigned char MP_DEGHOST_BRIGHT = 1;     // brighter than the upper cut
inline constexpr unsigned char MP_DEGHOST_UNCERTAIN = 2;  // between the cuts, or excluded

// Block sizes of the search (preview pixels), largest first. The first seven are searched, all
// nine with local method 3.
inline constexpr int MP_DEGHOST_BLOCKSIZES[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};

// ---------------------------------------------------------------------------------------------
// Bitmaps

// Global bitmap. Luminance index i = (R kR + G kG + B kB) >> 16 (0..16383) with the engine's
// luminance weights times 16384, truncated. Its histogram over the pixels of every
// max(1, height / 400)-th row and max(1, width / 400)-th column gives n samples; with the cut
// counts b = n * 45 / 100 and a = n * 55 / 100 the lower fraction is i / 16383 for the bin i with
// sum(0..i) < b <= sum(0..i + 1) (0 when there is none) and the upper fraction likewise for a (1
// when there is none). A pixel is bright above trunc(16383 * upper), dark below
// trunc(16383 * lower), else uncertain. The fractions are written when their pointers are not
// null. A null exposure or bitmap, or a side below 1, writes no pixel (fractions 0 and 1).
void MP_convertToDeGhostMTB(const unsigned short* exposure, unsigned char* bitmap, int width, int height,
                            float* lowerFraction, float* upperFraction);

// Local bitmap for the local method m = MP_UI_GetDeGhostLocalMethod(): each pixel's 8-bit value
// (m 0: luminance >> 22; 1: (R + 2G + B) >> 10; 2: max(R, G, B) >> 8; 3: (max - min) >> 8) is
// compared with the 45 % and 55 % cuts of the values in the diamond |dx| + |dy| <= K around it
// (K = 4, 6, 5, 4 for m = 0..3; clipped to the picture; u values): lo is the first value whose
// running count exceeds u * 45 / 100, hi the first whose running count exceeds u * 55 / 100.
// Bright above hi, dark below lo, else uncertain; method 0 keeps values below 9 and above 247
// uncertain. The values are computed once into a 16-bit plane; when that plane cannot be
// allocated they are computed from the exposure inside every window (same bitmap, slower). The
// fractions are always 0.45 and 0.55. Null exposure or bitmap, or a side below 1: no pixel written.
void MP_convertToDeGhostMTBlocal(const unsigned short* exposure, unsigned char* bitmap, int width, int height,
                                 float* lowerFraction, float* upperFraction);

// ---------------------------------------------------------------------------------------------
// Search

// Paints the exposure's disagreement with the master into its manual weight maps.
// previewWidth x previewHeight: the exposure's preview buffer (16-bit RGB) and the master's
// de-ghost bitmap (made the same way as this call makes the exposure's: local mode
// MP_UI_GetDeGhostLocalMode); fullWidth x fullHeight: the full-size map. Either map may be null
// (then it is not painted).
//
// Converts the exposure (base 0.18 in local mode, else 0.14), e_min = base - 0.06 * strength, and
// always prints "DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n". An exposure whose lower or
// upper fraction lies at or below 0.02 or at or above 0.98 is not judged. Then for every block
// size B (largest first) and the B x B blocks tiling the preview from the top-left (the last ones
// clipped): with n_diff the pixels where both levels are certain and differ and n_unc those where
// either is uncertain, a block with n_diff / total > e_min and n_unc / total < 0.65 is painted
// with -strength * (n_diff / total)^(1/4) at its centre (x + B/2, y + B/2), brush radius
// (B / 16)^0.8 * 66, into the preview map, and at centre and radius divided by
// MP_UI_GetPreviewScalingFactor into the full map (in the painter's panorama mode also one
// width to the left and right); its pixels become uncertain so smaller blocks skip them.
//
// Results: 1 when a block was painted; 0 when none was, or the exposure is too dark or too bright
// to judge (maps unchanged); MP_OUTOFMEMORY when the exposure's bitmap cannot be allocated (maps
// unchanged, nothing printed); MP_ZEROPOINTER for a null exposure or master bitmap;
// MP_NORESOLUTION for a preview side below 1, or a full side below 1 with a full map given.
// A preview scaling factor that is not positive (no preview set up) is replaced by the ratio of
// the preview to the full size, so the full-size strokes never divide by zero.
//
// masterGlobalBitmap (local mode only; may be null): the master's global bitmap
// (MP_convertToDeGhostMTB). With it, a pixel that one local bitmap leaves uncertain and the other
// does not (flat on one side only: the plain inside of a moving object over the structure it
// covers) is judged by the two global bitmaps instead, so that an object larger than the local
// windows is caught whole and not only along its outline; flat on both sides stays uncertain.
int MP_CalcDeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                   const unsigned short* exposurePreview, const unsigned char* masterBitmap, float strength,
                   short* previewMap, short* fullMap, const unsigned char* masterGlobalBitmap = nullptr);

// The weight-map brush with the brush type given by the caller instead of the painter's setting
// (MP_UI_GetBrushTypeMode), so that parallel jobs can paint without touching that setting.
// Every type paints as MP_UI_BrushPaint (MP_Painting.h) does, dab for dab; de-ghosting uses type 0,
// the disc. Null map or side below 1: nothing.
void MP_DeGhostBrushPaint(int brushType, int width, int height, short* map, float x, float y, float radius,
                          float value);

// ---------------------------------------------------------------------------------------------
// Luminance balance after the fusion

// For every pixel the removal s = (sum of -t over negative manual-weight offsets t =
// MP_mwtemp_table[v + 32768] of the record's present manual weight maps) >> 1 and the largest
// positive offset p give plane = max(0, min(s, 32767) - p); the plane is box-blurred once with
// radius max(width, height) / 10 (wrapping in panorama mode); then each result pixel with channel
// sum S_r > 0 is scaled by tau * S_m / S_r + (1 - tau), tau = min(1, plane / 16383), S_m the
// master pixel's channel sum (channels truncated, 65535 at most).
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the plane cannot be allocated, the picture size is not
// representable, or the record has no master image (result unchanged); MP_ZEROPOINTER for a null
// record or result image; MP_NORESOLUTION for a side below 1 or a size other than the record's
// (the maps and pictures are the record's size); the blur's status when it fails,
// and MP_CANCELLED when the cancel request dropped bands (the result may then be partly balanced).
int MP_CalcDeGhostLuminanceBalance(MP_HDR_DATA* record, int width, int height);

// Task bodies of the balance (rows y_start..y_end of the file's pass record).
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams t);
void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams t);

// ---------------------------------------------------------------------------------------------
// Motion map: rows firstRow..endRow-1 (limited to the picture) of the record's result get the
// false colour of d = (max - min of R + G + B over the present exposures) / 65535 * 0.33333:
// ramp[clamp(trunc(sqrt(d) * 255), 0, 255)], the ramp running through (0.7, 0.5, 0.7),
// (0.4, 0.4, 0.8), (0.3, 0.9, 0.9), (0.2, 1, 0), (1, 1, 0.1), (1, 0, 0). With no exposure present
// every pixel gets the ramp's first entry. MP_SUCCESS; MP_ZEROPOINTER for a null record or
// result. Uses no pool and no static state.
int MP_UI_calcMotionMap(MP_HDR_DATA* record, int firstRow, int endRow);
// The 256 entries (768 values, 16-bit RGB) of that ramp.
void MP_DeGhostMotionRamp(unsigned short* ramp);
