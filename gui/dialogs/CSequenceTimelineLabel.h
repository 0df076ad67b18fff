#pragma once
// CSequenceTimelineLabel: the sequence player's film strip: thumbnails of the whole series with a
// white marker at the play position. A press on the strip or a drag with the button held moves the
// position; the strip is rendered anew only after OnUpdateTimeline, else only the marker moves.
#include <QPixmap>
#include <QRectF>

#include "CBaseLabel.h"
#include "CGrowingBuffer.h"

class CSequencePlayer;

class CSequenceTimelineLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceTimelineLabel(CSequencePlayer* player);

    // Takes the strip rectangle, renders the strip when asked to, repaints.
    void Update();
    // Nothing to render, not dragging, strip rectangle empty, no picture.
    void Reset();
    // The marker's x; -1 while the strip rectangle is empty.
    float GetTimelinePos() const;
    // The position under p, 0..1; 0 while the strip rectangle is empty.
    float GetTimelinePosRel(const QPoint& p) const;
    bool IsHitting(const QPoint& p) const;
    void DrawTimePos(QPainter& painter);

    bool IsDragging() const { return m_bDragging; }
    bool IsRenderNeeded() const { return m_bRenderNeeded; }
    const QRectF& StripRect() const { return m_StripRect; }
    const QPixmap& Picture() const { return m_Pixmap; }
    int Renders() const { return m_iRenders; }
    int FailedRenders() const { return m_iFailedRenders; }

signals:
    void SigShowFileName(bool);
    void SigSequencePosRel(float);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CSequencePlayer* m_pPlayer;  // not owned
    bool m_bRenderNeeded = false;
    bool m_bDragging = false;
    QRectF m_StripRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    QPixmap m_Pixmap;
    int m_iRenders = 0;
    int m_iFailedRenders = 0;
};
