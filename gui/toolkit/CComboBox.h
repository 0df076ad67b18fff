#pragma once
// A combo box that takes wheel turns only while focused (so a scrolling panel keeps scrolling) and
// can change its index silently.
#include <QComboBox>

namespace GUI {

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
    void SetCurrentIndex(int index, bool silent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace GUI
