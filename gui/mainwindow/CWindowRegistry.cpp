/*
 * Keeps the main window's docks and tool windows in one static table and drives them from it. A
 * row holds a window's builder, names, dock placement, settings key and the way a new document
 * closes it. Build() turns a row into a widget and stores it in the slot of its id; showing,
 * hiding, closing and looking up then work on these slots, and an empty slot is skipped or gives
 * null. Actions are bound separately by id, and their checked state is what gets saved and
 * restored. Table order is also build order, and some builders search for windows built before
 * them.
 */
#include "CWindowRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMetaMethod>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTextBrowser>

#include "CAddonRegistry.h"
#include "CCompareDockWidget.h"
#include "CCropWindow.h"
#include "CDialog.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExifDock.h"
#include "CExposureDock.h"
#include "CSealedTextDocument.h"
#include "CGeometryPainter.h"
#include "CHistogramDock.h"
#include "CHistoryView.h"
#include "CInfoDock.h"
#include "CRawModule.h"
#include "CSRCompareWindow.h"
#include "CSelectivePainter.h"
#include "CSequencePlayer.h"
#include "CStencilPainter.h"
#include "CTextureLibrary.h"
#include "CTextureSelector.h"
#include "HDRAboutWindow.h"
#include "HDRAlgorithmBrowser.h"
#include "HDRBatchWindow.h"
#include "HDRBenchmarkWindow.h"
#include "HDRGradientWindow.h"
#include "HDROperatorDockWidget.h"
#include "HDROptionsWindow.h"
#include "HDRPanoramaView.h"
#include "HDRRAWDevelopmentWindow.h"
#include "HDRRawformatWindow.h"
#include "HDRShortcutWindow.h"
#include "HDRStatisticWindow.h"
#include "HDRStyleSelectWindow.h"
#include "HDRWelcomeWindow.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetCombineWindow.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStartupFiles.h"
#include "HDRStartupLog.h"
#include "HDRTimelineDockWidget.h"
#include "Platform.h"

namespace {

using E = CWindowRegistry;
constexpr Qt::DockWidgetArea kLeft = Qt::LeftDockWidgetArea, kRight = Qt::RightDockWidgetArea,
                             kTop = Qt::TopDockWidgetArea, kBottom = Qt::BottomDockWidgetArea,
                             kNone = Qt::NoDockWidgetArea;

// A tool window's row: no area, hidden, no action.
CWindowRegistry::SEntry dialog(CWindowRegistry::EWindow id, const char* objectName, const char* step)
{
    // The values are matched to SEntry's members by position, so a change to the member order must
    // be repeated here and in the dock rows of the table. The builder stays empty; it must be
    // filled before the row is used, as Build() calls it without a test.
    return {id, false, objectName, nullptr, kNone, false, false, nullptr, nullptr, nullptr, step, {}};
}

// A tool window's row with its own class.
CWindowRegistry::SEntry dialog(CWindowRegistry::EWindow id, const char* objectName, const char* step,
                               CWindowRegistry::Builder build)
{
    CWindowRegistry::SEntry e = dialog(id, objectName, step);
    e.build = std::move(build);
    return e;
}

// A shown window closed by the program: one that tells such a close from the user's cancel (W) is
// closed that way, any other plainly.
template <class W>
void closeControlled(QWidget* w)
{
    // qobject_cast also accepts classes derived from W, so GUI::CDialog as W serves every window
    // built on it. A widget that is no W gets the plain close() instead of being skipped.
    if (auto* window = qobject_cast<W*>(w))
        window->CloseControlled();
    else
        w->close();
}

// A free function with the same signature as closeControlled, so that either can be stored as a
// row's closer.
void closePlainly(QWidget* w) { w->close(); }

// The row, closed by a new document with close.
CWindowRegistry::SEntry closedByNewDocument(CWindowRegistry::SEntry e, CWindowRegistry::Closer close)
{
    // The row comes in by value and goes out changed, so the call can be wrapped around
    // dialog(...) right inside the table. CloseForNewDocument() passes over rows whose closer is
    // null.
    e.newDocumentClose = close;
    return e;
}

// The windows that size themselves after the screen take the primary screen's size.
QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // primaryScreen() is null when no screen is attached; 1280 x 800 then keeps the windows from
    // being given an empty size. The size is read when a builder runs, so a later change of screen
    // does not reach windows already built.
    return screen ? screen->geometry().size() : QSize(1280, 800);
}

