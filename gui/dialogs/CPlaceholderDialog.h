#pragma once
// A tool window that stands in for one of the program that is not built yet: the window registry
// builds it for every tool window without a class of its own. It carries the object name and is
// closed by a new document as the real window will be; running it modally returns at once (rejected)
// without showing anything, so that it can never hold the menus behind an empty window.
#include <QDialog>

class CDocumentSession;
class IPrompt;

class CPlaceholderDialog : public QDialog {
    Q_OBJECT
public:
    CPlaceholderDialog(CDocumentSession& session, IPrompt& prompt, QWidget* parent);
    CDocumentSession& Session() const { return m_session; }
    IPrompt& Prompt() const { return m_prompt; }

public slots:
    int exec() override;

private:
    CDocumentSession& m_session;
    IPrompt& m_prompt;
};
