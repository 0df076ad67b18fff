// The main window on the offscreen platform: construction and its log, menus in three languages,
// the start state of the actions, tool bars, window.ini, dock switching, full screen, the recovery
// question, closing, the event filter and the themes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>
#include <QWheelEvent>
#include <QWidgetAction>
#include <cmath>
#include <memory>
#include <set>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "HDRPositionPicker.h"
#include "HDRGradientWindow.h"
#include "HDRStyleSelectWindow.h"
#include "HDRAboutWindow.h"
#include "HDRAlgorithmBrowser.h"
#include "HDRDownloadedTexts.h"
#include "HDRWelcomeWindow.h"
#include "CPostProcessing.h"
#include "COperatorCatalogue.h"
#include "CGeometryPresets.h"
#include "CCompareDockWidget.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExifDock.h"
#include "CExposureDock.h"
#include "CHistogramDock.h"
#include "CInfoDock.h"
#include "COptions.h"
#include "CRadarMagnifierPanel.h"
#include "COptionsStore.h"
#include "CWindowRegistry.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "HDRTimelineDockWidget.h"
#include "HDRImagePreview.h"
#include "HDRSlider.h"
#include "PreviewLabel.h"
#include "CStyleSheetCodes.h"
#include "HDRMainWindow.h"
#include "LoadOptionsFile.h"
#include "MP_Settings.h"
#include "MainWindowParts.h"
#include "ProgramLanguage.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Opens up what the tests drive from outside: the event filter, the list of sibling programs, the
// free-colour dialog and whether loading a message succeeds.
class TestWindow : public HDRMainWindow {
public:
    using HDRMainWindow::dragEnterEvent;
    using HDRMainWindow::eventFilter;
    using HDRMainWindow::HDRMainWindow;
    // Hands out a reference to the window's own list, not a copy. A test can assign program names
    // to it and the next setupToolBar(true) works with them, without any family folder on disk.
    // The combo box is a separate thing and has to be filled by the test.
    QStringList& SiblingPrograms() { return siblingPrograms(); }
    // Records the message and reports loadSucceeds instead of opening anything. Virtual dispatch
    // in C++ does not reach a derived class while its base constructor runs, so this override
    // takes effect only once the window is fully constructed.
    bool InterpretReceivedMessage(const QString& message, bool startup) override
    {
        // The recovery offer is tested here, not the loading: a real load of a missing file would
        // wait for the user in its progress window.
        (void)startup;
        // Recorded before the result is given, so a load that is scripted to fail leaves its
        // message here too.
        messages << message;
        return loadSucceeds;
    }
    // Answers for the free-colour dialog in one of three ways: the real window runs, the dialog is
    // discarded, or it is confirmed with the scripted colour and design. The scripted ways return
    // at once, so a test using them needs no timer to press a button.
    bool runStyleSelectWindow(int& color, bool& rounded) override
    {
        // Leaves before the counter, so styleDialogRuns counts the scripted runs and stays at 0
        // while the real window is used.
        if (realStyleWindow) return HDRMainWindow::runStyleSelectWindow(color, rounded);
        ++styleDialogRuns;
        // A discarded dialog writes to neither reference: the caller keeps the colour and design
        // it passed in.
        if (!styleDialogConfirms) return false;
        color = styleDialogColor;
        rounded = styleDialogRounded;
        return true;
    }

    // Grows with each interpreted message, the empty one included, until a test clears it.
    // RecoveryQuestion compares the whole list, which also proves that exactly one message was
    // interpreted per case.
    QStringList messages;
    bool loadSucceeds = false;
    bool realStyleWindow = false;  // the program's own style window runs
    int styleDialogRuns = 0;
    // Off by default, so triggering the free-colour entry without further set-up behaves like a
    // discarded dialog.
    bool styleDialogConfirms = false;
    // Packed colour such as 0x67675F. Like styleDialogRounded it is handed over only when
    // styleDialogConfirms is set.
    int styleDialogColor = 0;
    bool styleDialogRounded = false;
};

// A fresh home folder per test, so that every per-user file starts missing.
class MainWindowTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, because registered resources serve the whole
    // process. Style sheet text, for example, is read from a ":/" path later on.
    static void SetUpTestSuite() { BrelvioInitResources(); }

    // Points HOME at the temporary folder before any window exists. The window reads its per-user
    // files while it is constructed, so redirecting later would be too late. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // Kept so that TearDown can put the environment of the whole process back as it was.
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(SkipLoadOptionsDialog(m_home.path()));
        // This flag is static and outlives a window. Cleared here, it cannot make close() ask a
        // question in a test that has scripted no answer for it.
        CEngineState::SetAskForSaveProject(false);
    }

    // The order matters: the window goes first, while HOME still names the temporary folder, so
    // whatever is read or written during destruction stays inside it.
    void TearDown() override
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
        // Both modes are process-wide and make close() refuse. Resetting them here covers a test
        // that stopped halfway after switching one on, which would otherwise keep later windows
        // from closing.
        MP_UI_SetIsCalculatingMode(0);
        MP_UI_SetAnimMode(0);
    }

    // Ends with a slash, so callers append a file or folder name directly, as in UserFolder() +
    // "window.ini".
    QString UserFolder() const { return m_home.path() + "/Brelvio 5/"; }

    // Builds the window without showing it. The fixture keeps ownership: the returned pointer is
    // valid until the next Make() or m_window.reset(), so tests that build a second window must
    // not use the first pointer again.
    TestWindow* Make(const QString& startMessage = QString())
    {
        // Destroys the old window before the new one is built. Assigning the result of make_unique
        // alone would construct the second window while the first is still alive, and both would
        // meet at the global g_pHDRMainWindow.
        m_window.reset();
        // The window gets the address of the fixture's prompt. That is why a test can assign a new
        // ScriptedPrompt to m_prompt at any time and have the existing window answer from it.
        m_window = std::make_unique<TestWindow>(0, startMessage, QStringLiteral("Linux"), &m_prompt);
        return m_window.get();
    }

    // Shown and laid out, so that visibility means what it says.
    TestWindow* MakeShown()
    {
        TestWindow* w = Make();
        w->show();
        // Lets the pending show and layout events run, so that sizes and visibility are settled
        // when the caller starts checking.
        QApplication::processEvents();
        return w;
    }

    // Writes the whole theme file, section header included. Call it before Make(), since the
    // window takes its theme from this file during construction. It opens the file without
    // creating the folder, so the user folder must already exist.
    void WriteStyleCode(const QString& content)
    {
        QFile f(UserFolder() + "stylecode.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.toUtf8());
    }

    // Declared first and therefore destroyed last: the folder is removed after the prompt and the
    // window are gone.
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    ScriptedPrompt m_prompt;
    // Declared after m_prompt because the window holds a pointer to it. Members are destroyed in
    // reverse order, so the window could not outlive its prompt even without the reset in
    // TearDown.
    std::unique_ptr<TestWindow> m_window;
};

QStringList menuTitles(QMainWindow* w)
{
    // The text of a top-level action is the title of its menu, and the actions come in bar order.
    // Comparing the list therefore checks wording and order together.
    QStringList titles;
    for (QAction* a : w->menuBar()->actions()) titles << a->text();
    return titles;
}

// Lines of the captured output that end a construction step, without their milliseconds.
QStringList stepLines(const std::string& out)
{
    QStringList steps;
    for (const QString& line : QString::fromStdString(out).split('\n')) {
        // The marker is six characters long. For a line such as "12 ms - createToolBars" the
        // position is 2, and the text from 2 + 6 = 8 on is "createToolBars".
        const qsizetype at = line.indexOf(" ms - ");
        // Needs at least one character before the marker. A line without it gives -1 and is
        // dropped, which keeps other console output out of the list.
        if (at > 0) steps << line.mid(at + 6);
    }
    return steps;
}

