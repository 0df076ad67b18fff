// OpenCL kernels of the engine.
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
// when the manager runs it in stripes).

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
// Preparation kernels

// Power curve: every channel c / 65535 raised to (1.5 - new)^1.3 / (1.5 - old)^1.3.
__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const float exponent = pow(1.5f - params->p[1][0], 1.3f) / pow(1.5f - params->p[0][0], 1.3f);
    const size_t i = ((size_t)y * sizex + x) * 3;
    for (int k = 0; k < 3; k++) {
        const float v = pow((float)source[i + k] / 65535.0f, exponent);
        dest[i + k] = (ushort)(clamp(v, 0.0f, 1.0f) * 65535.0f);
    }
}

// Brighter (p[0][0] > 0.5) or darker synthetic exposure of one picture.
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global const ushort* source,
                                                 __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const float slider = params->p[0][0];
    float k;
    float offset;
    if (slider > 0.5f) {
        const float a = (slider - 0.5f) * 2.0f;
        k = 1.0f / (1.0f + 2.0f * a);
        offset = a * 0.5f;
    } else {
        const float a = (0.5f - slider) * 2.0f;
        k = 1.0f + 2.0f * a;
        offset = -a * 0.125f;
    }
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c = MP_readRGB(source, pixel);
    const float L = MP_luminance(c, params) + 0.001f;
    const float f = pow(L, k - 1.0f);
    MP_writeRGB(dest, pixel, c * f + offset);
}

// RGB -> XYZ (p[3][0..8]) -> RGB (p[4][0..8]), row-major matrices.
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global const ushort* source,
                                               __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    __global const float* m1 = params->p[3];
    __global const float* m2 = params->p[4];
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c = MP_readRGB(source, pixel);
    const float3 xyz = (float3)(m1[0] * c.x + m1[1] * c.y + m1[2] * c.z, m1[3] * c.x + m1[4] * c.y + m1[5] * c.z,
                                m1[6] * c.x + m1[7] * c.y + m1[8] * c.z);
    const float3 out = (float3)(m2[0] * xyz.x + m2[1] * xyz.y + m2[2] * xyz.z,
                                m2[3] * xyz.x + m2[4] * xyz.y + m2[5] * xyz.z,
                                m2[6] * xyz.x + m2[7] * xyz.y + m2[8] * xyz.z);
    MP_writeRGB(dest, pixel, out);
}

// ---------------------------------------------------------------------------------------------
// Merge weight kernels: source an exposure (16-bit RGB), dest its 16-bit weight map. Weight
// parameters: p[0][0] radius fraction, p[1][0] halo value, p[2][0] exposure weight, p[3][0]
// day-night target, p[5][0] luminance exponent.

float MP_hdrGain(__global const struct Params* params)
{
    return pow(2.0f * params->p[2][0], 3.0f);
}

float MP_hdrBilateral(__global const struct Params* params)
{
    return (1.0f - params->p[1][0]) * 1.99f + 0.001f;
}

// "Durchschnitt": the exposure weight for every pixel.
__kernel void MP_calcPixelHDRaverage(const uint sizex, const uint sizey, __global const ushort* source,
                                     __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    dest[(size_t)y * sizex + x] = (ushort)(clamp(params->p[2][0], 0.0f, 1.0f) * MP_HDR_MUL + MP_HDR_ADD);
}

#ifdef CL_COMPILE_ALG_HDR

// "Entropie": l = q^e of the integer luminance; (1 - |p3 - l|) * |1 - l| * e * G.
__kernel void MP_calcPixelFastHDRentropy(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const size_t pixel = (size_t)y * sizex + x;
    const float e = params->p[5][0];
    const float q = (float)MP_integerLuminance(source, pixel, params, 16383.0f) / 65535.0f;
    const float l = pow(q, e);
    const float w = (1.0f - fabs(params->p[3][0] - l)) * fabs(1.0f - l) * e * MP_hdrGain(params);
    dest[pixel] = MP_encodeWeight(w);
}

// "Dia-Scan Intensiv": entropy term of the brightest channel.
__kernel void MP_calcPixelFastHDRmaxentropy(const uint sizex, const uint sizey, __global const ushort* source,
                                            __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const size_t pixel = (size_t)y * sizex + x;
    const float i = (float)MP_maxChannel(source, pixel);
    const float l = pow((0.999f * i + 0.001f) / 65535.0f, params->p[5][0]);
    const float E = -l * log2(l);
    const float w = (1.0f - fabs(params->p[3][0] - E)) * E * MP_hdrGain(params);
    dest[pixel] = MP_encodeWeight(clamp(w, 0.0f, 1.0f));
}

