#pragma once
// CPresetGallery: publishes the current picture under every preset the dock's filter shows: a dated
// folder below the folder the user chooses, the merged picture and one JPEG per shown preset in
// "images/<C>/", and a page that shows them, opened in the browser. The work runs on the GUI thread
// with the image view's gallery progress display; Escape asks whether to stop. Questions and the folder
// go through the prompt; the main window's preview mode, remembered folder, clock and browser come
// through hooks, so the run works without the main window.
//
// Threading: GUI thread only.
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

class CDocumentSession;
class HDRPresetsDockWidget;
class IImageWriter;
class IPrompt;

class CPresetGallery {
public:
    struct SHooks {
        // Whether the program works on preview-size buffers; empty: the options' preview-buffer flag.
        std::function<bool()> previewMode;
        // Switches the preview mode as the image view's preview-mode button does; empty: nothing.
        std::function<void()> togglePreviewMode;
        // The folder the file dialogs remembered last; empty: none.
        std::function<QString()> rememberedFolder;
        // The clock of the folder name and the footer; empty: the current time.
        std::function<QDateTime()> now;
        // Opens the written page; empty: the system's handler.
        std::function<void(const QUrl&)> openUrl;
        // The product's web page in the footer; empty: the maker's site.
        QString webAddress;
    };

    CPresetGallery(CDocumentSession& session, IPrompt& prompt, HDRPresetsDockWidget& dock, IImageWriter& writer,
                   const SHooks& hooks);

    // Runs the whole gallery; returns the written page's path, empty when cancelled or not written.
    QString Run();

private:
    bool previewMode() const;
    // A yes/no question of the gallery; true for "Ja".
    bool askYesNo(const char* title, const char* text) const;

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    HDRPresetsDockWidget& m_dock;
    IImageWriter& m_writer;
    const SHooks& m_hooks;
};
