/*
 * Composes the two buffers of the source into one picture at the label's size and shows it with
 * the divider on top. Update fetches the buffers, gives the divider the picture's frame, reads the
 * split line back from it and keeps the composed pixels as the label's pixmap, which paintEvent
 * draws. The mouse handlers only change the divider and emit SigUpdate; the receiver has to call
 * Update for the new split to appear. Painting and mouse handling do nothing until a first Update
 * has produced a pixmap.
 */
#include "CCompareLabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "CCompareViewLink.h"
#include "CLuminanceLabel.h"
#include "GuiDrawing.h"
#include "HDRPixmapCreator.h"

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pDivider(std::make_unique<CCompareDivider>())
{
    // Without tracking Qt sends move events only while a button is held, and the divider would get
    // no hover moves.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // The pixmap is as large as the label, so a size hint taken from it would keep the dock from
    // shrinking; Ignored takes the hint out of the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pDivider->Reset();
}

CCompareLabel::~CCompareLabel() = default;

const unsigned short* CCompareLabel::GetLeftBuffer(int& width, int& height) const
{
    const SCompareBuffers b = buffers();
    width = b.leftWidth;
    height = b.leftHeight;
    return b.left;
}

const unsigned short* CCompareLabel::GetRightBuffer(int& width, int& height) const
{
    const SCompareBuffers b = buffers();
    width = b.rightWidth;
    height = b.rightHeight;
    return b.right;
}

void CCompareLabel::Update(unsigned mode, bool flip, const CLuminanceLabel* luminance)
{
    // One call to the source for the whole render, so pointers, sizes and gamma flags belong
    // together.
    const SCompareBuffers b = buffers();
    if (!b.left || !b.right || b.leftWidth != b.rightWidth || b.leftHeight != b.rightHeight || b.leftWidth <= 0 ||
        b.leftHeight <= 0)
        return;
    const QRect c = contentsRect();
    const int W = c.width(), H = c.height();
    if (W <= 0 || H <= 0) return;
    float l = 0, t = 0, r = 0, bottom = 0;
    CCompareViewLink::PictureFrame(W, H, b.leftWidth, b.leftHeight, &l, &t, &r, &bottom);
    Helper::SRangedRect<int> frame;
    // PictureFrame gives the edges as fractions of the label, the divider wants pixels: l = 0.125
    // at W = 400 becomes 50.
    frame.SetRange(Helper::SRange<int>(0, W), Helper::SRange<int>(0, H));
    frame.Set(qRound(l * static_cast<float>(W)), qRound(t * static_cast<float>(H)), qRound(r * static_cast<float>(W)),
              qRound(bottom * static_cast<float>(H)));
    m_pDivider->SetImageFrame(frame);
    if (!m_buffer.Grow(static_cast<unsigned>(W * H))) return;
    Helper::SRangedPointRel p1, p2;
    m_pDivider->GetDividerPointsRel(p1, p2);
    const float lower = luminance ? luminance->GetPosRel(0).Get() : CLuminanceLabel::pfHANDLE_DEFAULT_POS[0];
    const float upper = luminance ? luminance->GetPosRel(1).Get() : CLuminanceLabel::pfHANDLE_DEFAULT_POS[1];
    if (!CCompareViewLink::SplitPicture(W, H, m_buffer.Data(), b.leftWidth, b.leftHeight, b.left, p1.X(), p1.Y(),
                                        p2.X(), p2.Y(), lower, upper, b.right, b.leftGamma, b.rightGamma, flip,
                                        static_cast<int>(mode)))
        return;
    // QImage wraps m_buffer without copying it, at W * 4 bytes a row (1600 for W = 400), so the
    // buffer must stay unchanged while the image is in use.
    QImage image(reinterpret_cast<const uchar*>(m_buffer.Data()), W, H, W * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p)) return;
    QPainter painter(this);
    // Source replaces what lies underneath, alpha included; the divider then needs SourceOver to
    // blend with the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPoint(0, 0), p);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pDivider->OnPaint(painter);
}

void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p)) return;
    m_pDivider->OnMousePressEvent(event);
    emit SigUpdate();
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p)) return;
    m_pDivider->OnMouseMoveEvent(event);
    emit SigUpdate();
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p)) return;
    m_pDivider->OnMouseReleaseEvent(event);
    emit SigUpdate();
}

void CCompareLabel::leaveEvent(QEvent*)
{
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p)) return;
    m_pDivider->OnLeaveEvent();
    emit SigUpdate();
}
