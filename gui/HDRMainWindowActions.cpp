// HDRMainWindow: the actions, menus, tool bars and keyboard shortcuts.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QWidgetAction>

#include "CComboBox.h"
#include "CShortcutHelper.h"
#include "CWindowRegistry.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"

namespace {

// Builds the window's QAction objects first and then hands the same pointers to menus, tool bars
// and shortcut assignment, so one action keeps its enabled and checked state in step wherever it
// appears. createActions has to run before createMenus and createToolBar, createActionsPaint
// before createToolBarPaint, and both before createShortcuts, because the later steps read the
// member pointers the earlier ones fill. setupToolBar refills the main bar from existing actions
// each time it is called, for either the start state or a loaded document. The pointer below lets
// setShortcut reach the settings reader that createShortcuts holds on its stack.
CShortcutHelper* g_shortcutFile = nullptr;  // lives only while createShortcuts runs

// A horizontal, icons-only tool bar that docks at the top or the bottom.
QToolBar* makeToolBar(QMainWindow* parent, const char* objectName, const QString& title, bool toggleViewEnabled)
{
    // The parent owns the bar, but the bar is not placed in a tool bar area here; this helper just
    // builds and configures it.
    auto* bar = new QToolBar(parent);
    // QMainWindow's saveState and restoreState identify tool bars by object name, so the name has
    // to be unique and stay the same between runs, unlike the translated title.
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(38, 38));
    // The toggle action is what the main window's context menu offers for hiding a bar. Passing
    // false greys it out, so the user cannot hide the bar there; the paint bar passes true.
    bar->toggleViewAction()->setEnabled(toggleViewEnabled);
    bar->setWindowTitle(title);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}

}  // namespace

