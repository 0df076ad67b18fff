/*
 * Lays out the painting tools, the mode buttons and the sliders in one row and keeps the brush and
 * pick settings in m_Param. A slot first stores its value there, or hands the tool to the owner,
 * and then emits SigUpdate. Update goes the other way: it copies m_Param into the sliders and lets
 * EnableControls show the controls that fit the painter's current mode. Init is needed after
 * construction, since it fits the settings to the picture and checks the matching mode buttons.
 */
#include "CSePa_PaintControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>

#include "CButtonGroup.h"
#include "CHideCapsule.h"
#include "CPushButton.h"
#include "CSePa_MaskContainer.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "HelperLog.h"
#include "ISePa_PanelOwner.h"
#include "ISePa_ViewPainter.h"
#include "SePa_PanelStyle.h"

namespace {

constexpr const char* kContext = "CSePa_PaintControls";

// The row's position is the button id, so the order must match the tool enum; OnEdit passes id + 1
// as the paint mode. The smooth row, for example, has id 4: it sets paint mode 5, sends flags 4
// and is followed by a gap of 10 pixels.
struct SToolRow {
    const char* icon;
    const char* toolTip;
    const char* shortcut;
    quint32 flags;  // sent when the tool is chosen
    int gapAfter;
};
constexpr SToolRow kTools[CSePa_PaintControls::eTOOL_COUNT] = {
    {"SP_paint_add", "tooltip Selective Painter Window Paint Mode Add", "paintModeAdd", 4, 0},
    {"SP_paint_add_clip", "tooltip Selective Painter Window Paint Mode Add Clip", "paintModeAddClip", 4, 10},
    {"SP_paint_sub", "tooltip Selective Painter Window Paint Mode Subtract", "paintModeSubtract", 4, 0},
    {"SP_paint_sub_clip", "tooltip Selective Painter Window Paint Mode Subtract Clip", "paintModeSubtractClip", 4, 10},
    {"SP_paint_smooth", "tooltip Selective Painter Window Paint Mode Smooth", "paintModeSmooth", 4, 10},
    {"SP_create_mask", "tooltip Selective Painter Window Paint Mode Pick", "paintModePick", 8, 0},
    {"SP_fill_mask", "tooltip Selective Painter Window Paint Mode Fill", "paintModeFill", 0, 0},
};

// One row describes one place on the panel, where a brush button and a pick button take turns. Row
// 1 is the one that switches ray casting or luminance picking on; row 0 switches it off.
struct SModeRow {
    const char* brushIcon;
    const char* brushToolTip;
    const char* brushShortcut;
    const char* pickIcon;
    const char* pickToolTip;
};
constexpr SModeRow kModes[2] = {
    {"SP_mode_fill", "tooltip Selective Painter Window Brush Mode Fill", "brushModeFill", "SP_create_fromcolor",
     "tooltip Selective Painter Window Pick Mode Color"},
    {"SP_mode_raycast", "tooltip Selective Painter Window Brush Mode Raycast", "brushModeRaycast",
     "SP_create_fromluminance", "tooltip Selective Painter Window Pick Mode Luminanz"},
};

// The policy decides what the width means: with MinimumExpanding it is the least width and the
// spacer grows, with Maximum it is the most and the spacer may shrink. The layout takes over the
// item.
void addSpacer(QBoxLayout* layout, int width, QSizePolicy::Policy horizontal)
{
    layout->addItem(new QSpacerItem(width, 1, horizontal, QSizePolicy::Fixed));
}

// The button starts unchecked; Init checks the one that matches the settings.
QPushButton* modeButton(QWidget* parent, const char* icon, const char* toolTip)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(SePa::kButtonSize, SePa::kButtonSize);
    b->setIcon(SePa::ThemeIcon(icon));
    b->setToolTip(SePa::ToolTip(kContext, toolTip));
    b->setCheckable(true);
    b->setChecked(false);
    return b;
}

}  // namespace

// The window width is read only while the row is being built, so a later resize leaves the gaps as
// they are. Clear resets the settings alone; the widgets get their values from Init and Update.
CSePa_PaintControls::CSePa_PaintControls(ISePa_PanelOwner* owner, QWidget* parent)
    : GUI::CSectionFrame(parent), m_pOwner(owner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    addSpacer(layout, 10, QSizePolicy::MinimumExpanding);
    CreateEditButtons(layout);
    // Between the rows: wide windows get 30 pixels; narrow ones none, or 10 with this build's sizes.
    const int gap = isWide() ? 30 : (Platform::kWindowsSizes ? 10 : 0);
    if (gap > 0) layout->addSpacing(gap);
    CreateModeButtons(layout);
    if (gap > 0) layout->addSpacing(gap);
    CreateSlider(layout);
    addSpacer(layout, 10, QSizePolicy::MinimumExpanding);
    Clear();
}

