/*
 * Turns mouse input on the shown picture into signals given in pixmap pixels or, for strokes, in
 * label coordinates. Moves report the pixel and its colour, then either extend the stroke in paint
 * mode or feed the pipette's magnifier. A stroke grows from press through move to release, which
 * emits it and empties the list; the paint code reads the same list to draw the stamps meanwhile.
 * Wheel turns become zoom requests and are not handed to the scroll area.
 */
#include "PreviewLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <new>

#include "CExposureSeries.h"
#include "CViewEngineLink.h"
#include "GuiDrawing.h"
#include "HDRPositionPicker.h"
#include "PreviewScrollArea.h"

namespace {

constexpr int kMagnifierSize = 105;  // 7 x 7 cells of 15 pixels
constexpr int kMagnifierCells = 7;
constexpr int kStrokeCapacity = 1000;

}  // namespace

_QPreviewLabel::_QPreviewLabel(_QScrollArea* parentArea)
    : QLabel(parentArea), m_pParentArea(parentArea), m_pMagnifierLabel(new QLabel(nullptr))
{
    m_pMagnifierLabel->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifierLabel->setFixedSize(kMagnifierSize, kMagnifierSize);
    m_pMagnifierLabel->hide();
    // The array holds 256 points inline. Reserving 1000 once moves it to the heap, and since
    // clearing keeps that block, strokes up to this length grow without another allocation.
    m_aPointList.reserve(kStrokeCapacity);
    m_imageFilmStrip.load(QStringLiteral(":/images/Filmstreifen.png"));
    // Without tracking, Qt sends move events only while a button is held, and the colour readout,
    // magnifier and hovering brush would stand still.
    setMouseTracking(true);
}

// The magnifier is a top-level window without a parent, so Qt does not delete it along with this
// label.
_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifierLabel; }

QPoint _QPreviewLabel::PixmapPosition(const QPointF& labelPosition) const
{
    const QPixmap pm = pixmap();
    // Also keeps the division below from meeting a zero width. Example: a 2000 pixel wide pixmap
    // on a 500 pixel wide label gives s = 4, so label x 10.3 becomes 41.2 and is cut to pixel 41.
    if (pm.isNull() || width() <= 0) return {0, 0};
    const float s = static_cast<float>(pm.width()) / static_cast<float>(width());
    return {static_cast<int>(static_cast<float>(labelPosition.x()) * s),
            static_cast<int>(static_cast<float>(labelPosition.y()) * s)};
}

bool _QPreviewLabel::pipetteActive() const
{
    return QApplication::overrideCursor() && HDRPositionPicker::s_ePickingMode == HDRPositionPicker::ePICK_COLOR;
}

void _QPreviewLabel::updateMagnifier(const QPoint& pixel, const QPoint& globalPosition)
{
    const QPixmap pm = pixmap();
    // The 7 x 7 window is shifted inwards at the borders so that it stays inside the pixmap.
    if (pm.width() >= kMagnifierCells && pm.height() >= kMagnifierCells) {
        const int half = kMagnifierCells / 2;
        // half is 3, so in a pixmap 100 pixels wide cx stays within 3 to 96: with the mouse at x =
        // 0 the window shows columns 0 to 6, at x = 99 columns 93 to 99. The size check above also
        // keeps the upper bound from falling below the lower one, which std::clamp requires.
        const int cx = std::clamp(pixel.x(), half, pm.width() - half - 1);
        const int cy = std::clamp(pixel.y(), half, pm.height() - half - 1);
        const QImage window = pm.copy(cx - half, cy - half, kMagnifierCells, kMagnifierCells).toImage();
        std::unique_ptr<unsigned int[]> colours(new (std::nothrow) unsigned int[kMagnifierCells * kMagnifierCells]);
        std::unique_ptr<unsigned int[]> target(new (std::nothrow) unsigned int[kMagnifierSize * kMagnifierSize]);
        // If an allocation fails, the magnifier keeps its previous picture and only moves.
        if (colours && target && window.width() == kMagnifierCells) {
            for (int y = 0; y < kMagnifierCells; ++y)
                for (int x = 0; x < kMagnifierCells; ++x) colours[y * kMagnifierCells + x] = window.pixel(x, y);
            CViewEngineLink::PixelGrid(kMagnifierSize, kMagnifierSize, kMagnifierCells, kMagnifierCells, colours.get(),
                                       target.get());
            const QImage grid(reinterpret_cast<const uchar*>(target.get()), kMagnifierSize, kMagnifierSize,
                              kMagnifierSize * 4, QImage::Format_ARGB32);
            m_pMagnifierLabel->setPixmap(QPixmap::fromImage(grid));  // converts (copies) before the buffer goes
        }
    }
    m_pMagnifierLabel->move(globalPosition + QPoint(10, 10));
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap pm = pixmap();
    const QPoint pixel = PixmapPosition(event->position());
    if (!pm.isNull()) emit moveSignal(pixel, pm.copy(pixel.x(), pixel.y(), 1, 1).toImage().pixel(0, 0));
    if (m_bPaintMode) {
        // buttons() holds the buttons that are down during the move; button() is not set for move
        // events.
        if (event->buttons().testFlag(Qt::LeftButton)) m_aPointList.append(event->position().toPoint());
        repaint();  // the brush follows the mouse
    } else if (pipetteActive()) {
        updateMagnifier(pixel, event->globalPosition().toPoint());
    } else {
        m_pMagnifierLabel->hide();
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_bPaintMode && event->buttons().testFlag(Qt::LeftButton)) {
        m_aPointList.append(event->position().toPoint());
        repaint();
    }
    QLabel::mousePressEvent(event);
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPaintMode) {
        if (!m_aPointList.isEmpty()) {
            // The emitted size is 5 percent of the series' longer side times the brush size: 6000
            // x 4000 pixels at size 0.5 gives 150. paintBrush starts from the same factors, so
            // change both together. Without a series the size is 0.
            float side = 0.0f;
            if (g_pExposureSeries)
                side = static_cast<float>(std::max(g_pExposureSeries->m_uiWidth, g_pExposureSeries->m_uiHeight));
            emit drawEnded(m_aPointList, side * 0.1f * 0.5f * m_fBrushSize, m_fBrushOpacity);
        }
        m_aPointList.clear();  // keeps the capacity
        repaint();
    }
    QLabel::mouseReleaseEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    event->accept();  // never passed on: the wheel zooms and never scrolls
    if (m_bPaintMode && event->buttons().testFlag(Qt::LeftButton)) return;  // no zoom during a stroke
    emit wheelZoom(event->angleDelta().y(), PixmapPosition(event->position()));
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    if (!m_bPaintMode) m_pMagnifierLabel->setVisible(pipetteActive());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    emit leaveSignal();
    if (!m_bPaintMode) m_pMagnifierLabel->hide();
    // The brush is drawn under the pointer on every move: without a paint now the last one stays on the
    // picture, where it looks painted.
    if (m_bPaintMode) update();
    QLabel::leaveEvent(event);
}
