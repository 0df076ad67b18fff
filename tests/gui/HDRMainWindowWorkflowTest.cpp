// The main window's document workflow on the offscreen platform: messages, transfer files and
// drops, loading images and series, and the project commands with their save question. Real
// bracket JPEGs are made once per run from a radiance map of the shared data.
#include <FreeImage.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "CBatchEngineMode.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CExposureSeries.h"
#include "CExposureDock.h"
#include "CInfoDock.h"
#include "ContinueClicker.h"
#include "CSequencePlayer.h"
#include "HDRBatchWindow.h"
#include "HDRPanoramaView.h"
#include "HDRSlider.h"
#include "ISeriesWindows.h"
#include "panoviewQLabel.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRRAWDevelopmentWindow.h"
#include "HDRMainWindow.h"
#include "LoadOptionsFile.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "IWindowSettings.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "MainWindowParts.h"
#include "Platform.h"
#include "RecordingLauncher.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "SharedData.h"
#include "TestSupport.h"
#include "WidgetEvents.h"

#include "BatchFolders.h"  // with the suites' printer of texts

namespace {

class TestWindow : public HDRMainWindow {
public:
    using HDRMainWindow::dropEvent;
    using HDRMainWindow::HDRMainWindow;
};

// Counts the exposures that came from files (not the synthetic ones the first load adds).
int realExposures(const CExposureSeries* s)
{
    int n = 0;
    for (int i = 0; s && i < s->Count(); ++i) n += s->At(i)->m_bSynthetic ? 0 : 1;
    return n;
}

class WorkflowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        MP_UI_Init("", 2);
        // The bracket is made once and kept in the temporary folder for the suite's other test
        // programs (CTest runs each case in a process of its own): made under a private name,
        // then renamed into place, so parallel runs never see half of it.
        s_sBracket = QDir::tempPath() + "/brelvio-workflow-bracket-v1";
        if (QFile::exists(Image(2)) || !TestSupport::MissingShared("tools/make_bracket.py").empty()) return;
        QTemporaryDir made(QDir::tempPath() + "/brelvio-workflow-bracket-XXXXXX");
        made.setAutoRemove(false);
        const QString tool = QString::fromStdString(TestSupport::SharedPath("tools/make_bracket.py").string());
        const QString hdr = QString::fromStdString(TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr").string());
        QProcess p;
        p.start("/usr/bin/python3", {tool, hdr, made.path(), "96", "64", "-2", "0", "2", "--jpeg"});
        p.waitForFinished(120000);
        // Upper-case names, as a camera writes them.
        const char* names[] = {"exp_0_-2.0.jpg", "exp_1_+0.0.jpg", "exp_2_+2.0.jpg"};
        bool complete = true;
        for (int i = 0; i < 3; ++i)
            complete &= QFile::rename(made.path() + "/" + names[i], made.path() + QString("/IMG_%1.JPG").arg(i));
        // Only a complete bracket is kept for others; a failed run leaves nothing behind.
        if (!complete || !QDir().rename(made.path(), s_sBracket)) QDir(made.path()).removeRecursively();
    }

    void SetUp() override
    {
        if (!QFile::exists(Image(2))) BRELVIO_REQUIRE_SHARED("tools/make_bracket.py");
        ASSERT_TRUE(m_home.isValid());
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(QFile::exists(Image(i))) << "bracket tool failed";
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(SkipLoadOptionsDialog(m_home.path()));
        CEngineState::SetAskForSaveProject(true);
    }
    void TearDown() override
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
        CEngineState::SetAskForSaveProject(true);
    }

    static QString Image(int i) { return s_sBracket + QString("/IMG_%1.JPG").arg(i); }
    static QStringList Bracket() { return {Image(0), Image(1), Image(2)}; }
    QString Temp() const { return m_home.path(); }

    TestWindow* Make(const QString& startMessage = QString())
    {
        m_window.reset();
        m_window = std::make_unique<TestWindow>(0, startMessage, QStringLiteral("Linux"), &m_prompt);
        m_window->show();  // shown, so that the saved stage is the one on screen
        return m_window.get();
    }

    // A FILTER or EXPORT transfer file naming the bracket, copied into a transfer folder; the export folder
    // is the transfer folder unless another one is given ("-": the element is left out).
    QString WriteTransfer(const QString& type, QString exportPath = QString())
    {
        const QString folder = Temp() + "/transfer";
        QDir().mkpath(folder);
        if (exportPath.isEmpty()) exportPath = folder;
        QString images;
        for (int i = 0; i < 3; ++i) {
            QFile::copy(Image(i), folder + QString("/in%1.jpg").arg(i));
            images += QString("<Image%1>in%2.jpg</Image%1>").arg(i, 4, 10, QChar('0')).arg(i);
        }
        QFile f(folder + "/Data.lif");
        f.open(QIODevice::WriteOnly);
        const QString exportElement = exportPath == "-" ? QString() : "<ExportPath>" + exportPath + "</ExportPath>";
        f.write(("<Data><General><SourceApplication>Photoshop</SourceApplication><PluginType>" + type +
                 "</PluginType><ImageCount>3</ImageCount><ImportPath>" + folder +
                 "</ImportPath><SourcePath>NA</SourcePath></General><ImageList>" + images + "</ImageList>" +
                 exportElement + "<ExportImage>out.tif</ExportImage>")
                    .toUtf8());
        return folder + "/Data.lif";
    }

    // The bracket copied into Temp()/shoot and loaded from there (sends beside the master write there).
    void LoadShoot(TestWindow* w)
    {
        QDir().mkpath(Shoot());
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            files << Shoot() + QString("/IMG_%1.JPG").arg(i);
            QFile::copy(Image(i), files.last());
        }
        w->loadExposureLatitude(files, true);
        ASSERT_EQ(realExposures(w->ExposureSeries()), 3);
    }
    QString Shoot() const { return Temp() + "/shoot"; }

    // An executable that is never run (the recording launcher starts nothing).
    QString Editor(const QString& name = "editor") const
    {
        const QString path = Temp() + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    int Counter(const char* key) const
    {
        return QSettings(Temp() + "/Brelvio 5/statistic.ini", QSettings::IniFormat).value(key).toInt();
    }

    void Drop(TestWindow* w, const QStringList& files) { DropFiles(w, files); }

    static QString s_sBracket;
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    ScriptedPrompt m_prompt;
    std::unique_ptr<TestWindow> m_window;
};

QString WorkflowTest::s_sBracket;

// The system's temporary folder, where sends outside filter mode write, for the life of the object.
class TemporaryFolderSet {
public:
    explicit TemporaryFolderSet(const QString& folder)
        : m_bWasSet(qEnvironmentVariableIsSet("TMPDIR")), m_old(qgetenv("TMPDIR"))
    {
        QDir().mkpath(folder);
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    ~TemporaryFolderSet()
    {
        // An empty TMPDIR would make the temporary folder the root folder.
        if (m_bWasSet)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolderSet(const TemporaryFolderSet&) = delete;
    TemporaryFolderSet& operator=(const TemporaryFolderSet&) = delete;
    static QString ExportFolder(const QString& folder)
    {
        return folder + QString("/BrelvioExport-%1/").arg(::getuid());
    }

private:
    bool m_bWasSet;
    QByteArray m_old;
};

}  // namespace

TEST_F(WorkflowTest, ThreeImagesOnTheCommandLineLoadOneSeries)
{
    CEngineState::SetAskForSaveProject(false);
    const QString message = Bracket().join(' ');
    ::testing::internal::CaptureStdout();
    TestWindow* w = Make(message);
    const QString out = QString::fromStdString(::testing::internal::GetCapturedStdout());
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(realExposures(w->ExposureSeries()), 3);
    for (const QString& line : {"Command Line Load:" + message, "Command Line Lower:" + message.toLower(),
                                QString("InterpretReceivedMessage: ")})
        EXPECT_TRUE(out.contains(line)) << line.toStdString();
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_FALSE(CEngineState::AskForSaveProject());  // the mode is back at its earlier value
    EXPECT_TRUE(w->windowTitle().contains("IMG_1.JPG (+2)")) << w->windowTitle().toStdString();
    // The first view: the options' default first image, the tone-mapping stage, with the document's commands.
    EXPECT_FALSE(Registered<CExposureDock>(w, CWindowRegistry::eExposureSeriesDock)->isVisibleTo(w));
    EXPECT_TRUE(Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock)->isVisibleTo(w));
    EXPECT_FALSE(Registered<CInfoDock>(w, CWindowRegistry::eInfoDockStart)->isVisibleTo(w));
    for (QAction* a :
         {Part(w, "saveProjectAsAct"), Part(w, "setUndoAct"), Part(w, "frameColorAct"), Part(w, "timelineWindowAct")})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(WorkflowTest, SeriesDialogLoadsAtMostNineteenAndLeavesOutNonImages)
{
    TestWindow* w = Make();
    // Twenty chosen files: the warning, then the first nineteen.
    QStringList twenty;
    for (int i = 0; i < 20; ++i) {
        const QString copy = Temp() + QString("/img%1.jpg").arg(i, 2, 10, QChar('0'));
        QFile::copy(Image(i % 3), copy);
        twenty << copy;
    }
    m_prompt.files = {twenty};
    w->loadExposureLatitudeFromAction();
    ASSERT_EQ(m_prompt.fileAsked.size(), 1u);
    EXPECT_EQ(m_prompt.fileAsked[0].title, "Belichtungsreihe laden");
    EXPECT_EQ(m_prompt.fileAsked[0].mode, IPrompt::EFileMode::eOpenFiles);
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].title, "Hinweis");
    EXPECT_EQ(m_prompt.asked[0].text, "Es können maximal 19 Bilder geladen werden.");
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(realExposures(w->ExposureSeries()), 19);
    // The dialog's folder is remembered for the next one.
    EXPECT_EQ(QSettings(Temp() + "/Brelvio 5/lastsaveformat.ini", QSettings::IniFormat).value("lastDialogPath"),
              Temp());

    // A text file among the images is reported and left out; the new series replaces the old one
    // (its save question answered "Nein").
    const QString text = Temp() + "/notes.txt";
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture here");
    f.close();
    Part(w, "saveProjectAct")->setEnabled(true);
    m_prompt = ScriptedPrompt({1});
    {
        ContinueClicker clicker;
        w->loadExposureLatitude({Image(1), text}, true);
        EXPECT_TRUE(clicker.log.contains("notes.txt: Datei ist kein Bild")) << clicker.log.toStdString();
        EXPECT_FALSE(clicker.log.isEmpty());
    }
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(realExposures(w->ExposureSeries()), 1);

    // Nothing readable: nothing is loaded, and the document open before stays.
    Part(w, "saveProjectAct")->setEnabled(false);
    CExposureSeries* document = w->ExposureSeries();
    {
        ContinueClicker clicker;
        w->loadImage(text, true);
        EXPECT_TRUE(clicker.log.contains("notes.txt: Datei ist kein Bild")) << clicker.log.toStdString();
    }
    EXPECT_EQ(w->ExposureSeries(), document);
}

