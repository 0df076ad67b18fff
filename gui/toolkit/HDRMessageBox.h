#pragma once
// HDRMessageBox: the program's one question and message box: an optional Yes button and a No
// button that is the default (Escape answers No). Construct on the stack, exec(), read YesClicked().
#include <QMessageBox>

class QPushButton;

class HDRMessageBox : public QMessageBox {
    Q_OBJECT
public:
    // An empty yesText leaves the Yes button out: the box's only answer is then No.
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);

    // True when the user clicked Yes (false for every answer of a box without Yes).
    bool YesClicked() const;
    // Return answers Yes.
    void SetYesIsStandardButton();

    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};
