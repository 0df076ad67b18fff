/*
 * Holds the preset tiles in one list and shows those that the checked category button and the
 * search text let through. Filtering goes through setAllVisibleStates, which marks each tile, and
 * ReLayout, which puts the marked ones into the grid. A click on a tile is passed on as
 * updatePostProcessing with the tile's own preset object, not a copy. A repeating timer computes
 * the tiles' previews in small steps on the GUI thread; they share one preview buffer, so other
 * work on that buffer has to stop or pause the timer first. Copying, importing and deleting change
 * the file first and the list of tiles only after that succeeded.
 */
#include "HDRPresetsDockWidget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CJpegImageWriter.h"
#include "CPostProcessing.h"
#include "COptionsStore.h"
#include "CPresetCategories.h"
#include "CPresetExchange.h"
#include "CPresetFolders.h"
#include "CPresetImportCheck.h"
#include "CPresetImportReport.h"
#include "CPresetPreviewQueue.h"
#include "CPresetTileLayout.h"
#include "CStyleSheetCodes.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetTimerStopHelper.h"
#include "HDRStartupLog.h"
#include "IAddonPresets.h"
#include "IPrompt.h"
#include "ISeriesWindows.h"
#include "Platform.h"
#include "QLineEditExt.h"
#include "_QPushButton.h"

namespace {

constexpr int kCategoryWidth = 140;
constexpr int kMinTileAreaHeight = 100;
// The colour is a placeholder and no valid style sheet value: the string has to go through
// CStyleSheetCodes::Replace before a widget gets it.
constexpr const char* kScrollStyle =
    "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }";

// Looks the key up under the same context that the QT_TRANSLATE_NOOP marks below use. A key
// without a translation comes back unchanged and is shown as it stands.
QString dockText(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

// The tags make Qt treat the tip as rich text, so long tips wrap. The translated text goes in
// unescaped and may therefore hold markup itself.
QString dockToolTip(const char* key)
{
    return Platform::kWindowsToolTips ? "<H4><p>" + dockText(key) + "</p></H4><p></p>"
                                      : "<H3><p>" + dockText(key) + "</p></H3><p></p>";
}

// One construction step and its timing line.
void step(const char* name, const std::function<void()>& work) { HDRStartupLog::DockStep(name, work); }

// The new row already belongs to the title layout when it is returned; callers only fill it. The
// last row gets no spacing of its own here, because its caller adds a gap between search field and
// tag list.
QHBoxLayout* titleRow(QVBoxLayout* title, bool last = false)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (!last) row->setSpacing(16);
    title->addLayout(row);
    return row;
}

}  // namespace

// The order of the steps matters. The title comes first, since filtering and counting read its
// buttons and search field; the scroll area comes before the tiles, which get it as parent; the
// tag list, the counts and the first filtering come last, since they read the complete list of
// tiles.
HDRPresetsDockWidget::HDRPresetsDockWidget(CDocumentSession& session, IPrompt& prompt, const QString& title,
                                           QWidget* parent, const QString& dataFolder, const QString& userFolder,
                                           const IAddonPresets& addons)
    : HDRDockWidget(title, parent),
      m_session(session),
      m_prompt(prompt),
      m_favourites(userFolder),
      m_userFiles(userFolder),
      m_sSystemFolder(CPresetFolders::SystemFolder(dataFolder)),
      m_sUserFolder(userFolder)
{
    // Repeating, so that a tick which computes nothing, for instance while the dock is hidden, is
    // simply followed by the next one without anybody starting the timer again.
    m_PreviewTimer.setSingleShot(false);
    m_PreviewTimer.setInterval(kPreviewInterval);
    setFixedWidth(kDockWidth);
    Content()->setFixedWidth(kDockWidth - 10);
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    ContentLayout()->setContentsMargins(5, 11, 5, 11);
    if (auto* scroll = qobject_cast<QScrollArea*>(widget())) {
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setStyleSheet(GUI::CStyleSheetCodes::Replace(kScrollStyle));
    }
    setMinimumHeight(300);

    m_pTitleWidget = CreateTitleWidget();
    ContentLayout()->addWidget(m_pTitleWidget);

    m_pPresetScrollArea = new QScrollArea(this);
    ContentLayout()->addWidget(m_pPresetScrollArea);
    m_pPresetScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPresetScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPresetScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* tileArea = new QWidget(this);
    m_pPresetGridLayout = new QGridLayout(tileArea);
    m_pPresetGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The tile area takes exactly the size its grid asks for, and the scroll bars get their ranges
    // from that size. This is why activating the grid is enough to bring the ranges up to date.
    m_pPresetGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetGridLayout->setSpacing(5);
    // The area gets its widget only now, with the layout already on it: Qt does not show a scroll
    // area's widget properly when its layout is added later.
    m_pPresetScrollArea->setWidget(tileArea);

    QStringList paths;
    step("System getPresetsFromFolder",
         [&] { paths = CPresetFolders::List(m_sSystemFolder, QString::fromLatin1(CPresetFolders::kSystemPrefix)); });
    // Only the system folder must not be empty. Add-on slots and the user's folder may yield no
    // paths, and createTiles then does nothing.
    if (paths.isEmpty()) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eCritical;
        q.title = dockText("Critical error");
        q.text = dockText("No post-processing presets found! Please reinstall...");
        q.buttons = {dockText("OK")};
        m_prompt.Ask(q);
        std::exit(-1);  // the program has nothing to post-process with
    }
    // System tiles are built without edit buttons, so their save, rename, delete and tag buttons
    // are null pointers. Code that walks over all tiles has to check for that, as
    // MarkPresetChanged does.
    step("System CreatePresetGroupBoxes", [&] { createTiles(paths, false); });
    for (int slot = 0; slot < IAddonPresets::kSlots; ++slot) {
        // A slot needs both a valid add-on and a prefix; otherwise it is passed over and the next
        // one is tried.
        if (!addons.AddonIsValid(slot) || addons.AddonGetPresetPrefix(slot).isEmpty()) continue;
        step("Addon getPresetsFromFolder", [&] { paths = CPresetFolders::AddonPresets(userFolder, addons, slot); });
        step("Addon CreatePresetGroupBoxes", [&] { createTiles(paths, true); });
    }
    step("User getPresetsFromFolder",
         [&] { paths = CPresetFolders::List(userFolder, QString::fromLatin1(CPresetFolders::kUserPrefix)); });
    step("User CreatePresetGroupBoxes", [&] { createTiles(paths, true); });
    // This only connects the timer. It first runs when CreateAllPreviews or the end of a pause
    // starts it.
    step("Connect", [&] { connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview); });
    for (QScrollBar* bar : {m_pPresetScrollArea->verticalScrollBar(), m_pPresetScrollArea->horizontalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, &HDRPresetsDockWidget::restoreScrollPositions);
    connect(&m_session, &CDocumentSession::documentChanged, this, &HDRPresetsDockWidget::updateDocumentButtons);
    // viewChanged, not resultChanged: the buttons need no picture, and a listener of resultChanged has the
    // session draw the display picture of every result for it.
    connect(&m_session, &CDocumentSession::viewChanged, this, &HDRPresetsDockWidget::updateDocumentButtons);
    connect(&m_session, &CDocumentSession::documentClosing, this, &HDRPresetsDockWidget::NewProject);
    // Called once by hand for a session that already has a picture, since the signals above report
    // only later changes.
    updateDocumentButtons();
    step("FillFilterTagComboBoxFromPresets", [&] { FillFilterTagComboBoxFromPresets(); });
    step("resetLabelHighlights", [&] { resetLabelHighlights(); });
    step("EnableFilterButtons", [&] { EnableFilterButtons(); });
    // This first filtering lays nothing out and makes no preset current: it works out which tiles
    // are visible, but keeps all of them hidden until a later ReLayout, such as the one in
    // resizeEvent.
    step("ActivateFirstPresetInCategory", [&] { setAllVisibleStates(); });
}