// Distance of q from c = 1 + p3 / 2, normalised by c, times the day-night factor of q.
float MP_hdrAbsDistance(float q, __global const struct Params* params)
{
    const float p3 = params->p[3][0];
    const float c = 1.0f + p3 / 2.0f;
    return (1.0f - fabs(p3 - q)) * MP_hdrGain(params) * fabs(c - q) * params->p[5][0] / c;
}

__kernel void MP_calcPixelFastHDRabsdist(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const size_t pixel = (size_t)y * sizex + x;
    const float q = (float)MP_integerLuminance(source, pixel, params, 16383.0f) / 65535.0f;
    dest[pixel] = MP_encodeWeight(MP_hdrAbsDistance(q, params));
}

// "Dia-Scan": the absolute distance of the brightest channel.
__kernel void MP_calcPixelFastHDRrgbabsdist(const uint sizex, const uint sizey, __global const ushort* source,
                                            __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const size_t pixel = (size_t)y * sizex + x;
    const float q = (float)MP_maxChannel(source, pixel) / 65535.0f;
    dest[pixel] = MP_encodeWeight(MP_hdrAbsDistance(q, params));
}

// "Luminanz Distanz": peaks at mid-grey, shaped by the bilateral exponent.
__kernel void MP_calcPixelFastHDRdistance(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const size_t pixel = (size_t)y * sizex + x;
    const float q = (float)MP_integerLuminance(source, pixel, params, 16383.0f) / 65535.0f;
    const float l = pow(q, params->p[5][0]);
    const float v = pow(log2(2.0f - 2.0f * fabs(0.5f - l)), MP_hdrBilateral(params));
    const float w = (1.0f - fabs(params->p[3][0] - v)) * v * MP_hdrGain(params);
    dest[pixel] = MP_encodeWeight(clamp(w, 0.0f, 1.0f));
}

// "Farbmix": colour difference (each channel difference weighted by the luminance weight of the
// channel it does not involve), shaped by b, times the day-night factor of the gamma luminance.
__kernel void MP_calcPixelFastHDRrgrbgb(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const size_t pixel = (size_t)y * sizex + x;
    const size_t i = pixel * 3;
    const int R = source[i];
    const int G = source[i + 1];
    const int B = source[i + 2];
    const int wr = (int)(params->lumr * 16384.0f);
    const int wg = (int)(params->lumg * 16384.0f);
    const int wb = (int)(params->lumb * 16384.0f);
    const int C = (wg * abs(R - B) + wb * abs(R - G) + wr * abs(G - B)) >> 14;
    const int Y = MP_integerLuminance(source, pixel, params, 16384.0f);
    const float colour = pow((float)C / 65535.0f, MP_hdrBilateral(params));
    const float daynight =
        (1.0f - fabs(params->p[3][0] - pow((float)Y / 65535.0f, params->p[5][0]))) * MP_hdrGain(params);
    const float w = colour * daynight;
    dest[pixel] = w > 1.0f ? (ushort)65535 : (ushort)(w * MP_HDR_MUL + MP_HDR_ADD);
}

// ----- Neighbourhood weight kernels ------------------------------------------------------------
// The walk: rows dy from max(-R', -row) to min(R', height - 1 - row) in steps of s, in row dy
// the columns dx from max(-D, -x) to min(D, width - 1 - x), D = lx[500 + dy] limited to R'; the
// centre takes part. Rows that are not present in the buffer (beyond a band's halo) are skipped.

struct MP_HDRWalk {
    int radius;     // R' = max(R, 1)
    int step;       // s
    int rowFirst;   // first dy
    int rowLast;    // last dy
};

