#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "BracketRuns.h"
#include "MP_AlignFrame.h"
#include "MP_AlignSettings.h"
#include "MP_Alignment.h"
#include "MP_Avx2.h"
#include "MP_ImageBridge.h"
#include "MP_Sampling.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_ThresholdBitmap.h"
#include "TestImages.h"
#include "SharedData.h"
#include "TestSupport.h"

using TestImages::Image16;
using TestImages::Pixel;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// A position in the master's frame.
struct Pos {
    double x, y;
};
// Maps an exposure pixel to the master position it shows.
using InverseMap = std::function<Pos(double x, double y)>;

// Synthetic exposures cut from a real photograph: the master is a centred crop of the picture
// (enlarged by `scale`); an exposure shows the same crop seen through a transform (so its borders
// hold real picture content, as with a hand-held camera), brightened or darkened by a gain.
class Scene {
public:
    // 880 x 560 crop of the picture.
    static const Scene& small()
    {
        static const Scene scene(1, 880, 560);
        return scene;
    }
    // 1800 x 1160 crop of the picture enlarged twice: enough lever for angles of 0.05 degrees.
    static const Scene& large()
    {
        static const Scene scene(2, 1800, 1160);
        return scene;
    }

    int width() const { return m_w; }
    int height() const { return m_h; }
    const Image16& master() const { return m_master; }

    // Exposure pixel p shows the master at inverse(p); values scaled by gain (clipped).
    Image16 exposure(const InverseMap& inverse, double gain) const
    {
        return TestImages::Generated(m_w, m_h, [&](int x, int y) {
            const Pos q = inverse(x, y);
            return sample((q.x + m_ox) / m_scale, (q.y + m_oy) / m_scale, gain);
        });
    }

private:
    Scene(int scale, int w, int h) : m_scale(scale), m_w(w), m_h(h)
    {
        static const Image16 source = TestImages::LoadSharedHDR16("data/hdr/mpi_atrium_3.hdr", 1024);
        m_source = &source;
        if (source.width == 0) {
            m_w = m_h = 0;
            return;
        }
        m_ox = (source.width * scale - m_w) / 2;
        m_oy = (source.height * scale - m_h) / 2;
        m_master = exposure([](double x, double y) { return Pos{x, y}; }, 1.0);
    }

    Pixel sample(double x, double y, double gain) const
    {
        const Image16& s = *m_source;
        const int W = s.width, H = s.height;
        x = std::clamp(x, 0.0, W - 1.0);
        y = std::clamp(y, 0.0, H - 1.0);
        const int x0 = std::min(static_cast<int>(x), W - 2), y0 = std::min(static_cast<int>(y), H - 2);
        const double fx = x - x0, fy = y - y0;
        Pixel p{};
        for (int c = 0; c < 3; ++c) {
            const double v = (1 - fy) * ((1 - fx) * s.at(x0, y0, c) + fx * s.at(x0 + 1, y0, c)) +
                             fy * ((1 - fx) * s.at(x0, y0 + 1, c) + fx * s.at(x0 + 1, y0 + 1, c));
            p[static_cast<size_t>(c)] = static_cast<unsigned short>(std::clamp(v * gain + 0.5, 0.0, 65535.0));
        }
        return p;
    }

    const Image16* m_source = nullptr;
    Image16 m_master;
    double m_scale = 1;
    int m_w = 0, m_h = 0, m_ox = 0, m_oy = 0;
};

// One stop up and down in the picture's 1 / 2.2 gamma.
const double kBrighter = std::pow(2.0, 1 / 2.2), kDarker = 1.0 / kBrighter;

std::vector<unsigned char> referenceOf(const Image16& img)
{
    std::vector<unsigned char> b(static_cast<size_t>(img.width) * img.height), s(b.size());
    MP_convertToMTB(img.data(), b.data(), img.width, img.height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, img.width, img.height, b.data(), s.data());
    return b;
}

// Quality-1 presets, linear interpolation, kernel output off.
class Alignment : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(Scene::small().width(), 0) << "test picture missing";
        savedOutput = MP_UI_GetShowExecuteKernelOutput();
        savedSmooth = MP_UI_GetAlignMeshSmooth();
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
    }
    void TearDown() override
    {
        MP_UI_SetAlignQualityValues(1);
        MP_UI_SetShowExecuteKernelOutput(savedOutput);
        MP_UI_SetAlignMeshSmooth(savedSmooth);
    }

    const Scene& scene = Scene::small();
    int savedOutput = 0, savedSmooth = 0;
};

struct Rect {
    int l = INT_MIN, t = INT_MIN, r = INT_MIN, b = INT_MIN;
};

// The four searches behind one signature: status, before, after, rectangle.
enum class Search { Scroll, Zoom, Rotate, Mesh };
const char* nameOf(Search s)
{
    switch (s) {
    case Search::Scroll: return "shift";
    case Search::Zoom: return "zoom";
    case Search::Rotate: return "rotation";
    default: return "mesh";
    }
}

int runSearch(Search s, unsigned char* work, const unsigned short* master, Image16& exposure,
              const unsigned char* reference, float& before, float& after, Rect& rect, int interpolation = 1)
{
    const int w = exposure.width, h = exposure.height;
    switch (s) {
    case Search::Scroll:
        return MP_UI_buildAlignmentScroll(work, master, exposure.data(), w, h, &before, 1.0f, 1.0f, &after, &rect.l,
                                          &rect.t, &rect.r, &rect.b, reference);
    case Search::Zoom:
        return MP_UI_buildAlignmentZoom(0, work, master, exposure.data(), w, h, interpolation, &before, &after, &rect.l,
                                        &rect.t, &rect.r, &rect.b, reference);
    case Search::Rotate:
        return MP_UI_buildAlignmentRotate(0, work, master, exposure.data(), w, h, interpolation, &before, &after,
                                          &rect.l, &rect.t, &rect.r, &rect.b, reference);
    default:
        return MP_UI_buildAlignmentDetail(work, master, exposure.data(), w, h, interpolation, 1.0f, 1.0f, 0.9f, 64,
                                          &before, &after, reference);
    }
}

// ---------------------------------------------------------------------------------------------

TEST_F(Alignment, ShiftSearchRecoversTheShift)
{
    const auto reference = referenceOf(scene.master());
    struct Case {
        double dx, dy;  // reference (x, y) shows at exposure (x + dx, y + dy)
        double gain;
    };
    const Case cases[] = {
        {44, 0, kBrighter},    // +5 % of the width
        {-44, 13, kDarker},    // -5 %
        {7, -25, kBrighter},   // mostly vertical
        {-3.4, 2.6, kDarker},  // between pixels
        {0, 28, 1.0},          // same exposure
        {1, -1, kBrighter},    // one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shift " << c.dx << ", " << c.dy);
        Image16 exposure = scene.exposure([&](double x, double y) { return Pos{x - c.dx, y - c.dy}; }, c.gain);
        const auto bitmap = referenceOf(exposure);
        const MP_AlignScrollResult found =
            MP_findAlignmentScroll(reference.data(), bitmap.data(), exposure.width, exposure.height, 1.0f);
        EXPECT_LE(std::fabs(found.dx - c.dx), 1.0);
        EXPECT_LE(std::fabs(found.dy - c.dy), 1.0);

        float before = -1, after = -1;
        Rect rect;
        ASSERT_EQ(
            runSearch(Search::Scroll, nullptr, scene.master().data(), exposure, reference.data(), before, after, rect),
            MP_SUCCESS);
        EXPECT_GT(after, before + 0.05f);
        EXPECT_GT(after, 0.85f);
        EXPECT_EQ(rect.l, -found.dx);
        EXPECT_EQ(rect.t, -found.dy);
        EXPECT_EQ(rect.r, exposure.width - found.dx);
        EXPECT_EQ(rect.b, exposure.height - found.dy);
    }
}

