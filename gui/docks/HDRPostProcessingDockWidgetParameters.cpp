// HDRPostProcessingDockWidget: the parameter pages edit the operator of the stack's current row (thresholds in
// CParameterEdit), a slider's play button sweeps it (CSliderAnimation), and the geometry buttons edit, copy, paste,
// clear and preset its shape areas (CGeometryPresets).
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CGeometryPresets.h"
#include "CParameterEdit.h"
#include "CPostProcessing.h"
#include "CSpinBoxBase.h"
#include "CWeightPainting.h"
#include "HDRPositionPicker.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRSlider.h"
#include "IPostProcessingDockHost.h"
#include "IPrompt.h"
#include "_QListWidget.h"

namespace {

// Wait between two attempts of opacityChanged while the engine is calculating.
constexpr int kOpacityRetryMs = 20;

}  // namespace

void HDRPostProcessingDockWidget::connectPage(const SParameterSet& set)
{
    // All widgets of a kind share one slot, which finds the widget again through sender(). A new
    // kind of widget therefore needs a connection here and a matching find in takeChange, or its
    // changes are dropped there.
    for (HDRSlider* s : set.sliders)
        connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    for (const QVector<HDRPositionPicker*>* pickers :
         {&set.positionPickers, &set.linePickers, &set.splinePickers, &set.colorPickers, &set.geometryPickers})
        for (HDRPositionPicker* p : *pickers)
            connect(p, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    for (GUI::CComboBox* c : set.comboBoxes)
        connect(c, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    // The opacity boxes have a slot of their own because their changes may have to wait for the
    // engine; they end up in takeChange too.
    for (GUI::CDoubleSpinBox* b : set.opacitySpinBoxes)
        connect(b, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
    for (QPushButton* b : set.sliderButtons)
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::sliderButtonPressed);
    for (const QVector<QPushButton*>* buttons :
         {&set.geometryEditButtons, &set.geometryCopyButtons, &set.geometryPasteButtons, &set.geometryClearButtons,
          &set.geometryPresetButtons})
        for (QPushButton* b : *buttons)
            connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
}

const HDRPostProcessingDockWidget::SParameterSet* HDRPostProcessingDockWidget::currentSet() const
{
    // Null is returned when the current row has no operator or its id is not a known one, so
    // callers must test the result. The pointer refers to an element of m_arrParameterSets and is
    // not owned by the caller.
    const SOperator* op = m_stack.Operator(m_pStackList->currentRow());
    const int index = op ? KnownOperatorIndex(op->m_uiId) : -1;
    return index >= 0 ? &m_arrParameterSets[index] : nullptr;
}

// ----- Taking widget changes --------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::parameterValueChanged() { takeChange(sender()); }

void HDRPostProcessingDockWidget::takeChange(QObject* source)
{
    // Finds which widget changed, reads its values, compares them with the operator's, stores them
    // and starts a run if the operator is switched on. Any lookup that fails ends the method
    // without a change.
    const int row = m_pStackList->currentRow();
    const SParameterSet* set = currentSet();
    SOperator* op = m_stack.Operator(row);
    if (!set || !op || !source) return;
    float now[256] = {};
    EParameterType kind = eSLIDER;
    int k = -1;
    // The first array that contains the widget settles kind and position; later calls return at
    // once because k is no longer negative.
    const auto find = [&](const auto& widgets, EParameterType widgetKind) {
        if (k >= 0) return;
        for (int i = 0; i < widgets.size(); ++i)
            if (widgets[i] == source) {
                k = i;
                kind = widgetKind;
            }
    };
    find(set->sliders, eSLIDER);
    find(set->positionPickers, ePOS);
    find(set->linePickers, eLINE);
    find(set->splinePickers, eSPLINE);
    find(set->colorPickers, eCOLOR);
    find(set->comboBoxes, eCOMBO);
    // An opacity box is filed under eCOMBO on purpose: the combo box and the opacity at the same
    // position share one parameter row, as its values 0 and 1.
    find(set->opacitySpinBoxes, eCOMBO);
    find(set->geometryPickers, eGEO);
    // The position among widgets of one kind is not the row in the operator's parameter list;
    // RowOf translates it, and a negative result means the operator has no such parameter.
    const int r = k >= 0 ? CParameterEdit::RowOf(*op, kind, k) : -1;
    if (r < 0) return;
    float* stored = op->m_vParameters[r].m_afValues;
    // Starting from the stored values keeps those the widget does not supply. A slider replaces
    // value 0, and values 1 to 255 stay as they were.
    std::copy(stored, stored + 256, now);
    if (kind == eSLIDER) {
        now[0] = set->sliders[k]->GetValueF();
    } else if (kind == eCOMBO) {
        // The item's data is stored and not its position: if the third entry carries 7, the value
        // becomes 7.0. Both boxes are read whichever of them changed.
        now[0] = static_cast<float>(set->comboBoxes[k]->currentData().toInt());
        now[1] = static_cast<float>(set->opacitySpinBoxes[k]->value());
    } else {
        const QVector<HDRPositionPicker*>& pickers = kind == ePOS      ? set->positionPickers
                                                     : kind == eLINE   ? set->linePickers
                                                     : kind == eSPLINE ? set->splinePickers
                                                     : kind == eCOLOR  ? set->colorPickers
                                                                       : set->geometryPickers;
        pickers[k]->GetValues(now);
    }
    const bool checked = m_pStackList->item(row)->checkState() == Qt::Checked;
    // The comparison must come before the copy below; afterwards both arrays would be equal and no
    // change would be found. An operator that is switched off takes the value without requesting a
    // recalculation.
    if (checked && CParameterEdit::IsChange(kind, stored, now)) m_stack.Preset()->m_bRecalcRequested = true;
    std::copy(now, now + 256, stored);
    // Placed before the return for unchecked operators, so their icons follow the change too.
    if (kind == eCOMBO) updateAllLayerIcons();
    if (!checked) return;
    // The delayed run is used only for sliders that update while dragging and are held down at
    // this moment; other changes run at once.
    const bool dragged = kind == eSLIDER && set->sliders[k]->m_bUpdateWhileDragging &&
                         set->sliders[k]->InnerSlider()->isSliderDown();
    if (dragged)
        recalculateAfterWaitingEvents();
    else
        UpdatePostProcessing(false, false);
}

void HDRPostProcessingDockWidget::recalculateAfterWaitingEvents()
{
    // A dragged slider sends a value for every move of the pointer, faster than the stack runs. Each value is in
    // the operator at once; the run waits behind the moves already queued, so that it starts from the newest one
    // and the moves that came in during a run cost one more run, not one each on values already passed.
    if (m_bDragRecalculationQueued) return;
    m_bDragRecalculationQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before the run, so a move that arrives during it can queue the
            // next run. Cleared afterwards, that move would be stored but could be left without a
            // run.
            m_bDragRecalculationQueued = false;
            UpdatePostProcessing(false, false);
        },
        Qt::QueuedConnection);
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged() { opacityChanged(sender()); }

void HDRPostProcessingDockWidget::opacityChanged(QObject* source)
{
    // A change made while the engine calculates would be lost and the box would show a value the operator
    // lacks: it is taken once the calculation has ended.
    if (CEngineState::IsCalculating()) {
        // The box may be destroyed during the wait; the QPointer then becomes null and the attempt
        // is dropped.
        QPointer<QObject> box(source);
        // The retry calls this method again and so tests the engine again. With 50 ms of
        // calculation left, attempts come at about 20, 40 and 60 ms, and the third one succeeds.
        // takeChange reads the box at that point, so the newest value counts.
        QTimer::singleShot(kOpacityRetryMs, this, [this, box] {
            if (box) opacityChanged(box);
        });
        return;
    }
    takeChange(source);
}

// ----- Slider sweep -----------------------------------------------------------------------------------------

namespace {

// The sweep's view of one slider of the dock.
class CSweep : public CSliderAnimation::IHost {
public:
    // The slider and the host are kept as references and must outlive the sweep; frame is called
    // for each picture the animation asks for.
    CSweep(HDRSlider& slider, IPostProcessingDockHost& host, std::function<void()> frame)
        : m_slider(slider), m_host(host), m_frame(std::move(frame))
    {}
    float Value() const override { return m_slider.GetValueF(); }
    void SetValue(float value) override { m_slider.SetValueF(value); }
    void ProcessEvents() override { m_host.ProcessEvents(); }
    void ComputeFrame() override { m_frame(); }
    double Now() const override { return m_host.Now(); }

private:
    HDRSlider& m_slider;
    IPostProcessingDockHost& m_host;
    std::function<void()> m_frame;
};

}  // namespace

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    const SParameterSet* set = currentSet();
    if (!set) return;
    // A button and its slider have the same position in their arrays. An unknown sender gives -1,
    // and a button without a slider is refused by the second test.
    const int m = static_cast<int>(set->sliderButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (m < 0 || m >= set->sliders.size()) return;
    IPostProcessingDockHost& h = host();
    if (set->textureButtons.contains(set->sliderButtons[m])) {
        // A texture slider: its slot is chosen from the thumbnails, not swept.
        HDRSlider* slider = set->sliders[m];
        // The slider's range limits the choice, and a negative result means that nothing was
        // chosen.
        const int texture = h.ChooseTexture(slider->minimum(), slider->maximum(), slider->GetValueInt());
        if (texture < 0) return;
        slider->SetValueInt(texture);
        // The signal is emitted by hand with the slider as sender, so takeChange stores the
        // texture as it does for a moved slider.
        emit slider->valueUpdated();
        return;
    }
    if (!h.PreviewMode()) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Titel Echtzeit-Wiedergabe");
        q.text = tr("Message Echtzeit-Wiedergabe nur im Preview Mode");
        q.buttons = {tr("Ja"), tr("Nein")};
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        // The answer is the position in the button list: 0 is yes, and anything else ends without
        // a sweep or a change of mode.
        if (m_prompt.Ask(q) != 0) return;
        h.TogglePreviewMode();
    }
    h.CountUsage(QStringLiteral("m_iAnimModeUsed"));
    h.MarkDocumentChanged();
    HDRSlider* slider = set->sliders[m];
    // The row is fixed at the start. Events are processed during the sweep, so the user may select
    // another row, and the values must still go to the operator the sweep began with.
    const int row = m_pStackList->currentRow();
    CSweep sweep(*slider, h, [this, slider, row, m, &h] {
        // The operator is looked up again for each frame and not kept as a pointer, since the
        // stack may change between frames. If it is gone, the frame is skipped.
        SOperator* op = m_stack.Operator(row);
        const int r = op ? CParameterEdit::RowOf(*op, eSLIDER, m) : -1;
        if (r < 0) return;
        // Written directly and not through takeChange, so the change threshold does not swallow
        // the small steps of a sweep.
        op->m_vParameters[r].m_afValues[0] = slider->GetValueF();
        const QListWidgetItem* item = m_pStackList->item(row);
        if (item && item->checkState() == Qt::Checked) {
            m_stack.Preset()->m_bRecalcRequested = true;
            m_stack.Preset()->m_bParametersChanged = true;
            emit postProcessingRequested();
        }
        // GetValueF is taken as a share of the range and turned into the number for display. With
        // a range of -100 to 100, 0.75 gives -100 + 200 * 0.75 = 50. The cast cuts off decimals.
        const int value =
            static_cast<int>(static_cast<float>(slider->minimum()) +
                             static_cast<float>(slider->maximum() - slider->minimum()) * slider->GetValueF());
        h.SetPreviewText(slider->Name() + " " + QString::number(value) + slider->Unit());
    });
    m_lastSweep = CSliderAnimation::Run(sweep);
}

