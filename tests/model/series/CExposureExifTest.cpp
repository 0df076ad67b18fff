/*
 * Checks how CExposure turns EXIF data into values and display text. The first three tests feed
 * strings straight to its conversions for exposure time, capture time and GPS position. The fourth
 * has exiftool write tags into a JPEG and a TIFF, then reads them back through the file path. The
 * last attaches a date tag to a FreeImage bitmap in memory and lets SetDateTime pick it up.
 */
#include <string>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include "CExposure.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

// The text and the number are judged apart: 1/8 is shown as 1/10 sec while the seconds stay 0.125,
// and 10/4 is shown as 2 sec while they stay 2.5. A zero denominator leaves the text as it is and
// gives 0 seconds instead of a division.
TEST(ExposureExif, ExposureTimesSnapToShutterStepsButKeepTheExactQuotient)
{
    struct Case {
        const char* text;
        const char* shown;
        double seconds;
    };
    const Case cases[] = {
        {"1/249 sec", "1/250 sec", 1.0 / 249},
        {"1/7 sec", "1/7 sec", 1.0 / 7},
        {"1/8 sec", "1/10 sec", 1.0 / 8},
        {"1/1023 sec", "1/1000 sec", 1.0 / 1023},
        {"1/1000 sec", "1/1000 sec", 1.0 / 1000},
        {"1/3 sec", "1/3 sec", 1.0 / 3},
        {"2/1 sec", "2 sec", 2.0},
        {"30 sec", "30 sec", 30.0},
        {"10/4 sec", "2 sec", 2.5},
        {"1/0 sec", "1/0 sec", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects a negative time, so a call that leaves the output unwritten fails the
        // comparison below.
        float seconds = -1.0f;
        EXPECT_EQ(CExposure::ExposureTimeText(c.text, &seconds), QString(c.shown));
        EXPECT_FLOAT_EQ(seconds, float(c.seconds));
    }
}

TEST(ExposureExif, CaptureTimeCountsSecondsSince1980)
{
    struct Case {
        const char* text;
        int seconds;
    };
    // -1 stands for a date that can't be used: before 1980, the year 2055, or a month outside 1 to
    // 12. It can't be confused with a real result, as the count starts at 0.
    const Case cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 5184000},                      // (31 + 29) days
        {"1981:03:01 00:00:01", (366 + 31 + 28) * 86400 + 1},  // 1980 was a leap year, 1981 not
        {"2000:12:31 23:59:59", 662774399},                    // 7670 days, 2000 a leap year
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2019:13:01 00:00:00", -1},  // no such month: never a table index
        {"2019:00:10 00:00:00", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CExposure::CaptureTimeFromText(c.text), c.seconds);
    }
}

