#include "engine/maskgen/TemporaryFill.h"

#include "engine/editing/AutoFill.h"
#include "engine/maskgen/StatusMarks.h"

#include <kestrix/kestrix.h>

#include <cstdio>

namespace classification {
namespace {

constexpr std::size_t TemporaryGroupLimit = 100;

/// Colours are sampled up to this fraction of the picture around the work rectangle.
constexpr int MarginDivisor = 16;

bool hasBoth(const TemporaryFillResult& found)
{
    return found.hasKeep && found.hasDelete;
}

} // namespace

TemporaryFill::TemporaryFill(EvClassification& session, const BytePlane& status,
                             const IndexRect& workRect)
    : m_session(session)
    , m_status(status)
    , m_workView(status.view(workRect))
    , m_temporaryHistory(TemporaryGroupLimit)
    , m_history(workRect == session.source.rect() ? session.undoHistory : m_temporaryHistory)
{}

TemporaryFill::~TemporaryFill()
{
    if (m_temporaryHistory.undoGroups() == 0)
        return;

    std::printf("nUndo %d\n", m_temporaryHistory.undoGroups());
    while (m_temporaryHistory.undoGroups() > 0)
        m_temporaryHistory.undoGroup();
    // A despeckle would otherwise go on from the fill, and so bring it back.
    m_session.clearStaging();
}

TemporaryFillResult TemporaryFill::temporaryAutoFill(float bandWidth, SubProgress progress)
{
    TemporaryFillResult found = classesInWorkRect();
    if (m_workView.rect() != m_status.rect() && fill(m_workView, found, bandWidth, progress))
        found = classesInWorkRect();
    lookEverywhere(found);

    if (fill(m_status, found, bandWidth, progress)) {
        found = classesInWorkRect();
        lookEverywhere(found);
    }
    return found;
}

TemporaryFillResult TemporaryFill::classesInWorkRect() const
{
    TemporaryFillResult found{m_status.rect(), anyStatusBits(m_workView, KxStatusKeep),
                              anyStatusBits(m_workView, KxStatusDelete)};
    if (hasBoth(found)) {
        const IndexRect margin = divideRect(m_status.rect(), MarginDivisor);
        found.rect = intersectRects(
            growRect(m_workView.rect(), margin.rows() - 1, margin.cols() - 1), m_status.rect());
    }
    return found;
}

void TemporaryFill::lookEverywhere(TemporaryFillResult& found) const
{
    found.hasKeep = found.hasKeep || anyStatusBits(m_status, KxStatusKeep);
    found.hasDelete = found.hasDelete || anyStatusBits(m_status, KxStatusDelete);
}

/// Answers whether there was anything to fill.
bool TemporaryFill::fill(const BytePlane& view, const TemporaryFillResult& found, float bandWidth,
                         SubProgress& progress)
{
    if (found.hasKeep == found.hasDelete || !anyStatusBits(view, KxStatusUndecided))
        return false;

    m_history.beginGroup();
    try {
        autoFill(m_session, view, found.hasKeep ? KxStatusKeep : KxStatusDelete, bandWidth,
                 m_history, progress.child(0.2F));
    } catch (...) {
        m_history.rollBack();
        m_session.clearStaging();
        throw;
    }
    m_history.keepSteps();
    return true;
}

} // namespace classification
