#pragma once
// A dock that stands in for a dock of the program that is not built yet: the window registry builds
// it for every dock without a class of its own. It carries the object name the stored window layout
// refers to, the signals the main window connects, and an HTML text area, so that construction, dock
// switching and layout persistence run in full.
#include <QDockWidget>

class CDocumentSession;
class IPrompt;
class QTextBrowser;

class CPlaceholderDock : public QDockWidget {
    Q_OBJECT
public:
    CPlaceholderDock(const QString& title, QWidget* parent, Qt::WindowFlags flags = {});
    // As every dock of the registry: from the session and the prompt. The stand-in shows nothing of
    // the document; it keeps both for the dock that replaces it.
    CPlaceholderDock(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent);
    CDocumentSession* Session() const { return m_pSession; }
    IPrompt* Prompt() const { return m_pPrompt; }

    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_bHighlighted; }
    void UpdateText(const QString& html);
    // The folder that relative names in the text start from: the start texts name their pictures
    // as "../images/...", so any folder beside the data folder's images folder serves.
    void SetResourceFolder(const QString& folder);
    QString Text() const { return m_sText; }
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    bool IsTitleScreen() const { return m_bTitleScreen; }
    void EnableFixedSize(bool on);
    // Default size of a floating tool dock; adjusts it to its contents when asked.
    void SetDefaultSizing(bool adjust);
    // The magnifier-lock key shown in the post-processing dock's magnifier tool tip.
    void UpdateRadarTooltip(const QString& key) { m_sRadarTooltip = key; }
    QString RadarTooltip() const { return m_sRadarTooltip; }
    // The compare view's redraw: a placeholder has nothing to redraw and says so (false); it counts
    // the requests it received.
    bool Refresh()
    {
        ++m_iRefreshRequests;
        return false;
    }
    int RefreshRequests() const { return m_iRefreshRequests; }

signals:
    void closeClicked();
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CDocumentSession* m_pSession = nullptr;
    IPrompt* m_pPrompt = nullptr;
    QTextBrowser* m_pText;
    QString m_sText;
    QString m_sRadarTooltip;
    bool m_bHighlighted = false;
    bool m_bTitleScreen = false;
    int m_iRefreshRequests = 0;
};
