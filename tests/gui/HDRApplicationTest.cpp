// The application object: input blocking with held-back timers and deletions, the crash guard,
// the recovery project, and the single-instance mailbox fed by real second starts of the program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include "BrelvioTestPaths.h"
#include "HDRApplication.h"
#include "HDRStartupFiles.h"
#include "MP_Settings.h"
#include "Platform.h"
#include "PlatformIpc.h"
#include "TestSupport.h"

namespace {

HDRApplication* g_app = nullptr;
QString g_home;

// Processes events, deferred deletions included, until done() or the time is up.
bool spin(
    int milliseconds, const std::function<bool()>& done = [] { return false; })
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) return true;
    }
    return done();
}

// Records the events that reach it.
class Recorder : public QObject {
public:
    QList<QEvent::Type> seen;
    bool event(QEvent* event) override
    {
        seen.append(event->type());
        return true;
    }
};

// Throws from its event handler: User + 0 a plain error, User + 1 an allocation failure.
class Thrower : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) throw std::runtime_error("broken handler");
        if (event->type() == QEvent::Type(QEvent::User + 1)) throw std::bad_alloc();
        return QObject::event(event);
    }
};

struct EngineModes {
    int block, anim, preview;
};

void setModes(const EngineModes& m)
{
    MP_UI_SetBlockUserMode(m.block);
    MP_UI_SetAnimMode(m.anim);
    MP_UI_SetShowPreviewGenerationMode(m.preview);
}

class EngineModesGuard {
public:
    ~EngineModesGuard()
    {
        setModes({0, 0, 0});
        MP_UI_SetKeyPressedMode(0);
    }
};

}  // namespace

