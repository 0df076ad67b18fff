// Metadata of CExposure: camera values and the HTML tables of the metadata blocks of the file.
#include <cmath>
#include <cstdio>

#include <FreeImage.h>
#include <QFile>
#include <QStringList>

#include "CExposure.h"
#include "CLoadThread.h"
#include "CTiffExifReader.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// One metadata block as ParseExif() visits it. A block without a title takes the maker's name from
// the "Make" tag and is left out when that tag is missing.
struct SBlock {
    FREE_IMAGE_MDMODEL model;
    const char* title;  // null: the maker note, titled after the camera maker
};
// The order matters where two blocks hold a tag with the same key: ParseMetadata() goes by the key
// alone, so the block further down overwrites the field.
const SBlock kBlocks[] = {
    {FIMD_COMMENTS, "Comments"},
    {FIMD_EXIF_MAIN, "Exif - main info"},
    {FIMD_EXIF_EXIF, "Exif - advanced info"},
    {FIMD_EXIF_GPS, "Exif GPS"},
    {FIMD_EXIF_INTEROP, "Exif interoperability"},
    {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, "IPTC/NAA"},
    {FIMD_GEOTIFF, "GEOTIFF"},
};

// February counts 28 days here; CaptureTimeFromText() adds the leap day itself.
const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Snaps 1/e to the usual shutter steps: (first step, last step, spacing, tolerance).
struct SSnap {
    int first, last, step, tolerance;
};
// The tolerance stays below half the spacing, so a step catches its near neighbours and a value
// midway is kept: 1/59 becomes 1/60 and 1/128 becomes 1/130, but 1/125 is 5 away from both 120 and
// 130 with a tolerance of 4 and remains 1/125.
const SSnap kSnaps[] = {
    {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};

// Decimal degrees of a "d:m:s.f" text; negative for the reference S or W.
QString gpsDegrees(const QString& text, const QString& reference)
{
    // An empty text stays empty instead of turning into zero degrees, which would be a real
    // position.
    if (text.isEmpty()) return QString();
    // Missing parts count as zero: "12:30" with the reference "S" has no second colon, so it gives
    // 12 + 30/60 and then -12.50000000. The lengths of -1 below mean "up to the end" to Qt, and
    // left(-1) is the whole text.
    const int c1 = text.indexOf(':');
    const int c2 = c1 < 0 ? -1 : text.indexOf(':', c1 + 1);
    const int point = c2 < 0 ? -1 : text.indexOf('.', c2 + 1);
    const int d = text.left(c1).toInt();
    const int m = c1 < 0 ? 0 : text.mid(c1 + 1, c2 < 0 ? -1 : c2 - c1 - 1).toInt();
    const int s = c2 < 0 ? 0 : text.mid(c2 + 1, point < 0 ? -1 : point - c2 - 1).toInt();
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // The fraction counts hundredths with two digits, tenths with one, and so on.
    float fractionScale = 3600.0f;
    for (int i = 0; i < fraction.size(); ++i) fractionScale *= 10.0f;
    float value = float(d) + float(m) / 60.0f + float(s) / 3600.0f + float(fraction.toInt()) / fractionScale;
    const QString ref = reference.trimmed().toUpper();
    if (ref.startsWith('S') || ref.startsWith('W')) value = -value;
    return QString::asprintf("%.8f", double(value));
}

}  // namespace

// Reads the file on the first call and hands out the stored tables afterwards. The result points
// into this exposure, so the caller must not delete it or keep it longer than the exposure.
CExposure::SExif* CExposure::GetExif()
{
    if (!m_bExifLoaded) LoadExif();
    return &m_Exif;
}

