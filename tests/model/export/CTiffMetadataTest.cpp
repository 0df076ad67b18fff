/*
 * Checks that CTiffMetadata can add camera tags and an IPTC record to a finished TIFF without
 * disturbing its pixels. Both tests save a plain TIFF with FreeImage, call AppendTo on it and
 * query the result with exiftool. The first takes the tags from a bitmap and also feeds in altered
 * files, which must stay byte for byte as they were if refused. The second takes the tags from a
 * TIFF master instead, once in each byte order.
 */
#include "CTiffMetadata.h"

#include <FreeImage.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace {

// Runs exiftool with the file as last argument. A timeout after 60 seconds or a non-zero exit code
// gives an empty string, the same as a tag that is absent.
QString exif(const QStringList& args, const QString& file)
{
    QProcess p;
    p.start("exiftool", QStringList(args) << file);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The count is in elements and the length in bytes: one rational has count 1 and length 8, being
// two 32-bit numbers.
void setTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id, FREE_IMAGE_MDTYPE type, DWORD count,
            const void* value, DWORD length)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, id);
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagCount(tag, count);
    FreeImage_SetTagLength(tag, length);
    // Has to follow type, count and length, because FreeImage uses them to check and copy the
    // value.
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(model, bitmap, key, tag);
    // The bitmap keeps its own copy of the tag, so this one is freed here.
    FreeImage_DeleteTag(tag);
}

// A 24-bit picture carrying a maker, an exposure time, an ISO value and a GPS reference in the models the image
// library reads from a camera file.
FIBITMAP* taggedPicture()
{
    // A row holds 33 * 3 = 99 bytes and is padded to 100. Filling and comparing stop at 99, so the
    // padding byte never counts. The caller has to unload the bitmap.
    FIBITMAP* b = FreeImage_Allocate(33, 21, 24);
    for (unsigned y = 0; y < 21; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, y);
        for (unsigned x = 0; x < 33 * 3; ++x) line[x] = BYTE(x * 7 + y * 31);
    }
    // The 11 covers the ten letters and the terminating zero.
    setTag(b, FIMD_EXIF_MAIN, "Make", 271, FIDT_ASCII, 11, "Testmacher", 11);
    const DWORD exposure[2] = {1, 250};
    setTag(b, FIMD_EXIF_EXIF, "ExposureTime", 33434, FIDT_RATIONAL, 1, exposure, 8);
    const WORD iso = 200;
    setTag(b, FIMD_EXIF_EXIF, "ISOSpeedRatings", 34855, FIDT_SHORT, 1, &iso, 2);
    setTag(b, FIMD_EXIF_GPS, "GPSLatitudeRef", 1, FIDT_ASCII, 2, "N", 2);
    return b;
}

}  // namespace

TEST(TiffMetadata, DirectoriesAndRecordAreAppendedReadableAndOtherFilesStayUntouched)
{
    if (QStandardPaths::findExecutable("exiftool").isEmpty()) GTEST_SKIP() << "exiftool missing";
    TestSupport::TempDir dir;
    FIBITMAP* picture = taggedPicture();
    CTiffMetadata metadata(picture);
    // Data set 65 is the one read back below under the name OriginatingProgram.
    metadata.AddIptc(65, "Brelvio");
    ASSERT_FALSE(metadata.IsEmpty());

    struct Case {
        const char* name;
        int damage;  // 0 none, 1 one byte appended (directories start on an odd end), 2 "MM" order, 3 first
                     // directory beyond the end, 4 not a TIFF
        bool appended;
    };
    const Case cases[] = {
        {"plain", 0, true},
        {"odd end", 1, true},
        {"big-endian mark", 2, false},
        {"directory beyond end", 3, false},
        {"not a TIFF", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromStdString((dir.path() / (std::string(c.name) + ".tif")).string());
        // Saved afresh for each case, so no damage or appended data carries over.
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, picture, QFile::encodeName(file).constData(), TIFF_NONE));
        QByteArray bytes = ModelTest::ReadFileBytes(file);
        if (c.damage == 1) bytes.append('x');
        if (c.damage == 2) bytes.replace(0, 2, "MM");
        // Bytes 4 to 7 of a TIFF header hold the offset of the first directory. Read as
        // little-endian these give 0x0fffffff, about 268 million, far beyond the end of this small
        // file.
        if (c.damage == 3) bytes.replace(4, 4, QByteArray("\xff\xff\xff\x0f", 4));
        if (c.damage == 4) bytes = QByteArray("plain text, not a picture\n");
        {
            // The inner block closes the file, so the bytes are flushed to disk before AppendTo
            // opens it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        EXPECT_EQ(metadata.AppendTo(file), c.appended);
        if (!c.appended) {
            EXPECT_EQ(ModelTest::ReadFileBytes(file), bytes);
            continue;
        }
        // Directories start on a word boundary, as the format asks, whatever the length before.
        const QByteArray written = ModelTest::ReadFileBytes(file);
        // Byte 4 is the lowest byte of the little-endian offset, so it alone decides whether the
        // offset is even.
        EXPECT_EQ(quint8(written[4]) % 2, 0);
        EXPECT_EQ(exif({"-s3", "-Warning"}, file), "");
        EXPECT_EQ(exif({"-s3", "-IFD0:Make"}, file), "Testmacher");
        EXPECT_EQ(exif({"-s3", "-ExifIFD:ExposureTime"}, file), "1/250");
        EXPECT_EQ(exif({"-s3", "-ExifIFD:ISO"}, file), "200");
        EXPECT_EQ(exif({"-s3", "-GPS:GPSLatitudeRef"}, file), "North");
        EXPECT_EQ(exif({"-s3", "-IPTC:OriginatingProgram"}, file), "Brelvio");
        // The image library reads the same pixels and the record back.
        FIBITMAP* back = FreeImage_Load(FIF_TIFF, QFile::encodeName(file).constData(), 0);
        ASSERT_NE(back, nullptr);
        for (unsigned y = 0; y < 21; ++y)
            EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(back, y), FreeImage_GetScanLine(picture, y), 33 * 3), 0);
        FITAG* tag = nullptr;
        ASSERT_TRUE(FreeImage_GetMetadata(FIMD_IPTC, back, "OriginatingProgram", &tag));
        // The tag belongs to the loaded bitmap, so its value must be read before the unload.
        EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "Brelvio");
        FreeImage_Unload(back);
    }
    FreeImage_Unload(picture);
}

