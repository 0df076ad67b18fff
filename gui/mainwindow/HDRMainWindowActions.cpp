// HDRMainWindow: the actions, menus, tool bars and keyboard shortcuts.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QWidgetAction>

#include "CComboBox.h"
#include "CCropWindow.h"
#include "CGeometryPainter.h"
#include "CSelectivePainter.h"
#include "CStencilPainter.h"
#include "CRawModule.h"
#include "CShortcutHelper.h"
#include "HDRAlgorithmBrowser.h"
#include "HDRShortcutWindow.h"
#include "CWindowRegistry.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDROptionsWindow.h"
#include "HDRPostProcessingDockWidget.h"

namespace {

// setShortcut receives only an action and a key name, so it reaches the open shortcut file through
// this pointer. createShortcuts points it at a local object, which makes any use after that
// function returns invalid. That is why it is set back to null there and tested for null before
// each use.
CShortcutHelper* g_shortcutFile = nullptr;  // lives only while createShortcuts runs

// A horizontal, icons-only tool bar that docks at the top or the bottom.
QToolBar* makeToolBar(QMainWindow* parent, const char* objectName, const QString& title, bool toggleViewEnabled)
{
    // The bar becomes a child of the window, which deletes it. This helper only creates the bar;
    // the callers fill it with actions.
    auto* bar = new QToolBar(parent);
    // QMainWindow::saveState and restoreState identify tool bars by object name. A bar whose name
    // changes is no longer matched with a layout saved earlier.
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(38, 38));
    // The toggle action is the bar's entry in the main window's context menu. When it is disabled,
    // the user cannot hide the bar there. The main and image bars pass false, the paint bar passes
    // true.
    bar->toggleViewAction()->setEnabled(toggleViewEnabled);
    bar->setWindowTitle(title);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}

}  // namespace