// Creates the window's general actions, all children of this window, and stores them in members.
// Actions that need a document or a result start disabled and have to be enabled elsewhere once
// their state applies. The combo box and the logo button are also made here, because createToolBar
// wraps both.
void HDRMainWindow::createActions()
{
    // Takes the member by reference and fills it, so the pointer is valid right after the call.
    // checkState has three cases: -1 gives a plain command, 0 a checkable action that starts off,
    // 1 one that starts on. The slot may be a member function or a lambda; a lambda without
    // parameters drops the checked flag that triggered carries.
    auto make = [this](QAction*& member, const QString& text, const char* iconKey, auto slot, bool enabled = true,
                       int checkState = -1) {
        member = new QAction(QIcon::fromTheme(QString::fromLatin1(iconKey)), text, this);
        if (checkState >= 0) {
            member->setCheckable(true);
            member->setChecked(checkState == 1);
        }
        member->setEnabled(enabled);
        // triggered fires on user activation or trigger(), not on setChecked(). Code can therefore
        // update a check mark to mirror the window's state without running the slot again.
        connect(member, &QAction::triggered, this, slot);
    };
    constexpr int kUnchecked = 0;

    vardalenLogoButton = new QPushButton(this);
    vardalenLogoButton->setIcon(QIcon::fromTheme(QStringLiteral("Vardalen")));
    vardalenLogoButton->setIconSize(QSize(64, 34));
    // The fixed size leaves two pixels around the icon on each side (68 - 64 and 38 - 34, halved),
    // and the height of 38 equals the icon size makeToolBar sets, so the button does not make the
    // bar taller.
    vardalenLogoButton->setFixedSize(68, 38);
    connect(vardalenLogoButton, &QPushButton::clicked, this, &HDRMainWindow::vardalenLogo);

    make(newProjectAct, tr("Startseite"), "newProject", &HDRMainWindow::newProjectFromAction);
    make(openProjectAct, tr("Projekt öffnen..."), "openProject", [this] { openProjectFromAction(); });
    make(saveProjectAct, tr("Projekt speichern"), "saveProject", &HDRMainWindow::saveProject, false);
    make(saveProjectAsAct, tr("Projekt speichern unter..."), "saveProjectAs", &HDRMainWindow::saveProjectAs, false);
    make(loadImageAct, tr("Einzelbild laden..."), "loadImage", [this] { loadImageFromAction(); });
    make(loadExposureLatitudeAct, tr("Belichtungsreihe laden..."), "loadExposureLatitude",
         [this] { loadExposureLatitudeFromAction(); });
    make(exposureSeriesBrowseAct, tr("Belichtungsreihen-Browser..."), "batchbrowser",
         &HDRMainWindow::exposureSeriesBrowse);
    make(historyShowAct, tr("History anzeigen..."), "History", &HDRMainWindow::historyShow);
    make(saveResultImageAct, tr("Ergebnisbild speichern..."), "saveResultImage", &HDRMainWindow::saveResultImage,
         false);
    make(exitAct, tr("Beenden"), "ProgramQuit", &HDRMainWindow::exit);

    make(sendResultImageToAct, tr("Ergebnisbild extern öffnen"), "sendResultImageTo_menu",
         &HDRMainWindow::sendResultImageTo, false);
    // value() returns an empty string for an index past the end, so a list with fewer than four
    // labels gives entries without text instead of an out-of-range access. These four stay
    // enabled; the parent action that carries their menu starts disabled and so controls access to
    // them.
    make(sendResultImageToNo1Act, m_slExternalLabels.value(0), "sendResultImageTo_menu",
         &HDRMainWindow::sendResultImageToNo1);
    make(sendResultImageToNo2Act, m_slExternalLabels.value(1), "sendResultImageTo_menu",
         &HDRMainWindow::sendResultImageToNo2);
    make(sendResultImageToNo3Act, m_slExternalLabels.value(2), "sendResultImageTo_menu",
         &HDRMainWindow::sendResultImageToNo3);
    make(sendResultImageToNo4Act, m_slExternalLabels.value(3), "sendResultImageTo_menu",
         &HDRMainWindow::sendResultImageToNo4);
    // The framed text is passed as the action's text. QAction uses its text as tool tip when none
    // is set, and the tool bars show icons only, so it appears as the tip.
    make(sendResultImageToQuillonAct,
         framedToolTip(tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Quillon'-Produktfamilie.")),
         "sendResultImageToQuillon", &HDRMainWindow::sendResultImageToQuillon, false);
    sendResultImageToMenu = new QMenu();
    for (QAction* a :
         {sendResultImageToNo1Act, sendResultImageToNo2Act, sendResultImageToNo3Act, sendResultImageToNo4Act})
        sendResultImageToMenu->addAction(a);
    SetStylesheetSendResultImageToMenu();
    sendResultImageToAct->setMenu(sendResultImageToMenu);

    // Created without a parent; createToolBar later gives it to a QWidgetAction, which takes
    // ownership.
    selectedQuillonComboBox = new GUI::CComboBox();
    for (const QString& name : m_slQuillonSeries) selectedQuillonComboBox->addItem(name);
    selectedQuillonComboBox->setToolTip(
        framedToolTip(tr("Wählen Sie eine Anwendung der 'Quillon'-Produktfamilie für die Übertragung.")));
    selectedQuillonComboBox->adjustSize();
    // Freezes the width that adjustSize just worked out from the added items, so this has to
    // follow the loop that fills the box. setupToolBar measures again before it shows the box.
    selectedQuillonComboBox->setFixedWidth(selectedQuillonComboBox->width());
    selectedQuillonComboBox->setMaxVisibleItems(30);
    LoadSelectedQuillonVersionFromIni();
    // Connected only now, so that restoring the remembered selection does not store it again.
    connect(selectedQuillonComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedQuillonComboBoxChanged);

    make(rawModuleAct, tr("Raw Adjust Window"), "RAWadjust", &HDRMainWindow::rawModule, false);
    make(editExposureLatitudeAct, tr("Belichtungsreihe bearbeiten"), "editExposureLatitude",
         &HDRMainWindow::editExposureLatitude, false, kUnchecked);
    // editWeightMaps is also connected to the paint bar's visibility signal and tells the two
    // sources apart by the sender. The connection has this window as its context object, so
    // sender() still yields the action inside the lambda's call.
    make(
        editWeightMapsAct, tr("Gewichtungsmaps bearbeiten"), "editWeightMaps", [this] { editWeightMaps(); }, false,
        kUnchecked);
    make(postProcessingAct, tr("Tonemapping/Post-Processing"), "postProcessing", &HDRMainWindow::postProcessing, false,
         kUnchecked);

    make(batchProcessingAct, tr("Stapelverarbeitung (HDR + Tonemapping)..."), "batch", &HDRMainWindow::batchProcessing);
    make(batchProcessingHDR32Act, tr("Stapelverarbeitung (HDR)..."), "batch", &HDRMainWindow::batchProcessingHDR32);
    make(rawDevelopmentAct, tr("RAW-Entwicklung..."), "rawdevelopment", &HDRMainWindow::rawDevelopment);
    make(benchmarkAct, tr("Benchmark"), "Benchmark", &HDRMainWindow::benchmark);
    make(propertiesAct, tr("Einstellungen..."), "properties", &HDRMainWindow::properties);
    make(setUndoAct, tr("Undopunkt setzen"), "UndoSpeichern", &HDRMainWindow::setUndo, false);
    make(timelineWindowAct, tr("Timeline"), "Timeline", &HDRMainWindow::OnTimelineWindowAct, false, kUnchecked);

    make(showInfoAct, tr("Informationsfenster"), "help", &HDRMainWindow::showInfoClicked, false, kUnchecked);
    make(showExifAct, tr("Exif"), "showExifInfo", &HDRMainWindow::showExifClicked, false, kUnchecked);
    // Two separate actions share one slot: this one goes into the view menu, the next into the
    // document tool bar. Each has its own checked state, so a change to one does not show on the
    // other by itself.
    make(showHistogramMenuAct, tr("Histogramm"), "histogramm", &HDRMainWindow::showHistogramClicked, false, kUnchecked);
    make(showHistogramAct, tr("Histogramm"), "histogramm", &HDRMainWindow::showHistogramClicked, false, kUnchecked);
    make(showFullscreenAct, tr("Interface ein/ausblenden"), "HideInterface", &HDRMainWindow::showFullscreenClicked,
         false, kUnchecked);
    // Built by hand because it listens to toggled, not triggered. toggled also fires when code
    // calls setChecked with a new value, so frameColorClicked then runs as well. Connecting after
    // setChecked(true) keeps the initial state from calling it.
    frameColorAct = new QAction(QIcon::fromTheme(QStringLiteral("FrameColor")), tr("Rahmenfarbe: Ambient"), this);
    frameColorAct->setCheckable(true);
    frameColorAct->setChecked(true);
    frameColorAct->setEnabled(false);
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    make(restoreDefaultWindowStateAct, tr("Fenster zurücksetzen"), "ResetWindowPositions",
         &HDRMainWindow::resetWindowState);
    make(panoramaViewAct, tr("Panorama Viewer"), "panorama", &HDRMainWindow::panoramaView);
    make(compareWindowAct, tr("Compare Window"), "CompareWindow", &HDRMainWindow::OnCompareWindowAct, true, kUnchecked);
    // The actions that show a dock carry the names the window registry's rows find them by.
    const std::pair<QAction*, const char*> dockActions[] = {{timelineWindowAct, "timelineWindowAct"},
                                                            {showInfoAct, "showInfoAct"},
                                                            {showExifAct, "showExifAct"},
                                                            {showHistogramMenuAct, "showHistogramMenuAct"},
                                                            {compareWindowAct, "compareWindowAct"}};
    // The array above copied the pointers, so it has to stay below the make calls for these
    // actions; built earlier it would hold pointers that are not set yet.
    for (const auto& [action, name] : dockActions) action->setObjectName(QString::fromLatin1(name));

    // The icon keys count from one while the array counts from zero: i = 0 gives StyleSheet1 and i
    // = 6 gives StyleSheet7. createMenus walks the whole styleSheetActs array, so the bound here
    // has to cover every element of it.
    for (int i = 0; i < 7; ++i) {
        const QByteArray key = "StyleSheet" + QByteArray::number(i + 1);
        // The style actions, the free style and the font sizes all call the same slot, and no
        // index is passed along. Which entry was chosen has to be found from the actions
        // themselves.
        make(styleSheetActs[i], tr(kStyleSheetNames[i]), key.constData(), &HDRMainWindow::styleSheetActClicked, true,
             kUnchecked);
    }
    make(styleSheetFreeAct, tr(kStyleSheetFreeName), "StyleSheetFree", &HDRMainWindow::styleSheetActClicked, true,
         kUnchecked);
    // Same numbering as the styles: i = 0 to 2 gives FontSize1 to FontSize3, and the loop has to
    // fill all of fontSizeActs.
    for (int i = 0; i < 3; ++i) {
        const QByteArray key = "FontSize" + QByteArray::number(i + 1);
        make(fontSizeActs[i], tr(kFontSizeNames[i]), key.constData(), &HDRMainWindow::styleSheetActClicked, true,
             kUnchecked);
    }

    make(homepageAct, tr("Brelvio Homepage"), "Web", &HDRMainWindow::homepage);
    make(shortcutAct, tr("Shortcut Window..."), "ShortCutWindow", &HDRMainWindow::shortcut);
    make(rawformatAct, tr("Rawformat Window..."), "RawFormatWindow", &HDRMainWindow::rawformat);
    make(aboutAct, tr("Über Brelvio..."), "About", &HDRMainWindow::about);

    make(importAddonAct, tr("Addon importieren"), "AddonImport", &HDRMainWindow::importAddonClicked, true, kUnchecked);
    make(removeAddonAct, tr("Addon entfernen"), "AddonRemove", &HDRMainWindow::removeAddonClicked, true, kUnchecked);
    make(infoAddonAct, tr("Addon Informationen"), "AddonInfo", &HDRMainWindow::infoAddonClicked, true, kUnchecked);
    // make has just given these three a check state. Removing it turns them into plain commands,
    // so a click leaves no check mark in the menu.
    for (QAction* a : {importAddonAct, removeAddonAct, infoAddonAct}) a->setCheckable(false);

    // The three example actions share text and slot and differ in their icon and in which object
    // sends the signal.
    make(example1Act, tr("Beispiel laden"), "Example1", &HDRMainWindow::exampleProject);
    make(example2Act, tr("Beispiel laden"), "Example2", &HDRMainWindow::exampleProject);
    make(example3Act, tr("Beispiel laden"), "Example3", &HDRMainWindow::exampleProject);
    make(printResultImageAct, tr("Ergebnisbild drucken..."), "ErgebnisbildDrucken", &HDRMainWindow::printResultImage,
         false);
    make(getUndoAct, tr("Undopunkt holen"), "UndoLaden", &HDRMainWindow::getUndo, false);
    make(sequencePlayerAct, tr("Bildsequenz Player"), "SequencePlayer", &HDRMainWindow::sequencePlayer, false);
    make(updatePageAct, tr("Brelvio updatePage"), "Web", &HDRMainWindow::updatePage);
    make(statisticAct, tr("Statistik"), "Statistic", &HDRMainWindow::statistic);
}

// Fills the paint members from a table, one row per action. Unlike createActions it leaves every
// action enabled. No QActionGroup ties the colours, tools or sizes together, so checking one does
// not uncheck its neighbours; exclusive choice is up to the slots.
void HDRMainWindow::createActionsPaint()
{
    struct PaintAction {
        // Address of the window's member, not its value: the table is built before the actions
        // exist, and the loop writes each new action back through this pointer.
        QAction** member;
        const char* key;  // translation key of the tool tip; empty for the size steps
        const char* icon;
        int checkState;  // -1 not checkable
        void (HDRMainWindow::*slot)();
    };
    const PaintAction actions[] = {
        {&paintColorRedAct, QT_TR_NOOP("paintColorRedAct"), "PaintRed", 0, &HDRMainWindow::paintColorSelect},
        {&paintColorGreenAct, QT_TR_NOOP("paintColorGreenAct"), "PaintGreen", 0, &HDRMainWindow::paintColorSelect},
        {&paintColorBlueAct, QT_TR_NOOP("paintColorBlueAct"), "PaintBlue", 0, &HDRMainWindow::paintColorSelect},
        {&paintBrushAct, QT_TR_NOOP("paintBrushAct"), "PaintBrush", 0, &HDRMainWindow::paintBrush},
        {&paintSoftenAct, QT_TR_NOOP("paintSoftenAct"), "PaintSoften", 0, &HDRMainWindow::paintSoften},
        {&paintFlatAct, QT_TR_NOOP("paintFlatAct"), "PaintFlat", 0, &HDRMainWindow::paintFlat},
        {&paintStampAct, QT_TR_NOOP("paintStampAct"), "PaintStamp", 0, &HDRMainWindow::paintStamp},
        {&paintEraseAct, QT_TR_NOOP("paintEraseAct"), "PaintErase", 0, &HDRMainWindow::paintErase},
        {&paintSizeMinusAct, "", "PaintMinus", -1, &HDRMainWindow::paintSizePlusMinus},
        {&paintSizePlusAct, "", "PaintPlus", -1, &HDRMainWindow::paintSizePlusMinus},
        {&paintSizeSmallAct, QT_TR_NOOP("paintSizeSmallAct"), "PaintSmall", 0, &HDRMainWindow::paintSizeSelect},
        {&paintSizeSmallMediumAct, QT_TR_NOOP("paintSizeSmallMediumAct"), "PaintSmallMedium", 0,
         &HDRMainWindow::paintSizeSelect},
        {&paintSizeMediumAct, QT_TR_NOOP("paintSizeMediumAct"), "PaintMedium", 1, &HDRMainWindow::paintSizeSelect},
        {&paintSizeMediumLargeAct, QT_TR_NOOP("paintSizeMediumLargeAct"), "PaintMediumLarge", 0,
         &HDRMainWindow::paintSizeSelect},
        {&paintSizeLargeAct, QT_TR_NOOP("paintSizeLargeAct"), "PaintLarge", 0, &HDRMainWindow::paintSizeSelect},
        {&paintFullDeGhostAct, QT_TR_NOOP("paintFullDeGhostAct"), "PaintDeGhostFull", 0,
         &HDRMainWindow::paintDeGhostFull},
        {&paintFullEraseAct, QT_TR_NOOP("paintFullEraseAct"), "PaintEraseFull", 0, &HDRMainWindow::paintEraseFull},
    };
    for (const PaintAction& p : actions) {
        // QT_TR_NOOP only marks the key for the translation tools; the lookup happens here, at run
        // time. An empty key skips both translation and frame, so the action gets an empty text.
        // Otherwise the framed text serves as the tool tip of the icon-only button.
        const QString text = *p.key ? framedToolTip(tr(p.key)) : QString();
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(p.icon)), text, this);
        if (p.checkState >= 0) {
            a->setCheckable(true);
            // Only the medium brush size has 1 here, so it starts checked. Its slot is not run, as
            // setChecked does not emit triggered.
            a->setChecked(p.checkState == 1);
        }
        connect(a, &QAction::triggered, this, p.slot);
        *p.member = a;
    }
}

