#include <FreeImage.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "CExposureSeries.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "COptionsWindowSettings.h"
#include "CResultCrop.h"
#include "CResultWriter.h"
#include "ICaptionRaster.h"
#include "ISeriesWindows.h"
#include "LoadedSession.h"
#include "MP_HDRData.h"
#include "MP_HDRFusion.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

using ModelTest::RecordingProgress;

// Standard output of a tool run on a file; empty when it is missing or fails.
QString tool(const QString& program, const QStringList& args) { return ModelTest::ToolOutput(program, args); }

bool haveTools()
{
    return !QStandardPaths::findExecutable("identify").isEmpty() &&
           !QStandardPaths::findExecutable("exiftool").isEmpty();
}

QString identify(const QString& format, const QString& file) { return tool("identify", {"-format", format, file}); }
QString exif(const QString& tag, const QString& file) { return tool("exiftool", {"-s3", "-" + tag, file}); }

// A picture whose pixel (x, y) carries values that tell the rows, columns and bytes apart; the
// first pixel holds 0x01FF, 0xFFFF and 0x8000.
std::vector<unsigned short> picture(int width, int height)
{
    std::vector<unsigned short> p(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short* px = &p[(std::size_t(y) * width + x) * 3];
            px[0] = static_cast<unsigned short>((x * 997 + y * 13) & 0xFFFF);
            px[1] = static_cast<unsigned short>((y * 601 + 0x0100) & 0xFFFF);
            px[2] = static_cast<unsigned short>(((x + y) * 331) & 0xFFFF);
        }
    p[0] = 0x01FF;
    p[1] = 0xFFFF;
    p[2] = 0x8000;
    return p;
}

// The 16-bit samples of an image file read back through the image library (top row first).
struct ReadBack {
    int width = 0, height = 0;
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    unsigned bpp = 0;
    std::vector<float> values;  // as stored: bytes, 16-bit values or floats
    std::string program;        // the IPTC "OriginatingProgram" as the image library reads it
};

ReadBack readBack(const QString& path)
{
    ReadBack r;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    FIBITMAP* b = fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, name.constData(), 0);
    if (!b) return r;
    r.width = int(FreeImage_GetWidth(b));
    r.height = int(FreeImage_GetHeight(b));
    r.type = FreeImage_GetImageType(b);
    r.bpp = FreeImage_GetBPP(b);
    FITAG* tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_IPTC, b, "OriginatingProgram", &tag) && FreeImage_GetTagValue(tag))
        r.program = static_cast<const char*>(FreeImage_GetTagValue(tag));
    for (int y = 0; y < r.height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(b, r.height - 1 - y);
        for (int x = 0; x < r.width; ++x) {
            if (r.type == FIT_BITMAP && r.bpp >= 24) {
                const BYTE* px = line + x * (r.bpp / 8);
                r.values.insert(r.values.end(), {float(px[FI_RGBA_RED]), float(px[FI_RGBA_GREEN]), float(px[FI_RGBA_BLUE])});
            } else if (r.type == FIT_RGB16) {
                const auto* px = reinterpret_cast<const unsigned short*>(line) + x * 3;
                r.values.insert(r.values.end(), {float(px[0]), float(px[1]), float(px[2])});
            } else if (r.type == FIT_RGBF) {
                const auto* px = reinterpret_cast<const float*>(line) + x * 3;
                r.values.insert(r.values.end(), {px[0], px[1], px[2]});
            }
        }
    }
    FreeImage_Unload(b);
    return r;
}

class ResultWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ModelTest::InitEngine(); }
    QString path(const QString& name) const
    {
        return QString::fromStdString(m_dir.path().string()) + QLatin1Char('/') + name;
    }
    // A JPEG master with camera EXIF, written by exiftool onto a picture of the image library.
    QString master()
    {
        const QString file = path("master.jpg");
        if (!QFile::exists(file)) {
            EXPECT_TRUE(ModelTest::WriteRGB8(file.toStdString(), 40, 30, 3));
            tool("exiftool", {"-overwrite_original", "-Make=Testmacher", "-Model=Kamera 7", "-ExposureTime=1/250",
                              "-ExifImageWidth=40", "-ExifImageHeight=30", "-XResolution=240", "-YResolution=240", file});
        }
        return file;
    }

    TestSupport::TempDir m_dir;
    std::vector<unsigned short> m_picture = picture(64, 40);
};

// Options window settings installed for one test.
struct ScopedFormats : ModelTest::ScopedWindowSettings {
    explicit ScopedFormats(const SFileFormatSettings& formats)
        : ModelTest::ScopedWindowSettings({}, [&] {
              SOptionsWindowState s;
              s.fileFormats = formats;
              return s;
          }())
    {
    }
};

}  // namespace

