/*
 * Keeps the first caption in m_sName, apart from the changeable button text.
 */
#include "_QPushButton.h"

_QPushButton::_QPushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent), m_sName(caption) {}

_QPushButton::~_QPushButton() = default;
