/*
 * Shows an exposure's thumbnail and decides when its calculation may start. Update marks the
 * picture pending and starts it once part of the label can be seen; the finished pixmap is then
 * painted centred, with the selection frame on top. The selected flag and source index are read
 * from the owning box at the time of use, so a change there shows at the next paint or
 * calculation.
 */
#include "CRawModuleExposureLabel.h"

#include <QPaintEvent>

#include "CRawModule.h"
#include "CRawModuleExposure.h"
#include "CStyleSheetCodes.h"
#include "GuiDrawing.h"
#include "HelperMath.h"

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModule& dialog, CRawModuleExposure* exposure)
    : CRawModuleLabel(dialog, exposure, true), m_pExposure(exposure)
{}

void CRawModuleExposureLabel::Init()
{
    Exit();
    CRawModuleLabel::Init();
}

void CRawModuleExposureLabel::Exit() { setPixmap(QPixmap()); }

Helper::CGrowingBuffer<unsigned short>* CRawModuleExposureLabel::GetCalcBuffer() { return &m_Dialog.ThumbnailBuffer(); }

void CRawModuleExposureLabel::Update(bool recalc, const SRawModuleData& data)
{
    if (recalc) SetNeedsCalc(true);
    if (!NeedsCalc()) {
        repaint();
        return;
    }
    // A picture scrolled out of view stays pending, so a later Update without recalc can still
    // start it.
    if (visibleRegion().isEmpty()) return;
    StartCalc(m_pExposure->m_uiSourceIdx, data);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class's handler runs, since a widget
        // takes one active painter at a time.
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect c = contentsRect();
        painter.fillRect(c, QBrush(BackgroundColor()));
        const QPixmap pm = pixmap();
        if (GUI::IsPixmapValid(&pm)) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSize s = Helper::MathAdjustAspect(c.size(), pm.size());
            // A fitted size of 160 x 100 in a 160 x 120 area gives x 0 and y 10.
            const int x = std::max(0, Helper::MathRound(static_cast<float>(c.width() - s.width()) / 2.0f));
            const int y = std::max(0, Helper::MathRound(static_cast<float>(c.height() - s.height()) / 2.0f));
            painter.drawPixmap(QRect(x, y, s.width(), s.height()), pm);
        }
        if (m_pExposure->m_bSelected) DrawSelectedFrame(painter);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelectedFrame(QPainter& painter)
{
    painter.save();
    const QRect c = contentsRect();
    bool ok = false;
    const unsigned int select = GUI::CStyleSheetCodes::Replace(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
    // An empty rectangle has right = left - 1, which this catches; the restore balances the save
    // above.
    if (c.right() < c.left() || c.bottom() < c.top() || !ok) {
        painter.restore();
        return;
    }
    const int l = c.left(), t = c.top(), r = c.right(), b = c.bottom();
    // Step i draws a one-pixel rectangle inset by i: in 160 x 120 contents at the origin, i = 1
    // runs from 1,1 to 158,118.
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(QColor::fromRgb(i == 1 || i == 2 ? select : 0x2e2e2eu), 1));
        painter.drawLine(l + i, t + i, r - i, t + i);
        painter.drawLine(r - i, t + i, r - i, b - i);
        painter.drawLine(r - i, b - i, l + i, b - i);
        painter.drawLine(l + i, b - i, l + i, t + i);
    }
    painter.restore();
}
