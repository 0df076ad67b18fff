// What the merge weighs the exposures with beyond the operator's weight maps: one global weight
// per exposure by a preset, de-ghost offsets in the manual weight maps, and the congruence of an
// outside exposure with the series.
#include <cmath>
#include <memory>
#include <new>

#include "CAlignmentScheduler.h"
#include "CExposureSeries.h"
#include "CExposureSeriesShared.h"
#include "IWindowSettings.h"
#include "MP_DeGhost.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "MP_ThresholdBitmap.h"

using namespace SeriesShared;

namespace {

// Keeps a computed weight within 0 to 1; the luminance, light-dominant and dark-dominant presets
// pass their results through it.
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Returns an uninitialised map of one byte per pixel, or null when memory runs out, so callers
// test the pointer before use. Widening to size_t before the multiplication keeps large dimensions
// from wrapping in 32-bit arithmetic.
std::unique_ptr<unsigned char[]> byteMap(unsigned width, unsigned height)
{
    return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[std::size_t(width) * height]);
}

}  // namespace

// Each preset overwrites m_fGlobalWeight of the exposures; a number outside 1 to 7 leaves the
// weights as they were.
void CExposureSeries::CalcGlobalHDRWeights(int preset)
{
    switch (preset) {
    case 1: CalcGlobalHDRWeightsEqual(); break;
    case 2: CalcGlobalHDRWeightsLuminance(); break;
    case 3: CalcGlobalHDRWeightsCongruence(); break;
    case 4: CalcGlobalHDRWeightsLuminanceCongruence(); break;
    case 5: CalcGlobalHDRWeightsMasterDominant(); break;
    case 6: CalcGlobalHDRWeightsLightDominant(); break;
    case 7: CalcGlobalHDRWeightsDarkDominant(); break;
    default: break;
    }
}

void CExposureSeries::CalcGlobalHDRWeightsEqual()
{
    for (CExposure* e : m_vExposures) e->m_fGlobalWeight = 0.5f;
}

// Favours exposures whose average preview luminance is near 0.4. The square root makes the weight
// drop quickly at first: 0.4 gives 1.0, 0.15 gives 1 - sqrt(0.25) = 0.5, and 0.9 gives about 0.29.
void CExposureSeries::CalcGlobalHDRWeightsLuminance()
{
    const double t0 = MP_UI_GetActualTime();
    printRule();
    std::printf("Global Luminance HDR Weights\n");
    for (int j = 0; j < m_vExposures.size(); ++j) {
        CExposure* e = m_vExposures[j];
        const float L = MP_UI_GetAverageLuminance(e->m_pusPreviewBuffer, m_uiPreviewWidth, m_uiPreviewHeight);
        const float w = 1.0f - std::sqrt(std::fabs(0.4f - L));
        std::printf("GlobalWeight of Pic %d is %f\n", j, w);
        e->m_fGlobalWeight = clamp01(w);
    }
    std::printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", MP_UI_CalcTimeDifference(t0));
}

// Weights each exposure by the square of its bitmap congruence with the master, so 0.9 becomes
// 0.81. With luminance, that is also multiplied by a factor between 0.5 and 1 for luminances from
// 0 to 1.
void CExposureSeries::congruenceWeights(bool withLuminance)
{
    const double t0 = MP_UI_GetActualTime();
    printRule();
    std::printf("Global HDR Weights\n");
    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    // The master bitmap is built once and must stay intact through the loop, whereas map and
    // scratch are overwritten for each exposure compared.
    auto masterMap = byteMap(pw, ph), map = byteMap(pw, ph), scratch = byteMap(pw, ph);
    CExposure* master = lastFlaggedMaster();
    if (!masterMap || !map || !scratch) return;  // weights stay as they are
    if (master) {
        MP_convertToMTB(master->m_pusPreviewBuffer, masterMap.get(), int(pw), int(ph), nullptr, nullptr, nullptr);
        MP_smoothMTB(2, int(pw), int(ph), masterMap.get(), scratch.get());
    }
    for (int j = 0; j < m_vExposures.size(); ++j) {
        CExposure* e = m_vExposures[j];
        // These defaults stand for the master and for synthetic exposures, and for all exposures
        // when no master is flagged. They give a weight of exactly 1 in both modes.
        float C = 1.0f, D = 1.0f;
        if (e != master && !e->m_bSynthetic && master) {
            MP_convertToMTB(e->m_pusPreviewBuffer, map.get(), int(pw), int(ph), nullptr, nullptr, nullptr);
            MP_smoothMTB(2, int(pw), int(ph), map.get(), scratch.get());
            C = MP_calcMTBcongruence(masterMap.get(), map.get(), int(pw), int(ph));
            const float L = MP_UI_GetAverageLuminance(e->m_pusPreviewBuffer, pw, ph);
            // Distance from mid-grey, scaled so that a luminance of 0.5 gives 0 and both 0 and 1
            // give 1.
            D = 2.0f * std::fabs(0.5f - L);
        }
        if (withLuminance) {
            // Mid-grey exposures get half weight, very dark or very bright ones full weight. The
            // fourth root rises steeply: at luminance 0.45, D is 0.1 and f already about 0.78.
            const float f = 0.5f + 0.5f * std::pow(D, 0.25f);
            e->m_fGlobalWeight = C * C * f;
            std::printf("GlobalWeight of Pic %d is %f * %f = %f\n", j, C * C, f, e->m_fGlobalWeight);
        } else {
            e->m_fGlobalWeight = C * C;
            std::printf("GlobalWeight of Pic %d is %f\n", j, e->m_fGlobalWeight);
        }
    }
    std::printf(withLuminance ? "%11.4f ms CalcGlobalHDRWeights()\n" : "%11.4f ms CalcGlobalHDRWeightsCongruence()\n",
                MP_UI_CalcTimeDifference(t0));
}

