/*
 * Keeps the patches and forced edges, which of them are active, the patches marked for joining and
 * the preview rectangle, and sends the signals and repaints that a change to them needs. add()
 * hands a target to the QObject tree, and the remove methods take it back. An active target is
 * deactivated while it still exists, because the repaint reads its shape. The last patch in the
 * list is the topmost, so activating one also changes the order.
 */
#include "model/regions/ArrowTargets.h"

#include "model/ModelFrontEnd.h"
#include "model/regions/ForcedEdge.h"
#include "model/regions/ZoRegion.h"
#include "model/shapes/Rectangle.h"
#include "model/shapes/RectangleMaths.h"

ArrowTargets::ArrowTargets(ZoModel& model)
    : m_model(model)
{}

ArrowTargets::~ArrowTargets() = default;

QList<ArrowTarget*> ArrowTargets::all() const
{
    return QList<ArrowTarget*>(m_regions.begin(), m_regions.end())
        + QList<ArrowTarget*>(m_forcedEdges.begin(), m_forcedEdges.end());
}

bool ArrowTargets::containsRegion(const ArrowTarget* target) const
{
    return all().contains(target);
}

void ArrowTargets::add(std::unique_ptr<ArrowTarget> target)
{
    if (ZoRegion* region = target->asRegion())
        m_regions.append(region);
    else
        m_forcedEdges.append(target->asForcedEdge());
    // The lists hold plain pointers; from here on the parent owns the target.
    target.release()->setParent(this);
    emit changed();
}

ZoRegion* ArrowTargets::setActiveRegion(ZoRegion* region, ZoModel::Permanence permanence)
{
    // The pointer is only compared with the list, not followed, so null or the address of a
    // deleted patch ends as null.
    const qsizetype index = m_regions.indexOf(region);
    if (index < 0)
        region = nullptr;

    ZoRegion* previous = std::exchange(m_activeRegion, region);
    // Activating the same patch again needs no repaint, but is still announced because the
    // permanence may differ.
    if (region == previous) {
        if (region)
            emit m_model.activeRegionChanged(region, permanence);
        return previous;
    }

    // This is a swap, not a shift: activating A in A, B, C gives C, B, A.
    if (region)
        m_regions.swapItemsAt(index, m_regions.size() - 1);
    else
        m_joinList.clear();
    emit m_model.activeRegionChanged(region, permanence);

    // The two differ at this point, so at most one is null and the other can be dereferenced.
    if (!region || !previous)
        repaintSwappedEdges(region ? *region : *previous);
    repaintOutlines(previous, region);
    return previous;
}

void ArrowTargets::setActiveForcedEdge(ForcedEdge* edge)
{
    ForcedEdge* previous = std::exchange(m_activeForcedEdge, edge);
    if (edge == previous)
        return;
    emit activeForcedEdgeChanged(edge);
    repaintOutlines(previous, edge);
}

// The canvas shows the active patch's found edges in place of the whole picture's.
void ArrowTargets::repaintSwappedEdges(ZoRegion& region)
{
    if (m_model.frontEnd().vectorEdgesShown() && region.smeg().isAnalysed()
        && m_model.imageSegmentationStuff()->isAnalysed())
        m_model.signalDirtyImageSlot();
}

void ArrowTargets::repaintOutlines(ArrowTarget* previous, ArrowTarget* next)
{
    // A level or upright forced edge has no area, but its outline still shows.
    const auto repaint = [this](const QRectF& bounds) {
        if (bounds.width() >= 0 && bounds.height() >= 0)
            emit m_model.rectDirty(bounds, DirtyHint::OutlineAppearedOrGone);
    };
    const QRectF before = previous ? previous->shape()->boundingRect() : NoRectangle;
    const QRectF after = next ? next->shape()->boundingRect() : NoRectangle;
    // Overlapping bounds go out as one signal: spans of 0 to 10 and 5 to 15 become 0 to 15.
    if (previous && next && before.intersects(after)) {
        repaint(before | after);
    } else {
        repaint(before);
        repaint(after);
    }
}

void ArrowTargets::addToJoinList(ZoRegion* region)
{
    // A patch that is already marked or not in the list is ignored without a signal.
    if (m_regions.contains(region) && !m_joinList.contains(region)) {
        m_joinList.append(region);
        emit changed();
    }
}

