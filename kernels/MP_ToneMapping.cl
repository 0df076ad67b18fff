// Device kernels of the local tone-mapping operators "Tonemapping Intensiv" and "Tonemapping
// Mittelwert". They compute the operators of the CPU drivers of the same names directly, without
// their tables: luminances are float dot products of each sample's colour, the spatial weight is
// exp(-(dx^2 + dy^2) / r^2) per sample, light compression, edge protection and mask are evaluated
// directly, and the layer blend and shape areas (rows 6 and 7) always run through the common
// operator tail. Joined after MP_Common.cl, whose record, helpers and tail they use.
#ifdef CL_COMPILE_ALG_TONEMAPPING

// Window statistics of one pixel: local mean and local contrast of the luminance, 0..1.
struct MP_TMStats {
    float mean;
    float contrast;
};

// Radius r and step s: r0 = trunc(500 p[0][0] previewscalingfactor unit_kernel_multiplier)
// (at most 500), s = loopstep + r0 / trunc(gpu_loopstep_mulitplier) (at least 1), r = r0 - r0 mod
// s raised to at least 1.
int2 MP_tmRadiusStep(__global const struct Params* params)
{
    int r = (int)clamp(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0.0f,
                       (float)MP_MAX_KERNEL_HEIGHT);
    int s = MP_calcLoopstep(params->loopstep, r, params->gpu_loopstep_mulitplier);
    if (s < 1) s = 1;
    r = max(r - r % s, 1);
    return (int2)(r, s);
}

// Range-weighted window around buffer pixel (x, y) with centre luminance l0. Rows from -r on the
// step grid (the first inside the picture) to min(r, height - 1 - row); columns -h..h of the
// row's outline on the step grid, limited to the picture, or all of them wrapped around the
// picture's width in panorama mode. A window without weight counts as the centre alone.
struct MP_TMStats MP_tmWindow(uint x, uint y, uint sizex, uint sizey, __global const ushort* source, float l0,
                              __global const struct Params* params)
{
    const int2 rs = MP_tmRadiusStep(params);
    const int r = rs.x;
    const int s = rs.y;
    const int row = (int)y + params->y_offset;
    const int width = (int)sizex;
    const float r2 = (float)(r * r);
    int dy0 = -r;
    if (row + dy0 < 0) dy0 += (-(row + dy0) + s - 1) / s * s;
    const int dyLast = min(r, params->height - 1 - row);
    float S0 = 0.0f;
    float S1 = 0.0f;
    float S3 = 0.0f;
    for (int dy = dy0; dy <= dyLast; dy += s) {
        const int by = (int)y + dy;
        if (by < 0 || by >= (int)sizey) continue;  // outside the rows the band holds
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        int dx0 = -h;
        int dx1 = h;
        if (!params->panoramamode) {
            if ((int)x + dx0 < 0) dx0 += (-((int)x + dx0) + s - 1) / s * s;
            dx1 = min(h, width - 1 - (int)x);
        }
        for (int dx = dx0; dx <= dx1; dx += s) {
            int bx = (int)x + dx;
            if (params->panoramamode) {
                bx %= width;
                if (bx < 0) bx += width;
            }
            const float l1 = MP_luminance(MP_readRGB(source, (size_t)by * sizex + (size_t)bx), params);
            const float d = exp(-(float)(dx * dx + dy * dy) / r2) / (fabs(l0 - l1) + 0.001f);
            S0 += d;
            S1 += l1 * d;
            S3 += fabs(l1 - l0) * d;
        }
    }
    struct MP_TMStats stats;
    if (S0 > 0.0f) {
        stats.mean = S1 / S0;
        stats.contrast = S3 / S0;
    } else {
        stats.mean = l0;
        stats.contrast = 0.0f;
    }
    return stats;
}

// Highlight compression: v = 0.99 lc + 0.01, f = (l0 - (1 - v)) / v; where f > 0 each channel
// becomes c + f (c^(1.001 + 0.999 lc) - c).
float3 MP_calcTMtonecompression(float3 c, float l0, float lc)
{
    const float v = 0.99f * lc + 0.01f;
    const float f = (l0 - (1.0f - v)) / v;
    if (!(f > 0.0f)) return c;
    return c + f * (pow(c, (float3)(1.001f + 0.999f * lc)) - c);
}

