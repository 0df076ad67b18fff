#include "HDRApplication.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>
#include <typeinfo>

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QMetaMethod>
#include <QSysInfo>
#include <QThread>
#include <QTimerEvent>
#include <QtEndian>

#include "CEngineSession.h"
#include "HDRStartupFiles.h"
#include "Platform.h"
#include "PlatformIpc.h"

namespace {

// A message on the instance socket: its UTF-8 length as 4 bytes, most significant first, then the
// text.
constexpr qsizetype kHeaderSize = 4;
// The running instance answers each whole message it took with this byte.
constexpr char kTakenAnswer = 0x06;
// A hand-over message is a few kilobytes of file names; these bounds keep a flood of connections
// or of unfinished messages from growing the program: connections open at once (later ones are
// closed at once), bytes of one message, bytes waiting in all connections together, bytes Qt
// reads ahead per connection, and the time after which a silent connection is dropped.
constexpr int kMaxConnections = 16;
constexpr quint32 kMaxMessageBytes = 2u * 1024u * 1024u;
constexpr qsizetype kMaxBufferedBytes = 8 * 1024 * 1024;
constexpr qint64 kReadBufferBytes = 256 * 1024;
constexpr qint64 kIdleTimeoutMs = 3000;
constexpr int kIdleSweepMs = 500;
constexpr int kDeferPollMs = 10;

QString instanceFolderFor(const QString& requested)
{
    if (!requested.isEmpty()) return requested;
    return HDRStartupFiles::UserFolder() + QString::fromUtf8(Platform::kInstanceFolderName);
}

// Events that come from the user and are swallowed while input is blocked.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
    case QEvent::NativeGesture: return true;
    default: return false;
    }
}

}  // namespace

HDRApplication::HDRApplication(int& argc, char** argv, const QString& id, const QString& instanceFolder,
                               const std::function<bool()>& runsAlone)
    : QApplication(argc, argv)
{
    installEventFilter(this);
    if (Platform::kSingleInstance && !(runsAlone && runsAlone())) setUpSingleInstance(id, instanceFolder);
    m_sOperatingSystem = tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication()
{
    removeEventFilter(this);
    if (m_pServer != nullptr) m_pServer->close();
    delete m_pServer;
    if (m_pInstanceLock != nullptr) m_pInstanceLock->unlock();
    delete m_pInstanceLock;
}

// ----- Single instance -------------------------------------------------------------------------

QString HDRApplication::InstanceFolder(const QString& id, const QString& instanceFolder)
{
    const QString folder = instanceFolderFor(instanceFolder);
    const QString socketPath = folder + QLatin1Char('/') + id;
    if (static_cast<std::size_t>(socketPath.toLocal8Bit().size()) <= Platform::kMaxLocalSocketPath) return folder;
    const QByteArray home = QDir::homePath().toUtf8();
    return QDir::tempPath() + QStringLiteral("/brelvio-%1-%2").arg(::getuid()).arg(qHash(home), 0, 16);
}

void HDRApplication::setUpSingleInstance(const QString& id, const QString& instanceFolder)
{
    // The lock tells whether another instance lives: it is held for the whole run, and a lock left
    // by a killed instance is recognised as stale by its dead process. The socket is only the
    // mailbox; a stale socket file is replaced by the instance that holds the lock.
    QDir().mkpath(QFileInfo(instanceFolderFor(instanceFolder)).absolutePath());
    const QString folder = InstanceFolder(id, instanceFolder);
    m_sSocketPath = folder + QLatin1Char('/') + id;
    // The folder below the temporary folder has a name anyone can guess: one that another user
    // created first, or that is not a plain private folder, is refused rather than trusted.
    if (!Platform::MakePrivateFolder(folder.toLocal8Bit().toStdString())) {
        std::fprintf(stderr,
                     "HDRApplication: the instance folder %s is not a private folder of this user; "
                     "the program runs without single instance\n",
                     folder.toLocal8Bit().constData());
        m_sSocketPath.clear();
        return;
    }
    m_pInstanceLock = new QLockFile(folder + QLatin1Char('/') + id + QStringLiteral(".lock"));
    m_pInstanceLock->setStaleLockTime(0);
    if (!m_pInstanceLock->tryLock(0)) {
        if (m_pInstanceLock->error() == QLockFile::LockFailedError)
            m_bIsRunning = true;
        else
            qDebug() << "Unable to create single instance.";
        return;
    }
    QLocalServer::removeServer(m_sSocketPath);
    m_pServer = new QLocalServer();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    m_pServer->setMaxPendingConnections(kMaxConnections);
    if (!m_pServer->listen(m_sSocketPath)) {
        qDebug() << "Unable to create single instance.";
        delete m_pServer;
        m_pServer = nullptr;
        return;
    }
    m_Clock.start();
    connect(m_pServer, &QLocalServer::newConnection, this, &HDRApplication::onNewConnection);
}

bool HDRApplication::isListening() const { return m_pServer != nullptr && m_pServer->isListening(); }

bool HDRApplication::sendMessage(const QString& message)
{
    if (!m_bIsRunning) return false;
    QElapsedTimer clock;
    clock.start();
    const int timeout = Platform::kInstanceConnectTimeoutMs;
    // The running instance may hold its lock a moment before it listens: retry until the time-out.
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_sSocketPath);
        if (socket.waitForConnected(qMax<qint64>(1, timeout - clock.elapsed()))) break;
        socket.abort();
        if (clock.elapsed() >= timeout) return false;
        QThread::msleep(50);
    }
    const QByteArray text = message.toUtf8();
    if (static_cast<quint64>(text.size()) > kMaxMessageBytes) return false;
    char header[kHeaderSize];
    qToBigEndian<quint32>(static_cast<quint32>(text.size()), header);
    socket.write(header, kHeaderSize);
    socket.write(text);
    // The running instance answers once it has the whole message; without that answer the
    // message may be lost (an instance that hangs keeps its lock), and the caller must say so.
    const qint64 answerTimeout = Platform::kInstanceAnswerTimeoutMs;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(qMax<qint64>(1, answerTimeout - clock.elapsed()))) return false;
    while (socket.bytesAvailable() < 1)
        if (clock.elapsed() >= answerTimeout ||
            !socket.waitForReadyRead(qMax<qint64>(1, answerTimeout - clock.elapsed())))
            return false;
    char answer = 0;
    const bool taken = socket.getChar(&answer) && answer == kTakenAnswer;
    socket.disconnectFromServer();
    return taken;
}

