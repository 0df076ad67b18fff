/*
 * Adds a silent setter, a reset value and a colour for values away from the neutral one to a spin
 * box. SetValue and user edits both end in EmitSigValueChanged, which skips a value already
 * recorded. The style sheet is rebuilt at once only while the box is visible; otherwise that is
 * left to showEvent.
 */
#include "CSpinBoxExt.h"

#include <QSignalBlocker>

#include "HelperMath.h"

namespace GUI {

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : CSpinBoxBase<QSpinBox>(parent),
      m_iResetValue(Helper::MathMean(minimum, maximum)),
      m_iNeutralValue(m_iResetValue),
      m_iLastEmittedValue(m_iResetValue),
      m_cModifiedColor(Qt::red),
      m_sStyleSheet(
          "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }")
{
    // The range goes first: a fresh QSpinBox holds 0..99 and would cut a mean of 500 to 99. The
    // connect comes last, so the starting value emits nothing.
    setRange(minimum, maximum);
    setValue(m_iResetValue);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::SetValue(int v, bool silent)
{
    {
        // Blocks valueChanged, which would run ValueChanged and emit even for a silent call.
        const QSignalBlocker block(this);
        setValue(Helper::MathClamp(v, minimum(), maximum()));
    }
    EmitSigValueChanged(silent);
    if (isVisible()) UpdateStyleSheet();
}

void CSpinBoxExt::Reset(bool silent)
{
    if (value() != m_iResetValue) SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, minimum(), maximum()); }

void CSpinBoxExt::SetNeutralValue(int v) { m_iNeutralValue = Helper::MathClamp(v, minimum(), maximum()); }

void CSpinBoxExt::EmitSigValueChanged(bool silent)
{
    if (value() == m_iLastEmittedValue) return;
    // Silent changes are recorded too, so setting the same value again without silent emits
    // nothing.
    m_iLastEmittedValue = value();
    if (!silent) emit SigValueChanged();
}

QString CSpinBoxExt::GetModifiedStyle() const
{
    return QString("QSpinBox { color: COLOR_TAG; }").replace("COLOR_TAG", m_cModifiedColor.name());
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString wanted = m_sStyleSheet;
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue) wanted += GetModifiedStyle();
    if (styleSheet() != wanted) setStyleSheet(wanted);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible()) UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::showEvent(QShowEvent* event)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(event);
}

}  // namespace GUI
