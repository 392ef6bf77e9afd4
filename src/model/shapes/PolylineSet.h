#pragma once

#include "model/shapes/ShapeHit.h"

#include <QList>
#include <QPolygonF>
#include <QRectF>

class QPainter;
struct KxSession;

/// Lines that the engine has traced, in image coordinates: the found edges or a patch's outline.
class PolylineSet {
public:
    struct Entry {
        QRectF bounds;
        QPolygonF points;
    };

    const QList<Entry>& entries() const { return m_entries; }

    /// Not valid while the set is empty.
    QRectF bounds() const { return m_bounds; }

    /// Copies a session's polylines. Null empties the set.
    void rebuild(const KxSession* session);

    /// Draws the lines that reach the clip rectangle, with the painter's pen and no antialiasing.
    void draw(QPainter* painter, const QRectF& clip) const;

    /// Takes every line as closed.
    ShapeHit hitTest(QPointF point, double tolerance) const;

private:
    QList<Entry> m_entries;
    QRectF m_bounds;
};
