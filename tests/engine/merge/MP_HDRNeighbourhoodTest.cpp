// Neighbourhood weight operators: each driver, full walk and small cross, against a direct
// evaluation of its formulas (no work tables, no passes), plus the flat-picture cases, the
// failure paths and the wiring into the kernel table.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MP_Engine.h"
#include "MP_HDRData.h"
#include "MP_HDRNeighbourhood.h"
#include "MP_KernelDispatcher.h"
#include "MP_KernelOutline.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"

#include "FailingAllocations.h"

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// The cancel request, the allocation-failure flag and the scratch buffer are state shared by the
// whole process, so the fixture resets the two flags before and after each test. A failed ASSERT
// leaves the test body early; TearDown still runs and keeps an armed flag from reaching the next
// test.
class HDRNeighbourhood : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetIsCalculatingCancelRequest(0);
        g_failNothrowArrays = false;
    }
    void TearDown() override
    {
        g_failNothrowArrays = false;
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_ClearBuffer();
    }
};

// A picture to weigh: smooth ramps with noise, a black patch (logarithm of 0) and a white and a
// saturated pixel.
struct Picture {
    int width, height;
    std::vector<unsigned short> rgb;
    // Rows are stored one after another with three interleaved channels per pixel, and the cast
    // widens the row offset before it is multiplied. There is no range check: walk clips its
    // neighbours and cross clamps them before they reach this.
    const unsigned short* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// The picture is a function of size and seed alone. The generator is drawn once per channel in y,
// x, c order, so changing the loop order, the noise or the seed changes the picture and with it
// the digests expected by MapsKeepEveryBit.
Picture makePicture(int width, int height, unsigned seed)
{
    Picture p{width, height, std::vector<unsigned short>(static_cast<std::size_t>(width) * height * 3)};
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, 3000.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // A horizontal ramp from 0.15 towards 0.85 of full scale, times a factor that
                // cycles through 0.6 to 1.0 over five rows. Adding c shifts that cycle per
                // channel, so the pixels are coloured: at x = 0, y = 0 the bases are about 5898,
                // 6881 and 7864.
                const double base = 65535.0 * (0.15 + 0.7 * x / width) * (0.6 + 0.4 * ((y + c) % 5) / 4.0);
                p.rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    static_cast<unsigned short>(std::clamp(base + noise(rng), 0.0, 65535.0));
            }
    for (int y = 0; y < std::min(3, height); ++y)
        for (int x = 0; x < std::min(3, width); ++x)
            for (int c = 0; c < 3; ++c) p.rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] = 0;
    // Index of the last pixel's first channel. The three values before it belong to the pixel on
    // its left, which becomes the strongly saturated one, so a picture needs at least two pixels.
    const std::size_t last = p.rgb.size() - 3;
    p.rgb[last] = p.rgb[last + 1] = p.rgb[last + 2] = 65535;
    p.rgb[last - 3] = 65535;
    p.rgb[last - 2] = p.rgb[last - 1] = 1000;
    return p;
}

// Parameters as the merge sets them; radius p0 (R = trunc(50 p0)), loop step from the base step
// and the sample-rate divisor, outline of the effective radius with kernel exponent 4.
MP_Params makeParams(float p0, float p1, float p2, float p3, float e, int loopstep = 1, float divisor = 1000.0f)
{
    MP_Params params{};
    params.p[0][0] = p0;
    params.p[1][0] = p1;
    params.p[2][0] = p2;
    params.p[3][0] = p3;
    params.p[5][0] = e;
    params.lumr = 0.2125f;
    params.lumg = 0.7154f;
    params.lumb = 0.0721f;
    params.loopstep = loopstep;
    params.cpu_loopstep_mulitplier = divisor;
    params.unit_kernel_multiplier = 1.0f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 4.0f;
    // Comes last because it is handed the filled parameters. It gets the radius before any
    // rounding to the loop step: with p0 = 0.14 and divisor 3 the outline is for 7 while Ref works
    // with 6, which is why walk limits each row to Re again.
    MP_setKernelSuperquadricTable(std::max(1, static_cast<int>(50.0f * p0)), &params);
    return params;
}

// ---------------------------------------------------------------------------------------------
// Direct evaluation of the operators

struct Ref {
    // Both are references, so the picture and the parameters must outlive the Ref.
    const Picture& pic;
    const MP_Params& prm;
    int R, s, Re;
    double G, b, e, p3;

