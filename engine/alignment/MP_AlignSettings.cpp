/*
 * Holds the tuning values of the alignment as plain globals, together with the weight table that
 * the bilinear samplers read. One function overwrites the tuning values from a row of presets, the
 * other fills the table from a selectable curve, and neither depends on the other. The table
 * starts out as zeros, and with weight 0 a blend returns just its first sample, so it has to be
 * calculated before sampling can interpolate.
 */
#include "MP_AlignSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MP_Settings.h"

// Load values are those of quality 1, the start-up preset.
int MP_align_skip_on_no_change = 1;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_zoom_predict_direction = 0;

float MP_align_multipass_minimumimprove = 0.002f;
int MP_align_mulitpass_maxpasses = 5;
float MP_align_scroll_radius = 0.1f;
// The largest 32-bit int, a limit that no int count can exceed.
int MP_align_scroll_equallinesx_stop = 2147483647;
int MP_align_scroll_equallinesy_stop = 30;
int MP_align_scroll_abtastrate = 37;
int MP_align_detail_equallines_stop = 30;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
int MP_align_zoom_abtastrateC = 100;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
int MP_align_rotate_abtastrateC = 100;

// Fixed-point weights in which 16384 stands for 1.0, matching the shift by 14 in the blends.
std::int32_t MP_izoomtable[MP_ZOOMTABLE_SIZE] = {};

namespace {

// The rows of kPresets are initialised by position, so the order of the fields must match the
// order of the numbers there.
struct AlignPreset {
    float multipassMinimumImprove;
    int multipassMaxPasses;
    float scrollRadius;
    int scrollEqualLinesXStop;
    int scrollEqualLinesYStop;
    int scrollSampleRate;
    int detailEqualLinesStop;
    float zoomPercent;
    int zoomSteps;
    int zoomCenterSteps;
    int zoomSampleRate;
    int zoomSampleRateCentre;
    float rotateMaxAngle;
    int rotateAngleSteps;
    int rotateCenterSteps;
    int rotateSampleRate;
    int rotateSampleRateCentre;
};

// Indexed by quality 0 to 3. Row 1 must agree with the load values above, or the state before the
// first call would differ from quality 1.
constexpr AlignPreset kPresets[4] = {
    {0.002f, 4, 0.06f, 2147483647, 20, 37, 20, 0.08f, 10, 2, 80, 80, 4.0f, 8, 1, 80, 80},
    {0.002f, 5, 0.1f, 2147483647, 30, 37, 30, 0.1f, 20, 3, 100, 100, 5.0f, 10, 2, 100, 100},
    {0.002f, 6, 0.16f, 2147483647, 40, 37, 60, 0.12f, 30, 4, 100, 100, 6.0f, 12, 3, 100, 100},
    {0.002f, 7, 0.24f, 2147483647, 50, 37, 90, 0.15f, 40, 5, 100, 100, 7.0f, 14, 4, 100, 100},
};

// Weight curve of an interpolation type at t in 0..1 (not yet clamped). Evaluated in double
// precision, so that type 1 is exactly the straight line trunc(i / 65535 * 16384).
double zoomCurve(int type, double t)
{
    // The curves work from the middle outwards: a is the distance from t = 0.5 scaled to 0..1, and
    // sigma is the side. At the middle sigma is 0, which gives exactly 0.5.
    constexpr double pi = 3.14159265358979323846;
    const double s = t - 0.5;
    const double a = 2.0 * std::fabs(s);
    const double sigma = s == 0.0 ? 0.0 : (s > 0.0 ? 1.0 : -1.0);
    switch (type) {
    case 1: return t;
    // Steep around the middle and flat towards the ends: t = 0.625 gives a = 0.25, a root of 0.5
    // and a result of 0.75.
    case 2: return (sigma * std::sqrt(a) + 1.0) / 2.0;
    case 3: return (sigma * std::pow(a, 0.333) + 1.0) / 2.0;
    // A half sine wave, flat at both ends: t = 0.75 gives about 0.854.
    case 4: return (1.0 + std::sin(pi * s)) / 2.0;
    case 5: return (1.0 + std::sin(sigma * std::sqrt(a) * pi / 2.0)) / 2.0;
    case 6: return (1.0 + std::sin(sigma * std::pow(a, 0.333) * pi / 2.0)) / 2.0;
    // An unknown type makes the whole table zero, so blends return their first sample.
    default: return 0.0;
    }
}

}  // namespace

