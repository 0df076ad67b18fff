#include "CRawModuleSelector.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <iostream>

#include "CEngineState.h"
#include "CRawModule.h"
#include "CRawModuleControls.h"
#include "CRawModuleGroupButton.h"
#include "CRawModuleValueContainer.h"
#include "GuiDrawing.h"
#include "Platform.h"

namespace {

constexpr int kWidth = Platform::kWindowsSizes ? 340 : 380;
constexpr int kSpacing = Platform::kWindowsSizes ? 6 : 18;
constexpr int kEndSpacer = Platform::kWindowsSizes ? 2 : 6;
constexpr int kButtonSize = Platform::kWindowsSizes ? 22 : 26;

struct SCategory {
    int group;
    const char* icon;
};

// In button order; the numbers of the last two icon names do not follow the group ids.
constexpr SCategory kCategories[] = {
    {-1, "Raw_Cat00_All"},         {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"}, {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat06_Color"},        {6, "Raw_Cat07_Palette"},      {7, "Raw_Cat08_Verzeichnung"},
    {8, "Raw_Cat10_FX"},           {9, "Raw_Cat09_General"},
};

}  // namespace

CRawModuleSelector::CRawModuleSelector(CRawModule& dialog, const CRawModuleControls* controls, QWidget* parent)
    : GUI::CSectionFrame(parent), m_Dialog(dialog), m_pControls(controls)
{
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    if (!Platform::kWindowsSizes) layout->setContentsMargins(12, 14, 12, 18);
    layout->addSpacing(kEndSpacer);
    auto* buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    connect(buttons, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
    const QColor modified = QColor::fromRgb(static_cast<QRgb>(CEngineState::SliderIsChangedColor()));
    for (const SCategory& c : kCategories) {
        if (c.group != -1 && !CRawModuleValueContainer::sIsGroupAvailable(c.group)) continue;
        auto* button = new CRawModuleGroupButton;
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(c.icon)));
        button->setCheckable(true);
        button->SetModifiedColor(modified);
        button->setToolTip(GUI::ToolTipHeading(c.group == -1
                                                   ? tr("tooltip Raw Adjust Window Category Selector All")
                                                   : tr("tooltip Raw Adjust Window Category Selector %1")
                                                         .arg(CRawModuleValueContainer::sGetGroupName(c.group))));
        button->m_iGroupId = c.group;
        m_vButtons.append(button);
        buttons->addButton(button, c.group);  // -1 asks for an automatic id: the all-groups button gets -2
        if (c.group == -1)
            layout->addWidget(button, 0, Qt::AlignLeft);
        else
            layout->addWidget(button, c.group == 0 ? 1 : 0, Qt::AlignRight);
    }
    layout->addSpacing(kEndSpacer);
}

void CRawModuleSelector::Init()
{
    for (CRawModuleGroupButton* b : m_vButtons)
        if (b->m_iGroupId == -1) {
            b->setChecked(true);
            break;
        }
    OnSelection(-1);
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    const CRawModuleValueContainer& values = *m_Dialog.ValueContainer();
    for (CRawModuleGroupButton* b : m_vButtons) {
        const bool shown = b->m_iGroupId == -1 || values.IsGroupActive(b->m_iGroupId);
        b->setVisible(shown);
        if (!shown)
            std::cout << "CRawModuleSelector::EnableSelectors() -> Disable selector: " << b->m_iGroupId << std::endl;
    }
}

void CRawModuleSelector::Update()
{
    for (CRawModuleGroupButton* b : m_vButtons) {
        const int g = b->m_iGroupId;
        b->SetModified(m_pControls && g >= 0 && g < CRawModuleValueContainer::kGroupCount &&
                       m_pControls->IsGroupModified(g));
    }
}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }
