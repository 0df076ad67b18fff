#pragma once
// Alignment searches: bring one exposure into register with the master exposure by a shift, a
// zoom, a rotation or a local mesh warp.
//
// Each search turns the exposure into a smoothed 4-level threshold bitmap (MP_ThresholdBitmap.h),
// looks for the transform that maximises its congruence with the master's reference bitmap
// (made by the caller the same way: MP_convertToMTB, then MP_smoothMTB with size 2), resamples the
// exposure's 16-bit RGB buffer with the best transform, measures again and keeps the result only
// when the congruence improved by more than MP_align_minimum_improvement and reaches
// MP_def_pic_min_equality. The shift and mesh searches measure the bitmap of the resampled
// picture; the rotation and zoom searches measure the exposure's bitmap moved by the transform
// (nearest pixel), which interpolation cannot raise or lower. A rotation or zoom is only
// considered when it matches clearly better than the best shift (by more than the noise of that
// comparison); the shift search samples more densely while its best shift does not stand out
// from the noise of its scores. The master buffer is only tested for null.
//
// Results: MP_SUCCESS (transform applied), MP_OUTOFMEMORY (work area not allocated, or no
// reference bitmap), MP_ZEROPOINTER (exposure or master null), MP_TOOLITTLESTRUCTURE (the
// exposure's 83 % quantile fraction below 0.001 or its 17 % fraction above 0.999),
// MP_ALREADYCONGRUENT (congruence before at least MP_def_pic_percentil_for_equal),
// MP_NOTBETTER (identity found or no sufficient gain; the exposure is unchanged),
// MP_NORESOLUTION (a size that is not positive or too large to address).
// "before" is written once the exposure's bitmap is measured, "after" only when a transform was
// measured, the valid-content rectangle (left, top, right, bottom; right and bottom exclusive;
// values may lie outside the frame) only on success. Null output pointers are skipped.
//
// Work buffer: null, or 8 * width * height bytes owned by the caller (bitmap, smoothing scratch,
// resampled image); with a buffer only the small per-call tables (sample copies, zoom columns,
// mesh nodes; kilobytes) come from the heap.
//
// Concurrency: no task pool, no engine scratch buffer, no static state. The presets
// (MP_AlignSettings.h), the luminance weights, MP_izoomtable and the mesh-smoothing switch are
// only read, so any number of searches may run at once on different exposures.
//
// Interpolation type: 0 nearest pixel; 1..6 bilinear with the MP_izoomtable weights (filled by
// MP_UI_CalcZoomTable with the same type before the alignment starts).
//
// Kept bitmap: the shift, zoom and rotation searches of one exposure in a row (as a series runs
// them, each ending unchanged on a tripod) convert the same picture to the same bitmap. Given
// `kept` and a work buffer, a search converts only when kept->valid is false, then records the
// three fractions and sets valid; when valid, it takes the bitmap the buffer holds and the
// recorded fractions. A search that resamples or changes the exposure clears valid. The caller
// clears it whenever the exposure or the work buffer's first 2 * width * height bytes change
// otherwise (a crop, another search on that buffer) and passes each buffer with one exposure's
// record only.

// The exposure's bitmap in a work buffer, carried from one search to the next.
struct MP_AlignKeptBitmap {
    bool valid = false;
    float q17 = 0.0f, q50 = 0.0f, q83 = 0.0f;
};

// The shift, zoom and rotation searches keep a best transform only when its gain is clear of noise (the
// frame holds structure that locates it); else they return MP_NOTBETTER, leave the exposure as it was and
// print one line to standard output, "AlignScroll: the shift DX,DY is not clear of noise; the frame stays
// where it is" (AlignZoom: "the factor F about X,Y", AlignRotate: "the angle DEGREES about X,Y").
//
// Shift search. The search range is +-trunc((width + height) / 2 * MP_align_scroll_radius * radius)
// pixels. Sets the rectangle to 0, 0, width, height first.
int MP_UI_buildAlignmentScroll(unsigned char* work, const unsigned short* master, unsigned short* exposure, int width,
                               int height, float* before, float quality, float radius, float* after, int* left,
                               int* top, int* right, int* bottom, const unsigned char* reference,
                               MP_AlignKeptBitmap* kept = nullptr);

// Zoom search about a grid of centres; the rectangle is written only for a factor above 1.
int MP_UI_buildAlignmentZoom(int pass, unsigned char* work, const unsigned short* master, unsigned short* exposure,
                             int width, int height, int interpolation, float* before, float* after, int* left, int* top,
                             int* right, int* bottom, const unsigned char* reference,
                             MP_AlignKeptBitmap* kept = nullptr);

