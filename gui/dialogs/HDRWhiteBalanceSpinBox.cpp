#include "HDRWhiteBalanceSpinBox.h"

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* parent) : QSpinBox(parent) {}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    emit gotFocus();
}
