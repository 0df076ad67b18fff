// Alignment of the exposures onto the master (rotation, shift, zoom, mesh and fine mesh searches
// over one or more passes, with an automatic crop), the spreading of the exposures' brightness,
// and the run of both and of de-ghosting as the load options say.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "CAlignmentScheduler.h"
#include "CExposureSeries.h"
#include "CExposureSeriesShared.h"
#include "IWindowSettings.h"
#include "MP_AlignSettings.h"
#include "MP_Alignment.h"
#include "MP_LuminanceStats.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_ThresholdBitmap.h"
#include "OpenCLManager.h"

using namespace SeriesShared;

namespace {

// Re-exposes a full-size picture in place from one exposure setting to another (exchanging the
// two undoes it up to rounding). False when it did not run (the picture is then as it was).
bool reExpose(unsigned short* image, unsigned width, unsigned height, float from, float to)
{
    if (!image) return true;
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = from;
    params.p[1][0] = to;
    return OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height, image, image, 6, 6,
                                                       &params, -1, 0.0f, 0.0f, true, true) == MP_SUCCESS;
}

// Restores the engine's timing-output switch on every way out.
struct TimingSwitch {
    int saved = MP_UI_GetShowExecuteKernelOutput();
    explicit TimingSwitch(int on) { MP_UI_SetShowExecuteKernelOutput(on); }
    ~TimingSwitch() { MP_UI_SetShowExecuteKernelOutput(saved); }
};

struct Step {
    EAlignmentType kind;
    const char* message;  // translated where it is shown
    const char* timing;
    bool combinesCrop;
    bool mesh;  // detail and micro detail
};

const Step kRotation{eALIGN_ROTATE, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
                     "AlignRotate Gesamt", true, false};
const Step kShift{eALIGN_SCROLL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
                  "AlignScroll Gesamt", true, false};
const Step kZoom{eALIGN_ZOOM, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"), "AlignZoom Gesamt",
                 true, false};
const Step kDetail{eALIGN_DETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"),
                   "AlignDetail Gesamt", false, true};
const Step kMicro{eALIGN_MICRODETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"),
                  "AlignMikro Gesamt", false, true};

}  // namespace

