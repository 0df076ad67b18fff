// The real program, started from outside with a home folder of its own: installer mode, the
// start-up log under an X server, the single-instance hand-over (also after the first instance
// was killed), and the log's fall-back to standard error.
#include <gtest/gtest.h>

#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include "BrelvioTestPaths.h"
#include "LoopbackHttpServer.h"
#include "TestSupport.h"

namespace {

const QString kProgram = QString(BRELVIO_PROGRAM_DIR) + "/brelvio";

// The display argument of Program: none at all, as in an install script over SSH.
const QString kNoDisplay = QStringLiteral("none");

// Ends with a slash, so callers append file names directly.
QString userFolder(const QString& home) { return home + QStringLiteral("/Brelvio 5/"); }

// A file that can't be opened gives an empty list, which lets waitForLogLine poll before the log
// exists. Empty lines are dropped, so comparisons can't see them.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One run of the program; killed when the test ends.
class Program {
public:
    // Starts the program at once and doesn't wait for it. An empty display selects Qt's offscreen
    // platform, kNoDisplay leaves the program without any display setting, and any other value is
    // taken as the X display to use.
    Program(const QString& home, const QStringList& arguments, const QString& display = QString(),
            const QString& updateServer = QStringLiteral("http://127.0.0.1:9"))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        // The desktop registration of every start stays in the home folder.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        if (display.isEmpty()) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else if (display == kNoDisplay) {
            // The platform variable goes too; otherwise an offscreen setting inherited from the
            // test's own environment would hide a need for a display.
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
        } else {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        // Nothing leaves the machine: port 9 refuses, or a loopback server of the test answers.
        environment.insert(QStringLiteral("BRELVIO_UPDATE_SERVER"), updateServer);
        // Has to come before start(), since a running process keeps the environment it was started
        // with.
        m_Process.setProcessEnvironment(environment);
        m_Process.start(kProgram, arguments);
    }
    // The tests declare their TempDir before the Program, so the process is killed and waited for
    // here before its home folder is removed.
    ~Program()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.kill();
            m_Process.waitForFinished(5000);
        }
    }
    // Exit code, or -1 when it did not end in time or crashed.
    int finish(int milliseconds = 20000)
    {
        // After a timeout the program keeps running until the destructor kills it.
        if (!m_Process.waitForFinished(milliseconds)) return -1;
        collect();
        // QProcess defines the exit code only for a normal exit, so a crash is mapped to -1
        // instead.
        return m_Process.exitStatus() == QProcess::NormalExit ? m_Process.exitCode() : -1;
    }
    // Waits until the standard output or error holds text.
    bool waitForOutput(const QString& text, int milliseconds)
    {
        // The search runs over all output gathered so far, so a text printed before the call is
        // found on the first pass. The last collect() after the deadline picks up what arrived
        // during the final wait.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            collect();
            if (m_sOut.contains(text) || m_sErr.contains(text)) return true;
            // Events of this process run too: a loopback server of the test answers meanwhile.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // Returns early for standard output only. A text on standard error is noticed on the
            // next pass, about 20 ms later at most.
            m_Process.waitForReadyRead(20);
        }
        collect();
        return m_sOut.contains(text) || m_sErr.contains(text);
    }
    // SIGKILL can't be caught, so the program gets no chance to tidy up after itself. The wait
    // lets QProcess notice the end, and the destructor then has nothing left to kill.
    void killHard()
    {
        ::kill(static_cast<pid_t>(m_Process.processId()), SIGKILL);
        m_Process.waitForFinished(5000);
    }
    QString out() const { return m_sOut; }
    QString err() const { return m_sErr; }

private:
    // Reading empties the buffers of QProcess, so the text must be appended here or later searches
    // would miss it.
    void collect()
    {
        m_sOut += QString::fromLocal8Bit(m_Process.readAllStandardOutput());
        m_sErr += QString::fromLocal8Bit(m_Process.readAllStandardError());
    }
    QProcess m_Process;
    QString m_sOut;
    QString m_sErr;
};

// Compares whole lines, not parts of them, and reads the file anew every 50 ms. It runs no events
// of this process, so a test whose loopback server must answer meanwhile needs waitForOutput
// instead.
bool waitForLogLine(const QString& home, const QString& line, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        if (readLines(userFolder(home) + "startup.log").contains(line)) return true;
        QThread::msleep(50);
    }
    return false;
}

QString homeOf(const TestSupport::TempDir& dir) { return QString::fromStdString(dir.path().string()); }

}  // namespace

