/*
 * Turns a folder into an ordered, filtered list of image files, decodes them at a limited size and
 * picks the series each one joins. Listing and filtering are separate steps, so one listing can be
 * filtered again with other type bits or another text without reading the folder. For automatic
 * grouping, Threshold turns an image's luminance into the limit that ChooseSeries takes; fixed
 * groups go by count and size in FixedGroupTarget. Both choosers only return an index into the
 * caller's slots, or -1, and leave the slots unchanged.
 */
#include "CBatchGrouping.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <FreeImage.h>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "CExposure.h"
#include "CLoadThread.h"
#include "CPathGuard.h"
#include "MP_LuminanceStats.h"

namespace CBatchGrouping {

namespace {

struct SGroup {
    int bit;
    std::initializer_list<const char*> endings;
};
const SGroup kGroups[] = {
    {eJPEG, {".jpg", ".jpeg", ".jif"}},
    {eTIFF, {".tif", ".tiff", ".tif32"}},
    {ePNG, {".png"}},
    {eOTHER,
     {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi"}},
    {eHDR, {".exr", ".hdr", ".pfm"}},
    {eRAW, {".dng", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf",
            ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"}},
};
constexpr int kMaxAutomaticWave = 4;

}  // namespace

// With no known bit set the list is empty, and Accepts then refuses every path.
QStringList Extensions(int bits)
{
    QStringList endings;
    for (const SGroup& g : kGroups)
        if (bits & g.bit)
            for (const char* e : g.endings) endings << QString::fromLatin1(e);
    return endings;
}

bool CaseInsensitiveGreaterThan(const QString& a, const QString& b) { return a.toLower() > b.toLower(); }

QStringList ListCandidates(const QString& folder, bool recursive)
{
    QStringList files;
    if (folder.isEmpty()) return files;
    // FIFOs, devices and sockets are no pictures, and reading one would wait for ever or never end: skipped
    // (logged). A link that leads nowhere stays, and is refused when it is read.
    const auto keep = [](const QString& path) { return !QFileInfo::exists(path) || CPathGuard::ReadableFile(path); };
    if (recursive) {
        // No FollowSymlinks: a link to a folder is listed as a folder and never entered.
        QDirIterator it(QFileInfo(folder).absoluteFilePath(), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            if (!entry.isDir() && keep(entry.filePath())) files << entry.filePath();
        }
    } else {
        // System is needed beside Files to list links that lead nowhere; it also brings in the
        // FIFOs, sockets and devices that keep then drops.
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files | QDir::System);
        for (const QString& name : names)
            if (keep(folder + QLatin1Char('/') + name)) files << folder + QLatin1Char('/') + name;
    }
    std::sort(files.begin(), files.end(), CaseInsensitiveGreaterThan);
    return files;
}

bool Accepts(const QString& path, const QStringList& extensions, const QString& textFilter)
{
    const bool typed = std::any_of(extensions.cbegin(), extensions.cend(),
                                   [&](const QString& e) { return path.endsWith(e, Qt::CaseInsensitive); });
    if (!typed) return false;
    if (textFilter.isEmpty()) return true;
    // Without a "/" the index is -1, which is raised to 0 below, so the whole path is searched.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return path.mid(std::max(slash, 0)).contains(textFilter, Qt::CaseInsensitive);
}

QStringList Filter(const QStringList& candidates, int bits, const QString& textFilter)
{
    const QStringList endings = Extensions(bits);
    QStringList kept;
    for (const QString& file : candidates)
        if (Accepts(file, endings, textFilter)) kept << file;
    return kept;
}

int WaveLimit(int perSeries, int idealThreads)
{
    if (perSeries <= 0) return std::clamp(idealThreads, 1, kMaxAutomaticWave);
    if (perSeries <= 4) return perSeries;
    // For example 5 gives 1, 6 gives 3 and 10 gives 5, so the automatic limit of 4 does not bound
    // this case.
    return perSeries % 2 ? 1 : perSeries / 2;
}

bool BrightnessUsable(float luminance) { return luminance >= 0.01f && luminance < 0.95f; }

float Threshold(float luminance)
{
    // The two ranges cannot overlap, so at most one lowers the value: 0.9 and 0.1 both give about
    // 0.4, and 0.5 stays at 0.5.
    float t = 0.5f;
    if (luminance >= 0.8f) t = 0.5f - (luminance - 0.8f);
    if (luminance <= 0.2f) t -= 0.2f - luminance;
    return t;
}

float PreviewLuminance(const CExposure& exposure)
{
    if (!exposure.m_pusPreviewBuffer) return 0.0f;
    return MP_UI_GetAverageLuminanceFull(exposure.m_pusPreviewBuffer, float(exposure.m_uiPreviewWidth),
                                         float(exposure.m_uiPreviewHeight));
}

int ChooseSeries(const std::vector<SSeriesSlot>& series, float threshold, const std::function<float(int)>& scoreOf)
{
    // The threshold parameter doubles as the best score so far, and the strict comparison keeps
    // the earlier find on a tie. With a threshold of 0.5 and scores of 0.7, 0.7 and 0.6 for series
    // 0 to 2, series 2 is held first, series 1 replaces it and series 0 does not.
    int best = -1;
    for (int i = int(series.size()) - 1; i >= 0; --i) {
        // Tested before scoreOf, so the callback is never asked about a slot without a series.
        if (series[i].count < 0 || series[i].count > kMaxAutomaticCount) continue;
        const float score = scoreOf(i);
        if (score >= kCertainMatch) return i;
        if (score > threshold) {
            best = i;
            threshold = score;
        }
    }
    return best;
}

int FixedGroupTarget(const std::vector<SSeriesSlot>& series, int perSeries, unsigned width, unsigned height)
{
    // Scanning from the end prefers the newest slot: for groups of 3, equal sizes and counts 2, 3,
    // -1, the last two are passed over and 0 is returned.
    for (int i = int(series.size()) - 1; i >= 0; --i) {
        const SSeriesSlot& s = series[i];
        if (s.count >= 0 && s.count < perSeries && s.width == width && s.height == height) return i;
    }
    return -1;
}

QSize ShrunkSize(unsigned width, unsigned height)
{
    // Multiplied as doubles, because the product of two unsigned sides could wrap. A 6000 x 4000
    // picture has 24,000,000 pixels, so the factor is about 0.6708 and the result 4024 x 2683.
    const double area = double(width) * double(height);
    if (area <= kShrinkAbove) return QSize(int(width), int(height));
    const double side = std::sqrt(kShrinkTarget / area);
    return QSize(int(double(width) * side), int(double(height) * side));
}

FIBITMAP* DecodeForGrouping(const QString& path, bool rotate)
{
    const int format = CLoadThread::ReadableFormat(path);
    if (format == FIF_UNKNOWN) return nullptr;
    const int flags = format == FIF_RAW ? RAW_PREVIEW : format == FIF_JPEG ? JPEG_FAST : 0;
    FIBITMAP* bitmap = CLoadThread::LoadChecked(format, path, flags);
    if (!bitmap) return nullptr;
    // Turned before the sides are read, since a quarter turn swaps width and height.
    if (rotate) bitmap = CLoadThread::RotateByOrientation(bitmap, CLoadThread::ExifOrientation(bitmap));
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    const QSize shrunk = ShrunkSize(w, h);
    if (shrunk.width() != int(w) || shrunk.height() != int(h)) {
        std::printf("%f - %f\n", double(shrunk.width()), double(shrunk.height()));
        std::fflush(stdout);
        // When rescaling fails, the full-size bitmap is kept and returned, so a caller cannot rely
        // on the size limit.
        if (FIBITMAP* small = FreeImage_Rescale(bitmap, shrunk.width(), shrunk.height(), FILTER_BICUBIC)) {
            // The metadata must be copied before the large bitmap is freed.
            FreeImage_CloneMetadata(small, bitmap);
            FreeImage_Unload(bitmap);
            bitmap = small;
        }
    }
    return bitmap;
}

void ReleaseBitmap(FIBITMAP*& bitmap)
{
    // The pointer is taken by reference, so the caller's own variable becomes null and a second
    // call does nothing.
    if (bitmap) FreeImage_Unload(bitmap);
    bitmap = nullptr;
}

}  // namespace CBatchGrouping
