#include "HDRDownloadedTexts.h"

#include <iostream>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include "CEngineSession.h"
#include "CEngineState.h"
#include "FileDownloader.h"
#include "HDRStartupFiles.h"
#include "Platform.h"

namespace {

constexpr qint64 kRunningVersion = 505202653;
constexpr int kPresentRetryMs = 50;  // 5.52.2653 in the form of VersionNumber
const char* const kBoxStyleSheet =
    "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; "
    "min-height: 25px}";

// The texts of this file belong to the main window's translation context.
QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// The reply body up to its first zero byte, as UTF-8 text.
QString bodyText(const QByteArray& body)
{
    const qsizetype end = body.indexOf('\0');
    return QString::fromUtf8(end < 0 ? body : body.left(end));
}

void logLine(const QString& text) { std::cout << text.toLocal8Bit().constData() << std::endl; }

// Rich text of an outside text: escaped, its line ends kept as line breaks.
QString escapedRichText(const QString& text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return html;
}

}  // namespace

HDRDownloadedTexts::HDRDownloadedTexts(const QUrl& server, const QString& userFolder, const QString& dataFolder,
                                       const QString& locale, QObject* parent)
    : QObject(parent), m_Server(server), m_sUserFolder(userFolder), m_sDataFolder(dataFolder), m_sLocale(locale)
{}

QUrl HDRDownloadedTexts::DefaultServer()
{
    const QByteArray configured = qgetenv(Platform::kUpdateServerVariable);
    return QUrl(QString::fromUtf8(configured.isEmpty() ? QByteArray(Platform::kUpdateServer) : configured));
}

void HDRDownloadedTexts::LoadAllLinkIniInformation()
{
    m_sCaptionSuffix.clear();
    const QString linkFile = m_sDataFolder + QStringLiteral("/settings/link_hdr.ini");
    if (QFileInfo::exists(linkFile)) {
        const QString caption =
            QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("captiontext")).toString();
        if (!caption.isEmpty()) m_sCaptionSuffix = QStringLiteral(" - ") + caption;
    }
    m_sHomepageCode = windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "HomepageURL HDR NORMAL"));
    m_sUpdatePageCode = windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "UpdatepageURL HDR NORMAL"));
}

QString HDRDownloadedTexts::StartPageText() const
{
    QString text =
        QStringLiteral("<body bgcolor=\"#b0b0c0\">") + windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "Brelvio Start"));
    text.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageCode, Qt::CaseInsensitive);
    return text;
}

QString HDRDownloadedTexts::DefaultStartText(unsigned backgroundColor)
{
    const QString colour = QStringLiteral("%1").arg(backgroundColor & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    QString text = QStringLiteral("<html><body bgcolor=\"#") + colour + QStringLiteral("\">") +
                   QStringLiteral("<center> <p><img src=\"images\\") + QStringLiteral("back") +
                   QStringLiteral(".png\" ></p></center>");
    text.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"), Qt::CaseInsensitive);
    return text;
}

QString HDRDownloadedTexts::VersionKeyPrefix()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME"),
                                       QCoreApplication::translate("Program", "VERSION_NORMAL"));
}

qint64 HDRDownloadedTexts::VersionNumber(int major, int minor, int build)
{
    return qint64(major) * 100000000 + qint64(minor) * 100000 + build;
}

QString HDRDownloadedTexts::UpdateNoticeText(const QString& prefix, int major, int minor, int build,
                                             const QString& address)
{
    QString notice = QStringLiteral("<center><p><font size=\"4\" color=\"#001f00\"><b>") +
                     windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "Eine neue Version ist verfügbar")) +
                     QStringLiteral("</b><br/>") + prefix.toHtmlEscaped() +
                     QString::asprintf(" V%d.%02d.%05d", major, minor, build) + QStringLiteral("<br/><br/>") +
                     windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "Zum Download bitte den Link anklicken")) +
                     QStringLiteral("</font><br/>") + QStringLiteral("<font size=\"4\" color=\"#1f0000\">");
    const QUrl url(address, QUrl::StrictMode);
    const QString escaped = address.toHtmlEscaped();
    if (HDRStartupFiles::IsWebAddress(url))
        notice += QStringLiteral("<a href=\"") + QString::fromUtf8(url.toEncoded()).toHtmlEscaped() +
                  QStringLiteral("\">") + escaped + QStringLiteral("</a>");
    else
        notice += escaped;
    notice += QStringLiteral("</font><br/></p></center>");
    return notice;
}

QUrl HDRDownloadedTexts::WelcomePageUrl() const
{
    return m_Server.resolved(QUrl(QStringLiteral("/Quillon/int/welcome__") + m_sLocale + QStringLiteral(".html")));
}

QUrl HDRDownloadedTexts::VersionFileUrl() const
{
    return m_Server.resolved(QUrl(QStringLiteral("/Quillon/int/versions.ini")));
}

QUrl HDRDownloadedTexts::StatusTextUrl() const
{
    QUrl url = m_Server;
    url.setPath(QStringLiteral("/Quillon/int/stat/") + VersionKeyPrefix() + QStringLiteral("_Linux 64-Bit.txt"));
    return url;
}

void HDRDownloadedTexts::RequestWelcomePage()
{
    if (m_pWelcomeDownloader != nullptr) return;
    m_pWelcomeDownloader = new FileDownloader(WelcomePageUrl(), this);
    connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this, &HDRDownloadedTexts::getDownloadedWelcomeText);
}

void HDRDownloadedTexts::MarkReferenceTime() { m_dReferenceTime = CEngineState::Now(); }

void HDRDownloadedTexts::RequestVersionAndStatus()
{
    if (m_pVersionDownloader != nullptr) return;
    logLine(QStringLiteral("Starting Download: ") + VersionFileUrl().toString());
    m_pVersionDownloader = new FileDownloader(VersionFileUrl(), this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRDownloadedTexts::getDownloadedVersionText);
    logLine(QStringLiteral("Starting Download: ") + StatusTextUrl().toString());
    m_pStatDownloader = new FileDownloader(StatusTextUrl(), this);
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRDownloadedTexts::getDownloadedStatText);
}

bool HDRDownloadedTexts::isLate() const { return CEngineState::Since(m_dReferenceTime) > Platform::kDownloadBudgetMs; }

void HDRDownloadedTexts::getDownloadedVersionText()
{
    const QString path = m_sUserFolder + QStringLiteral("versiondownload.ini");
    if (isLate()) {
        logLine(QStringLiteral("VersionText skipped (2000ms elapsed)"));
    } else if (m_pVersionDownloader == nullptr || !m_pVersionDownloader->succeeded()) {
        logLine(QStringLiteral("VersionText skipped (download failed)"));
    } else {
        if (CEngineSession::ShowTimingLines()) logLine(QStringLiteral("Writing File: ") + path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            file.write((bodyText(m_pVersionDownloader->downloadedData()) + QLatin1Char('\n')).toUtf8());
            file.close();
        }
    }
    evaluateVersionFile();
}

void HDRDownloadedTexts::evaluateVersionFile()
{
    const QString prefix = VersionKeyPrefix();
    m_sUpdateNotice.clear();
    m_sNewsText.clear();
    QSettings ini(m_sUserFolder + QStringLiteral("versiondownload.ini"), QSettings::IniFormat);
    const int major = ini.value(prefix + QStringLiteral("_major"), 0).toInt();
    const int minor = ini.value(prefix + QStringLiteral("_minor"), 0).toInt();
    const int build = ini.value(prefix + QStringLiteral("_build"), 0).toInt();
    const QString address = ini.value(prefix + QStringLiteral("_win_url")).toString();
    QString newsKey = QStringLiteral("_en_GB");
    if (m_sLocale == QLatin1String("de_DE")) newsKey = QStringLiteral("_de_DE");
    if (m_sLocale == QLatin1String("fr_FR")) newsKey = QStringLiteral("_fr_FR");
    const QString news = ini.value(prefix + newsKey).toString();
    if (!news.isEmpty()) m_sNewsText = escapedRichText(news);

    const qint64 newest = VersionNumber(major, minor, build);
    logLine(QStringLiteral("|") + prefix + QStringLiteral("| act: %1 - dwn: %2").arg(kRunningVersion).arg(newest));
    if (newest > kRunningVersion) m_sUpdateNotice = UpdateNoticeText(prefix, major, minor, build, address);
    presentVersionText();
}

