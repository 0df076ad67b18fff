#pragma once
// CGeometryLabel: the view of the shape-area editor. It renders the current result shaded by the
// areas (through the engine's shape-area view), keeps the 32 areas (CGeometryAreas) placed over
// the picture, forwards mouse events to them and draws their outlines, centres and handles.
// Everything acts only while it has a pixmap and the result keeps the size it was opened with.
#include <QSize>
#include <vector>

#include "CBaseLabel.h"
#include "CGeometryAreas.h"

class CGeometryPainter;
class IResultPicture;

class CGeometryLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr int kMargin = 5;  // the view lies this far in from the label's edges

    CGeometryLabel(CGeometryPainter* painter, const IResultPicture& picture);

    CGeometryAreas& Areas() { return m_Areas; }
    const CGeometryAreas& Areas() const { return m_Areas; }
    void SetWorkingSize(const QSize& size) { m_WorkingSize = size; }
    // Renders the view; the previous picture stays when the engine is busy or the result changed size.
    void Update();
    void OnTimer(float elapsedMs);
    float Phase() const { return m_fPhase; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasPicture() const { return !pixmap().isNull(); }
    void paintArea(QPainter& painter, const CGeometryArea& area) const;

    CGeometryPainter* m_pPainter;
    const IResultPicture& m_picture;
    float m_fPhase = 0.0f;
    QSize m_WorkingSize{0, 0};
    std::vector<unsigned int> m_Pixels;
    CGeometryAreas m_Areas;
    float m_afValues[CGeometryAreas::kCount * SGeometryData::kFloats] = {};
};
