#pragma once
// The one way the program asks the user a question: windows hand an SQuestion to an IPrompt and
// get the chosen button back. The program answers through message boxes; tests answer through a
// scripted prompt, so every question runs headless.
#include <QString>
#include <QStringList>

class IPrompt {
public:
    enum class EIcon { eNone, eInformation, eWarning, eCritical, eQuestion };

    struct SQuestion {
        EIcon icon = EIcon::eQuestion;
        QString title;
        QString text;
        QString informativeText;
        QStringList buttons;    // in the order they are added; at least one
        int defaultButton = 0;  // index into buttons, -1 for none
        QString styleSheet;     // already free of theme codes
    };

    // A file dialog: open one existing file, or name a file to save.
    struct SFileRequest {
        bool save = false;
        QString caption;
        QString folder;          // where the dialog starts
        QString filter;          // "Name (*.a *.b);;Other (*.c)"
        QString selectedFilter;  // preselected on the way in, the user's choice on the way out
    };

    virtual ~IPrompt() = default;
    // The index of the chosen button; -1 when the question was closed without a choice.
    virtual int Ask(const SQuestion& question) = 0;
    // The chosen path; empty when the dialog was cancelled. A prompt without file dialogs cancels.
    virtual QString AskFile(SFileRequest& request)
    {
        (void)request;
        return QString();
    }
};