    // The step grows with the radius, and the radius is then cut to a multiple of it. For p0 =
    // 0.14, loop step 1 and divisor 3: r = 7, s = 1 + 7 / 3 = 3, and r becomes 6. Re is at least
    // 1, so a radius of 0 and a radius of 1 both take the small-cross branch in the references
    // that have one.
    Ref(const Picture& p, const MP_Params& params, double bSpan = 1.99) : pic(p), prm(params)
    {
        int r = static_cast<int>(50.0f * params.p[0][0]);
        s = std::max(1, params.loopstep + r / std::max(1, static_cast<int>(params.cpu_loopstep_mulitplier)));
        r -= r % s;
        R = r;
        Re = std::max(r, 1);
        // The gain is cubic in p2: 0.5 gives 1, 0.625 gives about 1.95 and 1 gives 8. The exponent
        // b falls as p1 rises, from bSpan + 0.001 down to 0.001, so for p1 from 0 to 1 it stays
        // above zero and a zero difference raised to b is 0.
        G = std::pow(2.0 * params.p[2][0], 3.0);
        b = (1.0 - params.p[1][0]) * bSpan + 0.001;
        e = params.p[5][0];
        p3 = params.p[3][0];
    }
    // Fixed-point luminance: the coefficients are scaled and truncated before the sum, so white
    // falls short of 65535. With the scale 16383 they are 3481, 11720 and 1181 and white gives
    // 65527; with 16384 the middle one is 11721 and white gives 65531. L14 and L16 are therefore
    // not interchangeable in the references.
    int lum(const unsigned short* px, double one) const
    {
        const std::int64_t r = static_cast<std::int64_t>(prm.lumr * one), g = static_cast<std::int64_t>(prm.lumg * one),
                           bl = static_cast<std::int64_t>(prm.lumb * one);
        return static_cast<int>((r * px[0] + g * px[1] + bl * px[2]) >> 14);
    }
    int L14(int x, int y) const { return lum(pic.at(x, y), 16383.0); }
    int L16(int x, int y) const { return lum(pic.at(x, y), 16384.0); }
    // Entry 65536 + d of a difference table of f: f(d) for d >= 0, f(|d| - 1) below.
    static double diff(const std::function<double(int)>& f, int d) { return d >= 0 ? f(d) : f(-d - 1); }
    // Squared distance over squared radius is truncated to a 16-bit index before the exponential,
    // as a table lookup would do. For Re = 5 and an offset of (3, 0) the index is 23592. Offsets
    // at or beyond the radius share index 65535, so for Re = 1 the centre weighs 1 and its direct
    // neighbours exp(-1).
    double U(int dx, int dy) const
    {
        const int q = std::min(65535, static_cast<int>(65535.0 * (dx * dx + dy * dy) / (double(Re) * Re)));
        return std::exp(-q / 65535.0);
    }
    // Day-night factor: 1 when t equals p3, falling linearly on both sides. With p3 = 0.3, a t of
    // 1 gives 0.3.
    double D(double t) const { return 1.0 - std::fabs(p3 - t); }
    // Quantised tables in single precision, as the operators define them.
    int gamma16(int v) const
    {
        // The float casts matter: the result is truncated to an integer, so evaluating this in
        // double could land on the neighbouring step and shift later difference lookups.
        return std::min(65535,
                        static_cast<int>(std::pow(static_cast<float>(v) / 65535.0f, static_cast<float>(e)) * 65535.0f));
    }

    // Neighbours (x + dx, y + dy) of the walk or of the small cross (clamped, centre excluded).
    template <class F>
    void walk(int x, int y, F&& f) const
    {
        // The start follows the clipping, not the centre. With s = 3 and x = 1 the columns visited
        // are dx = -1, 2, 5, so near the left or top border a step above 1 can miss the centre
        // itself. With s = 1 the centre is among the visited pixels.
        for (int dy = std::max(-Re, -y); dy <= std::min(Re, pic.height - 1 - y); dy += s) {
            // The outline is indexed from 500, the entry of the centre row, and gives the
            // half-width of row dy.
            const int D = std::min<int>(prm.lx[500 + dy], Re);
            for (int dx = std::max(-D, -x); dx <= std::min(D, pic.width - 1 - x); dx += s) f(x + dx, y + dy, dx, dy);
        }
    }
    template <class F>
    void cross(int x, int y, F&& f) const
    {
        // f runs four times wherever the pixel lies. At a border the clamped side yields the
        // centre pixel again: at (0, 0) two of the four calls get (0, 0).
        const int W = pic.width, H = pic.height;
        f(x, std::max(y - 1, 0));
        f(std::max(x - 1, 0), y);
        f(std::min(x + 1, W - 1), y);
        f(x, std::min(y + 1, H - 1));
    }
};

unsigned short encode(double w)
{
    // The NaN test has to come first, because a NaN fails both comparisons below and would reach
    // the integer conversion. 0 is thus left to NaN alone, and a real weight of 0 is stored as 1;
    // 0.5 becomes 32768.
    if (w != w) return 0;
    if (w > 1.0) return 65535;
    if (w < 0.0) return 1;
    return static_cast<unsigned short>(w * 65534.0 + 1.0);
}

// Inverse-difference weight: 1000 for equal values and about 1 for a full-scale difference, so
// neighbours similar to the centre dominate the weighted means.
double rangeWeight(int k) { return 1.0 / (k / 65535.0 + 0.001); }

// Sums table entries of the signed difference between each neighbour and the centre, both after
// the gamma table. The two branches scale differently: the cross divides the plain sum by 16383,
// the walk takes the mean over N and divides by 65535, so the same mean difference counts about
// sixteen times as much in the cross.
double refLinear(const Ref& r, int x, int y)
{
    auto f = [&](int k) {
        return double(std::min(65535, static_cast<int>(std::pow(k / 65535.0f, static_cast<float>(r.b)) * 65535.0f)));
    };
    const int t = r.gamma16(r.L14(x, y));
    double S = 0.0;
    if (r.Re == 1) {
        r.cross(x, y, [&](int nx, int ny) { S += Ref::diff(f, r.gamma16(r.L14(nx, ny)) - t); });
        return S / 16383.0 * r.D(t / 65535.0) * r.G;
    }
    // Counts the pixels visited, which near a border are fewer than the outline holds. The centre,
    // when visited, adds nothing to S but does count here.
    int N = 0;
    r.walk(x, y, [&](int nx, int ny, int, int) {
        S += Ref::diff(f, r.gamma16(r.L14(nx, ny)) - t);
        ++N;
    });
    return r.D(t / 65535.0) * (S / 65535.0) / N * r.G;
}