TEST(HDRApplicationInput, EngineModesDecideWhetherInputIsBlocked)
{
    EngineModesGuard guard;
    struct Case {
        const char* name;
        EngineModes modes;
        bool blocked;
    };
    const Case cases[] = {
        {"idle", {0, 0, 0}, false},
        {"block-user mode", {1, 0, 0}, true},
        {"animation running", {0, 1, 0}, true},
        {"animation mode 2", {0, 2, 0}, false},
        {"previews generated", {0, 0, 1}, true},
        {"preview mode below 0", {0, 0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setModes(c.modes);
        Recorder target;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &click);
        EXPECT_EQ(target.seen.isEmpty(), c.blocked);
    }
}

TEST(HDRApplicationInput, WhileBlockedUserInputIsSwallowedAndWindowEventsPass)
{
    EngineModesGuard guard;
    setModes({1, 0, 0});
    struct Case {
        const char* name;
        std::function<QEvent*()> make;
        bool passes;
    };
    const Case cases[] = {
        {"mouse press",
         [] {
             return new QMouseEvent(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton,
                                    Qt::NoModifier);
         },
         false},
        {"double click",
         [] {
             return new QMouseEvent(QEvent::MouseButtonDblClick, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton,
                                    Qt::NoModifier);
         },
         false},
        {"wheel",
         [] {
             return new QWheelEvent(QPointF(), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                    Qt::NoScrollPhase, false);
         },
         false},
        {"key release", [] { return new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, false},
        {"key press A", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, true},
        {"focus in", [] { return new QFocusEvent(QEvent::FocusIn); }, false},
        {"paint", [] { return new QEvent(QEvent::Paint); }, true},
        {"resize", [] { return new QEvent(QEvent::Resize); }, true},
        {"move", [] { return new QEvent(QEvent::Move); }, true},
        {"close", [] { return new QEvent(QEvent::Close); }, true},
        {"leave", [] { return new QEvent(QEvent::Leave); }, true},
        {"hover leave", [] { return new QEvent(QEvent::HoverLeave); }, true},
        {"update request", [] { return new QEvent(QEvent::UpdateRequest); }, true},
        {"layout request", [] { return new QEvent(QEvent::LayoutRequest); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder target;
        std::unique_ptr<QEvent> event(c.make());
        QCoreApplication::sendEvent(&target, event.get());
        EXPECT_EQ(!target.seen.isEmpty(), c.passes);
    }

    MP_UI_SetKeyPressedMode(0);
    Recorder target;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &escape);
    EXPECT_TRUE(target.seen.isEmpty());
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
}

TEST(HDRApplicationInput, TimersAndDeletionsAreHeldUntilTheOperationEndsAndQueuedCallsAreNotLost)
{
    EngineModesGuard guard;
    QObject context;
    int fired = 0;
    int ticks = 0;
    bool queuedRan = false;
    setModes({1, 0, 0});
    QTimer::singleShot(5, &context, [&] { ++fired; });
    QTimer repeating;
    QObject::connect(&repeating, &QTimer::timeout, [&] { ++ticks; });
    repeating.start(5);
    QMetaObject::invokeMethod(
        &context, [&] { queuedRan = true; }, Qt::QueuedConnection);
    QPointer<QObject> doomed = new QObject();
    doomed->deleteLater();

    spin(150);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(doomed.isNull());
    EXPECT_TRUE(queuedRan);

    setModes({0, 0, 0});
    EXPECT_TRUE(spin(2000, [&] { return fired > 0 && doomed.isNull(); }));
    repeating.stop();
    spin(100);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(ticks, 1);
}

TEST(HDRApplicationCrashGuard, AnErrorEndsTheLoopWithTheCrashCodeAndARecoveryProject)
{
    TestSupport::TempDir folder;
    const QString recoveryFolder = QString::fromStdString(folder.path().string()) + QLatin1Char('/');
    QStringList reports;
    g_app->setFatalErrorReporter([&](const QString& text) { reports << text; });
    g_app->setRecoverySaver(recoveryFolder, [](const QString& path) {
        std::ofstream(path.toStdString()) << "Version=200\n";
        return true;
    });
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    const int code = g_app->exec();

    EXPECT_EQ(code, Platform::kCrashExitCode);
    ASSERT_EQ(reports.size(), 1);
    const QString crlf = QStringLiteral("\r\n");
    EXPECT_EQ(reports[0], QStringLiteral("Client Version: V5.52.02653 (64-Bit)") + crlf + g_app->operatingSystem() +
                              crlf + crlf + QStringLiteral("Ein schwerwiegender Fehler ist aufgetreten") + crlf + crlf +
                              QStringLiteral("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem "
                                             "nächsten regulären Programmstart automatisch geladen.") +
                              crlf + crlf);
    EXPECT_TRUE(QFileInfo::exists(recoveryFolder + "Recover.brelvio"));
    EXPECT_FALSE(QFileInfo::exists(recoveryFolder + "Recover.saving.brelvio"));
    g_app->setRecoverySaver(QString(), {});
    g_app->setFatalErrorReporter({});
}

TEST(HDRApplicationCrashGuard, OutOfMemoryWithoutMainWindowNamesTheEventAndSavesNothing)
{
    QStringList reports;
    g_app->setFatalErrorReporter([&](const QString& text) { reports << text; });
    Thrower thrower;
    thrower.setObjectName(QStringLiteral("thrower"));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
    EXPECT_EQ(g_app->exec(), Platform::kCrashExitCode);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(
        reports[0].contains(QStringLiteral("\r\n\r\nEin schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n"
                                           "Error std::bad_alloc sending event ")));
    EXPECT_TRUE(reports[0].contains(QStringLiteral(" to object thrower (")));
    EXPECT_FALSE(reports[0].contains(QStringLiteral("Projektdatei")));
    g_app->setFatalErrorReporter({});
}

TEST(HDRApplicationCrashGuard, ASecondErrorWhileReportingEndsTheProgramInsteadOfLooping)
{
    int reports = 0;
    Thrower thrower;
    g_app->setFatalErrorReporter([&](const QString&) {
        ++reports;
        // The report runs its own event loop, as a modal box does, and another handler fails in it.
        QEventLoop box;
        QTimer::singleShot(5000, &box, &QEventLoop::quit);
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        box.exec();
    });
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    EXPECT_EQ(g_app->exec(), Platform::kCrashExitCode);
    EXPECT_EQ(reports, 1);
    EXPECT_LT(clock.elapsed(), 4000);
    g_app->setFatalErrorReporter({});
}

TEST(HDRApplicationCrashGuard, AFailedSaveLeavesThePreviousRecoveryProject)
{
    TestSupport::TempDir folder;
    const QString base = QString::fromStdString(folder.path().string()) + QLatin1Char('/');
    std::ofstream((base + "Recover.brelvio").toStdString()) << "old";
    QDir().mkpath(base + "Recover.data");
    std::ofstream((base + "Recover.data/CMap0000.dat").toStdString()) << "old data";

    // The save breaks off after writing part of the project.
    const bool saved = HDRApplication::SaveRecoveryProject(base, [](const QString& path) {
        std::ofstream(path.toStdString()) << "Vers";
        return false;
    });
    EXPECT_FALSE(saved);
    std::ifstream project((base + "Recover.brelvio").toStdString());
    std::string content;
    project >> content;
    EXPECT_EQ(content, "old");
    EXPECT_TRUE(QFileInfo::exists(base + "Recover.data/CMap0000.dat"));
    EXPECT_FALSE(QFileInfo::exists(base + "Recover.saving.brelvio"));

    // A complete save replaces project and data folder.
    EXPECT_TRUE(HDRApplication::SaveRecoveryProject(base, [](const QString& path) {
        std::ofstream(path.toStdString()) << "new";
        const QString data = path.left(path.size() - int(strlen(".brelvio"))) + ".data";
        QDir().mkpath(data);
        std::ofstream((data + "/CMap0001.dat").toStdString()) << "new data";
        return true;
    }));
    std::ifstream replaced((base + "Recover.brelvio").toStdString());
    replaced >> content;
    EXPECT_EQ(content, "new");
    EXPECT_TRUE(QFileInfo::exists(base + "Recover.data/CMap0001.dat"));
    EXPECT_FALSE(QFileInfo::exists(base + "Recover.data/CMap0000.dat"));
}

TEST(HDRApplicationMailbox, TheLastOpenDocumentEventIsKept)
{
    QFileOpenEvent first(QStringLiteral("/photos/first.jpg"));
    QFileOpenEvent second(QStringLiteral("/photos/second.jpg"));
    EXPECT_TRUE(QCoreApplication::sendEvent(g_app, &first));
    EXPECT_TRUE(QCoreApplication::sendEvent(g_app, &second));
    EXPECT_EQ(g_app->pendingMessage(), QStringLiteral("/photos/second.jpg"));
}

namespace {

QProcessEnvironment secondStartEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // The desktop registration of a start that becomes the running instance stays in the home folder.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Starts the program as a second start with the given arguments; its exit code. While it runs this
// process answers it from its event loop, unless answer is false (a hung running instance).
int secondStart(const QStringList& arguments, bool answer = true, qint64* elapsedMs = nullptr)
{
    QProcess program;
    program.setProcessEnvironment(secondStartEnvironment(g_home));
    QElapsedTimer clock;
    clock.start();
    program.start(QString(BRELVIO_PROGRAM_DIR) + "/brelvio", arguments);
    const bool finished =
        answer ? spin(20000, [&] { return program.state() == QProcess::NotRunning; }) : program.waitForFinished(20000);
    if (elapsedMs != nullptr) *elapsedMs = clock.elapsed();
    if (!finished) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// Resident memory of this process in bytes.
qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0;
    qint64 resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// A raw connection to the instance socket; -1 when refused.
int rawConnection(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string instanceSocketPath()
{
    return (HDRApplication::InstanceFolder(HDRStartupFiles::ApplicationId(), QString()) + "/" +
            HDRStartupFiles::ApplicationId())
        .toStdString();
}

}  // namespace

TEST(HDRApplicationMailbox, LongMessagesAndMessagesWaitingTogetherArriveWholeAndInOrder)
{
    ASSERT_TRUE(g_app->isListening());
    ASSERT_FALSE(g_app->isRunning());
    QStringList longArguments;
    for (int i = 0; i < 600; ++i)
        longArguments << QStringLiteral("/Fotos/Urlaub Südtirol 2026/Belichtungsreihe %1/Bild_%2 (Kopie).jpg")
                             .arg(i / 5)
                             .arg(i, 4, 10, QLatin1Char('0'));
    const QString longMessage = longArguments.join(QLatin1Char(' '));
    ASSERT_GT(longMessage.toUtf8().size(), 40000);

    // Nothing listens yet while both starts hand their messages over: they wait for the listener.
    EXPECT_EQ(secondStart(longArguments), 0);
    EXPECT_EQ(secondStart({QStringLiteral("c.jpg"), QStringLiteral("d.jpg")}), 0);
    spin(300);

    QStringList received;
    QObject receiver;
    QObject::connect(g_app, &HDRApplication::messageAvailable, &receiver,
                     [&](const QString& message) { received << message; });
    EXPECT_TRUE(spin(5000, [&] { return received.size() >= 2; }));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0], longMessage);
    EXPECT_EQ(received[1], QStringLiteral("c.jpg d.jpg"));
}

TEST(HDRApplicationMailbox, AReceiverRunningEventLoopsGetsEveryMessageInOrderWhileStartsComeAndGo)
{
    // The receiver opens documents and asks questions: both run nested event loops, during which
    // the sending starts end and their connections close. Every message must arrive, in order, and
    // never while the previous one is still being handled.
    ASSERT_TRUE(g_app->isListening());
    QStringList received;
    int depth = 0;
    int deepest = 0;
    QObject receiver;
    QList<QProcess*> starts;
    QObject::connect(g_app, &HDRApplication::messageAvailable, &receiver, [&](const QString& message) {
        deepest = qMax(deepest, ++depth);
        received << message;
        // Runs until the start that sent the message has ended and closed its connection.
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            const bool ended = starts.isEmpty() || starts.last()->state() == QProcess::NotRunning;
            if ((ended && clock.elapsed() > 300) || clock.elapsed() > 8000) loop.quit();
        });
        poll.start(20);
        loop.exec();
        --depth;
    });
    QStringList expected;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("/Fotos/Bild ü %1.jpg").arg(i);
        expected << name;
        auto* start = new QProcess(&receiver);
        start->setProcessEnvironment(secondStartEnvironment(g_home));
        start->start(QString(BRELVIO_PROGRAM_DIR) + "/brelvio", {name});
        starts << start;
        // One after the other, as a user double-clicks: each start's message is taken in order.
        ASSERT_TRUE(spin(10000, [&] { return start->state() == QProcess::NotRunning; }));
        EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start->exitCode(), 0) << start->readAllStandardError().constData();
    }
    EXPECT_TRUE(spin(10000, [&] { return received.size() >= expected.size() && depth == 0; }));
    EXPECT_EQ(received, expected);
    EXPECT_EQ(deepest, 1);
}

