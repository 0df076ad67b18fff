/*
 * Couples a list of three choices to two receivers, the engine's adaptive-luminance flags and the
 * options window. The constructor, SetLuminanceAutoMode and the user's choice all go through
 * SetSCAByComboBoxIndex, which takes the row of kChoices for the current entry. Only the two click
 * handlers ask for a recalculation.
 */
#include "CColourSpacePanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "CEngineState.h"
#include "ILuminanceAutoMode.h"
#include "PostProcessingPanelTexts.h"

namespace {

struct SChoice {
    const char* text;
    int flags;
    bool useSca, supersampling;
};
// Row order is list order, so the list index selects the row; another row also needs the array
// size here and the bounds in SetSCAByComboBoxIndex changed.
const SChoice kChoices[3] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "inaktiv"), 0, false, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Bildmittelwert"), 0, true, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling"), 4641, true, true},
};

}  // namespace

CColourSpacePanel::CColourSpacePanel(QWidget* parent) : QGroupBox(PanelText("intelligenter Farbraum (SCA)"), parent)
{
    setMaximumWidth(285);
    setToolTip(PanelToolTip("tooltip intelligenter Farbraum (SCA) Groupbox"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pComboBox = new GUI::CComboBox(this);
    row->addWidget(m_pComboBox);
    m_pComboBox->setToolTip(PanelToolTip("Tooltip SCA ComboBox"));
    for (const SChoice& c : kChoices) m_pComboBox->addItem(PanelText(c.text));
    m_pComboBox->setMaxVisibleItems(5);
    m_pComboBox->setCurrentIndex(1);
    // Connected after the entries are added and entry 1 is selected, so filling the list asks for
    // no recalculation; the next line applies the entry directly.
    connect(m_pComboBox, &QComboBox::currentIndexChanged, this, &CColourSpacePanel::SCAComboBoxClicked);
    SetSCAByComboBoxIndex();
    m_pShowButton = new QPushButton(QIcon::fromTheme(QStringLiteral("StencilView")), QString(), this);
    row->addWidget(m_pShowButton);
    m_pShowButton->setToolTip(PanelToolTip("tooltip SCA anzeigen an/aus"));
    m_pShowButton->setFixedSize(22, 22);
    m_pShowButton->setCheckable(true);
    m_pShowButton->setChecked(false);
    connect(m_pShowButton, &QPushButton::clicked, this, &CColourSpacePanel::SCAActiveButtonClicked);
    m_pShowButton->hide();
}

void CColourSpacePanel::SetLuminanceAutoMode(ILuminanceAutoMode* options)
{
    m_pOptions = options;
    // The constructor applied the entry while no options window was set, so the new one has to be
    // told now.
    SetSCAByComboBoxIndex();
}

void CColourSpacePanel::SetSCAByComboBoxIndex()
{
    const int i = m_pComboBox->currentIndex();
    if (i < 0 || i > 2) return;
    CEngineState::SetAdaptiveLuminanceFlags(kChoices[i].flags);
    if (m_pOptions) m_pOptions->SetLuminanceAutoMode(kChoices[i].useSca, kChoices[i].supersampling);
}

void CColourSpacePanel::SCAComboBoxClicked()
{
    SetSCAByComboBoxIndex();
    emit recalculationRequested();
}

void CColourSpacePanel::SCAActiveButtonClicked() { emit recalculationRequested(); }
