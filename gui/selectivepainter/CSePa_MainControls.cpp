/*
 * Builds a fixed-width column with a radar, a 1:1 button and a zoom slider, and ties them to the
 * painting view in both directions. Clicks and slider moves go straight to the view, which is
 * asked of the owner at each use and may be absent. Update carries the view's state back into the
 * slider and the button. Init and Exit only pass through to the radar.
 */
#include "CSePa_MainControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CSePa_Image.h"
#include "CSePa_Radar.h"
#include "CSlider.h"
#include "SePa_PanelStyle.h"

namespace {

constexpr const char* kContext = "CSePa_MainControls";

}  // namespace

CSePa_MainControls::CSePa_MainControls(ISePa_PanelOwner* owner, QWidget* parent)
    : CSePa_ControlBase<GUI::CSectionFrame>(owner, parent)
{
    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);

    m_pRadar = new CSePa_Radar(owner, this);
    m_pRadar->setFixedSize(CSePa_Radar::kWidth, CSePa_Radar::kHeight);
    layout->addWidget(m_pRadar, 4);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    row->addSpacing(Platform::kWindowsSizes ? 2 : 6);
    m_pZoom1To1 = new QPushButton(this);
    m_pZoom1To1->setFixedSize(SePa::kButtonSize, SePa::kButtonSize);
    m_pZoom1To1->setIcon(SePa::ThemeIcon("SP_1zu1"));
    m_pZoom1To1->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window 1-Zu-1 Zoom"));
    row->addWidget(m_pZoom1To1, 0, Qt::AlignLeft);
    // The view lives in the central area, which the window may build after this panel.
    connect(m_pZoom1To1, &QPushButton::pressed, this, [this] {
        if (CSePa_Image* view = m_pOwner ? m_pOwner->PaintingView() : nullptr) view->OnZoom1To1();
    });

    m_pZoomSlider = new GUI::CSlider(this, QCoreApplication::translate(kContext, "Zoom"), "-", "+");
    m_pZoomSlider->SetStyleSheet(SePa::kSliderColours);
    m_pZoomSlider->setFixedWidth(Platform::kWindowsSizes ? 184 : 176);
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Zoom"));
    // Resetting the slider therefore brings back the fitted view.
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    row->addWidget(m_pZoomSlider, 0, Qt::AlignRight);
    row->addSpacing(2);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::OnZoom()
{
    // The slider value is passed on unscaled as the view's relative strength; without an owner or
    // a view the move has no effect.
    if (CSePa_Image* view = m_pOwner ? m_pOwner->PaintingView() : nullptr)
        view->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
}

void CSePa_MainControls::Update(unsigned int flags)
{
    m_pRadar->Update(flags);
    if (CSePa_Image* view = m_pOwner ? m_pOwner->PaintingView() : nullptr) {
        // Set silently: a reported change would come back through OnZoom and set the zoom a second
        // time from the slider's own value.
        m_pZoomSlider->SetValueFloat(view->GetZoomStrengthRel(), true);
        m_pZoom1To1->setEnabled(!view->Is1To1Zoom());
    }
    CSePa_ControlBase<GUI::CSectionFrame>::Update();
}

void CSePa_MainControls::Init()
{
    Exit();
    m_pRadar->Init();
}

void CSePa_MainControls::Exit() { m_pRadar->Exit(); }