// Creates the window's general actions and the two widgets that later sit in the main tool bar. It
// has to run before createMenus, createToolBar and createShortcuts, which use these members
// without testing them for null. d->m_slQuillonSeries must be filled beforehand, because the combo
// box takes its items from it here.
void HDRMainWindow::createActions()
{
    // Every action carries its member's name as object name: the registry's rows and the tests find
    // it by that name.
    auto make = [this](QAction*& member, const char* name, const QString& text, const char* iconKey, auto slot,
                       bool enabled = true, int checkState = -1) {
        // The window is the parent, so it owns the action, and a menu or tool bar that shows the
        // action merely refers to it. One action can therefore sit in several places and keep one
        // enabled and checked state. The icon key is looked up in the current icon theme; an
        // unknown key gives an empty icon, not an error.
        member = new QAction(QIcon::fromTheme(QString::fromLatin1(iconKey)), text, this);
        member->setObjectName(QString::fromLatin1(name));
        // The default of -1 leaves the action a plain command. 0 makes it checkable and unchecked,
        // 1 makes it checkable and checked.
        if (checkState >= 0) {
            member->setCheckable(true);
            member->setChecked(checkState == 1);
        }
        member->setEnabled(enabled);
        // triggered is emitted when the user activates the action or code calls trigger(), but not
        // by setChecked(), so code can update a check mark without running the command. The signal
        // carries the checked flag; the callers that pass a lambda drop it, so the method inside
        // runs with its default arguments.
        connect(member, &QAction::triggered, this, slot);
    };
    constexpr int kUnchecked = 0;

    // The button has to exist before createToolBar, which wraps it in a widget action. The fixed
    // size of 68 x 38 leaves 2 pixels around the 64 x 34 icon on each side.
    d->vardalenLogoButton = new QPushButton(this);
    d->vardalenLogoButton->setObjectName(QStringLiteral("vardalenLogoButton"));
    d->vardalenLogoButton->setIcon(QIcon::fromTheme(QStringLiteral("Vardalen")));
    d->vardalenLogoButton->setIconSize(QSize(64, 34));
    d->vardalenLogoButton->setFixedSize(68, 38);
    connect(d->vardalenLogoButton, &QPushButton::clicked, this, &HDRMainWindow::vardalenLogo);

    make(d->newProjectAct, "newProjectAct", tr("Startseite"), "newProject", &HDRMainWindow::newProjectFromAction);
    make(d->openProjectAct, "openProjectAct", tr("Projekt öffnen..."), "openProject",
         [this] { openProjectFromAction(); });
    // A trailing false creates the action disabled. None of the functions here enables such an
    // action later, so the rest of the window has to call setEnabled once the command can be used.
    // While disabled, an action ignores its keyboard shortcut as well.
    make(d->saveProjectAct, "saveProjectAct", tr("Projekt speichern"), "saveProject", &HDRMainWindow::saveProject,
         false);
    make(d->saveProjectAsAct, "saveProjectAsAct", tr("Projekt speichern unter..."), "saveProjectAs",
         &HDRMainWindow::saveProjectAs, false);
    make(d->loadImageAct, "loadImageAct", tr("Einzelbild laden..."), "loadImage", [this] { loadImageFromAction(); });
    make(d->loadExposureLatitudeAct, "loadExposureLatitudeAct", tr("Belichtungsreihe laden..."), "loadExposureLatitude",
         [this] { loadExposureLatitudeFromAction(); });
    make(d->exposureSeriesBrowseAct, "exposureSeriesBrowseAct", tr("Belichtungsreihen-Browser..."), "batchbrowser",
         &HDRMainWindow::exposureSeriesBrowse);
    make(d->historyShowAct, "historyShowAct", tr("History anzeigen..."), "History", &HDRMainWindow::historyShow);
    make(d->saveResultImageAct, "saveResultImageAct", tr("Ergebnisbild speichern..."), "saveResultImage",
         [this] { saveResultImage(); }, false);
    make(d->exitAct, "exitAct", tr("Beenden"), "ProgramQuit", &HDRMainWindow::exit);
    // The web-animation panel of the post-processing dock is never shown: these take its current values.
    make(d->webAnimationAct, "webAnimationAct", tr("Web-Animation speichern..."), "AnimWeb",
         [this] {
             // The dock pointer is read at each trigger, not when the action is made. The action
             // can therefore be created before the dock exists, and triggering it without a dock
             // does nothing.
             if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->webAnimSaveButtonClicked();
         },
         false);
    make(d->videoAnimationAct, "videoAnimationAct", tr("Video-Animation speichern..."), "AnimWeb",
         [this] {
             if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->webAnimVideoSaveButtonClicked();
         },
         false);

    make(d->sendResultImageToAct, "sendResultImageToAct", tr("Ergebnisbild extern öffnen"), "sendResultImageTo_menu",
         &HDRMainWindow::sendResultImageTo, false);
    // The four external targets count from 1 in the action names but from 0 in ExternalName, so
    // No1 takes entry 0 and No4 takes entry 3. The name is read once, when the action is made; a
    // name changed later shows up only if the action's text is set again. These four can start
    // enabled because they sit in the menu of sendResultImageToAct, which is itself disabled at
    // first.
    make(d->sendResultImageToNo1Act, "sendResultImageToNo1Act", HDROptionsWindow::ExternalName(0),
         "sendResultImageTo_menu", &HDRMainWindow::sendResultImageToNo1);
    make(d->sendResultImageToNo2Act, "sendResultImageToNo2Act", HDROptionsWindow::ExternalName(1),
         "sendResultImageTo_menu", &HDRMainWindow::sendResultImageToNo2);
    make(d->sendResultImageToNo3Act, "sendResultImageToNo3Act", HDROptionsWindow::ExternalName(2),
         "sendResultImageTo_menu", &HDRMainWindow::sendResultImageToNo3);
    make(d->sendResultImageToNo4Act, "sendResultImageToNo4Act", HDROptionsWindow::ExternalName(3),
         "sendResultImageTo_menu", &HDRMainWindow::sendResultImageToNo4);
    // An action without a tool tip of its own shows its text as the tip. The main tool bar
    // displays icons only, so this long framed text appears there just as a tool tip.
    make(d->sendResultImageToQuillonAct, "sendResultImageToQuillonAct",
         framedToolTip(tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Quillon'-Produktfamilie.")),
         "sendResultImageToQuillon", &HDRMainWindow::sendResultImageToQuillon, false);
    // The menu is attached to sendResultImageToAct itself. Wherever that action is added, in the
    // file menu or on the tool bar, it brings these four entries along. The four actions must have
    // been made before the loop below reads them.
    d->sendResultImageToMenu = new QMenu();
    d->sendResultImageToMenu->setObjectName(QStringLiteral("sendResultImageToMenu"));
    for (QAction* a : {d->sendResultImageToNo1Act, d->sendResultImageToNo2Act, d->sendResultImageToNo3Act,
                       d->sendResultImageToNo4Act})
        d->sendResultImageToMenu->addAction(a);
    SetStylesheetSendResultImageToMenu();
    d->sendResultImageToAct->setMenu(d->sendResultImageToMenu);

    // The box is created without a parent. createToolBar hands it to a QWidgetAction, which takes
    // over ownership.
    d->selectedQuillonComboBox = new GUI::CComboBox();
    d->selectedQuillonComboBox->setObjectName(QStringLiteral("selectedQuillonComboBox"));
    for (const QString& name : d->m_slQuillonSeries) d->selectedQuillonComboBox->addItem(name);
    d->selectedQuillonComboBox->setToolTip(
        framedToolTip(tr("Wählen Sie eine Anwendung der 'Quillon'-Produktfamilie für die Übertragung.")));
    // adjustSize fits the box to the items just added, and the resulting width is then frozen.
    // setupToolBar works the width out again each time it puts the box on the bar.
    d->selectedQuillonComboBox->adjustSize();
    d->selectedQuillonComboBox->setFixedWidth(d->selectedQuillonComboBox->width());
    d->selectedQuillonComboBox->setMaxVisibleItems(30);
    // This comes after the items have been added, since a remembered entry can only be selected if
    // it is already in the list.
    LoadSelectedQuillonVersionFromIni();
    // Connected only now, so that restoring the remembered selection does not store it again.
    connect(d->selectedQuillonComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedQuillonComboBoxChanged);

    make(d->rawModuleAct, "rawModuleAct", tr("Raw Adjust Window"), "RAWadjust", &HDRMainWindow::rawModule, false);
    make(d->editExposureLatitudeAct, "editExposureLatitudeAct", tr("Belichtungsreihe bearbeiten"),
         "editExposureLatitude", &HDRMainWindow::editExposureLatitude, false, kUnchecked);
    make(
        d->editWeightMapsAct, "editWeightMapsAct", tr("Gewichtungsmaps bearbeiten"), "editWeightMaps",
        [this] { editWeightMaps(); }, false, kUnchecked);
    make(d->postProcessingAct, "postProcessingAct", tr("Tonemapping/Post-Processing"), "postProcessing",
         &HDRMainWindow::postProcessing, false, kUnchecked);

    make(d->batchProcessingAct, "batchProcessingAct", tr("Stapelverarbeitung (HDR + Tonemapping)..."), "batch",
         &HDRMainWindow::batchProcessing);
    make(d->batchProcessingHDR32Act, "batchProcessingHDR32Act", tr("Stapelverarbeitung (HDR)..."), "batch",
         &HDRMainWindow::batchProcessingHDR32);
    make(d->rawDevelopmentAct, "rawDevelopmentAct", tr("RAW-Entwicklung..."), "rawdevelopment",
         &HDRMainWindow::rawDevelopment);
    make(d->benchmarkAct, "benchmarkAct", tr("Benchmark"), "Benchmark", &HDRMainWindow::benchmark);
    make(d->propertiesAct, "propertiesAct", tr("Einstellungen..."), "properties", &HDRMainWindow::properties);
    make(d->setUndoAct, "setUndoAct", tr("Undopunkt setzen"), "UndoSpeichern", &HDRMainWindow::setUndo, false);
    make(d->timelineWindowAct, "timelineWindowAct", tr("Timeline"), "Timeline", &HDRMainWindow::OnTimelineWindowAct,
         false, kUnchecked);

    make(d->showInfoAct, "showInfoAct", tr("Informationsfenster"), "help", &HDRMainWindow::showInfoClicked, false,
         kUnchecked);
    make(d->showExifAct, "showExifAct", tr("Exif"), "showExifInfo", &HDRMainWindow::showExifClicked, false, kUnchecked);
    // The histogram has two actions with the same text, icon and slot: this one goes into the view
    // menu, showHistogramAct onto the tool bar. Each keeps its own check mark, and nothing here
    // links them, so setting one mark does not move the other.
    make(d->showHistogramMenuAct, "showHistogramMenuAct", tr("Histogramm"), "histogramm",
         &HDRMainWindow::showHistogramClicked, false, kUnchecked);
    make(d->showHistogramAct, "showHistogramAct", tr("Histogramm"), "histogramm", &HDRMainWindow::showHistogramClicked,
         false, kUnchecked);
    make(d->showFullscreenAct, "showFullscreenAct", tr("Interface ein/ausblenden"), "HideInterface",
         &HDRMainWindow::showFullscreenClicked, false, kUnchecked);
    // This action is built by hand because it listens to toggled instead of triggered. toggled is
    // also emitted when code changes the check mark, so a later setChecked with a new value runs
    // frameColorClicked. The initial setChecked(true) comes before the connect and therefore does
    // not call the slot.
    d->frameColorAct = new QAction(QIcon::fromTheme(QStringLiteral("FrameColor")), tr("Rahmenfarbe: Ambient"), this);
    d->frameColorAct->setObjectName(QStringLiteral("frameColorAct"));
    d->frameColorAct->setCheckable(true);
    d->frameColorAct->setChecked(true);
    d->frameColorAct->setEnabled(false);
    connect(d->frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    make(d->restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct", tr("Fenster zurücksetzen"),
         "ResetWindowPositions", &HDRMainWindow::resetWindowState);
    make(d->panoramaViewAct, "panoramaViewAct", tr("Panorama Viewer"), "panorama", &HDRMainWindow::panoramaView);
    make(d->compareWindowAct, "compareWindowAct", tr("Compare Window"), "CompareWindow",
         &HDRMainWindow::OnCompareWindowAct, true, kUnchecked);

    // The names count from 1 while the array counts from 0: i = 0 gives the icon key StyleSheet1
    // and the object name styleSheet1Act, i = 6 gives StyleSheet7 and styleSheet7Act. The byte
    // arrays are named variables so that the pointers from constData stay valid during the call;
    // make copies the text into QStrings.
    for (int i = 0; i < 7; ++i) {
        const QByteArray key = "StyleSheet" + QByteArray::number(i + 1);
        const QByteArray name = "styleSheet" + QByteArray::number(i + 1) + "Act";
        make(d->styleSheetActs[i], name.constData(), tr(kStyleSheetNames[i]), key.constData(),
             &HDRMainWindow::styleSheetActClicked, true, kUnchecked);
    }
    make(d->styleSheetFreeAct, "styleSheetFreeAct", tr(kStyleSheetFreeName), "StyleSheetFree",
         &HDRMainWindow::styleSheetActClicked, true, kUnchecked);
    // The font sizes follow the same numbering, fontSize1Act to fontSize3Act, and share the slot
    // of the style actions. triggered tells that slot only the checked flag, so it has to find out
    // by other means, such as the sender, which style or size was chosen.
    for (int i = 0; i < 3; ++i) {
        const QByteArray key = "FontSize" + QByteArray::number(i + 1);
        const QByteArray name = "fontSize" + QByteArray::number(i + 1) + "Act";
        make(d->fontSizeActs[i], name.constData(), tr(kFontSizeNames[i]), key.constData(),
             &HDRMainWindow::styleSheetActClicked, true, kUnchecked);
    }

    make(d->homepageAct, "homepageAct", tr("Brelvio Homepage"), "Web", &HDRMainWindow::homepage);
    make(d->shortcutAct, "shortcutAct", tr("Shortcut Window..."), "ShortCutWindow", &HDRMainWindow::shortcut);
    make(d->rawformatAct, "rawformatAct", tr("Rawformat Window..."), "RawFormatWindow", &HDRMainWindow::rawformat);
    make(d->aboutAct, "aboutAct", tr("Über Brelvio..."), "About", &HDRMainWindow::about);

    make(d->importAddonAct, "importAddonAct", tr("Addon importieren"), "AddonImport",
         &HDRMainWindow::importAddonClicked, true, kUnchecked);
    make(d->removeAddonAct, "removeAddonAct", tr("Addon entfernen"), "AddonRemove", &HDRMainWindow::removeAddonClicked,
         true, kUnchecked);
    make(d->infoAddonAct, "infoAddonAct", tr("Addon Informationen"), "AddonInfo", &HDRMainWindow::infoAddonClicked,
         true, kUnchecked);
    // make has just made these three checkable through kUnchecked. Here that is taken back, so
    // they act as plain commands and a click leaves no check mark behind.
    for (QAction* a : {d->importAddonAct, d->removeAddonAct, d->infoAddonAct}) a->setCheckable(false);

    // The example projects 1 to 3 of the data folder, each by the name of the scene it shows.
    make(d->example1Act, "example1Act", tr("Beispiel: Atrium"), "Example1", &HDRMainWindow::exampleProject);
    // The three example actions share one slot, and the signal carries no number. The slot needs
    // the sender or its object name to know which project to open, so the names must keep their
    // digits apart.
    make(d->example2Act, "example2Act", tr("Beispiel: Schreibtisch"), "Example2", &HDRMainWindow::exampleProject);
    make(d->example3Act, "example3Act", tr("Beispiel: Mount Tamalpais"), "Example3", &HDRMainWindow::exampleProject);
    make(d->exportExposureSeriesAct, "exportExposureSeriesAct", tr("Belichtungsreihe exportieren..."),
         "sendResultImageTo_menu", [this] { exportExposureSeries(); }, false);
    make(d->createExposureSeriesAct, "createExposureSeriesAct", tr("Belichtungsreihe erzeugen..."),
         "BatchSeriesNew", [this] { createExposureSeries(); }, false);
    make(d->printResultImageAct, "printResultImageAct", tr("Ergebnisbild drucken..."), "ErgebnisbildDrucken",
         &HDRMainWindow::printResultImage, false);
    make(d->getUndoAct, "getUndoAct", tr("Undopunkt holen"), "UndoLaden", &HDRMainWindow::getUndo, false);
    make(d->sequencePlayerAct, "sequencePlayerAct", tr("Bildsequenz Player"), "SequencePlayer",
         &HDRMainWindow::sequencePlayer, false);
    make(d->updatePageAct, "updatePageAct", tr("Brelvio updatePage"), "Web", &HDRMainWindow::updatePage);
    make(d->statisticAct, "statisticAct", tr("Statistik"), "Statistic", &HDRMainWindow::statistic);
}

// Builds the paint actions from a table and then hands the tools among them to a new CPaintTools
// object. It has to run before createToolBarPaint and createShortcuts, which use the same members.
// To add an action, add a table row; a bar position and a keyboard shortcut have to be entered
// separately in those two functions.
void HDRMainWindow::createActionsPaint()
{
    struct PaintAction {
        // The address of the pointer inside d, not the pointer itself, so that the loop can store
        // the new action there.
        QAction** member;
        const char* name;  // object name, and the translation key of the tool tip unless tip is false
        bool tip;
        const char* icon;
        int checkState;  // -1 not checkable
        // The slots take no argument, so the checked flag of triggered is dropped. Rows that share
        // a slot, such as the three colours, cannot be told apart by a parameter.
        void (HDRMainWindow::*slot)();
    };
    // QT_TR_NOOP returns the string unchanged but marks it for the translation tools, which could
    // not find it through the variable passed to tr in the loop below. Exactly one row starts
    // checked, the medium brush size; the colours, the tools and the other sizes start unchecked.
    const PaintAction actions[] = {
        {&d->paintColorRedAct, QT_TR_NOOP("paintColorRedAct"), true, "PaintRed", 0, &HDRMainWindow::paintColorSelect},
        {&d->paintColorGreenAct, QT_TR_NOOP("paintColorGreenAct"), true, "PaintGreen", 0,
         &HDRMainWindow::paintColorSelect},
        {&d->paintColorBlueAct, QT_TR_NOOP("paintColorBlueAct"), true, "PaintBlue", 0,
         &HDRMainWindow::paintColorSelect},
        {&d->paintBrushAct, QT_TR_NOOP("paintBrushAct"), true, "PaintBrush", 0, &HDRMainWindow::paintBrush},
        {&d->paintSoftenAct, QT_TR_NOOP("paintSoftenAct"), true, "PaintSoften", 0, &HDRMainWindow::paintSoften},
        {&d->paintFlatAct, QT_TR_NOOP("paintFlatAct"), true, "PaintFlat", 0, &HDRMainWindow::paintFlat},
        {&d->paintStampAct, QT_TR_NOOP("paintStampAct"), true, "PaintStamp", 0, &HDRMainWindow::paintStamp},
        {&d->paintEraseAct, QT_TR_NOOP("paintEraseAct"), true, "PaintErase", 0, &HDRMainWindow::paintErase},
        {&d->paintSizeMinusAct, "paintSizeMinusAct", false, "PaintMinus", -1, &HDRMainWindow::paintSizePlusMinus},
        {&d->paintSizePlusAct, "paintSizePlusAct", false, "PaintPlus", -1, &HDRMainWindow::paintSizePlusMinus},
        {&d->paintSizeSmallAct, QT_TR_NOOP("paintSizeSmallAct"), true, "PaintSmall", 0,
         &HDRMainWindow::paintSizeSelect},
        {&d->paintSizeSmallMediumAct, QT_TR_NOOP("paintSizeSmallMediumAct"), true, "PaintSmallMedium", 0,
         &HDRMainWindow::paintSizeSelect},
        {&d->paintSizeMediumAct, QT_TR_NOOP("paintSizeMediumAct"), true, "PaintMedium", 1,
         &HDRMainWindow::paintSizeSelect},
        {&d->paintSizeMediumLargeAct, QT_TR_NOOP("paintSizeMediumLargeAct"), true, "PaintMediumLarge", 0,
         &HDRMainWindow::paintSizeSelect},
        {&d->paintSizeLargeAct, QT_TR_NOOP("paintSizeLargeAct"), true, "PaintLarge", 0,
         &HDRMainWindow::paintSizeSelect},
        {&d->paintFullDeGhostAct, QT_TR_NOOP("paintFullDeGhostAct"), true, "PaintDeGhostFull", 0,
         &HDRMainWindow::paintDeGhostFull},
        {&d->paintFullEraseAct, QT_TR_NOOP("paintFullEraseAct"), true, "PaintEraseFull", 0,
         &HDRMainWindow::paintEraseFull},
    };
    for (const PaintAction& p : actions) {
        // The object name doubles as the translation key, so a language without an entry for it
        // shows the bare name in the tip. Rows with tip set to false, the minus and plus buttons,
        // get an empty text.
        const QString text = p.tip ? framedToolTip(tr(p.name)) : QString();
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(p.icon)), text, this);
        a->setObjectName(QString::fromLatin1(p.name));
        if (p.checkState >= 0) {
            a->setCheckable(true);
            a->setChecked(p.checkState == 1);
        }
        connect(a, &QAction::triggered, this, p.slot);
        *p.member = a;
    }
    // This must follow the loop, since the members receive their actions only there. The values
    // are matched by position, and erase comes before stamp, unlike in the table above and on the
    // tool bar. They are all QAction pointers, so the compiler would not notice two of them being
    // swapped.
    d->m_pPaintTools = std::make_unique<CPaintTools>(CPaintTools::SActions{
        {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct},
        d->paintBrushAct,
        d->paintSoftenAct,
        d->paintFlatAct,
        d->paintEraseAct,
        d->paintStampAct});
}

