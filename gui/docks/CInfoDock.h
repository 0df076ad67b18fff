#pragma once
// CInfoDock: the help text of whatever the user works with, as read-only HTML whose links open in the
// system's browser; in title-screen mode the start screen (text centred, no scroll bars). Other
// windows replace the text with UpdateText, read it back with Text(), and keep a text of their own in
// the saved-text slot, which the dock never changes itself. With fixed size on, a shown dock takes
// the sizes of its place: floating at least 312 x 200, docked at the top or bottom 193 high, docked
// left or right 312 wide; with it off every limit is lifted.
#include <QDockWidget>

class CDocumentSession;
class IPrompt;
class QTextBrowser;

class CInfoDock : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 312;
    static constexpr int kMinimumHeight = 200;
    static constexpr int kDockedHeight = 193;

    CInfoDock(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent = nullptr);

    void UpdateText(const QString& html);
    QString Text() const { return m_sText; }
    // The slot other windows keep their predecessor's text in while they show their own.
    QString SavedText() const { return m_sSavedText; }
    void SetSavedText(const QString& text) { m_sSavedText = text; }
    // Relative names in the text start from this folder.
    void SetResourceFolder(const QString& folder);
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    bool IsTitleScreen() const { return m_bTitleScreen; }
    void EnableFixedSize(bool on);
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QSize sizeHint() const override { return QSize(1, 1); }

signals:
    void closeClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applySizeRules();
    void centreText();

    QWidget* m_pContent;
    QTextBrowser* m_pTextBrowser;
    QString m_sText;
    QString m_sSavedText;
    bool m_bFixedSize = false;
    bool m_bTitleScreen = false;
};

// The information dock that shows the help text of the current dock or window; the main window sets
// it when it builds that dock and clears it when the dock goes.
extern CInfoDock* g_pInfoDockWidget;
