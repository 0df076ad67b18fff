#include "HDRPresetsDockWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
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
#include "CPostProcessing.h"
#include "CPresetCategories.h"
#include "CPresetFolders.h"
#include "CStyleSheetCodes.h"
#include "HDRPresetGroupBox.h"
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
constexpr const char* kScrollStyle =
    "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }";

QString dockText(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

QString dockToolTip(const char* key)
{
    return Platform::kWindowsToolTips ? "<H4><p>" + dockText(key) + "</p></H4><p></p>"
                                      : "<H3><p>" + dockText(key) + "</p></H3><p></p>";
}

// One construction step and its timing line.
void step(const char* name, const std::function<void()>& work) { HDRStartupLog::DockStep(name, work); }

QHBoxLayout* titleRow(QVBoxLayout* title, bool last = false)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (!last) row->setSpacing(16);
    title->addLayout(row);
    return row;
}

}  // namespace

HDRPresetsDockWidget::HDRPresetsDockWidget(CDocumentSession& session, IPrompt& prompt, const QString& title,
                                           QWidget* parent, const QString& dataFolder, const QString& userFolder,
                                           const IAddonPresets& addons)
    : HDRDockWidget(title, parent),
      m_session(session),
      m_prompt(prompt),
      m_favourites(userFolder),
      m_userFiles(userFolder)
{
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
    m_pPresetGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetGridLayout->setSpacing(5);
    m_pPresetScrollArea->setWidget(tileArea);

    QStringList paths;
    const QString systemFolder = CPresetFolders::SystemFolder(dataFolder);
    step("System getPresetsFromFolder",
         [&] { paths = CPresetFolders::List(systemFolder, QString::fromLatin1(CPresetFolders::kSystemPrefix)); });
    if (paths.isEmpty()) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eCritical;
        q.title = dockText("Critical error");
        q.text = dockText("No post-processing presets found! Please reinstall...");
        q.buttons = {dockText("OK")};
        m_prompt.Ask(q);
        std::exit(-1);  // the program has nothing to post-process with
    }
    step("System CreatePresetGroupBoxes", [&] { createTiles(paths, false); });
    for (int slot = 0; slot < IAddonPresets::kSlots; ++slot) {
        if (!addons.AddonIsValid(slot) || addons.AddonGetPresetPrefix(slot).isEmpty()) continue;
        step("Addon getPresetsFromFolder", [&] { paths = CPresetFolders::AddonPresets(userFolder, addons, slot); });
        step("Addon CreatePresetGroupBoxes", [&] { createTiles(paths, true); });
    }
    step("User getPresetsFromFolder",
         [&] { paths = CPresetFolders::List(userFolder, QString::fromLatin1(CPresetFolders::kUserPrefix)); });
    step("User CreatePresetGroupBoxes", [&] { createTiles(paths, true); });
    step("Connect", [&] { connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview); });
    step("FillFilterTagComboBoxFromPresets", [&] { FillFilterTagComboBoxFromPresets(); });
    step("resetLabelHighlights", [&] { resetLabelHighlights(); });
    step("EnableFilterButtons", [&] { EnableFilterButtons(); });
    step("ActivateFirstPresetInCategory", [&] { setAllVisibleStates(); });
}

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
    for (const CPresetCategories::SCategory& c : table) {
        if (c.row != rowNumber) {
            row = titleRow(layout);
            rowNumber = c.row;
        }
        row->addWidget(CreateCategoryButton(title, dockText(c.caption), QString::fromLatin1(c.key), c.height));
    }
    m_iFavouritesButtonIndex = int(m_apCategoryButtons.size()) - 1;
    _QPushButton* favourites = m_apCategoryButtons[m_iFavouritesButtonIndex];
    const int allWidth = m_apCategoryButtons[CPresetCategories::kAll]->width();
    favourites->setFixedWidth(2 * allWidth + 4);
    favourites->setFixedHeight(18);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite"), QIcon()));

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
    row->addWidget(m_pGalleryButton);
    row->addWidget(m_pCombineButton);

    row = titleRow(layout);
    row->setAlignment(Qt::AlignLeft);
    m_pImportButton = button(nullptr, dockText("Preset Import"),
                             QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip Preset Import"), allWidth - 18, 28);
    m_pShopButton = button("ShopPage", QString(), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip Shop"), 32, 32);
    m_pExportButton = button(nullptr, dockText("Preset Export"),
                             QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Tooltip Preset Export"), allWidth - 18, 28);
    connect(m_pShopButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    for (QPushButton* b : {m_pImportButton, m_pShopButton, m_pExportButton}) row->addWidget(b);

    row = titleRow(layout, true);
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
    button->setChecked(m_apCategoryButtons.isEmpty());
    if (CEngineState::TimingOutput())
        std::cout << " Create Preset Category: " << caption.toLocal8Bit().constData() << std::endl;
    if (height > 0) button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_slCategoryNames.append(caption);
    m_apCategoryButtons.append(button);
    return button;
}

HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString& path, bool editButtons)
{
    auto* tile = new HDRPresetGroupBox(m_session, m_prompt, m_favourites, m_pPresetScrollArea, editButtons);
    tile->setToolTip(dockToolTip(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Preset Groupbox")));
    tile->SetSettingsPath(path);
    const auto clicked = qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked);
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
    m_vPresetGroupBoxes.append(tile);
    return tile;
}

void HDRPresetsDockWidget::createTiles(const QStringList& paths, bool editButtons)
{
    for (const QString& path : paths) CreateHDRPresetGroupBox(path, editButtons);
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(const QString& path)
{
    HDRPresetGroupBox* tile = CreateHDRPresetGroupBox(path, true);
    EnableFilterButtons();
    const int checked = checkedFilterButton();
    if (checked == CPresetCategories::kAll || checked == CPresetCategories::kUser) {
        ReLayout();
    } else {
        m_bSelectFirstVisiblePreset = false;
        selectFilterButton(CPresetCategories::kUser);
        m_bSelectFirstVisiblePreset = true;
    }
    tile->reloadClicked(true, false);
    ScrollToEnd();
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    m_sInfoText = dockText("HDRPresetsDockWidget") + dockText("HDRPresetsDockWidget PresetCombiner") +
                  dockText("HDRPresetsDockWidget PresetImportExport") + "</br>";
    text = m_sInfoText;
}

void HDRPresetsDockWidget::SaveProject(QSettings&, const QString&) const {}

void HDRPresetsDockWidget::LoadProject(QSettings&, const QString&) {}

void HDRPresetsDockWidget::SetDynamicStyleSheets()
{
    if (m_pSearchLineEdit) m_pSearchLineEdit->setStyleSheet(GUI::CStyleSheetCodes::SearchFieldStyle());
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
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
    ReLayout();
}

// ----- Selection and previews ---------------------------------------------------------------------

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) tile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) tile->m_bCurrentPreset = false;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

bool HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
        if (!tile->m_bFilterVisible) continue;
        labelClicked(tile);
        resetLabelHighlights();
        tile->SetLabelHighlight(true);
        return true;
    }
    return false;
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pPresetScrollArea->verticalScrollBar()->setValue(m_pPresetScrollArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::CreateAllPreviews(bool reset)
{
    if (reset)
        for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) tile->m_bPreviewCalculated = false;
    m_PreviewTimer.start(kPreviewInterval);
}

void HDRPresetsDockWidget::StopAllPreviews() { m_PreviewTimer.stop(); }

void HDRPresetsDockWidget::createOnePreview()
{
    if (m_iPreviewsInProgress > 0) return;  // a step that is still running is not entered twice
    ++m_iPreviewsInProgress;
    int made = 0;
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
        if (made == 2) break;
        if (tile->m_bPreviewCalculated || tile->m_bMissingEffects || !tile->m_bFilterVisible) continue;
        tile->UpdatePostProcessingInternal();
        tile->m_bPreviewCalculated = true;
        ++made;
    }
    --m_iPreviewsInProgress;
    if (made == 0) m_PreviewTimer.stop();
}

