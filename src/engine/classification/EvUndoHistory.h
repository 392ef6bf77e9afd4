#pragma once

#include "engine/classification/EvUndoModifyStatus.h"

#include <cstddef>
#include <list>
#include <optional>

namespace classification {

/// Records status edits in groups that undo as one.
///
/// It also knows which steps belong to the command in progress, so that a command that fails can be
/// taken back without touching an earlier one. Going back or forth never allocates; the calls that
/// do it answer the area of the steps they toggled.
class EvUndoHistory {
public:
    explicit EvUndoHistory(std::size_t groupLimit);

    int undoGroups() const { return static_cast<int>(m_undo.size()); }
    int redoGroups() const { return static_cast<int>(m_redo.size()); }

    /// Starts a command in a new group. Discards what could be redone and, at the limit, the oldest
    /// group.
    void beginGroup();

    /// Adds a step to the newest group, or to a new one when that cannot take it.
    void record(EvUndoModifyStatus step);

    /// Records all that another history could undo, and empties that one.
    void takeStepsFrom(EvUndoHistory& other);

    /// Puts the steps recorded so far out of the reach of rollBack().
    void keepSteps() noexcept;

    /// Undoes and forgets the command in progress, if there is one.
    IndexRect rollBack() noexcept;

    IndexRect undoGroup() noexcept;
    IndexRect redoGroup() noexcept;
    void clear() noexcept;

private:
    using Group = std::list<EvUndoModifyStatus>;

    Group& openGroup();

    std::size_t m_groupLimit;
    std::list<Group> m_undo; ///< The next to undo is last.
    std::list<Group> m_redo; ///< The next to redo is last.

    /// How many steps of the newest group precede the command in progress; nothing when that group
    /// is closed.
    std::optional<std::size_t> m_commandStart;
};

} // namespace classification
