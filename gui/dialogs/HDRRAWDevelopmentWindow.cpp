/*
 * Runs the dialog in which the user sets how RAW images are developed before loading, and keeps
 * those choices in a settings file. The constructor builds the controls, wires them, sets the
 * defaults and then lays the stored file over them; State() and applyState() carry all values
 * between the controls and SRawDevState. Each closing goes through done(), which writes the file
 * and tells the de-ghost dock. The colour temperature lives in m_fWhiteBalanceTemperature, which
 * list, strip and number box share. BeginHandOver() and EndHandOver() must be paired, since the
 * first may switch the groups off and the second brings them back.
 */
#include "HDRRAWDevelopmentWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

#include "CComboBox.h"
#include "CDeGhostPanel.h"
#include "CEngineState.h"
#include "CRawDevSettings.h"
#include "CStyleSheetCodes.h"
#include "CWhiteBalanceStrip.h"
#include "GuiDrawing.h"
#include "HDRSlider.h"
#include "HDRWhiteBalanceLabel.h"
#include "HDRWhiteBalanceSpinBox.h"
#include "IDeGhostDock.h"
#include "IPrompt.h"
#include "Platform.h"

namespace {

// Sizes of the Windows build, which Linux follows, and of the other desktop build.
const int kGroupWidth = Platform::kWindowsSizes ? 300 : 320;
// Spans both columns below it: 606 is two groups of 300 plus 6, 656 is two groups of 320 plus 16.
// fitGroupWidths() therefore leaves this group out.
const int kImageTypeGroupWidth = Platform::kWindowsSizes ? 606 : 656;
const int kTypeButtonWidth = Platform::kWindowsSizes ? 60 : 70;
const int kScaleComboWidth = Platform::kWindowsSizes ? 175 : 195;
const int kColorspaceComboWidth = Platform::kWindowsSizes ? 280 : 300;
const int kTemperatureBoxWidth = Platform::kWindowsSizes ? 40 : 45;
// What the colour strip stays narrower than its group: 300 - 40 = 260 pixels with the Windows
// sizes, 320 - 50 = 270 with the others.
const int kStripMargin = Platform::kWindowsSizes ? 40 : 50;

// setStyleSheet() replaces the whole sheet of a widget, so this rule has to be appended each time
// the temperature box gets a new text colour, or its step buttons would come back. The leading
// space lets it follow another rule directly.
const QString kSpinBoxButtons =
    QStringLiteral(" QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
// The #STYLE_ codes are no colours Qt knows; the text has to pass through
// CStyleSheetCodes::Replace() before it is set.
const QString kToolTipBackground = QStringLiteral(
    " QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); }");

// One row of the white-balance list. The order of the table carries meaning:
// whiteBalanceSelected() and restoreWhiteBalance() take row 0 as the automatic choice and the last
// row as the hidden marker, so new light sources belong between the two.
struct SLightSource {
    // Untranslated source text, only marked for the translation tools; fillWhiteBalanceList()
    // translates it when the row is made.
    const char* text;
    // Stored with the list item and read back on selection. -1 means automatic; the 0 of the
    // hidden row is not used as a temperature, because both readers stop before that row.
    int kelvin;
};
// The white-balance list; the last row is hidden and stands for a temperature the user chose on the strip or
// in the box.
const SLightSource kLightSources[] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000},
    {"###invisible###", 0},
};

