/*
 * Mouse and hover events leave as signals, and the check mark is shown by swapping the style
 * sheet. SetChecked redraws through UpdateStyle and then stores the state, so a press and an
 * outside caller take the same path. The swatch subclass overrides the press handler and leaves
 * that state alone.
 */
#include "CExposureLabel.h"

#include "CStyleSheetCodes.h"

CExposureLabel::CExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(kWidth, kHeight);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void CExposureLabel::SetChecked(bool checked)
{
    if (!m_bCheckable) return;
    UpdateStyle(checked);
    m_bChecked = checked;
}

// Redraws only; m_bChecked stays as it is. With the default m_iBorderWidth of 2 the checked border
// is 4 pixels wide, the unchecked one 1 pixel whatever that member holds.
void CExposureLabel::UpdateStyle(bool checked)
{
    if (checked)
        setStyleSheet(GUI::CStyleSheetCodes::Replace(
            QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                           "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                .arg(m_iBorderWidth + 2)));
    else
        setStyleSheet(GUI::CStyleSheetCodes::Replace(
            QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                           "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                           "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                .arg(1)));
}

void CExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_bClicksDisabled) return;
    // Read before clicked(): a directly connected slot may call SetChecked itself, and toggling
    // from the later state would undo it.
    const bool wasChecked = m_bChecked;
    emit clicked();
    SetChecked(wasChecked && m_bStayCheckedOnClick ? true : !wasChecked);
}

void CExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void CExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QWidget::enterEvent(event);
}

void CExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QWidget::leaveEvent(event);
}

CExposureLabelWeightColor::CExposureLabelWeightColor(QWidget* parent, Qt::WindowFlags flags)
    : CExposureLabel(parent, flags)
{
    setFixedWidth(24);
}

// Goes straight to QLabel's handler, so m_bClicksDisabled and the toggle play no part.
void CExposureLabelWeightColor::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