void HDRApplication::onNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        if (!Platform::PeerIsCurrentUser(static_cast<int>(socket->socketDescriptor()))) {
            std::fprintf(stderr, "HDRApplication: refused a connection of another user\n");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (m_Incoming.size() >= kMaxConnections) {
            // A flood of connections must not grow the program; a start refused here gets no
            // answer and reports that its files were not taken.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kReadBufferBytes);
        m_Incoming.insert(socket, SConnection{QByteArray(), m_Clock.elapsed()});
        // The slots only read bytes and queue whole messages: the receiver runs later from the event
        // loop, so no nested event loop of it ever runs while a socket's signal is on the stack.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessages(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readMessages(socket);
            dropConnection(socket);
        });
        readMessages(socket);
    }
    if (!m_Incoming.isEmpty() && !m_IdleSweep.isActive()) m_IdleSweep.start(kIdleSweepMs, this);
}

void HDRApplication::readMessages(QLocalSocket* socket)
{
    auto it = m_Incoming.find(socket);
    if (it == m_Incoming.end()) return;
    const QByteArray arrived = socket->readAll();
    if (arrived.isEmpty()) return;
    it->lastActivityMs = m_Clock.elapsed();
    if (m_iBufferedBytes + arrived.size() > kMaxBufferedBytes) {
        std::fprintf(stderr, "HDRApplication: dropped a connection: too many bytes waiting\n");
        dropConnection(socket);
        return;
    }
    it->buffer.append(arrived);
    m_iBufferedBytes += arrived.size();
    // A connection may carry several messages, and one message may arrive in many pieces.
    while (it->buffer.size() >= kHeaderSize) {
        const quint32 length = qFromBigEndian<quint32>(it->buffer.constData());
        if (length > kMaxMessageBytes) {
            std::fprintf(stderr, "HDRApplication: refused a message of %u bytes\n", length);
            dropConnection(socket);
            return;
        }
        const qsizetype total = kHeaderSize + static_cast<qsizetype>(length);
        if (it->buffer.size() < total) break;
        takeMessage(QString::fromUtf8(it->buffer.constData() + kHeaderSize, length));
        it->buffer.remove(0, total);
        m_iBufferedBytes -= total;
        // The answer goes out from the event loop; writing it here synchronously could report a
        // closed peer through disconnected while this loop still holds the connection.
        if (socket->state() == QLocalSocket::ConnectedState) socket->putChar(kTakenAnswer);
    }
}

