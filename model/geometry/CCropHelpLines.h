#pragma once
// What the crop window draws over its selection, as geometry without a painter: the centre circle,
// the two lines each way at the golden section or at thirds, the golden spiral (quarter arcs and
// the frames of its segments) and the caption's layout (point size, margin, text rectangle and the
// box behind it). Rectangles here are edge coordinates (left, top, right, bottom), not QRect sizes.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QVector>

#include "CCropSelection.h"
#include "SCropData.h"

class CCropHelpLines {
public:
    using SRect = CCropSelection::SRect;

    static constexpr float fSPIRAL_FLIP_MARGIN = 0.05f;
    static constexpr float fSPIRAL_SEGMENT_MIN = 5.0f;
    static constexpr int kSpiralLevels = 32;
    static constexpr int kCenterThreshold = 95;  // help lines hide the centre circle of smaller selections
    static constexpr int kCenterRadius = 6;

    // The centre circle: drawn for help-line type 0 or when the shorter side exceeds 95 pixels.
    static bool CenterVisible(const SRect& selection, int helperType);
    static QPoint Center(const SRect& selection);
    // Vertical lines at left + round(a W) and left + round(b W), horizontal ones likewise, with
    // a = clamp(portion, 0.1, 0.9) and b = clamp(1 - portion, 0.1, 0.9); none when portion <= 0.
    static QVector<QLine> Lines(const SRect& selection, float portion);
    // Splits at cut = clamp(x1 + round(max(x2 - x1, 0) f), x1, x2): first part x1..cut, else cut..x2.
    static SRect VerticalPortion(const SRect& r, float f, bool leftPart);
    static SRect HorizontalPortion(const SRect& r, float f, bool upperPart);

    // One quarter arc: the ellipse's bounding rectangle and the start angle (degrees counter-clockwise
    // from three o'clock); the span is always 90 degrees.
    struct SArc {
        QRect ellipse;
        int startAngle;
    };
    struct SSpiral {
        QVector<SArc> arcs;
        QVector<QLine> frames;  // segment frames, each coordinate once per paint
    };
    // The new spiral orientation (0 landscape, 1 portrait) from the previous one (-1 unset) and the
    // selection's width / height, with the hysteresis of fSPIRAL_FLIP_MARGIN.
    static int SpiralOrientation(int previous, float ratio);
    // The spiral of a selection; orientation is updated as SpiralOrientation says. Empty for a
    // selection narrower or lower than one pixel.
    static SSpiral Spiral(const SRect& selection, const SCropData& data, int& orientation);

    // The caption's layout in a rectangle of width x height whose device is deviceWidth x deviceHeight.
    struct SCaption {
        bool valid = false;
        float pointSize = 0.0f;  // max(min(W, H) / divisor, 0.01), divisor 40, 30, 20 for sizes 0, 1, 2
        int margin = 0;          // max(H / 20, 1)
        QRect textRect;
        bool bottom = true;
    };
    static SCaption Caption(const QRect& rect, int deviceWidth, int deviceHeight, const SCropData& data);
    // The box behind the caption: the text's bounding rectangle widened by round(size 0.35) left,
    // round(size 0.25) right, round(size 0.2) top and round(size 0.15) bottom, kept inside rect.
    static QRect CaptionBox(const QRect& textBounds, float pointSize, const QRect& rect);

private:
    static void spiralSegment(int direction, const SRect& r, const SCropData& data, int level, SSpiral& out,
                              QVector<int>& linesX, QVector<int>& linesY);
    static void segmentFrame(const SRect& r, SSpiral& out, QVector<int>& linesX, QVector<int>& linesY);
};
