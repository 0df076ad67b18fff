// The 3D scene export: the grid from the density, the coordinates, the back modes and the pillow border, the
// depth map read at its own size, the scene file as a reader of it sees it (indices, counts, texture
// coordinates, faces pointing outwards), the folder and its two files, and the refusals and failures that
// leave nothing behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "CVrmlScene.h"
#include "HDRStatistic.h"
#include "ModelTestSupport.h"
#include "PinnedProgramTexts.h"
#include "RecordingLauncher.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace {

using Params = CVrmlScene::SParameters;

// A depth map of width x height whose depth (second value) is depth(x, y); the first and third values carry
// noise that must not reach the heights.
std::vector<unsigned short> depthMap(int width, int height, const std::function<int(int, int)>& depth)
{
    // Three values per pixel, row by row. The noise in the first and third value makes a reader
    // that picks the wrong channel show up as wrong heights.
    std::vector<unsigned short> map(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short* p = &map[(std::size_t(y) * width + x) * 3];
            p[0] = static_cast<unsigned short>((x * 7919 + y * 104729) & 0xFFFF);
            // The cast keeps the low 16 bits, so a depth function has to stay within 0 to 65535.
            // The widest ramp here ends at 63 * 1000 = 63000.
            p[1] = static_cast<unsigned short>(depth(x, y));
            p[2] = static_cast<unsigned short>((x * 31 + y * 17) & 0xFFFF);
        }
    return map;
}

// What an independent reader of the scene file finds in it.
struct SParsed {
    QStringList header;  // the lines before "Shape {"
    std::vector<std::array<double, 3>> points;
    std::vector<std::array<int, 3>> faces;
    std::vector<std::array<double, 2>> texture;
    std::vector<std::array<int, 3>> textureFaces;
    // Stays false until parse has passed its last check, so an early return counts as unreadable.
    bool ok = false;
};

// The numbers between "[" and "]" after the first occurrence of key at or after from.
QStringList numbersAfter(const QString& text, const QString& key, int* from)
{
    // from is read and moved on: the search starts where the previous list ended, so lists must be
    // asked for in the order the file holds them. The match is case-sensitive, which keeps
    // "coordIndex" from hitting "texCoordIndex".
    const int at = text.indexOf(key, *from);
    // A missing key gives an empty list and leaves from where it was. Empty lists pass the shape
    // checks in parse, so the tests compare the counts as well as ok.
    if (at < 0) return {};
    const int open = text.indexOf('[', at), close = text.indexOf(']', open);
    *from = close;
    return text.mid(open + 1, close - open - 1).split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
}

// Index lists of triangles closed by -1; false for any other shape.
bool triangles(const QStringList& numbers, std::vector<std::array<int, 3>>& out)
{
    // Four numbers per triangle: "0 1 2 -1" becomes the face {0, 1, 2}. A count that is no
    // multiple of four is refused first, so numbers[i + 3] exists in the loop.
    if (numbers.size() % 4) return false;
    for (int i = 0; i < numbers.size(); i += 4) {
        if (numbers[i + 3] != "-1") return false;
        out.push_back({numbers[i].toInt(), numbers[i + 1].toInt(), numbers[i + 2].toInt()});
    }
    return true;
}