TEST_F(Alignment, IntegerShiftReproducesTheMasterAndRepeatsTheEdges)
{
    // Exposure = master moved by (+3, -2) with real content at its borders: after the search the
    // valid area equals the master, the last three columns repeat the last source column and the
    // first two rows the first source row.
    const Image16& master = scene.master();
    const int w = master.width, h = master.height;
    const Image16 exposure = scene.exposure([](double x, double y) { return Pos{x - 3, y + 2}; }, 1.0);
    Image16 aligned = exposure;
    const auto reference = referenceOf(master);
    float before = -1, after = -1;
    Rect rect;
    ASSERT_EQ(runSearch(Search::Scroll, nullptr, master.data(), aligned, reference.data(), before, after, rect),
              MP_SUCCESS);
    EXPECT_EQ(rect.l, -3);
    EXPECT_EQ(rect.t, 2);
    EXPECT_EQ(rect.r, w - 3);
    EXPECT_EQ(rect.b, h + 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel expected = y < 2        ? exposure.pixel(std::min(x + 3, w - 1), 0)
                                   : x >= w - 3 ? exposure.pixel(w - 1, y - 2)
                                                : master.pixel(x, y);
            ASSERT_EQ(aligned.pixel(x, y), expected) << "at " << x << ", " << y;
        }
}

// Exposure of `scene` that shows reference (x, y) at the exposure position
// centre + f * R(a) * ((x, y) - centre) + (dx, dy) (a in degrees).
Image16 handHeld(const Scene& scene, double degrees, Pos centre, double f, double dx, double dy, double gain)
{
    const double a = degrees * kDeg, c = std::cos(a), s = std::sin(a);
    return scene.exposure(
        [&](double x, double y) {
            const double u = (x - dx - centre.x) / f, v = (y - dy - centre.y) / f;
            return Pos{centre.x + u * c + v * s, centre.y - u * s + v * c};
        },
        gain);
}

// A transform from reference positions to exposure positions.
using Mapping = std::function<Pos(Pos)>;

// The passes of the class layer's multi-pass alignment: rotation, shift, zoom, as long as a pass
// applies something. Records what each applied search did (the search functions alone give the
// same result on the same bitmap), so that the composed mapping can be compared with the truth.
struct PassResult {
    double degrees = 0;            // sum of the rotation angles applied
    std::vector<Mapping> applied;  // in the order applied
    float last = 0;                // congruence after the last search applied
    // Exposure position shown at reference position p after all passes.
    Pos compose(Pos p) const
    {
        for (auto it = applied.rbegin(); it != applied.rend(); ++it) p = (*it)(p);
        return p;
    }
};

PassResult alignInPasses(const Image16& master, Image16& exposure, const unsigned char* reference, bool shift,
                         bool zoom)
{
    PassResult r;
    const int w = exposure.width, h = exposure.height;
    for (int pass = 0; pass < MP_align_mulitpass_maxpasses; ++pass) {
        const size_t appliedBefore = r.applied.size();
        float before = 0, after = 0;
        int l, t, rr, b;
        {
            const auto bitmap = referenceOf(exposure);
            const MP_AlignRotateResult f = MP_findAlignmentRotate(reference, bitmap.data(), w, h);
            if (MP_UI_buildAlignmentRotate(pass, nullptr, master.data(), exposure.data(), w, h, 1, &before, &after, &l,
                                           &t, &rr, &b, reference) == MP_SUCCESS) {
                r.degrees += f.angle / kDeg;
                const double c = std::cos(f.angle), s = std::sin(f.angle);
                r.applied.push_back([=](Pos p) {
                    return Pos{f.cx + (p.x - f.cx) * c - (p.y - f.cy) * s, f.cy + (p.x - f.cx) * s + (p.y - f.cy) * c};
                });
                r.last = after;
            }
        }
        if (shift) {
            const auto bitmap = referenceOf(exposure);
            const MP_AlignScrollResult f = MP_findAlignmentScroll(reference, bitmap.data(), w, h, 1.0f);
            if (MP_UI_buildAlignmentScroll(nullptr, master.data(), exposure.data(), w, h, &before, 1.0f, 1.0f, &after,
                                           &l, &t, &rr, &b, reference) == MP_SUCCESS) {
                r.applied.push_back([=](Pos p) { return Pos{p.x + f.dx, p.y + f.dy}; });
                r.last = after;
            }
        }
        if (zoom) {
            const auto bitmap = referenceOf(exposure);
            const MP_AlignZoomResult f = MP_findAlignmentZoom(reference, bitmap.data(), w, h);
            if (MP_UI_buildAlignmentZoom(pass, nullptr, master.data(), exposure.data(), w, h, 1, &before, &after, &l,
                                         &t, &rr, &b, reference) == MP_SUCCESS) {
                r.applied.push_back([=](Pos p) {
                    return Pos{f.cx + (p.x - f.cx) * f.factor, f.cy + (p.y - f.cy) * f.factor};
                });
                r.last = after;
            }
        }
        if (r.applied.size() == appliedBefore) break;
    }
    return r;
}

TEST_F(Alignment, RotationSearchRecoversTheAngle)
{
    // A single search picks an angle of its grid (quality 1: 0.05, 0.2, 0.45, 0.8, 1.25, 1.8,
    // 2.45 ... degrees); the further passes of a multi-pass alignment take the rest. The sum of the
    // angles applied recovers the rotation to the finest step of the grid.
    const Scene& large = Scene::large();
    const auto reference = referenceOf(large.master());
    const Pos centre{large.width() / 2.0, large.height() / 2.0};
    struct Case {
        double degrees;
        double gain;
        size_t maxApplied;  // searches applied at most
    };
    // clang-format off
    const Case cases[] = {
        {0.45, kBrighter, 1},  // on the grid: one search
        {-1.25, kDarker, 1},
        {2.0, kBrighter, 4},   // between grid angles
        {-2.0, kDarker, 4},
        {0.7, kBrighter, 4},
        {-1.6, 1.0, 4},
        {0.12, kDarker, 4},    // below the second grid angle
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        Image16 exposure = handHeld(large, c.degrees, centre, 1.0, 0, 0, c.gain);
        const PassResult r = alignInPasses(large.master(), exposure, reference.data(), false, false);
        EXPECT_GE(r.applied.size(), 1u);
        EXPECT_LE(r.applied.size(), c.maxApplied);
        EXPECT_NEAR(r.degrees, c.degrees, 0.05 + 1e-6) << r.applied.size() << " searches applied";
        EXPECT_GT(r.last, 0.95f);
    }

    // The rectangle of valid content after a rotation about the centre: the rotated frame's
    // corners, inset by about (w / 2) sin a + (h / 2) (1 - cos a) and its mirror.
    Image16 exposure = handHeld(large, 1.25, centre, 1.0, 0, 0, 1.0);
    float before = -1, after = -1;
    Rect rect;
    ASSERT_EQ(
        runSearch(Search::Rotate, nullptr, large.master().data(), exposure, reference.data(), before, after, rect),
        MP_SUCCESS);
    EXPECT_GT(after, before + 0.1f);
    const double a = 1.25 * kDeg, hw = centre.x, hh = centre.y;
    const double insetX = hw - hw * std::cos(a) + hh * std::sin(a), insetY = hh - hh * std::cos(a) + hw * std::sin(a);
    EXPECT_NEAR(rect.l, insetX, 1.0);
    EXPECT_NEAR(rect.r, large.width() - insetX, 1.0);
    EXPECT_NEAR(rect.t, insetY, 1.0);
    EXPECT_NEAR(rect.b, large.height() - insetY, 1.0);
}

TEST_F(Alignment, ZoomSearchRecoversTheScale)
{
    const auto reference = referenceOf(scene.master());
    const int w = scene.width(), h = scene.height();
    const Pos centre{w / 2.0, h / 2.0};
    for (double factor : {1.03, 0.97, 1.012, 0.985}) {
        SCOPED_TRACE(testing::Message() << "factor " << factor);
        Image16 exposure = handHeld(scene, 0, centre, factor, 0, 0, factor > 1 ? kBrighter : kDarker);
        const auto bitmap = referenceOf(exposure);
        const MP_AlignZoomResult found = MP_findAlignmentZoom(reference.data(), bitmap.data(), w, h);
        // The found mapping lands within a pixel of the true one across the frame.
        for (const Pos& p : {Pos{0, 0}, Pos{w - 1.0, 0}, Pos{0, h - 1.0}, Pos{w - 1.0, h - 1.0}}) {
            EXPECT_NEAR(found.cx + (p.x - found.cx) * found.factor, centre.x + (p.x - centre.x) * factor, 1.0);
            EXPECT_NEAR(found.cy + (p.y - found.cy) * found.factor, centre.y + (p.y - centre.y) * factor, 1.0);
        }

        float before = -1, after = -1;
        Rect rect;
        ASSERT_EQ(
            runSearch(Search::Zoom, nullptr, scene.master().data(), exposure, reference.data(), before, after, rect),
            MP_SUCCESS);
        EXPECT_GT(after, before + 0.05f);
        if (found.factor > 1.0f) {
            const float g = found.factor - 1.0f;
            EXPECT_EQ(rect.l, static_cast<int>(found.cx * g));
            EXPECT_EQ(rect.t, static_cast<int>(found.cy * g));
            EXPECT_EQ(rect.r, w - static_cast<int>((w - found.cx) * g));
            EXPECT_EQ(rect.b, h - static_cast<int>((h - found.cy) * g));
        } else {
            EXPECT_EQ(rect.l, INT_MIN) << "a zoom below 1 reports no rectangle";
        }
    }
}

TEST_F(Alignment, PassesAlignHandHeldExposures)
{
    // Rotation about a point off the centre, shift and zoom together, as a hand-held bracket gives
    // them. After the passes, the composed transforms the searches applied map every reference
    // position of the frame's inner part within about a pixel of its true exposure position.
    const Scene& large = Scene::large();
    const auto reference = referenceOf(large.master());
    const double w = large.width(), h = large.height();
    struct Case {
        double degrees;
        Pos centre;
        double factor, dx, dy;
        double gain;
    };
    // clang-format off
    const Case cases[] = {
        {0.7, {w * 0.3, h * 0.5}, 1.0, 0, 0, kBrighter},
        {0.3, {w * 0.5, h * 0.5}, 1.0, 25, -12, kDarker},
        {-0.5, {w * 0.7, h * 0.3}, 1.0, -15, 8, kBrighter},
        {0.2, {w * 0.4, h * 0.6}, 1.01, 30, 5, kDarker},
        {-1.5, {w * 0.8, h * 0.2}, 1.0, 40, -25, kDarker},
        {0.3, {w * 0.5, h * 0.5}, 1.02, -60, 10, kBrighter},
        {-0.9, {w * 0.6, h * 0.7}, 0.985, 12, 30, kDarker},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees about " << c.centre.x << ", " << c.centre.y
                                        << ", zoom " << c.factor << ", shift " << c.dx << ", " << c.dy);
        Image16 exposure = handHeld(large, c.degrees, c.centre, c.factor, c.dx, c.dy, c.gain);
        const PassResult r = alignInPasses(large.master(), exposure, reference.data(), true, c.factor != 1.0);
        const double a = c.degrees * kDeg;
        double worst = 0, sum = 0;
        int count = 0;
        for (double y = h * 0.1; y <= h * 0.9; y += h * 0.1)
            for (double x = w * 0.1; x <= w * 0.9; x += w * 0.1) {
                const double u = x - c.centre.x, v = y - c.centre.y;
                const Pos truth{c.centre.x + c.dx + c.factor * (u * std::cos(a) - v * std::sin(a)),
                                c.centre.y + c.dy + c.factor * (u * std::sin(a) + v * std::cos(a))};
                const Pos got = r.compose({x, y});
                const double e = std::hypot(got.x - truth.x, got.y - truth.y);
                worst = std::max(worst, e);
                sum += e;
                ++count;
            }
        // Whole-pixel shifts (up to half a pixel off) and the finest angle step (0.05 degrees, up to
        // 0.8 pixels at the frame's inner edge) leave about a pixel.
        EXPECT_LE(sum / count, 1.25);
        EXPECT_LE(worst, 2.0);
        EXPECT_NEAR(r.degrees, c.degrees, 0.1) << r.applied.size() << " searches applied";
        EXPECT_GT(r.last, 0.9f);
    }
}

// A hand-held bracket of three camera JPEGs written by the shared bracket tool: exposure k shows
// the scene moved by M_k(p) = c + s_k R(k a) (p - c) + k t (c the frame's centre, s_k = 1 + k z / 100,
// R(a) the tool's rotation by a degrees, t the shift), with Gaussian noise before the compression.
struct CameraBracket {
    const char* name;
    int width, height;
    const char* exposureValues;  // three, darkest first
    double noise, dx, dy, degrees, zoomPercent;
};

// Exposure k position of scene position p.
Pos bracketPosition(const CameraBracket& b, int k, Pos p)
{
    const double cx = b.width / 2.0, cy = b.height / 2.0;
    const double s = 1.0 + k * b.zoomPercent / 100.0, a = k * b.degrees * kDeg;
    const double al = s * std::cos(a), be = s * std::sin(a);
    const double u = p.x - cx, v = p.y - cy;
    return {cx + al * u + be * v + k * b.dx, cy - be * u + al * v + k * b.dy};
}

// Scene position shown at exposure k position q.
Pos bracketScene(const CameraBracket& b, int k, Pos q)
{
    const double cx = b.width / 2.0, cy = b.height / 2.0;
    const double s = 1.0 + k * b.zoomPercent / 100.0, a = k * b.degrees * kDeg;
    const double al = s * std::cos(a), be = s * std::sin(a), det = al * al + be * be;
    const double u = q.x - k * b.dx - cx, v = q.y - k * b.dy - cy;
    return {cx + (al * u - be * v) / det, cy + (be * u + al * v) / det};
}

// The tool's run for a bracket into folder.
TestSupport::BracketRun cameraBracketRun(const CameraBracket& b, const std::filesystem::path& folder)
{
    char options[160];
    std::snprintf(options, sizeof options, " --jpeg --no-exif --noise %g --shift %g,%g --rotate %g --zoom %g", b.noise,
                  b.dx, b.dy, b.degrees, b.zoomPercent);
    return {folder, TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr"), b.width, b.height,
            std::string(b.exposureValues) + options};
}

