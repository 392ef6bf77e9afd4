#pragma once

#include "model/ZoModel.h"

#include <QObject>

#include <memory>

class ArrowTarget;
class ForcedEdge;
class Rectangle;
class ZoRegion;

/// The patches and forced edges on the picture, which of them are active, and the preview
/// rectangle.
class ArrowTargets : public QObject {
    Q_OBJECT

public:
    explicit ArrowTargets(ZoModel& model);
    ~ArrowTargets() override;

    /// In drawing order.
    const QList<ZoRegion*>& regions() const { return m_regions; }
    const QList<ForcedEdge*>& forcedEdges() const { return m_forcedEdges; }

    /// The patches, then the forced edges.
    QList<ArrowTarget*> all() const;
    bool containsRegion(const ArrowTarget* target) const;

    /// The engine hears of it when the next session opens.
    void add(std::unique_ptr<ArrowTarget> target);

    ZoRegion* activeRegion() const { return m_activeRegion; }
    ForcedEdge* activeForcedEdge() const { return m_activeForcedEdge; }

    /// Brings a patch to the top and makes it the active one, or with null none. Answers the patch
    /// that was active. A patch that has been removed counts as none.
    ZoRegion* setActiveRegion(ZoRegion* region, ZoModel::Permanence permanence);
    void setActiveForcedEdge(ForcedEdge* edge);

    /// Marks a patch for joinRegionsSlot(), until no patch is active.
    void addToJoinList(ZoRegion* region);
    bool canJoin() const { return m_activeRegion && !m_joinList.isEmpty(); }

    void removeRegion(ZoRegion* region);
    void deleteAllArrowTargets();

    /// Also removes the targets that cannot outlive their session.
    void endArrowTargetSessions();

    /// Null when there is none.
    Rectangle* previewRect() const { return m_previewRect.get(); }

    /// Starts a new preview rectangle, which has no size until its second corner is set.
    void setPreviewRect(QPointF corner);
    void clearPreviewRect();

public slots:
    void deleteActiveRegionSlot();
    void deleteActiveForcedEdgeSlot();
    void protectActiveRegionSlot();
    void testRenderActiveRegionSlot();

    /// Unites the active patch with each marked one. Two that cannot be united stay as they are.
    void joinRegionsSlot();

signals:
    /// A target has come or gone, or the patches marked for joining have changed.
    void changed();
    void activeForcedEdgeChanged(ForcedEdge* edge);

private:
    void removeForcedEdge(ForcedEdge* edge);
    void repaintOutlines(ArrowTarget* previous, ArrowTarget* next);
    void repaintSwappedEdges(ZoRegion& region);

    ZoModel& m_model;

    // Owned as children
    QList<ZoRegion*> m_regions;
    QList<ForcedEdge*> m_forcedEdges;

    ZoRegion* m_activeRegion = nullptr;
    ForcedEdge* m_activeForcedEdge = nullptr;
    QList<ZoRegion*> m_joinList;
    std::unique_ptr<Rectangle> m_previewRect;
};
