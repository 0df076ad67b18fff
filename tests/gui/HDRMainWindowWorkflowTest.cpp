// The main window's document workflow on the offscreen platform: messages, transfer files and
// drops, loading images and series, and the project commands with their save question. Real
// bracket JPEGs are made once per run from a radiance map of the shared data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "GuiTestMain.h"
#include "HDRMainWindow.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "MP_Engine.h"
#include "MP_Settings.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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

// Clicks Continue of every progress window that waits for it and keeps what its log said.
class ContinueClicker {
public:
    ContinueClicker()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            HDRProgressThread* live = HDRProgressThread::Live();
            if (!live || !live->m_pProgressWindow) return;
            QPushButton* c = live->m_pProgressWindow->ContinueButton();
            if (!c->isEnabled() || !c->isVisible()) return;
            log += live->m_pProgressWindow->Log()->toPlainText();
            c->click();
        });
        m_timer.start(20);
    }
    QString log;

private:
    QTimer m_timer;
};

class WorkflowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        MP_UI_Init("", 2);
        s_bracket = std::make_unique<QTemporaryDir>();
        const QString tool = QString::fromStdString(TestSupport::SharedPath("tools/make_bracket.py").string());
        const QString hdr = QString::fromStdString(TestSupport::SharedPath("data/hdr/mpi_atrium_3.hdr").string());
        QProcess p;
        p.start("/usr/bin/python3", {tool, hdr, s_bracket->path(), "96", "64", "-2", "0", "2", "--jpeg"});
        p.waitForFinished(120000);
        // Upper-case names, as a camera writes them.
        const char* made[] = {"exp_0_-2.0.jpg", "exp_1_+0.0.jpg", "exp_2_+2.0.jpg"};
        for (int i = 0; i < 3; ++i)
            QFile::rename(s_bracket->path() + "/" + made[i], s_bracket->path() + QString("/IMG_%1.JPG").arg(i));
    }
    static void TearDownTestSuite() { s_bracket.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(QFile::exists(Image(i))) << "bracket tool failed";
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(m_home.path() + "/Brelvio 5"));
        CEngineState::SetAskForSaveProject(true);
    }
    void TearDown() override
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
        CEngineState::SetAskForSaveProject(true);
    }

    static QString Image(int i) { return s_bracket->path() + QString("/IMG_%1.JPG").arg(i); }
    static QStringList Bracket() { return {Image(0), Image(1), Image(2)}; }
    QString Temp() const { return m_home.path(); }

    TestWindow* Make(const QString& startMessage = QString())
    {
        m_window.reset();
        m_window = std::make_unique<TestWindow>(0, startMessage, QStringLiteral("Linux"), &m_prompt);
        return m_window.get();
    }

    // A FILTER or EXPORT transfer file naming the bracket, copied into a transfer folder.
    QString WriteTransfer(const QString& type)
    {
        const QString folder = Temp() + "/transfer";
        QDir().mkpath(folder);
        QString images;
        for (int i = 0; i < 3; ++i) {
            QFile::copy(Image(i), folder + QString("/in%1.jpg").arg(i));
            images += QString("<Image%1>in%2.jpg</Image%1>").arg(i, 4, 10, QChar('0')).arg(i);
        }
        QFile f(folder + "/Data.lif");
        f.open(QIODevice::WriteOnly);
        f.write(("<Data><General><SourceApplication>Photoshop</SourceApplication><PluginType>" + type +
                 "</PluginType><ImageCount>3</ImageCount><ImportPath>" + folder +
                 "</ImportPath><SourcePath>NA</SourcePath></General><ImageList>" + images + "</ImageList><ExportPath>" +
                 folder + "</ExportPath><ExportImage>out.tif</ExportImage>")
                    .toUtf8());
        return folder + "/Data.lif";
    }

    void Drop(TestWindow* w, const QStringList& files)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files) urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        w->dropEvent(&drop);
    }

    static std::unique_ptr<QTemporaryDir> s_bracket;
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    ScriptedPrompt m_prompt;
    std::unique_ptr<TestWindow> m_window;
};

std::unique_ptr<QTemporaryDir> WorkflowTest::s_bracket;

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
    // The first view: the merge stage with the document's commands.
    EXPECT_TRUE(w->m_pExposureSeriesDock->isVisibleTo(w));
    EXPECT_FALSE(w->m_pPostProcessingDockWidget->isVisibleTo(w));
    EXPECT_FALSE(w->m_pInfoDockWidgetStart->isVisibleTo(w));
    for (QAction* a : {w->saveProjectAsAct, w->setUndoAct, w->frameColorAct, w->timelineWindowAct})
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
    w->saveProjectAct->setEnabled(true);
    m_prompt = ScriptedPrompt({1});
    {
        ContinueClicker clicker;
        w->loadExposureLatitude({Image(1), text}, true);
        EXPECT_TRUE(clicker.log.contains("notes.txt: Datei ist kein Bild")) << clicker.log.toStdString();
        EXPECT_FALSE(clicker.log.isEmpty());
    }
    ASSERT_NE(w->ExposureSeries(), nullptr);
    EXPECT_EQ(realExposures(w->ExposureSeries()), 1);

    // Nothing readable: nothing is loaded, and the document open before is gone.
    w->saveProjectAct->setEnabled(false);
    {
        ContinueClicker clicker;
        w->loadImage(text, true);
    }
    EXPECT_EQ(w->ExposureSeries(), nullptr);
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
    EXPECT_TRUE(w->SourcePath().isEmpty());  // "NA"
    EXPECT_FALSE(w->windowTitle().contains("in0.jpg")) << w->windowTitle().toStdString();  // filter mode names no file

    // Filter mode refuses every new load with code 1.
    const QString code1 = "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.";
    CExposureSeries* document = w->ExposureSeries();
    w->receiveMessage(Image(0));
    Drop(w, {Image(0)});
    w->loadImageFromAction();
    w->loadExposureLatitudeFromAction();
    ASSERT_EQ(m_prompt.asked.size(), 4u);
    for (const IPrompt::SQuestion& q : m_prompt.asked) {
        EXPECT_EQ(q.title, "Info");
        EXPECT_EQ(q.text, code1);
    }
    EXPECT_EQ(w->ExposureSeries(), document);
    EXPECT_TRUE(m_prompt.fileAsked.empty());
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
    w->saveProjectAct->setEnabled(true);  // the document has changes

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
        {"batch", [&] { w->m_pBatchWindow->show(); }, [&] { w->m_pBatchWindow->hide(); },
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

BRELVIO_GUI_TEST_MAIN()
