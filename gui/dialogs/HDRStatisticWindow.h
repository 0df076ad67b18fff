#pragma once
// HDRStatisticWindow: the usage counters' report in a read-only browser with one exit button; the
// report is rebuilt from the counters at every show.
#include "HDRInfoDialog.h"

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent, HDRStatistic* statistic = nullptr);

    // The counters the report is made of (the main window's; none: an empty page).
    void SetStatistic(HDRStatistic* statistic) { m_pStatistic = statistic; }

    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HDRStatistic* m_pStatistic;
    QTextBrowser* m_pTextBrowser;
    QPushButton* m_pExitButton;
};
