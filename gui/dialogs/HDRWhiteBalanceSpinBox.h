#pragma once
// HDRWhiteBalanceSpinBox: the temperature box of the load-options dialog's white balance; it tells when it
// gets the keyboard focus, so the dialog can show its text again. For the automatic choice, which has no
// temperature, it shows a word in place of its number.
#include <QSpinBox>

class HDRWhiteBalanceSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent = nullptr);

    // Shows word in place of the number until it is given an empty word; the value stays as it is.
    void ShowWord(const QString& word);
    QString Word() const { return m_sWord; }

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    QString textFromValue(int value) const override;

private:
    QString m_sWord;
};
