#pragma once
// Process-wide settings of the alignment searches (quality presets 0..3) and the interpolation
// weight table of the bilinear samplers. Both are written only while no search runs; the
// searches and samplers only read them.
#include <cstdint>

// Set on every preset call, whatever the quality.
extern int MP_align_skip_on_no_change;        // 1
extern int MP_align_use_self_congruence;      // 0
extern int MP_align_pass_reduce;              // 0
extern float MP_def_pic_min_equality;         // 0.5: least congruence of an accepted result
extern float MP_align_minimum_improvement;    // 0.001: least congruence gain of an accepted result
extern float MP_def_pic_percentil_for_equal;  // 0.99: congruence counted as already aligned
extern int MP_align_zoom_predict_direction;   // 0

// Preset values.
extern float MP_align_multipass_minimumimprove;  // multi-pass alignment stops below this summed gain
extern int MP_align_mulitpass_maxpasses;         // passes of the multi-pass alignment
extern float MP_align_scroll_radius;
extern int MP_align_scroll_equallinesx_stop;
extern int MP_align_scroll_equallinesy_stop;
extern int MP_align_scroll_abtastrate;
extern int MP_align_detail_equallines_stop;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_abtastrateC;
extern float MP_align_rotate_maxangle;  // degrees
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_abtastrateC;

// Interpolation weights: entry i is the 14-bit weight (0..16384) of the fraction i / 65535.
inline constexpr int MP_ZOOMTABLE_SIZE = 65536;
extern std::int32_t MP_izoomtable[MP_ZOOMTABLE_SIZE];

// Sets the alignment settings of quality 0..3 (above 3 acts as 1) and returns the quality used.
// Prints the chosen values when kernel output is on.
int MP_UI_SetAlignQualityValues(unsigned quality);

// Fills MP_izoomtable with the weight curve of an interpolation type: 1 linear, 2 square-root,
// 3 cube-root-like, 4 sine, 5 and 6 sine of the root curves; any other type (0 = nearest-pixel
// sampling) gives zeros. Prints "MP_UI_CalcZoomTable: <type>" when kernel output is on.
void MP_UI_CalcZoomTable(int type);