QString windowTitle(const char* title)
{
    // The table holds untranslated literals, and the lookup happens here, when a dock is built.
    // The context must be the one given to QT_TRANSLATE_NOOP, otherwise no translation is found
    // and the source text is shown. A null title, as the start info dock has, gives an empty
    // string.
    return title ? QCoreApplication::translate("HDRMainWindow", title) : QString();
}

// A dock of its own class, built from (session, prompt, translated title, parent).
template <class Dock>
CWindowRegistry::Builder dockOf(const char* title)
{
    // Only the pointer is captured, so title must be a string literal or live as long as the
    // table. As the translation waits until the builder runs, a translator installed before
    // Build() still takes effect.
    return [title](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
        return new Dock(s, p, windowTitle(title), parent);
    };
}

// Start pages refer to their pictures by plain name; they lie in the data folder's images.
QString imagesFolder()
{
    // The data folder is given relative to the executable, and cleanPath removes the ".." steps
    // such a path may contain. applicationDirPath() needs an existing application object, so this
    // must not run during static initialisation.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + Platform::kDataFolderFromExecutable) +
           QStringLiteral("/images");
}

// The information docks, which show the start pages.
CWindowRegistry::Builder infoDock(const char* title)
{
    return [title](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
        auto* dock = new CInfoDock(s, p, windowTitle(title), parent);
        // Set before the dock leaves the builder, so no caller can give it a page while its
        // picture folder is still unknown.
        dock->SetResourceFolder(imagesFolder());
        return dock;
    };
}

// Shared by the two crop rows, which differ only in the mode. It returns QWidget*, so their
// lambdas get the builder's return type without naming it.
QWidget* cropWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent, CCropWindow::EMode mode)
{
    return new CCropWindow(session, prompt, mode, parent, primaryScreenSize());
}

}  // namespace