TEST_F(WorkflowTest, HandedFilesThatCannotBeLoadedLeaveTheOpenDocumentWithTheLoadersMessage)
{
    CEngineState::SetAskForSaveProject(false);
    TestWindow* w = Make(Bracket().join(' '));
    CExposureSeries* document = w->ExposureSeries();
    ASSERT_NE(document, nullptr);
    // Half a JPEG, a Radiance header whose width the library's reader crashed on, and a text.
    QFile whole(Image(0));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray jpeg = whole.readAll();
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile f(Temp() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString half = write("half.jpg", jpeg.left(jpeg.size() / 2));
    const QString wide =
        write("wide.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 4294967295\n" + QByteArray(64, '\x40'));
    const QString text = write("notes.txt", "no picture");
    struct Case {
        const char* name;
        std::function<void()> hand;
        QStringList messages;
    };
    const Case cases[] = {
        {"a received message", [&] { w->receiveMessage(half); }, {"half.jpg: Datei konnte nicht geladen werden."}},
        {"a drop", [&] { Drop(w, {wide}); }, {"wide.hdr: Datei konnte nicht geladen werden."}},
        {"a series",
         [&] {
             w->loadExposureLatitude({half, wide, text}, true);
         },
         {"half.jpg: Datei konnte nicht geladen werden.", "wide.hdr: Datei konnte nicht geladen werden.",
          "notes.txt: Datei ist kein Bild"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContinueClicker clicker;
        c.hand();
        for (const QString& m : c.messages) EXPECT_TRUE(clicker.log.contains(m)) << clicker.log.toStdString();
        EXPECT_EQ(w->ExposureSeries(), document);
        EXPECT_EQ(realExposures(document), 3);
    }
    // A file that loads replaces the document; a damaged one beside it is left out.
    {
        ContinueClicker clicker;
        w->loadExposureLatitude({half, Image(2)}, true);
    }
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(realExposures(w->ExposureSeries()), 1);
}

TEST_F(WorkflowTest, FilterTransferFileAtStartEntersFilterMode)
{
    const QString lif = WriteTransfer("FILTER");
    TestWindow* w = Make(lif);
    ASSERT_TRUE(w->IsFilterPluginMode());
    EXPECT_EQ(realExposures(w->ExposureSeries()), 3);
    EXPECT_EQ(w->ImportApplication(), "Photoshop");
    EXPECT_EQ(w->ExportImage(), "out.tif");
    EXPECT_EQ(w->ExportPath(), Temp() + "/transfer");
    EXPECT_TRUE(w->SourcePath().isEmpty());                                                // "NA"
    EXPECT_FALSE(w->windowTitle().contains("in0.jpg")) << w->windowTitle().toStdString();  // filter mode names no file

    // Filter mode refuses every new load with code 1.
    const QString code1 = "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.";
    CExposureSeries* document = w->ExposureSeries();
    w->receiveMessage(Image(0));
    Drop(w, {Image(0)});
    // An add-on package is not installed either.
    const QString package = Temp() + "/glow.qladdon";
    {
        QSettings addon(package, QSettings::IniFormat);
        addon.setValue("Addon/family", 0);
        addon.setValue("Addon/hash", Platform::kAddonIdentification);
    }
    Drop(w, {package});
    w->loadImageFromAction();
    w->loadExposureLatitudeFromAction();
    w->newProjectFromAction();
    w->openProjectFromAction();
    Part(w, "example1Act")->trigger();
    ASSERT_EQ(m_prompt.asked.size(), 8u);
    for (const IPrompt::SQuestion& q : m_prompt.asked) {
        EXPECT_EQ(q.title, "Info");
        EXPECT_EQ(q.text, code1);
    }
    EXPECT_FALSE(QFileInfo::exists(m_home.path() + "/Brelvio 5/Addons"));
    EXPECT_EQ(w->ExposureSeries(), document);
    EXPECT_TRUE(m_prompt.fileAsked.empty());

    // The browser and the batch commands have codes of their own.
    // None of the three opens the batch window, nor does a dropped folder.
    m_prompt = ScriptedPrompt();
    auto* batch = Registered<HDRBatchWindow>(w, CWindowRegistry::eBatchWindow);
    QSignalSpy shown(batch, &QDialog::finished);
    w->exposureSeriesBrowse();
    w->batchProcessingHDR32();
    w->batchProcessing();
    Drop(w, {Temp()});
    QTest::qWait(50);
    ASSERT_EQ(m_prompt.asked.size(), 4u);
    EXPECT_EQ(m_prompt.asked[0].text, "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
    EXPECT_EQ(m_prompt.asked[1].text, "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
    EXPECT_EQ(m_prompt.asked[2].text, m_prompt.asked[1].text);
    EXPECT_EQ(m_prompt.asked[3].text, code1);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(batch->DragDropFolder().isEmpty());
    EXPECT_EQ(w->ExposureSeries(), document);
}

TEST_F(WorkflowTest, TheHostGetsTheResultBackThroughTheOperatorDocksExportButtons)
{
    const TemporaryFolderSet temporary(Temp());  // the export folder of sends outside filter mode
    const auto button = [](QWidget* dock, const QString& text) {
        for (QPushButton* b : dock->findChildren<QPushButton*>())
            if (b->text().trimmed() == text) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    struct Case {
        const char* type;
        bool cancelShown;
    };
    for (const Case& c : {Case{"FILTER", true}, Case{"EXPORT", false}}) {
        SCOPED_TRACE(c.type);
        TestWindow* w = Make(WriteTransfer(c.type));
        ASSERT_NE(w->ExposureSeries(), nullptr);
        QWidget* dock = Registered<HDROperatorDockWidget>(w, CWindowRegistry::eHDROperatorDock);
        QPushButton* photoshop = button(dock, "Export -> Photoshop");
        ASSERT_NE(photoshop, nullptr);
        EXPECT_TRUE(photoshop->isVisibleTo(dock));
        EXPECT_FALSE(button(dock, "Export -> Lightroom")->isVisibleTo(dock));
        EXPECT_FALSE(button(dock, "Export -> Photoshop Elements")->isVisibleTo(dock));
        EXPECT_EQ(button(dock, "Abbrechen")->isVisibleTo(dock), c.cancelShown);

        const CExposureSeries& series = *w->ExposureSeries();
        const QSize full(int(series.m_uiWidth), int(series.m_uiHeight));
        QString sent;
        if (c.cancelShown) {
            // Filter mode: the transfer file's export name, then the program closes without the save question.
            CEngineState::SetAskForSaveProject(true);
            photoshop->click();
            sent = Temp() + "/transfer/out.tif";
            EXPECT_FALSE(w->isVisible());
            EXPECT_FALSE(CEngineState::AskForSaveProject());
        } else {
            // Otherwise the editor configured for the host gets the written file as its argument.
            const QString editor = Temp() + "/editor.sh";
            const QString arguments = Temp() + "/arguments.txt";
            QFile script(editor);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(("#!/bin/sh\necho \"$@\" > '" + arguments + "'\n").toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
            COptionsStore& options = w->Session().Options();
            options.m_asExternal[COptionsStore::eEXTERNAL_EDITOR_CS6] = editor;
            options.m_bUseOriginalPath = false;
            options.m_iSaveFormat = 2;
            photoshop->click();
            for (int i = 0; i < 200 && !QFile::exists(arguments); ++i) QThread::msleep(50);
            QFile read(arguments);
            ASSERT_TRUE(read.open(QIODevice::ReadOnly));
            sent = QString::fromUtf8(read.readAll()).trimmed();
            EXPECT_TRUE(sent.startsWith(TemporaryFolderSet::ExportFolder(Temp()))) << sent.toStdString();
            EXPECT_TRUE(sent.endsWith(".tiff")) << sent.toStdString();
            EXPECT_TRUE(w->isVisible());
        }
        FIBITMAP* back = FreeImage_Load(FIF_TIFF, sent.toLocal8Bit().constData(), 0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(QSize(int(FreeImage_GetWidth(back)), int(FreeImage_GetHeight(back))), full);
        FreeImage_Unload(back);
    }
}

TEST_F(WorkflowTest, FilterTransferFileLaterIsRefusedAndOtherHandOversAreTaken)
{
    TestWindow* w = Make();
    const QString lif = WriteTransfer("FILTER");
    Drop(w, {lif});
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].text,
              "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen "
              "werden. Bitte schließen Sie den Stand-Alone-Modus.");
    EXPECT_FALSE(w->IsFilterPluginMode());
    EXPECT_EQ(w->ExposureSeries(), nullptr);
    EXPECT_TRUE(w->ExportImage().isEmpty());

    // An export hand-over from a second start is taken like images.
    QFile::remove(lif);
    w->receiveMessage(WriteTransfer("EXPORT"));
    EXPECT_EQ(realExposures(w->ExposureSeries()), 3);
    EXPECT_EQ(w->PluginType(), "EXPORT");
    EXPECT_FALSE(w->IsFilterPluginMode());
}

TEST_F(WorkflowTest, MessagesFromOutsideKeepTheSaveQuestion)
{
    TestWindow* w = Make();
    w->loadExposureLatitude(Bracket(), true);
    CExposureSeries* first = w->ExposureSeries();
    ASSERT_NE(first, nullptr);
    Part(w, "saveProjectAct")->setEnabled(true);  // the document has changes

    // A second start names other images: the user is asked and may keep the document.
    m_prompt = ScriptedPrompt({2});  // "Abbrechen"
    w->receiveMessage(Image(0) + " " + Image(1));
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].informativeText, "Projekt nicht gespeichert. Speichern?");
    EXPECT_EQ(w->ExposureSeries(), first);
    EXPECT_TRUE(CEngineState::AskForSaveProject());

    // "Nein" lets the message replace it; the drop of two files does the same.
    m_prompt = ScriptedPrompt({1});
    Drop(w, {Image(0), Image(2)});
    EXPECT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(realExposures(w->ExposureSeries()), 2);
}

TEST_F(WorkflowTest, UsageIsCountedAtStartAndForEveryFileOfADroppedSeries)
{
    TestWindow* w = Make();
    const QString file = Temp() + "/Brelvio 5/statistic.ini";
    auto counter = [&](const char* key) { return QSettings(file, QSettings::IniFormat).value(key).toInt(); };
    EXPECT_EQ(counter("m_iProgramStarted"), 1);
    EXPECT_EQ(counter("m_iWindowsResetted"), 0);  // the start's own layout reset is not the user's

    Drop(w, Bracket());
    ASSERT_EQ(realExposures(w->ExposureSeries()), 3);
    EXPECT_EQ(counter("m_iDragDropLoadSeries"), 1);
    EXPECT_EQ(counter("m_iExposureSeriesLoaded"), 1);
    EXPECT_EQ(counter("m_iExposureSeriesImagesLoaded"), 3);
    EXPECT_EQ(counter("m_iSeriesHighestImageAmount"), 3);
    EXPECT_EQ(counter("m_iLargestImageLoaded"),
              int(w->ExposureSeries()->m_uiWidth * w->ExposureSeries()->m_uiHeight));

    // A second drop whose save question is cancelled counts the drop, not a load.
    Part(w, "saveProjectAct")->setEnabled(true);
    m_prompt = ScriptedPrompt({2});
    Drop(w, {Image(0), Image(1)});
    EXPECT_EQ(counter("m_iDragDropLoadSeries"), 2);
    EXPECT_EQ(counter("m_iExposureSeriesLoaded"), 1);
    EXPECT_EQ(counter("m_iExposureSeriesImagesLoaded"), 3);
}

TEST_F(WorkflowTest, MessagesAreRefusedDuringBatchAndCalculations)
{
    TestWindow* w = Make();
    struct Case {
        const char* name;
        std::function<void()> begin, end;
        const char* text;
    };
    std::unique_ptr<HDRProgressThread> scope;
    const Case cases[] = {
        {"batch", [&] { Registered<QDialog>(w, CWindowRegistry::eBatchWindow)->show(); },
         [&] { Registered<QDialog>(w, CWindowRegistry::eBatchWindow)->hide(); },
         "Der Ladevorgang konnte nicht während des Batch ausgeführt werden."},
        {"calculation", [&] { scope = std::make_unique<HDRProgressThread>(1, 100000); }, [&] { scope.reset(); },
         "Während einer Berechnung können keine neue Bilddaten geladen werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompt = ScriptedPrompt();
        c.begin();
        EXPECT_FALSE(w->InterpretReceivedMessage(Image(0), false));
        c.end();
        ASSERT_EQ(m_prompt.asked.size(), 1u);
        EXPECT_EQ(m_prompt.asked[0].title, "Ladevorgang abgelehnt");
        EXPECT_EQ(m_prompt.asked[0].text, c.text);
        EXPECT_EQ(w->ExposureSeries(), nullptr);
    }
    // A message that names no image loads nothing and restores the modes.
    CEngineState::SetRawDevOnLoad(false);
    EXPECT_FALSE(w->InterpretReceivedMessage("-rawdevelopment " + Temp(), false));
    EXPECT_FALSE(CEngineState::RawDevOnLoad());
    EXPECT_TRUE(CEngineState::AskForSaveProject());
}

TEST_F(WorkflowTest, SaveQuestionNeverLosesTheDocumentUnlessTold)
{
    QFile blocker(Temp() + "/blocker");  // a file where a folder would have to be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char* name;
        int answer;          // 0 "Ja", 1 "Nein", 2 "Abbrechen"
        QStringList saveAs;  // the save dialog's answer; empty cancels it
        bool discarded;
        const char* written;  // project file that must exist afterwards
    };
    const Case cases[] = {
        {"Abbrechen", 2, {}, false, nullptr},
        {"Nein", 1, {}, true, nullptr},
        {"Ja, save dialog cancelled", 0, {}, false, nullptr},
        {"Ja, save failed", 0, {Temp() + "/blocker/p"}, false, nullptr},
        {"Ja, saved", 0, {Temp() + "/saved"}, true, "/saved.brelvio"},
    };
    TestWindow* w = Make();
    ContinueClicker clicker;  // a failed save waits for the user in its progress window
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!w->ExposureSeries()) w->loadExposureLatitude(Bracket(), true);
        ASSERT_NE(w->ExposureSeries(), nullptr);
        Part(w, "saveProjectAct")->setEnabled(true);
        m_prompt = ScriptedPrompt({c.answer});
        if (!c.saveAs.isEmpty()) m_prompt.files = {c.saveAs};
        w->newProjectFromAction();
        ASSERT_EQ(m_prompt.asked.size(), 1u);
        EXPECT_EQ(m_prompt.asked[0].buttons, QStringList({"Ja", "Nein", "Abbrechen"}));
        EXPECT_EQ(m_prompt.fileAsked.size(), c.answer == 0 ? 1u : 0u);
        EXPECT_EQ(w->ExposureSeries() == nullptr, c.discarded);
        if (c.written) {
            EXPECT_TRUE(QFile::exists(Temp() + c.written));
            EXPECT_TRUE(QFile::exists(Temp() + "/saved.data/CMap0000.dat"));
        }
    }
    EXPECT_FALSE(QFile::exists(Temp() + "/blocker/p.brelvio"));

    // Closing the window: a cancelled save keeps it open with the document.
    w->loadExposureLatitude(Bracket(), true);
    Part(w, "saveProjectAct")->setEnabled(true);
    m_prompt = ScriptedPrompt({0});
    EXPECT_FALSE(w->close());
    EXPECT_NE(w->ExposureSeries(), nullptr);
}

TEST_F(WorkflowTest, SavedProjectOpensWithTheSameResult)
{
    TestWindow* w = Make();
    w->Session().Options().m_iAutoFirstImage = 0;  // "HDR-Bild": the merge stage is saved and reopened
    w->loadExposureLatitude(Bracket(), true);
    CExposureSeries* s = w->ExposureSeries();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->m_pusBuffer, nullptr);
    const std::vector<unsigned short> merged(s->m_pusBuffer,
                                             s->m_pusBuffer + std::size_t(s->m_uiWidth) * s->m_uiHeight * 3);

    // Save as: the extension is added unless the name already ends with it (in this case).
    struct Case {
        const char* chosen;
        const char* path;
    };
    const Case cases[] = {
        {"/trip", "/trip.brelvio"}, {"/b.brelvio", "/b.brelvio"}, {"/C.BRELVIO", "/C.BRELVIO.brelvio"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        m_prompt.files = {{Temp() + c.chosen}};
        Part(w, "saveProjectAct")->setEnabled(true);
        w->saveProjectAs();
        EXPECT_EQ(w->ProjectPath(), Temp() + c.path);
        EXPECT_TRUE(QFile::exists(Temp() + c.path));
        EXPECT_FALSE(Part(w, "saveProjectAct")->isEnabled());
    }
    EXPECT_EQ(m_prompt.fileAsked.back().title, "Projekt speichern");
    EXPECT_EQ(m_prompt.fileAsked.back().filter, "Brelvio Projektdatei(*.brelvio)");
    EXPECT_TRUE(m_prompt.fileAsked.back().path.startsWith(Temp() + "/"));  // the remembered folder

    // Opening asks nothing for a saved document and gives the same merged picture.
    w->openProject(Temp() + "/trip.brelvio");
    EXPECT_TRUE(m_prompt.asked.empty());
    s = w->ExposureSeries();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(realExposures(s), 3);
    EXPECT_EQ(w->ProjectPath(), Temp() + "/trip.brelvio");
    EXPECT_FALSE(Part(w, "saveProjectAct")->isEnabled());
    EXPECT_TRUE(Registered<CExposureDock>(w, CWindowRegistry::eExposureSeriesDock)->isVisibleTo(w));
    ASSERT_NE(s->m_pusBuffer, nullptr);
    ASSERT_EQ(std::size_t(s->m_uiWidth) * s->m_uiHeight * 3, merged.size());
    EXPECT_TRUE(std::equal(merged.begin(), merged.end(), s->m_pusBuffer));

    // The open dialog cancelled: the document is already closed and the start page shows.
    w->openProjectFromAction();
    EXPECT_EQ(m_prompt.fileAsked.back().title, "Projekt laden");
    EXPECT_EQ(w->ExposureSeries(), nullptr);
    EXPECT_TRUE(w->ProjectPath().isEmpty());
    EXPECT_TRUE(Registered<CInfoDock>(w, CWindowRegistry::eInfoDockStart)->isVisibleTo(w));
    EXPECT_FALSE(Part(w, "saveProjectAsAct")->isEnabled());
}

TEST_F(WorkflowTest, TheBatchCommandsAndADroppedFolderOpenTheBatchWindowInTheirModes)
{
    // Each command closes the open work first, runs the RAW load options before the two batch modes and
    // then the batch window modally (a guard closes every modal window it meets, naming it); a dropped
    // folder opens the browser on it. Nothing is handed back, so no document is open afterwards.
    TestWindow* w = Make();
    auto* batch = Registered<HDRBatchWindow>(w, CWindowRegistry::eBatchWindow);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->objectName(), "batch_window");
    QStringList seen;
    QString source;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen << (modal == batch ? batch->windowTitle() + QString(" %1%2").arg(batch->WindowMode()).arg(batch->GetHDRMode())
                                    : QString::fromLatin1(modal->metaObject()->className()));
            if (modal == batch) source = batch->SourcePathLineEdit()->text();
            modal->close();
        }
    });
    guard.start(300);
    struct Case {
        const char* name;
        std::function<void()> run;
        QStringList seen;
    };
    const QString folder = Temp();
    const Case cases[] = {
        {"browser", [&] { Part(w, "exposureSeriesBrowseAct")->trigger(); }, {"Belichtungsreihen-Browser 10"}},
        {"batch", [&] { Part(w, "batchProcessingAct")->trigger(); },
         {"HDRRAWDevelopmentWindow", "Stapelverarbeitung 00"}},
        {"32-bit batch", [&] { Part(w, "batchProcessingHDR32Act")->trigger(); },
         {"HDRRAWDevelopmentWindow", "Stapelverarbeitung 01"}},
        {"dropped folder",
         [&] {
             Drop(w, {folder});
             // The browser opens from the event loop a moment later; the guard closes it.
             QTest::qWaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }, 20000);
         },
         {"Belichtungsreihen-Browser 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->loadExposureLatitude(Bracket(), true);
        ASSERT_NE(w->ExposureSeries(), nullptr);
        seen.clear();
        source.clear();
        m_prompt = ScriptedPrompt();
        QAction* saveProject = Part(w, "saveProjectAct");
        saveProject->setEnabled(false);  // nothing unsaved: no question
        for (const char* command : {"batchProcessingAct", "batchProcessingHDR32Act", "exposureSeriesBrowseAct"})
            Part(w, command)->setEnabled(true);
        c.run();
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(w->ExposureSeries(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(CBatchEngineMode::IsOn());
        EXPECT_EQ(source, std::string(c.name) == "dropped folder" ? folder : QString());
    }
}

TEST_F(WorkflowTest, TheBrowsersChoiceOpensAsTheNewDocumentOneSeriesOrTheCheckedImages)
{
    // The browser scans a folder of six pictures in groups of three; its choice comes back when it closes:
    // "Als Projekt öffnen" on a series, or checked images through "Selektierte Bilder einladen".
    TestWindow* w = Make();
    auto* batch = Registered<HDRBatchWindow>(w, CWindowRegistry::eBatchWindow);
    ASSERT_NE(batch, nullptr);
    const QString folder = Temp() + "/pictures";
    QDir().mkpath(folder);
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(
            BatchFolders::WriteJpeg((folder + QString("/pic%1.jpg").arg(k)).toStdString(), 640, 520, unsigned(k + 1)));
    struct Case {
        const char* name;
        bool asProject;
    };
    for (const Case& c : {Case{"as a project", true}, Case{"checked images", false}}) {
        SCOPED_TRACE(c.name);
        QStringList chosen;
        bool scripted = false;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != batch || scripted) return;
            scripted = true;
            batch->MatchModeComboBox()->setCurrentIndex(3);
            batch->SourcePathLineEdit()->setText(folder);
            const bool ready =
                QTest::qWaitFor([&] { return !batch->IsLoadingImages() && batch->PreviewsFinished(); }, 60000);
            if (!ready || batch->SeriesWidgets().size() != 2) {
                batch->close();
                return;
            }
            HDRBatchExposureWidget* series = batch->SeriesWidgets()[1];
            if (c.asProject) {
                for (int i = 0; i < series->Series()->Count(); ++i) chosen << series->Series()->At(i)->m_sFilePath;
                series->OpenAsProjectAction()->trigger();
            } else {
                HDRBatchExposureWidget* other = batch->SeriesWidgets()[0];
                other->Thumbnail(2)->SetChecked(true);
                series->Thumbnail(0)->SetChecked(true);
                chosen << other->Series()->At(2)->m_sFilePath << series->Series()->At(0)->m_sFilePath;
                batch->LoadSelectedButton()->click();
            }
        });
        guard.start(100);
        testing::internal::CaptureStdout();
        w->exposureSeriesBrowse();
        testing::internal::GetCapturedStdout();
        guard.stop();
        ASSERT_TRUE(scripted);
        ASSERT_EQ(chosen.size(), c.asProject ? 3 : 2);
        ASSERT_NE(w->ExposureSeries(), nullptr);
        QStringList opened;
        // The files' exposures (the series may add synthetic ones of no file).
        for (int i = 0; i < w->ExposureSeries()->Count(); ++i)
            if (!w->ExposureSeries()->At(i)->m_sFilePath.isEmpty()) opened << w->ExposureSeries()->At(i)->m_sFilePath;
        std::sort(opened.begin(), opened.end());
        std::sort(chosen.begin(), chosen.end());
        EXPECT_EQ(opened.join(", ").toStdString(), chosen.join(", ").toStdString());
        EXPECT_FALSE(CBatchEngineMode::IsOn());
        // The next browser opens with nothing handed back from this one.
        EXPECT_TRUE(batch->SeriesToOpen().isEmpty());
        QAction* saveProject = Part(w, "saveProjectAct");
        saveProject->setEnabled(false);  // nothing unsaved: no question before the next browser
        Part(w, "exposureSeriesBrowseAct")->setEnabled(true);
    }
}

