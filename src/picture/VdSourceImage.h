#pragma once

#include "picture/PixelViews.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QVariant>
#include <kestrix/kestrix.h>

class NamedImage;

/// The picture being cut out, or the one that receives the cut-out, at full and working resolution.
///
/// Its pixels have one master: a picture of its own, or a host's buffer of 8-bit or 16-bit
/// channels. The engine reads and writes that memory in place, unseen by Qt's copy-on-write, so a
/// QImage taken from here is a live view: take QImage::copy() of one that must stay as it is, or
/// outlive this object. GUI thread only.
class VdSourceImage {
    Q_DECLARE_TR_FUNCTIONS(VdSourceImage)

public:
    /// Opens a file, turns it upright and reduces it to at most 1280 pixels a side. When that fails
    /// the image is invalid, and the person has been told unless the name was empty.
    explicit VdSourceImage(const QString& fileName);

    /// Takes a picture at the size it has.
    explicit VdSourceImage(const NamedImage& picture);

    /// Shows a host's buffer, which must outlive this object. 16-bit channels run from 0 to 32768,
    /// or to 65535 with KxFormatColour16.
    VdSourceImage(const PixelView8& hostPixels, QString name);
    VdSourceImage(const PixelView16& hostPixels, QString name,
                  KxPixelFormat format = KxFormatColour16Half);

    /// Reads what toVariant() wrote. A host's picture is saved without pixels and comes back
    /// invalid.
    explicit VdSourceImage(const QVariant& saved);

    /// The copy owns its pixels.
    VdSourceImage(const VdSourceImage& other);
    VdSourceImage& operator=(const VdSourceImage&) = delete;

    QString name() const { return m_name; }
    bool isValid() const { return !m_image.isNull(); }
    QSize size() const { return m_image.size(); }
    QRect rect() const { return m_image.rect(); }

    /// The full picture, in QImage::Format_ARGB32.
    const QImage& image() const;

    /// Made on first use, and again after setNeedsSync() or copyFrom().
    const QPixmap& pixmap() const;

    /// Builds the picture that the engine's session runs on, reduced by 1, 2, 4 or 8. At 1 it is
    /// the full picture's own memory. No session may be using the previous one.
    void makeWorkingImage(int divisor);

    /// Built if it is missing, with the latest divisor given to makeWorkingImage() or else 1.
    const QImage& workingImage() const;
    QPixmap workingPixmap() const { return QPixmap::fromImage(workingImage()); }

    /// The master's memory, in its own format, for the engine to read or write. It stays where it
    /// is for this object's life.
    KxImage engineImage() const;

    /// The working picture's memory, for the engine to read.
    KxImage workingEngineImage() const;

    /// Says that the engine has written into engineImage(), so that what is derived from it is
    /// stale.
    void setNeedsSync();

    /// Brings the 8-bit picture of a 16-bit master up to date. Every reader does this first.
    void syncFromHostBuffer() const;

    /// The smallest part that holds every pixel with any alpha; null, with `topLeft` untouched,
    /// when there is none.
    QPixmap opaquePixmap(QPoint* topLeft = nullptr) const;

    /// Takes the name and pixels of an image that has the same size and kind of master.
    void copyFrom(const VdSourceImage& other);

    QVariant toVariant() const;

    /// Ties a project to a host's picture. It covers only the size and the start of the top row.
    quint16 checksum() const;

private:
    /// The numbers are stored in project files.
    enum class Master { Picture = 0, Host16 = 1, Host8 = 2 };

    void adopt(QImage picture);
    void init();

    QString m_name;
    Master m_master = Master::Picture;
    KxPixelFormat m_format = KxFormatColour8;

    PixelStore8 m_store8;
    PixelStore16 m_store16;
    PixelView8 m_fullView;
    PixelView16 m_hostView16;
    QImage m_image; ///< Over m_fullView's memory. A call that detached it would part the two.

    int m_divisor = 1;
    mutable bool m_needsSync = false;
    mutable QPixmap m_pixmap;
    mutable QImage m_workingImage;
};