// The bracket's exposures the tool wrote into dir, as 16-bit RGB; an empty list and a message when
// they are not three of the bracket's sides.
std::vector<Image16> readCameraBracket(const CameraBracket& b, const TestSupport::TempDir& dir, std::string& error)
{
    std::vector<Image16> exposures;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().extension() == ".jpg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // exp_0_..., exp_1_..., exp_2_...
    for (const auto& file : files) {
        FIBITMAP* decoded = FreeImage_Load(FIF_JPEG, file.c_str(), 0);
        FIBITMAP* rgb16 = decoded ? FreeImage_ConvertToRGB16(decoded) : nullptr;
        if (rgb16 && static_cast<int>(FreeImage_GetWidth(rgb16)) == b.width &&
            static_cast<int>(FreeImage_GetHeight(rgb16)) == b.height) {
            Image16 image = TestImages::Filled(b.width, b.height, {0, 0, 0});
            MP_own_FreeImage_fromrgb16(b.width, b.height, rgb16, static_cast<int>(FreeImage_GetPitch(rgb16)),
                                       image.data());
            exposures.push_back(std::move(image));
        }
        if (rgb16) FreeImage_Unload(rgb16);
        if (decoded) FreeImage_Unload(decoded);
    }
    if (exposures.size() != 3) {
        error = "expected three exposures of " + std::to_string(b.width) + " x " + std::to_string(b.height) +
                " from the tool's options " + cameraBracketRun(b, dir.path()).words;
        exposures.clear();
    }
    return exposures;
}

TEST_F(Alignment, CameraBracketsEndInPlaceAndNoiseIsNotFitted)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    // The default search (rotation, shift and zoom in passes) on brackets as a camera gives them.
    // In the dark brackets most of the darkest exposure is black noise: a rotation about a far
    // centre or a zoom about a corner imitates the shift where the structure is, fits the noise a
    // little better than the true shift and would be kept; and the bitmap of an interpolated dark
    // camera picture matches worse than its pixels do, which would refuse a true rotation. Every
    // exposure must end within 2 pixels of its true place across the frame's inner part; real
    // rotations and zooms must still be found.
    // clang-format off
    const CameraBracket brackets[] = {
        {"dark, noisy, shifted",            600, 400, "-11 -7 -3", 6, 5, 3, 0, 0},
        {"dark, noisy, shifted and turned", 600, 400, "-11 -7 -3", 6, 5, 3, 0.8, 0},
        {"dim, noisy, shifted and turned",  600, 400, "-6 -3 0",   4, -3, 5, 0.6, 0},
        {"well lit, turned and zoomed",     600, 400, "-2 0 2",    2, -4, 6, 0.5, 1.0},
    };
    // clang-format on
    // All four written by one run of the tool.
    TestSupport::TempDir dirs[std::size(brackets)];
    std::vector<TestSupport::BracketRun> runs;
    for (std::size_t i = 0; i < std::size(brackets); ++i) runs.push_back(cameraBracketRun(brackets[i], dirs[i].path()));
    ASSERT_TRUE(TestSupport::MakeBrackets(runs))
        << "the bracket tool failed (it needs python3-numpy and python3-opencv)";
    for (std::size_t i = 0; i < std::size(brackets); ++i) {
        const CameraBracket& b = brackets[i];
        SCOPED_TRACE(b.name);
        std::string error;
        std::vector<Image16> exposures = readCameraBracket(b, dirs[i], error);
        ASSERT_TRUE(error.empty()) << error;
        const Image16& master = exposures[1];
        const auto reference = referenceOf(master);
        for (int k : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "exposure " << k);
            const PassResult r = alignInPasses(master, exposures[static_cast<size_t>(k)], reference.data(), true, true);
            double worst = 0;
            for (double y = b.height * 0.1; y <= b.height * 0.9 + 1e-9; y += b.height * 0.1)
                for (double x = b.width * 0.1; x <= b.width * 0.9 + 1e-9; x += b.width * 0.1) {
                    const Pos truth = bracketPosition(b, k, bracketScene(b, 1, {x, y}));
                    const Pos got = r.compose({x, y});
                    worst = std::max(worst, std::hypot(got.x - truth.x, got.y - truth.y));
                }
            EXPECT_LE(worst, 2.0) << r.applied.size() << " searches applied, " << r.degrees << " degrees";
            // The tool's angles turn the other way round than the search's. The darkest frame of a dark
            // bracket, 4 EV below the master, is mostly black noise: a last correction of a pixel or two
            // does not stand out from it and is not made, so its angle is known only to what moves the
            // frame's inner part by at most 1.5 pixels (the position check above holds it to 2).
            const bool darkest = k == 0 && std::string(b.name).rfind("dark,", 0) == 0;
            EXPECT_NEAR(r.degrees, (1 - k) * b.degrees, darkest ? 0.3 : 0.15);
        }
    }
}

// Exposure position p with p - d(p) = x (the warp below moves x to p).
Pos warpedPosition(const std::function<Pos(double, double)>& d, Pos x)
{
    Pos p = x;
    for (int i = 0; i < 8; ++i) {
        const Pos dp = d(p.x, p.y);
        p = {x.x + dp.x, x.y + dp.y};
    }
    return p;
}

TEST_F(Alignment, MeshAlignmentUndoesALocalWarp)
{
    // A smooth bulge of up to 4 pixels that no global transform can undo (zero at the frame, whose
    // nodes move only along it).
    const int w = scene.width(), h = scene.height();
    const std::function<Pos(double, double)> displacement = [&](double x, double y) {
        const double bulge = std::sin(kPi * x / w) * std::sin(kPi * y / h);
        return Pos{4.0 * bulge, -3.0 * bulge * (2.0 * x / w - 1.0) * 2.0};
    };
    const Image16 warped = scene.exposure(
        [&](double x, double y) {
            const Pos d = displacement(x, y);
            return Pos{x - d.x, y - d.y};
        },
        kDarker);
    const auto reference = referenceOf(scene.master());
    const auto bitmap = referenceOf(warped);
    std::vector<float> nx(MP_ALIGN_MESH_MAX_NODES * MP_ALIGN_MESH_MAX_NODES), ny(nx.size());

    for (int smooth : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "smoothing " << smooth);
        MP_UI_SetAlignMeshSmooth(smooth);
        int n = 0;
        ASSERT_EQ(
            MP_findAlignmentMesh(reference.data(), bitmap.data(), w, h, 1.0f, 1.0f, 0.9f, 64, &n, nx.data(), ny.data()),
            MP_SUCCESS);
        ASSERT_EQ(n, 11);  // trunc(sqrt(880 * 560 / 64^2 + 1))
        // Inner nodes (the frame's nodes move only along it) within a pixel in both directions, with
        // and without the search; the smoothing pulls in the odd node that matched elsewhere.
        int within = 0, unmoved = 0, inner = 0;
        double worst = 0;
        for (int r = 1; r < n - 1; ++r)
            for (int c = 1; c < n - 1; ++c) {
                const Pos g{double(c) * w / (n - 1), double(r) * h / (n - 1)};
                const Pos truth = warpedPosition(displacement, g);
                const size_t i = static_cast<size_t>(r) * n + c;
                const double e = std::max(std::fabs(nx[i] - truth.x), std::fabs(ny[i] - truth.y));
                worst = std::max(worst, e);
                within += e <= 1.0;
                unmoved += std::max(std::fabs(g.x - truth.x), std::fabs(g.y - truth.y)) <= 1.0;
                ++inner;
            }
        EXPECT_LE(unmoved, inner * 4 / 10);
        EXPECT_GE(within, inner * (smooth ? 85 : 75) / 100);
        if (smooth) {
            EXPECT_LE(worst, 4.5);
        }

        for (int interpolation : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "interpolation " << interpolation);
            Image16 exposure = warped;
            float before = -1, after = -1;
            Rect rect;
            ASSERT_EQ(runSearch(Search::Mesh, nullptr, scene.master().data(), exposure, reference.data(), before, after,
                                rect, interpolation),
                      MP_SUCCESS);
            EXPECT_GT(after, before + 0.02f);
        }
    }

    // The fine mesh follows on the result and does not undo it.
    MP_UI_SetAlignMeshSmooth(1);
    Image16 exposure = warped;
    float before = -1, after = -1, afterMesh = -1;
    Rect rect;
    ASSERT_EQ(
        runSearch(Search::Mesh, nullptr, scene.master().data(), exposure, reference.data(), before, afterMesh, rect),
        MP_SUCCESS);
    const int micro = MP_UI_buildAlignmentMicroDetail(nullptr, scene.master().data(), exposure.data(), w, h, 1, &before,
                                                      &after, reference.data());
    EXPECT_TRUE(micro == MP_SUCCESS || micro == MP_NOTBETTER) << micro;
    EXPECT_FLOAT_EQ(before, afterMesh);
    if (micro == MP_SUCCESS) {
        EXPECT_GT(after, before);
    }
}