// One image-type button: the object name, the theme icon and the key of its tooltip text.
struct SImageType {
    const char* name;
    const char* icon;
    const char* toolTip;
};
// createControls() walks this table by the size of m_apTypeButtons, so it needs a row for each
// button. The position is also the index under which State() stores the button, so reordering rows
// would give stored choices another meaning.
const SImageType kImageTypes[] = {
    {"Typ1Button", "ImageType_01_Landschaft", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft")},
    {"Typ2Button", "ImageType_02_Architektur",
     QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur")},
    {"Typ3Button", "ImageType_03_Nachtaufnahme",
     QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme")},
    {"Typ4Button", "ImageType_04_Portrait", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait")},
    {"Typ5Button", "ImageType_05_Gewoelbe",
     QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe")},
    {"Typ6Button", "ImageType_06_Innenraum",
     QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen")},
    {"Typ7Button", "ImageType_07_Botanik", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik")},
    {"Typ8Button", "ImageType_08_Gewaesser", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser")},
    {"Typ9Button", "ImageType_09_Makroaufnahme",
     QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme")},
};

// Makes a hidden button that is put into no layout. It serves as a holder of its checked state,
// which State() reads and applyState() sets like that of a visible control. The tooltip is
// expected with its frame already added. The click slots keep one button of a row checked, as no
// button group does it here.
QPushButton* qualityButton(QWidget* parent, const QString& text, const QString& toolTip, const QString& name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setFixedHeight(22);
    b->setToolTip(toolTip);
    b->hide();
    return b;
}

// A fixed gap of 5 x 5 pixels between the rows of a group. The dot in the selector limits the rule
// to plain QWidget objects, so it does not spread to derived classes.
QWidget* spacer(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setFixedSize(5, 5);
    w->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return w;
}

// A free function has no tr() of the dialog, so the context is named here and must match the class
// name under which QT_TR_NOOP marked the texts. Later code works with the index of an entry and
// not with its text: inserting an item in the middle would shift the defaults and the indices that
// State() stores.
void fill(GUI::CComboBox* combo, std::initializer_list<const char*> items)
{
    for (const char* item : items) combo->addItem(QCoreApplication::translate("HDRRAWDevelopmentWindow", item));
}

}  // namespace

// The order of the steps matters: controls first, because connecting needs the pointers; then the
// signals; then the defaults; the stored file last, so that it wins over the defaults.
HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                                                 const QString& settingsFolder)
    : HDRInfoDialog(parent), m_prompt(prompt), m_session(session), m_sSettingsFolder(settingsFolder)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("RAW-Entwicklung"));
    // Ties the window to the size its layout asks for: the user can't resize it, and it follows
    // when its content changes.
    RowLayout()->setSizeConstraint(QLayout::SetFixedSize);
    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column);
    // Fills the white-balance list as well. As currentRowChanged is not connected yet, no slot
    // runs during the filling.
    createControls(column);

    for (QPushButton* b : m_apTypeButtons) connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
    for (QPushButton* b : m_apDenoiseQualityButtons)
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    for (QPushButton* b : m_apAlignmentQualityButtons)
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    // toggled() also fires when code changes a box, so the state of the genetic option follows
    // defaultClicked() and applyState() too. The buttons above use clicked(), which setChecked()
    // does not emit.
    for (QCheckBox* c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(c, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    // Both use clicked(), so only the user's clicks come through here; code that sets these boxes
    // has to call deGhostLocalClicked() itself.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    // whiteBalanceSelected() exists for a list row (int) and for a temperature (float), so the
    // overload must be named. Taking the wrong one would read a row number as kelvin.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // editingFinished comes with Enter or the loss of focus, so a half-typed number such as 5 on
    // the way to 5500 does not move the strip.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceColorLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<float>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // Gives each control a defined value before FromSettings() starts from the current state. It
    // also paints the colour strip for the first time.
    defaultClicked();
    adjustSize();
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    CreateInfoArea();
    FromSettings();
}

// Takes the window out of the global IWindowSettings place if it still stands there; otherwise
// that place would keep a pointer to a destroyed object. Nothing is saved here, that happens in
// done().
HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow() { UninstallWindowSettings(); }

// Makes a group as a direct child of the dialog, which is how fitGroupWidths() finds it. The
// caller must give it a layout before checkBox() or slider() is used on it. The tooltip is passed
// as a translation key and translated here.
QGroupBox* HDRRAWDevelopmentWindow::group(const QString& title, const char* toolTip, bool checkable, const char* name)
{
    auto* g = new QGroupBox(title, this);
    g->setObjectName(QString::fromLatin1(name));
    g->setCheckable(checkable);
    g->setFixedWidth(kGroupWidth);
    g->setToolTip(ToolTipFrame(tr(toolTip)));
    return g;
}

// Appends to the layout the group already has; without one, parent->layout() is null and the call
// fails. The order of the calls is the order on the screen.
QCheckBox* HDRRAWDevelopmentWindow::checkBox(QGroupBox* parent, const QString& text, const char* toolTip,
                                             const char* name)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(ToolTipFrame(tr(toolTip)));
    parent->layout()->addWidget(c);
    return c;
}

void HDRRAWDevelopmentWindow::fitGroupWidths()
{
    // Both columns are as wide as the longest text of the language needs, and never narrower than the
    // standard width; the colour strip keeps its margin.
    int width = kGroupWidth;
    // Only direct children count, so group boxes deeper inside a panel keep their own width.
    // Hidden groups such as the scaling are found and measured as well.
    const QList<QGroupBox*> groups = findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QGroupBox* g : groups) {
        if (g == m_pImageTypeGroupBox) continue;
        // The style sheet can change the font. Without polishing first, the size hint of a window
        // not yet shown could be that of the unstyled text. The fixed width from group() does not
        // limit sizeHint(), so a longer text still shows its need.
        g->ensurePolished();
        width = std::max(width, g->sizeHint().width());
    }
    // A second pass, because the width is known only after all groups were measured. With a widest
    // hint of 340 and the Windows sizes, each group becomes 340 and the strip below 340 - 40 = 300
    // wide.
    for (QGroupBox* g : groups)
        if (g != m_pImageTypeGroupBox) g->setFixedWidth(width);
    m_pWhiteBalanceColorLabel->setFixedWidth(width - kStripMargin);
}

// Like checkBox(), it needs a group that already has its layout. The slider starts in the middle
// of its range.
HDRSlider* HDRRAWDevelopmentWindow::slider(QGroupBox* parent, const QString& name, const QString& low,
                                           const QString& high, const QString& unit, int minimum, int maximum,
                                           const char* toolTip, const char* objectName)
{
    auto* s = new HDRSlider(parent, name, low, high, unit, minimum, maximum, 5, 1, false, QString(), false);
    s->setObjectName(QString::fromLatin1(objectName));
    s->setToolTip(ToolTipFrame(tr(toolTip)));
    // Integer division: 1 to 100 gives 1 + 99 / 2 = 50, 0 to 100 gives 50 too. The centre is also
    // what defaultClicked() returns to, so a slider with another default has to set its own
    // centre.
    s->SetCenterValueInt(minimum + (maximum - minimum) / 2);
    s->SetToCenterValue();
    parent->layout()->addWidget(s);
    return s;
}

// Builds all controls, including those that stay hidden: State(), applyState() and
// defaultClicked() use each of them without a check, so a hidden control may not simply be
// dropped. Only the controls are made here; their values come from defaultClicked() and the stored
// file.
void HDRRAWDevelopmentWindow::createControls(QVBoxLayout* column)
{
    // Row 1: the image types (hidden).
    m_pImageTypeGroupBox = group(tr("ImageType"), "Tooltip Groupbox ImageType", false, "m_pImageTypeGroupBox");
    m_pImageTypeGroupBox->setFixedWidth(kImageTypeGroupWidth);
    auto* types = new QHBoxLayout(m_pImageTypeGroupBox);
    for (std::size_t i = 0; i < m_apTypeButtons.size(); ++i) {
        auto* b = new QPushButton(m_pImageTypeGroupBox);
        b->setObjectName(QString::fromLatin1(kImageTypes[i].name));
        b->setCheckable(true);
        b->setFixedSize(kTypeButtonWidth, 34);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(kImageTypes[i].icon)));
        // Leaves room for the button's frame: a 60 pixel wide button carries a 52 pixel wide icon.
        b->setIconSize(QSize(kTypeButtonWidth - 8, 26));
        b->setToolTip(ToolTipFrame(tr(kImageTypes[i].toolTip)));
        types->addWidget(b);
        m_apTypeButtons[i] = b;
    }
    column->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft);
    m_pImageTypeGroupBox->hide();

    auto* columns = new QHBoxLayout;
    column->addLayout(columns);
    columns->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setAlignment(Qt::AlignTop);
    right->setAlignment(Qt::AlignTop);
    columns->addLayout(left);
    columns->addLayout(right);

    // Scaling (hidden).
    m_pScaleGroupBox = group(tr("Skalierung"), "RAW Skalierung Groupbox", false, "m_pScaleGroupBox");
    auto* scale = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new QDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setObjectName(QStringLiteral("m_pScaleSpinBox"));
    m_pScaleSpinBox->setFixedSize(80, 24);
    m_pScaleSpinBox->setToolTip(ToolTipFrame(tr("RAW Skalierung Spinbox")));
    // The scale is a percentage: 100 keeps the size and is the default. The range also bounds a
    // value from the stored file, because setValue() limits what it is given.
    m_pScaleSpinBox->setRange(10.0, 400.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setPrefix(QStringLiteral(" "));
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    scale->addWidget(m_pScaleSpinBox);
    m_pScaleComboBox = new GUI::CComboBox(m_pScaleGroupBox);
    m_pScaleComboBox->setObjectName(QStringLiteral("m_pScaleComboBox"));
    m_pScaleComboBox->setFixedSize(kScaleComboWidth, 24);
    m_pScaleComboBox->setToolTip(ToolTipFrame(tr("RAW Skalierung Methode")));
    fill(m_pScaleComboBox, {QT_TR_NOOP("1st order BSpline"), QT_TR_NOOP("bilinear"), QT_TR_NOOP("cubic bspline"),
                            QT_TR_NOOP("cubic"), QT_TR_NOOP("O-Spline"), QT_TR_NOOP("sinc filter")});
    m_pScaleComboBox->setMaxVisibleItems(6);
    scale->addWidget(m_pScaleComboBox);
    left->addWidget(m_pScaleGroupBox);
    // Hidden as a whole, yet its percentage and method remain part of the state that is saved and
    // restored.
    m_pScaleGroupBox->hide();

    // Colour space.
    m_pColorspaceGroupBox = group(tr("Farbraum"), "RAW Farbraum Groupbox", true, "m_pColorspaceGroupBox");
    auto* colorspace = new QVBoxLayout(m_pColorspaceGroupBox);
    colorspace->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox);
    m_pColorspaceComboBox->setObjectName(QStringLiteral("m_pColorspaceComboBox"));
    m_pColorspaceComboBox->setFixedWidth(kColorspaceComboWidth);
    m_pColorspaceComboBox->setToolTip(ToolTipFrame(tr("RAW Farbraum")));
    fill(m_pColorspaceComboBox,
         {QT_TR_NOOP("Colorspace sRGB"), QT_TR_NOOP("Colorspace Adobe RGB"), QT_TR_NOOP("Colorspace ProPhoto RGB"),
          QT_TR_NOOP("Colorspace Apple RGB"), QT_TR_NOOP("Colorspace Best RGB"), QT_TR_NOOP("Colorspace Wide Gamut RGB"),
          QT_TR_NOOP("Colorspace Colormatch RGB"), QT_TR_NOOP("Colorspace NTSC RGB"),
          QT_TR_NOOP("Colorspace PAL/SECAM RGB")});
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    colorspace->addWidget(m_pColorspaceComboBox);
    left->addWidget(m_pColorspaceGroupBox);

    // White balance.
    m_pWhiteBalanceGroupBox = group(tr("Weißabgleich"), "RAW WhiteBalance Groupbox", true, "m_pWhiteBalanceGroupBox");
    auto* whiteBalance = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    whiteBalance->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setObjectName(QStringLiteral("m_pWhiteBalanceListWidget"));
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(ToolTipFrame(tr("RAW WhiteBalance Listbox")));
    whiteBalance->addWidget(m_pWhiteBalanceListWidget);
    auto* panel = new QWidget(m_pWhiteBalanceGroupBox);
    panel->setFixedHeight(75);
    // A sheet without a selector applies to the children too, so the labels on the panel are
    // transparent with it.
    panel->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto* grid = new QGridLayout(panel);
    auto* minLabel = new QLabel(QStringLiteral("%1K").arg(1000), panel);
    minLabel->setObjectName(QStringLiteral("m_pWhiteBalanceMinLabel"));
    minLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(minLabel, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
    auto* title = new QLabel(tr("Farbtemperatur"), panel);
    title->setObjectName(QStringLiteral("m_pWhiteBalanceTitleLabel"));
    title->setMinimumWidth(100);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(title, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(panel);
    m_pWhiteBalanceSpinBox->setObjectName(QStringLiteral("m_pWhiteBalanceSpinBox"));
    m_pWhiteBalanceSpinBox->setFixedWidth(kTemperatureBoxWidth);
    // The box cannot hold the -1 of the automatic choice: setValue(-1) ends at 1000. That is why
    // the member and not the box is the source for State(), and why a word is shown for row 0.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceSpinBox->setToolTip(ToolTipFrame(tr("RAW WhiteBalance Temperatur Slider")));
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignBottom | Qt::AlignLeft);
    auto* maxLabel = new QLabel(QStringLiteral("%1K").arg(16500), panel);
    maxLabel->setObjectName(QStringLiteral("m_pWhiteBalanceMaxLabel"));
    maxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(maxLabel, 0, 3, Qt::AlignBottom | Qt::AlignRight);
    m_pWhiteBalanceColorLabel = new HDRWhiteBalanceLabel(panel);
    m_pWhiteBalanceColorLabel->setObjectName(QStringLiteral("m_pWhiteBalanceColorLabel"));
    m_pWhiteBalanceColorLabel->setScaledContents(true);
    // A first width only; fitGroupWidths() sets the final one when the groups are measured.
    m_pWhiteBalanceColorLabel->setFixedSize(kGroupWidth - kStripMargin, 30);
    m_pWhiteBalanceColorLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    // The strip takes the whole second row of the grid, below the four parts of the first.
    grid->addWidget(m_pWhiteBalanceColorLabel, 1, 0, 1, 4, Qt::AlignTop | Qt::AlignHCenter);
    whiteBalance->addWidget(panel);
    fillWhiteBalanceList();
    left->addWidget(m_pWhiteBalanceGroupBox);
    left->addSpacing(6);

    // RAW options.
    m_pRAWOptionsGroupBox = group(tr("RAW-Optionen"), "RAW Optionen Groupbox", false, "m_pRAWOptionsGroupBox");
    (new QVBoxLayout(m_pRAWOptionsGroupBox))->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pRAWOptimizeCheckBox = checkBox(m_pRAWOptionsGroupBox, tr("automatische Optimieren"),
                                      "tooltip RAW auto-Optimize ", "m_pRAWOptimizeCheckBox");
    m_pOrientationCheckBox = checkBox(m_pRAWOptionsGroupBox, tr("automatische Drehung"),
                                      "RAW Exif Orientation Automatic Rotate", "m_pOrientationCheckBox");
    left->addWidget(m_pRAWOptionsGroupBox);

    // Denoise.
    m_pDenoiseGroupBox = group(tr("Entrauschen"), "RAW DeNoise Groupbox", true, "m_pDenoiseGroupBox");
    (new QVBoxLayout(m_pDenoiseGroupBox))->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const char* const denoiseQualities[] = {QT_TR_NOOP("Qualität normal"), QT_TR_NOOP("Qualität hoch"),
                                            QT_TR_NOOP("Qualität ultra")};
    const char* const denoiseTips[] = {QT_TR_NOOP("Tooltip DeNoise Quality normal"),
                                       QT_TR_NOOP("Tooltip DeNoise Quality hoch"),
                                       QT_TR_NOOP("Tooltip DeNoise Quality ultra")};
    for (std::size_t i = 0; i < m_apDenoiseQualityButtons.size(); ++i)
        m_apDenoiseQualityButtons[i] =
            qualityButton(m_pDenoiseGroupBox, tr(denoiseQualities[i]), ToolTipFrame(tr(denoiseTips[i])),
                          QStringLiteral("m_pDenoiseQualityButton%1").arg(i + 1));
    // Only a first state: defaultClicked() checks the second button before the constructor ends.
    m_apDenoiseQualityButtons[0]->setChecked(true);
    m_pDenoiseSlider = slider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"), 1, 100,
                              "RAW DeNoise Slider Schärfe", "m_pDenoiseSlider");
    // slider() has centred this one at 50; the default here is 25, so the centre is moved and the
    // value must be set again. defaultClicked() then returns to 25 as well.
    m_pDenoiseSlider->SetCenterValueInt(25);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseDarkCheckBox = checkBox(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"),
                                      "RAW DeNoise dunklere Bilder", "m_pDenoiseDarkCheckBox");
    m_pDenoiseHotPixelCheckBox = checkBox(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"), "RAW DeNoise HotPixel",
                                          "m_pDenoiseHotPixelCheckBox");
    right->addWidget(m_pDenoiseGroupBox);

    // Exposure optimisation.
    m_pOptimizeGroupBox =
        group(tr("Optimierung der Belichtung"), "RAW Optimize Groupbox", true, "m_pOptimizeGroupBox");
    (new QVBoxLayout(m_pOptimizeGroupBox))->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pOptimizeExposureCheckBox = checkBox(m_pOptimizeGroupBox, tr("Belichtung optimieren"),
                                           "RAW Optimize Belichtung optimieren", "m_pOptimizeExposureCheckBox");
    m_pOptimizeDarkGreyCheckBox = checkBox(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"),
                                           "RAW Optimize Darkgrey", "m_pOptimizeDarkGreyCheckBox");
    m_pOptimizeLightsCheckBox = checkBox(m_pOptimizeGroupBox, tr("Details in Lichtern extrahieren"),
                                         "RAW Optimize Lights", "m_pOptimizeLightsCheckBox");
    m_pOptimizeUseSensorDataCheckBox = checkBox(m_pOptimizeGroupBox, tr("original Sensordaten verwenden (RAW)"),
                                                "RAW Optimize SensorData", "m_pOptimizeUseSensorDataCheckBox");
    // Both stay out of sight but keep their values: defaultClicked() clears the first and checks
    // the second, and State() reports them like the visible ones.
    m_pOptimizeLightsCheckBox->hide();
    m_pOptimizeUseSensorDataCheckBox->hide();
    right->addWidget(m_pOptimizeGroupBox);

    // Alignment.
    m_pAlignmentGroupBox = group(tr("Ausrichtung"), "RAW Alignment Groupbox", true, "m_pAlignmentGroupBox");
    auto* alignment = new QVBoxLayout(m_pAlignmentGroupBox);
    alignment->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    const char* const alignQualities[] = {QT_TR_NOOP("Qualität schnell"), QT_TR_NOOP("Qualität normal"),
                                          QT_TR_NOOP("Qualität hoch"), QT_TR_NOOP("Qualität ultra")};
    const char* const alignTips[] = {QT_TR_NOOP("Tooltip Align Quality low"), QT_TR_NOOP("Tooltip Align Quality normal"),
                                     QT_TR_NOOP("Tooltip Align Quality high"), QT_TR_NOOP("Tooltip Align Quality Ultra")};
    for (std::size_t i = 0; i < m_apAlignmentQualityButtons.size(); ++i)
        m_apAlignmentQualityButtons[i] =
            qualityButton(m_pAlignmentGroupBox, tr(alignQualities[i]), ToolTipFrame(tr(alignTips[i])),
                          QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1));
    m_apAlignmentQualityButtons[1]->setChecked(true);
    m_pAlignmentAutoCropCheckBox = checkBox(m_pAlignmentGroupBox, tr("automatischer Beschnitt ausgerichteter Bilder"),
                                            "RAW automatischer Beschnitt", "m_pAlignmentAutoCropCheckBox");
    auto* interpolation = new QHBoxLayout;
    auto* interpolationLabel = new QLabel(tr("Interpolation:"), m_pAlignmentGroupBox);
    interpolationLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    interpolation->addWidget(interpolationLabel);
    m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(m_pAlignmentGroupBox);
    m_pAlignmentReduceArtifactsComboBox->setObjectName(QStringLiteral("m_pAlignmentReduceArtifactsComboBox"));
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAlignmentReduceArtifactsComboBox->setToolTip(ToolTipFrame(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
    fill(m_pAlignmentReduceArtifactsComboBox,
         {QT_TR_NOOP("Interpolation keine"), QT_TR_NOOP("Interpolation linear"), QT_TR_NOOP("Interpolation quadratisch"),
          QT_TR_NOOP("Interpolation kubisch"), QT_TR_NOOP("Interpolation S-Kurve"),
          QT_TR_NOOP("Interpolation S-Kurve quadratisch"), QT_TR_NOOP("Interpolation S-Kurve kubisch")});
    interpolation->addWidget(m_pAlignmentReduceArtifactsComboBox);
    alignment->addLayout(interpolation);
    alignment->addWidget(spacer(m_pAlignmentGroupBox));
    m_pAlignmentDisplacementCheckBox = checkBox(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"),
                                                "RAW Align Verschiebung", "m_pAlignmentDisplacementCheckBox");
    m_pAlignmentRotateCheckBox = checkBox(m_pAlignmentGroupBox, tr("Kamerarotation korrigieren"), "RAW Align Rotate",
                                          "m_pAlignmentRotateCheckBox");
    m_pAlignmentZoomCheckBox = checkBox(m_pAlignmentGroupBox, tr("Kamerazoom korrigieren"), "RAW Align Rotate",
                                        "m_pAlignmentZoomCheckBox");
    m_pAlignmentDetailCheckBox = checkBox(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                          "RAW Align Ghosting/Details", "m_pAlignmentDetailCheckBox");
    m_pAlignmentMicroDetailsCheckBox = checkBox(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"),
                                                "RAW Align Mikrodetails", "m_pAlignmentMicroDetailsCheckBox");
    m_pAlignmentAccuracySlider = slider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"), tr("hoch"),
                                        QStringLiteral("%"), 1, 100, "RAW Align Genauigkeit Slider",
                                        "m_pAlignmentAccuracySlider");
    m_pAlignmentSearchRadiusSlider = slider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"), tr("hoch"),
                                            QStringLiteral("px"), 0, 100, "RAW Align Suchradius Slider",
                                            "m_pAlignmentSearchRadiusSlider");
    alignment->addWidget(spacer(m_pAlignmentGroupBox));
    m_pAlignmentAlignGeneticCheckBox = checkBox(m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"),
                                                "RAW genetischer Algorithmus", "m_pAlignmentAlignGeneticCheckBox");
    // Hidden parts of the alignment. They still take part in the saved state, and
    // alignmentAlgorithmSelected() still counts the two detail boxes and switches the genetic one.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox,
                                                      m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider,
                                                      m_pAlignmentAlignGeneticCheckBox})
        w->hide();
    right->addWidget(m_pAlignmentGroupBox);

    // De-ghosting.
    m_pDeGhostPanel = new CDeGhostPanel(CDeGhostPanel::EHost::eLoadOptions, this);
    m_pDeGhostPanel->setFixedWidth(kGroupWidth);
    m_pDeGhostGroupBox = m_pDeGhostPanel;
    m_pDeGhostLocalCheckBox = m_pDeGhostPanel->LocalCheckBox();
    m_pDeGhostLocalComboBox = m_pDeGhostPanel->MethodComboBox();
    m_pDeGhostBlendSlider = m_pDeGhostPanel->BlendSlider();
    m_pDeGhostSlider = m_pDeGhostPanel->StrengthSlider();
    m_pDeGhostPanoramaCheckBox = m_pDeGhostPanel->PanoramaCheckBox();
    right->addWidget(m_pDeGhostGroupBox);
    // Has to come after the last group of the two columns, since it measures only what exists, and
    // after the colour strip was made, whose width it sets.
    fitGroupWidths();

    // Bottom row.
    auto* bottom = new QHBoxLayout;
    column->addLayout(bottom);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setObjectName(QStringLiteral("m_pDefaultButton"));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(ToolTipFrame(tr("RAW auf Standardwerte zurücksetzen")));
    bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheckBox->setObjectName(QStringLiteral("m_pShowAgainCheckBox"));
    m_pShowAgainCheckBox->setToolTip(ToolTipFrame(tr("Tooltip Fenster immer anzeigen")));
    bottom->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignCenter);
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setObjectName(QStringLiteral("m_pConfirmButton"));
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setIcon(QIcon::fromTheme(QStringLiteral("Continue")));
    m_pConfirmButton->setToolTip(ToolTipFrame(tr("RAW Bestätigen")));
    bottom->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

