// OpenCL kernels of the engine.
//
// This is the common part: the build joins it and then every family file listed in
// kernels/CMakeLists.txt, in that order, into the one program text MP_calc.cl.
//
// The OpenCL manager puts a prelude of #define lines in front of this text before it builds it:
//   CL_DISABLE_Pixel<Name>      removes the kernel MP_calcPixel<Name>
//   CL_COMPILE_ALG_TONEMAPPING  tone-mapping kernels
//   CL_COMPILE_ALG_HDR          merge (weight-map) kernels other than MP_calcPixelHDRaverage
//   CL_COMPILE_ALG_FOCUS        focus-stacking kernels (never defined)
//   FEATURE_FILTERLIST_GEOMETRY    selective-geometry blending inside the kernels
//   FEATURE_FILTERLIST_LAYEREFFECT layer blend modes inside the kernels
//
// Every kernel takes the same five arguments: sizex (picture width), sizey (rows present in the
// buffers), source and dest (16-bit interleaved pixels: 3 values per RGB pixel, 1 per weight),
// params (the device copy of the host's MP_Params, byte for byte). Work item (x, y) computes the
// pixel in column x and buffer row y, which is picture row y + params->y_offset; params->width
// and params->height give the whole picture, sizey only the rows present (a band of the picture
// when the manager runs it in stripes). A kernel that has a CPU driver has that driver's name and
// takes its arguments in the same order.

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_EPSILON 0.001f

#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f

#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f

#define MP_SAMPLE_SCALE (1.0f / 65535.0f)

#define USE_SPLINE_FROM_COEFFICIENT

// The kernel parameter record; same byte layout as the host's MP_Params (13,768 bytes there).
// The host record ends with a padded pointer; the kernels never read the last three fields.
struct Params {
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
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    short hdr_radius;    // the neighbourhood merge walk's R' and s, computed on the host
    short hdr_loopstep;  // (they also fill the 4 bytes before the host's 8-byte aligned pointer)
    uint depthmap[2];
};

// ---------------------------------------------------------------------------------------------
// Shared helpers

// Sampling step of a kernel window: larger kernels sample more sparsely.
int MP_calcLoopstep(int loopstep, int kernelsize, float multiplier)
{
    int divisor = (int)multiplier;
    if (divisor < 1) divisor = 1;
    return loopstep + kernelsize / divisor;
}

float3 MP_readRGB(__global const ushort* source, size_t pixel)
{
    const size_t i = pixel * 3;
    return (float3)((float)source[i] / 65535.0f, (float)source[i + 1] / 65535.0f,
                    (float)source[i + 2] / 65535.0f);
}

// A colour 0..1 back to 16 bits: clamped, times 65535, truncated.
void MP_writeRGB(__global ushort* dest, size_t pixel, float3 colour)
{
    const size_t i = pixel * 3;
    const float3 c = clamp(colour, 0.0f, 1.0f);
    dest[i] = (ushort)(c.x * 65535.0f);
    dest[i + 1] = (ushort)(c.y * 65535.0f);
    dest[i + 2] = (ushort)(c.z * 65535.0f);
}

float MP_luminance(float3 c, __global const struct Params* params)
{
    return params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
}

// A merge weight: 65535 above 1, trunc(w * 65534 + 1) in 0..1, 1 below 0, 0 when not a number.
ushort MP_encodeWeight(float w)
{
    if (w > 1.0f) return (ushort)65535;
    if (w >= 0.0f) return (ushort)(w * MP_HDR_MUL + MP_HDR_ADD);
    if (w < 0.0f) return (ushort)1;
    return (ushort)0;
}

// Integer luminance of 16-bit channels with weights scaled by one (16383 or 16384), >> 14.
int MP_integerLuminance(__global const ushort* source, size_t pixel, __global const struct Params* params,
                        float one)
{
    const size_t i = pixel * 3;
    const int wr = (int)(params->lumr * one);
    const int wg = (int)(params->lumg * one);
    const int wb = (int)(params->lumb * one);
    return ((wr * (int)source[i] + wg * (int)source[i + 1] + wb * (int)source[i + 2]) >> 14) & 0xFFFF;
}

int MP_maxChannel(__global const ushort* source, size_t pixel)
{
    const size_t i = pixel * 3;
    return max(max((int)source[i], (int)source[i + 1]), (int)source[i + 2]);
}

