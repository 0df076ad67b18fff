#pragma once
// The one parameter record of every kernel call. The OpenCL source declares the same
// byte layout as `struct Params`; the static_asserts below pin it.
#include <cstddef>

constexpr int MP_MAX_PARAMETER = 11;         // parameter rows per record
constexpr int MP_MAX_PARAMETERSETS = 256;    // floats per parameter row
constexpr int MP_MAX_GEOMETRYSETS = 32;      // selective-geometry sets in a geometry row
constexpr int MP_MAX_KERNEL_HEIGHT = 500;    // largest kernel half-height
constexpr int MP_KERNELSTRIPE_HEIGHT = 500;  // rows per band of an OpenCL run in bands
constexpr float MP_EPSILON = 0.001f;
constexpr int MP_SPLINE_SEGMENTS = 7;

struct MP_Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[MP_SPLINE_SEGMENTS];
    float b[MP_SPLINE_SEGMENTS];
    float c[MP_SPLINE_SEGMENTS];
    float d[MP_SPLINE_SEGMENTS];
    float xp[MP_SPLINE_SEGMENTS];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    // Neighbourhood merge walk of the run: effective radius R' and loop step s as
    // MP_HDRCalcKernelGeometry gives them, stored by MP_CompleteKernelParams for the device kernels.
    short hdr_radius;
    short hdr_loopstep;
    void* depthmap;
};

// Bytes of the record that the device copy carries and that callers clear between chained kernels.
constexpr std::size_t MP_PARAMS_SIZE = 13768;
constexpr std::size_t MP_PARAMS_ROWS_OFFSET = 480;
constexpr std::size_t MP_PARAMS_ROWS_SIZE = sizeof(float) * MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS;

static_assert(sizeof(void*) == 8, "the record layout assumes 64-bit pointers");
static_assert(sizeof(MP_Params) == MP_PARAMS_SIZE);
static_assert(offsetof(MP_Params, loopstep) == 0);
static_assert(offsetof(MP_Params, lumr) == 4);
static_assert(offsetof(MP_Params, lummin) == 16);
static_assert(offsetof(MP_Params, previewscalingfactor) == 24);
static_assert(offsetof(MP_Params, kernel_exponent) == 28);
static_assert(offsetof(MP_Params, anim_count) == 32);
static_assert(offsetof(MP_Params, gpu_loopstep_mulitplier) == 36);
static_assert(offsetof(MP_Params, cpu_loopstep_mulitplier) == 40);
static_assert(offsetof(MP_Params, unit_kernel_multiplier) == 44);
static_assert(offsetof(MP_Params, tmedgeprotectexp) == 48);
static_assert(offsetof(MP_Params, tmedgeprotectmul) == 52);
static_assert(offsetof(MP_Params, panoramamode) == 56);
static_assert(offsetof(MP_Params, geometry_needed) == 60);
static_assert(offsetof(MP_Params, geometry_addidx) == 64);
static_assert(offsetof(MP_Params, geometry_addam) == 192);
static_assert(offsetof(MP_Params, geometry_subidx) == 196);
static_assert(offsetof(MP_Params, geometry_subam) == 324);
static_assert(offsetof(MP_Params, width) == 328);
static_assert(offsetof(MP_Params, height) == 332);
static_assert(offsetof(MP_Params, y_offset) == 336);
static_assert(offsetof(MP_Params, a) == 340);
static_assert(offsetof(MP_Params, b) == 368);
static_assert(offsetof(MP_Params, c) == 396);
static_assert(offsetof(MP_Params, d) == 424);
static_assert(offsetof(MP_Params, xp) == 452);
static_assert(offsetof(MP_Params, p) == MP_PARAMS_ROWS_OFFSET);
static_assert(offsetof(MP_Params, lx) == 11744);
static_assert(offsetof(MP_Params, lx_max) == 13746);
static_assert(offsetof(MP_Params, depthmapwidth) == 13748);
static_assert(offsetof(MP_Params, depthmapheight) == 13752);
static_assert(offsetof(MP_Params, hdr_radius) == 13756);
static_assert(offsetof(MP_Params, hdr_loopstep) == 13758);
static_assert(offsetof(MP_Params, depthmap) == 13760);