// Builds the menus from existing actions, so createActions has to come first. The order of the
// calls is the order the user sees. Since the menus share the action objects with the tool bar,
// enabling, checking or renaming an action changes its entry in both places at once.
void HDRMainWindow::createMenus()
{
    d->fileMenu = new QMenu(tr("Datei"), this);
    d->fileMenu->addAction(d->newProjectAct);
    d->fileMenu->addSeparator();
    d->fileMenu->addActions(
        {d->loadImageAct, d->loadExposureLatitudeAct, d->exposureSeriesBrowseAct, d->historyShowAct});
    d->fileMenu->addSeparator();
    d->fileMenu->addActions({d->saveResultImageAct, d->sendResultImageToAct});
    d->fileMenu->addActions({d->exportExposureSeriesAct, d->createExposureSeriesAct});
    d->fileMenu->addActions({d->webAnimationAct, d->videoAnimationAct});
    d->fileMenu->addSeparator();
    // addMenu creates the submenu as a child of the file menu and returns it. The pointer is kept
    // for filling the submenu and for naming it at the end of this function.
    d->projectMenu = d->fileMenu->addMenu(QIcon::fromTheme(QStringLiteral("menuProject")), tr("Projekte..."));
    d->projectMenu->addActions({d->openProjectAct, d->saveProjectAct, d->saveProjectAsAct});
    // The example projects have no other way in: they follow the project commands.
    d->projectMenu->addSeparator();
    d->projectMenu->addActions({d->example1Act, d->example2Act, d->example3Act});
    d->fileMenu->addSeparator();
    d->fileMenu->addAction(d->exitAct);

    d->editMenu = new QMenu(tr("Bearbeiten"), this);
    d->editMenu->addActions({d->rawModuleAct, d->editExposureLatitudeAct, d->editWeightMapsAct, d->postProcessingAct});

    d->viewMenu = new QMenu(tr("Ansicht"), this);
    d->viewMenu->addActions(
        {d->showInfoAct, d->showExifAct, d->showHistogramMenuAct, d->showFullscreenAct, d->sequencePlayerAct});
    d->viewMenu->addSeparator();
    d->stylesMenu = d->viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("StyleMenu")), tr("Styles..."));
    // The free style comes first, followed by the seven numbered styles in array order.
    d->stylesMenu->addAction(d->styleSheetFreeAct);
    for (QAction* a : d->styleSheetActs) d->stylesMenu->addAction(a);
    setStyleCodeMenuActTextIcon();
    d->fontSizeMenu = d->viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontMenu")), tr("Fontsize..."));
    for (QAction* a : d->fontSizeActs) d->fontSizeMenu->addAction(a);
    setStyleFontSizeMenuActTextIcon();
    d->viewMenu->addSeparator();
    d->viewMenu->addAction(d->frameColorAct);
    d->viewMenu->addSeparator();
    d->viewMenu->addAction(d->restoreDefaultWindowStateAct);

    d->extrasMenu = new QMenu(tr("Extras"), this);
    d->extrasMenu->addActions({d->batchProcessingAct, d->batchProcessingHDR32Act, d->rawDevelopmentAct});
    d->extrasMenu->addSeparator();
    d->extrasMenu->addAction(d->benchmarkAct);
    d->extrasMenu->addSeparator();
    d->extrasMenu->addAction(d->propertiesAct);
    d->extrasMenu->addSeparator();
    d->extrasMenu->addActions({d->setUndoAct, d->timelineWindowAct});

    d->informationMenu = new QMenu(tr("Information"), this);
    // The usage report is reached from here: the counters are kept for the user alone.
    d->informationMenu->addActions({d->homepageAct, d->shortcutAct, d->statisticAct, d->rawformatAct});
    d->informationMenu->addSeparator();
    d->informationMenu->addAction(d->aboutAct);

    d->addonsMenu = new QMenu(tr("Addons"), this);
    d->addonsMenu->addActions({d->importAddonAct, d->removeAddonAct, d->infoAddonAct});

    // This list decides the order in the menu bar, not the order of creation: the add-ons menu is
    // built last but stands before the information menu.
    for (QMenu* m : {d->fileMenu, d->editMenu, d->viewMenu, d->extrasMenu, d->addonsMenu, d->informationMenu})
        menuBar()->addMenu(m);
    // The menus carry their members' names, as the actions do.
    const std::pair<QMenu*, const char*> names[] = {
        {d->fileMenu, "fileMenu"},     {d->projectMenu, "projectMenu"},         {d->editMenu, "editMenu"},
        {d->viewMenu, "viewMenu"},     {d->stylesMenu, "stylesMenu"},           {d->fontSizeMenu, "fontSizeMenu"},
        {d->extrasMenu, "extrasMenu"}, {d->informationMenu, "informationMenu"}, {d->addonsMenu, "addonsMenu"}};
    for (const auto& [menu, name] : names) menu->setObjectName(QString::fromLatin1(name));
}

