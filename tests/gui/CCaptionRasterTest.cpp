// Captions burnt into saved results by the writer with the crop window's painter, offscreen, against
// golden pictures. The caption font is pinned to Liberation Sans (Debian fonts-liberation), which
// has the metrics of the crop window's default font. BRELVIO_UPDATE_GOLDENS=1 rewrites the goldens.
#include <FreeImage.h>

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "CCaptionRaster.h"
#include "CResultWriter.h"
#include "MP_Settings.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// A smooth colour ramp, so the shadow and the box show on light and dark parts alike.
std::vector<unsigned short> ramp(int width, int height)
{
    std::vector<unsigned short> p(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short* px = &p[(std::size_t(y) * width + x) * 3];
            px[0] = static_cast<unsigned short>(65535 * x / (width - 1));
            px[1] = static_cast<unsigned short>(65535 * y / (height - 1));
            px[2] = 40000;
        }
    return p;
}

// Share of the pixels whose channels differ by more than tolerance, or 1 when the sizes differ.
double differing(FIBITMAP* a, FIBITMAP* b, int tolerance)
{
    if (!a || !b || FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b))
        return 1.0;
    const unsigned w = FreeImage_GetWidth(a), h = FreeImage_GetHeight(a);
    long bad = 0;
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* ra = FreeImage_GetScanLine(a, y);
        const BYTE* rb = FreeImage_GetScanLine(b, y);
        for (unsigned x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(ra[x * 3 + c]) - int(rb[x * 3 + c])) > tolerance) {
                    ++bad;
                    break;
                }
    }
    return double(bad) / double(w * h);
}

}  // namespace

TEST(CCaptionRaster, CaptionsMatchTheirGoldens)
{
    if (QFontDatabase::addApplicationFont(kFontFile) < 0) GTEST_SKIP() << "fonts-liberation missing: " << kFontFile;
    const bool update = std::getenv("BRELVIO_UPDATE_GOLDENS") != nullptr;
    struct Case {
        const char* golden;
        bool background;
        bool bottom;
        int size;
        const char* text;
    };
    const Case cases[] = {
        {"caption_background.pn8", true, true, 1, "Abendlicht über Brelvio"},
        {"caption_shadow_top.pn8", false, false, 2, "Schatten allein"},
    };
    QTemporaryDir dir;
    const std::vector<unsigned short> picture = ramp(480, 320);
    const CCaptionRaster caption;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        SCropData d;
        d.rectRel = {0.05f, 0.1f, 0.95f, 0.9f};
        d.strText = QString::fromUtf8(c.text);
        d.strFont = QStringLiteral("Liberation Sans");
        d.bTextBackground = c.background;
        d.bTextBottom = c.bottom;
        d.iTextSize = c.size;
        ASSERT_TRUE(CResultWriter(nullptr, &caption)
                        .Save(dir.path() + "/" + c.golden, picture.data(), 100, false, 480, 320, {}, &d));
        const QString name = QString(c.golden).replace(".pn8", ".png");
        const QString file = dir.path() + "/" + name;
        const QString golden = QStringLiteral(BRELVIO_GOLDEN_DIR "/") + name;
        if (update) {
            QFile::remove(golden);
            ASSERT_TRUE(QFile::copy(file, golden));
        }
        FIBITMAP* got = FreeImage_Load(FIF_PNG, QFile::encodeName(file).constData(), 0);
        FIBITMAP* want = FreeImage_Load(FIF_PNG, QFile::encodeName(golden).constData(), 0);
        ASSERT_TRUE(want) << "golden missing: " << golden.toStdString();
        // Font rasterisers of other versions may move a few edge pixels.
        EXPECT_LT(differing(got, want, 24), 0.004);
        // The caption is there: the picture differs from a plain crop in more than a few pixels.
        SCropData plain = d;
        plain.strText.clear();
        const QString plainFile = dir.path() + "/plain.pn8";
        ASSERT_TRUE(CResultWriter().Save(plainFile, picture.data(), 100, false, 480, 320, {}, &plain));
        FIBITMAP* crop = FreeImage_Load(FIF_PNG, QFile::encodeName(dir.path() + "/plain.png").constData(), 0);
        EXPECT_GT(differing(got, crop, 24), 0.01);
        FreeImage_Unload(crop);
        FreeImage_Unload(got);
        FreeImage_Unload(want);
    }
}
