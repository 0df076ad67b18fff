// HDRPostProcessingDockWidget: the operator stack of the current preset in the stack list (rules and
// recalculation answers in COperatorStack).
#include <QCoreApplication>
#include <QIcon>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CFilmTypePanel.h"
#include "CGreyConversionPanel.h"
#include "CLayerBlendModes.h"
#include "CPostProcessing.h"
#include "CSpinBoxBase.h"
#include "CWeightPainting.h"
#include "HDRPositionPicker.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRSlider.h"
#include "CPostProcessingDockStandInHost.h"
#include "IPostProcessingDockHost.h"
#include "Platform.h"
#include "_QListWidget.h"

namespace {

// The text is placed inside HTML, so characters such as < or & in it are read as markup. The
// platform only decides the heading size.
QString richToolTip(const QString& text)
{
    return Platform::kWindowsToolTips ? "<H4><p>" + text + "</p></H4><p></p>" : "<H3><p>" + text + "</p></H3><p></p>";
}

}  // namespace

IPostProcessingDockHost& HDRPostProcessingDockWidget::host() const
{
    static CPostProcessingDockStandInHost standIn;
    return m_pHost ? *m_pHost : standIn;
}

void HDRPostProcessingDockWidget::SetHost(IPostProcessingDockHost* host) { m_pHost = host; }

// Turns an operator id into its catalogue index by a linear search, or -1 if the catalogue lacks
// it. The same index is used for m_arrOperatorItems, the catalogue entries, m_arrParameterSets and
// the pages of the stacked widget, so these four must keep the same order.
int HDRPostProcessingDockWidget::KnownOperatorIndex(unsigned id) const
{
    for (int i = 0; i < m_arrOperatorItems.size(); ++i)
        if (m_arrOperatorItems[i]->data(Qt::UserRole).toUInt() == id) return i;
    return -1;
}

void HDRPostProcessingDockWidget::showPagesForRows()
{
    // Outside expert mode the pages' visibility is left alone, whatever the list holds.
    if (ExpertMode()) m_pParameterStackedWidget->setVisible(m_pStackList->count() > 0);
}

// ----- Loading a preset -------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* preset)
{
    // A null preset is allowed: title and highlight stay as they are, the stack gets the null, and
    // the list is rebuilt from it.
    if (preset) {
        m_sTitle = QCoreApplication::translate("HDRMainWindow", "Expertenmodus") + ": " + preset->GetDisplayName();
        SetHighlighted(false);
    }
    m_stack.SetPreset(preset);
    // The preset carries the dock's grey filter and film type.
    if (preset && m_pGreyConversionSection && m_pFilmTypeSection) {
        // Happens before the rebuild and only if both panels exist; the dock's values replace
        // those the preset came with.
        preset->SetGreyScaleColor(m_pGreyConversionSection->HueSlider()->GetValueF());
        preset->SetGreyScaleSaturation(m_pGreyConversionSection->IntensitySlider()->GetValueF());
        preset->SetFilmTyp(m_pFilmTypeSection->FilmTypeIndex());
    }
    rebuildStackFromPreset();
}

// Builds a row for an operator the catalogue does not know, labelled with its name or, if that is
// empty, its kernel. The id is stored as in catalogue rows, so a later lookup gives -1 again. The
// caller owns the item.
QListWidgetItem* HDRPostProcessingDockWidget::unavailableItem(const SOperator& op) const
{
    auto* item = new QListWidgetItem(op.m_sName.isEmpty() ? op.m_sKernel : op.m_sName);
    item->setData(Qt::UserRole, op.m_uiId);
    item->setBackground(OperatorColors()[7]);
    return item;
}

