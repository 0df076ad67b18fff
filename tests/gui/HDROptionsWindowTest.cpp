// The settings window offscreen over a started options store: its tabs and pages, the language list,
// the free-space range, the export names, the editor rows, the preview-mode buttons, the tab help in the
// info dock and the help area, the hidden luminance group, and defaults, apply and cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <filesystem>
#include <fstream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CInfoDock.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "HDRInputDialog.h"
#include "HDROptionsWindow.h"
#include "HDRSlider.h"
#include "MP_Settings.h"
#include "ModelTestSupport.h"
#include "QLineEditExt.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace {

// The main window's part: an info dock whose text the window borrows.
class DockHost : public GUI::IInfoHost {
public:
    // Set puts this host in place and hands back the one before it; the destructor returns that
    // one, so the registration lasts exactly as long as the object.
    explicit DockHost(CInfoDock& dock) : m_dock(dock) { m_previous = Set(this); }
    ~DockHost() override { Set(m_previous); }
    bool InfoShown() const override { return true; }
    void SetInfoShown(bool) override {}
    // Reading and writing both go straight to the dock, so the text the window saves, replaces and
    // puts back can be checked on the dock itself.
    QString InfoText() const override { return m_dock.Text(); }
    void HideInfoDock() override {}
    void ShowInfoText(const QString& html) override { m_dock.UpdateText(html); }
    QRect MainWindowGeometry() const override { return QRect(0, 0, 1600, 1000); }

private:
    // Only a reference: the dock has to be declared before the host and outlive it.
    CInfoDock& m_dock;
    GUI::IInfoHost* m_previous;
};

