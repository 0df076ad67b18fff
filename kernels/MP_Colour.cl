// Colour operators: the device twins of engine/operators/MP_ColourFringes.cpp.

// "chromatische Aberrationen korrigieren": the same fringe measure as the CPU driver, computed
// directly in floats. Radius k = trunc(30 p[0][0] previewscalingfactor unit_kernel_multiplier),
// limited to 0..30 and at least 1; rows -k..k cut to the rows present (the stripe carries a halo of
// the run's radius, so a stripe sees the rows the whole picture has); in row dy the columns
// -lx[500 + dy] .. lx[500 + dy], cut at the picture's sides or, in panorama mode, taken modulo the
// width. Luminances are the float dot products with (lumr, lumg, lumb); a neighbour weighs
// exp(-(dx^2 + dy^2) / k^2) / (|L0 - Ln| + 0.05) and brings the mean of its three absolute channel
// differences; s = clamp((sum / weights - 0.02) 20 p[1][0], 0, 1) pulls the colour towards L0, then
// the operator tail.
#ifndef CL_DISABLE_PixelChromaticAberration
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global const ushort* source,
                                              __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float lum0 = MP_luminance(c0, params);
    float size = 30.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    size = size > 0.0f ? fmin(size, 30.0f) : 0.0f;  // NaN counts as 0
    const int k = max((int)size, 1);
    const float spatial = 1.0f / (float)(k * k);
    const int w = (int)sizex;
    const int top = max(-k, -(int)y);
    const int bottom = min(k, (int)sizey - 1 - (int)y);
    float sum = 0.0f;
    float weights = 0.0f;
    for (int dy = top; dy <= bottom; ++dy) {
        const int h = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const size_t row = (size_t)((int)y + dy) * sizex;
        for (int dx = -h; dx <= h; ++dx) {
            int xx = (int)x + dx;
            if (params->panoramamode) {
                xx %= w;
                if (xx < 0) xx += w;
            } else if (xx < 0 || xx >= w) {
                continue;
            }
            const float3 n = MP_readRGB(source, row + (size_t)xx);
            const float d = exp(-(float)(dx * dx + dy * dy) * spatial) / (fabs(lum0 - MP_luminance(n, params)) + 0.05f);
            const float3 difference = fabs(c0 - n);
            sum += (difference.x + difference.y + difference.z) * 0.3333f * d;
            weights += d;
        }
    }
    const float s = clamp((sum / weights - 0.02f) * params->p[1][0] * 20.0f, 0.0f, 1.0f);
    const float3 result = c0 * (1.0f - s) + lum0 * s;
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, result, MP_LAYER_ROW(ChromaticAberration),
                    MP_GEOMETRY_ROW(ChromaticAberration), params);
}
#endif