// Makes row i of the list stand for operator i of the stack, the rule that selecting, editing and
// removing rely on. The stack is already complete here, so rows are added without appending
// operators or asking for a recalculation.
void HDRPostProcessingDockWidget::rebuildStackFromPreset()
{
    {
        const QSignalBlocker block(m_pStackList);
        m_pStackList->clear();
    }
    for (int i = 0; i < m_stack.Count(); ++i) {
        SOperator& op = *m_stack.Operator(i);
        const int index = KnownOperatorIndex(op.m_uiId);
        if (index >= 0) {
            addOperator(m_arrOperatorItems[index], false);
        } else {
            // Kept as it is: not renamed, not edited by another operator's page.
            QListWidgetItem* item = unavailableItem(op);
            addOperator(item, false);
            // addOperator put a copy into the list, so the temporary item is still ours to delete.
            delete item;
        }
        // A change of the check state would emit itemChanged, and operatorItemChanged would treat
        // it as an edit by the user.
        const QSignalBlocker block(m_pStackList);
        QListWidgetItem* row = m_pStackList->item(i);
        if (index >= 0) op.m_sName = row->text();
        // addOperator checks each new row, so only inactive operators need a correction.
        if (!op.m_bActive) row->setCheckState(Qt::Unchecked);
    }
    for (const SParameterSet& set : m_arrParameterSets)
        for (const QVector<HDRPositionPicker*>* pickers :
             {&set.positionPickers, &set.linePickers, &set.splinePickers, &set.geometryPickers})
            for (HDRPositionPicker* picker : *pickers) picker->UpdateExposureSeries();
    // Also right for an empty stack: selectOperator then hides the pages in expert mode and
    // switches the radius display off.
    selectOperator(0);
    updateListHeader();
}

// ----- Selecting and showing a row --------------------------------------------------------------------------

bool HDRPostProcessingDockWidget::loadPage(int row)
{
    // Copies the operator's parameters into the controls of its page and tells whether one of the
    // filled sliders is a radius. A row without an operator, or an operator without a page,
    // changes nothing and gives false.
    const SOperator* op = m_stack.Operator(row);
    const int index = op ? KnownOperatorIndex(op->m_uiId) : -1;
    if (index < 0) return false;
    const SParameterSet& set = m_arrParameterSets[index];
    bool radius = false;
    // One counter per parameter type matches the nth parameter of a type with the nth control of
    // that type. The sequence slider, combo, slider fills sliders[0], comboBoxes[0] and
    // sliders[1].
    int k[7] = {};
    for (const SParameter& p : op->m_vParameters) {
        // The type is used as an index into the seven counters, so anything outside 0 to 6 has to
        // be skipped first.
        if (p.m_eType < 0 || p.m_eType > 6) continue;
        const int n = k[p.m_eType]++;
        const float* v = p.m_afValues;
        // Points lie as x, y pairs in the value array: a line with 2 points reads v[0] to v[3], a
        // spline with 6 reads up to v[11], and a geometry with 128 reads up to v[255].
        const auto points = [v](HDRPositionPicker* picker, unsigned count) {
            for (unsigned i = 0; i < count; ++i) picker->SetPos(v[2 * i], v[2 * i + 1], i);
            picker->UpdateDisplay();
        };
        switch (p.m_eType) {
        case eSLIDER:
            if (n < set.sliders.size()) {
                set.sliders[n]->SetResetToValueF(v[0]);
                radius = radius || set.sliders[n]->m_bIsRadius;
            }
            break;
        case ePOS:
            if (n < set.positionPickers.size()) points(set.positionPickers[n], 1);
            break;
        case eLINE:
            if (n < set.linePickers.size()) points(set.linePickers[n], 2);
            break;
        case eSPLINE:
            if (n < set.splinePickers.size()) {
                points(set.splinePickers[n], 6);
                set.splinePickers[n]->RefreshComboBox();
            }
            break;
        case eCOLOR:
            if (n < set.colorPickers.size()) {
                // The colour starts at the third value; v[0] and v[1] are not used for this
                // picker.
                set.colorPickers[n]->SetColor(v[2], v[3], v[4]);
                set.colorPickers[n]->UpdateDisplay();
            }
            break;
        case eCOMBO:
            if (n < set.comboBoxes.size()) {
                GUI::CComboBox* combo = set.comboBoxes[n];
                // v[0] holds a blend mode id, not a position in the box, as separators take up
                // positions too. An id without a position selects the last entry.
                const int position = CLayerBlendModes::PositionOf(static_cast<int>(v[0]));
                {
                    const QSignalBlocker block(combo);
                    combo->setCurrentIndex(position >= 0 ? position : combo->count() - 1);
                }
                combo->repaint();
                // Combo box and opacity box are a pair with the same n. Only the combo list is
                // checked for length, so a page needs an opacity box for each combo box.
                const QSignalBlocker block(set.opacitySpinBoxes[n]);
                set.opacitySpinBoxes[n]->setValue(v[1]);
                set.opacitySpinBoxes[n]->repaint();
            }
            break;
        case eGEO:
            if (n < set.geometryPickers.size()) points(set.geometryPickers[n], 128);
            break;
        }
    }
    return radius;
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // The list reports row -1 when it has no current row; that is ignored. A call from elsewhere
    // goes on, so the radius state and the preview are still refreshed.
    if (row < 0 && sender() == m_pStackList) return;
    bool radius = false;
    if (m_pStackList->count() == 0) {
        if (ExpertMode()) m_pParameterStackedWidget->hide();
    } else if (const SOperator* op = m_stack.Operator(row)) {
        const int index = KnownOperatorIndex(op->m_uiId);
        if (index >= 0) {
            m_pParameterStackedWidget->setCurrentIndex(index);
            if (ExpertMode()) m_pParameterStackedWidget->show();
        } else {
            m_pParameterStackedWidget->hide();  // no page edits an operator the catalogue lacks
        }
        {
            // Setting the current row would otherwise bring the list's signal back into this
            // method.
            const QSignalBlocker block(m_pStackList);
            m_pStackList->setCurrentRow(row);
        }
        radius = loadPage(row);
    }
    Resize();
    // The button is usable only while the shown page has a radius slider; without one, the radius
    // size in the engine goes back to 0.
    m_pRadiusDisplayButton->setEnabled(radius);
    if (!radius) CEngineState::SetActualRadiusSize(0.0f);
    host().RepaintPreview();
}