bool CExposureSeries::Align(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail, bool microDetail,
                            float radius, float quality, bool crop, int curveType, bool multiPass, CExposure* exposure)
{
    const double callStart = MP_UI_GetActualTime();
    CProgress::OpenCategory(6);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    MP_UI_SetAlignQualityValues(unsigned(IWindowSettings::Get().LoadOptions().alignQuality));
    TimingSwitch timing(1);
    MP_UI_CalcZoomTable(curveType);
    unsigned width = m_uiWidth, height = m_uiHeight;
    printRule();
    std::printf("Alignment -> Radius: %f Quality: %f\n", radius, quality);
    float progress = 0.0f;
    CProgress::AddMessage(6, tr("Berechne Bildausrichtung"), 0, progress);

    CExposure* master = m_pMaster;
    const int steps = int(shift) + int(rotation) + int(zoom) + int(detail) + int(microDetail);
    const float stepShare = steps == 0 ? 0.95f : (shift ? 0.85f : 0.95f) / float(steps);
    MP_ClearBuffer();
    CreateLuminanceRGBFromMaster();
    if (!master || !master->m_pusBuffer) return false;

    QVector<CExposure*> candidates;
    int loadedOthers = 0;
    for (CExposure* e : m_vExposures) {
        if (e == master || e->m_bSynthetic) continue;
        ++loadedOthers;
        if (!exposure || e == exposure) candidates.append(e);
    }
    std::printf("%d Pictures found for alignment\n", int(candidates.size()));
    const int n = candidates.size();

    // The reference bitmaps and a copy of every picture the run changes (the candidates and the
    // master) are taken before anything is touched: without them the series stays exactly as it
    // was, and with them a failed job puts every picture back.
    const std::size_t pixels = std::size_t(width) * height;
    std::unique_ptr<unsigned char[]> reference(new (std::nothrow) unsigned char[pixels]);
    std::unique_ptr<unsigned char[]> referenceScratch(new (std::nothrow) unsigned char[pixels]);
    QVector<CExposure*> kept = candidates;
    kept.append(master);
    std::vector<std::unique_ptr<unsigned short[]>> copies;
    bool ready = reference && referenceScratch;
    for (int i = 0; ready && i < kept.size(); ++i) {
        copies.emplace_back(new (std::nothrow) unsigned short[pixels * 3]);
        ready = copies.back() != nullptr && kept[i]->m_pusBuffer != nullptr;
    }
    // A load with alignment leaves the previews to the end of this call, whatever its outcome.
    auto buildPreviews = [this](unsigned w, unsigned h) {
        const int previewLimit = MP_UI_getPossibleThreadsFromMemorySize(w, h, 0);
        std::printf("Using up to %d threads at 32BIT\n", previewLimit);
        CAlignmentScheduler scheduler(previewLimit);
        for (CExposure* e : m_vExposures) scheduler.Enqueue(eRECALC_PREVIEW)->m_pExposure = e;
        scheduler.Process();
    };
    if (!ready) {
        postOutOfMemory(6);
        copies.clear();
        buildPreviews(width, height);
        return false;
    }
    // The copies hold the pictures as they were at the start or after the last crop (which
    // changes every exposure of the series, so a later failure can go back only that far).
    auto keepCopies = [&](std::size_t values) {
        for (int i = 0; i < kept.size(); ++i)
            std::memcpy(copies[std::size_t(i)].get(), kept[i]->m_pusBuffer, values * sizeof(unsigned short));
    };
    keepCopies(pixels * 3);

    // A job that failed or never started, or a re-exposure that did not run, fails the whole run: no
    // further step, no crop, and every picture goes back to its copy.
    bool failed = false;
    CProgress::AddMessage(6, tr("Masterbild wird temporär umbelichtet"), 0, progress);
    const float masterLum = MP_UI_GetAverageLuminance(master->m_pusBuffer, width, height);
    if (!reExpose(master->m_pusBuffer, width, height, 0.5f, 1.0f - masterLum)) failed = true;
    std::vector<float> factor(std::size_t(n), -1.0f);
    if (steps > 0 && n > 0 && !failed) {
        const double t0 = MP_UI_GetActualTime();
        for (int i = 0; i < n && !failed; ++i) {
            CExposure* e = candidates[i];
            const float G = e->m_fAvgLuminance;
            if (G > 0.02f && G < 0.98f) continue;
            factor[std::size_t(i)] = (1.0f - G) * (1.0f - G);
            std::printf("Umbelichtung von %f auf %f\n", G, factor[std::size_t(i)]);
            CProgress::AddMessage(6, e->m_sFileName + " " + tr("wird temporär umbelichtet"), 0, progress);
            if (!reExpose(e->m_pusBuffer, width, height, 0.5f, factor[std::size_t(i)])) failed = true;
        }
        std::printf("%11.4f ms Umbelichtung\n", MP_UI_CalcTimeDifference(t0));
    }

    MP_UI_SetAlignMultiPassMode(multiPass ? 1 : 0);
    const bool multi = MP_UI_GetAlignMultiPassMode() != 0;
    const int maxPasses = multi ? std::max(2, MP_align_mulitpass_maxpasses) : 1;
    const int minPasses = multi ? 2 : 1;

    // Per candidate, whether any search found it a better place; a frame that ends without one
    // stays where it was taken, and the log says so.
    std::vector<bool> confirmed(std::size_t(n), false);
    const int limit = MP_UI_getPossibleThreadsFromMemorySize(width, height, 8);
    std::printf("Using up to %d threads at 32BIT\n", limit);
    std::vector<std::unique_ptr<unsigned char[]>> work;
    for (int i = 0; i < std::min(32, loadedOthers); ++i)
        work.emplace_back(new (std::nothrow) unsigned char[pixels * 8]);  // null: the search allocates
    // A frame keeps its work buffer through the call, so that a search takes the bitmap the search
    // before made of the same unchanged picture instead of converting it again (on a tripod every
    // search ends unchanged; a frame searched again against its neighbour has not moved either).
    // Only with a buffer for every frame. A search that moves its frame drops the record itself;
    // all records go when a crop changes the pictures or a mesh search, which writes the buffers
    // without a record, has run.
    std::vector<MP_AlignKeptBitmap> keptBitmaps(static_cast<std::size_t>(n));
    const bool keepsBitmaps = std::size_t(n) <= work.size();
    bool keptBitmapsStale = false;

    const double alignStart = MP_UI_GetActualTime();
    auto nameUnmoved = [&](const CExposure* e) {
        std::printf("%s: no search step found a better place\n", e->m_sFileName.toLocal8Bit().constData());
        CProgress::AddMessage(
            6, e->m_sFileName + " " + tr("wurde nicht ausgerichtet: kein Suchschritt fand eine bessere Lage"), 1,
            progress);
    };
    // Exposure order of the loaded frames, and for each candidate the frame next to it on the way
    // to the master. Every candidate is first searched against the master. One further away (a
    // bracket whose master is at one end, or a long one) may match the master too little for any
    // search to find a better place: a dark frame 4 stops below a bright master ends "not better"
    // in every step and would stay where the shake put it. Such a frame is searched again against
    // that neighbour once the neighbour is aligned, so that it follows the neighbour onto the
    // master, and again whenever its neighbour moves after that.
    QVector<CExposure*> order;
    for (CExposure* e : m_vExposures)
        if (!e->m_bSynthetic) order.append(e);
    std::stable_sort(order.begin(), order.end(),
                     [](const CExposure* a, const CExposure* b) { return a->m_fAvgLuminance < b->m_fAvgLuminance; });
    const int masterAt = int(order.indexOf(master));
    std::vector<CExposure*> neighbour(std::size_t(n), master);
    std::vector<int> ring(std::size_t(n), 1);
    int rings = 1;
    for (int i = 0; i < n; ++i) {
        const int at = int(order.indexOf(candidates[i]));
        if (at < 0 || masterAt < 0 || at == masterAt) continue;  // outside the order: the master alone
        ring[std::size_t(i)] = std::abs(at - masterAt);
        neighbour[std::size_t(i)] = order[at < masterAt ? at + 1 : at - 1];
        rings = std::max(rings, ring[std::size_t(i)]);
    }

    float S = 1, R = 1, Z = 1, D = 1, M = 1, total = 0;
    bool copiesReExposed = false;
    bool cropped = false;
    // Frames whose own bitmap holds too little to search with: no stage searches them again.
    std::vector<bool> tooLittle(std::size_t(n), false);
    // Frames a search of the present stage moved.
    std::vector<bool> movedInStage(std::size_t(n), false);
    // Reference bitmaps of the neighbours a chained stage searches against, by neighbour.
    std::vector<std::unique_ptr<unsigned char[]>> chainReferences;

    // One stage: passes over the candidates `members` says take part, each searched against
    // referenceOf(i) with the bitmap bitmapOf(i) (both rebuilt at every pass start by prepare).
    auto runStage = [&](const std::vector<bool>& members, const std::function<bool()>& prepare,
                        const std::function<CExposure*(int)>& referenceOf,
                        const std::function<unsigned char*(int)>& bitmapOf, bool counts) {
        std::vector<bool> excluded(std::size_t(n), false), changed(std::size_t(n), false);
        for (int i = 0; i < n; ++i) excluded[std::size_t(i)] = !members[std::size_t(i)];
        const int memberCount = int(std::count(members.begin(), members.end(), true));
        S = R = Z = D = M = 1;
        bool detailIdle = false, microIdle = false;
        int pass = 0;
        for (;;) {
            if (failed) break;
            if (pass >= minPasses && (pass >= maxPasses || !(S + R + Z + D + M > MP_align_multipass_minimumimprove)))
                break;
            // A pass after the first in which every frame is left out would search nothing.
            if (pass > 0 && std::find(excluded.begin(), excluded.end(), false) == excluded.end()) break;
            ++pass;
            if (!prepare()) {
                failed = true;
                break;
            }
            std::fill(changed.begin(), changed.end(), false);
            if (keptBitmapsStale) std::fill(keptBitmaps.begin(), keptBitmaps.end(), MP_AlignKeptBitmap{});
            keptBitmapsStale = false;
            int left = 0, top = 0, right = int(width), bottom = int(height);

            auto runStep = [&](const Step& step, bool runs, float& improvement) {
                improvement = 0.0f;
                if (!runs || failed) return;
                const double t0 = MP_UI_GetActualTime();
                CAlignmentScheduler scheduler(limit);
                CProgress::AddMessage(6, tr(step.message), 0, progress);
                std::vector<int> index;
                for (int i = 0; i < n; ++i) {
                    if (excluded[std::size_t(i)]) continue;
                    CAlignmentThread* job = scheduler.Enqueue(step.kind);
                    job->m_pExposure = candidates[i];
                    job->m_pusReference = referenceOf(i)->m_pusBuffer;
                    job->m_pusImage = candidates[i]->m_pusBuffer;
                    job->m_iWidth = int(width);
                    job->m_iHeight = int(height);
                    if (step.kind != eALIGN_MICRODETAIL) {
                        job->m_fQuality = quality;
                        job->m_fRadius = radius;
                    }
                    job->m_pcReferenceMTB = bitmapOf(i);
                    job->m_iIndex = m_vExposures.indexOf(candidates[i]);
                    job->m_iZoomTableType = curveType;
                    job->m_iPass = pass;
                    job->m_pcWork = work.empty() ? nullptr : work[std::size_t(i) % work.size()].get();
                    if (keepsBitmaps && !step.mesh) job->m_pKeptBitmap = &keptBitmaps[std::size_t(i)];
                    if (step.kind == eALIGN_ROTATE || step.kind == eALIGN_ZOOM) job->m_fThreshold = 0.9f;
                    if (step.kind == eALIGN_DETAIL) {
                        job->m_iMeshCellSize = 64;
                        job->m_fThreshold = 0.9f;
                    }
                    index.push_back(i);
                }
                scheduler.Process();
                if (step.mesh) keptBitmapsStale = true;
                bool& idle = step.kind == eALIGN_DETAIL ? detailIdle : microIdle;
                if (step.mesh) idle = true;
                float sum = 0.0f;
                for (std::size_t j = 0; j < index.size(); ++j) {
                    const CAlignmentThread* job = scheduler.Jobs()[qsizetype(j)];
                    const int i = index[j];
                    const QString name = candidates[i]->m_sFileName + " ";
                    switch (job->m_iResult) {
                    case MP_SUCCESS:
                        sum += job->m_fCongruenceAfter - job->m_fCongruenceBefore;
                        changed[std::size_t(i)] = true;
                        confirmed[std::size_t(i)] = true;
                        movedInStage[std::size_t(i)] = true;
                        if (step.mesh) idle = false;
                        CProgress::AddMessage(6, name + tr("wurde erfolgreich ausgerichtet"), 0, progress);
                        break;
                    case MP_OUTOFMEMORY:
                        CProgress::AddMessage(6, name + tr("nicht genug freier Speicher verfügbar"), 2, progress);
                        break;
                    case MP_ZEROPOINTER:
                        CProgress::AddMessage(6, name + tr("enthält einen Leerzeiger"), 2, progress);
                        break;
                    case MP_TOOLITTLESTRUCTURE:
                        CProgress::AddMessage(6, name + tr("enthält zu wenig Information"), 1, progress);
                        excluded[std::size_t(i)] = true;
                        tooLittle[std::size_t(i)] = true;
                        break;
                    case MP_ALREADYCONGRUENT:
                        CProgress::AddMessage(6, name + tr("benötigt keine Ausrichtung"), 1, progress);
                        if (step.mesh) excluded[std::size_t(i)] = true;
                        break;
                    case MP_NOTBETTER:
                        CProgress::AddMessage(6, name + tr("erreichte keine Verbesserung"), 1, progress);
                        break;
                    default: break;
                    }
                    std::printf("%d to Master - from %f to %f - Error:%d\n", int(j), job->m_fCongruenceBefore,
                                job->m_fCongruenceAfter, job->m_iResult);
                    if (job->m_bNotStarted || job->m_iResult == MP_OUTOFMEMORY || job->m_iResult == MP_ZEROPOINTER) {
                        failed = true;
                    } else if (step.combinesCrop) {
                        left = std::max(left, job->m_iCropLeft);
                        top = std::max(top, job->m_iCropTop);
                        right = std::min(right, job->m_iCropRight);
                        bottom = std::min(bottom, job->m_iCropBottom);
                    }
                }
                improvement = memberCount > 0 ? sum / float(memberCount) : 0.0f;
                std::printf("%11.4f ms %s\n", MP_UI_CalcTimeDifference(t0), step.timing);
                if (counts) {
                    progress += stepShare / float(maxPasses);
                    CProgress::AddMessage(6, progress);
                }
            };
            const bool meshPass = pass >= firstDetailPass;
            runStep(kRotation, rotation, R);
            runStep(kShift, shift, S);
            runStep(kZoom, zoom, Z);
            runStep(kDetail, detail && meshPass && !detailIdle, D);
            runStep(kMicro, microDetail && meshPass && !microIdle, M);

            if (MP_align_skip_on_no_change == 1)
                for (int i = 0; i < n; ++i)
                    if (!changed[std::size_t(i)]) excluded[std::size_t(i)] = true;
            if (failed) break;
            if (crop && (left > 0 || top > 0 || right < int(width) || bottom < int(height))) {
                const double t0 = MP_UI_GetActualTime();
                CProgress::AddMessage(6, tr("Unnötige Bereiche werden entfernt"), 0, progress);
                std::printf("Cropping Images\n");
                std::printf("Old size: %u/%u - %u/%u\n", width, height, m_uiPreviewWidth, m_uiPreviewHeight);
                std::printf("Planned Size: %d,%d - %d,%d\n", left, top, right, bottom);
                int rounds = 0;
                // Never crop below 500 pixels a side: widen symmetrically, inside the picture.
                while (rounds < 1000 && !(right - left > 499 && bottom - top > 499)) {
                    if (right - left <= 499) {
                        --left;
                        ++right;
                    }
                    if (bottom - top <= 499) {
                        --top;
                        ++bottom;
                    }
                    left = std::clamp(left, 0, int(width));
                    right = std::clamp(right, 0, int(width));
                    top = std::clamp(top, 0, int(height));
                    bottom = std::clamp(bottom, 0, int(height));
                    ++rounds;
                }
                std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", rounds, left, top, right, bottom);
                // Widened to the whole picture (a picture of 500 pixels or less a side) nothing is cut.
                const bool cuts = left > 0 || top > 0 || right < int(width) || bottom < int(height);
                if (cuts && Resize(left, top, right, bottom, false) == MP_SUCCESS) {
                    width = m_uiWidth;
                    height = m_uiHeight;
                    // The copies follow the crop; they now hold the re-exposed pictures, which the
                    // end of the run brings back as it does the aligned ones.
                    keepCopies(std::size_t(width) * height * 3);
                    copiesReExposed = true;
                    cropped = true;
                }
                keptBitmapsStale = true;
                std::printf("New size: %u/%u - %u/%u\n", width, height, m_uiPreviewWidth, m_uiPreviewHeight);
                if (counts) {
                    progress += 0.1f / float(maxPasses);
                    CProgress::AddMessage(6, progress);
                }
                std::printf("%11.4f ms Alignment Rescale\n", MP_UI_CalcTimeDifference(t0));
            }
            std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass, S, R, Z,
                        D, M);
            total += S + R + Z + D + M;
        }
    };

    // Every candidate against the master.
    runStage(
        std::vector<bool>(std::size_t(n), true),
        [&] {
            MP_convertToMTB(master->m_pusBuffer, reference.get(), int(width), int(height), nullptr, nullptr, nullptr);
            MP_smoothMTB(2, int(width), int(height), reference.get(), referenceScratch.get());
            return true;
        },
        [&](int) { return master; }, [&](int) { return reference.get(); }, true);

    // The frames further out against their neighbours: all in one stage (on a tripod nothing moves, and one
    // stage is all it takes), then again those whose neighbour that stage moved, outwards, at most once a ring.
    std::vector<bool> members(std::size_t(n), false);
    for (int i = 0; i < n; ++i)
        members[std::size_t(i)] = ring[std::size_t(i)] >= 2 && !tooLittle[std::size_t(i)] && !confirmed[std::size_t(i)];
    for (int round = 1; round < rings && steps > 0 && !failed; ++round) {
        if (std::find(members.begin(), members.end(), true) == members.end()) break;
        std::vector<CExposure*> references;
        std::vector<int> referenceIndex(std::size_t(n), -1);
        for (int i = 0; i < n; ++i) {
            if (!members[std::size_t(i)]) continue;
            auto at = std::find(references.begin(), references.end(), neighbour[std::size_t(i)]);
            if (at == references.end()) at = references.insert(references.end(), neighbour[std::size_t(i)]);
            referenceIndex[std::size_t(i)] = int(at - references.begin());
            std::printf("Chained alignment: %s on %s\n", candidates[i]->m_sFileName.toLocal8Bit().constData(),
                        neighbour[std::size_t(i)]->m_sFileName.toLocal8Bit().constData());
        }
        auto prepare = [&] {
            chainReferences.resize(references.size());
            for (std::size_t k = 0; k < references.size(); ++k) {
                if (!chainReferences[k]) chainReferences[k].reset(new (std::nothrow) unsigned char[pixels]);
                if (!chainReferences[k] || !references[k]->m_pusBuffer) return false;
                MP_convertToMTB(references[k]->m_pusBuffer, chainReferences[k].get(), int(width), int(height), nullptr,
                                nullptr, nullptr);
                MP_smoothMTB(2, int(width), int(height), chainReferences[k].get(), referenceScratch.get());
            }
            return true;
        };
        std::fill(movedInStage.begin(), movedInStage.end(), false);
        runStage(
            members, prepare, [&](int i) { return references[std::size_t(referenceIndex[std::size_t(i)])]; },
            [&](int i) { return chainReferences[std::size_t(referenceIndex[std::size_t(i)])].get(); }, false);
        for (int i = 0; i < n; ++i) {
            const int j = int(candidates.indexOf(neighbour[std::size_t(i)]));
            members[std::size_t(i)] =
                ring[std::size_t(i)] >= 2 && !tooLittle[std::size_t(i)] && j >= 0 && movedInStage[std::size_t(j)];
        }
    }
    std::printf("Overall Improvement: %7.5f\n", total);
    // The re-exposures of the candidates and the master undone: false when one did not run.
    const auto exposeBack = [&] {
        bool done = true;
        if (steps > 0 && n > 0) {
            const double t0 = MP_UI_GetActualTime();
            for (int i = 0; i < n; ++i)
                if (factor[std::size_t(i)] >= 0.0f)
                    done = reExpose(candidates[i]->m_pusBuffer, width, height, factor[std::size_t(i)], 0.5f) && done;
            std::printf("%11.4f ms Zurückbelichtung\n", MP_UI_CalcTimeDifference(t0));
        }
        CProgress::AddMessage(6, tr("Masterbild wird wieder hergestellt"), 0, progress);
        return reExpose(master->m_pusBuffer, width, height, 1.0f - masterLum, 0.5f) && done;
    };
    // Every picture back from its copy; copies taken after a crop hold re-exposed pictures, which are
    // exposed back as the aligned ones would be.
    const auto putBack = [&] {
        for (int i = 0; i < kept.size(); ++i)
            std::memcpy(kept[i]->m_pusBuffer, copies[std::size_t(i)].get(), std::size_t(width) * height * 6);
        if (copiesReExposed && !exposeBack())
            std::printf("Alignment failed: a picture could not be exposed back after the last crop\n");
    };
    // A run that moved no frame and cropped nothing gives the pictures back exactly as they were
    // (not re-exposed back up to rounding).
    const bool moved = cropped || std::find(confirmed.begin(), confirmed.end(), true) != confirmed.end();
    if (steps > 0 && !failed)
        for (int i = 0; i < n; ++i)
            if (!confirmed[std::size_t(i)]) nameUnmoved(candidates[i]);
    work.clear();
    if (!failed && moved && !exposeBack()) failed = true;
    if (failed || !moved) putBack();
    std::printf("%11.4f ms Alignment Full\n", MP_UI_CalcTimeDifference(alignStart));

    CProgress::AddMessage(6, tr("Erstelle Preview Belichtungsreihe"), 0, progress);
    const double t0 = MP_UI_GetActualTime();
    // The synthetic exposures follow the master; one that is not made again fails the run, whose
    // pictures then go back and the synthetic ones follow the master once more.
    const auto synthesise = [&] {
        bool done = true;
        for (CExposure* e : m_vExposures)
            if (e->m_bSynthetic && e != master && e->m_pusBuffer) {
                MP_Params params;
                std::memset(&params, 0, sizeof(params));
                params.p[0][0] = 0.5f;
                params.p[1][0] = e->m_fExposureValue;
                done = OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height,
                                                                   master->m_pusBuffer, e->m_pusBuffer, 6, 6, &params,
                                                                   -1, 0.0f, 0.0f, true, true) == MP_SUCCESS &&
                       done;
            }
        return done;
    };
    if (!synthesise() && !failed) {
        failed = true;
        putBack();
        synthesise();
    }
    if (failed) {
        std::printf("Alignment failed: every picture is back where the run %s\n",
                    copiesReExposed ? "made its last crop" : "started");
        postOutOfMemory(6);
    }
    buildPreviews(width, height);
    std::printf("%11.4f ms build Preview exposure\n", MP_UI_CalcTimeDifference(t0));
    CProgress::AddMessage(6, 1.0f);
    std::printf("%11.4f ms Alignment call\n", MP_UI_CalcTimeDifference(callStart));
    std::fflush(stdout);
    return !failed;
}

