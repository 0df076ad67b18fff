// Curve presets, the preset a curve shows, and the curve file with its printed lines.
#include "CSplineCurve.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <sstream>

#include "CPickerValues.h"

namespace {

// Checks CSplineCurve and CPickerValues against preset points written out here, so the expected
// values do not come from the tables under test. A curve is a flat float array of x, y pairs:
// point n sits at indexes 2n-2 and 2n-1. The first test goes from preset to points and back, the
// other two send curves through a file in a temporary folder. Buffers are 256 floats long although
// six points fill only the first twelve, because the tail is checked too.
struct SPreset {
    unsigned family, entry;
    float points[12];
};

// Both preset tables as the curve presets are specified, point by point.
const SPreset kTables[] = {
    {0, 1, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
    {0, 2, {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1}},
    {0, 3, {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1}},
    {0, 4, {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1}},
    {0, 5, {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
    {0, 6, {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1}},
    {0, 7, {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f}},
    {0, 8, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1}},
    {0, 9, {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
    {0, 10, {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1}},
    {0, 11, {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}},
    {1, 1, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
    {1, 2, {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1}},
    {1, 3, {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0}},
    {1, 4, {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0}},
    {1, 5, {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1}},
    {1, 6, {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
    {1, 7, {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0}},
    {1, 8, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
    {1, 9, {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
    {1, 10, {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
    {1, 11, {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f}},
};

}  // namespace

TEST(CSplineCurve, PresetTablesAndTheMatchingPreset)
{
    for (const SPreset& p : kTables) {
        SCOPED_TRACE(testing::Message() << "family " << p.family << " entry " << p.entry);
        float points[12];
        ASSERT_TRUE(CPickerValues::SplinePreset(p.family, p.entry, points));
        for (int i = 0; i < 12; ++i) EXPECT_EQ(points[i], p.points[i]) << "value " << i;
        // The zeros behind the twelfth value matter: the comparison covers unused points as well,
        // as the 0.1 at index 20 below shows, so an uninitialised tail would defeat the match.
        float values[256] = {};
        std::copy(p.points, p.points + 12, values);
        // Gradation "expand" and effect "constant low" are the same curve: the first entry wins.
        EXPECT_EQ(CSplineCurve::MatchingPreset(p.family, values), p.entry);
    }
    float values[256] = {};
    std::copy(kTables[0].points, kTables[0].points + 12, values);
    values[5] = 0.44f;  // point 3 at (0.4, 0.44): within 0.05 of "linear"
    EXPECT_EQ(CSplineCurve::MatchingPreset(0, values), 1u);
    // 0.46 is 0.06 away from 0.4 and misses "linear". No other entry of family 0 comes near
    // enough, so the answer is 0, which stands for no preset, as entries count from 1.
    values[5] = 0.46f;
    EXPECT_EQ(CSplineCurve::MatchingPreset(0, values), 0u);
    values[5] = 0.4f;
    values[20] = 0.1f;  // an unused point far from the preset's zero
    EXPECT_EQ(CSplineCurve::MatchingPreset(0, values), 0u);
}

TEST(CSplineCurve, FileRoundTripsAndPrintsItsPoints)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("spline.ini");
    float flat[256] = {};
    std::copy(kTables[11].points, kTables[11].points + 12, flat);
    std::ostringstream out;
    ASSERT_TRUE(CSplineCurve::Write(path, flat, out));
    EXPECT_EQ(out.str(),
              "x1: 0 - y1: 1\nx2: 0.2 - y2: 1\nx3: 0.4 - y3: 1\nx4: 0.6 - y4: 1\nx5: 0.8 - y5: 1\nx6: 1 - y6: 1\n");
    const QSettings written(path, QSettings::IniFormat);
    // Six points give twelve keys, x1 to x6 and y1 to y6; unused points leave no key.
    EXPECT_EQ(written.allKeys().size(), 12);
    EXPECT_FLOAT_EQ(written.value("x2").toFloat(), 0.2f);

    float read[256] = {};
    read[12] = 0.7f;  // beyond the curve: untouched
    EXPECT_EQ(CSplineCurve::Read(path, read), 6);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(read[i], flat[i]);
    EXPECT_EQ(read[12], 0.7f);
}

TEST(CSplineCurve, PartialFilesChangeOnlyTheirPairs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("three.ini");
    {
        // The inner scope closes the file, which writes out the buffered text before Read opens
        // the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x1=0.3\ny1=0.1\nx2=0.35\ny2=0.2\nx3=0.5\ny3=0.6\nx4=0.9\n");  // pair 4 lacks its y
    }
    float v[256];
    std::fill(v, v + 256, 0.5f);
    // Only whole pairs count: x4 = 0.9 has no y4, so v[6] keeps its 0.5 and the result is 3.
    EXPECT_EQ(CSplineCurve::Read(path, v), 3);
    const float expected[12] = {0.3f, 0.1f, 0.35f, 0.2f, 0.5f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(v[i], expected[i]) << "value " << i;  // x1 = 0.3 is taken as it is
    // A missing file yields 0 pairs and leaves the array alone: v[0] is still the 0.3 from the
    // read before.
    EXPECT_EQ(CSplineCurve::Read(dir.filePath("missing.ini"), v), 0);
    EXPECT_EQ(v[0], 0.3f);
}