// Creates the two fixed tool bars, wraps the logo button and the combo box in widget actions and
// fills the main bar with the set for no loaded document. Both widgets must already have been made
// by createActions.
void HDRMainWindow::createToolBar()
{
    d->toolBar = makeToolBar(this, "toolBar", tr("Werkzeugleiste"), false);
    d->toolBarImage = makeToolBar(this, "toolBarImage", tr("Bildfunktionen"), false);
    // The two widgets of the main tool bar come and go with the tool bar sets: each sits in one
    // action that is added and removed, so that the bar shows and hides the widget with it.
    auto* logo = new QWidgetAction(this);
    logo->setObjectName(QStringLiteral("m_pLogoToolBarAction"));
    // The action takes ownership of the button. A default widget can be shown in just one place at
    // a time, so this action belongs on a single bar.
    logo->setDefaultWidget(d->vardalenLogoButton);
    d->m_pLogoToolBarAction = logo;
    auto* combo = new QWidgetAction(this);
    combo->setObjectName(QStringLiteral("m_pQuillonToolBarAction"));
    combo->setDefaultWidget(d->selectedQuillonComboBox);
    d->m_pQuillonToolBarAction = combo;
    // This has to stay last: setupToolBar uses the bar and the widget actions created above.
    setupToolBar(false);
}

