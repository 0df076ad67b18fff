/*
 * Keeps one integer in step across a slider and an optional spin box. Input from SetValue,
 * SliderUpdated or SpinBoxUpdated goes first to CommitValue, which snaps and clamps it and writes
 * it to both children with their silent flag set. EmitSigValueChanged then compares it with the
 * last reported value and arms a pending flag, and EmitSigControlFinished fires only when that
 * flag is set, so the calls must keep this order.
 */
#include "CSlider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "COpacitySlider.h"
#include "COpacityWidgets.h"
#include "CSpinBoxExt.h"
#include "HelperLog.h"
#include "HelperMath.h"

namespace GUI {

CSlider::CSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord,
                 const QString& unit, int minimum, int maximum, int width)
    : QWidget(parent)
{
    Construct(name, lowWord, highWord, unit, minimum, maximum, true, width);
}

CSlider::CSlider(QWidget* parent, const QString& name, const QString& lowWord, const QString& highWord)
    : QWidget(parent)
{
    Construct(name, lowWord, highWord, QString(), 0, 100, false, -1);
}

CSlider::CSlider(QWidget* parent) : QWidget(parent) { Construct("Name", "Weak", "Strong", "Unit", 0, 100, false, -1); }

void CSlider::Construct(const QString& name, const QString& lowWord, const QString& highWord, const QString& unit,
                        int minimum, int maximum, bool valueBox, int width)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iGrating = 1;
    // The starting value counts as already reported, so only a different one emits.
    m_iValue = m_iLastEmittedValue = Helper::MathMean(minimum, maximum);
    m_bHasValueBox = valueBox;

    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    QHBoxLayout* cells[3];
    auto* sliderRow = new QHBoxLayout;
    for (QBoxLayout* l : {static_cast<QBoxLayout*>(column), static_cast<QBoxLayout*>(sliderRow)}) {
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        cells[i] = new QHBoxLayout;
        cells[i]->setContentsMargins(0, 0, 0, 0);
        cells[i]->setSpacing(0);
        grid->addLayout(cells[i], 0, i);
    }
    column->addSpacing(4);
    column->addLayout(grid);
    column->addLayout(sliderRow);

    m_pLowLabel = new COpacityLabel(lowWord, this);
    m_pHighLabel = new COpacityLabel(highWord, this);
    m_pNameLabel = new COpacityLabel(name, this);
    m_pLowLabel->SetStyleSheet("font: 9px;");
    m_pHighLabel->SetStyleSheet("font: 9px;");
    m_pNameLabel->SetStyleSheet("font: 10px;");
    cells[0]->addWidget(m_pLowLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    cells[0]->addStretch();
    // With a value box the name shares the left cell with the low word, and the box and unit go to
    // the right one. Without it m_pSpinBox and m_pUnitLabel stay null, which the other methods
    // check for.
    if (valueBox) {
        cells[1]->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyleSheet("font: 10px;");
        cells[0]->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, minimum, maximum);
        if (width > 0) m_pSpinBox->setFixedWidth(width);
        m_pSpinBox->SetValue(m_iValue, true);
        cells[2]->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        cells[2]->addSpacing(2);
        cells[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        cells[1]->addWidget(m_pNameLabel, 0, Qt::AlignCenter);
    }
    cells[2]->addStretch();
    cells[2]->addWidget(m_pHighLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(minimum, maximum, this);
    m_pSlider->SetValue(m_iValue, true);
    sliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // A release needs its own connection: the value may not change at that moment, yet
    // SliderUpdated must run to end the drag.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    // These calls come last because they act on the slider and labels made above.
    SetSingleStep(-1);
    SetOpacity(1.0f);
}

float CSlider::GetValueFloat() const { return Helper::MathPos(m_iMinimum, m_iMaximum, m_iValue); }

void CSlider::SetValue(int v, bool silent)
{
    CommitValue(v);
    EmitSigValueChanged(silent);
    EmitSigControlFinished(silent);
}

void CSlider::SetValueFloat(float x, bool silent) { SetValue(Helper::MathLerp(m_iMinimum, m_iMaximum, x), silent); }

void CSlider::SetSingleStep(int s)
{
    if (m_pSlider) {
        if (s <= 0) s = CalcSingleStep();
        m_pSlider->setSingleStep(Helper::MathClamp(s, 1, 1000));
    }
    // The grating goes back to 1 here, so SetGrating must follow SetSingleStep, not precede it.
    m_iGrating = 1;
}

void CSlider::SetGrating(int g)
{
    m_iGrating = Helper::MathClamp(g, 1, 1000);
    if (m_pSlider) {
        // The step becomes a multiple of the grating and at least one grating wide. Range 0..100
        // with grating 10: CalcSingleStep gives 5, and the step ends as 10. Going through
        // SetSingleStep would clear the grating.
        const int step = Helper::MathMax(Helper::MathQuantise(CalcSingleStep(), m_iGrating), m_iGrating);
        m_pSlider->setSingleStep(Helper::MathClamp(step, 1, 1000));
    }
}

int CSlider::GetSingleStep() const { return m_pSlider ? m_pSlider->singleStep() : 0; }

int CSlider::CalcSingleStep() const
{
    // Widened first because the difference of two ints can overflow: -2000000000..2000000000 spans
    // 4000000000.
    const long long d = static_cast<long long>(m_iMaximum) - m_iMinimum;
    // For ranges of 30 to 14999 it takes 12 to 30 steps to cross them: 100 / 5 = 20, 3000 / 250 =
    // 12. Shorter ranges move by 1.
    if (d > 14999) return 1000;
    if (d >= 7500) return 500;
    if (d >= 3000) return 250;
    if (d >= 1500) return 100;
    if (d >= 750) return 50;
    if (d >= 300) return 25;
    if (d >= 150) return 10;
    if (d >= 60) return 5;
    if (d >= 30) return 2;
    return 1;
}

int CSlider::ApplyGrating(int v) const
{
    if (m_iGrating <= 1) return v;
    // The grid starts at m_iMinimum, not at 0, so v is shifted onto multiples of the grating and
    // back. Minimum 3, grating 10, with 3 quantised to 0: the offset is -3, and 17 becomes 14,
    // then 10, then 13, which is 3 + 10.
    const int offset = Helper::MathQuantise(m_iMinimum, m_iGrating) - m_iMinimum;
    return Helper::MathQuantise(v + offset, m_iGrating) - offset;
}

void CSlider::CommitValue(int v)
{
    // Clamping comes after snapping, so a snapped value beyond an end becomes that end, even when
    // the end is off the grating.
    const int r = Helper::MathClamp(ApplyGrating(v), m_iMinimum, m_iMaximum);
    if (m_pSlider) m_pSlider->SetValue(r, true);
    if (m_pSpinBox) m_pSpinBox->SetValue(r, true);
    m_iValue = r;
}

void CSlider::EmitSigValueChanged(bool silent)
{
    if (m_iValue == m_iLastEmittedValue) return;
    // Recorded even when silent, so a later call with the same value does not report it.
    m_iLastEmittedValue = m_iValue;
    m_bControlFinishedPending = true;
    if (!silent) emit SigValueChanged();
}

void CSlider::EmitSigControlFinished(bool silent)
{
    if (!m_bControlFinishedPending) return;
    m_bControlFinishedPending = false;
    if (!silent) emit SigControlFinished();
}

void CSlider::SetNeutralValue(int v)
{
    if (m_pSlider) m_pSlider->SetNeutralValue(v);
}

void CSlider::SetNeutralValueEnabled(bool enabled)
{
    if (m_pSlider) m_pSlider->SetNeutralValueEnabled(enabled);
}

bool CSlider::HasNeutralValue() const { return m_pSlider && m_pSlider->HasNeutralValue(); }

void CSlider::SetResetValue(int v)
{
    if (m_pSlider) m_pSlider->SetResetValue(v);
}

void CSlider::SetNeutralValueFloat(float x) { SetNeutralValue(Helper::MathLerp(m_iMinimum, m_iMaximum, x)); }

void CSlider::SetResetValueFloat(float x) { SetResetValue(Helper::MathLerp(m_iMinimum, m_iMaximum, x)); }

void CSlider::SetQuantisationEnabled(bool enabled)
{
    if (m_pSlider) m_pSlider->SetQuantisationEnabled(enabled);
}

void CSlider::SetModifiedColor(const QColor& color)
{
    if (m_pSlider) m_pSlider->SetModifiedColor(color);
}

void CSlider::SetStyleSheet(const QString& colors)
{
    if (m_pSlider) m_pSlider->SetStyleSheet(colors);
}

void CSlider::SetEnabled(bool enabled)
{
    // Only the two controls are switched, not this widget, so the labels keep their enabled look.
    if (m_pSlider) m_pSlider->setEnabled(enabled);
    if (m_pSpinBox) m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    if (m_pSpinBox) return m_pSpinBox->isEnabled();
    return m_pSlider && m_pSlider->isEnabled();
}

void CSlider::SetOpacity(float opacity)
{
    if (m_bHasValueBox) opacity = 1.0f;
    for (COpacityLabel* label : {m_pLowLabel, m_pHighLabel, m_pNameLabel, m_pUnitLabel})
        if (label) label->SetOpacity(opacity);
    if (m_pSlider) m_pSlider->SetOpacity(opacity);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider) m_pSlider->triggerAction(action);
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider) m_pSlider->SingleStepPlus();
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider) m_pSlider->SingleStepMinus();
}

void CSlider::SliderUpdated()
{
    CommitValue(m_pSlider->GetValue());
    // During a drag the value is committed but reported only with smooth updates. Without them, a
    // drag that ends where it began reports nothing. With them the pending flag stays set until
    // the release, so the end is reported even after a return to the start.
    if (m_pSlider->isSliderDown()) {
        if (m_bSmoothUpdate) EmitSigValueChanged(false);
        return;
    }
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    CommitValue(m_pSpinBox->GetValue());
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

bool CSlider::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QWidget::event(event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        event->ignore();
        return false;
    }
    // QSpinBox ignores Return after handling it, so the key arrives here. Accepting it below keeps
    // it from reaching the parent.
    if (m_pSpinBox && m_pSpinBox->hasFocus()) {
        m_pSlider->setFocus();
        Helper::WriteLine("GUI::CSlider::event() -> Focus of spinbox removed.");
    }
    event->accept();
    return true;
}

}  // namespace GUI
