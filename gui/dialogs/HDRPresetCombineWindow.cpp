/*
 * Combines two presets from the dock into a new one and previews it before it is kept. Each change
 * of a choice writes both presets to temporary files, loads these one after the other into a
 * single CPostProcessing and saves that to the path the dock proposed. showEvent must settle this
 * path before it fills the boxes, since an empty path disables the confirm button and all writing.
 * Confirming names the result and hands its file to the dock; done deletes the files that are not
 * to stay. The written and confirmed flags decide what may be deleted.
 */
#include "HDRPresetCombineWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureLabel.h"
#include "CPostProcessing.h"
#include "CStyleSheetCodes.h"
#include "HDRInputDialog.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "IPrompt.h"
#include "ISeriesWindows.h"

namespace {

constexpr const char* kQuestionStyle = "QPushButton{min-width:50px; min-height: 20px}";

// Uses the same fixed context as the QT_TRANSLATE_NOOP marks below, so texts passed on as plain
// keys are still found in the translation.
QString windowText(const char* key) { return QCoreApplication::translate("HDRPresetCombineWindow", key); }

// One preset column: the choice above its tile.
QVBoxLayout* presetColumn(GUI::CComboBox* comboBox, HDRPresetGroupBox* tile)
{
    auto* column = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(comboBox);
    column->addLayout(row);
    column->addWidget(tile);
    return column;
}

}  // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                                               HDRPresetsDockWidget* dock, const QString& userFolder)
    : HDRInfoDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_pPresetsDockWidget(dock),
      m_sUserFolder(userFolder),
      m_favourites(userFolder)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine"), QIcon()));
    setWindowTitle(windowText("Voreinstellungen kombinieren"));

    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column);
    RowLayout()->setAlignment(column, Qt::AlignBottom | Qt::AlignRight);

    m_pTabWidget = new QTabWidget;
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    column->addWidget(m_pTabWidget);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("combine_addition"));
    // The leading dot limits the rule to widgets whose class is exactly QWidget, so the combo
    // boxes and labels on the page do not take this background.
    page->setStyleSheet(GUI::CStyleSheetCodes::Replace(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));
    auto* pageLayout = new QVBoxLayout(page);
    // The page keeps the size its layout asks for and cannot be resized by hand.
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pageLayout->setSpacing(20);
    m_pTabWidget->addTab(page, windowText("Addieren"));

    auto makeComboBox = [page, this](const char* tip) {
        auto* comboBox = new GUI::CComboBox(page);
        comboBox->setMaxVisibleItems(15);
        comboBox->setToolTip(ToolTipFrame(windowText(tip)));
        connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &HDRPresetCombineWindow::presetSelected);
        return comboBox;
    };
    auto makeTile = [this](const char* tip) {
        auto* tile = new HDRPresetGroupBox(m_session, m_prompt, m_favourites, nullptr, true);
        // These tiles only display a preset; the choice is made in the combo boxes, so the preview
        // must not act as a check button.
        tile->PreviewLabel()->m_bCheckable = false;
        tile->HideAllButtons();
        tile->setToolTip(ToolTipFrame(windowText(tip)));
        return tile;
    };
    m_pPresetAComboBox = makeComboBox(QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "PostProcessing Preset A"));
    m_pPresetBComboBox = makeComboBox(QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "PostProcessing Preset B"));
    m_pPresetAGroupBox = makeTile(QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox A"));
    m_pPresetBGroupBox = makeTile(QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox B"));
    m_pResultGroupBox = makeTile(QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox Result"));
    m_pResultGroupBox->PreviewLabel()->SetFixedSize(kResultWidth, kResultHeight);

    auto* presetRow = new QHBoxLayout;
    presetRow->addLayout(presetColumn(m_pPresetAComboBox, m_pPresetAGroupBox));
    presetRow->addSpacing(10);
    auto* plus = new QLabel;
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd"), QIcon()).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    presetRow->addWidget(plus);
    presetRow->addSpacing(10);
    presetRow->addLayout(presetColumn(m_pPresetBComboBox, m_pPresetBGroupBox));
    pageLayout->addLayout(presetRow);
    auto* resultRow = new QHBoxLayout;
    resultRow->setAlignment(Qt::AlignCenter);
    resultRow->addWidget(m_pResultGroupBox);
    pageLayout->addLayout(resultRow);
    // Connected after addTab, because adding the first tab already emits currentChanged. The help
    // text is thus first set in showEvent, once the host's old text has been saved.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);

    auto* buttonRow = new QHBoxLayout;
    // The empty widget takes up the spare width, as both buttons have a fixed size, and so pushes
    // them to the right.
    buttonRow->addWidget(new QWidget);
    m_pConfirmButton = new QPushButton(windowText("Kombinieren"));
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(ToolTipFrame(windowText("Kombinieren ausführen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    buttonRow->addWidget(m_pConfirmButton);
    m_pCancelButton = new QPushButton(windowText("Abbrechen"));
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(windowText("Kombinieren abbrechen"));
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttonRow->addWidget(m_pCancelButton);
    column->addLayout(buttonRow);
    m_pConfirmButton->setFocus();

    CreateInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    // Must come before tabChanged, which replaces the host's text; done puts the saved text back.
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) m_sSavedInfoText = host->InfoText();
    // setCurrentIndex emits currentChanged only if the index really changes, so on tab 0 the slot
    // is called directly. Either way it runs once.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);

    // A file at the proposed path that this window did not write is never touched: only a free one is taken.
    m_sResultFilePath = m_pPresetsDockWidget ? m_pPresetsDockWidget->createNewPresetFilePath() : QString();
    if (!m_sResultFilePath.isEmpty() && QFile::exists(m_sResultFilePath)) m_sResultFilePath.clear();
    // Nothing has been written for this show yet. Cleared flags keep removeOwnFiles from deleting
    // anything until presetSelected has written its files.
    m_bResultConfirmed = false;
    m_bResultWritten = false;
    m_bTempWritten = false;

    fillComboBoxes();
    // fillComboBoxes blocks the signals of both boxes, so the first combination has to be started
    // by hand. The argument is ignored; the slot reads both boxes itself.
    presetSelected(0);
    // The tiles' layouts fix their sizes once they are laid out without the hidden buttons.
    for (HDRPresetGroupBox* tile : {m_pPresetAGroupBox, m_pPresetBGroupBox}) tile->layout()->activate();
    // Aligns each choice with its tile; the width is final only after the layout has been
    // activated.
    m_pPresetAComboBox->setFixedWidth(m_pPresetAGroupBox->width());
    m_pPresetBComboBox->setFixedWidth(m_pPresetBGroupBox->width());
    HDRInfoDialog::showEvent(event);
    // The page's help, not the one the base class took from the information dock.
    if (InfoArea() && GUI::IInfoHost::Get()) InfoArea()->setHtml(GUI::IInfoHost::Get()->InfoText());
}

void HDRPresetCombineWindow::fillComboBoxes()
{
    // Without the blockers, clear, the first addItem and setCurrentIndex could each trigger
    // presetSelected and write files while the lists are half filled.
    const QSignalBlocker blockA(m_pPresetAComboBox);
    const QSignalBlocker blockB(m_pPresetBComboBox);
    m_pPresetAComboBox->clear();
    m_pPresetBComboBox->clear();
    int selected = 0;
    if (m_pPresetsDockWidget) {
        const QVector<HDRPresetGroupBox*>& tiles = m_pPresetsDockWidget->Tiles();
        for (int i = 0; i < tiles.size(); ++i) {
            if (tiles[i]->m_bMissingEffects) continue;
            // Counts rows in the box, not dock tiles, as skipped tiles shift the two apart. If
            // tile 1 lacks effects and tile 2 is highlighted, the count is 1 when tile 2 is
            // reached: it becomes row 1 and carries 2 as its data. With several highlighted tiles
            // the last one wins.
            if (tiles[i]->IsLabelHighlighted()) selected = m_pPresetAComboBox->count();
            for (GUI::CComboBox* comboBox : {m_pPresetAComboBox, m_pPresetBComboBox})
                comboBox->addItem(QIcon(), tiles[i]->title(), i);
        }
    }
    // Box B needs no such call: Qt selects the first item added to an empty box, so B starts on
    // row 0.
    m_pPresetAComboBox->setCurrentIndex(selected);
    m_pConfirmButton->setEnabled(m_pPresetAComboBox->count() > 0 && !m_sResultFilePath.isEmpty());
}

// Maps the chosen row back to the dock through the index stored with it, which dates from the last
// fillComboBoxes. Gives null without a dock or with an empty box.
HDRPresetGroupBox* HDRPresetCombineWindow::dockTile(const GUI::CComboBox* comboBox) const
{
    if (!m_pPresetsDockWidget || comboBox->currentIndex() < 0) return nullptr;
    return m_pPresetsDockWidget->GetPresetGroupBox(comboBox->currentData(Qt::UserRole).toUInt());
}

// Expects the file to be written already, as the tile works from the path; presetSelected
// therefore saves before each call.
void HDRPresetCombineWindow::showInTile(HDRPresetGroupBox* tile, const QString& path)
{
    tile->SetSettingsPath(path);
    tile->HideAllButtons();
    tile->UpdatePostProcessingInternal();
}

void HDRPresetCombineWindow::presetSelected(int)
{
    HDRPresetGroupBox* a = dockTile(m_pPresetAComboBox);
    HDRPresetGroupBox* b = dockTile(m_pPresetBComboBox);
    if (!a || !b || m_sResultFilePath.isEmpty()) return;  // nothing to offer: nothing is written

    // Raised before the writes, so that a partly finished pair is removed as well. The same holds
    // for m_bResultWritten below.
    m_bTempWritten = true;
    a->m_pPostProcessing->ToSettings(TempPathA(), false);
    b->m_pPostProcessing->ToSettings(TempPathB(), false);
    showInTile(m_pPresetAGroupBox, TempPathA());
    showInTile(m_pPresetBGroupBox, TempPathB());

    CPostProcessing combination;
    // Both files go into the same object, A first and B on top of it. How the second load merges
    // with the first is decided in CPostProcessing::FromSettings.
    combination.FromSettings(TempPathA());
    combination.FromSettings(TempPathB());
    // Proposes a name for the question in confirmClicked: "Soft" and "Warm" give "Soft + Warm".
    combination.SetDisplayName(a->m_pPostProcessing->GetDisplayName() + QStringLiteral(" + ") +
                               b->m_pPostProcessing->GetDisplayName());
    combination.SetCategory(QStringLiteral("user"));
    // Rewritten in place: the file is emptied first, and it is this window's own.
    m_bResultWritten = true;
    combination.ToSettings(m_sResultFilePath, false);
    showInTile(m_pResultGroupBox, m_sResultFilePath);
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    GUI::IInfoHost* host = GUI::IInfoHost::Get();
    const QString help = windowText("HDRPresetCombineWindow Addition");
    if (index == 0 && host) host->ShowInfoText(help);
    // Read after ShowInfoText, so the area shows the text as the host holds it; without a host it
    // gets the help directly.
    if (InfoArea()) InfoArea()->setHtml(host ? host->InfoText() : help);
}

void HDRPresetCombineWindow::confirmClicked()
{
    // No result file exists if there was no dock, no usable preset or no free path.
    if (!m_bResultWritten) return;
    CPostProcessing* result = m_pResultGroupBox->m_pPostProcessing;
    IPrompt::STextQuestion q;
    q.title = windowText("Voreinstellungen kombinieren");
    q.label = windowText("Vergeben sie einen Namen:");
    q.text = result->GetDisplayName();
    q.buttons = {windowText("OK"), windowText("Abbrechen")};
    q.styleSheet = QString::fromLatin1(kQuestionStyle);
    QString name = q.text;
    // Declining the name leaves the window open and the result unconfirmed, so closing it later
    // still deletes the file.
    if (!m_prompt.AskText(q, &name)) return;
    // The result tile's own settings get the name and are saved again, since the file still
    // carries the proposed one.
    result->SetDisplayName(name);
    result->ToSettings(m_sResultFilePath, false);
    // Must be set before close, which leads to done and removeOwnFiles; otherwise the result would
    // be deleted before the dock could take it over.
    m_bResultConfirmed = true;
    const QString path = m_sResultFilePath;
    close();
    ISeriesWindows::Get().RecordStatistic(QStringLiteral("m_iPresetCreated"), 1);
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->createNewPresetFromFilePath(path);
}

void HDRPresetCombineWindow::cancelClicked() { close(); }

// Takes the same way out as the cancel button, so an unconfirmed result is discarded.
void HDRPresetCombineWindow::CloseControlled()
{
    if (isVisible()) close();
}

// Deletes only what the flags mark as written during this show. After a confirmed run the two
// temporary files go and the result stays; after a cancel all three go. Clearing the flags makes a
// second call do nothing.
void HDRPresetCombineWindow::removeOwnFiles()
{
    if (m_bTempWritten) {
        QFile::remove(TempPathA());
        QFile::remove(TempPathB());
    }
    if (m_bResultWritten && !m_bResultConfirmed) QFile::remove(m_sResultFilePath);
    m_bTempWritten = false;
    m_bResultWritten = false;
}

// Accepting, rejecting and closing a visible dialog all end here, which makes it the one place for
// restoring the host's text and cleaning up.
void HDRPresetCombineWindow::done(int r)
{
    if (GUI::IInfoHost* host = GUI::IInfoHost::Get()) host->ShowInfoText(m_sSavedInfoText);
    removeOwnFiles();
    HDRInfoDialog::done(r);
}
