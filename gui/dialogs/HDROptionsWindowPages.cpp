// The pages of the settings window, built once with their groups and controls.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "GuiDrawing.h"
#include "HDROptionsWindow.h"
#include "HDRSlider.h"
#include "QLineEditExt.h"

namespace {

// The key is translated in the context of HDROptionsWindow, so callers pass the raw key and not a
// translated text. CheckBox, ComboBox and LineEdit test their optional key for null first, and a
// null key there sets no tool tip; spinBox and chooseButton hand theirs straight on and need a
// real key.
QString framedTip(const char* key) { return HDRInfoDialog::ToolTipFrame(HDROptionsWindow::tr(key)); }

// A row of a group: contents margins 12, 1, 12, 1.
QHBoxLayout* newRow(QBoxLayout* group)
{
    // The row has no parent until addLayout gives it to the group's layout. Widgets put into it
    // get their parent when that layout sits on a group box, either later through NewGroup or at
    // once if it is installed already, as on the file-format page.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 1, 12, 1);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    group->addLayout(row);
    return row;
}

// A label of the given width, wider when its text needs more (the rows' columns stay aligned as long as the
// language's texts fit them).
QLabel* fixedLabel(QBoxLayout* row, const QString& text, int width)
{
    // An empty text is allowed and makes a spacer of the given width, which the undo group uses to
    // line up its second row. The label is returned for callers that change it later; most ignore
    // it.
    auto* label = new QLabel(text);
    GUI::FixWidthForTexts(label, width);
    row->addWidget(label);
    return label;
}

// A spin box's value as it shows it: steps of a decimal fraction add up to binary noise.
double shown(const QDoubleSpinBox* box, double value)
{
    return QString::number(value, 'f', box->decimals()).toDouble();
}

// Builds a box without connecting it. The range lifts the initial value 0 to the lower limit, and
// as callers connect their handler afterwards, this first change does not reach the store as an
// edit.
QDoubleSpinBox* spinBox(int width, int decimals, double low, double high, double step, const char* tip)
{
    auto* box = new QDoubleSpinBox;
    box->setFixedSize(width, 24);
    // With this policy a right click is left to the parent widget instead of opening the box's own
    // edit menu.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAccelerated(true);
    // The decimals come before the range because QDoubleSpinBox rounds its limits to the decimals
    // in force: under the default of two, a limit such as 0.125 would lose its third digit.
    box->setDecimals(decimals);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setToolTip(framedTip(tip));
    return box;
}

// A flat "..." button at the end of a row.
QPushButton* chooseButton(QBoxLayout* row, const char* tip)
{
    // The button is returned unconnected; the caller sets its object name and its slot.
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setFlat(true);
    button->setFixedSize(64, 24);
    button->setToolTip(framedTip(tip));
    row->addWidget(button, 0, Qt::AlignRight | Qt::AlignVCenter);
    return button;
}

}  // namespace

// Static, so a caption can be had without a window. An index outside 0 to eEXTERNAL_COUNT - 1
// gives a null string instead of reading past the table.
QString HDROptionsWindow::ExternalName(int editor)
{
    // The entries follow the order of COptionsStore::EExternals. QT_TR_NOOP just marks the texts
    // for translation; tr runs at each call, so the result follows the translator installed at
    // that time and not the one at first use.
    static const char* const kNames[COptionsStore::eEXTERNAL_COUNT] = {
        QT_TR_NOOP("Bildbearbeiter"), QT_TR_NOOP("Bildbearbeiter CS6"), QT_TR_NOOP("Bildbearbeiter LR4"),
        QT_TR_NOOP("Bildbearbeiter ELE11")};
    return editor >= 0 && editor < COptionsStore::eEXTERNAL_COUNT ? tr(kNames[editor]) : QString();
}

// Each page builder calls this first: it fills the slot in m_apPages that NewGroup dereferences.
// The object name does not identify a page, since the program and export pages pass the same one;
// use the EPage index for that.
QWidget* HDROptionsWindow::NewPage(EPage page, const char* objectName)
{
    // The window is the parent from the start, so a page that is put into no other container is
    // still deleted with the window.
    auto* widget = new QWidget(this);
    widget->setObjectName(QLatin1String(objectName));
    widget->setFixedWidth(kPageWidth);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 1, 0, 1);  // the groups are as wide as the page
    layout->setSpacing(20);
    // Keeps the groups at their natural height at the top; without it, spare height on a page
    // would be spread over them.
    layout->setAlignment(Qt::AlignTop);
    m_apPages[std::size_t(page)] = widget;
    return widget;
}

