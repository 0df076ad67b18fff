// The merge of a series: one weight map per active exposure by the merge operator's kernel (or a
// detail merge), normalisation and smoothing of the maps, fusion in row bands on the job runner,
// then noise reduction, black and white points, preview sharpening and the heat map.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "CAlignmentScheduler.h"
#include "CExposureSeries.h"
#include "CExposureSeriesShared.h"
#include "COptions.h"
#include "ISeriesWindows.h"
#include "IWindowSettings.h"
#include "MP_Blur.h"
#include "MP_DeGhost.h"
#include "MP_DetailMerge.h"
#include "MP_HDRData.h"
#include "MP_HDRMaps.h"
#include "MP_KernelRegistry.h"
#include "MP_Params.h"
#include "MP_Prepare.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OpenCLManager.h"
#include "PlatformMemory.h"

using namespace SeriesShared;

namespace {

// Start of the previous merge pass, for the "Time since last HDR" line.
double g_lastPassStart = 0.0;

float integralMultiplierOf(int fusionIndex)
{
    static const float kMultipliers[7] = {0, 1, 1, 4, 8, 16, 31};
    return (fusionIndex >= 0 && fusionIndex < 7) ? kMultipliers[fusionIndex] : 0.0f;
}

int runInPlace(const char* kernel, int width, int height, unsigned short* image, MP_Params* params)
{
    return OpenCLManager::getInstance()->executeKernel(kernel, unsigned(width), unsigned(height), image, image, 6, 6,
                                                       params, -1, 0.0f, 0.0f, true, true);
}

void setSpline(MP_Params* params, int row, const float (&points)[12])
{
    for (int i = 0; i < 12; ++i) params->p[row][i] = points[i];
}

void zeroRows(MP_Params* params) { std::memset(params->p, 0, sizeof(params->p)); }

// Detail merges by kernel name; null for a name that has none.
using DetailMerge = int (*)(MP_HDR_DATA*, int, int, int, int, float, float, float);
DetailMerge detailMergeOf(const QString& kernel)
{
    if (kernel == "MP_calcPixelDetailMultiMedian") return MP_calcPixelHDRDetailMultiMedian;
    if (kernel == "MP_calcPixelDetailMedian") return MP_calcPixelHDRDetailMedian;
    if (kernel == "MP_calcPixelDetailRGBMedian") return MP_calcPixelHDRDetailRGBMedian;
    if (kernel == "MP_calcPixelDetailLumBubble") return MP_calcPixelHDRDetailLumBubble;
    if (kernel == "MP_calcPixelDetailCreateLUM") return MP_calcPixelHDRDetailRevealLum;
    return nullptr;
}

// Whether an engine step of the merge finished; one that ran out of memory says so (category 3). A step
// that did not finish leaves its output incomplete: the merge stops there.
bool finished(int status)
{
    if (status == MP_OUTOFMEMORY) postOutOfMemory(3);
    return status == MP_SUCCESS;
}

// The first status of the jobs that is not MP_SUCCESS (a job that could not start counts as out of
// memory), else MP_SUCCESS.
int jobsStatus(const CAlignmentScheduler& scheduler)
{
    for (const CAlignmentThread* job : scheduler.Jobs())
        if (job->m_iResult != MP_SUCCESS) return job->m_iResult;
    return MP_SUCCESS;
}

// A result buffer of a pass: w x h pixels of 16-bit RGB, freed with std::free.
using ResultBuffer = std::unique_ptr<unsigned short, decltype(&std::free)>;
ResultBuffer resultBuffer(unsigned width, unsigned height)
{
    return ResultBuffer(
        static_cast<unsigned short*>(Platform::AllocateLarge(std::size_t(width) * std::size_t(height) * 6, true)),
        &std::free);
}

// Runs 32 row-band jobs of one kind over the record.
int runBandJobs(EAlignmentType kind, MP_HDR_DATA* record, int option)
{
    CAlignmentScheduler scheduler(MP_HDR_JOBS);
    int from = 0;
    for (int r = 1; r <= MP_HDR_JOBS; ++r) {
        CAlignmentThread* job = scheduler.Enqueue(kind);
        job->m_pHDRData = record;
        job->m_iRowFrom = from;
        job->m_iRowTo = MP_HDRJobRowEnd(r, record->height);
        job->m_iOption = option;
        from = job->m_iRowTo;
    }
    scheduler.Process();
    return jobsStatus(scheduler);
}

}  // namespace

