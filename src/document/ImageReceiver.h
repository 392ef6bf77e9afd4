#pragma once

#include "picture/NamedImage.h"

#include <QObject>
#include <QSet>

#include <memory>

class QMimeData;
class QProgressDialog;

/// True for an "http" or "ftp" address with a host.
bool isDownloadableUrl(const QUrl& url);

/// Collects the pictures that one drop or address offers, from its data, local files and downloads,
/// and delivers the one with the most pixels. Of equals the first wins.
class ImageReceiver : public QObject {
    Q_OBJECT

public:
    explicit ImageReceiver(const QMimeData& drop);

    /// Takes an address or a plain path.
    explicit ImageReceiver(const QString& address);

    ~ImageReceiver() override;

    /// Call once, after connecting. With nothing to download everything happens during the call.
    void start();

signals:
    /// At most once. When there is no picture the person gets a warning instead.
    void bestImage(const NamedImage& picture);

    /// After the last download, and never while a message or a receiver of bestImage() is waiting
    /// for the person, so that it is safe to delete the object later.
    void finished();

public slots:
    /// Settles for the best picture so far. Downloads go on, and count if there was none.
    void cancelSlot();

private:
    void addUrl(const QUrl& url, int linkDepth = 0);
    void download(const QUrl& url);
    void imageReceivedSlot(const NamedImage& candidate);
    void createProgressDialog();
    void possiblyFinished();
    void deliverOrWarn();

    NamedImage m_best;
    QSet<QUrl> m_urlsTaken;
    int m_downloads = 0;
    int m_finishedDownloads = 0;
    std::unique_ptr<QProgressDialog> m_progressDialog;
    bool m_delivered = false;
    bool m_waitingForPerson = false;
    bool m_ended = false;
};