// Weighted mean of how far each neighbour's channels lie from its own luminance, amplified by the
// centre's range weight I, so dark centres react more strongly. For a pixel of 65535, 1000, 1000
// the luminance is 14711 and V is (13711 + 50824 + 13711) >> 2 = 19561.
double refLumRGB(const Ref& r, int x, int y)
{
    auto V = [&](int nx, int ny) {
        const unsigned short* p = r.pic.at(nx, ny);
        const int Y = r.L16(nx, ny);
        return double((std::abs(p[1] - Y) + std::abs(p[0] - Y) + std::abs(p[2] - Y)) >> 2);
    };
    // The product is truncated and capped at 65535 before the power, reproducing a table index;
    // the factor 4 lets the entries exceed 1.
    auto T = [&](double I, double v) { return std::pow(4.0 * std::min(65535.0, std::trunc(I * v)) / 65535.0, r.b); };
    if (r.Re == 1) {
        const int Yc = r.L16(x, y);
        const double I = rangeWeight(Yc);
        double sumRho = 0.0, num = 0.0;
        r.cross(x, y, [&](int nx, int ny) {
            // The order of the subtraction matters by one table step: a difference of 0 or -1
            // reads entry 0 (weight 1000), while +1 reads entry 1 (about 985).
            const double rho = Ref::diff(rangeWeight, Yc - r.L16(nx, ny));
            sumRho += rho;
            num += rho * T(I, V(nx, ny));
        });
        return r.D(Yc / 65535.0) * r.G / sumRho * num;
    }
    const unsigned short* p = r.pic.at(x, y);
    // F, H and I in single precision: the centre's luminance from the source picture.
    const float F = (p[0] * r.prm.lumr + p[1] * r.prm.lumg + p[2] * r.prm.lumb) / 65535.0f;
    const int H = std::min(65535, static_cast<int>(F * 65535.0f));
    const double I = 1.0f / (F + 0.001f);
    double num = 0.0, den = 0.0;
    r.walk(x, y, [&](int nx, int ny, int dx, int dy) {
        const double u = r.U(dx, dy) * Ref::diff(rangeWeight, H - r.L16(nx, ny));
        num += u * T(I, V(nx, ny));
        den += u;
    });
    return r.D(F) * num / den * r.G;
}

// Compares neighbours by the difference of their base-2 logarithms, where a black pixel is minus
// infinity. Two black pixels would give NaN, which delta turns into 0; black against a lit pixel
// gives infinity, which T caps at its last entry.
double refLogLinear(const Ref& r, int x, int y)
{
    auto lambda = [&](int nx, int ny) { return std::pow(r.L14(nx, ny) / 65535.0, r.e); };
    auto mu = [&](int nx, int ny) {
        const double l = lambda(nx, ny);
        return l > 0.0 ? std::log2(l) : -std::numeric_limits<double>::infinity();
    };
    auto T = [&](double absDiff) {
        const double k = absDiff >= 1.0 ? 524287.0 : std::trunc(absDiff * 524287.0);
        const double q = k / 524287.0;
        // Near b = 1 the plain square is used. This depends on the operator's own span of 1.999:
        // p1 = 0.5 gives b = 1.0005 and takes this branch, whereas a span of 1.99 would give 0.996
        // and miss it.
        return std::fabs(1.0 - r.b) <= 0.001 ? q * q : std::pow(q * q, r.b);
    };
    auto delta = [](double a, double c) {
        const double d = a - c;
        return d != d ? 0.0 : std::fabs(d);
    };
    const double lc = lambda(x, y), mc = mu(x, y);
    if (r.Re == 1) {
        double sumAlpha = 0.0, num = 0.0;
        r.cross(x, y, [&](int nx, int ny) {
            const double d = delta(mu(nx, ny), mc);
            // An infinite difference makes alpha 0, so in the cross a black neighbour of a lit
            // pixel drops out of both sums. The walk weighs by the difference of lambda instead,
            // which stays finite, so there such a neighbour contributes the full T of 1.
            const double alpha = 1.0 / (d + 0.001);
            sumAlpha += alpha;
            num += alpha * T(d);
        });
        // One-sided, unlike D: only centres darker than p3 are reduced. With p3 = 0.5 and lc = 0.8
        // this is 1, where the walk's D gives 0.7.
        const double Dn = r.p3 >= lc ? 1.0 - (r.p3 - lc) : 1.0;
        const double w = std::min(1.0, 150.0 * r.G * Dn * num / sumAlpha);
        // The fourth root lifts small weights: 0.0001 becomes 0.1. It is taken after the limit to
        // 1, so the result also stays at or below 1.
        return std::sqrt(std::sqrt(w));
    }
    double num = 0.0, den = 0.0;
    r.walk(x, y, [&](int nx, int ny, int dx, int dy) {
        const double rho = r.U(dx, dy) / (std::fabs(lc - lambda(nx, ny)) + 0.001);
        num += rho * T(delta(mu(nx, ny), mc));
        den += rho;
    });
    const double w = std::clamp(r.D(lc) * num / den * r.G * 150.0, 0.0, 1.0);
    return std::sqrt(std::sqrt(w));
}

// Range-weighted mean of the difference raised to 4b. The function g already contains the range
// weight, so num and den are each a single lookup per neighbour. The eighth root at the end undoes
// much of the high power: 1e-8 becomes 0.1.
double refQuadric(const Ref& r, int x, int y)
{
    auto g = [&](int k) { return std::pow(k / 65535.0, 4.0 * r.b) * rangeWeight(k); };
    const int Pc = r.gamma16(r.L16(x, y));
    double num = 0.0, den = 0.0;
    auto add = [&](int nx, int ny, double u) {
        const int d = Pc - r.gamma16(r.L16(nx, ny));
        den += u * Ref::diff(rangeWeight, d);
        num += u * Ref::diff(g, d);
    };
    // The four cross neighbours lie at the same distance and the centre is not added, so a spatial
    // weight would cancel in the quotient; 1 stands in for it.
    if (r.Re == 1)
        r.cross(x, y, [&](int nx, int ny) { add(nx, ny, 1.0); });
    else
        r.walk(x, y, [&](int nx, int ny, int dx, int dy) { add(nx, ny, r.U(dx, dy)); });
    const double w = std::min(1.0, r.D(Pc / 65535.0) * r.G * 150.0 / den * num);
    return std::pow(w, 0.125);
}

