#pragma once
// FileDownloader: fetches one document over HTTP into memory. The request starts at construction;
// downloaded() is emitted once when the reply has finished, successfully or not; succeeded() then
// tells which. Redirects are not followed, and a body larger than kMaxBodyBytes is cut off and
// counts as a failure.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBodyBytes = 4 * 1024 * 1024;

    explicit FileDownloader(const QUrl& url, QObject* parent = nullptr);
    ~FileDownloader() override;

    // The body of the finished reply; empty before downloaded().
    QByteArray downloadedData() const { return m_Data; }
    // True once the reply has finished without a network error and with an HTTP status 200-299.
    bool succeeded() const { return m_bSucceeded; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    QNetworkAccessManager m_Manager;
    QByteArray m_Data;
    bool m_bSucceeded = false;
};