TEST(HDRApplicationMailbox, AStartThatIsNotAnsweredSaysSoAndFails)
{
    // This process holds the instance lock but runs no event loop while the start waits: it stands
    // for a running instance that hangs. The start gives up within the answer time-out, counted on
    // top of what a start of this build takes that hands nothing over (installer mode, a home of
    // its own): a sanitizer build on a loaded machine starts slowly.
    ASSERT_TRUE(g_app->isListening());
    TestSupport::TempDir otherHome;
    QProcess bare;
    bare.setProcessEnvironment(secondStartEnvironment(QString::fromStdString(otherHome.path().string())));
    QElapsedTimer clock;
    clock.start();
    bare.start(QString(BRELVIO_PROGRAM_DIR) + "/brelvio", {QStringLiteral("-InitializeAndExit")});
    ASSERT_TRUE(bare.waitForFinished(30000));
    const qint64 startUp = clock.elapsed();
    qint64 elapsed = 0;
    EXPECT_EQ(secondStart({QStringLiteral("e.jpg")}, false, &elapsed), 1);
    EXPECT_LT(elapsed, Platform::kInstanceAnswerTimeoutMs + startUp + 2000);
    spin(300);
}

TEST(HDRApplicationMailbox, AFloodOfConnectionsAndUnfinishedMessagesKeepsMemoryBoundedAndTheMailboxOpen)
{
    ASSERT_TRUE(g_app->isListening());
    QStringList received;
    QObject receiver;
    QObject::connect(g_app, &HDRApplication::messageAvailable, &receiver,
                     [&](const QString& message) { received << message; });
    spin(200);
    const std::string path = instanceSocketPath();
    const qint64 start = residentBytes();
    qint64 peak = start;
    // Many connections held open and silent, and messages that announce 60 MB and send part of it,
    // written from a thread while this one serves the mailbox.
    std::atomic<bool> done{false};
    std::thread flood([&] {
        std::vector<int> held;
        for (int i = 0; i < 3000; ++i) {
            const int fd = rawConnection(path);
            if (fd >= 0) held.push_back(fd);
        }
        const std::string chunk(64 * 1024, 'x');
        for (int i = 0; i < 20; ++i) {
            const int fd = rawConnection(path);
            if (fd < 0) continue;
            const unsigned char header[4] = {0x03, 0xc0, 0x00, 0x00};  // 60 MiB, most significant byte first
            ::send(fd, header, sizeof(header), MSG_NOSIGNAL);
            timeval limit{0, 200000};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
            for (int sent = 0; sent < 8 * 1024 * 1024; sent += static_cast<int>(chunk.size()))
                if (::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) break;
            held.push_back(fd);
        }
        for (const int fd : held) ::close(fd);
        done = true;
    });
    spin(120000, [&] {
        peak = qMax(peak, residentBytes());
        return done.load();
    });
    flood.join();
    spin(1000, [&] {
        peak = qMax(peak, residentBytes());
        return false;
    });
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(peak - start, 50LL * 1024 * 1024) << "grew from " << start << " to " << peak << " bytes";
#else
    // AddressSanitizer keeps freed memory in quarantine: resident memory does not measure the mailbox.
    // The flood still runs for the sanitizer's checks, and the bound is checked in the other builds.
    (void)peak;
#endif

    // The silent connections are gone and a real start is taken again.
    spin(4000);
    EXPECT_EQ(secondStart({QStringLiteral("after the flood.jpg")}), 0);
    EXPECT_TRUE(spin(5000, [&] { return received.contains(QStringLiteral("after the flood.jpg")); }));
}