// Adds two differences per neighbour, one of the min/max channel ratio S and one of the largest
// channel M, and takes their range-weighted mean. S is 65535 for any grey that is not black and 0
// for black, which also avoids dividing by a zero maximum.
double refSatLig(const Ref& r, int x, int y)
{
    auto M = [&](int nx, int ny) {
        const unsigned short* p = r.pic.at(nx, ny);
        return int(std::max({p[0], p[1], p[2]}));
    };
    auto S = [&](int nx, int ny) {
        const unsigned short* p = r.pic.at(nx, ny);
        const int m = std::max({p[0], p[1], p[2]});
        return m > 0 ? static_cast<int>(float(std::min({p[0], p[1], p[2]})) / float(m) * 65535.0f) : 0;
    };
    auto g = [&](int k) { return std::pow(k / 65535.0, r.b); };
    auto value = [&](int nx, int ny) { return Ref::diff(g, S(nx, ny) - S(x, y)) + Ref::diff(g, M(nx, ny) - M(x, y)); };
    const int Yc = r.L16(x, y);
    double num = 0.0, den = 0.0;
    if (r.Re == 1) {
        r.cross(x, y, [&](int nx, int ny) {
            const double rho = Ref::diff(rangeWeight, Yc - r.L16(nx, ny));
            num += rho * value(nx, ny);
            den += rho;
        });
        // In the cross the centre counts in the denominator only, with weight 1 x 1000; its own
        // value is zero, so num needs no term for it. Because of that extra term the neighbours'
        // exp(-1) no longer cancels and has to be applied to both sums.
        num *= r.U(1, 0);
        den = r.U(1, 0) * den + r.U(0, 0) * rangeWeight(0);
    } else {
        r.walk(x, y, [&](int nx, int ny, int dx, int dy) {
            const double rho = r.U(dx, dy) * Ref::diff(rangeWeight, Yc - r.L16(nx, ny));
            num += rho * value(nx, ny);
            den += rho;
        });
    }
    return std::sqrt(std::min(1.0, r.D(Yc / 65535.0) * r.G * 10.0 / den * num));
}

// The value of a neighbour is its entropy term plus the tenth power root of its difference from
// the centre. The entropy term is 0 for black and for white and positive between them.
double refLumEntropy(const Ref& r, int x, int y)
{
    auto h = [&](int k) { return std::pow(k / 65535.0, 0.1); };
    auto ent = [&](int l) {
        const double q = l / 65535.0;
        return -q * std::log2(0.999 * q + 0.001);
    };
    auto value = [&](int Pn, int d) {
        const double Q = ent(Pn) + Ref::diff(h, d);
        // Maps Q from 0..2 onto a 16-bit table index, with both ends clamped: Q = 1 gives 32767,
        // which the next line turns back into about 1.
        const int index = Q < 0.0 ? 0 : (Q > 2.0 ? 65535 : static_cast<int>(Q * 32767.5));
        return std::pow(2.0 * index / 65535.0, r.b);
    };
    const int Pc = r.gamma16(r.L16(x, y));
    double num = 0.0, den = 0.0;
    auto add = [&](int nx, int ny, double u) {
        const int Pn = r.gamma16(r.L16(nx, ny));
        const double rho = u * Ref::diff(rangeWeight, Pc - Pn);
        num += rho * value(Pn, Pc - Pn);
        den += rho;
    };
    if (r.Re == 1) {
        // Here the centre has to be added in full, since its entropy term is generally not zero
        // even though its difference is.
        add(x, y, r.U(0, 0));
        r.cross(x, y, [&](int nx, int ny) { add(nx, ny, r.U(1, 0)); });
        return r.D(Pc / 65535.0) * r.G / den * num;
    }
    r.walk(x, y, [&](int nx, int ny, int dx, int dy) { add(nx, ny, r.U(dx, dy)); });
    // The walk compares p3 as a truncated 16-bit value: 0.45 becomes 29490. The cross uses p3
    // unrounded.
    return (1.0 - std::fabs(std::trunc(65535.0 * r.p3) - Pc) / 65535.0) * num / den * r.G;
}

// Each pixel's energy is taken over its own small cross and then summed over the neighbourhood, so
// the result reaches one pixel further than the radius. The grey variant sums squared luminance
// differences with exponent sqrt(e); the colour variant sums the largest channel difference
// unsquared, with exponent e to the power 1.5.
double refDetail(const Ref& r, int x, int y, bool colour)
{
    auto energy = [&](int cx, int cy) {
        double E = 0.0;
        if (!colour) {
            auto A = [&](int nx, int ny) { return std::pow(r.L14(nx, ny) / 65535.0, std::sqrt(r.e)) * 65535.0; };
            r.cross(cx, cy, [&](int nx, int ny) { E += std::pow(A(nx, ny) - A(cx, cy), 2.0); });
        } else {
            auto it = [&](int v) {
                return static_cast<int>(std::pow(v / 65535.0f, std::pow(static_cast<float>(r.e), 1.5f)) * 65535.0f);
            };
            const unsigned short* c = r.pic.at(cx, cy);
            r.cross(cx, cy, [&](int nx, int ny) {
                const unsigned short* n = r.pic.at(nx, ny);
                int m = 0;
                for (int k = 0; k < 3; ++k) m = std::max(m, std::abs(it(n[k]) - it(c[k])));
                E += m;
            });
        }
        return E;
    };
    double S = energy(x, y);
    if (r.Re == 1) {
        r.cross(x, y, [&](int nx, int ny) { S += energy(nx, ny); });
    } else {
        // Starts again from zero because the loops below include the centre. They advance by 1
        // whatever the loop step is, so r.walk cannot be used, though Re is still the radius
        // rounded to that step.
        S = 0.0;
        for (int dy = std::max(-r.Re, -y); dy <= std::min(r.Re, r.pic.height - 1 - y); ++dy) {
            const int D = std::min<int>(r.prm.lx[500 + dy], r.Re);
            for (int dx = std::max(-D, -x); dx <= std::min(D, r.pic.width - 1 - x); ++dx) S += energy(x + dx, y + dy);
        }
    }
    const unsigned short* p = r.pic.at(x, y);
    // Integer mean of the three channels, as 5461 / 16384 is just under a third. White gives
    // 65531, and its product of about 1.07e9 still fits an int.
    const int index = ((p[0] + p[1] + p[2]) * 5461) >> 14;
    return std::sqrt(S) / 65535.0 * r.D(index / 65535.0) * 0.2 * r.G;
}

