// The RAW adjust dialog's profile row in a temporary home folder: the scan with the automatic profile
// of the master's camera, the order and the check of the listed files, files that share a display
// name, the buttons' states, the questions with and without confirmation, and failed writes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <string>

#include "CComboBox.h"
#include "COptionsStore.h"
#include "CRawModuleProfileControls.h"
#include "CRawModuleValueContainer.h"
#include "RawModuleScene.h"

using namespace RawModuleTest;

namespace {

using V = SRawModuleData;
namespace fs = std::filesystem;

const QString kAuto = "Canon EOS 5D - ISO 100";

// The lines of the dialog's own classes in captured output (the profile files' lines left out).
std::string ownLines(const std::string& out)
{
    std::string kept;
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = std::min(out.find('\n', at), out.size());
        if (out.compare(at, 10, "CRawModule") == 0) kept += out.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return kept;
}

class RawModuleProfileRow : public ::testing::Test {
protected:
    RawModuleProfileRow() : m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", QByteArray::fromStdString(m_home.path().string()));
        CExposure& master = scene.Exposure(0);
        master.m_bMaster = true;
        master.SetCameraMaker(" Canon Inc. ");
        master.SetCameraModel("Canon EOS 5D");
        master.SetISOSpeedRatings(100);
        dialog.ValueContainer()->SetValuesActive();
    }
    ~RawModuleProfileRow() override
    {
        Options().m_bAutoSafeBox = true;
        qputenv("HOME", m_oldHome);
    }

    COptionsStore& Options() { return dialog.Session().Options(); }
    fs::path Folder() const { return m_home.path() / "Quillon Series" / "Camera Profiles"; }
    // Writes a valid profile file: the defaults with the colour balance at cr, under display name.
    void WriteProfile(const QString& fileName, const QString& name, float cr)
    {
        CRawModuleProfile p;
        p.m_strFileName = fileName;
        p.m_ProfileData = dialog.DefaultData();
        p.m_ProfileData.m_strName = name;
        p.m_ProfileData.m_strHash = CRawModuleProfile::HashFilename(fileName);
        p.m_ProfileData.SetValue(V::eCOLORBALANCE_CR, cr);
        ASSERT_TRUE(p.Store(dialog.ValueContainer()));
    }
    // The colour balance value stored in a file.
    float StoredCr(const QString& fileName)
    {
        CRawModuleProfile p;
        EXPECT_TRUE(p.Load(fileName, dialog.DefaultData(), dialog.ValueContainer()));
        return p.m_ProfileData.GetValue(V::eCOLORBALANCE_CR);
    }
    QStringList Entries() const
    {
        QStringList names;
        for (int i = 0; i < row.ProfileComboBox()->count(); ++i) names << row.ProfileComboBox()->itemText(i);
        return names;
    }
    int EntryOf(const QString& name) const { return row.ProfileComboBox()->findText(name); }
    void Select(int entry) { row.ProfileComboBox()->setCurrentIndex(entry); }
    // A value away from the selected profile's, as the control panel would set it.
    void ChangeValue()
    {
        dialog.m_Data.SetValue(V::eCOLORBALANCE_MG, 0.9f);
        dialog.UpdateControls();
    }
    bool ResetEnabled() const { return row.ResetToProfileButton()->isEnabled(); }
    bool SaveEnabled() const { return row.SaveButton()->isEnabled(); }
    bool AutoEnabled() const { return row.AutoProfileButton()->isEnabled(); }

    TestSupport::TempDir m_home;
    QByteArray m_oldHome;
    Scene scene{1, QSize(400, 300), QSize(200, 150)};
    CRawModule& dialog = scene.Dialog();
    CRawModuleProfileControls& row = *dialog.ProfileControls();
    ScriptedPrompt& prompt = static_cast<ScriptedPrompt&>(dialog.Prompt());
};

