// A tiny HTTP server on 127.0.0.1 for the download tests: it answers GET requests from a table
// of routes (status, extra headers, body, delay) and counts the requests per path. It runs in the
// test's own event loop. Header-only, for the suites that link Qt Network.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

class LoopbackHttpServer : public QObject {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        QByteArray extraHeaders;  // complete header lines, each ended by "\r\n"
        int delayMs = 0;
    };

    LoopbackHttpServer()
    {
        m_Server.listen(QHostAddress::LocalHost, 0);
        connect(&m_Server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_Server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_Server.serverPort())); }
    void set(const QString& path, const Route& route) { m_Routes.insert(path, route); }
    int requests(const QString& path) const { return m_Requests.value(path); }
    QStringList paths() const { return m_Paths; }

private:
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_Buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_Buffers.remove(socket);
        const QString path = requestLine.size() > 1 ? QUrl::fromPercentEncoding(requestLine[1]) : QString();
        m_Paths << path;
        ++m_Requests[path];
        const Route route = m_Routes.value(path, Route{404, "not here", {}, 0});
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(route.delayMs, this, [guarded, route] {
            if (guarded.isNull()) return;
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\n";
            reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
            reply += "Connection: close\r\n" + route.extraHeaders + "\r\n" + route.body;
            guarded->write(reply);
            guarded->disconnectFromHost();
        });
    }

    QTcpServer m_Server;
    QHash<QString, Route> m_Routes;
    QHash<QString, int> m_Requests;
    QHash<QTcpSocket*, QByteArray> m_Buffers;
    QStringList m_Paths;
};
