/*
 * Shows the magnifier's picture in a clickable label of fixed size inside a collapsible section.
 * Position, mode, lock and pixels live in the magnifier object; the methods here change that
 * state, have it draw from the session's merged and post-processed buffers, and copy the pixels to
 * the label.
 */
#include "CRadarMagnifierPanel.h"

#include <QImage>
#include <QPixmap>

#include "CDocumentSession.h"
#include "PostProcessingPanelTexts.h"
#include "_QLabel.h"

CRadarMagnifierPanel::CRadarMagnifierPanel(CDocumentSession& session, QWidget* parent)
    : HDRCollapsible(parent), m_session(session)
{
    SetHeader(PanelText("Lupe"));
    setMaximumWidth(285);
    setStyleSheet(QStringLiteral("padding-top: 0px;"));
    UpdateRadarTooltip(QString());
    m_pLabel = new _QLabel(this);
    AddWidget(m_pLabel, true, true);
    m_pLabel->setFixedSize(CRadarMagnifier::kWidth, CRadarMagnifier::kHeight);
    connect(m_pLabel, &_QLabel::clicked, this, &CRadarMagnifierPanel::RadarLabelClicked);
    ResetRadarLabel();
}

void CRadarMagnifierPanel::UpdateRadarTooltip(const QString& shortcut)
{
    QString text = PanelText("tooltip Radar groupBox");
    // The translations hold the place of the shortcut; the bare key (no translation loaded) gets it appended.
    if (!text.contains(QLatin1String("%1"))) text += QStringLiteral(" (%1)");
    setToolTip(PanelRichToolTip(text.arg(shortcut, 0, QLatin1Char(' '))));
}

// Touches only the magnifier's state; the label keeps its pixmap until the next update or clear.
void CRadarMagnifierPanel::ResetRadarLabel() { m_magnifier.Reset(); }

void CRadarMagnifierPanel::UpdateRadarLabel(float x, float y)
{
    m_magnifier.MoveTo(x, y);
    int mw = 0, mh = 0, pw = 0, ph = 0;
    const unsigned short* merged = m_session.MergedBuffer(&mw, &mh);
    const unsigned short* processed = m_session.PostProcessedBuffer(m_session.MergeView(), &pw, &ph);
    // Both buffers are fetched anew on each update, each with its own size. When Draw returns
    // false the label keeps its previous picture.
    if (m_magnifier.Draw(merged, mw, mh, processed, pw, ph)) showPicture();
}

void CRadarMagnifierPanel::ClearRadarLabel()
{
    m_magnifier.Clear();
    showPicture();
}

void CRadarMagnifierPanel::ToggleLock()
{
    m_magnifier.ToggleLock();
    // Redraws at the last position, so the lock change can show without waiting for a mouse move.
    UpdateRadarLabel(m_magnifier.LastX(), m_magnifier.LastY());
}

void CRadarMagnifierPanel::RadarLabelClicked()
{
    m_magnifier.FlipMode();
    UpdateRadarLabel(-1.0f, -1.0f);
}

void CRadarMagnifierPanel::showPicture()
{
    // The image wraps the magnifier's buffer without copying, so the buffer must hold kWidth *
    // kHeight pixels of 4 bytes with no padding between rows.
    const QImage view(reinterpret_cast<const uchar*>(m_magnifier.Picture().data()), CRadarMagnifier::kWidth,
                      CRadarMagnifier::kHeight, CRadarMagnifier::kWidth * 4, QImage::Format_ARGB32);
    m_pLabel->setPixmap(QPixmap::fromImage(view));  // a copy: the buffer is drawn into again
}
