// The main window on the offscreen platform: construction and its log, menus in three languages,
// the start state of the actions, tool bars, window.ini, dock switching, full screen, the recovery
// question, closing, the event filter and the themes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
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
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>
#include <QWheelEvent>
#include <QWidgetAction>
#include <memory>
#include <set>

#include "CComboBox.h"
#include "CEngineState.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "HDRSlider.h"
#include "PreviewLabel.h"
#include "CStyleSheetCodes.h"
#include "GuiTestMain.h"
#include "HDRMainWindow.h"
#include "MP_Settings.h"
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
    QStringList& SiblingPrograms() { return m_slQuillonSeries; }
    bool InterpretReceivedMessage(const QString& message, bool startup) override
    {
        // The recovery offer is tested here, not the loading: a real load of a missing file would
        // wait for the user in its progress window.
        (void)startup;
        messages << message;
        return loadSucceeds;
    }
    bool runStyleSelectWindow(int& color, bool& rounded) override
    {
        ++styleDialogRuns;
        if (!styleDialogConfirms) return false;
        color = styleDialogColor;
        rounded = styleDialogRounded;
        return true;
    }

    QStringList messages;
    bool loadSucceeds = false;
    int styleDialogRuns = 0;
    bool styleDialogConfirms = false;
    int styleDialogColor = 0;
    bool styleDialogRounded = false;
};

