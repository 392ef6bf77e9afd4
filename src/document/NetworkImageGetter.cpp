/*
 * Fetches one address into memory and decodes it as a picture. The constructor sends the request,
 * and while data comes in a queued check aborts a reply that is no picture or too long. However
 * the reply ends, the manager's finished signal leads to replyFinished(), which emits
 * imageReceived() only for a decoded picture and then finished().
 */
#include "document/NetworkImageGetter.h"

#include "picture/PictureReading.h"
#include "support/LogStream.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>

#include <algorithm>

namespace {

/// A download is held in memory, which the open work needs more than any file of this size does.
constexpr qint64 LargestDownload = 1 << 30;

QByteArray contentTypeOf(const QNetworkReply& reply)
{
    return reply.rawHeader("Content-Type");
}

bool claimsToBeAPicture(const QNetworkReply& reply)
{
    // A reply without this header gives an empty type and so counts as no picture.
    return contentTypeOf(reply).contains("image");
}

QByteArray readableFormatNamedIn(const QByteArray& contentType)
{
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        // This searches within the text, so parameters after the type do not matter: "image/png;
        // x=1" still names "png".
        if (contentType.contains(format))
            return format;
    }
    return {};
}

void logFailure(const QUrl& url, const QByteArray& reason)
{
    // The display form leaves out a password.
    LogStream::writeLine("NetworkImageGetter: Failed to load image" + url.toDisplayString()
                         + QString::fromLatin1(reason));
}

} // namespace

NetworkImageGetter::NetworkImageGetter(QUrl url, QObject* parent,
                                       std::chrono::milliseconds patience)
    : QObject(parent)
    , m_url(std::move(url))
{
    // Both settings act on requests made after them, so they must come before get().
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager.setTransferTimeout(int(patience.count()));
    connect(&m_manager, &QNetworkAccessManager::finished, this, &NetworkImageGetter::replyFinished);

    QNetworkReply* reply = m_manager.get(QNetworkRequest(m_url));
    const auto giveUpIfUseless = [reply] {
        // Without an announced length this is 0, and the bytes waiting unread decide. They pile
        // up, because nothing is read before the reply has finished.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (!claimsToBeAPicture(*reply)
            || std::max(announced, reply->bytesAvailable()) > LargestDownload)
            reply->abort();
    };
    // Queued, because a reply must not be ended while it is handing over its data.
    connect(reply, &QNetworkReply::readyRead, reply, giveUpIfUseless, Qt::QueuedConnection);
}

void NetworkImageGetter::replyFinished(QNetworkReply* reply)
{
    // ImageReceiver has the getter deleted on finished(), so the picture goes out first.
    if (const QImage picture = pictureIn(*reply); !picture.isNull())
        emit imageReceived(NamedImage(picture, m_url));
    emit finished();
}

QImage NetworkImageGetter::pictureIn(QNetworkReply& reply) const
{
    // An aborted or timed-out reply carries an error and ends here too, without a line in the log.
    if (reply.error() != QNetworkReply::NoError || !claimsToBeAPicture(reply))
        return {};

    const QByteArray contentType = contentTypeOf(reply);
    const QByteArray format = readableFormatNamedIn(contentType);
    if (format.isEmpty()) {
        logFailure(m_url, "Unsupported content type: " + contentType);
        return {};
    }

    // Some decoders seek, which a reply cannot.
    QByteArray body = reply.readAll();
    QBuffer buffer(&body);
    const QImage picture = readPicture(buffer, format);
    if (picture.isNull())
        logFailure(m_url, ", format: " + format);
    return picture;
}
