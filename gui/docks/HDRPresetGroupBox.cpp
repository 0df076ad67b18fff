/*
 * Shows one preset as a tile: a clickable preview picture with a column of small buttons beside
 * it. The tile owns its CPostProcessing, which SetSettingsPath fills from a settings path; before
 * that call the tile has no preset to show. Renaming, tagging, saving and resetting work on this
 * object directly, while copying and deleting are only announced by signals for the receiver to
 * carry out. Questions go through the shared prompt, previews through the session. The enabled
 * state of the reset and save buttons stands for unsaved edits: loading, resetting and a
 * successful save switch both off.
 */
#include "HDRPresetGroupBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "CDocumentSession.h"
#include "CExposureLabel.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "CPresetFavourites.h"
#include "CUserPresetFiles.h"
#include "HDRPixmapCreator.h"
#include "IPrompt.h"
#include "ISeriesWindows.h"
#include "Platform.h"

namespace {

constexpr const char* kQuestionStyle = "QPushButton{min-width:80px; min-height: 25px}";
constexpr int kButtonSize = 18;

// Looks up the same context that the QT_TRANSLATE_NOOP marks name; with another context the tips
// would stay untranslated.
QString tileText(const char* key) { return QCoreApplication::translate("HDRPresetGroupBox", key); }

QString framed(const QString& text)
{
    return Platform::kWindowsToolTips ? "<H4><p>" + text + "</p></H4><p></p>" : "<H3><p>" + text + "</p></H3><p></p>";
}

void countUsage(const char* key) { ISeriesWindows::Get().RecordStatistic(QString::fromLatin1(key), 1); }

// The fixed 8-pixel gap of the button column.
QSpacerItem* gap() { return new QSpacerItem(1, 8, QSizePolicy::Minimum, QSizePolicy::Fixed); }

}  // namespace