void CExposure::LoadExif()
{
    // LoadExif() does not look at m_bExifLoaded: a direct call reads the file again, while
    // GetExif() reads it once.
    const double start = MP_UI_GetActualTime();
    const int format = CLoadThread::ReadableFormat(m_sFilePath);
    // Stays -1 for a format outside the list below, and the file is then not opened for its tags.
    int flags = -1;
    switch (format) {
    case FIF_JPEG:
    case FIF_PNG:
    case FIF_TIFF:
    case FIF_GIF:
    case FIF_RAW: flags = 0; break;
    default: break;
    }
    if (flags >= 0) {
        // The tags are all that is wanted: the pixels are not decoded (for RAW files neither the
        // picture nor the embedded preview, whose metadata the library leaves out).
        const QByteArray name = QFile::encodeName(m_sFilePath);
        FIBITMAP* bitmap = FreeImage_Load(FREE_IMAGE_FORMAT(format), name.constData(), flags | FIF_LOAD_NOPIXELS);
        if (bitmap) {
            // Must come before ParseExif(), which sees just the tags attached to the bitmap at
            // that moment.
            if (format == FIF_TIFF) CTiffExifReader::Apply(m_sFilePath, bitmap);
            ParseExif(bitmap);
            FreeImage_Unload(bitmap);
        }
    }
    // Set after a failure too, so that an unreadable file is not opened again on each GetExif().
    // The tables then stay as they were.
    m_bExifLoaded = true;
    if (MP_UI_GetShowExecuteKernelOutput()) std::printf("%11.4f ms LoadExif()\n", MP_UI_GetActualTime() - start);
}

void CExposure::ParseExif(FIBITMAP* bitmap)
{
    // The default for a file without resolution tags; it has to be set before the blocks are
    // parsed, since ParseMetadata() overwrites it.
    m_uiSourceDPIValue = m_uiDestDPIValue = 300;
    for (const SBlock& b : kBlocks) {
        // An empty block gets no entry in the maps of m_Exif, so no empty table appears for it.
        if (FreeImage_GetMetadataCount(b.model, bitmap) == 0) continue;
        if (b.title) {
            ParseMetadata(bitmap, b.title, b.model);
            continue;
        }
        FITAG* make = nullptr;
        if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make) continue;
        const QByteArray title = QByteArray(FreeImage_TagToString(FIMD_EXIF_MAIN, make)) + " Makernote";
        ParseMetadata(bitmap, title.constData(), b.model);
    }
}

// Rewrites an exposure time for display and, if asked, returns the unrounded seconds. "1/59 s"
// gives "1/60 s" but 1/59 in seconds, and "5/2 s" gives "2 s" but 2.5 seconds. Sorting relies on
// the seconds, so the snapping must not leak into them.
QString CExposure::ExposureTimeText(const QString& value, float* seconds)
{
    const int lastSpace = value.lastIndexOf(' ');
    const QString unit = lastSpace < 0 ? QString() : value.mid(lastSpace + 1);
    const int slash = value.indexOf('/');
    int n = 0, d = 0;
    if (slash >= 0) {
        n = value.left(slash).toInt();
        d = value.mid(slash + 1, lastSpace > slash ? lastSpace - slash - 1 : -1).toInt();
    } else {
        // Without a slash the number lands in d and n stays 0: "2 s" keeps its text and returns 2
        // seconds through the last branch below.
        d = value.left(lastSpace).toInt();
    }
    QString text = value;
    if (n > 0 && d > 0) {
        if (n < d) {
            // Whole steps of the rational itself: 1/3 is 1/3, not the 1/2 that a single-precision
            // reciprocal would truncate to.
            int e = int(double(d) / double(n) + 1e-9);
            for (const SSnap& s : kSnaps)
                for (int step = s.first; step <= s.last; step += s.step)
                    if (std::abs(e - step) <= s.tolerance) e = step;
            text = QString::asprintf("1/%i ", e) + unit;
        } else {
            text = QString::asprintf("%i ", int(float(n) / float(d))) + unit;
        }
    }
    if (seconds) {
        if (n != 0)
            *seconds = d != 0 ? float(double(n) / double(d)) : 0.0f;
        else
            *seconds = float(d);
    }
    return text;
}

