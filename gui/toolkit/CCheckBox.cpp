/*
 * Funnels user clicks and program changes into one change signal that compares the state with the
 * last one recorded. The indicator's colour is recomputed in Update, which the neutral value
 * setters do not call, so their effect shows at the next Update or state change.
 */
#include "CCheckBox.h"

#include <QSignalBlocker>

namespace GUI {

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent), m_cModifiedColor(Qt::red)
{
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    Update();
}

void CCheckBox::SetValue(bool value, bool silent)
{
    {
        // Blocked so that Toggled does not announce a silent change. The block must end before
        // EmitSigValueChanged, or SigValueChanged would be suppressed too.
        const QSignalBlocker block(this);
        setChecked(value);
    }
    EmitSigValueChanged(silent);
    Update();
}

void CCheckBox::EmitSigValueChanged(bool silent)
{
    if (isChecked() == m_bLastEmittedValue) return;
    // Recorded even when silent, so a later call with the same state emits nothing.
    m_bLastEmittedValue = isChecked();
    if (!silent) emit SigValueChanged();
}

QString CCheckBox::GetModifiedStyle() const
{
    QString style =
        "QCheckBox::indicator:checked { background: COLOR_TAG; }QCheckBox::indicator:unchecked { background: "
        "COLOR_TAG; }";
    return style.replace("COLOR_TAG", m_cModifiedColor.name());
}

void CCheckBox::Update()
{
    const QString wanted = m_bNeutralValueEnabled && isChecked() != m_bNeutralValue ? GetModifiedStyle() : QString();
    if (styleSheet() != wanted) setStyleSheet(wanted);
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

}  // namespace GUI