TEST_F(ResultWriterTest, EveryEndingWritesItsFormatAndDepth)
{
    if (!haveTools()) GTEST_SKIP() << "identify or exiftool missing";
    struct Case {
        const char* name;        // as the caller passes it
        const char* written;     // the file that appears
        const char* identified;  // identify's format and depth ("" for files identify does not read)
        FREE_IMAGE_TYPE type;
        const char* announcement;
    };
    const Case cases[] = {
        {"a.tif", "a.tif", "TIFF 8", FIT_BITMAP, "wird als 8-Bit .tif gespeichert."},
        {"b.tiff", "b.tiff", "TIFF 16", FIT_RGB16, "wird als 16-Bit .tiff gespeichert."},
        {"c.pn8", "c.png", "PNG 8", FIT_BITMAP, "wird als 8-Bit .png gespeichert."},
        {"d.png", "d.png", "PNG 16", FIT_RGB16, "wird als 16-Bit .png gespeichert."},
        {"e.jpg", "e.jpg", "JPEG 8", FIT_BITMAP, "wird als 8-Bit .jpg gespeichert."},
        {"E2.JPG", "E2.JPG", "JPEG 8", FIT_BITMAP, "wird als 8-Bit .jpg gespeichert."},
        {"f.jp2", "f.jp2", "JP2 16", FIT_RGB16, "wird als 16-Bit .jp2 gespeichert."},
        {"g.ppm", "g.ppm", "PPM 16", FIT_RGB16, "wird als 16-Bit .ppm gespeichert."},
        {"h.hdr", "h.hdr", "HDR", FIT_RGBF, "wird als HDR .hdr gespeichert."},
        {"i.exr", "i.exr", "", FIT_RGBF, "wird als OpenEXR .exr gespeichert."},
        {"j.tif32", "j.tif", "TIFF 32", FIT_RGBF, "wird als 32-Bit .tif32 gespeichert."},
        {"k.pfm", "k.pfm", "PFM", FIT_RGBF, "wird als 32-Bit .pfm gespeichert."},
        {"l.Tiff", "l.Tiff", "TIFF 16", FIT_RGB16, "wird als 16-Bit .tiff gespeichert."},
    };
    const ScopedFormats formats({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingProgress progress;
        const QString file = path(c.name), written = path(c.written);
        ASSERT_TRUE(CResultWriter().Save(file, m_picture.data(), 100, false, 64, 40, QString(), nullptr));
        ASSERT_TRUE(QFile::exists(written));
        ASSERT_EQ(progress.Texts(0).size(), 2u);
        EXPECT_EQ(progress.Texts(0)[0], file + " " + c.announcement);
        EXPECT_EQ(progress.Texts(0)[1], "Speichern erfolgreich");
        EXPECT_TRUE(progress.Texts(2).empty());
        if (*c.identified) {
            EXPECT_TRUE(identify("%m %z", written).startsWith(c.identified)) << identify("%m %z", written).toStdString();
        } else {
            EXPECT_EQ(exif("Compression", written), "None");  // the EXR header: uncompressed half floats
        }

        const ReadBack r = readBack(written);
        ASSERT_EQ(r.width, 64);
        ASSERT_EQ(r.height, 40);
        EXPECT_EQ(r.type, c.type);
        if (c.type == FIT_BITMAP && std::string(c.written).find(".jpg") == std::string::npos &&
            std::string(c.written).find(".JPG") == std::string::npos) {
            // The high byte: 0x01FF gives 0x01, 0xFFFF gives 0xFF; every sample v >> 8.
            EXPECT_EQ(r.values[0], 0x01);
            EXPECT_EQ(r.values[1], 0xFF);
            for (std::size_t k = 0; k < r.values.size(); ++k) ASSERT_EQ(r.values[k], float(m_picture[k] >> 8)) << k;
        }
        if (c.type == FIT_RGB16 && std::string(c.written).find(".jp2") == std::string::npos) {
            for (std::size_t k = 0; k < r.values.size(); ++k) ASSERT_EQ(r.values[k], float(m_picture[k])) << k;
        }
    }
    // The 32-bit files carry (v / 65535)^2.2 (the engine's start gamma) to their formats' precision.
    const ReadBack f = readBack(path("k.pfm"));
    for (std::size_t k = 0; k < f.values.size(); k += 97)
        EXPECT_NEAR(f.values[k], std::pow(m_picture[k] / 65535.0f, 2.2f), 1e-5f) << k;
    EXPECT_EQ(tool("exiftool", {"-s3", "-RedBits", path("i.exr")}), "");
    EXPECT_TRUE(tool("exiftool", {"-s3", "-Channels", path("i.exr")}).contains("R half"));
}

TEST_F(ResultWriterTest, NamesWithoutAKnownEndingAreReportedAndOnlyTheEndingIsRenamed)
{
    const struct {
        const char* name;
    } bad[] = {{"x.gif"}, {"x"}, {"x.tif.bak"}, {"x.jpeg"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        RecordingProgress progress;
        EXPECT_FALSE(CResultWriter().Save(path(c.name), m_picture.data(), 100, false, 64, 40, QString(), nullptr));
        EXPECT_FALSE(QFile::exists(path(c.name)));
        ASSERT_EQ(progress.Texts(2).size(), 1u);
        EXPECT_EQ(progress.Texts(2)[0], "Unbekanntes Dateiformat: " + path(c.name));
    }
    // A folder whose name holds the renamed ending keeps it.
    ASSERT_TRUE(QDir().mkpath(path("x.PN8")));
    ASSERT_TRUE(QDir().mkpath(path("y.tif32")));
    EXPECT_TRUE(CResultWriter().Save(path("x.PN8/pic.pn8"), m_picture.data(), 100, false, 64, 40, {}, nullptr));
    EXPECT_TRUE(CResultWriter().Save(path("y.tif32/pic.TIF32"), m_picture.data(), 100, false, 64, 40, {}, nullptr));
    EXPECT_TRUE(QFile::exists(path("x.PN8/pic.png")));
    EXPECT_TRUE(QFile::exists(path("y.tif32/pic.tif")));
    // A file the library cannot create is reported as a file error.
    RecordingProgress progress;
    EXPECT_FALSE(CResultWriter().Save(path("missing/pic.tiff"), m_picture.data(), 100, false, 64, 40, {}, nullptr));
    ASSERT_EQ(progress.Texts(2).size(), 1u);
    EXPECT_EQ(progress.Texts(2)[0], "Dateifehler: " + path("missing/pic.tiff") + " konnte nicht erstellt werden");
}

TEST_F(ResultWriterTest, EncoderSettingsAreReadAtTheMomentOfSaving)
{
    if (!haveTools()) GTEST_SKIP() << "identify or exiftool missing";
    const std::vector<unsigned short> big = picture(256, 192);
    struct Jpeg {
        int quality;
        int slider;
        int expect;
    };
    const Jpeg jpegs[] = {{1, 95, 1}, {50, 95, 50}, {99, 95, 99}, {100, 95, 95}, {0, 95, 95}, {-5, 95, 95},
                          {100, 40, 40}};
    for (const Jpeg& j : jpegs) {
        SCOPED_TRACE(j.quality);
        SFileFormatSettings s;
        s.jpgQuality = j.slider;
        const ScopedFormats formats(s);
        const QString file = path(QString("q%1.jpg").arg(j.quality));
        ASSERT_TRUE(CResultWriter().Save(file, big.data(), j.quality, false, 256, 192, {}, nullptr));
        EXPECT_EQ(identify("%Q", file).toInt(), j.expect);
    }

    struct Flags {
        const char* name;
        SFileFormatSettings settings;
        const char* file;
        const char* tag;     // exiftool tag
        const char* expect;  // its value
    };
    auto with = [](auto change) {
        SFileFormatSettings s;
        change(s);
        return s;
    };
    const Flags flags[] = {
        {"progressive", with([](SFileFormatSettings& s) { s.jpgProgressive = true; }), "p.jpg", "EncodingProcess",
         "Progressive DCT, Huffman coding"},
        {"baseline", with([](SFileFormatSettings& s) { s.jpgProgressive = false; }), "b.jpg", "EncodingProcess",
         "Baseline DCT, Huffman coding"},
        {"tiff none", with([](SFileFormatSettings& s) { s.tifCompression = 0; }), "t0.tiff", "Compression",
         "Uncompressed"},
        {"tiff packbits", with([](SFileFormatSettings& s) { s.tifCompression = 1; }), "t1.tiff", "Compression",
         "PackBits"},
        {"tiff deflate", with([](SFileFormatSettings& s) { s.tifCompression = 2; }), "t2.tiff", "Compression",
         "Deflate"},
        {"tiff lzw", with([](SFileFormatSettings& s) { s.tifCompression = 3; }), "t3.tiff", "Compression", "LZW"},
        {"tiff out of range", with([](SFileFormatSettings& s) { s.tifCompression = 7; }), "t7.tif", "Compression",
         "LZW"},
        {"png interlaced", with([](SFileFormatSettings& s) { s.pngInterlace = true; }), "i.png", "Interlace",
         "Adam7 Interlace"},
        {"png plain", with([](SFileFormatSettings& s) { s.pngInterlace = false; }), "n.png", "Interlace",
         "Noninterlaced"},
    };
    for (const Flags& f : flags) {
        SCOPED_TRACE(f.name);
        const ScopedFormats formats(f.settings);
        ASSERT_TRUE(CResultWriter().Save(path(f.file), big.data(), 100, false, 256, 192, {}, nullptr));
        EXPECT_EQ(exif(f.tag, path(f.file)), f.expect);
    }

    // The options store's file-format page reaches the writer without an apply.
    {
        COptionsStore store(path("settings/"));
        COptionsWindowSettings window(store, IWindowSettings::Get());
        IWindowSettings* previous = IWindowSettings::Set(&window);
        store.m_iJpgQuality = 40;
        store.m_iTifCompression = 1;
        EXPECT_TRUE(CResultWriter().Save(path("store.jpg"), big.data(), 100, false, 256, 192, {}, nullptr));
        EXPECT_TRUE(CResultWriter().Save(path("store.tif"), big.data(), 100, false, 256, 192, {}, nullptr));
        IWindowSettings::Set(previous);
        EXPECT_EQ(identify("%Q", path("store.jpg")).toInt(), 40);
        EXPECT_EQ(exif("Compression", path("store.tif")), "PackBits");
    }

    // Sizes tell the compressions apart: optimised Huffman tables and each PNG level.
    auto sizeWith = [&](const QString& name, auto change) {
        SFileFormatSettings s;
        change(s);
        const ScopedFormats formats(s);
        EXPECT_TRUE(CResultWriter().Save(path(name), big.data(), 100, false, 256, 192, {}, nullptr));
        return QFileInfo(path(name)).size();
    };
    EXPECT_LT(sizeWith("opt.jpg", [](SFileFormatSettings& s) { s.jpgOptimize = true; }),
              sizeWith("std.jpg", [](SFileFormatSettings& s) { s.jpgOptimize = false; }));
    const qint64 raw = sizeWith("z0.png", [](SFileFormatSettings& s) { s.pngCompression = 0; });
    const qint64 fast = sizeWith("z1.png", [](SFileFormatSettings& s) { s.pngCompression = 1; });
    const qint64 best = sizeWith("z3.png", [](SFileFormatSettings& s) { s.pngCompression = 3; });
    EXPECT_GT(raw, 256 * 192 * 6);
    EXPECT_LT(fast, raw);
    EXPECT_LE(best, fast);
}


TEST_F(ResultWriterTest, MasterMetadataProgramTagsResolutionAndThumbnail)
{
    if (!haveTools()) GTEST_SKIP() << "identify or exiftool missing";
    const QString m = master();
    const std::vector<unsigned short> big = picture(256, 192);
    struct Case {
        const char* name;
        bool inherits;   // EXIF, program tags and resolution from the master
        bool thumbnail;  // a 100-pixel thumbnail (JFXX in JPEG, a reduced-resolution SubIFD in TIFF)
    };
    const Case cases[] = {
        {"m.jpg", true, true},   {"m.tif", true, true},    {"m.tiff", true, true},
        {"m.tif32", true, false}, {"m.hdr", false, false}, {"m.exr", false, false}, {"m.pfm", false, false},
        {"m.ppm", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CResultWriter().Save(path(c.name), big.data(), 100, false, 256, 192, m, nullptr));
        const ReadBack r = readBack(path(c.name).remove("32"));
        ASSERT_EQ(r.width, 256);
        const QString file = path(c.name).remove("32");
        const QString all = tool("exiftool", {"-a", "-G1", "-s", file});
        EXPECT_FALSE(all.contains("ICC_Profile"));
        if (!c.inherits) {
            EXPECT_FALSE(all.contains("Testmacher"));
            EXPECT_FALSE(all.contains("[IPTC]"));
            continue;
        }
        if (QString(c.name).endsWith(".jpg")) {
            EXPECT_EQ(exif("JFIF:XResolution", file), "300");  // the master's EXIF block keeps its own
        } else {
            EXPECT_EQ(identify("%x", file).toDouble(), 300.0);
        }
        // Camera EXIF and both program tags in every such file, none of it damaged for exiftool or the
        // image library (TIFF files get them from our own directory writer).
        EXPECT_EQ(exif("Make", file), "Testmacher");
        EXPECT_EQ(exif("ExposureTime", file), "1/250");
        EXPECT_EQ(exif("IPTC:OriginatingProgram", file), "VERSION_NAME");
        EXPECT_EQ(exif("IPTC:ProgramVersion", file), "VERSION_NORMAL V5.52.02653");
        EXPECT_EQ(r.program, "VERSION_NAME");
        EXPECT_EQ(exif("Warning", file), "");
        EXPECT_EQ(exif("ExifImageWidth", file), "256");
        if (c.thumbnail) {
            const QString size = QString(c.name).endsWith(".jpg") ? tool("exiftool", {"-b", "-ThumbnailImage", file})
                                                                 : exif("SubIFD:ImageWidth", file);
            EXPECT_FALSE(size.isEmpty());
            if (!QString(c.name).endsWith(".jpg")) {
                EXPECT_EQ(size, "100");
            }
        }
    }
    // The JPEG carries the camera's EXIF and both program tags, each stored with its zero byte.
    const QString jpg = path("m.jpg");
    EXPECT_EQ(exif("Make", jpg), "Testmacher");
    EXPECT_EQ(exif("ExposureTime", jpg), "1/250");
    EXPECT_EQ(exif("OriginatingProgram", jpg), "VERSION_NAME");
    EXPECT_EQ(exif("ProgramVersion", jpg), "VERSION_NORMAL V5.52.02653");
    const QByteArray bytes = ModelTest::ReadFileBytes(jpg);
    EXPECT_TRUE(bytes.contains(QByteArray("\x1c\x02\x41\x00\x0dVERSION_NAME\0", 18)));
    EXPECT_TRUE(bytes.contains(QByteArray("\x1c\x02\x46\x00\x1bVERSION_NORMAL V5.52.02653\0", 32)));

    // The master exposure's resolution wins over 300 dpi; without a loadable master nothing is inherited.
    CExposureSeries series(false);
    auto* exposure = new CExposure;
    exposure->SetDestDPIValue(200);
    series.m_vExposures.append(exposure);
    series.SetMaster(exposure);
    ASSERT_TRUE(CResultWriter().Save(path("m.png"), big.data(), 100, false, 256, 192, m, nullptr));
    EXPECT_EQ(exif("PixelsPerUnitX", path("m.png")), "11811");  // 300 dpi in dots per metre
    ASSERT_TRUE(CResultWriter(&series).Save(path("d.png"), big.data(), 100, false, 256, 192, m, nullptr));
    EXPECT_EQ(exif("PixelsPerUnitX", path("d.png")), "7874");
    ASSERT_TRUE(CResultWriter(&series).Save(path("n.jpg"), big.data(), 100, false, 256, 192, path("none.jpg"), nullptr));
    EXPECT_EQ(exif("Make", path("n.jpg")), "");
    EXPECT_EQ(exif("OriginatingProgram", path("n.jpg")), "");
}

// A single RAW picture is its own master: the camera's EXIF comes from the file's embedded preview, which the
// image library only reads when it decodes that preview.
TEST_F(ResultWriterTest, RawMasterGivesItsCameraExif)
{
    if (!haveTools()) GTEST_SKIP() << "identify or exiftool missing";
    BRELVIO_REQUIRE_SHARED("data/raw/Canon_EOS_D30.CRW");
    const QString raw = QString::fromStdString(TestSupport::SharedPath("data/raw/Canon_EOS_D30.CRW").string());
    for (const char* name : {"r.jpg", "r.tiff"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(CResultWriter().Save(path(name), m_picture.data(), 100, false, 64, 40, raw, nullptr));
        EXPECT_EQ(exif("Make", path(name)), "Canon");
        EXPECT_TRUE(exif("Model", path(name)).contains("EOS D30")) << exif("Model", path(name)).toStdString();
        EXPECT_EQ(exif("IPTC:OriginatingProgram", path(name)), "VERSION_NAME");
    }
}

// A bracket of TIFF pictures keeps its camera EXIF in a JPEG result too, although the image library only
// hands a JPEG writer the EXIF block that a JPEG master brings with it; the exposure time comes out exact.
TEST_F(ResultWriterTest, TiffMasterGivesItsCameraExifToAJpeg)
{
    if (!haveTools()) GTEST_SKIP() << "identify or exiftool missing";
    const QString m = path("master.tif");
    ASSERT_TRUE(ModelTest::WriteRGB8(m.toStdString(), 40, 30, 5));
    tool("exiftool", {"-overwrite_original", "-Make=Testmacher", "-Model=Kamera 7", "-ExposureTime=1/250", "-FNumber=8",
                      "-ExposureCompensation=-2/3", "-DateTimeOriginal=2026:01:02 03:04:05", "-ExifImageWidth=40",
                      "-ExifImageHeight=30", m});
    ASSERT_EQ(exif("Make", m), "Testmacher");
    const std::vector<unsigned short> big = picture(256, 192);
    ASSERT_TRUE(CResultWriter().Save(path("t.jpg"), big.data(), 100, false, 256, 192, m, nullptr));
    const QString jpg = path("t.jpg");
    EXPECT_EQ(exif("Make", jpg), "Testmacher");
    EXPECT_EQ(exif("Model", jpg), "Kamera 7");
    EXPECT_EQ(exif("ExposureTime", jpg), "1/250");
    EXPECT_EQ(exif("FNumber", jpg), "8.0");
    EXPECT_EQ(exif("ExposureCompensation", jpg), "-2/3");
    EXPECT_EQ(exif("DateTimeOriginal", jpg), "2026:01:02 03:04:05");
    EXPECT_EQ(exif("ExifImageWidth", jpg), "256");
    EXPECT_EQ(exif("ExifImageHeight", jpg), "192");
    // What a JPEG's EXIF must hold and a TIFF master has no reason to carry.
    EXPECT_EQ(exif("EXIF:XResolution", jpg), "300");
    EXPECT_EQ(exif("EXIF:ResolutionUnit", jpg), "inches");
    EXPECT_EQ(exif("YCbCrPositioning", jpg), "Centered");
    EXPECT_EQ(exif("ComponentsConfiguration", jpg), "Y, Cb, Cr, -");
    EXPECT_EQ(exif("IPTC:OriginatingProgram", jpg), "VERSION_NAME");
    EXPECT_EQ(exif("Warning", jpg), "");
    EXPECT_EQ(readBack(jpg).width, 256);  // the image library still reads the file
}

// A PNG result keeps the camera's EXIF as the format's own EXIF chunk, from a JPEG master and from a TIFF one;
// the file stays readable and its pixels are those written.
TEST_F(ResultWriterTest, PngResultsCarryTheCamerasExif)
{
    if (!haveTools()) GTEST_SKIP() << "identify or exiftool missing";
    const QString tif = path("master.tif");
    ASSERT_TRUE(ModelTest::WriteRGB8(tif.toStdString(), 40, 30, 5));
    tool("exiftool", {"-overwrite_original", "-Make=Testmacher", "-Model=Kamera 7", "-ExposureTime=1/250", tif});
    const std::vector<unsigned short> big = picture(256, 192);
    for (const QString& m : {master(), tif}) {
        SCOPED_TRACE(m.toStdString());
        const QString png = path("e.png");
        ASSERT_TRUE(CResultWriter().Save(png, big.data(), 100, false, 256, 192, m, nullptr));
        EXPECT_EQ(exif("PNG:Warning", png), "");
        EXPECT_EQ(tool("exiftool", {"-s3", "-EXIF:Make", png}), "Testmacher");
        EXPECT_EQ(exif("ExposureTime", png), "1/250");
        const ReadBack r = readBack(png);
        ASSERT_EQ(r.width, 256);
        EXPECT_EQ(r.type, FIT_RGB16);
        EXPECT_EQ(r.values[0], float(0x01FF));
        EXPECT_EQ(r.values[2], float(0x8000));
    }
    // Without a master the file has no EXIF chunk.
    ASSERT_TRUE(CResultWriter().Save(path("n.png"), big.data(), 100, false, 256, 192, QString(), nullptr));
    EXPECT_FALSE(ModelTest::ReadFileBytes(path("n.png")).contains("eXIf"));
}

TEST_F(ResultWriterTest, PathsWithUmlautsAreWrittenAndReadBack)
{
    if (!haveTools()) GTEST_SKIP() << "identify or exiftool missing";
    ASSERT_TRUE(QDir().mkpath(path("Ördner ä")));
    const QString m = path("Ördner ä/Mäster ü.jpg");
    ASSERT_TRUE(QFile::copy(master(), m));
    const QString file = path("Ördner ä/Bild ö.jpg");
    ASSERT_TRUE(CResultWriter().Save(file, m_picture.data(), 100, false, 64, 40, m, nullptr));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(readBack(file).width, 64);
    EXPECT_EQ(exif("Make", file), "Testmacher");  // the master was found under its own name
}

namespace {

// Paints given raster rectangles white: the caption as the writer receives it.
struct BoxCaption : ICaptionRaster {
    std::vector<std::array<int, 4>> boxes;  // x0, y0, x1, y1 in raster pixels
    mutable int width = 0, height = 0;
    bool Paint(const SCropData&, int w, int h, unsigned int* pixels, int bytesPerLine) const override
    {
        width = w;
        height = h;
        for (const auto& b : boxes)
            for (int y = b[1]; y < std::min(b[3], h); ++y)
                for (int x = b[0]; x < std::min(b[2], w); ++x)
                    pixels[std::size_t(y) * (bytesPerLine / 4) + x] = 0xFFFFFFFFu;
        return true;
    }
};

unsigned short darkened(unsigned short v, int times)
{
    for (int i = 0; i < times; ++i) v = static_cast<unsigned short>((v * 240u) >> 8);
    return v;
}

}  // namespace

TEST_F(ResultWriterTest, CropCases)
{
    // The rectangle alone.
    struct Fit {
        const char* name;
        int width, height;
        SCropData::SRect rect;
        float ratio;
        int x0, y0, x1, y1;
    };
    const Fit fits[] = {
        {"ratio 1.5 keeps the width", 1000, 1000, {0, 0, 1, 1}, 1.5f, 0, 166, 1000, 833},
        {"free ratio", 1000, 1000, {0.1f, 0.2f, 0.5f, 0.9f}, -1.0f, 100, 200, 500, 900},
        {"1.0005 is square", 200, 100, {0, 0, 1, 1}, 1.0005f, 50, 0, 150, 100},
        {"1.002 is not", 200, 100, {0, 0, 1, 1}, 1.002f, 49, 0, 150, 100},
        {"an inverted rectangle sticking out is slid in, then clamped", 100, 100, {0, 0.9f, 1, 0.1f}, 0.5f, 0, 0, 100,
         100},
        {"left = right", 100, 100, {0.4f, 0, 0.4f, 1}, -1.0f, 40, 0, 40, 100},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.name);
        SCropData d;
        d.rectRel = f.rect;
        d.fAspectRatio = f.ratio;
        const CResultCrop::SRect r = CResultCrop::Fit(d, f.width, f.height);
        EXPECT_EQ(r.x0, f.x0);
        EXPECT_EQ(r.y0, f.y0);
        EXPECT_EQ(r.x1, f.x1);
        EXPECT_EQ(r.y1, f.y1);
    }

    // Through the writer: the file holds exactly the rows and columns of the rectangle.
    const std::vector<unsigned short> big = picture(1000, 1000);
    struct Saved {
        const char* name;
        SCropData::SRect rect;
        float ratio;
        int x0, y0, width, height;
    };
    const Saved saved[] = {
        {"rows 166 to 832", {0, 0, 1, 1}, 1.5f, 0, 166, 1000, 667},
        {"no crop for left = right", {0.5f, 0, 0.5f, 1}, -1.0f, 0, 0, 1000, 1000},
        {"plain crop with an empty caption", {0.25f, 0.5f, 0.75f, 0.6f}, -1.0f, 250, 500, 500, 100},
    };
    for (const Saved& c : saved) {
        SCOPED_TRACE(c.name);
        SCropData d;
        d.rectRel = c.rect;
        d.fAspectRatio = c.ratio;
        const QString file = path("crop.tiff");
        ASSERT_TRUE(CResultWriter().Save(file, big.data(), 100, false, 1000, 1000, {}, &d));
        const ReadBack r = readBack(file);
        ASSERT_EQ(r.width, c.width);
        ASSERT_EQ(r.height, c.height);
        for (int y = 0; y < r.height; y += 7)
            for (int x = 0; x < r.width; x += 13)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(r.values[(std::size_t(y) * r.width + x) * 3 + k],
                              big[(std::size_t(c.y0 + y) * 1000 + c.x0 + x) * 3 + k]);
    }
}

TEST_F(ResultWriterTest, CaptionWithShadowAndBackground)
{
    // Two bars of caption with a wide gap: the gap's middle is inside the box behind the text but
    // beyond the shadow's reach.
    BoxCaption caption;
    caption.boxes = {{4, 10, 8, 30}, {40, 10, 44, 30}};
    const int w = 64, h = 40;
    const std::vector<unsigned short> grey(std::size_t(w) * h * 3, 40000);
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "with background" : "shadow only");
        SCropData d;
        d.strText = "caption";
        d.bTextBackground = background;
        const QString file = path("caption.tiff");
        ASSERT_TRUE(CResultWriter(nullptr, &caption).Save(file, grey.data(), 100, false, w, h, {}, &d));
        EXPECT_EQ(caption.width, w);
        const ReadBack r = readBack(file);
        ASSERT_EQ(r.width, w);
        auto at = [&](int x, int y) { return r.values[(std::size_t(y) * w + x) * 3]; };
        const unsigned short under = background ? darkened(40000, 4) : 40000;
        EXPECT_EQ(at(5, 20), float((under * 76u + 65535u * 180u) >> 8));  // text: 70 % white
        EXPECT_EQ(at(24, 20), float(under));                                 // the gap: box core only
        EXPECT_LT(at(9, 20), float(under));                                  // beside a bar: shadowed
        EXPECT_EQ(at(60, 38), 40000.0f);                                     // far away: untouched
        // The box's fringe: pad 3 for a text 19 rows high, the outermost ring darkened once.
        EXPECT_EQ(at(24, 10 - 3 - 2), float(background ? darkened(40000, 2) : 40000));
        EXPECT_EQ(at(24, 10 - 3 - 3), float(background ? darkened(40000, 1) : 40000));
        EXPECT_EQ(at(24, 10 - 3 - 4), 40000.0f);
    }

    // A crop wider than 16383 pixels is painted at half size and sampled back.
    BoxCaption wide;
    wide.boxes = {{100, 0, 200, 1}};
    const std::vector<unsigned short> strip(std::size_t(16400) * 2 * 3, 1000);
    SCropData d;
    d.strText = "x";
    TestSupport::StdoutCapture out;
    ASSERT_TRUE(CResultWriter(nullptr, &wide).Save(path("wide.tiff"), strip.data(), 100, false, 16400, 2, {}, &d));
    EXPECT_NE(out.finish().find("QImage scaling Faktor: 2 - 8200,1"), std::string::npos);
    const ReadBack r = readBack(path("wide.tiff"));
    ASSERT_EQ(r.width, 16400);
    // Raster columns 100..199 are the picture's 200..399; the shadow reaches 5 further.
    EXPECT_EQ(r.values[194 * 3], 1000.0f);
    EXPECT_LT(r.values[199 * 3], 1000.0f);
    EXPECT_EQ(r.values[200 * 3], float((1000u * 76u + 65535u * 180u) >> 8));
    EXPECT_EQ(r.values[399 * 3], float((1000u * 76u + 65535u * 180u) >> 8));
    EXPECT_LT(r.values[400 * 3], 1000.0f);
    EXPECT_EQ(r.values[405 * 3], 1000.0f);
}

