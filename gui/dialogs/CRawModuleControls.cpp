/*
 * Builds the scrollable control panel of the RAW dialog from the value container's descriptor
 * tables and keeps its controls in step with the dialog's value record. A finished edit runs
 * through OnControlUpdated into the record and leaves as SigUpdate with the dialog's update flags;
 * Update(true) carries the record back into the controls and then refreshes the group state.
 * Controls find their place through Group(), so the groups have to exist before any control is
 * created. The grid settings and the group selection live in fields of the panel, not in the
 * record, and are announced with flag 4 or 0 because they change no picture values.
 */
#include "CRawModuleControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <iostream>

#include "CDocumentSession.h"
#include "CEngineState.h"
#include "COptionsStore.h"
#include "CRawModule.h"
#include "CRawModuleGroup.h"
#include "CRawModuleImage.h"
#include "CRawModuleValueContainer.h"
#include "CRawModuleValueControls.h"
#include "GuiDrawing.h"
#include "HelperMath.h"
#include "IPrompt.h"
#include "Platform.h"

namespace {

// Widths of the two builds.
constexpr int kPanelWidth = Platform::kWindowsSizes ? 340 : 380;
constexpr int kGroupWidth = Platform::kWindowsSizes ? 310 : 344;
constexpr int kSliderWidth = Platform::kWindowsSizes ? 286 : 320;
constexpr int kColorBoxWidth = Platform::kWindowsSizes ? 34 : 40;
constexpr int kGridButtonWidth = Platform::kWindowsSizes ? 26 : 30;
constexpr int kGridButtonHeight = Platform::kWindowsSizes ? 52 : 60;
constexpr int kGridSliderIndent = Platform::kWindowsSizes ? 12 : 26;
constexpr int kDefaultButtonSize = Platform::kWindowsSizes ? 26 : 30;
// These two are group ids, not positions in m_Groups; the two differ as soon as an unavailable
// group with a lower id has been skipped.
constexpr int kGridGroup = 7;
constexpr int kColorGroup = 0;

// Height of the gap above a group: none above group 0, a wider one above group 9 to set it apart,
// 6 above the others.
int spacerHeight(int group) { return group == 0 ? 0 : (group == 9 ? 16 : 6); }

// An id outside this range, such as the -1 set by Init, stands for "no single group": the panel
// then shows all active groups.
bool isGroupId(int group) { return group >= 0 && group < CRawModuleValueContainer::kGroupCount; }

QColor modifiedColor() { return QColor::fromRgb(static_cast<QRgb>(CEngineState::SliderIsChangedColor())); }

QWidget* fixedSpacer(int width, int height)
{
    // Created without a parent; the layout it is added to takes it over, so a spacer that is never
    // added would leak.
    auto* w = new QWidget;
    w->setFixedSize(width, height);
    return w;
}

QPushButton* flatButton(int width, int height, const char* icon, const QString& toolTip)
{
    auto* b = new QPushButton;
    b->setFixedSize(width, height);
    b->setFlat(true);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(toolTip);
    return b;
}

}  // namespace

