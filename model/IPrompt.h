#pragma once
// The one way the program asks the user a question: windows hand an SQuestion to an IPrompt and
// get the chosen button back. The program answers through message boxes; tests answer through a
// scripted prompt, so every question runs headless. File dialogs go the same way.
#include <optional>

#include <QPoint>
#include <QString>
#include <QStringList>

class QPrinter;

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
        int escapeButton = -1;  // index into buttons that Escape and closing the box stand for, -1 for none
        QString styleSheet;     // already free of theme codes
        // Where the box's top-left corner goes on the screen (it keeps its size); none: where the toolkit puts it.
        std::optional<QPoint> topLeft;
        // text and informativeText are rich text, every outside value in them escaped; otherwise both are shown
        // as plain text, whatever they hold (a file name may look like markup).
        bool richText = false;
    };

    // A file dialog: open one file, open several, name a file to save, or choose a folder.
    enum class EFileMode { eOpenFile, eOpenFiles, eSaveFile, eFolder };
    struct SFileQuestion {
        EFileMode mode = EFileMode::eOpenFile;
        QString title;
        QString path;    // start folder, or folder + "/" + proposed name
        QString filter;  // ";;"-separated filter list
        QString selectedFilter;
    };

    // A line of text to enter, such as a name to save under.
    struct STextQuestion {
        QString title;
        QString label;
        QString text;         // proposed
        QStringList buttons;  // accept, cancel
        QString styleSheet;
    };

    virtual ~IPrompt() = default;
    // The index of the chosen button; -1 when the question was closed without a choice.
    virtual int Ask(const SQuestion& question) = 0;
    // The chosen files in the dialog's order; empty when the dialog was cancelled. The filter the
    // user ended with goes to selectedFilter when it is given.
    virtual QStringList AskFiles(const SFileQuestion& question, QString* selectedFilter = nullptr)
    {
        (void)question;
        (void)selectedFilter;
        return {};
    }
    // True with the entered text in text when accepted; false when cancelled.
    virtual bool AskText(const STextQuestion& question, QString* text)
    {
        (void)question;
        (void)text;
        return false;
    }
    // The print dialog for printer, without a parent window; true when accepted (the printer then holds
    // the user's choices), false when cancelled.
    virtual bool AskPrint(QPrinter* printer)
    {
        (void)printer;
        return false;
    }
};
