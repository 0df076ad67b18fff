// Input helpers of the widget suites: wheel turns sent straight to a widget, the place of a
// slider's handle and files dropped on a window. Header-only: the support library itself does not link the widget module.
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QUrl>
#include <QWheelEvent>

// Sends a wheel turn of delta (120 = one notch) to the middle of w; returns whether w took it.
inline bool SendWheel(QWidget* w, int delta)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    return wheel.isAccepted();
}

// The centre of the handle as the slider's current style places it.
inline QPoint SliderHandleCentre(const QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->invertedAppearance() != (option.direction == Qt::RightToLeft);
    option.subControls = QStyle::SC_All;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, const_cast<QSlider*>(slider))
        .center();
}

// Shows panel with an extra line edit below its widgets that takes the keyboard focus, so that the
// panel's own widgets are shown but unfocused. False when the window did not appear.
inline bool ShowWithFocusElsewhere(QWidget& panel)
{
    auto* other = new QLineEdit(&panel);
    other->move(0, 40);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel)) return false;
    other->setFocus();
    QApplication::processEvents();
    return other->hasFocus();
}

// Drops files (as local file addresses) on window through its dropEvent, which the test's window class
// makes reachable.
template <class Window>
void DropFiles(Window* window, const QStringList& files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& f : files) urls << QUrl::fromLocalFile(f);
    data.setUrls(urls);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    window->dropEvent(&drop);
}
