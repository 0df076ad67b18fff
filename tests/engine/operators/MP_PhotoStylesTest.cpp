// The photo styles' chains, recorded by spies in place of their drivers (PhotoStyleSpies.h): every
// style calls its drivers in order with its preset rows at its sliders 0, 0.5 and 1, each at its
// layer and with an empty geometry row; then a few values worked out by hand, and the styles with
// the engine's drivers on a small picture.
#include "MP_PhotoStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "ColourOperatorRuns.h"
#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_PhotoStyleFrame.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OperatorRuns.h"
#include "PhotoStyleSpies.h"
#include "TestImages.h"

namespace {

using D = MP_StyleDriver;
using Value = std::function<double(const MP_Params&)>;
// Small odd and unequal sides keep the runs short, since the chain test alone starts eleven styles
// at three slider values each, and make a mix-up of width and height show.
constexpr int kW = 13, kH = 9;
// Seven differs from each refilled width in the table, the smallest of which is 25, so a step that
// still carries the caller's half-widths can be told from one whose table was refilled.
constexpr int kCallerWindow = 7;  // the half-widths of the caller's record: lx[500] = 7

// One value the chained driver must find: p[row][element].
struct Row {
    // Indices into the record that the chained driver received, not into the caller's record.
    int row, element;
    // Computed from a copy of the caller's record taken before the run, so one table of steps
    // serves all slider values.
    Value value;
};
// One expected driver call. The tables fill this aggregate by position, so a new field belongs at
// the end, and a step that needs a late field has to spell out the ones before it, as in "0,
// fixed(100), 25".
struct Step {
    D driver;
    // A layerRow of -1 leaves out the checks of layer type and opacity, and a geometryRow of -1
    // the check for zeros; the Indian Summer map uses both.
    int layerRow, geometryRow;  // of the chained operator
    std::vector<Row> rows;
    // Expected in element 0 of the layer row and compared exactly; the opacity below is expected
    // in element 1.
    double layerType = 0;
    // On the scale 0 to 100, while the sliders run from 0 to 1; percent() converts between the
    // two.
    Value opacity = [](const MP_Params&) { return 100.0; };
    // Zero means that the step refills nothing, so the test goes on expecting the width left by
    // the step before it. The table then holds the radius made odd: 50 gives 51, 25 stays 25.
    int window = 0;           // refilled for this radius
    // With -1 the step runs at any slider value. A step that is left out still uses up its share
    // of the progress range.
    int onlyAboveRow = -1;    // runs only when this slider is above 0.001
};

// Ignores the record, for presets that do not follow a slider.
Value fixed(double v)
{
    return [v](const MP_Params&) { return v; };
}
// a + k * p[row][0]
Value slider(double a, int row, double k)
{
    // The captures are copies because the function is called long after this one has returned.
    // With a = 0.2, row = 0 and k = -0.13, a slider of 1 gives 0.07 and a slider of 0 gives 0.2.
    return [a, row, k](const MP_Params& c) { return a + k * c.p[row][0]; };
}
// For values handed on unchanged, such as a position or colour that the caller keeps in row 3 and
// the chained driver reads from another row.
Value copyOf(int row, int element = 0)
{
    return [row, element](const MP_Params& c) { return c.p[row][element]; };
}
// A six-point curve at x = 0, 0.2 .. 1.
std::vector<Row> curve(int row, std::vector<Value> y)
{
    // Point k takes two neighbouring elements, x at 2k and y at 2k + 1. The y for x = 0.2 is
    // therefore element 3 and the y for x = 0.8 element 9, which are the indices used in the
    // hand-worked cases. y must hold six entries, as the loop reads all of them without a check.
    std::vector<Row> out;
    for (int k = 0; k < 6; ++k) {
        out.push_back({row, 2 * k, fixed(0.2 * k)});
        out.push_back({row, 2 * k + 1, y[k]});
    }
    return out;
}
std::vector<Row> fixedCurve(int row, std::vector<double> y)
{
    // Wraps each number in a Value so that constant curves and slider-driven curves share one
    // layout.
    std::vector<Value> v;
    for (double e : y) v.push_back(fixed(e));
    return curve(row, v);
}
// hump, flat and bloom are the masks that recur in the tables; bloom differs from hump only in its
// shoulders, 0.6 in place of 0.8.
std::vector<Row> hump(int row) { return fixedCurve(row, {0, 0.8, 1, 1, 0.8, 0}); }
std::vector<Row> flat(int row) { return fixedCurve(row, {1, 1, 1, 1, 1, 1}); }
std::vector<Row> bloom(int row) { return fixedCurve(row, {0, 0.6, 1, 1, 0.6, 0}); }
// Appends without looking for duplicates: if both lists name the same element, both expectations
// are checked and neither replaces the other.
std::vector<Row> join(std::vector<Row> a, const std::vector<Row>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Turns a slider into a layer opacity: 0.6 gives 60.
Value percent(int row) { return slider(0, row, 100); }

// The argument is the row of the style's own slider, which varies: 1 for Lomo, 3 for Cross.
Step brightness(int b) { return {D::DynamicLuminance, 2, 3, {{0, 0, copyOf(b)}, {1, 0, fixed(0)}}}; }
// k is again the style's slider row. Indian Summer does not use this helper, because its grain has
// a different mask and depends on a threshold.
Step grain(int k) { return {D::AddGrain, 3, 4, join({{0, 0, copyOf(k)}, {1, 0, fixed(0.1)}}, hump(2))}; }
Step localContrast(double r, Value s, std::vector<Row> mask, int window)
{
    // The window is passed beside the radius r, not derived from it. Where it is not 0 it equals
    // 500 r, so 0.05 goes with 25 and 1 with 500; Orton and Buttercream pass 0 and expect the
    // caller's half-widths to stay.
    return {D::LocalContrast, 3, 4, join({{0, 0, fixed(r)}, {1, 0, s}}, mask), 0, fixed(100), window};
}

struct Style {
    const char* name;
    MP_KernelDriver driver;
    // Also tells callerRecord whether row 3 is a slider or holds a position and colour.
    std::vector<int> sliderRows;  // set to the test's slider value
    std::vector<Step> steps;
};

// Low-Key and High-Key share ten steps.
std::vector<Step> keySteps(std::vector<Row> mask, std::vector<Value> tone)
{
    // tone supplies the four inner points and the ends stay at 0 and 1. The same rows are expected
    // in all three gradation steps, so each of them applies the full curve again. The two styles
    // differ only in mask and tone: at slider 1 the point at 0.2 falls to 0.07 for Low-Key and
    // rises to 0.28 for High-Key.
    const std::vector<Row> toneRows = curve(0, {fixed(0), tone[0], tone[1], tone[2], tone[3], fixed(1)});
    return {
        {D::ColorIntensity, 2, 3, join({{0, 0, slider(0, 2, 0.5)}}, flat(1))},
        localContrast(0.05, slider(0.25, 3, -0.2), flat(2), 25),
        localContrast(0.1, slider(0.25, 1, 0.5), mask, 50),
        {D::GradationLagrange, 1, 2, toneRows},
        localContrast(0.2, slider(0.25, 1, 0.5), mask, 100),
        {D::GradationLagrange, 1, 2, toneRows},
        localContrast(0.3, slider(0.25, 1, 0.5), mask, 150),
        {D::GradationLagrange, 1, 2, toneRows},
        localContrast(0.1, slider(0.25, 3, -0.2), flat(2), 50),
        {D::WeighedBW, 1, 2, {{0, 0, fixed(0)}}},
    };
}

std::vector<Style> styles()
{
    // The position sits in row 3 of the caller's record. The centre light finds it in the same
    // row, whereas Focus finds it in row 2, hence the two lists.
    const std::vector<Row> centre3 = {{3, 0, copyOf(3, 0)}, {3, 1, copyOf(3, 1)}};
    const std::vector<Row> focusCentre = {{2, 0, copyOf(3, 0)}, {2, 1, copyOf(3, 1)}};
    // Starts from the ten shared steps; the tint that follows makes High-Key eleven steps long, so
    // its progress shares are elevenths where those of Low-Key are tenths.
    std::vector<Step> highKey = keySteps(fixedCurve(2, {0, 0.1, 0.25, 0.65, 1, 0}),
                                         {slider(0.2, 0, 0.08), slider(0.4, 0, 0.24), slider(0.6, 0, 0.22),
                                          slider(0.8, 0, 0.13)});
    // Has no threshold: with its slider at 0 the tint is still called, with strength 0.
    highKey.push_back({D::ColorTint, 2, 3, join({{0, 0, slider(0, 4, 0.5)}}, flat(1))});
    // Cross: s = own - 0.25 (o1 + o2) - 0.25 for sliders 0..1 around 0.5
    const auto crossCurve = [](int own, int o1, int o2) {
        // Everything is captured by value, since these functions outlive both enclosing lambdas.
        // With the sliders at 1, 0.5 and 0.5, s is 0.5 for the first channel and -0.125 for the
        // other two, so the first curve passes through 0.2 + 0.195 * 0.5 = 0.2975 at x = 0.2.
        const auto point = [=](double x, double k) {
            return Value([=](const MP_Params& c) {
                const double s = (c.p[own][0] - 0.5) - 0.25 * ((c.p[o1][0] - 0.5) + (c.p[o2][0] - 0.5));
                return x + k * s;
            });
        };
        // The channel's slider row is also the row of its curve in the chained record. The factors
        // mirror each other around the middle, so a positive s flattens the curve and a negative
        // one steepens it. With s between -0.75 and 0.75 the points keep rising: at 0.75 they are
        // about 0.346, 0.471, 0.529 and 0.654. With all sliders equal at 0.5 the curve is the
        // diagonal.
        return curve(own, {fixed(0), point(0.2, 0.195), point(0.4, 0.095), point(0.6, -0.095), point(0.8, -0.195),
                           fixed(1)});
    };
    // The order of the steps is the expected order of calls, and their number sets each step's
    // share of the progress range. Row indices on the left of a pair belong to the chained driver,
    // those inside slider, copyOf and percent to the style's caller. Buttercream shows the
    // difference: its colour comes from elements 2 to 4 of the caller's row 3 and is expected in
    // row 1 of ColorMix.
    return {
        {"Lomo", MP_calcPixelStyleLomo, {0, 1, 2},
         {
             {D::CenterLight, 4, 5, join({{0, 0, slider(0.5, 0, 0.15)}, {1, 0, slider(0.5, 0, -0.5)}, {2, 0, fixed(1)}}, centre3)},
             {D::BasicTools, 4, 5, join({{0, 0, slider(0.5, 0, -0.05)}, {1, 0, slider(0.5, 0, 0.25)}, {2, 0, fixed(0.5)}}, hump(3))},
             {D::Focus, 3, 4, join({{0, 0, fixed(0.2)}, {1, 0, fixed(0.7)}}, focusCentre), 6, percent(0)},
             {D::GammaColor, 3, 4, {{0, 0, slider(0.5, 0, 0.15)}, {1, 0, slider(0.5, 0, 0.1)}, {2, 0, slider(0.5, 0, -0.075)}}},
             {D::GradationLagrange, 1, 2, curve(0, {fixed(0), slider(0.2, 0, 0.04), slider(0.4, 0, 0.03), fixed(0.6), fixed(0.8), fixed(1)})},
             brightness(1),
             grain(2),
         }},
        {"Low-Key", MP_calcPixelStyleLowKey, {0, 1, 2, 3},
         keySteps(fixedCurve(2, {0, 1, 0.35, 0.1, 0.05, 0}),
                  {slider(0.2, 0, -0.13), slider(0.4, 0, -0.22), slider(0.6, 0, -0.24), slider(0.8, 0, -0.08)})},
        {"High-Key", MP_calcPixelStyleHighKey, {0, 1, 2, 3, 4}, highKey},
        {"Dragan", MP_calcPixelStyleDragan, {0, 1, 2, 3},
         {
             {D::BleachBypass, 3, 4, join({{0, 0, slider(0, 0, 0.3)}, {1, 0, slider(1, 3, -1)}}, hump(2))},
             localContrast(0.1, slider(0.25, 0, -0.125), flat(2), 50),
             {D::Enhance, 4, 5,
              join({{0, 0, fixed(0.1)}, {1, 0, [](const MP_Params& c) { return 0.1 * c.p[0][0] + 0.5 * c.p[2][0]; }},
                    {2, 0, copyOf(0)}}, flat(3)), 0, fixed(100), 50},
             localContrast(0.3, slider(0.25, 0, 0.5), hump(2), 150),
             localContrast(1, slider(0.25, 0, 0.5), hump(2), 500),
             {D::Sharpen, 2, 3, join({{0, 0, copyOf(0)}}, flat(1))},
             {D::DeNoiseAverage, 2, 3, join({{0, 0, copyOf(0)}}, flat(1))},
             {D::Sharpen, 2, 3, join({{0, 0, copyOf(0)}}, flat(1))},
             brightness(1),
         }},
        {"Holga", MP_calcPixelStyleHolga, {0, 1, 2},
         {
             {D::ChromaticMove, 5, 6, {{0, 0, fixed(1)}, {1, 0, fixed(1)}, {2, 0, fixed(0)}, {3, 0, fixed(0)},
                                       {4, 0, copyOf(3, 0)}, {4, 1, copyOf(3, 1)}}, 1, percent(0)},
             {D::Focus, 3, 4, join({{0, 0, fixed(0.16)}, {1, 0, fixed(0.7)}}, focusCentre), 6, percent(0)},
             {D::LightShadow, 4, 5, {{0, 0, fixed(1)}, {1, 0, fixed(0)}, {2, 0, slider(0.5, 0, -0.3)}, {3, 0, slider(0.5, 0, 0.25)}}},
             {D::CenterLight, 4, 5, join({{0, 0, slider(0.5, 0, 0.25)}, {1, 0, slider(0.5, 0, -0.4)}, {2, 0, fixed(1)}}, centre3)},
             brightness(1),
             grain(2),
         }},
        {"Cross", MP_calcPixelStyleCross, {0, 1, 2, 3, 4, 5},
         {
             {D::ColorGradation, 3, 4, join(join(crossCurve(0, 1, 2), crossCurve(1, 0, 2)), crossCurve(2, 0, 1))},
             brightness(3),
             grain(4),
             {D::SoftBorderlight, 7, 8, join({{0, 0, fixed(0.75)}, {1, 0, fixed(0.05)}, {2, 0, copyOf(5)}, {3, 0, copyOf(5)},
                                              {4, 0, copyOf(5)}, {5, 0, copyOf(5)}}, flat(6))},
         }},
        {"Orton", MP_calcPixelStyleOrton, {0, 1, 2},
         {
             {D::BasicTools, 4, 5, join({{0, 0, fixed(0.5)}, {1, 0, fixed(0.5)}, {2, 0, slider(0.5, 0, 0.1)}}, hump(3))},
             {D::ImageSmooth, 3, 4, join({{0, 0, fixed(0.2)}, {1, 0, fixed(0.5)}}, hump(2)), 0, percent(0)},
             localContrast(0.2, slider(0.25, 0, 0.5), hump(2), 0),
             {D::SoftRGBContrast, 3, 4, join({{0, 0, fixed(0.5)}, {1, 0, copyOf(0)}}, fixedCurve(2, {0, 0.8, 1, 0.9, 0.5, 0}))},
             brightness(1),
             grain(2),
         }},
        {"Buttercream", MP_calcPixelStyleButtercream, {0, 1, 2},
         {
             {D::LightShadow, 4, 5, {{0, 0, fixed(1)}, {1, 0, fixed(0)}, {2, 0, slider(0.5, 0, -0.25)}, {3, 0, slider(0.5, 0, 0.25)}}},
             {D::ColorMix, 2, 3, {{0, 0, slider(0, 0, 0.8)}, {1, 2, copyOf(3, 2)}, {1, 3, copyOf(3, 3)}, {1, 4, copyOf(3, 4)}}},
             {D::Sepia, 2, 3, join({{1, 2, fixed(0.1)}, {1, 3, fixed(0.1)}, {1, 4, fixed(0.8)}},
                                   fixedCurve(0, {1, 0.8, 0.2, 0.04, 0.02, 0})), 0, percent(0)},
             localContrast(0.1, slider(0.25, 0, -0.25), hump(2), 0),
             {D::BasicTools, 4, 5, join({{0, 0, fixed(0.5)}, {1, 0, fixed(0.5)}, {2, 0, slider(0.5, 0, 0.25)}}, flat(3))},
             brightness(1),
             grain(2),
         }},
        {"Indian Summer", MP_calcPixelStyleIndianSummer, {0, 1, 2, 3, 4},
         {
             {D::IndianSummerMap, -1, -1, {{0, 0, copyOf(0)}, {1, 0, slider(-0.2, 2, 0.4)}, {2, 0, slider(-0.2, 1, 0.4)}}},
             {D::ImageBloom, 4, 5, join({{0, 0, fixed(0.05)}, {1, 0, slider(0, 4, 0.75)}, {2, 0, fixed(0.348148)}}, bloom(3)),
              0, fixed(100), 25, 4},
             {D::AddGrain, 3, 4, join({{0, 0, copyOf(3)}, {1, 0, fixed(0.1)}}, fixedCurve(2, {0.3, 0.8, 1, 1, 0.8, 0.3})),
              0, fixed(100), 0, 3},
         }},
        {"Infrarot", MP_calcPixelStyleInfrared, {0, 1, 2},
         {
             localContrast(0.1, slider(0.25, 0, -0.25), flat(2), 50),
             brightness(1),
             {D::ColorFilter, 3, 4, {{0, 0, fixed(0)}, {1, 0, slider(0, 0, 0.5)}, {2, 0, fixed(0)}}},
             {D::ColorFilter, 3, 4, {{0, 0, fixed(0.291)}, {1, 0, slider(0, 0, 0.95)}, {2, 0, fixed(1)}}},
             {D::ImageBloom, 4, 5, join({{0, 0, fixed(0.1)}, {1, 0, slider(0, 0, 0.3)}, {2, 0, fixed(0.348148)}}, bloom(3)),
              0, fixed(100), 50},
             grain(2),
         }},
        {"Lith-Print", MP_calcPixelStyleLithPrint, {0, 1, 2},
         {
             {D::GradationLagrange, 1, 2, curve(0, {fixed(0), slider(0.2, 0, -0.18), slider(0.4, 0, -0.12), slider(0.6, 0, 0.05),
                                                    slider(0.8, 0, 0.1), fixed(1)})},
             localContrast(0.1, slider(0.25, 0, -0.25), hump(2), 50),
             localContrast(1, slider(0.25, 0, 0.5), hump(2), 500),
             {D::Sepia, 2, 3, join({{1, 2, copyOf(3, 2)}, {1, 3, copyOf(3, 3)}, {1, 4, copyOf(3, 4)}}, flat(0))},
             {D::ImageBloom, 4, 5, join({{0, 0, fixed(0.15)}, {1, 0, copyOf(0)}, {2, 0, fixed(0.35385185)}},
                                        fixedCurve(3, {0, 0.04, 0.1, 0.6, 0.8, 1})), 0, fixed(100), 75},
             brightness(1),
             grain(2),
         }},
    };
}

// A caller's record for a style: every slider at v, position (0.3, 0.7), colour (0.63, 0.4, 0.35) in
// row 3, caller's half-widths for radius 7 and a layer row of its own.
std::unique_ptr<MP_Params> callerRecord(const Style& s, float v)
{
    // The record is made for this driver first, and the rows below overwrite only what the test
    // needs to control.
    auto p = ColourOperatorRuns::RecordFor(s.driver);
    for (int r : s.sliderRows) p->p[r][0] = v;
    // Writing the position would destroy the slider value in the styles that have a slider in row
    // 3, such as Dragan or Cross, so they are left out here.
    if (std::find(s.sliderRows.begin(), s.sliderRows.end(), 3) == s.sliderRows.end()) {
        p->p[3][0] = 0.3f;
        p->p[3][1] = 0.7f;
        // Three different colour parts, so that a chain which swaps two of them when copying is
        // noticed.
        p->p[3][2] = 0.63f;
        p->p[3][3] = 0.4f;
        p->p[3][4] = 0.35f;
    }
    // Gives the record a known half-width table, against which the test sees whether a step was
    // refilled.
    MP_setKernelSuperquadricTable(kCallerWindow, p.get());
    return p;
}

// Walks the expected steps and the recorded calls side by side, with the table from styles() as
// the reference and the caller's record from before the run as the input of its formulas.
TEST(PhotoStyles, RecordedChainsAtTheirSliders)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 21);
    for (const Style& s : styles()) {
        // The two ends and the middle: 0 exposes the base values and the skipped stages, 0.5 and 1
        // the slope of each slider.
        for (float v : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << s.name << " at " << v);
            // A fresh scope for each run, so that the calls counted below come from this run
            // alone.
            PhotoStyleSpies::Scope spies;
            auto caller = callerRecord(s, v);
            // Copied before the run because the style may write its own geometry row, and because
            // the expectations must rest on what the caller passed in.
            const MP_Params before = *caller;
            std::vector<unsigned short> source = picture.pixels, out(source.size());
            // A run moves the start forward, so both globals are set again each time; the step
            // starts below are worked out for the range 0 to 1.
            _progressstart = 0.0f;
            _progressdelta = 1.0f;
            ASSERT_EQ(s.driver(kW, kH, source.data(), out.data(), 6, 6, caller.get()), MP_SUCCESS);
            // Reached even when stages are skipped, as for Indian Summer at slider 0.
            EXPECT_NEAR(_progressstart, 1.0f, 1e-6f);
            const auto& calls = spies.calls();
            // Counts recorded calls, while i counts the steps of the table. They part when a step
            // is skipped: i moves on and c stays.
            std::size_t c = 0;
            // Carried from step to step, since a refilled table stays in the record for the steps
            // after it. In Low-Key the first step sees 7, the second 25, the third 51, and the
            // gradation after it still 51.
            int window = kCallerWindow | 1;
            for (std::size_t i = 0; i < s.steps.size(); ++i) {
                const Step& step = s.steps[i];
                // The same strict comparison against 0.001 as float that the styles are expected
                // to make; at slider 0 Indian Summer is left with its first step only.
                if (step.onlyAboveRow >= 0 && !(before.p[step.onlyAboveRow][0] > 0.001f)) continue;
                SCOPED_TRACE(testing::Message() << "step " << i + 1);
                // Ends the test when a call is missing, before calls[c] would be read past its
                // end.
                ASSERT_LT(c, calls.size());
                const MP_Params& got = *calls[c].record;
                EXPECT_EQ(calls[c].driver, step.driver);
                // Uses i and not c, so a skipped step must leave its gap in the progress. For the
                // third of Lomo's seven steps the start is 2/7.
                EXPECT_NEAR(calls[c].progressStart, static_cast<double>(i) / s.steps.size(), 1e-6);
                ++c;
                // Only the listed elements are compared. The tolerance covers float parameters set
                // against formulas worked out in double.
                for (const Row& r : step.rows)
                    EXPECT_NEAR(got.p[r.row][r.element], r.value(before), 1e-5) << "p[" << r.row << "][" << r.element << "]";
                if (step.layerRow >= 0) {
                    EXPECT_EQ(got.p[step.layerRow][0], step.layerType);
                    EXPECT_NEAR(got.p[step.layerRow][1], step.opacity(before), 1e-4);
                }
                // The whole row must be zero, so a caller's geometry, or rows left over from an
                // earlier step, cannot reach the chained driver.
                if (step.geometryRow >= 0)
                    EXPECT_TRUE(std::all_of(got.p[step.geometryRow], got.p[step.geometryRow] + MP_MAX_PARAMETERSETS,
                                            [](float e) { return e == 0.0f; }));
                // Updated before the comparison, because the refill has to be in place when the
                // step's own driver runs.
                if (step.window > 0) window = step.window | 1;
                EXPECT_EQ(got.lx[500], window);
            }
            // Catches extra calls after the last expected step, which the loop alone would not
            // see.
            EXPECT_EQ(c, calls.size());
            // the caller's rows are only read, but for the style's geometry row
            for (int r = 0; r < MP_KernelRowOf(s.driver).geometryRow; ++r)
                EXPECT_TRUE(std::equal(before.p[r], before.p[r] + MP_MAX_PARAMETERSETS, caller->p[r])) << r;
        }
    }
}

