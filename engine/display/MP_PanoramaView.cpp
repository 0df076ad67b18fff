/*
 * Renders a perspective view of an equirectangular picture by rotating the view's four corner rays
 * and interpolating between them. The entry point checks its arguments, builds one read-only View
 * and hands it to the band runners, whose bands write separate rows of the output. Each band walks
 * square blocks, maps their corners to source positions and lets block choose between a cheap
 * linear walk and the exact mapping of each pixel. The position query goes through the same point
 * and map, so it agrees with the exact path.
 */
#include "MP_PanoramaView.h"

#include <algorithm>
#include <cmath>

#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// A multiple of both block sizes, 32 and 16. Otherwise blocks would be cut at band edges and the
// interpolated pixels would change with the number of bands.
constexpr int kBand = 32;

struct Vec {
    float x, y, z;
};

Vec lerp(const Vec& a, const Vec& b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

struct View {
    int ow, oh, pitch, sw, sh;
    const unsigned short* source;
    unsigned int* output;
    Vec corner[4];  // top left, top right, bottom left, bottom right, rotated

    View(int ow_, int oh_, int pitch_, int sw_, int sh_, const unsigned short* source_, float yaw, float tilt, float zoom,
         unsigned int* output_)
        : ow(ow_), oh(oh_), pitch(pitch_), sw(sw_), sh(sh_), source(source_), output(output_)
    {
        const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(tilt), sp = std::sin(tilt);
        const float hw = 1.0f / zoom, hh = 0.5f / zoom;
        const Vec rays[4] = {{-hw, -hh, 0.7f}, {hw, -hh, 0.7f}, {-hw, hh, 0.7f}, {hw, hh, 0.7f}};
        for (int i = 0; i < 4; ++i) {
            const Vec& r = rays[i];
            // The rotation also turns y upwards. With yaw and tilt 0 the centre ray is (0, 0,
            // 0.7), which map places at a quarter of the source width and half its height; a small
            // positive tilt moves it down.
            corner[i] = {cy * r.x + sy * sp * r.y - sy * cp * r.z, -cp * r.y - sp * r.z,
                         sy * r.x - cy * sp * r.y + cy * cp * r.z};
        }
    }

    // Rotation is linear, so blending the rotated corners gives a pixel's ray without more
    // trigonometry. The ray is not normalised, and c or r may lie beyond the view, as for the far
    // corners of cut blocks.
    Vec point(float c, float r) const
    {
        const float t = r / static_cast<float>(oh);
        const Vec L = lerp(corner[0], corner[2], t), R = lerp(corner[1], corner[3], t);
        return lerp(L, R, c / static_cast<float>(ow));
    }
    void map(const Vec& P, float& u, float& v) const
    {
        const float len = std::sqrt(P.x * P.x + P.y * P.y + P.z * P.z);
        u = static_cast<float>(sw) * (0.5f - std::atan2(P.z, P.x) * 0.15915494f);
        // Rounding could push the quotient just past 1, where asin gives NaN. A zero ray has no
        // direction and lands on the middle row.
        const float s = len > 0.0f ? std::clamp(P.y / len, -1.0f, 1.0f) : 0.0f;
        v = static_cast<float>(sh) * (0.5f - std::asin(s) * 0.31830987f);
    }
    static unsigned int pack(unsigned r, unsigned g, unsigned b, unsigned alpha)
    {
        return alpha | (r >> 8) << 16 | (g >> 8) << 8 | (b >> 8);
    }

    void block(int c0, int r0, int b, const float (&u)[4], const float (&v)[4], int rowEnd) const
    {
        const int w = std::min(b, ow - c0), h = std::min(b, rowEnd - r0);
        const float umin = std::min({u[0], u[1], u[2], u[3]}), umax = std::max({u[0], u[1], u[2], u[3]});
        const float vmin = std::min({v[0], v[1], v[2], v[3]}), vmax = std::max({v[0], v[1], v[2], v[3]});
        // A block across the seam has corners near both ends of the source: with sw 4096, u of 10
        // and 4090 span 4080, above the limit of 2048, so it takes the exact path. Near the poles
        // u changes too quickly for a straight walk.
        const bool linear = umax - umin < 0.5f * static_cast<float>(sw) && vmin > 0.05f * static_cast<float>(sh) &&
                            vmax < 0.95f * static_cast<float>(sh);
        for (int j = 0; j < h; ++j) {
            unsigned int* out = output + static_cast<long long>(r0 + j) * pitch + c0;
            if (linear) {
                // Steps divide by the full block size, not by the cut w or h, because the corners
                // were mapped b pixels apart. With b 32, u[0] 100 and u[1] 116, the step is 0.5
                // and column 10 of the first row reads 105.
                const float s = 1.0f / static_cast<float>(b);
                for (int i = 0; i < w; ++i) {
                    const float fu = u[0] + static_cast<float>(j) * (u[2] - u[0]) * s + static_cast<float>(i) * (u[1] - u[0]) * s;
                    const float fv = v[0] + static_cast<float>(j) * (v[2] - v[0]) * s + static_cast<float>(i) * (v[1] - v[0]) * s;
                    // Kept inside the source: the corners of a block may reach a hair beyond it.
                    const int x = std::clamp(static_cast<int>(fu), 0, sw - 1), y = std::clamp(static_cast<int>(fv), 0, sh - 1);
                    const unsigned short* p = source + (static_cast<long long>(y) * sw + x) * 3;
                    out[i] = pack(p[0], p[1], p[2], 0u);
                }
            } else {
                for (int i = 0; i < w; ++i) {
                    float fu, fv;
                    map(point(static_cast<float>(c0 + i), static_cast<float>(r0 + j)), fu, fv);
                    const float3 c = MP_tex2D16intSeemless(sw, sh, source, fu, fv);
                    out[i] = pack(static_cast<unsigned>(static_cast<int>(c.r * 65535.0f)),
                                  static_cast<unsigned>(static_cast<int>(c.g * 65535.0f)),
                                  static_cast<unsigned>(static_cast<int>(c.b * 65535.0f)), 0xFF000000u);
                }
            }
        }
    }

    void band(int rowStart, int rowEnd) const
    {
        const int b = ow > 1599 ? 32 : 16;
        for (int r0 = rowStart; r0 < rowEnd; r0 += b) {
            float uL[2], vL[2];
            map(point(0.0f, static_cast<float>(r0)), uL[0], vL[0]);
            map(point(0.0f, static_cast<float>(r0 + b)), uL[1], vL[1]);
            for (int c0 = 0; c0 < ow; c0 += b) {
                float uR[2], vR[2];
                map(point(static_cast<float>(c0 + b), static_cast<float>(r0)), uR[0], vR[0]);
                map(point(static_cast<float>(c0 + b), static_cast<float>(r0 + b)), uR[1], vR[1]);
                const float u[4] = {uL[0], uR[0], uL[1], uR[1]}, v[4] = {vL[0], vR[0], vL[1], vR[1]};
                block(c0, r0, b, u, v, rowEnd);
                // The right corners become the next block's left ones, which saves mapping them
                // again and keeps neighbours on the same edge values.
                uL[0] = uR[0], uL[1] = uR[1], vL[0] = vR[0], vL[1] = vR[1];
            }
        }
    }
};

}  // namespace

