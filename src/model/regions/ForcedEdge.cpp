/*
 * Makes a line known to the engine in two forms: beginSession() queues a command that marks the
 * statuses under it, and engineRecord() lists its vertices in working coordinates. The status
 * picture is drawn on demand and kept until endSession() clears it. After a removal, remarkAll()
 * resets the marks and queues those of the remaining edges again.
 */
#include "model/regions/ForcedEdge.h"

#include "model/WorkingCoords.h"
#include "model/ZoModel.h"
#include "model/commands/KestrixThread.h"
#include "model/commands/KxCmdSelect.h"
#include "model/regions/ArrowTargets.h"

#include <QPen>

ForcedEdge::ForcedEdge(const QVariantMap& saved)
    : m_poly(saved.value("poly_"))
    , m_width(saved.value("width_").toInt())
{}

QVariantMap ForcedEdge::toVariant() const
{
    return {{"type", int(Type::ForcedEdge)}, {"poly_", m_poly.toVariant()}, {"width_", m_width}};
}

void ForcedEdge::activate()
{
    ArrowTargets& targets = ZoModel::instance()->targets();
    // setActiveForcedEdge() leaves the active patch alone, so it is cleared here to keep the two
    // from being active together.
    targets.setActiveRegion(nullptr, ZoModel::Permanence::Lasting);
    targets.setActiveForcedEdge(this);
}

bool ForcedEdge::isActive() const
{
    return ZoModel::instance()->targets().activeForcedEdge() == this;
}

void ForcedEdge::beginSession()
{
    // A cancel may not leave an edge on the canvas that the engine does not know.
    submitCommand(std::make_unique<KxCmdSelect>(ZoModel::instance(), this),
                  KestrixThread::Submission::Forced);
}

void ForcedEdge::endSession()
{
    // The kept picture was drawn with a pen that depends on the resolution, which may differ in
    // the next session.
    m_poly.clearSavedState();
}

const QImage* ForcedEdge::renderStatusPicture()
{
    PixelState& state = *m_poly.savedState();
    if (!state.picture()) {
        // At a divisor of 4 the pen is 4 image pixels wide, which is one working pixel.
        const int oneWorkingPixel = ZoModel::instance()->resolutionDivisor();
        const QPen pen(Qt::color1, oneWorkingPixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        state.build(m_poly, pen, Qt::NoBrush);
    }
    return state.picture();
}

ForcedEdge::EngineRecord ForcedEdge::engineRecord() const
{
    EngineRecord record{{}, float(m_width)};
    for (const QPointF& vertex : m_poly.vertices()) {
        const QPointF working = toWorkingCoords(vertex);
        // Three vertices make six floats, which view() reports as 3 points.
        record.points.insert(record.points.end(), {float(working.x()), float(working.y())});
    }
    return record;
}

void ForcedEdge::remarkAll()
{
    ZoModel* model = ZoModel::instance();
    // All marks go before any is set again, because a removed edge may have crossed one that stays
    // and shared its statuses.
    submitCommand(
        std::make_unique<KxCmdSelect>(model, nullptr, KxStatusForcedEdge, KxStatusUndecided),
        KestrixThread::Submission::Forced);
    for (ForcedEdge* edge : model->targets().forcedEdges())
        edge->beginSession();
}
