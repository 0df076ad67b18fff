// Geometry of the whole series (rotation, flip, mirror, crop) and the rebuilding of its previews
// when the preview resolution changes. Each fans the per-exposure work out to parallel jobs.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CAlignmentScheduler.h"
#include "CExposureSeries.h"
#include "CExposureSeriesShared.h"
#include "ISeriesWindows.h"
#include "MP_Params.h"
#include "MP_DisplayConvert.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "OpenCLManager.h"

using namespace SeriesShared;

namespace {

// One job of the kind per exposure; the limit as the geometry's memory allows.
void runPerExposure(const QVector<CExposure*>& exposures, EAlignmentType kind, int limit, int left = 0, int top = 0,
                    int right = 0, int bottom = 0)
{
    CAlignmentScheduler scheduler(limit);
    for (CExposure* e : exposures) {
        // Enqueue hands back the job before its exposure and crop edges are set, so this relies on
        // no job starting until Process() is called.
        CAlignmentThread* job = scheduler.Enqueue(kind);
        job->m_pExposure = e;
        job->m_iCropLeft = left;
        job->m_iCropTop = top;
        job->m_iCropRight = right;
        job->m_iCropBottom = bottom;
    }
    scheduler.Process();
}

// Frees a result buffer and allocates it for the new size (no test: the next merge recreates
// what is missing).
void reallocate(unsigned short*& buffer, unsigned width, unsigned height)
{
    // A buffer that was never made stays null; only an existing one is replaced, and its old
    // pixels are not carried over.
    if (!buffer) return;
    std::free(buffer);
    // Widening to size_t first keeps the product from wrapping at 32 bits: 40000 x 30000 x 6 is
    // 7.2 billion bytes.
    buffer = static_cast<unsigned short*>(std::malloc(std::size_t(width) * height * 6));
}

}  // namespace

void CExposureSeries::transformAll(int kind, bool swapsSides, const char* name)
{
    const double t0 = MP_UI_GetActualTime();
    MP_ClearBuffer();
    const int limit = MP_UI_getPossibleThreadsFromMemorySize(m_uiWidth + 20, m_uiHeight + 20, 6);
    if (timingOutput()) std::printf("Using up to %d threads at 32BIT\n", limit);
    runPerExposure(m_vExposures, EAlignmentType(kind), limit);
    // The thread limit and the jobs above still work from the old size. Only afterwards do the
    // series' own sides follow a quarter turn, so 6000 x 4000 becomes 4000 x 6000.
    if (swapsSides) {
        std::swap(m_uiWidth, m_uiHeight);
        std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
    }
    std::printf("%11.4f ms %s\n", MP_UI_CalcTimeDifference(t0), name);
}

void CExposureSeries::RotateLeft() { transformAll(eROTATE_LEFT, true, "RotateLeft"); }

void CExposureSeries::RotateRight() { transformAll(eROTATE_RIGHT, true, "RotateRight"); }

void CExposureSeries::Flip() { transformAll(eFLIP, false, "Flip"); }

void CExposureSeries::Mirror() { transformAll(eMIRROR, false, "Mirror"); }

// Crops to a rectangle whose right and bottom edges are exclusive: left 100 and right 1100 give a
// width of 1000. An empty or out-of-range rectangle is refused before anything is touched, and
// flag only selects the job kind.
int CExposureSeries::Resize(int left, int top, int right, int bottom, bool flag)
{
    const double t0 = MP_UI_GetActualTime();
    if (left < 0 || top < 0 || right > int(m_uiWidth) || bottom > int(m_uiHeight) || right <= left || bottom <= top)
        return MP_NORESOLUTION;
    const unsigned nw = unsigned(right - left), nh = unsigned(bottom - top);
    float pw = 0.0f, ph = 0.0f;
    // Saved and put back around the calculation, so a crop leaves the global scaling factor as it
    // was, even when it fails later.
    const float savedFactor = MP_UI_GetPreviewScalingFactor();
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, int(nw), int(nh), MP_UI_GetPreviewSize());
    MP_UI_SetPreviewScalingFactor(savedFactor);

    // Everything that can fail happens before anything changes: every exposure and every buffer of
    // the series is cut, or none is.
    const std::size_t full = std::size_t(nw) * nh, preview = std::size_t(pw) * std::size_t(ph);
    unsigned short* result = m_pusBuffer ? static_cast<unsigned short*>(std::malloc(full * 6)) : nullptr;
    unsigned short* resultPreview =
        m_pusPreviewBuffer ? static_cast<unsigned short*>(std::malloc(preview * 6)) : nullptr;
    unsigned char* display = sm_pbRGBA ? static_cast<unsigned char*>(std::malloc(full * 4)) : nullptr;
    // A null pointer is a failure only where the series already had that buffer; a missing one
    // stays missing. The loop then stops at the first exposure that cannot prepare.
    bool ready = (!m_pusBuffer || result) && (!m_pusPreviewBuffer || resultPreview) && (!sm_pbRGBA || display);
    for (int i = 0; ready && i < m_vExposures.size(); ++i) ready = m_vExposures[i]->PrepareResize(left, top, right, bottom);
    if (!ready) {
        // This also reaches exposures whose PrepareResize failed or never ran, so CancelResize
        // must cope with both.
        for (CExposure* e : m_vExposures) e->CancelResize();
        std::free(result);
        std::free(resultPreview);
        std::free(display);
        return MP_OUTOFMEMORY;
    }

    MP_ClearBuffer();
    const int limit = MP_UI_getPossibleThreadsFromMemorySize(m_uiWidth, m_uiHeight, 6);
    runPerExposure(m_vExposures, flag ? eRESIZE_FLAGGED : eRESIZE, limit, left, top, right, bottom);
    m_uiWidth = nw;
    m_uiHeight = nh;
    m_uiPreviewWidth = unsigned(pw);
    m_uiPreviewHeight = unsigned(ph);
    // The new buffers hold no picture yet and must be filled before they are read. If the old
    // pointer was null, so is its replacement, hence no test here.
    std::free(m_pusBuffer);
    m_pusBuffer = result;
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = resultPreview;
    if (display) {
        std::free(sm_pbRGBA);
        sm_pbRGBA = display;
        sm_uiRGBABytes = full * 4;
    }
    if (timingOutput()) std::printf("CExposureSeries::Resize: %f ms\n", MP_UI_CalcTimeDifference(t0));
    return MP_SUCCESS;
}