// A fresh home folder per test, so that every per-user file starts missing.
class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BrelvioInitResources(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(UserFolder()));
        CEngineState::SetAskForSaveProject(false);
    }

    void TearDown() override
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
        MP_UI_SetIsCalculatingMode(0);
        MP_UI_SetAnimMode(0);
    }

    QString UserFolder() const { return m_home.path() + "/Brelvio 5/"; }

    TestWindow* Make(const QString& startMessage = QString())
    {
        m_window.reset();
        m_window = std::make_unique<TestWindow>(0, startMessage, QStringLiteral("Linux"), &m_prompt);
        return m_window.get();
    }

    // Shown and laid out, so that visibility means what it says.
    TestWindow* MakeShown()
    {
        TestWindow* w = Make();
        w->show();
        QApplication::processEvents();
        return w;
    }

    void WriteStyleCode(const QString& content)
    {
        QFile f(UserFolder() + "stylecode.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.toUtf8());
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    ScriptedPrompt m_prompt;
    std::unique_ptr<TestWindow> m_window;
};

QStringList menuTitles(QMainWindow* w)
{
    QStringList titles;
    for (QAction* a : w->menuBar()->actions()) titles << a->text();
    return titles;
}

// Lines of the captured output that end a construction step, without their milliseconds.
QStringList stepLines(const std::string& out)
{
    QStringList steps;
    for (const QString& line : QString::fromStdString(out).split('\n')) {
        const qsizetype at = line.indexOf(" ms - ");
        if (at > 0) steps << line.mid(at + 6);
    }
    return steps;
}

TEST_F(MainWindowTest, ConstructionLogsItsStepsInOrderAndReadsTheDefaultTheme)
{
    ::testing::internal::CaptureStdout();
    Make();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const QStringList expected = {"LoadAllQuillonSeriesIniInformation",
                                  "LoadAllLinkIniInformation",
                                  "AddonLoadAllInformation",
                                  "Create m_pHDRStatistic",
                                  "setStyleSheetFromCSS",
                                  "createOptionsWindow",
                                  "createToolBars",
                                  "createExposureDock",
                                  "createHDROperatorDock",
                                  "createExifDock",
                                  "createHistogramDock",
                                  "createPostProcessingDock",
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
    EXPECT_EQ(stepLines(out), expected);
    for (const char* line : {"StyleCodeFromFolderSettings: 2\n", "StyleColorFromFolderSettings: 5f5f5f\n",
                             "StyleBorderFromFolderSettings: 0\n", "StyleFontSizeFromFolderSettings: 1\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
    EXPECT_FALSE(QFile::exists(UserFolder() + "stylecode.ini"));  // reading does not create it
    EXPECT_TRUE(m_prompt.asked.empty());
}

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
        const QList<QWidget*> found = w->findChildren<QWidget*>(QString::fromLatin1(name));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->parent(), w);
    }
    EXPECT_EQ(g_pHDRMainWindow, w);
    EXPECT_EQ(g_pInfoDockWidget, w->m_pInfoDockWidget);
    EXPECT_EQ(w->m_sProjectFileFilter, "Brelvio Projektdatei(*.brelvio)");
}

TEST_F(MainWindowTest, MenusReadInEveryLanguage)
{
    struct Case {
        const char* locale;
        QStringList titles;
        const char* exitText;
    };
    const Case cases[] = {
        {"de_DE", {"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}, "Beenden"},
        {"en_GB", {"File", "Edit", "View", "Tools", "Add-ons", "Information"}, "Quit"},
        {"fr_FR", {"Fichier", "Édition", "Affichage", "Outils", "Modules", "Informations"}, "Quitter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("brelvio_%1").arg(c.locale),
                                    QStringLiteral(BRELVIO_DATA_DIR "/translations/")));
        QApplication::installTranslator(&translator);
        HDRMainWindow* w = Make();
        EXPECT_EQ(menuTitles(w), c.titles);
        EXPECT_EQ(w->exitAct->text(), c.exitText);
        // Key-style source strings read as text in every language.
        EXPECT_TRUE(w->windowTitle().startsWith("Brelvio 5 Standard (")) << w->windowTitle().toStdString();
        EXPECT_FALSE(w->windowTitle().contains("VERSION_")) << w->windowTitle().toStdString();
        for (QAction* a : {w->paintBrushAct, w->paintFullEraseAct, w->paintSizeMediumAct}) {
            EXPECT_FALSE(a->text().contains("Act")) << a->text().toStdString();
            EXPECT_TRUE(a->text().startsWith("<H4><p>")) << a->text().toStdString();
        }
        EXPECT_NE(w->sendResultImageToNo2Act->text(), "");
        m_window.reset();
        QApplication::removeTranslator(&translator);
    }
}

namespace {

// Texts a user reads in a widget: its window title, tool tip, and what its kind shows.
QStringList shownTexts(QWidget* widget)
{
    QStringList texts = {widget->windowTitle(), widget->toolTip()};
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    for (QAction* action : widget->actions()) texts << action->text() << action->toolTip();
    return texts;
}

// German as the program writes it: umlauts and sharp s, or one of its common words.
bool looksGerman(const QString& text)
{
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
    for (const char* locale : {"en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("brelvio_%1").arg(locale),
                                    QStringLiteral(BRELVIO_DATA_DIR "/translations/")));
        QApplication::installTranslator(&translator);
        TestWindow* w = Make();
        QStringList german;
        QList<QWidget*> widgets = w->findChildren<QWidget*>();
        widgets.prepend(w);
        for (QWidget* widget : widgets)
            for (const QString& text : shownTexts(widget))
                if (looksGerman(text)) german << widget->metaObject()->className() + QStringLiteral(": ") + text;
        german.removeDuplicates();
        EXPECT_TRUE(german.isEmpty()) << german.join('\n').toStdString();
        m_window.reset();
        QApplication::removeTranslator(&translator);
    }
}

TEST_F(MainWindowTest, StartDisablesExactlyTheDocumentCommands)
{
    HDRMainWindow* w = Make();
    const std::set<QAction*> disabled = {
        w->saveProjectAct,      w->saveProjectAsAct,     w->saveResultImageAct,
        w->printResultImageAct, w->sendResultImageToAct, w->sendResultImageToQuillonAct,
        w->setUndoAct,          w->getUndoAct,           w->timelineWindowAct,
        w->sequencePlayerAct,   w->rawModuleAct,         w->editExposureLatitudeAct,
        w->editWeightMapsAct,   w->postProcessingAct,    w->showInfoAct,
        w->showExifAct,         w->showHistogramAct,     w->showHistogramMenuAct,
        w->showFullscreenAct,   w->frameColorAct};
    int actions = 0;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->parent() != w) continue;  // tool bar toggles, menu actions
        ++actions;
        EXPECT_EQ(a->isEnabled(), !disabled.count(a)) << a->text().toStdString();
    }
    EXPECT_GT(actions, 60);
    // Menus show the actions themselves, so an entry greys out with its action.
    const QList<QAction*> file = w->fileMenu->actions();
    EXPECT_TRUE(file.contains(w->saveResultImageAct));
    EXPECT_TRUE(w->projectMenu->actions().contains(w->saveProjectAct));
    EXPECT_EQ(w->stylesMenu->actions().first(), w->styleSheetFreeAct);
    EXPECT_EQ(w->stylesMenu->title(), "Styles... (StyleSheet 3)");
    EXPECT_TRUE(w->styleSheetActs[2]->isChecked());
    EXPECT_TRUE(w->fontSizeActs[1]->isChecked());
    // The default layout turns the ambient frame colour off on a first start.
    EXPECT_FALSE(w->frameColorAct->isChecked());
    EXPECT_EQ(w->frameColorAct->text(), "Rahmenfarbe: Graukarte");
    EXPECT_TRUE(w->paintSizeMediumAct->isChecked());
    // Keys come from the shortcut file; commands it never looks up have none.
    EXPECT_EQ(w->newProjectAct->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(w->showFullscreenAct->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(w->paintSizePlusAct->shortcut(), QKeySequence(Qt::Key_Plus));
    EXPECT_TRUE(w->example1Act->shortcut().isEmpty());
    ASSERT_NE(w->m_pZoomInShortcut, nullptr);
    EXPECT_EQ(w->m_pZoomInShortcut->key(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(w->m_pPostProcessingDockWidget->RadarTooltip(), "Space");
}

TEST_F(MainWindowTest, EveryActionAndMenuFindsItsIcon)
{
    HDRMainWindow* w = Make();
    for (QAction* a : w->findChildren<QAction*>())
        if (a->parent() == w && !qobject_cast<QWidgetAction*>(a))
            EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    for (QMenu* m : {w->projectMenu, w->stylesMenu, w->fontSizeMenu}) EXPECT_FALSE(m->icon().isNull());
    EXPECT_FALSE(w->vardalenLogoButton->icon().isNull());
    EXPECT_EQ(w->paintBrushAct->icon().availableSizes(), QList<QSize>({QSize(16, 16)}));
}

TEST_F(MainWindowTest, TheStartPagesShowTheirPictureAndTheExamplesAreReachable)
{
    HDRMainWindow* w = Make();
    // The start texts name their picture relative to the data folder, wherever the program runs.
    for (CPlaceholderDock* dock : {w->m_pInfoDockWidget, w->m_pInfoDockWidgetStart}) {
        SCOPED_TRACE(dock->objectName().toStdString());
        ASSERT_TRUE(dock->Text().contains("<img src=\"../images/back.png\"")) << dock->Text().toStdString();
        auto* browser = dock->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        const QByteArray bytes =
            browser->loadResource(QTextDocument::ImageResource, QUrl("../images/back.png")).toByteArray();
        EXPECT_FALSE(QImage::fromData(bytes).isNull());
    }
    const QList<QAction*> entries = w->projectMenu->actions();
    for (QAction* example : {w->example1Act, w->example2Act, w->example3Act})
        EXPECT_TRUE(entries.contains(example)) << example->icon().name().toStdString();
}

TEST_F(MainWindowTest, ToolBarSetsAndThePaintBar)
{
    TestWindow* w = MakeShown();
    auto showing = [w](QWidget* x) {
        int n = 0;
        for (QAction* a : w->toolBar->actions()) n += w->toolBar->widgetForAction(a) == x ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(w->vardalenLogoButton->isVisible());
    w->setupToolBar(false);
    QApplication::processEvents();  // the bar lays out its widgets
    EXPECT_TRUE(w->vardalenLogoButton->isVisible());
    EXPECT_EQ(showing(w->vardalenLogoButton), 1);

    w->setupToolBar(true);  // no sibling programs: neither hand-over nor combo box
    EXPECT_FALSE(w->toolBar->actions().contains(w->sendResultImageToQuillonAct));
    const qsizetype documentSet = w->toolBar->actions().size();
    w->setupToolBar(true);
    EXPECT_EQ(w->toolBar->actions().size(), documentSet);

    w->SiblingPrograms() = {"Sibling A", "Sibling B"};
    w->selectedQuillonComboBox->addItems(w->SiblingPrograms());
    w->setupToolBar(true);
    EXPECT_TRUE(w->toolBar->actions().contains(w->sendResultImageToQuillonAct));
    QApplication::processEvents();
    EXPECT_TRUE(w->selectedQuillonComboBox->isVisible());
    w->setupToolBar(false);
    EXPECT_FALSE(w->selectedQuillonComboBox->isVisible());
    EXPECT_EQ(showing(w->selectedQuillonComboBox), 0);
    w->setupToolBar(true);
    w->setupToolBar(true);
    QApplication::processEvents();
    EXPECT_TRUE(w->selectedQuillonComboBox->isVisible());
    EXPECT_FALSE(w->vardalenLogoButton->isVisible());
    EXPECT_EQ(showing(w->selectedQuillonComboBox), 1);
    // Choosing another sibling is remembered.
    w->selectedQuillonComboBox->setCurrentIndex(1);
    EXPECT_EQ(QSettings(UserFolder() + "selectedexternal.ini", QSettings::IniFormat).value("Selected"), "Sibling B");

    // The size steps stand on either side of the brush-size slider.
    const QList<QAction*> paint = w->toolBarPaint->actions();
    const qsizetype minus = paint.indexOf(w->paintSizeMinusAct), plus = paint.indexOf(w->paintSizePlusAct);
    ASSERT_GE(minus, 0);
    EXPECT_EQ(plus, minus + 2);
    EXPECT_EQ(w->toolBarPaint->widgetForAction(paint[minus + 1]), w->m_pImagePreview->BrushSizeSlider());

    // The paint bar shows only while weight maps are painted.
    EXPECT_FALSE(w->toolBarPaint->isVisible());
    w->toolBarPaint->toggleViewAction()->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->toolBarPaint->isVisible());
    EXPECT_FALSE(w->toolBar->toggleViewAction()->isEnabled());
    // Without a document there is nothing to paint: the view closes again at once (the paint
    // view with a document is tested with the document commands).
    w->editWeightMapsAct->setEnabled(true);
    w->editWeightMapsAct->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->editWeightMapsAct->isChecked());
    EXPECT_FALSE(w->toolBarPaint->isVisible());

    // Size presets, colours and tools keep one choice.
    w->paintSizeLargeAct->trigger();
    EXPECT_FALSE(w->paintSizeMediumAct->isChecked());
    EXPECT_TRUE(w->paintSizeLargeAct->isChecked());
    w->paintColorRedAct->trigger();
    w->paintColorBlueAct->trigger();
    EXPECT_FALSE(w->paintColorRedAct->isChecked());
    // Choosing a tool switches the view's painting on with the brush sliders' factors and the
    // weight colour; unchecking the last tool switches it off. (Without a document the tools are
    // disabled: enabled here as a document would.)
    _QPreviewLabel* label = w->m_pImagePreview->m_pPreviewLabel;
    for (QAction* a : {w->paintBrushAct, w->paintEraseAct, w->paintColorBlueAct}) a->setEnabled(true);
    w->paintColorBlueAct->trigger();
    w->m_pImagePreview->BrushSizeSlider()->setValue(50);
    w->paintBrushAct->trigger();
    EXPECT_TRUE(label->m_bPaintMode);
    EXPECT_NEAR(label->m_fBrushSize, 4.0f * (0.99f * w->m_pImagePreview->GetBrushSliderValue() + 0.01f), 1e-5f);
    EXPECT_NEAR(label->m_fBrushOpacity, 1.9f * w->m_pImagePreview->GetBrushOpacitySliderValue() + 0.1f, 1e-5f);
    EXPECT_EQ(label->m_uiBrushRed, 0u);
    EXPECT_EQ(label->m_uiBrushBlue, 255u);
    w->paintEraseAct->trigger();
    EXPECT_FALSE(w->paintBrushAct->isChecked());
    EXPECT_FALSE(w->paintStampAct->isEnabled());
    EXPECT_TRUE(label->m_bPaintMode);
    w->paintEraseAct->trigger();
    EXPECT_FALSE(label->m_bPaintMode);
    EXPECT_EQ(label->m_fBrushSize, 1.0f);
    // One size step is 0.030303031 of the brush-size slider's range (1..100).
    QAbstractSlider* size = w->m_pImagePreview->BrushSizeSlider();
    size->setValue(10);
    w->paintSizeMinusAct->trigger();
    EXPECT_EQ(size->value(), 7);
    w->paintSizePlusAct->trigger();
    EXPECT_EQ(size->value(), 10);
}

TEST_F(MainWindowTest, WindowIniRoundTrip)
{
    TestWindow* w = MakeShown();
    w->resize(900, 640);
    w->move(30, 40);
    for (QAction* a : {w->showExifAct, w->showHistogramAct, w->showHistogramMenuAct, w->showInfoAct})
        a->setEnabled(true);
    w->showExifAct->trigger();
    w->showHistogramAct->trigger();
    w->frameColorAct->toggle();
    w->compareWindowAct->trigger();
    w->m_pImagePreview->AdditionalButton()->setChecked(true);
    QApplication::processEvents();
    const QSize presets = w->m_pPresetsDockWidget->size();
    const QRect geometry = w->geometry();
    ASSERT_TRUE(w->close());
    m_window.reset();

    const QSettings ini(UserFolder() + "window.ini", QSettings::IniFormat);
    for (const char* key :
         {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height", "infoact/checked",
          "infodock/width", "infodock/height", "exifact/checked", "histogramact/checked", "framecoloract/checked",
          "imagepreview/additional/checked", "comparewindowact/checked", "timelinewindowact/checked"})
        EXPECT_TRUE(ini.contains(key)) << key;
    EXPECT_EQ(ini.value("presetsdock/width").toInt(), presets.width());

    TestWindow* again = Make();
    EXPECT_TRUE(again->showExifAct->isChecked());
    EXPECT_TRUE(again->showHistogramAct->isChecked());
    EXPECT_TRUE(again->showHistogramMenuAct->isChecked());
    EXPECT_TRUE(again->frameColorAct->isChecked());
    EXPECT_EQ(again->frameColorAct->text(), "Rahmenfarbe: Ambient");
    EXPECT_TRUE(again->compareWindowAct->isChecked());
    EXPECT_TRUE(again->m_pImagePreview->AdditionalButton()->isChecked());
    EXPECT_FALSE(again->timelineWindowAct->isChecked());  // no restore points, so no timeline
    again->show();
    QApplication::processEvents();
    // The geometry comes back, except that a window wider than the screen (the offscreen screen is
    // narrower than the window's tool bars) is made as narrow as the screen and its contents allow.
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_EQ(again->geometry().topLeft(), geometry.topLeft());
    EXPECT_EQ(again->height(), geometry.height());
    EXPECT_EQ(again->width(),
              geometry.width() <= screenWidth ? geometry.width() : qMax(screenWidth, again->minimumSizeHint().width()));
    EXPECT_EQ(again->m_pPresetsDockWidget->size(), presets);
    ASSERT_TRUE(again->close());
    m_window.reset();
    EXPECT_EQ(QSettings(UserFolder() + "window.ini", QSettings::IniFormat).value("presetsdock/width").toInt(),
              presets.width());
}

TEST_F(MainWindowTest, PartialWindowIniKeepsTheDefaults)
{
    {
        QSettings ini(UserFolder() + "window.ini", QSettings::IniFormat);
        ini.setValue("presetsdock/width", 777);  // without its height: ignored
        ini.setValue("histogramact/checked", true);
        ini.setValue("framecoloract/checked", false);  // equal to the default layout's state: no toggle
    }
    TestWindow* w = Make();
    EXPECT_NE(w->m_pPresetsDockWidget->width(), 777);
    EXPECT_TRUE(w->showHistogramAct->isChecked());
    EXPECT_TRUE(w->showHistogramMenuAct->isChecked());
    EXPECT_EQ(w->frameColorAct->text(), "Rahmenfarbe: Graukarte");
    EXPECT_FALSE(w->m_pInfoDockWidget->isVisibleTo(w));
    EXPECT_TRUE(w->m_pInfoDockWidgetStart->isVisibleTo(w));
}

TEST_F(MainWindowTest, DockSwitchingModes)
{
    TestWindow* w = MakeShown();
    struct Case {
        HDRMainWindow::EDockWidget mode;
        bool hdrPair, ppPair;
        CPlaceholderDock* highlighted;
        bool editChecked, ppChecked;
    };
    const Case cases[] = {
        {HDRMainWindow::eEXPOSURE_DOCK, true, false, w->m_pExposureSeriesDock, true, false},
        {HDRMainWindow::eOPERATOR_DOCK, true, false, w->m_pHDROperatorDock, false, false},
        {HDRMainWindow::ePRESETS_DOCK, false, true, w->m_pPresetsDockWidget, false, true},
        {HDRMainWindow::ePOSTPROCESSING_DOCK, false, true, w->m_pPostProcessingDockWidget, false, true},
        {HDRMainWindow::eNO_DOCK, false, false, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        w->updateDockWidgets(c.mode);
        QApplication::processEvents();
        EXPECT_EQ(w->m_pExposureSeriesDock->isVisible(), c.hdrPair);
        EXPECT_EQ(w->m_pHDROperatorDock->isVisible(), c.hdrPair);
        EXPECT_EQ(w->m_pPresetsDockWidget->isVisible(), c.ppPair);
        EXPECT_EQ(w->m_pPostProcessingDockWidget->isVisible(), c.ppPair);
        for (CPlaceholderDock* d :
             {w->m_pExposureSeriesDock, w->m_pHDROperatorDock, w->m_pPresetsDockWidget, w->m_pPostProcessingDockWidget})
            EXPECT_EQ(d->IsHighlighted(), d == c.highlighted) << d->objectName().toStdString();
        EXPECT_EQ(w->editExposureLatitudeAct->isChecked(), c.editChecked);
        EXPECT_EQ(w->postProcessingAct->isChecked(), c.ppChecked);
    }
    // A dock that becomes visible by itself (a clicked tab) takes the highlight.
    w->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
    w->m_pPresetsDockWidget->hide();
    w->m_pPresetsDockWidget->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->m_pPresetsDockWidget->IsHighlighted());
    EXPECT_FALSE(w->m_pPostProcessingDockWidget->IsHighlighted());
    EXPECT_TRUE(w->postProcessingAct->isChecked());

    // The start screen hides everything but the start information dock.
    w->hideAllSubWindows();
    QApplication::processEvents();
    for (QWidget* d : {static_cast<QWidget*>(w->m_pPresetsDockWidget), static_cast<QWidget*>(w->m_pExifDock),
                       static_cast<QWidget*>(w->m_pImagePreview), static_cast<QWidget*>(w->toolBarImage)})
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
    EXPECT_TRUE(w->m_pInfoDockWidgetStart->isVisible());
}

TEST_F(MainWindowTest, ViewTogglesFollowTheirDocks)
{
    TestWindow* w = MakeShown();
    for (QAction* a : {w->showHistogramAct, w->showHistogramMenuAct, w->showExifAct}) a->setEnabled(true);
    w->showHistogramMenuAct->trigger();
    EXPECT_TRUE(w->showHistogramAct->isChecked());
    EXPECT_TRUE(w->m_pHistogramDock->isVisible());
    w->m_pHistogramDock->close();
    EXPECT_FALSE(w->showHistogramAct->isChecked());
    EXPECT_FALSE(w->showHistogramMenuAct->isChecked());
    w->showExifAct->trigger();
    EXPECT_TRUE(w->m_pExifDock->isVisible());
    w->m_pExifDock->close();
    EXPECT_FALSE(w->showExifAct->isChecked());
    w->compareWindowAct->trigger();
    EXPECT_TRUE(w->m_pCompareDock->isVisible());
    w->m_pCompareDock->close();
    EXPECT_FALSE(w->compareWindowAct->isChecked());
    w->frameColorAct->toggle();
    EXPECT_EQ(w->frameColorAct->text(), "Rahmenfarbe: Ambient");

    // "Fenster zurücksetzen" brings back the default layout: 80 % of the screen, centred, frame colour off.
    w->resize(300, 200);
    w->restoreDefaultWindowStateAct->trigger();
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w->size(), QSize(static_cast<int>(screen.width() * 0.8f), static_cast<int>(screen.height() * 0.8f)));
    EXPECT_FALSE(w->frameColorAct->isChecked());
    EXPECT_EQ(w->toolBarArea(w->toolBarPaint), Qt::TopToolBarArea);
    EXPECT_TRUE(w->toolBarBreak(w->toolBarPaint));
}

TEST_F(MainWindowTest, FullScreenRoundTrip)
{
    TestWindow* w = MakeShown();
    w->showFullscreenAct->setEnabled(true);
    w->updateDockWidgets(HDRMainWindow::eOPERATOR_DOCK);
    w->showExifAct->setEnabled(true);
    w->showExifAct->trigger();
    QApplication::processEvents();
    const QRect normal = w->geometry();
    QWidget* const watched[] = {w->m_pExposureSeriesDock,
                                w->m_pHDROperatorDock,
                                w->m_pPresetsDockWidget,
                                w->m_pPostProcessingDockWidget,
                                w->m_pHistogramDock,
                                w->m_pExifDock,
                                w->m_pInfoDockWidget,
                                w->toolBarPaint,
                                w->toolBar,
                                w->m_pCompareDock,
                                w->m_pTimelineDock};
    std::vector<bool> before;
    for (QWidget* x : watched) before.push_back(x->isVisible());
    w->m_pImagePreview->FitButton()->setChecked(false);

    w->showFullscreenAct->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w->IsFullscreen());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_TRUE(w->m_pImagePreview->FitButton()->isChecked());
    for (QWidget* x : watched) EXPECT_FALSE(x->isVisible()) << x->objectName().toStdString();
    for (QAction* a : {w->editExposureLatitudeAct, w->postProcessingAct, w->showExifAct, w->showHistogramMenuAct,
                       w->restoreDefaultWindowStateAct})
        EXPECT_FALSE(a->isEnabled());

    // Escape leaves full screen through the application-wide filter.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(w->m_pImagePreview, &esc));
    QApplication::processEvents();
    EXPECT_FALSE(w->IsFullscreen());
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->geometry(), normal);
    EXPECT_FALSE(w->m_pImagePreview->FitButton()->isChecked());  // the actual-size button was clicked
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(watched[i]->isVisible(), before[i]) << watched[i]->objectName().toStdString();
    for (QAction* a :
         {w->editExposureLatitudeAct, w->postProcessingAct, w->showExifAct, w->restoreDefaultWindowStateAct})
        EXPECT_TRUE(a->isEnabled());
    // Outside full screen Escape is passed on.
    EXPECT_FALSE(w->eventFilter(w->m_pImagePreview, &esc));

    // A maximized window is maximized again afterwards.
    w->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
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
    EXPECT_FALSE(w->eventFilter(w->toolBar, &tip));
    w->m_pOptionsWindow->findChild<QCheckBox*>()->setChecked(false);  // "ToolTips Aktivieren"
    EXPECT_TRUE(w->eventFilter(w->toolBar, &tip));

    QComboBox plain;
    plain.addItems({"a", "b", "c"});
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    ::testing::internal::CaptureStdout();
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
    QFile(program).open(QIODevice::WriteOnly);
    auto writeVersion = [&](const char* file, const char* name, const QString& application) {
        QSettings ini(family + file, QSettings::IniFormat);
        ini.setValue("Display_Name", name);
        ini.setValue("Application", application);
    };
    writeVersion("A.ini", "Installed", program);
    writeVersion("B.ini", "Uninstalled", m_home.path() + "/gone");
    QSettings(UserFolder() + "selectedexternal.ini", QSettings::IniFormat).setValue("Selected", "Installed");

    TestWindow* w = Make();
    EXPECT_EQ(w->SiblingPrograms(), QStringList({"Installed"}));
    ASSERT_EQ(w->selectedQuillonComboBox->count(), 1);
    EXPECT_EQ(w->selectedQuillonComboBox->currentText(), "Installed");
    w->setupToolBar(true);
    EXPECT_TRUE(w->toolBar->actions().contains(w->sendResultImageToQuillonAct));
}

