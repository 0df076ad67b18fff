/*
 * Holds back a button's signals during a silent check and switches its frame through the style
 * sheet.
 */
#include "CPushButton.h"

namespace GUI {

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent), m_cModifiedColor(Qt::red) {}

void CPushButton::SetChecked(bool checked, bool silent)
{
    // A block set by the caller must survive this call, so the former state is restored, not just
    // false.
    const bool wasBlocked = signalsBlocked();
    if (silent) blockSignals(true);
    setChecked(checked);
    blockSignals(wasBlocked);
}

void CPushButton::SetModified(bool modified)
{
    const QString wanted =
        modified ? QString("QPushButton { border: 2px solid COLOR_TAG; }").replace("COLOR_TAG", m_cModifiedColor.name())
                 : QString();
    if (styleSheet() != wanted) setStyleSheet(wanted);
}

}  // namespace GUI