TEST_F(WorkflowTest, SequencePlayerOpensModallyOverTheLoadedSeries)
{
    // Disabled without a document, enabled by a load; the command runs the player modally (a guard closes
    // it), which prepared the position for the series' exposures and changes nothing in the document.
    TestWindow* w = Make();
    QAction* action = Part(w, "sequencePlayerAct");
    EXPECT_FALSE(action->isEnabled());
    w->loadExposureLatitude(Bracket(), true);
    CExposureSeries* document = w->ExposureSeries();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(action->isEnabled());
    auto* player = Registered<CSequencePlayer>(w, CWindowRegistry::eSequencePlayer);
    ASSERT_NE(player, nullptr);
    bool shown = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == player) {
            shown = player->Metric().uiSteps == 255u * unsigned(document->Count()) - 254u;
            player->OnFinish();
        }
    });
    guard.start(300);
    action->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(player->isVisible());
    EXPECT_EQ(w->ExposureSeries(), document);
    EXPECT_TRUE(m_prompt.asked.empty());
}

TEST_F(WorkflowTest, PanoramaViewerShowsTheResultModallyAndANewDocumentResetsIt)
{
    // The command counts the opening and runs the viewer modally over the merged result (a guard closes it
    // once a frame is shown); a new document closes a shown viewer and starts its view afresh.
    TestWindow* w = Make();
    w->loadExposureLatitude(Bracket(), true);
    ASSERT_NE(w->ExposureSeries(), nullptr);
    auto* viewer = Registered<HDRPanoramaView>(w, CWindowRegistry::ePanoramaView);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->objectName(), "panorama_window");
    bool shown = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == viewer) {
            shown = !viewer->Label()->pixmap().isNull() && viewer->Timer() != nullptr;
            viewer->cursorDrag(300, 0);
            viewer->ExitButton()->click();
        }
    });
    guard.start(300);
    QAction* action = Part(w, "panoramaViewAct");
    action->setEnabled(true);
    action->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(viewer->Timer(), nullptr);
    EXPECT_GT(viewer->Motion().fYawSpeed, 0.01f);

    m_prompt = ScriptedPrompt({1});
    w->newProject();
    EXPECT_FLOAT_EQ(viewer->Motion().fYawSpeed, 0.003f);
    EXPECT_FLOAT_EQ(viewer->Motion().fZoom, 1.3f);
}

