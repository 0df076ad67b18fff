#pragma once
// A combo box that takes wheel turns only while focused (so a scrolling panel keeps scrolling) and
// can change its index silently. A combo box narrower than its entries can shorten the shown entry
// with an ellipsis instead of clipping it (the list still shows every entry in full).
#include <QComboBox>

namespace GUI {

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
    void SetCurrentIndex(int index, bool silent);
    void SetElidesText(bool elides);
    bool ElidesText() const { return m_bElidesText; }
    // The current entry as it is drawn at the current width.
    QString ShownText() const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bElidesText = false;
};

}  // namespace GUI