// A home folder of its own with the per-user folder, translations written for the test, a session
// whose options store was started as the program starts it.
class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = qgetenv("HOME");
        // HOME is switched before the session exists, so anything that looks it up from then on
        // lands in the temporary folder.
        qputenv("HOME", QByteArray::fromStdString(m_dir.path().string()));
        std::filesystem::create_directories(m_dir.file("Brelvio 5"));
        std::filesystem::create_directories(m_dir.file("translations"));
        COptions::SetTranslationFolder(QString::fromStdString(m_dir.file("translations").string()));
        m_session = std::make_unique<CDocumentSession>(Folder());
    }
    void TearDown() override
    {
        // The window was built on a reference to the session, so it goes first; the options
        // singleton and the static translation folder follow, so that the next test starts without
        // them.
        m_window.reset();
        m_session.reset();
        COptions::destroy();
        COptions::SetTranslationFolder(QString());
        qputenv("HOME", m_home);
    }
    // Ends with a slash because the tests append "options.ini" directly.
    QString Folder() const { return QString::fromStdString(m_dir.file("Brelvio 5").string()) + "/"; }
    // Reaches the store through the current session, so a reference kept from here ends when
    // m_session is replaced.
    COptionsStore& Options() { return m_session->Options(); }

    // Starts the store on a volume of volumeGB (-1: the query fails) and builds the window.
    HDROptionsWindow& Started(double volumeGB = 500)
    {
        // The volume is captured by value because the store keeps the query after this call
        // returns. Query and prompt are both set before Start, so starting already works with
        // them.
        Options().SetVolumeQuery([volumeGB](const QString&) { return volumeGB; });
        Options().SetPrompt(&m_prompt);
        Options().Start();
        // The assignment builds the new window before it deletes an old one. Tests that call
        // Started in a loop therefore reset m_window first. Store and window share one prompt, so
        // m_prompt.asked collects the questions of both.
        m_window = std::make_unique<HDROptionsWindow>(*m_session, m_prompt, nullptr, Program());
        return *m_window;
    }
    // Shows the window as the main window does (without running it) and leaves it open.
    void Show()
    {
        m_window->show();
        QApplication::processEvents();
    }
    // The path handed to the window as the running program's own; the fixture creates no file
    // there.
    QString Program() const { return QString::fromStdString(m_dir.file("bin/brelvio").string()); }

    // A translation of the locale with the given texts of the dialog's context.
    void Translation(const std::string& locale, const std::vector<std::pair<std::string, std::string>>& texts)
    {
        // The source text lies beside the translations folder, not in it, so that folder holds
        // compiled files only.
        const std::string ts = m_dir.file("brelvio_" + locale + ".ts").string();
        std::ofstream out(ts);
        // The VERSION_NAME message is written even when texts is empty, so a translation made only
        // for its locale still has content.
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" << locale
            << "\">\n<context><name>Program</name><message><source>VERSION_NAME</source>"
            << "<translation>V</translation></message></context>\n<context><name>HDROptionsWindow</name>";
        // The texts go into the XML as they are, so they must not contain characters such as & or
        // <.
        for (const auto& [source, translation] : texts)
            out << "<message><source>" << source << "</source><translation>" << translation
                << "</translation></message>";
        out << "</context>\n</TS>\n";
        // Closing flushes the stream; lrelease runs as another process and would otherwise read an
        // incomplete file.
        out.close();
        const std::string qm = m_dir.file("translations/brelvio_" + locale + ".qm").string();
        const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
        // The three-argument arg() fills all places in one pass, so a percent sign in a path is
        // not taken for a place. The quotes keep paths with spaces whole. A failed ASSERT leaves
        // only this helper, and the calling test runs on.
        ASSERT_EQ(ModelTest::Run(QString("'%1' -silent '%2' -qm '%3'")
                                     .arg(lrelease, QString::fromStdString(ts), QString::fromStdString(qm))
                                     .toStdString()),
                  0);
    }

    // Searches the whole tree below the window. A missing name is reported but does not stop the
    // test, and the result is then null.
    template <class T>
    T* Child(const char* name) const
    {
        T* child = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The controls of numbered rows: name0, name1, ...
    template <class T>
    QList<T*> Rows(const char* name, int count) const
    {
        // A row that is not found is added as null, so the index in the list is still the row
        // number. The temporary Latin-1 text lives until the Child call is done.
        QList<T*> rows;
        for (int i = 0; i < count; ++i) rows << Child<T>(QString("%1%2").arg(name).arg(i).toLatin1().constData());
        return rows;
    }

    // Declared first and so destroyed last: the folder outlasts everything that may still write to
    // it.
    TestSupport::TempDir m_dir;
    QByteArray m_home;
    // Stands before session and window because the store keeps its address.
    ScriptedPrompt m_prompt;
    std::unique_ptr<CDocumentSession> m_session;
    std::unique_ptr<HDROptionsWindow> m_window;
};

TEST_F(OptionsWindowTest, FourTabsOfFivePages)
{
    HDROptionsWindow& w = Started();
    QTabWidget* tabs = w.TabWidget();
    EXPECT_EQ(tabs->objectName(), "options_programm_tab");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    // No translator is installed here, so the titles are the German source texts.
    EXPECT_EQ(titles, (QStringList{"Programm", "Export", "Speicherformate", "Automatiken"}));
    EXPECT_EQ(tabs->widget(0)->objectName(), "properties_program");
    // The first two tabs carry the same object name. A search by "properties_program" cannot tell
    // them apart, which is why they are reached by index here and counted with findChildren below.
    EXPECT_EQ(tabs->widget(1)->objectName(), "properties_program");
    EXPECT_EQ(tabs->widget(2)->objectName(), "properties_fileformat");
    EXPECT_EQ(tabs->widget(3)->objectName(), "properties_automatics");
    // The fifth page belongs to the window but is in no tab, so indexOf gives -1. Its controls can
    // still be found by name.
    QWidget* calc = Child<QWidget>("properties_calc");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(tabs->indexOf(calc), -1);
    EXPECT_EQ(m_window->findChildren<QWidget*>("properties_program").size(), 2);

    // Equal minimum and maximum make the page width fixed; the groups inside are only kept from
    // growing beyond it.
    for (QWidget* page : {tabs->widget(0), tabs->widget(1), tabs->widget(2), tabs->widget(3), calc}) {
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_EQ(page->minimumWidth(), 798);
        EXPECT_EQ(page->maximumWidth(), 798);
        for (QGroupBox* group : page->findChildren<QGroupBox*>()) EXPECT_EQ(group->maximumWidth(), 798);
    }
    EXPECT_EQ(Child<QCheckBox>("m_pHDRGammaViewCheckBox")->toolTip(), "<H4><p>Tooltip HDR Gamma View</p></H4><p></p>");
}

