// The stencils' project keys: a golden INI of three stencils written and read back, and project
// files with counts, values and positions no program wrote.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "CIniFloatVariants.h"
#include "CStencilProjectData.h"

namespace {

// Takes the target point before the source point, so a row such as (true, 0.025f, 1.0f, 0.25, 0.5,
// 0.125, 0.375) has its target at (0.25, 0.5) and its source at (0.125, 0.375).
SStencilData stencil(bool search, float radius, float opacity, double dx, double dy, double sx, double sy)
{
    SStencilData d;
    d.bFindBestMatch = search;
    d.fRadius = radius;
    d.fOpacity = opacity;
    d.dDstX = dx;
    d.dDstY = dy;
    d.dSrcX = sx;
    d.dSrcY = sy;
    return d;
}

// Compared byte for byte, so key order, number format and quoting count as much as the values. The
// doubled backslashes are C++ escapes: the file holds Stencil0\dstx, which QSettings reads as key
// dstx of subgroup Stencil0. Stencil1's radius alone stands in quotes, because its text contains
// an equals sign.
const char* const kGolden =
    "[PostProcessingDock]\n"
    "Stencil0\\dstx=0.25\n"
    "Stencil0\\dsty=0.5\n"
    "Stencil0\\findbestmatch=true\n"
    "Stencil0\\opacity=@Variant(\\0\\0\\0\\x87?\\x80\\0\\0)\n"
    "Stencil0\\radius=@Variant(\\0\\0\\0\\x87<\\xcc\\xcc\\xcd)\n"
    "Stencil0\\srcx=0.125\n"
    "Stencil0\\srcy=0.375\n"
    "Stencil1\\dstx=0.1\n"
    "Stencil1\\dsty=0.9\n"
    "Stencil1\\findbestmatch=false\n"
    "Stencil1\\opacity=@Variant(\\0\\0\\0\\x87?\\0\\0\\0)\n"
    "Stencil1\\radius=\"@Variant(\\0\\0\\0\\x87=L\\xcc\\xcd)\"\n"
    "Stencil1\\srcx=0.3\n"
    "Stencil1\\srcy=0.7\n"
    "Stencil2\\dstx=1\n"
    "Stencil2\\dsty=0\n"
    "Stencil2\\findbestmatch=true\n"
    "Stencil2\\opacity=@Variant(\\0\\0\\0\\x87?@\\0\\0)\n"
    "Stencil2\\radius=@Variant(\\0\\0\\0\\x87<\\x13t\\xbc)\n"
    "Stencil2\\srcx=0.6\n"
    "Stencil2\\srcy=0.4\n"
    "StencilAmount=3\n";

// A file that cannot be opened gives an empty text, which then fails the comparison with the
// golden text.
std::string readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// The assertion leaves only this helper, so the calling test runs on after a failed open. The text
// is written up to its first zero byte, and the file is closed on return, before QSettings reads
// it.
void writeText(const QString& path, const std::string& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.c_str());
}

// Compares floats and doubles exactly, without tolerance: a digit lost on the way through the text
// form fails here.
void expectSame(const SStencilData& a, const SStencilData& b)
{
    EXPECT_EQ(a.bFindBestMatch, b.bFindBestMatch);
    EXPECT_EQ(a.fRadius, b.fRadius);
    EXPECT_EQ(a.fOpacity, b.fOpacity);
    EXPECT_EQ(a.dDstX, b.dDstX);
    EXPECT_EQ(a.dDstY, b.dDstY);
    EXPECT_EQ(a.dSrcX, b.dSrcX);
    EXPECT_EQ(a.dSrcY, b.dSrcY);
}

}  // namespace

TEST(CStencilProjectData, GoldenIniRoundTripOfThreeStencils)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.ini");
    const std::vector<SStencilData> stencils = {stencil(true, 0.025f, 1.0f, 0.25, 0.5, 0.125, 0.375),
                                                stencil(false, 0.05f, 0.5f, 0.1, 0.9, 0.3, 0.7),
                                                stencil(true, 0.009f, 0.75f, 1.0, 0.0, 0.6, 0.4)};
    {
        // QSettings writes its pending changes at the latest when it is destroyed, so this block
        // must end before the file is read back.
        QSettings s(path, QSettings::IniFormat);
        CStencilProjectData::Write(s, stencils);
        ASSERT_TRUE(CIniFloatVariants::Apply(s));
    }
    EXPECT_EQ(readText(path), kGolden) << "radius and opacity as serialised floats";

    // Reads from the golden text and not from the file just written, so that a key changed alike
    // in Write and Read cannot go unnoticed.
    const QString golden = dir.filePath("golden.ini");
    writeText(golden, kGolden);
    const QSettings s(golden, QSettings::IniFormat);
    const std::vector<SStencilData> read = CStencilProjectData::Read(s);
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(read[i], stencils[i]);
    }
}

