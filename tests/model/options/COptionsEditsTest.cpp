// The options dialog's change rules without widgets: the messages (user edits only), the export name
// rules, the editor choice and the program-path check, the preview-mode buttons, the undo-save switch,
// the apply switch with defaults, apply and cancel, and the tab help texts.
#include <filesystem>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "COptions.h"
#include "COptionsEdits.h"
#include "COptionsStore.h"
#include "MP_Settings.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace {

// A store of its own in a home folder of its own (the language goes to language.ini there).
class OptionsEditsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order of this list: m_dir has to exist
    // before m_folder can create the subfolder in it, and the store and prompt before m_edits,
    // which takes both. The comma expression creates the folder first and then yields its path as
    // the value.
    OptionsEditsTest()
        : m_home(qgetenv("HOME")),
          m_folder((std::filesystem::create_directories(m_dir.file("Brelvio 5")), m_dir.file("Brelvio 5").string())),
          m_store(QString::fromStdString(m_folder) + "/"),
          m_edits(m_store, m_prompt, Program())
    {
        // HOME is switched only after m_home has captured the earlier value.
        qputenv("HOME", QByteArray::fromStdString(m_dir.path().string()));
    }
    ~OptionsEditsTest() override
    {
        // The options singleton goes while HOME still names the temporary folder; only then is the
        // old value put back.
        COptions::destroy();
        qputenv("HOME", m_home);
    }
    static QString Program() { return QStringLiteral("C:\\Programs\\Brelvio\\brelvio.exe"); }

    // Keep this order. Destruction runs in reverse, so m_edits goes before the prompt and store it
    // was given, and the folder goes last.
    TestSupport::TempDir m_dir;
    QByteArray m_home;
    std::string m_folder;
    COptionsStore m_store;
    ScriptedPrompt m_prompt;
    COptionsEdits m_edits;
};