// The item is made without a list; the caller hands it over with addItem(), and from then on the
// list owns it. The temperature is kept under Qt::UserRole, where the selection code looks for it.
QListWidgetItem* HDRRAWDevelopmentWindow::createListWidgetItem(const QString& text, int kelvin)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, kelvin);
    return item;
}

// Makes the rows in the order of the table, so that the row number equals the table index: row 7,
// for example, is the entry with 5000.
void HDRRAWDevelopmentWindow::fillWhiteBalanceList()
{
    const int rows = int(std::size(kLightSources));
    for (int row = 0; row < rows; ++row) {
        const SLightSource& l = kLightSources[row];
        // The marker text of the last row is no text for the user and is not sent through the
        // translation.
        const QString text = row + 1 < rows ? tr(l.text) : QString::fromLatin1(l.text);
        QListWidgetItem* item = createListWidgetItem(text, l.kelvin);
        // Row 0 has no temperature and thus no light colour. The other rows get the colour of
        // their light at an alpha of 64 of 255, about a quarter, so the text stays readable on it.
        if (row > 0) {
            QColor light = QColor::fromRgb(CWhiteBalanceStrip::LightColor(float(l.kelvin)));
            light.setAlpha(64);
            item->setBackground(light);
        }
        m_pWhiteBalanceListWidget->addItem(item);
    }
    // Hiding works only for an item that is already in a list, so it comes after the filling.
    m_pWhiteBalanceListWidget->item(rows - 1)->setHidden(true);
}

