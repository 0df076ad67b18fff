/*
 * Runs the batch dialog: a source folder is decoded by threads in waves, each usable image is
 * grouped into a series widget on the GUI thread, and the previews start when the last wave is
 * placed. Changes of folder, filter or grouping mode end in rescan, which stops both kinds of work
 * before it drops the series. The series widgets' menu signals edit the grouping through indices
 * into m_arrBatchExposureWidgets, whose slots may be null. Showing the window switches engine and
 * docks to batch settings, and the leave actions restore them. Hover label and cut state are
 * static, so instances share them.
 */
#include "HDRBatchWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <string>

#include "CBatchGrouping.h"
#include "CBatchResort.h"
#include "CComboBox.h"
#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "CIniStore.h"
#include "COptionsStore.h"
#include "COptimizerPanel.h"
#include "CExposureBatch.h"
#include "CPostProcessing.h"
#include "CStyleSheetCodes.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRBatchLoadThread.h"
#include "HDRBatchPreviewsThread.h"
#include "HDRBatchProcessThread.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "HDRPresetsDockWidget.h"
#include "HDRRAWDevelopmentWindow.h"
#include "IPrompt.h"
#include "IWindowSettings.h"
#include "QLineEditExt.h"

// A tile index of the presets dock, not a row of the preset box: fillPPPresetComboBox leaves out
// tiles with missing effects, so the two can differ. MergeInputs checks it against the number of
// tiles before using it.
unsigned HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
// Made by the first window that finds it null and owned by that window as its Qt parent; the
// destructor of the owner resets it so that a later window makes a new one.
QLabel* HDRBatchWindow::s_pPreviewLabel = nullptr;
CExposureLabel* HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
bool HDRBatchWindow::s_bContextMenuOpen = false;
// The widget and the label of a cut image belong together: contextMenuCutExposure sets both and
// clearCutState resets both. The image itself stays in its series until it is pasted.
HDRBatchExposureWidget* HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
CExposureLabel* HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
// 0 stands for automatic grouping, 1 to 9 for a fixed number of images, the same values the match
// mode box holds as item data.
unsigned HDRBatchWindow::s_uiNumExposuresPerSeries = 0;

namespace {

constexpr const char* kContext = "HDRBatchWindow";
constexpr int kSeriesButtonWidth = 200;
constexpr int kSeriesButtonHeight = 18;
constexpr int kLoadSelectedWidth = 250;
constexpr int kLoadSelectedHeight = 24;
constexpr int kBottomButtonWidth = 76;
constexpr int kBottomButtonHeight = 34;
// The series list below the rest of the window: main window height minus these, at least the minimum.
constexpr int kBatchListReserve = 490, kBatchListMinimum = 165;
constexpr int kBrowserListReserve = 400, kBrowserListMinimum = 265;
constexpr const char* kFolderFile = "lastsaveformat.ini";

QString text(const char* key) { return QCoreApplication::translate(kContext, key); }

QLabel* rowLabel(const QString& caption, int width)
{
    auto* label = new QLabel(caption);
    label->setFixedWidth(width);
    return label;
}

QHBoxLayout* leftRow()
{
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft);
    return row;
}

// Hands the row layout back through rows. The layout belongs to the box at once, and the box gets
// its parent when the caller adds it to a layout.
QGroupBox* sectionBox(const QString& title, QVBoxLayout** rows)
{
    auto* box = new QGroupBox(title);
    *rows = new QVBoxLayout(box);
    (*rows)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

struct SFormat {
    const char* text;
    const char* ending;
};
// The captions are only marked for translation here and translated when the box is filled. The
// ending becomes the item's data, so code that needs the format does not depend on the language.
// The order matters: defaultClicked selects by position, and kFirstFloatFormat splits the table.
constexpr SFormat kFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};
// Index of the .hdr entry; the five before it are the 8-bit and 16-bit formats. An entry inserted
// before .hdr has to raise this number, or the float-only list would start with a wrong format.
constexpr int kFirstFloatFormat = 5;

void writeFramedLine(const char* line) { std::cout << std::string(62, '-') << '\n' << line << std::endl; }

// Log lines name paths in the file system's encoding.
std::string logPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