void ArrowTargets::removeRegion(ZoRegion* region)
{
    // Null is not in the list either, so callers may pass it.
    if (!m_regions.removeOne(region))
        return;
    // Ownership moves from the parent to this pointer. Without the next line the parent would
    // still count the patch among its children.
    std::unique_ptr<ZoRegion> removed(region);
    region->setParent(nullptr);

    m_joinList.removeOne(region);
    region->smeg().cancelPendingAnalysis();
    if (region == m_activeRegion)
        setActiveRegion(nullptr, ZoModel::Permanence::Lasting);
    repaintOutlines(region, nullptr);
    // The command that ends the session takes the patch with it, so region may not be used below
    // this line.
    ZoRegion::endSessionAndDelete(std::move(removed));
    emit changed();
}

void ArrowTargets::removeForcedEdge(ForcedEdge* edge)
{
    // Deletes the edge when the function returns, after the repaint has read its shape and
    // changed() has gone out. An edge that is not in the list is not deleted.
    const std::unique_ptr<ForcedEdge> removed(m_forcedEdges.removeOne(edge) ? edge : nullptr);
    if (edge == m_activeForcedEdge)
        setActiveForcedEdge(nullptr);
    else
        repaintOutlines(edge, nullptr);
    emit changed();
}

void ArrowTargets::deleteAllArrowTargets()
{
    while (!m_regions.isEmpty())
        removeRegion(m_regions.first());
    while (!m_forcedEdges.isEmpty())
        removeForcedEdge(m_forcedEdges.first());
}

void ArrowTargets::endArrowTargetSessions()
{
    // all() builds a new list, so removing a patch inside the loop does not disturb the iteration.
    for (ArrowTarget* target : all()) {
        if (target->discardOnReset())
            removeRegion(target->asRegion());
        else
            target->endSession();
    }
}

void ArrowTargets::setPreviewRect(QPointF corner)
{
    clearPreviewRect();
    m_previewRect = std::make_unique<Rectangle>(corner, Rectangle::Snap::ToWorkingPixels);
}

void ArrowTargets::clearPreviewRect()
{
    // Moving the rectangle out first means that previewRect() is already null for whoever handles
    // the repaint.
    const std::unique_ptr<Rectangle> cleared = std::move(m_previewRect);
    if (cleared && !cleared->boundingRect().isEmpty())
        emit m_model.rectDirty(cleared->boundingRect(), DirtyHint::OutlineRedrawn);
}

void ArrowTargets::deleteActiveRegionSlot()
{
    removeRegion(m_activeRegion);
}

void ArrowTargets::deleteActiveForcedEdgeSlot()
{
    if (!m_activeForcedEdge)
        return;
    // The edge must leave the list first, since remarkAll() marks every edge that is still listed.
    removeForcedEdge(m_activeForcedEdge);
    ForcedEdge::remarkAll();
}

void ArrowTargets::protectActiveRegionSlot()
{
    if (m_activeRegion)
        m_activeRegion->setProtected(!m_activeRegion->isProtected());
}

void ArrowTargets::testRenderActiveRegionSlot()
{
    if (m_activeRegion && m_activeRegion->canPreviewCutout())
        m_activeRegion->previewCutout();
}

void ArrowTargets::joinRegionsSlot()
{
    // Works on a copy because removeRegion() takes entries out of the join list. With A active and
    // B and C marked, A and B give D, then D is joined with C.
    for (ZoRegion* other : QList(m_joinList)) {
        std::unique_ptr<ZoRegion> united =
            m_activeRegion ? m_activeRegion->joinedWith(other) : nullptr;
        if (!united)
            continue;

        ZoRegion* result = united.get();
        // setActiveRegion() treats a patch outside the list as null, so the united one is added
        // first. Going straight from the old patch to the new one also avoids the null activation
        // that clears the join list.
        add(std::move(united));
        removeRegion(setActiveRegion(result, ZoModel::Permanence::Lasting));
        removeRegion(other);
        // May delete the result at once if it misses the picture, so nothing uses it afterwards.
        result->beginSession();
    }
}
