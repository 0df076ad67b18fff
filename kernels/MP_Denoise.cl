// Denoise operators: the device twins of engine/operators/MP_Denoise.cpp.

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
