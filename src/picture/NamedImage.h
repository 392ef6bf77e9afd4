#pragma once

#include <QImage>
#include <QUrl>

#include <utility>

/// The file that an address names, taking one without a scheme for a path. Empty for any other.
inline QString localPathOf(const QUrl& url)
{
    return url.scheme().isEmpty() ? url.path() : url.toLocalFile();
}

/// A picture that arrived as data, and where it came from.
class NamedImage : public QImage {
public:
    NamedImage() = default;
    explicit NamedImage(QImage picture, QUrl url = {})
        : QImage(std::move(picture))
        , m_url(std::move(url))
    {}

    /// Empty for a picture that has no address, such as the picture data of a drop.
    const QUrl& url() const { return m_url; }

    /// The last part of the address's path.
    QString name() const { return m_url.fileName(); }

private:
    QUrl m_url;
};