// The tiles still exist while this body runs: as child widgets they are destroyed afterwards by
// the base class, so their preset pointers can be compared here.
HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    m_PreviewTimer.stop();
    // The session may still show a preset of a tile that goes with this dock.
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
        if (m_session.ShownPreset() == tile->m_pPostProcessing) m_session.SetShownPreset(nullptr);
}

QWidget* HDRPresetsDockWidget::CreateTitleWidget()
{
    auto* title = new QWidget(this);
    auto* layout = new QVBoxLayout(title);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto& table = CPresetCategories::Table();
    QHBoxLayout* row = nullptr;
    int rowNumber = 0;
    // A new row starts whenever the row number differs from that of the entry before: row numbers
    // 1, 1, 2 give one row of two buttons and one of a single button. The table therefore has to
    // keep entries of a row together, and its first entry must not have row 0, or no row would
    // exist to add the button to.
    for (const CPresetCategories::SCategory& c : table) {
        if (c.row != rowNumber) {
            row = titleRow(layout);
            rowNumber = c.row;
        }
        row->addWidget(CreateCategoryButton(title, dockText(c.caption), QString::fromLatin1(c.key), c.height));
    }
    // The last category of the table is taken as the favourites, whatever its key. A category
    // added to the table has to go before it.
    m_iFavouritesButtonIndex = int(m_apCategoryButtons.size()) - 1;
    _QPushButton* favourites = m_apCategoryButtons[m_iFavouritesButtonIndex];
    // The width can be read before any layout has run, because setFixedWidth resizes the button at
    // once. With 140 px per category button the favourites button becomes 2 * 140 + 4 = 284 px
    // wide.
    const int allWidth = m_apCategoryButtons[CPresetCategories::kAll]->width();
    favourites->setFixedWidth(2 * allWidth + 4);
    favourites->setFixedHeight(18);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite"), QIcon()));

    // The tip is passed untranslated, since dockToolTip translates it; QT_TRANSLATE_NOOP at the
    // calls only marks the text for the translation tools. The icon may be null for a button that
    // shows a caption instead.
    const auto button = [title](const char* icon, const QString& caption, const char* tip, int w, int h) {
        auto* b = new QPushButton(caption, title);
        if (icon) b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
        b->setToolTip(dockToolTip(tip));
        b->setFixedSize(w, h);
        return b;
    };
    row = titleRow(layout);
    row->setAlignment(Qt::AlignLeft);
    m_pGalleryButton = button("Gallery", QString(),
                              QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Galerie erstellen"), allWidth, 26);
    m_pCombineButton =
        button("PresetCombiner", QString(),
               QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Votreinstellungen kombinieren"), allWidth, 26);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);
    connect(m_pGalleryButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::galleryButtonClicked);
    row->addWidget(m_pGalleryButton);
    row->addWidget(m_pCombineButton);

    row = titleRow(layout);
    row->setAlignment(Qt::AlignLeft);
    // With the button width of 140 px, import and export are 122 px each. Together with the 32 px
    // shop button and two gaps of 16 px the row takes 122 + 16 + 32 + 16 + 122 = 308 px.
    m_pImportButton = button(nullptr, dockText("Preset Import"),
                             QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip Preset Import"), allWidth - 18, 28);
    m_pShopButton = button("ShopPage", QString(), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip Shop"), 32, 32);
    m_pExportButton = button(nullptr, dockText("Preset Export"),
                             QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip Preset Export"), allWidth - 18, 28);
    connect(m_pShopButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    connect(m_pImportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    connect(m_pExportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);
    for (QPushButton* b : {m_pImportButton, m_pShopButton, m_pExportButton}) row->addWidget(b);

    row = titleRow(layout, true);
    // The search field and the tag list are created as children of the dock and become children of
    // the title widget when the row takes them.
    m_pSearchLineEdit = new GUI::QLineEditExt(this);
    m_pSearchLineEdit->setToolTip(
        dockToolTip(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip PP Preset Suchfilter")));
    m_pSearchLineEdit->setTextMargins(20, 1, 5, 1);
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedWidth(142);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearchLineEdit->setStyleSheet(GUI::CStyleSheetCodes::SearchFieldStyle());
    m_pTagComboBox = new GUI::CComboBox(this);
    m_pTagComboBox->setToolTip(
        dockToolTip(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip PP Preset SearchTag Combobox")));
    m_pTagComboBox->setMaxVisibleItems(20);
    m_pTagComboBox->setFixedWidth(142);
    m_pTagComboBox->setStyleSheet("font: 10px;");
    // Search tags are the presets' own words, of any length: the shown one is shortened, the list shows all.
    m_pTagComboBox->SetElidesText(true);
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    // This signal also comes when code changes the index, not only when the user does. Each place
    // here that refills the list or sets its index therefore blocks the signals first; otherwise
    // the entry's text would be written into the search field.
    connect(m_pTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    row->addWidget(m_pSearchLineEdit);
    row->addSpacing(2);
    row->addWidget(m_pTagComboBox);
    return title;
}

_QPushButton* HDRPresetsDockWidget::CreateCategoryButton(QWidget* parent, const QString& caption,
                                                         const QString& category, int height)
{
    auto* button = new _QPushButton(caption, parent);
    button->m_sCategory = category;
    button->setFixedWidth(kCategoryWidth);
    button->setCheckable(true);
    // The list of buttons is still empty for the first category only, so that one starts checked
    // and there is a selected category from the beginning.
    button->setChecked(m_apCategoryButtons.isEmpty());
    if (CEngineState::TimingOutput())
        std::cout << " Create Preset Category: " << caption.toLocal8Bit().constData() << std::endl;
    if (height > 0) button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    // The two lists grow together and share their index. The plain caption is kept because
    // applyCaptions replaces the button's text each time the counts change.
    m_slCategoryNames.append(caption);
    m_apCategoryButtons.append(button);
    return button;
}

HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString& path, bool editButtons)
{
    auto* tile = new HDRPresetGroupBox(m_session, m_prompt, m_favourites, m_pPresetScrollArea, editButtons);
    tile->setToolTip(dockToolTip(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Preset Groupbox")));
    tile->SetSettingsPath(path);
    // The tile has a signal and a slot named labelClicked; qOverload picks the signal, the one
    // with the tile as argument.
    const auto clicked = qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked);
    // Qt calls the two slots in the order of connection: first the preset is passed on, then the
    // highlights of all tiles are taken off, this one included. A highlight set while
    // updatePostProcessing is handled does not last, so it has to be set after the signal.
    connect(tile, clicked, this, &HDRPresetsDockWidget::labelClicked);
    connect(tile, clicked, this, &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this, &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::searchTagChanged, this, &HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets);
    if (m_vPresetGroupBoxes.isEmpty()) {
        tile->layout()->activate();  // the first tile takes the size of its own layout
    } else {
        // Every other tile takes the first one's size, whatever its own layout would ask for.
        tile->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        tile->setFixedSize(m_vPresetGroupBoxes.first()->size());
    }
    // The position in this list is the tile's identity for the filter and the preview queue, whose
    // results are read by index. It also decides which tile is the first visible one and the order
    // in the grid.
    m_vPresetGroupBoxes.append(tile);
    return tile;
}

void HDRPresetsDockWidget::createTiles(const QStringList& paths, bool editButtons)
{
    for (const QString& path : paths) CreateHDRPresetGroupBox(path, editButtons);
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(const QString& path) { showNewPresets({path}); }

// Builds all tiles before the view changes, so that counting and layout run once for any number of
// paths. No path leaves view and selection as they are.
void HDRPresetsDockWidget::showNewPresets(const QStringList& paths)
{
    if (paths.isEmpty()) return;
    HDRPresetGroupBox* tile = nullptr;
    for (const QString& path : paths) tile = CreateHDRPresetGroupBox(path, true);
    // Has to come before the switch below: the button for own presets may have been disabled until
    // now because there were none.
    EnableFilterButtons();
    const int checked = checkedFilterButton();
    if (checked == CPresetCategories::kAll || checked == CPresetCategories::kUser) {
        ReLayout();
    } else {
        // The switch would otherwise make the first visible preset current when the selected tile
        // is filtered out, and the reload below would replace that one at once. The flag saves
        // this needless recalculation.
        m_bSelectFirstVisiblePreset = false;
        SelectFilterButton(CPresetCategories::kUser);
        m_bSelectFirstVisiblePreset = true;
    }
    // Only the last new tile becomes current, without a question and with the recalculation
    // forced. Of three imported files the third one is selected.
    tile->reloadClicked(true, false);
    // New tiles are appended to the list and so stand at the end of the grid.
    ScrollToEnd();
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    m_sInfoText = dockText("HDRPresetsDockWidget") + dockText("HDRPresetsDockWidget PresetCombiner") +
                  dockText("HDRPresetsDockWidget PresetImportExport") + "</br>";
    text = m_sInfoText;
}

void HDRPresetsDockWidget::SetDynamicStyleSheets()
{
    if (m_pSearchLineEdit) m_pSearchLineEdit->setStyleSheet(GUI::CStyleSheetCodes::SearchFieldStyle());
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    // A floating dock may be widened, and ReLayout then fills more columns. Docked, it is held at
    // one width with a single column. The maximum has to be lifted explicitly, because an earlier
    // setFixedWidth has limited it.
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(kDockWidth);
            setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            setFixedWidth(kDockWidth);
        }
        Content()->resize(Content()->sizeHint());
    }
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    // The layout depends on the dock's width and height, so each resize runs it again. It is also
    // what shows the tiles that the first filtering kept hidden.
    ReLayout();
}

// ----- Selection and previews ---------------------------------------------------------------------

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) tile->SetLabelHighlight(false);
}

// Clears only the mark of the current preset. m_bPreviewCalculated, which the preview queue reads,
// is left alone, so no preview is computed again because of this call.
void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) tile->m_bCurrentPreset = false;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

// Selects a tile from code. Unlike the slot labelClicked, which only passes the preset on, it also
// moves the highlight. The highlight is set last, because whoever handles the signal may clear it.
void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    resetLabelHighlights();
    labelClicked(pPresetGroupBox);
    pPresetGroupBox->SetLabelHighlight(true);
}

// Gives the first highlighted tile in list order, also one that the filter hides, or null when
// there is none. Callers have to check both.
HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_vPresetGroupBoxes)
        if (tile->IsLabelHighlighted()) return tile;
    return nullptr;
}

// A position past the end gives null. A negative number passed in turns into a huge unsigned one
// and so gives null as well.
HDRPresetGroupBox* HDRPresetsDockWidget::GetPresetGroupBox(unsigned int position) const
{
    return position < unsigned(m_vPresetGroupBoxes.size()) ? m_vPresetGroupBoxes[int(position)] : nullptr;
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    // Cleared for a moment by callers that switch the category but want to keep the selection or
    // set it themselves.
    if (!m_bSelectFirstVisiblePreset) return;
    const auto it = std::find_if(m_vPresetGroupBoxes.cbegin(), m_vPresetGroupBoxes.cend(),
                                 [](const HDRPresetGroupBox* t) { return t->m_bFilterVisible; });
    // When the filter lets no tile through, the former preset stays current and highlighted.
    if (it == m_vPresetGroupBoxes.cend()) return;
    resetCalculatedStates();
    resetLabelHighlights();
    (*it)->SetLabelHighlight(true);
    labelClicked(*it);
    ScrollToActivePreset();
}

void HDRPresetsDockWidget::ScrollToActivePreset()
{
    if (m_vPresetGroupBoxes.isEmpty()) return;
    // Without a highlighted visible tile the view goes to the first tile of the list. The margins
    // of 50 px below keep the target off the edge of the view.
    HDRPresetGroupBox* target = m_vPresetGroupBoxes.first();
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
        if (tile->m_bFilterVisible && tile->IsLabelHighlighted()) {
            target = tile;
            break;
        }
    }
    m_pPresetScrollArea->ensureWidgetVisible(target, 50, 50);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    QScrollBar* h = m_pPresetScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pPresetScrollArea->verticalScrollBar();
    h->setValue(h->maximum());
    v->setValue(v->maximum());
}

// Without reset it only lets the timer go on with the tiles not yet computed. With reset it makes
// sure that a tile is highlighted, marks every preview as outdated, has the selected preset
// calculated first and leaves the other tiles to the timer.
void HDRPresetsDockWidget::CreateAllPreviews(bool reset)
{
    StopAllPreviews();
    if (m_vPresetGroupBoxes.isEmpty()) return;
    if (!reset) {
        m_PreviewTimer.start(kPreviewInterval);
        return;
    }
    bool anyCurrent = false;
    for (auto it = m_vPresetGroupBoxes.crbegin(); it != m_vPresetGroupBoxes.crend(); ++it) {
        if (!(*it)->m_bCurrentPreset) continue;
        (*it)->SetLabelHighlight(true);
        anyCurrent = true;
    }
    // If no tile is marked as current, the first visible one is highlighted as a stand-by
    // selection, so that the search below finds a tile the user can see.
    if (!anyCurrent) {
        for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
            if (!tile->m_bFilterVisible) continue;
            tile->SetLabelHighlight(true);
            break;
        }
    }
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) tile->m_bPreviewCalculated = false;
    // If several tiles are highlighted the last one wins; if none is, the first tile of the list
    // is used, even when the filter hides it.
    HDRPresetGroupBox* selected = m_vPresetGroupBoxes.first();
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
        if (tile->IsLabelHighlighted()) selected = tile;
    emit updatePostProcessing(selected->m_pPostProcessing, selected, true);
    // Set between the two signals, after all marks were cleared above: the timer's queue must not
    // pick the selected tile again.
    selected->m_bPreviewCalculated = true;
    emit updatePostProcessing(selected->m_pPostProcessing, selected, false);
    // Started only after both signals were handled, so that the tiles' previews begin once the
    // selected preset is done.
    m_PreviewTimer.start(kPreviewInterval);
    restoreScrollPositions();
}

void HDRPresetsDockWidget::restoreScrollPositions()
{
    // Hidden (an open before the window shows), the tile area has no size and the bars would clamp the
    // positions to 0: they wait for the range of the shown dock (the bars' rangeChanged).
    if (!isVisible() || (m_iScrollVerPosToRestore < 0 && m_iScrollHorPosToRestore < 0)) return;
    m_pPresetGridLayout->activate();  // the area's size of the tiles laid out now, not at the next event
    // Activating the grid can change a bar's range and so enter this method a second time. The
    // positions are checked only afterwards, and each is set to -1 once used, so the outer call
    // does not apply a position again. A pair of 300 and -1 moves the vertical bar to 300 and
    // leaves the horizontal one alone.
    if (m_iScrollVerPosToRestore >= 0) {
        m_pPresetScrollArea->verticalScrollBar()->setValue(m_iScrollVerPosToRestore);
        m_iScrollVerPosToRestore = -1;
    }
    if (m_iScrollHorPosToRestore >= 0) {
        m_pPresetScrollArea->horizontalScrollBar()->setValue(m_iScrollHorPosToRestore);
        m_iScrollHorPosToRestore = -1;
    }
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    m_PreviewTimer.stop();
    // Steps run on this (the GUI) thread only: a step in progress is below us on the stack and
    // cannot finish while we wait. It ends after the preview it is computing.
    if (m_iPreviewsInProgress > 0) m_bStopRequested = true;
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    // Stops the timer but does not ask a step in progress to end. Where that can matter
    // StopAllPreviews has to be called first, as NewProject does.
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) tile->ClearLabel();
}

// Only stores the positions; restoreScrollPositions applies them when the dock is visible. A
// negative value means that the bar is left where it is.
void HDRPresetsDockWidget::SetScrollPositionsToRestore(int vertical, int horizontal)
{
    m_iScrollVerPosToRestore = vertical;
    m_iScrollHorPosToRestore = horizontal;
}

bool HDRPresetsDockWidget::previewInStep(int i)
{
    HDRPresetGroupBox* tile = m_vPresetGroupBoxes[i];
    tile->UpdatePostProcessingInternal();
    // Marked as done even when no picture could be computed: the label then stays empty, and the
    // tile is not tried again at every tick until a reset.
    tile->m_bPreviewCalculated = true;
    // Whoever asked for the stop while this preview was computed has already decided about the
    // timer: stopped it, or started it again in CreateAllPreviews. Restarting it here would
    // overrule that.
    if (m_bStopRequested) return false;
    m_PreviewTimer.start(kPreviewInterval);  // the next step comes 20 ms after this preview
    return true;
}

void HDRPresetsDockWidget::createOnePreview()
{
    // A timeout delivered while a step computes (event processing under a progress window) would
    // start a second preview on the one shared preview buffer.
    if (m_iPreviewsInProgress > 0) return;
    ++m_iPreviewsInProgress;
    if (isVisible()) {
        // The queue lists the tiles in the order of m_vPresetGroupBoxes, so an index it returns
        // can be passed to previewInStep directly.
        QVector<CPresetPreviewQueue::STile> queue;
        queue.reserve(m_vPresetGroupBoxes.size());
        for (const HDRPresetGroupBox* t : std::as_const(m_vPresetGroupBoxes))
            queue.append({t->m_pPostProcessing->m_sCategory, t->m_bPreviewCalculated});
        bool goOn = true;
        // A step computes at most two previews. The first is looked for with the category the user
        // has open, so its tiles fill early; the second is looked for even when that search found
        // nothing, but not after a stop request.
        const int first = CPresetPreviewQueue::First(queue, CPresetPreviewQueue::ActiveCategory(filterButtons()));
        if (first >= 0) {
            goOn = previewInStep(first);
            // The snapshot does not follow the tile's own mark. Without this line the second
            // search could return the tile just computed.
            queue[first].calculated = true;
        }
        const int second = goOn ? CPresetPreviewQueue::Next(queue, QString()) : -1;
        if (second >= 0) previewInStep(second);
    }
    --m_iPreviewsInProgress;
    // The request applies to this step only. If it were kept, the next step would end after its
    // first preview without setting the timer.
    if (m_iPreviewsInProgress == 0) m_bStopRequested = false;
}

// ----- Layout -----------------------------------------------------------------------------------

void HDRPresetsDockWidget::ReLayout()
{
    if (m_vPresetGroupBoxes.isEmpty()) return;
    QVector<HDRPresetGroupBox*> shown;
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
        if (tile->m_bFilterVisible) shown.append(tile);
    // Docked, the tiles always form one column. Floating, the number of columns follows the dock's
    // width and that of the first tile, whose size all other tiles share.
    const int columns =
        isFloating() ? CPresetTileLayout::Columns(width(), m_vPresetGroupBoxes.first()->width()) : 1;
    const QVector<CPresetTileLayout::SCell> cells = CPresetTileLayout::Cells(int(shown.size()), columns);
    // Only tiles that leave the grid or change their cell are taken out, only those not in it put in:
    // re-adding hundreds of tiles for one new one costs more than the rest of adding it.
    QHash<const HDRPresetGroupBox*, CPresetTileLayout::SCell> target;
    target.reserve(shown.size());
    for (int k = 0; k < shown.size(); ++k) target.insert(shown[k], cells[k]);
    // Runs backwards because takeAt moves all later items one index down. Example with one column:
    // of A, B and C the filter drops B; C is in row 2 but belongs in row 1 and is taken out, B is
    // taken out for good, and A stays untouched in row 0.
    for (int i = m_pPresetGridLayout->count() - 1; i >= 0; --i) {
        auto* tile = qobject_cast<HDRPresetGroupBox*>(m_pPresetGridLayout->itemAt(i)->widget());
        const auto it = target.constFind(tile);
        int row = 0, column = 0, rows = 0, cols = 0;
        m_pPresetGridLayout->getItemPosition(i, &row, &column, &rows, &cols);
        if (it != target.cend() && it->row == row && it->column == column) {
            target.remove(tile);  // stays where it is
            continue;
        }
        // Deletes only the layout's item. The tile itself lives on as a child widget and keeps its
        // preset.
        delete m_pPresetGridLayout->takeAt(i);
    }
    // What is left in target has no correct place in the grid yet and is added now. Every visible
    // tile is shown, since the filter may have hidden it before.
    for (int k = 0; k < shown.size(); ++k) {
        shown[k]->show();
        if (target.contains(shown[k])) m_pPresetGridLayout->addWidget(shown[k], cells[k].row, cells[k].column);
    }
    m_pPresetGridLayout->setVerticalSpacing(CPresetTileLayout::kVerticalSpacing);
    // A dock that is still too small can give a size of zero or less; the scroll area then keeps
    // the size it had.
    const int areaWidth = CPresetTileLayout::AreaWidth(width());
    if (areaWidth > 0) m_pPresetScrollArea->setFixedWidth(areaWidth);
    const int areaHeight = CPresetTileLayout::AreaHeight(height(), m_pTitleWidget->height(), isFloating());
    if (areaHeight > 0) m_pPresetScrollArea->setFixedHeight(areaHeight);
}

// ----- Settings applied to every preset -----------------------------------------------------------

void HDRPresetsDockWidget::SetAllStructureData(int type, float value, float f1, float f2, float f3, float f4,
                                               bool showDetection, int c1, int c2, int c3, int c4)
{
    // Reaches the presets of all tiles, hidden ones included. No preview is marked as outdated
    // here: new pictures come only after CreateAllPreviews with reset. The same holds for the two
    // methods below.
    for (auto it = m_vPresetGroupBoxes.crbegin(); it != m_vPresetGroupBoxes.crend(); ++it)
        (*it)->m_pPostProcessing->SetStructureData(type, value, f1, f2, f3, f4, showDetection, c1, c2, c3, c4);
}

void HDRPresetsDockWidget::SetAllFilmTypes(int type)
{
    for (auto it = m_vPresetGroupBoxes.crbegin(); it != m_vPresetGroupBoxes.crend(); ++it)
        (*it)->m_pPostProcessing->SetFilmTyp(type);
}

void HDRPresetsDockWidget::SetAllGreyScale(float colour, float saturation)
{
    for (auto it = m_vPresetGroupBoxes.crbegin(); it != m_vPresetGroupBoxes.crend(); ++it) {
        (*it)->m_pPostProcessing->SetGreyScaleColor(colour);
        (*it)->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    // Reading the file again drops changes that were not saved, in every tile and not only in the
    // selected one. A failed read is kept as m_bMissingEffects, which filterItems hands to the
    // filter. The reload button goes disabled, as nothing is left to take back.
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
        tile->m_bMissingEffects = !tile->m_pPostProcessing->FromSettings();
        tile->SetReloadButtonEnabledState(false);
    }
}

void HDRPresetsDockWidget::MarkPresetChanged(const CPostProcessing* preset)
{
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
        // Compares addresses: the preset being edited is the tile's own object, so a copy of it
        // with equal settings would match no tile.
        if (tile->m_pPostProcessing != preset) continue;
        tile->ReloadButton()->setEnabled(true);
        if (tile->SaveButton()) tile->SaveButton()->setEnabled(true);
    }
}

