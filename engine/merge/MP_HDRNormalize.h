#pragma once
// Normalisation of a merge's weight maps against each other, pixel by pixel, over a band of rows.
//
// Mode (MP_UI_GetHDRNormalizeMode, read once per call):
//   0, relative: each weight becomes its share of the pixel's weight sum in 16-bit units,
//      map = (map * floor(2^24 / sum)) >> 8, 65536 stored as 65535; a sum of 0 leaves 0.
//   any other value, winner takes all: the maps holding the pixel's maximum get 65535, the
//      others 0; a map other than the fallback map only wins with a maximum above 254. The
//      fallback map is the first present map when depthInverted is not 0, else the last.
//
// The maps taking part are the record's non-null weight maps in slot order; fewer than two are
// left as they are. Only rows rowStart..rowEnd-1 (limited to the picture) change.
//
// The merge runs this in the 32 row-band jobs of the class layer's job runner (MP_HDRJobRowEnd):
// it uses neither the task pool nor the scratch buffer nor any static state, and jobs on
// disjoint rows of one record may run at the same time. Each call allocates one int row.
//
// Result: MP_SUCCESS (also when there is nothing to do); MP_OUTOFMEMORY when the working row
// cannot be allocated, the maps then unchanged; MP_ZEROPOINTER for a null record;
// MP_NORESOLUTION for a width that is not positive while two or more maps take part.
#include "MP_HDRData.h"

int MP_UI_normalizeWeightmaps(MP_HDR_DATA* record, int rowStart, int rowEnd, int depthInverted);
