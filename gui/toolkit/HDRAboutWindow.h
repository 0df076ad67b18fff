#pragma once
// HDRAboutWindow: the program's name, edition and version with the copyright and link text, the
// credits and the licences of the libraries it uses, in three read-only text areas whose links open
// in the desktop's browser. The texts come from the translation (context HDRAboutWindow; the name
// and edition from context "Program").
#include "HDRInfoDialog.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // The version shown in the first area.
    static constexpr const char* kVersion = "V5.52.02653";

    explicit HDRAboutWindow(QWidget* parent);

    // Closes the window by program (a new project starts).
    void CloseControlled();

    QTextBrowser* VersionText() const { return m_pVersionText; }
    QTextBrowser* CreditsText() const { return m_pCreditsText; }
    QTextBrowser* LicenseText() const { return m_pLicenseText; }
    QPushButton* OkButton() const { return m_pOkButton; }

public slots:
    void done(int r) override;

protected slots:
    void confirmClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pVersionText;
    QTextBrowser* m_pCreditsText;
    QTextBrowser* m_pLicenseText;
    QPushButton* m_pOkButton;
};