// Both functions are static and work on their arguments alone, so this test needs no fixture,
// store or prompt.
TEST(COptionsEdits, ExportNamesAreCleanedAndShownAsAnExample)
{
    struct Clean {
        const char* in;
        const char* out;
    };
    // Each refused character becomes one underscore. Replacement counts characters, not UTF-8
    // bytes: "ü" and "ß" give two underscores, not four. The dot is refused too, so "z.tif" ends
    // as "z_tif".
    for (const Clean& c : {Clean{"Bild!", "Bild_"}, Clean{"Grüße 1", "Gr__e 1"}, Clean{"a-b+(c)_d #9", "a-b+(c)_d #9"},
                           Clean{"x/y\\z.tif", "x_y_z_tif"}, Clean{"", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(COptionsEdits::CleanName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
    struct Example {
        const char *prefix, *suffix;
        int format;
        const char* text;
    };
    // The format number picks the ending: 0 gives .tif, 1 gives .jpg and 2 gives .tiff. An empty
    // prefix or suffix also drops its underscore, hence "Export_Dateiname" without a trailing one.
    for (const Example& e : {Example{"Export", "", 2, "-> <b>Export_Dateiname.tiff</b>"},
                             Example{"", "final", 1, "-> <b>Dateiname_final.jpg</b>"},
                             Example{"a", "b", 0, "-> <b>a_Dateiname_b.tif</b>"}}) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(COptionsEdits::ExampleName(e.prefix, e.suffix, e.format), e.text);
    }
}

TEST_F(OptionsEditsTest, MessagesFollowTheUsersOwnEditsOnly)
{
    const QString restart = "Messagebox Erfordert einen Neustart des Programms.";
    const QString danger = "Das Abschalten der Sicherheitsabfragen ist gefährlich.";
    struct Case {
        const char* name;
        COptionsEdits::EControl control;
        bool safeBox, loading;
        QStringList asked;
    };
    using C = COptionsEdits::EControl;
    // The danger text needs all three: the safety box control, the box now off, and no loading in
    // progress. Changing any one of them leaves the list of messages empty.
    const Case cases[] = {{"language chosen", C::eLanguage, true, false, {restart}},
                          {"language loaded", C::eLanguage, true, true, {}},
                          {"safety questions off", C::eAutoSafeBox, false, false, {danger}},
                          {"safety questions on", C::eAutoSafeBox, true, false, {}},
                          {"safety questions loaded off", C::eAutoSafeBox, false, true, {}},
                          {"other control", C::eOther, false, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompt is shared by all cases of the loop, so messages of the previous case must go
        // first.
        m_prompt.asked.clear();
        m_edits.Shown();
        // Changed() receives only the control, so the new value has to be in the store before the
        // call.
        m_store.m_bAutoSafeBox = c.safeBox;
        if (c.loading) {
            // The guard marks loading for as long as it lives, so Changed() must be called inside
            // this block.
            COptionsEdits::CLoading loading(m_edits);
            m_edits.Changed(c.control);
        } else {
            m_edits.Changed(c.control);
        }
        EXPECT_EQ(m_prompt.AskedTexts(), c.asked);
        EXPECT_TRUE(m_edits.ApplyEnabled());  // loads count as changes for apply
        for (const IPrompt::SQuestion& q : m_prompt.asked) {
            EXPECT_EQ(q.icon, IPrompt::EIcon::eWarning);
            EXPECT_EQ(q.buttons, QStringList{"Ok"});
        }
    }
}

TEST_F(OptionsEditsTest, ChangesCleanTheNamesAndClearEditorsNamingTheProgram)
{
    m_store.m_sExportPrefix = "Bild!";
    m_store.m_sExportSuffix = "v2.1";
    // The second entry differs from Program() in case and slashes and carries an argument, yet it
    // counts as the program. The fourth is an exact match.
    m_store.m_asExternal = {"/usr/bin/gimp", "c:/programs/BRELVIO/Brelvio.EXE --x", "",
                            "C:\\Programs\\Brelvio\\brelvio.exe"};
    m_edits.Changed();
    EXPECT_EQ(m_store.m_sExportPrefix, "Bild_");
    EXPECT_EQ(m_store.m_sExportSuffix, "v2_1");
    EXPECT_EQ(m_store.m_asExternal, (std::array<QString, 4>{"/usr/bin/gimp", "", "", ""}));
    // Two entries were cleared, but the user is told once.
    EXPECT_EQ(m_prompt.AskedTexts(), QStringList{"Unzulässiger Export exe Pfad gefunden"});

    m_prompt.asked.clear();
    m_edits.Changed();  // nothing left to clean or clear
    EXPECT_TRUE(m_prompt.asked.empty());
    // An empty program path matches nothing, not even the empty entries now in the list.
    EXPECT_TRUE(COptionsEdits::EditorsNamingProgram(m_store.m_asExternal, QString()).empty());
}

TEST_F(OptionsEditsTest, ExactlyOneEditorIsChosenAndOnlyProgramsAreTaken)
{
    struct Click {
        int row;
        bool checkedNow;
        int chosen;
    };
    // Row 2 chosen, then its box clicked again (unchecked): the first editor; row 3 with an empty text.
    for (const Click& c : {Click{2, true, 2}, Click{2, false, 0}, Click{3, true, 3}, Click{7, true, 0}}) {
        SCOPED_TRACE(c.row);
        m_edits.EditorBoxClicked(c.row, c.checkedNow);
        EXPECT_EQ(m_store.m_iExternal, c.chosen);
        // The flags must agree with the index: one is set, the other three are clear.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(m_store.m_abExternalChecked[std::size_t(i)], i == c.chosen);
    }

    const QString program = QString::fromStdString(m_dir.file("editor").string());
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(m_edits.ChooseEditor(1, program));  // not executable
    EXPECT_EQ(m_store.m_asExternal[1], "");
    // The count also covers the clicks above, so choosing row 3 with its empty text asked nothing.
    // The assertion protects the access to the first element below.
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].title, "Warnung");
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));
    EXPECT_TRUE(m_edits.ChooseEditor(1, program));
    EXPECT_EQ(m_store.m_asExternal[1], program);
    // A folder is refused although it exists, and the path accepted before stays in place.
    EXPECT_FALSE(m_edits.ChooseEditor(1, QString::fromStdString(m_dir.path().string())));  // a folder
    EXPECT_EQ(m_store.m_asExternal[1], program);
}

