#pragma once
// _QPreviewLabel: the label inside the central view's scroll area that holds the shown pixmap. It
// reports the pixmap pixel under the mouse and its colour, collects the points of a weight-map
// brush stroke, shows the colour pipette's magnifier, turns the wheel into zoom requests and
// paints the picture with its overlays (radius gauge, navigator box, playback film strip, busy and
// progress texts, brush stamps). Its painting replaces the base label's completely.
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QStringList>
#include <QVector>
#include <QVarLengthArray>

class _QScrollArea;
class QPainter;

class _QPreviewLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea* parentArea);
    ~_QPreviewLabel() override;

    // The pixmap pixel under a label position: (trunc(x * s), trunc(y * s)), s = pixmap width /
    // label width (the label keeps the pixmap's aspect ratio).
    QPoint PixmapPosition(const QPointF& labelPosition) const;
    // Paints the picture and its overlays with painter onto a device of the label's size; the
    // paint event calls it, tests draw into an image. cursor is the label position of the mouse.
    void PaintView(QPainter& painter, const QPoint& cursor);
    // The three lines of the preview-generation overlay for its mode (1 previews, 2 a gallery),
    // progress p (0..1) and milliseconds t since the start; the third is empty until p and t
    // exist.
    static QStringList PreviewGenerationLines(int mode, float p, float t);
    // The stroke points that get a brush stamp: each point 3 or more pixels away (in x or y) from
    // the last stamped one, starting from (-10, -10).
    static QVector<QPoint> StrokeStamps(const QVarLengthArray<QPoint, 256>& points);

    _QScrollArea* m_pParentArea;
    QLabel* m_pMagnifierLabel;  // the pipette's magnifier: a frameless top-level label of 105 x 105
    bool m_bPaintMode = false;
    bool m_bNavigatorShown = false;
    float m_fBrushSize = 1.0f;
    float m_fBrushOpacity = 1.0f;
    QImage m_imageBrush;  // the 129 x 129 brush stamp over the engine's cursor cache
    unsigned int m_uiBrushRed = 0;
    unsigned int m_uiBrushGreen = 0;
    unsigned int m_uiBrushBlue = 0;
    QVarLengthArray<QPoint, 256> m_aPointList;  // the current stroke in label coordinates
    int m_iAnimFrame = 0;
    QImage m_imageFilmStrip;

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void drawEnded(QVarLengthArray<QPoint, 256> PointList, float fBrushSize, float fBrushOpacity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pipetteActive() const;
    void updateMagnifier(const QPoint& pixel, const QPoint& globalPosition);
    // The overlays, in the order they are drawn.
    void paintRadiusGauge(QPainter& painter);
    void paintNavigator(QPainter& painter);
    void paintPlayback(QPainter& painter);
    void paintBusyText(QPainter& painter);
    void paintPreviewGeneration(QPainter& painter);
    void paintBrush(QPainter& painter, const QPoint& cursor);
    // A text centred over the visible width in the band of height bandHeight below the label point
    // that the parent's point anchor maps to.
    void drawBandText(QPainter& painter, const QPoint& anchor, int bandHeight, const QString& text);
};