void CExposureSeries::CalcGlobalHDRWeightsCongruence() { congruenceWeights(false); }

void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence() { congruenceWeights(true); }

// Weights fall with the distance in list position from the master, not with image content. With
// five exposures and the master at index 2, the weights are about 0.50, 0.70, 1, 0.70, 0.50. The
// distance is at most n - 1, so no weight reaches 0.
void CExposureSeries::CalcGlobalHDRWeightsMasterDominant()
{
    const int n = m_vExposures.size();
    // The middle position stands in when there is no master or when it isn't in the list, where
    // indexOf returns -1.
    int m = n / 2;
    if (m_pMaster) {
        const int at = m_vExposures.indexOf(m_pMaster);
        if (at >= 0) m = at;
    }
    for (int j = 0; j < n; ++j)
        m_vExposures[j]->m_fGlobalWeight = 1.0f - std::pow(std::fabs(float(m - j)) / float(n), 0.75f);
}

namespace {

// The preview luminance of every exposure and their range (hi raised above lo when they meet).
struct LuminanceRange {
    // Holds one value per exposure in list order, so callers can index it with the exposure's own
    // position.
    QVector<float> L;
    float lo = 1.0f, hi = 0.0f;
};

LuminanceRange luminanceRange(const QVector<CExposure*>& exposures, unsigned width, unsigned height)
{
    LuminanceRange r;
    for (const CExposure* e : exposures) {
        r.L.append(MP_UI_GetAverageLuminance(e->m_pusPreviewBuffer, width, height));
        r.lo = std::min(r.lo, r.L.back());
        r.hi = std::max(r.hi, r.L.back());
    }
    // Both callers divide by hi - lo, so equal luminances, a single exposure or an empty list must
    // not leave a zero range.
    if (r.lo >= r.hi) r.hi = r.lo + 0.001f;
    return r;
}

}  // namespace

// The brightest exposure gets 1. Scaling to 0.001 to 1 before the fourth root leaves the darkest
// at about 0.18 instead of 0, and one halfway up the range gets about 0.84.
void CExposureSeries::CalcGlobalHDRWeightsLightDominant()
{
    const LuminanceRange r = luminanceRange(m_vExposures, m_uiPreviewWidth, m_uiPreviewHeight);
    for (int j = 0; j < m_vExposures.size(); ++j)
        m_vExposures[j]->m_fGlobalWeight = clamp01(std::pow((r.L[j] - r.lo) / (r.hi - r.lo) * 0.999f + 0.001f, 0.25f));
}

// The darkest exposure gets 1 and the weight falls linearly with luminance. The extra 0.1 in the
// divisor keeps the brightest above 0: for a range of 0.1 to 0.8 it gets 1 - 0.7 / 0.8 = 0.125.
void CExposureSeries::CalcGlobalHDRWeightsDarkDominant()
{
    const LuminanceRange r = luminanceRange(m_vExposures, m_uiPreviewWidth, m_uiPreviewHeight);
    for (int j = 0; j < m_vExposures.size(); ++j)
        m_vExposures[j]->m_fGlobalWeight = clamp01(1.0f - (r.L[j] - r.lo) / (r.hi + 0.1f - r.lo));
}