// The order of the calls matters: the defaults come from the dialog's value container, which must
// exist by now, and a control created before CreateGroups would find no group and stay hidden.
// Init comes last because it walks the finished control and group lists.
CRawModuleControls::CRawModuleControls(CRawModule& dialog, QWidget* parent) : QScrollArea(parent), m_Dialog(dialog)
{
    setFixedWidth(kPanelWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* inner = new QWidget;
    m_pLayout = new QVBoxLayout(inner);
    m_pLayout->setSpacing(0);
    // Ties the inner widget to the layout's size hint, so it grows and shrinks as groups open,
    // close or hide, and the scroll range follows.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);

    SetUpDefaultData();
    CreateGroups();
    CreateCustomControls();
    CreateSlider();
    CreateCheckBoxes();
    CreateColorPicker();
    CreateGroupDefaultButtons();
    Init();
}

// The key is itself the source text for the translation, looked up at run time; it is passed as
// UTF-8 so that keys with umlauts are found.
QString CRawModuleControls::ToolTip(const QString& key) const
{
    return GUI::ToolTipHeading(tr(key.toUtf8().constData()));
}

// Only the height goes through GUI::AdjustHeight; the width is taken as given.
void CRawModuleControls::AddSpacer(CRawModuleGroup* group, int width, int height)
{
    group->AddWidget(fixedSpacer(width, GUI::AdjustHeight(height)), true, true);
}

// Fetched once at construction; OnGroupDefaults takes its values from here.
void CRawModuleControls::SetUpDefaultData() { m_DefaultData = m_Dialog.ValueContainer()->DefaultData(); }

// Fills m_Groups and m_GroupSpacers in step, so that one index from GetGroupIdx serves both.
// Unavailable groups are skipped: if only id 2 were missing, group 3 would stand at index 2, which
// is why lookups go by m_iGroupId.
void CRawModuleControls::CreateGroups()
{
    for (int id = 0; id < CRawModuleValueContainer::kGroupCount; ++id) {
        if (!CRawModuleValueContainer::sIsGroupAvailable(id)) continue;
        auto* group = new CRawModuleGroup;
        group->setFixedWidth(kGroupWidth);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->SetHeader(CRawModuleValueContainer::sGetGroupName(id));
        group->m_iGroupId = id;
        m_Groups.append(group);
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        QWidget* spacer = fixedSpacer(0, spacerHeight(id));
        m_GroupSpacers.append(spacer);
        m_pLayout->addWidget(spacer);
        m_pLayout->addWidget(group);
    }
}

// Builds the grid row by hand, as it has no descriptor. Without the grid group nothing is created,
// hence the test of m_pGridButton in Update. The slots are connected only after the sliders have
// their first values, so that construction sends no refresh.
void CRawModuleControls::CreateCustomControls()
{
    CRawModuleGroup* group = Group(kGridGroup);
    if (!group) return;
    AddSpacer(group, 0, 10);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pGridButton = flatButton(kGridButtonWidth, kGridButtonHeight, "RAWadjust_grid",
                               ToolTip(QStringLiteral("tooltip Raw Adjust Window Grid")));
    m_pGridButton->setCheckable(true);
    row->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    group->AddWidgetToHideList(m_pGridButton);
    auto* lines = new QVBoxLayout;
    // Makes one indented slider line. Indent and slider sit in nested layouts, so both are handed
    // to the group's hide list one by one.
    auto makeLine = [&](const QString& name, const char* toolTip, float value) {
        auto* line = new QHBoxLayout;
        QWidget* indent = fixedSpacer(kGridSliderIndent, 0);
        line->addWidget(indent, 0, Qt::AlignLeft);
        auto* slider = new GUI::CSlider(nullptr, name, QStringLiteral("-"), QStringLiteral("+"));
        slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetResetValueFloat(0.5f);
        slider->SetSmoothUpdate(true);
        slider->setToolTip(ToolTip(QString::fromUtf8(toolTip)));
        slider->SetValueFloat(value, true);
        line->addWidget(slider);
        lines->addLayout(line);
        group->AddWidgetToHideList(indent);
        group->AddWidgetToHideList(slider);
        return slider;
    };
    m_pGridSizeSlider = makeLine(tr("Größe"), "tooltip Raw Adjust Window Grid Size", m_fGridSize);
    m_pGridOpacitySlider = makeLine(tr("Sichtbarkeit"), "tooltip Raw Adjust Window Grid Visibility", m_fGridOpacity);
    row->addLayout(lines);
    group->InsertLayout(row, true);
    AddSpacer(group, 0, 15);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleControls::OnGridEnable);
    connect(m_pGridSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleControls::OnGridSize);
    connect(m_pGridOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleControls::OnGridOpacity);
}

// Makes one slider per available table row. A slider whose group does not exist stays a hidden
// child of the panel but still joins m_Sliders, so it takes part in loading and comparing like the
// others.
void CRawModuleControls::CreateSlider()
{
    const CRawModuleSliderDescContainer& table = m_Dialog.ValueContainer()->SliderDescs();
    for (int i = 0; i < table.GetNum(); ++i) {
        const SRawModuleSliderDesc& desc = table.Get(i);
        if (!CRawModuleValueContainer::sIsValueAvailable(desc.m_ValueDesc.m_eValue)) continue;
        auto* slider = new CRawModuleSlider(desc, this);
        slider->SetStyleSheet(desc.m_strStyleSheet);
        slider->setFixedWidth(kSliderWidth);
        slider->SetValueFloat(0.0f, true);
        slider->SetResetValueFloat(0.0f);
        slider->SetNeutralValueEnabled(true);
        // The neutral value is the descriptor's default and decides whether the group counts as
        // modified. It is independent of the reset value above, which SetResetValues later
        // replaces with the record's current value.
        slider->SetNeutralValueFloat(desc.m_ValueDesc.GetDefaultRel());
        slider->SetModifiedColor(modifiedColor());
        slider->setToolTip(ToolTip(desc.m_strToolTip));
        if (CRawModuleGroup* group = Group(desc.m_ValueDesc.m_iGroup)) {
            if (desc.m_iSpacing > 0) AddSpacer(group, 0, desc.m_iSpacing);
            group->AddWidget(slider, true, true);
        } else
            slider->hide();
        m_Sliders.append(slider);
        connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    }
}

