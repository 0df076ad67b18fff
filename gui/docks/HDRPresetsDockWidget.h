#pragma once
// HDRPresetsDockWidget: the presets dock. At construction it lists the system presets
// ("pp_v2_*.ini" of the data folder's "settings/"; without one the program cannot go on and ends
// with -1 after telling the user), the presets of every valid add-on ("<prefix>*.ini" in
// "Addons/settings/" of the per-user folder) and the user's own presets ("pp_vu_*.ini" of the
// per-user folder), in that order, each folder sorted by name, and makes one HDRPresetGroupBox for
// each; every construction step writes its timing line. Above the tiles the title area holds the
// eleven category buttons, the gallery and combine buttons, import, shop and export, the search
// field and the tag list. A click on a tile's preview asks the main window (updatePostProcessing)
// to make its preset the current one; the dock carries out the tiles' copy, delete and favourite
// requests, exports the selected preset to a file and imports preset files as own presets, with a
// report of what was taken and why the rest was not. The dock owns the repeating 20 ms preview timer that the main window pauses
// (HDRPresetTimerStopHelper) while it works on the shared post-processing buffers.
//
// Threading: GUI thread only.
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>

#include "CPresetFavourites.h"
#include "CPresetGallery.h"
#include "CPresetFilter.h"
#include "CPresetTagList.h"
#include "CUserPresetFiles.h"
#include "HDRDockWidget.h"
#include "IProject.h"

class CDocumentSession;
class CPostProcessing;
class HDRPresetGroupBox;
class IAddonPresets;
class IImageWriter;
class IPrompt;
class QGridLayout;
class QPushButton;
class QScrollArea;
class _QPushButton;

namespace GUI {
class CComboBox;
class QLineEditExt;
}  // namespace GUI

class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    static constexpr int kDockWidth = 312;
    static constexpr int kPreviewInterval = 20;  // ms between two preview steps

    // dataFolder: the program's data folder (no trailing "/"); userFolder: the per-user folder with
    // its trailing "/".
    HDRPresetsDockWidget(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent,
                         const QString& dataFolder, const QString& userFolder, const IAddonPresets& addons);
    ~HDRPresetsDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // Re-applies the theme to the search field.
    void SetDynamicStyleSheets();
    // Where the folder the file dialogs remembered last comes from (the main window's settings);
    // without one the import and export dialogs start in the options' presets folder or their own
    // default.
    void SetRememberedFolderSource(std::function<QString()> source) { m_rememberedFolder = std::move(source); }
    // The gallery's links to the main window (preview mode, clock, browser), and the writer of its
    // pictures (not owned; null: JPEG through Qt with the options' quality).
    void SetGalleryHooks(CPresetGallery::SHooks hooks) { m_galleryHooks = std::move(hooks); }
    void SetImageWriter(IImageWriter* writer) { m_pImageWriter = writer; }

    // ----- Previews: computed a few per timer step, the checked category first, only while shown.
    // Restarts preview generation: the current tile (or the first shown one, or tile 0) is previewed
    // and made current at once, the others follow step by step; pending scroll positions of a
    // project are applied once. With false the timer only resumes, keeping the computed previews.
    void CreateAllPreviews(bool reset);
    // Stops preview generation. Called from inside a running step (through event processing), the
    // step ends after its current preview and this returns at once.
    void StopAllPreviews();
    // Stops the timer and clears every tile's picture.
    void ClearAllPreviews();
    // Scroll positions to apply at the next CreateAllPreviews (-1: none); while the dock is not shown they wait
    // for the first range of its laid-out tile area.
    void SetScrollPositionsToRestore(int vertical, int horizontal);

    // ----- Filters: category buttons, search field and tag list.
    // Clicks category button i as the user would; out of range does nothing.
    void SelectFilterButton(int i);
    bool IsFilterButtonChecked(int i) const;
    // The caption of the checked category button (the last checked one); empty when none is.
    QString GetActiveCategoryName() const;
    // Enables each category button that has a complete preset, then refreshes the captions.
    void EnableFilterButtons();
    void UpdateFilterButtonsTexts();
    void FillFilterTagComboBoxFromPresets();
    // Empties the search field and shows the tag list's "empty" entry, without filtering.
    void ClearSearchFilter();

    // ----- Selection, layout and scrolling.
    void ReLayout();
    // Makes the first shown tile current and highlights it; nothing while that is switched off
    // (a search switching to "Alle") or when no tile is shown.
    void SelectFirstVisiblePreset();
    void ScrollToActivePreset();
    void ScrollToEnd();
    // Highlights the tile after asking the main window to make its preset current.
    void LabelClicked(HDRPresetGroupBox* pPresetGroupBox);
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // The tile at that position; null outside the list.
    HDRPresetGroupBox* GetPresetGroupBox(unsigned int position) const;

    // ----- Settings of the post-processing panels applied to every tile's preset (no restart).
    void SetAllStructureData(int type, float value, float f1, float f2, float f3, float f4, bool showDetection,
                             int c1, int c2, int c3, int c4);
    void SetAllFilmTypes(int type);
    void SetAllGreyScale(float colour, float saturation);
    // Reads every preset from its file again and disables its reload button.
    void ResetAllPresets();
    // The preset was edited and differs from its file: its tile enables reload (and save, where it has
    // one), so that a project keeps a copy of it. A preset no tile owns is ignored.
    void MarkPresetChanged(const CPostProcessing* preset);
    // A new project: previews stopped and cleared, every preset read again, the search emptied.
    void NewProject();

    QTimer& PreviewTimer() { return m_PreviewTimer; }
    const QVector<HDRPresetGroupBox*>& Tiles() const { return m_vPresetGroupBoxes; }
    _QPushButton* CategoryButton(int i) const { return m_apCategoryButtons.value(i); }
    QPushButton* GalleryButton() const { return m_pGalleryButton; }
    QPushButton* CombineButton() const { return m_pCombineButton; }
    QPushButton* ImportButton() const { return m_pImportButton; }
    QPushButton* ShopButton() const { return m_pShopButton; }
    QPushButton* ExportButton() const { return m_pExportButton; }
    GUI::QLineEditExt* SearchLineEdit() const { return m_pSearchLineEdit; }
    GUI::CComboBox* TagComboBox() const { return m_pTagComboBox; }
    QScrollArea* PresetScrollArea() const { return m_pPresetScrollArea; }

