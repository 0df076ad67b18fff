#pragma once
// CDialogFolders: where file dialogs start and what they remember. The folders of the settings
// folder's "lastsaveformat.ini" (the key most dialogs share is "lastDialogPath") and the rule that
// a default folder configured in the options wins over the remembered one and is never replaced by
// a choice.
//
// Threading: the GUI thread (it reads the options and writes the INI file).
#include <QString>

#include "COptionsStore.h"
#include "IPrompt.h"

class CDialogFolders {
public:
    static constexpr const char* kFile = "lastsaveformat.ini";
    static constexpr const char* kDialogKey = "lastDialogPath";

    // settingsPath ends with "/"; options is read at every call.
    CDialogFolders(const QString& settingsPath, const COptionsStore& options);

    // The text stored under key; empty when the file or the key is missing.
    QString Value(const QString& key) const;
    // Stores path under key with every "\" made "/"; stripFileName keeps the part before its last "/".
    void SetValue(const QString& key, QString path, bool stripFileName);

    // The folder a dialog for files of kind starts in: the configured default folder of the kind,
    // else the remembered "lastDialogPath", else fallback.
    QString StartFolder(COptionsStore::EPaths kind, const QString& fallback) const;
    // Remembers the folder of the chosen file under "lastDialogPath", unless the kind has a
    // configured default folder.
    void RememberChosen(COptionsStore::EPaths kind, const QString& file);
    // Asks question through prompt and remembers the first chosen file's folder as RememberChosen
    // does; question.path is the caller's (usually StartFolder and a proposed name). The chosen
    // path, empty when cancelled; selectedFilter (may be null) receives the chosen filter then.
    QString Ask(IPrompt& prompt, const IPrompt::SFileQuestion& question, COptionsStore::EPaths kind,
                QString* selectedFilter = nullptr);

private:
    QString m_sFile;
    const COptionsStore& m_options;
};
