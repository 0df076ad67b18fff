#include "HDRProgressThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "CEngineMessages.h"
#include "CProgress.h"
#include "CStyleSheetCodes.h"
#include "HDRProgressWindow.h"

HDRProgressThread* HDRProgressThread::s_pInstance = nullptr;
int HDRProgressThread::s_iPumping = 0;

namespace {

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs f on the GUI thread: at once there, else as a queued call.
template <class F>
void onGui(F&& f)
{
    if (onGuiThread())
        f();
    else if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<F>(f), Qt::QueuedConnection);
}

// The model's progress reports, handed to the live scope. Lives for the whole program, so a
// worker can never call a sink that has gone.
class ScopeSink : public IProgressSink {
public:
    void OpenCategory(int category, bool lock) override
    {
        onGui([=] { HDRProgressThread::OpenCategory(static_cast<quint32>(category), lock); });
    }
    void SetTitle(const QString& title) override
    {
        onGui([=] { HDRProgressThread::SetTitle(title); });
    }
    void AddMessage(int category, const QString& text, int level, float progress) override
    {
        if (category < 0) return;
        onGui([=] {
            HDRProgressThread::AddMessage(static_cast<quint32>(category), text,
                                          static_cast<quint32>(std::max(level, 0)), progress);
        });
    }
    void SetProgress(int category, float progress) override
    {
        if (category < 0) return;
        onGui([=] { HDRProgressThread::AddMessage(static_cast<quint32>(category), progress); });
    }
};

}  // namespace

HDRProgressThread::HDRProgressThread(quint32 categoryCount, quint32 delayMs)
{
    Init(categoryCount, QCoreApplication::translate("HDRProgressThread", "Fortschritt"), delayMs);
}

HDRProgressThread::HDRProgressThread(quint32 categoryCount, const QString& title, quint32 delayMs)
{
    Init(categoryCount, title, delayMs);
}

void HDRProgressThread::Init(quint32 categoryCount, const QString& title, quint32 delayMs)
{
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    if (s_iPumping > 0) {
        // A queued call or timer delivered inside another operation's report: refused, so the
        // two never share the engine's scratch buffer.
        m_bRefused = true;
        std::printf("HDRProgressThread::Init() -> Refused: another operation is running.\n");
        std::fflush(stdout);
        return;
    }
    s_pInstance = this;
    m_bActive = true;
    // A count of 0 would divide the overall progress by zero: it counts as 1.
    m_uiCategoryCount = std::max<quint32>(categoryCount, 1);
    m_uiDelay = delayMs;
    m_pProgressWindow = new HDRProgressWindow(title);
    m_pProgressWindow->setStyleSheet(
        GUI::CStyleSheetCodes::Replace("QWidget { background-color: #STYLE_BACKGROUND; }"));
    connect(this, &HDRProgressThread::showWindow, m_pProgressWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pProgressWindow, qOverload<>(&QWidget::update),
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pProgressWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pProgressWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pProgressWindow->ContinueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);
    if (m_uiDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        ++s_iPumping;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        --s_iPumping;
    }
    start(QThread::currentThread()->priority() == QThread::InheritPriority ? QThread::InheritPriority
                                                                           : QThread::currentThread()->priority());
}

HDRProgressThread::~HDRProgressThread()
{
    if (!m_bActive) return;
    Quit();
    {
        // A scope that is no longer the live one (a later scope replaced it) still ends its own
        // helper thread.
        QMutexLocker lock(&m_Mutex);
        m_bQuit = true;
        m_Condition.notify_all();
    }
    waitForEnd();
    if (s_pInstance == this) s_pInstance = nullptr;
    m_pProgressWindow->hide();
    delete m_pProgressWindow;
    m_pProgressWindow = nullptr;
}

void HDRProgressThread::ForcedQuit()
{
    if (s_pInstance) s_pInstance->Quit();
}