void CExposureSeries::RecalcPreview()
{
    MP_ClearBuffer();
    for (CExposure* e : m_vExposures) e->RecalcPreview();
    float pw = 0.0f, ph = 0.0f;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, int(m_uiWidth), int(m_uiHeight), MP_UI_GetPreviewSize());
    m_uiPreviewWidth = unsigned(pw);
    m_uiPreviewHeight = unsigned(ph);
    reallocate(m_pusPreviewBuffer, m_uiPreviewWidth, m_uiPreviewHeight);
}

void CExposureSeries::RecalcPreviewSeries()
{
    // One exposure without pixels ends the call before any setting changes.
    for (const CExposure* e : m_vExposures)
        if (!e->m_pusBuffer) return;
    // RecalcPreview() overwrites these members, so the old size is kept for the comparison and the
    // message.
    const unsigned oldWidth = m_uiPreviewWidth, oldHeight = m_uiPreviewHeight;
    const int W = int(m_uiWidth), H = int(m_uiHeight);
    const float savedFactor = MP_UI_GetPreviewScalingFactor();

    const int d = MP_UI_GetPreviewScaleMode();
    int viewWidth = 0, viewHeight = 0;
    if (d > 0 && ISeriesWindows::Get().ImageViewSize(&viewWidth, &viewHeight) && viewWidth > 150 && viewHeight > 150) {
        double w = W, h = H;
        // Shrinks both sides by 0.1 % a step, keeping the proportions, and never enlarges. For
        // 6000 x 4000 in a 1210 x 900 view it stops at about 1199 x 799.
        while (!(int(w) < viewWidth - 10 && int(h) < viewHeight - 10)) {
            w *= 0.999;
            h *= 0.999;
        }
        // With those numbers, d = 1 gives 1199 x 799, or 0.958 megapixels; d = 2 gives 599 x 399,
        // or 0.239, which is raised to 0.3.
        const double megapixels = std::trunc(h / d) * std::trunc(w / d) / 1000000.0;
        MP_UI_SetPreviewSize(float(std::clamp(megapixels, 0.3, 2.5)));
        std::printf("%d,%d -> %d,%d\n", viewWidth, viewHeight, int(w), int(h));
    }
    float pw = 0.0f, ph = 0.0f;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, W, H, MP_UI_GetPreviewSize());
    MP_UI_SetPreviewScalingFactor(savedFactor);
    // With an unchanged size the existing previews are kept, and the factor has already been
    // restored.
    if (unsigned(pw) == oldWidth && unsigned(ph) == oldHeight) return;

    printRule();
    std::printf("Previews neu erzeugen: %u,%u -> %d,%d\n", oldWidth, oldHeight, int(pw), int(ph));
    const double t0 = MP_UI_GetActualTime();
    RecalcPreview();

    MP_Params params;
    // Zeroed once, so parameters not set in the loop have a defined value for the kernel.
    std::memset(&params, 0, sizeof(params));
    CExposure* master = lastFlaggedMaster();
    const int limit = MP_UI_getPossibleThreadsFromMemorySize(unsigned(W), unsigned(H), 0);
    if (timingOutput()) std::printf("Using up to %d threads at 32BIT\n", limit);
    CAlignmentScheduler scheduler(limit);
    for (CExposure* e : m_vExposures) {
        // A synthetic exposure gets its full-size pixels recomputed from the master before its
        // preview job is queued. The master is left out because it would be both source and
        // target; without a master, the existing pixels are used.
        if (e->m_bSynthetic && master && e != master) {
            params.p[0][0] = 0.5f;
            params.p[1][0] = e->m_fExposureValue;
            OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", unsigned(W), unsigned(H),
                                                        master->m_pusBuffer, e->m_pusBuffer, 6, 6, &params, -1, 0.0f,
                                                        0.0f, true, true);
        }
        scheduler.Enqueue(eRECALC_PREVIEW)->m_pExposure = e;
    }
    scheduler.Process();
    std::printf("%11.4f ms build Preview exposure\n", MP_UI_CalcTimeDifference(t0));
    std::fflush(stdout);
}