TEST_F(RawModuleProfileRow, AnEmptyFolderGetsTheAutomaticProfileWhichTheShowSelects)
{
    testing::internal::CaptureStdout();
    row.Init();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(fs::is_regular_file(Folder() / "Canon EOS 5D - ISO 100.prf"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
    EXPECT_EQ(row.ProfileLabel()->text(), "Profile (1):");
    EXPECT_EQ(Entries(), QStringList{kAuto});
    EXPECT_EQ(row.ProfileComboBox()->currentIndex(), -1);  // nothing is applied by the scan
    EXPECT_EQ(row.GetAutoProfileIdx(), 0);
    EXPECT_TRUE(prompt.asked.empty());

    QSignalSpy applied(&row, &CRawModuleProfileControls::SigProfileDataSet);
    dialog.m_Data.SetValue(V::eCOLORBALANCE_MG, 0.9f);
    row.OnSetAutoProfile();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied[0], (QList<QVariant>{true, true}));
    EXPECT_EQ(row.ProfileComboBox()->currentIndex(), 0);
    EXPECT_EQ(dialog.m_Data.m_strName, kAuto);
    EXPECT_EQ(dialog.m_Data.m_strHash, CRawModuleProfile::HashFilename(kAuto + ".prf"));
    EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(dialog.DefaultData()));
    // Already current: the button does nothing.
    row.OnSetAutoProfile();
    EXPECT_EQ(applied.count(), 1);

    // The next scan finds the written file and writes nothing more.
    row.Init();
    EXPECT_EQ(Entries(), QStringList{kAuto});
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

TEST_F(RawModuleProfileRow, NamesSortCapitalsFirstAndRenamedFilesAreLeftOut)
{
    WriteProfile("zeta.prf", "beta", 0.1f);
    WriteProfile("a.prf", "Zeta", 0.2f);
    WriteProfile("m.prf", "Alpha", 0.3f);
    WriteProfile("moved.prf", "Moved", 0.4f);
    fs::rename(Folder() / "moved.prf", Folder() / "renamed.prf");
    testing::internal::CaptureStdout();
    row.Init();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string hash = CRawModuleProfile::HashFilename("moved.prf").toStdString();
    const std::size_t reason = out.find("strHash isn't valid: " + hash);
    const std::size_t skipped = out.find("Profile isn't valid: renamed.prf\n");
    ASSERT_NE(reason, std::string::npos) << out;
    ASSERT_NE(skipped, std::string::npos) << out;
    EXPECT_LT(reason, skipped);

    EXPECT_EQ(Entries(), (QStringList{"Alpha", kAuto, "Zeta", "beta"}));
    EXPECT_EQ(row.ProfileLabel()->text(), "Profile (4):");
    EXPECT_EQ(row.GetAutoProfileIdx(), 1);
    // Each entry applies the profile of its name.
    const struct {
        const char* name;
        float cr;
    } cases[] = {{"Alpha", 0.3f}, {"Zeta", 0.2f}, {"beta", 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(EntryOf(c.name));
        EXPECT_EQ(dialog.m_Data.m_strName, c.name);
        EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_CR), c.cr);
    }
}

TEST_F(RawModuleProfileRow, FilesSharingADisplayNameStayTwoProfilesWithTwoFiles)
{
    WriteProfile("first.prf", "Studio", 0.2f);
    WriteProfile("second.prf", "Studio", 0.8f);
    row.Init();
    ASSERT_EQ(Entries(), (QStringList{kAuto, "Studio", "Studio"}));

    // The second entry applies the second file, and saving it writes that file only.
    Select(2);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_CR), 0.8f);
    EXPECT_EQ(row.CurrentProfile().m_strFileName, "second.prf");
    Select(1);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_CR), 0.2f);
    Select(2);
    dialog.m_Data.SetValue(V::eCOLORBALANCE_CR, 0.6f);
    ASSERT_TRUE(row.SaveProfile());
    EXPECT_FLOAT_EQ(StoredCr("second.prf"), 0.6f);
    EXPECT_FLOAT_EQ(StoredCr("first.prf"), 0.2f);
    // The row's own copies follow the files.
    Select(1);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_CR), 0.2f);
    Select(2);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_CR), 0.6f);
}

