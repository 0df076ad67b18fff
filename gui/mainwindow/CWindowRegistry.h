#pragma once
// CWindowRegistry: the one table of the main window's docks and tool windows and the windows built from it. Each row
// names a window (object name, title), where a dock goes in the default layout (area, floating), whether it shows
// before any switch says otherwise, the checkable menu action that shows it, that action's key in shortcuts.ini and the
// key of its checked state in window.ini, and how it is built: every window is built from (CDocumentSession&, IPrompt&,
// parent), and every row has its builder. Opening,
// closing and the stored action states go through the registry: a bound action shows and hides its window, and closing
// the window unchecks the action.
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class CDocumentSession;
class IPrompt;
class QAction;
class QDialog;
class QDockWidget;
class QMainWindow;
class QSettings;
class QWidget;

class CWindowRegistry : public QObject {
    Q_OBJECT
public:
    // Every window of the table, in the order the main window builds them.
    enum EWindow {
        eOptionsWindow,
        eExposureSeriesDock,
        eHDROperatorDock,
        eExifDock,
        eHistogramDock,
        ePostProcessingDock,
        ePresetsDock,
        eWelcomeWindow,
        eInfoDock,
        eInfoDockStart,
        eRAWDevelopmentWindow,
        eAboutWindow,
        eShortcutWindow,
        eRawformatWindow,
        eGradientWindow,
        eStyleSelectWindow,
        ePanoramaView,
        eHistoryView,
        eAlgorithmBrowser,
        eGeometryPainter,
        eStencilPainter,
        eSequencePlayer,
        eCompareDock,
        eTimelineDock,
        eRawModule,
        eSelectivePainter,
        eSRCompareWindow,
        eTextureSelector,
        eStatisticWindow,
        eBenchmarkWindow,
        eCropWindow,
        eCropWindowSeries,
        eBatchWindow,
        ePresetCombineWindow,
        eWindowCount
    };

    using Builder = std::function<QWidget*(CDocumentSession&, IPrompt&, QWidget* parent)>;
    // How a new document closes a shown tool window: its own close by the program where it tells that
    // from the user's cancel.
    using Closer = void (*)(QWidget*);

    struct SEntry {
        EWindow id;
        bool dock;                // a QDockWidget; otherwise a QDialog tool window
        const char* objectName;   // what the stored layout refers to; null: none
        const char* title;        // translation key of context "HDRMainWindow"; null: none
        Qt::DockWidgetArea area;  // docks: the area of the default layout
        bool floating;            // docks: floats in the default layout
        bool defaultVisible;      // shown when built
        const char* action;       // the checkable action that shows it; null: switched otherwise
        const char* shortcut;     // its key in shortcuts.ini (category "Menu"); null: none
        const char* stateKey;     // the key of the action's checked state in window.ini; null: not stored
        const char* step;         // the construction step line written when built; null: none
        Builder build;            // never null
        // Tool windows a new document closes while shown; null: a new document leaves it open.
        Closer newDocumentClose = nullptr;
    };

    // The table, one row per EWindow in that order.
    static const std::array<SEntry, eWindowCount>& Table();
    static const SEntry& Entry(EWindow id) { return Table()[id]; }

    // Windows are built as children of window.
    CWindowRegistry(CDocumentSession& session, IPrompt& prompt, QMainWindow& window);

    // Builds one window (once; later calls return the built one) and writes its step line.
    QWidget* Build(EWindow id);
    // Builds every window not yet built, in table order; before(id) runs before each one is built.
    void BuildAll(const std::function<void(EWindow)>& before = {});
    QWidget* Window(EWindow id) const { return m_apWindows[id]; }
    // Deletes every built window in table order. The windows hold the session: its owner calls this
    // while the session still lives.
    void DestroyAll();
    QDockWidget* Dock(EWindow id) const;
    QDialog* Dialog(EWindow id) const;
    // The row of a built window; null for a widget that is none of them.
    const SEntry* EntryOf(const QObject* window) const;

    // Binds the row's action: closing the window unchecks it, and SetShown follows it.
    void BindAction(EWindow id, QAction* action);
    QAction* Action(EWindow id) const { return m_apActions[id]; }
    // Shows or hides a window as its action says (shown when it has none); never shown unless allowed.
    void ShowAsAction(EWindow id, bool allowed = true);
    // The window was closed: its action is unchecked.
    void Closed(EWindow id);
    // Stores the checked states of the actions that have a window.ini key into settings, or takes
    // them from there (a missing key leaves the action as it is).
    void SaveActionStates(QSettings& settings) const;
    void RestoreActionStates(const QSettings& settings);
    // Puts a dock into its default area with its default floating state.
    void PlaceDock(EWindow id);
    // Full screen hides every built dock of the table but those shown from the start (the start page):
    // HideDocksForFullscreen remembers which of them were visible and hides them, RestoreDocksAfterFullscreen
    // gives each its remembered visibility again. Neither reports a visibility change, so the dock pair
    // shown and its highlight stay what they were.
    void HideDocksForFullscreen();
    void RestoreDocksAfterFullscreen();
    // A new document closes every shown window whose row has a closer, in table order.
    void CloseForNewDocument();

private slots:
    void windowClosed();

private:
    CDocumentSession& m_session;
    IPrompt& m_prompt;
    QMainWindow& m_window;
    std::array<QWidget*, eWindowCount> m_apWindows{};
    std::array<QAction*, eWindowCount> m_apActions{};
    std::array<bool, eWindowCount> m_abVisibleBeforeFullscreen{};
};
