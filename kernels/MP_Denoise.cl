// Denoise operators: the device twins of engine/operators/MP_Denoise.cpp, MP_LuminanceHD.cpp and
// MP_DenoiseBilateral.cpp.

// The median of nine values by the 19-exchange network: each exchange (a, b) leaves the smaller
// value in a and the larger in b; the median ends in place 4.
float MP_median9(float v[9])
{
    const int pairs[19][2] = {{1, 2}, {4, 5}, {7, 8}, {0, 1}, {3, 4}, {6, 7}, {1, 2}, {4, 5}, {7, 8}, {0, 3},
                              {5, 8}, {4, 7}, {3, 6}, {1, 4}, {2, 5}, {4, 7}, {4, 2}, {6, 4}, {4, 2}};
    for (int k = 0; k < 19; ++k) {
        const float a = v[pairs[k][0]];
        const float b = v[pairs[k][1]];
        v[pairs[k][0]] = fmin(a, b);
        v[pairs[k][1]] = fmax(a, b);
    }
    return v[4];
}

// "Entrauschen (Median)": per channel the median m of the 3 x 3 window (rows clamped to the
// uploaded rows, which carry the halo of one row, so that the picture's first and last rows repeat,
// in panorama mode too, as on the CPU; columns clamped, or wrapped in panorama mode),
// r = m s + c (1 - s) with s = p[0][0], faded through the "Maskierung" curve over the centre's
// luminance, then the operator tail.
#ifndef CL_DISABLE_PixelDeNoiseMedian
__kernel void MP_calcPixelDeNoiseMedian(const uint sizex, const uint sizey, __global const ushort* source,
                                        __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float lum0 = MP_luminance(c0, params);
    float r[9], g[9], b[9];
    int k = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = clamp((int)y + dy, 0, (int)sizey - 1);
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = (int)x + dx;
            if (params->panoramamode)
                xx = xx < 0 ? (int)sizex - 1 : (xx >= (int)sizex ? 0 : xx);
            else
                xx = clamp(xx, 0, (int)sizex - 1);
            const float3 v = MP_readRGB(source, (size_t)yy * sizex + xx);
            r[k] = v.x;
            g[k] = v.y;
            b[k] = v.z;
            ++k;
        }
    }
    const float s = params->p[0][0];
    float3 result = (float3)(MP_median9(r), MP_median9(g), MP_median9(b)) * s + c0 * (1.0f - s);
    const float w = MP_cubicSplineFromCoefficients(lum0, params);
    result = c0 + (result - c0) * w;
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, result, MP_LAYER_ROW(DeNoiseMedian),
                    MP_GEOMETRY_ROW(DeNoiseMedian), params);
}
#endif

// ---------------------------------------------------------------------------------------------
// Luminance HD denoise and sharpen: the device twins of engine/operators/MP_LuminanceHD.cpp. The
// same non-local mean as the CPU's search (diamond patch of radius K clipped to the rows present,
// diamond window of radius L limited so that no candidate's patch leaves them), the distance
// quantised to 1/65535 as the CPU's table index is, its weight exp(-D^2 / h^2) computed where the
// CPU looks it up, and the mask from the spline coefficients where the CPU reads its table.
#if !defined(CL_DISABLE_PixelDeNoiseLumHD) || !defined(CL_DISABLE_PixelHDLumSharpen)

// Quality level trunc(9 q + 0.1) limited to 0..9 (values outside the slider come from presets).
int MP_nlmLevel(float q)
{
    return (int)fmin(fmax(q * 9.0f + 0.1f, 0.0f), 9.0f);
}

// Noise width (1 - (1 - f)^0.5) (s s f 0.09) + 0.000001, the preview scale f limited to 0..1.
float MP_nlmNoiseWidth(float s, float f)
{
    f = fmin(fmax(f, 0.0f), 1.0f);
    return (1.0f - pow(1.0f - f, 0.5f)) * (s * s * f * 0.09f) + 0.000001f;
}