void HDRPresetsDockWidget::NewProject()
{
    // Comes first, because a preview step still due would work with presets that are read anew
    // here and fill labels that are about to be emptied.
    StopAllPreviews();
    ResetAllPresets();
    ClearAllPreviews();
    ClearSearchFilter();
}

// ----- Filters ----------------------------------------------------------------------------------

QVector<CPresetFilter::SButton> HDRPresetsDockWidget::filterButtons() const
{
    // One entry per category button in the same order, so an index into the result is also an
    // index into m_apCategoryButtons.
    QVector<CPresetFilter::SButton> buttons;
    buttons.reserve(m_apCategoryButtons.size());
    for (const _QPushButton* b : m_apCategoryButtons) buttons.append({b->m_sCategory, b->isChecked()});
    return buttons;
}

QVector<CPresetFilter::SItem> HDRPresetsDockWidget::filterItems() const
{
    const CPresetFilter::CFavouriteSet favourites(m_favourites.Paths());  // read once, not per tile
    // One item per tile, hidden ones included, in list order. setAllVisibleStates relies on this
    // when it applies result i to tile i.
    QVector<CPresetFilter::SItem> items;
    items.reserve(m_vPresetGroupBoxes.size());
    for (const HDRPresetGroupBox* t : m_vPresetGroupBoxes) {
        const CPostProcessing& p = *t->m_pPostProcessing;
        items.append({p.m_sCategory, p.GetDisplayNameWithCategory(), p.m_sSearchTagTranslated,
                      favourites.Contains(p.m_sSettingsPath), t->m_bMissingEffects});
    }
    return items;
}