// Same scheme as CreateSlider, but check boxes get only a neutral value; SetResetValues leaves
// them out as well.
void CRawModuleControls::CreateCheckBoxes()
{
    const CRawModuleCheckBoxDescContainer& table = m_Dialog.ValueContainer()->CheckBoxDescs();
    for (int i = 0; i < table.GetNum(); ++i) {
        const SRawModuleCheckBoxDesc& desc = table.Get(i);
        if (!CRawModuleValueContainer::sIsValueAvailable(desc.m_ValueDesc.m_eValue)) continue;
        auto* box = new CRawModuleCheckBox(desc, this);
        box->SetNeutralValueEnabled(true);
        box->SetNeutralValue(desc.m_ValueDesc.m_bDefault);
        box->SetModifiedColor(modifiedColor());
        box->setToolTip(ToolTip(desc.m_strToolTip));
        if (CRawModuleGroup* group = Group(desc.m_ValueDesc.m_iGroup)) {
            if (desc.m_iSpacing > 0) AddSpacer(group, 0, desc.m_iSpacing);
            group->AddWidget(box, true, true);
        } else
            box->hide();
        m_CheckBoxes.append(box);
        connect(box, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    }
}

// Puts label, pipette button, reset button and the colour boxes into one row of the colour group.
// If that group is unavailable, no spin box is created at all, and the loops over m_SpinBoxes have
// nothing to do.
void CRawModuleControls::CreateColorPicker()
{
    CRawModuleGroup* colorGroup = Group(kColorGroup);
    if (!colorGroup) return;
    AddSpacer(colorGroup, 0, 15);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Farbe"));
    // The stretch of 1 gives the label all spare width and so pushes the buttons and boxes to the
    // right edge.
    row->addWidget(label, 1, Qt::AlignLeft);
    colorGroup->AddWidgetToHideList(label);
    m_pPipetteButton =
        flatButton(22, 22, "Pipette", ToolTip(QStringLiteral("tooltip Raw Adjust Window Weißabgleich Farbe Pipette")));
    m_pPipetteButton->setCheckable(true);
    m_pPipetteButton->setChecked(false);
    m_pResetColorButton = flatButton(
        22, 22, "Reset", ToolTip(QStringLiteral("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen")));
    QWidget* gap1 = fixedSpacer(22, 0);
    QWidget* gap2 = fixedSpacer(10, 0);
    for (QWidget* w :
         {static_cast<QWidget*>(m_pPipetteButton), gap1, static_cast<QWidget*>(m_pResetColorButton), gap2}) {
        row->addWidget(w, 0, Qt::AlignRight);
        colorGroup->AddWidgetToHideList(w);
    }
    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleControls::OnPipette);
    connect(m_pResetColorButton, &QPushButton::clicked, this, &CRawModuleControls::OnResetColor);

    const CRawModuleSpinBoxDescContainer& table = m_Dialog.ValueContainer()->SpinBoxDescs();
    for (int i = 0; i < table.GetNum(); ++i) {
        const SRawModuleSpinBoxDesc& desc = table.Get(i);
        auto* box = new CRawModuleSpinBox(desc, this);
        box->setFixedWidth(kColorBoxWidth);
        box->SetNeutralValueEnabled(true);
        box->SetNeutralValue(desc.m_ValueDesc.m_iDefault);
        box->SetModifiedColor(modifiedColor());
        box->SetValue(desc.m_ValueDesc.m_iMin, true);
        box->SetStyleSheet(desc.m_strStyleSheet +
                           "QSpinBox::up-button { width: 0px; height: 0px; } "
                           "QSpinBox::down-button { width: 0px; height: 0px; }");
        box->setToolTip(ToolTip(desc.m_strToolTip));
        if (CRawModuleGroup* group = Group(desc.m_ValueDesc.m_iGroup)) {
            row->addWidget(box, 0, Qt::AlignRight);
            group->AddWidgetToHideList(box);
        } else
            box->hide();
        m_SpinBoxes.append(box);
        connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    }
    colorGroup->InsertLayout(row, true);
    // Tab goes from the reset button to the pipette button, although the pipette stands to its
    // left.
    setTabOrder(m_pResetColorButton, m_pPipetteButton);
}