// ----- Geometry buttons -------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    const SParameterSet* set = currentSet();
    if (!set) return;
    // The first five values are used as indices into the arrays list below, so both must keep the
    // same order.
    enum EAction { eEDIT, eCOPY, ePASTE, eCLEAR, ePRESETS, eNONE } action = eNONE;
    HDRPositionPicker* picker = nullptr;
    const QVector<QPushButton*>* arrays[] = {&set->geometryEditButtons, &set->geometryCopyButtons,
                                             &set->geometryPasteButtons, &set->geometryClearButtons,
                                             &set->geometryPresetButtons};
    // Button and picker belong together by position. The size test covers arrays shorter than the
    // edit buttons, and value(i) yields null if there is no picker at i.
    for (int i = 0; i < set->geometryEditButtons.size() && action == eNONE; ++i)
        for (int a = eEDIT; a <= ePRESETS; ++a)
            if (i < arrays[a]->size() && (*arrays[a])[i] == sender()) {
                action = static_cast<EAction>(a);
                picker = set->geometryPickers.value(i);
            }
    if (action == eNONE) return;
    if (picker) std::cout << "corresponding GeometryPicker found" << std::endl;
    IPostProcessingDockHost& h = host();
    const auto confirm = [this](const char* title, const char* text) {
        return CWeightPainting::AskSafetyQuestion(m_prompt, m_session.Options(), tr(title), tr(text),
                                                  {tr("Ja"), tr("Nein")});
    };
    // The clipboard belongs to the dock and not to a page, so the paste buttons of all pages are
    // enabled: shapes copied from one operator can be pasted into another.
    const auto copy = [this, picker] {
        m_bGeometryCopied = true;
        for (const SParameterSet& page : m_arrParameterSets)
            for (QPushButton* paste : page.geometryPasteButtons) paste->setEnabled(true);
        if (picker) picker->GetValues(m_afGeometryClipboard.data());
    };
    switch (action) {
    case eEDIT: {
        if (!picker) return;
        const bool preview = h.PreviewMode();
        if (!preview) h.TogglePreviewMode();
        const SOperator* op = m_stack.Operator(m_pStackList->currentRow());
        if (!h.EditGeometry(*picker, op ? op->m_sName : QString())) return;
        if (h.PreviewMode() != preview) h.TogglePreviewMode();
        updateAllLayerIcons();
        return;
    }
    case eCOPY: copy(); return;
    case ePASTE:
        if (!confirm(QT_TR_NOOP("Geometrien einfügen"),
                     QT_TR_NOOP("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        if (picker) {
            // The clipboard holds the sets one after another, so set j starts at j * kSetValues;
            // set 2, for example, starts after two full sets.
            for (unsigned j = 0; j < CGeometryPresets::kSets; ++j)
                picker->SetGeometry(j, m_afGeometryClipboard.data() + j * CGeometryPresets::kSetValues);
            // One forced update after the loop passes on all sets together.
            picker->ForceValueUpdate();
        }
        updateAllLayerIcons();
        return;
    case eCLEAR:
        // The question is evaluated before the picker test, so it is asked in either case; without
        // a picker a yes changes no shapes.
        if (confirm(QT_TR_NOOP("Alle Geometrien löschen"),
                    QT_TR_NOOP("Sollen alle Geometrien für diesen Effekt entfernt werden?")) &&
            picker) {
            picker->ResetToDefaultValues(true);
            picker->ForceValueUpdate();
        }
        updateAllLayerIcons();
        return;
    case ePRESETS: {
        if (picker) {
            float values[256];
            picker->GetValues(values);
            // Shapes already present go to the clipboard before a preset can replace them, so
            // pasting brings them back. This happens before the choice, so the former clipboard
            // content is replaced even if no preset is then taken.
            if (CGeometryPresets::SetsInUse(values) > 0) copy();
        }
        const int choice = h.ChooseGradient();
        CGeometryPresets::SSet preset{};
        // A choice without a preset leaves the shapes as they are. Otherwise all sets are reset
        // first and set 0 is filled, so no older shape remains beside the preset.
        if (picker && CGeometryPresets::Preset(choice, preset)) {
            picker->ResetToDefaultValues(true);
            picker->SetGeometry(0, preset.data());
        }
        if (picker) picker->ForceValueUpdate();
        updateAllLayerIcons();
        return;
    }
    // Already handled by the return above; the case keeps the switch complete for the enum.
    case eNONE: return;
    }
}