// Disables each category without tiles. The button for all presets is left out of the loop and
// stays usable. A button can be disabled while it is still checked; the callers that take presets
// or favourites away have to switch to another category then.
void HDRPresetsDockWidget::EnableFilterButtons()
{
    const QVector<int> counts = CPresetFilter::Counts(filterItems(), filterButtons(), m_iFavouritesButtonIndex);
    for (int i = CPresetCategories::kAll + 1; i < m_apCategoryButtons.size(); ++i)
        m_apCategoryButtons[i]->setEnabled(counts[i] > 0);
    applyCaptions(counts);
}

void HDRPresetsDockWidget::UpdateFilterButtonsTexts()
{
    applyCaptions(CPresetFilter::Counts(filterItems(), filterButtons(), m_iFavouritesButtonIndex));
}

void HDRPresetsDockWidget::applyCaptions(const QVector<int>& counts)
{
    for (int i = 0; i < m_apCategoryButtons.size(); ++i)
        m_apCategoryButtons[i]->setText(CPresetFilter::Caption(m_slCategoryNames[i], counts[i]));
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    QStringList tags;
    for (const HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
        tags.append(tile->m_pPostProcessing->m_sSearchTagTranslated);
    // Has to be renewed together with the entries below: filterTagComboBoxIndexChanged and
    // updateSearchFilterList take an index of the combo box as an index into this list.
    m_tagList = CPresetTagList(tags);
    // Clearing and refilling moves the current index several times. Each move would otherwise
    // write a text into the search field and filter all tiles.
    const QSignalBlocker blocker(m_pTagComboBox);
    m_pTagComboBox->clear();
    // Two fixed entries stand before the tags. The loop below adds the list's texts from kFirstTag
    // on, so the indices of combo box and list agree only as long as kFirstTag is 2.
    m_pTagComboBox->addItem(dockText(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "SearchTag Benutzer")));
    m_pTagComboBox->addItem(dockText(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "SearchTag leer")));
    const QIcon whole = QIcon::fromTheme(QStringLiteral("AddonItem"), QIcon());
    const QIcon part = QIcon::fromTheme(QStringLiteral("AddonItemPart"), QIcon());
    const QStringList& texts = m_tagList.Texts();
    for (int i = CPresetTagList::kFirstTag; i < texts.size(); ++i)
        m_pTagComboBox->addItem(m_tagList.IsWholeTag(i) ? whole : part, texts[i]);
    m_pTagComboBox->setCurrentIndex(CPresetTagList::kEmpty);
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // An empty combo box reports index -1, which is ignored here. Choosing an entry whose text is
    // already in the field has no effect either, because textChanged comes only when the text
    // differs.
    if (index < 0 || index >= m_tagList.Texts().size()) return;
    // A changed text runs updateSearchFilterList through the field's signal.
    m_pSearchLineEdit->setText(m_tagList.Texts()[index]);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    if (!m_apCategoryButtons[CPresetCategories::kAll]->isChecked() && !text.isEmpty()) {
        // Searching always searches all presets, and keeps the selected tile.
        m_bSelectFirstVisiblePreset = false;
        // This is the one category whose selection does not clear the search field, so the text
        // just typed survives the switch.
        clickFilterButton(CPresetCategories::kAll);
        m_bSelectFirstVisiblePreset = true;
    }
    {
        // Shows the entry that belongs to the typed text. Unblocked, the index change would write
        // that entry's text back over what the user is typing.
        const QSignalBlocker blocker(m_pTagComboBox);
        m_pTagComboBox->setCurrentIndex(m_tagList.EntryFor(text));
    }
    // Needed for an emptied field too: the block above is skipped then, and the tiles hidden by
    // the former text have to come back.
    setAllVisibleStates();
}