TEST_F(RawModuleProfileRow, ButtonsFollowTheSelectionAndTheValues)
{
    WriteProfile("other.prf", "Other", 0.7f);
    row.Init();
    row.UpdateControls();
    EXPECT_FALSE(ResetEnabled());
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(AutoEnabled());  // nothing selected

    row.OnSetAutoProfile();
    EXPECT_FALSE(ResetEnabled());
    EXPECT_FALSE(AutoEnabled());  // the automatic entry is current
    Select(EntryOf("Other"));
    EXPECT_FALSE(SaveEnabled());
    EXPECT_TRUE(AutoEnabled());
    ChangeValue();
    EXPECT_TRUE(ResetEnabled());
    EXPECT_TRUE(SaveEnabled());

    // Saving makes the profile's values the dialog's: both disabled again.
    Options().m_bAutoSafeBox = false;
    testing::internal::CaptureStdout();
    row.OnSaveProfile();
    EXPECT_EQ(ownLines(testing::internal::GetCapturedStdout()),
              "CRawModuleProfileControls::OnSaveProfile() -> Security query suppressed.\n");
    dialog.UpdateControls();
    EXPECT_FALSE(ResetEnabled());
    EXPECT_FALSE(SaveEnabled());
    CRawModuleProfile stored;
    ASSERT_TRUE(stored.Load("other.prf", dialog.DefaultData(), dialog.ValueContainer()));
    EXPECT_FLOAT_EQ(stored.m_ProfileData.GetValue(V::eCOLORBALANCE_MG), 0.9f);
    EXPECT_EQ(stored.m_ProfileData.m_strName, "Other");

    // With no entry selected nothing is written.
    Select(-1);
    EXPECT_FALSE(row.CurrentProfile().IsSet());
    EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(dialog.DefaultData()));  // the defaults are applied
    const auto before = fs::last_write_time(Folder() / "other.prf");
    dialog.m_Data.SetValue(V::eCOLORBALANCE_MG, 0.1f);
    EXPECT_FALSE(row.SaveProfile());
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2);
    EXPECT_EQ(fs::last_write_time(Folder() / "other.prf"), before);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(RawModuleProfileRow, QuestionsAskWhileConfirmationIsOnAndPrintWhileOff)
{
    WriteProfile("other.prf", "Other", 0.7f);
    row.Init();
    Select(EntryOf("Other"));
    ChangeValue();

    // "Nein" changes nothing, "Ja" puts the stored values back.
    prompt.Script({1, 0});
    row.OnResetToProfile();
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_MG), 0.9f);
    row.OnResetToProfile();
    EXPECT_TRUE(dialog.m_Data.AreSettingsEqual(row.GetCurrentProfileData()));
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].title, "Einstellungen zurücksetzen");
    EXPECT_EQ(prompt.asked[0].text, "Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?");
    EXPECT_EQ(prompt.asked[0].buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(prompt.asked[0].defaultButton, 1);

    // Unchanged values are not offered for saving on closing; changed ones are.
    prompt.asked.clear();
    row.SaveProfileQuestion();
    EXPECT_TRUE(prompt.asked.empty());
    ChangeValue();
    prompt.Script({1, 1});
    row.SaveProfileQuestion();
    row.OnSaveProfile();
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].title, "Profil speichern");
    EXPECT_EQ(prompt.asked[0].text, "Soll das Profil gespeichert werden?");
    EXPECT_EQ(prompt.asked[1].title, "Einstellungen speichern");
    EXPECT_EQ(prompt.asked[1].text, "Sollen die Einstellungen gespeichert werden?");
    EXPECT_FLOAT_EQ(StoredCr("other.prf"), 0.7f);
    CRawModuleProfile stored;
    ASSERT_TRUE(stored.Load("other.prf", dialog.DefaultData(), dialog.ValueContainer()));
    EXPECT_FLOAT_EQ(stored.m_ProfileData.GetValue(V::eCOLORBALANCE_MG),
                    dialog.DefaultData().GetValue(V::eCOLORBALANCE_MG));  // not saved on "Nein"

    // Questions off: each operation prints its line and goes on as on "Ja".
    Options().m_bAutoSafeBox = false;
    prompt.asked.clear();
    testing::internal::CaptureStdout();
    row.SaveProfileQuestion();
    ChangeValue();
    dialog.m_Data.SetValue(V::eCOLORBALANCE_MG, 0.3f);
    row.OnResetToProfile();
    const std::string out = ownLines(testing::internal::GetCapturedStdout());
    EXPECT_EQ(out,
              "CRawModuleProfileControls::SaveProfileQuestion() -> Security query suppressed.\n"
              "CRawModuleProfileControls::OnResetToProfile() -> Security query suppressed.\n");
    EXPECT_TRUE(prompt.asked.empty());
    ASSERT_TRUE(stored.Load("other.prf", dialog.DefaultData(), dialog.ValueContainer()));
    EXPECT_FLOAT_EQ(stored.m_ProfileData.GetValue(V::eCOLORBALANCE_MG), 0.9f);
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_MG), 0.9f);  // reset to the saved values
}

TEST_F(RawModuleProfileRow, FailedWritesAreReportedAndListNothing)
{
    // The folder's place is taken by a file: the automatic profile cannot be written.
    fs::create_directories(Folder().parent_path());
    std::ofstream(Folder()) << "not a folder";
    row.Init();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_TRUE(prompt.asked[0].text.contains(kAuto + ".prf"));
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(row.ProfileLabel()->text(), "Profile (0):");
    EXPECT_EQ(row.GetAutoProfileIdx(), -1);

    // A profile whose file became a folder: the save is reported and the dialog keeps its values
    // and its enabled buttons.
    fs::remove(Folder());
    WriteProfile("other.prf", "Other", 0.7f);
    row.Init();
    Select(EntryOf("Other"));
    ChangeValue();
    fs::remove(Folder() / "other.prf");
    fs::create_directory(Folder() / "other.prf");
    Options().m_bAutoSafeBox = false;
    prompt.asked.clear();
    testing::internal::CaptureStdout();
    row.OnSaveProfile();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_TRUE(prompt.asked[0].text.contains("other.prf"));
    EXPECT_FLOAT_EQ(dialog.m_Data.GetValue(V::eCOLORBALANCE_MG), 0.9f);
    EXPECT_FLOAT_EQ(row.GetCurrentProfileData().GetValue(V::eCOLORBALANCE_MG),
                    dialog.DefaultData().GetValue(V::eCOLORBALANCE_MG));
    dialog.UpdateControls();
    EXPECT_TRUE(ResetEnabled());
    EXPECT_TRUE(SaveEnabled());
}

}  // namespace