// Takes the header lines up to "Shape {", then the four lists in file order: points, faces,
// texture coordinates, texture faces. The numbers are read from the text alone, without help from
// the mesh that produced it.
SParsed parse(const QByteArray& bytes)
{
    SParsed s;
    const QString text = QString::fromUtf8(bytes);
    for (const QString& line : text.split('\n')) {
        if (line == "Shape {") break;
        s.header << line;
    }
    int from = 0;
    const QStringList points = numbersAfter(text, "coord Coordinate", &from);
    const QStringList faces = numbersAfter(text, "coordIndex", &from);
    const QStringList texture = numbersAfter(text, "texCoord TextureCoordinate", &from);
    const QStringList textureFaces = numbersAfter(text, "texCoordIndex", &from);
    // Leftover numbers end the reading with ok false, before the loops below could index past the
    // end of a list.
    if (points.size() % 3 || texture.size() % 2) return s;
    for (int i = 0; i < points.size(); i += 3)
        s.points.push_back({points[i].toDouble(), points[i + 1].toDouble(), points[i + 2].toDouble()});
    for (int i = 0; i < texture.size(); i += 2) s.texture.push_back({texture[i].toDouble(), texture[i + 1].toDouble()});
    // The fixed ending is part of the check, so a text cut off after its last list is not taken
    // for a complete scene.
    s.ok =
        triangles(faces, s.faces) && triangles(textureFaces, s.textureFaces) && text.endsWith(" solid FALSE\n }\n}\n");
    return s;
}

// Cross product of the edges a-b and a-c, not normalised: its length is twice the triangle's area
// and its direction follows the order of the corners. The face's indices must lie within s.points.
std::array<double, 3> normal(const SParsed& s, const std::array<int, 3>& f)
{
    const auto& a = s.points[f[0]];
    const auto& b = s.points[f[1]];
    const auto& c = s.points[f[2]];
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

// The volume the faces enclose (divergence theorem): positive when every face points outwards.
double enclosedVolume(const SParsed& s)
{
    double volume = 0.0;
    for (const auto& f : s.faces) {
        const auto& a = s.points[f[0]];
        const auto n = normal(s, f);
        // Each face spans a tetrahedron with the origin, and a * n is six times its signed volume.
        // For (1,0,0), (0,1,0), (0,0,1) the normal is (1,1,1), a * n is 1 and the volume 1/6. Over
        // a closed surface the parts outside the solid cancel, and a face turned in subtracts its
        // share.
        volume += (a[0] * n[0] + a[1] * n[1] + a[2] * n[2]) / 6.0;
    }
    return volume;
}

// Joins the parts the writer hands out into one text in memory. The sink answers true for every
// part, so no write fails here; the progress values are kept only when a vector is given.
QByteArray sceneText(const CVrmlScene::SMesh& mesh, std::vector<float>* progress = nullptr)
{
    QByteArray out;
    CVrmlScene::WriteText(
        mesh, "T",
        [&out](const QByteArray& part) {
            out += part;
            return true;
        },
        [progress](float p) {
            if (progress) progress->push_back(p);
        });
    return out;
}

// A document whose series holds a result picture of width x height and optionally a depth map; the
// folder question answers with a folder of the test's; the statistic in the settings folder.
class VrmlScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&m_texts);
        // The options are one object shared by the whole process, so this change would reach later
        // tests without the restore in TearDown.
        COptions::getInstance()->m_bPreviewBuffer = false;
        QDir().mkpath(settings());
        QDir().mkpath(target());
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_texts);
        COptions::getInstance()->m_bPreviewBuffer = m_bPreview;
    }

    // Called by the initialisers of session and statistic as well, so it may use nothing but dir,
    // which is built before them.
    QString settings() const { return QString::fromStdString(dir.file("settings").string()) + "/"; }
    QString target() const { return QString::fromStdString(dir.file("target").string()); }
    // The end of the name is the time that Export passes in: 21:03:04 gives 210304. Both have to
    // change together.
    QString sceneFolder() const { return target() + "/Brelvio 5_vrml_20261219_210304"; }

    // The result: a colour ramp; the depth map: depth at its own size (none when dw is 0).
    void Open(int width, int height, int dw, int dh, const std::function<int(int, int)>& depth)
    {
        auto* series = new CExposureSeries;
        series->m_uiWidth = series->m_uiPreviewWidth = unsigned(width);
        // Preview and full size are the same here. The sizes are set before CreateBuffer, as the
        // loop below fills width * height * 3 values of its buffer.
        series->m_uiHeight = series->m_uiPreviewHeight = unsigned(height);
        ASSERT_TRUE(series->CreateBuffer());
        // The ramp climbs by 13 per value and wraps: value 5041 is 65533, value 5042 is 65546 &
        // 0xFFFF = 10.
        for (std::size_t i = 0; i < std::size_t(width) * height * 3; ++i)
            series->m_pusBuffer[i] = static_cast<unsigned short>((i * 13) & 0xFFFF);
        // With dw 0 the depth map's pointer and size are left as the constructor set them, and dh
        // and depth are ignored.
        if (dw > 0) {
            const std::vector<unsigned short> map = depthMap(dw, dh, depth);
            // The series gets its own copy, two bytes per value, because map ends with this block
            // while the series lives on in the session.
            series->m_pusDepthMap = static_cast<unsigned short*>(std::malloc(map.size() * 2));
            std::memcpy(series->m_pusDepthMap, map.data(), map.size() * 2);
            series->m_iDepthMapWidth = dw;
            series->m_iDepthMapHeight = dh;
        }
        session.TakeSeries(series);
    }
    CVrmlScene::EResult Export(const Params& p)
    {
        // Everything the export takes from outside is replaced by a recorder or a fixed value. The
        // fixed time makes the folder name predictable, and the path is where the folder question
        // starts when nothing else is known.
        const CVrmlScene::SContext context{session,
                                           prompt,
                                           launcher,
                                           &statistic,
                                           true,
                                           "/nowhere/else",
                                           QDateTime(QDate(2026, 12, 19), QTime(21, 3, 4))};
        return CVrmlScene::Export(context, p);
    }
    // Entries of the target folder (and below it).
    QStringList Written() const
    {
        QStringList out;
        // Gives bare names, a folder before its contents. The order of siblings is up to the file
        // system, so a list compared with this one should expect at most one entry per level.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.file("target")))
            out << QString::fromStdString(e.path().filename().string());
        return out;
    }

    // Must stay the first member: the initialisers of session and statistic below already ask
    // settings() for a path inside it.
    TestSupport::TempDir dir;
    PinnedProgramTexts m_texts;
    // Read while the fixture is built, before SetUp changes the switch, so TearDown puts back the
    // value from before the test.
    bool m_bPreview = COptions::getInstance()->m_bPreviewBuffer;
    ModelTest::ScopedWindowSettings windowSettings;
    ModelTest::RecordingProgress progress;
    CDocumentSession session{settings()};
    HDRStatistic statistic{settings()};
    ScriptedPrompt prompt;
    RecordingLauncher launcher;
};

