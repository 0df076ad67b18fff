// Preparation kernels of the exposures: re-exposure, synthetic exposure, colour-space conversion.

// Power curve: every channel c / 65535 raised to (1.5 - new)^1.3 / (1.5 - old)^1.3.
__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
