#pragma once

#include "engine/base/Progress.h"
#include "engine/classification/EvClassification.h"

namespace classification {

struct TemporaryFillResult {
    IndexRect rect; ///< Where to look for foreground and background colours.
    bool hasKeep = false;
    bool hasDelete = false;
};

/// A mask needs both kept and deleted pixels. Where the user has marked only one of the two, this
/// gives the undecided pixels the other.
///
/// The fill is taken back when this object goes, unless the work rectangle is the whole session:
/// then it stays, as a command that can be undone.
class TemporaryFill {
public:
    TemporaryFill(EvClassification& session, const BytePlane& status, const IndexRect& workRect);
    TemporaryFill(const TemporaryFill&) = delete;
    TemporaryFill& operator=(const TemporaryFill&) = delete;
    ~TemporaryFill();

    /// Tries the work rectangle first and the whole picture after that.
    TemporaryFillResult temporaryAutoFill(float bandWidth, SubProgress progress);

private:
    TemporaryFillResult classesInWorkRect() const;
    void lookEverywhere(TemporaryFillResult& found) const;
    bool fill(const BytePlane& view, const TemporaryFillResult& found, float bandWidth,
              SubProgress& progress);

    EvClassification& m_session;
    BytePlane m_status;
    BytePlane m_workView;
    EvUndoHistory m_temporaryHistory;
    EvUndoHistory& m_history;
};

} // namespace classification
