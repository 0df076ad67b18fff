/*
 * Fills two groups of controls from an attached merge-operator dock and writes the user's choices
 * back into it. Until Attach has supplied that dock, the slots leave the merge alone. Updates
 * coming from the program run behind signal blockers, so they do not come back as user choices and
 * start another merge. A user's choice goes the other way: the slot stores it in the dock first
 * and then emits the requests that make the windows act on it.
 */
#include "CHDRAlgorithmPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "CFusionProfiles.h"
#include "HDROperatorDockWidget.h"
#include "PostProcessingPanelTexts.h"

namespace {

// The explicit hide() matters: a child hidden this way stays hidden when its parent is shown.
QPushButton* browserButton(const char* toolTipKey, QWidget* parent)
{
    auto* b = new QPushButton(QIcon::fromTheme(QStringLiteral("HDRBrowser")), QString(), parent);
    b->setFlat(true);
    b->setFixedSize(32, 26);
    b->setToolTip(PanelToolTip(toolTipKey));
    b->hide();  // the variant browsers are never shown
    return b;
}

// Checkable but not auto-exclusive. That exactly one of the two is checked is kept by
// SetFusionState and by the click slot, not by Qt.
QPushButton* fusionButton(const char* icon, bool checked, QWidget* parent)
{
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(), parent);
    b->setFixedHeight(32);
    b->setCheckable(true);
    b->setFlat(true);
    b->setChecked(checked);
    return b;
}

}  // namespace