// Appends one button per entry of m_Groups, in the same order, so button i belongs to group i. It
// runs after the other Create methods so that the button row follows the controls of its group.
void CRawModuleControls::CreateGroupDefaultButtons()
{
    for (CRawModuleGroup* group : m_Groups) {
        AddSpacer(group, 0, 20);
        auto* row = new QHBoxLayout;
        QPushButton* button = flatButton(kDefaultButtonSize, kDefaultButtonSize, "RAWToDefault",
                                         ToolTip(QStringLiteral("tooltip Raw Adjust Window Group Defaults")));
        row->addWidget(button, 0, Qt::AlignLeft);
        group->InsertLayout(row, true);
        group->AddWidgetToHideList(button);
        m_GroupDefaultButtons.append(button);
        // The lambda keeps a copy of the id, so the click does not depend on the loop's group
        // pointer.
        const int id = group->m_iGroupId;
        connect(button, &QPushButton::clicked, this, [this, id] { OnGroupDefaults(id); });
    }
}

// Puts the panel back to its starting state: all groups shown but collapsed, grid off, both grid
// sliders in the middle. It only sets fields and flags; the widgets follow at the next
// Update(true), which finds m_bGroupSelectionChanged set and lays the groups out anew.
void CRawModuleControls::Init()
{
    m_bOpenModifiedGroups = false;
    m_bGroupSelectionChanged = true;
    m_iSelectedGroup = -1;
    m_bGridEnabled = false;
    m_fGridSize = 0.5f;
    m_fGridOpacity = 0.5f;
    EnableControls();
    for (CRawModuleGroup* group : m_Groups) group->Collapse(false);
}

// Copies from the container which values are active for the open series. This shows or hides
// nothing by itself: the flag takes effect at the next setVisible, where an inactive control
// refuses to appear.
void CRawModuleControls::EnableControls()
{
    const CRawModuleValueContainer& values = *m_Dialog.ValueContainer();
    for (CRawModuleSlider* s : m_Sliders) s->m_bActive = values.IsValueActive(s->m_Desc.m_ValueDesc.m_eValue);
    for (CRawModuleSpinBox* s : m_SpinBoxes) s->m_bActive = values.IsValueActive(s->m_Desc.m_ValueDesc.m_eValue);
    for (CRawModuleCheckBox* c : m_CheckBoxes) c->m_bActive = values.IsValueActive(c->m_Desc.m_ValueDesc.m_eValue);
}

// Loads the controls from the record. While the panel is hidden the call does nothing, and the
// pending selection and open flags stay set until a reload finds it visible.
void CRawModuleControls::Update(bool reload)
{
    if (!reload || !isVisible()) return;
    const SRawModuleData& data = m_Dialog.m_Data;
    for (CRawModuleSlider* s : m_Sliders) s->SetValueFloat(data.GetValue(s->m_Desc.m_ValueDesc.m_eValue), true);
    bool colorAtReset = true;
    for (CRawModuleSpinBox* s : m_SpinBoxes) {
        const SRawModuleValueFloatDesc& d = s->m_Desc.m_ValueDesc;
        // The record holds relative values and the boxes hold whole positions: with a range of
        // -100 to 100, a record value of 0.5 becomes position 0.
        s->SetValue(Helper::MathLerp(d.m_iMin, d.m_iMax, data.GetValue(d.m_eValue)), true);
        // HasResetValue is asked after the new value is set. The reset button is enabled as soon
        // as one colour box is away from its reset value.
        colorAtReset = colorAtReset && s->HasResetValue();
    }
    if (m_pResetColorButton) m_pResetColorButton->setEnabled(!colorAtReset);
    for (CRawModuleCheckBox* c : m_CheckBoxes) c->SetValue(data.GetValue(c->m_Desc.m_ValueDesc.m_eValue), true);
    if (m_pGridButton) {
        if (m_pGridButton->isChecked() != m_bGridEnabled) {
            // Without the block, setChecked would emit toggled, and OnGridEnable would ask for
            // another reload in the middle of this one.
            const bool blocked = m_pGridButton->blockSignals(true);
            m_pGridButton->setChecked(m_bGridEnabled);
            m_pGridButton->blockSignals(blocked);
        }
        for (GUI::CSlider* s : {m_pGridSizeSlider, m_pGridOpacitySlider}) s->SetEnabled(m_bGridEnabled);
        m_pGridSizeSlider->SetValueFloat(m_fGridSize, true);
        m_pGridOpacitySlider->SetValueFloat(m_fGridOpacity, true);
    }
    // These four build on each other and on the values loaded above: marking reads the controls'
    // neutral state, while opening groups and enabling the default buttons read the marks.
    EnableGroup();
    MarkModifiedGroups();
    OpenModifiedGroups();
    EnableGroupDefaultButtons();
}

