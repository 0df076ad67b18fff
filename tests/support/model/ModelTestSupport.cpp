/*
 * Supplies the model suites with an engine started once, generated picture files, and small
 * helpers for processes, files and bitmaps. The engine start is registered during static
 * initialisation, so linking this code in is enough to have it run ahead of the first suite. The
 * picture writers compute pixels from formulas, which makes their files repeatable without stored
 * test data.
 */
#include "ModelTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <FreeImage.h>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "MP_Engine.h"

namespace ModelTest {

SLoadOptions PlainLoadOptions()
{
    SLoadOptions o;
    o.denoise = o.optimize = o.whiteBalance = o.colorSpace = o.alignment = false;
    o.rawAutoOptimize = o.rotateByOrientation = false;
    return o;
}

void InitEngine()
{
    // Suites and the environment below may both call this; later calls return without touching the
    // engine.
    static std::once_flag once;
    std::call_once(once, [] { MP_UI_Init("", 2); });
}

namespace {

// The engine starts before the first suite. Every test and suite runs inside a settings guard
// (EngineSettingsGuard.h): a start inside the first test's guard would be undone when that test ends,
// and every later test would run on the settings of an engine never started, while a test run alone
// gets the started ones.
class EngineStart : public testing::Environment {
public:
    void SetUp() override { InitEngine(); }
};

// The comma expression gives the registration a constant to initialise, so it runs before main.
// GoogleTest takes ownership of the environment and deletes it.
const bool kEngineStartRegistered = (testing::AddGlobalTestEnvironment(new EngineStart), true);

}  // namespace

bool WriteRGB8(const std::string& path, int width, int height, unsigned seed)
{
    FIBITMAP* b = FreeImage_Allocate(width, height, 24);
    if (!b) return false;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE((x * 7 + seed * 31) & 255);
            line[x * 3 + FI_RGBA_GREEN] = BYTE((y * 5 + seed * 17) & 255);
            line[x * 3 + FI_RGBA_BLUE] = BYTE((x + y + seed) & 255);
        }
    }
    const std::string ext = path.substr(path.find_last_of('.') + 1);
    // An extension other than jpg or png is written as TIFF.
    const FREE_IMAGE_FORMAT f = ext == "jpg" ? FIF_JPEG : ext == "png" ? FIF_PNG : FIF_TIFF;
    // JPEG is lossy even at 95, so pixels read back from a jpg only approximate the formula.
    const bool ok = FreeImage_Save(f, b, path.c_str(), f == FIF_JPEG ? 95 : 0);
    FreeImage_Unload(b);
    return ok;
}

std::string WriteBracketPicture(const std::string& path, int width, int height, double level)
{
    FIBITMAP* b = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const double t = 0.5 + 0.5 * std::sin(x * 0.05) * std::cos(y * 0.07);
            // At level 0.2 the values run from about 15 to 51, at 0.9 from about 68 to 229, so
            // neither clips.
            const BYTE v = BYTE(std::min(255.0, 255.0 * level * (0.3 + 0.7 * t)));
            line[x * 3 + FI_RGBA_RED] = v;
            line[x * 3 + FI_RGBA_GREEN] = BYTE(v * 0.9);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(v * 0.8);
        }
    }
    FreeImage_Save(FIF_PNG, b, path.c_str(), PNG_Z_BEST_SPEED);
    FreeImage_Unload(b);
    return path;
}

QString ToolOutput(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool SamePixels(FIBITMAP* a, FIBITMAP* b)
{
    if (!a || !b || FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b) ||
        FreeImage_GetBPP(a) != FreeImage_GetBPP(b))
        return false;
    // FreeImage_GetLine gives the row's bytes without the alignment padding, whose content must
    // not count as a difference.
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, y), FreeImage_GetScanLine(b, y), FreeImage_GetLine(a)) != 0)
            return false;
    return true;
}

int Run(const std::string& command)
{
    const int status = std::system(command.c_str());
    // A command ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT leaves only this function; the calling test runs on with the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

std::vector<unsigned short> GradientSamples(int width, int height)
{
    std::vector<unsigned short> s(std::size_t(width) * height * 3);
    // Sample 110 is 4070 and sample 111 wraps to 11.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<unsigned short>(i * 37 % 4096);
    return s;
}

QDomDocument BuiltInOperatorDefinitions()
{
    QFile f(":/operators/PPOperators.xml");
    // EXPECT lets the function go on, so a missing resource yields an empty document and a failed
    // test.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(&f));
    return doc;
}

}  // namespace ModelTest
