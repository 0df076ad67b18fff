/*
 * Holds the two display flags and keeps the bar's controls in step with them and with the view's
 * zoom. A toggle or slider move writes the flag or the zoom model first and then signals a
 * refresh. UpdateControls works the other way and copies flags and zoom back into the widgets, so
 * a flag changed from outside shows up at the next update.
 */
#include "CRawModuleOptions.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

#include "CRawModule.h"
#include "CRawModuleImage.h"
#include "CSlider.h"

namespace {

// A free function has no tr() of its own, so the translation context is named by hand.
QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CRawModuleOptions", key) +
           QStringLiteral("</p></H3><p></p>");
}

QPushButton* toggleButton(QWidget* parent, const char* tip)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(30, 30);
    b->setCheckable(true);
    b->setToolTip(tipText(tip));
    return b;
}

}  // namespace

CRawModuleOptions::CRawModuleOptions(CRawModule& dialog, QWidget* parent)
    : GUI::CSectionFrame(parent), m_Dialog(dialog)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    const QMargins m = layout->contentsMargins();
    // The frame is tightened without letting a margin go negative: 9 pixels become 3 above and 0
    // below.
    layout->setContentsMargins(m.left(), std::max(0, m.top() - 6), m.right(), std::max(0, m.bottom() - 12));
    layout->addSpacing(6);
    m_pPreviewModeButton = toggleButton(this, "tooltip Raw Adjust Window Preview Mode");
    layout->addWidget(m_pPreviewModeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &CRawModuleOptions::OnPreviewModeEnable);
    layout->addSpacing(4);
    m_pSmoothTransformButton = toggleButton(this, "tooltip Raw Adjust Window Smooth Transform");
    m_pSmoothTransformButton->setIcon(QIcon::fromTheme("RAWDisplayQuality"));
    layout->addWidget(m_pSmoothTransformButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pSmoothTransformButton, &QPushButton::toggled, this, &CRawModuleOptions::OnSmoothTransformEnable);
    layout->addSpacing(6);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetStyleSheet("stop:0 #3f3f3f, stop:1 #bfbfbf");
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->SetValueFloat(0.5f, true);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(tipText("tooltip Raw Adjust Window Zoom"));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnZoom);
    layout->addWidget(m_pZoomSlider);
    layout->addSpacing(6);
}

// Sets the flags and signals nothing; the buttons show them after the next UpdateControls.
void CRawModuleOptions::Init()
{
    m_bPreviewMode = true;
    m_bSmoothTransform = true;
}

void CRawModuleOptions::UpdateControls()
{
    const auto follow = [](QPushButton* b, bool on) {
        if (b->isChecked() == on) return;
        // setChecked would fire toggled and run the slots, which ask for yet another update and,
        // for preview mode, a zoom reset. The earlier blocking state is put back, not simply
        // cleared.
        const bool blocked = b->blockSignals(true);
        b->setChecked(on);
        b->blockSignals(blocked);
    };
    follow(m_pPreviewModeButton, m_bPreviewMode);
    follow(m_pSmoothTransformButton, m_bSmoothTransform);
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(m_bPreviewMode ? "RAWPreviewMode" : "RAWPreviewMode_off"));
    CRawModuleZoom& zoom = m_Dialog.Image()->Zoom();
    m_pZoomSlider->SetValueFloat(zoom.ZoomStrengthRel(), true);
    m_pZoomSlider->SetEnabled(zoom.IsZoomEnabled());
}

void CRawModuleOptions::OnPreviewModeEnable(bool bState)
{
    m_bPreviewMode = bState;
    // Flag and reset request come before the update, so a refresh run directly by it already finds
    // both.
    emit SigResetZoom();
    emit SigUpdate(5);
}

void CRawModuleOptions::OnSmoothTransformEnable(bool bState)
{
    m_bSmoothTransform = bState;
    emit SigUpdate(4);
}

void CRawModuleOptions::OnZoom()
{
    // The slider counts in hundredths: a value of 25 sets a relative strength of 0.25, the
    // quantity UpdateControls reads back through ZoomStrengthRel.
    m_Dialog.Image()->Zoom().SetZoomStrengthRel(static_cast<float>(m_pZoomSlider->GetValue()) / 100.0f);
    emit SigUpdate(4);
}
