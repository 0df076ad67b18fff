#pragma once
// The modal base of the tool windows: Show runs the dialog and tells an accept, a user's reject and
// a close by the program (CloseControlled) apart.
#include <QDialog>

namespace GUI {

class CDialog : public QDialog {
    Q_OBJECT
public:
    enum EResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget* parent = nullptr);
    // Runs the dialog modally: eACCEPTED, eREJECTED (by the user), or eCONTROLLED_CLOSED (closed
    // through CloseControlled, or any other outcome).
    int Show();
    // Closes a visible dialog on the program's behalf; does nothing while it is hidden. A dialog
    // that refuses its reject at times makes sure here that the close goes through.
    virtual void CloseControlled();

protected:
    // True from CloseControlled until the next Show: a reject() override lets such a close through.
    bool IsClosingControlled() const { return m_bClosedByProgram; }

private:
    bool m_bClosedByProgram = false;
};

}  // namespace GUI
