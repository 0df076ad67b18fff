/*
 * Turns the label points of a stroke into dabs that carry a full-size and a preview position, then
 * runs the chosen tool over them. Brush and soften pass each dab to scheduler jobs that work on
 * the full-size maps, so their preview maps are rebuilt once after the last dab. Flat and erase
 * draw on both maps themselves and need no rebuild. The view passed in must be the one the points
 * were recorded in, because it decides both conversions.
 */
#include "CWeightStroke.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CAlignmentScheduler.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "MP_Painting.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// One dab position in two scales: pixels of the full-size map and pixels of the preview map.
struct SDab {
    QPointF full;
    QPointF preview;
};

// One batch of jobs of the kind, one per exposure in targets, at the full-size position.
void runJobs(const QVector<CExposure*>& targets, EAlignmentType kind, const QVector<float>& strengths,
             const QPointF& at, float radius)
{
    // Each call covers a single dab, and every job in it gets the map of a different exposure, so
    // the jobs of a batch do not share a map.
    CAlignmentScheduler scheduler(int(targets.size()));
    for (int i = 0; i < targets.size(); ++i) {
        CExposure* e = targets[i];
        CAlignmentThread* job = scheduler.Enqueue(kind);
        job->m_pExposure = e;
        job->m_pMap = e->m_psManualWeight;
        job->m_iWidth = int(e->m_uiWidth);
        job->m_iHeight = int(e->m_uiHeight);
        job->m_fBrushX = float(at.x());
        job->m_fBrushY = float(at.y());
        job->m_fBrushRadius = radius;
        // value(i) yields 0 past the end of the list, which lets soften pass an empty list of
        // strengths.
        job->m_fBrushStrength = strengths.value(i);
    }
    scheduler.Process();
}

void rebuildPreviewMaps(const QVector<CExposure*>& targets)
{
    const double t0 = MP_UI_GetActualTime();
    CAlignmentScheduler scheduler(int(targets.size()));
    for (CExposure* e : targets) scheduler.Enqueue(eRECALC_PREVIEW_WEIGHTMAP)->m_pExposure = e;
    scheduler.Process();
    std::printf("%6.4f ms Zoom MWeight\n", MP_UI_CalcTimeDifference(t0));
}

// A dab on the GUI thread, repeated a map width to either side in painter panorama mode.
template <class Dab>
void dabWrapped(int width, Dab dab, const QPointF& at)
{
    // width must belong to the map the dab draws on. On a map 1000 wide a dab at x = 10 is
    // repeated at 1010 and -990, so the part of the brush that crosses the left edge reappears at
    // the right edge.
    dab(float(at.x()), float(at.y()));
    if (MP_UI_GetPainterPanoramaMode() == 1) {
        dab(float(at.x()) + float(width), float(at.y()));
        dab(float(at.x()) - float(width), float(at.y()));
    }
}

}  // namespace

CWeightStroke::SView CWeightStroke::SView::Current(float zoomSlider)
{
    SView view;
    view.zoomSlider = zoomSlider;
    view.previewBuffer = COptions::getInstance()->m_bPreviewBuffer;
    view.previewFactor = MP_UI_GetPreviewScalingFactor();
    return view;
}

QPointF CWeightStroke::ShownPosition(const QPoint& label, float zoomSlider)
{
    // The slider runs from a zoom of 0.05 at 0 to 10 at 1; at 1, label pixel 100 is shown position
    // 10.
    const float zoom = (995.0f * zoomSlider + 5.0f) / 100.0f;
    return QPointF(float(label.x()) / zoom, float(label.y()) / zoom);
}

