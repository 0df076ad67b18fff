#pragma once
// HDRDownloadedTexts: the main window's online texts and links. At start it asks the update
// server for the welcome page (its MD5 digest is kept in welcome.ini), the version file (kept in
// versiondownload.ini; a newer release is announced, the news of the UI language kept) and a
// status text that is only logged. Replies later than the download budget after the reference
// time, and failed downloads, change no stored file. It also reads the caption suffix of
// link_hdr.ini and builds the two start-screen texts. All texts shown as rich text are escaped,
// and only http and https addresses are opened.
#include <functional>

#include <QObject>
#include <QString>
#include <QUrl>

class FileDownloader;

class HDRDownloadedTexts : public QObject {
    Q_OBJECT
public:
    // What the texts need of the main window; every hook may stay empty.
    struct SHooks {
        // A modal information box with a rich-text body; empty: a message box without parent.
        std::function<void(const QString& title, const QString& html)> showInformation;
        // Gives the logo button the named theme icon ("Vardalen" or "VardalenNews").
        std::function<void(const QString& iconName)> setLogoIcon;
        // The welcome window's "Fenster immer anzeigen" option.
        std::function<bool()> welcomeShowAlways;
        // A welcome page that is new, or wanted every time: add it to the welcome window and show it.
        std::function<void(const QString& html)> showWelcome;
        // Adds 1 to a usage counter.
        std::function<void(const QString& counter)> countUsage;
        // Opens a web address; empty: the system browser (http and https only).
        std::function<void(const QUrl& url)> openUrl;
    };

    // server: the update server's base address; userFolder ends in "/"; locale is the UI locale.
    HDRDownloadedTexts(const QUrl& server, const QString& userFolder, const QString& dataFolder, const QString& locale,
                       QObject* parent = nullptr);
    void setHooks(SHooks hooks) { m_Hooks = std::move(hooks); }

    // The server of this installation: Platform::kUpdateServer unless the environment names another.
    static QUrl DefaultServer();

    // Reads the caption suffix of link_hdr.ini and the page codes from the translations.
    void LoadAllLinkIniInformation();
    QString captionSuffix() const { return m_sCaptionSuffix; }
    QString homepageCode() const { return m_sHomepageCode; }
    QString updatePageCode() const { return m_sUpdatePageCode; }
    QString updateNotice() const { return m_sUpdateNotice; }
    QString newsText() const { return m_sNewsText; }

    // The start page handed to the welcome window.
    QString StartPageText() const;
    // The start screen's text with the background picture on the given 0xRRGGBB background.
    static QString DefaultStartText(unsigned backgroundColor);
    // Program name + " " + edition word: the prefix of every key of the version file.
    static QString VersionKeyPrefix();
    // major * 100000000 + minor * 100000 + build.
    static qint64 VersionNumber(int major, int minor, int build);
    // The notice of a newer release; the address becomes a link only when it is a web address.
    static QString UpdateNoticeText(const QString& prefix, int major, int minor, int build, const QString& address);

    // The three requests: the welcome page while the start screen is built, then (after
    // MarkReferenceTime at the end of the window's construction) the version file and status text.
    // Each is sent once per object; later calls do nothing.
    void RequestWelcomePage();
    // Takes the reference time of the download budget: now, or the given stamp (milliseconds of
    // CEngineState::Now()).
    void MarkReferenceTime();
    void MarkReferenceTime(double stamp) { m_dReferenceTime = stamp; }
    void RequestVersionAndStatus();
    QUrl WelcomePageUrl() const;
    QUrl VersionFileUrl() const;
    QUrl StatusTextUrl() const;

public slots:
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    void updatePage();
    void vardalenLogo();

signals:
    // The version file has been evaluated (the notice, when there is one, has been closed).
    void versionTextEvaluated();

private:
    bool isLate() const;
    void evaluateVersionFile();
    void presentVersionText();
    void showInformation(const QString& title, const QString& html);
    void openUrl(const QUrl& url);

    QUrl m_Server;
    QString m_sUserFolder;
    QString m_sDataFolder;
    QString m_sLocale;
    SHooks m_Hooks;
    QString m_sCaptionSuffix;
    QString m_sHomepageCode;
    QString m_sUpdatePageCode;
    QString m_sUpdateNotice;
    QString m_sNewsText;
    double m_dReferenceTime = 0.0;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
};