// The older operators: range-and-distance weighted mean over the walk.
double refLegacy(const Ref& r, int x, int y, const std::string& kind)
{
    auto l = [&](int nx, int ny) {
        const unsigned short* p = r.pic.at(nx, ny);
        return (r.prm.lumr * p[0] + r.prm.lumg * p[1] + r.prm.lumb * p[2]) / 65535.0;
    };
    const unsigned short* c = r.pic.at(x, y);
    double num = 0.0, den = 0.0, nr = 0.0, ng = 0.0, nb = 0.0;
    r.walk(x, y, [&](int nx, int ny, int dx, int dy) {
        // Only the distance operator quantises the spatial weight; the others use the exact
        // exponential. None of these operators has a cross branch, so a radius of 1 goes through
        // the walk as well, centre included and without clamped repeats.
        const double spatial = kind == "distance" ? r.U(dx, dy) : std::exp(-(dx * dx + dy * dy) / double(r.Re * r.Re));
        const double rho = spatial / (std::fabs(l(x, y) - l(nx, ny)) + 0.001);
        const unsigned short* p = r.pic.at(nx, ny);
        double value = 0.0;
        if (kind == "distance") {
            const double q = std::trunc(l(nx, ny) * 65535.0) / 65535.0;
            // The exponent is built from p1 directly and rises with it, the opposite of b: for p1
            // = 0.3 it is 0.598, while b is 1.394.
            value = q * std::pow(1.0 - q, 0.001 + 1.99 * r.prm.p[1][0]);
        } else if (kind == "rgrbgb") {
            // Each channel difference is weighted by the luminance coefficient of the channel it
            // leaves out.
            const double R = p[0] / 65535.0, G = p[1] / 65535.0, B = p[2] / 65535.0;
            value = std::pow(
                std::fabs(R - G) * r.prm.lumb + std::fabs(R - B) * r.prm.lumg + std::fabs(G - B) * r.prm.lumr, r.b);
        } else if (kind == "entropy") {
            value = -l(nx, ny) * std::log2(0.999 * l(nx, ny) + 0.001);
        }
        // Collected for every kind but read only for the gradient, whose value stays 0.
        nr += rho * std::abs(p[0] - c[0]) / 65535.0;
        ng += rho * std::abs(p[1] - c[1]) / 65535.0;
        nb += rho * std::abs(p[2] - c[2]) / 65535.0;
        num += rho * value;
        den += rho;
    });
    const double mean =
        kind == "gradient" ? r.prm.lumr * nr / den + r.prm.lumg * ng / den + r.prm.lumb * nb / den : num / den;
    return std::clamp(r.D(l(x, y)) * mean * r.G, 0.0, 1.0);
}

struct Operator {
    const char* name;
    Driver driver;
    // Must match the driver's own scaling of p1, since it sets b in Ref.
    double bSpan;
    // Returns the weight before encoding; it may lie outside 0..1, which encode clips.
    std::function<double(const Ref&, int, int)> reference;
};

const std::vector<Operator>& operators()
{
    // The order is part of the contract: MapsKeepEveryBit finds its digests by position in this
    // list.
    static const std::vector<Operator> list = {
        {"HDRlinear", MP_calcPixelHDRlinear, 1.99, refLinear},
        {"HDRlumrgb", MP_calcPixelHDRlumrgb, 1.99, refLumRGB},
        {"HDRloglinear", MP_calcPixelHDRloglinear, 1.999, refLogLinear},
        {"HDRquadriclinear", MP_calcPixelHDRquadriclinear, 1.99, refQuadric},
        {"HDRsatlig", MP_calcPixelHDRsatlig, 1.99, refSatLig},
        {"HDRlumentropy", MP_calcPixelHDRlumentropy, 1.99, refLumEntropy},
        {"HDRdetail", MP_calcPixelHDRdetail, 1.99,
         [](const Ref& r, int x, int y) { return refDetail(r, x, y, false); }},
        {"HDRrgbdetail", MP_calcPixelHDRrgbdetail, 1.99,
         [](const Ref& r, int x, int y) { return refDetail(r, x, y, true); }},
    };
    return list;
}

// Runs a driver and compares every pixel with the reference (after encoding). Table rounding and
// single-precision sums allow a small deviation.
void expectMatchesReference(const Operator& op, const Picture& pic, const MP_Params& params, const std::string& what)
{
    // The driver takes non-const pointers, so it runs on copies. The reference is computed from
    // the untouched parameters, and src is compared with the picture afterwards.
    MP_Params run = params;
    std::vector<unsigned short> map(static_cast<std::size_t>(pic.width) * pic.height, 7);
    std::vector<unsigned short> src = pic.rgb;
    ASSERT_EQ(op.driver(pic.width, pic.height, src.data(), map.data(), 6, 2, &run), MP_SUCCESS) << op.name << what;
    ASSERT_EQ(src, pic.rgb) << op.name << " wrote its source";
    const Ref ref(pic, params, op.bSpan);
    int bad = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const int expected = encode(op.reference(ref, x, y));
            const int actual = map[static_cast<std::size_t>(y) * pic.width + x];
            // The allowance grows with the value: 2 near the bottom and 133 at 65535.
            const int tolerance = 2 + expected / 500;
            // Only deviating pixels advance the counter. The first five are printed, the rest just
            // counted for the check at the end.
            if (std::abs(actual - expected) > tolerance && ++bad <= 5)
                ADD_FAILURE() << op.name << what << " at (" << x << ", " << y << "): " << actual << " expected "
                              << expected;
        }
    EXPECT_EQ(bad, 0) << op.name << what;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Every operator against its formulas