bool CExposureSeries::HDR(bool force, bool /*unused*/)
{
    const int savedPanorama = MP_UI_GetPanoramaMode();
    bool started = false;
    try {
        return merge(force, started);
    } catch (const std::bad_alloc&) {
        // Memory ran out outside the passes (a text, the windows' state, the snapshot): a failed merge as
        // one inside a pass is, the shown result untouched, and nothing thrown out to the caller.
        m_State.Clear();
        MP_ClearBuffer();
        try {
            postOutOfMemory(3);
            if (started) ISeriesWindows::Get().MergeFinished();
        } catch (const std::bad_alloc&) {
        }
        MP_UI_SetPanoramaMode(savedPanorama);
        MP_UI_SetIsCalculatingMode(0);
        return false;
    }
}

bool CExposureSeries::merge(bool force, bool& started)
{
    const int savedPanorama = MP_UI_GetPanoramaMode();
    if (!force && !HasStateChanged(true)) return false;
    // A merge of nothing would fuse an empty record: callers never ask for it, and it is refused.
    if (GetNumActive() == 0) return false;
    if (MP_UI_GetPainterPanoramaMode() == 1) MP_UI_SetPanoramaMode(1);

    MP_UI_SetIsCalculatingMode(1);
    const SMergeDockState dock = ISeriesWindows::Get().MergeDock();
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    if (dock.exists) MP_UI_SetIntegralHDRMultiplier(integralMultiplierOf(dock.fusionIndex));
    MP_UI_SetIntegralHDRFusionMetric(0);
    if (dock.exists) MP_UI_SetIntegralHDRFusionMetric(dock.metricIndex);

    ISeriesWindows::Get().MergeStarted();
    started = true;
    const double callStart = MP_UI_GetActualTime();
    CProgress::OpenCategory(3);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));
    RecalcPreviewSeries();
    ISeriesWindows::Get().FitToScreenOnFirstCalculation();
    MP_Pre_calcPixelMWtable(IWindowSettings::Get().LoadOptions().deGhostBlend);

    // In preview mode only the preview is merged; otherwise both sizes, the full one last (or
    // first, when the preview repeats it). Each pass is told its size: the mode is never switched
    // around a pass. Every pass writes into a result buffer of its own, which replaces the shown one
    // only once the whole merge is done: a merge that fails leaves the shown result as it was.
    const bool previewOnly = COptions::getInstance()->m_bPreviewBuffer;
    bool completed = true;
    ResultBuffer full(nullptr, &std::free), preview(nullptr, &std::free);
    const auto pass = [&](bool isPreview, bool finalPass) {
        ResultBuffer& result = isPreview ? preview : full;
        result = isPreview ? resultBuffer(m_uiPreviewWidth, m_uiPreviewHeight) : resultBuffer(m_uiWidth, m_uiHeight);
        if (!result) {
            postOutOfMemory(3);
            return false;
        }
        const bool fromFull = isPreview && full;
        return mergePass(isPreview, finalPass, callStart, result.get(), fromFull ? full.get() : nullptr);
    };
    try {
        // The display buffer comes with the first result buffers.
        if (!m_pusBuffer && !m_pusPreviewBuffer && !CreateBuffer()) {
            postOutOfMemory(3);
            completed = false;
        } else if (previewOnly) {
            completed = pass(true, true);
        } else if (previewRepeatsFull()) {
            completed = pass(false, true) && pass(true, false);
        } else {
            completed = pass(true, false) && pass(false, true);
        }
    } catch (const std::bad_alloc&) {
        postOutOfMemory(3);
        completed = false;
    }
    if (completed) {
        if (full) {
            std::free(m_pusBuffer);
            m_pusBuffer = full.release();
        }
        if (preview) {
            std::free(m_pusPreviewBuffer);
            m_pusPreviewBuffer = preview.release();
        }
    }
    // A merge that ran out of memory leaves the snapshot cleared, so the next request merges again,
    // and the scratch buffer released: a growth that failed would refuse that size again.
    if (!completed) {
        m_State.Clear();
        MP_ClearBuffer();
    }

    ISeriesWindows::Get().MergeFinished();
    MP_UI_SetPanoramaMode(savedPanorama);
    MP_UI_SetIsCalculatingMode(0);
    return completed;
}