void MP_MT_CalcPanoramaView(int outputWidth, int outputHeight, int outputPitch, int sourceWidth, int sourceHeight,
                            const unsigned short* source, float yaw, float pitch, float zoom, unsigned int* output)
{
    // The zoom test is written as a negation so that NaN is turned away too.
    if (!source || !output || outputWidth <= 0 || outputHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0 ||
        outputPitch < outputWidth || !(zoom > 0.0f))
        return;
    const View view(outputWidth, outputHeight, outputPitch, sourceWidth, sourceHeight, source, yaw, pitch, zoom, output);
    // Bands of whole 32-row blocks (the last band takes the rest).
    const int blocks = (outputHeight + kBand - 1) / kBand;
    // Asking for more bands than blocks would leave some empty: 100 rows make 4 blocks, so at most
    // 4 bands.
    const int n = std::max(1, std::min(MP_idealThreadCount, blocks));
    TaskFuncParams p{};
    // The view lives on this stack frame, so the bands must be finished before this function
    // returns. The cast fits the parameter's type; the bands read the view as const.
    p.vparams = const_cast<View*>(&view);
    MP_RunBands(
        [](TaskFuncParams t) {
            const View& v = *static_cast<const View*>(t.vparams);
            // Both ends round down to a multiple of 32, so bands meeting at row 50 meet at row 32
            // instead, without gap or overlap. The last band keeps the uneven rest, and a band
            // rounded to nothing is skipped.
            const int start = std::min(v.oh, t.y_start / kBand * kBand), end = t.y_end >= v.oh ? v.oh : t.y_end / kBand * kBand;
            if (end > start) v.band(start, end);
        },
        p, outputHeight, n);
}

void MP_PanoramaViewSourcePosition(int outputWidth, int outputHeight, int sourceWidth, int sourceHeight, float yaw,
                                   float pitch, float zoom, int column, int row, float* u, float* v)
{
    // point and map touch neither buffer, so null pointers do here. The view sizes and zoom must
    // be above 0 because they are divisors.
    const View view(outputWidth, outputHeight, outputWidth, sourceWidth, sourceHeight, nullptr, yaw, pitch, zoom, nullptr);
    float fu = 0, fv = 0;
    view.map(view.point(static_cast<float>(column), static_cast<float>(row)), fu, fv);
    if (u) *u = fu;
    if (v) *v = fv;
}