TEST_F(Alignment, MeshCellsWithoutMovementKeepTheirPixels)
{
    // Only the left third of the exposure is moved (by 3 pixels): its nodes follow, and cells whose
    // corners all kept their grid positions keep the exposure's pixels exactly.
    const int w = scene.width(), h = scene.height();
    const Image16 exposure0 = scene.exposure([&](double x, double y) { return Pos{x < w / 3.0 ? x - 3 : x, y}; }, 1.0);
    const auto reference = referenceOf(scene.master());
    MP_UI_SetAlignMeshSmooth(0);
    std::vector<float> nx(MP_ALIGN_MESH_MAX_NODES * MP_ALIGN_MESH_MAX_NODES), ny(nx.size());
    int n = 0;
    ASSERT_EQ(MP_findAlignmentMesh(reference.data(), referenceOf(exposure0).data(), w, h, 1.0f, 1.0f, 0.9f, 64, &n,
                                   nx.data(), ny.data()),
              MP_SUCCESS);
    auto grid = [&](int r, int c) {
        return Pos{std::min(double(float(c) * float(w) / float(n - 1)), w - 1.0),
                   std::min(double(float(r) * float(h) / float(n - 1)), h - 1.0)};
    };
    auto kept = [&](int r, int c) {
        const size_t i = static_cast<size_t>(r) * n + c;
        const Pos g = grid(r, c);
        return nx[i] == float(g.x) && ny[i] == float(g.y);
    };
    int followed = 0, leftNodes = 0;
    for (int r = 1; r < n - 1; ++r)
        for (int c = 1; grid(r, c).x < w / 3.0 - 40; ++c) {
            ++leftNodes;
            const size_t i = static_cast<size_t>(r) * n + c;
            followed += std::fabs(nx[i] - (grid(r, c).x + 3)) <= 1 && std::fabs(ny[i] - grid(r, c).y) <= 1;
        }
    EXPECT_GE(followed, leftNodes * 8 / 10);

    Image16 exposure = exposure0;
    float before = -1, after = -1;
    Rect rect;
    ASSERT_EQ(runSearch(Search::Mesh, nullptr, scene.master().data(), exposure, reference.data(), before, after, rect),
              MP_SUCCESS);
    int keptCells = 0;
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c) {
            if (!(kept(r, c) && kept(r, c + 1) && kept(r + 1, c) && kept(r + 1, c + 1))) continue;
            ++keptCells;
            // Inner pixels of the cell (its edges are shared with neighbouring cells).
            const Pos tl = grid(r, c), br = grid(r + 1, c + 1);
            for (int y = int(tl.y) + 1; y < int(br.y); ++y)
                for (int x = int(tl.x) + 1; x < int(br.x); ++x)
                    ASSERT_EQ(exposure.pixel(x, y), exposure0.pixel(x, y)) << "cell " << r << ", " << c;
        }
    EXPECT_GT(keptCells, 5);
}

// ---------------------------------------------------------------------------------------------
// Status codes

TEST_F(Alignment, StatusCodes)
{
    const Image16& master = scene.master();
    const int w = master.width, h = master.height;
    const auto reference = referenceOf(master);
    const Image16 black = TestImages::Filled(w, h, {0, 0, 0});
    const Image16 white = TestImages::Filled(w, h, {65535, 65535, 65535});
    const Image16 grey = TestImages::Filled(w, h, {30000, 30000, 30000});
    // Already in register, one stop brighter: nothing better than the identity. Its congruence is
    // that high that "already congruent" is moved out of the way to see it.
    const Image16 brighter = scene.exposure([](double x, double y) { return Pos{x, y}; }, kBrighter);

    struct Case {
        const char* what;
        const Image16* exposure;
        int expected[4];  // shift, zoom, rotation, mesh
        float equalAt;    // MP_def_pic_percentil_for_equal
    };
    constexpr int S3 = MP_TOOLITTLESTRUCTURE, S4 = MP_ALREADYCONGRUENT, S5 = MP_NOTBETTER;
    const Case cases[] = {
        {"black", &black, {S3, S3, S3, S3}, 0.99f},
        {"white", &white, {S3, S3, S3, S3}, 0.99f},
        // One level everywhere: the shift search refuses it, the others find nothing better.
        {"uniform grey", &grey, {S3, S5, S5, S5}, 0.99f},
        {"the master itself", &master, {S4, S4, S4, S4}, 0.99f},
        {"in register, brighter", &brighter, {S4, S4, S4, S4}, 0.99f},
        {"in register, brighter", &brighter, {S5, S5, S5, S5}, 1.01f},
    };
    const Search searches[] = {Search::Scroll, Search::Zoom, Search::Rotate, Search::Mesh};
    for (const Case& c : cases)
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << nameOf(searches[s]) << ", equal at " << c.equalAt);
            MP_def_pic_percentil_for_equal = c.equalAt;
            Image16 exposure = *c.exposure;
            float before = -1, after = -1;
            Rect rect;
            EXPECT_EQ(runSearch(searches[s], nullptr, master.data(), exposure, reference.data(), before, after, rect),
                      c.expected[s]);
            EXPECT_EQ(exposure.pixels, c.exposure->pixels) << "the exposure must stay unchanged";
            if (c.expected[s] == MP_ALREADYCONGRUENT) {
                EXPECT_GE(before, 0.99f);
            }
            if (c.expected[s] == MP_TOOLITTLESTRUCTURE) {
                EXPECT_EQ(before, -1.0f) << "refused before measuring";
            } else {
                EXPECT_GE(before, 0.0f);
            }
            if (searches[s] != Search::Scroll) {
                EXPECT_EQ(rect.l, INT_MIN) << "no rectangle without success";
            }
        }
}

TEST_F(Alignment, SmallPicturesAreNotTakenAsCongruent)
{
    // 10 x 10 pictures: 9 positions are compared. A reference that differs from the exposure's
    // bitmap at one of them scores 8 / 9; counted against the nominal 100 / 16 positions it would
    // score 1.28 and every search would answer "already congruent".
    const Image16 exposure0 = TestImages::Noise(10, 10, 21);
    std::vector<unsigned char> reference = referenceOf(exposure0);
    reference[0] = static_cast<unsigned char>((reference[0] + 1) % 4);
    for (Search s : {Search::Scroll, Search::Zoom, Search::Rotate, Search::Mesh}) {
        SCOPED_TRACE(nameOf(s));
        Image16 exposure = exposure0;
        float before = -1, after = -1;
        Rect rect;
        EXPECT_NE(runSearch(s, nullptr, exposure0.data(), exposure, reference.data(), before, after, rect),
                  MP_ALREADYCONGRUENT);
        EXPECT_FLOAT_EQ(before, 8.0f / 9.0f);
    }
}