void HDRApplication::dropConnection(QLocalSocket* socket)
{
    const auto it = m_Incoming.constFind(socket);
    if (it == m_Incoming.constEnd()) return;
    m_iBufferedBytes -= it->buffer.size();
    m_Incoming.erase(it);
    // Called from the socket's own signals: it is deleted once they have returned, and its
    // signals no longer reach this object meanwhile.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (m_Incoming.isEmpty()) m_IdleSweep.stop();
}

void HDRApplication::dropIdleConnections()
{
    const qint64 now = m_Clock.elapsed();
    QList<QLocalSocket*> idle;
    for (auto it = m_Incoming.cbegin(); it != m_Incoming.cend(); ++it)
        if (now - it->lastActivityMs > kIdleTimeoutMs) idle.append(it.key());
    for (QLocalSocket* socket : idle) dropConnection(socket);
}

void HDRApplication::takeMessage(const QString& message)
{
    // Until something listens (the main window connects once it is built), messages wait in order.
    // They are handed on from the event loop, never from inside the socket's signal.
    m_QueuedMessages.append(message);
    QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
}

void HDRApplication::checkForMessage()
{
    if (m_bDelivering) return;
    if (!isSignalConnected(QMetaMethod::fromSignal(&HDRApplication::messageAvailable))) return;
    m_bDelivering = true;
    while (!m_QueuedMessages.isEmpty()) emit messageAvailable(m_QueuedMessages.takeFirst());
    m_bDelivering = false;
}

void HDRApplication::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&HDRApplication::messageAvailable) && !m_QueuedMessages.isEmpty())
        QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
}

// ----- Open-document events --------------------------------------------------------------------

bool HDRApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        m_sPendingMessage = static_cast<QFileOpenEvent*>(event)->file();
        return true;
    }
    return QApplication::event(event);
}

// ----- Input blocking --------------------------------------------------------------------------

bool HDRApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this || !CEngineSession::InputBlocked()) return QApplication::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        CEngineSession::SignalKeyPressed();
        return true;
    case QEvent::Timer: deferTimer(watched, static_cast<QTimerEvent*>(event)->timerId()); return true;
    case QEvent::DeferredDelete: deferDelete(watched); return true;
    default:
        // Paint, layout, show and window events keep the windows alive; queued calls pass too,
        // because a worker thread may wait for one (the pixmap hand-over) while the GUI thread
        // waits for that worker.
        return isUserInput(event->type());
    }
}

void HDRApplication::deferTimer(QObject* receiver, int timerId)
{
    // A repeating timer keeps firing while blocked: its ticks are held as one.
    for (const SDeferredTimer& held : m_DeferredTimers)
        if (held.receiver == receiver && held.timerId == timerId) return;
    m_DeferredTimers.append({receiver, timerId});
    if (!m_DeferPoll.isActive()) m_DeferPoll.start(kDeferPollMs, this);
}

void HDRApplication::deferDelete(QObject* receiver)
{
    if (!m_DeferredDeletes.contains(receiver)) m_DeferredDeletes.append(receiver);
    if (!m_DeferPoll.isActive()) m_DeferPoll.start(kDeferPollMs, this);
}

void HDRApplication::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_IdleSweep.timerId()) {
        dropIdleConnections();
        return;
    }
    if (event->timerId() != m_DeferPoll.timerId()) {
        QApplication::timerEvent(event);
        return;
    }
    if (CEngineSession::InputBlocked()) return;
    m_DeferPoll.stop();
    deliverDeferred();
}

void HDRApplication::deliverDeferred()
{
    const QList<SDeferredTimer> timers = std::exchange(m_DeferredTimers, {});
    const QList<QPointer<QObject>> deletes = std::exchange(m_DeferredDeletes, {});
    for (const SDeferredTimer& held : timers) {
        if (held.receiver.isNull()) continue;
        QTimerEvent tick(held.timerId);
        QCoreApplication::sendEvent(held.receiver.data(), &tick);
    }
    for (const QPointer<QObject>& object : deletes)
        if (!object.isNull()) object->deleteLater();
}