// Takes over content: setLayout makes the group box its owner and the parent of the widgets
// already in it, so the layout must not be installed on another widget. The page must exist
// already. The box is returned for callers that hide it or keep it.
QGroupBox* HDROptionsWindow::NewGroup(EPage page, const QString& title, QBoxLayout* content)
{
    auto* group = new QGroupBox(title);
    group->setFixedWidth(kPageWidth);
    group->setLayout(content);
    m_apPages[std::size_t(page)]->layout()->addWidget(group);
    return group;
}

// Ties one check box to one bool of the store in both directions: the signal writes the member,
// and the entry in m_checkBoxes lets the box be set from it. The box is in no layout yet, so the
// caller has to place it. control tells the change rules which option was edited.
QCheckBox* HDROptionsWindow::CheckBox(const QString& text, const char* tip, bool COptionsStore::*member,
                                      const char* objectName, COptionsEdits::EControl control)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(objectName));
    if (tip) box->setToolTip(framedTip(tip));
    // toggled also fires when code calls setChecked, so UserEdit has to ignore it while Load runs.
    // The inner lambda refers to on and member by reference, so UserEdit must run it before it
    // returns and may not keep it for later.
    connect(box, &QCheckBox::toggled, this,
            [this, member, control](bool on) { UserEdit([&] { m_options.*member = on; }, control); });
    m_checkBoxes.emplace_back(box, member);
    return box;
}

// The store gets the item's index, not its text or data, so the order of items is part of the
// meaning of the stored value. Inserting or moving an entry changes what an existing setting
// selects; new entries belong at the end.
GUI::CComboBox* HDROptionsWindow::ComboBox(int width, const QStringList& items, const char* tip,
                                           int COptionsStore::*member, const char* objectName)
{
    auto* box = new GUI::CComboBox;
    box->setObjectName(QLatin1String(objectName));
    box->setFixedWidth(width);
    // Filled before the connection is made: the first item added to an empty combo box moves the
    // index from -1 to 0, and a connected handler would write that 0 over the stored choice.
    box->addItems(items);
    if (tip) box->setToolTip(framedTip(tip));
    connect(box, &QComboBox::currentIndexChanged, this,
            [this, member](int index) { UserEdit([&] { m_options.*member = index; }); });
    m_comboBoxes.emplace_back(box, member);
    return box;
}

// value points straight into the store, so the string must stay at its address as long as the edit
// lives. The caller places the edit in a layout.
GUI::QLineEditExt* HDROptionsWindow::LineEdit(int width, const char* tip, QString* value, const char* objectName)
{
    auto* edit = new GUI::QLineEditExt;
    edit->setObjectName(QLatin1String(objectName));
    edit->setFixedSize(width, 24);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    if (tip) edit->setToolTip(framedTip(tip));
    // textChanged comes with each change of the text, so the store and the change rules follow the
    // typing and do not wait for Enter or loss of focus. It also fires on setText from code, which
    // UserEdit drops during Load.
    connect(edit, &QLineEdit::textChanged, this,
            [this, value](const QString& text) { UserEdit([&] { *value = text; }); });
    m_lineEdits.emplace_back(edit, value);
    return edit;
}