// The table is built on the first call and stays until the program ends, so pointers to its rows
// remain valid. A row's position must equal its id's value, because EntryOf() uses one index for
// slot and row. The order matters for BuildAll() too: the docks and the RAW development window
// stand before the batch window, and the presets dock before the preset combine window, because
// those two look them up. The array's size is fixed by eWindowCount, so a new id needs its row at
// the same place.
const std::array<CWindowRegistry::SEntry, CWindowRegistry::eWindowCount>& CWindowRegistry::Table()
{
    // clang-format off
    static const std::array<SEntry, eWindowCount> kTable = {{
        closedByNewDocument(dialog(E::eOptionsWindow, "options_window", "createOptionsWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new HDROptionsWindow(s, p, parent);
               }), &closePlainly),
        {E::eExposureSeriesDock, true, "m_pExposureSeriesDock", QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihe"),
         kLeft, false, false, nullptr, nullptr, nullptr, "createExposureDock",
         dockOf<CExposureDock>(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihe"))},
        {E::eHDROperatorDock, true, "m_pHDROperatorDock", QT_TRANSLATE_NOOP("HDRMainWindow", "HDR Algorithmen"),
         kRight, false, false, nullptr, nullptr, nullptr, "createHDROperatorDock",
         [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
             return new HDROperatorDockWidget(s, p, parent);
         }},
        {E::eExifDock, true, "m_pExifDock", QT_TRANSLATE_NOOP("HDRMainWindow", "Exif-Informationen"),
         kLeft, true, false, "showExifAct", "showExifAct", "exifact/checked", "createExifDock",
         dockOf<CExifDock>(QT_TRANSLATE_NOOP("HDRMainWindow", "Exif-Informationen"))},
        {E::eHistogramDock, true, "m_pHistogramDock", QT_TRANSLATE_NOOP("HDRMainWindow", "HDR-Histogramm"),
         kLeft, true, false, "showHistogramMenuAct", "showHistogramMenuAct", "histogramact/checked",
         "createHistogramDock", dockOf<CHistogramDock>(QT_TRANSLATE_NOOP("HDRMainWindow", "HDR-Histogramm"))},
        {E::ePostProcessingDock, true, "m_pPostProcessingDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Expertenmodus"),
         kRight, false, false, nullptr, nullptr, nullptr, "createPostProcessingDock",
         [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
             return new HDRPostProcessingDockWidget(s, p, parent, &s.Addons(), HDRStartupFiles::UserFolder());
         }},
        {E::ePresetsDock, true, "m_pPresetsDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Voreinstellungen"),
         kLeft, false, false, nullptr, nullptr, nullptr, "createPresetDock",
         [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
             // Built by its own lambda since dockOf passes only session, prompt, title and parent,
             // and this dock also takes both folders and the add-ons.
             return new HDRPresetsDockWidget(s, p, windowTitle(QT_TRANSLATE_NOOP("HDRMainWindow", "Voreinstellungen")),
                                             parent, HDRStartupFiles::DataFolder(QCoreApplication::applicationDirPath()),
                                             HDRStartupFiles::UserFolder(), s.Addons());
         }},
        dialog(E::eWelcomeWindow, "m_pWelcomeWindow", "createStartScreen",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* {
                   auto* welcome = new HDRWelcomeWindow(QString(), HDRStartupFiles::UserFolder(), parent);
                   // The start page may come from the server: it may show the program's pictures and nothing else.
                   if (CSealedTextDocument* page = CSealedTextDocument::Of(welcome->TextBrowser()))
                       page->SetFolders({imagesFolder()});
                   return welcome;
               }),
        {E::eInfoDock, true, "m_pInfoDockWidget", QT_TRANSLATE_NOOP("HDRMainWindow", "Informationen"),
         kBottom, false, false, "showInfoAct", "showInfoAct", "infoact/checked", "createInfoDock",
         infoDock(QT_TRANSLATE_NOOP("HDRMainWindow", "Informationen"))},
        {E::eInfoDockStart, true, "m_pInfoDockWidgetStart", nullptr,
         kTop, false, true, nullptr, nullptr, nullptr, "createInfoDockStart", infoDock(nullptr)},
        dialog(E::eRAWDevelopmentWindow, nullptr, "createRAWDevelopmentWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   // This row has no object name, so Build() leaves the one the window has. The
                   // batch window finds it by its class instead.
                   return new HDRRAWDevelopmentWindow(s, p, parent, HDRStartupFiles::UserFolder());
               }),
        closedByNewDocument(dialog(E::eAboutWindow, "about_window", "createAboutWindow",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* { return new HDRAboutWindow(parent); }),
                            &closeControlled<HDRAboutWindow>),
        closedByNewDocument(dialog(E::eShortcutWindow, "shortcut_window", "createShortcutWindow",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* {
                   return new HDRShortcutWindow(parent, primaryScreenSize(), HDRStartupFiles::UserFolder());
               }), &closePlainly),
        closedByNewDocument(dialog(E::eRawformatWindow, "Rawformat window", "createRawformatWindow",
               [](CDocumentSession&, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new HDRRawformatWindow(parent, p, primaryScreenSize(), HDRStartupFiles::UserFolder());
               }), &closePlainly),
        closedByNewDocument(dialog(E::eGradientWindow, "gradient_window", "createGradientWindow",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* { return new HDRGradientWindow(parent); }),
                            &closeControlled<HDRGradientWindow>),
        dialog(E::eStyleSelectWindow, "styleseelect_window", "createStyleSelectWindow",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* {
                   return new HDRStyleSelectWindow(parent);
               }),
        closedByNewDocument(dialog(E::ePanoramaView, "panorama_window", "createPanoramaWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new HDRPanoramaView(s, p, parent, primaryScreenSize());
               }), &closeControlled<HDRPanoramaView>),
        closedByNewDocument(dialog(E::eHistoryView, "history_window", "createHistoryWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new CHistoryView(s, p, parent, primaryScreenSize());
               }), &closeControlled<CHistoryView>),
        closedByNewDocument(dialog(E::eAlgorithmBrowser, "HDRalgorithmbrowser", "createAlgorithmBrowserWindow",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* {
                   return new HDRAlgorithmBrowser(parent);
               }), &closeControlled<HDRAlgorithmBrowser>),
        closedByNewDocument(dialog(E::eGeometryPainter, "geometry_painter_window", "createGeometyPainterWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new CGeometryPainter(s, p, parent, primaryScreenSize());
               }), &closeControlled<GUI::CDialog>),
        closedByNewDocument(dialog(E::eStencilPainter, "stencil_painter_window", "createStencilPainterWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new CStencilPainter(s, p, parent, primaryScreenSize());
               }), &closeControlled<GUI::CDialog>),
        closedByNewDocument(dialog(E::eSequencePlayer, "sequence_player_window", "createSequencePlayerWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new CSequencePlayer(s, p, parent, primaryScreenSize());
               }), &closeControlled<GUI::CDialog>),
        {E::eCompareDock, true, "compare_window", nullptr,
         kLeft, true, false, "compareWindowAct", nullptr, "comparewindowact/checked", "createCompareDock",
         [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* { return new CCompareDockWidget(s, p, parent); }},
        {E::eTimelineDock, true, "timeline_window", QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline Window"),
         kBottom, false, false, "timelineWindowAct", "timelineWindowAct", "timelinewindowact/checked",
         "createTimelineDock", dockOf<HDRTimelineDockWidget>(QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline Window"))},
        closedByNewDocument(dialog(E::eRawModule, "raw_adjust_window", "createRAWModule",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new CRawModule(s, p, parent, primaryScreenSize());
               }), &closeControlled<GUI::CDialog>),
        closedByNewDocument(dialog(E::eSelectivePainter, "selective_painter_window", "createSelectivePainter",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new CSelectivePainter(s, p, parent, primaryScreenSize());
               }), &closeControlled<GUI::CDialog>),
        closedByNewDocument(dialog(E::eSRCompareWindow, "super_resolution_compare_window", nullptr,
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   return new CSRCompareWindow(s, p, parent, primaryScreenSize());
               }), &closeControlled<GUI::CDialog>),
        dialog(E::eTextureSelector, "texture_selector_window", "createTextureSelector",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* { return new CTextureSelector(parent); }),
        dialog(E::eStatisticWindow, "statistic_window", "createStatisticWindow",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* { return new HDRStatisticWindow(parent); }),
        closedByNewDocument(dialog(E::eBenchmarkWindow, "benchmark_window", "createBenchmarkWindow",
               [](CDocumentSession&, IPrompt&, QWidget* parent) -> QWidget* { return new HDRBenchmarkWindow(parent); }),
                            &closeControlled<HDRBenchmarkWindow>),
        closedByNewDocument(dialog(E::eCropWindow, "crop_window", "createCropWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) {
                   return cropWindow(s, p, parent, CCropWindow::eMODE_RESULT);
               }), &closeControlled<GUI::CDialog>),
        closedByNewDocument(dialog(E::eCropWindowSeries, "crop_window_es", nullptr,
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) {
                   return cropWindow(s, p, parent, CCropWindow::eMODE_EXPOSURE_SERIES);
               }), &closeControlled<GUI::CDialog>),
        closedByNewDocument(dialog(E::eBatchWindow, "batch_window", "createBatchWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   // The docks and the RAW load options are built before it, as children of the same window.
                   HDRBatchWindow::SPeers peers;
                   // findChild searches the whole tree below the parent by class and gives null
                   // for a window not built yet. The pointers are taken once, so building the
                   // batch window ahead of its peers would leave them null.
                   if (parent) {
                       peers.operatorDock = parent->findChild<HDROperatorDockWidget*>();
                       peers.presetsDock = parent->findChild<HDRPresetsDockWidget*>();
                       peers.postProcessingDock = parent->findChild<HDRPostProcessingDockWidget*>();
                       peers.rawDevelopment = parent->findChild<HDRRAWDevelopmentWindow*>();
                   }
                   // Both hooks below capture the session by reference, so it must outlive this
                   // window.
                   auto* batch = new HDRBatchWindow(s, p, parent, peers);
                   // Its show loads every needed texture again, its leave frees them all.
                   batch->SetTextureHooks({[&s] { s.Textures().LoadAllTextures(); },
                                           [&s] { s.Textures().FreeAllTextures(); }});
                   return batch;
               }), &closeControlled<HDRBatchWindow>),
        closedByNewDocument(dialog(E::ePresetCombineWindow, "preset_combine_window", "createPresetCombineWindow",
               [](CDocumentSession& s, IPrompt& p, QWidget* parent) -> QWidget* {
                   // The presets dock is built before it, as a child of the same window.
                   return new HDRPresetCombineWindow(s, p, parent,
                                                     parent ? parent->findChild<HDRPresetsDockWidget*>() : nullptr,
                                                     HDRStartupFiles::UserFolder());
               }), &closeControlled<HDRPresetCombineWindow>),
    }};
    // clang-format on
    return kTable;
}