// Adding an action to a menu does not transfer ownership; the actions remain children of the
// window. They can thus sit in a menu and in a tool bar at once, as saveProjectAct does.
void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addActions({loadImageAct, loadExposureLatitudeAct, exposureSeriesBrowseAct, historyShowAct});
    fileMenu->addSeparator();
    fileMenu->addActions({saveResultImageAct, sendResultImageToAct});
    fileMenu->addSeparator();
    // addMenu creates the submenu as a child of the file menu and inserts it at the current
    // position, so its place among the entries follows from the order of these calls.
    projectMenu = fileMenu->addMenu(QIcon::fromTheme(QStringLiteral("menuProject")), tr("Projekte..."));
    projectMenu->addActions({openProjectAct, saveProjectAct, saveProjectAsAct});
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addActions({rawModuleAct, editExposureLatitudeAct, editWeightMapsAct, postProcessingAct});

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addActions({showInfoAct, showExifAct, showHistogramMenuAct, showFullscreenAct});
    viewMenu->addSeparator();
    stylesMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("StyleMenu")), tr("Styles..."));
    stylesMenu->addAction(styleSheetFreeAct);
    for (QAction* a : styleSheetActs) stylesMenu->addAction(a);
    setStyleCodeMenuActTextIcon();
    fontSizeMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontMenu")), tr("Fontsize..."));
    for (QAction* a : fontSizeActs) fontSizeMenu->addAction(a);
    setStyleFontSizeMenuActTextIcon();
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addActions({batchProcessingAct, batchProcessingHDR32Act, rawDevelopmentAct});
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    extrasMenu->addSeparator();
    extrasMenu->addActions({setUndoAct, timelineWindowAct});

    informationMenu = new QMenu(tr("Information"), this);
    informationMenu->addActions({homepageAct, shortcutAct, rawformatAct});
    informationMenu->addSeparator();
    informationMenu->addAction(aboutAct);

    addonsMenu = new QMenu(tr("Addons"), this);
    addonsMenu->addActions({importAddonAct, removeAddonAct, infoAddonAct});

    // This list, not the order of creation above, sets the order on the menu bar: the add-ons menu
    // is built last but stands before the information menu.
    for (QMenu* m : {fileMenu, editMenu, viewMenu, extrasMenu, addonsMenu, informationMenu}) menuBar()->addMenu(m);
}

