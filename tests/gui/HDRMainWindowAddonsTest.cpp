// The main window's add-ons: the start-up steps over the packages of a temporary home (their log lines), the
// docks that read the slots, the Addons menu's three commands and a dropped package, with scripted prompts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "CAddonRegistry.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "COptionsStore.h"
#include "CPostProcessing.h"
#include "HDRMainWindow.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetGroupBox.h"
#include "HDRPresetsDockWidget.h"
#include "LoadOptionsFile.h"
#include "MainWindowParts.h"
#include "Platform.h"
#include "PresetTestFiles.h"
#include "ScriptedPrompt.h"
#include "WidgetEvents.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class TestWindow : public HDRMainWindow {
public:
    using HDRMainWindow::dropEvent;
    using HDRMainWindow::HDRMainWindow;
};

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

class AddonsWindowTest : public ::testing::Test {
protected:
    AddonsWindowTest()
        : settings(home.path() + "/Brelvio 5/"), addons(settings + "Addons/"), source(home.path() + "/src/")
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        SkipLoadOptionsDialog(home.path());
        CEngineState::SetAskForSaveProject(false);
    }
    ~AddonsWindowTest() override
    {
        window.reset();
        qputenv("HOME", m_oldHome);
    }

    // A package with one operator and three presets, made for this program; name "Glow" unless given.
    QString makePackage(const QString& file, const QString& name = "Glow")
    {
        const QString folder = source + QFileInfo(file).completeBaseName() + "/";
        {
            QSettings s(folder + file, QSettings::IniFormat);
            s.beginGroup("Addon");
            s.setValue("name", name);
            s.setValue("family", 0);
            s.setValue("hash", Platform::kAddonIdentification);
            s.setValue("ppxml", "glow.xml");
            s.setValue("xml", "xml");
            s.setValue("settings", "presets");
            s.setValue("presets", "pp_glow_");
        }
        writeFile(folder + "xml/glow.xml",
                  "<operators><operator visible=\"1\" version=\"0\" name=\"Glühen\" "
                  "kernel=\"MP_calcPixelAddonGlow\" type=\"exposure\"/></operators>");
        for (int i = 1; i <= 3; ++i)
            PresetTest::WritePreset(folder + QString("presets/pp_glow_%1.ini").arg(i), QString("Glow %1").arg(i),
                                    "glow");
        return folder + file;
    }

    // Installs a package as an earlier run would have.
    void install(const QString& file, const QString& name = "Glow")
    {
        CAddonRegistry earlier(settings);
        earlier.SetLog([](const QString&) {});
        ASSERT_TRUE(earlier.AddonImport(makePackage(file, name)));
    }

    // Starts the window; its standard output goes to startLog.
    TestWindow* start()
    {
        window.reset();
        prompt = ScriptedPrompt();
        testing::internal::CaptureStdout();
        window = std::make_unique<TestWindow>(0, QString(), QStringLiteral("Linux"), &prompt);
        startLog = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n');
        return window.get();
    }

    QTemporaryDir home;
    const QString settings;
    const QString addons;
    const QString source;
    ScriptedPrompt prompt;
    std::unique_ptr<TestWindow> window;
    QStringList startLog;

private:
    QByteArray m_oldHome;
};

TEST_F(AddonsWindowTest, StartUpChecksThePackagesBeforeTheDocksReadThem)
{
    install("glow.qladdon");
    install("broken.qladdon", "Broken");
    writeFile(addons + "broken.qladdon", "[Addon]\nname=Broken\nfamily=0\n");  // another size than recorded
    writeFile(addons + "settings/orphan.ini", "[General]\n");
    TestWindow* w = start();

    const QString underscores(61, '_');
    const qsizetype removing = startLog.indexOf("Removing unused Addon files...");
    ASSERT_GE(removing, 0) << startLog.join('\n').toStdString();
    EXPECT_EQ(startLog[removing + 1], " Removing: " + addons + "settings/orphan.ini");
    EXPECT_EQ(startLog[removing + 2], "Removing unused Addon directories...");
    EXPECT_EQ(startLog[removing + 3], addons + "textures/");  // no package brought textures
    EXPECT_EQ(startLog[removing + 4], underscores);
    EXPECT_EQ(startLog[removing + 5], "Loading Addons...");
    EXPECT_TRUE(startLog[removing + 6].startsWith(" Addon File " + addons + "broken.qladdon -> wrong size: "));
    EXPECT_EQ(startLog[removing + 7], " Addon 'Broken' rejected");
    EXPECT_EQ(startLog[removing + 8], " Addon 'Glow' accepted");
    EXPECT_EQ(startLog[removing + 9], underscores);
    EXPECT_TRUE(QRegularExpression("^\\d+ ms - AddonLoadAllInformation$").match(startLog[removing + 10]).hasMatch())
        << startLog[removing + 10].toStdString();
    EXPECT_FALSE(QFileInfo::exists(addons + "settings/orphan.ini"));

    const CAddonRegistry& registry = w->Session().Addons();
    EXPECT_EQ(registry.Slot(0).m_iStatus, CAddonRegistry::eChangedFiles);
    EXPECT_TRUE(registry.AddonIsValid(1));

    auto* operators = Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock);
    EXPECT_TRUE(operators->IsKernelInWidgetList("MP_calcPixelAddonGlow"));
    auto* presets = Registered<HDRPresetsDockWidget>(w, CWindowRegistry::ePresetsDock);
    QStringList names;
    for (const HDRPresetGroupBox* t : presets->Tiles()) names << t->m_pPostProcessing->m_sDisplayName;
    for (const char* n : {"Glow 1", "Glow 2", "Glow 3"}) EXPECT_TRUE(names.contains(n)) << n;
}