// The one place that paints the strip and sets m_fWhiteBalanceTemperature; Paint() receives the
// member's address and writes the temperature there. Callers that show a number read the member
// after this call and not their own argument.
void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float kelvin)
{
    const std::vector<unsigned int> strip = CWhiteBalanceStrip::Paint(kelvin, &m_fWhiteBalanceTemperature);
    // The automatic choice lies left of the strip; it is kept as the loader's plain -1.
    if (kelvin < 0.0f) m_fWhiteBalanceTemperature = -1.0f;
    // The QImage does not copy the pixels but points into the vector, so the strip must live until
    // the pixmap is made. A line is kWidth pixels of 4 bytes each.
    const QImage image(reinterpret_cast<const uchar*>(strip.data()), CWhiteBalanceStrip::kWidth,
                       CWhiteBalanceStrip::kHeight, CWhiteBalanceStrip::kWidth * 4, QImage::Format_ARGB32);
    m_pWhiteBalanceColorLabel->setPixmap(QPixmap::fromImage(image));
}

// Takes a row of the list, from the user or from setCurrentRow(). The temperature is set first,
// because the box is filled from the member. Row 8 leads to 5500 on strip and box; row 0 stores -1
// and shows the word.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    const int hidden = m_pWhiteBalanceListWidget->count() - 1;
    // Also covers -1, which Qt sends when no row is current. Without the test for the hidden row,
    // marking it would overwrite the user's temperature with the 0 stored there.
    if (row < 0 || row >= hidden) return;  // the hidden row marks a value from the strip or the box
    updateWhiteBalanceColorLabel(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
    // The automatic choice has no temperature: the box says so in a word instead of showing its number.
    m_pWhiteBalanceSpinBox->ShowWord(row == 0 ? tr("auto") : QString());
    // Comes after setValue(), whose valueChanged signal runs whiteBalanceSpinboxChanged() and sets
    // a sheet without the tooltip part. In the other order this one would be replaced.
    m_pWhiteBalanceSpinBox->setStyleSheet(GUI::CStyleSheetCodes::Replace(
        QStringLiteral("QSpinBox { color: #STYLE_TEXTCOLOR; }") + kSpinBoxButtons + kToolTipBackground));
}