// Controls made by CheckBox, ComboBox and LineEdit are registered for loading. The spin boxes, the
// language list, the undo check box and the preview buttons are wired by hand and stand in none of
// those lists, so each has to be loaded by its own code.
void HDROptionsWindow::BuildProgramPage()
{
    NewPage(ePAGE_PROGRAM, "properties_program");

    // Labels, tips, edits, buttons and m_options.m_asPath share one index, so a new path kind
    // needs an entry at the same position in both tables. The null in the tips leaves the last
    // row's edit without a tool tip.
    static const char* const kPathLabels[COptionsStore::ePATH_COUNT] = {
        QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"), QT_TR_NOOP("Einzelbilder"),
        QT_TR_NOOP("Ergebnisbilder"), QT_TR_NOOP("Voreinstellungen")};
    static const char* const kPathTips[COptionsStore::ePATH_COUNT] = {"PATH_PROJECTS", "PATH_SERIES", "PATH_SINGLE",
                                                                      "PATH_RESULTS", nullptr};
    auto* paths = new QVBoxLayout;
    paths->setSpacing(6);
    for (int i = 0; i < COptionsStore::ePATH_COUNT; ++i) {
        QHBoxLayout* row = newRow(paths);
        row->setSpacing(10);
        fixedLabel(row, tr(kPathLabels[i]), 194);
        m_pPathLineEdit[std::size_t(i)] =
            LineEdit(400, kPathTips[i], &m_options.m_asPath[std::size_t(i)], "m_pPathLineEdit");
        row->addWidget(m_pPathLineEdit[std::size_t(i)]);
        // Replaces the name LineEdit has just set, which would be the same in each row, with one
        // that carries the index, such as m_pPathLineEdit2 for the third row.
        m_pPathLineEdit[std::size_t(i)]->setObjectName(QStringLiteral("m_pPathLineEdit%1").arg(i));
        m_pPathSelectButton[std::size_t(i)] = chooseButton(row, "Pfad auswählen");
        m_pPathSelectButton[std::size_t(i)]->setObjectName(QStringLiteral("m_pPathSelectButton%1").arg(i));
        // The rows share one slot, and it takes no argument: the row number is not passed with the
        // click.
        connect(m_pPathSelectButton[std::size_t(i)], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        row->addSpacing(100);
    }
    NewGroup(ePAGE_PROGRAM, tr("Standardpfade"), paths);

    auto* gamma = new QVBoxLayout;
    QHBoxLayout* gammaRow = newRow(gamma);
    fixedLabel(gammaRow, tr("HDR Gamma-Wert"), 157);
    // Range 0.1 to 9.9 in steps of 0.1, so a gamma of 0 or below cannot be entered here.
    m_pHDRGammaSpinBox = spinBox(50, 1, 0.1, 9.9, 0.1, "Tooltip HDR Gamma Wert");
    m_pHDRGammaSpinBox->setObjectName(QStringLiteral("m_pHDRGammaSpinBox"));
    // The value goes through shown first, so the store gets the number the user reads in the box
    // and not the sum of its steps.
    connect(m_pHDRGammaSpinBox, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { UserEdit([&] { m_options.m_dHDRGamma = shown(m_pHDRGammaSpinBox, v); }); });
    gammaRow->addWidget(m_pHDRGammaSpinBox);
    gammaRow->addSpacing(107);
    m_pHDRGammaViewCheckBox = CheckBox(tr("HDR-Gamma in der Bildanzeige"), "Tooltip HDR Gamma View",
                                       &COptionsStore::m_bHDRGammaView, "m_pHDRGammaViewCheckBox");
    gammaRow->addWidget(m_pHDRGammaViewCheckBox);
    NewGroup(ePAGE_PROGRAM, tr("Gamma Optionen"), gamma);

    auto* language = new QVBoxLayout;
    QHBoxLayout* languageRow = newRow(language);
    fixedLabel(languageRow, tr("Anzeigesprache"), 160);
    // Made without ComboBox because the store keeps the item's data, a language string, and not
    // the index. Each item therefore needs its data set.
    m_pLanguageComboBox = new GUI::CComboBox;
    m_pLanguageComboBox->setObjectName(QStringLiteral("m_pLanguageComboBox"));
    m_pLanguageComboBox->setFixedWidth(150);
    // The list is still empty when this is connected. Filling it later has to happen while loading
    // or with signals blocked, or the first item added would be written into the store as the
    // chosen language.
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        UserEdit([&] { m_options.m_sLanguage = m_pLanguageComboBox->itemData(index).toString(); },
                 COptionsEdits::EControl::eLanguage);
    });
    languageRow->addWidget(m_pLanguageComboBox);
    languageRow->addSpacing(10);
    languageRow->addWidget(new QLabel(tr("Erfordert einen Neustart des Programms.")));
    NewGroup(ePAGE_PROGRAM, tr("Sprache"), language);

    auto* gpu = new QVBoxLayout;
    m_pOpenCLCheckBox = CheckBox(tr("OpenCL verwenden"), "OpenCL aktivieren/deaktivieren", &COptionsStore::m_bOpenCL,
                                 "m_pOpenCLCheckBox");
    newRow(gpu)->addWidget(m_pOpenCLCheckBox);
    m_pGPUGroup = NewGroup(ePAGE_PROGRAM, tr("GPU Beschleunigung"), gpu);

    auto* toolTips = new QVBoxLayout;
    m_pToolTipsCheckBox = CheckBox(tr("ToolTips Aktivieren"), "ToolTips aktivieren/deaktivieren",
                                   &COptionsStore::m_bToolTips, "m_pToolTipsCheckBox");
    newRow(toolTips)->addWidget(m_pToolTipsCheckBox);
    NewGroup(ePAGE_PROGRAM, tr("Groupbox ToolTips"), toolTips);

    auto* undo = new QVBoxLayout;
    QHBoxLayout* undoRow = newRow(undo);
    fixedLabel(undoRow, tr("Undo-Speicherung"), 157);
    // Not made by CheckBox: UndoSaveChanged handles the edit instead of a plain write to a member.
    // It hangs on clicked, which setChecked does not emit, so setting the box from code does not
    // start the slot.
    m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"));
    m_pUndoSaveCheckBox->setObjectName(QStringLiteral("m_pUndoSaveCheckBox"));
    m_pUndoSaveCheckBox->setToolTip(framedTip("Tooltip Undo in Projekten speichern"));
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    undoRow->addWidget(m_pUndoSaveCheckBox);
    undoRow->addSpacing(107);
    QHBoxLayout* limitRow = newRow(undo);
    // An empty label as wide as the caption in the row above, so that both rows start their
    // controls in the same column.
    fixedLabel(limitRow, QString(), 157);
    fixedLabel(limitRow, tr("maximale Undo-Stufen"), 152);
    // m_iUndoMaxAmount holds the position in this list and not the number of steps: choosing "20"
    // stores 3, and the last entry, without a limit, stores 5. Code that needs the number must
    // translate the index.
    m_pUndoMaxAmount = ComboBox(115, {"1", "5", "10", "20", "50", tr("beliebig")}, "tooltip m_pUndoMaxAmount",
                                &COptionsStore::m_iUndoMaxAmount, "m_pUndoMaxAmount");
    limitRow->addWidget(m_pUndoMaxAmount);
    fixedLabel(limitRow, QString(), 20);
    fixedLabel(limitRow, tr("minimal freier Speicherplatz"), 197);
    // With both limits at 1 the box can hold nothing but 1. The range must be widened before a
    // value is set: a stored 8 set first would be clamped to 1. No decimals, so whole gigabytes.
    m_pUndoSafetyMemSpinBox = spinBox(70, 0, 1, 1, 1, "Tooltip UndoSafetySpeicherplatz");
    m_pUndoSafetyMemSpinBox->setObjectName(QStringLiteral("m_pUndoSafetyMemSpinBox"));
    m_pUndoSafetyMemSpinBox->setSuffix(tr(" GB"));
    connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { UserEdit([&] { m_options.m_dUndoSafetyMemGB = shown(m_pUndoSafetyMemSpinBox, v); }); });
    limitRow->addWidget(m_pUndoSafetyMemSpinBox);
    NewGroup(ePAGE_PROGRAM, tr("Undo"), undo);

    auto* preview = new QVBoxLayout;
    QHBoxLayout* previewRow = newRow(preview);
    fixedLabel(previewRow, tr("Previewgröße"), 157);
    // Captures by reference, which is fine because it is called just within this method; the
    // connection it makes holds nothing of it.
    const auto modeButton = [&](const QString& text, const char* tip, const char* name) {
        auto* button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        button->setCheckable(true);
        button->setFixedSize(120, 18);
        button->setToolTip(framedTip(tip));
        // The two buttons are checkable but in no exclusive group: a click flips the clicked
        // button alone, before previewSizeClicked runs, and the other keeps its state until code
        // changes it.
        connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        previewRow->addWidget(button);
        return button;
    };
    m_pPreview1to1Button = modeButton(tr("1:1 Pixel"), "Tooltip 1:1 Pixel", "m_pPreview1to1Button");
    m_pPreviewFastButton = modeButton(tr("schnell"), "Tooltip Schnell", "m_pPreviewFastButton");
    previewRow->addSpacing(30);
    previewRow->addWidget(new QLabel);
    // Two decimals but steps of 0.1: 0.75 can be typed, and one step up from there gives 0.85.
    m_pPreviewSizeSpinBox = spinBox(150, 2, 0.3, 2.5, 0.1, "Tooltip HDR Preview Size");
    m_pPreviewSizeSpinBox->setObjectName(QStringLiteral("m_pPreviewSizeSpinBox"));
    m_pPreviewSizeSpinBox->setSuffix(QLatin1Char(' ') + tr("Megapixel"));
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { UserEdit([&] { m_options.m_dPreviewSize = shown(m_pPreviewSizeSpinBox, v); }); });
    previewRow->addWidget(m_pPreviewSizeSpinBox);
    NewGroup(ePAGE_PROGRAM, tr("Groupbox Previewgröße"), preview);
}