// The main window becomes the Qt parent and deletes the registry along with itself, so the
// registry belongs on the heap. Session, prompt and window are held as references and must outlive
// it.
CWindowRegistry::CWindowRegistry(CDocumentSession& session, IPrompt& prompt, QMainWindow& window)
    : QObject(&window), m_session(session), m_prompt(prompt), m_window(window)
{}

// Creates the window of an id once and sets it up: constructor, object name, first visibility,
// slot, then the link from its closed signal to its action.
QWidget* CWindowRegistry::Build(EWindow id)
{
    // A later call returns the existing window, which also keeps the closed signal from being
    // connected twice.
    if (m_apWindows[id]) return m_apWindows[id];
    const SEntry& e = Entry(id);
    // The named local lives until the function returns, so it spans the constructor and the set-up
    // after it. Some rows, such as the exposure series crop window, hand it a null step.
    HDRStartupLog::StepTimer step(e.step);
    QWidget* const w = e.build(m_session, m_prompt, &m_window);
    // QMainWindow::saveState() and restoreState() recognise docks by their object name, so
    // renaming one loses its stored position.
    if (e.objectName) w->setObjectName(QString::fromLatin1(e.objectName));
    // Qt shows children together with their parent unless they were hidden explicitly, so a dock
    // that starts hidden needs this call too. Tool windows are left as their constructor made
    // them.
    if (e.dock) w->setVisible(e.defaultVisible);
    m_apWindows[id] = w;
    // A window that tells of its closing unchecks its action.
    int closed = w->metaObject()->indexOfSignal("closeClicked()");
    // The signal is looked up by text, with closeClicked() tried first, and only one is connected.
    // The compiler does not check these names: if a window's signal is renamed, the index is -1
    // and its action simply stays checked after closing.
    if (closed < 0) closed = w->metaObject()->indexOfSignal("SigClosed()");
    if (closed >= 0) {
        // All windows share one slot without arguments, which finds out by sender() who closed. It
        // has to stay declared as a slot, since it too is looked up by name.
        connect(w, w->metaObject()->method(closed), this,
                metaObject()->method(metaObject()->indexOfSlot("windowClosed()")));
    }
    return w;
}

