#pragma once
// CSequenceImageLabel: the sequence player's image view: the current pair of neighbouring exposures
// cross-faded and shaded by their merge weights, fitted into the view with its aspect kept, and the
// shown exposure's file name while the mouse is over the view or the film strip.
#include <QPixmap>
#include <QRectF>

#include "CBaseLabel.h"
#include "CGrowingBuffer.h"

class CSequencePlayer;

class CSequenceImageLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceImageLabel(CSequencePlayer* player);

    // Renders the current pair anew; keeps the previous picture when anything is missing.
    void Update();
    // File name off, drawing rectangle empty, no picture.
    void Reset();
    // The file name of exposure A below a blend of 0.5, else of B; empty while the position is invalid.
    QString FileNameShown() const;
    void DrawFileName(QPainter& painter);

    bool IsShowingFileName() const { return m_bShowFileName; }
    const QRectF& DrawRect() const { return m_DrawRect; }
    const QPixmap& Picture() const { return m_Pixmap; }
    // Renders that produced a picture, and engine calls that reported an error.
    int Renders() const { return m_iRenders; }
    int FailedRenders() const { return m_iFailedRenders; }

public slots:
    void OnShowFileName(bool bState);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CSequencePlayer* m_pPlayer;  // not owned
    bool m_bShowFileName = false;
    QRectF m_DrawRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    // Kept here rather than as the QLabel's pixmap, so that a picture never feeds the layout's size.
    QPixmap m_Pixmap;
    int m_iRenders = 0;
    int m_iFailedRenders = 0;
};