// Compares the complete list of steps, so a step that is added, lost or moved fails the test. A
// step is logged when it ends: the inner steps of a dock stand before the "create" line of that
// dock.
TEST_F(MainWindowTest, ConstructionLogsItsStepsInOrderAndReadsTheDefaultTheme)
{
    ::testing::internal::CaptureStdout();
    Make();
    // Also ends the capture, so later output goes to the console again.
    const std::string out = ::testing::internal::GetCapturedStdout();
    const QStringList expected = {"LoadAllQuillonSeriesIniInformation",
                                  "LoadAllLinkIniInformation",
                                  "AddonLoadAllInformation",
                                  "Create m_pHDRStatistic",
                                  "setStyleSheetFromCSS",
                                  "createOptionsWindow",
                                  "createToolBars",
                                  "HDRWeightPresets",
                                  "HDRGroupBoxes",
                                  "spacerItem",
                                  "createExposureDock",
                                  "createHDROperatorDock",
                                  "createExifDock",
                                  "createHistogramDock",
                                  // The post-processing dock's own construction steps.
                                  "Clear Data",
                                  "SetupOptimizerTrends",
                                  "InitializeEditingMode",
                                  "InitializeExportArea",
                                  "InitializeRadarLabel",
                                  "InitializeFusionProfileArea",
                                  "InitializeHDRAlgorithmArea",
                                  "InitializeExpertInfoArea",
                                  "InitializeSCAArea",
                                  "InitializeTonemappingPostprocessList",
                                  "InitializeGreyConversion",
                                  "InitializeFilmtypes",
                                  "InitializeMultipleTonemapping",
                                  "InitializeStructureDetection",
                                  "InitializeOptimizerArea",
                                  "InitializeColorTones",
                                  "InitializeGrainEngine",
                                  "InitializeSelectivePainter",
                                  "InitializeStencilPainter",
                                  "InitializeWebAnimArea",
                                  "InitializeFilterStack",
                                  "AddEffectsToStackedWidget",
                                  "Addons AddEffectsToStackedWidget",
                                  "AddEffectsToListWidgets",
                                  "RecalcExpertInfoArea",
                                  "updateListHeader",
                                  "SetDynamicStyleSheets",
                                  "ResetAllFilterButtons",
                                  "SetupDockWidgetByMode",
                                  "createPostProcessingDock",
                                  // The presets dock's own construction steps.
                                  "System getPresetsFromFolder",
                                  "System CreatePresetGroupBoxes",
                                  "User getPresetsFromFolder",
                                  "User CreatePresetGroupBoxes",
                                  "Connect",
                                  "FillFilterTagComboBoxFromPresets",
                                  "resetLabelHighlights",
                                  "EnableFilterButtons",
                                  "ActivateFirstPresetInCategory",
                                  "createPresetDock",
                                  "createStartScreen",
                                  "createInfoDock",
                                  "createInfoDockStart",
                                  "createRAWDevelopmentWindow",
                                  "createAboutWindow",
                                  "createShortcutWindow",
                                  "createRawformatWindow",
                                  "createGradientWindow",
                                  "createStyleSelectWindow",
                                  "createPanoramaWindow",
                                  "createHistoryWindow",
                                  "createAlgorithmBrowserWindow",
                                  "createGeometyPainterWindow",
                                  "createStencilPainterWindow",
                                  "createSequencePlayerWindow",
                                  "createCompareDock",
                                  "createTimelineDock",
                                  "createRAWModule",
                                  "createSelectivePainter",
                                  "createTextureSelector",
                                  "createStatisticWindow",
                                  "createBenchmarkWindow",
                                  "createCropWindow",
                                  "createBatchWindow",
                                  "createPresetCombineWindow",
                                  "createImagePreview",
                                  "createShortCuts",
                                  "MainWindow Init"};
    // Whoever adds a construction step to the window or to one of these two docks has to add its
    // name at the same place in the list above.
    EXPECT_EQ(stepLines(out), expected);
    // These lines carry no time marker and so do not appear among the steps; they are searched in
    // the raw text. The line break in each needle makes the value match to its end, so a font size
    // of 1 cannot be satisfied by 10. Codes count from zero: code 2 is the entry "StyleSheet 3"
    // and font size 1 is the second size.
    for (const char* line : {"StyleCodeFromFolderSettings: 2\n", "StyleColorFromFolderSettings: 5f5f5f\n",
                             "StyleBorderFromFolderSettings: 0\n", "StyleFontSizeFromFolderSettings: 1\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
    EXPECT_FALSE(QFile::exists(UserFolder() + "stylecode.ini"));  // reading does not create it
    EXPECT_TRUE(m_prompt.asked.empty());
}

// QMainWindow's saveState and restoreState recognise docks and tool bars by object name. Renaming
// one would make the layout stored in a user's window.ini lose track of it, so even the oddly
// spelled names here have to stay as they are.
TEST_F(MainWindowTest, DocksAndToolWindowsCarryTheirObjectNames)
{
    HDRMainWindow* w = Make();
    for (const char* name : {"toolBar",
                             "toolBarImage",
                             "toolBarPaint",
                             "m_pExposureSeriesDock",
                             "m_pHDROperatorDock",
                             "m_pExifDock",
                             "m_pHistogramDock",
                             "m_pPresetsDockWidget",
                             "m_pPostProcessingDockWidget",
                             "m_pInfoDockWidget",
                             "m_pInfoDockWidgetStart",
                             "compare_window",
                             "timeline_window",
                             "options_window",
                             "batch_window",
                             "about_window",
                             "Rawformat window",
                             "styleseelect_window",
                             "crop_window",
                             "crop_window_es",
                             "raw_adjust_window"}) {
        SCOPED_TRACE(name);
        // Searches the whole tree below the window, not just direct children. Requiring exactly
        // one hit rules out a missing name as well as a second widget with the same one, and it
        // must hold before found[0] is used.
        const QList<QWidget*> found = w->findChildren<QWidget*>(QString::fromLatin1(name));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->parent(), w);
    }
    // Code outside the window reaches it and its information dock through these globals, so they
    // must name the window built last.
    EXPECT_EQ(g_pHDRMainWindow, w);
    EXPECT_EQ(g_pInfoDockWidget, Registered<CInfoDock>(w, CWindowRegistry::eInfoDock));
    // No translation is loaded in this test, so the German source text appears.
    EXPECT_EQ(w->ProjectFileFilter(), "Brelvio Projektdatei(*.brelvio)");
}

// Actions and menus are found by their names alone: every command of the menus and tool bars has a
// name no other child of the window carries.
TEST_F(MainWindowTest, EveryCommandOfTheMenusAndToolBarsIsFoundByItsName)
{
    HDRMainWindow* w = Make();
    // Puts the document set on the tool bar, so that its commands are collected along with those
    // of the menus.
    w->setupToolBar(true);
    QList<QAction*> commands;
    QList<QMenu*> menus;
    for (QAction* top : w->menuBar()->actions())
        if (top->menu()) menus << top->menu();
    // Walks by index because the list grows during the walk: each submenu found is appended and
    // visited later, to any depth. A range-based loop would be left with invalid iterators after
    // an append.
    for (int i = 0; i < menus.size(); ++i)
        for (QAction* a : menus[i]->actions()) {
            // An entry that opens a submenu is not a command. Its menu is queued instead, and its
            // name is checked in the second loop.
            if (a->menu())
                menus << a->menu();
            else if (!a->isSeparator())
                commands << a;
        }
    // Adds the commands that belong to the window and leaves out actions owned by the bars
    // themselves. A command found in both a menu and a bar is listed twice, which only repeats its
    // check.
    for (const char* bar : {"toolBar", "toolBarImage", "toolBarPaint"})
        for (QAction* a : Part<QToolBar>(w, bar)->actions())
            if (!a->isSeparator() && a->parent() == w) commands << a;
    // Without a minimum the loops below would pass on an empty list and prove nothing.
    ASSERT_GT(commands.size(), 60);
    for (QAction* a : commands) {
        SCOPED_TRACE(a->text().toStdString());
        ASSERT_FALSE(a->objectName().isEmpty());
        // The search by name must return this one action and nothing else, so it tests uniqueness
        // and not just presence.
        EXPECT_EQ(w->findChildren<QAction*>(a->objectName()), QList<QAction*>{a});
    }
    for (QMenu* m : menus) {
        SCOPED_TRACE(m->title().toStdString());
        if (m == Part(w, "sendResultImageToAct")->menu()) continue;  // a menu of an action, not of the bar
        ASSERT_FALSE(m->objectName().isEmpty());
        EXPECT_EQ(w->findChildren<QMenu*>(m->objectName()), QList<QMenu*>{m});
    }
}

// Builds a new window for each locale, because the checks concern the texts a window gets at
// construction. Titles and examples are compared as whole lists, so order counts too.
TEST_F(MainWindowTest, MenusReadInEveryLanguage)
{
    struct Case {
        const char* locale;
        QStringList titles;
        const char* exitText;
        QStringList examples;  // the project menu's three examples, each by its name
    };
    const Case cases[] = {
        {"de_DE", {"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}, "Beenden",
         {"Beispiel: Atrium", "Beispiel: Schreibtisch", "Beispiel: Mount Tamalpais"}},
        {"en_GB", {"File", "Edit", "View", "Tools", "Add-ons", "Information"}, "Quit",
         {"Example: Atrium", "Example: Desk", "Example: Mount Tamalpais"}},
        {"fr_FR", {"Fichier", "Édition", "Affichage", "Outils", "Modules", "Informations"}, "Quitter",
         {"Exemple : Atrium", "Exemple : Bureau", "Exemple : Mont Tamalpais"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Has to exist before Make(): texts that are looked up during construction would otherwise
        // stay in the source language.
        const ProgramLanguage texts(c.locale);
        ASSERT_TRUE(texts.Loaded());
        HDRMainWindow* w = Make();
        EXPECT_EQ(menuTitles(w), c.titles);
        EXPECT_EQ(Part(w, "exitAct")->text(), c.exitText);
        EXPECT_EQ((QStringList{Part(w, "example1Act")->text(), Part(w, "example2Act")->text(),
                               Part(w, "example3Act")->text()}),
                  c.examples);
        // Key-style source strings read as text in every language.
        EXPECT_TRUE(w->windowTitle().startsWith("Brelvio 5 Standard (")) << w->windowTitle().toStdString();
        // A source string that is a key rather than readable text would show up as the key itself
        // if its translation were missing. The checks for "VERSION_" here and "Act" below look for
        // such keys.
        EXPECT_FALSE(w->windowTitle().contains("VERSION_")) << w->windowTitle().toStdString();
        for (QAction* a : {Part(w, "paintBrushAct"), Part(w, "paintFullEraseAct"), Part(w, "paintSizeMediumAct")}) {
            EXPECT_FALSE(a->text().contains("Act")) << a->text().toStdString();
            EXPECT_TRUE(a->text().startsWith("<H4><p>")) << a->text().toStdString();
        }
        EXPECT_NE(Part(w, "sendResultImageToNo2Act")->text(), "");
        // Takes the window down while its translation is still loaded; texts goes out of scope at
        // the end of this iteration.
        m_window.reset();
    }
}

namespace {

// Texts a user reads in a widget: its window title, tool tip, and what its kind shows.
QStringList shownTexts(QWidget* widget)
{
    // Looks at this one widget and not at its children, so the caller has to pass every widget.
    // Each cast gives null when the widget is of another kind, and empty strings do no harm
    // because they match nothing in looksGerman.
    QStringList texts = {widget->windowTitle(), widget->toolTip()};
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    // An action without a tool tip of its own returns one made from its text, so the same wording
    // can be listed twice.
    for (QAction* action : widget->actions()) texts << action->text() << action->toolTip();
    return texts;
}

// German as the program writes it: umlauts and sharp s, or one of its common words.
bool looksGerman(const QString& text)
{
    // Static, so the pattern is compiled once for the many texts tested. The listed words match
    // whole and with their case: "Information" passes, "Informationen" does not, while the open
    // ending of "Belichtung" also catches its compounds. A single umlaut is enough for a hit, even
    // inside a name.
    static const QRegularExpression german(
        QStringLiteral("[äöüÄÖÜß]|\\b(der|die|das|und|nicht|laden|speichern|Bild|Bilder|Datei|Projekt|Belichtung\\w*|"
                       "Fenster|Einstellungen|Ansicht|Bearbeiten|Beenden|zurücksetzen|anzeigen|Voreinstellungen|"
                       "Informationen|Werkzeugleiste|Rahmenfarbe|Beispiel|Startseite)\\b"));
    return german.match(text).hasMatch();
}

}  // namespace

TEST_F(MainWindowTest, NoGermanIsLeftInAnyWindowInEnglishOrFrench)
{
    // Every window the menus reach is built with the main window (docks, tool windows, the
    // options window): all of them are read, hidden or not. The style menu's scheme names and the
    // add-on texts are names, not words.
    const QString locale = COptions::getInstance()->GetLocale();
    // The options are a singleton that outlives the window and the test. The locale found at the
    // start is remembered above and put back after the loop, so that later tests do not inherit
    // French.
    for (const char* language : {"en_GB", "fr_FR"}) {
        SCOPED_TRACE(language);
        const ProgramLanguage texts(language);
        ASSERT_TRUE(texts.Loaded());
        COptions::getInstance()->SetLocale(language);  // presets show their translated names outside German
        TestWindow* w = Make();
        QStringList german;
        QList<QWidget*> widgets = w->findChildren<QWidget*>();
        // findChildren leaves out the object it is called on, so the window itself is added by
        // hand.
        widgets.prepend(w);
        for (QWidget* widget : widgets)
            for (const QString& text : shownTexts(widget))
                if (looksGerman(text)) german << widget->metaObject()->className() + QStringLiteral(": ") + text;
        // The same text can come from a widget and from its action. Each is reported once,
        // together with the class it was found in.
        german.removeDuplicates();
        EXPECT_TRUE(german.isEmpty()) << german.join('\n').toStdString();
        m_window.reset();
    }
    // The remembered value is written back only if it counts as a valid locale.
    if (COptions::CheckValidLocale(locale)) COptions::getInstance()->SetLocale(locale);
}

// trigger() does not return while the modal window is open. Everything that must happen inside it
// is therefore queued on timers first and runs in the window's own event loop.
TEST_F(MainWindowTest, AboutOpensTheAboutWindowOfTheRegistry)
{
    TestWindow* w = MakeShown();
    auto* about = Registered<HDRAboutWindow>(w, CWindowRegistry::eAboutWindow);
    bool shown = false, waited = false;
    // Using the window as context object ties the callback to its lifetime. The results go into
    // local variables because the checks follow after trigger() has returned.
    QTimer::singleShot(50, about, [&] {
        shown = QApplication::activeModalWidget() == about && about->isVisible();
        EXPECT_TRUE(about->VersionText()->toPlainText().contains(HDRAboutWindow::kVersion));
        about->OkButton()->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    // If the click does not close the window, it is rejected after three seconds. The test then
    // fails through waited instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, about, [&] {
        waited = true;
        about->reject();
    });
    guard.start(3000);
    Part(w, "aboutAct")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(waited);
    EXPECT_FALSE(about->isVisible());
}

// Follows one click through the whole chain: the button on the operator's page opens the window's
// gradient chooser, the choice closes it, and the chosen geometry arrives in the page's picker.
TEST_F(MainWindowTest, TheStacksGeometryPresetButtonRunsTheWindowsGradientChooser)
{
    TestWindow* w = MakeShown();
    auto* dock = Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock);
    auto* gradients = Registered<HDRGradientWindow>(w, CWindowRegistry::eGradientWindow);
    // Lives on the stack of this test while the dock keeps using it. The fixture would destroy the
    // window only after this object is gone, hence the explicit reset at the end.
    CPostProcessing preset;
    dock->SetCurrentPostProcessing(&preset);
    const unsigned fattal = COperatorCatalogue::OperatorId("MP_calcPixelTMfattal");
    dock->addNewOperator(dock->FindOperatorListItem(fattal));
    // Looked up after addNewOperator. The index comes from the operator's list entry and not from
    // its id.
    const auto& page = dock->ParameterSets()[dock->FindOperatorListItemIdx(fattal)];
    ASSERT_FALSE(page.geometryPresetButtons.isEmpty());
    // The chooser opens modally; the first button of the third row is preset 16.
    bool chosen = false;
    // With presets counted from zero and eight to a row, the rows start at 0, 8 and 16, so the
    // button clicked here is the first of the third row.
    QTimer::singleShot(50, gradients, [&] {
        chosen = QApplication::activeModalWidget() == gradients;
        gradients->PresetButton(16)->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, gradients, &QDialog::reject);
    guard.start(3000);
    page.geometryPresetButtons[0]->click();
    EXPECT_TRUE(chosen);
    // Checked apart from the values below, so a failure tells whether the choice or its transfer
    // to the picker went wrong.
    EXPECT_EQ(gradients->SelectedIndex, 16);
    CGeometryPresets::SSet expected{}, set{};
    ASSERT_TRUE(CGeometryPresets::Preset(16, expected));
    float values[256];
    page.geometryPickers[0]->GetValues(values);
    ASSERT_TRUE(CGeometryPresets::GetSet(values, 0, set));
    EXPECT_EQ(set, expected);
    // Exactly one set is in use: the preset filled set 0 and left nothing behind in a further one.
    EXPECT_EQ(CGeometryPresets::SetsInUse(values), 1);
    m_window.reset();  // the dock lets go of the preset with the window
}

// Checks both directions: each command in the list must be disabled and each other command of the
// window enabled. A new command that needs a document has to be added to the list.
TEST_F(MainWindowTest, StartDisablesExactlyTheDocumentCommands)
{
    HDRMainWindow* w = Make();
    const std::set<QAction*> disabled = {
        Part(w, "saveProjectAct"),      Part(w, "saveProjectAsAct"),     Part(w, "saveResultImageAct"),
        Part(w, "printResultImageAct"), Part(w, "sendResultImageToAct"), Part(w, "sendResultImageToQuillonAct"),
        Part(w, "setUndoAct"),          Part(w, "getUndoAct"),           Part(w, "timelineWindowAct"),
        Part(w, "sequencePlayerAct"),   Part(w, "rawModuleAct"),         Part(w, "editExposureLatitudeAct"),
        Part(w, "editWeightMapsAct"),   Part(w, "postProcessingAct"),    Part(w, "showInfoAct"),
        Part(w, "showExifAct"),         Part(w, "showHistogramAct"),     Part(w, "showHistogramMenuAct"),
        Part(w, "showFullscreenAct"),   Part(w, "frameColorAct"),        Part(w, "exportExposureSeriesAct"),
        Part(w, "createExposureSeriesAct"), Part(w, "webAnimationAct"),  Part(w, "videoAnimationAct")};
    int actions = 0;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->parent() != w) continue;  // tool bar toggles, menu actions
        ++actions;
        // count gives 0 or 1 for a set, so its negation is the enabled state expected of this
        // action.
        EXPECT_EQ(a->isEnabled(), !disabled.count(a)) << a->text().toStdString();
    }
    EXPECT_GT(actions, 60);
    // Menus show the actions themselves, so an entry greys out with its action.
    const QList<QAction*> file = Part<QMenu>(w, "fileMenu")->actions();
    EXPECT_TRUE(file.contains(Part(w, "saveResultImageAct")));
    EXPECT_TRUE(Part<QMenu>(w, "projectMenu")->actions().contains(Part(w, "saveProjectAct")));
    EXPECT_EQ(Part<QMenu>(w, "stylesMenu")->actions().first(), Part(w, "styleSheetFreeAct"));
    // The title and the ticks below agree with the default theme: scheme code 2 and font level 1
    // belong to the third and second entries.
    EXPECT_EQ(Part<QMenu>(w, "stylesMenu")->title(), "Styles... (StyleSheet 3)");
    EXPECT_TRUE(Part(w, "styleSheet3Act")->isChecked());
    EXPECT_TRUE(Part(w, "fontSize2Act")->isChecked());
    // The default layout turns the ambient frame colour off on a first start.
    EXPECT_FALSE(Part(w, "frameColorAct")->isChecked());
    EXPECT_EQ(Part(w, "frameColorAct")->text(), "Rahmenfarbe: Graukarte");
    EXPECT_TRUE(Part(w, "paintSizeMediumAct")->isChecked());
    // Keys come from the shortcut file; commands it never looks up have none.
    EXPECT_EQ(Part(w, "newProjectAct")->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(Part(w, "showFullscreenAct")->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(Part(w, "paintSizePlusAct")->shortcut(), QKeySequence(Qt::Key_Plus));
    // An example of a command without a key: its shortcut is expected to be empty.
    EXPECT_TRUE(Part(w, "example1Act")->shortcut().isEmpty());
    // The variants browser takes its keys from its own category.
    const auto* variants = Registered<HDRAlgorithmBrowser>(w, CWindowRegistry::eAlgorithmBrowser);
    // Must hold before the two lines below use the pointer.
    ASSERT_NE(variants->Shortcut("select"), nullptr);
    EXPECT_EQ(variants->Shortcut("select")->key(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(variants->Shortcut("toCenter")->key(), QKeySequence(Qt::Key_C));
    ASSERT_NE(Part<QShortcut>(w, "m_pZoomInShortcut"), nullptr);
    EXPECT_EQ(Part<QShortcut>(w, "m_pZoomInShortcut")->key(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_TRUE(Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock)
                    ->RadarPanel()
                    ->toolTip()
                    .contains("Space"));
}

// Has two halves: which docks and bars are visible after start, and whether the merge-operator
// dock still has the values of a freshly built one. The second half builds such a dock separately
// and compares the two slider by slider.
TEST_F(MainWindowTest, StartUpShowsTheStartPageAloneWithTheMergeOperatorAsBuilt)
{
    TestWindow* w = MakeShown();
    // Of the table's docks only the start page's information dock shows; the picture and its bars wait
    // for a document.
    for (const CWindowRegistry::SEntry& e : CWindowRegistry::Table()) {
        // The table also lists windows that are not docks; they are not looked at here.
        if (!e.dock) continue;
        SCOPED_TRACE(e.objectName);
        // Compares in both directions: the start dock must be visible and each other dock hidden.
        EXPECT_EQ(Registered(w, e.id)->isVisible(), e.id == CWindowRegistry::eInfoDockStart);
    }
    for (const char* name : {"m_pImagePreview", "toolBarImage", "toolBarPaint"})
        EXPECT_FALSE(Part<QWidget>(w, name)->isVisible()) << name;
    EXPECT_TRUE(Part<QWidget>(w, "toolBar")->isVisible());

    // The merge-operator dock starts with what a dock built alone holds (the options' reset of the
    // merge settings, on by default, finds nothing to reset at the start).
    ASSERT_TRUE(w->Session().Options().m_bResetHDRAlgorithm);
    QTemporaryDir settings;
    // Gives the comparison dock a new, empty settings folder of its own, so nothing stored for the
    // main window can influence it.
    CDocumentSession session(settings.path() + "/");
    QMainWindow plain;
    auto* registry = new CWindowRegistry(session, m_prompt, plain);
    // The cast is unchecked and relies on this id building exactly this dock class.
    auto* alone = static_cast<HDROperatorDockWidget*>(registry->Build(CWindowRegistry::eHDROperatorDock));
    auto* merge = Registered<HDROperatorDockWidget>(w, CWindowRegistry::eHDROperatorDock);
    int sliders = 0;
    for (const HDRSlider* s : alone->findChildren<HDRSlider*>()) {
        // Sliders are paired by name, so one without a name has no counterpart to look up.
        if (s->objectName().isEmpty()) continue;
        SCOPED_TRACE(s->objectName().toStdString());
        const auto* twin = merge->findChild<HDRSlider*>(s->objectName());
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->GetValueInt(), s->GetValueInt());
        ++sliders;
    }
    // Makes sure that the comparison really covered the dock's sliders.
    EXPECT_GT(sliders, 20);
    EXPECT_EQ(Part<QComboBox>(merge, "presetCombo")->currentText(),
              Part<QComboBox>(alone, "presetCombo")->currentText());
    // Called while the session and the plain window that the registry was built with still exist.
    registry->DestroyAll();
}

TEST_F(MainWindowTest, EveryActionAndMenuFindsItsIcon)
{
    HDRMainWindow* w = Make();
    for (QAction* a : w->findChildren<QAction*>()) {
        // A widget action puts a widget of its own on the bar and shows no icon there, so it is
        // left out. Actions owned by docks, menus or bars are left out by the parent check.
        if (a->parent() == w && !qobject_cast<QWidgetAction*>(a)) {
            EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
        }
    }
    for (QMenu* m : {Part<QMenu>(w, "projectMenu"), Part<QMenu>(w, "stylesMenu"), Part<QMenu>(w, "fontSizeMenu")})
        EXPECT_FALSE(m->icon().isNull());
    EXPECT_FALSE(ToolBarWidget<QPushButton>(w, "m_pLogoToolBarAction")->icon().isNull());
    // Compares the complete list of sizes: the icon offers 16 by 16 and nothing else.
    EXPECT_EQ(Part(w, "paintBrushAct")->icon().availableSizes(), QList<QSize>({QSize(16, 16)}));
}

TEST_F(MainWindowTest, TheStartPagesShowTheirPictureAndTheExamplesAreReachable)
{
    HDRMainWindow* w = Make();
    // The start texts name their picture relative to the data folder, wherever the program runs.
    for (CInfoDock* dock : {Registered<CInfoDock>(w, CWindowRegistry::eInfoDock),
                            Registered<CInfoDock>(w, CWindowRegistry::eInfoDockStart)}) {
        SCOPED_TRACE(dock->objectName().toStdString());
        // The path is relative, so the picture appears only if the document resolves it. The text
        // is checked first and the picture data afterwards.
        ASSERT_TRUE(dock->Text().contains("<img src=\"../images/back.png\"")) << dock->Text().toStdString();
        auto* browser = dock->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        // What the page shows: the resource its document gives (a sealed one, which reads the data folder).
        const QByteArray bytes =
            browser->document()->resource(QTextDocument::ImageResource, QUrl("../images/back.png")).toByteArray();
        // fromData gives a null image for empty or undecodable bytes, so this covers both a
        // picture that was not found and a damaged one.
        EXPECT_FALSE(QImage::fromData(bytes).isNull());
    }
    // The welcome window greets with the start page, and every picture its page names is found.
    auto* welcome = Registered<HDRWelcomeWindow>(w, CWindowRegistry::eWelcomeWindow);
    const auto* texts = w->findChild<HDRDownloadedTexts*>();
    ASSERT_NE(texts, nullptr);
    // startsWith accepts an empty prefix for any text. Without this line the comparison below
    // would pass even if no start page had been loaded.
    ASSERT_FALSE(texts->StartPageText().isEmpty());
    EXPECT_TRUE(welcome->Text().startsWith(texts->StartPageText())) << welcome->Text().toStdString();
    // Adds one known picture, so the loop below has at least one to check whatever the page itself
    // contains.
    welcome->AppendText(QStringLiteral("<p><img src=\"../images/back.png\"></p>"));
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto m = image.globalMatch(welcome->Text()); m.hasNext();) {
        const QString source = m.next().captured(1);
        SCOPED_TRACE(source.toStdString());
        const QByteArray bytes =
            welcome->TextBrowser()->document()->resource(QTextDocument::ImageResource, QUrl(source)).toByteArray();
        EXPECT_FALSE(QImage::fromData(bytes).isNull());
    }
    // Its page lies on the start page's light background, whatever the theme: its text must stand out on it.
    const auto luminance = [](const QColor& c) {
        // Turns a colour channel from its gamma-encoded value between 0 and 1 into linear light,
        // as the sRGB relative luminance requires; the three results are then weighted by how
        // bright each colour looks.
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    // A style sheet sets a widget's colours when the widget is polished, which normally happens on
    // showing. This window is not shown, so without this call the palette could still hold the
    // colours from before.
    welcome->TextBrowser()->ensurePolished();
    const double text = luminance(welcome->TextBrowser()->palette().color(QPalette::Text));
    const double page = luminance(QColor(0xb0, 0xb0, 0xc0));
    // The contrast ratio of lighter to darker, with 4.5 as the minimum. The page colour has a
    // luminance of about 0.44: black text gives 0.49 / 0.05, about 9.8, and passes, while white
    // gives 1.05 / 0.49, about 2.1, and fails.
    EXPECT_GE((std::max(text, page) + 0.05) / (std::min(text, page) + 0.05), 4.5);
    const QList<QAction*> entries = Part<QMenu>(w, "projectMenu")->actions();
    for (QAction* example : {Part(w, "example1Act"), Part(w, "example2Act"), Part(w, "example3Act")})
        EXPECT_TRUE(entries.contains(example)) << example->icon().name().toStdString();
}

TEST_F(MainWindowTest, ToolBarSetsAndThePaintBar)
{
    TestWindow* w = MakeShown();
    // Counts how often a widget stands on the main tool bar. Visibility alone would not show a
    // widget that was added twice, so the checks distinguish 0, 1 and more.
    auto showing = [w](QWidget* x) {
        int n = 0;
        for (QAction* a : Part<QToolBar>(w, "toolBar")->actions())
            n += Part<QToolBar>(w, "toolBar")->widgetForAction(a) == x ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(ToolBarWidget<QPushButton>(w, "m_pLogoToolBarAction")->isVisible());
    w->setupToolBar(false);
    QApplication::processEvents();  // the bar lays out its widgets
    EXPECT_TRUE(ToolBarWidget<QPushButton>(w, "m_pLogoToolBarAction")->isVisible());
    EXPECT_EQ(showing(ToolBarWidget<QPushButton>(w, "m_pLogoToolBarAction")), 1);

    w->setupToolBar(true);  // no sibling programs: neither hand-over nor combo box
    EXPECT_FALSE(Part<QToolBar>(w, "toolBar")->actions().contains(Part(w, "sendResultImageToQuillonAct")));
    // The size after the first call is the reference: a second call must rebuild the set and not
    // append to it.
    const qsizetype documentSet = Part<QToolBar>(w, "toolBar")->actions().size();
    w->setupToolBar(true);
    EXPECT_EQ(Part<QToolBar>(w, "toolBar")->actions().size(), documentSet);

    w->SiblingPrograms() = {"Sibling A", "Sibling B"};
    // The window fills this box from the sibling list at construction, which ran without any
    // siblings here. Changing the list alone would leave the box empty.
    ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->addItems(w->SiblingPrograms());
    w->setupToolBar(true);
    EXPECT_TRUE(Part<QToolBar>(w, "toolBar")->actions().contains(Part(w, "sendResultImageToQuillonAct")));
    QApplication::processEvents();
    EXPECT_TRUE(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->isVisible());
    w->setupToolBar(false);
    EXPECT_FALSE(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->isVisible());
    EXPECT_EQ(showing(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")), 0);
    // Called twice on purpose: the combo box must survive being taken off and put back, stay
    // visible, and stand on the bar once.
    w->setupToolBar(true);
    w->setupToolBar(true);
    QApplication::processEvents();
    EXPECT_TRUE(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->isVisible());
    EXPECT_FALSE(ToolBarWidget<QPushButton>(w, "m_pLogoToolBarAction")->isVisible());
    EXPECT_EQ(showing(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")), 1);
    // Choosing another sibling is remembered.
    ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->setCurrentIndex(1);
    // Reads the file through a new settings object, so the check sees what was stored and not what
    // the window remembers. Index 1 is the second name.
    EXPECT_EQ(QSettings(UserFolder() + "selectedexternal.ini", QSettings::IniFormat).value("Selected"), "Sibling B");

    // The size steps stand on either side of the brush-size slider.
    const QList<QAction*> paint = Part<QToolBar>(w, "toolBarPaint")->actions();
    const qsizetype minus = paint.indexOf(Part(w, "paintSizeMinusAct")),
                    plus = paint.indexOf(Part(w, "paintSizePlusAct"));
    // indexOf returns -1 for a missing action, and the index arithmetic below would then point at
    // the wrong entries.
    ASSERT_GE(minus, 0);
    // A distance of two leaves room for exactly one entry between the steps, and the next check
    // requires it to be the slider.
    EXPECT_EQ(plus, minus + 2);
    EXPECT_EQ(Part<QToolBar>(w, "toolBarPaint")->widgetForAction(paint[minus + 1]),
              Part<HDRImagePreview>(w, "m_pImagePreview")->BrushSizeSlider());

    // The paint bar shows only while weight maps are painted.
    EXPECT_FALSE(Part<QToolBar>(w, "toolBarPaint")->isVisible());
    // The bar's own toggle must not bring it up, because its visibility belongs to the paint view.
    Part<QToolBar>(w, "toolBarPaint")->toggleViewAction()->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Part<QToolBar>(w, "toolBarPaint")->isVisible());
    EXPECT_FALSE(Part<QToolBar>(w, "toolBar")->toggleViewAction()->isEnabled());
    // Without a document there is nothing to paint: the view closes again at once (the paint
    // view with a document is tested with the document commands).
    Part(w, "editWeightMapsAct")->setEnabled(true);
    Part(w, "editWeightMapsAct")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Part(w, "editWeightMapsAct")->isChecked());
    EXPECT_FALSE(Part<QToolBar>(w, "toolBarPaint")->isVisible());

    // Size presets, colours and tools keep one choice.
    Part(w, "paintSizeLargeAct")->trigger();
    EXPECT_FALSE(Part(w, "paintSizeMediumAct")->isChecked());
    EXPECT_TRUE(Part(w, "paintSizeLargeAct")->isChecked());
    Part(w, "paintColorRedAct")->trigger();
    Part(w, "paintColorBlueAct")->trigger();
    EXPECT_FALSE(Part(w, "paintColorRedAct")->isChecked());
    // Choosing a tool switches the view's painting on with the brush sliders' factors and the
    // weight colour; unchecking the last tool switches it off. (Without a document the tools are
    // disabled: enabled here as a document would.)
    HDRImagePreview* view = Part<HDRImagePreview>(w, "m_pImagePreview");
    _QPreviewLabel* label = view->m_pPreviewLabel;
    // The stamp tool is deliberately not enabled, which the check further down relies on to show
    // that choosing one tool does not enable another.
    for (const char* name : {"paintBrushAct", "paintEraseAct", "paintColorBlueAct"}) Part(w, name)->setEnabled(true);
    Part(w, "paintColorBlueAct")->trigger();
    view->BrushSizeSlider()->setValue(50);
    Part(w, "paintBrushAct")->trigger();
    EXPECT_TRUE(label->m_bPaintMode);
    // The slider's factor is spread so that the brush never shrinks to nothing: 0 would give 0.04
    // and 1 gives 4.0. The opacity below works the same way and runs from 0.1 to 2.0.
    EXPECT_NEAR(label->m_fBrushSize, 4.0f * (0.99f * view->GetBrushSliderValue() + 0.01f), 1e-5f);
    EXPECT_NEAR(label->m_fBrushOpacity, 1.9f * view->GetBrushOpacitySliderValue() + 0.1f, 1e-5f);
    EXPECT_EQ(label->m_uiBrushRed, 0u);
    EXPECT_EQ(label->m_uiBrushBlue, 255u);
    // Choosing the eraser releases the brush, yet painting stays on because one tool is still
    // checked.
    Part(w, "paintEraseAct")->trigger();
    EXPECT_FALSE(Part(w, "paintBrushAct")->isChecked());
    EXPECT_FALSE(Part(w, "paintStampAct")->isEnabled());
    EXPECT_TRUE(label->m_bPaintMode);
    // Triggering the checked tool again unchecks it. The tools allow at most one choice, not
    // exactly one, and with none left painting ends and the brush size goes back to 1.
    Part(w, "paintEraseAct")->trigger();
    EXPECT_FALSE(label->m_bPaintMode);
    EXPECT_EQ(label->m_fBrushSize, 1.0f);
    // One size step is 0.030303031 of the brush-size slider's range (1..100).
    QAbstractSlider* size = Part<HDRImagePreview>(w, "m_pImagePreview")->BrushSizeSlider();
    size->setValue(10);
    Part(w, "paintSizeMinusAct")->trigger();
    // The range from 1 to 100 spans 99 units, and 99 times 0.030303031 is 3. One step down
    // therefore leads from 10 to 7, and one step up leads back.
    EXPECT_EQ(size->value(), 7);
    Part(w, "paintSizePlusAct")->trigger();
    EXPECT_EQ(size->value(), 10);
}

// Changes several view settings, closes the window, and expects a second window to take them over
// from window.ini. The second window is then closed too, to show that storing what was restored
// changes nothing.
TEST_F(MainWindowTest, WindowIniRoundTrip)
{
    TestWindow* w = MakeShown();
    w->resize(900, 640);
    w->move(30, 40);
    // These commands are disabled without a document, and triggering a disabled action does
    // nothing.
    for (QAction* a :
         {Part(w, "showExifAct"), Part(w, "showHistogramAct"), Part(w, "showHistogramMenuAct"), Part(w, "showInfoAct")})
        a->setEnabled(true);
    Part(w, "showExifAct")->trigger();
    Part(w, "showHistogramAct")->trigger();
    // toggle() changes the tick even on a disabled action, so this one needs no enabling.
    Part(w, "frameColorAct")->toggle();
    Part(w, "compareWindowAct")->trigger();
    Part<HDRImagePreview>(w, "m_pImagePreview")->AdditionalButton()->setChecked(true);
    QApplication::processEvents();
    // Taken before closing, because the first window no longer exists when the values are
    // compared.
    const QSize presets = Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)->size();
    const QRect geometry = w->geometry();
    ASSERT_TRUE(w->close());
    // From here on the file is the only link between the two windows.
    m_window.reset();

    const QSettings ini(UserFolder() + "window.ini", QSettings::IniFormat);
    for (const char* key :
         {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height", "infoact/checked",
          "infodock/width", "infodock/height", "exifact/checked", "histogramact/checked", "framecoloract/checked",
          "imagepreview/additional/checked", "comparewindowact/checked", "timelinewindowact/checked"})
        EXPECT_TRUE(ini.contains(key)) << key;
    EXPECT_EQ(ini.value("presetsdock/width").toInt(), presets.width());

    TestWindow* again = Make();
    EXPECT_TRUE(Part(again, "showExifAct")->isChecked());
    EXPECT_TRUE(Part(again, "showHistogramAct")->isChecked());
    // The first window had only showHistogramAct triggered. The tick here shows that the menu's
    // twin action follows it.
    EXPECT_TRUE(Part(again, "showHistogramMenuAct")->isChecked());
    EXPECT_TRUE(Part(again, "frameColorAct")->isChecked());
    EXPECT_EQ(Part(again, "frameColorAct")->text(), "Rahmenfarbe: Ambient");
    EXPECT_TRUE(Part(again, "compareWindowAct")->isChecked());
    EXPECT_TRUE(Part<HDRImagePreview>(again, "m_pImagePreview")->AdditionalButton()->isChecked());
    EXPECT_FALSE(Part(again, "timelineWindowAct")->isChecked());  // no restore points, so no timeline
    again->show();
    QApplication::processEvents();
    // The geometry comes back, except that a window wider than the screen (the offscreen screen is
    // narrower than the window's tool bars) is made as narrow as the screen and its contents allow.
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_EQ(again->geometry().topLeft(), geometry.topLeft());
    EXPECT_EQ(again->height(), geometry.height());
    // An example with a screen 800 wide and contents that need at least 850: a window stored at
    // 900 comes back at 850. If the contents needed only 700 it would come back at 800. A window
    // that fits the screen keeps its width.
    EXPECT_EQ(again->width(),
              geometry.width() <= screenWidth ? geometry.width() : qMax(screenWidth, again->minimumSizeHint().width()));
    EXPECT_EQ(Registered<HDRPresetsDockWidget>(again, CWindowRegistry::ePresetsDock)->size(), presets);
    ASSERT_TRUE(again->close());
    m_window.reset();
    // The same width after a second close: the dock does not grow or shrink a little with each
    // session.
    EXPECT_EQ(QSettings(UserFolder() + "window.ini", QSettings::IniFormat).value("presetsdock/width").toInt(),
              presets.width());
}

TEST_F(MainWindowTest, PartialWindowIniKeepsTheDefaults)
{
    {
        // The block ends the life of the settings object, and its destructor writes the file.
        // Without it the window could be built before the values are on disk.
        QSettings ini(UserFolder() + "window.ini", QSettings::IniFormat);
        ini.setValue("presetsdock/width", 777);  // without its height: ignored
        ini.setValue("histogramact/checked", true);
        ini.setValue("framecoloract/checked", false);  // equal to the default layout's state: no toggle
    }
    TestWindow* w = Make();
    EXPECT_NE(Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)->width(), 777);
    EXPECT_TRUE(Part(w, "showHistogramAct")->isChecked());
    EXPECT_TRUE(Part(w, "showHistogramMenuAct")->isChecked());
    EXPECT_EQ(Part(w, "frameColorAct")->text(), "Rahmenfarbe: Graukarte");
    // The window is not shown here, so isVisible() would be false for both docks. isVisibleTo()
    // asks whether a dock would appear once the window does.
    EXPECT_FALSE(Registered<CInfoDock>(w, CWindowRegistry::eInfoDock)->isVisibleTo(w));
    EXPECT_TRUE(Registered<CInfoDock>(w, CWindowRegistry::eInfoDockStart)->isVisibleTo(w));
}

// The docks work in two pairs, exposure with merge operator and presets with post-processing. A
// mode shows one pair, highlights one dock of it and sets the two edit ticks to match.
TEST_F(MainWindowTest, DockSwitchingModes)
{
    TestWindow* w = MakeShown();
    // One row per mode: which pair is visible, which dock is highlighted and which ticks are set.
    // The row for no dock has a null highlight, which equals no dock, so every highlight must be
    // off.
    struct Case {
        HDRMainWindow::EDockWidget mode;
        bool hdrPair, ppPair;
        QDockWidget* highlighted;
        bool editChecked, ppChecked;
    };
    const Case cases[] = {
        {HDRMainWindow::eEXPOSURE_DOCK, true, false,
         Registered<CExposureDock>(w, CWindowRegistry::eExposureSeriesDock), true, false},
        {HDRMainWindow::eOPERATOR_DOCK, true, false,
         Registered<HDROperatorDockWidget>(w, CWindowRegistry::eHDROperatorDock), false, false},
        {HDRMainWindow::ePRESETS_DOCK, false, true, Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock),
         false, true},
        {HDRMainWindow::ePOSTPROCESSING_DOCK, false, true,
         Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock), false, true},
        {HDRMainWindow::eNO_DOCK, false, false, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        w->updateDockWidgets(c.mode);
        QApplication::processEvents();
        EXPECT_EQ(Registered<CExposureDock>(w, CWindowRegistry::eExposureSeriesDock)->isVisible(), c.hdrPair);
        EXPECT_EQ(Registered<HDROperatorDockWidget>(w, CWindowRegistry::eHDROperatorDock)->isVisible(), c.hdrPair);
        EXPECT_EQ(Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)->isVisible(), c.ppPair);
        EXPECT_EQ(Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock)->isVisible(), c.ppPair);
        auto* exposureDock = Registered<CExposureDock>(w, CWindowRegistry::eExposureSeriesDock);
        // The title prefix is this dock's highlight mark. Comparing two truth values also tests
        // that the prefix disappears again when the highlight moves on.
        EXPECT_EQ(exposureDock->windowTitle().startsWith(">> "), exposureDock == c.highlighted);
        for (HDRDockWidget* d : {Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)})
            EXPECT_EQ(d->IsHighlighted(), d == c.highlighted) << d->objectName().toStdString();
        auto* operatorDock = Registered<HDROperatorDockWidget>(w, CWindowRegistry::eHDROperatorDock);
        EXPECT_EQ(operatorDock->IsHighlighted(), operatorDock == c.highlighted);
        // A dock of its own marks the highlight in its title.
        QDockWidget* post = Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock);
        EXPECT_EQ(post->windowTitle().startsWith(">> "), post == c.highlighted);
        EXPECT_EQ(Part(w, "editExposureLatitudeAct")->isChecked(), c.editChecked);
        EXPECT_EQ(Part(w, "postProcessingAct")->isChecked(), c.ppChecked);
    }
    // A dock that becomes visible by itself (a clicked tab) takes the highlight.
    w->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
    // Hiding and showing the dock gives it the same visibility change as a click on its tab,
    // without any mouse events.
    Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)->hide();
    Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)->show();
    QApplication::processEvents();
    EXPECT_TRUE(Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)->IsHighlighted());
    EXPECT_FALSE(Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock)
                     ->windowTitle()
                     .startsWith(">> "));
    // The highlight moved within the pair, so the tick for post-processing stays.
    EXPECT_TRUE(Part(w, "postProcessingAct")->isChecked());

    // The start screen hides everything but the start information dock.
    w->hideAllSubWindows();
    QApplication::processEvents();
    // The casts give the list one common element type, which the loop needs in order to mix docks,
    // the preview and a tool bar.
    for (QWidget* d : {static_cast<QWidget*>(Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock)),
                       static_cast<QWidget*>(Registered<CExifDock>(w, CWindowRegistry::eExifDock)),
                       static_cast<QWidget*>(Part<HDRImagePreview>(w, "m_pImagePreview")),
                       static_cast<QWidget*>(Part<QToolBar>(w, "toolBarImage"))})
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
    EXPECT_TRUE(Registered<CInfoDock>(w, CWindowRegistry::eInfoDockStart)->isVisible());
}

