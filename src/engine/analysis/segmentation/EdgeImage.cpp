/*
 * Turns the evidence of blocks into a byte image of pixels. rangeOf() first finds the extent of
 * the evidence over the whole picture, because all strips have to share one offset and scale. Each
 * strip is then quantised and carried over from blocks to pixels, and the border is filled last,
 * from pixels that the strips have written.
 */
#include "engine/analysis/segmentation/EdgeImage.h"

#include "engine/base/WorkerPool.h"
#include "engine/morphology/Convolve.h"
#include "engine/morphology/ReplicateBorder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>

namespace classification {

namespace {

constexpr int StripHeight = 64;

struct EvidenceRange {
    // The range starts inverted, so the first value sets both ends, and an empty plane leaves
    // `high` below `low`.
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();

    void include(float valley, float saddle)
    {
        low = std::min(low, valley);
        high = std::max(high, saddle);
    }
};

EvidenceRange rangeOf(const Plane<BlockEvidence>& blocks, SubProgress progress)
{
    EvidenceRange total;
    std::mutex mutex;
    const auto scanStrip = [&](const IndexRect& strip, SubProgress) {
        EvidenceRange range;
        for (int row = strip.row0; row <= strip.row1; ++row) {
            const BlockEvidence* evidence = blocks.row(row);
            for (int col = strip.col0; col <= strip.col1; ++col)
                range.include(evidence[col].valley, evidence[col].saddle);
        }
        // Each strip gathers a range of its own, so the lock is taken once for a strip and not for
        // every block.
        const std::lock_guard lock(mutex);
        total.include(range.low, range.high);
    };
    WorkerPool::runStrips(blocks.rect(), StripHeight, scanStrip, progress);
    return total;
}

Plane<EdgePixel> quantiseEvidence(const Plane<BlockEvidence>& blocks, const IndexRect& rect,
                                  float offset, float scale)
{
    const auto level = [=](float evidence) {
        // For evidence from 2 to 6 the scale is 63.9975, so 3 comes to 64.0025 and is cut to 64,
        // while 6 comes to 255.995 and is cut to 255. The clamp keeps rounding errors out of the
        // cast, which is undefined beyond a byte.
        return static_cast<std::uint8_t>(
            std::clamp((evidence - offset) * scale + 0.005F, 0.0F, 255.0F));
    };
    const Plane<EdgePixel> levels(rect);
    for (int row = rect.row0; row <= rect.row1; ++row) {
        const BlockEvidence* evidence = blocks.row(row) + rect.col0;
        std::transform(evidence, evidence + rect.cols(), levels.row(row) + rect.col0,
                       [&](const BlockEvidence& block) {
                           return EdgePixel{level(block.saddle), level(block.valley)};
                       });
    }
    return levels;
}

struct WidestSpread {
    EdgePixel operator()(EdgePixel a, EdgePixel b) const
    {
        return {std::max(a.seedLevel, b.seedLevel), std::min(a.floodLevel, b.floodLevel)};
    }
};

} // namespace

EdgeImage makeEdgeImage(const Plane<BlockEvidence>& blocks, const IndexRect& imageRect,
                        SubProgress progress)
{
    const EvidenceRange range = rangeOf(blocks, progress.child(0.3F));
    // Empty or uniform evidence has no extent to divide by. With a scale of 1, uniform evidence
    // ends up at level 0.
    const EdgeImage edges{Plane<EdgePixel>(imageRect),
                          range.high > range.low ? 255.99F / (range.high - range.low) : 1.0F};

    const IndexRect inner = growRect(imageRect, -1);
    // In a picture at most two pixels thick, no pixel has four blocks around it.
    if (inner.isEmpty()) {
        edges.pixels.fill({0, 0});
        return edges;
    }

    const auto fillStrip = [&](const IndexRect& strip, SubProgress) {
        // Pixel (5, 7) touches the blocks (4, 6), (4, 7), (5, 6) and (5, 7), hence the extra row
        // above and column to the left. Neighbouring strips both quantise the row they share, and
        // so need nothing from each other.
        const IndexRect around = addRects(strip, {-1, -1, 0, 0});
        const Plane<EdgePixel> levels = quantiseEvidence(blocks, around, range.low, edges.scale);
        orvane::utility::convolveSquare(levels, 2, WidestSpread());
        edges.pixels.copyFrom(levels.view(strip));
    };
    WorkerPool::runStrips(inner, StripHeight, fillStrip, progress.child(1));
    orvane::utility::replicateBorder(edges.pixels, inner);
    return edges;
}

} // namespace classification