TEST_F(WorkflowTest, ExampleProjectsOpenAndRefuseToBeOverwritten)
{
    TestWindow* w = Make();
    w->loadExposureLatitude(Bracket(), true);
    const struct {
        QAction* action;
        const char* file;
    } examples[] = {{Part(w, "example1Act"), "1.brelvio"},
                    {Part(w, "example2Act"), "2.brelvio"},
                    {Part(w, "example3Act"), "3.brelvio"}};
    for (const auto& e : examples) {
        SCOPED_TRACE(e.file);
        const QString path = w->ExamplesFolder() + e.file;
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        const QDateTime stamp = QFileInfo(path).lastModified();
        // The document before is offered for saving once; an example itself never is.
        Part(w, "saveProjectAct")->setEnabled(true);
        m_prompt = ScriptedPrompt({1});
        e.action->trigger();
        EXPECT_EQ(m_prompt.asked.size(), e.action == Part(w, "example1Act") ? 1u : 0u);
        ASSERT_NE(w->ExposureSeries(), nullptr);
        EXPECT_EQ(realExposures(w->ExposureSeries()), 3);
        EXPECT_TRUE(w->IsExampleProject());
        EXPECT_EQ(w->ProjectPath(), path);

        m_prompt = ScriptedPrompt();
        Part(w, "saveProjectAct")->setEnabled(true);
        w->saveProject();
        ASSERT_EQ(m_prompt.asked.size(), 1u);
        EXPECT_EQ(m_prompt.asked[0].title, "Projekt überschreiben nicht nöglich");
        EXPECT_EQ(m_prompt.asked[0].text, "Beispielprojekte können nicht überschrieben werden.");
        EXPECT_EQ(QFileInfo(path).lastModified(), stamp);
    }
    // Save as writes an ordinary project, which then saves in place.
    m_prompt = ScriptedPrompt();
    m_prompt.files = {{Temp() + "/mine"}};
    w->saveProjectAs();
    EXPECT_TRUE(QFile::exists(Temp() + "/mine.brelvio"));
    EXPECT_FALSE(w->IsExampleProject());
    Part(w, "saveProjectAct")->setEnabled(true);
    w->saveProject();
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_FALSE(Part(w, "saveProjectAct")->isEnabled());
}

