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
// requests. The dock owns the repeating 20 ms preview timer that the main window pauses
// (HDRPresetTimerStopHelper) while it works on the shared post-processing buffers.
//
// Threading: GUI thread only.
#include <QStringList>
#include <QTimer>
#include <QVector>

#include "CPresetFavourites.h"
#include "CUserPresetFiles.h"
#include "HDRDockWidget.h"
#include "IProject.h"

class CDocumentSession;
class CPostProcessing;
class HDRPresetGroupBox;
class IAddonPresets;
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
    // Starts the preview timer (reset: every preview is computed anew) or stops it.
    void CreateAllPreviews(bool reset);
    void StopAllPreviews();
    // The filters' entry points: enable the category buttons that have presets, rebuild the tag
    // list, lay the tiles out.
    void EnableFilterButtons();
    void FillFilterTagComboBoxFromPresets();
    void ReLayout();
    // Makes the first visible tile current and highlights it; false when none is visible.
    bool SelectFirstVisiblePreset();
    void ScrollToEnd();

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
    void shopButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    // One preview step: at most two tiles whose preview is missing get it; the timer stops when
    // none is missing.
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
    // Checks button i alone and filters.
    void selectFilterButton(int i);
    int checkedFilterButton() const;
    // The failed copy or write of an own preset, told to the user.
    void reportWriteFailure(const QString& path);

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    CPresetFavourites m_favourites;
    CUserPresetFiles m_userFiles;
    QWidget* m_pTitleWidget = nullptr;
    QVector<_QPushButton*> m_apCategoryButtons;
    QStringList m_slCategoryNames;
    GUI::CComboBox* m_pTagComboBox = nullptr;
    GUI::QLineEditExt* m_pSearchLineEdit = nullptr;
    QStringList m_slTagList;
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
    QTimer m_PreviewTimer;
    int m_iPreviewsInProgress = 0;
    int m_iFavouritesButtonIndex = -1;
};