// Fills the paint bar from the actions made by createActionsPaint, which therefore has to run
// first. Unlike the main bar, this one is filled once and afterwards only shown or hidden.
void HDRMainWindow::createToolBarPaint()
{
    d->toolBarPaint = makeToolBar(this, "toolBarPaint", tr("Zeichenutensilien"), true);
    // The bar is hidden before its signal is connected. With the two steps exchanged, hiding it
    // during setup could already call editWeightMaps.
    d->toolBarPaint->hide();
    // editWeightMaps tells the bar's visibility changes from the action's by the sender.
    connect(d->toolBarPaint, &QToolBar::visibilityChanged, this, &HDRMainWindow::editWeightMaps);
    // An empty widget that takes up all spare width and so pushes the tools to the far end of the
    // bar. It is transparent, so the bar's own background shows through. addWidget passes its
    // ownership to the bar.
    auto* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    d->toolBarPaint->addWidget(spacer);
    d->toolBarPaint->addActions({d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct});
    d->toolBarPaint->addSeparator();
    d->toolBarPaint->addActions({d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintStampAct,
                                 d->paintEraseAct, d->paintSizeMinusAct, d->paintSizePlusAct});
    d->toolBarPaint->addSeparator();
    d->toolBarPaint->addActions({d->paintFullDeGhostAct, d->paintFullEraseAct});
    d->toolBarPaint->addSeparator();
}