TEST_F(WorkflowTest, TheCentralViewKeepsHalfTheWidthThroughTheStartPageAndRestarts)
{
    // The docks' widths are stored at quit and restored at start: from the second run on, the start
    // page between two documents must not leave the docks with the room of the picture.
    CEngineState::SetAskForSaveProject(false);
    // The share of the width the picture and the resizable docks divide among them: docks of a fixed
    // width (the operator dock) keep theirs whatever the window's size.
    const auto centralShare = [](TestWindow* w) {
        QApplication::processEvents();
        int fixed = 0;
        for (const QDockWidget* dock : w->findChildren<QDockWidget*>())
            if (dock->isVisible() && !dock->isFloating() && dock->minimumWidth() == dock->maximumWidth())
                fixed += dock->width();
        return static_cast<double>(w->centralWidget()->width()) / (w->width() - fixed);
    };
    const auto openAndLeave = [&](TestWindow* w) {
        // The exposure dock keeps its fixed width: the window is as wide as a small screen.
        w->resize(1280, 800);
        Part(w, "example1Act")->trigger();
        QApplication::processEvents();
        w->newProjectFromAction();
        QApplication::processEvents();
        Part(w, "example1Act")->trigger();
    };
    TestWindow* w = Make();
    openAndLeave(w);
    ASSERT_TRUE(w->close());
    for (int run = 2; run <= 4; ++run) {
        SCOPED_TRACE(run);
        w = Make();
        openAndLeave(w);
        ASSERT_NE(w->ExposureSeries(), nullptr);
        EXPECT_GE(centralShare(w), 0.5);
        for (QDockWidget* dock :
             {static_cast<QDockWidget*>(Registered<CExposureDock>(w, CWindowRegistry::eExposureSeriesDock)),
              static_cast<QDockWidget*>(Registered<HDROperatorDockWidget>(w, CWindowRegistry::eHDROperatorDock))})
            if (dock->isVisible() && dock->minimumWidth() != dock->maximumWidth())
                EXPECT_GT(dock->width(), dock->minimumSizeHint().width()) << dock->objectName().toStdString();
        ASSERT_TRUE(w->close());
    }
    // Reset brings back the default layout whatever the file held.
    // Every dock of the two pairs has a fixed width: a dock taken out of its place comes back.
    w = Make();
    w->resize(1280, 800);
    Part(w, "example1Act")->trigger();
    auto* operatorDock = Registered<QDockWidget>(w, CWindowRegistry::eHDROperatorDock);
    operatorDock->setFloating(true);
    QApplication::processEvents();
    Part(w, "restoreDefaultWindowStateAct")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(operatorDock->isFloating());
    EXPECT_GE(centralShare(w), 0.5);
}

TEST_F(WorkflowTest, RecoveryProjectLoadsUntitledAndIsRemoved)
{
    const QString recover = Temp() + "/Brelvio 5/Recover.brelvio";
    {
        TestWindow* w = Make();
        EXPECT_FALSE(w->SaveProjectFromFilePath(recover));  // no document: nothing is written
        w->loadExposureLatitude(Bracket(), true);
        ASSERT_TRUE(w->SaveProjectFromFilePath(recover));
    }
    ASSERT_TRUE(QFile::exists(recover));
    m_prompt = ScriptedPrompt({0});  // "Ja"
    TestWindow* w = Make();
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].title, "Automatisch gespeichertes Projekt");
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(realExposures(w->ExposureSeries()), 3);
    // It must be saved under a name of the user's choice; the recovery files are gone.
    EXPECT_TRUE(w->ProjectPath().isEmpty());
    EXPECT_TRUE(Part(w, "saveProjectAct")->isEnabled());
    EXPECT_FALSE(QFile::exists(recover));
    EXPECT_FALSE(QDir(Temp() + "/Brelvio 5/Recover.data").exists());
}