// Compares each real exposure with one reference in parallel jobs, then smooths the manual weight
// maps of those whose job reported 1. The maps belong to the exposures and are handed to the jobs
// as plain pointers.
void CExposureSeries::CalcDeGhostWeights(float strength)
{
    CProgress::OpenCategory(8);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    CProgress::AddMessage(8, tr("Ermittle Geisterbilder"), 0, 0.0f);
    MP_ClearBuffer();
    printRule();
    std::printf("Automatic De-Ghosting\n");

    CreateLuminanceRGBFromMaster();
    const SLoadOptions options = IWindowSettings::Get().LoadOptions();
    MP_UI_SetDeGhostLocalMode(options.deGhostLocal ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(options.deGhostLocalMethod);

    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    auto reference = byteMap(pw, ph);
    // Leaving early still moves the progress category to its end. The empty check also protects
    // the access to m_vExposures[refIndex] below.
    if (!reference || m_vExposures.isEmpty()) {
        CProgress::AddMessage(8, 1.0f);
        return;
    }
    double t0 = MP_UI_GetActualTime();
    std::printf("Find best exposure:\n");
    // The last exposure flagged as master wins; without a flag the first one is the reference.
    int refIndex = 0;
    for (int i = 0; i < m_vExposures.size(); ++i)
        if (m_vExposures[i]->m_bMaster) refIndex = i;
    CExposure* ref = m_vExposures[refIndex];
    std::printf("Best Exposure is %d: 0\n", refIndex);
    // Local detection judges what its windows leave uncertain (flat areas) on the global bitmaps.
    decltype(reference) referenceGlobal;
    if (options.deGhostLocal) {
        MP_convertToDeGhostMTBlocal(ref->m_pusPreviewBuffer, reference.get(), int(pw), int(ph), nullptr, nullptr);
        // If this allocation fails, detection goes on and the jobs receive a null global bitmap,
        // as they do when local mode is off.
        referenceGlobal = byteMap(pw, ph);
        if (referenceGlobal)
            MP_convertToDeGhostMTB(ref->m_pusPreviewBuffer, referenceGlobal.get(), int(pw), int(ph), nullptr, nullptr);
    } else
        MP_convertToDeGhostMTB(ref->m_pusPreviewBuffer, reference.get(), int(pw), int(ph), nullptr, nullptr);
    std::printf("%11.4f ms Reference MTB\n", MP_UI_CalcTimeDifference(t0));
    CProgress::AddMessage(8, 0.2f);

    // Detection, one job per exposure.
    t0 = MP_UI_GetActualTime();
    // Keeps exposures instead of jobs, since the detection scheduler ends with its block while the
    // smoothing passes still need the result.
    QVector<CExposure*> marked;
    {
        const int limit = MP_UI_getPossibleThreadsFromMemorySize(m_uiWidth, m_uiHeight, 1);
        if (timingOutput()) std::printf("Using up to %d threads at 32BIT\n", limit);
        CAlignmentScheduler scheduler(limit);
        for (int i = 0; i < m_vExposures.size(); ++i) {
            CExposure* e = m_vExposures[i];
            // The reference would only be compared with itself, and synthetic exposures are left
            // out too; neither gets a job, so their maps aren't smoothed here.
            if (e->m_bSynthetic || e == ref) continue;
            CAlignmentThread* job = scheduler.Enqueue(eDEGHOST);
            job->m_iWidth = int(m_uiWidth);
            job->m_iHeight = int(m_uiHeight);
            job->m_iWidth2 = int(pw);
            job->m_iHeight2 = int(ph);
            job->m_pusImage = e->m_pusPreviewBuffer;
            // Every job reads the same reference bitmaps, which must therefore outlive Process().
            job->m_pcReferenceMTB = reference.get();
            job->m_pcReferenceGlobalMTB = referenceGlobal.get();
            job->m_fDeGhostThreshold = strength;
            job->m_pPreviewMap = e->m_psManualWeightPreview;
            job->m_pMap = e->m_psManualWeight;
            job->m_pExposure = e;
            job->m_iIndex = i;
        }
        scheduler.Process();
        for (const CAlignmentThread* job : scheduler.Jobs())
            if (job->m_iResult == 1) marked.append(job->m_pExposure);
    }
    std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_UI_CalcTimeDifference(t0));
    CProgress::AddMessage(8, tr("Glätte Geisterbildbereiche"), 0, 0.7f);

    // Smoothing of the offsets, at full size and at preview size.
    for (int pass = 0; pass < 2; ++pass) {
        const bool full = pass == 0;
        const unsigned w = full ? m_uiWidth : pw, h = full ? m_uiHeight : ph;
        t0 = MP_UI_GetActualTime();
        MP_Params params;
        std::memset(&params, 0, sizeof(params));
        // Scales with the longer side, so both passes smooth over about the same share of the
        // picture, and shrinks as strength grows. For 6000 pixels, strength 0.5 gives about 748
        // and strength 1 about 57.
        params.p[0][0] = float(std::max(w, h)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
        params.p[1][0] = 2.0f;
        CAlignmentScheduler scheduler(MP_UI_getPossibleThreadsFromMemorySize(w, h, 2));
        for (CExposure* e : marked) {
            CAlignmentThread* job = scheduler.Enqueue(eBLUR_DEGHOSTMAP);
            job->m_pMap = full ? e->m_psManualWeight : e->m_psManualWeightPreview;
            job->m_iWidth = int(w);
            job->m_iHeight = int(h);
            // All jobs of a pass share this one local block, so it must stay alive and unchanged
            // until Process() returns.
            job->m_pParams = &params;
        }
        scheduler.Process();
        std::printf(full ? "%11.4f ms CalcDeGhostBlur()-Fullsize\n" : "%11.4f ms CalcDeGhostBlur()-Preview\n",
                    MP_UI_CalcTimeDifference(t0));
    }
    CProgress::AddMessage(8, 1.0f);
    std::fflush(stdout);
}

// Rates how well an exposure outside the series fits it, as average bitmap congruence times the
// square root of a capture-time factor. A null exposure, an empty series, a different full size or
// a different file extension gives 0 at once, as does a failed allocation later.
float CExposureSeries::CalcCongruence(CExposure* exposure)
{
    if (!exposure || m_vExposures.isEmpty()) return 0.0f;
    if (exposure->m_uiWidth != m_uiWidth || exposure->m_uiHeight != m_uiHeight) return 0.0f;
    // Takes the text after the last dot, without changing its case, so "JPG" and "jpg" count as
    // different. Names without a dot yield an empty string and match each other.
    auto extension = [](const QString& name) {
        const int dot = name.lastIndexOf('.');
        return dot < 0 ? QString() : name.mid(dot + 1);
    };
    if (extension(exposure->m_sFileName) != extension(m_vExposures[0]->m_sFileName)) return 0.0f;

    const int n = m_vExposures.size();
    float t = 1.0f;
    const int g = exposure->m_iCaptureTime;
    // The time factor stays 1 when the capture time is negative, which counts as unknown, or when
    // the series has fewer than three exposures.
    if (g >= 0 && n > 2) {
        int lo = -1, hi = -1;
        for (const CExposure* e : m_vExposures) {
            if (e->m_iCaptureTime < 0) continue;
            if (lo < 0 || e->m_iCaptureTime < lo) lo = e->m_iCaptureTime;
            if (hi < 0 || e->m_iCaptureTime > hi) hi = e->m_iCaptureTime;
        }
        // lo is still -1 when no exposure in the series has a usable time. Within the series' time
        // span the factor is 1; outside it falls linearly, so 300 past the end gives 0.75 and 1200
        // or more gives 0.
        if (lo >= 0) {
            if (g < lo)
                t = 1.0f - float(lo - g) / 1200.0f;
            else if (g > hi)
                t = 1.0f - float(g - hi) / 1200.0f;
            if (t < 0.0f) t = 0.0f;
        }
    }
    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    auto a = byteMap(pw, ph), b = byteMap(pw, ph), c = byteMap(pw, ph);
    if (!a || !b || !c) return 0.0f;
    // The candidate's bitmap is prepared once and reused for every comparison below; b serves as
    // scratch here and again in the loop.
    MP_convertToMTB(exposure->m_pusPreviewBuffer, a.get(), int(pw), int(ph), nullptr, nullptr, nullptr);
    MP_smoothMTB(2, int(pw), int(ph), a.get(), b.get());
    // Limits the work on long series by sampling: up to 39 exposures are all compared, while 100
    // give a step of 5 and 20 comparisons.
    const int s = std::max(1, n / 20);
    float sum = 0.0f;
    for (int i = 0; i < n; i += s)
        sum += MP_UI_CalcImageCongruenceConstantSrc(a.get(), b.get(), c.get(), m_vExposures[i]->m_pusPreviewBuffer,
                                                    int(pw), int(ph));
    // The square root softens the time penalty: a factor of 0.25 only halves the result.
    return std::sqrt(t) * sum / (float(n) / float(s));
}