// ---------------------------------------------------------------------------------------------
// Six-point gradation spline. The host fills a, b, c, d and xp of the record.

float MP_cubicSplineFromCoefficients(float x, __global const struct Params* params)
{
    int idx = 1;
    for (int i = 2; i <= 6; i++)
        if (x >= params->xp[i]) idx = i;
    const float t = x - params->xp[idx];
    const float v = ((params->d[idx] * t + params->c[idx]) * t + params->b[idx]) * t + params->a[idx];
    return clamp(v, 0.0f, 1.0f);
}

// The same curve solved from the six points directly (end nodes pinned at -0.01 and 1.01).
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6)
{
    float xp[7], a[7], b[7], c[7], d[7], h[7], r[7], l[7], u[7], z[7];
    xp[1] = -0.01f; xp[2] = x2; xp[3] = x3; xp[4] = x4; xp[5] = x5; xp[6] = 1.01f;
    a[1] = y1; a[2] = y2; a[3] = y3; a[4] = y4; a[5] = y5; a[6] = y6;
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
    for (int i = 1; i <= 5; i++) h[i] = xp[i + 1] - xp[i];
    for (int i = 2; i <= 5; i++)
        r[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * h[i]) / (h[i] * h[i - 1]);
    l[1] = 1.0f; u[1] = 0.0f; z[1] = 0.0f;
    for (int i = 2; i <= 5; i++) {
        l[i] = 2.0f * (xp[i + 1] - xp[i - 1]) - h[i - 1] * u[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        u[i] = h[i] / l[i];
        z[i] = (r[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    c[6] = 0.0f; b[6] = 0.0f; d[6] = 0.0f;
    for (int j = 5; j >= 1; j--) {
        c[j] = z[j] - u[j] * c[j + 1];
        if (h[j] == 0.0f) h[j] = 0.001f;
        b[j] = (a[j + 1] - a[j]) / h[j] + (2.0f * c[j] + c[j + 1]) * h[j] / (-3.0f);
        d[j] = (c[j + 1] - c[j]) / (h[j] * 3.0f);
    }
    int idx = 1;
    for (int i = 2; i <= 6; i++)
        if (x >= xp[i]) idx = i;
    const float t = x - xp[idx];
    return clamp((a[idx] + b[idx] * t) + (c[idx] * t) * t + t * ((d[idx] * t) * t), 0.0f, 1.0f);
}

// Kernels evaluate their gradation curve at lum0 into v through this macro.
#ifdef USE_SPLINE_FROM_COEFFICIENT
#define SPLINECALL v = MP_cubicSplineFromCoefficients(lum0, params);
#else
#define SPLINECALL                                                                                 \
    v = MP_cubicSpline(lum0, params->p[splinerow][0], params->p[splinerow][2], params->p[splinerow][4], \
                       params->p[splinerow][6], params->p[splinerow][8], params->p[splinerow][10],      \
                       params->p[splinerow][1], params->p[splinerow][3], params->p[splinerow][5],      \
                       params->p[splinerow][7], params->p[splinerow][9], params->p[splinerow][11]);
#endif

// ---------------------------------------------------------------------------------------------
// Selective geometry: the opacity 0..1 that limits an operator to the user's shapes. Evaluated
// directly from the untransformed geometry row (sets 0 .. geometry_needed - 1).
#ifdef FEATURE_FILTERLIST_GEOMETRY

float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                   __global const struct Params* params)
{
    const float y1 = (float)(y + params->y_offset) / (float)height;
    const float x0 = (float)x / (float)width;
    const float x1 = (float)(x - width) / (float)width;
    const float x2 = (float)(x + width) / (float)width;
    float a = -1.0f;
    float s = -1.0f;
    int additive = 0;
    const int sets = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
    for (int k = 0; k < sets; k++) {
        __global const float* set = &params->p[row][k * 8];
        const float direction = set[0];
        if (direction == 0.0f) continue;
        if (direction == 1.0f) additive = 1;
        const float dy = fabs(y1 - set[7]) / set[2];
        if (!(dy <= 1.0f)) continue;
        float dx = fabs(x0 - set[6]);
        if (params->panoramamode) dx = fmin(fmin(set[6] - x1, dx), x2 - set[6]);
        dx = dx / set[1];
        if (!(dx < 1.0f)) continue;
        const float e = 0.999f * set[4] + 0.001f;
        float E;
        if (e < 0.5f) {
            E = 2.0f * e + 1.0f;
        } else {
            const float t = (e - 0.5f) * 8.0f;
            E = t * t + 2.0f;
        }
        const float L = pow(dx, E) + pow(dy, E);
        if (!(L <= 1.0f)) continue;
        const float P = (1.0f - set[3]) * 1.999f + 0.001f;
        const float v = pow(1.0f - pow(L, 1.0f / (E * MP_GEOMETRY_SHARPNESS_EXP + 0.92f)), P) * set[5];
        if (direction == 1.0f)
            a = fmax(a, v);
        else
            s = fmax(s, v);
    }
    if (a < 0.0f) a = additive ? 0.0f : 1.0f;
    if (s >= 0.0f) a = a - s;
    if (a < MP_GEOMETRY_LOW_CLIPPING) a = 0.0f;
    return clamp(a, 0.0f, 1.0f);
}

float3 MP_calcGeometryMethodBlend(float3 source, float3 result, float opacity)
{
    return source + (result - source) * opacity;
}

float3 MP_calcGeometryMethod(int x, int y, int width, int height, int row, __global const struct Params* params,
                             float3 source, float3 result)
{
    return MP_calcGeometryMethodBlend(source, result,
                                      MP_calcGeometryMethodOpacity(x, y, width, height, row, params));
}

#endif  // FEATURE_FILTERLIST_GEOMETRY

// ---------------------------------------------------------------------------------------------
// Layer blend modes: an operator's effect colour e combined with its source colour o.
#ifdef FEATURE_FILTERLIST_LAYEREFFECT

// One channel of blend mode 1..31; m is the mean of the effect colour (modes 28 to 30).
float MP_layerChannel(int mode, float o, float e, float m)
{
    switch (mode) {
    case 1: return fmax(o, e);
    case 2: return fmin(o, e);
    case 3: return o * e;
    case 4: return (o + e) * 0.5f;
    case 5: return sqrt(o * e * (o + e) * 0.5f);
    case 6: return o + 2.0f * (e - o);
    case 7: return fabs(e - o);
    case 8: return 1.0f - fabs(1.0f - e - o);
    case 9: return 1.0f - (1.0f - o) * (1.0f - e);
    case 10: return o + e - 2.0f * o * e;
    case 11: return o < e ? o * o / (e + MP_EPSILON) : e * e / (o + MP_EPSILON);
    case 12: return o <= 0.5f ? e + (2.0f * o - 1.0f) * (e - e * e) : e + (2.0f * o - 1.0f) * (sqrt(e) - e);
    case 13: return o <= 0.5f ? 2.0f * o * e : 1.0f - 2.0f * (1.0f - o) * (1.0f - e);
    case 14: return e / (1.0f - o + MP_EPSILON);
    case 15: return 1.0f - (1.0f - e) / (o + MP_EPSILON);
    case 16: return o + e;
    case 17: return o + e - 1.0f;
    case 18: return e + 2.0f * o - 1.0f;
    case 19:
    case 21: {
        const float v = o <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * o + MP_EPSILON)
                                  : e / (2.0f * (1.0f - o) + MP_EPSILON);
        return mode == 19 ? v : round(v);
    }
    case 20: {
        const float low = 2.0f * o - 1.0f;
        const float high = 2.0f * o;
        return e < low ? low : (e > high ? high : e);
    }
    case 22: return e * e / (1.0f - o + MP_EPSILON);
    case 23: return o * o / (fmax(0.0f, 1.0f - e) + MP_EPSILON);
    case 24: return fmin(o, e) - fmax(o, e) + 1.0f;
    case 25: return e / (o + MP_EPSILON);
    case 26: return sqrt(o * o * o + e * e * e);
    case 27: return sqrt((o * o + e * e) * 0.5f);
    case 28: return e - 0.5f * (m - o);
    case 29: return e + 0.5f * (m - o);
    case 30: return m < 0.5f ? 2.0f * o * e : 1.0f - 2.0f * (1.0f - o) * (1.0f - e);
    case 31: return o + e * (1.0f - e);
    default: return e;
    }
}

float3 MP_calcLayerMethod(int mode, float3 o, float3 e)
{
    if (mode < 1 || mode > 31) return e;
    const float m = (e.x + e.y + e.z) * 0.3333f;
    return (float3)(MP_layerChannel(mode, o.x, e.x, m), MP_layerChannel(mode, o.y, e.y, m),
                    MP_layerChannel(mode, o.z, e.z, m));
}

// The blend of source and effect by mode, then mixed by the opacity (0..1) and clamped.
float3 MP_calcLayerMethodOpacity(float3 source, float3 effect, int mode, float opacity)
{
    const float3 e = mode > 0 ? MP_calcLayerMethod(mode, source, effect) : effect;
    return clamp(mix(source, e, opacity), 0.0f, 1.0f);
}

#endif  // FEATURE_FILTERLIST_LAYEREFFECT

// ---------------------------------------------------------------------------------------------
// The bounds-check prologue of every kernel: the work item's column x and buffer row y; items
// outside the buffer (the global size is rounded up to the work-group size) do nothing.
#define MP_KERNEL_PROLOGUE                \
    const uint x = get_global_id(0);      \
    const uint y = get_global_id(1);      \
    if (x >= sizex || y >= sizey) return;

// ---------------------------------------------------------------------------------------------
// A kernel's parameter rows by its name after "MP_calcPixel", as the kernel table gives them
// (MP_KernelRows.cl, written from the table at build time); -1 for none. A kernel never writes
// its row numbers: MP_LAYER_ROW(TMintense).
#define MP_LAYER_ROW(name) MP_ROWS_##name##_LAYER
#define MP_GEOMETRY_ROW(name) MP_ROWS_##name##_GEOMETRY
#define MP_SPLINE_ROW(name) MP_ROWS_##name##_SPLINE

// ---------------------------------------------------------------------------------------------
// The operator tail, the device twin of the CPU frame: the effect colour e of source pixel `pixel`
// (colour o) blended by the layer row's mode (integer part of p[layerRow][0], limited to -1..1000)
// at its opacity (p[layerRow][1] / 100), then mixed with o by the selective opacity of the
// geometry row; a pixel the geometry does not select keeps its exact source value. Written
// clamped and truncated. A row < 0: the operator has no such control (mode 0 at 100 %, no
// geometry). Without the layer or geometry feature the matching step is left out.
void MP_operatorTail(__global const ushort* source, __global ushort* dest, size_t pixel, int x, int y, float3 o,
                     float3 e, int layerRow, int geometryRow, __global const struct Params* params)
{
    float3 result = e;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    if (layerRow >= 0 && layerRow < MP_MAX_PARAMETER) {
        const float modeValue = params->p[layerRow][0];
        const int mode = modeValue >= -1.0f ? (int)fmin(modeValue, 1000.0f) : 0;  // NaN counts as 0
        const float opacity = params->p[layerRow][1] / 100.0f;
        if (mode > 0 || opacity < 1.0f) result = MP_calcLayerMethodOpacity(o, e, mode, fmax(opacity, 0.0f));
    }
#endif
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER && params->geometry_needed > 0) {
        const float g = MP_calcGeometryMethodOpacity(x, y, params->width, params->height, geometryRow, params);
        if (!(g > 0.0f)) {
            const size_t i = pixel * 3;
            dest[i] = source[i];
            dest[i + 1] = source[i + 1];
            dest[i + 2] = source[i + 2];
            return;
        }
        result = MP_calcGeometryMethodBlend(o, result, g);
    }
#endif
    MP_writeRGB(dest, pixel, result);
}

// ---------------------------------------------------------------------------------------------
// Layout check: the record's size and the offsets of p, lx and hdr_radius as this compiler lays them out.
// The host compares them with its own MP_Params, so the two layouts cannot drift apart.
__kernel void MP_reportParamsLayout(__global const struct Params* params, __global uint* out)
{
    if (get_global_id(0) != 0) return;
    out[0] = (uint)sizeof(struct Params);
    out[1] = (uint)((__global const char*)&params->p[0][0] - (__global const char*)params);
    out[2] = (uint)((__global const char*)&params->lx[0] - (__global const char*)params);
    out[3] = (uint)((__global const char*)&params->hdr_radius - (__global const char*)params);
}