// Rotation search about a grid of centres.
int MP_UI_buildAlignmentRotate(int pass, unsigned char* work, const unsigned short* master, unsigned short* exposure,
                               int width, int height, int interpolation, float* before, float* after, int* left,
                               int* top, int* right, int* bottom, const unsigned char* reference,
                               MP_AlignKeptBitmap* kept = nullptr);

// Local mesh alignment: nodes about `spacing` pixels apart (2..101 per side) are moved to the best
// match of a diamond template of half-size min(64, trunc(quality * 54) + 10) within
// trunc((width + height) / 2 * 0.01 * radius) + 4 pixels; the mesh is smoothed when
// MP_UI_GetAlignMeshSmooth() is set and the exposure warped cell by cell. `share` (limited to
// 0.8 .. 0.9999999) is the least share of template positions a match must agree on. A spacing
// below 1 counts as 1.
int MP_UI_buildAlignmentDetail(unsigned char* work, const unsigned short* master, unsigned short* exposure, int width,
                               int height, int interpolation, float quality, float radius, float share, int spacing,
                               float* before, float* after, const unsigned char* reference);

// The mesh alignment with fixed fine settings (quality 0, radius 0, share 0.9, spacing 10).
int MP_UI_buildAlignmentMicroDetail(unsigned char* work, const unsigned short* master, unsigned short* exposure,
                                    int width, int height, int interpolation, float* before, float* after,
                                    const unsigned char* reference);

// Capacity of the column table of the zoom score; pictures at least this wide or high are scored
// without it.
inline constexpr int MP_ALIGN_TABLE_SIZE = 30000;

// Zoom score: share of sampled reference positions (x, y) whose level equals the exposure bitmap's
// at (cx + (x - cx) * factor, cy + (y - cy) * factor), over the samples that fall inside. With a
// threshold above 0 the count stops once the score can no longer reach it. columnTable: scratch of
// MP_ALIGN_TABLE_SIZE ints (null: scored without the table).
float MP_buildAlignmentZoomSingle(int* columnTable, const unsigned char* reference, const unsigned char* bitmap,
                                  int width, int height, float factor, float cx, float cy, float threshold);

// Rotation score: matches of the sampled reference positions with the exposure bitmap rotated by
// `angle` radians about (cx, cy), over the nominal sample count (samples falling outside count as
// mismatches). scratch is not read.
float MP_buildAlignmentRotateSingle(void* scratch, const unsigned char* reference, const unsigned char* bitmap,
                                    int width, int height, float angle, float cx, float cy, float threshold);

// The search steps alone, on bitmaps that are already converted and smoothed: what the searches
// above would apply. Used by diagnostics and measurements; nothing is resampled.
struct MP_AlignScrollResult {
    int dx, dy;  // the exposure position matching reference (x, y) is (x + dx, y + dy)
    float score;
};
MP_AlignScrollResult MP_findAlignmentScroll(const unsigned char* reference, const unsigned char* bitmap, int width,
                                            int height, float radius);

struct MP_AlignZoomResult {
    float factor, cx, cy;  // reference (x, y) matches the exposure at (cx + (x - cx) * f, cy + (y - cy) * f)
    float score;
};
MP_AlignZoomResult MP_findAlignmentZoom(const unsigned char* reference, const unsigned char* bitmap, int width,
                                        int height);

struct MP_AlignRotateResult {
    float angle;  // radians; reference (x, y) matches the exposure rotated by angle about (cx, cy)
    float cx, cy;
    float score;
};
MP_AlignRotateResult MP_findAlignmentRotate(const unsigned char* reference, const unsigned char* bitmap, int width,
                                            int height);

// Node positions the mesh alignment would warp with (smoothed when MP_UI_GetAlignMeshSmooth() is
// set): *nodes = n, node (r, c) of the n x n mesh has the grid position
// (c * width / (n - 1), r * height / (n - 1)) (limited to the last column and row) and matches the
// exposure at (nodeX[r * n + c], nodeY[r * n + c]). The arrays hold MP_ALIGN_MESH_MAX_NODES^2
// floats. Returns MP_SUCCESS, MP_ZEROPOINTER, MP_NORESOLUTION or MP_OUTOFMEMORY.
inline constexpr int MP_ALIGN_MESH_MAX_NODES = 101;
int MP_findAlignmentMesh(const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                         float quality, float radius, float share, int spacing, int* nodes, float* nodeX, float* nodeY);
