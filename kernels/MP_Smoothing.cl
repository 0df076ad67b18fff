// Smoothing and geometry operators: the device twin of the warp of engine/operators/MP_MotionBlur.cpp
// (the spin and the streak run on the CPU only).

// "Warp": each pixel averaged along the ray towards the centre (p[2][0] * width, p[2][1] * height,
// limited to the picture, NaN as 0), n = max(1, trunc(Lr * (dist / diag)^0.6)) samples with
// Lr = max(1, trunc(1 + 500 * p[0][0])), the point moving by 0.003 Lr / n of the remaining way after
// each; streak = mean (1 - g) + min(1, (source^2 + mean^2) * 0.707) g, mixed with the source by the
// "Maskierung" curve at the pixel's luminance, then the operator tail. Every ray runs to the centre,
// so the kernel needs the whole picture (the kernel table marks it full size): buffer rows are
// picture rows. It differs from the CPU driver only by the spline from its coefficients (a
// 65,536-entry table) and the division by 65535 (the CPU multiplies by 1.5259022e-05).
#ifndef CL_DISABLE_PixelWarp
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global const ushort* source,
                               __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float3 c0 = MP_readRGB(source, pixel);
    const float w = (float)sizex, h = (float)sizey;
    const float Lr = (float)max(1, (int)(1.0f + 500.0f * clamp(params->p[0][0], 0.0f, 1.0f)));
    const float g = clamp(params->p[1][0], 0.0f, 1.0f);
    // The centre inside the picture: every sample then lies between the pixel and the centre.
    const float ux = params->p[2][0] * w, uy = params->p[2][1] * h;
    const float cx = ux > 0.0f ? fmin(ux, w - 1.0f) : 0.0f;
    const float cy = uy > 0.0f ? fmin(uy, h - 1.0f) : 0.0f;
    const float fx = (float)x, fy = (float)y;
    const float diag = sqrt(w * w + h * h);
    const float dist = sqrt((cx - fx) * (cx - fx) + (cy - fy) * (cy - fy));
    const int n = max(1, (int)(Lr * powr(dist / diag, 0.6f)));
    const float a = 0.003f * Lr / (float)n;
    float px = fx, py = fy;
    uint3 sum = (uint3)(0);
    for (int k = 0; k < n; ++k) {
        const size_t at = ((size_t)(int)py * sizex + (size_t)(int)px) * 3;
        sum += (uint3)(source[at], source[at + 1], source[at + 2]);
        px += (cx - px) * a;
        py += (cy - py) * a;
    }
    const float3 mean = convert_float3(sum) / ((float)n * 65535.0f);
    const float3 glow = fmin((float3)(1.0f), (c0 * c0 + mean * mean) * 0.707f);
    const float3 streak = mean * (1.0f - g) + glow * g;
    const float m = MP_cubicSplineFromCoefficients(MP_luminance(c0, params), params);
    const float3 effect = c0 * (1.0f - m) + streak * m;
    MP_operatorTail(source, dest, pixel, (int)x, (int)y, c0, effect, MP_LAYER_ROW(Warp), MP_GEOMETRY_ROW(Warp),
                    params);
}
#endif