// Replaces the contents of the main bar with one of two sets: ways to open something when no
// document is loaded, or commands for editing and output when one is. It starts from an empty bar
// each time, so it can be called repeatedly without entries piling up. It changes what is on the
// bar, not whether the actions are enabled.
void HDRMainWindow::setupToolBar(bool documentLoaded)
{
    // clear takes the actions off the bar without deleting those owned by the window, so the same
    // objects can be added back below. The logo and the combo box disappear together with their
    // widget actions.
    d->toolBar->clear();
    if (!documentLoaded) {
        d->toolBar->addAction(d->m_pLogoToolBarAction);
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->exposureSeriesBrowseAct);
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->historyShowAct);
        d->toolBar->addSeparator();
        d->toolBar->addActions({d->loadImageAct, d->loadExposureLatitudeAct, d->openProjectAct});
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->batchProcessingAct);
    } else {
        d->toolBar->addAction(d->newProjectAct);
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->historyShowAct);
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->saveProjectAct);
        d->toolBar->addSeparator();
        d->toolBar->addActions(
            {d->rawModuleAct, d->editExposureLatitudeAct, d->editWeightMapsAct, d->postProcessingAct});
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->saveResultImageAct);
        // With an empty series list there is nothing to choose from, so both the transfer button
        // and its combo box are left out.
        if (!d->m_slQuillonSeries.isEmpty()) {
            d->toolBar->addAction(d->sendResultImageToQuillonAct);
            // An earlier setFixedWidth pinned the minimum and maximum to the same value. Both
            // limits are lifted first, then the width is fixed again at the current size hint, so
            // that it follows the items and font in use now rather than those at creation.
            d->selectedQuillonComboBox->setMinimumWidth(0);
            d->selectedQuillonComboBox->setMaximumWidth(QWIDGETSIZE_MAX);
            d->selectedQuillonComboBox->setFixedWidth(d->selectedQuillonComboBox->sizeHint().width());
            d->toolBar->addAction(d->m_pQuillonToolBarAction);
        }
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->sendResultImageToAct);
        d->toolBar->addSeparator();
        d->toolBar->addActions({d->setUndoAct, d->timelineWindowAct});
        d->toolBar->addSeparator();
        d->toolBar->addActions({d->panoramaViewAct, d->compareWindowAct});
        d->toolBar->addSeparator();
        d->toolBar->addAction(d->showHistogramAct);
    }
    // Moves the keyboard focus to the window itself, so that it does not rest on a widget of the
    // rebuilt bar, such as the combo box, which would take keystrokes meant for the window.
    setFocus(Qt::OtherFocusReason);
}

