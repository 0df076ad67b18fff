/*
 * Builds a slider and a row of colour buttons and turns them into the opacity and colour for
 * showing the selected mask. User input arrives in the slots, which store the new value in a
 * member before they emit SigUpdate(0), so a listener that asks for opacity or colour gets the new
 * one. The overwrite is kept beside the slider's opacity and never written over it, so switching
 * it off needs nothing restored. Update and Clear carry the state the other way, from the members
 * into the widgets.
 */
#include "CSePa_MaskDisplayControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "CSePa_MaskContainer.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "CTheme.h"
#include "GuiDrawing.h"
#include "HelperLog.h"
#include "HelperMath.h"
#include "SePa_PanelStyle.h"

namespace {

constexpr const char* kContext = "CSePa_MaskDisplayControls";

// A row's position is both the colour index and the button id, so reordering the table changes
// what a stored index means.
struct SColourRow {
    const char* icon;
    QRgb rgb;
};
// Qt's predefined white, red, yellow, green, cyan and blue; "orange" and "purple" are SVG keywords.
constexpr SColourRow kColours[CSePa_MaskDisplayControls::kColourCount] = {
    {"Farbfilter_weiss", 0xFFFFFF}, {"Farbfilter_rot", 0xFF0000},     {"Farbfilter_orange", 0xFFA500},
    {"Farbfilter_gelb", 0xFFFF00},  {"Farbfilter_grun", 0x00FF00},    {"Farbfilter_cyan", 0x00FFFF},
    {"Farbfilter_blau", 0x0000FF},  {"Farbfilter_violett", 0x800080},
};

}  // namespace

// Clear comes last because it checks the first colour button and sets the slider, so both must
// exist by then.
CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(ISePa_PanelOwner* owner, QWidget* parent)
    : CSePa_ControlBase<GUI::CSectionFrame>(owner, parent)
{
    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    m_pOpacitySlider = new GUI::CSlider(this, QCoreApplication::translate(kContext, "Mask opacity"), "-", "+");
    m_pOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pOpacitySlider->setFixedWidth(Platform::kWindowsSizes ? 226 : 224);
    m_pOpacitySlider->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Mask Opacity"));
    m_pOpacitySlider->SetResetValueFloat(0.5f);
    m_pOpacitySlider->SetSmoothUpdate(true);
    layout->addWidget(m_pOpacitySlider, 0, Qt::AlignHCenter);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    CreateMaskColorControls(layout);
    Clear();
}

// The group reports presses, not checks, so Clear can check a button without running
// OnMaskColorChanged. The equal expanding spacers at both ends keep the buttons centred.
void CSePa_MaskDisplayControls::CreateMaskColorControls(QBoxLayout* layout)
{
    layout->addSpacing(4);
    auto* row = new QHBoxLayout();
    layout->addLayout(row, 0);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    connect(group, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    const int side = Platform::kWindowsSizes ? 16 : 20;
    for (int i = 0; i < kColourCount; ++i) {
        auto* b = new QPushButton(this);
        b->setFixedSize(side, side);
        b->setIcon(SePa::ThemeIcon(kColours[i].icon));
        b->setCheckable(true);
        b->setChecked(false);
        b->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Mask Color"));
        group->addButton(b, i);
        m_vColourButtons.append(b);
        row->addWidget(b, 0, Qt::AlignHCenter);
    }
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

QColor CSePa_MaskDisplayControls::MaskColor(int index)
{
    if (!Helper::MathIsIndexValid(index, kColourCount)) return QColor(Qt::white);
    // The table's values carry no alpha; this constructor ignores it and yields an opaque colour.
    return QColor(kColours[index].rgb);
}

float CSePa_MaskDisplayControls::GetMaskOpacity() const
{
    return m_bOpacityOverwrite ? m_fOpacityOverwrite : m_fMaskOpacity;
}

// Emits nothing, so a caller that wants the display redrawn has to see to it. The colour index is
// set before the slider's style, which reads it. The slider's enabled state follows with the next
// Update.
void CSePa_MaskDisplayControls::Clear()
{
    m_fMaskOpacity = 0.5f;
    m_fOpacityOverwrite = 0.0f;
    m_bOpacityOverwrite = false;
    m_iMaskColorIdx = 0;
    m_vColourButtons[0]->setChecked(true);
    m_pOpacitySlider->SetValueFloat(m_fMaskOpacity, true);
    SetMaskOpacitySliderStyle();
}

// Example with the slider at 0.5: the value 0 makes the opacity 0; 1 then differs from the active
// overwrite and replaces it directly; 1 again ends the overwrite and 0.5 applies once more.
void CSePa_MaskDisplayControls::ToggleMaskOpacityOverwrite(float value)
{
    if (m_bOpacityOverwrite && Helper::MathIsEqualFlt(m_fOpacityOverwrite, value)) {
        m_bOpacityOverwrite = false;
    } else {
        m_bOpacityOverwrite = true;
        m_fOpacityOverwrite = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    Helper::WriteLine("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): ");
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MIN);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    Helper::WriteLine("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): ");
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MAX);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pOpacitySlider->GetValueFloat();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int iButtonId)
{
    // Pressing the button that is already checked is reported too; it must not cost a new mask
    // image.
    if (iButtonId == m_iMaskColorIdx) return;
    m_iMaskColorIdx = iButtonId;
    SetMaskOpacitySliderStyle();
    // Comes after the index is stored and before the signal, so listeners find the image already
    // refreshed.
    if (m_pOwner) m_pOwner->MaskContainer().RefreshSelectedMaskImage();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::SetMaskOpacitySliderStyle()
{
    const QColor c = GetMaskColor();
    const QString end = GUI::CTheme::RGBToHexString(c.red(), c.green(), c.blue(), 0.75f);
    // The template already holds the '#', so the hex text replaces only the word behind it.
    m_pOpacitySlider->SetStyleSheet(QString("stop:0 #3f3f3f, stop:1 #ColorEnd").replace("ColorEnd", end));
}

// The slider is set silently because its signal would run OnMaskOpacity, which emits SigUpdate
// again in the middle of an update.
void CSePa_MaskDisplayControls::Update(unsigned int)
{
    // The slider keeps the user's opacity while an overwrite replaces it for the display.
    m_pOpacitySlider->SetValueFloat(m_fMaskOpacity, true);
    m_pOpacitySlider->SetEnabled(!m_bOpacityOverwrite);
}

void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutHelper* shortcuts)
{
    if (!shortcuts) return;
    // Both shortcuts share one name and differ only in the modifier; the result is null when there
    // is no key to bind.
    if (QShortcut* s = shortcuts->CreateShortcut(this, "toggleMaskOpacity"))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* s = shortcuts->CreateShortcut(this, "toggleMaskOpacity", CShortcutHelper::eSHIFT))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}
