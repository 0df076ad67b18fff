#pragma once
// The program's answer to IPrompt: a modal message box or file dialog over a parent window.
#include "IPrompt.h"

class QWidget;

class CMessageBoxPrompt : public IPrompt {
public:
    explicit CMessageBoxPrompt(QWidget* parent) : m_pParent(parent) {}
    int Ask(const SQuestion& question) override;
    QStringList AskFiles(const SFileQuestion& question, QString* selectedFilter) override;
    bool AskText(const STextQuestion& question, QString* text) override;
    bool AskPrint(QPrinter* printer) override;

private:
    QWidget* m_pParent;
};
