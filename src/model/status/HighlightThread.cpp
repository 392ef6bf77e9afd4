/*
 * Marks pixels in a one-bit image on a worker thread. The two start() overloads of the subclasses
 * turn a selection into a predicate on colours, which the base class runs over the pass's area.
 * The pass stays in m_pass while the worker refers to it, and takeOutput() empties it after
 * waiting.
 */
#include "model/status/HighlightThread.h"

namespace {

constexpr int ChannelValues = 256;

/// The area's first pixel is visited even where the mask leaves it out.
bool isVisited(const HighlightPass& pass, QPoint pixel)
{
    // The mask has its own coordinates: with an offset of (10, 20), pixel (12, 25) is looked up at
    // (2, 5).
    return pass.regionMask.isNull() || pixel == pass.area.topLeft()
        || pass.regionMask.pixelIndex(pixel - pass.regionMask.offset()) != 0;
}

void highlight(HighlightPass& pass, const std::function<bool(QRgb)>& selects,
               const std::atomic<bool>& abort)
{
    for (int y = pass.area.top(); y <= pass.area.bottom(); ++y) {
        const auto* colours = reinterpret_cast<const QRgb*>(pass.source.constScanLine(y));
        const std::uint8_t* statuses = pass.status.constScanLine(y);
        for (int x = pass.area.left(); x <= pass.area.right(); ++x) {
            if (abort.load(std::memory_order_relaxed))
                return;
            // Writes 0 as well as 1, so an earlier mark is cleared; pixels not visited keep
            // theirs.
            if (isVisited(pass, {x, y}))
                pass.output.setPixel(x, y, (statuses[x] & pass.statusMask) && selects(colours[x]));
        }
    }
}

} // namespace

HighlightThread::HighlightThread()
{
    connect(&m_worker, &WorkerThread::finished, this, &HighlightThread::finished);
}

HighlightThread::~HighlightThread()
{
    // The worker uses m_pass and m_abort, so it must have ended before they are destroyed.
    stop();
}

void HighlightThread::start(HighlightPass pass, std::function<bool(QRgb)> selects)
{
    // The old worker must be done before m_abort is reset and m_pass replaced, since it reads
    // both.
    stop();
    m_abort = false;
    m_pass = std::move(pass);
    // Copies the pixels now, so that the worker never writes into those the caller still shows.
    m_pass->output.detach();
    m_worker.start(
        [this, &pass = *m_pass, selects = std::move(selects)] {
            if (selects)
                highlight(pass, selects, m_abort);
        },
        WorkerThread::Priority::Low);
}

void HighlightThread::stop()
{
    // m_pass is left in place, so takeOutput() can still fetch what an aborted pass wrote.
    m_abort = true;
    m_worker.wait();
}

std::optional<QImage> HighlightThread::takeOutput()
{
    m_worker.wait();
    if (const auto pass = std::exchange(m_pass, std::nullopt))
        return pass->output;
    return std::nullopt;
}

void Set1DThread::start(HighlightPass pass, std::vector<bool> bins, Zk::colour::channel channel)
{
    // A channel value can be any byte, so there must be 256 bins; missing ones count as not
    // selected.
    bins.resize(ChannelValues);
    std::function<bool(QRgb)> selects;
    if (isChannel(channel))
        selects = [bins, channel](QRgb colour) { return bins[stripValue(colour, channel)]; };
    HighlightThread::start(std::move(pass), std::move(selects));
}

void Set2DThread::start(HighlightPass pass, const QImage& selection, Zk::colour::channel channelX,
                        Zk::colour::channel channelY)
{
    std::function<bool(QRgb)> selects;
    if (spanPlane(channelX, channelY)) {
        // The worker gets its own plane of exactly 256 by 256, where a smaller selection is padded
        // with zeros.
        selects = [=, plane = selection.copy(0, 0, ChannelValues, ChannelValues)](QRgb colour) {
            return plane.pixelIndex(planeValue(colour, channelX), planeValue(colour, channelY))
                != 0;
        };
    }
    HighlightThread::start(std::move(pass), std::move(selects));
}
