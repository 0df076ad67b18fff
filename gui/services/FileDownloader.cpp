#include "FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// A server that accepts the connection and then says nothing must not keep the request forever.
constexpr int kTransferTimeoutMs = 30000;

}  // namespace

FileDownloader::FileDownloader(const QUrl& url, QObject* parent) : QObject(parent)
{
    connect(&m_Manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = m_Manager.get(request);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxBodyBytes) reply->abort();
    });
}

FileDownloader::~FileDownloader() { disconnect(&m_Manager, nullptr, this, nullptr); }

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    m_Data = pReply->readAll();
    const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_bSucceeded =
        pReply->error() == QNetworkReply::NoError && status >= 200 && status < 300 && m_Data.size() <= kMaxBodyBytes;
    pReply->deleteLater();
    emit downloaded();
}
