// Side images: the mask, layer and size readers over one table of argument and file cases, camera
// files with their preview's luminance, and the one orientation rule against the JPEG decoder's own.
#include <FreeImage.h>

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CGrey16ImageFile.h"
#include "CRGB48ImageFile.h"
#include "CSideImageFile.h"
#include "MP_Status.h"
#include "ModelTestSupport.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

struct SUnload {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, SUnload>;
using Values = std::vector<unsigned short>;

bool haveTools()
{
    return !QStandardPaths::findExecutable("convert").isEmpty() &&
           !QStandardPaths::findExecutable("exiftool").isEmpty();
}

int run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(60000) ? p.exitCode() : -1;
}

// A 16-bit RGB PNG written through the image library, each pixel the given colour.
bool writeFlat16(const QString& path, int width, int height, FIRGB16 colour)
{
    BitmapPtr b(FreeImage_AllocateT(FIT_RGB16, width, height));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), y));
        for (int x = 0; x < width; ++x) row[x] = colour;
    }
    return FreeImage_Save(FIF_PNG, b.get(), QFile::encodeName(path).constData(), 0);
}

TEST(CSideImageFile, TheReadersShareTheirArgumentChecksAndStretchAnyFile)
{
    QTemporaryDir dir;
    const QString red = dir.filePath("red.png");
    ASSERT_TRUE(writeFlat16(red, 6, 4, {65535, 0, 0}));
    // A 4000 x 3000 photo; umlauts in the folder and file names.
    const QString umlauts = dir.filePath("Ordner äöü");
    ASSERT_TRUE(QDir().mkpath(umlauts));
    const QString photo = umlauts + "/Straße groß.jpg";
    ASSERT_TRUE(ModelTest::WriteRGB8(QFile::encodeName(photo).toStdString(), 4000, 3000, 3));
    const QString text = dir.filePath("notes.png");
    ModelTest::WriteFileBytes(text, "not a picture");

    const struct Case {
        const char* name;
        QString path;
        int width, height;
        bool buffer;
        int expected;
    } cases[] = {
        {"no buffer, no name", QString(), 4, 4, false, MP_ZEROPOINTER},
        {"no buffer", red, 4, 4, false, MP_ZEROPOINTER},
        {"0 x 10", red, 0, 10, true, MP_NORESOLUTION},
        {"10 x 0, no name", QString(), 10, 0, true, MP_NORESOLUTION},
        {"no name", QString(), 4, 4, true, MP_NOPATH},
        {"missing file", dir.filePath("none.png"), 4, 4, true, MP_OUTOFMEMORY},
        {"not a picture", text, 4, 4, true, MP_OUTOFMEMORY},
        {"red", red, 3, 5, true, MP_SUCCESS},
        {"photo with umlauts", photo, 400, 400, true, MP_SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t pixels = std::size_t(std::max(c.width, 1)) * std::max(c.height, 1);
        Values grey(pixels, 7), rgb(pixels * 3, 7);
        int fileWidth = -5, fileHeight = -5;
        EXPECT_EQ(CGrey16ImageFile::Load(c.path, c.width, c.height, c.buffer ? grey.data() : nullptr), c.expected);
        EXPECT_EQ(
            CRGB48ImageFile::Load(c.path, c.width, c.height, c.buffer ? rgb.data() : nullptr, &fileWidth, &fileHeight),
            c.expected);
        int width = -5, height = -5;
        CSideImageFile::GetImageResolution(c.path, &width, &height);
        if (c.expected != MP_SUCCESS) {
            // Nothing is written on failure, and a file that does not load has no size.
            EXPECT_EQ(grey, Values(pixels, 7));
            EXPECT_EQ(rgb, Values(pixels * 3, 7));
            EXPECT_EQ(fileWidth, -5);
            EXPECT_EQ(fileHeight, -5);
            if (c.path != red) {
                EXPECT_EQ(width, -5);
                EXPECT_EQ(height, -5);
            }
            continue;
        }
        EXPECT_EQ(width, fileWidth);
        EXPECT_EQ(height, fileHeight);
        if (c.path == red) {
            EXPECT_EQ(fileWidth, 6);
            EXPECT_EQ(fileHeight, 4);
            EXPECT_EQ(grey, Values(pixels, 21845));  // (65535 + 0 + 0) / 3
            for (std::size_t i = 0; i < pixels; ++i) {
                ASSERT_EQ(rgb[3 * i], 65535);
                ASSERT_EQ(rgb[3 * i + 1], 0);
                ASSERT_EQ(rgb[3 * i + 2], 0);
            }
        } else {
            EXPECT_EQ(fileWidth, 4000);
            EXPECT_EQ(fileHeight, 3000);
            // Stretched, not cut: the grey of the picture's own left and right ends shows at the ends.
            int changed = 0;
            for (std::size_t i = 0; i < pixels; ++i) changed += grey[i] != 7;
            EXPECT_GT(changed, int(pixels) * 9 / 10);
        }
    }
    // Each pointer of the size reader may be null.
    int height = 0;
    CSideImageFile::GetImageResolution(red, nullptr, &height);
    EXPECT_EQ(height, 4);
}

TEST(CSideImageFile, CameraFilesGiveTheirPictureAndThePreviewsLuminance)
{
    BRELVIO_REQUIRE_SHARED("data/raw");
    ModelTest::InitEngine();
    for (const char* name : {"data/raw/Canon_EOS_D30.CRW", "data/raw/RAW_KODAK_DC50.KDC"}) {
        SCOPED_TRACE(name);
        const QString path = QString::fromStdString(TestSupport::SharedPath(name).string());
        float luminance = 5.0f;
        BitmapPtr bitmap(CSideImageFile::LoadImageToFiBitmap(path, &luminance));
        ASSERT_TRUE(bitmap);
        EXPECT_GT(FreeImage_GetWidth(bitmap.get()), 100u);
        EXPECT_GT(luminance, 0.0f);
        EXPECT_LE(luminance, 1.0f);
        // Without a request the picture is the same.
        BitmapPtr again(CSideImageFile::LoadImageToFiBitmap(path, nullptr));
        ASSERT_TRUE(again);
        EXPECT_TRUE(ModelTest::SamePixels(bitmap.get(), again.get()));
    }
    // The common decoders cannot read this one: refused in the decoding program, never a crash.
    const QString gpr = QString::fromStdString(TestSupport::SharedPath("data/raw/GoPro_HERO8.GPR").string());
    float luminance = 5.0f;
    BitmapPtr bitmap(CSideImageFile::LoadImageToFiBitmap(gpr, &luminance));
    EXPECT_FALSE(bitmap);
    EXPECT_EQ(luminance, -1.0f);
    // Files that are no camera files measure nothing.
    QTemporaryDir dir;
    const QString png = dir.filePath("p.png");
    ASSERT_TRUE(writeFlat16(png, 8, 8, {30000, 30000, 30000}));
    luminance = 5.0f;
    BitmapPtr other(CSideImageFile::LoadImageToFiBitmap(png, &luminance));
    EXPECT_TRUE(other);
    EXPECT_EQ(luminance, -1.0f);
}

TEST(CSideImageFile, OrientationsComeOutAsTheJpegDecoderTurnsThem)
{
    if (!haveTools()) GTEST_SKIP() << "skipped: needs ImageMagick and exiftool";
    QTemporaryDir dir;
    // Corners of different colours show every turn and flip.
    const QString base = dir.filePath("base.jpg");
    ASSERT_EQ(run("convert",
                  {"-size", "48x32", "xc:gray", "-fill", "red", "-draw", "rectangle 0,0 15,7", "-fill", "blue", "-draw",
                   "rectangle 40,0 47,23", "-fill", "lime", "-draw", "rectangle 0,24 7,31", "-quality", "100", base}),
              0);
    for (int orientation : {1, 3, 6, 8, 2, 5}) {
        SCOPED_TRACE(orientation);
        const QString file = dir.filePath(QString("o%1.jpg").arg(orientation));
        ASSERT_TRUE(QFile::copy(base, file));
        ASSERT_EQ(
            run("exiftool", {"-q", "-overwrite_original", "-n", QString("-Orientation=%1").arg(orientation), file}), 0);
        const QByteArray name = QFile::encodeName(file);
        BitmapPtr decoderTurned(FreeImage_Load(FIF_JPEG, name.constData(), JPEG_ACCURATE | JPEG_EXIFROTATE));
        ASSERT_TRUE(decoderTurned);

        // As decoded, turned by the tag.
        FIBITMAP* plain = FreeImage_Load(FIF_JPEG, name.constData(), JPEG_ACCURATE);
        ASSERT_TRUE(plain);
        BitmapPtr turned(CSideImageFile::RotateFreeImageByExifOrientation(plain, true));
        EXPECT_TRUE(ModelTest::SamePixels(turned.get(), decoderTurned.get()));
        // Turned once it says so: a second turn leaves it.
        turned.reset(CSideImageFile::RotateFreeImageByExifOrientation(turned.release(), true));
        EXPECT_TRUE(ModelTest::SamePixels(turned.get(), decoderTurned.get()));

        // With automatic rotation off every bitmap passes untouched.
        BitmapPtr untouched(FreeImage_Load(FIF_JPEG, name.constData(), JPEG_ACCURATE));
        BitmapPtr copy(FreeImage_Clone(untouched.get()));
        EXPECT_EQ(CSideImageFile::RotateFreeImageByExifOrientation(untouched.get(), false), untouched.get());
        EXPECT_TRUE(ModelTest::SamePixels(untouched.get(), copy.get()));

        // The side-image load is upright once: turning its bitmap by the tag again changes nothing.
        BitmapPtr loaded(
            CSideImageFile::RotateFreeImageByExifOrientation(CSideImageFile::LoadImageToFiBitmap(file, nullptr), true));
        EXPECT_TRUE(ModelTest::SamePixels(loaded.get(), decoderTurned.get()));
    }
    EXPECT_EQ(CSideImageFile::RotateFreeImageByExifOrientation(nullptr, true), nullptr);
}

TEST(CSideImageFile, TheMaskAndLayerReadersTurnPicturesUprightByTheLoadOption)
{
    if (!haveTools()) GTEST_SKIP() << "skipped: needs ImageMagick and exiftool";
    QTemporaryDir dir;
    // A TIFF (the library leaves its orientation out) 8 x 4, white on the left half, tagged "right
    // side, top": upright it is 4 x 8, white at the top.
    const QString tiff = dir.filePath("side.tif");
    ASSERT_EQ(run("convert", {"-size", "8x4", "xc:black", "-fill", "white", "-draw", "rectangle 0,0 3,3", "-type",
                              "TrueColor", "-depth", "8", "-compress", "none", tiff}),
              0);
    ASSERT_EQ(run("exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", tiff}), 0);
    for (bool rotate : {true, false}) {
        SCOPED_TRACE(rotate);
        SLoadOptions options;
        options.rotateByOrientation = rotate;
        const ModelTest::ScopedWindowSettings settings(options);
        Values rgb(4 * 8 * 3), grey(4 * 8);
        int fileWidth = 0, fileHeight = 0;
        ASSERT_EQ(CRGB48ImageFile::Load(tiff, 4, 8, rgb.data(), &fileWidth, &fileHeight), MP_SUCCESS);
        ASSERT_EQ(CGrey16ImageFile::Load(tiff, 4, 8, grey.data()), MP_SUCCESS);
        EXPECT_EQ(fileWidth, rotate ? 4 : 8);
        EXPECT_EQ(fileHeight, rotate ? 8 : 4);
        // Top-left and top-right of the 4 x 8 buffer: white and white upright, white and black stretched.
        EXPECT_GT(grey[0], 60000);
        EXPECT_EQ(grey[3] > 60000, rotate);
        EXPECT_EQ(grey[3] < 5000, !rotate);
        EXPECT_EQ(rgb[3 * 3], grey[3]);
    }
}

}  // namespace