bool CExposureSeries::OptimizeLatitudeExpose()
{
    MP_UI_SetShowExecuteKernelOutput(0);
    const double start = MP_UI_GetActualTime();
    CProgress::OpenCategory(7);
    CProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float e = MP_UI_GetLatitudeOptimizeExponent();
    printRule();
    std::printf("OptimizeLatitude -> Exponent: %f\n", e);
    CProgress::AddMessage(7, tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    CProgress::AddMessage(7, tr("Belichtungen werden ermittelt"), 0);

    const int total = m_vExposures.size();
    float lo = 1.0f, hi = 0.0f;
    int count = 0;
    QVector<float> lum(total, -1.0f);
    for (int i = 0; i < total; ++i) {
        CExposure* x = m_vExposures[i];
        if (!x->m_bSynthetic && x->m_pusPreviewBuffer) {
            lum[i] = MP_UI_GetAverageLuminanceFull(x->m_pusPreviewBuffer, m_uiPreviewWidth, m_uiPreviewHeight);
            lo = std::min(lo, lum[i]);
            hi = std::max(hi, lum[i]);
            ++count;
        }
        CProgress::AddMessage(7, float(i + 1) * 0.1f / float(total));
    }
    std::printf("Bilder:%d Min: %f Max:%f\n", count, lo, hi);
    if (hi - lo < 0.1f) {
        lo = std::pow(lo, 1.6666666f);
        hi = std::pow(hi, 0.6f);
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", lo, hi);
    }
    const bool runs = count > 2 && MP_UpdateBuffer(std::uint64_t(m_uiPreviewWidth) * m_uiPreviewHeight * 6) != nullptr;
    if (runs) {
        CAlignmentScheduler scheduler(MP_UI_getPossibleThreadsFromMemorySize(m_uiPreviewWidth, m_uiPreviewHeight, 7));
        int k = 0;
        for (int i = 0; i < total; ++i) {
            CExposure* x = m_vExposures[i];
            if (lum[i] < 0.0f) continue;
            const float h = lum[i];
            if (h >= lo && h <= hi) {
                const float target = std::pow(lo + (hi - lo) * (float(k) / float(count - 1)), e);
                std::printf("%s: %6.4f dlum: %6.4f\n", x->m_sFileName.toLocal8Bit().constData(), h, target);
                CAlignmentThread* job = scheduler.Enqueue(eOPTIMIZE_EXPOSE);
                job->m_iWidth = int(m_uiWidth);
                job->m_iHeight = int(m_uiHeight);
                job->m_iWidth2 = int(m_uiPreviewWidth);
                job->m_iHeight2 = int(m_uiPreviewHeight);
                job->m_pusReference = job->m_pusImage = x->m_pusBuffer;
                job->m_pusPreviewReference = job->m_pusPreviewImage = x->m_pusPreviewBuffer;
                job->m_fLuminance = h;
                job->m_fTargetLuminance = target;
                job->m_pExposure = x;
            }
            ++k;
            CProgress::AddMessage(7, float(i + 1) * 0.7f / float(total) + 0.1f);
        }
        scheduler.Process();
        CProgress::AddMessage(7, tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    } else {
        // Nothing was re-exposed: the bar ends without a completion message.
        CProgress::AddMessage(7, 1.0f);
    }
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_UI_CalcTimeDifference(start));
    MP_UI_SetShowExecuteKernelOutput(1);
    std::fflush(stdout);
    return runs;
}

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* exposure)
{
    const SLoadOptions o = IWindowSettings::Get().LoadOptions();
    IWindowSettings::Get().SetLuminanceRGBBySliderValues();
    auto slider = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
    const bool aligns =
        o.alignment && (o.alignShift || o.alignRotate || o.alignZoom || o.alignDetail || o.alignMicroDetails);
    if (aligns) try {
            Align(2, o.alignShift, o.alignRotate, o.alignZoom, o.alignDetail, o.alignMicroDetails,
                  slider(o.alignSearchRadius), slider(o.alignAccuracy), o.alignAutoCrop, o.alignCurveType,
                  o.alignGenetic, exposure);
        } catch (const std::bad_alloc&) {
            postOutOfMemory(6);
        }
    if (o.optimize && o.optimizeExposure) OptimizeLatitudeExpose();
    if (aligns || o.optimize) UpdateSynthetics();
    if (o.deGhost && !exposure) CalcDeGhostWeights(o.deGhostStrength);
}