// Builds in table order what is not built yet and announces each window through before, which may
// be empty.
void CWindowRegistry::BuildAll(const std::function<void(EWindow)>& before)
{
    for (const SEntry& e : Table()) {
        // Build() would return an existing window anyway, but before must not be called for it. If
        // the options window was built on its own earlier, the first id announced is the exposure
        // series dock.
        if (m_apWindows[e.id]) continue;
        if (before) before(e.id);
        Build(e.id);
    }
}

void CWindowRegistry::DestroyAll()
{
    // Taken by reference so that the null reaches the slot; Build() can then create the window
    // afresh. Deleting a child also removes it from its Qt parent, so the main window does not
    // delete it again. The slots are plain pointers and do not notice a deletion elsewhere.
    for (QWidget*& w : m_apWindows) {
        delete w;
        w = nullptr;
    }
}

// Null for a window not built yet as well as for one that is no dock, so callers need just one
// test.
QDockWidget* CWindowRegistry::Dock(EWindow id) const { return qobject_cast<QDockWidget*>(m_apWindows[id]); }

QDialog* CWindowRegistry::Dialog(EWindow id) const { return qobject_cast<QDialog*>(m_apWindows[id]); }

const CWindowRegistry::SEntry* CWindowRegistry::EntryOf(const QObject* window) const
{
    // The null test on window matters: empty slots hold null, and a null argument would otherwise
    // match the first of them.
    for (int i = 0; i < eWindowCount; ++i)
        if (window && m_apWindows[i] == window) return &Table()[i];
    return nullptr;
}