// ----- Filters ----------------------------------------------------------------------------------

void HDRPresetsDockWidget::EnableFilterButtons()
{
    const QStringList favourites = m_favourites.Paths();
    for (int i = CPresetCategories::kAll + 1; i < m_apCategoryButtons.size(); ++i) {
        bool any = false;
        for (const HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
            if (tile->m_bMissingEffects) continue;
            any = i == m_iFavouritesButtonIndex
                      ? favourites.contains(tile->m_pPostProcessing->m_sSettingsPath, Qt::CaseInsensitive)
                      : tile->m_pPostProcessing->m_sCategory == m_apCategoryButtons[i]->m_sCategory;
            if (any) break;
        }
        m_apCategoryButtons[i]->setEnabled(any);
    }
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    QStringList tags;
    for (const HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
        const QString& tag = tile->m_pPostProcessing->m_sSearchTagTranslated;
        if (!tile->m_bMissingEffects && !tag.isEmpty() && !tags.contains(tag)) tags.append(tag);
    }
    tags.sort(Qt::CaseInsensitive);
    m_slTagList = QStringList{QString()} + tags;
    const QSignalBlocker blocker(m_pTagComboBox);
    m_pTagComboBox->clear();
    m_pTagComboBox->addItems(m_slTagList);
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
        tile->m_bFilterVisible = !tile->m_bMissingEffects;
    ReLayout();
}

