#pragma once
// CResultSave: saving the current result as a picture file. It settles which picture is the result
// (merged or post-processed), where and in which format it goes (asking for a file through the prompt
// unless a caller hands one in), whether it is cropped and captioned first and whether a preview-size
// result is first recalculated at full size, then hands it to CResultWriter. The format chosen last is
// remembered as "lastSavedFormat" in "lastsaveformat.ini" of the settings folder, beside the dialog
// folder "lastDialogPath" the other file dialogs share.
//
// What it needs of the windows comes through IHost; every question goes through the prompt. GUI thread.
#include <functional>

#include <QString>

#include "SCropData.h"

class CDocumentSession;
class ICaptionRaster;
class IPrompt;

class CResultSave {
public:
    class IHost {
    public:
        virtual ~IHost() = default;
        // The preset tiles' previews stop while the dialogs and the write run and start again at the end.
        virtual void StopPresetPreviews() = 0;
        virtual void RestartPresetPreviews() = 0;
        virtual void EndPaintMode() = 0;
        // The post-processing dock's trends of this save, once the picture was written.
        virtual void StoreOptimizerData() = 0;
        virtual bool PostProcessingDockVisible() const = 0;
        // Whether the merge view is shown: its merged picture is the result.
        virtual bool MergeView() const = 0;
        virtual SCropResult ShowCropWindow() = 0;
        // Switches the preview mode over; the result is recalculated at the new size before it returns.
        virtual void TogglePreviewMode() = 0;
        // The folder the file dialogs remembered last, or a default folder (the user's pictures) without one.
        virtual QString RememberedFolder() const = 0;
        virtual void RememberFolderOf(const QString& file) = 0;
        virtual void CountSaved() = 0;
        // The application that handed the pictures over (its name orders the merged name).
        virtual QString ImportApplication() const = 0;
        // Runs write inside the progress window titled title with its first message; its result.
        virtual bool WithProgress(const QString& title, const QString& message, const std::function<bool()>& write) = 0;
    };

    // The formats in index order: the index stored as "lastSavedFormat", the dialog's filter entry and
    // the file ending that selects it.
    struct SFormat {
        int index;
        const char* filter;
        const char* extension;
    };
    static constexpr int kFormats = 10;
    static const SFormat kFormatTable[kFormats];

    // caption: paints crop captions for the writer (none: captions are left out).
    CResultSave(CDocumentSession& session, IPrompt& prompt, IHost& host, const QString& settingsFolder,
                const ICaptionRaster* caption = nullptr);

    // Saves the result; fileName empty asks for one (crop window first while the post-processing dock is
    // shown), sendTo marks a caller's finished path (no dialogs, no crop, no format or folder memory).
    // True when a file was written; false for a cancel, no result or a failed write (the writer reports).
    bool Save(const QString& fileName = QString(), bool sendTo = false);

    // The ten filter entries in the dialog's order, joined by ";;".
    static QString FilterList();
    // The remembered format index: 1 without the file, 0 for a missing or non-numeric value.
    int RememberedFormat() const;
    // The index whose ending the name has (compared case-sensitively), -1 for none.
    static int FormatOfName(const QString& fileName);
    // Stores the name's format index; a name with no known ending leaves the memory as it is.
    void RememberFormat(const QString& fileName);
    // The proposed base name: the series' merged name (30 characters, "_HDR" on a single name) or "MyImage".
    QString ProposedName() const;
    // The dialog's start folder: the configured results folder when there is one (the working folder when
    // it no longer exists), else the remembered folder.
    QString StartFolder() const;

private:
    QString formatFile() const;

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    IHost& m_host;
    QString m_settingsFolder;
    const ICaptionRaster* m_pCaption;
};
