#pragma once

#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"

namespace classification {

/// One status change, in the terms of KxSelect().
struct Selection {
    std::uint8_t toStatus;
    std::uint8_t fromMask;
    int flood;          ///< A KxFlood. Anything else selects nothing.
    int partitionLevel; ///< -1 floods through regions, where the analysis has them.

    /// The status bits that it writes: the class, one flag, or none.
    std::uint8_t writeMask() const;

    /// The status bits that are tested against `fromMask`.
    std::uint8_t matchMask() const;

    /// Whether it names a flag. Such edits stay out of the undo history.
    bool editsFlag() const;
};

/// Applies a selection to a region, which a flood may spread beyond, and leaves it staged for auto
/// complex and despeckle. `region` lies inside the view; `mask` covers it, or is empty for all of
/// it.
void select(EvClassification& session, const BytePlane& statusView, const IndexRect& region,
            const BytePlane& mask, const Selection& selection, SubProgress progress);

} // namespace classification
