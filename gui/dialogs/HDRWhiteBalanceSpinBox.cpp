#include "HDRWhiteBalanceSpinBox.h"

#include <QSignalBlocker>

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* parent) : QSpinBox(parent) {}

void HDRWhiteBalanceSpinBox::ShowWord(const QString& word)
{
    if (word == m_sWord) return;
    m_sWord = word;
    const QSignalBlocker quiet(this);
    setValue(value());  // redraws the text from textFromValue
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    // Typing edits a number: the word gives way to it.
    ShowWord(QString());
    QSpinBox::focusInEvent(event);
    emit gotFocus();
}

QString HDRWhiteBalanceSpinBox::textFromValue(int value) const
{
    return m_sWord.isEmpty() ? QSpinBox::textFromValue(value) : m_sWord;
}