void HDRPresetsDockWidget::ClearSearchFilter()
{
    {
        // Blocked, because the cleared field would otherwise start updateSearchFilterList in the
        // middle of a category switch. clickFilterButton filters itself right after this call.
        const QSignalBlocker blocker(m_pSearchLineEdit);
        m_pSearchLineEdit->clear();
    }
    const QSignalBlocker blocker(m_pTagComboBox);
    m_pTagComboBox->setCurrentIndex(CPresetTagList::kEmpty);
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    const QVector<bool> visible = CPresetFilter::Visible(filterItems(), filterButtons(), m_iFavouritesButtonIndex,
                                                         m_pSearchLineEdit->text());
    for (int i = 0; i < m_vPresetGroupBoxes.size(); ++i) {
        HDRPresetGroupBox* tile = m_vPresetGroupBoxes[i];
        tile->m_bFilterVisible = visible[i];
        // Only what the layout will not show again is hidden: hiding and showing hundreds of tiles
        // per keystroke costs more than the filtering itself.
        if (!visible[i] || m_bFirstFiltering) tile->hide();
    }
    // The first run comes from the constructor, before the dock has its real size. It hides every
    // tile, also those that pass the filter, and leaves showing them to the next ReLayout.
    if (!m_bFirstFiltering) ReLayout();
    m_bFirstFiltering = false;
}

