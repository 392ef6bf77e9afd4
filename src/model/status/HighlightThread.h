// The workers that mark the pixels whose status and colour both fall into a selection.
#pragma once

#include "model/WorkerThread.h"
#include "model/status/ColourChannel.h"

#include <QImage>
#include <kestrix/kestrix.h>

#include <atomic>
#include <optional>
#include <vector>

/// What one pass works on, all at working resolution.
struct HighlightPass {
    QImage source;     ///< 32 bits a pixel. Its memory must outlive the pass.
    QImage status;     ///< Indexed, one status byte a pixel.
    QImage output;     ///< QImage::Format_Mono. The pass writes into a copy of its own.
    QImage regionMask; ///< Placed by its offset; null for none.
    QRect area;
    KxPixelStatus statusMask = KxStatusExcluded; ///< A pixel qualifies if it shares a bit with it.
};

/// Runs a pass in the background. It can be stopped at any pixel.
class HighlightThread : public QObject {
    Q_OBJECT

public:
    HighlightThread();
    ~HighlightThread() override;

    /// Aborts the pass and waits for it. finished() still follows, unless another starts first.
    void stop();

    /// Waits for the pass and hands over what it wrote, once.
    std::optional<QImage> takeOutput();

signals:
    void finished();

protected:
    /// An empty `selects` leaves the output as it is.
    void start(HighlightPass pass, std::function<bool(QRgb)> selects);

private:
    std::optional<HighlightPass> m_pass;
    std::atomic<bool> m_abort = false;
    WorkerThread m_worker;
};

/// Selects by 256 bins on one channel.
class Set1DThread : public HighlightThread {
public:
    void start(HighlightPass pass, std::vector<bool> bins, Zk::colour::channel channel);
};

/// Selects by a 256 by 256 one-bit plane over two channels of one colour space.
class Set2DThread : public HighlightThread {
public:
    void start(HighlightPass pass, const QImage& selection, Zk::colour::channel channelX,
               Zk::colour::channel channelY);
};