void HDRPresetsDockWidget::ReLayout()
{
    // The tile area takes the height the title area leaves in the dock.
    const QMargins m = ContentLayout()->contentsMargins();
    const int free =
        widget()->height() - m.top() - m.bottom() - ContentLayout()->spacing() - m_pTitleWidget->sizeHint().height();
    m_pPresetScrollArea->setFixedSize(Content()->width() - m.left() - m.right(), std::max(free, kMinTileAreaHeight));
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) m_pPresetGridLayout->removeWidget(tile);
    int row = 0;
    for (HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes)) {
        tile->setVisible(tile->m_bFilterVisible);
        if (tile->m_bFilterVisible) m_pPresetGridLayout->addWidget(tile, row++, 0);
    }
}

int HDRPresetsDockWidget::checkedFilterButton() const
{
    for (int i = 0; i < m_apCategoryButtons.size(); ++i)
        if (m_apCategoryButtons[i]->isChecked()) return i;
    return -1;
}

void HDRPresetsDockWidget::selectFilterButton(int i)
{
    for (int k = 0; k < m_apCategoryButtons.size(); ++k) m_apCategoryButtons[k]->setChecked(k == i);
    setAllVisibleStates();
    if (!m_bSelectFirstVisiblePreset) return;
    for (const HDRPresetGroupBox* tile : std::as_const(m_vPresetGroupBoxes))
        if (tile->m_bFilterVisible && tile->IsLabelHighlighted()) return;
    SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    const int i = int(m_apCategoryButtons.indexOf(static_cast<_QPushButton*>(sender())));
    if (i >= 0) selectFilterButton(i);
}

// ----- Own presets ------------------------------------------------------------------------------

QString HDRPresetsDockWidget::createNewPresetFilePath() { return m_userFiles.NewPresetFilePath(); }

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    const QString path = m_userFiles.Copy(*pPresetGroupBox->m_pPostProcessing, DisplayName);
    if (path.isEmpty()) {
        reportWriteFailure(m_userFiles.NewPresetFilePath());
        return;
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::reportWriteFailure(const QString& path)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = dockText("Voreinstellung kopieren");
    q.text = dockText("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(path);
    q.buttons = {dockText("OK")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    m_prompt.Ask(q);
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    EnableFilterButtons();
    _QPushButton* favourites = m_apCategoryButtons[m_iFavouritesButtonIndex];
    if (!favourites->isEnabled() && favourites->isChecked())
        selectFilterButton(CPresetCategories::kAll);
    else if (favourites->isChecked())
        selectFilterButton(m_iFavouritesButtonIndex);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int index = int(m_vPresetGroupBoxes.indexOf(pPresetGroupBox));
    if (index < 0) return;
    const bool highlighted = pPresetGroupBox->IsLabelHighlighted();
    m_userFiles.Remove(pPresetGroupBox->m_pPostProcessing->m_sSettingsPath);
    m_vPresetGroupBoxes.removeAt(index);
    m_pPresetGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    if (m_session.ShownPreset() == pPresetGroupBox->m_pPostProcessing) m_session.SetShownPreset(nullptr);
    // The tile's own click handler is still running: it goes once control has left it.
    pPresetGroupBox->deleteLater();

    EnableFilterButtons();
    const _QPushButton* favourites = m_apCategoryButtons[m_iFavouritesButtonIndex];
    const _QPushButton* user = m_apCategoryButtons[CPresetCategories::kUser];
    if ((!favourites->isEnabled() && favourites->isChecked()) || (!user->isEnabled() && user->isChecked())) {
        selectFilterButton(CPresetCategories::kAll);
    } else {
        ReLayout();
        if (highlighted) SelectFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    ISeriesWindows::Get().RecordStatistic(QStringLiteral("m_iPresetCombinerOpened"), 1);
    emit combineClicked();
}

void HDRPresetsDockWidget::shopButtonClicked() { emit shopClicked(); }