// The prefix, suffix and editor paths are plain line edits bound to the store; the original-path
// and editor check boxes react to clicks, so setting them from code is no edit.
void HDROptionsWindow::BuildExportPage()
{
    NewPage(ePAGE_EXPORT, "properties_program");
    auto* group = new QVBoxLayout;
    group->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QHBoxLayout* formatRow = newRow(group);
    fixedLabel(formatRow, tr("Exportformat:"), 208);
    // Created empty because ComboBox takes texts alone, while these items also carry their file
    // extension as data. The store still gets the index: 0, 1 or 2.
    m_pSaveFormatComboBox =
        ComboBox(155, {}, "tooltip Exportformat", &COptionsStore::m_iSaveFormat, "m_pSaveFormatComboBox");
    {
        // ComboBox has already connected its handler, so without the blocker the first addItem
        // would move the index from -1 to 0 and write 0 over the stored format. The braces end the
        // block right after filling, so that later choices are reported.
        const QSignalBlocker quiet(m_pSaveFormatComboBox);
        m_pSaveFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
        m_pSaveFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
        // ".tif" and ".tiff" are separate formats here, 8 and 16 bit; code that compares the item
        // data must not treat them as the same.
        m_pSaveFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    }
    formatRow->addWidget(m_pSaveFormatComboBox);
    formatRow->addStretch();
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"));
    m_pUseOriginalPathCheckBox->setObjectName(QStringLiteral("m_pUseOriginalPathCheckBox"));
    m_pUseOriginalPathCheckBox->setToolTip(framedTip("Tooltip im Originalpfad speichern"));
    // clicked passes the state after the click, so on can be stored as it is.
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this,
            [this](bool on) { UserEdit([&] { m_options.m_bUseOriginalPath = on; }); });
    formatRow->addWidget(m_pUseOriginalPathCheckBox);

    QHBoxLayout* nameRow = newRow(group);
    nameRow->addSpacing(10);
    m_pExportPrefixLabel = fixedLabel(nameRow, tr("Datei-Prefix:"), 90);
    m_pExportPrefixLineEdit = LineEdit(110, "Prefix eingeben", &m_options.m_sExportPrefix, "m_pExportPrefixLineEdit");
    nameRow->addWidget(m_pExportPrefixLineEdit);
    nameRow->addSpacing(20);
    m_pExportSuffixLabel = fixedLabel(nameRow, tr("Datei-Suffix:"), 90);
    m_pExportSuffixLineEdit = LineEdit(110, "Suffix eingeben", &m_options.m_sExportSuffix, "m_pExportSuffixLineEdit");
    nameRow->addWidget(m_pExportSuffixLineEdit);
    nameRow->addSpacing(20);
    // Starts empty and is filled later; the fixed width of 210 holds its place in the row until
    // then.
    m_pExportExampleLabel = fixedLabel(nameRow, QString(), 210);
    m_pExportExampleLabel->setObjectName(QStringLiteral("m_pExportExampleLabel"));

    group->addSpacing(10);
    // i selects the same editor in ExternalName, the control arrays and m_options.m_asExternal, so
    // all of them have to follow the order of the enum.
    for (int i = 0; i < COptionsStore::eEXTERNAL_COUNT; ++i) {
        const std::size_t n = std::size_t(i);
        QHBoxLayout* row = newRow(group);
        row->setSpacing(10);
        m_pExternalCheckBox[n] = new QCheckBox(ExternalName(i));
        m_pExternalCheckBox[n]->setObjectName(QStringLiteral("m_pExternalCheckBox%1").arg(i));
        m_pExternalCheckBox[n]->setFixedWidth(204);
        // The check boxes, like the choose buttons below, share one slot that is not told the row.
        // This box is not bound to a bool of the store and so is not in m_checkBoxes.
        connect(m_pExternalCheckBox[n], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        row->addWidget(m_pExternalCheckBox[n]);
        m_pExternalLineEdit[n] =
            LineEdit(400, i == 0 ? "EXTERNAL_EDITOR" : nullptr, &m_options.m_asExternal[n], "m_pExternalLineEdit");
        row->addWidget(m_pExternalLineEdit[n]);
        m_pExternalLineEdit[n]->setObjectName(QStringLiteral("m_pExternalLineEdit%1").arg(i));
        m_pExternalSelectButton[n] = chooseButton(row, "Programm auswählen");
        m_pExternalSelectButton[n]->setObjectName(QStringLiteral("m_pExternalSelectButton%1").arg(i));
        connect(m_pExternalSelectButton[n], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
        row->addSpacing(100);
    }
    NewGroup(ePAGE_EXPORT, tr("Externe Programme"), group);
}

// The controls are built in full although the page stays hidden, so the methods that show
// luminance values have valid pointers to work on.
void HDROptionsWindow::BuildCalcPage()
{
    QWidget* page = NewPage(ePAGE_CALC, "properties_calc");
    // A child widget is shown together with its parent unless it was hidden explicitly. As this
    // page is a child of the window, it would otherwise appear on top of the other content.
    page->hide();
    auto* group = new QVBoxLayout;
    m_pLuminanceAutoCheckBox = new QCheckBox(tr("SCA (Smart Colorspace Adaption) verwenden"));
    m_pLuminanceAutoPerPixelCheckBox = new QCheckBox(tr("Supersampling (erhöhte Berechnungszeit)"));
    QHBoxLayout* autoRow = newRow(group);
    autoRow->addWidget(m_pLuminanceAutoCheckBox);
    autoRow->addWidget(m_pLuminanceAutoPerPixelCheckBox);
    QHBoxLayout* presetRow = newRow(group);
    fixedLabel(presetRow, tr("Voreinstellungen"), 157);
    m_pLuminancePresetsComboBox = new GUI::CComboBox;
    m_pLuminancePresetsComboBox->setObjectName(QStringLiteral("m_pLuminancePresetsComboBox"));
    // Runs parallel to COptionsStore::kLuminancePresetTypes, whose size drives the loop below: a
    // type added there needs a name here, or the loop reads past this array.
    const char* const presets[] = {QT_TR_NOOP("Benutzer"), QT_TR_NOOP("Linear"), QT_TR_NOOP("SDTV"),
                                   QT_TR_NOOP("HDTV")};
    for (std::size_t i = 0; i < COptionsStore::kLuminancePresetTypes.size(); ++i)
        m_pLuminancePresetsComboBox->addItem(tr(presets[i]), COptionsStore::kLuminancePresetTypes[i]);
    // Connected after the list is filled, so adding the first item does not start
    // luminancePresetSelected.
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    presetRow->addWidget(m_pLuminancePresetsComboBox);
    const char* const names[] = {QT_TR_NOOP("Rot"), QT_TR_NOOP("Grün"), QT_TR_NOOP("Blau")};
    // Index 0 is red, 1 green and 2 blue, in the names, the sliders and m_aiLuminance alike.
    // "RGB"[c] picks the letter for the object name: c = 1 gives m_pLuminanceGSlider.
    for (std::size_t c = 0; c < m_apLuminanceSliders.size(); ++c) {
        auto* slider = new HDRSlider(nullptr, tr(names[c]), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 1,
                                     false, QString(), false);
        slider->SetCenterValueInt(50);
        slider->setObjectName(QStringLiteral("m_pLuminance%1Slider").arg(QLatin1Char("RGB"[c])));
        // Writes the store directly and does not run the change rules, so it has to test
        // m_bLoading itself, which UserEdit does for the other controls. c and slider are captured
        // by value because they end with each pass of the loop.
        connect(slider, &HDRSlider::valueUpdated, this, [this, c, slider] {
            if (!m_bLoading) m_options.m_aiLuminance[c] = slider->GetValueInt();
        });
        m_apLuminanceSliders[c] = slider;
        newRow(group)->addWidget(slider);
    }
    NewGroup(ePAGE_CALC, tr("Luminanzkonvertierung"), group)->hide();
}

void HDROptionsWindow::BuildFileformatPage()
{
    NewPage(ePAGE_FILEFORMAT, "properties_fileformat");
    // Installs the still empty layout on the page first and returns its one row; widgets the
    // caller adds afterwards get their parent at once.
    const auto group = [&](const QString& title) {
        auto* layout = new QVBoxLayout;
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        NewGroup(ePAGE_FILEFORMAT, title, layout);
        return newRow(layout);
    };

    QHBoxLayout* jpg = group(tr("Jpeg"));
    m_pFFjpgQualitySlider = new HDRSlider(nullptr, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"),
                                          10, 100, 1, 1, true, QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), false);
    m_pFFjpgQualitySlider->setObjectName(QStringLiteral("m_pFFjpgQualitySlider"));
    m_pFFjpgQualitySlider->setFixedWidth(250);
    m_pFFjpgQualitySlider->SetCenterValueInt(95);
    m_pFFjpgQualitySlider->setToolTip(framedTip("Tooltip jpg qualität"));
    // The slider reports a value only when it differs from the one it reported last, which a silent reload
    // does not reset: a typed value that equals an earlier, cancelled one comes only with the end of the edit.
    const auto qualityEdited = [this] {
        // One edit can arrive through more than one of the three signals. Going from 95 to 90, the
        // first to arrive stores 90; the next finds 90 equal to 90 and does not run the change
        // rules again.
        if (m_pFFjpgQualitySlider->GetValueInt() != m_options.m_iJpgQuality)
            UserEdit([&] { m_options.m_iJpgQuality = m_pFFjpgQualitySlider->GetValueInt(); });
    };
    // The three signals must keep the same signature, since the list has to deduce a single
    // pointer type. Each connection holds its own copy of the lambda, which captures just this and
    // so may outlive the method.
    for (auto signal : {&HDRSlider::valueUpdated, &HDRSlider::controlUpdated, &HDRSlider::controlFinished})
        connect(m_pFFjpgQualitySlider, signal, this, qualityEdited);
    jpg->addWidget(m_pFFjpgQualitySlider);
    jpg->addSpacing(10);
    // No member keeps this box or the next one; they are reached through m_checkBoxes or their
    // object names.
    jpg->addWidget(CheckBox(tr("Optimiertes Jpeg"), "Tooltip Jpeg optimize", &COptionsStore::m_bJpgOptimize,
                            "m_pFFjpgOptimizeCheckBox"));
    jpg->addSpacing(10);
    jpg->addWidget(CheckBox(tr("Progressive Jpeg speichern"), "Tooltip Jpeg progressive",
                            &COptionsStore::m_bJpgProgressive, "m_pFFjpgProgressiveCheckBox"));

    QHBoxLayout* tif = group(tr("Tiff"));
    fixedLabel(tif, tr("Kompression"), 120);
    // The stored value is the position in the list, from 0 for uncompressed to 3 for LZW. The PNG
    // list below works the same way: its 3 stands for the strongest compression offered and is not
    // a compression level of the library.
    tif->addWidget(ComboBox(200, {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")},
                            "Tooltip Fileformat Tif Compression Type", &COptionsStore::m_iTifCompression,
                            "m_pFFtifCompressionComboBox"));

    QHBoxLayout* png = group(tr("Png"));
    fixedLabel(png, tr("Kompression"), 120);
    png->addWidget(ComboBox(
        200,
        {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"), tr("png compress maximal")},
        "Tooltip Fileformat Png Compression Type", &COptionsStore::m_iPngCompression, "m_pFFpngCompressionComboBox"));
    png->addSpacing(10);
    png->addWidget(CheckBox(tr("Interlaced"), "Tooltip png interlace", &COptionsStore::m_bPngInterlace,
                            "m_pFFpngInterlaceCheckBox"));
}

void HDROptionsWindow::BuildAutomaticsPage()
{
    NewPage(ePAGE_AUTOMATICS, "properties_automatics");
    // Returns the box along with its layout because the grain group is kept and hidden later; the
    // other callers use the layout alone.
    const auto group = [&](const QString& title) {
        auto* layout = new QVBoxLayout;
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->setSpacing(20);
        return std::make_pair(NewGroup(ePAGE_AUTOMATICS, title, layout), layout);
    };
    // Gives each widget a row of its own, so the group's spacing of 20 separates the options.
    const auto add = [](QBoxLayout* layout, QWidget* widget) { newRow(layout)->addWidget(widget); };

    auto first = group(tr("Primäre Anzeige"));
    QHBoxLayout* firstRow = newRow(first.second);
    fixedLabel(firstRow, tr("Erste Bildanzeige:"), 150);
    firstRow->addWidget(ComboBox(300, {tr("HDR-Bild"), tr("Tonemapping/Post-Processing")},
                                 "Tooltip AutoFirstImage ComboBox", &COptionsStore::m_iAutoFirstImage,
                                 "m_pAutoFirstImageComboBox"));

    add(group(tr("HDR-Algorithmen")).second,
        CheckBox(tr("HDR-Algorithmen zurücksetzen"), "tooltip HDR-Algorithmen", &COptionsStore::m_bResetHDRAlgorithm,
                 "m_pResetHDRAlgorithmCheckBox"));

    auto grain = group(tr("Post-Processing Automatik Groupbox"));
    add(grain.second,
        CheckBox(tr("Körnungs-Engine auf Standardwerte zurücksetzen"), "tooltip Körnungs-Engine zurücksetzen",
                 &COptionsStore::m_bResetGrainEngine, "m_pResetGrainEngineCheckBox"));
    // The group is kept as a member so that it can be shown again. While hidden it takes no room
    // in the page's layout, but its check box stays registered and bound to m_bResetGrainEngine.
    m_pGrainGroup = grain.first;
    m_pGrainGroup->hide();

    // The one check box that names itself to the change rules, with eAutoSafeBox; the others are
    // passed on as eOther, so a rule meant for this option can tell its edit apart.
    add(group(tr("Sicherheitsabfragen")).second,
        CheckBox(tr("Sicherheitsabfragen immer anzeigen"), "Tooltip Sicherheitsabfragen CheckBox",
                 &COptionsStore::m_bAutoSafeBox, "m_pAutoSafeBoxCheckBox", COptionsEdits::EControl::eAutoSafeBox));

    // The layout is kept in a variable because the four undo options share this group; calling
    // group again would make a second box with the same title.
    QBoxLayout* undo = group(tr("automatische Undo-Punkte")).second;
    add(undo, CheckBox(tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), "Tooltip AutoUndoRAW CheckBox",
                       &COptionsStore::m_bAutoUndoRAW, "m_pAutoUndoRAWCheckBox"));
    add(undo, CheckBox(tr("automatischen Undo-Punkt vor dem HDR-Painter"), "Tooltip AutoUndoHDRpaint CheckBox",
                       &COptionsStore::m_bAutoUndoHDRpaint, "m_pAutoUndoHDRpaintCheckBox"));
    add(undo, CheckBox(tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"), "Tooltip AutoUndoStencil CheckBox",
                       &COptionsStore::m_bAutoUndoStencil, "m_pAutoUndoStencilCheckBox"));
    add(undo,
        CheckBox(tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"), "Tooltip AutoUndoSelectivePaint CheckBox",
                 &COptionsStore::m_bAutoUndoSelectivePaint, "m_pAutoUndoSelectivePaintCheckBox"));

    add(group(tr("Bildvorbereitung")).second,
        CheckBox(tr("Bildvorbereitung bei Import anzeigen"), "Tooltip BildvorbereitungImport CheckBox",
                 &COptionsStore::m_bAutoRawDevOnImport, "m_pAutoRawDevOnImportCheckBox"));

    QBoxLayout* batch = group(tr("Bilddatenbrowser / Stapelverarbeitung")).second;
    // Starting the browser in the last folder and including subfolders are separate bools in the
    // store, and neither handler touches the other one's member.
    add(batch,
        CheckBox(tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
                 "Tooltip BatchAutoLoad CheckBox", &COptionsStore::m_bBatchAutoLoad, "m_pBatchAutoLoadCheckBox"));
    add(batch,
        CheckBox(tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
                 "Tooltip BatchRecursive CheckBox", &COptionsStore::m_bBatchRecursive, "m_pBatchRecsursiveCheckBox"));
}
