#include "CSequenceImageLabel.h"

#include <QImage>
#include <QPainter>

#include "CExposureSeries.h"
#include "CSequencePlayer.h"
#include "CSequenceViewLink.h"
#include "GuiDrawing.h"
#include "HDRPixmapCreator.h"
#include "HelperMath.h"

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    setMouseTracking(true);
    SetBorderSize(fBORDER_SIZE);
    Reset();
}

void CSequenceImageLabel::Reset()
{
    m_bShowFileName = false;
    m_DrawRect = QRectF();
    m_Pixmap = QPixmap();
    update();
}

void CSequenceImageLabel::Update()
{
    m_DrawRect = QRectF();
    const QRectF safe = fSafeContentsRect();
    if (safe.width() <= 0.0 || safe.height() <= 0.0) return;
    const QSize source = m_pPlayer->SourceSize();
    if (source.isEmpty()) return;
    const QSizeF fitted = Helper::MathAdjustAspect(safe.size(), QSizeF(source));
    m_DrawRect = QRectF(safe.x() + std::max(0.0, (safe.width() - fitted.width()) / 2.0),
                        safe.y() + std::max(0.0, (safe.height() - fitted.height()) / 2.0), fitted.width(),
                        fitted.height());
    const int W = Helper::MathRound(static_cast<float>(fitted.width()));
    const int H = Helper::MathRound(static_cast<float>(fitted.height()));
    // A picture squeezed below one pixel on a side has nothing to render.
    if (W < 1 || H < 1) return;
    if (!m_Buffer.Create(static_cast<unsigned int>(W) * static_cast<unsigned int>(H))) return;

    const SSequenceMetric& m = m_pPlayer->Metric();
    const CExposureSeries* series = m_pPlayer->Series();
    if (!series || !m.IsValid(series->Count())) return;
    const int a = static_cast<int>(m.uiIdxA), b = static_cast<int>(m.uiIdxB);
    const unsigned short* imageA = series->GetExposureBuffer(a);
    const unsigned short* autoA = series->GetAWeightBuffer(a);
    const short* manualA = series->GetMWeightBuffer(a);
    const unsigned short* imageB = series->GetExposureBuffer(b);
    const unsigned short* autoB = series->GetAWeightBuffer(b);
    const short* manualB = series->GetMWeightBuffer(b);
    if (!imageA || !autoA || !manualA || !imageB || !autoB || !manualB) return;

    const SPlayParam& p = m_pPlayer->PlayParam();
    const int status = CSequenceViewLink::Blend(source.width(), source.height(), imageA, autoA, manualA, imageB, autoB,
                                                manualB, m.fBlend, p.fWeightBlendRel, p.bImageBlend, W, H,
                                                m_Buffer.Data());
    if (status != 0) {
        ++m_iFailedRenders;
        return;
    }
    QImage image(reinterpret_cast<const uchar*>(m_Buffer.Data()), W, H, W * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    m_Pixmap = creator.m_Pixmap;
    ++m_iRenders;
    update();
}

QString CSequenceImageLabel::FileNameShown() const
{
    const SSequenceMetric& m = m_pPlayer->Metric();
    const CExposureSeries* series = m_pPlayer->Series();
    if (!series || !m.IsValid(series->Count())) return QString();
    return series->GetFileName(static_cast<int>(m.fBlend < 0.5f ? m.uiIdxA : m.uiIdxB));
}

void CSequenceImageLabel::DrawFileName(QPainter& painter)
{
    const QRect contents = contentsRect();
    if (!contents.isValid()) return;
    const QString name = FileNameShown();
    if (name.isEmpty()) return;
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect area = contents.adjusted(16, 16, -16, -16);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom;
    painter.setPen(QColor(46, 46, 46));
    painter.drawText(area.translated(1, 1), flags, name);
    painter.setPen(Qt::white);
    painter.drawText(area, flags, name);
}

void CSequenceImageLabel::OnShowFileName(bool bState)
{
    if (bState == m_bShowFileName) return;
    m_bShowFileName = bState;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    if (!GUI::IsPixmapValid(&m_Pixmap)) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    if (!m_DrawRect.isEmpty()) painter.drawPixmap(m_DrawRect.toRect(), m_Pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_bShowFileName) DrawFileName(painter);
}
