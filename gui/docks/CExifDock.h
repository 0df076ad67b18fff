#pragma once
// CExifDock: the metadata of one exposure in eight collapsible categories (CExifCategories), each an
// HTML table in a text browser, and the button that opens the master exposure's GPS position on a web
// map in the system browser. The dock keeps copies of the texts, so an exposure deleted or a document
// closed after it was shown leaves nothing behind to read; the position is read from the open
// document at the click. The dock follows the session: it shows the exposure the central view shows,
// else the master exposure.
#include <QUrl>
#include <array>
#include <functional>

#include "CExifCategories.h"
#include "HDRDockWidget.h"

class CDocumentSession;
class CExposure;
class HDRCollapsible;
class IPrompt;
class QPushButton;
class QTextBrowser;

class CExifDock : public HDRDockWidget {
    Q_OBJECT
public:
    // Opens an address in the system browser; tests record it instead.
    using UrlOpener = std::function<void(const QUrl&)>;
    static UrlOpener SetUrlOpener(UrlOpener opener);

    CExifDock(CDocumentSession& session, IPrompt& prompt, const QString& title, QWidget* parent = nullptr);

    // Shows the metadata of exposure (null: none, every category hidden).
    void UpdateExif(CExposure* exposure);
    // Categories 1 and 2 open, the others collapsed, without resizing.
    void ShowDefaultCategories();
    HDRCollapsible* Category(int k) const { return m_apCategories[std::size_t(k - 1)]; }
    QTextBrowser* Browser(int k) const { return m_apBrowsers[std::size_t(k - 1)]; }
    QPushButton* GpsButton() const { return m_pGpsButton; }
    void GetInfoText(QString&) override {}

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The master exposure's latitude and longitude texts; empty without an open document or position.
    bool masterPosition(QString* latitude, QString* longitude) const;
    void documentChanged();
    void viewChanged();

    CDocumentSession& m_session;
    std::array<HDRCollapsible*, CExifCategories::kCount> m_apCategories{};
    std::array<QTextBrowser*, CExifCategories::kCount> m_apBrowsers{};
    QPushButton* m_pGpsButton;
    CExifCategories m_categories;
};