TEST_F(Alignment, ShiftSearchThatFindsTheIdentityMeasuresNoAfterValue)
{
    MP_def_pic_percentil_for_equal = 1.01f;  // the pair is in register: its congruence is above 0.99
    const Image16 brighter = scene.exposure([](double x, double y) { return Pos{x, y}; }, kBrighter);
    const auto reference = referenceOf(scene.master());
    const auto bitmap = referenceOf(brighter);
    const MP_AlignScrollResult found =
        MP_findAlignmentScroll(reference.data(), bitmap.data(), brighter.width, brighter.height, 1.0f);
    ASSERT_EQ(found.dx, 0);
    ASSERT_EQ(found.dy, 0);
    Image16 exposure = brighter;
    float before = -1, after = -1;
    Rect rect;
    EXPECT_EQ(
        runSearch(Search::Scroll, nullptr, scene.master().data(), exposure, reference.data(), before, after, rect),
        MP_NOTBETTER);
    EXPECT_GT(before, 0.99f);
    EXPECT_EQ(after, -1.0f);
    // The shift search resets the rectangle even when it finds nothing.
    EXPECT_EQ(rect.l, 0);
    EXPECT_EQ(rect.t, 0);
    EXPECT_EQ(rect.r, exposure.width);
    EXPECT_EQ(rect.b, exposure.height);
}

TEST_F(Alignment, MissingInputs)
{
    const Image16& master = scene.master();
    Image16 exposure = scene.exposure([](double x, double y) { return Pos{x - 5, y}; }, 1.0);
    const Image16 original = exposure;
    const auto reference = referenceOf(master);
    const int w = exposure.width, h = exposure.height;
    for (Search s : {Search::Scroll, Search::Zoom, Search::Rotate, Search::Mesh}) {
        SCOPED_TRACE(nameOf(s));
        float before = -1, after = -1;
        Rect rect;
        EXPECT_EQ(runSearch(s, nullptr, nullptr, exposure, reference.data(), before, after, rect), MP_ZEROPOINTER);
        EXPECT_EQ(runSearch(s, nullptr, master.data(), exposure, nullptr, before, after, rect), MP_OUTOFMEMORY);
        Image16 empty;
        empty.pixels.resize(3);
        EXPECT_EQ(runSearch(s, nullptr, master.data(), empty, reference.data(), before, after, rect), MP_NORESOLUTION);
        EXPECT_EQ(before, -1.0f);
        EXPECT_EQ(exposure.pixels, original.pixels);
    }
    int l = 7, t = 7, r = 7, b = 7;
    EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, master.data(), nullptr, w, h, nullptr, 1, 1, nullptr, &l, &t, &r, &b,
                                         reference.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(b, h);
}

// ---------------------------------------------------------------------------------------------
// Work buffer and jobs

TEST_F(Alignment, CallerWorkBufferAndParallelJobsGiveTheSameResults)
{
    // The class layer runs several searches at once, each on its own exposure and work buffer.
    const Image16& master = scene.master();
    const int w = master.width, h = master.height;
    const auto reference = referenceOf(master);
    const Search kinds[] = {Search::Scroll, Search::Rotate, Search::Zoom, Search::Mesh,
                            Search::Scroll, Search::Rotate, Search::Zoom, Search::Mesh};
    std::vector<Image16> inputs;
    for (int j = 0; j < 8; ++j) {
        const double a = (j - 4) * 0.3 * kDeg, f = 1.0 + 0.006 * (j - 4), dx = 9 - 3 * j, dy = j - 2;
        inputs.push_back(scene.exposure(
            [&](double x, double y) {
                const double u = (x - w / 2.0) / f, v = (y - h / 2.0) / f;
                return Pos{w / 2.0 + u * std::cos(a) + v * std::sin(a) - dx,
                           h / 2.0 - u * std::sin(a) + v * std::cos(a) - dy};
            },
            j % 2 ? kBrighter : kDarker));
    }
    struct Outcome {
        int status = 0;
        float before = 0, after = 0;
        Rect rect;
        std::vector<unsigned short> pixels;
        bool operator==(const Outcome& o) const
        {
            return status == o.status && before == o.before && after == o.after && rect.l == o.rect.l &&
                   rect.t == o.rect.t && rect.r == o.rect.r && rect.b == o.rect.b && pixels == o.pixels;
        }
    };
    auto run = [&](int j, bool ownBuffer) {
        Outcome o;
        Image16 exposure = inputs[static_cast<size_t>(j)];
        std::vector<unsigned char> work(ownBuffer ? size_t(8) * w * h : 0);
        o.status = runSearch(kinds[j], ownBuffer ? work.data() : nullptr, master.data(), exposure, reference.data(),
                             o.before, o.after, o.rect);
        o.pixels = exposure.pixels;
        return o;
    };
    std::vector<Outcome> serial, parallel(8);
    int succeeded = 0;
    for (int j = 0; j < 8; ++j) {
        serial.push_back(run(j, false));
        succeeded += serial.back().status == MP_SUCCESS;
    }
    EXPECT_GE(succeeded, 6);
    std::vector<std::thread> threads;
    for (int j = 0; j < 8; ++j) threads.emplace_back([&, j] { parallel[static_cast<size_t>(j)] = run(j, true); });
    for (auto& t : threads) t.join();
    for (int j = 0; j < 8; ++j)
        EXPECT_TRUE(parallel[static_cast<size_t>(j)] == serial[static_cast<size_t>(j)]) << "job " << j;
}

TEST_F(Alignment, SearchesInARowTakeTheKeptBitmapWithTheSameResults)
{
    // A series runs rotation, shift and zoom on one exposure and work buffer; with a kept record
    // the later searches take the bitmap the earlier one made instead of converting again. Each
    // step must end exactly as a search of its own does: on a tripod, after a shift, after a turn.
    const Image16& master = scene.master();
    const int w = master.width, h = master.height;
    const auto reference = referenceOf(master);
    struct Case {
        const char* name;
        double degrees, dx, dy;
    };
    const Case cases[] = {{"tripod", 0, 0, 0}, {"shifted", 0, 7, -4}, {"turned", 0.8, 0, 0}};
    const Search order[] = {Search::Rotate, Search::Scroll, Search::Zoom, Search::Scroll};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double a = c.degrees * kDeg;
        const Image16 input = scene.exposure(
            [&](double x, double y) {
                const double u = x - w / 2.0, v = y - h / 2.0;
                return Pos{w / 2.0 + u * std::cos(a) + v * std::sin(a) - c.dx,
                           h / 2.0 - u * std::sin(a) + v * std::cos(a) - c.dy};
            },
            kDarker);
        Image16 inRow = input, alone = input;
        std::vector<unsigned char> work(size_t(8) * w * h);
        MP_AlignKeptBitmap kept;
        for (const Search s : order) {
            SCOPED_TRACE(nameOf(s));
            float b1 = -1, a1 = -1, b2 = -1, a2 = -1;
            Rect r1, r2;
            const int w_ = inRow.width, h_ = inRow.height;
            int s1;
            switch (s) {
            case Search::Scroll:
                s1 = MP_UI_buildAlignmentScroll(work.data(), master.data(), inRow.data(), w_, h_, &b1, 1.0f, 1.0f, &a1,
                                                &r1.l, &r1.t, &r1.r, &r1.b, reference.data(), &kept);
                break;
            case Search::Zoom:
                s1 = MP_UI_buildAlignmentZoom(0, work.data(), master.data(), inRow.data(), w_, h_, 1, &b1, &a1, &r1.l,
                                              &r1.t, &r1.r, &r1.b, reference.data(), &kept);
                break;
            default:
                s1 = MP_UI_buildAlignmentRotate(0, work.data(), master.data(), inRow.data(), w_, h_, 1, &b1, &a1, &r1.l,
                                                &r1.t, &r1.r, &r1.b, reference.data(), &kept);
            }
            const int s2 = runSearch(s, nullptr, master.data(), alone, reference.data(), b2, a2, r2);
            EXPECT_EQ(s1, s2);
            EXPECT_EQ(b1, b2);
            EXPECT_EQ(a1, a2);
            EXPECT_TRUE(r1.l == r2.l && r1.t == r2.t && r1.r == r2.r && r1.b == r2.b);
            EXPECT_EQ(inRow.pixels, alone.pixels);
            // A search that moved the picture leaves no record: the next one converts again.
            if (s1 == MP_SUCCESS) EXPECT_FALSE(kept.valid);
        }
        ASSERT_TRUE(kept.valid);
        // The record is what the search reads: a buffer holding the reference's own bitmap under
        // a valid record measures full congruence.
        std::copy(reference.begin(), reference.end(), work.begin());
        float before = 0, after = 0;
        Rect rect;
        EXPECT_EQ(MP_UI_buildAlignmentScroll(work.data(), master.data(), inRow.data(), w, h, &before, 1.0f, 1.0f,
                                             &after, &rect.l, &rect.t, &rect.r, &rect.b, reference.data(), &kept),
                  MP_ALREADYCONGRUENT);
    }
}

