#pragma once
// HDRProgressThread: the progress scope. Every long operation runs on the GUI thread inside one;
// it is made at the operation's start (on the stack) and ends with it. While a scope is live, the
// operation, the document model (CProgress) and the engine (C_AddMessage) report progress and log
// lines through it; each report pumps the event queue without user input, so that the scope's
// window (HDRProgressWindow) appears once its delay has passed, takes the message and repaints
// while the operation still holds the GUI thread. A helper thread only shows the window after the
// delay. A scope that received an error message (level 2) keeps its window open at its end until
// the user clicks Continue.
//
// Liveness follows the Windows build: every new scope becomes the live one with its own window and
// thread; its end leaves no scope live, so an enclosing scope's later reports are dropped until it
// ends. A scope made while the live scope pumps events (a queued call or timer starting a second
// operation inside the first) is refused: it stays inert and IsRefused() tells the operation not
// to touch the engine, whose scratch buffer belongs to the first.
//
// Threading: scopes are made, reported to and ended on the GUI thread; reports from other threads
// (the job runner's workers, engine pool tasks) are handed to the GUI thread as queued calls.
#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>
#include <condition_variable>

class HDRProgressWindow;

typedef float f32;

struct SMessage {
    quint32 category = 0;
    QString text;          // empty for a pure progress report
    quint32 level = 0;     // 0 information, 1 warning, 2 and above error
    f32 progress = -1.0f;  // 0..1; negative: no progress
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressThread : public QThread {
    Q_OBJECT
public:
    struct SCategory {
        quint32 id;
        f32 progress;
    };

    HDRProgressThread(quint32 categoryCount, quint32 delayMs);
    HDRProgressThread(quint32 categoryCount, const QString& title, quint32 delayMs);
    ~HDRProgressThread() override;

    // Ends the live scope's helper thread (the scope stays live until it is destroyed).
    static void ForcedQuit();
    void Quit();

    static void OpenCategory(quint32 category, bool lock);
    static void AddMessage(quint32 category, f32 progress);
    static void AddMessage(quint32 category, const QString& text, quint32 level);
    static void AddMessage(quint32 category, const QString& text, quint32 level, f32 progress);
    static void AddMessage(const SMessage& message);
    static void SetTitle(const QString& text);
    // The live scope's end waits for Continue with its log shown, also when no error was reported.
    static void KeepLogAtEnd();

    // The live scope, or null.
    static HDRProgressThread* Live() { return s_pInstance; }
    // True when the scope was made while another operation pumped events: the operation must not run.
    bool IsRefused() const { return m_bRefused; }
    // Overall progress of the live scope's categories, 0..1 (0 without a live scope).
    static f32 OverallProgress();
    // Installs the scope as the receiver of the model's and the engine's progress reports; once per
    // program (the main window does it), harmless when repeated.
    static void InstallAsProgressSink();

    HDRProgressWindow* m_pProgressWindow = nullptr;

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString Title);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    void Init(quint32 categoryCount, const QString& title, quint32 delayMs);
    // Waits until the helper thread has ended.
    void waitForEnd();
    f32 overall() const;

    QVector<SCategory> m_vCategories;
    quint32 m_uiCategoryCount = 1;
    bool m_bLocked = false;
    QMutex m_Mutex;
    bool m_bQuit = false;
    bool m_bWaitForContinue = false;
    bool m_bKeepLog = false;  // KeepLogAtEnd: the end waits for Continue without an error
    quint32 m_uiDelay = 0;
    // A standard condition over the Qt mutex: it unlocks and relocks m_Mutex through the mutex's own
    // inline calls, which the race detector's build of the program sees (QWaitCondition does so inside Qt).
    std::condition_variable_any m_Condition;
    bool m_bRefused = false;
    bool m_bActive = false;  // made live by this scope (not inert)

    static HDRProgressThread* s_pInstance;
    static int s_iPumping;  // depth of event processing inside reports
};