TEST(HDRApplicationMailbox, AnInstanceFolderOfAnotherUserIsRefusedAndNamed)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs root to make a folder of another user";
    // A home so deep that the socket path does not fit a local socket address: the instance
    // folder moves below the temporary folder, where another user may have made it first.
    TestSupport::TempDir base;
    QString home = QString::fromStdString(base.path().string());
    while (home.size() < 140) home += QStringLiteral("/a-rather-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(home));
    const QString savedHome = qEnvironmentVariable("HOME");
    qputenv("HOME", home.toLocal8Bit());
    const QString folder = HDRApplication::InstanceFolder(HDRStartupFiles::ApplicationId(), QString());
    qputenv("HOME", savedHome.toLocal8Bit());
    ASSERT_TRUE(folder.startsWith(QDir::tempPath())) << folder.toStdString();
    QDir(folder).removeRecursively();
    ASSERT_EQ(::mkdir(folder.toLocal8Bit().constData(), 0777), 0);
    ASSERT_EQ(::chown(folder.toLocal8Bit().constData(), 65534, 65534), 0);

    // A plain start reaches the single-instance set-up (installer mode never does); it keeps running
    // without single instance, so it is ended once it has said so.
    QProcess program;
    program.setProcessEnvironment(secondStartEnvironment(home));
    program.start(QString(BRELVIO_PROGRAM_DIR) + "/brelvio", {});
    QString errors;
    spin(20000, [&] {
        errors += QString::fromLocal8Bit(program.readAllStandardError());
        return errors.contains(folder) || program.state() == QProcess::NotRunning;
    });
    program.kill();
    program.waitForFinished();
    errors += QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("is not a private folder of this user"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(folder)) << errors.toStdString();
    // Nothing of the program went into the other user's folder.
    EXPECT_TRUE(QDir(folder).isEmpty());
    QDir(folder).removeRecursively();
}

