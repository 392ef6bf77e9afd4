#pragma once

#include "engine/base/Plane.h"

#include <cstdint>
#include <vector>

namespace classification {

/// One undo step: the run-length encoded exclusive-or of a rectangle's statuses before and after an
/// edit. A difference is its own inverse, so toggle() serves both undo and redo.
class EvUndoModifyStatus {
public:
    /// The step that turns `target`, as it is now, into `newValues`, which covers its rectangle.
    EvUndoModifyStatus(const BytePlane& newValues, const BytePlane& target);

    const IndexRect& rect() const { return m_target.rect(); }

    void toggle() const noexcept;

private:
    struct Run {
        std::uint32_t difference : 8;
        std::uint32_t length : 24;
    };

    void append(std::uint8_t difference, int length);

    BytePlane m_target;
    std::vector<Run> m_runs;
};

} // namespace classification
