#pragma once
// A tool window that stands in for one of the program that is not built yet: the window registry
// builds it for every tool window without a class of its own. It carries the object name and opens
// and closes as the real window will.
#include <QDialog>

class CDocumentSession;
class IPrompt;

class CPlaceholderDialog : public QDialog {
    Q_OBJECT
public:
    CPlaceholderDialog(CDocumentSession& session, IPrompt& prompt, QWidget* parent);
    CDocumentSession& Session() const { return m_session; }
    IPrompt& Prompt() const { return m_prompt; }

private:
    CDocumentSession& m_session;
    IPrompt& m_prompt;
};
