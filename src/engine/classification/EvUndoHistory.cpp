/*
 * Keeps steps in lists of lists and moves whole nodes between them by splicing, so only recording
 * needs memory. record() and takeStepsFrom() go through openGroup(), which decides whether the
 * newest group may still grow. undoGroup() and redoGroup() pass the last group from one stack to
 * the other and toggle it, while m_commandStart marks where rollBack() has to stop.
 */
#include "engine/classification/EvUndoHistory.h"

namespace classification {
namespace {

/// Differences commute, so the order of the steps does not matter.
IndexRect toggleAll(const std::list<EvUndoModifyStatus>& steps)
{
    IndexRect area;
    for (const EvUndoModifyStatus& step : steps) {
        step.toggle();
        uniteRects(area, step.rect());
    }
    return area;
}

} // namespace

EvUndoHistory::EvUndoHistory(std::size_t groupLimit)
    : m_groupLimit(groupLimit)
{}

void EvUndoHistory::beginGroup()
{
    // Should the allocation fail, the previous command must not pass for the one in progress.
    m_commandStart.reset();
    m_undo.emplace_back();
    m_commandStart = 0;
    // Dropped only once the new group exists, so a failed allocation leaves the redo steps intact.
    m_redo.clear();
    if (m_undo.size() > m_groupLimit)
        m_undo.pop_front();
}

EvUndoHistory::Group& EvUndoHistory::openGroup()
{
    if (!m_commandStart || !m_redo.empty())
        beginGroup();
    return m_undo.back();
}

void EvUndoHistory::record(EvUndoModifyStatus step)
{
    openGroup().push_back(std::move(step));
}

void EvUndoHistory::takeStepsFrom(EvUndoHistory& other)
{
    Group& group = openGroup();
    for (Group& steps : other.m_undo)
        group.splice(group.end(), steps);
    other.clear();
}

void EvUndoHistory::keepSteps() noexcept
{
    if (m_commandStart)
        m_commandStart = m_undo.back().size();
}

IndexRect EvUndoHistory::rollBack() noexcept
{
    if (!m_commandStart || !m_redo.empty())
        return {};

    // With 5 steps and m_commandStart at 3, the last 2 are moved out and toggled, and the first 3
    // stay.
    Group& group = m_undo.back();
    Group command;
    command.splice(command.end(), group,
                   std::next(group.begin(), static_cast<std::ptrdiff_t>(*m_commandStart)),
                   group.end());
    if (group.empty()) {
        m_undo.pop_back();
        m_commandStart.reset();
    }
    return toggleAll(command);
}

IndexRect EvUndoHistory::undoGroup() noexcept
{
    if (m_undo.empty())
        return {};

    m_redo.splice(m_redo.end(), m_undo, std::prev(m_undo.end()));
    m_commandStart.reset();
    return toggleAll(m_redo.back());
}

IndexRect EvUndoHistory::redoGroup() noexcept
{
    if (m_redo.empty())
        return {};

    m_undo.splice(m_undo.end(), m_redo, std::prev(m_redo.end()));
    // Nothing in a redone group belongs to a command in progress, so rollBack() finds no step of
    // it to take back.
    m_commandStart = m_undo.back().size();
    return toggleAll(m_undo.back());
}

void EvUndoHistory::clear() noexcept
{
    m_undo.clear();
    m_redo.clear();
    m_commandStart.reset();
}

} // namespace classification