TEST_F(HDRNeighbourhood, SmallCrossMatchesFormulas)
{
    // p0 = 0.01: R = 0, R' = 1, the small cross.
    const Picture pic = makePicture(19, 13, 1);
    // G takes about 1.95, 0.51 and 8, and e covers exponents at, above and below 1. The first row
    // also reaches the plain-square branch of refLogLinear.
    const struct {
        float p1, p2, p3, e;
    } settings[] = {{0.5f, 0.625f, 0.5f, 1.0f}, {0.2f, 0.4f, 0.8f, 2.0f}, {0.9f, 1.0f, 0.1f, 0.5f}};
    for (const Operator& op : operators())
        for (const auto& s : settings)
            expectMatchesReference(op, pic, makeParams(0.01f, s.p1, s.p2, s.p3, s.e),
                                   " cross p1=" + std::to_string(s.p1) + " e=" + std::to_string(s.e));
}

TEST_F(HDRNeighbourhood, FullWalkMatchesFormulas)
{
    const Picture pic = makePicture(23, 17, 2);
    const struct {
        float p0;
        int loopstep;
        float divisor;
        const char* what;
    } walks[] = {
        {0.04f, 1, 1000.0f, " R=2 s=1"},
        {0.1f, 1, 1000.0f, " R=5 s=1"},
        {0.1f, 2, 1000.0f, " R=5 s=2 (R rounded to 4)"},
        {0.14f, 1, 3.0f, " R=7 s=3 (R rounded to 6)"},
    };
    for (const Operator& op : operators())
        for (const auto& w : walks)
            expectMatchesReference(op, pic, makeParams(w.p0, 0.4f, 0.625f, 0.45f, 1.3f, w.loopstep, w.divisor), w.what);
}

TEST_F(HDRNeighbourhood, OlderSingleThreadedOperatorsMatchFormulas)
{
    const Picture pic = makePicture(15, 11, 3);
    const struct {
        const char* name;
        Driver driver;
    } legacy[] = {{"distance", MP_calcPixelHDRdistance},
                  {"rgrbgb", MP_calcPixelHDRrgrbgb},
                  {"gradient", MP_calcPixelHDRgradient},
                  {"entropy", MP_calcPixelHDRentropy}};
    // The radii are 0, raised to 1, and 4.
    for (const auto& l : legacy)
        for (float p0 : {0.01f, 0.08f}) {
            const std::string kind = l.name;
            const Operator op{l.name, l.driver, 1.99,
                              [kind](const Ref& r, int x, int y) { return refLegacy(r, x, y, kind); }};
            expectMatchesReference(op, pic, makeParams(p0, 0.3f, 0.625f, 0.5f, 1.0f), " p0=" + std::to_string(p0));
        }
}

// ---------------------------------------------------------------------------------------------
// Every bit of every map

// FNV-1a over the map's values, low byte first.
std::uint64_t digest(const std::vector<unsigned short>& map)
{
    // The bytes are split off by mask and shift, so the digest does not depend on the machine's
    // byte order. The unsigned multiplication is meant to wrap at 64 bits.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned short v : map)
        for (unsigned char byte : {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)}) {
            h ^= byte;
            h *= 1099511628211ull;
        }
    return h;
}

// The maps of every driver on one picture, small cross and full walks with and without a loop step, pinned
// by their digests as the drivers gave them when each had a body of its own: the formula tests above allow
// table rounding, these allow no bit.
TEST_F(HDRNeighbourhood, MapsKeepEveryBit)
{
    const Picture pic = makePicture(29, 21, 7);
    const struct {
        float p0;
        int loopstep;
        float divisor;
    } walks[] = {{0.01f, 1, 1000.0f}, {0.1f, 1, 1000.0f}, {0.14f, 1, 3.0f}};
    // One row per entry of operators(), one column per entry of walks. The digests belong to this
    // picture and these parameters, so a change to any of them changes the values.
    const std::uint64_t expected[8][3] = {
        {0xad650e6a8c9f7bc3ull, 0x6abc1de88f5d6a40ull, 0x3d6a6e0d155aba4dull},
        {0x96b1030e6097b26aull, 0x7ed2619c7b26a6f5ull, 0x49ccfebcfeea17c1ull},
        {0xeab5082d0d0772d7ull, 0x5356dd4c5d7e6019ull, 0x532edb79d8c86554ull},
        {0xd62750f359fc5332ull, 0x80137a36d93f6db0ull, 0x33c76e8049ce71a6ull},
        {0x4b0ea37e9b572066ull, 0x7117ee9e090156fdull, 0x75100e28616abb74ull},
        {0xe98f5ff9ec60131eull, 0x7761a0fa35c2a1a8ull, 0x51a9a1e78ff53d89ull},
        {0x39fbd923bdb202afull, 0xfbcf553e59a03355ull, 0x99e124d51852513aull},
        {0xa8a13fa820899bdbull, 0x7c477fabced39b6eull, 0x4ceb390c892caf7dull},
    };
    // Guards the indexing into the eight rows below.
    ASSERT_EQ(operators().size(), 8u);
    for (std::size_t o = 0; o < operators().size(); ++o)
        for (std::size_t w = 0; w < 3; ++w) {
            const Operator& op = operators()[o];
            MP_Params params = makeParams(walks[w].p0, 0.4f, 0.625f, 0.45f, 1.3f, walks[w].loopstep, walks[w].divisor);
            std::vector<unsigned short> map(static_cast<std::size_t>(pic.width) * pic.height, 7);
            std::vector<unsigned short> src = pic.rgb;
            ASSERT_EQ(op.driver(pic.width, pic.height, src.data(), map.data(), 6, 2, &params), MP_SUCCESS) << op.name;
            EXPECT_EQ(digest(map), expected[o][w]) << op.name << " walk " << w;
        }
}

