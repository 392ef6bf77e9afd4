#pragma once

#include "model/status/HighlightThread.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <kestrix/kestrix.h>

#include <array>

class ZoModel;
class ZoRegion;

/// The interface's window onto the engine's statuses, one byte a working pixel.
///
/// The engine edits its memory in place while a command runs. Everyone but the commands therefore
/// reads the snapshot, which is taken as each command finishes.
class ZoStatusArray : public QObject {
    Q_OBJECT

public:
    explicit ZoStatusArray(ZoModel& model);

    /// Indexed, with the statuses' display colours. Entry 0's alpha is the mask opacity.
    const QImage& snapshotImage() const { return m_snapshotImage; }

    /// The classes that occur. The flag bits are not reliable.
    KxPixelStatus statusesPresent() const { return m_statusesPresent; }
    bool hasAnyOf(int statuses) const { return (m_statusesPresent & statuses) != 0; }

    /// The snapshot with keep white, delete black and everything else grey.
    QImage trimapImage() const;

    /// What a project stores: the snapshot, or while there is none the statuses that the next
    /// session will start with.
    QImage imageToSave() const;

    /// One bit a pixel, as of the last pass that ended.
    const QImage& highlightImage() const { return m_highlightImage; }

    /// Queues a project's statuses for the engine, or keeps them for the next status image.
    void loadStatusImage(const QImage& picture);

    /// A project's statuses that still wait for a status image, else null.
    const QImage& pendingImage() const { return m_pendingImage; }
    void dropPendingImage() { m_pendingImage = {}; }

    /// A colour as strong as `opacity` asks, its alpha starting from `floor`.
    static QRgb displayColour(const QColor& colour, double floor, double opacity);

    // For the commands, between two engine calls

    KxImage* engineImage() const { return m_engineImage; }

    /// Adopts a new status image and queues its reset to keep, or with null lets go of one.
    void setEngineStatusImage(KxImage* image);

    /// Views the engine's memory, without a colour table.
    QImage liveImage() const;

    /// What statusesPresent() would say of a status image. Safe on the engine thread.
    static KxPixelStatus statusesIn(const KxImage& statuses);

    void rescan();

    /// rescan() without statusChanged(), and so without asking for a cut-out.
    void takeSnapshot();

    /// Spares the next cut-out a patch that has not changed since its preview.
    void markUnchangedRegion(ZoRegion* region);

public slots:
    void setColours();
    void highlightColourChanged(const QColor& colour);

    /// Both work in the active patch, or without one in the whole picture.
    void highlightChanged(const std::vector<bool>& bins, Zk::colour::channel channel,
                          KxPixelStatus mask);
    void highlightChanged(const QImage& selection, Zk::colour::channel x, Zk::colour::channel y,
                          KxPixelStatus mask);
    void unHighlight();

signals:
    void statusChanged();
    void statusesPresentChanged(KxPixelStatus statuses);

private:
    void setStatusesPresent(KxPixelStatus statuses);
    QList<QRgb> colourTable() const;
    void colourHighlight();
    std::optional<HighlightPass> beginHighlightPass(KxPixelStatus mask);
    std::array<HighlightThread*, 2> workers() { return {&m_set1DThread, &m_set2DThread}; }
    void stopHighlighting();
    void takeHighlight(HighlightThread& worker);

    ZoModel& m_model;
    KxImage* m_engineImage = nullptr;
    QImage m_snapshotImage;
    QImage m_pendingImage;
    KxPixelStatus m_statusesPresent = KxStatusExcluded;

    QImage m_highlightImage;
    QColor m_highlightColour;
    Set1DThread m_set1DThread;
    Set2DThread m_set2DThread;
};
