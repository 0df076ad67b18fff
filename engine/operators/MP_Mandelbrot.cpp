/*
 * Renders the Mandelbrot set by iterating each pixel's point and turning the escape count into a
 * shade of one colour. The driver converts the controls once into a MandelbrotBlock, which the
 * spans then only read. For each pixel, mandelbrotPixel derives the point from the block, calls
 * MP_MandelbrotEscapeCount and writes black for a count of 0. Zero is free to mean "inside"
 * because a real escape count starts at 1.
 */
#include "MP_Mandelbrot.h"

#include <cmath>

#include "MP_OperatorTail.h"

int MP_MandelbrotEscapeCount(float cr, float ci, int maxIterations, int* iterations)
{
    float zr = 0.0f;
    float zi = 0.0f;
    float savedR = 1.0f;
    float savedI = 1.0f;
    int steps = 0;
    int interval = 1;
    int k = 0;
    int result = 0;
    for (;;) {
        const float nr = zr * zr - zi * zi + cr;
        const float ni = 2.0f * zr * zi + ci;
        zr = nr;
        zi = ni;
        if (std::fabs(zr - savedR) < 1e-8f && std::fabs(zi - savedI) < 1e-8f) {
            ++k;  // the orbit closed: inside
            break;
        }
        // The gap between saved points grows by one each time, so longer cycles are caught too.
        // For c = -1 the orbit is -1, 0, -1: iteration 1 saves -1 and iteration 3 meets it again.
        if (++steps == interval) {
            interval = steps + 1;
            savedR = zr;
            savedI = zi;
            steps = 0;
        }
        ++k;
        // Tested before the escape, so a point escaping only at the last permitted iteration
        // counts as inside; with a limit of 16 the largest result is 15.
        if (k >= maxIterations) break;
        // The negated comparison also ends the loop when the orbit has become NaN.
        if (!(zr * zr + zi * zi < 4.0f)) {
            result = k;
            break;
        }
    }
    if (iterations) *iterations = k;
    return result;
}

namespace {

// What the driver derives from the controls for the rows.
struct MandelbrotBlock {
    int width, height;
    int maxIterations;
    float offset;
    float left, stepX;  // cr = stepX * x + left
    float top, stepY;   // ci = y * stepY + top
    float colour[3];    // colour / max(colour)
};

// Colour of pixel (x, y), channels 0..1 (black inside the set).
inline void mandelbrotPixel(const MandelbrotBlock& b, int x, int y, float* out)
{
    float ci = static_cast<float>(y) * b.stepY + b.top;
    // With ci exactly 0 the imaginary part stays 0 through the iteration, so rounding in the row
    // position cannot push the orbit off the axis.
    if (std::fabs(ci) < b.stepY * 0.5f) ci = 0.0f;  // the row nearest the real axis lies exactly on it
    const float cr = b.stepX * static_cast<float>(x) + b.left;
    const int k = MP_MandelbrotEscapeCount(cr, ci, b.maxIterations, nullptr);
    if (k == 0) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    // With offset 0, k = 256 gives t = 0, k = 384 gives 0.5 and k = 512 is back at 1.
    const float w = std::fmod(static_cast<float>(k) / 256.0f + b.offset, 2.0f);
    const float t = 1.0f - (w <= 1.0f ? w : 2.0f - w);
    out[0] = b.colour[0] * t;
    out[1] = b.colour[1] * t;
    out[2] = b.colour[2] * t;
}

}  // namespace

int MP_calcPixelMandelbrot(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMandelbrot);
    // Checked here because the controls are read before MP_RunOperator is reached.
    if (!src || !dst || !params) return MP_ZEROPOINTER;

    MandelbrotBlock b{};
    b.width = width;
    b.height = height;
    float iterations = params->p[0][0] * 9984.0f + 16.0f;
    if (!(iterations >= 0.0f)) iterations = 0.0f;  // also NaN
    // The cap keeps the conversion within the range of int.
    b.maxIterations = static_cast<int>(MP_min(iterations, 2.0e9f));
    const float zoom = (params->p[1][0] * 9900.0f + 100.0f) / 100.0f;
    b.offset = params->p[2][0] * 2.0f;
    const float cx = params->p[3][0] * 3.3f - 2.3f;
    const float cy = params->p[3][1] * 2.6f - 1.3f;
    // The small addend keeps black usable: three equal channels of 0.001 scale to white. Only the
    // ratio of the channels matters, since the largest becomes 1.
    float colour[3] = {params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f};
    float m = MP_max(colour[0], MP_max(colour[1], colour[2]));
    if (!(m > 0.0f)) m = 0.001f;
    for (int c = 0; c < 3; ++c) b.colour[c] = colour[c] / m;
    b.left = cx - 1.65f / zoom;
    b.stepX = ((cx + 1.65f / zoom) - (cx - 1.65f / zoom)) / static_cast<float>(width);
    b.top = cy - 1.3f / zoom;
    b.stepY = ((cy + 1.3f / zoom) - (cy - 1.3f / zoom)) / static_cast<float>(height);

    MP_OperatorOptions options;
    options.reportProgress = true;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&b](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                // Skips the costly iteration for pixels the geometry leaves out; without an
                // opacity array every pixel is computed.
                if (s.opacity && s.opacity[i] <= 0.0f) continue;  // keeps its source
                mandelbrotPixel(b, s.x0 + i, s.y, s.e + 3 * i);
            }
        },
        options);
}