// The bitmap carries tags of its own, such as another maker and 1/250 as exposure time. Finding
// the master's values in the result shows that the master takes precedence.
TEST(TiffMetadata, ATiffMasterGivesItsOwnEntriesExactlyInEitherByteOrder)
{
    if (QStandardPaths::findExecutable("exiftool").isEmpty() || QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "exiftool or convert missing";
    TestSupport::TempDir dir;
    const auto path = [&](const char* name) { return QString::fromStdString((dir.path() / name).string()); };
    FIBITMAP* picture = taggedPicture();
    for (const char* order : {"lsb", "msb"}) {
        SCOPED_TRACE(order);
        const QString master = path((std::string("master_") + order + ".tif").c_str());
        QProcess convert;
        convert.start("convert", {"-size", "8x6", "xc:gray", "-define", QString("tiff:endian=") + order, master});
        ASSERT_TRUE(convert.waitForFinished(60000));
        ASSERT_TRUE(QFile::exists(master));
        QProcess tag;
        tag.start("exiftool", {"-overwrite_original", "-Make=Kamerabau", "-ExposureTime=1/60", "-FNumber=5.6",
                               "-ExposureCompensation=-2/3", "-GPSLatitude=48.5", "-GPSLatitudeRef=N", master});
        ASSERT_TRUE(tag.waitForFinished(60000));
        // Confirms that the master really has the requested byte order; otherwise both rounds
        // could test the same one.
        ASSERT_EQ(exif({"-s3", "-ExifByteOrder"}, master).startsWith("Big") ? "msb" : "lsb", QString(order));

        const QString file = path((std::string("result_") + order + ".tif").c_str());
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, picture, QFile::encodeName(file).constData(), TIFF_NONE));
        ASSERT_TRUE(CTiffMetadata(picture, master).AppendTo(file));
        EXPECT_EQ(exif({"-s3", "-Warning"}, file), "");
        EXPECT_EQ(exif({"-s3", "-IFD0:Make"}, file), "Kamerabau");  // the master's, not the bitmap's tags
        EXPECT_EQ(exif({"-s3", "-ExifIFD:ExposureTime"}, file), "1/60");
        EXPECT_EQ(exif({"-s3", "-ExifIFD:FNumber"}, file), "5.6");
        // A negative fraction, so the sign has to survive the conversion from either byte order.
        EXPECT_EQ(exif({"-s3", "-ExifIFD:ExposureCompensation"}, file), "-2/3");
        // With -n exiftool prints a plain number. The latitude is stored as degrees, minutes and
        // seconds, so 48.5 stands for 48 degrees and 30 minutes.
        EXPECT_EQ(exif({"-s3", "-n", "-GPS:GPSLatitude"}, file), "48.5");
    }
    FreeImage_Unload(picture);
}