TEST_F(OptionsWindowTest, LanguageListOffersTheInstalledTranslations)
{
    struct Case {
        const char* name;
        std::vector<std::string> installed;
        QStringList items, locales;
    };
    // The names appear in the running language, not in their own: under the French translator
    // "Deutsch" reads "Allemand". With nothing installed the list still offers one entry, en_GB.
    const Case cases[] = {{"German and French", {"de_DE", "fr_FR"}, {"Allemand", "Français"}, {"de_DE", "fr_FR"}},
                          {"none", {}, {"English GB"}, {"en_GB"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, otherwise the files of the case before would still be listed.
        std::filesystem::remove_all(m_dir.file("translations"));
        std::filesystem::create_directories(m_dir.file("translations"));
        for (const std::string& locale : c.installed)
            Translation(locale, {{"Deutsch", "Allemand"}, {"French", "Français"}});
        // The program's translator is that of the running language.
        QTranslator translator;
        if (!c.installed.empty()) {
            // QTranslator adds the .qm ending itself. The translator is installed before Started,
            // so that the window is built with the French texts.
            ASSERT_TRUE(translator.load("brelvio_fr_FR", QString::fromStdString(m_dir.file("translations").string())));
            QCoreApplication::installTranslator(&translator);
        }
        // Cleared so that the check below counts only the questions of this case.
        m_prompt.asked.clear();
        Started();
        Show();
        auto* box = Child<GUI::CComboBox>("m_pLanguageComboBox");
        QStringList items, locales;
        for (int i = 0; i < box->count(); ++i) {
            items << box->itemText(i);
            locales << box->itemData(i).toString();
        }
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(locales, c.locales);
        EXPECT_TRUE(m_prompt.asked.empty());  // loading the list asks nothing
        // In the case without translations it was never installed; removeTranslator then merely
        // returns false.
        QCoreApplication::removeTranslator(&translator);
        m_window.reset();
    }

    // The user's choice asks for a restart at once.
    Translation("de_DE", {});
    Translation("fr_FR", {});
    Started();
    Show();
    auto* box = Child<GUI::CComboBox>("m_pLanguageComboBox");
    ASSERT_EQ(box->count(), 2);
    // With two entries, 1 minus the index is always the other one (0 gives 1, 1 gives 0). Setting
    // the current index again would signal no change and ask nothing.
    box->setCurrentIndex(1 - box->currentIndex());
    EXPECT_EQ(m_prompt.AskedTexts(), QStringList{"Messagebox Erfordert einen Neustart des Programms."});
    EXPECT_EQ(Options().m_sLanguage, box->currentData().toString());
}

TEST_F(OptionsWindowTest, FreeSpaceRangeFollowsTheVolume)
{
    struct Case {
        double volume;
        double maximum, value;
    };
    // The maximum is the volume in whole units and the value a tenth of it, also cut to a whole
    // number: 95.9 gives 95 and 9. A failed query (-1) leaves both at the minimum of 1.
    for (const Case& c : {Case{500, 500, 50}, Case{95.9, 95, 9}, Case{-1, 1, 1}}) {
        SCOPED_TRACE(c.volume);
        // A value stored by the case before would otherwise be loaded instead of the one derived
        // from the volume.
        std::filesystem::remove(m_dir.file("Brelvio 5/options.ini"));
        m_session = std::make_unique<CDocumentSession>(Folder());
        Started(c.volume);
        Show();
        auto* box = Child<QDoubleSpinBox>("m_pUndoSafetyMemSpinBox");
        EXPECT_EQ(box->minimum(), 1);
        EXPECT_EQ(box->maximum(), c.maximum);
        EXPECT_EQ(box->value(), c.value);
        // Must be gone before the next pass replaces the session it refers to.
        m_window.reset();
    }
}

TEST_F(OptionsWindowTest, ExportNamesAreCleanedAsTypedAndFollowTheOriginalPathBox)
{
    Started();
    Show();
    auto* prefix = Child<GUI::QLineEditExt>("m_pExportPrefixLineEdit");
    auto* suffix = Child<GUI::QLineEditExt>("m_pExportSuffixLineEdit");
    auto* example = Child<QLabel>("m_pExportExampleLabel");
    auto* format = Child<GUI::CComboBox>("m_pSaveFormatComboBox");
    EXPECT_EQ(format->itemData(0).toString(), ".tif");
    EXPECT_EQ(format->itemData(2).toString(), ".tiff");

    prefix->clear();
    // Sent key by key, so the cleaning runs during typing: the "!" turns into "_" in the field,
    // and the store receives the cleaned text.
    QTest::keyClicks(prefix, "Bild!");
    EXPECT_EQ(prefix->text(), "Bild_");
    EXPECT_EQ(Options().m_sExportPrefix, "Bild_");
    prefix->setText("Export");
    suffix->clear();
    format->setCurrentIndex(2);
    // A part that is set is joined to the name by an underscore, and an empty part leaves none
    // behind: "Export" and no suffix give "Export_Dateiname", no prefix and "final" give
    // "Dateiname_final".
    EXPECT_EQ(example->text(), "-> <b>Export_Dateiname.tiff</b>");
    prefix->clear();
    QTest::keyClicks(suffix, "final");
    format->setCurrentIndex(1);
    EXPECT_EQ(example->text(), "-> <b>Dateiname_final.jpg</b>");
    EXPECT_TRUE(m_window->ApplyButton()->isEnabled());

    QList<QWidget*> naming = {prefix, suffix, example};
    // The two captions are found by their text; with the two fields and the example that makes the
    // five widgets checked below.
    for (QLabel* label : m_window->findChildren<QLabel*>())
        if (label->text() == "Datei-Prefix:" || label->text() == "Datei-Suffix:") naming << label;
    ASSERT_EQ(naming.size(), 5);
    auto* original = Child<QCheckBox>("m_pUseOriginalPathCheckBox");
    // isVisible is false for everything on a tab that is not current, so the export page has to be
    // in front.
    m_window->TabWidget()->setCurrentIndex(1);
    // The box starts checked, so the first click switches it off and hides the naming widgets; the
    // second brings them back.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        QTest::mouseClick(original, Qt::LeftButton);
        EXPECT_EQ(Options().m_bUseOriginalPath, on);
        for (QWidget* widget : naming) EXPECT_EQ(widget->isVisible(), on);
    }
}

TEST_F(OptionsWindowTest, EditorRowsKeepOneChoiceAndRefuseTheProgramItself)
{
    Started();
    Show();
    m_window->TabWidget()->setCurrentIndex(1);
    const QList<QCheckBox*> boxes = Rows<QCheckBox>("m_pExternalCheckBox", 4);
    const QList<GUI::QLineEditExt*> edits = Rows<GUI::QLineEditExt>("m_pExternalLineEdit", 4);
    ASSERT_EQ(boxes.size(), 4);
    ASSERT_EQ(edits.size(), 4);
    // Collects every checked row, so that a second checked box shows up as well as a wrong one.
    const auto checked = [&] {
        QList<int> rows;
        for (int i = 0; i < 4; ++i)
            if (boxes[i]->isChecked()) rows << i;
        return rows;
    };
    struct Click {
        int row, chosen;
    };
    // Row 2, row 2 again (falls back to row 0), row 3 with an empty text.
    for (const Click& c : {Click{2, 2}, Click{2, 0}, Click{3, 3}}) {
        SCOPED_TRACE(c.row);
        QTest::mouseClick(boxes[c.row], Qt::LeftButton);
        EXPECT_EQ(checked(), QList<int>{c.chosen});
        EXPECT_EQ(Options().m_iExternal, c.chosen);
    }

    edits[1]->setText("/opt/gimp");
    // An argument behind the path does not get the program accepted: the row is emptied in field
    // and store, and row 1 keeps its text.
    edits[2]->setText(Program() + " --batch");
    EXPECT_EQ(edits[2]->text(), "");
    EXPECT_EQ(edits[1]->text(), "/opt/gimp");
    EXPECT_EQ(Options().m_asExternal[2], "");
    EXPECT_EQ(m_prompt.AskedTexts(), QStringList{"Unzulässiger Export exe Pfad gefunden"});
}

TEST_F(OptionsWindowTest, FolderAndProgramChoosersAskThePrompt)
{
    Started();
    Show();
    const QList<GUI::QLineEditExt*> paths = Rows<GUI::QLineEditExt>("m_pPathLineEdit", 5);
    const QList<QPushButton*> folders = Rows<QPushButton>("m_pPathSelectButton", 5);
    const QList<QPushButton*> editors = Rows<QPushButton>("m_pExternalSelectButton", 4);

    // Cancelled: nothing changes; chosen: only row "Ergebnisbilder".
    QTest::mouseClick(folders[3], Qt::LeftButton);
    EXPECT_FALSE(m_window->ApplyButton()->isEnabled());
    m_prompt.files.push_back({"/data/results"});
    QTest::mouseClick(folders[3], Qt::LeftButton);
    // The cancelled question is recorded too, so the chosen folder belongs to the second entry.
    ASSERT_EQ(m_prompt.fileAsked.size(), 2u);
    EXPECT_EQ(m_prompt.fileAsked[1].mode, IPrompt::EFileMode::eFolder);
    EXPECT_EQ(m_prompt.fileAsked[1].title, "Pfad auswählen");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(paths[i]->text(), i == 3 ? "/data/results" : "") << i;
    EXPECT_EQ(Options().m_asPath[3], "/data/results");
    EXPECT_TRUE(m_window->ApplyButton()->isEnabled());

    // Any file may be chosen as an editor program, but only an executable one is taken.
    m_window->TabWidget()->setCurrentIndex(1);
    const QString text = QString::fromStdString(m_dir.file("notes.txt").string());
    // The temporary QFile creates an empty file and closes it at the end of the statement; the
    // file has no execute permission.
    QFile(text).open(QIODevice::WriteOnly);
    // lrelease serves as an executable that is at hand wherever these tests can build their
    // translations.
    const QString tool = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
    // One answer for each click: first the text file, which is refused, then the tool.
    m_prompt.files = {{text}, {tool}};
    QTest::mouseClick(editors[1], Qt::LeftButton);
    EXPECT_EQ(Options().m_asExternal[1], "");
    EXPECT_EQ(m_prompt.AskedTexts(), QStringList{"Die gewählte Datei ist kein ausführbares Programm."});
    QTest::mouseClick(editors[1], Qt::LeftButton);
    EXPECT_EQ(Options().m_asExternal[1], tool);
    EXPECT_EQ(Rows<GUI::QLineEditExt>("m_pExternalLineEdit", 4)[1]->text(), tool);
    EXPECT_EQ(m_prompt.fileAsked.back().filter, "");
}

TEST_F(OptionsWindowTest, PreviewModeButtonsAndUndoSaving)
{
    Started();
    Show();
    auto* oneToOne = Child<QPushButton>("m_pPreview1to1Button");
    auto* fast = Child<QPushButton>("m_pPreviewFastButton");
    auto* size = Child<QDoubleSpinBox>("m_pPreviewSizeSpinBox");
    struct Click {
        QPushButton* button;
        bool oneToOneDown, fastDown, sizeOpen;
    };
    // Pressing one button releases the other, but both may be up: the second click on 1:1 releases
    // it, and only then can the size be edited.
    for (const Click& c :
         {Click{fast, false, true, false}, Click{oneToOne, true, false, false}, Click{oneToOne, false, false, true}}) {
        SCOPED_TRACE(c.button->text().toStdString());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(oneToOne->isChecked(), c.oneToOneDown);
        EXPECT_EQ(fast->isChecked(), c.fastDown);
        EXPECT_EQ(size->isEnabled(), c.sizeOpen);
    }

    auto* undo = Child<QCheckBox>("m_pUndoSaveCheckBox");
    // Two rounds cover switching on and off, whichever state the box starts in.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(undo, Qt::LeftButton);
        EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), undo->isChecked() ? 1 : 0);
    }
}