// Takes a free temperature from the strip or the stored file. The clamp means a negative value
// cannot choose automatic here; restoreWhiteBalance() sends that case to row 0 instead.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(float kelvin)
{
    updateWhiteBalanceColorLabel(std::clamp(kelvin, SRawDevState::kMinKelvin, SRawDevState::kMaxKelvin));
    // Moves the list to its hidden row, so that no light source looks chosen. The row slot this
    // may start returns at once and leaves the new temperature alone.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->ShowWord(QString());
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

// Takes over a number typed into the box. No clamp is needed, as the range of the box already
// limits it, and the box is not written back since it is the source.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    updateWhiteBalanceColorLabel(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

// Runs both when the box gets the focus and at each change of its value; the new value itself is
// not needed, so the slot takes no argument.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    // The theme's text colour: black digits would vanish on the dark themes' boxes.
    m_pWhiteBalanceSpinBox->setStyleSheet(
        GUI::CStyleSheetCodes::Replace(QStringLiteral("QSpinBox { color: #STYLE_TEXTCOLOR; }") + kSpinBoxButtons));
}

// Brings back a stored temperature as the choice it came from. -1 gives row 0, 5500 finds row 8
// and selects it, and 5600 is in no row and is shown as a free value through the hidden row.
void HDRRAWDevelopmentWindow::restoreWhiteBalance(float kelvin)
{
    const int hidden = m_pWhiteBalanceListWidget->count() - 1;
    int row = kelvin < 0.0f ? 0 : -1;
    // The loop is skipped when row 0 is already settled and ends before the hidden row. Comparing
    // floats for equality works because the table holds whole numbers of this size, which a float
    // represents exactly.
    for (int r = 1; row < 0 && r < hidden; ++r)
        if (m_pWhiteBalanceListWidget->item(r)->data(Qt::UserRole).toFloat() == kelvin) row = r;
    if (row < 0) {
        whiteBalanceSelected(kelvin);
    } else if (m_pWhiteBalanceListWidget->currentRow() == row) {
        // setCurrentRow() sends no signal when the row is already current, so strip and box would
        // keep a former value; the slot is called directly instead. In the branch below, the
        // signal does this work.
        whiteBalanceSelected(row);
    } else {
        m_pWhiteBalanceListWidget->setCurrentRow(row);
    }
}