int HDRPresetsDockWidget::checkedFilterButton() const
{
    for (int i = 0; i < m_apCategoryButtons.size(); ++i)
        if (m_apCategoryButtons[i]->isChecked()) return i;
    return -1;
}

bool HDRPresetsDockWidget::IsFilterButtonChecked(int i) const
{
    return i >= 0 && i < m_apCategoryButtons.size() && m_apCategoryButtons[i]->isChecked();
}

QString HDRPresetsDockWidget::GetActiveCategoryName() const
{
    QString name;
    for (const _QPushButton* b : m_apCategoryButtons)
        if (b->isChecked()) name = b->m_sName;
    return name;
}

void HDRPresetsDockWidget::SelectFilterButton(int i)
{
    if (i >= 0 && i < m_apCategoryButtons.size()) clickFilterButton(i);
}

void HDRPresetsDockWidget::clickFilterButton(int i)
{
    // A search covers all presets, so choosing a single category ends it. The field is emptied
    // before filtering, or its text would narrow the category further.
    if (i != CPresetCategories::kAll) ClearSearchFilter();
    // Keeps exactly one button checked. It also checks a button again that the user's click has
    // just unchecked, so clicking the active category does not leave the dock without one.
    for (int k = 0; k < m_apCategoryButtons.size(); ++k) m_apCategoryButtons[k]->setChecked(k == i);
    setAllVisibleStates();
    // The selection is kept while its tile passes the new filter, and the view scrolls to it.
    // Otherwise the first visible preset becomes current, which starts a recalculation.
    HDRPresetGroupBox* selected = GetSelectedPresetGroupBox();
    if (selected && selected->m_bFilterVisible)
        ScrollToActivePreset();
    else
        SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // sender() is a category button only when one of them sent the signal. In any other case the
    // index is -1 and the tiles are just filtered again.
    const int i = int(m_apCategoryButtons.indexOf(qobject_cast<_QPushButton*>(sender())));
    if (i >= 0)
        clickFilterButton(i);
    else
        setAllVisibleStates();
}

