#pragma once
// CRawModuleProfileControls: the profile row of the RAW adjust dialog: the number of profiles, a
// reset button, the list of the valid camera profiles of the profile folder (CRawModuleProfile),
// a save button and a button that selects the automatic profile of the open series' camera.
//
// Every opening (Init) rescans the folder, writes the automatic profile ("<maker> <model> - ISO
// <n>.prf") when none of that name exists yet and selects nothing; the dialog's show then selects
// the automatic profile. A selected profile reaches the dialog's record through SigProfileDataSet.
//
// Entries: the profiles sorted by display name (case-sensitive code order); each entry carries the
// index of its own profile in m_Profiles, so two files that share a display name stay two entries
// with two files. A profile is listed only once its file exists: a write that fails is reported
// through the prompt and leaves the row and the dialog's values as they were.
//
// Questions go through the dialog's prompt while "Sicherheitsabfragen immer anzeigen" is on;
// otherwise a line on standard output says so and the operation goes on as on "Ja".
//
// Threading: GUI thread only.
#include <QVarLengthArray>

#include "CRawModuleProfile.h"
#include "CSectionFrame.h"

class CRawModule;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CComboBox;
}

class CRawModuleProfileControls : public GUI::CSectionFrame {
    Q_OBJECT
public:
    static constexpr int kButtonSize = 26;

    CRawModuleProfileControls(CRawModule& dialog, QWidget* parent);

    // Rescans the profile folder, writes the automatic profile when it is missing and refills the
    // list with nothing selected; nothing is applied to the dialog.
    void Init();
    // The profile the dialog last received: the selected one, or a cleared profile with the
    // defaults' values when none is selected.
    const SRawModuleData& GetCurrentProfileData() const { return m_CurrentProfile.m_ProfileData; }
    const CRawModuleProfile& CurrentProfile() const { return m_CurrentProfile; }
    // Index of the first profile with that display name (exact), or -1.
    int FindProfile(const QString& name) const;
    // Reset and save while the dialog's values differ from the selected profile's; the automatic
    // button while another entry than the automatic one is selected.
    void UpdateControls();
    // On closing: offers to save values that differ from the selected profile's.
    void SaveProfileQuestion();
    // Writes the dialog's record into the selected profile's file; false, with the failure
    // reported and nothing changed, when the file could not be written; false without a word while
    // nothing is selected.
    bool SaveProfile();
    QString HashFilename(const QString& fileName) const { return CRawModuleProfile::HashFilename(fileName); }

    int GetAutoProfileIdx() const { return m_iAutoProfileIdx; }
    const QVarLengthArray<CRawModuleProfile, 256>& Profiles() const { return m_Profiles; }
    QLabel* ProfileLabel() const { return m_pProfileLabel; }
    GUI::CComboBox* ProfileComboBox() const { return m_pProfileComboBox; }
    QPushButton* ResetToProfileButton() const { return m_pResetToProfileButton; }
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* AutoProfileButton() const { return m_pAutoProfileButton; }

signals:
    // GetCurrentProfileData is to become the dialog's record; bOpenModifiedGroups opens the
    // modified groups, bUpdateImages recalculates the previews.
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnProfileSelected(int iCBIdx);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnSetAutoProfile();

private:
    // True when the user agreed or questions are off (then the line "<method> -> Security query
    // suppressed." is printed).
    bool Confirm(const char* method, const QString& title, const QString& text);
    // Writes profile; reports a failure through the prompt.
    bool Store(const CRawModuleProfile& profile);
    bool HasValidEntry() const;

    CRawModule& m_Dialog;
    CRawModuleProfile m_CurrentProfile;
    QVarLengthArray<CRawModuleProfile, 256> m_Profiles;
    int m_iAutoProfileIdx = -1;
    QVBoxLayout* m_pLayout = nullptr;
    QLabel* m_pProfileLabel = nullptr;
    QPushButton* m_pResetToProfileButton = nullptr;
    GUI::CComboBox* m_pProfileComboBox = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pAutoProfileButton = nullptr;
};