void HDRMainWindow::createToolBar()
{
    toolBar = makeToolBar(this, "toolBar", tr("Werkzeugleiste"), false);
    toolBarImage = makeToolBar(this, "toolBarImage", tr("Bildfunktionen"), false);
    // The two widgets of the main tool bar come and go with the tool bar sets: each sits in one
    // action that is added and removed, so that the bar shows and hides the widget with it.
    auto* logo = new QWidgetAction(this);
    // The QWidgetAction takes ownership of its default widget. clear() on the tool bar takes
    // actions off without deleting these two, since they belong to the window, so setupToolBar can
    // add them again later.
    logo->setDefaultWidget(vardalenLogoButton);
    m_pLogoToolBarAction = logo;
    auto* combo = new QWidgetAction(this);
    combo->setDefaultWidget(selectedQuillonComboBox);
    m_pQuillonToolBarAction = combo;
    // Starts with the set for no loaded document. Both widget actions have to be assigned before
    // this call, as setupToolBar reads them.
    setupToolBar(false);
}

void HDRMainWindow::createToolBarPaint()
{
    toolBarPaint = makeToolBar(this, "toolBarPaint", tr("Zeichenutensilien"), true);
    // A child widget would otherwise appear together with the window. Hiding before the connect
    // below also keeps this step from reaching editWeightMaps.
    toolBarPaint->hide();
    // editWeightMaps tells the bar's visibility changes from the action's by the sender.
    connect(toolBarPaint, &QToolBar::visibilityChanged, this, &HDRMainWindow::editWeightMaps);
    auto* spacer = new QWidget();
    // The expanding spacer takes up the free width in front of the buttons and so pushes them to
    // the far end of the bar. addWidget hands it to the tool bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    toolBarPaint->addWidget(spacer);
    toolBarPaint->addActions({paintColorRedAct, paintColorGreenAct, paintColorBlueAct});
    toolBarPaint->addSeparator();
    toolBarPaint->addActions({paintBrushAct, paintSoftenAct, paintFlatAct, paintStampAct, paintEraseAct,
                              paintSizeMinusAct, paintSizePlusAct});
    toolBarPaint->addSeparator();
    toolBarPaint->addActions({paintFullDeGhostAct, paintFullEraseAct});
    toolBarPaint->addSeparator();
}

