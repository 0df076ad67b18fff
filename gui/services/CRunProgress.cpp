#include "CRunProgress.h"

#include <QCoreApplication>

#include "HDRProgressThread.h"

CRunProgress::CRunProgress(quint32 delayMs) : m_uiDelay(delayMs) {}

CRunProgress::~CRunProgress()
{
    while (!m_vScopes.empty()) RunClosed();
}

bool CRunProgress::RunOpened(int steps, const QString& title)
{
    m_vScopes.push_back(title.isEmpty() ? std::make_unique<HDRProgressThread>(quint32(steps), m_uiDelay)
                                        : std::make_unique<HDRProgressThread>(quint32(steps), title, m_uiDelay));
    return !m_vScopes.back()->IsRefused();
}

void CRunProgress::RunClosed()
{
    if (!m_vScopes.empty()) m_vScopes.pop_back();
}

void CRunProgress::OpenPostProcessingCategories()
{
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::OpenCategory(12, false);
    HDRProgressThread::OpenCategory(13, false);
    HDRProgressThread::AddMessage(5, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}
