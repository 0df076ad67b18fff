#pragma once
// HDRRawformatWindow: the RAW cameras the program names as supported (a fixed table of 890 cameras
// of 58 producers), listed as one page for all producers or for the chosen one, and written to
// "rawformat.html" in the per-user folder for the system's browser. The chosen producer stays
// chosen between openings.
#include <QSize>
#include <QString>
#include <QStringList>

#include "CBrowserPage.h"
#include "HDRInfoDialog.h"

class IPrompt;
class QLabel;
class QPushButton;
class QTextBrowser;
namespace GUI {
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // screen: the default screen's size; settingsFolder: where rawformat.html is written (with its
    // trailing "/"); prompt: tells the user when the page cannot be written or opened.
    HDRRawformatWindow(QWidget* parent, IPrompt& prompt, const QSize& screen, const QString& settingsFolder);

    // The camera table ("<producer> <model>", in its fixed order) and its producers in order of
    // first appearance.
    static const QStringList& Models();
    static const QStringList& Producers();

    // Rebuilds the page for the combo's choice and shows it.
    void CreateText();
    void CloseControlled();
    void SetUrlOpener(CBrowserPage::Opener opener) { m_Opener = std::move(opener); }

    const QString& Text() const { return m_strText; }
    QString HtmlFilePath() const { return m_sSettingsFolder + QStringLiteral("rawformat.html"); }
    GUI::CComboBox* ProducerComboBox() const { return m_pProducerComboBox; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pProducerLabel;
    GUI::CComboBox* m_pProducerComboBox;
    QTextBrowser* m_pTextBrowser;
    QPushButton* m_pBrowserButton;
    QPushButton* m_pCloseButton;
    QString m_strText;
    int m_iTextWidth;
    int m_iTextHeight;
    IPrompt& m_Prompt;
    QString m_sSettingsFolder;
    CBrowserPage::Opener m_Opener;
};