CHDRAlgorithmPanel::CHDRAlgorithmPanel(QWidget* parent)
    : CMergeChangeRequests(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "HDR Algorithmen"),
                           "tooltip HDR Algorithmen", true, parent)
{
    // A widget takes only one layout, so the one from the base class has to go before a new one
    // can be installed. Deleting a layout does not delete its widgets, so VariantsButton() can be
    // placed again in the third row.
    delete layout();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    auto* row1 = new QHBoxLayout;
    column->addLayout(row1);
    // The merge-operator dock starts on the integral fusion.
    m_pHDRFusionDiscreteButton = fusionButton("HDRMode1", false, this);
    m_pHDRFusionIntegralButton = fusionButton("HDRMode2", true, this);
    for (QPushButton* b : {m_pHDRFusionDiscreteButton, m_pHDRFusionIntegralButton}) {
        row1->addWidget(b);
        connect(b, &QPushButton::clicked, this, &CHDRAlgorithmPanel::hdrFusionButtonClicked);
    }
    m_pHDRFusionMetricLabel = new QLabel(this);
    m_pHDRFusionMetricLabel->setFixedWidth(80);
    column->addWidget(m_pHDRFusionMetricLabel);
    auto* row2 = new QHBoxLayout;
    column->addLayout(row2);
    m_pHDRFusionMetricBrowserButton = browserButton(
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip HDR64 Fusion Metric Browser Button"), this);
    m_pHDRFusionMetricComboBox = new GUI::CComboBox(this);
    m_pHDRFusionMetricComboBox->setFixedHeight(26);
    m_pHDRFusionMetricComboBox->setMaxVisibleItems(20);
    row2->addWidget(m_pHDRFusionMetricBrowserButton);
    row2->addWidget(m_pHDRFusionMetricComboBox);
    connect(m_pHDRFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &CHDRAlgorithmPanel::hdrFusionMetricComboBoxIndexChanged);
    m_pHDRAlgorithmLabel = new QLabel(PanelText("Algorithmus"), this);
    column->addWidget(m_pHDRAlgorithmLabel);
    auto* row3 = new QHBoxLayout;
    column->addLayout(row3);
    VariantsButton()->setToolTip(PanelToolTip("Tooltip HDR-Algorithmen Browser Button"));
    VariantsButton()->setFlat(true);
    row3->addWidget(VariantsButton());
    m_pHDRAlgorithmComboBox = new GUI::CComboBox(this);
    m_pHDRAlgorithmComboBox->setToolTip(PanelToolTip("Tooltip Algorithm ComboBox"));
    m_pHDRAlgorithmComboBox->setFixedHeight(26);
    row3->addWidget(m_pHDRAlgorithmComboBox);
    connect(m_pHDRAlgorithmComboBox, &QComboBox::currentIndexChanged, this,
            &CHDRAlgorithmPanel::HDRAlgorithmComboBoxIndexChanged);
}

// Keeps a plain pointer without owning the dock, so the dock must stay alive while it is attached.
void CHDRAlgorithmPanel::Attach(HDROperatorDockWidget* dock)
{
    m_pDock = dock;
    if (!dock) return;
    m_pHDRFusionDiscreteButton->setToolTip(dock->FusionButtonToolTip(false));
    m_pHDRFusionIntegralButton->setToolTip(dock->FusionButtonToolTip(true));
    m_pHDRFusionMetricLabel->setText(dock->MetricLabelText());
    // Filled silently: entry i here is entry i of the merge-operator dock's metric combo and row i of its list.
    {
        // The first entry added to an empty combo box makes it current and emits
        // currentIndexChanged, which would start a merge just from filling the list.
        const QSignalBlocker block(m_pHDRFusionMetricComboBox);
        m_pHDRFusionMetricComboBox->clear();
        m_pHDRFusionMetricComboBox->addItems(dock->MetricEntries());
        m_pHDRFusionMetricComboBox->setToolTip(dock->MetricToolTip());
    }
    // Holds until the function returns. Row i must remain the dock's operator i, because the slot
    // hands the row number straight to SetOperatorByIndex.
    const QSignalBlocker block(m_pHDRAlgorithmComboBox);
    m_pHDRAlgorithmComboBox->clear();
    for (int i = 0; i < dock->GetHDRAlgorithmAmount(); ++i)
        m_pHDRAlgorithmComboBox->addItem(dock->GetHDRAlgorithmText(i));
    // Room for every operator, so the open list needs no scrolling.
    m_pHDRAlgorithmComboBox->setMaxVisibleItems(dock->GetHDRAlgorithmAmount() + 1);
}

// Needs no blocker: setChecked emits toggled, while the slot listens to clicked, which only a real
// click sends.
void CHDRAlgorithmPanel::SetFusionState(bool integral)
{
    m_pHDRFusionDiscreteButton->setChecked(!integral);
    m_pHDRFusionIntegralButton->setChecked(integral);
    m_pHDRFusionMetricLabel->setVisible(integral);
    m_pHDRFusionMetricComboBox->setVisible(integral);
    if (!integral) m_pHDRFusionMetricBrowserButton->hide();  // shown again by nothing
}

// Blocked because the dock already has this metric; the slot would write it back and ask for
// another merge.
void CHDRAlgorithmPanel::SetMetricIndex(int index)
{
    const QSignalBlocker block(m_pHDRFusionMetricComboBox);
    m_pHDRFusionMetricComboBox->setCurrentIndex(index);
}

void CHDRAlgorithmPanel::SetAlgorithmIndexSilently(int row)
{
    const QSignalBlocker block(m_pHDRAlgorithmComboBox);
    m_pHDRAlgorithmComboBox->setCurrentIndex(row);
}

void CHDRAlgorithmPanel::ShowCurrentOperator()
{
    if (m_pDock) SetAlgorithmIndexSilently(m_pDock->GetCurrentHDRAlgorithmIndex());
}

// Index -1 means no selection, as after clearing the list, and is ignored.
void CHDRAlgorithmPanel::HDRAlgorithmComboBoxIndexChanged(int index)
{
    if (index < 0 || !m_pDock) return;
    // The previews stop before the merge is prepared.
    emit previewsStopRequested();
    // Must come before the preparation request, whose receiver takes the operator and its settings
    // from the dock.
    m_pDock->SetOperatorByIndex(index);
    emit mergePreparationRequested();
    emit mergeRerunRequested();
}

// The dock gets the new metric before the rerun is requested, so the merge reads the current
// value. No preparation is requested here, unlike for an operator change.
void CHDRAlgorithmPanel::hdrFusionMetricComboBoxIndexChanged(int)
{
    if (!m_pDock) return;
    m_pDock->SetMetricIndexSilently(m_pHDRFusionMetricComboBox->currentIndex());
    m_pDock->SetHdrFusionButtonState();
    emit previewsStopRequested();
    emit mergeRerunRequested();
}

// Qt has already toggled the button when clicked arrives, so an unchecked sender means the active
// kind was pressed again.
void CHDRAlgorithmPanel::hdrFusionButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (!clicked) return;
    // A click on the checked fusion button has unchecked it: put it back and change nothing.
    if (!clicked->isChecked()) {
        clicked->setChecked(true);
        return;
    }
    if (!m_pDock) return;
    // Index 1 is the integral fusion, 0 the discrete one.
    m_pDock->SetFusionIndexSilently(clicked == m_pHDRFusionIntegralButton ? 1 : 0);
    m_pDock->SetHdrFusionButtonState();  // both docks' buttons and metric controls
    emit previewsStopRequested();
    emit mergeRerunRequested();
}