float MP_nlmLuminanceAt(__global const ushort* source, int width, int x, int y, __global const struct Params* params)
{
    return MP_luminance(MP_readRGB(source, (size_t)y * width + x), params);
}

// The weighted sums of the pixel (x, y)'s window: the weights times the candidates' colours in
// xyz, the weight sum in w (at least 1: the pixel's own distance is 0).
float4 MP_nlmLuminanceMean(int x, int y, int width, int height, __global const ushort* source,
                           __global const struct Params* params, int K, int L, float h)
{
    const int top = -min(K, y), bottom = min(K, height - 1 - y);
    const int left = -min(K, x), right = min(K, width - 1 - x);
    float own[5][5], k[5][5];  // the pixel's patch luminance and the patch weights, K <= 2
    float sk = 0.0f;
    for (int dy = top; dy <= bottom; ++dy) {
        const int r = K - abs(dy);
        for (int dx = max(left, -r); dx <= min(right, r); ++dx) {
            k[dy + 2][dx + 2] = exp(-(float)(dx * dx + dy * dy));
            sk += k[dy + 2][dx + 2];
            own[dy + 2][dx + 2] = MP_nlmLuminanceAt(source, width, x + dx, y + dy, params);
        }
    }
    const float inverse = 1.0f / (h * h);
    const float scale = 65535.0f / sk;
    float4 sums = (float4)(0.0f);
    const int v0 = max(y - L, -top), v1 = min(y + L, height - 1 - bottom);
    for (int v = v0; v <= v1; ++v) {
        const int r = L - abs(v - y);
        const int u0 = max(x - r, -left), u1 = min(x + r, width - 1 - right);
        for (int u = u0; u <= u1; ++u) {
            float sl = 0.0f;
            for (int dy = top; dy <= bottom; ++dy) {
                const int pr = K - abs(dy);
                for (int dx = max(left, -pr); dx <= min(right, pr); ++dx) {
                    const float d = MP_nlmLuminanceAt(source, width, u + dx, v + dy, params) - own[dy + 2][dx + 2];
                    sl += k[dy + 2][dx + 2] * (d * d);
                }
            }
            const float D = fmin(trunc(sl * scale), 65535.0f) * MP_SAMPLE_SCALE;
            const float W = exp(-(D * D) * inverse);
            sums += (float4)(MP_readRGB(source, (size_t)v * width + u) * W, W);
        }
    }
    return sums;
}

// The pixel's effect: the mean faded in by the "Maskierung" spline (denoise), or c + 1.2 (c - mean)
// faded in (sharpen).
float3 MP_nlmLuminanceEffect(int x, int y, int width, int height, __global const ushort* source,
                             __global const struct Params* params, float3 c0, int sharpen)
{
    const int level = MP_nlmLevel(params->p[1][0]);
    const int K = level < 2 ? 1 : 2;
    const float h = MP_nlmNoiseWidth(params->p[0][0], params->previewscalingfactor);
    const float4 n = MP_nlmLuminanceMean(x, y, width, height, source, params, K, level + 1, h);
    const float m = MP_cubicSplineFromCoefficients(MP_luminance(c0, params), params);
    if (sharpen) {
        const float3 mean = n.xyz / n.w;
        const float3 twice = 2.0f * c0 - mean;
        return c0 * (1.0f - m) + (twice + 0.2f * (twice - c0)) * m;
    }
    return c0 * (1.0f - m) + n.xyz * (m / n.w);
}

#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float3 e = MP_nlmLuminanceEffect((int)x, (int)y, (int)sizex, (int)sizey, source, params, c0, 0);
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, e, MP_LAYER_ROW(DeNoiseLumHD),
                    MP_GEOMETRY_ROW(DeNoiseLumHD), params);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global const ushort* source,
                                       __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float3 e = MP_nlmLuminanceEffect((int)x, (int)y, (int)sizex, (int)sizey, source, params, c0, 1);
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, e, MP_LAYER_ROW(HDLumSharpen),
                    MP_GEOMETRY_ROW(HDLumSharpen), params);
}
#endif

// ---------------------------------------------------------------------------------------------
// Wide bilateral denoisers: the device twins of engine/operators/MP_DenoiseBilateral.cpp. The same
// radius, step and outline as the CPU drivers (raw radius trunc(500 p[0][0] previewscalingfactor
// unit_kernel_multiplier) limited to 0..500, step MP_calcLoopstep with the device multiplier, the
// radius lowered to a multiple of the step, at least 1), computed per sample where the CPU looks up:
// - spatial weight exp(-(dx^2 + dy^2) / K^2) (the CPU's Gaussian is exp(-(dx^2 + dy^2) / (2 r^2)));
// - luminance the float dot product of each sample's colour (the CPU's 14-bit plane);
// - range weights, protection, detail and match powers computed (the CPU's 16-bit tables);
// - rows from -K raised by the step while above the buffer, in panorama mode too (the CPU starts at
//   the top row there); columns clipped, or in panorama mode taken modulo the width;
// - the "Maskierung" from the spline coefficients at lum0; the operator tail (layer row, shape areas
//   on the picture's rows through y_offset) on every pixel.
// A pixel whose window takes no sample keeps its colour, as on the CPU.
#if !defined(CL_DISABLE_PixelColorClouds) || !defined(CL_DISABLE_PixelDeNoiseBanding) || \
    !defined(CL_DISABLE_PixelSkySmooth)

// (radius K, step) of the wide window.
int2 MP_wideRadiusStep(__global const struct Params* params)
{
    float size = 500.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    size = size > 0.0f ? fmin(size, 500.0f) : 0.0f;  // NaN counts as 0
    int k = (int)size;
    const int step = max(MP_calcLoopstep(params->loopstep, k, params->gpu_loopstep_mulitplier), 1);
    k -= k % step;
    return (int2)(max(k, 1), step);
}

// The sample column of x + dx, or -1 when it lies outside the picture (outside panorama mode).
int MP_wideColumn(int x, int dx, int width, int panorama)
{
    int xx = x + dx;
    if (panorama) {
        xx %= width;
        return xx < 0 ? xx + width : xx;
    }
    return xx >= 0 && xx < width ? xx : -1;
}

// The colour clouds (restore 1) or the banding (restore 0) of the pixel (x, y): the edge-aware mean
// m of the window, the protection q = (clamp(32 mean |L0 - Ln|, 0, 1))^(0.05 + f s) (squared for the
// colour clouds), S = m (1 - q) + c0 q, for the colour clouds restored to the pixel's luminance
// (S L0 / (lum(S) + 0.001 / 65535), limited to 1), faded in by the "Maskierung" curve.
float3 MP_wideClouds(int x, int y, int width, int height, __global const ushort* source,
                     __global const struct Params* params, float3 c0, int restore, float exponentPerStrength)
{
    const int2 ks = MP_wideRadiusStep(params);
    const int K = ks.x, step = ks.y;
    const float lum0 = MP_luminance(c0, params);
    const float spatial = 1.0f / (float)(K * K);
    int first = -K;
    while (y + first < 0) first += step;
    const int last = min(K, height - 1 - y);
    float3 sum = (float3)(0.0f);
    float weights = 0.0f, spread = 0.0f;
    for (int dy = first; dy <= last; dy += step) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const size_t row = (size_t)(y + dy) * width;
        for (int dx = -h; dx <= h; dx += step) {
            const int xx = MP_wideColumn(x, dx, width, params->panoramamode);
            if (xx < 0) continue;
            const float3 c1 = MP_readRGB(source, row + (size_t)xx);
            const float d = fabs(lum0 - MP_luminance(c1, params));
            const float w = exp(-(float)(dx * dx + dy * dy) * spatial) / (d + 0.01f);
            sum += c1 * w;
            spread += d * w;
            weights += w;
        }
    }
    if (!(weights > 0.0f)) return c0;
    float q = pow(clamp(32.0f * spread / weights, 0.0f, 1.0f), 0.05f + exponentPerStrength * params->p[1][0]);
    if (restore) q *= q;
    float3 e = sum / weights * (1.0f - q) + c0 * q;
    if (restore) e = fmin(e * (lum0 / (MP_luminance(e, params) + MP_EPSILON * MP_SAMPLE_SCALE)), 1.0f);
    return mix(c0, e, MP_cubicSplineFromCoefficients(lum0, params));
}