// Without an owner the window counts as narrow.
bool CSePa_PaintControls::isWide() const { return m_pOwner && m_pOwner->WindowWidth() >= SePa::kWideWindow; }

void CSePa_PaintControls::CreateEditButtons(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pToolGroup = new GUI::CButtonGroup(this);
    for (int id = 0; id < eTOOL_COUNT; ++id) {
        auto* b = new GUI::CPushButton(this);
        b->setFixedSize(SePa::kButtonSize, SePa::kButtonSize);
        b->setIcon(SePa::ThemeIcon(kTools[id].icon));
        b->setToolTip(SePa::ToolTip(kContext, kTools[id].toolTip));
        b->setCheckable(true);
        b->setChecked(false);
        m_pToolGroup->AddButton(b, id);
        m_vTools.append(b);
        row->addWidget(b);
        // This gap comes on top of the row's normal spacing and sets groups of tools apart.
        if (kTools[id].gapAfter > 0) addSpacer(row, kTools[id].gapAfter, QSizePolicy::Maximum);
    }
    connect(m_pToolGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    layout->addLayout(row, 1);
}

// Two separate groups keep the brush choice and the pick choice independent, so changing one
// leaves the other checked as it was.
void CSePa_PaintControls::CreateModeButtons(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    if (!Platform::kWindowsSizes) row->setSpacing(2);
    m_pBrushModeGroup = new QButtonGroup(this);
    m_pPickModeGroup = new QButtonGroup(this);
    connect(m_pBrushModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    for (int i = 0; i < 2; ++i) {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        QPushButton* brush = modeButton(capsule, kModes[i].brushIcon, kModes[i].brushToolTip);
        QPushButton* pick = modeButton(capsule, kModes[i].pickIcon, kModes[i].pickToolTip);
        // Each pass overwrites these two indices. That works because every capsule gets its brush
        // button first and its pick button second, so one pair of indices serves both capsules;
        // keep this order.
        m_iBrushModeIdx = capsule->AddObject(brush);
        m_iPickModeIdx = capsule->AddObject(pick);
        m_pBrushModeGroup->addButton(brush, i);
        m_pPickModeGroup->addButton(pick, i);
        m_vModeCapsules.append(capsule);
        m_vBrushModes.append(brush);
        m_vPickModes.append(pick);
        row->addWidget(capsule, 0, Qt::AlignVCenter);
    }
    layout->addLayout(row, 1);
}

// Minimum and maximum are the percentages shown, while the reset value is a fraction of that
// range.
GUI::CSlider* CSePa_PaintControls::createSlider(const char* label, int minimum, int maximum, float reset,
                                                const char* toolTip)
{
    auto* s = new GUI::CSlider(this, QCoreApplication::translate(kContext, label), "-", "+", "%", minimum, maximum, -1);
    s->SetStyleSheet(SePa::kSliderColours);
    s->SetResetValueFloat(reset);
    s->setToolTip(SePa::ToolTip(kContext, toolTip));
    return s;
}

void CSePa_PaintControls::CreateSlider(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    if (!Platform::kWindowsSizes) row->setSpacing(2);
    // The range starts at 1, so the reset fraction is a little below one half: taken linearly, 1 +
    // 0.495 * 99 is about 50, the same percentage that 0.5 gives on the sliders from 0 to 100.
    m_pSize = createSlider("Size", 1, 100, 0.495f, "tooltip Selective Painter Window Brush Size");
    m_pSize->SetQuantisationEnabled(true);
    m_pTolerance = createSlider("Toleranz", 0, 100, 0.5f, "tooltip Selective Painter Window Pick Tolerance");
    m_pOpacity = createSlider("Opacity", 0, 100, 0.5f, "tooltip Selective Painter Window Brush Opacity");
    m_pEdgeDetect = createSlider("Edgedetect", 0, 100, 0.5f, "tooltip Selective Painter Window Brush Edgedetect");
    m_pSoftness = createSlider("Softness", 0, 100, 0.5f, "tooltip Selective Painter Window Brush Softness");
    connect(m_pSize, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(m_pTolerance, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(m_pOpacity, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(m_pEdgeDetect, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(m_pSoftness, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);

    const int gap = isWide() ? 20 : 10;
    for (int place = 0; place < ePLACE_COUNT; ++place) {
        auto* capsule = new GUI::CSliderHideCapsule(this);
        m_vCapsules.append(capsule);
        if (place > 0) row->addSpacing(gap);
        row->addWidget(capsule, 0, Qt::AlignVCenter);
    }
    // Five sliders go into four places: size and tolerance share the first, as one is for drawing
    // and the other for picking. The returned indices are what EnableControls uses to choose
    // between them.
    m_iSizeIdx = m_vCapsules[eSIZE_PLACE]->AddObject(m_pSize);
    m_iToleranceIdx = m_vCapsules[eSIZE_PLACE]->AddObject(m_pTolerance);
    m_iOpacityIdx = m_vCapsules[eOPACITY_PLACE]->AddObject(m_pOpacity);
    m_iEdgeDetectIdx = m_vCapsules[eEDGE_PLACE]->AddObject(m_pEdgeDetect);
    m_iSoftnessIdx = m_vCapsules[eSOFTNESS_PLACE]->AddObject(m_pSoftness);
    layout->addLayout(row, 1);
}

void CSePa_PaintControls::Clear() { m_Param.Reset(); }

// Without a valid source picture the settings start from 0.5 instead of the picture's width and
// height. The buttons are checked afterwards because they reflect the new settings. The sliders
// are not touched here; they follow with Update.
void CSePa_PaintControls::Init()
{
    const Helper::SImageMetric source = m_pOwner ? m_pOwner->SourceImage() : Helper::SImageMetric();
    if (source.IsValid())
        m_Param.InitForPicture(source.Size().width(), source.Size().height());
    else
        m_Param.Init(0.5f);
    // Checking a button of a group does not emit its pressed signal.
    m_vBrushModes[m_Param.IsRayCast() ? 1 : 0]->setChecked(true);
    m_vPickModes[m_Param.IsPickLuminance() ? 1 : 0]->setChecked(true);
    m_pToolGroup->ReleaseButtons(true);
}

// The sliders are set silently, or each would run its slot, write the value back into m_Param and
// emit SigUpdate during the update.
void CSePa_PaintControls::Update()
{
    m_pSize->SetValueFloat(m_Param.GetBrushSizeRel(), true);
    m_pTolerance->SetValueFloat(m_Param.GetToleranceRel(), true);
    m_pOpacity->SetValueFloat(m_Param.GetOpacityRel(), true);
    m_pEdgeDetect->SetValueFloat(m_Param.GetEdgeDetectRel(), true);
    m_pSoftness->SetValueFloat(m_Param.GetSoftnessRel(), true);
    EnableControls();
}

// Works out one mode and shows only its controls; -1 leaves a capsule with no active object. While
// picking, the mode capsules show the pick buttons, the first slider place shows the tolerance and
// the other places are empty. Filling shows the opacity slider alone. Without an active image the
// painter is not asked, all three flags stay false and everything is put away.
void CSePa_PaintControls::EnableControls()
{
    bool draw = false, pick = false, fill = false;
    if (m_pOwner && m_pOwner->IsImageActive()) {
        // With an image but no selected mask the tools are disabled, while the mode below is still
        // read from the painter.
        m_pToolGroup->SetEnabled(m_pOwner->MaskContainer().IsMaskSelected());
        const ISePa_ViewPainter& painter = m_pOwner->ViewPainter();
        draw = painter.IsDrawMode();
        pick = painter.IsPickMode();
        fill = painter.IsFillMode();
    } else {
        m_pToolGroup->SetEnabled(false);
    }
    const int mode = draw ? m_iBrushModeIdx : (pick ? m_iPickModeIdx : -1);
    for (GUI::CPushButtonHideCapsule* capsule : m_vModeCapsules) capsule->SetActiveObject(mode);
    m_vCapsules[eSIZE_PLACE]->SetActiveObject(draw ? m_iSizeIdx : (pick ? m_iToleranceIdx : -1));
    m_vCapsules[eOPACITY_PLACE]->SetActiveObject(draw || fill ? m_iOpacityIdx : -1);
    m_vCapsules[eEDGE_PLACE]->SetActiveObject(draw ? m_iEdgeDetectIdx : -1);
    m_vCapsules[eSOFTNESS_PLACE]->SetActiveObject(draw ? m_iSoftnessIdx : -1);
}

// An id outside the table means that no tool is chosen: -1 sets paint mode 0 and sends flags 0,
// whereas id 5 sets paint mode 6 and sends 8. The owner gets the mode before the signal, so
// listeners already see the new one.
void CSePa_PaintControls::OnEdit(int iButtonId)
{
    Helper::WriteLine(QString("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(iButtonId));
    const bool tool = iButtonId >= 0 && iButtonId < eTOOL_COUNT;
    if (m_pOwner) m_pOwner->SetPaintMode(tool ? iButtonId + 1 : 0);
    emit SigUpdate(tool ? kTools[iButtonId].flags : 0);
}

// Lets go of the pressed tool through the group; the brush and pick settings stay, ready for the
// next tool.
void CSePa_PaintControls::OnStopPainting()
{
    Helper::WriteLine("CSePa_PaintControls::OnStopPainting()");
    m_pToolGroup->ReleaseButtons(false);
}

// Button ids are the positions in kModes, so 1 is ray casting and 0 filling.
void CSePa_PaintControls::OnBrushMode(int iButtonId)
{
    Helper::WriteLine("CSePa_PaintControls::OnBrushMode()");
    m_Param.EnableRayCast(iButtonId == 1);
    emit SigUpdate(4);
}

// Id 1 picks by luminance, id 0 by colour. Unlike a brush mode change, this sends no flags.
void CSePa_PaintControls::OnPickMode(int iButtonId)
{
    Helper::WriteLine("CSePa_PaintControls::OnPickMode()");
    m_Param.EnablePickLuminance(iButtonId == 1);
    emit SigUpdate(0);
}

// Like the other slider slots, stores the slider's relative value before sending flags 20, so an
// Update run by a listener reads back the new value and not the old one.
void CSePa_PaintControls::OnBrushSize()
{
    Helper::WriteLine("CSePa_PaintControls::OnBrushSize()");
    m_Param.SetBrushSizeRel(m_pSize->GetValueFloat());
    emit SigUpdate(20);
}

void CSePa_PaintControls::OnTolerance()
{
    Helper::WriteLine("CSePa_PaintControls::OnTolerance()");
    m_Param.SetToleranceRel(m_pTolerance->GetValueFloat());
    emit SigUpdate(20);
}

void CSePa_PaintControls::OnOpacity()
{
    Helper::WriteLine("CSePa_PaintControls::OnOpacity()");
    m_Param.SetOpacityRel(m_pOpacity->GetValueFloat());
    emit SigUpdate(20);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    Helper::WriteLine("CSePa_PaintControls::OnEdgeDetect()");
    m_Param.SetEdgeDetectRel(m_pEdgeDetect->GetValueFloat());
    emit SigUpdate(20);
}

void CSePa_PaintControls::OnSoftness()
{
    Helper::WriteLine("CSePa_PaintControls::OnSoftness()");
    m_Param.SetSoftnessRel(m_pSoftness->GetValueFloat());
    emit SigUpdate(20);
}

// Must run after the constructor has made the buttons and sliders. Shortcuts for tools and brush
// modes click the real button, so they take the same path as the mouse, and a disabled button
// ignores them. The pick modes and the tolerance get no shortcut.
void CSePa_PaintControls::CreateShortcuts(CShortcutHelper* shortcuts)
{
    if (!shortcuts) return;
    const auto make = [this, shortcuts](const char* name, auto* target, auto slot) {
        // A name that yields no shortcut is skipped. Target and slot are generic because buttons
        // and sliders both pass through here.
        if (QShortcut* s = shortcuts->CreateShortcut(this, name)) connect(s, &QShortcut::activated, target, slot);
    };
    for (int id = 0; id < eTOOL_COUNT; ++id) make(kTools[id].shortcut, m_vTools[id], &QAbstractButton::click);
    for (int i = 0; i < 2; ++i) make(kModes[i].brushShortcut, m_vBrushModes[i], &QAbstractButton::click);
    // Size has two names for each direction, A and B, both with the same single step, so two keys
    // can serve it.
    make("brushSizePlusA", m_pSize, &GUI::CSlider::SingleStepPlus);
    make("brushSizeMinusA", m_pSize, &GUI::CSlider::SingleStepMinus);
    make("brushSizePlusB", m_pSize, &GUI::CSlider::SingleStepPlus);
    make("brushSizeMinusB", m_pSize, &GUI::CSlider::SingleStepMinus);
    make("brushOpacityPlus", m_pOpacity, &GUI::CSlider::SingleStepPlus);
    make("brushOpacityMinus", m_pOpacity, &GUI::CSlider::SingleStepMinus);
    make("brushEdgeDetectPlus", m_pEdgeDetect, &GUI::CSlider::SingleStepPlus);
    make("brushEdgeDetectMinus", m_pEdgeDetect, &GUI::CSlider::SingleStepMinus);
    make("brushSoftnessPlus", m_pSoftness, &GUI::CSlider::SingleStepPlus);
    make("brushSoftnessMinus", m_pSoftness, &GUI::CSlider::SingleStepMinus);
}