// Checks the link in both directions: an action opens its dock, and closing the dock takes the
// tick off again. The histogram has two actions that must agree at each step.
TEST_F(MainWindowTest, ViewTogglesFollowTheirDocks)
{
    TestWindow* w = MakeShown();
    for (QAction* a : {Part(w, "showHistogramAct"), Part(w, "showHistogramMenuAct"), Part(w, "showExifAct")})
        a->setEnabled(true);
    Part(w, "showHistogramMenuAct")->trigger();
    EXPECT_TRUE(Part(w, "showHistogramAct")->isChecked());
    EXPECT_TRUE(Registered<CHistogramDock>(w, CWindowRegistry::eHistogramDock)->isVisible());
    // Stands for the close button in the dock's title bar; no action is involved on this way.
    Registered<CHistogramDock>(w, CWindowRegistry::eHistogramDock)->close();
    EXPECT_FALSE(Part(w, "showHistogramAct")->isChecked());
    EXPECT_FALSE(Part(w, "showHistogramMenuAct")->isChecked());
    Part(w, "showExifAct")->trigger();
    EXPECT_TRUE(Registered<CExifDock>(w, CWindowRegistry::eExifDock)->isVisible());
    Registered<CExifDock>(w, CWindowRegistry::eExifDock)->close();
    EXPECT_FALSE(Part(w, "showExifAct")->isChecked());
    Part(w, "compareWindowAct")->trigger();
    EXPECT_TRUE(Registered<CCompareDockWidget>(w, CWindowRegistry::eCompareDock)->isVisible());
    Registered<CCompareDockWidget>(w, CWindowRegistry::eCompareDock)->close();
    EXPECT_FALSE(Part(w, "compareWindowAct")->isChecked());
    Part(w, "frameColorAct")->toggle();
    EXPECT_EQ(Part(w, "frameColorAct")->text(), "Rahmenfarbe: Ambient");

    // "Fenster zurücksetzen" brings back the default layout: 80 % of the screen, centred, frame colour off.
    w->resize(300, 200);
    Part(w, "restoreDefaultWindowStateAct")->trigger();
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The product is cut off, not rounded: a screen 1366 wide gives 1092.8 and so 1092. The
    // expected value has to be computed in float and cast in the same way to match to the pixel.
    EXPECT_EQ(w->size(), QSize(static_cast<int>(screen.width() * 0.8f), static_cast<int>(screen.height() * 0.8f)));
    EXPECT_FALSE(Part(w, "frameColorAct")->isChecked());
    EXPECT_EQ(w->toolBarArea(Part<QToolBar>(w, "toolBarPaint")), Qt::TopToolBarArea);
    // A break before the paint bar puts it on a row of its own below the others.
    EXPECT_TRUE(w->toolBarBreak(Part<QToolBar>(w, "toolBarPaint")));
}

