/*
 * Keeps a stack of progress scopes, one per open run, whose lifetime is the run's: opening pushes
 * a scope, closing destroys the innermost. The texture scope lives apart from that stack and is
 * driven by the done and total counts alone.
 */
#include "CRunProgress.h"

#include <QCoreApplication>

#include "HDRProgressThread.h"

CRunProgress::CRunProgress(quint32 delayMs) : m_uiDelay(delayMs) {}

// Pops one by one so that inner scopes end before outer ones; a vector's own destructor promises
// no such order.
CRunProgress::~CRunProgress()
{
    while (!m_vScopes.empty()) RunClosed();
}

bool CRunProgress::RunOpened(int steps, const QString& title)
{
    m_vScopes.push_back(title.isEmpty() ? std::make_unique<HDRProgressThread>(quint32(steps), m_uiDelay)
                                        : std::make_unique<HDRProgressThread>(quint32(steps), title, m_uiDelay));
    // A refused scope stays on the stack as well, so RunClosed has to follow either result.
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

void CRunProgress::TexturesDrawn(int done, int total)
{
    if (done <= 0 && !m_pTextureScope) {
        m_pTextureScope = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressThread::OpenCategory(kTextureCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturen"));
        HDRProgressThread::AddMessage(
            kTextureCategory,
            QCoreApplication::translate("HDRMainWindow", "Texturen werden beim ersten Gebrauch gezeichnet: %1 Dateien")
                .arg(total),
            0);
    }
    // With 4 files, 1 done reports 0.25, and 4 done reports 1 and then closes the scope. A total
    // of 0 skips the division and closes at once.
    if (total > 0) HDRProgressThread::AddMessage(kTextureCategory, float(done) / float(total));
    if (done >= total) m_pTextureScope.reset();
}