TEST_F(MainWindowTest, RecoveryQuestion)
{
    auto makeRecovery = [this] {
        QFile f(UserFolder() + "Recover.brelvio");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nVersion=200\n");
        f.close();
        ASSERT_TRUE(QDir().mkpath(UserFolder() + "Recover.data/sub"));
        QFile buf(UserFolder() + "Recover.data/sub/CMap0000.dat");
        ASSERT_TRUE(buf.open(QIODevice::WriteOnly));
    };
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
        w->saveProjectAct->setEnabled(false);
        w->OfferRecoveryAndInterpret(QString());
        ASSERT_EQ(m_prompt.asked.size(), 1u);
        EXPECT_EQ(m_prompt.asked[0].title, "Automatisch gespeichertes Projekt");
        EXPECT_EQ(m_prompt.asked[0].buttons, QStringList({"Ja", "Nein"}));
        EXPECT_EQ(w->messages, QStringList({c.answer == 0 ? UserFolder() + "Recover.brelvio" : QString()}));
        EXPECT_EQ(QFile::exists(UserFolder() + "Recover.brelvio"), !c.removed);
        EXPECT_EQ(QDir(UserFolder() + "Recover.data").exists(), !c.removed);
        EXPECT_EQ(w->saveProjectAct->isEnabled(), c.saveEnabled);
        EXPECT_TRUE(w->ProjectPath().isEmpty());
    }
    // With a start message nothing is asked and the recovery project stays for a later start.
    makeRecovery();
    m_prompt = ScriptedPrompt({0});
    w->OfferRecoveryAndInterpret(QStringLiteral("/tmp/a.jpg"));
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_TRUE(QFile::exists(UserFolder() + "Recover.brelvio"));
}