struct MP_HDRWalk MP_hdrWalk(uint x, uint y, uint sizey, __global const struct Params* params)
{
    struct MP_HDRWalk walk;
    int R = (int)(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    if (R < 0) R = 0;
    int s = MP_calcLoopstep(params->loopstep, R, params->gpu_loopstep_mulitplier);
    if (s < 1) s = 1;
    R = R - R % s;
    walk.radius = clamp(R, 1, MP_MAX_KERNEL_HEIGHT);
    walk.step = s;
    const int row = (int)y + params->y_offset;
    walk.rowFirst = max(-walk.radius, -row);
    walk.rowLast = min(walk.radius, params->height - 1 - row);
    return walk;
}

// Spatial weight as the CPU's spatial table holds it: e^(-q / 65535) with
// q = min(65535, trunc(65535 * (dx^2 + dy^2) / R'^2)).
float MP_hdrSpatialQuantised(int dx, int dy, int radius)
{
    const float r2 = (float)radius * (float)radius;
    const float q = fmin(65535.0f, trunc(65535.0f * (float)(dx * dx + dy * dy) / r2));
    return exp(-q / 65535.0f);
}

// trunc(x) limited to 0..65535 (not a number gives 0), as a table index.
int MP_hdrIndex16(float x)
{
    if (!(x > 0.0f)) return 0;
    if (x >= 65535.0f) return 65535;
    return (int)x;
}

// The argument k under which the CPU's difference tables hold a difference d of two 16-bit values:
// their entry 65536 + d holds f(d) for d >= 0 and f(|d| - 1) for d < 0.
int MP_hdrDifferenceArgument(int d)
{
    return d >= 0 ? d : -d - 1;
}

// Range weight 1 / (k / 65535 + 0.001) of the difference a - b of two 16-bit luminances.
float MP_hdrRange16(int a, int b)
{
    return 1.0f / ((float)MP_hdrDifferenceArgument(a - b) / 65535.0f + 0.001f);
}

// Limits w to at most 1, keeping a weight that is not a number (it is stored as 0).
float MP_hdrAtMostOne(float w)
{
    return w > 1.0f ? 1.0f : w;
}

// The small cross of (x, y): up, left, right, down, clamped at the picture's border. Buffer
// rows; a band holds the rows next to its own.
void MP_hdrCross(uint x, uint y, uint sizex, __global const struct Params* params, size_t* n)
{
    const int row = (int)y + params->y_offset;
    const size_t up = (size_t)(row > 0 ? (int)y - 1 : (int)y) * sizex;
    const size_t centre = (size_t)y * sizex;
    const size_t down = (size_t)(row < params->height - 1 ? (int)y + 1 : (int)y) * sizex;
    const size_t xl = x > 0 ? x - 1 : x;
    const size_t xr = x < sizex - 1 ? x + 1 : x;
    n[0] = up + x;
    n[1] = centre + xl;
    n[2] = centre + xr;
    n[3] = down + x;
}

#define MP_HDR_WALK_BEGIN                                                                    \
    for (int dy = walk.rowFirst; dy <= walk.rowLast; dy += walk.step) {                       \
        const int by = (int)y + dy;                                                           \
        if (by < 0 || by >= (int)sizey) continue;                                             \
        const int D = min((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], walk.radius);           \
        const int dxFirst = max(-D, -(int)x);                                                 \
        const int dxLast = min(D, (int)sizex - 1 - (int)x);                                   \
        for (int dx = dxFirst; dx <= dxLast; dx += walk.step) {                               \
            const size_t n = (size_t)by * sizex + (size_t)((int)x + dx);

#define MP_HDR_WALK_END \
        }               \
    }

// Gamma index of a 16-bit luminance k: trunc((k / 65535)^e * 65535) limited to 0..65535, the
// CPU's gamma table (HDRlinear, HDRquadriclinear, HDRlumentropy).
int MP_hdrGammaIndex(int k, __global const struct Params* params)
{
    return MP_hdrIndex16(pow((float)k / 65535.0f, params->p[5][0]) * 65535.0f);
}

// "lineare Luminanz": mean shaped difference of the gamma indices g = gamma(L14). A neighbour
// adds trunc((k / 65535)^b * 65535) of the difference table's argument k of g_n - g_c; the sum
// over the walk (centre included) / 65535 / count, times the day-night factor of g_c and G. For
// R' = 1 the cross of four: sum / 16383.
__kernel void MP_calcPixelHDRlinear(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const struct MP_HDRWalk walk = MP_hdrWalk(x, y, sizey, params);
    const size_t pixel = (size_t)y * sizex + x;
    const float b = MP_hdrBilateral(params);
    const float G = MP_hdrGain(params);
    const int gc = MP_hdrGammaIndex(MP_integerLuminance(source, pixel, params, 16383.0f), params);
    const float D = 1.0f - fabs(params->p[3][0] - (float)gc / 65535.0f);
    long S = 0;
    if (walk.radius == 1) {
        size_t cross[4];
        MP_hdrCross(x, y, sizex, params, cross);
        for (int k = 0; k < 4; k++) {
            const int gn = MP_hdrGammaIndex(MP_integerLuminance(source, cross[k], params, 16383.0f), params);
            S += MP_hdrIndex16(pow((float)MP_hdrDifferenceArgument(gn - gc) / 65535.0f, b) * 65535.0f);
        }
        dest[pixel] = MP_encodeWeight((float)S / 16383.0f * (D * G));
        return;
    }
    int count = 0;
    MP_HDR_WALK_BEGIN
        const int gn = MP_hdrGammaIndex(MP_integerLuminance(source, n, params, 16383.0f), params);
        S += MP_hdrIndex16(pow((float)MP_hdrDifferenceArgument(gn - gc) / 65535.0f, b) * 65535.0f);
        count++;
    MP_HDR_WALK_END
    dest[pixel] = MP_encodeWeight(D * ((float)S / 65535.0f) / (float)max(count, 1) * G);
}

// "Luminanz RGB": the neighbours' colour deviation relative to the centre's luminance. The same
// quantities as the CPU operator: 16-bit luminances Y = L16, deviations (sum of |channel - Y|) >> 2,
// the value index trunc(V / (F + 0.001)) limited to 65535 (a value of at most 4), range weights of
// the truncated centre luminance, quantised spatial weights; for R' = 1 the cross of four.
__kernel void MP_calcPixelHDRlumrgb(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const struct MP_HDRWalk walk = MP_hdrWalk(x, y, sizey, params);
    const size_t pixel = (size_t)y * sizex + x;
    const float b = MP_hdrBilateral(params);
    const float G = MP_hdrGain(params);
    const float p3 = params->p[3][0];
    if (walk.radius == 1) {
        size_t cross[4];
        MP_hdrCross(x, y, sizex, params, cross);
        const int Yc = MP_integerLuminance(source, pixel, params, 16384.0f);
        const float I = 1.0f / ((float)Yc / 65535.0f + 0.001f);
        float sumRho = 0.0f;
        float num = 0.0f;
        for (int k = 0; k < 4; k++) {
            const size_t n = cross[k];
            const int Yn = MP_integerLuminance(source, n, params, 16384.0f);
            const size_t i = n * 3;
            const float V = (float)((abs((int)source[i + 1] - Yn) + abs((int)source[i] - Yn) +
                                     abs((int)source[i + 2] - Yn)) >> 2);
            const float rho = MP_hdrRange16(Yc, Yn);
            const int X = MP_hdrIndex16(I * V);
            sumRho += rho;
            num += rho * pow(4.0f * (float)X / 65535.0f, b);
        }
        const float D = (1.0f - fabs(p3 - (float)Yc / 65535.0f)) * G;
        dest[pixel] = MP_encodeWeight(D / sumRho * num);
        return;
    }
    const size_t ic = pixel * 3;
    // F and H rounded step by step like the CPU: a fused multiply-add moves F * 65535 across an
    // integer now and then, and H one step changes the range weight of equal neighbours by 1.5 %.
    float F;
    int H;
    {
#pragma OPENCL FP_CONTRACT OFF
        F = ((float)source[ic] * params->lumr + (float)source[ic + 1] * params->lumg +
             (float)source[ic + 2] * params->lumb) / 65535.0f;
        H = MP_hdrIndex16(F * 65535.0f);
    }
    const float I = 1.0f / (F + 0.001f);
    float num = 0.0f;
    float den = 0.0f;
    MP_HDR_WALK_BEGIN
        const int Yn = MP_integerLuminance(source, n, params, 16384.0f);
        const size_t i = n * 3;
        const float V = (float)((abs((int)source[i + 1] - Yn) + abs((int)source[i] - Yn) +
                                 abs((int)source[i + 2] - Yn)) >> 2);
        const int X = MP_hdrIndex16(I * V);
        const float u = MP_hdrSpatialQuantised(dx, dy, walk.radius) * MP_hdrRange16(H, Yn);
        num += u * pow(4.0f * (float)X / 65535.0f, b);
        den += u;
    MP_HDR_WALK_END
    dest[pixel] = MP_encodeWeight((1.0f - fabs(p3 - F)) * num / den * G);
}

// Log-linear: the gamma luminance l = (L14 / 65535)^e and its base-2 logarithm; the value of a
// neighbour is ((k / 524287)^2)^b with k = trunc(|log2 l_n - log2 l_c| * 524287) (the CPU's
// 524,288-entry table; ratios of 2 or more take its last entry, two black pixels do not differ,
// one black pixel differs by the last entry), b = (1 - halo) * 1.999 + 0.001; range weights of the
// linear luminances, quantised spatial weights; fourth root. For R' = 1 the cross of four with
// log-domain weights and the one-sided day-night factor.
float MP_hdrLogLuminance(__global const ushort* source, size_t pixel, __global const struct Params* params)
{
    return pow((float)MP_integerLuminance(source, pixel, params, 16383.0f) / 65535.0f, params->p[5][0]);
}

// Table index of |log2 ln - log2 lc|: two black pixels do not differ (0), one black pixel
// differs infinitely (the last entry).
int MP_hdrLogIndex(float ln, float lc)
{
    if (ln > 0.0f && lc > 0.0f) {
        const float a = fabs(log(ln) / log(2.0f) - log(lc) / log(2.0f));
        if (!(a < 1.0f)) return 524287;
        return min(524287, (int)(a * 524287.0f));
    }
    return ln > 0.0f || lc > 0.0f ? 524287 : 0;
}

float MP_hdrLogValue(int k, float b)
{
    const float r = (float)k / 524287.0f;
    const float r2 = r * r;
    return fabs(1.0f - b) <= 0.001f ? r2 : pow(r2, b);
}

__kernel void MP_calcPixelHDRloglinear(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const struct MP_HDRWalk walk = MP_hdrWalk(x, y, sizey, params);
    const size_t pixel = (size_t)y * sizex + x;
    const float b = (1.0f - params->p[1][0]) * 1.999f + 0.001f;
    const float G = MP_hdrGain(params);
    const float p3 = params->p[3][0];
    const float lc = MP_hdrLogLuminance(source, pixel, params);
    if (walk.radius == 1) {
        size_t cross[4];
        MP_hdrCross(x, y, sizex, params, cross);
        float sumAlpha = 0.0f;
        float num = 0.0f;
        for (int k = 0; k < 4; k++) {
            const float ln = MP_hdrLogLuminance(source, cross[k], params);
            float alpha;
            int index;
            if (ln > 0.0f && lc > 0.0f) {
                const float delta = fabs(log(ln) / log(2.0f) - log(lc) / log(2.0f));
                alpha = 1.0f / (delta + 0.001f);
                index = delta < 1.0f ? min(524287, (int)(delta * 524287.0f)) : 524287;
            } else if (ln > 0.0f || lc > 0.0f) {
                alpha = 0.0f;  // an infinite logarithm difference
                index = 524287;
            } else {
                alpha = 1.0f / 0.001f;
                index = 0;
            }
            sumAlpha += alpha;
            num += alpha * MP_hdrLogValue(index, b);
        }
        const float Dn = p3 >= lc ? 1.0f - (p3 - lc) : 1.0f;
        const float w = MP_hdrAtMostOne(150.0f * G * Dn * num / sumAlpha);
        dest[pixel] = MP_encodeWeight(sqrt(sqrt(w)));
        return;
    }
    float num = 0.0f;
    float den = 0.0f;
    MP_HDR_WALK_BEGIN
        const float ln = MP_hdrLogLuminance(source, n, params);
        const float rho = MP_hdrSpatialQuantised(dx, dy, walk.radius) / (fabs(lc - ln) + 0.001f);
        num += rho * MP_hdrLogValue(MP_hdrLogIndex(ln, lc), b);
        den += rho;
    MP_HDR_WALK_END
    float w = (1.0f - fabs(p3 - lc)) * num / den * G * 150.0f;
    if (w < 0.0f) w = 0.0f;
    w = MP_hdrAtMostOne(w);
    dest[pixel] = MP_encodeWeight(sqrt(sqrt(w)));
}

// Quadric-linear: gamma indices P = gamma(L16); a neighbour with the difference table's argument k
// of P_c - P_n has the range weight f = 1 / (k / 65535 + 0.001) and the value (k / 65535)^(4 b) f,
// both times its quantised spatial weight; 150 G times the day-night factor of P_c times the
// weighted mean, at most 1; eighth root. For R' = 1 the cross of four without spatial weights.

// Range weight f (MP_hdrRange16) and value of the neighbour P_n of P_c.
float2 MP_hdrQuadricTerms(int Pc, int Pn, float b4)
{
    const float f = MP_hdrRange16(Pc, Pn);
    return (float2)(f, pow((float)MP_hdrDifferenceArgument(Pc - Pn) / 65535.0f, b4) * f);
}

__kernel void MP_calcPixelHDRquadriclinear(const uint sizex, const uint sizey, __global const ushort* source,
                                           __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const struct MP_HDRWalk walk = MP_hdrWalk(x, y, sizey, params);
    const size_t pixel = (size_t)y * sizex + x;
    const float b4 = 4.0f * MP_hdrBilateral(params);
    const int Pc = MP_hdrGammaIndex(MP_integerLuminance(source, pixel, params, 16384.0f), params);
    const float T = (1.0f - fabs(params->p[3][0] - (float)Pc / 65535.0f)) * MP_hdrGain(params) * 150.0f;
    float num = 0.0f;
    float den = 0.0f;
    if (walk.radius == 1) {
        size_t cross[4];
        MP_hdrCross(x, y, sizex, params, cross);
        for (int k = 0; k < 4; k++) {
            const int Pn = MP_hdrGammaIndex(MP_integerLuminance(source, cross[k], params, 16384.0f), params);
            const float2 t = MP_hdrQuadricTerms(Pc, Pn, b4);
            den += t.x;
            num += t.y;
        }
    } else {
        MP_HDR_WALK_BEGIN
            const int Pn = MP_hdrGammaIndex(MP_integerLuminance(source, n, params, 16384.0f), params);
            const float2 t = MP_hdrQuadricTerms(Pc, Pn, b4);
            const float U = MP_hdrSpatialQuantised(dx, dy, walk.radius);
            den += U * t.x;
            num += U * t.y;
        MP_HDR_WALK_END
    }
    const float w = MP_hdrAtMostOne(T / den * num);
    dest[pixel] = MP_encodeWeight(sqrt(sqrt(sqrt(w))));
}

// Saturation and lightness: brightest channel M and channel ratio S = trunc(min / max * 65535)
// in 16-bit units; value (|S_n - S_c| / 65535)^b + (|M_n - M_c| / 65535)^b, range weights of the
// 16-bit luminances L16, quantised spatial weights; square root. For R' = 1 the cross of four
// with the centre's own weight in the denominator.
int2 MP_hdrSatPixel(__global const ushort* source, size_t pixel)
{
    const size_t i = pixel * 3;
    const int M = max(max((int)source[i], (int)source[i + 1]), (int)source[i + 2]);
    const int m = min(min((int)source[i], (int)source[i + 1]), (int)source[i + 2]);
    const int S = M > 0 ? (int)((float)m / (float)M * 65535.0f) : 0;
    return (int2)(M, S);
}

float MP_hdrSatValue(int2 n, int2 c, float b)
{
    return pow((float)MP_hdrDifferenceArgument(n.y - c.y) / 65535.0f, b) +
           pow((float)MP_hdrDifferenceArgument(n.x - c.x) / 65535.0f, b);
}

__kernel void MP_calcPixelHDRsatlig(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const struct MP_HDRWalk walk = MP_hdrWalk(x, y, sizey, params);
    const size_t pixel = (size_t)y * sizex + x;
    const float b = MP_hdrBilateral(params);
    const int2 c = MP_hdrSatPixel(source, pixel);
    const int Yc = MP_integerLuminance(source, pixel, params, 16384.0f);
    const float D = (1.0f - fabs(params->p[3][0] - (float)Yc / 65535.0f)) * MP_hdrGain(params) * 10.0f;
    float num = 0.0f;
    float den = 0.0f;
    if (walk.radius == 1) {
        size_t cross[4];
        MP_hdrCross(x, y, sizex, params, cross);
        float sumRho = 0.0f;
        for (int k = 0; k < 4; k++) {
            const float rho = MP_hdrRange16(Yc, MP_integerLuminance(source, cross[k], params, 16384.0f));
            num += rho * MP_hdrSatValue(MP_hdrSatPixel(source, cross[k]), c, b);
            sumRho += rho;
        }
        const float U1 = MP_hdrSpatialQuantised(1, 0, 1);
        num *= U1;
        den = U1 * sumRho + MP_hdrSpatialQuantised(0, 0, 1) * MP_hdrRange16(0, 0);
    } else {
        MP_HDR_WALK_BEGIN
            const float rho = MP_hdrSpatialQuantised(dx, dy, walk.radius) *
                              MP_hdrRange16(Yc, MP_integerLuminance(source, n, params, 16384.0f));
            num += rho * MP_hdrSatValue(MP_hdrSatPixel(source, n), c, b);
            den += rho;
        MP_HDR_WALK_END
    }
    const float w = MP_hdrAtMostOne(D / den * num);
    dest[pixel] = MP_encodeWeight(sqrt(w));
}

// "Luminanz Entropie": gamma indices P = gamma(L16). A neighbour has the range weight
// 1 / (k / 65535 + 0.001) of the difference table's argument k of P_c - P_n times its quantised
// spatial weight, and the value (2 j / 65535)^b with j the index trunc(Q * 32767.5) (0 below 0,
// 65535 above 2) of Q = -q log2(0.999 q + 0.001) + (k / 65535)^0.1, q = P_n / 65535. The weighted
// mean times G and the day-night factor of P_c against trunc(65535 p3). For R' = 1 the centre
// (spatial weight 1) and the cross of four (spatial weight e^-1), day-night factor against p3.
float MP_hdrEntropyValue(int Pn, int k, float b)
{
    const float q = (float)Pn / 65535.0f;
    const float Q = -q * (log(0.999f * q + 0.001f) / log(2.0f)) + pow((float)k / 65535.0f, 0.1f);
    int j;
    if (Q < 0.0f)
        j = 0;
    else if (Q > 2.0f)
        j = 65535;
    else
        j = min(65535, (int)(Q * 32767.5f));
    return pow(2.0f * (float)j / 65535.0f, b);
}

__kernel void MP_calcPixelHDRlumentropy(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey) return;
    const struct MP_HDRWalk walk = MP_hdrWalk(x, y, sizey, params);
    const size_t pixel = (size_t)y * sizex + x;
    const float b = MP_hdrBilateral(params);
    const float G = MP_hdrGain(params);
    const int Pc = MP_hdrGammaIndex(MP_integerLuminance(source, pixel, params, 16384.0f), params);
    if (walk.radius == 1) {
        size_t cross[4];
        MP_hdrCross(x, y, sizex, params, cross);
        const float rhoC = MP_hdrSpatialQuantised(0, 0, 1) * MP_hdrRange16(0, 0);
        float num = rhoC * MP_hdrEntropyValue(Pc, 0, b);
        float den = rhoC;
        const float U1 = MP_hdrSpatialQuantised(1, 0, 1);
        for (int k = 0; k < 4; k++) {
            const int Pn = MP_hdrGammaIndex(MP_integerLuminance(source, cross[k], params, 16384.0f), params);
            const float rho = U1 * MP_hdrRange16(Pc, Pn);
            num += rho * MP_hdrEntropyValue(Pn, MP_hdrDifferenceArgument(Pc - Pn), b);
            den += rho;
        }
        const float T = (1.0f - fabs(params->p[3][0] - (float)Pc / 65535.0f)) * G;
        dest[pixel] = MP_encodeWeight(T / den * num);
        return;
    }
    const float target = (float)(int)(65535.0f * params->p[3][0]);
    float num = 0.0f;
    float den = 0.0f;
    MP_HDR_WALK_BEGIN
        const int Pn = MP_hdrGammaIndex(MP_integerLuminance(source, n, params, 16384.0f), params);
        const float rho = MP_hdrSpatialQuantised(dx, dy, walk.radius) * MP_hdrRange16(Pc, Pn);
        num += rho * MP_hdrEntropyValue(Pn, MP_hdrDifferenceArgument(Pc - Pn), b);
        den += rho;
    MP_HDR_WALK_END
    const float w = (1.0f - fabs(target - (float)Pc) / 65535.0f) * num / den * G;
    dest[pixel] = MP_encodeWeight(w);
}

#endif  // CL_COMPILE_ALG_HDR