// The genetic option is available when at least one of the five corrections is on. Only the
// enabled state changes: the tick stays and is saved even while the box is greyed out.
void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    m_pAlignmentAlignGeneticCheckBox->setEnabled(
        m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
        m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
        m_pAlignmentMicroDetailsCheckBox->isChecked());
}

// Lets the panel decide again whether its method list is available. Needed after each change of
// the boxes by code, which is why defaultClicked() and FromSettings() end with it.
void HDRRAWDevelopmentWindow::deGhostLocalClicked() { m_pDeGhostPanel->UpdateMethodEnabled(); }

// Clears the other types and leaves the clicked button as the click made it. A second click on the
// same type therefore switches it off, so having no type at all is a valid state.
void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    for (QPushButton* b : m_apTypeButtons)
        if (b != sender()) b->setChecked(false);
}

// Unlike the image types, the clicked button is checked again even if the click had just cleared
// it, so one quality stays chosen. It relies on sender(): called directly, without a signal, it
// would clear the whole row.
void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    for (QPushButton* b : m_apDenoiseQualityButtons) b->setChecked(b == sender());
}

// Same rule as for the denoise quality: a click chooses, and a second click on the chosen button
// does not clear it.
void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    for (QPushButton* b : m_apAlignmentQualityButtons) b->setChecked(b == sender());
}

// Puts the controls back to the standard values, for the button and once in the constructor. It
// touches the controls only; the file changes at the next closing. The panorama box is left as it
// is, since showEvent() sets it from the engine state.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    // Defaults of the lists are given by index: 4 is the "O-Spline" entry here, 1 is Adobe RGB for
    // the colour space, and 6 is the cubic S-curve for the interpolation.
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pShowAgainCheckBox->setChecked(true);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWOptimizeCheckBox->setChecked(false);
    for (QPushButton* b : m_apTypeButtons) b->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // Called directly as well, because the line above starts no slot if row 0 is already current,
    // for example after a typed value was left without a change of row. When both run, the second
    // gives the same result.
    whiteBalanceSelected(0);
    for (std::size_t i = 0; i < m_apDenoiseQualityButtons.size(); ++i) m_apDenoiseQualityButtons[i]->setChecked(i == 1);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(true);
    for (std::size_t i = 0; i < m_apAlignmentQualityButtons.size(); ++i)
        m_apAlignmentQualityButtons[i]->setChecked(i == 1);
    m_pAlignmentDisplacementCheckBox->setChecked(true);
    m_pAlignmentRotateCheckBox->setChecked(true);
    m_pAlignmentZoomCheckBox->setChecked(true);
    m_pAlignmentDetailCheckBox->setChecked(false);
    m_pAlignmentMicroDetailsCheckBox->setChecked(false);
    m_pAlignmentAccuracySlider->SetToCenterValue();
    m_pAlignmentSearchRadiusSlider->SetToCenterValue();
    m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    m_pAlignmentAutoCropCheckBox->setChecked(true);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->SetToCenterValue();
    // The boxes above were set by code, which does not emit clicked(), so the method list has to
    // be brought into line here.
    deGhostLocalClicked();
}

// Takes a snapshot of all controls, hidden ones included, without changing anything. ToSettings()
// writes it, and FromSettings() uses it as its starting point. A new control needs a line here and
// one in applyState(), or its value is lost between two sessions.
SRawDevState HDRRAWDevelopmentWindow::State() const
{
    SRawDevState s;
    for (std::size_t i = 0; i < m_apTypeButtons.size(); ++i) s.imageTypes[i] = m_apTypeButtons[i]->isChecked();
    s.colorSpaceGroup = m_pColorspaceGroupBox->isChecked();
    s.colorSpace = m_pColorspaceComboBox->currentIndex();
    s.orientation = m_pOrientationCheckBox->isChecked();
    s.rawOptimize = m_pRAWOptimizeCheckBox->isChecked();
    s.scale = m_pScaleSpinBox->value();
    s.scaleFilter = m_pScaleComboBox->currentIndex();
    s.whiteBalanceGroup = m_pWhiteBalanceGroupBox->isChecked();
    s.denoiseGroup = m_pDenoiseGroupBox->isChecked();
    for (std::size_t i = 0; i < m_apDenoiseQualityButtons.size(); ++i)
        s.denoiseQuality[i] = m_apDenoiseQualityButtons[i]->isChecked();
    s.denoiseSlider = m_pDenoiseSlider->GetValueF();
    s.denoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    s.denoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    s.optimizeGroup = m_pOptimizeGroupBox->isChecked();
    s.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    s.optimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    s.optimizeLights = m_pOptimizeLightsCheckBox->isChecked();
    s.optimizeSensorData = m_pOptimizeUseSensorDataCheckBox->isChecked();
    s.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    for (std::size_t i = 0; i < m_apAlignmentQualityButtons.size(); ++i)
        s.alignQuality[i] = m_apAlignmentQualityButtons[i]->isChecked();
    s.alignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    s.alignInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    s.alignShift = m_pAlignmentDisplacementCheckBox->isChecked();
    s.alignRotate = m_pAlignmentRotateCheckBox->isChecked();
    s.alignZoom = m_pAlignmentZoomCheckBox->isChecked();
    s.alignDetail = m_pAlignmentDetailCheckBox->isChecked();
    s.alignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    s.alignGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    s.deGhostGroup = m_pDeGhostGroupBox->isChecked();
    s.deGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    s.deGhostMethod = m_pDeGhostLocalComboBox->currentIndex();
    s.deGhostBlend = m_pDeGhostBlendSlider->GetValueF();
    s.deGhostSlider = m_pDeGhostSlider->GetValueF();
    s.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
    s.showAgain = m_pShowAgainCheckBox->isChecked();
    // From the member, not from the box: the box can't hold -1 for automatic and cuts off
    // fractions.
    s.whiteBalanceTemperature = m_fWhiteBalanceTemperature;
    s.alignAccuracy = m_pAlignmentAccuracySlider->GetValueF();
    s.alignSearchRadius = m_pAlignmentSearchRadiusSlider->GetValueF();
    return s;
}

