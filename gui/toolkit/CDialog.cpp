/*
 * Runs a modal dialog and turns its outcome into the class's own result codes. These differ from
 * QDialog's: Accepted is 1 there, while eACCEPTED is 0.
 */
#include "CDialog.h"

#include "HelperLog.h"

namespace GUI {

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

int CDialog::Show()
{
    m_bClosedByProgram = false;
    const int outcome = exec();
    int result = eCONTROLLED_CLOSED;
    const char* name = "eCONTROLLED_CLOSED";
    if (!m_bClosedByProgram && outcome == QDialog::Accepted) {
        result = eACCEPTED;
        name = "eACCEPTED";
    } else if (!m_bClosedByProgram && outcome == QDialog::Rejected) {
        result = eREJECTED;
        name = "eREJECTED";
    }
    Helper::WriteLine(QString("GUI::CDialog::Show() -> Return value: %1").arg(name));
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible()) return;
    // Set before reject, so that an override of reject already sees the controlled close and Show
    // can tell it from the user's.
    m_bClosedByProgram = true;
    reject();
    Helper::WriteLine("GUI::CDialog::CloseControlled() -> Window closed.");
}

}  // namespace GUI