TEST_F(OptionsWindowTest, TabHelpGoesToTheInfoDockAndTheHelpArea)
{
    // The spaces at the ends of P1 to P4 show that the parts are joined in this order with nothing
    // put between them.
    Translation("en_GB", {{"HDROptionsWindow Automatics", "Automatic help"},
                          {"HDROptionsWindow Programm", "P1 "},
                          {"HDROptionsWindow ToolTips", "P2 "},
                          {"HDROptionsWindow GammaConversion", "P3 "},
                          {"HDROptionsWindow Undo", "P4 "},
                          {"HDROptionsWindow Previewsize", "P5"}});
    QTranslator translator;
    ASSERT_TRUE(translator.load("brelvio_en_GB", QString::fromStdString(m_dir.file("translations").string())));
    QCoreApplication::installTranslator(&translator);
    // The dock has a prompt of its own, so its questions do not mix with those of the window.
    ScriptedPrompt dockPrompt;
    CInfoDock dock(*m_session, dockPrompt, "Informationen");
    dock.UpdateText("before");
    {
        // The block sets the order of ending: the window is reset while the host is still
        // registered, then the host goes, and the dock last.
        DockHost host(dock);
        Started();
        Show();
        struct Case {
            int tab;
            const char* text;
        };
        // Starts with tab 3 because choosing the tab that is already current signals no change.
        // Tabs 1 and 0 share one help text.
        for (const Case& c : {Case{3, "Automatic help"}, Case{1, "P1 P2 P3 P4 P5"}, Case{0, "P1 P2 P3 P4 P5"}}) {
            SCOPED_TRACE(c.tab);
            m_window->TabWidget()->setCurrentIndex(c.tab);
            EXPECT_EQ(dock.Text(), c.text);
            EXPECT_EQ(m_window->InfoArea()->toPlainText(), c.text);
        }
        // Leaves on the last tab, so that the first tab at the next show is a real reset.
        m_window->TabWidget()->setCurrentIndex(3);
        m_window->reject();
        EXPECT_EQ(dock.Text(), "before");  // the dock's own text comes back
        Show();                            // shown again on the first tab
        EXPECT_EQ(m_window->TabWidget()->currentIndex(), 0);
        EXPECT_EQ(dock.Text(), "P1 P2 P3 P4 P5");
        m_window.reset();
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(OptionsWindowTest, LuminanceGroupIsDrivenFromOutside)
{
    // Never shown in this test: the group is worked through the window's methods and the combo box
    // alone.
    Started();
    auto* presets = Child<GUI::CComboBox>("m_pLuminancePresetsComboBox");
    QList<int> data;
    for (int i = 0; i < presets->count(); ++i) data << presets->itemData(i).toInt();
    // Position and code differ: the third entry, "SDTV", has code 3 and the last one code 2.
    EXPECT_EQ(data, (QList<int>{-1, 1, 3, 2}));
    const QList<HDRSlider*> weights = {Child<HDRSlider>("m_pLuminanceRSlider"), Child<HDRSlider>("m_pLuminanceGSlider"),
                                       Child<HDRSlider>("m_pLuminanceBSlider")};

    m_window->SetLuminanceAutoMode(false, false);
    // Unequal weights first, so that the equal ones set by the automatic mode are a visible
    // change.
    m_window->SetLuminanceRGBSliderValues(0.2f, 0.5f, 0.3f);
    m_window->SetLuminanceAutoMode(true, false);
    EXPECT_EQ(presets->currentIndex(), 1);
    EXPECT_FALSE(presets->isEnabled());
    for (HDRSlider* s : weights) {
        EXPECT_FALSE(s->isEnabled());
        // A third in whole steps is 33, so the three weights add up to 99 and not 100.
        EXPECT_EQ(s->GetValueInt(), 33);
    }
    EXPECT_EQ(Options().m_aiLuminance, (std::array<int, 3>{33, 33, 33}));
    auto perPixel = m_window->findChildren<QCheckBox*>();
    // Starts as false, so a check box that is not found fails the test as well.
    bool perPixelEnabled = false;
    for (QCheckBox* box : perPixel)
        if (box->text().startsWith("Supersampling")) perPixelEnabled = box->isEnabled();
    EXPECT_TRUE(perPixelEnabled);

    m_window->SetLuminanceAutoMode(false, false);
    m_window->SetLuminanceRGBSliderValues(0.2f, 0.5f, 0.3f);
    EXPECT_TRUE(presets->isEnabled());
    presets->setCurrentIndex(0);  // "Benutzer" by code
    EXPECT_EQ(Options().m_aiLuminance, (std::array<int, 3>{20, 50, 30}));
    presets->setCurrentIndex(2);                                           // "SDTV"
    // Rounded to the nearest step, not cut: 0.299 gives 30 and 0.587 gives 59. Together with 11
    // they make exactly 100.
    EXPECT_EQ(Options().m_aiLuminance, (std::array<int, 3>{30, 59, 11}));  // 0.299, 0.587, 0.114 in whole steps
    EXPECT_EQ(weights[1]->GetValueInt(), 59);
}

TEST_F(OptionsWindowTest, JpegQualityTypedIntoTheSliderIsAppliedToTheFile)
{
    Started();
    Show();
    m_window->TabWidget()->setCurrentIndex(2);
    auto* quality = Child<HDRSlider>("m_pFFjpgQualitySlider");
    // Types as a user would: selecting all makes the new digits replace the old value, and Tab
    // leaves the box to end the entry.
    const auto type = [&](const char* text) {
        quality->ValueBox()->setFocus();
        quality->ValueBox()->selectAll();
        QTest::keyClicks(quality->ValueBox(), text);
        QTest::keyClick(quality->ValueBox(), Qt::Key_Tab);
    };
    EXPECT_EQ(quality->GetValueInt(), 95);
    type("80");
    EXPECT_EQ(Options().m_iJpgQuality, 80);
    // The entry reached the store at once, before any Apply, so Cancel has to take it back there
    // too.
    QTest::mouseClick(m_window->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(Options().m_iJpgQuality, 95);

    // The same value typed again after the cancel counts.
    Show();
    m_window->TabWidget()->setCurrentIndex(2);
    EXPECT_EQ(quality->GetValueInt(), 95);
    EXPECT_FALSE(m_window->ApplyButton()->isEnabled());
    type("80");
    EXPECT_EQ(Options().m_iJpgQuality, 80);
    EXPECT_TRUE(m_window->ApplyButton()->isEnabled());
    QTest::mouseClick(m_window->ApplyButton(), Qt::LeftButton);
    // The file holds the slider's position, not the quality: 80 on a scale from 10 to 100 is
    // 70/90, about 0.778. The tolerance allows for the float passing through text.
    EXPECT_NEAR(
        QSettings(Folder() + "options.ini", QSettings::IniFormat).value("fileformat/m_pFFjpgQualitySlider").toFloat(),
        70.0f / 90.0f, 1e-6f);

    // Return in a field takes its value and means OK.
    auto* gamma = Child<QDoubleSpinBox>("m_pHDRGammaSpinBox");
    m_window->TabWidget()->setCurrentIndex(0);
    gamma->setFocus();
    gamma->selectAll();
    QTest::keyClicks(gamma, "2.5");
    // No button is pressed: Return alone commits the typed value, closes the window as accepted
    // and has the options written.
    QTest::keyClick(gamma, Qt::Key_Return);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_window->result(), QDialog::Accepted);
    EXPECT_EQ(QSettings(Folder() + "options.ini", QSettings::IniFormat).value("gamma/value").toString(), "2.5");
}

TEST_F(OptionsWindowTest, DefaultsApplyCancelAndTheHiddenGrainBox)
{
    // Stored: safety questions off, grain reset off; loading them asks nothing.
    {
        // The block ends the QSettings object, which writes its values out before the store starts
        // and loads them.
        QSettings s(Folder() + "options.ini", QSettings::IniFormat);
        s.setValue("automatics/m_pAutoSafeBoxCheckBox", false);
        s.setValue("automatics/m_pResetGrainEngineCheckBox", false);
        s.setValue("external/exportprefix", "pre");
    }
    Started();
    Show();
    EXPECT_TRUE(m_prompt.asked.empty());
    // Filling the controls from the file does not count as a change.
    EXPECT_FALSE(m_window->ApplyButton()->isEnabled());
    auto* grain = Child<QCheckBox>("m_pResetGrainEngineCheckBox");
    EXPECT_FALSE(grain->isChecked());
    // Brought to the front first; on a tab in the background isVisible would be false for any box
    // and prove nothing.
    m_window->TabWidget()->setCurrentIndex(3);
    EXPECT_FALSE(grain->isVisible());
    EXPECT_FALSE(Child<QCheckBox>("m_pAutoSafeBoxCheckBox")->isChecked());

    auto* gamma = Child<QDoubleSpinBox>("m_pHDRGammaSpinBox");
    // Changed on the first tab before the defaults are asked for on the second: only the current
    // page is set back, so 3.0 has to survive.
    gamma->setValue(3.0);
    m_window->TabWidget()->setCurrentIndex(1);
    QTest::mouseClick(m_window->DefaultButton(), Qt::LeftButton);
    EXPECT_EQ(Child<GUI::QLineEditExt>("m_pExportPrefixLineEdit")->text(), "");
    EXPECT_EQ(Child<GUI::QLineEditExt>("m_pExportSuffixLineEdit")->text(), "Brelvio");
    EXPECT_DOUBLE_EQ(gamma->value(), 3.0);  // another page
    EXPECT_TRUE(m_window->ApplyButton()->isEnabled());
    QTest::mouseClick(m_window->CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(m_window->isVisible());
    // Cancel drops both the defaults and the typed gamma: the store is back at "pre" from the file
    // and at 2.2, for which the file had no value.
    EXPECT_EQ(Options().m_sExportPrefix, "pre");
    EXPECT_DOUBLE_EQ(Options().m_dHDRGamma, 2.2);

    Show();
    EXPECT_EQ(Child<GUI::QLineEditExt>("m_pExportPrefixLineEdit")->text(), "pre");
    auto* safe = Child<QCheckBox>("m_pAutoSafeBoxCheckBox");
    m_window->TabWidget()->setCurrentIndex(3);
    // The box was loaded as off, so this click switches it on without a question; only the second
    // one, switching off, asks.
    QTest::mouseClick(safe, Qt::LeftButton);
    QTest::mouseClick(safe, Qt::LeftButton);  // off again: the user's own choice
    EXPECT_EQ(m_prompt.AskedTexts(), QStringList{"Das Abschalten der Sicherheitsabfragen ist gefährlich."});
    // Set by code because a hidden box cannot be clicked; its value still enables Apply and is
    // written like the others.
    grain->setChecked(true);
    EXPECT_TRUE(m_window->ApplyButton()->isEnabled());
    QTest::mouseClick(m_window->ApplyButton(), Qt::LeftButton);
    EXPECT_FALSE(m_window->ApplyButton()->isEnabled());
    EXPECT_TRUE(Options().m_bApplied);
    EXPECT_TRUE(QSettings(Folder() + "options.ini", QSettings::IniFormat)
                    .value("automatics/m_pResetGrainEngineCheckBox")
                    .toBool());
    // Changed but not applied: after reject and a new show Apply is disabled again. m_bApplied,
    // set by the Apply before, is false once more, so it speaks for one showing only.
    gamma->setValue(4.0);
    m_window->reject();
    Show();
    EXPECT_FALSE(m_window->ApplyButton()->isEnabled());
    EXPECT_FALSE(Options().m_bApplied);
}

}  // namespace