CWeightStroke::SResult CWeightStroke::Apply(CExposureSeries& series, int selected, const SStroke& stroke,
                                            const SView& view)
{
    SResult result;
    if (selected < 0 || selected >= series.Count()) return result;
    CExposure* chosen = series.At(selected);
    // A factor of zero or less counts as 1, which keeps the division by p below defined.
    const float p = view.previewFactor > 0.0f ? view.previewFactor : 1.0f;
    const float radius = stroke.diameter / 2.0f;

    // Thinning on the shown positions; the first point always paints.
    QVector<SDab> dabs;
    QPointF last(-10.0, -10.0);
    for (const QPoint& pt : stroke.points) {
        const QPointF shown = ShownPosition(pt, view.zoomSlider);
        ++result.points;
        // The distance is measured from the last painted point, not the last point seen, so a slow
        // stroke still advances: at x = 0, 2, 4 the point at 2 is skipped and the one at 4 paints.
        if (std::fabs(shown.x() - last.x()) < 3.0 && std::fabs(shown.y() - last.y()) < 3.0) {
            ++result.skipped;
            continue;
        }
        last = shown;
        // The shown position is already a preview position when the preview buffer is on. With p =
        // 0.25, a shown 100 then means 400 at full size; with the buffer off it means 25 in the
        // preview.
        dabs.append(view.previewBuffer ? SDab{shown / p, shown} : SDab{shown, shown * p});
    }
    result.painted = int(dabs.size());

    QVector<CExposure*> all;
    // Exposures without a manual map are left out here, so the jobs get no null map.
    for (int i = 0; i < series.Count(); ++i)
        if (series.At(i)->m_psManualWeight) all.append(series.At(i));
    QVector<CExposure*> others = all;
    others.removeAll(chosen);
    const bool chosenHasMap = chosen->m_psManualWeight != nullptr;
    const double t0 = MP_UI_GetActualTime();
    const auto perBrush = [&]() {
        // The lower bound of 1 avoids a division by zero for a stroke without points.
        std::printf("%6.4f ms per Brush\n", MP_UI_CalcTimeDifference(t0) / double(std::max(1, result.painted)));
    };

    switch (stroke.tool) {
    case eBrush: {
        const float t = 0.05f * stroke.opacity;
        QVector<CExposure*> targets;
        QVector<float> strengths;
        if (chosenHasMap) {
            targets.append(chosen);
            strengths.append(t);
        }
        if (stroke.stamp && series.Count() > 1)
            for (CExposure* e : others) {
                targets.append(e);
                // With five exposures and t = 0.05, each of the other four gets -0.0125. The
                // divisor counts all other exposures of the series, even those left out for lack
                // of a map.
                strengths.append(-t / float(series.Count() - 1));
            }
        for (const SDab& d : dabs) runJobs(targets, eBRUSH_PAINT, strengths, d.full, radius);
        std::printf("%6.4f ms Paint %d Brushes to MWeight, %d skipped\n", MP_UI_CalcTimeDifference(t0), result.points,
                    result.skipped);
        perBrush();
        // Done once per stroke rather than per dab, since the brush jobs take no input from the
        // preview maps.
        rebuildPreviewMaps(targets);
        break;
    }
    case eSoften: {
        QVector<CExposure*> targets = stroke.stamp ? all : QVector<CExposure*>();
        if (!stroke.stamp && chosenHasMap) targets.append(chosen);
        for (const SDab& d : dabs) runJobs(targets, eBRUSH_SMOOTH, {}, d.full, radius);
        std::printf("%6.4f ms Smooth %d Brushes to MWeight, %d skipped\n", MP_UI_CalcTimeDifference(t0), result.points,
                    result.skipped);
        perBrush();
        rebuildPreviewMaps(targets);
        break;
    }
    case eFlat: {
        QVector<CExposure*> targets{chosen};
        if (stroke.stamp) targets += others;
        for (const SDab& d : dabs)
            for (CExposure* e : targets) {
                const int pw = int(e->m_uiPreviewWidth), ph = int(e->m_uiPreviewHeight);
                const int w = int(e->m_uiWidth), h = int(e->m_uiHeight);
                // The radius is in full-size pixels, so the preview dab scales it by p: 40 becomes
                // 10 at p = 0.25.
                dabWrapped(
                    pw,
                    [&](float x, float y) { MP_UI_BrushFlat(pw, ph, e->m_psManualWeightPreview, x, y, radius * p); },
                    d.preview);
                dabWrapped(
                    w, [&](float x, float y) { MP_UI_BrushFlat(w, h, e->m_psManualWeight, x, y, radius); }, d.full);
            }
        std::printf("%6.4f ms Flat %d Brushes to MWeight, %d skipped\n", MP_UI_CalcTimeDifference(t0), result.points,
                    result.skipped);
        perBrush();
        break;
    }
    case eErase: {
        // The sign is what makes the paint function erase; an opacity of 2 gives -0.06. The stamp
        // flag is not read for this tool.
        const float strength = -0.03f * stroke.opacity;
        const int pw = int(chosen->m_uiPreviewWidth), ph = int(chosen->m_uiPreviewHeight);
        const int w = int(chosen->m_uiWidth), h = int(chosen->m_uiHeight);
        for (const SDab& d : dabs) {
            dabWrapped(
                pw,
                [&](float x, float y) {
                    MP_UI_BrushPaint(pw, ph, chosen->m_psManualWeightPreview, x, y, radius * p, strength);
                },
                d.preview);
            dabWrapped(
                w, [&](float x, float y) { MP_UI_BrushPaint(w, h, chosen->m_psManualWeight, x, y, radius, strength); },
                d.full);
        }
        std::printf("%6.4f ms Erase %d Brushes to MWeight, %d skipped\n", MP_UI_CalcTimeDifference(t0), result.points,
                    result.skipped);
        break;
    }
    }
    std::fflush(stdout);
    return result;
}