// The load-options dialog before a new series: skipped while "Fenster immer anzeigen" is off (the fixture's
// rawdev.ini), shown while it is on; any close but confirming abandons the load.
TEST_F(WorkflowTest, TheLoadOptionsDialogDecidesWhetherANewSeriesLoads)
{
    TestWindow* w = Make();
    auto* options = Registered<HDRRAWDevelopmentWindow>(w, CWindowRegistry::eRAWDevelopmentWindow);
    EXPECT_FALSE(options->ShowOnLoading());
    CEngineState::SetRawDevOnLoad(true);
    int shown = 0;
    std::function<void()> answer;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!options->isVisible()) return;
        ++shown;
        answer();
    });
    timer.start(20);

    w->loadExposureLatitude(Bracket(), true);
    EXPECT_EQ(shown, 0);
    ASSERT_NE(w->ExposureSeries(), nullptr);

    options->findChild<QCheckBox*>("m_pShowAgainCheckBox")->setChecked(true);
    struct Case {
        const char* name;
        std::function<void()> close;
        bool loads;
    };
    const Case cases[] = {
        {"Escape", [&] { QTest::keyClick(options, Qt::Key_Escape); }, false},
        {"close box", [&] { options->close(); }, false},
        {"confirm", [&] { options->findChild<QPushButton*>("m_pConfirmButton")->click(); }, true},
    };
    MP_UI_SetShowExecuteKernelOutput(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->newProject();
        ASSERT_EQ(w->ExposureSeries(), nullptr);
        shown = 0;
        answer = c.close;
        ::testing::internal::CaptureStdout();
        w->loadExposureLatitude(Bracket(), true);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(w->ExposureSeries() != nullptr, c.loads);
        EXPECT_NE(out.find(c.loads ? "rawDevelopment: 1" : "rawDevelopment: 0"), std::string::npos) << out;
    }
    MP_UI_SetShowExecuteKernelOutput(0);
    // Every close wrote the file.
    EXPECT_TRUE(QSettings(Temp() + "/Brelvio 5/rawdev.ini", QSettings::IniFormat).value("m_pShowAgainCheckBox").toBool());
}

// A load handed over without "-rawdevelopment " while the options do not ask for the dialog on such loads
// uses none of the six checkable groups; they come back afterwards with their contents untouched.
TEST_F(WorkflowTest, HandOverLoadsLeaveTheLoadOptionsGroupsOutAndBringThemBack)
{
    TestWindow* w = Make();
    auto* options = Registered<HDRRAWDevelopmentWindow>(w, CWindowRegistry::eRAWDevelopmentWindow);
    for (const char* g : {"m_pColorspaceGroupBox", "m_pWhiteBalanceGroupBox", "m_pDenoiseGroupBox",
                          "m_pOptimizeGroupBox", "m_pDeGhostGroupBox"})
        options->findChild<QGroupBox*>(g)->setChecked(true);
    options->findChild<GUI::CComboBox*>("m_pColorspaceComboBox")->setCurrentIndex(6);
    const SRawDevState before = options->State();
    std::vector<SLoadOptions> during;
    QObject listening;  // ends the connection with the test, before the window closes its document
    QObject::connect(&w->Session(), &CDocumentSession::documentChanged, &listening,
                     [&] { during.push_back(IWindowSettings::Get().LoadOptions()); });

    struct Case {
        const char* name;
        bool askOnImport;
        const char* prefix;
        bool groupsOn;
    };
    const Case cases[] = {
        {"plain hand-over, option off", false, "", false},
        {"with the prefix, option off", false, "-rawdevelopment ", true},
        {"plain hand-over, option on", true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Session().Options().m_bAutoRawDevOnImport = c.askOnImport;
        w->newProject();
        during.clear();
        EXPECT_TRUE(w->InterpretReceivedMessage(c.prefix + Image(0) + " " + Image(1), false));
        ASSERT_FALSE(during.empty());
        const SLoadOptions& o = during.back();
        for (bool on : {o.colorSpace, o.whiteBalance, o.denoise, o.optimize, o.alignment, o.deGhost})
            EXPECT_EQ(on, c.groupsOn);
        EXPECT_EQ(o.colorSpaceIndex, 6);
        EXPECT_TRUE(options->State() == before);
    }
}

TEST_F(WorkflowTest, TheEditorMenuWritesTheResultAndStartsTheCheckedProgram)
{
    const QString tmp = Temp() + "/tmp";
    const TemporaryFolderSet temporary(tmp);
    const QString exportFolder = TemporaryFolderSet::ExportFolder(tmp);
    TestWindow* w = Make();
    RecordingLauncher launcher;
    w->SetProgramLauncher(&launcher);
    LoadShoot(w);
    const QString editor = Editor();
    COptionsStore& options = w->Session().Options();
    options.m_asExternal[COptionsStore::eEXTERNAL_EDITOR_LR4] = editor;
    options.m_bUseOriginalPath = false;

    // Earlier sends' pictures in the export folder go; a link and a folder of such names stay.
    ASSERT_TRUE(QDir().mkpath(exportFolder + "folder.tiff"));
    ASSERT_EQ(::chmod(QFile::encodeName(exportFolder).constData(), 0700), 0);
    for (const char* name : {"old.tif", "old.jpg"}) QFile(exportFolder + name).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(editor, exportFolder + "link.jpg"));

    struct Case {
        int format;
        const char* ending;
    };
    for (const Case& c : {Case{0, ".tif"}, Case{1, ".jpg"}, Case{2, ".tiff"}}) {
        SCOPED_TRACE(c.ending);
        options.m_iSaveFormat = c.format;
        const int exported = Counter("m_iImagesExported");
        const std::size_t starts = launcher.starts.size();
        testing::internal::CaptureStdout();
        w->sendResultImageToNo3();
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        ASSERT_EQ(launcher.starts.size(), starts + 1);
        const RecordingLauncher::SStart& start = launcher.starts.back();
        EXPECT_EQ(start.program, editor);
        // The merged name of IMG_0, IMG_1 and IMG_2: the first name, then the others' distinct parts.
        EXPECT_EQ(start.arguments, QStringList{exportFolder + "IMG_0_1_2" + c.ending});
        EXPECT_TRUE(QFileInfo(start.arguments.value(0)).isFile());
        EXPECT_EQ(Counter("m_iImagesExported"), exported + 1);
        EXPECT_EQ(options.m_iExternal, int(COptionsStore::eEXTERNAL_EDITOR_LR4));  // the slot stays chosen
        if (c.format == 0) {
            EXPECT_TRUE(
                log.contains("Remove File: " + exportFolder + "old.jpg\nRemove File: " + exportFolder + "old.tif\n"))
                << log.toStdString();
        }
        EXPECT_TRUE(QFileInfo(exportFolder + "link.jpg").isSymLink());
        EXPECT_TRUE(QFileInfo(exportFolder + "folder.tiff").isDir());
        EXPECT_FALSE(QFile::exists(exportFolder + "old.tif"));
    }
    // Every send empties the folder of the one before.
    EXPECT_EQ(QDir(exportFolder).entryList(QDir::Files | QDir::NoSymLinks), QStringList{"IMG_0_1_2.tiff"});

    // Beside the master picture with the prefix; the name once taken gets the time stamp, and within the
    // same second a counter after it.
    options.m_bUseOriginalPath = true;
    options.m_sExportPrefix = "Export";
    options.m_sExportSuffix.clear();
    QStringList sent;
    for (int i = 0; i < 3; ++i) {
        testing::internal::CaptureStdout();
        w->sendResultImageToNo3();
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_TRUE(log.contains("MasterPath: " + Shoot() + "/\n")) << log.toStdString();
        EXPECT_TRUE(log.contains("MasterName: Export_IMG_0_1_2\n")) << log.toStdString();
        sent << launcher.starts.back().arguments.value(0);
        EXPECT_TRUE(QFileInfo(sent.last()).isFile()) << sent.last().toStdString();
    }
    EXPECT_EQ(sent[0], Shoot() + "/Export_IMG_0_1_2.tiff");
    const QRegularExpression stamped("^" + QRegularExpression::escape(Shoot()) +
                                     "/Export_IMG_0_1_2(_\\d{8}_\\d{6})(_1)?\\.tiff$");
    const QRegularExpressionMatch second = stamped.match(sent[1]), third = stamped.match(sent[2]);
    ASSERT_TRUE(second.hasMatch()) << sent[1].toStdString();
    ASSERT_TRUE(third.hasMatch()) << sent[2].toStdString();
    EXPECT_FALSE(second.hasCaptured(2));
    // The third send came within the second of the second one (the usual case) or in a later one.
    EXPECT_EQ(third.hasCaptured(2), third.captured(1) == second.captured(1)) << sent[2].toStdString();
    EXPECT_EQ(sent.size(), QSet<QString>(sent.begin(), sent.end()).size());
}

