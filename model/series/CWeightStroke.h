#pragma once
// One finished brush stroke of the weight-map painting, applied to the manual weight maps of a
// document: the label points are turned into document positions, thinned, and painted, softened,
// cleared or erased on the full-size and preview-size maps; the timing lines go to standard
// output. The re-merge that shows the result is the caller's.
#include <QPoint>
#include <QPointF>
#include <QVector>

class CExposureSeries;

class CWeightStroke {
public:
    enum ETool { eBrush, eSoften, eFlat, eErase };

    // How the image label shows the document.
    struct SView {
        float zoomSlider = 0.0f;     // the preview's zoom slider, 0..1: zoom = (995 * v + 5) / 100
        bool previewBuffer = false;  // the shown image is the preview (else the full image)
        float previewFactor = 1.0f;  // preview size / full size

        // The view of the zoom slider with the preview-buffer option and the engine's preview factor.
        static SView Current(float zoomSlider);
    };

    // A stroke: label pixels, brush diameter in full-size pixels, opacity factor 0.1..2.
    struct SStroke {
        ETool tool = eBrush;
        bool stamp = false;  // also the other exposures (brush: the opposite strength shared among them)
        QVector<QPoint> points;
        float diameter = 1.0f;
        float opacity = 1.0f;
    };

    struct SResult {
        int points = 0;
        int painted = 0;
        int skipped = 0;
    };

    // Position in the shown image of a label pixel. The shown image is the document itself (at
    // full or preview size), whatever reduction the image loader applied to the file: positions
    // are never scaled by the engine's image-size mode.
    static QPointF ShownPosition(const QPoint& label, float zoomSlider);

    // Applies the stroke to the exposure at index selected. A point whose shown position lies within
    // 3 pixels in both axes of the last painted one is skipped (the first is never skipped). Brush
    // (strength 0.05 * opacity) and soften run each point as parallel jobs, one per exposure map,
    // then rebuild the preview maps from the full-size ones; flat and erase (strength
    // -0.03 * opacity, selected exposure only) work on both sizes directly. In painter panorama
    // mode each flat and erase dab is repeated one map width to the left and right (the jobs do
    // the same). Nothing happens for an index outside the series.
    static SResult Apply(CExposureSeries& series, int selected, const SStroke& stroke, const SView& view);
};