// Replaces an earlier binding of the id; null removes it. The registry does not own the action.
void CWindowRegistry::BindAction(EWindow id, QAction* action) { m_apActions[id] = action; }

void CWindowRegistry::ShowAsAction(EWindow id, bool allowed)
{
    // With allowed false the window is hidden whatever its action says. With allowed true a
    // checked action shows it, an unchecked one hides it, and a window without an action is shown.
    // The action keeps its state, so the user's choice survives a time when the window is not
    // allowed.
    if (QWidget* w = m_apWindows[id]) w->setVisible(allowed && (!m_apActions[id] || m_apActions[id]->isChecked()));
}

void CWindowRegistry::Closed(EWindow id)
{
    // setChecked() emits toggled but not triggered, and emits nothing if the action is already
    // unchecked, so a repeated closed signal has no further effect.
    if (m_apActions[id]) m_apActions[id]->setChecked(false);
}

void CWindowRegistry::SaveActionStates(QSettings& settings) const
{
    // Stores the action's state and not the window's visibility, so a dock hidden for fullscreen
    // or by ShowAsAction() is still saved as wanted. Rows without a key or a bound action write
    // nothing.
    for (const SEntry& e : Table())
        if (e.stateKey && m_apActions[e.id]) settings.setValue(e.stateKey, m_apActions[e.id]->isChecked());
}

void CWindowRegistry::RestoreActionStates(const QSettings& settings)
{
    // Needs the actions bound first, as unbound ones are skipped. The contains() test keeps an
    // action's present state when nothing was stored; without it a missing key would read as false
    // and uncheck the action.
    for (const SEntry& e : Table())
        if (e.stateKey && m_apActions[e.id] && settings.contains(e.stateKey))
            m_apActions[e.id]->setChecked(settings.value(e.stateKey).toBool());
}

void CWindowRegistry::PlaceDock(EWindow id)
{
    QDockWidget* d = Dock(id);
    // Covers a dock not built yet and an id that is no dock, whose row has no area to give to
    // addDockWidget().
    if (!d) return;
    d->setFloating(Entry(id).floating);
    m_window.addDockWidget(Entry(id).area, d);
}

namespace {

// Used for hiding and for restoring, so both treat the same docks. Those visible by default are
// not touched by fullscreen.
bool hiddenInFullscreen(const CWindowRegistry::SEntry& e) { return e.dock && !e.defaultVisible; }

}  // namespace

void CWindowRegistry::HideDocksForFullscreen()
{
    for (const SEntry& e : Table()) {
        QWidget* w = m_apWindows[e.id];
        if (!w || !hiddenInFullscreen(e)) continue;
        // Must be read before hide(), or it would always record false. For the same reason a
        // second call without a restore in between overwrites the remembered state with hidden.
        // isVisible() also needs the main window itself to be visible.
        m_abVisibleBeforeFullscreen[e.id] = w->isVisible();
        // Keeps the dock's own signals, such as visibilityChanged, from reaching listeners that
        // would take this for the user's doing. The block ends with each pass of the loop.
        const QSignalBlocker quiet(w);
        w->hide();
    }
}

void CWindowRegistry::RestoreDocksAfterFullscreen()
{
    for (const SEntry& e : Table()) {
        QWidget* w = m_apWindows[e.id];
        if (!w || !hiddenInFullscreen(e)) continue;
        const QSignalBlocker quiet(w);
        // Goes by the remembered state, not by the action: a dock seen before fullscreen returns,
        // and one that was already hidden stays hidden.
        w->setVisible(m_abVisibleBeforeFullscreen[e.id]);
    }
}

void CWindowRegistry::CloseForNewDocument()
{
    for (const SEntry& e : Table()) {
        QWidget* w = m_apWindows[e.id];
        // Hidden windows are left alone, so their closers run only for what the user can see. The
        // slot is not cleared here, so Build() goes on returning the same window.
        if (w && e.newDocumentClose && w->isVisible()) e.newDocumentClose(w);
    }
}

void CWindowRegistry::windowClosed()
{
    // sender() is set only while a signal is being delivered. In a direct call it is null,
    // EntryOf() then finds no row, and nothing happens.
    if (const SEntry* e = EntryOf(sender())) Closed(e->id);
}