TEST_F(AddonsWindowTest, NoAddonOffersNothing)
{
    TestWindow* w = start();
    EXPECT_FALSE(Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock)
                     ->IsKernelInWidgetList("MP_calcPixelAddonGlow"));
    Part(w, "infoAddonAct")->trigger();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Es konnten keine importierten Addons gefunden werden.");
}

TEST_F(AddonsWindowTest, MenuCommandsImportRemoveAndInform)
{
    install("old.qladdon", "Old");
    TestWindow* w = start();

    // The import dialog starts at the remembered folder, or in the results folder once one is set.
    const QString remembered = home.path() + "/remembered";
    QDir().mkpath(remembered);
    w->pathToFolderSettings(remembered + "/x.jpg", "lastDialogPath", true);
    prompt.files = {{makePackage("glow.qladdon")}};
    Part(w, "importAddonAct")->trigger();
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].path, remembered);
    EXPECT_EQ(prompt.fileAsked[0].title, "Addon importieren");
    EXPECT_EQ(prompt.asked.back().title, "Addon importiert");
    const QString results = home.path() + "/results";
    QDir().mkpath(results);
    w->Session().Options().m_asPath[COptionsStore::ePATH_RESULTS] = results;
    Part(w, "importAddonAct")->trigger();
    EXPECT_EQ(prompt.fileAsked.back().path, results);
    // The chosen folder is not remembered.
    EXPECT_EQ(w->pathfromFolderSettings("lastDialogPath"), remembered);

    prompt.asked.clear();
    prompt.files = {{addons + "old.qladdon"}};
    prompt.Script({0});
    Part(w, "removeAddonAct")->trigger();
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_TRUE(prompt.asked[0].text.startsWith("old.qladdon\r\n\r\n"));
    EXPECT_EQ(prompt.asked[1].title, "Addon entfernt");
    EXPECT_FALSE(QFileInfo::exists(addons + "old.qladdon"));

    prompt.asked.clear();
    Part(w, "infoAddonAct")->trigger();
    ASSERT_EQ(prompt.asked.size(), 1u);
    const QString info = prompt.asked[0].text;
    // The slot table keeps what the start read: the removed package is still "aktiv" until the next start.
    EXPECT_TRUE(info.startsWith("<font color=\"#5fbf5f\">Addon -> Old -  aktiv</font>")) << info.toStdString();
    EXPECT_EQ(info.count("Aktivierung"), 1);
    EXPECT_TRUE(info.contains("glow.qladdon - Aktivierung"));
    EXPECT_TRUE(info.contains("old.qladdon - Deaktivierung"));

    // At the next start the imported package is offered: the operator file of the same name that the removed
    // package had stays for it.
    w = start();
    EXPECT_TRUE(Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock)
                    ->IsKernelInWidgetList("MP_calcPixelAddonGlow"));
    EXPECT_EQ(w->Session().Addons().Slot(0).m_sName, "Glow");
    EXPECT_EQ(w->Session().Addons().SlotsInUse(), 1);
}

TEST_F(AddonsWindowTest, DroppedPackageInstallsLikeTheCommand)
{
    start();
    const QString package = makePackage("glow.qladdon");
    DropFiles(window.get(), {package});
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().title, "Addon importiert");
    EXPECT_TRUE(QFileInfo(addons + "glow.ini").isFile());
    EXPECT_TRUE(QFileInfo(addons + "xml/glow.xml").isFile());
    EXPECT_EQ(window->Session().Addons().ImportedPackages(), QStringList{"glow.qladdon"});
}

}  // namespace