// As a stored file is applied: states are set, which runs the slots wired to toggled() but none wired to
// clicked(), so exclusive buttons keep what the file says.
void HDRRAWDevelopmentWindow::applyState(const SRawDevState& s)
{
    for (std::size_t i = 0; i < m_apTypeButtons.size(); ++i) m_apTypeButtons[i]->setChecked(s.imageTypes[i]);
    m_pColorspaceGroupBox->setChecked(s.colorSpaceGroup);
    m_pColorspaceComboBox->setCurrentIndex(s.colorSpace);
    m_pOrientationCheckBox->setChecked(s.orientation);
    m_pRAWOptimizeCheckBox->setChecked(s.rawOptimize);
    m_pScaleSpinBox->setValue(s.scale);
    m_pScaleComboBox->setCurrentIndex(s.scaleFilter);
    m_pWhiteBalanceGroupBox->setChecked(s.whiteBalanceGroup);
    m_pDenoiseGroupBox->setChecked(s.denoiseGroup);
    for (std::size_t i = 0; i < m_apDenoiseQualityButtons.size(); ++i)
        m_apDenoiseQualityButtons[i]->setChecked(s.denoiseQuality[i]);
    m_pDenoiseSlider->SetValueF(s.denoiseSlider);
    m_pDenoiseDarkCheckBox->setChecked(s.denoiseDark);
    m_pDenoiseHotPixelCheckBox->setChecked(s.denoiseHotPixel);
    m_pOptimizeGroupBox->setChecked(s.optimizeGroup);
    m_pOptimizeExposureCheckBox->setChecked(s.optimizeExposure);
    m_pOptimizeDarkGreyCheckBox->setChecked(s.optimizeDarkGrey);
    m_pOptimizeLightsCheckBox->setChecked(s.optimizeLights);
    m_pOptimizeUseSensorDataCheckBox->setChecked(s.optimizeSensorData);
    m_pAlignmentGroupBox->setChecked(s.alignmentGroup);
    for (std::size_t i = 0; i < m_apAlignmentQualityButtons.size(); ++i)
        m_apAlignmentQualityButtons[i]->setChecked(s.alignQuality[i]);
    m_pAlignmentAutoCropCheckBox->setChecked(s.alignAutoCrop);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(s.alignInterpolation);
    // These five boxes are wired to toggled(), so each real change also updates whether the
    // genetic option is enabled.
    m_pAlignmentDisplacementCheckBox->setChecked(s.alignShift);
    m_pAlignmentRotateCheckBox->setChecked(s.alignRotate);
    m_pAlignmentZoomCheckBox->setChecked(s.alignZoom);
    m_pAlignmentDetailCheckBox->setChecked(s.alignDetail);
    m_pAlignmentMicroDetailsCheckBox->setChecked(s.alignMicroDetails);
    m_pAlignmentAlignGeneticCheckBox->setChecked(s.alignGenetic);
    m_pDeGhostGroupBox->setChecked(s.deGhostGroup);
    m_pDeGhostLocalCheckBox->setChecked(s.deGhostLocal);
    m_pDeGhostLocalComboBox->setCurrentIndex(s.deGhostMethod);
    m_pDeGhostBlendSlider->SetValueF(s.deGhostBlend);
    m_pDeGhostSlider->SetValueF(s.deGhostSlider);
    m_pDeGhostPanoramaCheckBox->setChecked(s.panorama);
    m_pShowAgainCheckBox->setChecked(s.showAgain);
    m_pAlignmentAccuracySlider->SetValueF(s.alignAccuracy);
    m_pAlignmentSearchRadiusSlider->SetValueF(s.alignSearchRadius);
    // Goes through the list and the strip instead of setting the member, so that list, strip and
    // box show the same temperature.
    restoreWhiteBalance(s.whiteBalanceTemperature);
}

// Hands the current values to the reader, not an empty state, then puts the result into the
// controls. In the constructor these current values are the defaults.
void HDRRAWDevelopmentWindow::FromSettings()
{
    SRawDevState s = State();
    CRawDevSettings::Read(SettingsPath(), s);
    applyState(s);
    // applyState() does not start the slots on clicked(), so the method list of the panel is
    // updated here.
    deGhostLocalClicked();
}

// Writes the current values and is called at each closing. A success clears the flag, so a failure
// after a good write is told again: fail, fail, success, fail gives two messages.
void HDRRAWDevelopmentWindow::ToSettings()
{
    if (CRawDevSettings::Write(SettingsPath(), State())) {
        m_bWriteFailureReported = false;
        return;
    }
    // Goes to the console at each failure, also when the message to the user is held back below.
    std::cout << "rawdev.ini: could not be written: " << SettingsPath().toLocal8Bit().constData() << std::endl;
    // Every close writes the file: one failure is told, not one per close.
    if (m_bWriteFailureReported) return;
    m_bWriteFailureReported = true;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = tr("RAW-Entwicklung");
    q.text = tr("Die Einstellungen der RAW-Entwicklung konnten nicht gespeichert werden.");
    q.informativeText = SettingsPath();
    q.buttons = {tr("Ok")};
    m_prompt.Ask(q);
}

bool HDRRAWDevelopmentWindow::ShowOnLoading() const { return m_pShowAgainCheckBox->isChecked(); }

// Shows the window modally and returns only after it closed. showEvent() clears m_bConfirmed and
// confirmClicked() sets it, so closing in another way gives false.
bool HDRRAWDevelopmentWindow::Run()
{
    exec();
    if (CEngineState::TimingOutput()) std::cout << "rawDevelopment: " << (m_bConfirmed ? 1 : 0) << std::endl;
    return m_bConfirmed;
}