#endif

#ifndef CL_DISABLE_PixelColorClouds
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global const ushort* source,
                                      __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float3 e = MP_wideClouds((int)x, (int)y, (int)sizex, (int)sizey, source, params, c0, 1, 1.95f);
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, e, MP_LAYER_ROW(ColorClouds),
                    MP_GEOMETRY_ROW(ColorClouds), params);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float3 e = MP_wideClouds((int)x, (int)y, (int)sizex, (int)sizey, source, params, c0, 0, 1.45f);
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, e, MP_LAYER_ROW(DeNoiseBanding),
                    MP_GEOMETRY_ROW(DeNoiseBanding), params);
}
#endif

// "Himmel entrauschen": the edge-aware mean of the window (weights spatial / (|L0 - Ln| + 0.05)) mixed
// with the pixel by the detail share J = mean |L0 - Ln|^p, p = (0.999 p[1][0] + 0.001) 2, then applied
// by the match (1 - D / 3)^24 of the window's colour direction with the sky colour p[2][2..4]
// (D the summed channel difference of the two normalised directions, each plus 0.001).
#ifndef CL_DISABLE_PixelSkySmooth
__kernel void MP_calcPixelSkySmooth(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const int2 ks = MP_wideRadiusStep(params);
    const int K = ks.x, step = ks.y;
    const float power = (params->p[1][0] * (1.0f - 0.001f) + 0.001f) * 2.0f;
    const float lum0 = MP_luminance(c0, params);
    const float spatial = 1.0f / (float)(K * K);
    int first = -K;
    while ((int)y + first < 0) first += step;
    const int last = min(K, (int)sizey - 1 - (int)y);
    float3 sum = (float3)(0.0f);
    float weights = 0.0f, detail = 0.0f;
    for (int dy = first; dy <= last; dy += step) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const size_t row = (size_t)((int)y + dy) * sizex;
        for (int dx = -h; dx <= h; dx += step) {
            const int xx = MP_wideColumn((int)x, dx, (int)sizex, params->panoramamode);
            if (xx < 0) continue;
            const float3 c1 = MP_readRGB(source, row + (size_t)xx);
            const float v = fabs(lum0 - MP_luminance(c1, params));
            const float w = exp(-(float)(dx * dx + dy * dy) * spatial) / (v + 0.05f);
            detail += powr(v, power) * w;  // v >= 0: powr, without pow's handling of negative bases
            sum += c1 * w;
            weights += w;
        }
    }
    float3 e = c0;
    if (weights > 0.0f) {
        const float J = detail / weights;
        e = sum / weights * (1.0f - J) + c0 * J;
        const float3 sky = (float3)(params->p[2][2], params->p[2][3], params->p[2][4]) + 0.001f;
        const float3 diff = fabs(fast_normalize(sky) - fast_normalize(sum + 0.001f));
        const float match = pow(1.0f - (diff.x + diff.y + diff.z) * 0.33333f, 24.0f);
        e = c0 * (1.0f - match) + e * match;
    }
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, e, MP_LAYER_ROW(SkySmooth), MP_GEOMETRY_ROW(SkySmooth),
                    params);
}
#endif
