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
    MP_KERNEL_PROLOGUE
    dest[(size_t)y * sizex + x] = (ushort)(clamp(params->p[2][0], 0.0f, 1.0f) * MP_HDR_MUL + MP_HDR_ADD);
}

#ifdef CL_COMPILE_ALG_HDR

// "Entropie": l = q^e of the integer luminance; (1 - |p3 - l|) * |1 - l| * e * G.
__kernel void MP_calcPixelFastHDRentropy(const uint sizex, const uint sizey, __global const ushort* source,
                                         __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float q = (float)MP_integerLuminance(source, pixel, params, 16383.0f) / 65535.0f;
    dest[pixel] = MP_encodeWeight(MP_hdrAbsDistance(q, params));
}

// "Dia-Scan": the absolute distance of the brightest channel.
__kernel void MP_calcPixelFastHDRrgbabsdist(const uint sizex, const uint sizey, __global const ushort* source,
                                            __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
    const size_t pixel = (size_t)y * sizex + x;
    const float q = (float)MP_maxChannel(source, pixel) / 65535.0f;
    dest[pixel] = MP_encodeWeight(MP_hdrAbsDistance(q, params));
}

// "Luminanz Distanz": peaks at mid-grey, shaped by the bilateral exponent.
__kernel void MP_calcPixelFastHDRdistance(const uint sizex, const uint sizey, __global const ushort* source,
                                          __global ushort* dest, __global const struct Params* params)
{
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
    // R' and s come with the record (computed on the host by the CPU drivers' own function); held
    // to their range so that a record never completed can neither index outside lx nor stall.
    walk.radius = clamp((int)params->hdr_radius, 1, MP_MAX_KERNEL_HEIGHT);
    walk.step = max((int)params->hdr_loopstep, 1);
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
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
    MP_KERNEL_PROLOGUE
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