// ----- Editing the stack ------------------------------------------------------------------------------------

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool select)
{
    if (!item) return nullptr;
    // The operator's page is ensured before the row exists, as selecting the row shows that page.
    ensurePage(KnownOperatorIndex(item->data(Qt::UserRole).toUInt()));
    // A list item belongs to one list only, so the row is a copy and the catalogue's item stays
    // where it is. The check state is set before insertion, while no list can report it as a
    // change.
    auto* row = new QListWidgetItem(*item);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    row->setCheckState(Qt::Checked);
    {
        const QSignalBlocker block(m_pStackList);
        m_pStackList->addItem(row);
    }
    if (select) {
        selectOperator(m_pStackList->count() - 1);
        showPagesForRows();
    }
    // Asks the preset for an icon per row, so the operator must already be in the stack when its
    // row is added.
    updateAllLayerIcons();
    return row;
}

void HDRPostProcessingDockWidget::appendOperator(const SOperator& op, QListWidgetItem* item)
{
    // Stack first, row second. If the stack refuses the operator, the list stays untouched and the
    // two remain in step.
    if (!m_stack.Append(op)) return;
    addOperator(item, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* item)
{
    const int index = item ? KnownOperatorIndex(item->data(Qt::UserRole).toUInt()) : -1;
    if (index >= 0) appendOperator(COperatorStack::NewOperator(m_catalogue.Entries()[index]), item);
}

void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* item)
{
    const int row = item ? m_pStackList->row(item) : -1;
    const SOperator* source = m_stack.Operator(row);
    if (!source) return;
    const int index = KnownOperatorIndex(source->m_uiId);
    // A known operator is copied from its catalogue entry and then given the source's parameters,
    // so edited values carry over while the rest is as in a new operator.
    SOperator copy = index >= 0 ? m_catalogue.Entries()[index].op : *source;
    copy.m_vParameters = source->m_vParameters;
    appendOperator(copy, item);
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item)
{
    const int row = item ? m_pStackList->row(item) : -1;
    const SOperator* op = m_stack.Operator(row);
    const int index = op ? KnownOperatorIndex(op->m_uiId) : -1;
    if (index < 0) return;
    const bool recalculate = m_stack.Reset(row, m_catalogue.Entries()[index]);
    // The page shows the current row only, so resetting another row must not load its values into
    // the controls.
    if (row == m_pStackList->currentRow()) loadPage(row);
    if (recalculate) UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}