// Points per side are side * density / sqrt(megapixels), cut to whole numbers and raised to at
// least 5. A density of 0.05 thus means 50 points along a side of 1000 pixels in a one-megapixel
// picture.
TEST(VrmlSceneGrid, TheDensityCountsPerMillionPixelsAndEverySideHasAtLeastFivePoints)
{
    struct Case {
        const char* name;
        int width, height;
        float density;
        int gw, gh;
    };
    // For 4000 x 3000 at 0.1: 400 / sqrt(12) = 115.47 gives 115, and 300 / sqrt(12) = 86.6 gives
    // 86. The strip is one megapixel, so 10 * 0.1 = 1 is raised to 5. At density 1000 the grid
    // would have about 10^12 points, and the empty size 0 x 0 is the refusal.
    const Case cases[] = {
        {"4000 x 3000 at 0.1", 4000, 3000, 0.1f, 115, 86},
        {"one megapixel", 1000, 1000, 0.05f, 50, 50},
        {"too sparse on both sides", 4000, 3000, 0.001f, 5, 5},
        {"a strip: its short side", 100000, 10, 0.1f, 10000, 5},
        {"no density", 4000, 3000, 0.0f, 5, 5},
        {"negative", 4000, 3000, -1.0f, 5, 5},
        {"not a number", 4000, 3000, std::nanf(""), 5, 5},
        {"no picture", 0, 0, 0.1f, 5, 5},
        {"too dense to index", 4000, 3000, 1000.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize grid = CVrmlScene::GridSize(c.width, c.height, c.density);
        EXPECT_EQ(grid.width(), c.gw);
        EXPECT_EQ(grid.height(), c.gh);
    }
    // Front and back have 115 * 86 = 9890 points each.
    EXPECT_EQ(CVrmlScene::VertexCount({115, 86}), 19780);
    // Front and back have 2 * 114 * 85 = 19380 triangles each; the walls add two for each of the 2
    // * (114 + 85) = 398 border segments, 796 in all.
    EXPECT_EQ(CVrmlScene::TriangleCount({115, 86}), 39556);
}

TEST_F(VrmlScene, AFourThousandByThreeThousandResultGivesItsFolderFilesCountsAndCoordinates)
{
    // A depth map a tenth of the result's size: it is read at its own size.
    Open(4000, 3000, 400, 300, [](int x, int y) { return (x * 100 + y * 50) % 65536; });
    // Read before the export, so the test checks the increase by one whatever the count started
    // from.
    const int counted = statistic.Value(CVrmlScene::kCounter);
    prompt.files = {{target()}};
    // The capture has to start before the export and be finished before its text is compared.
    TestSupport::StdoutCapture out;
    ASSERT_EQ(Export({0.1f, 10.0f, 2.0f, CVrmlScene::eBACK_PLANE, false, 1.0f}), CVrmlScene::EResult::eWritten);
    const std::string printed = out.finish();
    EXPECT_NE(printed.find("VRML Export - 39556 triganles / vertices 19780\n"), std::string::npos) << printed;

    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].mode, IPrompt::EFileMode::eFolder);
    EXPECT_EQ(prompt.fileAsked[0].title, "Speicherpfad auswählen");
    EXPECT_EQ(prompt.fileAsked[0].path, "/nowhere/else");  // nothing remembered, no results folder
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(QDir(target()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"Brelvio 5_vrml_20261219_210304"});
    EXPECT_EQ(QDir(sceneFolder()).entryList(QDir::Files, QDir::Name), (QStringList{"texture.jpg", "vrml.wrl"}));
    const QString texture = sceneFolder() + "/texture.jpg";
    // The texture keeps the result's full size of 4000 x 3000, not the size of the grid or the
    // depth map; 95 is the JPEG quality that identify reports.
    EXPECT_EQ(ModelTest::ToolOutput("identify", {"-format", "%w %h %Q", texture}), "4000 3000 95");

    EXPECT_EQ(statistic.Value(CVrmlScene::kCounter), counted + 1);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "xdg-open");
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{sceneFolder() + "/vrml.wrl"});
    EXPECT_EQ(progress.categories, std::vector<int>{CVrmlScene::kProgressCategory});
    EXPECT_EQ(progress.titles.back(), "VRML Export");
    ASSERT_FALSE(progress.progress_.empty());
    EXPECT_EQ(progress.progress_.back(), 1.0f);

    const SParsed s = parse(ModelTest::ReadFileBytes(sceneFolder() + "/vrml.wrl"));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.header.value(0), "#VRML V2.0 utf8");
    EXPECT_EQ(s.header.value(1), "#created with Brelvio 5 Pro - V5.52.02653");
    EXPECT_TRUE(s.header.contains("    type [ \"EXAMINE\", \"ANY\" ]"));
    EXPECT_EQ(s.points.size(), 19780u);
    EXPECT_EQ(s.texture.size(), 19780u);
    EXPECT_EQ(s.faces.size(), 39556u);
    EXPECT_EQ(s.textureFaces, s.faces);  // every corner's texture index is its vertex index
    // ASSERT rather than EXPECT: one bad index ends the test instead of printing thousands of
    // failures.
    for (const auto& f : s.faces)
        for (int v : f) ASSERT_TRUE(v >= 0 && v < int(s.points.size())) << v;
    for (const auto& uv : s.texture) {
        ASSERT_GE(std::min(uv[0], uv[1]), 0.0);
        ASSERT_LE(std::max(uv[0], uv[1]), 1.0);
    }
    // x from -5 to 5 - 10 / 115 along a row, y from 3.7391 (row 0) to -3.6522 (row 85).
    EXPECT_EQ(s.points[0][0], -5.0);
    EXPECT_NEAR(s.points[114][0], 5.0 - 10.0 / 115.0, 1e-4);
    // The step is 10 / 115 in both directions, so y starts at 86 / 115 * 10 / 2 = 3.73913 and ends
    // 85 steps lower at -3.65217. The exact comparison holds because the file carries four
    // decimals.
    EXPECT_EQ(s.points[0][1], 3.7391);
    EXPECT_EQ(s.points[85 * 115][1], -3.6522);
    // Back mode 2: every back vertex one unit below height 0, beneath its relief vertex.
    for (std::size_t v = 0; v < 9890; ++v) {
        // The back vertices follow the 9890 front ones in the same order, so 9890 + v lies behind
        // v.
        ASSERT_EQ(s.points[9890 + v][2], -1.0);
        ASSERT_EQ(s.points[9890 + v][0], s.points[v][0]);
        ASSERT_EQ(s.points[9890 + v][1], s.points[v][1]);
    }
}