TEST(ExposureExif, GpsPositionsInDecimalDegreesWithTheirHemisphere)
{
    struct Case {
        const char* text;
        const char* ref;
        const char* degrees;
    };
    // Degrees + minutes / 60 + seconds / 3600, so 10:30:0.5 is 10 + 0.5 + 0.000139. The last
    // digits are those of a float, so a change of precision in the conversion changes these
    // strings.
    const Case cases[] = {
        {"48:8:42.12", "N", "48.14503479"},
        {"48:8:42.12", "S", "-48.14503479"},
        {"48:48:12.34", "E", "48.80342865"},
        {"151:12:55.08", "W", "-151.21528625"},  // single precision
        {"10:30:0.5", "N", "10.50013924"},       // one digit counts tenths
        {"", "N", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CExposure e;
        // One reference and one text serve both axes, so S and W must each turn the sign in both
        // getters.
        e.SetGPSData(c.ref, c.ref, c.text, c.text);
        EXPECT_EQ(e.GetGPSNSvalue(), QString(c.degrees));
        EXPECT_EQ(e.GetGPSWEvalue(), QString(c.degrees));
    }
    // Empty arguments keep what is there.
    CExposure e;
    e.SetGPSData("S", "E", "1:2:3.04", "5:6:7.08");
    e.SetGPSData("", "", "", "");
    EXPECT_EQ(e.m_sGPSLatitudeRef, "S");
    EXPECT_EQ(e.m_sGPSLongitude, "5:6:7.08");
}

TEST(ExposureExif, TagsWrittenByAnotherProgramReadTheSameFromJpegAndTiff)
{
    ModelTest::InitEngine();
    TestSupport::TempDir dir;
    for (const char* ext : {"jpg", "tif"}) {
        SCOPED_TRACE(ext);
        // The space and the umlaut in the name test the path handling too; the shell command below
        // needs its quotes for the space.
        const std::string path = dir.file(std::string("Aufnahme ä.") + ext).string();
        ASSERT_TRUE(ModelTest::WriteRGB8(path, 32, 24, 5));
        // ModifyDate and ExposureCompensation are exiftool's names for the EXIF tags DateTime and
        // ExposureBiasValue. The two dates differ by one second so that swapped fields show.
        ASSERT_EQ(ModelTest::Run("exiftool -q -overwrite_original -ExposureTime=1/1000 -ExposureCompensation=-2/3 "
                                 "-ISO=400 -Make='NIKON CORPORATION' -Model='NIKON D800' "
                                 "-ModifyDate='2019:07:14 13:05:09' -DateTimeOriginal='2019:07:14 13:05:08' "
                                 "-GPSLatitude=33.85678 -GPSLatitudeRef=S -GPSLongitude=151.2153 "
                                 "-GPSLongitudeRef=W '" +
                                 path + "'"),
                  0);
        CExposure e;
        e.SetFilePath(QString::fromStdString(path));
        const CExposure::SExif* exif = e.GetExif();
        EXPECT_TRUE(e.m_bExifLoaded);
        EXPECT_EQ(e.m_fExposureTime, 1.0f / 1000.0f);
        EXPECT_EQ(e.m_iISOSpeedRatings, 400);
        EXPECT_EQ(e.m_sCameraMaker, "NIKON CORPORATION");
        EXPECT_EQ(e.m_sCameraModel, "NIKON D800");
        EXPECT_EQ(e.m_sDateTime, "2019:07:14 13:05:09");
        EXPECT_EQ(e.m_sDateTimeOriginal, "2019:07:14 13:05:08");
        // Only the leading digits are compared, since the file stores degrees, minutes and seconds
        // as rationals and the last decimals may differ.
        EXPECT_EQ(e.GetGPSNSvalue().left(6), "-33.85");
        EXPECT_EQ(e.GetGPSWEvalue().left(7), "-151.21");
        const QString advanced = exif->m_mapExifTable.value(FIMD_EXIF_EXIF);
        EXPECT_EQ(exif->m_mapExifTitle.value(FIMD_EXIF_EXIF), "Exif - advanced info");
        EXPECT_TRUE(advanced.contains("<TD width=\"125\">ExposureTime</TD><TD width=\"200\">1/1000 sec</TD>"));
        EXPECT_TRUE(advanced.contains("<TD width=\"125\">ExposureBiasValue</TD><TD width=\"200\">-2/3</TD>"));
        EXPECT_TRUE(advanced.startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
        EXPECT_TRUE(advanced.endsWith("</table>"));
    }
}

TEST(ExposureExif, CaptureTimeOfADecodedBitmap)
{
    FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
    CExposure e;
    e.SetDateTime(b);
    EXPECT_EQ(e.m_iCaptureTime, -1);
    FITAG* tag = FreeImage_CreateTag();
    const char text[] = "1980:03:01 00:00:10";
    FreeImage_SetTagKey(tag, "DateTime");
    FreeImage_SetTagID(tag, 0x0132);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    // The size includes the terminating zero, 20 bytes for 19 characters. Type, count and length
    // come before the value because FreeImage uses them to check and copy it.
    FreeImage_SetTagCount(tag, sizeof(text));
    FreeImage_SetTagLength(tag, sizeof(text));
    FreeImage_SetTagValue(tag, text);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "DateTime", tag);
    // The bitmap holds its own copy of the tag, so this one is deleted here.
    FreeImage_DeleteTag(tag);
    e.SetDateTime(b);
    EXPECT_EQ(e.m_iCaptureTime, 5184010);
    FreeImage_Unload(b);
}