CFusionProfilePanel::CFusionProfilePanel(QWidget* parent)
    : CMergeChangeRequests(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "HDR-Fusions Profile"),
                           "tooltip HDR-Fusions Profile", true, parent)
{
    // No width limit and no tool tip on this group.
    setMaximumWidth(QWIDGETSIZE_MAX);
    setToolTip(QString());
    VariantsButton()->setToolTip(PanelToolTip("Tooltip Fusion Profile Browser Button"));
    VariantsButton()->setFlat(true);
    m_pFusionProfileComboBox = new GUI::CComboBox(this);
    m_pFusionProfileComboBox->setToolTip(PanelToolTip("tooltip Fusion Profile Combobox"));
    m_pFusionProfileComboBox->setMaxVisibleItems(30);
    m_pFusionProfileComboBox->setFixedHeight(26);
    layout()->addWidget(m_pFusionProfileComboBox);
    // No dock is attached yet, so this adds nothing and only hides the empty group. It runs before
    // the connect below.
    FillFusionProfileComboBox();
    connect(m_pFusionProfileComboBox, &QComboBox::currentIndexChanged, this,
            &CFusionProfilePanel::fusionProfileComboBoxIndexChanged);
}

void CFusionProfilePanel::Attach(HDROperatorDockWidget* dock)
{
    m_pDock = dock;
    FillFusionProfileComboBox();
}

// Rebuilds the list so that its indices equal the dock's. The dock's first two entries are
// replaced by this panel's own prompt and separator, hence the loop from 2: the first profile is
// index 2 in both lists.
void CFusionProfilePanel::FillFusionProfileComboBox()
{
    if (m_pDock) {
        const QSignalBlocker block(m_pFusionProfileComboBox);
        m_pFusionProfileComboBox->clear();
        m_pFusionProfileComboBox->addItem(PanelText("Profil auswählen"));
        m_pFusionProfileComboBox->insertSeparator(1);
        const QStringList entries = m_pDock->ProfileEntries();
        for (int i = 2; i < entries.size(); ++i) m_pFusionProfileComboBox->addItem(entries[i]);
        m_iShownIndex = m_pFusionProfileComboBox->currentIndex();
    }
    FusionProfileSetVisibility();
}

// The prompt and the separator count as two items, so a count of 3 means one profile. An unfilled
// list has 0 and hides the group too.
void CFusionProfilePanel::FusionProfileSetVisibility() { setVisible(m_pFusionProfileComboBox->count() > 2); }

// Not blocked, unlike SetProfileIndex: if another entry was shown, the slot runs with 0 and passes
// it to the dock, but no merge follows.
void CFusionProfilePanel::FusionProfileComboBoxSetToIndexZero() { m_pFusionProfileComboBox->setCurrentIndex(0); }

// The blocked slot cannot record the new index, so it is stored here; otherwise a later failed
// load would return to an outdated entry.
void CFusionProfilePanel::SetProfileIndex(int index)
{
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(index);
    m_iShownIndex = index;
}

// Remembers the entry shown before, as the combo box has already moved on. If 2 was shown and
// loading entry 4 fails, both the box and m_iShownIndex go back to 2.
void CFusionProfilePanel::fusionProfileComboBoxIndexChanged(int index)
{
    const int previous = m_iShownIndex;
    m_iShownIndex = index;
    if (!m_pDock) return;
    // The prompt (0) or no selection (-1) is only mirrored to the dock; the merge keeps its
    // current settings.
    if (index <= 0) {
        m_pDock->SetProfileIndexSilently(index);
        return;
    }
    // Read before LoadProfile, which can change this setting in the dock.
    const bool deGhostBefore = m_pDock->DeGhostOn();
    const QString path = CFusionProfiles::PathOf(m_pDock->ProfilesFolder(), m_pFusionProfileComboBox->itemText(index));
    const int row = m_pDock->LoadProfile(path);
    if (row < 0) {
        // The profile could not be read (the merge-operator dock has said so): the merge stays as it was.
        SetProfileIndex(previous);
        return;
    }
    emit profileOperatorChosen(row);
    m_pDock->SetOperatorByIndex(row);
    emit mergePreparationRequested();
    const bool deGhostNow = m_pDock->DeGhostOn();
    // Off before and after needs nothing. On before and off now sends false, which erases the
    // maps; on now sends true, which recomputes them, even if it was on before.
    if (deGhostBefore || deGhostNow) emit deGhostRequested(deGhostNow);
    // Reached only after a successful load, so the dock is never given the index of a profile that
    // could not be read.
    m_pDock->SetProfileIndexSilently(index);
    emit previewsStopRequested();
    emit mergeRerunRequested();
}
