// Drawing looks: the device twin of the pencil of engine/operators/MP_PencilDrawing.cpp (the colour
// pencil runs on the CPU only).

// "Bleistiftzeichnung": the mean of |L0 - L1|^(P + 0.001) over the window (half-height K, row d
// spanning -lx[500 + d] .. lx[500 + d]) against the centre luminance L0, w = (mean - 0.4) / 0.6,
// grey 1 - w^S (1 where w < 0), mixed with the source by the "Maskierung" curve at L0, then the
// operator tail. Rows are clipped to the uploaded rows (a stripe carries a halo of the kernel size,
// so inside the picture only its edges clip); columns to the picture, or wrapped in panorama mode.
// It differs from the CPU driver only by the float luminance (the CPU's 14-bit plane), direct
// powers (exp2 of the scaled log2; the CPU's tables), the spline from its coefficients (a
// 65,536-entry table) and the division by 0.6 (the CPU multiplies by 1.66666).
#ifndef CL_DISABLE_PixelPencilPaint
// The pencil's term |L0 - L|^P of the sample at s, its luminance from weights on the 16-bit scale.
float MP_pencilTerm(__global const ushort* s, float3 weight, float lum0, float P)
{
    const float diff = fabs(lum0 - (weight.x * (float)s[0] + weight.y * (float)s[1] + weight.z * (float)s[2]));
    return diff > 0.0f ? native_exp2(P * native_log2(diff)) : 0.0f;
}

__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global const ushort* source,
                                      __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    // Luminance weights on the 16-bit scale: one multiply-add per channel and sample.
    const float3 weight = (float3)(params->lumr, params->lumg, params->lumb) * (1.0f / 65535.0f);
    __global const ushort* centre = source + pixel * 3;
    // The same expression as the samples', so that the centre's own term is exactly 0.
    const float lum0 = weight.x * (float)centre[0] + weight.y * (float)centre[1] + weight.z * (float)centre[2];
    const float P = 0.26f - 0.16f * clamp(params->p[0][0], 0.0f, 1.0f) + 0.001f;
    const float S = (1.0f - clamp(params->p[1][0], 0.0f, 1.0f)) * 0.5f + 0.4f;
    // fmax gives 2 for NaN; the window never exceeds the outline table.
    const int K = (int)fmin(fmax(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 2.0f),
                            (float)MP_MAX_KERNEL_HEIGHT);
    const int w = (int)sizex;
    const int d0 = max(-K, -(int)y);
    const int d1 = min(K, (int)sizey - 1 - (int)y);
    float sum = 0.0f;
    int count = 0;
    for (int d = d0; d <= d1; ++d) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + d], 0, MP_MAX_KERNEL_HEIGHT);
        __global const ushort* row = source + (size_t)((int)y + d) * sizex * 3;
        if (!params->panoramamode) {
            const int e0 = max(-h, -(int)x), e1 = min(h, w - 1 - (int)x);
            for (int e = e0; e <= e1; ++e) sum += MP_pencilTerm(row + ((int)x + e) * 3, weight, lum0, P);
            count += e1 - e0 + 1;
        } else {
            for (int e = -h; e <= h; ++e)
                sum += MP_pencilTerm(row + ((((int)x + e) % w + w) % w) * 3, weight, lum0, P);
            count += 2 * h + 1;
        }
    }
    float v = (sum / (float)count - 0.4f) / 0.6f;
    v = v < 0.0f ? 0.0f : powr(v, S);
    const float grey = 1.0f - v;
    const float m = MP_cubicSplineFromCoefficients(lum0, params);
    const float3 effect = mix(c0, (float3)(grey), m);
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, effect, MP_LAYER_ROW(PencilPaint),
                    MP_GEOMETRY_ROW(PencilPaint), params);
}
#endif
