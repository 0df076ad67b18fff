/*
 * Builds two sliders and nine small buttons that set the tint of a black-and-white conversion. A
 * filter button is only a shortcut: it looks up its row in a fixed table and moves both sliders to
 * that row's values, so the sliders hold the state and no chosen filter is stored. Slider moves
 * and button clicks end in the same slot, which refreshes the reset button and then emits both
 * values together.
 */
#include "CGreyConversionPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "HDRSlider.h"
#include "PostProcessingPanelTexts.h"

namespace {

// Middle of the hue range. At intensity 0 this is the neutral setting that the reset button
// returns to.
constexpr float kNeutralHue = 0.5f;
constexpr float kFilterIntensity = 0.333f;  // not 1/3: the slider's position 100 of 300

// Shared by the reset button and the filter buttons. The key arrives untranslated:
// QT_TRANSLATE_NOOP at the callers only marks the text for translation, and the lookup happens
// here.
QPushButton* filterButton(const char* icon, const char* toolTipKey, QWidget* parent)
{
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(), parent);
    b->setFixedSize(18, 18);
    b->setToolTip(PanelToolTip(toolTipKey));
    return b;
}

}  // namespace

// Row i belongs to button i, and row 0 must stay the white filter because the reset uses it. Hues
// are fractions of the colour circle: orange 1/12 is 30°, blue 2/3 is 240°. White and cyan share
// hue 0.5 and differ only in intensity.
const std::array<CGreyConversionPanel::SFilter, CGreyConversionPanel::kFilters>& CGreyConversionPanel::Filters()
{
    static const std::array<SFilter, kFilters> kTable = {{
        {"Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), kNeutralHue,
         0.0f},
        {"Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), 0.0f,
         kFilterIntensity},
        {"Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"),
         1.0f / 12.0f, kFilterIntensity},
        {"Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"), 1.0f / 6.0f,
         kFilterIntensity},
        {"Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"), 1.0f / 3.0f,
         kFilterIntensity},
        {"Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), 0.5f,
         kFilterIntensity},
        {"Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"), 2.0f / 3.0f,
         kFilterIntensity},
        {"Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"),
         5.0f / 6.0f, kFilterIntensity},
    }};
    return kTable;
}

CGreyConversionPanel::CGreyConversionPanel(QWidget* parent) : QGroupBox(PanelText("Grauwandlung"), parent)
{
    setMaximumWidth(285);
    setToolTip(PanelToolTip("tooltip Grauwandlung"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pFarbfilterResetButton = filterButton(
        "FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter Reset"), this);
    // Disabled from the start because the sliders are set to neutral below, before their signals
    // are connected.
    m_pFarbfilterResetButton->setEnabled(false);
    row->addWidget(m_pFarbfilterResetButton);
    connect(m_pFarbfilterResetButton, &QPushButton::clicked, this, &CGreyConversionPanel::farbfilterButtonClicked);
    for (int i = 0; i < kFilters; ++i) {
        QPushButton* b =
            filterButton(Filters()[static_cast<size_t>(i)].icon, Filters()[static_cast<size_t>(i)].toolTipKey, this);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &CGreyConversionPanel::farbfilterButtonClicked);
        m_apFilterButtons[static_cast<size_t>(i)] = b;
    }
    m_pGreyScaleHueSlider = new HDRSlider(
        this, PanelText("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 0, 360, 10, 1,
        false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        false);
    m_pGreyScaleHueSlider->setToolTip(PanelToolTip("tooltip Greyscale Farbton Slider"));
    m_pGreyScaleHueSlider->SetValueF(kNeutralHue);
    m_pGreyScaleIntensitySlider =
        new HDRSlider(this, PanelText("Intensität"), PanelText("schwach"), PanelText("stark"), QStringLiteral("%"), 0,
                      300, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), false);
    m_pGreyScaleIntensitySlider->setToolTip(PanelToolTip("tooltip Greyscale Intensity Slider"));
    // The centre has to be 0 before the slider is sent to it, so that the panel starts at neutral
    // intensity.
    m_pGreyScaleIntensitySlider->SetCenterValueF(0.0f);
    m_pGreyScaleIntensitySlider->SetToCenterValue();
    for (HDRSlider* s : {m_pGreyScaleHueSlider, m_pGreyScaleIntensitySlider}) {
        s->InnerSlider()->m_dKeyInterval = 400.0;
        connect(s, &HDRSlider::valueUpdated, this, &CGreyConversionPanel::GreyScaleChanged);
        layout->addWidget(s);
    }
    hide();
}

void CGreyConversionPanel::SetGreyScaleResetEnabled()
{
    // Both values must match, since cyan also has hue 0.5. The tolerance absorbs float rounding
    // yet stays below one slider step: 1/360 is about 0.0028 and 1/300 about 0.0033, so a single
    // step already enables the reset.
    const bool neutral = std::fabs(m_pGreyScaleHueSlider->GetValueF() - kNeutralHue) < 0.001f &&
                         std::fabs(m_pGreyScaleIntensitySlider->GetValueF()) < 0.001f;
    m_pFarbfilterResetButton->setEnabled(!neutral);
}

// Finds the filter through sender(), so it works only as a slot of these buttons; called directly
// it finds no match and returns without a change.
void CGreyConversionPanel::farbfilterButtonClicked()
{
    // The reset button sets the values of the white filter.
    int filter = sender() == m_pFarbfilterResetButton ? 0 : -1;
    for (int i = 0; filter < 0 && i < kFilters; ++i)
        if (sender() == m_apFilterButtons[static_cast<size_t>(i)]) filter = i;
    if (filter < 0) return;
    m_pGreyScaleHueSlider->SetValueF(Filters()[static_cast<size_t>(filter)].hue);
    m_pGreyScaleIntensitySlider->SetValueF(Filters()[static_cast<size_t>(filter)].intensity);
    // Called once both sliders are set, so this emission carries the complete pair. It is sent
    // even if the filter was already active.
    GreyScaleChanged();
}

void CGreyConversionPanel::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    emit greyScaleChanged(m_pGreyScaleHueSlider->GetValueF(), m_pGreyScaleIntensitySlider->GetValueF());
}