TEST(ProgramStart, InstallerModeWritesThePerUserFilesAndExitsWithoutADisplay)
{
    struct Case {
        const char* name;
        QStringList arguments;
        QString locale;  // expected in language.ini; empty: no language.ini
    };
    const Case cases[] = {
        {"alone", {"-InitializeAndExit"}, ""},
        {"French", {"-InitializeAndExit", "-Lang_FR"}, "fr_FR"},
        {"English", {"-InitializeAndExit", "-Lang_EN"}, "en_GB"},
        {"unknown switch", {"-InitializeAndExit", "-Lang_XX"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own home, so a language.ini written by the French or English case
        // can't turn up in the next one.
        TestSupport::TempDir dir;
        const QString home = homeOf(dir);
        Program program(home, c.arguments, kNoDisplay);
        EXPECT_EQ(program.finish(), 0) << program.err().toStdString();

        QSettings plugin(userFolder(home) + "plugin.ini", QSettings::IniFormat);
        EXPECT_EQ(plugin.value("ApplicationPath").toString(), QString(BRELVIO_PROGRAM_DIR));
        EXPECT_EQ(plugin.value("MaxImages").toInt(), 19);
        QSettings family(home + "/Quillon Series/Brelvio 5.ini", QSettings::IniFormat);
        EXPECT_EQ(family.value("Path").toString(), QString(BRELVIO_PROGRAM_DIR));
        EXPECT_EQ(family.value("Application").toString(), kProgram);
        EXPECT_EQ(family.value("Display_Name").toString(), QStringLiteral("brelvio"));
        EXPECT_EQ(family.value("Version_Family").toInt(), 0);
        EXPECT_EQ(family.value("Version_Version").toInt(), 2);
        // The same numbers as in the window title's "V5.52.02653", where the build is padded to
        // five digits.
        EXPECT_EQ(family.value("Version_Major").toInt(), 5);
        EXPECT_EQ(family.value("Version_Minor").toInt(), 52);
        EXPECT_EQ(family.value("Version_Build").toInt(), 2653);
        // An unknown language switch counts as none: the run still ends with 0 and no language
        // file is written.
        const QString language = userFolder(home) + "language.ini";
        if (c.locale.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(language));
        else
            EXPECT_EQ(QSettings(language, QSettings::IniFormat).value("locale").toString(), c.locale);
        EXPECT_FALSE(QFileInfo::exists(userFolder(home) + "startup.log"));
    }
}

TEST(ProgramStart, TheStartUpLogUnderAnXServerHoldsItsStepsInOrder)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    // The X server picks a free display itself and names it on its standard output.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    // The server writes the bare number and a line end, so "99\n" becomes ":99".
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();

    TestSupport::TempDir dir;
    const QString home = homeOf(dir);
    {
        // The block around this run ends the program before its X server is terminated.
        Program program(home, {}, display);
        // This is the last of the steps expected below, so the earlier ones can be read once it is
        // there.
        ASSERT_TRUE(waitForLogLine(home, "Starting...", 60000)) << program.err().toStdString();
        EXPECT_TRUE(program.waitForOutput("Startup-Time: ", 5000));
        const QStringList log = readLines(userFolder(home) + "startup.log");
        const QStringList expected = {"Programm-ID: BRELVIO_5_2_3BF7CE82",
                                      "Programm-Version: 5.52.2653",
                                      "CPU -> possible maximum picture size: 89.4785 Megapixel",
                                      "siErrorFlag: ",
                                      "OpenCL initialisation finished",
                                      "Argc: 1 Argv: ",
                                      "Starting..."};
        // The entries are prefixes and other lines may stand between them. The position never
        // moves back, so a step that comes too early in the log counts as missing.
        qsizetype at = 0;
        for (const QString& step : expected) {
            SCOPED_TRACE(step.toStdString());
            while (at < log.size() && !log[at].startsWith(step)) ++at;
            // A missing step leaves the position at the end of the log, so all later steps fail
            // with it; the first failure is the one to look at.
            EXPECT_LT(at, log.size()) << "missing or out of order";
        }
        // The start-up time is printed as output only and must not get into the log.
        for (const QString& line : log) EXPECT_FALSE(line.startsWith("Startup-Time: "));
        EXPECT_TRUE(QFileInfo::exists(userFolder(home) + "plugin.ini"));
    }
    server.terminate();
    server.waitForFinished(5000);
}

TEST(ProgramStart, ASecondStartHandsItsFilesToTheFirstAlsoAfterAKilledInstance)
{
    TestSupport::TempDir dir;
    const QString home = homeOf(dir);
    Program first(home, {});
    // The second start may follow only now, when the first is known to be up and running as the
    // first instance.
    ASSERT_TRUE(waitForLogLine(home, "Starting...", 60000)) << first.err().toStdString();

    Program second(home, {"a.jpg", "b.jpg"});
    EXPECT_EQ(second.finish(), 0);
    // The exact comparison also shows that a start begins the log anew, as none of the first
    // instance's further steps are left, and that the second start ends before the OpenCL step.
    EXPECT_EQ(readLines(userFolder(home) + "startup.log"),
              QStringList({"Programm-ID: BRELVIO_5_2_3BF7CE82", "Programm-Version: 5.52.2653",
                           "Application already running: terminating", "SendMessage: a.jpg b.jpg"}));
    EXPECT_TRUE(first.waitForOutput("Message received: a.jpg b.jpg", 10000)) << first.out().toStdString();

    // The killed instance leaves its lock and socket behind; the next start runs as the first.
    first.killHard();
    // The old log holds the very line that is forbidden below, so it is removed and whatever is
    // read next comes from the third start.
    QFile::remove(userFolder(home) + "startup.log");
    Program third(home, {});
    ASSERT_TRUE(waitForLogLine(home, "Starting...", 60000)) << third.err().toStdString();
    EXPECT_FALSE(readLines(userFolder(home) + "startup.log").contains("Application already running: terminating"));
    Program fourth(home, {"c.jpg"});
    EXPECT_EQ(fourth.finish(), 0);
    // Shows that the third start really receives messages and doesn't merely run in spite of the
    // leftovers.
    EXPECT_TRUE(third.waitForOutput("Message received: c.jpg", 10000)) << third.out().toStdString();
}

TEST(ProgramStart, LogLinesGoToStandardErrorWhenTheLogCannotBeOpened)
{
    TestSupport::TempDir dir;
    const QString home = homeOf(dir);
    // A folder of that name makes opening the log fail for every user, even for root, whom missing
    // write permission would not stop.
    ASSERT_TRUE(QDir().mkpath(userFolder(home) + "startup.log"));  // a folder where the log file belongs
    Program program(home, {});
    // waitForLogLine is no help here, since the log can't be read. This wait accepts either
    // stream; the two checks on err() tie the lines to standard error.
    EXPECT_TRUE(program.waitForOutput("Starting...", 60000));
    EXPECT_TRUE(program.err().contains("Programm-ID: BRELVIO_5_2_3BF7CE82"));
    EXPECT_TRUE(program.err().contains("OpenCL initialisation finished"));
}

TEST(ProgramStart, TheOnlineTextsComeFromTheUpdateServer)
{
    TestSupport::TempDir dir;
    const QString home = homeOf(dir);
    // The temporary Program is gone at the end of this statement, so the language is set and the
    // installer run is over before the real start.
    ASSERT_EQ(Program(home, {"-InitializeAndExit", "-Lang_EN"}).finish(), 0);
    LoopbackHttpServer server;
    // Keys in the INI format of QSettings, where "%20" is a blank: they begin with "Brelvio 5
    // Standard", the prefix that HDRDownloadedTexts supplies.
    const QByteArray versions =
        "[General]\nBrelvio%205%20Standard_major=5\nBrelvio%205%20Standard_minor=52\n"
        "Brelvio%205%20Standard_build=2653\nBrelvio%205%20Standard_en_GB=Neue Filter\n";
    // The answers are set before the program starts, because its requests come during start-up.
    server.set("/Quillon/int/versions.ini", {200, versions, {}, 0});
    server.set("/Quillon/int/stat/Brelvio 5 Standard_Linux 64-Bit.txt", {200, "status of the day", {}, 0});
    server.set("/Quillon/int/welcome__en_GB.html", {200, "hello", {}, 0});

    Program program(home, {}, QString(), server.base().toString());
    // Waiting for the end marker makes sure that the whole status block has arrived before it is
    // checked. The wait also runs the events that the loopback server needs to answer.
    ASSERT_TRUE(program.waitForOutput("------ end downloaded stat/*.txt ------------", 60000))
        << program.out().toStdString();
    EXPECT_TRUE(program.out().contains("---------- downloaded stat/*.txt ------------\nstatus of the day\n"));
    // Both versions are compared as one number: 5 * 100000000 + 52 * 100000 + 2653 = 505202653.
    // They are equal here, so the server offers nothing newer.
    EXPECT_TRUE(program.waitForOutput("|Brelvio 5 Standard| act: 505202653 - dwn: 505202653", 10000));
    // The list is stored as it was sent. readLines drops the last line end, so it is added again;
    // this works because the text has no empty lines.
    EXPECT_EQ(readLines(userFolder(home) + "versiondownload.ini").join('\n') + '\n', QString::fromUtf8(versions));
    // This value belongs to the body "hello" served above, so changing one means changing the
    // other.
    EXPECT_EQ(QSettings(userFolder(home) + "welcome.ini", QSettings::IniFormat).value("Hash").toString(),
              QStringLiteral("5d41402abc4b2a76b9719d911017c592"));
    const QStringList log = readLines(userFolder(home) + "startup.log");
    // The server address from the environment replaces only the front of the address; the path
    // below it stays.
    EXPECT_TRUE(log.contains("Starting Download: " + server.base().toString() + "/Quillon/int/versions.ini"));
}