TEST(CStencilProjectData, FilesNoProgramWroteAreReadSafely)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        std::string ini;
        std::size_t count;
    };
    // 250 well-formed groups behind an amount of 250.
    std::string many = "[PostProcessingDock]\nStencilAmount=250\n";
    // Each group holds only the four positions, so a stencil counts without radius, opacity or
    // search flag.
    for (int i = 0; i < 250; ++i)
        many += "Stencil" + std::to_string(i) + "\\dstx=0.5\nStencil" + std::to_string(i) + "\\dsty=0.5\nStencil" +
                std::to_string(i) + "\\srcx=0.1\nStencil" + std::to_string(i) + "\\srcy=0.1\n";
    // Has no amount of its own: each case appends one, which still falls into the group opened by
    // the first line.
    const std::string one =
        "[PostProcessingDock]\nStencil0\\dstx=0.2\nStencil0\\dsty=0.3\nStencil0\\srcx=0.4\n"
        "Stencil0\\srcy=0.5\n";
    // An amount of 250 is cut to 200, but 4000000000, which exceeds a 32-bit int, gives no
    // stencils at all. A stencil needs all four positions as finite numbers: Qt converts "nan"
    // successfully, so a check of the conversion alone would let Stencil0 through.
    const std::vector<Case> cases = {
        {"no keys", "", 0},
        {"amount 250 reads 200", many, 200},
        {"negative amount", one + "StencilAmount=-3\n", 0},
        {"absurd amount", one + "StencilAmount=4000000000\n", 0},
        {"amount not a number", one + "StencilAmount=drei\n", 0},
        {"amount beyond the groups", one + "StencilAmount=5\n", 1},
        {"position not a number",
         "[PostProcessingDock]\nStencilAmount=2\nStencil0\\dstx=nan\nStencil0\\dsty=0.3\n"
         "Stencil0\\srcx=0.4\nStencil0\\srcy=0.5\nStencil1\\dstx=0.2\nStencil1\\dsty=0.3\n"
         "Stencil1\\srcx=x\nStencil1\\srcy=0.5\n",
         0},
        {"position missing",
         "[PostProcessingDock]\nStencilAmount=1\nStencil0\\dstx=0.2\nStencil0\\dsty=0.3\n"
         "Stencil0\\srcx=0.4\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own file, as QSettings can share the content of one path between
        // objects in a process.
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".ini");
        writeText(path, c.ini);
        const QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(CStencilProjectData::Read(s).size(), c.count);
    }

    // Out-of-range values are kept in their ranges; an unreadable radius or opacity takes the default.
    const QString path = dir.filePath("ranges.ini");
    writeText(path,
              "[PostProcessingDock]\nStencilAmount=2\n"
              "Stencil0\\dstx=-4\nStencil0\\dsty=7\nStencil0\\srcx=1e300\nStencil0\\srcy=0.5\n"
              "Stencil0\\radius=3\nStencil0\\opacity=-2\nStencil0\\findbestmatch=false\n"
              "Stencil1\\dstx=0.2\nStencil1\\dsty=0.3\nStencil1\\srcx=0.4\nStencil1\\srcy=0.5\n"
              "Stencil1\\radius=inf\nStencil1\\opacity=viel\n");
    const QSettings s(path, QSettings::IniFormat);
    const std::vector<SStencilData> read = CStencilProjectData::Read(s);
    ASSERT_EQ(read.size(), 2u);
    // The target (-4, 7) becomes (0, 1), the source x of 1e300 becomes 1, the radius 3 becomes
    // 0.05 and the opacity -2 becomes 0.
    expectSame(read[0], stencil(false, 0.05f, 0.0f, 0.0, 1.0, 1.0, 0.5));
    // An infinite radius counts as unreadable and gives the default 0.025, not the upper limit
    // 0.05. The absent search flag reads as true.
    expectSame(read[1], stencil(true, 0.025f, 1.0f, 0.2, 0.3, 0.4, 0.5));
}