void HDRProgressThread::Quit()
{
    if (!m_bActive || s_pInstance != this) return;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_bQuit) {
            lock.unlock();
            waitForEnd();  // a second end (after ForcedQuit) does not ask for Continue again
            return;
        }
    }
    const bool error = m_pProgressWindow->HighestLevel() > 1;
    const bool waiting = error || m_bKeepLog;
    {
        QMutexLocker lock(&m_Mutex);
        m_bQuit = true;
        m_bWaitForContinue = waiting;
        m_Condition.notify_all();
    }
    if (waiting) {
        // The prompt is reported outside the lock: reporting pumps events.
        if (error)
            m_pProgressWindow->EnableContinueButton();
        else
            m_pProgressWindow->ShowLogUntilContinue();
        // The user reads the log and clicks Continue: every event, user input included.
        while (isRunning()) {
            {
                QMutexLocker lock(&m_Mutex);
                m_Condition.wait_for(m_Mutex, std::chrono::milliseconds(50));
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    waitForEnd();
}

void HDRProgressThread::KeepLogAtEnd()
{
    if (s_pInstance && s_pInstance->m_bActive) s_pInstance->m_bKeepLog = true;
}

void HDRProgressThread::waitForEnd()
{
    wait();
    // The helper's last step lets go of the mutex: taking it once more orders everything the helper did
    // before what follows here, in the program's own terms (QThread's end is signalled inside Qt).
    const QMutexLocker lock(&m_Mutex);
}

void HDRProgressThread::run()
{
    QMutexLocker lock(&m_Mutex);
    if (m_bQuit && !m_bWaitForContinue) return;
    m_Condition.wait_for(m_Mutex, std::chrono::milliseconds(m_uiDelay));
    if (m_bQuit && !m_bWaitForContinue) return;  // an operation shorter than the delay never shows a window
    emit showWindow();
    while (!m_bQuit) m_Condition.wait_for(m_Mutex, std::chrono::milliseconds(250));
    while (m_bWaitForContinue) m_Condition.wait_for(m_Mutex, std::chrono::milliseconds(250));
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
}

void HDRProgressThread::OpenCategory(quint32 category, bool lock)
{
    HDRProgressThread* scope = s_pInstance;
    if (!scope || scope->m_bLocked) return;
    const bool known = std::any_of(scope->m_vCategories.begin(), scope->m_vCategories.end(),
                                   [category](const SCategory& c) { return c.id == category; });
    if (!known) scope->m_vCategories.append({category, 0.0f});
    scope->m_bLocked = lock;
}

void HDRProgressThread::AddMessage(quint32 category, f32 progress)
{
    AddMessage(SMessage{category, QString(), 0, progress});
}

void HDRProgressThread::AddMessage(quint32 category, const QString& text, quint32 level)
{
    AddMessage(SMessage{category, text, level, -1.0f});
}

void HDRProgressThread::AddMessage(quint32 category, const QString& text, quint32 level, f32 progress)
{
    AddMessage(SMessage{category, text, level, progress});
}

f32 HDRProgressThread::overall() const
{
    f32 sum = 0.0f;
    for (const SCategory& c : m_vCategories) sum += c.progress / static_cast<f32>(m_uiCategoryCount);
    return std::clamp(sum, 0.0f, 1.0f);
}

f32 HDRProgressThread::OverallProgress() { return s_pInstance ? s_pInstance->overall() : 0.0f; }

void HDRProgressThread::AddMessage(const SMessage& message)
{
    if (!onGuiThread()) {
        onGui([message] { AddMessage(message); });
        return;
    }
    HDRProgressThread* scope = s_pInstance;
    if (!scope) return;
    auto it = std::find_if(scope->m_vCategories.begin(), scope->m_vCategories.end(),
                           [&](const SCategory& c) { return c.id == message.category; });
    if (it != scope->m_vCategories.end()) {
        if (message.progress >= 0.0f && message.progress >= it->progress)
            it->progress = message.progress;  // a category's progress never goes back
    } else if (scope->m_bLocked) {
        return;  // nested operations do not write into a locked scope's window
    }
    emit scope->sendMessage(message, scope->overall());
    emit scope->repaintWindow();
    ++s_iPumping;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --s_iPumping;
}

void HDRProgressThread::SetTitle(const QString& text)
{
    HDRProgressThread* scope = s_pInstance;
    if (!scope) return;
    emit scope->updateWindowTitle(text);
    emit scope->repaintWindow();
}

void HDRProgressThread::InstallAsProgressSink()
{
    static ScopeSink sink;
    CProgress::SetSink(&sink);
    CEngineMessages::SetSink([](int category, float progress) {
        if (category >= 0) AddMessage(static_cast<quint32>(category), progress);
    });
}