// Builds the table of one block and, on the way, copies the tags the program needs into fields of
// the exposure. Fields whose tag is absent keep their value. The table is stored under the model
// number, so parsing the same block again replaces it.
void CExposure::ParseMetadata(FIBITMAP* bitmap, const char* title, int model)
{
    const FREE_IMAGE_MDMODEL mdModel = FREE_IMAGE_MDMODEL(model);
    const bool verbose = MP_UI_GetShowExecuteKernelOutput() != 0;
    QString table = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(mdModel, bitmap, &tag);
    if (handle) {
        do {
            const char* rawValue = FreeImage_TagToString(mdModel, tag);
            QString value = QString::fromUtf8(rawValue ? rawValue : "");
            const QString key = QString::fromUtf8(FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "");
            // Kept because the exposure time is reworded below: a row with a description shows the
            // new wording, a row without one shows the text as read.
            const QString original = value;
            if (key == "ExposureTime") {
                value = ExposureTimeText(value, &m_fExposureTime);
            } else if (key == "XResolution" || key == "YResolution") {
                // Either resolution tag sets both DPI values, so the one that comes later in the
                // block wins.
                m_uiSourceDPIValue = m_uiDestDPIValue = unsigned(value.toInt());
                if (verbose)
                    std::printf("%s found: %s|%d\n", key.toUtf8().constData(), value.toUtf8().constData(),
                                value.toInt());
            } else if (key == "ISOSpeedRatings" || key == "Tag 0x8832") {
                m_iISOSpeedRatings = value.toInt();
            } else if (key == "Make") {
                m_sCameraMaker = value;
            } else if (key == "DateTime") {
                m_sDateTime = value;
            } else if (key == "DateTimeOriginal") {
                m_sDateTimeOriginal = value;
            } else if (key == "Model") {
                m_sCameraModel = value;
            } else if (key == "GPSLatitudeRef") {
                m_sGPSLatitudeRef = value;
            } else if (key == "GPSLongitudeRef") {
                m_sGPSLongitudeRef = value;
            } else if (key == "GPSLatitude") {
                m_sGPSLatitude = value;
            } else if (key == "GPSLongitude") {
                m_sGPSLongitude = value;
            }
            // The texts come from the file: escaped, so that a tag cannot bring markup or links into the
            // text browser that shows the table.
            const char* description = FreeImage_GetTagDescription(tag);
            if (description)
                table += QString("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                             .arg(key.toHtmlEscaped(), value.toHtmlEscaped(),
                                  QString::fromUtf8(description).toHtmlEscaped());
            else
                table += QString(
                             "<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD "
                             "width=\"200\">&nbsp;</TD></TR>")
                             .arg(key.toHtmlEscaped(), original.toHtmlEscaped());
        } while (FreeImage_FindNextMetadata(handle, &tag));
        // Releases the search handle only; the tags still belong to the bitmap.
        FreeImage_FindCloseMetadata(handle);
    }
    table += "</table>";
    m_Exif.m_mapExifTitle[unsigned(model)] = QString::fromUtf8(title);
    m_Exif.m_mapExifTable[unsigned(model)] = table;
}

// Seconds since the start of 1980, or -1 for a text that is no usable date. "2001:02:03 04:05:06"
// is 7665 days for 21 years, 6 leap days, 31 for January and 2 for the day, thus 7704 days, plus
// 14706 seconds: 665640306.
int CExposure::CaptureTimeFromText(const QString& dateText)
{
    QString text = dateText;
    text.replace(' ', ':');
    int parts[6] = {0, 0, 0, 0, 0, 0};  // seconds, minutes, hours, day, month, year
    // Taken from the end, so a text with too few parts leaves the year at 0 and is refused below:
    // "2001:02:03" alone would put 2001 into the hours.
    for (int i = 0; i < 6; ++i) {
        const int colon = text.lastIndexOf(':');
        parts[i] = text.mid(colon + 1).toInt();
        text = colon < 0 ? QString() : text.left(colon);
    }
    const int seconds = parts[0], minutes = parts[1], hours = parts[2], day = parts[3], month = parts[4],
              year = parts[5];
    if (year < 1980 || year > 2054) return -1;
    // The month indexes the month table: outside 1..12 the date is not a date.
    if (month < 1 || month > 12) return -1;
    // Testing for a multiple of 4 is enough for the accepted years, as 2000 was a leap year.
    int days = (year - 1980) * 365;
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0) ++days;
    for (int m = 0; m < month - 1; ++m) days += kMonthDays[m];
    if (year % 4 == 0 && month >= 3) ++days;
    return (days + day - 1) * 86400 + hours * 3600 + minutes * 60 + seconds;
}

void CExposure::SetDateTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        // The same -1 that an unusable date gives, so callers have one value to test for.
        m_iCaptureTime = -1;
        return;
    }
    m_iCaptureTime = CaptureTimeFromText(QString::fromUtf8(FreeImage_TagToString(FIMD_EXIF_MAIN, tag)));
}

// Works on the texts ParseMetadata() stored and does not load them: GetExif() has to run first.
QString CExposure::GetGPSNSvalue() const { return gpsDegrees(m_sGPSLatitude, m_sGPSLatitudeRef); }

QString CExposure::GetGPSWEvalue() const { return gpsDegrees(m_sGPSLongitude, m_sGPSLongitudeRef); }