// ---------------------------------------------------------------------------------------------
// Pictures without structure

TEST_F(HDRNeighbourhood, FlatAndGreyPicturesGetTheLowestWeight)
{
    // A flat picture has no difference anywhere (HDRlinear, HDRsatlig, HDRquadriclinear,
    // HDRloglinear) and a grey one no colour deviation (HDRlumrgb): every weight is stored as 1.
    const int w = 12, h = 9;
    const Picture flat{w, h, std::vector<unsigned short>(static_cast<std::size_t>(w) * h * 3, 30000)};
    Picture grey = flat;
    // The greys run from 1000 to 16000. Up to 16384 the fixed-point luminance lies only 1 below a
    // grey value, so the deviations sum to 3 and the shift in refLumRGB makes them 0. At 30000
    // they would sum to 6 and leave 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                grey.rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c] = 1000 + 2500 * ((x + y) % 7);
    const struct {
        Driver driver;
        const Picture* pic;
        const char* what;
    } cases[] = {{MP_calcPixelHDRlinear, &flat, "HDRlinear"},
                 {MP_calcPixelHDRsatlig, &flat, "HDRsatlig"},
                 {MP_calcPixelHDRquadriclinear, &flat, "HDRquadriclinear"},
                 {MP_calcPixelHDRloglinear, &flat, "HDRloglinear"},
                 {MP_calcPixelHDRdetail, &flat, "HDRdetail"},
                 {MP_calcPixelHDRlumrgb, &grey, "HDRlumrgb"}};
    for (const auto& c : cases)
        for (float p0 : {0.01f, 0.1f}) {
            // p2 = 1 gives a gain of 8, so even a small leftover difference would be amplified.
            // The map starts at 999, so a 1 must have been written by the driver.
            MP_Params params = makeParams(p0, 0.5f, 1.0f, 0.5f, 1.0f);
            std::vector<unsigned short> src = c.pic->rgb;
            std::vector<unsigned short> map(static_cast<std::size_t>(w) * h, 999);
            ASSERT_EQ(c.driver(w, h, src.data(), map.data(), 6, 2, &params), MP_SUCCESS);
            for (unsigned short v : map) ASSERT_EQ(v, 1) << c.what << " p0=" << p0;
        }
}

TEST_F(HDRNeighbourhood, LinearCrossWithFourBrighterNeighboursSaturates)
{
    // b = 1, e = 1, G = 1 and the centre at the day-night target: S4 = 4 x 16383 gives w = 4.
    const int w = 3, h = 3;
    Picture pic{w, h, std::vector<unsigned short>(w * h * 3, 48000)};
    for (int c = 0; c < 3; ++c) pic.rgb[(1 * w + 1) * 3 + c] = 32768;
    // Solves (1 - p1) x 1.99 + 0.001 = 1 for p1.
    MP_Params params = makeParams(0.01f, 1.0f - 0.999f / 1.99f, 0.5f, 0.5f, 1.0f);
    std::vector<unsigned short> map(w * h);
    ASSERT_EQ(MP_calcPixelHDRlinear(w, h, pic.rgb.data(), map.data(), 6, 2, &params), MP_SUCCESS);
    EXPECT_EQ(map[4], 65535);
    // The same with neighbours only 2000 brighter stays below 1: w = 4 x 2000 / 16383 x D(t).
    for (std::size_t i = 0; i < pic.rgb.size(); ++i) pic.rgb[i] = pic.rgb[i] == 48000 ? 34768 : pic.rgb[i];
    ASSERT_EQ(MP_calcPixelHDRlinear(w, h, pic.rgb.data(), map.data(), 6, 2, &params), MP_SUCCESS);
    const Ref ref(pic, params);
    EXPECT_NEAR(map[4], encode(refLinear(ref, 1, 1)), 2);
    // 4 x 2000 / 16383 is about 0.49, stored as roughly 32000. The fixed bounds check this without
    // relying on the reference.
    EXPECT_GT(map[4], 30000);
    EXPECT_LT(map[4], 33000);
}