namespace {

// The float fusion of the series' active exposures run directly by the engine, master in masterSlot.
std::vector<float> directFusion(const CExposureSeries& s, int masterSlot, float sigmoid)
{
    const int w = int(s.m_uiWidth), h = int(s.m_uiHeight);
    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    record.width = w;
    record.height = h;
    int n = 0;
    for (int i = 0; i < s.Count(); ++i) {
        if (!s.At(i)->m_bActive) continue;
        record.image[n] = s.At(i)->m_pusBuffer;
        record.weightmap[n] = s.At(i)->m_pusAutoWeight;
        record.manualweightmap[n] = s.At(i)->m_psManualWeight;
        record.ev[n] = s.At(i)->m_fAvgLuminance;
        ++n;
    }
    record.master = record.image[masterSlot];
    record.sigmoid = sigmoid;
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, w, h);
    record.floatbitmap = b;
    std::vector<float> out;
    if (MP_UI_calcHDRfusionIntegralf32toFiBitmap(&record, 0, h, 4) == 0)
        for (int y = 0; y < h; ++y) {
            const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, h - 1 - y));
            out.insert(out.end(), line, line + w * 3);
        }
    FreeImage_Unload(b);
    return out;
}

// Largest difference relative to the value (half floats keep 11 bits).
float worst(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size() || a.empty()) return 1e9f;
    float m = 0;
    for (std::size_t k = 0; k < a.size(); ++k) m = std::max(m, std::fabs(a[k] - b[k]) / (std::fabs(b[k]) + 1e-3f));
    return m;
}

}  // namespace

