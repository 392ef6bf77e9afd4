#pragma once

#include <QtGlobal>

class QGraphicsItem;

/// Keeps items the same size on screen at every zoom of the compose view, by replacing their
/// transformation with the inverse of that zoom.
class ZoomInvariantItems {
public:
    /// The item must be removed before it is destroyed.
    static void add(QGraphicsItem* item);
    static void remove(QGraphicsItem* item);

    /// 1 is 100 %.
    static void setZoom(qreal zoom);
};