// Applies a changed selection once. With a single group selected, the other groups and all spacers
// are hidden and collapsing is switched off. For -1 or a group that was not built, k is -1 and
// every active group is shown with its spacer and may be collapsed.
void CRawModuleControls::EnableGroup()
{
    if (!m_bGroupSelectionChanged) return;
    m_bGroupSelectionChanged = false;
    const CRawModuleValueContainer& values = *m_Dialog.ValueContainer();
    const int k = GetGroupIdx(m_iSelectedGroup);
    for (int i = 0; i < m_Groups.size(); ++i) {
        CRawModuleGroup* group = m_Groups[i];
        const bool active = values.IsGroupActive(group->m_iGroupId);
        if (k >= 0) {
            m_GroupSpacers[i]->setVisible(false);
            group->setVisible(i == k && active);
            group->EnableCollapse(false);
        } else {
            m_GroupSpacers[i]->setVisible(active);
            group->setVisible(active);
            group->EnableCollapse(active);
        }
    }
}

// Clears all marks first, then marks a group if at least one of its controls is off its neutral
// value. The grid controls are in none of the three lists, so switching the grid on does not mark
// their group.
void CRawModuleControls::MarkModifiedGroups()
{
    for (CRawModuleGroup* group : m_Groups) group->SetModified(false);
    // A generic lambda, because the three lists hold different control types that share only
    // m_Desc and HasNeutralValue.
    auto mark = [this](const auto& controls) {
        for (const auto* c : controls)
            if (!c->HasNeutralValue())
                if (CRawModuleGroup* group = Group(c->m_Desc.m_ValueDesc.m_iGroup)) group->SetModified(true);
    };
    mark(m_Sliders);
    mark(m_SpinBoxes);
    mark(m_CheckBoxes);
}

// Works once per request: the flag is cleared afterwards, so that later reloads leave the groups
// as the user has opened or closed them. Unmodified groups are collapsed in the same pass.
void CRawModuleControls::OpenModifiedGroups()
{
    if (!m_bOpenModifiedGroups) return;
    for (CRawModuleGroup* group : m_Groups) group->Collapse(group->IsModified());
    m_bOpenModifiedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    // The buttons are matched to the groups by index, which holds only while both lists have the
    // same length.
    if (m_GroupDefaultButtons.size() != m_Groups.size() || m_Groups.isEmpty()) return;
    for (int i = 0; i < m_Groups.size(); ++i) {
        // Qt passes the focus on to the next widget when a focused one is disabled; dropping it
        // first keeps the focus from jumping to another control.
        m_GroupDefaultButtons[i]->clearFocus();
        m_GroupDefaultButtons[i]->setEnabled(m_Groups[i]->IsModified());
    }
}

// Makes the current record the state a reset returns to, for the sliders and spin boxes of all
// groups. Sliders take the relative value, spin boxes the whole position. Neutral values stay
// untouched, so a control can be at its reset value while its group is still marked as modified.
void CRawModuleControls::SetResetValues()
{
    const SRawModuleData& data = m_Dialog.m_Data;
    for (CRawModuleSlider* s : m_Sliders) s->SetResetValueFloat(data.GetValue(s->m_Desc.m_ValueDesc.m_eValue));
    for (CRawModuleSpinBox* s : m_SpinBoxes) {
        const SRawModuleValueFloatDesc& d = s->m_Desc.m_ValueDesc;
        s->SetResetValue(Helper::MathLerp(d.m_iMin, d.m_iMax, data.GetValue(d.m_eValue)));
    }
}

bool CRawModuleControls::IsGroupModified(int group) const
{
    const CRawModuleGroup* g = Group(group);
    return g && g->IsModified();
}

// With a single group selected the grid counts only if that is the grid group, whether or not it
// is opened. In the view of all groups the grid group must also be open: with the grid switched on
// and -1 selected, closing group 7 turns the result to false.
bool CRawModuleControls::IsGridEnabled() const
{
    if (isGroupId(m_iSelectedGroup)) return m_iSelectedGroup == kGridGroup && m_bGridEnabled;
    const CRawModuleGroup* group = Group(kGridGroup);
    return group && m_bGridEnabled && group->IsOpened();
}

// Turns a group id into the index shared by m_Groups, m_GroupSpacers and m_GroupDefaultButtons; -1
// for an id without a group, which the lookups below turn into null.
int CRawModuleControls::GetGroupIdx(int group) const
{
    for (int i = 0; i < m_Groups.size(); ++i)
        if (m_Groups[i]->m_iGroupId == group) return i;
    return -1;
}

CRawModuleGroup* CRawModuleControls::Group(int group) const
{
    const int i = GetGroupIdx(group);
    return i < 0 ? nullptr : m_Groups[i];
}

QWidget* CRawModuleControls::GroupSpacer(int group) const
{
    const int i = GetGroupIdx(group);
    return i < 0 ? nullptr : m_GroupSpacers[i];
}

QPushButton* CRawModuleControls::GroupDefaultButton(int group) const
{
    const int i = GetGroupIdx(group);
    // The buttons are created after the groups, so a valid group index may still lie beyond the
    // end of this list.
    return i < 0 || i >= m_GroupDefaultButtons.size() ? nullptr : m_GroupDefaultButtons[i];
}

// Returns whether the record was changed. A value that MathIsEqualFlt takes as equal is not
// written, so it causes no recalculation.
bool CRawModuleControls::SetValue(SRawModuleData::EValueFloat v, float value)
{
    if (Helper::MathIsEqualFlt(m_Dialog.m_Data.GetValue(v), value)) return false;
    m_Dialog.m_Data.SetValue(v, value);
    return true;
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueBool v, bool value)
{
    if (m_Dialog.m_Data.GetValue(v) == value) return false;
    m_Dialog.m_Data.SetValue(v, value);
    return true;
}

// Going back to the view of all groups also requests that the modified ones be opened. The fields
// are set before the signal, because the reload it triggers reads them. Flag 4 suffices, as no
// value changes.
void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    if (!m_Groups.isEmpty() && !isGroupId(iSelectedGroup)) m_bOpenModifiedGroups = true;
    m_bGroupSelectionChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::OnControlUpdated()
{
    // Only a control whose position no longer matches the record is written back: a record value
    // between two positions (one read from a profile) stays as it is while other controls change.
    const SRawModuleData& data = m_Dialog.m_Data;
    bool changed = false;
    for (CRawModuleSlider* s : m_Sliders) {
        const SRawModuleValueFloatDesc& d = s->m_Desc.m_ValueDesc;
        if (s->GetValue() != Helper::MathLerp(d.m_iMin, d.m_iMax, data.GetValue(d.m_eValue)))
            changed |= SetValue(d.m_eValue, s->GetValueFloat());
    }
    for (CRawModuleSpinBox* s : m_SpinBoxes) {
        const SRawModuleValueFloatDesc& d = s->m_Desc.m_ValueDesc;
        if (s->GetValue() != Helper::MathLerp(d.m_iMin, d.m_iMax, data.GetValue(d.m_eValue)))
            changed |= SetValue(d.m_eValue, Helper::MathPos(d.m_iMin, d.m_iMax, s->GetValue()));
    }
    for (CRawModuleCheckBox* c : m_CheckBoxes) changed |= SetValue(c->m_Desc.m_ValueDesc.m_eValue, c->GetValue());
    // One signal covers all changes of the pass; 7 is 1 + 2 + 4: preview, thumbnails and a reload,
    // which also renews the group marks.
    if (changed) emit SigUpdate(7);
}

// Serves the button's toggled signal as well as direct calls. From the button the state already
// matches. On a direct call the button is brought into line with its signals blocked, since
// otherwise toggled would enter this slot again and SigPipette would go out twice.
void CRawModuleControls::OnPipette(bool bState)
{
    if (m_pPipetteButton && m_pPipetteButton->isChecked() != bState) {
        const bool blocked = m_pPipetteButton->blockSignals(true);
        m_pPipetteButton->setChecked(bState);
        m_pPipetteButton->blockSignals(blocked);
    }
    emit SigPipette(bState);
}

