#pragma once
// HDRPresetGroupBox: one post-processing preset as a tile of the presets dock: the preview (a
// checkable 230 x 160 label whose check mark is the selection) and a column of small buttons:
// favourite, copy and reload always; save, rename, delete and search tag for own presets (paths
// with "_vu_") of tiles built with edit buttons. The tile owns its preset (read from its file by
// SetSettingsPath); the main window makes that very object the current preset, so the user's edits
// land in it and the tile can save or reload it. What concerns the preset itself (questions, its
// file, the favourites list) the tile does; what changes the dock's list of tiles leaves as signals.
// Questions and names go through the prompt; optional questions only while "Sicherheitsabfragen
// immer anzeigen" is on.
#include <QGroupBox>

class CDocumentSession;
class CExposureLabel;
class CPostProcessing;
class CPresetFavourites;
class IPrompt;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kPreviewWidth = 230;
    static constexpr int kPreviewHeight = 160;

    HDRPresetGroupBox(CDocumentSession& session, IPrompt& prompt, CPresetFavourites& favourites, QWidget* parent,
                      bool editButtons);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file and reads it; the buttons follow the kind of preset.
    void SetSettingsPath(const QString& path);
    void SetReloadButtonEnabledState(bool enabled);
    // Hides every button; the preview shows unhighlighted, its check mark kept.
    void HideAllButtons();
    void SetLabelHighlight(bool highlighted);
    bool IsLabelHighlighted() const;
    // Computes the preview from the open series' preview picture and shows it; when it cannot be
    // computed the label is left empty.
    void UpdatePostProcessingInternal();
    // Shows the preview work buffer; a null picture keeps the previous one.
    void UpdateLabelPixmap();
    void ClearLabel();
    bool IsInFavouritesList(const QString& path) const;
    // Adds path to or removes it from the favourites list; false when the list could not be written.
    bool HandleFavouritesList(bool add, const QString& path);
    void SetFavouriteIcon();

    // The parts, for the dock and for tests; the optional buttons are null without edit buttons.
    CExposureLabel* PreviewLabel() const { return m_pPreviewLabel; }
    QPushButton* FavouriteButton() const { return m_pFavouriteButton; }
    QPushButton* CopyButton() const { return m_pCopyButton; }
    QPushButton* ReloadButton() const { return m_pReloadButton; }
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* RenameButton() const { return m_pRenameButton; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }
    QPushButton* SearchTagButton() const { return m_pSearchTagButton; }

    CPostProcessing* m_pPostProcessing;  // owned
    bool m_bUserPreset = false;
    bool m_bCurrentPreset = false;
    bool m_bPreviewCalculated = false;
    bool m_bFilterVisible = true;
    bool m_bEditButtons;
    bool m_bMissingEffects = false;

signals:
    // The preview was clicked or the preset reloaded: make this tile's preset the current one.
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    // Make a new own preset from this tile's preset under the given display name.
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    // Remove this preset: the receiver deletes the file and, once control has left the tile, the tile.
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    // The search tag was changed and written.
    void searchTagChanged(HDRPresetGroupBox* pPresetGroupBox);

public slots:
    // Reads the preset from its file again (askforreload: after the optional question) and makes it
    // current; bForceUpdate makes the main window recalculate even an already current preset.
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void reloadButtonClicked();
    // Writes the preset to its file; the reload and save buttons go disabled only when it was written,
    // a failed write is reported.
    void saveClicked();
    void labelClicked();
    void favouriteClicked();
    void copyClicked();
    void renameClicked();
    void deleteClicked();
    void tagClicked();

private:
    QPushButton* addButton(const char* icon, const char* tip, void (HDRPresetGroupBox::*slot)());
    // Asks a yes/no question; true for "Ja".
    bool confirm(const QString& title, const QString& text) const;
    // Asks for a text; false when cancelled.
    bool askText(const QString& title, const QString& label, QString* text) const;
    void setEditButtonsEnabled(bool enabled);

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    CPresetFavourites& m_favourites;
    CExposureLabel* m_pPreviewLabel;
    QPushButton* m_pFavouriteButton;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pReloadButton;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pSearchTagButton = nullptr;
    QPushButton* m_pCopyButton;
    QPushButton* m_pDeleteButton = nullptr;
};
