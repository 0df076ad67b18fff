#pragma once
// HDRShortcutWindow: every keyboard shortcut looked up at start-up, as one HTML page in nine
// categories, and a button that writes the page to "shortcuts.html" in the per-user folder and
// opens it in the system's browser. The page is built once, from the shortcut registry the
// main window fills while it is constructed.
#include <QSize>
#include <QString>

#include "CBrowserPage.h"
#include "HDRInfoDialog.h"

class CShortcutHelper;
class QKeySequence;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // screen: the default screen's size, which the browser's size follows; settingsFolder: where
    // shortcuts.html is written, with its trailing "/".
    HDRShortcutWindow(QWidget* parent, const QSize& screen, const QString& settingsFolder);

    // Builds the page from the registry and shows it; a null registry only empties the page.
    void CreateText(CShortcutHelper* shortcuts);
    // Appends one name's entry: nothing when the registry recorded no sequence for it.
    void AddShortcutEntryToText(const QString& category, const QString& name, const QString& label,
                                CShortcutHelper* shortcuts);
    // The key text of one sequence: modifiers without "+", key names in the user's language.
    static QString KeyText(const QKeySequence& sequence);

    void CloseControlled();
    // How the written page is opened (the system's browser unless a test sets another).
    void SetUrlOpener(CBrowserPage::Opener opener) { m_Opener = std::move(opener); }

    const QString& Text() const { return m_sText; }
    QString HtmlFilePath() const { return m_sSettingsFolder + QStringLiteral("shortcuts.html"); }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* OpenInBrowserButton() const { return m_pOpenInBrowserButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pOpenInBrowserButton;
    QPushButton* m_pCloseButton;
    QTextBrowser* m_pTextBrowser;
    QString m_sText;
    int m_iBrowserWidth;
    int m_iBrowserHeight;
    QString m_sSettingsFolder;
    CBrowserPage::Opener m_Opener;
};