TEST_F(ResultWriterTest, FloatFilesOfTheMergeAreRecomputedFromTheExposures)
{
    ModelTest::LoadedSession loaded(3, 96, 64);
    ASSERT_TRUE(loaded.Loaded());
    CExposureSeries& s = loaded.Series();
    ASSERT_EQ(s.GetNumActive(), 3);
    const int w = int(s.m_uiWidth), h = int(s.m_uiHeight);
    // Manual weights make the master matter: the float fusion pulls towards it where they are strong.
    const std::vector<short> curve(MP_mwtemp_table, MP_mwtemp_table + MP_MWTEMP_TABLE_SIZE);
    MP_Pre_calcPixelMWtable(0.5f);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < w * h; ++k) s.At(i)->m_psManualWeight[k] = short(k % w < w / 3 ? -32000 : 0);
    const std::vector<unsigned short> merged = loaded.Merged();
    const QString exr = path("r.exr");
    const float sigmoid = ISeriesWindows::Get().MergeDock().sigmoid;
    const float kHalf = 2e-3f;  // half-float storage

    struct Case {
        const char* name;
        int master;  // exposure carrying the master flag, -1 none
    };
    for (const Case& c : {Case{"flagged master", 2}, Case{"no master flag", -1}}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) s.At(i)->m_bMaster = i == c.master;
        int slot = c.master;
        if (slot < 0) {  // the last exposure darker than 0.5, else the middle one
            slot = 3 / 2;
            for (int i = 0; i < 3; ++i)
                if (s.At(i)->m_fAvgLuminance < 0.5f) slot = i;
        }
        ASSERT_TRUE(CResultWriter(&s).Save(exr, merged.data(), 100, true, w, h, {}, nullptr));
        const ReadBack r = readBack(exr);
        ASSERT_EQ(r.type, FIT_RGBF);
        EXPECT_LT(worst(r.values, directFusion(s, slot, sigmoid)), kHalf);
        const int other = slot == 0 ? 2 : 0;
        EXPECT_GT(worst(r.values, directFusion(s, other, sigmoid)), 10 * kHalf) << "the master makes no difference";
    }

    // With crop data the cropped buffer is converted: (v / 65535)^gamma.
    SCropData whole;
    ASSERT_TRUE(CResultWriter(&s).Save(exr, merged.data(), 100, true, w, h, {}, &whole));
    const ReadBack r = readBack(exr);
    ASSERT_EQ(r.values.size(), merged.size());
    const float gamma = MP_UI_GetHDRGammaValue();
    for (std::size_t k = 0; k < merged.size(); k += 5)
        ASSERT_NEAR(r.values[k], std::pow(merged[k] / 65535.0f, gamma), kHalf * (r.values[k] + 1e-3f)) << k;
    std::copy(curve.begin(), curve.end(), MP_mwtemp_table);
}