TEST_F(MainWindowTest, FullScreenRoundTrip)
{
    TestWindow* w = MakeShown();
    Part(w, "showFullscreenAct")->setEnabled(true);
    w->updateDockWidgets(HDRMainWindow::eOPERATOR_DOCK);
    Part(w, "showExifAct")->setEnabled(true);
    Part(w, "showExifAct")->trigger();
    QApplication::processEvents();
    // The normal geometry, which must come back to the pixel after leaving full screen.
    const QRect normal = w->geometry();
    QWidget* const watched[] = {Registered<CExposureDock>(w, CWindowRegistry::eExposureSeriesDock),
                                Registered<HDROperatorDockWidget>(w, CWindowRegistry::eHDROperatorDock),
                                Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock),
                                Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock),
                                Registered<CHistogramDock>(w, CWindowRegistry::eHistogramDock),
                                Registered<CExifDock>(w, CWindowRegistry::eExifDock),
                                Registered<CInfoDock>(w, CWindowRegistry::eInfoDock),
                                Part<QToolBar>(w, "toolBarPaint"),
                                Part<QToolBar>(w, "toolBar"),
                                Registered<CCompareDockWidget>(w, CWindowRegistry::eCompareDock),
                                Registered<HDRTimelineDockWidget>(w, CWindowRegistry::eTimelineDock)};
    // Filled in the order of watched, so the same index names the same widget when the states are
    // compared afterwards. Each widget must return to its own earlier state, hidden ones included.
    std::vector<bool> before;
    for (QWidget* x : watched) before.push_back(x->isVisible());
    // Starts with fitting off, so that the check after the switch proves that full screen turned
    // it on.
    Part<HDRImagePreview>(w, "m_pImagePreview")->FitButton()->setChecked(false);

    Part(w, "showFullscreenAct")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w->IsFullscreen());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_TRUE(Part<HDRImagePreview>(w, "m_pImagePreview")->FitButton()->isChecked());
    for (QWidget* x : watched) EXPECT_FALSE(x->isVisible()) << x->objectName().toStdString();
    // Commands that would show a dock or rebuild the layout are locked as long as full screen
    // lasts.
    for (QAction* a : {Part(w, "editExposureLatitudeAct"), Part(w, "postProcessingAct"), Part(w, "showExifAct"),
                       Part(w, "showHistogramMenuAct"), Part(w, "restoreDefaultWindowStateAct")})
        EXPECT_FALSE(a->isEnabled());

    // Escape leaves full screen through the application-wide filter.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the preview and not to the window. It arrives only because the window filters the
    // events of the whole application, and the true result says that the key was consumed.
    EXPECT_TRUE(QApplication::sendEvent(Part<HDRImagePreview>(w, "m_pImagePreview"), &esc));
    QApplication::processEvents();
    EXPECT_FALSE(w->IsFullscreen());
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->geometry(), normal);
    EXPECT_FALSE(
        Part<HDRImagePreview>(w, "m_pImagePreview")->FitButton()->isChecked());  // the actual-size button was clicked
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(watched[i]->isVisible(), before[i]) << watched[i]->objectName().toStdString();
    for (QAction* a : {Part(w, "editExposureLatitudeAct"), Part(w, "postProcessingAct"), Part(w, "showExifAct"),
                       Part(w, "restoreDefaultWindowStateAct")})
        EXPECT_TRUE(a->isEnabled());
    // Outside full screen Escape is passed on.
    EXPECT_FALSE(w->eventFilter(Part<HDRImagePreview>(w, "m_pImagePreview"), &esc));

    // A maximized window is maximized again afterwards.
    w->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    // Uses the direct call instead of the action. The window has to remember that it was
    // maximized, since going back to a normal window would lose that state.
    w->SetFullscreenTo(true);
    QApplication::processEvents();
    EXPECT_TRUE(w->isFullScreen());
    w->SetFullscreenTo(false);
    QApplication::processEvents();
    EXPECT_TRUE(w->isMaximized());
    EXPECT_FALSE(w->isFullScreen());
}