bool CExposureSeries::previewRepeatsFull() const
{
    if (m_uiPreviewWidth != m_uiWidth || m_uiPreviewHeight != m_uiHeight) return false;
    if (MP_UI_GetPreviewScalingFactor() != 1.0f || MP_UI_GetHeatmapMode()) return false;
    if (MP_UI_checkKernelIsDetailRemove(m_sKernelName.toLatin1().constData()) == 1) return false;
    const std::size_t pixels = std::size_t(m_uiWidth) * m_uiHeight;
    for (const CExposure* e : m_vExposures) {
        if (!e->m_bActive) continue;
        if (e->m_bSynthetic || e->m_uiPreviewWidth != m_uiWidth || e->m_uiPreviewHeight != m_uiHeight) return false;
        if (!e->m_pusBuffer || !e->m_pusPreviewBuffer || !e->m_pusAutoWeight || !e->m_pusAutoWeightPreview)
            return false;
        if (std::memcmp(e->m_pusBuffer, e->m_pusPreviewBuffer, pixels * 6) != 0) return false;
        if (!e->m_psManualWeight != !e->m_psManualWeightPreview) return false;
        if (e->m_psManualWeight && std::memcmp(e->m_psManualWeight, e->m_psManualWeightPreview, pixels * 2) != 0)
            return false;
    }
    return true;
}

