// A prompt that answers from a script and records every question it was asked.
#pragma once

#include <deque>
#include <functional>
#include <QString>
#include <vector>

#include "IPrompt.h"

class ScriptedPrompt : public IPrompt {
public:
    // Each answer is the index of a button; -1 closes the question. An empty script closes it.
    explicit ScriptedPrompt(std::deque<int> answers = {}) : m_answers(std::move(answers)) {}

    // Replaces the remaining answers.
    void Script(std::deque<int> answers) { m_answers = std::move(answers); }

    int Ask(const SQuestion& question) override
    {
        asked.push_back(question);
        if (m_answers.empty()) return -1;
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }

    // File dialogs answer from their own script; an empty script cancels.
    QStringList AskFiles(const SFileQuestion& question, QString* selectedFilter) override
    {
        fileAsked.push_back(question);
        if (selectedFilter) *selectedFilter = question.selectedFilter;
        if (files.empty()) return {};
        QStringList chosen = files.front();
        files.pop_front();
        return chosen;
    }

    // Text questions answer from their own script; an empty script cancels.
    bool AskText(const STextQuestion& question, QString* text) override
    {
        textAsked.push_back(question);
        if (texts.empty()) return false;
        *text = texts.front();
        texts.pop_front();
        return true;
    }

    // Print dialogs: counted, and answered by onPrint (which may point the printer at a file); without
    // it they are cancelled.
    bool AskPrint(QPrinter* printer) override
    {
        ++printAsked;
        return onPrint ? onPrint(printer) : false;
    }

    std::vector<SQuestion> asked;
    int printAsked = 0;
    std::function<bool(QPrinter*)> onPrint;
    std::deque<QString> texts;
    std::vector<STextQuestion> textAsked;
    std::deque<QStringList> files;
    std::vector<SFileQuestion> fileAsked;

private:
    std::deque<int> m_answers;
};
