/*
 * Paints three Qt widgets at the opacity held by their shared base: each paintEvent sets it on the
 * painter first, so it covers everything drawn after it. The button and group box let the style
 * draw them from a filled option, while the label draws its own text and skips QLabel's painting.
 */
#include "COpacityWidgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextOption>

namespace GUI {

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent) : COpacityBase<QLabel>(text, parent) {}

void COpacityLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* event)
{
    // Setting a style sheet makes Qt polish the widget again, so an unchanged one is skipped.
    if (!m_sStyleSheet.isEmpty() && m_sStyleSheet != styleSheet()) setStyleSheet(m_sStyleSheet);
    QLabel::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace GUI
