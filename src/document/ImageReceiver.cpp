#include "document/ImageReceiver.h"

#include "document/NetworkImageGetter.h"
#include "picture/PictureReading.h"
#include "support/Desktop.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QUrlQuery>

#include <utility>

namespace {

/// How many links may be wrapped around a picture's address.
constexpr int DeepestLink = 3;

QUrl addressIn(const QString& text)
{
    const QString line = text.trimmed();
    // A path may hold characters that mean something else in an address.
    if (QFileInfo::exists(line))
        return QUrl::fromLocalFile(line);
    return {line, QUrl::TolerantMode};
}

qint64 pixelCount(const QImage& picture)
{
    return qint64(picture.width()) * picture.height();
}

} // namespace

bool isDownloadableUrl(const QUrl& url)
{
    return !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "ftp");
}

ImageReceiver::ImageReceiver(const QMimeData& drop)
{
    raisePictureSizeLimit();
    if (drop.hasImage())
        m_best = NamedImage(drop.imageData().value<QImage>());
    if (drop.hasFormat("text/plain"))
        addUrl(addressIn(drop.text()));
    for (const QUrl& url : drop.urls())
        addUrl(url);
}

ImageReceiver::ImageReceiver(const QString& address)
{
    addUrl(addressIn(address));
}

ImageReceiver::~ImageReceiver()
{
    if (m_progressDialog)
        m_progressDialog->disconnect(this);
}

void ImageReceiver::addUrl(const QUrl& url, int linkDepth)
{
    // A drop often names the same picture both as text and as an address.
    if (!url.isValid() || linkDepth > DeepestLink || m_urlsTaken.contains(url))
        return;
    m_urlsTaken.insert(url);

    if (const QUrlQuery query(url); !query.isEmpty()) {
        for (const auto& item : query.queryItems(QUrl::FullyDecoded))
            addUrl(QUrl(item.second, QUrl::TolerantMode), linkDepth + 1);
    } else if (isDownloadableUrl(url)) {
        download(url);
    } else if (linkDepth == 0) {
        // What a link carries was written by a stranger, and never names a file of the person's.
        imageReceivedSlot(NamedImage(readPicture(localPathOf(url)), url));
    }
}

void ImageReceiver::download(const QUrl& url)
{
    ++m_downloads;
    auto* getter = new NetworkImageGetter(url, this);
    connect(getter, &NetworkImageGetter::imageReceived, this, &ImageReceiver::imageReceivedSlot);
    connect(getter, &NetworkImageGetter::finished, getter, &QObject::deleteLater);
    // Queued, so that no question is asked from inside the reply's signal.
    const auto countIt = [this] {
        ++m_finishedDownloads;
        possiblyFinished();
    };
    connect(getter, &NetworkImageGetter::finished, this, countIt, Qt::QueuedConnection);
}

void ImageReceiver::imageReceivedSlot(const NamedImage& candidate)
{
    if (pixelCount(candidate) > pixelCount(m_best))
        m_best = candidate;
}

void ImageReceiver::start()
{
    if (m_downloads > 0)
        createProgressDialog();
    possiblyFinished();
}

void ImageReceiver::createProgressDialog()
{
    const QString label =
        m_best.isNull() ? tr("Loading images from the internet") : tr("Searching for larger image");
    m_progressDialog = std::make_unique<QProgressDialog>(label, tr("Cancel"), 0, m_downloads);
    connect(m_progressDialog.get(), &QProgressDialog::canceled, this, &ImageReceiver::cancelSlot);

    // A download must not keep the program from quitting. Quitting closes the dialog, which would
    // otherwise pass for Cancel and bring up a message.
    m_progressDialog->setAttribute(Qt::WA_QuitOnClose, false);
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this,
            [this] { m_progressDialog->disconnect(this); });
}

void ImageReceiver::cancelSlot()
{
    if (m_waitingForPerson || m_ended)
        return;
    deliverOrWarn();
    possiblyFinished();
}

void ImageReceiver::possiblyFinished()
{
    if (m_progressDialog && !m_progressDialog->wasCanceled())
        m_progressDialog->setValue(m_finishedDownloads);
    if (m_finishedDownloads < m_downloads || m_waitingForPerson)
        return;

    m_ended = true;
    deliverOrWarn();
    emit finished();
}

void ImageReceiver::deliverOrWarn()
{
    const QScopedValueRollback waiting(m_waitingForPerson, true);
    if (m_best.isNull()) {
        showWarning(tr("Image could not be opened", "Message in a dialogue box"),
                    tr("Image dropped", "Title of dialogue box"));
    } else if (!std::exchange(m_delivered, true)) {
        // A copy, because a download that ends meanwhile may replace the best one.
        emit bestImage(NamedImage(m_best));
    }
}