void HDRDownloadedTexts::presentVersionText()
{
    // A reply may arrive while an operation runs: the notice waits for its end (the application
    // holds timers back while input is blocked), so that no box opens in the middle of it.
    if (CEngineSession::InputBlocked()) {
        QTimer::singleShot(kPresentRetryMs, this, &HDRDownloadedTexts::presentVersionText);
        return;
    }
    if (!m_sUpdateNotice.isEmpty())
        showInformation(windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "Update-Information")), m_sUpdateNotice);
    if (m_Hooks.setLogoIcon)
        m_Hooks.setLogoIcon(m_sNewsText.isEmpty() ? QStringLiteral("Vardalen") : QStringLiteral("VardalenNews"));
    emit versionTextEvaluated();
}

void HDRDownloadedTexts::getDownloadedWelcomeText()
{
    const bool showAlways = m_Hooks.welcomeShowAlways && m_Hooks.welcomeShowAlways();
    if (!showAlways && isLate()) {
        logLine(QStringLiteral("Welcome Window skipped (2000ms elapsed)"));
        return;
    }
    if (m_pWelcomeDownloader == nullptr || !m_pWelcomeDownloader->succeeded()) {
        logLine(QStringLiteral("Welcome Window skipped (download failed)"));
        return;
    }
    const QString text = bodyText(m_pWelcomeDownloader->downloadedData());
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    QSettings ini(m_sUserFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    if (!showAlways && ini.value(QStringLiteral("Hash")).toString() == digest) {
        logLine(QStringLiteral("Welcome Window skipped (hash identical)"));
        return;
    }
    ini.setValue(QStringLiteral("Hash"), digest);
    ini.sync();
    if (m_Hooks.showWelcome) m_Hooks.showWelcome(text);
}

void HDRDownloadedTexts::getDownloadedStatText()
{
    if (isLate()) {
        logLine(QStringLiteral("StatText skipped (2000ms elapsed)"));
        return;
    }
    if (m_pStatDownloader == nullptr || !m_pStatDownloader->succeeded()) {
        logLine(QStringLiteral("StatText skipped (download failed)"));
        return;
    }
    logLine(QStringLiteral("---------- downloaded stat/*.txt ------------"));
    logLine(bodyText(m_pStatDownloader->downloadedData()));
    logLine(QStringLiteral("------ end downloaded stat/*.txt ------------"));
}

void HDRDownloadedTexts::updatePage()
{
    if (m_Hooks.countUsage) m_Hooks.countUsage(QStringLiteral("m_iUpdatepageOpened"));
    QString address = windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "UpdatePage URL"));
    address.replace(QStringLiteral("CODE_UPDATEPAGEURL"), m_sUpdatePageCode, Qt::CaseInsensitive);
    openUrl(QUrl(address));
}

void HDRDownloadedTexts::vardalenLogo()
{
    if (m_sNewsText.isEmpty())
        openUrl(QUrl(QString::fromUtf8(Platform::kMakerWebSite)));
    else
        showInformation(windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "Neuigkeiten")), m_sNewsText);
}

void HDRDownloadedTexts::openUrl(const QUrl& url)
{
    if (!HDRStartupFiles::IsWebAddress(url)) {
        logLine(QStringLiteral("Not opened (no web address): ") + url.toString());
        return;
    }
    if (m_Hooks.openUrl)
        m_Hooks.openUrl(url);
    else
        HDRStartupFiles::OpenWebAddress(url);
}

void HDRDownloadedTexts::showInformation(const QString& title, const QString& html)
{
    if (m_Hooks.showInformation) {
        m_Hooks.showInformation(title, html);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, html, QMessageBox::NoButton);
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(QString::fromLatin1(kBoxStyleSheet));
    box.setDefaultButton(box.addButton(windowText(QT_TRANSLATE_NOOP("HDRMainWindow", "Ok")), QMessageBox::AcceptRole));
    // Links open only through the web-address check, never through the label's own opener.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, &box,
                         [](const QString& link) { HDRStartupFiles::OpenWebAddress(QUrl(link)); });
    }
    box.exec();
}
