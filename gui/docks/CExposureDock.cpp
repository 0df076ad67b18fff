/*
 * Keeps a fixed set of boxes in step with the session's series and turns their signals into
 * changes of weights, master and colours. Session signals lead to Follow, which compares a
 * snapshot of the series with the one last shown and lets UpdateDisplay rebuild the boxes or only
 * repaint them. Box signals are partly forwarded unchanged and partly handled here first. The
 * preset combo is set by code with its signals blocked, so only a user's choice recomputes weights
 * through comboBoxIndexChanged.
 */
#include "CExposureDock.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <iostream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureGroupBox.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "HDRSlider.h"

namespace {

const char* const kPresetKey = "ExposureDock/Preset";
// The position is the preset's identity: it is stored in project files and handed to
// CalcGlobalHDRWeights, and the code relies on 0 being the custom entry. Inserting or reordering
// entries would change the meaning of saved projects.
const char* const kPresets[] = {
    QT_TRANSLATE_NOOP("CExposureDock", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("CExposureDock", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("CExposureDock", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("CExposureDock", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("CExposureDock", "HDR WeightPreset LuminanceCongruence"),
};

// The construction step lines: a blank, the whole milliseconds since the last step, the step.
void stepLine(QElapsedTimer& timer, const char* step)
{
    // restart() returns the time since the last start and sets the timer to zero, so each line
    // measures its own step and not the total.
    std::cout << " " << timer.restart() << " ms - " << step << std::endl;
}

}  // namespace

CExposureDock::CExposureDock(CDocumentSession& session, IPrompt&, const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent), m_session(session)
{
    QElapsedTimer timer;
    timer.start();
    QVBoxLayout* layout = ContentLayout();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);

    m_pPresetBox = new QGroupBox(tr("HDR WeightPresets"), Content());
    m_pPresetBox->setToolTip("<H3><p>" + tr("tooltip HDRWeightPreset Groupbox") + "</p></H3><p></p>");
    m_pPresetBox->setFixedHeight(50);
    auto* presetLayout = new QVBoxLayout(m_pPresetBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetCombo = new GUI::CComboBox(m_pPresetBox);
    m_pPresetCombo->setMaxVisibleItems(10);
    for (const char* preset : kPresets) m_pPresetCombo->addItem(QIcon(), tr(preset));
    presetLayout->addWidget(m_pPresetCombo);
    layout->addWidget(m_pPresetBox);
    // Chosen before the combo is connected, and with signals blocked, so building the dock
    // computes no weights.
    ResetPresetToIndex(1);
    connect(m_pPresetCombo, &QComboBox::currentIndexChanged, this, &CExposureDock::comboBoxIndexChanged);
    stepLine(timer, "HDRWeightPresets");

    for (int i = 0; i < kBoxes; ++i) {
        auto* box = new CExposureGroupBox(m_session, Content());
        box->setToolTip("<H3><p>" + tr("tooltip Belichtungsreihenbild an/aus") + "</p></H3><p></p>");
        box->hide();
        layout->addWidget(box);
        connect(box, &CExposureGroupBox::activateExposure, this, &CExposureDock::activateExposure);
        connect(box, &CExposureGroupBox::syntheticExposure, this, &CExposureDock::syntheticExposure);
        connect(box, &CExposureGroupBox::deleteExposure, this, &CExposureDock::deleteExposure);
        connect(box, &CExposureGroupBox::displayExposureColour, this, &CExposureDock::displayExposureColour);
        connect(box, &CExposureGroupBox::displayExposureWeightmap, this, &CExposureDock::displayExposureWeightmap);
        connect(box, &CExposureGroupBox::globalWeightChanged, this, &CExposureDock::weightChangedByBox);
        connect(box, &CExposureGroupBox::synExposureValueChanged, this, &CExposureDock::synExposureValueChanged);
        // After the main window has shown the exposure: every thumbnail loses its highlight.
        connect(box, &CExposureGroupBox::displayExposureColour, this, &CExposureDock::resetLabelHighlights);
        // Qt calls the receivers of a signal in the order of connection, so the two highlight
        // resets must stay behind the forwarding connections above.
        connect(box, &CExposureGroupBox::displayExposureWeightmap, this, &CExposureDock::resetLabelHighlights);
        // Connected to the box directly, because the slot finds the box through sender().
        connect(box, &CExposureGroupBox::selectWeightColor, this, &CExposureDock::selectWeightColor);
        connect(box, &CExposureGroupBox::masterChosen, this, &CExposureDock::masterChosen);
        connect(box, &CExposureGroupBox::clearSelections, this, &CExposureDock::ClearAllSelectedStates);
        m_apBoxes[std::size_t(i)] = box;
    }
    stepLine(timer, "HDRGroupBoxes");

    auto* spacer = new QWidget(Content());
    spacer->setFixedHeight(200);
    spacer->setStyleSheet("QWidget { background: transparent; }");
    layout->addWidget(spacer);
    stepLine(timer, "spacerItem");

    connect(&m_session, &CDocumentSession::documentChanged, this, &CExposureDock::Follow);
    connect(&m_session, &CDocumentSession::exposuresChanged, this, &CExposureDock::Follow);
    connect(&m_session, &CDocumentSession::viewChanged, this, &CExposureDock::Follow);
    // A new document: no exposure stays selected, and the options' automatic reset of the merge
    // settings brings back the second weight preset.
    connect(&m_session, &CDocumentSession::documentClosing, this, &CExposureDock::ClearAllSelectedStates);
    connect(&m_session, &CDocumentSession::startPageShown, this, [this] {
        if (m_session.Options().m_bResetHDRAlgorithm) ResetPresetToIndex(1);
    });
}

// Snapshot of what the boxes depend on, used to tell a rebuild from a repaint. It is empty without
// a series and covers at most kBoxes exposures. The exposure pointers in it are only compared,
// never followed.
QVector<CExposureDock::SShown> CExposureDock::seriesState() const
{
    QVector<SShown> state;
    const CExposureSeries* series = m_session.Series();
    if (!series) return state;
    const CWeightColors colors(m_session.WeightColorExposures());
    for (int i = 0; i < std::min(series->Count(), kBoxes); ++i) {
        const CExposure* e = series->At(i);
        state.append({e, e->m_bActive, e->m_bMaster, e->m_bSynthetic, int(colors.Of(e))});
    }
    return state;
}

// Equal snapshots pass true, which repaints the thumbnails; any difference passes false and
// rebuilds. Weights are not part of the snapshot, so a change of weights alone gives only a
// repaint.
void CExposureDock::Follow() { UpdateDisplay(seriesState() == m_shown); }

int CExposureDock::exposureCount() const
{
    const CExposureSeries* series = m_session.Series();
    return series ? series->Count() : 0;
}

void CExposureDock::UpdateDisplay(bool refreshOnly)
{
    const CExposureSeries* series = m_session.Series();
    const int n = exposureCount();
    if (refreshOnly) {
        // The count is 0 when there is no series, so the loop does not run and series is not
        // touched.
        for (int i = 0; i < std::min(n, kBoxes); ++i) Box(i)->SetExposure(series->At(i), true);
        return;
    }
    m_shown = seriesState();
    if (n == 0) {
        for (CExposureGroupBox* box : m_apBoxes) box->SetExposure(nullptr, false);
        m_sTitle = tr("Belichtungsreihe");
        return;
    }
    const int h = Box(0)->height();
    m_iShownCount = 0;
    bool slotGiven = false;
    // The first free box becomes the synthetic slot, the rest are emptied. With 17 exposures,
    // boxes 0 to 16 are filled, box 17 is the slot, box 18 is emptied and 18 are shown. With 18
    // exposures the limit of 17 is passed: box 18 is emptied and there is no slot.
    for (int i = 0; i < kBoxes; ++i) {
        if (i < n) {
            Box(i)->SetExposure(series->At(i), false);
            ++m_iShownCount;
        } else if (slotGiven || i == kBoxes - 1 || n > kMaxForSyntheticSlot) {
            Box(i)->SetExposure(nullptr, false);
        } else {
            Box(i)->MakeSyntheticClickable();
            ++m_iShownCount;
            slotGiven = true;
        }
    }
    // Comes after the loop because the colours are looked up by the exposure each box now holds.
    showWeightColors();
    m_sTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, n);
    // The same height is reckoned for every shown box, plus 20 pixels: four boxes with h = 200
    // give 880.
    Content()->setFixedHeight((h + 20) * m_iShownCount);
}

void CExposureDock::showWeightColors()
{
    const CWeightColors colors(m_session.WeightColorExposures());
    for (CExposureGroupBox* box : m_apBoxes) box->SetWeightColor(colors.Of(box->Exposure()));
    // Takes the new colours into the snapshot; otherwise the next Follow would see them as a
    // difference and rebuild all boxes.
    m_shown = seriesState();
}

CExposure* CExposureDock::GetExposureByWeightColor(EWeightColor::EWeightColor color) const
{
    return CWeightColors(m_session.WeightColorExposures()).ExposureOf(color);
}

void CExposureDock::ClearAllWeightColors()
{
    CWeightColors(m_session.WeightColorExposures()).ClearAll();
    showWeightColors();
}

void CExposureDock::AutoSelectWeightColors()
{
    const CExposureSeries* series = m_session.Series();
    CWeightColors(m_session.WeightColorExposures()).AutoSelect(series ? series->m_vExposures : QVector<CExposure*>());
    showWeightColors();
}

void CExposureDock::ClearAllSelectedStates()
{
    for (int i = 0; i < std::min(exposureCount(), kBoxes); ++i) Box(i)->ClearSelected();
}

void CExposureDock::ScrollToCenter()
{
    // Value 0 is the top of the list. Without a scroll area nothing happens.
    if (auto* area = findChild<QScrollArea*>()) area->verticalScrollBar()->setValue(0);
}

void CExposureDock::GetInfoText(QString& text) { text = tr("HDRExposureDockWidget"); }

void CExposureDock::SaveProject(QSettings& settings, const QString&) const
{
    settings.setValue(kPresetKey, m_pPresetCombo->currentIndex());
}

void CExposureDock::LoadProject(QSettings& settings, const QString&)
{
    // A project without the key gives index 0, the custom preset. The combo's signals stay
    // blocked, so loading does not recompute the weights.
    ResetPresetToIndex(settings.value(kPresetKey, 0).toInt());
}

void CExposureDock::resetLabelHighlights()
{
    // Reaches one box past the exposures, which takes in the synthetic slot: 3 exposures give
    // boxes 0 to 3. Without a series all 19 are reset.
    const int last = m_session.Series() ? std::min(exposureCount(), kBoxes - 1) : kBoxes - 1;
    for (int i = 0; i <= last; ++i) Box(i)->SetLabelHighlights(false, false);
}

void CExposureDock::selectWeightColor()
{
    auto* box = qobject_cast<CExposureGroupBox*>(sender());
    if (box && box->Exposure()) CWeightColors(m_session.WeightColorExposures()).Select(box->Exposure());
    showWeightColors();
    emit weightColorSelected();
}

void CExposureDock::comboBoxIndexChanged(int index)
{
    // A preset spreads weights over the exposures and reports them through the first one: without
    // an exposure there is nothing to weigh.
    CExposureSeries* series = m_session.Series();
    if (!series || series->Count() == 0) return;
    // The order of the next steps matters. The new weight goes to the slider first, since the mark
    // then overwrites it in the exposure; the box reports the slider's value, and
    // weightChangedByBox sees the mark and leaves the preset alone.
    series->CalcGlobalHDRWeights(index);
    CExposure* first = series->At(0);
    Box(0)->WeightSlider()->SetValueF(first->m_fGlobalWeight);
    first->m_fGlobalWeight = -1.0f;  // marks the change as the preset's, not the user's
    Box(0)->sliderWeightValueChanged();
    // A full rebuild, because a repaint would leave the sliders of the other exposures at their
    // old weights.
    UpdateDisplay(false);
}

void CExposureDock::ResetPresetToIndex(int idx)
{
    // Puts back the earlier blocking state instead of plain false, so a caller that had blocked
    // the combo itself keeps it blocked.
    const bool blocked = m_pPresetCombo->blockSignals(true);
    m_pPresetCombo->setCurrentIndex(idx);
    m_pPresetCombo->blockSignals(blocked);
}

// Stands between the boxes and the dock's own globalWeightChanged. The exact comparison with -1
// works because comboBoxIndexChanged stores that very literal.
void CExposureDock::weightChangedByBox(CExposure* exposure, float weight)
{
    // A weight the user set makes the preset the user's own; the preset's own report keeps it.
    if (exposure && exposure->m_fGlobalWeight != -1.0f) ResetPresetToIndex(0);
    emit globalWeightChanged(exposure, weight);
}

void CExposureDock::masterChosen(CExposure* exposure)
{
    CExposureSeries* series = m_session.Series();
    if (!series || !series->Exists(exposure)) return;
    series->SetMaster(exposure);
    // Uses the preset now in the combo, and runs before masterChanged so that receivers find the
    // new master and weights in place.
    series->CalcGlobalHDRWeights(m_pPresetCombo->currentIndex());
    emit masterChanged();
}
