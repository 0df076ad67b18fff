#pragma once
// HDRWhiteBalanceSpinBox: the temperature box of the load-options dialog's white balance; it tells when it
// gets the keyboard focus, so the dialog can show its text again.
#include <QSpinBox>

class HDRWhiteBalanceSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent = nullptr);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};