// Swaps the main tool bar between two fixed sets. It changes which actions are shown, not whether
// they are enabled: saveProjectAct, for one, is created disabled and stays greyed here until other
// code enables it.
void HDRMainWindow::setupToolBar(bool documentLoaded)
{
    // Without clearing first, each switch would append the new set behind the old one.
    toolBar->clear();
    if (!documentLoaded) {
        toolBar->addAction(m_pLogoToolBarAction);
        toolBar->addSeparator();
        toolBar->addAction(exposureSeriesBrowseAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addActions({loadImageAct, loadExposureLatitudeAct, openProjectAct});
        toolBar->addSeparator();
        toolBar->addAction(batchProcessingAct);
    } else {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        toolBar->addActions({rawModuleAct, editExposureLatitudeAct, editWeightMapsAct, postProcessingAct});
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        // With no series configured the combo box would be empty, so both the transfer button and
        // the box are left out.
        if (!m_slQuillonSeries.isEmpty()) {
            toolBar->addAction(sendResultImageToQuillonAct);
            // setFixedWidth in createActions pinned the minimum as well as the maximum width. Both
            // limits are released, then the box is pinned again to the size hint it reports now,
            // which can differ from the one at creation.
            selectedQuillonComboBox->setMinimumWidth(0);
            selectedQuillonComboBox->setMaximumWidth(QWIDGETSIZE_MAX);
            selectedQuillonComboBox->setFixedWidth(selectedQuillonComboBox->sizeHint().width());
            toolBar->addAction(m_pQuillonToolBarAction);
        }
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addSeparator();
        toolBar->addActions({setUndoAct, timelineWindowAct});
        toolBar->addSeparator();
        toolBar->addActions({panoramaViewAct, compareWindowAct});
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    // Moves keyboard focus to the window, so it does not stay with a widget that the rebuild has
    // taken off the bar, such as the combo box.
    setFocus(Qt::OtherFocusReason);
}

// Works only while createShortcuts is running; at other times the pointer is null and the call
// does nothing. The caller has to select the category first. A key without a stored sequence
// leaves the action's present shortcut untouched instead of clearing it.
void HDRMainWindow::setShortcut(QAction* action, const QString& keyName)
{
    if (!g_shortcutFile) return;
    const QKeySequence seq = g_shortcutFile->GetShortcut(keyName);
    if (!seq.isEmpty()) action->setShortcut(seq);
}

// Reads the key assignments and applies them category by category. Besides the actions it needs
// m_pWindows and m_pImagePreview to exist already, as it asks the first for dock actions and
// connects zoom keys to the second.
void HDRMainWindow::createShortcuts()
{
    CShortcutHelper file(dataFolder() + "/settings/" + "shortcuts.ini");
    // Points at a local object, so it has to be reset before the function ends. An early return
    // added in between would leave setShortcut with a dangling pointer.
    g_shortcutFile = &file;

    file.SetCategory(QStringLiteral("Menu"));
    const std::pair<QAction*, const char*> menu[] = {
        {newProjectAct, "newProjectAct"},
        {openProjectAct, "openProjectAct"},
        {saveProjectAct, "saveProjectAct"},
        {saveProjectAsAct, "saveProjectAsAct"},
        {loadImageAct, "loadImageAct"},
        {loadExposureLatitudeAct, "loadExposureLatitudeAct"},
        {saveResultImageAct, "saveResultImageAct"},
        {sendResultImageToAct, "sendResultImageToAct"},
        {setUndoAct, "setUndoAct"},
        {exitAct, "exitAct"},
        {rawModuleAct, "rawModuleAct"},
        {editExposureLatitudeAct, "editExposureLatitudeAct"},
        {editWeightMapsAct, "editWeightMapsAct"},
        {postProcessingAct, "postProcessingAct"},
        {rawDevelopmentAct, "rawDevelopmentAct"},
        {restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {propertiesAct, "propertiesAct"},
        {batchProcessingAct, "batchProcessingAct"},
        {homepageAct, "homepageAct"},
        {aboutAct, "aboutAct"},
        {showFullscreenAct, "showFullscreenAct"},
        {frameColorAct, "frameColorAct"},
    };
    // The key strings are looked up in the settings file, so they have to match the names stored
    // there; renaming a member does not require changing its string.
    for (const auto& [action, key] : menu) setShortcut(action, QString::fromLatin1(key));
    // The actions that show a dock take their keys from the window registry's rows.
    for (const CWindowRegistry::SEntry& e : CWindowRegistry::Table())
        if (e.shortcut && m_pWindows->Action(e.id))
            setShortcut(m_pWindows->Action(e.id), QString::fromLatin1(e.shortcut));

    // Changes the category for the lookups that follow. The registry's shortcuts are read above
    // while Menu is still selected, so moving that loop below this line would look them up in the
    // wrong group.
    file.SetCategory(QStringLiteral("PaintToolBar"));
    const std::pair<QAction*, const char*> paint[] = {
        {paintColorRedAct, "paintColorRedAct"},
        {paintColorGreenAct, "paintColorGreenAct"},
        {paintColorBlueAct, "paintColorBlueAct"},
        {paintBrushAct, "paintBrushAct"},
        {paintStampAct, "paintStampAct"},
        {paintSoftenAct, "paintSoftenAct"},
        {paintFlatAct, "paintFlatAct"},
        {paintEraseAct, "paintEraseAct"},
        {paintSizeMinusAct, "paintSizeMinusAct"},
        {paintSizePlusAct, "paintSizePlusAct"},
        {paintFullDeGhostAct, "paintFullDeGhostAct"},
        {paintFullEraseAct, "paintFullEraseAct"},
    };
    for (const auto& [action, key] : paint) setShortcut(action, QString::fromLatin1(key));

    file.SetCategory(QStringLiteral("Other"));
    // Zooming has no action in this window's menus or bars, so it gets free-standing QShortcut
    // objects with the window as parent. CreateShortcut can yield null, which is why each pointer
    // is tested before the connect; other users of these members have to allow for null too.
    m_pZoomInShortcut = file.CreateShortcut(this, QStringLiteral("zoomIn"));
    if (m_pZoomInShortcut)
        connect(m_pZoomInShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
    m_pZoomOutShortcut = file.CreateShortcut(this, QStringLiteral("zoomOut"));
    if (m_pZoomOutShortcut)
        connect(m_pZoomOutShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    m_pZoomActualSizeShortcut = file.CreateShortcut(this, QStringLiteral("zoomActualSize"));
    if (m_pZoomActualSizeShortcut)
        connect(m_pZoomActualSizeShortcut, &QShortcut::activated, m_pImagePreview,
                &HDRImagePreview::actualSizeClicked);
    // The magnifier lock reaches the post-processing dock once that dock has its magnifier.
    m_pMagnifierLockShortcut = file.CreateShortcut(this, QStringLiteral("magnifierLock"));

    // Ends the period in which setShortcut has an effect, just before the local reader is
    // destroyed.
    g_shortcutFile = nullptr;
}