TEST(HDRApplicationMailbox, OnlyTheSameUserReachesTheMailbox)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // The instance folder admits only its owner; the peer check refuses other users even where a
    // folder would let them in. Both are tried from a child running as "nobody".
    const QString socketPath = g_home + "/" + QString::fromUtf8(Platform::kUserFolderName) + "/" +
                               QString::fromUtf8(Platform::kInstanceFolderName) + "/" +
                               HDRStartupFiles::ApplicationId();
    TestSupport::TempDir open;
    ::chmod(open.path().c_str(), 0777);
    const std::string openSocket = (open.path() / "mailbox").string();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", openSocket.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::chmod(openSocket.c_str(), 0777);
    ASSERT_EQ(::listen(listener, 4), 0);

    const std::string instanceSocket = socketPath.toStdString();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        auto reach = [](const std::string& path) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un target{};
            target.sun_family = AF_UNIX;
            std::snprintf(target.sun_path, sizeof(target.sun_path), "%s", path.c_str());
            return ::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof(target)) == 0;
        };
        const bool instanceReached = reach(instanceSocket);
        const bool openReached = reach(openSocket);
        ::_exit((instanceReached ? 1 : 0) | (openReached ? 0 : 2));
    }
    const int peer = ::accept(listener, nullptr, nullptr);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the instance socket admitted another user; 2: the test socket did not";
    ASSERT_GE(peer, 0);
    EXPECT_FALSE(Platform::PeerIsCurrentUser(peer));
    ::close(peer);
    ::close(listener);

    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(Platform::PeerIsCurrentUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
}

int main(int argc, char** argv)
{
    // A home of its own: the mailbox, per-user files and the program's second starts live there.
    TestSupport::TempDir home;
    g_home = QString::fromStdString(home.path().string());
    qputenv("HOME", home.path().c_str());
    HDRApplication app(argc, argv, HDRStartupFiles::ApplicationId());
    g_app = &app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