// Relies on the first three rows of the spin box table being red, green and blue in this order.
// The colour goes straight into the record as relative values, for example 51 in a range of 0 to
// 255 as 0.2; the boxes follow through the reload in flag 7.
void CRawModuleControls::OnSetColor(const QColor& Color)
{
    const CRawModuleSpinBoxDescContainer& table = m_Dialog.ValueContainer()->SpinBoxDescs();
    const int channels[3] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3 && i < table.GetNum(); ++i) {
        const SRawModuleValueFloatDesc& d = table.Get(i).m_ValueDesc;
        m_Dialog.m_Data.SetValue(d.m_eValue, Helper::MathPos(d.m_iMin, d.m_iMax, channels[i]));
    }
    emit SigUpdate(7);
}

// Returns the colour boxes to the values last stored by SetResetValues, which need not be the
// defaults. All are reset before the one call that compares them with the record.
void CRawModuleControls::OnResetColor()
{
    for (CRawModuleSpinBox* s : m_SpinBoxes) s->Reset(true);
    OnControlUpdated();
}

void CRawModuleControls::OnGridEnable(bool bState)
{
    // Stored in the panel only; the reload then enables or disables the two grid sliders.
    m_bGridEnabled = bState;
    emit SigUpdate(4);
}

void CRawModuleControls::OnGridSize()
{
    // The field has to be updated before the signal: the reload writes it back into the slider,
    // which would otherwise jump to its old position.
    if (m_pGridSizeSlider) m_fGridSize = m_pGridSizeSlider->GetValueFloat();
    emit SigUpdate(4);
}

void CRawModuleControls::OnGridOpacity()
{
    if (m_pGridOpacitySlider) m_fGridOpacity = m_pGridOpacitySlider->GetValueFloat();
    emit SigUpdate(4);
}

// Opening or closing a group can change whether the grid is to be seen. A repaint without
// recalculation (flags 0) is requested only if that differs from what the image has drawn. The
// image pointer may still be null, since the constructor's Init already collapses groups.
void CRawModuleControls::OnCollapseGroup()
{
    const CRawModuleImage* image = m_Dialog.Image();
    if (!image || IsGridEnabled() == image->GridDrawn()) return;
    std::cout << "CRawModuleControls::OnCollapseGroup -> Redraw grid." << std::endl;
    emit SigUpdate(0);
}

// Resets the values of one group after an optional question. The grid settings are in no
// descriptor table and stay as they are.
void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    std::cout << "CRawModuleControls::OnGroupDefaults: " << iGroup << std::endl;
    if (!isGroupId(iGroup)) return;
    if (m_Dialog.Session().Options().m_bAutoSafeBox) {  // "Sicherheitsabfragen immer anzeigen"
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Bereich zurücksetzen");
        q.text = tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?");
        q.buttons = {tr("Ja"), tr("Nein")};
        q.defaultButton = 1;
        q.escapeButton = 1;
        // The answer is the index into the button list: 0 is "Ja", while 1, "Nein", is also the
        // default and the escape answer, so only a deliberate "Ja" goes on.
        if (m_Dialog.Prompt().Ask(q) != 0) return;
    } else
        std::cout << "CRawModuleControls::OnGroupDefaults() -> Security query suppressed." << std::endl;
    const CRawModuleValueContainer& values = *m_Dialog.ValueContainer();
    SRawModuleData& data = m_Dialog.m_Data;
    // Also used for the check box table: the type of m_eValue picks the matching GetValue and
    // SetValue overloads.
    auto resetFloats = [&](const auto& table) {
        for (int i = 0; i < table.GetNum(); ++i) {
            const auto& d = table.Get(i).m_ValueDesc;
            if (d.m_iGroup == iGroup) data.SetValue(d.m_eValue, m_DefaultData.GetValue(d.m_eValue));
        }
    };
    resetFloats(values.SliderDescs());
    resetFloats(values.SpinBoxDescs());
    resetFloats(values.CheckBoxDescs());
    // Runs after the record has its defaults, so that the group's sliders and colour boxes now
    // reset to these and not to the values before.
    SetResetValues();
    emit SigUpdate(7);
}
