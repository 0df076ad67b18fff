#pragma once
// HDRBenchmarkWindow: the modal benchmark. A 1 ms timer runs the measuring run's ticks (five timed
// phases of 7.5 s over a built-in picture, then an animation without measuring); the view shows the
// picture with the speedometer, the browser the score page, rebuilt after every tick. When a run ends
// its score goes to standard output once ("HDRBenchmarkWindow -> score: 1234 (1.25/5)").
#include <QImage>

#include "CBenchmarkRun.h"
#include "HDRInfoDialog.h"

class QPushButton;
class QTextBrowser;
class QTimer;
class benchmarkQLabel;
struct MP_Params;

class HDRBenchmarkWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // Null seams: the engine's kernels and clock (see CBenchmarkRun); given ones are not owned.
    explicit HDRBenchmarkWindow(QWidget* parent, IBenchmarkKernels* kernels = nullptr,
                                IBenchmarkClock* clock = nullptr);

    // Runs the window modally until it is closed.
    void Show() { exec(); }
    // The program's close (a new document): as the exit button.
    void CloseControlled() { exitClicked(); }
    // Rebuilds the score page from the run's statistics.
    void SetText();

    benchmarkQLabel* ViewLabel() const { return m_pViewLabel; }
    QTextBrowser* ResultBrowser() const { return m_pResultBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    QTimer* Timer() const { return m_pTimer; }
    const CBenchmarkRun& Run() const { return m_Run; }
    const QString& ResultHtml() const { return m_sResultHtml; }

public slots:
    void exitClicked();
    void done(int r) override;
    // Writes the eight floats into entries 0..7 (the first geometry set) of row of params.
    void SetGeometryToParams(MP_Params* params, int row, float direction, float radiusX, float radiusY, float softness,
                             float exponent, float opacity, float centerX, float centerY);
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    benchmarkQLabel* m_pViewLabel;
    QTextBrowser* m_pResultBrowser;
    QPushButton* m_pExitButton;
    QTimer* m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;  // ms
    QImage m_SourceImage;           // ":/images/Benchmark1.png" as 8-bit RGB, loaded at the first show
    QString m_sResultHtml;
    bool m_bScoreLogged = false;  // the run's score went to standard output
    CBenchmarkRun m_Run;
};
