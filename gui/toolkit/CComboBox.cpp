/*
 * Adjusts a combo box's wheel, signal and paint handling. The strong focus policy works together
 * with wheelEvent: a wheel turn does not give focus, so an unfocused box passes the turn to its
 * parent. ShownText measures the text field with the current style, and painting uses the same
 * result.
 */
#include "CComboBox.h"

#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

#include "HelperLog.h"

namespace GUI {

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void CComboBox::SetCurrentIndex(int index, bool silent)
{
    // A null object makes QSignalBlocker do nothing, so one line serves both cases.
    const QSignalBlocker block(silent ? this : nullptr);
    setCurrentIndex(index);
}

void CComboBox::SetElidesText(bool elides)
{
    m_bElidesText = elides;
    update();
}

QString CComboBox::ShownText() const
{
    if (!m_bElidesText) return currentText();
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style decides how much room the frame and arrow take, so the text is measured against
    // the edit field, not the whole widget.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width());
}

void CComboBox::paintEvent(QPaintEvent* event)
{
    // An editable box shows its text in a line edit, where the shortened label would not belong.
    if (!m_bElidesText || isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    // QComboBox's own drawing, with the shown entry shortened to the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus()) {
        Helper::WriteLine("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(event);
    } else {
        Helper::WriteLine("GUI::CComboBox::wheelEvent -> Ignored.");
        event->ignore();
    }
}

}  // namespace GUI