// Returns the quality really applied, which differs from the argument when that was out of range.
int MP_UI_SetAlignQualityValues(unsigned quality)
{
    // These seven values are the same for every quality, but are set again so that earlier changes
    // to them do not survive the call.
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;

    // Anything above 3 falls back to 1. A negative int passed in becomes a large unsigned value
    // and ends here as well.
    if (quality > 3) quality = 1;
    const AlignPreset& p = kPresets[quality];
    MP_align_multipass_minimumimprove = p.multipassMinimumImprove;
    MP_align_mulitpass_maxpasses = p.multipassMaxPasses;
    MP_align_scroll_radius = p.scrollRadius;
    MP_align_scroll_equallinesx_stop = p.scrollEqualLinesXStop;
    MP_align_scroll_equallinesy_stop = p.scrollEqualLinesYStop;
    MP_align_scroll_abtastrate = p.scrollSampleRate;
    MP_align_detail_equallines_stop = p.detailEqualLinesStop;
    MP_align_zoom_percent = p.zoomPercent;
    MP_align_zoom_steps = p.zoomSteps;
    MP_align_zoom_centersteps = p.zoomCenterSteps;
    MP_align_zoom_abtastrate = p.zoomSampleRate;
    MP_align_zoom_abtastrateC = p.zoomSampleRateCentre;
    MP_align_rotate_maxangle = p.rotateMaxAngle;
    MP_align_rotate_anglesteps = p.rotateAngleSteps;
    MP_align_rotate_centersteps = p.rotateCenterSteps;
    MP_align_rotate_abtastrate = p.rotateSampleRate;
    MP_align_rotate_abtastrateC = p.rotateSampleRateCentre;

    if (MP_UI_GetShowExecuteKernelOutput()) {
        // puts adds the line feed itself, so these lines end in the same carriage return and line
        // feed as the printf ones.
        std::puts("------------------------------------ \r");
        std::printf("Align Quality: %d\r\n", static_cast<int>(quality));
        std::puts("---------------- \r");
        std::printf("MP_align_scroll_radius: %f\r\n", MP_align_scroll_radius);
        std::printf("MP_align_scroll_abtastrate: %d\r\n", MP_align_scroll_abtastrate);
        std::puts("\r");
        std::printf("MP_align_zoom_percent: %f\r\n", MP_align_zoom_percent);
        std::printf("MP_align_zoom_steps: %d\r\n", MP_align_zoom_steps);
        std::printf("MP_align_zoom_centersteps: %d\r\n", MP_align_zoom_centersteps);
        std::printf("MP_align_zoom_abtastrate: %d\r\n", MP_align_zoom_abtastrate);
        std::puts("\r");
        std::printf("MP_align_rotate_maxangle: %f\r\n", MP_align_rotate_maxangle);
        std::printf("MP_align_rotate_anglesteps: %d\r\n", MP_align_rotate_anglesteps);
        std::printf("MP_align_rotate_centersteps: %d\r\n", MP_align_rotate_centersteps);
        std::printf("MP_align_rotate_abtastrate: %d\r\n", MP_align_rotate_abtastrate);
        std::puts("------------------------------------ \r");
    }
    return static_cast<int>(quality);
}

void MP_UI_CalcZoomTable(int type)
{
    if (MP_UI_GetShowExecuteKernelOutput()) std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
    // Entry i belongs to the fraction i / 65535, the inverse of the index the samplers compute.
    // For type 1, entry 32768 is 8192.125 truncated to 8192, and entry 65535 is the full 16384.
    for (int i = 0; i < MP_ZOOMTABLE_SIZE; ++i) {
        // The clamp keeps each weight within 0..16384 even if a curve rounds slightly past its
        // ends; the blends need that range to stay within 16 bits.
        const double v = std::clamp(zoomCurve(type, i / 65535.0), 0.0, 1.0);
        MP_izoomtable[i] = static_cast<std::int32_t>(v * 16384.0);
    }
}
