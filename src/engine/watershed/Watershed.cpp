/*
 * Floods from the highest level down through one priority queue of steps between 4-neighbours.
 * run() lists the unlabelled pixels as seeds and hands them to flood() with a Front. A step that
 * claims a pixel queues the steps onward from it, and one that meets a different label leaves a
 * contact. Steps queued by the caller before run() join the same queue.
 */
#include "engine/watershed/Watershed.h"

#include "engine/watershed/Flood.h"

#include <algorithm>
#include <tuple>

namespace orvane::utility {

namespace {

constexpr int Unlabelled = WatershedLabels::Unlabelled;

/// A sweep without branches, since most rows have no pixel to flood.
bool anyUnlabelled(const int* labels, int count)
{
    // Labels count from 0 and Unlabelled is -1, so the sign bit is set just when some pixel is
    // unlabelled: 3 | -1 is negative, 3 | 5 is not.
    int signs = 0;
    for (int i = 0; i < count; ++i)
        signs |= labels[i];
    return signs < 0;
}

FloodSeeds<IndexPoint> unlabelledPixels(const LabelPlane& image, const LevelView& levels)
{
    FloodSeeds<IndexPoint> seeds;
    const IndexRect inside = growRect(image.rect(), -1);
    for (int row = inside.row0; row <= inside.row1; ++row) {
        const int* labels = image.row(row);
        if (!anyUnlabelled(labels + inside.col0, inside.cols()))
            continue;
        for (int col = inside.col0; col <= inside.col1; ++col) {
            if (labels[col] == Unlabelled)
                seeds[levels({row, col})].push_back({row, col});
        }
    }
    return seeds;
}

} // namespace

struct Watershed::Front {
    bool takeStep(int level)
    {
        auto& queue = watershed.m_queue;
        if (queue.empty() || queue.top().priority < level)
            return false;
        // A copy, because pop() and the pushes below would leave a reference into the queue
        // dangling.
        const Entry step = queue.top();
        queue.pop();

        const int label = labels.image(step.from);
        int& reached = labels.image(step.to);
        if (reached == Unlabelled) {
            reached = label;
            watershed.pushNeighbours(step.to, step.priority, step.plateauCount, step.pathLength);
        } else if (reached != label) {
            labels.contacts[label].push_back({step.from, step.to});
        }
        return true;
    }

    void trySeed(IndexPoint pixel, int level)
    {
        // Seeds were listed before the flood began, so a step may have reached this one since.
        if (labels.image(pixel) != Unlabelled)
            return;
        labels.newLabel(pixel);
        watershed.pushNeighbours(pixel, level);
    }

    std::size_t queuedSteps() const { return watershed.m_queue.size(); }

    Watershed& watershed;
    WatershedLabels& labels;
};

bool Watershed::Entry::operator<(const Entry& other) const
{
    // The queue serves its greatest entry. Swapping the sides of the last three fields makes that
    // the highest priority, then the fewest plateau steps, the shortest path and the earliest
    // push.
    return std::tie(priority, other.plateauCount, other.pathLength, other.serial)
        < std::tie(other.priority, plateauCount, pathLength, serial);
}

// Levels end at 255, so capping the bias at 256 changes no step of the flood and keeps the sum of
// level and bias from overflowing.
Watershed::Watershed(const LevelView& levels, WatershedLabels& labels, int bias)
    : m_levels(levels)
    , m_labels(labels)
    , m_bias(std::min(bias, LevelView::LevelCount))
{}

void Watershed::pushNeighbour(IndexPoint from, IndexPoint to, int level, int plateauCount,
                              int pathLength)
{
    if (m_labels.image(to) == m_labels.image(from))
        return;

    // A step onto the ring can only become a contact, so any level will do where it has none.
    const int height = m_levels.rect().contains(to.row, to.col) ? m_levels(to) + m_bias : level;
    // With bias 10 and level 200, a pixel at 195 has height 205: the step stays at 200 and the
    // plateau count grows. One at 185 has height 195: the step drops to 195 and the count restarts
    // at 0.
    m_queue.push({from, to, std::min(level, height), height < level ? 0 : plateauCount + 1,
                  pathLength + 1, m_nextSerial++});
}

void Watershed::pushNeighbours(IndexPoint from, int level, int plateauCount, int pathLength)
{
    const auto [row, col] = from;
    const IndexPoint neighbours[] = {
        {row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}};
    for (const IndexPoint to : neighbours)
        pushNeighbour(from, to, level, plateauCount, pathLength);
}

void Watershed::run(SubProgress progress)
{
    Front front{*this, m_labels};
    flood(front, unlabelledPixels(m_labels.image, m_levels), progress);
}

} // namespace orvane::utility