signals:
    // Make this tile's preset the current one.
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    // bPreview true: compute the tile's preview; false: make the preset current.
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void combineClicked();
    void shopClicked();

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(const QString& path);
    void combineButtonClicked();
    // Publishes the current picture under every shown preset (CPresetGallery).
    void galleryButtonClicked();
    // The gallery and combine buttons are enabled while a merged picture is open.
    void updateDocumentButtons();
    void shopButtonClicked();
    // Writes the selected preset to a file the user names; a preset of another category goes out as
    // an own preset stamped now. Nothing without a selected tile or when the dialog is cancelled.
    void exportButtonClicked();
    // Takes the preset files the user chooses as new own presets, each after CPresetImportCheck,
    // and shows the CPresetImportReport.
    void importButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    void filterTagComboBoxIndexChanged(int index);
    void updateSearchFilterList();
    // One preview step: the next missing preview of the checked category, then the next missing one
    // in list order. Nothing while the dock is hidden; the timer keeps running either way.
    void createOnePreview();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* CreateTitleWidget();
    _QPushButton* CreateCategoryButton(QWidget* parent, const QString& caption, const QString& category, int height);
    HDRPresetGroupBox* CreateHDRPresetGroupBox(const QString& path, bool editButtons);
    // Creates the tiles of paths, in order.
    void createTiles(const QStringList& paths, bool editButtons);
    // Adds a tile with edit buttons for each new own preset file, shows them (switching to "Benutzer"
    // unless "Alle" or "Benutzer" is checked), makes the last one current and scrolls to the end.
    void showNewPresets(const QStringList& paths);
    // The steps of a click on category button i.
    void clickFilterButton(int i);
    int checkedFilterButton() const;
    QVector<CPresetFilter::SButton> filterButtons() const;
    // What the filter rule reads of every tile; the favourites file is read once.
    QVector<CPresetFilter::SItem> filterItems() const;
    void applyCaptions(const QVector<int>& counts);
    // Computes the preview of tile i of a step and tells whether the step may go on.
    bool previewInStep(int i);
    // Applies the scroll positions to restore once the shown dock's tile area has its size.
    void restoreScrollPositions();
    // A failed write or delete of a preset file, told to the user.
    void reportFailure(const QString& title, const QString& text);
    // The start folder of the import and export dialogs.
    QString dialogStartFolder() const;

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    CPresetFavourites m_favourites;
    CUserPresetFiles m_userFiles;
    QString m_sSystemFolder;
    QString m_sUserFolder;
    std::function<QString()> m_rememberedFolder;
    CPresetGallery::SHooks m_galleryHooks;
    IImageWriter* m_pImageWriter = nullptr;
    QWidget* m_pTitleWidget = nullptr;
    QVector<_QPushButton*> m_apCategoryButtons;
    QStringList m_slCategoryNames;
    GUI::CComboBox* m_pTagComboBox = nullptr;
    GUI::QLineEditExt* m_pSearchLineEdit = nullptr;
    CPresetTagList m_tagList;
    QPushButton* m_pGalleryButton = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QPushButton* m_pImportButton = nullptr;
    QPushButton* m_pShopButton = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QScrollArea* m_pPresetScrollArea = nullptr;
    QGridLayout* m_pPresetGridLayout = nullptr;
    QVector<HDRPresetGroupBox*> m_vPresetGroupBoxes;
    int m_iScrollVerPosToRestore = -1;
    int m_iScrollHorPosToRestore = -1;
    QString m_sInfoText;
    bool m_bSelectFirstVisiblePreset = true;
    // The first filtering, during construction, lays nothing out.
    bool m_bFirstFiltering = true;
    QTimer m_PreviewTimer;
    // Preview steps that have not returned. Touched on the GUI thread only, so above 0 means a step
    // is below the caller on this thread's stack.
    int m_iPreviewsInProgress = 0;
    // Set by StopAllPreviews inside a step: the step computes no further preview.
    bool m_bStopRequested = false;
    int m_iFavouritesButtonIndex = -1;
};