TEST_F(WorkflowTest, ASendThatCannotGoThroughTellsTheUserAndLosesNothing)
{
    const QString tmp = Temp() + "/tmp";
    std::unique_ptr<TemporaryFolderSet> temporary = std::make_unique<TemporaryFolderSet>(tmp);
    TestWindow* w = Make();
    RecordingLauncher launcher;
    w->SetProgramLauncher(&launcher);

    // An example project is not exported, by neither of the sends.
    Part(w, "example1Act")->trigger();
    ASSERT_TRUE(w->IsExampleProject());
    w->sendResultImageTo();
    w->sendResultImageToQuillon();
    ASSERT_EQ(m_prompt.asked.size(), 2u);
    for (const IPrompt::SQuestion& q : m_prompt.asked) {
        EXPECT_EQ(q.title, "Export nicht möglich");
        EXPECT_EQ(q.text, "Beispielprojekte können nicht exportiert werden.");
    }
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_FALSE(QFile::exists(TemporaryFolderSet::ExportFolder(tmp)));

    LoadShoot(w);
    ASSERT_FALSE(w->IsExampleProject());
    COptionsStore& options = w->Session().Options();
    options.m_bUseOriginalPath = false;
    options.m_iSaveFormat = 2;

    // No editor in the slot: the program chooser opens; cancelled, nothing is written or started.
    options.m_asExternal[COptionsStore::eEXTERNAL_EDITOR].clear();
    m_prompt = ScriptedPrompt();
    w->sendResultImageToNo1();
    ASSERT_EQ(m_prompt.fileAsked.size(), 1u);
    EXPECT_EQ(m_prompt.fileAsked[0].title, "Programm auswählen");
    EXPECT_TRUE(m_prompt.asked.empty());
    EXPECT_TRUE(launcher.starts.empty());
    // A program chosen there is applied and started.
    const QString editor = Editor();
    m_prompt.files = {{editor}};
    w->sendResultImageToNo1();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, editor);
    EXPECT_EQ(QSettings(Temp() + "/Brelvio 5/options.ini", QSettings::IniFormat).value("external/editor"), editor);

    // A program that does not start is told; the written file stays.
    launcher.SetStarts(false);
    m_prompt = ScriptedPrompt();
    w->sendResultImageToNo1();
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].title, "Warnung");
    EXPECT_EQ(m_prompt.asked[0].text, editor + ": App konnte nicht gestartet werden.");
    EXPECT_TRUE(QFileInfo(launcher.starts.back().arguments.value(0)).isFile());
    launcher.SetStarts(true);

    // A link or another user's folder at the export folder's place: nothing deleted, written or started.
    const QString elsewhere = Temp() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile(elsewhere + "/keep.tif").open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        QString tmp;
    };
    std::vector<Case> cases = {{"a link", Temp() + "/tmp-link"}};
    ASSERT_TRUE(QDir().mkpath(cases[0].tmp));
    ASSERT_TRUE(QFile::link(elsewhere, TemporaryFolderSet::ExportFolder(cases[0].tmp).chopped(1)));
    if (::getuid() == 0) {
        // Only the super-user can hand a folder to someone else.
        cases.push_back({"another user's folder", Temp() + "/tmp-foreign"});
        const QString foreign = TemporaryFolderSet::ExportFolder(cases[1].tmp);
        ASSERT_TRUE(QDir().mkpath(foreign));
        QFile(foreign + "keep.tif").open(QIODevice::WriteOnly);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temporary.reset();
        temporary = std::make_unique<TemporaryFolderSet>(c.tmp);
        const std::size_t starts = launcher.starts.size();
        m_prompt = ScriptedPrompt();
        w->sendResultImageToNo1();
        ASSERT_EQ(m_prompt.asked.size(), 1u);
        EXPECT_EQ(m_prompt.asked[0].title, "Warnung");
        EXPECT_TRUE(m_prompt.asked[0].text.contains("kein privater Ordner")) << m_prompt.asked[0].text.toStdString();
        EXPECT_EQ(launcher.starts.size(), starts);
        EXPECT_EQ(QDir(TemporaryFolderSet::ExportFolder(c.tmp)).entryList(QDir::Files), QStringList{"keep.tif"});
    }
    temporary.reset();
    temporary = std::make_unique<TemporaryFolderSet>(tmp);

    // A write that fails (the master's folder is gone): the writer reports it, no program is started.
    options.m_bUseOriginalPath = true;
    ASSERT_TRUE(QDir().rename(Shoot(), Temp() + "/moved"));
    const std::size_t starts = launcher.starts.size();
    {
        ContinueClicker clicker;
        w->sendResultImageToNo1();
        EXPECT_TRUE(clicker.log.contains("konnte nicht erstellt werden")) << clicker.log.toStdString();
    }
    EXPECT_EQ(launcher.starts.size(), starts);
}

// In filter mode the result goes back only once it is written: without an export folder, or when the
// write fails, the program stays open with the document and asks nothing of the plug-in.
TEST_F(WorkflowTest, FilterModeStaysOpenWhenTheResultCannotGoBack)
{
    struct Case {
        const char* name;
        const char* exportFolder;  // below the transfer folder; "-": none named
        bool toldHere;             // the window tells (else the writer)
    };
    for (const Case& c : {Case{"no export folder", "-", true}, Case{"export folder gone", "back", false}}) {
        SCOPED_TRACE(c.name);
        const QString back = Temp() + "/transfer/back";
        QDir().mkpath(back);
        const QString lif = WriteTransfer("FILTER", QString(c.exportFolder) == "-" ? "-" : back);
        TestWindow* w = Make(lif);
        ASSERT_TRUE(w->IsFilterPluginMode());
        ASSERT_NE(w->ExposureSeries(), nullptr);
        RecordingLauncher launcher;
        w->SetProgramLauncher(&launcher);
        QDir(back).removeRecursively();
        CEngineState::SetAskForSaveProject(true);
        m_prompt = ScriptedPrompt();
        {
            ContinueClicker clicker;
            w->SendToImportApplication();
            if (!c.toldHere)
                EXPECT_TRUE(clicker.log.contains("konnte nicht erstellt werden")) << clicker.log.toStdString();
        }
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(CEngineState::AskForSaveProject());
        EXPECT_NE(w->ExposureSeries(), nullptr);
        EXPECT_TRUE(launcher.starts.empty());
        ASSERT_EQ(m_prompt.asked.size(), c.toldHere ? 1u : 0u);
        if (c.toldHere)
            EXPECT_EQ(m_prompt.asked[0].text,
                      "Die Übergabedatei nennt keinen Exportordner: das Ergebnisbild kann nicht zurückgegeben werden.");
        m_window.reset();
        QDir(Temp() + "/transfer").removeRecursively();
    }
}

