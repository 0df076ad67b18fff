#pragma once
// Spin boxes that take wheel turns only while focused (otherwise the enclosing scroll area
// scrolls), without context menu and with keyboard tracking off.
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QSpinBox>
#include <QWheelEvent>

namespace GUI {

template <typename T>
class CSpinBoxBase : public T {
public:
    explicit CSpinBoxBase(QWidget* parent = nullptr) : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox> {
    Q_OBJECT
public:
    using CSpinBoxBase<QSpinBox>::CSpinBoxBase;
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
    Q_OBJECT
public:
    using CSpinBoxBase<QDoubleSpinBox>::CSpinBoxBase;
};

}  // namespace GUI
