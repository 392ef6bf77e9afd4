#pragma once

#include <QPointF>

/// The answer of a hit test, and the state of the drag that may follow it.
struct ShapeHit {
    enum Kind { None = 0, Vertex = 1, Edge = 2, Inside = 3 };

    Kind kind = None;
    int index = 0; ///< The vertex or corner, or the first vertex of a polygon's edge.
    QPointF pressPoint = {};
    QPointF offset = {}; ///< From what was grabbed to the pointer.
    Qt::CursorShape cursor = Qt::BlankCursor;
};
