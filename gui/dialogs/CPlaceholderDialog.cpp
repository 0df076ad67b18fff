/*
 * Keeps two references and answers exec() with Rejected, without starting an event loop.
 */
#include "CPlaceholderDialog.h"

CPlaceholderDialog::CPlaceholderDialog(CDocumentSession& session, IPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompt(prompt)
{}

int CPlaceholderDialog::exec()
{
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
}