// ---------------------------------------------------------------------------------------------
// Scores and grids

TEST_F(Alignment, RotationAngleGrid)
{
    // 8 steps of at most 4 degrees: coarse angles 0.25, 1, 2.25, 4; fine ones 0.0625, 0.5625,
    // 1.5625, 3.0625 next to the best coarse step. An exposure rotated by exactly one of them is
    // found on the grid.
    MP_align_rotate_anglesteps = 8;
    MP_align_rotate_maxangle = 4.0f;
    const auto reference = referenceOf(scene.master());
    const double cx = scene.width() / 2.0, cy = scene.height() / 2.0;
    for (double degrees : {-2.25, 1.5625, -0.5625, 3.0625}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * kDeg;
        const Image16 exposure = scene.exposure(
            [&](double x, double y) {
                const double u = x - cx, v = y - cy;
                return Pos{cx + u * std::cos(a) + v * std::sin(a), cy - u * std::sin(a) + v * std::cos(a)};
            },
            kBrighter);
        const auto bitmap = referenceOf(exposure);
        const MP_AlignRotateResult found =
            MP_findAlignmentRotate(reference.data(), bitmap.data(), exposure.width, exposure.height);
        EXPECT_NEAR(found.angle / kDeg, degrees, 1e-4);
    }
}

// ---------------------------------------------------------------------------------------------
// Fast paths: the same results as the plain ones

// Runs with the vector paths as the processor allows and once without them.
template <class F>
void withAndWithoutAvx2(F f)
{
    const bool saved = MP_useAvx2();
    for (bool avx2 : {true, false}) {
        MP_setUseAvx2(avx2);
        SCOPED_TRACE(MP_useAvx2() ? "vector paths" : "scalar paths");
        f();
    }
    MP_setUseAvx2(saved);
}

TEST_F(Alignment, ResamplingRowsGiveTheSamplersValues)
{
    // Rows of positions as the rotation, the mesh and the zoom produce them (runs on one row pair,
    // runs crossing to the next one, repeated or skipped columns, the picture's edges) give the
    // values of the per-pixel and per-row samplers, for each interpolation curve.
    const int w = 61, h = 23;
    const Image16 tex = TestImages::Noise(w, h, 5);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> angle(-0.2f, 0.2f), start(-2.0f, 40.0f), startY(-1.5f, 22.0f);
    for (int type : {1, 4}) {
        MP_UI_CalcZoomTable(type);
        withAndWithoutAvx2([&] {
            for (int run = 0; run < 200; ++run) {
                const int n = 1 + run % 70;
                const float a = angle(rng), x0 = start(rng), y0 = startY(rng), step = 0.9f + 0.2f * (run % 5) / 4.0f;
                std::vector<float> xs(static_cast<size_t>(n)), ys(xs.size());
                for (int i = 0; i < n; ++i) {
                    xs[static_cast<size_t>(i)] = x0 + i * step * std::cos(a);
                    ys[static_cast<size_t>(i)] = y0 + i * std::sin(a);
                }
                std::vector<unsigned short> got(static_cast<size_t>(n) * 3), want(got.size());
                MP_AlignFrame::alignSampleRow(tex.data(), w, h, xs.data(), ys.data(), 0.0f, n, got.data());
                for (int i = 0; i < n; ++i)
                    MP_tex2D16intAlignToUShort(w, h, tex.data(), want.data() + 3 * i, xs[static_cast<size_t>(i)],
                                               ys[static_cast<size_t>(i)]);
                ASSERT_EQ(got, want) << "run " << run;

                // Zoom rows: one source row, the columns' taps prepared once.
                std::vector<float> cols(static_cast<size_t>(w));
                float x = x0;
                for (int i = 0; i < w; ++i, x += step) cols[static_cast<size_t>(i)] = x;
                std::vector<int> i0(cols.size()), i1(cols.size()), wx(cols.size());
                std::vector<unsigned short> blended(static_cast<size_t>(w) * 3), row(blended.size(), 7),
                    line(blended.size(), 7);
                MP_AlignFrame::zoomColumns(cols.data(), w, w, i0.data(), i1.data(), wx.data());
                MP_AlignFrame::zoomRow(tex.data(), w, h, y0, i0.data(), i1.data(), wx.data(), 0, w, blended.data(),
                                       row.data());
                MP_line2D16intAlignToUShort(w, h, tex.data(), line.data(), x0, step, y0);
                ASSERT_EQ(row, line) << "zoom row " << run;
            }
        });
    }
}

TEST_F(Alignment, VectorConversionGivesTheSameBitmap)
{
    const Image16& photo = scene.master();
    std::vector<std::vector<unsigned char>> bitmaps;
    withAndWithoutAvx2([&] {
        std::vector<unsigned char> b(static_cast<size_t>(photo.width) * photo.height), s(b.size());
        MP_convertToSmoothedMTB(photo.data(), b.data(), s.data(), photo.width, photo.height, nullptr, nullptr, nullptr);
        bitmaps.push_back(b);
    });
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_EQ(bitmaps[0], bitmaps[1]);
    EXPECT_EQ(bitmaps[0], referenceOf(photo));
}