TEST_F(MainWindowTest, EventFilterSwallowsToolTipsWhenOffAndWheelsOnPlainComboBoxes)
{
    TestWindow* w = Make();
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // A filter that returns false lets the event through, and true swallows it. The same tool-tip
    // event is used for both settings, so the option is the only difference.
    EXPECT_FALSE(w->eventFilter(Part<QToolBar>(w, "toolBar"), &tip));
    w->Session().Options().m_bToolTips = false;  // "ToolTips Aktivieren" edited, not applied
    EXPECT_TRUE(w->eventFilter(Part<QToolBar>(w, "toolBar"), &tip));

    QComboBox plain;
    plain.addItems({"a", "b", "c"});
    // An angle of -120 is one wheel notch downwards. Unfiltered, it would move the box from entry
    // 0 to entry 1.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    ::testing::internal::CaptureStdout();
    // Goes through the application, so the installed filter is tested here and not just a direct
    // call of the method.
    QApplication::sendEvent(&plain, &wheel);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(plain.currentIndex(), 0);
    EXPECT_NE(out.find("Wheel event of a 'QComboBox' caught."), std::string::npos);
    GUI::CComboBox own;  // the kit's combo box decides about its wheel itself
    EXPECT_FALSE(w->eventFilter(&own, &wheel));

    // Files may be dropped on the window, plain text may not.
    QMimeData text, files;
    text.setText("hello");
    files.setUrls({QUrl::fromLocalFile("/tmp/a.jpg")});
    QDragEnterEvent textDrag(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent fileDrag(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // The handler is called directly, so no real drag is needed, and its verdict is read from the
    // event's accepted flag.
    w->dragEnterEvent(&textDrag);
    w->dragEnterEvent(&fileDrag);
    EXPECT_FALSE(textDrag.isAccepted());
    EXPECT_TRUE(fileDrag.isAccepted());
}

TEST_F(MainWindowTest, SiblingProgramsComeFromTheFamilyFolder)
{
    const QString family = m_home.path() + "/Quillon Series/";
    ASSERT_TRUE(QDir().mkpath(family));
    const QString program = m_home.path() + "/sibling-program";
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file is empty and is not started; it only has to exist and be executable. The copy made
    // below takes these permissions along.
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    const QString other = m_home.path() + "/other-program";
    ASSERT_TRUE(QFile::copy(program, other));
    // Writes one description file the way an installed sibling leaves it: the name to show and the
    // path of its program.
    auto writeVersion = [&](const char* file, const char* name, const QString& application) {
        QSettings ini(family + file, QSettings::IniFormat);
        ini.setValue("Display_Name", name);
        ini.setValue("Application", application);
        ini.setValue("Version_Family", 1);
    };
    writeVersion("A.ini", "Installed", program);
    writeVersion("B.ini", "Uninstalled", m_home.path() + "/gone");
    writeVersion("C.ini", "Installed", other);  // the same name again: the remembered choice is the later one
    // Stored before the window is built, because the choice is restored at construction. It is
    // remembered by name and not by position, so with two equal names the later entry, index 1,
    // becomes current.
    QSettings(UserFolder() + "selectedexternal.ini", QSettings::IniFormat).setValue("Selected", "Installed");

    TestWindow* w = Make();
    // The sibling whose program does not exist is left out, and the others keep the order of their
    // files.
    EXPECT_EQ(w->SiblingPrograms(), QStringList({"Installed", "Installed"}));
    ASSERT_EQ(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->count(), 2);
    EXPECT_EQ(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->currentIndex(), 1);
    w->setupToolBar(true);
    EXPECT_TRUE(Part<QToolBar>(w, "toolBar")->actions().contains(Part(w, "sendResultImageToQuillonAct")));
}

// A recovery project is offered only at a start without a message. What happens to its files
// depends on the answer and on the load: they go after "Nein" or a successful load and stay after
// a failed one, so the work is not lost.
TEST_F(MainWindowTest, RecoveryQuestion)
{
    // Creates the project file and a nested data folder with a file in it, so that removing the
    // data has to work through the whole tree. It runs again for each case because a previous one
    // may have removed everything.
    auto makeRecovery = [this] {
        QFile f(UserFolder() + "Recover.brelvio");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nVersion=200\n");
        f.close();
        ASSERT_TRUE(QDir().mkpath(UserFolder() + "Recover.data/sub"));
        QFile buf(UserFolder() + "Recover.data/sub/CMap0000.dat");
        ASSERT_TRUE(buf.open(QIODevice::WriteOnly));
    };
    // The answer is the index of a button in the order in which the question lists them, as
    // ScriptedPrompt expects.
    struct Case {
        const char* name;
        int answer;  // 0 "Ja", 1 "Nein"
        bool loadSucceeds;
        bool removed;
        bool saveEnabled;
    };
    const Case cases[] = {
        {"declined", 1, false, true, false},
        {"accepted and loaded", 0, true, true, true},
        {"accepted, loading failed", 0, false, false, false},
    };
    TestWindow* w = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeRecovery();
        m_prompt = ScriptedPrompt({c.answer});
        w->messages.clear();
        w->loadSucceeds = c.loadSucceeds;
        // One window serves all cases, so the state is cleared first. An enabled action afterwards
        // can come only from the case at hand.
        Part(w, "saveProjectAct")->setEnabled(false);
        w->OfferRecoveryAndInterpret(QString());
        ASSERT_EQ(m_prompt.asked.size(), 1u);
        EXPECT_EQ(m_prompt.asked[0].title, "Automatisch gespeichertes Projekt");
        EXPECT_EQ(m_prompt.asked[0].buttons, QStringList({"Ja", "Nein"}));
        // Declining still interprets a message, the empty one of the start, while accepting passes
        // on the path of the recovery file.
        EXPECT_EQ(w->messages, QStringList({c.answer == 0 ? UserFolder() + "Recover.brelvio" : QString()}));
        EXPECT_EQ(QFile::exists(UserFolder() + "Recover.brelvio"), !c.removed);
        EXPECT_EQ(QDir(UserFolder() + "Recover.data").exists(), !c.removed);
        EXPECT_EQ(Part(w, "saveProjectAct")->isEnabled(), c.saveEnabled);
        // A recovered project gets no path of its own, so the recovery file does not become the
        // place the user saves to.
        EXPECT_TRUE(w->ProjectPath().isEmpty());
    }
    // With a start message nothing is asked and the recovery project stays for a later start.
    makeRecovery();
    // Holds an answer that would accept the recovery. If the question were asked by mistake, it
    // would be recorded and the next check would fail.
    m_prompt = ScriptedPrompt({0});
    w->OfferRecoveryAndInterpret(QStringLiteral("/tmp/a.jpg"));
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_TRUE(QFile::exists(UserFolder() + "Recover.brelvio"));
}

TEST_F(MainWindowTest, ClosingSweepsOnlyRestorePointFolders)
{
    // Only "temp" followed by digits to the end of the name, in lower case, is a restore-point
    // folder. The other names each miss that in one respect: other letters after it, something
    // before it, something behind the number, or a capital.
    for (const char* d : {"temp0", "temp17", "templates", "mytemp3", "temp5x", "Temp2"})
        ASSERT_TRUE(QDir().mkpath(UserFolder() + d + "/inner"));
    TestWindow* w = MakeShown();
    ASSERT_TRUE(w->close());
    for (const char* gone : {"temp0", "temp17"}) EXPECT_FALSE(QDir(UserFolder() + gone).exists()) << gone;
    // Looks for the inner folder, so a folder that was emptied but left in place would be noticed
    // as well.
    for (const char* kept : {"templates", "mytemp3", "temp5x", "Temp2"})
        EXPECT_TRUE(QDir(UserFolder() + kept + "/inner").exists()) << kept;
}

TEST_F(MainWindowTest, ClosingIsRefusedWhileBusyAndAsksToSaveChanges)
{
    TestWindow* w = MakeShown();
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_FALSE(w->close());
    MP_UI_SetIsCalculatingMode(0);
    MP_UI_SetAnimMode(1);
    EXPECT_FALSE(w->close());
    MP_UI_SetAnimMode(0);
    // A busy window refuses without asking anything, and as the next line shows it stores nothing
    // either: window.ini is written when the window really closes.
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_FALSE(QFile::exists(UserFolder() + "window.ini"));

    // Unsaved changes: "Abbrechen" keeps the window open, "Nein" closes it.
    CEngineState::SetAskForSaveProject(true);
    // The question is prepared with both the flag and an enabled save command in place.
    Part(w, "saveProjectAct")->setEnabled(true);
    // Two answers for two attempts: the first close() takes 2, "Abbrechen", and the second takes
    // 1, "Nein".
    m_prompt = ScriptedPrompt({2, 1});
    EXPECT_FALSE(w->close());
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].informativeText, "Projekt nicht gespeichert. Speichern?");
    EXPECT_EQ(m_prompt.asked[0].buttons, QStringList({"Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(m_prompt.asked[0].escapeButton, 2);  // Escape keeps the window open as "Abbrechen" does
    EXPECT_FALSE(QFile::exists(UserFolder() + "window.ini"));
    EXPECT_TRUE(w->close());
    // The count goes from one to two, so the second attempt asked again and did not reuse the
    // first answer.
    EXPECT_EQ(m_prompt.asked.size(), 2u);
    EXPECT_TRUE(QFile::exists(UserFolder() + "window.ini"));
}

// Replace takes its values from the theme of the living window. After the window is gone it falls
// back to neutral ones, and an offset such as "+1" or "-2" is consumed together with its code, so
// no stray characters are left in the sheet.
TEST_F(MainWindowTest, WidgetKitStylesThroughTheWindowWhileItLives)
{
    Make();
    EXPECT_EQ(GUI::CStyleSheetCodes::Replace("#STYLE_BACKGROUND"), "#282828");
    m_window.reset();
    // Without the window no code reaches Qt's parser: each gets the neutral value of its kind.
    EXPECT_EQ(GUI::CStyleSheetCodes::Replace("a { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: "
                                             "STYLE_BORDERRADIUS-2; font-size: STYLE_FONTSIZEMENU; }"),
              "a { border: 1px solid #7f7f7f; border-radius: 0px; font-size: 11px; }");
    QColor color;
    // Reading a colour reports failure without a window, so a caller has to check the result
    // before using the colour.
    EXPECT_FALSE(GUI::CStyleSheetCodes::ReadColor("STYLE_BACKGROUND", color));
}

TEST_F(MainWindowTest, StyleSheetLeavesNoCodeBehindInAnyTheme)
{
    QFile css(QStringLiteral(":/styles/style_flat.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(css.readAll());
    // Makes sure that the sheet contains codes at all; otherwise finding none afterwards would
    // prove nothing.
    ASSERT_TRUE(text.contains("STYLE_"));
    HDRMainWindow* w = Make();
    for (int code : {0, 1, 2, 3, 4, 5, 6, 99})
        for (int font : {0, 1, 2}) {
            // Goes through each scheme and font level with the border design unchanged. The colour
            // is given each time, so the user-defined theme 99 has one to work with.
            w->SetTheme({code, 0x40A0B0, w->Theme().border, font});
            const QString out = w->ReplaceStyleSheetCodes(text);
            EXPECT_FALSE(out.contains("STYLE_")) << code << " " << font;
        }
    QPushButton button;
    w->SetButtonStyleGreen(&button);
    EXPECT_TRUE(button.styleSheet().contains("#6f8f6f"));
    EXPECT_FALSE(button.styleSheet().contains("STYLE_"));
    // A null button has to be accepted without effect; the test passes if the call simply returns.
    w->SetButtonStyleRed(nullptr);
    EXPECT_FALSE(Part(w, "sendResultImageToAct")->menu()->styleSheet().contains("STYLE_"));
}

// Follows a choice through all the places that must agree: the stored file, the theme in memory,
// the menu's title and tick, and the window's style sheet.
TEST_F(MainWindowTest, ChoosingThemesStoresAndRestyles)
{
    TestWindow* w = Make();
    const QString darkSheet = w->styleSheet();
    ASSERT_TRUE(darkSheet.contains("#282828"));
    // Opens the file anew for each value, so the checks read what has been stored by then.
    auto stored = [this](const char* key) {
        return QSettings(UserFolder() + "stylecode.ini", QSettings::IniFormat).value(key);
    };

    Part(w, "styleSheet4Act")->trigger();  // "StyleSheet 4"
    // Entries are numbered from one and codes from zero, so "StyleSheet 4" is stored as 3.
    EXPECT_EQ(stored("stylecode").toInt(), 3);
    EXPECT_EQ(stored("stylecolor").toInt(), 12566463);
    EXPECT_FALSE(stored("styleborder").toBool());
    EXPECT_EQ(stored("stylefontsize").toInt(), 1);
    EXPECT_EQ(w->Theme().code, 3);
    EXPECT_EQ(Part<QMenu>(w, "stylesMenu")->title(), "Styles... (StyleSheet 4)");
    EXPECT_TRUE(Part(w, "styleSheet4Act")->isChecked());
    EXPECT_FALSE(Part(w, "styleSheet3Act")->isChecked());
    EXPECT_TRUE(w->styleSheet().contains("#989898"));

    // The current scheme again: nothing is re-styled and the tick stays.
    w->setStyleSheet(QStringLiteral("/* marker */"));
    Part(w, "styleSheet4Act")->trigger();
    // The marker would have been overwritten by any new styling, so finding it unchanged proves
    // that the sheet was not set again.
    EXPECT_EQ(w->styleSheet(), "/* marker */");
    EXPECT_TRUE(Part(w, "styleSheet4Act")->isChecked());

    // A font size keeps the scheme.
    Part(w, "fontSize3Act")->trigger();
    EXPECT_EQ(stored("stylecode").toInt(), 3);
    EXPECT_EQ(stored("stylefontsize").toInt(), 2);
    EXPECT_TRUE(Part(w, "fontSize3Act")->isChecked());
    EXPECT_FALSE(Part(w, "fontSize2Act")->isChecked());

    // The free colour: an unchanged confirmation keeps the scheme, a new colour or design selects 99.
    Part(w, "styleSheet2Act")->trigger();  // "StyleSheet 2": 0x67675F, square
    // Confirms with exactly the colour and design that "StyleSheet 2" has, so nothing has changed
    // and code 1 must remain.
    w->styleDialogConfirms = true;
    w->styleDialogColor = 0x67675F;
    w->styleDialogRounded = false;
    Part(w, "styleSheetFreeAct")->trigger();
    EXPECT_EQ(w->styleDialogRuns, 1);
    EXPECT_EQ(stored("stylecode").toInt(), 1);
    // Changing the design alone is enough to leave the scheme, even though the colour is still
    // that of "StyleSheet 2".
    w->styleDialogRounded = true;
    Part(w, "styleSheetFreeAct")->trigger();
    EXPECT_EQ(stored("stylecode").toInt(), 99);
    EXPECT_TRUE(stored("styleborder").toBool());
    EXPECT_EQ(Part<QMenu>(w, "stylesMenu")->title(), "Styles... (StyleSheet free)");
    EXPECT_TRUE(Part(w, "styleSheetFreeAct")->isChecked());
}

TEST_F(MainWindowTest, FreeThemeEntryRunsTheStyleWindow)
{
    // The free entry hands the stored colour and design to the program's style window: discarding keeps
    // the theme; confirming untouched gives back the nearest colour of the window's field, which is not the
    // scheme's, and so switches to the user-defined theme 99, as does a new colour with the round design.
    TestWindow* w = Make();
    w->realStyleWindow = true;
    auto stored = [this](const char* key) {
        return QSettings(UserFolder() + "stylecode.ini", QSettings::IniFormat).value(key);
    };
    auto* window = Registered<HDRStyleSelectWindow>(w, CWindowRegistry::eStyleSelectWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "styleseelect_window");
    enum { eDiscard, eConfirm, eEditAndConfirm };
    // Starts with values that differ from the expected ones, so a callback that did not run would
    // be noticed.
    int handedIn = -1;
    bool roundIn = true;
    // Queues the user's reaction and then opens the modal window, which runs it in its own event
    // loop. The local variables captured by reference are still alive then, since trigger()
    // returns only after the window has closed.
    const auto answer = [&](int how) {
        QTimer::singleShot(0, window, [&, how] {
            handedIn = window->Color();
            roundIn = window->RoundDesign();
            if (how == eDiscard) {
                window->DiscardButton()->click();
                return;
            }
            if (how == eEditAndConfirm) {
                window->styleColorSelected(0.7f, 0.2f);
                // A click flips the box, and the scheme handed in is square, so the design becomes
                // round.
                window->RoundCheckBox()->click();
            }
            window->ConfirmButton()->click();
        });
        Part(w, "styleSheetFreeAct")->trigger();
    };
    Part(w, "styleSheet2Act")->trigger();  // "StyleSheet 2": 0x67675F, square
    answer(eDiscard);
    EXPECT_EQ(handedIn, 0x67675F);
    EXPECT_FALSE(roundIn);
    EXPECT_EQ(stored("stylecode").toInt(), 1);
    // Triggering a checkable entry ticks it at first. After discarding, the tick has to be taken
    // off again because the scheme has not changed.
    EXPECT_FALSE(Part(w, "styleSheetFreeAct")->isChecked());

    answer(eConfirm);
    EXPECT_EQ(stored("stylecode").toInt(), 99);
    EXPECT_NE(stored("stylecolor").toInt(), 0x67675F);
    EXPECT_FALSE(stored("styleborder").toBool());

    // Goes back to the square scheme, so the last run starts from the same colour and design as
    // the first.
    Part(w, "styleSheet2Act")->trigger();
    answer(eEditAndConfirm);
    EXPECT_EQ(stored("stylecode").toInt(), 99);
    EXPECT_EQ(stored("stylecolor").toInt(), window->Color());
    EXPECT_TRUE(stored("styleborder").toBool());
    EXPECT_TRUE(Part(w, "styleSheetFreeAct")->isChecked());
}

TEST_F(MainWindowTest, StoredThemeIsReadWithItsDefaults)
{
    // Holds one key of the four. A file without the others yields code 0, colour 0 and no border,
    // unlike a start without any file, which yields code 2.
    WriteStyleCode("[General]\nstylefontsize=2\n");
    HDRMainWindow* w = Make();
    EXPECT_EQ(w->Theme().code, 0);
    EXPECT_EQ(w->Theme().color, 0);
    EXPECT_FALSE(w->Theme().border);
    EXPECT_EQ(w->Theme().fontSize, 2);
    EXPECT_TRUE(Part(w, "styleSheet1Act")->isChecked());
    EXPECT_TRUE(Part(w, "fontSize3Act")->isChecked());
    // The level has to reach the finished style sheet and not only the stored theme.
    EXPECT_TRUE(w->styleSheet().contains("16px"));  // the menu font of level 2
}

// The post-processing dock follows a hand-over's host application and keeps its sections' states when the
// window closes.
TEST_F(MainWindowTest, PostProcessingDockFollowsTheHandOverAndStoresItsSections)
{
    TestWindow* w = Make();
    auto* dock = Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock);
    ASSERT_FALSE(QFile::exists(UserFolder() + "collapsibles.ini"));
    // The main window is not shown in this test, so visibility is asked relative to the dock.
    const auto shown = [dock](const char* name) {
        return dock->findChild<QPushButton*>(QLatin1String(name))->isVisibleTo(dock);
    };
    testing::internal::CaptureStdout();
    w->SetImportApplication("Photoshop", "FILTER");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Set ImportApplication: Photoshop"), std::string::npos);
    // Only the buttons of the named host appear, together with the cancel button that the hosts
    // share.
    EXPECT_TRUE(shown("exportPS") && shown("exportCancel"));
    EXPECT_FALSE(shown("exportLR") || shown("exportPSE"));
    w->SetImportApplication("none", QString());  // as a new project does
    EXPECT_FALSE(shown("exportPS") || shown("exportCancel") || shown("exportLR") || shown("exportPSE"));

    ASSERT_TRUE(w->close());
    const QSettings ini(UserFolder() + "collapsibles.ini", QSettings::IniFormat);
    // The states are stored when the window closes. They are compared as the text in the file, so
    // the written form is checked too.
    for (const char* key :
         {"PostProcessingDock/ToneMapping", "PostProcessingDock/PostProcess", "PostProcessingDock/Radar"})
        EXPECT_EQ(ini.value(key).toString(), "true") << key;
}

}  // namespace
