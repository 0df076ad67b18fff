// A prompt that answers from a script and records every question it was asked.
#pragma once

#include <deque>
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

    // File dialogs take their answers from fileAnswers (an empty string cancels; an empty list
    // cancels) and record each request.
    QString AskFile(SFileRequest& request) override
    {
        fileRequests.push_back(request);
        if (fileAnswers.empty()) return QString();
        const QString a = fileAnswers.front();
        fileAnswers.pop_front();
        if (!a.isEmpty() && !chosenFilter.isEmpty()) request.selectedFilter = chosenFilter;
        return a;
    }

    std::vector<SQuestion> asked;
    std::deque<QString> fileAnswers;
    QString chosenFilter;  // the filter the scripted user picks, when not empty
    std::vector<SFileRequest> fileRequests;

private:
    std::deque<int> m_answers;
};