// The damping of the new colour towards t: by its brightness (0.7) and near black and white.
float3 MP_calcTMdamp(float3 t, float3 n, float l0, __global const struct Params* params)
{
    n = t + (0.7f * (1.0f - clamp(MP_luminance(n, params), 0.0f, 1.0f)) + 0.3f) * (n - t);
    const float q = fabs(0.5f - l0) * 2.0f;
    const float q2 = q * q;
    return t + (1.0f - q2 * q2 * q2) * (n - t);
}

// Edge protection by the local contrast A times the strength, clamped to 0..1.
float3 MP_calcTMedgeprotect(float3 t, float3 n, float A, float strength, __global const struct Params* params)
{
    const float w = clamp(1.0f - pow(A * strength, params->tmedgeprotectexp) * params->tmedgeprotectmul, 0.0f, 1.0f);
    return t + (n - t) * w;
}

// The operators' common end: damping, edge protection, mask, then the operator tail (layer blend
// of the kernel's layer row, shape areas of its geometry row, 16-bit store).
void MP_tmFinish(__global const ushort* source, __global ushort* dest, size_t pixel, uint x, uint y, float3 c0,
                 float3 t, float3 n, float l0, float A, float strength, int layerRow, int geometryRow,
                 __global const struct Params* params)
{
    n = MP_calcTMdamp(t, n, l0, params);
    n = MP_calcTMedgeprotect(t, n, A, strength, params);
    const float v = MP_cubicSplineFromCoefficients(l0, params);
    n = c0 * (1.0f - v) + n * v;
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, n, layerRow, geometryRow, params);
}

// "Tonemapping Intensiv": k = 1.5 (0.4 s + 0.1) / l0 (0 for black), n = (k t)^(1.5 - l0).
#ifndef CL_DISABLE_PixelTMintense
__kernel void MP_calcPixelTMintense(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float strength = params->p[1][0];
    const float3 c0 = MP_readRGB(source, pixel);
    const float l0 = MP_luminance(c0, params);
    const struct MP_TMStats stats = MP_tmWindow(x, y, sizex, sizey, source, l0, params);
    const float3 t = MP_calcTMtonecompression(c0, l0, params->p[2][0]);
    const float k = l0 > 0.0f ? (0.4f * strength + 0.1f) / l0 * 1.5f : 0.0f;
    const float3 n = pow(k * t, (float3)(1.5f - l0));
    MP_tmFinish(source, dest, pixel, x, y, c0, t, n, l0, stats.contrast, strength, MP_LAYER_ROW(TMintense),
                MP_GEOMETRY_ROW(TMintense), params);
}
#endif

// "Tonemapping Mittelwert": v = 0.999 p[1][0] + 0.001, g = (log2(1 + v + 0.001) / log2(1 + M))^v
// with the divisor floored at 0.001 (a black neighbourhood gets the largest finite gain, as
// on the CPU), n = g t.
#ifndef CL_DISABLE_PixelTMmeanlog
__kernel void MP_calcPixelTMmeanlog(const uint sizex, const uint sizey, __global const ushort* source,
                                    __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float l0 = MP_luminance(c0, params);
    const struct MP_TMStats stats = MP_tmWindow(x, y, sizex, sizey, source, l0, params);
    const float3 t = MP_calcTMtonecompression(c0, l0, params->p[2][0]);
    const float v = 0.999f * params->p[1][0] + 0.001f;
    const float g = pow(log2(1.0f + v + 0.001f) / fmax(log2(1.0f + stats.mean), 0.001f), v);
    MP_tmFinish(source, dest, pixel, x, y, c0, t, g * t, l0, stats.contrast, params->p[1][0],
                MP_LAYER_ROW(TMmeanlog), MP_GEOMETRY_ROW(TMmeanlog), params);
}
#endif

#endif  // CL_COMPILE_ALG_TONEMAPPING
