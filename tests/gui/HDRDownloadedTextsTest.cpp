// The online texts against a loopback update server: the three request paths, the version file
// (notice, news by locale, the stored copy, late and failed replies), the welcome page digest,
// an offline start, the logo button, and the start-screen texts.
#include <gtest/gtest.h>

#include <fstream>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTcpServer>

#include "CEngineState.h"
#include "HDRDownloadedTexts.h"
#include "LoopbackHttpServer.h"
#include "MP_Settings.h"
#include "TestSupport.h"

namespace {

// Without a loaded translation the key prefix is the two source texts.
const QString kPrefix = QStringLiteral("VERSION_NAME VERSION_NORMAL");
// Tests whose server is given no route for this path still get a version evaluation, because a
// failed reply is evaluated too.
const QString kVersionPath = QStringLiteral("/Quillon/int/versions.ini");

// Puts the key prefix before each entry and ends it with a newline, so "_major=6" becomes
// "VERSION_NAME VERSION_NORMAL_major=6". The cases can then list just the varying part of a key.
QByteArray versionFile(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines) text += (kPrefix + line + QLatin1Char('\n')).toUtf8();
    return text;
}

// Gives a null string when the file cannot be opened. That compares equal to an empty one, so a
// test that must tell a missing file from an empty file has to use QFile::exists.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Replaces the whole content; the file is flushed and closed when the local QFile goes out of
// scope. A failed ASSERT_TRUE leaves just this helper: the calling test is marked as failed but
// runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Runs the event loop until done() holds or the time is up, and returns whether it held. With a
// predicate that always returns false it becomes a fixed wait during which events are still
// handled.
bool spin(int milliseconds, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done()) return true;
    }
    // One last check, so that a condition met just as the time ran out, or a call with zero
    // milliseconds, still gets the right answer.
    return done();
}

// Records what the hooks receive instead of opening windows or a browser. The lists keep
// duplicates, so comparing a whole list also proves how often a hook was called.
struct Boxes {
    QStringList titles;
    QStringList texts;
    QStringList icons;
    QList<QUrl> opened;
    QStringList welcomes;
};

// One start of the program with its own temporary folders. The hooks and the signal connection
// capture this, so an object has to stay where it was constructed.
class Texts {
public:
    Texts(const QUrl& server, const QString& locale, bool showAlways = false)
        : user(QString::fromStdString(userDir.path().string()) + QLatin1Char('/')),
          data(QString::fromStdString(dataDir.path().string())),
          texts(server, user, data, locale)
    {
        HDRDownloadedTexts::SHooks hooks;
        hooks.showInformation = [this](const QString& title, const QString& html) {
            boxes.titles << title;
            boxes.texts << html;
        };
        hooks.setLogoIcon = [this](const QString& icon) { boxes.icons << icon; };
        // Captured by value, because the constructor parameter is gone by the time the hook is
        // called.
        hooks.welcomeShowAlways = [showAlways] { return showAlways; };
        hooks.openUrl = [this](const QUrl& url) { boxes.opened << url; };
        hooks.showWelcome = [this](const QString& html) { boxes.welcomes << html; };
        texts.setHooks(hooks);
        QObject::connect(&texts, &HDRDownloadedTexts::versionTextEvaluated, [this] { ++evaluated; });
    }
    // Requests the version file and status text with the reference time ageMs in the past and
    // waits until the version file has been evaluated.
    bool evaluateVersion(double ageMs = 0.0)
    {
        // The reference time decides whether a reply is timely: the tests use an age of 0 for a
        // timely reply and 2500 for a late one. It has to be set before the request goes out.
        texts.MarkReferenceTime(CEngineState::Now() - ageMs);
        texts.RequestVersionAndStatus();
        // The counter is never reset, so a second call on the same object would not wait for a
        // second evaluation. Use a new object for each evaluation.
        return spin(5000, [this] { return evaluated > 0; });
    }
    QString stored() const { return readFile(user + "versiondownload.ini"); }

    // Members are initialised in this order: the folders must exist before user and data take
    // their paths, and both strings must be ready before texts is constructed from them.
    TestSupport::TempDir userDir;
    TestSupport::TempDir dataDir;
    // Ends with a slash, so file names are appended directly; data has none, so paths below it
    // start with "/".
    QString user;
    QString data;
    HDRDownloadedTexts texts;
    Boxes boxes;
    int evaluated = 0;
};

}  // namespace

