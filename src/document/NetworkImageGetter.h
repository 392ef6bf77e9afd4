#pragma once

#include "picture/NamedImage.h"

#include <QNetworkAccessManager>

#include <chrono>

/// Downloads one picture, starting at once. Redirections are not followed, and an answer that is no
/// picture or is over a gigabyte long is broken off.
class NetworkImageGetter : public QObject {
    Q_OBJECT

public:
    /// The download fails when no byte has arrived for the length of `patience`.
    explicit NetworkImageGetter(QUrl url, QObject* parent = nullptr,
                                std::chrono::milliseconds patience = std::chrono::seconds(30));

signals:
    void imageReceived(const NamedImage& picture);

    /// Always, and last.
    void finished();

private:
    void replyFinished(QNetworkReply* reply);
    QImage pictureIn(QNetworkReply& reply) const;

    QUrl m_url;
    QNetworkAccessManager m_manager;
};