// Looks up keyName in the category last chosen with SetCategory and gives the key to the action.
// It works only while createShortcuts is running; at any other time the pointer is null and the
// call does nothing. The action itself must not be null.
void HDRMainWindow::setShortcut(QAction* action, const QString& keyName)
{
    if (!g_shortcutFile) return;
    const QKeySequence seq = g_shortcutFile->GetShortcut(keyName);
    // An empty sequence is not assigned, because that would erase a shortcut the action already
    // has.
    if (!seq.isEmpty()) action->setShortcut(seq);
}

// Reads the shortcut file once and distributes its keys to the actions, the tool windows and a few
// free-standing shortcuts. The actions, the window registry and the image preview have to exist by
// then; tool windows that do not exist yet get no keys from this call. The file object is local,
// so a window must not hold on to the pointer it is given.
void HDRMainWindow::createShortcuts()
{
    CShortcutHelper file(dataFolder() + "/settings/" + "shortcuts.ini");
    g_shortcutFile = &file;

    // The category stays in force until the next SetCategory, so each group of lookups depends on
    // the call before it.
    file.SetCategory(QStringLiteral("Menu"));
    const std::pair<QAction*, const char*> menu[] = {
        {d->newProjectAct, "newProjectAct"},
        {d->openProjectAct, "openProjectAct"},
        {d->saveProjectAct, "saveProjectAct"},
        {d->saveProjectAsAct, "saveProjectAsAct"},
        {d->loadImageAct, "loadImageAct"},
        {d->loadExposureLatitudeAct, "loadExposureLatitudeAct"},
        {d->saveResultImageAct, "saveResultImageAct"},
        {d->sendResultImageToAct, "sendResultImageToAct"},
        {d->exportExposureSeriesAct, "exportExposureSeriesAct"},
        {d->setUndoAct, "setUndoAct"},
        {d->exitAct, "exitAct"},
        {d->rawModuleAct, "rawModuleAct"},
        {d->editExposureLatitudeAct, "editExposureLatitudeAct"},
        {d->editWeightMapsAct, "editWeightMapsAct"},
        {d->postProcessingAct, "postProcessingAct"},
        {d->rawDevelopmentAct, "rawDevelopmentAct"},
        {d->restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {d->propertiesAct, "propertiesAct"},
        {d->batchProcessingAct, "batchProcessingAct"},
        {d->homepageAct, "homepageAct"},
        {d->aboutAct, "aboutAct"},
        {d->showFullscreenAct, "showFullscreenAct"},
        {d->frameColorAct, "frameColorAct"},
    };
    // The registry rows that follow are looked up in the same category, as it is not changed in
    // between. Rows without a shortcut name, or without an action for their id, are skipped there.
    for (const auto& [action, key] : menu) setShortcut(action, QString::fromLatin1(key));
    // The actions that show a dock take their keys from the window registry's rows.
    for (const CWindowRegistry::SEntry& e : CWindowRegistry::Table())
        if (e.shortcut && d->m_pWindows->Action(e.id))
            setShortcut(d->m_pWindows->Action(e.id), QString::fromLatin1(e.shortcut));

    // The tool windows' own keys, each window in its own category: the shape-area editor, the retouch window,
    // the history browser, the RAW adjust window, the selective painter, the variants browser, the crop windows.
    if (auto* editor = qobject_cast<CGeometryPainter*>(d->m_pGeometryPainter)) editor->CreateShortcuts(&file);
    // qobject_cast gives null both for a null pointer and for an object of another class, so a
    // missing window is simply passed over.
    if (auto* stencils = qobject_cast<CStencilPainter*>(d->m_pStencilPainter)) stencils->CreateShortcuts(&file);
    if (d->m_pHistoryView) d->m_pHistoryView->CreateShortcuts(&file);
    if (auto* raw = qobject_cast<CRawModule*>(d->m_pRawModule)) raw->CreateShortcuts(&file);
    if (auto* painter = qobject_cast<CSelectivePainter*>(d->m_pSelectivePainter)) painter->CreateShortcuts(&file);
    if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(d->m_pAlgorithmBrowser)) browser->CreateShortcuts(&file);
    for (QDialog* w : {d->m_pCropWindow, d->m_pCropWindowSeries})
        if (auto* crop = qobject_cast<CCropWindow*>(w)) crop->CreateShortcuts(&file);

    // The category has to be set again here, because the tool windows above select their own on
    // the same file object. Without this call, the paint keys would be looked up in whatever
    // category the last window left behind.
    file.SetCategory(QStringLiteral("PaintToolBar"));
    const std::pair<QAction*, const char*> paint[] = {
        {d->paintColorRedAct, "paintColorRedAct"},
        {d->paintColorGreenAct, "paintColorGreenAct"},
        {d->paintColorBlueAct, "paintColorBlueAct"},
        {d->paintBrushAct, "paintBrushAct"},
        {d->paintStampAct, "paintStampAct"},
        {d->paintSoftenAct, "paintSoftenAct"},
        {d->paintFlatAct, "paintFlatAct"},
        {d->paintEraseAct, "paintEraseAct"},
        {d->paintSizeMinusAct, "paintSizeMinusAct"},
        {d->paintSizePlusAct, "paintSizePlusAct"},
        {d->paintFullDeGhostAct, "paintFullDeGhostAct"},
        {d->paintFullEraseAct, "paintFullEraseAct"},
    };
    for (const auto& [action, key] : paint) setShortcut(action, QString::fromLatin1(key));

    file.SetCategory(QStringLiteral("Other"));
    // The zoom keys belong to no menu entry, so they become QShortcut objects on the window
    // instead of keys on an action. CreateShortcut may return null, hence the test before each
    // use.
    d->m_pZoomInShortcut = file.CreateShortcut(this, QStringLiteral("zoomIn"));
    if (d->m_pZoomInShortcut) d->m_pZoomInShortcut->setObjectName(QStringLiteral("m_pZoomInShortcut"));
    if (d->m_pZoomInShortcut)
        connect(d->m_pZoomInShortcut, &QShortcut::activated, d->m_pImagePreview, &HDRImagePreview::zoomInClicked);
    d->m_pZoomOutShortcut = file.CreateShortcut(this, QStringLiteral("zoomOut"));
    // The signal goes straight to the image preview, so the preview must have been created before
    // this function runs.
    if (d->m_pZoomOutShortcut)
        connect(d->m_pZoomOutShortcut, &QShortcut::activated, d->m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    d->m_pZoomActualSizeShortcut = file.CreateShortcut(this, QStringLiteral("zoomActualSize"));
    if (d->m_pZoomActualSizeShortcut)
        connect(d->m_pZoomActualSizeShortcut, &QShortcut::activated, d->m_pImagePreview,
                &HDRImagePreview::actualSizeClicked);
    // The magnifier lock reaches the post-processing dock once the dock exists (the window's construction).
    d->m_pMagnifierLockShortcut = file.CreateShortcut(this, QStringLiteral("magnifierLock"));

    // The list shows exactly the shortcuts looked up above.
    if (auto* list = qobject_cast<HDRShortcutWindow*>(d->m_pShortcutWindow)) list->CreateText(&file);
    // The file object is destroyed when the function ends, so the shared pointer is cleared first.
    // An early return added further up would have to clear it too, or setShortcut would later read
    // a dead object.
    g_shortcutFile = nullptr;
}
