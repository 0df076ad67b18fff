#pragma once
// A line edit whose SigEditingFinished fires on Return, Enter and Tab but not when the focus is
// simply taken away; Return and Enter stay with it instead of pressing a dialog's default button.
#include <QLineEdit>

namespace GUI {

class QLineEditExt : public QLineEdit {
    Q_OBJECT
public:
    explicit QLineEditExt(QWidget* parent = nullptr);
    QLineEditExt(const QString& text, QWidget* parent = nullptr);

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_bFocusLost = false;
};

}  // namespace GUI
