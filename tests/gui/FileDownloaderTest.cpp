// FileDownloader against a loopback HTTP server: the body of every finished reply, one
// downloaded() per request, success only for a 2xx reply, redirects not followed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>

#include "FileDownloader.h"
#include "LoopbackHttpServer.h"

namespace {

// What one download left behind; emitted stays 0 when the time ran out before a signal.
struct Outcome {
    int emitted = 0;
    QByteArray data;
    bool succeeded = false;
};

Outcome download(const QUrl& url)
{
    // Declared before the downloader, so it is still alive when the downloader, whose signal
    // writes to it, is destroyed.
    Outcome outcome;
    FileDownloader downloader(url);
    EXPECT_TRUE(downloader.downloadedData().isEmpty());
    QObject::connect(&downloader, &FileDownloader::downloaded, [&] { ++outcome.emitted; });
    QElapsedTimer clock;
    clock.start();
    while (outcome.emitted == 0 && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A late second signal would show up here.
    const qint64 settle = clock.elapsed() + 100;
    while (clock.elapsed() < settle) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Read only after the extra 100 ms, so the values are the final ones. A reply that never comes
    // ends the first loop after 10 seconds, and the caller then sees emitted == 0.
    outcome.data = downloader.downloadedData();
    outcome.succeeded = downloader.succeeded();
    return outcome;
}

}  // namespace

TEST(FileDownloader, DeliversEveryReplyOnceAndTellsSuccessFromFailure)
{
    LoopbackHttpServer server;
    // The length is given because a plain C string would end at the zero byte: 13 bytes before it,
    // the zero itself and 10 after it make 24.
    server.set("/ok", {200, QByteArray("line 1\nline 2\0after zero", 24), {}, 0});
    server.set("/missing", {404, "no such page", {}, 0});
    server.set("/error", {500, "", {}, 0});
    server.set("/moved", {301, "moved away", "Location: /ok\r\n", 0});

    // A port nobody listens on: take one from a server that is closed again.
    QTcpServer closed;
    // Port 0 lets the system choose a free port, which has to be read before close().
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 deadPort = closed.serverPort();
    closed.close();

    struct Case {
        const char* name;
        QUrl url;
        QByteArray data;
        bool succeeded;
    };
    const Case cases[] = {
        {"whole body, zero byte included", server.base().resolved(QUrl("/ok")),
         QByteArray("line 1\nline 2\0after zero", 24), true},
        {"not found", server.base().resolved(QUrl("/missing")), "no such page", false},
        {"server error", server.base().resolved(QUrl("/error")), "", false},
        {"redirect not followed", server.base().resolved(QUrl("/moved")), "moved away", false},
        {"unreachable", QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(deadPort)), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = download(c.url);
        // 0 would mean a time-out, 2 a repeated signal.
        EXPECT_EQ(outcome.emitted, 1);
        EXPECT_EQ(outcome.data, c.data);
        EXPECT_EQ(outcome.succeeded, c.succeeded);
    }
    // The first case alone asks for /ok directly, so following the redirect of /moved would raise
    // the count to 2.
    EXPECT_EQ(server.requests("/ok"), 1) << "the redirect was followed";
}

TEST(FileDownloader, DestroyedWhileRunningSignalsNothing)
{
    LoopbackHttpServer server;
    server.set("/slow", {200, "late", {}, 500});
    // Lives outside the inner block, because it is checked after the downloader is gone.
    int emitted = 0;
    {
        FileDownloader downloader(server.base().resolved(QUrl("/slow")));
        QObject::connect(&downloader, &FileDownloader::downloaded, [&] { ++emitted; });
        QElapsedTimer clock;
        clock.start();
        // Leaves the block, and so destroys the downloader, only once the server has counted the
        // request or 5 seconds are over; without this wait the object could go before anything was
        // sent.
        while (server.requests("/slow") == 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Events keep running for 800 ms after the destruction, so a signal that still came would be
    // counted.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 800) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(emitted, 0);
}
