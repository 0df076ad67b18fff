// A main window in a fresh home folder (every per-user file starts missing), questions answered
// by a script; the home folder is restored when it goes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "CEngineState.h"
#include "LoadOptionsFile.h"
#include "ScriptedPrompt.h"

template <class Window>
class ScopedMainWindow {
public:
    ScopedMainWindow()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        SkipLoadOptionsDialog(m_home.path());
        CEngineState::SetAskForSaveProject(false);
        m_window = std::make_unique<Window>(0, QString(), QStringLiteral("Linux"), &m_prompt);
    }
    ~ScopedMainWindow()
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }
    Window* operator->() const { return m_window.get(); }
    Window* get() const { return m_window.get(); }
    ScriptedPrompt& Prompt() { return m_prompt; }
    QString Home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    ScriptedPrompt m_prompt;
    std::unique_ptr<Window> m_window;
};