TEST(HDRDownloadedTexts, RequestsTheThreePathsOfTheUpdateServer)
{
    LoopbackHttpServer server;
    Texts t(server.base(), "de_DE");
    t.texts.RequestWelcomePage();
    ASSERT_TRUE(t.evaluateVersion());
    // The evaluation says nothing about the status text or the welcome page, so wait until all
    // three requests have arrived.
    spin(2000, [&] { return server.paths().size() >= 3; });
    QStringList paths = server.paths();
    // The requests may arrive in any order; sorting makes the comparison independent of it.
    paths.sort();
    EXPECT_EQ(paths, QStringList({"/Quillon/int/stat/VERSION_NAME VERSION_NORMAL_Linux 64-Bit.txt",
                                  "/Quillon/int/versions.ini", "/Quillon/int/welcome__de_DE.html"}));
}

TEST(HDRDownloadedTexts, VersionFileAnnouncesOnlyNewerReleasesWithAnEscapedAddress)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList noticeHas;  // empty: no notice
        QStringList noticeLacks;
    };
    // The notice pads the minor number to two digits and the build to five, and entries left out
    // count as 0: "_major=6" alone gives V6.00.00000. An address that is not a web address appears
    // as escaped text without a link.
    const Case cases[] = {
        {"newer minor",
         {"_major=5", "_minor=53", "_build=100", "_win_url=https://example.org/get"},
         {kPrefix + " V5.53.00100", "<a href=\"https://example.org/get\">https://example.org/get</a>"},
         {}},
        {"the running version", {"_major=5", "_minor=52", "_build=2653", "_win_url=https://example.org/get"}, {}, {}},
        {"newer major alone", {"_major=6"}, {kPrefix + " V6.00.00000"}, {}},
        {"hostile address",
         {"_major=6", "_win_url=\"javascript:alert(1)\\\"><b>x</b>\""},
         {"javascript:alert(1)&quot;&gt;&lt;b&gt;x&lt;/b&gt;"},
         {"<a ", "<b>x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        // Every case gets a new server and new folders, so no stored version file or recorded box
        // carries over from the case before.
        server.set(kVersionPath, {200, versionFile(c.lines), {}, 0});
        Texts t(server.base(), "en_GB");
        ASSERT_TRUE(t.evaluateVersion());
        EXPECT_EQ(t.texts.updateNotice().isEmpty(), c.noticeHas.isEmpty());
        EXPECT_EQ(t.boxes.titles, c.noticeHas.isEmpty() ? QStringList() : QStringList({"Update-Information"}));
        for (const QString& part : c.noticeHas)
            EXPECT_TRUE(t.texts.updateNotice().contains(part)) << part.toStdString();
        for (const QString& part : c.noticeLacks)
            EXPECT_FALSE(t.texts.updateNotice().contains(part)) << part.toStdString();
    }
}

TEST(HDRDownloadedTexts, TheNoticeWaitsUntilTheRunningOperationHasEnded)
{
    LoopbackHttpServer server;
    server.set(kVersionPath, {200, versionFile({"_major=6"}), {}, 0});
    Texts t(server.base(), "en_GB");
    MP_UI_SetBlockUserMode(1);
    t.texts.MarkReferenceTime(CEngineState::Now());
    t.texts.RequestVersionAndStatus();
    // Waits the full 1500 ms, long enough for the reply to arrive while the user mode is blocked.
    spin(1500, [&] { return false; });
    // Copied before the block is lifted, since the box may appear from then on. The global mode is
    // reset before any check, so that it does not leak into other tests.
    const QStringList shownWhileBlocked = t.boxes.titles;
    MP_UI_SetBlockUserMode(0);
    EXPECT_TRUE(shownWhileBlocked.isEmpty());
    // No events have been processed since the block was lifted, so the text was already composed
    // during the wait and just the box was held back.
    EXPECT_FALSE(t.texts.updateNotice().isEmpty());
    EXPECT_TRUE(spin(2000, [&] { return t.evaluated > 0; }));
    EXPECT_EQ(t.boxes.titles, QStringList({"Update-Information"}));
}

TEST(HDRDownloadedTexts, NewsFollowTheUiLocaleAndAreEscaped)
{
    struct Case {
        const char* name;
        const char* locale;
        QStringList lines;
        QString news;
        const char* icon;
    };
    // The English entry stands in for a locale such as it_IT, but not for de_DE, which gets no
    // news and keeps the plain icon. An entry for the locale itself wins over the English one.
    const Case cases[] = {
        {"other locale takes English", "it_IT", {"_en_GB=Neue Filter"}, "Neue Filter", "VardalenNews"},
        {"German without German entry", "de_DE", {"_en_GB=Neue Filter"}, "", "Vardalen"},
        {"French entry", "fr_FR", {"_fr_FR=Nouveau", "_en_GB=New"}, "Nouveau", "VardalenNews"},
        {"markup shown as text",
         "en_GB",
         {"_en_GB=<script>x</script>"},
         "&lt;script&gt;x&lt;/script&gt;",
         "VardalenNews"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        server.set(kVersionPath, {200, versionFile(c.lines), {}, 0});
        Texts t(server.base(), c.locale);
        ASSERT_TRUE(t.evaluateVersion());
        EXPECT_EQ(t.texts.newsText(), c.news);
        EXPECT_EQ(t.boxes.icons, QStringList({c.icon}));
    }
}

TEST(HDRDownloadedTexts, OnlyATimelySuccessfulReplyReplacesTheStoredVersionFile)
{
    // Longer than the fresh file, so a replacement that failed to truncate would leave a visible
    // remainder. Its version 7.1.1 and its news also show which of the two files was evaluated.
    const QByteArray stored = versionFile({"_major=7", "_minor=1", "_build=1", "_en_GB=Alte Nachricht", "_x=padding"});
    // Reads as 5.00.00000, older than the running version, and has no news entry: once it is taken
    // over, both notice and news must be empty.
    const QByteArray fresh = versionFile({"_major=5"});
    struct Case {
        const char* name;
        LoopbackHttpServer::Route route;
        double ageMs;
        bool replaced;
    };
    const Case cases[] = {
        {"timely shorter reply", {200, fresh, {}, 0}, 0.0, true},
        {"late reply", {200, fresh, {}, 0}, 2500.0, false},
        {"server error", {500, fresh, {}, 0}, 0.0, false},
        {"not found", {404, "", {}, 0}, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        server.set(kVersionPath, c.route);
        Texts t(server.base(), "en_GB");
        writeFile(t.user + "versiondownload.ini", stored);
        ASSERT_TRUE(t.evaluateVersion(c.ageMs));
        if (c.replaced) {
            // The stored copy has one newline more than the reply, which already ends with its
            // own.
            EXPECT_EQ(t.stored(), QString::fromUtf8(fresh) + "\n");
            EXPECT_TRUE(t.texts.updateNotice().isEmpty());
            EXPECT_TRUE(t.texts.newsText().isEmpty());
        } else {
            // The copy of an earlier start stays and is what the notice and news come from.
            EXPECT_EQ(t.stored(), QString::fromUtf8(stored));
            EXPECT_TRUE(t.texts.updateNotice().contains(kPrefix + " V7.01.00001"));
            EXPECT_EQ(t.texts.newsText(), QStringLiteral("Alte Nachricht"));
        }
    }
}

TEST(HDRDownloadedTexts, WelcomePageDigestIsKeptOnlyForTimelySuccessfulReplies)
{
    const QString helloDigest = QStringLiteral("5d41402abc4b2a76b9719d911017c592");  // MD5 of "hello"
    struct Case {
        const char* name;
        LoopbackHttpServer::Route route;
        double ageMs;
        bool showAlways;
        QString before;  // the digest kept by an earlier start
        QString hash;
        bool shown;  // the page reaches the welcome window
    };
    // The first body has an explicit length of 13 because it contains a null byte; both digest and
    // page stop there, at "hello". Showing always overrides lateness and a digest seen before, but
    // not a failed reply.
    const Case cases[] = {
        {"timely", {200, QByteArray("hello\0ignored", 13), {}, 0}, 0.0, false, "earlier", helloDigest, true},
        {"late", {200, "hello", {}, 0}, 2500.0, false, "earlier", "earlier", false},
        {"late but always shown", {200, "hello", {}, 0}, 2500.0, true, "earlier", helloDigest, true},
        {"failed", {503, "hello", {}, 0}, 0.0, true, "earlier", "earlier", false},
        {"seen before", {200, "hello", {}, 0}, 0.0, false, helloDigest, helloDigest, false},
        {"seen before, always shown", {200, "hello", {}, 0}, 0.0, true, helloDigest, helloDigest, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        server.set("/Quillon/int/welcome__en_GB.html", c.route);
        Texts t(server.base(), "en_GB", c.showAlways);
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, so the earlier digest is on disk before the page is requested.
        QSettings(t.user + "welcome.ini", QSettings::IniFormat).setValue("Hash", c.before);
        t.texts.MarkReferenceTime(CEngineState::Now() - c.ageMs);
        t.texts.RequestWelcomePage();
        spin(3000, [&] { return server.requests("/Quillon/int/welcome__en_GB.html") > 0; });
        // The server has seen the request, but the reply still has to be handled. The cases that
        // expect no change have no event to wait for, hence a fixed time.
        spin(300, [] { return false; });
        EXPECT_EQ(QSettings(t.user + "welcome.ini", QSettings::IniFormat).value("Hash").toString(), c.hash);
        EXPECT_EQ(t.boxes.welcomes, c.shown ? QStringList({"hello"}) : QStringList());
    }
}

TEST(HDRDownloadedTexts, AnOfflineStartIsQuickAndSilent)
{
    // Listening on port 0 yields a free port. Once closed, nothing answers there, so connections
    // are refused at once instead of running into a timeout.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const QUrl dead(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    Texts t(dead, "en_GB");
    QElapsedTimer clock;
    clock.start();
    t.texts.RequestWelcomePage();
    ASSERT_TRUE(t.evaluateVersion());
    // Well below the 5000 ms that evaluateVersion would wait, so a slow failure shows up here.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(t.boxes.titles.isEmpty());
    EXPECT_EQ(t.boxes.icons, QStringList({"Vardalen"}));
    EXPECT_FALSE(QFile::exists(t.user + "versiondownload.ini"));
    EXPECT_FALSE(QFile::exists(t.user + "welcome.ini"));
}

TEST(HDRDownloadedTexts, LogoOpensTheWebSiteOrShowsTheNews)
{
    LoopbackHttpServer server;
    // This object never requests the version file, so it has no news and the logo leads to the web
    // site.
    Texts quiet(server.base(), "en_GB");
    quiet.texts.vardalenLogo();
    ASSERT_EQ(quiet.boxes.opened.size(), 1);
    EXPECT_TRUE(quiet.boxes.opened[0].scheme().startsWith("http"));
    EXPECT_TRUE(quiet.boxes.titles.isEmpty());

    server.set(kVersionPath, {200, versionFile({"_en_GB=Neu"}), {}, 0});
    Texts news(server.base(), "en_GB");
    ASSERT_TRUE(news.evaluateVersion());
    news.texts.vardalenLogo();
    EXPECT_TRUE(news.boxes.opened.isEmpty());
    // The version file names no release, so the news box is the only one; an update notice would
    // add a second title.
    EXPECT_EQ(news.boxes.titles, QStringList({"Neuigkeiten"}));
    EXPECT_EQ(news.boxes.texts, QStringList({"Neu"}));

    // Without a translation the update page template is no web address and is not opened.
    news.texts.updatePage();
    EXPECT_TRUE(news.boxes.opened.isEmpty());
}

TEST(HDRDownloadedTexts, StartScreenTextsAndCaption)
{
    // The colour is written as six lower-case digits with leading zeros kept: 0x0A0B0C becomes
    // #0a0b0c.
    EXPECT_EQ(HDRDownloadedTexts::DefaultStartText(0x0A0B0C),
              QStringLiteral("<html><body bgcolor=\"#0a0b0c\"><center> <p><img src=\"../images/back.png\" "
                             "></p></center>"));
    struct Case {
        const char* name;
        const char* content;  // null: no link file
        QString suffix;
    };
    const Case cases[] = {
        {"no link file", nullptr, ""},
        {"empty caption", "[General]\ncaptiontext=\n", ""},
        {"caption", "[General]\ncaptiontext=Studio Edition\n", " - Studio Edition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts t(QUrl("http://127.0.0.1:9"), "en_GB");
        if (c.content != nullptr) {
            // writeFile does not create folders, so the settings folder has to be made first.
            QDir().mkpath(t.data + "/settings");
            writeFile(t.data + "/settings/link_hdr.ini", c.content);
        }
        t.texts.LoadAllLinkIniInformation();
        // The separator " - " belongs to the suffix and appears only with a caption; an empty
        // entry gives the same result as no file.
        EXPECT_EQ(t.texts.captionSuffix(), c.suffix);
        EXPECT_EQ(t.texts.homepageCode(), QStringLiteral("HomepageURL HDR NORMAL"));
    }
}