TEST_F(MainWindowTest, ClosingSweepsOnlyRestorePointFolders)
{
    for (const char* d : {"temp0", "temp17", "templates", "mytemp3", "temp5x", "Temp2"})
        ASSERT_TRUE(QDir().mkpath(UserFolder() + d + "/inner"));
    TestWindow* w = MakeShown();
    ASSERT_TRUE(w->close());
    for (const char* gone : {"temp0", "temp17"}) EXPECT_FALSE(QDir(UserFolder() + gone).exists()) << gone;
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
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_FALSE(QFile::exists(UserFolder() + "window.ini"));

    // Unsaved changes: "Abbrechen" keeps the window open, "Nein" closes it.
    CEngineState::SetAskForSaveProject(true);
    w->saveProjectAct->setEnabled(true);
    m_prompt = ScriptedPrompt({2, 1});
    EXPECT_FALSE(w->close());
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].informativeText, "Projekt nicht gespeichert. Speichern?");
    EXPECT_EQ(m_prompt.asked[0].buttons, QStringList({"Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(m_prompt.asked[0].escapeButton, 2);  // Escape keeps the window open as "Abbrechen" does
    EXPECT_FALSE(QFile::exists(UserFolder() + "window.ini"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(m_prompt.asked.size(), 2u);
    EXPECT_TRUE(QFile::exists(UserFolder() + "window.ini"));
}

TEST_F(MainWindowTest, ThemeCodesReplaceForTheTheme)
{
    EXPECT_EQ(HDRMainWindow::RGBToHexString(1, 2, 3, 1.0f), "010203");
    EXPECT_EQ(HDRMainWindow::RGBToHexString(0, 0, 0, 1.0f), "000000");
    EXPECT_EQ(HDRMainWindow::RGBToHexString(250, 240, 100, 1.15f), "ffff73");
    EXPECT_EQ(HDRMainWindow::RGBToHexString(127, 127, 127, 2.1f), "ffffff");

    HDRMainWindow* w = Make();
    struct Case {
        const char* name;
        int code, color;
        bool border;
        int font, mask;
        const char* in;
        const char* out;
    };
    const int all = HDRMainWindow::eSTYLE_ALL;
    const Case cases[] = {
        {"default background", 2, 0x5F5F5F, false, 1, all, "#STYLE_BACKGROUND", "#282828"},
        {"default +9", 2, 0, false, 1, all, "#STYLE_BACKGROUND+9", "#656565"},
        {"stepped form is one code", 2, 0, false, 1, all, "#STYLE_BACKGROUND+3;", "#373737;"},
        {"default border", 2, 0, false, 1, all, "#STYLE_BORDERCOLOR", "#191919"},
        {"default text", 2, 0, false, 1, all, "#STYLE_TEXTCOLOR", "#cacaca"},
        {"default main", 2, 0, false, 1, all, "#STYLE_MAINCOLOR", "#505050"},
        {"square radii", 2, 0, true, 1, all, "STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS+1",
         "1px 0px 6px"},
        {"menu font", 2, 0, false, 1, all, "STYLE_FONTSIZEMENU", "13px"},
        {"fixed dark colours", 2, 0, false, 1, all, "#STYLE_PROBARTEXTCOL #STYLE_SELECTCOLOR", "#f1e7df #57af57"},
        {"bright scheme", 3, 0, false, 1, all, "#STYLE_BACKGROUND #STYLE_TEXTCOLOR #STYLE_MAINCOLOR",
         "#989898 #4c4c4c #bfbfbf"},
        {"bright +5 and text", 3, 0, false, 1, all, "#STYLE_MAINCOLOR+5 #STYLE_PROBARTEXTCOL", "#dbdbdb #212121"},
        {"unknown code uses scheme 6", 42, 0, false, 1, all, "#STYLE_MAINCOLOR", "#504338"},
        {"free mean 127 is dark", 99, 0x7F7F80, false, 1, all, "#STYLE_MAINCOLOR", "#656566"},
        {"free mean 128 is bright", 99, 0x808080, false, 1, all, "#STYLE_MAINCOLOR", "#808080"},
        {"free rounded", 99, 0x808080, true, 1, all, "STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3", "6px 4px"},
        {"mask 11", 2, 0, false, 1, 11, "#STYLE_BACKGROUND #STYLE_BORDERCOLOR+2 STYLE_BORDERRADIUS-2 #STYLE_MAINCOLOR",
         "#282828 #252525 0px #STYLE_MAINCOLOR"},
        {"font level 0", 2, 0, false, 0, all, "STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX", "10px 11px"},
        {"font level 2", 2, 0, false, 2, all, "STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX", "13px 13px"},
        {"font level 3 stays", 2, 0, false, 3, all, "STYLE_FONTSIZEMENU", "STYLE_FONTSIZEMENU"},
        {"no codes", 2, 0, false, 1, all, "QWidget { color: red; }", "QWidget { color: red; }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->m_iStyleCode = c.code;
        w->m_iStyleColor = c.color;
        w->m_bStyleBorder = c.border;
        w->m_iStyleFontSize = c.font;
        EXPECT_EQ(w->ReplaceStyleSheetCodes(QString::fromUtf8(c.in), c.mask), QString::fromUtf8(c.out));
    }

    // The engine's display colours follow the last replacement that selected them.
    w->m_iStyleCode = 2;
    CEngineState::SetDisplayColors(SEngineDisplayColors{});
    w->ReplaceStyleSheetCodes(QString(), 11);
    EXPECT_EQ(CEngineState::DisplayColors().background, 0x2E2E2E);
    w->ReplaceStyleSheetCodes(QString());
    EXPECT_EQ(CEngineState::DisplayColors().background, 0x282828);
    EXPECT_EQ(CEngineState::DisplayColors().line, 0xAFAFAF);
    w->m_iStyleCode = 3;
    w->ReplaceStyleSheetCodes(QString());
    EXPECT_EQ(CEngineState::DisplayColors().background, 0x989898);
    EXPECT_EQ(CEngineState::DisplayColors().border, 0x4F4F4F);
}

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
    EXPECT_FALSE(GUI::CStyleSheetCodes::ReadColor("STYLE_BACKGROUND", color));
}

TEST_F(MainWindowTest, StyleSheetLeavesNoCodeBehindInAnyTheme)
{
    QFile css(QStringLiteral(":/styles/style_flat.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(css.readAll());
    ASSERT_TRUE(text.contains("STYLE_"));
    HDRMainWindow* w = Make();
    for (int code : {0, 1, 2, 3, 4, 5, 6, 99})
        for (int font : {0, 1, 2}) {
            w->m_iStyleCode = code;
            w->m_iStyleColor = 0x40A0B0;
            w->m_iStyleFontSize = font;
            const QString out = w->ReplaceStyleSheetCodes(text);
            EXPECT_FALSE(out.contains("STYLE_")) << code << " " << font;
        }
    QPushButton button;
    w->SetButtonStyleGreen(&button);
    EXPECT_TRUE(button.styleSheet().contains("#6f8f6f"));
    EXPECT_FALSE(button.styleSheet().contains("STYLE_"));
    w->SetButtonStyleRed(nullptr);
    EXPECT_FALSE(w->sendResultImageToMenu->styleSheet().contains("STYLE_"));
}

TEST_F(MainWindowTest, ChoosingThemesStoresAndRestyles)
{
    TestWindow* w = Make();
    const QString darkSheet = w->styleSheet();
    ASSERT_TRUE(darkSheet.contains("#282828"));
    auto stored = [this](const char* key) {
        return QSettings(UserFolder() + "stylecode.ini", QSettings::IniFormat).value(key);
    };

    w->styleSheetActs[3]->trigger();  // "StyleSheet 4"
    EXPECT_EQ(stored("stylecode").toInt(), 3);
    EXPECT_EQ(stored("stylecolor").toInt(), 12566463);
    EXPECT_FALSE(stored("styleborder").toBool());
    EXPECT_EQ(stored("stylefontsize").toInt(), 1);
    EXPECT_EQ(w->m_iStyleCode, 3);
    EXPECT_EQ(w->stylesMenu->title(), "Styles... (StyleSheet 4)");
    EXPECT_TRUE(w->styleSheetActs[3]->isChecked());
    EXPECT_FALSE(w->styleSheetActs[2]->isChecked());
    EXPECT_TRUE(w->styleSheet().contains("#989898"));

    // The current scheme again: nothing is re-styled and the tick stays.
    w->setStyleSheet(QStringLiteral("/* marker */"));
    w->styleSheetActs[3]->trigger();
    EXPECT_EQ(w->styleSheet(), "/* marker */");
    EXPECT_TRUE(w->styleSheetActs[3]->isChecked());

    // A font size keeps the scheme.
    w->fontSizeActs[2]->trigger();
    EXPECT_EQ(stored("stylecode").toInt(), 3);
    EXPECT_EQ(stored("stylefontsize").toInt(), 2);
    EXPECT_TRUE(w->fontSizeActs[2]->isChecked());
    EXPECT_FALSE(w->fontSizeActs[1]->isChecked());

    // The free colour: an unchanged confirmation keeps the scheme, a new colour or design selects 99.
    w->styleSheetActs[1]->trigger();  // "StyleSheet 2": 0x67675F, square
    w->styleDialogConfirms = true;
    w->styleDialogColor = 0x67675F;
    w->styleDialogRounded = false;
    w->styleSheetFreeAct->trigger();
    EXPECT_EQ(w->styleDialogRuns, 1);
    EXPECT_EQ(stored("stylecode").toInt(), 1);
    w->styleDialogRounded = true;
    w->styleSheetFreeAct->trigger();
    EXPECT_EQ(stored("stylecode").toInt(), 99);
    EXPECT_TRUE(stored("styleborder").toBool());
    EXPECT_EQ(w->stylesMenu->title(), "Styles... (StyleSheet free)");
    EXPECT_TRUE(w->styleSheetFreeAct->isChecked());
}

TEST_F(MainWindowTest, StoredThemeIsReadWithItsDefaults)
{
    WriteStyleCode("[General]\nstylefontsize=2\n");
    HDRMainWindow* w = Make();
    EXPECT_EQ(w->m_iStyleCode, 0);
    EXPECT_EQ(w->m_iStyleColor, 0);
    EXPECT_FALSE(w->m_bStyleBorder);
    EXPECT_EQ(w->m_iStyleFontSize, 2);
    EXPECT_TRUE(w->styleSheetActs[0]->isChecked());
    EXPECT_TRUE(w->fontSizeActs[2]->isChecked());
    EXPECT_TRUE(w->styleSheet().contains("16px"));  // the menu font of level 2
}

}  // namespace

BRELVIO_GUI_TEST_MAIN()