bool HDRPostProcessingDockWidget::askRemoval(const char* title, const QString& text)
{
    // The title arrives as untranslated source text marked with QT_TR_NOOP and is translated here;
    // the text is translated by the caller, which may have filled in a name.
    return CWeightPainting::AskSafetyQuestion(m_prompt, m_session.Options(), tr(title), text, {tr("Ja"), tr("Nein")});
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* item)
{
    const int row = item ? m_pStackList->row(item) : -1;
    if (!m_stack.Operator(row)) return;
    if (!askRemoval(QT_TR_NOOP("Operator entfernen"),
                    tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text()))) {
        updateListHeader();
        return;
    }
    // The operator goes first, so that the row selected in its place finds the stack already in step.
    const bool recalculate = m_stack.Remove(row);
    // takeItem hands the row over to the caller, so it has to be deleted here. The item pointer is
    // dangling from this point on.
    delete m_pStackList->takeItem(row);
    showPagesForRows();
    if (recalculate) UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!m_stack.Preset()) return;
    if (!askRemoval(QT_TR_NOOP("Alle Operatoren entfernen"),
                    tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    // The question is asked only here; clearOperatorList itself empties the stack without asking.
    clearOperatorList();
}

void HDRPostProcessingDockWidget::clearOperatorList()
{
    if (!m_stack.RemoveAll()) return;
    {
        // With the signals blocked nobody hears that the rows are gone, so the pages are hidden by
        // the explicit call below.
        const QSignalBlocker block(m_pStackList);
        m_pStackList->clear();
    }
    showPagesForRows();
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item)
{
    const int row = item ? m_pStackList->row(item) : -1;
    // itemChanged reports any change to a row, not just its check box, so the stack's answer
    // decides whether a recalculation is due.
    if (m_stack.SetActive(row, item && item->checkState() == Qt::Checked)) UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    // The rows have already moved when this runs and the stack follows. OldIndexList is read
    // through the class, so it is shared by all lists of that type.
    if (m_stack.Reorder(_QListWidget::OldIndexList, m_pStackList->currentRow())) UpdatePostProcessing(true, false);
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    // The position of the clicked button in the array is the bulk action: the third button gives
    // 2. The buttons must therefore keep the order of EBulk. Positions from 4 on, and a sender not
    // in the array, are ignored.
    const int bulk = static_cast<int>(std::find(m_apStackButtons.begin(), m_apStackButtons.end(), sender()) -
                                      m_apStackButtons.begin());
    if (bulk >= 4 || !m_stack.Preset()) return;
    QVector<int> selected;
    for (QListWidgetItem* item : m_pStackList->selectedItems()) selected << m_pStackList->row(item);
    const QVector<bool> states =
        COperatorStack::BulkStates(static_cast<COperatorStack::EBulk>(bulk), m_pStackList->count(), selected);
    {
        // Without the block each changed row would reach operatorItemChanged and could start its
        // own recalculation. SetAllActive takes all states at once and needs at most one.
        const QSignalBlocker block(m_pStackList);
        for (int r = 0; r < states.size(); ++r)
            m_pStackList->item(r)->setCheckState(states[r] ? Qt::Checked : Qt::Unchecked);
    }
    if (m_stack.SetAllActive(states)) UpdatePostProcessing(true, false);
    updateListHeader();
}

// ----- Layer icons ------------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::FillLayerEffectComboBox(GUI::CComboBox* combo)
{
    if (!combo) return;
    for (const CLayerBlendModes::SEntry& e : CLayerBlendModes::Entries()) {
        if (e.id == CLayerBlendModes::kSeparator)
            combo->insertSeparator(combo->count());
        else
            combo->addItem(QIcon(), QCoreApplication::translate("HDRPostProcessingDockWidget", e.source), e.id);
    }
}

void HDRPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem* item, int index)
{
    if (!item) return;
    const int catalogueIndex = KnownOperatorIndex(item->data(Qt::UserRole).toUInt());
    QString operatorTip;
    if (catalogueIndex < 0) {
        // An unavailable operator gets icon 4 whatever index the caller passed, and a tooltip
        // saying that it is kept unchanged.
        index = 4;
        operatorTip = tr("Dieser Operator ist nicht verfügbar; er bleibt unverändert in der Liste.");
    } else {
        operatorTip = COperatorCatalogue::Translated("tooltip " + m_catalogue.Entries()[catalogueIndex].op.m_sKernel);
    }
    item->setData(Qt::DecorationRole, QIcon::fromTheme(CLayerBlendModes::IconName(index), QIcon()));
    item->setData(Qt::ToolTipRole,
                  richToolTip(CLayerBlendModes::ToolTipText(tr("Layer Effekt: "), index, operatorTip)));
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    const CPostProcessing* preset = m_stack.Preset();
    if (!preset) return;
    // Setting icon and tooltip counts as an item change, so without the block a refresh of the
    // icons would run operatorItemChanged row after row.
    const QSignalBlocker block(m_pStackList);
    for (int r = 0; r < m_pStackList->count(); ++r)
        if (QListWidgetItem* item = m_pStackList->item(r)) setOperatorLayerIcon(item, preset->GetLayerIconIndex(r));
}