// ----- Own presets ------------------------------------------------------------------------------

QString HDRPresetsDockWidget::createNewPresetFilePath() { return m_userFiles.NewPresetFilePath(); }

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    // The file is written first and the tile is then built from it, so a failed copy leaves no
    // tile behind.
    const QString path = m_userFiles.Copy(*pPresetGroupBox->m_pPostProcessing, DisplayName);
    if (path.isEmpty()) {
        reportFailure(
            dockText("Voreinstellung kopieren"),
            dockText("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(m_userFiles.NewPresetFilePath()));
        return;
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::reportFailure(const QString& title, const QString& text)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = title;
    q.text = text;
    q.buttons = {dockText("OK")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    m_prompt.Ask(q);
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    // The counts have to be renewed first, since the checks below read the enabled state. If the
    // last favourite was just removed while favourites are shown, the button is disabled and the
    // view goes to all presets. With favourites left, the same category is selected again, so that
    // the tile drops out of view.
    EnableFilterButtons();
    _QPushButton* favourites = m_apCategoryButtons[m_iFavouritesButtonIndex];
    if (!favourites->isEnabled() && favourites->isChecked())
        SelectFilterButton(CPresetCategories::kAll);
    else if (favourites->isChecked())
        SelectFilterButton(m_iFavouritesButtonIndex);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int index = int(m_vPresetGroupBoxes.indexOf(pPresetGroupBox));
    if (index < 0) return;
    // Taken before the tile leaves the list, because the highlight decides further down whether
    // another preset has to become current.
    const bool highlighted = pPresetGroupBox->IsLabelHighlighted();
    const QString path = pPresetGroupBox->m_pPostProcessing->m_sSettingsPath;
    // A file that is already gone counts as deleted: only one that still exists after the attempt
    // is reported and keeps its tile.
    if (!m_userFiles.Remove(path) && QFileInfo::exists(path)) {
        // The file would bring the preset back at the next start: the tile stays, with the
        // favourite mark the tile took off before asking.
        if (pPresetGroupBox->FavouriteButton()->isChecked()) m_favourites.Add(path);
        reportFailure(dockText("Voreinstellung löschen"),
                      dockText("Die Datei \"%1\" konnte nicht gelöscht werden.").arg(path.toHtmlEscaped()));
        return;
    }
    // The tile has to be out of the list before anything is counted or selected again, or it would
    // still be counted and could be picked as the new selection.
    m_vPresetGroupBoxes.removeAt(index);
    m_pPresetGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    // The preset is destroyed together with its tile, so the session must not keep pointing to it.
    if (m_session.ShownPreset() == pPresetGroupBox->m_pPostProcessing) m_session.SetShownPreset(nullptr);
    // The tile's own click handler is still running: it goes once control has left it.
    pPresetGroupBox->deleteLater();

    EnableFilterButtons();
    const _QPushButton* favourites = m_apCategoryButtons[m_iFavouritesButtonIndex];
    const _QPushButton* user = m_apCategoryButtons[CPresetCategories::kUser];
    // If the deleted preset was the last one of the category shown, that button is now disabled
    // and its view empty: all presets are shown instead, and clickFilterButton selects a tile if
    // needed. Otherwise the filter results of the other tiles still hold and a new layout is
    // enough.
    if ((!favourites->isEnabled() && favourites->isChecked()) || (!user->isEnabled() && user->isChecked())) {
        SelectFilterButton(CPresetCategories::kAll);
    } else {
        ReLayout();
        if (highlighted) SelectFirstVisiblePreset();
    }
    // The deleted preset may have been the only one with its search tag, which then has to leave
    // the list.
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::updateDocumentButtons()
{
    // Both render the presets on the merged picture: without one there is nothing to show.
    int width = 0, height = 0;
    // MergedBuffer is asked only when a series is open. The sizes it fills in are not used; what
    // counts is whether there is a picture.
    const bool merged = m_session.Series() && m_session.MergedBuffer(&width, &height);
    m_pGalleryButton->setEnabled(merged);
    m_pCombineButton->setEnabled(merged);
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    ISeriesWindows::Get().RecordStatistic(QStringLiteral("m_iPresetCombinerOpened"), 1);
    // The window opened on this signal runs modally inside it and computes its previews on the
    // shared preview buffer: the tiles' previews wait until it is closed.
    HDRPresetTimerStopHelper pause(&m_PreviewTimer);
    // The pause lasts as long as this call, so the receiver has to be connected directly: with a
    // queued connection the call would return, and the timer start again, before the window opens.
    emit combineClicked();
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    // Used only when no other writer was set. It lives on the stack, so it is valid just until Run
    // returns.
    CJpegImageWriter jpeg(m_session.Options(), m_prompt);
    CPresetGallery(m_session, m_prompt, *this, m_pImageWriter ? *m_pImageWriter : jpeg, m_galleryHooks).Run();
}

void HDRPresetsDockWidget::shopButtonClicked() { emit shopClicked(); }

// ----- Import and export ------------------------------------------------------------------------

QString HDRPresetsDockWidget::dialogStartFolder() const
{
    // The function that remembers a folder is optional. Without it StartFolder gets an empty one
    // along with the presets path of the options.
    return CPresetExchange::StartFolder(m_rememberedFolder ? m_rememberedFolder() : QString(),
                                        m_session.Options().GetPath(COptionsStore::ePATH_PRESETS));
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    // Searches from the end, so the last highlighted tile is exported if there are several. With
    // none highlighted no dialog opens.
    const auto last = std::find_if(m_vPresetGroupBoxes.crbegin(), m_vPresetGroupBoxes.crend(),
                                   [](const HDRPresetGroupBox* t) { return t->IsLabelHighlighted(); });
    if (last == m_vPresetGroupBoxes.crend()) return;
    CPostProcessing& preset = *(*last)->m_pPostProcessing;
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eSaveFile;
    q.title = dockText("Preset exportieren");
    q.path = CPresetExchange::ProposedPath(dialogStartFolder(), preset);
    q.filter = QStringLiteral("ini (*.ini)");
    q.selectedFilter = q.filter;
    const QStringList chosen = m_prompt.AskFiles(q);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    ISeriesWindows::Get().RecordStatistic(QStringLiteral("m_iPresetsExported"), 1);
    // Writes the preset object as it is in memory, so the exported file also holds edits not yet
    // saved to the tile's own file.
    if (!preset.ToSettings(chosen.first(), true))
        reportFailure(
            dockText("Preset exportieren"),
            dockText("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(chosen.first().toHtmlEscaped()));
}

void HDRPresetsDockWidget::importButtonClicked()
{
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eOpenFiles;
    q.title = dockText("Presets importieren");
    q.path = dialogStartFolder();
    q.filter = QStringLiteral("ini (*.ini)");
    q.selectedFilter = q.filter;
    const QStringList files = m_prompt.AskFiles(q);
    if (files.isEmpty()) return;

    // One check serves the whole selection, because it has to remember what was imported during
    // this run.
    CPresetImportCheck check(m_sSystemFolder, m_sUserFolder);
    CPresetImportReport report;
    QStringList imported;
    for (const QString& file : files) {
        const QString name = CPresetImportReport::ShownName(file);
        const int code = check.CheckSettingsImportable(file);
        // A file that is refused or cannot be taken over goes into the report and the loop
        // continues, so one bad file does not keep the others out.
        if (code != CPresetImportCheck::eIMPORTABLE) {
            report.Add(code, name);
            continue;
        }
        QString error;
        const QString path = m_userFiles.Import(file, &error);
        if (path.isEmpty()) {
            report.AddFailed(name, error);
            continue;
        }
        ISeriesWindows::Get().RecordStatistic(QStringLiteral("m_iPresetsImported"), 1);
        // Makes the new file known to the check. If the user picks a.ini and b.ini, b.ini is also
        // checked against the a.ini just imported.
        check.Remember(path);
        imported.append(path);
        report.Add(code, name);
    }
    // The tiles come in one go: the view is laid out once and only the last new preset is made current.
    showNewPresets(imported);
    FillFilterTagComboBoxFromPresets();

    // Shown after the tiles are in place, and also when no file was imported, so that the user
    // learns why.
    IPrompt::SQuestion box;
    box.icon = IPrompt::EIcon::eInformation;
    box.title = dockText("Preset Import Messagetitle");
    box.text = report.Text();
    box.richText = true;  // the report escapes the file names
    box.buttons = {dockText("Ok")};
    box.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    m_prompt.Ask(box);
}
