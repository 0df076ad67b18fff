#pragma once
// HDRProgressWindow: the small always-on-top window of a progress scope: a progress bar, a log
// (shown when needed), a wait icon and the Continue and Cancel buttons. The user cannot close it;
// it is application-modal while shown. The first window of a run appears centred on the main
// window (or the screen); once the user moves one, later ones open where it was left.
#include <QRect>
#include <QWidget>

#include "HDRProgressThread.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class HDRProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit HDRProgressWindow(const QString& title);

    // Shows the Cancel button (and the log on request) in place of the wait icon; the caller
    // connects its clicked() signal. Used by batch runs.
    QObject* EnableCancelButton(bool showLog);
    // Shows the Continue button, the prompt line and the log.
    void EnableContinueButton();
    // Shows the Continue button and the log without the prompt line: an operation that ended well and
    // leaves its log to be read (a batch run's written files).
    void ShowLogUntilContinue();
    // Fits the size and places the window (remembered position, else centred).
    void MoveToScreenPosition();

    quint32 HighestLevel() const { return m_uiHighestLevel; }
    QTextEdit* Log() const { return m_pLog; }
    QProgressBar* Bar() const { return m_pBar; }
    QPushButton* ContinueButton() const { return m_pContinue; }
    QPushButton* CancelButton() const { return m_pCancel; }

    // The window the progress windows centre on (the main window); null: the primary screen.
    static void SetMainWindow(QWidget* window);

    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QTextEdit* m_pLog;
    QProgressBar* m_pBar;
    QLabel* m_pWaitIcon;
    QPushButton* m_pContinue;
    QPushButton* m_pCancel;
    quint32 m_uiHighestLevel = 0;
    QString m_sBaseTitle;
};
