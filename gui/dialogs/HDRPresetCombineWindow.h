#pragma once
// HDRPresetCombineWindow: builds a new own preset from two presets A and B of the presets dock: every
// operator of A followed by every operator of B, under the name "A + B". A, B and the combination are
// shown as preset tiles with previews of the open series. At each opening the window takes a free own
// preset file for the combination and writes scratch copies of A and B ("_tempA.ini", "_tempB.ini")
// into the per-user folder; closing removes the scratch files and, unless the user confirmed, the
// combination's file, and only ever a file this window wrote itself. The dock's presets are only read.
// Names are asked through the prompt.
//
// Threading: GUI thread only; the caller keeps the dock's preview timer stopped while it is shown.
#include <QString>

#include "CPresetFavourites.h"
#include "HDRInfoDialog.h"

class CDocumentSession;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class IPrompt;
class QPushButton;
class QTabWidget;

namespace GUI {
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kResultWidth = 596;
    static constexpr int kResultHeight = 320;

    // userFolder: the per-user folder with its trailing "/"; dock may be null (nothing is offered).
    HDRPresetCombineWindow(CDocumentSession& session, IPrompt& prompt, QWidget* parent, HDRPresetsDockWidget* dock,
                           const QString& userFolder);
    ~HDRPresetCombineWindow() override;

    // Closes the window when it is shown (a new project); nothing otherwise.
    void CloseControlled();

    QString TempPathA() const { return m_sUserFolder + QStringLiteral("_tempA.ini"); }
    QString TempPathB() const { return m_sUserFolder + QStringLiteral("_tempB.ini"); }
    // The combination's file of the current opening; empty before the first.
    const QString& ResultFilePath() const { return m_sResultFilePath; }

    // The parts, for tests.
    GUI::CComboBox* PresetAComboBox() const { return m_pPresetAComboBox; }
    GUI::CComboBox* PresetBComboBox() const { return m_pPresetBComboBox; }
    HDRPresetGroupBox* PresetAGroupBox() const { return m_pPresetAGroupBox; }
    HDRPresetGroupBox* PresetBGroupBox() const { return m_pPresetBGroupBox; }
    HDRPresetGroupBox* ResultGroupBox() const { return m_pResultGroupBox; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    QTabWidget* TabWidget() const { return m_pTabWidget; }

public slots:
    void presetSelected(int);
    void tabChanged(int index);
    void confirmClicked();
    void cancelClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillComboBoxes();
    // The dock tile an entry names; null when there is none.
    HDRPresetGroupBox* dockTile(const GUI::CComboBox* comboBox) const;
    // Binds a window tile to a file and computes its preview.
    void showInTile(HDRPresetGroupBox* tile, const QString& path);
    void removeOwnFiles();

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    HDRPresetsDockWidget* m_pPresetsDockWidget;
    QString m_sUserFolder;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pPresetAComboBox = nullptr;
    GUI::CComboBox* m_pPresetBComboBox = nullptr;
    HDRPresetGroupBox* m_pPresetAGroupBox = nullptr;
    HDRPresetGroupBox* m_pPresetBGroupBox = nullptr;
    HDRPresetGroupBox* m_pResultGroupBox = nullptr;
    QString m_sResultFilePath;
    bool m_bResultConfirmed = false;
    // What this opening wrote: only these files are removed again.
    bool m_bResultWritten = false;
    bool m_bTempWritten = false;
    QString m_sSavedInfoText;
    // The window's tiles read the favourites list; their buttons are hidden, so it never changes here.
    CPresetFavourites m_favourites;
};
