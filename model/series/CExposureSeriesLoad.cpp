// Loading a bracket into the series: parallel decoding, one common size, one exposure per image,
// the master, synthetic exposures on a first load, then alignment and the first merge.
#include <FreeImage.h>

#include <cassert>
#include <cmath>

#include "CExposureSeries.h"
#include "CExposureSeriesShared.h"
#include "CImageLoader.h"
#include "ISeriesWindows.h"
#include "IWindowSettings.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "Platform.h"

using namespace SeriesShared;

namespace {

FREE_IMAGE_FILTER filterOf(int index)
{
    switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default:
        // The load options give 0..5; a stored file is checked when it is read.
        assert(false && "scaling filter out of range");
        return FILTER_BILINEAR;
    }
}

inline constexpr double kMinimumSide = 500.25;

}  // namespace

FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height, double maxMegapixels)
{
    return rescale(bitmap, scale, width, height, IWindowSettings::Get().LoadOptions(), maxMegapixels);
}

FIBITMAP* CExposureSeries::rescale(FIBITMAP* bitmap, float scale, int width, int height, const SLoadOptions& options,
                                   double maxMegapixels)
{
    if (!bitmap) return nullptr;
    const double s = scale > 0.0f ? double(scale) : std::sqrt(0.01 * options.scalePercent);
    const long long p = static_cast<long long>(std::trunc(100.0 * s));
    const long long W = FreeImage_GetWidth(bitmap), H = FreeImage_GetHeight(bitmap);
    double tw = double(W * p / 100), th = double(H * p / 100);

    if (tw < 1.0) tw = 1.0;
    if (th < 1.0) th = 1.0;
    if (tw < kMinimumSide || th < kMinimumSide) {
        const double f = std::min(tw / kMinimumSide, th / kMinimumSide);
        tw /= f;
        th /= f;
    }
    while (tw * th / 1000000.0 > maxMegapixels) {
        tw *= 0.995;
        th *= 0.995;
    }
    if (width > 0 && height > 0) {
        tw = width;
        th = height;
    }
    if (std::fabs(double(W) - tw) < 1.0 && std::fabs(double(H) - th) < 1.0) return bitmap;

    std::printf("ReScaling Image: %lld,%lld -> %d,%d\n", W, H, int(tw), int(th));
    const double t0 = MP_UI_GetActualTime();
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(tw), int(th), filterOf(options.scaleFilter));
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_UI_CalcTimeDifference(t0));
    if (!scaled) {
        // A picture above the load limit is never kept at its size: it is refused (unloaded, null)
        // like one that could not be decoded. One within the limit stays as it is.
        if (double(W) * double(H) / 1000000.0 <= maxMegapixels) return bitmap;
        std::printf("ReScaling failed: the picture stays above the load limit and is refused\n");
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    std::printf("Clone Metadata\n");
    FreeImage_CloneMetadata(scaled, bitmap);
    std::printf("Unload Source Image\n");
    FreeImage_Unload(bitmap);
    std::fflush(stdout);
    return scaled;
}

FIBITMAP* CExposureSeries::commonSize(FIBITMAP* bitmap, int fixedWidth, int fixedHeight, const SLoadOptions& options)
{
    if (!bitmap) return nullptr;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const double q = double(fixedWidth) * fixedHeight / (double(w) * h);
    const double fixedAspect = double(fixedWidth) / std::max(1, fixedHeight);
    const double aspect = double(w) / std::max(1, h);
    if (timingOutput()) {
        std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", fixedWidth, fixedHeight, w, h);
        std::printf("  Quotient: %f -> Scale: %f -> Aspect fixed: %f - Actual: %f\n", q, -1.0, fixedAspect, aspect);
    }
    // Nearly the common size and shape: exactly the common size; otherwise as the options say
    // (and Add refuses it when the size then differs).
    if (q >= 0.5 && q <= 2.0 && std::fabs(fixedAspect - aspect) < 0.25)
        return rescale(bitmap, -1.0f, fixedWidth, fixedHeight, options);
    return rescale(bitmap, -1.0f, -1, -1, options);
}

