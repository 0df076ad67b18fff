// A prompt that answers from a script and records every question it was asked.
#pragma once

#include <deque>
#include <vector>

#include "IPrompt.h"

class ScriptedPrompt : public IPrompt {
public:
    // Each answer is the index of a button; -1 closes the question. An empty script closes it.
    explicit ScriptedPrompt(std::deque<int> answers = {}) : m_answers(std::move(answers)) {}

    int Ask(const SQuestion& question) override
    {
        asked.push_back(question);
        if (m_answers.empty()) return -1;
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }

    std::vector<SQuestion> asked;

private:
    std::deque<int> m_answers;
};
