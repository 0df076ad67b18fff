#pragma once
// Clicks Continue of every progress window that waits for it and keeps what its log said.
#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QTimer>

#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"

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
