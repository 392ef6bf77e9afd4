/// The priority flood behind both watersheds.
///
/// The level sinks from the top. Labelled pixels spread as far as the level lets them, and a pixel
/// that none has reached once the level is down to its own starts a new label.
#pragma once

#include "engine/base/Progress.h"
#include "engine/watershed/LevelView.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <vector>

namespace orvane::utility {

/// The pixels that may start a label, by level. Within a level they are tried in the order given.
template <typename Position>
using FloodSeeds = std::array<std::vector<Position>, LevelView::LevelCount>;

/// The steps that a flood has yet to take, and the rules by which it takes them.
template <typename Front, typename Position>
concept FloodFront = requires(Front front, Position position, int level)
{
    /// Takes the most urgent step, unless none is queued as high as `level`.
    {
        front.takeStep(level)
        } -> std::same_as<bool>;
    /// Starts a label at a pixel, unless one has reached it.
    front.trySeed(position, level);
    {
        front.queuedSteps()
        } -> std::same_as<std::size_t>;
};

/// Guesses how far a flood has come from how far its queue has drained.
class FloodProgress {
public:
    explicit FloodProgress(SubProgress progress)
        : m_progress(progress)
    {}

    void countStep(std::size_t queued)
    {
        m_mostSteps = std::max(m_mostSteps, m_taken + queued);
        if (++m_taken % StepsPerReport != 0)
            return;
        m_shown = std::max(m_shown, 1 - static_cast<float>(queued) / m_mostSteps);
        m_progress.report(m_shown, checkpoint("Watershed inner"));
    }

private:
    static constexpr std::size_t StepsPerReport = 32768;

    SubProgress m_progress;
    std::size_t m_taken = 0;
    std::size_t m_mostSteps = 1;
    float m_shown = 0;
};

/// Runs until every seed has a label and no step is left. At one level, steps go before seeds.
template <typename Position, FloodFront<Position> Front>
void flood(Front& front, const FloodSeeds<Position>& seeds, SubProgress progress)
{
    FloodProgress meter(progress.child(0.95F));
    const auto spread = [&](int level) {
        while (front.takeStep(level))
            meter.countStep(front.queuedSteps());
    };

    for (int level = LevelView::LevelCount - 1; level >= 0; --level) {
        spread(level);
        for (const Position seed : seeds[level]) {
            front.trySeed(seed, level);
            spread(level);
        }
    }
}

} // namespace orvane::utility
