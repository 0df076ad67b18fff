#pragma once
// A push button that can be checked silently and framed in a colour while its value counts as
// modified.
#include <QColor>
#include <QPushButton>

namespace GUI {

class CPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr);
    void SetChecked(bool checked, bool silent);
    void SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }
    void SetModified(bool modified);

private:
    QColor m_cModifiedColor;
};

}  // namespace GUI
