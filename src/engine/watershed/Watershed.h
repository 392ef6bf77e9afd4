#pragma once

#include "engine/base/Progress.h"
#include "engine/watershed/LevelView.h"
#include "engine/watershed/WatershedLabels.h"

#include <cstddef>
#include <queue>

namespace orvane::utility {

/// Grows a caller's labels over the unlabelled pixels between them, through 4-neighbours and the
/// highest levels first, and records where different labels meet.
///
/// The outermost ring of the label image must be labelled: it is what keeps the flood inside.
/// `levels` must cover all that the ring encloses, but need not cover the ring. Every label in the
/// image must come from newLabel(). One object serves one run.
class Watershed {
public:
    /// A step keeps the flood's level when it goes down by no more than `bias`, which is not
    /// negative.
    Watershed(const LevelView& levels, WatershedLabels& labels, int bias);

    /// Queues the step from a labelled pixel to a neighbour, unless that has the same label. The
    /// counters are those of the path that has led to `from`.
    void pushNeighbour(IndexPoint from, IndexPoint to, int level, int plateauCount = 0,
                       int pathLength = 0);

    /// The same for the pixels above, below, left and right of it, in this order.
    void pushNeighbours(IndexPoint from, int level, int plateauCount = 0, int pathLength = 0);

    /// Floods until every pixel has a label. Reports up to 0.95.
    void run(SubProgress progress);

private:
    struct Front;

    struct Entry {
        IndexPoint from;
        IndexPoint to;
        int priority;
        int plateauCount; ///< Steps since the path last went down.
        int pathLength;
        std::size_t serial;

        /// Whether this is taken after the other.
        bool operator<(const Entry& other) const;
    };

    LevelView m_levels;
    WatershedLabels& m_labels;
    int m_bias;
    std::priority_queue<Entry> m_queue;
    std::size_t m_nextSerial = 0;
};

} // namespace orvane::utility
