#pragma once
// HDRApplication: the program's application object. It keeps a document the system asks to open
// before the main window exists, blocks user input while the engine must not be disturbed (and
// holds back timers and deferred deletions until it may be), guards every event delivery against
// escaping exceptions with a recovery project and a fatal-error box, and is the single-instance
// mailbox through which a second start hands its arguments to the running one.
#include <functional>

#include <QApplication>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class HDRApplication : public QApplication {
    Q_OBJECT
public:
    // Builds the application object; with single instance on, either becomes the running instance
    // (holding the instance lock and listening on the instance socket, both keyed by id) or finds
    // another one running. instanceFolder empty: the ".instance" folder of the per-user folder.
    // runsAlone, asked once the application object exists, true: this start is an instance of its own,
    // neither handing its arguments to a running one nor taking those of later starts.
    HDRApplication(int& argc, char** argv, const QString& id, const QString& instanceFolder = QString(),
                   const std::function<bool()>& runsAlone = {});
    ~HDRApplication() override;

    // True when another instance was already running at construction.
    bool isRunning() const { return m_bIsRunning; }
    // Hands a message to the running instance: true once the running instance confirmed that it
    // took all of it (within the platform's answer time-out). False when no other instance runs, it
    // could not be reached or it did not answer in time.
    bool sendMessage(const QString& message);
    // True when this instance takes messages from later starts.
    bool isListening() const;

    // The document of an open-document event that arrived before a main window took them.
    QString pendingMessage() const { return m_sPendingMessage; }
    // The operating-system line of the fatal-error text.
    QString operatingSystem() const { return m_sOperatingSystem; }

    // The crash guard: how a recovery project is written (returns true when one was saved) and
    // where; unset while there is no main window. The save goes to a temporary name first and
    // replaces the recovery project of the folder only when it is complete.
    using ProjectSaver = std::function<bool(const QString& path)>;
    void setRecoverySaver(const QString& folder, ProjectSaver saver);
    // Shows the fatal-error text; the default is a modal message box without parent.
    using FatalErrorReporter = std::function<void(const QString& text)>;
    void setFatalErrorReporter(FatalErrorReporter reporter);

    // True once the crash guard has run; an event loop started afterwards would never be told to end.
    bool fatalErrorOccurred() const { return m_bFatalErrorOccurred; }

    // The fatal-error text for an exception escaping an event handler.
    static QString FatalErrorText(bool outOfMemory, bool projectSaved, const QString& operatingSystem,
                                  const QString& detail);
    // The folder of the instance socket and lock: instanceFolder, or when empty the ".instance"
    // folder of the per-user folder; when the socket path in it would be longer than a local socket
    // address holds, a folder below the system's temporary folder named after the user and home.
    static QString InstanceFolder(const QString& id, const QString& instanceFolder);

    // Saves a recovery project at folder + "Recover.brelvio" through saver without ever leaving
    // a partial one in place of the previous: true when a complete one is now there.
    static bool SaveRecoveryProject(const QString& folder, const ProjectSaver& saver);

signals:
    void messageAvailable(QString message);

public slots:
    // Hands messages that arrived before anything listened to messageAvailable on.
    void checkForMessage();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private slots:
    void onNewConnection();

private:
    void setUpSingleInstance(const QString& id, const QString& instanceFolder);
    void readMessages(QLocalSocket* socket);
    void dropConnection(QLocalSocket* socket);
    void dropIdleConnections();
    void takeMessage(const QString& message);
    void deferTimer(QObject* receiver, int timerId);
    void deferDelete(QObject* receiver);
    void deliverDeferred();
    void handleFatalError(bool outOfMemory, const QString& detail);

    QString m_sPendingMessage;
    bool m_bIsRunning = false;
    QString m_sOperatingSystem;
    QString m_sSocketPath;
    QLockFile* m_pInstanceLock = nullptr;
    QLocalServer* m_pServer = nullptr;
    // Open connections of later starts with the bytes of their unfinished message; bounded in
    // number, in bytes per connection and in bytes overall, and dropped when idle too long.
    struct SConnection {
        QByteArray buffer;
        qint64 lastActivityMs = 0;
    };
    QHash<QLocalSocket*, SConnection> m_Incoming;
    qsizetype m_iBufferedBytes = 0;
    QElapsedTimer m_Clock;
    QBasicTimer m_IdleSweep;
    QStringList m_QueuedMessages;
    // Set while messageAvailable is being emitted: a message arriving during a nested event loop
    // of its receiver waits for the emission in progress instead of re-entering it.
    bool m_bDelivering = false;

    struct SDeferredTimer {
        QPointer<QObject> receiver;
        int timerId;
    };
    QList<SDeferredTimer> m_DeferredTimers;
    QList<QPointer<QObject>> m_DeferredDeletes;
    QBasicTimer m_DeferPoll;

    QString m_sRecoveryFolder;
    ProjectSaver m_RecoverySaver;
    FatalErrorReporter m_FatalErrorReporter;
    bool m_bInFatalError = false;
    bool m_bFatalErrorOccurred = false;
};