// Session, prompt and favourites are held by reference and must outlive the tile. Without
// editButtons the save, rename, delete and search tag buttons are not created, which is why other
// methods test those pointers before use.
HDRPresetGroupBox::HDRPresetGroupBox(CDocumentSession& session, IPrompt& prompt, CPresetFavourites& favourites,
                                     QWidget* parent, bool editButtons)
    : QGroupBox(parent),
      m_pPostProcessing(new CPostProcessing),
      m_bEditButtons(editButtons),
      m_session(session),
      m_prompt(prompt),
      m_favourites(favourites)
{
    auto* layout = new QHBoxLayout(this);
    // The layout fixes the tile to its size hint, so the tile follows by itself when buttons are
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(8);
    m_pPreviewLabel = new CExposureLabel(this);
    m_pPreviewLabel->SetFixedSize(kPreviewWidth, kPreviewHeight);
    m_pPreviewLabel->m_bStayCheckedOnClick = true;
    m_pPreviewLabel->m_iBorderWidth = 3;
    m_pPreviewLabel->UpdateStyle(false);
    // labelClicked exists twice: without an argument as this slot, and with the tile as the signal
    // it emits. qOverload<> picks the first.
    connect(m_pPreviewLabel, &CExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));
    layout->addWidget(m_pPreviewLabel);

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(15);
    layout->addLayout(column);
    m_pFavouriteButton = addButton("PresetFavouriteUnselected", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Favourit"),
                                   &HDRPresetGroupBox::favouriteClicked);
    // A checkable button toggles before clicked is emitted, so favouriteClicked already reads the
    // new state.
    m_pFavouriteButton->setCheckable(true);
    column->addWidget(m_pFavouriteButton);
    column->addItem(gap());
    m_pCopyButton =
        addButton("PresetCopy", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Duplizieren"), &HDRPresetGroupBox::copyClicked);
    column->addWidget(m_pCopyButton);
    m_pReloadButton = addButton("PresetToDefault", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Zurücksetzen"),
                                &HDRPresetGroupBox::reloadButtonClicked);
    column->addWidget(m_pReloadButton);
    if (editButtons) {
        m_pSaveButton = addButton("PresetSave", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Einstellungen speichern"),
                                  &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = addButton("PresetEdit", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Umbenennen"),
                                    &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = addButton("PresetDelete", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Löschen"),
                                    &HDRPresetGroupBox::deleteClicked);
        m_pSearchTagButton = addButton("PresetSearchTag", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Suchfilter setzen"),
                                       &HDRPresetGroupBox::tagClicked);
        for (QPushButton* b : {m_pSaveButton, m_pRenameButton, m_pDeleteButton}) column->addWidget(b);
        column->addItem(gap());
        column->addWidget(m_pSearchTagButton);
    }
}

HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

// Creates a button as a child of the tile, so Qt deletes it along with the tile. Placing it in the
// column is left to the caller. The tip is passed as untranslated source text.
QPushButton* HDRPresetGroupBox::addButton(const char* icon, const char* tip, void (HDRPresetGroupBox::*slot)())
{
    auto* button = new QPushButton(this);
    button->setMaximumSize(kButtonSize, kButtonSize);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(framed(tileText(tip)));
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

// Loads the preset at the path and brings the whole tile in line with it. Rename, delete, search
// tag and save are shown for user presets only.
void HDRPresetGroupBox::SetSettingsPath(const QString& path)
{
    m_bUserPreset = CUserPresetFiles::IsUserPresetPath(path);
    m_pFavouriteButton->setVisible(true);
    for (QPushButton* b : {m_pRenameButton, m_pSearchTagButton, m_pDeleteButton})
        if (b) b->setVisible(m_bUserPreset);
    // A preset fresh from its settings has no edits, so there is nothing to reset or save yet.
    m_pReloadButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->setVisible(m_bUserPreset);
    }
    m_pPostProcessing->SetSettingsPath(path);
    // Needs the path set just before. A false result is remembered in m_bMissingEffects and does
    // not stop the loading.
    m_bMissingEffects = !m_pPostProcessing->FromSettings();
    // setChecked does not emit clicked, so favouriteClicked does not run and the list is not
    // written; the icon has to be updated by hand.
    m_pFavouriteButton->setChecked(IsInFavouritesList(path));
    SetFavouriteIcon();
    // Comes after FromSettings, so the title shows the name of the preset just loaded.
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
}

void HDRPresetGroupBox::SetReloadButtonEnabledState(bool enabled) { m_pReloadButton->setEnabled(enabled); }

void HDRPresetGroupBox::setEditButtonsEnabled(bool enabled)
{
    // Reset and save go together, as both make sense only with unsaved edits. The save button may
    // not exist.
    m_pReloadButton->setEnabled(enabled);
    if (m_pSaveButton) m_pSaveButton->setEnabled(enabled);
}

void HDRPresetGroupBox::HideAllButtons()
{
    for (QPushButton* b : {m_pFavouriteButton, m_pRenameButton, m_pReloadButton, m_pSaveButton, m_pSearchTagButton,
                           m_pCopyButton, m_pDeleteButton})
        if (b) b->hide();
    m_pPreviewLabel->UpdateStyle(false);
}

void HDRPresetGroupBox::SetLabelHighlight(bool highlighted) { m_pPreviewLabel->SetChecked(highlighted); }

bool HDRPresetGroupBox::IsLabelHighlighted() const { return m_pPreviewLabel->m_bChecked; }

void HDRPresetGroupBox::UpdatePostProcessingInternal()
{
    // The preview is calculated at the label's own size. The picture is fetched directly
    // afterwards, since it is built from the session's work buffers, which do not belong to this
    // tile.
    if (m_session.RunPresetPreview(m_pPostProcessing, m_pPreviewLabel->size()))
        UpdateLabelPixmap();
    else
        ClearLabel();  // an older picture would pass for this preset's result
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    const QPixmap pixmap =
        HDRPixmapCreator::FromPicture(m_pPostProcessing->CreatePixmap(m_session.WorkBuffers(), false, true));
    // If no pixmap comes out, the label keeps what it shows.
    if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::ClearLabel() { m_pPreviewLabel->clear(); }

bool HDRPresetGroupBox::IsInFavouritesList(const QString& path) const { return m_favourites.Contains(path); }

bool HDRPresetGroupBox::HandleFavouritesList(bool add, const QString& path)
{
    return add ? m_favourites.Add(path) : m_favourites.Remove(path);
}

void HDRPresetGroupBox::SetFavouriteIcon()
{
    const char* name = m_pFavouriteButton->isChecked() ? "PresetFavourite" : "PresetFavouriteUnselected";
    m_pFavouriteButton->setIcon(QIcon::fromTheme(QString::fromLatin1(name), QIcon()));
}

bool HDRPresetGroupBox::confirm(const QString& title, const QString& text) const
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = title;
    q.text = text;
    // The answer is the index of the button: 0 is yes and 1 is no. Default and escape are both 1,
    // so pressing Enter or Escape at once does not confirm.
    q.buttons = {tileText("Ja"), tileText("Nein")};
    q.defaultButton = 1;
    q.escapeButton = 1;
    q.styleSheet = QString::fromLatin1(kQuestionStyle);
    return m_prompt.Ask(q) == 0;
}

bool HDRPresetGroupBox::askText(const QString& title, const QString& label, QString* text) const
{
    IPrompt::STextQuestion q;
    q.title = title;
    q.label = label;
    // The text goes both ways: the caller's string is the proposal in the field, and the prompt
    // gets the same pointer for the answer. It must not be null, and callers drop it when the
    // result is false.
    q.text = *text;
    q.buttons = {tileText("OK"), tileText("Abbrechen")};
    q.styleSheet = QString::fromLatin1(kQuestionStyle);
    return m_prompt.AskText(q, text);
}

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    // Asks only if the caller wants it and the option is on; otherwise the edits are discarded
    // straight away.
    if (askforreload && m_session.Options().m_bAutoSafeBox &&
        !confirm(tileText("Voreinstellung zurücksetzen"),
                 tileText("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                     .arg(m_pPostProcessing->GetDisplayName())))
        return;
    m_bMissingEffects = !m_pPostProcessing->FromSettings();
    // Set after the preset is read again and before the signal, so that a receiver of labelClicked
    // finds the request in place.
    m_pPostProcessing->m_bRecalcRequested = bForceUpdate;
    setEditButtonsEnabled(false);
    emit labelClicked(this);
    // Follows the signal, so the tile ends up highlighted whatever the receivers did to the
    // highlights.
    SetLabelHighlight(true);
}

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

void HDRPresetGroupBox::saveClicked()
{
    // Only a successful write switches the buttons off. After a failure they stay as they are, so
    // the user can try again, and the message names the preset and the file.
    if (m_pPostProcessing->ToSettings(false)) {
        setEditButtonsEnabled(false);
        return;
    }
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = tileText("Voreinstellung speichern");
    // Both values go into a single arg call, so a %2 inside the preset's name is not taken for the
    // second place marker.
    q.text = tileText("Die Voreinstellung \"%1\" konnte nicht in die Datei \"%2\" geschrieben werden.")
                 .arg(m_pPostProcessing->GetDisplayName(), m_pPostProcessing->m_sSettingsPath);
    q.buttons = {tileText("OK")};
    q.styleSheet = QString::fromLatin1(kQuestionStyle);
    m_prompt.Ask(q);
}

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::favouriteClicked()
{
    HandleFavouritesList(m_pFavouriteButton->isChecked(), m_pPostProcessing->m_sSettingsPath);
    SetFavouriteIcon();
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::copyClicked()
{
    // The proposal is the present name with a suffix: "Abc" becomes "Abc (Kopie)" in the
    // untranslated form. The tile makes no copy itself; the receiver gets the tile and the chosen
    // name.
    QString name = m_pPostProcessing->GetDisplayName() + " (" + tileText("Kopie") + ")";
    if (!askText(tileText("Voreinstellung kopieren"), tileText("Vergeben sie einen Namen:"), &name)) return;
    countUsage("m_iPresetCreated");
    emit copyPresetClicked(this, name);
}

void HDRPresetGroupBox::renameClicked()
{
    QString name = m_pPostProcessing->GetDisplayName();
    if (!askText(tileText("Voreinstellung umbenennen"), tileText("Vergeben sie einen neuen Namen:"), &name)) return;
    countUsage("m_iPresetRenamed");
    // The new name is set first, then the title is refreshed and the preset written. Going through
    // saveClicked means that a failed write is reported there and a successful one switches reset
    // and save off.
    m_pPostProcessing->SetDisplayName(name);
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
    saveClicked();
}

void HDRPresetGroupBox::deleteClicked()
{
    // Without the safety option the deletion goes ahead unasked.
    if (m_session.Options().m_bAutoSafeBox &&
        !confirm(tileText("Voreinstellung löschen"),
                 tileText("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                     .arg(m_pPostProcessing->GetDisplayName())))
        return;
    // The favourite entry is removed while the path is still at hand. The signal comes last,
    // because its receiver may dispose of the tile; nothing here should touch a member after it.
    HandleFavouritesList(false, m_pPostProcessing->m_sSettingsPath);
    countUsage("m_iPresetDeleted");
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::tagClicked()
{
    QString tag = m_pPostProcessing->m_sSearchTagTranslated;
    if (!askText(tileText("Suchfilter setzen"), tileText("Vergeben Sie einen Suchfilter für diese Voreinstellung."),
                 &tag))
        return;
    // The entered text serves as both the stored and the translated tag, so the tag shows exactly
    // as typed in any language. The next edit starts from it again.
    m_pPostProcessing->m_sSearchTag = tag;
    m_pPostProcessing->m_sSearchTagTranslated = tag;
    saveClicked();
    // Sent after both tag fields are set, so a receiver that filters by tag reads the new one.
    emit searchTagChanged(this);
}
