#include "engine/watershed/RegionWatershed.h"

#include "engine/watershed/Flood.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>

namespace orvane::utility {

namespace {

constexpr int TopLevel = LevelView::LevelCount - 1;

/// Counts elements from the corner of the frame around the landscape.
using Offset = std::uint32_t;

/// What the label image holds for a pixel that has no label yet, as a negative number. The flood
/// jumps all over the picture, so its speed is that of memory, and this way it touches one plane.
class Waiting {
public:
    static constexpr int NotQueued = -1;

    Waiting(int height, int queuedAt)
        : m_value((queuedAt - LevelView::LevelCount) * LevelView::LevelCount + height)
    {}

    explicit Waiting(int value)
        : m_value(value)
    {}

    int value() const { return m_value; }

    /// The flood level plus the bias.
    int height() const { return m_value & TopLevel; }

    /// The level of the best step onto it. For a label, this reads as higher than any level.
    int queuedAt() const { return (m_value >> 8) + LevelView::LevelCount; }

private:
    int m_value;
};

/// Of all the steps onto a pixel, the first at the highest level decides its label. So a step is
/// queued only when it beats every earlier one.
class RegionFront {
public:
    RegionFront(const LevelView& floodLevels, int bias)
        : m_rect(floodLevels.rect())
        , m_plane(growRect(m_rect, 1))
        , m_labels(&m_plane(m_rect.row0 - 1, m_rect.col0 - 1))
        , m_stride(m_plane.stride())
    {
        fillOutsideRect(m_plane, m_rect, FrameLabel);
        forEachPixel(floodLevels, [bias](int& label, int level) {
            label = Waiting(std::min(level + bias, TopLevel), Waiting::NotQueued).value();
        });
    }

    FloodSeeds<Offset> seeds(const LevelView& seedLevels) const
    {
        FloodSeeds<Offset> seeds;
        forEachPixel(seedLevels, [&](const int& label, int level) {
            seeds[level].push_back(static_cast<Offset>(&label - m_labels));
        });
        return seeds;
    }

    /// Nothing is ever queued above the flood's level, so one queue is all there is to look at.
    bool takeStep(int level)
    {
        std::deque<Step>& queue = m_queues[level];
        if (queue.empty())
            return false;
        if (queue.size() > PrefetchDistance) {
            const int* later = m_labels + queue[PrefetchDistance].pixel;
            for (const int* line : {later - m_stride, later, later + m_stride})
                __builtin_prefetch(line);
        }

        const Step step = queue.front();
        queue.pop_front();
        --m_queued;
        if (m_labels[step.pixel] < 0)
            claim(step.pixel, step.label, level);
        return true;
    }

    void trySeed(Offset pixel, int level)
    {
        if (m_labels[pixel] < 0)
            claim(pixel, m_nextLabel++, level);
    }

    std::size_t queuedSteps() const { return m_queued; }

    WatershedRegions regions() const { return {m_plane.view(m_rect), m_nextLabel}; }

private:
    static constexpr int FrameLabel = 0;
    static constexpr std::size_t PrefetchDistance = 12;

    struct Step {
        Offset pixel;
        int label;
    };

    template <typename Visit>
    void forEachPixel(const LevelView levels, Visit visit) const
    {
        const IndexRect rect = m_rect;
        for (int row = rect.row0; row <= rect.row1; ++row) {
            int* labels = m_plane.row(row);
            for (int col = rect.col0; col <= rect.col1; ++col)
                visit(labels[col], levels({row, col}));
        }
    }

    void claim(Offset pixel, int label, int level)
    {
        int* const here = m_labels + pixel;
        const int height = Waiting(*here).height();
        *here = label;

        const std::ptrdiff_t down = m_stride;
        const std::ptrdiff_t moves[] = {-1,       1,        -down,     down,
                                        down - 1, down + 1, -down - 1, 1 - down};
        for (const std::ptrdiff_t move : moves) {
            const Waiting neighbour(here[move]);
            const int stepLevel = std::min(level, std::max(height, neighbour.height()));
            if (stepLevel > neighbour.queuedAt()) {
                here[move] = Waiting(neighbour.height(), stepLevel).value();
                m_queues[stepLevel].push_back({static_cast<Offset>(pixel + move), label});
                ++m_queued;
            }
        }
    }

    IndexRect m_rect;
    LabelPlane m_plane; ///< With a frame, which keeps the flood inside.
    int* m_labels;
    std::ptrdiff_t m_stride;

    std::array<std::deque<Step>, LevelView::LevelCount> m_queues;
    std::size_t m_queued = 0;
    int m_nextLabel = FrameLabel + 1;
};

} // namespace

WatershedRegions watershedRegions(const LevelView& seedLevels, const LevelView& floodLevels,
                                  int bias, SubProgress progress)
{
    if (floodLevels.rect().isEmpty())
        return {{}, 1};

    RegionFront front(floodLevels, std::min(bias, TopLevel));
    flood(front, front.seeds(seedLevels), progress);
    return front.regions();
}

} // namespace orvane::utility