// The weights, their normalisation and smoothing, the fusion, its noise reduction and the black and
// white points of one pass, into the record's result. False when a step did not finish (one that ran
// out of memory said so); the record's result is then incomplete.
bool CExposureSeries::fusePass(MP_HDR_DATA& record, MP_Params& params, const int* marked, int n, bool finalPass,
                               bool preview, bool log)
{
    const int width = record.width, height = record.height;
    unsigned short* result = record.result;
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    const float m = multiplier >= 1.0f ? 0.4f : 0.0f;
    if (finalPass) CProgress::AddMessage(3, tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);
    const float masterLum = MP_HDRMasterEV(marked, record.ev, n);
    const QByteArray kernel = m_sKernelName.toLatin1();
    const bool detailRemove = MP_UI_checkKernelIsDetailRemove(kernel.constData()) == 1;
    const bool focusStacking = MP_UI_checkKernelIsFocusStacking(kernel.constData()) == 1;

    if (detailRemove) {
        const double t0 = MP_UI_GetActualTime();
        if (DetailMerge merge = detailMergeOf(m_sKernelName)) {
            const int status =
                merge(&record, int(14.0f * m_afParameters[1][0] + 2.0f), int(9.0f * m_afParameters[0][0]), n, 3,
                      std::pow(m_afParameters[3][0], 0.62f), 0.01f, preview ? 0.0f : 0.5f);
            if (!finished(status)) return false;
        }
        if (log) std::printf("%11.4f ms %s\n", MP_UI_CalcTimeDifference(t0), kernel.constData());
    } else {
        float s = 0.01f;
        const char* weightKernel = MP_HDRWeightKernelName(n, kernel.constData());
        for (int k = 0; k < n; ++k) {
            MP_HDRSetExposureWeightParams(&params, &record, k, masterLum);
            // A weight map that was not made would keep the map of an earlier merge.
            if (!finished(OpenCLManager::getInstance()->executeKernel(weightKernel, unsigned(width), unsigned(height),
                                                                      record.image[k], record.weightmap[k], 6, 2,
                                                                      &params, 3, s, 0.5f / float(n), true, true)))
                return false;
            s += (0.5f - m) / float(n);
            if (finalPass) CProgress::AddMessage(3, s);
        }
    }

    // Normalisation.
    if (finalPass) CProgress::AddMessage(3, tr("Normalisiere Gewichtungsmaps"), 0, 0.51f - m);
    MP_UI_SetHDRNormalizeMode(focusStacking ? 1 : 0);
    MP_UI_SetTime();
    MP_ClearBuffer();
    if (!finished(runBandJobs(eNORMALIZE_WEIGHTMAPS, &record, ISeriesWindows::Get().MergeDock().depthInverted ? 1 : 0)))
        return false;
    if (log) std::printf("%11.4f ms normalize weightmaps\n", MP_UI_GetTimeDifference());

    // Smoothing of the weight maps.
    if (finalPass) CProgress::AddMessage(3, tr("Glätte Gewichtungsmaps"), 0, 0.55f - m);
    zeroRows(&params);
    const int kind = focusStacking  ? MP_HDRKERNEL_FOCUSSTACKING
                     : detailRemove ? MP_HDRKERNEL_DETAILREMOVE
                                    : MP_HDRKERNEL_WEIGHT;
    const MP_HDRSmoothing smoothing =
        MP_HDRCalcSmoothing(m_afParameters[4][0], width, height, kind, multiplier, MP_UI_GetBlurMode());
    params.p[0][0] = smoothing.radius;
    params.p[1][0] = float(smoothing.passes);
    const double tSmooth = MP_UI_GetActualTime();
    MP_ClearBuffer();
    if (MP_UI_GetPanoramaMode() != 1) {
        for (int k = 0; k < n; ++k)
            if (!finished(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int(smoothing.radius), smoothing.passes, width,
                                                                         height, record.weightmap[k],
                                                                         record.weightmap[k], 2, 2)))
                return false;
    } else {
        CAlignmentScheduler scheduler(3);
        for (int k = 0; k < n; ++k) {
            CAlignmentThread* job = scheduler.Enqueue(eBLUR_WEIGHTMAP);
            job->m_pusReference = record.weightmap[k];
            job->m_pusImage = record.weightmap[k];
            job->m_iWidth = width;
            job->m_iHeight = height;
            job->m_pParams = &params;
        }
        scheduler.Process();
        if (!finished(jobsStatus(scheduler))) return false;
    }
    if (log) std::printf("%11.4f ms HDR Glättung\n", MP_UI_CalcTimeDifference(tSmooth));

    // Fusion.
    if (finalPass) CProgress::AddMessage(3, tr("Fusioniere Belichtungsreihe"), 0, 0.7f - m);
    MP_UI_SetTime();
    MP_ClearBuffer();
    const double tFuse = MP_UI_GetActualTime();
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    MP_HDRResetEVTrackers();
    const int rounds = multiplier >= 1.0f ? 8 : 2;
    const int bands = multiplier >= 1.0f ? 256 : 64;
    int from = 0;
    for (int q = 0; q < rounds; ++q) {
        CAlignmentScheduler scheduler(MP_HDR_JOBS);
        for (int r = 1; r <= MP_HDR_JOBS; ++r) {
            CAlignmentThread* job = scheduler.Enqueue(eHDR_FUSION);
            job->m_pHDRData = &record;
            job->m_iRowFrom = from;
            const double end = std::trunc(double(q) / rounds * height + double(height) * r / bands);
            job->m_iRowTo = int(std::min<double>(height, end));
            from = job->m_iRowTo;
        }
        scheduler.Process();
        if (!finished(jobsStatus(scheduler))) return false;
        if (finalPass) CProgress::AddMessage(3, (0.7f - m) + float(q) / rounds * (m + 0.15f));
    }
    float lowFigure = 1.0f, highFigure = 1.0f;
    m_fDynamicRange = float(MP_UI_calcHDRDynamik(&record, &lowFigure, &highFigure));
    if (log) std::printf("%11.4f ms HDR fusion\n", MP_UI_CalcTimeDifference(tFuse));

    if (MP_UI_GetIsHDRLuminanceBalanceNeeded()) {
        const double t0 = MP_UI_GetActualTime();
        if (!finished(MP_CalcDeGhostLuminanceBalance(&record, width, height))) return false;
        if (log) std::printf("%11.4f ms Luminance Correction\n", MP_UI_CalcTimeDifference(t0));
    }

    // Noise reduction of the result.
    if (finalPass) CProgress::AddMessage(3, tr("Entrausche HDR-Bild"), 0, 0.85f);
    zeroRows(&params);
    params.p[0][0] = m_afParameters[2][0];
    if (params.p[0][0] >= 0.005f) {
        static const float kNoMasking[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
        setSpline(&params, 1, kNoMasking);
        params.p[2][0] = 0.0f;
        params.p[2][1] = 100.0f;
        for (int run = 0; run < 2; ++run) {
            std::memset(params.p[3], 0, sizeof(params.p[3]));
            if (!finished(runInPlace("MP_calcPixelDeNoiseMinMax", width, height, result, &params))) return false;
        }
    }

    // Black and white points.
    if (finalPass) CProgress::AddMessage(3, tr("Automatischer Schwarz/Weißpunkt"), 0, 0.87f);
    MP_UI_SetTime();
    if (ISeriesWindows::Get().MergeDock().weighedBW) {
        zeroRows(&params);
        params.p[1][0] = 0.0f;
        params.p[1][1] = 100.0f;
        if (!finished(runInPlace("MP_calcPixelWeighedBW", width, height, result, &params))) return false;
        params.p[0][0] = 0.05f;
        params.p[1][1] = 50.0f;
        std::memset(params.p[2], 0, sizeof(params.p[2]));
        if (!finished(runInPlace("MP_calcPixelWeighedBW", width, height, result, &params))) return false;
    }
    return true;
}

