// The EXIF dock's categories: what a bracket JPEG with a GPS position shows (values compared with
// exiftool's reading of the same file), escaped tag texts, category heights and the map address.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <string>

#include "CExifCategories.h"
#include "CExposure.h"
#include "ModelTestSupport.h"
#include "SharedData.h"
#include "TestSupport.h"

namespace {

// The system interpreter is taken by its full path when it exists, so a different python3 earlier
// in PATH does not run the script; elsewhere the shell looks the name up.
std::string python() { return QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// One line of exiftool's short output for a tag of path.
QString exiftool(const std::string& path, const char* tag)
{
    // -s3 prints the bare value without a tag name, and -n leaves numbers unformatted, so a
    // western longitude arrives as -9.25 and not as degrees with a letter.
    const std::string cmd = std::string("exiftool -s3 -n -") + tag + " '" + path + "'";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return QString();
    char line[512] = {};
    // popen succeeds as soon as the shell starts, even if exiftool is absent. A missing tool or
    // tag therefore shows up here as no line, and the caller gets a null string.
    const bool read = fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    return read ? QString::fromUtf8(line).trimmed() : QString();
}

QString row(const QString& key, const QString& value)
{
    // The widths and the upper-case tags have to match the table's HTML to the letter, since the
    // tests look for this text with contains(). The two-argument arg() fills both places in one
    // pass, so a "%1" inside a value stays as it is.
    return QString("<TD width=\"125\">%1</TD><TD width=\"200\">%2</TD>").arg(key, value);
}

}  // namespace

TEST(ExifCategories, ABracketJpegWithAPositionShowsMainAdvancedAndGps)
{
    BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
    ModelTest::InitEngine();
    TestSupport::TempDir dir;
    const std::string cmd = python() + " '" + TestSupport::SharedPath("tools/make_bracket.py").string() + "' '" +
                            TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr").string() + "' '" + dir.path().string() +
                            "' 120 80 0 --jpeg > /dev/null";
    ASSERT_EQ(ModelTest::Run(cmd), 0) << "make_bracket.py needs python3-numpy, python3-opencv and exiftool";
    const QStringList jpegs = QDir(QString::fromStdString(dir.path().string())).entryList({"*.jpg"});
    ASSERT_EQ(jpegs.size(), 1);
    const std::string path = dir.path().string() + "/" + jpegs.first().toStdString();
    // The coordinates are written as magnitudes with a hemisphere letter, so the minus sign of the
    // longitude must come from the W. The single quotes carry the artist's angle brackets and
    // double quotes through the shell unchanged.
    ASSERT_EQ(ModelTest::Run("exiftool -q -overwrite_original -GPSLatitude=48.5 -GPSLatitudeRef=N "
                             "-GPSLongitude=9.25 -GPSLongitudeRef=W "
                             "-Artist='<a href=\"https://example.org\">Klick</a>' '" +
                             path + "'"),
              0);

    CExifCategories categories;
    auto exposure = std::make_unique<CExposure>();
    exposure->SetFilePath(QString::fromStdString(path));
    categories.Take(exposure->GetExif());
    // Both texts are taken before the exposure is destroyed on the next line; the map address
    // below is built from them.
    const QString lat = exposure->GetGPSNSvalue(), lon = exposure->GetGPSWEvalue();
    exposure.reset();  // the categories hold their own texts

    for (int k = 1; k <= CExifCategories::kCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(categories.Category(k).shown, k <= 3);
    }
    EXPECT_EQ(categories.Category(1).header, "Exif - main info");
    EXPECT_EQ(categories.Category(3).header, "Exif GPS");
    const QString main = categories.Category(1).html;
    EXPECT_TRUE(main.contains(row("Make", exiftool(path, "Make")))) << main.toStdString();
    EXPECT_TRUE(main.contains(row("Model", exiftool(path, "Model"))));
    EXPECT_TRUE(categories.Category(2).html.contains(row("ISOSpeedRatings", exiftool(path, "ISO"))));
    EXPECT_TRUE(categories.Category(2).html.contains(row("DateTimeOriginal", exiftool(path, "DateTimeOriginal"))));
    // Comparing with the HTML alone would also pass for an empty table with 0 rows, hence the
    // lower bound that follows.
    EXPECT_EQ(categories.Category(1).rows, main.count("<TR>"));
    EXPECT_GT(categories.Category(1).rows, 3);
    // The artist's markup arrives as text, never as a link.
    EXPECT_TRUE(main.contains("&lt;a href=&quot;https://example.org&quot;&gt;Klick&lt;/a&gt;")) << main.toStdString();
    EXPECT_FALSE(main.contains("<a "));

    // The position with its hemisphere, against exiftool's signed reading.
    EXPECT_NEAR(lat.toDouble(), exiftool(path, "GPSLatitude").toDouble(), 1e-5);
    EXPECT_NEAR(lon.toDouble(), exiftool(path, "GPSLongitude").toDouble(), 1e-5);
    EXPECT_LT(lon.toDouble(), 0.0);
    EXPECT_EQ(lat, "48.50000000");
    EXPECT_TRUE(CExifCategories::MapUrl(lat, lon).toString().endsWith("#map=17/48.50000000/-9.25000000"));
}

TEST(ExifCategories, RecordsRowsAndHeights)
{
    CExposure::SExif exif;
    QString ten = "<table>";
    // Even rows open with <tr> and odd ones with <TR>, five of each, so a row count that minds the
    // case would give 5 and not 10.
    for (int i = 0; i < 10; ++i) ten += (i % 2 ? "<TR>" : "<tr>") + QString("<td>x</td></tr>");
    exif.m_mapExifTitle[1] = "Exif - main info";
    exif.m_mapExifTable[1] = ten + "</table>";
    exif.m_mapExifTitle[0] = "Comments";
    exif.m_mapExifTitle[7] = "XMP";
    // Number 7 has a title and ten rows and still must stay hidden, while number 8 below is shown
    // on the strength of its title alone.
    exif.m_mapExifTable[7] = ten;
    exif.m_mapExifTitle[8] = "GEOTIFF";  // a header without a table: an empty table
    CExifCategories c;
    EXPECT_FALSE(c.Taken());
    c.Take(&exif);
    EXPECT_TRUE(c.Taken());
    EXPECT_EQ(c.Category(1).rows, 10);
    // An open category of ten rows is 67 + 10 * 17 = 237 high, 67 being the height for no rows
    // checked below; a closed one is 50 whatever it holds.
    EXPECT_EQ(CExifCategories::Height(c.Category(1).rows, true), 237);
    EXPECT_EQ(CExifCategories::Height(c.Category(1).rows, false), 50);
    EXPECT_FALSE(c.Category(7).shown);
    EXPECT_TRUE(c.Category(8).shown);
    EXPECT_TRUE(c.Category(8).html.isEmpty());
    EXPECT_EQ(CExifCategories::Height(0, true), 67);

    // Taking a null record must also clear what the previous one left, or the dock would go on
    // showing the last picture's data.
    c.Take(nullptr);
    for (int k = 1; k <= CExifCategories::kCount; ++k) EXPECT_FALSE(c.Category(k).shown);
}

TEST(ExifCategories, MapAddresses)
{
    struct Case {
        const char* lat;
        const char* lon;
        const char* url;
    };
    // South and west are negative numbers in the address. A coordinate that is empty or no number
    // gives an empty address, whichever of the two it is.
    const Case cases[] = {
        {"48.50000000", "9.25000000", "https://www.openstreetmap.org/#map=17/48.50000000/9.25000000"},
        {"-33.85678101", "-151.21530151", "https://www.openstreetmap.org/#map=17/-33.85678101/-151.21530151"},
        {"", "9.25000000", ""},
        {"48.5", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CExifCategories::MapUrl(c.lat, c.lon).toString(), QString(c.url));
    }
}