// ----- Crash guard -----------------------------------------------------------------------------

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& error) {
        const QString detail =
            QString::asprintf("Error %s sending event %s to object %s (%s)", error.what(), typeid(*event).name(),
                              receiver != nullptr ? receiver->objectName().toLocal8Bit().constData() : "",
                              receiver != nullptr ? typeid(*receiver).name() : "");
        handleFatalError(true, detail);
    } catch (...) {
        handleFatalError(false, QString());
    }
    return false;
}

void HDRApplication::setRecoverySaver(const QString& folder, ProjectSaver saver)
{
    m_sRecoveryFolder = folder;
    m_RecoverySaver = std::move(saver);
}

void HDRApplication::setFatalErrorReporter(FatalErrorReporter reporter) { m_FatalErrorReporter = std::move(reporter); }

void HDRApplication::handleFatalError(bool outOfMemory, const QString& detail)
{
    if (m_bInFatalError) {
        // A second failure while the first is being reported (the box runs its own event loop):
        // end every event loop at once instead of stacking boxes.
        std::fprintf(stderr, "HDRApplication: a further fatal error while reporting one; ending the program\n");
        QCoreApplication::exit(Platform::kCrashExitCode);
        return;
    }
    m_bInFatalError = true;
    m_bFatalErrorOccurred = true;
    bool saved = false;
    if (m_RecoverySaver) {
        try {
            saved = SaveRecoveryProject(m_sRecoveryFolder, m_RecoverySaver);
        } catch (...) {
            saved = false;
        }
    }
    const QString text = FatalErrorText(outOfMemory, saved, m_sOperatingSystem, detail);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    try {
        if (m_FatalErrorReporter) {
            m_FatalErrorReporter(text);
        } else {
            QMessageBox box;
            box.setTextFormat(Qt::PlainText);  // the detail may name files
            box.setText(text);
            box.exec();
        }
    } catch (...) {
    }
    QCoreApplication::exit(Platform::kCrashExitCode);
    m_bInFatalError = false;
}

QString HDRApplication::FatalErrorText(bool outOfMemory, bool projectSaved, const QString& operatingSystem,
                                       const QString& detail)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString version = tr("Client Version") + QStringLiteral(": ") + QString::fromUtf8(Platform::kVersionText) +
                            QStringLiteral(" (") + QString::fromUtf8(Platform::kBitnessWord) + QStringLiteral(")");
    const QString savedSentence =
        tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart "
           "automatisch geladen.");
    QString text = version + crlf + operatingSystem + crlf + crlf;
    if (outOfMemory) {
        text += tr("Ein schwerwiegender Speicherfehler ist aufgetreten") + crlf + crlf;
        if (projectSaved) text += savedSentence + crlf + crlf;
        text += detail;
    } else {
        text += tr("Ein schwerwiegender Fehler ist aufgetreten");
        if (projectSaved) text += crlf + crlf + savedSentence + crlf + crlf;
    }
    return text;
}

bool HDRApplication::SaveRecoveryProject(const QString& folder, const ProjectSaver& saver)
{
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder.toStdString());
    const fs::path finalFile = base / "Recover.brelvio";
    const fs::path finalData = base / "Recover.data";
    const fs::path newFile = base / "Recover.saving.brelvio";
    const fs::path newData = base / "Recover.saving.data";
    const fs::path oldData = base / "Recover.replaced.data";
    std::error_code ignored;
    fs::remove(newFile, ignored);
    fs::remove_all(newData, ignored);
    const bool saved = saver(QString::fromStdString(newFile.string()));
    if (!saved || !fs::is_regular_file(newFile, ignored)) {
        fs::remove(newFile, ignored);
        fs::remove_all(newData, ignored);
        return false;
    }
    // Only a complete save replaces the previous recovery project: a failed one leaves it as it
    // was. The data folder is swapped first and the project file, whose rename is atomic, last.
    std::error_code error;
    fs::remove_all(oldData, ignored);
    if (fs::exists(finalData, ignored)) fs::rename(finalData, oldData, error);
    if (!error && fs::exists(newData, ignored)) fs::rename(newData, finalData, error);
    if (!error) fs::rename(newFile, finalFile, error);
    if (error) return false;
    fs::remove_all(oldData, ignored);
    return true;
}