bool CExposureSeries::mergePass(bool preview, bool finalPass, double callStart, unsigned short* result,
                                const unsigned short* fullResult)
{
    const bool log = timingOutput();
    const double passStart = MP_UI_GetActualTime();
    if (finalPass) CProgress::AddMessage(3, tr("Berechne HDR-Bild"), 0, 0.0f);
    if (log) {
        printRule();
        std::printf("%11.4f ms Time since last HDR - MP_buffer_size:%llu\n", passStart - g_lastPassStart,
                    static_cast<unsigned long long>(MP_GetBufferSize()));
    }
    g_lastPassStart = passStart;

    // Synthetic exposures follow the size this pass works at.
    if (m_pMaster)
        for (CExposure* e : m_vExposures)
            if (e->m_bSynthetic && e->m_bSyntheticPreviewOnly != preview)
                e->Synthetic(m_pMaster, e->m_fExposureValue, preview);

    const int width = int(preview ? m_uiPreviewWidth : m_uiWidth);
    const int height = int(preview ? m_uiPreviewHeight : m_uiHeight);

    MP_HDR_DATA record;
    MP_HDRClearData(&record);
    record.width = width;
    record.height = height;
    int marked[MP_MAX_HDR_IMAGES] = {};
    int n = 0;
    for (CExposure* e : m_vExposures) {
        if (!e->m_bActive) continue;
        if (n == MP_MAX_HDR_IMAGES) break;  // the record has no further slot
        record.image[n] = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
        record.weightmap[n] = preview ? e->m_pusAutoWeightPreview : e->m_pusAutoWeight;
        record.manualweightmap[n] = preview ? e->m_psManualWeightPreview : e->m_psManualWeight;
        record.synthetic[n] = e->m_bSynthetic ? 1 : 0;
        record.globalweight[n] = e->m_fGlobalWeight;
        record.ev[n] = e->m_fAvgLuminance;
        marked[n] = e->m_bMaster ? 1 : 0;
        ++n;
    }
    const int masterSlot = MP_HDRMasterSlot(marked, record.ev, n);
    record.master = masterSlot >= 0 ? record.image[masterSlot] : nullptr;
    record.result = result;

    CreateLuminanceRGBFromMaster();
    record.p[0][0] = m_afParameters[0][0];
    record.p[1][0] = m_afParameters[1][0];
    record.p[3][0] = m_afParameters[3][0];
    record.previewscalingfactor = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    record.sigmoid = ISeriesWindows::Get().MergeDock().sigmoid;
    MP_Params params;
    MP_HDRInitWeightParams(&record, &params);
    if (log)
        std::printf("Resolution (%d,%d) - Megapixel:%f - Preview scaling:%f\n", width, height,
                    double(width) * height / 1000000.0, record.previewscalingfactor);

    if (fullResult) {
        // The preview is the full picture: the full pass just made the same weights and result.
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        std::memcpy(result, fullResult, pixels * 6);
        for (CExposure* e : m_vExposures)
            if (e->m_bActive && e->m_pusAutoWeightPreview && e->m_pusAutoWeight)
                std::memcpy(e->m_pusAutoWeightPreview, e->m_pusAutoWeight, pixels * 2);
    } else if (!fusePass(record, params, marked, n, finalPass, preview, log)) {
        return false;
    }

    // Sharpening of the preview.
    if (preview) {
        zeroRows(&params);
        static const float kMidtones[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
        params.p[0][0] = 0.4f;
        setSpline(&params, 1, kMidtones);
        params.p[2][1] = 100.0f;
        if (!finished(runInPlace("MP_calcPixelSharpen", width, height, result, &params))) return false;
    }

    const double elapsed = MP_UI_CalcTimeDifference(callStart);
    QString tail;
    if (log) {
        const double rate = elapsed > 0.0 ? double(width) * height / elapsed / 1000.0 : 0.0;
        tail = QString::asprintf(" (%5.2f Megapixel/s)", rate);
        std::printf("%11.4f ms HDR calculation time - MP_buffer_size:%llu%s\n", elapsed,
                    static_cast<unsigned long long>(MP_GetBufferSize()), tail.toLatin1().constData());
    }

    if (MP_UI_GetHeatmapMode()) {
        MP_UI_SetTime();
        if (finalPass) CProgress::AddMessage(3, tr("Erzeuge Luminanz-Karte"), 0, 0.94f);
        if (!finished(runBandJobs(eLUMINANCE_MAP, &record, 0))) return false;
        if (log) {
            tail = QString::asprintf("%11.4f ms Luminance Map", MP_UI_GetTimeDifference());
            std::printf("%s\n", tail.toLatin1().constData());
        }
    }
    if (finalPass) CProgress::AddMessage(3, tr("HDR-Berechnung abgeschlossen") + (log ? tail : QString()), 0, 1.0f);
    std::fflush(stdout);
    return true;
}
