#pragma once
// CBatchGrouping: the rules by which the batch window turns a source folder into exposure series:
// the listing and filtering of the folder's image files, their order, the load waves, the decoding
// of one file for the grouping (fast, upright and at most about 10.8 megapixels), the brightness
// limits and threshold of the automatic grouping, the choice of the series an image joins and the
// placement of fixed groups. Plain rules on values; the window applies them on the GUI thread,
// DecodeForGrouping alone runs on a load thread.
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CExposure;
struct FIBITMAP;

namespace CBatchGrouping {

// File-type bits of the "Dateityp:" choices; "alle Bilder" is every bit (63).
enum EFileTypes { eJPEG = 1, eTIFF = 2, eHDR = 4, eRAW = 8, ePNG = 16, eOTHER = 32, eALL = 63 };

// The accepted endings of every set bit, lower case with the dot, in the order of the bits 1, 2,
// 16, 32, 4, 8 and within a bit in a fixed order.
QStringList Extensions(int bits);

// The scan's order: true when a, lower-cased, is greater than b, lower-cased (UTF-16 code units).
bool CaseInsensitiveGreaterThan(const QString& a, const QString& b);

// The candidates of folder, sorted by CaseInsensitiveGreaterThan (descending). recursive: every
// entry below folder (as an absolute path) that is not a folder; links to folders are not followed,
// so a link loop ends. Otherwise the plain files of folder whose names contain a dot, as folder +
// "/" + name. Hidden files are never listed, nor are FIFOs, devices and sockets (each logged).
QStringList ListCandidates(const QString& folder, bool recursive);

// Whether path ends with one of extensions (case-insensitive) and, for a non-empty textFilter,
// whether the filter occurs (case-insensitive, as plain text) in the part of path from its last
// "/" on, that "/" included: "/IMG" matches at the start of the file name only.
bool Accepts(const QString& path, const QStringList& extensions, const QString& textFilter);
// The files of candidates Accepts keeps for the bits, in their order.
QStringList Filter(const QStringList& candidates, int bits, const QString& textFilter);

// Images decoded at once: automatic grouping (perSeries 0) the ideal thread count, at most 4 (at
// least 1); N per series N up to 4, 1 for odd N above 4 and N / 2 for even N above 4.
int WaveLimit(int perSeries, int idealThreads);

// Automatic grouping drops an image whose average luminance L (0..1) is below 0.01, 0.95 or more,
// or not a number.
bool BrightnessUsable(float luminance);
// The score an image of luminance L must exceed to join a series: 0.5, lowered by L - 0.8 for L of
// 0.8 or more and by 0.2 - L for L of 0.2 or less (0.31 .. 0.5 for usable images).
float Threshold(float luminance);
// The average luminance of the exposure's preview picture (0..1; 0 without one).
float PreviewLuminance(const CExposure& exposure);

// Series a grouping may place an image into, indexed as the window's list; a slot without series
// (removed or empty) has count -1.
struct SSeriesSlot {
    int count = -1;
    unsigned width = 0;
    unsigned height = 0;
};
// A score at or above which the first series examined is taken at once.
constexpr float kCertainMatch = 0.99f;
// A series holding more than this many images takes no image of the automatic grouping.
constexpr int kMaxAutomaticCount = 18;
// Automatic grouping: the series are examined from the last to the first, skipping slots without a
// series and full ones; scoreOf(i) is the image's congruence with series i. A score of kCertainMatch
// or more takes that series at once; otherwise the highest score above threshold wins, the later
// series on a tie. -1: a new series.
int ChooseSeries(const std::vector<SSeriesSlot>& series, float threshold, const std::function<float(int)>& scoreOf);
// Fixed groups of perSeries: the last series with fewer images and the same size; -1: a new series.
int FixedGroupTarget(const std::vector<SSeriesSlot>& series, int perSeries, unsigned width, unsigned height);

// Pictures larger than this are shrunk on loading to kShrinkTarget pixels (12,000,000 x 0.9).
constexpr double kShrinkAbove = 12000000.0;
constexpr double kShrinkTarget = 10799999.713897705;
// The size a picture is shrunk to: each side scaled by the square root of kShrinkTarget / area,
// truncated; the size itself when the area is not above kShrinkAbove.
QSize ShrunkSize(unsigned width, unsigned height);
// Decodes path for the grouping: the format from the content, else from the name; fast JPEG
// decoding and the RAW file's embedded preview; damaged pictures and headers no memory can hold
// refused (CLoadThread::LoadChecked); turned upright by its EXIF orientation when rotate is set;
// shrunk to ShrunkSize with its metadata kept, the new size written to standard output. Null when
// the file is no readable picture. Runs on any thread; the caller frees the bitmap.
FIBITMAP* DecodeForGrouping(const QString& path, bool rotate);
// Frees a bitmap of DecodeForGrouping (null: nothing) and sets the pointer to null.
void ReleaseBitmap(FIBITMAP*& bitmap);

}  // namespace CBatchGrouping