// The family send starts the program file its version file names, checked to be an executable file at
// start-up and again at the send; a version file whose program is no such file offers nothing to run.
TEST_F(WorkflowTest, TheFamilySendStartsOnlyTheCheckedProgramFile)
{
    const QString tmp = Temp() + "/tmp";
    const TemporaryFolderSet temporary(tmp);
    const QString exportFolder = TemporaryFolderSet::ExportFolder(tmp);
    const QString family = Temp() + "/Quillon Series/";
    ASSERT_TRUE(QDir().mkpath(family));
    const QString sibling = Editor("sibling");
    auto version = [&](const char* file, const QString& name, const QString& application) {
        QSettings ini(family + file, QSettings::IniFormat);
        ini.setValue("Path", Temp());
        ini.setValue("Display_Name", name);
        ini.setValue("Application", application);
        ini.setValue("Version_Family", 1);
    };
    version("a.ini", "sibling", sibling);
    // Its "Path" and "Display_Name" name an executable, but what would run is a plain file.
    QFile(Temp() + "/notes.txt").open(QIODevice::WriteOnly);
    version("b.ini", "sibling", Temp() + "/notes.txt");

    TestWindow* w = Make();
    RecordingLauncher launcher;
    w->SetProgramLauncher(&launcher);
    LoadShoot(w);
    w->Session().Options().m_bUseOriginalPath = false;
    w->Session().Options().m_iSaveFormat = 2;
    ASSERT_EQ(ToolBarWidget<GUI::CComboBox>(w, "m_pQuillonToolBarAction")->count(), 1);
    w->sendResultImageToQuillon();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, sibling);
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{exportFolder + "IMG_0_1_2.tiff"});

    // The program file is no longer executable: told, nothing written or started.
    ASSERT_TRUE(QFile::remove(exportFolder + "IMG_0_1_2.tiff"));
    ASSERT_TRUE(QFile::setPermissions(sibling, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    m_prompt = ScriptedPrompt();
    w->sendResultImageToQuillon();
    ASSERT_EQ(m_prompt.asked.size(), 1u);
    EXPECT_EQ(m_prompt.asked[0].title, "Warnung");
    EXPECT_EQ(m_prompt.asked[0].text, sibling + ": App konnte nicht gestartet werden.");
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_TRUE(QDir(exportFolder).entryList(QDir::Files).isEmpty());
}

// The 3D scene export, which no window offers: the window hands it the document, its prompt, launcher and
// statistic, and the finished scene goes to the desktop's opener once.
TEST_F(WorkflowTest, TheSceneExportWritesItsFolderCountsAndOpensTheSceneOnTheDesktop)
{
    TestWindow* w = Make();
    RecordingLauncher launcher;
    w->SetProgramLauncher(&launcher);
    w->loadExposureLatitude(Bracket(), true);
    CExposureSeries* s = w->ExposureSeries();
    ASSERT_EQ(realExposures(s), 3);

    // The merge fills no depth map: the export says so and asks for no folder.
    m_prompt = ScriptedPrompt();
    w->ExportVrml(0.1f, 10.0f, 1.0f, 2, false, 1.0f);
    EXPECT_EQ(m_prompt.AskedTexts(),
              QStringList{"Die Belichtungsreihe hat keine Tiefenkarte. Es wurde nichts gespeichert."});
    EXPECT_TRUE(m_prompt.fileAsked.empty());

    const int dw = 48, dh = 32;
    s->m_pusDepthMap = static_cast<unsigned short*>(std::calloc(std::size_t(dw) * dh * 3, 2));
    ASSERT_NE(s->m_pusDepthMap, nullptr);
    for (int i = 0; i < dw * dh; ++i) s->m_pusDepthMap[i * 3 + 1] = static_cast<unsigned short>(i * 40);
    s->m_iDepthMapWidth = dw;
    s->m_iDepthMapHeight = dh;
    const QString folder = Temp() + "/scenes";
    QDir().mkpath(folder);
    m_prompt = ScriptedPrompt();
    m_prompt.files = {{folder}};
    w->ExportVrml(0.1f, 10.0f, 1.0f, 2, true, 1.0f);
    ASSERT_EQ(m_prompt.fileAsked.size(), 1u);
    EXPECT_EQ(m_prompt.fileAsked[0].mode, IPrompt::EFileMode::eFolder);
    EXPECT_TRUE(m_prompt.asked.empty());
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "xdg-open");
    const QString scene = launcher.starts[0].arguments.value(0);
    EXPECT_TRUE(
        QRegularExpression("^" + QRegularExpression::escape(folder) + "/VERSION_NAME_vrml_\\d{8}_\\d{6}/vrml\\.wrl$")
            .match(scene)
            .hasMatch())
        << scene.toStdString();
    EXPECT_TRUE(QFileInfo(scene).size() > 0);
    EXPECT_TRUE(QFileInfo(QFileInfo(scene).path() + "/texture.jpg").size() > 0);
    EXPECT_EQ(Counter("m_iVrmlCreated"), 1);
}

TEST_F(WorkflowTest, TheSeriesGoesToTheEditorAsLayersAndAsACreatedBracketWithTheDockLeftAlone)
{
    TestWindow* w = Make();
    RecordingLauncher launcher;
    w->SetProgramLauncher(&launcher);
    LoadShoot(w);
    const QString editor = Editor();
    COptionsStore& options = w->Session().Options();
    options.m_iExternal = COptionsStore::eEXTERNAL_EDITOR;
    options.m_asExternal[COptionsStore::eEXTERNAL_EDITOR] = editor;
    auto* fileMenu = w->findChild<QMenu*>("fileMenu");
    ASSERT_NE(fileMenu, nullptr);
    for (const char* name : {"exportExposureSeriesAct", "createExposureSeriesAct"}) {
        SCOPED_TRACE(name);
        QAction* a = Part(w, name);
        EXPECT_TRUE(fileMenu->actions().contains(a));
        EXPECT_TRUE(a->isEnabled());
    }

    // The layers: every exposure in order, counted once.
    const int exported = Counter("m_iExposureSeriesExported");
    w->exportExposureSeries(Temp() + "/Hall.tif");
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, editor);
    QStringList layers;
    for (int n = 1; n <= w->ExposureSeries()->Count(); ++n) layers << Temp() + QString("/Hall_0%1.tif").arg(n);
    EXPECT_EQ(launcher.starts[0].arguments, layers);
    for (const QString& f : layers) EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
    EXPECT_EQ(Counter("m_iExposureSeriesExported"), exported + 1);

    // The bracket: the count question against the window's centre, the dock's compression slider and the
    // preview mode as they were, and the next merge reading the slider again.
    auto* slider = w->findChild<HDRSlider*>("sigmoidSlider");
    ASSERT_NE(slider, nullptr);
    const float sigmoid = slider->GetValueF();
    const bool preview = COptions::getInstance()->m_bPreviewBuffer;
    m_prompt = ScriptedPrompt({0, 0});
    w->createExposureSeries(Temp() + "/Made.tiff");
    ASSERT_EQ(m_prompt.asked.size(), 2u);
    const QRect g = w->geometry();
    EXPECT_EQ(m_prompt.asked[0].topLeft, QPoint(g.left() + g.width() / 2 - 340, g.top() + g.height() / 2 - 50));
    EXPECT_FALSE(m_prompt.asked[0].styleSheet.contains("#STYLE_")) << m_prompt.asked[0].styleSheet.toStdString();
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[1].arguments,
              (QStringList{Temp() + "/Made_01.tiff", Temp() + "/Made_02.tiff", Temp() + "/Made_03.tiff"}));
    EXPECT_EQ(slider->GetValueF(), sigmoid);
    EXPECT_EQ(COptions::getInstance()->m_bPreviewBuffer, preview);
    EXPECT_FLOAT_EQ(ISeriesWindows::Get().MergeDock().sigmoid, sigmoid);
    EXPECT_EQ(Counter("m_iExposureSeriesExported"), exported + 2);

    // An unwritable target starts nothing; the progress window shows the errors.
    m_prompt = ScriptedPrompt();
    ContinueClicker clicker;
    w->exportExposureSeries(Temp() + "/missing/Hall.tiff");
    EXPECT_EQ(launcher.starts.size(), 2u);
    EXPECT_TRUE(clicker.log.contains("Dateifehler: " + Temp() + "/missing/Hall_01.tiff")) << clicker.log.toStdString();
}

// The four action slots of the editor menu do what their namesakes do: select the slot and send to it.
TEST_F(WorkflowTest, TheEditorActionSlotsSelectTheirSlotAndSend)
{
    const QString tmp = Temp() + "/tmp";
    const TemporaryFolderSet temporary(tmp);
    TestWindow* w = Make();
    RecordingLauncher launcher;
    w->SetProgramLauncher(&launcher);
    LoadShoot(w);
    COptionsStore& options = w->Session().Options();
    options.m_bUseOriginalPath = false;
    const int editorSlots[] = {COptionsStore::eEXTERNAL_EDITOR, COptionsStore::eEXTERNAL_EDITOR_CS6,
                         COptionsStore::eEXTERNAL_EDITOR_LR4, COptionsStore::eEXTERNAL_EDITOR_ELE11};
    for (int i = 0; i < 4; ++i) {
        const QByteArray slot = QByteArray("sendResultImageToNo") + QByteArray::number(i + 1) + "Action";
        SCOPED_TRACE(slot.constData());
        const QString editor = Editor(QString("editor%1").arg(i + 1));
        options.m_asExternal[editorSlots[i]] = editor;
        options.m_iExternal = editorSlots[(i + 1) % 4];
        const std::size_t starts = launcher.starts.size();
        ASSERT_TRUE(QMetaObject::invokeMethod(w, slot.constData()));
        EXPECT_EQ(options.m_iExternal, editorSlots[i]);
        ASSERT_EQ(launcher.starts.size(), starts + 1);
        EXPECT_EQ(launcher.starts.back().program, editor);
    }
}

// A later detail alignment counts its use; the micro-detail slot has no counter that moves.
TEST_F(WorkflowTest, TheDetailAlignmentCountsItsUse)
{
    TestWindow* w = Make();
    LoadShoot(w);
    const int detail = Counter("m_iAlignDetailClicked"), micro = Counter("m_iAlignMikroDetailClicked");
    const int zoom = Counter("m_iAlignZoomClicked");
    w->alignDetailClicked();
    EXPECT_EQ(Counter("m_iAlignDetailClicked"), detail + 1);
    EXPECT_EQ(Counter("m_iAlignZoomClicked"), zoom);
    w->alignMikroClicked();
    EXPECT_EQ(Counter("m_iAlignMikroDetailClicked"), micro);
}