// A flat map makes the expected heights known, so what differs between points comes from the back
// mode, the thickness or the pillow alone. The vertices are read from the mesh directly, without
// the text.
TEST(VrmlSceneMesh, BackModesAndThePillowBorderGiveTheirHeights)
{
    // A flat depth map at three quarters of the full depth: relief height 1.5 with the depth 2.
    const std::vector<unsigned short> map = depthMap(50, 50, [](int, int) { return 49151; });
    const CVrmlScene::SDepthMap depth{map.data(), 50, 50};
    const double h = 49151.0 / 65535.0 * 2.0;
    struct Case {
        const char* name;
        int mode;
        bool pillow;
        float thickness;
    };
    // The scene is 10 wide, so no point is farther than 5 from a border. A rim of 6 therefore
    // covers the whole back, which the last check expects to lie flat at -6.
    const Case cases[] = {{"shell", 0, false, 0.5f},
                          {"rim", 1, false, 0.5f},
                          {"rim thicker than half", 1, false, 6.0f},
                          {"plane", 2, false, 1.0f},
                          {"pillow", 2, true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVrmlScene::SMesh m;
        // 1000 x 1000 at 0.0215: 21 x 21 points, the centre on a grid point; scene width 10.
        ASSERT_TRUE(CVrmlScene::Build({0.0215f, 10.0f, 2.0f, c.mode, c.pillow, c.thickness}, 1000, 1000, depth, m));
        ASSERT_EQ(m.gw, 21);
        const int n = 21 * 21;
        // Height of the point in column k and row i. The back starts at vertex 441 and a vertex
        // has three floats: z(10, 10, false) reads (10 * 21 + 10) * 3 + 2 = 662.
        const auto z = [&m](int k, int i, bool back) { return m.vertices[((back ? 441 : 0) + i * 21 + k) * 3 + 2]; };
        for (int i = 0; i < 21; ++i)
            for (int k = 0; k < 21; ++k) {
                const bool border = k == 0 || i == 0 || k == 20 || i == 20;
                const double front = z(k, i, false);
                if (!c.pillow)
                    ASSERT_NEAR(front, h, 1e-5);
                else if (border)
                    ASSERT_NEAR(front, 0.0, 1e-6);
                else
                    ASSERT_TRUE(front > 0.0 && front <= h + 1e-6) << front;
                const double back = z(k, i, true);
                // The shell follows the relief at a fixed distance, while the plane ignores the
                // relief and is compared exactly. Mode 1 depends on the distance to the border and
                // is checked after the loops.
                switch (c.mode) {
                case 0: ASSERT_NEAR(back, front - c.thickness, 1e-5); break;
                case 2: ASSERT_EQ(back, -c.thickness); break;
                default: break;
                }
            }
        if (c.pillow) EXPECT_NEAR(z(10, 10, false), h, 1e-6);  // the centre keeps its full height
        // The grid step is 10 / 21 = 0.476. Point 2 is 0.952 from the first one, beyond the
        // thickness of 0.5, and is already expected at h - 0.5, about 1.0; point 18 is its mirror
        // image.
        if (c.mode == 1 && c.thickness < 1.0f) {
            // The two outer rings and the points within the thickness of a border (0.5 < 10 / 21) stand
            // on the plane, the inside follows the relief.
            for (int k : {0, 1, 19, 20}) EXPECT_EQ(z(k, 10, true), -0.5f) << k;
            for (int k : {2, 10, 18}) EXPECT_NEAR(z(k, 10, true), h - 0.5, 1e-5) << k;
        }
        if (c.mode == 1 && c.thickness > 5.0f)
            for (int v = 0; v < n; ++v) ASSERT_EQ(m.vertices[(n + v) * 3 + 2], -6.0f);
    }
}

// Builds the same scene from a small map and from its enlargement. Both calls pass the picture
// size 1280 x 960, so the grids match point for point and only the reading of the depth can
// differ.
TEST(VrmlSceneMesh, AHalfSizeDepthMapGivesTheHeightsOfItsNearestEnlargementWithinOneStep)
{
    // The half-size map rises by step per pixel; its nearest enlargement repeats every pixel twice.
    constexpr int kStep = 40;
    struct Case {
        const char* name;
        std::function<int(int, int)> depth;
        float density;
    };
    // At 0.02 the grid has 23 x 17 points, at 0.4 it has 461 x 346. The ramps reach 639 * 40 =
    // 25560 across and 479 * 40 = 19160 down, so they fit into 16 bits without wrapping.
    const Case cases[] = {{"across, grid points far apart", [](int x, int) { return x * kStep; }, 0.02f},
                          {"down, grid points far apart", [](int, int y) { return y * kStep; }, 0.02f},
                          {"across, nearly a point per pixel", [](int x, int) { return x * kStep; }, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned short> half = depthMap(640, 480, c.depth);
        // The integer division makes the enlargement: columns 0 and 1 read column 0 of the
        // half-size map, columns 1278 and 1279 read column 639.
        const std::vector<unsigned short> full =
            depthMap(1280, 960, [&c](int x, int y) { return c.depth(x / 2, y / 2); });
        const Params p{c.density, 10.0f, 65535.0f, CVrmlScene::eBACK_PLANE, false, 1.0f};  // height = depth value
        CVrmlScene::SMesh a, b;
        ASSERT_TRUE(CVrmlScene::Build(p, 1280, 960, {half.data(), 640, 480}, a));
        ASSERT_TRUE(CVrmlScene::Build(p, 1280, 960, {full.data(), 1280, 960}, b));
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        double worst = 0.0, highest = 0.0;
        // Three floats per vertex and two sides give the 6: only the front is compared, as the
        // back is a plane that does not depend on the map.
        for (std::size_t v = 0; v < a.vertices.size() / 6; ++v) {
            worst = std::max(worst, double(std::abs(a.vertices[v * 3 + 2] - b.vertices[v * 3 + 2])));
            highest = std::max(highest, double(a.vertices[v * 3 + 2]));
        }
        EXPECT_LE(worst, kStep);
        // Without this, two reliefs read from one corner of the map would agree perfectly and
        // pass.
        EXPECT_GT(highest, 100 * kStep);  // the ramp was read across the whole map
    }
}

TEST(VrmlSceneMesh, AFlatReliefFacesTheViewerAndEveryFacePointsOutOfTheSolid)
{
    const std::vector<unsigned short> map = depthMap(30, 20, [](int, int) { return 65535; });
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        CVrmlScene::SMesh m;
        // 600 x 400 at 0.02 / sqrt(0.24): 24 x 16 points.
        ASSERT_TRUE(CVrmlScene::Build({0.02f, 8.0f, 0.5f, mode, false, 0.25f}, 600, 400, {map.data(), 30, 20}, m));
        ASSERT_EQ(m.gw, 24);
        ASSERT_EQ(m.gh, 16);
        // The writer reports four steps in rising order, the last being 1; the comparison is
        // exact, so a further report or a changed share fails it.
        std::vector<float> reached;
        const SParsed s = parse(sceneText(m, &reached));
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(reached, (std::vector<float>{0.3f, 0.6f, 0.85f, 1.0f}));
        ASSERT_EQ(int(s.faces.size()), CVrmlScene::TriangleCount({24, 16}));
        // 2 * 23 * 15 = 690 triangles. The loops rely on the order in the file: the relief first,
        // then the back, then the walls, which only the volume below checks.
        const int front = 2 * 23 * 15;
        for (int f = 0; f < front; ++f) ASSERT_GT(normal(s, s.faces[f])[2], 0.0) << f;
        for (int f = front; f < 2 * front; ++f) ASSERT_LT(normal(s, s.faces[f])[2], 0.0) << f;
        // The solid is the relief's area times the distance down to the back (h = 0.5, thickness 0.25): the
        // walls close it with no face turned in.
        const double area = (8.0 * 23 / 24) * (8.0 * 15 / 24), volume = enclosedVolume(s);
        // The area is 7.667 * 5 = 38.33, as 24 points span 23 steps. The shell is 0.25 thick
        // everywhere and encloses 9.58; the plane lies 0.5 + 0.25 below the relief and gives
        // 28.75.
        if (mode == 0) EXPECT_NEAR(volume, area * 0.25, 1e-3);
        if (mode == 2) EXPECT_NEAR(volume, area * 0.75, 1e-3);
        // The rim reaches down to the plane at the border and follows the relief inside, so its
        // volume lies strictly between those of the other two modes.
        if (mode == 1) {
            EXPECT_GT(volume, area * 0.25 + 1e-3);
            EXPECT_LT(volume, area * 0.75 - 1e-3);
        }
    }
}

TEST_F(VrmlScene, RefusalsAskNothingAndWriteNothing)
{
    struct Case {
        const char* name;
        bool depth;
        int backMode;
        CVrmlScene::EResult result;
        const char* message;
    };
    const Case cases[] = {
        {"no depth map", false, 2, CVrmlScene::EResult::eNoDepthMap,
         "Die Belichtungsreihe hat keine Tiefenkarte. Es wurde nichts gespeichert."},
        {"back mode 3", true, 3, CVrmlScene::EResult::eBadBackMode,
         "Die Rückseitenform 3 gibt es nicht (erlaubt sind 0, 1 und 2). Es wurde nichts gespeichert."},
        {"back mode -1", true, -1, CVrmlScene::EResult::eBadBackMode,
         "Die Rückseitenform -1 gibt es nicht (erlaubt sind 0, 1 und 2). Es wurde nichts gespeichert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens a new series for each case; a width of 0 leaves out the depth map.
        Open(64, 48, c.depth ? 64 : 0, 48, [](int x, int) { return x * 1000; });
        prompt = ScriptedPrompt();
        // A valid answer is waiting, so an export that asked too early would go on and leave files
        // instead of stopping as cancelled.
        prompt.files = {{target()}};
        EXPECT_EQ(Export({0.1f, 10.0f, 1.0f, c.backMode, false, 1.0f}), c.result);
        EXPECT_TRUE(prompt.fileAsked.empty());
        EXPECT_EQ(prompt.AskedTexts(), QStringList{c.message});
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
        EXPECT_TRUE(Written().isEmpty());
        EXPECT_TRUE(launcher.starts.empty());
        EXPECT_EQ(statistic.Value(CVrmlScene::kCounter), 0);
    }
    // A cancelled folder question: nothing written, nothing counted, nothing told.
    prompt = ScriptedPrompt();
    // The series with a depth map from the last case is still open and back mode 2 is valid, so
    // only the missing answer to the folder question ends this export.
    EXPECT_EQ(Export({0.1f, 10.0f, 1.0f, 2, false, 1.0f}), CVrmlScene::EResult::eCancelled);
    EXPECT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_EQ(statistic.Value(CVrmlScene::kCounter), 0);
}

TEST_F(VrmlScene, AFolderOrSceneThatCannotBeWrittenIsToldCompletesTheProgressAndLeavesNothing)
{
    Open(64, 48, 64, 48, [](int x, int) { return x * 1000; });
    struct Case {
        const char* name;
        std::function<QString()> prepare;  // the chosen folder
        CVrmlScene::EResult result;
        QString message;
        QStringList left;  // what stays in the target folder
    };
    const QString blocked = target() + "/blocked";
    // The table holds the functions only; nothing is put on the disk until prepare runs in the
    // loop, after the target folder has been emptied.
    const Case cases[] = {
        {"the chosen folder is a file",
         [&] {
             // No folder can be created below a path that is a file, so the export fails before it
             // has written anything.
             ModelTest::WriteFileBytes(blocked, "x");
             return blocked;
         },
         CVrmlScene::EResult::eNoFolder,
         "Der Ordner \"" + blocked + "/Brelvio 5_vrml_20261219_210304\" konnte nicht angelegt werden.",
         {"blocked"}},
        {"vrml.wrl is taken by a folder",
         [&] {
             // This also creates the scene folder, so the export gets past that step and fails at
             // the scene file. Both folders were there before and stay, but texture.jpg must not
             // be among what is left.
             QDir().mkpath(sceneFolder() + "/vrml.wrl");
             return target();
         },
         CVrmlScene::EResult::eNoScene,
         "Die Datei \"" + sceneFolder() + "/vrml.wrl\" konnte nicht geschrieben werden.",
         {"Brelvio 5_vrml_20261219_210304", "vrml.wrl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty target folder, so the entries listed afterwards belong to this case
        // alone.
        std::filesystem::remove_all(dir.file("target"));
        QDir().mkpath(target());
        prompt = ScriptedPrompt();
        prompt.files = {{c.prepare()}};
        // Emptied so that the last value checked below comes from this export and not from the
        // case before.
        progress.progress_.clear();
        EXPECT_EQ(Export({0.1f, 10.0f, 1.0f, 2, false, 1.0f}), c.result);
        EXPECT_EQ(prompt.AskedTexts(), QStringList{c.message});
        EXPECT_EQ(progress.Texts(2), std::vector<QString>{c.message});
        ASSERT_FALSE(progress.progress_.empty());
        EXPECT_EQ(progress.progress_.back(), 1.0f);
        EXPECT_EQ(Written(), c.left);
        EXPECT_TRUE(launcher.starts.empty());
        // Texts collects from all messages so far; without this the second case would also find
        // the first one's text.
        progress.messages.clear();
    }
    // A read-only chosen folder (locked against the superuser too where the file system allows it).
    const std::filesystem::path locked = dir.file("target") / "locked";
    std::filesystem::create_directories(locked);
    // A local object, so it is gone before the fixture's dir is destroyed.
    TestSupport::LockedFolder lock(locked);
    // The two cases above have run by now; the skip covers only the locked folder.
    if (!lock.Locked()) GTEST_SKIP() << "the folder cannot be locked here";
    prompt = ScriptedPrompt();
    prompt.files = {{QString::fromStdString(locked.string())}};
    progress.progress_.clear();
    EXPECT_EQ(Export({0.1f, 10.0f, 1.0f, 2, false, 1.0f}), CVrmlScene::EResult::eNoFolder);
    EXPECT_EQ(prompt.asked.size(), 1u);
    ASSERT_FALSE(progress.progress_.empty());
    EXPECT_EQ(progress.progress_.back(), 1.0f);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
    EXPECT_TRUE(launcher.starts.empty());
}

}  // namespace