bool CExposureSeries::Add(const SExposure& entry)
{
    if (m_vExposures.size() >= kMaxExposures) {
        CProgress::AddMessage(0, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        return true;
    }
    FIBITMAP* bitmap = entry.m_pBitmap;
    auto* exposure = new CExposure;
    // Until Prepare takes it, a refused image's bitmap is given back here.
    auto refuse = [&]() {
        if (bitmap) FreeImage_Unload(bitmap);
        delete exposure;
        return m_vExposures.size() >= kMaxExposures;
    };
    if (!exposure->Load(entry.m_sFilePath, bitmap)) {
        if (bitmap) postOutOfMemory(2);
        return refuse();
    }
    if (!m_vExposures.isEmpty()) {
        if (timingOutput())
            std::printf("Size Match (Series - New Image): %u,%u - %u,%u\n", m_uiWidth, m_uiHeight, exposure->m_uiWidth,
                        exposure->m_uiHeight);
        if (exposure->m_uiWidth != m_uiWidth || exposure->m_uiHeight != m_uiHeight) {
            CProgress::AddMessage(
                1, exposure->m_sFileName + ": " + tr("Die geladene Bilddatei hat nicht die passene Auflösung."), 2);
            return refuse();
        }
    } else {
        if (exposure->m_uiWidth < 500 || exposure->m_uiHeight < 500) {
            CProgress::AddMessage(
                1, exposure->m_sFileName + ": " + tr("Die geladene Bilddatei hat eine zu geringe Auflösung."), 2);
            return refuse();
        }
        m_uiWidth = exposure->m_uiWidth;
        m_uiHeight = exposure->m_uiHeight;
        m_uiPreviewWidth = exposure->m_uiPreviewWidth;
        m_uiPreviewHeight = exposure->m_uiPreviewHeight;
    }
    if (!exposure->Prepare(bitmap, entry.m_fLuminance)) {  // Prepare unloads the bitmap
        if (bitmap) postOutOfMemory(2);
        delete exposure;
        if (m_vExposures.isEmpty()) m_uiWidth = m_uiHeight = m_uiPreviewWidth = m_uiPreviewHeight = kUnknownSize;
        return m_vExposures.size() >= kMaxExposures;
    }
    m_vExposures.append(exposure);
    return m_vExposures.size() >= kMaxExposures;
}

void CExposureSeries::AddSeries(QVector<SExposure>& list)
{
    CProgress::OpenCategory(1);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!CreateDummyBuffer()) {
        postOutOfMemory(2);
        ClearDummyBuffer();
        for (SExposure& entry : list)
            if (entry.m_pBitmap) {
                FreeImage_Unload(entry.m_pBitmap);
                entry.m_pBitmap = nullptr;
            }
        return;
    }

    const int before = m_vExposures.size();
    // Entries that come with their decoded picture are not opened again; the others are decoded here.
    CImageLoader loader;
    for (const SExposure& entry : list)
        if (!entry.m_sFilePath.isEmpty() && !entry.m_pBitmap) loader.Enqueue(entry.m_sFilePath, true);
    loader.Load();
    // One picture per entry with a path, in list order.
    QVector<FIBITMAP*> bitmaps;
    QVector<float> luminances;
    for (int i = 0, fromLoader = 0; i < list.size(); ++i) {
        SExposure& entry = list[i];
        if (entry.m_sFilePath.isEmpty()) continue;
        if (entry.m_pBitmap) {
            bitmaps << entry.m_pBitmap;
            luminances << entry.m_fLuminance;
            entry.m_pBitmap = nullptr;  // handed on
            continue;
        }
        bitmaps << (fromLoader < loader.m_vBitmaps.size() ? loader.m_vBitmaps[fromLoader] : nullptr);
        luminances << (fromLoader < loader.m_vLuminances.size() ? loader.m_vLuminances[fromLoader] : -1.0f);
        if (fromLoader < loader.m_vBitmaps.size()) loader.m_vBitmaps[fromLoader] = nullptr;
        ++fromLoader;
    }

    CProgress::OpenCategory(2);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));

    // Every bitmap is brought to its size first. The first decoded one fixes the common size;
    // the others depend only on it and on the load options, so they are rescaled in parallel
    // (with a snapshot of the options taken here, on the calling thread).
    const SLoadOptions options = IWindowSettings::Get().LoadOptions();
    QVector<bool> decoded;
    for (const FIBITMAP* b : bitmaps) decoded << (b != nullptr);
    int fixedWidth = -1, fixedHeight = -1;
    int first = 0;
    while (first < bitmaps.size() && !bitmaps[first]) ++first;
    if (first < bitmaps.size()) {
        bitmaps[first] = rescale(bitmaps[first], -1.0f, -1, -1, options);
        if (bitmaps[first]) {
            fixedWidth = int(FreeImage_GetWidth(bitmaps[first]));
            fixedHeight = int(FreeImage_GetHeight(bitmaps[first]));
        }
    }
    if (fixedWidth > 0) {
        QVector<FIBITMAP**> rest;
        for (int i = first + 1; i < bitmaps.size(); ++i)
            if (bitmaps[i]) rest.append(&bitmaps[i]);
        // On the engine's task pool, one band of pictures per task; a picture whose band a cancel request
        // dropped is brought to the size here all the same: every picture of the series must share it.
        QVector<char> done(rest.size(), 0);
        MP_ForEachBand(int(rest.size()), [&](int from, int to, int) {
            for (int i = from; i < to; ++i) {
                *rest[i] = commonSize(*rest[i], fixedWidth, fixedHeight, options);
                done[i] = 1;
            }
        });
        for (qsizetype i = 0; i < rest.size(); ++i)
            if (!done[i]) *rest[i] = commonSize(*rest[i], fixedWidth, fixedHeight, options);
    }
    // A decoded picture that rescaling refused was too large for the memory it would have needed.
    for (int i = 0; i < bitmaps.size(); ++i)
        if (decoded[i] && !bitmaps[i]) {
            postOutOfMemory(2);
            break;
        }

    int next = 0;  // the loader's next bitmap
    bool stoppedFull = false, leftOver = false;
    const int entries = list.size();
    for (int c = 1; c <= entries; ++c) {
        SExposure& entry = list[c - 1];
        if (entry.m_sFilePath.isEmpty()) continue;
        CProgress::AddMessage(2, CExposure::ExtractFileName(entry.m_sFilePath) + ": " + tr("Bild wird vorbereitet"), 0,
                              float(c) / float(entries));
        entry.m_pBitmap = next < bitmaps.size() ? bitmaps[next] : nullptr;
        entry.m_fLuminance = next < luminances.size() ? luminances[next] : -1.0f;
        if (next < bitmaps.size()) bitmaps[next] = nullptr;  // handed on
        ++next;
        const bool full = Add(entry);
        entry.m_pBitmap = nullptr;  // taken by the exposure or unloaded
        if (full) {
            CProgress::AddMessage(2, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            for (int i = next; i < bitmaps.size(); ++i)
                if (bitmaps[i]) {
                    FreeImage_Unload(bitmaps[i]);
                    bitmaps[i] = nullptr;
                    leftOver = true;
                }
            stoppedFull = true;
            break;
        }
    }
    if ((stoppedFull && leftOver) || loader.HasNext())
        CProgress::AddMessage(2, tr("Es konnten nicht alle Bilder geladen werden."), 2);

    UpdateMaster();
    if (m_vExposures.size() > before) {
        Sort();
        if (m_bFirstLoad) {
            m_bFirstLoad = false;
            if (MP_UI_GetLoadedIsHDRMode() == 0) {
                const int loaded = m_vExposures.size();
                if (loaded == 1) {
                    AddSynthetic(nullptr, 0.0f, false, false);
                    AddSynthetic(nullptr, 0.75f, true, false);
                } else if (loaded == 2) {
                    if (m_vExposures[0] == m_pMaster)
                        AddSynthetic(nullptr, 0.0f, false, false);
                    else
                        AddSynthetic(nullptr, 0.75f, true, false);
                }
            }
        }
        ClearDummyBuffer();
        AlignAndOptimizeFromDialog(nullptr);
        ISeriesWindows::Get().RecordStatistic("m_iLargestImageLoaded", (long long)m_uiWidth * m_uiHeight);
        HDR(false, true);
    }
    ClearDummyBuffer();
}