TEST_F(HDRNeighbourhood, DetailOfAlternatingGreyDiffersOnlyByDayNight)
{
    // Luminance alternating between two greys from pixel to pixel: away from the border every
    // pixel has the same energy, so two pixels' weights relate as their day-night factors.
    const int w = 10, h = 8;
    Picture pic{w, h, std::vector<unsigned short>(static_cast<std::size_t>(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic.rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c] = (x + y) % 2 ? 20000 : 40000;
    MP_Params params = makeParams(0.01f, 0.5f, 0.5f, 0.3f, 1.0f);
    std::vector<unsigned short> map(static_cast<std::size_t>(w) * h);
    ASSERT_EQ(MP_calcPixelHDRdetail(w, h, pic.rgb.data(), map.data(), 6, 2, &params), MP_SUCCESS);
    // The sums of three channels are 60000 and 120000, which give indices 19998 and 39997 and
    // factors of about 0.995 and 0.690.
    const double Ddark = 1.0 - std::fabs(0.3 - ((60000 * 5461) >> 14) / 65535.0);
    const double Dbright = 1.0 - std::fabs(0.3 - ((120000 * 5461) >> 14) / 65535.0);
    // A weight reads the energies of its cross, and each of those reads one pixel further, so
    // clamping is felt up to two pixels in from the border.
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const double D = (x + y) % 2 ? Ddark : Dbright;
            // Undoes the encoding and divides out the day-night factor. This works only while
            // nothing clips; here the weight before that factor is about 0.27. The comparison
            // pixel (2, 2) is a bright one, hence Dbright.
            const double w0 = (map[static_cast<std::size_t>(y) * w + x] - 1) / 65534.0 / D;
            EXPECT_NEAR(w0, (map[2 * w + 2] - 1) / 65534.0 / Dbright, 1e-4) << x << "," << y;
        }
}

// ---------------------------------------------------------------------------------------------
// Failures

TEST_F(HDRNeighbourhood, WithoutMemoryNothingIsWritten)
{
    const Picture pic = makePicture(16, 8, 4);
    std::vector<Driver> drivers;
    for (const Operator& op : operators()) drivers.push_back(op.driver);
    for (Driver d : {MP_calcPixelHDRdistance, MP_calcPixelHDRrgrbgb, MP_calcPixelHDRgradient, MP_calcPixelHDRentropy})
        drivers.push_back(d);
    for (Driver driver : drivers)
        for (float p0 : {0.01f, 0.1f}) {
            MP_ClearBuffer();
            // A growth that cannot succeed leaves the scratch buffer null for every smaller request.
            ASSERT_EQ(MP_UpdateBuffer(std::uint64_t(1) << 62), nullptr);
            std::vector<unsigned short> map(16 * 8, 4321);
            MP_Params params = makeParams(p0, 0.5f, 0.5f, 0.5f, 1.0f);
            std::vector<unsigned short> src = pic.rgb;
            EXPECT_EQ(driver(16, 8, src.data(), map.data(), 6, 2, &params), MP_OUTOFMEMORY);
            for (unsigned short v : map) ASSERT_EQ(v, 4321);
        }
    // Drops the failed scratch state, so that an out-of-memory status below comes from the array
    // allocations and not from the buffer.
    MP_ClearBuffer();
    // The working blocks of HDRloglinear (its 2 MiB table) and HDRsatlig (its luminance plane),
    // and the exact spatial weights of the older operators.
    for (Driver driver : {MP_calcPixelHDRloglinear, MP_calcPixelHDRsatlig, MP_calcPixelHDRrgrbgb}) {
        std::vector<unsigned short> map(16 * 8, 4321);
        MP_Params params = makeParams(0.1f, 0.5f, 0.5f, 0.5f, 1.0f);
        std::vector<unsigned short> src = pic.rgb;
        // Armed only around the driver call: the vectors are set up before it, and the flag is
        // cleared before the checks run.
        g_failNothrowArrays = true;
        const int status = driver(16, 8, src.data(), map.data(), 6, 2, &params);
        g_failNothrowArrays = false;
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        for (unsigned short v : map) ASSERT_EQ(v, 4321);
    }
}

TEST_F(HDRNeighbourhood, CancelledDriversReportItAndKeepTheMap)
{
    const Picture pic = makePicture(16, 8, 5);
    // The request is already pending when the drivers start, so none of them may write to the map.
    // TearDown withdraws it.
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (const Operator& op : operators())
        for (float p0 : {0.01f, 0.1f}) {
            std::vector<unsigned short> map(16 * 8, 4321);
            MP_Params params = makeParams(p0, 0.5f, 0.5f, 0.5f, 1.0f);
            std::vector<unsigned short> src = pic.rgb;
            EXPECT_EQ(op.driver(16, 8, src.data(), map.data(), 6, 2, &params), MP_CANCELLED) << op.name;
            for (unsigned short v : map) ASSERT_EQ(v, 4321) << op.name;
        }
}

TEST_F(HDRNeighbourhood, BadArgumentsAreRefused)
{
    // Exactly one 2 x 2 picture and its map. Each call below spoils a single argument, so the
    // status can be tied to it.
    std::vector<unsigned short> src(12, 100), map(4, 9);
    MP_Params params = makeParams(0.01f, 0.5f, 0.5f, 0.5f, 1.0f);
    for (const Operator& op : operators()) {
        EXPECT_EQ(op.driver(2, 2, nullptr, map.data(), 6, 2, &params), MP_ZEROPOINTER) << op.name;
        EXPECT_EQ(op.driver(2, 2, src.data(), nullptr, 6, 2, &params), MP_ZEROPOINTER) << op.name;
        EXPECT_EQ(op.driver(2, 2, src.data(), map.data(), 6, 2, nullptr), MP_ZEROPOINTER) << op.name;
        EXPECT_EQ(op.driver(0, 2, src.data(), map.data(), 6, 2, &params), MP_NORESOLUTION) << op.name;
        for (unsigned short v : map) ASSERT_EQ(v, 9);
    }
}

TEST_F(HDRNeighbourhood, KernelTableRunsEveryOperatorByName)
{
    const Picture pic = makePicture(14, 9, 6);
    for (const Operator& op : operators()) {
        MP_Params params = makeParams(0.1f, 0.5f, 0.5f, 0.5f, 1.0f);
        // Copied before the first run, so the direct call starts from the same parameters even if
        // running by name changes its own.
        MP_Params direct = params;
        // The maps start with different values, so they cannot compare equal if neither call
        // writes.
        std::vector<unsigned short> byName(14 * 9, 0), byDriver(14 * 9, 1), src = pic.rgb;
        const std::string name = std::string("MP_calcPixel") + op.name;
        ASSERT_EQ(MP_UI_executeKernel(name.c_str(), 14, 9, src.data(), byName.data(), 6, 2, &params, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << name;
        ASSERT_EQ(op.driver(14, 9, src.data(), byDriver.data(), 6, 2, &direct), MP_SUCCESS);
        EXPECT_EQ(byName, byDriver) << name;
    }
}
