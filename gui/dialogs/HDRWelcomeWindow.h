#pragma once
// HDRWelcomeWindow: the start page (HTML) with the option "Fenster immer anzeigen", kept under
// "ShowAlways" in welcome.ini of the per-user folder (a missing key counts as on). The page's links
// open in the system's browser, web addresses only: the text may come from the update server.
#include <QString>
#include <QUrl>
#include <functional>

#include "HDRInfoDialog.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    // iniPath: the folder of welcome.ini, with its trailing "/".
    HDRWelcomeWindow(const QString& text, const QString& iniPath, QWidget* parent);

    void SetIniPath(const QString& path) { m_sIniPath = path; }
    // Adds to the page (it never replaces what is there) and shows the whole page again.
    void AppendText(const QString& text);
    // Sets the box from welcome.ini; without the key it is checked and nothing is written.
    void ShowAlwaysFromSettings();
    // Stores the box under "ShowAlways"; "Hash" of the same file stays.
    void ShowAlwaysToSettings();
    // Checks the box and stores it (the window layout was reset).
    void Reset();

    // How a clicked web address is opened (the system's browser unless a test sets another).
    void SetUrlOpener(UrlOpener opener) { m_Opener = std::move(opener); }

    const QString& Text() const { return m_sText; }
    QCheckBox* ShowAlwaysCheckBox() const { return m_pShowAlwaysCheckBox; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void linkClicked(const QUrl& url);

    QString m_sText;
    QString m_sIniPath;
    QCheckBox* m_pShowAlwaysCheckBox;
    QPushButton* m_pCloseButton;
    QTextBrowser* m_pTextBrowser;
    UrlOpener m_Opener;
};
