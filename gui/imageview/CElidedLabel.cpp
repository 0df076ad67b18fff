/*
 * Draws a label's text elided to the current width; painting and the tool tip both use ShownText,
 * so the tip appears just when the drawing is shortened.
 */
#include "CElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

// drawItemText does not interpret markup, so the text is kept plain.
CElidedLabel::CElidedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QString CElidedLabel::ShownText() const
{
    // The margin comes off both sides, as in paintEvent; a negative rest counts as 0.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, qMax(0, contentsRect().width() - 2 * margin()));
}

QSize CElidedLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    return {qMin(full.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin()), full.height()};
}

bool CElidedLabel::event(QEvent* event)
{
    // A tool tip set explicitly is left to QLabel.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString shown = ShownText();
        if (shown != text())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void CElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}