// Decides whether a load may go on. The window opens only if the engine asks for it and the user
// wants to see it; in the other cases the answer is true without a question. False therefore means
// that the window was shown and left without the confirm button.
bool HDRRAWDevelopmentWindow::ConfirmLoading()
{
    const bool confirmed = !(CEngineState::RawDevOnLoad() && ShowOnLoading()) || Run();
    // Needed for the case in which the window was not shown and done() did not run; the dock then
    // still gets the stored values.
    if (m_pDeGhostDock) m_pDeGhostDock->SetDeGhostValuesFromRAWDevelopment();
    return confirmed;
}

// Turns the index of the image type into the name of its usage counter. The table has ten entries,
// so getImageTypeIndex() has to give 0 to 9; nothing is checked here.
const char* HDRRAWDevelopmentWindow::ImageTypeUsageKey() const
{
    static const char* const kKeys[] = {"m_iRawDevMotiv0", "m_iRawDevMotiv1", "m_iRawDevMotiv2", "m_iRawDevMotiv3",
                                        "m_iRawDevMotiv4", "m_iRawDevMotiv5", "m_iRawDevMotiv6", "m_iRawDevMotiv7",
                                        "m_iRawDevMotiv8", "m_iRawDevMotiv9"};
    return kKeys[getImageTypeIndex()];
}

// Prepares a load that was handed over as a message and returns the message without the switch:
// "-rawdevelopment a.dng" becomes "a.dng". With the switch the window is asked for and the groups
// stay; without it askOnImport decides, and if that is false all optional groups are switched off
// for this load. EndHandOver() must follow.
QString HDRRAWDevelopmentWindow::BeginHandOver(QString message, bool askOnImport)
{
    m_bHandOver = !askOnImport;
    // Must happen before the groups are switched off below, otherwise the cleared states would be
    // the ones remembered.
    if (m_bHandOver) rememberGroupboxStates();
    const QString prefix = QStringLiteral("-rawdevelopment ");
    if (message.contains(prefix)) {
        // Removes each occurrence, including the blank that belongs to the searched text, so no
        // gap is left before the rest.
        message.remove(prefix);
        CEngineState::SetRawDevOnLoad(true);
    } else {
        CEngineState::SetRawDevOnLoad(askOnImport);
        if (m_bHandOver) disableAllGroupboxStates();
    }
    return message;
}

// Restores the groups only if BeginHandOver() remembered them; otherwise old or unset states would
// be applied. Clearing the flag makes a second call do nothing. The on-load setting of the engine
// is not put back here.
void HDRRAWDevelopmentWindow::EndHandOver()
{
    if (m_bHandOver) recoverGroupboxStates();
    m_bHandOver = false;
}

// The order links each group with its place in m_abRememberedGroups, so remembering and recovering
// have to use this same list.
std::array<QGroupBox*, 7> HDRRAWDevelopmentWindow::optionalGroups() const
{
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    const auto groups = optionalGroups();
    for (std::size_t i = 0; i < groups.size(); ++i) m_abRememberedGroups[i] = groups[i]->isChecked();
}

void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    // Unticking a group leaves the controls inside with their values; only the tick of the group
    // has to be restored later.
    for (QGroupBox* g : optionalGroups()) g->setChecked(false);
}

void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    const auto groups = optionalGroups();
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->setChecked(m_abRememberedGroups[i]);
}

SDeGhostSettings HDRRAWDevelopmentWindow::DeGhost() const { return m_pDeGhostPanel->Values(); }

// None of these changes runs a slot of the dialog: the panel sets its controls without their signals.
void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator(const SDeGhostSettings& g)
{
    m_pDeGhostPanel->SetValues(g);
}

// Keeps the answer in m_bConfirmed before closing, because close() does not report an accepted
// dialog. The panorama choice goes to the engine here alone, so a window left in another way does
// not change it there.
void HDRRAWDevelopmentWindow::confirmClicked()
{
    CEngineState::SetPainterPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    m_bConfirmed = true;
    if (m_pDeGhostDock) m_pDeGhostDock->SetDeGhostValuesFromRAWDevelopment();
    close();
}

// Prepares each showing anew: a confirmation from the last time must not count for this one.
void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    GUI::IInfoHost* host = GUI::IInfoHost::Get();
    // Has to be read before the window's own text is shown; done() puts it back.
    if (host) m_sSavedInfoText = host->InfoText();
    m_bConfirmed = false;
    if (host) host->ShowInfoText(tr("HDRRAWDevelopmentWindow Topic") + tr("HDRRAWDevelopmentWindow VERSION_NORMAL"));
    // The engine's mode wins over the value from the stored file, since it can have changed since
    // the last showing.
    m_pDeGhostPanoramaCheckBox->setChecked(CEngineState::PainterPanoramaMode() == 1);
    HDRInfoDialog::showEvent(event);
}

// Passed by each way of closing, so the settings are saved also when the user did not confirm; the
// confirmation decides about the load and not about keeping the values. closed() is sent last,
// when file and dock are up to date.
void HDRRAWDevelopmentWindow::done(int r)
{
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) host->ShowInfoText(m_sSavedInfoText);
    HDRInfoDialog::done(r);
    ToSettings();
    if (m_pDeGhostDock) m_pDeGhostDock->SetDeGhostValuesFromRAWDevelopment();
    emit closed();
}

// Makes this window the global IWindowSettings and keeps the former one to pass questions on to.
// Without the test, a second call would store the window as its own outer settings, and
// OptionsWindow() would call itself without end.
void HDRRAWDevelopmentWindow::InstallAsWindowSettings()
{
    if (m_bInstalled) return;
    m_pOuterSettings = IWindowSettings::Set(this);
    m_bInstalled = true;
}

void HDRRAWDevelopmentWindow::UninstallWindowSettings()
{
    if (!m_bInstalled) return;
    // Gives the place back only while this window still holds it; if another object was installed
    // in the meantime, that one stays.
    if (&IWindowSettings::Get() == this) IWindowSettings::Set(m_pOuterSettings);
    m_bInstalled = false;
}

// Cuts the ties to the dock and to the global settings. Later calls of done(), ConfirmLoading() or
// confirmClicked() then skip the dock, so it may be destroyed before this window.
void HDRRAWDevelopmentWindow::Detach()
{
    m_pDeGhostDock = nullptr;
    UninstallWindowSettings();
}

// Not answered by this window: the question goes to the settings that were in place before it.
// Without such an object the result is a default-constructed state.
SOptionsWindowState HDRRAWDevelopmentWindow::OptionsWindow() const
{
    return m_pOuterSettings ? m_pOuterSettings->OptionsWindow() : SOptionsWindowState{};
}

// Passed on in the same way; without outer settings the call has no effect.
void HDRRAWDevelopmentWindow::SetLuminanceRGBBySliderValues() const
{
    if (m_pOuterSettings) m_pOuterSettings->SetLuminanceRGBBySliderValues();
}