HDRBatchWindow::HDRBatchWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent, SPeers peers)
    : HDRInfoDialog(parent), m_session(session), m_prompt(prompt), m_peers(peers)
{
    // The sections are built before the signals below are connected, and each build method creates
    // the members that later slots use without a null check.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("batch"), QIcon()));
    setWindowTitle(text("Stapelverarbeitung"));
    setMouseTracking(true);

    auto* content = new QVBoxLayout;
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    RowLayout()->addLayout(content);

    auto* top = new QHBoxLayout;
    content->addLayout(top);
    buildSourceSection(top);
    buildTargetSection(top);
    buildFilterSection(content);
    buildProcessingSection(content);
    buildSeriesSection(content);
    content->addSpacing(4);
    m_pStatusLabel = new QLabel;
    content->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar;
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setEnabled(false);
    content->addWidget(m_pProgressBar);
    buildButtonRow(content);

    if (m_peers.rawDevelopment)
        connect(m_peers.rawDevelopment, &HDRRAWDevelopmentWindow::closed, this, &HDRBatchWindow::rawDevelopmentClosed);

    // The hover preview: a frameless window of its own above the thumbnail under the mouse.
    if (!s_pPreviewLabel) {
        // Created once for all instances, hidden until a thumbnail is hovered.
        s_pPreviewLabel = new QLabel(this, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        s_pPreviewLabel->setFixedSize(kPreviewSize, kPreviewSize);
        s_pPreviewLabel->hide();
    }
    // Fixed-width choices show a long entry shortened; their lists show every entry in full.
    for (GUI::CComboBox* box :
         {m_pMatchModeComboBox, m_pFormatComboBox, m_pExtensionComboBox, m_pHDRPresetComboBox, m_pPPPresetComboBox})
        box->SetElidesText(true);
    CreateInfoArea();
    FillFormatComboBox();
    SetResortOptionsVisible();

    // Connected only now that every control exists and is filled. The first item added to a combo
    // box moves its index from -1 to 0, and with an earlier connection that alone would have
    // called matchModeSelected or extensionSelected, and through rescan touched the status label,
    // the progress bar and the series list before they were made.
    connect(m_pSourcePathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetPathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pSourcePathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pTargetPathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    connect(m_pExtensionComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    connect(m_pTextFilterLineEdit, &GUI::QLineEditExt::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
    connect(m_pResetTextFilterButton, &QPushButton::clicked, this, &HDRBatchWindow::resetFilterClicked);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pRemoveOnePicSeriesButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pResortCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
    connect(m_pResortMaskLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::resortMaskLineEditTextChanged);
    connect(m_pResortMaskResetButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskResetButtonClicked);
    connect(m_pResortMaskDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskDefaultButtonClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    connect(m_pLoadSelectedButton, &QPushButton::clicked, this, &HDRBatchWindow::loadSelectedClicked);
}

HDRBatchWindow::~HDRBatchWindow()
{
    // The worker uses this window and its series widgets, so it has to end first. The cancel
    // request lets it stop after the series it is working on; wait then blocks for the rest of
    // that series.
    if (m_pProcessThread) {
        m_bCancelRequested = true;
        m_pProcessThread->wait();
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    // Previews and loading stop before the widgets are removed, because both work on the series in
    // the list.
    stopPreviewCalculation();
    stopImageLoading();
    RemoveAllSeriesWidgets();
    // Qt deletes the label with its parent after this body. Another window's label is left alone.
    if (s_pPreviewLabel && s_pPreviewLabel->parent() == this) s_pPreviewLabel = nullptr;
}

QString HDRBatchWindow::tip(const char* key) const { return ToolTipFrame(text(key)); }

void HDRBatchWindow::buildSourceSection(QHBoxLayout* row)
{
    QVBoxLayout* rows = nullptr;
    m_pSourceGroupBox = sectionBox(text("Quelldaten"), &rows);
    row->addWidget(m_pSourceGroupBox);

    QHBoxLayout* r = leftRow();
    r->addWidget(rowLabel(text("Quellordner:"), kLabelWidth));
    m_pSourcePathLineEdit = new GUI::QLineEditExt;
    m_pSourcePathLineEdit->setFixedWidth(kFieldWidth);
    r->addWidget(m_pSourcePathLineEdit);
    r->addSpacing(8);
    m_pSourcePathButton = new QPushButton(QStringLiteral("..."));
    m_pSourcePathButton->setFixedSize(64, 24);
    m_pSourcePathButton->setToolTip(tip("Tooltip Quellpfad auswählen"));
    r->addWidget(m_pSourcePathButton);
    rows->addLayout(r);

    r = leftRow();
    r->addWidget(rowLabel(text("Zuordnung:"), kLabelWidth));
    m_pMatchModeComboBox = new GUI::CComboBox;
    m_pMatchModeComboBox->setFixedWidth(kFieldWidth);
    m_pMatchModeComboBox->setToolTip(tip("Zuordnungsverfahren wählen"));
    // The item data is the number of images per series, with 0 for automatic grouping.
    // imagesPerSeries reads this data and not the row, so rows could be reordered without changing
    // the meaning.
    m_pMatchModeComboBox->addItem(text("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(text("Einzelbilder"), 1);
    for (int n = 2; n <= 9; ++n) m_pMatchModeComboBox->addItem(text("%1-Bilder Gruppierung").arg(n), n);
    r->addWidget(m_pMatchModeComboBox);
    rows->addLayout(r);

    r = leftRow();
    r->addWidget(rowLabel(QStringLiteral(" "), kLabelWidth));
    m_pRecursiveCheckBox = new QCheckBox(text("Unterverzeichnisse einbeziehen"));
    m_pRecursiveCheckBox->setToolTip(tip("Checkbox rekursiv"));
    r->addWidget(m_pRecursiveCheckBox);
    rows->addLayout(r);
}

void HDRBatchWindow::buildTargetSection(QHBoxLayout* row)
{
    QVBoxLayout* rows = nullptr;
    m_pTargetGroupBox = sectionBox(text("Ausgabedaten"), &rows);
    row->addWidget(m_pTargetGroupBox);

    QHBoxLayout* r = leftRow();
    r->addWidget(rowLabel(text("Zielordner:"), kLabelWidth));
    m_pTargetPathLineEdit = new GUI::QLineEditExt;
    m_pTargetPathLineEdit->setFixedWidth(kFieldWidth);
    r->addWidget(m_pTargetPathLineEdit);
    r->addSpacing(8);
    m_pTargetPathButton = new QPushButton(QStringLiteral("..."));
    m_pTargetPathButton->setFixedSize(64, 24);
    m_pTargetPathButton->setToolTip(tip("Tooltip Ausgabepfad auswählen"));
    r->addWidget(m_pTargetPathButton);
    rows->addLayout(r);

    r = leftRow();
    m_pFormatLabel = rowLabel(text("Zielformat:"), kLabelWidth);
    r->addWidget(m_pFormatLabel);
    m_pFormatComboBox = new GUI::CComboBox;
    m_pFormatComboBox->setFixedWidth(kFieldWidth);
    m_pFormatComboBox->setToolTip(tip("Speicherformat wählen"));
    r->addWidget(m_pFormatComboBox);
    rows->addLayout(r);

    // Creates the spacer and the box and stores them in the members passed by reference. The
    // spacer has the width of the caption column, which lines the box up with the fields above.
    // Both start hidden.
    auto checkRow = [&](QLabel*& spacer, QCheckBox*& box, const char* caption, const char* toolTip, bool checked) {
        QHBoxLayout* line = leftRow();
        spacer = rowLabel(QStringLiteral(" "), kLabelWidth);
        spacer->hide();
        line->addWidget(spacer);
        box = new QCheckBox(text(caption));
        box->setToolTip(tip(toolTip));
        box->setChecked(checked);
        box->hide();
        line->addWidget(box, 0, Qt::AlignCenter);
        rows->addLayout(line);
    };
    checkRow(m_pResortSpacerLabel, m_pResortCheckBox,
             QT_TRANSLATE_NOOP("HDRBatchWindow", "Dateien auf Festplatte umsortieren"),
             QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Dateien auf Festplatte umsortieren"), false);

    r = leftRow();
    m_pResortMaskLabel = rowLabel(text("Namensmaske:"), kLabelWidth);
    m_pResortMaskLabel->hide();
    r->addWidget(m_pResortMaskLabel);
    m_pResortMaskLineEdit = new GUI::QLineEditExt;
    m_pResortMaskLineEdit->setFixedWidth(kFieldWidth);
    m_pResortMaskLineEdit->setToolTip(tip("tooltip Namensmaske LineEdit"));
    m_pResortMaskLineEdit->hide();
    r->addWidget(m_pResortMaskLineEdit);
    // r is captured by reference, so a button lands in whichever row r points to at the time of
    // the call. Both calls therefore have to come before r is given another row. Hidden at first
    // like the mask field; SetResortOptionsVisible shows them together.
    auto flatButton = [&](const char* icon, const char* toolTip) {
        auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), QString());
        b->setFlat(true);
        b->setFixedSize(18, 18);
        b->setToolTip(tip(toolTip));
        b->hide();
        r->addWidget(b);
        return b;
    };
    m_pResortMaskResetButton =
        flatButton("BatchMaskReset", QT_TRANSLATE_NOOP("HDRBatchWindow", "Tooltip RenameMask Reset Button"));
    m_pResortMaskDefaultButton =
        flatButton("BatchMaskDefault", QT_TRANSLATE_NOOP("HDRBatchWindow", "Tooltip RenameMask Default Button"));
    rows->addLayout(r);

    checkRow(m_pDeleteOriginalsSpacerLabel, m_pDeleteOriginalsCheckBox,
             QT_TRANSLATE_NOOP("HDRBatchWindow", "Originaldateien löschen"),
             QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Originaldateien löschen"), false);
    checkRow(m_pSubfolderSpacerLabel, m_pSubfolderPerSeriesCheckBox,
             QT_TRANSLATE_NOOP("HDRBatchWindow", "Unterverzeichnis pro Sequenz anlegen"),
             QT_TRANSLATE_NOOP("HDRBatchWindow", "tooltip Unterverzeichnis anlegen"), true);
}

void HDRBatchWindow::buildFilterSection(QVBoxLayout* content)
{
    QVBoxLayout* rows = nullptr;
    m_pFilterGroupBox = sectionBox(text("Dateifilter"), &rows);
    content->addWidget(m_pFilterGroupBox);
    QHBoxLayout* r = leftRow();
    r->addWidget(rowLabel(text("Dateityp:"), kLabelWidth));
    m_pExtensionComboBox = new GUI::CComboBox;
    m_pExtensionComboBox->setFixedSize(kFieldWidth, 22);
    m_pExtensionComboBox->setToolTip(tip("tooltip Dateiextension Filter wählen"));
    // The data is a bit mask handed to CBatchGrouping::Filter. The single types use 1, 2, 4, 8 and
    // 16, together 31; the entry for all images holds 63 and so also carries bit 32, which has no
    // entry of its own.
    const std::pair<const char*, int> types[] = {{QT_TRANSLATE_NOOP("HDRBatchWindow", "alle Bilder"), 63},
                                                 {QT_TRANSLATE_NOOP("HDRBatchWindow", "Kamera RAW"), 8},
                                                 {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg"), 1},
                                                 {QT_TRANSLATE_NOOP("HDRBatchWindow", "Tif"), 2},
                                                 {QT_TRANSLATE_NOOP("HDRBatchWindow", "Png"), 16},
                                                 {QT_TRANSLATE_NOOP("HDRBatchWindow", "HDR-Formate"), 4}};
    for (const auto& [caption, bits] : types) m_pExtensionComboBox->addItem(text(caption), bits);
    r->addWidget(m_pExtensionComboBox);
    r->addWidget(rowLabel(QString(), 97));
    r->addWidget(rowLabel(text("Textfilter:"), kLabelWidth));
    m_pTextFilterLineEdit = new GUI::QLineEditExt;
    m_pTextFilterLineEdit->setFixedSize(kFieldWidth, 22);
    m_pTextFilterLineEdit->setToolTip(tip("tooltip Textfilter eingeben"));
    m_pTextFilterLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // The starting value filterTextChanged compares with, so that leaving the untouched field
    // causes no rescan.
    m_strLastTextFilter = m_pTextFilterLineEdit->text();
    r->addWidget(m_pTextFilterLineEdit);
    m_pResetTextFilterButton = new QPushButton(QIcon::fromTheme(QStringLiteral("ResetTextFilter"), QIcon()), QString());
    m_pResetTextFilterButton->setFixedSize(22, 22);
    m_pResetTextFilterButton->setToolTip(tip("Tooltip Textfilter zurücksetzen"));
    r->addWidget(m_pResetTextFilterButton);
    rows->addLayout(r);
}

void HDRBatchWindow::buildProcessingSection(QVBoxLayout* content)
{
    QVBoxLayout* rows = nullptr;
    m_pProcessingGroupBox = sectionBox(text("Verarbeitung"), &rows);
    content->addWidget(m_pProcessingGroupBox);

    QHBoxLayout* r = leftRow();
    r->addWidget(new QLabel(text("HDR Vorbereitung:")));
    m_pPrepareButton = new QPushButton(QIcon::fromTheme(QStringLiteral("rawdevelopmentSmall"), QIcon()), QString());
    m_pPrepareButton->setFixedSize(64, 24);
    m_pPrepareButton->setToolTip(tip("Tooltip HDR Vorbereiten"));
    connect(m_pPrepareButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);
    r->addWidget(m_pPrepareButton);
    r->addSpacing(10);

    // Right-aligned captions, unlike those of rowLabel, because they stand in the middle of the
    // row directly before their boxes.
    auto presetLabel = [](const QString& caption) {
        QLabel* label = rowLabel(caption, kLabelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    auto presetBox = [this](const char* toolTip) {
        auto* box = new GUI::CComboBox;
        box->setFixedWidth(kFieldWidth);
        box->setMaxVisibleItems(15);
        box->setToolTip(tip(toolTip));
        return box;
    };
    r->addWidget(presetLabel(text("HDR Voreinstellung:")));
    m_pHDRPresetComboBox = presetBox(QT_TRANSLATE_NOOP("HDRBatchWindow", "Batch HDR Preset"));
    r->addWidget(m_pHDRPresetComboBox);
    m_pPPPresetLabel = presetLabel(text("PP Voreinstellung:"));
    r->addWidget(m_pPPPresetLabel);
    m_pPPPresetComboBox = presetBox(QT_TRANSLATE_NOOP("HDRBatchWindow", "Batch PostProcessing Preset"));
    r->addWidget(m_pPPPresetComboBox);
    rows->addLayout(r);

    r = leftRow();
    m_pPanoramaCheckBox = new QCheckBox(text("360 Grad Panorama mode"));
    m_pPanoramaCheckBox->setToolTip(tip("tooltip 360 Grad Panorama mode"));
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    r->addWidget(m_pPanoramaCheckBox);
    m_pOptimizerCheckBox = new QCheckBox(text("automatische Bildoptimierung"));
    m_pOptimizerCheckBox->setToolTip(tip("tooltip automatische Bildoptimierung"));
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    r->addWidget(m_pOptimizerCheckBox);
    rows->addLayout(r);
    rows->addSpacing(6);

    // The dock's HDR presets from its second entry on: its first is the custom-settings entry.
    if (m_peers.operatorDock) {
        // Copied once, when the window is built. Leaving out the dock's first entry shifts the
        // rows by one, dock entry 1 becoming row 0 here, which is why operatorSelected and
        // defaultClicked look an entry up by its exact text and never by its index.
        const GUI::CComboBox* dockPresets = m_peers.operatorDock->PresetComboBox();
        for (int i = 1; i < dockPresets->count(); ++i) m_pHDRPresetComboBox->addItem(dockPresets->itemText(i));
    }
    // Connected after the box is filled: the first item added selects itself, and operatorSelected
    // would at once push that preset into the dock and the session.
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPPPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
}

void HDRBatchWindow::buildSeriesSection(QVBoxLayout* content)
{
    m_strSeriesGroupTitle = text("Belichtungsreihen");
    m_pSeriesGroupBox = new QGroupBox(m_strSeriesGroupTitle);
    m_pSeriesGroupBox->setToolTip(tip("Batch Belichtungsreihenbereich"));
    auto* rows = new QVBoxLayout(m_pSeriesGroupBox);
    content->addWidget(m_pSeriesGroupBox);

    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignHCenter);
    buttons->setSpacing(40);
    auto button = [&](const char* caption, const char* toolTip, int width, int height) {
        auto* b = new QPushButton(text(caption));
        b->setFixedSize(width, height);
        b->setToolTip(tip(toolTip));
        buttons->addWidget(b);
        return b;
    };
    m_pAllActiveButton =
        button(QT_TRANSLATE_NOOP("HDRBatchWindow", "Button alle Reihen aktivieren"),
               QT_TRANSLATE_NOOP("HDRBatchWindow", "alle Reihen aktivieren"), kSeriesButtonWidth, kSeriesButtonHeight);
    m_pAllInactiveButton = button(QT_TRANSLATE_NOOP("HDRBatchWindow", "Button alle Reihen deaktivieren"),
                                  QT_TRANSLATE_NOOP("HDRBatchWindow", "alle Reihen deaktivieren"), kSeriesButtonWidth,
                                  kSeriesButtonHeight);
    m_pRemoveOnePicSeriesButton =
        button(QT_TRANSLATE_NOOP("HDRBatchWindow", "Button 1-Bild Reihen entfernen"),
               QT_TRANSLATE_NOOP("HDRBatchWindow", "1-Bild Reihen entfernen"), kSeriesButtonWidth, kSeriesButtonHeight);
    m_pLoadSelectedButton = button(QT_TRANSLATE_NOOP("HDRBatchWindow", "Button selektierte einladen"),
                                   QT_TRANSLATE_NOOP("HDRBatchWindow", "Selektierte Bilder einladen"),
                                   kLoadSelectedWidth, kLoadSelectedHeight);
    rows->addLayout(buttons);

    m_pSeriesScrollArea = new QScrollArea;
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(802);
    m_pSeriesScrollArea->setFixedHeight(kInitialListHeight);
    m_pSeriesListWidget = new QWidget;
    m_pSeriesListLayout = new QVBoxLayout(m_pSeriesListWidget);
    m_pSeriesListLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Makes the list widget follow the size its layout asks for, so the scroll area's range grows
    // and shrinks with the series.
    m_pSeriesListLayout->setSizeConstraint(QLayout::SetFixedSize);
    // A widget appended last appears at the top. Index 0 is therefore the bottom of the list, the
    // batch worker's countdown runs from top to bottom, and a new series is found by scrolling to
    // 0.
    m_pSeriesListLayout->setDirection(QBoxLayout::BottomToTop);
    m_pSeriesScrollArea->setWidget(m_pSeriesListWidget);
    rows->addWidget(m_pSeriesScrollArea);
}

void HDRBatchWindow::buildButtonRow(QVBoxLayout* content)
{
    auto* row = new QHBoxLayout;
    content->addLayout(row);
    m_pDefaultButton = new QPushButton(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()), QString());
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(tip("Stapelverarbeitung auf Standardwerte zurücksetzen"));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addStretch(1);
    // Wider when a caption needs more room in this font or language ("Abbrechen" does in the Linux fonts); the
    // first caption is shown, the others are those the button shows later.
    auto button = [&](std::initializer_list<QString> captions, const char* toolTip) {
        // Each caption is set once just to measure it; the fixed width is the largest hint, but at
        // least kBottomButtonWidth. A caption the button gets later but that is not passed here
        // could be cut off.
        auto* b = new QPushButton;
        int width = kBottomButtonWidth;
        for (const QString& caption : captions) {
            b->setText(caption);
            width = std::max(width, b->sizeHint().width());
        }
        b->setText(*captions.begin());
        b->setFixedSize(width, kBottomButtonHeight);
        b->setToolTip(tip(toolTip));
        return b;
    };
    m_pCancelButton = button({text("Abbrechen")}, QT_TRANSLATE_NOOP("HDRBatchWindow", "Stapelverarbeitung Abbrechen"));
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    row->addWidget(m_pCancelButton);
    row->addSpacing(12);
    m_pStartButton =
        button({text("Starten"), text("starte...")}, QT_TRANSLATE_NOOP("HDRBatchWindow", "Stapelverarbeitung starten"));
    row->addWidget(m_pStartButton);
    m_pCloseBrowserButton =
        button({text("Batchbutton Beenden")}, QT_TRANSLATE_NOOP("HDRBatchWindow", "Browser beenden"));
    m_pCloseBrowserButton->hide();
    connect(m_pCloseBrowserButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    row->addWidget(m_pCloseBrowserButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

QLineEdit* HDRBatchWindow::SourcePathLineEdit() const { return m_pSourcePathLineEdit; }
QLineEdit* HDRBatchWindow::TargetPathLineEdit() const { return m_pTargetPathLineEdit; }
QLineEdit* HDRBatchWindow::ResortMaskLineEdit() const { return m_pResortMaskLineEdit; }
QLineEdit* HDRBatchWindow::TextFilterLineEdit() const { return m_pTextFilterLineEdit; }

// ----- Modes ---------------------------------------------------------------------------------------

void HDRBatchWindow::setWindowMode(int mode)
{
    // Mode 1 is the series browser, any other value batch processing. CreateSeriesWidget passes
    // the mode to each widget when it is made, so series already in the list keep the old one: set
    // the mode before a folder is scanned.
    m_iWindowMode = mode;
    const bool browser = mode == 1;
    setWindowTitle(text(browser ? "Belichtungsreihen-Browser" : "Stapelverarbeitung"));
    m_pSourcePathLineEdit->setFixedWidth(browser ? kBrowserSourceWidth : kFieldWidth);
    m_pProcessingGroupBox->setVisible(!browser);
    m_pTargetGroupBox->setVisible(!browser);
    for (QPushButton* b : {m_pAllActiveButton, m_pAllInactiveButton, m_pRemoveOnePicSeriesButton, m_pDefaultButton,
                           m_pCancelButton, m_pStartButton})
        b->setVisible(!browser);
    m_pLoadSelectedButton->setVisible(browser);
    m_pCloseBrowserButton->setVisible(browser);
    m_pStatusLabel->setVisible(true);
    // Without a host the list keeps kInitialListHeight. With a main window 1000 high the browser
    // list gets 1000 - 400 = 600 and the batch list 1000 - 490 = 510; at 600 the differences are
    // 200 and 110, so the minimums 265 and 165 apply.
    if (const GUI::IInfoHost* host = GUI::IInfoHost::Get()) {
        const int height = host->MainWindowGeometry().height();
        m_pSeriesScrollArea->setFixedHeight(browser ? std::max(kBrowserListMinimum, height - kBrowserListReserve)
                                                    : std::max(kBatchListMinimum, height - kBatchListReserve));
    }
}

void HDRBatchWindow::setHDRMode(int mode)
{
    // Only mode 0 post-processes, so the preset, panorama and optimizer controls go in the other
    // modes. The format list is not refilled here; DoShowBatchWindowActions does that, so the mode
    // has to be set before the window is shown.
    m_iHDRMode = mode;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pPPPresetLabel, m_pPPPresetComboBox, m_pPanoramaCheckBox,
                                                      m_pOptimizerCheckBox})
        w->setVisible(mode == 0);
    SetResortOptionsVisible();
}

void HDRBatchWindow::FillFormatComboBox()
{
    // Clearing and refilling would otherwise report index changes that no user made.
    const QSignalBlocker quiet(m_pFormatComboBox);
    m_pFormatComboBox->clear();
    // Mode 0 offers all nine formats, the other modes only those from index 5 on: .hdr, .exr,
    // .tif32 and .pfm. Row 0 is thus .tif in mode 0 and .hdr otherwise.
    for (int i = m_iHDRMode == 0 ? 0 : kFirstFloatFormat; i < int(std::size(kFormats)); ++i)
        m_pFormatComboBox->addItem(text(kFormats[i].text), QString::fromLatin1(kFormats[i].ending));
    m_pFormatComboBox->setCurrentIndex(0);
}

void HDRBatchWindow::SetResortOptionsVisible()
{
    // The resort options and the target format exclude each other: exactly one of the two groups
    // is set visible. Called after every change of the check box made in code as well, because the
    // clicked signal comes only from the user.
    const bool resort = m_pResortCheckBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pResortMaskLabel, m_pResortMaskLineEdit,
                                                      m_pResortMaskResetButton, m_pResortMaskDefaultButton,
                                                      m_pDeleteOriginalsSpacerLabel, m_pDeleteOriginalsCheckBox,
                                                      m_pSubfolderSpacerLabel, m_pSubfolderPerSeriesCheckBox})
        w->setVisible(resort);
    m_pFormatLabel->setVisible(!resort);
    m_pFormatComboBox->setVisible(!resort);
}

void HDRBatchWindow::clearPreviewLabel()
{
    // Also forgets the thumbnail the label was shown for. Callers that delete or rearrange series
    // widgets rely on this, since the pointer could otherwise outlive its label.
    if (s_pPreviewLabel) {
        s_pPreviewLabel->clear();
        s_pPreviewLabel->setFixedSize(1, 1);
        s_pPreviewLabel->hide();
    }
    s_pCurrentExposureLabel = nullptr;
}

// ----- Series list -----------------------------------------------------------------------------------

SBatchMergeInputs HDRBatchWindow::MergeInputs() const
{
    // Collects on the GUI thread what a merge needs, so that the computation itself reads neither
    // dock nor window.
    SBatchMergeInputs inputs;
    inputs.kernelName = m_session.MergeKernelName();
    inputs.parameters = m_session.MergeParameters();
    HDRPresetsDockWidget* presets = m_peers.presetsDock;
    // The preset is copied: later edits in the dock do not reach a computation that already holds
    // its inputs. It stays null in the 32-bit modes, for an index beyond the tiles and for a tile
    // without post-processing, and the widgets then post-process nothing.
    if (m_iHDRMode == 0 && presets && s_uiCurrentPPPresetIdx < unsigned(presets->Tiles().size()))
        if (const CPostProcessing* preset = presets->GetPresetGroupBox(s_uiCurrentPPPresetIdx)->m_pPostProcessing)
            inputs.preset = std::make_shared<const CPostProcessing>(*preset);
    // Without a presets dock the run's own preset, if one is set, takes its place. It is shared,
    // not copied.
    if (m_iHDRMode == 0 && !presets && m_runPreset) inputs.preset = m_runPreset;
    return inputs;
}

HDRBatchExposureWidget* HDRBatchWindow::CreateSeriesWidget()
{
    // The lambda is called whenever a preview is due and so sees the settings of that moment, not
    // those at creation. It holds this window's pointer, hence no series widget may outlive the
    // window.
    auto* widget = new HDRBatchExposureWidget(m_iWindowMode, [this] { return MergeInputs(); });
    widget->SetImportApplication(m_session.HandOver().ImportApplication());
    connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this,
            &HDRBatchWindow::contextMenuOpenSeriesAsProject);
    return widget;
}

void HDRBatchWindow::AddSeriesWidget(HDRBatchExposureWidget* widget)
{
    if (!widget) return;
    m_pSeriesListLayout->addWidget(widget);
    // Layout and array are appended together and keep the same order. The position in the array is
    // the index that signals, worker and previews use for the series.
    m_arrBatchExposureWidgets.append(widget);
    connect(widget, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure);
    connect(widget, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure);
    connect(widget, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure);
    connect(widget, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries);
    connect(widget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
}

// ----- Editing the grouping ---------------------------------------------------------------------------

int HDRBatchWindow::senderIndex() const
{
    // sender() is set only while a slot runs because of a signal, so this works only inside the
    // menu slots. Called directly, or for a widget that is no longer in the array, it gives -1,
    // and the callers then do nothing.
    const auto* widget = qobject_cast<const HDRBatchExposureWidget*>(sender());
    if (!widget) return -1;
    for (int i = 0; i < m_arrBatchExposureWidgets.size(); ++i)
        if (m_arrBatchExposureWidgets[i] == widget) return i;
    return -1;
}

void HDRBatchWindow::clearCutState()
{
    // Enables the label again, so it has to run while the label still exists: clearBatchExposures
    // calls it before it deletes the widgets.
    if (s_pCurrentlyCutExposureLabel) s_pCurrentlyCutExposureLabel->setEnabled(true);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

void HDRBatchWindow::forgetCutIn(const HDRBatchExposureWidget* widget)
{
    // Used before images are taken out of a series, so that no cut stays behind that points at a
    // label whose image is gone. A cut in another series is kept.
    if (widget && widget == s_pCurrentlyCutBatchExposure) clearCutState();
}

void HDRBatchWindow::updateSeriesTitle()
{
    // Counted by the widgets shown alone: during a run the series the worker has not passed are its own
    // until then (and gave up their preview-size data at the start).
    int shown = 0;
    for (const HDRBatchExposureWidget* w : std::as_const(m_arrBatchExposureWidgets))
        if (w && !w->isHidden()) ++shown;
    m_pSeriesGroupBox->setTitle(m_strSeriesGroupTitle + QStringLiteral(": %1").arg(shown));
}

void HDRBatchWindow::allActiveClicked()
{
    // Disabled widgets and those without a series keep their check mark as it is.
    for (HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets))
        if (widget && widget->Series() && widget->isEnabled()) widget->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets))
        if (widget && widget->Series() && widget->isEnabled()) widget->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked()
{
    // Counting upwards while series are taken out relies on disableBatchExposure leaving the
    // length and order of the array alone. The paste and new-series slots use indices after such a
    // call in the same way.
    for (int i = 0; i < m_arrBatchExposureWidgets.size(); ++i) {
        const HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[i];
        if (widget && widget->Series() && widget->isEnabled() && widget->Series()->Count() == 1)
            disableBatchExposure(quint32(i));
    }
}

void HDRBatchWindow::contextMenuCutExposure(CExposureLabel* label)
{
    const int i = senderIndex();
    if (i < 0 || !label) return;
    // Only one image can be cut at a time: the earlier one is enabled again before the new label
    // is greyed. Nothing moves yet; contextMenuPasteExposure does the move.
    clearCutState();
    label->setEnabled(false);
    s_pCurrentlyCutBatchExposure = m_arrBatchExposureWidgets[i];
    s_pCurrentlyCutExposureLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int i = senderIndex();
    if (i < 0) return;
    // Copied first because clearCutState resets both statics. The cut is used up from here on,
    // also when the paste comes to nothing.
    HDRBatchExposureWidget* from = s_pCurrentlyCutBatchExposure;
    CExposureLabel* label = s_pCurrentlyCutExposureLabel;
    if (!from || !label) return;
    clearCutState();
    HDRBatchExposureWidget* to = m_arrBatchExposureWidgets[i];
    // Pasting into the series the image was cut from just cancels the cut.
    if (from == to || !to->Series()) return;
    // With false the image is taken out but not deleted, so from here this method has to give it
    // to a series or delete it. A label without an image gives null.
    auto* exposure = dynamic_cast<CExposureBatch*>(from->RemoveExposureBatch(label, false));
    if (!exposure) return;
    if (!to->AddExposureBatch(exposure)) {
        // A series that does not take the image (another size): it goes back, never lost.
        if (!from->AddExposureBatch(exposure)) delete exposure;
        from->RefreshExposureSeries(true);
        return;
    }
    to->RefreshExposureSeries(true);
    // Looked up here because the source widget is known only by its pointer. A source that lost
    // its last image leaves the list instead of being redrawn; both series then go to the preview
    // calculation.
    const int a = int(m_arrBatchExposureWidgets.indexOf(from));
    if (from->Series() && from->Series()->Count() > 0)
        from->RefreshExposureSeries(true);
    else if (a >= 0)
        disableBatchExposure(quint32(a));
    startPreviewCalculation(a, i, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(CExposureLabel* label)
{
    const int i = senderIndex();
    if (i < 0) return;
    HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[i];
    if (!widget->Series()) return;
    // Has to come before the removal, while the cut label still stands for its image.
    forgetCutIn(widget);
    // The count tells whether the label belonged to one of the series' images: RemoveExposureBatch
    // gives null for a deleted image as well as for a label it does not know, so its result could
    // not tell the two apart.
    const int before = widget->Series()->Count();
    widget->RemoveExposureBatch(label, true);
    if (widget->Series()->Count() == before) return;  // not one of its images
    if (widget->Series()->Count() == 0) {
        disableBatchExposure(quint32(i));
        return;
    }
    widget->RefreshExposureSeries(true);
    startPreviewCalculation(i, -1, true);
}

void HDRBatchWindow::contextCreateNewSeries(CExposureLabel* label)
{
    const int i = senderIndex();
    if (i < 0 || !label) return;
    HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[i];
    // The label stays behind in the old series for other images, so a greyed state left by a cut
    // must not stay on it.
    label->setEnabled(true);
    forgetCutIn(widget);
    auto* exposure = dynamic_cast<CExposureBatch*>(widget->RemoveExposureBatch(label, false));
    if (!exposure) return;
    if (widget->Series() && widget->Series()->Count() > 0)
        widget->RefreshExposureSeries(true);
    else
        disableBatchExposure(quint32(i));  // its only image left: no empty series stays behind
    // Takes over the image: it ends up in the new series or is deleted. The widget is appended, so
    // its index is the last one.
    HDRBatchExposureWidget* added = addBatchExposureSeries(exposure);
    // Set by hand, since loadThreadFinished marks only the widgets that exist when a scan ends.
    added->m_bLoadingFinished = true;
    // The newest series is at the top of the list, so this brings it into view.
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    startPreviewCalculation(int(m_arrBatchExposureWidgets.size()) - 1, -1, true);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int i = senderIndex();
    if (i >= 0) disableBatchExposure(quint32(i));
}

void HDRBatchWindow::refreshBatchExposures()
{
    for (HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets))
        if (widget && widget->Series()) widget->RefreshExposureSeries(true);
}

void HDRBatchWindow::clearBatchExposures()
{
    // A cancel meant for an earlier list must not stop the next run at its start.
    m_bCancelRequested = false;
    // Before the deletion, because it still touches the cut label, which belongs to one of the
    // widgets.
    clearCutState();
    for (int i = m_arrBatchExposureWidgets.size() - 1; i >= 0; --i) {
        HDRBatchExposureWidget* widget = m_arrBatchExposureWidgets[i];
        if (!widget) continue;
        // Null slots are skipped. The array is emptied only after the loop, so the indices stay
        // valid while it runs.
        m_pSeriesListLayout->removeWidget(widget);
        delete widget;
    }
    m_arrBatchExposureWidgets.clear();
    m_pSeriesGroupBox->setTitle(m_strSeriesGroupTitle);
    clearPreviewLabel();
    // Without series these buttons have nothing to act on.
    for (QPushButton* b :
         {m_pAllActiveButton, m_pAllInactiveButton, m_pRemoveOnePicSeriesButton, m_pLoadSelectedButton})
        b->setEnabled(false);
}

// ----- Resort mode ---------------------------------------------------------------------------------------

void HDRBatchWindow::resortOnlyClicked()
{
    if (m_pResortCheckBox->isChecked()) {
        // A notice with a single button; the answer is not used, and the box stays checked.
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = text("Warnung");
        q.text = text("Batch Dateisortierung wurde aktiviert.");
        q.buttons = {text("Ok")};
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        m_prompt.Ask(q);
    }
    SetResortOptionsVisible();
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    const QString typed = m_pResortMaskLineEdit->text();
    const QString kept = CBatchResort::FilterMask(typed);
    // The usual case, and the one that leaves the cursor and undo history of the field alone.
    if (kept == typed) return;
    const int cursor = m_pResortMaskLineEdit->cursorPosition();
    // setText would otherwise call this slot again. It also moves the cursor to the end, so the
    // old position is put back, limited to the new length: with 5 characters typed, the cursor at
    // 5 and 4 kept, it goes to 4.
    const QSignalBlocker quiet(m_pResortMaskLineEdit);
    m_pResortMaskLineEdit->setText(kept);
    m_pResortMaskLineEdit->setCursorPosition(std::min(cursor, int(kept.size())));
}

void HDRBatchWindow::resortMaskResetButtonClicked() { m_pResortMaskLineEdit->setText(QString()); }

void HDRBatchWindow::resortMaskDefaultButtonClicked() { m_pResortMaskLineEdit->setText(CBatchResort::DefaultMask()); }

// ----- Presets -----------------------------------------------------------------------------------------

void HDRBatchWindow::operatorSelected(int)
{
    QMutexLocker lock(&m_Mutex);
    if (HDROperatorDockWidget* dock = m_peers.operatorDock) {
        GUI::CComboBox* dockPresets = dock->PresetComboBox();
        // -1 when the dock has no preset of this name. The dock and the session then stay as they
        // are; the same holds when this box has no selection, as after defaultClicked with the
        // dock on its custom entry. The previews are recalculated in either case.
        const int entry =
            dockPresets->findText(m_pHDRPresetComboBox->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0 && m_pHDRPresetComboBox->currentIndex() >= 0) {
            // The dock follows without telling the main window, so the open document is not recalculated;
            // the session takes the chosen operator for the series merged here.
            const QSignalBlocker quiet(dock);
            dockPresets->setCurrentIndex(entry);
            dock->CopyToSession();
        }
    }
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    QMutexLocker lock(&m_Mutex);
    // The item data is the tile index. With tiles 0, 1 and 2, where tile 1 lacks effects, the rows
    // hold 0 and 2, so choosing row 1 gives 2. An emptied box falls back to tile 0.
    s_uiCurrentPPPresetIdx = m_pPPPresetComboBox->currentIndex() < 0 ? 0u : m_pPPPresetComboBox->currentData().toUInt();
    // The last argument is false here and true in operatorSelected: another post-processing preset
    // leaves the merged data as it is.
    startPreviewCalculation(-1, -1, false);
}

void HDRBatchWindow::fillPPPresetComboBox()
{
    // The box is already connected, so clearing it and adding the first item can each call
    // presetSelected. The index ends on a tile that is really offered.
    m_pPPPresetComboBox->clear();
    if (!m_peers.presetsDock) return;
    const QVector<HDRPresetGroupBox*>& tiles = m_peers.presetsDock->Tiles();
    for (int i = 0; i < tiles.size(); ++i)
        if (!tiles[i]->m_bMissingEffects) m_pPPPresetComboBox->addItem(tiles[i]->title(), i);
}

// ----- Show, reset and leave -----------------------------------------------------------------------

void HDRBatchWindow::DoShowBatchWindowActions()
{
    writeFramedLine("HDRBatchWindow::DoShowBatchWindowActions()");
    // The engine part of the record first: Enter also switches batch mode on.
    m_saved.engine = CBatchEngineMode::Enter();
    HDRPostProcessingDockWidget* post = m_peers.postProcessingDock;
    // Remembered before it is changed; DoLeaveBatchWindowActions puts it back. The same holds for
    // the optimizer buttons, which are remembered before the check box decides over all of them.
    m_saved.structureType = post ? post->getStructureType() : 0;
    if (post) {
        post->setStructureType(0);
        COptimizerPanel* optimizer = post->OptimizerPanel();
        optimizer->RememberOptimizerForBatchProcessing();
        if (m_pOptimizerCheckBox->isChecked())
            optimizer->SetAllOptimizerButtonsActive();
        else
            optimizer->SetAllOptimizerButtonsInActive();
    }
    setStyleSheet(
        GUI::CStyleSheetCodes::Replace(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (s_pPreviewLabel)
        s_pPreviewLabel->setStyleSheet(GUI::CStyleSheetCodes::Replace(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) {
        // Restored in done, not in the leave actions, since those also run while the window is
        // still on its way out.
        m_strSavedInfoText = host->InfoText();
        host->ShowInfoText(text(m_iWindowMode == 1 ? "HDRBatchWindowBrowser Infotext" : "HDRBatchWindow Infotext"));
    }
    // The session merges with the dock's operator as it stands.
    if (m_peers.operatorDock) m_peers.operatorDock->CopyToSession();
    // Before defaultClicked, which selects the dock's current preset in this box and needs its
    // rows.
    fillPPPresetComboBox();
    defaultClicked();

    // The sources overwrite each other, the last one winning: the folder of the last dialog, then
    // the series folder from the options, both only for a browser with automatic loading, then a
    // dropped folder in every mode. The dropped folder is used once.
    QString start;
    const COptionsStore& options = m_session.Options();
    if (options.m_bBatchAutoLoad && m_iWindowMode == 1) {
        const QString folders = m_session.SettingsPath() + QString::fromLatin1(kFolderFile);
        if (CIniStore::Exists(folders)) start = CIniStore(folders).String(QStringLiteral("lastDialogPath"));
        const QString series = options.GetPath(COptionsStore::ePATH_SERIES);
        if (!series.isEmpty()) start = series;
    }
    if (!m_strDragDropFolder.isEmpty()) {
        start = m_strDragDropFolder;
        m_strDragDropFolder.clear();
    }
    // Starts the scan through pathChanged. It has to follow defaultClicked, which empties the
    // field and the list.
    if (!start.isEmpty()) m_pSourcePathLineEdit->setText(start);

    m_vecSeriesToOpen.clear();
    m_lstSelectedFiles.clear();
    m_pPanoramaCheckBox->setChecked(false);
    CBatchEngineMode::SetPanoramaMode(false);
    if (m_textureHooks.load) m_textureHooks.load();
    FillFormatComboBox();
    SetResortOptionsVisible();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // A run still under way ends first: the engine settings and the series widgets are about to go.
    finishRunNow();
    // closeEvent, reject and done each call this, and one way out can pass several of them. Once
    // batch mode is off the rest is skipped, so the saved values are not written over settings
    // changed since.
    if (!CBatchEngineMode::IsOn()) return;
    writeFramedLine("HDRBatchWindow::DoLeaveBatchWindowActions()");
    HDRPostProcessingDockWidget* post = m_peers.postProcessingDock;
    if (post) post->setStructureType(m_saved.structureType);
    if (post) post->OptimizerPanel()->RecoverOptimizerForBatchProcessing();
    CBatchEngineMode::Leave(m_saved.engine);
    if (m_textureHooks.free) m_textureHooks.free();
}

void HDRBatchWindow::defaultClicked()
{
    // First of all, since the controls changed below can call rescan. With the path emptied,
    // pathChanged has cleared m_strLoadedSourcePath, and such a rescan finds nothing to scan.
    m_pSourcePathLineEdit->setText(QString());
    // Also when the text was empty already and pathChanged did not run.
    stopImageLoading();
    RemoveAllSeriesWidgets();
    m_pRecursiveCheckBox->setChecked(m_session.Options().m_bBatchRecursive);
    m_pMatchModeComboBox->setCurrentIndex(0);
    // Set directly too, because matchModeSelected does not run when the box was already on its
    // first row.
    s_uiNumExposuresPerSeries = 0;
    m_pTargetPathLineEdit->setText(QString());
    // Row 1 is .jpg in mode 0 and .exr in the 32-bit modes, whose list starts at .hdr.
    m_pFormatComboBox->setCurrentIndex(1);
    const QString dockPreset = m_peers.operatorDock ? m_peers.operatorDock->PresetComboBox()->currentText() : QString();
    // When the dock stands on its custom entry, which this box does not offer, findText gives -1
    // and nothing is selected; the session then keeps the dock's custom operator.
    m_pHDRPresetComboBox->setCurrentIndex(
        m_pHDRPresetComboBox->findText(dockPreset, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Looks for the row whose tile is the dock's current preset. Row 0 stays the choice when there
    // is none or when that tile was left out for missing effects. The size check covers tiles
    // removed since the box was filled.
    int current = 0;
    if (m_peers.presetsDock)
        for (int i = 0; i < m_pPPPresetComboBox->count(); ++i) {
            const int tile = m_pPPPresetComboBox->itemData(i).toInt();
            if (tile < m_peers.presetsDock->Tiles().size() && m_peers.presetsDock->Tiles()[tile]->m_bCurrentPreset) {
                current = i;
                break;
            }
        }
    if (m_pPPPresetComboBox->count() > 0) m_pPPPresetComboBox->setCurrentIndex(current);
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(text("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortCheckBox->setChecked(false);
    m_pStartButton->setText(text("Starten"));
    m_pStartButton->setEnabled(true);
    clearPreviewLabel();
    for (QPushButton* b :
         {m_pAllActiveButton, m_pAllInactiveButton, m_pRemoveOnePicSeriesButton, m_pLoadSelectedButton})
        b->setEnabled(false);
    SetResortOptionsVisible();
    m_bStartRequested = false;
}

void HDRBatchWindow::cancelClicked() { close(); }

void HDRBatchWindow::panoramaModeClicked() { CBatchEngineMode::SetPanoramaMode(m_pPanoramaCheckBox->isChecked()); }

void HDRBatchWindow::optimizerModeClicked()
{
    // The same choice DoShowBatchWindowActions makes on opening. The user's own button states were
    // remembered there and come back on leaving.
    if (!m_peers.postProcessingDock) return;
    COptimizerPanel* optimizer = m_peers.postProcessingDock->OptimizerPanel();
    if (m_pOptimizerCheckBox->isChecked())
        optimizer->SetAllOptimizerButtonsActive();
    else
        optimizer->SetAllOptimizerButtonsInActive();
}

void HDRBatchWindow::prepare()
{
    HDRRAWDevelopmentWindow* raw = m_peers.rawDevelopment;
    if (!raw) return;
    // Kept for rawDevelopmentClosed, which takes an empty text as the sign that the window was
    // opened from somewhere else.
    if (const GUI::IInfoHost* host = GUI::IInfoHost::Get()) m_strSavedRawInfoText = host->InfoText();
    // Shown without waiting; above this window, so it takes the input while it is open.
    raw->setWindowModality(Qt::ApplicationModal);
    raw->show();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    if (m_strSavedRawInfoText.isEmpty()) return;  // not opened from here
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) host->ShowInfoText(m_strSavedRawInfoText);
    // Emptied so that a later close of the same window, opened elsewhere, does not bring back this
    // old text.
    m_strSavedRawInfoText.clear();
}

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::done(int r)
{
    // Every way out ends here: a close the leave did not see yet (a new document's) restores too.
    DoLeaveBatchWindowActions();
    // The leave actions come before this and defaultClicked after it, so the run has ended and the
    // engine is restored when the series are dropped. The closed dialog thereby holds no image
    // data and opens empty the next time.
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) host->ShowInfoText(m_strSavedInfoText);
    defaultClicked();
    CBatchEngineMode::SetAnimationCounter(0.0f);
    HDRInfoDialog::done(r);
}

void HDRBatchWindow::CloseControlled()
{
    if (isVisible()) close();
}

// ----- Source folder, scan and grouping -------------------------------------------------------------

bool HDRBatchWindow::caseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    return CBatchGrouping::CaseInsensitiveGreaterThan(a, b);
}

// An invalid selection has no data and gives 0, which means automatic grouping.
int HDRBatchWindow::imagesPerSeries() const { return m_pMatchModeComboBox->currentData().toInt(); }

void HDRBatchWindow::pathChanged(const QString&)
{
    // Only the source folder decides; a change of the target alone finds the source unchanged.
    const QString source = m_pSourcePathLineEdit->text();
    const QFileInfo folder(source);
    // The field reports every keystroke, so a half-typed path that names no folder clears the list
    // and stops the running work. Relative paths are refused even when they exist, as they would
    // depend on the current directory.
    if (source.isEmpty() || folder.isRelative() || !folder.isDir()) {
        stopPreviewCalculation();
        stopImageLoading();
        // Forgetting the loaded path is what lets the same folder be scanned again when it is
        // entered afterwards; selectFolder uses this.
        m_strLoadedSourcePath.clear();
        RemoveAllSeriesWidgets();
        m_pStatusLabel->setText(text("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    if (source == m_strLoadedSourcePath) return;
    m_strLoadedSourcePath = source;
    // A folder that replaces another directly starts a fresh list too: no image of the new folder
    // joins a series of the old one.
    rescan();
}

void HDRBatchWindow::selectFolder(GUI::QLineEditExt* edit, int kind, const char* title)
{
    const auto paths = COptionsStore::EPaths(kind);
    CDialogFolders& folders = m_session.DialogFolders();
    QString start = edit->text();
    // The folder already in the field wins over the stored one as the dialog's starting point.
    if (start.isEmpty()) start = folders.StartFolder(paths, QString());
    IPrompt::SFileQuestion question;
    question.mode = IPrompt::EFileMode::eFolder;
    question.title = text(title);
    question.path = start;
    // A cancelled dialog returns an empty list, value(0) then gives an empty text, and the field
    // stays as it was.
    const QString chosen = m_prompt.AskFiles(question).value(0);
    if (chosen.isEmpty()) return;
    // The choice is remembered as the last dialog folder only when the options set no folder of
    // their own for this kind.
    if (m_session.Options().GetPath(paths).isEmpty())
        folders.SetValue(QLatin1String(CDialogFolders::kDialogKey), chosen, false);
    // Through the empty text: the folder already shown is scanned afresh.
    edit->setText(QString());
    edit->setText(chosen);
}

void HDRBatchWindow::selectSource()
{
    selectFolder(m_pSourcePathLineEdit, COptionsStore::ePATH_SERIES,
                 QT_TRANSLATE_NOOP("HDRBatchWindow", "Quellpfad auswählen"));
}

void HDRBatchWindow::selectTarget()
{
    selectFolder(m_pTargetPathLineEdit, COptionsStore::ePATH_RESULTS,
                 QT_TRANSLATE_NOOP("HDRBatchWindow", "Zielpfad auswählen"));
}

void HDRBatchWindow::rescan()
{
    // The order is needed: previews and loading threads both lead back to the series widgets, so
    // both are stopped before the widgets go. All changes of filter, grouping and folder meet
    // here.
    stopPreviewCalculation();
    stopImageLoading();
    RemoveAllSeriesWidgets();
    if (m_strLoadedSourcePath.isEmpty()) {
        // Nothing to scan: the list stays empty and the window still asks for a folder.
        m_pStatusLabel->setText(text("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    startImageLoading();
}

void HDRBatchWindow::matchModeSelected(int)
{
    // Kept in step before the rescan, which groups the images anew under the chosen mode.
    s_uiNumExposuresPerSeries = unsigned(std::max(0, imagesPerSeries()));
    rescan();
}

void HDRBatchWindow::extensionSelected(int) { rescan(); }

void HDRBatchWindow::recursiveClicked() { rescan(); }

void HDRBatchWindow::reloadClicked() { rescan(); }

void HDRBatchWindow::filterTextChanged()
{
    const QString filter = m_pTextFilterLineEdit->text();
    // The end of editing is also reported when nothing changed, and an unneeded rescan would throw
    // away the user's regrouping.
    if (filter == m_strLastTextFilter) return;
    m_strLastTextFilter = filter;
    rescan();
}

void HDRBatchWindow::resetFilterClicked()
{
    m_pTextFilterLineEdit->setText(QString());
    // Called directly, since emptying the field in code is not an edit by the user. An empty
    // filter that was empty before does nothing.
    filterTextChanged();
}

void HDRBatchWindow::startImageLoading()
{
    stopImageLoading();
    m_pStatusLabel->setText(text("Der Quellordner wird nach Dateien durchsucht."));
    // Listing a large folder blocks the GUI thread, so the status is painted first. User input is
    // held back meanwhile: a click or keystroke handled here could start a second scan inside this
    // one.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::cout << "LoadPath: " << logPath(m_strLoadedSourcePath) << std::endl;

    const QStringList candidates = CBatchGrouping::ListCandidates(m_strLoadedSourcePath, m_pRecursiveCheckBox->isChecked());
    std::cout << "Batchfiles before Extension Filter: " << candidates.size() << std::endl;
    // The extension mask and the text filter are read once, at the start. Later changes come in
    // through a rescan.
    const QStringList files = CBatchGrouping::Filter(candidates, m_pExtensionComboBox->currentData().toInt(),
                                                     m_pTextFilterLineEdit->text());
    std::cout << "Batchfiles after Extension Filter: " << files.size() << std::endl;
    if (files.isEmpty()) {
        // Nothing to preview: the window is ready, and says the folder holds no pictures.
        startPreviewCalculation(-1, -1, true);
        return;
    }
    // The load option is read here, on the GUI thread, for every thread of the scan.
    const bool rotate = IWindowSettings::Get().LoadOptions().rotateByOrientation;
    {
        QMutexLocker lock(&m_Mutex);
        for (const QString& file : files) {
            // One thread object per file, made now but not started. Its finished signal reaches
            // this window queued on the GUI thread, so grouping is never done on the loading
            // thread.
            auto* thread = new HDRBatchLoadThread;
            thread->m_strFilePath = file;
            thread->m_bRotateByOrientation = rotate;
            connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
            m_vecLoadThreads.append(thread);
        }
    }
    m_pStatusLabel->setText(text("Order wird nach Belichtungsreihen durchsucht..."));
    // The flag may be set after the start, because the finished notices are delivered only when
    // control is back in the event loop.
    m_bLoadingImages = startLoadThreads();
    if (m_bLoadingImages) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

bool HDRBatchWindow::startLoadThreads()
{
    // loadThreadFinished calls this with m_Mutex already held, so the mutex has to be one the same
    // thread can lock again.
    QMutexLocker lock(&m_Mutex);
    const int limit = CBatchGrouping::WaveLimit(imagesPerSeries(), QThread::idealThreadCount());
    int started = 0;
    for (QThread* thread : std::as_const(m_vecLoadThreads)) {
        // Starts the next wave in file order, passing over threads that run or have run. With 10
        // files and a limit of 4 the waves are 4, 4 and 2; the call after that starts none and
        // returns false, which is how loadThreadFinished learns that the scan is over.
        if (started >= limit) break;
        if (thread->isRunning() || thread->isFinished()) continue;
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_iRunningLoadThreads += started;
    return started > 0;
}

void HDRBatchWindow::stopImageLoading()
{
    QMutexLocker lock(&m_Mutex);
    for (QThread* t : std::as_const(m_vecLoadThreads)) {
        auto* thread = static_cast<HDRBatchLoadThread*>(t);
        // Blocked before the wait, so a thread that ends during it sends no more finished notices.
        // Waiting with the mutex held relies on run not taking m_Mutex.
        thread->blockSignals(true);
        // A running thread is waited for, never killed; one that ran is done, one that did not is dropped.
        if (thread->isRunning()) thread->wait();
        // Covers threads that decoded their image but whose notice was not handled yet; the thread
        // does not free the bitmap itself.
        CBatchGrouping::ReleaseBitmap(thread->m_pBitmap);
        // Later, not now: a notice the thread queued before it ended still names it, and no new
        // thread may take its address while that notice waits.
        thread->deleteLater();
    }
    m_vecLoadThreads.clear();
    m_iFinishedLoadThreads = 0;
    m_iRunningLoadThreads = 0;
    // Makes loadThreadFinished ignore notices that were already queued when the scan was stopped.
    m_bLoadingImages = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bLoadingImages) return;  // a notice queued before a stop
    // The list still holds every thread of this scan, finished ones included, so a sender that is
    // not in it belongs to none of its files. Such a notice does not touch the counters, and it
    // goes on only if no thread of the wave is open.
    const qsizetype at = m_vecLoadThreads.indexOf(static_cast<QThread*>(sender()));
    if (at < 0) {
        if (m_iRunningLoadThreads > 0) return;
    } else {
        auto* thread = static_cast<HDRBatchLoadThread*>(m_vecLoadThreads[at]);
        auto* exposure = new CExposureBatch;
        if (exposure->Load(thread->m_strFilePath, thread->m_pBitmap) &&
            exposure->Prepare(thread->m_pBitmap, thread->m_fTargetBrightness)) {
            // groupImage takes the image over and may delete it, so exposure must not be used
            // after this call. In the other branch nobody has taken it, and it is deleted here.
            groupImage(exposure, thread->m_pBitmap);
        } else {
            std::cout << "Batchfile not loaded: " << logPath(thread->m_strFilePath) << std::endl;
            delete exposure;
        }
        // After each image the series give up their full-size buffers, so memory does not grow
        // with the number of files scanned. This follows the grouping and comes before the bitmap
        // itself is released.
        for (int i = m_arrBatchExposureWidgets.size() - 1; i >= 0; --i)
            if (m_arrBatchExposureWidgets[i] && m_arrBatchExposureWidgets[i]->Series())
                m_arrBatchExposureWidgets[i]->Series()->RemoveFullSizeBuffer();
        CBatchGrouping::ReleaseBitmap(thread->m_pBitmap);
        ++m_iFinishedLoadThreads;
        // Loading fills 0 to 80 % of the bar, the previews the rest.
        m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f * float(m_iFinishedLoadThreads) /
                                     float(m_vecLoadThreads.size())));
        // The next wave starts only when the whole current one has been handled, which also bounds
        // how many decoded bitmaps exist at a time. Example for the bar above: 5 of 10 files give
        // 100 * 0.8 * 5 / 10 = 40.
        if (--m_iRunningLoadThreads > 0) return;
    }
    if (startLoadThreads()) return;
    // Every image is placed.
    if (imagesPerSeries() == 0)
        for (HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets))
            if (widget && widget->Series()) widget->RefreshExposureSeries(true);
    m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f));
    // Loading counts as over before the widgets are marked and the previews begin, so a late
    // notice can no longer enter the code above.
    m_bLoadingImages = false;
    for (HDRBatchExposureWidget* widget : std::as_const(m_arrBatchExposureWidgets))
        if (widget) widget->m_bLoadingFinished = true;
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::groupImage(CExposureBatch* exposure, FIBITMAP* bitmap)
{
    const int perSeries = imagesPerSeries();
    // One entry per slot, null slots included with their default values, so that the index
    // CBatchGrouping chooses is also the widget's index.
    std::vector<CBatchGrouping::SSeriesSlot> shapes(std::size_t(m_arrBatchExposureWidgets.size()));
    for (int i = 0; i < m_arrBatchExposureWidgets.size(); ++i)
        if (const HDRBatchExposureWidget* w = m_arrBatchExposureWidgets[i]; w && w->Series())
            shapes[std::size_t(i)] = {w->Series()->Count(), w->Series()->m_uiWidth, w->Series()->m_uiHeight};
    int target = -1;
    if (perSeries > 0) {
        // With a fixed group size only the fill level and the image size of the series count;
        // neither brightness nor matching is looked at, so very dark images are kept in this mode.
        target = CBatchGrouping::FixedGroupTarget(shapes, perSeries, exposure->m_uiWidth, exposure->m_uiHeight);
    } else {
        exposure->SetDateTime(bitmap);
        const float luminance = CBatchGrouping::PreviewLuminance(*exposure);
        // Only automatic grouping compares image contents, and an image too dark or too bright
        // gives nothing to compare. It is dropped here and appears in no series.
        if (!CBatchGrouping::BrightnessUsable(luminance)) {
            std::cout << "Batchfile too dark or too bright: " << logPath(exposure->m_sFilePath) << std::endl;
            delete exposure;
            return;
        }
        // The threshold depends on the image's own luminance. The callback lets the choice ask for
        // a match per series without knowing the widgets. A negative result means no series fits,
        // and the image starts one of its own.
        target = CBatchGrouping::ChooseSeries(shapes, CBatchGrouping::Threshold(luminance), [&](int i) {
            return m_arrBatchExposureWidgets[i]->CalculateMatch(exposure);
        });
    }
    if (target < 0) {
        addBatchExposureSeries(exposure);
    } else if (!appendToBatchExposureSeries(target, exposure)) {
        std::cout << "Batchfile not taken by its series: " << logPath(exposure->m_sFilePath) << std::endl;
        delete exposure;
    }
}

bool HDRBatchWindow::appendToBatchExposureSeries(int index, CExposureBatch* exposure)
{
    // On false the caller still owns the image and has to delete it or place it elsewhere.
    if (index < 0 || index >= m_arrBatchExposureWidgets.size() || !m_arrBatchExposureWidgets[index]) return false;
    return m_arrBatchExposureWidgets[index]->AddExposureBatch(exposure);
}

HDRBatchExposureWidget* HDRBatchWindow::addBatchExposureSeries(CExposureBatch* exposure)
{
    HDRBatchExposureWidget* widget = CreateSeriesWidget();
    AddSeriesWidget(widget);
    // The new widget is the last slot. The image now belongs to its series or is deleted, so
    // callers must not use their pointer afterwards.
    if (!appendToBatchExposureSeries(m_arrBatchExposureWidgets.size() - 1, exposure)) delete exposure;
    m_pSeriesListWidget->adjustSize();
    // The new widget is left out of the count and added as one, so the title is right whether or
    // not Qt already regards it as shown.
    m_pSeriesGroupBox->setTitle(m_strSeriesGroupTitle + QStringLiteral(": %1").arg(getNumVisibleBatchExposures(widget) + 1));
    clearPreviewLabel();
    return widget;
}

int HDRBatchWindow::getNumVisibleBatchExposures(const HDRBatchExposureWidget* except) const
{
    int n = 0;
    // Series taken out of the list are hidden and do not count, nor do widgets that hold no
    // series. except may be null; then no widget is left out.
    for (const HDRBatchExposureWidget* widget : m_arrBatchExposureWidgets)
        if (widget && widget != except && widget->Series() && !widget->isHidden()) ++n;
    return n;
}
