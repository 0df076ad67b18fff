#pragma once
// CHistoryView: the modal browser of the history store: the image or project entries as an animated
// strip of thumbnails (CHistoryFrame drawn from the state of CHistoryBrowser, one frame per timer
// tick), the day filter, the automatic sweep, the keyboard moves, clearing the history, and opening
// an entry by double click. After the modal run the chosen entry file is in SelectedEntry() and in the
// property "entryPath" (empty: nothing chosen), which the main window opens.
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <memory>

#include "CHistoryBrowser.h"
#include "CHistoryFrame.h"

class CDocumentSession;
class algorithmviewQScrollArea;
class CShortcutHelper;
class IPrompt;
class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

namespace GUI {
class CComboBox;
}

class CHistoryView : public QDialog {
    Q_OBJECT
public:
    // screen: the size the view is fitted to (CHistoryBrowser::ViewSize).
    CHistoryView(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen);
    ~CHistoryView() override;

    void CreateShortcuts(CShortcutHelper* helper);
    void ResetPosition(bool project);
    void CloseControlled() { reject(); }
    // The day the filter counts from, as a Julian day number; 0: today.
    void SetToday(std::int64_t julianDay) { m_iToday = julianDay; }

    QString SelectedEntry() const { return m_sSelectedEntry; }
    QString HoveredEntry() const { return m_sHoveredEntry; }
    CHistoryBrowser& Browser() { return m_browser; }
    const CHistoryFrame& Frame() const { return m_frame; }
    QSize ViewSize() const { return m_viewSize; }
    QPushButton* ImageButton() const { return m_pImageButton; }
    QPushButton* ProjectButton() const { return m_pProjectButton; }
    QPushButton* ClearButton() const { return m_pClearButton; }
    QPushButton* AutomaticButton() const { return m_pAutomaticButton; }
    GUI::CComboBox* DaysBackComboBox() const { return m_pDaysBackComboBox; }
    algorithmviewQScrollArea* ViewArea() const { return m_pScrollArea; }
    QLabel* ViewLabel() const { return m_pViewLabel; }
    QTimer* FrameTimer() const { return m_pTimer; }
    float RenderTime() const { return m_fRenderTime; }

public slots:
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked() { close(); }
    void previousPage() { m_browser.PreviousPage(); }
    void nextPage() { m_browser.NextPage(); }
    void toStart() { m_browser.ToStart(); }
    void toEnd() { m_browser.ToEnd(); }
    void toPrev() { m_browser.ToPrev(); }
    void toNext() { m_browser.ToNext(); }
    void doubleClick();
    void wheelZoom(qint32) {}
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void resetData();
    void updateButtonTexts();

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    QSize m_viewSize;
    CHistoryBrowser m_browser;
    CHistoryFrame m_frame;
    algorithmviewQScrollArea* m_pScrollArea;
    QLabel* m_pViewLabel;
    QPushButton* m_pImageButton;
    QPushButton* m_pProjectButton;
    GUI::CComboBox* m_pDaysBackComboBox;
    QPushButton* m_pClearButton;
    QPushButton* m_pAutomaticButton;
    QPushButton* m_pExitButton;
    QTimer* m_pTimer = nullptr;
    std::array<QShortcut*, 6> m_apShortcuts{};
    QString m_sHoveredEntry;
    QString m_sSelectedEntry;
    float m_fRenderTime = 1000.0f;
    std::int64_t m_iToday = 0;
};