// The shift search as written down, one candidate after the other with its early stop.
MP_AlignScrollResult plainScrollSearch(const std::vector<unsigned char>& ref, const std::vector<unsigned char>& bmp,
                                       int w, int h, float radius)
{
    const int t = 2 * static_cast<int>((w + h) * 0.5f * MP_align_scroll_radius * radius);
    const int half = std::min(t / 2, std::max(w, h) - 1);
    const int xs = std::max(1, w / MP_align_scroll_abtastrate), ys = std::max(1, h / MP_align_scroll_abtastrate);
    MP_AlignScrollResult best{0, 0, 0.0f};
    auto score = [&](int dx, int dy) {
        const int y0 = std::max(0, -dy), y1 = h - std::max(0, dy), x0 = std::max(0, -dx), x1 = w - std::max(0, dx);
        if (y1 <= y0 || x1 <= x0) return 0.0f;
        const long rows = (y1 - y0 + ys - 1) / ys, cols = (x1 - x0 + xs - 1) / xs, samples = rows * cols;
        const long need = static_cast<long>(static_cast<float>(samples) * best.score);
        long matches = 0, left = rows;
        for (int y = y0; y < y1; y += ys) {
            for (int x = x0; x < x1; x += xs)
                matches += ref[static_cast<size_t>(y) * w + x] == bmp[static_cast<size_t>(y + dy) * w + x + dx];
            if (matches + --left * cols < need) break;
        }
        return static_cast<float>(matches) / static_cast<float>(samples);
    };
    auto reached = [&] { return best.score >= MP_def_pic_percentil_for_equal; };
    auto dxRun = [&](int dy) {
        bool improved = false;
        auto tryShift = [&](int dx) {
            const float v = score(dx, dy);
            if (v > best.score) {
                best = {dx, dy, v};
                return true;
            }
            return false;
        };
        improved = tryShift(0);
        for (int dir = -1; dir <= 1; dir += 2) {
            int unchanged = 0;
            for (int a = 1; a <= half && !reached(); ++a) {
                if (tryShift(dir * a)) {
                    improved = true;
                    unchanged = 0;
                } else if (++unchanged >= MP_align_scroll_equallinesx_stop / 2) {
                    break;
                }
            }
        }
        return improved;
    };
    dxRun(0);
    for (int dir = -1; dir <= 1; dir += 2) {
        int unchanged = 0;
        for (int a = 1; a <= half && !reached(); ++a) {
            if (dxRun(dir * a))
                unchanged = 0;
            else if (++unchanged >= MP_align_scroll_equallinesy_stop / 2)
                break;
        }
    }
    return best;
}

TEST_F(Alignment, ShiftSearchCountsAllOffsetsOfARowAtOnce)
{
    // The search counts every horizontal offset of a vertical offset in one sweep; it finds what
    // the candidate-by-candidate search finds, stop rules and ties included. A clear shift is
    // settled at the preset sampling; on noise the search goes on to denser samplings, so noise is
    // compared at a sampling that has no denser one (every pixel).
    struct Case {
        int w, h;
        float radius;
        int equalLinesX;
    };
    const Case cases[] = {{300, 200, 1.0f, 2147483647}, {97, 131, 2.5f, 2147483647}, {400, 90, 1.0f, 6}};
    const int presetRate = MP_align_scroll_abtastrate;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        MP_align_scroll_equallinesx_stop = c.equalLinesX;
        const Image16 master = TestImages::Generated(c.w, c.h, [](int x, int y) {
            const auto v =
                static_cast<unsigned short>(32768 + 30000 * std::sin(x * 0.11) * std::cos(y * 0.07 + x * 0.013));
            return Pixel{v, v, v};
        });
        const Image16 moved = TestImages::Generated(c.w, c.h, [&](int x, int y) {
            return master.pixel(std::clamp(x - 9, 0, c.w - 1), std::clamp(y + 4, 0, c.h - 1));
        });
        const auto ref = referenceOf(master), bmp = referenceOf(moved),
                   noise = referenceOf(TestImages::Noise(c.w, c.h, 9));
        struct Input {
            const std::vector<unsigned char>* bitmap;
            int sampleRate;
        };
        for (const Input& in : {Input{&bmp, presetRate}, Input{&noise, std::max(c.w, c.h)}}) {
            SCOPED_TRACE(in.bitmap == &bmp ? "moved" : "noise");
            MP_align_scroll_abtastrate = in.sampleRate;
            const auto* b = in.bitmap;
            const MP_AlignScrollResult fast = MP_findAlignmentScroll(ref.data(), b->data(), c.w, c.h, c.radius);
            const MP_AlignScrollResult plain = plainScrollSearch(ref, *b, c.w, c.h, c.radius);
            EXPECT_EQ(fast.dx, plain.dx);
            EXPECT_EQ(fast.dy, plain.dy);
            EXPECT_EQ(fast.score, plain.score);
        }
    }
}

TEST_F(Alignment, ScoresOfSmallBitmaps)
{
    // 8 x 4 bitmaps: the zoom score with factor 1 compares the sampled positions in place; the
    // rotation score divides by its nominal sample count.
    std::vector<unsigned char> a(32), b(32);
    for (int i = 0; i < 32; ++i) {
        a[static_cast<size_t>(i)] = static_cast<unsigned char>(i % 4);
        b[static_cast<size_t>(i)] = static_cast<unsigned char>(i < 16 ? i % 4 : 3 - i % 4);
    }
    EXPECT_FLOAT_EQ(MP_buildAlignmentZoomSingle(nullptr, a.data(), a.data(), 8, 4, 1.0f, 4, 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(MP_buildAlignmentZoomSingle(nullptr, a.data(), b.data(), 8, 4, 1.0f, 4, 2, 0), 0.5f);
    std::vector<int> table(MP_ALIGN_TABLE_SIZE);
    EXPECT_FLOAT_EQ(MP_buildAlignmentZoomSingle(table.data(), a.data(), b.data(), 8, 4, 1.0f, 4, 2, 0), 0.5f);
    EXPECT_FLOAT_EQ(MP_buildAlignmentRotateSingle(nullptr, a.data(), a.data(), 8, 4, 0.0f, 4, 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(MP_buildAlignmentRotateSingle(nullptr, a.data(), b.data(), 8, 4, 0.0f, 4, 2, 0), 0.5f);
    // A half turn about the centre maps every sample outside or onto other positions.
    EXPECT_LT(MP_buildAlignmentRotateSingle(nullptr, a.data(), a.data(), 8, 4, static_cast<float>(kPi), 4, 2, 0), 1.0f);
    EXPECT_EQ(MP_buildAlignmentZoomSingle(table.data(), nullptr, a.data(), 8, 4, 1.0f, 4, 2, 0), 0.0f);
}

TEST_F(Alignment, MeshNodeCount)
{
    // n = trunc(sqrt(width * height / spacing^2 + 1)) with the division in integers, 2 .. 101.
    struct Case {
        int w, h, spacing, nodes;
    };
    const Case cases[] = {
        {640, 480, 64, 8},    // sqrt(75 + 1)
        {640, 480, 10, 55},   // sqrt(3072 + 1)
        {640, 480, 1000, 2},  // at least 2
        {640, 480, 0, 101},   // a spacing below 1 counts as 1 (no division by zero); at most 101
        {640, 480, -5, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", spacing " << c.spacing);
        const std::vector<unsigned char> bitmap(static_cast<size_t>(c.w) * c.h, 1);
        std::vector<float> nx(MP_ALIGN_MESH_MAX_NODES * MP_ALIGN_MESH_MAX_NODES), ny(nx.size());
        int n = 0;
        ASSERT_EQ(MP_findAlignmentMesh(bitmap.data(), bitmap.data(), c.w, c.h, 0.0f, 0.0f, 0.9f, c.spacing, &n,
                                       nx.data(), ny.data()),
                  MP_SUCCESS);
        EXPECT_EQ(n, c.nodes);
        // Identical bitmaps: every node stays on its grid position; the last ones on the last pixels.
        EXPECT_EQ(nx[static_cast<size_t>(n) * n - 1], c.w - 1);
        EXPECT_EQ(ny[static_cast<size_t>(n) * n - 1], c.h - 1);
        EXPECT_FLOAT_EQ(nx[1], std::min(float(c.w) / float(n - 1), float(c.w - 1)));
    }
}

}  // namespace