// Values worked out by hand for a few settings.
TEST(PhotoStyles, HandWorkedPresets)
{
    // These expectations are plain numbers, independent of the formulas in styles(), so a mistake
    // shared by the table and the chains would still show up here.
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 22);
    struct Case {
        const char* name;
        MP_KernelDriver driver;
        // Sliders not listed keep what RecordFor put there, so a case names each slider that its
        // number depends on; Cross needs all three colours, as every channel's curve uses them
        // all.
        std::vector<std::pair<int, float>> sliders;  // p[row][0]
        // call counts from 0 among the recorded calls, while row and element address the record of
        // that call.
        int call, row, element;
        float expected;
    };
    // Calls 3, 5 and 7 of the key styles are their three gradation steps, and the cases spread the
    // curve points over them. A few show the arithmetic: Low-Key at 0.4 is 0.4 - 0.22 = 0.18, the
    // smoothing at 1 gives 0.25 - 0.2 = 0.05, and Indian Summer at 0.002 gives 0.75 * 0.002 =
    // 0.0015. The Focus case reads element 1 of layer row 3, so it also shows that a step with
    // opacity 0 is still called.
    const std::vector<Case> cases = {
        {"Lomo I 0: CenterLight Mitte", MP_calcPixelStyleLomo, {{0, 0.0f}}, 0, 0, 0, 0.5f},
        {"Lomo I 0: CenterLight Ränder", MP_calcPixelStyleLomo, {{0, 0.0f}}, 0, 1, 0, 0.5f},
        {"Lomo I 0: BasicTools Kontrast", MP_calcPixelStyleLomo, {{0, 0.0f}}, 1, 1, 0, 0.5f},
        {"Lomo I 0: Focus opacity", MP_calcPixelStyleLomo, {{0, 0.0f}}, 2, 3, 1, 0.0f},
        {"Lomo I 0: curve on the diagonal", MP_calcPixelStyleLomo, {{0, 0.0f}}, 4, 0, 3, 0.2f},
        {"Cross Rot 1: s_red 0.5 at 0.2", MP_calcPixelStyleCross, {{0, 1.0f}, {1, 0.5f}, {2, 0.5f}}, 0, 0, 3, 0.2975f},
        {"Cross Rot 1: s_red 0.5 at 0.8", MP_calcPixelStyleCross, {{0, 1.0f}, {1, 0.5f}, {2, 0.5f}}, 0, 0, 9, 0.7025f},
        {"Cross Rot 1: s_green -0.125", MP_calcPixelStyleCross, {{0, 1.0f}, {1, 0.5f}, {2, 0.5f}}, 0, 1, 3, 0.2f - 0.195f * 0.125f},
        {"Cross Rot 1: s_blue -0.125", MP_calcPixelStyleCross, {{0, 1.0f}, {1, 0.5f}, {2, 0.5f}}, 0, 2, 9, 0.8f + 0.195f * 0.125f},
        {"Low-Key I 1 at 0.2", MP_calcPixelStyleLowKey, {{0, 1.0f}}, 3, 0, 3, 0.07f},
        {"Low-Key I 1 at 0.4", MP_calcPixelStyleLowKey, {{0, 1.0f}}, 5, 0, 5, 0.18f},
        {"Low-Key I 1 at 0.6", MP_calcPixelStyleLowKey, {{0, 1.0f}}, 7, 0, 7, 0.36f},
        {"Low-Key I 1 at 0.8", MP_calcPixelStyleLowKey, {{0, 1.0f}}, 3, 0, 9, 0.72f},
        {"High-Key I 1 at 0.2", MP_calcPixelStyleHighKey, {{0, 1.0f}}, 3, 0, 3, 0.28f},
        {"High-Key I 1 at 0.4", MP_calcPixelStyleHighKey, {{0, 1.0f}}, 5, 0, 5, 0.64f},
        {"High-Key I 1 at 0.6", MP_calcPixelStyleHighKey, {{0, 1.0f}}, 7, 0, 7, 0.82f},
        {"High-Key I 1 at 0.8", MP_calcPixelStyleHighKey, {{0, 1.0f}}, 3, 0, 9, 0.93f},
        {"Glättung 1: first local contrast", MP_calcPixelStyleLowKey, {{3, 1.0f}}, 1, 1, 0, 0.05f},
        {"Glättung 1: last local contrast", MP_calcPixelStyleHighKey, {{3, 1.0f}}, 8, 1, 0, 0.05f},
        {"Bleichen 0 still tints", MP_calcPixelStyleHighKey, {{4, 0.0f}}, 10, 0, 0, 0.0f},
        {"Dragan Farbe 1: Entfärbung 0", MP_calcPixelStyleDragan, {{3, 1.0f}}, 0, 1, 0, 0.0f},
        {"Dragan Farbe 0: Entfärbung 1", MP_calcPixelStyleDragan, {{3, 0.0f}}, 0, 1, 0, 1.0f},
        {"Buttercream Sepia blue", MP_calcPixelStyleButtercream, {{0, 0.6f}}, 2, 1, 4, 0.8f},
        {"Buttercream Sepia opacity", MP_calcPixelStyleButtercream, {{0, 0.6f}}, 2, 2, 1, 60.0f},
        {"Indian Summer Leuchten above 0.001", MP_calcPixelStyleIndianSummer, {{4, 0.002f}, {3, 0.0f}}, 1, 1, 0, 0.0015f},
        {"Infrarot I 0: first Stärke", MP_calcPixelStyleInfrared, {{0, 0.0f}}, 0, 1, 0, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoStyleSpies::Scope spies;
        auto p = ColourOperatorRuns::RecordFor(c.driver);
        for (const auto& [row, value] : c.sliders) p->p[row][0] = value;
        std::vector<unsigned short> source = picture.pixels, out(source.size());
        ASSERT_EQ(c.driver(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        // The index is checked first, because a chain that skipped a stage would have fewer calls
        // than the case expects.
        ASSERT_LT(static_cast<std::size_t>(c.call), spies.calls().size());
        EXPECT_NEAR(spies.calls()[c.call].record->p[c.row][c.element], c.expected, 1e-5f);
    }
}

// Indian Summer at "Leuchten" 0.001 and "Körnung" 0: the colour stage alone, the progress advanced
// three times all the same. Orton's soft RGB contrast gets one buffer as input and output.
TEST(PhotoStyles, SkippedStagesAndInPlaceSteps)
{
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 23);
    {
        PhotoStyleSpies::Scope spies;
        auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStyleIndianSummer);
        // Exactly the threshold, which must not count as above it; the hand-worked case with 0.002
        // covers the other side.
        p->p[4][0] = 0.001f;
        p->p[3][0] = 0.0f;
        // A range that does not start at 0 shows that the start is advanced by shares of the span
        // and not set to a fixed value.
        _progressstart = 0.1f;
        _progressdelta = 0.6f;
        std::vector<unsigned short> source = picture.pixels, out(source.size());
        ASSERT_EQ(MP_calcPixelStyleIndianSummer(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(spies.calls().size(), 1u);
        EXPECT_EQ(spies.calls()[0].driver, D::IndianSummerMap);
        // Three advances of 0.6 / 3 = 0.2 from 0.1, although only one driver was called.
        EXPECT_NEAR(_progressstart, 0.7f, 1e-6f);
        // The style leaves the share of a single step behind in the global, not the span it was
        // given.
        EXPECT_NEAR(_progressdelta, 0.2f, 1e-6f);
        // The picture carries the mark of the colour stage alone, so the skipped stages did not
        // touch the pixels either.
        EXPECT_EQ(out, PhotoStyleSpies::Marked(picture.pixels, {D::IndianSummerMap}));
    }
    PhotoStyleSpies::Scope spies;
    auto p = ColourOperatorRuns::RecordFor(MP_calcPixelStyleOrton);
    std::vector<unsigned short> source = picture.pixels, out(source.size());
    ASSERT_EQ(MP_calcPixelStyleOrton(kW, kH, source.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_EQ(spies.calls().size(), 6u);
    EXPECT_EQ(spies.calls()[3].driver, D::SoftRGBContrast);
    // The fourth step works within the work picture, so its driver has to cope with reading and
    // writing the same buffer.
    EXPECT_EQ(spies.calls()[3].src, spies.calls()[3].dst);
    // Puts the full range back, because the runs above moved the start and shrank the span, and
    // the next test sets neither.
    _progressstart = 0.0f;
    _progressdelta = 1.0f;
}

// With the engine's drivers at their defaults every style changes a picture, keeps the source of an
// out-of-place run, and runs in place to the same result.
TEST(PhotoStyles, EngineChainsRunInPlaceAndOutOfPlace)
{
    // More than one thread, so that the comparison below also covers work split among threads.
    MP_UI_SetIdealThreadCount(3);
    const TestImages::Image16 picture = TestImages::Noise(kW, kH, 24);
    for (const Style& s : styles()) {
        SCOPED_TRACE(s.name);
        // At 0.6 both optional stages of Indian Summer run, and the curves of Cross leave the
        // diagonal: s is 0.1 - 0.25 * 0.2 = 0.05.
        auto p = callerRecord(s, 0.6f);
        const TestImages::Image16 out = TestSupport::RunOutOfPlace(s.driver, picture, *p);
        const TestImages::Image16 inPlace = TestSupport::RunInPlace(s.driver, picture, *p);
        // Exact equality, with no tolerance: using the source as destination must not change a
        // single value.
        EXPECT_EQ(out.pixels, inPlace.pixels);
        // Guards against a chain that merely copies its input, which would pass the comparison
        // above with a difference of 0.
        EXPECT_GT(TestSupport::LargestDifference(out.pixels, picture.pixels), 100);
    }
}

}  // namespace