TEST_F(OptionsEditsTest, PreviewModeButtonsExcludeEachOtherAndLockTheSize)
{
    struct Click {
        const char* name;
        bool oneToOne, down;
        bool expect1to1, expectFast, sizeOpen;
    };
    // The clicks build on each other in one store. The second presses 1:1 without releasing the
    // fast button first, so that press alone has to clear it. The size opens again only when
    // neither is down.
    const Click clicks[] = {{"schnell down", false, true, false, true, false},
                            {"1:1 down while schnell is down", true, true, true, false, false},
                            {"1:1 released", true, false, false, false, true}};
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        m_edits.PreviewModeClicked(c.oneToOne, c.down);
        EXPECT_EQ(m_store.m_bPreview1to1, c.expect1to1);
        EXPECT_EQ(m_store.m_bPreviewFast, c.expectFast);
        EXPECT_EQ(m_store.m_bPreviewSizeEnabled, c.sizeOpen);
        EXPECT_EQ(m_store.PreviewMode(), c.expectFast ? 2 : c.expect1to1 ? 1 : 0);
    }
}

TEST_F(OptionsEditsTest, UndoSaveReachesTheEngineAtOnce)
{
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        m_edits.Shown();
        m_edits.UndoSaveClicked(on);
        // No Apply() comes between the click and this check.
        EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), on ? 1 : 0);
        EXPECT_EQ(m_store.m_bUndoSave, on);
        EXPECT_TRUE(m_edits.ApplyEnabled());
    }
}

TEST_F(OptionsEditsTest, DefaultsOfATabApplyAndCancel)
{
    m_store.m_sExportPrefix = "pre";
    m_store.m_iSaveFormat = 0;
    m_store.m_iJpgQuality = 50;
    m_store.m_bAutoSafeBox = false;
    // This fixes the values that both Cancel() calls below must bring back.
    ASSERT_TRUE(m_edits.Apply());
    EXPECT_FALSE(m_edits.ApplyEnabled());

    m_edits.Defaults(COptionsEdits::eTAB_EXPORT);
    EXPECT_EQ(m_store.m_sExportPrefix, "");
    EXPECT_EQ(m_store.m_iSaveFormat, 2);
    // JPG quality is not among the export tab's defaults, so 50 survives while the format goes
    // from 0 to 2.
    EXPECT_EQ(m_store.m_iJpgQuality, 50);
    EXPECT_TRUE(m_edits.ApplyEnabled());
    m_edits.Cancel();
    EXPECT_EQ(m_store.m_sExportPrefix, "pre");
    EXPECT_EQ(m_store.m_iSaveFormat, 0);

    // Defaults of the automatics tab switch the safety questions on again without a word; the stored
    // "off" loaded by cancel shows nothing either.
    m_edits.Defaults(COptionsEdits::eTAB_AUTOMATICS);
    EXPECT_TRUE(m_store.m_bAutoSafeBox);
    // The defaults of one tab leave the other tabs' values alone.
    EXPECT_EQ(m_store.m_sExportPrefix, "pre");
    m_edits.Cancel();
    EXPECT_FALSE(m_store.m_bAutoSafeBox);
    // This covers the whole test: neither call of Defaults() nor of Cancel() may ask anything.
    EXPECT_TRUE(m_prompt.asked.empty());
    m_edits.Shown();
    EXPECT_FALSE(m_edits.ApplyEnabled());
    EXPECT_FALSE(m_store.m_bApplied);
}

TEST(COptionsEdits, TabHelpTexts)
{
    // Adjacent literals are joined without a separator, so the keys run together in the expected
    // text. The program and export tabs share it.
    const QString program =
        "HDROptionsWindow ProgrammHDROptionsWindow ToolTipsHDROptionsWindow GammaConversion"
        "HDROptionsWindow UndoHDROptionsWindow Previewsize";
    EXPECT_EQ(COptionsEdits::TabHelp(COptionsEdits::eTAB_PROGRAM), program);
    EXPECT_EQ(COptionsEdits::TabHelp(COptionsEdits::eTAB_EXPORT), program);
    EXPECT_EQ(COptionsEdits::TabHelp(COptionsEdits::eTAB_FILEFORMAT), "HDROptionsWindow Fileformat");
    EXPECT_EQ(COptionsEdits::TabHelp(COptionsEdits::eTAB_AUTOMATICS), "HDROptionsWindow Automatics");
}

}  // namespace
